// Start-up of the desktop program on real widgets, the in-memory desktop and real files:
// what is shown, what is written, and the end when there is no dictionary.
#include <sys/stat.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <optional>
#include <tuple>

#include "app/about_window.h"
#include "app/desktop_program_ui.h"
#include "app/dictionary_discovery.h"
#include "app/main_window.h"
#include "app/screen_twips_ui.h"
#include "app/top_win_window.h"
#include "popup/fake_desktop.h"
#include "popup/paste_back.h"
#include "support/program_fixture.h"
#include "support/recording_sink.h"

namespace corvane {

namespace {

// Records, with each message, which of the program's windows were visible then.
class WitnessSink : public testing::RecordingSink {
 public:
  // The pointer is taken by reference because the sink has to exist before the program it watches:
  // a test builds the sink on a null pointer, passes the sink to the program and only then sets
  // the pointer.
  explicit WitnessSink(DesktopProgram*& program) : program_(program) {}
  void ShowError(std::string_view text) override {
    RecordingSink::ShowError(text);
    // Both pointers are tested first, since a message may come before the caller has set the
    // program, and the splash is null once it has been closed. Either case counts as not visible,
    // so each message adds one entry to both vectors.
    splash_shown.push_back(program_ && program_->splash() && program_->splash()->isVisible());
    bar_shown.push_back(program_ && program_->bar() && program_->bar()->isVisible());
  }
  std::vector<bool> splash_shown;
  std::vector<bool> bar_shown;

 private:
  DesktopProgram*& program_;
};

// Walks the text line by line without copying it. In "lang1= 2\nlang2= 3" the first line ends at
// 8, the second starts at 9 and runs to the end at 17, and the count for "lang" is 2. The match is
// at the line's start and minds case, so "[Language]" is not counted. An empty text gives 0.
int CountLinesStartingWith(const std::string& text, std::string_view prefix) {
  int count = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (std::string_view(text).substr(at, end - at).starts_with(prefix)) ++count;
    // Steps over the line feed. After a last line without one this is size + 1, which still ends
    // the loop; a final line feed adds no empty line.
    at = end + 1;
  }
  return count;
}

// The desktop program on a German pair and the in-memory desktop, as most tests start it.
class StartedProgram {
 public:
  // Adds the German pair, gives the desktop a double-click time when one is given and
  // starts the program; false when any of it fails.
  bool Start(int double_click_ms = 0) {
    // The import comes first because the program looks for its dictionary while it starts, and
    // without one Start() fails.
    if (!folders_.AddDictionary("ger", testing::kGermanTsv)) return false;
    if (double_click_ms > 0) desktop_.set_double_click_ms(double_click_ms);
    // Built only now, when the folder is filled and the desktop is set up. The empty last argument
    // names no dictionary, so the program finds the German one by itself.
    program_.emplace(desktop_, messages_, folders_.paths(), "");
    return program_->Start();
  }
  // The folders, the desktop, the messages and the started program, to bind by name.
  auto parts() { return std::tie(folders_, desktop_, messages_, *program_); }

 private:
  // The order of these members matters: they are destroyed from the last to the first, so the
  // program goes before the desktop and the sink it was given.
  testing::ProgramFolders folders_;
  FakeDesktop desktop_;
  testing::RecordingSink messages_;
  std::optional<DesktopProgram> program_;
};

}  // namespace

// QtTest runs each private slot as a test. Each one makes its own temporary folders and its own
// in-memory desktop, so settings written by one are not seen by the next.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void FirstRunShowsOnlyTheBarAndWritesTheSettings() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    QCOMPARE(messages.errors.size(), size_t{0});

    QVERIFY(program.bar()->isVisible());
    // The default place is kept in twips. At 96 dpi 7000 twips are 466.67 pixels, rounded to 467.
    QCOMPARE(program.bar()->pos(), QPoint(ToPixels(7000), ToPixels(10)));
    QVERIFY(!program.splash()->isVisible());
    QCOMPARE(program.bar()->findChild<QLabel*>("ImageCaption")->accessibleName(),
             QString("English into German"));
    QCOMPARE(program.state().dictionary_file, std::string("engger.dic"));

    const std::string ini = folders.SettingsText();
    // The line feeds on both sides pin the whole line: a longer key that ends in OK, or a value
    // such as 10, would not match.
    QVERIFY(ini.find("\nOK= 1\n") != std::string::npos);
    QVERIFY(ini.find("\nInterface= 1\n") != std::string::npos);
    QCOMPARE(CountLinesStartingWith(ini, "lang"), 36);
    QCOMPARE(CountLinesStartingWith(ini, "charset"), 36);
    // Pins the position as the first section of the file, and the space after each equals sign. At
    // 96 dpi the bar's 467 pixels would convert back to 7005, so 7000 here is the default itself
    // and not a value read from the window.
    QVERIFY(ini.starts_with("[Position]\nLeftPos= 7000\nTopPos= 10\n"));
  }

  void NoDictionaryEndsWithTheMessageAndWritesNothing() {
    testing::ProgramFolders folders;  // an empty program folder
    FakeDesktop desktop;
    DesktopProgram* watched = nullptr;
    WitnessSink messages(watched);
    DesktopProgram program(desktop, messages, folders.paths(), "");
    // Set between construction and Start(), so that the sink can look at the windows when the
    // message comes.
    watched = &program;
    QVERIFY(!program.Start());
    QCOMPARE(messages.errors.size(), size_t{1});
    const std::string& text = messages.errors[0];
    QVERIFY(text.starts_with("Not found any dictionary. Exit from Corvane Translator"));
    QVERIFY(text.find("scripts/install-dictionaries") != std::string::npos);
    // The message has to name the folder that was searched, so that the user knows where a
    // dictionary belongs.
    QVERIFY(text.find(folders.home().string()) != std::string::npos);
    // Start-up runs with the splash on screen and before the bar is shown.
    QCOMPARE(messages.splash_shown, std::vector<bool>{true});
    QCOMPARE(messages.bar_shown, std::vector<bool>{false});
    QVERIFY(!program.bar()->isVisible());
    // The fixture has already made the settings folder, so a missing file means that nothing was
    // written, not that there was no place for it.
    QVERIFY(!std::filesystem::exists(folders.settings_file()));
  }

  void AFileThatIsNoDictionaryIsReportedAndTheProgramEnds() {
    testing::ProgramFolders folders;
    // The name is that of a real pair, so the file is found as a candidate and fails only when its
    // content is read.
    testing::WriteFileBytes(folders.home() / "engger.dic", "not a database at all");
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, folders.paths(), "");
    QVERIFY(!program.Start());
    // Two messages in this order: the first names the file that was refused, the second says that
    // no dictionary is left.
    QCOMPARE(messages.errors.size(), size_t{2});
    QVERIFY(messages.errors[0].find("engger.dic") != std::string::npos);
    QVERIFY(messages.errors[1].starts_with(kNoDictionaryMessage));
  }

  void TheArgumentAndTheStoredPairChooseTheDictionary() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    QVERIFY(folders.AddDictionary("fre", "house\tmaison\n"));
    // Stores French into English, with the bar far to the right: 60000 twips are 4000 pixels at 96
    // dpi. It is written before the first program starts, since the settings are read at start-up.
    testing::WriteFileBytes(folders.settings_file(),
                            "[Language]\nSrc=7\nTrg=1\nIcon=1\n[Position]\nLeftPos=60000\n");
    FakeDesktop desktop;
    testing::RecordingSink messages;
    {
      // Lives in a block of its own, so that this program is gone before the second one starts on
      // the same folders and desktop.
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
    // The stored languages belong to the French pair, so an argument that names another pair
    // replaces them with English into German.
    QCOMPARE(program.state().source_language, kEnglish);
    QCOMPARE(program.state().target_language, kGerman);
    QCOMPARE(program.state().dictionary_file, std::string("engger.dic"));
  }

  void AFailedSaveSaysSo() {
    testing::ProgramFolders folders;
    QVERIFY(folders.AddDictionary("ger", testing::kGermanTsv));
    // The settings folder is a file: nothing can be written there.
    testing::TempFolder other;
    // A path below a regular file cannot be created whatever the user's rights are, so the save
    // fails even for root, where a read-only folder would not stop it.
    testing::WriteFileBytes(other / "blocked", "a file, not a folder");
    // Only the settings path is changed. The dictionary is still found, and the failed save is the
    // one thing that goes wrong.
    ProgramPaths paths = folders.paths();
    paths.settings_file = other / "blocked" / "corvane.ini";
    FakeDesktop desktop;
    testing::RecordingSink messages;
    DesktopProgram program(desktop, messages, paths, "");
    QVERIFY(program.Start());  // the run goes on
    // Searches all messages rather than the first, so the test does not depend on how many there
    // are or in which order they come.
    const auto said = std::find_if(
        messages.errors.begin(), messages.errors.end(),
        [](const std::string& text) { return text.starts_with("The settings were not saved: "); });
    QVERIFY(said != messages.errors.end());
    QVERIFY(said->find("blocked") != std::string::npos);
  }

  void SessionEndSavesTheBarWhereItIsNow() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    // The window is moved directly, without telling the program, so the save has to ask the bar
    // for its place. Both values are multiples of 15 and come back unchanged at 96 dpi: 3000 twips
    // become 200 pixels and then 3000 again.
    program.bar()->move(ToPixels(3000), ToPixels(1500));
    program.state().hotkey_index = 0;
    program.SaveAtSessionEnd();
    const std::string ini = folders.SettingsText();
    QVERIFY(ini.starts_with("[Position]\nLeftPos= 3000\nTopPos= 1500\n"));
    QVERIFY(ini.find("[Hotkey]\nValue= 0\n") != std::string::npos);
  }

  void DoubleClickOnTheBarSwapsTheDirection() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    auto* caption = program.bar()->findChild<QLabel*>("ImageCaption");
    QTest::mouseDClick(caption, Qt::LeftButton);
    QCOMPARE(program.state().source_language, kGerman);
    // The dictionary file stays the same when the direction turns. What changes is the index used
    // for the source: src-ind1 when reading from English, trg-ind1 when reading from German.
    QCOMPARE(std::string(FieldsOf(program.state()).source_index), std::string("trg-ind1"));
    QCOMPARE(caption->accessibleName(), QString("German into English"));
    // A second swap has to restore the first state in full, the index as well as the languages.
    QTest::mouseDClick(caption, Qt::LeftButton);
    QCOMPARE(program.state().source_language, kEnglish);
    QCOMPARE(std::string(FieldsOf(program.state()).source_index), std::string("src-ind1"));
  }

  void TheMainWindowIsMadeHiddenAboveTheCentre() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    TranslAuto* main = program.main_window();
    QVERIFY(main && !main->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame is part of the size, so the window is centred with its title bar and borders.
    QCOMPARE(main->x(), (screen.width() - main->frameGeometry().width()) / 2);
    // Raised by 200 twips, 13 pixels at 96 dpi: on a screen 1080 high a frame of 400 would start
    // at 340 - 13 = 327.
    QCOMPARE(main->y(), (screen.height() - main->frameGeometry().height()) / 2 - ToPixels(200));
  }

  void ABarClickCopiesTheLastWindowsSelectionAndChooseRepastesIt() {
    StartedProgram started;
    // A single click acts only after the double-click time has passed, so a short one keeps the
    // wait small.
    QVERIFY(started.Start(50));
    auto [folders, desktop, messages, program] = started.parts();
    const WindowId editor = desktop.AddWindow("letter.txt - Mousepad", "good water");
    // Has to come before the click: the bar remembers the last window in front, and that is the
    // window the text is copied from.
    desktop.SetForeground(editor);

    auto* caption = program.bar()->findChild<QLabel*>("ImageCaption");
    QTest::mouseClick(caption, Qt::LeftButton);
    TranslAuto* main = program.main_window();
    QTRY_VERIFY_WITH_TIMEOUT(main->isVisible(), 3000);
    // The text is waited for on its own, as the window may be visible before the copied selection
    // has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(main->SourceText(), QString("good water"), 3000);
    QCOMPARE(main->TargetText(), QString());
    QVERIFY(main->findChild<QPlainTextEdit*>("Text2")->isEnabled());
    QCOMPARE(desktop.sent().size(), size_t{1});
    QCOMPARE(desktop.sent()[0].window, editor);
    // In this key notation ^ is Ctrl and + is Shift: Ctrl+Insert copies here, and Shift+Insert
    // pastes further down.
    QCOMPARE(desktop.sent()[0].keys, std::string("^{INSERT}"));
    QCOMPARE(program.state().source_window, editor);
    // -1 means that windows in front are recorded again. Were it left at 0, the next click would
    // still use the old window.
    QCOMPARE(program.state().track_foreground, int16_t{-1});

    // Command4 translates and Command2 chooses the result. The order counts, because the target
    // box is still empty before the first of them.
    QTest::mouseClick(main->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QVERIFY(main->TargetText().startsWith("gut wasser"));
    QTest::mouseClick(main->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(!main->isVisible());
    QCOMPARE(desktop.Find(editor)->pasted.size(), size_t{1});
    QVERIFY(QString::fromStdString(desktop.Find(editor)->pasted[0]).startsWith("gut wasser"));
    QCOMPARE(desktop.sent().back().keys, std::string("+{INSERT}"));
    QVERIFY(messages.errors.empty());
  }

  void ABarClickWhileTheMainWindowShowsOnlyBringsItUp() {
    StartedProgram started;
    QVERIFY(started.Start(50));
    auto [folders, desktop, messages, program] = started.parts();
    TranslAuto* main = program.main_window();
    main->show();
    main->SetSourceText("kept");
    // This window is in front and has a selection, so a click that did copy would show both in the
    // sent keys and in the source text.
    desktop.SetForeground(desktop.AddWindow("Terminal", "not copied"));
    QTest::mouseClick(program.bar()->findChild<QLabel*>("ImageCaption"), Qt::LeftButton);
    // Nothing is expected to happen, so there is no condition to wait for. 300 ms is well past the
    // 50 ms double-click time, after which a copy would have started.
    QTest::qWait(300);
    QCOMPARE(main->SourceText(), QString("kept"));
    QVERIFY(desktop.sent().empty());
    QVERIFY(main->isVisible());
  }

  void PasteBackIntoAWindowThatIsGoneKeepsTheMainWindowAndSaysSo() {
    StartedProgram started;
    QVERIFY(started.Start(50));
    auto [folders, desktop, messages, program] = started.parts();
    const WindowId editor = desktop.AddWindow("notes", "house");
    desktop.SetForeground(editor);
    QTest::mouseClick(program.bar()->findChild<QLabel*>("ImageCaption"), Qt::LeftButton);
    TranslAuto* main = program.main_window();
    QTRY_COMPARE_WITH_TIMEOUT(main->SourceText(), QString("house"), 3000);
    // Closed after the copy but before the paste, so the program still holds the number of a
    // window that no longer exists.
    desktop.CloseWindow(editor);
    QTest::mouseClick(main->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QTest::mouseClick(main->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(main->isVisible());
    QCOMPARE(messages.errors, std::vector<std::string>{std::string(kPasteWindowGoneMessage)});
    // The translation stays on the clipboard although the paste failed, so the user can still
    // paste it by hand.
    QVERIFY(QString::fromStdString(desktop.ClipboardText()).startsWith("haus"));
  }

  void ExitAfterYesSavesAndEnds() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    QSignalSpy quit(&program, &DesktopProgram::quitRequested);
    program.bar()->move(ToPixels(1500), ToPixels(300));
    // The sink answers the question about leaving with this value. No must leave the program
    // running, without a request to quit.
    messages.answer = false;
    QTest::mouseClick(program.main_window()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(quit.count(), 0);
    messages.answer = true;
    QTest::mouseClick(program.main_window()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(quit.count(), 1);
    // The bar was moved after start-up, so these numbers can only come from a save made on the way
    // out.
    QVERIFY(folders.SettingsText().starts_with("[Position]\nLeftPos= 1500\nTopPos= 300\n"));
  }

  void ASecondStartBringsUpTheMainWindowOnlyWhenItIsShown() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    program.BringToFront();
    QVERIFY(!program.main_window()->isVisible());  // a hidden main window stays hidden
    QVERIFY(program.bar()->isVisible());
    // Qt counts a minimized window as visible, so the check that it is no longer minimized is the
    // one that proves it was brought up.
    program.main_window()->showMinimized();
    program.BringToFront();
    QVERIFY(program.main_window()->isVisible());
    QVERIFY(!program.main_window()->isMinimized());
  }

  void AboutBoxClosesOnAClickAndIsMadeAgain() {
    StartedProgram started;
    QVERIFY(started.Start());
    auto [folders, desktop, messages, program] = started.parts();
    const QPoint bar = program.bar()->pos();
    program.ShowAbout();
    QCOMPARE(program.state().about_mode, 1);
    AboutWindow* about = program.splash();
    QVERIFY(about->isVisible());
    QCOMPARE(about->findChild<QLabel*>("lblLabel5")->text(), QString(kLegalNotice));
    QTest::mouseClick(about->findChild<QLabel*>("Picture1"), Qt::LeftButton);
    // The deletion needs a turn of the event loop, hence the wait. From here on `about` points to
    // a deleted window, so the code below asks splash() anew.
    QTRY_VERIFY(program.splash() == nullptr);  // closed and deleted
    program.ShowAbout();
    QVERIFY(program.splash() && program.splash()->isVisible());
    QTest::keyClick(program.splash(), Qt::Key_Space);
    QTRY_VERIFY(program.splash() == nullptr);
    // The box was opened and closed twice; neither round may move or hide the bar.
    QCOMPARE(program.bar()->pos(), bar);
    QVERIFY(program.bar()->isVisible());
  }
};

}  // namespace corvane

// Makes a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(corvane::StartupTest)
#include "startup_test.moc"
