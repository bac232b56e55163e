// The floating bar against the in-memory desktop: click and double-click timing, the
// drag strip, the record of the window in front and the caption.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "app/direction_picture_ui.h"
#include "app/screen_twips_ui.h"
#include "app/top_win_window.h"
#include "popup/fake_desktop.h"

namespace corvane {

class TopWinTest : public QObject {
  Q_OBJECT

 private:
  // A shown bar with the state and desktop it works on. The window keeps using both after
  // construction, so tests change `state` or `desktop` and look at what the bar does. It is
  // declared last and so destroyed before them.
  struct Bar {
    Bar() {
      // Set before the window is made, as the bar's click timer takes its interval from the
      // desktop. 120 ms is short enough to wait out in a test.
      desktop.set_double_click_ms(120);
      state.source_language = kEnglish;
      state.target_language = kGerman;
      // Style 2 shows the direction as a picture and style 1 as text, so the clicks below go to
      // ImageCaption unless a test changes it.
      state.caption_style = 2;
      window = std::make_unique<TopWinWindow>(state, desktop);
      window->ShowDirection();
      window->PlaceAt(7000, 10);
      window->ShowOnTop();
    }
    // Gives null for a name the window does not have.
    QLabel* Label(const char* name) { return window->findChild<QLabel*>(name); }
    ProgramState state;
    FakeDesktop desktop;
    std::unique_ptr<TopWinWindow> window;
  };

 private slots:
  void SingleClickActsOnceAfterTheDoubleClickTime() {
    Bar bar;
    QSignalSpy single(bar.window.get(), &TopWinWindow::singleClicked);
    QSignalSpy dbl(bar.window.get(), &TopWinWindow::doubleClicked);
    QCOMPARE(bar.window->timer2().interval(), 120);
    QTest::mouseClick(bar.Label("ImageCaption"), Qt::LeftButton);
    QVERIFY(bar.window->timer2().isActive());
    QCOMPARE(single.count(), 0);  // not before the double-click time
    QTRY_COMPARE_WITH_TIMEOUT(single.count(), 1, 2000);
    // Waits out the double-click time twice more, so a timer that repeated would be caught by the
    // count below.
    QTest::qWait(300);
    QCOMPARE(single.count(), 1);
    QCOMPARE(dbl.count(), 0);
    QVERIFY(!bar.window->timer2().isActive());
  }

  void DoubleClickSwapsAndNeverActsAsASingleClick() {
    Bar bar;
    QSignalSpy single(bar.window.get(), &TopWinWindow::singleClicked);
    QSignalSpy dbl(bar.window.get(), &TopWinWindow::doubleClicked);
    QTest::mouseDClick(bar.Label("ImageCaption"), Qt::LeftButton);
    QCOMPARE(dbl.count(), 1);
    // The first press of the pair may have started the timer; the double click has to stop it, or
    // a single click would follow the swap.
    QVERIFY(!bar.window->timer2().isActive());
    // More than three times the 120 ms, so a late single click would have arrived by now.
    QTest::qWait(400);
    QCOMPARE(single.count(), 0);
  }

  void TextCaptionTakesClicksToo() {
    Bar bar;
    bar.state.caption_style = 1;
    // The style alone changes nothing on screen; this call swaps the picture for the text label
    // that is then clicked.
    bar.window->ShowDirection();
    QSignalSpy dbl(bar.window.get(), &TopWinWindow::doubleClicked);
    QTest::mouseDClick(bar.Label("TextCaption"), Qt::LeftButton);
    QCOMPARE(dbl.count(), 1);
  }

  void RightButtonAndTheDragStripStartNoClick() {
    Bar bar;
    QTest::mouseClick(bar.Label("ImageCaption"), Qt::RightButton);
    QVERIFY(!bar.window->timer2().isActive());
    // The point lies inside the strip, which is only 70 twips high, about 5 pixels at 96 dpi.
    QTest::mouseClick(bar.Label("Cap"), Qt::LeftButton, {}, QPoint(10, 2));
    QVERIFY(!bar.window->timer2().isActive());
    QCOMPARE(bar.state.bar_dragging, 0);
  }

  void DraggingTheStripMovesTheBarWithThePointer() {
    Bar bar;
    QLabel* cap = bar.Label("Cap");
    const QPoint start = bar.window->pos();
    // The point of the press is the grip that the later move is measured from.
    QTest::mousePress(cap, Qt::LeftButton, {}, QPoint(10, 2));
    QCOMPARE(bar.state.bar_dragging, -1);
    // A move changes no button, so the first button argument is NoButton and the second says that
    // the left one is held. From the grip at (10, 2) to (40, 52) is 30 across and 50 down, and the
    // bar moves by just that.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 52), cap->mapToGlobal(QPointF(40, 52)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cap, &move);
    QCOMPARE(bar.window->pos(), start + QPoint(30, 50));
    QTest::mouseRelease(cap, Qt::LeftButton, {}, QPoint(40, 52));
    QCOMPARE(bar.state.bar_dragging, 0);
    // Moves without the left button held do nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(80, 80), cap->mapToGlobal(QPointF(80, 80)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cap, &hover);
    QCOMPARE(bar.window->pos(), start + QPoint(30, 50));
  }

  void DraggingStopsAtTheScreensEdge() {
    Bar bar;
    QLabel* cap = bar.Label("Cap");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::mousePress(cap, Qt::LeftButton, {}, QPoint(10, 2));
    // Aims far beyond the upper right corner, so both directions are limited in one move.
    QMouseEvent far(QEvent::MouseMove, QPointF(99999, -99999), QPointF(99999, -99999), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cap, &far);
    // QRect::right() is the last column inside, one less than left plus width, hence the + 1. On a
    // screen of 800 columns from 0, a bar 63 wide stops at 737.
    QCOMPARE(bar.window->pos(), QPoint(screen.right() + 1 - bar.window->width(), screen.top()));
    QTest::mouseRelease(cap, Qt::LeftButton);
  }

  void ABarSavedOffEveryScreenComesBack() {
    Bar bar;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bar.window->PlaceAt(600000, 10);  // a second screen that is gone
    QCOMPARE(bar.window->x(), screen.right() + 1 - bar.window->width());
    // Negative positions are limited too, to the upper left corner of the usable area.
    bar.window->PlaceAt(-3000, -3000);
    QCOMPARE(bar.window->pos(), screen.topLeft());
    bar.window->PlaceAt(7000, 10);
    QCOMPARE(bar.window->pos(), QPoint(ToPixels(7000), ToPixels(10)));
    // Not compared with 7000, because whole pixels lose the remainder: at 96 dpi 7000 twips become
    // 467 pixels, and those are 7005 twips.
    QCOMPARE(bar.window->LeftTwips(), ToTwips(ToPixels(7000)));
  }

  void RecordsTheWindowInFrontButNotItselfNorWhileHeld() {
    Bar bar;
    const WindowId editor = bar.desktop.AddWindow("notes.txt - Mousepad");
    const WindowId other = bar.desktop.AddWindow("Terminal");
    bar.desktop.SetForeground(editor);  // the desktop tells the bar at once
    QCOMPARE(bar.state.last_foreground, editor);
    // A click on the bar could bring the bar itself to the front. Were it recorded, the window
    // whose text is wanted would be forgotten.
    bar.desktop.SetForeground(static_cast<WindowId>(bar.window->winId()));
    QCOMPARE(bar.state.last_foreground, editor);
    // 0 holds the record, so the change to the other window is not taken over.
    bar.state.track_foreground = 0;
    bar.desktop.SetForeground(other);
    QCOMPARE(bar.state.last_foreground, editor);
    bar.state.track_foreground = -1;
    // The change was announced while the record was held and is not announced again, so the bar is
    // told to look for itself.
    bar.window->RecordForeground();
    QCOMPARE(bar.state.last_foreground, other);
  }

  void PollsSlowlyAndOnlyWithoutWordFromTheDesktop() {
    Bar watched;
    QCOMPARE(watched.window->timer1().interval(), kForegroundSafetyPollMs);
    QVERIFY(watched.window->timer1().isActive());

    ProgramState state;
    FakeDesktop blind;
    // Has to come before the window is made, since the bar picks its poll interval then: the slow
    // safety poll when the desktop reports changes, the other one when it cannot.
    blind.set_can_watch(false);
    TopWinWindow window(state, blind);
    QCOMPARE(window.timer1().interval(), kForegroundPollMs);
    const WindowId editor = blind.AddWindow("editor");
    blind.SetForeground(editor);
    QTRY_COMPARE_WITH_TIMEOUT(state.last_foreground, editor, 3000);
    // Idle, the bar asks the desktop a few times a second at most.
    const int before = blind.foreground_queries();
    QTest::qWait(1000);
    QVERIFY2(blind.foreground_queries() - before <= 3,
             qPrintable(QString::number(blind.foreground_queries() - before)));
  }

  void CaptionShowsTheDirectionAsTextOrPicture() {
    Bar bar;
    QLabel* text = bar.Label("TextCaption");
    QLabel* image = bar.Label("ImageCaption");
    QVERIFY(image->isVisible());
    QVERIFY(!text->isVisible());
    QCOMPARE(image->accessibleName(), QString("English into German"));
    // Compares in logical pixels, as the picture may hold more real ones on a scaled screen.
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(),
             QSize(kDirectionPictureWidth, kDirectionPictureHeight));

    bar.state.caption_style = 1;
    bar.window->ShowDirection();
    QVERIFY(text->isVisible());
    QVERIFY(!image->isVisible());
    QCOMPARE(text->text(), QString("Engl/Germ"));

    // Only the state is swapped; the label follows with the next ShowDirection().
    std::swap(bar.state.source_language, bar.state.target_language);
    bar.window->ShowDirection();
    QCOMPARE(text->text(), QString("Germ/Engl"));
    bar.state.source_language = kArabic;
    bar.window->ShowDirection();
    // The target is still English, yet it is cut to three letters beside Arab and to four beside
    // Germ.
    QCOMPARE(text->text(), QString("Arab/Eng"));
  }

  void BarIsABorderlessToolAboveOtherWindowsThatTakesNoFocus() {
    Bar bar;
    const Qt::WindowFlags flags = bar.window->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    // The window type is a value of several bits, some shared with other types, so it is compared
    // whole under the mask and not tested as a flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
    // At 96 dpi this is 63 by 24 pixels.
    QCOMPARE(bar.window->size(), QSize(ToPixels(950), ToPixels(365)));
  }

  void EveryPictureIsDrawnAndBadgesStandForLanguagesWithoutACountry() {
    for (LanguageId id = 2; id <= kLastLanguage; ++id) {
      const QImage picture = DirectionPicture(kEnglish, id).toImage();
      QCOMPARE(picture.size(), QSize(kDirectionPictureWidth, kDirectionPictureHeight));
      // The right-hand flag is not left blank.
      int coloured = 0;
      // Samples 20 columns by 12 rows on the right, 240 pixels in all. More than 60 that are not
      // white means over a quarter is drawn.
      for (int x = 40; x < 60; ++x) {
        for (int y = 4; y < 16; ++y) coloured += picture.pixelColor(x, y) != Qt::white;
      }
      QVERIFY2(coloured > 60, qPrintable(QString("language %1").arg(id)));
    }
    QVERIFY(!HasCountryFlag(17));  // Latin
    QVERIFY(!HasCountryFlag(kArabic));
    QVERIFY(HasCountryFlag(kGerman));
    QCOMPARE(BadgeCode(17), QString("LA"));
    // A language into English and English into it are different pictures.
    QVERIFY(DirectionPicture(kEnglish, kGerman).toImage() !=
            DirectionPicture(kGerman, kEnglish).toImage());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::TopWinTest)
#include "top_win_test.moc"
