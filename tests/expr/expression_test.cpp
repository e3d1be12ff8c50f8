#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/expr_fixture.h"

namespace qs::ptest {
namespace {

using Texts = std::vector<std::u16string>;

// ---------------------------------------------------------------------------------
// Walks by kind

TEST(ExpressionWalk, OperatorShapeWithAndWithoutQuantifier) {
  OptionsGuard guard;
  Tokens T(u"a = ANY b");
  Nodes n;
  struct Case {
    uint8_t quantifier;
    Texts walk;
  };
  const Case cases[] = {
      {0, {u"a", u"=", u"b"}},  // a quantifier token without a quantifier is not walked
      {1, {u"a", u"=", u"ANY", u"b"}},
      {3, {u"a", u"=", u"ANY", u"b"}},
      {4, {u"a", u"=", u"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.quantifier));
    auto* e = Expr(n, Expr_Comparison, n.Ident(T[0]), T[1], n.Ident(T[3]));
    e->QuantifierToken = T[2];
    e->Quantifier = c.quantifier;
    EXPECT_EQ(WalkTexts(e), c.walk);
  }
}

TEST(ExpressionWalk, MultiWordOperatorsWalkTheirWordsInPlace) {
  OptionsGuard guard;
  Nodes n;
  struct Case {
    const char* name;
    TLzOpType kind;
    std::u16string source;  // operand, operator words, right operand (or none)
    int words;
    bool right;
  };
  const Case cases[] = {
      // IS [NOT] NULL: the operand, then the words after everything else.
      {"is null", Expr_IsNull, u"a IS NULL", 2, false},
      {"is not null", Expr_IsNotNull, u"a IS NOT NULL", 3, false},
      // Word shape: the words stand where the operator would.
      {"not in", Expr_NotIn, u"a NOT IN b", 2, true},
      {"not like", Expr_NotLike, u"a NOT LIKE b", 2, true},
      {"not between", Expr_NotBetween, u"a NOT BETWEEN b", 2, true},
      {"at time zone", Expr_AtTimeZone, u"a AT TIME ZONE b", 3, true},
      {"day to second", Expr_DayToSecond, u"a DAY TO SECOND", 3, false},
      {"year to month", Expr_YearToMonth, u"a YEAR TO MONTH", 3, false},
      {"double star", Expr_DoubleStar, u"a * * b", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    auto* e = Expr(n, c.kind, n.Ident(T[0]));
    for (int i = 1; i <= c.words; ++i) e->Tokens->Add(T[i]);
    // The first word as operator token too, as some grammars store it: walked only once.
    e->OperatorToken = c.kind == Expr_IsNull || c.kind == Expr_IsNotNull ? nullptr : T[1];
    if (c.right) e->RightOperand = n.Ident(T[c.words + 1]);
    EXPECT_EQ(WalkTexts(e), SolidTexts(T));
  }
}

TEST(ExpressionWalk, IsNullWalksItsWordsAfterTheRightOperand) {
  OptionsGuard guard;
  Tokens T(u"a = b IS NULL");
  Nodes n;
  auto* e = Expr(n, Expr_IsNull, n.Ident(T[0]), T[1], n.Ident(T[2]));
  AddTokens(e, {T[3], T[4]});
  EXPECT_EQ(WalkTexts(e), SolidTexts(T));
}

TEST(ExpressionWalk, SingleChildKinds) {
  OptionsGuard guard;
  Tokens T(u"x");
  Nodes n;
  for (TLzOpType kind : {Expr_subquery, Expr_Attr, Expr_Ident, Expr_Const, Expr_FuncCall}) {
    SCOPED_TRACE(int(kind));
    // An operator token on these kinds is not theirs to walk.
    auto* e = Expr(n, kind, n.Ident(T[0]), T[0], n.Ident(T[0]));
    EXPECT_EQ(WalkTexts(e), Texts{u"x"});
  }
}

TEST(ExpressionWalk, ParenthesisUsesSourceTokensOrSyntheticOnes) {
  OptionsGuard guard;
  Tokens T(u"( a = 1 )");
  Nodes n;
  auto content = [&] { return Expr(n, Expr_Comparison, n.Ident(T[1]), T[2], n.Ident(T[3])); };

  auto* withTokens = Expr(n, Expr_Parenthesis, content());
  AddTokens(withTokens, {T[0], T[4]});
  EXPECT_EQ(WalkTexts(withTokens), SolidTexts(T));
  EXPECT_EQ(PlainText(withTokens), u"( a = 1 )");

  auto* synthetic = Expr(n, Expr_Parenthesis, content());
  EXPECT_EQ(WalkTexts(synthetic), SolidTexts(T));
  // Synthetic tokens are in no list: each adds a blank before its text.
  EXPECT_EQ(PlainText(synthetic), u" (a = 1  )");
}

TEST(ExpressionWalk, ItemListsWalkSeparatorsWithTheExpressionsCommaAsFallback) {
  OptionsGuard guard;
  Tokens T(u"( a ; b c )");
  Nodes n;
  // b carries ";" as its separator, c has none and gets the expression's ",".
  TLz_List* items = n.List({n.Ident(T[1]), n.Ident(T[3], T[2]), n.Ident(T[4])});
  const Texts walked{u"a", u";", u"b", u",", u"c"};

  for (TLzOpType kind : {Expr_QualifiedNamelist, Expr_exprlist}) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(WalkTexts(Expr(n, kind, items)), walked);
  }
  auto* paren = Expr(n, Expr_Parenthesis, items);
  AddTokens(paren, {T[0], T[5]});
  EXPECT_EQ(WalkTexts(paren), (Texts{u"(", u"a", u";", u"b", u",", u"c", u")"}));

  // A name list holds tokens; their separators are LinkTokens.
  Tokens N(u"x ; y z");
  N[2]->LinkToken = N[1];
  TLz_List* names = n.List({N[0], N[2], N[3]});
  EXPECT_EQ(WalkTexts(Expr(n, Expr_namelist, names)), (Texts{u"x", u";", u"y", u",", u"z"}));

  // A qualified name list may be absent.
  EXPECT_EQ(WalkTexts(Expr(n, Expr_QualifiedNamelist)), Texts{});
}

TEST(ExpressionWalk, FunctionArgumentsWithClosingPart) {
  OptionsGuard guard;
  Tokens T(u"a , b ORDER x BY");
  Nodes n;
  auto list = [&] { return n.List({n.Ident(T[0]), n.Ident(T[2], T[1])}); };

  // Exactly two tokens: token 0, the right operand, token 1.
  auto* twoTokens = Expr(n, Expr_func_exprs, list(), T[3], n.Ident(T[4]));
  AddTokens(twoTokens, {T[3], T[5]});
  EXPECT_EQ(WalkTexts(twoTokens), (Texts{u"a", u",", u"b", u"ORDER", u"x", u"BY"}));

  // Otherwise the operator token and the right operand.
  auto* plain = Expr(n, Expr_func_exprs, list(), T[3], n.Ident(T[4]));
  EXPECT_EQ(WalkTexts(plain), (Texts{u"a", u",", u"b", u"ORDER", u"x"}));
}

TEST(ExpressionWalk, GroupingForms) {
  OptionsGuard guard;
  Tokens T(u"GROUPING SETS ( a , b )");
  Nodes n;
  auto list = [&] { return n.List({n.Ident(T[3]), n.Ident(T[5], T[4])}); };

  auto* rollupSynthetic = Expr(n, Expr_Rollup, list(), T[0]);
  EXPECT_EQ(WalkTexts(rollupSynthetic), (Texts{u"GROUPING", u"(", u"a", u",", u"b", u")"}));
  auto* cube = Expr(n, Expr_Cube, list(), T[0]);
  AddTokens(cube, {T[2], T[6]});
  EXPECT_EQ(WalkTexts(cube), (Texts{u"GROUPING", u"(", u"a", u",", u"b", u")"}));

  // Fewer than three tokens: the synthetic "sets", "(" and ")".
  auto* setsSynthetic = Expr(n, Expr_GroupingSets, list(), T[0]);
  AddTokens(setsSynthetic, {T[2], T[6]});
  const Texts synthetic{u"GROUPING", u"sets", u"(", u"a", u",", u"b", u")"};
  EXPECT_EQ(WalkTexts(setsSynthetic), synthetic);
  TokenWalk w;
  setsSynthetic->Iterate(&w);
  EXPECT_EQ(w.Texts, synthetic);

  auto* sets = Expr(n, Expr_GroupingSets, list(), T[0]);
  AddTokens(sets, {T[1], T[2], T[6]});
  EXPECT_EQ(WalkTexts(sets), SolidTexts(T));
  EXPECT_EQ(PlainText(sets), u"GROUPING SETS ( a , b )");
}

TEST(ExpressionWalk, SyntheticSetsTokensAreTheNodesOwn) {
  OptionsGuard guard;
  Nodes n;
  auto* e = Expr(n, Expr_GroupingSets);
  TokenWalk w;
  e->Iterate(&w);
  ASSERT_EQ(w.Texts, (Texts{u"sets", u"(", u")"}));
  EXPECT_EQ(e->SetsToken->GetOwner(), e);
  EXPECT_EQ(e->LParenToken->GetOwner(), e);
  EXPECT_EQ(e->RParenToken->GetOwner(), e);
}

TEST(ExpressionWalk, TokenOnlyKinds) {
  OptionsGuard guard;
  Tokens T(u"{ ts '2000' }");
  Nodes n;
  auto* stamp = Expr(n, Expr_Mssql_timestamp_literal, n.Ident(T[0]), T[0]);
  AddTokens(stamp, {T[0], T[1], T[2], T[3]});
  EXPECT_EQ(WalkTexts(stamp), SolidTexts(T));

  auto* condition = Expr(n, Expr_Plsql_sql_condition);
  AddTokens(condition, {T[0], T[1], T[2], T[3]});
  EXPECT_EQ(WalkTexts(condition), (Texts{u"{", u"ts", u"'2000'"}));

  auto* unsupported = Expr(n, Expr_NotSupported, n.Ident(T[0]), T[1], n.Ident(T[2]));
  AddTokens(unsupported, {T[3]});
  EXPECT_EQ(WalkTexts(unsupported), Texts{});
}

// A positional token the node lacks ends that node's walk; the enclosing walk goes on.
TEST(ExpressionWalk, MissingPositionalTokenEndsOnlyThatNodesWalk) {
  OptionsGuard guard;
  Tokens T(u"x ( a y");
  Nodes n;
  auto* stamp = Expr(n, Expr_Mssql_timestamp_literal);
  AddTokens(stamp, {T[0]});
  auto* paren = Expr(n, Expr_Parenthesis, n.Ident(T[2]));
  AddTokens(paren, {T[1]});  // no ")"
  auto* outer = Expr(n, Expr_exprlist, n.List({stamp, paren, n.Ident(T[3])}));
  EXPECT_EQ(WalkTexts(outer), (Texts{u"x", u",", u"(", u"a", u",", u"y"}));
}

}  // namespace
}  // namespace qs::ptest
