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
class TLz_List;
class TLz_Node;
class TLz_TypeName;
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

  // The builders of this grammar's own nodes; the shared ones are the base's. Every node
  // they make belongs to NodeList.
  TLz_DummyNode* Words(int32_t Code, TSourceToken* T1, TSourceToken* T2 = nullptr,
                       TSourceToken* T3 = nullptr, TSourceToken* T4 = nullptr,
                       TSourceToken* T5 = nullptr);
  TLz_Node* IntervalConst(uint8_t Kind, TSourceToken* Interval, TSourceToken* Value,
                          TSourceToken* Unit, TLz_DummyNode* Precision, TLz_DummyNode* End);
  static int32_t IntegerOf(const TSourceToken* Token);

  // Queries.
  TLz_Node* Hierarchical(TLz_Node* ConnectBy, TLz_Node* StartWith, uint8_t StartWithFirst);

  // FROM items and DML.
  TLz_Node* Collection(TSourceToken* Table, TSourceToken* LParen, TLz_Node* Source,
                       TSourceToken* RParen, TLz_Node* Alias);
  TLz_Node* Insert(TLz_Node* Target, TLz_Node* Source, TLz_Node* Returning);
  TLz_Node* Returning(uint8_t Mode, TSourceToken* ReturningWord, TLz_List* Exprs,
                      TSourceToken* Bulk, TSourceToken* Collect, TSourceToken* Into,
                      TLz_List* Variables);
  TLz_Node* Merge(oracleYYSType* v, bool SourceIsQuery);

  // DDL.
  TLz_Node* AlterTable(TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                       TLz_List* Options, TLz_List* States);

  // Data types.
  TLz_TypeName* Type(uint8_t Kind, TSourceToken* Name) { return TypeOf(Kind, Name); }
  TLz_TypeName* PrecisionType(uint8_t Kind, TSourceToken* Name, TLz_DummyNode* Precision);
  TLz_TypeName* CharType(TLz_DummyNode* Name, TSourceToken* LParen, TSourceToken* Length,
                         TSourceToken* Unit, TSourceToken* RParen, TLz_DummyNode* Charset);

  // Calls.
  TLz_Node* Over(TSourceToken* Over, TSourceToken* LParen, TSourceToken* Partition,
                 TSourceToken* By, TLz_List* PartitionList, TLz_DummyNode* OrderBy,
                 TSourceToken* RParen);
};

}  // namespace qs
