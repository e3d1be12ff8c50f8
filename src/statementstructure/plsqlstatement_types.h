// PL/SQL type definitions (TABLE, VARRAY and RECORD types and record fields), subprograms
// (bodies, parameters and package specifications) and the pragmas other than EXCEPTION_INIT.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/plsqlstatement.h"

namespace qs {

class TLzCustomExpression;

// TYPE name IS|AS TABLE OF type [NOT NULL] [INDEX BY BINARY_INTEGER]. Tokens: TYPE, TABLE, OF.
class TLzPlsql_TableTypeDef : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_TableTypeDef(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_TableTypeDef)

  TLz_Node* TypeName = nullptr;
  TSourceToken* IsToken = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_DummyNode* NotNullNode = nullptr;  // Tokens: NOT, NULL
  TLz_Node* ElementType = nullptr;
  // IntSlot1 1 with INDEX BY BINARY_INTEGER (in TokenSlot1 to TokenSlot3), else 0.
  TLz_DummyNode* IndexByPart = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// TYPE name IS|AS VARRAY|VARYING ARRAY ( size ) OF type [NOT NULL].
// Tokens: TYPE, VARRAY, "(", ")", OF | TYPE, VARYING, ARRAY, "(", ")", OF.
class TLzPlsql_VarrayTypeDef : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_VarrayTypeDef(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_VarrayTypeDef)

  static constexpr int32_t akVarray = 1;
  static constexpr int32_t akVaryingArray = 2;

  TLz_Node* TypeName = nullptr;
  TSourceToken* IsToken = nullptr;
  TSourceToken* SizeToken = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_DummyNode* NotNullNode = nullptr;
  TLz_Node* ElementType = nullptr;
  int32_t ArrayKind = akVarray;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// TYPE name IS RECORD ( fields ). Tokens: TYPE, IS, RECORD, "(", ")".
class TLzPlsql_RecordTypeDef : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_RecordTypeDef(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_RecordTypeDef)

  TLz_Node* TypeName = nullptr;
  TLz_List* Fields = nullptr;  // TLzPlsql_FieldDecl items

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// name type [NOT NULL] [:= | DEFAULT value]
class TLzPlsql_FieldDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_FieldDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_FieldDecl)

  TSourceToken* NameToken = nullptr;
  TLz_Node* DataType = nullptr;
  uint8_t NotNullFlag = 0;
  TLz_DummyNode* NotNullNode = nullptr;
  TLz_Node* DefaultValue = nullptr;  // a TLzPlsql_opt_declaration_expr

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// A procedure or function with its body, standalone (CREATE) or nested.
// Tokens: PROCEDURE or FUNCTION, BEGIN, END.
class TLzPlsql_ProcedureDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ProcedureDecl(TComponent* AOwner = nullptr);
  ~TLzPlsql_ProcedureDecl() override;
  QS_CLASS_NAME(TLzPlsql_ProcedureDecl)

  static constexpr int32_t ckNested = 0;
  static constexpr int32_t ckCreate = 1;
  static constexpr int32_t ckCreateOrReplace = 2;

  TLz_Node* ProcName = nullptr;
  TLz_List* Params = nullptr;            // TLzPlsql_ParameterDecl items
  TLz_DummyNode* ParamPart = nullptr;    // Tokens "(" and ")"; Items = Params
  TLz_DummyNode* FuncOptions = nullptr;  // DETERMINISTIC, PARALLEL_ENABLE as its Tokens
  TLz_DummyNode* AuthidPart = nullptr;   // AUTHID and the identifier in TokenSlot1, 2
  TLz_List* Declarations = nullptr;
  TLz_List* Statements = nullptr;
  TLz_List* Handlers = nullptr;
  TSourceToken* ProcEndNameToken = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;
  uint8_t IsFunction = 0;
  int32_t CreateKind = ckCreate;
  TSourceToken* IsAsToken = nullptr;
  TLz_Node* ReturnType = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  TSourceToken* ReturnToken = nullptr;
  // CREATE, OR, REPLACE in TokenSlot1 to TokenSlot3; IntSlot1 the create kind.
  TLz_DummyNode* CreatePart = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// name [IN | OUT | IN OUT] type [:= | DEFAULT value]. Tokens: the mode keywords written.
class TLzPlsql_ParameterDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ParameterDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ParameterDecl)

  static constexpr int32_t pmNone = 1;
  static constexpr int32_t pmIn = 2;
  static constexpr int32_t pmOut = 3;
  static constexpr int32_t pmInOut = 4;

  TSourceToken* NameToken = nullptr;
  TLz_Node* DataType = nullptr;
  int32_t ParamMode = pmNone;
  TLz_Node* DefaultValue = nullptr;  // a TLzPlsql_opt_declaration_expr

  void CreatePrinter() override;
  // Nothing at all for the nameless parameter of an empty list before Analyze.
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// PROCEDURE name [( params )] | FUNCTION name [( params )] RETURN type, in a package
// specification. Tokens: PROCEDURE or FUNCTION.
class TLzPlsql_ProcedureSpec : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_ProcedureSpec(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_ProcedureSpec)

  TLz_Node* ProcName = nullptr;
  TLz_List* Params = nullptr;
  TLz_DummyNode* ParamPart = nullptr;
  uint8_t IsFunction = 0;
  TLz_Node* ReturnType = nullptr;
  TSourceToken* ReturnToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// PRAGMA SERIALLY_REUSABLE | RESTRICT_REFERENCES ( [DEFAULT ,] names ) | TIMESTAMP ( string ).
class TLzPlsql_PragmaDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_PragmaDecl(TComponent* AOwner = nullptr);
  ~TLzPlsql_PragmaDecl() override;
  QS_CLASS_NAME(TLzPlsql_PragmaDecl)

  // Name tokens; each later one carries its "," as LinkToken.
  TLz_List* Names = nullptr;
  const std::unique_ptr<TLzCustomExpression> NamesExpr;
  uint8_t IsTimestamp = 0;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

}  // namespace qs
