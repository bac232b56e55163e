// A MessageSink that records what it was asked to show and answers questions as told.
#ifndef CORVANE_TESTS_SUPPORT_RECORDING_SINK_H_
#define CORVANE_TESTS_SUPPORT_RECORDING_SINK_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_sink.h"

namespace corvane::testing {

class RecordingSink : public MessageSink {
 public:
  void ShowError(std::string_view text) override {
    errors.emplace_back(text);
    if (on_error) on_error(text);
  }
  bool AskYesNo(std::string_view question) override {
    questions.emplace_back(question);
    return answer;
  }

  std::vector<std::string> errors;
  std::vector<std::string> questions;
  bool answer = true;
  // Called as each error is shown, to look at the windows behind the message box.
  std::function<void(std::string_view text)> on_error;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_RECORDING_SINK_H_
