#include "dictionary/freedict_import.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "dictionary/freedict_definition.h"
#include "languages/language_names.h"

namespace corvane {

namespace {

constexpr std::string_view kEnglishCode = "eng";

bool HasCapital(std::string_view text) {
  int32_t i = 0;
  const int32_t length = static_cast<int32_t>(text.size());
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(text.data(), i, length, c);
    if (c >= 0 && u_isupper(c)) return true;
  }
  return false;
}

// Hands over the pairs of the entries of one search form, which the index keeps together.
// When headwords differ only in case, the ones in small letters go first and their
// meanings get the better ranks: English writes its common words in small letters («it»
// and «IT», «set» and «Set!»), and German's capitalised twin of a verb or an adjective
// is mostly its noun («Kaufen», «Gut» beside «kaufen», «gut»).
class SearchFormGroup {
 public:
  SearchFormGroup(const FreedictPairing& pairing, const FreedictPairHandler& handler)
      : pairing_(pairing), handler_(handler) {}

  bool Add(const FreedictEntry& entry) {
    std::string form = DictdSearchForm(entry.headword);
    if (!entries_.empty() && form != form_ && !Flush()) return false;
    form_ = std::move(form);
    entries_.push_back(entry);
    return true;
  }

  bool Flush() {
    std::stable_partition(entries_.begin(), entries_.end(),
                          [](const FreedictEntry& entry) { return !HasCapital(entry.headword); });
    // The senses of the group count as those of one entry: a capitalised headword's
    // («CAT», «Moon») come after those of the word in small letters.
    bool go_on = true;
    uint16_t first_sense = 0;
    for (const FreedictEntry& entry : entries_) {
      if (go_on) go_on = Hand(entry, first_sense);
      uint16_t senses = 0;
      for (const FreedictMeaningRank& rank : entry.ranks) {
        senses = std::max<uint16_t>(senses, rank.sense + 1);
      }
      first_sense = static_cast<uint16_t>(std::min(first_sense + senses, 65535));
    }
    entries_.clear();
    return go_on;
  }

 private:
  bool Hand(const FreedictEntry& entry, uint16_t first_sense) {
    for (size_t i = 0; i < entry.translations.size(); ++i) {
      const std::string& translation = entry.translations[i];
      FreedictMeaningRank rank = entry.ranks[i];
      rank.sense = static_cast<uint16_t>(std::min(rank.sense + first_sense, 65535));
      const bool go_on = pairing_.english_headwords ? handler_(entry.headword, translation, rank)
                                                    : handler_(translation, entry.headword, rank);
      if (!go_on) return false;
    }
    return true;
  }

  const FreedictPairing& pairing_;
  const FreedictPairHandler& handler_;
  std::string form_;
  std::vector<FreedictEntry> entries_;
};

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
    pairing.other_code = languages->translations;
  } else if (languages->translations == kEnglishCode) {
    pairing.english_headwords = false;
    pairing.other_code = languages->headwords;
  } else {
    pairing.error = index_path + ": neither side of the dictionary (" + languages->headwords + "-" +
                    languages->translations + ") is English";
  }
  return pairing;
}

std::string FreedictLanguageMismatch(const std::string& index_path, const FreedictPairing& pairing,
                                     LanguageId language) {
  const std::span<const std::string_view> codes = IsoCodesOf(language);
  if (codes.empty() || !pairing.ok()) return {};
  if (std::find(codes.begin(), codes.end(), pairing.other_code) != codes.end()) return {};
  const LanguageId given = LanguageOfIsoCode(pairing.other_code);
  std::string message =
      std::filesystem::path(index_path).filename().string() + ": a dictionary of English and ";
  message += given != 0 ? std::string(LanguageName(given)) + " (" + pairing.other_code + ")"
                        : "the language " + pairing.other_code;
  message += ", not of English and " + std::string(LanguageName(language));
  message += given != 0 ? "; import it with --lang " + std::string(PairCodeOf(given))
                        : "; no pair holds that language";
  return message;
}

FreedictResult ReadFreedictPairs(const std::string& index_path, const FreedictPairing& pairing,
                                 const FreedictPairHandler& handler) {
  SearchFormGroup group(pairing, handler);
  FreedictResult result =
      ReadFreedict(index_path, [&](const FreedictEntry& entry) { return group.Add(entry); });
  if (result.ok() && !result.stopped && !group.Flush()) result.stopped = true;
  return result;
}

}  // namespace corvane
