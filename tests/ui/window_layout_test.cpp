// The layout builder, the twips conversion and the message boxes, on real widgets.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/message_box_sink_ui.h"
#include "app/screen_twips_ui.h"
#include "app/twips.h"
#include "app/window_layout_ui.h"

namespace corvane {

namespace {

// Numbers are twips in the order left, top, width, height. Rows without a caption give the name to
// be spoken in the next field.
constexpr ControlRow kRows[] = {
    {"Label2", ControlKind::kLabel, 240, 250, 1215, 255, "Source Input:"},
    {"Command4", ControlKind::kButton, 2640, 120, 2055, 345, "&Corvane Translation"},
    {"Text2", ControlKind::kTextBox, 120, 580, 7815, 2175, {}, "Source Input"},
    {"Cap", ControlKind::kLabel, 0, 0, 950, 70, {}, "Drag the bar", 0x00FFFF00, true},
};

// Answers the next message box with `button` and records its title, icon and text.
struct BoxWatcher {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  void AnswerNext(QMessageBox::StandardButton button) {
    // The box blocks its caller in an event loop of its own, and a timer of 0 ms fires inside that
    // loop. AnswerNext() therefore has to be called before the box is opened, and the watcher has
    // to outlive it.
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      // Read before the click, which closes the box.
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(button)->click();
    });
  }
};

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsAreNamedPlacedAndReachable() {
    QWidget client;
    const WindowLayout layout = BuildLayout(client, LayoutTable{8010, 5640, kRows});
    QCOMPARE(layout.controls().size(), size_t{4});

    auto* button = layout.Get<QPushButton>("Command4");
    QVERIFY(button);
    QCOMPARE(button->objectName(), QString("Command4"));
    QCOMPARE(button->text(), QString("&Corvane Translation"));
    // The & only marks the access key, so it is left out of the spoken name.
    QCOMPARE(button->accessibleName(), QString("Corvane Translation"));
    QCOMPARE(button->geometry(),
             QRect(ToPixels(2640), ToPixels(120), ToPixels(2055), ToPixels(345)));

    auto* box = layout.Get<QPlainTextEdit>("Text2");
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), QString("Source Input"));
    QCOMPARE(layout.Get<QLabel>("Label2")->accessibleName(), QString("Source Input:"));
    QCOMPARE(layout.Find("NoSuchControl"), nullptr);
    // The wrong type gives nothing rather than a bad cast.
    QCOMPARE(layout.Get<QLabel>("Command4"), nullptr);
  }

  // The size in the table is a minimum: a control that reaches further widens the client, and a
  // larger table size is kept.
  void ClientGrowsToHoldEveryControl() {
    QWidget small;
    BuildLayout(small, LayoutTable{1000, 300, kRows});
    // Text2 reaches 120 + 7815 twips across and 580 + 2175 down.
    QCOMPARE(small.width(), ToPixels(120) + ToPixels(7815));
    // At 96 dpi 580 twips round to 39 pixels and 2175 are 145, so the client is 184 high instead
    // of the 20 that 300 twips would give.
    QCOMPARE(small.height(), ToPixels(580) + ToPixels(2175));

    QWidget large;
    BuildLayout(large, LayoutTable{9000, 6000, kRows});
    QCOMPARE(large.size(), QSize(ToPixels(9000), ToPixels(6000)));
  }

  void ColoursFollowTheLayoutsByteOrder() {
    // The lowest byte is red and the third is blue, the reverse of the name's order: 0x00FFFF00
    // has red 00, green FF and blue FF.
    QCOMPARE(ColourName(0x00FFFF00), QString("#00ffff"));  // cyan
    QCOMPARE(ColourName(0x0080FFFF), QString("#ffff80"));  // light yellow
    QCOMPARE(ColourName(0x000000FF), QString("#ff0000"));
  }

  void AccessKeyMarksLeaveTheSpokenCaption() {
    QCOMPARE(AccessibleCaption("C&hoose"), QString("Choose"));
    // A doubled & stands for one real &, so it must not be dropped like a mark.
    QCOMPARE(AccessibleCaption("Salt && Pepper"), QString("Salt & Pepper"));
    QCOMPARE(AccessibleCaption("&Ok"), QString("Ok"));
    QCOMPARE(AccessibleCaption(""), QString());
  }

  void TwipsAreFifteenToThePixelAtNinetySixDpi() {
    // An inch has 1440 twips, so their number in pixels is the dpi.
    QCOMPARE(ToPixels(1440), qRound(LogicalDpi()));
    // 7000 / 15 is 466.67 and rounds up. Converting 467 back gives 7005, so a round trip can shift
    // a position by a few twips.
    QCOMPARE(TwipsToPixels(7000, 96.0), 467);
    QCOMPARE(TwipsToPixels(15, 96.0), 1);
    QCOMPARE(PixelsToTwips(467, 96.0), 7005);
    QCOMPARE(TwipsToPixels(7000, 192.0), 933);
    // Positions beyond 16 bits, as on a second screen, convert as they are.
    QCOMPARE(TwipsToPixels(60000, 96.0), 4000);
    QCOMPARE(PixelsToTwips(-100, 96.0), -1500);
  }

  void ErrorBoxIsCriticalAndTitled() {
    MessageBoxSink sink;
    BoxWatcher watcher;
    // Prepared first, because ShowError() does not return until the box is answered.
    watcher.AnswerNext(QMessageBox::Ok);
    sink.ShowError("engger.dic: cannot be opened");
    QCOMPARE(watcher.title, QString("Corvane Translator"));
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QCOMPARE(watcher.text, QString("engger.dic: cannot be opened"));
  }

  void QuestionAnswersYesAndNo() {
    MessageBoxSink sink;
    BoxWatcher watcher;
    watcher.AnswerNext(QMessageBox::Yes);
    QVERIFY(sink.AskYesNo("Do you want to quit Corvane Translator?"));
    QCOMPARE(watcher.icon, QMessageBox::Question);
    QCOMPARE(watcher.title, QString("Corvane Translator"));
    // One call answers one box, so the second question needs its own.
    watcher.AnswerNext(QMessageBox::No);
    QVERIFY(!sink.AskYesNo("Do you want to quit Corvane Translator?"));
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::WindowLayoutTest)
#include "window_layout_test.moc"
