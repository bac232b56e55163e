// The string table of the interface captions: 41 captions in English, Chinese and
// Japanese, and the control each one captions.
#ifndef CORVANE_APP_INTERFACE_STRINGS_H_
#define CORVANE_APP_INTERFACE_STRINGS_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int kCaptionCount = 41;
inline constexpr int16_t kInterfaceEnglish = 1;
inline constexpr int16_t kInterfaceChinese = 2;
inline constexpr int16_t kInterfaceJapanese = 3;

// The control a caption belongs to: its window's object name and the control's object
// name inside it; an empty control stands for the window's own title.
struct CaptionTarget {
  std::string_view window;
  std::string_view control;
};

// The control that caption k (1..41) captions; throws std::out_of_range outside 1..41.
const CaptionTarget& CaptionTargetOf(int k);

// A text box or list and the label beside it, whose words are its accessible name.
struct LabelledControl {
  std::string_view window;
  std::string_view label;
  std::string_view control;
};

// The labelled boxes and lists of the main window and the dictionary editor.
std::span<const LabelledControl> LabelledControls();

// True when the table has an entry with this ID (1..41, 1001..1041, 2001..2041).
bool HasInterfaceString(int id);

// The entry with this ID as its 8-bit bytes: ASCII for English, Big5 for Chinese,
// Shift-JIS for Japanese; empty when the ID has no entry.
std::string_view InterfaceString(int id);

// The entry with this ID as UTF-8, decoded with the code page of its block.
std::string InterfaceStringUtf8(int id);

}  // namespace corvane

#endif  // CORVANE_APP_INTERFACE_STRINGS_H_
