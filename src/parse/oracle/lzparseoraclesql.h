// The Oracle SQL parser: parses the tokens of one statement (or a ';'-separated list, of which
// the first statement becomes the root) into raw parse nodes. It also parses the SQL
// statements that PL/SQL units embed.
#pragma once

#include <cstdint>
#include <string>

#include "parse/lzparseloop.h"

namespace qs {

class TLz_Attr;
class TLz_DummyNode;
class TLz_FuncCall;
class TLz_JoinExpr;
class TLz_List;
class TLz_Node;
class TLz_TypeName;
class TLz_for_update_clause;
class TLzAlterTableOption;
class TLzConstraint;
class TLzConstraintRefClause;
class TLzValue;
class TSourceToken;

// The Oracle SQL grammar's semantic value. Only Token is set for a terminal; Text is never
// used.
struct oracleYYSType {
  TLz_Attr* Attr = nullptr;
  TLz_DummyNode* Dummy = nullptr;
  TLz_Node* Node = nullptr;
  TLz_TypeName* TypeName = nullptr;
  TLz_List* List = nullptr;
  TSourceToken* Token = nullptr;
  std::u16string Text;
};

// Display names of the expected-token texts, searched in this order.
extern const TRWord OracleSqlTokenNameTable[];
extern const int32_t OracleSqlTokenNameCount;
extern const TRWord OracleSqlKeywordNameTable[];
extern const int32_t OracleSqlKeywordNameCount;

class TLzParserOracleSql : public TLzLalrParser<oracleYYSType> {
 public:
  TLzParserOracleSql();
  const char16_t* ClassName() const noexcept override { return u"TLzParserOracleSql"; }

  TLz_Node* TempNode3 = nullptr;
  TLz_Node* TempNode4 = nullptr;
  TLz_Node* TempNode5 = nullptr;

  static const TLzGrammar& Grammar();
  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, oracleYYSType* yyvsp, oracleYYSType& yyval) override;

 private:
  // ORDER BY ... USING op: the USING token and its operator, kept until the sort item takes
  // them.
  TSourceToken* UsingToken = nullptr;
  TSourceToken* UsingOperator = nullptr;

  // Helpers of the semantic actions; every node they make belongs to NodeList.
  TLz_DummyNode* Holder();
  TLz_DummyNode* Words(int32_t Code, TSourceToken* T1, TSourceToken* T2 = nullptr,
                       TSourceToken* T3 = nullptr, TSourceToken* T4 = nullptr,
                       TSourceToken* T5 = nullptr);
  TLz_List* Append(TLz_List* List, TLzVisitedAbs* Item, TSourceToken* Separator);
  TLz_Node* ParenExpr(TLz_Node* Content, TSourceToken* LParen, TSourceToken* RParen);
  TLz_Node* Ident(TSourceToken* Token);
  TLz_Node* IdentExpr(TSourceToken* Token);
  TLz_Node* Quantified(TLz_Node* Expression, TLz_DummyNode* Quantifier);
  TLz_Node* Const(uint8_t Kind, TSourceToken* Token);
  TLz_Node* IntervalConst(uint8_t Kind, TSourceToken* Interval, TSourceToken* Value,
                          TSourceToken* Unit, TLz_DummyNode* Precision, TLz_DummyNode* End);
  static int32_t IntegerOf(const TSourceToken* Token);

  // Queries.
  void WrapInParens(TLz_Node* Select, TSourceToken* LParen, TSourceToken* RParen);
  TLz_Node* AttachOptions(TLz_Node* Select, TLz_DummyNode* OrderBy, TLz_Node* ForUpdate);
  TLz_Node* Distinct(uint8_t Kind, TSourceToken* Keyword);
  TLz_for_update_clause* ForUpdate(uint8_t Kind, TLz_DummyNode* Wait);
  TLz_Node* Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts);
  TLz_Node* Target(TLz_Node* Expression, TLz_Node* Alias);
  TLz_Node* Hierarchical(TLz_Node* ConnectBy, TLz_Node* StartWith, uint8_t StartWithFirst);

  // FROM items and DML.
  TLz_Node* TableRef(TLz_Node* Source, TLz_Node* Alias);
  TLz_Node* Collection(TSourceToken* Table, TSourceToken* LParen, TLz_Node* Source,
                       TSourceToken* RParen, TLz_Node* Alias);
  TLz_Node* TableRefWithList(TLz_Attr* Name, TLz_Node* Alias, TSourceToken* LParen, TLz_List* List,
                             TSourceToken* RParen);
  TLz_JoinExpr* Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qualification);
  TLz_DummyNode* JoinWords(int32_t Base, TSourceToken* Word, TLz_DummyNode* Outer);
  TLz_Node* Insert(TLz_Node* Target, TLz_Node* Source, TLz_Node* Returning);
  TLz_Node* Delete(TLz_Node* Target, TLz_DummyNode* Where, TLz_Node* Returning,
                   uint8_t FromOmitted);
  TLz_Node* Returning(uint8_t Mode, TSourceToken* ReturningWord, TLz_List* Exprs,
                      TSourceToken* Bulk, TSourceToken* Collect, TSourceToken* Into,
                      TLz_List* Variables);
  TLz_Node* Merge(oracleYYSType* v, bool SourceIsQuery);

  // DDL.
  TLz_Node* CreateView(uint8_t OrReplace, TLz_DummyNode* Force, TLz_Attr* Name,
                       TLz_DummyNode* Columns, TLz_Node* Select, TLz_DummyNode* Check);
  TLz_DummyNode* CheckOption(int32_t Kind, TSourceToken* Name);
  TLzAlterTableOption* AlterOption(uint8_t Kind);
  TLz_Node* AlterTable(TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                       TLz_List* Options, TLz_List* States);
  TLzConstraintRefClause* RefClause(TSourceToken* References, TLz_Attr* Table,
                                    TLz_DummyNode* Columns, TLz_DummyNode* Match,
                                    TLz_DummyNode* Actions);
  TLz_DummyNode* RefActions(int32_t Which, TLz_DummyNode* OnDelete, TLz_DummyNode* OnUpdate,
                            TLz_DummyNode* First, TLz_DummyNode* Second);
  TLz_Node* ColumnDef(TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints);
  TLzConstraint* Constraint(uint8_t TableLevel, uint8_t Type);
  TLz_Node* NameConstraint(TLz_Node* Body, TSourceToken* ConstraintWord, TSourceToken* Name);
  TLz_Node* Check(uint8_t TableLevel, TSourceToken* CheckWord, TSourceToken* LParen,
                  TLz_Node* Condition, TSourceToken* RParen);

  // Data types.
  TLzValue* KeptValue(TSourceToken* Token);
  TLz_TypeName* Type(uint8_t Kind, TSourceToken* Name);
  TLz_TypeName* PrecisionType(uint8_t Kind, TSourceToken* Name, TLz_DummyNode* Precision);
  TLz_TypeName* CharType(TLz_DummyNode* Name, TSourceToken* LParen, TSourceToken* Length,
                         TSourceToken* Unit, TSourceToken* RParen, TLz_DummyNode* Charset);

  // Names and calls.
  TLz_Attr* Qualified(TSourceToken* First, TSourceToken* Separator, TLz_List* Parts);
  TLz_FuncCall* Call(TLz_Attr* Name, TSourceToken* LParen, TLz_List* Args, TSourceToken* RParen,
                     TLz_Node* Analytic);
  TLz_FuncCall* Builtin(uint8_t Kind, TSourceToken* Keyword, TSourceToken* LParen, TLz_List* Args,
                        TSourceToken* RParen);
  TLz_Node* Trim(uint8_t Position, TSourceToken* TrimWord, TSourceToken* LParen,
                 TSourceToken* PositionWord, TLz_Node* Arg, TSourceToken* RParen);
  TLz_Node* Over(TSourceToken* Over, TSourceToken* LParen, TSourceToken* Partition,
                 TSourceToken* By, TLz_List* PartitionList, TLz_DummyNode* OrderBy,
                 TSourceToken* RParen);
};

}  // namespace qs
