// The MS Access lexer: date literals between number signs, bracketed names over several
// lines, at-sign variables, the operator runs, token kinds and the keyword list.
#include <gtest/gtest.h>

#include <set>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::Example;
using test::ExpectTokens;
using test::LexAll;

TEST(LexerMsaccess, DateLiteralsAndNumberSigns) {
  const Example cases[] = {
      {u"#2007-01-31#", "264 #2007-01-31#"},
      {u"#1/31/2007#", "264 #1/31/2007#"},
      {u"d >= #1/1/2000# and", "264 d | 265 >= | 264 #1/1/2000# | 279 and"},
      // Directly after an operator the date is still one token.
      {u"d>=#1/1/2000#", "264 d | 265 >= | 264 #1/1/2000#"},
      {u"#x1# #tmp #a_b#", "264 #x1# | 264 #tmp | 264 #a_b#"},
      // A blank ends the date rule: no single token.
      {u"#1/31/2007 10:00#",
       "264 #1 | 47 / | 263 31 | 47 / | 263 2007 | 263 10 | 266 :00 | 265 #"},
      {u"## #", "265 ## | 265 #"},
      // Inside a comment a date is content: the comment keeps its text in order.
      {u"/* from #1/1/2007# on */ x", "257 /* from #1/1/2007# on */ | 264 x"},
      {u"/* #1/1/2007#", "257 /* #1/1/2007#\\n"},
  };
  ExpectTokens<TLzLexerMsaccess>(cases);
  TLzLexerMsaccess L;
  auto toks = LexAll(L, u"#2007-01-31#");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Type, ttIdentifier);
}

TEST(LexerMsaccess, BracketedAndQuotedNames) {
  const Example cases[] = {
      {u"[Order Details]", "264 [Order Details]"},
      {u"[Order\r\nDetails] x", "264 [Order\\r\\nDetails] | 264 x"},
      {u"[\r\n\r\n]", "264 [\\r\\n\\r\\n]"},
      {u"[a--b] [/*] [\"] ['] [N'] [[]", "264 [a--b] | 264 [/*] | 264 [\"] | 264 ['] | 264 [N'] | 264 [[]"},
      {u"\"a\"\"b\" \"a\nb\"", "264 \"a\"\"b\" | 264 \"a\\nb\""},
      // A line break that opens a line inside a quoted name stays in the name.
      {u"\"a\r\n\r\nb\"", "264 \"a\\r\\n\\r\\nb\""},
      {u"x [abc", "264 x | 264 [abc\\n"},
      // No doubled closing bracket: the name ends at the first one.
      {u"[a]]b]", "264 [a] | 93 ] | 264 b | 93 ]"},
  };
  ExpectTokens<TLzLexerMsaccess>(cases);
  TLzLexerMsaccess L;
  auto toks = LexAll(L, u"[a] \"b\"");
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[0].Type, ttBracketIdent);
  EXPECT_EQ(toks[2].Type, ttQuotedIdent);
  for (const char16_t* open : {u"[", u"\""}) {
    const std::u16string o = open;
    const std::u16string name = o + std::u16string(300, u'n') + (o == u"[" ? u"]" : o);
    toks = LexAll(L, name + u" x");
    ASSERT_EQ(toks.size(), 4u);
    EXPECT_EQ(toks[0].Text, name);
  }
}

TEST(LexerMsaccess, VariablesOperatorsNumbersAndStrings) {
  const Example cases[] = {
      {u"@p1 @x@y", "274 @p | 263 1 | 274 @x@y"},
      {u"@ @=", "64 @ | 64 @ | 61 ="},
      {u"x=@v", "264 x | 61 = | 274 @v"},
      {u":p1", "266 :p1"},
      {u"a<>-1 a!=-1", "264 a | 265 <> | 45 - | 263 1 | 264 a | 265 !=- | 263 1"},
      {u"a & b", "264 a | 265 & | 264 b"},
      {u"{ } ` \\", "273 { | 273 } | 265 ` | 273 \\"},
      {u"0x1F", "263 0 | 264 x1F"},
      {u"1..5 1.5 1e5 1e", "263 1 | 268 .. | 263 5 | 261 1.5 | 261 1e5 | 263 1 | 264 e"},
      {u"N'abc'", "262 N'abc'"},
      {u"n'abc'", "264 n | 262 'abc'"},
      {u"'it''s' '\\'x", "262 'it''s' | 262 '\\' | 264 x"},
      {u"'a\r\nb'", "262 'a\\r\\nb'"},
      {u"/* a /* b */ c */ -- d\ne", "257 /* a /* b */ c */ | 258 -- d | 264 e"},
      {u"lbl: b:c", "264 lbl | 58 : | 264 b | 266 :c"},
  };
  ExpectTokens<TLzLexerMsaccess>(cases);
}

TEST(LexerMsaccess, KeywordsInText) {
  const Example cases[] = {
      {u"alphanumberic ALPHANUMERIC", "277 alphanumberic | 264 ALPHANUMERIC"},
      {u"DistinctRow transform PIVOT", "305 DistinctRow | 381 transform | 360 PIVOT"},
      {u"integer1 integer4 float8", "324 integer1 | 326 integer4 | 310 float8"},
  };
  ExpectTokens<TLzLexerMsaccess>(cases);
  // ADD has the code that MSSQL gives a label, and is a keyword here.
  TLzLexerMsaccess L;
  auto toks = LexAll(L, u"add");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Code, 275);
  EXPECT_EQ(toks[0].Type, ttKeyword);
}

}  // namespace
}  // namespace qs
