// How MS Access expressions group and what each expression node holds.
#include <gtest/gtest.h>

#include "msaccess_support.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::msaccesstest {
namespace {

// The WHERE condition of SELECT a FROM t WHERE <Condition>.
struct Where {
  // Wraps a condition in a fixed SELECT so each case writes only the WHERE text. Cond returns null
  // when the root is not a select statement.
  explicit Where(const std::u16string& Condition)
      : P(u"SELECT a FROM t WHERE " + Condition) {}
  TLzCustomExpression* Cond() const {
    auto* s = P.Root<TLz_SelectStmt>();
    return s ? AsExpr(s->WhereCondition) : nullptr;
  }
  Parsed P;
};

// L and R step to the left and right operand and return null for a null input, so chains like
// L(L(e)) stay short.
TLzCustomExpression* L(const TLzCustomExpression* E) { return E ? AsExpr(E->Operand) : nullptr; }
TLzCustomExpression* R(const TLzCustomExpression* E) {
  return E ? AsExpr(E->RightOperand) : nullptr;
}

// Each block parses one condition and checks which operator ends at the root and which sits
// beneath it, showing the relative binding.
TEST(MsaccessExpressionShape, OperatorsGroupByTheirLevels) {
  {
    Where w(u"a = 1 OR b = 2 AND c = 3");  // AND does not bind tighter than OR
    ASSERT_TRUE(w.P.Accepted());
    // The root is AND with the OR on its left, so the text groups as (a = 1 OR b = 2) AND c = 3.
    EXPECT_EQ(w.Cond()->ExprType, Expr_AND);
    EXPECT_EQ(L(w.Cond())->ExprType, Expr_OR);
  }
  {
    Where w(u"a || b IS NULL");  // tkOperator binds looser than IS
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_OP);
    EXPECT_EQ(R(w.Cond())->ExprType, Expr_IsNull);
    EXPECT_EQ(Texts(*R(w.Cond())->Tokens), "IS|NULL");
  }
  {
    Where w(u"a + b IS NOT NULL");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_IsNotNull);
    EXPECT_EQ(Op(L(w.Cond())), "+");
    EXPECT_EQ(Texts(*w.Cond()->Tokens), "IS|NOT|NULL");
  }
  {
    Where w(u"a ^ -b = 1");  // the postfix ^ is complete before the minus
    ASSERT_TRUE(w.P.Accepted());
    TLzCustomExpression* minus = L(w.Cond());
    EXPECT_EQ(Op(minus), "-");
    ASSERT_NE(L(minus), nullptr);
    EXPECT_EQ(Op(L(minus)), "^");
    // A postfix operator node has no RightOperand.
    EXPECT_EQ(L(minus)->RightOperand, nullptr);
  }
  {
    Where w(u"-a ^ b = 1");  // prefix minus binds tightest
    ASSERT_TRUE(w.P.Accepted());
    TLzCustomExpression* power = L(w.Cond());
    EXPECT_EQ(Op(power), "^");
    EXPECT_EQ(Op(L(power)), "-");
    // The prefix minus node has no left operand, only its right one.
    EXPECT_EQ(L(power)->Operand, nullptr);
  }
  {
    Where w(u"a % NULL = 1");  // NULL after % is the right operand
    ASSERT_TRUE(w.P.Accepted());
    TLzCustomExpression* mod = L(w.Cond());
    EXPECT_EQ(Op(mod), "%");
    ASSERT_NE(R(mod), nullptr);
    EXPECT_EQ(R(mod)->ExprType, Expr_Const);
  }
  {
    Where w(u"a || NOT LIKE b");  // the postfix || is complete before NOT
    ASSERT_TRUE(w.P.Accepted());
    // NOT LIKE is the root, and the postfix || with no right side is its left operand.
    EXPECT_EQ(w.Cond()->ExprType, Expr_NotLike);
    EXPECT_EQ(Op(L(w.Cond())), "||");
    EXPECT_EQ(L(w.Cond())->RightOperand, nullptr);
  }
  {
    Where w(u"a || -b");  // a minus after || begins its right operand
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(Op(w.Cond()), "||");
    EXPECT_EQ(Op(R(w.Cond())), "-");
  }
  {
    Where w(u"x = a LIKE b");  // = binds looser than LIKE
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(Op(w.Cond()), "=");
    EXPECT_EQ(Op(R(w.Cond())), "LIKE");
  }
  {
    Where w(u"x = a NOT LIKE b");  // the NOT of NOT LIKE has the level of NOT
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_NotLike);
    EXPECT_EQ(Op(L(w.Cond())), "=");
    // NOT LIKE keeps both its words as tokens and takes the whole comparison as its left side.
    EXPECT_EQ(Texts(*w.Cond()->Tokens), "NOT|LIKE");
  }
  {
    // "y + z" becomes the right side of IN, while "= z" takes the whole IN as its left side, so IN
    // binds between + and =.
    Where w(u"x IN y + z");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_In);
    EXPECT_EQ(Op(R(w.Cond())), "+");
  }
  {
    Where w(u"x IN y = z");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(Op(w.Cond()), "=");
    EXPECT_EQ(L(w.Cond())->ExprType, Expr_In);
  }
}

// The BETWEEN bounds form an AND expression in RightOperand, and the outer AND joins the BETWEEN
// with y.
TEST(MsaccessExpressionShape, Predicates) {
  {
    Where w(u"x BETWEEN 1 AND 2 AND y");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_AND);
    TLzCustomExpression* between = L(w.Cond());
    EXPECT_EQ(between->ExprType, Expr_Between);
    EXPECT_EQ(R(between)->ExprType, Expr_AND);
    // Token(u"AND") is the first AND in the text, the one between 1 and 2, so it belongs to the
    // bounds.
    EXPECT_EQ(R(between)->OperatorToken, w.P.Token(u"AND"));
  }
  {
    Where w(u"x NOT BETWEEN 1 AND 2");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_NotBetween);
    // A negated predicate has NOT as its operator and keeps both words among its tokens.
    EXPECT_EQ(Op(w.Cond()), "NOT");
    EXPECT_EQ(Texts(*w.Cond()->Tokens), "NOT|BETWEEN");
  }
  {
    Where w(u"x IN (1, 2)");
    ASSERT_TRUE(w.P.Accepted());
    TLzCustomExpression* list = R(w.Cond());
    ASSERT_NE(list, nullptr);
    // An IN list is a parenthesis expression whose Operand is the list of values and whose tokens
    // are the two parentheses.
    EXPECT_EQ(list->ExprType, Expr_Parenthesis);
    EXPECT_EQ(ListCount(dynamic_cast<TLz_List*>(list->Operand)), 2);
    EXPECT_EQ(Texts(*list->Tokens), "(|)");
  }
  {
    Where w(u"x NOT IN (1, 2)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_NotIn);
    EXPECT_EQ(Op(w.Cond()), "NOT");
    EXPECT_EQ(Texts(*w.Cond()->Tokens), "NOT|IN");
  }
  {
    Where w(u"x > ANY (SELECT b FROM u)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_AllOp);
    // The test pins Quantifier at 1 for ANY, 2 for SOME and 0 when none is written.
    // QuantifierToken keeps the written word.
    EXPECT_EQ(w.Cond()->Quantifier, 1);
    EXPECT_EQ(w.Cond()->QuantifierToken, w.P.Token(u"ANY"));
    EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(w.Cond()->RightOperand), nullptr);
  }
  {
    // A row compared with IN stays Expr_In, while a row compared with "=" becomes Expr_AllOp like
    // a quantified comparison.
    Where w(u"(a, b) IN (SELECT c, d FROM u)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_In);
    EXPECT_EQ(L(w.Cond())->ExprType, Expr_Parenthesis);
    EXPECT_EQ(ListCount(dynamic_cast<TLz_List*>(L(w.Cond())->Operand)), 2);
    EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(w.Cond()->RightOperand), nullptr);
  }
  {
    Where w(u"(a, b) = SOME (SELECT c, d FROM u)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_AllOp);
    EXPECT_EQ(w.Cond()->Quantifier, 2);
    EXPECT_EQ(L(w.Cond())->ExprType, Expr_Parenthesis);
  }
  {
    Where w(u"(a, b) = (c, d)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_AllOp);
    EXPECT_EQ(w.Cond()->Quantifier, 0);
    EXPECT_EQ(R(w.Cond())->ExprType, Expr_Parenthesis);
  }
  {
    Where w(u"EXISTS (SELECT b FROM u)");
    ASSERT_TRUE(w.P.Accepted());
    EXPECT_EQ(w.Cond()->ExprType, Expr_Exists);
    EXPECT_EQ(w.Cond()->OperatorToken, w.P.Token(u"EXISTS"));
    EXPECT_EQ(Texts(*w.Cond()->Tokens), "EXISTS");
  }
}

// Five calls in one select list are read back by position through Target.
TEST(MsaccessExpressionShape, FunctionCalls) {
  Parsed p(u"SELECT count(*), f(), count(DISTINCT a), g(ALL b, c), @v(1) FROM t");
  ASSERT_TRUE(p.Accepted());
  auto* s = p.Root<TLz_SelectStmt>();
  // call yields the function node only for a function-call expression, so a different type gives
  // null and the ASSERT below stops the test.
  auto call = [&](int I) {
    TLzCustomExpression* e = Target(s, I);
    return e && e->ExprType == Expr_FuncCall ? dynamic_cast<TLz_FuncCall*>(e->Operand) : nullptr;
  };
  TLz_FuncCall* star = call(0);
  ASSERT_NE(star, nullptr);
  // "*" sets StarArg and is stored as QuantifierToken, leaving Args null.
  EXPECT_EQ(star->StarArg, 1);
  EXPECT_EQ(star->QuantifierToken, p.Token(u"*"));
  EXPECT_EQ(star->Args, nullptr);
  EXPECT_EQ(star->FuncName->HeadToken, p.Token(u"count"));

  TLz_FuncCall* empty = call(1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Args, nullptr);
  EXPECT_EQ(empty->QuantifierToken, nullptr);
  // Token(u"(", 1) is the second "(", the one of f(), because count(*) holds the first.
  EXPECT_EQ(empty->LParenToken, p.Token(u"(", 1));

  TLz_FuncCall* distinct = call(2);
  ASSERT_NE(distinct, nullptr);
  EXPECT_EQ(distinct->DistinctArg, 1);
  EXPECT_EQ(distinct->AllArg, 0);
  EXPECT_EQ(distinct->QuantifierToken, p.Token(u"DISTINCT"));

  TLz_FuncCall* all = call(3);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->AllArg, 1);
  EXPECT_EQ(ListCount(all->Args), 2);

  TLz_FuncCall* variable = call(4);
  ASSERT_NE(variable, nullptr);
  EXPECT_EQ(variable->FuncName->HeadToken, p.Token(u"@v"));
  // A variable name gives a head with no Parts list.
  EXPECT_EQ(variable->FuncName->Parts, nullptr);
}

// Each row gives the name, its head, its first separator, the later parts joined with "|", and the
// tokens kept on the attribute node, with "" for none.
TEST(MsaccessExpressionShape, QualifiedNames) {
  struct Row {
    const char16_t* Name;
    const char* Head;
    const char* Separator;
    const char* Parts;
    const char* Tokens;
  };
  // "db..t" keeps ".." as one separator and no tokens. "left.a" and the plain "c" also keep none,
  // while the other dotted names keep the head and the first dot.
  for (const Row& r : {Row{u"t.c", "t", ".", "c", "t|."},
                       Row{u"db..t", "db", "..", "t", ""},
                       Row{u"a.b.c", "a", ".", "b|c", "a|."},
                       Row{u"a.b.*", "a", ".", "b|*", "a|."},
                       Row{u"t.order", "t", ".", "order", "t|."},
                       Row{u"left.a", "left", ".", "a", ""},
                       Row{u"c", "c", "", "", ""}}) {
    SCOPED_TRACE(Narrow(r.Name));
    Parsed p(std::u16string(u"SELECT ") + r.Name + u" FROM t");
    ASSERT_TRUE(p.Accepted());
    TLzCustomExpression* e = Target(p.Root<TLz_SelectStmt>());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ExprType, Expr_Attr);
    auto* a = dynamic_cast<TLz_Attr*>(e->Operand);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Narrow(a->HeadToken->Text), r.Head);
    EXPECT_EQ(a->FirstSeparator ? Narrow(a->FirstSeparator->Text) : "", r.Separator);
    std::string parts;
    for (int32_t i = 0; i < ListCount(a->Parts); ++i) {
      auto* t = dynamic_cast<TSourceToken*>(a->Parts->Items(i));
      ASSERT_NE(t, nullptr);
      if (i) {
        parts += "|";
        ASSERT_NE(t->LinkToken, nullptr);  // every later part carries its separator
      }
      parts += Narrow(t->Text);
    }
    EXPECT_EQ(parts, r.Parts);
    EXPECT_EQ(Texts(*a->Tokens), r.Tokens);
  }
}

// Keywords used as names keep their keyword token codes and ttKeyword type rather than being
// re-coded as identifiers; the test pins the codes.
TEST(MsaccessExpressionShape, KeywordNamesKeepTheirKeywordCode) {
  Parsed p(u"SELECT count, a Value FROM date");
  ASSERT_TRUE(p.Accepted());
  TLzCustomExpression* e = Target(p.Root<TLz_SelectStmt>());
  auto* a = dynamic_cast<TLz_Attr*>(e->Operand);
  ASSERT_NE(a, nullptr);
  TSourceToken* count = a->HeadToken;
  EXPECT_EQ(Narrow(count->Text), "count");
  EXPECT_EQ(count->TokenCode, 291);
  EXPECT_EQ(count->TokenType, ttKeyword);
  TSourceToken* value = p.Token(u"Value");
  EXPECT_EQ(value->TokenCode, 390);
  EXPECT_EQ(value->TokenType, ttKeyword);
}

}  // namespace
}  // namespace qs::msaccesstest
