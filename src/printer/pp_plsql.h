// Printers of PL/SQL units and their elements, and of SQL*Plus command lines. Each builds its
// text as if it started in column 0; the parent re-indents it to where it places it.
#pragma once

#include <string>

#include "printer/custompp.h"

namespace qs {

// A forward declaration is enough here because NewPlsqlPrinter only takes a TLz_Node pointer, so
// this header does not need the full class.
class TLz_Node;

// Hooks the PL/SQL printers into the PL/SQL model: the printer of an element or statement
// is chosen by its class.
void InstallPlsqlPrinters();
// The printer for Owner, owned by it; none for a class without a PL/SQL printer.
TCustomPP* NewPlsqlPrinter(TLz_Node* Owner);

// A PL/SQL unit: the printer of its root element.
class TPlsqlStatementPP : public TCustomPP {
public:
  // The constructor is explicit, so a bare TComponent* cannot turn into a printer implicitly. Its
  // body is empty, so constructing one does only what TCustomPP(AOwner) does.
  explicit TPlsqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TPlsqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// A SQL*Plus command line, exactly as written.
class TSqlplusCmdStatementPP : public TCustomPP {
public:
  explicit TSqlplusCmdStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TSqlplusCmdStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Every class from here to the end of the namespace has the same shape as TPlsqlStatementPP. Each
// has an explicit constructor that only hands AOwner to TCustomPP, a QS_CLASS_NAME line and a
// PrettyText override, and declares nothing else. Like TLz_AttrPP, all of them derive straight
// from TCustomPP and not from TFmtOptPP, which TLzCustomExpressionPP and TLz_FuncCallPP use.
class TLz_PlsqlPP : public TCustomPP {
public:
  explicit TLz_PlsqlPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLz_PlsqlPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ProcSectPP : public TCustomPP {
public:
  explicit TLzPlsql_ProcSectPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ProcSectPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ProcedureDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_ProcedureDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ProcedureDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ProcedureSpecPP : public TCustomPP {
public:
  explicit TLzPlsql_ProcedureSpecPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ProcedureSpecPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_PackagePP : public TCustomPP {
public:
  explicit TLzPlsql_PackagePP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_PackagePP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ExceptionhandlerPP : public TCustomPP {
public:
  explicit TLzPlsql_ExceptionhandlerPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ExceptionhandlerPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_DeclPP : public TCustomPP {
public:
  explicit TLzPlsql_DeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_DeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_VarDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_VarDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_VarDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CursorDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_CursorDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CursorDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CursorParamDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_CursorParamDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CursorParamDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_opt_declaration_exprPP : public TCustomPP {
public:
  explicit TLzPlsql_opt_declaration_exprPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_opt_declaration_exprPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ParameterDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_ParameterDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ParameterDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_PragmaDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_PragmaDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_PragmaDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_FieldDeclPP : public TCustomPP {
public:
  explicit TLzPlsql_FieldDeclPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_FieldDeclPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_TableTypeDefPP : public TCustomPP {
public:
  explicit TLzPlsql_TableTypeDefPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_TableTypeDefPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_VarrayTypeDefPP : public TCustomPP {
public:
  explicit TLzPlsql_VarrayTypeDefPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_VarrayTypeDefPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_RecordTypeDefPP : public TCustomPP {
public:
  explicit TLzPlsql_RecordTypeDefPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_RecordTypeDefPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_IfStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_IfStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_IfStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ElsifStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ElsifStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ElsifStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_LoopStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_LoopStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_LoopStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ForallStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ForallStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ForallStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CaseStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_CaseStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CaseStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CaseExprPP : public TCustomPP {
public:
  explicit TLzPlsql_CaseExprPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CaseExprPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CaseExprWhenClausePP : public TCustomPP {
public:
  explicit TLzPlsql_CaseExprWhenClausePP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CaseExprWhenClausePP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_AssignStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_AssignStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_AssignStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ExprLeftSidePP : public TCustomPP {
public:
  explicit TLzPlsql_ExprLeftSidePP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ExprLeftSidePP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ProcBasicStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ProcBasicStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ProcBasicStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_SqlStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_SqlStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_SqlStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ExitStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ExitStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ExitStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_GotoStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_GotoStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_GotoStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_RaiseStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_RaiseStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_RaiseStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ReturnStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ReturnStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ReturnStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_NullStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_NullStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_NullStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_CloseStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_CloseStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_CloseStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_OpenStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_OpenStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_OpenStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_OpenforStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_OpenforStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_OpenforStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_FetchStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_FetchStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_FetchStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_ExecImmeStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_ExecImmeStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_ExecImmeStmtPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_TriggerPP : public TCustomPP {
public:
  explicit TLzPlsql_TriggerPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_TriggerPP)
  void PrettyText(std::u16string& Text) override;
};

class TLzPlsql_DummyStmtPP : public TCustomPP {
public:
  explicit TLzPlsql_DummyStmtPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  QS_CLASS_NAME(TLzPlsql_DummyStmtPP)
  void PrettyText(std::u16string& Text) override;
};

}  // namespace qs
