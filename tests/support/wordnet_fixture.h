// WordNet's files as an import reads them beside its tagged counts: cntlist.rev, the
// indexes of nouns, verbs and adjectives and the lists of irregular forms, written for a
// test into a folder.
#ifndef CORVANE_TESTS_SUPPORT_WORDNET_FIXTURE_H_
#define CORVANE_TESTS_SUPPORT_WORDNET_FIXTURE_H_

#include <filesystem>
#include <string>

namespace corvane::testing {

// Each file's lines; those left as they are hold a line of a word the test has no use of,
// so that every file reads.
struct WordNetFiles {
  std::string counts = "house%1:06:00:: 1 100\n";                   // cntlist.rev
  std::string nouns = "house n 12 4 @ ~ #m %p 12 8 03544360  \n";   // index.noun
  std::string verbs = "go v 30 4 @ ~ * + 30 16 01835496  \n";       // index.verb
  std::string adjectives = "old a 8 6 ! & ^ = + 8 4 01643620  \n";  // index.adj
  std::string plurals = "mice mouse\n";                             // noun.exc
  std::string verb_forms = "went go\n";                             // verb.exc
  std::string comparisons = "better good\n";                        // adj.exc
};

// Writes them into `folder`; the counts' file is `folder`/cntlist.rev.
void WriteWordNetFiles(const std::filesystem::path& folder, const WordNetFiles& files = {});

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_WORDNET_FIXTURE_H_
