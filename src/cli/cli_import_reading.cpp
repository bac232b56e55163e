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
  if (english_headwords) {
    evidence.english_sense = rank.sense;
    evidence.english_position = rank.position;
    evidence.english_examples = rank.examples;
    evidence.english_capital = rank.headword_capital;
    evidence.other_capital = rank.translation_capital;
  } else {
    evidence.other_sense = rank.sense;
    evidence.other_position = rank.position;
    evidence.other_examples = rank.examples;
    evidence.other_capital = rank.headword_capital;
    evidence.english_capital = rank.translation_capital;
  }
  return evidence;
}

}  // namespace

FreedictReading::FreedictReading(std::string index_file, FreedictPairing pairing,
                                 const ImportRun& run)
    : index_file_(std::move(index_file)),
      pairing_(std::move(pairing)),
      run_(run),
      thread_(&FreedictReading::Read, this) {}

FreedictReading::~FreedictReading() {
  stop_ = true;
  thread_.join();
}

void FreedictReading::Hand(Chunk chunk) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    chunks_.push_back(std::move(chunk));
  }
  ready_.notify_one();
}

void FreedictReading::Read() {
  const bool english_headwords = pairing_.english_headwords;
  Chunk chunk;
  int64_t headwords = 0;
  std::string headword;
  FreedictResult result = ReadFreedictPairs(
      index_file_, pairing_,
      [&](std::string_view english, std::string_view text, FreedictMeaningRank rank) {
        const std::string_view head = english_headwords ? english : text;
        if (head != headword) {
          headword.assign(head);
          ++headwords;
        }
        chunk.meanings.push_back(
            {run_.Convert(english, text), EvidenceOf(rank, english_headwords)});
        if (chunk.meanings.size() >= kChunkMeanings) {
          chunk.headwords = headwords;
          Hand(std::move(chunk));
          chunk = Chunk();
          chunk.meanings.reserve(kChunkMeanings);
        }
        return !stop_;
      });
  chunk.headwords = headwords;
  if (!chunk.meanings.empty()) Hand(std::move(chunk));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = std::move(result);
    done_ = true;
  }
  ready_.notify_one();
}

std::vector<ReadMeaning> FreedictReading::Next(int64_t& headwords) {
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait(lock, [this] { return done_ || !chunks_.empty(); });
  if (chunks_.empty()) return {};
  Chunk chunk = std::move(chunks_.front());
  chunks_.pop_front();
  headwords = chunk.headwords;
  return std::move(chunk.meanings);
}

}  // namespace corvane::cli
