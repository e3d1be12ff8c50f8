// IS [NOT] OF [TYPE] has no layout of its own: the expression keeps its source range, from
// the operand's first token to the ")", and its walk reaches every token of it.
#include <string>

#include "mssql/mssql_support.h"

namespace qs::mssqltest {
namespace {

using testsupport::PlaceTokens;
using testsupport::Walked;

TEST(MssqlTextKept, IsOfKeepsItsOperandAndTypeList) {
  struct Case {
    std::u16string Condition;
    std::string Walked;
  };
  const Case cases[] = {
      {u"a IS OF (int)", "a|IS|OF|(|int|)"},
      {u"t.a IS NOT OF TYPE (x, y)", "t|.|a|IS|NOT|OF|TYPE|(|x|,|y|)"},
      {u"(a + 1) IS OF TYPE (x) AND b = 1", "(|a|+|1|)|IS|OF|TYPE|(|x|)|AND|b|=|1"},
      {u"a IS OF (x) IS NOT OF (y)", "a|IS|OF|(|x|)|IS|NOT|OF|(|y|)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Condition));
    Batch b(u"SELECT 1 FROM t WHERE " + c.Condition, true);
    ASSERT_EQ(b.Errors.size(), 0u);
    PlaceTokens(*b.Tokens);
    auto* s = b.TopAs<TLz_SelectStmt>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->WhereCondition, nullptr);
    EXPECT_EQ(Walked(s->WhereCondition), c.Walked);
  }

  Batch b(u"SELECT 1 FROM t WHERE t.a IS NOT OF (x)", true);
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_NE(s, nullptr);
  auto* e = AsExpr(s->WhereCondition);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ExprType, Expr_NotSupported);
  EXPECT_EQ(Narrow(e->OperatorToken->Text), "IS");
  ASSERT_EQ(e->Tokens->Count(), 2);
  EXPECT_EQ(e->Tokens->Items(0), b.Tokens->Items(b.IndexOf(u"t", b.IndexOf(u"WHERE"))));
  EXPECT_EQ(Narrow(e->Tokens->Items(1)->Text), ")");
}

}  // namespace
}  // namespace qs::mssqltest
