/*
 * Makes the program and settings folders on construction, then builds each dictionary by writing
 * the lines to a file and running the command-line importer on it. Environment variables point
 * that child process at the test's folders.
 */
#include "support/program_fixture.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace corvane::testing {

ProgramFolders::ProgramFolders() {
  std::filesystem::create_directories(home());
  std::filesystem::create_directories(settings_file().parent_path());
}

bool ProgramFolders::AddDictionary(std::string_view code, std::string_view tsv) {
  const std::filesystem::path input = root_ / (std::string(code) + ".tsv");
  WriteFileBytes(input, tsv);
  QProcess cli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CORVANE_HOME", QString::fromStdString(home().string()));
  environment.insert("CORVANE_CONFIG_DIR",
                     QString::fromStdString(settings_file().parent_path().string()));
  cli.setProcessEnvironment(environment);
  cli.start(CORVANE_CLI_PATH, {"import", "--lang", QString::fromUtf8(code.data(), code.size()),
                               "--tsv", QString::fromStdString(input.string())});
  // A failed start, a run longer than 30 seconds, a crash and a nonzero exit code all give false.
  return cli.waitForFinished(30000) && cli.exitStatus() == QProcess::NormalExit &&
         cli.exitCode() == 0;
}

}  // namespace corvane::testing
