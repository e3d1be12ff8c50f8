#include <gtest/gtest.h>

#include <cstdint>

#include "nodes/fmtopt.h"
#include "nodes_fixture.h"

namespace qs::test {
namespace {

// ---------------------------------------------------------------------------------
// Printed token text: case options

struct CaseCase {
  const char* name;
  std::u16string text;
  TLzTokenType type;
  TLzDBObjType objType;
  std::u16string expected;
};

TEST(PrintedTokenText, CaseOptionsByKindAndFunctionMark) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  GlobalFmtOpt->identifiercs = csLowercase;
  GlobalFmtOpt->functionnamecs = csInitCap;
  const CaseCase cases[] = {
      {"keyword", u"select", ttKeyword, dotUnknown, u"SELECT"},
      {"identifier", u"MyTable", ttIdentifier, dotUnknown, u"mytable"},
      {"function keyword", u"COUNT", ttKeyword, dotFunction, u"Count"},
      {"function identifier", u"MY_FUNC", ttIdentifier, dotFunction, u"My_func"},
      {"quoted identifier", u"\"MiXed\"", ttQuotedIdent, dotUnknown, u"\"MiXed\""},
      {"bracketed identifier", u"[MiXed]", ttBracketIdent, dotUnknown, u"[MiXed]"},
      {"string", u"'AbC'", ttString, dotUnknown, u"'AbC'"},
      {"number", u"1E5", ttNumber, dotUnknown, u"1E5"},
      {"kind 74 keeps its letters", u"DeCoDe", ttDecodeKeyword, dotUnknown, u"DeCoDe"},
      {"table name", u"Orders", ttIdentifier, dotTable, u"orders"},
  };
  for (const auto& c : cases) {
    TokenFixture f;
    TSourceToken* t = f.Add(c.text, c.type);
    t->DBObjType = c.objType;
    EXPECT_EQ(Printed(t), c.expected) << c.name;
  }
}

// Where Transact-SQL is printed, the name of a value's member keeps its written case: SQL
// Server matches the methods and properties of xml and CLR values by their exact case.
TEST(PrintedTokenText, MemberNamesOfValuesKeepTheirCaseInTransactSql) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  GlobalFmtOpt->identifiercs = csUppercase;
  GlobalFmtOpt->functionnamecs = csInitCap;
  struct Case {
    const char* name;
    std::u16string before, word, after;  // word is printed; the others lexed around it
    TDbVendor dialect;
    std::u16string expected;
    TLzDBObjType objType = dotUnknown;  // what the parser made of word
  };
  const Case cases[] = {
      {"method", u"x.", u"value", u"('a')", dbvMssql, u"value"},
      {"method, blanks and comments", u"x . /* c */ ", u"GetLevel", u" -- d\n (", dbvGeneric, u"GetLevel"},
      {"after a call", u"f().", u"STX", u", a", dbvMssql, u"STX"},
      {"a column", u"t.", u"Col", u", a", dbvMssql, u"COL"},
      {"a column of a name and a period", u"t.c.", u"Lat", u"", dbvMssql, u"LAT"},
      {"a function", u"", u"MyFunc", u"(a)", dbvMssql, u"MYFUNC"},
      {"a table before its column list", u"insert into dbo.", u"Tab", u" (a)", dbvMssql, u"TAB", dotTable},
      {"other dialects", u"x.", u"getValue", u"('a')", dbvOracle, u"GETVALUE"},
      {"MySQL", u"x.", u"getValue", u"('a')", dbvMysql, u"GETVALUE"},
  };
  for (const auto& c : cases) {
    GlobalFmtOpt->database = c.dialect;
    TokenFixture f;
    f.Lex(c.before);
    TSourceToken* word = f.Add(c.word, ttIdentifier);
    word->DBObjType = c.objType;
    f.Lex(c.after);
    EXPECT_EQ(CasedTokenText(word), c.expected) << c.name;
  }
  // A variable's property, whichever kind the parser left on the variable; a type's method
  // after "::" (the fixture's lexer knows neither).
  GlobalFmtOpt->database = dbvMssql;
  for (TLzTokenType kind : {ttSqlVar, ttIdentifier}) {
    TokenFixture f;
    f.Add(u"@g", kind);
    f.Add(u".", ttPeriod);
    EXPECT_EQ(CasedTokenText(f.Add(u"Lat", ttIdentifier)), u"Lat");
  }
  {
    TokenFixture f;
    f.Add(u"hierarchyid", ttIdentifier);
    f.Add(u" ", ttWhitespace);
    f.Add(u"::", ttOperator);
    f.Lex(u" ");
    EXPECT_EQ(CasedTokenText(f.Add(u"GetRoot", ttIdentifier)), u"GetRoot");
  }
  // A function-name mark does not re-case a method either; without its list a token has no
  // neighbours, nor with a place in the list that is not its own.
  TokenFixture f;
  f.Lex(u"x.");
  TSourceToken* method = f.Add(u"STDistance", ttIdentifier);
  method->DBObjType = dotFunction;
  f.Lex(u"(h)");
  EXPECT_EQ(CasedTokenText(method), u"STDistance");
  method->PosInList = 0;
  EXPECT_EQ(CasedTokenText(method), u"Stdistance");
  method->PosInList = 2;
  method->OwnerList = nullptr;
  EXPECT_EQ(CasedTokenText(method), u"Stdistance");
}

TEST(PrintedTokenText, NoChangeEverywhereGivesRawText) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csNoChange;
  GlobalFmtOpt->identifiercs = csNoChange;
  GlobalFmtOpt->functionnamecs = csNoChange;
  TokenFixture f;
  f.Lex(u"SeLeCt MyCol");
  f.Find(u"MyCol")->DBObjType = dotFunction;
  EXPECT_EQ(Printed(f.Find(u"SeLeCt")), u"SeLeCt");
  EXPECT_EQ(Printed(f.Find(u"MyCol")), u"MyCol");
}

TEST(PrintedTokenText, OptionsAreReadAtEachCall) {
  OptionsGuard guard;
  TokenFixture f;
  f.Lex(u"select");
  GlobalFmtOpt->keywordcs = csUppercase;
  EXPECT_EQ(Printed(f.At(0)), u"SELECT");
  GlobalFmtOpt->keywordcs = csLowercase;
  EXPECT_EQ(Printed(f.At(0)), u"select");
}

// ---------------------------------------------------------------------------------
// Printed token text: comments after the token

struct CommentCase {
  const char* name;
  std::u16string sql;  // the first token is the one printed
  TLzCompactMode compactMode;
  std::u16string expected;
};

TEST(PrintedTokenText, TrailingCommentsAndSeparators) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  const CommentCase cases[] = {
      {"blanks and line break without comment add nothing", u"select  \r\n  from",
       cpmnone, u"SELECT"},
      {"blank, line comment, line break", u"select -- c\r\nfrom", cpmnone,
       u"SELECT -- c\r\n"},
      // Folded output needs no line end after a wrapped comment: a line break counts as a
      // blank, so the output formats the same once more.
      {"line comment wrapped in cpmugly", u"select -- c\r\nfrom", cpmugly,
       u"SELECT /* -- c */"},
      {"two line comments in cpmugly", u"select -- a\r\n  -- b\r\nfrom", cpmugly,
       u"SELECT /* -- a */ /* -- b */"},
      {"line comment wrapped in cpmpp", u"select -- c\r\nfrom", cpmpp,
       u"SELECT /* -- c */\r\n"},
      {"block comment never wrapped", u"select /* b */\r\nfrom", cpmugly,
       u"SELECT /* b */"},
      {"two comments joined by one line break", u"select /*a*/ \r\n\r\n  /*b*/\r\nfrom",
       cpmnone, u"SELECT /*a*/ \r\n/*b*/\r\n"},
      {"two line comments wrapped in cpmpp", u"select -- a\r\n  -- b\r\n\r\nfrom", cpmpp,
       u"SELECT /* -- a */\r\n/* -- b */\r\n"},
      {"line comment at the end of the list in cpmugly", u"select\t-- z", cpmugly,
       u"SELECT /* -- z */"},
      {"line break first, then blanks dropped", u"select\r\n   /*a*/ from", cpmnone,
       u"SELECT\r\n/*a*/"},
      // A blank after the last comment is left to the printer's own joining blank.
      {"blank after the last comment", u"select /*a*/ from", cpmnone, u"SELECT /*a*/"},
      {"blank then line break after the last comment", u"select /*a*/ \r\n from", cpmnone,
       u"SELECT /*a*/ \r\n"},
      {"comment right after the token", u"select/*x*/from", cpmnone, u"SELECT/*x*/"},
      {"comment at the end of the list", u"select\r\n-- z", cpmnone, u"SELECT\r\n-- z"},
      {"blanks at the end of the list", u"select   ", cpmnone, u"SELECT"},
  };
  for (const auto& c : cases) {
    GlobalFmtOpt->compactmode = c.compactMode;
    TokenFixture f;
    f.Lex(c.sql);
    EXPECT_EQ(Printed(f.At(0)), c.expected) << c.name;
  }
}

TEST(PrintedTokenText, WrappedLineCommentCannotCloseOrOpenAComment) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  GlobalFmtOpt->compactmode = cpmugly;
  struct {
    std::u16string comment, expected;
  } cases[] = {
      {u"-- a */ b", u"/* -- a * / b */"},
      {u"-- x /* y", u"/* -- x / * y */"},
      {u"-- */*/", u"/* -- * / * / */"},
      {u"-- ends with *", u"/* -- ends with * */"},
  };
  for (const auto& c : cases) {
    TokenFixture f;
    f.Lex(u"select ");
    f.Add(c.comment, ttLineComment);
    f.Lex(u"\r\nfrom");
    std::u16string text = Printed(f.At(0));
    EXPECT_EQ(text, u"SELECT " + c.expected);
    // Only the outer markers may open or close a comment.
    std::u16string inner = text.substr(text.find(u"/*") + 2);
    inner = inner.substr(0, inner.rfind(u"*/"));
    EXPECT_EQ(inner.find(u"*/"), std::u16string::npos) << "in " << inner.size();
    EXPECT_EQ(inner.find(u"/*"), std::u16string::npos) << "in " << inner.size();
  }
}

// ---------------------------------------------------------------------------------
// Printed token text: solid-count ranges

TEST(PrintedTokenText, SolidCountRangesForwardAndBackward) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  GlobalFmtOpt->identifiercs = csLowercase;
  TokenFixture f;
  f.Lex(u"X is  not /*c*/ null");
  TSourceToken* x = f.Find(u"X");
  TSourceToken* isTok = f.Find(u"is");
  TSourceToken* notTok = f.Find(u"not");
  TSourceToken* nullTok = f.Find(u"null");

  x->SolidCount = 3;
  EXPECT_EQ(Printed(x), u"x IS  NOT /*c*/");  // trailing comment of the last one follows
  isTok->SolidCount = 3;
  EXPECT_EQ(Printed(isTok), u"IS  NOT /*c*/ NULL");
  notTok->SolidCount = 3;  // only NOT and NULL are left
  EXPECT_EQ(Printed(notTok), u"");
  nullTok->SolidCount = -2;
  EXPECT_EQ(Printed(nullTok), u"NOT /*c*/ NULL");
  nullTok->SolidCount = -5;
  EXPECT_EQ(Printed(nullTok), u"");
  x->SolidCount = 0;
  EXPECT_EQ(Printed(x), u"");
  nullTok->SolidCount = INT32_MIN;  // its magnitude does not fit in 32 bits
  EXPECT_EQ(Printed(nullTok), u"");
  x->SolidCount = INT32_MAX;
  EXPECT_EQ(Printed(x), u"");
}

TEST(PrintedTokenText, TokensOutsideAListOrUnplaced) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  // A synthetic token prints its raw text without case change.
  TSourceToken synthetic;
  synthetic.Text = u"as";
  synthetic.TokenType = ttKeyword;
  EXPECT_EQ(Printed(&synthetic), u"as");

  // A token whose list is set but whose position is not prints nothing.
  TokenFixture f;
  f.Lex(u"select");
  f.At(0)->PosInList = -1;
  EXPECT_EQ(Printed(f.At(0)), u"");
  f.At(0)->PosInList = 7;
  EXPECT_EQ(Printed(f.At(0)), u"");
}

TEST(TokenList, GetRangeTextLeavesTextUntouchedForBadRanges) {
  TokenFixture f;
  f.Lex(u"a b");
  for (auto [first, last] : {std::pair{-1, 0}, {2, 1}, {0, 3}}) {
    std::u16string text = u"keep";
    f.List.GetRangeText(first, last, text);
    EXPECT_EQ(text, u"keep") << first << ".." << last;
  }
}

// ---------------------------------------------------------------------------------
// Navigation

TEST(TokenList, FindKeywordAhead) {
  struct {
    const char* name;
    std::u16string sql;
    std::u16string keyword;
    int32_t maxSolid;
    std::u16string skip;
    std::u16string expectedText;  // empty: not found
  } cases[] = {
      {"temporary words passed over for table", u"create global temporary table t", u"table",
       1, u"", u"table"},
      {"local temp", u"CREATE LOCAL TEMP\r\n TABLE t", u"TABLE", 1, u"", u"TABLE"},
      {"not within one solid token", u"create view v", u"table", 1, u"", u""},
      {"within five", u"create or replace force view v", u"view", 5, u"", u"view"},
      {"beyond three", u"create or replace force view v", u"view", 3, u"", u""},
      {"comments not counted", u"create /* x */ -- y\r\n view", u"view", 1, u"", u"view"},
      {"skip text not counted", u"create or view", u"view", 1, u"or", u"view"},
      {"temporary words only skipped for table", u"create global view", u"view", 1, u"",
       u""},
      {"max 0 still examines one", u"create view", u"view", 0, u"", u"view"},
  };
  for (const auto& c : cases) {
    TokenFixture f;
    f.Lex(c.sql);
    int32_t found = f.List.FindKeywordAhead(0, c.keyword, c.maxSolid, c.skip);
    if (c.expectedText.empty()) {
      EXPECT_EQ(found, 0) << c.name;
    } else {
      ASSERT_GT(found, 0) << c.name;
      EXPECT_EQ(f.At(found)->Text, c.expectedText) << c.name;
    }
  }
  TokenFixture f;
  f.Lex(u"create table");
  EXPECT_EQ(f.List.FindKeywordAhead(-1, u"table", 5, u""), 0);
  EXPECT_EQ(f.List.FindKeywordAhead(2, u"table", 5, u""), 0);  // last index: nothing after
}

TEST(TokenList, NthSolidToken) {
  TokenFixture f;
  f.Lex(u"a /*c*/ b\r\n  -- d\r\nc");
  const int32_t last = f.List.Count() - 1;
  const int32_t b = f.IndexOf(u"b");
  EXPECT_EQ(f.List.NthSolidToken(0, 1), f.Find(u"b"));
  EXPECT_EQ(f.List.NthSolidToken(0, 2), f.Find(u"c"));
  EXPECT_EQ(f.List.NthSolidToken(0, 3), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(last, -2), f.Find(u"a"));
  EXPECT_EQ(f.List.NthSolidToken(b, -1), f.Find(u"a"));
  EXPECT_EQ(f.List.NthSolidToken(last, 1), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(0, -1), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(0, 0), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(-1, 1), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(last + 1, -1), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(last, INT32_MIN), nullptr);
  EXPECT_EQ(f.List.NthSolidToken(0, INT32_MAX), nullptr);
  // From a blank the count starts at the next solid token.
  EXPECT_EQ(f.List.NthSolidToken(1, 1), f.Find(u"b"));

  EXPECT_EQ(f.List.NthSolidTokenFrom(f.Find(u"b"), 1), f.Find(u"c"));
  EXPECT_EQ(f.List.NthSolidTokenFrom(nullptr, 1), nullptr);
  TSourceToken unplaced;
  EXPECT_EQ(f.List.NthSolidTokenFrom(&unplaced, 1), nullptr);
}

TEST(TokenList, LineBreakTests) {
  TokenFixture f;
  f.Lex(u"a  \r\nb /* c */\r\nd   ");
  const int32_t a = f.IndexOf(u"a"), b = f.IndexOf(u"b"), d = f.IndexOf(u"d");
  EXPECT_EQ(f.List.LineBreakAfter(a, false), 2);
  EXPECT_EQ(f.List.LineBreakAfter(b, false), 0);  // the comment comes first
  EXPECT_EQ(f.List.LineBreakAfter(b, true), 3);
  EXPECT_EQ(f.List.LineBreakAfter(d, true), 0);  // only blanks up to the end
  EXPECT_EQ(f.List.LineBreakAfter(-1, true), 0);
  EXPECT_EQ(f.List.LineBreakAfter(f.List.Count() - 1, true), 0);

  f.List.SetCurPos(a);
  EXPECT_TRUE(f.List.LineBreakFollows(false));
  EXPECT_FALSE(f.List.LineBreakPrecedes());  // position 0
  f.List.SetCurPos(b);
  EXPECT_TRUE(f.List.LineBreakPrecedes());
  EXPECT_FALSE(f.List.LineBreakFollows(false));
  EXPECT_TRUE(f.List.LineBreakFollows(true));
  f.List.SetCurPos(d);
  EXPECT_TRUE(f.List.LineBreakPrecedes());
  f.List.SetCurPos(f.List.Count());
  EXPECT_FALSE(f.List.LineBreakPrecedes());

  TokenFixture g;
  g.Lex(u"x\r\n/*c*/ y");
  g.List.SetCurPos(g.IndexOf(u"y"));
  EXPECT_FALSE(g.List.LineBreakPrecedes());  // a comment stands between
}

TEST(TokenList, PrevTokenIs) {
  TokenFixture f;
  f.Lex(u"select a\r\n   /* c */ FROM t");
  const int32_t from = f.IndexOf(u"FROM");
  f.List.SetCurPos(from);
  // At a token that begins an indented line (comments skipped).
  EXPECT_TRUE(f.List.PrevTokenIs(u"\n", true, true, false));
  EXPECT_FALSE(f.List.PrevTokenIs(u"\n", true, false, false));  // the comment is seen
  EXPECT_FALSE(f.List.PrevTokenIs(u"\n", false, true, false));  // the blank is seen
  EXPECT_TRUE(f.List.PrevTokenIs(u"A", true, true, true));      // case-insensitive
  EXPECT_FALSE(f.List.PrevTokenIs(u"select", true, true, true));

  EXPECT_TRUE(f.List.PrevTokenIsAt(u"select", f.IndexOf(u"a"), true, false, false));
  EXPECT_FALSE(f.List.PrevTokenIsAt(u"select", 0, true, true, true));
  // Passing the first token gives false.
  TokenFixture g;
  g.Lex(u"  x");
  EXPECT_FALSE(g.List.PrevTokenIsAt(u" ", 1, true, true, true));
  EXPECT_TRUE(g.List.PrevTokenIsAt(u"  ", 1, false, true, true));
}

TEST(TokenList, SqlplusCmdAfter) {
  TokenFixture f;
  f.Lex(u"a\r\n -- c\r\n");
  TSourceToken* cmd = f.Add(u"set", ttKeyword, tkSqlplusCmd);
  f.Lex(u" b");
  EXPECT_EQ(f.List.SqlplusCmdAfter(0), f.List.IndexOf(cmd));
  f.List.SetCurPos(0);
  EXPECT_TRUE(f.List.SqlplusCmdFollows());
  f.List.SetCurPos(f.List.IndexOf(cmd));
  EXPECT_FALSE(f.List.SqlplusCmdFollows());  // b is an ordinary token
  EXPECT_EQ(f.List.SqlplusCmdAfter(f.List.Count() - 1), 0);
  EXPECT_EQ(f.List.SqlplusCmdAfter(-1), 0);
}

// ---------------------------------------------------------------------------------
// List operations and ownership

TEST(TokenList, IndexErrorsAndEditing) {
  TokenFixture f;
  f.Lex(u"a b");
  EXPECT_THROW(f.List.Items(3), EListError);
  EXPECT_THROW(f.List.Items(-1), EListError);
  EXPECT_THROW(f.List.Extract(3), EListError);
  EXPECT_THROW(f.List.Insert(5, nullptr), EListError);

  TSourceToken* b = f.List.Extract(2);  // not freed, though the list owns its tokens
  EXPECT_EQ(f.List.Count(), 2);
  EXPECT_EQ(b->Text, u"b");
  f.List.Insert(0, b);
  EXPECT_EQ(f.List.Items(0), b);
  EXPECT_EQ(f.List.IndexOf(b), 0);
  EXPECT_EQ(b->PosInList, 2);  // lists do not renumber their tokens
  EXPECT_EQ(f.List.CurPos, -1);
}

TEST(TokenList, OwningAndReferringListsShareTokens) {
  auto owning = std::make_unique<TSourceTokenList>(true);
  auto referring = std::make_unique<TSourceTokenList>(false);
  for (int i = 0; i < 3; ++i) {
    TSourceToken* t = NewSourceToken(nullptr, u"t", ttIdentifier, 0, 0, 1, 1);
    owning->Add(t);
    referring->Add(t);
  }
  referring->Clear();  // frees nothing
  EXPECT_EQ(owning->Items(2)->Text, u"t");
  referring->Add(owning->Items(0));
  referring.reset();  // destroying a referring list frees nothing either
  EXPECT_EQ(owning->Items(0)->Text, u"t");
  owning->Clear();  // frees the tokens (a leak would fail under the sanitizer)
  EXPECT_EQ(owning->Count(), 0);
}

TEST(TokenList, TokensWithAComponentOwner) {
  TSourceTokenList holder(false);
  {
    TLz_Node owner;
    const int made = owner.ComponentCount();  // what the node made for itself
    TSourceToken* a = NewSourceToken(&owner, u"a", ttIdentifier, tcIdentifier, 0, 3, 4);
    TSourceToken* b = NewSourceToken(&owner, u"b", ttIdentifier, 0, 0, -1, -1);
    EXPECT_EQ(a->GetOwner(), &owner);
    EXPECT_EQ(a->Category, tcIdentifier);
    EXPECT_EQ(a->LineNo, 3);
    EXPECT_EQ(a->ColumnNo, 4);
    EXPECT_EQ(a->TokenCode, 0);
    EXPECT_EQ(a->DBObjType, dotUnknown);
    TSourceToken* c = NewSourceToken(&owner, u"c", ttIdentifier, 0, 0, -1, -1);
    holder.Add(a);
    delete b;  // freed early: it leaves its owner, which must not free it again
    holder.Clear();
    EXPECT_EQ(owner.ComponentCount(), made + 2);  // a and c
    EXPECT_EQ(owner.Components(made + 1), c);
  }  // the owner frees a and c
}

TEST(TokenDefaults, FreshToken) {
  TSourceToken t;
  EXPECT_EQ(t.TokenType, ttUnknown);
  EXPECT_EQ(t.SolidCount, 1);
  EXPECT_EQ(t.PosInList, -1);
  EXPECT_EQ(t.LineNo, -1);
  EXPECT_EQ(t.SeqNo, -1);
  EXPECT_EQ(t.OwnerList, nullptr);
  EXPECT_EQ(t.LinkToken, nullptr);
  EXPECT_EQ(t.UseTokenText, 1);
}

}  // namespace
}  // namespace qs::test
