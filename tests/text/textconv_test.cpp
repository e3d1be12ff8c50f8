#include <gtest/gtest.h>

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/codepage.h"
#include "text/textconv.h"

namespace qs {
namespace {

TEST(UnicodeStringReplace, FlagsAndWholeWords) {
  struct Case {
    std::u16string text, oldPattern, newPattern;
    TReplaceFlags flags;
    bool wholeWord;
    std::u16string expected;
  };
  const std::vector<Case> cases = {
      {u"a.b.a", u"a", u"x", rfReplaceAll, false, u"x.b.x"},
      {u"a.b.a", u"a", u"x", 0, false, u"x.b.a"},
      {u"a.b.a", u"A", u"x", rfReplaceAll | rfIgnoreCase, false, u"x.b.x"},
      {u"a.b.a", u"A", u"x", rfReplaceAll, false, u"a.b.a"},
      // Ignoring case searches upper-cased copies but keeps the text's own case elsewhere.
      {u"AbcABC", u"b", u"-", rfIgnoreCase, false, u"A-cABC"},
      {u"\u00e9t\u00c9", u"\u00c9", u"e", rfReplaceAll | rfIgnoreCase, false, u"ete"},
      {u"abc", u"", u"x", rfReplaceAll, false, u"abc"},
      {u"", u"a", u"x", rfReplaceAll, false, u""},
      {u"aaa", u"aa", u"b", rfReplaceAll, false, u"ba"},
      {u"aa", u"a", u"b", rfReplaceAll, true, u"aa"},
      {u"a a", u"a", u"b", rfReplaceAll, true, u"b b"},
      {u"(a)", u"a", u"b", rfReplaceAll, true, u"(b)"},
      {u"a_a", u"a", u"b", rfReplaceAll, true, u"b_b"},
      {u"x+a=1", u"a", u"b", rfReplaceAll, true, u"x+b=1"},
      // A skipped occurrence does not use up the single replacement.
      {u"aa a a", u"a", u"b", 0, true, u"aa b a"},
      // At the start of the rest the unit before is the last unit already written.
      {u"-a-a", u"-a", u"y-", rfReplaceAll, true, u"y-y-"},
      {u"&A and &a", u"&a", u"v", rfReplaceAll | rfIgnoreCase, true, u"v and v"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeStringReplace(c.text, c.oldPattern, c.newPattern, c.flags, c.wholeWord),
              c.expected)
        << DiagnosticUtf8(c.text) << " / " << DiagnosticUtf8(c.oldPattern);
  }
}

TEST(CaseMapping, MapsEveryUnitAndKeepsTheLength) {
  struct Case {
    std::u16string text, upper, lower;
  };
  const std::vector<Case> cases = {
      {u"", u"", u""},
      {u"select \u00e9t\u00e9", u"SELECT \u00c9T\u00c9", u"select \u00e9t\u00e9"},
      {u"\u00c0B\u0130", u"\u00c0B\u0130", u"\u00e0bi"},
      // Characters whose full mapping would grow stay as they are.
      {u"\u00df\ufb01", u"\u00df\ufb01", u"\u00df\ufb01"},
      // A surrogate pair is mapped unit by unit, so it is left alone.
      {u"\U00010428", u"\U00010428", u"\U00010428"},
      {u"\u0434\u0416", u"\u0414\u0416", u"\u0434\u0436"},
  };
  for (const Case& c : cases) {
    std::u16string upper = UnicodeUpperCase(c.text);
    std::u16string lower = UnicodeLowerCase(c.text);
    EXPECT_EQ(upper, c.upper) << DiagnosticUtf8(c.text);
    EXPECT_EQ(lower, c.lower) << DiagnosticUtf8(c.text);
    EXPECT_EQ(upper.size(), c.text.size());
    EXPECT_EQ(lower.size(), c.text.size());
  }
}

TEST(IsWordDelimiter, SpacesAndPunctuation) {
  for (char16_t ch : std::u16string(u" \t\r\n,.;()[]_+-*/=<>'\"\u3000\u00a0\u00ab\u2028")) {
    EXPECT_TRUE(IsWordDelimiter(ch)) << static_cast<int>(ch);
  }
  EXPECT_TRUE(IsWordDelimiter(u'\0'));
  for (char16_t ch : std::u16string(u"aZ09\u00e9\u4e2d\u0416\xd800\xdc00")) {
    EXPECT_FALSE(IsWordDelimiter(ch)) << static_cast<int>(ch);
  }
  EXPECT_EQ(LastChar(u""), u'\0');
  EXPECT_EQ(LastChar(u"ab"), u'b');
}

TEST(Utf8, EncodesAndDecodesStandardForms) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {u"", ""},
      {u"A", "A"},
      {u"\u00e9", "\xC3\xA9"},
      {u"\u07ff", "\xDF\xBF"},
      {u"\u20ac", "\xE2\x82\xAC"},
      {u"\uffff", "\xEF\xBF\xBF"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},  // one 4-byte sequence, not two 3-byte halves
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToUtf8(c.text), c.bytes) << DiagnosticUtf8(c.text);
    EXPECT_EQ(Utf8ToWide(c.bytes), c.text) << DiagnosticUtf8(c.text);
    EXPECT_EQ(StringToWideCP(c.bytes, CP_UTF8), c.text);
    EXPECT_EQ(WideToStringCP(c.text, CP_UTF8), c.bytes);
  }
}

TEST(Utf8, LoneSurrogatesCannotBeEncoded) {
  for (const std::u16string& text :
       {std::u16string(u"a\xd800"), std::u16string(u"\xdc00z"), std::u16string(u"\xdc00\xd800"),
        std::u16string(u"\xd800\xd800\xdc00")}) {
    EXPECT_THROW(WideToUtf8(text), EEncodingError);
    EXPECT_THROW(WideToStringCP(text, CP_UTF8), EEncodingError);
  }
}

TEST(Utf8, MalformedInputDecodesToEmptyTextButIsAnErrorThroughACodePage) {
  const std::vector<std::string> malformed = {
      "\xC3\x28",          // bad continuation byte
      "ab\xC3",            // cut off at the end
      "\xE2\x82",          // cut off three-byte form
      "\x80",              // continuation byte without a lead
      "\xC0\x80",          // overlong NUL
      "\xE0\x80\xAF",      // overlong slash
      "\xED\xA0\x80",      // an encoded surrogate half
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
  };
  for (const std::string& bytes : malformed) {
    EXPECT_EQ(Utf8ToWide(bytes), u"") << testing::PrintToString(bytes);
    EXPECT_THROW(StringToWideCP(bytes, CP_UTF8), EEncodingError) << testing::PrintToString(bytes);
  }
}

TEST(Utf7, EncodesAndDecodes) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {u"", ""},
      {u"A+B", "A+-B"},
      {u"\u00e9a", "+AOk-a"},   // a is a base64 character, so the run is closed by "-"
      {u"\u00e9 ", "+AOk "},    // a blank ends the run by itself
      {u"\u00e9.", "+AOk."},
      {u"\u00e9-", "+AOk--"},
      {u"\u00e9", "+AOk"},      // an open run at the end gets no "-"
      {u"~\\", "+AH4AXA"},      // tilde and backslash are not written directly
      {u"Hi Mom -\u263a-!", "Hi Mom -+Jjo--!"},
      {u"\u65e5\u672c\u8a9e", "+ZeVnLIqe"},
      {u"a!\"#$%&*;<=>@[]^_`{|}\t\r\n", "a!\"#$%&*;<=>@[]^_`{|}\t\r\n"},
      {u"\U0001F600", "+2D3eAA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToUtf7(c.text), c.bytes) << DiagnosticUtf8(c.text);
    EXPECT_EQ(Utf7ToWide(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(WideToStringCP(c.text, CP_UTF7), c.bytes);
    EXPECT_EQ(StringToWideCP(c.bytes, CP_UTF7), c.text);
  }
  EXPECT_EQ(Utf7ToWide("+AOk-"), u"\u00e9");  // the "-" ending a run is consumed
  EXPECT_EQ(Utf7ToWide("~\\"), u"~\\");        // direct ASCII is read as it is
}

TEST(Utf7, InvalidInputRaises) {
  for (const std::string& bytes : {std::string("+"), std::string("a+!"), std::string("+AOl-"),
                                   std::string("\xC3\xA9"), std::string("+A-")}) {
    try {
      Utf7ToWide(bytes);
      ADD_FAILURE() << "no error for " << testing::PrintToString(bytes);
    } catch (const ETntGeneralError& e) {
      EXPECT_EQ(e.Message(), u"Invalid UTF7");
    }
  }
}

TEST(CodePages, ConvertThroughTheCodePage) {
  struct Case {
    uint32_t codePage;
    std::u16string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {1252, u"caf\u00e9 \u20ac", "caf\xE9 \x80"},
      {28591, u"\u00ff\u0080", "\xFF\x80"},
      {1251, u"\u0416", "\xC6"},
      {936, u"\u4e2da", "\xD6\xD0" "a"},
      {932, u"\u65e5", "\x93\xFA"},
      {437, u"\u00e9", "\x82"},
      {1252, u"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToStringCP(c.text, c.codePage), c.bytes) << c.codePage;
    EXPECT_EQ(StringToWideCP(c.bytes, c.codePage), c.text) << c.codePage;
  }
}

TEST(CodePages, UnitsAndBytesOutsideTheCodePageAreErrors) {
  EXPECT_THROW(WideToStringCP(u"\u4e2d", 1252), EEncodingError);
  EXPECT_THROW(WideToStringCP(u"\u20ac", 28591), EEncodingError);
  EXPECT_THROW(WideToStringCP(u"a\xd800", 1252), EEncodingError);
  try {
    StringToWideCP("ab\x81\x20", 932);  // a lead byte without its trail byte
    ADD_FAILURE() << "no error";
  } catch (const EEncodingError& e) {
    EXPECT_EQ(e.Message(), u"Invalid byte sequence for code page 932 at offset 2");
  }
  EXPECT_THROW(StringToWideCP("a\xD6", 936), EEncodingError);  // cut-off double byte
  EXPECT_THROW(StringToWideCP("a", 12345), EEncodingError);
  EXPECT_THROW(WideToStringCP(u"a", 12345), EEncodingError);
  try {
    WideToStringCP(u"ab\u4e2d", 1252);
    ADD_FAILURE() << "no error";
  } catch (const EEncodingError& e) {
    EXPECT_EQ(e.Message(), u"Code page 1252 cannot hold the character U+4E2D");
  }
}

TEST(CodePages, LocaleCodeSetsMapToNumbers) {
  struct Case {
    const char* codeset;
    uint32_t codePage;
  };
  const std::vector<Case> cases = {
      {"UTF-8", 65001},       {"ANSI_X3.4-1968", 65001}, {"ISO-8859-1", 28591},
      {"ISO-8859-15", 28605}, {"ISO-8859-2", 28592},     {"CP1252", 1252},
      {"GB2312", 936},        {"GBK", 936},              {"GB18030", 54936},
      {"BIG5", 950},          {"EUC-JP", 20932},         {"EUC-KR", 51949},
      {"KOI8-R", 20866},      {"SHIFT_JIS", 932},        {"no-such-set", 65001},
      {"", 65001},
  };
  for (const Case& c : cases) {
    uint32_t cp = CodePageOfCodeset(c.codeset);
    EXPECT_EQ(cp, c.codePage) << c.codeset;
    // Every number the mapping yields must be usable for conversion.
    EXPECT_EQ(StringToWideCP("abc", cp), u"abc") << c.codeset;
  }
  EXPECT_EQ(LocaleAnsiCodePage("C"), 65001u);
  EXPECT_EQ(LocaleAnsiCodePage("POSIX"), 65001u);
  EXPECT_EQ(LocaleAnsiCodePage("no_SUCH.locale"), GetDefaultCodePage());
}

// The default is the code set of the locale the environment names, as the C library reads it
// for a program that adopts the environment's locale; without a usable one, UTF-8. ctest runs
// this once more under a Latin-1 locale, where the machine can build one, and gives the
// number it must be in QS_TEST_CODE_PAGE.
TEST(CodePages, DefaultCodePageIsTheEnvironmentLocales) {
  uint32_t expected = 65001;
  if (const char* given = std::getenv("QS_TEST_CODE_PAGE")) {
    expected = static_cast<uint32_t>(std::strtoul(given, nullptr, 10));
  } else {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "")) expected = CodePageOfCodeset(nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, previous.c_str());
  }
  const char* all = std::getenv("LC_ALL");
  SCOPED_TRACE(std::string("LC_ALL=") + (all ? all : "(unset)"));
  EXPECT_EQ(GetDefaultCodePage(), expected);
}

TEST(SwapUtf16ByteOrder, SwapsUpToTheZeroUnit) {
  char16_t buffer[] = {0x1234, 0x00FF, 0x0000, 0x5678};
  SwapUtf16ByteOrder(buffer);
  EXPECT_EQ(buffer[0], 0x3412);
  EXPECT_EQ(buffer[1], 0xFF00);
  EXPECT_EQ(buffer[3], 0x5678);
  SwapUtf16ByteOrder(nullptr);
}

TEST(LoadWideResString, DecodesMessages) {
  EXPECT_EQ(LoadWideResString("List index out of bounds (%d)"), u"List index out of bounds (%d)");
  EXPECT_EQ(LoadWideResString("\xEF\xBB\xBF" "caf\xC3\xA9"), u"caf\u00e9");
  EXPECT_EQ(LoadWideResString(nullptr), u"");
  EXPECT_EQ(LoadWideResString(std::string(5000, 'x').c_str()).size(), 4096u);
}

}  // namespace
}  // namespace qs
