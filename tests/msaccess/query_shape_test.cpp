// The raw trees the MS Access grammar builds for queries and expressions.
#include <gtest/gtest.h>

#include "msaccess_support.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::msaccesstest {
namespace {

// Casts the parse's root to a raw select. It yields null when the root is another node kind or
// when no root was kept, so callers that dereference the result depend on an earlier
// ASSERT_TRUE(Accepted()).
TLz_SelectStmt* Select(const Parsed& P) { return P.Root<TLz_SelectStmt>(); }

// Each row pairs a query with the DistinctKind its DISTINCT node must carry and the keyword tokens
// that node must own. Only the DISTINCT ON row is expected to hold expressions: two, one each for
// a and b.
TEST(MsaccessQueryShape, DistinctKinds) {
  struct Row {
    const char16_t* Sql;
    int Kind;
    // The expected Texts of the node's own token list, joined with "|"; empty when no keyword is
    // written.
    const char* Tokens;
  };
  for (const Row& r : {Row{u"SELECT a FROM t", 0, ""},
                       Row{u"SELECT DISTINCT a FROM t", 1, "DISTINCT"},
                       Row{u"SELECT DISTINCT ON (a, b) c FROM t", 2, "DISTINCT|ON|(|)"},
                       Row{u"SELECT ALL a FROM t", 3, "ALL"},
                       Row{u"SELECT UNIQUE a FROM t", 4, "UNIQUE"},
                       Row{u"SELECT DISTINCTROW a FROM t", 5, "DISTINCTROW"}}) {
    // Labels every failure in this iteration with the query text, so a failing row can be told
    // from the others.
    SCOPED_TRACE(Narrow(r.Sql));
    Parsed p(r.Sql);
    ASSERT_TRUE(p.Accepted());
    TLz_SelectDistinct* d = Select(p)->DistinctClause;
    ASSERT_NE(d, nullptr);  // a DISTINCT node always exists
    EXPECT_EQ(d->DistinctKind, r.Kind);
    EXPECT_EQ(Texts(*d->Tokens), r.Tokens);
    // KeywordToken is set exactly when a keyword is written, which is every row except kind 0.
    EXPECT_EQ(d->KeywordToken != nullptr, r.Kind != 0);
    EXPECT_EQ(ListCount(d->Exprs), r.Kind == 2 ? 2 : 0);
  }
}

// TOP keeps only TOP and PERCENT in its own token list, and the number as a separate token field.
// Without TOP the select has no top clause at all, unlike the holders of the other clauses.
TEST(MsaccessQueryShape, TopClause) {
  Parsed p(u"SELECT TOP 10 PERCENT a FROM t");
  ASSERT_TRUE(p.Accepted());
  TLzTopClause* top = Select(p)->TopClause;
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->percent);
  EXPECT_FALSE(top->withties);
  // Compared by pointer: NumberToken must be the very token the lexer made for "10", not just a
  // token with the same text.
  EXPECT_EQ(top->NumberToken, p.Token(u"10"));
  EXPECT_EQ(Texts(*top->Tokens), "TOP|PERCENT");

  Parsed plain(u"SELECT TOP 10 a FROM t");
  ASSERT_TRUE(plain.Accepted());
  EXPECT_FALSE(Select(plain)->TopClause->percent);
  // The temporary Parsed lives until the end of the full expression, so the root taken from it is
  // still valid for the comparison.
  EXPECT_EQ(Select(Parsed(u"SELECT a FROM t"))->TopClause, nullptr);
}

// Even "SELECT 1" gets FROM, WHERE, INTO, GROUP BY and HAVING holders, with empty token lists and
// null content. The full query then shows that each holder owns only its own keywords.
TEST(MsaccessQueryShape, ClauseHoldersAlwaysExist) {
  Parsed p(u"SELECT 1");
  ASSERT_TRUE(p.Accepted());
  TLz_SelectStmt* s = Select(p);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->FromNode, nullptr);
  // The holder exists, but the list of FROM items stays null because no FROM is written.
  EXPECT_EQ(s->FromList, nullptr);
  EXPECT_EQ(s->FromNode->Tokens->Count(), 0);
  ASSERT_NE(s->WhereNode, nullptr);
  EXPECT_EQ(s->WhereCondition, nullptr);
  EXPECT_NE(s->IntoNode, nullptr);
  EXPECT_NE(s->GroupByOptions, nullptr);
  EXPECT_NE(s->HavingNode, nullptr);
  // The statement itself owns only SELECT; every clause keyword goes to its holder.
  EXPECT_EQ(Texts(*s->Tokens), "SELECT");

  Parsed full(u"SELECT a INTO b FROM t WHERE c GROUP BY a, d HAVING e ORDER BY a DESC, d");
  ASSERT_TRUE(full.Accepted());
  s = Select(full);
  EXPECT_EQ(ListCount(s->IntoList), 1);
  EXPECT_EQ(Texts(*s->IntoNode->Tokens), "INTO");
  EXPECT_EQ(ListCount(s->FromList), 1);
  EXPECT_EQ(Texts(*s->WhereNode->Tokens), "WHERE");
  EXPECT_EQ(ListCount(s->GroupByList), 2);
  EXPECT_EQ(Texts(*s->GroupByOptions->Tokens), "GROUP|BY");
  EXPECT_NE(s->HavingCondition, nullptr);
  ASSERT_EQ(ListCount(s->SortClause), 2);
  EXPECT_EQ(Texts(*s->OrderByNode->Tokens), "ORDER|BY");
  // Sort items are kept in source order: a DESC first, then d.
  auto* first = dynamic_cast<TLz_SortGroupBy*>(s->SortClause->Items(0));
  auto* second = dynamic_cast<TLz_SortGroupBy*>(s->SortClause->Items(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->DirectionToken, full.Token(u"DESC"));
  EXPECT_EQ(second->DirectionToken, nullptr);
  // Token(u",", 1) is the second comma in the query. The first comma is in "GROUP BY a, d", so
  // this is the comma before d in ORDER BY.
  EXPECT_EQ(second->SeparatorToken, full.Token(u",", 1));
  // With no NULLS wording in the query, the test expects NullsOrder -9999 and no NullsGroup node.
  EXPECT_EQ(first->NullsOrder, -9999);
  EXPECT_EQ(first->NullsGroup, nullptr);
}

// WITH (x) after a table fills Hints and sets HintsFlag 1. A bare parenthesised list, written
// either right after the name or after the alias, fills ArgList and sets HasArgs instead. A
// parenthesised select becomes the table item of a derived reference.
TEST(MsaccessQueryShape, TableReferenceForms) {
  Parsed hints(u"SELECT a FROM t WITH (x)");
  ASSERT_TRUE(hints.Accepted());
  auto* t = dynamic_cast<TLz_TableRef*>(Select(hints)->FromList->Items(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(ListCount(t->Hints), 1);
  EXPECT_EQ(t->HintsFlag, 1);
  EXPECT_EQ(Texts(*t->Tokens), "(|)|WITH");  // the order the table printer reads them in

  // "(x)" is tried both before and after the alias y; both positions must give the same shape.
  for (const char16_t* sql : {u"SELECT a FROM t (x) y", u"SELECT a FROM t y (x)"}) {
    SCOPED_TRACE(Narrow(sql));
    Parsed p(sql);
    ASSERT_TRUE(p.Accepted());
    t = dynamic_cast<TLz_TableRef*>(Select(p)->FromList->Items(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ListCount(t->ArgList), 1);
    EXPECT_EQ(t->HasArgs, 1);
    EXPECT_EQ(t->HintsFlag, 0);
    EXPECT_EQ(Texts(*t->Tokens), "(|)");
    ASSERT_NE(t->AliasClause, nullptr);
    EXPECT_EQ(t->AliasClause->AliasToken, p.Token(u"y"));
  }

  Parsed derived(u"SELECT a FROM (SELECT b FROM u) v");
  ASSERT_TRUE(derived.Accepted());
  t = dynamic_cast<TLz_TableRef*>(Select(derived)->FromList->Items(0));
  ASSERT_NE(t, nullptr);
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(t->TableItem), nullptr);
  EXPECT_NE(t->AliasClause, nullptr);
}

// ORDER right after FROM, with nothing following it, is read as a table name. Followed by BY, it
// still opens the sort clause.
TEST(MsaccessQueryShape, OrderMayNameATable) {
  Parsed table(u"SELECT a FROM ORDER");
  ASSERT_TRUE(table.Accepted());
  auto* t = dynamic_cast<TLz_TableRef*>(Select(table)->FromList->Items(0));
  ASSERT_NE(t, nullptr);
  auto* name = dynamic_cast<TLz_Attr*>(t->TableItem);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->HeadToken, table.Token(u"ORDER"));

  Parsed clause(u"SELECT a FROM t ORDER BY a");
  ASSERT_TRUE(clause.Accepted());
  EXPECT_EQ(ListCount(Select(clause)->SortClause), 1);
}

// Each row says whether the alias belongs to the table or to the select item, whether AS is
// written, whether the alias token must be marked dotAlias, and whether the name goes to
// AliasParts instead of AliasToken. By these rows, unquoted names go to AliasParts, except the
// bare table alias "t x". A quoted name is marked unless it follows AS on a table.
TEST(MsaccessQueryShape, AliasesAndTheirMarks) {
  struct Row {
    const char16_t* Sql;
    const char16_t* AliasText;
    bool Table, HasAs, Marked, InParts;
  };
  for (const Row& r : {Row{u"SELECT a FROM t x", u"x", true, false, true, false},
                       Row{u"SELECT a FROM t AS 'x'", u"'x'", true, true, false, false},
                       Row{u"SELECT a FROM t 'x'", u"'x'", true, false, true, false},
                       Row{u"SELECT a FROM t AS x", u"x", true, true, false, true},
                       Row{u"SELECT a 'x' FROM t", u"'x'", false, false, true, false},
                       Row{u"SELECT a AS 'x' FROM t", u"'x'", false, true, true, false},
                       Row{u"SELECT a x FROM t", u"x", false, false, false, true},
                       Row{u"SELECT a AS x FROM t", u"x", false, true, false, true}}) {
    SCOPED_TRACE(Narrow(r.Sql));
    Parsed p(r.Sql);
    ASSERT_TRUE(p.Accepted());
    TLz_SelectStmt* s = Select(p);
    TLz_AliasClause* alias = nullptr;
    // Table rows read the alias from the first FROM item and the other rows from the first select
    // item. Every select-item row expects AsWritten 1, with or without AS.
    if (r.Table) {
      alias = dynamic_cast<TLz_TableRef*>(s->FromList->Items(0))->AliasClause;
    } else {
      auto* target = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(0));
      EXPECT_EQ(target->AsWritten, 1);
      alias = target->AliasClause;
    }
    ASSERT_NE(alias, nullptr);
    TSourceToken* token = p.Token(r.AliasText);
    EXPECT_EQ(alias->HasAs, r.HasAs ? 1 : 0);
    EXPECT_EQ(token->DBObjType == dotAlias, r.Marked);
    // Exactly one of AliasToken and AliasParts carries the name. When it is parts, there is a
    // single part, and it is the alias token itself.
    if (r.InParts) {
      EXPECT_EQ(alias->AliasToken, nullptr);
      ASSERT_EQ(ListCount(alias->AliasParts), 1);
      EXPECT_EQ(alias->AliasParts->Items(0), token);
    } else {
      EXPECT_EQ(alias->AliasToken, token);
    }
    if (r.HasAs) {
      EXPECT_EQ(alias->AsToken, p.Token(u"AS"));
    }
  }
}

// Each combination of join words maps to its own jet* type. Yet the join's own token list holds
// only JOIN; the other words go to JoinWords, which is null only for plain JOIN. For an ON
// qualification the test expects QualKind 2.
TEST(MsaccessQueryShape, JoinTypes) {
  struct Row {
    const char16_t* Sql;
    int Type;
  };
  for (const Row& r : {Row{u"SELECT a FROM t JOIN u ON x", jetJoin},
                       Row{u"SELECT a FROM t LEFT JOIN u ON x", jetLeft},
                       Row{u"SELECT a FROM t RIGHT JOIN u ON x", jetRight},
                       Row{u"SELECT a FROM t LEFT OUTER JOIN u ON x", jetLeftOuter},
                       Row{u"SELECT a FROM t RIGHT OUTER JOIN u ON x", jetRightOuter},
                       Row{u"SELECT a FROM t INNER JOIN u ON x", jetInner}}) {
    SCOPED_TRACE(Narrow(r.Sql));
    Parsed p(r.Sql);
    ASSERT_TRUE(p.Accepted());
    auto* j = dynamic_cast<TLz_JoinExpr*>(Select(p)->FromList->Items(0));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, r.Type);
    EXPECT_EQ(Texts(*j->Tokens), "JOIN");
    ASSERT_NE(j->Qualification, nullptr);
    EXPECT_EQ(j->Qualification->QualKind, 2);
    EXPECT_EQ(Texts(*j->Qualification->Tokens), "ON");
    EXPECT_EQ(j->JoinWords != nullptr, r.Type != jetJoin);
    auto* left = dynamic_cast<TLz_TableRef*>(j->LeftItem);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->AliasClause, nullptr);  // LEFT and RIGHT begin the join, not an alias
  }
}

// Chained joins group from the left: the outer join's left item is the first join. A parenthesised
// join becomes a jetNested join that owns the parentheses, takes the alias, keeps the inner join
// as LeftItem and has a null RightItem.
TEST(MsaccessQueryShape, JoinsGroupFromTheLeftAndNestInParentheses) {
  Parsed p(u"SELECT a FROM t JOIN u ON x JOIN v ON y");
  ASSERT_TRUE(p.Accepted());
  auto* outer = dynamic_cast<TLz_JoinExpr*>(Select(p)->FromList->Items(0));
  ASSERT_NE(outer, nullptr);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(outer->LeftItem), nullptr);
  EXPECT_NE(dynamic_cast<TLz_TableRef*>(outer->RightItem), nullptr);

  Parsed nested(u"SELECT a FROM (t INNER JOIN u ON x) AS j");
  ASSERT_TRUE(nested.Accepted());
  auto* n = dynamic_cast<TLz_JoinExpr*>(Select(nested)->FromList->Items(0));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->JoinType, jetNested);
  EXPECT_EQ(n->RightItem, nullptr);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(n->LeftItem), nullptr);
  EXPECT_EQ(Texts(*n->Tokens), "(|)");
  ASSERT_NE(n->AliasClause, nullptr);

  // FULL is a name here: the alias of t.
  Parsed full(u"SELECT a FROM t FULL JOIN u ON x");
  ASSERT_TRUE(full.Accepted());
  auto* j = dynamic_cast<TLz_JoinExpr*>(Select(full)->FromList->Items(0));
  ASSERT_NE(j, nullptr);
  // FULL is taken as t's alias here, so what remains is a plain JOIN.
  EXPECT_EQ(j->JoinType, jetJoin);
  auto* left = dynamic_cast<TLz_TableRef*>(j->LeftItem);
  ASSERT_NE(left->AliasClause, nullptr);
  EXPECT_EQ(left->AliasClause->AliasToken, full.Token(u"FULL"));
}

// The union result is a select node whose SetOp, SetOpToken and SetOpAllToken describe the
// operator. Its own token list stays empty.
TEST(MsaccessQueryShape, UnionAndOrderBy) {
  Parsed all(u"SELECT a FROM t UNION ALL SELECT b FROM u");
  ASSERT_TRUE(all.Accepted());
  TLz_SelectStmt* s = Select(all);
  EXPECT_EQ(s->SetOp, sotUnionAll);
  EXPECT_EQ(s->SetOpAllToken, all.Token(u"ALL"));
  EXPECT_EQ(s->SetOpToken, all.Token(u"UNION"));
  EXPECT_EQ(s->Tokens->Count(), 0);

  Parsed ordered(u"SELECT a FROM t UNION SELECT b FROM u UNION SELECT c FROM v ORDER BY 1");
  ASSERT_TRUE(ordered.Accepted());
  s = Select(ordered);
  EXPECT_EQ(s->SetOp, sotUnion);
  EXPECT_EQ(s->SetOpAllToken, nullptr);
  EXPECT_EQ(ListCount(s->SortClause), 1);  // the ORDER BY belongs to the whole UNION
  ASSERT_NE(s->LeftOperand, nullptr);
  EXPECT_EQ(s->LeftOperand->SetOp, sotUnion);  // UNIONs group from the left
}

// OuterParenCount counts pairs around the whole query; InnerParenCount counts pairs that an ORDER
// BY was attached after. In every case Tokens lists all the opening parentheses, then all the
// closing ones, then SELECT.
TEST(MsaccessQueryShape, ParenthesesAroundQueries) {
  Parsed twice(u"((SELECT a FROM t))");
  ASSERT_TRUE(twice.Accepted());
  TLz_SelectStmt* s = Select(twice);
  EXPECT_EQ(Texts(*s->Tokens), "(|(|)|)|SELECT");
  EXPECT_EQ(s->OuterParenCount, 2);

  Parsed ordered(u"(SELECT a FROM t) ORDER BY a");
  ASSERT_TRUE(ordered.Accepted());
  s = Select(ordered);
  EXPECT_EQ(s->OuterParenCount, 0);
  // The pair comes before ORDER BY, so it counts as inner and the outer count stays 0.
  EXPECT_EQ(s->InnerParenCount, 1);
  EXPECT_EQ(Texts(*s->Tokens), "(|)|SELECT");

  // Pairs written after the ORDER BY was attached go around the inner ones.
  Parsed outer(u"(((SELECT a FROM t)) ORDER BY a)");
  ASSERT_TRUE(outer.Accepted());
  s = Select(outer);
  // In "(((SELECT a FROM t)) ORDER BY a)" the two pairs closed before ORDER BY are inner. The one
  // enclosing the ORDER BY is outer.
  EXPECT_EQ(s->InnerParenCount, 2);
  EXPECT_EQ(s->OuterParenCount, 1);
  EXPECT_EQ(Texts(*s->Tokens), "(|(|(|)|)|)|SELECT");
}

// A second ORDER BY on a parenthesised query that already has one throws. Parsed catches the
// exception into Failure, and the parser is left with no root node.
TEST(MsaccessQueryShape, SecondOrderByEndsTheParse) {
  Parsed p(u"(SELECT a FROM t ORDER BY a) ORDER BY b");
  EXPECT_EQ(Narrow(p.Failure), "Multiple ORDER BY clauses not allowed");
  EXPECT_EQ(p.Parser.RootNode, nullptr);
}

// With two statements separated by ";", the root is the select, identified by its SELECT token.
// The DELETE after it is not examined.
TEST(MsaccessQueryShape, RootIsTheFirstStatement) {
  Parsed p(u"SELECT a FROM t; DELETE FROM u");
  ASSERT_TRUE(p.Accepted());
  TLz_SelectStmt* s = Select(p);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SelectToken, p.Token(u"SELECT"));
}

// A bare * becomes an Expr_Ident whose ident token is the star. t.* becomes an Expr_Attr whose
// single part is the second star and whose first separator is the dot.
TEST(MsaccessQueryShape, StarTargets) {
  Parsed p(u"SELECT *, t.* FROM t");
  ASSERT_TRUE(p.Accepted());
  TLzCustomExpression* star = Target(Select(p), 0);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->ExprType, Expr_Ident);
  auto* id = dynamic_cast<TLz_Ident*>(star->Operand);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Token, p.Token(u"*"));
  TLzCustomExpression* qualified = Target(Select(p), 1);
  ASSERT_NE(qualified, nullptr);
  EXPECT_EQ(qualified->ExprType, Expr_Attr);
  auto* name = dynamic_cast<TLz_Attr*>(qualified->Operand);
  ASSERT_NE(name, nullptr);
  ASSERT_EQ(ListCount(name->Parts), 1);
  // Token(u"*", 1) picks the second star, the one after "t.".
  EXPECT_EQ(name->Parts->Items(0), p.Token(u"*", 1));
  EXPECT_EQ(name->FirstSeparator, p.Token(u"."));
}

}  // namespace
}  // namespace qs::msaccesstest
