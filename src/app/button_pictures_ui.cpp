/*
 * Paints two 32 x 32 button pictures, a book and a cog, on a transparent ground. Each painter
 * function draws its motif first and the shared arrow last, so the arrow covers the lower right
 * corner.
 */
#include "app/button_pictures_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace corvane {
namespace {

constexpr int kSize = 32;

QPixmap Blank() {
  QPixmap picture(kSize, kSize);
  // A new QPixmap holds undefined pixels, so it has to be filled before painting.
  picture.fill(Qt::transparent);
  return picture;
}

void DrawArrow(QPainter& painter, QColor colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // The tip is at (31, 25), and the head reaches y = 32, the bottom edge.
  const QPolygonF arrow({{17, 22}, {25, 22}, {25, 18}, {31, 25}, {25, 32}, {25, 28}, {17, 28}});
  painter.drawPolygon(arrow);
}

}  // namespace

QPixmap WordTranslationPicture() {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 90), 1.2));
  // Two pages of an open book.
  painter.setBrush(QColor(250, 250, 235));
  painter.drawPolygon(QPolygonF({{2, 6}, {15, 8}, {15, 26}, {2, 24}}));
  painter.drawPolygon(QPolygonF({{16, 8}, {29, 6}, {29, 24}, {16, 26}}));
  painter.setPen(QPen(QColor(120, 120, 150), 1));
  for (int line = 0; line < 4; ++line) {
    // Text lines at 11.5, 15, 18.5 and 22; the half-pixel offsets tilt them towards the fold as
    // the page edges do.
    const double y = 11.5 + 3.5 * line;
    painter.drawLine(QPointF(4.5, y - 0.5), QPointF(13, y + 0.5));
    painter.drawLine(QPointF(18, y + 0.5), QPointF(26.5, y - 0.5));
  }
  DrawArrow(painter, QColor(200, 30, 30));
  return picture;
}

QPixmap MachineTranslationPicture() {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(13, 13);
  QPainterPath cog;
  constexpr int kTeeth = 8;
  // Sixteen points 22.5 degrees apart alternate between tip and notch: i = 0 gives (25, 13) at
  // radius 12, i = 1 about (21.3, 16.4) at radius 9.
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double angle = i * M_PI / kTeeth;
    const double radius = (i % 2 == 0) ? 12.0 : 9.0;
    const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0) {
      cog.moveTo(point);
    } else {
      cog.lineTo(point);
    }
  }
  cog.closeSubpath();
  // Under the path's default odd-even fill this inner circle becomes a hole.
  cog.addEllipse(centre, 4, 4);
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  painter.setBrush(QColor(130, 140, 160));
  painter.drawPath(cog);
  DrawArrow(painter, QColor(30, 120, 30));
  return picture;
}

}  // namespace corvane
