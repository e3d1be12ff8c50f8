// Expression, qualified-name and join printers over hand-built trees: the forms the MSSQL
// grammar does not build, the list-separator rule, and what the printers do with owners and
// trees they cannot print.
#include "../expr/expr_fixture.h"
#include "pp_select_support.h"
#include "printer/pp_expr.h"
#include "printer/pp_select.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::pptest {
namespace {

using ptest::AddTokens;
using ptest::Expr;
using ptest::Nodes;
using ptest::PrettyOf;
using ptest::Tokens;

class PrinterTest : public ::testing::Test {
protected:
  PrinterTest() { InitPrinters(); }
  ptest::OptionsGuard options_;
  FmtOptGuard fmt_;
  Nodes n_;

  TLzCustomExpression* Name(TSourceToken* t, TSourceToken* separator = nullptr) {
    auto* e = Expr(n_, Expr_Attr, n_.Attr(t));
    e->SeparatorToken = separator;
    return e;
  }
  std::string Pretty(TLz_Node* node) { return mssqltest::Narrow(NormalizeLineBreaks(PrettyOf(node))); }
};

// A node whose printed text fails, as a broken operand would.
class TFailingNode : public TLz_Node {
public:
  explicit TFailingNode(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TFailingNode)
  void PrettyText(std::u16string&) override { throw Exception(u"operand failed"); }
};

TEST_F(PrinterTest, OwnerOfAnotherClassGivesTheMessageAndNoText) {
  auto* owner = n_.Make<TLz_List>();
  struct Case {
    TCustomPP* Printer;
    const char* Expected;
  } cases[] = {
      {new TLzCustomExpressionPP(owner), "TLzCustomExpression"},
      {new TLz_FuncCallPP(owner), "TLz_FuncCall"},
      {new TLz_AttrPP(owner), "TLz_Attr"},
      {new TSelectSqlStatementPP(owner), "TSelectSqlStatement"},
      {new TlzJoinPP(owner), "TLzJoin"},
      {new TLzJoinItemPP(owner), "TLzJoinItem"},
  };
  for (const Case& c : cases) {
    std::u16string text = u"old";
    c.Printer->PrettyText(text);
    EXPECT_EQ(mssqltest::Narrow(text),
              std::string("Owner class should be ") + c.Expected + ", error classtype:TLz_List");
  }
}

TEST_F(PrinterTest, ListSeparatorFollowsListStyleAndComma) {
  struct Case {
    uint8_t ListStyle, Lfc;
    const char* Expected;
  } cases[] = {
      {1, 0, "a,b"},       // wrapped: the separator alone
      {0, 0, "a,\nb"},     // stacked, after comma
      {0, 1, "a\n,b"},     // before comma
      {0, 2, "a\n, b"},    // before comma with space
      {0, 3, "a,b"},       // any other comma style: the separator alone
  };
  Tokens t(u"a , b");
  for (const Case& c : cases) {
    GlobalFmtOpt->SetExprListStyle(c.ListStyle);
    GlobalFmtOpt->Setlfc(c.Lfc);
    auto* list = n_.List({Name(t[0]), Name(t[2], t[1])});
    EXPECT_EQ(Pretty(Expr(n_, Expr_exprlist, list)), c.Expected)
        << int(c.ListStyle) << "/" << int(c.Lfc);
  }
}

TEST_F(PrinterTest, NameListPrintsTokensWithTheirLinks) {
  Tokens t(u"a , b , c");
  t[2]->LinkToken = t[1];
  t[4]->LinkToken = t[3];
  GlobalFmtOpt->Setlfc(lfcBeforeComma);
  EXPECT_EQ(Pretty(Expr(n_, Expr_namelist, n_.List({t[0], t[2], t[4]}))), "a\n,b\n,c");
  GlobalFmtOpt->SetExprListStyle(lsWrapped);
  EXPECT_EQ(Pretty(Expr(n_, Expr_namelist, n_.List({t[0], t[2], t[4]}))), "a,b,c");
}

TEST_F(PrinterTest, RollupAndCubeNeverBreakAndGroupingSetsTakeOneLineEach) {
  Tokens t(u"ROLLUP ( ( a , b ) , c ) GROUPING SETS ( ( a , b ) , ( c ) )");
  // ROLLUP((a,b),c): the inner list would break in the stacked style, but not in here.
  auto* inner = Expr(n_, Expr_Parenthesis, n_.List({Name(t[3]), Name(t[5], t[4])}));
  AddTokens(inner, {t[2], t[6]});
  auto* rollup = Expr(n_, Expr_Rollup, n_.List({inner, Name(t[8], t[7])}), t[0]);
  AddTokens(rollup, {t[1], t[9]});
  EXPECT_EQ(Pretty(rollup), "ROLLUP((a,b),c)");
  EXPECT_EQ(Pretty(inner), "(a,\n b)");  // the same list outside ROLLUP
  EXPECT_EQ(GlobalFmtOpt->ExprListStyle, lsStacked);

  auto* set1 = Expr(n_, Expr_Parenthesis, n_.List({Name(t[14]), Name(t[16], t[15])}));
  AddTokens(set1, {t[13], t[17]});
  auto* set2 = Expr(n_, Expr_Parenthesis, Name(t[20]));
  set2->SeparatorToken = t[18];
  AddTokens(set2, {t[19], t[21]});
  auto* sets = Expr(n_, Expr_GroupingSets, n_.List({set1, set2}), t[10]);
  AddTokens(sets, {t[11], t[12], t[22]});
  EXPECT_EQ(Pretty(sets), "GROUPING SETS((a,b),\n              (c))");
  EXPECT_EQ(GlobalFmtOpt->ExprListStyle, lsStacked);
}

TEST_F(PrinterTest, ListStyleIsRestoredWhenAGroupingItemFails) {
  Tokens t(u"CUBE ( )");
  auto* cube = Expr(n_, Expr_Cube, n_.List({n_.Make<TFailingNode>()}), t[0]);
  AddTokens(cube, {t[1], t[2]});
  std::u16string text;
  EXPECT_THROW(cube->PrettyText(text), Exception);
  EXPECT_EQ(GlobalFmtOpt->ExprListStyle, lsStacked);
}

TEST_F(PrinterTest, FixedWordsAndOperatorPlacement) {
  Tokens t(u"a marker = b");
  t[1]->Text = u"(+)";
  auto* outer = Expr(n_, Expr_OuterJoin, Name(t[0]), t[1]);
  // The marker is an operator without right operand: two blanks before "=".
  EXPECT_EQ(Pretty(Expr(n_, Expr_Comparison, outer, t[2], Name(t[3]))), "a (+)  = b");
  EXPECT_EQ(Pretty(Expr(n_, Expr_AtTimeZone, Name(t[0]), nullptr, Name(t[3]))),
            "a at time zone b");
  EXPECT_EQ(Pretty(Expr(n_, Expr_DoubleStar, Name(t[0]), nullptr, Name(t[3]))), "a ** b");
  EXPECT_EQ(Pretty(Expr(n_, Expr_NotSupported, Name(t[0]))), "Not supported function!");
}

TEST_F(PrinterTest, CommentsAfterWordsPrintedAsFixedTextAreKept) {
  // Words the printer writes as fixed text still bring the comments written after them, each
  // comment at its place between the same words.
  Tokens t(u"a AT /*1*/ TIME ZONE /*2*/ b x . Member /*3*/ c . /*4*/ d ( /*5*/ e ) /*6*/");
  auto* zone = Expr(n_, Expr_AtTimeZone, Name(t[0]), t[1], Name(t[4]));
  AddTokens(zone, {t[1], t[2], t[3]});
  EXPECT_EQ(Pretty(zone), "a at /*1*/ time zone /*2*/ b");

  auto* member = Expr(n_, Expr_FuncCall, Name(t[5]), t[7]);
  EXPECT_EQ(Pretty(member), "x.Member /*3*/");  // the member as written, no case option

  auto* chain = Expr(n_, Expr_func_exprs, n_.List({Name(t[8]), Name(t[10], t[9])}), t[11],
                     Name(t[12]));
  AddTokens(chain, {t[11], t[13]});
  EXPECT_EQ(Pretty(chain), "c. /*4*/d( /*5*/e) /*6*/");
}

TEST_F(PrinterTest, UnsupportedFormKeepsItsSourceRange) {
  Tokens t(u"x IS OF TYPE ( INT )");
  auto* form = Expr(n_, Expr_NotSupported, nullptr, t[1]);
  // With its first and last token the expression prints the user's SQL, keyword case applied.
  AddTokens(form, {t[0], t[6]});
  EXPECT_EQ(Pretty(form), "x IS OF TYPE ( INT )");
  // With the IS token alone there is no range to write.
  auto* bare = Expr(n_, Expr_NotSupported, nullptr, t[1]);
  AddTokens(bare, {t[1]});
  EXPECT_EQ(Pretty(bare), "Not supported function!");
}

TEST_F(PrinterTest, ExpressionWithOverrideTextPrintsThatText) {
  // SetText keeps a text that does not parse as the expression's own; it must not vanish.
  EXPECT_EQ(Pretty(ptest::TextExpr(n_, u"a ++ b")), "a ++ b");
}

TEST_F(PrinterTest, DottedChainJoinsItsItemsWithPeriods) {
  Tokens t(u"a b c . (");
  auto* chain = Expr(n_, Expr_func_exprs, n_.List({Name(t[0]), Name(t[1])}));
  EXPECT_EQ(Pretty(chain), "a.b");
  chain->OperatorToken = t[3];
  chain->RightOperand = Name(t[2]);
  EXPECT_EQ(Pretty(chain), "a.b.c");
  chain->OperatorToken = t[4];
  EXPECT_EQ(Pretty(chain), "a.b(c)");
}

TEST_F(PrinterTest, QualifiedNameWithoutLinkGetsAPeriod) {
  Tokens t(u"s . t c");
  // c has no separator link of its own: the name's synthetic "." stands in.
  EXPECT_EQ(Pretty(n_.Attr(t[0], t[1], {t[2], t[3]})), "s.t.c");
}

TEST_F(PrinterTest, JoinsWithoutTableOrNestedJoinPrintNothing) {
  TLzJoin join;
  EXPECT_EQ(PrettyOf(&join), u"");
  TLzJoinItem item;
  item.ItemKind = TLzJoinItem::ikTable;
  EXPECT_EQ(PrettyOf(&item), u"");
  item.ItemKind = TLzJoinItem::ikJoin;
  EXPECT_EQ(PrettyOf(&item), u"");
}

TEST_F(PrinterTest, VeryDeepExpressionRaisesInsteadOfExhaustingTheStack) {
  // Nested through the right operands, each level is real nesting.
  Tokens t(u"a AND b");
  TLz_Node *deep = Name(t[2]);
  for (int i = 0; i < 5000; ++i)
    deep = Expr(n_, Expr_AND, Name(t[0]), t[1], deep);
  std::u16string text;
  EXPECT_THROW(deep->PrettyText(text), EWalkTooDeep);
  // The depth count unwinds with the exception: a shallow tree prints afterwards.
  EXPECT_EQ(Pretty(Expr(n_, Expr_AND, Name(t[0]), t[1], Name(t[2]))), "a\nAND b");
}

TEST_F(PrinterTest, LongLeftDeepChainOfOneOperatorPrintsAsOneLevel) {
  // The grammars build a AND b AND c ... left-deep; such a chain is no nesting.
  Tokens t(u"a AND b");
  TLz_Node *chain = Name(t[0]);
  for (int i = 0; i < 5000; ++i)
    chain = Expr(n_, Expr_AND, chain, t[1], Name(t[2]));
  std::string expected = "a";
  for (int i = 0; i < 5000; ++i)
    expected += "\nAND b";
  EXPECT_EQ(Pretty(chain), expected);
  // A chain of mixed kinds nests: the limit still counts it.
  TLz_Node *mixed = Name(t[0]);
  for (int i = 0; i < 5000; ++i)
    mixed =
        Expr(n_, i % 2 ? Expr_AND : Expr_Arithmetic, mixed, t[1], Name(t[2]));
  EXPECT_THROW(PrettyOf(mixed), EWalkTooDeep);
}

}  // namespace
}  // namespace qs::pptest
