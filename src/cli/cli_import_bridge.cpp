#include "cli/cli_import_bridge.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "dictionary/dictionary_database.h"
#include "dictionary/direction_fields.h"
#include "dictionary/entry_codec.h"
#include "dictionary/freedict_import.h"
#include "dictionary/row_scan.h"
#include "languages/language_catalogue.h"
#include "languages/language_names.h"
#include "script/case_folding.h"
#include "script/import_spelling.h"

namespace corvane::cli {
namespace {

bool HasIsoCode(LanguageId language, std::string_view code) {
  const std::span<const std::string_view> codes = IsoCodesOf(language);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A UTF-8 text of `language` as the import stores it: in the code page, folded.
std::optional<std::string> Stored(std::string_view utf8, const TextLanguage& language) {
  std::string refusal;
  const std::optional<std::string> bytes =
      ToEightBit(ImportSpelling(language.language, utf8), language, &refusal);
  if (!bytes) return std::nullopt;
  CasePattern pattern;
  return FoldCase(*bytes, pattern, language);
}

StoreStatus ReadThirdDictionary(const std::string& index_file, const TextLanguage& third,
                                const TextLanguage& other, MeaningBridge& bridge) {
  const std::optional<FreedictLanguages> languages = FreedictLanguagesOfIndex(index_file);
  // The reader hands the side it takes for English first: here the third language.
  FreedictPairing pairing;
  if (languages && HasIsoCode(third.language, languages->headwords) &&
      HasIsoCode(other.language, languages->translations)) {
    pairing.english_headwords = true;
    pairing.other_code = languages->translations;
  } else if (languages && HasIsoCode(other.language, languages->headwords) &&
             HasIsoCode(third.language, languages->translations)) {
    pairing.english_headwords = false;
    pairing.other_code = languages->headwords;
  } else {
    return StoreStatus::Error(index_file + ": not a dictionary between " +
                              std::string(LanguageName(third.language)) + " and " +
                              std::string(LanguageName(other.language)) +
                              " (its name gives the languages, as in freedict-deu-fra.index)");
  }
  const FreedictResult read = ReadFreedictPairs(
      index_file, pairing,
      [&](std::string_view third_text, std::string_view other_text, FreedictMeaningRank rank) {
        const std::optional<std::string> third_stored = Stored(third_text, third);
        const std::optional<std::string> other_stored = Stored(other_text, other);
        if (third_stored && other_stored) {
          bridge.AddThirdMeaning(*third_stored, *other_stored, rank.sense + rank.position,
                                 pairing.english_headwords);
        }
        return true;
      });
  return read.status;
}

}  // namespace

StoreResult<MeaningBridge> ReadBridge(const std::string& dictionary_file,
                                      const std::vector<std::string>& index_files,
                                      const CliSession& session, LanguageId other) {
  StoreResult<MeaningBridge> result;
  const std::filesystem::path path(dictionary_file);
  const LanguageId third_language = LanguageOfFileCode(path.stem().string());
  if (third_language == 0 || path.extension() != ".dic" || third_language == other) {
    result.status = StoreStatus::Error(
        dictionary_file + ": not the dictionary of English and a third language (engger.dic, ...)");
    return result;
  }
  const TextLanguage third = LanguageText(session.state, third_language);
  const TextLanguage other_text = LanguageText(session.state, other);
  DictionaryDatabase db;
  result.status = db.Open(path);
  if (!result.status) return result;
  // The rows come by English text, best rank first: the first ones are its first meanings.
  std::string last_english;
  int place = 0;
  result.status = ScanRows(db, FieldsOf(kEnglish).source_index, [&](const ScannedRow& row) {
    std::string english_text = DecodeEntry(row.src, kEnglish);
    place = english_text == last_english ? place + 1 : 0;
    if (place < MeaningBridge::kEnglishMeanings) {
      result.value.AddEnglishMeaning(english_text, DecodeEntry(row.trg, third_language), place);
    }
    last_english = std::move(english_text);
    return true;
  });
  if (!result.status) return result;
  for (const std::string& index_file : index_files) {
    result.status = ReadThirdDictionary(index_file, third, other_text, result.value);
    if (!result.status) return result;
  }
  return result;
}

}  // namespace corvane::cli
