// A count per distinct text for very many texts: open addressing over one flat table,
// the texts kept in one arena, so a million texts cost no allocation each.
#ifndef CORVANE_DICTIONARY_TEXT_COUNTER_H_
#define CORVANE_DICTIONARY_TEXT_COUNTER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TextCounter {
 public:
  // The count of `text`, created as 0 (and `*created` set) when the text is new. The
  // reference stays valid until the next call.
  int64_t& CountOf(std::string_view text, bool* created);
  // The count of `text`; 0 when it was never counted.
  int64_t Find(std::string_view text) const;
  size_t size() const { return used_; }

 private:
  struct Slot {
    uint64_t hash = 0;
    uint64_t offset = 0;  // in arena_
    uint32_t length = 0;
    bool used = false;
    int64_t count = 0;
  };
  void Grow();

  std::vector<Slot> slots_;
  std::string arena_;
  size_t used_ = 0;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_TEXT_COUNTER_H_
