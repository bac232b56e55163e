// The progress of a long command on standard error, for a user at a terminal: one line
// rewritten in place, shown only once the work has taken a second.
#ifndef CORVANE_CLI_PROGRESS_LINE_H_
#define CORVANE_CLI_PROGRESS_LINE_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvane::cli {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Writer = std::function<void(std::string_view text)>;

  // `what` names the work ("importing engger.dic"), `unit` what is counted ("rows").
  // Writes to standard error when it is a terminal, else nothing.
  ProgressLine(std::string what, std::string unit);
  // The same with the clock and the output given (for tests).
  ProgressLine(std::string what, std::string unit, Clock clock, Writer writer);
  ~ProgressLine();  // clears a line it showed
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of `total` (total 0: not known yet). Cheap when nothing is to be shown: the
  // line is written at most ten times a second, from a second after the start on.
  void Update(int64_t done, int64_t total);

  // False when nothing will ever be shown (standard error is no terminal): work spent
  // only on the progress, such as counting the total, can be left out.
  bool shown_at_all() const { return static_cast<bool>(writer_); }

  // Takes the line away, if one was shown, so that what follows starts on a clean line.
  void Clear();

  // "importing engger.dic: 12 345 of 80 000 rows (15%)".
  static std::string Text(std::string_view what, std::string_view unit, int64_t done,
                          int64_t total);

 private:
  std::string what_;
  std::string unit_;
  Clock clock_;
  Writer writer_;  // empty: nothing is ever shown
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
  bool shown_ = false;
};

}  // namespace corvane::cli

#endif  // CORVANE_CLI_PROGRESS_LINE_H_
