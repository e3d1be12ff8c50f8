// The MS Access parser: parses the tokens of one statement (or several separated by ';')
// and leaves the first statement's raw tree in RootNode.
#pragma once

#include <cstdint>
#include <string>

#include "parse/lzparseloop.h"

namespace qs {

class TLz_DummyNode;
class TLz_FuncCall;
class TLz_List;
class TLz_Node;
class TLz_SelectDistinct;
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
  // The builders of this grammar's own nodes, and its names for shared ones; the shared
  // builders are the base's. Every node they make belongs to NodeList.
  // DISTINCT and its kin also keep their keyword.
  TLz_SelectDistinct* Distinct(uint8_t Kind, TSourceToken* Keyword);
  TLz_FuncCall* Call(TLz_Node* Name, TSourceToken* LParen, TSourceToken* RParen);
  // A query as target gets a table reference of its own, made after the statement.
  TLz_Node* NewInsert(TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                      TLz_Node* Source, bool QueryTarget);
  TLzConstraint* NewConstraint(uint8_t Type, uint8_t TableLevel) {
    return Constraint(TableLevel, Type);
  }
  TLz_Node* NameConstraint(TSourceToken* ConstraintWord, TSourceToken* Name, TLz_Node* Body) {
    return TLzCustomParser::NameConstraint(Body, ConstraintWord, Name);
  }
  void References(TLzConstraint* Constraint, TSourceToken* References, TLz_Node* Table,
                  TLz_DummyNode* Columns, TLz_DummyNode* Match, TLz_DummyNode* Actions);
  // An array bound's value node.
  TLzVisitedAbs* ValueNode(TSourceToken* Token);
};

}  // namespace qs
