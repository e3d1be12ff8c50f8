/*
 * Defines the Oracle SQL parser's expected-token name tables, its grammar and the builders its
 * semantic actions call. Grammar() builds one grammar from the bison tables, both name tables and
 * the Oracle loop settings, and every parser instance shares it. Each builder takes tokens and
 * nodes from the value stack and creates a node through the base factory. It then records the
 * tokens on that node, through KeepToken or named token fields, and hands the node back for the
 * action to store. Holder dummy nodes carry a code and up to five tokens between rules, and later
 * builders unpack their slots.
 */
#include "parse/oracle/lzparseoraclesql.h"

#include <iterator>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"

namespace qs {

// clang-format off
const TRWord OracleSqlTokenNameTable[] = {
    {u"Identifier", 264}, {u"Select", 465}, {u"Insert", 424}, {u"Update", 482},
    {u"Delete", 404}, {u"From", 414}, {u"Where", 490}, {u"Group", 416}, {u"Having", 417},
    {u"Order", 451}, {u"And", 385}, {u"Or", 450}, {u"Not", 441}, {u"Is", 428}, {u"Null", 443},
    {u"Distinct", 406}, {u"Any", 386}, {u"All", 383}, {u"As", 387}, {u",", 44}, {u"By", 391},
    {u"Asc", 388}, {u"Desc", 405}, {u"In", 420}, {u"Like", 430}, {u"Minus", 434},
    {u"Union", 480}, {u"intersect", 426}, {u"CREATE", 399}, {u"DROP", 407}, {u"INDEX", 422},
    {u"INTO", 427}, {u"JOIN", 819}, {u"CASCADE", 516}, {u"UNIQUE", 481}, {u"ON", 447},
    {u"REVOKE", 459}, {u"TABLE", 475}, {u"TRIGGER", 478}, {u"USER", 483}, {u"VALUES", 485},
    {u"CASE", 289}, {u"CAST", 517}, {u"CLOSE", 291}, {u"COMMIT", 533}, {u"CONSTRAINT", 541},
    {u"CONSTRAINTS", 542}, {u"COUNT", 548}, {u"CURSOR", 297}, {u"FUNCTION", 318},
    {u"OVERLAPS", 831}, {u"PACKAGE", 338}, {u"PASSWORD", 701}, {u"SEQUENCE", 756},
    {u"TIMESTAMP", 789}, {u"TOP", 853}, {u"TRANSACTION", 793}, {u"TRIGGERS", 795},
    {u"TRIM", 846}, {u"TRUNCATE", 796}, {u"TYPE", 372}, {u"(", 40}, {u")", 41}, {u"[", 91},
    {u"]", 93}, {u".", 46}, {u":", 58}, {u"-", 45}, {u"/", 47}, {u"*", 42}, {u"+", 43},
    {u"-", 45}, {u"=", 61}, {u">", 62}, {u"<", 60}, {u"@", 64},
};
// std::size keeps the count equal to the table's length at compile time, so entries can be added
// without touching it.
const int32_t OracleSqlTokenNameCount = static_cast<int32_t>(std::size(OracleSqlTokenNameTable));

// Keyword display names, passed to the grammar as a second table apart from the token names above.
const TRWord OracleSqlKeywordNameTable[] = {
    {u"ACCESS", 381}, {u"ACTION", 829}, {u"ADD", 382}, {u"ALTER", 384}, {u"BETWEEN", 390},
    {u"BYTE", 834}, {u"CHAR", 392}, {u"CHECK", 393}, {u"COMMENT", 396}, {u"CONNECT", 398},
    {u"CONSTANT", 294}, {u"CROSS", 820}, {u"CURRENT", 400}, {u"DATE", 401}, {u"DAY", 840},
    {u"DECIMAL", 402}, {u"DEFAULT", 403}, {u"ELSE", 408}, {u"ELSIF", 309}, {u"EXISTS", 410},
    {u"EXIT", 314}, {u"EXTRACT", 845}, {u"FILE", 411}, {u"FIRST", 856}, {u"FETCH", 316},
    {u"FLOAT", 412}, {u"FOR", 413}, {u"FOREIGN", 595}, {u"FORALL", 857}, {u"GRANT", 415},
    {u"GOTO", 320}, {u"IMMEDIATE", 419}, {u"INNER", 825}, {u"INT", 615}, {u"INTERVAL", 843},
    {u"INCREMENT", 421}, {u"INITIAL", 423}, {u"INTEGER", 425}, {u"LEVEL", 429}, {u"LEFT", 823},
    {u"LOCK", 431}, {u"LONG", 432}, {u"LOOP", 326}, {u"MATCH", 826}, {u"MATCHED", 858},
    {u"MAP", 852}, {u"MODE", 436}, {u"MODIFY", 437}, {u"MONITORING", 859}, {u"MONTH", 841},
    {u"NATURAL", 330}, {u"NATURALN", 331}, {u"NOMONITORING", 860}, {u"NOTHING", 683},
    {u"NOWAIT", 442}, {u"NULLS", 881}, {u"NUMBER", 444}, {u"OF", 445}, {u"OTHERS", 336},
    {u"OPTION", 449}, {u"PARTIAL", 827}, {u"PARTITION", 339}, {u"PRAGMA", 343}, {u"PRIOR", 453},
    {u"PRIVILEGES", 454}, {u"PUBLIC", 455}, {u"RAW", 456}, {u"RAISE", 861}, {u"RIGHT", 824},
    {u"RENAME", 457}, {u"REVERSE", 353}, {u"RECORD", 348}, {u"ROW", 460}, {u"ROWTYPE", 354},
    {u"ROWCOUNT", 862}, {u"ROWNUM", 463}, {u"SECOND", 837}, {u"SHARE", 468},
    {u"SERIALLY_REUSABLE", 876}, {u"SESSION", 466}, {u"SET", 467}, {u"SIZE", 469},
    {u"START", 471}, {u"SMALLINT", 470}, {u"SUCCESSFUL", 472}, {u"SYNONYM", 473},
    {u"SYSDATE", 474}, {u"TIES", 863}, {u"THEN", 476}, {u"TO", 477}, {u"UID", 479},
    {u"VALIDATE", 484}, {u"VARCHAR", 486}, {u"VARCHAR2", 487}, {u"VIEW", 488}, {u"WAIT", 818},
    {u"WHENEVER", 489}, {u"WHILE", 377}, {u"WITH", 491}, {u"YEAR", 842}, {u"ACCOUNT", 494},
    {u"AFTER", 497}, {u"ARRAY", 276}, {u"AT", 280}, {u"BEFORE", 508}, {u"BEGIN", 284},
    {u"BFILE", 509}, {u"BITMAP", 510}, {u"BINARY_INTEGER", 285}, {u"BLOB", 511},
    {u"BLOCK", 512}, {u"BODY", 286}, {u"BOTH", 847}, {u"BOOLEAN", 287}, {u"CACHE", 513},
    {u"CHAINED", 519}, {u"CHARACTER", 521}, {u"CHECKPOINT", 523}, {u"CLOB", 527},
    {u"COMMITTED", 850}, {u"COST", 547}, {u"CYCLE", 553}, {u"DATABASE", 298}, {u"DEC", 560},
    {u"DECLARE", 303}, {u"DECODE", 855}, {u"DEFERRABLE", 561}, {u"DEFERRED", 562},
    {u"DOUBLE", 571}, {u"DUMP", 572}, {u"EACH", 573}, {u"EXCEPTION_INIT", 313}, {u"END", 310},
    {u"ESCAPE", 576}, {u"EXCEPT", 927}, {u"EXCEPTION", 312}, {u"EXECUTE", 583},
    {u"EXPLAIN", 864}, {u"EXTEND", 865}, {u"EXTERNALLY", 588}, {u"FORCE", 594}, {u"FULL", 821},
    {u"GLOBAL", 598}, {u"GLOBALLY", 599}, {u"GLOBAL_NAME", 600}, {u"HOUR", 839}, {u"IF", 321},
    {u"INSTEAD", 614}, {u"ISOLATION", 617}, {u"ISOPEN", 866}, {u"KEY", 620}, {u"LAST", 854},
    {u"LEADING", 848}, {u"LOB", 628}, {u"LOCAL", 629}, {u"LOCATOR", 867}, {u"LOG", 630},
    {u"MAX", 327}, {u"MAXVALUE", 645}, {u"MEMBER", 646}, {u"MERGE", 868}, {u"MIN", 328},
    {u"MINUTE", 838}, {u"MINVALUE", 649}, {u"MOVE", 651}, {u"MOVEMENT", 869}, {u"NAME", 875},
    {u"NATIONAL", 654}, {u"NCHAR", 655}, {u"NCLOB", 657}, {u"NESTED", 659}, {u"NO", 828},
    {u"NOCACHE", 670}, {u"NOCYCLE", 671}, {u"NOFORCE", 672}, {u"NOMAXVALUE", 674},
    {u"NOMINVALUE", 851}, {u"NOORDER", 676}, {u"NORELY", 870}, {u"NOTFOUND", 871},
    {u"FOUND", 872}, {u"NUMERIC", 684}, {u"NVARCHAR2", 685}, {u"OBJECT", 686}, {u"ONLY", 693},
    {u"OPEN", 335}, {u"OUT", 337}, {u"OUTER", 873}, {u"OVER", 880}, {u"PERCENT", 712},
    {u"PLS_INTEGER", 340}, {u"POSITIVE", 341}, {u"POSITIVEN", 342}, {u"PRECISION", 717},
    {u"PRIMARY", 719}, {u"PROCEDURE", 345}, {u"PURGE", 874}, {u"READ", 727}, {u"REAL", 347},
    {u"REF", 349}, {u"REFERENCES", 732}, {u"REPLACE", 735}, {u"RESET", 736}, {u"RESTRICT", 830},
    {u"RESTRICTED", 739}, {u"RESTRICT_REFERENCES", 877}, {u"RETURN", 352}, {u"RETURNING", 740},
    {u"ROLE", 742}, {u"ROLES", 743}, {u"ROLLBACK", 492}, {u"ROWLABEL", 462}, {u"RULE", 745},
    {u"SAVEPOINT", 493}, {u"SCHEMA", 356}, {u"SERIALIZABLE", 757}, {u"SNAPSHOT", 764},
    {u"SOME", 765}, {u"SORT", 766}, {u"SQL", 360}, {u"SQLCODE", 361}, {u"SQLERROR", 769},
    {u"SQLERRM", 362}, {u"STATISTICS", 773}, {u"STORE", 776}, {u"SUBTYPE", 365}, {u"SUM", 366},
    {u"TEMPORARY", 785}, {u"TIME", 788}, {u"TRAILING", 849}, {u"TYPECAST", 832},
    {u"UNTIL", 805}, {u"USAGE", 809}, {u"USE", 373}, {u"USING", 810}, {u"UROWID", 844},
    {u"VALUE", 812}, {u"VARRAY", 813}, {u"VARYING", 814}, {u"WHEN", 376}, {u"WITHOUT", 815},
    {u"WORK", 378}, {u"WRITE", 379}, {u"BULK", 288}, {u"COLLECT", 822}, {u"DETERMINISTIC", 878},
    {u"PARALLEL_ENABLE", 879}, {u"INDICATOR", 323}, {u"ZONE", 836},
};
// clang-format on
const int32_t OracleSqlKeywordNameCount =
    static_cast<int32_t>(std::size(OracleSqlKeywordNameTable));

// The function-local static is built on the first call, with initialization serialized by the
// language, and every later call and every parser returns that same object.
const TLzGrammar& TLzParserOracleSql::Grammar() {
  static const TLzGrammar grammar(BisonTables(), OracleSqlTokenNameTable, OracleSqlTokenNameCount,
                                  OracleSqlKeywordNameTable, OracleSqlKeywordNameCount,
                                  TLzLoopConfig::OracleSql());
  return grammar;
}

TLzParserOracleSql::TLzParserOracleSql() : TLzLalrParser(Grammar()) { ParserKind = 1; }

// ---- Helpers of this grammar; the shared builders are the base's -------------------------

TLz_DummyNode* TLzParserOracleSql::Words(int32_t Code, TSourceToken* T1, TSourceToken* T2,
                                         TSourceToken* T3, TSourceToken* T4, TSourceToken* T5) {
  // Packs a rule code and up to five tokens into one holder node; unused slots stay null through
  // the default arguments.
  TLz_DummyNode* h = Holder();
  h->IntSlot1 = Code;
  h->TokenSlot1 = T1;
  h->TokenSlot2 = T2;
  h->TokenSlot3 = T3;
  h->TokenSlot4 = T4;
  h->TokenSlot5 = T5;
  return h;
}

// Builds an interval constant whose token list covers the whole literal: first the INTERVAL
// keyword, value and unit tokens, then every token of the precision holder, then every token of
// the end holder.
TLz_Node* TLzParserOracleSql::IntervalConst(uint8_t Kind, TSourceToken* Interval,
                                            TSourceToken* Value, TSourceToken* Unit,
                                            TLz_DummyNode* Precision, TLz_DummyNode* End) {
  auto* c = CreateNode<TLz_A_Const>();
  c->ConstKind = Kind;
  c->LeadingPrecision = Precision;
  c->IntervalEnd = End;
  KeepToken(c, Interval);
  KeepToken(c, Value);
  KeepToken(c, Unit);
  // A null holder is skipped, but a non-null one must have a Tokens list, which is read without a
  // check.
  for (TLz_DummyNode* part : {Precision, End})
    if (part)
      for (int32_t i = 0; i < part->Tokens->Count(); ++i) c->Tokens->Add(part->Tokens->Items(i));
  return c;
}

// The result 0 is ambiguous: it comes both from the text "0" and from any rejected text.
int32_t TLzParserOracleSql::IntegerOf(const TSourceToken* Token) {
  // A decimal 32-bit integer; 0 for anything else, also when it has too many digits.
  if (!Token || Token->Text.empty()) return 0;
  // Kept in 64 bits so that value * 10 + digit cannot wrap before the range check below, because
  // value never exceeds 2147483648 there.
  int64_t value = 0;
  size_t i = 0;
  bool negative = false;
  if (Token->Text[0] == u'-' || Token->Text[0] == u'+') {
    negative = Token->Text[0] == u'-';
    i = 1;
    // A lone sign with no digits counts as non-numeric.
    if (Token->Text.size() == 1) return 0;
  }
  for (; i < Token->Text.size(); ++i) {
    const char16_t c = Token->Text[i];
    // Any non-digit rejects the whole text, so "1.5", "1e3" and " 7" all yield 0.
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    // The limit is 2147483647, or 2147483648 when negative. "-2147483648" passes and "2147483648"
    // returns 0 on its last digit.
    if (value > static_cast<int64_t>(INT32_MAX) + (negative ? 1 : 0)) return 0;
  }
  // Negating 2147483648 in 64 bits gives -2147483648, which fits exactly in int32_t.
  return static_cast<int32_t>(negative ? -value : value);
}

// ---- Queries -----------------------------------------------------------------------------

TLz_Node* TLzParserOracleSql::Hierarchical(TLz_Node* ConnectBy, TLz_Node* StartWith,
                                           uint8_t StartWithFirst) {
  auto* h = CreateNode<TLz_hierarchial_query_clause>();
  h->ConnectByCondition = ConnectBy;
  h->StartWithCondition = StartWith;
  h->StartWithFirst = StartWithFirst;
  return h;
}

// ---- FROM items and DML ------------------------------------------------------------------

TLz_Node* TLzParserOracleSql::Collection(TSourceToken* Table, TSourceToken* LParen,
                                         TLz_Node* Source, TSourceToken* RParen,
                                         TLz_Node* Alias) {
  // The base TableRef builds an ordinary table reference, which is then flagged as a table
  // function and given the TABLE ( ) tokens. The cast assumes TableRef returns a TLz_TableRef.
  auto* t = static_cast<TLz_TableRef*>(TableRef(Source, Alias));
  t->TableFunctionFlag = 1;
  KeepToken(t, Table);
  KeepToken(t, LParen);
  KeepToken(t, RParen);
  return t;
}

// Source must be a non-null TLzinsert_rest, since its fields are read without a check. Its values
// list, reserved node and select source are copied onto the statement, and the rest node itself is
// also kept as ValueClause.
TLz_Node* TLzParserOracleSql::Insert(TLz_Node* Target, TLz_Node* Source, TLz_Node* Returning) {
  auto* i = CreateNode<TLz_InsertStmt>();
  auto* src = static_cast<TLzinsert_rest*>(Source);
  i->TargetTable = static_cast<TLz_TableRef*>(Target);
  i->ValueClause = src;
  i->ValuesList = src->ValuesList;
  i->ReservedNode = src->ReservedNode;
  i->SelectSource = src->SelectSource;
  i->ReturningClause = static_cast<TLzReturningClause*>(Returning);
  // ReservedInt is set to 0 explicitly for every insert built here.
  i->ReservedInt = 0;
  return i;
}

// Builds the RETURNING ... [BULK COLLECT] INTO clause. Mode is stored as given.
TLz_Node* TLzParserOracleSql::Returning(uint8_t Mode, TSourceToken* ReturningWord,
                                        TLz_List* Exprs, TSourceToken* Bulk,
                                        TSourceToken* Collect, TSourceToken* Into,
                                        TLz_List* Variables) {
  auto* r = CreateNode<TLzReturningClause>();
  r->Exprs = Exprs;
  r->Variables = Variables;
  r->Mode = Mode;
  r->ReturningToken = ReturningWord;
  // BULK and COLLECT are assigned only when present, so without them these fields keep whatever
  // CreateNode gave them; INTO is always assigned.
  if (Bulk) r->BulkToken = Bulk;
  if (Collect) r->CollectToken = Collect;
  r->IntoToken = Into;
  return r;
}

// Indexes the value stack directly, so the calling rule must place its symbols exactly at v[1] to
// v[20]; v[0] is not read.
TLz_Node* TLzParserOracleSql::Merge(oracleYYSType* v, bool SourceIsQuery) {
  // v[1] .. v[20]: MERGE INTO target alias USING source alias ON ( cond ) WHEN MATCHED THEN
  // update WHEN NOT MATCHED THEN insert.
  auto* m = CreateNode<TLz_MergeStmt>();
  m->MergeToken = v[1].Token;
  m->IntoToken = v[2].Token;
  m->UsingToken = v[5].Token;
  m->OnToken = v[8].Token;
  m->Target = v[3].Attr;
  m->TargetAlias = v[4].Node;
  // The two MERGE rules put different kinds of value at v[6]: a subquery in Node or a table name
  // in Attr. The flag picks which one is read, and the other Using field is left unset.
  if (SourceIsQuery)
    m->UsingQuery = static_cast<TLz_SelectStmt*>(v[6].Node);
  else
    m->UsingTable = v[6].Attr;
  m->UsingAlias = v[7].Node;
  // OnPart, MatchedPart and NotMatchedPart are dereferenced at once, so a freshly created
  // TLz_MergeStmt must already own them. Here v[9] and v[11] hold the tokens around the condition
  // in v[10].
  m->OnPart->TokenSlot1 = v[9].Token;
  m->OnPart->NodeSlot1 = v[10].Node;
  m->OnPart->TokenSlot2 = v[11].Token;
  // The matched branch has three keyword tokens (v[12] to v[14]), and its action holder is in
  // v[15].
  m->MatchedPart->TokenSlot1 = v[12].Token;
  m->MatchedPart->TokenSlot2 = v[13].Token;
  m->MatchedPart->TokenSlot3 = v[14].Token;
  m->MatchedPart->NodeSlot1 = v[15].Dummy;
  // The not-matched branch has four keyword tokens because of NOT, v[16] to v[19], so its action
  // holder comes one slot later, at v[20].
  m->NotMatchedPart->TokenSlot1 = v[16].Token;
  m->NotMatchedPart->TokenSlot2 = v[17].Token;
  m->NotMatchedPart->TokenSlot3 = v[18].Token;
  m->NotMatchedPart->TokenSlot4 = v[19].Token;
  m->NotMatchedPart->NodeSlot1 = v[20].Dummy;
  return m;
}

// ---- DDL ---------------------------------------------------------------------------------

TLz_Node* TLzParserOracleSql::AlterTable(TSourceToken* Alter, TSourceToken* Table,
                                         TLz_Attr* Name, TLz_List* Options, TLz_List* States) {
  auto* a = CreateNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->TableName = Name;
  a->OptionList = Options;
  a->EnableDisableList = States;
  return a;
}

// ---- Data types --------------------------------------------------------------------------

TLz_TypeName* TLzParserOracleSql::PrecisionType(uint8_t Kind, TSourceToken* Name,
                                                TLz_DummyNode* Precision) {
  // Builds the plain type, then lets the base SetPrecision apply the precision holder to it.
  TLz_TypeName* t = TypeOf(Kind, Name);
  SetPrecision(t, Precision);
  return t;
}

TLz_TypeName* TLzParserOracleSql::CharType(TLz_DummyNode* Name, TSourceToken* LParen,
                                           TSourceToken* Length, TSourceToken* Unit,
                                           TSourceToken* RParen, TLz_DummyNode* Charset) {
  // Name is a holder that must be non-null. The low byte of IntSlot1 is the type kind, and token
  // slots 1 to 3 hold the type name, VARYING and NATIONAL words.
  TLz_TypeName* t = TypeOf(static_cast<uint8_t>(Name->IntSlot1 & 0xFF), Name->TokenSlot1);
  t->NameToken2 = Name->TokenSlot2;   // VARYING
  t->PrefixToken = Name->TokenSlot3;  // NATIONAL
  t->LParenToken = LParen;
  t->LengthToken = Length;
  t->LengthUnitToken = Unit;
  t->RParenToken = RParen;
  // Charset is dereferenced without a check, so the calling rule must always pass a holder here;
  // its three slots are copied as they are.
  t->CharSetToken1 = Charset->TokenSlot1;
  t->CharSetToken2 = Charset->TokenSlot2;
  t->CharSetToken3 = Charset->TokenSlot3;
  return t;
}

// ---- Names and calls ---------------------------------------------------------------------

TLz_Node* TLzParserOracleSql::Over(TSourceToken* OverWord, TSourceToken* LParen,
                                   TSourceToken* Partition, TSourceToken* By,
                                   TLz_List* PartitionList, TLz_DummyNode* OrderBy,
                                   TSourceToken* RParen) {
  // Made outside the node factory (no statement, dialect or parser), but kept in NodeList so
  // that it lives and dies with the tree.
  auto* a = CreateNodeByClass<TLz_AnalyticFunction>();
  // Partition and By are assigned below only when present, so an OVER without PARTITION BY leaves
  // those fields as created.
  NodeList.Add(a);
  a->OverToken = OverWord;
  a->LParenToken = LParen;
  a->RParenToken = RParen;
  if (Partition) a->PartitionToken = Partition;
  if (By) a->ByToken = By;
  a->PartitionList = PartitionList;
  a->OrderPart = OrderBy;
  return a;
}

}  // namespace qs
