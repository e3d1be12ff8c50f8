/*
 * Parses T-SQL batches on the shared LALR parser and shapes the token stream for it. MarkGoLines
 * recodes GO tokens in a token list, and NextTokenCode reports WITH followed by CHECK OPTION as
 * one code. During parsing, CollectRawTokens reads some statements as raw tokens up to a line
 * break or the next statement start. Wrap and CompleteTopLevel track each statement's token range
 * through RawStatementStart and LastShiftedIndex, and ErrorStatement recovers by keeping the
 * offending line as a raw statement. The other builders make the dialect's nodes through
 * CreateNode.
 */
#include "parse/mssql/lzparsemssql.h"

#include <algorithm>
#include <iterator>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "rtl/exceptions.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"

namespace qs {

const TRWord MssqlTokenNameTable[] = {
    {u"Identifier", 264}, {u"Select", 467},      {u"Insert", 425},     {u"Update", 484},
    {u"Delete", 405},     {u"From", 415},        {u"Where", 492},      {u"Group", 417},
    {u"Having", 418},     {u"Order", 453},       {u"And", 386},        {u"Or", 452},
    {u"Not", 442},        {u"Is", 429},          {u"Null", 444},       {u"Distinct", 407},
    {u"Any", 387},        {u"All", 384},         {u"As", 388},         {u",", 44},
    {u"By", 392},         {u"Asc", 389},         {u"Desc", 406},       {u"In", 421},
    {u"Like", 431},       {u"Minus", 435},       {u"Union", 482},      {u"intersect", 427},
    {u"CREATE", 400},     {u"DROP", 408},        {u"INDEX", 423},      {u"INTO", 428},
    {u"JOIN", 821},       {u"CASCADE", 518},     {u"UNIQUE", 483},     {u"ON", 449},
    {u"REVOKE", 461},     {u"TABLE", 477},       {u"TRIGGER", 480},    {u"USER", 485},
    {u"VALUES", 487},     {u"CASE", 291},        {u"CAST", 519},       {u"CLOSE", 293},
    {u"COMMIT", 535},     {u"CONSTRAINT", 543},  {u"CONSTRAINTS", 544}, {u"COUNT", 550},
    {u"CURSOR", 299},     {u"FUNCTION", 319},    {u"OVERLAPS", 833},   {u"PACKAGE", 339},
    {u"PASSWORD", 703},   {u"SEQUENCE", 758},    {u"TIMESTAMP", 791},  {u"TOP", 855},
    {u"TRANSACTION", 795}, {u"TRIGGERS", 797},   {u"TRIM", 848},       {u"TRUNCATE", 798},
    {u"TYPE", 373},       {u"(", 40},            {u")", 41},           {u"[", 91},
    {u"]", 93},           {u".", 46},            {u":", 58},           {u"-", 45},
    {u"/", 47},           {u"*", 42},            {u"+", 43},           {u"=", 61},
    {u">", 62},           {u"<", 60},            {u"@", 64},
};
const int32_t MssqlTokenNameCount = static_cast<int32_t>(std::size(MssqlTokenNameTable));

// Several entries are keywords of other dialects whose codes never occur here.
const TRWord MssqlKeywordNameTable[] = {
    {u"ACCESS", 382},       {u"ACTION", 831},      {u"ADD", 383},          {u"ALTER", 385},
    {u"BETWEEN", 391},      {u"BYTE", 836},        {u"CHAR", 393},         {u"CHECK", 394},
    {u"COMMENT", 397},      {u"CONNECT", 399},     {u"CONSTANT", 296},     {u"CROSS", 822},
    {u"CURRENT", 401},      {u"DATE", 402},        {u"DAY", 842},          {u"DECIMAL", 403},
    {u"DEFAULT", 404},      {u"ELSE", 409},        {u"ELSIF", 311},        {u"EXISTS", 411},
    {u"EXIT", 315},         {u"EXTRACT", 847},     {u"FILE", 412},         {u"FIRST", 858},
    {u"FETCH", 317},        {u"FLOAT", 413},       {u"FOR", 414},          {u"FOREIGN", 597},
    {u"FORALL", 859},       {u"GRANT", 416},       {u"GOTO", 321},         {u"IMMEDIATE", 420},
    {u"INNER", 827},        {u"INT", 617},         {u"INTERVAL", 845},     {u"INCREMENT", 422},
    {u"INITIAL", 424},      {u"INTEGER", 426},     {u"LEVEL", 430},        {u"LEFT", 825},
    {u"LOCK", 432},         {u"LONG", 433},        {u"LOOP", 327},         {u"MATCH", 828},
    {u"MATCHED", 860},      {u"MAP", 854},         {u"MODE", 437},         {u"MODIFY", 438},
    {u"MONITORING", 861},   {u"MONTH", 843},       {u"NATURAL", 331},      {u"NATURALN", 332},
    {u"NOMONITORING", 862}, {u"NOTHING", 685},     {u"NOWAIT", 443},       {u"NULLS", 445},
    {u"NUMBER", 446},       {u"OF", 447},          {u"OTHERS", 337},       {u"OPTION", 451},
    {u"PARTIAL", 829},      {u"PARTITION", 340},   {u"PRAGMA", 344},       {u"PRIOR", 455},
    {u"PRIVILEGES", 456},   {u"PUBLIC", 457},      {u"RAW", 458},          {u"RAISE", 863},
    {u"RIGHT", 826},        {u"RENAME", 459},      {u"REVERSE", 354},      {u"RECORD", 349},
    {u"ROW", 462},          {u"ROWTYPE", 355},     {u"ROWCOUNT", 864},     {u"ROWNUM", 465},
    {u"SECOND", 839},       {u"SHARE", 470},       {u"SESSION", 468},      {u"SET", 469},
    {u"SIZE", 471},         {u"START", 473},       {u"SMALLINT", 472},     {u"SUCCESSFUL", 474},
    {u"SYNONYM", 475},      {u"SYSDATE", 476},     {u"TIES", 865},         {u"THEN", 478},
    {u"TO", 479},           {u"UID", 481},         {u"VALIDATE", 486},     {u"VARCHAR", 488},
    {u"VARCHAR2", 489},     {u"VIEW", 490},        {u"WAIT", 820},         {u"WHENEVER", 491},
    {u"WHILE", 378},        {u"WITH", 493},        {u"YEAR", 844},         {u"ACCOUNT", 496},
    {u"AFTER", 499},        {u"ARRAY", 278},       {u"AT", 282},           {u"BEFORE", 510},
    {u"BEGIN", 286},        {u"BFILE", 511},       {u"BITMAP", 512},       {u"BINARY_INTEGER", 287},
    {u"BLOB", 513},         {u"BLOCK", 514},       {u"BODY", 288},         {u"BOTH", 849},
    {u"BOOLEAN", 289},      {u"CACHE", 515},       {u"CHAINED", 521},      {u"CHARACTER", 523},
    {u"CHECKPOINT", 525},   {u"CLOB", 529},        {u"COMMITTED", 852},    {u"COST", 549},
    {u"CYCLE", 555},        {u"DATABASE", 300},    {u"DEC", 562},          {u"DECLARE", 305},
    {u"DECODE", 857},       {u"DEFERRABLE", 563},  {u"DEFERRED", 564},     {u"DOUBLE", 573},
    {u"DUMP", 574},         {u"EACH", 575},        {u"END", 312},          {u"ESCAPE", 578},
    {u"EXCEPT", 958},       {u"EXCEPTION", 314},   {u"EXECUTE", 585},      {u"EXPLAIN", 866},
    {u"EXTEND", 867},       {u"EXTERNALLY", 590},  {u"FORCE", 596},        {u"FULL", 823},
    {u"GLOBAL", 600},       {u"GLOBALLY", 601},    {u"GLOBAL_NAME", 602},  {u"HOUR", 841},
    {u"IF", 322},           {u"INSTEAD", 616},     {u"ISOLATION", 619},    {u"ISOPEN", 868},
    {u"KEY", 622},          {u"LAST", 856},        {u"LEADING", 850},      {u"LOB", 630},
    {u"LOCAL", 631},        {u"LOCATOR", 869},     {u"LOG", 632},          {u"MAX", 328},
    {u"MAXVALUE", 647},     {u"MEMBER", 648},      {u"MERGE", 870},        {u"MIN", 329},
    {u"MINUTE", 840},       {u"MINVALUE", 651},    {u"MOVE", 653},         {u"MOVEMENT", 871},
    {u"NATIONAL", 656},     {u"NCHAR", 657},       {u"NCLOB", 659},        {u"NESTED", 661},
    {u"NO", 830},           {u"NOCACHE", 672},     {u"NOCYCLE", 673},      {u"NOFORCE", 674},
    {u"NOMAXVALUE", 676},   {u"NOMINVALUE", 853},  {u"NOORDER", 678},      {u"NORELY", 872},
    {u"NOTFOUND", 873},     {u"FOUND", 874},       {u"NUMERIC", 686},      {u"NVARCHAR2", 687},
    {u"OBJECT", 688},       {u"ONLY", 695},        {u"OPEN", 336},         {u"OUT", 338},
    {u"OUTER", 875},        {u"PERCENT", 714},     {u"PLS_INTEGER", 341},  {u"POSITIVE", 342},
    {u"POSITIVEN", 343},    {u"PRECISION", 719},   {u"PRIMARY", 721},      {u"PROCEDURE", 346},
    {u"PURGE", 876},        {u"READ", 729},        {u"REAL", 348},         {u"REF", 350},
    {u"REFERENCES", 734},   {u"REPLACE", 737},     {u"RESET", 738},        {u"RESTRICT", 832},
    {u"RESTRICTED", 741},   {u"RETURN", 353},      {u"RETURNING", 742},    {u"ROLE", 744},
    {u"ROLES", 745},        {u"ROLLBACK", 494},    {u"ROWLABEL", 464},     {u"RULE", 747},
    {u"SAVEPOINT", 495},    {u"SCHEMA", 357},      {u"SERIALIZABLE", 759}, {u"SNAPSHOT", 766},
    {u"SOME", 767},         {u"SORT", 768},        {u"SQL", 361},          {u"SQLCODE", 362},
    {u"SQLERROR", 771},     {u"SQLERRM", 363},     {u"STATISTICS", 775},   {u"STORE", 778},
    {u"SUBTYPE", 366},      {u"SUM", 367},         {u"TEMPORARY", 787},    {u"TIME", 790},
    {u"TRAILING", 851},     {u"TYPECAST", 834},    {u"UNTIL", 807},        {u"USAGE", 811},
    {u"USE", 374},          {u"USING", 812},       {u"UROWID", 846},       {u"VALUE", 814},
    {u"VARRAY", 815},       {u"VARYING", 816},     {u"WHEN", 377},         {u"WITHOUT", 817},
    {u"WORK", 379},         {u"WRITE", 380},       {u"BULK", 290},         {u"COLLECT", 824},
    {u"INDICATOR", 324},    {u"ZONE", 838},
};
const int32_t MssqlKeywordNameCount = static_cast<int32_t>(std::size(MssqlKeywordNameTable));

// Codes that open a statement, tkLabel included. CollectRawTokens consults them through
// IsStatementStart to decide where a raw statement ends.
const int32_t MssqlStatementStartTokens[] = {
    467, 425, 484, 405, 400, 385, 535, 494, 890, 286, 322, 353,
    884, 374, 885, 305, 886, 546, 378, 336, 293, 560, 585, 887,
    469, 408, 877, 317, 312, 920, 919, 878, 508, 461, tkLabel,
};
const int32_t MssqlStatementStartCount =
    static_cast<int32_t>(std::size(MssqlStatementStartTokens));

// A linear search, so the order of the table does not matter.
bool IsStatementStart(int32_t Code) noexcept {
  return std::find(std::begin(MssqlStatementStartTokens), std::end(MssqlStatementStartTokens),
                   Code) != std::end(MssqlStatementStartTokens);
}

const TLzGrammar& TLzParserMssqlSql::Grammar() {
  static const TLzGrammar grammar(BisonTables(), MssqlTokenNameTable, MssqlTokenNameCount,
                                  MssqlKeywordNameTable, MssqlKeywordNameCount,
                                  TLzLoopConfig::Mssql());
  return grammar;
}

TLzParserMssqlSql::TLzParserMssqlSql() : TLzLalrParser(Grammar()) { ParserKind = 5; }

namespace {

// GO on a GO line, and its repeat count (see MarkGoLines).
constexpr int32_t kGo = 885, kGoCount = 295;

// A token counts as a line break by either its code or its type.
bool IsLineBreak(const TSourceToken* Token) {
  return Token->TokenCode == tkNewline || Token->TokenType == ttNewline;
}

}  // namespace

// Reads the rest of a raw statement token by token. A SET keeps the tokens in its own token list;
// the drop, begin-tran, raiserror and truncate-table kinds keep them in a _TMssqlDummyStmt's raw
// list. Any other node, or one of those kinds that is not such a dummy, takes nothing.
void TLzParserMssqlSql::CollectRawTokens(TLz_Node* Node, TSourceToken* FirstToken) {
  if (!Node) return;
  TSourceTokenList* target = nullptr;
  bool keepsLineBreaks = false;
  if (Node->NodeKind == nkMssqlSet) {
    target = Node->Tokens.get();
    keepsLineBreaks = true;  // a SET option ends at its line break
  } else if (Node->NodeKind == nkMssqlDrop || Node->NodeKind == nkMssqlBeginTran ||
             Node->NodeKind == nkMssqlRaiserror || Node->NodeKind == nkMssqlTruncateTable) {
    if (auto* dummy = dynamic_cast<_TMssqlDummyStmt*>(Node)) target = dummy->RawTokens.get();
  }
  if (!target) return;
  // The keyword already read goes first.
  if (FirstToken) target->Add(FirstToken);

  // The next solid token after the one just read opens a statement. Where that token stands
  // is kept, so that a long run of line breaks and comments is passed over once.
  int32_t solidAt = 0;
  // solidAt only moves forward: it starts no earlier than TokenCursor and keeps the place found by
  // the previous call.
  auto statementFollows = [this, &solidAt]() {
    if (!TokenList) return false;
    solidAt = std::max(solidAt, TokenCursor);
    while (solidAt < TokenList->Count() && !TokenList->Items(solidAt)->IsSolid()) ++solidAt;
    return solidAt < TokenList->Count() && IsStatementStart(TokenList->Items(solidAt)->TokenCode);
  };

  for (;;) {
    int32_t code = NextTokenCode(false);
    // A negative code is treated as the end of input.
    if (code < 0) code = 0;
    // The token just read becomes the parser's lookahead: 0 at the end, so the parser sees end of
    // input next. It is reset to -1 below when the token is taken into the statement, so that a
    // fresh one is read.
    LookaheadCode = code;
    if (code == 0) {
      // The last token read before the end, passing back over the end token (when the
      // list holds one) and the final line break; a token that took the input's last line
      // break into itself (an unclosed bracket) stays in the statement.
      int32_t last = TokenCursor - 1;
      // Example: with [X, line break, end] and the cursor past the end token, last steps back over
      // the end token and the line break to X.
      while (last >= 0 && TokenList && last < TokenList->Count() &&
             (TokenList->Items(last)->TokenCode == 0 || IsLineBreak(TokenList->Items(last))))
        --last;
      LastShiftedIndex = last;
      return;
    }
    TSourceToken* token = LexValue.Token;
    const bool lineBreak = IsLineBreak(token);
    // There are three ways to stop. A SET stops at its first line break. Any kept statement stops
    // at a line break whose next solid token opens a statement. A SET also stops after any token
    // whose next solid token opens a statement. In each case the stopping token itself is kept.
    if ((keepsLineBreaks && lineBreak) || (lineBreak && statementFollows()) ||
        (keepsLineBreaks && statementFollows())) {
      target->Add(token);
      LookaheadCode = -1;
      LastShiftedIndex = TokenCursor - 1;
      return;
    }
    if (!lineBreak) target->Add(token);  // a kept statement drops its inner line breaks
  }
}

int32_t TLzParserMssqlSql::NextTokenCode(bool SkipTrivia) {
  constexpr int32_t kWith = 493, kCheck = 394, kOption = 451, kCheckOptionWith = 297;
  const int32_t code = TLzLalrParser<mssqlYYSType>::NextTokenCode(SkipTrivia);
  // Looks ahead after WITH without moving the cursor, passing over non-solid tokens and tokens of
  // Status 1. If CHECK and then OPTION follow, WITH is reported as kCheckOptionWith. The scan
  // stops at the end token or at the first other solid token, so WITH CHECK alone stays WITH.
  if (code != kWith || !TokenList) return code;
  int32_t seen = 0;
  for (int32_t i = TokenCursor; i < TokenList->Count(); ++i) {
    const TSourceToken* t = TokenList->Items(i);
    if (t->TokenCode == 0) break;
    if (!t->IsSolid() || t->Status == 1) continue;
    if (t->TokenCode != (seen == 0 ? kCheck : kOption)) break;
    if (++seen == 2) return kCheckOptionWith;
  }
  return code;
}

TLz_Node* TLzParserMssqlSql::Expr(TLzOpType OpType, TSourceToken* Op, TLz_Node* Left,
                                  TLz_Node* Right) {
  return MakeExpression(OpType, Op, Left, Right);
}

TLz_Node* TLzParserMssqlSql::Wrap(TLz_Node* Node, TSqlStatementType Type) {
  auto* w = CreateNode<_TMssqlStmt>();
  w->StmtNode = Node;
  // Where the statement stands: a nested one has no token list of its own, and one that its
  // printer gives no text for is written as these tokens.
  if (TokenList && 0 <= ReducedFirstIndex && ReducedFirstIndex <= LastShiftedIndex &&
      LastShiftedIndex < TokenList->Count()) {
    w->SourceFirst = TokenList->Items(ReducedFirstIndex);
    w->SourceLast = TokenList->Items(LastShiftedIndex);
  }
  // The callback gets the range from RawStatementStart through LastShiftedIndex; the next raw
  // statement then starts just after it.
  if (OnGetRawSqlStatement) OnGetRawSqlStatement(w, Type, RawStatementStart, LastShiftedIndex);
  RawStatementStart = LastShiftedIndex + 1;
  return w;
}

// Marks where a top-level statement ends, moves the raw start past it and adds it to
// StatementNodes. Only then does it call OnStatementParsed, so the handler finds the statement
// already in the list.
void TLzParserMssqlSql::CompleteTopLevel(TLz_Node* Stmt) {
  if (!Stmt) return;
  Stmt->SetEndTokenIndex(LastShiftedIndex);
  RawStatementStart = LastShiftedIndex + 1;
  StatementNodes.Add(Stmt);
  if (OnStatementParsed) OnStatementParsed(this, Stmt);
}

TLz_Node* TLzParserMssqlSql::ErrorStatement() {
  auto* w = CreateNode<_TMssqlStmt>();
  auto* d = CreateNode<_TMssqlDummyStmt>();
  TempNode1 = d;
  d->NodeKind = nkMssqlError;
  w->StmtNode = d;
  // The index of the token just read, the one that failed to parse. The cursor is rewound to GO
  // only when GO really is that token.
  const int32_t offending = TokenCursor - 1;
  if (CurrentToken && CurrentToken->TokenCode == kGo && TokenList && offending >= 0 &&
      offending < TokenList->Count() && TokenList->Items(offending) == CurrentToken) {
    // A GO line ends the batch and the statement with it: GO is read again, as a statement
    // of its own.
    TokenCursor = offending;
    TempToken = CurrentToken;
  } else {
    // Keep the rest of the offending line, its line break included: a line end that the
    // joining of lines left out ends it too.
    TempToken = NextToken(false);
    while (TempToken && !IsLineBreak(TempToken) && !TempToken->JoinedLineEnd) TempToken = NextToken(false);
  }
  // The statement ends at the last token consumed: just before a rewound GO, or at the end of the
  // skipped line.
  LastShiftedIndex = TokenCursor - 1;
  // A statement nested in an IF, WHILE, ELSE or block keeps only its own tokens: those of
  // the enclosing phrases (IF and its condition, ELSE, BEGIN) are printed by them.
  const int32_t first = std::max(RawStatementStart, RecoveryStackEnd + 1);
  // Raw tokens are copied only when a raw start is known. They run from the later of that start
  // and the recovery point through the last consumed token.
  if (RawStatementStart >= 0 && TokenList)
    for (int32_t i = first; i <= TokenCursor - 1 && i < TokenList->Count(); ++i)
      d->RawTokens->Add(TokenList->Items(i));
  if (OnGetRawSqlStatement)
    OnGetRawSqlStatement(w, sstUnknown, RawStatementStart, LastShiftedIndex);
  // The next raw statement starts at the cursor, so a rewound GO opens it.
  RawStatementStart = TokenCursor;
  if (!TempToken) ActionFlag = 1;  // a batch that ends in an error is still accepted
  return w;
}

// A placeholder statement that only its kind tells apart; callers add the tokens and fields.
TLz_Node* TLzParserMssqlSql::DummyStmt(TLzNodeKind Kind) {
  auto* d = CreateNode<_TMssqlDummyStmt>();
  d->NodeKind = Kind;
  return d;
}

void TLzParserMssqlSql::AttachTsqlClauses(TLz_SelectStmt* Select, TLz_Node* Compute,
                                          TLz_Node* Option) {
  // A null select is left alone. Both checks run before anything is set, so a throw leaves the
  // select as it was.
  if (!Select) return;
  // A second one would replace the first, whose text would then be lost.
  if (Compute && Select->ComputeClause) throw Exception(u"Multiple COMPUTE clauses not allowed");
  if (Option && Select->OptionClause) throw Exception(u"Multiple OPTION clauses not allowed");
  if (Compute) Select->ComputeClause = static_cast<TLz_MssqlCompute*>(Compute);
  if (Option) Select->OptionClause = static_cast<TLz_MssqlOptionClause*>(Option);
  // The new clauses then get their parenthesis depth, as the shared clauses do.
  CloseParensBeforeClauses(Select);
}

TLz_Node* TLzParserMssqlSql::NewFetch(TSourceToken* Fetch, TLz_DummyNode* Orientation,
                                      TSourceToken* Global, TSourceToken* Cursor,
                                      TLz_DummyNode* Into, bool CursorIsVariable) {
  auto* f = CreateNode<_TMssqlFetch>();
  f->Orientation = Orientation;
  f->CursorToken = Cursor;
  // IsGlobal comes from whether the GLOBAL word was written; the orientation and INTO holders are
  // stored as given.
  f->IsGlobal = Global != nullptr;
  f->IntoClause = Into;
  KeepToken(f, Fetch);
  KeepToken(f, Global);
  // A cursor variable also joins the node's tokens; a cursor name is only referenced through
  // CursorToken.
  if (CursorIsVariable) KeepToken(f, Cursor);
  return f;
}

TLz_Node* TLzParserMssqlSql::CursorStmt(TLzNodeKind Kind, TSourceToken* Keyword,
                                        TSourceToken* Global, TSourceToken* Cursor) {
  auto* d = static_cast<_TMssqlDummyStmt*>(DummyStmt(Kind));
  // The cursor token is only referenced; the keyword and the GLOBAL word join the dummy's tokens.
  d->CursorToken = Cursor;
  d->IsGlobal = Global != nullptr;
  KeepToken(d, Keyword);
  KeepToken(d, Global);
  return d;
}

TLz_Node* TLzParserMssqlSql::NewCursorDeclare(TSourceToken* Declare, TSourceToken* Name,
                                              TSourceToken* Mode, TSourceToken* Cursor,
                                              TLz_List* Options, TSourceToken* For,
                                              TLz_Node* Query) {
  auto* d = CreateNode<_TMssqlDeclare>();
  // Every cursor declaration built here gets DeclareKind 2. The name and mode tokens are only
  // referenced, while DECLARE, CURSOR and FOR join the node's tokens.
  d->DeclareKind = 2;
  d->CursorName = Name;
  d->CursorMode = Mode;
  d->CursorOptions = Options;
  d->CursorQuery = Query;
  KeepToken(d, Declare);
  KeepToken(d, Cursor);
  KeepToken(d, For);
  return d;
}

TLz_Node* TLzParserMssqlSql::NewExecute(TSourceToken* Exec, TSourceToken* Status,
                                        TSourceToken* Assign, TLz_DummyNode* Module,
                                        TLz_List* Args, TSourceToken* With,
                                        TSourceToken* Recompile) {
  auto* e = CreateNode<_TMssqlExecute>();
  // Every token of the statement is held in a field; none joins the node's token list.
  e->ExecToken = Exec;
  e->StatusVar = Status;
  e->StatusEqual = Assign;
  e->Module = Module;
  e->Arguments = Args;
  e->WithToken = With;
  e->RecompileToken = Recompile;
  return e;
}

TLz_Node* TLzParserMssqlSql::KeptStmt(TSourceToken* Keyword) {
  // Built as a dummy of kind nkMssqlRaiserror. The keyword joins its tokens and, through
  // CollectRawTokens, also starts its raw list, which then runs to the statement's end.
  TLz_Node* d = DummyStmt(nkMssqlRaiserror);
  KeepToken(d, Keyword);
  CollectRawTokens(d, Keyword);
  return d;
}

TLz_Node* TLzParserMssqlSql::NewGo(TSourceToken* Go, TSourceToken* Count) {
  auto* g = CreateNode<_TMssqlGo>();
  g->ArgumentToken = Count;
  // Without a count, GO repeats once. With one, IntegerOf gives the number: GO 5 gives 5, and a
  // count that is not plain digits gives 0.
  g->RepeatCount = Count ? IntegerOf(Count) : 1;
  KeepToken(g, Go);
  return g;
}

// Recodes GO tokens in place, so it affects only tokens the parser has not read yet. A GO that
// GoLineAt accepts keeps its code, and the count token it reports, if any, becomes kGoCount. Any
// other GO becomes an ordinary identifier.
void TLzParserMssqlSql::MarkGoLines(TSourceTokenList& Tokens) {
  for (int32_t i = 0; i < Tokens.Count(); ++i) {
    TSourceToken* t = Tokens.Items(i);
    if (t->TokenCode != kGo) continue;
    int32_t count = -1;
    if (Tokens.GoLineAt(i, &count)) {
      if (count >= 0) Tokens.Items(count)->TokenCode = kGoCount;
    } else {
      t->TokenCode = tkIdentifier;
      t->TokenType = ttIdentifier;
      t->Category = tcIdentifier;
    }
  }
}

TLz_Node* TLzParserMssqlSql::BeginTran(TSourceToken* Begin, TSourceToken* Tran,
                                       TLz_DummyNode* Mark) {
  TLz_Node* d = DummyStmt(nkMssqlBeginTran);
  KeepToken(d, Begin);
  KeepToken(d, Tran);
  // The mark holder is optional; its tokens follow BEGIN and TRAN in their own order.
  if (Mark)
    for (int32_t i = 0; i < Mark->Tokens->Count(); ++i) KeepToken(d, Mark->Tokens->Items(i));
  return d;
}

TLz_Node* TLzParserMssqlSql::NewProcedure(TSourceToken* Create, TSourceToken* ProcWord,
                                          TLz_Node* Name, TSourceToken* Semicolon,
                                          TSourceToken* LParen, TLz_List* Params,
                                          TSourceToken* RParen, TLz_DummyNode* With,
                                          TLz_DummyNode* Replication, TSourceToken* As,
                                          TLz_List* Body) {
  auto* p = CreateNode<_TMssqlCreateProcedure>();
  p->CreateKeyword = Create;
  p->ProcedureKeyword = ProcWord;
  p->ProcedureName = Name;
  p->Parameters = Params;
  // ParamsInParens shows whether a left parenthesis was written. The WITH and FOR REPLICATION
  // holders are optional, and each gives kind 0 when absent.
  p->ParamsInParens = LParen != nullptr;
  p->WithOptionKind = With ? With->IntSlot1 : 0;
  p->WithOptions = With;
  p->ForReplicationKind = Replication ? Replication->IntSlot1 : 0;
  p->ForReplication = Replication;
  p->Body = Body;
  KeepToken(p, Semicolon);
  KeepToken(p, LParen);
  KeepToken(p, RParen);
  KeepToken(p, As);
  return p;
}

TLz_Node* TLzParserMssqlSql::NewFunction(TSourceToken* Create, TSourceToken* Function,
                                         TLz_Node* Name, TSourceToken* LParen, TLz_List* Params,
                                         TSourceToken* RParen, TSourceToken* Returns,
                                         TLz_TypeName* Type, TLz_DummyNode* Table,
                                         TLz_DummyNode* With, TSourceToken* As, TLz_Node* Body,
                                         int32_t BodyKind) {
  auto* f = CreateNode<_TMssqlCreateFunction>();
  f->CreateKeyword = Create;
  f->FunctionName = Name;
  f->Parameters = Params;
  // A table holder makes ReturnKind 2 and leaves ReturnType unset; otherwise ReturnKind is 1 and
  // Type is stored.
  if (Table) {
    f->ReturnKind = 2;
    f->ReturnsTable = Table;
  } else {
    f->ReturnKind = 1;
    f->ReturnType = Type;
  }
  f->WithOptionKind = With ? With->IntSlot1 : 0;
  f->WithOptions = With;
  f->AsToken = As;
  f->Body = Body;
  f->BodyKind = BodyKind;
  KeepToken(f, Function);
  KeepToken(f, LParen);
  KeepToken(f, RParen);
  KeepToken(f, Returns);
  return f;
}

TLz_Node* TLzParserMssqlSql::ParamOption(TSourceToken* Varying, TSourceToken* Assign,
                                         TLz_Node* Default, TSourceToken* Output) {
  auto* o = CreateNode<_TMssql_opt_declaration_expr>();
  // VARYING and OUTPUT become flags and also join the node's tokens; the = token and the default
  // are only stored.
  o->HasVarying = Varying != nullptr;
  o->EqualToken = Assign;
  o->DefaultExpr = Default;
  o->HasOutput = Output != nullptr;
  KeepToken(o, Varying);
  KeepToken(o, Output);
  return o;
}

TLz_Node* TLzParserMssqlSql::TranStmt(TLzNodeKind Kind, TSourceToken* Keyword, int32_t Form,
                                      TSourceToken* Word, TSourceToken* Name) {
  auto* d = static_cast<_TMssqlDummyStmt*>(DummyStmt(Kind));
  // The keyword and the word after it join the tokens; the transaction name is only referenced.
  d->TranForm = Form;
  d->TranName = Name;
  KeepToken(d, Keyword);
  KeepToken(d, Word);
  return d;
}

TLz_Node* TLzParserMssqlSql::NewTop(TSourceToken* Top, TSourceToken* Count,
                                    TSourceToken* Percent, TSourceToken* With,
                                    TSourceToken* Ties) {
  auto* t = CreateNode<TLzTopClause>();
  // The count token is only referenced. PERCENT and WITH TIES set flags, and TOP, PERCENT, WITH
  // and TIES join the node's tokens in that order.
  t->NumberToken = Count;
  t->SetPercent(Percent != nullptr);
  t->SetWithties(Ties != nullptr);
  KeepToken(t, Top);
  KeepToken(t, Percent);
  KeepToken(t, With);
  KeepToken(t, Ties);
  return t;
}

TLz_DummyNode* TLzParserMssqlSql::Hint(TSourceToken* First, TSourceToken* Second) {
  // Both tokens are carried in the holder's first two token slots.
  TLz_DummyNode* h = Holder();
  h->TokenSlot1 = First;
  h->TokenSlot2 = Second;
  return h;
}

int32_t TLzParserMssqlSql::IntegerOf(const TSourceToken* Token) {
  // At most 9 digits, so the value stays below 1,000,000,000 and fits an int32_t. Null, empty,
  // longer or non-digit text gives 0. Example: 12 gives 1 × 10 + 2 = 12, while 1e3 gives 0.
  if (!Token || Token->Text.empty() || Token->Text.size() > 9) return 0;
  int32_t value = 0;
  for (char16_t c : Token->Text) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// A constant of kind 174 that holds the name token, both as ConstToken and in its token list.
TLz_Node* TLzParserMssqlSql::Collation(TSourceToken* Name) { return Const(174, Name); }

TLz_Node* TLzParserMssqlSql::NewInsert(TSourceToken* Insert, TSourceToken* Into,
                                       TLz_TableRef* Target, TLz_Node* Source,
                                       TLz_Node* Returning) {
  auto* i = CreateNode<TLz_InsertStmt>();
  i->TargetTable = Target;
  i->ValueClause = Source;
  // From an insert_rest source, the values, select and ExecSource are copied; any other source is
  // kept only as ValueClause.
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Source)) {
    i->ValuesList = rest->ValuesList;
    i->SelectSource = rest->SelectSource;
    i->ExecSource = rest->ExecSource;
  }
  i->ReturningClause = static_cast<TLzReturningClause*>(Returning);
  // Unlike in the MS Access builder, IntoKeyword is set in both cases.
  i->IntoKeyword = Into ? 1 : 0;
  KeepToken(i, Insert);
  KeepToken(i, Into);
  return i;
}

TLz_Node* TLzParserMssqlSql::NewAlterTable(TSourceToken* Alter, TSourceToken* Table,
                                           TLz_Node* Name, TLz_Node* Option) {
  auto* a = CreateNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->TableName = static_cast<TLz_Attr*>(Name);
  // The single option becomes a one-item list through MakeList.
  a->OptionList = MakeList(Option, true);
  return a;
}

TLzAlterTableOption* TLzParserMssqlSql::AlterColumn(TSourceToken* Alter, TSourceToken* Column,
                                                    TSourceToken* Name) {
  // Option kind 24, with the ALTER and COLUMN words and the column name held in fields.
  TLzAlterTableOption* o = AlterOption(24);
  o->AlterToken = Alter;
  o->AlterColumnToken = Column;
  o->AlterColumnName = Name;
  return o;
}

void TLzParserMssqlSql::RecogniseNamedType(TLz_TypeName* Type) {
  if (!Type->NameToken) return;
  // The name is lower-cased before comparing. Any other name, or a type without a name token,
  // keeps its TypeKind.
  const std::u16string word = LzLowerCase(Type->NameToken->GetText());
  if (LzWideCompareText(word, u"text") == 0) Type->TypeKind = 78;
  else if (LzWideCompareText(word, u"ntext") == 0) Type->TypeKind = 79;
  else if (LzWideCompareText(word, u"image") == 0) Type->TypeKind = 80;
  else if (LzWideCompareText(word, u"smallmoney") == 0) Type->TypeKind = 28;
}

TLz_Node* TLzParserMssqlSql::References(TLzConstraint* Constraint, TSourceToken* References,
                                        TLz_Node* Table, TLz_DummyNode* Columns,
                                        TLz_DummyNode* Match, TLz_DummyNode* Actions) {
  // Unlike the base's RefClause, every holder here is optional, and a negative action code leaves
  // that action unset. The constraint receives the clause and is itself returned.
  auto* r = CreateNode<TLzConstraintRefClause>();
  r->ReferencesToken = References;
  r->RefTable = Table;
  if (Columns) {
    r->ColumnList = Columns->Items;
    r->RefColumns = Columns;
  }
  if (Match) {
    r->SetMatchType(static_cast<uint8_t>(Match->IntSlot1));
    r->MatchWords = Match;
  }
  if (Actions) {
    r->SetRefActions(static_cast<uint8_t>(Actions->IntSlot1));
    if (Actions->IntSlot2 >= 0) r->SetOnDeleteAction(static_cast<uint8_t>(Actions->IntSlot2));
    if (Actions->IntSlot3 >= 0) r->SetOnUpdateAction(static_cast<uint8_t>(Actions->IntSlot3));
    r->ActionWords = Actions;
  }
  Constraint->SetRefClause(r);
  return Constraint;
}

}  // namespace qs
