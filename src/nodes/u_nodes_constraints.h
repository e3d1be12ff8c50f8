// Column definitions and constraints that the CREATE TABLE and ALTER TABLE grammars build,
// the REFERENCES clause, the constraint list that model objects keep, and the Oracle
// physical-attribute and storage clause.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/u_nodes_shared.h"
#include "rtl/ondemand.h"

namespace qs {

enum TLzConstraintType : uint8_t {
  ctNone = 0,
  ctNotNull = 1,
  ctNull = 2,
  ctUnique = 3,
  ctPrimaryKey = 4,
  ctForeignKey = 5,
  ctCheck = 6,
  ctDefault = 7,
  ctReferences = 8,
  ctKey = 9,
  ctAutoIncrement = 10,
  ctIndex = 11,
  ctIdentity = 12,
  ctCollate = 13,
};

class TLzConstraint;
class TLzConstraintList;

class TLzColumnDef : public TLz_Node {
public:
  explicit TLzColumnDef(TComponent* AOwner = nullptr);
  ~TLzColumnDef() override;
  QS_CLASS_NAME(TLzColumnDef)

  TSourceToken* ColumnName = nullptr;
  TLz_TypeName* DataType = nullptr;
  // The column's constraints as the grammar collected them (constraints, and holders of a
  // DEFERRABLE clause).
  TLz_List* ConstraintItems = nullptr;
  // Made empty on first use; refers to its entries without owning them.
  const TOnDemand<TLzConstraintList, false> Constraints;

  void SetDataType(TLz_TypeName* TypeName) noexcept { DataType = TypeName; }
};

class TLzConstraintRefClause;

class TLzConstraint : public TLz_Node {
public:
  explicit TLzConstraint(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzConstraint)

  uint8_t ConstraintType = ctNone;  // TLzConstraintType
  uint8_t IsTableLevel = 0;         // 0 column constraint, 1 table constraint
  std::u16string ConstraintName;
  // Synthetic with empty text until the grammar action puts CONSTRAINT and the name here.
  TSourceToken* ConstraintToken;
  TSourceToken* NameToken;
  TLz_List* Columns = nullptr;  // the column list; IDENTITY's arguments
  TLz_Node* Expr = nullptr;     // CHECK condition or DEFAULT value
  // Grammars store a token or a node in these; the walk takes either.
  TLzVisitedAbs* Collation = nullptr;
  TLzVisitedAbs* KeyName = nullptr;
  TLzVisitedAbs* IndexName = nullptr;
  TLzVisitedAbs* ForeignKeyName = nullptr;
  TLzVisitedAbs* KeyOption = nullptr;
  TLz_DummyNode* IndexOption = nullptr;  // TokenSlot1, TokenSlot2
  TLzVisitedAbs* DefaultTrail1 = nullptr;
  TLzVisitedAbs* DefaultTrail2 = nullptr;
  TLzConstraintRefClause* RefClause = nullptr;
  // DEFERRABLE or NOT DEFERRABLE written after the REFERENCES clause: TokenSlot1 and
  // TokenSlot2 (or its Tokens); walked after the constraint's content.
  TLz_DummyNode* DeferralNode = nullptr;
  // Synthetic keywords until the grammar action puts the source's tokens here.
  TSourceToken* NotToken;
  TSourceToken* NullToken;
  TSourceToken* UniqueToken;
  TSourceToken* PrimaryToken;
  TSourceToken* KeyToken;
  TSourceToken* CheckToken;
  TSourceToken* LParenToken;
  TSourceToken* RParenToken;
  TSourceToken* DefaultToken;
  TSourceToken* ReferencesToken;
  TSourceToken* IdentityToken;
  TSourceToken* CollateToken;
  TSourceToken* IndexToken;
  TSourceToken* AutoIncrementToken;
  TSourceToken* ForeignToken;

  void SetRefClause(TLzConstraintRefClause* Clause) noexcept { RefClause = Clause; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Its plain text with its expressions in their formatted text.
  void PrettyText(std::u16string& Text) override;
};

class TLzConstraintRefClause : public TLz_Node {
public:
  explicit TLzConstraintRefClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzConstraintRefClause)

  TSourceToken* ReferencesToken;  // synthetic "references" until replaced
  TLz_Node* RefTable = nullptr;
  // Tokens 0 and 1 are "(" and ")", Items the columns.
  TLz_DummyNode* RefColumns = nullptr;
  TLz_List* ColumnList = nullptr;  // the same list as RefColumns->Items; not read here
  uint8_t MatchType = 0;           // 0 none, 1 MATCH FULL, 2 MATCH PARTIAL
  TLz_DummyNode* MatchWords = nullptr;
  uint8_t RefActions = 0;  // 0 none, 1 ON DELETE, 2 ON UPDATE, 3 both
  uint8_t OnDeleteAction = 0;
  uint8_t OnUpdateAction = 0;
  // TokenSlot1..4 the first action's words, TokenSlot5..8 the second's.
  TLz_DummyNode* ActionWords = nullptr;

  void SetMatchType(uint8_t Value) noexcept { MatchType = Value; }
  void SetRefActions(uint8_t Value) noexcept { RefActions = Value; }
  void SetOnDeleteAction(uint8_t Value) noexcept { OnDeleteAction = Value; }
  void SetOnUpdateAction(uint8_t Value) noexcept { OnUpdateAction = Value; }

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
};

// The constraints of a field, a table or an ALTER TABLE option. A column's constraints as
// parsed may include a holder of a DEFERRABLE clause, so entries are nodes; Items gives the
// constraints.
class TLzConstraintList : public TLzVisitedAbs {
public:
  explicit TLzConstraintList(bool AOwnsConstraints);
  ~TLzConstraintList() override;
  QS_CLASS_NAME(TLzConstraintList)

  int32_t Add(TLz_Node* Constraint) { return items_.Add(Constraint); }
  void Clear() { items_.Clear(); }
  int32_t Count() const noexcept { return items_.Count(); }
  // Fails for a bad index, and with "Invalid class typecast" for an entry that is not a
  // constraint.
  TLzConstraint* Items(int32_t Index) const;
  // The entry itself, whatever its class.
  TLz_Node* Entry(int32_t Index) const { return items_.Items(Index); }
  bool OwnsConstraints() const noexcept { return items_.OwnsObjects(); }

  void Iterate(TLzVisitorAbs* Visitor) override;

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLz_Node> items_;
};

// One Oracle physical attribute (KeywordToken ValueToken) or a storage clause, never both.
class TLzOraclePhysicalPoperties : public TLz_Node {
public:
  explicit TLzOraclePhysicalPoperties(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzOraclePhysicalPoperties)

  TSourceToken* KeywordToken = nullptr;
  TSourceToken* ValueToken = nullptr;
  // TokenSlot1 STORAGE, TokenSlot2 "(", TokenSlot3 ")"; Items the storage items, each with
  // TokenSlot1 its name, TokenSlot2 its value and TokenSlot3 an optional unit.
  TLz_DummyNode* StorageClause = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// The walk and the formatted text (one item per line) of a storage clause holder.
void IterateStorageClause(TLz_DummyNode* Clause, TLzVisitorAbs* Visitor);
void StorageClauseText(TLz_DummyNode* Clause, std::u16string& Text);

}  // namespace qs
