// Cutting text into sentences and words, and the small text utilities the translation
// engine and the pop-up translation share. Text is 8-bit codes; positions are 1-based.
#ifndef CORVANE_TRANSLATE_SEGMENTATION_H_
#define CORVANE_TRANSLATE_SEGMENTATION_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_catalogue.h"
#include "script/code_page.h"
#include "script/text_trimming.h"
#include "translate/translation_state.h"

namespace corvane {

// A set of delimiter characters: the characters in their order and a membership table.
struct CharacterSet {
  std::string_view characters;
  std::array<bool, 256> members{};

  constexpr bool Contains(unsigned char c) const { return members[c]; }
};

constexpr CharacterSet MakeCharacterSet(std::string_view characters) {
  CharacterSet set{characters, {}};
  for (char c : characters) set.members[static_cast<unsigned char>(c)] = true;
  return set;
}

// ".?!" in this order.
inline constexpr CharacterSet kSentenceTerminators = MakeCharacterSet(".?!");

// The 32 word separators in their order: space, the punctuation below, the double quote,
// LF and CR. The apostrophe, hyphen, back quote, tab, digits, letters and every code above
// 127 are not separators.
inline constexpr CharacterSet kWordSeparators =
    MakeCharacterSet(" !#$%&~()*+,./\\;:<>=?@^_|{}[]\"\n\r");

// Korean, Japanese and Chinese: text of two-byte characters (a lead byte 129..254 and one
// more byte).
inline constexpr std::array<LanguageId, 3> kDoubleByteLanguages = {kKorean, kJapanese, kChinese};

bool IsDoubleByteLanguage(LanguageId language);

// What joins the folded words of a phrase key: a blank, nothing for a double-byte source.
inline std::string_view PhraseJoint(LanguageId source_language) {
  return IsDoubleByteLanguage(source_language) ? "" : " ";
}

// A captured text cut into the separators before its first word, the word and the rest.
struct AffixSplit {
  std::string prefix;  // the separators before the first word
  std::string suffix;  // everything after the first word
  std::string word;    // the first word
  std::string joined;  // left empty here; the pop-up translation fills it
};

// Position of the earliest character of `set` at or after `start` in `text`, 0 when there
// is none (also for a start beyond the end; a start below 1 counts as 1). Sets
// state.found_delimiter to that character, or to empty.
int32_t FindFirstDelimiter(int32_t start, std::string_view text, const CharacterSet& set,
                           TranslationState& state);
int32_t FindFirstDelimiter(int32_t start, std::string_view text, std::string_view set,
                           TranslationState& state);

// Cuts the next sentence of state.source_text from state.scan_position up to state.source_end.
// True when no sentence is left; false when current_sentence, sentence_length,
// sentence_terminator and scan_position hold the next sentence. Always sets
// word_position to 1 and clears translated_sentence. A source_end beyond the text counts as
// the end of the text. With the layout kLines a sentence also ends at a line end, the line
// ends that follow it (spaces aside) are its terminator's, one CR LF each, and nothing is
// formatted.
bool NextSentence(TranslationState& state);

// Line ends become blanks; a blank at or after the 80th character since the start or the
// last break becomes CR LF.
std::string LineFormat(std::string_view text);

// As LineFormat; `origins`, one for each byte of `text`, becomes one for each byte of the
// result: a copied byte keeps its origin, a blank or line break put in has kNotFromSource.
// Origins of another length are dropped.
std::string LineFormat(std::string_view text, std::vector<int32_t>& origins);

// True when the text holds a character other than space, LF and CR.
bool HasNonBlank(std::string_view text);

// Trims `text` as TrimSpaces does and drops the origins of the spaces taken off (when
// `origins` has one for each byte).
void TrimSpaces(std::string& text, std::vector<int32_t>& origins);

// Leading separators, first word and the rest. Sets state.found_delimiter to the
// separator that ended the word, or to empty.
AffixSplit SplitAffixes(std::string_view text, TranslationState& state);

// Reads the next word of state.current_sentence at state.word_position, folded on the
// side of `source`. True when no word is left; otherwise sets current_word, lower_word,
// word_case, word_trail, word_position, and found_delimiter to the separator that ended
// the word (empty when the sentence ended it). A sentence_length beyond current_sentence
// counts as its length.
bool NextWord(TranslationState& state, const TextLanguage& source);

// As NextWord, but a lead byte at word_position gives a word of that two-byte character.
bool NextWordDoubleByte(TranslationState& state, const TextLanguage& source);

// Reads the words of state.current_sentence from word_position on into entries
// 1..word_count of the word table, at most kMaxSentenceWords of them, as a double-byte
// text when `double_byte`. True when words past the limit were dropped.
bool ReadSentenceWords(TranslationState& state, const TextLanguage& source, bool double_byte);

// True for 129..254.
bool IsLeadByte(int16_t code);

// The text with a space before every two-byte character.
std::string SpaceDoubleByte(std::string_view text);

// SpaceDoubleByte of state.translated_sentence, keeping its origins. When it knows which
// bytes came from the source, only the bytes of a double-byte language (the source's
// when `source_double_byte`, the target's when `target_double_byte`) are taken as
// characters of two bytes: an accented letter of the other language gets no space.
void SpaceDoubleByte(TranslationState& state, bool source_double_byte, bool target_double_byte);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_SEGMENTATION_H_
