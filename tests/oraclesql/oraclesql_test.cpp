// The Oracle SQL parser: its driver (reports, repair event, syntax-only statements, bind
// variables) and the raw tree shape of real statements, one table per grammar area.
#include "oraclesql_support.h"

namespace qs::oratest {
namespace {

// ---- Driver ------------------------------------------------------------------------------

TEST(OracleSqlDriver, OnlyTriviaIsAFailureWithoutReport) {
  // Only blanks, a line comment and a block comment: the parse answers 1, yet no syntax error is
  // recorded and no root is built.
  Stmt s(u"  -- note\n /* c */ ");
  EXPECT_EQ(s.Result, 1);
  EXPECT_TRUE(s.Errors.empty());
  EXPECT_EQ(s.Root(), nullptr);
}

TEST(OracleSqlDriver, StatementCutShortAfterFromReportsTheEndOfInput) {
  Stmt s(u"SELECT a FROM");
  EXPECT_EQ(s.Result, 1);
  ASSERT_EQ(s.Errors.size(), 1u);
  // At end of input the report carries the words "end of input" in place of a token text, with -1
  // for both line and column.
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "end of input");
  EXPECT_EQ(s.Errors[0].Line, -1);
  EXPECT_EQ(s.Errors[0].Column, -1);
  // The hint lists what the grammar could take next; after FROM an identifier must be among them.
  const std::string hint = Narrow(s.Errors[0].Hint);
  EXPECT_NE(hint.find("IDENTIFIER "), std::string::npos) << hint;
  // The list's last item carries token code 0 and is owned by the statement's own list, so the end
  // that the error points at is a token of that list.
  TSourceToken* last = s.Tokens->Items(s.Tokens->Count() - 1);
  EXPECT_EQ(last->TokenCode, 0);
  EXPECT_EQ(last->OwnerList, s.Tokens.get());
}

// "end" is not taken as a column name here (see the acceptance table), so the report names it as
// the offending token.
TEST(OracleSqlDriver, ErrorNamesTheOffendingTokenAndAHintEndingInABlank) {
  Stmt s(u"SELECT end FROM t");
  EXPECT_EQ(s.Result, 1);
  ASSERT_EQ(s.Errors.size(), 1u);
  EXPECT_EQ(Narrow(s.Errors[0].TokenText), "end");
  const std::string hint = Narrow(s.Errors[0].Hint);
  ASSERT_FALSE(hint.empty());
  // Either form is allowed: a hint cut short with "..." or one whose last expected name is
  // followed by a blank.
  EXPECT_TRUE(hint.back() == ' ' || hint.substr(hint.size() - 3) == "...") << hint;
}

// 1200 nested parentheses run the parser out of stack. That failure comes with no syntax-error
// record; only the parser's ErrorText tells of it.
TEST(OracleSqlDriver, NestingBeyondTheStackIsAFailureWithoutReport) {
  std::u16string sql = u"SELECT a FROM t WHERE ";
  for (int i = 0; i < 1200; ++i) sql += u"(";
  sql += u"b";
  for (int i = 0; i < 1200; ++i) sql += u")";
  Stmt s(sql);
  EXPECT_EQ(s.Result, 1);
  EXPECT_TRUE(s.Errors.empty());
  EXPECT_EQ(Narrow(s.Parser.ErrorText), "yyparse stack overflow");
}

// These statements are accepted by the grammar but build no tree, so Result is 0 while Root()
// stays null; a bare ";" counts as one of them.
TEST(OracleSqlDriver, SyntaxOnlyStatementsParseAndLeaveTheRootNil) {
  for (const char16_t* sql :
       {u"COMMIT", u"COMMIT WORK", u"ROLLBACK", u"ROLLBACK WORK TO SAVEPOINT sp",
        u"SAVEPOINT sp", u"SET TRANSACTION READ ONLY", u"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE",
        u"LOCK TABLE t, u IN ROW SHARE MODE NOWAIT", u"CREATE SEQUENCE s.q INCREMENT BY 1 NOCACHE",
        u"DROP SEQUENCE s.q", u"DROP TYPE t FORCE", u"CREATE TABLE t OF ty",
        u"ALTER SESSION SET nls_date_format = 'YYYY-MM-DD'", u";"}) {
    // Each text gets its own tokens and parser. Narrow(sql) in each message names the statement
    // that failed.
    Stmt s(sql);
    EXPECT_EQ(s.Result, 0) << Narrow(sql);
    EXPECT_TRUE(s.Errors.empty()) << Narrow(sql);
    EXPECT_EQ(s.Root(), nullptr) << Narrow(sql);
  }
}

// With two statements separated by ";", the root is the first SELECT, checked through its
// SelectToken.
TEST(OracleSqlDriver, FirstStatementOfAListIsTheRoot) {
  Stmt s(u"SELECT a FROM t; SELECT b FROM u");
  ASSERT_EQ(s.Result, 0);
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->SelectToken, s.Token(u"SELECT"));
}

// The parser is driven by hand here rather than through Stmt, so that OnBindVar can be hooked
// before Parse runs.
TEST(OracleSqlDriver, BindVariablesStandAsNamesAndFireTheEvent) {
  auto tokens = Tokenize(u"SELECT :a FROM t WHERE x = :b");
  TLzParserOracleSql p;
  std::vector<std::u16string> names;
  p.TokenList = tokens.get();
  p.DbVendor = dbvOracle;
  // Each bind variable reaches the event by its bare name, without the colon, in source order; the
  // writable third argument is left untouched.
  p.OnBindVar = [&](TComponent*, const std::u16string& Name, std::u16string&) {
    names.push_back(Name);
  };
  // The variables stand where names may stand, so the statement parses with 0.
  EXPECT_EQ(p.Parse(), 0);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(Narrow(names[0]), "a");
  EXPECT_EQ(Narrow(names[1]), "b");
}

TEST(OracleSqlDriver, RepairEventMaySkipTheOffendingToken) {
  auto tokens = Tokenize(u"SELECT a FROM t garbage garbage2");
  TLzParserOracleSql p;
  p.TokenList = tokens.get();
  p.DbVendor = dbvOracle;
  int asked = 0, reports = 0;
  // Counts syntax reports; it must stay at 0, because the repair event takes the only error before
  // any report is made.
  p.OnSyntaxError = [&](uint8_t, const std::u16string&, const std::u16string&, int32_t, int32_t) {
    ++reports;
    return true;
  };
  p.OnParserTokenError = [&](TComponent*, TSourceToken*&, int32_t, const std::u16string&,
                             TActionOnParseError& Action, int32_t&, bool&) {
    ++asked;
    Action = aopContinue;  // no roll-back: the offending token is skipped
  };
  // "garbage" is the table alias; "garbage2" is skipped.
  EXPECT_EQ(p.Parse(), 0);
  // Only "garbage2" is offending, since "garbage" is the alias. Skipping it leaves nothing to fail
  // on, so Parse returns 0 after a single question.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(reports, 0);
}

// With Rollback set to 1, the ")" is read again after the repair and fails a second time. That
// second failure goes to OnSyntaxError, so the parse ends with 1: one question, one report.
TEST(OracleSqlDriver, RepairWithRollBackReadsTheTokenAgainAndReportsTheSecondError) {
  auto tokens = Tokenize(u"SELECT a FROM t WHERE )");
  TLzParserOracleSql p;
  p.TokenList = tokens.get();
  p.DbVendor = dbvOracle;
  int asked = 0, reports = 0;
  p.OnSyntaxError = [&](uint8_t, const std::u16string&, const std::u16string&, int32_t, int32_t) {
    ++reports;
    return true;
  };
  p.OnParserTokenError = [&](TComponent*, TSourceToken*&, int32_t, const std::u16string&,
                             TActionOnParseError& Action, int32_t& Rollback, bool&) {
    ++asked;
    Action = aopContinue;
    Rollback = 1;
  };
  EXPECT_EQ(p.Parse(), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(reports, 1);
}

// The failure comes from building the tree, not from a syntax report: its message lands in
// s.Failure, and the result is still 1.
TEST(OracleSqlDriver, SecondOrderByFailsWithTheBuilderMessage) {
  Stmt s(u"(SELECT a FROM t ORDER BY a) ORDER BY b");
  EXPECT_EQ(s.Result, 1);
  EXPECT_EQ(Narrow(s.Failure), "Multiple ORDER BY clauses not allowed");
}

// Every prefix of real statements ends cleanly: no crash, an answer of 0 or 1.
TEST(OracleSqlDriver, EveryPrefixOfAStatementEndsCleanly) {
  // Each statement is cut after every token count. Each prefix is rebuilt from the texts of the
  // full statement's tokens and parsed anew.
  for (const char16_t* full :
       {u"SELECT DISTINCT a.b, count(*) OVER (PARTITION BY c ORDER BY d DESC NULLS LAST) n "
        u"FROM t x LEFT OUTER JOIN u USING (k) WHERE a(+) = b AND c NOT BETWEEN 1 AND 2 "
        u"START WITH p = 1 CONNECT BY PRIOR q = p GROUP BY ROLLUP(a, (b, c)) HAVING sum(x) > 1 "
        u"UNION ALL (SELECT 1 FROM dual) ORDER BY 1 FOR UPDATE OF t.a WAIT 5",
        u"MERGE INTO t a USING (SELECT * FROM s) b ON (a.k = b.k) WHEN MATCHED THEN UPDATE "
        u"SET a.v = b.v WHEN NOT MATCHED THEN INSERT (k, v) VALUES (b.k, b.v)",
        u"CREATE GLOBAL TEMPORARY TABLE t (a NUMBER(10,2) DEFAULT 0 NOT NULL, b VARCHAR2(20 CHAR) "
        u"CONSTRAINT fk REFERENCES u (x) ON DELETE CASCADE, CONSTRAINT pk PRIMARY KEY (a)) "
        u"ON COMMIT DELETE ROWS PCTFREE 10 STORAGE (INITIAL 64 K NEXT 1 M) NOLOGGING",
        u"ALTER TABLE t DROP (a, b) CASCADE CONSTRAINTS CHECKPOINT 100 ENABLE VALIDATE "
        u"PRIMARY KEY EXCEPTIONS INTO e",
        u"SELECT CAST(a AS INTERVAL DAY(2) TO SECOND(3)), TRIM(LEADING '0' FROM x), "
        u"EXTRACT(YEAR FROM d), INTERVAL '5-3' YEAR(3) TO MONTH, DATE '2004-01-01', "
        u"CASE WHEN a = 1 THEN 'x' ELSE 'y' END FROM t"}) {
    const std::u16string text = full;
    auto all = Tokenize(text);
    // n runs from 0, an empty text, up to Count() inclusive, so every length up to the whole token
    // list is tried.
    for (int32_t n = 0; n <= all->Count(); ++n) {
      std::u16string prefix;
      for (int32_t i = 0; i < n; ++i) prefix += all->Items(i)->Text;
      Stmt s(prefix);
      EXPECT_TRUE(s.Result == 0 || s.Result == 1) << Narrow(prefix);
      // No prefix may make the tree builder throw; a prefix must either parse or fail through the
      // normal report path.
      EXPECT_TRUE(s.Failure.empty()) << Narrow(prefix);
    }
    // The full text must be accepted with no report, so a rejected prefix above can only come from
    // cutting the statement short.
    Stmt whole(text);
    EXPECT_EQ(whole.Result, 0) << Narrow(text);
    EXPECT_TRUE(whole.Errors.empty()) << Narrow(text);
  }
}

// ---- Acceptance by grammar area ------------------------------------------------------------

struct Case {
  // The statement text, and whether the parse must return 0 for it.
  const char16_t* Sql;
  bool Accepted;
};

TEST(OracleSqlGrammar, AcceptsAndRejectsAsTheGrammarSays) {
  // The rows come in contrasting pairs. For example, "type" is taken as a column alias with or
  // without AS and as a table alias after AS, but not as a bare table alias. "end" is a name only
  // after AS.
  const Case cases[] = {
      // Keywords as names.
      {u"SELECT COUNT FROM t", true}, {u"SELECT varchar2 FROM t", true},
      {u"SELECT a FROM user", true}, {u"SELECT a type FROM t", true},
      {u"SELECT a AS type FROM t", true}, {u"SELECT a FROM t AS type", true},
      {u"SELECT a FROM t type", false}, {u"SELECT a cast FROM t", true},
      {u"SELECT a FROM t cast", false}, {u"SELECT end FROM t", false},
      {u"SELECT a AS end FROM t", true}, {u"SELECT a FROM date", true},
      {u"SELECT a AS date FROM t", false}, {u"SELECT FROM FROM t", false},
      {u"SELECT like(a) FROM t", true}, {u"SELECT extract(a) FROM t", false},
      {u"SELECT rollup FROM t", true}, {u"SELECT a FROM t GROUP BY rollup", true},
      {u"SELECT TRIM(BOTH FROM x) FROM t", true}, {u"SELECT TRIM(BOTH - x) FROM t", true},
      // Expressions.
      {u"SELECT a FROM t WHERE a < b < c", false}, {u"SELECT a FROM t WHERE a LIKE b LIKE c", false},
      {u"SELECT a FROM t WHERE a = b = c", true}, {u"SELECT a FROM t WHERE a % NULL = 1", false},
      {u"SELECT a FROM t WHERE a || NULL = 1", true}, {u"SELECT a AND b FROM t", false},
      {u"SELECT (a AND b) FROM t", true}, {u"SELECT t.* FROM t", true},
      {u"SELECT a FROM t WHERE x IS NOT OF TYPE (ONLY s.ty)", true},
      {u"SELECT a FROM t WHERE (a, b) OVERLAPS (c, d)", true},
      {u"SELECT a FROM t WHERE x BETWEEN PRIOR a AND b", false},
      // DML.
      {u"INSERT INTO t VALUES (1 x)", true}, {u"INSERT INTO t VALUES (a = 1 AND b = 2)", false},
      {u"INSERT INTO t VALUES ((a = 1 AND b = 2))", true},
      {u"UPDATE t SET (a, b) = (SELECT c, d FROM u)", true},
      {u"UPDATE t SET (a, b) = ANY (SELECT c, d FROM u)", false},
      {u"MERGE INTO t USING s ON (a = b) WHEN MATCHED THEN UPDATE SET x = 1 WHEN NOT MATCHED "
       u"THEN INSERT (x) VALUES (1)", false},
      // DDL.
      {u"LOCK TABLE t IN ROW EXCLUSIVE MODE", false}, {u"ALTER TABLE t CACHE ADD (a NUMBER)", false},
      {u"CREATE TABLE t (a FLOAT(10,2))", false}, {u"CREATE TABLE t (a VARCHAR2 VARYING)", false},
      {u"CREATE TABLE t (a s.ty)", false}, {u"CREATE TABLE t (c DEFAULT DEFAULT 1)", true},
      {u"CREATE TABLE t (c DEFAULT)", true},
  };
  for (const Case& c : cases) {
    Stmt s(c.Sql);
    // Acceptance means Result 0; any other answer counts as rejection, whether or not a report was
    // made.
    EXPECT_EQ(s.Result == 0, c.Accepted) << Narrow(c.Sql);
  }
}

// ---- Raw tree shapes -------------------------------------------------------------------------

TEST(OracleSqlShape, QueriesKeepTheirClausesAndParentheses) {
  {
    // Set operators chain to the left: the root holds the last one, MINUS, and its left operand is
    // the UNION of the first two queries.
    Stmt s(u"SELECT a FROM t UNION SELECT b FROM u MINUS SELECT c FROM v");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SetOp, sotMinus);
    ASSERT_NE(m->LeftOperand, nullptr);
    EXPECT_EQ(m->LeftOperand->SetOp, sotUnion);
  }
  {
    Stmt s(u"SELECT a FROM t UNION ALL SELECT b FROM u");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SetOp, sotUnionAll);
    // ALL keeps a token of its own on the set-operation node.
    EXPECT_EQ(Text(m->SetOpAllToken), "ALL");
  }
  {
    // Both pairs around the whole query count as outer. The root's own token list holds the four
    // parentheses ahead of SELECT, not in source order.
    Stmt s(u"((SELECT a FROM dual))");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->OuterParenCount, 2);
    EXPECT_EQ(m->InnerParenCount, 0);
    EXPECT_EQ(Texts(*m->Tokens), "(|(|)|)|SELECT");
  }
  {
    // Once ORDER BY sits inside the outer pair, one pair counts as outer and one as inner. The
    // order clause still hangs on the root.
    Stmt s(u"((SELECT a FROM dual) ORDER BY a)");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->OuterParenCount, 1);
    EXPECT_EQ(m->InnerParenCount, 1);
    EXPECT_NE(m->OrderByNode, nullptr);
  }
  {
    // BULK COLLECT sets a flag, and its words join INTO in the into node's tokens. START WITH
    // written before CONNECT BY sets StartWithFirst.
    Stmt s(u"SELECT a BULK COLLECT INTO x FROM t START WITH x = 1 CONNECT BY PRIOR y = x");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->BulkCollect, 1);
    EXPECT_EQ(Texts(*m->IntoNode->Tokens), "BULK|COLLECT|INTO");
    ASSERT_NE(m->HierarchicalClause, nullptr);
    EXPECT_EQ(m->HierarchicalClause->StartWithFirst, 1);
    EXPECT_EQ(Texts(*m->HierarchicalClause->Tokens), "START|WITH|CONNECT|BY");
    auto* prior = AsExpr(m->HierarchicalClause->ConnectByCondition);
    ASSERT_NE(prior, nullptr);
    EXPECT_EQ(prior->ExprType, Expr_Other);  // PRIOR takes the whole comparison
  }
  {
    // The grammar accepts the over-long wait value. FOR UPDATE OF with two qualified columns fills
    // a two-item column list.
    Stmt s(u"SELECT a FROM t FOR UPDATE OF t.a, t.b WAIT 99999999999");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->ForUpdateClause, nullptr);
    EXPECT_EQ(m->ForUpdateClause->ForUpdateKind, 1);
    EXPECT_EQ(m->ForUpdateClause->ColumnList->Count(), 2);
    EXPECT_EQ(m->ForUpdateClause->WaitOption->IntSlot1, 0);  // too large for 32 bits
  }
  {
    // NULLS FIRST gives the first key a NullsOrder of 1. The second key, written without any NULLS
    // words, has 0 yet still carries a NullsGroup node.
    Stmt s(u"SELECT a FROM t ORDER BY a DESC NULLS FIRST, b");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    auto* first = Item<TLz_SortGroupBy>(m->SortClause, 0);
    auto* second = Item<TLz_SortGroupBy>(m->SortClause, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->NullsOrder, 1);
    EXPECT_EQ(second->NullsOrder, 0);
    EXPECT_NE(second->NullsGroup, nullptr);
  }
}

TEST(OracleSqlShape, JoinsAndTableReferences) {
  {
    // Joins nest to the left: FROM item 0 is the last join, INNER ... USING, and its left item is
    // the LEFT OUTER JOIN. That join keeps OUTER in its second token slot.
    Stmt s(u"SELECT 1 FROM a LEFT OUTER JOIN b ON x INNER JOIN c USING (d, e)");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    auto* outer = Item<TLz_JoinExpr>(m->FromList, 0);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->JoinType, jetInner);
    auto* inner = dynamic_cast<TLz_JoinExpr*>(outer->LeftItem);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->JoinType, jetLeftOuter);
    EXPECT_EQ(Text(inner->JoinWords->TokenSlot2), "OUTER");
    EXPECT_EQ(outer->Qualification->QualKind, 1);
    EXPECT_EQ(outer->Qualification->UsingList->Count(), 2);
  }
  {
    // TABLE(...) sets TableFunctionFlag and keeps TABLE and its parentheses as the reference's own
    // tokens. "@remote" hangs off the table name as a trailing token and node.
    Stmt s(u"SELECT 1 FROM TABLE(f(x)) t, emp@remote");
    auto* m = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(m, nullptr);
    auto* coll = Item<TLz_TableRef>(m->FromList, 0);
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(coll->TableFunctionFlag, 1);
    EXPECT_EQ(Texts(*coll->Tokens), "TABLE|(|)");
    auto* linked = Item<TLz_TableRef>(m->FromList, 1);
    ASSERT_NE(linked, nullptr);
    auto* name = dynamic_cast<TLz_Attr*>(linked->TableItem);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Text(name->TrailingToken), "@");
    EXPECT_NE(name->TrailingNode, nullptr);
  }
}

TEST(OracleSqlShape, DmlStatements) {
  {
    // A column list after the target sets HasArgs. RETURNING ... INTO gives the returning clause
    // mode 1.
    Stmt s(u"INSERT INTO t (a, b) VALUES (1, 2) RETURNING a INTO :x");
    auto* i = s.RootAs<TLz_InsertStmt>();
    ASSERT_NE(i, nullptr);
    ASSERT_NE(i->TargetTable, nullptr);
    EXPECT_EQ(i->TargetTable->HasArgs, 1);
    EXPECT_EQ(i->ValuesList->Count(), 2);
    ASSERT_NE(i->ReturningClause, nullptr);
    EXPECT_EQ(i->ReturningClause->Mode, 1);
  }
  {
    // With a query as the source, SelectSource is set and the target's item is a plain name.
    Stmt s(u"INSERT INTO t SELECT a FROM s");
    auto* i = s.RootAs<TLz_InsertStmt>();
    ASSERT_NE(i, nullptr);
    EXPECT_NE(i->SelectSource, nullptr);
    EXPECT_NE(dynamic_cast<TLz_Attr*>(i->TargetTable->TableItem), nullptr);
  }
  {
    // DELETE without FROM is recorded as a flag, and the statement's own tokens hold only DELETE.
    Stmt s(u"DELETE t WHERE a = 1");
    auto* d = s.RootAs<TLz_DeleteStmt>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FromOmitted, 1);
    EXPECT_EQ(Texts(*d->Tokens), "DELETE");
  }
  {
    // Even with no WHERE in the text, UPDATE gets a WhereClause node whose condition is null. Each
    // SET item is stored as a comparison expression.
    Stmt s(u"UPDATE t SET a = 1");
    auto* u = s.RootAs<TLz_UpdateStmt>();
    ASSERT_NE(u, nullptr);
    ASSERT_NE(u->WhereClause, nullptr);
    EXPECT_EQ(u->WhereCondition, nullptr);
    auto* set = Item<TLzCustomExpression>(u->SetList, 0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->ExprType, Expr_Comparison);
  }
  {
    // A subquery after USING fills UsingQuery and leaves UsingTable null. The NOT MATCHED part
    // keeps NOT in its second token slot and holds the insert as a dummy node whose second list
    // has one value.
    Stmt s(u"MERGE INTO t a USING (SELECT k FROM s) b ON (a.k = b.k) WHEN MATCHED THEN UPDATE "
           u"SET v = 1 WHEN NOT MATCHED THEN INSERT (k) VALUES (b.k)");
    auto* m = s.RootAs<TLz_MergeStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->UsingQuery, nullptr);
    EXPECT_EQ(m->UsingTable, nullptr);
    EXPECT_EQ(Text(m->NotMatchedPart->TokenSlot2), "NOT");
    auto* ins = dynamic_cast<TLz_DummyNode*>(m->NotMatchedPart->NodeSlot1);
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->List2->Count(), 1);
  }
}

TEST(OracleSqlShape, ExpressionsGroupByTheirLevels) {
  {
    // The raw tree as the parser leaves it has AND at the top, with the OR beneath it as its
    // operand.
    Stmt s(u"SELECT 1 FROM t WHERE a = 1 OR b = 2 AND c = 3");
    auto* w = Where(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ExprType, Expr_AND);
    EXPECT_EQ(AsExpr(w->Operand)->ExprType, Expr_OR);
  }
  {
    // NOT LIKE sits above the comparison x = a, which becomes its operand.
    Stmt s(u"SELECT 1 FROM t WHERE x = a NOT LIKE b");
    auto* w = Where(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ExprType, Expr_NotLike);
    EXPECT_EQ(AsExpr(w->Operand)->ExprType, Expr_Comparison);
  }
  {
    // Both NOT and IN stay among the expression's own tokens.
    Stmt s(u"SELECT 1 FROM t WHERE x NOT IN (1, 2)");
    auto* w = Where(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ExprType, Expr_NotIn);
    EXPECT_EQ(Texts(*w->Tokens), "NOT|IN");
  }
  {
    // "(+)" turns the column under the comparison into an outer-join expression.
    Stmt s(u"SELECT 1 FROM t WHERE a.b(+) = c");
    auto* w = Where(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AsExpr(w->Operand)->ExprType, Expr_OuterJoin);
  }
  {
    // Under the ">", the minus node is on top and the "^" node is its operand.
    Stmt s(u"SELECT 1 FROM t WHERE a ^ -b > 0");
    auto* w = Where(s);
    ASSERT_NE(w, nullptr);
    auto* minus = AsExpr(w->Operand);
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(Text(minus->OperatorToken), "-");
    EXPECT_EQ(Text(AsExpr(minus->Operand)->OperatorToken), "^");
  }
}

TEST(OracleSqlShape, CallsNamesAndLiterals) {
  // A single select list with seven targets, reached by index 0 to 6 through TargetExpr.
  Stmt s(u"SELECT count(DISTINCT a, b), rank() OVER (PARTITION BY a ORDER BY b), "
         u"CAST(a AS NUMBER(5)), INTERVAL '5-3' YEAR(3) TO MONTH, s.t.c, :a INDICATOR :b, "
         u"CASE a WHEN 1 THEN 'x' ELSE 'y' END FROM t");
  ASSERT_EQ(s.Result, 0);
  // Yields the function call under target i, or null when there is no such target or its operand
  // is not a call.
  auto call = [&](int i) {
    auto* e = TargetExpr(s, i);
    return e ? dynamic_cast<TLz_FuncCall*>(e->Operand) : nullptr;
  };
  ASSERT_NE(call(0), nullptr);
  EXPECT_EQ(call(0)->DistinctArg, 1);
  EXPECT_EQ(Text(call(0)->QuantifierToken), "DISTINCT");
  ASSERT_NE(call(1), nullptr);
  ASSERT_NE(call(1)->AnalyticPart, nullptr);
  EXPECT_EQ(call(1)->AnalyticPart->PartitionList->Count(), 1);
  EXPECT_NE(call(1)->AnalyticPart->OrderPart, nullptr);
  ASSERT_NE(call(2), nullptr);
  // CAST keeps its target type, whose length token is the "5" written in the text.
  EXPECT_EQ(call(2)->FuncKind, 2);
  ASSERT_NE(call(2)->CastType, nullptr);
  EXPECT_EQ(call(2)->CastType->TypeKind, 11);
  EXPECT_EQ(Text(call(2)->CastType->LengthToken), "5");
  auto* interval = dynamic_cast<TLz_A_Const*>(TargetExpr(s, 3)->Operand);
  ASSERT_NE(interval, nullptr);
  // The interval constant keeps its leading precision 3 as a node, and all eight of its tokens
  // stay with it.
  EXPECT_EQ(interval->ConstKind, 107 - 1);
  EXPECT_EQ(interval->LeadingPrecision->IntSlot1, 3);
  EXPECT_EQ(interval->IntervalEnd->IntSlot1, 2);
  EXPECT_EQ(Texts(*interval->Tokens), "INTERVAL|'5-3'|YEAR|(|3|)|TO|MONTH");
  auto* name = dynamic_cast<TLz_Attr*>(TargetExpr(s, 4)->Operand);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(Text(name->HeadToken), "s");
  EXPECT_EQ(name->Parts->Count(), 2);
  // ":a INDICATOR :b" becomes a constant node that has no ConstToken.
  auto* ind = dynamic_cast<TLz_A_Const*>(TargetExpr(s, 5)->Operand);
  ASSERT_NE(ind, nullptr);
  EXPECT_EQ(ind->ConstKind, 12);
  EXPECT_EQ(ind->ConstToken, nullptr);
  // For CASE the target expression itself is the case node, not its operand; the input expression
  // and ELSE are both kept.
  auto* kase = dynamic_cast<TLzCaseExpression*>(TargetExpr(s, 6));
  ASSERT_NE(kase, nullptr);
  EXPECT_NE(kase->InputExpr, nullptr);
  EXPECT_NE(kase->ElseExpr, nullptr);
}

// A keyword used as a column name keeps the code the lexer gave it, while its text stays as
// written.
TEST(OracleSqlShape, KeywordNameKeepsItsKeywordCode) {
  Stmt s(u"SELECT count FROM t");
  auto* e = TargetExpr(s);
  ASSERT_NE(e, nullptr);
  auto* name = dynamic_cast<TLz_Attr*>(e->Operand);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->HeadToken->TokenCode, 548);
  EXPECT_EQ(Text(name->HeadToken), "count");
}

TEST(OracleSqlShape, DdlStatements) {
  {
    // NUMBER(10,2) keeps "2" as its scale token. NOT DEFERRABLE becomes a dummy node among the
    // column's constraint items. The table-level key is a named constraint, and PCTFREE and
    // NOLOGGING make two physical property items.
    Stmt s(u"CREATE GLOBAL TEMPORARY TABLE t (a NUMBER(10,2) NOT DEFERRABLE, "
           u"CONSTRAINT pk PRIMARY KEY (a)) ON COMMIT PRESERVE ROWS PCTFREE 10 NOLOGGING");
    auto* c = s.RootAs<TLz_CreateTableStmt>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->TableKind, 5);
    ASSERT_EQ(c->ElementList->Count(), 2);
    auto* col = Item<TLzColumnDef>(c->ElementList, 0);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->DataType->TypeKind, 11);
    EXPECT_EQ(Text(col->DataType->ScaleToken), "2");
    EXPECT_NE(Item<TLz_DummyNode>(col->ConstraintItems, 0), nullptr);
    auto* pk = Item<TLzConstraint>(c->ElementList, 1);
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(Narrow(pk->ConstraintName), "pk");
    EXPECT_EQ(pk->IsTableLevel, 1);
    ASSERT_NE(c->OnCommitClause, nullptr);
    ASSERT_NE(c->PhysicalProperties, nullptr);
    EXPECT_EQ(c->PhysicalProperties->Items->Count(), 2);
    EXPECT_EQ(Item<TLz_DummyNode>(c->PhysicalProperties->Items, 1)->IntSlot1, 673);
  }
  {
    // The column still gets a data type node, although only DEFAULT words and a value follow its
    // name.
    Stmt s(u"CREATE TABLE t (c DEFAULT DEFAULT 1)");
    auto* c = s.RootAs<TLz_CreateTableStmt>();
    ASSERT_NE(c, nullptr);
    auto* col = Item<TLzColumnDef>(c->ElementList, 0);
    ASSERT_NE(col, nullptr);
    ASSERT_NE(col->DataType, nullptr);
    EXPECT_EQ(col->DataType->TypeKind, 2);
  }
  {
    // Each of the three options becomes its own option item, and the statement node keeps no
    // tokens of its own.
    Stmt s(u"ALTER TABLE t PCTFREE 20 NOLOGGING CACHE");
    auto* a = s.RootAs<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->OptionList->Count(), 3);
    EXPECT_EQ(Item<TLzAlterTableOption>(a->OptionList, 0)->OptionKind, 7);
    EXPECT_EQ(Item<TLzAlterTableOption>(a->OptionList, 2)->OptionKind, 9);
    EXPECT_EQ(a->Tokens->Count(), 0);
  }
  {
    // With no plain options, OptionList stays null. The enable clause is a dummy node in
    // EnableDisableList whose third node slot is set and whose second is empty.
    Stmt s(u"ALTER TABLE t ENABLE VALIDATE PRIMARY KEY EXCEPTIONS INTO e");
    auto* a = s.RootAs<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->OptionList, nullptr);
    auto* state = Item<TLz_DummyNode>(a->EnableDisableList, 0);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->IntSlot1, 6);
    EXPECT_EQ(state->NodeSlot2, nullptr);
    EXPECT_NE(state->NodeSlot3, nullptr);
  }
  {
    // OR REPLACE, FORCE and WITH CHECK OPTION CONSTRAINT are stored as flags and a name. The
    // view's tokens list OR and REPLACE after AS, not in source order.
    Stmt s(u"CREATE OR REPLACE FORCE VIEW v (a) AS SELECT a FROM t WITH CHECK OPTION CONSTRAINT c");
    auto* v = s.RootAs<TLz_CreateViewSqlStatement>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->OrReplace, 1);
    EXPECT_EQ(v->ForceKind, 1);
    EXPECT_EQ(v->CheckOption, 2);
    EXPECT_EQ(Narrow(v->ConstraintName), "c");
    EXPECT_EQ(Texts(*v->Tokens), "CREATE|VIEW|AS|OR|REPLACE");
  }
}

}  // namespace
}  // namespace qs::oratest
