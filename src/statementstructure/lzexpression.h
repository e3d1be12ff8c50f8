// Expression trees of the statement model: the general expression node, whose kind says which
// of its parts it uses and in which order they are walked, the CASE expression with its WHEN
// items, and the RETURNING ... INTO clause of DML statements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/u_nodes.h"

namespace qs {

class TCustomPP;

// What expressions need from the printers and the facade, which are built above the
// statement model. Whoever builds those installs the entries once at start-up; an entry left
// empty gives the behaviour noted beside it.
struct TLzExpressionServices {
  // The printer of TLzCustomExpression and TLzCaseExpression. Empty: an expression prints
  // its plain text (a CASE expression lays itself out either way).
  TCustomPP* (*NewExpressionPrinter)(TLz_Node* Owner) = nullptr;
  // A private facade for the dialect. Empty: SetText cannot parse and keeps the text as the
  // expression's override.
  TComponent* (*NewProbeParser)(TDbVendor DbVendor) = nullptr;
  // Puts Sql as the facade's one line and checks its syntax; 0 when it parsed cleanly.
  int32_t (*ProbeCheckSyntax)(TComponent* Facade, const std::u16string& Sql) = nullptr;
  // The WHERE condition of the facade's first statement when that statement is a plain
  // select whose first result column is an expression column; else none.
  TLz_Node* (*ProbeWhereCondition)(TComponent* Facade) = nullptr;
};
extern TLzExpressionServices LzExpressionServices;

class TLzCustomExpression : public TLz_Node {
public:
  explicit TLzCustomExpression(TComponent* AOwner = nullptr);
  ~TLzCustomExpression() override;
  QS_CLASS_NAME(TLzCustomExpression)

  TLzOpType ExprType = Expr_OP;
  // 1 to 3: a quantifier word (ALL, ANY, SOME) follows the operator; 0: none.
  uint8_t Quantifier = 0;
  // The operator; for ROLLUP, CUBE and GROUPING SETS the first keyword.
  TSourceToken* OperatorToken = nullptr;
  // The left operand; the single child of kinds 6 to 10; the item list of kinds 11 to 13,
  // 35 and 38 to 40; the content of a parenthesis.
  TLz_Node* Operand = nullptr;
  TLz_Node* RightOperand = nullptr;
  TSourceToken* QuantifierToken = nullptr;
  // The private facade made by SetText; the adopted operands belong to its parse.
  std::unique_ptr<TComponent> ProbeParser;
  // Owned by the node; walked where the source's tokens are absent.
  TLzSyntheticToken LParenToken{this, u"("};
  TLzSyntheticToken RParenToken{this, u")"};
  TLzSyntheticToken SetsToken{this, u"sets"};

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Parses Text as a WHERE condition and adopts its tree; a text that does not parse becomes
  // the node's override text.
  void SetText(const std::u16string& Text) override;

  // The left operand when it continues a chain of this expression's operator
  // kind: the grammars build a OR b OR c as (a OR b) OR c. Walks and printers
  // take such a chain as one level, so a long generated chain is no deep
  // nesting. None for other forms.
  TLzCustomExpression *ChainedLeftOperand() const;

  void SetExprType(TLzOpType Value) noexcept { ExprType = Value; }
  void SetOperand(TLz_Node* Value) noexcept { Operand = Value; }
  void SetRightOperand(TLz_Node* Value) noexcept { RightOperand = Value; }
  void SetOperatorToken(TSourceToken* Value) noexcept { OperatorToken = Value; }

private:
  void IterateItems(TLz_List* List, TLzVisitorAbs* Visitor);
  void IterateOperandItems(TLzVisitorAbs* Visitor);
  void IterateContent(TLzVisitorAbs* Visitor);
  // The parts of an operator form after its left operand.
  void IterateOperatorRest(TLzVisitorAbs *Visitor);
};

// CASE [input] WHEN ... THEN ... [ELSE ...] END. Tokens items 0 and 1 are CASE and END.
class TLzCaseExpression : public TLzCustomExpression {
public:
  explicit TLzCaseExpression(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzCaseExpression)

  TLz_Node* InputExpr = nullptr;  // the simple form's expression after CASE
  TLz_List* WhenList = nullptr;   // TLzCaseWhen items
  TLz_Node* ElseExpr = nullptr;
  TLz_Node* ElsePart = nullptr;  // its Tokens item 0 is ELSE

  void SetInputExpr(TLz_Node* Expr) noexcept { InputExpr = Expr; }
  void SetElseExpr(TLz_Node* Expr) noexcept { ElseExpr = Expr; }

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// WHEN condition THEN result. Tokens items 0 and 1 are WHEN and THEN.
class TLzCaseWhen : public TLz_Node {
public:
  explicit TLzCaseWhen(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzCaseWhen)

  TLz_Node* ConditionExpr = nullptr;
  TLz_Node* ResultExpr = nullptr;

  void SetConditionExpr(TLz_Node* Expr) noexcept { ConditionExpr = Expr; }
  void SetResultExpr(TLz_Node* Expr) noexcept { ResultExpr = Expr; }

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// RETURNING exprs [BULK COLLECT] INTO variables.
class TLzReturningClause : public TLz_Node {
public:
  explicit TLzReturningClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzReturningClause)

  static constexpr int32_t rmInto = 1;
  static constexpr int32_t rmBulkCollectInto = 2;

  TLz_List* Exprs = nullptr;
  // Target tokens; each after the first carries its separator in LinkToken.
  TLz_List* Variables = nullptr;
  int32_t Mode = rmInto;
  // Owned by the node.
  TSourceToken* ReturningToken;
  TSourceToken* IntoToken;
  TSourceToken* BulkToken;
  TSourceToken* CollectToken;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

}  // namespace qs
