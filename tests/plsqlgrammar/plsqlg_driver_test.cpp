// The PL/SQL parser as a driver: acceptance, the reports, the recovery through the error
// productions and the expected-token texts.
#include "plsqlg_support.h"

namespace qs::plsqlgtest {
namespace {

// The smallest accepted unit: Result 0, no reports, and the root is an anonymous block of type
// TLz_Plsql.
TEST(PlsqlDriver, SimpleBlockParses) {
  Unit u(u"BEGIN NULL; END;");
  EXPECT_EQ(u.Result, 0);
  EXPECT_TRUE(u.Errors.empty());
  EXPECT_NE(u.RootAs<TLz_Plsql>(), nullptr);
}

}  // namespace
}  // namespace qs::plsqlgtest

namespace qs::plsqlgtest {
namespace {

// The raw tokens of the I-th statement of the root block, when it is a kept statement.
std::string RawStatement(const Unit& U, int32_t I) {
  auto* b = U.RootAs<TLz_Plsql>();
  // "<not kept>" is returned when the root is not a block, or when either lookup yields null, so a
  // test can compare strings without first checking pointers.
  auto* d = b ? Item<TLzPlsql_DummyStmt>(b->Statements, I) : nullptr;
  return d ? Texts(*d->RawTokens) : "<not kept>";
}

// Recovery accepts the unit with Result 0, yet no root is left. The hint is "Unknown" because only
// a token without a printable name would fit there.
TEST(PlsqlDriver, MissingSemicolonBeforeEndIsOneReportAndTheUnitIsAccepted) {
  Unit u(u"BEGIN x := 1 END;");
  EXPECT_EQ(u.Result, 0);
  ASSERT_EQ(u.Errors.size(), 1u);
  EXPECT_EQ(Narrow(u.Errors[0].TokenText), "END");
  EXPECT_EQ(Narrow(u.Errors[0].Hint), "Unknown");  // only ';' would do, and it has no name
  EXPECT_EQ(u.Root(), nullptr);
}

// The report falls on y, not x, because x alone could still begin a statement. The bad tokens
// become statement 1 as a dummy statement, and the NULL after them still parses as statement 2.
TEST(PlsqlDriver, WrongStatementIsKeptAndTheRestParses) {
  Unit u(u"BEGIN NULL; x y z; NULL; END;");
  EXPECT_EQ(u.Result, 0);
  ASSERT_EQ(u.Errors.size(), 1u);
  EXPECT_EQ(Narrow(u.Errors[0].TokenText), "y");
  EXPECT_EQ(u.Errors[0].Line, 1);
  EXPECT_EQ(RawStatement(u, 1), "x|y|z|;");
  EXPECT_NE(Item<TLzPlsql_ProcBasicStmt>(u.RootAs<TLz_Plsql>()->Statements, 2), nullptr);
}

TEST(PlsqlDriver, KeptFirstStatementHoldsOnlyItsOwnTokens) {
  // Not BEGIN or the unit header: the printed block would repeat them.
  Unit block(u"BEGIN x y z; NULL; END;");
  EXPECT_EQ(RawStatement(block, 0), "x|y|z|;");
  Unit decl(u"DECLARE a b c; BEGIN NULL; END;");
  auto* d = Item<TLzPlsql_DummyStmt>(decl.RootAs<TLz_Plsql>()->DeclSection->Declarations, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Texts(*d->RawTokens), "a|b|c|;");
  Unit proc(u"PROCEDURE p IS BEGIN x y; END;");
  auto* p = proc.RootAs<TLzPlsql_ProcedureDecl>();
  ASSERT_NE(p, nullptr);
  auto* k = Item<TLzPlsql_DummyStmt>(p->Statements, 0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(Texts(*k->RawTokens), "x|y|;");
}

// The ';' right after ':=' is swallowed by the error, so recovery runs on to the next ';' and
// takes "y := 1" into the same kept statement.
TEST(PlsqlDriver, BadSemicolonIsConsumedSoTheNextStatementJoinsTheKeptOne) {
  Unit u(u"BEGIN x := ; y := 1; END;");
  EXPECT_EQ(u.Result, 0);
  ASSERT_EQ(u.Errors.size(), 1u);
  EXPECT_EQ(RawStatement(u, 0), "x|:=|;|y|:=|1|;");
}

// In the first unit, no token is shifted between the error at 2 and the one at ')', so only one
// report is made. In the second, c is shifted between the two errors, so each error gets its own
// report.
TEST(PlsqlDriver, ErrorsWithoutAShiftInBetweenAreReportedOnce) {
  Unit u(u"BEGIN 1 2; ) ; NULL; END;");
  EXPECT_EQ(u.Result, 0);
  EXPECT_EQ(u.Errors.size(), 1u);
  Unit two(u"BEGIN a b; c d; END;");  // the c between them is shifted
  EXPECT_EQ(two.Errors.size(), 2u);
}

// At end of input there is no real token. The report has empty text and -1 for both line and
// column, and the hint still names what was expected.
TEST(PlsqlDriver, CutOffInsideAStatementReportsTheEndToken) {
  Unit u(u"BEGIN x :=");
  EXPECT_EQ(u.Result, 0);
  ASSERT_EQ(u.Errors.size(), 1u);
  EXPECT_EQ(Narrow(u.Errors[0].TokenText), "");
  EXPECT_EQ(u.Errors[0].Line, -1);
  EXPECT_EQ(u.Errors[0].Column, -1);
  EXPECT_NE(Narrow(u.Errors[0].Hint), "Unknown");
  EXPECT_EQ(u.Root(), nullptr);
}

// The hint lists each token that may start a unit, each followed by a blank.
TEST(PlsqlDriver, UnitStartingWithANameFailsWithTheUnitStartsAsHint) {
  Unit u(u"foo BEGIN NULL; END;");
  EXPECT_EQ(u.Result, 1);
  ASSERT_EQ(u.Errors.size(), 1u);
  EXPECT_EQ(Narrow(u.Errors[0].Hint), "CREATE FUNCTION PACKAGE TYPE TRIGGER BEGIN DECLARE PROCEDURE ");
  EXPECT_EQ(Narrow(u.Errors[0].TokenText), "foo");
}

// Each name in the hint is followed by one blank, so 20 blanks means exactly 20 names, followed by
// "..." where the rest were cut.
TEST(PlsqlDriver, LongHintIsCutAtTwentyNames) {
  Unit u(u"BEGIN x := ) ; END;");
  ASSERT_EQ(u.Errors.size(), 1u);
  const std::string hint = Narrow(u.Errors[0].Hint);
  EXPECT_EQ(hint.substr(hint.size() - 3), "...") << hint;
  size_t blanks = 0;
  for (char c : hint) blanks += c == ' ';
  EXPECT_EQ(blanks, 20u) << hint;
}

// 1200 nested parentheses exceed the parser stack. Parse returns 1 with no syntax report, and the
// reason is left in ErrorText instead.
TEST(PlsqlDriver, NestingBeyondTheStackFailsWithoutReport) {
  std::u16string sql = u"BEGIN x := ";
  for (int i = 0; i < 1200; ++i) sql += u"(";
  sql += u"1";
  for (int i = 0; i < 1200; ++i) sql += u")";
  Unit u(sql + u"; END;");
  EXPECT_EQ(u.Result, 1);
  EXPECT_TRUE(u.Errors.empty());
  EXPECT_EQ(Narrow(u.Parser.ErrorText), "yyparse stack overflow");
}

// Blanks and comments alone behave like the empty string in the acceptance table: Result 1 and no
// report.
TEST(PlsqlDriver, OnlyBlanksAndCommentsGiveOneWithoutReport) {
  Unit u(u"  /* c */ -- d\n");
  EXPECT_EQ(u.Result, 1);
  EXPECT_TRUE(u.Errors.empty());
}

// The parser is set up by hand here because the token code of prompt has to be changed after
// tokenizing and before parsing. The callback records the third argument, the token text of each
// report.
TEST(PlsqlDriver, SqlplusCommandWordInsideTheUnitIsASyntaxError) {
  InitStatementModel();
  auto tokens = Tokenize(u"BEGIN NULL; prompt; NULL; END;");
  for (TSourceToken* t : *tokens)
    if (t->Text == u"prompt") t->TokenCode = tkSqlplusCmd;
  TPlsqlStatement owner(dbvOracle);
  TLzParserOraclePlsql parser;
  parser.TokenList = tokens.get();
  parser.Statement = &owner;
  parser.DbVendor = dbvOracle;
  std::vector<std::u16string> texts;
  parser.OnSyntaxError = [&](uint8_t, const std::u16string&, const std::u16string& Text, int32_t,
                             int32_t) {
    texts.push_back(Text);
    return true;
  };
  EXPECT_EQ(parser.Parse(), 0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Narrow(texts[0]), "prompt");
}

// TokenCursor must be set back to 0 before a second Parse. The owner keeps what earlier parses
// carved, so its count grows from 1 to 2 instead of starting over.
TEST(PlsqlDriver, SecondParseStartsAfresh) {
  InitStatementModel();
  auto tokens = Tokenize(u"BEGIN SELECT a INTO b FROM t; END;");
  TPlsqlStatement owner(dbvOracle);
  TLzParserOraclePlsql parser;
  parser.TokenList = tokens.get();
  parser.Statement = &owner;
  parser.DbVendor = dbvOracle;
  EXPECT_EQ(parser.Parse(), 0);
  EXPECT_EQ(owner.OwnedObjects.Count(), 1);
  parser.TokenCursor = 0;
  EXPECT_EQ(parser.Parse(), 0);
  EXPECT_NE(parser.RootNode, nullptr);
  // The carving of the second parse reads the same tokens again.
  EXPECT_EQ(owner.OwnedObjects.Count(), 2);
}

// Case is folded only for ASCII letters: U+0130 is not matched to I. TRIM and the empty string are
// not found, and BEGIN has the code 284. The final loop checks that all 208 entries are in
// nondescending LzCompareText order.
TEST(PlsqlReserved, SearchFoldsOnlyAsciiLetters) {
  int32_t code = 0;
  EXPECT_TRUE(IsPlsqlReserved(u"BEGIN", code));
  EXPECT_EQ(code, 284);
  EXPECT_TRUE(IsPlsqlReserved(u"bEgIn", code));
  EXPECT_TRUE(IsPlsqlReserved(u"body", code));
  EXPECT_TRUE(IsPlsqlReserved(u"ZONE", code));
  EXPECT_TRUE(IsPlsqlReserved(u"ADD", code));
  EXPECT_FALSE(IsPlsqlReserved(u"BEG\u0130N", code));
  EXPECT_FALSE(IsPlsqlReserved(u"TRIM", code));
  EXPECT_FALSE(IsPlsqlReserved(u"", code));
  EXPECT_EQ(SearchReservedWords(5, 1, u"ADD", code), -1);
  EXPECT_EQ(PlsqlReservedWordCount, 208);
  for (int32_t i = 1; i < PlsqlReservedWordCount; ++i)
    EXPECT_LE(LzCompareText(PlsqlReservedWords[i - 1].Text, PlsqlReservedWords[i].Text), 0) << i;
}

// trim is an unreserved keyword. In PL/SQL code it reaches the grammar as tkIdentifier with its
// keyword code saved, while BEGIN is reserved and saves nothing.
TEST(PlsqlReader, UnreservedKeywordsReachTheGrammarAsIdentifiers) {
  Unit u(u"BEGIN x := trim(y); SELECT trim(a) INTO x FROM t; END;");
  ASSERT_EQ(u.Result, 0);
  TSourceToken* outside = u.Token(u"trim", 0);
  TSourceToken* inside = u.Token(u"trim", 1);
  EXPECT_EQ(outside->TokenCode, tkIdentifier);
  EXPECT_NE(outside->SavedKeywordCode, 0);
  EXPECT_EQ(outside->TokenType, ttKeyword);
  // The carved statement has its keyword codes back for the Oracle SQL grammar.
  EXPECT_EQ(inside->TokenCode, outside->SavedKeywordCode);
  EXPECT_EQ(u.Token(u"BEGIN")->SavedKeywordCode, 0);
}

// The carved list holds the blanks and comments too, which is why item 1 is whitespace even though
// Texts lists only SELECT|a. The ';' is both carved and kept as the inner terminator.
TEST(PlsqlCarving, StatementRunsThroughItsSemicolonWithEverythingBetween) {
  Unit u(u"BEGIN SELECT a INTO x /* c */ FROM t WHERE (b = c); NULL; END;");
  ASSERT_EQ(u.Result, 0);
  auto* s = Item<TLzPlsql_SqlStmt>(u.RootAs<TLz_Plsql>()->Statements, 0);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->SqlStatement, nullptr);
  TSourceTokenList& carved = *s->SqlStatement->SourceTokens;
  EXPECT_EQ(Texts(carved), "SELECT|a|INTO|x|FROM|t|WHERE|(|b|=|c|)|;");
  // Blanks and comments are carved too.
  EXPECT_EQ(carved.Items(1)->TokenType, ttWhitespace);
  EXPECT_GE(carved.IndexOf(u.Token(u"/* c */")), 0);
  EXPECT_EQ(Text(s->SqlStatement->InnerTerminatorToken), ";");
  EXPECT_EQ(s->SqlStatement->SqlStatementType, sstSelect);
  EXPECT_EQ(u.Owner.OwnedObjects.Count(), 1);
}

// Carved statements are added to the owner in the order they appear in the source, one statement
// class for each leading keyword.
TEST(PlsqlCarving, EachKeywordMakesItsStatementClassInSourceOrder) {
  Unit u(u"BEGIN INSERT INTO t VALUES (1); UPDATE t SET a = 1; DELETE FROM t; COMMIT; "
         u"ROLLBACK; SAVEPOINT s; SET TRANSACTION READ ONLY; LOCK TABLE t IN SHARE MODE; END;");
  ASSERT_EQ(u.Result, 0);
  const TSqlStatementType types[] = {sstInsert,   sstUpdate,    sstDelete,
                                     sstCommit,   sstRollback,  sstSavepoint,
                                     sstSettransaction, sstLockTable};
  ASSERT_EQ(u.Owner.OwnedObjects.Count(), 8);
  for (int i = 0; i < 8; ++i) {
    auto* s = dynamic_cast<TCustomSqlStatement*>(u.Owner.OwnedObjects.Items(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SqlStatementType, types[i]) << i;
  }
}

// Parentheses are not balanced during carving. The first ';' ends the SELECT, and NULL still
// parses as the second statement.
TEST(PlsqlCarving, SemicolonInsideParenthesesStillEndsTheStatement) {
  Unit u(u"BEGIN SELECT f(a; NULL; END;");
  auto* s = Item<TLzPlsql_SqlStmt>(u.RootAs<TLz_Plsql>()->Statements, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Texts(*s->SqlStatement->SourceTokens), "SELECT|f|(|a|;");
  EXPECT_EQ(ListCount(u.RootAs<TLz_Plsql>()->Statements), 2);
}

// With no ';' before the end of input, the carved statement runs to the last token and has no
// terminator, and the cut-off unit draws one report.
TEST(PlsqlCarving, StatementCutByTheEndOfInputHasNoTerminator) {
  Unit u(u"BEGIN SELECT a FROM t");
  ASSERT_EQ(u.Owner.OwnedObjects.Count(), 1);
  auto* s = dynamic_cast<TCustomSqlStatement*>(u.Owner.OwnedObjects.Items(0));
  EXPECT_EQ(s->InnerTerminatorToken, nullptr);
  EXPECT_EQ(Texts(*s->SourceTokens), "SELECT|a|FROM|t");
  EXPECT_EQ(u.Errors.size(), 1u);
}

}  // namespace
}  // namespace qs::plsqlgtest
