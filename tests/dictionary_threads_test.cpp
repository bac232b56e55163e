// Dictionaries used from two threads at once, as a window's worker thread uses them: each
// thread through a connection of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <thread>

#include "app/program_state.h"
#include "dictionary/dictionary_database.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"
#include "support/translation_fixture.h"
#include "translate/document_translation.h"
#include "translate/phrase_translation.h"
#include "translate/translation_state.h"

namespace corvane {
namespace {

using ::corvane::testing::Direction;
using ::corvane::testing::RecordingSink;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

constexpr char kTsv[] = "house\tHaus\nthe house\tdas Haus\nwater\tWasser\ngood\tgut\n";
constexpr char kText[] = "The house is good. Water, the house and water again.";

// SQLite as the programs' main sets it up; the test process starts SQLite afresh.
void SetUpSqliteAsMainDoes() {
  ASSERT_EQ(sqlite3_shutdown(), SQLITE_OK);
  ASSERT_TRUE(ConfigureSqlite());
}

std::string Translate(const std::shared_ptr<DictionaryDatabase>& database) {
  const ProgramState program = Direction(kGerman);
  TranslationState state;
  TranslationProgress progress;
  RecordingSink messages;
  const StoreStatus status =
      TranslateWithDictionary(kText, database, state, DirectionOf(program),
                              TranslationOptionsOf(program), progress, messages);
  EXPECT_TRUE(status.ok()) << status.message();
  return state.output_text;
}

TEST(DictionaryThreadsTest, TheSetUpOfMainLeavesSqliteItsLocks) {
  SetUpSqliteAsMainDoes();
  // A connection that asks for a lock of its own gets none when SQLite is set up for one
  // thread only: then nothing SQLite shares between connections is locked either.
  sqlite3* db = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr),
      SQLITE_OK);
  EXPECT_NE(sqlite3_db_mutex(db), nullptr);
  sqlite3_close(db);
}

TEST(DictionaryThreadsTest, ASecondThreadOpensAndReadsWhileTheFirstHoldsTheDictionary) {
  SetUpSqliteAsMainDoes();
  TempFolder folder;
  const auto path = WriteDictionary(folder.path(), kGerman, kTsv);
  auto first = ::corvane::testing::OpenDictionary(path);
  const std::string expected = Translate(first);
  ASSERT_NE(expected.find("haus"), std::string::npos) << expected;

  // The first thread keeps its connection open inside a read transaction and goes on
  // translating while the second opens the file and translates too.
  ReadSession held(*first);
  StoreStatus opened;
  std::string second_output;
  std::thread second([&] {
    auto own = std::make_shared<DictionaryDatabase>();
    opened = own->Open(path);
    for (int run = 0; run < 20 && opened.ok(); ++run) second_output = Translate(own);
  });
  for (int run = 0; run < 20; ++run) EXPECT_EQ(Translate(first), expected);
  second.join();
  ASSERT_TRUE(opened.ok()) << opened.message();
  EXPECT_EQ(second_output, expected);
}

}  // namespace
}  // namespace corvane
