// The working state of the translation engine: the sentence and word being read, the
// words of the current sentence, the phrase matches and the untranslated words.
#ifndef CORVANE_TRANSLATE_TRANSLATION_STATE_H_
#define CORVANE_TRANSLATE_TRANSLATION_STATE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/case_folding.h"
#include "script/translation_text.h"

namespace corvane {

inline constexpr int kMaxSentenceWords = 500;       // entries 1..500 of the word table
inline constexpr int kMaxPhraseWords = 25;          // entries 1..25 of the match arrays
inline constexpr int kMaxUntranslatedWords = 4999;  // entries 1..4999 of the list

// The origin of a byte that was not copied from the source text (a meaning, a blank or
// line break put in).
inline constexpr int32_t kNotFromSource = -1;

// One word of the current sentence.
struct WordEntry {
  CasePattern case_pattern;  // the case of the word as written
  std::string text;          // the word as written
  std::string lower;         // the word folded on the source side
  std::string trail;         // the separators that follow the word, possibly none
  int32_t position = 1;      // of the word's first byte in current_sentence; the trail follows
};

// How a document translation cuts and lays out its sentences.
enum class DocumentLayout : int8_t {
  // The main window's: a line end inside a sentence is a blank, a long line breaks after
  // 80 characters, and a sentence closes the line once the line's count passes 40.
  kWindow,
  // The source's lines: a sentence ends at a line end too, every line end is kept, a
  // sentence follows the one before with one blank where the source had any, and nothing
  // breaks a line.
  kLines,
};

// One instance, owned by the running application and passed by reference. Positions are
// 1-based; entry 0 of each array is never used.
struct TranslationState {
  int32_t scan_position = 1;        // next character of source_text to scan for a sentence
  int32_t source_end = 1;           // length of source_text plus one
  std::string current_sentence;     // formatted and trimmed, without its terminator
  int32_t sentence_length = 0;      // length of current_sentence
  std::string sentence_terminator;  // ".", "?", "!" or empty, then CR LF CR LF at a paragraph
  int32_t word_position = 1;        // position in current_sentence of the next word
  std::string found_delimiter;      // the character the last delimiter search found, or empty
  std::string current_word;         // the word last read, as written
  std::string lower_word;           // current_word folded
  std::string word_trail;           // the separators that follow current_word
  CasePattern word_case;            // the case pattern of current_word
  std::string translated_sentence;  // the translation of current_sentence being built
  std::string output_text;          // the translated document being built
  int16_t line_counter = 0;         // decides line breaks between output sentences
  std::vector<WordEntry> word_table = std::vector<WordEntry>(kMaxSentenceWords + 1);
  int16_t word_count = 0;                                   // entries of word_table in use
  int16_t word_cursor = 0;                                  // first word not yet translated
  std::array<int16_t, kMaxPhraseWords + 1> match_found{};   // 1 when the phrase of k words matched
  std::array<std::string, kMaxPhraseWords + 1> match_text;  // translation of the phrase of k words
  // Entries 1..untranslated_count are the words; the list grows as words are added, up to
  // kMaxUntranslatedWords, so a translation does not build thousands of empty strings first.
  std::vector<std::string> untranslated_words = std::vector<std::string>(1);
  int16_t untranslated_count = 0;

  std::string source_text;  // the text of the source box, read by NextSentence
  DocumentLayout layout = DocumentLayout::kWindow;  // set by the caller, kept by a run

  // Where the bytes came from. The output mixes two code pages: the meanings are the
  // target's, what was copied from the source text is the source's, and each is decoded
  // with its own. A plain ASCII byte reads the same in every code page and needs no origin.
  int32_t sentence_start = 1;  // position in source_text where current_sentence was cut
  // For each byte of current_sentence, its 0-based offset in source_text; empty when the
  // sentence needs none (plain ASCII, no held character).
  std::vector<int32_t> sentence_origins;
  // For each byte of translated_sentence, the offset in source_text of the byte it copies,
  // or kNotFromSource; empty when no byte needs one.
  std::vector<int32_t> translated_origins;
  // The runs of output_text copied from source_text, in order.
  std::vector<SourceRange> output_source_ranges;
  // Set by a document translation: the position in source_text of the first sentence that
  // the output limit kept out, 0 when every sentence was translated.
  int32_t rest_position = 0;
};

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_TRANSLATION_STATE_H_
