// The Transact-SQL parser: parses a whole batch at once, wraps every statement it
// recognises and reports each one while the parse runs (OnGetRawSqlStatement for every
// statement, OnStatementParsed for every top-level one). Also serves every dialect that has
// no grammar of its own.
#pragma once

#include <cstdint>

#include "parse/lzparseloop.h"

namespace qs {

class TLz_DummyNode;
class TLz_FuncCall;
class TLz_TableRef;
class TLzConstraint;
class TLzAlterTableOption;
class TLz_List;
class TLz_Node;
class TLz_SelectStmt;
class TLz_TypeName;
class TSourceToken;
class TSourceTokenList;
enum TLzNodeKind : uint8_t;

// Display names of the expected-token texts, searched in this order.
extern const TRWord MssqlTokenNameTable[];
extern const int32_t MssqlTokenNameCount;
extern const TRWord MssqlKeywordNameTable[];
extern const int32_t MssqlKeywordNameCount;

// The codes that can begin a statement; a raw statement ends before one of them.
extern const int32_t MssqlStatementStartTokens[];
extern const int32_t MssqlStatementStartCount;
bool IsStatementStart(int32_t Code) noexcept;

class TLzParserMssqlSql : public TLzLalrParser<mssqlYYSType> {
public:
  TLzParserMssqlSql();
  const char16_t* ClassName() const noexcept override { return u"TLzParserMssqlSql"; }

  TLz_Node* TempNode3 = nullptr;
  TLz_Node* TempNode4 = nullptr;
  TLz_List* TempList = nullptr;

  static const TLzGrammar& Grammar();
  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, mssqlYYSType* yyvsp, mssqlYYSType& yyval) override;
  // WITH followed by CHECK OPTION comes with a code of its own (see the grammar).
  int32_t NextTokenCode(bool SkipTrivia) override;

  // Reads GO as the tools that run scripts read it: a GO that is no GO line (see TGoLine)
  // becomes a name, and the repeat count of one that is gets the code GO_COUNT. Every list of
  // Transact-SQL tokens goes through this before it is parsed or split.
  static void MarkGoLines(TSourceTokenList& Tokens);

  // Reads the rest of a statement the grammar keeps as tokens (SET options, DROP,
  // TRUNCATE and the other kept statements), starting after FirstToken.
  void CollectRawTokens(TLz_Node* Node, TSourceToken* FirstToken);

private:
  // The builders of this grammar's own nodes, and its names for shared ones; the shared
  // builders are the base's. Each node they make belongs to NodeList.
  TLz_Node* Expr(TLzOpType OpType, TSourceToken* Op, TLz_Node* Left, TLz_Node* Right);
  TLz_Node* Wrap(TLz_Node* Node, TSqlStatementType Type);
  void CompleteTopLevel(TLz_Node* Stmt);
  TLz_Node* ErrorStatement();
  TLz_Node* DummyStmt(TLzNodeKind Kind);
  // Attaches COMPUTE and OPTION (either may be none) after the clauses attached before,
  // and places every clause attached now among the parentheses written so far.
  void AttachTsqlClauses(TLz_SelectStmt* Select, TLz_Node* Compute, TLz_Node* Option);

  // Transact-SQL statements.
  TLz_Node* NewFetch(TSourceToken* Fetch, TLz_DummyNode* Orientation, TSourceToken* Global,
                     TSourceToken* Cursor, TLz_DummyNode* Into, bool CursorIsVariable);
  TLz_Node* CursorStmt(TLzNodeKind Kind, TSourceToken* Keyword, TSourceToken* Global,
                       TSourceToken* Cursor);
  TLz_Node* NewCursorDeclare(TSourceToken* Declare, TSourceToken* Name, TSourceToken* Mode,
                             TSourceToken* Cursor, TLz_List* Options, TSourceToken* For,
                             TLz_Node* Query);
  TLz_Node* NewExecute(TSourceToken* Exec, TSourceToken* Status, TSourceToken* Assign,
                       TLz_DummyNode* Module, TLz_List* Args, TSourceToken* With,
                       TSourceToken* Recompile);
  TLz_Node* KeptStmt(TSourceToken* Keyword);
  TLz_Node* NewGo(TSourceToken* Go, TSourceToken* Count);
  TLz_Node* BeginTran(TSourceToken* Begin, TSourceToken* Tran, TLz_DummyNode* Mark);
  TLz_Node* NewProcedure(TSourceToken* Create, TSourceToken* ProcWord, TLz_Node* Name,
                         TSourceToken* Semicolon, TSourceToken* LParen, TLz_List* Params,
                         TSourceToken* RParen, TLz_DummyNode* With, TLz_DummyNode* Replication,
                         TSourceToken* As, TLz_List* Body);
  TLz_Node* NewFunction(TSourceToken* Create, TSourceToken* Function, TLz_Node* Name,
                        TSourceToken* LParen, TLz_List* Params, TSourceToken* RParen,
                        TSourceToken* Returns, TLz_TypeName* Type, TLz_DummyNode* Table,
                        TLz_DummyNode* With, TSourceToken* As, TLz_Node* Body,
                        int32_t BodyKind);
  TLz_Node* ParamOption(TSourceToken* Varying, TSourceToken* Assign, TLz_Node* Default,
                        TSourceToken* Output);
  TLz_Node* TranStmt(TLzNodeKind Kind, TSourceToken* Keyword, int32_t Form,
                     TSourceToken* Word, TSourceToken* Name);

  // Queries and expressions.
  TLz_Node* NewTop(TSourceToken* Top, TSourceToken* Count, TSourceToken* Percent,
                   TSourceToken* With, TSourceToken* Ties);
  TLz_DummyNode* Hint(TSourceToken* First, TSourceToken* Second);
  static int32_t IntegerOf(const TSourceToken* Token);
  TLz_Node* Collation(TSourceToken* Name);
  TLz_FuncCall* Builtin(uint8_t Kind, TSourceToken* Keyword, TSourceToken* LParen,
                        TSourceToken* RParen) {
    return TLzCustomParser::Builtin(Kind, Keyword, LParen, nullptr, RParen);
  }

  // Data manipulation and definition.
  TLz_Node* NewInsert(TSourceToken* Insert, TSourceToken* Into, TLz_TableRef* Target,
                      TLz_Node* Source, TLz_Node* Returning);
  TLz_TableRef* DerivedTable(TLz_Node* Select, TLz_Node* Alias) { return TableRef(Select, Alias); }
  TLz_Node* NewAlterTable(TSourceToken* Alter, TSourceToken* Table, TLz_Node* Name,
                          TLz_Node* Option);

  // ALTER TABLE actions.
  TLzAlterTableOption* AlterColumn(TSourceToken* Alter, TSourceToken* Column,
                                   TSourceToken* Name);

  // Names, types, FROM items.
  static void RecogniseNamedType(TLz_TypeName* Type);
  // An alias token is also marked as an alias name.
  TLz_Node* Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts) {
    return TLzCustomParser::Alias(As, Token, Parts, true);
  }

  // Constraints.
  TLzConstraint* NewConstraint(uint8_t Type, uint8_t TableLevel) {
    return Constraint(TableLevel, Type);
  }
  TLz_Node* NameConstraint(TSourceToken* ConstraintWord, TSourceToken* Name, TLz_Node* Body) {
    return TLzCustomParser::NameConstraint(Body, ConstraintWord, Name);
  }
  // Leaves out what is not written: no columns, no MATCH, no actions, an action not set.
  TLz_Node* References(TLzConstraint* Constraint, TSourceToken* References, TLz_Node* Table,
                       TLz_DummyNode* Columns, TLz_DummyNode* Match, TLz_DummyNode* Actions);
};

}  // namespace qs
