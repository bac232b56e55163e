// TopWin: the small borderless bar that stays above all windows, shows the translation
// direction, is dragged by its top strip, swaps the direction on a double-click and
// brings up the main window on a single click.
#ifndef CORVANE_APP_TOP_WIN_WINDOW_H_
#define CORVANE_APP_TOP_WIN_WINDOW_H_

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "app/program_state.h"
#include "app/window_layout_ui.h"
#include "popup/desktop.h"

class QLabel;

namespace corvane {

// Without word from the desktop when the window in front changes, it is asked this often.
inline constexpr int kForegroundPollMs = 500;
// With such word, a slow poll still catches what the word missed.
inline constexpr int kForegroundSafetyPollMs = 3000;

class TopWinWindow : public QWidget {
  Q_OBJECT

 public:
  // Lays the bar out (950 x 355 twips) and starts recording the window in front; Timer2
  // waits the desktop's double-click time. The bar is not shown yet.
  TopWinWindow(ProgramState& state, Desktop& desktop);

  // ShowDirection on the bar: the direction as text (caption style 1) or as its picture.
  void ShowDirection();
  // Moves the bar's top-left corner to the edges in twips, kept on the nearest screen.
  void PlaceAt(int32_t left_twips, int32_t top_twips);
  // The bar's edges in twips, as saved in the settings.
  int32_t LeftTwips() const;
  int32_t TopTwips() const;
  // Shows the bar above all other windows without taking the keyboard.
  void ShowOnTop();

  QTimer& timer1() { return timer1_; }
  QTimer& timer2() { return timer2_; }

 signals:
  // Timer2 ran out after a click on the caption with no second click.
  void singleClicked();
  // A double-click on the caption.
  void doubleClicked();

 public slots:
  // Timer1: records the window in front in state.last_foreground, unless it is the bar
  // or recording is held (state.track_foreground = 0).
  void RecordForeground();

 private slots:
  void OnTimer2();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CapEvent(QEvent* event);
  bool CaptionEvent(QEvent* event);

  ProgramState& state_;
  Desktop& desktop_;
  WindowLayout layout_;
  QLabel* cap_ = nullptr;
  QLabel* text_caption_ = nullptr;
  QLabel* image_caption_ = nullptr;
  QTimer timer1_;
  QTimer timer2_;
  QPoint drag_start_;  // pointer position within Cap at the press, in pixels
};

}  // namespace corvane

#endif  // CORVANE_APP_TOP_WIN_WINDOW_H_
