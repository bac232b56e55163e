/*
 * Builds the bar from a table of control rows and turns mouse events on its three labels into
 * drags, single clicks and double-clicks. The labels' events pass through eventFilter: those of
 * the top strip move the bar, those of the two captions drive Timer2, which tells a single click
 * from a double one. Timer1, the desktop's callback and a press on a caption all lead to
 * RecordForeground, which keeps state_.last_foreground up to date. ShowDirection reads the
 * language pair from the same shared state and shows one of the two captions.
 */
#include "app/top_win_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "app/direction_picture_ui.h"
#include "app/screen_twips_ui.h"
#include "languages/language_catalogue.h"

namespace corvane {
namespace {

// At 15 twips to the pixel the bar is 63 by 24 pixels: 950 / 15 = 63.3 and 355 / 15 = 23.7.
constexpr int32_t kBarWidth = 950;  // twips
constexpr int32_t kBarHeight = 355;

// Later rows lie above earlier ones: the drag strip over the caption's top edge.
constexpr ControlRow kTopWinRows[] = {
    {"TextCaption", ControlKind::kLabel, 0, 60, kBarWidth, 305, {}, {}, 0x0080FFFF, true},
    {"ImageCaption", ControlKind::kPicture, 0, 60, kBarWidth, 300},
    {"Cap", ControlKind::kLabel, 0, 0, kBarWidth, 70, {}, "Drag to move the bar", 0x00FFFF00, true},
};

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TopWinWindow::TopWinWindow(ProgramState& state, Desktop& desktop)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      state_(state),
      desktop_(desktop) {
  setObjectName("TopWin");
  setWindowTitle("Corvane Translator");
  setAccessibleName("Corvane Translator bar");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  layout_ = BuildLayout(*this, LayoutTable{kBarWidth, kBarHeight, kTopWinRows});
  // The names must match kTopWinRows: Get gives nullptr for an unknown name or another widget
  // type, and the pointers are used unchecked below.
  cap_ = layout_.Get<QLabel>("Cap");
  text_caption_ = layout_.Get<QLabel>("TextCaption");
  image_caption_ = layout_.Get<QLabel>("ImageCaption");
  text_caption_->setAlignment(Qt::AlignCenter);
  text_caption_->hide();
  image_caption_->hide();
  cap_->setCursor(Qt::SizeAllCursor);
  // The labels cover the bar and get the mouse events first, so the bar has to filter theirs.
  for (QLabel* label : {cap_, text_caption_, image_caption_}) label->installEventFilter(this);

  timer1_.setObjectName("Timer1");
  const bool watched = desktop_.WatchForeground([this] { RecordForeground(); });
  timer1_.setInterval(watched ? kForegroundSafetyPollMs : kForegroundPollMs);
  connect(&timer1_, &QTimer::timeout, this, &TopWinWindow::RecordForeground);
  timer1_.start();

  timer2_.setObjectName("Timer2");
  timer2_.setSingleShot(true);
  timer2_.setInterval(desktop_.DoubleClickTimeMs());
  connect(&timer2_, &QTimer::timeout, this, &TopWinWindow::OnTimer2);
}

// Takes the higher id as the language beside English, then picks caption 2 when translating into
// English and caption 1 otherwise. With an invalid id, or English on both sides, the bar keeps
// what it showed before.
void TopWinWindow::ShowDirection() {
  const LanguageId other = std::max(state_.source_language, state_.target_language);
  if (!IsLanguageId(other) || other == kEnglish) return;
  const int direction = state_.target_language == kEnglish ? 2 : 1;
  const QString caption = Latin1(PairRow(other - 1).direction_caption[direction - 1]);
  const QString spoken = QString::fromUtf8(LanguageName(state_.source_language).data()) + " into " +
                         QString::fromUtf8(LanguageName(state_.target_language).data());
  if (state_.caption_style == 1) {
    text_caption_->setText(caption);
    text_caption_->setAccessibleName(caption);
    text_caption_->setAccessibleDescription(spoken);
    text_caption_->show();
    image_caption_->hide();
  } else {
    const QPixmap picture =
        DirectionPicture(state_.source_language, state_.target_language, devicePixelRatioF());
    image_caption_->setPixmap(picture);
    image_caption_->resize(width(), kDirectionPictureHeight);
    image_caption_->setAccessibleName(spoken);
    image_caption_->show();
    text_caption_->hide();
  }
  // The strip overlaps the captions' top edge (it ends at 70 twips, they start at 60), so it must
  // lie above them for a press there to start a drag.
  cap_->raise();
}

void TopWinWindow::PlaceAt(int32_t left_twips, int32_t top_twips) {
  move(OnNearestScreen(QPoint(ToPixels(left_twips), ToPixels(top_twips)), size()));
}

// Read back from whole pixels, so a position may differ from the one given to PlaceAt: at 15 twips
// to the pixel, 100 twips become pixel 7, which reads as 105.
int32_t TopWinWindow::LeftTwips() const { return ToTwips(x()); }

int32_t TopWinWindow::TopTwips() const { return ToTwips(y()); }

void TopWinWindow::ShowOnTop() {
  show();
  raise();
}

void TopWinWindow::RecordForeground() {
  if (state_.track_foreground != -1) return;
  const WindowId front = desktop_.ForegroundWindow();
  // With no window in front, or the bar itself, the last recorded window stays.
  if (front == 0 || front == static_cast<WindowId>(winId())) return;
  state_.last_foreground = front;
}

void TopWinWindow::OnTimer2() {
  timer2_.stop();
  emit singleClicked();
}

bool TopWinWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cap_) return CapEvent(event);
  if (watched == text_caption_ || watched == image_caption_) return CaptionEvent(event);
  return QWidget::eventFilter(watched, event);
}

bool TopWinWindow::CapEvent(QEvent* event) {
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) return false;
      drag_start_ = mouse->position().toPoint();
      state_.bar_dragging = -1;
      return true;
    case QEvent::MouseMove:
      // Adding the pointer's offset from the press moves the strip back under it, so steps do not
      // add up: with the bar at (100, 50), a press at (10, 2) and a move to (14, 5), the bar goes
      // to (104, 53).
      if (state_.bar_dragging != -1 || mouse->buttons() != Qt::LeftButton) return false;
      // Kept on a screen while it moves, so it can never be dragged out of reach.
      move(OnNearestScreen(pos() + mouse->position().toPoint() - drag_start_, size()));
      return true;
    case QEvent::MouseButtonRelease:
      if (mouse->button() != Qt::LeftButton) return false;
      state_.bar_dragging = 0;
      return true;
    default:
      return false;
  }
}

bool TopWinWindow::CaptionEvent(QEvent* event) {
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse || mouse->button() != Qt::LeftButton) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    // The window in front now, before anything the click may change.
    RecordForeground();
    // Qt reports the second click of a pair as MouseButtonDblClick, not as another press, so that
    // branch can stop the timer before it emits singleClicked.
    if (!timer2_.isActive()) timer2_.start();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    timer2_.stop();
    emit doubleClicked();
    return true;
  }
  return false;
}

}  // namespace corvane
