// The lexer runtime: line reading, line and column counting, the token mapping, the fixed
// limits and the state after the end of a text. The MSSQL lexer carries the scan loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "lexer/lzlexlib.h"
#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::FillStream;
using test::LexAll;
using test::Tok;

// Exposes the internals a rule action or the scan loop uses.
class TRuntimeProbe : public TLzCustomLexer {
public:
  using TLzCustomLexer::InputOffsetOf;
  using TLzCustomLexer::MarkRule;
  using TLzCustomLexer::TextGeneration;
  using TLzCustomLexer::TextToLineFeed;
  using TLzCustomLexer::TLinePiece;
};

// What the scanner reads, character by character, until the end.
std::u16string Scanned(const std::u16string& Text, char16_t First, int32_t* Lines = nullptr) {
  TMemoryStream in;
  FillStream(in, Text, First);
  TRuntimeProbe L;
  L.InputStream = &in;
  L.Reset();
  std::u16string out;
  for (char16_t c; (c = L.GetChar()) != 0;) out += c;
  if (Lines) *Lines = L.LineNo;
  return out;
}

TEST(LexerRuntime, LineReadingGivesEveryUnitAndAFinalLineFeed) {
  struct Case {
    std::u16string in;
    std::u16string seen;
    int32_t lines;
  } cases[] = {
      {u"ab\r\nc", u"ab\r\nc\n", 2},          // the last line gets a line feed
      {u"a\r\n\r\nb\n", u"a\r\n\r\nb\n", 3},  // an empty CR LF line is CR LF
      {u"a\rb\nc", u"a\rb\nc\n", 2},          // a lone CR stays in its line
      {u"\r\r\n", u"\r\r\n", 1},              // CR, then the pair CR LF
      {u"a\r", u"a\r\n", 1},                  // CR at the very end
      {u"\n\n", u"\n\n", 2},
      {u"", u"", 0},                          // nothing after the first unit
  };
  for (const Case& c : cases) {
    int32_t lines = -1;
    EXPECT_EQ(Scanned(c.in, 0xFEFF, &lines), c.seen) << test::Narrow(c.in);
    EXPECT_EQ(lines, c.lines) << test::Narrow(c.in);
  }
  // The first unit is skipped whatever it is.
  EXPECT_EQ(Scanned(u"ab", u'X'), u"ab\n");
}

TEST(LexerRuntime, LineReadingIgnoresALoneTrailingByte) {
  TMemoryStream in;
  FillStream(in, u"a");
  in.SetPosition(in.Size());
  uint8_t odd = 0x41;
  in.Write(&odd, 1);
  in.SetPosition(0);
  TRuntimeProbe L;
  L.InputStream = &in;
  L.Reset();
  EXPECT_EQ(L.GetChar(), u'a');
  EXPECT_EQ(L.GetChar(), u'\n');
  EXPECT_EQ(L.GetChar(), 0);
}

// What is read ahead past lone CRs (TextToLineFeed) says where each unit of the later lines
// stands in the input; read later, each of those units is found at that offset
// (InputOffsetOf), whatever push-back index its line gives it. A new text knows none of them.
TEST(LexerRuntime, UnitsReadAheadKeepTheirInputOffsets) {
  // "ab" CR "cd" CR CR "ef" LF "gh", written as the facade writes its lines.
  const std::vector<uint8_t> loneCr = {1, 1, 1, 0, 0};
  TMemoryStream in;
  FillStream(in, u"ab\r\ncd\r\n\r\nef\r\ngh\r\n");
  TRuntimeProbe L;
  L.InputStream = &in;
  L.LoneCrLineEnds = &loneCr;
  L.Reset();
  ASSERT_EQ(L.GetChar(), u'a');
  std::vector<TRuntimeProbe::TLinePiece> pieces;
  const std::u16string ahead = L.TextToLineFeed(L.PushBackCount() - 1, &pieces);
  ASSERT_EQ(ahead, u"b\rcd\r\ref");
  // One piece per later line: "cd" CR, CR, "ef".
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].At, 2u);
  EXPECT_EQ(pieces[1].At, 5u);
  EXPECT_EQ(pieces[2].At, 6u);
  std::vector<int64_t> offsets(ahead.size(), -1);
  for (size_t p = 0; p < pieces.size(); ++p)
    for (size_t i = pieces[p].At; i < (p + 1 < pieces.size() ? pieces[p + 1].At : ahead.size()); ++i)
      offsets[i] = pieces[p].Offset + 2 * static_cast<int64_t>(i - pieces[p].At);
  // The first line's "b" and CR, then the later lines' units but their LFs.
  size_t at = 0;
  while (at < ahead.size()) {
    const char16_t c = L.GetChar();
    ASSERT_NE(c, 0);
    if (c == u'\n') continue;
    EXPECT_EQ(c, ahead[at]) << at;
    if (L.LineNo > 1) {
      EXPECT_EQ(L.InputOffsetOf(L.PushBackCount()), offsets[at]) << at;
    }
    ++at;
  }
  EXPECT_EQ(L.LineNo, 4);
  const uint32_t text = L.TextGeneration();
  FillStream(in, u"ab\r\ncd\r\n");
  L.Reset();
  EXPECT_NE(L.TextGeneration(), text);
  EXPECT_EQ(L.InputOffsetOf(1), -1);
}

TEST(LexerRuntime, ColumnsAndLines) {
  TMemoryStream in;
  FillStream(in, u"x\r\ny\r\nabc\r\n\r\nd");
  TRuntimeProbe L;
  L.InputStream = &in;
  L.Reset();
  EXPECT_EQ(L.GetChar(), u'x');
  EXPECT_EQ(L.ColumnNo, 2);  // after the first character of a line
  L.UngetChar(u'x');
  EXPECT_EQ(L.ColumnNo, 1);
  EXPECT_EQ(L.LineNo, 1);

  TLzLexerMssql M;
  auto toks = LexAll(M, u"x\r\ny\r\nabc\r\n\r\nd");
  ASSERT_EQ(toks.size(), 8u) << Dump(toks, true);
  EXPECT_EQ(toks[0].Text, u"x");
  EXPECT_EQ(toks[0].LineNo, 1);
  EXPECT_EQ(toks[0].ColumnNo, 2);
  // A token at the start of line 3: the column just past it.
  EXPECT_EQ(toks[4].Text, u"abc");
  EXPECT_EQ(toks[4].LineNo, 3);
  EXPECT_EQ(toks[4].ColumnNo, 4);
  // The line breaks after it looked ahead into the next non-empty line: line 5, column 1.
  EXPECT_EQ(toks[3].Text, u"\r\n");
  EXPECT_EQ(toks[1].LineNo, 2);
  EXPECT_EQ(toks[1].ColumnNo, 1);
  EXPECT_EQ(toks[5].Code, tkNewline);
  EXPECT_EQ(toks[5].Text, u"\r\n\r\n");
  EXPECT_EQ(toks[5].LineNo, 5);
  EXPECT_EQ(toks[5].ColumnNo, 1);
}

TEST(LexerRuntime, TokenKindsCategoriesAndCommentKinds) {
  TLzLexerMssql L;
  auto toks = LexAll(L, u"-- c\n/* b */ 1 'x' a [b] \"q\" :p @v select ; <> ? 1.5 lbl: \x01");
  struct Want {
    int32_t code;
    TLzTokenType type;
    TLzTokenCategory cat;
    uint8_t comment;
  } want[] = {
      {tkLineComment, ttLineComment, tcLiteral, ckLineComment},
      {tkNewline, ttNewline, tcSpace, 0},
      {tkBlockComment, ttBlockComment, tcLiteral, ckBlockComment},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkInteger, ttNumber, tcLiteral, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkString, ttString, tcLiteral, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkIdentifier, ttIdentifier, tcIdentifier, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkIdentifier, ttBracketIdent, tcIdentifier, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkIdentifier, ttQuotedIdent, tcIdentifier, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkBindVar, ttBindVar, tcSpace, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkSqlVar, ttSqlVar, tcSpace, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {467, ttKeyword, tcKeyword, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {';', ttSemicolon, tcSymbol, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkOperator, ttOperator, tcSymbol, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkIdentifier, ttOperator, tcSymbol, 0},  // "?" is an identifier of operator kind
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkFloat, ttNumber, tcLiteral, 0},
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkLabel, ttKeyword, tcKeyword, 0},       // a label is of keyword kind
      {tkWhitespace, ttWhitespace, tcSpace, 0},
      {tkOtherChar, ttKeyword, tcKeyword, 0},   // a stray control character
      {tkNewline, ttNewline, tcSpace, 0},
  };
  ASSERT_EQ(toks.size(), std::size(want)) << Dump(toks, true);
  for (size_t i = 0; i < toks.size(); ++i) {
    EXPECT_EQ(toks[i].Code, want[i].code) << i;
    EXPECT_EQ(toks[i].Type, want[i].type) << i;
    EXPECT_EQ(toks[i].Category, want[i].cat) << i;
    EXPECT_EQ(toks[i].CommentKind, want[i].comment) << i;
  }
}

TEST(LexerRuntime, SingleCharacterKinds) {
  TLzLexerMssql L;
  const std::pair<char16_t, TLzTokenType> kinds[] = {
      {u';', ttSemicolon}, {u',', ttComma},   {u'.', ttPeriod},   {u'+', ttPlus},
      {u'-', ttMinus},     {u'*', ttAsterisk}, {u'/', ttSlash},   {u'=', ttEqual},
      {u'>', ttGreater},   {u'<', ttLess},     {u'(', ttLeftParen}, {u')', ttRightParen},
      {u']', ttRightBracket}, {u'^', ttCaret}, {u'$', ttDollar},  {u'%', ttOtherChar},
      {u'{', ttOtherChar}, {u'}', ttOtherChar}, {u':', ttColon},  {u'@', ttAt},
  };
  for (auto [c, kind] : kinds) {
    auto toks = LexAll(L, std::u16string(1, c));
    ASSERT_EQ(toks.size(), 2u) << char(c);
    EXPECT_EQ(toks[0].Code, int32_t(c)) << char(c);
    EXPECT_EQ(toks[0].Type, kind) << char(c);
    EXPECT_EQ(toks[0].Category, tcSymbol) << char(c);
    EXPECT_EQ(toks[0].Text, std::u16string(1, c));
  }
}

TEST(LexerRuntime, OperatorRecoding) {
  TLzLexerMssql L;
  EXPECT_EQ(Dump(LexAll(L, u"a<<b>>c := d..e ?")),
            "264 a | 269 << | 264 b | 270 >> | 264 c | 267 := | 264 d | 268 .. | 264 e | 264 ?");
  L.QuestionMarkIdent = 0;
  auto toks = LexAll(L, u"?");
  EXPECT_EQ(toks[0].Code, tkOperator);
  EXPECT_EQ(toks[0].Type, ttOperator);
}

TEST(LexerRuntime, CharactersAboveLatin1ShareTheLastClass) {
  TLzLexerMssql L;
  EXPECT_EQ(Dump(LexAll(L, u"\u0100x\u20ACy \u00FFz")), "264 ?x?y | 264 ?z");
  auto toks = LexAll(L, u"\u4E2D\u6587");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Code, tkIdentifier);
  EXPECT_EQ(toks[0].Text, u"\u4E2D\u6587");
  // They start and continue identifiers in every dialect.
  TLzLexerOracle O;
  TLzLexerMySQL M;
  TLzLexerMsaccess A;
  for (TLzCustomLexer* D : {static_cast<TLzCustomLexer*>(&O), static_cast<TLzCustomLexer*>(&M),
                            static_cast<TLzCustomLexer*>(&A)})
    EXPECT_EQ(Dump(LexAll(*D, u"\u0100x\u20ACy \u4E2D1")), "264 ?x?y | 264 ?1");
}

TEST(LexerRuntime, EndOfInputLeavesTheResetState) {
  TLzLexerMssql L;
  TMemoryStream in;
  FillStream(in, u"a 'b");
  L.InputStream = &in;
  L.Reset();
  TSourceToken t;
  while (L.GetToken(t) != 0) {
  }
  EXPECT_EQ(L.StartCondition, 0);
  EXPECT_EQ(L.LineNo, 0);
  EXPECT_EQ(L.ColumnNo, 0);
  EXPECT_EQ(L.PushBackCount(), 0);
  // Refilled, the next text reads from its own start.
  FillStream(in, u"c");
  L.Reset();
  ASSERT_EQ(L.GetToken(t), tkIdentifier);
  EXPECT_EQ(t.Text, u"c");
  EXPECT_EQ(t.LineNo, 1);
}

TEST(LexerRuntime, NulEndsTheTokenStream) {
  TLzLexerMssql L;
  EXPECT_EQ(Dump(LexAll(L, std::u16string(u"a b\0c d", 7))), "264 a | 264 b");
}

TEST(LexerRuntime, ResetClearsAnInterruptedText) {
  TLzLexerMssql L;
  TMemoryStream in;
  FillStream(in, u"abc def");
  L.InputStream = &in;
  L.Reset();
  TSourceToken t;
  ASSERT_EQ(L.GetToken(t), tkIdentifier);
  EXPECT_GT(L.PushBackCount(), 0);  // " def" and the line feed still wait
  FillStream(in, u"x");
  L.Reset();
  ASSERT_EQ(L.GetToken(t), tkIdentifier);
  EXPECT_EQ(t.Text, u"x");
}

TEST(LexerRuntime, FixedLimitsRaiseTheLexerErrorAndEndTheText) {
  {
    // One token longer than the match stack.
    TLzLexerMssql L;
    TMemoryStream in;
    FillStream(in, std::u16string(LzMaxMatches + 10, u'a') + u" b");
    L.InputStream = &in;
    L.Reset();
    TSourceToken t;
    try {
      L.GetToken(t);
      FAIL() << "no error";
    } catch (const ELzLexerError& e) {
      EXPECT_EQ(e.Message(), u"match stack overflow");
    }
    EXPECT_EQ(L.GetToken(t), 0);  // nothing more of that text
    EXPECT_EQ(L.LineNo, 0);
  }
  {
    // A push-back while exactly 655,360 characters wait: a line of 655,361 characters;
    // the identifier "a" reads one blank too many and gives it back.
    TLzLexerMssql L;
    TMemoryStream in;
    FillStream(in, u"a" + std::u16string(LzMaxPushBack, u' '));
    L.InputStream = &in;
    L.Reset();
    TSourceToken t;
    try {
      L.GetToken(t);
      FAIL() << "no error";
    } catch (const ELzLexerError& e) {
      EXPECT_EQ(e.Message(), u"input buffer overflow");
    }
    EXPECT_EQ(L.GetToken(t), 0);
  }
  {
    TRuntimeProbe P;
    P.Reset();
    P.MarkRule(LzMaxRules);  // the last rule number that fits
    try {
      P.MarkRule(LzMaxRules + 1);
      FAIL() << "no error";
    } catch (const ELzLexerError& e) {
      EXPECT_EQ(e.Message(), u"too many rules");
    }
  }
}

TEST(LexerRuntime, LongTokensBelowTheLimitsAreWhole) {
  TLzLexerMssql L;
  std::u16string s = u"'" + std::u16string(100000, u'x') + u"'";
  auto toks = LexAll(L, s);
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Code, tkString);
  EXPECT_EQ(toks[0].Text, s);
}

TEST(LexerRuntime, EchoStreamStaysEmptyForText) {
  // Every character other than U+0000 is taken by some rule.
  TLzLexerMssql L;
  TMemoryStream echo;
  L.EchoStream = &echo;
  std::u16string all;
  for (char16_t c = 1; c < 0x180; ++c) all += c;
  LexAll(L, all);
  EXPECT_EQ(echo.Size(), 0);
}


TEST(LexerRuntime, KeywordIndexFindsWhatTheBinarySearchFinds) {
  // Out of order, a folded duplicate with its own code, and a non-ASCII letter: the index
  // must answer as the search over the whole list does, which misses DROP and ALTER here.
  const TRWord list[] = {{u"DROP", 1}, {u"ALTER", 2}, {u"BEGIN", 3}, {u"begin", 4},
                         {u"\u00C9T\u00C9", 5}};
  const int32_t count = static_cast<int32_t>(std::size(list));
  const TLzKeywordIndex index(list, count);
  for (const char16_t* text : {u"DROP", u"drop", u"ALTER", u"aLtEr", u"BEGIN", u"Begin",
                               u"begin", u"\u00C9T\u00C9", u"\u00E9t\u00E9", u"\u00C9t\u00C9",
                               u"", u"ALTERS", u"ALTE", u"BEGIN ", u"\u0131"}) {
    SCOPED_TRACE(test::Narrow(text));
    int32_t searched = -1, found = -1;
    const bool inList = LzSearchKeywordList(list, count, 1, count, text, LzCompareText, searched) == 0;
    EXPECT_EQ(index.Find(text, found), inList);
    if (inList) {
      EXPECT_EQ(found, searched);
    }
  }
  int32_t code = 0;
  EXPECT_FALSE(index.Find(u"drop", code));
  EXPECT_FALSE(index.Find(u"ALTER", code));
  ASSERT_TRUE(index.Find(u"bEgIn", code));
  EXPECT_EQ(code, 3);
  EXPECT_FALSE(TLzKeywordIndex(list, 0).Find(u"ALTER", code));
}

}  // namespace
}  // namespace qs
