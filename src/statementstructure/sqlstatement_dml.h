// The data-changing statements: INSERT, UPDATE, DELETE and the Oracle MERGE. Each analyses its
// raw statement node into the clause model (target table, column and value fields, SET items,
// FROM joins, WHERE condition), gives its description text and the clause texts its printer
// lays out, and walks itself in source order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "statementstructure/sqlstatement.h"

namespace qs {

class TCustomPP;
class TLzFieldList;
class TlzJoinList;
class TLzReturningClause;
class TSelectSqlStatement;
class TLz_InsertStmt;
class TLz_UpdateStmt;
class TLz_DeleteStmt;
class TLz_MergeStmt;

// Printers of these statements, which are built above the statement model. Whoever builds
// them installs the entries once at start-up; an entry left empty leaves the statement
// without a printer, so its formatted text is its plain text.
struct TLzDmlServices {
  TCustomPP* (*NewInsertPrinter)(TLz_Node* Owner) = nullptr;  // TInsertSqlStatementPP
  TCustomPP* (*NewUpdatePrinter)(TLz_Node* Owner) = nullptr;  // TUpdateSqlStatementPP
  TCustomPP* (*NewDeletePrinter)(TLz_Node* Owner) = nullptr;  // TDeleteSqlStatementPP
  TCustomPP* (*NewMergePrinter)(TLz_Node* Owner) = nullptr;   // TMergeSqlStatementPP
};
extern TLzDmlServices LzDmlServices;

// ---------------------------------------------------------------------------------

class TInsertSqlStatement : public TCustomSqlStatement {
public:
  explicit TInsertSqlStatement(TDbVendor ADbVendor);
  ~TInsertSqlStatement() override;
  QS_CLASS_NAME(TInsertSqlStatement)

  static constexpr uint8_t vkNone = 0;
  static constexpr uint8_t vkValues = 1;
  static constexpr uint8_t vkQuery = 2;
  static constexpr uint8_t vkDefaultValues = 3;
  static constexpr uint8_t vkExecute = 4;

  // Belongs to the parser.
  TLzReturningClause* ReturningClause = nullptr;
  // One field per VALUES item; the fields are components of the statement.
  TOnDemand<TLzFieldList, false> ValueList;
  // The query of INSERT ... SELECT; in OwnedObjects. Read only while ValueKind is 2.
  TSelectSqlStatement* SubSelect = nullptr;
  uint8_t ValueKind = vkNone;
  bool IntoKeyword = true;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  std::u16string GetTargetText();
  std::u16string GetColumnsText();
  std::u16string GetValuesText();
  std::u16string GetValuesPrettyText();
  std::u16string GetReturningText();

  // The raw INSERT RootNode holds, or none.
  TLz_InsertStmt* RawInsert() const noexcept;

protected:
  void FreeEmptiedLists() override;
};

class TUpdateSqlStatement : public TCustomSqlStatement {
public:
  explicit TUpdateSqlStatement(TDbVendor ADbVendor);
  ~TUpdateSqlStatement() override;
  QS_CLASS_NAME(TUpdateSqlStatement)

  // Belongs to the parser.
  TLzReturningClause* ReturningClause = nullptr;
  // The FROM items, and the updated tables when they were written as a list; the joins are
  // components of the statement.
  TOnDemand<TlzJoinList, false> FromJoins;
  TOnDemand<TlzJoinList, false> TargetJoins;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  std::u16string GetTargetText();
  std::u16string GetTargetJoinsText();
  std::u16string GetSetText();
  std::u16string GetFromText();
  std::u16string GetReturningText();
  std::u16string GetSetPrettyText();
  std::u16string GetTargetPrettyText();
  std::u16string GetFromPrettyText();

  TLz_UpdateStmt* RawUpdate() const noexcept;

protected:
  void FreeEmptiedLists() override;

private:
  std::u16string SetItemsText(bool Printed);
  std::u16string FromJoinsText(bool Printed);
};

class TDeleteSqlStatement : public TCustomSqlStatement {
public:
  explicit TDeleteSqlStatement(TDbVendor ADbVendor);
  ~TDeleteSqlStatement() override;
  QS_CLASS_NAME(TDeleteSqlStatement)

  bool FromKeyword = true;
  // Belongs to the parser.
  TLzReturningClause* ReturningClause = nullptr;
  // The second FROM list of Transact-SQL; the joins are components of the statement.
  TlzJoinList* FromJoins;

  void SetFromKeyword(bool Value) noexcept { FromKeyword = Value; }
  void SetReturningClause(TLzReturningClause* Value) noexcept { ReturningClause = Value; }
  // Points FromJoins at another list (none: back to the statement's own); the statement
  // still frees only the list it made.
  void SetFromJoins(TlzJoinList* Value) noexcept;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  std::u16string GetTargetText();
  std::u16string GetFromText();
  std::u16string GetReturningText();

  TLz_DeleteStmt* RawDelete() const noexcept;

private:
  const std::unique_ptr<TlzJoinList> ownFromJoins_;
};

class TMergeSqlStatement : public TCustomSqlStatement {
public:
  explicit TMergeSqlStatement(TDbVendor ADbVendor);
  ~TMergeSqlStatement() override;
  QS_CLASS_NAME(TMergeSqlStatement)

  // The query after USING; in OwnedObjects.
  TSelectSqlStatement* UsingSubSelect = nullptr;
  // The fields of the two branches; components of the statement.
  const std::unique_ptr<TLzFieldList> InsertValueList;
  const std::unique_ptr<TLzFieldList> UpdateSetList;
  const std::unique_ptr<TLzFieldList> InsertColumnList;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  TLz_MergeStmt* RawMerge() const noexcept;
};

// Lets the Transact-SQL statement wrapper make these statements for the nodes it wraps;
// node kinds they do not cover still go to whatever factory was installed before. Called
// from InitStatementModel; calling it again changes nothing.
void InstallDmlHooks();

}  // namespace qs
