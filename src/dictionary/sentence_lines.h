// Dictionaries that write each sense line as a sentence: its translations end with a
// period, and the headword's phrases run on after it (FreeDict's English-Turkish,
// «1. erkek. male chauvinist kadınları hor gören erkek.»), where the others end a line
// with its last translation and keep a period for abbreviations («usw.»).
#ifndef CORVANE_DICTIONARY_SENTENCE_LINES_H_
#define CORVANE_DICTIONARY_SENTENCE_LINES_H_

#include <cstddef>
#include <string_view>

namespace corvane {

// The bytes at the start of a dictionary's text that tell how it writes its lines.
inline constexpr size_t kSampledBytes = 8 << 20;

// True when `dict_text`, the whole text of a dictionary, is written so: of its numbered
// sense lines («1. ...») in its first kSampledBytes, at least 100 and a quarter end with a
// period after a letter.
bool WritesSenseLinesAsSentences(std::string_view dict_text);

// The part of a sense line of such a dictionary that holds the translations, the line's
// groups in brackets removed: its first sentence, after the abbreviations that label it
// («ing.» for British use), without its period. A period between letters («b.h.») ends
// no sentence; a short word before a phrase of `headword` («erkek. male chauvinist
// ...» under «male») is a translation, no label.
std::string_view FirstSentence(std::string_view line, std::string_view headword);

// A sense line of such a dictionary that only points at another headword: it opens with
// the remark «(bak.)» (see), and what follows is the English word it points at («1.
// (bak.) abide.» under «abode»), no translation.
bool PointsAtAnotherHeadword(std::string_view line);

// A sense line of such a dictionary after the round bracket that closes nothing, with
// what stands before it: a remark whose opening bracket the dictionary lost («(çoğ.)
// -es) domates», the plural's ending); the line itself when it has none.
std::string_view AfterStrayBracket(std::string_view line);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_SENTENCE_LINES_H_
