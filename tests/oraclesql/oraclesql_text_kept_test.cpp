// Forms whose words the tree must keep, so that the formatted statement loses none of the
// user's text: each case walks the node the way the printers and the plain text do and
// compares the tokens it reaches with the source.
#include <string>
#include <vector>

#include "oraclesql_support.h"
#include "process/lzbasevisitor.h"

namespace qs::oratest {
namespace {

using testsupport::TokenCollector;
using testsupport::Walked;

void Place(const Stmt& S) { testsupport::PlaceTokens(*S.Tokens); }

// The solid source tokens after the Nth occurrence of Word, joined by "|".
std::string SolidAfter(const Stmt& S, const std::u16string& Word, int32_t Nth = 0) {
  std::string r;
  bool on = false;
  for (const TSourceToken* t : *S.Tokens) {
    if (on && t->IsSolid() && t->TokenCode != 0) {  // not the parser's end token
      if (!r.empty()) r += "|";
      r += Narrow(t->Text);
    }
    if (!on && t->Text == Word && Nth-- == 0) on = true;
  }
  return r;
}

TEST(OracleSqlTextKept, IsOfKeepsItsOperandAndTypeList) {
  const std::u16string cases[] = {
      u"SELECT a FROM t WHERE x IS OF (ty)",
      u"SELECT a FROM t WHERE t.x IS NOT OF TYPE (ONLY s.ty, t2)",
      u"SELECT a FROM t WHERE (b + 1) IS OF TYPE (ty) /* c */",
      u"SELECT a FROM t WHERE a = 1 AND f(x) IS NOT OF (s.ty, ONLY u)",
      u"SELECT a FROM t WHERE x IS OF (a) IS NOT OF (b)",
  };
  for (const auto& sql : cases) {
    SCOPED_TRACE(Narrow(sql));
    Stmt s(sql);
    Place(s);
    ASSERT_EQ(s.Result, 0);
    ASSERT_NE(Where(s), nullptr);
    EXPECT_EQ(Walked(Where(s)), SolidAfter(s, u"WHERE"));
  }

  Stmt s(u"SELECT a FROM t WHERE t.x IS NOT OF TYPE (ty)");
  auto* e = Where(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ExprType, Expr_NotSupported);
  EXPECT_EQ(Text(e->OperatorToken), "IS");
  // The first and last source token, which the printer writes the range between.
  EXPECT_EQ(Texts(*e->Tokens), "t|)");
  EXPECT_EQ(e->Tokens->Items(0), s.Token(u"t", 1));
}

TEST(OracleSqlTextKept, EveryDatabaseLinkOfANameIsKept) {
  Stmt s(u"SELECT 1 FROM emp@a@b, dept@c");
  auto* m = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(m, nullptr);
  auto* chained = Item<TLz_TableRef>(m->FromList, 0);
  auto* single = Item<TLz_TableRef>(m->FromList, 1);
  ASSERT_TRUE(chained && single);
  EXPECT_EQ(Walked(chained->TableItem), "emp|@|a|@|b");
  EXPECT_EQ(Walked(single->TableItem), "dept|@|c");

  // Each link hangs on the one before it.
  auto* name = dynamic_cast<TLz_Attr*>(chained->TableItem);
  ASSERT_NE(name, nullptr);
  auto* first = dynamic_cast<TLz_Attr*>(name->TrailingNode);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first->HeadToken), "a");
  auto* second = dynamic_cast<TLz_Attr*>(first->TrailingNode);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(second->HeadToken), "b");
  EXPECT_EQ(second->TrailingNode, nullptr);

  Stmt dml(u"DELETE FROM s.emp@a@b@c WHERE x = 1");
  auto* d = dml.RootAs<TLz_DeleteStmt>();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->TargetTable, nullptr);
  EXPECT_EQ(Walked(d->TargetTable->TableItem), "s|.|emp|@|a|@|b|@|c");
}

TEST(OracleSqlTextKept, DeferralAfterAForeignKeyIsKept) {
  struct Case {
    std::u16string Sql;
    std::string Words;  // the deferral's two word slots
    std::string Tail;   // how the constraint's walk ends
  };
  const Case cases[] = {
      {u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE "
       u"NOT DEFERRABLE)",
       "NOT|DEFERRABLE", "REFERENCES|u|(|b|)|ON|DELETE|CASCADE|NOT|DEFERRABLE"},
      {u"CREATE TABLE t (a INT, CONSTRAINT fk FOREIGN KEY (a) REFERENCES u DEFERRABLE)",
       "DEFERRABLE|<nil>", "REFERENCES|u|DEFERRABLE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    Stmt s(c.Sql);
    auto* t = s.RootAs<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    auto* fk = Item<TLzConstraint>(t->ElementList, 1);
    ASSERT_NE(fk, nullptr);
    ASSERT_NE(fk->DeferralNode, nullptr);
    EXPECT_EQ(Text(fk->DeferralNode->TokenSlot1) + "|" + Text(fk->DeferralNode->TokenSlot2),
              c.Words);
    const std::string walked = Walked(fk);
    ASSERT_GE(walked.size(), c.Tail.size()) << walked;
    EXPECT_EQ(walked.substr(walked.size() - c.Tail.size()), c.Tail) << walked;
  }
}

TEST(OracleSqlTextKept, SortOperatorAfterUsingIsKeptOnItsOwnItemOnly) {
  Stmt s(u"SELECT a FROM t ORDER BY a USING <, b");
  auto* m = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(m, nullptr);
  auto* first = Item<TLz_SortGroupBy>(m->SortClause, 0);
  auto* second = Item<TLz_SortGroupBy>(m->SortClause, 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Text(first->DirectionToken), "USING");
  EXPECT_EQ(Text(first->UsingOperatorToken), "<");
  EXPECT_EQ(Walked(first), "a|USING|<");
  EXPECT_EQ(second->UsingOperatorToken, nullptr);

  // The parser forgets the operator once its sort item has it: the next parse, whose ASC
  // token may stand where the USING token stood, gets no operator.
  TSourceToken* usingWord = s.Token(u"USING");
  TSourceToken* op = s.Token(u"<");
  usingWord->Text = u"ASC";
  usingWord->TokenCode = 388;
  op->Text = u" ";
  op->TokenCode = tkWhitespace;
  op->TokenType = ttWhitespace;
  s.Parser.TokenCursor = 0;
  ASSERT_EQ(s.Parser.Parse(), 0);
  m = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(m, nullptr);
  first = Item<TLz_SortGroupBy>(m->SortClause, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first->DirectionToken), "ASC");
  EXPECT_EQ(first->UsingOperatorToken, nullptr);
}

TEST(OracleSqlTextKept, ParenthesesAroundAttachedClausesAccumulate) {
  Stmt s(u"((SELECT a FROM t) ORDER BY a) FOR UPDATE");
  auto* m = s.RootAs<TLz_SelectStmt>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->InnerParenCount, 2);
  EXPECT_EQ(m->OuterParenCount, 0);
  EXPECT_EQ(Texts(*m->Tokens), "(|(|)|)|SELECT");
  ASSERT_NE(m->ForUpdateClause, nullptr);
  ASSERT_NE(m->OrderByNode, nullptr);
}

}  // namespace
}  // namespace qs::oratest
