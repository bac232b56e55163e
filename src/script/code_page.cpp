#include "script/code_page.h"

#include <unicode/ucnv.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "script/per_code_page.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, kCodePageCount> kIcuNames = {
    "windows-1252", "windows-1251", "windows-1250", "windows-1253", "windows-1254", "windows-949",
    "windows-932",  "windows-950",  "windows-874",  "windows-1255", "windows-1256", "windows-1258",
};

constexpr UChar32 kReplacementCharacter = 0xFFFD;
constexpr UChar kArabicYeh = 0x064A;
constexpr UChar kFarsiYeh = 0x06CC;

// An ICU converter, open for the lifetime of the object. Opening one costs well under a
// microsecond once ICU has loaded the table, so each conversion opens its own.
class Converter {
 public:
  explicit Converter(CodePage code_page) {
    UErrorCode error = U_ZERO_ERROR;
    converter_ = ucnv_open(std::string(CodePageName(code_page)).c_str(), &error);
    if (U_FAILURE(error)) {
      if (converter_ != nullptr) ucnv_close(converter_);
      converter_ = nullptr;
    }
  }
  ~Converter() {
    if (converter_ != nullptr) ucnv_close(converter_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  UConverter* get() const { return converter_; }

 private:
  UConverter* converter_ = nullptr;
};

int32_t IcuLength(size_t length) {
  // ICU counts in 32 bits; a factor of 4 leaves room for every expansion below.
  if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 4)) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int32_t>(length);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string utf16(utf8.size(), u'\0');
  int32_t length = 0;
  int32_t substitutions = 0;
  UErrorCode error = U_ZERO_ERROR;
  // Malformed UTF-8 becomes U+FFFD, which no code page holds, so it is reported.
  u_strFromUTF8WithSub(utf16.data(), IcuLength(utf16.size()), &length, utf8.data(),
                       IcuLength(utf8.size()), kReplacementCharacter, &substitutions, &error);
  if (U_FAILURE(error)) return std::u16string();
  utf16.resize(length);
  return utf16;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string utf8(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strToUTF8WithSub(utf8.data(), IcuLength(utf8.size()), &length, utf16.data(),
                     IcuLength(utf16.size()), kReplacementCharacter, nullptr, &error);
  if (U_FAILURE(error)) return std::string();
  utf8.resize(length);
  return utf8;
}

// The UTF-8 text of every byte of a code page that gives one character a byte, as ICU
// converts that byte; such a code page converts byte by byte, so a text converts
// through this table exactly as through ICU, and several times faster.
struct ByteText {
  uint8_t size = 0;
  char bytes[4] = {};
};
using ByteTexts = std::array<ByteText, 256>;

void SetByteText(ByteText& text, UChar32 character) {
  int32_t size = 0;
  UBool failed = false;
  U8_APPEND(text.bytes, size, 4, character, failed);
  text.size = failed ? 0 : static_cast<uint8_t>(size);
}

ByteTexts BuildByteTexts(CodePage code_page) {
  ByteTexts texts;
  for (int byte = 0; byte < 256; ++byte) {
    SetByteText(texts[static_cast<size_t>(byte)],
                static_cast<UChar32>(CharacterOfByte(code_page, static_cast<unsigned char>(byte))));
  }
  return texts;
}

// The table of a code page that converts byte by byte, else null: the others give two
// bytes to a character, or (Vietnamese) tone marks composed after conversion.
const ByteTexts* ByteTextsOf(CodePage code_page) {
  if (!IsSingleByteCodePage(code_page) || code_page == CodePage::kWindows1258) return nullptr;
  return &PerCodePage<ByteTexts, BuildByteTexts>(code_page);
}

void AppendCodePoint(std::u16string& text, UChar32 c) {
  if (c <= 0xFFFF) {
    text.push_back(static_cast<char16_t>(c));
  } else {
    text.push_back(static_cast<char16_t>(U16_LEAD(c)));
    text.push_back(static_cast<char16_t>(U16_TRAIL(c)));
  }
}

std::string CodePointToUtf8(UChar32 c) {
  std::u16string units;
  AppendCodePoint(units, c);
  return Utf16ToUtf8(units);
}

const UNormalizer2* Nfc() {
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
  return U_SUCCESS(error) ? nfc : nullptr;
}

const UNormalizer2* Nfd() {
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&error);
  return U_SUCCESS(error) ? nfd : nullptr;
}

// The text in composed normal form; the text itself when it already is, or on failure.
std::u16string Composed(std::u16string text) {
  const UNormalizer2* nfc = Nfc();
  if (nfc == nullptr || text.empty()) return text;
  UErrorCode error = U_ZERO_ERROR;
  if (unorm2_quickCheck(nfc, text.data(), IcuLength(text.size()), &error) == UNORM_YES &&
      U_SUCCESS(error)) {
    return text;
  }
  std::u16string composed(text.size() + 16, u'\0');
  error = U_ZERO_ERROR;
  int32_t length = unorm2_normalize(nfc, text.data(), IcuLength(text.size()), composed.data(),
                                    IcuLength(composed.size()), &error);
  if (error == U_BUFFER_OVERFLOW_ERROR) {
    composed.assign(length, u'\0');
    error = U_ZERO_ERROR;
    length = unorm2_normalize(nfc, text.data(), IcuLength(text.size()), composed.data(),
                              IcuLength(composed.size()), &error);
  }
  if (U_FAILURE(error)) return text;
  composed.resize(length);
  return composed;
}

// Converts a few UTF-16 units as a whole; false (and nothing appended) when any of them has
// no code in the code page.
bool AppendPiece(UConverter* converter, std::u16string_view piece, std::string& bytes) {
  char buffer[64];
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = ucnv_fromUChars(converter, buffer, sizeof buffer, piece.data(),
                                   IcuLength(piece.size()), &error);
  ucnv_resetFromUnicode(converter);
  if (U_FAILURE(error)) return false;
  bytes.append(buffer, length);
  return true;
}

// A character the code page has no code for may still be written as its base letter and
// combining marks (windows-1258 holds the Vietnamese tone marks only as combining marks).
// The base is first combined with one of its marks where the code page holds the result,
// so «ệ» becomes «ê» and a combining dot below.
bool AppendDecomposed(UConverter* converter, UChar32 c, std::string& bytes) {
  const UNormalizer2* nfc = Nfc();
  const UNormalizer2* nfd = Nfd();
  if (nfc == nullptr || nfd == nullptr) return false;
  UChar decomposition[32];
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = unorm2_getDecomposition(nfd, c, decomposition, 32, &error);
  if (U_FAILURE(error) || length <= 0) return false;

  std::array<UChar32, 32> points{};
  int count = 0;
  for (int32_t i = 0; i < length && count < 32;) {
    UChar32 point;
    U16_NEXT(decomposition, i, length, point);
    points[count++] = point;
  }
  for (int mark = 1; mark < count; ++mark) {
    UChar32 composed = unorm2_composePair(nfc, points[0], points[mark]);
    if (composed < 0) continue;
    std::u16string piece;
    AppendCodePoint(piece, composed);
    for (int other = 1; other < count; ++other) {
      if (other != mark) AppendCodePoint(piece, points[other]);
    }
    if (AppendPiece(converter, piece, bytes)) return true;
  }
  return AppendPiece(converter, std::u16string_view(decomposition, length), bytes);
}

// Writes the stand-in of a character the code page cannot hold and reports it.
void AppendUnmappable(UChar32 c, Utf8ToCodePage& result, std::vector<HeldCharacter>* held) {
  if (held != nullptr) {
    held->push_back(HeldCharacter{result.bytes.size(), CodePointToUtf8(c)});
    result.bytes.push_back(kHeldCharacter);
  } else {
    result.bytes.push_back('?');
  }
  if (result.complete) {
    result.complete = false;
    result.unmappable = CodePointToUtf8(c);
  }
}

// Without ICU's tables only ASCII can be converted; everything else is reported.
Utf8ToCodePage AsciiOnly(std::u16string_view text, std::vector<HeldCharacter>* held) {
  Utf8ToCodePage result;
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    UChar32 c;
    U16_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    if (c < 0x80) {
      result.bytes.push_back(static_cast<char>(c));
      continue;
    }
    AppendUnmappable(c, result, held);
  }
  return result;
}

}  // namespace

CodePage CodePageOf(const TextLanguage& language) {
  switch (language.language) {
    case kKorean:
      return CodePage::kWindows949;
    case kJapanese:
      return CodePage::kWindows932;
    case kChinese:
      return CodePage::kWindows950;
    case kThai:
      return CodePage::kWindows874;
    case kHebrew:
      return CodePage::kWindows1255;
    case kArabic:
    case kFarsi:
      return CodePage::kWindows1256;
    case kVietnamese:
      return CodePage::kWindows1258;
    default:
      break;
  }
  switch (language.charset) {
    case 204:
      return CodePage::kWindows1251;
    case 238:
      return CodePage::kWindows1250;
    case 161:
      return CodePage::kWindows1253;
    case 162:
      return CodePage::kWindows1254;
    default:
      return CodePage::kWindows1252;
  }
}

std::string_view CodePageName(CodePage code_page) {
  return kIcuNames[static_cast<size_t>(code_page)];
}

std::string_view CodePageName(const TextLanguage& language) {
  return CodePageName(CodePageOf(language));
}

bool IsSingleByteCodePage(CodePage code_page) {
  return code_page != CodePage::kWindows949 && code_page != CodePage::kWindows932 &&
         code_page != CodePage::kWindows950;
}

namespace {

using ByteCharacters = std::array<char32_t, 256>;

// Each byte converted alone, with one converter for the table (opening one per byte
// took most of the start of a run).
ByteCharacters BuildByteCharacters(CodePage code_page) {
  ByteCharacters characters;
  Converter converter(code_page);
  for (int byte = 0; byte < 256; ++byte) {
    char32_t& character = characters[static_cast<size_t>(byte)];
    if (converter.get() == nullptr) {
      character = byte < 0x80 ? static_cast<char32_t>(byte) : kReplacementCharacter;
      continue;
    }
    ucnv_resetToUnicode(converter.get());
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &error);
    UChar units[4];
    const char source = static_cast<char>(byte);
    const int32_t length = ucnv_toUChars(converter.get(), units, 4, &source, 1, &error);
    character = kReplacementCharacter;
    if (U_FAILURE(error) || length < 1) continue;
    int32_t i = 0;
    UChar32 c;
    U16_NEXT(units, i, length, c);
    if (i == length) character = static_cast<char32_t>(c);
  }
  return characters;
}

}  // namespace

char32_t CharacterOfByte(CodePage code_page, unsigned char byte) {
  return PerCodePage<ByteCharacters, BuildByteCharacters>(code_page)[byte];
}

Utf8ToCodePage ToCodePage(std::string_view utf8, const TextLanguage& language,
                          std::vector<HeldCharacter>* held) {
  if (utf8.empty()) return Utf8ToCodePage{};
  const CodePage code_page = CodePageOf(language);
  std::u16string text = Utf8ToUtf16(utf8);
  // Composed form first, so that «e» with a combining accent finds the code of «é». The
  // East Asian code pages hold compatibility ideographs that composition would replace,
  // so their text is converted as it comes.
  if (IsSingleByteCodePage(code_page)) text = Composed(std::move(text));

  Converter converter(code_page);
  UConverter* cnv = converter.get();
  if (cnv == nullptr) return AsciiOnly(text, held);
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setFromUCallBack(cnv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
  // Arabic-script text as typed holds characters that windows-1256 writes with the code of
  // the same letter or digit: the Farsi yeh, Persian and Arabic-Indic digits and the
  // presentation forms. ICU knows these as fallbacks; the other code pages use none.
  ucnv_setFallback(cnv, code_page == CodePage::kWindows1256);

  Utf8ToCodePage result;
  result.bytes.reserve(text.size());
  const UChar* source = text.data();
  const UChar* source_end = text.data() + text.size();
  char buffer[4096];
  while (true) {
    char* target = buffer;
    error = U_ZERO_ERROR;
    ucnv_fromUnicode(cnv, &target, buffer + sizeof buffer, &source, source_end, nullptr, true,
                     &error);
    result.bytes.append(buffer, target - buffer);
    if (error == U_BUFFER_OVERFLOW_ERROR) continue;
    if (error != U_INVALID_CHAR_FOUND && error != U_ILLEGAL_CHAR_FOUND) break;

    UChar invalid[4];
    int8_t invalid_length = 4;
    UErrorCode invalid_error = U_ZERO_ERROR;
    ucnv_getInvalidUChars(cnv, invalid, &invalid_length, &invalid_error);
    ucnv_resetFromUnicode(cnv);
    UChar32 c = kReplacementCharacter;
    if (U_SUCCESS(invalid_error) && invalid_length > 0) {
      int32_t i = 0;
      U16_NEXT(invalid, i, invalid_length, c);
    }
    if (!AppendDecomposed(cnv, c, result.bytes)) AppendUnmappable(c, result, held);
  }
  return result;
}

std::string FromCodePage(std::string_view bytes, const TextLanguage& language) {
  if (bytes.empty()) return std::string();
  const CodePage code_page = CodePageOf(language);
  if (const ByteTexts* texts = ByteTextsOf(code_page);
      texts != nullptr && language.language != kFarsi) {
    size_t size = 0;
    for (unsigned char byte : bytes) size += (*texts)[byte].size;
    // Four bytes are copied for every character: three more than the last may need.
    std::string utf8(size + 3, '\0');
    char* out = utf8.data();
    for (unsigned char byte : bytes) {
      const ByteText& text = (*texts)[byte];
      std::memcpy(out, text.bytes, 4);
      out += text.size;
    }
    utf8.resize(size);
    return utf8;
  }
  Converter converter(code_page);
  std::u16string text;
  if (converter.get() == nullptr) {
    text.reserve(bytes.size());
    for (unsigned char byte : bytes) {
      text.push_back(byte < 0x80 ? byte : static_cast<UChar>(kReplacementCharacter));
    }
  } else {
    // A byte gives at most one character, and a character at most two UTF-16 units.
    text.assign(bytes.size() * 2 + 1, u'\0');
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(converter.get(), text.data(), IcuLength(text.size()),
                                   bytes.data(), IcuLength(bytes.size()), &error);
    if (U_FAILURE(error)) return std::string();
    text.resize(length);
  }
  // Vietnamese text holds its tone marks as combining marks; shown composed.
  if (code_page == CodePage::kWindows1258) text = Composed(std::move(text));
  // In Farsi text the code of the yeh stands for the Farsi form of the letter.
  if (language.language == kFarsi) {
    for (UChar& unit : text) {
      if (unit == kArabicYeh) unit = kFarsiYeh;
    }
  }
  return Utf16ToUtf8(text);
}

}  // namespace corvane
