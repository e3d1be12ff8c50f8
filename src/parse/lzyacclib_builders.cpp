// The node builders that the grammars' actions share. Each makes its node through
// CreateNode, so that NodeList owns it.
#include "parse/lzyacclib.h"

#include <initializer_list>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"

namespace qs {

// Adds the token to the node's own token list only when both are non-null, so a builder can pass
// an optional token as it is; the order of the calls is the order the tokens take in the list.
void TLzCustomParser::KeepToken(TLz_Node* Node, TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}

// A fresh dummy node owned by NodeList and used as a carrier: JoinWords, CheckOption and
// RefActions fill its numbered int, token and text slots, and later builders read those slots
// back.
TLz_DummyNode* TLzCustomParser::Holder() { return CreateNode<TLz_DummyNode>(); }

// Hands the item to AppendToList and returns the list that call gives back; the separator is set
// only when that list holds at least one item, and it goes on the last one.
TLz_List* TLzCustomParser::Append(TLz_List* List, TLzVisitedAbs* Item, TSourceToken* Separator) {
  TLz_List* list = AppendToList(List, Item, true);
  // The separator goes to the item as it stands in the list: a raw select is wrapped there.
  if (Separator && list && list->Count() > 0)
    SetItemSeparator(list->Items(list->Count() - 1), Separator);
  return list;
}

// The parenthesised content is the only operand, in the left slot, and LParen is kept before
// RParen so the node's tokens stay in source order.
TLz_Node* TLzCustomParser::ParenExpr(TLzVisitedAbs* Content, TSourceToken* LParen,
                                     TSourceToken* RParen) {
  TLz_Node* e =
      MakeExpression(Expr_Parenthesis, nullptr, static_cast<TLz_Node*>(Content), nullptr);
  KeepToken(e, LParen);
  KeepToken(e, RParen);
  return e;
}

// The token is only referenced, not added to the node's token list, and Tag starts at 0.
TLz_Node* TLzCustomParser::Ident(TSourceToken* Token) {
  auto* i = CreateNode<TLz_Ident>();
  i->Token = Token;
  i->Tag = 0;
  return i;
}

TLz_Node* TLzCustomParser::IdentExpr(TSourceToken* Token) {
  return MakeExpression(Expr_Ident, nullptr, Ident(Token), nullptr);
}

// Copies the quantifier the holder carries onto the expression and returns the same node: its kind
// from IntSlot1, narrowed to 8 bits, and its word from TokenSlot1. Both arguments must be
// non-null, and Expression must be a TLzCustomExpression, as the cast is not checked.
TLz_Node* TLzCustomParser::Quantified(TLz_Node* Expression, TLz_DummyNode* Quantifier) {
  auto* e = static_cast<TLzCustomExpression*>(Expression);
  e->Quantifier = static_cast<uint8_t>(Quantifier->IntSlot1);
  e->QuantifierToken = Quantifier->TokenSlot1;
  return e;
}

// The token is both the constant's ConstToken and the one token in its own list.
TLz_Node* TLzCustomParser::Const(uint8_t Kind, TSourceToken* Token) {
  auto* c = CreateNode<TLz_A_Const>();
  c->ConstKind = Kind;
  c->ConstToken = Token;
  KeepToken(c, Token);
  return c;
}

// ---- Queries -----------------------------------------------------------------------------

void TLzCustomParser::WrapInParens(TLz_Node* Select, TSourceToken* LParen,
                                   TSourceToken* RParen) {
  // The select's token list begins with the parenthesis tokens already counted: the left ones
  // outermost first, then the right ones innermost first. So the new right parenthesis goes just
  // after those 2 × (outer + inner) tokens, and the new left one goes at the front.
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  if (!s) return;
  // Example: with one pair counted and the list [L1, R1], at is 2, giving [L1, R1, R2] and then
  // [L2, L1, R1, R2]. The bound keeps Insert in range when the list holds fewer tokens than that.
  int32_t at = 2 * (s->OuterParenCount + s->InnerParenCount);
  if (at > s->Tokens->Count()) at = s->Tokens->Count();
  s->Tokens->Insert(at, RParen);
  s->Tokens->Insert(0, LParen);
  // The pair counts as outer until CloseParensBeforeClauses moves it into InnerParenCount.
  ++s->OuterParenCount;
}

// Attaches the holder's ORDER BY items, FOR UPDATE and LIMIT through AttachSelectOptions, then
// records the parenthesis depth of the clauses just attached. OrderByNode is set only when a
// holder is given, so an earlier one is not cleared.
TLz_Node* TLzCustomParser::AttachOptions(TLz_Node* Select, TLz_DummyNode* OrderBy,
                                         TLz_Node* ForUpdate, TLz_Node* Limit) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  AttachSelectOptions(s, OrderBy ? OrderBy->Items : nullptr,
                      static_cast<TLz_for_update_clause*>(ForUpdate),
                      static_cast<TLz_SelectLimitClause*>(Limit), nullptr);
  CloseParensBeforeClauses(s);
  if (OrderBy) s->OrderByNode = OrderBy;
  return s;
}

void TLzCustomParser::CloseParensBeforeClauses(TLz_SelectStmt* Select) {
  if (!Select) return;
  // Accumulated: a clause attached again after more parentheses must not lose the pairs
  // already counted, or the SELECT token is looked for at the wrong place.
  Select->InnerParenCount += Select->OuterParenCount;
  Select->OuterParenCount = 0;
  // A clause is attached once, so one without a place is one attached now.
  auto place = [Select](const void* Clause, int32_t& Parens) {
    if (Clause && Parens < 0) Parens = Select->InnerParenCount;
  };
  // Each field stays negative until its clause is placed. Example: (SELECT ...) ORDER BY a gives
  // inner 1, so OrderBy becomes 1. Wrapping that once more and adding LIMIT raises inner to 2, so
  // Limit becomes 2 while OrderBy keeps 1.
  TLz_SelectStmt::TClauseParens& at = Select->ClauseParens;
  place(Select->SortClause, at.OrderBy);
  place(Select->LimitClause, at.Limit);
  place(Select->ComputeClause, at.Compute);
  place(Select->ForUpdateClause, at.ForUpdate);
  place(Select->OptionClause, at.Option);
}

TLz_SelectDistinct* TLzCustomParser::Distinct(uint8_t Kind, TSourceToken* Keyword) {
  auto* d = CreateNode<TLz_SelectDistinct>();
  d->KeywordToken = Keyword;
  d->DistinctKind = Kind;
  return d;
}

TLz_for_update_clause* TLzCustomParser::ForUpdate(uint8_t Kind, TLz_DummyNode* Wait) {
  auto* f = CreateNode<TLz_for_update_clause>();
  f->WaitOption = Wait;
  f->ForUpdateKind = Kind;
  return f;
}

TLz_Node* TLzCustomParser::Alias(TSourceToken* As, TSourceToken* Token, TLz_List* Parts,
                                 bool MarkAlias) {
  auto* a = CreateNode<TLz_AliasClause>();
  a->AliasToken = Token;
  a->AliasParts = Parts;
  if (As) a->AsToken = As;  // without AS the node keeps its own "as" token
  // HasAs records whether AS was written, since AsToken holds a token either way.
  a->HasAs = As ? 1 : 0;
  // Only a written alias token can be tagged as dotAlias.
  if (MarkAlias && Token) Token->DBObjType = dotAlias;
  return a;
}

TLz_Node* TLzCustomParser::Target(TLz_Node* Expression, TLz_Node* Alias) {
  auto* t = CreateNode<TLz_ResTarget>();
  t->AliasClause = static_cast<TLz_AliasClause*>(Alias);
  t->Expression = Expression;
  // AsWritten is 1 exactly when an alias node was passed.
  t->AsWritten = Alias ? 1 : 0;
  return t;
}

// ---- FROM items --------------------------------------------------------------------------

TLz_TableRef* TLzCustomParser::TableRef(TLz_Node* Source, TLz_Node* Alias) {
  // Alias must be a TLz_AliasClause or null, as the cast is not checked.
  auto* t = CreateNode<TLz_TableRef>();
  t->TableItem = Source;
  t->AliasClause = static_cast<TLz_AliasClause*>(Alias);
  return t;
}

TLz_Node* TLzCustomParser::TableRefWithList(TLz_Attr* Name, TLz_Node* Alias,
                                            TSourceToken* LParen, TLz_List* List,
                                            TSourceToken* RParen) {
  TLz_TableRef* t = TableRef(Name, Alias);
  SetParenList(t, List, LParen, RParen);
  return t;
}

void TLzCustomParser::SetParenList(TLz_TableRef* Table, TLz_List* List, TSourceToken* LParen,
                                   TSourceToken* RParen) {
  // Marks the list as the reference's arguments by clearing HintsFlag and setting HasArgs. The
  // parentheses then join its tokens, the left one first. Table must be non-null.
  Table->ArgList = List;
  Table->HintsFlag = 0;
  Table->HasArgs = 1;
  KeepToken(Table, LParen);
  KeepToken(Table, RParen);
}

TLz_JoinExpr* TLzCustomParser::Join(int32_t Type, TLz_Node* Left, TLz_Node* Right,
                                    TLz_Node* Qualification, TLz_DummyNode* Words,
                                    TSourceToken* Hint) {
  // Qualification must be a TLz_joinqual or null. The words holder and the hint are stored in
  // fields and do not join the node's tokens.
  auto* j = CreateNode<TLz_JoinExpr>();
  j->JoinType = static_cast<uint8_t>(Type);
  j->LeftItem = Left;
  j->RightItem = Right;
  j->Qualification = static_cast<TLz_joinqual*>(Qualification);
  j->JoinWords = Words;
  j->HintToken = Hint;
  return j;
}

TLz_DummyNode* TLzCustomParser::JoinWords(int32_t Base, TSourceToken* Word,
                                          TLz_DummyNode* Outer) {
  // The kind is the outer words' IntSlot1 plus Base; for example, Base 1 with an IntSlot1 of 2
  // gives 3. Slot 1 takes this word and slot 2 the outer holder's first word. Outer must be
  // non-null.
  TLz_DummyNode* h = Holder();
  h->IntSlot1 = Outer->IntSlot1 + Base;
  h->TokenSlot1 = Word;
  h->TokenSlot2 = Outer->TokenSlot1;
  return h;
}

// ---- Data manipulation -------------------------------------------------------------------

TLz_Node* TLzCustomParser::Delete(TLz_Node* Target, TLz_DummyNode* Where, TLz_Node* Returning,
                                  uint8_t FromOmitted) {
  auto* d = CreateNode<TLz_DeleteStmt>();
  d->TargetTable = static_cast<TLz_TableRef*>(Target);
  // Where is dereferenced, so a holder is needed even without a WHERE. Its NodeSlot1 becomes the
  // condition, and the holder itself is kept as WhereClause.
  d->WhereCondition = Where->NodeSlot1;
  d->WhereClause = Where;
  d->ReturningClause = static_cast<TLzReturningClause*>(Returning);
  d->FromOmitted = FromOmitted;
  return d;
}

TLz_Node* TLzCustomParser::NewDelete(TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                                     TLz_DummyNode* FromClause, TLz_DummyNode* Where,
                                     TLz_Node* Returning) {
  auto* d = CreateNode<TLz_DeleteStmt>();
  d->TargetTable = static_cast<TLz_TableRef*>(Target);
  // FromClause and Where are both dereferenced, so they must be non-null holders. FromOmitted
  // comes from the FROM token: 1 when it was not written.
  d->FromList = FromClause->Items;
  d->FromClause = FromClause;
  d->WhereCondition = Where->NodeSlot1;
  d->WhereClause = Where;
  d->ReturningClause = static_cast<TLzReturningClause*>(Returning);
  d->FromOmitted = From ? 0 : 1;
  KeepToken(d, Delete);
  KeepToken(d, From);
  return d;
}

// ---- Data definition ---------------------------------------------------------------------

TLz_CreateTableStmt* TLzCustomParser::NewCreateTable(TLz_DummyNode* Temporary, TLz_Node* Name) {
  auto* c = CreateNode<TLz_CreateTableStmt>();
  c->TableName = static_cast<TLz_Attr*>(Name);
  // The holder is optional. A negative IntSlot1 leaves TableKind at the node's default, but the
  // holder is still kept.
  if (Temporary) {
    c->TemporaryNode = Temporary;
    if (Temporary->IntSlot1 >= 0) c->TableKind = static_cast<uint8_t>(Temporary->IntSlot1);
  }
  return c;
}

TLz_Node* TLzCustomParser::CreateView(uint8_t OrReplace, TLz_DummyNode* Force, TLz_Attr* Name,
                                      TLz_DummyNode* Columns, TLz_Node* Select,
                                      TLz_DummyNode* Check) {
  auto* v = CreateNode<TLz_CreateViewSqlStatement>();
  v->OrReplace = OrReplace;
  // Force, Columns and Check are all dereferenced, so each must be a holder even when its clause
  // is absent. The CheckOption holder supplies both the option kind and, through TextSlot1, the
  // constraint name.
  v->ForceKind = static_cast<uint8_t>(Force->IntSlot1);
  v->ForceToken = Force->TokenSlot1;
  v->ViewName = Name;
  v->ColumnList = Columns->Items;
  v->ColumnParens = Columns;
  v->SelectSource = static_cast<TLz_SelectStmt*>(Select);
  v->CheckOption = static_cast<uint8_t>(Check->IntSlot1);
  v->CheckOptionWords = Check;
  v->ConstraintName = Check->TextSlot1;
  return v;
}

TLz_DummyNode* TLzCustomParser::CheckOption(int32_t Kind, TSourceToken* Name) {
  TLz_DummyNode* h = Holder();
  h->IntSlot1 = Kind;
  // An absent name leaves an empty text, which the view then takes as its ConstraintName.
  h->TextSlot1 = Name ? Name->Text.str() : std::u16string();
  return h;
}

TLzAlterTableOption* TLzCustomParser::AlterOption(int32_t Kind) {
  auto* o = CreateNode<TLzAlterTableOption>();
  o->OptionKind = static_cast<uint8_t>(Kind);
  return o;
}

TLzConstraintRefClause* TLzCustomParser::RefClause(TSourceToken* References, TLz_Node* Table,
                                                   TLz_DummyNode* Columns, TLz_DummyNode* Match,
                                                   TLz_DummyNode* Actions) {
  auto* r = CreateNode<TLzConstraintRefClause>();
  r->ReferencesToken = References;
  r->RefTable = Table;
  // Columns, Match and Actions must all be non-null holders. Each supplies a list or a code, and
  // the holder itself is kept in the matching field.
  r->ColumnList = Columns->Items;
  r->RefColumns = Columns;
  r->SetMatchType(static_cast<uint8_t>(Match->IntSlot1));
  r->MatchWords = Match;
  r->SetRefActions(static_cast<uint8_t>(Actions->IntSlot1));
  r->ActionWords = Actions;
  // An action that is not written hands on the holder's not-set value; the RefActions code
  // says which of the two codes mean anything.
  r->SetOnDeleteAction(static_cast<uint8_t>(Actions->IntSlot2));
  r->SetOnUpdateAction(static_cast<uint8_t>(Actions->IntSlot3));
  return r;
}

TLz_DummyNode* TLzCustomParser::RefActions(int32_t Which, TLz_DummyNode* OnDelete,
                                           TLz_DummyNode* OnUpdate, TLz_DummyNode* First,
                                           TLz_DummyNode* Second) {
  TLz_DummyNode* h = Holder();
  // IntSlot1 records which clauses appear and in what order. IntSlot2 and IntSlot3 take the delete
  // and update action codes only when those clauses are given; otherwise they keep the holder's
  // initial values.
  h->IntSlot1 = Which;
  if (OnDelete) h->IntSlot2 = OnDelete->IntSlot1;
  if (OnUpdate) h->IntSlot3 = OnUpdate->IntSlot1;
  // Each clause holds its action's words in slots 1 and 2, ON and DELETE or UPDATE in 3 and 4.
  if (First) {
    // After the reordering, each clause reads ON, DELETE or UPDATE, then its action words: slots 1
    // to 4 for First and slots 5 to 8 for Second.
    h->TokenSlot1 = First->TokenSlot3;
    h->TokenSlot2 = First->TokenSlot4;
    h->TokenSlot3 = First->TokenSlot1;
    h->TokenSlot4 = First->TokenSlot2;
  }
  if (Second) {
    h->TokenSlot5 = Second->TokenSlot3;
    h->TokenSlot6 = Second->TokenSlot4;
    h->TokenSlot7 = Second->TokenSlot1;
    h->TokenSlot8 = Second->TokenSlot2;
  }
  return h;
}

TLz_DummyNode* TLzCustomParser::RefActions(int32_t Order, TLz_DummyNode* OnDelete,
                                           TLz_DummyNode* OnUpdate) {
  // Traced: Order 1 puts OnDelete first with no second, 2 puts OnUpdate alone, 3 puts OnDelete
  // then OnUpdate, and 4 puts OnUpdate then OnDelete. Order 4 is passed on as 3, so the slots show
  // the order. Any other value picks like 1 but keeps its own number.
  TLz_DummyNode* first = Order == 2 || Order == 4 ? OnUpdate : OnDelete;
  TLz_DummyNode* second = Order == 3 ? OnUpdate : Order == 4 ? OnDelete : nullptr;
  return RefActions(Order == 4 ? 3 : Order, OnDelete, OnUpdate, first, second);
}

TLz_Node* TLzCustomParser::ColumnDef(TSourceToken* Name, TLz_TypeName* Type,
                                     TLz_List* Constraints) {
  // The name token is both ColumnName and one of the node's own tokens; the type is set through
  // SetDataType.
  auto* c = CreateNode<TLzColumnDef>();
  c->ColumnName = Name;
  c->SetDataType(Type);
  c->ConstraintItems = Constraints;
  KeepToken(c, Name);
  return c;
}

TLzConstraint* TLzCustomParser::Constraint(uint8_t TableLevel, uint8_t Type) {
  // Table level comes first here; the MS Access parser's NewConstraint takes the two the other way
  // round.
  auto* c = CreateNode<TLzConstraint>();
  c->IsTableLevel = TableLevel;
  c->ConstraintType = Type;
  return c;
}

TLz_Node* TLzCustomParser::NameConstraint(TLz_Node* Body, TSourceToken* ConstraintWord,
                                          TSourceToken* Name) {
  // Only a constraint node takes the name; any other body is returned untouched. Without a name,
  // ConstraintName is empty and NameToken is null.
  if (auto* c = dynamic_cast<TLzConstraint*>(Body)) {
    c->ConstraintName = Name ? Name->Text.str() : std::u16string();
    c->ConstraintToken = ConstraintWord;
    c->NameToken = Name;
  }
  return Body;
}

TLz_Node* TLzCustomParser::Check(uint8_t TableLevel, TSourceToken* CheckWord,
                                 TSourceToken* LParen, TLz_Node* Condition,
                                 TSourceToken* RParen) {
  // The CHECK word and the parentheses are held in fields; none of them joins the node's token
  // list.
  TLzConstraint* c = Constraint(TableLevel, ctCheck);
  c->Expr = Condition;
  c->CheckToken = CheckWord;
  c->LParenToken = LParen;
  c->RParenToken = RParen;
  return c;
}

TLzConstraint* TLzCustomParser::ForeignKey(TSourceToken* Foreign, TSourceToken* Key,
                                           TSourceToken* LParen, TLz_List* Columns,
                                           TSourceToken* RParen) {
  TLzConstraint* c = Constraint(1, ctForeignKey);
  c->Columns = Columns;
  c->ForeignToken = Foreign;
  c->KeyToken = Key;
  c->LParenToken = LParen;
  c->RParenToken = RParen;
  return c;
}

// ---- Data types --------------------------------------------------------------------------

TLzValue* TLzCustomParser::KeptValue(TSourceToken* Token) {
  // A value node belongs to no list by itself.
  TLzValue* v = CreateValueNode(Token);
  // Registered by hand, so NodeList owns it like the nodes that CreateNode makes.
  NodeList.Add(v);
  return v;
}

TLz_TypeName* TLzCustomParser::TypeOf(uint8_t Kind, TSourceToken* Word) {
  auto* t = CreateNode<TLz_TypeName>();
  t->TypeKind = Kind;
  t->NameToken = Word;
  return t;
}

void TLzCustomParser::SetPrecision(TLz_TypeName* Type, const TLz_DummyNode* Precision) {
  // A null holder leaves the type as it is. The slots follow the written text: (10) fills L, 10, R
  // in slots 1 to 3, while (10, 2) fills L, 10, comma, 2, R in slots 1 to 5. So a non-null slot 4
  // means a scale was written.
  if (!Precision) return;
  Type->LParenToken = Precision->TokenSlot1;
  Type->LengthToken = Precision->TokenSlot2;
  if (!Precision->TokenSlot4) {
    Type->RParenToken = Precision->TokenSlot3;
    return;
  }
  // The written comma takes the place of the node's own.
  Type->CommaToken = Precision->TokenSlot3;
  Type->ScaleToken = Precision->TokenSlot4;
  Type->RParenToken = Precision->TokenSlot5;
}

// ---- Names and calls ---------------------------------------------------------------------

TLz_Attr* TLzCustomParser::Qualified(TSourceToken* First, TSourceToken* Separator,
                                     TLz_List* Parts) {
  // The first token, the separator after it and the remaining parts are stored in fields; none
  // joins the node's token list.
  auto* a = CreateNode<TLz_Attr>();
  a->HeadToken = First;
  a->Parts = Parts;
  a->FirstSeparator = Separator;
  return a;
}

TLz_Attr* TLzCustomParser::NameOf(TSourceToken* Token) { return Qualified(Token, nullptr, nullptr); }

TLz_FuncCall* TLzCustomParser::Call(TLz_Attr* Name, TSourceToken* LParen, TLz_List* Args,
                                    TSourceToken* RParen, TLz_Node* Analytic) {
  auto* f = CreateNode<TLz_FuncCall>();
  f->FuncName = Name;
  f->Args = Args;
  f->LParenToken = LParen;
  f->RParenToken = RParen;
  f->AnalyticPart = static_cast<TLz_AnalyticFunction*>(Analytic);
  return f;
}

TLz_FuncCall* TLzCustomParser::Builtin(uint8_t Kind, TSourceToken* Keyword, TSourceToken* LParen,
                                       TLz_List* Args, TSourceToken* RParen) {
  // The keyword also names the call, so it prints and walks like an ordinary call; the name
  // node keeps no tokens of its own.
  TLz_FuncCall* f = Call(NameOf(Keyword), LParen, Args, RParen);
  f->BuiltinToken = Keyword;
  f->FuncKind = Kind;
  return f;
}

TLz_Node* TLzCustomParser::Trim(uint8_t Position, TSourceToken* TrimWord, TSourceToken* LParen,
                                TSourceToken* PositionWord, TLz_Node* Arg, TSourceToken* RParen) {
  // A built-in of kind 1 whose single argument is made into a one-item list by MakeList. The
  // written position word is stored in QuantifierToken.
  TLz_FuncCall* f = Builtin(1, TrimWord, LParen, MakeList(Arg, true), RParen);
  f->TrimPosition = Position;
  f->QuantifierToken = PositionWord;
  return f;
}

}  // namespace qs
