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

const TLzGrammar& TLzParserMsaccessSql::Grammar() {
  static const TLzGrammar grammar(BisonTables(), MsaccessTokenNameTable, MsaccessTokenNameCount,
                                  MsaccessKeywordNameTable, MsaccessKeywordNameCount,
                                  TLzLoopConfig::MsAccess());
  return grammar;
}

TLzParserMsaccessSql::TLzParserMsaccessSql() : TLzLalrParser(Grammar()) { ParserKind = 8; }

namespace {

void Keep(TLz_Node* Node, TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}

}  // namespace

TLz_DummyNode* TLzParserMsaccessSql::Holder() { return CreateNode<TLz_DummyNode>(); }

TLz_List* TLzParserMsaccessSql::Append(TLz_List* List, TLzVisitedAbs* Item,
                                       TSourceToken* Separator) {
  TLz_List* list = AppendToList(List, Item, true);
  // The list may have wrapped a raw select: the separator goes to the item it holds now.
  if (Separator && list && list->Count() > 0)
    SetItemSeparator(list->Items(list->Count() - 1), Separator);
  return list;
}

TLz_Node* TLzParserMsaccessSql::ParenExpr(TLzVisitedAbs* Content, TSourceToken* LParen,
                                          TSourceToken* RParen) {
  TLz_Node* e = MakeExpression(Expr_Parenthesis, nullptr, static_cast<TLz_Node*>(Content), nullptr);
  Keep(e, LParen);
  Keep(e, RParen);
  return e;
}

TLz_Attr* TLzParserMsaccessSql::NameOf(TSourceToken* Token) {
  auto* name = CreateNode<TLz_Attr>();
  name->HeadToken = Token;
  name->ReservedInt1 = 0;
  name->ReservedInt2 = 0;
  return name;
}

TLz_Node* TLzParserMsaccessSql::Const(uint8_t Kind, TSourceToken* Token) {
  auto* c = CreateNode<TLz_A_Const>();
  c->ConstKind = Kind;
  c->ConstToken = Token;
  Keep(c, Token);
  return c;
}

// The ")" goes after every "(" already in front of the select; the "(" goes first.
void TLzParserMsaccessSql::WrapInParens(TLz_SelectStmt* Select, TSourceToken* LParen,
                                        TSourceToken* RParen) {
  if (!Select) return;
  Select->Tokens->Insert(2 * (Select->OuterParenCount + Select->InnerParenCount), RParen);
  Select->Tokens->Insert(0, LParen);
  ++Select->OuterParenCount;
}

TLz_SelectDistinct* TLzParserMsaccessSql::Distinct(uint8_t Kind, TSourceToken* Keyword) {
  auto* d = CreateNode<TLz_SelectDistinct>();
  d->DistinctKind = Kind;
  d->KeywordToken = Keyword;
  Keep(d, Keyword);
  return d;
}

TLz_Node* TLzParserMsaccessSql::Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts,
                                      bool MarkAlias) {
  auto* a = CreateNode<TLz_AliasClause>();
  a->AliasToken = Token;
  a->AliasParts = Parts;
  if (As) a->AsToken = As;  // without AS the node keeps its own "as" token
  a->HasAs = As ? 1 : 0;
  if (MarkAlias && Token) Token->DBObjType = dotAlias;
  return a;
}

void TLzParserMsaccessSql::SetParenList(TLz_TableRef* Table, TLz_List* List,
                                        TSourceToken* LParen, TSourceToken* RParen) {
  Table->ArgList = List;
  Table->HintsFlag = 0;
  Table->HasArgs = 1;
  Keep(Table, LParen);
  Keep(Table, RParen);
}

TLz_JoinExpr* TLzParserMsaccessSql::Join(int32_t Type, TLz_Node* Left, TLz_Node* Right,
                                         TLz_Node* Qualification, TLz_DummyNode* Words) {
  auto* j = CreateNode<TLz_JoinExpr>();
  j->JoinType = static_cast<uint8_t>(Type);
  j->LeftItem = Left;
  j->RightItem = Right;
  j->Qualification = static_cast<TLz_joinqual*>(Qualification);
  j->JoinWords = Words;
  return j;
}

TLz_FuncCall* TLzParserMsaccessSql::Call(TLz_Node* Name, TSourceToken* LParen,
                                         TSourceToken* RParen) {
  auto* f = CreateNode<TLz_FuncCall>();
  f->FuncName = static_cast<TLz_Attr*>(Name);
  f->LParenToken = LParen;
  f->RParenToken = RParen;
  return f;
}

TLz_Node* TLzParserMsaccessSql::NewInsert(TSourceToken* Insert, TSourceToken* Into,
                                          TLz_Node* Target, TLz_Node* Source,
                                          bool QueryTarget) {
  auto* i = CreateNode<TLz_InsertStmt>();
  if (QueryTarget) {
    auto* t = CreateNode<TLz_TableRef>();
    t->TableItem = Target;
    Target = t;
  }
  i->TargetTable = static_cast<TLz_TableRef*>(Target);
  i->ValueClause = Source;
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Source)) {
    i->ValuesList = rest->ValuesList;
    i->ReservedNode = rest->ReservedNode;
    i->SelectSource = rest->SelectSource;
  }
  i->ReservedInt = 0;
  if (!Into) i->IntoKeyword = 0;
  Keep(i, Insert);
  Keep(i, Into);
  return i;
}

TLz_Node* TLzParserMsaccessSql::NewDelete(TSourceToken* Delete, TSourceToken* From,
                                          TLz_Node* Target, TLz_DummyNode* FromClause,
                                          TLz_DummyNode* Where) {
  auto* d = CreateNode<TLz_DeleteStmt>();
  d->ReservedNode = nullptr;
  d->TargetTable = static_cast<TLz_TableRef*>(Target);
  d->FromList = FromClause->Items;
  d->FromClause = FromClause;
  d->WhereCondition = Where->NodeSlot1;
  d->WhereClause = Where;
  d->FromOmitted = From ? 0 : 1;
  Keep(d, Delete);
  Keep(d, From);
  return d;
}

TLz_CreateTableStmt* TLzParserMsaccessSql::NewCreateTable(TLz_DummyNode* Temporary,
                                                          TLz_Node* Name) {
  auto* c = CreateNode<TLz_CreateTableStmt>();
  c->TableKind = static_cast<uint8_t>(Temporary->IntSlot1);
  c->TemporaryNode = Temporary;
  c->TableName = static_cast<TLz_Attr*>(Name);
  return c;
}

TLzConstraint* TLzParserMsaccessSql::NewConstraint(uint8_t Type, uint8_t TableLevel) {
  auto* c = CreateNode<TLzConstraint>();
  c->IsTableLevel = TableLevel;
  c->ConstraintType = Type;
  return c;
}

TLz_Node* TLzParserMsaccessSql::NameConstraint(TSourceToken* Constraint, TSourceToken* Name,
                                               TLz_Node* Body) {
  if (auto* c = dynamic_cast<TLzConstraint*>(Body)) {
    c->ConstraintName = Name ? Name->Text : std::u16string();
    c->ConstraintToken = Constraint;
    c->NameToken = Name;
  }
  return Body;
}

TLzConstraint* TLzParserMsaccessSql::ForeignKey(TSourceToken* Foreign, TSourceToken* Key,
                                                TSourceToken* LParen, TLz_List* Columns,
                                                TSourceToken* RParen) {
  TLzConstraint* c = NewConstraint(ctForeignKey, 1);
  c->Columns = Columns;
  c->SetRefClause(nullptr);
  c->ForeignToken = Foreign;
  c->KeyToken = Key;
  c->LParenToken = LParen;
  c->RParenToken = RParen;
  return c;
}

void TLzParserMsaccessSql::References(TLzConstraint* Constraint, TSourceToken* References,
                                      TLz_Node* Table, TLz_DummyNode* Columns,
                                      TLz_DummyNode* Match, TLz_DummyNode* Actions) {
  auto* r = CreateNode<TLzConstraintRefClause>();
  Constraint->SetRefClause(r);
  r->ReferencesToken = References;
  r->RefTable = Table;
  r->ColumnList = Columns->Items;
  r->RefColumns = Columns;
  r->SetMatchType(static_cast<uint8_t>(Match->IntSlot1));
  r->MatchWords = Match;
  r->SetRefActions(static_cast<uint8_t>(Actions->IntSlot1));
  r->ActionWords = Actions;
  // An action that is not written hands on the holder's not-set value; RefActions says
  // which of the two codes mean anything.
  r->SetOnDeleteAction(static_cast<uint8_t>(Actions->IntSlot2));
  r->SetOnUpdateAction(static_cast<uint8_t>(Actions->IntSlot3));
}

// Order: 1 ON DELETE, 2 ON UPDATE, 3 both with DELETE first, 4 both with UPDATE first. The
// tokens go into the holder in the order written, four slots per clause.
TLz_DummyNode* TLzParserMsaccessSql::RefActions(int32_t Order, TLz_DummyNode* OnDelete,
                                                TLz_DummyNode* OnUpdate) {
  TLz_DummyNode* h = Holder();
  h->IntSlot1 = Order == 4 ? 3 : Order;
  if (OnDelete) h->IntSlot2 = OnDelete->IntSlot1;
  if (OnUpdate) h->IntSlot3 = OnUpdate->IntSlot1;
  TLz_DummyNode* first = Order == 2 || Order == 4 ? OnUpdate : OnDelete;
  TLz_DummyNode* second = Order == 3 ? OnUpdate : Order == 4 ? OnDelete : nullptr;
  h->TokenSlot1 = first->TokenSlot3;
  h->TokenSlot2 = first->TokenSlot4;
  h->TokenSlot3 = first->TokenSlot1;
  h->TokenSlot4 = first->TokenSlot2;
  if (second) {
    h->TokenSlot5 = second->TokenSlot3;
    h->TokenSlot6 = second->TokenSlot4;
    h->TokenSlot7 = second->TokenSlot1;
    h->TokenSlot8 = second->TokenSlot2;
  }
  return h;
}

TLz_TypeName* TLzParserMsaccessSql::TypeOf(uint8_t Kind, TSourceToken* Word) {
  auto* t = CreateNode<TLz_TypeName>();
  t->TypeKind = Kind;
  t->NameToken = Word;
  return t;
}

// ( p ) or ( p , s ); the written comma takes the place of the node's own.
void TLzParserMsaccessSql::SetPrecision(TLz_TypeName* Type, const TLz_DummyNode* Precision) {
  if (!Precision) return;
  Type->LParenToken = Precision->TokenSlot1;
  Type->LengthToken = Precision->TokenSlot2;
  if (!Precision->TokenSlot4) {
    Type->RParenToken = Precision->TokenSlot3;
    return;
  }
  Type->CommaToken = Precision->TokenSlot3;
  Type->ScaleToken = Precision->TokenSlot4;
  Type->RParenToken = Precision->TokenSlot5;
}

// An array bound's value node; it goes into NodeList as well, so that it is freed with the
// tree.
TLzVisitedAbs* TLzParserMsaccessSql::ValueNode(TSourceToken* Token) {
  TLzValue* v = CreateValueNode(Token);
  NodeList.Add(v);
  return v;
}

}  // namespace qs
