// The base of every parse-tree node and statement, the list node, the variable-value node,
// the database-object record, the plain-text visitor, the node factory, and the small
// enumerations that grammar actions store in nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/sourcetoken.h"
#include "process/lzbasevisitor.h"
#include "rtl/objectlist.h"
#include "rtl/ondemand.h"

namespace qs {

enum TDbVendor : uint8_t;  // nodes/lzhelpers.h

class TCustomPP;
class TCustomSqlStatement;  // the statement that owns a node (built with the statement model)
class TLzCustomParser;      // the parser that made a node and owns it in its NodeList

// Which class of node this is: one byte numbering shared by all grammars and statements.
enum TLzNodeKind : uint8_t {
  nkUnknown = 0,
  nkAlterTableOption = 1,
  nkExpression = 2,
  nkAttr = 3,
  nkAConst = 4,
  nkAliasClause = 7,
  nkAlterTable = 8,
  nkAnalyticFunction = 9,
  nkCommit = 17,
  nkCreateTable = 21,
  nkCreateView = 22,
  nkCreateIndex = 23,
  nkColumnDef = 26,
  nkConstraint = 27,
  nkCaseWhen = 29,
  nkDelete = 32,
  nkMerge = 33,
  nkDropTable = 38,
  nkDropIndex = 39,
  nkDropView = 40,
  nkDummyNode = 41,
  nkMssqlError = 45,
  nkForUpdate = 47,
  nkFuncCall = 50,
  nkHierarchicalQuery = 53,
  nkIdent = 54,
  nkValue = 55,
  nkInsert = 57,
  nkJoinExpr = 59,
  nkJoinQual = 60,
  nkLockTable = 62,
  nkList = 63,
  nkMssqlDummyStmt = 70,
  nkMssqlCompute = 71,
  nkMssqlOptionClause = 72,
  nkMssqlContinue = 73,
  nkMssqlBreak = 74,
  nkMssqlElement = 75,
  nkMssqlStmt = 76,
  nkMssqlFetch = 77,
  nkMssqlBlock = 78,
  nkMssqlIfElse = 79,
  nkMssqlReturn = 80,
  nkMssqlUse = 81,
  nkMssqlGo = 82,
  nkMssqlPrint = 83,
  nkMssqlCreateProcedure = 84,
  nkMssqlCreateFunction = 85,
  nkMssqlCreateTrigger = 86,
  nkMssqlOptDeclarationExpr = 87,
  nkMssqlParameterDecl = 88,
  nkMssqlDeclareVar = 89,
  nkMssqlDeclare = 90,
  nkMssqlWithas = 91,
  nkMssqlOpen = 92,
  nkMssqlClose = 93,
  nkMssqlDeallocate = 94,
  nkMssqlExecute = 95,
  nkMssqlSet = 96,
  nkMssqlDrop = 97,
  nkMssqlBeginTran = 98,
  nkMssqlCommit = 99,
  nkMssqlRollback = 100,
  nkMssqlSaveTrans = 101,
  nkMssqlRaiserror = 102,
  nkMssqlLabel = 103,
  nkOraclePhysicalProperties = 112,
  nkPlsqlElement = 113,
  nkPlsqlDecl = 114,
  nkPlsqlStmt = 115,
  nkPlsqlProcSect = 116,
  nkPlsql = 118,
  nkPlsqlVarDecl = 119,
  nkPlsqlDummyStmt = 120,
  nkPlsqlProcBasicStmt = 121,
  nkPlsqlExprLeftSide = 122,
  nkPlsqlAssignStmt = 123,
  nkPlsqlSqlStmt = 124,
  nkPlsqlCursorDecl = 125,
  nkPlsqlCursorParamDecl = 126,
  nkPlsqlOptDeclarationExpr = 127,
  nkPlsqlExitStmt = 128,
  nkPlsqlGotoStmt = 129,
  nkPlsqlRaiseStmt = 130,
  nkPlsqlReturnStmt = 131,
  nkPlsqlCloseStmt = 132,
  nkPlsqlOpenStmt = 133,
  nkPlsqlOpenforStmt = 134,
  nkPlsqlFetchStmt = 135,
  nkPlsqlElsifStmt = 136,
  nkPlsqlIfStmt = 137,
  nkPlsqlLoopStmt = 138,
  nkPlsqlForallStmt = 139,
  nkPlsqlCaseStmt = 140,
  nkPlsqlCaseExpr = 141,
  nkPlsqlCaseExprWhenClause = 142,
  nkPlsqlExecImmeStmt = 143,
  nkPlsqlExceptionhandler = 144,
  nkPlsqlTableTypeDef = 145,
  nkPlsqlVarrayTypeDef = 146,
  nkPlsqlRecordTypeDef = 147,
  nkPlsqlFieldDecl = 148,
  nkPlsqlProcedureDecl = 149,
  nkPlsqlParameterDecl = 150,
  nkPlsqlProcedureSpec = 151,
  nkPlsqlTrigger = 152,
  nkPlsqlNullStmt = 153,
  nkPlsqlPackage = 154,
  nkPlsqlPragmaDecl = 155,
  nkRollback = 159,
  nkResTarget = 161,
  nkReturningClause = 162,
  nkSelectDistinct = 165,
  nkSelectLimit = 166,
  nkSortGroupBy = 168,
  nkSavepoint = 169,
  nkOracleCall = 170,
  nkSetTransaction = 171,
  nkSelectStmt = 172,
  nkTableRef = 176,
  nkTypeName = 177,
  nkSelect = 181,
  nkUpdate = 182,
  nkMssqlTruncateTable = 190,
};

// Set operator of a raw select.
enum TLzSetOpType : uint8_t {
  sotNone = 0,
  sotUnion = 1,
  sotUnionAll = 2,
  sotMinus = 3,
  sotIntersect = 4,
};

// Join type stored in a raw join. OUTER adds jetOuter to jetFull, jetLeft or jetRight.
enum TLzJoinExprType : uint8_t {
  jetJoin = 0,
  jetCross = 1,
  jetNatural = 2,
  jetOuter = 3,
  jetFull = 4,
  jetLeft = 5,
  jetRight = 6,
  jetFullOuter = 7,
  jetLeftOuter = 8,
  jetRightOuter = 9,
  jetInner = 10,
  jetNested = 11,
};

// Temporary kind of CREATE TABLE and DROP TABLE.
enum TLzCreateTableKind : uint8_t {
  ctkTable = 0,
  ctkTemporary = 1,
  ctkTemp = 2,
  ctkLocalTemporary = 3,
  ctkLocalTemp = 4,
  ctkGlobalTemporary = 5,
  ctkGlobalTemp = 6,
};

// Kind of an ALTER TABLE option, by the grammar form that made it.
enum TLzAlterTableOptionKind : uint8_t {
  atoAddColumn = 0,
  atoAddColumns = 1,
  atoModifyColumns = 2,
  atoAddIndex = 3,
  atoAddPrimaryKey = 4,
  atoAddUnique = 5,
  atoAddForeignKey = 6,
  atoPhysicalAttribute = 7,
  atoLogging = 8,
  atoTableProperty = 9,
  atoSetUnusedColumn = 10,
  atoSetUnusedColumns = 11,
  atoDropColumn = 12,
  atoDropColumns = 13,
  atoDropUnusedColumns = 14,
  atoDropColumnsKeyword = 15,
  atoRenameColumn = 16,
  atoAddConstraints = 17,
  atoAddConstraint = 18,
  atoModifyConstraint = 19,
  atoRenameConstraint = 20,
  atoDropPrimaryKey = 21,
  atoDropUnique = 22,
  atoDropConstraint = 23,
  atoAlterColumn = 24,
  atoAddColumnList = 25,
  atoAddTableConstraints = 26,
  atoDropItems = 27,
  atoCheckConstraint = 28,
  atoEnableTrigger = 29,
};

// Kind of an Oracle ENABLE/DISABLE clause item, kept in the holder's first integer slot.
enum TLzEnableDisableKind : int32_t {
  edkTableLock = 1,
  edkAllTriggers = 2,
  edkUnique = 5,
  edkPrimaryKey = 6,
  edkConstraint = 7,
};

// Kind of an expression node; says which of its parts it uses.
enum TLzOpType : uint8_t {
  Expr_OP = 0,
  Expr_AND = 1,
  Expr_OR = 2,
  Expr_NOT = 3,
  Expr_Exists = 4,
  Expr_Cursor = 5,
  Expr_subquery = 6,
  Expr_Attr = 7,
  Expr_Ident = 8,
  Expr_Const = 9,
  Expr_FuncCall = 10,
  Expr_namelist = 11,
  Expr_QualifiedNamelist = 12,
  Expr_exprlist = 13,
  Expr_Arithmetic = 14,
  Expr_Concate = 15,
  Expr_Comparison = 16,
  Expr_Logical = 17,
  Expr_Set = 18,
  Expr_Parenthesis = 19,
  Expr_Other = 20,
  Expr_Escape = 21,
  Expr_IsNull = 22,
  Expr_In = 23,
  Expr_NotIn = 24,
  Expr_Between = 25,
  Expr_AllOp = 26,
  Expr_AtTimeZone = 27,
  Expr_NotLike = 28,
  Expr_IsNotNull = 29,
  Expr_NotBetween = 30,
  Expr_DayToSecond = 31,
  Expr_YearToMonth = 32,
  Expr_Case = 33,
  Expr_DoubleStar = 34,
  Expr_func_exprs = 35,
  Expr_Plsql_sql_condition = 36,
  Expr_OuterJoin = 37,
  Expr_Rollup = 38,
  Expr_Cube = 39,
  Expr_GroupingSets = 40,
  Expr_Mssql_timestamp_literal = 41,
  Expr_NotSupported = 42,
};

class TLz_Node;

// The texts a synthetic token may have, named by their index in a synthetic token. Given
// as a literal, which is looked up while compiling (a text not listed does not compile).
class TLzSyntheticText {
public:
  static constexpr const char16_t* Texts[] = {u",", u".", u"(", u")", u"as",
                                              u"asc", u"desc", u"on", u"sets", u"using"};

  consteval TLzSyntheticText(const char16_t* Text) : Index(IndexOf(Text)) {}
  const uint8_t Index;

private:
  static consteval uint8_t IndexOf(const char16_t* Text) {
    for (uint8_t i = 0; i < std::size(Texts); ++i) {
      size_t k = 0;
      while (Texts[i][k] != 0 && Texts[i][k] == Text[k]) ++k;
      if (Texts[i][k] == 0 && Text[k] == 0) return i;
    }
    throw "not a synthetic token text";
  }
};

// A node's synthetic token (a "," or "." written where the source has none), made on first
// use and from then on owned by the node like any component. Most nodes never walk or
// print theirs, and the tokens made with every node were a large part of a tree's memory
// and time. A grammar action may point it at a source token instead (or at none); it is
// read like a token pointer.
class TLzSyntheticToken {
public:
  // Owner is the node that holds the token as a member.
  TLzSyntheticToken(TLz_Node* Owner, TLzSyntheticText Text) noexcept;
  TLzSyntheticToken(const TLzSyntheticToken&) = delete;
  TLzSyntheticToken& operator=(const TLzSyntheticToken&) = delete;

  TLzSyntheticToken& operator=(TSourceToken* Token) noexcept {
    word_ = reinterpret_cast<uintptr_t>(Token);
    return *this;
  }
  TSourceToken* Get() const {
    if (word_ & kNotMade) Make();
    return reinterpret_cast<TSourceToken*>(word_);
  }
  operator TSourceToken*() const { return Get(); }
  TSourceToken* operator->() const { return Get(); }

private:
  void Make() const;

  // Once made or set, word_ is the token (0 for none); tokens are aligned, so the low bit
  // is free. Until then the low bit is set, the next bits hold the text's index and the
  // rest the distance back from the token to its node. Every node holds at least two of
  // these, so one word each instead of an owner and a text pointer counts.
  static constexpr uintptr_t kNotMade = 1;
  static constexpr int kTextBits = 7;
  static constexpr int kOffsetShift = 1 + kTextBits;
  static_assert(std::size(TLzSyntheticText::Texts) < (1u << kTextBits));
  static_assert(alignof(TSourceToken) > 1);

  mutable uintptr_t word_;
};
static_assert(sizeof(TLzSyntheticToken) == sizeof(void*));

// A node's own token list, made on the first write: most nodes (model objects, and parse
// nodes that keep their tokens in fields) never have one, and a list in every node was a
// quarter of its size. Read like a pointer to the list; an absent list reads as empty.
class TLzNodeTokens {
public:
  TLzNodeTokens() noexcept = default;

  const TLzNodeTokens* operator->() const noexcept { return this; }
  const TSourceTokenList& operator*() const noexcept {
    const TSourceTokenList* l = list_.Made();
    return l ? *l : Empty();
  }
  // The list itself, made if there is none yet: for a caller that adds to it.
  TSourceTokenList* get() const { return list_.get(); }

  int32_t Count() const noexcept { return (**this).Count(); }
  TSourceToken* Items(int32_t Index) const { return (**this).Items(Index); }
  int32_t IndexOf(const TSourceToken* Token) const noexcept { return (**this).IndexOf(Token); }
  auto begin() const noexcept { return (**this).begin(); }
  auto end() const noexcept { return (**this).end(); }
  bool LineBreakFollows(bool SkipComments) const {
    return (**this).LineBreakFollows(SkipComments);
  }
  bool LineBreakPrecedes() const { return (**this).LineBreakPrecedes(); }
  int32_t FindKeywordAhead(int32_t Index, const std::u16string& Keyword, int32_t MaxSolid,
                           const std::u16string& SkipText) const {
    return (**this).FindKeywordAhead(Index, Keyword, MaxSolid, SkipText);
  }
  TSourceToken* NthSolidTokenFrom(const TSourceToken* Token, int32_t N) const {
    return (**this).NthSolidTokenFrom(Token, N);
  }

  int32_t Add(TSourceToken* Token) const { return get()->Add(Token); }
  void Insert(int32_t Index, TSourceToken* Token) const { get()->Insert(Index, Token); }
  void Reserve(int32_t ACount) const { get()->Reserve(ACount); }
  TSourceToken* Extract(int32_t Index) const { return get()->Extract(Index); }
  void Clear() const {
    if (TSourceTokenList* l = list_.Made()) l->Clear();
  }

private:
  static const TSourceTokenList& Empty() noexcept {
    static const TSourceTokenList empty(false);
    return empty;
  }

  TOnDemand<TSourceTokenList, false> list_;
};

// A node's override text, held apart on demand: nearly every node has none, and an empty
// string in each cost a tree much of its memory. Read and set like the string it stands for.
class TLzOverrideText {
public:
  TLzOverrideText() noexcept = default;

  TLzOverrideText& operator=(std::u16string Value) {
    if (Value.empty())
      text_.reset();
    else if (text_)
      *text_ = std::move(Value);
    else
      text_ = std::make_unique<std::u16string>(std::move(Value));
    return *this;
  }
  const std::u16string& str() const noexcept { return text_ ? *text_ : Empty(); }
  operator const std::u16string&() const noexcept { return str(); }
  bool empty() const noexcept { return !text_; }

  friend bool operator==(const TLzOverrideText& A, std::u16string_view B) noexcept {
    return std::u16string_view(A.str()) == B;
  }

private:
  static const std::u16string& Empty() noexcept {
    static const std::u16string empty;
    return empty;
  }

  std::unique_ptr<std::u16string> text_;  // absent while empty
};

class TLz_Node : public TLzVisitedAbs {
public:
  explicit TLz_Node(TComponent* AOwner = nullptr);
  ~TLz_Node() override;
  QS_CLASS_NAME(TLz_Node)

  // Ordered so that little padding is left (the first bytes go into the tail of the base):
  // every parse node and model object pays for these.
  TLzNodeKind NodeKind = nkUnknown;
  TDbVendor DbVendor = TDbVendor(0);
  // 1 while a printer prints the node.
  uint8_t PrettyPrinting = 0;
  // Parentheses printed around the node; the select printer adds it to its indentation.
  int32_t ParenIndent = 0;
  // Index of the construct's last token in the facade's token list.
  int32_t EndTokenIndex = -1;
  TCustomSqlStatement* Statement = nullptr;
  TLzCustomParser* Parser = nullptr;
  // Owned by the node (component ownership).
  TCustomPP* Printer = nullptr;
  // When not empty it stands for the node in its plain text instead of its tokens.
  TLzOverrideText OverrideText;
  // The node's own tokens; they belong to the facade's token list, not to the node.
  const TLzNodeTokens Tokens;
  // Separator written before this node where it stands as a list item after the first.
  TSourceToken* SeparatorToken = nullptr;
  // The raw parse node a model object was built from.
  TLz_Node* SourceNode = nullptr;
  // Synthetic "," and "." owned by the node; a grammar action may point them at source
  // tokens instead, and the node's own tokens stay owned by it.
  TLzSyntheticToken CommaToken{this, u","};
  TLzSyntheticToken PeriodToken{this, u"."};

  // A node without children of its own is walked as one object, without its tokens.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // Attaches the node's printer when it has none. Base: no printer.
  virtual void CreatePrinter();
  // The plain source text: tokens as written with their trailing whitespace and comments.
  virtual void AsText(std::u16string& Text);
  virtual void SetText(const std::u16string& Text);
  // The formatted text: the printer's text, else AsText. Text is not cleared first.
  virtual void PrettyText(std::u16string& Text);
  virtual TSourceToken* LastToken();
  virtual TSourceToken* FirstToken();
  // Appends one token's plain text; used by the plain-text visitor on the innermost node.
  virtual void AppendTokenText(TSourceToken* Token, std::u16string& Text);
  // True for classes whose plain text is their own AsText rather than their tokens
  // (tables, fields and select statements).
  virtual bool HasOwnPlainText() const { return false; }

  void SetStatement(TCustomSqlStatement* Value) noexcept { Statement = Value; }
  void SetEndTokenIndex(int32_t Value) noexcept { EndTokenIndex = Value; }
  void SetParser(TLzCustomParser* Value) noexcept { Parser = Value; }
  void SetDbVendor(TDbVendor Value) noexcept { DbVendor = Value; }
  void SetParenIndent(int32_t Value) noexcept { ParenIndent = Value; }
};

inline TLzSyntheticToken::TLzSyntheticToken(TLz_Node* Owner, TLzSyntheticText Text) noexcept
    : word_((reinterpret_cast<uintptr_t>(this) -
             reinterpret_cast<uintptr_t>(static_cast<TComponent*>(Owner)))
                << kOffsetShift |
            uintptr_t{Text.Index} << 1 | kNotMade) {}

// Every parse node and model object pays for the base, and the tree of a long list is
// mostly nodes: once a tree outgrows the cache, every walk over it costs more per node.
static_assert(sizeof(TLz_Node) <= 112, "every node of a tree pays for the base");

// Obj as a node, or as a token, told by its kind bits: the walks ask this of every object
// they meet, and nodes are never cast to find out that they are no token.
inline TLz_Node* NodeOf(TLzVisitedAbs* Obj) noexcept {
  return Obj && (Obj->VisitedKinds & TLzVisitedAbs::vkNode) ? static_cast<TLz_Node*>(Obj)
                                                            : nullptr;
}
inline TSourceToken* TokenOf(TLzVisitedAbs* Obj) noexcept {
  return Obj && (Obj->VisitedKinds & TLzVisitedAbs::vkToken) ? static_cast<TSourceToken*>(Obj)
                                                             : nullptr;
}

// A node class reference: makes a node of one class with no owner.
using TLzNodeClass = TLz_Node* (*)();

template <class T>
TLz_Node* NewNodeOfClass() {
  return new T(nullptr);
}
template <class T>
inline constexpr TLzNodeClass NodeClassOf = &NewNodeOfClass<T>;

// Creates a node of the class with no owner and attaches its printer. The node is in no
// list; the caller (usually the parser's node list) owns it.
TLz_Node* CreateNodeByClass(TLzNodeClass NodeClass);
template <class T>
T* CreateNodeByClass() {
  return static_cast<T*>(CreateNodeByClass(NodeClassOf<T>));
}

// An ordered list of nodes or tokens; it does not own its items.
class TLz_List : public TLz_Node {
public:
  explicit TLz_List(TComponent* AOwner = nullptr);
  ~TLz_List() override;
  QS_CLASS_NAME(TLz_List)

  int32_t Add(TLzVisitedAbs* Item);
  void Clear();
  int32_t Count() const noexcept { return items_.Count(); }
  TLzVisitedAbs* Items(int32_t Index) const { return items_.Items(Index); }
  void Insert(int32_t Index, TLzVisitedAbs* Item) { items_.Insert(Index, Item); }
  int32_t IndexOf(const TLzVisitedAbs* Item) const noexcept { return items_.IndexOf(Item); }

  // A list has no plain text of its own: its override, else empty.
  void AsText(std::u16string& Text) override;

  // The list texts below, as members.
  void PrettyTextSeparated(std::u16string& Text);
  void PrettyTextCommaSeparated(std::u16string& Text);
  void AsTextCommaSeparated(std::u16string& Text);

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TLzVisitedAbs> items_{false};
};

// List count that treats an absent list as empty.
inline int32_t ListCount(const TLz_List* List) noexcept { return List ? List->Count() : 0; }

// Sets the separator written before a list item: LinkToken of a token item, SeparatorToken
// of a node item.
void SetItemSeparator(TLzVisitedAbs* Item, TSourceToken* Separator);

// List walks for the Iterate overrides; each does nothing for an absent list.
void IterateNodeList(TLz_List* List, TLzVisitorAbs* Visitor);
void IterateExprList(TLz_List* List, TLzVisitorAbs* Visitor);
void IterateTokenList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators);

// List texts; each gives empty text for an absent list.
void PrettyTextSeparated(TLz_List* List, std::u16string& Text);
void PrettyTextCommaSeparated(TLz_List* List, std::u16string& Text);
void AsTextCommaSeparated(TLz_List* List, std::u16string& Text);

// A bind or SQL variable: its name as written and the replacement text a handler gave.
class TLzValue : public TLz_Node {
public:
  explicit TLzValue(TComponent* AOwner = nullptr);
  ~TLzValue() override;
  QS_CLASS_NAME(TLzValue)

  std::u16string Name;
  std::u16string Value;
  TSourceToken* Token = nullptr;

  void SetName(const std::u16string& AName) { Name = AName; }
  void SetValue(const std::u16string& AValue) { Value = AValue; }
  void SetToken(TSourceToken* AToken) noexcept { Token = AToken; }
  void AsText(std::u16string& Text) override;
};

// A value node of kind nkValue for the token; in no node list, so the caller owns it.
TLzValue* CreateValueNode(TSourceToken* Token);

class TLzValueList : public TLzVisitedAbs {
public:
  explicit TLzValueList(bool AOwnsValues);
  ~TLzValueList() override;
  QS_CLASS_NAME(TLzValueList)

  int32_t Add(TLzValue* Value) { return values_.Add(Value); }
  void Clear() { values_.Clear(); }
  int32_t Count() const noexcept { return values_.Count(); }
  TLzValue* Items(int32_t Index) const { return values_.Items(Index); }
  bool OwnsValues() const noexcept { return values_.OwnsObjects(); }

  auto begin() const noexcept { return values_.begin(); }
  auto end() const noexcept { return values_.end(); }

private:
  TObjectList<TLzValue> values_;
};

// A database object a statement names, with every token that names it.
class TLzInspectDBObj {
public:
  TLzInspectDBObj();
  ~TLzInspectDBObj();
  TLzInspectDBObj(const TLzInspectDBObj&) = delete;
  TLzInspectDBObj& operator=(const TLzInspectDBObj&) = delete;

  uint8_t Kind = 0;  // TLzDBObjType of its tokens
  std::u16string Name;
  const std::unique_ptr<TSourceTokenList> Occurrences;
};

// Builds the plain text of a node from its tokens as written.
class TLzAsTextVisitor : public TLzVisitorAbs {
public:
  TLzAsTextVisitor();
  ~TLzAsTextVisitor() override;
  QS_CLASS_NAME(TLzAsTextVisitor)

  TObjectList<TLz_Node> NodeStack{false};
  uint8_t Collecting = 1;
  TLz_Node* Root = nullptr;
  TLz_Node* TopNode = nullptr;
  std::u16string Text;

  void Execute();

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

protected:
  TLz_Node* StackTop() const;

private:
  void DropEntriesFrom(int32_t FromDepth);
  bool Ignoring(TLzVisitedAbs* Obj);

  std::vector<int32_t> stackDepths_;  // walk depth of each NodeStack entry
  TLzVisitedAbs* ignored_ = nullptr;  // a non-node object whose content adds nothing
  int32_t ignoredDepth_ = 0;
};

}  // namespace qs
