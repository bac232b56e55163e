// corvane-cli import --freedict: FreeDict dictionaries into the pair's dictionary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_import.h"
#include "cli/cli_import_bridge.h"
#include "cli/cli_import_reading.h"
#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "dictionary/english_forms.h"
#include "dictionary/freedict_import.h"
#include "languages/language_catalogue.h"

namespace corvane::cli {
namespace {

// What the reader left out of the dictionary, for standard output.
std::string ReaderReport(const std::string& index_file, const FreedictCounts& counts) {
  return "read " + std::filesystem::path(index_file).filename().string() + ": " +
         std::to_string(counts.index_lines) + " index lines, " + std::to_string(counts.entries) +
         " headwords with " + std::to_string(counts.translations) +
         " translations; entries left out: " + std::to_string(counts.meta_entries) +
         " about the dictionary, " + std::to_string(counts.without_headword) +
         " with a headword of symbols only, " + std::to_string(counts.without_translation) +
         " without a translation, " + std::to_string(counts.not_utf8) + " not in UTF-8" +
         (counts.cut_headword > 0 ? ", " + std::to_string(counts.cut_headword) +
                                        " of a phrase whose headword is cut to its first word"
                                  : "");
}

// The headwords of a dictd index as its reader counts them: the lines that follow each
// other with one headword count once. 0 when the file cannot be read.
int64_t HeadwordsOf(const std::string& index_file) {
  std::FILE* index = std::fopen(index_file.c_str(), "rb");
  if (index == nullptr) return 0;
  int64_t headwords = 0;
  std::string previous;
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, index)) >= 0) {
    std::string_view text(line, static_cast<size_t>(length));
    text = text.substr(0, text.find('\t'));
    if (text != previous) {
      previous.assign(text);
      ++headwords;
    }
  }
  std::free(line);
  std::fclose(index);
  return headwords;
}

}  // namespace

int ImportFreedict(const std::vector<std::string>& index_files, const RankingBridge& bridge,
                   const WordNetUse& wordnet, const std::filesystem::path& path, bool replace,
                   CliSession& session, LanguageId other) {
  const std::string& wordnet_file = wordnet.counts_file;
  std::vector<FreedictPairing> pairings;
  for (const std::string& index_file : index_files) {
    pairings.push_back(PairingOfIndex(index_file));
    if (!pairings.back().ok()) return Fail(kExitUsage, pairings.back().error);
    const std::string mismatch = FreedictLanguageMismatch(index_file, pairings.back(), other);
    if (!mismatch.empty()) return Fail(kExitUsage, mismatch);
  }
  // A file that is no dictionary is refused before the long read.
  if (const int refused = RefuseNonDictionary(path); refused != kExitDone) return refused;

  // The meanings wait in the importer until every FreeDict dictionary has been read whole
  // and ranked; only then is the pair's dictionary opened.
  ImportTarget target;
  EntryImporter importer(target.database(), LanguageText(session.state, kEnglish),
                         LanguageText(session.state, other));
  importer.RankByEvidence();
  ImportRun run(session, importer, other);
  // All are read at once, each on a thread of its own; their pairs go to the importer
  // one dictionary after the other, as they come.
  std::vector<std::unique_ptr<FreedictReading>> readings;
  for (size_t i = 0; i < index_files.size(); ++i) {
    readings.push_back(std::make_unique<FreedictReading>(index_files[i], pairings[i], run));
  }
  // Meanwhile the third languages, which only the ranking at the end needs: read on a
  // thread of their own while the pairs are taken (the thread ends before its result).
  StoreResult<BridgesRead> bridges_read;
  std::jthread bridge_reading;
  if (!bridge.dictionaries.empty()) {
    bridge_reading = std::jthread([&] {
      bridges_read = ReadBridges(bridge.dictionaries, bridge.freedict, session, other,
                                 bridge.english_meanings);
    });
  }
  if (wordnet.german_forms) importer.UseGermanForms();
  if (!wordnet_file.empty()) {
    // A WordNet file that cannot be read stops the import before anything is stored.
    auto refused = [](const StoreStatus& status) {
      return Fail(kExitUsage,
                  status.message() + "; the import stored nothing, the dictionary is as it was");
    };
    StoreResult<EnglishWordUses> uses = EnglishWordUses::Read(wordnet_file);
    if (!uses.status) return refused(uses.status);
    importer.UseEnglishWordUses(std::move(uses.value));
    // WordNet's other files, where they stand beside its counts: its irregular verb forms
    // and its index of verbs.
    const std::filesystem::path folder = std::filesystem::path(wordnet_file).parent_path();
    if (const std::string file = (folder / "verb.exc").string(); std::filesystem::exists(file)) {
      StoreResult<EnglishBaseForms> forms = EnglishBaseForms::ReadIrregular(file);
      if (!forms.status) return refused(forms.status);
      importer.UseEnglishBaseForms(std::move(forms.value));
    }
    if (const std::string file = (folder / "index.verb").string(); std::filesystem::exists(file)) {
      StoreResult<EnglishVerbs> verbs = EnglishVerbs::Read(file);
      if (!verbs.status) return refused(verbs.status);
      importer.UseEnglishVerbs(std::move(verbs.value));
    }
    // The forms of English words the dictionaries give only the words of, from its
    // indexes of nouns and verbs and both lists of irregular forms.
    if (wordnet.english_forms) {
      StoreResult<EnglishForms> forms = EnglishForms::Read(folder.string());
      if (!forms.status) return refused(forms.status);
      importer.UseEnglishForms(std::move(forms.value));
    }
  }
  std::string reports;
  for (size_t i = 0; i < index_files.size(); ++i) {
    // On a terminal: the headwords read of those the index holds.
    ProgressLine progress("reading " + std::filesystem::path(index_files[i]).filename().string(),
                          "headwords");
    const int64_t total = progress.shown_at_all() ? HeadwordsOf(index_files[i]) : 0;
    int64_t headwords = 0;
    for (std::vector<ReadMeaning> meanings = readings[i]->Next(headwords); !meanings.empty();
         meanings = readings[i]->Next(headwords)) {
      for (ReadMeaning& meaning : meanings) {
        const StoreStatus added =
            run.AddConverted(std::move(meaning.pair), meaning.evidence, meaning.form_of);
        if (!added) return ImportFailed(added.message());
      }
      progress.Update(headwords, total);
    }
    progress.Clear();
    const FreedictResult& read = readings[i]->result();
    if (!read.ok()) return Fail(kExitUsage, read.status.message());
    reports += ReaderReport(index_files[i], read.counts) + "\n";
  }
  readings.clear();
  if (bridge_reading.joinable()) {
    bridge_reading.join();
    if (!bridges_read.status) {
      return Fail(kExitUsage, bridges_read.status.message() +
                                  "; the import stored nothing, the dictionary is as it was");
    }
    reports += bridges_read.value.report;
    for (MeaningBridge& third : bridges_read.value.bridges) importer.AddBridge(std::move(third));
    if (bridge.fill) importer.AddMissingThroughBridges();
  }

  int status = OpenForImport(path, replace, target);
  if (status != kExitDone) return status;
  run.SkipRepeats(target.database());
  return FinishImport(status, run, target, reports, bridge.fill);
}

}  // namespace corvane::cli
