#include "dictionary/entry_import.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>
#include <utility>

#include "dictionary/entry_codec.h"
#include "dictionary/meaning_ranking_words.h"

namespace corvane {
namespace {

constexpr const char* kInsertSql =
    "INSERT INTO " CORVANE_DICTIONARY_TABLE " (src, trg, src1, trg1) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kMaxRankSql[2] = {
    "SELECT max(src1) FROM " CORVANE_DICTIONARY_TABLE " WHERE src = ?1",
    "SELECT max(trg1) FROM " CORVANE_DICTIONARY_TABLE " WHERE trg = ?1",
};

constexpr const char* kImportCache = "PRAGMA cache_size = -262144";

}  // namespace

EntryImporter::EntryImporter(DictionaryDatabase& db, const TextLanguage& english,
                             const TextLanguage& other, int64_t batch_rows)
    : db_(db), english_(english), other_(other), batch_rows_(batch_rows > 0 ? batch_rows : 1) {}

EntryImporter::~EntryImporter() {
  transaction_.reset();  // rolls back unless Finish committed
  sqlite3_finalize(insert_);
  for (sqlite3_stmt* stmt : max_rank_) sqlite3_finalize(stmt);
  // Cache sizes only: a failure makes later reads slower, not wrong.
  if (prepared_ && db_.is_open()) static_cast<void>(db_.Execute(kDictionaryCacheSql));
}

void EntryImporter::Fail(std::string_view what) {
  if (error_.ok()) error_ = StoreStatus::Error(db_.ErrorMessage(what));
}

bool EntryImporter::Prepare() {
  if (prepared_) return error_.ok();
  prepared_ = true;
  if (!db_.is_open()) {
    error_ = StoreStatus::Error(db_.FileName() + ": the dictionary is not open");
    return false;
  }
  // The lock is taken before anything is read, so that the ranks and repeats read
  // below are those no other writer changes until this import ends.
  transaction_.emplace(db_);
  if (!transaction_->status()) {
    error_ = transaction_->status();
    return false;
  }
  extending_ = db_.HasRows();
  // The indexes of a large import stay in memory while it runs.
  static_cast<void>(db_.Execute(kImportCache));  // a cache size only
  if (sqlite3_prepare_v3(db_.handle(), kInsertSql, -1, SQLITE_PREPARE_PERSISTENT, &insert_,
                         nullptr) != SQLITE_OK) {
    Fail("cannot store rows");
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    if (sqlite3_prepare_v3(db_.handle(), kMaxRankSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                           &max_rank_[i], nullptr) != SQLITE_OK) {
      Fail("cannot read the ranks");
      return false;
    }
  }
  pending_.reserve(static_cast<size_t>(batch_rows_));
  return true;
}

int64_t EntryImporter::MaxStoredRank(const std::string& stored, int which) {
  int64_t rank = 0;
  sqlite3_stmt* stmt = max_rank_[which];
  BindBytes(stmt, 1, stored);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    rank = sqlite3_column_int64(stmt, 0);
  } else if (rc != SQLITE_DONE) {
    Fail("cannot read the ranks");
  }
  sqlite3_reset(stmt);
  return rank;
}

int64_t EntryImporter::NextRank(TextCounter& ranks, const std::string& stored, int which) {
  bool created = false;
  int64_t& rank = ranks.CountOf(stored, &created);
  if (created && extending_) rank = MaxStoredRank(stored, which);
  return ++rank;
}

StoreResult<ImportResult> EntryImporter::Add(std::string_view english, std::string_view other,
                                             const MeaningEvidence& evidence) {
  const ImportResult result = AddPair(english, other, evidence);
  if (result != ImportResult::kFailed) return {result, StoreStatus()};
  return {result, error_};
}

ImportResult EntryImporter::AddPair(std::string_view english, std::string_view other,
                                    const MeaningEvidence& evidence) {
  // Ranked rows wait for Finish, which alone needs the dictionary.
  if (!ranked_ && !Prepare()) return ImportResult::kFailed;
  PreparedEntry entry = PrepareNewEntry(english, other, english_, other_);
  switch (entry.check) {
    case EntryCheck::kPassed:
      break;
    case EntryCheck::kEmpty:
      ++counts_.empty;
      return ImportResult::kEmpty;
    case EntryCheck::kInvalidLength:
      ++counts_.too_long;
      return ImportResult::kTooLong;
    case EntryCheck::kNotRussianSource:
    case EntryCheck::kNotRussianTarget:
      ++counts_.not_russian;
      return ImportResult::kNotRussian;
    case EntryCheck::kControlCharacter:
      ++counts_.control;
      return ImportResult::kControlCharacter;
  }
  PendingRow row;
  row.src = EncodeEntry(entry.source, english_.language);
  row.trg = EncodeEntry(entry.target, other_.language);
  if (ranked_) {
    // One key per pair: the source's length (at most 50) before the two texts.
    pair_key_.assign(1, static_cast<char>(row.src.size()));
    pair_key_ += row.src;
    pair_key_ += row.trg;
    bool created = false;
    int64_t& place = pending_pairs_.CountOf(pair_key_, &created);
    if (!created) {
      pending_[static_cast<size_t>(place - 1)].evidence.Merge(evidence);
      ++counts_.repeated;
      return ImportResult::kRepeated;
    }
    place = static_cast<int64_t>(pending_.size()) + 1;
    row.evidence = evidence;
    row.source = std::move(entry.source);
    row.target = std::move(entry.target);
    row.src1 = 0;
    row.trg1 = 0;
    pending_.push_back(std::move(row));
    return ImportResult::kStored;
  }
  if (is_repeat_) {
    StoreResult<bool> repeat = is_repeat_(row.src, row.trg);
    if (!repeat.status) {
      if (error_.ok()) error_ = std::move(repeat.status);
      transaction_.reset();
      return ImportResult::kFailed;
    }
    if (repeat.value) {
      ++counts_.repeated;
      return ImportResult::kRepeated;
    }
  }
  row.src1 = NextRank(src_ranks_, row.src, 0);
  row.trg1 = NextRank(trg_ranks_, row.trg, 1);
  if (!error_.ok()) {
    transaction_.reset();
    return ImportResult::kFailed;
  }
  pending_.push_back(std::move(row));
  if (!ranked_ && static_cast<int64_t>(pending_.size()) >= batch_rows_ && !Flush()) {
    return ImportResult::kFailed;
  }
  return ImportResult::kStored;
}

namespace {

// True when `meaning` is one word that begins or ends with `other`, a shorter word of at
// least three letters («bankinstitut», «erdmond» beside «bank», «mond»).
bool Extends(std::string_view meaning, std::string_view other) {
  if (other.size() < 3 || other.size() >= meaning.size()) return false;
  if (meaning.find(' ') != std::string_view::npos || other.find(' ') != std::string_view::npos) {
    return false;
  }
  return meaning.starts_with(other) || meaning.ends_with(other);
}

}  // namespace

void EntryImporter::RankPending() {
  struct Ranked {
    uint64_t group;  // the hash of the text
    int cost;
    uint32_t row;
  };
  // Per side, the rows of one text together, in the order given, and where each text's
  // rows begin: sorted by a hash of the text first, which spares most comparisons of the
  // texts themselves.
  std::array<std::vector<Ranked>, 2> orders;
  std::array<std::vector<size_t>, 2> starts;
  // How common each meaning is as a word (WordTextCounts), counted over the distinct
  // texts of each side: the English ones, the other language's.
  std::array<WordTextCounts, 2> words;
  // The two sides are independent: the other language's is grouped in a thread of its own.
  auto group_side = [&](int which) {
    const bool english = which == 0;
    auto text_of = [&](uint32_t row) -> const std::string& {
      return english ? pending_[row].src : pending_[row].trg;
    };
    std::vector<Ranked>& order = orders[which];
    order.resize(pending_.size());
    for (uint32_t i = 0; i < pending_.size(); ++i) {
      order[i] = {std::hash<std::string_view>{}(text_of(i)), 0, i};
    }
    std::sort(order.begin(), order.end(), [&](const Ranked& a, const Ranked& b) {
      if (a.group != b.group) return a.group < b.group;
      const int c = text_of(a.row).compare(text_of(b.row));
      return c != 0 ? c < 0 : a.row < b.row;
    });
    for (size_t i = 0; i < order.size(); ++i) {
      if (i > 0 && order[i].group == order[i - 1].group &&
          text_of(order[i].row) == text_of(order[i - 1].row)) {
        continue;
      }
      starts[which].push_back(i);
      const PendingRow& row = pending_[order[i].row];
      words[which].AddText(english ? row.source : row.target);
    }
    starts[which].push_back(order.size());
  };
  std::thread other_side(group_side, 1);
  group_side(0);
  other_side.join();

  for (int which = 0; which < 2; ++which) {
    const bool english = which == 0;
    const RankedSide side = english ? RankedSide::kEnglish : RankedSide::kOther;
    auto text_of = [&](uint32_t row) -> const std::string& {
      return english ? pending_[row].src : pending_[row].trg;
    };
    auto meaning_of = [&](uint32_t row) -> const std::string& {
      return english ? pending_[row].target : pending_[row].source;
    };
    std::vector<Ranked>& order = orders[which];
    const WordTextCounts& meaning_words = words[english ? 1 : 0];
    for (size_t g = 0; g + 1 < starts[which].size(); ++g) {
      const size_t start = starts[which][g];
      const size_t end = starts[which][g + 1];
      if (end - start > 1) {
        for (size_t i = start; i < end; ++i) {
          const PendingRow& row = pending_[order[i].row];
          const std::string& meaning = meaning_of(order[i].row);
          bool compound = false;
          for (size_t j = start; j < end && !compound; ++j) {
            compound = j != i && Extends(meaning, meaning_of(order[j].row));
          }
          const std::string& text = english ? row.source : row.target;
          order[i].cost = MeaningCost(row.evidence, side, text, meaning, compound,
                                      meaning_words.TextsWith(meaning));
        }
        // Of equal costs the one given first: the dictionary's own order.
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Ranked& a, const Ranked& b) { return a.cost < b.cost; });
      }
      // After the ranks the text has in the dictionary already.
      const int64_t stored = extending_ ? MaxStoredRank(text_of(order[start].row), which) : 0;
      for (size_t i = start; i < end; ++i) {
        PendingRow& row = pending_[order[i].row];
        (english ? row.src1 : row.trg1) = stored + static_cast<int64_t>(i - start) + 1;
      }
    }
  }
}

bool EntryImporter::SetIndexesAside(std::vector<std::string>& indexes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_.handle(),
                         "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                         "tbl_name = 'perevodka' AND sql IS NOT NULL",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    Fail("cannot read the indexes");
    return false;
  }
  std::vector<std::string> names;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    Fail("cannot read the indexes");
    return false;
  }
  for (const std::string& name : names) {
    // The names are the schema's own; quoted as identifiers all the same.
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    const std::string drop = "DROP INDEX " + quoted + "\"";
    if (!db_.Execute(drop.c_str())) {
      Fail("cannot set the indexes aside");
      return false;
    }
  }
  return true;
}

bool EntryImporter::Flush() {
  if (pending_.empty()) return true;
  if (ranked_) {
    RankPending();
    if (!error_.ok()) {
      transaction_.reset();
      pending_.clear();
      return false;
    }
  }
  // A read that failed since the last batch may have ended the transaction; the rows
  // would then be stored one by one, outside it.
  if (StoreStatus alive = db_.CheckTransaction(); !alive) {
    error_ = alive;
    transaction_.reset();
    pending_.clear();
    return false;
  }
  // Into a new dictionary the rows go without its indexes, which are built afterwards
  // in one pass each: much faster than keeping them up to date row by row.
  std::vector<std::string> indexes;
  const bool set_aside = ranked_ && !extending_;
  if (set_aside && !SetIndexesAside(indexes)) {
    transaction_.reset();
    pending_.clear();
    return false;
  }
  // Otherwise in the order of the English index, the inserts walk that index from one
  // end to the other instead of jumping about in it.
  if (!set_aside) {
    std::sort(pending_.begin(), pending_.end(), [](const PendingRow& a, const PendingRow& b) {
      return a.src != b.src ? a.src < b.src : a.src1 < b.src1;
    });
  }
  for (const PendingRow& row : pending_) {
    BindBytes(insert_, 1, row.src);
    BindBytes(insert_, 2, row.trg);
    sqlite3_bind_int64(insert_, 3, row.src1);
    sqlite3_bind_int64(insert_, 4, row.trg1);
    int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (rc != SQLITE_DONE) {
      Fail("cannot store a row");
      transaction_.reset();
      pending_.clear();
      return false;
    }
  }
  for (const std::string& sql : indexes) {
    if (!db_.Execute(sql.c_str())) {
      Fail("cannot build the indexes");
      transaction_.reset();
      pending_.clear();
      return false;
    }
  }
  written_ += static_cast<int64_t>(pending_.size());
  pending_.clear();
  return true;
}

StoreStatus EntryImporter::Finish() {
  if (!Prepare()) return error_;
  if (ranked_) {
    // Pairs the dictionary holds already keep their rows and ranks; those given twice
    // were merged as they came.
    if (is_repeat_ && extending_) {
      const size_t before = pending_.size();
      StoreStatus check;
      std::erase_if(pending_, [&](const PendingRow& row) {
        if (!check) return false;
        StoreResult<bool> repeat = is_repeat_(row.src, row.trg);
        if (!repeat.status) check = std::move(repeat.status);
        return repeat.value;
      });
      if (!check) {
        if (error_.ok()) error_ = std::move(check);
        transaction_.reset();
        pending_.clear();
        return error_;
      }
      counts_.repeated += static_cast<int64_t>(before - pending_.size());
    }
    pending_pairs_ = TextCounter();
  }
  if (!Flush()) return error_;
  StoreStatus status = transaction_->Commit();
  transaction_.reset();
  if (!status) {
    error_ = status;
    return error_;
  }
  counts_.stored = written_;
  return error_;
}

}  // namespace corvane
