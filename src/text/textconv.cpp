/*
 * Converts UTF-16 text to and from UTF-8, UTF-7 and numbered code pages, and supplies per-unit
 * case mapping, word-delimiter tests and search-and-replace. StringToWideCP and WideToStringCP
 * dispatch on the number: 65000 and 65001 go to the hand-written codecs here, and every other
 * number goes to an ICU converter set to stop at the first unconvertible input, which is reported
 * as EEncodingError. Code page numbers come from a locale's code set through CodePageOfCodeset,
 * and GetDefaultCodePage caches the environment's number on its first call. The UTF-7 tables are
 * built once in a function-local static.
 */
#include "text/textconv.h"

#include <langinfo.h>
#include <locale.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "rtl/utf8.h"
#include "text/codepage.h"

namespace qs {

namespace {

// Widens each byte as it stands; only used on ASCII digit strings for message numbers.
std::u16string Ascii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// Upper-case hex with four digits up to 0xFFFF and six above: 0x1F600 starts at shift 20 and gives
// 01F600, while 0xE9 gives 00E9.
std::u16string Hex4(uint32_t v) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  std::u16string s;
  for (int shift = (v > 0xFFFF ? 20 : 12); shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}

std::u16string Num(uint64_t v) { return Ascii(std::to_string(v)); }

// ---- code pages ------------------------------------------------------------------------

struct ConverterCloser {
  // Lets unique_ptr close the converter on every exit, including the throws that follow a
  // successful open.
  void operator()(UConverter* c) const noexcept { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first unit or byte sequence it cannot convert, so nothing is
// silently substituted.
ConverterPtr OpenStrictConverter(uint32_t codePage) {
  std::string name = ConverterNameOfCodePage(codePage);
  UErrorCode err = U_ZERO_ERROR;
  ConverterPtr conv(ucnv_open(name.c_str(), &err));
  if (U_FAILURE(err) || !conv)
    throw EEncodingError(u"Code page " + Num(codePage) + u" is not supported");
  // err still holds ucnv_open's status; a warning there is not a failure, so the callbacks are
  // still set, and a failure while setting them is reported as an unsupported page.
  ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  if (U_FAILURE(err))
    throw EEncodingError(u"Code page " + Num(codePage) + u" is not supported");
  return conv;
}

// Empty input returns before any converter is opened, so even an unsupported code page decodes an
// empty string without error.
std::u16string DecodeCodePage(const std::string& bytes, uint32_t codePage) {
  if (bytes.empty()) return {};
  ConverterPtr conv = OpenStrictConverter(codePage);
  // Starts at one unit per byte plus 16; on overflow the buffer doubles and the loop resumes where
  // ICU stopped, because src and used have already advanced past the converted part.
  std::u16string out(bytes.size() + 16, u'\0');
  const char* src = bytes.data();
  const char* srcEnd = src + bytes.size();
  size_t used = 0;
  for (;;) {
    UChar* target = reinterpret_cast<UChar*>(out.data()) + used;
    UChar* targetStart = target;
    UChar* targetEnd = reinterpret_cast<UChar*>(out.data()) + out.size();
    UErrorCode err = U_ZERO_ERROR;
    // flush is true since the whole input arrives in one call, so a sequence cut off at the end is
    // an error rather than being held for more input.
    ucnv_toUnicode(conv.get(), &target, targetEnd, &src, srcEnd, nullptr, true, &err);
    used += static_cast<size_t>(target - targetStart);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    if (U_FAILURE(err)) {
      char bad[8];
      int8_t badLen = sizeof bad;
      UErrorCode e2 = U_ZERO_ERROR;
      ucnv_getInvalidChars(conv.get(), bad, &badLen, &e2);
      // src has already moved past the rejected bytes, so their count is taken back to report
      // where they began: 5 bytes consumed with 2 invalid reports offset 3.
      size_t offset = static_cast<size_t>(src - bytes.data());
      if (U_SUCCESS(e2) && badLen > 0 && static_cast<size_t>(badLen) <= offset) offset -= badLen;
      throw EEncodingError(u"Invalid byte sequence for code page " + Num(codePage) +
                           u" at offset " + Num(offset));
    }
    break;
  }
  out.resize(used);
  return out;
}

std::string EncodeCodePage(const std::u16string& text, uint32_t codePage) {
  // As in DecodeCodePage, empty text never opens a converter.
  if (text.empty()) return {};
  ConverterPtr conv = OpenStrictConverter(codePage);
  // Twice the unit count plus 16; larger output doubles the buffer and resumes as in
  // DecodeCodePage.
  std::string out(text.size() * 2 + 16, '\0');
  const UChar* src = reinterpret_cast<const UChar*>(text.data());
  const UChar* srcEnd = src + text.size();
  size_t used = 0;
  for (;;) {
    char* target = out.data() + used;
    char* targetStart = target;
    char* targetEnd = out.data() + out.size();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_fromUnicode(conv.get(), &target, targetEnd, &src, srcEnd, nullptr, true, &err);
    used += static_cast<size_t>(target - targetStart);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    if (U_FAILURE(err)) {
      UChar bad[4];
      int8_t badLen = 4;
      UErrorCode e2 = U_ZERO_ERROR;
      ucnv_getInvalidUChars(conv.get(), bad, &badLen, &e2);
      uint32_t cp = 0;
      if (U_SUCCESS(e2) && badLen > 0) {
        // A held surrogate pair is combined so the message names the full code point; any other
        // rejected unit is reported by itself.
        cp = bad[0];
        if (badLen > 1 && U16_IS_LEAD(bad[0]) && U16_IS_TRAIL(bad[1]))
          cp = U16_GET_SUPPLEMENTARY(bad[0], bad[1]);
      }
      throw EEncodingError(u"Code page " + Num(codePage) + u" cannot hold the character U+" +
                           Hex4(cp));
    }
    break;
  }
  out.resize(used);
  return out;
}

// Returns 0 for a locale name newlocale rejects, leaving the fallback to each caller.
uint32_t CodePageOfLocale(const char* name) {
  locale_t loc = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return 0;
  // Copied into a std::string before freelocale, since the returned text may belong to the locale
  // object.
  std::string codeset = nl_langinfo_l(CODESET, loc);
  freelocale(loc);
  return CodePageOfCodeset(codeset);
}

// ---- UTF-8 ---------------------------------------------------------------------------

// Strict RFC 3629 decoding: no overlong forms, no encoded surrogates, nothing above
// U+10FFFF. Returns false with the offset of the first bad sequence.
bool DecodeUtf8(const std::string& bytes, std::u16string& out, size_t& errorOffset) {
  // Written through a pointer into room for the longest result (a unit per byte), then cut
  // to size: a script is mostly ASCII, and appending unit by unit checks the room each time.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  out.clear();
  out.resize(n);
  char16_t* const first = out.data();
  char16_t* o = first;
  size_t i = 0;
  bool ok = true;
  while (i < n) {
    unsigned char b = p[i];
    // ASCII takes one unit per byte with no further checks.
    if (b < 0x80) {
      *o++ = static_cast<char16_t>(b);
      ++i;
      continue;
    }
    int len;
    uint32_t cp;
    uint32_t min;
    // C0, C1 and F5 to FF never start a valid sequence and fail at once; overlong E0 and F0 forms
    // and ED surrogates are caught by the min and surrogate checks below.
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2, cp = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3, cp = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4, cp = b & 0x07, min = 0x10000;
    } else {
      ok = false;
      break;
    }
    // A sequence cut off by the end of the input fails at its lead byte.
    if (i + static_cast<size_t>(len) > n) {
      ok = false;
      break;
    }
    // Stops at the first byte that is not 10xxxxxx; the reported offset stays at the lead byte i.
    for (int k = 1; k < len && ok; ++k) {
      unsigned char c = p[i + k];
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // E0 80 80 decodes to 0, below min 0x800, so it is overlong; ED A0 80 decodes to 0xD800, an
    // encoded surrogate; both fail.
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      ok = false;
      break;
    }
    // Four bytes give two units: never more units than bytes.
    if (cp >= 0x10000) {
      // U+1F600 minus 0x10000 is 0xF600: its top ten bits 0x3D give D83D and its low ten bits
      // 0x200 give DE00.
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(cp);
    }
    i += static_cast<size_t>(len);
  }
  // On failure the units decoded before the bad sequence remain in out; errorOffset is only
  // written on failure.
  out.resize(static_cast<size_t>(o - first));
  if (!ok) errorOffset = i;
  return ok;
}

std::u16string DecodeUtf8Strict(const std::string& bytes) {
  std::u16string out;
  size_t offset = 0;
  if (!DecodeUtf8(bytes, out, offset))
    throw EEncodingError(u"Invalid UTF-8 byte sequence at offset " + Num(offset));
  return out;
}

// ---- UTF-7 ---------------------------------------------------------------------------

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// inverse maps an ASCII byte to its base64 value or -1; the direct sets mark characters written
// without shifting.
struct Utf7Tables {
  std::array<int8_t, 128> inverse{};
  std::array<bool, 128> directD{};  // Set D, tab, CR, LF and blank
  std::array<bool, 128> directO{};  // the above and Set O
  Utf7Tables() {
    inverse.fill(-1);
    for (int i = 0; i < 64; ++i) inverse[static_cast<unsigned char>(kBase64[i])] = static_cast<int8_t>(i);
    const char* setD =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:?\t\r\n ";
    const char* setO = "!\"#$%&*;<=>@[]^_`{|}";
    for (const char* c = setD; *c; ++c) directD[static_cast<unsigned char>(*c)] = true;
    directO = directD;
    for (const char* c = setO; *c; ++c) directO[static_cast<unsigned char>(*c)] = true;
  }
};

// The function-local static is initialised exactly once, even when first calls race.
const Utf7Tables& Utf7() {
  static const Utf7Tables tables;
  return tables;
}

// The ch < 128 test keeps any code unit inside the table.
bool IsBase64(uint32_t ch) { return ch < 128 && Utf7().inverse[ch] >= 0; }

}  // namespace

// ---- code page numbers -------------------------------------------------------------------

uint32_t CodePageOfCodeset(const std::string& Codeset) {
  UErrorCode err = U_ZERO_ERROR;
  ConverterPtr conv(ucnv_open(Codeset.c_str(), &err));
  // An empty name falls back to UTF-8 whatever ucnv_open made of it, as does any name ICU cannot
  // open.
  if (U_FAILURE(err) || !conv || Codeset.empty()) return CP_UTF8;
  // The canonical name makes differently spelled aliases of one code set meet the table below.
  std::string canonical = ucnv_getName(conv.get(), &err);
  if (U_FAILURE(err)) return CP_UTF8;
  // Code sets whose Windows number ICU does not record.
  static const struct {
    const char* canonical;
    uint32_t codePage;
  } kExtra[] = {{"ISO-8859-1", 28591}, {"euc-jp-2007", 20932}, {"ibm-1383_P110-1999", 936}};
  for (const auto& e : kExtra)
    if (canonical == e.canonical) return e.codePage;
  if (canonical == "US-ASCII") return CP_UTF8;  // the C and POSIX locales
  // Only a WINDOWS alias of the form windows-<digits> yields a number, so windows-1252 gives 1252.
  // A non-digit gives UTF-8, as does a result of 0. The check that number is at most 100000 before
  // each digit keeps the value from overflowing.
  const char* windows = ucnv_getStandardName(canonical.c_str(), "WINDOWS", &err);
  if (U_FAILURE(err) || !windows || std::strncmp(windows, "windows-", 8) != 0) return CP_UTF8;
  uint32_t number = 0;
  for (const char* p = windows + 8; *p; ++p) {
    if (*p < '0' || *p > '9' || number > 100000) return CP_UTF8;
    number = number * 10 + static_cast<uint32_t>(*p - '0');
  }
  return number == 0 ? CP_UTF8 : number;
}

// Names the two extra numbers as CodePageOfCodeset reads them; every other number becomes
// windows-<n>, so 936 opens windows-936, and a name ICU lacks makes OpenStrictConverter raise.
std::string ConverterNameOfCodePage(uint32_t CodePage) {
  switch (CodePage) {
    case 28591: return "ISO-8859-1";
    case 20932: return "EUC-JP";
    default: return "windows-" + std::to_string(CodePage);
  }
}

uint32_t GetDefaultCodePage() {
  // The environment's locale, read without changing the process locale.
  static const uint32_t codePage = [] {
    // Read from the environment through newlocale, so later setlocale calls leave the cached
    // number as it is.
    uint32_t cp = CodePageOfLocale("");
    return cp == 0 ? CP_UTF8 : cp;
  }();
  return codePage;
}

// Only an unknown locale falls back to the default page; a known one whose code set has no number
// gets UTF-8 from CodePageOfCodeset.
uint32_t LocaleAnsiCodePage(const std::string& Locale) {
  uint32_t cp = CodePageOfLocale(Locale.c_str());
  return cp == 0 ? GetDefaultCodePage() : cp;
}

// ---- case, delimiters, replace -----------------------------------------------------------

std::u16string UnicodeUpperCase(std::u16string_view Text) {
  std::u16string r(Text);
  // u_toupper maps one code point to one, and a lone surrogate unit has no mapping, so pairs stay
  // intact and characters outside the BMP keep their case.
  for (char16_t& c : r) c = static_cast<char16_t>(u_toupper(c));
  return r;
}

std::u16string UnicodeLowerCase(std::u16string_view Text) {
  std::u16string r(Text);
  for (char16_t& c : r) c = static_cast<char16_t>(u_tolower(c));
  return r;
}

char16_t LastChar(const std::u16string& Text) { return Text.empty() ? u'\0' : Text.back(); }

bool IsWordDelimiter(char16_t Ch) {
  // NUL counts as a delimiter, so the 0 that LastChar and the after lookup give at the text's
  // edges bounds a word.
  if (Ch == 0 || u_isspace(Ch)) return true;
  // Symbols count with punctuation, as the ASCII punctuation class has always included
  // characters such as + = < $.
  return (U_GET_GC_MASK(Ch) & (U_GC_P_MASK | U_GC_S_MASK)) != 0;
}

std::u16string UnicodeStringReplace(const std::u16string& Text, const std::u16string& OldPattern,
                                    const std::u16string& NewPattern, TReplaceFlags Flags,
                                    bool WholeWord) {
  // An empty pattern would match at every position, so the text is returned unchanged.
  if (OldPattern.empty()) return Text;
  const bool ignoreCase = (Flags & rfIgnoreCase) != 0;
  const bool replaceAll = (Flags & rfReplaceAll) != 0;
  // Per-unit case mapping keeps the search copy aligned with the text.
  const std::u16string search = ignoreCase ? UnicodeUpperCase(Text) : Text;
  const std::u16string pattern = ignoreCase ? UnicodeUpperCase(OldPattern) : OldPattern;
  std::u16string result;
  size_t rest = 0;  // start of the unsearched rest
  while (rest < Text.size()) {
    // A position found in the upper-cased copy indexes Text directly, because per-unit mapping
    // keeps every unit in place.
    size_t pos = search.find(pattern, rest);
    if (pos == std::u16string::npos) break;
    size_t end = pos + pattern.size();
    if (WholeWord) {
      // At the start of the unsearched rest, the unit before the match is the last unit already in
      // result, which may be replacement text; at the very start LastChar gives 0.
      char16_t before = pos == rest ? LastChar(result) : Text[pos - 1];
      char16_t after = end < Text.size() ? Text[end] : u'\0';
      // A rejected match is copied through whole and the search resumes after it, so candidates
      // starting inside it are never tried: with "aaa" and pattern "aa", only position 0 is
      // tested.
      if (!IsWordDelimiter(before) || !IsWordDelimiter(after)) {
        result.append(Text, rest, end - rest);
        rest = end;
        continue;
      }
    }
    result.append(Text, rest, pos - rest);
    result += NewPattern;
    rest = end;
    // Only an accepted match ends the loop; rejected whole-word candidates do not count as the
    // first occurrence.
    if (!replaceAll) break;
  }
  result.append(Text, rest, std::u16string::npos);
  return result;
}

// ---- UTF-8 -------------------------------------------------------------------------------

std::string WideToUtf8(const std::u16string& Text) {
  std::string out;
  out.reserve(Text.size() * 3);
  for (size_t i = 0; i < Text.size(); ++i) {
    uint32_t c = Text[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes.
        c = 0x10000 + ((c - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
        ++i;
      } else {
        // A trail surrogate first, or a lead with no trail after it, raises; i is the index of the
        // lone unit.
        throw EEncodingError(u"Unpaired surrogate U+" + Hex4(c) + u" at position " + Num(i) +
                             u" cannot be encoded in UTF-8");
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string Utf8ToWide(const std::string& Bytes) {
  std::u16string out;
  size_t offset = 0;
  // Unlike DecodeUtf8Strict, a malformed byte discards the whole result instead of raising.
  if (!DecodeUtf8(Bytes, out, offset)) return {};
  return out;
}

// ---- UTF-7 -------------------------------------------------------------------------------

std::string WideToUtf7(const std::u16string& Text) {
  const Utf7Tables& t = Utf7();
  std::string out;
  bool inRun = false;
  uint32_t bits = 0;  // pending bits, the newest lowest
  int bitCount = 0;
  // Pads the pending bits with zeros on the right to a full sextet: after one unit, 4 bits remain
  // and are shifted left by 2.
  auto closeRun = [&] {
    if (bitCount > 0) out += kBase64[(bits << (6 - bitCount)) & 0x3F];
    bits = 0;
    bitCount = 0;
    inRun = false;
  };
  for (char16_t ch : Text) {
    // Only characters of sets D and O are written directly; any other character, '+' and '\'
    // included, goes through base64.
    const bool direct = ch < 128 && t.directO[ch];
    if (direct) {
      if (inRun) {
        closeRun();
        // The explicit '-' is needed only when the next character would otherwise be read as
        // base64 or be swallowed as the run's terminator.
        if (IsBase64(ch) || ch == u'-') out += '-';
      }
      out += static_cast<char>(ch);
      continue;
    }
    if (!inRun) {
      out += '+';
      // A '+' outside a run becomes "+-"; inside an open run it is encoded like any other unit.
      if (ch == u'+') {
        out += '-';
        continue;
      }
      inRun = true;
    }
    // Each unit adds 16 bits and whole sextets are emitted: 16 bits give 2 with 4 left, the next
    // 20 give 3 with 2 left, then 18 give 3 with none, so three units take eight characters.
    bits = (bits << 16) | ch;
    bitCount += 16;
    while (bitCount >= 6) {
      bitCount -= 6;
      out += kBase64[(bits >> bitCount) & 0x3F];
    }
    bits &= (1u << bitCount) - 1;
  }
  if (inRun) closeRun();
  return out;
}

std::u16string Utf7ToWide(const std::string& Bytes) {
  const Utf7Tables& t = Utf7();
  std::u16string out;
  bool invalid = false;
  const size_t n = Bytes.size();
  size_t i = 0;
  while (i < n) {
    auto b = static_cast<unsigned char>(Bytes[i]);
    // A byte above 127 is skipped but marks the input invalid, and the throw comes only after the
    // whole scan.
    if (b > 127) {
      invalid = true;
      ++i;
      continue;
    }
    if (b != '+') {
      out += static_cast<char16_t>(b);
      ++i;
      continue;
    }
    ++i;
    // "+-" decodes to '+'.
    if (i < n && Bytes[i] == '-') {
      out += u'+';
      ++i;
      continue;
    }
    uint32_t bits = 0;
    int bitCount = 0;
    size_t units = 0;
    while (i < n) {
      auto c = static_cast<unsigned char>(Bytes[i]);
      if (c > 127 || t.inverse[c] < 0) break;
      // Three characters give 18 bits: one unit and 2 leftover bits, which must be zero at the end
      // of the run.
      bits = (bits << 6) | static_cast<uint32_t>(t.inverse[c]);
      bitCount += 6;
      if (bitCount >= 16) {
        bitCount -= 16;
        out += static_cast<char16_t>((bits >> bitCount) & 0xFFFF);
        ++units;
      }
      bits &= (1u << bitCount) - 1;
      ++i;
    }
    // A run that yields no unit, such as '+' followed by a non-base64 byte, or leftover bits that
    // are not zero, makes the input invalid.
    if (units == 0 || bits != 0) invalid = true;
    // A '-' ending a run is absorbed; any other terminator is decoded as a direct character on the
    // next pass.
    if (i < n && Bytes[i] == '-') ++i;
  }
  // Raises ETntGeneralError, the base of EEncodingError, so a handler for EEncodingError alone
  // does not catch UTF-7 failures.
  if (invalid) throw ETntGeneralError(u"Invalid UTF7");
  return out;
}

// ---- code page conversion ----------------------------------------------------------------

std::u16string StringToWideCP(const std::string& Bytes, uint32_t CodePage) {
  // 65000 and 65001 never reach ICU; every other number goes through the strict converter.
  if (CodePage == CP_UTF7) return Utf7ToWide(Bytes);
  if (CodePage == CP_UTF8) return DecodeUtf8Strict(Bytes);
  return DecodeCodePage(Bytes, CodePage);
}

std::string WideToStringCP(const std::u16string& Text, uint32_t CodePage) {
  if (CodePage == CP_UTF7) return WideToUtf7(Text);
  if (CodePage == CP_UTF8) return WideToUtf8(Text);
  return EncodeCodePage(Text, CodePage);
}

void SwapUtf16ByteOrder(char16_t* P) {
  if (!P) return;
  // The zero test comes before the swap, which leaves zero as zero, so the loop ends at the first
  // zero unit.
  for (; *P; ++P) *P = static_cast<char16_t>((*P >> 8) | (*P << 8));
}

std::u16string LoadWideResString(const char* Message) {
  if (!Message) return {};
  std::string bytes(Message);
  std::u16string text;
  // After a mark the lenient Utf8ToWide is used, so malformed UTF-8 gives an empty message instead
  // of raising.
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    text = Utf8ToWide(bytes.substr(3));
  } else {
    try {
      text = StringToWideCP(bytes, GetDefaultCodePage());
    } catch (const EEncodingError&) {
      // A message must still say something: widen byte by byte.
      text.assign(bytes.begin(), bytes.end());
      // Widening a char sign-extends bytes above 0x7F, so the mask brings each back to 0 to 255,
      // reading the message as Latin-1.
      for (char16_t& c : text) c &= 0xFF;
    }
  }
  // Caps the message at 4096 units whatever its source length.
  if (text.size() > 4096) text.resize(4096);
  return text;
}

}  // namespace qs
