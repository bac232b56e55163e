// Building or extending a dictionary from many (English, other language) pairs.
#ifndef CORVANE_DICTIONARY_ENTRY_IMPORT_H_
#define CORVANE_DICTIONARY_ENTRY_IMPORT_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/store_status.h"
#include "base/text_map.h"
#include "dictionary/cognates.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/english_base_forms.h"
#include "dictionary/english_forms.h"
#include "dictionary/english_word_uses.h"
#include "dictionary/entry_editing.h"
#include "dictionary/infinitive_to.h"
#include "dictionary/meaning_bridge.h"
#include "dictionary/meaning_ranking.h"
#include "dictionary/meaning_ranking_words.h"
#include "dictionary/sense_orders.h"
#include "dictionary/text_counter.h"
#include "script/code_page.h"

struct sqlite3_stmt;

namespace corvane {

enum class ImportResult {
  kStored,
  kEmpty,
  kTooLong,
  kNotRussian,
  kControlCharacter,
  kRepeated,
  kFailed
};

struct ImportCounts {
  int64_t stored = 0;  // set by a successful Finish
  int64_t empty = 0;
  int64_t too_long = 0;
  int64_t not_russian = 0;
  int64_t repeated = 0;  // pairs the repeat check turned away
  int64_t control = 0;   // texts with a control character
  // Of the rows stored, those a bridge gave English texts that had none
  // (AddMissingThroughBridges), and those texts.
  int64_t bridged = 0;
  int64_t bridged_texts = 0;
  // Of the rows stored, those that enough bridges agreed on for English texts that had
  // other meanings (AddMissingThroughBridges), and those texts.
  int64_t agreed = 0;
  int64_t agreed_texts = 0;
  // Of the rows stored, those that read a text of an article and a word as the article
  // and the word's meaning (FindArticlePhrases), for texts that had none such.
  int64_t article_phrases = 0;
  // Of the rows stored, those read from phrases for words of the other language that
  // have no entry (FindPhraseWords), and those words.
  int64_t phrase_words = 0;
  int64_t phrase_word_texts = 0;
  // Of the rows stored, those that gave English forms the pair has no row of their
  // words' meanings (UseEnglishForms), and those forms.
  int64_t english_forms = 0;
  int64_t english_form_texts = 0;
  // The same for German forms (UseGermanForms).
  int64_t german_forms = 0;
  int64_t german_form_texts = 0;
  // What the pair's dictionaries give first for the common English words (by WordNet's
  // uses) that have a meaning spelled like them (IsCognate) and one not; with Prefers(),
  // such meanings of English texts were ranked first where they stood near alike.
  CognateCount cognates;
  // How the pair's dictionaries order their senses (SenseOrderCount); with Differ(), the
  // meanings of English texts were ranked with the places of senses counting less and
  // how common a meaning is more.
  SenseOrderCount sense_orders;
};

// A pair of 8-bit texts folded and checked as the add dialog does it, ready to be given
// to an importer (EntryImporter::Prepare).
struct ImportCandidate {
  EntryCheck check = EntryCheck::kPassed;
  std::string source;  // the English text, folded and trimmed
  std::string target;  // the other text, likewise
};

// Stores pairs of 8-bit texts (English, the other language) folded and checked as the
// add dialog does, English being the source. Ranks: src1 counts 1, 2, 3 ... per English
// text in the order given, trg1 likewise per other-language text; when the dictionary
// already held rows, the counts go on after the highest stored rank of the text.
// Rows are written in batches as they go (each batch stored in index order, which is
// much faster), all inside one write transaction that holds the dictionary's lock from
// the first Add to Finish: an import is stored whole or not at all. When the database
// is inside a transaction already (an ImportTarget's), the rows join it and its owner
// commits.
class EntryImporter {
 public:
  EntryImporter(DictionaryDatabase& db, const TextLanguage& english, const TextLanguage& other,
                int64_t batch_rows = 200000);
  ~EntryImporter();  // without Finish nothing is stored
  EntryImporter(const EntryImporter&) = delete;
  EntryImporter& operator=(const EntryImporter&) = delete;

  // From now on a pair that passes the checks is first given, in its stored form, to
  // `is_repeat`; when that says true, the pair is skipped and counted as repeated. When
  // the check cannot tell, the import fails with its status.
  using RepeatCheck = std::function<StoreResult<bool>(std::string_view src, std::string_view trg)>;
  void SkipRepeats(RepeatCheck is_repeat) { is_repeat_ = std::move(is_repeat); }

  // From now on the rows are ranked by what the dictionaries say of them
  // (MeaningCost) instead of the order of Add, and kept until Finish, which ranks them all
  // at once; only Finish needs the dictionary open. A pair given again is stored once,
  // with the evidence of both (counted as repeated), and the repeat check runs at Finish.
  // Ranks still go on after those a text already has in the dictionary, so a stored
  // meaning, the user's preferred one above all, keeps its place before them.
  // A text of a definite article and a word gets, first, the other language's article and
  // a meaning of the word (FindArticlePhrases), added where it has none.
  // A word of the other language that no pair gives as a text of its own, nor the
  // dictionary, gets the meanings its phrases give it (FindPhraseWords), in their order.
  void RankByEvidence() { ranked_ = true; }
  // The ranking also counts which meanings a third language leads to; given for several
  // languages, they count on average, the more the more of them lead to some meaning
  // of the text (MeaningCost). Only with RankByEvidence.
  void AddBridge(MeaningBridge bridge) { bridges_.push_back(std::move(bridge)); }
  // At Finish, an English text that neither a pair given nor a stored row has, but that
  // the bridge leads from, or at least kFillingBridges of several, gets the meanings the
  // bridges compose for it (MeaningBridge::ComposedMeanings), ranked with the rest: a
  // text that one small dictionary alone knows is too often its own slip («goforawalk»).
  // Where no way there goes through translations that both directions give, the
  // meanings that kFillingBridges of several bridges reach alike by any way.
  // An English text the pairs given have gets those that at least kAgreeingBridges
  // bridges reach alike, by ways of either direction's dictionaries («crown» -> «Krone»,
  // «kruunu», «korona» -> «couronne» beside «couronner»). Only with AddBridge.
  void AddMissingThroughBridges() { add_missing_ = true; }
  static constexpr size_t kFillingBridges = 2;
  static constexpr size_t kAgreeingBridges = 3;
  // The ranking of English texts' meanings also counts how often each text is used as
  // the meaning's part of speech. Only with RankByEvidence.
  void UseEnglishWordUses(EnglishWordUses uses) { english_uses_ = std::move(uses); }
  // An English text of a verb with the infinitive's «to» is stored without it
  // (WithoutInfinitiveTo), for the pairs added after this.
  void UseEnglishVerbs(EnglishVerbs verbs) { english_verbs_ = std::move(verbs); }
  // The irregular English verb forms that a form's meanings are known by (Add's
  // `form_of`): «written» is «write»'s; without them, only regular endings count.
  void UseEnglishBaseForms(EnglishBaseForms forms) { english_forms_ = std::move(forms); }
  // Once ranked, an English noun's plural, a verb's forms and an adjective's comparative
  // and superlative (EnglishForms) that neither a pair given nor a stored row has get the
  // word's first meanings of that part of speech (where the dictionaries give the word
  // none, those of no part of speech said), up to kFormMeanings, in the word's order,
  // each after the meaning's other English texts. A verb form whose meanings the pairs
  // all say are of another part of speech, and that its verb is used as kFormVerbDwarfs
  // times as often as it is (WordNet's counts, UseEnglishWordUses), gets its verb's
  // meanings before its own («are»: «être» before «are», the measure of area; not
  // «rose», whose own uses are many, nor a plural too, nor a form in «-ing»: «faces»,
  // «beginning»). Only with RankByEvidence.
  void UseEnglishForms(EnglishForms forms) { inflections_ = std::move(forms); }
  static constexpr uint32_t kFormVerbDwarfs = 100;
  // Likewise, for a German pair, a German verb's present forms and a plural's dative
  // (GermanPresentForms, GermanDativePlural) that no pair gives nor the file
  // holds get the word's first meaning (kGermanFormMeanings), after the English text's own
  // meanings. Only with RankByEvidence.
  void UseGermanForms() { german_forms_ = true; }
  static constexpr int kFormMeanings = 3;
  // A German form gets its word's first meaning only: German's forms are many (five a
  // verb), and the import of English-German stays under ten seconds so.
  static constexpr int kGermanFormMeanings = 1;

  // kFailed means the dictionary could not be written; the status says why, every later
  // Add fails too, and nothing of the import is stored. `evidence` counts only after
  // RankByEvidence.
  StoreResult<ImportResult> Add(std::string_view english, std::string_view other,
                                const MeaningEvidence& evidence = {});
  // The same for a pair that Prepare made ready. `form_of` (8-bit, folded): the word the
  // other text is a form of, where its entry says («trägt»: «tragen»); a form's meanings
  // rank as their words do among the word's (RankByEvidence).
  StoreResult<ImportResult> Add(ImportCandidate pair, const MeaningEvidence& evidence = {},
                                std::string_view form_of = {});
  // Folds and checks a pair for Add. Reads only the two languages, so any number of
  // threads may prepare pairs while another adds them.
  ImportCandidate Prepare(std::string_view english, std::string_view other) const;
  // Writes the last batch and commits; counts().stored is then the rows stored.
  StoreStatus Finish();

  const ImportCounts& counts() const { return counts_; }

 private:
  // Add, its failure kept in error_.
  ImportResult AddPair(ImportCandidate entry, const MeaningEvidence& evidence,
                       std::string_view form_of = {});
  int64_t NextRank(TextCounter& ranks, const std::string& stored, int which);
  // The highest src1 (which 0) or trg1 (1) the dictionary holds for a stored text; 0 when none.
  int64_t MaxStoredRank(const std::string& stored, int which);
  struct PendingRow {
    std::string src;
    std::string trg;
    int64_t src1;
    int64_t trg1;
    MeaningEvidence evidence;  // of the ranked rows, with their folded texts
    std::string source;
    std::string target;
    // Of the ranked rows: it reads an article phrase as its words (FindArticlePhrases),
    // first among the text's meanings.
    bool article_composed = false;
    std::string form_of;  // of the ranked rows: the word the other text is a form of
    // Of the ranked rows read from phrases (FindPhraseWords): the place among the word's
    // meanings; -1 for the others.
    int phrase_place = -1;
    bool first_of_other = false;  // of the ranked rows: first among the other text's
  };
  // Add the meanings of AddMissingThroughBridges (inside the import's transaction): to
  // the English texts that have none, and those the bridges agree on.
  class GivenTexts {  // in a flat table: the texts are about a million
   public:
    void insert(std::string_view text) {
      bool created = false;
      texts_.CountOf(text, &created) = 1;
    }
    bool contains(std::string_view text) const { return texts_.Find(text) != 0; }

   private:
    TextCounter texts_;
  };
  bool AddBridgedMeanings(const GivenTexts& given);
  bool AddAgreedMeanings(const GivenTexts& given);
  // Marks and adds the meanings that read an article phrase as its words
  // (FindArticlePhrases).
  bool AddArticleMeanings();
  // Adds the meanings read from phrases (FindPhraseWords).
  bool AddPhraseWordMeanings();
  // The meanings that at least `bridges` of the bridges compose for `english`
  // (MeaningBridge::ComposedMeanings), in the order they first come; with `one_way_too`,
  // those they reach by any way of at most kComposedPlace (MeaningBridge::ReachedFrom).
  std::vector<std::string_view> ComposedAlike(std::string_view english, size_t bridges,
                                              bool one_way_too = false) const;
  // The texts a row is costed by (MeaningCost): its own, or for one that reads an article
  // phrase as its words, the word and its meaning without the articles, so that it ranks
  // as the word's pair does.
  static std::pair<std::string_view, std::string_view> CostedTexts(const PendingRow& row);
  // Gives the ranked rows their src1 and trg1 (RankByEvidence) and write_order_.
  void RankPending();
  // The rows of one side's texts: `rows` holds the places in pending_ of each text's
  // rows together, in the order given, from `starts` on (one more at the end); `words`
  // how common the side's words are.
  struct SideGroups {
    std::vector<uint32_t> rows;
    std::vector<uint32_t> starts;
    WordTextCounts words;
  };
  // Groups the rows by English text (which 0) or by other text (1).
  void GroupSide(int which, SideGroups& groups) const;
  // Orders each text's rows in `groups` and numbers them: src1 and write_order_ (which
  // 0) or trg1 (1). `meaning_words`: the word counts of the meanings' language.
  // Per pending row, the parts of speech (PartBit bits) that the entries of its other
  // text in the language-into-English dictionary give it; 0 where none says.
  std::vector<uint8_t> HeadwordParts(const SideGroups& other) const;
  void RankSide(int which, SideGroups& groups, const WordTextCounts& meaning_words,
                std::span<const uint8_t> meaning_parts = {});
  // RankSide for the texts numbered `first_text` up to `end_text` of `groups`.
  void RankTexts(int which, SideGroups& groups, const WordTextCounts& meaning_words,
                 std::span<const uint8_t> meaning_parts, size_t first_text, size_t end_text);
  // An English text's ways through each bridge (bridge_ways_); nullptr when it has none.
  using BridgeWays = std::vector<const MeaningBridge::Ways*>;
  const BridgeWays* WaysThroughBridges(std::string_view english) const;
  // Once both sides are ranked: CognateCount over the English texts of `english`.
  CognateCount CountCognatesFirst(const SideGroups& english) const;
  // `english` is one word that WordNet counts at least `least_uses` uses of.
  // False for an English text that WordNet's indexes (UseEnglishForms) know, but not as
  // a noun, or, without them, that its counts give kNeverNounUses times or more, never as
  // a noun: its ways through the bridges skip German nouns (MeaningBridge::Place).
  static constexpr uint32_t kNeverNounUses = 3;
  bool MayBeNoun(std::string_view english) const;
  bool IsCommonWord(std::string_view english, uint32_t least_uses) const;
  // SenseOrderCount over the English texts of `english`, from the rows' evidence.
  SenseOrderCount CountSenseOrders(const SideGroups& english) const;
  // Orders the meanings of each other text that is a form of a word as their words rank
  // among the word's («trägt»: «carries» before «bears», as «tragen»: «carry», «bear»),
  // once both sides are ranked; `groups` holds the other side's texts' rows by rank.
  void RankFormsAsTheirWords(const SideGroups& groups);
  // A text's own ranks moved down by `by`: its form's meanings come before them.
  struct RankShift {
    uint32_t group;
    int64_t by;
  };
  // The rows of UseEnglishForms, ranked, for AppendFormRows; `english` and `other` hold
  // each side's texts' rows by rank, `meaning_parts` HeadwordParts of `other` (or
  // nothing). Into `shifts`, the English texts whose own rows move down, to be applied
  // once no other thread reads the ranks. Reads the pending rows only (and the
  // dictionary's ranks when extending).
  std::vector<PendingRow> EnglishFormRows(const SideGroups& english, const SideGroups& other,
                                          std::span<const uint8_t> meaning_parts,
                                          std::vector<RankShift>& shifts);
  // The same for UseGermanForms.
  std::vector<PendingRow> GermanFormRows(const SideGroups& english, const SideGroups& other);
  // The texts of `forms` (8-bit, folded) that no text of `side` (0 English, 1 the other
  // language) is, sorted; those that are are taken out of `forms`.
  template <class Words>
  std::vector<std::string_view> FormTextsNotGiven(TextMap<Words>& forms, const SideGroups& side,
                                                  int which) const;
  // Per text of `side`, its highest rank (src1 of side 0, trg1 of 1) among the pending
  // rows; `group_of` gets each pending row's text there.
  std::vector<int64_t> LastRanks(const SideGroups& side, int which,
                                 std::vector<uint32_t>& group_of) const;
  // Puts `added` (rows of one side's forms) into form_rows_, written after the pending
  // rows, in the order of the English index among themselves.
  void AppendFormRows(std::vector<PendingRow> added);

  bool PrepareWriting();
  // Drops the table's indexes, giving the statements that build them again.
  bool SetIndexesAside(std::vector<std::string>& indexes);
  // Writes the pending rows (inside the import's transaction).
  bool Flush();
  void Fail(std::string_view what);

  DictionaryDatabase& db_;
  TextLanguage english_;
  TextLanguage other_;
  int64_t batch_rows_;
  std::vector<PendingRow> pending_;
  // Rows of the forms (UseEnglishForms, UseGermanForms), kept apart so that the pending
  // rows are not moved for them.
  std::vector<PendingRow> form_rows_;
  // Places in pending_ (and from pending_.size() on, in form_rows_), in the English
  // index's order.
  std::vector<uint32_t> write_order_;
  std::optional<WriteTransaction> transaction_;
  int64_t written_ = 0;
  bool extending_ = false;
  bool prepared_ = false;
  sqlite3_stmt* insert_ = nullptr;
  std::array<sqlite3_stmt*, 2> max_rank_{};  // highest stored src1 / trg1 of a text
  TextCounter src_ranks_;
  TextCounter trg_ranks_;
  RepeatCheck is_repeat_;
  bool ranked_ = false;
  std::vector<MeaningBridge> bridges_;
  // English text -> its ways through each bridge (nullptr where it has none), gathered
  // before ranking so that a row's text is looked up once for all bridges.
  TextMap<BridgeWays> bridge_ways_;
  EnglishWordUses english_uses_;
  EnglishVerbs english_verbs_;
  bool cognates_first_ = false;       // RankSide gives cognates of English texts their due
  bool sense_orders_differ_ = false;  // and how common their meanings are, more
  EnglishBaseForms english_forms_;
  EnglishForms inflections_;
  bool german_forms_ = false;
  bool add_missing_ = false;
  TextCounter pending_pairs_;  // ranked rows: the pair's key -> its place in pending_ + 1
  std::string pair_key_;
  ImportCounts counts_;
  StoreStatus error_;  // the first failure: every later Add and Finish give it
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_IMPORT_H_
