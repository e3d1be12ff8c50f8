#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/expr_fixture.h"
#include "nodes/fmtopt.h"

namespace qs::ptest {
namespace {

using Texts = std::vector<std::u16string>;

// CASE x WHEN a THEN b WHEN c THEN d ELSE e END, by token index:
//   0 CASE, 1 x, 2 WHEN, 3 a, 4 THEN, 5 b, 6 WHEN, 7 c, 8 THEN, 9 d, 10 ELSE, 11 e, 12 END.
class CaseTest : public testing::Test {
protected:
  OptionsGuard guard;
  Tokens T{u"CASE x WHEN a THEN b WHEN c THEN d ELSE e END"};
  Nodes n;

  TLzCaseWhen* When(TLz_Node* condition, TLz_Node* result, int whenToken = 2) {
    auto* w = n.Make<TLzCaseWhen>();
    AddTokens(w, {T[whenToken], T[whenToken + 2]});
    w->SetConditionExpr(condition);
    w->SetResultExpr(result);
    return w;
  }
  // The simple form when input is set; ELSE when elseExpr is set.
  TLzCaseExpression* Case(TLz_Node* input, std::initializer_list<TLzVisitedAbs*> whens,
                          TLz_Node* elseExpr) {
    auto* c = n.Make<TLzCaseExpression>();
    AddTokens(c, {T[0], T[12]});
    c->SetInputExpr(input);
    c->WhenList = n.List(whens);
    c->ElsePart = n.Make<TLz_DummyNode>();
    AddTokens(c->ElsePart, {T[10]});
    c->SetElseExpr(elseExpr);
    return c;
  }
  TLzCaseExpression* Full(bool simple, bool withElse) {
    return Case(simple ? n.Ident(T[1]) : nullptr,
                {When(n.Ident(T[3]), n.Ident(T[5]), 2), When(n.Ident(T[7]), n.Ident(T[9]), 6)},
                withElse ? n.Ident(T[11]) : nullptr);
  }
};

TEST_F(CaseTest, WalkInSourceOrder) {
  EXPECT_EQ(WalkTexts(Full(true, true)), SolidTexts(T));
  EXPECT_EQ(PlainText(Full(true, true)), u"CASE x WHEN a THEN b WHEN c THEN d ELSE e END");
  // Without an ELSE result the ELSE keyword is not walked, though the holder has it.
  EXPECT_EQ(WalkTexts(Full(false, false)),
            (Texts{u"CASE", u"WHEN", u"a", u"THEN", u"b", u"WHEN", u"c", u"THEN", u"d", u"END"}));
}

TEST_F(CaseTest, PrettyTextPutsEachBranchOnItsOwnIndentedLine) {
  EXPECT_EQ(PrettyOf(Full(false, true)),
            u"CASE \r\n  WHEN a THEN b\r\n  WHEN c THEN d\r\n  ELSE e\r\nEND");
  EXPECT_EQ(PrettyOf(Full(true, false)), u"CASE x \r\n  WHEN a THEN b\r\n  WHEN c THEN d\r\nEND");
}

TEST_F(CaseTest, ContinuationLinesAreIndentedUnderTheirPart) {
  // The input continues 5 columns in, a WHEN condition 5 columns past its WHEN, a result
  // under its own first character, the ELSE result 7 columns in.
  TLzCaseWhen* when = When(TextExpr(n, u"a = 1\r\nAND b = 2"), TextExpr(n, u"x +\r\ny"));
  const std::u16string whenText = u"WHEN a = 1\r\n     AND b = 2 THEN x +\r\n" +
                                  std::u16string(20, u' ') + u"y";
  EXPECT_EQ(PrettyOf(when), whenText);

  TLzCaseExpression* c = Case(TextExpr(n, u"p\r\nq"), {when}, TextExpr(n, u"r\r\ns"));
  EXPECT_EQ(PrettyOf(c), u"CASE p\r\n     q \r\n"
                         u"  WHEN a = 1\r\n       AND b = 2 THEN x +\r\n" +
                             std::u16string(22, u' ') +
                             u"y\r\n"
                             u"  ELSE r\r\n       s\r\n"
                             u"END");
}

TEST_F(CaseTest, PrettyTextOfIncompleteOrOverriddenNodes) {
  auto* noWhens = Full(true, true);
  noWhens->WhenList = nullptr;
  EXPECT_EQ(PrettyOf(noWhens), u"");

  auto* overridden = Full(true, true);
  overridden->OverrideText = u"kept as written";
  EXPECT_EQ(PrettyOf(overridden), u"kept as written");

  EXPECT_EQ(PrettyOf(When(n.Ident(T[3]), nullptr)), u"");
  EXPECT_EQ(PrettyOf(When(nullptr, n.Ident(T[5]))), u"");
  TLzCaseWhen* whenOverridden = When(nullptr, nullptr);
  whenOverridden->OverrideText = u"when z then 1";
  EXPECT_EQ(PrettyOf(whenOverridden), u"when z then 1");

  // A CASE whose grammar kept no keyword tokens loses the keywords but nothing else.
  auto* bare = n.Make<TLzCaseExpression>();
  bare->WhenList = n.List({When(n.Ident(T[3]), n.Ident(T[5]))});
  EXPECT_EQ(PrettyOf(bare), u" \r\n  WHEN a THEN b\r\n");
  EXPECT_EQ(WalkTexts(bare), Texts{});
}

// With tabs asked for, only the indents made inside a part's text turn into tabs; the two
// blanks that start each branch stay.
TEST_F(CaseTest, TabsReplaceOnlyTheIndentsInsideParts) {
  GlobalFmtOpt->usetab = true;
  GlobalFmtOpt->tabsize = 2;
  EXPECT_EQ(PrettyOf(Full(false, true)),
            u"CASE \r\n  WHEN a THEN b\r\n\tWHEN c THEN d\r\n  ELSE e\r\nEND");
}

// ---------------------------------------------------------------------------------
// RETURNING ... INTO

class ReturningTest : public testing::Test {
protected:
  OptionsGuard guard;
  Tokens T{u"a , b x ; y z"};
  Nodes n;

  TLzReturningClause* Clause(int32_t mode) {
    auto* r = n.Make<TLzReturningClause>();
    r->Mode = mode;
    r->Exprs = n.List({n.Ident(T[0]), n.Ident(T[2], T[1])});
    T[5]->LinkToken = T[4];  // y after ";"; z has no separator of its own
    r->Variables = n.List({T[3], T[5], T[6]});
    return r;
  }
};

TEST_F(ReturningTest, WalkByMode) {
  EXPECT_EQ(WalkTexts(Clause(TLzReturningClause::rmInto)),
            (Texts{u"returning ", u"a", u",", u"b", u"into", u"x", u";", u"y", u",", u"z"}));
  EXPECT_EQ(WalkTexts(Clause(TLzReturningClause::rmBulkCollectInto)),
            (Texts{u"returning ", u"a", u",", u"b", u"bulk", u"collect", u"into", u"x", u";",
                   u"y", u",", u"z"}));
}

TEST_F(ReturningTest, PrettyTextIsTheFormattedExpressionText) {
  TLzReturningClause* r = Clause(TLzReturningClause::rmInto);
  EXPECT_EQ(PrettyOf(r), PlainText(r));  // no formatter installed
  LzNodeServices.FormattedExprText = [](TLz_Node* node, std::u16string& text) {
    text = dynamic_cast<TLzReturningClause*>(node) ? u"formatted" : u"other";
  };
  EXPECT_EQ(PrettyOf(r), u"formatted");
}

}  // namespace
}  // namespace qs::ptest
