// A window's layout as data: one row per control, positions in twips, read by one
// builder that makes the widgets, names them and gives them accessible names.
#ifndef CORVANE_APP_WINDOW_LAYOUT_UI_H_
#define CORVANE_APP_WINDOW_LAYOUT_UI_H_

#include <QString>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

class QWidget;

namespace corvane {

enum class ControlKind {
  kLabel,        // QLabel
  kButton,       // QPushButton
  kTextBox,      // QPlainTextEdit: multi-line, both scroll bars
  kLineEdit,     // QLineEdit: one line
  kPicture,      // QLabel that shows a pixmap
  kListBox,      // QListWidget
  kComboBox,     // QComboBox
  kProgressBar,  // QProgressBar, 0 to 100, no text
  kCheckBox,     // QCheckBox
  kFrame,        // QFrame with a panel border
};

// No colour of its own: the control keeps the palette's.
inline constexpr uint32_t kNoColour = 0xFFFFFFFF;

struct ControlRow {
  std::string_view name;  // objectName, the layout's control name ("Command4")
  ControlKind kind;
  int32_t left;  // twips, within the client area
  int32_t top;
  int32_t width;
  int32_t height;
  std::string_view caption = {};  // UTF-8; "&" marks the access key of a button
  // For controls without a caption (text boxes, lists, pictures): the words of the label
  // beside them ("Source Input"). Empty: the caption without its "&".
  std::string_view accessible_name = {};
  uint32_t background = kNoColour;  // 00BBGGRR, as the layouts give colours
  bool border = false;              // a single line around a label or picture
};

struct LayoutTable {
  int32_t client_width;  // twips: the client area, below any menu bar
  int32_t client_height;
  std::span<const ControlRow> rows;
};

// The controls made for one window, by name.
class WindowLayout {
 public:
  // The control named `name`; nullptr when the layout has none.
  QWidget* Find(std::string_view name) const;
  template <typename Widget>
  Widget* Get(std::string_view name) const {
    return qobject_cast<Widget*>(Find(name));
  }
  const std::map<QString, QWidget*>& controls() const { return controls_; }

 private:
  friend WindowLayout BuildLayout(QWidget& client, const LayoutTable& table);
  std::map<QString, QWidget*> controls_;
};

// Makes the table's controls as children of `client`, in row order (later rows lie
// above earlier ones), places them, and fixes the client's size to the table's size or,
// where a control reaches beyond it, to what holds every control.
WindowLayout BuildLayout(QWidget& client, const LayoutTable& table);

// The caption as shown to a screen reader: without the access-key "&" ("&&" stays "&").
QString AccessibleCaption(std::string_view caption);

// A 00BBGGRR colour as a Qt colour name ("#rrggbb").
QString ColourName(uint32_t bgr);

}  // namespace corvane

#endif  // CORVANE_APP_WINDOW_LAYOUT_UI_H_
