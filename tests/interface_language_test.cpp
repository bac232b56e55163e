/*
 * Checks the table of interface texts and the switch between interface languages. A text is found
 * by block plus caption number, from blocks 0, 1000 and 2000, and is read either as stored bytes
 * or as UTF-8; the caption number also leads to the window and control that show it. The switching
 * tests run ApplyInterfaceLanguage with a save and a caption callback that only record, so that
 * state, saved values and captions can be compared afterwards.
 */
#include "app/interface_language.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/interface_strings.h"
#include "support/byte_text.h"

namespace corvane {
namespace {

using testing::Bytes;

TEST(InterfaceStringsTest, EveryIdOfTheThreeBlocksHasAnEntryAndNoOtherDoes) {
  int count = 0;
  // The loop starts below the first block and runs past the last, so a stray id in between would
  // raise the count. Each block has 41 entries, 1 to 41 above its base, and 3 * 41 = 123; the ids
  // listed after the loop lie just outside those ranges or further off.
  for (int id = -5; id <= 3100; ++id) {
    if (!HasInterfaceString(id)) {
      EXPECT_TRUE(InterfaceString(id).empty()) << id;
      continue;
    }
    ++count;
    EXPECT_FALSE(InterfaceString(id).empty()) << id;
  }
  EXPECT_EQ(count, 123);
  for (int id : {0, 42, 1000, 1042, 2000, 2042, 3001, 4001}) EXPECT_FALSE(HasInterfaceString(id));
}

TEST(InterfaceStringsTest, EastAsianEntriesAreTheirCodePageBytes) {
  struct Case {
    int id;
    std::string bytes;
    std::string utf8;
  };
  // Block 1000 holds Big5 and block 2000 Shift_JIS; ASCII inside a text stays one byte, as the
  // 0x2F of 2019 does.
  const std::vector<Case> cases = {
      {2002, Bytes({0x83, 0x74, 0x83, 0x40, 0x83, 0x43, 0x83, 0x8B}), "ファイル"},
      {1002, Bytes({0xC0, 0xC9, 0xAE, 0xD7}), "檔案"},
      // Trail bytes 0x5C are kept: the katakana "so" and the kanji of "paste".
      {2038, Bytes({0x83, 0x5C, 0x81, 0x5B, 0x83, 0x58}), "ソース"},
      {2019,
       Bytes({0x83, 0x52, 0x83, 0x73, 0x81, 0x5B, 0x2F, 0x93, 0x5C, 0x82, 0xE8, 0x95, 0x74, 0x82,
              0xAF, 0x90, 0xDD, 0x92, 0xE8}),
       "コピー/貼り付け設定"},
      {1007,
       Bytes({0xB4, 0x5F, 0xA8, 0xEE, 0xA8, 0xEC, 0xA8, 0x74, 0xB2, 0xCE, 0xA7, 0xA8, 0xAA, 0x4F}),
       "復制到系統夾板"},
      {2021, "Corvane" + Bytes({0x82, 0xC9, 0x82, 0xC2, 0x82, 0xA2, 0x82, 0xC4}),
       "Corvaneについて"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InterfaceString(c.id), c.bytes) << c.id;
    EXPECT_EQ(InterfaceStringUtf8(c.id), c.utf8) << c.id;
  }
}

TEST(InterfaceStringsTest, EveryCaptionDecodesWithoutALostCharacter) {
  for (int block : {0, 1000, 2000}) {
    for (int k = 1; k <= kCaptionCount; ++k) {
      const std::string text = InterfaceStringUtf8(block + k);
      EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << block + k;  // U+FFFD
      // A two-byte character split before a second byte of 0x5C would leave a backslash behind.
      EXPECT_EQ(text.find('\\'), std::string::npos) << block + k;
      if (block == 0) {
        EXPECT_EQ(text.find('&'), std::string::npos) << k;
      }
    }
  }
}

TEST(InterfaceStringsTest, EachCaptionHasItsOwnControl) {
  // Only the pair of window and control has to be unique. The set keeps views between passes, so
  // the names must outlive the call that returned them.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (int k = 1; k <= kCaptionCount; ++k) {
    const CaptionTarget& target = CaptionTargetOf(k);
    EXPECT_TRUE(target.window == "TranslAuto" || target.window == "Dictionary") << k;
    EXPECT_TRUE(seen.insert({target.window, target.control}).second) << k;
  }
  EXPECT_THROW(CaptionTargetOf(0), std::out_of_range);
  EXPECT_THROW(CaptionTargetOf(42), std::out_of_range);
}

TEST(InterfaceStringsTest, EnglishCaptionsOfTheMainWindow) {
  const std::map<std::string_view, std::string> expected = {
      {"", "Translator"},        {"mf_0", "Corvane Translation"},
      {"mf_1", "Paste"},         {"Command2", "Paste"},
      {"Command3", "Close"},     {"Command1", "Exit"},
      {"mo_7", "Change Menu"},   {"Command5", "Automatic Translation"},
      {"Label2", "Source Input"}};
  // Controls not in the map are skipped, so without this count a listed control that no caption
  // targets would go unnoticed.
  int found = 0;
  for (int k = 1; k <= kCaptionCount; ++k) {
    const CaptionTarget& target = CaptionTargetOf(k);
    if (target.window != "TranslAuto") continue;
    auto it = expected.find(target.control);
    if (it == expected.end()) continue;
    ++found;
    EXPECT_EQ(InterfaceStringUtf8(k), it->second) << target.control;
  }
  EXPECT_EQ(found, static_cast<int>(expected.size()));
}

struct AppliedCaptions {
  std::vector<std::string> order;  // "window/control"
  std::map<std::string, std::string> text;
};

StoreStatus Apply(int16_t lang, ProgramState& state, AppliedCaptions& applied,
                  std::vector<int16_t>& saved_with, StoreStatus save_result = StoreStatus::Ok()) {
  return ApplyInterfaceLanguage(
      lang, state,
      [&] {
        // Records the language the state holds at the moment of saving, which shows that it is set
        // before the save runs.
        saved_with.push_back(state.interface_language);
        return save_result;
      },
      [&](const CaptionTarget& target, const std::string& utf8) {
        const std::string key = std::string(target.window) + "/" + std::string(target.control);
        applied.order.push_back(key);
        applied.text[key] = utf8;
      });
}

TEST(ApplyInterfaceLanguageTest, SavesTheNewLanguageThenCaptionsAllControlsInOrder) {
  ProgramState state;
  state.interface_language = 1;
  AppliedCaptions applied;
  std::vector<int16_t> saved_with;
  EXPECT_TRUE(Apply(3, state, applied, saved_with).ok());
  EXPECT_EQ(state.interface_language, 3);
  EXPECT_EQ(saved_with, std::vector<int16_t>{3});
  ASSERT_EQ(applied.order.size(), 41u);
  EXPECT_EQ(applied.order.front(), "TranslAuto/");
  EXPECT_EQ(applied.order.back(), "TranslAuto/Command5");
  EXPECT_EQ(applied.text["TranslAuto/menu_0"], "ファイル");
  EXPECT_EQ(applied.text["Dictionary/Command14"], "圧縮");

  // Only the captions are cleared between runs; saved_with goes on growing, hence 3, 2, 1 at the
  // end.
  applied = {};
  EXPECT_TRUE(Apply(2, state, applied, saved_with).ok());
  EXPECT_EQ(applied.text["TranslAuto/Command1"], "退出");
  applied = {};
  EXPECT_TRUE(Apply(1, state, applied, saved_with).ok());
  EXPECT_EQ(applied.text["TranslAuto/"], "Translator");
  EXPECT_EQ(saved_with, (std::vector<int16_t>{3, 2, 1}));
}

TEST(ApplyInterfaceLanguageTest, ALanguageWithoutCaptionsChangesNothing) {
  // These values lie just outside the languages 1 to 3. A refusal must leave the state as it was
  // and run neither callback.
  for (int16_t lang : {0, 4, -1}) {
    ProgramState state;
    state.interface_language = 1;
    AppliedCaptions applied;
    std::vector<int16_t> saved_with;
    EXPECT_FALSE(Apply(lang, state, applied, saved_with).ok()) << lang;
    EXPECT_EQ(state.interface_language, 1);
    EXPECT_TRUE(saved_with.empty());
    EXPECT_TRUE(applied.order.empty());
  }
}

TEST(ApplyInterfaceLanguageTest, AFailedSaveIsReportedAndTheCaptionsStillChange) {
  ProgramState state;
  AppliedCaptions applied;
  std::vector<int16_t> saved_with;
  // The error is handed back as it was, and the new language stays in the state although it was
  // not stored.
  StoreStatus status = Apply(2, state, applied, saved_with,
                             StoreStatus::Error("/ro/corvane.ini: cannot be written"));
  EXPECT_EQ(status.message(), "/ro/corvane.ini: cannot be written");
  EXPECT_EQ(applied.order.size(), 41u);
  EXPECT_EQ(state.interface_language, 2);
}

}  // namespace
}  // namespace corvane
