/*
 * Tests how expression nodes are built, retyped and printed. SetText is driven through
 * TProbeFacade, which LzExpressionServices hooks create, check and read, with its static fields
 * recording what each hook saw and how many facades are still alive. The builder tests create
 * nodes through TLzCustomParser after InitStatementModel and check operands, ownership and text. A
 * printer hook set on LzExpressionServices decides whether the node factory attaches a printer.
 * Install must run before the static fields are set, because it resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/expr_fixture.h"
#include "nodes/lzhelpers.h"
#include "parse/lzyacclib.h"
#include "printer/custompp.h"
#include "statementstructure/statementmodel.h"

namespace qs::ptest {
namespace {

using Texts = std::vector<std::u16string>;

// ---------------------------------------------------------------------------------
// SetText through a stand-in facade

// Parses nothing: hands back a fixed condition "b > 2" of its own, as a facade's parse
// would own it. What the hooks saw and how many facades live is recorded for the tests.
class TProbeFacade : public TComponent {
public:
  // Constructed minus destroyed facades; the tests read it to see whether SetText released the
  // facade it asked for.
  static inline int Alive = 0;
  // Returned by the check hook; the tests use 0 for a clean check and nonzero values, 2 and 1, for
  // syntax errors.
  static inline int32_t CheckResult = 0;
  static inline bool HasCondition = true;
  static inline bool ThrowOnCheck = false;
  static inline std::u16string LastSql;
  // Records the vendor SetText passes when it asks for a facade; ValidConditionIsAdopted expects
  // the node's own vendor, Oracle.
  static inline TDbVendor LastVendor = dbvMssql;

  TProbeFacade() : TComponent(nullptr) {
    ++Alive;
    // T and n are members declared before Condition, so they are already built here; the
    // condition's nodes belong to this facade and die with it.
    Condition = Expr(n, Expr_Comparison, n.Ident(T[0]), T[1], n.Ident(T[2]));
  }
  ~TProbeFacade() override { --Alive; }

  Tokens T{u"b > 2"};
  Nodes n;
  TLzCustomExpression* Condition;

  // Every static is reset on each call, so state from an earlier test cannot leak into the next.
  static void Install() {
    Alive = 0;
    CheckResult = 0;
    HasCondition = true;
    ThrowOnCheck = false;
    LastSql.clear();
    // Each call makes a new facade; the tests see SetText keep it in ProbeParser and free it again
    // when the new text fails.
    LzExpressionServices.NewProbeParser = [](TDbVendor v) -> TComponent* {
      LastVendor = v;
      return new TProbeFacade;
    };
    // Records the full SQL that SetText asks the facade to check; a throw here is the "the facade
    // fails" case.
    LzExpressionServices.ProbeCheckSyntax = [](TComponent*, const std::u16string& sql) {
      LastSql = sql;
      if (ThrowOnCheck) throw Exception(u"probe failed");
      return CheckResult;
    };
    // A null result is the "parsed, but no condition to adopt" case, even though the check passed.
    LzExpressionServices.ProbeWhereCondition = [](TComponent* f) -> TLz_Node* {
      return HasCondition ? static_cast<TProbeFacade*>(f)->Condition : nullptr;
    };
  }
};

class SetTextTest : public testing::Test {
protected:
  OptionsGuard options;
  ServicesGuard services;
  Tokens T{u"( x )"};
  Nodes n;

  // A parenthesis with the source's own tokens around x.
  TLzCustomExpression* Original() {
    // T[1] is x; the two parentheses become the node's own tokens, which the adopt test expects to
    // stay at a count of 2.
    auto* e = Expr(n, Expr_Parenthesis, n.Ident(T[1]));
    AddTokens(e, {T[0], T[2]});
    e->SetDbVendor(dbvOracle);
    return e;
  }
};

TEST_F(SetTextTest, TextThatDoesNotParseBecomesTheNodesText) {
  struct Case {
    const char* name;
    bool installed;
    int32_t check;
    bool condition;
    bool throws;
  };
  const Case cases[] = {
      {"no facade available", false, 0, true, false},
      {"syntax errors", true, 2, true, false},
      {"parsed, but no condition to adopt", true, 0, false, false},
      {"the facade fails", true, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the services leaves every hook empty, so a case that skips Install runs with no
    // facade at all; the statics are set after Install because Install clears them.
    LzExpressionServices = TLzExpressionServices();
    if (c.installed) TProbeFacade::Install();
    TProbeFacade::CheckResult = c.check;
    TProbeFacade::HasCondition = c.condition;
    TProbeFacade::ThrowOnCheck = c.throws;

    TLzCustomExpression* e = Original();
    e->SetText(u"not ( valid");
    // In each failing case the new text is stored as the override, the node keeps its parenthesis
    // type, and no facade is kept or left alive.
    EXPECT_EQ(e->OverrideText, u"not ( valid");
    EXPECT_EQ(PlainText(e), u"not ( valid");
    EXPECT_EQ(PrettyOf(e), u"not ( valid");
    EXPECT_EQ(e->ExprType, Expr_Parenthesis);
    EXPECT_EQ(e->ProbeParser, nullptr);
    EXPECT_EQ(TProbeFacade::Alive, 0);
  }
}

TEST_F(SetTextTest, ValidConditionIsAdopted) {
  TProbeFacade::Install();
  TLzCustomExpression* e = Original();
  e->SetText(u"b > 2");

  // The text is checked as the WHERE clause of a whole select, in the node's own dialect.
  EXPECT_EQ(TProbeFacade::LastSql, u"select a from c where b > 2");
  EXPECT_EQ(TProbeFacade::LastVendor, dbvOracle);
  ASSERT_NE(e->ProbeParser, nullptr);
  auto* probe = static_cast<TProbeFacade*>(e->ProbeParser.get());
  EXPECT_EQ(e->ExprType, Expr_Comparison);
  // The adopted operands are the facade's own nodes, compared by pointer, which is why the facade
  // must outlive them.
  EXPECT_EQ(e->Operand, probe->Condition->Operand);
  EXPECT_EQ(e->RightOperand, probe->Condition->RightOperand);
  EXPECT_EQ(e->OperatorToken, probe->T[1]);
  EXPECT_EQ(WalkTexts(e), (Texts{u"b", u">", u"2"}));
  // Its own tokens and override are left alone.
  EXPECT_EQ(e->Tokens->Count(), 2);
  EXPECT_EQ(e->OverrideText, u"");
}

// A prior override still wins for the plain text, even after a successful parse has changed the
// type.
TEST_F(SetTextTest, AnEarlierOverrideKeepsStanding) {
  TProbeFacade::Install();
  TLzCustomExpression* e = Original();
  e->OverrideText = u"earlier";
  e->SetText(u"b > 2");
  EXPECT_EQ(e->ExprType, Expr_Comparison);
  EXPECT_EQ(PlainText(e), u"earlier");
}

TEST_F(SetTextTest, EachFacadeLivesUntilTheNextSetTextOrTheNodesEnd) {
  TProbeFacade::Install();
  {
    Nodes local;
    auto* e = Expr(local, Expr_Ident, local.Ident(T[1]));
    e->SetText(u"b > 2");
    // After a second SetText the count is still 1, so the facade from the first call has been
    // freed.
    EXPECT_EQ(TProbeFacade::Alive, 1);
    e->SetText(u"b > 2");
    EXPECT_EQ(TProbeFacade::Alive, 1);

    // A failing SetText frees the facade whose parse the adopted parts came from; nothing
    // may still point into it.
    TProbeFacade::CheckResult = 1;
    // Without a final operand "b >" fails the check, and every pointer into the freed facade is
    // cleared.
    e->SetText(u"b >");
    EXPECT_EQ(TProbeFacade::Alive, 0);
    EXPECT_EQ(e->Operand, nullptr);
    EXPECT_EQ(e->RightOperand, nullptr);
    EXPECT_EQ(e->OperatorToken, nullptr);
    EXPECT_EQ(WalkTexts(e), Texts{});
    EXPECT_EQ(PlainText(e), u"b >");

    TProbeFacade::CheckResult = 0;
    e->SetText(u"b > 2");
    EXPECT_EQ(TProbeFacade::Alive, 1);
  }
  // Destroying the local nodes frees the facade that the last SetText kept.
  EXPECT_EQ(TProbeFacade::Alive, 0);
}

// ---------------------------------------------------------------------------------
// Expressions made by the parser's builders

TEST(ExpressionBuilder, MakeExpressionBuildsAnExpressionNode) {
  OptionsGuard guard;
  InitStatementModel();
  // Repeated initialisation must be harmless; the hooks stay set.
  InitStatementModel();  // a second start-up changes nothing
  EXPECT_NE(LzStatementModelHooks.AddBindVar, nullptr);
  EXPECT_NE(LzStatementModelHooks.AddSqlVar, nullptr);
  Tokens T(u"a = b");
  TLzCustomParser parser;
  parser.DbVendor = dbvMysql;
  auto* left = parser.CreateNode<TLz_Ident>();
  left->Token = T[0];
  auto* right = parser.CreateNode<TLz_Ident>();
  right->Token = T[2];

  // Arguments are the expression type, the operator token, and the left and right operands.
  auto* e = dynamic_cast<TLzCustomExpression*>(
      parser.MakeExpression(Expr_Comparison, T[1], left, right));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->NodeKind, nkExpression);
  EXPECT_EQ(e->ExprType, Expr_Comparison);
  EXPECT_EQ(e->OperatorToken, T[1]);
  EXPECT_EQ(e->Operand, left);
  EXPECT_EQ(e->RightOperand, right);
  EXPECT_EQ(e->Parser, &parser);
  EXPECT_EQ(e->DbVendor, dbvMysql);
  // A non-negative index means the node is in the parser's NodeList.
  EXPECT_GE(parser.NodeList.IndexOf(e), 0);  // the parser owns it
  EXPECT_EQ(PlainText(e), u"a = b");

  auto* unary = dynamic_cast<TLzCustomExpression*>(
      parser.MakeExpression(Expr_NOT, T[1], nullptr, right));
  ASSERT_NE(unary, nullptr);
  EXPECT_EQ(unary->Operand, nullptr);
  EXPECT_EQ(WalkTexts(unary), (Texts{u"=", u"b"}));
}

TEST(ExpressionBuilder, MakeConstExpressionWrapsTheToken) {
  OptionsGuard guard;
  InitStatementModel();
  Tokens T(u"42");
  TLzCustomParser parser;
  auto* e = dynamic_cast<TLzCustomExpression*>(parser.MakeConstExpression(T[0]));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ExprType, Expr_Const);
  EXPECT_EQ(e->OperatorToken, nullptr);
  // The constant is wrapped in a TLz_A_Const held as Operand, and there is no operator token.
  auto* c = dynamic_cast<TLz_A_Const*>(e->Operand);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ConstToken, T[0]);
  EXPECT_EQ(WalkTexts(e), Texts{u"42"});
  EXPECT_EQ(PlainText(e), u"42");
}

// A printer installed by the printer subsystem is attached by the node factory.
class TFixedPP : public TCustomPP {
public:
  explicit TFixedPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  void PrettyText(std::u16string& Text) override { Text = u"printed"; }
};

TEST(ExpressionBuilder, FactoryAttachesTheExpressionPrinter) {
  OptionsGuard guard;
  ServicesGuard services;
  InitStatementModel();
  Tokens T(u"a");
  TLzCustomParser parser;
  auto* plain = parser.MakeConstExpression(T[0]);
  EXPECT_EQ(plain->Printer, nullptr);
  EXPECT_EQ(PrettyOf(plain), u"a");  // no printer: the plain text

  // The hook is set only after the first node is made, so that node keeps no printer.
  LzExpressionServices.NewExpressionPrinter = [](TLz_Node* owner) -> TCustomPP* {
    return new TFixedPP(owner);
  };
  auto* e = parser.MakeConstExpression(T[0]);
  ASSERT_NE(e->Printer, nullptr);
  EXPECT_EQ(e->Printer->GetOwner(), e);
  EXPECT_EQ(PrettyOf(e), u"printed");

  // The CASE expression gets the printer too, but lays itself out.
  auto* c = parser.CreateNode<TLzCaseExpression>();
  EXPECT_NE(c->Printer, nullptr);
  // Even with the fixed printer attached, an empty CASE prints "", not "printed".
  EXPECT_EQ(PrettyOf(c), u"");
}

TEST(ExpressionNodes, ClassesAndInitialState) {
  Nodes n;
  auto* e = n.Make<TLzCustomExpression>();
  auto* c = n.Make<TLzCaseExpression>();
  auto* w = n.Make<TLzCaseWhen>();
  auto* r = n.Make<TLzReturningClause>();
  const struct {
    TLz_Node* node;
    const char16_t* name;
    TLzNodeKind kind;
  } cases[] = {
      {e, u"TLzCustomExpression", nkExpression},
      {c, u"TLzCaseExpression", nkExpression},
      {w, u"TLzCaseWhen", nkCaseWhen},
      {r, u"TLzReturningClause", nkReturningClause},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(std::u16string(k.node->ClassName()), k.name);
    EXPECT_EQ(k.node->NodeKind, k.kind);
  }
  // A plain expression starts as Expr_OP; a CASE expression starts as Expr_Case.
  EXPECT_EQ(e->ExprType, Expr_OP);
  EXPECT_EQ(c->ExprType, Expr_Case);
  EXPECT_EQ(r->Mode, TLzReturningClause::rmInto);
  // A new RETURNING clause starts in INTO mode, with a token that already holds its trailing
  // space.
  EXPECT_EQ(r->ReturningToken->Text, u"returning ");
}

}  // namespace
}  // namespace qs::ptest
