// The MS Access parser: parses the tokens of one statement (or several separated by ';')
// and leaves the first statement's raw tree in RootNode.
#pragma once

#include <cstdint>
#include <string>

#include "parse/lzparseloop.h"

namespace qs {

class TLz_Attr;
class TLz_CreateTableStmt;
class TLz_DummyNode;
class TLz_FuncCall;
class TLz_JoinExpr;
class TLz_List;
class TLz_Node;
class TLz_SelectDistinct;
class TLz_SelectStmt;
class TLz_TableRef;
class TLz_TypeName;
class TLzConstraint;
class TSourceToken;

// The MS Access grammar's semantic value. Only Token is set for a terminal; names travel
// in Node.
struct accessYYSType {
  TLz_DummyNode* Dummy = nullptr;
  TLz_Node* Node = nullptr;
  TLz_TypeName* TypeName = nullptr;
  TLz_List* List = nullptr;
  TSourceToken* Token = nullptr;
  std::u16string Text;
};

// Display names of the expected-token texts, searched in this order.
extern const TRWord MsaccessTokenNameTable[];
extern const int32_t MsaccessTokenNameCount;
extern const TRWord MsaccessKeywordNameTable[];
extern const int32_t MsaccessKeywordNameCount;

class TLzParserMsaccessSql : public TLzLalrParser<accessYYSType> {
public:
  TLzParserMsaccessSql();
  const char16_t* ClassName() const noexcept override { return u"TLzParserMsaccessSql"; }

  TLz_Node* TempNode3 = nullptr;
  TLz_Node* TempNode4 = nullptr;
  TLz_Node* TempNode5 = nullptr;

  static const TLzGrammar& Grammar();
  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, accessYYSType* yyvsp, accessYYSType& yyval) override;

private:
  // Helpers of the semantic actions; each node they make belongs to NodeList.
  TLz_DummyNode* Holder();
  TLz_List* Append(TLz_List* List, TLzVisitedAbs* Item, TSourceToken* Separator);
  TLz_Node* ParenExpr(TLzVisitedAbs* Content, TSourceToken* LParen, TSourceToken* RParen);
  TLz_Attr* NameOf(TSourceToken* Token);
  TLz_Node* Const(uint8_t Kind, TSourceToken* Token);
  static void WrapInParens(TLz_SelectStmt* Select, TSourceToken* LParen, TSourceToken* RParen);

  // Queries.
  TLz_SelectDistinct* Distinct(uint8_t Kind, TSourceToken* Keyword);
  TLz_Node* Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts, bool MarkAlias);
  static void SetParenList(TLz_TableRef* Table, TLz_List* List, TSourceToken* LParen,
                           TSourceToken* RParen);
  TLz_JoinExpr* Join(int32_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qualification,
                     TLz_DummyNode* Words);
  TLz_FuncCall* Call(TLz_Node* Name, TSourceToken* LParen, TSourceToken* RParen);

  // Data manipulation.
  // A query as target gets a table reference of its own, made after the statement.
  TLz_Node* NewInsert(TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                      TLz_Node* Source, bool QueryTarget);
  TLz_Node* NewDelete(TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                      TLz_DummyNode* FromClause, TLz_DummyNode* Where);

  // Data definition.
  TLz_CreateTableStmt* NewCreateTable(TLz_DummyNode* Temporary, TLz_Node* Name);
  TLzConstraint* NewConstraint(uint8_t Type, uint8_t TableLevel);
  static TLz_Node* NameConstraint(TSourceToken* Constraint, TSourceToken* Name, TLz_Node* Body);
  TLzConstraint* ForeignKey(TSourceToken* Foreign, TSourceToken* Key, TSourceToken* LParen,
                            TLz_List* Columns, TSourceToken* RParen);
  void References(TLzConstraint* Constraint, TSourceToken* References, TLz_Node* Table,
                  TLz_DummyNode* Columns, TLz_DummyNode* Match, TLz_DummyNode* Actions);
  TLz_DummyNode* RefActions(int32_t Order, TLz_DummyNode* OnDelete, TLz_DummyNode* OnUpdate);
  TLz_TypeName* TypeOf(uint8_t Kind, TSourceToken* Word);
  static void SetPrecision(TLz_TypeName* Type, const TLz_DummyNode* Precision);
  TLzVisitedAbs* ValueNode(TSourceToken* Token);
};

}  // namespace qs
