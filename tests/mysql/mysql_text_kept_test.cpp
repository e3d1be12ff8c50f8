// IS [NOT] OF [TYPE] has no layout of its own: the expression keeps its source range, from
// the operand's first token to the ")", and its walk reaches every token of it.
#include <string>

#include "mysql_support.h"
#include "process/lzbasevisitor.h"

namespace qs::mysqltest {
namespace {

using testsupport::TokenCollector;

void Place(const Stmt& S) { testsupport::PlaceTokens(*S.Tokens); }

TEST(MySqlTextKept, IsOfKeepsItsOperandAndTypeList) {
  struct Case {
    std::u16string Condition;
    std::string Walked;
  };
  const Case cases[] = {
      {u"a IS OF (int)", "a|IS|OF|(|int|)"},
      {u"t.a IS OF TYPE (ONLY s.x, y)", "t|.|a|IS|OF|TYPE|(|ONLY|s|.|x|,|y|)"},
      {u"(a + 1) IS NOT OF (x) AND b = 1", "(|a|+|1|)|IS|NOT|OF|(|x|)|AND|b|=|1"},
      {u"f(a) IS NOT OF TYPE (x)", "f|(|a|)|IS|NOT|OF|TYPE|(|x|)"},
      {u"a IS OF (x) IS NOT OF (y)", "a|IS|OF|(|x|)|IS|NOT|OF|(|y|)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Condition));
    Stmt s(u"SELECT 1 FROM t WHERE " + c.Condition);
    Place(s);
    ASSERT_EQ(s.Result, 0);
    ASSERT_TRUE(s.Errors.empty());
    ASSERT_NE(Where(s), nullptr);
    TokenCollector walk;
    Where(s)->Iterate(&walk);
    EXPECT_EQ(walk.Texts, c.Walked);
  }

  Stmt s(u"SELECT 1 FROM t WHERE t.a IS NOT OF TYPE (x)");
  auto* e = Where(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ExprType, Expr_NotSupported);
  EXPECT_EQ(Text(e->OperatorToken), "IS");
  // The first and last source token, which the printer writes the range between.
  ASSERT_EQ(e->Tokens->Count(), 2);
  EXPECT_EQ(e->Tokens->Items(0), s.Token(u"t", 1));
  EXPECT_EQ(e->Tokens->Items(1), s.Token(u")"));
}

}  // namespace
}  // namespace qs::mysqltest
