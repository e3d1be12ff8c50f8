// The Oracle lexer: the outer-join marker, substitution and bind variables, q'...' strings,
// the operator runs, line mode for SQL*Plus command lines, token kinds and the keyword list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lexer/oracle/lzlexoracle.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::Example;
using test::ExpectTokens;
using test::LexAll;

TEST(LexerOracle, OuterJoinMarker) {
  const Example cases[] = {
      {u"a.id = b.id(+)", "264 a | 46 . | 264 id | 61 = | 264 b | 46 . | 264 id | 926 (+)"},
      {u"b.id( + )", "264 b | 46 . | 264 id | 926 ( + )"},
      {u"x(\t+\f)", "264 x | 926 (\t+\f)"},
      {u"(+ 1)", "40 ( | 43 + | 263 1 | 41 )"},
      {u"(++)", "40 ( | 43 + | 43 + | 41 )"},
      // A line break inside is no blank: three tokens.
      {u"(+\n)", "40 ( | 43 + | 41 )"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
  // The marker is a keyword-kind token.
  TLzLexerOracle L;
  auto toks = LexAll(L, u"(+)");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Type, ttKeyword);
  EXPECT_EQ(toks[0].Category, tcKeyword);
}

TEST(LexerOracle, SubstitutionBindAndAtSign) {
  const Example cases[] = {
      {u"&x &&x &x_1", "264 &x | 264 &&x | 264 &x_1"},
      {u"& x", "265 & | 264 x"},
      {u"&&&x", "265 & | 264 &&x"},
      {u"a=&v", "264 a | 61 = | 264 &v"},
      {u"a<=&v", "264 a | 265 <= | 264 &v"},
      {u"a=&&v", "264 a | 61 = | 264 &&v"},
      {u"a||&v", "264 a | 265 || | 264 &v"},
      {u":p#1 :x", "266 :p#1 | 266 :x"},
      {u"a=:b", "264 a | 61 = | 266 :b"},
      {u"x@y", "264 x | 64 @ | 264 y"},
      {u"@x", "64 @ | 264 x"},
      {u"@@x", "64 @ | 64 @ | 264 x"},
      {u"@script.txt", "64 @ | 264 script | 46 . | 264 txt"},
      {u"@", "64 @"},
      {u"@=", "64 @ | 61 ="},
  };
  ExpectTokens<TLzLexerOracle>(cases);
}

TEST(LexerOracle, OperatorRunsNumbersAndSingleCharacters) {
  const Example cases[] = {
      {u"a<>-1", "264 a | 265 <> | 45 - | 263 1"},
      {u"a!=-1", "264 a | 265 !=- | 263 1"},
      {u"a < > b", "264 a | 265 < > | 264 b"},
      {u"x:=1", "264 x | 267 := | 263 1"},
      {u"<<lbl>>", "269 << | 264 lbl | 270 >>"},
      {u"1..5", "263 1 | 268 .. | 263 5"},
      {u"t.*", "264 t | 46 . | 42 *"},
      {u"x=/*c*/", "264 x | 61 = | 257 /*c*/"},
      {u"1.5 1e5 1e 0xff 0xFF",
       "261 1.5 | 261 1e5 | 263 1 | 264 e | 261 0xff | 261 0xFF"},
      // No brackets and no braces: single characters and stray characters.
      {u"[a]", "91 [ | 264 a | 93 ]"},
      {u"{a}", "273 { | 264 a | 273 }"},
      {u"#tmp $x K M sys$x a#b", "264 #tmp | 264 $x | 264 K | 264 M | 264 sys$x | 264 a#b"},
      {u"lbl: b:c", "264 lbl | 58 : | 264 b | 266 :c"},
      {u"\\", "273 \\"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
}

// BINARY_FLOAT and BINARY_DOUBLE literals: a number with f, F, d or D right after it is one
// number token, unless a further name character follows that letter.
TEST(LexerOracle, FloatAndDoubleSuffixes) {
  const Example cases[] = {
      {u"1.5f 2D 1e3d .5f 1.e3d 1.5E+3F 1.5e-3D 7F 0d 1.f",
       "261 1.5f | 261 2D | 261 1e3d | 261 .5f | 261 1.e3d | 261 1.5E+3F | 261 1.5e-3D | 261 7F | "
       "261 0d | 261 1.f"},
      {u"(1f,2d)+3F*-4D", "40 ( | 261 1f | 44 , | 261 2d | 41 ) | 43 + | 261 3F | 42 * | 45 - | 261 4D"},
      {u"1f.5 1d..2", "261 1f | 261 .5 | 261 1d | 268 .. | 263 2"},
      {u"1..5f 1.5f--c", "263 1 | 268 .. | 261 5f | 261 1.5f | 258 --c"},
      // A name character after the letter: the number ends before it.
      {u"1from dual", "263 1 | 414 from | 264 dual"},
      {u"1fx 2d_ 3f# 4D$ 5f6 1.5dx 1e3dd .5ff",
       "263 1 | 264 fx | 263 2 | 264 d_ | 263 3 | 264 f# | 263 4 | 264 D$ | 263 5 | 264 f6 | "
       "261 1.5 | 264 dx | 261 1e3 | 264 dd | 261 .5 | 264 ff"},
      {u"1f\u00e9 2d\u4e2d", "263 1 | 264 f? | 263 2 | 264 d?"},
      // Other letters and hexadecimal numbers are as before.
      {u"1e 1x 0x1f 0x1D 12abc", "263 1 | 264 e | 263 1 | 264 x | 261 0x1f | 261 0x1D | 263 12 | 264 abc"},
      // Inside quotes and comments it is text.
      {u"'1.5f' \"2d\" /* 3f */ -- 4d", "262 '1.5f' | 264 \"2d\" | 257 /* 3f */ | 258 -- 4d"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
  // At the end of the text, with no line break after it, and in line mode.
  TLzLexerOracle L;
  EXPECT_EQ(Dump(LexAll(L, u"1.5f")), "261 1.5f");
  L.LineMode = 1;
  EXPECT_EQ(Dump(LexAll(L, u"2D\n3f")), "261 2D | 261 3f");
  auto toks = LexAll(L, u"1.5F");
  ASSERT_FALSE(toks.empty());
  EXPECT_EQ(toks[0].Type, ttNumber);
  EXPECT_EQ(toks[0].Category, tcLiteral);
}

TEST(LexerOracle, StringsCommentsAndQuotedNames) {
  const Example cases[] = {
      {u"'it''s'", "262 'it''s'"},
      {u"N'abc' n'abc'", "262 N'abc' | 262 n'abc'"},
      {u"'\\'x", "262 '\\' | 264 x"},
      {u"'a\r\nb'", "262 'a\\r\\nb'"},
      {u"'a\n\nb'", "262 'a\\n\\nb'"},
      {u"\"a\r\n\nb\"", "264 \"a\\r\\n\\nb\""},
      {u"\"Order\"\"Id\"", "264 \"Order\"\"Id\""},
      {u"\"a--b/*c\" 'x--y'", "264 \"a--b/*c\" | 262 'x--y'"},
      {u"\"'\" \"n'\"", "264 \"'\" | 264 \"n'\""},
      // A block comment ends at its first "*/": nothing nests.
      {u"/* a /* b */ c */+1", "257 /* a /* b */ | 264 c | 265 */ | 43 + | 263 1"},
      {u"/*/ a */ /**/ /* a /*/", "257 /*/ a */ | 257 /**/ | 257 /* a /*/"},
      {u"-- (+) &x\nz", "258 -- (+) &x | 264 z"},
      // Open at the end of the text: delivered with what was gathered.
      {u"x 'abc", "264 x | 262 'abc\\n"},
      {u"x \"abc", "264 x | 264 \"abc\\n"},
      {u"x /* abc", "264 x | 257 /* abc\\n"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
  TLzLexerOracle L;
  auto toks = LexAll(L, u"\"Name\" [x]");
  ASSERT_EQ(toks.size(), 6u);
  EXPECT_EQ(toks[0].Type, ttQuotedIdent);
  EXPECT_EQ(toks[2].Type, ttLeftBracket);
  EXPECT_EQ(toks[3].Type, ttIdentifier);
}

TEST(LexerOracle, LineModeEndsOpenLiteralsAtTheLineEnd) {
  const Example lineMode[] = {
      // A PROMPT line with an unpaired quote; the next line starts in the normal condition.
      {u"prompt it's here\r\nselect 1", "264 prompt | 264 it | 262 's here | 465 select | 263 1"},
      {u"prompt 'a\r\n\r\nb'", "264 prompt | 262 'a | 264 b | 262 '"},
      {u"\"abc\nx", "262 \"abc | 264 x"},
      {u"\"\r\nx", "262 \" | 264 x"},
      {u"'\nx", "262 ' | 264 x"},
      {u"'ok' x", "262 'ok' | 264 x"},
  };
  ExpectTokens<TLzLexerOracle>(lineMode, 1);
  const Example normal[] = {
      {u"prompt it's here\r\nselect 1", "264 prompt | 264 it | 262 's here\\r\\nselect 1\\n"},
  };
  ExpectTokens<TLzLexerOracle>(normal, 0);

  // The line break after a cut literal is its own token, on the next line's number.
  TLzLexerOracle L;
  L.LineMode = 1;
  auto toks = LexAll(L, u"'abc\r\nx");
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[0].Text, u"'abc");
  EXPECT_EQ(toks[0].LineNo, 1);
  EXPECT_EQ(toks[1].Code, tkNewline);
  EXPECT_EQ(toks[1].Text, u"\r\n");
  EXPECT_EQ(toks[2].LineNo, 2);
}

TEST(LexerOracle, LineModeMayChangeBetweenTokens) {
  // The facade switches line mode on at a SQL*Plus command word and off at its line end.
  TMemoryStream in;
  test::FillStream(in, u"prompt 'a\r\n'b\r\nc'");
  TLzLexerOracle L;
  L.InputStream = &in;
  L.Reset();
  std::vector<std::u16string> texts;
  for (;;) {
    TSourceToken t;
    int32_t code = L.GetToken(t);
    if (code == 0) break;
    texts.push_back(t.Text.str());
    if (code == tkIdentifier && t.Text == u"prompt") L.LineMode = 1;
    if (code == tkNewline) L.LineMode = 0;
  }
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2], u"'a");
  EXPECT_EQ(texts[3], u"\r\n");
  EXPECT_EQ(texts[4], u"'b\r\nc'");
}

// q'<delimiter>...<closing delimiter>' is one string, whatever quotes and line breaks it
// holds; the brackets close with their pair, any other delimiter with itself.
TEST(LexerOracle, QQuotedStrings) {
  const Example cases[] = {
      {u"q'{don't}' 'a;b'", "262 q'{don't}' | 262 'a;b'"},
      {u"q'[a]b]' q'<a>b>' q'(a)b)' q'!it's!' q'#'#'#", "262 q'[a]b]' | 262 q'<a>b>' | 262 q'(a)b)' | 262 q'!it's!' | 262 q'#'#' | 265 #"},
      {u"Q'{x}' nq'{x}' NQ'{x}' Nq'{x}' nQ'{x}'", "262 Q'{x}' | 262 nq'{x}' | 262 NQ'{x}' | 262 Nq'{x}' | 262 nQ'{x}'"},
      // Line breaks, comment openers, N' and the opening delimiter inside are its text.
      {u"q'{a'\r\n-- b /* c\nd}'+1", "262 q'{a'\\r\\n-- b /* c\\nd}' | 43 + | 263 1"},
      {u"q'xN'x' q'''' q'{}' q'{{}}'", "262 q'xN'x' | 262 q'''' | 262 q'{}' | 262 q'{{}}'"},
      {u"q'[ q'{x}' ]' q'[x]']'", "262 q'[ q'{x}' ]' | 262 q'[x]' | 93 ] | 262 '\\n"},
      // No q-string: a name goes on before the q, a blank follows the quote, or it stands in
      // another literal or a comment.
      {u"aq'x' q 'x' q' x' q:q'y'", "264 aq | 262 'x' | 264 q | 262 'x' | 264 q | 262 ' x' | 264 q | 266 :q | 262 'y'"},
      {u"'a q' \"q'y\" /* q'* */ -- q'{", "262 'a q' | 264 \"q'y\" | 257 /* q'* */ | 258 -- q'{"},
      // Open at the end: a string with what was gathered.
      {u"x q'{abc", "264 x | 262 q'{abc\\n"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
  // A command line ends it at its line end, as it ends a plain string there.
  const Example lineMode[] = {
      {u"prompt q'{it's\r\nx}'", "264 prompt | 262 q'{it's | 264 x | 273 } | 262 '"},
  };
  ExpectTokens<TLzLexerOracle>(lineMode, 1);
  TLzLexerOracle L;
  auto toks = LexAll(L, u"nq'[a]'");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Type, ttString);
  EXPECT_EQ(toks[0].Category, tcLiteral);
}

// SQL*Plus puts a substitution variable's value in its place: name characters written against
// the variable make one name with it, and the period right after its name goes with it.
TEST(LexerOracle, SubstitutionVariablesGluedToNames) {
  const Example cases[] = {
      {u"emp_&yr &tab._hist &&v. &a&b x&&y1#", "264 emp_&yr | 264 &tab._hist | 264 &&v. | 264 &a&b | 264 x&&y1#"},
      {u"&col.||'x' &owner..emp &v.&w.", "264 &col. | 265 || | 262 'x' | 264 &owner. | 46 . | 264 emp | 264 &v.&w."},
      {u"t.&c &t .c 1&x &v.1 &v.*", "264 t | 46 . | 264 &c | 264 &t | 46 . | 264 c | 264 1&x | 264 &v.1 | 264 &v. | 42 *"},
      {u"a=&v. &&&x & x", "264 a | 61 = | 264 &v. | 265 & | 264 &&x | 265 & | 264 x"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
}

// A command line opens nothing past its end: in line mode a block comment ends with the line.
TEST(LexerOracle, LineModeEndsAnOpenCommentAtTheLineEnd) {
  const Example lineMode[] = {
      {u"prompt /* loading\r\nx 'a\r\n", "264 prompt | 257 /* loading | 264 x | 262 'a"},
      {u"remark /* a */ b /* c\nd", "264 remark | 257 /* a */ | 264 b | 257 /* c | 264 d"},
      {u"prompt /*\nx", "264 prompt | 257 /* | 264 x"},
  };
  ExpectTokens<TLzLexerOracle>(lineMode, 1);
  const Example normal[] = {
      {u"prompt /* loading\r\nx */ y", "264 prompt | 257 /* loading\\r\\nx */ | 264 y"},
  };
  ExpectTokens<TLzLexerOracle>(normal, 0);
  TLzLexerOracle L;
  L.LineMode = 1;
  auto toks = LexAll(L, u"/* a\r\nx");
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[1].Code, tkNewline);
  EXPECT_EQ(toks[1].Text, u"\r\n");
}

TEST(LexerOracle, KeywordLookupAgreesWithTheLexerSearch) {
  // The lookup the parsers use finds every entry the lexer finds, in any letter case.
  for (const TRWord& w : OracleKeywords) {
    std::u16string mixed = w.Text;
    for (size_t k = 0; k < mixed.size(); k += 2)
      if (mixed[k] >= u'A' && mixed[k] <= u'Z') mixed[k] = static_cast<char16_t>(mixed[k] + 32);
    int32_t code = 0;
    EXPECT_TRUE(LookupOracleKeyword(mixed, code)) << test::Narrow(w.Text);
    EXPECT_EQ(code, w.Code);
  }
  // "_" sorts after the letters.
  int32_t a = 0, b = 0;
  ASSERT_TRUE(TLzLexerOracle::FindKeyword(u"EXCEPTIONS", a));
  ASSERT_TRUE(TLzLexerOracle::FindKeyword(u"EXCEPTION_INIT", b));
  EXPECT_EQ(a, 580);
  EXPECT_EQ(b, 313);
  int32_t code = 0;
  for (const char16_t* w : {u"", u"PROMPT", u"SELECTX", u"SELEC", u"\u00E9", u"ZONES"})
    EXPECT_FALSE(LookupOracleKeyword(w, code)) << test::Narrow(w);
  // Only A to Z fold: a dotless or accented letter is no keyword letter.
  EXPECT_FALSE(LookupOracleKeyword(u"SEL\u0130CT", code));
}

TEST(LexerOracle, KeywordsInText) {
  const Example cases[] = {
      {u"SELECT select SeLeCt", "465 SELECT | 465 select | 465 SeLeCt"},
      {u"exception_init sqlerrm partition over", "313 exception_init | 362 sqlerrm | 339 partition | 880 over"},
      {u"select# sel$ect", "264 select# | 264 sel$ect"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
}

}  // namespace
}  // namespace qs
