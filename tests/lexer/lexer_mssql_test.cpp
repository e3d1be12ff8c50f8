// The MSSQL lexer: its rules and actions on real text, the keyword and system-variable
// lists, and the properties every text must keep (nothing lost, no crash, no hang).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "lexer/mssql/lzlexmssql.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::Example;
using test::ExpectTokens;
using test::Joined;
using test::LexAll;

TEST(LexerMssql, OperatorRuns) {
  const Example cases[] = {
      {u"a<>-1", "264 a | 265 <> | 45 - | 263 1"},
      {u"a!=-1", "264 a | 265 !=- | 263 1"},
      {u"x=@@ROWCOUNT", "264 x | 61 = | 989 @@ROWCOUNT"},
      {u"x<=@@error", "264 x | 265 <= | 973 @@error"},
      {u"a=-1", "264 a | 61 = | 45 - | 263 1"},
      {u"a < > b", "264 a | 265 < > | 264 b"},
      {u"a >  = b", "264 a | 265 >  = | 264 b"},
      {u"a ! < b", "264 a | 265 ! < | 264 b"},
      {u"a<=b", "264 a | 265 <= | 264 b"},
      {u"a=:b", "264 a | 61 = | 266 :b"},
      {u"a<=:b", "264 a | 265 <= | 266 :b"},
      {u"x=@v", "264 x | 61 = | 274 @v"},
      {u"t.*", "264 t | 46 . | 42 *"},
      {u"x=/*c*/", "264 x | 61 = | 257 /*c*/"},
      {u"x=--c", "264 x | 61 = | 258 --c"},
      {u"x<>/*c*/1", "264 x | 265 <> | 257 /*c*/ | 263 1"},
      {u"a||b", "264 a | 265 || | 264 b"},
      {u"#", "265 #"},
      {u"`", "265 `"},
      {u"@", "64 @"},
      {u"a@", "264 a@"},
      {u"::fn", "264 ::fn"},
      {u"{ }", "123 { | 125 }"},
      {u"\\", "273 \\"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

TEST(LexerMssql, Numbers) {
  const Example cases[] = {
      {u"1..5", "263 1 | 268 .. | 263 5"},
      {u"1.5", "261 1.5"},
      {u"1.", "261 1."},
      {u".5", "261 .5"},
      {u"1e5", "261 1e5"},
      {u"1.5E-3", "261 1.5E-3"},
      {u"1e", "263 1 | 264 e"},
      {u"0xff", "261 0xff"},
      {u"0xFF", "261 0xFF"},
      {u"0X1f", "261 0X1f"},
      {u"12abc", "263 12 | 264 abc"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

// Money constants: '$' directly followed by a number, or by a sign and a number, is one
// number token, after an operator or a sign too. '$' before anything else is as before.
TEST(LexerMssql, MoneyConstants) {
  const Example cases[] = {
      {u"$12.50 $12 $.5 $12. $0", "261 $12.50 | 261 $12 | 261 $.5 | 261 $12. | 261 $0"},
      {u"$-23 $+1.5 $-.5", "261 $-23 | 261 $+1.5 | 261 $-.5"},
      {u"-$45.56 +$1", "45 - | 261 $45.56 | 43 + | 261 $1"},
      {u"x=$5 x<>$5 x<=$.5 (a*$2)/$3", "264 x | 61 = | 261 $5 | 264 x | 265 <> | 261 $5 | 264 x | 265 <= | "
       "261 $.5 | 40 ( | 264 a | 42 * | 261 $2 | 41 ) | 47 / | 261 $3"},
      {u"x=$-5 -$-5 x>=$+.5", "264 x | 61 = | 261 $-5 | 45 - | 261 $-5 | 264 x | 265 >= | 261 $+.5"},
      {u"$1,$2)", "261 $1 | 44 , | 261 $2 | 41 )"},
      {u"$1..5", "261 $1 | 268 .. | 263 5"},
      // A blank or a name after '$', or a name after the digits: as before; a name after an
      // operator keeps its '$'.
      {u"$ 5 $x $12abc $1e3 $-x", "36 $ | 263 5 | 264 $x | 264 $12abc | 264 $1e3 | 265 $- | 264 x"},
      {u"=$x <>$ $. =-5", "61 = | 264 $x | 265 <>$ | 265 $. | 61 = | 45 - | 263 5"},
      {u"a$5 @a$5 #t$5", "264 a$5 | 274 @a$5 | 264 #t$5"},
      // Inside quotes and comments it is text.
      {u"'$5' [$5.5] \"$.5\" /*$5*/ --$5", "262 '$5' | 264 [$5.5] | 264 \"$.5\" | 257 /*$5*/ | 258 --$5"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
  TLzLexerMssql L;
  auto toks = LexAll(L, u"$12.50");
  ASSERT_FALSE(toks.empty());
  EXPECT_EQ(toks[0].Type, ttNumber);
  EXPECT_EQ(toks[0].Category, tcLiteral);
}

TEST(LexerMssql, CommentsStringsAndQuotedNames) {
  const Example cases[] = {
      {u"/* a /* b */ c */", "257 /* a /* b */ c */"},
      {u"/* x */+1", "257 /* x */ | 43 + | 263 1"},
      {u"/* x **/", "257 /* x **/"},
      {u"/* a\nb */x", "257 /* a\\nb */ | 264 x"},
      {u"/* '[\" */", "257 /* '[\" */"},
      {u"-- a /* b\nc", "258 -- a /* b | 264 c"},
      {u"'it''s'", "262 'it''s'"},
      {u"'a--b/*c'", "262 'a--b/*c'"},
      {u"N'abc' n'abc'", "262 N'abc' | 262 n'abc'"},
      {u"'aN'", "262 'aN'"},
      {u"'N'", "262 'N'"},
      {u"'\\'x", "262 '\\' | 264 x"},
      {u"'a\\b\nc'", "262 'a\\b\\nc'"},
      {u"'a\r\nb'", "262 'a\\r\\nb'"},
      {u"\"a\"\"b\"", "264 \"a\"\"b\""},
      {u"[x--y] \"a/*b\"", "264 [x--y] | 264 \"a/*b\""},
      {u"[Order Details]", "264 [Order Details]"},
      {u"[a\nb]", "264 [a\\nb]"},
      {u"[\na\n\nb]", "264 [\\na\\n\\nb]"},
      {u"\"\r\n\"", "264 \"\\r\\n\""},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

TEST(LexerMssql, OpeningDelimitersInsideANameAreContent) {
  // A quote, bracket or N' right before the closing delimiter stays in the name.
  const Example cases[] = {
      {u"[\"]", "264 [\"]"},
      {u"[[]", "264 [[]"},
      {u"[']", "264 [']"},
      {u"[N']", "264 [N']"},
      {u"\"'\"", "264 \"'\""},
      {u"\"[\"", "264 \"[\""},
      {u"\"n'\"", "264 \"n'\""},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

// A doubled closing bracket stands for one inside a bracketed name, as SQL Server reads it.
TEST(LexerMssql, BracketedNamesTakeDoubledClosingBrackets) {
  const Example cases[] = {
      {u"[a]]b]", "264 [a]]b]"},
      {u"[col]]x], [y]", "264 [col]]x] | 44 , | 264 [y]"},
      {u"[a]]]x", "264 [a]]] | 264 x"},
      {u"[]]]", "264 []]]"},
      {u"[c]]--d] x", "264 [c]]--d] | 264 x"},
      {u"[a]] b]", "264 [a]] b]"},
      {u"[a]]\n]]b]", "264 [a]]\\n]]b]"},
      // Left open at the end, the name holds the rest of the input.
      {u"x [a]]", "264 x | 264 [a]]\\n"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

TEST(LexerMssql, WordsVariablesAndLabels) {
  const Example cases[] = {
      {u"SELECT select SeLeCt", "467 SELECT | 467 select | 467 SeLeCt"},
      {u"fast_forward read_only", "910 fast_forward | 911 read_only"},
      {u"@@ROWCOUNT @@rowcount @@identity", "989 @@ROWCOUNT | 989 @@rowcount | 1000 @@identity"},
      {u"@@foo @x @", "274 @@foo | 274 @x | 64 @"},
      {u"#tmp $x K M", "264 #tmp | 264 $x | 264 K | 264 M"},
      {u"select#", "264 select#"},
      {u"lbl:", "275 lbl:"},
      {u"b:c", "275 b: | 264 c"},
      // "::" joins a type and its method, or a class and a name: one name, no label.
      {u"hierarchyid::GetRoot()", "264 hierarchyid::GetRoot | 40 ( | 41 )"},
      {u"on schema::dbo", "449 on | 264 schema::dbo"},
      {u"y:::z", "275 y: | 264 ::z"},
      // Bracketed and quoted names on either side, a doubled "]" inside; not over a line end,
      // nor inside quotes.
      {u"on schema::[dbo] to", "449 on | 264 schema::[dbo] | 479 to"},
      {u"[a]]b]::c \"x\"\"y\"::[z] ::[w] ::\"v\"", "264 [a]]b]::c | 264 \"x\"\"y\"::[z] | 264 ::[w] | 264 ::\"v\""},
      {u"[a\nb]::c", "264 [a\\nb] | 264 ::c"},
      {u"'[a]::b' \"[c]::d\"", "262 '[a]::b' | 264 \"[c]::d\""},
      // Two colons after a name and before no name: the name, then "::".
      {u"hierarchyid:: GetRoot", "264 hierarchyid | 265 :: | 264 GetRoot"},
      {u"schema:: [dbo]", "357 schema | 265 :: | 264 [dbo]"},
      {u"a::", "264 a | 265 ::"},
      {u":p1", "266 :p1"},
      {u"?", "264 ?"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

TEST(LexerMssql, LineMode) {
  const Example lineMode[] = {
      {u"'abc\r\nx", "262 'abc | 264 x"},
      {u"\"abc\ny", "262 \"abc | 264 y"},
      {u"[abc\nz", "262 [abc | 264 z"},
      {u"'ok' x", "262 'ok' | 264 x"},
  };
  ExpectTokens<TLzLexerMssql>(lineMode, 1);
  const Example normal[] = {
      {u"'abc\r\nx'", "262 'abc\\r\\nx'"},
  };
  ExpectTokens<TLzLexerMssql>(normal, 0);

  // The line break after the cut string is its own token.
  TLzLexerMssql L;
  L.LineMode = 1;
  auto toks = LexAll(L, u"'abc\r\nx");
  ASSERT_GE(toks.size(), 2u);
  EXPECT_EQ(toks[1].Code, tkNewline);
  EXPECT_EQ(toks[1].Text, u"\r\n");
}

TEST(LexerMssql, OpenLiteralAtTheEndIsDelivered) {
  // A string, name or comment still open at the end of the text keeps its text.
  const Example cases[] = {
      {u"x 'abc", "264 x | 262 'abc\\n"},
      {u"x \"abc", "264 x | 264 \"abc\\n"},
      {u"x [abc", "264 x | 264 [abc\\n"},
      {u"x /* abc", "264 x | 257 /* abc\\n"},
      {u"/* a /* b */", "257 /* a /* b */\\n"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
  TLzLexerMssql L;
  auto toks = LexAll(L, u"[abc");
  ASSERT_EQ(toks.size(), 1u);
  EXPECT_EQ(toks[0].Type, ttBracketIdent);
}

TEST(LexerMssql, KeywordSearchClampsItsBounds) {
  int32_t code = 0;
  // Only the entries Low..High are searched; bounds beyond the list are clamped to it.
  EXPECT_EQ(TLzLexerMssql::SearchKeywordList(1, 1, u"absolute", code), 0);
  EXPECT_EQ(code, 904);
  EXPECT_EQ(TLzLexerMssql::SearchKeywordList(2, MssqlKeywordCount, u"ABSOLUTE", code), -1);
  EXPECT_EQ(TLzLexerMssql::SearchKeywordList(1, MssqlKeywordCount - 1, u"ZONE", code), -1);
  EXPECT_EQ(TLzLexerMssql::SearchKeywordList(-5, 100000, u"ZONE", code), 0);
  EXPECT_EQ(code, 838);
}

TEST(LexerMssql, SystemVariables) {
  ASSERT_EQ(MssqlSystemVariableCount, 33);
  std::set<int> codes;
  for (const TRWord& w : MssqlSystemVariables) {
    codes.insert(w.Code);
    int32_t code = 0;
    EXPECT_TRUE(TLzLexerMssql::FindSystemVariable(u"@@" + w.Text, code));
    EXPECT_EQ(code, w.Code);
  }
  EXPECT_EQ(codes.size(), 33u);
  EXPECT_EQ(*codes.begin(), 968);
  EXPECT_EQ(*codes.rbegin(), 1000);
  int32_t code = 0;
  for (const char16_t* t : {u"@@", u"@rowcount", u"rowcount", u"@@rowcounts", u"@@@rowcount"})
    EXPECT_FALSE(TLzLexerMssql::FindSystemVariable(t, code)) << test::Narrow(t);
}

// The text the scanner sees: the input and a line feed after a last line without one.
std::u16string Seen(const std::u16string& in) {
  return in.empty() || in.back() == u'\n' ? in : in + u"\n";
}

TEST(LexerMssql, TokenTextsGiveBackTheInput) {
  const char16_t* scripts[] = {
      u"SELECT a.id, [Order Details].qty AS \"q\"\"x\", N'it''s', 0x1f, 1.5e3\r\n"
      u"FROM dbo.t a /* outer /* inner */ done */ JOIN u ON a.id=u.id -- trailing\r\n"
      u"WHERE a.x<>-1 AND b!=-2 OR c < > d AND @v=@@ROWCOUNT AND :p=1..5;\r\n",
      u"CREATE PROCEDURE p @a int = 1 AS\nBEGIN\n  lbl: SET @a = @a + 1\n"
      u"  IF @a < 10 GOTO lbl\n  SELECT '\\' , 'a\\b\nc' , {fn now()} , ::fn_x()\nEND\nGO",
      u"\tselect\f*\rfrom\r\r\nt\n\n\n",
      u"'unterminated\nstring",
      u"/* unterminated\ncomment",
      u"[bracket\nname] \"quoted\nname\"",
  };
  for (uint8_t mode : {0, 1}) {
    TLzLexerMssql L;
    L.LineMode = mode;
    for (const char16_t* s : scripts) {
      auto toks = LexAll(L, s);
      EXPECT_EQ(Joined(toks), Seen(s)) << "line mode " << int(mode) << ": " << test::Narrow(s);
    }
  }
}

TEST(LexerMssql, RandomTextNeverCrashesHangsOrLosesText) {
  // Token texts joined give back the text, in order, in both line modes.
  std::mt19937 rng(20261212);
  const std::u16string alphabet =
      u"abcNnxX019_#$@:;.,'\"[]()/*-+=<>!?&|^%~`\\{} \t\r\n\f\x01\u00E9\u0100\u4E2D";
  TLzLexerMssql L;
  for (int round = 0; round < 400; ++round) {
    L.LineMode = static_cast<uint8_t>(round & 1);
    std::u16string text;
    int len = static_cast<int>(rng() % 200);
    for (int i = 0; i < len; ++i) {
      if (round % 4 == 3) text += static_cast<char16_t>(1 + rng() % 0xFFFE);  // any unit but NUL
      else text += alphabet[rng() % alphabet.size()];
    }
    auto toks = LexAll(L, text, 4 * text.size() + 10);
    ASSERT_LE(toks.size(), 2 * text.size() + 2) << "round " << round;
    ASSERT_EQ(Joined(toks), Seen(text)) << "round " << round;
    for (const auto& t : toks) ASSERT_FALSE(t.Text.empty()) << "round " << round;
  }
}

TEST(LexerMssql, RandomBytesWithNulEnd) {
  std::mt19937 rng(7);
  TLzLexerMssql L;
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    int len = static_cast<int>(rng() % 100);
    for (int i = 0; i < len; ++i) text += static_cast<char16_t>(rng() % 0x80);
    auto toks = LexAll(L, text, 4 * text.size() + 10);
    // Up to the first NUL everything comes back.
    size_t nul = text.find(u'\0');
    ASSERT_EQ(Joined(toks), nul == std::u16string::npos ? Seen(text) : text.substr(0, nul))
        << "round " << round;
  }
}

}  // namespace
}  // namespace qs
