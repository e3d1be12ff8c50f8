#include "statementstructure/plsqlstatement_decl.h"

#include "nodes/u_nodes_shared.h"
#include "statementstructure/plsqlstatement_helpers.h"

namespace qs {

using namespace plsql;

// ---------------------------------------------------------------------------------
// TLzPlsql_VarDecl

TLzPlsql_VarDecl::TLzPlsql_VarDecl(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlVarDecl;
}

// Copies NotNullFlag into NotNull on every call, so NotNull is only current after this has run.
uint8_t TLzPlsql_VarDecl::GetNotNull() {
  NotNull = NotNullFlag;
  return NotNull;
}

// Falls back to TypeNode only while no DataType is cached. Once set, DataType stays until Reset
// clears it.
TLz_Node* TLzPlsql_VarDecl::GetDataType() {
  if (!DataType && TypeNode) DataType = TypeNode;
  return DataType;
}

// The text is cached on the first call that finds a NameToken. With no token the name stays empty,
// and the cache is retried on each call.
void TLzPlsql_VarDecl::GetName(std::u16string& Text) {
  if (NameText.empty() && NameToken) NameToken->AsText(NameText);
  Text = NameText;
}

void TLzPlsql_VarDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_VarDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (DeclKind == dkExceptionInit) {
      WalkTokens(this, 0, 2, Visitor);
      IterateIf(NameToken, Visitor);
      WalkToken(this, 3, Visitor);
      IterateIf(DefaultValue, Visitor);
      WalkToken(this, 4, Visitor);
    } else if (DeclKind == dkSubtype) {
      WalkToken(this, 0, Visitor);
      IterateIf(NameToken, Visitor);
      WalkToken(this, 1, Visitor);
    } else {
      IterateIf(NameToken, Visitor);
    }
    if (DeclKind == dkException || DeclKind == dkConstant) WalkToken(this, 0, Visitor);
    IterateIf(GetDataType(), Visitor);
    // GetNotNull both refreshes NotNull and decides whether the NOT and NULL tokens of the holder
    // are walked.
    if (GetNotNull() && NotNullNode) WalkTokens(NotNullNode, 0, 1, Visitor);
    // For EXCEPTION_INIT the number was already walked inside the parentheses, so skipping it here
    // keeps it from being visited twice.
    if (DeclKind != dkExceptionInit) IterateIf(DefaultValue, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

// Clearing the caches makes the getters recompute from the next parse instead of returning values
// from the old tree.
int32_t TLzPlsql_VarDecl::Reset() {
  NotNull = 0;
  NameText.clear();
  DataType = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_CursorDecl

TLzPlsql_CursorDecl::TLzPlsql_CursorDecl(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlCursorDecl;
}

void TLzPlsql_CursorDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_CursorDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    // The REF CURSOR form reads TYPE name IS REF CURSOR [RETURN type], so token 0 is TYPE here and
    // CURSOR in the other branch.
    if (IsRefCursor) {
      IterateIf(TypeName, Visitor);
      IterateIf(IsToken, Visitor);
      IterateIf(RefToken, Visitor);
      IterateIf(CursorToken, Visitor);
      if (ReturnType) {
        IterateIf(ReturnToken, Visitor);
        ReturnType->Iterate(Visitor);
      }
    } else {
      IterateIf(NameToken, Visitor);
      // Without parentheses the holder's list is empty and it has no tokens.
      if (ParamPart && ListCount(ParamPart->Items) > 0) {
        WalkToken(ParamPart, 0, Visitor);
        IterateNodeList(ParamPart->Items, Visitor);
        WalkToken(ParamPart, 1, Visitor);
      }
      // The RETURN token is walked only together with a return type.
      if (ReturnType) {
        IterateIf(ReturnToken, Visitor);
        ReturnType->Iterate(Visitor);
      }
      IterateIf(IsToken, Visitor);
      IterateIf(SelectStatement, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

// The query after IS is analysed through AnalyzeEmbeddedStatement, which puts its errors in the
// PL/SQL statement, so this always returns 0.
int32_t TLzPlsql_CursorDecl::Analyze() {
  AnalyzeEmbeddedStatement(this, SelectStatement);
  return 0;
}

// IsRefCursor returns to 0 so that the next parse chooses the Iterate branch afresh.
int32_t TLzPlsql_CursorDecl::Reset() {
  NameToken = nullptr;
  ParamPart = nullptr;
  ReturnType = nullptr;
  SelectStatement = nullptr;
  IsRefCursor = 0;
  TypeName = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_CursorParamDecl

TLzPlsql_CursorParamDecl::TLzPlsql_CursorParamDecl(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlCursorParamDecl;
}

void TLzPlsql_CursorParamDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_CursorParamDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(NameToken, Visitor);
    IterateIf(InToken, Visitor);
    IterateIf(DataType, Visitor);
    IterateIf(DefaultValue, Visitor);
  });
}

int32_t TLzPlsql_CursorParamDecl::Reset() {
  NameToken = nullptr;
  DataType = nullptr;
  DefaultValue = nullptr;
  InToken = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_opt_declaration_expr

TLzPlsql_opt_declaration_expr::TLzPlsql_opt_declaration_expr(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlOptDeclarationExpr;
}

void TLzPlsql_opt_declaration_expr::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_opt_declaration_expr::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Token 0 is whichever of ":=" or DEFAULT was written, so Iterate does not need AssignKind.
    WalkToken(this, 0, Visitor);
    IterateIf(Value, Visitor);
  });
}

int32_t TLzPlsql_opt_declaration_expr::Reset() {
  Value = nullptr;
  AssignKind = 0;
  return TLzPlsql_Stmt::Reset();
}

}  // namespace qs
