// The simple statements of a PL/SQL statement section: calls, assignments and their targets,
// embedded SQL statements, EXIT, GOTO, RAISE, RETURN, NULL, OPEN, OPEN ... FOR, FETCH, CLOSE,
// EXECUTE IMMEDIATE, and the placeholder for a statement the grammar could not parse.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/plsqlstatement.h"

namespace qs {

class TLzCustomExpression;

// A call written as a statement; also NULL; without a label.
class TLzPlsql_ProcBasicStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ProcBasicStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ProcBasicStmt)

  TLz_Node* CallExpr = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// The target of an assignment. Tokens: "(" and ")" when indexed.
class TLzPlsql_ExprLeftSide : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ExprLeftSide(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ExprLeftSide)

  TSourceToken* NameToken = nullptr;
  TLz_Node* QualifiedName = nullptr;
  // Function-call parts; each later part carries its "." as SeparatorToken.
  TLz_List* NameParts = nullptr;
  uint8_t IsIndexed = 0;
  TSourceToken* DotToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// target := value. Tokens: ":=".
class TLzPlsql_AssignStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_AssignStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_AssignStmt)

  TLz_Node* Target = nullptr;  // a TLzPlsql_ExprLeftSide
  TLz_Node* Value = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// An embedded SQL statement; its ";" is the statement's own.
class TLzPlsql_SqlStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_SqlStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_SqlStmt)

  // Held in OwnedObjects of the PL/SQL statement.
  TCustomSqlStatement* SqlStatement = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// EXIT [label] [WHEN condition]. Tokens: EXIT [, WHEN].
class TLzPlsql_ExitStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ExitStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ExitStmt)

  TSourceToken* TargetLabelToken = nullptr;
  TLz_Node* WhenCondition = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// GOTO label. Tokens: GOTO.
class TLzPlsql_GotoStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_GotoStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_GotoStmt)

  TSourceToken* TargetLabelToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// RAISE [name]. Tokens: RAISE.
class TLzPlsql_RaiseStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_RaiseStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_RaiseStmt)

  TSourceToken* ExceptionNameToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// RETURN [value]. Tokens: RETURN.
class TLzPlsql_ReturnStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ReturnStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ReturnStmt)

  TLz_Node* ReturnValue = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// CLOSE cursor. Tokens: CLOSE.
class TLzPlsql_CloseStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CloseStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_CloseStmt)

  TSourceToken* CursorNameToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// OPEN cursor [( arguments )]. Tokens: OPEN [, "(", ")"].
class TLzPlsql_OpenStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_OpenStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_OpenStmt() override;
  QS_CLASS_NAME(TLzPlsql_OpenStmt)

  TLz_Node* CursorName = nullptr;
  TLz_List* Arguments = nullptr;
  const std::unique_ptr<TLzCustomExpression> ArgumentsExpr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// OPEN variable FOR query | expression [USING list]. Tokens: OPEN, FOR [, USING].
class TLzPlsql_OpenforStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_OpenforStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_OpenforStmt() override;
  QS_CLASS_NAME(TLzPlsql_OpenforStmt)

  TSourceToken* CursorVarToken = nullptr;
  TLz_Node* QueryExpr = nullptr;
  TLz_List* UsingList = nullptr;
  // The query, a select statement held in OwnedObjects of the PL/SQL statement.
  TCustomSqlStatement* SelectStatement = nullptr;
  const std::unique_ptr<TLzCustomExpression> UsingExpr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// FETCH cursor INTO list. Tokens: FETCH, INTO.
class TLzPlsql_FetchStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_FetchStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_FetchStmt() override;
  QS_CLASS_NAME(TLzPlsql_FetchStmt)

  TLz_Node* CursorName = nullptr;
  TLz_List* IntoList = nullptr;
  const std::unique_ptr<TLzCustomExpression> IntoExpr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// EXECUTE IMMEDIATE expression [INTO list] [USING binds] [RETURN[ING] INTO names].
// Tokens: EXECUTE, IMMEDIATE.
class TLzPlsql_ExecImmeStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ExecImmeStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_ExecImmeStmt() override;
  QS_CLASS_NAME(TLzPlsql_ExecImmeStmt)

  // Bind modes (IntSlot1 of a bind holder).
  static constexpr int32_t bmNone = 1;
  static constexpr int32_t bmIn = 2;
  static constexpr int32_t bmOut = 3;
  static constexpr int32_t bmInOut = 4;

  TLz_Node* SqlExpr = nullptr;
  TLz_List* IntoList = nullptr;
  // Bind holders: IntSlot1 the mode, TokenSlot1 the name, TokenSlot2 IN or OUT, TokenSlot3
  // the OUT of IN OUT.
  TLz_List* UsingList = nullptr;
  // IntSlot1 1 RETURN, 2 RETURNING; TokenSlot1 that word, TokenSlot2 INTO; Items the names.
  TLz_DummyNode* ReturningPart = nullptr;
  const std::unique_ptr<TLzCustomExpression> IntoExpr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  const std::unique_ptr<TLzCustomExpression> ReturningExpr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// A labelled NULL statement. Tokens: NULL.
class TLzPlsql_NullStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_NullStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_NullStmt)

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
};

// A statement or declaration the grammar could not parse, kept as its raw tokens (up to and
// including its ";").
class TLzPlsql_DummyStmt : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_DummyStmt(TComponent* AOwner = nullptr);
  ~TLzPlsql_DummyStmt() override;
  QS_CLASS_NAME(TLzPlsql_DummyStmt)

  const std::unique_ptr<TSourceTokenList> RawTokens;  // does not own its tokens

  void CreatePrinter() override;
  // Walks the solid raw tokens, so that the statement's text is not lost from the source
  // text of its unit.
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

}  // namespace qs
