// Queries: the select node, its clause holders, parentheses, set operations and the
// trailing clauses.
#include "mssql/mssql_support.h"

#include "rtl/exceptions.h"
#include "statementstructure/sqlstatement_clauses.h"

namespace qs::mssqltest {
namespace {

// Even with no DISTINCT, INTO, WHERE, GROUP BY or HAVING written, the test expects a holder node
// for each, while the lists and conditions behind them stay null. The statement's own token list
// holds only SELECT, and FROM sits on the FROM holder.
TEST(MssqlQuery, StarSelectHasEveryClauseHolder) {
  Batch b(u"SELECT * FROM t");
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SelectToken->Text, u"SELECT");
  EXPECT_EQ(Texts(*s->Tokens), "SELECT");
  ASSERT_NE(s->DistinctClause, nullptr);
  // DistinctKind is 0 with no DISTINCT word. Later tests expect 1 for plain DISTINCT and 2 for
  // DISTINCT ON.
  EXPECT_EQ(s->DistinctClause->DistinctKind, 0);
  ASSERT_EQ(ListCount(s->TargetList), 1);
  auto* star = FirstTarget(b);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->ExprType, Expr_Ident);
  // The star target parses as an identifier expression whose token is the "*" itself.
  auto* id = dynamic_cast<TLz_Ident*>(star->Operand);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Token->Text, u"*");
  // Each holder is required to exist although none of these clauses appears in the text.
  for (TLz_DummyNode* h : {s->IntoNode, s->WhereNode, s->GroupByOptions, s->HavingNode})
    ASSERT_NE(h, nullptr);
  EXPECT_EQ(s->IntoList, nullptr);
  EXPECT_EQ(s->WhereCondition, nullptr);
  EXPECT_EQ(s->GroupByList, nullptr);
  EXPECT_EQ(s->HavingCondition, nullptr);
  EXPECT_EQ(ListCount(s->FromList), 1);
  EXPECT_EQ(Texts(*s->FromNode->Tokens), "FROM");
}

// Every clause is written once, so each holder's keyword tokens and option slots can be checked
// against known input.
TEST(MssqlQuery, ClausesAndTheirHolders) {
  Batch b(u"SELECT DISTINCT a x, b AS 'y' INTO #t FROM t WHERE CURRENT OF c "
          u"GROUP BY ALL a WITH ROLLUP HAVING COUNT(*) > 1");
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DistinctClause->DistinctKind, 1);
  EXPECT_EQ(Texts(*s->DistinctClause->Tokens), "DISTINCT");
  ASSERT_EQ(ListCount(s->TargetList), 2);
  // Items(1) is the second target, b AS 'y'. It is expected to be flagged as written with AS, to
  // keep the comma before it as its separator, and to mark the quoted alias token as an alias
  // object.
  auto* second = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(1));
  EXPECT_EQ(second->AsWritten, 1);
  EXPECT_EQ(second->SeparatorToken->Text, u",");
  EXPECT_EQ(second->AliasClause->HasAs, 1);
  EXPECT_EQ(second->AliasClause->AliasToken->DBObjType, dotAlias);
  EXPECT_EQ(ListCount(s->IntoList), 1);
  // WHERE CURRENT OF puts all three words on the WHERE holder and still yields a condition node.
  EXPECT_EQ(Texts(*s->WhereNode->Tokens), "WHERE|CURRENT|OF");
  EXPECT_NE(s->WhereCondition, nullptr);
  EXPECT_EQ(Texts(*s->GroupByOptions->Tokens), "GROUP|BY");
  // ALL, WITH and ROLLUP are expected in token slots 3 to 5 of the GROUP BY holder, not in its
  // token list, which holds only GROUP and BY.
  EXPECT_EQ(s->GroupByOptions->TokenSlot3->Text, u"ALL");
  EXPECT_EQ(s->GroupByOptions->TokenSlot4->Text, u"WITH");
  EXPECT_EQ(s->GroupByOptions->TokenSlot5->Text, u"ROLLUP");
  EXPECT_NE(s->HavingCondition, nullptr);
}

// Parentheses that wrap the whole query count as outer. Those closed before a trailing ORDER BY or
// FOR clause count as inner. For example, "((SELECT a FROM t) ORDER BY a)" gives 1 outer and 1
// inner, and "((SELECT a FROM t))" gives 2 outer and 0 inner.
TEST(MssqlQuery, ParenthesisCounts) {
  struct Case {
    const char16_t* Text;
    int32_t Outer, Inner;
    const char* Tokens;
  } cases[] = {
      {u"((SELECT a FROM t))", 2, 0, "(|(|)|)|SELECT"},
      {u"(SELECT a FROM t) ORDER BY a", 0, 1, "(|)|SELECT"},
      {u"SELECT a FROM t ORDER BY a", 0, 0, "SELECT"},
      {u"(SELECT a FROM t) FOR READ ONLY", 0, 1, "(|)|SELECT"},
      {u"((SELECT a FROM t) ORDER BY a)", 1, 1, "(|(|)|)|SELECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Batch b(c.Text);
    auto* s = b.TopAs<TLz_SelectStmt>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->OuterParenCount, c.Outer);
    EXPECT_EQ(s->InnerParenCount, c.Inner);
    // Whichever count a pair falls into, its tokens land in the statement's token list ahead of
    // SELECT, opening ones first.
    EXPECT_EQ(Texts(*s->Tokens), c.Tokens);
  }
}

// UNION ALL makes the top node the set operation. The ORDER BY after the second operand belongs to
// that node, so neither operand keeps a sort clause.
TEST(MssqlQuery, SetOperationsGroupFromTheLeftAndOwnTheTrailingClauses) {
  Batch b(u"SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1");
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SetOp, sotUnionAll);
  EXPECT_EQ(s->SetOpAllToken->Text, u"ALL");
  EXPECT_EQ(ListCount(s->SortClause), 1);
  EXPECT_EQ(Texts(*s->OrderByNode->Tokens), "ORDER|BY");
  ASSERT_NE(s->LeftOperand, nullptr);
  EXPECT_EQ(s->LeftOperand->SortClause, nullptr);
  EXPECT_EQ(s->RightOperand->SortClause, nullptr);

  // UNION followed by INTERSECT groups from the left. The top node is the INTERSECT, and the UNION
  // is its left operand. With no ALL written, the ALL token is null.
  Batch mixed(u"SELECT a FROM t UNION SELECT b FROM u INTERSECT SELECT c FROM v");
  auto* m = mixed.TopAs<TLz_SelectStmt>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->SetOp, sotIntersect);
  ASSERT_NE(m->LeftOperand, nullptr);
  EXPECT_EQ(m->LeftOperand->SetOp, sotUnion);
  EXPECT_EQ(m->SetOpAllToken, nullptr);
}

TEST(MssqlQuery, DistinctOnTopAndOptionClause) {
  Batch b(u"SELECT DISTINCT ON (a, b) TOP 10 PERCENT WITH TIES c FROM t "
          u"OPTION (MAXDOP 2, FAST 10)");
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  // DistinctKind 2 marks DISTINCT ON, which keeps both written expressions in its list and its
  // parentheses among its tokens.
  EXPECT_EQ(s->DistinctClause->DistinctKind, 2);
  EXPECT_EQ(ListCount(s->DistinctClause->Exprs), 2);
  EXPECT_EQ(Texts(*s->DistinctClause->Tokens), "DISTINCT|ON|(|)");
  ASSERT_NE(s->TopClause, nullptr);
  EXPECT_TRUE(s->TopClause->percent);
  EXPECT_TRUE(s->TopClause->withties);
  EXPECT_EQ(s->TopClause->NumberToken->Text, u"10");
  // The written number is kept as NumberToken "10", while topnumber is expected to stay 0.
  EXPECT_EQ(s->TopClause->topnumber, 0);
  EXPECT_EQ(Texts(*s->TopClause->Tokens), "TOP|PERCENT|WITH|TIES");
  ASSERT_NE(s->OptionClause, nullptr);
  ASSERT_EQ(ListCount(s->OptionClause->HintList), 2);
  // Each OPTION hint is a dummy node holding its name and value in token slots 1 and 2. Its own
  // token list is empty.
  auto* hint = dynamic_cast<TLz_DummyNode*>(s->OptionClause->HintList->Items(0));
  EXPECT_EQ(hint->TokenSlot1->Text, u"MAXDOP");
  EXPECT_EQ(hint->TokenSlot2->Text, u"2");
  EXPECT_EQ(hint->Tokens->Count(), 0);
}

TEST(MssqlQuery, SortItemsComputeAndForClauses) {
  Batch b(u"SELECT a FROM t ORDER BY a DESC, b NULLS LAST COMPUTE SUM(a), (b) BY a\n"
          u"SELECT a FROM t FOR UPDATE OF a, b WAIT 5");
  // The line break splits the text into two statements: the first checks sort items and COMPUTE,
  // the second FOR UPDATE.
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto* s = b.TopAs<TLz_SelectStmt>(0);
  ASSERT_EQ(ListCount(s->SortClause), 2);
  auto* first = dynamic_cast<TLz_SortGroupBy*>(s->SortClause->Items(0));
  auto* second = dynamic_cast<TLz_SortGroupBy*>(s->SortClause->Items(1));
  EXPECT_EQ(first->DirectionToken->Text, u"DESC");
  // A sort item with no NULLS words still has a nulls holder and NullsOrder 0. NULLS LAST gives 2
  // and puts both words on the holder.
  EXPECT_EQ(first->NullsOrder, 0);
  EXPECT_NE(first->NullsGroup, nullptr);
  EXPECT_EQ(second->NullsOrder, 2);
  EXPECT_EQ(Texts(*second->NullsGroup->Tokens), "NULLS|LAST");
  ASSERT_NE(s->ComputeClause, nullptr);
  EXPECT_EQ(ListCount(s->ComputeClause->AggregateList), 2);
  EXPECT_EQ(ListCount(s->ComputeClause->ByList), 1);
  // COMPUTE ... BY keeps both keywords on the clause. The aggregates SUM(a) and (b) go to one list
  // and the BY column to another.
  EXPECT_EQ(Texts(*s->ComputeClause->Tokens), "COMPUTE|BY");

  auto* f = b.TopAs<TLz_SelectStmt>(1);
  ASSERT_NE(f->ForUpdateClause, nullptr);
  // FOR UPDATE OF gives kind 1 with two columns. WAIT 5 keeps its number in IntSlot1 and its
  // keyword text in TextSlot1.
  EXPECT_EQ(f->ForUpdateClause->ForUpdateKind, 1);
  EXPECT_EQ(ListCount(f->ForUpdateClause->ColumnList), 2);
  ASSERT_NE(f->ForUpdateClause->WaitOption, nullptr);
  EXPECT_EQ(f->ForUpdateClause->WaitOption->IntSlot1, 5);
  EXPECT_EQ(f->ForUpdateClause->WaitOption->TextSlot1, u"WAIT");
}

// Every aggregate word of COMPUTE is kept as the aggregate's function token.
TEST(MssqlQuery, ComputeAggregateFunctions) {
  const char16_t* words[] = {u"COUNT", u"MAX", u"MIN", u"SUM", u"AVG",
                             u"STDEV", u"STDEVP", u"VAR", u"VARP"};
  std::u16string list;
  // Builds "COUNT(a), MAX(a), ..., VARP(a)". The first item gets no leading comma because the list
  // is still empty.
  for (const char16_t* w : words) list += (list.empty() ? u"" : u", ") + std::u16string(w) + u"(a)";
  Batch b(u"SELECT a FROM t COMPUTE " + list + u", (b)");
  ASSERT_TRUE(b.Errors.empty());
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s->ComputeClause, nullptr);
  TLz_List* aggregates = s->ComputeClause->AggregateList;
  // There are ten aggregates: the nine named ones plus the trailing bare "(b)", which has no
  // function token but keeps its parentheses.
  ASSERT_EQ(ListCount(aggregates), 10);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    auto* h = dynamic_cast<TLz_DummyNode*>(aggregates->Items(i));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->TokenSlot1, nullptr);
    EXPECT_EQ(h->TokenSlot1->Text, words[i]);
    EXPECT_NE(h->NodeSlot1, nullptr);
    EXPECT_EQ(Texts(*h->Tokens), "(|)");
  }
  auto* bare = dynamic_cast<TLz_DummyNode*>(aggregates->Items(9));
  EXPECT_EQ(bare->TokenSlot1, nullptr);
  EXPECT_EQ(Texts(*bare->Tokens), "(|)");
}

TEST(MssqlQuery, SecondOrderByThroughParenthesesIsRefused) {
  InitStatementModel();
  // The parser is wired up by hand and Parse must throw. Reaching the FAIL line means the outer
  // ORDER BY was attached to a query already holding one inside its parentheses.
  auto tokens = Tokenize(u"(SELECT a FROM t ORDER BY a) ORDER BY a");
  TLzParserMssqlSql parser;
  parser.TokenList = tokens.get();
  parser.DbVendor = dbvMssql;
  try {
    parser.Parse();
    FAIL() << "a second ORDER BY was attached";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Multiple ORDER BY clauses not allowed");
  }
}

}  // namespace
}  // namespace qs::mssqltest
