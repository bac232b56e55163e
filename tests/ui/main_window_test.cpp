// The main window on real widgets over real dictionary files: menus and check marks,
// translation, paste back, the quit question, the pair and direction, the captions.
#include "app/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/font_dialog.h"
#include "app/help_window.h"
#include "app/screen_twips_ui.h"
#include "app/settings.h"
#include "app/text_box_text.h"
#include "popup/fake_desktop.h"
#include "support/pair_folder.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"

namespace corvane {
namespace {

using testing::MakePairDictionary;
using testing::ReadFileBytes;
using testing::RecordingSink;
using testing::TempFolder;

// A main window over engger.dic and engrus.dic, English into German, hotkey F11,
// Ctrl-INS / Shift-INS, both options off.
struct Rig {
  // The order matters: the dictionary files must exist before FindDictionaries() looks for them,
  // and the state must be complete before the window is built on it. The three calls at the end
  // bring menus, faces and buttons into line with that state.
  Rig() {
    MakePairDictionary(folder.path(), kGerman,
                       {{"hello", "hallo"}, {"house", "Haus"}, {"the house", "das Haus"}});
    MakePairDictionary(folder.path(), kRussian, {{"hello", "привет"}, {"house", "дом"}});
    state.language_fonts = DefaultLanguageFonts();
    // A face name of its own lets a test see from the target box that the pair has changed to
    // Russian.
    state.language_fonts[kRussian].font = "Russian Face";
    SetPairDirection(state, kGerman, /*into_english=*/false);
    state.hotkey_index = 2;
    // The style is the menu item's index plus one: style 2 is CopM_1, style 1 is CopM_0. The two
    // key strings belong to the style and must match it.
    state.copy_paste_style = 2;
    state.copy_keys = "^{INSERT}";
    state.paste_keys = "+{INSERT}";
    // Both options are stored as 1 for off and 2 for on, not as 0 and 1.
    state.include_source_text = 1;
    state.alternative_meaning = 1;
    state.caption_style = 2;
    // qFatal() ends the program here because QVERIFY would only return from the constructor and
    // let the test go on with a half-built rig.
    if (!FindDictionaries(folder.path(), state, selection).found) qFatal("no dictionary");
    // Only the path is set; the `config` folder is not created here, so a test that writes the
    // file itself must create it first.
    settings = folder / "config" / "corvane.ini";
    // The save callback counts its calls in `saves` and reads `settings` and `state` when it runs,
    // so it writes the values of that moment.
    window = std::make_unique<TranslAuto>(
        MainWindowContext{state, translation, selection, folder.path(), sink, desktop, [this] {
                            ++saves;
                            return SaveSettings(settings, state, WindowPositions{});
                          }});
    window->SetMenuChecks();
    window->ApplyLanguageFonts();
    window->ShowDirection();
  }

  template <typename Widget>
  Widget* Get(const char* name) {
    // findChild() gives null when either the name or the widget type does not match, so a wrong
    // type also ends in the message below.
    Widget* found = window->findChild<Widget*>(name);
    if (found == nullptr) qFatal("no control %s", name);
    return found;
  }
  QAction* Action(const char* name) { return Get<QAction>(name); }
  QPushButton* Button(const char* name) { return Get<QPushButton>(name); }
  QPlainTextEdit* Box(const char* name) { return Get<QPlainTextEdit>(name); }

  // What the engine itself gives for `source` in the current direction and options.
  QString EngineOutput(const QString& source) {
    // The run has its own translation state and sink, so it neither disturbs what the window holds
    // nor adds messages to `rig.sink`. The database, direction and options are the shared ones,
    // read at the time of the call; they must be the same as for the window's run being compared.
    TranslationState own;
    TranslationProgress progress;
    RecordingSink quiet;
    std::vector<HeldCharacter> held;
    // `held` is filled from this source and handed to OutputToUtf8() below, so both calls must
    // belong to the same text.
    const Utf8ToCodePage bytes = BoxTextToEngine(source.toStdString(), SideText(state, 1), &held);
    const StoreStatus status =
        TranslateWithDictionary(bytes.bytes, state.database, own, DirectionOf(state),
                                TranslationOptionsOf(state), progress, quiet);
    if (!status) qFatal("%s", status.message().c_str());
    return QString::fromStdString(
        WithFileLineEnds(OutputToUtf8(own, SideText(state, 1), SideText(state, 2), held)));
  }

  // Goes through the real button. The click returns after the translation is done, so the target
  // box can be read straight away.
  QString TranslateInWindow(const QString& source) {
    Box("Text2")->setPlainText(source);
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    return Box("Text1")->toPlainText();
  }

  // The folder is declared first and therefore destroyed last, after the state with its open
  // database. The window is declared last and goes first, while everything it was given still
  // exists.
  TempFolder folder;
  ProgramState state;
  TranslationState translation;
  DictionarySelection selection;
  RecordingSink sink;
  FakeDesktop desktop;
  std::filesystem::path settings;
  int saves = 0;
  std::unique_ptr<TranslAuto> window;
};

// Returns the object names in menu order. Comparing the result with a one-element list therefore
// also proves that no other item is checked.
QStringList CheckedOf(Rig& rig, const char* menu) {
  QStringList checked;
  for (QAction* action : rig.Get<QMenu>(menu)->actions()) {
    if (action->isChecked()) checked << action->objectName();
  }
  return checked;
}

}  // namespace

// Each test builds its own Rig, with its own folder, state and window, so the tests do not depend
// on their order.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsAndMenusHaveTheirNamesAndCaptions() {
    Rig rig;
    QCOMPARE(rig.window->objectName(), QString("TranslAuto"));
    QCOMPARE(rig.window->windowTitle(), QString("Translator"));
    for (const char* name :
         {"Label2", "Image1", "Command4", "Image2", "Command5", "Text2", "Label1", "Text1",
          "Label3", "Gauge1", "Label4", "Command2", "Command3", "Command1"}) {
      // Get() stops the run on a missing name, so this loop also proves that each control exists.
      QWidget* control = rig.Get<QWidget>(name);
      QVERIFY2(!control->accessibleName().isEmpty(), name);
      // Every control lies inside the client area.
      QVERIFY2(rig.window->centralWidget()->rect().contains(control->geometry()), name);
    }
    QCOMPARE(rig.Box("Text2")->accessibleName(), QString("Source Input"));
    QCOMPARE(rig.Box("Text1")->accessibleName(), QString("Target Output"));
    QCOMPARE(rig.Action("mf_2")->text(), QString("Copy to Clipboard"));
    QCOMPARE(rig.Action("mo_13")->text(), QString("Copy/Paste Setting"));
    QVERIFY(rig.Action("mf_3")->isSeparator());
    QVERIFY(!rig.Action("mo_7")->isVisible());
    QVERIFY(rig.Action("intlang_1")->isVisible());
    for (const char* hidden : {"intlang_2", "intlang_3", "intlang_4"}) {
      QVERIFY(!rig.Action(hidden)->isVisible());
    }
    QVERIFY(!rig.Action("intlang_4")->isEnabled());
    // Every item of every menu has a caption a screen reader can say.
    for (QMenu* menu : rig.window->findChildren<QMenu*>()) {
      for (QAction* action : menu->actions()) {
        QVERIFY2(action->isSeparator() || !action->text().isEmpty(),
                 qPrintable(action->objectName()));
      }
    }
  }

  void MenuChecksFollowTheStateAndTheClicks() {
    Rig rig;
    // These checks come from the Rig's state: hotkey index 2 gives mK_2, and style 2 gives CopM_1.
    QCOMPARE(CheckedOf(rig, "mK"), QStringList{"mK_2"});
    QCOMPARE(CheckedOf(rig, "CopM"), QStringList{"CopM_1"});
    QVERIFY(!rig.Action("mo_11")->isChecked());
    QVERIFY(!rig.Action("mo_12")->isChecked());

    QSignalSpy hotkey(rig.window.get(), &TranslAuto::HotkeyChanged);
    rig.Action("mK_0")->trigger();
    QCOMPARE(rig.state.hotkey_index, 0);
    QCOMPARE(CheckedOf(rig, "mK"), QStringList{"mK_0"});
    rig.Action("mK_0")->trigger();  // a checked item stays checked
    QCOMPARE(CheckedOf(rig, "mK"), QStringList{"mK_0"});
    // The trigger on the item already checked is reported too, so two triggers give two signals.
    // The Langs menu differs: its checked item emits nothing.
    QCOMPARE(hotkey.count(), 2);
    QCOMPARE(hotkey.at(0).at(0).toInt(), 0);

    rig.Action("CopM_1")->trigger();  // already checked: nothing changes
    QCOMPARE(CheckedOf(rig, "CopM"), QStringList{"CopM_1"});
    QCOMPARE(rig.state.copy_paste_style, 2);
    rig.Action("CopM_0")->trigger();
    QCOMPARE(CheckedOf(rig, "CopM"), QStringList{"CopM_0"});
    // Style and both key strings have to change together, since a style with the other style's
    // keys would send the wrong keystrokes. The way back through CopM_1 is checked as well.
    QCOMPARE(rig.state.copy_paste_style, 1);
    QCOMPARE(rig.state.copy_keys, std::string("^{c}"));
    QCOMPARE(rig.state.paste_keys, std::string("^{v}"));
    rig.Action("CopM_1")->trigger();
    QCOMPARE(rig.state.paste_keys, std::string("+{INSERT}"));
    QCOMPARE(rig.state.copy_keys, std::string("^{INSERT}"));

    rig.Action("mo_11")->trigger();
    // Off is 1 and on is 2, so one click goes from 1 to 2 and the next one back to 1.
    QCOMPARE(rig.state.include_source_text, 2);
    QVERIFY(rig.Action("mo_11")->isChecked());
    rig.Action("mo_11")->trigger();
    QCOMPARE(rig.state.include_source_text, 1);
    rig.Action("mo_12")->trigger();
    QCOMPARE(rig.state.alternative_meaning, 2);

    // The caption style alternates between its two values, 2 to 1 to 2, and each change is
    // signalled, which makes two signals.
    QSignalSpy style(rig.window.get(), &TranslAuto::CaptionStyleChanged);
    rig.Action("mo_4")->trigger();
    QCOMPARE(rig.state.caption_style, 1);
    rig.Action("mo_4")->trigger();
    QCOMPARE(rig.state.caption_style, 2);
    QCOMPARE(style.count(), 2);
    QCOMPARE(rig.saves, 0);  // options reach the file at Exit
  }

  void TheOutputLimitIsShownOnceOverTheBarBeforeTheOutput() {
    Rig rig;
    rig.Box("Text1")->setPlainText("before");
    QStringList shown_over;  // the bar and the target box behind each message box
    // The hook runs while the error is being reported. That is the only moment to see this state,
    // because after the run the bar is back at 0 and the target box holds the output.
    rig.sink.on_error = [&rig, &shown_over](std::string_view) {
      shown_over << QString::number(rig.Get<QProgressBar>("Gauge1")->value())
                 << rig.Box("Text1")->toPlainText();
    };
    QString source;
    // 7000 times 7 characters make 49000. "Hallo. " is as long as "Hello. ", so an uncut output
    // would be about as long as the source, and a clearly shorter one shows that the limit took
    // effect.
    for (int i = 0; i < 7000; ++i) source += "Hello. ";
    const QString output = rig.TranslateInWindow(source);
    QCOMPARE(rig.sink.errors, std::vector<std::string>{std::string(kOutputLimitMessage)});
    // Each message adds two entries, the bar's value and the box's text, so a size of 2 means one
    // message.
    QCOMPARE(shown_over.size(), 2);
    QVERIFY2(shown_over.at(0).toInt() > 50, qPrintable(shown_over.at(0)));
    QCOMPARE(shown_over.at(1), QString("before"));
    // Afterwards the output up to the limit, and the bar back at the start.
    QCOMPARE(output, rig.EngineOutput(source));
    QVERIFY(output.size() > 30000 && output.size() < source.size());
    QVERIFY(output.startsWith("Hallo."));
    QCOMPARE(rig.Get<QProgressBar>("Gauge1")->value(), 0);
  }

  void TranslateShowsTheEnginesOutputWithAndWithoutTheSource() {
    Rig rig;
    // The spy must exist before the run, or the first movements of the bar would be missed.
    QSignalSpy gauge(rig.Get<QProgressBar>("Gauge1"), &QProgressBar::valueChanged);
    QCOMPARE(rig.TranslateInWindow("Hello. The house."), rig.EngineOutput("Hello. The house."));
    QVERIFY(rig.Box("Text1")->toPlainText().contains("Hallo."));
    QVERIFY(!rig.Box("Text1")->toPlainText().contains("Hello"));
    // The bar moves with the sentences and is back at the start when the run ends.
    QVERIFY(gauge.count() >= 3);
    // The last signal is the return to 0, so `count() - 2` is the last value of the run itself.
    // With three signals that is index 1, compared with index 0.
    QVERIFY(gauge.at(0).at(0).toInt() < gauge.at(gauge.count() - 2).at(0).toInt());
    QVERIFY(gauge.at(gauge.count() - 2).at(0).toInt() > 50);
    QCOMPARE(rig.Get<QProgressBar>("Gauge1")->value(), 0);

    rig.Action("mo_11")->trigger();
    const QString with_source = rig.TranslateInWindow("Hello.");
    QCOMPARE(with_source, rig.EngineOutput("Hello."));
    QVERIFY(with_source.contains("Hello."));
    QVERIFY(with_source.contains("Hallo."));
    // With the option on, the source sentence has to stand before its translation, not merely
    // somewhere in the output.
    QVERIFY(with_source.indexOf("Hello.") < with_source.indexOf("Hallo."));

    rig.Action("mo_11")->trigger();
    QCOMPARE(rig.TranslateInWindow("Hello."), rig.EngineOutput("Hello."));
    QVERIFY(!rig.Box("Text1")->toPlainText().contains("Hello"));
    // The File item translates as the button does; an empty source gives an empty target.
    rig.Box("Text2")->clear();
    rig.Action("mf_0")->trigger();
    QCOMPARE(rig.Box("Text1")->toPlainText(), QString());
    // The button must be usable again even after a run with nothing to translate.
    QVERIFY(rig.Button("Command4")->isEnabled());
    QVERIFY(rig.sink.errors.empty());
  }

  void TypedTextReachesTheEngineInItsCodePage() {
    Rig rig;
    rig.window->findChild<QMenu*>("Langs")->actions().at(1)->trigger();  // Russian
    rig.Action("mo_3")->trigger();                                       // into English
    // After the pair is switched to Russian, the direction item turns it round, so Russian is now
    // the source and "Дом" is looked up as a source word.
    QCOMPARE(rig.state.source_language, kRussian);
    QCOMPARE(rig.TranslateInWindow("Дом."), QString("House."));
    // Typed, as a user types it.
    rig.Box("Text2")->clear();
    for (const QChar letter : QString("Дом.")) {
      // The letter travels as the text of the key event, with no key code to go with it, so the
      // box receives the Cyrillic character itself.
      QTest::sendKeyEvent(QTest::Click, rig.Box("Text2"), Qt::Key_unknown, QString(letter),
                          Qt::NoModifier);
    }
    QCOMPARE(rig.Box("Text2")->toPlainText(), QString("Дом."));
    QTest::mouseClick(rig.Button("Command4"), Qt::LeftButton);
    QCOMPARE(rig.Box("Text1")->toPlainText(), QString("House."));
    // What stays untranslated keeps the source's letters beside the target's.
    QCOMPARE(rig.TranslateInWindow("Дом зебра."), QString("House зебра."));
    QVERIFY(rig.sink.errors.empty());
    // A character the code page cannot hold stays as typed, untranslated, and is named once.
    QCOMPARE(rig.TranslateInWindow("Дом 日, café."), QString("House 日, café."));
    // Neither 日 nor é exists in windows-1251, yet the whole run gives a single message. The
    // earlier check for no errors makes this count belong to this run alone.
    QCOMPARE(rig.sink.errors.size(), size_t{1});
    QVERIFY(QString::fromStdString(rig.sink.errors[0]).contains("日"));
    QVERIFY(QString::fromStdString(rig.sink.errors[0]).contains("windows-1251"));
  }

  void TheEditorItemListsEachUntranslatedWordOnceInOrder() {
    Rig rig;
    // "house" is in the dictionary and drops out; "Zebra" occurs twice. The run must come before
    // the menu item, which lists what the translation left over.
    rig.TranslateInWindow("Zebra house. Apple Zebra.");
    QSignalSpy editor(rig.window.get(), &TranslAuto::EditorRequested);
    rig.Action("mo_0")->trigger();
    QCOMPARE(editor.count(), 1);
    // The order is that of first appearance, not the alphabet: Zebra stands before Apple, and its
    // second occurrence adds nothing.
    QCOMPARE(editor.at(0).at(0).toStringList(), (QStringList{"Zebra", "Apple"}));
  }

  void PasteBackCopiesPastesAndHides() {
    Rig rig;
    const WindowId editor = rig.desktop.AddWindow("notes.txt - Mousepad");
    // The title is equal to that of the window just added to the desktop, which is how the paste
    // finds its target.
    rig.state.source_window_title = "notes.txt - Mousepad";
    rig.window->show();
    rig.Box("Text1")->setPlainText("Hallo Welt");
    QTest::mouseClick(rig.Button("Command2"), Qt::LeftButton);
    QCOMPARE(rig.desktop.ClipboardText(), std::string("Hallo Welt"));
    // The text goes to the primary selection as well as to the clipboard.
    QCOMPARE(rig.desktop.primary(), std::string("Hallo Welt"));
    // Comparing the whole list also proves that the text was pasted exactly once.
    QCOMPARE(rig.desktop.Find(editor)->pasted, std::vector<std::string>{"Hallo Welt"});
    QVERIFY(!rig.window->isVisible());

    // The window is gone: the text stays on the clipboard and the main window stays.
    rig.desktop.CloseWindow(editor);
    rig.window->show();
    rig.Box("Text1")->setPlainText("Haus");
    // The stored title still names the closed window, so the paste finds no target. The main
    // window stays visible, unlike after a successful paste, and one message tells the user where
    // the text is.
    rig.Action("mf_1")->trigger();
    QCOMPARE(rig.desktop.ClipboardText(), std::string("Haus"));
    QVERIFY(rig.window->isVisible());
    QCOMPARE(rig.sink.errors.size(), size_t{1});
    QVERIFY(QString::fromStdString(rig.sink.errors[0]).contains("clipboard"));

    // Copy to Clipboard leaves the window where it is.
    rig.Box("Text1")->setPlainText("Дом");
    rig.Action("mf_2")->trigger();
    QCOMPARE(rig.desktop.ClipboardText(), std::string("Дом"));
    QVERIFY(rig.window->isVisible());
  }

  void CloseHidesAndTheQuitQuestionGoesBothWays() {
    Rig rig;
    QSignalSpy quit(rig.window.get(), &TranslAuto::QuitConfirmed);
    rig.window->show();
    // Closing only hides the window, and Command3 does the same; neither asks the quit question.
    rig.window->close();
    QVERIFY(!rig.window->isVisible());
    rig.window->show();
    QTest::mouseClick(rig.Button("Command3"), Qt::LeftButton);
    QVERIFY(!rig.window->isVisible());

    rig.window->show();
    // A "no" must leave no trace: the window stays, nothing is saved and no quit signal goes out.
    rig.sink.answer = false;
    QTest::mouseClick(rig.Button("Command1"), Qt::LeftButton);
    QCOMPARE(rig.sink.questions,
             std::vector<std::string>{"Do you want to quit Corvane Translator?"});
    QVERIFY(rig.window->isVisible());
    QCOMPARE(quit.count(), 0);
    QCOMPARE(rig.saves, 0);

    rig.sink.answer = true;
    // An option is changed just before quitting, so that the saved file can be shown to hold the
    // current state and not the one from the start.
    rig.Action("mK_3")->trigger();
    rig.Action("mf_6")->trigger();
    QCOMPARE(quit.count(), 1);
    QCOMPARE(rig.saves, 1);
    // The search text has the blank that the writer puts after the equals sign.
    QVERIFY(ReadFileBytes(rig.settings).find("Value= 3") != std::string::npos);
  }

  void TheLangsMenuSwitchesPairsAndKeepsTheOldOneWhenTheNewFails() {
    Rig rig;
    QMenu* langs = rig.Get<QMenu>("Langs");
    // One item for each dictionary file the Rig wrote.
    QCOMPARE(langs->actions().size(), 2);
    QCOMPARE(langs->actions().at(0)->text(), QString("German"));
    QCOMPARE(langs->actions().at(1)->text(), QString("Russian"));
    QCOMPARE(CheckedOf(rig, "Langs"), QStringList{"Langs_0"});

    QSignalSpy changed(rig.window.get(), &TranslAuto::DirectionChanged);
    rig.Action("Langs_0")->trigger();  // the checked item does nothing
    // With German already open there is nothing to switch, so no change of direction may be
    // signalled.
    QCOMPARE(changed.count(), 0);
    rig.Action("Langs_1")->trigger();
    QCOMPARE(rig.state.target_language, kRussian);
    QCOMPARE(rig.state.dictionary_file, std::string("engrus.dic"));
    QCOMPARE(CheckedOf(rig, "Langs"), QStringList{"Langs_1"});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.Box("Text1")->font().family(), QString("Russian Face"));
    QCOMPARE(rig.TranslateInWindow("House."), QString("Дом."));

    // A damaged file: the message names it, Russian stays open and checked.
    testing::WriteFileBytes(rig.folder / "engger.dic", "not a dictionary at all");
    // engger.dic has just been overwritten, so opening it fails. The language, the check mark and
    // the open dictionary must all stay as they were.
    rig.Action("Langs_0")->trigger();
    QCOMPARE(rig.state.target_language, kRussian);
    QCOMPARE(CheckedOf(rig, "Langs"), QStringList{"Langs_1"});
    QCOMPARE(rig.sink.errors.size(), size_t{1});
    QVERIFY(QString::fromStdString(rig.sink.errors[0]).contains("engger.dic"));
    // Translating once more proves that the Russian database is still open and usable, not just
    // still named in the state.
    QCOMPARE(rig.TranslateInWindow("Hello."), QString("Привет."));
  }

  void PairAndDirectionStayWhileAnEntryDialogIsOpen() {
    Rig rig;
    // German gets a face different from English's Arial; otherwise the exchange of faces further
    // down could not be seen.
    rig.state.language_fonts[kGerman].font = "German Face";
    bool dialog_open = true;
    // The window asks this function at each attempt. It captures the flag by reference, so
    // changing `dialog_open` later is enough and nothing has to be registered again.
    rig.window->SetEntryDialogOpenCheck([&dialog_open] { return dialog_open; });
    QSignalSpy changed(rig.window.get(), &TranslAuto::DirectionChanged);
    rig.Action("Langs_1")->trigger();
    rig.Action("mo_3")->trigger();
    QCOMPARE(rig.state.target_language, kGerman);
    QCOMPARE(rig.state.source_language, kEnglish);
    // Triggering a checkable item can move its check mark, so a refused switch must also leave the
    // mark on German.
    QCOMPARE(CheckedOf(rig, "Langs"), QStringList{"Langs_0"});
    // Each refused attempt gives its own message: one for the pair and one for the direction.
    QCOMPARE(rig.sink.errors, (std::vector<std::string>(2, kEntryDialogOpenMessage)));
    QCOMPARE(changed.count(), 0);

    dialog_open = false;
    rig.Action("mo_3")->trigger();
    QCOMPARE(rig.state.source_language, kGerman);
    // The dictionary's field names turn round with the direction: from German the source field is
    // "trg", and from English the source index is "src-ind1" again.
    QCOMPARE(FieldsOf(rig.state).source, std::string_view("trg"));
    // The faces change places with the languages.
    QCOMPARE(rig.Box("Text2")->font().family(), QString("German Face"));
    QCOMPARE(rig.Box("Text1")->font().family(), QString("Arial"));
    QCOMPARE(changed.count(), 1);
    rig.Action("mo_3")->trigger();
    QCOMPARE(rig.state.source_language, kEnglish);
    QCOMPARE(FieldsOf(rig.state).source_index, std::string_view("src-ind1"));
  }

  void RightToLeftLanguagesAlignTheirBoxesRight() {
    Rig rig;
    const auto alignment = [&rig](const char* box) {
      // alignment() also carries vertical flags; the mask leaves only the horizontal part for the
      // comparison.
      return rig.Box(box)->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment("Text2"), Qt::AlignLeft);
    for (LanguageId language : {kHebrew, kArabic, kFarsi}) {
      // The language is set directly in the state, with no dictionary for it, because
      // ApplyLanguageFonts() needs only the state to align the boxes.
      rig.state.target_language = language;
      rig.window->ApplyLanguageFonts();
      QCOMPARE(alignment("Text1"), Qt::AlignRight);
      QCOMPARE(alignment("Text2"), Qt::AlignLeft);
      // Only the alignment is fixed. The text direction stays automatic, so Latin text in such a
      // box still runs from left to right.
      QCOMPARE(rig.Box("Text1")->document()->defaultTextOption().textDirection(),
               Qt::LayoutDirectionAuto);
    }
    // After the loop the target is Farsi, so the swap makes Farsi the source and English the
    // target, and the alignments must change sides.
    std::swap(rig.state.source_language, rig.state.target_language);
    rig.window->ApplyLanguageFonts();
    QCOMPARE(alignment("Text2"), Qt::AlignRight);
    QCOMPARE(alignment("Text1"), Qt::AlignLeft);
  }

  void AJapaneseOrChineseTargetShowsTheMachineTranslationButtonInPlace() {
    Rig rig;
    // isVisible() is false for every child of a hidden window, so the window has to be shown
    // before the buttons can be checked.
    rig.window->show();
    QWidget* command4 = rig.Get<QWidget>("Command4");
    QWidget* command5 = rig.Get<QWidget>("Command5");
    // The place is noted while Command4 is still visible, for comparison with Command5, which
    // later stands there.
    const QPoint translate_place = command4->pos();
    QVERIFY(command4->isVisible());
    QVERIFY(!command5->isVisible());
    for (LanguageId target : {kJapanese, kChinese}) {
      rig.state.target_language = target;
      rig.window->ShowDirection();
      QVERIFY(!command4->isVisible());
      QVERIFY(command5->isVisible());
      QCOMPARE(command5->pos(), translate_place);
      QCOMPARE(rig.Get<QWidget>("Image2")->x(), rig.Get<QWidget>("Image1")->x());
    }
    // The choice depends on the target alone: Japanese as the source brings the ordinary button
    // back.
    rig.state.target_language = kEnglish;  // Japanese into English
    rig.state.source_language = kJapanese;
    rig.window->ShowDirection();
    QVERIFY(command4->isVisible());
    QVERIFY(!command5->isVisible());
  }

  void TheInterfaceLanguageSwitchesWhenItsItemIsShown() {
    Rig rig;
    // Both items start hidden, so the test shows them before it triggers one.
    rig.Action("mo_7")->setVisible(true);
    rig.Action("intlang_3")->setVisible(true);
    rig.Action("intlang_3")->trigger();
    // The title is converted to the Japanese code page so that it can be compared byte by byte
    // below.
    const std::string file_menu =
        ToCodePage(rig.Get<QMenu>("menu_0")->title().toStdString(), TextLanguage{kJapanese, 0})
            .bytes;
    QCOMPARE(file_menu, std::string("\x83\x74\x83\x40\x83\x43\x83\x8B"));
    QCOMPARE(rig.Action("mo_13")->text(), QString("コピー/貼り付け設定"));
    QCOMPARE(rig.Button("Command2")->text(), QString("選択"));
    QCOMPARE(rig.window->windowTitle(), QString("コルヴェイン・トランスレーター"));
    // A box is named by its label, in the interface language.
    QCOMPARE(rig.Box("Text2")->accessibleName(), QString("ソース入力"));
    QCOMPARE(rig.state.interface_language, 3);
    // The interface language is saved as soon as it is chosen, unlike the other options, which
    // wait for Exit.
    QCOMPARE(rig.saves, 1);
    QVERIFY(ReadFileBytes(rig.settings).find("Interface= 3") != std::string::npos);

    // intlang_1 is visible from the start, so it can be triggered without being shown first.
    rig.Action("intlang_1")->trigger();
    QCOMPARE(rig.Get<QMenu>("menu_0")->title(), QString("File"));
    QCOMPARE(rig.Action("mf_0")->text(), QString("Corvane Translation"));
    QCOMPARE(rig.Button("Command2")->text(), QString("Paste"));
    QVERIFY(ReadFileBytes(rig.settings).find("Interface= 1") != std::string::npos);
  }

  void StartingWithAStoredJapaneseInterfaceStillCaptionsInEnglish() {
    Rig rig;
    // The Rig has only set the path, and nothing has been saved yet, so the folder must be created
    // before the file can be written.
    std::filesystem::create_directories(rig.settings.parent_path());
    testing::WriteFileBytes(rig.settings, "[Language]\r\nInterface=3\r\n");
    WindowPositions positions;
    // The hooks connect LoadSettings() with the real window and the Rig's folder, so loading runs
    // the same window functions that the other tests call directly.
    SettingsHooks hooks;
    hooks.set_menu_checks = [&rig](const ProgramState&) { rig.window->SetMenuChecks(); };
    hooks.find_dictionaries = [&rig](ProgramState& state) {
      // The search's success is passed on as the hook's result.
      return FindDictionaries(rig.folder.path(), state, rig.selection).found;
    };
    hooks.apply_language_fonts = [&rig](ProgramState&) { rig.window->ApplyLanguageFonts(); };
    hooks.apply_interface_language = [&rig](ProgramState& state, const WindowPositions&) {
      rig.window->ApplyInterfaceLanguage(state.interface_language);
    };
    hooks.show_direction = [&rig](ProgramState&) { rig.window->ShowDirection(); };
    QVERIFY(LoadSettings(rig.settings, "", {}, hooks, rig.state, positions).completed);
    // The file said 3, but the state ends with 1, and the captions checked below are English.
    QCOMPARE(rig.state.interface_language, 1);
    QCOMPARE(rig.window->windowTitle(), QString("Translator"));
    QCOMPARE(rig.Button("Command2")->text(), QString("Paste"));
    QCOMPARE(rig.Button("Command1")->text(), QString("Exit"));
    QCOMPARE(rig.Action("mf_0")->text(), QString("Corvane Translation"));
    QCOMPARE(rig.Get<QLabel>("Label2")->text(), QString("Source Input"));
    // The test's own file had no blank after the equals sign, so this text can only come from the
    // settings being written back with 1.
    QVERIFY(ReadFileBytes(rig.settings).find("Interface= 1") != std::string::npos);
  }

  void TheDictionaryEditorFollowsTheFontsAndTheCaptions() {
    Rig rig;
    rig.state.language_fonts[kGerman].font = "German Face";
    // A stand-in with the editor's named controls, as the editor registers itself.
    QWidget editor;
    // The object names of the editor and its controls are what the window goes by, so they must
    // match exactly.
    editor.setObjectName("Dictionary");
    // Each control is created with the editor as its parent, which deletes it; nothing here has to
    // free them.
    for (const char* name : {"List1", "List2"}) (new QListWidget(&editor))->setObjectName(name);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
      (new QLineEdit(&editor))->setObjectName(name);
    }
    for (const char* name : {"Command1", "Command14"}) {
      (new QPushButton(&editor))->setObjectName(name);
    }
    (new QLabel(&editor))->setObjectName("Label3");
    // The editor must be registered before the fonts are applied, or it would not be reached by
    // the calls below.
    rig.window->AddFollowingWindow(&editor);

    rig.window->ApplyLanguageFonts();
    // Searching for QWidget matches by name alone, so one helper serves line edits and lists
    // alike.
    const auto face = [&editor](const char* name) {
      return editor.findChild<QWidget*>(name)->font().family();
    };
    // Source-side boxes take English, the meanings and the word list the target's face.
    QCOMPARE(face("Text1"), QString("Arial"));
    QCOMPARE(face("Text3"), QString("Arial"));
    QCOMPARE(face("Text2"), QString("German Face"));
    QCOMPARE(face("List2"), QString("German Face"));
    QCOMPARE(face("List1"), QString("German Face"));
    // The test gives List2 no height of its own, so this one comes from the window. ToPixels()
    // converts the 950, which keeps the check free of a fixed pixel count.
    QCOMPARE(editor.findChild<QWidget*>("List2")->height(), ToPixels(950));

    rig.Action("mo_7")->setVisible(true);
    rig.Action("intlang_2")->setVisible(true);
    rig.Action("intlang_2")->trigger();
    QCOMPARE(editor.windowTitle(), QString("單句翻譯編輯"));
    QCOMPARE(editor.findChild<QPushButton*>("Command14")->text(), QString("壓縮"));
    QCOMPARE(editor.findChild<QLabel*>("Label3")->text(), QString("未翻譯字"));
    QCOMPARE(editor.findChild<QWidget*>("List1")->accessibleName(), QString("未翻譯字"));
    // The direct call has the same effect on the editor as the menu item, and brings the English
    // captions back.
    rig.window->ApplyInterfaceLanguage(1);
    QCOMPARE(editor.findChild<QPushButton*>("Command1")->text(), QString("Add"));
    QCOMPARE(editor.findChild<QLabel*>("Label3")->text(), QString("Untranslated Word List:"));
    // The spoken name is taken from the label without its final colon: "Untranslated Word List:"
    // becomes "Untranslated Word List".
    QCOMPARE(editor.findChild<QWidget*>("List1")->accessibleName(),
             QString("Untranslated Word List"));
  }

  void HelpOpensAtTheMainWindowsTopic() {
    Rig rig;
    rig.Action("mH_0")->trigger();
    QVERIFY(rig.window->help_window().isVisible());
    QCOMPARE(rig.window->help_window().CurrentAnchor(), QString("main-window"));
    // A context number is translated to an anchor in the help text: 20 leads to the dictionary
    // editor's topic, in the window that is already open.
    rig.window->help_window().ShowContext(20);
    QCOMPARE(rig.window->help_window().CurrentAnchor(), QString("dictionary-editor"));
    QVERIFY(rig.window->help_window().findChild<QTextBrowser*>()->toPlainText().contains(
        "Untranslated Word List"));

    QSignalSpy about(rig.window.get(), &TranslAuto::AboutRequested);
    rig.Action("mH_2")->trigger();
    QCOMPARE(about.count(), 1);
    // The request goes out as a signal, and the mode is left in the state for whoever answers it.
    QCOMPARE(rig.state.about_mode, 1);
  }
};

}  // namespace corvane

// Runs the private slots above one after another, under an application object created for them.
QTEST_MAIN(corvane::MainWindowTest)
#include "main_window_test.moc"
