// A FreeDict dictionary in dictd format as outside bytes: the input is an index, a NUL,
// and the definitions (gzip-compressed as a .dict.dz when they begin as gzip does, else
// a plain .dict). Reading it never fails other than with a message naming the file, and
// every entry handed over is sound: UTF-8 texts, one rank per translation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "dictionary/dictd_index.h"
#include "dictionary/freedict_definition.h"
#include "dictionary/freedict_reader.h"
#include "dictionary/mueller_definition.h"
#include "scratch_files.h"

namespace {

using corvane::fuzz::Broken;

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool HasRepeats(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t k = i + 1; k < texts.size(); ++k) {
      if (texts[i] == texts[k]) return true;
    }
  }
  return false;
}

void CheckParsed(const corvane::FreedictDefinition& parsed) {
  if (parsed.translation_senses.size() != parsed.translations.size()) {
    Broken("a translation without its sense");
  }
  for (const uint16_t sense : parsed.translation_senses) {
    if (sense >= parsed.senses.size()) Broken("a translation's sense is not among the senses");
  }
  if (HasRepeats(parsed.translations)) Broken("a definition's translation twice");
}

// Both layouts read the same bytes: FreeDict's, as most dictionaries write their lines and
// as sentences (English-Turkish), and that of Mueller's dictionary.
void CheckDefinition(std::string_view index_headword, std::string_view definition) {
  CheckParsed(corvane::ParseFreedictDefinition(index_headword, definition));
  CheckParsed(corvane::ParseFreedictDefinition(index_headword, definition, true));
  CheckParsed(corvane::ParseMuellerDefinition(index_headword, definition));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = corvane::fuzz::InputBytes(data, size);
  const size_t split = input.find('\0');
  const std::string_view index = input.substr(0, split);
  const std::string_view dict = split == std::string_view::npos ? "" : input.substr(split + 1);

  // The parts one by one: every index line, and the definitions as one definition.
  std::string_view first_headword;
  for (size_t start = 0; start < index.size();) {
    const size_t end = std::min(index.find('\n', start), index.size());
    const std::string_view line = index.substr(start, end - start);
    if (const auto parsed = corvane::ParseDictdIndexLine(line)) {
      if (first_headword.empty()) first_headword = parsed->headword;
    }
    corvane::DecodeDictdNumber(line);
    start = end + 1;
  }
  CheckDefinition(first_headword, dict);
  corvane::DictdSearchForm(dict);

  // The whole reader over the two files.
  const bool compressed = dict.size() >= 2 && dict[0] == '\x1f' && dict[1] == '\x8b';
  std::error_code error;
  std::filesystem::remove(corvane::fuzz::ScratchFolder() / "eng-deu.dict.dz", error);
  std::filesystem::remove(corvane::fuzz::ScratchFolder() / "eng-deu.dict", error);
  const std::string index_path = corvane::fuzz::WriteScratchFile("eng-deu.index", index).string();
  corvane::fuzz::WriteScratchFile(compressed ? "eng-deu.dict.dz" : "eng-deu.dict", dict);
  int64_t entries = 0;
  const corvane::FreedictResult result =
      corvane::ReadFreedict(index_path, [&entries](const corvane::FreedictEntry& entry) {
        ++entries;
        if (entry.headword.empty() || !IsUtf8(entry.headword)) Broken("a bad headword");
        if (entry.translations.empty()) Broken("an entry without translations");
        if (entry.ranks.size() != entry.translations.size()) Broken("a translation without rank");
        for (const std::string& translation : entry.translations) {
          if (!IsUtf8(translation)) Broken("a translation that is not UTF-8");
        }
        if (HasRepeats(entry.translations)) Broken("an entry's translation twice");
        return true;
      });
  if (!result.ok() && result.status.message().find("eng-deu") == std::string::npos) {
    Broken("an error that does not name the file");
  }
  if (result.ok() && result.counts.entries != entries) Broken("entries miscounted");
  return 0;
}
