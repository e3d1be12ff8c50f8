// IS [NOT] OF [TYPE] has no layout of its own: the expression keeps its source range, from
// the operand's first token to the ")", and its walk reaches every token of it.
#include "plsqlg_support.h"
#include "process/lzbasevisitor.h"

namespace qs::plsqlgtest {
namespace {

using testsupport::TokenCollector;
using testsupport::Walked;

void Place(const Unit& S) { testsupport::PlaceTokens(*S.Tokens); }

TEST(PlsqlTextKept, IsOfKeepsItsOperandAndTypeList) {
  struct Case {
    std::u16string Expr;
    std::string Walked;
  };
  const Case cases[] = {
      {u"a IS OF (t)", "a|IS|OF|(|t|)"},
      {u"r.c IS OF TYPE (ONLY s.t, u)", "r|.|c|IS|OF|TYPE|(|ONLY|s|.|t|,|u|)"},
      {u"(a + 1) IS NOT OF (t)", "(|a|+|1|)|IS|NOT|OF|(|t|)"},
      {u"a IS NOT OF TYPE (t) AND b", "a|IS|NOT|OF|TYPE|(|t|)|AND|b"},
      {u"a IS OF (t) IS NOT OF (u)", "a|IS|OF|(|t|)|IS|NOT|OF|(|u|)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Expr));
    // The statement's value is a plsql_expr, the declaration's default a sql_expr.
    Unit u(u"DECLARE d BOOLEAN := " + c.Expr + u"; BEGIN x := " + c.Expr + u"; END;");
    Place(u);
    ASSERT_EQ(u.Result, 0);
    ASSERT_TRUE(u.Errors.empty());
    auto* b = u.RootAs<TLz_Plsql>();
    ASSERT_NE(b, nullptr);
    auto* a = Item<TLzPlsql_AssignStmt>(b->Statements, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Walked(a->Value), c.Walked);
    ASSERT_NE(b->DeclSection, nullptr);
    auto* d = Item<TLzPlsql_VarDecl>(b->DeclSection->Declarations, 0);
    ASSERT_NE(d, nullptr);
    auto* v = dynamic_cast<TLzPlsql_opt_declaration_expr*>(d->DefaultValue);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Walked(v->Value), c.Walked);
  }

  Unit u(u"BEGIN x := r.c IS NOT OF TYPE (t); END;");
  auto* b = u.RootAs<TLz_Plsql>();
  auto* a = b ? Item<TLzPlsql_AssignStmt>(b->Statements, 0) : nullptr;
  ASSERT_NE(a, nullptr);
  auto* e = AsExpr(a->Value);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ExprType, Expr_NotSupported);
  EXPECT_EQ(Text(e->OperatorToken), "IS");
  // The first and last source token, which the printer writes the range between.
  ASSERT_EQ(e->Tokens->Count(), 2);
  EXPECT_EQ(e->Tokens->Items(0), u.Token(u"r"));
  EXPECT_EQ(e->Tokens->Items(1), u.Token(u")"));
}

}  // namespace
}  // namespace qs::plsqlgtest
