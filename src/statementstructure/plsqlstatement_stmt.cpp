/*
 * Builds, walks, analyses and resets the simple PL/SQL statement nodes. Each Iterate visits the
 * label, the keyword tokens by position, the children and the terminator in source order inside
 * IterateCompound. OPEN, OPEN FOR, FETCH and EXECUTE IMMEDIATE each create their own
 * TLzCustomExpression at construction. Their Analyze points that expression at a parsed list with
 * SetListOperand, and their Reset detaches it with ClearListOperand before the base reset.
 * Embedded SQL statements are held in OwnedObjects of the PL/SQL statement and analysed through
 * AnalyzeEmbeddedStatement. A statement the grammar could not parse keeps its raw tokens so that
 * its text is still walked.
 */
#include "statementstructure/plsqlstatement_stmt.h"

#include "nodes/u_nodes_shared.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement_helpers.h"

namespace qs {

using namespace plsql;

// ---------------------------------------------------------------------------------
// TLzPlsql_ProcBasicStmt

TLzPlsql_ProcBasicStmt::TLzPlsql_ProcBasicStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlProcBasicStmt;
}

void TLzPlsql_ProcBasicStmt::CreatePrinter() { AttachPrinter(this); }

// No IterateLabel here: this node is walked without a label.
void TLzPlsql_ProcBasicStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(CallExpr, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_ProcBasicStmt::Reset() {
  CallExpr = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ExprLeftSide

TLzPlsql_ExprLeftSide::TLzPlsql_ExprLeftSide(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlExprLeftSide;
}

void TLzPlsql_ExprLeftSide::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ExprLeftSide::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (NameParts) {
      // Between two parts the later part's ".", or its own period when it has none.
      for (int32_t i = 0; i < NameParts->Count(); ++i) {
        auto* part = dynamic_cast<TLz_Node*>(NameParts->Items(i));
        // A non-node item is skipped, but it still counts in i. If item 0 is skipped, item 1 still
        // gets its separator walked.
        if (!part) continue;
        if (i > 0)
          IterateIf(part->SeparatorToken ? part->SeparatorToken : part->PeriodToken, Visitor);
        part->Iterate(Visitor);
      }
      IterateIf(DotToken, Visitor);
    }
    // In the indexed form, token 0 "(" and token 1 ")" surround NameToken, and QualifiedName is
    // not walked.
    if (IsIndexed) {
      WalkToken(this, 0, Visitor);
      IterateIf(NameToken, Visitor);
      WalkToken(this, 1, Visitor);
    } else {
      IterateIf(NameToken, Visitor);
      IterateIf(QualifiedName, Visitor);
    }
  });
}

int32_t TLzPlsql_ExprLeftSide::Reset() {
  NameToken = nullptr;
  QualifiedName = nullptr;
  NameParts = nullptr;
  IsIndexed = 0;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_AssignStmt

TLzPlsql_AssignStmt::TLzPlsql_AssignStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlAssignStmt;
}

void TLzPlsql_AssignStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_AssignStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    IterateIf(Target, Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(Value, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_AssignStmt::Reset() {
  // Target is a TLzPlsql_ExprLeftSide, so it is reset before the pointer is dropped; that way its
  // own name parts stop pointing into the old tree. Value is only dropped.
  ResetChild(Target);
  Target = nullptr;
  Value = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_SqlStmt

TLzPlsql_SqlStmt::TLzPlsql_SqlStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlSqlStmt;
}

void TLzPlsql_SqlStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_SqlStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    IterateIf(SqlStatement, Visitor);
  });
}

// Errors of the embedded statement go into the PL/SQL statement rather than into this return
// value, which is always 0.
int32_t TLzPlsql_SqlStmt::Analyze() {
  AnalyzeEmbeddedStatement(this, SqlStatement);
  return 0;
}

int32_t TLzPlsql_SqlStmt::Reset() {
  // The statement object stays in OwnedObjects, which frees it.
  SqlStatement = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ExitStmt, TLzPlsql_GotoStmt, TLzPlsql_RaiseStmt, TLzPlsql_ReturnStmt,
// TLzPlsql_CloseStmt

TLzPlsql_ExitStmt::TLzPlsql_ExitStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlExitStmt;
}

void TLzPlsql_ExitStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ExitStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(TargetLabelToken, Visitor);
    // Token 1 (WHEN) exists only when a condition was written, so both are walked under the same
    // test.
    if (WhenCondition) {
      WalkToken(this, 1, Visitor);
      WhenCondition->Iterate(Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_ExitStmt::Reset() {
  TargetLabelToken = nullptr;
  WhenCondition = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_GotoStmt::TLzPlsql_GotoStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlGotoStmt;
}

void TLzPlsql_GotoStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_GotoStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(TargetLabelToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_GotoStmt::Reset() {
  TargetLabelToken = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_RaiseStmt::TLzPlsql_RaiseStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlRaiseStmt;
}

void TLzPlsql_RaiseStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_RaiseStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(ExceptionNameToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_RaiseStmt::Reset() {
  ExceptionNameToken = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_ReturnStmt::TLzPlsql_ReturnStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlReturnStmt;
}

void TLzPlsql_ReturnStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ReturnStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(ReturnValue, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_ReturnStmt::Reset() {
  ReturnValue = nullptr;
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_CloseStmt::TLzPlsql_CloseStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlCloseStmt;
}

void TLzPlsql_CloseStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_CloseStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(CursorNameToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_CloseStmt::Reset() {
  CursorNameToken = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_OpenStmt, TLzPlsql_OpenforStmt, TLzPlsql_FetchStmt

TLzPlsql_OpenStmt::TLzPlsql_OpenStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), ArgumentsExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlOpenStmt;
}

TLzPlsql_OpenStmt::~TLzPlsql_OpenStmt() = default;

void TLzPlsql_OpenStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_OpenStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(CursorName, Visitor);
    // Parentheses are written only with arguments, so tokens 1 and 2 are walked only when
    // Arguments is set.
    if (Arguments) {
      WalkToken(this, 1, Visitor);
      IterateNodeList(Arguments, Visitor);
      WalkToken(this, 2, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_OpenStmt::Analyze() {
  // Wraps the argument list in the owned expression as an expression list. Reset must undo this
  // before the list is freed.
  SetListOperand(ArgumentsExpr.get(), Expr_exprlist, Arguments);
  return 0;
}

int32_t TLzPlsql_OpenStmt::Reset() {
  CursorName = nullptr;
  Arguments = nullptr;
  ClearListOperand(ArgumentsExpr.get());
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_OpenforStmt::TLzPlsql_OpenforStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), UsingExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlOpenforStmt;
}

TLzPlsql_OpenforStmt::~TLzPlsql_OpenforStmt() = default;

void TLzPlsql_OpenforStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_OpenforStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(CursorVarToken, Visitor);
    WalkToken(this, 1, Visitor);
    // Token 0 is OPEN and token 1 is FOR. A parsed select replaces the dynamic query expression
    // and its USING list, whose keyword is token 2.
    if (SelectStatement) {
      SelectStatement->Iterate(Visitor);
    } else {
      IterateIf(QueryExpr, Visitor);
      if (UsingList) {
        WalkToken(this, 2, Visitor);
        IterateNodeList(UsingList, Visitor);
      }
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_OpenforStmt::Analyze() {
  // The USING list is attached first, then the embedded select is analysed. Either may be absent.
  SetListOperand(UsingExpr.get(), Expr_exprlist, UsingList);
  AnalyzeEmbeddedStatement(this, SelectStatement);
  return 0;
}

int32_t TLzPlsql_OpenforStmt::Reset() {
  CursorVarToken = nullptr;
  QueryExpr = nullptr;
  UsingList = nullptr;
  SelectStatement = nullptr;
  ClearListOperand(UsingExpr.get());
  return TLzPlsql_Stmt::Reset();
}

TLzPlsql_FetchStmt::TLzPlsql_FetchStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), IntoExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlFetchStmt;
}

TLzPlsql_FetchStmt::~TLzPlsql_FetchStmt() = default;

void TLzPlsql_FetchStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_FetchStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(CursorName, Visitor);
    // Token 0 is FETCH and token 1 is INTO.
    WalkToken(this, 1, Visitor);
    IterateNodeList(IntoList, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_FetchStmt::Analyze() {
  SetListOperand(IntoExpr.get(), Expr_exprlist, IntoList);
  return 0;
}

int32_t TLzPlsql_FetchStmt::Reset() {
  CursorName = nullptr;
  IntoList = nullptr;
  ClearListOperand(IntoExpr.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ExecImmeStmt

TLzPlsql_ExecImmeStmt::TLzPlsql_ExecImmeStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), IntoExpr(NewOwnedExpression()), ReturningExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlExecImmeStmt;
}

TLzPlsql_ExecImmeStmt::~TLzPlsql_ExecImmeStmt() = default;

void TLzPlsql_ExecImmeStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_ExecImmeStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkTokens(this, 0, 1, Visitor);
    IterateIf(SqlExpr, Visitor);
    if (IntoList) {
      IterateIf(IntoToken, Visitor);
      IterateNodeList(IntoList, Visitor);
    }
    if (UsingList) {
      IterateIf(UsingToken, Visitor);
      // Each bind after the first is preceded by its separator, or by CommaToken when it has none.
      // For "IN OUT x", IntSlot1 is bmInOut, TokenSlot2 IN and TokenSlot3 OUT are walked, then
      // TokenSlot1 x. Under bmNone or any other mode only the name is walked.
      for (int32_t i = 0; i < UsingList->Count(); ++i) {
        auto* bind = dynamic_cast<TLz_DummyNode*>(UsingList->Items(i));
        if (!bind) continue;
        if (i > 0)
          IterateIf(bind->SeparatorToken ? bind->SeparatorToken : bind->CommaToken, Visitor);
        switch (bind->IntSlot1) {
          case bmIn:
          case bmOut:
            IterateIf(bind->TokenSlot2, Visitor);
            break;
          case bmInOut:
            IterateIf(bind->TokenSlot2, Visitor);
            IterateIf(bind->TokenSlot3, Visitor);
            break;
          default:
            break;
        }
        IterateIf(bind->TokenSlot1, Visitor);
      }
    }
    // The RETURN or RETURNING word, then INTO, then the names are walked, and only when a list of
    // names exists.
    if (ReturningPart && ReturningPart->Items) {
      IterateIf(ReturningPart->TokenSlot1, Visitor);
      IterateIf(ReturningPart->TokenSlot2, Visitor);
      IterateTokenList(ReturningPart->Items, Visitor, true);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_ExecImmeStmt::Analyze() {
  // INTO targets become an expression list and RETURNING targets a name list. When a part is
  // absent, its expression is left as it is.
  if (IntoList) SetListOperand(IntoExpr.get(), Expr_exprlist, IntoList);
  if (ReturningPart && ReturningPart->Items)
    SetListOperand(ReturningExpr.get(), Expr_namelist, ReturningPart->Items);
  return 0;
}

int32_t TLzPlsql_ExecImmeStmt::Reset() {
  SqlExpr = nullptr;
  IntoList = nullptr;
  UsingList = nullptr;
  ReturningPart = nullptr;
  ClearListOperand(IntoExpr.get());
  ClearListOperand(ReturningExpr.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_NullStmt, TLzPlsql_DummyStmt

TLzPlsql_NullStmt::TLzPlsql_NullStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlNullStmt;
}

void TLzPlsql_NullStmt::CreatePrinter() { AttachPrinter(this); }

// No Reset override: the node holds nothing beyond the base fields besides its NULL token.
void TLzPlsql_NullStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

TLzPlsql_DummyStmt::TLzPlsql_DummyStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), RawTokens(std::make_unique<TSourceTokenList>(false)) {
  NodeKind = nkPlsqlDummyStmt;
}

TLzPlsql_DummyStmt::~TLzPlsql_DummyStmt() = default;

void TLzPlsql_DummyStmt::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_DummyStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (TSourceToken* t : *RawTokens) {
      // Null and non-solid tokens are skipped. Only the solid tokens are walked.
      if (!t || !t->IsSolid()) continue;
      t->Iterate(Visitor);
    }
  });
}

int32_t TLzPlsql_DummyStmt::Reset() {
  // Empties the raw list so that none of the old parse's tokens are walked again after the next
  // parse.
  RawTokens->Clear();
  return TLzPlsql_Stmt::Reset();
}

}  // namespace qs
