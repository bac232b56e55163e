/*
 * Turns a table of control rows into child widgets of a window and hands back a map from their
 * names to the widgets. BuildLayout takes each row through creation, naming, placing and styling,
 * in that order, because the style rule refers to the object name. Qt's parent link owns the
 * widgets; the returned WindowLayout holds plain pointers, valid while the widgets live.
 */
#include "app/window_layout_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "app/screen_twips_ui.h"

namespace corvane {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* MakeControl(const ControlRow& row, QWidget& parent) {
  const QString caption = Utf8(row.caption);
  switch (row.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(caption, &parent);
      // Without this QLabel guesses the format and could read a caption that looks like markup as
      // rich text.
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::kButton:
      return new QPushButton(caption, &parent);
    case ControlKind::kTextBox: {
      auto* box = new QPlainTextEdit(&parent);
      box->setLineWrapMode(QPlainTextEdit::NoWrap);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      return box;
    }
    case ControlKind::kLineEdit:
      return new QLineEdit(caption, &parent);
    case ControlKind::kPicture: {
      auto* picture = new QLabel(&parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case ControlKind::kListBox:
      return new QListWidget(&parent);
    case ControlKind::kComboBox:
      return new QComboBox(&parent);
    case ControlKind::kProgressBar: {
      auto* bar = new QProgressBar(&parent);
      bar->setRange(0, 100);
      bar->setValue(0);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(caption, &parent);
    case ControlKind::kFrame: {
      auto* frame = new QFrame(&parent);
      frame->setFrameShape(QFrame::Panel);
      return frame;
    }
  }
  // Reached only for a value outside the enumerators, as each of them returns from its own case.
  return new QWidget(&parent);
}

// Needs the object name set already, since the rule selects by it. A row TextCaption with
// background 0x0080FFFF and a border gives "#TextCaption { background-color: #ffff80;border: 1px
// solid black; }". With neither, no style sheet is set.
void ApplyLook(const ControlRow& row, QWidget& control) {
  QString style;
  if (row.background != kNoColour) style += "background-color: " + ColourName(row.background) + ";";
  if (row.border) style += "border: 1px solid black;";
  if (style.isEmpty()) return;
  // Scoped to the control itself, so that its children keep their own look.
  control.setStyleSheet(QString("#%1 { %2 }").arg(control.objectName(), style));
  if (row.background != kNoColour) control.setAutoFillBackground(true);
}

}  // namespace

QWidget* WindowLayout::Find(std::string_view name) const {
  auto it = controls_.find(Utf8(name));
  return it == controls_.end() ? nullptr : it->second;
}

// A single "&" is dropped, also at the end of the text, and of a pair one is kept: "&Save && Exit"
// becomes "Save & Exit".
QString AccessibleCaption(std::string_view caption) {
  QString result;
  const QString text = Utf8(caption);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        result += '&';
        ++i;
      }
      continue;
    }
    result += text[i];
  }
  return result;
}

// Red is the lowest byte, so 0x00FFFF00 gives "#00ffff". The top byte is ignored; kNoColour would
// come out as white, which is why ApplyLook tests for it first.
QString ColourName(uint32_t bgr) {
  const int red = bgr & 0xFF;
  const int green = (bgr >> 8) & 0xFF;
  const int blue = (bgr >> 16) & 0xFF;
  return QString("#%1%2%3")
      .arg(red, 2, 16, QChar('0'))
      .arg(green, 2, 16, QChar('0'))
      .arg(blue, 2, 16, QChar('0'));
}

WindowLayout BuildLayout(QWidget& client, const LayoutTable& table) {
  WindowLayout layout;
  int width = ToPixels(table.client_width);
  int height = ToPixels(table.client_height);
  for (const ControlRow& row : table.rows) {
    QWidget* control = MakeControl(row, client);
    control->setObjectName(Utf8(row.name));
    control->setAccessibleName(row.accessible_name.empty() ? AccessibleCaption(row.caption)
                                                           : Utf8(row.accessible_name));
    const QRect area(ToPixels(row.left), ToPixels(row.top), ToPixels(row.width),
                     ToPixels(row.height));
    control->setGeometry(area);
    ApplyLook(row, *control);
    // QRect::right() is left + width - 1, hence the + 1. Rounding alone can push a control past
    // the client: left 100 and width 100 twips end at pixel 7 + 7 = 14, while a client of 200
    // twips is 13 wide.
    width = std::max(width, area.right() + 1);
    height = std::max(height, area.bottom() + 1);
    // Names should be unique within a table: a repeated one replaces the earlier pointer, and that
    // control stays in the window but can no longer be found.
    layout.controls_[control->objectName()] = control;
  }
  client.setFixedSize(width, height);
  return layout;
}

}  // namespace corvane
