/*
 * Turns the tokens of one Oracle PL/SQL unit into the PL/SQL node tree, using an LALR grammar
 * whose semantic actions call the builder helpers here. NextTokenCode turns each keyword that
 * PlsqlReservedWords lacks into an identifier and saves its code. When a rule meets the first
 * keyword of an embedded SQL statement, Carve makes a statement object. TakeEmbeddedSql then
 * swallows the raw tokens up to its ";" or an unmatched ")", restoring the saved keyword codes for
 * the Oracle SQL grammar. Close and Recover keep RawStatementStart and LastShiftedIndex in step,
 * so each statement, or each failed one wrapped in a dummy node, knows where its raw tokens begin.
 */
#include "parse/plsql/lzparseoracleplsql.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

// Must stay in the order SearchReservedWords' binary search expects, so a new word goes in its
// sorted place. NextTokenCode only asks whether a word is listed: the number found is not written
// to the token, and entries with 0 still count as reserved.
const TRWord PlsqlReservedWords[] = {
    {u"ADD", 382}, {u"AFTER", 497}, {u"ALL", 383}, {u"ALTER", 384}, {u"AND", 385},
    {u"ANY", 386}, {u"ARRAY", 276}, {u"AS", 387}, {u"ASC", 388}, {u"ASSOCIATE", 891},
    {u"AT", 280}, {u"AUTHID", 896}, {u"BEFORE", 508}, {u"BEGIN", 284}, {u"BETWEEN", 390},
    {u"BFILE", 509}, {u"BINARY_INTEGER", 285}, {u"BLOB", 511}, {u"BODY", 286}, {u"BODY", 286},
    {u"BOOLEAN", 287}, {u"BOTH", 847}, {u"BULK", 288}, {u"BY", 391}, {u"BYTE", 834},
    {u"CALL", 894}, {u"CASE", 289}, {u"CHAR", 392}, {u"CHARACTER", 521}, {u"CHECK", 393},
    {u"CLOB", 527}, {u"CLOSE", 291}, {u"CLUSTER", 0}, {u"COALESCE", 0}, {u"COLLATE", 0},
    {u"COLLECT", 822}, {u"COMMENT", 396}, {u"COMMIT", 533}, {u"COMPRESS", 0}, {u"CONNECT", 398},
    {u"CONSTANT", 294}, {u"CREATE", 399}, {u"CURRENT", 400}, {u"CURSOR", 297},
    {u"DATABASE", 298}, {u"DATE", 401}, {u"DAY", 840}, {u"DDL", 893}, {u"DEC", 560},
    {u"DECIMAL", 402}, {u"DECLARE", 303}, {u"DEFAULT", 403}, {u"DELETE", 404}, {u"DESC", 405},
    {u"DETERMINISTIC", 878}, {u"DISASSOCIATE", 892}, {u"DISTINCT", 406}, {u"DOUBLE", 571},
    {u"DROP", 407}, {u"EACH", 573}, {u"ELSE", 408}, {u"ELSIF", 309}, {u"END", 310},
    {u"ESCAPE", 576}, {u"EXCEPTION", 312}, {u"EXCEPTION_INIT", 313}, {u"EXECUTE", 583},
    {u"EXISTS", 410}, {u"EXIT", 314}, {u"EXTRACT", 845}, {u"FALSE", 0}, {u"FETCH", 316},
    {u"FLOAT", 412}, {u"FOR", 413}, {u"FORALL", 857}, {u"FORCE", 594}, {u"FOUND", 872},
    {u"FROM", 414}, {u"FUNCTION", 318}, {u"GOTO", 320}, {u"GROUP", 416}, {u"HAVING", 417},
    {u"HEAP", 0}, {u"HOUR", 839}, {u"IF", 321}, {u"IMMEDIATE", 419}, {u"IN", 420},
    {u"INDEX", 422}, {u"INDICATOR", 323}, {u"INSERT", 424}, {u"INSTEAD", 614}, {u"INT", 615},
    {u"INTEGER", 425}, {u"INTERSECT", 426}, {u"INTERVAL", 843}, {u"INTO", 427}, {u"IS", 428},
    {u"ISOLATION", 617}, {u"ISOPEN", 866}, {u"LEVEL", 429}, {u"LIKE", 430}, {u"LOCAL", 629},
    {u"LOCK", 431}, {u"LONG", 432}, {u"LOOP", 326}, {u"MAX", 327}, {u"MEMBER", 646},
    {u"MIN", 328}, {u"MINUTE", 838}, {u"MODE", 436}, {u"MONTH", 841}, {u"NATIONAL", 654},
    {u"NATURAL", 330}, {u"NATURALN", 331}, {u"NCHAR", 655}, {u"NOT", 441}, {u"NOTFOUND", 871},
    {u"NOWAIT", 442}, {u"NULL", 443}, {u"NUMBER", 444}, {u"NUMERIC", 684}, {u"NVARCHAR2", 685},
    {u"OBJECT", 686}, {u"OF", 445}, {u"ON", 447}, {u"ONLY", 693}, {u"OPEN", 335},
    {u"OPTION", 449}, {u"OR", 450}, {u"ORDER", 451}, {u"ORGANIZATION", 0}, {u"OTHERS", 336},
    {u"OUT", 337}, {u"OVER", 880}, {u"OVERLAPS", 831}, {u"PACKAGE", 338},
    {u"PARALLEL_ENABLE", 879}, {u"PARTITION", 339}, {u"PCTFREE", 452}, {u"PLS_INTEGER", 340},
    {u"POSITIVE", 341}, {u"POSITIVEN", 342}, {u"PRAGMA", 343}, {u"PRECISION", 717},
    {u"PRIOR", 453}, {u"PRIVATE", 0}, {u"PROCEDURE", 345}, {u"PUBLIC", 455}, {u"RAISE", 861},
    {u"RANGE", 0}, {u"RAW", 456}, {u"REAL", 347}, {u"RECORD", 348}, {u"REF", 349},
    {u"REPLACE", 735}, {u"RESTRICT_REFERENCES", 877}, {u"RETURN", 352}, {u"RETURNING", 740},
    {u"REVERSE", 353}, {u"ROLLBACK", 492}, {u"ROW", 460}, {u"ROWCOUNT", 862}, {u"ROWID", 0},
    {u"ROWNUM", 463}, {u"ROWTYPE", 354}, {u"SAVEPOINT", 493}, {u"SCHEMA", 356},
    {u"SECOND", 837}, {u"SELECT", 465}, {u"SERIALLY_REUSABLE", 876}, {u"SET", 467},
    {u"SHARE", 468}, {u"SMALLINT", 470}, {u"SOME", 765}, {u"SQL", 360}, {u"SQLCODE", 361},
    {u"SQLERRM", 362}, {u"START", 471}, {u"SUBTYPE", 365}, {u"SUCCESSFUL", 472}, {u"SUM", 366},
    {u"SYNONYM", 473}, {u"TABLE", 475}, {u"THEN", 476}, {u"TIME", 788}, {u"TIMESTAMP", 789},
    {u"TO", 477}, {u"TOP", 853}, {u"TRAILING", 849}, {u"TRANSACTION", 793}, {u"TRIGGER", 478},
    {u"TRIGGERS", 795}, {u"TRUE", 0}, {u"TYPE", 372}, {u"TYPECAST", 832}, {u"UPDATE", 482},
    {u"UROWID", 844}, {u"USING", 810}, {u"VARCHAR", 486}, {u"VARCHAR2", 487}, {u"VARRAY", 813},
    {u"VARYING", 814}, {u"WHEN", 376}, {u"WHILE", 377}, {u"WITH", 491}, {u"WITHOUT", 815},
    {u"YEAR", 842}, {u"ZONE", 836},
};
// Counted from the array itself, so adding a word needs no other change. It is the upper bound of
// the 1-based search.
const int32_t PlsqlReservedWordCount =
    static_cast<int32_t>(sizeof(PlsqlReservedWords) / sizeof(PlsqlReservedWords[0]));

// A binary search over 1-based positions, where mid - 1 turns a position into an array index.
// Example: with Low 1 and High 9, mid is 5 and entry 4 is compared; if Text sorts before it, the
// next range is 1..4. Code is written only on a hit.
int32_t SearchReservedWords(int32_t Low, int32_t High, std::u16string_view Text, int32_t& Code) {
  try {
    // Halving by a loop: the table is small, but no input should reach deep recursion.
    while (Low <= High) {
      // Bounds outside 1..PlsqlReservedWordCount give -1 before any entry is read.
      if (Low < 1 || High > PlsqlReservedWordCount) return -1;
      const int32_t mid = (Low + High) / 2;
      // A negative result moves the search below mid, so it means Text sorts before the entry.
      const int32_t c = LzCompareText(Text, PlsqlReservedWords[mid - 1].Text);
      if (c == 0) {
        Code = PlsqlReservedWords[mid - 1].Code;
        return 0;
      }
      if (c < 0)
        High = mid - 1;
      else
        Low = mid + 1;
    }
  } catch (...) {
  }
  // Reached on a miss and also after any exception from the comparison, which is swallowed and
  // reported the same way.
  return -1;
}

// Searches the whole table. Code keeps its old value when the result is false.
bool IsPlsqlReserved(std::u16string_view Text, int32_t& Code) {
  return SearchReservedWords(1, PlsqlReservedWordCount, Text, Code) == 0;
}

// The function-local static is built once, on the first call, and shared by every parser instance.
// BisonTables supplies PL/SQL's own tables.
const TLzGrammar& TLzParserOraclePlsql::Grammar() {
  // The display names are the Oracle SQL grammar's: both grammars read the Oracle lexer.
  static const TLzGrammar grammar(BisonTables(), OracleSqlTokenNameTable, OracleSqlTokenNameCount,
                                  OracleSqlKeywordNameTable, OracleSqlKeywordNameCount,
                                  TLzLoopConfig::OraclePlsql());
  return grammar;
}

// The base parser reads the shared grammar, so making another parser does not rebuild the tables.
TLzParserOraclePlsql::TLzParserOraclePlsql() : TLzLalrParser(Grammar()) { ParserKind = 10; }

namespace {

// Adds a token to a node's own token list and does nothing when either is null. This lets helpers
// pass optional words, such as an absent IN or OUT, straight through.
inline void Keep(TLz_Node* Node, TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}

}  // namespace

// Gives 0 both when there is no token list and when the next token is missing or has code 0.
int32_t TLzParserOraclePlsql::NextTokenCode(bool SkipTrivia) {
  if (!TokenList) return 0;
  TSourceToken* token = NextToken(SkipTrivia);
  if (!token || token->TokenCode == 0) return 0;
  LexValue.Token = token;
  // Cleared on every read, so only a keyword demoted on this read carries a saved code.
  token->SavedKeywordCode = 0;
  int32_t code = 0;
  // Example: a word the Oracle lexer marks as a keyword but the table lacks leaves with
  // SavedKeywordCode holding its keyword code and TokenCode set to tkIdentifier. A listed word
  // such as BEGIN keeps its code. The cast assumes keyword codes fit in 16 bits.
  if (token->TokenType == ttKeyword && !IsPlsqlReserved(token->Text, code)) {
    token->SavedKeywordCode = static_cast<int16_t>(token->TokenCode);
    token->TokenCode = tkIdentifier;
  }
  return token->TokenCode;
}

// Reads with trivia included, counting parentheses so that only a ")" with no "(" inside the
// statement ends it early. Example: in "FOR r IN (SELECT a FROM t) LOOP", the grammar shifts
// SELECT. Then a, FROM and t are taken, and the ")" drives depth to -1 and is given back.
void TLzParserOraclePlsql::TakeEmbeddedSql(TCustomSqlStatement* Stmt) {
  if (!Stmt) return;
  // The PL/SQL statement owns the carved statement when there is one; otherwise Carve has already
  // put it in NodeList.
  if (Statement) Statement->OwnedObjects.Add(Stmt);
  int32_t depth = 0;
  for (;;) {
    // Leaves the statement without an InnerTerminatorToken and does not move LastShiftedIndex.
    if (NextTokenCode(false) < 1) return;  // end of input: no terminator
    TSourceToken* token = LexValue.Token;
    // The Oracle SQL grammar needs the keyword codes back.
    if (token->SavedKeywordCode != 0 && token->TokenCode == tkIdentifier)
      token->TokenCode = token->SavedKeywordCode;
    // Both tests run on every token, so "(" and ")" inside the statement cancel out and keep depth
    // at 0 or above.
    if (token->TokenType == ttLeftParen) ++depth;
    if (token->TokenType == ttRightParen) --depth;
    if (depth < 0) {
      // The ")" closes a subquery around the statement: the grammar reads it next.
      --TokenCursor;
      LastShiftedIndex = TokenCursor - 1;
      return;
    }
    // The ";" is added before the test below, so it sits both in SourceTokens and in
    // InnerTerminatorToken.
    Stmt->SourceTokens->Add(token);
    if (token->TokenType == ttSemicolon) {
      Stmt->InnerTerminatorToken = token;
      // Marks the ";" as consumed, so MarkRawStart later starts the next raw statement just after
      // it.
      LastShiftedIndex = TokenCursor - 1;
      return;
    }
  }
}

// The statement takes the PL/SQL statement's dialect when there is one, else the parser's own. The
// grammar has already shifted the first keyword, so it is added by hand before TakeEmbeddedSql
// takes the rest.
template <class T>
TLz_Node* TLzParserOraclePlsql::Carve(TSourceToken* Keyword) {
  auto* stmt = new T(Statement ? Statement->DbVendor : DbVendor);
  if (!Statement) {
    // Without a PL/SQL statement to own it, the parser keeps it with the nodes.
    NodeList.Add(stmt);
  }
  stmt->SourceTokens->Add(Keyword);
  TakeEmbeddedSql(stmt);
  return stmt;
}

// dynamic_cast gives null when Carved is not a SQL statement, which leaves a wrapper with no
// statement instead of failing.
TLz_Node* TLzParserOraclePlsql::SqlStmt(TLz_Node* Carved) {
  auto* s = CreateNode<TLzPlsql_SqlStmt>();
  s->SqlStatement = dynamic_cast<TCustomSqlStatement*>(Carved);
  return s;
}

// A node that is no SQL statement comes back untouched. Example: with "(" at position 10 of its
// list and the query's first token at 13, positions 11 and 12 are put between them, and ")" is
// appended last.
TLz_Node* TLzParserOraclePlsql::WrapQuery(TSourceToken* LParen, TLz_Node* Query,
                                          TSourceToken* RParen) {
  if (auto* s = dynamic_cast<TCustomSqlStatement*>(Query)) {
    if (LParen) {
      // The parser skips comments: those between "(" and the query's first word join the
      // query here, or its kept text would lose them. The list is made again rather than
      // grown at its front a token at a time.
      TSourceTokenList* tokens = s->SourceTokens.get();
      const TSourceTokenList* source = LParen->OwnerList;
      const TSourceToken* first = tokens->Count() > 0 ? tokens->Items(0) : nullptr;
      std::vector<TSourceToken*> all{LParen};
      // Positions are compared only within one list. If the query's first token came from another
      // list, only "(" goes in front.
      if (source && first && first->OwnerList == source)
        for (int32_t i = LParen->PosInList + 1; i < first->PosInList; ++i)
          all.push_back(source->Items(i));
      all.insert(all.end(), tokens->begin(), tokens->end());
      tokens->Clear();
      tokens->Reserve(static_cast<int32_t>(all.size()) + 1);  // and the closing parenthesis
      for (TSourceToken* t : all) tokens->Add(t);
    }
    if (RParen) s->SourceTokens->Add(RParen);
  }
  return Query;
}

// Only PL/SQL statements record a terminator, but any node moves RawStatementStart to just past
// the last shifted token.
TLz_Node* TLzParserOraclePlsql::Close(TLz_Node* Node, TSourceToken* Semicolon) {
  if (Semicolon)
    if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Node)) s->TerminatorToken = Semicolon;
  MarkRawStart();
  return Node;
}

// Skips tokens up to and including the next ";". At the end marker it steps the cursor back so the
// grammar still sees that marker, clears TempToken and sets ActionFlag to 1. The dummy node then
// holds the skipped raw tokens.
TLz_Node* TLzParserOraclePlsql::Recover() {
  auto* dummy = CreateNode<TLzPlsql_DummyStmt>();
  for (;;) {
    TSourceToken* token = NextToken(false);
    // The loop's own end token is no part of the source.
    if (!token || token->TokenCode == 0) {
      if (token) --TokenCursor;
      TempToken = nullptr;
      ActionFlag = 1;
      break;
    }
    TempToken = token;
    if (token->TokenType == ttSemicolon) break;
  }
  LastShiftedIndex = TokenCursor - 1;
  if (RawStatementStart >= 0 && TokenList) {
    // Clamped to the list's last index in case the cursor stands past the end. When first exceeds
    // last, the dummy gets no tokens.
    const int32_t last = TokenCursor - 1 < TokenList->Count() ? TokenCursor - 1 : TokenList->Count() - 1;
    // Tokens that the phrases still open on the stack hold (IF cond THEN, ELSE, LOOP) are
    // printed by those phrases: keeping them here too would write them twice. Everything
    // after them belonged to the phrases that recovery popped (an IF whose END IF lacks its
    // ";", with the statements inside it), which nothing else prints any more.
    const int32_t first = RecoveryStackEnd + 1;
    // Example: with RecoveryStackEnd 19 and the ";" read at index 27, tokens 20..27 go to the
    // dummy and RawStatementStart becomes 28.
    for (int32_t i = first; i <= last; ++i) dummy->RawTokens->Add(TokenList->Items(i));
  }
  // The next raw statement starts right after what recovery consumed.
  RawStatementStart = TokenCursor;
  return dummy;
}

TLz_Node* TLzParserOraclePlsql::Expr(uint8_t OpType, TSourceToken* Operator, TLz_Node* Left,
                                     TLz_Node* Right) {
  // OpType arrives from the grammar as a byte and is cast to TLzOpType unchecked.
  return MakeExpression(static_cast<TLzOpType>(OpType), Operator, Left, Right);
}

TLz_Node* TLzParserOraclePlsql::DeleteName(TSourceToken* Name, TSourceToken* Dot,
                                           TSourceToken* Delete) {
  // Builds "name.DELETE" as a qualified name whose last part is the DELETE word wrapped by
  // MakeList.
  return Qualified(Name, Dot, MakeList(Delete, true));
}

TLz_Node* TLzParserOraclePlsql::Quantified(TLz_Node* Expression, TLz_DummyNode* Quantifier) {
  // The quantifier holder carries the kind in IntSlot1 and the word in TokenSlot1. Both are copied
  // onto the expression, which is returned either way.
  if (auto* e = dynamic_cast<TLzCustomExpression*>(Expression); e && Quantifier) {
    e->Quantifier = static_cast<uint8_t>(Quantifier->IntSlot1);
    e->QuantifierToken = Quantifier->TokenSlot1;
  }
  return Expression;
}

// For a "name%word" reference: TypeOf builds the type over the "%" token, then the referenced name
// and the word after "%" are attached.
TLz_TypeName* TLzParserOraclePlsql::RefType(uint8_t Kind, TLz_Attr* Name, TSourceToken* Percent,
                                            TSourceToken* Word) {
  TLz_TypeName* t = TypeOf(Kind, Percent);
  t->RefNode = Name;
  t->NameToken2 = Word;
  return t;
}

TLz_TypeName* TLzParserOraclePlsql::NumberType(uint8_t Kind, TSourceToken* Word,
                                               TLz_DummyNode* Precision) {
  // Timestamp reuses this and adds its trailing words.
  TLz_TypeName* t = TypeOf(Kind, Word);
  SetPrecision(t, Precision);
  return t;
}

// Packs tokens in source order. With a scale, the slots are "(", p, ",", s and ")"; without one,
// ")" moves up to the third slot and Comma is dropped. Readers tell the two forms apart by
// TokenSlot4 being null.
TLz_DummyNode* TLzParserOraclePlsql::Precision(TSourceToken* LParen, TSourceToken* P,
                                               TSourceToken* Comma, TSourceToken* S,
                                               TSourceToken* RParen) {
  TLz_DummyNode* h = Holder();
  h->TokenSlot1 = LParen;
  h->TokenSlot2 = P;
  if (S) {
    h->TokenSlot3 = Comma;
    h->TokenSlot4 = S;
    h->TokenSlot5 = RParen;
  } else {
    h->TokenSlot3 = RParen;
  }
  return h;
}

TLz_TypeName* TLzParserOraclePlsql::CharType(TLz_DummyNode* Word, TSourceToken* LParen,
                                             TSourceToken* Length, TSourceToken* Semantics,
                                             TSourceToken* RParen, TLz_DummyNode* CharSet) {
  // Word is a holder from the grammar: IntSlot1 is the kind and TokenSlot1 the main word.
  TLz_TypeName* t = TypeOf(static_cast<uint8_t>(Word->IntSlot1), Word->TokenSlot1);
  t->NameToken2 = Word->TokenSlot2;  // VARYING
  t->PrefixToken = Word->TokenSlot3;  // NATIONAL
  t->LParenToken = LParen;
  t->LengthToken = Length;
  t->LengthUnitToken = Semantics;
  t->RParenToken = RParen;
  // The character-set holder's three tokens are copied as they are; absent parts stay null.
  if (CharSet) {
    t->CharSetToken1 = CharSet->TokenSlot1;
    t->CharSetToken2 = CharSet->TokenSlot2;
    t->CharSetToken3 = CharSet->TokenSlot3;
  }
  return t;
}

TLz_TypeName* TLzParserOraclePlsql::Timestamp(uint8_t Kind, TSourceToken* Word,
                                              TLz_DummyNode* Precision, TSourceToken* With,
                                              TSourceToken* Local, TSourceToken* Time,
                                              TSourceToken* Zone) {
  // With, Local, Time and Zone are the optional trailing words; any of them may be null.
  TLz_TypeName* t = NumberType(Kind, Word, Precision);
  t->TrailToken1 = With;
  t->TrailToken2 = Local;
  t->TrailToken3 = Time;
  t->TrailToken4 = Zone;
  return t;
}

TLz_TypeName* TLzParserOraclePlsql::Interval(uint8_t Kind, TSourceToken* IntervalWord,
                                             TSourceToken* From, TLz_DummyNode* Leading,
                                             TSourceToken* To, TSourceToken* End,
                                             TLz_DummyNode* Trailing) {
  // Built directly rather than through TypeOf. Both holders use the three-slot "(", value, ")"
  // layout of Precision's one-number form.
  auto* t = CreateNode<TLz_TypeName>();
  t->TypeKind = Kind;
  t->IntervalToken = IntervalWord;
  t->IntervalFromToken = From;
  if (Leading) {
    t->LParenToken = Leading->TokenSlot1;
    t->LengthToken = Leading->TokenSlot2;
    t->RParenToken = Leading->TokenSlot3;
  }
  t->IntervalToToken = To;
  t->IntervalEndToken = End;
  if (Trailing) {
    t->LParen2Token = Trailing->TokenSlot1;
    t->ScaleToken = Trailing->TokenSlot2;
    t->RParen2Token = Trailing->TokenSlot3;
  }
  return t;
}

TLz_List* TLzParserOraclePlsql::ArrayBound(TLz_List* List, TSourceToken* Size) {
  // A value node belongs to no list by itself; NodeList keeps it as long as the tree.
  TLzValue* v = CreateValueNode(Size);
  NodeList.Add(v);
  // The list AppendToList returns is the one the grammar keeps.
  return AppendToList(List, v, true);
}

TLz_Node* TLzParserOraclePlsql::VarDecl(uint8_t Kind, TSourceToken* Name, TLz_Node* Type,
                                        TLz_DummyNode* NotNull, TLz_Node* Default) {
  auto* d = CreateNode<TLzPlsql_VarDecl>();
  d->NameToken = Name;
  d->TypeNode = Type;
  // 1 only when a holder is present and its IntSlot1 is 1. The holder itself is kept so its tokens
  // stay with the declaration.
  d->NotNullFlag = NotNull && NotNull->IntSlot1 == 1 ? 1 : 0;
  d->NotNullNode = NotNull;
  d->DefaultValue = Default;
  d->DeclKind = Kind;
  return d;
}

TLz_Node* TLzParserOraclePlsql::DefaultValue(int32_t Kind, TSourceToken* Word, TLz_Node* Value) {
  auto* d = CreateNode<TLzPlsql_opt_declaration_expr>();
  d->AssignKind = Kind;
  d->Value = Value;
  // The introducing word goes into the node's own tokens; Kind is stored as the grammar passes it.
  Keep(d, Word);
  return d;
}

TLz_Node* TLzParserOraclePlsql::Parameter(TSourceToken* Name, int32_t Mode, TSourceToken* In,
                                          TSourceToken* Out, TLz_Node* Type, TLz_Node* Default) {
  auto* p = CreateNode<TLzPlsql_ParameterDecl>();
  p->NameToken = Name;
  p->DataType = Type;
  p->ParamMode = Mode;
  p->DefaultValue = Default;
  // The IN and OUT words are kept only when present. Mode carries the mode the grammar derived
  // from them.
  Keep(p, In);
  Keep(p, Out);
  return p;
}

TLz_Node* TLzParserOraclePlsql::Block(TLz_Node* Decl, TSourceToken* Begin, TLz_List* Statements,
                                      TLz_DummyNode* Exceptions, TSourceToken* End,
                                      TSourceToken* EndLabel) {
  auto* b = CreateNode<TLz_Plsql>();
  // Anything other than a declaration section becomes null. The exceptions holder supplies both
  // the handler list and the EXCEPTION word.
  b->DeclSection = dynamic_cast<TLzPlsql_Decl*>(Decl);
  b->Statements = Statements;
  if (Exceptions) {
    b->Handlers = Exceptions->Items;
    b->ExceptionToken = Exceptions->TokenSlot1;
  }
  b->BlockEndNameToken = EndLabel;
  Keep(b, Begin);
  Keep(b, End);
  return b;
}

TLz_Node* TLzParserOraclePlsql::Subprogram(
    TLz_DummyNode* Create, TSourceToken* Word, TLz_Attr* Name, TLz_DummyNode* Params,
    TSourceToken* Return, TLz_TypeName* ReturnType, TLz_DummyNode* Properties,
    TLz_DummyNode* Authid, TSourceToken* IsAs, TLz_List* Declarations, TSourceToken* Begin,
    TLz_List* Statements, TLz_DummyNode* Exceptions, TSourceToken* End, TSourceToken* EndName) {
  auto* p = CreateNode<TLzPlsql_ProcedureDecl>();
  p->ProcName = Name;
  p->ParamPart = Params;
  p->Params = Params ? Params->Items : nullptr;
  p->FuncOptions = Properties;
  p->AuthidPart = Authid;
  p->IsAsToken = IsAs;
  p->Declarations = Declarations;
  p->Statements = Statements;
  if (Exceptions) {
    p->Handlers = Exceptions->Items;
    p->ExceptionToken = Exceptions->TokenSlot1;
  }
  p->ProcEndNameToken = EndName;
  // Whether it is a function follows only from a RETURN word being present. CreateKind is 0 when
  // no CREATE holder was parsed.
  p->IsFunction = Return ? 1 : 0;
  p->ReturnToken = Return;
  p->ReturnType = ReturnType;
  p->CreateKind = Create ? Create->IntSlot1 : 0;
  p->CreatePart = Create;
  Keep(p, Word);
  Keep(p, Begin);
  Keep(p, End);
  return p;
}

TLz_Node* TLzParserOraclePlsql::Spec(TSourceToken* Word, TLz_Attr* Name, TLz_DummyNode* Params,
                                     TSourceToken* Return, TLz_TypeName* ReturnType) {
  auto* s = CreateNode<TLzPlsql_ProcedureSpec>();
  s->ProcName = Name;
  s->ParamPart = Params;
  s->Params = Params ? Params->Items : nullptr;
  // As in Subprogram, a present RETURN word alone makes this a function.
  s->IsFunction = Return ? 1 : 0;
  s->ReturnToken = Return;
  s->ReturnType = ReturnType;
  Keep(s, Word);
  return s;
}

TLz_Node* TLzParserOraclePlsql::Package(TLz_DummyNode* Create, TSourceToken* PackageWord,
                                        TSourceToken* Body, TLz_Attr* Name, TLz_DummyNode* Authid,
                                        TSourceToken* IsAs, TLz_List* Items, TSourceToken* Begin,
                                        TLz_List* Statements, TLz_DummyNode* Exceptions,
                                        TSourceToken* End, TSourceToken* EndName) {
  auto* p = CreateNode<TLzPlsql_Package>();
  p->CreateKind = Create ? Create->IntSlot1 : 0;
  p->CreatePart = Create;
  p->PackageName = Name;
  p->AuthidPart = Authid;
  p->IsAsToken = IsAs;
  p->PackageItems = Items;
  // A body is recognised only by the BODY word being present.
  p->IsBody = Body ? 1 : 0;
  p->InitStatements = Statements;
  if (Exceptions) {
    p->Handlers = Exceptions->Items;
    p->ExceptionToken = Exceptions->TokenSlot1;
  }
  p->EndNameToken = EndName;
  Keep(p, PackageWord);
  Keep(p, End);
  Keep(p, Body);
  Keep(p, Begin);
  return p;
}

TLz_Node* TLzParserOraclePlsql::Labelled(TSourceToken* Open, TSourceToken* Label,
                                         TSourceToken* CloseToken, TLz_Node* Statement,
                                         TSourceToken* EndLabel, TSourceToken* Semicolon) {
  // Label tokens go only to PL/SQL elements and the end label only to loops. Any other node passes
  // through to Close, which still records the ";" and moves the raw start.
  if (auto* e = dynamic_cast<TLzPlsql_Element*>(Statement)) {
    e->LabelToken = Label;
    e->LabelOpenToken = Open;
    e->LabelCloseToken = CloseToken;
  }
  if (auto* l = dynamic_cast<TLzPlsql_LoopStmt*>(Statement)) l->LoopEndLabelToken = EndLabel;
  return Close(Statement, Semicolon);
}

TLz_Node* TLzParserOraclePlsql::Target(TSourceToken* NameToken, TLz_Attr* Qualified,
                                       TLz_List* Chain, TSourceToken* Dot, uint8_t Indexed,
                                       TSourceToken* LParen, TSourceToken* RParen) {
  auto* t = CreateNode<TLzPlsql_ExprLeftSide>();
  t->NameToken = NameToken;
  t->QualifiedName = Qualified;
  t->NameParts = Chain;
  t->DotToken = Dot;
  // IsIndexed is stored as given, while the "(" and ")" tokens, when present, are kept in the
  // node's tokens.
  t->IsIndexed = Indexed;
  Keep(t, LParen);
  Keep(t, RParen);
  return t;
}

TLz_Node* TLzParserOraclePlsql::Loop(int32_t Kind, TSourceToken* First, TSourceToken* Index,
                                     TSourceToken* In, TSourceToken* Reverse, TLz_Node* Lower,
                                     TSourceToken* Range, TLz_Node* Upper, TSourceToken* LoopWord,
                                     TLz_List* Body, TSourceToken* End, TSourceToken* LoopEnd) {
  auto* l = CreateNode<TLzPlsql_LoopStmt>();
  l->LoopKind = Kind;
  l->IndexToken = Index;
  l->Statements = Body;
  // Lower is reused by kind: the condition of WHILE, the lower bound of numeric FOR, the carved
  // query of lkForQuery, and otherwise the cursor name. Upper is read only for the numeric FOR
  // kinds.
  switch (Kind) {
    case TLzPlsql_LoopStmt::lkWhile:
      l->WhileCondition = Lower;
      break;
    case TLzPlsql_LoopStmt::lkFor:
    case TLzPlsql_LoopStmt::lkForReverse:
      l->LowerBound = Lower;
      l->UpperBound = Upper;
      l->IsReverse = Reverse ? 1 : 0;
      break;
    case TLzPlsql_LoopStmt::lkForQuery:
      l->SelectStatement = dynamic_cast<TCustomSqlStatement*>(Lower);
      break;
    default:
      l->CursorName = Lower;
      break;
  }
  Keep(l, First);  // WHILE, FOR or the LOOP of a plain loop
  Keep(l, In);
  Keep(l, Reverse);
  Keep(l, Range);
  Keep(l, LoopWord);
  Keep(l, End);
  Keep(l, LoopEnd);
  return l;
}

// Packs tokens in source order like Precision. With IN, slots 2 and 3 hold IN and OUT; without it,
// OUT moves to slot 2.
TLz_DummyNode* TLzParserOraclePlsql::BindArgument(int32_t Mode, TSourceToken* Name,
                                                  TSourceToken* In, TSourceToken* Out) {
  TLz_DummyNode* h = Holder();
  h->IntSlot1 = Mode;
  h->TokenSlot1 = Name;
  if (In) {
    h->TokenSlot2 = In;
    h->TokenSlot3 = Out;
  } else {
    h->TokenSlot2 = Out;
  }
  return h;
}

// The carving rules' statement classes.
template TLz_Node* TLzParserOraclePlsql::Carve<TSelectSqlStatement>(TSourceToken*);
// Carve is defined only in this file, so each statement class used with it from another file needs
// its own instantiation here.
template TLz_Node* TLzParserOraclePlsql::Carve<TInsertSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TDeleteSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TUpdateSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TCommitSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TRollbackSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TSavepointSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TSetTranscationSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TLockTableSqlStatement>(TSourceToken*);
template TLz_Node* TLzParserOraclePlsql::Carve<TOracleCallSqlStatement>(TSourceToken*);

}  // namespace qs
