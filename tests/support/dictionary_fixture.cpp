/*
 * Creates an empty dictionary for a language pair, opens it into a program state and stores rows
 * in it through a table cursor. Failures are thrown as exceptions, so a test never goes on with a
 * half-built fixture.
 */
#include "support/dictionary_fixture.h"

#include <stdexcept>

#include "app/dictionary_discovery.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/entry_codec.h"

namespace corvane::testing {

DictionaryFixture::DictionaryFixture(LanguageId other, bool reverse, const FileSystem* files) {
  state.language_fonts = DefaultLanguageFonts();
  SetPairDirection(state, other, reverse);
  DictionaryListEntry entry{DictionaryFileName(other), other};
  {
    // The scope ends the creating database object before the file is opened again through the
    // state.
    DictionaryDatabase db;
    StoreStatus created = db.Create(folder.path() / entry.file_name);
    if (!created) throw std::runtime_error(created.message());
  }
  // Only the opening and later work go through the given file system; creating the file above does
  // not, so a fault plan doesn't count those calls.
  if (files != nullptr) state.database = std::make_shared<DictionaryDatabase>(*files);
  StoreStatus opened = OpenDictionary(folder.path(), entry, state);
  if (!opened) throw std::runtime_error(opened.message());
}

Bookmark DictionaryFixture::AddRow(std::string_view english, std::string_view other, int64_t src1,
                                   int64_t trg1) {
  const LanguageId other_language = OtherLanguage(state);
  TableCursor cursor(state.database);
  cursor.AddNew();
  // English goes into "src" even when the direction is reversed; the direction changes neither
  // column.
  cursor.SetText("src", EncodeEntry(english, kEnglish));
  cursor.SetText("trg", EncodeEntry(other, other_language));
  cursor.SetRank("src1", src1);
  cursor.SetRank("trg1", trg1);
  StoreStatus status = cursor.Update();
  if (!status) throw std::runtime_error(status.message());
  return cursor.GetBookmark();
}

}  // namespace corvane::testing
