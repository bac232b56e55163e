/*
 * Holds the interface captions in one constant table and looks them up by number. A caption ID
 * carries two things: the thousands choose the language block and the remainder chooses the
 * caption, so 5, 1005 and 2005 are one caption in English, Chinese and Japanese. EntryOf does that
 * split and its range check for the byte, UTF-8 and existence lookups, while CaptionTargetOf takes
 * the bare caption number. The table is constant and has static storage, so the views, spans and
 * references handed out stay valid for the whole run.
 */
#include "app/interface_strings.h"

#include <array>
#include <stdexcept>

#include "languages/language_catalogue.h"
#include "script/code_page.h"

namespace corvane {
namespace {

// One row of kEntries. A row has no number of its own: its position is its caption number less
// one, so inserting or moving a row renumbers the captions after it. Rows are not grouped by
// window; caption 41 belongs to TranslAuto although it follows the Dictionary rows. The array size
// comes from kCaptionCount: a surplus row fails to compile, but a shortage compiles and leaves
// empty rows at the end, so the count and the rows must change together.
struct InterfaceEntry {
  // Both names are needed to find a control, because control names repeat between windows:
  // Command1 is Exit in TranslAuto (caption 25) and Add in Dictionary (caption 29). Captions 1 and
  // 28 have an empty control and so are window titles.
  CaptionTarget target;
  // Plain ASCII, which is why it can be written without escapes.
  std::string_view english;
  // A hex escape takes in every hex digit that follows it, so a digit or a letter from A to F must
  // not stand unescaped right after one. The backslash of the next escape ends the one before.
  std::string_view chinese;   // Big5 bytes
  // Caption 26 shows why the bytes are escaped: its first character is 83 5C, and the second byte
  // is the code of a backslash. The slash in caption 19 and the leading "Corvane" in caption 21
  // may stand as they are, since neither puts a hex digit straight after an escape.
  std::string_view japanese;  // Shift-JIS bytes
};

// Every byte of a Chinese or Japanese caption is written as an escape: a trail byte
// 0x5C written as it stands would be read as a backslash and swallow the byte after it.
// clang-format off
constexpr std::array<InterfaceEntry, kCaptionCount> kEntries = {{
    // 1: 單句翻譯 / コルヴェイン・トランスレーター
    {{"TranslAuto", ""},
     "Translator",
     "\xB3\xE6\xA5\x79\xC2\xBD\xC4\xB6",
     "\x83\x52\x83\x8B\x83\x94\x83\x46\x83\x43\x83\x93\x81\x45\x83\x67\x83\x89\x83\x93\x83\x58\x83\x8C\x81\x5B\x83\x5E\x81\x5B"},
    // 2: 檔案 / ファイル
    {{"TranslAuto", "menu_0"},
     "File",
     "\xC0\xC9\xAE\xD7",
     "\x83\x74\x83\x40\x83\x43\x83\x8B"},
    // 3: 選擇 / オプション
    {{"TranslAuto", "menu_1"},
     "Options",
     "\xBF\xEF\xBE\xDC",
     "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93"},
    // 4: 線上提示 / ヘルプ
    {{"TranslAuto", "menu_3"},
     "Help",
     "\xBD\x75\xA4\x57\xB4\xA3\xA5\xDC",
     "\x83\x77\x83\x8B\x83\x76"},
    // 5: 單句翻譯 / コルヴェイン・トラスレーター
    {{"TranslAuto", "mf_0"},
     "Corvane Translation",
     "\xB3\xE6\xA5\x79\xC2\xBD\xC4\xB6",
     "\x83\x52\x83\x8B\x83\x94\x83\x46\x83\x43\x83\x93\x81\x45\x83\x67\x83\x89\x83\x58\x83\x8C\x81\x5B\x83\x5E\x81\x5B"},
    // 6: 選擇 / 選択
    {{"TranslAuto", "mf_1"},
     "Paste",
     "\xBF\xEF\xBE\xDC",
     "\x91\x49\x91\xF0"},
    // 7: 復制到系統夾板 / クリップボードヘコピー
    {{"TranslAuto", "mf_2"},
     "Copy to Clipboard",
     "\xB4\x5F\xA8\xEE\xA8\xEC\xA8\x74\xB2\xCE\xA7\xA8\xAA\x4F",
     "\x83\x4E\x83\x8A\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x83\x77\x83\x52\x83\x73\x81\x5B"},
    // 8: 關閉 / 閉じる
    {{"TranslAuto", "mf_4"},
     "Close",
     "\xC3\xF6\xB3\xAC",
     "\x95\xC2\x82\xB6\x82\xE9"},
    // 9: 退出 / 終了
    {{"TranslAuto", "mf_6"},
     "Exit",
     "\xB0\x68\xA5\x58",
     "\x8F\x49\x97\xB9"},
    // 10: 單句翻譯編輯 / コルヴェイン・エディター
    {{"TranslAuto", "mo_0"},
     "Corvane Editor",
     "\xB3\xE6\xA5\x79\xC2\xBD\xC4\xB6\xBD\x73\xBF\xE8",
     "\x83\x52\x83\x8B\x83\x94\x83\x46\x83\x43\x83\x93\x81\x45\x83\x47\x83\x66\x83\x42\x83\x5E\x81\x5B"},
    // 11: 改變語言 / 言語変更
    {{"TranslAuto", "mo_2"},
     "Change Language",
     "\xA7\xEF\xC5\xDC\xBB\x79\xA8\xA5",
     "\x8C\xBE\x8C\xEA\x95\xCF\x8D\x58"},
    // 12: 改變方向 / 言語の方向変更
    {{"TranslAuto", "mo_3"},
     "Change Direction",
     "\xA7\xEF\xC5\xDC\xA4\xE8\xA6\x56",
     "\x8C\xBE\x8C\xEA\x82\xCC\x95\xFB\x8C\xFC\x95\xCF\x8D\x58"},
    // 13: 改變值行圖 / アイコンの変更
    {{"TranslAuto", "mo_4"},
     "Change Icon",
     "\xA7\xEF\xC5\xDC\xAD\xC8\xA6\xE6\xB9\xCF",
     "\x83\x41\x83\x43\x83\x52\x83\x93\x82\xCC\x95\xCF\x8D\x58"},
    // 14: 改變字體 / フォントの変更
    {{"TranslAuto", "mo_5"},
     "Change Font",
     "\xA7\xEF\xC5\xDC\xA6\x72\xC5\xE9",
     "\x83\x74\x83\x48\x83\x93\x83\x67\x82\xCC\x95\xCF\x8D\x58"},
    // 15: 改變快速切換鍵 / ホット・キーの変更
    {{"TranslAuto", "mo_6"},
     "Change Hotkey",
     "\xA7\xEF\xC5\xDC\xA7\xD6\xB3\x74\xA4\xC1\xB4\xAB\xC1\xE4",
     "\x83\x7A\x83\x62\x83\x67\x81\x45\x83\x4C\x81\x5B\x82\xCC\x95\xCF\x8D\x58"},
    // 16: 改變介面語言 / メニューの変更
    {{"TranslAuto", "mo_7"},
     "Change Menu",
     "\xA7\xEF\xC5\xDC\xA4\xB6\xAD\xB1\xBB\x79\xA8\xA5",
     "\x83\x81\x83\x6A\x83\x85\x81\x5B\x82\xCC\x95\xCF\x8D\x58"},
    // 17: 包含原始檔案 / ソーステキストを含む
    {{"TranslAuto", "mo_11"},
     "Include Source Text",
     "\xA5\x5D\xA7\x74\xAD\xEC\xA9\x6C\xC0\xC9\xAE\xD7",
     "\x83\x5C\x81\x5B\x83\x58\x83\x65\x83\x4C\x83\x58\x83\x67\x82\xF0\x8A\xDC\x82\xDE"},
    // 18: 替換字義 / その他の意味
    {{"TranslAuto", "mo_12"},
     "Alternative Meaning",
     "\xB4\xC0\xB4\xAB\xA6\x72\xB8\x71",
     "\x82\xBB\x82\xCC\x91\xBC\x82\xCC\x88\xD3\x96\xA1"},
    // 19: 復制設定 / コピー/貼り付け設定
    {{"TranslAuto", "mo_13"},
     "Copy/Paste Setting",
     "\xB4\x5F\xA8\xEE\xB3\x5D\xA9\x77",
     "\x83\x52\x83\x73\x81\x5B/\x93\x5C\x82\xE8\x95\x74\x82\xAF\x90\xDD\x92\xE8"},
    // 20: 內容 / 内容
    {{"TranslAuto", "mH_0"},
     "Contents",
     "\xA4\xBA\xAE\x65",
     "\x93\xE0\x97\x65"},
    // 21: 關于 / Corvaneについて
    {{"TranslAuto", "mH_2"},
     "About",
     "\xC3\xF6\xA4\x5F",
     "Corvane\x82\xC9\x82\xC2\x82\xA2\x82\xC4"},
    // 22: 單句翻譯 / 翻訳
    {{"TranslAuto", "Command4"},
     "Corvane Translation",
     "\xB3\xE6\xA5\x79\xC2\xBD\xC4\xB6",
     "\x96\x7C\x96\xF3"},
    // 23: 選擇 / 選択
    {{"TranslAuto", "Command2"},
     "Paste",
     "\xBF\xEF\xBE\xDC",
     "\x91\x49\x91\xF0"},
    // 24: 關閉 / 閉じる
    {{"TranslAuto", "Command3"},
     "Close",
     "\xC3\xF6\xB3\xAC",
     "\x95\xC2\x82\xB6\x82\xE9"},
    // 25: 退出 / 終了
    {{"TranslAuto", "Command1"},
     "Exit",
     "\xB0\x68\xA5\x58",
     "\x8F\x49\x97\xB9"},
    // 26: 原始檔案輸入 / ソース入力
    {{"TranslAuto", "Label2"},
     "Source Input",
     "\xAD\xEC\xA9\x6C\xC0\xC9\xAE\xD7\xBF\xE9\xA4\x4A",
     "\x83\x5C\x81\x5B\x83\x58\x93\xFC\x97\xCD"},
    // 27: 目標檔案輸出 / ターゲット出力
    {{"TranslAuto", "Label1"},
     "Target Output",
     "\xA5\xD8\xBC\xD0\xC0\xC9\xAE\xD7\xBF\xE9\xA5\x58",
     "\x83\x5E\x81\x5B\x83\x51\x83\x62\x83\x67\x8F\x6F\x97\xCD"},
    // 28: 單句翻譯編輯 / コルヴェイン・エディター
    {{"Dictionary", ""},
     "Corvane Editor",
     "\xB3\xE6\xA5\x79\xC2\xBD\xC4\xB6\xBD\x73\xBF\xE8",
     "\x83\x52\x83\x8B\x83\x94\x83\x46\x83\x43\x83\x93\x81\x45\x83\x47\x83\x66\x83\x42\x83\x5E\x81\x5B"},
    // 29: 增加 / 追加
    {{"Dictionary", "Command1"},
     "Add",
     "\xBC\x57\xA5\x5B",
     "\x92\xC7\x89\xC1"},
    // 30: 改變 / 変更
    {{"Dictionary", "Command3"},
     "Change",
     "\xA7\xEF\xC5\xDC",
     "\x95\xCF\x8D\x58"},
    // 31: 刪除 / 削除
    {{"Dictionary", "Command6"},
     "Delete",
     "\xA7\x52\xB0\xA3",
     "\x8D\xED\x8F\x9C"},
    // 32: 方向 / 方向
    {{"Dictionary", "Command12"},
     "Direction",
     "\xA4\xE8\xA6\x56",
     "\x95\xFB\x8C\xFC"},
    // 33: 尋找 / 検索
    {{"Dictionary", "Command4"},
     "Look Up",
     "\xB4\x4D\xA7\xE4",
     "\x8C\x9F\x8D\xF5"},
    // 34: 復制 / コピー
    {{"Dictionary", "Command13"},
     "Copy",
     "\xB4\x5F\xA8\xEE",
     "\x83\x52\x83\x73\x81\x5B"},
    // 35: 壓縮 / 圧縮
    {{"Dictionary", "Command14"},
     "Compress",
     "\xC0\xA3\xC1\x59",
     "\x88\xB3\x8F\x6B"},
    // 36: 線上提示 / ヘルプ
    {{"Dictionary", "Command7"},
     "Help",
     "\xBD\x75\xA4\x57\xB4\xA3\xA5\xDC",
     "\x83\x77\x83\x8B\x83\x76"},
    // 37: 關閉 / 閉じる
    {{"Dictionary", "Command5"},
     "Close",
     "\xC3\xF6\xB3\xAC",
     "\x95\xC2\x82\xB6\x82\xE9"},
    // 38: 原始檔案 / ソース
    {{"Dictionary", "Label1"},
     "Source",
     "\xAD\xEC\xA9\x6C\xC0\xC9\xAE\xD7",
     "\x83\x5C\x81\x5B\x83\x58"},
    // 39: 目標檔案輸出 / ターゲット
    {{"Dictionary", "Label2"},
     "Target",
     "\xA5\xD8\xBC\xD0\xC0\xC9\xAE\xD7\xBF\xE9\xA5\x58",
     "\x83\x5E\x81\x5B\x83\x51\x83\x62\x83\x67"},
    // 40: 未翻譯字 / 未翻訳単語リスト
    {{"Dictionary", "Label3"},
     "Untranslated Word List:",
     "\xA5\xBC\xC2\xBD\xC4\xB6\xA6\x72",
     "\x96\xA2\x96\x7C\x96\xF3\x92\x50\x8C\xEA\x83\x8A\x83\x58\x83\x67"},
    // 41: 自動翻譯器 / 自動翻訳
    {{"TranslAuto", "Command5"},
     "Automatic Translation",
     "\xA6\xDB\xB0\xCA\xC2\xBD\xC4\xB6\xBE\xB9",
     "\x8E\xA9\x93\xAE\x96\x7C\x96\xF3"},
}};
// clang-format on

constexpr std::array<LabelledControl, 6> kLabelledControls = {{
    {"TranslAuto", "Label2", "Text2"},
    {"TranslAuto", "Label1", "Text1"},
    {"Dictionary", "Label1", "Text1"},
    {"Dictionary", "Label2", "Text2"},
    {"Dictionary", "Label2", "List2"},
    {"Dictionary", "Label3", "List1"},
}};

// Splits an ID into block and caption number and returns null when either is out of range. For
// 2007 the block is 2 and k is 7, which gives kEntries[6], "Copy to Clipboard". 1042 fails because
// k is 42, 1000 because k is 0, and 3001 because the block is 3. The test of id itself turns away
// zero and negative numbers.
const InterfaceEntry* EntryOf(int id) {
  const int k = id % 1000;
  const int block = id / 1000;
  if (id < 1 || block > 2 || k < 1 || k > kCaptionCount) return nullptr;
  return &kEntries[k - 1];
}

}  // namespace

// A label may appear in more than one row: Label2 of Dictionary names both Text2 and List2, so a
// search by label must not stop at the first match.
std::span<const LabelledControl> LabelledControls() { return kLabelledControls; }

// Takes a caption number, not an ID with a language block: 1001 throws here although
// HasInterfaceString accepts it. The target is the same in every language.
const CaptionTarget& CaptionTargetOf(int k) {
  if (k < 1 || k > kCaptionCount) throw std::out_of_range("caption number out of range");
  return kEntries[k - 1].target;
}

bool HasInterfaceString(int id) { return EntryOf(id) != nullptr; }

// EntryOf has already limited the block to 0, 1 or 2, so the default branch is reached for block 2
// alone.
std::string_view InterfaceString(int id) {
  const InterfaceEntry* entry = EntryOf(id);
  if (entry == nullptr) return {};
  switch (id / 1000) {
    case 0:
      return entry->english;
    case 1:
      return entry->chinese;
    default:
      return entry->japanese;
  }
}

// The block number indexes `languages`, so the array must keep the order of the blocks, which is
// the interface language number less one. The assertion stops the build if English no longer
// starts at 1. The check for an entry has to come before the indexing, since an ID such as 3001
// would read past the three elements. For 1002 the block is 1, so the bytes C0 C9 AE D7 are
// decoded as Chinese and give 檔案.
std::string InterfaceStringUtf8(int id) {
  static_assert(kInterfaceEnglish == 1);
  const LanguageId languages[] = {kEnglish, kChinese, kJapanese};
  if (!HasInterfaceString(id)) return {};
  return FromCodePage(InterfaceString(id), TextLanguage{languages[id / 1000], 0});
}

}  // namespace corvane
