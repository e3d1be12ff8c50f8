// The node classes every grammar builds whatever the dialect: the general holder, qualified
// names, function calls with their analytic part, data types, DISTINCT, aliases and raw joins.
// Besides their fields each class fixes its walk (and so its plain text) and the texts it
// composes itself.
#pragma once

#include <cstdint>
#include <string>

#include "nodes/u_nodes.h"

namespace qs {

class TLz_joinqual;
class TLz_TypeName;
class TLz_AnalyticFunction;

// What these nodes need from the statement model and the printers, which are built on top of
// this area. Whoever builds those installs the entries once at start-up; an entry left empty
// gives the behaviour noted beside it.
struct TLzNodeServices {
  // The object kind of a table name in Statement's table list: dotTableAlias when Name is the
  // alias of one of its tables, else dotTable. Empty: dotTable.
  TLzDBObjType (*TableNameObjectKind)(TCustomSqlStatement* Statement,
                                      const std::u16string& Name) = nullptr;
  // Fires Statement's table-token event when it is assigned. Empty: no event.
  void (*FireTableToken)(TCustomSqlStatement* Statement, TLzVisitedAbs* Sender,
                         TSourceToken* Token) = nullptr;
  // Printers of qualified names and function calls. Empty: the node prints its plain text.
  TCustomPP* (*NewAttrPrinter)(TLz_Node* Owner) = nullptr;
  TCustomPP* (*NewFuncCallPrinter)(TLz_Node* Owner) = nullptr;
  // The printer of a REFERENCES clause. Empty: the clause prints its plain text, which is
  // what that printer returns.
  TCustomPP* (*NewConstraintRefClausePrinter)(TLz_Node* Owner) = nullptr;
  // The formatted-expression text of a node (plain text with its expressions formatted).
  // Empty: the node's plain text.
  void (*FormattedExprText)(TLz_Node* Node, std::u16string& Text) = nullptr;
};
extern TLzNodeServices LzNodeServices;

// A holder whose layout each grammar action decides; whoever reads it knows that layout.
class TLz_DummyNode : public TLz_Node {
public:
  explicit TLz_DummyNode(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_DummyNode)

  int32_t IntSlot1 = -9999;  // -9999: not set
  int32_t IntSlot2 = -9999;
  int32_t IntSlot3 = -9999;
  int32_t IntSlot4 = -9999;
  std::u16string TextSlot1;
  std::u16string TextSlot2;
  TLz_Node* NodeSlot1 = nullptr;
  TLz_Node* NodeSlot2 = nullptr;
  TLz_Node* NodeSlot3 = nullptr;
  TLz_Node* NodeSlot4 = nullptr;
  TLz_Node* NodeSlot5 = nullptr;
  TLz_List* Items = nullptr;  // the first list
  TLz_List* List2 = nullptr;  // the second list (MERGE keeps columns and values apart)
  TSourceToken* TokenSlot1 = nullptr;
  TSourceToken* TokenSlot2 = nullptr;
  TSourceToken* TokenSlot3 = nullptr;
  TSourceToken* TokenSlot4 = nullptr;
  TSourceToken* TokenSlot5 = nullptr;
  TSourceToken* TokenSlot6 = nullptr;
  TSourceToken* TokenSlot7 = nullptr;
  TSourceToken* TokenSlot8 = nullptr;

  // TokenSlot1 .. TokenSlot8 by number; none for any other number.
  TSourceToken* TokenSlot(int Number) const noexcept;
};

// A name written as one or more parts separated by periods (or "..", "@").
class TLz_Attr : public TLz_Node {
public:
  explicit TLz_Attr(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_Attr)

  TSourceToken* HeadToken = nullptr;
  TSourceToken* FirstSeparator = nullptr;
  // The name tokens after the first; each after the first carries its separator in LinkToken.
  TLz_List* Parts = nullptr;
  TSourceToken* TrailingToken = nullptr;
  TLz_Node* TrailingNode = nullptr;
  uint8_t IsFunctionName = 0;
  // Set by QualifierText, MarkObjectKinds and MarkAsTable.
  TSourceToken* SeparatorBeforeLast = nullptr;
  TSourceToken* TableToken = nullptr;
  TSourceToken* FieldToken = nullptr;
  // Stored by some grammar actions; nothing reads them.
  int32_t ReservedInt1 = 0;
  int32_t ReservedInt2 = 0;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;

  // The last name part (printed text while PrettyPrinting, else raw).
  void ObjectNameText(std::u16string& Text);
  // What stands before the last name part.
  void QualifierText(std::u16string& Text);
  void TrailingNodeText(std::u16string& Text);
  bool IsFieldRef() const;
  void MarkObjectKinds(TCustomSqlStatement* Statement);
  void MarkAsTable(TCustomSqlStatement* Statement, TLzVisitedAbs* Table);

  // The last of Parts, or HeadToken when there are none; none when Parts exists but is empty.
  TSourceToken* LastNameToken() const;
};

class TLz_FuncCall : public TLz_Node {
public:
  explicit TLz_FuncCall(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_FuncCall)

  TLz_Attr* FuncName = nullptr;
  // Expressions, data types or bare tokens; later items carry their separators.
  TLz_List* Args = nullptr;
  TSourceToken* LParenToken = nullptr;
  TSourceToken* RParenToken = nullptr;
  TSourceToken* QuantifierToken = nullptr;
  TSourceToken* PrefixToken1 = nullptr;  // "@" of a call through a database link
  TSourceToken* PrefixToken2 = nullptr;  // the link name
  TLz_AnalyticFunction* AnalyticPart = nullptr;
  uint8_t FuncKind = 0;  // 0 ordinary, 1 TRIM, 2 CAST, 3 CONVERT, 4 EXTRACT
  // The special call forms. The call prints and walks from the fields above, which the
  // grammar actions fill for these forms too.
  TSourceToken* BuiltinToken = nullptr;
  uint8_t StarArg = 0;
  uint8_t DistinctArg = 0;
  uint8_t AllArg = 0;
  TLz_Node* CastExpr = nullptr;
  TLz_TypeName* CastType = nullptr;
  TSourceToken* ThirdArgToken = nullptr;
  uint8_t TrimPosition = 0;  // 0 none, 1 BOTH, 2 LEADING, 3 TRAILING

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
};

// The OVER ( PARTITION BY ... ORDER BY ... ) part of a call.
class TLz_AnalyticFunction : public TLz_Node {
public:
  explicit TLz_AnalyticFunction(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_AnalyticFunction)

  // Synthetic until the grammar action puts the source's tokens here.
  TSourceToken* OverToken;
  TSourceToken* LParenToken;
  TSourceToken* RParenToken;
  TSourceToken* PartitionToken;
  TSourceToken* ByToken;
  TLz_List* PartitionList = nullptr;
  // Tokens 0 and 1 are ORDER and BY, Items the sort items.
  TLz_DummyNode* OrderPart = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// A data type. TypeKind chooses the layout of its text.
class TLz_TypeName : public TLz_Node {
public:
  explicit TLz_TypeName(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_TypeName)

  static constexpr uint8_t tnIntervalYearToMonth = 64;
  static constexpr uint8_t tnIntervalDayToSecond = 65;
  static constexpr uint8_t tnValueList = 84;
  static constexpr uint8_t tnRefTwoTokens = 85;
  static constexpr uint8_t tnRefTwoTokens2 = 86;
  static constexpr uint8_t tnRefAlone = 94;

  uint8_t TypeKind = 0;
  TLz_Node* RefNode = nullptr;  // kinds 85, 86, 94
  TLz_List* Values = nullptr;   // kind 84
  TSourceToken* PrefixToken = nullptr;
  TSourceToken* NameToken = nullptr;
  TSourceToken* SecondWordToken = nullptr;
  TSourceToken* NameToken2 = nullptr;
  TSourceToken* LParenToken = nullptr;
  TSourceToken* RParenToken = nullptr;
  TSourceToken* LengthToken = nullptr;
  TSourceToken* LengthUnitToken = nullptr;
  TSourceToken* ScaleToken = nullptr;
  TSourceToken* ModifierToken1 = nullptr;
  TSourceToken* ModifierToken2 = nullptr;
  TSourceToken* ModifierToken3 = nullptr;
  TSourceToken* CharSetToken1 = nullptr;
  TSourceToken* CharSetToken2 = nullptr;
  TSourceToken* CharSetToken3 = nullptr;
  TSourceToken* TrailToken1 = nullptr;
  TSourceToken* TrailToken2 = nullptr;
  TSourceToken* TrailToken3 = nullptr;
  TSourceToken* TrailToken4 = nullptr;
  TSourceToken* IntervalToken = nullptr;
  TSourceToken* IntervalFromToken = nullptr;
  TSourceToken* IntervalToToken = nullptr;
  TSourceToken* IntervalEndToken = nullptr;
  TSourceToken* LParen2Token = nullptr;
  TSourceToken* RParen2Token = nullptr;
  // Array suffixes written after the type: one value node per bracket pair, holding the size
  // token (or none). Its Tokens, when the grammar keeps the brackets there, are the suffix.
  TLz_List* ArraySuffixes = nullptr;
  // Attributes the grammar actions may fill; nothing here reads them.
  int32_t IntAttrs[2] = {0, 0};
  int32_t OptIntAttrs[8] = {-9999, -9999, -9999, -9999, -9999, -9999, -9999, -9999};
  std::u16string TextAttrs[2];

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;

private:
  void ComposeText(std::u16string& Text, bool Printed);
};

class TLz_SelectDistinct : public TLz_Node {
public:
  explicit TLz_SelectDistinct(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_SelectDistinct)

  // 0 none, 1 DISTINCT, 2 DISTINCT ON ( list ), 3 ALL, 4 UNIQUE, 5 DISTINCTROW.
  uint8_t DistinctKind = 0;
  // Also item 0 of Tokens; the walk and text read Tokens.
  TSourceToken* KeywordToken = nullptr;
  TLz_List* Exprs = nullptr;  // kind 2

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

class TLz_AliasClause : public TLz_Node {
public:
  explicit TLz_AliasClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_AliasClause)

  TSourceToken* AliasToken = nullptr;
  TLz_List* AliasParts = nullptr;
  // Synthetic "as" until the grammar action puts the source's AS token here.
  TLzSyntheticToken AsToken{this, u"as"};
  uint8_t HasAs = 0;

  void AliasText(std::u16string& Text);
  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// The raw join of a FROM clause; the statements' join builder reads it.
class TLz_JoinExpr : public TLz_Node {
public:
  explicit TLz_JoinExpr(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_JoinExpr)

  uint8_t JoinType = 0;  // TLzJoinExprType; 11 a join written in parentheses
  TLz_Node* LeftItem = nullptr;
  TLz_Node* RightItem = nullptr;
  TLz_joinqual* Qualification = nullptr;
  TLz_AliasClause* AliasClause = nullptr;
  // TokenSlot1 and TokenSlot2: the words of an outer or inner join.
  TLz_DummyNode* JoinWords = nullptr;
  TSourceToken* JoinToken = nullptr;
  TSourceToken* HintToken = nullptr;  // the join hint (Transact-SQL)
};

}  // namespace qs
