// A listing of rows for standard output: aligned under a header on a terminal, tab
// separated without a header for scripts.
#ifndef CORVANE_CLI_CLI_TABLE_H_
#define CORVANE_CLI_CLI_TABLE_H_

#include <string>
#include <vector>

namespace corvane::cli {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> header) : header_(std::move(header)) {}

  void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  bool empty() const { return rows_.empty(); }

  // With `for_terminal` the header and the rows in columns padded with blanks (by
  // characters, not bytes), else each row's cells joined by tabs.
  std::string Text(bool for_terminal) const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

// True when standard output is a terminal.
bool StdoutIsTerminal();

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_TABLE_H_
