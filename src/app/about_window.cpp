/*
 * Draws the splash picture in code and shows it in a frameless window with the legal notice as a
 * label over it. The constructor builds the controls from kAboutRows, fills them by name, fits the
 * window to the picture and then centres it. Mouse presses on the controls reach the window
 * through an event filter, key presses directly, and both close it, which also deletes it.
 */
#include "app/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <ranges>

#include "app/screen_twips_ui.h"

namespace corvane {
namespace {

// The size of Picture1 in pixels: at 15 twips each, 7260 x 2520 twips are 484 x 168.
constexpr int kArtWidth = 484;
constexpr int kArtHeight = 168;

// The names are the keys for layout_.Get. The label starts at 1680 / 15 = 112 pixels, below the
// subtitle, which ends at 82.
constexpr ControlRow kAboutRows[] = {
    {"Picture1", ControlKind::kPicture, 0, 0, 7260, 2520, {}, "Corvane Translator"},
    {"lblLabel5", ControlKind::kLabel, 2200, 1680, 4900, 720, kLegalNotice},
};

// A raven in flight, the program's mark, in a box of 100 x 70.
QPainterPath Raven() {
  QPainterPath bird;
  bird.moveTo(8, 40);
  bird.cubicTo(30, 30, 44, 30, 52, 36);  // back to the neck
  bird.cubicTo(60, 26, 72, 24, 80, 28);  // head
  bird.lineTo(96, 30);                   // beak
  bird.lineTo(80, 34);
  bird.cubicTo(72, 40, 66, 46, 58, 48);  // breast
  bird.cubicTo(46, 54, 30, 52, 20, 50);  // belly
  bird.lineTo(2, 56);                    // tail
  bird.lineTo(10, 46);
  bird.closeSubpath();
  QPainterPath wing;
  wing.moveTo(36, 36);
  wing.cubicTo(38, 16, 50, 4, 70, 0);
  wing.cubicTo(58, 12, 56, 22, 54, 36);
  wing.closeSubpath();
  // United into one outline, so the pen draws no seam where the wing overlaps the body.
  return bird.united(wing);
}

}  // namespace

QPixmap AboutWindow::Artwork(qreal device_pixel_ratio) {
  // Allocated in device pixels, 968 x 336 at a ratio of 2. Setting the ratio before the painter
  // starts lets all drawing below use logical pixels.
  QPixmap art(QSize(kArtWidth, kArtHeight) * device_pixel_ratio);
  art.setDevicePixelRatio(device_pixel_ratio);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, kArtWidth, kArtHeight);
  sky.setColorAt(0, QColor(18, 38, 74));
  sky.setColorAt(1, QColor(22, 112, 128));
  p.fillRect(QRect(0, 0, kArtWidth, kArtHeight), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 28));
  // Larger than the picture, so its edges cut the disc: it spans -36 to 204 vertically.
  p.drawEllipse(QPointF(60, 84), 120, 120);

  p.save();
  p.translate(18, 30);
  // The 100 x 70 box becomes 125 x 87.5 and ends at x = 143, left of the title at 150. The restore
  // below undoes this scale before the text is drawn.
  p.scale(1.25, 1.25);
  p.setBrush(QColor(10, 12, 20));
  p.setPen(QPen(QColor(230, 240, 255, 160), 1.2));
  p.drawPath(Raven());
  p.setBrush(QColor(240, 200, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(76, 30), 1.8, 1.8);
  p.restore();

  QFont title("DejaVu Sans");
  // In pixels rather than points, so the text keeps fitting its rectangle at other screen
  // resolutions.
  title.setPixelSize(30);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(150, 18, 330, 40), Qt::AlignLeft | Qt::AlignVCenter, "Corvane Translator");
  QFont subtitle("DejaVu Sans");
  subtitle.setPixelSize(14);
  p.setFont(subtitle);
  p.setPen(QColor(200, 225, 240));
  p.drawText(QRect(152, 58, 330, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("English \u21C4 35 languages, word by word"));
  return art;
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmABOUT");
  setWindowTitle("Corvane Translator");
  setAccessibleName("About Corvane Translator");
  // Needs an object made with new, since closing deletes it.
  setAttribute(Qt::WA_DeleteOnClose);
  layout_ = BuildLayout(*this, LayoutTable{7230, 2475, kAboutRows});
  auto* picture = layout_.Get<QLabel>("Picture1");
  picture->setPixmap(Artwork(devicePixelRatioF()));
  picture->setFixedSize(kArtWidth, kArtHeight);
  auto* notice = layout_.Get<QLabel>("lblLabel5");
  notice->setWordWrap(true);
  notice->setStyleSheet("color: #e6eef5;");
  QFont small = notice->font();
  small.setPointSizeF(7.5);
  notice->setFont(small);
  // Never smaller than the picture, whatever size the layout gave the window.
  setFixedSize(picture->size().expandedTo(size()));
  for (QWidget* control : layout_.controls() | std::views::values)
    control->installEventFilter(this);
  CenterForm(*this);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // The deletion is deferred to the event loop, so the window still exists when this returns;
    // true keeps the press from the control.
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  close();
}

}  // namespace corvane
