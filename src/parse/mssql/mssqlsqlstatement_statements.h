// The Transact-SQL statements that the select, DML and DDL classes do not cover. Each is made
// by the analysis of a statement wrapper for the dialect MSSQL with the wrapped node as its
// root; its Analyze copies references to the node's parts, makes the sub-statements of
// queries and nested statements, and its walk visits the parts in source order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

class TLz_DummyNode;
class TLz_TypeName;
class TSelectSqlStatement;
class _TMssqlStmt;

class TMssqlUse : public TCustomSqlStatement {
public:
  explicit TMssqlUse(TDbVendor ADbVendor);
  ~TMssqlUse() override;
  QS_CLASS_NAME(TMssqlUse)

  TSourceToken* DatabaseToken = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlGo : public TCustomSqlStatement {
public:
  explicit TMssqlGo(TDbVendor ADbVendor);
  ~TMssqlGo() override;
  QS_CLASS_NAME(TMssqlGo)

  TSourceToken* ArgumentToken = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

// BEGIN ... END. The only class here whose plain text is not empty.
class TMssqlBlock : public TCustomSqlStatement {
public:
  explicit TMssqlBlock(TDbVendor ADbVendor);
  ~TMssqlBlock() override;
  QS_CLASS_NAME(TMssqlBlock)

  // The statements of the block in source order; they belong to their wrappers.
  const std::unique_ptr<TLzStatementList> Statements;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

// IF / ELSE, and WHILE (IsWhile).
class TMssqlIfElse : public TCustomSqlStatement {
public:
  explicit TMssqlIfElse(TDbVendor ADbVendor);
  ~TMssqlIfElse() override;
  QS_CLASS_NAME(TMssqlIfElse)

  TLz_Node* Condition = nullptr;
  // The branch statements are reached through these wrappers (ThenStmt->SqlStatement).
  _TMssqlStmt* ThenStmt = nullptr;
  _TMssqlStmt* ElseStmt = nullptr;
  bool HasElse = false;
  bool IsWhile = false;
  TLz_List* UpdateTests = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlReturn : public TCustomSqlStatement {
public:
  explicit TMssqlReturn(TDbVendor ADbVendor);
  ~TMssqlReturn() override;
  QS_CLASS_NAME(TMssqlReturn)

  TLz_Node* ReturnExpr = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlPrint : public TCustomSqlStatement {
public:
  explicit TMssqlPrint(TDbVendor ADbVendor);
  ~TMssqlPrint() override;
  QS_CLASS_NAME(TMssqlPrint)

  TLz_Node* PrintExpr = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlCreateProcedure : public TCustomSqlStatement {
public:
  explicit TMssqlCreateProcedure(TDbVendor ADbVendor);
  ~TMssqlCreateProcedure() override;
  QS_CLASS_NAME(TMssqlCreateProcedure)

  const std::unique_ptr<TLzStatementList> Statements;  // not owning
  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* ProcedureKeyword = nullptr;
  TSourceToken* NumberToken = nullptr;
  TLz_Node* ProcedureName = nullptr;
  int32_t WithOptionKind = 0;
  int32_t ForReplicationKind = 0;
  TLz_List* Parameters = nullptr;
  bool ParamsInParens = false;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlCreateFunction : public TCustomSqlStatement {
public:
  explicit TMssqlCreateFunction(TDbVendor ADbVendor);
  ~TMssqlCreateFunction() override;
  QS_CLASS_NAME(TMssqlCreateFunction)

  TLz_Node* FunctionName = nullptr;
  int32_t WithOptionKind = 0;
  // Made once by the constructor and reused by every analysis.
  const std::unique_ptr<TMssqlBlock> Block;
  const std::unique_ptr<TMssqlReturn> ReturnStmt;
  TLz_TypeName* ReturnType = nullptr;
  int32_t ReturnKind = 1;
  TLz_List* Parameters = nullptr;
  int32_t BodyKind = 1;
  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* ReturnsTable = nullptr;
  // The result table of RETURNS @var TABLE ( ... ), with its column-definition fields and
  // table constraints, is TargetTable: made by the constructor, a component of the statement.

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  // A field for every column definition of List (appended to TargetTable's fields) and the
  // table constraints (appended to its constraints); other items are passed over.
  void AddResultColumns(TLz_List* List);
};

class TMssqlCreateTrigger : public TCustomSqlStatement {
public:
  explicit TMssqlCreateTrigger(TDbVendor ADbVendor);
  ~TMssqlCreateTrigger() override;
  QS_CLASS_NAME(TMssqlCreateTrigger)

  const std::unique_ptr<TLzStatementList> Statements;  // not owning

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlDeclare : public TCustomSqlStatement {
public:
  explicit TMssqlDeclare(TDbVendor ADbVendor);
  ~TMssqlDeclare() override;
  QS_CLASS_NAME(TMssqlDeclare)

  int32_t DeclareKind = 0;
  TLz_List* Variables = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorMode = nullptr;
  TLz_List* CursorOptions = nullptr;
  // Made on first use, in the statement's dialect; has a root node only for a cursor
  // declaration.
  TOnDemandWith<TSelectSqlStatement, TDbVendor> CursorQuery;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

// Cursor and transaction statements, DROP, TRUNCATE TABLE, RAISERROR and the other kept
// statements, labels, BREAK, CONTINUE and statements that failed to parse.
class TMssqlDummyStmt : public TCustomSqlStatement {
public:
  explicit TMssqlDummyStmt(TDbVendor ADbVendor);
  ~TMssqlDummyStmt() override;
  QS_CLASS_NAME(TMssqlDummyStmt)

  TSourceToken* CursorToken = nullptr;
  bool IsGlobal = false;
  int32_t TranForm = 0;
  TSourceToken* TranName = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlFetch : public TCustomSqlStatement {
public:
  explicit TMssqlFetch(TDbVendor ADbVendor);
  ~TMssqlFetch() override;
  QS_CLASS_NAME(TMssqlFetch)

  TLz_DummyNode* Orientation = nullptr;
  TSourceToken* CursorToken = nullptr;
  bool IsGlobal = false;
  TLz_DummyNode* IntoClause = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlWithas : public TCustomSqlStatement {
public:
  explicit TMssqlWithas(TDbVendor ADbVendor);
  ~TMssqlWithas() override;
  QS_CLASS_NAME(TMssqlWithas)

  TLz_Node* CteNode = nullptr;
  // Made by Analyze, replaced by the next one.
  std::unique_ptr<TSelectSqlStatement> QueryStatement;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

class TMssqlSet : public TCustomSqlStatement {
public:
  explicit TMssqlSet(TDbVendor ADbVendor);
  ~TMssqlSet() override;
  QS_CLASS_NAME(TMssqlSet)

  // The query of SET @c = CURSOR ... FOR select; made by Analyze, replaced by the next one.
  std::unique_ptr<TSelectSqlStatement> CursorStatement;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

// EXEC / EXECUTE; its printer reads the node directly.
class TMssqlExecute : public TCustomSqlStatement {
public:
  explicit TMssqlExecute(TDbVendor ADbVendor);
  ~TMssqlExecute() override;
  QS_CLASS_NAME(TMssqlExecute)

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
};

}  // namespace qs
