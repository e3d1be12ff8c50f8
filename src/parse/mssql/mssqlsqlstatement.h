// The Transact-SQL element tree: the nodes the MSSQL grammar builds for each statement of a
// batch, and the wrapper whose analysis turns a statement node into its statement object.
// Every node belongs to the parser that made it; the fields refer to tokens of the facade's
// token list and to other nodes of the same parse, and own none of them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

class TLz_DummyNode;
class TLz_TypeName;

// What the Transact-SQL tree needs from the printers and from the statement classes built
// beside it (DML and DDL). Whoever builds those installs the entries once at start-up; an
// entry left empty gives the behaviour noted beside it.
struct TLzMssqlServices {
  // The statement object for a wrapped node of kind nkInsert, nkUpdate, nkDelete,
  // nkCreateTable, nkCreateView, nkCreateIndex or nkAlterTable, made for the dialect; none
  // when the kind is not one it makes. Empty, or none: a TUnknownSqlStatement.
  TCustomSqlStatement* (*NewStatementForNode)(TLzNodeKind NodeKind, TDbVendor DbVendor) = nullptr;
  // Printers of the nodes and statements of this tree. Empty: no printer, so the formatted
  // text is the plain text.
  TCustomPP* (*NewStmtPrinter)(TLz_Node* Owner) = nullptr;                // _TMssqlStmtPP
  TCustomPP* (*NewOptDeclarationExprPrinter)(TLz_Node* Owner) = nullptr;  // _TMssql_opt_declaration_exprPP
  TCustomPP* (*NewParameterDeclPrinter)(TLz_Node* Owner) = nullptr;       // _TMssql_ParameterDeclPP
  TCustomPP* (*NewDeclareVarPrinter)(TLz_Node* Owner) = nullptr;          // _TMssql_declare_varPP
  TCustomPP* (*NewUsePrinter)(TLz_Node* Owner) = nullptr;                 // TMssqlUsePP
  TCustomPP* (*NewGoPrinter)(TLz_Node* Owner) = nullptr;                  // TMssqlGoPP
  TCustomPP* (*NewBlockPrinter)(TLz_Node* Owner) = nullptr;               // TMssqlBlockPP
  TCustomPP* (*NewIfElsePrinter)(TLz_Node* Owner) = nullptr;              // TMssqlIfElsePP
  TCustomPP* (*NewReturnPrinter)(TLz_Node* Owner) = nullptr;              // TMssqlReturnPP
  TCustomPP* (*NewPrintPrinter)(TLz_Node* Owner) = nullptr;               // TMssqlPrintPP
  TCustomPP* (*NewCreateProcedurePrinter)(TLz_Node* Owner) = nullptr;     // TMssqlCreateProcedurePP
  TCustomPP* (*NewCreateFunctionPrinter)(TLz_Node* Owner) = nullptr;      // TMssqlCreateFunctionPP
  TCustomPP* (*NewCreateTriggerPrinter)(TLz_Node* Owner) = nullptr;       // TMssqlCreateTriggerPP
  TCustomPP* (*NewDeclarePrinter)(TLz_Node* Owner) = nullptr;             // TMssqlDeclarePP
  TCustomPP* (*NewDummyStmtPrinter)(TLz_Node* Owner) = nullptr;           // TMssqlDummyStmtPP
  TCustomPP* (*NewFetchPrinter)(TLz_Node* Owner) = nullptr;               // TMssqlFetchPP
  TCustomPP* (*NewWithasPrinter)(TLz_Node* Owner) = nullptr;              // TMssqlWithasPP
  TCustomPP* (*NewSetPrinter)(TLz_Node* Owner) = nullptr;                 // TMssqlSetPP
  TCustomPP* (*NewExecutePrinter)(TLz_Node* Owner) = nullptr;             // TMssqlExecutePP
};
extern TLzMssqlServices LzMssqlServices;

// Plugs the wrapper into the statement base (the root node of an MSSQL parse is the node the
// first wrapper holds). Called once by InitStatementModel; calling it again changes nothing.
void InitMssqlStatementModel();

// Base of every node of the tree.
class _TMssqlElement : public TLz_Node {
public:
  explicit _TMssqlElement(TComponent* AOwner = nullptr);
  ~_TMssqlElement() override;
  QS_CLASS_NAME(_TMssqlElement)

  // Base: nothing, 0.
  virtual int32_t Analyze();
  // Forgets what Analyze found. Base: nothing, 0.
  virtual int32_t Reset();
};

// Wraps one statement node; its analysis makes the statement object, which it owns.
class _TMssqlStmt : public _TMssqlElement {
public:
  explicit _TMssqlStmt(TComponent* AOwner = nullptr);
  ~_TMssqlStmt() override;
  QS_CLASS_NAME(_TMssqlStmt)

  // Handed to the statement Analyze makes.
  TOnStatementFieldEvent OnStatementField;
  TOnStatementTableEvent OnStatementTable;
  TOnObjectTokenEvent OnFieldToken;
  TOnObjectTokenEvent OnTableToken;
  TLz_Node* StmtNode = nullptr;
  std::unique_ptr<TCustomSqlStatement> SqlStatement;
  // The first and the last token the statement was parsed from, handed to the statement
  // Analyze makes; none where the grammar did not record them.
  TSourceToken* SourceFirst = nullptr;
  TSourceToken* SourceLast = nullptr;

  void SetOnStatementField(TOnStatementFieldEvent Handler) { OnStatementField = std::move(Handler); }
  void SetOnStatementTable(TOnStatementTableEvent Handler) { OnStatementTable = std::move(Handler); }
  void SetOnFieldToken(TOnObjectTokenEvent Handler) { OnFieldToken = std::move(Handler); }
  void SetOnTableToken(TOnObjectTokenEvent Handler) { OnTableToken = std::move(Handler); }
  // Takes the two token events of the statement that analyses this nested wrapper.
  void CopyTokenEvents(const TCustomSqlStatement* Statement);

  // Makes the statement object of the wrapped node's kind and analyses it; always 0.
  int32_t Analyze() override;
  int32_t Reset() override;
  // Walks the statement object, never the wrapper itself.
  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
};

class _TMssqlBlock : public _TMssqlElement {
public:
  explicit _TMssqlBlock(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlBlock)

  TLz_List* Statements = nullptr;  // wrappers
};

class _TMssqlIfElse : public _TMssqlElement {
public:
  explicit _TMssqlIfElse(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlIfElse)

  TLz_Node* Condition = nullptr;
  TLz_Node* ThenStmt = nullptr;  // wrapper
  TLz_Node* ElseStmt = nullptr;  // wrapper, none without ELSE
  bool IsWhile = false;
  bool HasElse = false;
  // IF UPDATE ( column ) [AND|OR UPDATE ( column ) ...]: holders with UPDATE, "(", the
  // column and ")" in TokenSlot1..4; later ones carry AND or OR as SeparatorToken.
  TLz_List* UpdateTests = nullptr;
};

class _TMssqlReturn : public _TMssqlElement {
public:
  explicit _TMssqlReturn(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlReturn)

  TLz_Node* ReturnExpr = nullptr;
};

class _TMssqlUse : public _TMssqlElement {
public:
  explicit _TMssqlUse(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlUse)

  TSourceToken* DatabaseToken = nullptr;
};

class _TMssqlGo : public _TMssqlElement {
public:
  explicit _TMssqlGo(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlGo)

  TSourceToken* ArgumentToken = nullptr;  // the repeat count on GO's line, printed after GO
  int32_t RepeatCount = 1;
};

class _TMssqlPrint : public _TMssqlElement {
public:
  explicit _TMssqlPrint(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlPrint)

  TLz_Node* PrintExpr = nullptr;
};

class _TMssqlCreateProcedure : public _TMssqlElement {
public:
  explicit _TMssqlCreateProcedure(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlCreateProcedure)

  TSourceToken* CreateKeyword = nullptr;     // CREATE or ALTER
  TSourceToken* ProcedureKeyword = nullptr;  // PROCEDURE or PROC
  TLz_Node* ProcedureName = nullptr;
  TSourceToken* NumberToken = nullptr;  // after ";" of a numbered procedure
  TLz_List* Parameters = nullptr;       // _TMssql_ParameterDecl
  bool ParamsInParens = false;
  // 0 none; 1, 2: WITH and one word; 3: WITH, a word, "," and a second word. The holder
  // keeps those tokens in its own token list.
  int32_t WithOptionKind = 0;
  TLz_DummyNode* WithOptions = nullptr;
  // 1: FOR REPLICATION, kept in the holder's own token list.
  int32_t ForReplicationKind = 0;
  TLz_DummyNode* ForReplication = nullptr;
  TLz_List* Body = nullptr;  // wrappers
};

class _TMssqlCreateFunction : public _TMssqlElement {
public:
  explicit _TMssqlCreateFunction(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlCreateFunction)

  TSourceToken* CreateKeyword = nullptr;
  TLz_Node* FunctionName = nullptr;
  TLz_List* Parameters = nullptr;  // _TMssql_ParameterDecl
  int32_t ReturnKind = 1;          // 1 scalar, 2 table
  TLz_TypeName* ReturnType = nullptr;
  // IntSlot1 1: RETURNS TABLE (own token TABLE). 2: RETURNS @var TABLE ( ... ): own tokens
  // the variable, TABLE, "(", ")"; Items the column definitions and table constraints.
  TLz_DummyNode* ReturnsTable = nullptr;
  int32_t WithOptionKind = 0;
  TLz_DummyNode* WithOptions = nullptr;
  TSourceToken* AsToken = nullptr;
  int32_t BodyKind = 1;       // 1 BEGIN ... END, 2 RETURN
  TLz_Node* Body = nullptr;   // _TMssqlBlock or _TMssqlReturn
};

class _TMssqlCreatetrigger : public _TMssqlElement {
public:
  explicit _TMssqlCreatetrigger(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlCreatetrigger)

  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* TriggerKeyword = nullptr;
  TLz_Node* TriggerName = nullptr;
  TSourceToken* OnToken = nullptr;
  TLz_Node* TableName = nullptr;
  // The holders keep their words in token slots only.
  TLz_DummyNode* WithEncryption = nullptr;     // WITH, ENCRYPTION
  TLz_DummyNode* TimingClause = nullptr;       // FOR | AFTER | INSTEAD, OF
  TLz_List* Actions = nullptr;                 // INSERT/UPDATE/DELETE tokens, "," linked
  TLz_DummyNode* WithAppend = nullptr;         // WITH, APPEND
  TLz_DummyNode* NotForReplication = nullptr;  // NOT, FOR, REPLICATION
  TSourceToken* AsToken = nullptr;
  TLz_List* Body = nullptr;  // wrappers
};

// The options after a parameter's type: VARYING, = default, OUTPUT.
class _TMssql_opt_declaration_expr : public _TMssqlElement {
public:
  explicit _TMssql_opt_declaration_expr(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssql_opt_declaration_expr)

  bool HasVarying = false;  // own token 1 when set
  TSourceToken* EqualToken = nullptr;
  TLz_Node* DefaultExpr = nullptr;
  bool HasOutput = false;  // last own token when set

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
};

class _TMssql_ParameterDecl : public _TMssqlElement {
public:
  explicit _TMssql_ParameterDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssql_ParameterDecl)

  TSourceToken* ParamToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_TypeName* DataType = nullptr;
  _TMssql_opt_declaration_expr* Options = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
};

class _TMssql_declare_var : public _TMssqlElement {
public:
  explicit _TMssql_declare_var(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssql_declare_var)

  TSourceToken* VarToken = nullptr;
  TSourceToken* AsToken = nullptr;
  int32_t VarKind = 1;  // 1 data type, 2 CURSOR (own token 1)
  TLz_TypeName* DataType = nullptr;

  int32_t Reset() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
};

class _TMssqlDeclare : public _TMssqlElement {
public:
  explicit _TMssqlDeclare(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlDeclare)

  int32_t DeclareKind = 1;           // 1 variables, 2 cursor
  TLz_List* Variables = nullptr;     // _TMssql_declare_var
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorMode = nullptr;  // INSENSITIVE or SCROLL
  TLz_List* CursorOptions = nullptr;   // tokens between CURSOR and FOR
  TLz_Node* CursorQuery = nullptr;     // raw select
};

class _TMssqlWithas : public _TMssqlElement {
public:
  explicit _TMssqlWithas(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlWithas)

  TLz_Node* CteNode = nullptr;
  TLz_Node* QueryNode = nullptr;  // raw select after AS
};

class _TMssqlExecute : public _TMssqlElement {
public:
  explicit _TMssqlExecute(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlExecute)

  TSourceToken* ExecToken = nullptr;
  TSourceToken* StatusVar = nullptr;
  TSourceToken* StatusEqual = nullptr;
  // A procedure name node in NodeSlot1, or a variable token in TokenSlot1.
  TLz_DummyNode* Module = nullptr;
  // Call form: holders (TokenSlot1 name, TokenSlot2 "=", NodeSlot1 a holder whose own
  // tokens are the value, TokenSlot3 OUTPUT), later ones with their "," as SeparatorToken.
  // String form: string and variable tokens, later ones linked to their "+".
  TLz_List* Arguments = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* RecompileToken = nullptr;
  int32_t IsStringForm = 0;  // 1: EXEC ( string + ... )
};

class _TMssqlSet : public _TMssqlElement {
public:
  explicit _TMssqlSet(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlSet)

  TSourceToken* SetToken = nullptr;
  TSourceToken* VarToken = nullptr;
  TSourceToken* EqualToken = nullptr;
  TLz_Node* ValueExpr = nullptr;
  // SET @c = CURSOR [scroll] [type] [concurrency] [TYPE_WARNING] FOR select.
  TSourceToken* CursorKeyword = nullptr;
  // [0] scroll option, [1] cursor type, [2] concurrency, [3] type warning; each may be none.
  std::array<TSourceToken*, 4> CursorOptions{};
  TSourceToken* ForToken = nullptr;
  TLz_Node* CursorQuery = nullptr;  // raw select
};

class _TMssqlFetch : public _TMssqlElement {
public:
  explicit _TMssqlFetch(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(_TMssqlFetch)

  TLz_DummyNode* Orientation = nullptr;  // own tokens: the orientation words
  bool IsGlobal = false;                 // own token 2 when set
  TSourceToken* CursorToken = nullptr;
  TLz_DummyNode* IntoClause = nullptr;  // own token INTO; the variables in Items
};

// A statement kept as tokens or without structure; the grammar sets its node kind to the
// statement it stands for.
class _TMssqlDummyStmt : public _TMssqlElement {
public:
  explicit _TMssqlDummyStmt(TComponent* AOwner = nullptr);
  ~_TMssqlDummyStmt() override;
  QS_CLASS_NAME(_TMssqlDummyStmt)

  TSourceToken* CursorToken = nullptr;  // OPEN, CLOSE, DEALLOCATE
  bool IsGlobal = false;
  // Refers to tokens of the facade's token list.
  const std::unique_ptr<TSourceTokenList> RawTokens;
  // COMMIT, ROLLBACK, SAVE: 1 keyword alone, 2 WORK, 3 TRAN, 4 TRANSACTION.
  int32_t TranForm = 0;
  TSourceToken* TranName = nullptr;
};

}  // namespace qs
