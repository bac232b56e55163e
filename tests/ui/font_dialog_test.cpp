// The font dialog on real widgets: its lists, the sample, the system font dialog, "&Ok";
// and the installed-font check over the fonts of this system.
#include "app/font_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/language_fonts_ui.h"
#include "languages/language_catalogue.h"
#include "support/recording_sink.h"

namespace corvane {
namespace {

using testing::RecordingSink;

// The dialog works on `state` and `sink` of this struct, so they are declared before it: members
// are built in order and destroyed in reverse, and the dialog goes first.
struct Rig {
  Rig()
      : dialog(
            state, [this] { ++applied; }, sink) {
    // The constructor body runs after the dialog is built, so the font table is filled in the very
    // state the dialog already works on.
    state.language_fonts = DefaultLanguageFonts();
  }

  // Picks language or script as a user would: the list's activation.
  void Pick(const char* list, int index) {
    auto* combo = dialog.findChild<QComboBox*>(list);
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a user's choice, so
    // the signal is emitted by hand afterwards.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  QString Selected(const char* list) { return dialog.findChild<QComboBox*>(list)->currentText(); }
  QLabel* Sample() { return dialog.findChild<QLabel*>("lblFontDemo"); }

  ProgramState state;
  RecordingSink sink;
  int applied = 0;
  FontDialog dialog;
};

// Answers the system font dialog that opens next: with `family` chosen, or cancelled.
void AnswerFontDialog(const QString& family) {
  // Call this before the click that opens the dialog: the click blocks in the modal event loop,
  // and that loop fires the timer. `family` is captured by value because this function has
  // returned by then.
  QTimer::singleShot(0, [family] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    // Without an open font dialog the cast gives null; QVERIFY then records the failure but leaves
    // only the lambda, not the test.
    QVERIFY(dialog);
    if (family.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->setCurrentFont(QFont(family));
    dialog->accept();
  });
}

}  // namespace

class FontDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void LayoutAndLists() {
    ProgramState state;
    state.language_fonts = DefaultLanguageFonts();
    RecordingSink sink;
    FontDialog dialog(state, {}, sink);
    QCOMPARE(dialog.windowTitle(), QString("Select Font"));
    auto* languages = dialog.findChild<QComboBox*>("Combo1");
    auto* scripts = dialog.findChild<QComboBox*>("Combo2");
    QCOMPARE(languages->count(), 36);
    QCOMPARE(languages->itemText(0), QString("English"));
    // List positions count from 0 and language ids from 1, hence the `- 1` here and in the picks
    // below.
    QCOMPARE(languages->itemText(kRussian - 1), QString("Russian"));
    QCOMPARE(scripts->count(), 5);
    QCOMPARE(scripts->itemText(2), QString("East Europe"));
    QCOMPARE(languages->accessibleName(), QString("Language"));
    QCOMPARE(scripts->accessibleName(), QString("Font Script"));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdOK")->accessibleName(), QString("Ok"));
    QVERIFY(dialog.findChild<QPushButton*>("cmdOK")->isDefault());
    QCOMPARE(state.font_dialog_ready, -1);
    // Every control lies inside the window.
    for (const auto& [name, control] : dialog.controls().controls()) {
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
      // geometry() is in the parent's coordinates, so each control is measured against its own
      // parent's rectangle.
      QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
    }
  }

  void TheScriptFollowsTheLanguageAndSetsItsCharacterSet() {
    Rig rig;
    rig.Pick("Combo1", kRussian - 1);
    QCOMPARE(rig.Selected("Combo2"), QString("Cyrillic"));
    // Korean is picked while the script still reads Cyrillic, so its pass shows a real change to
    // Western; the other two show that Western then stays.
    for (LanguageId language : {kKorean, kArabic, kHebrew}) {
      rig.Pick("Combo1", language - 1);
      QCOMPARE(rig.Selected("Combo2"), QString("Western"));
    }
    rig.Pick("Combo1", kGreek - 1);
    rig.Pick("Combo2", 1);
    // A script picked by hand is written at once to the entry of the selected language: item 1
    // stores 204 for Greek, item 3 replaces it with 161.
    QCOMPARE(rig.state.language_fonts[kGreek].charset, 204);
    rig.Pick("Combo2", 3);
    QCOMPARE(rig.state.language_fonts[kGreek].charset, 161);
    // The picks have already changed the state, but the callback waits for "&Ok".
    QCOMPARE(rig.applied, 0);
    rig.dialog.ShowDialog();
    QTest::mouseClick(rig.dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(rig.applied, 1);
    QVERIFY(!rig.dialog.isVisible());
    // Shown again, it keeps its selections.
    rig.dialog.ShowDialog();
    QCOMPARE(rig.Selected("Combo1"), QString("Greek"));
    QCOMPARE(rig.Selected("Combo2"), QString("Greek"));
    // Escape and the window's close leave it open: it is left only through "&Ok".
    QTest::keyClick(&rig.dialog, Qt::Key_Escape);
    rig.dialog.close();
    QVERIFY(rig.dialog.isVisible());
  }

  void TheSampleShowsTheFaceAndTheSystemDialogChangesIt() {
    Rig rig;
    rig.Pick("Combo1", kJapanese - 1);
    QCOMPARE(rig.Sample()->text(), QString("日本語 UWJDEF"));
    // value(0) gives an empty string when the system has no fonts, which the next line turns into
    // a clear failure.
    const QString installed = QFontDatabase::families().value(0);
    QVERIFY(!installed.isEmpty());

    AnswerFontDialog(QString());  // cancelled: nothing changes
    QTest::mouseClick(rig.dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(rig.Sample()->text(), QString("日本語 UWJDEF"));
    QCOMPARE(rig.state.language_fonts[kJapanese].font, std::string(DefaultFont(kJapanese)));

    AnswerFontDialog(installed);  // a click on the sample does what "Change" does
    QTest::mouseClick(rig.Sample(), Qt::LeftButton);
    QCOMPARE(rig.Sample()->text(), installed);
    QCOMPARE(rig.Sample()->font().family(), installed);
    // The state keeps the face name in the language's code page, so it is decoded before it is
    // compared with Qt's name.
    QCOMPARE(QString::fromStdString(
                 FromCodePage(rig.state.language_fonts[kJapanese].font, {kJapanese, 0})),
             installed);
    QVERIFY(rig.sink.errors.empty());
  }

  void AMissingFaceBecomesWhatIsDrawnInItsPlace() {
    RecordingSink sink;
    const QString installed = QFontDatabase::families().value(0);
    const TextLanguage english{kEnglish, 0};
    QCOMPARE(QString::fromStdString(InstalledFontOr(installed.toStdString(), english, sink)),
             installed);
    const std::string missing = "No Such Face 4711";
    const std::string replaced = InstalledFontOr(missing, english, sink);
    QVERIFY(replaced != missing);
    // QFontInfo reports the font really used for a request, which is the replacement expected
    // here.
    QCOMPARE(QString::fromStdString(replaced), QFontInfo(QFont("No Such Face 4711")).family());
    QVERIFY(QFontDatabase::families().contains(QString::fromStdString(replaced)));
    // A Japanese face is compared and replaced in its code page.
    const std::string japanese(DefaultFont(kJapanese));
    // This holds on any system: an installed Japanese face comes back as it is, a missing one as
    // an installed substitute.
    const std::string drawn = InstalledFontOr(japanese, TextLanguage{kJapanese, 0}, sink);
    QVERIFY(QFontDatabase::families().contains(
        QString::fromStdString(FromCodePage(drawn, TextLanguage{kJapanese, 0}))));
    QVERIFY(sink.errors.empty());
  }
};

}  // namespace corvane

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc include below
// it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(corvane::FontDialogTest)
#include "font_dialog_test.moc"
