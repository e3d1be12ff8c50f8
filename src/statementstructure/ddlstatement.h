// CREATE VIEW, CREATE INDEX, DROP VIEW, DROP INDEX and DROP TABLE statements.
#pragma once

#include <cstdint>
#include <string>

#include "statementstructure/sqlstatement.h"

namespace qs {

class TLzTable;
class TSelectSqlStatement;
class TLz_CreateViewSqlStatement;
class TLz_CreateIndexSqlStatement;
class TLz_DropTableStmt;

class TCreateViewSqlStatement : public TCustomSqlStatement {
public:
  explicit TCreateViewSqlStatement(TDbVendor ADbVendor);
  ~TCreateViewSqlStatement() override;
  QS_CLASS_NAME(TCreateViewSqlStatement)

  uint8_t OrReplace = 0;
  uint8_t ForceKind = 0;  // 0 none, 1 FORCE, 2 NOFORCE
  // The name node and the column list of the raw tree.
  TLz_Node* ViewName = nullptr;
  TLz_List* ColumnList = nullptr;
  // Belongs to OwnedObjects.
  TSelectSqlStatement* SubQuery = nullptr;
  uint8_t CheckOption = 0;  // 0 none, 1 WITH READ ONLY, 2 WITH CHECK OPTION
  std::u16string ConstraintName;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  void SetOrReplace(uint8_t Value) noexcept { OrReplace = Value; }
  void SetForceKind(uint8_t Value) noexcept { ForceKind = Value; }
  void SetColumnList(TLz_List* Value) noexcept { ColumnList = Value; }
  void SetSubQuery(TSelectSqlStatement* Value) noexcept { SubQuery = Value; }
  void SetCheckOption(uint8_t Value) noexcept { CheckOption = Value; }
  void SetConstraintName(const std::u16string& Value) { ConstraintName = Value; }
  std::u16string GetViewNameText();
  TLz_CreateViewSqlStatement* RawCreateView() const noexcept;
};

class TCreateIndexSqlStatement : public TCustomSqlStatement {
public:
  explicit TCreateIndexSqlStatement(TDbVendor ADbVendor);
  ~TCreateIndexSqlStatement() override;
  QS_CLASS_NAME(TCreateIndexSqlStatement)

  uint8_t IndexKind = 0;  // 0 none, 1 UNIQUE, 2 BITMAP, 3 CLUSTERED, 4 NONCLUSTERED
  TLz_Node* IndexName = nullptr;
  // The indexed table; owned by the statement (the index columns go into FieldList).
  TLzTable* IndexTable;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  void SetIndexKind(uint8_t Value) noexcept { IndexKind = Value; }
  // Points the statement at another table; the statement still frees only the one it made.
  void SetIndexTable(TLzTable* Value) noexcept { IndexTable = Value; }
  std::u16string GetIndexNameText();
  TLz_CreateIndexSqlStatement* RawCreateIndex() const noexcept;

private:
  void AddIndexColumns(TLz_List* Columns);
};

class TDropViewSqlStatement : public TCustomSqlStatement {
public:
  explicit TDropViewSqlStatement(TDbVendor ADbVendor);
  ~TDropViewSqlStatement() override;
  QS_CLASS_NAME(TDropViewSqlStatement)

  std::u16string ViewName;
  uint8_t CascadeConstraints = 0;

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  void SetViewName(const std::u16string& Value) { ViewName = Value; }
  void SetCascadeConstraints(uint8_t Value) noexcept { CascadeConstraints = Value; }
};

class TDropIndexSqlStatement : public TCustomSqlStatement {
public:
  explicit TDropIndexSqlStatement(TDbVendor ADbVendor);
  ~TDropIndexSqlStatement() override;
  QS_CLASS_NAME(TDropIndexSqlStatement)

  std::u16string IndexName;
  uint8_t Force = 0;

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  void SetIndexName(const std::u16string& Value) { IndexName = Value; }
  void SetForce(uint8_t Value) noexcept { Force = Value; }
};

class TDropTableSqlStatement : public TCustomSqlStatement {
public:
  explicit TDropTableSqlStatement(TDbVendor ADbVendor);
  ~TDropTableSqlStatement() override;
  QS_CLASS_NAME(TDropTableSqlStatement)

  uint8_t TableKind = 0;  // TLzCreateTableKind

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
  // The source text (or the override), not the description.
  void AsText(std::u16string& Text) override;

  void SetTableKind(uint8_t Value) noexcept { TableKind = Value; }
  TLz_DropTableStmt* RawDropTable() const noexcept;
};

}  // namespace qs
