// The raw parse nodes the grammar actions of every dialect build: one per statement (SELECT,
// INSERT, UPDATE, DELETE, CREATE/DROP TABLE, ALTER TABLE, CREATE/DROP VIEW, CREATE/DROP
// INDEX, MERGE) and one per clause piece without a model class of its own. The statements'
// analysis reads them; a few compose their own text and walk themselves. Node references hold
// nodes of the parser's node list; nothing here is owned by a raw node except the three parts
// of a MERGE.
#pragma once

#include <cstdint>
#include <string>

#include "nodes/u_nodes_shared.h"

namespace qs {

class TLzTopClause;        // Transact-SQL TOP, with the expressions
class TLzReturningClause;  // RETURNING, with the expressions

class TLz_SelectDistinct;
class TLz_hierarchial_query_clause;
class TLz_MssqlOptionClause;
class TLz_SelectLimitClause;
class TLz_for_update_clause;
class TLz_MssqlCompute;
class TLz_TableRef;

// One SELECT, or one set operation of two selects.
class TLz_SelectStmt : public TLz_Node {
public:
  explicit TLz_SelectStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_SelectStmt)

  TLz_SelectDistinct* DistinctClause = nullptr;
  TLzTopClause* TopClause = nullptr;
  TLz_List* IntoList = nullptr;
  uint8_t BulkCollect = 0;
  TLz_List* TargetList = nullptr;  // TLz_ResTarget items
  TLz_List* FromList = nullptr;    // TLz_TableRef and TLz_JoinExpr items
  TLz_Node* WhereCondition = nullptr;
  TLz_List* GroupByList = nullptr;
  // GROUP BY words: Tokens GROUP BY; TokenSlot3 ALL, TokenSlot4/5 WITH and ROLLUP or CUBE.
  TLz_DummyNode* GroupByOptions = nullptr;
  TLz_Node* HavingCondition = nullptr;
  TLz_hierarchial_query_clause* HierarchicalClause = nullptr;
  TLz_List* SortClause = nullptr;  // TLz_SortGroupBy items
  TLz_MssqlOptionClause* OptionClause = nullptr;
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_for_update_clause* ForUpdateClause = nullptr;
  TLz_MssqlCompute* ComputeClause = nullptr;
  uint8_t SetOp = 0;  // TLzSetOpType
  TSourceToken* SetOpAllToken = nullptr;
  TSourceToken* SetOpToken = nullptr;
  TLz_SelectStmt* LeftOperand = nullptr;
  TLz_SelectStmt* RightOperand = nullptr;
  int32_t OuterParenCount = 0;
  int32_t InnerParenCount = 0;
  // Where each trailing clause stands among the inner ")": how many of them the source
  // closes before it. A clause written inside parentheses that more clauses follow outside
  // stands before the ")" that close them. -1: after all of them.
  struct TClauseParens {
    int32_t OrderBy = -1;
    int32_t Limit = -1;
    int32_t Compute = -1;
    int32_t ForUpdate = -1;
    int32_t Option = -1;
  } ClauseParens;
  // The clause keywords, which the select printer takes from here.
  TLz_DummyNode* IntoNode = nullptr;
  TLz_DummyNode* FromNode = nullptr;
  TLz_DummyNode* WhereNode = nullptr;
  TLz_DummyNode* HavingNode = nullptr;
  TLz_DummyNode* OrderByNode = nullptr;
  TSourceToken* SelectToken = nullptr;
};

// One result column, or one value of an INSERT list.
class TLz_ResTarget : public TLz_Node {
public:
  explicit TLz_ResTarget(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_ResTarget)

  TSourceToken* NameToken = nullptr;
  TLz_Node* Expression = nullptr;  // an expression, a raw select or a constant
  uint8_t AsWritten = 0;           // 1 when an alias was written
  TLz_AliasClause* AliasClause = nullptr;
  TLz_Node* Reserved2 = nullptr;  // cleared by the grammar actions; nothing reads it
};

// One table of a FROM list, or the target of a DML statement.
class TLz_TableRef : public TLz_Node {
public:
  explicit TLz_TableRef(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_TableRef)

  TLz_Node* TableItem = nullptr;  // a TLz_Attr, an expression or a raw select
  uint8_t TableFunctionFlag = 0;  // 1 inside TABLE ( ... )
  TLz_List* Hints = nullptr;
  TLz_List* ArgList = nullptr;
  uint8_t HintsFlag = 1;  // 1 hints written WITH ( ... ), 0 written ( ... )
  uint8_t HasArgs = 0;
  TLz_AliasClause* AliasClause = nullptr;
  TLz_Node* Reserved = nullptr;  // cleared by the grammar actions; nothing reads it

  // The column list of an INSERT target: ArgList, or Hints where the grammar took the
  // parenthesised list for hints.
  TLz_List* ColumnList() const noexcept { return ArgList ? ArgList : Hints; }
};

// The ON condition or the USING list of a raw join.
class TLz_joinqual : public TLz_Node {
public:
  explicit TLz_joinqual(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_joinqual)

  uint8_t QualKind = 0;  // 1 USING, 2 ON
  TLz_List* UsingList = nullptr;
  TLz_Node* OnCondition = nullptr;
};

// One ORDER BY (or GROUP BY) item.
class TLz_SortGroupBy : public TLz_Node {
public:
  explicit TLz_SortGroupBy(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_SortGroupBy)

  TLz_Node* SortExpr = nullptr;  // an expression or a raw select
  TSourceToken* DirectionToken = nullptr;  // ASC, DESC or USING
  // The operator after USING (ORDER BY a USING <).
  TSourceToken* UsingOperatorToken = nullptr;
  int32_t NullsOrder = -9999;  // 0 none, 1 NULLS FIRST, 2 NULLS LAST; -9999 not set
  // Tokens NULLS and FIRST or LAST; IntSlot1 the NULLS code.
  TLz_DummyNode* NullsGroup = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// A constant written as one or more tokens (its Tokens). ConstKind decides text and walk.
class TLz_A_Const : public TLz_Node {
public:
  explicit TLz_A_Const(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_A_Const)

  uint8_t ConstKind = 0;
  TSourceToken* ConstToken = nullptr;  // the token that carries the value
  // INTERVAL literals: the precision part and the TO part.
  TLz_DummyNode* LeadingPrecision = nullptr;
  TLz_DummyNode* IntervalEnd = nullptr;
  TLz_Node* Reserved = nullptr;
  int32_t IntAttrs[4] = {-9999, -9999, -9999, -9999};

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

class TLz_Ident : public TLz_Node {
public:
  explicit TLz_Ident(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_Ident)

  TSourceToken* Token = nullptr;
  int32_t Tag = 0;

  bool IsFieldRef() const noexcept;
  // Marks the token as a field while it has no kind and is not a SQL variable.
  void MarkObjectKinds(TCustomSqlStatement* Statement);
  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;
};

// START WITH / CONNECT BY. Its Tokens hold the keywords in source order: two or four.
class TLz_hierarchial_query_clause : public TLz_Node {
public:
  explicit TLz_hierarchial_query_clause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_hierarchial_query_clause)

  TLz_Node* ConnectByCondition = nullptr;
  TLz_Node* StartWithCondition = nullptr;
  uint8_t StartWithFirst = 0;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void PrettyText(std::u16string& Text) override;

private:
  TLz_Node* FirstCondition() const noexcept;
  TLz_Node* SecondCondition() const noexcept;
};

class TLz_for_update_clause : public TLz_Node {
public:
  explicit TLz_for_update_clause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_for_update_clause)

  TLz_List* ColumnList = nullptr;
  TLz_DummyNode* WaitOption = nullptr;  // TextSlot1 NOWAIT or WAIT, IntSlot1 the seconds
  uint8_t ForUpdateKind = 0;  // 1 FOR UPDATE OF columns, 2 FOR READ ONLY, 3 FOR UPDATE
};

// MySQL LIMIT: LIMIT n, LIMIT m, n or LIMIT n OFFSET m.
class TLz_SelectLimitClause : public TLz_Node {
public:
  explicit TLz_SelectLimitClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_SelectLimitClause)

  TSourceToken* OffsetToken = nullptr;
  TSourceToken* CountToken = nullptr;
  TSourceToken* OffsetKeyword = nullptr;
  TSourceToken* LimitKeyword = nullptr;
  // The comma of LIMIT m, n. It hides the node's synthetic comma, which stays reachable as
  // TLz_Node::CommaToken.
  TSourceToken* CommaToken = nullptr;

  // Walks the tokens of the clause body directly, as part of the enclosing node.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The clause body without the LIMIT word.
  void PrettyText(std::u16string& Text) override;
};

// Transact-SQL COMPUTE. Its Tokens hold COMPUTE and, with a BY list, BY.
class TLz_MssqlCompute : public TLz_Node {
public:
  explicit TLz_MssqlCompute(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_MssqlCompute)

  // Holders: TokenSlot1 the aggregate's name, NodeSlot1 its argument, Tokens "(" and ")".
  TLz_List* AggregateList = nullptr;
  TLz_List* ByList = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;

private:
  void ComposeText(std::u16string& Text, bool Printed);
};

// Transact-SQL OPTION ( hints ).
class TLz_MssqlOptionClause : public TLz_Node {
public:
  explicit TLz_MssqlOptionClause(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_MssqlOptionClause)

  TSourceToken* OptionToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // Holders: TokenSlot1 and TokenSlot2 the hint's words.
  TLz_List* HintList = nullptr;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void AsText(std::u16string& Text) override;
  void PrettyText(std::u16string& Text) override;

private:
  void ComposeText(std::u16string& Text, bool Printed);
};

class TLzinsert_rest;

class TLz_InsertStmt : public TLz_Node {
public:
  explicit TLz_InsertStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_InsertStmt)

  TLz_List* ValuesList = nullptr;  // TLz_ResTarget items
  TLz_SelectStmt* SelectSource = nullptr;
  TLz_Node* ExecSource = nullptr;  // INSERT ... EXECUTE: a wrapped Transact-SQL statement
  TLzReturningClause* ReturningClause = nullptr;
  uint8_t IntoKeyword = 1;  // INTO was written
  TLz_TableRef* TargetTable = nullptr;
  // The value source (a TLzinsert_rest) whose Tokens hold VALUES ( ) or DEFAULT VALUES.
  TLz_Node* ValueClause = nullptr;
  TLz_Node* ReservedNode = nullptr;
  int32_t ReservedInt = 0;
};

// The source part of a raw INSERT.
class TLzinsert_rest : public TLz_Node {
public:
  explicit TLzinsert_rest(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzinsert_rest)

  TLz_List* ValuesList = nullptr;
  TLz_Node* ReservedNode = nullptr;
  TLz_SelectStmt* SelectSource = nullptr;
  TLz_Node* ExecSource = nullptr;
};

class TLz_UpdateStmt : public TLz_Node {
public:
  explicit TLz_UpdateStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_UpdateStmt)

  TLz_TableRef* TargetTable = nullptr;
  TLz_List* TargetList = nullptr;  // several updated tables: table references and joins
  TLz_List* SetList = nullptr;
  TLz_List* FromList = nullptr;
  TLz_Node* WhereCondition = nullptr;
  TLzReturningClause* ReturningClause = nullptr;
  TLz_DummyNode* WhereClause = nullptr;  // WHERE keywords
  TLz_DummyNode* FromClause = nullptr;   // FROM keyword
  TLz_Node* ReservedNode = nullptr;
};

class TLz_DeleteStmt : public TLz_Node {
public:
  explicit TLz_DeleteStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_DeleteStmt)

  TLz_TableRef* TargetTable = nullptr;
  TLz_List* FromList = nullptr;  // the second FROM of Transact-SQL
  TLz_Node* WhereCondition = nullptr;
  TLzReturningClause* ReturningClause = nullptr;
  TLz_DummyNode* WhereClause = nullptr;
  TLz_DummyNode* FromClause = nullptr;
  TLz_Node* ReservedNode = nullptr;
  uint8_t FromOmitted = 0;
};

class TLz_CreateTableStmt : public TLz_Node {
public:
  explicit TLz_CreateTableStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_CreateTableStmt)

  TLz_Attr* TableName = nullptr;
  uint8_t TableKind = 0;  // TLzCreateTableKind
  uint8_t IsDeclare = 0;
  TLz_List* ElementList = nullptr;     // TLzColumnDef and TLzConstraint items
  TLz_List* ColumnNameList = nullptr;  // name tokens of CREATE TABLE t (a, b) AS ...
  TLz_SelectStmt* SelectSource = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* OnCommitClause = nullptr;  // four words
  TSourceToken* OnFilegroupToken = nullptr;  // the filegroup name
  TSourceToken* TextImageOnToken = nullptr;
  TLz_DummyNode* PhysicalProperties = nullptr;  // Items the physical properties
  TLz_DummyNode* SelectOptions = nullptr;       // MySQL [IGNORE|REPLACE] [AS] query
  // IntSlot1 the temporary kind, TokenSlot1 and TokenSlot2 its words.
  TLz_DummyNode* TemporaryNode = nullptr;
  TLz_DummyNode* IfNotExists = nullptr;  // three words
  TLz_List* TableOptions = nullptr;
  TLz_DummyNode* OnFilegroup = nullptr;  // TokenSlot1 ON, TokenSlot2 the name
  TLz_DummyNode* TextImageOn = nullptr;  // TokenSlot1 TEXTIMAGE_ON, TokenSlot2 the name
  TSourceToken* LikeLeftParen = nullptr;
  TSourceToken* LikeToken = nullptr;
  TLz_Attr* LikeTableName = nullptr;
  TSourceToken* LikeRightParen = nullptr;
};

class TLz_DropTableStmt : public TLz_Node {
public:
  explicit TLz_DropTableStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_DropTableStmt)

  TLz_Attr* TableName = nullptr;
  TLz_List* TableNames = nullptr;  // MySQL drops several tables
  uint8_t TableKind = 0;           // TLzCreateTableKind
  TLz_DummyNode* TemporaryNode = nullptr;
  TLz_DummyNode* IfExists = nullptr;
  TSourceToken* DropBehaviourToken = nullptr;
};

class TLz_alterTableStmt : public TLz_Node {
public:
  explicit TLz_alterTableStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_alterTableStmt)

  TSourceToken* AlterToken = nullptr;
  TSourceToken* IgnoreToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_List* OptionList = nullptr;         // TLzAlterTableOption items
  TLz_List* EnableDisableList = nullptr;  // Oracle ENABLE / DISABLE holders
};

class TLz_CreateViewSqlStatement : public TLz_Node {
public:
  explicit TLz_CreateViewSqlStatement(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_CreateViewSqlStatement)

  TLz_Node* ViewName = nullptr;
  uint8_t ForceKind = 0;  // 1 FORCE, 2 NOFORCE
  TSourceToken* ForceToken = nullptr;
  uint8_t OrReplace = 0;
  TLz_SelectStmt* SelectSource = nullptr;
  TLz_List* ColumnList = nullptr;
  TLz_DummyNode* ColumnParens = nullptr;  // Tokens "(" and ")"
  uint8_t CheckOption = 0;  // 1 WITH READ ONLY, 2 WITH CHECK OPTION
  TLz_DummyNode* CheckOptionWords = nullptr;
  std::u16string ConstraintName;
  TLz_Node* ReservedNode = nullptr;
};

class TLz_CreateIndexSqlStatement : public TLz_Node {
public:
  explicit TLz_CreateIndexSqlStatement(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_CreateIndexSqlStatement)

  TLz_Node* IndexName = nullptr;
  TLz_Attr* TableName = nullptr;
  // Holders: NodeSlot1 the column, TokenSlot1 ASC or DESC, IntSlot1 0, 1 ASC or 2 DESC.
  TLz_List* ColumnList = nullptr;
  uint8_t IndexKind = 0;
  TSourceToken* IndexKindToken = nullptr;
  TLz_DummyNode* WithOptions = nullptr;  // TokenSlot1 WITH, Items the options
  TLz_DummyNode* OnFilegroup = nullptr;  // ON and the filegroup
};

class TLz_DropViewSqlStatement : public TLz_Node {
public:
  explicit TLz_DropViewSqlStatement(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_DropViewSqlStatement)

  TLz_Node* ViewName = nullptr;
  uint8_t DropOption = 0;  // 1 CASCADE CONSTRAINTS
};

class TLz_DropIndexSqlStatement : public TLz_Node {
public:
  explicit TLz_DropIndexSqlStatement(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_DropIndexSqlStatement)

  TLz_Node* IndexName = nullptr;
  uint8_t DropOption = 0;  // 1 FORCE
};

class TLz_MergeStmt : public TLz_Node {
public:
  explicit TLz_MergeStmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLz_MergeStmt)

  TSourceToken* MergeToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TSourceToken* OnToken = nullptr;
  TLz_Node* Target = nullptr;
  TLz_Node* TargetAlias = nullptr;
  TLz_Node* UsingTable = nullptr;
  TLz_SelectStmt* UsingQuery = nullptr;
  TLz_Node* UsingAlias = nullptr;
  // Made with the node and owned by it; the grammar fills them.
  TLz_DummyNode* const MatchedPart;
  TLz_DummyNode* const NotMatchedPart;
  TLz_DummyNode* const OnPart;
};

// Hangs ORDER BY, FOR UPDATE and LIMIT onto a select (Extra is not used). A clause the select
// already has raises "Multiple ORDER BY clauses not allowed", "Multiple FOR UPDATE clauses
// not allowed" or "Multiple LIMIT clauses not allowed"; the select then keeps its clauses.
void AttachSelectOptions(TLz_SelectStmt* Select, TLz_List* SortClause,
                         TLz_for_update_clause* ForUpdateClause,
                         TLz_SelectLimitClause* LimitClause, TLz_Node* Extra);

}  // namespace qs
