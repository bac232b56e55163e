// The exact-match scan around the seek position, over rows in an order that is not
// the byte order of their stored forms (as another database engine may keep them).
#include "translate/phrase_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_rows.h"
#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "script/code_page.h"
#include "support/byte_text.h"
#include "support/translation_fixture.h"
#include "translate/phrase_lookup.h"
#include "translate/source_origins.h"

namespace corvane {
namespace {

// Rows in a fixed order; a seek stands where the test says.
class ScriptedRows : public DictionaryRows {
 public:
  // `rows`: plain English source and German target texts, in index order.
  explicit ScriptedRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [src, trg] : rows) {
      // Both sides are kept in their encoded form, so Text() hands the look-up what a stored row
      // would hold, and the source is encoded for the same language as the keys given to SeekTo().
      src_.push_back(EncodeEntry(src, kEnglish));
      trg_.push_back(EncodeEntry(trg, kGerman));
    }
  }
  // The seek with the stored form of `plain_key` stands on row `row` (0-based), or
  // finds nothing when `row` is -1.
  void SeekTo(const std::string& plain_key, int row) {
    // Keyed by the encoded form because Seek() receives the key already encoded; a second call
    // with the same key replaces its row.
    seek_rows_[EncodeEntry(plain_key, kEnglish)] = row;
  }
  int seeks() const { return seeks_; }

  // Nothing is searched: the position comes from the script, and a key that was not scripted
  // counts as -1. A miss leaves the position at Size(), past the last row, so Eof() holds as well
  // as NoMatch(); with 30 rows that is position 30, and MovePrevious() would then reach row 29.
  void Seek(std::string_view stored_key) override {
    ++seeks_;
    auto it = seek_rows_.find(std::string(stored_key));
    const int row = it == seek_rows_.end() ? -1 : it->second;
    no_match_ = row < 0;
    Stand(no_match_ ? Size() : row);
  }
  // Tells of the last seek only; moving to another row afterwards does not change it.
  bool NoMatch() const override { return no_match_; }
  void MoveNext() override { Stand(position_ + 1); }
  void MovePrevious() override { Stand(position_ - 1); }
  void MoveLast() override { Stand(Size() - 1); }
  bool Eof() const override { return position_ >= Size(); }
  bool Bof() const override { return position_ < 0; }
  bool HasRow() const override { return !Eof() && !Bof(); }
  int64_t Bookmark() const override { return position_; }
  void SetBookmark(int64_t bookmark) override { Stand(static_cast<int>(bookmark)); }
  // Gives the target text for any field name but "src", and an empty view off either end. The view
  // points into the row vectors, which do not change after construction, so it outlasts later
  // moves.
  std::string_view Text(std::string_view field) const override {
    if (!HasRow()) return {};
    return field == "src" ? src_[position_] : trg_[position_];
  }

 private:
  int Size() const { return static_cast<int>(src_.size()); }
  // Keeps the position within -1 to Size(), one step beyond each end, so moving on from Eof or Bof
  // stays there. In an empty table MoveLast() gives -1, which reads as Bof.
  void Stand(int position) { position_ = std::max(-1, std::min(position, Size())); }

  std::vector<std::string> src_;
  std::vector<std::string> trg_;
  std::map<std::string, int> seek_rows_;
  int position_ = -1;
  bool no_match_ = false;
  int seeks_ = 0;
};

// As TableRows answers a probe when the index cannot be read: present, but no rows known.
class UnreadableIndexRows : public ScriptedRows {
 public:
  using ScriptedRows::ScriptedRows;
  // Answers the same for any key, even one that no row holds. The inherited Seek() still follows
  // the script and is the way left to reach a meaning.
  KeyPresence Probe(std::string_view, std::string_view, std::string_view) override {
    KeyPresence presence;
    presence.equal = presence.begins = true;
    return presence;
  }
};

// Rows "filler 0".."filler <n-1>" with the key's row put at index `key_row`.
std::vector<std::pair<std::string, std::string>> RowsWithKeyAt(int n, int key_row) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < n; ++i) {
    // A `key_row` outside 0 to n - 1, such as -1, leaves fillers only.
    if (i == key_row) {
      rows.emplace_back("key", "schluessel");
    } else {
      rows.emplace_back("filler " + std::to_string(i), "fueller");
    }
  }
  return rows;
}

LookupSides EnglishToGerman(bool alternatives) {
  LookupSides sides;
  sides.source_language = kEnglish;
  sides.target_language = kGerman;
  sides.collect_alternatives = alternatives;
  return sides;
}

struct ScanCase {
  const char* name;
  int rows;
  int key_row;   // -1: no row holds the key
  int seek_row;  // -1: the seek finds nothing
  bool found;
};

class ExactMatchScanTest : public ::testing::TestWithParam<ScanCase> {};

// The key's row is placed apart from the row the seek stands on, so the distance between the two
// decides whether the scan reaches it. The meaning is compared only on a hit.
TEST_P(ExactMatchScanTest, FindsTheKeyOnlyInTheScannedRows) {
  const ScanCase& c = GetParam();
  ScriptedRows rows(RowsWithKeyAt(c.rows, c.key_row));
  rows.SeekTo("key", c.seek_row);
  PhraseLookup lookup(rows, EnglishToGerman(false), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("key");
  EXPECT_EQ(meanings.found, c.found);
  if (c.found) {
    EXPECT_EQ(meanings.meaning, "schluessel");
  }
}

// The scan covers the seek row and ten rows each way: from row 20 it reaches 30 and 10 but not 31
// or 9. The forward part goes first and decides about the backward one: with 25 rows it meets the
// end after row 24, so the key at 18 is missed, while with 31 rows it ends exactly on row 30 and
// the key at 18 is found.
INSTANTIATE_TEST_SUITE_P(
    Scan, ExactMatchScanTest,
    ::testing::Values(ScanCase{"AtTheSeekRow", 40, 20, 20, true},
                      ScanCase{"TenAfter", 40, 30, 20, true},
                      ScanCase{"ElevenAfter", 40, 31, 20, false},
                      ScanCase{"TenBefore", 40, 10, 20, true},
                      ScanCase{"ElevenBefore", 40, 9, 20, false},
                      // The forward scan runs past the last row: no backward scan.
                      ScanCase{"BeforeWhenForwardRunsOffTheEnd", 25, 18, 20, false},
                      ScanCase{"BeforeWhenForwardStopsAtTheLastRow", 31, 18, 20, true},
                      // Without a seek row only the last row is compared.
                      ScanCase{"NoSeekRowLastRowHoldsKey", 30, 29, -1, true},
                      ScanCase{"NoSeekRowKeyBeforeLast", 30, 28, -1, false},
                      ScanCase{"EmptyTable", 0, -1, -1, false}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(PhraseLookupTest, AlternativesAreTheFollowingRowsWithTheSameSource) {
  // The last row has the same source as the first three but comes after "banker", so it shows that
  // collecting stops at the first differing source. The target of the found row is the meaning and
  // is not repeated among the alternatives.
  ScriptedRows rows({{"bank", "ufer"},
                     {"bank", "bank"},
                     {"bank", "rand"},
                     {"banker", "bankier"},
                     {"bank", "not reached"}});
  rows.SeekTo("bank", 0);
  PhraseLookup lookup(rows, EnglishToGerman(true), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("bank");
  ASSERT_TRUE(meanings.found);
  EXPECT_EQ(meanings.meaning, "ufer");
  EXPECT_EQ(meanings.alternatives, (std::vector<std::string>{"bank", "rand"}));
}

TEST(PhraseLookupTest, AlternativesRunToTheEndOfTheTable) {
  // Here no differing row ends the run; the collecting has to stop at Eof after row 2.
  ScriptedRows rows({{"a", "x"}, {"zebra", "zebra"}, {"zebra", "streifen"}});
  rows.SeekTo("zebra", 1);
  PhraseLookup lookup(rows, EnglishToGerman(true), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("zebra");
  ASSERT_TRUE(meanings.found);
  EXPECT_EQ(meanings.alternatives, (std::vector<std::string>{"streifen"}));
}

// The counter runs on through both look-ups: the plain one seeks twice for "key", giving 2, then
// the fast one adds one seek for "key" and one for "nothing", giving 4. A miss is therefore
// remembered in fast mode just like a hit.
TEST(PhraseLookupTest, FastModeSeeksEachKeyOnce) {
  ScriptedRows rows(RowsWithKeyAt(1, 0));
  rows.SeekTo("key", 0);
  rows.SeekTo("nothing", -1);
  PhraseLookup plain(rows, EnglishToGerman(false), LookupMode::kPlain);
  plain.Find("key");
  plain.Find("key");
  EXPECT_EQ(rows.seeks(), 2);
  PhraseLookup fast(rows, EnglishToGerman(false), LookupMode::kFast);
  EXPECT_TRUE(fast.Find("key").found);
  EXPECT_TRUE(fast.Find("key").found);
  EXPECT_FALSE(fast.Find("nothing").found);
  EXPECT_FALSE(fast.Find("nothing").found);
  EXPECT_EQ(rows.seeks(), 4);
}

// The meanings of a key taken as present without rows come from a seek, one by one or
// all at once.
TEST(PhraseLookupTest, AKeyTakenAsPresentWithoutRowsIsLookedUpBySeek) {
  UnreadableIndexRows rows(RowsWithKeyAt(3, 1));
  rows.SeekTo("key", 1);
  PhraseLookup one(rows, EnglishToGerman(false), LookupMode::kFast);
  EXPECT_TRUE(one.Answer("key").exists);
  EXPECT_EQ(one.Find("key").meaning, "schluessel");
  // A fresh look-up, so that FindAll() cannot draw on the meaning that `one` has already found.
  PhraseLookup all(rows, EnglishToGerman(false), LookupMode::kFast);
  const PhraseLookup::StoredKey stored = all.StoredFormsOf("key");
  EXPECT_TRUE(all.AnswerOnce("key", stored.longer, stored.key_size).exists);
  // The results are pointers, one for the single key asked; the size and null checks are ASSERTs
  // because the lines after them read through the pointer.
  const std::vector<const PhraseMeanings*> meanings = all.FindAll({"key"});
  ASSERT_EQ(meanings.size(), 1u);
  ASSERT_NE(meanings[0], nullptr);
  EXPECT_EQ(meanings[0]->meaning, "schluessel");
}

}  // namespace
}  // namespace corvane

// The matcher over a real dictionary file, on both look-up paths.
namespace corvane {
namespace {

using ::corvane::testing::Direction;
using ::corvane::testing::OpenDictionary;
using ::corvane::testing::RecordingSink;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

// The parameter is the look-up mode, so each TEST_P below runs once per mode and must give the
// same translation in both.
class MatcherTest : public ::testing::TestWithParam<LookupMode> {
 protected:
  // Translates one sentence as the driver hands it over and gives the translation.
  std::string Translate(std::string_view tsv, std::string_view sentence, ProgramState program) {
    // Each call gets its own numbered folder, since `database_` still holds the previous
    // dictionary while the next one is being written.
    const std::filesystem::path folder = folder_.path() / std::to_string(++dictionaries_);
    std::filesystem::create_directory(folder);
    database_ = OpenDictionary(WriteDictionary(
        folder,
        program.source_language == kEnglish ? program.target_language : program.source_language,
        tsv));
    TableCursor cursor(database_);
    EXPECT_TRUE(cursor.SetIndex(FieldsOf(program).source_index));
    StoreStatus read_status;
    TableRows rows(cursor, read_status);
    PhraseLookup lookup(rows, LookupSidesOf(DirectionOf(program), TranslationOptionsOf(program)),
                        GetParam());
    PhraseMatcher matcher(lookup, DirectionOf(program), messages_);
    state_.current_sentence.assign(sentence);
    // The length counts bytes of the 8-bit text, so a character of a double-byte code page counts
    // as two.
    state_.sentence_length = static_cast<int32_t>(sentence.size());
    state_.word_position = 1;
    state_.translated_sentence.clear();
    matcher.TranslateSentence(state_);
    // Checked after the run because a failed read could otherwise pass for a word without an
    // entry.
    EXPECT_TRUE(read_status.ok()) << read_status.message();
    return state_.translated_sentence;
  }

  // Translates a grabbed phrase (UTF-8) as the pop-up does and gives its line as shown.
  std::string TranslatePhrase(std::string_view tsv, std::string_view utf8, ProgramState program) {
    // Filled by the conversion to the code page and needed again by the conversion back at the
    // end; both must get the same list.
    std::vector<HeldCharacter> held;
    const std::string bytes = ToCodePage(utf8, SideText(program, 1), &held).bytes;
    // Called with an empty sentence only for its side effect of writing the dictionary and leaving
    // it open in `database_`; the result is dropped.
    Translate(tsv, "", program);
    TableCursor cursor(database_);
    EXPECT_TRUE(cursor.SetIndex(FieldsOf(program).source_index));
    StoreStatus read_status;
    TableRows rows(cursor, read_status);
    PhraseLookup lookup(rows, LookupSidesOf(DirectionOf(program), TranslationOptionsOf(program)),
                        GetParam());
    PhraseMatcher matcher(lookup, DirectionOf(program), messages_);
    SetCurrentSentence(state_, bytes);
    matcher.TranslateSentence(state_);
    return TranslatedSentenceToUtf8(state_, SideText(program, 1), SideText(program, 2), held);
  }

  // The words are stored from slot 1, so a count of 3 means slots 1 to 3; slot 0 is skipped.
  std::vector<std::string> Untranslated() const {
    return {state_.untranslated_words.begin() + 1,
            state_.untranslated_words.begin() + 1 + state_.untranslated_count};
  }

  static ProgramState WithAlternatives(ProgramState program) {
    program.alternative_meaning = 2;
    return program;
  }

  // UTF-8 text of `language` as its 8-bit codes, and back.
  static std::string Bytes(std::string_view utf8, LanguageId language) {
    return ToCodePage(utf8, TextLanguage{language, DefaultCharset(language)}).bytes;
  }
  static std::string Utf8(std::string_view bytes, LanguageId language) {
    return FromCodePage(bytes, TextLanguage{language, DefaultCharset(language)});
  }

  // Declared before `database_` and so destroyed after it: the fixture gives up its hold on the
  // dictionary before the folder goes.
  TempFolder folder_;
  int dictionaries_ = 0;
  std::shared_ptr<DictionaryDatabase> database_;
  TranslationState state_;
  RecordingSink messages_;
};

// The single words have entries of their own with another wording, so "nouvelle york" can only
// come from the phrase; word by word it would be "nouveau york".
constexpr std::string_view kNewYork =
    "new\tnouveau\n"
    "york\tyork\n"
    "new york\tnouvelle york\n"
    "is\test\n"
    "big\tgrand\n";

TEST_P(MatcherTest, TakesTheLongestPhraseWithTheCaseOfItsFirstWord) {
  EXPECT_EQ(Translate(kNewYork, "New York is big", Direction(kFrench)), "Nouvelle york est grand");
  EXPECT_TRUE(Untranslated().empty());
}

// Words without an entry must come back in their own script, although the rest of the line is in
// the target's: Latin letters in a Russian line, Cyrillic ones in an English line.
TEST_P(MatcherTest, PhraseLineShowsWhatStayedInTheSourcesLetters) {
  EXPECT_EQ(TranslatePhrase("big\tбольшой\n", "big café ☃", Direction(kRussian)), "большой café ☃");
  EXPECT_EQ(TranslatePhrase("cat\tкошка\n", "большая кошка", Direction(kRussian, true)),
            "большая cat");
}

TEST_P(MatcherTest, NoPhraseSpansPunctuation) {
  EXPECT_EQ(Translate(kNewYork, "New, York", Direction(kFrench)), "Nouveau, York");
}

// The two blanks inside the phrase do not hinder the match with "new york" and do not appear in
// the result, while the line break and blank after the phrase are kept. The first word is all
// capitals, so the whole translation is too.
TEST_P(MatcherTest, PhraseSpansBlanksAndLineBreaks) {
  EXPECT_EQ(Translate(kNewYork, "NEW  york\r\n big", Direction(kFrench)),
            "NOUVELLE YORK\r\n grand");
}

// Neither "united" nor "united states" has a row, so a matcher that gave up at the first missing
// beginning would translate only "army".
TEST_P(MatcherTest, FindsALongPhraseWhoseBeginningIsNoEntry) {
  const std::string_view tsv =
      "the\tla\n"
      "united states army\tarmee americaine\n"
      "army\tarmee\n";
  EXPECT_EQ(Translate(tsv, "The United States army", Direction(kFrench)), "La Armee americaine");
  EXPECT_EQ(Untranslated(), (std::vector<std::string>{}));
}

// Words are compared with their case: "Cat" and "cat" are two entries, but the later "Cat" and
// "cat" add nothing.
TEST_P(MatcherTest, UntranslatedWordsPassThroughAndAreRememberedOnceInOrder) {
  EXPECT_EQ(Translate("dog\tchien\n", "Cat cat, dog Cat; bird cat", Direction(kFrench)),
            "Cat cat, chien Cat; bird cat");
  EXPECT_EQ(Untranslated(), (std::vector<std::string>{"Cat", "cat", "bird"}));
}

// The mark stands before the first letter, so the sentence begins with an empty word; it finds no
// entry and is remembered as "", while the mark itself stays in the output.
TEST_P(MatcherTest, LeadingQuotationMarkGivesAnEmptyUntranslatedWord) {
  EXPECT_EQ(Translate("hello\tbonjour\n", "\"Hello\"", Direction(kFrench)), "\"Bonjour\"");
  EXPECT_EQ(Untranslated(), (std::vector<std::string>{""}));
}

TEST_P(MatcherTest, AlternativesFollowInBracketsWithTheSameCase) {
  const std::string_view tsv =
      "bank\tbanque\n"
      "bank\trive\n"
      "bank\tbord\n"
      "river\tfleuve\n";
  // The first row gives the meaning and the other two go in the brackets; "river" has a single row
  // and gets none.
  EXPECT_EQ(Translate(tsv, "bank river", WithAlternatives(Direction(kFrench))),
            "banque[rive,bord] fleuve");
  EXPECT_EQ(Translate(tsv, "Bank", WithAlternatives(Direction(kFrench))), "Banque[Rive,Bord]");
  EXPECT_EQ(Translate(tsv, "bank river", Direction(kFrench)), "banque fleuve");
}

TEST_P(MatcherTest, AlternativesOfTheLastRowsRunToTheEndOfTheTable) {
  EXPECT_EQ(
      Translate("zebra\tzebre\nzebra\trayure\n", "zebra", WithAlternatives(Direction(kFrench))),
      "zebre[rayure]");
}

TEST_P(MatcherTest, PhraseWindowIsTwentyFiveWords) {
  std::string phrase_25;
  for (int i = 0; i < 25; ++i) phrase_25 += i == 0 ? "a" : " a";
  const std::string tsv = "a\tun\n" + phrase_25 + "\tvingt-cinq\n";
  // Of these 26 words the first 25 make the phrase and the last is translated alone. In the next
  // case the window has to move on past "b" before the phrase fits, and three words are too few
  // for it.
  EXPECT_EQ(Translate(tsv, phrase_25 + " a", Direction(kFrench)), "vingt-cinq un");
  EXPECT_EQ(Translate(tsv, "b " + phrase_25, Direction(kFrench)), "b vingt-cinq");
  EXPECT_EQ(Translate(tsv, "a a a", Direction(kFrench)), "un un un");
}

// The longest match wins here too: 日本 becomes "japan" although 日 alone is an entry, which the last
// character uses. A translated word is followed by a space, the untranslated comma is not.
TEST_P(MatcherTest, JapaneseSourceReadsCharactersAndJoinsThemWithoutSpaces) {
  const LanguageId ja = kJapanese;
  const std::string tsv = "japan\t日本\nlanguage\t語\nday\t日\n";
  const std::string translated =
      Translate(tsv, Bytes("日本語、日", ja), Direction(ja, /*into_english=*/true));
  // The ideographic comma is a word of its own that no entry holds.
  EXPECT_EQ(translated, "japan language " + Bytes("、", ja) + "day ");
  EXPECT_EQ(Untranslated(), (std::vector<std::string>{Bytes("、", ja)}));
}

// The blank between the first two words disappears, and " , " shrinks to the bare comma.
TEST_P(MatcherTest, ChineseTargetDropsBlankTrailsAndTrimsOthers) {
  const std::string tsv = "hello\t你好\nworld\t世界\nfriend\t朋友\n";
  const std::string translated = Translate(tsv, "hello world , friend", Direction(kChinese));
  EXPECT_EQ(Utf8(translated, kChinese), "你好世界,朋友");
}

TEST_P(MatcherTest, SentenceLimitDropsWordsAfterTheFiveHundredthWithOneMessage) {
  std::string sentence;
  for (int i = 0; i < 1200; ++i) sentence += "a ";
  const std::string translated = Translate("a\tx\n", sentence, Direction(kFrench));
  // Each kept word gives "x" and a blank, two bytes, so 500 words make 1000. The 700 dropped words
  // cause one message, not one each.
  EXPECT_EQ(translated.size(), 500u * 2);
  EXPECT_EQ(messages_.errors, (std::vector<std::string>{std::string(kWordLimitMessage)}));
}

// The limit itself is still allowed: the message belongs to the word after the 500th.
TEST_P(MatcherTest, FiveHundredWordsNeedNoMessage) {
  std::string sentence;
  for (int i = 0; i < 500; ++i) sentence += "a ";
  EXPECT_EQ(Translate("a\tx\n", sentence, Direction(kFrench)).size(), 500u * 2);
  EXPECT_TRUE(messages_.errors.empty());
}

// The dictionary text keeps English first; only the direction makes the German side the one
// searched. The phrase is still preferred, and its capital carries over to "The house".
TEST_P(MatcherTest, ReverseDirectionLooksUpTheOtherSide) {
  const std::string tsv = "house\thaus\nthe house\tdas haus\n";
  EXPECT_EQ(Translate(tsv, "Das Haus, haus", Direction(kGerman, /*into_english=*/true)),
            "The house, house");
}

INSTANTIATE_TEST_SUITE_P(BothPaths, MatcherTest,
                         ::testing::Values(LookupMode::kPlain, LookupMode::kFast),
                         [](const ::testing::TestParamInfo<LookupMode>& info) {
                           return std::string(info.param == LookupMode::kPlain ? "Plain" : "Fast");
                         });

// The words w0 to w4998 fill slots 1 to 4999 and the remaining 101 are dropped without changing
// the count.
TEST(UntranslatedWordsTest, StopGrowingAt4999) {
  TranslationState state;
  for (int i = 0; i < 5100; ++i) RememberUntranslated(state, testing::Numbered("w", i));
  EXPECT_EQ(state.untranslated_count, 4999);
  EXPECT_EQ(state.untranslated_words[4999], "w4998");
  RememberUntranslated(state, "w0");
  EXPECT_EQ(state.untranslated_count, 4999);
}

TEST(PhraseKeyTest, JoinsFoldedWordsBySpaceOrNothing) {
  TranslationState state;
  state.word_table[3].lower = "new";
  state.word_table[4].lower = "york";
  state.word_table[5].lower = "city";
  // The key starts at the cursor's word and takes as many words as the second argument says: three
  // from slot 3 reach "city" in slot 5. The language decides only the joint, nothing for Japanese
  // and a space for English.
  state.word_cursor = 3;
  EXPECT_EQ(PhraseKey(state, 3, kEnglish), "new york city");
  EXPECT_EQ(PhraseKey(state, 2, kJapanese), "newyork");
  EXPECT_EQ(PhraseKey(state, 1, kGerman), "new");
}

}  // namespace
}  // namespace corvane
