#include "statementstructure/plsqlstatement_types.h"

#include "nodes/u_nodes_shared.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement_helpers.h"

namespace qs {

using namespace plsql;

namespace {

// Visits NOT and NULL, tokens 0 and 1 of the holder, only when the flag is set and the holder
// exists; a set flag with no holder visits nothing.
void WalkNotNull(uint8_t Flag, TLz_DummyNode* Holder, TLzVisitorAbs* Visitor) {
  if (Flag && Holder) WalkTokens(Holder, 0, 1, Visitor);
}

// "(", the parameters with their separators, ")".
void WalkParams(TLz_DummyNode* ParamPart, TLz_List* Params, TLzVisitorAbs* Visitor) {
  // The parentheses come from ParamPart but the parameters come from the separate list, so a
  // missing ParamPart still visits the parameters without "(" and ")".
  if (ParamPart) WalkToken(ParamPart, 0, Visitor);
  IterateNodeList(Params, Visitor);
  if (ParamPart) WalkToken(ParamPart, 1, Visitor);
}

// CREATE, or CREATE OR REPLACE, from the holder by the create kind.
void WalkCreatePart(int32_t CreateKind, TLz_DummyNode* CreatePart, TLzVisitorAbs* Visitor) {
  if (!CreatePart) return;
  if (CreateKind == 1) {
    IterateIf(CreatePart->TokenSlot1, Visitor);
  } else if (CreateKind == 2) {
    IterateIf(CreatePart->TokenSlot1, Visitor);
    IterateIf(CreatePart->TokenSlot2, Visitor);
    IterateIf(CreatePart->TokenSlot3, Visitor);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzPlsql_TableTypeDef, TLzPlsql_VarrayTypeDef

TLzPlsql_TableTypeDef::TLzPlsql_TableTypeDef(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlTableTypeDef;
}

void TLzPlsql_TableTypeDef::CreatePrinter() { AttachPrinter(this); }

// For TYPE t IS TABLE OF NUMBER the visits run TYPE (token 0), t, IS, then TABLE and OF (tokens 1
// to 2), NUMBER, then the optional NOT NULL, INDEX BY and terminator.
void TLzPlsql_TableTypeDef::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(TypeName, Visitor);
    IterateIf(IsToken, Visitor);
    WalkTokens(this, 1, 2, Visitor);
    IterateIf(ElementType, Visitor);
    WalkNotNull(NotNullFlag, NotNullNode, Visitor);
    // The INDEX BY keywords live in the holder's slots and are visited only when its IntSlot1 is
    // 1; a holder marked 0 contributes nothing.
    if (IndexByPart && IndexByPart->IntSlot1 == 1) {
      IterateIf(IndexByPart->TokenSlot1, Visitor);
      IterateIf(IndexByPart->TokenSlot2, Visitor);
      IterateIf(IndexByPart->TokenSlot3, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_TableTypeDef::Reset() {
  TypeName = nullptr;
  IsToken = nullptr;
  NotNullFlag = 0;
  ElementType = nullptr;
  IndexByPart = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_VarrayTypeDef::TLzPlsql_VarrayTypeDef(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlVarrayTypeDef;
}

void TLzPlsql_VarrayTypeDef::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_VarrayTypeDef::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(TypeName, Visitor);
    IterateIf(IsToken, Visitor);
    // The two spellings put the keywords at different indices. VARRAY(10) has TYPE, VARRAY, "(",
    // ")", OF, so it visits tokens 1 to 2, the size, then tokens 3 to 4. VARYING ARRAY(10) has one
    // token more, so it visits tokens 1 to 3, the size, then tokens 4 to 5. Any other ArrayKind
    // visits neither keywords nor size.
    if (ArrayKind == akVarray) {
      WalkTokens(this, 1, 2, Visitor);
      IterateIf(SizeToken, Visitor);
      WalkTokens(this, 3, 4, Visitor);
    } else if (ArrayKind == akVaryingArray) {
      WalkTokens(this, 1, 3, Visitor);
      IterateIf(SizeToken, Visitor);
      WalkTokens(this, 4, 5, Visitor);
    }
    IterateIf(ElementType, Visitor);
    WalkNotNull(NotNullFlag, NotNullNode, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_VarrayTypeDef::Reset() {
  TypeName = nullptr;
  IsToken = nullptr;
  NotNullFlag = 0;
  ElementType = nullptr;
  SizeToken = nullptr;
  ArrayKind = akVarray;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_RecordTypeDef, TLzPlsql_FieldDecl

TLzPlsql_RecordTypeDef::TLzPlsql_RecordTypeDef(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlRecordTypeDef;
}

void TLzPlsql_RecordTypeDef::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_RecordTypeDef::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(TypeName, Visitor);
    // Tokens 1 to 3 are IS, RECORD and "(", and token 4 is the closing ")" after the fields.
    WalkTokens(this, 1, 3, Visitor);
    IterateNodeList(Fields, Visitor);
    WalkToken(this, 4, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_RecordTypeDef::Analyze() {
  AnalyzeItems(Fields, this, true);
  return 0;
}

int32_t TLzPlsql_RecordTypeDef::Reset() {
  // The fields are reset while the list is still reachable; nulling Fields first would leave them
  // untouched.
  ResetItems(Fields);
  TypeName = nullptr;
  Fields = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_FieldDecl::TLzPlsql_FieldDecl(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlFieldDecl;
}

void TLzPlsql_FieldDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_FieldDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(NameToken, Visitor);
    IterateIf(DataType, Visitor);
    WalkNotNull(NotNullFlag, NotNullNode, Visitor);
    IterateIf(DefaultValue, Visitor);
  });
}

int32_t TLzPlsql_FieldDecl::Analyze() {
  AnalyzeChild(DefaultValue, this, true);
  return 0;
}

int32_t TLzPlsql_FieldDecl::Reset() {
  NameToken = nullptr;
  DataType = nullptr;
  NotNullFlag = 0;
  DefaultValue = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ProcedureDecl

TLzPlsql_ProcedureDecl::TLzPlsql_ProcedureDecl(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), Body(std::make_unique<TlzPlsql_ProcSect>(nullptr)) {
  NodeKind = nkPlsqlProcedureDecl;
}

TLzPlsql_ProcedureDecl::~TLzPlsql_ProcedureDecl() = default;

void TLzPlsql_ProcedureDecl::CreatePrinter() { AttachPrinter(this); }

// The head runs the CREATE part, PROCEDURE or FUNCTION (token 0), the name and the parameters.
// Functions then add RETURN, the type and the options. AUTHID and IS or AS follow. BEGIN and END
// are tokens 1 and 2, wrapped around the body and the exception handlers.
void TLzPlsql_ProcedureDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkCreatePart(CreateKind, CreatePart, Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(ProcName, Visitor);
    if (Params) WalkParams(ParamPart, Params, Visitor);
    if (IsFunction) {
      IterateIf(ReturnToken, Visitor);
      IterateIf(ReturnType, Visitor);
      if (FuncOptions)
        for (TSourceToken* t : *FuncOptions->Tokens) IterateIf(t, Visitor);
    }
    if (AuthidPart) {
      IterateIf(AuthidPart->TokenSlot1, Visitor);
      IterateIf(AuthidPart->TokenSlot2, Visitor);
    }
    IterateIf(IsAsToken, Visitor);
    IterateOwnSeparated(Declarations, Visitor);
    // A declaration whose token list holds only its PROCEDURE or FUNCTION keyword has no BEGIN or
    // END to visit; one flag guards both ends so they stay paired.
    const bool hasBlock = Tokens->Count() > 1;
    if (hasBlock) WalkToken(this, 1, Visitor);
    // The statements are visited through Body, the section Analyze builds from Statements, not
    // through the list itself.
    if (Statements) Body->Iterate(Visitor);
    if (Handlers) {
      IterateIf(ExceptionToken, Visitor);
      for (TLzVisitedAbs* handler : *Handlers) IterateIf(handler, Visitor);
    }
    if (hasBlock) WalkToken(this, 2, Visitor);
    IterateIf(ProcEndNameToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

// Analyzes in source order: parameters, declarations, the statement section, then handlers. Body
// is made once in the constructor without an owner and is filled from Statements only when
// statements exist.
int32_t TLzPlsql_ProcedureDecl::Analyze() {
  AnalyzeItems(Params, this, true);
  AnalyzeItems(Declarations, this, true);
  if (Statements) AnalyzeSection(Body.get(), Statements, this);
  AnalyzeItems(Handlers, this, true);
  return 0;
}

int32_t TLzPlsql_ProcedureDecl::Reset() {
  ResetItems(Params);
  ResetItems(Declarations);
  ResetItems(Statements);
  ResetItems(Handlers);
  ProcName = nullptr;
  Params = nullptr;
  AuthidPart = nullptr;
  Declarations = nullptr;
  Statements = nullptr;
  Handlers = nullptr;
  ProcEndNameToken = nullptr;
  IsFunction = 0;
  IsAsToken = nullptr;
  ReturnType = nullptr;
  CreateKind = ckCreate;
  // Body cannot be replaced, since its pointer is const, so the section is handed to DropSection
  // while the object stays.
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ParameterDecl

TLzPlsql_ParameterDecl::TLzPlsql_ParameterDecl(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlParameterDecl;
}

void TLzPlsql_ParameterDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ParameterDecl::Iterate(TLzVisitorAbs* Visitor) {
  // A parameter with no name, as in an empty "( )" before Analyze, visits nothing, not even its
  // type or default.
  if (!NameToken) return;
  IterateCompound(Visitor, [&] {
    NameToken->Iterate(Visitor);
    // IN and OUT are one keyword at token 0; IN OUT is two, tokens 0 and 1; pmNone has none.
    if (ParamMode == pmIn || ParamMode == pmOut) {
      WalkToken(this, 0, Visitor);
    } else if (ParamMode == pmInOut) {
      WalkTokens(this, 0, 1, Visitor);
    }
    IterateIf(DataType, Visitor);
    IterateIf(DefaultValue, Visitor);
  });
}

int32_t TLzPlsql_ParameterDecl::Analyze() {
  // The nameless parameter of "( )" gets an empty name, so printers need no special case.
  if (!NameToken) NameToken = NewSourceToken(this, u"", ttUnknown, 0, 0, -1, -1);
  AnalyzeChild(DefaultValue, this, true);
  return 0;
}

int32_t TLzPlsql_ParameterDecl::Reset() {
  NameToken = nullptr;
  DataType = nullptr;
  DefaultValue = nullptr;
  ParamMode = pmNone;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ProcedureSpec

TLzPlsql_ProcedureSpec::TLzPlsql_ProcedureSpec(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlProcedureSpec;
}

void TLzPlsql_ProcedureSpec::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ProcedureSpec::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(ProcName, Visitor);
    if (Params) WalkParams(ParamPart, Params, Visitor);
    if (IsFunction) {
      IterateIf(ReturnToken, Visitor);
      IterateIf(ReturnType, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_ProcedureSpec::Reset() {
  ProcName = nullptr;
  Params = nullptr;
  IsFunction = 0;
  ReturnType = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_PragmaDecl

TLzPlsql_PragmaDecl::TLzPlsql_PragmaDecl(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), NamesExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlPragmaDecl;
}

TLzPlsql_PragmaDecl::~TLzPlsql_PragmaDecl() = default;

void TLzPlsql_PragmaDecl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_PragmaDecl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkTokens(this, 0, 1, Visitor);
    // TIMESTAMP ( string ): tokens 2 to 4 are "(", the string and ")".
    if (IsTimestamp) {
      WalkTokens(this, 2, 4, Visitor);
    } else if (Tokens->Count() == 4) {
      WalkToken(this, 2, Visitor);
      IterateTokenList(Names, Visitor, true);
      WalkToken(this, 3, Visitor);
    } else if (Tokens->Count() == 6) {
      WalkTokens(this, 2, 4, Visitor);
      IterateTokenList(Names, Visitor, true);
      WalkToken(this, 5, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_PragmaDecl::Analyze() {
  SetListOperand(NamesExpr.get(), Expr_namelist, Names);
  return 0;
}

int32_t TLzPlsql_PragmaDecl::Reset() {
  // Here the base Reset runs first and its result is dropped; the method always returns 0.
  TLzPlsql_Stmt::Reset();
  Names = nullptr;
  ClearListOperand(NamesExpr.get());
  return 0;
}

}  // namespace qs
