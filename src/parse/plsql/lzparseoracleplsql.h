// The Oracle PL/SQL parser: parses the tokens of one PL/SQL unit (an anonymous block, a
// procedure or function, a package, a trigger or a type) into the PL/SQL element tree. The
// SQL statements inside the unit are not parsed here: each is carved into a statement object
// of its own, which the Oracle SQL grammar parses when the tree is analysed.
#pragma once

#include <cstdint>
#include <string>

#include "parse/lzparseloop.h"

namespace qs {

class TCustomSqlStatement;
class TLz_Attr;
class TLz_DummyNode;
class TLz_List;
class TLz_Node;
class TLz_TypeName;
class TSourceToken;

// The PL/SQL grammar's semantic value. Only Token is set for a terminal; Text is never used.
struct oracleplsqlYYSType {
  TLz_Attr* NameNode = nullptr;
  TLz_DummyNode* HolderNode = nullptr;
  TLz_TypeName* TypeNode = nullptr;
  TLz_List* List = nullptr;
  TLz_Node* Node = nullptr;
  TSourceToken* Token = nullptr;
  std::u16string Text;
};

// The words that stay keywords inside PL/SQL, sorted for the binary search (BODY twice).
extern const TRWord PlsqlReservedWords[];
extern const int32_t PlsqlReservedWordCount;

// Entries Low..High (from 1) of PlsqlReservedWords: 0 with the entry's code when Text is one
// of them (ASCII letters compared without case), else -1.
int32_t SearchReservedWords(int32_t Low, int32_t High, std::u16string_view Text, int32_t& Code);
bool IsPlsqlReserved(std::u16string_view Text, int32_t& Code);

class TLzParserOraclePlsql : public TLzLalrParser<oracleplsqlYYSType> {
public:
  TLzParserOraclePlsql();
  const char16_t* ClassName() const noexcept override { return u"TLzParserOraclePlsql"; }

  TLz_Node* TempNode3 = nullptr;
  TLz_Node* TempNode5 = nullptr;

  static const TLzGrammar& Grammar();
  static const TLzBisonTables& BisonTables();

  // A keyword that is not reserved in PL/SQL reaches the grammar as an identifier; its own
  // code waits in SavedKeywordCode for the SQL statements carved out of the unit.
  int32_t NextTokenCode(bool SkipTrivia) override;
  void SemanticAction(int32_t Rule, oracleplsqlYYSType* yyvsp, oracleplsqlYYSType& yyval) override;

  // Moves the raw tokens of an embedded SQL statement, from the token after its first
  // keyword up to its ";" (or up to an unmatched ")"), into Stmt, which the PL/SQL statement
  // being parsed then owns.
  void TakeEmbeddedSql(TCustomSqlStatement* Stmt);

private:
  // Helpers of the semantic actions beside the base's builders; every node they make
  // belongs to NodeList.
  TLz_Node* Expr(uint8_t OpType, TSourceToken* Operator, TLz_Node* Left, TLz_Node* Right);
  // Tolerates a node that is no expression and a missing quantifier.
  TLz_Node* Quantified(TLz_Node* Expression, TLz_DummyNode* Quantifier);
  // "(" and ")" around a carved query become part of its own tokens.
  TLz_Node* WrapQuery(TSourceToken* LParen, TLz_Node* Query, TSourceToken* RParen);
  // A statement object of class T over its first keyword, carved from the unit.
  template <class T>
  TLz_Node* Carve(TSourceToken* Keyword);
  TLz_Node* SqlStmt(TLz_Node* Carved);

  // Closing a declaration or statement: its ";" and the start of the next raw statement.
  TLz_Node* Close(TLz_Node* Node, TSourceToken* Semicolon);
  void MarkRawStart() { RawStatementStart = LastShiftedIndex + 1; }
  // The error productions: the rest of the failing declaration or statement, up to its ";".
  TLz_Node* Recover();

  // Data types.
  TLz_TypeName* RefType(uint8_t Kind, TLz_Attr* Name, TSourceToken* Percent, TSourceToken* Word);
  TLz_TypeName* NumberType(uint8_t Kind, TSourceToken* Word, TLz_DummyNode* Precision);
  TLz_TypeName* CharType(TLz_DummyNode* Word, TSourceToken* LParen, TSourceToken* Length,
                         TSourceToken* Semantics, TSourceToken* RParen, TLz_DummyNode* CharSet);
  TLz_DummyNode* Precision(TSourceToken* LParen, TSourceToken* P, TSourceToken* Comma,
                           TSourceToken* S, TSourceToken* RParen);
  TLz_TypeName* Timestamp(uint8_t Kind, TSourceToken* Word, TLz_DummyNode* Precision,
                          TSourceToken* With, TSourceToken* Local, TSourceToken* Time,
                          TSourceToken* Zone);
  TLz_TypeName* Interval(uint8_t Kind, TSourceToken* Interval, TSourceToken* From,
                         TLz_DummyNode* Leading, TSourceToken* To, TSourceToken* End,
                         TLz_DummyNode* Trailing);
  TLz_List* ArrayBound(TLz_List* List, TSourceToken* Size);

  // Declarations and units.
  TLz_Node* VarDecl(uint8_t Kind, TSourceToken* Name, TLz_Node* Type, TLz_DummyNode* NotNull,
                    TLz_Node* Default);
  TLz_Node* DefaultValue(int32_t Kind, TSourceToken* Word, TLz_Node* Value);
  TLz_Node* Parameter(TSourceToken* Name, int32_t Mode, TSourceToken* In, TSourceToken* Out,
                      TLz_Node* Type, TLz_Node* Default);
  TLz_Node* Block(TLz_Node* Decl, TSourceToken* Begin, TLz_List* Statements,
                  TLz_DummyNode* Exceptions, TSourceToken* End, TSourceToken* EndLabel);
  TLz_Node* Subprogram(TLz_DummyNode* Create, TSourceToken* Word, TLz_Attr* Name,
                       TLz_DummyNode* Params, TSourceToken* Return, TLz_TypeName* ReturnType,
                       TLz_DummyNode* Properties, TLz_DummyNode* Authid, TSourceToken* IsAs,
                       TLz_List* Declarations, TSourceToken* Begin, TLz_List* Statements,
                       TLz_DummyNode* Exceptions, TSourceToken* End, TSourceToken* EndName);
  TLz_Node* Spec(TSourceToken* Word, TLz_Attr* Name, TLz_DummyNode* Params, TSourceToken* Return,
                 TLz_TypeName* ReturnType);
  TLz_Node* Package(TLz_DummyNode* Create, TSourceToken* PackageWord, TSourceToken* Body,
                    TLz_Attr* Name, TLz_DummyNode* Authid, TSourceToken* IsAs, TLz_List* Items,
                    TSourceToken* Begin, TLz_List* Statements, TLz_DummyNode* Exceptions,
                    TSourceToken* End, TSourceToken* EndName);
  TLz_Node* Labelled(TSourceToken* Open, TSourceToken* Label, TSourceToken* Close,
                     TLz_Node* Statement, TSourceToken* EndLabel, TSourceToken* Semicolon);

  // Statements.
  TLz_Node* Target(TSourceToken* Name, TLz_Attr* Qualified, TLz_List* Chain, TSourceToken* Dot,
                   uint8_t Indexed, TSourceToken* LParen, TSourceToken* RParen);
  TLz_Node* Loop(int32_t Kind, TSourceToken* First, TSourceToken* Index, TSourceToken* In,
                 TSourceToken* Reverse, TLz_Node* Lower, TSourceToken* Range, TLz_Node* Upper,
                 TSourceToken* LoopWord, TLz_List* Body, TSourceToken* End, TSourceToken* LoopEnd);
  TLz_DummyNode* BindArgument(int32_t Mode, TSourceToken* Name, TSourceToken* In,
                              TSourceToken* Out);
  TLz_Node* DeleteName(TSourceToken* Name, TSourceToken* Dot, TSourceToken* Delete);
};

}  // namespace qs
