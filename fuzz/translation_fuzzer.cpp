// Text as outside bytes through segmentation and the matcher, in every pair's code page:
// the input's first byte picks the pair, the second the direction and the options, the
// rest is the 8-bit text. The plain and the fast look-up give the same translation, and
// every range said to come from the source holds the source's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "base/message_sink.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/entry_import.h"
#include "languages/language_catalogue.h"
#include "memory_vfs.h"
#include "scratch_files.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"
#include "translate/translation_state.h"

namespace {

using corvane::fuzz::Broken;

class QuietSink : public corvane::MessageSink {
 public:
  void ShowError(std::string_view) override {}
  bool AskYesNo(std::string_view) override { return false; }
};

// English words and phrases with meanings in letters every code page holds, and words of
// the upper half of the code page, where its own letters lie (those it cannot hold are
// skipped by the import).
constexpr std::array<std::pair<const char*, const char*>, 12> kRows = {{
    {"house", "haus"},
    {"the house", "das haus"},
    {"green", "gruen"},
    {"green house", "treibhaus"},
    {"a", "ein"},
    {"water", "wasser"},
    {"go", "gehen"},
    {"go on", "weiter"},
    {"go on and on", "immer weiter"},
    {"it", "es"},
    {"it's", "es ist"},
    {"don't", "nicht"},
}};

// The pair's dictionary, made once: language 2 + i of the catalogue at place i.
std::shared_ptr<corvane::DictionaryDatabase> Dictionary(corvane::LanguageId other) {
  static std::array<std::shared_ptr<corvane::DictionaryDatabase>, corvane::kPairCount> made;
  std::shared_ptr<corvane::DictionaryDatabase>& db = made[other - 2];
  if (db != nullptr) return db;
  corvane::fuzz::UseMemoryFiles();  // SQLite's reads cost no system call
  db = std::make_shared<corvane::DictionaryDatabase>();
  const std::filesystem::path path =
      corvane::fuzz::ScratchFolder() / corvane::DictionaryFileName(other);
  std::filesystem::remove(path);
  if (!db->Create(path).ok()) Broken("a dictionary cannot be created");
  const corvane::TextLanguage english{corvane::kEnglish,
                                      corvane::DefaultCharset(corvane::kEnglish)};
  const corvane::TextLanguage other_text{other, corvane::DefaultCharset(other)};
  corvane::EntryImporter importer(*db, english, other_text);
  // A pair the checks refuse is skipped; one the dictionary cannot take is a fault.
  auto add = [&importer](std::string_view source, std::string_view meaning) {
    if (!importer.Add(source, meaning).status) Broken("a row cannot be stored");
  };
  for (const auto& [source, meaning] : kRows) add(source, meaning);
  for (int start = 0xc0; start < 0x100; start += 9) {
    std::string word;
    for (int code = start; code < start + 4 && code < 0x100; ++code) {
      word.push_back(static_cast<char>(code));
    }
    add("word", word);
    add("two words", word + " " + word.substr(1));
  }
  if (!importer.Finish().ok()) Broken("the dictionary cannot be stored");
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const corvane::LanguageId other =
      static_cast<corvane::LanguageId>(2 + data[0] % corvane::kPairCount);
  const bool into_english = data[1] & 1;
  const std::string_view source = corvane::fuzz::InputBytes(data + 2, size - 2);

  corvane::ProgramState program;
  program.language_fonts = corvane::DefaultLanguageFonts();
  corvane::SetPairDirection(program, other, into_english);
  program.alternative_meaning = data[1] & 2 ? 2 : 1;
  program.include_source_text = data[1] & 4 ? 2 : 1;
  program.dictionary_file = corvane::DictionaryFileName(other);
  const std::shared_ptr<corvane::DictionaryDatabase> db = Dictionary(other);

  std::string outputs[2];
  std::vector<corvane::SourceRange> ranges[2];
  std::vector<std::string> untranslated[2];
  const corvane::LookupMode modes[2] = {corvane::LookupMode::kPlain, corvane::LookupMode::kFast};
  for (int path = 0; path < 2; ++path) {
    corvane::TranslationState state;
    corvane::TranslationProgress progress;
    QuietSink messages;
    if (!corvane::TranslateWithDictionary(source, db, state, corvane::DirectionOf(program),
                                          corvane::TranslationOptionsOf(program), progress,
                                          messages, modes[path])
             .ok()) {
      Broken("a sound dictionary gave a read error");
    }
    for (const corvane::SourceRange& range : state.output_source_ranges) {
      if (range.begin > state.output_text.size() ||
          range.length > state.output_text.size() - range.begin || range.source > source.size() ||
          range.length > source.size() - range.source ||
          state.output_text.compare(range.begin, range.length, source, range.source,
                                    range.length) != 0) {
        Broken("a range said to come from the source holds other bytes");
      }
    }
    corvane::OutputToUtf8(state, corvane::SideText(program, 1), corvane::SideText(program, 2));
    outputs[path] = std::move(state.output_text);
    ranges[path] = std::move(state.output_source_ranges);
    untranslated[path].assign(state.untranslated_words.begin() + 1,
                              state.untranslated_words.begin() + 1 + state.untranslated_count);
  }
  if (outputs[0] != outputs[1] || ranges[0] != ranges[1] || untranslated[0] != untranslated[1]) {
    Broken("the plain and the fast look-up translate differently");
  }
  return 0;
}
