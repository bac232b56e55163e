// Whether a dictionary already holds a row of two given texts.
#ifndef CORVANE_DICTIONARY_STORED_PAIRS_H_
#define CORVANE_DICTIONARY_STORED_PAIRS_H_

#include <string_view>

#include "base/store_status.h"
#include "dictionary/dictionary_database.h"

struct sqlite3_stmt;

namespace corvane {

class StoredPairs {
 public:
  explicit StoredPairs(DictionaryDatabase& db);
  ~StoredPairs();
  StoredPairs(const StoredPairs&) = delete;
  StoredPairs& operator=(const StoredPairs&) = delete;

  // True when a row holds exactly `src` and `trg` (the stored, encoded forms). A failed
  // read gives false and leaves its message in error().
  bool Contains(std::string_view src, std::string_view trg);

  const StoreStatus& error() const { return error_; }

 private:
  DictionaryDatabase& db_;
  sqlite3_stmt* find_ = nullptr;
  StoreStatus error_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_STORED_PAIRS_H_
