/*
 * Checks the codec that turns dictionary texts into their stored bytes and back. A second codec is
 * written out here step by step: Arabic and Farsi texts are shaped and reversed, Hebrew ones
 * reversed, then Russian and Greek texts get a substitution of their upper codes and the other
 * languages a scramble; decoding undoes this in the opposite order. The tests compare both codecs
 * on systematic and random texts, check round trips, and hold some results to fixed bytes.
 */
#include "dictionary/entry_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionary/codec_alphabets.h"
#include "script/arabic_shaping.h"
#include "support/byte_text.h"

namespace corvane {
namespace {

using testing::Bytes;
using testing::Codes;
using testing::IsVowelMark;

// The cast keeps codes in 0 to 255; where char is signed, byte 200 would otherwise come out as
// -56.
int At(std::string_view text, size_t i) { return static_cast<uint8_t>(text[i]); }

bool IsRightToLeft(LanguageId l) { return l == kArabic || l == kFarsi || l == kHebrew; }
bool IsShaped(LanguageId l) { return l == kArabic || l == kFarsi; }
bool IsSubstituted(LanguageId l) { return l == kRussian || l == kGreek; }

// The codec's steps written out literally, entry by entry, to check the table-driven codec
// against.
int AlphabetEntry(const CodecAlphabet& alphabet, int k) { return alphabet[k - 1]; }

// Positions and alphabet entries count from 1. Encoding replaces a code in the first seven
// characters by the entry before it in its own alphabet, decoding by the one after; a code in
// neither alphabet stays. From the eighth character on the key takes over.
std::string ReferenceScramble(std::string text, bool encode) {
  const CodecAlphabet& a = kAlphabetA;
  const CodecAlphabet& b = kAlphabetB;
  int j = 1;
  for (size_t pos = 1; pos <= text.size(); ++pos) {
    int c = static_cast<uint8_t>(text[pos - 1]);
    if (pos <= 7) {
      // The entry at the edge has no neighbour on that side and is handled first: encoding takes
      // entry 1 to entry 59, decoding takes 59 back to 1.
      const int from = encode ? 1 : 59;
      const int to = encode ? 59 : 1;
      if (c == AlphabetEntry(a, from)) {
        c = AlphabetEntry(a, to);
      } else if (c == AlphabetEntry(b, from)) {
        c = AlphabetEntry(b, to);
      } else {
        // These bounds leave out the edge entry, so k + step stays within 1 to 59: encoding runs k
        // from 2 to 59 and reads entries 1 to 58.
        const int first = encode ? 2 : 1;
        const int last = encode ? 59 : 58;
        const int step = encode ? -1 : 1;
        for (int k = first; k <= last; ++k) {
          if (c == AlphabetEntry(a, k)) {
            c = AlphabetEntry(a, k + step);
            // Decoding needs this stop. The new code is entry k + 1, which the next round would
            // match again, and so on up to entry 59.
            break;
          }
          if (c == AlphabetEntry(b, k)) {
            c = AlphabetEntry(b, k + step);
            break;
          }
        }
      }
    } else {
      // Exclusive or undoes itself, so encoding and decoding are the same here.
      c ^= static_cast<uint8_t>(kCodecKey[j - 1]);
      ++j;
      // j goes back to 1 after 6, so the seventh key character takes no part: characters 8 to 13
      // use key characters 1 to 6.
      if (j >= 7) j = 1;
    }
    text[pos - 1] = static_cast<char>(c);
  }
  return text;
}

std::string ReferenceSubstitute(std::string text) {
  for (char& ch : text) {
    const int c = static_cast<uint8_t>(ch);
    // Codes 192 to 223 become entries 1 to 32 of the first alphabet, and 224 to 255 entries 1 to
    // 32 of the second. Both tests read c, taken before the change, so a result of 224 or more is
    // not replaced a second time.
    if (c >= 192 && c <= 223) ch = static_cast<char>(AlphabetEntry(kAlphabetA, c - 191));
    if (c >= 224) ch = static_cast<char>(AlphabetEntry(kAlphabetB, c - 223));
  }
  return text;
}

std::string ReferenceUnsubstitute(std::string text) {
  for (char& ch : text) {
    const int c = static_cast<uint8_t>(ch);
    // Finds the entry's place and turns it back into a code: entry 1 of the first alphabet gives
    // 192, entry 32 of the second 255. Codes outside these 64 entries pass through unchanged.
    for (int k = 1; k <= 32; ++k) {
      if (c == AlphabetEntry(kAlphabetA, k)) {
        ch = static_cast<char>(191 + k);
        break;
      }
      if (c == AlphabetEntry(kAlphabetB, k)) {
        ch = static_cast<char>(223 + k);
        break;
      }
    }
  }
  return text;
}

std::string ReferenceEncode(std::string_view text, LanguageId l) {
  std::string visual(text);
  // Shaping comes before the reversal because a letter's form depends on its neighbours in typing
  // order. After the reversal the first seven stored characters are the last ones of the text, and
  // these get the alphabet step while the earlier ones meet the key.
  if (IsShaped(l)) visual = ReverseText(ShapeArabic(text));
  if (l == kHebrew) visual = ReverseText(text);
  return IsSubstituted(l) ? ReferenceSubstitute(visual) : ReferenceScramble(visual, true);
}

// Decoding as the steps give it, with the shaping undone for Arabic and Farsi (whose
// kaf is the Farsi letter).
std::string ReferenceDecode(std::string_view stored, LanguageId l) {
  if (IsSubstituted(l)) return ReferenceUnsubstitute(std::string(stored));
  std::string text = ReferenceScramble(std::string(stored), false);
  if (IsShaped(l)) {
    text = UnshapeArabic(ReverseText(text));
    // Both kafs are stored alike, so the stored bytes cannot tell which was typed; the language
    // decides.
    if (l == kFarsi) FarsiKafInPlace(text);
    return text;
  }
  if (l == kHebrew) return ReverseText(text);
  return text;
}

std::vector<LanguageId> AllLanguages() {
  std::vector<LanguageId> ids;
  for (LanguageId l = 1; l <= kLastLanguage; ++l) ids.push_back(l);
  return ids;
}

std::string RandomBytes(std::mt19937& random, size_t length) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text(length, '\0');
  for (char& c : text) c = static_cast<char>(byte(random));
  return text;
}

// Texts of `length` that together put every code 0..255 at every position.
std::vector<std::string> EveryCodeEverywhere(size_t length) {
  std::vector<std::string> texts;
  for (int c = 0; c < 256; ++c) {
    std::string text(length, '\0');
    // For a fixed position i the sum runs through 256 different codes as c does. The step of 37
    // keeps neighbours apart: the text for c = 0 starts 0, 37, 74.
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>((c + 37 * i) % 256);
    texts.push_back(text);
  }
  return texts;
}

// Lengths around the two turning points: 7 ends before the key is used, 13 uses six key characters
// once, 14 starts them again.
constexpr size_t kLengths[] = {1, 7, 13, 14, 15, 40};

TEST(CodecTables, HaveTheStoredFormProperties) {
  ASSERT_EQ(kCodecKey.size(), 7u);
  std::set<int> all;
  std::set<int> first32;
  for (const CodecAlphabet* alphabet : {&kAlphabetA, &kAlphabetB}) {
    ASSERT_EQ(alphabet->size(), 59u);
    for (int k = 1; k <= 59; ++k) {
      const int code = AlphabetEntry(*alphabet, k);
      EXPECT_GE(code, 64);
      EXPECT_LE(code, 255);
      all.insert(code);
      if (k <= 32) {
        first32.insert(code);
      } else {
        EXPECT_LT(code, 192) << k;
      }
    }
  }
  // 2 * 59 = 118 different codes means that no code stands twice, so one step along an alphabet
  // can be undone.
  EXPECT_EQ(all.size(), 118u);
  EXPECT_EQ(first32.size(), 64u);
  // 64 different codes from 192 up to at most 255 can only be that whole range, so the
  // substitution maps the upper codes onto themselves one to one.
  EXPECT_EQ(*first32.begin(), 192);
  for (int c = 'a'; c <= 'z'; ++c) EXPECT_EQ(all.count(c), 1u) << char(c);
  for (int c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(all.count(c), 1u) << char(c);
}

TEST(EntryCodec, EncodeAndDecodeFollowTheSteps) {
  std::mt19937 random(3);
  for (LanguageId l : AllLanguages()) {
    std::vector<std::string> texts = EveryCodeEverywhere(14);
    for (size_t length : {0, 1, 2, 6, 7, 8, 13, 14, 15, 40, 100}) {
      for (int n = 0; n < 20; ++n) texts.push_back(RandomBytes(random, length));
    }
    for (const std::string& text : texts) {
      const std::string stored = EncodeEntry(text, l);
      ASSERT_EQ(Codes(stored), Codes(ReferenceEncode(text, l))) << "language " << l;
      // This decodes the plain text as if it were stored, so the decoder also meets bytes that the
      // encoder may not produce.
      ASSERT_EQ(Codes(DecodeEntry(text, l)), Codes(ReferenceDecode(text, l))) << "language " << l;
    }
  }
}

TEST(EntryCodec, RoundTripsEveryCodeInEveryLanguageButArabicAndFarsi) {
  for (LanguageId l : AllLanguages()) {
    // Shaping loses information, for instance which kaf was typed, so these two languages have a
    // round trip of their own with chosen letters.
    if (IsShaped(l)) continue;
    for (size_t length : kLengths) {
      for (const std::string& text : EveryCodeEverywhere(length)) {
        const std::string stored = EncodeEntry(text, l);
        ASSERT_EQ(stored.size(), text.size());
        ASSERT_EQ(Codes(DecodeEntry(stored, l)), Codes(text)) << "language " << l;
      }
    }
  }
}

constexpr int kAin = 218;
constexpr int kHamza = 193;

// Letters (Arabic and Farsi), digits, the shaped punctuation, vowel marks and the blank.
// With the Farsi kaf and the zero-width non-joiner and joiner.
std::vector<int> ArabicTypedCodes() {
  std::vector<int> codes = {32, 152, 157, 158};
  for (const ShapeRow& row : ShapeTable()) {
    if (row.base != 79 && row.base != 77 && row.base != 74 && row.base != 75) {
      codes.push_back(row.base);
    }
  }
  return codes;
}

TEST(EntryCodec, ArabicAndFarsiRoundTripTypedText) {
  const std::vector<std::string> words = {
      Bytes({200}),                                // beh
      Bytes({227, 223, 202, 200, 202, 228, 199}),  // maktabatna
      Bytes({227, 223, 202, 200, 201, 32, 199, 225, 227, 207, 237, 228, 201}),
      Bytes({199, 225, 211, 225, 199, 227, 32, 218, 225, 237, 223, 227, 32, 50, 48, 50, 52}),
      Bytes({129, 141, 142, 144, 32, 144, 225, 199, 33}),  // Farsi letters
      Bytes({218, 243, 225, 243, 227}),                    // vowelled ain
      Bytes({141, 199, 193, 243}),                         // vowelled hamza at the end
  };
  std::mt19937 random(5);
  const std::vector<int> alphabet = ArabicTypedCodes();
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::vector<std::string> texts = words;
  for (size_t length : kLengths) {
    for (int n = 0; n < 300; ++n) {
      std::string text;
      // A rejected code is drawn again, so the text still reaches its full length. The emptiness
      // tests come first because At reads the character before, which the first one does not have.
      while (text.size() < length) {
        const int c = alphabet[pick(random)];
        // After an ain or a hamza a vowel mark hides which of the two it was.
        if (!text.empty() && IsVowelMark(c) &&
            (At(text, text.size() - 1) == kAin || At(text, text.size() - 1) == kHamza)) {
          continue;
        }
        // A hamza before a joiner reads as the ain that a joiner can follow.
        if (!text.empty() && c == 158 && At(text, text.size() - 1) == kHamza) continue;
        text.push_back(static_cast<char>(c));
      }
      texts.push_back(text);
    }
  }
  // Either kaf is stored as the kaf; Farsi gives it back as its own letter, Arabic as
  // the Arabic one.
  auto with_kaf = [](std::string text, char kaf) {
    for (char& c : text) {
      if (c == '\xDF' || c == '\x98') c = kaf;
    }
    return text;
  };
  for (LanguageId l : {kArabic, kFarsi}) {
    for (const std::string& text : texts) {
      const std::string stored = EncodeEntry(text, l);
      ASSERT_EQ(stored, EncodeEntry(with_kaf(text, '\xDF'), l));
      ASSERT_EQ(Codes(DecodeEntry(stored, l)), Codes(with_kaf(text, l == kFarsi ? '\x98' : '\xDF')))
          << "language " << l;
    }
  }
}

TEST(EntryCodec, ArabicStoresTheShapedFormInVisualOrder) {
  // lam alef beh: the ligature and the beh, reversed, then scrambled.
  const std::string stored = EncodeEntry(Bytes({225, 199, 200}), kArabic);
  // Three typed letters become two stored ones, so a stored Arabic text can be shorter than what
  // was typed.
  EXPECT_EQ(Codes(stored), Codes(ReferenceScramble(Bytes({66, 220}), true)));
  // A Latin letter has no Arabic form and is stored as a blank.
  EXPECT_EQ(DecodeEntry(EncodeEntry("a", kArabic), kArabic), " ");
}

TEST(StoredForm, TextsDifferingFromTheEighthCharacterDifferOnlyThere) {
  std::mt19937 random(9);
  for (LanguageId l : AllLanguages()) {
    // Reversal puts the last characters first, so in these languages a change at the end shows up
    // at the front.
    if (IsRightToLeft(l)) continue;
    for (int n = 0; n < 50; ++n) {
      const std::string prefix = RandomBytes(random, 7);
      const std::string a = prefix + RandomBytes(random, 1 + n % 20);
      std::string b = a;
      // The place is at index 7 or later and inside the text: for n = 5 there are 6 characters
      // after the prefix, and index 7 + 5 % 6 = 12 changes. The mask is at least 1, so the
      // character really differs.
      b[7 + n % (a.size() - 7)] ^= static_cast<char>(1 + n % 255);
      const std::string stored_a = EncodeEntry(a, l);
      const std::string stored_b = EncodeEntry(b, l);
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(stored_a[i] == stored_b[i], a[i] == b[i]) << "language " << l << " at " << i;
      }
    }
  }
}

TEST(StoredForm, FirstSevenPositionsMoveOnlyAlphabetCodes) {
  std::set<int> alphabet_codes(kAlphabetA.begin(), kAlphabetA.end());
  alphabet_codes.insert(kAlphabetB.begin(), kAlphabetB.end());
  for (LanguageId l : AllLanguages()) {
    // Hebrew stays in, as reversing seven equal characters changes nothing.
    if (IsSubstituted(l) || IsShaped(l)) continue;
    for (int c = 0; c < 256; ++c) {
      const std::string text(7, static_cast<char>(c));
      const std::string stored = EncodeEntry(text, l);
      for (size_t i = 0; i < 7; ++i) {
        if (alphabet_codes.count(c) == 0) {
          ASSERT_EQ(At(stored, i), c) << "language " << l;
        } else {
          ASSERT_NE(At(stored, i), c) << "language " << l;
          ASSERT_EQ(alphabet_codes.count(At(stored, i)), 1u);
        }
      }
    }
  }
  // Digits, the blank and these marks are in neither alphabet and keep their codes. The text has
  // exactly seven characters; an eighth would meet the key.
  EXPECT_EQ(EncodeEntry("0123 ?!", kEnglish), "0123 ?!");
  EXPECT_NE(EncodeEntry("word", kEnglish), "word");
}

TEST(StoredForm, KeyRepeatsEverySixCharacters) {
  // Zero bytes from the eighth character on are stored as the key characters themselves.
  const std::string stored = EncodeEntry("example" + std::string(14, '\0'), kEnglish);
  const std::string_view key = kCodecKey;
  for (size_t i = 7; i < stored.size(); ++i) {
    EXPECT_EQ(At(stored, i), static_cast<uint8_t>(key[(i - 7) % 6])) << i;
  }
  EXPECT_EQ(stored[13], key[0]);  // character 14 uses key character 1 again
}

TEST(StoredForm, RussianAndGreekSubstituteOnlyTheUpperCodes) {
  for (LanguageId l : {kRussian, kGreek}) {
    std::set<int> substituted;
    for (int c = 0; c < 256; ++c) {
      const std::string stored = EncodeEntry(Bytes({c, c}), l);
      ASSERT_EQ(stored.size(), 2u);
      EXPECT_EQ(stored[0], stored[1]);  // the position does not matter
      if (c < 192) {
        EXPECT_EQ(At(stored, 0), c);
        EXPECT_EQ(At(DecodeEntry(Bytes({c}), l), 0), c);
      } else {
        EXPECT_GE(At(stored, 0), 192);
        substituted.insert(At(stored, 0));
      }
    }
    EXPECT_EQ(substituted.size(), 64u);
    for (int k = 1; k <= 32; ++k) {
      EXPECT_EQ(At(DecodeEntry(Bytes({AlphabetEntry(kAlphabetA, k)}), l), 0), 191 + k);
      EXPECT_EQ(At(DecodeEntry(Bytes({AlphabetEntry(kAlphabetB, k)}), l), 0), 223 + k);
    }
  }
}

// The stored forms are the dictionary file format: these must never change.
TEST(StoredForm, PinnedValues) {
  struct Case {
    LanguageId language;
    std::string text;
    std::vector<int> stored;
  };
  // Two effects can be read off "dictionary entry": r is character 9 and 15 and is stored as 8
  // both times, y is character 10 and 16 and gives 245, since six places apart the same key
  // character applies. In the last Arabic text 17 codes give 16, and the digits typed last stand
  // first, reversed but with their codes unchanged.
  const std::vector<Case> cases = {
      {kEnglish, "a", {120}},
      {kEnglish, "example", {119, 78, 120, 74, 85, 88, 119}},
      {kEnglish, "translations!", {69, 107, 120, 109, 112, 88, 120, 36, 19, 227, 137, 7, 55}},
      {kEnglish,
       "dictionary entry",
       {82, 75, 77, 69, 75, 110, 109, 49, 8, 245, 199, 17, 120, 36, 8, 245}},
      {kRussian, Bytes({255}), {203}},
      {kRussian, Bytes({241, 235, 238, 226, 224, 240, 252}), {202, 255, 238, 199, 225, 254, 198}},
      {kRussian,
       Bytes({196, 238, 225, 240, 251, 233, 32, 226, 229, 247, 229, 240, 33}),
       {248, 238, 231, 254, 210, 249, 32, 199, 223, 206, 223, 254, 33}},
      {kRussian,
       Bytes({209, 250, 229, 248, 252, 32, 229, 249, 184, 44, 32, 50, 48, 50, 52}),
       {212, 216, 223, 251, 198, 32, 223, 227, 184, 44, 32, 50, 48, 50, 52}},
      {kArabic, Bytes({200}), {79}},
      {kArabic, Bytes({227, 223, 202, 200, 202, 228, 199}), {120, 109, 69, 73, 69, 83, 195}},
      {kArabic,
       Bytes({227, 223, 202, 200, 201, 32, 199, 225, 227, 207, 237, 228, 201}),
       {214, 109, 248, 82, 74, 234, 203, 112, 158, 238, 147, 31, 219}},
      {kArabic,
       Bytes({199, 225, 211, 225, 199, 227, 32, 218, 225, 237, 223, 227, 32, 50, 48, 50, 52}),
       {52, 50, 48, 50, 32, 197, 83, 57, 22, 67, 199, 57, 234, 35, 182, 205}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Codes(EncodeEntry(c.text, c.language)), c.stored)
        << "language " << c.language << ": " << ::testing::PrintToString(Codes(c.text));
  }
}

TEST(EntryCodec, EmptyTextStaysEmpty) {
  for (LanguageId l : AllLanguages()) {
    EXPECT_EQ(EncodeEntry("", l), "") << l;
    EXPECT_EQ(DecodeEntry("", l), "") << l;
  }
}

TEST(EntryCodec, HebrewEncodesTheSameEveryTimeAndKeepsTheCallersText) {
  const std::string typed = Bytes({249, 236, 229, 237, 32, 242, 229, 236, 237, 33, 33, 33, 33, 33});
  // Reversing the caller's string in place would change typed and make the second result differ
  // from the first.
  const std::string copy = typed;
  const std::string first = EncodeEntry(typed, kHebrew);
  const std::string second = EncodeEntry(typed, kHebrew);
  EXPECT_EQ(first, second);
  EXPECT_EQ(typed, copy);
  EXPECT_EQ(Codes(first), Codes(ReferenceScramble(ReverseText(typed), true)));
  EXPECT_EQ(DecodeEntry(first, kHebrew), typed);
}

TEST(EntryCodec, UnknownLanguagesAreScrambledAsEnglish) {
  for (LanguageId l : {0, 37, -1}) {
    EXPECT_EQ(EncodeEntry("dictionary entry", l), EncodeEntry("dictionary entry", kEnglish));
    EXPECT_EQ(DecodeEntry(EncodeEntry("dictionary entry", l), l), "dictionary entry");
  }
}

TEST(EntryCodec, LongAndArbitraryTexts) {
  std::mt19937 random(13);
  const std::string big = RandomBytes(random, 100000);
  for (LanguageId l : AllLanguages()) {
    const std::string stored = EncodeEntry(big, l);
    const std::string decoded = DecodeEntry(big, l);  // any bytes may come from a file
    if (IsShaped(l)) {
      // A ligature joins two letters into one code, so encoding may shorten a text and decoding
      // may lengthen it.
      EXPECT_LE(stored.size(), big.size());
      EXPECT_GE(decoded.size(), big.size());
      EXPECT_FALSE(DecodeEntry(stored, l).empty());
    } else {
      EXPECT_EQ(DecodeEntry(stored, l), big) << l;
    }
  }
}

}  // namespace
}  // namespace corvane
