// Node shapes of queries: clauses, LIMIT, set operations, parentheses, FROM items and joins.
#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

// Checks the nodes the MySQL parser builds for whole queries: ORDER BY, LIMIT and FOR UPDATE
// clauses, parentheses around a query, TOP, set operations, target and FROM lists, aliases and
// joins. Each test parses through Stmt, takes the root as a TLz_SelectStmt or reaches into its
// lists with Item, and compares clause pointers, counts and keyword tokens. Tokens are compared as
// text, where an absent one is expected to read "<nil>". Token lists are compared through Texts,
// joined with "|".
TEST(MySqlQuery, LimitForms) {
  struct {
    const char16_t* Sql;
    const char *Count, *Offset, *OffsetWord, *Comma;
  } cases[] = {
      {u"SELECT a FROM t LIMIT 10", "10", "<nil>", "<nil>", "<nil>"},
      {u"SELECT a FROM t LIMIT 5, 10", "10", "5", "<nil>", ","},
      {u"SELECT a FROM t LIMIT 10 OFFSET 5", "10", "5", "OFFSET", "<nil>"},
  };
  for (const auto& c : cases) {
    Stmt s(c.Sql);
    auto* sel = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(sel, nullptr) << Narrow(c.Sql);
    TLz_SelectLimitClause* l = sel->LimitClause;
    ASSERT_NE(l, nullptr) << Narrow(c.Sql);
    EXPECT_EQ(Text(l->LimitKeyword), "LIMIT");
    // Worked example: "LIMIT 5, 10" puts 10 in CountToken and 5 in OffsetToken and keeps the
    // comma, while "LIMIT 10 OFFSET 5" keeps the OFFSET keyword instead.
    EXPECT_EQ(Text(l->CountToken), c.Count) << Narrow(c.Sql);
    EXPECT_EQ(Text(l->OffsetToken), c.Offset) << Narrow(c.Sql);
    EXPECT_EQ(Text(l->OffsetKeyword), c.OffsetWord) << Narrow(c.Sql);
    EXPECT_EQ(Text(l->CommaToken), c.Comma) << Narrow(c.Sql);
    EXPECT_EQ(l->Parser, nullptr);  // made outside the node factory
  }
}

TEST(MySqlQuery, OrderLimitAndForUpdateAttachToTheSelect) {
  Stmt s(u"SELECT a FROM t ORDER BY a DESC LIMIT 10 FOR UPDATE NOWAIT");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  ASSERT_NE(sel->SortClause, nullptr);
  auto* item = Item<TLz_SortGroupBy>(sel->SortClause, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->DirectionToken), "DESC");
  // With no NULLS words written, the item holds -9999 in NullsOrder and no NullsGroup.
  EXPECT_EQ(item->NullsOrder, -9999);
  EXPECT_EQ(item->NullsGroup, nullptr);
  ASSERT_NE(sel->OrderByNode, nullptr);
  EXPECT_EQ(Texts(*sel->OrderByNode->Tokens), "ORDER|BY");
  ASSERT_NE(sel->LimitClause, nullptr);
  ASSERT_NE(sel->ForUpdateClause, nullptr);
  // FOR UPDATE followed by NOWAIT gives ForUpdateKind 3, with NOWAIT kept as text in the wait
  // option.
  EXPECT_EQ(sel->ForUpdateClause->ForUpdateKind, 3);
  ASSERT_NE(sel->ForUpdateClause->WaitOption, nullptr);
  EXPECT_EQ(Narrow(sel->ForUpdateClause->WaitOption->TextSlot1), "NOWAIT");
}

TEST(MySqlQuery, SortByUsingKeepsTheOperator) {
  Stmt s(u"SELECT a FROM t ORDER BY a USING <");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  auto* item = Item<TLz_SortGroupBy>(sel->SortClause, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->DirectionToken), "USING");
  EXPECT_EQ(Text(item->UsingOperatorToken), "<");
}

TEST(MySqlQuery, ForUpdateOfAndWait) {
  Stmt s(u"SELECT a FROM t FOR UPDATE OF t.a, b WAIT 5");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  TLz_for_update_clause* f = sel->ForUpdateClause;
  ASSERT_NE(f, nullptr);
  // With OF and WAIT the kind is 1; the OF columns are listed, the wait count is stored as the
  // integer 5, and WAIT is not among the clause's tokens.
  EXPECT_EQ(f->ForUpdateKind, 1);
  ASSERT_NE(f->ColumnList, nullptr);
  EXPECT_EQ(f->ColumnList->Count(), 2);
  EXPECT_EQ(f->WaitOption->IntSlot1, 5);
  EXPECT_EQ(Texts(*f->Tokens), "FOR|UPDATE|OF");
}

TEST(MySqlQuery, ParenthesesAroundAQueryAreCountedOnce) {
  // Pairs inside the clauses a query takes are inner, pairs around a whole query are outer;
  // the pairs counted at a first attached clause are not lost at a second. Either way they
  // land around the SELECT token.
  struct {
    const char16_t* Sql;
    int Outer, Inner;
    bool Sort, Limit, ForUpdate;
  } cases[] = {
      {u"((SELECT a FROM t ORDER BY a)) LIMIT 3", 0, 2, true, true, false},
      {u"((SELECT a FROM t))", 2, 0, false, false, false},
      {u"((SELECT a FROM t) ORDER BY a) FOR UPDATE", 0, 2, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    Stmt s(c.Sql);
    auto* sel = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->SortClause != nullptr, c.Sort);
    EXPECT_EQ(sel->LimitClause != nullptr, c.Limit);
    EXPECT_EQ(sel->ForUpdateClause != nullptr, c.ForUpdate);
    EXPECT_EQ(sel->OuterParenCount, c.Outer);
    EXPECT_EQ(sel->InnerParenCount, c.Inner);
    EXPECT_EQ(Texts(*sel->Tokens), "(|(|)|)|SELECT");
    // In every case the pairs total 2, so the SELECT token sits at index 2 * 2 = 4, after the four
    // parentheses.
    EXPECT_EQ(Text(sel->Tokens->Items(2 * (sel->OuterParenCount + sel->InnerParenCount))),
              "SELECT");
  }
}

TEST(MySqlQuery, TopClause) {
  Stmt s(u"SELECT TOP 5 PERCENT WITH TIES a FROM t");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  TLzTopClause* top = sel->TopClause;
  ASSERT_NE(top, nullptr);
  // PERCENT and WITH TIES set flags, and the number token holds 5; the clause keeps its keywords
  // but not the number in its token list.
  EXPECT_TRUE(top->percent);
  EXPECT_TRUE(top->withties);
  EXPECT_EQ(Text(top->NumberToken), "5");
  EXPECT_EQ(Texts(*top->Tokens), "TOP|PERCENT|WITH|TIES");
}

TEST(MySqlQuery, SetOperations) {
  struct {
    const char16_t* Sql;
    uint8_t Op;
    const char* All;
  } cases[] = {
      {u"SELECT a FROM t UNION SELECT b FROM u", sotUnion, "<nil>"},
      {u"SELECT a FROM t UNION ALL SELECT b FROM u", sotUnionAll, "ALL"},
      {u"SELECT a FROM t INTERSECT ALL SELECT b FROM u", sotIntersect, "ALL"},
      {u"SELECT a FROM t MINUS SELECT b FROM u", sotMinus, "<nil>"},
  };
  for (const auto& c : cases) {
    Stmt s(c.Sql);
    auto* sel = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(sel, nullptr) << Narrow(c.Sql);
    EXPECT_EQ(sel->SetOp, c.Op) << Narrow(c.Sql);
    // ALL is kept as a token only when written; the combined node owns no tokens itself, and its
    // two queries hang from LeftOperand and RightOperand.
    EXPECT_EQ(Text(sel->SetOpAllToken), c.All) << Narrow(c.Sql);
    ASSERT_NE(sel->LeftOperand, nullptr);
    ASSERT_NE(sel->RightOperand, nullptr);
    EXPECT_EQ(sel->Tokens->Count(), 0);
  }
}

TEST(MySqlQuery, SetOperatorsGroupFromTheLeftAndOrderTheWhole) {
  Stmt s(u"SELECT a FROM t UNION SELECT b FROM u MINUS SELECT c FROM v ORDER BY 1");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  // UNION then MINUS groups as (t UNION u) MINUS v, and the trailing ORDER BY attaches to that top
  // node.
  EXPECT_EQ(sel->SetOp, sotMinus);
  ASSERT_NE(sel->LeftOperand, nullptr);
  EXPECT_EQ(sel->LeftOperand->SetOp, sotUnion);
  EXPECT_NE(sel->SortClause, nullptr);
}

TEST(MySqlQuery, PlainSelectHasEmptyGroupsAndStarTarget) {
  Stmt s(u"SELECT * FROM t");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  ASSERT_NE(sel->DistinctClause, nullptr);
  // Even a bare SELECT has a distinct clause of kind 0 and dummy nodes for INTO, WHERE, GROUP BY
  // and HAVING, while the lists and conditions they would hold stay null.
  EXPECT_EQ(sel->DistinctClause->DistinctKind, 0);
  for (TLz_DummyNode* group : {sel->IntoNode, sel->WhereNode, sel->GroupByOptions, sel->HavingNode})
    ASSERT_NE(group, nullptr);
  EXPECT_EQ(sel->IntoList, nullptr);
  EXPECT_EQ(sel->WhereCondition, nullptr);
  EXPECT_EQ(sel->GroupByList, nullptr);
  EXPECT_EQ(sel->HavingCondition, nullptr);
  TLzCustomExpression* star = TargetExpr(s);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->ExprType, Expr_Ident);
  auto* ident = dynamic_cast<TLz_Ident*>(star->Operand);
  ASSERT_NE(ident, nullptr);
  // The * target is an Expr_Ident over a TLz_Ident token.
  EXPECT_EQ(Text(ident->Token), "*");
}

TEST(MySqlQuery, DistinctIntoGroupHaving) {
  Stmt s(u"SELECT DISTINCT ON (a, b) a INTO x FROM t GROUP BY a HAVING count(*) > 1");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  // DISTINCT ON gives kind 2 with its two expressions; its parentheses join DISTINCT and ON in the
  // token list.
  EXPECT_EQ(sel->DistinctClause->DistinctKind, 2);
  EXPECT_EQ(sel->DistinctClause->Exprs->Count(), 2);
  EXPECT_EQ(Texts(*sel->DistinctClause->Tokens), "DISTINCT|ON|(|)");
  ASSERT_NE(sel->IntoList, nullptr);
  // Here the INTO node holds -9999 in IntSlot1 and only the INTO token.
  EXPECT_EQ(sel->IntoNode->IntSlot1, -9999);
  EXPECT_EQ(Texts(*sel->IntoNode->Tokens), "INTO");
  EXPECT_EQ(Texts(*sel->GroupByOptions->Tokens), "GROUP|BY");
  EXPECT_NE(sel->HavingCondition, nullptr);
}

TEST(MySqlQuery, ColumnAliases) {
  Stmt s(u"SELECT a AS x.y, d AS 'e', f g FROM t");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_EQ(s.Result, 0);
  ASSERT_NE(sel, nullptr);
  auto* r0 = Item<TLz_ResTarget>(sel->TargetList, 0);
  ASSERT_NE(r0, nullptr);
  // a AS x.y is a dotted alias: AliasParts holds two names, and y links back to the dot before it.
  EXPECT_EQ(r0->AsWritten, 1);
  ASSERT_NE(r0->AliasClause, nullptr);
  EXPECT_EQ(r0->AliasClause->HasAs, 1);
  EXPECT_EQ(Text(r0->AliasClause->AsToken), "AS");
  ASSERT_NE(r0->AliasClause->AliasParts, nullptr);
  EXPECT_EQ(r0->AliasClause->AliasParts->Count(), 2);
  auto* y = dynamic_cast<TSourceToken*>(r0->AliasClause->AliasParts->Items(1));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(Text(y->LinkToken), ".");
  auto* r2 = Item<TLz_ResTarget>(sel->TargetList, 1);
  // A quoted alias keeps its quotes in the token text.
  EXPECT_EQ(Text(r2->AliasClause->AliasToken), "'e'");
  auto* r3 = Item<TLz_ResTarget>(sel->TargetList, 2);
  EXPECT_EQ(r3->AliasClause->HasAs, 0);
  // A bare alias has HasAs 0; the comma before the third target is its SeparatorToken.
  EXPECT_EQ(Text(r3->SeparatorToken), ",");
}

TEST(MySqlQuery, FromItemsAndDerivedTables) {
  Stmt s(u"SELECT x FROM a, (SELECT x FROM t) v");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  ASSERT_EQ(sel->FromList->Count(), 2);
  EXPECT_EQ(Texts(*sel->FromNode->Tokens), "FROM");
  auto* second = Item<TLz_TableRef>(sel->FromList, 1);
  ASSERT_NE(second, nullptr);
  // The comma is held by the second FROM item, and the derived table is a select statement counted
  // as one outer pair of parentheses, aliased without AS.
  EXPECT_EQ(Text(second->SeparatorToken), ",");
  auto* derived = dynamic_cast<TLz_SelectStmt*>(second->TableItem);
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->OuterParenCount, 1);
  ASSERT_NE(second->AliasClause, nullptr);
  EXPECT_EQ(Text(second->AliasClause->AliasToken), "v");
  EXPECT_EQ(second->AliasClause->HasAs, 0);
}

TEST(MySqlQuery, JoinTypesAndWords) {
  struct {
    const char16_t* Sql;
    uint8_t Type;
    const char *Word1, *Word2;
    bool HasQual;
  } cases[] = {
      {u"SELECT x FROM a JOIN b ON x", jetJoin, nullptr, nullptr, true},
      {u"SELECT x FROM a CROSS JOIN b", jetCross, nullptr, nullptr, false},
      {u"SELECT x FROM a NATURAL JOIN b", jetNatural, nullptr, nullptr, false},
      {u"SELECT x FROM a LEFT JOIN b ON x", jetLeft, "LEFT", "<nil>", true},
      {u"SELECT x FROM a LEFT OUTER JOIN b ON x", jetLeftOuter, "LEFT", "OUTER", true},
      {u"SELECT x FROM a RIGHT JOIN b ON x", jetRight, "RIGHT", "<nil>", true},
      {u"SELECT x FROM a FULL OUTER JOIN b ON x", jetFullOuter, "FULL", "OUTER", true},
      {u"SELECT x FROM a INNER JOIN b USING (c, d)", jetInner, "INNER", "<nil>", true},
  };
  for (const auto& c : cases) {
    Stmt s(c.Sql);
    auto* sel = s.RootAs<TLz_SelectStmt>();
    ASSERT_NE(sel, nullptr) << Narrow(c.Sql);
    auto* j = Item<TLz_JoinExpr>(sel->FromList, 0);
    ASSERT_NE(j, nullptr) << Narrow(c.Sql);
    EXPECT_EQ(j->JoinType, c.Type) << Narrow(c.Sql);
    // CROSS and NATURAL joins carry no qualification; every other row has ON or USING.
    EXPECT_EQ(j->Qualification != nullptr, c.HasQual) << Narrow(c.Sql);
    // Only LEFT, RIGHT, FULL and INNER joins keep their words in JoinWords; plain, CROSS and
    // NATURAL joins have none, and a missing OUTER reads as "<nil>".
    if (c.Word1) {
      ASSERT_NE(j->JoinWords, nullptr);
      EXPECT_EQ(Text(j->JoinWords->TokenSlot1), c.Word1);
      EXPECT_EQ(Text(j->JoinWords->TokenSlot2), c.Word2);
    } else {
      EXPECT_EQ(j->JoinWords, nullptr);
    }
  }
}

TEST(MySqlQuery, UsingAndOnQualifications) {
  Stmt s(u"SELECT x FROM a INNER JOIN b USING (c, d)");
  auto* j = Item<TLz_JoinExpr>(s.RootAs<TLz_SelectStmt>()->FromList, 0);
  ASSERT_NE(j, nullptr);
  // USING gives QualKind 1 with its column list and keeps USING and the parentheses as tokens.
  EXPECT_EQ(j->Qualification->QualKind, 1);
  ASSERT_NE(j->Qualification->UsingList, nullptr);
  EXPECT_EQ(j->Qualification->UsingList->Count(), 2);
  EXPECT_EQ(Texts(*j->Qualification->Tokens), "USING|(|)");
  Stmt on(u"SELECT x FROM a JOIN b ON a.x = b.x");
  auto* j2 = Item<TLz_JoinExpr>(on.RootAs<TLz_SelectStmt>()->FromList, 0);
  ASSERT_NE(j2, nullptr);
  // ON gives QualKind 2 with a condition; the join's own token list is just JOIN.
  EXPECT_EQ(j2->Qualification->QualKind, 2);
  EXPECT_NE(j2->Qualification->OnCondition, nullptr);
  EXPECT_EQ(Texts(*j2->Tokens), "JOIN");
}

TEST(MySqlQuery, JoinsGroupFromTheLeftUnlessQualifiedLater) {
  Stmt left(u"SELECT x FROM a JOIN b ON x JOIN c ON y");
  auto* outer = Item<TLz_JoinExpr>(left.RootAs<TLz_SelectStmt>()->FromList, 0);
  ASSERT_NE(outer, nullptr);
  // Each ON closes the join just before it, so "a JOIN b ON x JOIN c ON y" nests the first join on
  // the left.
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(outer->LeftItem), nullptr);
  EXPECT_NE(dynamic_cast<TLz_TableRef*>(outer->RightItem), nullptr);

  Stmt nested(u"SELECT x FROM a JOIN b JOIN c ON x ON y");
  auto* outer2 = Item<TLz_JoinExpr>(nested.RootAs<TLz_SelectStmt>()->FromList, 0);
  ASSERT_NE(outer2, nullptr);
  // Two joins before two ONs nest the other way, a JOIN (b JOIN c ON x) ON y, with the inner join
  // on the right.
  EXPECT_NE(dynamic_cast<TLz_TableRef*>(outer2->LeftItem), nullptr);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(outer2->RightItem), nullptr);
}

TEST(MySqlQuery, ParenthesisedJoinIsNested) {
  Stmt s(u"SELECT x FROM (a JOIN b ON x) j");
  auto* j = Item<TLz_JoinExpr>(s.RootAs<TLz_SelectStmt>()->FromList, 0);
  ASSERT_NE(j, nullptr);
  // Parentheses around a join make a jetNested wrapper: the inner join sits in LeftItem, RightItem
  // is null, and the alias and parentheses belong to the wrapper.
  EXPECT_EQ(j->JoinType, jetNested);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(j->LeftItem), nullptr);
  EXPECT_EQ(j->RightItem, nullptr);
  ASSERT_NE(j->AliasClause, nullptr);
  EXPECT_EQ(Text(j->AliasClause->AliasToken), "j");
  EXPECT_EQ(Texts(*j->Tokens), "(|)");
}

TEST(MySqlQuery, TableAliases) {
  Stmt s(u"SELECT x FROM t AS s.u, v AS 'x', w y");
  auto* sel = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(sel, nullptr);
  auto* t = Item<TLz_TableRef>(sel->FromList, 0);
  // Table aliases follow the same rules as column aliases: dotted after AS, quoted with AS, bare
  // with HasAs 0.
  ASSERT_EQ(t->AliasClause->AliasParts->Count(), 2);
  auto* u = dynamic_cast<TSourceToken*>(t->AliasClause->AliasParts->Items(1));
  EXPECT_EQ(Text(u->LinkToken), ".");
  auto* v = Item<TLz_TableRef>(sel->FromList, 1);
  EXPECT_EQ(Text(v->AliasClause->AliasToken), "'x'");
  EXPECT_EQ(v->AliasClause->HasAs, 1);
  auto* w = Item<TLz_TableRef>(sel->FromList, 2);
  EXPECT_EQ(Text(w->AliasClause->AliasToken), "y");
  EXPECT_EQ(w->AliasClause->HasAs, 0);
}

}  // namespace
}  // namespace qs::mysqltest
