/*
 * Binds the MS Access dialect to the shared LALR parser. The two name tables feed the
 * expected-token texts. Grammar builds one TLzGrammar from them, the bison tables and the MS
 * Access loop settings on first use, and every parser of the dialect shares it. The builders here
 * adjust the shared ones where this grammar differs: DISTINCT keeps its keyword, calls can be
 * written without arguments, and an INSERT into a query gets a table reference of its own.
 */
#include "parse/msaccess/lzparsemsaccess.h"

#include <iterator>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"

namespace qs {

// Several entries name tokens that only other dialects deliver; "-" stands twice.
const TRWord MsaccessTokenNameTable[] = {
    {u"Identifier", 264}, {u"Select", 366},    {u"Insert", 329},     {u"Update", 385},
    {u"Delete", 299},     {u"From", 312},      {u"Where", 393},      {u"Group", 314},
    {u"Having", 316},     {u"Order", 355},     {u"And", 279},        {u"Or", 354},
    {u"Not", 347},        {u"Is", 331},        {u"Null", 348},       {u"Distinct", 301},
    {u"Any", 280},        {u"All", 276},       {u"As", 281},         {u",", 44},
    {u"By", 286},         {u"Asc", 282},       {u"Desc", 300},       {u"In", 319},
    {u"Like", 336},       {u"Minus", 397},     {u"Union", 383},      {u"intersect", 396},
    {u"CREATE", 295},     {u"DROP", 303},      {u"INDEX", 327},      {u"INTO", 330},
    {u"JOIN", 332},       {u"CASCADE", 407},   {u"UNIQUE", 384},     {u"ON", 351},
    {u"TABLE", 376},      {u"VALUES", 386},    {u"CASE", 429},       {u"CAST", 476},
    {u"CONSTRAINT", 292}, {u"COUNT", 291},     {u"OVERLAPS", 479},   {u"TIMESTAMP", 380},
    {u"TOP", 382},        {u"TRIM", 420},      {u"TYPE", 462},       {u"(", 40},
    {u")", 41},           {u"[", 91},          {u"]", 93},           {u".", 46},
    {u":", 58},           {u"-", 45},          {u"/", 47},           {u"*", 42},
    {u"+", 43},           {u"-", 45},          {u"=", 61},           {u">", 62},
    {u"<", 60},           {u"@", 64},
};
// Counted from the array itself, so adding or removing an entry keeps the count right.
const int32_t MsaccessTokenNameCount = static_cast<int32_t>(std::size(MsaccessTokenNameTable));

const TRWord MsaccessKeywordNameTable[] = {
    {u"ACTION", 408},     {u"ADD", 275},       {u"ALTER", 278},      {u"BETWEEN", 285},
    {u"CHAR", 289},       {u"CHECK", 411},     {u"CROSS", 470},      {u"DATE", 298},
    {u"DAY", 467},        {u"DEFAULT", 406},   {u"ELSE", 425},       {u"EXISTS", 306},
    {u"EXTRACT", 424},    {u"FLOAT", 308},     {u"FOR", 400},        {u"FOREIGN", 311},
    {u"INNER", 328},      {u"INT", 322},       {u"INTERVAL", 463},   {u"INTEGER", 323},
    {u"LEVEL", 335},      {u"LEFT", 334},      {u"LONG", 339},       {u"MATCH", 410},
    {u"NATURAL", 471},    {u"NOWAIT", 399},    {u"NUMBER", 349},     {u"OF", 402},
    {u"OTHERS", 475},     {u"OPTION", 353},    {u"PARTIAL", 412},    {u"PRAGMA", 472},
    {u"PRIOR", 460},      {u"RIGHT", 365},     {u"SERIALLY_REUSABLE", 474},
    {u"SET", 367},        {u"START", 489},     {u"SMALLINT", 373},   {u"THEN", 426},
    {u"VARCHAR", 392},    {u"WAIT", 398},      {u"WITH", 394},       {u"YEAR", 468},
    {u"AT", 486},         {u"BOTH", 423},      {u"BOOLEAN", 288},    {u"CHARACTER", 290},
    {u"DATABASE", 297},   {u"DOUBLE", 302},    {u"END", 428},        {u"ESCAPE", 478},
    {u"EXCEPT", 466},     {u"FULL", 404},      {u"KEY", 333},        {u"LEADING", 422},
    {u"LOCAL", 419},      {u"MAX", 342},       {u"MIN", 344},        {u"NCHAR", 415},
    {u"NUMERIC", 350},    {u"ONLY", 401},      {u"OUTER", 356},      {u"PERCENT", 359},
    {u"PRIMARY", 361},    {u"PROCEDURE", 362}, {u"READ", 403},       {u"REAL", 363},
    {u"REFERENCES", 364}, {u"RESTRICT", 409},  {u"RESTRICT_REFERENCES", 473},
    {u"SOME", 374},       {u"SQL", 461},       {u"SQLERRM", 464},    {u"SUM", 371},
    {u"TEMPORARY", 413},  {u"TIME", 379},      {u"TRAILING", 421},   {u"TYPECAST", 488},
    {u"USING", 405},      {u"VALUE", 390},     {u"WHEN", 427},       {u"BULK", 465},
    {u"ZONE", 418},
};
const int32_t MsaccessKeywordNameCount =
    static_cast<int32_t>(std::size(MsaccessKeywordNameTable));

// A function-local static, built once on the first call and then returned to every caller.
const TLzGrammar& TLzParserMsaccessSql::Grammar() {
  static const TLzGrammar grammar(BisonTables(), MsaccessTokenNameTable, MsaccessTokenNameCount,
                                  MsaccessKeywordNameTable, MsaccessKeywordNameCount,
                                  TLzLoopConfig::MsAccess());
  return grammar;
}

TLzParserMsaccessSql::TLzParserMsaccessSql() : TLzLalrParser(Grammar()) { ParserKind = 8; }

// The base stores the keyword only as a field; here it also joins the node's own tokens.
TLz_SelectDistinct* TLzParserMsaccessSql::Distinct(uint8_t Kind, TSourceToken* Keyword) {
  TLz_SelectDistinct* d = TLzCustomParser::Distinct(Kind, Keyword);
  KeepToken(d, Keyword);
  return d;
}

// A call written with empty parentheses: no argument list and, through the base's default, no
// analytic part. Name must be a TLz_Attr.
TLz_FuncCall* TLzParserMsaccessSql::Call(TLz_Node* Name, TSourceToken* LParen,
                                         TSourceToken* RParen) {
  return TLzCustomParser::Call(static_cast<TLz_Attr*>(Name), LParen, nullptr, RParen);
}

TLz_Node* TLzParserMsaccessSql::NewInsert(TSourceToken* Insert, TSourceToken* Into,
                                          TLz_Node* Target, TLz_Node* Source,
                                          bool QueryTarget) {
  auto* i = CreateNode<TLz_InsertStmt>();
  // The query is wrapped in a table reference made after the insert node, so TargetTable holds a
  // reference rather than the query itself.
  if (QueryTarget) {
    auto* t = CreateNode<TLz_TableRef>();
    t->TableItem = Target;
    Target = t;
  }
  i->TargetTable = static_cast<TLz_TableRef*>(Target);
  i->ValueClause = Source;
  // From an insert_rest source, the values, reserved node and select are copied onto the
  // statement; any other source is kept only as ValueClause.
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Source)) {
    i->ValuesList = rest->ValuesList;
    i->ReservedNode = rest->ReservedNode;
    i->SelectSource = rest->SelectSource;
  }
  i->ReservedInt = 0;
  // IntoKeyword is cleared only when INTO is missing; with INTO it keeps the node's default.
  if (!Into) i->IntoKeyword = 0;
  KeepToken(i, Insert);
  KeepToken(i, Into);
  return i;
}

void TLzParserMsaccessSql::References(TLzConstraint* Constraint, TSourceToken* References,
                                      TLz_Node* Table, TLz_DummyNode* Columns,
                                      TLz_DummyNode* Match, TLz_DummyNode* Actions) {
  // Built through the base's RefClause, so Columns, Match and Actions must all be non-null holders
  // here.
  Constraint->SetRefClause(RefClause(References, Table, Columns, Match, Actions));
}

// Goes through KeptValue so that NodeList owns the value node.
TLzVisitedAbs* TLzParserMsaccessSql::ValueNode(TSourceToken* Token) { return KeptValue(Token); }

}  // namespace qs
