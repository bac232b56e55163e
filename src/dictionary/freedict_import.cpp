#include "dictionary/freedict_import.h"

#include <optional>

namespace corvane {

namespace {

constexpr std::string_view kEnglishCode = "eng";

}  // namespace

FreedictPairing PairingOfIndex(const std::string& index_path) {
  FreedictPairing pairing;
  std::optional<FreedictLanguages> languages = FreedictLanguagesOfIndex(index_path);
  if (!languages) {
    pairing.error = index_path +
                    ": the file name does not give the dictionary's languages (as in "
                    "freedict-eng-deu.index)";
  } else if (languages->headwords == kEnglishCode) {
    pairing.english_headwords = true;
  } else if (languages->translations == kEnglishCode) {
    pairing.english_headwords = false;
  } else {
    pairing.error = index_path + ": neither side of the dictionary (" + languages->headwords + "-" +
                    languages->translations + ") is English";
  }
  return pairing;
}

FreedictResult ReadFreedictPairs(const std::string& index_path, const FreedictPairing& pairing,
                                 const FreedictPairHandler& handler) {
  return ReadFreedict(index_path, [&](const FreedictEntry& entry) {
    for (const std::string& translation : entry.translations) {
      const bool go_on = pairing.english_headwords ? handler(entry.headword, translation)
                                                   : handler(translation, entry.headword);
      if (!go_on) return false;
    }
    return true;
  });
}

}  // namespace corvane
