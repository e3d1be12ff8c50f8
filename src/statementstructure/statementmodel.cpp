#include "statementstructure/statementmodel.h"

#include "parse/lzyacclib.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

namespace {

void SetExpression(TLz_Node* Expression, TLzOpType OpType, TSourceToken* OperatorToken,
                   TLz_Node* Left, TLz_Node* Right) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Expression);
  if (!e) return;  // ExpressionClass always makes one
  e->ExprType = OpType;
  e->OperatorToken = OperatorToken;
  e->Operand = Left;
  e->RightOperand = Right;
}

}  // namespace

// The select statement's hooks (WrapSelect, ParseAndAnalyze) stay empty until the select
// statement exists; until then a raw select stays unwrapped.
void InitStatementModel() {
  LzStatementModelHooks.ExpressionClass = NodeClassOf<TLzCustomExpression>;
  LzStatementModelHooks.SetExpression = &SetExpression;
  InstallStatementVariableHooks();
}

}  // namespace qs
