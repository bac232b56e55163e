// Start-up of the desktop program on real widgets, the in-memory desktop and real files:
// what is shown, what is written, and the end when there is no dictionary.
#include <sys/stat.h>

#include <QLabel>
#include <QtTest>

#include "app/about_window.h"
#include "app/desktop_program_ui.h"
#include "app/screen_twips_ui.h"
#include "app/top_win_window.h"
#include "languages/dictionary_discovery.h"
#include "popup/fake_desktop.h"
#include "support/program_fixture.h"
#include "support/recording_sink.h"

namespace corvane {

namespace {

// Records, with each message, which of the program's windows were visible then.
class WitnessSink : public testing::RecordingSink {
 public:
  explicit WitnessSink(DesktopProgram*& program) : program_(program) {}
  void ShowError(std::string_view text) override {
    RecordingSink::ShowError(text);
    splash_shown.push_back(program_ && program_->splash() && program_->splash()->isVisible());
    bar_shown.push_back(program_ && program_->bar() && program_->bar()->isVisible());
  }
  std::vector<bool> splash_shown;
  std::vector<bool> bar_shown;

 private:
  DesktopProgram*& program_;
};

int CountLinesStartingWith(const std::string& text, std::string_view prefix) {
  int count = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (std::string_view(text).substr(at, end - at).starts_with(prefix)) ++count;
    at = end + 1;
  }
  return count;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void FirstRunShowsOnlyTheBarAndWritesTheSettings() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(program.Start());
    QCOMPARE(messages.errors.size(), size_t{0});

    QVERIFY(program.bar()->isVisible());
    QCOMPARE(program.bar()->pos(), QPoint(ToPixels(7000), ToPixels(10)));
    QVERIFY(!program.splash()->isVisible());
    QCOMPARE(program.bar()->findChild<QLabel*>("ImageCaption")->accessibleName(),
             QString("English into German"));
    QCOMPARE(program.state().dictionary_file, std::string("engger.dic"));

    const std::string ini = folders.SettingsText();
    QVERIFY(ini.find("\nOK= 1\n") != std::string::npos);
    QVERIFY(ini.find("\nInterface= 1\n") != std::string::npos);
    QCOMPARE(CountLinesStartingWith(ini, "lang"), 36);
    QCOMPARE(CountLinesStartingWith(ini, "charset"), 36);
    QVERIFY(ini.starts_with("[Position]\nLeftPos= 7000\nTopPos= 10\n"));
  }

  void NoDictionaryEndsWithTheMessageAndWritesNothing() {
    testing::ProgramFolders folders;  // an empty program folder
    FakeDesktop desktop;
    DesktopProgram* watched = nullptr;
    WitnessSink messages(watched);
    DesktopProgram program(desktop, messages, folders.paths(), "");
    watched = &program;
    QVERIFY(!program.Start());
    QCOMPARE(messages.errors.size(), size_t{1});
    const std::string& text = messages.errors[0];
    QVERIFY(text.starts_with("Not found any dictionary. Exit from Corvane Translator"));
    QVERIFY(text.find("scripts/install-dictionaries") != std::string::npos);
    QVERIFY(text.find(folders.home().string()) != std::string::npos);
    // Start-up runs with the splash on screen and before the bar is shown.
    QCOMPARE(messages.splash_shown, std::vector<bool>{true});
    QCOMPARE(messages.bar_shown, std::vector<bool>{false});
    QVERIFY(!program.bar()->isVisible());
    QVERIFY(!std::filesystem::exists(folders.settings_file()));
  }

  void AFileThatIsNoDictionaryIsReportedAndTheProgramEnds() {
    testing::ProgramFolders folders;
    testing::WriteFileBytes(folders.home() / "engger.dic", "not a database at all");
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(!program.Start());
    QCOMPARE(messages.errors.size(), size_t{2});
    QVERIFY(messages.errors[0].find("engger.dic") != std::string::npos);
    QVERIFY(messages.errors[1].starts_with(kNoDictionaryMessage));
  }

  void TheArgumentAndTheStoredPairChooseTheDictionary() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    QVERIFY(folders.AddDictionary("fre", "house\tmaison\n"));
    testing::WriteFileBytes(folders.settings_file(),
                            "[Language]\nSrc=7\nTrg=1\nIcon=1\n[Position]\nLeftPos=60000\n");
    FakeDesktop desktop;
    testing::RecordingSink messages;
    {
      DesktopProgram program(desktop, messages, folders.paths(), "fre");
      QVERIFY(program.Start());
      // French into English stays as it was: the argument names the same pair.
      QCOMPARE(program.state().source_language, kFrench);
      QCOMPARE(program.state().target_language, kEnglish);
      QCOMPARE(program.bar()->findChild<QLabel*>("TextCaption")->text(), QString("Fren/Engl"));
      // Stored beyond the screen: the bar comes back onto it.
      const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
      QVERIFY(screen.contains(program.bar()->geometry()));
    }
    DesktopProgram program(desktop, messages, folders.paths(), "ger");
    QVERIFY(program.Start());
    QCOMPARE(program.state().source_language, kEnglish);
    QCOMPARE(program.state().target_language, kGerman);
    QCOMPARE(program.state().dictionary_file, std::string("engger.dic"));
  }

  void AFailedSaveSaysSo() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    // The settings folder is a file: nothing can be written there.
    testing::TempFolder other;
    testing::WriteFileBytes(other / "blocked", "a file, not a folder");
    ProgramPaths paths = folders.paths();
    paths.settings_file = other / "blocked" / "corvane.ini";
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, paths, "");
    QVERIFY(program.Start());  // the run goes on
    const auto said = std::find_if(
        messages.errors.begin(), messages.errors.end(),
        [](const std::string& text) { return text.starts_with("The settings were not saved: "); });
    QVERIFY(said != messages.errors.end());
    QVERIFY(said->find("blocked") != std::string::npos);
  }

  void SessionEndSavesTheBarWhereItIsNow() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(program.Start());
    program.bar()->move(ToPixels(3000), ToPixels(1500));
    program.state().hotkey_index = 0;
    program.SaveAtSessionEnd();
    const std::string ini = folders.SettingsText();
    QVERIFY(ini.starts_with("[Position]\nLeftPos= 3000\nTopPos= 1500\n"));
    QVERIFY(ini.find("[Hotkey]\nValue= 0\n") != std::string::npos);
  }

  void DoubleClickOnTheBarSwapsTheDirection() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(program.Start());
    auto* caption = program.bar()->findChild<QLabel*>("ImageCaption");
    QTest::mouseDClick(caption, Qt::LeftButton);
    QCOMPARE(program.state().source_language, kGerman);
    QCOMPARE(program.state().source_index, std::string("trg-ind1"));
    QCOMPARE(caption->accessibleName(), QString("German into English"));
    QTest::mouseDClick(caption, Qt::LeftButton);
    QCOMPARE(program.state().source_language, kEnglish);
    QCOMPARE(program.state().source_index, std::string("src-ind1"));
  }

  void AboutBoxClosesOnAClickAndIsMadeAgain() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(program.Start());
    const QPoint bar = program.bar()->pos();
    program.ShowAbout();
    QCOMPARE(program.state().about_mode, 1);
    AboutWindow* about = program.splash();
    QVERIFY(about->isVisible());
    QCOMPARE(about->findChild<QLabel*>("lblLabel5")->text(), QString(kLegalNotice));
    QTest::mouseClick(about->findChild<QLabel*>("Picture1"), Qt::LeftButton);
    QTRY_VERIFY(program.splash() == nullptr);  // closed and deleted
    program.ShowAbout();
    QVERIFY(program.splash() && program.splash()->isVisible());
    QTest::keyClick(program.splash(), Qt::Key_Space);
    QTRY_VERIFY(program.splash() == nullptr);
    QCOMPARE(program.bar()->pos(), bar);
    QVERIFY(program.bar()->isVisible());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::StartupTest)
#include "startup_test.moc"
