/*
 * Turns the seven strings of a WordNetFiles into seven files of fixed names in one folder, so a
 * test that sets a single field still gets a complete set.
 */
#include "support/wordnet_fixture.h"

#include "support/temp_folder.h"

namespace corvane::testing {

void WriteWordNetFiles(const std::filesystem::path& folder, const WordNetFiles& files) {
  WriteFileBytes(folder / "cntlist.rev", files.counts);
  WriteFileBytes(folder / "index.noun", files.nouns);
  WriteFileBytes(folder / "index.verb", files.verbs);
  WriteFileBytes(folder / "index.adj", files.adjectives);
  WriteFileBytes(folder / "noun.exc", files.plurals);
  WriteFileBytes(folder / "verb.exc", files.verb_forms);
  WriteFileBytes(folder / "adj.exc", files.comparisons);
}

}  // namespace corvane::testing
