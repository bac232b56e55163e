// A fault plan that counts the file calls of chosen kinds and fails one of them, or
// every one from it on (a disk that stays full).
#ifndef CORVANE_TESTS_SUPPORT_FAULT_PLAN_H_
#define CORVANE_TESTS_SUPPORT_FAULT_PLAN_H_

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/file_system.h"

namespace corvane::testing {

class CountingFaults : public FaultPlan {
 public:
  int Fault(FileCall call, std::string_view path) override {
    if (!kinds.empty()) {
      bool wanted = false;
      for (FileCall kind : kinds) wanted = wanted || kind == call;
      if (!wanted) return 0;
    }
    if (path.find(path_part) == std::string_view::npos) return 0;
    ++count;
    if (fail_at > 0 && (count == fail_at || (sticky && count > fail_at))) return error;
    return 0;
  }

  // True once the planned failure has happened.
  bool struck() const { return fail_at > 0 && count >= fail_at; }

  std::vector<FileCall> kinds;  // the kinds counted; empty: every kind
  std::string path_part;        // only calls on paths holding this are counted
  int fail_at = 0;              // the call that fails, from 1; 0: none
  bool sticky = false;          // every later counted call fails too
  int error = EIO;
  int count = 0;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_FAULT_PLAN_H_
