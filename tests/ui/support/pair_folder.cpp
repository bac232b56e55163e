/*
 * Creates a new dictionary file, feeds the pairs to the importer in the order given and finishes
 * the import. A step that fails is thrown with its own message, so a test stops at the cause.
 */
#include "support/pair_folder.h"

#include <stdexcept>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_import.h"
#include "script/code_page.h"

namespace corvane::testing {

void MakePairDictionary(const std::filesystem::path& folder, LanguageId other,
                        const Utf8Pairs& pairs) {
  const std::filesystem::path path = folder / DictionaryFileName(other);
  DictionaryDatabase db;
  StoreStatus status = db.Create(path);
  if (!status) throw std::runtime_error(status.message());
  const TextLanguage english{kEnglish, DefaultCharset(kEnglish)};
  const TextLanguage second{other, DefaultCharset(other)};
  EntryImporter importer(db, english, second);
  // The importer takes code page bytes, so each side is converted with its own language's charset.
  for (const auto& [source, meaning] : pairs) {
    const StoreStatus added =
        importer.Add(ToCodePage(source, english).bytes, ToCodePage(meaning, second).bytes).status;
    if (!added) throw std::runtime_error(added.message());
  }
  status = importer.Finish();
  if (!status) throw std::runtime_error(status.message());
}

}  // namespace corvane::testing
