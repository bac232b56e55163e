// Whether a dictionary writes the translations of each sense in alphabetical order.
// Most of FreeDict's small pairs do (eng-fra «lend: emprunter, prêter», «forgive:
// excuser, pardonner»), so there a translation's place within its sense says nothing of
// how common it is; in the large ones (eng-deu, deu-fra) it does.
#ifndef CORVANE_DICTIONARY_ALPHABETICAL_SENSES_H_
#define CORVANE_DICTIONARY_ALPHABETICAL_SENSES_H_

#include <span>
#include <string>
#include <string_view>

namespace corvane {

// True when `a` comes before `b` or equals it alphabetically (UTF-8; small and capital
// Latin letters alike, an accented one of Latin-1 as its plain one: «émaner» before
// «sortir»; other characters by their code points).
bool AlphabeticallyInOrder(std::string_view a, std::string_view b);

// Judges from the senses of three or more translations: by chance a sixth of them at
// most would be in order, so a dictionary where half of them are orders alphabetically.
class AlphabeticalSenses {
 public:
  // Senses counted before the judgement is sure; fewer than kFewest tell nothing.
  static constexpr int kEnough = 300;
  static constexpr int kFewest = 20;

  // Counts one sense's translations, in the dictionary's order.
  void Add(std::span<const std::string> translations);
  // kEnough senses were counted.
  bool decided() const { return judged_ >= kEnough; }
  // Of the senses counted (at least kFewest), half or more are in alphabetical order.
  bool alphabetical() const { return judged_ >= kFewest && 2 * sorted_ >= judged_; }

 private:
  int judged_ = 0;
  int sorted_ = 0;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ALPHABETICAL_SENSES_H_
