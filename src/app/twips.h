// Window positions and sizes are kept in twips, 1440 to the logical inch; this is the
// one conversion to and from pixels.
#ifndef CORVANE_APP_TWIPS_H_
#define CORVANE_APP_TWIPS_H_

#include <cmath>
#include <cstdint>

namespace corvane {

inline constexpr int kTwipsPerInch = 1440;
// Logical dots per inch where the screen does not say: 15 twips to the pixel.
inline constexpr double kDefaultLogicalDpi = 96.0;

// Pixels for `twips` at `dpi` logical dots per inch, rounded to the nearest pixel.
inline int TwipsToPixels(int32_t twips, double dpi = kDefaultLogicalDpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

// Twips for `pixels` at `dpi`, rounded to whole twips.
inline int32_t PixelsToTwips(int pixels, double dpi = kDefaultLogicalDpi) {
  return static_cast<int32_t>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi));
}

}  // namespace corvane

#endif  // CORVANE_APP_TWIPS_H_
