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

// The English texts' first meanings from `dictionary_file`, the dictionary of English and
// the third language (its name says which: "engger.dic"), and the texts that the FreeDict
// dictionaries of `index_files` translate between that language and `other`, in either
// direction (freedict-deu-fra.index, freedict-fra-deu.index). An error names the file.
StoreResult<MeaningBridge> ReadBridge(const std::string& dictionary_file,
                                      const std::vector<std::string>& index_files,
                                      const CliSession& session, LanguageId other);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_BRIDGE_H_
