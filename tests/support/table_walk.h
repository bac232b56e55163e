// Walking every row of a table cursor in a test, where a read that fails is a failure.
#ifndef CORVANE_TESTS_SUPPORT_TABLE_WALK_H_
#define CORVANE_TESTS_SUPPORT_TABLE_WALK_H_

#include <gtest/gtest.h>

#include "base/store_status.h"
#include "dictionary/table_cursor.h"

namespace corvane::testing {

// Calls `visit` on every row from the first on, in the order of the cursor's index.
template <typename Visit>
void ForEachRow(TableCursor& cursor, Visit visit) {
  StoreStatus read = cursor.MoveFirst();
  for (; read && cursor.HasRow(); read = cursor.MoveNext()) visit();
  EXPECT_TRUE(read.ok()) << read.message();
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_TABLE_WALK_H_
