/*
 * Linear probing over a table kept at most half full, so a search always ends at an unused slot;
 * slots name their text by arena offset, which still holds when the arena reallocates.
 */
#include "dictionary/text_counter.h"

#include <functional>
#include <utility>

namespace corvane {

void TextCounter::Grow() {
  std::vector<Slot> old = std::move(slots_);
  // Doubling from 1024 keeps the size a power of two, which `hash & mask` needs.
  slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    // The mask has changed, so each slot is placed anew from its stored hash; the texts are
    // distinct and need no comparing.
    size_t i = slot.hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

int64_t TextCounter::Find(std::string_view text) const {
  if (slots_.empty()) return 0;
  const uint64_t hash = std::hash<std::string_view>{}(text);
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask; slots_[i].used; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.hash == hash && slot.length == text.size() &&
        std::string_view(arena_).substr(slot.offset, slot.length) == text) {
      return slot.count;
    }
  }
  return 0;
}

int64_t& TextCounter::CountOf(std::string_view text, bool* created) {
  // Grows before probing, as growing moves the slots: with 512 texts in 1024 slots, 513 * 2 > 1024
  // doubles the table, even when `text` is already there.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const uint64_t hash = std::hash<std::string_view>{}(text);
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i].used) {
    Slot& slot = slots_[i];
    if (slot.hash == hash && slot.length == text.size() &&
        std::string_view(arena_).substr(slot.offset, slot.length) == text) {
      *created = false;
      return slot.count;
    }
    i = (i + 1) & mask;
  }
  Slot& slot = slots_[i];
  slot.used = true;
  slot.hash = hash;
  slot.offset = arena_.size();
  slot.length = static_cast<uint32_t>(text.size());
  slot.count = 0;
  arena_.append(text);
  ++used_;
  *created = true;
  return slot.count;
}

}  // namespace corvane
