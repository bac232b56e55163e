#include "dictionary/entry_import.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/text_map.h"
#include "dictionary/article_phrases.h"
#include "dictionary/entry_codec.h"
#include "dictionary/french_plural.h"
#include "dictionary/french_verb_forms.h"
#include "dictionary/german_forms.h"
#include "dictionary/meaning_ranking_words.h"
#include "dictionary/phrase_words.h"
#include "dictionary/reflexive_pronoun.h"

namespace corvane {
namespace {

// The key of a pair of stored texts among the ranked rows: the source's length (at most
// 50) before the two texts.
void PairKey(const std::string& src, const std::string& trg, std::string& key) {
  key.assign(1, static_cast<char>(src.size()));
  key += src;
  key += trg;
}

constexpr const char* kInsertSql =
    "INSERT INTO " CORVANE_DICTIONARY_TABLE " (src, trg, src1, trg1) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kMaxRankSql[2] = {
    "SELECT max(src1) FROM " CORVANE_DICTIONARY_TABLE " WHERE src = ?1",
    "SELECT max(trg1) FROM " CORVANE_DICTIONARY_TABLE " WHERE trg = ?1",
};

constexpr const char* kImportCache = "PRAGMA cache_size = -262144";
// The indexes built after a new dictionary's rows: SQLite sorts their keys in pieces of
// the cache's size on worker threads and merges them, which for a large import is about
// twice as fast as one sort of all the keys in a large cache.
constexpr const char* kIndexSort = "PRAGMA threads = 4; PRAGMA cache_size = -4096";
// The threads each side's texts are ranked on, into a new dictionary; the two sides are
// ranked at the same time.
constexpr size_t kRankingThreads = 4;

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

bool EntryImporter::PrepareWriting() {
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

ImportCandidate EntryImporter::Prepare(std::string_view english, std::string_view other) const {
  PreparedEntry entry = PrepareNewEntry(english, other, english_, other_);
  return ImportCandidate{entry.check, std::move(entry.source), std::move(entry.target)};
}

StoreResult<ImportResult> EntryImporter::Add(std::string_view english, std::string_view other,
                                             const MeaningEvidence& evidence) {
  return Add(Prepare(english, other), evidence);
}

StoreResult<ImportResult> EntryImporter::Add(ImportCandidate pair, const MeaningEvidence& evidence,
                                             std::string_view form_of) {
  const ImportResult result = AddPair(std::move(pair), evidence, form_of);
  if (result != ImportResult::kFailed) return {result, StoreStatus()};
  return {result, error_};
}

ImportResult EntryImporter::AddPair(ImportCandidate entry, const MeaningEvidence& evidence,
                                    std::string_view form_of) {
  // Ranked rows wait for Finish, which alone needs the dictionary.
  if (!ranked_ && !PrepareWriting()) return ImportResult::kFailed;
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
  // A verb with the infinitive's «to» is stored as the other dictionaries give it.
  if (!english_verbs_.empty()) {
    const std::string_view verb = WithoutInfinitiveTo(entry.source, english_verbs_);
    if (verb.size() != entry.source.size()) entry.source = std::string(verb);
  }
  PendingRow row;
  row.src = EncodeEntry(entry.source, english_.language);
  row.trg = EncodeEntry(entry.target, other_.language);
  if (ranked_) {
    PairKey(row.src, row.trg, pair_key_);
    bool created = false;
    int64_t& place = pending_pairs_.CountOf(pair_key_, &created);
    if (!created) {
      PendingRow& given = pending_[static_cast<size_t>(place - 1)];
      given.evidence.Merge(evidence);
      if (given.form_of.empty()) given.form_of = form_of;
      ++counts_.repeated;
      return ImportResult::kRepeated;
    }
    place = static_cast<int64_t>(pending_.size()) + 1;
    row.evidence = evidence;
    row.source = std::move(entry.source);
    row.target = std::move(entry.target);
    row.form_of = form_of;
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

void EntryImporter::GroupSide(int which, SideGroups& groups) const {
  const bool english = which == 0;
  auto text_of = [&](uint32_t row) -> const std::string& {
    return english ? pending_[row].src : pending_[row].trg;
  };
  // The rows of one text together, in the order given: each text gets a group number as
  // it first appears, and a counting sort by group keeps the rows' order within each.
  std::vector<uint32_t> group_of(pending_.size());
  std::vector<uint32_t>& starts = groups.starts;
  {
    TextCounter numbers;
    for (uint32_t i = 0; i < pending_.size(); ++i) {
      bool created = false;
      int64_t& group = numbers.CountOf(text_of(i), &created);
      if (created) {
        group = static_cast<int64_t>(starts.size());
        starts.push_back(0);
        // How common each word is, counted over the distinct texts of the side.
        groups.words.AddText(english ? pending_[i].source : pending_[i].target);
      }
      group_of[i] = static_cast<uint32_t>(group);
      ++starts[static_cast<size_t>(group)];
    }
  }
  uint32_t rows_before = 0;
  for (uint32_t& start : starts) {
    const uint32_t size = start;
    start = rows_before;
    rows_before += size;
  }
  starts.push_back(rows_before);
  groups.rows.resize(pending_.size());
  std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
  for (uint32_t i = 0; i < pending_.size(); ++i) groups.rows[next[group_of[i]]++] = i;
}

std::pair<std::string_view, std::string_view> EntryImporter::CostedTexts(const PendingRow& row) {
  if (!row.article_composed) return {row.source, row.target};
  // «the sum», «die summe»: costed as «sum», «summe».
  const std::string_view english = row.source;
  const std::string_view other = row.target;
  return {english.substr(english.find(' ') + 1), other.substr(other.find(' ') + 1)};
}

void EntryImporter::RankSide(int which, SideGroups& groups, const WordTextCounts& meaning_words,
                             std::span<const uint8_t> meaning_parts) {
  const bool english = which == 0;
  auto text_of = [&](uint32_t row) -> const std::string& {
    return english ? pending_[row].src : pending_[row].trg;
  };
  std::vector<uint32_t>& rows = groups.rows;
  const std::vector<uint32_t>& starts = groups.starts;
  // Each text's rows are ordered by themselves, so into a new dictionary the texts are
  // shared out among threads, in runs of about as many rows each; extending reads the
  // ranks stored through the one connection, text after text.
  const size_t texts = starts.size() - 1;
  const size_t runs = extending_ ? 1 : kRankingThreads;
  std::vector<std::jthread> threads;
  size_t first = 0;
  for (size_t run = 1; run <= runs; ++run) {
    const uint32_t rows_before = static_cast<uint32_t>(rows.size() * run / runs);
    const size_t last =
        run == runs ? texts
                    : static_cast<size_t>(std::lower_bound(starts.begin() + first,
                                                           starts.begin() + texts, rows_before) -
                                          starts.begin());
    if (run == runs) {
      RankTexts(which, groups, meaning_words, meaning_parts, first, last);
    } else if (last > first) {
      threads.emplace_back([this, which, &groups, &meaning_words, meaning_parts, first, last] {
        RankTexts(which, groups, meaning_words, meaning_parts, first, last);
      });
    }
    first = last;
  }
  threads.clear();  // joins them
  if (!english) return;
  // The order the rows are written in: that of the English index, the texts sorted and
  // each text's rows by rank, so that the table's pages follow the index.
  std::vector<uint32_t> sorted(texts);
  for (uint32_t group = 0; group < sorted.size(); ++group) sorted[group] = group;
  std::sort(sorted.begin(), sorted.end(), [&](uint32_t a, uint32_t b) {
    return text_of(rows[starts[a]]) < text_of(rows[starts[b]]);
  });
  write_order_.clear();
  write_order_.reserve(pending_.size());
  for (uint32_t group : sorted) {
    for (size_t i = starts[group]; i < starts[group + 1]; ++i) write_order_.push_back(rows[i]);
  }
}

void EntryImporter::RankTexts(int which, SideGroups& groups, const WordTextCounts& meaning_words,
                              std::span<const uint8_t> meaning_parts, size_t first_text,
                              size_t end_text) {
  const bool english = which == 0;
  const RankedSide side = english ? RankedSide::kEnglish : RankedSide::kOther;
  auto text_of = [&](uint32_t row) -> const std::string& {
    return english ? pending_[row].src : pending_[row].trg;
  };
  auto meaning_of = [&](uint32_t row) -> const std::string& {
    return english ? pending_[row].target : pending_[row].source;
  };
  struct Ranked {
    bool after;  // not a meaning that reads an article phrase as its words or one read from
                 // the word's phrases: after those
    int cost;
    uint32_t row;
  };
  std::vector<uint32_t>& rows = groups.rows;
  const std::vector<uint32_t>& starts = groups.starts;
  std::vector<const BridgeWays*> row_ways;  // of the rows of the text being ranked
  std::vector<bool> row_nouns_too;          // their English texts may be nouns (MayBeNoun)
  std::vector<int> bridge_places;  // of the rows of the text being ranked, bridge by bridge
  std::vector<int> row_places;     // the same row by row
  std::vector<Ranked> order;
  for (size_t group = first_text; group < end_text; ++group) {
    const size_t start = starts[group];
    const size_t end = starts[group + 1];
    if (end - start > 1) {
      order.clear();
      auto capital = [&](size_t i) {
        const MeaningEvidence& evidence = pending_[rows[i]].evidence;
        return english ? evidence.english_capital : evidence.other_capital;
      };
      // A text the pair's dictionaries give no meaning of: all came through the bridges.
      bool given = false;
      for (size_t i = start; i < end && !given; ++i) given = pending_[rows[i]].evidence.Given();
      bool some_small = false;
      for (size_t i = start; i < end && !some_small; ++i) some_small = !capital(i);
      // Per row, the places through each third language that leads to some meaning of
      // the text: worked out bridge by bridge into `bridge_places`, then put row by row.
      // An English text's rows share its ways, looked up once.
      bridge_places.clear();
      size_t bridges = 0;
      // Each row's English text's ways through the bridges, looked up once; an English
      // text's rows share them.
      row_ways.clear();
      row_nouns_too.clear();
      if (!bridges_.empty()) {
        const BridgeWays* text_ways = nullptr;
        bool text_looked_up = false;
        bool text_nouns_too = true;
        for (size_t i = start; i < end; ++i) {
          const PendingRow& row = pending_[rows[i]];
          const std::string_view source = CostedTexts(row).first;
          if (english && !row.article_composed) {
            // A text no bridge leads from has no places, noun or not.
            if (!text_looked_up) {
              text_ways = WaysThroughBridges(source);
              text_nouns_too = text_ways == nullptr || MayBeNoun(source);
            }
            text_looked_up = true;
            row_ways.push_back(text_ways);
            row_nouns_too.push_back(text_nouns_too);
          } else {
            const BridgeWays* ways = WaysThroughBridges(source);
            row_ways.push_back(ways);
            row_nouns_too.push_back(ways == nullptr || MayBeNoun(source));
          }
        }
      }
      for (size_t b = 0; b < bridges_.size(); ++b) {
        const size_t before = bridge_places.size();
        bool leads = false;
        for (size_t i = start; i < end; ++i) {
          const std::string_view target = CostedTexts(pending_[rows[i]]).second;
          const BridgeWays* ways = row_ways[i - start];
          bridge_places.push_back(MeaningBridge::Place(ways == nullptr ? nullptr : (*ways)[b],
                                                       target, row_nouns_too[i - start]));
          leads = leads || bridge_places.back() >= 0;
        }
        if (leads) {
          ++bridges;
        } else {
          bridge_places.resize(before);
        }
      }
      const size_t rows_here = end - start;
      row_places.resize(bridge_places.size());
      for (size_t b = 0; b < bridges; ++b) {
        for (size_t i = 0; i < rows_here; ++i) {
          row_places[i * bridges + b] = bridge_places[b * rows_here + i];
        }
      }
      for (size_t i = start; i < end; ++i) {
        const PendingRow& row = pending_[rows[i]];
        const auto [source, target] = CostedTexts(row);
        const std::string_view meaning = english ? target : source;
        MeaningContext context;
        for (size_t j = start; j < end && !context.compound; ++j) {
          context.compound = j != i && ExtendsMeaning(meaning, meaning_of(rows[j]), side);
        }
        context.word_texts = meaning_words.TextsWith(meaning);
        context.capitalised_twin = some_small && capital(i);
        context.only_bridged = english && !given;
        if (english) context.english_uses = english_uses_.UsesOf(source);
        context.cognate = english && cognates_first_ && IsCognate(source, meaning);
        context.sense_orders_differ = english && sense_orders_differ_;
        if (!meaning_parts.empty()) context.meaning_parts = meaning_parts[rows[i]];
        if (bridges > 0) {
          context.bridge_places =
              std::span<const int>(row_places).subspan((i - start) * bridges, bridges);
        }
        const std::string_view text = english ? source : target;
        // A word's meanings read from its phrases come in the order read, before those of
        // an abbreviation spelled like it, which are all it has besides.
        const bool from_phrases = !english && row.phrase_place >= 0;
        const int cost = from_phrases ? row.phrase_place
                                      : MeaningCost(row.evidence, side, text, meaning, context);
        order.push_back({!row.article_composed && !from_phrases, cost, rows[i]});
      }
      // Of equal costs the one given first: the dictionary's own order.
      std::stable_sort(order.begin(), order.end(), [](const Ranked& a, const Ranked& b) {
        return a.after != b.after ? b.after : a.cost < b.cost;
      });
      for (size_t i = start; i < end; ++i) rows[i] = order[i - start].row;
    }
    // After the ranks the text has in the dictionary already.
    const int64_t stored = extending_ ? MaxStoredRank(text_of(rows[start]), which) : 0;
    for (size_t i = start; i < end; ++i) {
      PendingRow& row = pending_[rows[i]];
      (english ? row.src1 : row.trg1) = stored + static_cast<int64_t>(i - start) + 1;
      if (!english) row.first_of_other = i == start;
    }
  }
}

const EntryImporter::BridgeWays* EntryImporter::WaysThroughBridges(std::string_view english) const {
  const auto found = bridge_ways_.find(english);
  return found == bridge_ways_.end() ? nullptr : &found->second;
}

void EntryImporter::RankPending() {
  bridge_ways_.clear();
  for (size_t b = 0; b < bridges_.size(); ++b) {
    bridges_[b].ForEachEnglishWays([&](std::string_view english, const MeaningBridge::Ways& ways) {
      auto found = bridge_ways_.find(english);
      if (found == bridge_ways_.end()) {
        found = bridge_ways_.emplace(std::string(english), BridgeWays(bridges_.size())).first;
      }
      found->second[b] = &ways;
    });
  }
  // Each side's grouping reads the rows only: the other language's runs in a thread of
  // its own.
  std::array<SideGroups, 2> groups;
  {
    std::thread other_side([&] { GroupSide(1, groups[1]); });
    GroupSide(0, groups[0]);
    other_side.join();
  }
  // Where the two dictionaries order their senses each in its own way, an English text's
  // meanings rank more by how common they are.
  if (!english_uses_.empty()) {
    counts_.sense_orders = CountSenseOrders(groups[0]);
    sense_orders_differ_ = counts_.sense_orders.Differ();
  }
  // An English text's meanings are texts of the other language and the other way round:
  // each side is ranked with the other's word counts. The two write different ranks;
  // extending reads the dictionary's ranks through the one connection, so the sides then
  // take turns.
  // The English texts' rows in the dictionaries' order, for ranking them again.
  std::vector<uint32_t> given_order;
  if (!english_uses_.empty()) given_order = groups[0].rows;
  // Per row, the parts of speech the other text's own entries give it.
  std::vector<uint8_t> other_parts;
  if (!english_uses_.empty()) other_parts = HeadwordParts(groups[1]);
  if (extending_) {
    RankSide(0, groups[0], groups[1].words, other_parts);
    RankSide(1, groups[1], groups[0].words);
  } else {
    std::thread other_side([&] { RankSide(1, groups[1], groups[0].words); });
    RankSide(0, groups[0], groups[1].words, other_parts);
    other_side.join();
  }
  // Where the pair's dictionaries mostly give a meaning spelled like the English word
  // first, the English texts are ranked again giving such meanings their due.
  if (!english_uses_.empty()) {
    counts_.cognates = CountCognatesFirst(groups[0]);
    if (counts_.cognates.Prefers()) {
      cognates_first_ = true;
      groups[0].rows = std::move(given_order);
      RankSide(0, groups[0], groups[1].words, other_parts);
    }
  }
  RankFormsAsTheirWords(groups[1]);
  // The forms of each side read the rows only; into a new dictionary they are found side
  // by side (their ranks are of different texts), and then added.
  std::vector<PendingRow> english_forms;
  std::vector<PendingRow> german_forms;
  std::vector<RankShift> shifts;
  auto find_english = [&] {
    if (!inflections_.empty())
      english_forms = EnglishFormRows(groups[0], groups[1], other_parts, shifts);
  };
  auto find_german = [&] {
    if (german_forms_) german_forms = GermanFormRows(groups[0], groups[1]);
  };
  if (extending_) {
    find_english();
    find_german();
  } else {
    std::thread german_side(find_german);
    find_english();
    german_side.join();
  }
  if (!error_.ok()) return;
  // The texts whose verb's meanings come first: their own after those.
  for (const RankShift& shift : shifts) {
    for (uint32_t i = groups[0].starts[shift.group]; i < groups[0].starts[shift.group + 1]; ++i) {
      pending_[groups[0].rows[i]].src1 += shift.by;
    }
  }
  AppendFormRows(std::move(english_forms));
  AppendFormRows(std::move(german_forms));
}

namespace {

uint8_t PartBit(PartOfSpeech part) {
  return part == PartOfSpeech::kUnknown ? 0 : static_cast<uint8_t>(1u << static_cast<int>(part));
}

// Every part of speech either entry gives a pair with (PartBit bits).
uint8_t PartsSaid(const MeaningEvidence& evidence) {
  return static_cast<uint8_t>(evidence.english_parts | evidence.other_parts |
                              PartBit(evidence.english_part) | PartBit(evidence.other_part));
}

// The form of `language` an English form's meaning stands for, where it has one; none
// where the meaning itself stands. Into German, of a meaning said to be a verb's, «sein»'s
// forms of «be»'s («are»: «sind»). Into French, of a meaning said to be a noun's (and not
// a verb's), the plural of a plural; of one said to be a verb's, the participle of a
// past tense or participle without the reflexive pronoun («hurried»: «dépêché»), the
// finite form of «am», «are», «was», «were» and the forms in «-s» with it («se
// dépêche»); the forms in «-ing» keep the verb. `of`: EnglishForms' kinds of the form;
// `parts`: PartBit bits.
std::optional<std::string> FormOfMeaning(LanguageId language, std::string_view english_form,
                                         uint8_t of, uint8_t parts, const std::string& meaning) {
  const bool verb = (parts & PartBit(PartOfSpeech::kVerb)) != 0;
  const bool verb_form = (of & EnglishForms::kVerbForm) != 0;
  if (language == kGerman) {
    return verb_form && verb ? GermanFormOfSein(english_form, meaning) : std::nullopt;
  }
  if (language != kFrench) return std::nullopt;
  if ((of & EnglishForms::kPlural) && (parts & PartBit(PartOfSpeech::kNoun)) && !verb) {
    return FrenchPlural(meaning);
  }
  if (!verb_form || !verb || english_form.ends_with("ing")) return std::nullopt;
  const size_t pronoun = ReflexivePronounLength(meaning, kFrench);
  const std::string_view infinitive = std::string_view(meaning).substr(pronoun);
  FrenchFinite finite;
  if (english_form == "am") {
    finite = FrenchFinite::kPresentFirstSingular;
  } else if (english_form == "are") {
    finite = FrenchFinite::kPresentThirdPlural;
  } else if (english_form == "was") {
    finite = FrenchFinite::kImperfectThirdSingular;
  } else if (english_form == "were") {
    finite = FrenchFinite::kImperfectThirdPlural;
  } else if (english_form.ends_with('s')) {
    finite = FrenchFinite::kPresentThirdSingular;
  } else {
    return FrenchPastParticiple(infinitive);
  }
  std::optional<std::string> form = FrenchFiniteForm(infinitive, finite);
  if (form) form->insert(0, meaning.substr(0, pronoun));
  return form;
}

}  // namespace

std::vector<uint8_t> EntryImporter::HeadwordParts(const SideGroups& other) const {
  std::vector<uint8_t> parts(pending_.size(), 0);
  for (size_t group = 0; group + 1 < other.starts.size(); ++group) {
    uint8_t given = 0;
    for (uint32_t i = other.starts[group]; i < other.starts[group + 1]; ++i) {
      const MeaningEvidence& evidence = pending_[other.rows[i]].evidence;
      if (evidence.other_sense == MeaningEvidence::kAbsent) continue;
      given |= static_cast<uint8_t>(evidence.other_parts | PartBit(evidence.other_part));
    }
    for (uint32_t i = other.starts[group]; i < other.starts[group + 1]; ++i) {
      parts[other.rows[i]] = given;
    }
  }
  return parts;
}

std::vector<EntryImporter::PendingRow> EntryImporter::EnglishFormRows(
    const SideGroups& english, const SideGroups& other, std::span<const uint8_t> meaning_parts,
    std::vector<RankShift>& shifts) {
  const std::vector<uint32_t>& rows = english.rows;
  const std::vector<uint32_t>& starts = english.starts;
  const uint8_t verb = PartBit(PartOfSpeech::kVerb);
  // Per form, the words it is a form of (their groups) and of what kind; then without
  // the forms the pairs given have as texts.
  TextMap<std::vector<std::pair<uint32_t, uint8_t>>> forms;
  for (uint32_t group = 0; group + 1 < starts.size(); ++group) {
    for (EnglishForms::Form& form : inflections_.Of(pending_[rows[starts[group]]].source)) {
      forms[std::move(form.text)].emplace_back(group, form.of);
    }
  }
  // Verb forms that the pairs give, but only as another part of speech, and that their
  // verb is used as far more than they are as theirs: «are», the measure of area, against
  // «be». Their verb's meanings come first («être» before «are»). Per form: its group and
  // the words' groups it is a verb form of.
  struct FormFirst {
    uint32_t group;
    std::vector<std::pair<uint32_t, uint8_t>> words;
  };
  TextMap<FormFirst> verb_first;
  // Into German, a form of «be» that no meaning gives as its form of «sein»: the words'
  // groups it is a verb form of, «be»'s; none for any other text.
  auto be_first = [&](uint32_t group, std::string_view text,
                      const std::vector<std::pair<uint32_t, uint8_t>>& words) {
    FormFirst first{group, {}};
    if (other_.language != kGerman) return first;
    const std::optional<std::string> sein = GermanFormOfSein(text, "sein");
    if (!sein) return first;
    for (size_t i = starts[group]; i < starts[group + 1]; ++i) {
      if (pending_[rows[i]].target == *sein) return first;
    }
    for (const auto& [word_group, of] : words) {
      if ((of & EnglishForms::kVerbForm) != 0 &&
          pending_[rows[starts[word_group]]].source == "be") {
        first.words.emplace_back(word_group, EnglishForms::kVerbForm);
      }
    }
    return first;
  };
  if (!english_uses_.empty()) {
    for (uint32_t group = 0; group + 1 < starts.size(); ++group) {
      const std::string& text = pending_[rows[starts[group]]].source;
      const auto found = forms.find(text);
      if (found == forms.end()) continue;
      // A form of «be» whose form of «sein» the dictionaries do not give: «be»'s meanings
      // first all the same, as that form («were» -> «waren» before «wurden», the passive's
      // auxiliary, which FreeDict gives).
      if (FormFirst be = be_first(group, text, found->second); !be.words.empty()) {
        verb_first.emplace(text, std::move(be));
        continue;
      }
      // Not a plural too («faces», «remains»), nor a participle in «-ing», which is also a
      // noun and an adjective («beginning», «including»).
      if (text.ends_with("ing") ||
          std::any_of(found->second.begin(), found->second.end(), [](const auto& word) {
            return (word.second & EnglishForms::kPlural) != 0;
          })) {
        continue;
      }
      // Every meaning said to be of a part of speech, none a verb's: one said of none may
      // be the form's own («does» -> «tut» beside «ricken», the does). A pair that no
      // entry tags counts as of the parts its meaning's own entries give it, where they do
      // not give the pair (HeadwordParts: «are» -> «are», the measure, through German).
      // Not counted: a meaning no entry gives of no part known (read from phrases or
      // through the third languages: German's «sind» beside «Ar»), and one of the text
      // written in capitals, an abbreviation («ARE»).
      bool other_parts = true;
      bool counted = false;
      for (size_t i = starts[group]; i < starts[group + 1] && other_parts; ++i) {
        const PendingRow& row = pending_[rows[i]];
        if (row.evidence.english_all_capitals) continue;
        uint8_t parts = PartsSaid(row.evidence);
        if (parts == 0 && !meaning_parts.empty() &&
            row.evidence.other_sense == MeaningEvidence::kAbsent) {
          parts = meaning_parts[rows[i]];
        }
        if (parts == 0 && !row.evidence.Given()) continue;
        counted = true;
        other_parts = parts != 0 && (parts & verb) == 0;
      }
      if (!other_parts || !counted) continue;
      uint32_t own = 0;
      if (const EnglishWordUses::Uses* uses = english_uses_.UsesOf(text)) {
        for (const uint32_t count : *uses) own += count;
      }
      FormFirst first{group, {}};
      for (const auto& [word_group, of] : found->second) {
        if ((of & EnglishForms::kVerbForm) == 0) continue;
        const EnglishWordUses::Uses* uses =
            english_uses_.UsesOf(pending_[rows[starts[word_group]]].source);
        if (uses != nullptr && (*uses)[1] >= kFormVerbDwarfs * std::max<uint32_t>(own, 1)) {
          first.words.emplace_back(word_group, EnglishForms::kVerbForm);
        }
      }
      if (!first.words.empty()) verb_first.emplace(text, std::move(first));
    }
  }
  const std::vector<std::string_view> texts = FormTextsNotGiven(forms, english, 0);
  if (texts.empty() && verb_first.empty()) return {};
  // Per row, the highest rank of its other text so far: a form's row comes after those.
  std::vector<uint32_t> other_group;
  std::vector<int64_t> last_ranks = LastRanks(other, 1, other_group);
  std::vector<PendingRow> added;
  // Where a form's meaning is a form of its own (FormOfMeaning): the highest rank so far
  // of such a form the pairs give is its text's; of one they do not, its own (the other
  // texts' groups are found once, when first needed).
  TextMap<int64_t> form_ranks;
  TextCounter other_groups;  // per other text, its group + 1
  auto form_rank = [&](const std::string& form) -> int64_t& {
    if (other_groups.size() == 0) {
      bool created = false;
      for (uint32_t group = 0; group + 1 < other.starts.size(); ++group) {
        other_groups.CountOf(pending_[other.rows[other.starts[group]]].target, &created) =
            group + 1;
      }
    }
    if (const int64_t given = other_groups.Find(form); given > 0) {
      return last_ranks[static_cast<size_t>(given - 1)];
    }
    return form_ranks[form];
  };
  // The rows of `text`'s meanings as a form of the words `words`, ranked from 1.
  auto add_form = [&](std::string_view text, const std::string& src,
                      const std::vector<std::pair<uint32_t, uint8_t>>& words) {
    const size_t before = added.size();
    int64_t rank = 0;
    for (const auto& [group, of] : words) {
      // Of the word's meanings, those of the form's part of speech; only where the
      // dictionaries say of none, those of no part of speech said («looted»: «piller»,
      // not «butin» that comes first for «loot»).
      const uint8_t wanted =
          ((of & EnglishForms::kPlural) ? PartBit(PartOfSpeech::kNoun) : 0) |
          ((of & EnglishForms::kVerbForm) ? verb : 0) |
          ((of & EnglishForms::kComparison) ? PartBit(PartOfSpeech::kAdjective) : 0);
      bool said = false;
      for (size_t i = starts[group]; i < starts[group + 1] && !said; ++i) {
        said = (PartsSaid(pending_[rows[i]].evidence) & wanted) != 0;
      }
      int taken = 0;
      for (size_t i = starts[group]; i < starts[group + 1] && taken < kFormMeanings; ++i) {
        const PendingRow& word_row = pending_[rows[i]];
        const uint8_t parts = PartsSaid(word_row.evidence);
        if (said ? (parts & wanted) == 0 : parts != 0) continue;
        std::optional<std::string> form =
            FormOfMeaning(other_.language, text, of, parts, word_row.target);
        const std::string trg = form ? EncodeEntry(*form, other_.language) : word_row.trg;
        const bool repeated =
            std::any_of(added.begin() + static_cast<std::ptrdiff_t>(before), added.end(),
                        [&](const PendingRow& row) { return row.trg == trg; });
        if (repeated) continue;
        PendingRow row;
        row.src = src;
        row.trg = trg;
        row.src1 = ++rank;
        row.trg1 = form ? ++form_rank(*form) : ++last_ranks[other_group[rows[i]]];
        row.source = std::string(text);
        row.target = form ? std::move(*form) : word_row.target;
        added.push_back(std::move(row));
        ++taken;
      }
    }
    if (added.size() > before) ++counts_.english_form_texts;
    return rank;
  };
  for (const std::string_view text : texts) {
    const std::string src = EncodeEntry(text, english_.language);
    if (extending_ && MaxStoredRank(src, 0) > 0) continue;
    add_form(text, src, forms.find(text)->second);
  }
  std::vector<std::string_view> firsts;
  for (const auto& [text, first] : verb_first) firsts.push_back(text);
  std::sort(firsts.begin(), firsts.end());  // the rows in the same order each time
  for (const std::string_view text : firsts) {
    const std::string src = EncodeEntry(text, english_.language);
    // A text the dictionary holds keeps its ranks.
    if (extending_ && MaxStoredRank(src, 0) > 0) continue;
    const FormFirst& first = verb_first.find(text)->second;
    const int64_t taken = add_form(text, src, first.words);
    if (taken > 0) shifts.push_back({first.group, taken});
  }
  counts_.english_forms += static_cast<int64_t>(added.size());
  return added;
}

template <class Words>
std::vector<std::string_view> EntryImporter::FormTextsNotGiven(TextMap<Words>& forms,
                                                               const SideGroups& side,
                                                               int which) const {
  for (size_t group = 0; group + 1 < side.starts.size() && !forms.empty(); ++group) {
    const PendingRow& row = pending_[side.rows[side.starts[group]]];
    if (auto given = forms.find(which == 0 ? row.source : row.target); given != forms.end()) {
      forms.erase(given);
    }
  }
  std::vector<std::string_view> texts;
  texts.reserve(forms.size());
  for (const auto& [text, words] : forms) texts.push_back(text);
  std::sort(texts.begin(), texts.end());  // the rows in the same order each time
  return texts;
}

std::vector<int64_t> EntryImporter::LastRanks(const SideGroups& side, int which,
                                              std::vector<uint32_t>& group_of) const {
  group_of.assign(pending_.size(), 0);
  std::vector<int64_t> last(side.starts.size() - 1);
  for (uint32_t group = 0; group + 1 < side.starts.size(); ++group) {
    for (uint32_t i = side.starts[group]; i < side.starts[group + 1]; ++i) {
      const PendingRow& row = pending_[side.rows[i]];
      group_of[side.rows[i]] = group;
      last[group] = std::max(last[group], which == 0 ? row.src1 : row.trg1);
    }
  }
  return last;
}

void EntryImporter::AppendFormRows(std::vector<PendingRow> added) {
  std::vector<uint32_t> order(added.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return added[a].src < added[b].src; });
  form_rows_.reserve(form_rows_.size() + added.size());
  for (const uint32_t i : order) {
    write_order_.push_back(static_cast<uint32_t>(pending_.size() + form_rows_.size()));
    form_rows_.push_back(std::move(added[i]));
  }
}

std::vector<EntryImporter::PendingRow> EntryImporter::GermanFormRows(const SideGroups& english,
                                                                     const SideGroups& other) {
  // Per form, the German words it is a form of (their groups).
  TextMap<std::vector<uint32_t>> forms;
  const uint8_t verb = PartBit(PartOfSpeech::kVerb);
  for (uint32_t group = 0; group + 1 < other.starts.size(); ++group) {
    bool is_verb = false;
    bool is_plural = false;
    for (uint32_t i = other.starts[group]; i < other.starts[group + 1]; ++i) {
      const MeaningEvidence& evidence = pending_[other.rows[i]].evidence;
      is_verb = is_verb || ((evidence.other_parts | PartBit(evidence.other_part)) & verb) != 0;
      is_plural = is_plural || evidence.other_gender == Gender::kPlural;
    }
    const std::string& word = pending_[other.rows[other.starts[group]]].target;
    if (is_verb) {
      for (std::string& form : GermanPresentForms(word)) forms[std::move(form)].push_back(group);
    }
    if (is_plural) {
      if (std::string form = GermanDativePlural(word); !form.empty()) {
        forms[std::move(form)].push_back(group);
      }
    }
  }
  const std::vector<std::string_view> texts = FormTextsNotGiven(forms, other, 1);
  if (texts.empty()) return {};
  // Per row, the highest rank of its English text so far: a form's row comes after those.
  std::vector<uint32_t> english_group;
  std::vector<int64_t> last_ranks = LastRanks(english, 0, english_group);
  std::vector<PendingRow> added;
  // Per word, its first meanings by their rank among its own (trg1), found once for all
  // its forms.
  std::unordered_map<uint32_t, std::vector<uint32_t>> firsts;
  auto first_meanings = [&](uint32_t group) -> const std::vector<uint32_t>& {
    auto [found, created] = firsts.try_emplace(group);
    if (created) {
      std::vector<uint32_t>& by_rank = found->second;
      by_rank.assign(other.rows.begin() + other.starts[group],
                     other.rows.begin() + other.starts[group + 1]);
      std::sort(by_rank.begin(), by_rank.end(),
                [&](uint32_t a, uint32_t b) { return pending_[a].trg1 < pending_[b].trg1; });
    }
    return found->second;
  };
  for (const std::string_view text : texts) {
    const std::string trg = EncodeEntry(text, other_.language);
    if (extending_ && MaxStoredRank(trg, 1) > 0) continue;
    const size_t before = added.size();
    int64_t rank = 0;
    for (const uint32_t group : forms.find(text)->second) {
      const std::vector<uint32_t>& by_rank = first_meanings(group);
      int taken = 0;
      for (size_t i = 0; i < by_rank.size() && taken < kGermanFormMeanings; ++i) {
        const PendingRow& word_row = pending_[by_rank[i]];
        const bool repeated =
            std::any_of(added.begin() + static_cast<std::ptrdiff_t>(before), added.end(),
                        [&](const PendingRow& row) { return row.src == word_row.src; });
        if (repeated) continue;
        PendingRow row;
        row.src = word_row.src;
        row.trg = trg;
        row.src1 = ++last_ranks[english_group[by_rank[i]]];
        row.trg1 = ++rank;
        row.source = word_row.source;
        row.target = std::string(text);
        added.push_back(std::move(row));
        ++taken;
      }
    }
    if (added.size() > before) ++counts_.german_form_texts;
  }
  counts_.german_forms += static_cast<int64_t>(added.size());
  return added;
}

bool EntryImporter::MayBeNoun(std::string_view english) const {
  // WordNet's index of nouns knows best, where it is there and knows the word.
  if (inflections_.Knows(english)) return inflections_.IsNoun(english);
  const EnglishWordUses::Uses* uses = english_uses_.UsesOf(english);
  if (uses == nullptr) return true;
  uint32_t used = 0;
  for (const uint32_t count_of_part : *uses) used += count_of_part;
  return used < kNeverNounUses || (*uses)[0] > 0;
}

bool EntryImporter::IsCommonWord(std::string_view english, uint32_t least_uses) const {
  if (english.find(' ') != std::string_view::npos) return false;
  const EnglishWordUses::Uses* uses = english_uses_.UsesOf(english);
  if (uses == nullptr) return false;
  uint32_t used = 0;
  for (const uint32_t count_of_part : *uses) used += count_of_part;
  return used >= least_uses;
}

SenseOrderCount EntryImporter::CountSenseOrders(const SideGroups& english) const {
  SenseOrderCount count;
  const std::vector<uint32_t>& rows = english.rows;
  const std::vector<uint32_t>& starts = english.starts;
  for (size_t group = 0; group + 1 < starts.size(); ++group) {
    if (!IsCommonWord(pending_[rows[starts[group]]].source, SenseOrderCount::kCommonUses)) {
      continue;
    }
    // The one-word meaning the English entry gives first.
    const PendingRow* first = nullptr;
    int meanings = 0;
    for (size_t i = starts[group]; i < starts[group + 1]; ++i) {
      const PendingRow& row = pending_[rows[i]];
      const MeaningEvidence& evidence = row.evidence;
      if (evidence.english_sense == MeaningEvidence::kAbsent ||
          row.target.find(' ') != std::string::npos) {
        continue;
      }
      ++meanings;
      if (first == nullptr ||
          std::tie(evidence.english_sense, evidence.english_position) <
              std::tie(first->evidence.english_sense, first->evidence.english_position)) {
        first = &row;
      }
    }
    if (meanings < 2 || first->evidence.other_sense == MeaningEvidence::kAbsent) continue;
    ++count.words;
    if (first->evidence.other_sense == 0) ++count.given_back_first;
  }
  return count;
}

CognateCount EntryImporter::CountCognatesFirst(const SideGroups& english) const {
  CognateCount count;
  const std::vector<uint32_t>& rows = english.rows;
  const std::vector<uint32_t>& starts = english.starts;
  for (size_t group = 0; group + 1 < starts.size(); ++group) {
    const PendingRow& first = pending_[rows[starts[group]]];
    if (!IsCommonWord(first.source, CognateCount::kCommonUses)) continue;
    bool cognate = false;
    bool other_word = false;
    for (size_t i = starts[group]; i < starts[group + 1]; ++i) {
      const PendingRow& row = pending_[rows[i]];
      if (row.target.find(' ') != std::string::npos) continue;
      (IsCognate(row.source, row.target) ? cognate : other_word) = true;
    }
    if (!cognate || !other_word || !first.first_of_other) continue;
    ++count.words;
    if (IsCognate(first.source, first.target)) ++count.cognates_first;
  }
  return count;
}

namespace {

// The length of the longest run of letters that `a` and `b` share.
size_t CommonLetters(std::string_view a, std::string_view b) {
  size_t best = 0;
  std::vector<size_t> previous(b.size() + 1, 0);
  std::vector<size_t> current(b.size() + 1, 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
      best = std::max(best, current[j]);
    }
    std::swap(previous, current);
  }
  return best;
}

}  // namespace

void EntryImporter::RankFormsAsTheirWords(const SideGroups& groups) {
  // The words that forms are of, and the groups of their rows.
  TextMap<size_t> word_groups;
  for (const PendingRow& row : pending_) {
    if (!row.form_of.empty()) word_groups.try_emplace(row.form_of, SIZE_MAX);
  }
  if (word_groups.empty()) return;
  const std::vector<uint32_t>& rows = groups.rows;
  const std::vector<uint32_t>& starts = groups.starts;
  for (size_t group = 0; group + 1 < starts.size(); ++group) {
    auto word = word_groups.find(pending_[rows[starts[group]]].target);
    if (word != word_groups.end()) word->second = group;
  }
  // Per word, its meanings' places, looked up as the forms need them.
  std::unordered_map<size_t, TextMap<size_t>> places;
  auto place_in = [&](size_t group, std::string_view english) {
    auto [entry, created] = places.try_emplace(group);
    if (created) {
      for (size_t i = starts[group]; i < starts[group + 1]; ++i) {
        entry->second.try_emplace(pending_[rows[i]].source, i - starts[group]);
      }
    }
    size_t best = SIZE_MAX;
    for (const std::string& base : english_forms_.Of(english)) {
      auto found = entry->second.find(base);
      if (found != entry->second.end()) best = std::min(best, found->second);
    }
    return best;
  };
  struct Keyed {
    size_t apart;  // letters of the form's word that the form lacks (CommonLetters)
    size_t place;  // of the row's meaning among its word's; SIZE_MAX when none
    uint32_t row;
  };
  std::vector<Keyed> order;
  std::vector<int64_t> ranks;
  for (size_t group = 0; group + 1 < starts.size(); ++group) {
    const size_t start = starts[group];
    const size_t end = starts[group + 1];
    // Only where the first meaning is a form's: «weiß» is the adjective «white» before
    // it is a form of «wissen».
    if (end - start < 2 || pending_[rows[start]].form_of.empty()) continue;
    order.clear();
    bool any = false;
    const std::string& form = pending_[rows[start]].target;
    for (size_t i = start; i < end; ++i) {
      const PendingRow& row = pending_[rows[i]];
      Keyed keyed{SIZE_MAX, SIZE_MAX, rows[i]};
      if (!row.form_of.empty()) {
        const size_t word = word_groups.find(row.form_of)->second;
        if (word != SIZE_MAX && word != group) keyed.place = place_in(word, row.source);
        // Of the words a form's entries refer to, its own shares the most letters with
        // it: «geschrieben» is «schreiben»'s («written»), not «verfassen»'s («authored»).
        if (keyed.place != SIZE_MAX) {
          keyed.apart = row.form_of.size() - CommonLetters(form, row.form_of);
        }
      }
      any = any || keyed.place != SIZE_MAX;
      order.push_back(keyed);
    }
    if (!any) continue;
    // The same ranks, in the new order: those whose word ranks them, by that, first.
    ranks.clear();
    for (const Keyed& keyed : order) ranks.push_back(pending_[keyed.row].trg1);
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
      return std::tie(a.apart, a.place) < std::tie(b.apart, b.place);
    });
    for (size_t i = 0; i < order.size(); ++i) pending_[order[i].row].trg1 = ranks[i];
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
  // In the order of the English index: the inserts walk that index from one end to the
  // other instead of jumping about in it, and a new index is built from rows in its order,
  // which its sort passes through quickly.
  if (!ranked_) {
    std::sort(pending_.begin(), pending_.end(), [](const PendingRow& a, const PendingRow& b) {
      return a.src != b.src ? a.src < b.src : a.src1 < b.src1;
    });
    write_order_.resize(pending_.size());
    for (uint32_t i = 0; i < pending_.size(); ++i) write_order_[i] = i;
  }
  for (uint32_t place : write_order_) {
    const PendingRow& row =
        place < pending_.size() ? pending_[place] : form_rows_[place - pending_.size()];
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
  // Worker threads and a cache size only: a failure makes the sorts slower, not wrong.
  if (!indexes.empty()) static_cast<void>(db_.Execute(kIndexSort));
  for (const std::string& sql : indexes) {
    if (!db_.Execute(sql.c_str())) {
      Fail("cannot build the indexes");
      transaction_.reset();
      pending_.clear();
      return false;
    }
  }
  written_ += static_cast<int64_t>(pending_.size() + form_rows_.size());
  pending_.clear();
  form_rows_.clear();
  write_order_.clear();
  return true;
}

std::vector<std::string_view> EntryImporter::ComposedAlike(std::string_view english, size_t bridges,
                                                           bool one_way_too) const {
  const bool nouns_too = MayBeNoun(english);
  std::vector<std::pair<std::string_view, size_t>> votes;
  for (const MeaningBridge& bridge : bridges_) {
    for (const MeaningBridge::Reached& meaning :
         one_way_too ? bridge.ReachedFrom(english, MeaningBridge::kComposedPlace, nouns_too)
                     : bridge.ComposedMeanings(english, nouns_too)) {
      auto vote = std::find_if(votes.begin(), votes.end(),
                               [&](const auto& other) { return other.first == meaning.text; });
      if (vote == votes.end()) {
        votes.emplace_back(meaning.text, 1);
      } else {
        ++vote->second;
      }
    }
  }
  std::vector<std::string_view> texts;
  for (const auto& [text, count] : votes) {
    if (count >= bridges) texts.push_back(text);
  }
  return texts;
}

bool EntryImporter::AddBridgedMeanings(const GivenTexts& given) {
  // Per English text, how many bridges lead from it; sorted, so that the rows come in
  // the same order each time.
  std::map<std::string, size_t, std::less<>> missing;
  for (const MeaningBridge& bridge : bridges_) {
    bridge.ForEachEnglishText([&](std::string_view english) {
      if (!given.contains(english)) ++missing[std::string(english)];
    });
  }
  // Plurals of the nouns given get their words' meanings (UseEnglishForms), which the
  // pair's dictionaries rank, not the bridges' («books»: «livre», not «baie»): those of
  // words with a meaning said to be a noun, or with none said to be of any part.
  if (!inflections_.empty()) {
    // The nouns given that a missing text may be the plural of, and what their meanings
    // are said to be.
    TextMap<uint8_t> singular_parts;
    for (const auto& [english, leading] : missing) {
      for (std::string& noun : inflections_.SingularsOf(english)) {
        if (given.contains(noun)) singular_parts.emplace(std::move(noun), 0);
      }
    }
    for (const PendingRow& row : pending_) {
      if (auto found = singular_parts.find(row.source); found != singular_parts.end()) {
        found->second |= PartsSaid(row.evidence);
      }
    }
    const uint8_t noun_bit = PartBit(PartOfSpeech::kNoun);
    std::erase_if(missing, [&](const auto& entry) {
      for (const std::string& noun : inflections_.SingularsOf(entry.first)) {
        const auto found = singular_parts.find(noun);
        if (found == singular_parts.end()) continue;
        if (found->second != 0 && (found->second & noun_bit) == 0) continue;
        for (const EnglishForms::Form& form : inflections_.Of(noun)) {
          if ((form.of & EnglishForms::kPlural) && form.text == entry.first) return true;
        }
      }
      return false;
    });
  }
  for (const auto& [english, leading] : missing) {
    if (leading < std::min(kFillingBridges, bridges_.size())) continue;
    if (extending_ && MaxStoredRank(EncodeEntry(english, english_.language), 0) > 0) continue;
    if (!error_.ok()) return false;
    const int64_t before = static_cast<int64_t>(pending_.size());
    std::vector<std::string_view> texts = ComposedAlike(english, 1);
    // Where no way goes both ways, those that several bridges reach alike even so.
    if (texts.empty() && bridges_.size() >= kFillingBridges) {
      texts = ComposedAlike(english, kFillingBridges, true);
    }
    for (const std::string_view text : texts) {
      if (AddPair(Prepare(english, text), MeaningEvidence()) == ImportResult::kFailed) {
        return false;
      }
    }
    const int64_t added = static_cast<int64_t>(pending_.size()) - before;
    counts_.bridged += added;
    if (added > 0) ++counts_.bridged_texts;
  }
  return true;
}

bool EntryImporter::AddAgreedMeanings(const GivenTexts& given) {
  if (bridges_.size() < kAgreeingBridges) return true;
  // The English texts the pairs given have, that enough bridges lead from at all.
  TextMap<size_t> leading;
  for (const MeaningBridge& bridge : bridges_) {
    bridge.ForEachEnglishText([&](std::string_view english) {
      if (given.contains(english)) ++leading[std::string(english)];
    });
  }
  std::vector<std::string_view> texts;
  for (const auto& [english, bridges] : leading) {
    if (bridges >= kAgreeingBridges) texts.push_back(english);
  }
  std::sort(texts.begin(), texts.end());  // the rows in the same order each time
  std::string key;
  for (const std::string_view english : texts) {
    bool added = false;
    // By any way: that three third languages agree makes up for a way only one
    // direction's dictionary gives.
    for (const std::string_view text :
         ComposedAlike(english, kAgreeingBridges, /*one_way_too=*/true)) {
      ImportCandidate pair = Prepare(english, text);
      if (pair.check != EntryCheck::kPassed) continue;
      PairKey(EncodeEntry(pair.source, english_.language),
              EncodeEntry(pair.target, other_.language), key);
      if (pending_pairs_.Find(key) > 0) continue;  // a meaning the text has already
      if (AddPair(std::move(pair), MeaningEvidence()) == ImportResult::kFailed) return false;
      ++counts_.agreed;
      added = true;
    }
    if (added) ++counts_.agreed_texts;
  }
  return true;
}

bool EntryImporter::AddArticleMeanings() {
  ArticlePhrases phrases;
  {
    std::vector<ImportedPair> pairs;
    pairs.reserve(pending_.size());
    for (const PendingRow& row : pending_) pairs.push_back({row.source, row.target, &row.evidence});
    phrases = FindArticlePhrases(pairs);
  }  // the views end before rows are added
  for (const size_t place : phrases.composed) pending_[place].article_composed = true;
  for (const ArticlePhrases::Added& added : phrases.added) {
    ImportCandidate pair = Prepare(added.english, added.other);
    if (pair.check != EntryCheck::kPassed) continue;
    const size_t before = pending_.size();
    if (AddPair(std::move(pair), added.evidence) == ImportResult::kFailed) return false;
    if (pending_.size() > before) {
      pending_.back().article_composed = true;
      ++counts_.article_phrases;
    }
  }
  return true;
}

bool EntryImporter::AddPhraseWordMeanings() {
  std::vector<PhraseWord> words;
  {
    std::vector<ImportedPair> pairs;
    pairs.reserve(pending_.size());
    for (const PendingRow& row : pending_) pairs.push_back({row.source, row.target, &row.evidence});
    words = FindPhraseWords(pairs);
  }  // the views end before rows are added
  // The word whose meanings are being added.
  std::string_view word;
  int place = 0;
  bool stored = false;  // the dictionary has the word already
  for (const PhraseWord& found : words) {
    if (found.other != word) {
      word = found.other;
      place = 0;
      stored = extending_ && MaxStoredRank(EncodeEntry(found.other, other_.language), 1) > 0;
      if (!error_.ok()) return false;
    }
    if (stored) continue;
    ImportCandidate pair = Prepare(found.english, found.other);
    if (pair.check != EntryCheck::kPassed) continue;
    const size_t before = pending_.size();
    if (AddPair(std::move(pair), MeaningEvidence()) == ImportResult::kFailed) return false;
    if (pending_.size() == before) continue;
    pending_.back().phrase_place = place;
    if (place++ == 0) ++counts_.phrase_word_texts;
    ++counts_.phrase_words;
  }
  return true;
}

StoreStatus EntryImporter::Finish() {
  if (!PrepareWriting()) return error_;
  bool added = true;
  if (ranked_ && add_missing_ && !bridges_.empty()) {
    // The English texts the pairs given have, before any is added to.
    GivenTexts given;
    for (const PendingRow& row : pending_) given.insert(row.source);
    added = AddAgreedMeanings(given) && AddBridgedMeanings(given);
  }
  if (added && ranked_) added = AddArticleMeanings() && AddPhraseWordMeanings();
  if (!added) {
    transaction_.reset();
    pending_.clear();
    return error_;
  }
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
