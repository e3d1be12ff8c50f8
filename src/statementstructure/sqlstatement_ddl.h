// CREATE TABLE and ALTER TABLE: the statements, the ALTER TABLE actions the grammars build,
// and the printer hooks of every DDL statement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "statementstructure/sqlstatement.h"

namespace qs {

class TCustomPP;
class TLz_Attr;
class TLz_DummyNode;
class TLz_CreateTableStmt;
class TLz_alterTableStmt;
class TLzColumnDef;
class TLzConstraintList;
class TLzField;
class TLzFieldList;
class TLzTable;
class TSelectSqlStatement;

// Printers of the DDL statements, which are built above the statement model. Whoever builds
// them installs the entries once at start-up; an entry left empty leaves the statement
// without a printer, so its formatted text is its plain text.
struct TLzDdlServices {
  TCustomPP* (*NewCreateTablePrinter)(TLz_Node* Owner) = nullptr;  // TCreateTableSqlStatementPP
  TCustomPP* (*NewAlterTablePrinter)(TLz_Node* Owner) = nullptr;   // TAlterTableStatementPP
  TCustomPP* (*NewCreateViewPrinter)(TLz_Node* Owner) = nullptr;   // TCreateViewSqlStatementPP
  TCustomPP* (*NewCreateIndexPrinter)(TLz_Node* Owner) = nullptr;  // TCreateIndexSqlStatementPP
  TCustomPP* (*NewDropViewPrinter)(TLz_Node* Owner) = nullptr;     // TDropViewSqlStatementPP
  TCustomPP* (*NewDropIndexPrinter)(TLz_Node* Owner) = nullptr;    // TDropIndexSqlStatementPP
  TCustomPP* (*NewDropTablePrinter)(TLz_Node* Owner) = nullptr;    // TDropTableSqlStatementPP
  TCustomPP* (*NewAlterSessionPrinter)(TLz_Node* Owner) = nullptr;  // TAlterSessionStatementPP
};
extern TLzDdlServices LzDdlServices;

// Lets the Transact-SQL wrapper make the DDL statements for its raw CREATE TABLE, CREATE VIEW,
// CREATE INDEX and ALTER TABLE nodes (other kinds go to the factory installed before).
// Called from InitStatementModel; calling it again changes nothing.
void InstallDdlModelHooks();

// ---------------------------------------------------------------------------------
// CREATE TABLE (and the Transact-SQL table variable declaration)

class TCreateTableSqlStatement : public TCustomSqlStatement {
public:
  explicit TCreateTableSqlStatement(TDbVendor ADbVendor);
  ~TCreateTableSqlStatement() override;
  QS_CLASS_NAME(TCreateTableSqlStatement)

  // TargetTable (made by the constructor, a component of the statement) is the created
  // table: column definitions in its Fields, table constraints in its Constraints.
  uint8_t TableKind = ctkTable;  // TLzCreateTableKind
  // The AS-select; belongs to OwnedObjects.
  TSelectSqlStatement* SubQuery = nullptr;
  bool IsDeclare = false;
  // Parts of the raw tree and tokens of the token list.
  TLz_DummyNode* OnCommitClause = nullptr;
  TSourceToken* OnFilegroupToken = nullptr;
  TSourceToken* TextImageOnToken = nullptr;
  TLz_DummyNode* PhysicalProperties = nullptr;
  // The AS of the select part; the statement's own "as" when none was written.
  TSourceToken* AsToken;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  void SetSubQuery(TSelectSqlStatement* Value) noexcept { SubQuery = Value; }
  void SetTableKind(uint8_t Value) noexcept { TableKind = Value; }

  // The raw node RootNode holds, or none.
  TLz_CreateTableStmt* RawCreateTable() const noexcept;

private:
  void AddTableElements(TLz_List* Elements);
  void AddColumnNames(TLz_List* Names);
  TLzField* NewColumnField(TSourceToken* NameToken);
  void IterateTableOptions(TLz_CreateTableStmt* Raw, TLzVisitorAbs* Visitor);

  TSourceToken* const ownAsToken_;
};

// ---------------------------------------------------------------------------------
// ALTER TABLE actions

// One action of an ALTER TABLE statement, made and filled by a grammar action; the parser's
// node list owns it. Its text, formatted text and walk all follow OptionKind.
class TLzAlterTableOption : public TLz_Node {
public:
  explicit TLzAlterTableOption(TComponent* AOwner = nullptr);
  ~TLzAlterTableOption() override;
  QS_CLASS_NAME(TLzAlterTableOption)

  uint8_t OptionKind = atoAddColumn;  // TLzAlterTableOptionKind
  // Column definitions made by Analyze; the fields are components of the option.
  const std::unique_ptr<TLzFieldList> FieldList;
  // Table constraints found by Analyze; not owning.
  const std::unique_ptr<TLzConstraintList> ConstraintList;
  // Synthetic keywords owned by the option until a grammar action puts source tokens here.
  TSourceToken* AddToken;
  TSourceToken* LParenToken;
  TSourceToken* RParenToken;
  TSourceToken* ForeignToken;
  TSourceToken* KeyToken;
  TSourceToken* IndexToken;
  TSourceToken* UniqueToken;
  TSourceToken* PrimaryToken;

  // Parts of the raw tree and tokens; which are set depends on the kind.
  TLzColumnDef* ColumnDef = nullptr;          // 0
  TLz_List* TableElements = nullptr;          // 1, 2
  TSourceToken* ColumnToken = nullptr;        // 0, 1
  TLz_Node* PositionPart = nullptr;           // 0: FIRST or AFTER column in its Tokens
  TLz_List* ColumnList = nullptr;             // 3 to 6
  TSourceToken* IndexName = nullptr;          // 3, 5
  TLz_Node* ConstraintNamePart = nullptr;     // 4 to 6: CONSTRAINT [name] in its Tokens
  TLz_Node* RefClause = nullptr;              // 6
  TLz_Node* AttributePart = nullptr;          // 7
  TLz_DummyNode* LoggingPart = nullptr;       // 8
  TSourceToken* CacheToken = nullptr;         // 9
  TSourceToken* MonitoringToken = nullptr;    // 9
  TSourceToken* RenameToken = nullptr;        // 9
  TSourceToken* RenameToToken = nullptr;      // 9
  TSourceToken* RenameNameToken = nullptr;    // 9
  TSourceToken* ParallelToken = nullptr;      // 9
  TSourceToken* ParallelDegreeToken = nullptr;  // 9
  TLz_DummyNode* ColumnClause = nullptr;      // 10 to 15
  TLz_DummyNode* RenameColumnClause = nullptr;      // 16
  TLz_List* ConstraintNodes = nullptr;              // 17
  TLz_Node* ConstraintNode = nullptr;               // 18
  TLz_DummyNode* ModifyConstraintClause = nullptr;  // 19
  TLz_DummyNode* RenameConstraintClause = nullptr;  // 20
  TLz_DummyNode* DropPrimaryKeyClause = nullptr;    // 21
  TLz_DummyNode* DropUniqueClause = nullptr;        // 22
  TLz_DummyNode* DropConstraintClause = nullptr;    // 23
  TSourceToken* AlterToken = nullptr;         // 24
  TSourceToken* AlterColumnToken = nullptr;   // 24
  TSourceToken* AlterColumnName = nullptr;    // 24
  TLz_Node* NewDataType = nullptr;            // 24
  TLz_DummyNode* CollatePart = nullptr;       // 24
  TLz_DummyNode* NullPart = nullptr;          // 24
  TSourceToken* RowGuidColToken = nullptr;    // 24
  TSourceToken* DropToken = nullptr;          // 24, 27
  TLz_List* ColumnDefList = nullptr;          // 25
  TSourceToken* WithToken = nullptr;          // 26
  TSourceToken* CheckToken = nullptr;         // 26
  TLz_List* AddConstraintList = nullptr;      // 26
  TLz_List* DropItems = nullptr;              // 27
  TLz_DummyNode* CheckConstraintPart = nullptr;  // 28
  TLz_DummyNode* TriggerPart = nullptr;          // 29

  // 0, or -1 after a failure (what was built so far stays).
  int32_t Analyze();
  void AddColumnDef(TLzColumnDef* Definition);
  void AddTableElements();

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;

private:
  class Out;
  void Compose(Out& O);
};

// The actions of one ALTER TABLE statement in source order.
class TLzAlterTableOptionList : public TLz_Node {
public:
  explicit TLzAlterTableOptionList(bool AOwnsObjects = false);
  ~TLzAlterTableOptionList() override;
  QS_CLASS_NAME(TLzAlterTableOptionList)

  int32_t Add(TLzAlterTableOption* Option) { return items_.Add(Option); }
  void Clear() { items_.Clear(); }
  int32_t Count() const noexcept { return items_.Count(); }
  // Fails for a bad index, and with "Invalid class typecast" for an item of another class.
  TLzAlterTableOption* Items(int32_t Index) const;

private:
  TObjectList<TLz_Node> items_;
};

// ---------------------------------------------------------------------------------
// ALTER TABLE

class TAlterTableStatement : public TCustomSqlStatement {
public:
  explicit TAlterTableStatement(TDbVendor ADbVendor);
  ~TAlterTableStatement() override;
  QS_CLASS_NAME(TAlterTableStatement)

  // TargetTable (made by the constructor, a component of the statement) is the altered table.
  // The actions; the options belong to the parser's node list.
  TLzAlterTableOptionList* AlterTableOptionList;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;

  std::u16string GetTableText();
  // Points the statement at another list; the statement still frees only the list it made.
  void SetAlterTableOptionList(TLzAlterTableOptionList* Value) noexcept {
    AlterTableOptionList = Value;
  }
  // The raw node RootNode holds, or none.
  TLz_alterTableStmt* RawAlterTable() const noexcept;

private:
  const std::unique_ptr<TLzAlterTableOptionList> ownOptionList_;
};

}  // namespace qs
