// corvane-cli import --freedict: a FreeDict dictionary read, and its pairs converted and
// folded, on a thread of its own, so that the dictionaries of a pair are read at the same
// time while the import takes their pairs one dictionary after the other, in order.
#ifndef CORVANE_CLI_CLI_IMPORT_READING_H_
#define CORVANE_CLI_CLI_IMPORT_READING_H_

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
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
};

class FreedictReading {
 public:
  // Starts reading the dictionary of `index_file` (ReadFreedictPairs), its pairs
  // converted by `run`, which must outlive this.
  FreedictReading(std::string index_file, FreedictPairing pairing, const ImportRun& run);
  ~FreedictReading();  // stops a reading not finished and waits for its thread
  FreedictReading(const FreedictReading&) = delete;
  FreedictReading& operator=(const FreedictReading&) = delete;

  // The next meanings in the dictionary's order, waiting until some are read; empty
  // once all have been taken. `headwords` becomes the headwords read up to the last.
  std::vector<ReadMeaning> Next(int64_t& headwords);
  // The reading's outcome, once Next has given nothing.
  const FreedictResult& result() const { return result_; }

 private:
  struct Chunk {
    std::vector<ReadMeaning> meanings;
    int64_t headwords = 0;
  };
  void Read();
  void Hand(Chunk chunk);

  const std::string index_file_;
  const FreedictPairing pairing_;
  const ImportRun& run_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Chunk> chunks_;  // read, not yet taken
  bool done_ = false;
  std::atomic<bool> stop_{false};
  FreedictResult result_;  // written by the reading thread before done_
  std::thread thread_;     // last: it starts once the members above are made
};

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_READING_H_
