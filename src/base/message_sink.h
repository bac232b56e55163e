// Where engine operations send their message boxes: the desktop program shows them as
// boxes titled "Corvane Translator", the command line prints them to standard error.
#ifndef CORVANE_BASE_MESSAGE_SINK_H_
#define CORVANE_BASE_MESSAGE_SINK_H_

#include <string_view>

namespace corvane {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // An error with the critical icon and an OK button.
  virtual void ShowError(std::string_view text) = 0;
  // A question with the question icon and the buttons Yes and No; true for Yes.
  virtual bool AskYesNo(std::string_view question) = 0;
};

}  // namespace corvane

#endif  // CORVANE_BASE_MESSAGE_SINK_H_
