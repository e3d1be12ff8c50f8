// PL/SQL declarations: variables, constants, subtypes, exceptions and EXCEPTION_INIT pragmas,
// cursors and REF CURSOR types, cursor parameters, and initial values.
#pragma once

#include <cstdint>
#include <string>

#include "statementstructure/plsqlstatement.h"

namespace qs {

// name type | name CONSTANT type | SUBTYPE name IS type | name EXCEPTION |
// PRAGMA EXCEPTION_INIT ( name , number ).
class TLzPlsql_VarDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_VarDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_VarDecl)

  static constexpr uint8_t dkVariable = 1;
  static constexpr uint8_t dkConstant = 2;
  static constexpr uint8_t dkSubtype = 3;
  static constexpr uint8_t dkException = 5;
  static constexpr uint8_t dkExceptionInit = 6;

  uint8_t NotNull = 0;           // copy made by GetNotNull
  std::u16string NameText;       // cache of GetName
  TLz_Node* DataType = nullptr;  // cache of GetDataType
  TSourceToken* NameToken = nullptr;
  TLz_Node* TypeNode = nullptr;  // the type as parsed
  uint8_t NotNullFlag = 0;       // 1 when NOT NULL was written
  // The initial value; for EXCEPTION_INIT the error-number expression.
  TLz_Node* DefaultValue = nullptr;
  uint8_t DeclKind = 0;
  TLz_DummyNode* NotNullNode = nullptr;  // Tokens: NOT, NULL

  uint8_t GetNotNull();
  TLz_Node* GetDataType();
  void GetName(std::u16string& Text);

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// CURSOR name [( params )] [RETURN type] [IS query], or TYPE name IS REF CURSOR [RETURN type].
// Tokens: CURSOR, or TYPE for a REF CURSOR type.
class TLzPlsql_CursorDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CursorDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_CursorDecl)

  TSourceToken* NameToken = nullptr;
  // Tokens "(" and ")"; Items the parameters.
  TLz_DummyNode* ParamPart = nullptr;
  TLz_Node* ReturnType = nullptr;
  // The query after IS, a select statement held in OwnedObjects of the PL/SQL statement.
  TCustomSqlStatement* SelectStatement = nullptr;
  uint8_t IsRefCursor = 0;
  TLz_Node* TypeName = nullptr;
  TSourceToken* IsToken = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TSourceToken* RefToken = nullptr;
  TSourceToken* CursorToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// name [IN] type [default]
class TLzPlsql_CursorParamDecl : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_CursorParamDecl(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_CursorParamDecl)

  TSourceToken* NameToken = nullptr;
  TLz_Node* DataType = nullptr;
  TLz_Node* DefaultValue = nullptr;  // a TLzPlsql_opt_declaration_expr
  TSourceToken* InToken = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

// := value | DEFAULT value. Tokens: the ":=" or DEFAULT.
class TLzPlsql_opt_declaration_expr : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_opt_declaration_expr(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_opt_declaration_expr)

  static constexpr int32_t akAssign = 1;
  static constexpr int32_t akDefault = 2;

  TLz_Node* Value = nullptr;
  int32_t AssignKind = 0;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Reset() override;
};

}  // namespace qs
