// corvane-cli import --freedict: a FreeDict dictionary read, and its pairs converted and
// folded, on threads of its own, so that the dictionaries of a pair are read at the same
// time while the import takes their pairs one dictionary after the other, in order.
#ifndef CORVANE_CLI_CLI_IMPORT_READING_H_
#define CORVANE_CLI_CLI_IMPORT_READING_H_

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/cli_import.h"
#include "dictionary/freedict_import.h"
#include "dictionary/freedict_reader.h"
#include "dictionary/meaning_ranking.h"

namespace corvane::cli {

// One meaning read: the pair made ready for the importer and where the dictionary puts it.
struct ReadMeaning {
  ConvertedPair pair;
  MeaningEvidence evidence;
  std::string form_of;  // folded, 8-bit: the word the other text is a form of, or empty
};

class FreedictReading {
 public:
  // Starts reading the dictionary of `index_file` (ReadFreedictPairs), its pairs
  // converted by `run`, which must outlive this.
  FreedictReading(std::string index_file, FreedictPairing pairing, const ImportRun& run);
  ~FreedictReading();  // stops a reading not finished and waits for its threads
  FreedictReading(const FreedictReading&) = delete;
  FreedictReading& operator=(const FreedictReading&) = delete;

  // The next meanings in the dictionary's order, waiting until some are ready; empty
  // once all have been taken. `headwords` becomes the headwords read up to the last.
  std::vector<ReadMeaning> Next(int64_t& headwords);
  // The reading's outcome, once Next has given nothing.
  const FreedictResult& result() const { return result_; }

 private:
  // Chunks handed from one thread to another, in order.
  template <typename Chunk>
  class Queue {
   public:
    void Push(Chunk chunk) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        chunks_.push_back(std::move(chunk));
      }
      ready_.notify_one();
    }
    // No chunk follows.
    void Close() {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
      }
      ready_.notify_one();
    }
    // The next chunk, waiting for it; nothing once the queue is closed and empty.
    std::optional<Chunk> Pop() {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return closed_ || !chunks_.empty(); });
      if (chunks_.empty()) return std::nullopt;
      Chunk chunk = std::move(chunks_.front());
      chunks_.pop_front();
      return chunk;
    }

   private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Chunk> chunks_;
    bool closed_ = false;
  };

  // A meaning as the dictionary gives it (UTF-8), before conversion.
  struct RawMeaning {
    std::string english;
    std::string other;
    MeaningEvidence evidence;
    std::string form_of;  // the other text's word, where it is a form of one
  };
  template <typename Meaning>
  struct Chunk {
    std::vector<Meaning> meanings;
    int64_t headwords = 0;  // read up to the chunk's last meaning
  };

  // Reads the dictionary into raw_ (the reading thread).
  void Read();
  // Converts the chunks of raw_ into ready_ (the converting thread).
  void Convert();

  const std::string index_file_;
  const FreedictPairing pairing_;
  const ImportRun& run_;
  std::atomic<bool> stop_{false};
  FreedictResult result_;  // written by the reading thread before it closes raw_
  Queue<Chunk<RawMeaning>> raw_;
  Queue<Chunk<ReadMeaning>> ready_;
  // Last: they start once the members above are made.
  std::thread reading_;
  std::thread converting_;
};

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_READING_H_
