// Expressions: precedence, predicates, row comparisons, primaries and function calls.
#include "mssql/mssql_support.h"

namespace qs::mssqltest {
namespace {

// The WHERE condition of "SELECT 1 FROM t WHERE <Condition>".
class Where {
public:
  // Wraps the condition in a full statement, so the batch holds one top-level SELECT whose WHERE
  // is the expression under test. B is parsed in the constructor, and Get reads from it
  // afterwards.
  explicit Where(const std::u16string& Condition) : B(u"SELECT 1 FROM t WHERE " + Condition) {}
  TLzCustomExpression* operator->() const { return Get(); }
  // Returns null when the first top-level statement is not a SELECT or its WHERE is no expression,
  // so callers assert on Get before dereferencing through operator->.
  TLzCustomExpression* Get() const {
    auto* s = B.TopAs<TLz_SelectStmt>();
    return s ? AsExpr(s->WhereCondition) : nullptr;
  }
  Batch B;
};

// A compact picture of an expression tree: kind(left,right), leaves by their first token.
std::string Shape(TLzVisitedAbs* Node) {
  // "_" marks an absent operand, such as the missing left side of a prefix NOT or a unary minus:
  // "NOT a" prints NOT(_,a).
  if (!Node) return "_";
  if (auto* e = AsExpr(Node)) {
    // Column references and constants are leaves named by their first token only, so "t.*" prints
    // "t". A leaf whose operand is neither an attribute nor a constant prints "?".
    switch (e->ExprType) {
      case Expr_Attr:
      case Expr_Const: {
        auto* n = dynamic_cast<TLz_Node*>(e->Operand);
        if (auto* a = dynamic_cast<TLz_Attr*>(n)) return Narrow(a->HeadToken->Text);
        if (auto* c = dynamic_cast<TLz_A_Const*>(n)) return Narrow(c->ConstToken->Text);
        return "?";
      }
      default:
        break;
    }
    // An operator without a token of its own is shown by the number of its expression type; in the
    // cases below, the IS NULL and IN-list wrappers print as 22 and 19.
    std::string op = e->OperatorToken ? Narrow(e->OperatorToken->Text) : std::to_string(e->ExprType);
    return op + "(" + Shape(e->Operand) + "," + Shape(e->RightOperand) + ")";
  }
  // Lists, such as IN value lists, print as bracketed, comma-separated shapes. Any other node
  // prints "node", as the collation name after COLLATE does.
  if (auto* l = dynamic_cast<TLz_List*>(Node)) {
    std::string r = "[";
    for (int32_t i = 0; i < l->Count(); ++i) r += (i ? "," : "") + Shape(l->Items(i));
    return r + "]";
  }
  return "node";
}

// Each case must parse without error, and its tree is compared in Shape's notation. For example,
// "a OR b AND c" must come out as AND(OR(a,b),c), with OR grouped first.
TEST(MssqlExpression, PrecedenceAndGrouping) {
  struct Case {
    const char16_t* Text;
    const char* Shape;
  } cases[] = {
      {u"a OR b AND c", "AND(OR(a,b),c)"},
      {u"NOT a = b", "NOT(_,=(a,b))"},
      {u"NOT a AND b", "AND(NOT(_,a),b)"},
      {u"a = b = c", "=(a,=(b,c))"},
      {u"a < b = c", "=(<(a,b),c)"},
      {u"a + b * c - d", "-(+(a,*(b,c)),d)"},
      {u"- a ^ b", "^(-(_,a),b)"},
      {u"a <> b + c", "<>(a,+(b,c))"},
      {u"a || + b", "||(a,+(_,b))"},
      {u"a || * b = c", "=(*(||(a,_),b),c)"},
      {u"a % + b = c", "=(%(a,+(_,b)),c)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Where w(c.Text);
    EXPECT_TRUE(w.B.Errors.empty());
    EXPECT_EQ(Shape(w.Get()), c.Shape);
  }
}

// For each predicate, the test checks the top expression type, its shape and the tokens the top
// expression keeps itself. Multi-word operators keep all their words ("NOT|BETWEEN"), single-word
// ones keep none, and the shape shows only the first word.
TEST(MssqlExpression, Predicates) {
  struct Case {
    const char16_t* Text;
    TLzOpType Kind;
    const char* Shape;
    const char* Tokens;
  } cases[] = {
      {u"a NOT BETWEEN 1 AND 2", Expr_NotBetween, "NOT(a,AND(1,2))", "NOT|BETWEEN"},
      {u"a BETWEEN 1 AND 2 + 3", Expr_Between, "BETWEEN(a,AND(1,+(2,3)))", ""},
      {u"a LIKE 'x%' ESCAPE '!'", Expr_Comparison, "LIKE(a,ESCAPE('x%','!'))", ""},
      {u"a NOT LIKE 'x'", Expr_NotLike, "NOT(a,'x')", "NOT|LIKE"},
      {u"a IS NOT NULL", Expr_IsNotNull, "29(a,_)", "IS|NOT|NULL"},
      {u"a + b IS NULL", Expr_IsNull, "22(+(a,b),_)", "IS|NULL"},
      {u"a IN (1, 2)", Expr_In, "IN(a,19([1,2],_))", ""},
      {u"a IN (1)", Expr_In, "IN(a,19(1,_))", ""},
      {u"a NOT IN (1, 2)", Expr_NotIn, "NOT(a,19([1,2],_))", "NOT|IN"},
      {u"a COLLATE Latin1_General_CI_AS = b", Expr_Comparison, "=(COLLATE(a,node),b)", ""},
      {u"a AT TIME ZONE 'UTC' = b", Expr_Comparison, "=(AT(a,'UTC'),b)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Where w(c.Text);
    ASSERT_NE(w.Get(), nullptr);
    EXPECT_EQ(w->ExprType, c.Kind);
    EXPECT_EQ(Shape(w.Get()), c.Shape);
    EXPECT_EQ(Texts(*w->Tokens), c.Tokens);
  }
}

// Quantifier holds a number per quantifier word: 3 for ALL and 2 for SOME. The row "(a, b)" is a
// parenthesis expression that keeps both parentheses and whose operand is a list of two items.
TEST(MssqlExpression, QuantifiedAndRowComparisons) {
  Where all(u"a > ALL (SELECT b FROM u)");
  ASSERT_NE(all.Get(), nullptr);
  EXPECT_EQ(all->ExprType, Expr_AllOp);
  EXPECT_EQ(all->Quantifier, 3);
  EXPECT_EQ(all->QuantifierToken->Text, u"ALL");
  EXPECT_EQ(all->OperatorToken->Text, u">");
  EXPECT_NE(all->RightOperand, nullptr);

  Where row(u"(a, b) IN (SELECT c, d FROM u)");
  ASSERT_NE(row.Get(), nullptr);
  EXPECT_EQ(row->ExprType, Expr_In);
  auto* left = AsExpr(row->Operand);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->ExprType, Expr_Parenthesis);
  EXPECT_EQ(ListCount(dynamic_cast<TLz_List*>(left->Operand)), 2);
  EXPECT_EQ(Texts(*left->Tokens), "(|)");

  Where rows(u"(a, b) = SOME (1, 2)");
  ASSERT_NE(rows.Get(), nullptr);
  EXPECT_EQ(rows->ExprType, Expr_AllOp);
  EXPECT_EQ(rows->Quantifier, 2);
  EXPECT_EQ(AsExpr(rows->RightOperand)->ExprType, Expr_Parenthesis);
}

// The loop checks only the expression type of each first select item. The batches after it look
// inside some kinds: "t.*" is an attribute headed by "t" with "*" as its one part, @@ROWCOUNT is
// constant kind 67, and the braced timestamp literal keeps its four tokens and has no operand.
TEST(MssqlExpression, Primaries) {
  struct Case {
    const char16_t* Select;
    TLzOpType Kind;
  } cases[] = {
      {u"SELECT t.* FROM t", Expr_Attr},         {u"SELECT @@ROWCOUNT", Expr_Const},
      {u"SELECT @x", Expr_Attr},                 {u"SELECT 'x'", Expr_Const},
      {u"SELECT (a)", Expr_Parenthesis},         {u"SELECT (SELECT 1)", Expr_subquery},
      {u"SELECT COUNT(*)", Expr_FuncCall},       {u"SELECT {ts '2001-01-01'}", Expr_Mssql_timestamp_literal},
      {u"SELECT CASE WHEN a = 1 THEN 'x' END", Expr_Case},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Select));
    Batch b(c.Select);
    EXPECT_TRUE(b.Errors.empty());
    auto* e = FirstTarget(b);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ExprType, c.Kind);
  }

  Batch star(u"SELECT t.* FROM t");
  auto* name = dynamic_cast<TLz_Attr*>(FirstTarget(star)->Operand);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->HeadToken->Text, u"t");
  ASSERT_EQ(ListCount(name->Parts), 1);
  EXPECT_EQ(dynamic_cast<TSourceToken*>(name->Parts->Items(0))->Text, u"*");

  Batch sysvar(u"SELECT @@ROWCOUNT");
  auto* c = dynamic_cast<TLz_A_Const*>(FirstTarget(sysvar)->Operand);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ConstKind, 67);

  Batch ts(u"SELECT {ts '2001-01-01'}");
  EXPECT_EQ(FirstTarget(ts)->Tokens->Count(), 4);
  EXPECT_EQ(FirstTarget(ts)->Operand, nullptr);

  Batch cs(u"SELECT CASE WHEN a = 1 THEN 'x' END");
  auto* ce = dynamic_cast<TLzCaseExpression*>(FirstTarget(cs));
  ASSERT_NE(ce, nullptr);
  EXPECT_EQ(ce->InputExpr, nullptr);
  EXPECT_EQ(ListCount(ce->WhenList), 1);
  // A CASE without ELSE still gets an ElsePart node, but that node's ElseExpr is null.
  ASSERT_NE(ce->ElsePart, nullptr);
  EXPECT_EQ(ce->ElseExpr, nullptr);
  EXPECT_EQ(Texts(*ce->Tokens), "CASE|END");
}

TEST(MssqlExpression, FunctionCalls) {
  Batch b(u"SELECT COUNT(*), COUNT(DISTINCT a), CONVERT(varchar(10), d, 112), "
          u"CAST(a AS decimal(10, 2)), EXTRACT(YEAR FROM d), f()");
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(ListCount(s->TargetList), 6);
  // Digs out the function call under the I-th select item's expression; it assumes each item is a
  // result target holding an expression.
  auto call = [&](int i) {
    auto* e = AsExpr(dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(i))->Expression);
    return dynamic_cast<TLz_FuncCall*>(e->Operand);
  };
  // COUNT(*) is marked by StarArg and has no argument list. f() also has no arguments, but it
  // keeps its opening parenthesis token.
  EXPECT_EQ(call(0)->StarArg, 1);
  EXPECT_EQ(call(0)->Args, nullptr);
  EXPECT_EQ(call(1)->DistinctArg, 1);
  EXPECT_EQ(ListCount(call(1)->Args), 1);
  auto* convert = call(2);
  // CONVERT keeps all three arguments in Args, each after the first holding its separating comma.
  // Its type is also exposed in CastType and its style in ThirdArgToken.
  EXPECT_EQ(convert->FuncKind, 3);
  ASSERT_EQ(ListCount(convert->Args), 3);
  EXPECT_EQ(dynamic_cast<TLz_Node*>(convert->Args->Items(1))->SeparatorToken->Text, u",");
  EXPECT_EQ(AsExpr(convert->Args->Items(2))->ExprType, Expr_Const);
  EXPECT_EQ(convert->ThirdArgToken->Text, u"112");
  EXPECT_EQ(convert->CastType->TypeKind, 47);
  auto* cast = call(3);
  EXPECT_EQ(cast->FuncKind, 2);
  EXPECT_EQ(cast->CastType->TypeKind, 8);
  EXPECT_EQ(AsExpr(cast->Args->Items(0))->ExprType, Expr_Other);
  // EXTRACT is function kind 4, and "YEAR FROM d" counts as a single argument.
  EXPECT_EQ(call(4)->FuncKind, 4);
  EXPECT_EQ(ListCount(call(4)->Args), 1);
  EXPECT_EQ(call(5)->Args, nullptr);
  EXPECT_EQ(call(5)->LParenToken->Text, u"(");
}

}  // namespace
}  // namespace qs::mssqltest
