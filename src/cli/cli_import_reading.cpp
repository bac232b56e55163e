/*
 * Reads one FreeDict dictionary through two threads and two queues. Read gathers meanings into
 * chunks for raw_, Convert turns each raw chunk into one ready_ chunk of the same order, and Next
 * hands these to the importing thread. The end travels the same way: Read closes raw_, Convert
 * drains it and closes ready_, and Next then returns an empty vector. The queues have no size
 * limit, so a dictionary whose turn has not come is still read on.
 */
#include "cli/cli_import_reading.h"

#include <string_view>
#include <utility>

namespace corvane::cli {
namespace {

// Meanings handed over at a time: few enough to keep the import busy from the start,
// many enough that the handing costs nothing.
constexpr size_t kChunkMeanings = 8192;

// The evidence of one meaning from the dictionary whose headwords are English or not.
MeaningEvidence EvidenceOf(const FreedictMeaningRank& rank, bool english_headwords) {
  MeaningEvidence evidence;
  // The rank speaks of headword and translation, the evidence of English and the other language,
  // so the direction decides the side. With German headwords, sense 2 becomes other_sense 2 and
  // headword_capital becomes other_capital, while the English sense keeps its default.
  if (english_headwords) {
    evidence.english_sense = rank.sense;
    evidence.english_position = rank.position;
    evidence.english_examples = rank.examples;
    evidence.english_part = rank.part_of_speech;
    evidence.english_capital = rank.headword_capital;
    evidence.other_capital = rank.translation_capital;
    evidence.english_all_capitals = rank.headword_all_capitals;
    evidence.other_all_capitals = rank.translation_all_capitals;
    evidence.english_short_form = rank.short_form;
  } else {
    evidence.other_sense = rank.sense;
    evidence.other_position = rank.position;
    evidence.other_examples = rank.examples;
    evidence.other_part = rank.part_of_speech;
    evidence.other_capital = rank.headword_capital;
    evidence.english_capital = rank.translation_capital;
    evidence.other_all_capitals = rank.headword_all_capitals;
    evidence.english_all_capitals = rank.translation_all_capitals;
    evidence.other_gender = rank.headword_gender;
    evidence.other_short_form = rank.short_form;
  }
  return evidence;
}

}  // namespace

// Reading (definitions merged and ordered) and converting (code pages, folding) take
// about as long each: they run on two threads, one after the other in a pipeline.
FreedictReading::FreedictReading(std::string index_file, FreedictPairing pairing,
                                 const ImportRun& run)
    : index_file_(std::move(index_file)),
      pairing_(std::move(pairing)),
      run_(run),
      reading_(&FreedictReading::Read, this),
      converting_(&FreedictReading::Convert, this) {}

// Both threads use this object's queues, so they must end before its members go. Convert leaves
// its loop only after Read has closed raw_.
FreedictReading::~FreedictReading() {
  stop_ = true;
  reading_.join();
  converting_.join();
}

void FreedictReading::Read() {
  const bool english_headwords = pairing_.english_headwords;
  Chunk<RawMeaning> chunk;
  int64_t headwords = 0;
  std::string headword;
  FreedictResult result = ReadFreedictPairs(
      index_file_, pairing_,
      [&](std::string_view english, std::string_view text, FreedictMeaningRank rank) {
        const std::string_view head = english_headwords ? english : text;
        // Only a change from the previous headword counts: "run", "run", "walk" make 2.
        // HeadwordsOf counts the index the same way, which keeps the progress total comparable.
        if (head != headword) {
          headword.assign(head);
          ++headwords;
        }
        // The lemma belongs to the headword, so it is kept only when the headword is the other
        // language's text.
        chunk.meanings.push_back({std::string(english), std::string(text),
                                  EvidenceOf(rank, english_headwords),
                                  english_headwords ? std::string() : std::move(rank.lemma)});
        if (chunk.meanings.size() >= kChunkMeanings) {
          chunk.headwords = headwords;
          raw_.Push(std::move(chunk));
          chunk = Chunk<RawMeaning>();
          chunk.meanings.reserve(kChunkMeanings);
        }
        return !stop_;
      });
  chunk.headwords = headwords;
  // An empty chunk is never pushed, because Next's empty vector means the end. 20000 meanings go
  // out as 8192, 8192 and 3616.
  if (!chunk.meanings.empty()) raw_.Push(std::move(chunk));
  // Must come before Close: the queues' locks then make the result visible to whoever has seen
  // Next return nothing.
  result_ = std::move(result);
  raw_.Close();
}

void FreedictReading::Convert() {
  while (std::optional<Chunk<RawMeaning>> raw = raw_.Pop()) {
    if (stop_) continue;  // no one takes them any more
    Chunk<ReadMeaning> chunk;
    chunk.headwords = raw->headwords;
    chunk.meanings.reserve(raw->meanings.size());
    for (const RawMeaning& meaning : raw->meanings) {
      std::string form_of;
      // The word is converted beside the same English text and only its target is kept. If it is
      // not held, form_of stays empty and the meaning still goes on.
      if (!meaning.form_of.empty()) {
        ConvertedPair word = run_.Convert(meaning.english, meaning.form_of);
        if (word.held) form_of = std::move(word.pair.target);
      }
      chunk.meanings.push_back(
          {run_.Convert(meaning.english, meaning.other), meaning.evidence, std::move(form_of)});
    }
    ready_.Push(std::move(chunk));
  }
  ready_.Close();
}

// At the end `headwords` keeps its last value.
std::vector<ReadMeaning> FreedictReading::Next(int64_t& headwords) {
  std::optional<Chunk<ReadMeaning>> chunk = ready_.Pop();
  if (!chunk) return {};
  headwords = chunk->headwords;
  return std::move(chunk->meanings);
}

}  // namespace corvane::cli
