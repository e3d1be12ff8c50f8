// What every dialect's lexer does alike, as one table per behaviour: where each token starts
// and ends, the switch that makes a lone "?" a name, and the sorted keyword list that the
// binary search relies on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::LexAll;

using MakeLexer = std::function<std::unique_ptr<TLzCustomLexer>()>;

template <class Lexer>
MakeLexer Make() {
  return [] { return std::make_unique<Lexer>(); };
}

TEST(LexerDialects, LinesAndColumns) {
  struct Want {
    const char16_t* text;
    int32_t line, column;  // where the token ends: its last line, one past its last column
  };
  struct Case {
    const char* dialect;
    MakeLexer make;
    const char16_t* in;
    std::vector<Want> want;
  };
  const Case cases[] = {
      {"mssql", Make<TLzLexerMssql>(), u"select [a\r\nbc] x\r\n@v",
       {{u"select", 1, 7}, {u" ", 1, 8}, {u"[a\r\nbc]", 2, 4}, {u" ", 2, 5},
        {u"x", 2, 6}, {u"\r\n", 3, 1}, {u"@v", 3, 3}}},
      {"msaccess", Make<TLzLexerMsaccess>(), u"select [a\r\nbc] x\r\n#1/1/2000#",
       {{u"select", 1, 7}, {u" ", 1, 8}, {u"[a\r\nbc]", 2, 4}, {u" ", 2, 5},
        {u"x", 2, 6}, {u"\r\n", 3, 1}, {u"#1/1/2000#", 3, 11}}},
      {"mysql", Make<TLzLexerMySQL>(), u"select `a\nb`,\n @v",
       {{u"select", 1, 7}, {u" ", 1, 8}, {u"\n", 2, 1}, {u"`ab`", 2, 3},
        {u",", 2, 4}, {u"\n", 3, 1}, {u" ", 3, 2}, {u"@v", 3, 4}}},
      {"oracle", Make<TLzLexerOracle>(), u"select\r\n  a.b(+)\r\n\r\nfrom t",
       {{u"select", 1, 7}, {u"\r\n", 2, 1}, {u"  ", 2, 3}, {u"a", 2, 4}, {u".", 2, 5},
        {u"b", 2, 6}, {u"(+)", 2, 9}, {u"\r\n\r\n", 4, 1}, {u"from", 4, 5}, {u" ", 4, 6},
        {u"t", 4, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    auto L = c.make();
    auto toks = LexAll(*L, c.in);
    ASSERT_EQ(toks.size(), c.want.size() + 1);  // and the final line feed
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(toks[i].Text, c.want[i].text) << i;
      EXPECT_EQ(toks[i].LineNo, c.want[i].line) << i;
      EXPECT_EQ(toks[i].ColumnNo, c.want[i].column) << i;
    }
  }
}

TEST(LexerDialects, QuestionMark) {
  // A lone "?" is a name unless the switch is off; it keeps the operator's type either way.
  // Only a lone "?" is re-coded: after another operator character it is part of the run.
  struct Case {
    const char* dialect;
    MakeLexer make;
    const char16_t* in;
    size_t at;  // the index of the "?" token
    const char* run;
  };
  const Case cases[] = {
      {"mssql", Make<TLzLexerMssql>(), u"(?)", 1, "264 a | 265 =?"},
      {"msaccess", Make<TLzLexerMsaccess>(), u"(?)", 1, "264 a | 265 =?"},
      {"mysql", Make<TLzLexerMySQL>(), u"(?)", 1, "264 a | 265 =?"},
      {"oracle", Make<TLzLexerOracle>(), u"?", 0, "264 a | 265 =?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    auto L = c.make();
    auto toks = LexAll(*L, c.in);
    ASSERT_EQ(toks.size(), c.at + (c.at ? 3u : 2u));
    EXPECT_EQ(toks[c.at].Text, u"?");
    EXPECT_EQ(toks[c.at].Code, tkIdentifier);
    EXPECT_EQ(toks[c.at].Type, ttOperator);
    EXPECT_EQ(Dump(LexAll(*L, u"a=?")), c.run);
    L->QuestionMarkIdent = 0;
    toks = LexAll(*L, c.in);
    ASSERT_GT(toks.size(), c.at);
    EXPECT_EQ(toks[c.at].Code, tkOperator);
    EXPECT_EQ(toks[c.at].Type, ttOperator);
  }
}

// A quoted, bracketed or backquoted name far longer than usual comes as one whole token.
TEST(LexerDialects, LongNamesAreNotCut) {
  struct Case {
    const char* dialect;
    MakeLexer make;
    const char16_t* open;
    const char16_t* close;
    int32_t code;  // 0: not checked
  };
  const Case cases[] = {
      {"mssql", Make<TLzLexerMssql>(), u"[", u"]", 0},
      {"mssql", Make<TLzLexerMssql>(), u"\"", u"\"", 0},
      {"mysql", Make<TLzLexerMySQL>(), u"`", u"`", tkIdentifier},
      {"mysql", Make<TLzLexerMySQL>(), u"\"", u"\"", tkIdentifier},
      {"mysql", Make<TLzLexerMySQL>(), u"[", u"]", tkIdentifier},
      {"oracle", Make<TLzLexerOracle>(), u"\"", u"\"", tkIdentifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + " " + test::Narrow(c.open));
    auto L = c.make();
    const std::u16string name = c.open + std::u16string(300, u'n') + c.close;
    auto toks = LexAll(*L, name + u" x");
    ASSERT_EQ(toks.size(), 4u);
    EXPECT_EQ(toks[0].Text, name);
    if (c.code != 0) {
      EXPECT_EQ(toks[0].Code, c.code);
    }
  }
}

// Quote, backslash, quote is a whole string only when no quote follows at once: two quotes
// there are a quote inside the string ('\''s' holds \'s). MySQL reads the backslash as an
// escape instead.
TEST(LexerDialects, QuoteBackslashQuote) {
  struct Case {
    const char* dialect;
    MakeLexer make;
  };
  const Case cases[] = {{"mssql", Make<TLzLexerMssql>()}, {"msaccess", Make<TLzLexerMsaccess>()},
                        {"oracle", Make<TLzLexerOracle>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    auto L = c.make();
    EXPECT_EQ(Dump(LexAll(*L, u"'\\''x', c")), "262 '\\''x' | 44 , | 264 c");
    EXPECT_EQ(Dump(LexAll(*L, u"p='\\'''")), "264 p | 61 = | 262 '\\'''");
    EXPECT_EQ(Dump(LexAll(*L, u"('''','\\''')")), "40 ( | 262 '''' | 44 , | 262 '\\''' | 41 )");
    EXPECT_EQ(Dump(LexAll(*L, u"'\\'x '\\' '")), "262 '\\' | 264 x | 262 '\\' | 262 '\\n");
  }
  TLzLexerMySQL mysql;
  EXPECT_EQ(Dump(LexAll(mysql, u"'\\''x', c")), "262 '\\'' | 264 x | 262 ', c\\n");
}

// Inside a string, a quoted, bracketed or backquoted name and a block comment, "--" (MySQL:
// also '#') is text: the literal or comment comes whole, up to its own end. In line mode the
// open literal still ends at the line end. In a comment, openers and closes are read from
// left to right, also inside a run of operator characters: where comments nest, a "/*" in the
// run opens a level that a later "*/" closes.
TEST(LexerDialects, CommentOpenersInsideLiteralsAreText) {
  struct Case {
    const char* dialect;
    MakeLexer make;
    uint8_t lineMode;
    const char16_t* in;
    const char* tokens;
  };
  const Case cases[] = {
      {"mssql", Make<TLzLexerMssql>(), 0, u"'--x' '--' 'a--' N'--' \"--y\" [--z] x",
       "262 '--x' | 262 '--' | 262 'a--' | 262 N'--' | 264 \"--y\" | 264 [--z] | 264 x"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"'--a\\b' '--\r\n--' [--\r\n] x",
       "262 '--a\\b' | 262 '--\\r\\n--' | 264 [--\\r\\n] | 264 x"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"/*--*/ /* -- x */ /* --*/ x",
       "257 /*--*/ | 257 /* -- x */ | 257 /* --*/ | 264 x"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"/* -=*-=*- */ /* ==/* a */ b */ /*--/**/ c */ x",
       "257 /* -=*-=*- */ | 257 /* ==/* a */ b */ | 257 /*--/**/ c */ | 264 x"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"/* **** \r\n ////\r\n +-+*/ x",
       "257 /* **** \\r\\n ////\\r\\n +-+*/ | 264 x"},
      {"oracle", Make<TLzLexerOracle>(), 0, u"'--x' \"--y\" q'--' /* -- */ /*=*=*/ x",
       "262 '--x' | 264 \"--y\" | 262 q'--' | 257 /* -- */ | 257 /*=*=*/ | 264 x"},
      {"oracle", Make<TLzLexerOracle>(), 1, u"prompt 'a --b\r\n\"c --d\nx '--' y",
       "264 prompt | 262 'a --b | 262 \"c --d | 264 x | 262 '--' | 264 y"},
      {"oracle", Make<TLzLexerOracle>(), 1, u"'--a'b --c'\nx",
       "262 '--a' | 264 b | 258 --c' | 264 x"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"'#1 Zero' N'#1' 'http://h/p#f' \"--#\" `--#` [#--] x",
       "262 '#1 Zero' | 262 N'#1' | 262 'http://h/p#f' | 264 \"--#\" | 264 `--#` | 264 [#--] | 264 x"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"/* # -- */ /*#*/ /*--#*/ '#\r\n--' x # y",
       "257 /* # -- */ | 257 /*#*/ | 257 /*--#*/ | 262 '#\\r\\n--' | 264 x | 258 # y"},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"'--x' \"--y\" [--z] [a\r\n--b] /*--*/ #1/1/2000# x",
       "262 '--x' | 264 \"--y\" | 264 [--z] | 264 [a\\r\\n--b] | 257 /*--*/ | 264 #1/1/2000# | 264 x"},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"/* #1/1/2000# =#-/1# -/-* */ x",
       "257 /* #1/1/2000# =#-/1# -/-* */ | 264 x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + ": " + test::Narrow(c.in));
    auto L = c.make();
    L->LineMode = c.lineMode;
    EXPECT_EQ(Dump(LexAll(*L, c.in)), c.tokens);
  }
}

// A line far longer than one token's scan may be (the match stack) holds only short tokens:
// strings, names and comments with "--" or '#' inside. Each is found with a scan of its own
// length, so the line is read whole.
TEST(LexerDialects, LongLineOfLiteralsHoldingCommentOpeners) {
  struct Case {
    const char* dialect;
    MakeLexer make;
    uint8_t lineMode;
    const char16_t* piece;
  };
  const Case cases[] = {
      {"mssql", Make<TLzLexerMssql>(), 0, u"'--x'"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"N'--x'"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"\"--x\""},
      {"mssql", Make<TLzLexerMssql>(), 0, u"[--x]"},
      {"mssql", Make<TLzLexerMssql>(), 0, u"/*--x*/"},
      {"oracle", Make<TLzLexerOracle>(), 0, u"'--x'"},
      {"oracle", Make<TLzLexerOracle>(), 1, u"'--x'"},
      {"oracle", Make<TLzLexerOracle>(), 0, u"\"--x\""},
      {"oracle", Make<TLzLexerOracle>(), 0, u"/*--x*/"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"'--x'"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"'#x'"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"N'#1 Zero'"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"'http://h/p#f'"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"\"#x\""},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"`#x--`"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"[#x--]"},
      {"mysql", Make<TLzLexerMySQL>(), 0, u"/*#x--*/"},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"'--x'"},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"\"--x\""},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"[--x]"},
      {"msaccess", Make<TLzLexerMsaccess>(), 0, u"/*--x*/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + ": " + test::Narrow(c.piece) +
                 (c.lineMode ? " in line mode" : ""));
    const std::u16string piece = c.piece;
    std::u16string line;
    size_t count = 0;
    while (line.size() <= static_cast<size_t>(LzMaxMatches) + 1000) {
      line += piece + u",";
      ++count;
    }
    auto L = c.make();
    L->LineMode = c.lineMode;
    std::vector<test::Tok> toks;
    try {
      toks = LexAll(*L, line);
    } catch (const ELzLexerError& e) {
      ADD_FAILURE() << test::Narrow(e.Message());
      continue;
    }
    // Each piece, its comma, and the final line feed.
    ASSERT_EQ(toks.size(), 2 * count + 1);
    for (size_t i = 0; i < count; ++i) {
      ASSERT_EQ(toks[2 * i].Text, piece) << i;
      ASSERT_EQ(toks[2 * i + 1].Text, u",") << i;
    }
  }
}

TEST(LexerDialects, KeywordList) {
  // Each list is sorted as the search compares, has one code per word, and every word is
  // found in any letter case; words that only look like keywords are not found.
  struct Case {
    const char* dialect;
    const TRWord* words;
    int32_t count;
    int32_t expectedCount;
    bool (*find)(const std::u16string&, int32_t&);
    int32_t (*search)(int32_t, int32_t, const std::u16string&, int32_t&);
    int32_t lowestCode;
    const char16_t* first;
    int32_t firstCode;
    const char16_t* last;
    std::vector<const char16_t*> notKeywords;
  };
  const Case cases[] = {
      {"mssql", MssqlKeywords, MssqlKeywordCount, 289, &TLzLexerMssql::FindKeyword,
       &TLzLexerMssql::SearchKeywordList, 278, u"ABSOLUTE", 904, u"ZONE",
       {u"INDICATOR", u"PARTITION", u"OVERLAPS", u"TYPECAST", u"", u"SELECTX"}},
      {"msaccess", MsaccessKeywords, MsaccessKeywordCount, 119, &TLzLexerMsaccess::FindKeyword,
       &TLzLexerMsaccess::SearchKeywordList, 275, u"ADD", 275, u"YESNO",
       {u"", u"ALPHANUMERIC", u"JOINS", u"LIMIT"}},
      {"mysql", MySQLKeywords, MySQLKeywordCount, 334, &TLzLexerMySQL::FindKeyword,
       &TLzLexerMySQL::SearchKeywordList, 277, u"ACCESS", 0, u"ZONE",
       {u"", u"LIMITS", u"AUTO", u"SHOW", u"`SELECT`"}},
      {"oracle", OracleKeywords, OracleKeywordCount, 351, &TLzLexerOracle::FindKeyword,
       &TLzLexerOracle::SearchKeywordList, 276, u"ACCESS", 0, u"ZONE",
       {u"", u"PROMPT", u"SELECTX", u"SELEC", u"\u00E9", u"ZONES"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    ASSERT_EQ(c.count, c.expectedCount);
    std::set<int> codes;
    for (int i = 0; i < c.count; ++i) {
      const TRWord& w = c.words[i];
      if (i > 0) {
        EXPECT_LT(LzCompareText(c.words[i - 1].Text, w.Text), 0) << test::Narrow(w.Text);
      }
      EXPECT_TRUE(codes.insert(w.Code).second) << "duplicate code " << w.Code;
      std::u16string lower = w.Text, mixed = w.Text;
      for (char16_t& ch : lower)
        if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
      for (size_t k = 0; k < mixed.size(); k += 2)
        if (mixed[k] >= u'A' && mixed[k] <= u'Z') mixed[k] = static_cast<char16_t>(mixed[k] + 32);
      for (const std::u16string& spelled : {lower, mixed}) {
        int32_t code = 0;
        EXPECT_TRUE(c.find(spelled, code)) << test::Narrow(spelled);
        EXPECT_EQ(code, w.Code) << test::Narrow(spelled);
      }
    }
    EXPECT_EQ(*codes.begin(), c.lowestCode);
    EXPECT_EQ(c.words[0].Text, c.first);
    if (c.firstCode) {
      EXPECT_EQ(c.words[0].Code, c.firstCode);
    }
    EXPECT_EQ(c.words[c.count - 1].Text, c.last);
    int32_t code = 0;
    for (const char16_t* w : c.notKeywords) EXPECT_FALSE(c.find(w, code)) << test::Narrow(w);
    // An empty range finds nothing.
    EXPECT_EQ(c.search(5, 4, u"ADD", code), -1);
  }
}

// Only MySQL reads a line comment on past a lone CR: elsewhere a CR ends it, as written or
// as the facade's line list writes it.
TEST(LexerDialects, ALoneCrEndsALineCommentOutsideMysql) {
  const std::pair<const char*, MakeLexer> dialects[] = {
      {"mssql", Make<TLzLexerMssql>()}, {"oracle", Make<TLzLexerOracle>()}, {"msaccess", Make<TLzLexerMsaccess>()}};
  for (const auto& [name, make] : dialects) {
    SCOPED_TRACE(name);
    const std::unique_ptr<TLzCustomLexer> L = make();
    for (const char16_t* in : {u"a -- x\ry", u"a -- x\r\ry\n"}) {
      EXPECT_EQ(Dump(LexAll(*L, in)), "264 a | 258 -- x | 264 y");
      EXPECT_EQ(Dump(test::LexAsLines(*L, in)), "264 a | 258 -- x | 264 y");
    }
  }
}

}  // namespace
}  // namespace qs
