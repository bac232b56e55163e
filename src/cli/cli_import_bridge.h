// corvane-cli import --bridge / --bridge-freedict: what a third language says of the
// meanings being imported (MeaningBridge).
#ifndef CORVANE_CLI_CLI_IMPORT_BRIDGE_H_
#define CORVANE_CLI_CLI_IMPORT_BRIDGE_H_

#include <string>
#include <vector>

#include "base/store_status.h"
#include "cli/cli_session.h"
#include "dictionary/meaning_bridge.h"

namespace corvane::cli {

// For each of `dictionary_files`, a dictionary of English and a third language (its name
// says which: "engger.dic"): the English texts' first meanings there, and the texts that
// the FreeDict dictionaries among `index_files` whose names give that language and
// `other` translate between the two, in either direction (freedict-deu-fra.index,
// freedict-fra-deu.index). Read at once, a thread each. An error names the file: one
// that is no such dictionary, an index file of none of the third languages, a third
// language without one. Of each English text, its first `english_meanings` meanings
// lead on (MeaningBridge::english_meanings).
struct BridgesRead {
  std::vector<MeaningBridge> bridges;  // in the order of the dictionary files
  std::string report;                  // what each holds, a line each, for standard output
};
StoreResult<BridgesRead> ReadBridges(const std::vector<std::string>& dictionary_files,
                                     const std::vector<std::string>& index_files,
                                     const CliSession& session, LanguageId other,
                                     int english_meanings = MeaningBridge::kEnglishMeanings);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_BRIDGE_H_
