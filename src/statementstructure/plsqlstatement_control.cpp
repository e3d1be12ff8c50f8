/*
 * Implements the walk, Analyze and Reset for the compound PL/SQL statements. Each Iterate runs
 * inside IterateCompound and interleaves the element's own tokens, fetched by index with WalkToken
 * and WalkTokens, with its child nodes in source order. Statement lists are walked through the
 * owned sections, and Analyze hands each list to its section first, so the walk relies on Analyze
 * having run. Reset resets the child items, clears the fields, drops the sections and ends with
 * the base Reset.
 */
#include "statementstructure/plsqlstatement_control.h"

#include "nodes/u_nodes_shared.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement_helpers.h"
#include "statementstructure/plsqlstatement_stmt.h"

namespace qs {

using namespace plsql;

namespace {

// Sections get no component owner; the unique_ptr member that holds each one is its only holder,
// so it lives exactly as long as the statement.
std::unique_ptr<TlzPlsql_ProcSect> NewSection() {
  return std::make_unique<TlzPlsql_ProcSect>(nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzPlsql_ElsifStmt

TLzPlsql_ElsifStmt::TLzPlsql_ElsifStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), Body(NewSection()) {
  NodeKind = nkPlsqlElsifStmt;
}

TLzPlsql_ElsifStmt::~TLzPlsql_ElsifStmt() = default;

void TLzPlsql_ElsifStmt::CreatePrinter() { AttachPrinter(this); }

// Index 0 is ELSIF and index 1 is THEN. The branch's statements are reached through Body, not
// through Statements.
void TLzPlsql_ElsifStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(Condition, Visitor);
    WalkToken(this, 1, Visitor);
    Body->Iterate(Visitor);
  });
}

// Only the statement list is analysed; Condition is left as the grammar built it.
int32_t TLzPlsql_ElsifStmt::Analyze() {
  AnalyzeSection(Body.get(), Statements, this);
  return 0;
}

// The items are reset while Statements still points at them; after the pointer is cleared they can
// no longer be reached from here.
int32_t TLzPlsql_ElsifStmt::Reset() {
  ResetItems(Statements);
  Condition = nullptr;
  Statements = nullptr;
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_IfStmt

TLzPlsql_IfStmt::TLzPlsql_IfStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), ThenBody(NewSection()), ElseBody(NewSection()) {
  NodeKind = nkPlsqlIfStmt;
}

TLzPlsql_IfStmt::~TLzPlsql_IfStmt() = default;

void TLzPlsql_IfStmt::CreatePrinter() { AttachPrinter(this); }

// The token indices depend on whether there is an ELSE. With ELSE, the tokens are IF, THEN, ELSE,
// END, IF at indices 0 to 4. Without it they are IF, THEN, END, IF, so END IF sits at 2 and 3.
void TLzPlsql_IfStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(Condition, Visitor);
    WalkToken(this, 1, Visitor);
    ThenBody->Iterate(Visitor);
    // Each ELSIF branch walks its own tokens and body, between the THEN body and the ELSE part.
    if (ElsifList)
      for (TLzVisitedAbs* branch : *ElsifList) IterateIf(branch, Visitor);
    if (ElseStatements) {
      WalkToken(this, 2, Visitor);
      ElseBody->Iterate(Visitor);
      WalkTokens(this, 3, 4, Visitor);
    } else {
      WalkTokens(this, 2, 3, Visitor);
    }
    IterateIf(TerminatorToken, Visitor);
  });
}

// The ELSIF branches are analysed as items with this statement as their parent, after both
// sections.
int32_t TLzPlsql_IfStmt::Analyze() {
  AnalyzeSection(ThenBody.get(), ThenStatements, this);
  AnalyzeSection(ElseBody.get(), ElseStatements, this);
  AnalyzeItems(ElsifList, this, true);
  return 0;
}

// Every list is reset before the pointers to the lists are cleared.
int32_t TLzPlsql_IfStmt::Reset() {
  ResetItems(ThenStatements);
  ResetItems(ElseStatements);
  ResetItems(ElsifList);
  Condition = nullptr;
  ThenStatements = nullptr;
  ElseStatements = nullptr;
  DropSection(ThenBody.get());
  DropSection(ElseBody.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_LoopStmt

TLzPlsql_LoopStmt::TLzPlsql_LoopStmt(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), CursorArgsExpr(NewOwnedExpression()), Body(NewSection()) {
  NodeKind = nkPlsqlLoopStmt;
}

TLzPlsql_LoopStmt::~TLzPlsql_LoopStmt() = default;

void TLzPlsql_LoopStmt::CreatePrinter() { AttachPrinter(this); }

// Each LoopKind has its own token layout. For FOR i IN 1 .. 10 LOOP, index 0 is FOR, 1 is IN, 2 is
// "..", 3 is LOOP, and 4 and 5 are END LOOP. REVERSE adds one token after IN, which shifts every
// later index up by one.
void TLzPlsql_LoopStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    switch (LoopKind) {
      case lkBasic:
        WalkToken(this, 0, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 1, 2, Visitor);
        break;
      case lkWhile:
        WalkToken(this, 0, Visitor);
        IterateIf(WhileCondition, Visitor);
        WalkToken(this, 1, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 2, 3, Visitor);
        break;
      case lkFor:
        WalkToken(this, 0, Visitor);
        IterateIf(IndexToken, Visitor);
        WalkToken(this, 1, Visitor);
        IterateIf(LowerBound, Visitor);
        WalkToken(this, 2, Visitor);
        IterateIf(UpperBound, Visitor);
        WalkToken(this, 3, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 4, 5, Visitor);
        break;
      case lkForReverse:
        WalkToken(this, 0, Visitor);
        IterateIf(IndexToken, Visitor);
        WalkTokens(this, 1, 2, Visitor);
        IterateIf(LowerBound, Visitor);
        WalkToken(this, 3, Visitor);
        IterateIf(UpperBound, Visitor);
        WalkToken(this, 4, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 5, 6, Visitor);
        break;
      case lkForQuery:
        WalkToken(this, 0, Visitor);
        IterateIf(IndexToken, Visitor);
        WalkToken(this, 1, Visitor);
        // The query's own tokens carry its parentheses, so only LOOP follows it at index 2.
        IterateIf(SelectStatement, Visitor);
        WalkToken(this, 2, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 3, 4, Visitor);
        break;
      case lkForCursor:
      // A plain cursor name and a qualified name share one layout.
      case lkForQualified:
        WalkToken(this, 0, Visitor);
        IterateIf(IndexToken, Visitor);
        WalkToken(this, 1, Visitor);
        IterateIf(CursorName, Visitor);
        WalkToken(this, 2, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 3, 4, Visitor);
        break;
      // For FOR r IN c (x, y) LOOP, index 2 is "(", then come the arguments, then 3 is ")" and 4
      // is LOOP. END LOOP moves to indices 5 and 6.
      case lkForCursorArgs:
        WalkToken(this, 0, Visitor);
        IterateIf(IndexToken, Visitor);
        WalkToken(this, 1, Visitor);
        IterateIf(CursorName, Visitor);
        WalkToken(this, 2, Visitor);
        IterateNodeList(CursorArgs, Visitor);
        WalkTokens(this, 3, 4, Visitor);
        Body->Iterate(Visitor);
        WalkTokens(this, 5, 6, Visitor);
        break;
      default:
        break;
    }
    // The end label and the ";" come after END LOOP for every kind, including an unknown LoopKind,
    // which walks nothing else.
    IterateIf(LoopEndLabelToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

// The argument list is wrapped into CursorArgsExpr as an expression list, but the walk above still
// visits CursorArgs directly. The query of a FOR loop over a query is analysed as an embedded
// statement.
int32_t TLzPlsql_LoopStmt::Analyze() {
  SetListOperand(CursorArgsExpr.get(), Expr_exprlist, CursorArgs);
  if (Statements) AnalyzeSection(Body.get(), Statements, this);
  AnalyzeEmbeddedStatement(this, SelectStatement);
  return 0;
}

// LoopKind goes back to lkBasic, its initial value, so a reused element starts as a basic loop.
int32_t TLzPlsql_LoopStmt::Reset() {
  ResetItems(Statements);
  LoopKind = lkBasic;
  WhileCondition = nullptr;
  IndexToken = nullptr;
  Statements = nullptr;
  LowerBound = nullptr;
  UpperBound = nullptr;
  IsReverse = 0;
  SelectStatement = nullptr;
  CursorName = nullptr;
  LoopEndLabelToken = nullptr;
  CursorArgs = nullptr;
  ClearListOperand(CursorArgsExpr.get());
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_ForallStmt

TLzPlsql_ForallStmt::TLzPlsql_ForallStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlForallStmt;
}

void TLzPlsql_ForallStmt::CreatePrinter() { AttachPrinter(this); }

// FORALL is at index 0, IN at 1 and ".." at 2. The SQL statement follows the upper bound directly,
// and no terminator is walked here, since the header places the ";" of an embedded statement with
// that statement.
void TLzPlsql_ForallStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(IndexToken, Visitor);
    WalkToken(this, 1, Visitor);
    IterateIf(LowerBound, Visitor);
    WalkToken(this, 2, Visitor);
    IterateIf(UpperBound, Visitor);
    IterateIf(SqlStmt, Visitor);
  });
}

// Only the SQL statement is analysed; the index and bounds are left as built.
int32_t TLzPlsql_ForallStmt::Analyze() {
  AnalyzeChild(SqlStmt, this, true);
  return 0;
}

// The child is reset before the pointer to it is cleared.
int32_t TLzPlsql_ForallStmt::Reset() {
  ResetChild(SqlStmt);
  IndexToken = nullptr;
  LowerBound = nullptr;
  UpperBound = nullptr;
  SqlStmt = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_CaseStmt

TLzPlsql_CaseStmt::TLzPlsql_CaseStmt(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlCaseStmt;
}

void TLzPlsql_CaseStmt::CreatePrinter() { AttachPrinter(this); }

// CaseExpr walks the CASE through END. The only token this element walks itself is the CASE after
// END, at index 0, followed by the optional end label and the ";".
void TLzPlsql_CaseStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateLabel(Visitor);
    IterateIf(CaseExpr, Visitor);
    WalkToken(this, 0, Visitor);
    IterateIf(CaseEndLabelToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_CaseStmt::Analyze() {
  AnalyzeChild(CaseExpr, this, true);
  return 0;
}

int32_t TLzPlsql_CaseStmt::Reset() {
  ResetChild(CaseExpr);
  CaseExpr = nullptr;
  CaseEndLabelToken = nullptr;
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_CaseExpr

TLzPlsql_CaseExpr::TLzPlsql_CaseExpr(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), ElseBody(NewSection()) {
  NodeKind = nkPlsqlCaseExpr;
}

TLzPlsql_CaseExpr::~TLzPlsql_CaseExpr() = default;

void TLzPlsql_CaseExpr::CreatePrinter() { AttachPrinter(this); }

// CASE is at index 0 and END at index 1. The ELSE keyword comes from TokenSlot1 of ElsePart. The
// ELSE branch walks the statement section when ElseStatements is set, and otherwise walks the
// ElseValue expression.
void TLzPlsql_CaseExpr::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(Selector, Visitor);
    if (WhenClauses)
      for (TLzVisitedAbs* clause : *WhenClauses) IterateIf(clause, Visitor);
    if (ElsePart) {
      IterateIf(ElsePart->TokenSlot1, Visitor);
      if (ElseStatements)
        ElseBody->Iterate(Visitor);
      else
        IterateIf(ElseValue, Visitor);
    }
    WalkToken(this, 1, Visitor);
  });
}

// The ELSE section is filled only in the statement form; each WHEN clause is analysed as an item
// with this expression as its parent.
int32_t TLzPlsql_CaseExpr::Analyze() {
  if (ElseStatements) AnalyzeSection(ElseBody.get(), ElseStatements, this);
  AnalyzeItems(WhenClauses, this, true);
  return 0;
}

// Both lists are reset before their pointers are cleared; DropSection then empties ElseBody.
int32_t TLzPlsql_CaseExpr::Reset() {
  ResetItems(WhenClauses);
  ResetItems(ElseStatements);
  Selector = nullptr;
  WhenClauses = nullptr;
  ElseStatements = nullptr;
  ElseValue = nullptr;
  DropSection(ElseBody.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_CaseExprWhenClause

TLzPlsql_CaseExprWhenClause::TLzPlsql_CaseExprWhenClause(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), Body(NewSection()) {
  NodeKind = nkPlsqlCaseExprWhenClause;
}

TLzPlsql_CaseExprWhenClause::~TLzPlsql_CaseExprWhenClause() = default;

void TLzPlsql_CaseExprWhenClause::CreatePrinter() { AttachPrinter(this); }

// WHEN is at index 0 and THEN at index 1. A clause is either in statement form or in expression
// form, chosen by whether Statements is set.
void TLzPlsql_CaseExprWhenClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    WalkToken(this, 0, Visitor);
    IterateIf(Condition, Visitor);
    WalkToken(this, 1, Visitor);
    if (Statements)
      Body->Iterate(Visitor);
    else
      IterateIf(ResultValue, Visitor);
  });
}

// Only the statement form has a section to fill.
int32_t TLzPlsql_CaseExprWhenClause::Analyze() {
  if (Statements) AnalyzeSection(Body.get(), Statements, this);
  return 0;
}

int32_t TLzPlsql_CaseExprWhenClause::Reset() {
  ResetItems(Statements);
  Condition = nullptr;
  ResultValue = nullptr;
  Statements = nullptr;
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TLzPlsql_Exceptionhandler

TLzPlsql_Exceptionhandler::TLzPlsql_Exceptionhandler(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), Body(NewSection()), NamesExpr(NewOwnedExpression()) {
  NodeKind = nkPlsqlExceptionhandler;
}

TLzPlsql_Exceptionhandler::~TLzPlsql_Exceptionhandler() = default;

void TLzPlsql_Exceptionhandler::CreatePrinter() { AttachPrinter(this); }

// For WHEN OTHERS THEN, the three tokens are at indices 0 to 2. For named exceptions, WHEN is at 0
// and THEN at 1, and the names in between are reached only through NamesExpr. That means they are
// visited only once Analyze has filled NamesExpr.
void TLzPlsql_Exceptionhandler::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (HandlerKind == hkOthers) {
      WalkTokens(this, 0, 2, Visitor);
    } else {
      WalkToken(this, 0, Visitor);
      NamesExpr->Iterate(Visitor);
      WalkToken(this, 1, Visitor);
    }
    Body->Iterate(Visitor);
  });
}

// NamesExpr is set only when the grammar supplied names, so an OTHERS handler leaves it empty.
int32_t TLzPlsql_Exceptionhandler::Analyze() {
  if (Statements) AnalyzeSection(Body.get(), Statements, this);
  if (ExceptionNames) SetListOperand(NamesExpr.get(), Expr_QualifiedNamelist, ExceptionNames);
  return 0;
}

// HandlerKind goes back to hkOthers, its initial value, and NamesExpr is emptied along with the
// name list.
int32_t TLzPlsql_Exceptionhandler::Reset() {
  ResetItems(Statements);
  HandlerKind = hkOthers;
  ExceptionNames = nullptr;
  Statements = nullptr;
  ClearListOperand(NamesExpr.get());
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

}  // namespace qs
