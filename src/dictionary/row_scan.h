// Every row of a dictionary in the order of one of its indexes, read by one statement.
#ifndef CORVANE_DICTIONARY_ROW_SCAN_H_
#define CORVANE_DICTIONARY_ROW_SCAN_H_

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/store_status.h"
#include "dictionary/dictionary_database.h"

namespace corvane {

// One row as stored; the texts are valid only during the visit.
struct ScannedRow {
  std::string_view src;
  std::string_view trg;
  int64_t src1 = 0;
  int64_t trg1 = 0;
};

// Gives false to stop the scan.
using ScanVisitor = std::function<bool(const ScannedRow& row)>;

// Visits the rows in the order of `index_name` ("src-ind1": (src, src1, rowid), else
// "trg-ind1": (trg, trg1, rowid)), as a table cursor walks them. The one statement is
// one read transaction: the file lock is taken once, not once a row. A scan gives at
// most the table's rows; an index that gives more or fewer is reported as damage. The
// error names the file.
StoreStatus ScanRows(DictionaryDatabase& db, std::string_view index_name, const ScanVisitor& visit);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ROW_SCAN_H_
