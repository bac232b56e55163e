// corvane-cli import --freedict: a FreeDict dictionary into the pair's dictionary.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_import.h"
#include "cli/cli_options.h"
#include "dictionary/freedict_import.h"

namespace corvane::cli {
namespace {

// What the reader left out of the dictionary, for standard output.
std::string ReaderReport(const std::string& index_file, const FreedictCounts& counts) {
  return "read " + std::filesystem::path(index_file).filename().string() + ": " +
         std::to_string(counts.index_lines) + " index lines, " + std::to_string(counts.entries) +
         " headwords with " + std::to_string(counts.translations) +
         " translations; entries left out: " + std::to_string(counts.meta_entries) +
         " about the dictionary, " + std::to_string(counts.without_headword) +
         " with a headword of symbols only, " + std::to_string(counts.without_translation) +
         " without a translation, " + std::to_string(counts.not_utf8) + " not in UTF-8";
}

}  // namespace

int ImportFreedict(const std::string& index_file, const std::filesystem::path& path, bool replace,
                   CliSession& session, LanguageId other) {
  const FreedictPairing pairing = PairingOfIndex(index_file);
  if (!pairing.ok()) return Fail(kExitUsage, pairing.error);
  const std::string mismatch = FreedictLanguageMismatch(index_file, pairing, other);
  if (!mismatch.empty()) return Fail(kExitUsage, mismatch);
  // A file that is no dictionary is refused before the long read.
  if (const int refused = RefuseNonDictionary(path); refused != kExitDone) return refused;

  // The pair's dictionary is opened only when the first meaning arrives: the reader
  // checks the whole FreeDict dictionary before that.
  ImportTarget target;
  std::optional<EntryImporter> importer;
  std::optional<ImportRun> run;
  int status = kExitDone;
  auto open = [&]() {
    status = OpenForImport(path, replace, target);
    if (status != kExitDone) return false;
    importer.emplace(target.database(), LanguageText(session.state, kEnglish),
                     LanguageText(session.state, other));
    run.emplace(session, *importer, other);
    run->SkipRepeats(target.database());
    return true;
  };
  const FreedictResult read =
      ReadFreedictPairs(index_file, pairing, [&](std::string_view english, std::string_view text) {
        if (!run && !open()) return false;
        if (!run->AddUtf8(english, text)) {
          status = ImportFailed(importer->error().message());
          return false;
        }
        return true;
      });
  if (!read.ok()) return Fail(kExitUsage, read.error);
  if (!run) {
    if (status != kExitDone) return status;  // the dictionary could not be opened
    if (!open()) return status;              // nothing to store: the dictionary as asked
  }
  if (status == kExitDone && !run->RepeatCheckError().ok()) {
    status = ImportFailed(run->RepeatCheckError().message());
  }
  return FinishImport(status, *run, target, ReaderReport(index_file, read.counts) + "\n");
}

}  // namespace corvane::cli
