// The MySQL parser as a driver: reports, hints, the root, bind variables and the failures
// that end a parse.
#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

// Drives the MySQL parser end to end and checks what it hands back: the result code (0 when the
// statement goes through, 1 in every failing case here), the syntax reports with their hint, token
// text and position, the root node, and failures that carry only a message. Most tests parse
// through Stmt, which exposes Result, Errors, Failure, Tokens, Parser and the root. The two repair
// tests build a TLzParserMySQLSql over a tokenized list by hand, so they can set
// OnParserTokenError and OnSyntaxError and see how the handler's answer changes the outcome.
TEST(MySqlDriver, UnknownStartWordIsOneReportListingTheStatementStarts) {
  Stmt s(u"FOO a");
  EXPECT_EQ(s.Result, 1);
  ASSERT_EQ(s.Errors.size(), 1u);
  const std::string hint = Narrow(s.Errors[0].Hint);
  // rfind with position 0 can match only at the start, so this requires the hint to begin with ";
  // ".
  EXPECT_EQ(hint.rfind("; ", 0), 0u) << hint;
  // "(" and the statement keywords, in the order of the name tables.
  size_t at = 0;
  for (const char* word : {"( ", "CREATE ", "DELETE ", "DROP ", "INSERT ", "SELECT ", "UPDATE ",
                           "COMMIT ", "ALTER ", "ROLLBACK "}) {
    // Each search starts at the previous hit, so the loop checks order as well as presence: a word
    // placed before its predecessor in the hint is not found.
    const size_t found = hint.find(word, at);
    ASSERT_NE(found, std::string::npos) << word << " in " << hint;
    at = found;
  }
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "FOO");
  EXPECT_EQ(s.Errors[0].Line, 1);
  EXPECT_EQ(s.Errors[0].Column, 4);
}

TEST(MySqlDriver, ErrorAtTheEndIsReportedAsEndOfInput) {
  // LEFT after a table does not complete the statement, so the parse fails only when the input
  // runs out, and the report's token text is the fixed phrase "end of input".
  Stmt s(u"SELECT a FROM t left");
  EXPECT_EQ(s.Result, 1);
  ASSERT_EQ(s.Errors.size(), 1u);
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "end of input");
}

TEST(MySqlDriver, ErrorNamesTheOffendingToken) {
  // CURSOR may stand only as an alias, yet the report names FROM, the token after it, as the one
  // the parser could not take.
  Stmt s(u"SELECT cursor FROM t");
  ASSERT_EQ(s.Errors.size(), 1u);
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "FROM");
}

TEST(MySqlDriver, StatementCutShortAfterFromReportsTheEndOfInput) {
  Stmt s(u"SELECT a FROM");
  EXPECT_EQ(s.Result, 1);
  ASSERT_EQ(s.Errors.size(), 1u);
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "end of input");
  // An end-of-input report has no position: line and column are both -1.
  EXPECT_EQ(s.Errors[0].Line, -1);
  EXPECT_EQ(s.Errors[0].Column, -1);
  const std::string hint = Narrow(s.Errors[0].Hint);
  EXPECT_NE(hint.find("IDENTIFIER "), std::string::npos) << hint;
  EXPECT_NE(hint.find("( "), std::string::npos) << hint;
  // The end token stands in the list and knows it.
  TSourceToken* last = s.Tokens->Items(s.Tokens->Count() - 1);
  EXPECT_EQ(last->TokenCode, 0);
  EXPECT_EQ(last->OwnerList, s.Tokens.get());
}

TEST(MySqlDriver, NestingBeyondTheStackIsAFailureWithoutReport) {
  std::u16string sql = u"SELECT a FROM t WHERE ";
  // 1200 nested parentheses outgrow the parser stack; that failure sets ErrorText and the result
  // but adds nothing to Errors.
  for (int i = 0; i < 1200; ++i) sql += u"(";
  sql += u"b";
  for (int i = 0; i < 1200; ++i) sql += u")";
  Stmt s(sql);
  EXPECT_EQ(s.Result, 1);
  EXPECT_TRUE(s.Errors.empty());
  EXPECT_EQ(Narrow(s.Parser.ErrorText), "yyparse stack overflow");
}

TEST(MySqlDriver, RepairRereadsTheTokenAndReportsASecondFailureWithoutAsking) {
  InitStatementModel();
  auto tokens = Tokenize(u"SELECT a FROM t junk junk2");
  TLzParserMySQLSql p;
  p.TokenList = tokens.get();
  p.DbVendor = dbvMysql;
  int asked = 0;
  // junk is taken as an alias of t, so the first failure falls on junk2. Rolling back one token
  // makes the parser read junk2 again, and that repeat failure goes straight to OnSyntaxError
  // without a second call here.
  p.OnParserTokenError = [&](TComponent*, TSourceToken*&, int32_t, const std::u16string&,
                             TActionOnParseError& Action, int32_t& RollbackTokens, bool&) {
    ++asked;
    Action = aopContinue;
    RollbackTokens = 1;  // read the offending token again
  };
  std::vector<std::u16string> reports;
  p.OnSyntaxError = [&](uint8_t, const std::u16string&, const std::u16string& TokenText, int32_t,
                        int32_t) {
    reports.push_back(TokenText);
    return true;
  };
  EXPECT_EQ(p.Parse(), 1);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Narrow(reports[0]), "junk2");
}

TEST(MySqlDriver, OnlyCommentsAndBlanksFail) {
  // Comments and whitespace yield no statement, so the parse fails and no root is built.
  Stmt s(u"  /* nothing */ -- here\n");
  EXPECT_EQ(s.Result, 1);
  EXPECT_EQ(s.Root(), nullptr);
}

TEST(MySqlDriver, BindVariableParsesAsIdentifierAndStaysRecoded) {
  Stmt s(u"SELECT a FROM t WHERE b = :x");
  ASSERT_EQ(s.Result, 0);
  TSourceToken* x = s.Token(u":x");
  ASSERT_NE(x, nullptr);
  // The bind variable stays one token, and its code is tkIdentifier.
  EXPECT_EQ(x->TokenCode, tkIdentifier);
}

TEST(MySqlDriver, RootIsTheFirstStatementOfAList) {
  // Both statements parse; only the first becomes the root.
  Stmt s(u"SELECT a FROM t; DELETE u");
  ASSERT_EQ(s.Result, 0);
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(Text(sel->SelectToken), "SELECT");
}

TEST(MySqlDriver, SyntaxOnlyStatementsLeaveTheRootNil) {
  // Each of these parses with result 0 but builds no node, so the root stays null; a lone ";"
  // behaves the same.
  for (const char16_t* sql :
       {u"COMMIT", u"COMMIT WORK", u"ROLLBACK", u"ROLLBACK WORK TO SAVEPOINT s", u"ROLLBACK TO s",
        u"ROLLBACK FORCE 'x'", u";"}) {
    Stmt s(sql);
    EXPECT_EQ(s.Result, 0) << Narrow(sql);
    EXPECT_EQ(s.Root(), nullptr) << Narrow(sql);
  }
}

TEST(MySqlDriver, SecondClauseOfAKindEndsTheParse) {
  struct {
    const char16_t* Sql;
    const char* Message;
  } cases[] = {
      {u"(SELECT a FROM t ORDER BY a) ORDER BY b", "Multiple ORDER BY clauses not allowed"},
      {u"(SELECT a FROM t FOR UPDATE) FOR UPDATE", "Multiple FOR UPDATE clauses not allowed"},
      // A second LIMIT would silently drop the first.
      {u"(SELECT a FROM t LIMIT 1) LIMIT 3", "Multiple LIMIT clauses not allowed"},
  };
  for (const auto& c : cases) {
    // These failures are checked by the exact text of Failure, not through a report.
    Stmt s(c.Sql);
    EXPECT_EQ(s.Result, 1) << Narrow(c.Sql);
    EXPECT_EQ(Narrow(s.Failure), c.Message) << Narrow(c.Sql);
  }
}

TEST(MySqlDriver, ReparseFreesTheEarlierTree) {
  Stmt s(u"SELECT a FROM t ORDER BY a LIMIT 2");
  ASSERT_EQ(s.Result, 0);
  // Resetting TokenCursor lets the same token list be parsed again; the second Parse must build a
  // fresh root whose LIMIT count is still 2.
  s.Parser.TokenCursor = 0;
  EXPECT_EQ(s.Parser.Parse(), 0);
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  ASSERT_NE(sel->LimitClause, nullptr);
  EXPECT_EQ(Text(sel->LimitClause->CountToken), "2");
}

TEST(MySqlDriver, RepairEventCanSkipAnUnexpectedToken) {
  InitStatementModel();
  auto tokens = Tokenize(u"SELECT a FROM t junk junk2");
  TLzParserMySQLSql p;
  p.TokenList = tokens.get();
  p.DbVendor = dbvMysql;
  int asked = 0;
  std::u16string expected;
  p.OnParserTokenError = [&](TComponent*, TSourceToken*& Token, int32_t,
                             const std::u16string& Expected, TActionOnParseError& Action, int32_t&,
                             bool&) {
    ++asked;
    expected = Expected;
    // Only junk2 is skipped: Status 1 with aopContinue makes the parser drop it and read on, so
    // Parse returns 0 and OnSyntaxError is never reached.
    if (Token && Token->Text == u"junk2") {
      Token->Status = 1;  // skip it and read again
      Action = aopContinue;
    }
  };
  std::vector<std::u16string> reports;
  p.OnSyntaxError = [&](uint8_t, const std::u16string&, const std::u16string& TokenText, int32_t,
                        int32_t) {
    reports.push_back(TokenText);
    return true;
  };
  EXPECT_EQ(p.Parse(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace qs::mysqltest
