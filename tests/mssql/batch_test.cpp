// The statement level: wrapping, the two statement events with their token ranges, the
// error statement, and the syntax-error reports of a real batch.
#include "mssql/mssql_support.h"

#include <algorithm>

namespace qs::mssqltest {
namespace {

TEST(MssqlBatch, NestedStatementIsReportedBeforeItsBlock) {
  Batch b(u"BEGIN SELECT 1 END");
  ASSERT_EQ(b.Result, 0);
  const int32_t one = b.IndexOf(u"1"), end = b.IndexOf(u"END");
  ASSERT_EQ(b.Raw.size(), 2u);
  EXPECT_EQ(b.Raw[0].Type, sstSelect);
  EXPECT_EQ(b.Raw[0].Start, 0);
  EXPECT_EQ(b.Raw[0].End, one);
  EXPECT_EQ(b.Raw[1].Type, sstMssqlBlock);
  EXPECT_EQ(b.Raw[1].Start, one + 1);
  EXPECT_EQ(b.Raw[1].End, end);
  ASSERT_EQ(b.Parsed.size(), 1u);
  EXPECT_EQ(b.Parsed[0], b.Raw[1].Stmt);
  auto* block = b.TopAs<_TMssqlBlock>();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(ListCount(block->Statements), 1);
  EXPECT_EQ(block->Statements->Items(0), b.Raw[0].Stmt);
  EXPECT_EQ(Texts(*block->Tokens), "BEGIN|END");
  EXPECT_EQ(b.Parser.StatementNodes.Items(0)->EndTokenIndex, end);
}

TEST(MssqlBatch, RoutineAtTheEndStartsPastItsLastStatement) {
  Batch b(u"CREATE PROCEDURE p AS SELECT 1");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Raw.size(), 2u);
  EXPECT_EQ(b.Raw[1].Type, sstMssqlCreateProcedure);
  EXPECT_EQ(b.Raw[0].End, b.IndexOf(u"1"));
  EXPECT_EQ(b.Raw[1].End, b.IndexOf(u"1"));
  EXPECT_EQ(b.Raw[1].Start, b.Raw[1].End + 1);
}

TEST(MssqlBatch, StatementsOnTheirOwnLinesAndSemicolonRanges) {
  Batch plain(u"SELECT a FROM t\nSELECT b FROM u");
  EXPECT_EQ(plain.Result, 0);
  EXPECT_EQ(plain.Parser.StatementNodes.Count(), 2);
  EXPECT_EQ(plain.Parsed.size(), 2u);

  Batch semi(u"SELECT a FROM t;  SELECT b FROM u");
  ASSERT_EQ(semi.Raw.size(), 2u);
  // The ";" and the blanks after the first statement belong to the second one's range.
  EXPECT_EQ(semi.Raw[1].Start, semi.IndexOf(u";"));
  EXPECT_EQ(semi.Raw[1].End, semi.IndexOf(u"u"));
}

TEST(MssqlBatch, ImplicitEndBeforeTheNextRoutine) {
  Batch b(u"CREATE PROCEDURE p AS SELECT 1\nCREATE PROC q AS SELECT 2 SELECT 3");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto* p = b.TopAs<_TMssqlCreateProcedure>(0);
  auto* q = b.TopAs<_TMssqlCreateProcedure>(1);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(ListCount(p->Body), 1);
  EXPECT_EQ(ListCount(q->Body), 2);
}

TEST(MssqlBatch, StatementTypesOfTheEvents) {
  struct Case {
    const char16_t* Text;
    TSqlStatementType Type;
  } cases[] = {
      {u"RAISERROR ('x', 16, 1)", sstUnknown},  {u"DBCC CHECKDB", sstUnknown},
      {u"WAITFOR DELAY '00:01'", sstUnknown},    {u"GOTO l", sstUnknown},
      {u"DROP TABLE t", sstDropStmt},            {u"TRUNCATE TABLE t", sstDropStmt},
      {u"WHILE 1 = 1 BREAK", sstMssqlIf},        {u"IF 1 = 1 CONTINUE", sstMssqlIf},
      {u"INSERT INTO t VALUES (1)", sstInsert},  {u"UPDATE t SET a = 1", sstUpdate},
      {u"DELETE FROM t", sstDelete},             {u"CREATE VIEW v AS SELECT 1", sstCreateView},
      {u"CREATE TABLE t (a int)", sstCreateTable}, {u"CREATE INDEX i ON t (a)", sstCreateIndex},
      {u"ALTER TABLE t ADD a int", sstAlterTable}, {u"COMMIT", sstCommit},
      {u"ROLLBACK", sstRollback},                {u"SAVE TRAN s", sstMssqlSaveTrans},
      {u"BEGIN TRAN", sstBeginTranStmt},         {u"DECLARE @a int", sstMssqlDeclare},
      {u"SET @a = 1", sstMssqlSet},              {u"EXEC p", sstMssqlExec},
      {u"PRINT 1", sstMssqlPrint},               {u"USE db", sstMssqlUse},
      {u"GO", sstMssqlGo},                       {u"RETURN", sstMssqlReturn},
      {u"OPEN c", sstMssqlOpen},                 {u"CLOSE c", sstMssqlClose},
      {u"DEALLOCATE c", sstMssqlDeallocate},     {u"FETCH c", sstMssqlFetch},
      {u"l:", sstMssqlLabel},
      {u"CREATE FUNCTION f () RETURNS int AS BEGIN RETURN 1 END", sstMssqlCreateFunction},
      {u"CREATE TRIGGER tr ON t FOR INSERT AS RETURN", sstMssqlCreateTrigger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Batch b(c.Text);
    EXPECT_EQ(b.Result, 0);
    EXPECT_TRUE(b.Errors.empty());
    ASSERT_FALSE(b.Raw.empty());
    EXPECT_EQ(b.Raw.back().Type, c.Type);
    EXPECT_EQ(b.Parsed.size(), 1u);
  }
}

TEST(MssqlBatch, UnparsableLastLineIsKeptAndTheBatchAccepted) {
  // Without a line break after it, the error statement takes the last token and the parse
  // accepts at once: the statement is reported but never completed.
  Batch b(u"SELECT 1\nSELECT FROM x y z", true);
  EXPECT_EQ(b.Result, 0);
  ASSERT_EQ(b.Errors.size(), 1u);
  EXPECT_EQ(b.Errors[0].TokenText, u"FROM");
  EXPECT_EQ(b.Errors[0].Line, 2);
  EXPECT_EQ(b.Errors[0].Column, 12);  // just past the token
  EXPECT_NE(b.Errors[0].Hint.find(u"IDENTIFIER "), std::u16string::npos);
  EXPECT_EQ(b.Parser.StatementNodes.Count(), 1);
  EXPECT_EQ(b.Parsed.size(), 1u);
  ASSERT_EQ(b.Raw.size(), 2u);
  EXPECT_EQ(b.Raw[1].Type, sstUnknown);
  EXPECT_EQ(b.Raw[1].Start, b.IndexOf(u"\n"));
  auto* w = dynamic_cast<_TMssqlStmt*>(b.Raw[1].Stmt);
  ASSERT_NE(w, nullptr);
  auto* d = dynamic_cast<_TMssqlDummyStmt*>(w->StmtNode);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NodeKind, nkMssqlError);
  // From the line break after the first statement to the end of the input.
  EXPECT_EQ(Texts(*d->RawTokens), "\n|SELECT| |FROM| |x| |y| |z");

  // The lexer's own final line break is read with the line, so the parse goes on and the
  // error statement completes like any other.
  Batch lexed(u"SELECT 1\nSELECT FROM x y z");
  EXPECT_EQ(lexed.Result, 0);
  EXPECT_EQ(lexed.Errors.size(), 1u);
  EXPECT_EQ(lexed.Parser.StatementNodes.Count(), 2);
  EXPECT_EQ(lexed.Parsed.size(), 2u);
}

TEST(MssqlBatch, ErrorKeepsTheRestOfItsLineAndParsingGoesOn) {
  Batch b(u"SELECT FROM t SELECT 2\nSELECT 3");
  EXPECT_EQ(b.Result, 0);
  EXPECT_EQ(b.Errors.size(), 1u);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto* d = b.TopAs<_TMssqlDummyStmt>(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NodeKind, nkMssqlError);
  EXPECT_EQ(Texts(*d->RawTokens), "SELECT| |FROM| |t| |SELECT| |2|\n");
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(1), nullptr);
}

TEST(MssqlBatch, ExpectedTokensOfTheFailingState) {
  // After FETCH NEXT only FROM can follow.
  Batch one(u"FETCH NEXT c");
  ASSERT_FALSE(one.Errors.empty());
  EXPECT_EQ(one.Errors[0].Hint, u"FROM ");
  EXPECT_EQ(one.Errors[0].TokenText, u"c");
  EXPECT_EQ(one.Errors[0].Line, 1);
  EXPECT_EQ(one.Errors[0].Column, 13);

  // A data type may start with any of many words: the list stops at 20 names.
  Batch many(u"DECLARE @a AS 1");
  ASSERT_FALSE(many.Errors.empty());
  const std::u16string& hint = many.Errors[0].Hint;
  EXPECT_EQ(std::count(hint.begin(), hint.end(), u' '), 20);
  EXPECT_EQ(hint.rfind(u"IDENTIFIER ", 0), 0u) << Narrow(hint);
  EXPECT_EQ(many.Errors[0].TokenText, u"1");
  EXPECT_EQ(hint.find(u"..."), std::u16string::npos);
}

TEST(MssqlBatch, StatementStartingWithWithIsAnErrorStatement) {
  Batch b(u"WITH c AS (SELECT 1) SELECT * FROM c\nSELECT 2");
  EXPECT_EQ(b.Result, 0);
  ASSERT_EQ(b.Errors.size(), 1u);
  EXPECT_EQ(b.Errors[0].TokenText, u"WITH");
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  EXPECT_EQ(b.Top(0)->NodeKind, nkMssqlError);
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(1), nullptr);
}

TEST(MssqlBatch, OnlyCommentsAreAnAbortedParse) {
  Batch b(u"-- nothing here\n/* nor here */");
  EXPECT_EQ(b.Result, 1);
  ASSERT_EQ(b.Errors.size(), 2u);
  EXPECT_EQ(b.Errors[0].Hint, u"lcRetires = -1");
  EXPECT_EQ(b.Errors[0].TokenText, u"error 1003");
  EXPECT_EQ(b.Errors[1].Hint, u"abort !!! ");
  EXPECT_EQ(b.Errors[1].TokenText, u"error 1001");
}

TEST(MssqlBatch, UnclosedBlockAtTheEndNamesItsBegin) {
  Batch b(u"SELECT 0\nBEGIN\n  SELECT 1");
  EXPECT_EQ(b.Result, 0);
  ASSERT_FALSE(b.Errors.empty());
  const Report& r = b.Errors[0];
  EXPECT_EQ(r.TokenText,
            u"end of input\r\nCorresponding end keyword not found of: BEGIN(2,6)\r\n");
  EXPECT_EQ(r.Line, -1);
  EXPECT_EQ(r.Column, -1);
  EXPECT_NE(r.Hint.find(u"END "), std::u16string::npos);
}

// GO ends a batch only as the first word of its line, with nothing after it on that line but
// a repeat count and comments; anywhere else it is a name. The count of a GO line
// reaches the grammar with a code of its own: a number on the next line begins the next batch.
TEST(MssqlBatch, GoIsTheGoStatementOnlyOnAGoLine) {
  constexpr int32_t kGo = 885, kGoCount = 295;
  struct Case {
    const char16_t* Text;
    int32_t GoCode;
    const char16_t* Count;  // the token that gets kGoCount, or nullptr
  } cases[] = {
      {u"GO", kGo, nullptr},
      {u"x\n  go  -- next\ny", kGo, nullptr},
      {u"GO 3", kGo, u"3"},
      {u"x\r\nGO 12--twelve\r\n", kGo, u"12"},
      {u"GO--x", kGo, nullptr},
      {u"GO\n3", kGo, nullptr},
      {u"select 1 as go", tkIdentifier, nullptr},
      {u"/* c */ GO", tkIdentifier, nullptr},
      {u"GO /* c */", kGo, nullptr},
      {u"GO 2 /* c */ /* d */ -- e", kGo, u"2"},
      {u"GO /* c\n*/", tkIdentifier, nullptr},
      {u"GO /* c */ 2", tkIdentifier, nullptr},
      {u"GO;", tkIdentifier, nullptr},
      {u"GO 3x", tkIdentifier, nullptr},
      {u"GO -1", tkIdentifier, nullptr},
      {u"GO 1.5", tkIdentifier, nullptr},
      {u"GO 1 2", tkIdentifier, nullptr},
      {u"'a\ngo\n' go", tkIdentifier, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    auto tokens = Tokenize(c.Text);
    const TSourceToken* go = nullptr;
    const TSourceToken* count = nullptr;
    for (const TSourceToken* t : *tokens) {
      if (LzCompareText(t->Text.view(), u"go") == 0 && !go) go = t;
      if (t->TokenCode == kGoCount) count = t;
    }
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->TokenCode, c.GoCode);
    EXPECT_EQ(go->TokenType, c.GoCode == kGo ? ttKeyword : ttIdentifier);
    EXPECT_EQ(count ? count->Text.str() : std::u16string(), c.Count ? c.Count : u"");
  }
}

// The repeat count is the GO statement's; a syntax error at a GO line ends the statement that
// lacks something there (the outermost one open), and GO stands as a statement of its own.
TEST(MssqlBatch, GoLineEndsTheStatementOpenBeforeIt) {
  Batch b(u"WHILE @i < 3\nGO 3\nBEGIN\n  SELECT 1\nGO\nEND\nSELECT 2\n");
  EXPECT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 6);
  const TLzNodeKind kinds[] = {nkMssqlError, nkMssqlGo, nkMssqlError, nkMssqlGo, nkMssqlError, nkSelectStmt};
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_NE(b.Top(i), nullptr) << i;
    EXPECT_EQ(b.Top(i)->NodeKind, kinds[i]) << i;
  }
  auto* go = b.TopAs<_TMssqlGo>(1);
  ASSERT_NE(go, nullptr);
  ASSERT_NE(go->ArgumentToken, nullptr);
  EXPECT_EQ(go->ArgumentToken->Text, u"3");
  EXPECT_EQ(go->RepeatCount, 3);
  EXPECT_EQ(Texts(*b.TopAs<_TMssqlDummyStmt>(0)->RawTokens), "WHILE| |@i| |<| |3|\n");
  EXPECT_EQ(b.TopAs<_TMssqlGo>(3)->ArgumentToken, nullptr);
}

TEST(MssqlBatch, SecondParseStartsAfresh) {
  Batch b(u"SELECT 1\nSELECT 2");
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto again = Tokenize(u"SELECT 3");
  b.Parser.TokenList = again.get();
  b.Parser.TokenCursor = 0;
  EXPECT_EQ(b.Parser.Parse(), 0);
  EXPECT_EQ(b.Parser.StatementNodes.Count(), 1);
  EXPECT_EQ(b.Parser.RawStatementStart, 3);  // just past "3"
  b.Parser.TokenList = b.Tokens.get();
  EXPECT_EQ(b.Parser.Parse(), 0);  // the batch's own tokens, end token and all
}

}  // namespace
}  // namespace qs::mssqltest
