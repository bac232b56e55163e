/*
 * Tests the two-stage cutting of a text: NextSentence takes sentences out of source_text, then
 * NextWord or NextWordDoubleByte takes words out of current_sentence. All of them work on one
 * TranslationState, which carries the positions from call to call, and return true once nothing is
 * left. Positions count from 1 and 0 means not found, so an end position is the size plus 1. The
 * helpers Sentences and Words run these loops to the end and collect the pieces for comparison
 * with tables of cases.
 */
#include "translate/segmentation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/byte_text.h"

namespace corvane {
namespace {

const TextLanguage kEnglishText{kEnglish, 0};
const TextLanguage kJapaneseText{kJapanese, 0};

using testing::AllCodes;
using testing::Noise;

// A sentence and what ended it, which can include line ends; the terminator is empty when the text
// just ran out.
struct Sentence {
  std::string text;
  std::string terminator;
  bool operator==(const Sentence&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it the report would be a
// dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const Sentence& s) {
  return out << "{\"" << s.text << "\", \"" << s.terminator << "\"}";
}

std::vector<Sentence> Sentences(std::string_view source,
                                DocumentLayout layout = DocumentLayout::kWindow) {
  TranslationState state;
  state.layout = layout;
  state.source_text = std::string(source);
  state.scan_position = 1;
  // One past the last character, counting from 1: a text of 5 characters ends at 6.
  state.source_end = static_cast<int32_t>(source.size()) + 1;
  std::vector<Sentence> sentences;
  while (!NextSentence(state)) {
    EXPECT_EQ(state.sentence_length, static_cast<int32_t>(state.current_sentence.size()));
    EXPECT_EQ(state.word_position, 1);
    sentences.push_back({state.current_sentence, state.sentence_terminator});
    // Dirties the field so that the check after the loop shows that even the call that finds
    // nothing clears it.
    state.translated_sentence = "left over";
  }
  EXPECT_EQ(state.translated_sentence, "");
  return sentences;
}

// A word and the separators that follow it, up to the next word.
struct Word {
  std::string text;
  std::string trail;
  bool operator==(const Word&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Word& w) {
  return out << "{\"" << w.text << "\", \"" << w.trail << "\"}";
}

// Reads the sentence from position 1 with either word reader. The language decides the folding,
// not which reader runs, so tests can pair them freely.
std::vector<Word> Words(std::string_view sentence, bool double_byte = false,
                        const TextLanguage& language = kEnglishText) {
  TranslationState state;
  state.current_sentence = std::string(sentence);
  state.sentence_length = static_cast<int32_t>(sentence.size());
  state.word_position = 1;
  std::vector<Word> words;
  while (!(double_byte ? NextWordDoubleByte(state, language) : NextWord(state, language))) {
    words.push_back({state.current_word, state.word_trail});
  }
  return words;
}

TEST(Segmentation, CharacterSets) {
  const std::vector<int> separator_codes = {32, 33, 35,  36,  37,  38, 126, 40, 41, 42, 43,
                                            44, 46, 47,  92,  59,  58, 60,  62, 61, 63, 64,
                                            94, 95, 124, 123, 125, 91, 93,  34, 10, 13};
  // Pins both the order and the size of the set. Together with the count over all 256 codes below,
  // it shows that the list has no duplicates and that no other code is a member.
  ASSERT_EQ(kWordSeparators.characters.size(), separator_codes.size());
  int members = 0;
  for (size_t i = 0; i < separator_codes.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(kWordSeparators.characters[i]), separator_codes[i]);
  }
  for (int code = 0; code < 256; ++code) members += kWordSeparators.Contains(code) ? 1 : 0;
  EXPECT_EQ(members, 32);
  // Apostrophe, hyphen, backtick and tab stay inside words, which is why don't and well-known are
  // read as one word each.
  for (char c : std::string("'-`\t09azAZ")) EXPECT_FALSE(kWordSeparators.Contains(c)) << c;
  for (int code = 128; code < 256; ++code) EXPECT_FALSE(kWordSeparators.Contains(code));
  EXPECT_EQ(kSentenceTerminators.characters, ".?!");
  EXPECT_TRUE(IsDoubleByteLanguage(kKorean));
  EXPECT_TRUE(IsDoubleByteLanguage(kJapanese));
  EXPECT_TRUE(IsDoubleByteLanguage(kChinese));
  EXPECT_FALSE(IsDoubleByteLanguage(kThai));
  EXPECT_FALSE(IsDoubleByteLanguage(kEnglish));
}

// The search returns the first position at or after the start that holds any character of the set,
// and leaves that character in found_delimiter. In a!b.c from 1 the exclamation mark at 2 beats
// the period at 4, though the period comes first in the set.
TEST(Segmentation, FindFirstDelimiterCases) {
  struct Case {
    int32_t start;
    std::string text;
    std::string set;
    int32_t position;
    std::string found;
  };
  const std::vector<Case> cases = {
      {1, "a!b.c", ".?!", 2, "!"},  // the earliest wins, not the first of the set
      {3, "a!b.c", ".?!", 4, "."},  {4, "a!b.c", ".?!", 4, "."},  // at the start itself
      {5, "a!b.c", ".?!", 0, ""},   {6, "a!b.c", ".?!", 0, ""},   // just beyond the end
      {100, "a!b.c", ".?!", 0, ""}, {std::numeric_limits<int32_t>::max(), "a.", ".", 0, ""},
      {0, "!a", ".?!", 1, "!"},  // a start below 1 counts as 1
      {-7, "a?", ".?!", 2, "?"},    {1, "", ".?!", 0, ""},
      {1, "abc", "", 0, ""},        {1, "x\xE9y", "\xE9", 2, "\xE9"},
      {1, "a..b", "..", 2, "."},
  };
  for (const Case& c : cases) {
    TranslationState state;
    // A search that finds nothing must empty this field too, or a caller would take an earlier
    // delimiter for a new one.
    state.found_delimiter = "stale";
    EXPECT_EQ(FindFirstDelimiter(c.start, c.text, c.set, state), c.position)
        << c.text << " from " << c.start;
    EXPECT_EQ(state.found_delimiter, c.found) << c.text << " from " << c.start;
  }
}

// Searching once per character of the set, in set order, keeping the smallest position.
int32_t SearchOncePerCharacter(int32_t start, std::string_view text, std::string_view set,
                               std::string& found) {
  int32_t best = 0;
  found.clear();
  for (char c : set) {
    // Turns the 1-based start into an index. The start must be at least 1 here, since 0 would wrap
    // to the largest size_t and find nothing, whereas FindFirstDelimiter treats it as 1.
    const size_t at = text.find(c, static_cast<size_t>(start - 1));
    const int32_t position = at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
    if (position != 0 && (best == 0 || position < best)) {
      best = position;
      found.assign(1, c);
    }
  }
  return best;
}

TEST(Segmentation, FindFirstDelimiterAgreesWithSearchingPerCharacter) {
  const std::string text = Noise(3000, 7);
  // Besides the real sets, this tries bytes above 127, a NUL, which needs the explicit length to
  // get into the string, and a repeated character.
  const std::vector<std::string> sets = {std::string(kWordSeparators.characters),
                                         std::string(kSentenceTerminators.characters), "\x80\xFF",
                                         std::string("\0a", 2), "zz"};
  TranslationState state;
  for (const std::string& set : sets) {
    for (int32_t start = 1; start <= static_cast<int32_t>(text.size()) + 2; start += 37) {
      std::string expected_found;
      const int32_t expected = SearchOncePerCharacter(start, text, set, expected_found);
      EXPECT_EQ(FindFirstDelimiter(start, text, set, state), expected) << start;
      EXPECT_EQ(state.found_delimiter, expected_found) << start;
    }
  }
}

TEST(Segmentation, SentencesOfATextBox) {
  struct Case {
    std::string source;
    std::vector<Sentence> sentences;
  };
  // In this layout a single line end becomes a blank, but two directly in a row after a terminator
  // join it: in the second case the blanks after One. are skipped and both line ends are kept with
  // the period. A blank between the line ends prevents that. Each terminator closes a sentence of
  // its own, so Wait!!! gives two empty ones, and 3.14 is split. Blanks or line ends after the
  // last terminator still give a final empty sentence.
  const std::vector<Case> cases = {
      {"Hello. World", {{"Hello", "."}, {"World", ""}}},
      {"One.  \r\n\r\nTwo.", {{"One", ".\r\n\r\n"}, {"Two", "."}}},
      {"One. \r\nTwo", {{"One", "."}, {"Two", ""}}},
      {"One.\r\n \r\nTwo", {{"One", "."}, {"Two", ""}}},
      {"no terminator at all", {{"no terminator at all", ""}}},
      {"A", {{"A", ""}}},
      {"Wait!!!", {{"Wait", "!"}, {"", "!"}, {"", "!"}}},
      {"It is 3.14 now?", {{"It is 3", "."}, {"14 now", "?"}}},
      {"first line\r\nsecond line.", {{"first line second line", "."}}},
      {"  spaced  .  ", {{"spaced", "."}, {"", ""}}},
      {"Hi.\r\n\r\n", {{"Hi", ".\r\n\r\n"}, {"", ""}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sentences(c.source), c.sentences) << c.source;
  }
}

TEST(Segmentation, SentencesOfTextKeepingItsLines) {
  struct Case {
    std::string source;
    std::vector<Sentence> sentences;
  };
  // Here a line end closes a sentence even without punctuation, and a lone CR or LF is reported as
  // CR LF. After a period it joins the terminator, and two in a row are taken together, so the
  // text can be put back line by line. Unlike in the window layout, a final line end gives no
  // extra empty sentence.
  const std::vector<Case> cases = {
      {"Hello. World", {{"Hello", "."}, {"World", ""}}},
      {"One.  \r\n\r\nTwo.", {{"One", ".\r\n\r\n"}, {"Two", "."}}},
      {"One. \r\nTwo", {{"One", ".\r\n"}, {"Two", ""}}},
      {"first line\r\nsecond line.", {{"first line", "\r\n"}, {"second line", "."}}},
      {"lone\rcr\nlf\r\n", {{"lone", "\r\n"}, {"cr", "\r\n"}, {"lf", "\r\n"}}},
      {"One.\r\n \r\nTwo", {{"One", ".\r\n"}, {"", "\r\n"}, {"Two", ""}}},
      {"\r\n\r\n  Indented.", {{"", "\r\n\r\n"}, {"Indented", "."}}},
      {"Wait!!!", {{"Wait", "!"}, {"", "!"}, {"", "!"}}},
      {"Hi.\r\n", {{"Hi", ".\r\n"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sentences(c.source, DocumentLayout::kLines), c.sentences) << c.source;
  }
  // A long line is not broken.
  std::string line;
  // 150 characters, well past the 80 at which the window layout breaks a line. Only the last blank
  // is trimmed, hence the shortened expectation.
  for (int i = 0; i < 30; ++i) line += "word ";
  EXPECT_EQ(Sentences(line, DocumentLayout::kLines),
            (std::vector<Sentence>{{line.substr(0, line.size() - 1), ""}}));
}

TEST(Segmentation, SentenceOriginsPointAtTheSourceBytes) {
  // A non-ASCII sentence knows where each of its bytes stands in the source, across the
  // blank a line end became and the break of a long line.
  std::string source = "  \xE9t\xE9\r\n";
  // Twenty words of four bytes make 80 bytes, enough for the window layout to put a line break
  // among them.
  for (int i = 0; i < 20; ++i) source += "\xE9t\xE9 ";
  source += "\x1A. plain";
  for (DocumentLayout layout : {DocumentLayout::kWindow, DocumentLayout::kLines}) {
    TranslationState state;
    state.layout = layout;
    state.source_text = source;
    state.source_end = static_cast<int32_t>(source.size()) + 1;
    while (!NextSentence(state)) {
      const std::string& sentence = state.current_sentence;
      if (sentence == "plain") {
        // A sentence of ASCII characters alone carries no origins, so code that uses them must
        // test for an empty list before indexing it.
        EXPECT_TRUE(state.sentence_origins.empty());
        continue;
      }
      ASSERT_EQ(state.sentence_origins.size(), sentence.size());
      for (size_t i = 0; i < sentence.size(); ++i) {
        const int32_t origin = state.sentence_origins[i];
        // Characters put in by the formatting have no place in the source. They can only be the
        // blank for a line end or the CR LF of a break.
        if (origin == kNotFromSource) {
          EXPECT_TRUE(sentence[i] == ' ' || sentence[i] == '\r' || sentence[i] == '\n');
        } else {
          // Origins are indexes from 0, unlike scan_position and word_position, which count from
          // 1.
          EXPECT_EQ(sentence[i], source[static_cast<size_t>(origin)]) << i;
        }
      }
    }
  }
}

TEST(Segmentation, NothingLeftKeepsTheLastSentenceFormatted) {
  TranslationState state;
  state.source_text = "Done.";
  state.source_end = 6;
  EXPECT_FALSE(NextSentence(state));
  EXPECT_EQ(state.scan_position, 6);
  // Moved away from 1 so that the reset by the next call can be seen. That call finds nothing, yet
  // it keeps the last sentence and makes it readable again from its first word.
  state.word_position = 4;
  EXPECT_TRUE(NextSentence(state));
  EXPECT_EQ(state.current_sentence, "Done");
  EXPECT_EQ(state.sentence_length, 4);
  EXPECT_EQ(state.word_position, 1);
}

TEST(Segmentation, LongSourceTextSegmentsCompletely) {
  std::string source;
  std::vector<Sentence> expected;
  // The size goes past what 16-bit positions can hold. Every third sentence ends in a question
  // mark and an empty line, so both kinds of terminator recur all through the text; the blank
  // after a plain period is dropped.
  for (int n = 0; source.size() < 100000; ++n) {
    const std::string sentence = "Sentence number " + std::to_string(n) + " is here";
    source += sentence + (n % 3 == 2 ? "?\r\n\r\n" : ". ");
    expected.push_back({sentence, n % 3 == 2 ? "?\r\n\r\n" : "."});
  }
  source += "Tail without an end";
  expected.push_back({"Tail without an end", ""});
  ASSERT_GT(source.size(), 100000u);
  EXPECT_EQ(Sentences(source), expected);
}

TEST(Segmentation, LongSentenceBreaksEveryEightyCharacters) {
  std::string source;
  while (source.size() < 100000) source += "abcdefghi ";
  const std::vector<Sentence> sentences = Sentences(source);
  ASSERT_EQ(sentences.size(), 1u);
  const std::string& sentence = sentences[0].text;
  // Eight words of ten characters fill 80, so the blank after every eighth word becomes CR LF.
  // Each break adds one character, and 100000 / 80 gives 1250 of them.
  EXPECT_EQ(sentence.size(), 100000u + 1250u);
  size_t breaks = 0;
  for (size_t at = sentence.find("\r\n"); at != std::string::npos;
       at = sentence.find("\r\n", at + 1)) {
    ++breaks;
  }
  EXPECT_EQ(breaks, 1250u);  // at every 80th character, the last one included

  // Its words are read in full, far beyond 16-bit positions.
  const std::vector<Word> words = Words(sentence);
  ASSERT_EQ(words.size(), 10000u);
  EXPECT_EQ(words[9999].text, "abcdefghi");
  // Word 10000 is a multiple of eight, so its blank became a break, and trimming, which takes off
  // blanks, leaves that break in place.
  EXPECT_EQ(words[9999].trail, "\r\n");
  EXPECT_EQ(words[7].trail, "\r\n");
  EXPECT_EQ(words[8].trail, " ");
}

TEST(Segmentation, LineFormatCases) {
  std::string line;
  for (int i = 0; i < 10; ++i) line += "abcdefghi ";
  std::string broken = line;
  // Index 79 is the 80th character, a blank. The 20 characters after it start a new count and need
  // no break.
  broken.replace(79, 1, "\r\n");

  struct Case {
    std::string text;
    std::string formatted;
  };
  // A break replaces the first blank at or after the 80th character, so a long word moves the
  // break to its own end. CR LF turns into one blank, but LF CR into two, since only an LF right
  // after a CR is swallowed. In the last case the second blank opens the new line.
  const std::vector<Case> cases = {
      {line, broken},
      {"a\r\nb", "a b"},
      {"a\n\rb", "a  b"},
      {"a\rb", "a b"},
      {"a\nb", "a b"},
      {"\r\n\r\n", "  "},
      {"", ""},
      {std::string(200, 'x'), std::string(200, 'x')},  // a long word is never split
      {std::string(100, 'x') + " y", std::string(100, 'x') + "\r\ny"},
      {std::string(100000, 'x') + " y", std::string(100000, 'x') + "\r\ny"},
      // A break keeps the after-CR flag: the LF after it still belongs to the CR.
      {std::string(78, 'x') + "\r \ny", std::string(78, 'x') + " \r\ny"},
      {std::string(79, 'x') + "  z", std::string(79, 'x') + "\r\n z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineFormat(c.text), c.formatted) << c.text.substr(0, 90);
  }
}

// Blank, CR and LF are the characters that count as blank here; a tab or a NUL makes the text
// non-blank.
TEST(Segmentation, HasNonBlank) {
  EXPECT_FALSE(HasNonBlank(""));
  EXPECT_FALSE(HasNonBlank(" \r\n  \n"));
  EXPECT_TRUE(HasNonBlank(" , "));
  EXPECT_TRUE(HasNonBlank("\t"));
  EXPECT_TRUE(HasNonBlank(std::string(1, '\0')));
}

TEST(Segmentation, SplitAffixesCases) {
  struct Case {
    std::string text;
    std::string prefix;
    std::string suffix;
    std::string word;
    std::string found;
  };
  // The prefix is the run of separators at the front, the word reaches to the next separator, and
  // the suffix is all the rest, further words included. In the case with Hi, the comma ends the
  // word, so it is the found delimiter and opens the suffix. A text of separators alone is all
  // prefix.
  const std::vector<Case> cases = {
      {"((word))", "((", "))", "word", ")"},
      {"word.", "", ".", "word", "."},
      {"(word", "(", "", "word", ""},
      {"word other", "", " other", "word", " "},
      {"((", "((", "", "", ""},
      {"", "", "", "", ""},
      {" \"Hi,\" she said", " \"", ",\" she said", "Hi", ","},
      {"don't-stop", "", "", "don't-stop", ""},
  };
  for (const Case& c : cases) {
    TranslationState state;
    state.found_delimiter = "stale";
    AffixSplit split = SplitAffixes(c.text, state);
    EXPECT_EQ(split.prefix, c.prefix) << c.text;
    EXPECT_EQ(split.suffix, c.suffix) << c.text;
    EXPECT_EQ(split.word, c.word) << c.text;
    EXPECT_EQ(split.joined, "") << c.text;
    EXPECT_EQ(state.found_delimiter, c.found) << c.text;
  }
}

TEST(Segmentation, WordsOwnTheSeparatorsThatFollowThem) {
  struct Case {
    std::string sentence;
    std::vector<Word> words;
  };
  // Separators before the first word belong to an empty word, so nothing is lost: joining each
  // word and its trail gives back the sentence. In the first case the opening bracket stands alone
  // and Hi takes the closing bracket, the comma and the blank together.
  const std::vector<Case> cases = {
      {"(Hi), she said", {{"", "("}, {"Hi", "), "}, {"she", " "}, {"said", ""}}},
      {"Hello, world", {{"Hello", ", "}, {"world", ""}}},
      {"don't well-known 3-4", {{"don't", " "}, {"well-known", " "}, {"3-4", ""}}},
      {"end...", {{"end", "..."}}},
      {"\"quoted\"", {{"", "\""}, {"quoted", "\""}}},
      {"a\r\nb\tc", {{"a", "\r\n"}, {"b\tc", ""}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Words(c.sentence), c.words) << c.sentence;
  }
}

TEST(Segmentation, WordsAreFoldedOnTheSourceSide) {
  TranslationState state;
  state.current_sentence = "Paris is NICE";
  state.sentence_length = 13;
  ASSERT_FALSE(NextWord(state, kEnglishText));
  // The word keeps its spelling and only lower_word is folded. The class records how it was
  // written: 4 for Paris, 2 for is, 1 for NICE.
  EXPECT_EQ(state.current_word, "Paris");
  EXPECT_EQ(state.lower_word, "paris");
  EXPECT_EQ(state.word_case.case_class, 4);
  EXPECT_EQ(state.found_delimiter, " ");
  // Five letters and one blank are consumed, so the next word starts at 7.
  EXPECT_EQ(state.word_position, 7);
  ASSERT_FALSE(NextWord(state, kEnglishText));
  EXPECT_EQ(state.word_case.case_class, 2);
  ASSERT_FALSE(NextWord(state, kEnglishText));
  EXPECT_EQ(state.lower_word, "nice");
  EXPECT_EQ(state.word_case.case_class, 1);
  // The last word ends with the sentence, not at a separator, so the delimiter left by the
  // previous word has to be cleared.
  EXPECT_EQ(state.found_delimiter, "");
  EXPECT_TRUE(NextWord(state, kEnglishText));

  // Russian words fold in their own code page; Japanese ones are never folded.
  EXPECT_EQ(Words("\xCC\xEE\xF1\xEA\xE2\xE0", false, {kRussian, 204})[0].text,
            "\xCC\xEE\xF1\xEA\xE2\xE0");
  TranslationState russian;
  russian.current_sentence = "\xCC\xEE\xF1\xEA\xE2\xE0";
  russian.sentence_length = 6;
  ASSERT_FALSE(NextWord(russian, {kRussian, 204}));
  // Only the first byte changes, from CC to EC, as the other letters are lower case already.
  EXPECT_EQ(russian.lower_word, "\xEC\xEE\xF1\xEA\xE2\xE0");
  TranslationState japanese;
  japanese.current_sentence = "ABC";
  japanese.sentence_length = 3;
  ASSERT_FALSE(NextWord(japanese, kJapaneseText));
  EXPECT_EQ(japanese.lower_word, "ABC");
  // Unfolded capitals get the same class as a lower case word, not the 1 that NICE got.
  EXPECT_EQ(japanese.word_case.case_class, 2);
}

TEST(Segmentation, DoubleByteWords) {
  // The last byte, 7B, is also the code of an opening brace, a word separator. Only reading it
  // together with its lead byte keeps it in the character.
  const std::string nihon = "\x93\xFA\x96\x7B";  // 日本 in Shift_JIS
  struct Case {
    std::string sentence;
    std::vector<Word> words;
  };
  // A lead byte at the start of a word takes the next byte with it, whatever that is, and the pair
  // is a whole word. A word that starts with a single byte is read byte by byte up to a separator
  // code, so ab before the two characters loses the final 7B to its trail.
  const std::vector<Case> cases = {
      {nihon, {{"\x93\xFA", ""}, {"\x96\x7B", ""}}},
      {nihon + ", abc", {{"\x93\xFA", ""}, {"\x96\x7B", ", "}, {"abc", ""}}},
      {"\x95\x5C", {{"\x95\x5C", ""}}},           // the second byte may be a separator
      {"ab\x95\x5C", {{"ab\x95", "\\"}}},         // a word read byte by byte ends there
      {"ab\x93\xFA", {{"ab\x93\xFA", ""}}},       // and runs through two-byte characters
      {"ab" + nihon, {{"ab\x93\xFA\x96", "{"}}},  // up to a separator code, even a second byte
      {"\x93", {{"\x93", ""}}},                   // a lead byte at the very end
      {"(\x93\xFA)", {{"", "("}, {"\x93\xFA", ")"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Words(c.sentence, true, kJapaneseText), c.words) << c.sentence;
  }
  TranslationState state;
  state.current_sentence = nihon;
  state.sentence_length = 4;
  ASSERT_FALSE(NextWordDoubleByte(state, kJapaneseText));
  EXPECT_EQ(state.word_position, 3);
  EXPECT_EQ(state.lower_word, "\x93\xFA");
  EXPECT_EQ(state.word_case.case_class, 2);
}

TEST(Segmentation, LeadBytesAndSpacing) {
  for (int code : {-1, 0, 65, 128, 255, 256}) EXPECT_FALSE(IsLeadByte(code)) << code;
  // Lead bytes run from 129 to 254. Values outside a byte, such as -1 and 256, are accepted as
  // arguments and answered with false.
  for (int code : {129, 200, 254}) EXPECT_TRUE(IsLeadByte(code)) << code;

  EXPECT_EQ(SpaceDoubleByte("\x93\xFA\x96\x7B"), " \x93\xFA \x96\x7B");
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_EQ(SpaceDoubleByte("a\x93\xFA"
                            "b"),
            "a \x93\xFA"
            "b");
  // D9 and C1 are in the lead byte range themselves. They get no blank because each lead byte
  // takes its second byte along before the next one is looked at.
  EXPECT_EQ(SpaceDoubleByte("\xB9\xD9\xC5\xC1"), " \xB9\xD9 \xC5\xC1");  // second bytes >= 129
  EXPECT_EQ(SpaceDoubleByte("plain text"), "plain text");
  EXPECT_EQ(SpaceDoubleByte(""), "");
  EXPECT_EQ(SpaceDoubleByte("\x93"), " \x93");
}

TEST(Segmentation, AnyTextIsSegmentedWithoutLoss) {
  // Long runs of one character are the extremes: each period ends a sentence, and each 93 is a
  // lead byte followed by another.
  const std::vector<std::string> texts = {std::string(), AllCodes(), Noise(100000, 3),
                                          std::string(100000, '.'), std::string(100000, '\x93')};
  const std::vector<TextLanguage> languages = {kEnglishText, {kRussian, 204}, kJapaneseText};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    // Reading the text as one sentence gives back every character, as word and trail.
    for (bool double_byte : {false, true}) {
      for (const TextLanguage& language : languages) {
        std::string joined;
        for (const Word& word : Words(text, double_byte, language))
          joined += word.text + word.trail;
        EXPECT_EQ(joined, text);
      }
    }
    // Sentences come to an end, each one formatted and trimmed.
    for (DocumentLayout layout : {DocumentLayout::kWindow, DocumentLayout::kLines}) {
      TranslationState state;
      state.layout = layout;
      state.source_text = text;
      state.source_end = static_cast<int32_t>(text.size()) + 1;
      int32_t previous = state.scan_position;
      size_t count = 0;
      while (!NextSentence(state)) {
        // Each sentence must use up source text, or the loop would never end. That also bounds the
        // count by the text's size, a limit the text of periods needs in full.
        ASSERT_GT(state.scan_position, previous);
        previous = state.scan_position;
        ASSERT_LE(++count, text.size());
        if (!state.current_sentence.empty()) {
          // Trimming is checked for blanks alone, since a formatted sentence may end in the CR LF
          // of a break.
          EXPECT_NE(state.current_sentence.front(), ' ');
          EXPECT_NE(state.current_sentence.back(), ' ');
        }
      }
    }
    // The text can shrink only where CR LF becomes one blank, so at most by half: two line ends of
    // four characters leave two blanks.
    EXPECT_EQ(LineFormat(text).size() >= text.size() - text.size() / 2, true);
    // The result is ignored; the call just has to cope with any bytes.
    HasNonBlank(text);
    TranslationState split_state;
    AffixSplit split = SplitAffixes(text, split_state);
    EXPECT_EQ(split.prefix + split.word + split.suffix, text);
    const std::string spaced = SpaceDoubleByte(text);
    EXPECT_GE(spaced.size(), text.size());
    for (int32_t start : {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 255, 256, 257,
                          std::numeric_limits<int32_t>::max()}) {
      TranslationState find_state;
      const int32_t found = FindFirstDelimiter(start, text, kWordSeparators, find_state);
      // Either nothing was found, or the position is not before the start, counted as at least 1,
      // and holds a separator. Position 1 is index 0, hence the subtraction.
      EXPECT_TRUE(found == 0 ||
                  (found >= std::max(start, 1) && kWordSeparators.Contains(text[found - 1])));
    }
  }
}

TEST(Segmentation, PositionsThatDoNotFitTheTextAreHandled) {
  struct Positions {
    int32_t scan_position;
    int32_t source_end;
  };
  // Starts before the text, ends beyond its 8 characters and values at the limits of int32_t,
  // where adding 1 would overflow. What the sentences are is left open; the calls must just finish
  // within a few rounds.
  for (Positions p : std::vector<Positions>{
           {-5, -3},
           {-5, 3},
           {1, 100},
           {std::numeric_limits<int32_t>::min(), 2},
           {std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()},
           {1, std::numeric_limits<int32_t>::max()}}) {
    TranslationState state;
    state.source_text = "One. Two";
    state.scan_position = p.scan_position;
    state.source_end = p.source_end;
    int rounds = 0;
    while (!NextSentence(state)) ASSERT_LT(++rounds, 20);
  }
  struct WordPositions {
    int32_t sentence_length;
    int32_t word_position;
  };
  // The same for words: the sentence has 8 bytes, so the stated length is too short, too long or
  // at the limit, and the position may lie before or far behind it.
  for (WordPositions p : std::vector<WordPositions>{
           {0, 0},
           {5, -3},
           {100, 1},
           {std::numeric_limits<int32_t>::max(), 1},
           {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
           {2, 1}}) {
    for (bool double_byte : {false, true}) {
      TranslationState state;
      state.current_sentence =
          "ab, \x93\xFA"
          "cd";
      state.sentence_length = p.sentence_length;
      state.word_position = p.word_position;
      int rounds = 0;
      while (!(double_byte ? NextWordDoubleByte(state, kJapaneseText)
                           : NextWord(state, kEnglishText))) {
        // Turns an endless loop into a failed test, since a reader that stops advancing would
        // otherwise hang the run.
        ASSERT_LT(++rounds, 20);
      }
    }
  }
}

}  // namespace
}  // namespace corvane
