#include "cli/cli_import_bridge.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include "dictionary/dictionary_database.h"
#include "dictionary/direction_fields.h"
#include "dictionary/entry_codec.h"
#include "dictionary/entry_editing.h"
#include "dictionary/freedict_definition.h"
#include "dictionary/freedict_import.h"
#include "dictionary/row_scan.h"
#include "languages/language_catalogue.h"
#include "languages/language_names.h"
#include "script/import_spelling.h"

namespace corvane::cli {
namespace {

bool HasIsoCode(LanguageId language, std::string_view code) {
  const std::span<const std::string_view> codes = IsoCodesOf(language);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A UTF-8 text of `language` in its code page, respelled as the import respells it.
std::optional<std::string> EightBit(std::string_view utf8, const TextLanguage& language) {
  std::string refusal;
  return ToEightBit(ImportSpelling(language.language, utf8), language, &refusal);
}

// The pairing that hands the third language's text first, when the index file's name
// gives the third language and `other`, either way round.
std::optional<FreedictPairing> PairingBetween(const std::string& index_file, LanguageId third,
                                              LanguageId other) {
  const std::optional<FreedictLanguages> languages = FreedictLanguagesOfIndex(index_file);
  if (!languages) return std::nullopt;
  // The reader hands the side it takes for English first: here the third language.
  FreedictPairing pairing;
  if (HasIsoCode(third, languages->headwords) && HasIsoCode(other, languages->translations)) {
    pairing.english_headwords = true;
    pairing.other_code = languages->translations;
    return pairing;
  }
  if (HasIsoCode(other, languages->headwords) && HasIsoCode(third, languages->translations)) {
    pairing.english_headwords = false;
    pairing.other_code = languages->headwords;
    return pairing;
  }
  return std::nullopt;
}

StoreStatus ReadThirdDictionary(const std::string& index_file, const TextLanguage& third,
                                const TextLanguage& other, MeaningBridge& bridge) {
  const FreedictPairing pairing = *PairingBetween(index_file, third.language, other.language);
  const FreedictResult read = ReadFreedictPairs(
      index_file, pairing,
      [&](std::string_view third_text, std::string_view other_text, FreedictMeaningRank rank) {
        const std::optional<std::string> third_bytes = EightBit(third_text, third);
        const std::optional<std::string> other_bytes = EightBit(other_text, other);
        if (!third_bytes || !other_bytes) return true;
        // Folded, trimmed and without blanks where the language writes none, as the
        // import stores the texts the bridge is asked about.
        const PreparedEntry stored = PrepareNewEntry(*third_bytes, *other_bytes, third, other);
        // German writes its nouns with a capital, which the folded texts lose.
        bridge.AddThirdMeaning(stored.source, stored.target, rank.sense + rank.position,
                               pairing.english_headwords,
                               third.language == kGerman && BeginsWithCapital(third_text));
        return true;
      });
  return read.status;
}

// The third language of a bridge's dictionary file; 0 when it is none.
LanguageId ThirdLanguageOf(const std::string& dictionary_file, LanguageId other) {
  const std::filesystem::path path(dictionary_file);
  const LanguageId language = LanguageOfFileCode(path.stem().string());
  if (path.extension() != ".dic" || language == other) return 0;
  return language;
}

StoreResult<MeaningBridge> ReadBridge(const std::string& dictionary_file, LanguageId third_language,
                                      const std::vector<std::string>& index_files,
                                      const CliSession& session, LanguageId other,
                                      int english_meanings) {
  StoreResult<MeaningBridge> result;
  result.value = MeaningBridge(third_language, english_meanings);
  const TextLanguage third = LanguageText(session.state, third_language);
  const TextLanguage other_text = LanguageText(session.state, other);
  DictionaryDatabase db;
  result.status = db.Open(dictionary_file);
  if (!result.status) return result;
  // The third language's dictionaries before the pair's rows: an English text's meaning
  // is kept only when they give it meanings.
  for (const std::string& index_file : index_files) {
    result.status = ReadThirdDictionary(index_file, third, other_text, result.value);
    if (!result.status) return result;
  }
  // The rows come by English text, best rank first: the first ones are its first meanings.
  std::string last_english;
  int place = 0;
  result.status = ScanRows(db, FieldsOf(kEnglish).source_index, [&](const ScannedRow& row) {
    std::string english_text = DecodeEntry(row.src, kEnglish);
    place = english_text == last_english ? place + 1 : 0;
    if (place < english_meanings) {
      result.value.AddEnglishMeaning(english_text, DecodeEntry(row.trg, third_language), place);
    }
    last_english = std::move(english_text);
    return true;
  });
  return result;
}

}  // namespace

StoreResult<BridgesRead> ReadBridges(const std::vector<std::string>& dictionary_files,
                                     const std::vector<std::string>& index_files,
                                     const CliSession& session, LanguageId other,
                                     int english_meanings) {
  StoreResult<BridgesRead> result;
  std::vector<LanguageId> thirds;
  for (const std::string& file : dictionary_files) {
    thirds.push_back(ThirdLanguageOf(file, other));
    if (thirds.back() == 0) {
      result.status = StoreStatus::Error(
          file + ": not the dictionary of English and a third language (engger.dic, ...)");
      return result;
    }
  }
  // Each FreeDict dictionary to the third language it is of.
  std::vector<std::vector<std::string>> indexes(dictionary_files.size());
  for (const std::string& index_file : index_files) {
    size_t bridge = 0;
    while (bridge < thirds.size() && !PairingBetween(index_file, thirds[bridge], other)) ++bridge;
    if (bridge == thirds.size()) {
      std::string names;
      for (const LanguageId third : thirds) {
        names += (names.empty() ? "" : " or ") + std::string(LanguageName(third));
      }
      result.status =
          StoreStatus::Error(index_file + ": not a dictionary between " + names + " and " +
                             std::string(LanguageName(other)) +
                             " (its name gives the languages, as in freedict-deu-fra.index)");
      return result;
    }
    indexes[bridge].push_back(index_file);
  }
  for (size_t bridge = 0; bridge < thirds.size(); ++bridge) {
    if (indexes[bridge].empty()) {
      result.status = StoreStatus::Error(
          dictionary_files[bridge] + ": no --bridge-freedict dictionary between " +
          std::string(LanguageName(thirds[bridge])) + " and " + std::string(LanguageName(other)));
      return result;
    }
  }
  // Each third language on a thread of its own; the first failure in the order given.
  std::vector<StoreResult<MeaningBridge>> read(thirds.size());
  {
    std::vector<std::thread> threads;
    for (size_t bridge = 0; bridge < thirds.size(); ++bridge) {
      threads.emplace_back([&, bridge] {
        read[bridge] = ReadBridge(dictionary_files[bridge], thirds[bridge], indexes[bridge],
                                  session, other, english_meanings);
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  for (size_t bridge = 0; bridge < thirds.size(); ++bridge) {
    if (!read[bridge].status) {
      result.status = read[bridge].status;
      return result;
    }
    std::string files;
    for (const std::string& index_file : indexes[bridge]) {
      files += (files.empty() ? "" : ", ") + std::filesystem::path(index_file).filename().string();
    }
    const MeaningBridge& third = read[bridge].value;
    result.value.report +=
        "ranked through " + std::filesystem::path(dictionary_files[bridge]).filename().string() +
        ": " + std::to_string(third.english_texts()) + " English texts lead on; " + files + ": " +
        std::to_string(third.third_texts()) + " texts with " + std::string(LanguageName(other)) +
        " meanings\n";
    result.value.bridges.push_back(std::move(read[bridge].value));
  }
  return result;
}

}  // namespace corvane::cli
