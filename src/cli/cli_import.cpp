// corvane-cli import: builds or extends the pair's dictionary.
#include "cli/cli_import.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/progress_line.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/file_system.h"
#include "languages/language_names.h"
#include "script/import_spelling.h"

namespace corvane::cli {

// Checks an import's options, converts UTF-8 pairs to the two code pages and adds them through an
// ImportTarget, which becomes the dictionary only when FinishImport commits it. RunImport hands
// FreeDict input to ImportFreedict; for TSV it chains OpenForImport, ImportTsv and FinishImport,
// and a status other than kExitDone passes through that chain and keeps the commit from happening.
// ImportRun stands between reader and importer: it converts, tells the importer which pairs are
// repeats and counts the pairs it never hands on.
int RefuseNonDictionary(const std::filesystem::path& path) {
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling symbolic link counts as something
  // present and goes on to the check.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return kExitDone;
  const StoreStatus usable = CheckDictionaryFile(path);
  return usable ? kExitDone : Fail(kExitUsage, usable.message() + " (left as it is)");
}

// The check comes before Open even with `replace`, so replacing never overwrites a file that is
// not a dictionary.
int OpenForImport(const std::filesystem::path& path, bool replace, ImportTarget& target) {
  if (const int refused = RefuseNonDictionary(path); refused != kExitDone) return refused;
  StoreStatus status = target.Open(path, replace);
  return status ? kExitDone : ImportFailed(status.message());
}

// The message promises an unchanged dictionary, so this may be called only while the target has
// not been committed.
int ImportFailed(std::string_view why) {
  return Fail(kExitStoreFailed,
              std::string(why) + "; the import stored nothing, the dictionary is as it was");
}

namespace {

// The report line of the meanings an import added for texts it lacked: "N meanings of M
// WHAT"; none when it added none.
void ReportAdded(int64_t meanings, int64_t texts, const char* what) {
  if (meanings <= 0) return;
  std::printf("%lld meanings of %lld %s\n", static_cast<long long>(meanings),
              static_cast<long long>(texts), what);
}

}  // namespace

int FinishImport(int status, ImportRun& run, ImportTarget& target, const std::string& more,
                 bool filled) {
  // The failure has been printed by whoever set the status; returning here leaves the target
  // uncommitted and prints no second message.
  if (status != kExitDone) return status;
  StoreStatus finished = run.importer().Finish();
  // Commit runs only after Finish succeeded, since Finish writes the last rows; committing first
  // would leave them out. A failure of either ends in the same message, and the report waits until
  // both are done.
  if (finished) finished = target.Commit();
  if (!finished) return ImportFailed(finished.message());
  std::printf("%s\n%s", run.Report().c_str(), more.c_str());
  if (const int64_t added = run.importer().counts().article_phrases; added > 0) {
    std::printf("%lld meanings that read a text of an article and a word as its words\n",
                static_cast<long long>(added));
  }
  const ImportCounts& added = run.importer().counts();
  ReportAdded(added.phrase_words, added.phrase_word_texts,
              "words that only phrases hold, read from those phrases");
  ReportAdded(added.english_forms, added.english_form_texts,
              "English plurals, verb forms and comparatives the dictionaries lack, given their "
              "words' first meanings");
  ReportAdded(added.german_forms, added.german_form_texts,
              "German verbs' present forms and datives plural the dictionaries lack, given "
              "their words' first meanings");
  if (const CognateCount& cognates = run.importer().counts().cognates; cognates.words > 0) {
    std::printf(
        "%lld of %lld common English words with a meaning spelled like them and a first "
        "meaning that gives them first have that meaning spelled like them: %s\n",
        static_cast<long long>(cognates.cognates_first), static_cast<long long>(cognates.words),
        cognates.Prefers() ? "such meanings rank first where the others are near alike"
                           : "such meanings rank as any other");
  }
  if (const SenseOrderCount& orders = run.importer().counts().sense_orders; orders.words > 0) {
    std::printf(
        "%lld of %lld common English words whose first meaning gives them back give them back "
        "in its first sense: %s\n",
        static_cast<long long>(orders.given_back_first), static_cast<long long>(orders.words),
        orders.Differ() ? "the dictionaries order their senses each in its own way, so how "
                          "common a meaning is counts more"
                        : "the places of the senses count as they are");
  }
  // Unlike the lines above, this one is printed even when its counts are zero, because the caller
  // asked for the filling.
  if (filled) {
    const ImportCounts& counts = run.importer().counts();
    std::printf(
        "through the third languages: %lld meanings of %lld English texts the FreeDict "
        "dictionaries lack, %lld that %zu of them agree on for %lld texts they have\n",
        static_cast<long long>(counts.bridged), static_cast<long long>(counts.bridged_texts),
        static_cast<long long>(counts.agreed), EntryImporter::kAgreeingBridges,
        static_cast<long long>(counts.agreed_texts));
  }
  return kExitDone;
}

// The importer is held by reference and must outlive the run, whose destructor still calls it.
ImportRun::ImportRun(const CliSession& session, EntryImporter& importer, LanguageId other)
    : importer_(importer),
      english_(LanguageText(session.state, kEnglish)),
      other_(LanguageText(session.state, other)) {}

// The importer may outlive this run; it asks it about repeats no longer.
ImportRun::~ImportRun() { importer_.SkipRepeats(nullptr); }

// Call this before the first pair is added: given_pairs_ is filled only by IsRepeat, so earlier
// pairs would not be recognised there. Without rows in the dictionary stored_ stays null, and only
// pairs of this import are compared.
void ImportRun::SkipRepeats(DictionaryDatabase& db) {
  skip_repeats_ = true;
  // A dictionary that starts empty holds nothing to compare with.
  if (db.HasRows()) stored_ = std::make_unique<StoredPairs>(db);
  // The callback captures `this`, which is why the destructor has to take it out of the importer
  // again.
  importer_.SkipRepeats(
      [this](std::string_view src, std::string_view trg) { return IsRepeat(src, trg); });
}

// Asking also records the pair, so a second call with the same texts gives true even if the first
// gave false. A failed lookup in the dictionary travels back in the result's status.
StoreResult<bool> ImportRun::IsRepeat(std::string_view src, std::string_view trg) {
  // One key per pair: the source's length (at most 50) before the two texts.
  std::string key(1, static_cast<char>(src.size()));
  // The length keeps different splits apart: "ab" with "c" and "a" with "bc" both join to "abc",
  // but their keys begin with 2 and 1.
  key += src;
  key += trg;
  bool created = false;
  given_pairs_.CountOf(key, &created);
  // A pair seen earlier in this import is settled here without a lookup in the dictionary.
  if (!created) return {true, StoreStatus()};
  if (stored_ == nullptr) return {false, StoreStatus()};
  return stored_->Contains(src, trg);
}

StoreStatus ImportRun::AddUtf8(std::string_view english, std::string_view other,
                               const MeaningEvidence& evidence) {
  return AddConverted(Convert(english, other), evidence);
}

// An unheld pair is only returned with its refusal; counting it is left to AddConverted, which
// lets this stay const and free of shared changes.
ConvertedPair ImportRun::Convert(std::string_view english, std::string_view other) const {
  ConvertedPair converted;
  std::optional<std::string> english_bytes = ToEightBit(english, english_, &converted.refusal);
  std::optional<std::string> other_bytes;
  // Letters the pair's code page lacks, in the language's standard equivalents
  // (Serbian Cyrillic in Latin letters, ...).
  const std::string respelled = ImportSpelling(other_.language, other);
  // Tried only when the English text fits, so a pair whose texts both fail is refused for its
  // English one.
  if (english_bytes) other_bytes = ToEightBit(respelled, other_, &converted.refusal);
  if (!english_bytes || !other_bytes) return converted;
  converted.held = true;
  converted.refusal.clear();
  converted.pair = importer_.Prepare(*english_bytes, *other_bytes);
  return converted;
}

StoreStatus ImportRun::AddConverted(ConvertedPair converted, const MeaningEvidence& evidence,
                                    std::string_view form_of) {
  // A pair the code page cannot hold is counted and answered with Ok, so the import goes on. The
  // old value of the counter decides whether this is the first refusal, the one the report quotes.
  if (!converted.held) {
    if (unmappable_++ == 0) first_unmappable_ = std::move(converted.refusal);
    return StoreStatus::Ok();
  }
  return importer_.Add(std::move(converted.pair), evidence, form_of).status;
}

std::string ImportRun::Report() const {
  const ImportCounts& counts = importer_.counts();
  // Each reason for skipping goes into the total, including those the list below may omit. The
  // parts add up to it only while an omitted count is zero, so a new reason needs adding in both
  // places.
  const int64_t skipped = counts.empty + counts.too_long + counts.not_russian + counts.control +
                          unmappable_ + malformed_ + counts.repeated;
  std::string report =
      "stored " + std::to_string(counts.stored) + " rows; skipped " + std::to_string(skipped);
  if (skipped == 0) return report;
  // Only the reasons that can apply to this pair and this kind of input.
  std::vector<std::string> reasons = {
      std::to_string(counts.empty) + " empty",
      std::to_string(counts.too_long) + " longer than 50 characters"};
  if (other_.language == kRussian) {
    reasons.push_back(std::to_string(counts.not_russian) +
                      " with a character outside the Russian set");
  }
  reasons.push_back(std::to_string(counts.control) + " with a control character");
  reasons.push_back(std::to_string(unmappable_) + " with a character the code page cannot hold");
  // The TSV reader counts malformed lines; FreeDict's reader skips repeats instead.
  reasons.push_back(skip_repeats_
                        ? std::to_string(counts.repeated) + " already in the dictionary"
                        : std::to_string(malformed_) + " not of the form english<TAB>other");
  // Reasons with a zero count are listed too. With 1 empty and 2 repeated pairs the line reads
  // "skipped 3: 1 empty, 0 longer than 50 characters, ..., 2 already in the dictionary".
  for (size_t i = 0; i < reasons.size(); ++i) report += (i == 0 ? ": " : ", ") + reasons[i];
  if (!first_unmappable_.empty()) report += " (first: " + first_unmappable_ + ")";
  return report;
}

// Counts newline characters, so a last line without one is left out: "a\nb" gives 1. The result
// serves as the total of a progress line, not as an exact count.
int64_t LinesOf(std::FILE* in) {
  const long start = std::ftell(in);
  // A pipe has no position, so it is given up here before a byte of it is consumed.
  if (start < 0) return 0;
  int64_t lines = 0;
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    lines += std::count(buffer, buffer + n, '\n');
  }
  // Reading ran to the end of the file or to an error; both flags are cleared so that ImportTsv's
  // own ferror check does not see what happened during counting.
  std::clearerr(in);
  if (std::fseek(in, start, SEEK_SET) != 0) return 0;
  return lines;
}

int ImportTsv(std::FILE* in, const std::string& file, ImportRun& run) {
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length;
  int status = kExitDone;
  ProgressLine progress("importing " + std::filesystem::path(file).filename().string(), "lines");
  // Counting reads the whole input once more, so it is done only when the progress line is shown.
  const int64_t total = progress.shown_at_all() ? LinesOf(in) : 0;
  int64_t lines = 0;
  errno = 0;
  while ((length = getline(&line, &capacity, in)) >= 0) {
    progress.Update(++lines, total);
    // The length from getline is used, so a zero byte inside a line does not cut it short.
    std::string_view text(line, static_cast<size_t>(length));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (text.empty()) continue;
    size_t tab = text.find('\t');
    // Exactly one tab is required: "house<TAB>Haus" passes, while "house" and
    // "house<TAB>Haus<TAB>n" are counted as malformed. Blank lines were dropped above without
    // being counted.
    if (tab == std::string_view::npos || text.find('\t', tab + 1) != std::string_view::npos) {
      run.SkipMalformed();
      continue;
    }
    // Only a storage failure arrives here as an error; pairs that were merely skipped come back as
    // Ok.
    if (StoreStatus added = run.AddUtf8(text.substr(0, tab), text.substr(tab + 1)); !added) {
      status = ImportFailed(added.message());
      break;
    }
    // Storing a pair may leave a value in errno, which must not be taken for the cause of a later
    // read error.
    errno = 0;
  }
  progress.Clear();
  // getline gives -1 both at the end and on an error, so ferror decides which it was; EIO stands
  // in when errno names no cause.
  const int read_error = std::ferror(in) != 0 ? (errno != 0 ? errno : EIO) : 0;
  std::free(line);
  // A storage failure already reported keeps its status. A read error partway also gives a failing
  // status, so the rows read before it are not committed.
  if (status == kExitDone && read_error != 0) {
    status = Fail(kExitUsage, FileError(file, "cannot be read", read_error) +
                                  "; the import stored nothing, the dictionary is as it was");
  }
  return status;
}

// Each check runs only while `usage` is empty, so the first broken rule is the one reported, and
// nothing is loaded or opened until all of them pass.
int RunImport(const CliOptions& options) {
  std::string usage = CheckUsage(
      options,
      {"--lang", "--tsv", "--freedict", "--replace", "--bridge", "--bridge-freedict",
       "--bridge-fill", "--bridge-meanings", "--wordnet", "--english-forms", "--german-forms"},
      0);
  if (usage.empty() && !options.has_lang) usage = "import needs --lang CODE";
  // Equal emptiness means that both inputs were given or neither was; exactly one is accepted.
  if (usage.empty() && options.tsv.empty() == options.freedict.empty()) {
    usage = "import needs one of --tsv FILE and --freedict INDEX_FILE";
  }
  if (usage.empty() && options.freedict.empty() &&
      (!options.bridge.empty() || !options.bridge_freedict.empty())) {
    usage = "--bridge ranks the meanings of --freedict; --tsv keeps its order";
  }
  if (usage.empty() && options.bridge.empty() != options.bridge_freedict.empty()) {
    usage = "--bridge DICTIONARY_FILE and --bridge-freedict INDEX_FILE go together";
  }
  if (usage.empty() && options.bridge_fill && options.bridge.empty()) {
    usage = "--bridge-fill gives meanings through --bridge; it needs one";
  }
  // How many of each English text's first meanings lead on through the third languages.
  int bridge_meanings = MeaningBridge::kEnglishMeanings;
  if (usage.empty() && !options.bridge_meanings.empty()) {
    const std::string& given = options.bridge_meanings;
    // One digit is compared as a character, so "10" fails by its length and "0" by its value. This
    // works only while kMostEnglishMeanings is at most 9.
    if (given.size() != 1 || given[0] < '1' ||
        given[0] > '0' + MeaningBridge::kMostEnglishMeanings) {
      usage = "--bridge-meanings takes a number from 1 to " +
              std::to_string(MeaningBridge::kMostEnglishMeanings) + ", not \"" + given + "\"";
    } else if (options.bridge.empty()) {
      usage = "--bridge-meanings counts the meanings through --bridge; it needs one";
    } else {
      bridge_meanings = given[0] - '0';
    }
  }
  if (usage.empty() && options.freedict.empty() && !options.wordnet.empty()) {
    usage = "--wordnet ranks the meanings of --freedict; --tsv keeps its order";
  }
  if (usage.empty() && options.english_forms && options.wordnet.empty()) {
    usage = "--english-forms reads WordNet's files beside --wordnet FILE; it needs one";
  }
  if (usage.empty() && options.german_forms && options.freedict.empty()) {
    usage = "--german-forms adds forms to the meanings of --freedict; --tsv keeps its rows";
  }
  if (usage.empty() && options.freedict.size() > 4) {
    usage = "import takes at most four dictionaries in one go";
  }
  if (!usage.empty()) return FailUsage(options, usage);

  CliSession session;
  LoadSession(session);
  const LanguageId language = LanguageOfUserName(options.lang);
  if (language == 0) return FailUnknownLanguage(options.lang);
  // This rule needs the language code resolved, so it cannot stand with the checks above.
  if (options.german_forms && language != kGerman) {
    return FailUsage(options, "--german-forms is for the German pair (--lang ger)");
  }
  const std::filesystem::path path = session.folder / DictionaryFileName(language);
  if (!options.freedict.empty()) {
    const RankingBridge bridge{options.bridge, options.bridge_freedict, options.bridge_fill,
                               bridge_meanings};
    return ImportFreedict(options.freedict, bridge,
                          {options.wordnet, options.english_forms, options.german_forms}, path,
                          options.replace, session, language);
  }

  // The input is opened before the dictionary is touched.
  std::FILE* in = std::fopen(options.tsv.c_str(), "rb");
  struct stat input {};
  int open_error = in == nullptr ? errno : 0;
  // Opening a directory for reading can succeed and fail only at the first read, so it is caught
  // here, before the target is opened.
  if (in != nullptr && fstat(fileno(in), &input) == 0 && S_ISDIR(input.st_mode)) {
    open_error = EISDIR;
  }
  if (open_error != 0) {
    if (in != nullptr) std::fclose(in);
    return Fail(kExitUsage, FileError(options.tsv, "cannot be read", open_error));
  }
  ImportTarget target;
  int status = OpenForImport(path, options.replace, target);
  if (status == kExitDone) {
    // The order of declaration matters: the run is destroyed before the importer its destructor
    // calls, and both before the target whose database they use.
    EntryImporter importer(target.database(), LanguageText(session.state, kEnglish),
                           LanguageText(session.state, language));
    ImportRun run(session, importer, language);
    // ImportTsv runs first, as the argument, and FinishImport then commits or passes its failure
    // on. SkipRepeats is not called for TSV, so the report names malformed lines instead of
    // repeats.
    status = FinishImport(ImportTsv(in, options.tsv, run), run, target);
  }
  std::fclose(in);
  return status;
}

}  // namespace corvane::cli
