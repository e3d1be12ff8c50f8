// The base of the generated LALR parsers: the token list and cursor, the lookahead, the
// nodes a parse makes and owns, the handlers through which a parser talks to its caller,
// the token fetch, and the builders with which grammar actions make nodes and lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "nodes/lzhelpers.h"
#include "process/lzbasevisitor.h"
#include "rtl/objectlist.h"

namespace qs {

class TCustomSqlStatement;
class TLzAlterTableOption;
class TLzConstraint;
class TLzConstraintRefClause;
class TLzCustomParser;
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
class TLz_for_update_clause;
class TLzValue;
class TSourceToken;
class TSourceTokenList;
enum TLzOpType : uint8_t;
enum TLzSetOpType : uint8_t;
using TLzNodeClass = TLz_Node* (*)();

// Every problem a parser meets goes through this one handler; parsers pass stySyntax.
// The result is not read.
using TOnSyntaxErrorEvent =
    std::function<bool(uint8_t ErrorType, const std::u16string& Hint,
                       const std::u16string& TokenText, int32_t Line, int32_t Column)>;
// Sees every token before the grammar does; may put another token in its place or set
// its Status to 1 so that the grammar never sees it.
using TOnParserTokenEvent =
    std::function<void(TComponent* sender, TSourceToken*& pToken, int32_t pDbVendor)>;
// Asked for a repair when a token cannot be parsed.
using TOnParserTokenErrorEvent = std::function<void(
    TComponent* sender, TSourceToken*& pToken, int32_t pDbVendor,
    const std::u16string& pExpectedTokens, TActionOnParseError& pAction,
    int32_t& pRollbackTokens, bool& pRollbackState)>;
using TOnBindVarEvent = std::function<void(TComponent* sender, const std::u16string& bindvarname,
                                           std::u16string& replacestr)>;
using TOnSqlVarEvent = std::function<void(TComponent* sender, const std::u16string& sqlvarname,
                                          std::u16string& replacestr)>;
using TOnGetRawSqlStatementEvent =
    std::function<void(TComponent* sender, TSqlStatementType sqltype, int32_t StartPos,
                       int32_t EndPos)>;
using TOnStatementParsedEvent = std::function<void(TComponent* Sender, TLz_Node* StmtNode)>;

// The statement model sits above the parse engine, yet the builders wrap raw selects into
// select statements and make expression nodes. It plugs those in here when it starts up;
// until then a raw select stays unwrapped and MakeExpression fails with an exception.
struct TLzStatementModelHooks {
  // A new select statement of the parser's dialect over RawSelect, already analysed, in no
  // list (the parser puts it into its NodeList).
  TLz_Node* (*WrapSelect)(TLzCustomParser& Parser, TLz_Node* RawSelect) = nullptr;
  // Parses and analyses a select statement that exists already; 0 on success. The errors
  // of one that fails go to ReportTo as well, when there is one.
  int32_t (*ParseAndAnalyze)(TLz_Node* SelectStatement, TCustomSqlStatement* ReportTo) = nullptr;
  // The expression class, and how its kind, operator and operands are set.
  TLzNodeClass ExpressionClass = nullptr;
  void (*SetExpression)(TLz_Node* Expression, TLzOpType OpType, TSourceToken* OperatorToken,
                        TLz_Node* Left, TLz_Node* Right) = nullptr;
  // Records a variable value in the statement's BindVars or SqlVars, which then own it.
  void (*AddBindVar)(TCustomSqlStatement* Statement, TLzValue* Value) = nullptr;
  void (*AddSqlVar)(TCustomSqlStatement* Statement, TLzValue* Value) = nullptr;
};
extern TLzStatementModelHooks LzStatementModelHooks;

// The MSSQL grammar's semantic value. Only Token is set for a terminal.
struct mssqlYYSType {
  TLz_DummyNode* HolderNode = nullptr;
  TLz_Node* Node = nullptr;
  TLz_TypeName* TypeName = nullptr;
  TLz_List* List = nullptr;
  TSourceToken* Token = nullptr;
  std::u16string Text;
};

class TLzCustomParser : public TComponent {
public:
  TLzCustomParser();
  ~TLzCustomParser() override;
  const char16_t* ClassName() const noexcept override { return u"TLzCustomParser"; }

  TLz_Node* RootNode = nullptr;
  TSourceToken* CurrentToken = nullptr;
  TSourceTokenList* TokenList = nullptr;  // not owned
  TOnSyntaxErrorEvent OnSyntaxError;
  TSourceTokenList* AuxTokenList = nullptr;  // not owned
  TOnBindVarEvent OnBindVar;
  TOnParserTokenErrorEvent OnParserTokenError;
  TOnParserTokenEvent OnParserToken;
  TOnSqlVarEvent OnSqlVar;
  TOnGetRawSqlStatementEvent OnGetRawSqlStatement;
  TOnStatementParsedEvent OnStatementParsed;
  // Set by a semantic action for the loop: 1 accept now, 2 abort, 3 error.
  uint8_t ActionFlag = 0;
  // Every node of the last parse; emptied at the start of every Parse.
  TObjectList<TLz_Node> NodeList{true};
  // The MSSQL grammar's top-level statement nodes; they belong to NodeList.
  TObjectList<TLz_Node> StatementNodes{false};
  TDbVendor DbVendor = dbvMssql;
  TSourceToken* TempToken = nullptr;
  TSourceToken* LastShiftedToken = nullptr;
  int32_t RawStatementStart = -1;
  int32_t LastShiftedIndex = 0;
  // While a rule's action runs: the index of the rule's first token, one past the last token
  // of what stands before the rule on the parse stack (so past LastShiftedIndex when the rule
  // covers no token).
  int32_t ReducedFirstIndex = 0;
  int32_t LookaheadCode = -1;
  std::u16string ErrorText;
  int32_t TokenCursor = 0;
  TCustomSqlStatement* Statement = nullptr;  // not owned
  TSourceToken* PushedBackToken = nullptr;
  TLz_Node* TempNode1 = nullptr;
  TLz_Node* TempNode2 = nullptr;
  // Which grammar: MSSQL 5, Oracle SQL 1, MySQL 7, MS Access 8, PL/SQL 10. Nothing reads it.
  uint8_t ParserKind = 0;

  // The base part resets the parser for a new parse: -1 when the tokens hold nothing but
  // blanks, line breaks and comments, else 0. A grammar's loop returns 0 when the input
  // was accepted and 1 when it failed.
  virtual int32_t Parse();

  void SetAuxTokenList(TSourceTokenList* List) noexcept { AuxTokenList = List; }
  void SetOnBindVar(TOnBindVarEvent Handler) { OnBindVar = std::move(Handler); }
  void SetOnParserTokenError(TOnParserTokenErrorEvent Handler) { OnParserTokenError = std::move(Handler); }
  void SetOnParserToken(TOnParserTokenEvent Handler) { OnParserToken = std::move(Handler); }
  void SetOnSqlVar(TOnSqlVarEvent Handler) { OnSqlVar = std::move(Handler); }
  void SetOnGetRawSqlStatement(TOnGetRawSqlStatementEvent Handler) { OnGetRawSqlStatement = std::move(Handler); }
  void SetOnStatementParsed(TOnStatementParsedEvent Handler) { OnStatementParsed = std::move(Handler); }

  // The next token for the grammar from TokenCursor on, or nil at the end of the list.
  TSourceToken* NextToken(bool SkipTrivia);

  // Node factory of the grammar actions.
  TLz_Node* CreateNode(TLzNodeClass NodeClass, bool AddToNodeList);
  template <class T>
  T* CreateNode(bool AddToNodeList = true);

  // Item is a node or a token. With WrapSelect a raw select item becomes a select statement.
  TLz_List* NewList(TLzVisitedAbs* Item, TLz_List* MoreItems, bool WrapSelect);
  TLz_List* MakeList(TLzVisitedAbs* Item, bool WrapSelect);
  TLz_List* AppendToList(TLz_List* List, TLzVisitedAbs* Item, bool WrapSelect);
  TLz_List* ConcatLists(TLz_List* List, TLz_List* More);
  // Adds Item (never null) to List; with WrapSelect a raw select becomes a select statement.
  void AddListItem(TLz_List* List, TLzVisitedAbs* Item, bool WrapSelect);
  TLz_Node* MakeExpression(TLzOpType OpType, TSourceToken* OperatorToken, TLz_Node* Left,
                           TLz_Node* Right);
  TLz_SelectStmt* MakeSetOperation(TLzSetOpType SetOpType, TSourceToken* OperatorToken,
                                   TLz_Node* Left, TLz_Node* Right);
  TLz_Node* MakeConstExpression(TSourceToken* Token);
  // An expression kept as its source text from Left's first token to Last (a form with no
  // layout of its own, such as IS OF): it holds those two tokens, and its printer and walk
  // take every token between them. Without a usable first token of Left the range starts
  // at OperatorToken.
  TLz_Node* MakeSourceRangeExpression(TLzOpType OpType, TSourceToken* OperatorToken,
                                      TLz_Node* Left, TSourceToken* Last);

protected:
  // Node builders shared by the grammars' actions; every node they make belongs to
  // NodeList. A dialect keeps its own builder where its grammar builds a node differently.

  // Adds Token to Node's tokens; either may be nil.
  static void KeepToken(TLz_Node* Node, TSourceToken* Token);
  // An option-group holder for the actions to fill.
  TLz_DummyNode* Holder();
  // Appends Item (a raw select is wrapped) and gives it the separator written before it.
  TLz_List* Append(TLz_List* List, TLzVisitedAbs* Item, TSourceToken* Separator);
  TLz_Node* ParenExpr(TLzVisitedAbs* Content, TSourceToken* LParen, TSourceToken* RParen);
  TLz_Node* Ident(TSourceToken* Token);
  TLz_Node* IdentExpr(TSourceToken* Token);
  // Quantifier: IntSlot1 the quantifier, TokenSlot1 its word.
  TLz_Node* Quantified(TLz_Node* Expression, TLz_DummyNode* Quantifier);
  TLz_Node* Const(uint8_t Kind, TSourceToken* Token);

  // Queries.
  // Puts a "(" ")" pair around a select: every "(" comes first (outermost first), then
  // every ")" (innermost first), then the select's own tokens.
  static void WrapInParens(TLz_Node* Select, TSourceToken* LParen, TSourceToken* RParen);
  // After clauses were attached to Select: the pairs written around it so far become inner
  // ones, which the clauses follow, and each clause attached now records how many inner ")"
  // come before it.
  static void CloseParensBeforeClauses(TLz_SelectStmt* Select);
  TLz_Node* AttachOptions(TLz_Node* Select, TLz_DummyNode* OrderBy, TLz_Node* ForUpdate,
                          TLz_Node* Limit = nullptr);
  TLz_SelectDistinct* Distinct(uint8_t Kind, TSourceToken* Keyword);
  TLz_for_update_clause* ForUpdate(uint8_t Kind, TLz_DummyNode* Wait);
  // MarkAlias: the alias token is also marked as an alias name.
  TLz_Node* Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts, bool MarkAlias = false);
  TLz_Node* Target(TLz_Node* Expression, TLz_Node* Alias);

  // FROM items.
  TLz_TableRef* TableRef(TLz_Node* Source, TLz_Node* Alias = nullptr);
  TLz_Node* TableRefWithList(TLz_Attr* Name, TLz_Node* Alias, TSourceToken* LParen,
                             TLz_List* List, TSourceToken* RParen);
  static void SetParenList(TLz_TableRef* Table, TLz_List* List, TSourceToken* LParen,
                           TSourceToken* RParen);
  TLz_JoinExpr* Join(int32_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qualification,
                     TLz_DummyNode* Words = nullptr, TSourceToken* Hint = nullptr);
  // Outer: IntSlot1 added to Base, TokenSlot1 the OUTER word.
  TLz_DummyNode* JoinWords(int32_t Base, TSourceToken* Word, TLz_DummyNode* Outer);

  // Data manipulation.
  // DELETE whose keywords the grammar keeps itself; Where: NodeSlot1 the condition.
  TLz_Node* Delete(TLz_Node* Target, TLz_DummyNode* Where, TLz_Node* Returning,
                   uint8_t FromOmitted);
  // DELETE [FROM] target [FROM list] [WHERE]; keeps DELETE and FROM.
  TLz_Node* NewDelete(TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                      TLz_DummyNode* FromClause, TLz_DummyNode* Where,
                      TLz_Node* Returning = nullptr);

  // Data definition.
  // Temporary: IntSlot1 the table kind when it is not negative.
  TLz_CreateTableStmt* NewCreateTable(TLz_DummyNode* Temporary, TLz_Node* Name);
  TLz_Node* CreateView(uint8_t OrReplace, TLz_DummyNode* Force, TLz_Attr* Name,
                       TLz_DummyNode* Columns, TLz_Node* Select, TLz_DummyNode* Check);
  TLz_DummyNode* CheckOption(int32_t Kind, TSourceToken* Name);
  TLzAlterTableOption* AlterOption(int32_t Kind);
  TLzConstraintRefClause* RefClause(TSourceToken* References, TLz_Node* Table,
                                    TLz_DummyNode* Columns, TLz_DummyNode* Match,
                                    TLz_DummyNode* Actions);
  // Which: 1 ON DELETE, 2 ON UPDATE, 3 both. The tokens go into the holder in the order
  // written, four slots per clause: First's, then Second's.
  TLz_DummyNode* RefActions(int32_t Which, TLz_DummyNode* OnDelete, TLz_DummyNode* OnUpdate,
                            TLz_DummyNode* First, TLz_DummyNode* Second);
  // Order: 1 ON DELETE, 2 ON UPDATE, 3 both with DELETE first, 4 both with UPDATE first.
  TLz_DummyNode* RefActions(int32_t Order, TLz_DummyNode* OnDelete, TLz_DummyNode* OnUpdate);
  TLz_Node* ColumnDef(TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints);
  TLzConstraint* Constraint(uint8_t TableLevel, uint8_t Type);
  // CONSTRAINT name in front of a constraint; Body that is no constraint is left as it is.
  TLz_Node* NameConstraint(TLz_Node* Body, TSourceToken* ConstraintWord, TSourceToken* Name);
  TLz_Node* Check(uint8_t TableLevel, TSourceToken* CheckWord, TSourceToken* LParen,
                  TLz_Node* Condition, TSourceToken* RParen);
  TLzConstraint* ForeignKey(TSourceToken* Foreign, TSourceToken* Key, TSourceToken* LParen,
                            TLz_List* Columns, TSourceToken* RParen);

  // Data types.
  // A value node over Token, kept in NodeList so that it lives as long as the tree.
  TLzValue* KeptValue(TSourceToken* Token);
  TLz_TypeName* TypeOf(uint8_t Kind, TSourceToken* Word);
  // ( p ) or ( p , s ) from TokenSlot1 to TokenSlot5; nil leaves the type as it is.
  static void SetPrecision(TLz_TypeName* Type, const TLz_DummyNode* Precision);

  // Names and calls.
  TLz_Attr* Qualified(TSourceToken* First, TSourceToken* Separator, TLz_List* Parts);
  TLz_Attr* NameOf(TSourceToken* Token);
  TLz_FuncCall* Call(TLz_Attr* Name, TSourceToken* LParen, TLz_List* Args, TSourceToken* RParen,
                     TLz_Node* Analytic = nullptr);
  TLz_FuncCall* Builtin(uint8_t Kind, TSourceToken* Keyword, TSourceToken* LParen,
                        TLz_List* Args, TSourceToken* RParen);
  TLz_Node* Trim(uint8_t Position, TSourceToken* TrimWord, TSourceToken* LParen,
                 TSourceToken* PositionWord, TLz_Node* Arg, TSourceToken* RParen);

  // An end-of-input token owned by the parser, appended to TokenList. It stays there
  // until the next Parse or the parser's end, which take it out of its list and free it.
  TSourceToken* AppendEndToken();
  // Called for each end token just before it is freed, so that no slot keeps it.
  virtual void ForgetToken(TSourceToken* Token);

private:
  TLz_Node* WrapRawSelect(TLz_Node* Node);
  void FreeEndTokens();
};

template <class T>
T* TLzCustomParser::CreateNode(bool AddToNodeList) {
  return static_cast<T*>(CreateNode(+[]() -> TLz_Node* { return new T(nullptr); }, AddToNodeList));
}

}  // namespace qs
