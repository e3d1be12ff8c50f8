// Node shapes of expressions, function calls, CASE, names and literals.
#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

// Checks the tree shapes the MySQL parser builds for expressions, function calls, CASE, dotted
// names and literals. Left and Right step from an expression to its Operand or RightOperand
// through AsExpr and return null for a null input, so they can be chained inside assertions. Each
// test parses a statement and takes an expression from its WHERE condition or a target-list entry.
// It then asserts node types, operand links and the token lists that Texts joins with "|".
TLzCustomExpression* Left(TLzCustomExpression* E) { return E ? AsExpr(E->Operand) : nullptr; }
TLzCustomExpression* Right(TLzCustomExpression* E) { return E ? AsExpr(E->RightOperand) : nullptr; }

TEST(MySqlExpr, OperatorGrouping) {
  struct {
    const char16_t* Where;
    TLzOpType Top, LeftKind, RightKind;
  } cases[] = {
      // AND and OR share one level.
      {u"a = 1 OR b = 2 AND c = 3", Expr_AND, Expr_OR, Expr_Comparison},
      // The NOT of NOT LIKE binds looser than '='.
      {u"x = a NOT LIKE b", Expr_NotLike, Expr_Comparison, Expr_Attr},
      {u"x = a LIKE b", Expr_Comparison, Expr_Attr, Expr_Comparison},
      // tkOperator binds looser than IS.
      {u"a || b IS NULL", Expr_OP, Expr_Attr, Expr_IsNull},
      {u"a + b IS NULL", Expr_IsNull, Expr_Arithmetic, Expr_OP},
      // The postfix ^ is completed before a minus.
      {u"a ^ -b", Expr_Arithmetic, Expr_Arithmetic, Expr_Attr},
      {u"x BETWEEN 1 AND 2 AND y", Expr_AND, Expr_Between, Expr_Attr},
      {u"NOT a AND b", Expr_AND, Expr_NOT, Expr_Attr},
      {u"x IN y = z", Expr_Comparison, Expr_In, Expr_Attr},
  };
  for (const auto& c : cases) {
    Stmt s(std::u16string(u"SELECT a FROM t WHERE ") + c.Where);
    TLzCustomExpression* w = Where(s);
    ASSERT_NE(w, nullptr) << Narrow(c.Where);
    // Worked example: in "a = 1 OR b = 2 AND c = 3" the top is AND, its left is the OR of the
    // first two comparisons and its right is c = 3, so the two words group from the left.
    EXPECT_EQ(w->ExprType, c.Top) << Narrow(c.Where);
    ASSERT_NE(Left(w), nullptr) << Narrow(c.Where);
    EXPECT_EQ(Left(w)->ExprType, c.LeftKind) << Narrow(c.Where);
    // For "a + b IS NULL" the IS NULL node has no right operand, so the Expr_OP in that row's last
    // column only marks the case, and the test checks for null instead.
    if (c.RightKind == Expr_OP && c.Top == Expr_IsNull) {
      EXPECT_EQ(w->RightOperand, nullptr);
    } else {
      ASSERT_NE(Right(w), nullptr) << Narrow(c.Where);
      EXPECT_EQ(Right(w)->ExprType, c.RightKind) << Narrow(c.Where);
    }
  }
}

TEST(MySqlExpr, FoldedNotKeepsItsWords) {
  Stmt s(u"SELECT a FROM t WHERE x NOT IN (1, 2)");
  TLzCustomExpression* w = Where(s);
  ASSERT_NE(w, nullptr);
  // NOT IN folds into one Expr_NotIn node whose operator token is NOT, with both words kept in its
  // token list.
  EXPECT_EQ(w->ExprType, Expr_NotIn);
  EXPECT_EQ(Text(w->OperatorToken), "NOT");
  EXPECT_EQ(Texts(*w->Tokens), "NOT|IN");
  TLzCustomExpression* list = Right(w);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ExprType, Expr_Parenthesis);
  EXPECT_EQ(Texts(*list->Tokens), "(|)");
  // The parenthesised list is an Expr_Parenthesis node holding a TLz_List, one item per value.
  auto* items = dynamic_cast<TLz_List*>(list->Operand);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Count(), 2);
}

TEST(MySqlExpr, SqlVariableIsAnIdentifierOperand) {
  Stmt s(u"SELECT a FROM t WHERE @v = 1");
  TLzCustomExpression* w = Where(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ExprType, Expr_Comparison);
  TLzCustomExpression* v = Left(w);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ExprType, Expr_Ident);
  auto* ident = dynamic_cast<TLz_Ident*>(v->Operand);
  ASSERT_NE(ident, nullptr);
  // The @ stays in the token: @v is one identifier operand, not an operator and a name.
  EXPECT_EQ(Text(ident->Token), "@v");
}

TEST(MySqlExpr, RowComparedWithAnyQuery) {
  Stmt s(u"SELECT a FROM t WHERE (a, b) = ANY (SELECT c, d FROM u)");
  TLzCustomExpression* w = Where(s);
  ASSERT_NE(w, nullptr);
  // = ANY with a subquery becomes one Expr_AllOp node with Quantifier 1; the row on the left is a
  // parenthesis node around a two-item list.
  EXPECT_EQ(w->ExprType, Expr_AllOp);
  EXPECT_EQ(w->Quantifier, 1);
  EXPECT_EQ(Text(w->QuantifierToken), "ANY");
  TLzCustomExpression* row = Left(w);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ExprType, Expr_Parenthesis);
  auto* items = dynamic_cast<TLz_List*>(row->Operand);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Count(), 2);
  EXPECT_NE(w->RightOperand, nullptr);  // the analysed query
}

TEST(MySqlExpr, BetweenAndLikeEscape) {
  Stmt s(u"SELECT a FROM t WHERE x NOT BETWEEN 1 AND 2 OR y LIKE 'a' ESCAPE '!'");
  TLzCustomExpression* w = Where(s);
  ASSERT_NE(w, nullptr);
  TLzCustomExpression* between = Left(w);
  ASSERT_NE(between, nullptr);
  EXPECT_EQ(between->ExprType, Expr_NotBetween);
  EXPECT_EQ(Texts(*between->Tokens), "NOT|BETWEEN");
  ASSERT_NE(Right(between), nullptr);
  // The bounds of NOT BETWEEN sit under an AND node on its right, while the outer OR keeps BETWEEN
  // and LIKE as its two operands.
  EXPECT_EQ(Right(between)->ExprType, Expr_AND);
  TLzCustomExpression* like = Right(w);
  ASSERT_NE(like, nullptr);
  EXPECT_EQ(like->ExprType, Expr_Comparison);
  ASSERT_NE(Right(like), nullptr);
  // ESCAPE hangs under the LIKE comparison as its right operand.
  EXPECT_EQ(Right(like)->ExprType, Expr_Escape);
}

TEST(MySqlExpr, SubqueryInDoubleParenthesesIsOneSubquery) {
  Stmt s(u"SELECT a FROM t WHERE x = ((SELECT a FROM t))");
  TLzCustomExpression* w = Where(s);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(Right(w), nullptr);
  EXPECT_EQ(Right(w)->ExprType, Expr_subquery);
}

TEST(MySqlExpr, FunctionCallForms) {
  Stmt s(u"SELECT count(*), f(), count(DISTINCT a, b), left(a, 2) FROM t");
  ASSERT_EQ(s.Result, 0);
  auto call = [&](int i) {
    TLzCustomExpression* e = TargetExpr(s, i);
    return e ? dynamic_cast<TLz_FuncCall*>(e->Operand) : nullptr;
  };
  // count(*) records the star as StarArg and QuantifierToken, with no argument list, FuncKind 0
  // and no analytic part.
  TLz_FuncCall* star = call(0);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->StarArg, 1);
  EXPECT_EQ(Text(star->QuantifierToken), "*");
  EXPECT_EQ(star->Args, nullptr);
  EXPECT_EQ(star->FuncKind, 0);
  EXPECT_EQ(star->AnalyticPart, nullptr);
  // An empty call keeps its parentheses as tokens but has neither arguments nor quantifier.
  TLz_FuncCall* empty = call(1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Args, nullptr);
  EXPECT_EQ(empty->QuantifierToken, nullptr);
  EXPECT_EQ(Text(empty->LParenToken), "(");
  EXPECT_EQ(Text(empty->RParenToken), ")");
  TLz_FuncCall* distinct = call(2);
  ASSERT_NE(distinct, nullptr);
  EXPECT_EQ(distinct->DistinctArg, 1);
  EXPECT_EQ(Text(distinct->QuantifierToken), "DISTINCT");
  ASSERT_EQ(distinct->Args->Count(), 2);
  // The comma is stored as the SeparatorToken of the item after it, so item 1 carries it.
  EXPECT_EQ(Text(dynamic_cast<TLz_Node*>(distinct->Args->Items(1))->SeparatorToken), ",");
  TLz_FuncCall* left = call(3);
  ASSERT_NE(left, nullptr);
  // left, a keyword, names the call and keeps its lowercase letters.
  EXPECT_EQ(Text(left->FuncName->HeadToken), "left");
}

TEST(MySqlExpr, SpecialFunctionForms) {
  Stmt s(
      u"SELECT EXTRACT(YEAR FROM d), TRIM(LEADING 'x' FROM s), TRIM(s), "
      u"CAST(a AS CHAR(10)), EXTRACT() FROM t");
  ASSERT_EQ(s.Result, 0);
  auto call = [&](int i) {
    TLzCustomExpression* e = TargetExpr(s, i);
    return e ? dynamic_cast<TLz_FuncCall*>(e->Operand) : nullptr;
  };
  TLz_FuncCall* extract = call(0);
  ASSERT_NE(extract, nullptr);
  // EXTRACT is a builtin of FuncKind 4: its BuiltinToken doubles as the name's head, the name
  // holds no other tokens, and YEAR FROM d is one Expr_Other argument with FROM as operator.
  EXPECT_EQ(extract->FuncKind, 4);
  EXPECT_EQ(Text(extract->BuiltinToken), "EXTRACT");
  EXPECT_EQ(extract->FuncName->HeadToken, extract->BuiltinToken);
  EXPECT_EQ(extract->FuncName->Tokens->Count(), 0);
  ASSERT_EQ(extract->Args->Count(), 1);
  auto* from = AsExpr(extract->Args->Items(0));
  ASSERT_NE(from, nullptr);
  EXPECT_EQ(from->ExprType, Expr_Other);
  EXPECT_EQ(Text(from->OperatorToken), "FROM");
  EXPECT_NE(dynamic_cast<TLz_Ident*>(from->Operand), nullptr);

  TLz_FuncCall* leading = call(1);
  ASSERT_NE(leading, nullptr);
  // TRIM is FuncKind 1; LEADING sets TrimPosition 2 and is kept as QuantifierToken, while a TRIM
  // with no specification has 0 and no quantifier.
  EXPECT_EQ(leading->FuncKind, 1);
  EXPECT_EQ(leading->TrimPosition, 2);
  EXPECT_EQ(Text(leading->QuantifierToken), "LEADING");
  TLz_FuncCall* plain = call(2);
  EXPECT_EQ(plain->TrimPosition, 0);
  EXPECT_EQ(plain->QuantifierToken, nullptr);

  TLz_FuncCall* cast = call(3);
  ASSERT_NE(cast, nullptr);
  // CAST is FuncKind 2; its single argument is an AS node whose right operand is the same type
  // node stored in CastType.
  EXPECT_EQ(cast->FuncKind, 2);
  ASSERT_NE(cast->CastType, nullptr);
  EXPECT_EQ(cast->CastType->TypeKind, 46);
  ASSERT_EQ(cast->Args->Count(), 1);
  auto* as = AsExpr(cast->Args->Items(0));
  ASSERT_NE(as, nullptr);
  EXPECT_EQ(Text(as->OperatorToken), "AS");
  EXPECT_EQ(as->RightOperand, cast->CastType);

  TLz_FuncCall* none = call(4);
  ASSERT_NE(none, nullptr);
  // EXTRACT() with nothing inside still parses, with a null argument list.
  EXPECT_EQ(none->Args, nullptr);
}

// BOTH followed by an operator is read as the specification, giving position 1; "both" alone or
// before FROM is read as a name and leaves 0.
TEST(MySqlExpr, TrimSpecificationOrName) {
  struct {
    const char16_t* Sql;
    uint8_t Position;
  } cases[] = {
      {u"SELECT TRIM(BOTH + x) FROM t", 1},
      {u"SELECT TRIM(both) FROM t", 0},
      {u"SELECT TRIM(both FROM x) FROM t", 0},
  };
  for (const auto& c : cases) {
    Stmt s(c.Sql);
    TLzCustomExpression* e = TargetExpr(s);
    auto* f = e ? dynamic_cast<TLz_FuncCall*>(e->Operand) : nullptr;
    ASSERT_NE(f, nullptr) << Narrow(c.Sql);
    EXPECT_EQ(f->TrimPosition, c.Position) << Narrow(c.Sql);
  }
}

TEST(MySqlExpr, CaseExpression) {
  Stmt s(u"SELECT CASE WHEN a = 1 THEN 'x' END FROM t");
  TLzCustomExpression* e = TargetExpr(s);
  auto* c = dynamic_cast<TLzCaseExpression*>(e);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ExprType, Expr_Case);
  // A searched CASE has neither InputExpr nor ElseExpr, yet ElsePart is still a dummy node with an
  // empty slot and no tokens; the CASE node itself keeps only CASE and END.
  EXPECT_EQ(c->InputExpr, nullptr);
  EXPECT_EQ(c->ElseExpr, nullptr);
  ASSERT_EQ(c->WhenList->Count(), 1);
  auto* when = Item<TLzCaseWhen>(c->WhenList, 0);
  EXPECT_EQ(Texts(*when->Tokens), "WHEN|THEN");
  auto* elsePart = dynamic_cast<TLz_DummyNode*>(c->ElsePart);
  ASSERT_NE(elsePart, nullptr);
  EXPECT_EQ(elsePart->NodeSlot1, nullptr);
  EXPECT_EQ(elsePart->Tokens->Count(), 0);
  EXPECT_EQ(Texts(*c->Tokens), "CASE|END");

  Stmt simple(u"SELECT CASE a WHEN 1 THEN 2 ELSE 3 END FROM t");
  auto* c2 = dynamic_cast<TLzCaseExpression*>(TargetExpr(simple));
  ASSERT_NE(c2, nullptr);
  EXPECT_NE(c2->InputExpr, nullptr);
  EXPECT_NE(c2->ElseExpr, nullptr);
}

TEST(MySqlExpr, DottedNames) {
  Stmt s(u"SELECT db.t.c, db.t.* FROM t");
  auto name = [&](int i) {
    TLzCustomExpression* e = TargetExpr(s, i);
    return e ? dynamic_cast<TLz_Attr*>(e->Operand) : nullptr;
  };
  TLz_Attr* c = name(0);
  ASSERT_NE(c, nullptr);
  // db.t.c keeps db as head with its dot in FirstSeparator; Parts holds the remaining two names,
  // each linked to the dot before it.
  EXPECT_EQ(Text(c->HeadToken), "db");
  EXPECT_EQ(Text(c->FirstSeparator), ".");
  ASSERT_EQ(c->Parts->Count(), 2);
  auto* last = dynamic_cast<TSourceToken*>(c->Parts->Items(1));
  EXPECT_EQ(Text(last), "c");
  EXPECT_EQ(Text(last->LinkToken), ".");
  TLz_Attr* star = name(1);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(Text(dynamic_cast<TSourceToken*>(star->Parts->Items(1))), "*");
}

TEST(MySqlExpr, LiteralKinds) {
  Stmt s(u"SELECT 1, 1.5, 'x', NULL FROM t");
  // ConstKind values expected for 1, 1.5, 'x' and NULL, in that order; each literal is one token,
  // the same one stored as ConstToken.
  const uint8_t kinds[] = {55, 48, 174, 64};
  for (int i = 0; i < 4; ++i) {
    TLzCustomExpression* e = TargetExpr(s, i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ExprType, Expr_Const);
    auto* c = dynamic_cast<TLz_A_Const*>(e->Operand);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstKind, kinds[i]);
    EXPECT_EQ(c->Tokens->Count(), 1);
    EXPECT_EQ(c->Tokens->Items(0), c->ConstToken);
  }
}

TEST(MySqlExpr, KeywordNamesKeepTheirKeywordCode) {
  Stmt s(u"SELECT count FROM t");
  TLzCustomExpression* e = TargetExpr(s);
  auto* a = e ? dynamic_cast<TLz_Attr*>(e->Operand) : nullptr;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Text(a->HeadToken), "count");
  // count used as a column keeps its keyword type and code rather than becoming an identifier.
  EXPECT_EQ(a->HeadToken->TokenType, ttKeyword);
  EXPECT_EQ(a->HeadToken->TokenCode, 548);  // COUNT
}

TEST(MySqlExpr, DecodeKeepsItsLettersAsWritten) {
  for (const char16_t* sql : {u"SELECT decode FROM t", u"SELECT decode(a, 1) FROM t"}) {
    Stmt s(sql);
    ASSERT_EQ(s.Result, 0) << Narrow(sql);
    // decode keeps ttDecodeKeyword whether it names a column or a call.
    EXPECT_EQ(s.Token(u"decode")->TokenType, ttDecodeKeyword) << Narrow(sql);
  }
}

}  // namespace
}  // namespace qs::mysqltest
