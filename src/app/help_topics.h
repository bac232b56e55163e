// The topics of the help document, by the context numbers the windows open it at.
#ifndef CORVANE_APP_HELP_TOPICS_H_
#define CORVANE_APP_HELP_TOPICS_H_

#include <string_view>

namespace corvane {

inline constexpr int kMainWindowHelpContext = 50;
inline constexpr int kDictionaryEditorHelpContext = 20;

// The anchor of the topic of a context number in the help document; empty (the start
// of the document) for a number without a topic.
constexpr std::string_view HelpAnchor(int context) {
  switch (context) {
    case kMainWindowHelpContext:
      return "main-window";
    case kDictionaryEditorHelpContext:
      return "dictionary-editor";
    default:
      return {};
  }
}

}  // namespace corvane

#endif  // CORVANE_APP_HELP_TOPICS_H_
