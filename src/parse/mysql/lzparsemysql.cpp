/*
 * Builds the MySQL parser from two name tables: one for grammar tokens and one for keywords, each
 * mapping text to a token code. Together with the parse tables and the MySQL loop configuration
 * they form a single grammar object, built on the first call to Grammar and shared by every parser
 * instance. The remaining methods are builders that grammar actions call: each makes a node,
 * stores the given tokens in its fields or keeps them on the node, and returns it to the parser.
 * Holder nodes pass values between builders through their generic slots; Temporary's Kind, for
 * example, is read back by CreateTable.
 */
#include "parse/mysql/lzparsemysql.h"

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
const TRWord MySqlTokenNameTable[] = {
    {u"Identifier", 264}, {u"Select", 465}, {u"Insert", 424}, {u"Update", 482},
    {u"Delete", 404}, {u"From", 414}, {u"Where", 490}, {u"Group", 416}, {u"Having", 417},
    {u"Order", 451}, {u"And", 385}, {u"Or", 450}, {u"Not", 441}, {u"Is", 428}, {u"Null", 443},
    {u"Distinct", 406}, {u"Any", 386}, {u"All", 383}, {u"As", 387}, {u",", 44}, {u"By", 391},
    {u"Asc", 388}, {u"Desc", 405}, {u"In", 420}, {u"Like", 430}, {u"Minus", 434},
    {u"Union", 480}, {u"intersect", 426}, {u"CREATE", 399}, {u"DROP", 407}, {u"INDEX", 422},
    {u"INTO", 427}, {u"JOIN", 818}, {u"CASCADE", 516}, {u"UNIQUE", 481}, {u"ON", 447},
    {u"REVOKE", 459}, {u"TABLE", 475}, {u"TRIGGER", 478}, {u"USER", 483}, {u"VALUES", 485},
    {u"CASE", 290}, {u"CAST", 517}, {u"CLOSE", 292}, {u"COMMIT", 533}, {u"CONSTRAINT", 541},
    {u"CONSTRAINTS", 542}, {u"COUNT", 548}, {u"CURSOR", 298}, {u"FUNCTION", 318},
    {u"OVERLAPS", 830}, {u"PACKAGE", 338}, {u"PASSWORD", 701}, {u"SEQUENCE", 755},
    {u"TIMESTAMP", 788}, {u"TOP", 852}, {u"TRANSACTION", 792}, {u"TRIGGERS", 794},
    {u"TRIM", 845}, {u"TRUNCATE", 795}, {u"TYPE", 372}, {u"(", 40}, {u")", 41}, {u"[", 91},
    {u"]", 93}, {u".", 46}, {u":", 58}, {u"-", 45}, {u"/", 47}, {u"*", 42}, {u"+", 43},
    {u"-", 45}, {u"=", 61}, {u">", 62}, {u"<", 60}, {u"@", 64},
};
// The count comes from std::size, so adding or removing table entries keeps it correct without a
// manual update.
const int32_t MySqlTokenNameCount = static_cast<int32_t>(std::size(MySqlTokenNameTable));

// Several entries are keywords of other dialects whose codes never occur here.
const TRWord MySqlKeywordNameTable[] = {
    {u"ACCESS", 381}, {u"ACTION", 828}, {u"ADD", 382}, {u"ALTER", 384}, {u"BETWEEN", 390},
    {u"BYTE", 833}, {u"CHAR", 392}, {u"CHECK", 393}, {u"COMMENT", 396}, {u"CONNECT", 398},
    {u"CONSTANT", 295}, {u"CROSS", 819}, {u"CURRENT", 400}, {u"DATE", 401}, {u"DAY", 839},
    {u"DECIMAL", 402}, {u"DEFAULT", 403}, {u"ELSE", 408}, {u"ELSIF", 310}, {u"EXISTS", 410},
    {u"EXIT", 314}, {u"EXTRACT", 844}, {u"FILE", 411}, {u"FIRST", 855}, {u"FETCH", 316},
    {u"FLOAT", 412}, {u"FOR", 413}, {u"FOREIGN", 595}, {u"FORALL", 856}, {u"GRANT", 415},
    {u"GOTO", 320}, {u"IMMEDIATE", 419}, {u"INNER", 824}, {u"INT", 615}, {u"INTERVAL", 842},
    {u"INCREMENT", 421}, {u"INITIAL", 423}, {u"INTEGER", 425}, {u"LEVEL", 429}, {u"LEFT", 822},
    {u"LOCK", 431}, {u"LONG", 432}, {u"LOOP", 326}, {u"MATCH", 825}, {u"MATCHED", 857},
    {u"MAP", 851}, {u"MODE", 436}, {u"MODIFY", 437}, {u"MONITORING", 858}, {u"MONTH", 840},
    {u"NATURAL", 330}, {u"NATURALN", 331}, {u"NOMONITORING", 859}, {u"NOTHING", 683},
    {u"NOWAIT", 442}, {u"NUMBER", 444}, {u"OF", 445}, {u"OTHERS", 336}, {u"OPTION", 449},
    {u"PARTIAL", 826}, {u"PARTITION", 339}, {u"PRAGMA", 343}, {u"PRIOR", 453},
    {u"PRIVILEGES", 454}, {u"PUBLIC", 455}, {u"RAW", 456}, {u"RAISE", 860}, {u"RIGHT", 823},
    {u"RENAME", 457}, {u"REVERSE", 353}, {u"RECORD", 348}, {u"ROW", 460}, {u"ROWTYPE", 354},
    {u"ROWCOUNT", 861}, {u"ROWNUM", 463}, {u"SECOND", 836}, {u"SHARE", 468},
    {u"SERIALLY_REUSABLE", 941}, {u"SESSION", 466}, {u"SET", 467}, {u"SIZE", 469},
    {u"START", 471}, {u"SMALLINT", 470}, {u"SUCCESSFUL", 472}, {u"SYNONYM", 473},
    {u"SYSDATE", 474}, {u"TIES", 862}, {u"THEN", 476}, {u"TO", 477}, {u"UID", 479},
    {u"VALIDATE", 484}, {u"VARCHAR", 486}, {u"VARCHAR2", 487}, {u"VIEW", 488}, {u"WAIT", 817},
    {u"WHENEVER", 489}, {u"WHILE", 377}, {u"WITH", 491}, {u"YEAR", 841}, {u"ACCOUNT", 494},
    {u"AFTER", 497}, {u"ARRAY", 277}, {u"AT", 281}, {u"BEFORE", 508}, {u"BEGIN", 285},
    {u"BFILE", 509}, {u"BITMAP", 510}, {u"BINARY_INTEGER", 286}, {u"BLOB", 511},
    {u"BLOCK", 512}, {u"BODY", 287}, {u"BOTH", 846}, {u"BOOLEAN", 288}, {u"CACHE", 513},
    {u"CHAINED", 519}, {u"CHARACTER", 521}, {u"CHECKPOINT", 523}, {u"CLOB", 527},
    {u"COMMITTED", 849}, {u"COST", 547}, {u"CYCLE", 553}, {u"DATABASE", 299}, {u"DEC", 560},
    {u"DECLARE", 304}, {u"DECODE", 854}, {u"DEFERRABLE", 561}, {u"DEFERRED", 562},
    {u"DOUBLE", 571}, {u"DUMP", 572}, {u"EACH", 573}, {u"END", 311}, {u"ESCAPE", 576},
    {u"EXCEPT", 938}, {u"EXCEPTION", 313}, {u"EXECUTE", 583}, {u"EXPLAIN", 863},
    {u"EXTEND", 864}, {u"EXTERNALLY", 588}, {u"FORCE", 594}, {u"FULL", 820}, {u"GLOBAL", 598},
    {u"GLOBALLY", 599}, {u"GLOBAL_NAME", 600}, {u"HOUR", 838}, {u"IF", 321}, {u"INSTEAD", 614},
    {u"ISOLATION", 617}, {u"ISOPEN", 865}, {u"KEY", 620}, {u"LAST", 853}, {u"LEADING", 847},
    {u"LOB", 628}, {u"LOCAL", 629}, {u"LOCATOR", 866}, {u"LOG", 630}, {u"MAX", 327},
    {u"MAXVALUE", 645}, {u"MEMBER", 646}, {u"MERGE", 867}, {u"MIN", 328}, {u"MINUTE", 837},
    {u"MINVALUE", 649}, {u"MOVE", 651}, {u"MOVEMENT", 868}, {u"NATIONAL", 654}, {u"NCHAR", 655},
    {u"NCLOB", 657}, {u"NESTED", 659}, {u"NO", 827}, {u"NOCACHE", 670}, {u"NOCYCLE", 671},
    {u"NOFORCE", 672}, {u"NOMAXVALUE", 674}, {u"NOMINVALUE", 850}, {u"NOORDER", 676},
    {u"NORELY", 869}, {u"NOTFOUND", 870}, {u"FOUND", 871}, {u"NUMERIC", 684},
    {u"NVARCHAR2", 685}, {u"OBJECT", 686}, {u"ONLY", 693}, {u"OPEN", 335}, {u"OUT", 337},
    {u"OUTER", 872}, {u"PERCENT", 712}, {u"PLS_INTEGER", 340}, {u"POSITIVE", 341},
    {u"POSITIVEN", 342}, {u"PRECISION", 717}, {u"PRIMARY", 718}, {u"PROCEDURE", 345},
    {u"PURGE", 873}, {u"READ", 726}, {u"REAL", 347}, {u"REF", 349}, {u"REFERENCES", 731},
    {u"REPLACE", 734}, {u"RESET", 735}, {u"RESTRICT", 829}, {u"RESTRICTED", 738},
    {u"RESTRICT_REFERENCES", 940}, {u"RETURN", 352}, {u"RETURNING", 739}, {u"ROLE", 741},
    {u"ROLES", 742}, {u"ROLLBACK", 492}, {u"ROWLABEL", 462}, {u"RULE", 744},
    {u"SAVEPOINT", 493}, {u"SCHEMA", 356}, {u"SERIALIZABLE", 756}, {u"SNAPSHOT", 763},
    {u"SOME", 764}, {u"SORT", 765}, {u"SQL", 360}, {u"SQLCODE", 361}, {u"SQLERROR", 768},
    {u"SQLERRM", 362}, {u"STATISTICS", 772}, {u"STORE", 775}, {u"SUBTYPE", 365}, {u"SUM", 366},
    {u"TEMPORARY", 784}, {u"TIME", 787}, {u"TRAILING", 848}, {u"TYPECAST", 831},
    {u"UNTIL", 804}, {u"USAGE", 808}, {u"USE", 373}, {u"USING", 809}, {u"UROWID", 843},
    {u"VALUE", 811}, {u"VARRAY", 812}, {u"VARYING", 813}, {u"WHEN", 376}, {u"WITHOUT", 814},
    {u"WORK", 378}, {u"WRITE", 379}, {u"BULK", 289}, {u"COLLECT", 821}, {u"INDICATOR", 323},
    {u"ZONE", 835},
};
// clang-format on
const int32_t MySqlKeywordNameCount = static_cast<int32_t>(std::size(MySqlKeywordNameTable));

// A function-local static is initialised once, on the first call, even if several threads make
// that first call at the same time. Every later call and every parser gets the same grammar, so
// the tables are shared by reference and never copied per parser.
const TLzGrammar& TLzParserMySQLSql::Grammar() {
  static const TLzGrammar grammar(BisonTables(), MySqlTokenNameTable, MySqlTokenNameCount,
                                  MySqlKeywordNameTable, MySqlKeywordNameCount,
                                  TLzLoopConfig::MySql());
  return grammar;
}

// The base is built with the shared grammar before the body sets ParserKind to this parser's kind
// number.
TLzParserMySQLSql::TLzParserMySQLSql() : TLzLalrParser(Grammar()) { ParserKind = 7; }

// ---- Helpers of this grammar; the shared builders are the base's -------------------------

int32_t TLzParserMySQLSql::IntegerOf(const TSourceToken* Token) {
  // A decimal 32-bit integer; 0 for anything else, also when it has too many digits.
  if (!Token || Token->Text.empty()) return 0;
  // The value is built in 64 bits and checked after each digit, so it never overflows. Before a
  // step it is at most INT32_MAX, and ten times that plus 9 still fits in int64_t.
  int64_t value = 0;
  for (char16_t c : Token->Text) {
    // Any non-digit rejects the whole token, including a sign: "-5" and "+1" both give 0, and
    // "1e3" gives 0 at the 'e'.
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    // Example: "2147483647" passes and returns INT32_MAX, while "2147483648" exceeds it on the
    // last digit and gives 0. "123" runs through the values 1, 12 and 123.
    if (value > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(value);
}

// ---- Queries -----------------------------------------------------------------------------

TLz_Node* TLzParserMySQLSql::Top(TSourceToken* Number, bool Percent, bool WithTies) {
  // The node comes from the node factory, so it belongs to the current statement and dialect.
  // Percent and WITH TIES are set through setters, not direct fields.
  auto* t = CreateNode<TLzTopClause>();
  t->NumberToken = Number;
  t->SetPercent(Percent);
  t->SetWithties(WithTies);
  return t;
}

TLz_Node* TLzParserMySQLSql::Limit(TSourceToken* LimitWord, TSourceToken* Offset,
                                   TSourceToken* Comma, TSourceToken* OffsetWord,
                                   TSourceToken* Count) {
  // Made outside the node factory (no statement, dialect or parser), but kept in NodeList so
  // that it lives and dies with the tree.
  auto* l = CreateNodeByClass<TLz_SelectLimitClause>();
  NodeList.Add(l);
  l->LimitKeyword = LimitWord;
  l->OffsetToken = Offset;
  l->CommaToken = Comma;
  l->OffsetKeyword = OffsetWord;
  l->CountToken = Count;
  return l;
}

// ---- DDL ---------------------------------------------------------------------------------

TLz_CreateTableStmt* TLzParserMySQLSql::CreateTable(TSourceToken* Create, TLz_DummyNode* Temporary,
                                                    TSourceToken* Table, TLz_DummyNode* IfNotExists,
                                                    TLz_Attr* Name, TLz_List* Elements,
                                                    TLz_List* Options, TLz_DummyNode* Select) {
  auto* c = CreateNode<TLz_CreateTableStmt>();
  // Temporary is dereferenced without a check, so the grammar must always pass a holder, even for
  // a plain table. Its IntSlot1 holds the Kind given to Temporary() and is narrowed to uint8_t
  // here.
  c->TableKind = static_cast<uint8_t>(Temporary->IntSlot1);
  c->TemporaryNode = Temporary;
  c->IfNotExists = IfNotExists;
  c->TableName = Name;
  c->ElementList = Elements;
  c->TableOptions = Options;
  c->SelectOptions = Select;
  // Select is optional. When it is present, its NodeSlot1 is taken to be the select statement node
  // and is cast without a check.
  if (Select) c->SelectSource = static_cast<TLz_SelectStmt*>(Select->NodeSlot1);
  // The CREATE and TABLE keywords have no fields of their own, so they are kept on the node in
  // this order.
  KeepToken(c, Create);
  KeepToken(c, Table);
  return c;
}

TLz_DummyNode* TLzParserMySQLSql::TableOption(TSourceToken* Option, TSourceToken* Equals,
                                              TSourceToken* Value) {
  // The option name, the '=' token and the value are kept on the holder in source order; the
  // holder adds no structure of its own.
  TLz_DummyNode* h = Holder();
  KeepToken(h, Option);
  KeepToken(h, Equals);
  KeepToken(h, Value);
  return h;
}

TLz_DummyNode* TLzParserMySQLSql::Temporary(int32_t Kind, TSourceToken* First,
                                            TSourceToken* Second) {
  TLz_DummyNode* h = Holder();
  // IntSlot1 carries the kind to CreateTable, which copies it into TableKind. The one or two
  // keyword tokens stay in the token slots.
  h->IntSlot1 = Kind;
  h->TokenSlot1 = First;
  h->TokenSlot2 = Second;
  return h;
}

TLzAlterTableOption* TLzParserMySQLSql::AlterOption(uint8_t Kind, TSourceToken* Add) {
  // The base builds the option for the given kind; this dialect only adds the ADD token on top.
  TLzAlterTableOption* o = TLzCustomParser::AlterOption(Kind);
  o->AddToken = Add;
  return o;
}

TLzAlterTableOption* TLzParserMySQLSql::ForeignKeyOption(TSourceToken* Add,
                                                         TLz_DummyNode* ConstraintName,
                                                         TSourceToken* Foreign, TSourceToken* Key,
                                                         TSourceToken* LParen, TLz_List* Columns,
                                                         TSourceToken* RParen) {
  // Going through this class's AlterOption, not the base's, means the ADD token is stored as well.
  // The option is built with kind 6.
  TLzAlterTableOption* o = AlterOption(6, Add);
  o->ConstraintNamePart = ConstraintName;
  o->ColumnList = Columns;
  o->ForeignToken = Foreign;
  o->KeyToken = Key;
  o->LParenToken = LParen;
  o->RParenToken = RParen;
  return o;
}

TLzConstraint* TLzParserMySQLSql::ForeignKey(TSourceToken* Foreign, TSourceToken* Key,
                                             TSourceToken* Name, TSourceToken* LParen,
                                             TLz_List* Columns, TSourceToken* RParen) {
  TLzConstraint* c = TLzCustomParser::ForeignKey(Foreign, Key, LParen, Columns, RParen);
  // The name is optional. When it is null, whatever ForeignKeyName the base builder set is left
  // unchanged.
  if (Name) c->ForeignKeyName = Name;
  return c;
}

// ---- Data types --------------------------------------------------------------------------

TLz_TypeName* TLzParserMySQLSql::NumericType(TLz_DummyNode* Name, TLz_DummyNode* Args,
                                             TSourceToken* Unsigned, TSourceToken* Zerofill) {
  // The name holder packs the type kind into the low byte of IntSlot1 and the type name token into
  // TokenSlot1. Masking keeps only that byte, so 0x1234 gives the kind 0x34. The argument holder
  // is handed to SetPrecision.
  TLz_TypeName* t = TypeOf(static_cast<uint8_t>(Name->IntSlot1 & 0xFF), Name->TokenSlot1);
  SetPrecision(t, Args);
  // The UNSIGNED and ZEROFILL tokens fill modifier slots 1 and 2. Either may be null, and that
  // null is stored as is.
  t->ModifierToken1 = Unsigned;
  t->ModifierToken2 = Zerofill;
  return t;
}

TLz_TypeName* TLzParserMySQLSql::CharType(uint8_t Kind, TSourceToken* Name, TSourceToken* LParen,
                                          TSourceToken* Length, TSourceToken* RParen,
                                          TSourceToken* Charset) {
  // Unlike NumericType, the kind comes in directly and the length is a single token rather than a
  // holder. The character-set token goes into modifier slot 3.
  TLz_TypeName* t = TypeOf(Kind, Name);
  t->LParenToken = LParen;
  t->LengthToken = Length;
  t->RParenToken = RParen;
  t->ModifierToken3 = Charset;
  return t;
}

}  // namespace qs
