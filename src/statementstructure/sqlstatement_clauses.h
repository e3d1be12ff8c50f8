// The clause model an analysis builds from a raw statement: result fields and field lists,
// table references and table lists, the join tree of a FROM clause, ORDER BY items, the
// FOR UPDATE and TOP clauses, and the list walks and texts the statements and printers share.
// Every object here is a component of the statement that made it (or, for a TOP clause, a
// node of the parser); the lists never own their items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes.h"
#include "rtl/ondemand.h"

namespace qs {

class TCustomPP;
class TCustomSqlStatement;
class TSelectSqlStatement;
class TLz_AliasClause;
class TLz_Attr;
class TLz_DummyNode;
class TLzConstraintList;
class TLzCustomExpression;

// Printers of the select model, which are built above the statement model. Whoever builds
// them installs the entries once at start-up; an entry left empty leaves the object without
// a printer, so its formatted text is its plain text.
struct TLzSelectModelServices {
  TCustomPP* (*NewSelectPrinter)(TLz_Node* Owner) = nullptr;    // TSelectSqlStatementPP
  TCustomPP* (*NewJoinPrinter)(TLz_Node* Owner) = nullptr;      // TlzJoinPP
  TCustomPP* (*NewJoinItemPrinter)(TLz_Node* Owner) = nullptr;  // TLzJoinItemPP
};
extern TLzSelectModelServices LzSelectModelServices;

// ---------------------------------------------------------------------------------
// Fields

// A result column, an INSERT/SET/MERGE item, or a column definition.
class TLzField : public TLz_Node {
public:
  explicit TLzField(TComponent* AOwner = nullptr);
  ~TLzField() override;
  QS_CLASS_NAME(TLzField)

  static constexpr uint8_t fkExpression = 2;
  static constexpr uint8_t fkSubSelect = 3;

  // Alias text set by SetAliasText; a single blank hides the alias in the plain text.
  std::u16string AliasOverride;
  bool ColumnDefinition = false;
  TLz_AliasClause* AliasClause = nullptr;
  uint8_t FieldKind = 0;  // 2 expression, 3 sub-select
  TLz_Node* Expr = nullptr;
  // Width the column name of a column definition is padded to in the formatted text.
  int32_t AlignWidth = 0;
  // Recorded by GetQualifierText.
  TSourceToken* NameSeparatorToken = nullptr;
  TSourceToken* ColumnNameToken = nullptr;  // column-definition mode
  TLz_Node* DataType = nullptr;             // column-definition mode
  // Made on first use; not owning.
  const TOnDemand<TLzConstraintList, false> Constraints;
  // Belongs to the analysing statement's OwnedObjects.
  TSelectSqlStatement* SubSelect = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;
  bool HasOwnPlainText() const override { return true; }

  std::u16string GetExprText();
  std::u16string GetExprPrettyText();
  std::u16string GetQualifierText();
  std::u16string GetDbLinkText();
  std::u16string GetAliasName();
  std::u16string GetAliasText();
  void SetAliasText(const std::u16string& Text) { AliasOverride = Text; }
  void SetAliasAsFlag(uint8_t Value);

private:
  std::u16string ExprText(bool Printed);
};

class TLzFieldList : public TLz_Node {
public:
  explicit TLzFieldList(bool AOwnsObjects = false);
  ~TLzFieldList() override;
  QS_CLASS_NAME(TLzFieldList)

  int32_t Add(TLzField* Field) { return items_.Add(Field); }
  void Clear() { items_.Clear(); }
  int32_t Count() const noexcept { return items_.Count(); }
  TLzField* Items(int32_t Index) const { return items_.Items(Index); }

  void Iterate(TLzVisitorAbs* Visitor) override;
  // Column definitions laid out with aligned names.
  void PrettyText(std::u16string& Text) override;

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLzField> items_;
};

// One item of a table's element list: a column definition or a table constraint.
struct TTableElement {
  TLz_Node* Node;   // the column's field, or the constraint
  TLzField* Field;  // the column's field; none for a constraint
};

// The columns of Fields and the constraints of Constraints in the order Written (the element
// list as the grammar collected it) holds them. Each list keeps its own kind in that order;
// what Written does not hold (names of CREATE TABLE t (a, b) AS ...) follows, columns first.
std::vector<TTableElement> TableElementsInOrder(TLz_List* Written, TLzFieldList* Fields,
                                                TLzConstraintList* Constraints);
// Walks those elements in that order, each later one after its separator.
void IterateTableElements(TLz_List* Written, TLzFieldList* Fields, TLzConstraintList* Constraints,
                          TLzVisitorAbs* Visitor);

// Fills Field from a raw value node: an expression (bound to Statement) or a raw select (a
// sub-select in Statement's OwnedObjects). Any other node leaves Field as it is.
void FieldFromExpression(TCustomSqlStatement* Statement, TLz_Node* Node, TLzField* Field);

// ---------------------------------------------------------------------------------
// Tables

class TLzTableList;

// A table's column list: its own list, made on first use, or another list it was pointed
// at. Reads like the pointer it replaces; only the table reference of a CREATE TABLE ever
// has columns, so a FROM item makes none.
class TLzTableFields {
public:
  TLzFieldList* get() const { return other_ ? other_ : own_.get(); }
  operator TLzFieldList*() const { return get(); }
  TLzFieldList* operator->() const { return get(); }
  TLzFieldList& operator*() const { return *get(); }
  // Points at List; a null List goes back to the table's own list.
  TLzTableFields& operator=(TLzFieldList* List) noexcept {
    other_ = List;
    return *this;
  }
  // The list if there is one yet; makes nothing.
  TLzFieldList* Made() const noexcept { return other_ ? other_ : own_.Made(); }

private:
  TLzFieldList* other_ = nullptr;
  TOnDemand<TLzFieldList, false> own_;
};

class TLzTable : public TLz_Node {
public:
  explicit TLzTable(TComponent* AOwner = nullptr);
  ~TLzTable() override;
  QS_CLASS_NAME(TLzTable)

  static constexpr uint8_t tkName = 1;
  static constexpr uint8_t tkExpression = 2;
  static constexpr uint8_t tkSubSelect = 3;

  // Column definitions of a CREATE TABLE target; not owning its fields. The table's own
  // list (made on first use) unless SetFields pointed it elsewhere.
  TLzTableFields Fields;
  bool CollectionTable = false;  // written TABLE ( expression )
  TLz_AliasClause* AliasClause = nullptr;
  uint8_t TableKind = tkName;  // 0 after Reset
  TLz_List* Hints = nullptr;
  TLz_List* FunctionArgs = nullptr;
  bool HintsWithKeyword = false;
  bool IsFunctionCall = false;
  // Walk depth at which the object visitor put the table into its scope.
  int32_t ScopeDepth = 0;
  // Recorded by GetQualifierText.
  TSourceToken* NameSeparatorToken = nullptr;
  // Table constraints of a CREATE TABLE target, made on first use; not owning.
  const TOnDemand<TLzConstraintList, false> Constraints;
  TLz_Attr* Name = nullptr;
  TLz_Node* Expr = nullptr;
  // Belongs to the analysing statement's OwnedObjects.
  TSelectSqlStatement* SubSelect = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;
  bool HasOwnPlainText() const override { return true; }

  // Prepares the table for a new analysis; the name, expression, sub-select, alias and the
  // function-call parts are kept.
  void Reset();
  std::u16string GetQualifierText();
  std::u16string GetObjectName();
  std::u16string GetNameText();
  std::u16string GetDbLinkText();
  std::u16string GetAliasName();
  std::u16string GetAliasText();
  void SetAliasAsFlag(uint8_t Value);
  // Points Fields at another list; the table still frees only the list it made.
  void SetFields(TLzFieldList* List) noexcept { Fields = List; }
};

class TLzTableList : public TLz_Node {
public:
  explicit TLzTableList(bool AOwnsObjects = false);
  ~TLzTableList() override;
  QS_CLASS_NAME(TLzTableList)

  int32_t Add(TLzTable* Table) { return items_.Add(Table); }
  void Clear();
  int32_t Count() const noexcept { return items_.Count(); }
  TLzTable* Items(int32_t Index) const { return items_.Items(Index); }
  // Takes the table out of the list without freeing it.
  TLzTable* Extract(int32_t Index);

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

  // What TableNameObjectKind tells of NameText for these tables.
  TLzDBObjType NameObjectKind(const std::u16string& NameText);

private:
  // The names and aliases of the first tables, as an analysis reads a qualified column
  // after another: a long FROM list is not searched again for each one, nor is the text of
  // a sub-select rebuilt.
  struct TNameIndex;

  TObjectList<TLzTable> items_;
  std::unique_ptr<TNameIndex> names_;
};

// A table from a raw table reference of a FROM clause, reported through Statement's events
// and appended to its TableList; none for any other node.
TLzTable* TableFromTableRef(TCustomSqlStatement* Statement, TLz_Node* Node);
// dotTable, or dotTableAlias when NameText is the alias of a table of the list (a table's
// name is tested before its alias; an earlier table wins).
TLzDBObjType TableNameObjectKind(const std::u16string& NameText, TLzTableList* Tables);

// ---------------------------------------------------------------------------------
// Join tree

// Join type of a joined item.
enum TLzJoinType : uint8_t {
  jtNone = 0,
  jtCross = 1,
  jtNatural = 2,
  jtJoin = 3,
  jtFullOuter = 4,
  jtRightOuter = 5,
  jtLeftOuter = 6,
  jtFull = 7,
  jtRight = 8,
  jtLeft = 9,
  jtInner = 10,
};

class TLzJoinItemList;

// One FROM item: a table or a parenthesised join, followed by the items joined to it.
class TLzJoin : public TLz_Node {
public:
  explicit TLzJoin(TComponent* AOwner = nullptr);
  ~TLzJoin() override;
  QS_CLASS_NAME(TLzJoin)

  // 0 or 1: starts with Table; 2: starts with NestedJoin.
  uint8_t JoinKind = 0;
  TLzJoin* NestedJoin = nullptr;
  // Made on first use; not owning.
  const TOnDemand<TLzJoinItemList, false> JoinItems;
  TLzTable* Table = nullptr;
  // Parenthesis pairs around the join; Tokens then hold that many "(" and then ")".
  int32_t ParenCount = 0;
  TLz_AliasClause* AliasClause = nullptr;
  // Owned by the join; used when it has no tokens of its own.
  TLzSyntheticToken OpenParenToken{this, u"("};
  TLzSyntheticToken CloseParenToken{this, u")"};

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void AsText(std::u16string& Text) override;

  void SetNestedJoin(TLzJoin* Value) noexcept { NestedJoin = Value; }
  void SetTable(TLzTable* Value) noexcept { Table = Value; }
  void SetJoinKind(uint8_t Value) noexcept { JoinKind = Value; }

private:
  TSourceToken* OpenParen(int32_t Index) const;
  TSourceToken* CloseParen(int32_t Index) const;
};

class TLzJoinItem : public TLz_Node {
public:
  explicit TLzJoinItem(TComponent* AOwner = nullptr);
  ~TLzJoinItem() override;
  QS_CLASS_NAME(TLzJoinItem)

  static constexpr uint8_t ikTable = 1;
  static constexpr uint8_t ikJoin = 2;
  static constexpr uint8_t qkUsing = 1;
  static constexpr uint8_t qkOn = 2;

  uint8_t ItemKind = 0;
  // The ON condition, or the USING columns as an Expr_namelist expression; its SourceNode is
  // the raw qualification.
  TLz_Node* Condition = nullptr;
  TLzJoin* Join = nullptr;
  TLzTable* Table = nullptr;
  uint8_t QualKind = 0;  // 0 none, 1 USING, 2 ON
  uint8_t JoinType = jtNone;
  // Owned by the item; used when the condition has no raw qualification.
  TLzSyntheticToken UsingToken{this, u"using"};
  TLzSyntheticToken OnToken{this, u"on"};
  TLzSyntheticToken OpenParenToken{this, u"("};
  TLzSyntheticToken CloseParenToken{this, u")"};

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void AsText(std::u16string& Text) override;

  void SetJoin(TLzJoin* Value) noexcept { Join = Value; }
  void SetTable(TLzTable* Value) noexcept { Table = Value; }
  void SetCondition(TLz_Node* Value) noexcept { Condition = Value; }
  void SetQualKind(uint8_t Value) noexcept { QualKind = Value; }
  void SetItemKind(uint8_t Value) noexcept { ItemKind = Value; }
  void SetJoinType(uint8_t Value) noexcept { JoinType = Value; }

  // The joined table or join, when the item has the one its kind says.
  TLz_Node* JoinedObject() const noexcept;
  // The qualification's keyword token at Index, or Fallback without a raw qualification.
  TSourceToken* QualToken(int32_t Index, TSourceToken* Fallback) const;
};

class TlzJoinList : public TLz_Node {
public:
  explicit TlzJoinList(bool AOwnsObjects = false);
  ~TlzJoinList() override;
  QS_CLASS_NAME(TlzJoinList)

  int32_t Add(TLzJoin* Join) { return items_.Add(Join); }
  void Clear() { items_.Clear(); }
  int32_t Count() const noexcept { return items_.Count(); }
  TLzJoin* Items(int32_t Index) const { return items_.Items(Index); }

  void Iterate(TLzVisitorAbs* Visitor) override;

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLzJoin> items_;
};

class TLzJoinItemList : public TLz_Node {
public:
  explicit TLzJoinItemList(bool AOwnsObjects = false);
  ~TLzJoinItemList() override;
  QS_CLASS_NAME(TLzJoinItemList)

  int32_t Add(TLzJoinItem* Item) { return items_.Add(Item); }
  int32_t Count() const noexcept { return items_.Count(); }
  TLzJoinItem* Items(int32_t Index) const { return items_.Items(Index); }

  void Iterate(TLzVisitorAbs* Visitor) override;

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLzJoinItem> items_;
};

// Turns a raw join into the flat join tree: Join is the join being extended or none,
// TopLevel true for a FROM item. New objects are components of Statement, whose binder
// binds the conditions.
TLzJoin* BuildJoin(TCustomSqlStatement* Statement, TLz_Node* Node, TLzJoin* Join, bool TopLevel);

// Walks and texts of raw lists with their separators; each does nothing for an empty list.
void IterateListSeparated(TLz_List* List, TLzVisitorAbs* Visitor);
void IterateNodesSeparated(TLz_List* List, TLzVisitorAbs* Visitor);
void ListPrettyText(TLz_List* List, std::u16string& Text);
void NodeListPrettyText(TLz_List* List, std::u16string& Text);

// ---------------------------------------------------------------------------------
// ORDER BY, FOR UPDATE, TOP

enum TLzSortType : uint8_t { srtNone = 0, srtAsc = 1, srtDesc = 2 };
enum TLzSortNulls : uint8_t { srnNone = 0, srnNullsFirst = 1, srnNullsLast = 2 };

// A child node made on first use and from then on owned by Owner like any component. Reads
// like the pointer it replaces.
template <class T>
class TLzChildOnDemand {
public:
  explicit TLzChildOnDemand(TComponent* Owner) noexcept : owner_(Owner) {}
  TLzChildOnDemand(const TLzChildOnDemand&) = delete;
  TLzChildOnDemand& operator=(const TLzChildOnDemand&) = delete;

  T* get() const {
    if (!child_) child_ = new T(owner_);
    return child_;
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  // The child if it was made, else null; makes nothing.
  T* Made() const noexcept { return child_; }

private:
  TComponent* owner_;
  mutable T* child_ = nullptr;
};

class TLzOrderBy : public TLz_Node {
public:
  explicit TLzOrderBy(TComponent* AOwner = nullptr);
  ~TLzOrderBy() override;
  QS_CLASS_NAME(TLzOrderBy)

  // The sort expression (an expression node as the grammar built it).
  TLz_Node* SortExpr = nullptr;
  TLzSortType SortType = srtNone;
  TLzSortItemType SortItemType = sitNone;
  // Belongs to the analysing statement's OwnedObjects.
  TSelectSqlStatement* sortSubquery = nullptr;
  TLzSortNulls SortNulls = srnNone;
  // Owned by the item; written when it has no source node.
  TLzSyntheticToken AscToken{this, u"asc"};
  TLzSyntheticToken DescToken{this, u"desc"};
  // Tokens written after the direction word when the item has no source node. Made empty
  // on first use (a holder node in every item was a large part of a long ORDER BY) and then
  // owned by the item.
  TLzChildOnDemand<TLz_DummyNode> NullsHolder{this};

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;

  void SetSortExpr(TLz_Node* Value) noexcept { SortExpr = Value; }
  void SetSortItemType(TLzSortItemType Value) noexcept { SortItemType = Value; }
  void SetSortNulls(TLzSortNulls Value) noexcept { SortNulls = Value; }
  void SetSortSubquery(TSelectSqlStatement* Value) noexcept { sortSubquery = Value; }
  void SetSortType(TLzSortType Value) noexcept { SortType = Value; }
};

class TLzOrderByList : public TLz_Node {
public:
  explicit TLzOrderByList(bool AOwnsObjects = false);
  ~TLzOrderByList() override;
  QS_CLASS_NAME(TLzOrderByList)

  int32_t Add(TLzOrderBy* Item) { return items_.Add(Item); }
  int32_t Count() const noexcept { return items_.Count(); }
  TLzOrderBy* Items(int32_t Index) const { return items_.Items(Index); }

  void Iterate(TLzVisitorAbs* Visitor) override;

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLzOrderBy> items_;
};

class TLzForUpdate : public TLz_Node {
public:
  explicit TLzForUpdate(TComponent* AOwner = nullptr);
  ~TLzForUpdate() override;
  QS_CLASS_NAME(TLzForUpdate)

  static constexpr uint8_t fukOfColumns = 0;
  static constexpr uint8_t fukReadOnly = 1;
  static constexpr uint8_t fukPlain = 2;
  static constexpr uint8_t woNone = 0;
  static constexpr uint8_t woNowait = 1;
  static constexpr uint8_t woWait = 2;

  int32_t WaitSeconds = 0;
  TLzCustomExpression* ColumnList = nullptr;  // Expr_QualifiedNamelist
  uint8_t ForUpdateKind = fukOfColumns;
  uint8_t WaitOption = woNone;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;

  void SetForUpdateKind(uint8_t Value) noexcept { ForUpdateKind = Value; }
  void SetColumnList(TLzCustomExpression* Value) noexcept { ColumnList = Value; }
  void SetWaitSeconds(int32_t Value) noexcept { WaitSeconds = Value; }
  void SetWaitOption(uint8_t Value) noexcept { WaitOption = Value; }

private:
  // The raw clause's keyword token at Index (from SourceNode), or none.
  TSourceToken* RawToken(int32_t Index) const;
  TLz_DummyNode* WaitNode() const;
};

// TOP n [PERCENT] [WITH TIES]. Tokens: TOP, [PERCENT], [WITH, TIES].
class TLzTopClause : public TLz_Node {
public:
  explicit TLzTopClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzTopClause)

  bool percent = false;
  bool withties = false;
  int32_t topnumber = 0;  // set by the select's analysis from NumberToken
  TSourceToken* NumberToken = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;

  void SetPercent(bool Value) noexcept { percent = Value; }
  void SetTopnumber(int32_t Value) noexcept { topnumber = Value; }
  void SetWithties(bool Value) noexcept { withties = Value; }

private:
  TSourceToken* TokenAt(int32_t Index) const;
};

}  // namespace qs
