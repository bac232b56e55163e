/*
 * Draws a progress line over itself with a carriage return and the terminal's clear-to-end
 * sequence. Update decides by the clock whether to draw, Text builds the words, and Clear wipes
 * the line, also from the destructor. An empty writer switches the drawing off, and `shown_`
 * records whether there is a line to wipe.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace corvane::cli {
namespace {

constexpr std::chrono::milliseconds kQuietStart(1000);
constexpr std::chrono::milliseconds kInterval(100);

// Thousands apart by blanks: 806 987.
std::string Grouped(int64_t number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // With 806987 the blank goes in at i = 3, where 3 digits are left.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  if (number < 0) out.insert(out.begin(), '-');
  return out;
}

void WriteToStderr(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

ProgressLine::ProgressLine(std::string what, std::string unit)
    : ProgressLine(std::move(what), std::move(unit), std::chrono::steady_clock::now,
                   ::isatty(STDERR_FILENO) == 1 ? Writer(WriteToStderr) : Writer()) {}

// `start_` is declared after `clock_`, so the clock is already set when it is called here.
ProgressLine::ProgressLine(std::string what, std::string unit, Clock clock, Writer writer)
    : what_(std::move(what)),
      unit_(std::move(unit)),
      clock_(std::move(clock)),
      writer_(std::move(writer)),
      start_(clock_()) {}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Update(int64_t done, int64_t total) {
  if (!writer_) return;
  const auto now = clock_();
  // Calls at 500, 1000, 1050 and 1100 ms after the start draw only at 1000 and 1100.
  if (now - start_ < kQuietStart || (shown_ && now - last_ < kInterval)) return;
  last_ = now;
  shown_ = true;
  // Back to the line's start, the text, and the rest of the line cleared.
  std::string text = "\r";
  text += Text(what_, unit_, done, total);
  text += "\x1B[K";
  writer_(text);
}

void ProgressLine::Clear() {
  if (!shown_) return;
  shown_ = false;
  writer_("\r\x1B[K");
}

std::string ProgressLine::Text(std::string_view what, std::string_view unit, int64_t done,
                               int64_t total) {
  std::string text(what);
  text += ": ";
  text += Grouped(done);
  if (total > 0) {
    text += " of " + Grouped(total) + " ";
    text += unit;
    // Rounded down: 12345 of 80000 gives 15 and 799 of 800 gives 99, so 100 means the total was
    // reached.
    const int64_t percent = done >= total ? 100 : done * 100 / total;
    text += " (" + std::to_string(percent) + "%)";
  } else {
    text += ' ';
    text += unit;
  }
  return text;
}

}  // namespace corvane::cli
