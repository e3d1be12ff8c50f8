// The compound PL/SQL statements: IF with its ELSIF branches, the loops, FORALL, the CASE
// statement with its CASE expression and WHEN clauses, and the exception handlers. Each owns
// a section per statement list, which its Analyze fills and its walk uses.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/plsqlstatement.h"

namespace qs {

class TLzCustomExpression;
class TLzPlsql_SqlStmt;

// ELSIF condition THEN statements. Tokens: ELSIF, THEN.
class TLzPlsql_ElsifStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ElsifStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_ElsifStmt() override;
  QS_CLASS_NAME(TLzPlsql_ElsifStmt)

  TLz_Node* Condition = nullptr;
  TLz_List* Statements = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// IF condition THEN statements [ELSIF ...] [ELSE statements] END IF.
// Tokens: IF, THEN, [ELSE,] END, IF.
class TLzPlsql_IfStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_IfStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_IfStmt() override;
  QS_CLASS_NAME(TLzPlsql_IfStmt)

  TLz_Node* Condition = nullptr;
  TLz_List* ThenStatements = nullptr;
  TLz_List* ElseStatements = nullptr;
  TLz_List* ElsifList = nullptr;  // TLzPlsql_ElsifStmt items
  const std::unique_ptr<TlzPlsql_ProcSect> ThenBody;
  const std::unique_ptr<TlzPlsql_ProcSect> ElseBody;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// The loop forms, told by LoopKind.
class TLzPlsql_LoopStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_LoopStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_LoopStmt() override;
  QS_CLASS_NAME(TLzPlsql_LoopStmt)

  static constexpr int32_t lkBasic = 1;          // LOOP ... END LOOP
  static constexpr int32_t lkWhile = 2;          // WHILE condition LOOP
  static constexpr int32_t lkFor = 3;            // FOR i IN lower .. upper LOOP
  static constexpr int32_t lkForReverse = 4;     // FOR i IN REVERSE lower .. upper LOOP
  static constexpr int32_t lkForQuery = 5;       // FOR r IN ( query ) LOOP
  static constexpr int32_t lkForCursor = 6;      // FOR r IN cursor LOOP
  static constexpr int32_t lkForCursorArgs = 7;  // FOR r IN cursor ( arguments ) LOOP
  static constexpr int32_t lkForQualified = 8;   // FOR r IN qualified.name LOOP

  int32_t LoopKind = lkBasic;
  TLz_Node* WhileCondition = nullptr;
  TSourceToken* IndexToken = nullptr;
  TLz_List* Statements = nullptr;
  TLz_Node* LowerBound = nullptr;
  TLz_Node* UpperBound = nullptr;
  uint8_t IsReverse = 0;
  // The query of a FOR loop over a query, held in OwnedObjects of the PL/SQL statement; its
  // tokens include the parentheses around it.
  TCustomSqlStatement* SelectStatement = nullptr;
  TLz_Node* CursorName = nullptr;
  TSourceToken* LoopEndLabelToken = nullptr;
  TLz_List* CursorArgs = nullptr;
  const std::unique_ptr<TLzCustomExpression> CursorArgsExpr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// FORALL index IN lower .. upper SQL statement. Tokens: FORALL, IN, "..".
class TLzPlsql_ForallStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ForallStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ForallStmt)

  TSourceToken* IndexToken = nullptr;
  TLz_Node* LowerBound = nullptr;
  TLz_Node* UpperBound = nullptr;
  TLzPlsql_SqlStmt* SqlStmt = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

class TLzPlsql_CaseExpr;

// A CASE statement. Tokens: the CASE after END.
class TLzPlsql_CaseStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CaseStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_CaseStmt)

  TLzPlsql_CaseExpr* CaseExpr = nullptr;
  TSourceToken* CaseEndLabelToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// CASE [selector] WHEN clauses [ELSE statements | expression] END. Tokens: CASE, END.
class TLzPlsql_CaseExpr : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CaseExpr(TComponent* AOwner = nullptr);
  ~TLzPlsql_CaseExpr() override;
  QS_CLASS_NAME(TLzPlsql_CaseExpr)

  TLz_Node* Selector = nullptr;
  TLz_List* WhenClauses = nullptr;
  TLz_List* ElseStatements = nullptr;
  TLz_Node* ElseValue = nullptr;
  // IntSlot1 1 statements, 2 expression; TokenSlot1 ELSE; Items the statements; NodeSlot1
  // the expression.
  TLz_DummyNode* ElsePart = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> ElseBody;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// WHEN condition THEN statements | expression. Tokens: WHEN, THEN.
class TLzPlsql_CaseExprWhenClause : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CaseExprWhenClause(TComponent* AOwner = nullptr);
  ~TLzPlsql_CaseExprWhenClause() override;
  QS_CLASS_NAME(TLzPlsql_CaseExprWhenClause)

  TLz_Node* Condition = nullptr;
  TLz_Node* ResultValue = nullptr;
  TLz_List* Statements = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// WHEN OTHERS THEN statements (kind 1) | WHEN name [OR name ...] THEN statements (kind 2).
// Tokens: WHEN, OTHERS, THEN | WHEN, THEN.
class TLzPlsql_Exceptionhandler : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_Exceptionhandler(TComponent* AOwner = nullptr);
  ~TLzPlsql_Exceptionhandler() override;
  QS_CLASS_NAME(TLzPlsql_Exceptionhandler)

  static constexpr int32_t hkOthers = 1;
  static constexpr int32_t hkNames = 2;

  int32_t HandlerKind = hkOthers;
  // Each later name carries its OR as SeparatorToken.
  TLz_List* ExceptionNames = nullptr;
  TLz_List* Statements = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;
  // Holds the names after Analyze; the walk reaches them through it.
  const std::unique_ptr<TLzCustomExpression> NamesExpr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

}  // namespace qs
