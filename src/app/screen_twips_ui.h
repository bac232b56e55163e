// Twips on the screens this program shows its windows on.
#ifndef CORVANE_APP_SCREEN_TWIPS_UI_H_
#define CORVANE_APP_SCREEN_TWIPS_UI_H_

#include <QPoint>
#include <QRect>
#include <cstdint>

class QWidget;

namespace corvane {

// Logical dots per inch of the primary screen, so that Qt's device pixel ratio takes
// care of high-DPI screens; kDefaultLogicalDpi when there is no screen.
double LogicalDpi();

// Pixels for twips, and back, at LogicalDpi().
int ToPixels(int32_t twips);
int32_t ToTwips(int pixels);

// The top-left corner, in pixels, at which a window of `size` stands wholly on a
// screen: `wanted` when it does, else moved onto the screen nearest to it.
QPoint OnNearestScreen(QPoint wanted, QSize size);

// CenterForm: the window centred on its screen (the primary one when it has none).
void CenterForm(QWidget& window);

}  // namespace corvane

#endif  // CORVANE_APP_SCREEN_TWIPS_UI_H_
