// The statements kept as text, and the statement list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "printer/custompp.h"
#include "stmt_fixture.h"

namespace qs::stmttest {
namespace {

using SimpleStatementTest = StatementTest;

// The table lists for each class its statement type, its node kind and whether its printer is a
// TDummyPP; the vendor passed in must come back unchanged.
TEST_F(SimpleStatementTest, EachClassSetsItsTypeKindAndPrinter) {
  struct Case {
    std::function<TCustomSqlStatement*()> Make;
    TSqlStatementType Type;
    TLzNodeKind Kind;
    bool DummyPrinter;
  } cases[] = {
      {[] { return new TUnknownSqlStatement(dbvOracle); }, sstUnknown, nkUnknown, true},
      {[] { return new TSqlplusCmdStatement(dbvOracle); }, sstSqlplusCmd, nkUnknown, false},
      {[] { return new TAlterSessionStatement(dbvOracle); }, sstAlterSession, nkUnknown, false},
      {[] { return new TCommitSqlStatement(dbvOracle); }, sstCommit, nkCommit, false},
      {[] { return new TRollbackSqlStatement(dbvOracle); }, sstRollback, nkRollback, true},
      {[] { return new TSavepointSqlStatement(dbvOracle); }, sstSavepoint, nkSavepoint, true},
      {[] { return new TSetTranscationSqlStatement(dbvOracle); }, sstSettransaction, nkSetTransaction, true},
      {[] { return new TLockTableSqlStatement(dbvOracle); }, sstLockTable, nkLockTable, true},
      {[] { return new TOracleCallSqlStatement(dbvOracle); }, sstOracleCall, nkOracleCall, true},
  };
  for (const Case& c : cases) {
    // The unique_ptr deletes each statement at the end of its pass.
    std::unique_ptr<TCustomSqlStatement> s(c.Make());
    EXPECT_EQ(s->SqlStatementType, c.Type) << DiagnosticUtf8(s->ClassName());
    EXPECT_EQ(s->NodeKind, c.Kind) << DiagnosticUtf8(s->ClassName());
    EXPECT_EQ(dynamic_cast<TDummyPP*>(s->Printer) != nullptr, c.DummyPrinter)
        << DiagnosticUtf8(s->ClassName());
    EXPECT_EQ(s->DbVendor, dbvOracle);
  }
}

// These three are analysed from their tokens alone: Analyzed turns true, no root node is made and
// the script's parse count stays 0.
TEST_F(SimpleStatementTest, StatementsKeptAsTextAreAnalysedWithoutParsing) {
  TUnknownSqlStatement unknown(dbvOracle);
  TSqlplusCmdStatement sqlplus(dbvOracle);
  TAlterSessionStatement session(dbvOracle);
  for (TCustomSqlStatement* s : std::initializer_list<TCustomSqlStatement*>{&unknown, &sqlplus, &session}) {
    tokens.Fill(*s, {u"word", u";"});
    EXPECT_EQ(s->ParseAndAnalyze(false), 0) << DiagnosticUtf8(s->ClassName());
    EXPECT_TRUE(s->Analyzed) << DiagnosticUtf8(s->ClassName());
    EXPECT_EQ(s->RootNode, nullptr);
  }
  EXPECT_EQ(Script.Parses, 0);
}

// Commit goes through the parser once, and the parser receives every token in order, the semicolon
// included.
TEST_F(SimpleStatementTest, TransactionStatementsParseWithTheirParser) {
  TCommitSqlStatement commit(dbvOracle);
  tokens.Fill(commit, {u"commit", u";"});
  EXPECT_EQ(commit.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(commit.Analyzed);
  EXPECT_EQ(Script.Parses, 1);
  EXPECT_EQ(Script.SeenTokens, (std::vector<std::u16string>{u"commit", u";"}));
}

// The pretty text drops the semicolon and the line break after it but keeps the spaces between
// words.
TEST_F(SimpleStatementTest, UnknownStatementPrintsItsTextWithoutTheSemicolon) {
  TUnknownSqlStatement s(dbvOracle);
  tokens.Fill(s, {u"grant", u" ", u"select", u" ", u"on", u" ", u"t", u";", u"\n"});
  std::u16string text;
  s.PrettyText(text);
  EXPECT_EQ(text, u"grant select on t");
}

// With no printer the pretty text is the description: the words and spaces without the semicolon.
TEST_F(SimpleStatementTest, CommitWithoutPrinterPrintsItsDescription) {
  TCommitSqlStatement s(dbvOracle);
  tokens.Fill(s, {u"commit", u" ", u"work", u";"});
  std::u16string text;
  s.PrettyText(text);
  EXPECT_EQ(text, u"commit work");
}

// The description differs per class: a fixed message for alter session, the full source with ';'
// for call, the text without ';' for savepoint.
TEST_F(SimpleStatementTest, DescriptionTexts) {
  TAlterSessionStatement session(dbvOracle);
  tokens.Fill(session, {u"alter", u" ", u"session", u" ", u"set", u";"});
  EXPECT_EQ(session.GetDescSqlText(), u"Desc sql text in alter session statement not implemented yet!");
  std::u16string text;
  session.GetTextWithoutTerminator(text);
  EXPECT_EQ(text, u"alter session set");

  TOracleCallSqlStatement call(dbvOracle);
  tokens.Fill(call, {u"call", u" ", u"p", u";"});
  EXPECT_EQ(call.GetDescSqlText(), u"call p;");  // the source text, terminator included

  TSavepointSqlStatement savepoint(dbvOracle);
  tokens.Fill(savepoint, {u"savepoint", u" ", u"a", u";"});
  EXPECT_EQ(savepoint.GetDescSqlText(), u"savepoint a");

  // A SQL*Plus command shows its token text, semicolon included, until SqlText is set, which then
  // takes over.
  TSqlplusCmdStatement sqlplus(dbvOracle);
  tokens.Fill(sqlplus, {u"set", u" ", u"echo", u";"});
  EXPECT_EQ(sqlplus.GetDescSqlText(), u"set echo;");
  sqlplus.SqlText = u"spool off";
  EXPECT_EQ(sqlplus.GetDescSqlText(), u"spool off");
}

// Only the final semicolon or slash is left out; comments and inner line breaks are dropped, while
// a final line break and the space before a trailing comment stay.
TEST_F(SimpleStatementTest, SqlplusCommandText) {
  struct Case {
    const char* Name;
    std::vector<std::u16string> Tokens;
    std::u16string Expected;
  } cases[] = {
      {"a lone slash", {u"/"}, u"/"},
      {"final semicolon left out", {u"SET", u" ", u"ECHO", u" ", u"ON", u";"}, u"SET ECHO ON"},
      {"trailing comment dropped", {u"SET", u" ", u"ECHO", u" ", u"ON", u" ", u"-- why"}, u"SET ECHO ON "},
      {"inner line break dropped, final one kept",
       {u"SET", u" ", u"-", u"\n", u"ECHO", u" ", u"ON", u"\n"}, u"SET -ECHO ON\n"},
      {"inner comment dropped", {u"SET", u"/* c */", u" ", u"ECHO"}, u"SET ECHO"},
      {"final slash left out", {u"SET", u" ", u"ECHO", u"/"}, u"SET ECHO"},
      {"no tokens", {}, u""},
  };
  for (const Case& c : cases) {
    TSqlplusCmdStatement s(dbvOracle);
    tokens.Fill(s, c.Tokens);
    // Seeded with "stale" so each case proves the output is overwritten, down to an empty string
    // when there are no tokens.
    std::u16string text = u"stale";
    s.GetTextWithoutTerminator(text);
    EXPECT_EQ(text, c.Expected) << c.Name;
  }
}

// Add returns the new item's index; Items throws EListError below 0 or at Count.
TEST_F(SimpleStatementTest, StatementListIndexesAndOwnership) {
  TLzStatementList owning(true);
  EXPECT_EQ(owning.Count(), 0);
  EXPECT_EQ(owning.Add(new TUnknownSqlStatement(dbvOracle)), 0);
  EXPECT_EQ(owning.Add(new TCommitSqlStatement(dbvOracle)), 1);
  EXPECT_EQ(owning.Count(), 2);
  EXPECT_EQ(owning.Items(1)->SqlStatementType, sstCommit);
  EXPECT_THROW(owning.Items(2), EListError);
  EXPECT_THROW(owning.Items(-1), EListError);
  owning.Clear();  // frees both (the sanitizer sees a leak otherwise)
  EXPECT_EQ(owning.Count(), 0);

  auto kept = std::make_unique<TUnknownSqlStatement>(dbvOracle);
  tokens.Fill(*kept, {u"x"});
  {
    // A list made with false only refers to its items, so clearing or destroying it leaves the
    // statement alive.
    TLzStatementList referring(false);
    referring.Add(kept.get());
    referring.Clear();
    referring.Add(kept.get());
  }
  // Still alive after the clear and the list's end.
  EXPECT_EQ(kept->GetDescSqlText(), u"x");
}

}  // namespace
}  // namespace qs::stmttest
