// Building or extending a dictionary from many (English, other language) pairs.
#ifndef CORVANE_DICTIONARY_ENTRY_IMPORT_H_
#define CORVANE_DICTIONARY_ENTRY_IMPORT_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_editing.h"
#include "dictionary/store_status.h"
#include "script/code_page.h"

struct sqlite3_stmt;

namespace corvane {

enum class ImportResult { kStored, kEmpty, kTooLong, kNotRussian, kFailed };

struct ImportCounts {
  int64_t stored = 0;
  int64_t empty = 0;
  int64_t too_long = 0;
  int64_t not_russian = 0;
};

// Stores pairs of 8-bit texts (English, the other language) folded and checked as the
// add dialog does, English being the source. Ranks: src1 counts 1, 2, 3 ... per English
// text in the order given, trg1 likewise per other-language text; when the dictionary
// already held rows, the counts go on after the highest stored rank of the text.
// Rows are committed in batches as they go, so a killed import keeps every batch
// committed before; Finish commits the rest.
class EntryImporter {
 public:
  EntryImporter(DictionaryDatabase& db, const TextLanguage& english, const TextLanguage& other,
                int64_t batch_rows = 50000);
  ~EntryImporter();  // an unfinished batch is rolled back
  EntryImporter(const EntryImporter&) = delete;
  EntryImporter& operator=(const EntryImporter&) = delete;

  // kFailed means the dictionary could not be written; error() says why and every
  // later Add fails too.
  ImportResult Add(std::string_view english, std::string_view other);
  StoreStatus Finish();

  const ImportCounts& counts() const { return counts_; }
  const StoreStatus& error() const { return error_; }

 private:
  int64_t NextRank(std::unordered_map<std::string, int64_t>& ranks, const std::string& stored,
                   int which);
  bool Prepare();
  void Fail(std::string_view what);

  DictionaryDatabase& db_;
  TextLanguage english_;
  TextLanguage other_;
  int64_t batch_rows_;
  int64_t in_batch_ = 0;
  bool extending_ = false;
  bool prepared_ = false;
  sqlite3_stmt* insert_ = nullptr;
  std::array<sqlite3_stmt*, 2> max_rank_{};  // highest stored src1 / trg1 of a text
  std::unordered_map<std::string, int64_t> src_ranks_;
  std::unordered_map<std::string, int64_t> trg_ranks_;
  ImportCounts counts_;
  StoreStatus error_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_IMPORT_H_
