// Chooses the PL/SQL printer of a node by the node's class and hooks the choice into the
// PL/SQL model.
#include "printer/pp_plsql.h"

#include <typeinfo>
#include <vector>

#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

namespace {

using TMakePrinter = TCustomPP* (*)(TLz_Node*);

// A test of whether a node fits, paired with the factory that builds that node's printer.
struct TPrinterChoice {
  bool (*Fits)(TLz_Node*);
  TMakePrinter Make;
};

template <class TNode, class TPrinter>
constexpr TPrinterChoice Choice() {
  // Fits uses dynamic_cast, so a node of a derived class fits its base's entry as well. This makes
  // the order of kChoices matter: an entry for a base class placed above a subclass's entry would
  // capture the subclass. The lambdas capture nothing, so they convert to plain function pointers.
  return {[](TLz_Node* n) { return dynamic_cast<TNode*>(n) != nullptr; },
          [](TLz_Node* n) -> TCustomPP* { return new TPrinter(n); }};
}

// The first entry whose class the node is of chooses.
constexpr TPrinterChoice kChoices[] = {
    Choice<TPlsqlStatement, TPlsqlStatementPP>(),
    Choice<TSqlplusCmdStatement, TSqlplusCmdStatementPP>(),
    Choice<TLz_Plsql, TLz_PlsqlPP>(),
    Choice<TlzPlsql_ProcSect, TLzPlsql_ProcSectPP>(),
    Choice<TLzPlsql_ProcedureDecl, TLzPlsql_ProcedureDeclPP>(),
    Choice<TLzPlsql_ProcedureSpec, TLzPlsql_ProcedureSpecPP>(),
    Choice<TLzPlsql_Package, TLzPlsql_PackagePP>(),
    Choice<TLzPlsql_Exceptionhandler, TLzPlsql_ExceptionhandlerPP>(),
    Choice<TLzPlsql_Decl, TLzPlsql_DeclPP>(),
    Choice<TLzPlsql_VarDecl, TLzPlsql_VarDeclPP>(),
    Choice<TLzPlsql_CursorDecl, TLzPlsql_CursorDeclPP>(),
    Choice<TLzPlsql_CursorParamDecl, TLzPlsql_CursorParamDeclPP>(),
    Choice<TLzPlsql_opt_declaration_expr, TLzPlsql_opt_declaration_exprPP>(),
    Choice<TLzPlsql_ParameterDecl, TLzPlsql_ParameterDeclPP>(),
    Choice<TLzPlsql_PragmaDecl, TLzPlsql_PragmaDeclPP>(),
    Choice<TLzPlsql_FieldDecl, TLzPlsql_FieldDeclPP>(),
    Choice<TLzPlsql_TableTypeDef, TLzPlsql_TableTypeDefPP>(),
    Choice<TLzPlsql_VarrayTypeDef, TLzPlsql_VarrayTypeDefPP>(),
    Choice<TLzPlsql_RecordTypeDef, TLzPlsql_RecordTypeDefPP>(),
    Choice<TLzPlsql_IfStmt, TLzPlsql_IfStmtPP>(),
    Choice<TLzPlsql_ElsifStmt, TLzPlsql_ElsifStmtPP>(),
    Choice<TLzPlsql_LoopStmt, TLzPlsql_LoopStmtPP>(),
    Choice<TLzPlsql_ForallStmt, TLzPlsql_ForallStmtPP>(),
    Choice<TLzPlsql_CaseStmt, TLzPlsql_CaseStmtPP>(),
    Choice<TLzPlsql_CaseExpr, TLzPlsql_CaseExprPP>(),
    Choice<TLzPlsql_CaseExprWhenClause, TLzPlsql_CaseExprWhenClausePP>(),
    Choice<TLzPlsql_AssignStmt, TLzPlsql_AssignStmtPP>(),
    Choice<TLzPlsql_ExprLeftSide, TLzPlsql_ExprLeftSidePP>(),
    Choice<TLzPlsql_ProcBasicStmt, TLzPlsql_ProcBasicStmtPP>(),
    Choice<TLzPlsql_SqlStmt, TLzPlsql_SqlStmtPP>(),
    Choice<TLzPlsql_ExitStmt, TLzPlsql_ExitStmtPP>(),
    Choice<TLzPlsql_GotoStmt, TLzPlsql_GotoStmtPP>(),
    Choice<TLzPlsql_RaiseStmt, TLzPlsql_RaiseStmtPP>(),
    Choice<TLzPlsql_ReturnStmt, TLzPlsql_ReturnStmtPP>(),
    Choice<TLzPlsql_NullStmt, TLzPlsql_NullStmtPP>(),
    Choice<TLzPlsql_CloseStmt, TLzPlsql_CloseStmtPP>(),
    Choice<TLzPlsql_OpenStmt, TLzPlsql_OpenStmtPP>(),
    Choice<TLzPlsql_OpenforStmt, TLzPlsql_OpenforStmtPP>(),
    Choice<TLzPlsql_FetchStmt, TLzPlsql_FetchStmtPP>(),
    Choice<TLzPlsql_ExecImmeStmt, TLzPlsql_ExecImmeStmtPP>(),
    Choice<TLzPlsql_Trigger, TLzPlsql_TriggerPP>(),
    Choice<TLzPlsql_DummyStmt, TLzPlsql_DummyStmtPP>(),
};

// The choice depends on the node's class only, so it is made once per class: trying the
// casts for every node cost more than making its printer.
TMakePrinter ChoiceFor(TLz_Node* Owner) {
  // Cache entry that maps a node's exact dynamic class to the factory chosen for it.
  struct TKnown {
    const std::type_info* Class;
    TMakePrinter Make;
  };
  // Per thread, so that facades on two threads never share the list while it grows.
  static thread_local std::vector<TKnown> known;
  // typeid on the dereferenced node gives its dynamic class, so two subclasses of the same base
  // get separate cache entries.
  const std::type_info* cls = &typeid(*Owner);
  // Linear scan; the list grows by one entry for each distinct class met on this thread.
  for (const TKnown& k : known)
    if (k.Class == cls) return k.Make;
  // A class that no entry fits is cached with a null factory too, so its failed scan of kChoices
  // is not repeated.
  TMakePrinter make = nullptr;
  for (const TPrinterChoice& c : kChoices)
    if (c.Fits(Owner)) {
      make = c.Make;
      break;
    }
  known.push_back({cls, make});
  return make;
}

}  // namespace

// Gives null for a null owner and for any class that no entry of kChoices fits. Otherwise it
// returns a fresh printer built with new.
TCustomPP* NewPlsqlPrinter(TLz_Node* Owner) {
  if (!Owner) return nullptr;
  TMakePrinter make = ChoiceFor(Owner);
  return make ? make(Owner) : nullptr;
}

// Points the PL/SQL model's printer hook at NewPlsqlPrinter; from then on, nodes get their
// printers through the cached class lookup.
void InstallPlsqlPrinters() { LzPlsqlServices.NewPrinter = &NewPlsqlPrinter; }

}  // namespace qs
