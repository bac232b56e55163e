/*
 * Draws a small picture of a translation direction: the source flag, a pointing hand and the
 * target flag, side by side. DirectionPicture lays out the three parts and calls PaintFlag for
 * both languages. PaintFlag picks simple shapes by language id, built from shared helpers for
 * stripes, crosses, stars and discs, and falls back to a badge with a short code. The helpers
 * scale with the rectangle they get, though some details have fixed sizes chosen for a flag of
 * about 24 x 16. They change the painter's pen and brush freely, because PaintFlag saves and
 * restores its state around them.
 */
#include "app/direction_picture_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <vector>

namespace corvane {
namespace {

// Flag colours, as each country's own rules for its flag give them or close to them.
const QColor kWhite(255, 255, 255);
const QColor kRed(206, 17, 38);
const QColor kBlue(0, 56, 147);
const QColor kNavy(0, 40, 104);
const QColor kYellow(255, 206, 0);
const QColor kGreen(0, 140, 69);
const QColor kBlack(0, 0, 0);

// Stripes across (horizontal) or down (vertical), each a share of `weights`.
void Stripes(QPainter& p, const QRectF& r, const std::vector<QColor>& colours, bool horizontal,
             const std::vector<double>& weights = {}) {
  // Weights are either empty, for equal stripes, or hold one value for each colour. They need not
  // add up to 1: {2, 3} gives shares of 0.4 and 0.6.
  double total = 0;
  for (size_t i = 0; i < colours.size(); ++i) total += weights.empty() ? 1.0 : weights[i];
  double at = 0;
  for (size_t i = 0; i < colours.size(); ++i) {
    const double share = (weights.empty() ? 1.0 : weights[i]) / total;
    // Each stripe is made half a unit too long so that no light seam shows between smoothed edges.
    // The next stripe paints over the surplus, and the intersection below cuts it off the last
    // one.
    QRectF part =
        horizontal
            ? QRectF(r.left(), r.top() + at * r.height(), r.width(), share * r.height() + 0.5)
            : QRectF(r.left() + at * r.width(), r.top(), share * r.width() + 0.5, r.height());
    p.fillRect(part.intersected(r), colours[i]);
    at += share;
  }
}

// A Nordic cross: `cross` on `field`, with `border` around the cross when given.
void NordicCross(QPainter& p, const QRectF& r, QColor field, QColor cross,
                 QColor border = QColor()) {
  p.fillRect(r, field);
  // The upright stands left of the middle: 8.64 from the left edge on a flag 24 wide.
  const double x = r.left() + r.width() * 0.36;
  const double y = r.center().y();
  auto bar = [&](double thickness, QColor colour) {
    p.fillRect(QRectF(x - thickness / 2, r.top(), thickness, r.height()), colour);
    p.fillRect(QRectF(r.left(), y - thickness / 2, r.width(), thickness), colour);
  };
  const double thickness = r.height() * 0.22;
  // The default QColor is invalid and means no border. The border is a wider cross painted first:
  // at height 16 it is about 6.7 thick under a cross of 3.5, so about 1.6 shows on either side.
  if (border.isValid()) {
    bar(thickness * 1.9, border);
  }
  bar(thickness, cross);
}

// Goes round the centre with outer and inner corners in turn, so five points give ten corners, 36
// degrees apart. It starts at -90 degrees, which is straight up because y grows downwards.
QPolygonF Star(QPointF centre, double outer, int points = 5, double inner_share = 0.4) {
  QPolygonF star;
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : outer * inner_share;
    const double angle = -M_PI / 2 + i * M_PI / points;
    star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  return star;
}

void FillStar(QPainter& p, QPointF centre, double outer, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(Star(centre, outer));
}

void Disc(QPainter& p, QPointF centre, double radius, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(centre, radius, radius);
}

void UnitedStates(QPainter& p, const QRectF& r) {
  std::vector<QColor> stripes;
  // Even stripes are red, so with 13 of them both the first and the last are red.
  for (int i = 0; i < 13; ++i) stripes.push_back(i % 2 == 0 ? QColor(178, 34, 52) : kWhite);
  Stripes(p, r, stripes, true);
  // Seven thirteenths of the height, so the canton ends exactly where the seventh stripe does.
  const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
  p.fillRect(canton, QColor(60, 59, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  // Twenty dots, each in the middle of its cell of a 5 by 4 grid; real stars could not be made out
  // at this size.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      p.drawEllipse(QPointF(canton.left() + (column + 0.5) * canton.width() / 5,
                            canton.top() + (row + 0.5) * canton.height() / 4),
                    0.45, 0.45);
    }
  }
}

void Greece(QPainter& p, const QRectF& r) {
  const QColor blue(13, 94, 175);
  std::vector<QColor> stripes;
  for (int i = 0; i < 9; ++i) stripes.push_back(i % 2 == 0 ? blue : kWhite);
  Stripes(p, r, stripes, true);
  // A square as high as five of the nine stripes. A fifth of it is therefore one stripe high, and
  // the white cross has the same thickness as the stripes.
  const QRectF canton(r.left(), r.top(), r.height() * 5 / 9, r.height() * 5 / 9);
  p.fillRect(canton, blue);
  const double bar = canton.height() / 5;
  p.fillRect(QRectF(canton.left(), canton.center().y() - bar / 2, canton.width(), bar), kWhite);
  p.fillRect(QRectF(canton.center().x() - bar / 2, canton.top(), bar, canton.height()), kWhite);
}

void Czechia(QPainter& p, const QRectF& r) {
  Stripes(p, r, {kWhite, QColor(215, 20, 26)}, true);
  QPolygonF wedge;
  // The tip lies in the middle of the flag, on the line between the two stripes, so the wedge must
  // be painted after them.
  wedge << r.topLeft() << QPointF(r.left() + r.width() / 2, r.center().y()) << r.bottomLeft();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(17, 69, 126));
  p.drawPolygon(wedge);
}

void Korea(QPainter& p, const QRectF& r) {
  p.fillRect(r, kWhite);
  const QPointF c = r.center();
  const double radius = r.height() * 0.27;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 46, 58));
  // Qt counts pie angles in sixteenths of a degree, anticlockwise from the right, so 0 to 180 * 16
  // is the upper half; the second pie fills the lower half of the same circle.
  p.drawPie(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
  p.setBrush(QColor(0, 71, 160));
  p.drawPie(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 180 * 16, 180 * 16);
  p.setPen(QPen(kBlack, 1.0));
  // A single short stroke in each corner, all with the same slant, since finer marks would run
  // together.
  for (QPointF corner :
       {QPointF(r.left() + 3, r.top() + 3), QPointF(r.right() - 3, r.top() + 3),
        QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.bottom() - 3)}) {
    p.drawLine(corner + QPointF(-1.5, -1), corner + QPointF(1.5, 1));
  }
}

void Israel(QPainter& p, const QRectF& r) {
  const QColor blue(0, 56, 184);
  p.fillRect(r, kWhite);
  const double band = r.height() * 0.15;
  p.fillRect(QRectF(r.left(), r.top() + band * 0.6, r.width(), band), blue);
  // The factor 1.6 is the band itself plus the gap of 0.6 used at the top, so both bands are
  // equally far from their edges: 1.44 at height 16.
  p.fillRect(QRectF(r.left(), r.bottom() - band * 1.6, r.width(), band), blue);
  const QPointF c = r.center();
  const double size = r.height() * 0.22;
  QPolygonF up, down;
  for (int i = 0; i < 3; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 3;
    up << QPointF(c.x() + size * std::cos(a), c.y() + size * std::sin(a));
    // The same corner turned by half a circle, which gives the second triangle of the six-pointed
    // star.
    down << QPointF(c.x() + size * std::cos(a + M_PI), c.y() + size * std::sin(a + M_PI));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(blue, 0.9));
  p.drawPolygon(up);
  p.drawPolygon(down);
}

void Turkey(QPainter& p, const QRectF& r) {
  const QColor red(227, 10, 23);
  p.fillRect(r, red);
  const QPointF c(r.left() + r.width() * 0.36, r.center().y());
  const double radius = r.height() * 0.28;
  Disc(p, c, radius, kWhite);
  // The smaller red disc, moved to the right, cuts the crescent out of the white one. Its right
  // edge lies at 0.28 + 0.8 = 1.08 radii, past the white edge, so the crescent is open towards the
  // star.
  Disc(p, c + QPointF(radius * 0.28, 0), radius * 0.8, red);
  FillStar(p, c + QPointF(radius * 1.25, 0), radius * 0.45, kWhite);
}

void China(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(238, 28, 37));
  // Star positions are given in twentieths of the height from the top left corner: at height 16 a
  // unit is 0.8, so the large star is centred 4 in from both edges.
  const double unit = r.height() / 20;
  FillStar(p, r.topLeft() + QPointF(5 * unit, 5 * unit), 3 * unit, kYellow);
  for (QPointF small : {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)}) {
    FillStar(p, r.topLeft() + small * unit, 1 * unit, kYellow);
  }
}

void Esperanto(QPainter& p, const QRectF& r) {
  const QColor green(0, 153, 0);
  p.fillRect(r, green);
  const QRectF canton(r.left(), r.top(), r.height() / 2, r.height() / 2);
  p.fillRect(canton, kWhite);
  FillStar(p, canton.center(), canton.height() * 0.42, green);
}

void Slovakia(QPainter& p, const QRectF& r) {
  Stripes(p, r, {kWhite, QColor(11, 78, 162), QColor(238, 28, 37)}, true);
  const QRectF shield(r.left() + r.width() * 0.22, r.top() + r.height() * 0.22, r.width() * 0.24,
                      r.height() * 0.56);
  p.setPen(QPen(kWhite, 0.8));
  p.setBrush(QColor(238, 28, 37));
  p.drawRoundedRect(shield, 1.5, 1.5);
  // The cross is filled without a pen, so its thin bars keep their exact width; the inset ends
  // leave the red of the shield visible around it.
  p.fillRect(QRectF(shield.center().x() - 0.6, shield.top() + 1, 1.2, shield.height() - 2), kWhite);
  p.fillRect(
      QRectF(shield.left() + 1.2, shield.top() + shield.height() * 0.35, shield.width() - 2.4, 1.1),
      kWhite);
}

void Croatia(QPainter& p, const QRectF& r) {
  Stripes(p, r, {QColor(255, 0, 0), kWhite, QColor(23, 23, 150)}, true);
  const double cell = r.height() / 9;
  // Two cells back from the centre in both directions, so the 4 by 4 board sits in the middle. The
  // sum of row and column makes neighbouring cells differ, with red at the top left.
  const QPointF origin(r.center().x() - 2 * cell, r.center().y() - 2 * cell);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      p.fillRect(QRectF(origin.x() + column * cell, origin.y() + row * cell, cell, cell),
                 (row + column) % 2 == 0 ? QColor(255, 0, 0) : kWhite);
    }
  }
}

// A badge for a language that no country's flag stands for: its code on a dark plate.
void Badge(QPainter& p, const QRectF& r, const QString& code) {
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.setBrush(QColor(52, 73, 94));
  // Half a unit inwards, so the outline of width 1 stays inside the rectangle and is not cut by
  // the clipping in PaintFlag.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  QFont font("DejaVu Sans");
  font.setBold(true);
  // Three letters such as "USR" need the smaller size to fit the plate.
  font.setPixelSize(code.size() > 2 ? 7 : 9);
  p.setFont(font);
  p.setPen(kWhite);
  p.drawText(r, Qt::AlignCenter, code);
}

// The pointing hand between the flags, its index finger towards the target.
void PointingHand(QPainter& p, const QRectF& r) {
  // All parts are placed from the left edge and the middle line, with fixed sizes. The finger ends
  // at x + 13, the full width of the strip that DirectionPicture gives, and so reaches the target
  // flag.
  const double x = r.left();
  const double y = r.center().y();
  QPainterPath hand;
  hand.addRoundedRect(QRectF(x + 1, y - 3.5, 6, 7.5), 2, 2);      // the fist
  hand.addRoundedRect(QRectF(x + 5, y - 3.5, 8, 2.4), 1.2, 1.2);  // the index finger
  hand.addRoundedRect(QRectF(x + 3, y - 5.5, 3, 3), 1.2, 1.2);    // the thumb
  p.setPen(QPen(QColor(90, 60, 30), 0.9));
  p.setBrush(QColor(255, 214, 170));
  // Merges the three overlapping shapes into one outline; otherwise the edges inside the hand
  // would be drawn too.
  p.drawPath(hand.simplified());
  p.setPen(QPen(QColor(140, 100, 60), 0.6));
  p.drawLine(QPointF(x + 2, y + 1), QPointF(x + 6.5, y + 1));
  p.drawLine(QPointF(x + 2, y + 2.7), QPointF(x + 6.5, y + 2.7));
}

}  // namespace

// Must agree with the switch in PaintFlag: a language refused here has no case there and gets the
// badge, and a new flag needs a change in both places. Ids that are no language are refused as
// well.
bool HasCountryFlag(LanguageId language) {
  switch (language) {
    case 10:  // PowerTools
    case 17:  // Latin
    case 20:  // Swahili, spoken in many countries
    case kArabic:
    case 36:  // the user's own language
      return false;
    default:
      return IsLanguageId(language);
  }
}

QString BadgeCode(LanguageId language) {
  switch (language) {
    case 10:
      return "PT";
    case 17:
      return "LA";
    case 20:
      return "SW";
    case kArabic:
      return "AR";
    case 36:
      return "USR";
    default:
      // Takes the first two bytes of the name, so "German" would give "GE". The name must have at
      // least two bytes, and both must be plain ASCII to make two letters.
      return QString::fromUtf8(LanguageName(language).data(), 2).toUpper();
  }
}

void PaintFlag(QPainter& p, const QRectF& r, LanguageId language) {
  p.save();
  // Keeps shapes that reach past the flag from painting over the hand or the other flag.
  p.setClipRect(r);
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (language) {
    case kEnglish:
      UnitedStates(p, r);
      break;
    case kGerman:
      Stripes(p, r, {kBlack, QColor(221, 0, 0), QColor(255, 206, 0)}, true);
      break;
    case 3:  // Portuguese
      // The weights put the colour border at 2/5 of the width, and the disc is centred on 0.4,
      // exactly on that border.
      Stripes(p, r, {QColor(0, 102, 0), QColor(255, 0, 0)}, false, {2, 3});
      Disc(p, QPointF(r.left() + r.width() * 0.4, r.center().y()), r.height() * 0.2, kYellow);
      break;
    case kRussian:
      Stripes(p, r, {kWhite, QColor(0, 57, 166), QColor(213, 43, 30)}, true);
      break;
    case 5:
      Stripes(p, r, {QColor(0, 146, 70), kWhite, QColor(206, 43, 55)}, false);
      break;
    case 6:
      // The middle stripe takes half the height: 4, 8 and 4 at height 16.
      Stripes(p, r, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, true,
              {1, 2, 1});
      break;
    case kFrench:
      Stripes(p, r, {QColor(0, 35, 149), kWhite, QColor(237, 41, 57)}, false);
      break;
    case 8:
      Stripes(p, r, {kWhite, QColor(220, 20, 60)}, true);
      break;
    case 9:
      Czechia(p, r);
      break;
    case kKorean:
      Korea(p, r);
      break;
    case kThai:
      // The weights add up to 6, so the middle stripe is a third of the height and the others a
      // sixth each.
      Stripes(p, r, {QColor(165, 25, 49), kWhite, QColor(45, 42, 74), kWhite, QColor(165, 25, 49)},
              true, {1, 1, 2, 1, 1});
      break;
    case 13:
      NordicCross(p, r, QColor(0, 106, 167), QColor(254, 204, 0));
      break;
    case 14:
      NordicCross(p, r, QColor(186, 12, 47), kNavy, kWhite);
      break;
    case 15:
      Stripes(p, r, {kRed, kWhite}, true);
      break;
    case kGreek:
      Greece(p, r);
      break;
    case 18:
      Esperanto(p, r);
      break;
    case 19:
      Stripes(p, r, {QColor(0, 87, 183), QColor(255, 215, 0)}, true);
      break;
    case 21:
      Stripes(p, r, {QColor(205, 42, 62), kWhite, QColor(67, 111, 77)}, true);
      break;
    case 22:
      Stripes(p, r, {QColor(174, 28, 40), kWhite, QColor(33, 70, 139)}, true);
      break;
    case kJapanese:
      p.fillRect(r, kWhite);
      Disc(p, r.center(), r.height() * 0.3, QColor(188, 0, 45));
      break;
    case kHebrew:
      Israel(p, r);
      break;
    case kVietnamese:
      p.fillRect(r, QColor(218, 37, 29));
      FillStar(p, r.center(), r.height() * 0.34, QColor(255, 255, 0));
      break;
    case kTurkish:
      Turkey(p, r);
      break;
    case 28:
      NordicCross(p, r, QColor(200, 16, 46), kWhite);
      break;
    case 29:
      Stripes(p, r, {QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)}, false);
      break;
    case kChinese:
      China(p, r);
      break;
    case kFarsi:
      Stripes(p, r, {QColor(35, 159, 64), kWhite, QColor(218, 0, 0)}, true);
      break;
    case 32:
      Stripes(p, r, {QColor(198, 54, 60), QColor(12, 64, 118), kWhite}, true);
      break;
    case 33:
      Slovakia(p, r);
      break;
    case 34:
      NordicCross(p, r, kWhite, QColor(0, 47, 108));
      break;
    case 35:
      Croatia(p, r);
      break;
    default:
      Badge(p, r, BadgeCode(language));
      break;
  }
  // The thin frame sets white parts of a flag off from the white picture. A badge has an outline
  // of its own and gets none. Clipping ends first so that the frame's edges are not trimmed.
  if (HasCountryFlag(language)) {
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  p.restore();
}

QPixmap DirectionPicture(LanguageId source, LanguageId target, qreal device_pixel_ratio) {
  // The size is in device pixels, so a ratio of 2 doubles both sides. Once the ratio is set on the
  // picture, the painter works in logical units and the layout below holds for any ratio; it must
  // be set before the painter is made.
  QPixmap picture(QSize(kDirectionPictureWidth, kDirectionPictureHeight) * device_pixel_ratio);
  picture.setDevicePixelRatio(device_pixel_ratio);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The three parts join without gaps: 1 to 25, 25 to 38 and 38 to 62. The source is always on the
  // left, which suits the hand, as it is drawn pointing right.
  PaintFlag(p, QRectF(1, 2, 24, 16), source);
  PointingHand(p, QRectF(25, 2, 13, 16));
  PaintFlag(p, QRectF(38, 2, 24, 16), target);
  return picture;
}

}  // namespace corvane
