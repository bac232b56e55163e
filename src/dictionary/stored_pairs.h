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

  // True when a row holds exactly `src` and `trg` (the stored, encoded forms); an error
  // when the dictionary cannot be read.
  StoreResult<bool> Contains(std::string_view src, std::string_view trg);

 private:
  DictionaryDatabase& db_;
  sqlite3_stmt* find_ = nullptr;
  StoreStatus prepared_;  // why find_ could not be prepared
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_STORED_PAIRS_H_
