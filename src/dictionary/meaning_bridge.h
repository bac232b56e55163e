// What a third language says of an (English, other language) pair: the English text's
// first meanings in the third language, from the dictionary of English and that
// language, and the dictionaries between the third language and the other one. A
// meaning reached that way («spring» -> «Frühling» -> «printemps») is the one the
// better-ranked dictionary means, where the pair's own dictionaries give several alike
// («émaner, sortir de» before «printemps» for «spring»).
#ifndef CORVANE_DICTIONARY_MEANING_BRIDGE_H_
#define CORVANE_DICTIONARY_MEANING_BRIDGE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text_map.h"
#include "languages/language_catalogue.h"

namespace corvane {

class MeaningBridge {
 public:
  MeaningBridge() = default;
  // A bridge through the language `third`, whose verbs one dictionary writes with their
  // reflexive pronoun and another without (ReflexivePronounLength): English-French
  // «cling» -> «s'accrocher», French-German «accrocher».
  // `english_meanings`: how many of each English text's first meanings in the third
  // language lead on (AddEnglishMeaning).
  explicit MeaningBridge(LanguageId third, int english_meanings = kEnglishMeanings)
      : third_language_(third), english_meanings_(english_meanings) {}
  // The English texts' ways point into the bridge's own map, which a move keeps and a
  // copy would not.
  MeaningBridge(const MeaningBridge&) = delete;
  MeaningBridge& operator=(const MeaningBridge&) = delete;
  MeaningBridge(MeaningBridge&&) = default;
  MeaningBridge& operator=(MeaningBridge&&) = default;

  // The English meanings taken per English text by default: its first ones, where the
  // dictionary's ranking is surest.
  static constexpr int kEnglishMeanings = 3;
  // The most that may be taken.
  static constexpr int kMostEnglishMeanings = 9;
  // The place of a translation that an entry does not give, and the farthest counted.
  static constexpr int kMissingPlace = 4;

  // The third language's dictionaries come first, then the English texts' meanings.
  //
  // `third` and `other` (the pair's other language; 8-bit, folded) translate each
  // other: in the entry of `third` (`third_headword`) or in that of `other`, `place`
  // being how far down the entry the translation stands (0 = first). Given again, the
  // better place counts.
  // `third_noun`: the third language is German and its dictionary writes `third` with a
  // capital, a noun («Feige» beside «feige»: folded, the two are one text).
  void AddThirdMeaning(std::string_view third, std::string_view other, int place,
                       bool third_headword, bool third_noun = false);
  // `third` (8-bit, folded, the third language) is the meaning of place `place` of
  // `english` (8-bit, folded; 0 = the first meaning). Kept only when the third
  // language's dictionaries give `third` a meaning; places beyond english_meanings() are
  // left out.
  void AddEnglishMeaning(std::string_view english, std::string_view third, int place);
  int english_meanings() const { return english_meanings_; }

 private:
  struct Meaning {
    std::string text;
    int place = kMissingPlace;       // in the entry of the text the map gives it for
    int back_place = kMissingPlace;  // of that text in this one's entry
    bool through_noun = true;        // every entry that gave it was of a German noun
  };
  struct Way {
    const std::vector<Meaning>* meanings;  // of the third-language text
    int place;                             // of that text among the English text's
  };

 public:
  using Ways = std::vector<Way>;
  // The ways on from `english`: its meanings in the third language that have meanings
  // in the other one; nullptr when there is none. Looked up once for many `Place`s.
  const Ways* WaysOf(std::string_view english) const;
  // The best of `ways` to `other`: the place of the third-language meaning among the
  // English text's, plus the places of `other` in its entry and of it in `other`'s
  // (kMissingPlace when that entry does not give it); -1 when none leads there.
  // Without `nouns_too` (an English text never used as a noun), not through a German
  // noun: «cowardly» -> «feige» does not lead to «Feige»'s «figue».
  static int Place(const Ways* ways, std::string_view other, bool nouns_too = true);
  int Place(std::string_view english, std::string_view other, bool nouns_too = true) const {
    return Place(WaysOf(english), other, nouns_too);
  }

  // The other-language texts that `english` leads to by a way of at most `max_place`
  // (Place), best first; of equal places, in the order the dictionaries give them.
  struct Reached {
    std::string_view text;
    int place;
    // Some way there goes through a translation that the dictionaries of both
    // directions give.
    bool both_ways = false;
  };
  std::vector<Reached> ReachedFrom(std::string_view english, int max_place,
                                   bool nouns_too = true) const;
  // The meanings to give `english` when the pair's own dictionaries have none: those
  // reached both ways by a way of at most kComposedPlace and at most one place longer
  // than the best, the kComposedMeanings best of them («phone» -> «Telefon» ->
  // «téléphone»).
  static constexpr int kComposedPlace = 5;
  static constexpr int kComposedMeanings = 3;
  std::vector<Reached> ComposedMeanings(std::string_view english, bool nouns_too = true) const;
  // Calls `visit` with each English text that leads on, in no particular order.
  void ForEachEnglishText(const std::function<void(std::string_view)>& visit) const {
    for (const auto& [english, ways] : english_) visit(english);
  }
  // The same with the text's ways, which stay where they are while the bridge lives.
  void ForEachEnglishWays(const std::function<void(std::string_view, const Ways&)>& visit) const {
    for (const auto& [english, ways] : english_) visit(english, ways);
  }

  bool empty() const { return english_.empty(); }
  // The English texts that lead on to the other language, and the third language's
  // texts with meanings in it.
  size_t english_texts() const { return english_.size(); }
  size_t third_texts() const { return third_.size(); }

 private:
  LanguageId third_language_ = 0;
  int english_meanings_ = kEnglishMeanings;
  TextMap<Ways> english_;  // English text -> its ways on
  // Third-language text, without its reflexive pronoun -> other-language texts.
  TextMap<std::vector<Meaning>> third_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_MEANING_BRIDGE_H_
