// The MySQL parser: parses the tokens of one statement (or a ';'-separated list, of which
// the first statement becomes the root) into raw parse nodes.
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
class TLz_CreateTableStmt;
class TLzAlterTableOption;
class TLzConstraint;
class TSourceToken;

// The MySQL grammar's semantic value. Only Token is set for a terminal; Text is never used.
struct mysqlYYSType {
  TLz_Attr* Attr = nullptr;
  TLz_DummyNode* Dummy = nullptr;
  TLz_Node* Node = nullptr;
  TLz_TypeName* TypeName = nullptr;
  TLz_List* List = nullptr;
  TSourceToken* Token = nullptr;
  std::u16string Text;
};

// Display names of the expected-token texts, searched in this order.
extern const TRWord MySqlTokenNameTable[];
extern const int32_t MySqlTokenNameCount;
extern const TRWord MySqlKeywordNameTable[];
extern const int32_t MySqlKeywordNameCount;

class TLzParserMySQLSql : public TLzLalrParser<mysqlYYSType> {
 public:
  TLzParserMySQLSql();
  const char16_t* ClassName() const noexcept override { return u"TLzParserMySQLSql"; }

  TLz_Node* TempNode3 = nullptr;
  TLz_Node* TempNode4 = nullptr;
  TLz_Node* TempNode5 = nullptr;

  static const TLzGrammar& Grammar();
  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, mysqlYYSType* yyvsp, mysqlYYSType& yyval) override;

 private:
  // ORDER BY ... USING op: the USING token and its operator, kept until the sort item takes
  // them.
  TSourceToken* UsingToken = nullptr;
  TSourceToken* UsingOperator = nullptr;

  // The builders of this grammar's own nodes; the shared ones are the base's. Every node
  // they make belongs to NodeList.
  static int32_t IntegerOf(const TSourceToken* Token);
  TLz_Node* Top(TSourceToken* Number, bool Percent, bool WithTies);
  TLz_Node* Limit(TSourceToken* LimitWord, TSourceToken* Offset, TSourceToken* Comma,
                  TSourceToken* OffsetWord, TSourceToken* Count);

  // DDL.
  TLz_CreateTableStmt* CreateTable(TSourceToken* Create, TLz_DummyNode* Temporary,
                                   TSourceToken* Table, TLz_DummyNode* IfNotExists, TLz_Attr* Name,
                                   TLz_List* Elements, TLz_List* Options, TLz_DummyNode* Select);
  TLz_DummyNode* TableOption(TSourceToken* Option, TSourceToken* Equals, TSourceToken* Value);
  TLz_DummyNode* Temporary(int32_t Kind, TSourceToken* First, TSourceToken* Second);
  TLzAlterTableOption* AlterOption(uint8_t Kind, TSourceToken* Add);
  TLzAlterTableOption* ForeignKeyOption(TSourceToken* Add, TLz_DummyNode* ConstraintName,
                                        TSourceToken* Foreign, TSourceToken* Key,
                                        TSourceToken* LParen, TLz_List* Columns,
                                        TSourceToken* RParen);
  TLzConstraint* ForeignKey(TSourceToken* Foreign, TSourceToken* Key, TSourceToken* Name,
                            TSourceToken* LParen, TLz_List* Columns, TSourceToken* RParen);

  // Data types.
  TLz_TypeName* Type(uint8_t Kind, TSourceToken* Name) { return TypeOf(Kind, Name); }
  TLz_TypeName* NumericType(TLz_DummyNode* Name, TLz_DummyNode* Args, TSourceToken* Unsigned,
                            TSourceToken* Zerofill);
  TLz_TypeName* CharType(uint8_t Kind, TSourceToken* Name, TSourceToken* LParen,
                         TSourceToken* Length, TSourceToken* RParen, TSourceToken* Charset);
};

}  // namespace qs
