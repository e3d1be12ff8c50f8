/*
 * Sets up the statement model by filling the hook tables of the layers below it. The expression
 * class and SetExpression go into LzStatementModelHooks first, and then each part of the model
 * installs its own hooks in a fixed order, ending with the parser factory.
 */
#include "statementstructure/statementmodel.h"

#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/parserfactory.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/visitors.h"

namespace qs {

namespace {

// Fills an expression node's operator, its operator token and both operands. A null node or a node
// without the expression kind bit is left untouched, and no error is raised.
void SetExpression(TLz_Node* Expression, TLzOpType OpType, TSourceToken* OperatorToken,
                   TLz_Node* Left, TLz_Node* Right) {
  // ExpressionClass always makes one; its kind bit says so without a cast.
  if (!Expression || !(Expression->VisitedKinds & TLzVisitedAbs::vkExpression)) return;
  auto* e = static_cast<TLzCustomExpression*>(Expression);
  e->ExprType = OpType;
  e->OperatorToken = OperatorToken;
  e->Operand = Left;
  e->RightOperand = Right;
}

}  // namespace

void InitStatementModel() {
  LzStatementModelHooks.ExpressionClass = NodeClassOf<TLzCustomExpression>;
  LzStatementModelHooks.SetExpression = &SetExpression;
  InstallStatementVariableHooks();
  InstallSelectModelHooks();
  InstallDmlHooks();
  InstallDdlModelHooks();
  InitMssqlStatementModel();
  InstallVisitorHooks();
  InstallParserFactory();
}

}  // namespace qs
