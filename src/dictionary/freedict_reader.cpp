/*
 * Turns a dictd index and its definitions file into ranked entries and hands them to a callback in
 * index order. ReadFreedict loads both files, checks the index lines, then has ParseEntry parse
 * the definitions in blocks on up to eight threads. The usable ones pass, on the calling thread,
 * through a single EntryMerger, which joins neighbouring definitions of one headword, sorts their
 * senses and drops repeated translations. The merger holds back the first entries until it knows
 * whether translations are listed alphabetically, so Finish must follow the last Add. A false from
 * the callback ends the reading.
 */
#include "dictionary/freedict_reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>

#include "dictionary/alphabetical_senses.h"
#include "dictionary/dictd_index.h"
#include "dictionary/dictzip_file.h"
#include "dictionary/file_system.h"
#include "dictionary/freedict_definition.h"
#include "dictionary/mueller_definition.h"
#include "dictionary/sentence_lines.h"

namespace corvane {
namespace {

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t size = text.size();
  while (i < size) {
    // Eight ASCII bytes at a time: most of a definition is ASCII.
    while (i + 8 <= size) {
      uint64_t block;
      std::memcpy(&block, text.data() + i, 8);
      // The mask picks the top bit of each of the eight bytes, which is set only outside ASCII.
      // Such a block goes to the bytewise path below, and the next character tries whole blocks
      // again.
      if ((block & 0x8080808080808080ULL) != 0) break;
      i += 8;
    }
    // The block loop may have used up the text exactly, and text[i] would then lie past its end.
    if (i >= size) break;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    uint32_t value = 0;
    // C0 and C1 could only begin overlong two-byte forms, so they are refused here and the range
    // check below needs no case for extra == 1.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      value = c & 0x07;
    } else {
      return false;
    }
    // The sequence takes extra + 1 bytes: with two bytes left and extra == 2 it is cut off.
    if (size - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and then 0x20AC,
      // the euro sign.
      value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((extra == 2 && value < 0x800) || (extra == 3 && value < 0x10000) ||
        (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// Both spellings occur because the search form of an index drops the hyphen.
bool IsMetaHeadword(std::string_view headword) {
  return headword.starts_with("00database") || headword.starts_with("00-database");
}

// Collects the consecutive index lines of one headword into one entry and orders its
// senses (ReadFreedict).
class EntryMerger {
 public:
  // Only references are kept, so the handler and the counts must outlive the merger.
  EntryMerger(const FreedictEntryHandler& handler, FreedictCounts& counts)
      : handler_(handler), counts_(counts) {}

  // Returns false when the handler asked to stop.
  bool Add(FreedictDefinition definition) {
    // The parsed spelling is compared, case included, not the index's search form. A headword that
    // comes back after another one starts a new entry.
    if (!run_.empty() && definition.headword != run_.front().headword) {
      if (!Flush()) return false;
    }
    run_.push_back(std::move(definition));
    return true;
  }

  // Makes one entry of the run: gives each sense a sort key, then gathers the translations sense
  // by sense in the sorted order. The entry goes to the handler, or to held_ while order_ is
  // undecided. An empty run is no error, so Finish works when nothing was usable.
  bool Flush() {
    if (run_.empty()) return true;
    struct Sense {
      // Indexes into run_ and into that definition's senses; together they still find the sense
      // after sorting.
      uint32_t definition;
      uint16_t number;
      int order;  // lower first
    };
    const PartOfSpeech main = MainPartOfSpeech();
    std::vector<Sense> senses;
    for (uint32_t d = 0; d < run_.size(); ++d) {
      const FreedictDefinition& definition = run_[d];
      for (uint16_t n = 0; n < definition.senses.size(); ++n) {
        const FreedictSense& sense = definition.senses[n];
        // A sense without a part of speech is not put behind the main one. When no sense has one,
        // main is kUnknown and none is minor.
        const bool minor =
            sense.part_of_speech != PartOfSpeech::kUnknown && sense.part_of_speech != main;
        const bool last = definition.short_form || definition.combining_form;
        // A single example counts no more than none.
        const bool illustrated = sense.examples >= 2;
        // Each weight exceeds the sum of the smaller ones, so the criteria never outvote each
        // other. A labelled sense of a minor part of speech without examples gets 4 + 2 + 1 = 7
        // and still precedes any sense of a short form, which has at least 8.
        senses.push_back(
            {d, n,
             (last ? 8 : 0) + (minor ? 4 : 0) + (sense.labelled ? 2 : 0) + (illustrated ? 0 : 1)});
      }
    }
    std::stable_sort(senses.begin(), senses.end(),
                     [](const Sense& a, const Sense& b) { return a.order < b.order; });

    entry_.headword = std::move(run_.front().headword);
    entry_.translations.clear();
    entry_.ranks.clear();
    const bool headword_capital = BeginsWithCapital(entry_.headword);
    const bool headword_all_capitals = IsAllCapitals(entry_.headword);
    for (size_t place = 0; place < senses.size(); ++place) {
      FreedictDefinition& definition = run_[senses[place].definition];
      // Counts the translations of this sense, dropped repeats included: if the first was already
      // given by an earlier sense, the second still gets position 1.
      uint16_t position = 0;
      for (size_t t = 0; t < definition.translations.size(); ++t) {
        if (definition.translation_senses[t] != senses[place].number) continue;
        std::string& translation = definition.translations[t];
        if (std::find(entry_.translations.begin(), entry_.translations.end(), translation) ==
            entry_.translations.end()) {
          FreedictMeaningRank rank;
          // The place counts senses that add no translation too, so the numbers in an entry may
          // have gaps, such as 0 and then 2.
          rank.sense = static_cast<uint16_t>(std::min<size_t>(place, 65535));
          rank.position = position;
          // The examples of a form in brackets are those of the main headword («be»
          // under «was»): they tell how common the sense is for it, not for the form.
          rank.examples = definition.short_form || definition.combining_form
                              ? 0
                              : definition.senses[senses[place].number].examples;
          rank.part_of_speech = definition.senses[senses[place].number].part_of_speech;
          rank.headword_capital = headword_capital;
          rank.headword_gender = definition.headword_gender;
          rank.short_form = definition.short_form;
          rank.lemma = definition.lemma;
          rank.translation_capital = BeginsWithCapital(translation);
          rank.headword_all_capitals = headword_all_capitals;
          rank.translation_all_capitals = IsAllCapitals(translation);
          // Moving is possible because a translation belongs to one sense and is not looked at
          // again in this run.
          entry_.translations.push_back(std::move(translation));
          entry_.ranks.push_back(rank);
        }
        if (position < 65535) ++position;
      }
    }
    run_.clear();
    ++counts_.entries;
    counts_.translations += static_cast<int64_t>(entry_.translations.size());
    if (order_.decided()) return Hand(entry_);
    // The first entries wait until the dictionary's order within senses is known.
    for (size_t begin = 0; begin < entry_.ranks.size();) {
      // Ranks stand in order of sense, so equal numbers are neighbours: senses 0, 0, 2 give order_
      // one group of two translations and one of a single translation.
      size_t end = begin + 1;
      while (end < entry_.ranks.size() && entry_.ranks[end].sense == entry_.ranks[begin].sense)
        ++end;
      order_.Add(std::span<const std::string>(entry_.translations).subspan(begin, end - begin));
      begin = end;
    }
    // Held as a copy, since entry_ is filled anew for the next run. The entry that settles the
    // order is held too and goes out last, which keeps the index order.
    held_.push_back(entry_);
    return order_.decided() ? HandHeld() : true;
  }

  // Hands on the entries still held; false when the handler asked to stop.
  bool Finish() { return Flush() && HandHeld(); }

 private:
  // Changes the entry in place before the handler sees it. Finish can lead here with order_ still
  // undecided, and its answer at that moment is then used.
  bool Hand(FreedictEntry& entry) {
    // In alphabetical order, a translation's place within its sense tells nothing.
    if (order_.alphabetical()) {
      for (FreedictMeaningRank& rank : entry.ranks) rank.position = 0;
    }
    return handler_(entry);
  }
  bool HandHeld() {
    // On a stop held_ keeps its entries, so Finish must not be called after a false: it would hand
    // over the first ones again.
    for (FreedictEntry& held : held_) {
      if (!Hand(held)) return false;
    }
    held_.clear();
    return true;
  }

  // The part of speech of most of the run's senses; of equal counts, the one seen first.
  PartOfSpeech MainPartOfSpeech() const {
    // Indexed by the value of PartOfSpeech, which has six; a new enumerator needs a larger array
    // here and in first.
    std::array<int, 6> counts{};
    std::array<int, 6> first{};
    first.fill(INT32_MAX);
    int seen = 0;
    for (const FreedictDefinition& definition : run_) {
      for (const FreedictSense& sense : definition.senses) {
        const auto kind = static_cast<size_t>(sense.part_of_speech);
        if (sense.part_of_speech == PartOfSpeech::kUnknown) continue;
        ++counts[kind];
        first[kind] = std::min(first[kind], seen++);
      }
    }
    // Slot 0 is kUnknown, whose count stays 0, so any part of speech that occurs replaces it. For
    // one verb followed by one noun the counts are equal, and the verb wins because its first is 0
    // against 1.
    size_t best = 0;
    for (size_t kind = 1; kind < counts.size(); ++kind) {
      if (counts[kind] > counts[best] ||
          (counts[kind] == counts[best] && counts[kind] > 0 && first[kind] < first[best])) {
        best = kind;
      }
    }
    return static_cast<PartOfSpeech>(best);
  }

  const FreedictEntryHandler& handler_;
  FreedictCounts& counts_;
  std::vector<FreedictDefinition> run_;  // definitions of one headword, in index order
  FreedictEntry entry_;
  AlphabeticalSenses order_;
  std::vector<FreedictEntry> held_;  // until order_ has decided
};

// One index line's definition, parsed, or why it is left out.
struct ParsedDefinition {
  // Every kind but kUsable has its own counter in ReadFreedict, so a definition is counted under
  // one reason only.
  enum Kind {
    kUsable,
    kMeta,
    kNotUtf8,
    kWithoutHeadword,
    kWithoutTranslation,
    kCutHeadword
  } kind = kUsable;
  FreedictDefinition definition;
};

// Runs on several threads at once and works from its arguments alone. The caller must have checked
// that offset and length lie within the text, because substr throws for an offset past the end.
ParsedDefinition ParseEntry(const DictdIndexLine& entry, std::string_view text, DictdLayout layout,
                            bool sentence_lines) {
  ParsedDefinition parsed;
  if (IsMetaHeadword(entry.headword)) {
    parsed.kind = ParsedDefinition::kMeta;
    return parsed;
  }
  std::string_view definition_text = text.substr(entry.offset, entry.length);
  // Checked before parsing, so both parsers get valid UTF-8 only.
  if (!IsValidUtf8(entry.headword) || !IsValidUtf8(definition_text)) {
    parsed.kind = ParsedDefinition::kNotUtf8;
    return parsed;
  }
  parsed.definition =
      layout == DictdLayout::kMueller
          ? ParseMuellerDefinition(entry.headword, definition_text)
          : ParseFreedictDefinition(entry.headword, definition_text, sentence_lines);
  // The order decides the reason counted: a cut headword comes before the others, and a definition
  // with neither headword nor translations counts as without headword.
  if (parsed.definition.cut_headword) {
    parsed.kind = ParsedDefinition::kCutHeadword;
  } else if (parsed.definition.headword.empty()) {
    parsed.kind = ParsedDefinition::kWithoutHeadword;
  } else if (parsed.definition.translations.empty()) {
    parsed.kind = ParsedDefinition::kWithoutTranslation;
  }
  return parsed;
}

}  // namespace

std::string DictPathOfIndex(const std::string& index_path) {
  std::string base = index_path;
  if (std::string_view(base).ends_with(".index")) base.resize(base.size() - 6);
  std::error_code ec;
  // The plain file is chosen only when the compressed one is absent. With neither present the
  // .dict.dz name is returned, and the error code overload keeps a failed lookup from throwing.
  if (!std::filesystem::exists(base + ".dict.dz", ec) &&
      std::filesystem::exists(base + ".dict", ec)) {
    return base + ".dict";
  }
  return base + ".dict.dz";
}

DictdLayout LayoutOfIndex(const std::string& index_path) {
  // Only the file name counts, not a folder called mueller on the way to it.
  const std::string name = std::filesystem::path(index_path).filename().string();
  return name.starts_with("mueller") ? DictdLayout::kMueller : DictdLayout::kFreedict;
}

std::optional<FreedictLanguages> FreedictLanguagesOfIndex(const std::string& index_path) {
  if (LayoutOfIndex(index_path) == DictdLayout::kMueller) return FreedictLanguages{"eng", "rus"};
  std::string name = std::filesystem::path(index_path).filename().string();
  std::string_view stem = name;
  if (stem.ends_with(".index")) stem.remove_suffix(6);
  if (stem.starts_with("freedict-")) stem.remove_prefix(9);
  auto is_code = [](std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  };
  // "freedict-eng-deu.index" has become "eng-deu" by now: seven characters with the hyphen at
  // index 3. The length is tested first so that stem[3] exists.
  if (stem.size() != 7 || stem[3] != '-' || !is_code(stem.substr(0, 3)) ||
      !is_code(stem.substr(4))) {
    return std::nullopt;
  }
  return FreedictLanguages{std::string(stem.substr(0, 3)), std::string(stem.substr(4))};
}

FreedictResult ReadFreedict(const std::string& index_path, const FreedictEntryHandler& handler) {
  FreedictResult result;
  StoreResult<std::string> index = ReadWholeFile(index_path);
  if (!index.status) {
    result.status = std::move(index.status);
    return result;
  }
  const std::string dict_path = DictPathOfIndex(index_path);
  DictFileText dict = ReadDictFile(dict_path);
  if (!dict.ok()) {
    result.status = std::move(dict.status);
    return result;
  }
  const std::string_view text = dict.text;

  // The whole index is checked before any entry is handed over, so that a damaged
  // dictionary is refused as a whole rather than imported in part.
  std::vector<DictdIndexLine> entries;
  std::string_view lines = index.value;
  int64_t line_number = 0;
  while (!lines.empty()) {
    size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    // The last line may lack its newline; find then gives npos and the rest is taken whole.
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    // Blank lines count here, unlike in index_lines, so that messages give the line's real place
    // in the file.
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    ++result.counts.index_lines;
    std::optional<DictdIndexLine> entry = ParseDictdIndexLine(line);
    if (!entry) {
      result.status =
          StoreStatus::Error(FullPathName(index_path) + ":" + std::to_string(line_number) +
                             ": not an index line (headword, offset, length)");
      return result;
    }
    // Comparing with the remaining size avoids an overflow of offset + length. In a text of 100
    // bytes, offset 90 allows length 10 but not 11.
    if (entry->offset > text.size() || entry->length > text.size() - entry->offset) {
      result.status = StoreStatus::Error(
          FullPathName(index_path) + ":" + std::to_string(line_number) + ": the definition at " +
          std::to_string(entry->offset) + "+" + std::to_string(entry->length) +
          " lies beyond the end of " + FullPathName(dict_path) + " (" +
          std::to_string(text.size()) + " bytes)");
      return result;
    }
    entries.push_back(*entry);
  }

  if (result.counts.index_lines == 0) {
    result.status = StoreStatus::Error(FullPathName(index_path) + ": holds no index lines");
    return result;
  }

  // Definitions are parsed a block at a time by several threads (parsing is most of
  // the reading) and then merged in the index's order.
  const DictdLayout layout = LayoutOfIndex(index_path);
  const bool sentence_lines = layout != DictdLayout::kMueller && WritesSenseLinesAsSentences(text);
  // One merger serves all blocks, so a headword whose lines cross a block border still gives one
  // entry.
  EntryMerger merger(handler, result.counts);
  // A small dictionary is parsed on this thread alone: starting threads would cost more.
  constexpr size_t kEntriesPerThread = 2048;
  // For 10000 entries on 16 cores this is 10000 / 2048 = 4 threads. The lower bound of 1 also
  // covers hardware_concurrency returning 0, which it may do when the number is unknown.
  const size_t threads = std::clamp<size_t>(
      std::min<size_t>(std::thread::hardware_concurrency(), entries.size() / kEntriesPerThread), 1,
      8);
  constexpr size_t kBlock = 32768;
  std::vector<ParsedDefinition> block;
  for (size_t first = 0; first < entries.size(); first += kBlock) {
    const size_t count = std::min(kBlock, entries.size() - first);
    // Resets every slot, since the last block's definitions were moved out and its kinds would
    // linger.
    block.assign(count, ParsedDefinition{});
    auto parse_range = [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) {
        // No lock is needed: the ranges do not overlap, the vector keeps its size while the
        // threads run, and the other data is only read.
        block[i] = ParseEntry(entries[first + i], text, layout, sentence_lines);
      }
    };
    std::vector<std::thread> workers;
    // Rounded up so that no entry is left over: 10 entries on 4 threads give shares of 3, 3, 3 and
    // 1. The first share is this thread's own, so at most threads - 1 workers start.
    const size_t share = (count + threads - 1) / threads;
    for (size_t begin = share; begin < count; begin += share) {
      workers.emplace_back(parse_range, begin, std::min(count, begin + share));
    }
    parse_range(0, std::min(count, share));
    // All workers must end before the block is read and before the locals they refer to go out of
    // scope.
    for (std::thread& worker : workers) worker.join();

    for (ParsedDefinition& parsed : block) {
      switch (parsed.kind) {
        case ParsedDefinition::kMeta:
          ++result.counts.meta_entries;
          // Goes on with the next definition without telling the merger, so a skipped line does
          // not split a headword's run.
          continue;
        case ParsedDefinition::kNotUtf8:
          ++result.counts.not_utf8;
          continue;
        case ParsedDefinition::kWithoutHeadword:
          ++result.counts.without_headword;
          continue;
        case ParsedDefinition::kWithoutTranslation:
          ++result.counts.without_translation;
          continue;
        case ParsedDefinition::kCutHeadword:
          ++result.counts.cut_headword;
          continue;
        case ParsedDefinition::kUsable:
          break;
      }
      if (!merger.Add(std::move(parsed.definition))) {
        // A stop is not an error: status stays ok, and the counts cover only what was reached.
        result.stopped = true;
        return result;
      }
    }
  }
  // Hands over the last run, which no further headword has flushed, and any entries still held.
  if (!merger.Finish()) result.stopped = true;
  return result;
}

}  // namespace corvane
