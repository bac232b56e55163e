// frmABOUT: the splash shown during start-up and the about box of the Help menu.
#ifndef CORVANE_APP_ABOUT_WINDOW_H_
#define CORVANE_APP_ABOUT_WINDOW_H_

#include <QPixmap>
#include <QWidget>

#include "app/window_layout_ui.h"

namespace corvane {

// The text of lblLabel5.
inline constexpr char kLegalNotice[] =
    "Corvane Translator translates words and phrases between English and one other "
    "language at a time. Dictionaries built from FreeDict keep the licence of FreeDict.";

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: the artwork, lblLabel5 filled (ShowLegalNotice), centred on the
  // screen. A click on the picture or the label, or any key, closes and deletes it.
  AboutWindow();

  // The splash artwork, 484 x 168 logical pixels, drawn by this program.
  static QPixmap Artwork(qreal device_pixel_ratio);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WindowLayout layout_;
};

}  // namespace corvane

#endif  // CORVANE_APP_ABOUT_WINDOW_H_
