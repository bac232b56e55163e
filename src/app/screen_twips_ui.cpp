/*
 * Connects Qt's screens and windows to the toolkit-free twips and placement code. Both the DPI and
 * the list of screens are asked for again at each call, so a changed screen layout counts from the
 * next call on.
 */
#include "app/screen_twips_ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "app/screen_placement.h"
#include "app/twips.h"

namespace corvane {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
  return dpi > 0.0 ? dpi : kDefaultLogicalDpi;
}

int ToPixels(int32_t twips) { return TwipsToPixels(twips, LogicalDpi()); }

int32_t ToTwips(int pixels) { return PixelsToTwips(pixels, LogicalDpi()); }

QPoint OnNearestScreen(QPoint wanted, QSize size) {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The available area leaves out the panels and docks that the desktop reports.
    const QRect area = screen->availableGeometry();
    screens.push_back(ScreenRect{area.left(), area.top(), area.width(), area.height()});
  }
  const ScreenPoint placed = PlaceOnNearestScreen(ScreenPoint{wanted.x(), wanted.y()}, size.width(),
                                                  size.height(), screens);
  return QPoint(placed.x, placed.y);
}

void CenterForm(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The whole screen here, panels included. Its left edge is added because a second screen need
  // not start at 0: 1920 + (1280 - 400) / 2 = 2360.
  const QRect area = screen->geometry();
  const QSize size = window.frameGeometry().size();
  window.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + (area.height() - size.height()) / 2);
}

}  // namespace corvane
