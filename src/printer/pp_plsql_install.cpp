// Chooses the PL/SQL printer of a node by the node's class and hooks the choice into the
// PL/SQL model.
#include "printer/pp_plsql.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

TCustomPP* NewPlsqlPrinter(TLz_Node* Owner) {
  if (!Owner) return nullptr;
  if (dynamic_cast<TPlsqlStatement*>(Owner)) return new TPlsqlStatementPP(Owner);
  if (dynamic_cast<TSqlplusCmdStatement*>(Owner)) return new TSqlplusCmdStatementPP(Owner);
  if (dynamic_cast<TLz_Plsql*>(Owner)) return new TLz_PlsqlPP(Owner);
  if (dynamic_cast<TlzPlsql_ProcSect*>(Owner)) return new TLzPlsql_ProcSectPP(Owner);
  if (dynamic_cast<TLzPlsql_ProcedureDecl*>(Owner)) return new TLzPlsql_ProcedureDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_ProcedureSpec*>(Owner)) return new TLzPlsql_ProcedureSpecPP(Owner);
  if (dynamic_cast<TLzPlsql_Package*>(Owner)) return new TLzPlsql_PackagePP(Owner);
  if (dynamic_cast<TLzPlsql_Exceptionhandler*>(Owner)) return new TLzPlsql_ExceptionhandlerPP(Owner);
  if (dynamic_cast<TLzPlsql_Decl*>(Owner)) return new TLzPlsql_DeclPP(Owner);
  if (dynamic_cast<TLzPlsql_VarDecl*>(Owner)) return new TLzPlsql_VarDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_CursorDecl*>(Owner)) return new TLzPlsql_CursorDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_CursorParamDecl*>(Owner)) return new TLzPlsql_CursorParamDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_opt_declaration_expr*>(Owner)) return new TLzPlsql_opt_declaration_exprPP(Owner);
  if (dynamic_cast<TLzPlsql_ParameterDecl*>(Owner)) return new TLzPlsql_ParameterDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_PragmaDecl*>(Owner)) return new TLzPlsql_PragmaDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_FieldDecl*>(Owner)) return new TLzPlsql_FieldDeclPP(Owner);
  if (dynamic_cast<TLzPlsql_TableTypeDef*>(Owner)) return new TLzPlsql_TableTypeDefPP(Owner);
  if (dynamic_cast<TLzPlsql_VarrayTypeDef*>(Owner)) return new TLzPlsql_VarrayTypeDefPP(Owner);
  if (dynamic_cast<TLzPlsql_RecordTypeDef*>(Owner)) return new TLzPlsql_RecordTypeDefPP(Owner);
  if (dynamic_cast<TLzPlsql_IfStmt*>(Owner)) return new TLzPlsql_IfStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ElsifStmt*>(Owner)) return new TLzPlsql_ElsifStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_LoopStmt*>(Owner)) return new TLzPlsql_LoopStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ForallStmt*>(Owner)) return new TLzPlsql_ForallStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_CaseStmt*>(Owner)) return new TLzPlsql_CaseStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_CaseExpr*>(Owner)) return new TLzPlsql_CaseExprPP(Owner);
  if (dynamic_cast<TLzPlsql_CaseExprWhenClause*>(Owner)) return new TLzPlsql_CaseExprWhenClausePP(Owner);
  if (dynamic_cast<TLzPlsql_AssignStmt*>(Owner)) return new TLzPlsql_AssignStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ExprLeftSide*>(Owner)) return new TLzPlsql_ExprLeftSidePP(Owner);
  if (dynamic_cast<TLzPlsql_ProcBasicStmt*>(Owner)) return new TLzPlsql_ProcBasicStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_SqlStmt*>(Owner)) return new TLzPlsql_SqlStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ExitStmt*>(Owner)) return new TLzPlsql_ExitStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_GotoStmt*>(Owner)) return new TLzPlsql_GotoStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_RaiseStmt*>(Owner)) return new TLzPlsql_RaiseStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ReturnStmt*>(Owner)) return new TLzPlsql_ReturnStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_NullStmt*>(Owner)) return new TLzPlsql_NullStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_CloseStmt*>(Owner)) return new TLzPlsql_CloseStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_OpenStmt*>(Owner)) return new TLzPlsql_OpenStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_OpenforStmt*>(Owner)) return new TLzPlsql_OpenforStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_FetchStmt*>(Owner)) return new TLzPlsql_FetchStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_ExecImmeStmt*>(Owner)) return new TLzPlsql_ExecImmeStmtPP(Owner);
  if (dynamic_cast<TLzPlsql_Trigger*>(Owner)) return new TLzPlsql_TriggerPP(Owner);
  if (dynamic_cast<TLzPlsql_DummyStmt*>(Owner)) return new TLzPlsql_DummyStmtPP(Owner);
  return nullptr;
}

void InstallPlsqlPrinters() { LzPlsqlServices.NewPrinter = &NewPlsqlPrinter; }

}  // namespace qs
