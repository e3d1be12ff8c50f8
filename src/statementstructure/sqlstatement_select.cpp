/*
 * Builds the model of a SELECT statement from its raw parse tree and gives it back as description
 * text and as a walk over its tokens. Analyze fills the field, table and join lists, the
 * conditions and the trailing clauses. A set operation instead gets left and right sub-selects,
 * which are owned through OwnedObjects. Left-deep chains of set operations are built, analysed,
 * described, walked and freed with loops rather than recursion. TrailingClauses is shared by the
 * text and the walk, so both close inner parentheses at the same recorded places. The hooks at the
 * end let the parser wrap raw selects in this model and analyse them on demand.
 */
#include "statementstructure/sqlstatement_select.h"

#include <limits>
#include <typeinfo>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_nodes_textparts.h"
#include "nodes/u_parsenodes.h"
#include "printer/custompp.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"

namespace qs {

using namespace nodetext;

namespace {

// A clause text counts when it says something: not empty and not a single blank.
bool Counts(const std::u16string& Text) { return !Text.empty() && Text != u" "; }

// Zero or a negative count gives an empty string, so a difference such as InnerParenCount - closed
// that is not positive adds nothing.
std::u16string Repeat(char16_t C, int32_t N) {
  return N > 0 ? std::u16string(static_cast<size_t>(N), C) : std::u16string();
}

// Every unit at or below 32 counts as a blank here, control characters included, at both ends.
std::u16string TrimBlanks(const std::u16string& Text) {
  size_t b = 0, e = Text.size();
  while (b < e && Text[b] <= 32) ++b;
  while (e > b && Text[e - 1] <= 32) --e;
  return Text.substr(b, e - b);
}

// The integer a token's text spells, or 0 when it spells none.
int32_t IntegerOf(const TSourceToken* Token) {
  // A missing token spells no integer and gives 0.
  if (!Token) return 0;
  const std::u16string_view s = Token->Text;
  size_t i = 0;
  bool negative = false;
  // One leading sign is allowed; a sign alone ("+") leaves nothing to read and gives 0 below.
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  if (i >= s.size()) return 0;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    // Any non-digit makes the whole text spell no integer, so "12a" gives 0 and not 12.
    if (s[i] < u'0' || s[i] > u'9') return 0;
    v = v * 10 + (s[i] - u'0');
    // Stopping once past 2147483648 keeps v from overflowing on long digit runs, while still
    // letting the magnitude of the smallest int32 through.
    if (v > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return 0;
  }
  if (negative) v = -v;
  // "-2147483648" passes as -2147483648, while "2147483648" passes the loop but fails here and
  // gives 0.
  if (v > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(v);
}

// The alias token a result column marks: the one-word alias, or the last part of a dotted one.
TSourceToken* AliasNameToken(TLz_AliasClause* Alias) {
  if (!Alias) return nullptr;
  if (Alias->AliasToken) return Alias->AliasToken;
  // A dotted alias such as a.b.c has no single alias token; its last part, c, is the one marked.
  const int32_t n = ListCount(Alias->AliasParts);
  return n > 0 ? dynamic_cast<TSourceToken*>(Alias->AliasParts->Items(n - 1)) : nullptr;
}

TLzCustomExpression* NewListExpression(TCustomSqlStatement* Owner, TLzOpType Kind, TLz_List* Items) {
  // The list is not copied: the expression refers to Items itself as its operand.
  auto* e = new TLzCustomExpression(Owner);
  e->ExprType = Kind;
  e->Operand = Items;
  return e;
}

void IterateTokenRange(TLz_Node* Node, int32_t First, int32_t Last, TLzVisitorAbs* Visitor) {
  // The range is inclusive; a Last below First visits nothing, so a count of zero parentheses
  // passes 0..-1 safely.
  for (int32_t i = First; i <= Last; ++i) IterateIf(OwnToken(Node, i), Visitor);
}

const char16_t* SetOpWord(uint8_t SetOp) {
  switch (SetOp) {
    case sotUnion: return u"union";
    case sotUnionAll: return u"union all";
    case sotMinus: return u"minus";
    case sotIntersect: return u"intersect";
    // A value that names no set operation gives an empty word.
    default: return u"";
  }
}

// Any value from sotUnion to sotIntersect counts, so the check relies on those kinds being
// numbered together.
bool IsSetOperation(uint8_t SetOp) { return SetOp >= sotUnion && SetOp <= sotIntersect; }

// The raw select of a set operation at Node, or none.
TLz_SelectStmt* RawSetOperation(TLz_Node* Node) {
  // Used to follow a chain downward: it gives null as soon as the left operand is no longer a set
  // operation.
  if (!Node || Node->NodeKind != nkSelectStmt) return nullptr;
  auto* raw = dynamic_cast<TLz_SelectStmt*>(Node);
  return raw && IsSetOperation(raw->SetOp) ? raw : nullptr;
}

}  // namespace

TSelectSqlStatement* NewSubSelect(TCustomSqlStatement* Statement, TLz_Node* RawSelect) {
  // With no owning statement the sub-select takes dbvMssql as its dialect and is added to no owner
  // list.
  auto* sub = new TSelectSqlStatement(Statement ? Statement->DbVendor : dbvMssql);
  if (Statement) Statement->OwnedObjects.Add(sub);
  sub->RootNode = RawSelect;
  if (Statement) {
    // The table and field token callbacks are passed down, so tokens inside the sub-select reach
    // the same handlers as its parent's.
    sub->SetOnTableToken(Statement->OnTableToken.Function());
    sub->SetOnFieldToken(Statement->OnFieldToken.Function());
  }
  // Analysis runs at once; the sub-select's own Analyze reports failure by return value, which is
  // not looked at here.
  sub->Analyze();
  return sub;
}

// ---------------------------------------------------------------------------------
// Construction

TSelectSqlStatement::TSelectSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstSelect;
  NodeKind = nkSelect;
  VisitedKinds |= vkSelect;
  // A printer is made only when the select printer service has been installed.
  CreatePrinter();
}

TSelectSqlStatement::~TSelectSqlStatement() {
  // The sub-selects go first: their texts may still be asked for while they die. A long
  // chain of set operations (a UNION b UNION c ...) is freed with a loop, innermost first as
  // the nested destructors would, so its length never reaches the stack.
  std::vector<TSelectSqlStatement*> chain;
  // The raw tree may be gone already: only the statements are looked at.
  for (TSelectSqlStatement* s = this;;) {
    // The loop goes on only while the left operand is exactly a TSelectSqlStatement that is itself
    // a set operation; any other left operand is freed with the owned objects below.
    TSelectSqlStatement* left = s->LeftStmt;
    if (!IsSetOperation(s->SetOpType) || !left || typeid(*left) != typeid(TSelectSqlStatement) ||
        !IsSetOperation(left->SetOpType))
      break;
    // Only a left operand this link owns is taken out; one it does not own ends the chain.
    if (!s->OwnedObjects.Extract(left)) break;
    // Freed from here: its destructor must not walk the chain again.
    s->LeftStmt = nullptr;
    chain.push_back(left);
    s = left;
  }
  // Deleting from the back frees the innermost link first; each freed link's LeftStmt was nulled,
  // so its own destructor finds no chain to walk.
  for (size_t k = chain.size(); k-- > 0;) delete chain[k];
  OwnedObjects.Clear();
  JoinList = nullptr;
}

void TSelectSqlStatement::CreatePrinter() {
  // An existing printer is kept.
  if (!Printer && LzSelectModelServices.NewSelectPrinter)
    Printer = LzSelectModelServices.NewSelectPrinter(this);
}

TlzJoinList* TSelectSqlStatement::Joins() {
  // When no join list is set, JoinList falls back to this statement's own list.
  if (!JoinList) JoinList = ownJoinList_.get();
  return JoinList;
}

void TSelectSqlStatement::FreeEmptiedLists() {
  // JoinList is cleared only when it points at the own list about to be freed, so it never
  // dangles; a list set from elsewhere stays.
  if (JoinList == ownJoinList_.Made()) JoinList = nullptr;
  ownJoinList_.Free();
  TCustomSqlStatement::FreeEmptiedLists();
}

TLz_SelectStmt* TSelectSqlStatement::RawSelect() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkSelectStmt) return nullptr;
  return dynamic_cast<TLz_SelectStmt*>(RootNode);
}

TSelectSqlStatement::TTrailingPlaces TSelectSqlStatement::TrailingClauses() const {
  TTrailingPlaces r;
  const TLz_SelectStmt* raw = RawSelect();
  if (!raw) return r;
  // A clause without a recorded place follows every inner ")".
  auto add = [&](const void* Clause, TTrailingClause Kind, int32_t Recorded) {
    if (!Clause) return;
    // A recorded place below zero or beyond InnerParenCount counts as after the last inner ")".
    const int32_t at = Recorded < 0 || Recorded > InnerParenCount ? InnerParenCount : Recorded;
    // Stable: a clause goes after those at its place or before it.
    int32_t k = r.Count++;
    for (; k > 0 && r.Items[k - 1].ParensBefore > at; --k) r.Items[k] = r.Items[k - 1];
    r.Items[k] = {Kind, at};
  };
  const TLz_SelectStmt::TClauseParens& at = raw->ClauseParens;
  add(raw->SortClause, tcOrderBy, at.OrderBy);
  add(raw->LimitClause, tcLimit, at.Limit);
  add(raw->ComputeClause, tcCompute, at.Compute);
  add(raw->ForUpdateClause, tcForUpdate, at.ForUpdate);
  add(raw->OptionClause, tcOption, at.Option);
  return r;
}

void TSelectSqlStatement::Reset() {
  SetOpType = sotNone;
  // The join list is emptied, not dropped, so JoinList may still point at it.
  if (JoinList) JoinList->Clear();
  BulkCollect = false;
  // Everything below points into OwnedObjects or into the tree the next parse replaces.
  IntoExpr = nullptr;
  StartWithCondition = nullptr;
  ConnectByCondition = nullptr;
  GroupByExpr = nullptr;
  HavingCondition = nullptr;
  RightStmt = nullptr;
  LeftStmt = nullptr;
  OrderByList = nullptr;
  ForUpdate = nullptr;
  DistinctClause = nullptr;
  TopClause = nullptr;
  ComputeNode = nullptr;
  LimitNode = nullptr;
  OptionNode = nullptr;
  // The base Reset runs last, after this statement's own pointers are cleared.
  TCustomSqlStatement::Reset();
}

// ---------------------------------------------------------------------------------
// Analysis

int32_t TSelectSqlStatement::Analyze() {
  try {
    TLz_SelectStmt* raw = RawSelect();
    // Without a raw select node nothing is cleared and the statement keeps its earlier state.
    if (!raw) return -1;
    // A second analysis of the same tree must not list its columns and tables twice.
    FieldList->Clear();
    TableList->Clear();
    Joins()->Clear();
    SetOpType = raw->SetOp;
    if (SetOpType >= sotUnion && SetOpType <= sotIntersect)
      AnalyzeSetOperation(raw);
    else
      AnalyzePlain(raw);
    // Analyzed is set only when the whole analysis went through; on an exception it keeps its
    // earlier value and -1 is returned.
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TSelectSqlStatement::TakeParenCounts(TLz_SelectStmt* Raw) {
  // A count that is already nonzero is kept; only a zero count takes the raw node's value.
  if (OuterParenCount == 0) OuterParenCount = Raw->OuterParenCount;
  if (InnerParenCount == 0) InnerParenCount = Raw->InnerParenCount;
}

void TSelectSqlStatement::AnalyzePlain(TLz_SelectStmt* Raw) {
  TakeParenCounts(Raw);

  DistinctClause = Raw->DistinctClause;
  // The grammars make an empty DISTINCT node when no such keyword was written.
  if (DistinctClause && DistinctClause->Tokens->Count() == 0) DistinctClause = nullptr;

  TopClause = Raw->TopClause;
  // A TOP whose number token spells no integer (a variable, say) gets 0 as its number.
  if (TopClause) TopClause->SetTopnumber(IntegerOf(TopClause->NumberToken));

  for (int32_t i = 0; i < ListCount(Raw->FromList); ++i) {
    // The FROM items are read before the result columns and the conditions.
    auto* item = dynamic_cast<TLz_Node*>(Raw->FromList->Items(i));
    if (!item) continue;
    TLzJoin* join = nullptr;
    if (item->NodeKind == nkJoinExpr) {
      // A join expression becomes a full join; a plain table reference becomes a join holding only
      // its table; any other item kind is skipped.
      join = BuildJoin(this, item, nullptr, true);
    } else if (item->NodeKind == nkTableRef) {
      TLzTable* table = TableFromTableRef(this, item);
      join = new TLzJoin(this);
      join->Table = table;
    }
    if (!join) continue;
    // The written separator is kept so the pretty text can reprint it instead of a plain comma.
    join->SeparatorToken = item->SeparatorToken;
    Joins()->Add(join);
  }

  for (int32_t i = 0; i < ListCount(Raw->TargetList); ++i) {
    auto* item = dynamic_cast<TLz_Node*>(Raw->TargetList->Items(i));
    auto* field = new TLzField(this);
    if (!item) continue;
    field->SeparatorToken = item->SeparatorToken;
    field->SourceNode = item;
    TLz_Node* value = item;
    // A result target carries its alias separately; any other node is the column's value itself.
    if (auto* target = dynamic_cast<TLz_ResTarget*>(item)) {
      field->AliasClause = target->AliasClause;
      value = target->Expression;
    }
    FieldFromExpression(this, value, field);
    // The field callback runs before the field is listed, and the alias token is marked as a field
    // alias before the field token callback sees it.
    if (OnStatementField) OnStatementField(this, this, field);
    FieldList->Add(field);
    if (TSourceToken* alias = AliasNameToken(field->AliasClause)) {
      alias->DBObjType = dotFieldAlias;
      if (OnFieldToken) OnFieldToken(field, alias, this);
    }
  }

  IntoExpr = nullptr;
  if (Raw->IntoList) {
    IntoExpr = NewListExpression(this, Expr_exprlist, Raw->IntoList);
    // BulkCollect is read only when an INTO list is written; without one it keeps its earlier
    // value, which Reset sets back to false.
    BulkCollect = Raw->BulkCollect != 0;
  }

  SetWhereClause(Raw->WhereCondition, Raw->WhereNode);
  if (WhereClause) BindFieldsInExpr(WhereClause);

  StartWithCondition = nullptr;
  ConnectByCondition = nullptr;
  if (TLz_hierarchial_query_clause* h = Raw->HierarchicalClause) {
    // The two hierarchical conditions are taken on their own; either may be missing.
    if (h->ConnectByCondition) {
      ConnectByCondition = h->ConnectByCondition;
      BindFieldsInExpr(ConnectByCondition);
    }
    if (h->StartWithCondition) {
      StartWithCondition = h->StartWithCondition;
      BindFieldsInExpr(StartWithCondition);
    }
  }

  GroupByExpr = nullptr;
  if (Raw->GroupByList) {
    GroupByExpr = NewListExpression(this, Expr_exprlist, Raw->GroupByList);
    BindFieldsInExpr(GroupByExpr);
  }

  HavingCondition = Raw->HavingCondition;
  if (HavingCondition) BindFieldsInExpr(HavingCondition);

  // LIMIT, COMPUTE and OPTION stay raw nodes, while ORDER BY and FOR UPDATE are turned into model
  // objects.
  LimitNode = Raw->LimitClause;
  AnalyzeOrderBy(Raw);
  ComputeNode = Raw->ComputeClause;
  AnalyzeForUpdate(Raw);
  OptionNode = Raw->OptionClause;
}

TSelectSqlStatement* TSelectSqlStatement::ChainedLeftStmt() const {
  // A link that has parentheses of its own is not part of a chain and is handled as a level by
  // itself; the left operand must be exactly a TSelectSqlStatement set operation with a raw
  // select.
  if (!IsSetOperation(SetOpType) || OuterParenCount + InnerParenCount != 0 || !LeftStmt ||
      typeid(*LeftStmt) != typeid(TSelectSqlStatement) || !IsSetOperation(LeftStmt->SetOpType) ||
      !LeftStmt->RawSelect())
    return nullptr;
  return LeftStmt;
}

void TSelectSqlStatement::AnalyzeSetOperation(TLz_SelectStmt* Raw) {
  // The grammars build a chain of set operations left-deep. Its left operands are made
  // first and analysed innermost first, as nested analyses would, but with a loop.
  std::vector<TSelectSqlStatement*> links{this};
  std::vector<TLz_SelectStmt*> raws{Raw};
  // Each left operand that is itself a set operation gets a sub-select owned by the link above it.
  // For ((A UNION B) UNION C) UNION D this makes a link for (A UNION B) UNION C and another for A
  // UNION B.
  while (TLz_SelectStmt* left = RawSetOperation(raws.back()->LeftOperand)) {
    TSelectSqlStatement* owner = links.back();
    auto* sub = new TSelectSqlStatement(owner->DbVendor);
    owner->OwnedObjects.Add(sub);
    sub->RootNode = left;
    sub->SetOnTableToken(owner->OnTableToken.Function());
    sub->SetOnFieldToken(owner->OnFieldToken.Function());
    links.push_back(sub);
    raws.push_back(left);
  }
  // Links are analysed deepest first, each with the next deeper link as its left operand. The
  // deepest link gets null and so makes a fresh sub-select for its plain left operand: A, then B
  // on the right.
  for (size_t k = links.size(); k-- > 1;) {
    TSelectSqlStatement* s = links[k];
    // What Analyze does for a sub-select; a failed one stays unanalysed.
    try {
      s->FieldList->Clear();
      s->TableList->Clear();
      s->Joins()->Clear();
      s->SetOpType = raws[k]->SetOp;
      // A link that throws stays unanalysed but is still used as the left operand of the link
      // above it.
      s->AnalyzeSetOperands(raws[k], k + 1 < links.size() ? links[k + 1] : nullptr);
      s->Analyzed = true;
    } catch (...) {
    }
  }
  // This statement is analysed last, outside any try, with the first link as its left.
  AnalyzeSetOperands(Raw, links.size() > 1 ? links[1] : nullptr);
}

void TSelectSqlStatement::AnalyzeSetOperands(TLz_SelectStmt* Raw, TSelectSqlStatement* Left) {
  LeftStmt = Left ? Left : NewSubSelect(this, Raw->LeftOperand);
  // The right operand is always a fresh sub-select, analysed when it is made.
  RightStmt = NewSubSelect(this, Raw->RightOperand);
  TakeParenCounts(Raw);
  AnalyzeOrderBy(Raw);
  ComputeNode = Raw->ComputeClause;
  LimitNode = Raw->LimitClause;
  AnalyzeForUpdate(Raw);
  OptionNode = Raw->OptionClause;
}

void TSelectSqlStatement::AnalyzeOrderBy(TLz_SelectStmt* Raw) {
  OrderByList = nullptr;
  if (!Raw->SortClause) return;
  auto* list = new TLzOrderByList(false);
  // The list belongs to OwnedObjects, so the list it replaces on a second analysis stays owned
  // there.
  OwnedObjects.Add(list);
  OrderByList = list;
  for (int32_t i = 0; i < Raw->SortClause->Count(); ++i) {
    auto* raw = dynamic_cast<TLz_SortGroupBy*>(Raw->SortClause->Items(i));
    if (!raw) continue;
    auto* item = new TLzOrderBy(this);
    item->SourceNode = raw;
    item->SeparatorToken = raw->SeparatorToken;
    // A sort item that is a whole select becomes a sub-select; any other item is an expression
    // whose fields are bound.
    if (raw->SortExpr && raw->SortExpr->NodeKind == nkSelectStmt) {
      item->SortItemType = sitSubquery;
      item->sortSubquery = NewSubSelect(this, raw->SortExpr);
    } else {
      item->SortItemType = sitExpression;
      item->SortExpr = raw->SortExpr;
      BindFieldsInExpr(raw->SortExpr);
    }
    if (raw->DirectionToken) {
      const std::u16string word = LzLowerCase(raw->DirectionToken->Text);
      // A direction word other than asc or desc leaves SortType unchanged.
      if (word == u"asc") item->SortType = srtAsc;
      if (word == u"desc") item->SortType = srtDesc;
    }
    // Unset (-9999) and other values mean no NULLS clause. The operands of a set operation
    // get theirs too: their texts show it.
    if (raw->NullsOrder == srnNullsFirst || raw->NullsOrder == srnNullsLast)
      item->SortNulls = static_cast<TLzSortNulls>(raw->NullsOrder);
    list->Add(item);
  }
}

void TSelectSqlStatement::AnalyzeForUpdate(TLz_SelectStmt* Raw) {
  ForUpdate = nullptr;
  TLz_for_update_clause* raw = Raw->ForUpdateClause;
  if (!raw) return;
  auto* clause = new TLzForUpdate(this);
  ForUpdate = clause;
  clause->SourceNode = raw;
  // The raw kind counts from 1 and the model's from 0; a raw kind of 0 or below gives 0.
  clause->ForUpdateKind = raw->ForUpdateKind >= 1 ? static_cast<uint8_t>(raw->ForUpdateKind - 1) : 0;
  // A read-only clause takes neither a wait option nor a column list.
  if (clause->ForUpdateKind == TLzForUpdate::fukReadOnly) return;
  if (TLz_DummyNode* wait = raw->WaitOption) {
    // Any wait word other than nowait, in any case, is taken as a wait, with its seconds taken
    // from IntSlot1.
    if (LzLowerCase(wait->TextSlot1) == u"nowait") {
      clause->WaitOption = TLzForUpdate::woNowait;
    } else {
      clause->WaitOption = TLzForUpdate::woWait;
      clause->WaitSeconds = wait->IntSlot1;
    }
  }
  if (clause->ForUpdateKind == TLzForUpdate::fukOfColumns) {
    clause->ColumnList = NewListExpression(this, Expr_QualifiedNamelist, raw->ColumnList);
    BindFieldsInExpr(clause->ColumnList);
  }
}

// ---------------------------------------------------------------------------------
// Clause texts

std::u16string TSelectSqlStatement::GetDistinctText() { return NodePretty(DistinctClause); }

std::u16string TSelectSqlStatement::GetTopText() { return NodePlain(TopClause); }

std::u16string TSelectSqlStatement::GetFieldsText() {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  std::u16string r;
  for (int32_t i = 0; i < FieldList->Count(); ++i) {
    TLzField* f = FieldList->Items(i);
    // A column's sub-select is switched to pretty printing only when this statement is in that
    // mode; it is never switched back here.
    if (PrettyPrinting == 1 && f->SubSelect) f->SubSelect->PrettyPrinting = 1;
    f->PrettyPrinting = PrettyPrinting;
    const bool lines = AppendListItem(r, NodePlain(f));
    // The plain text always puts a comma between columns; the pretty text below reprints the
    // separator written before the next column.
    if (i + 1 < FieldList->Count()) PlaceListSeparator(r, u",", opt->alignstyle, opt->lfc, lines);
  }
  return r;
}

std::u16string TSelectSqlStatement::GetFieldsPrettyText() {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  std::u16string r;
  for (int32_t i = 0; i < FieldList->Count(); ++i) {
    const bool lines = AppendListItem(r, NodePretty(FieldList->Items(i)));
    if (i + 1 < FieldList->Count())
      PlaceListSeparator(r, PrintedSeparator(FieldList->Items(i + 1)->SeparatorToken),
                         opt->alignstyle, opt->lfc, lines);
  }
  return r;
}

std::u16string TSelectSqlStatement::GetIntoText() { return NodePretty(IntoExpr); }

std::u16string TSelectSqlStatement::GetFromText() {
  std::u16string r;
  if (!JoinList) return r;
  for (int32_t i = 0; i < JoinList->Count(); ++i) {
    if (i > 0) {
      const TSourceToken* sep = JoinList->Items(i)->SeparatorToken;
      // A join with no recorded separator is joined with a comma.
      r += sep ? Raw(sep) : u",";
    }
    r += NodePlain(JoinList->Items(i));
  }
  return r;
}

std::u16string TSelectSqlStatement::GetFromPrettyText() {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  std::u16string r;
  if (!JoinList) return r;
  for (int32_t i = 0; i < JoinList->Count(); ++i) {
    r += NodePretty(JoinList->Items(i));
    if (i + 1 < JoinList->Count())
      PlaceListSeparator(r, PrintedSeparator(JoinList->Items(i + 1)->SeparatorToken),
                         opt->JoinListStyle, opt->lfc, false);
  }
  return r;
}

std::u16string TSelectSqlStatement::GetStartWithText() { return NodePlain(StartWithCondition); }

std::u16string TSelectSqlStatement::GetConnectByText() { return NodePlain(ConnectByCondition); }

std::u16string TSelectSqlStatement::GetGroupByText() { return NodePlain(GroupByExpr); }

std::u16string TSelectSqlStatement::GetGroupByPrettyText() { return NodePretty(GroupByExpr); }

std::u16string TSelectSqlStatement::GetHavingText() {
  // HAVING follows the statement's printing mode, unlike the other plain clause texts.
  return PrettyPrinting == 1 ? NodePretty(HavingCondition) : NodePlain(HavingCondition);
}

std::u16string TSelectSqlStatement::GetOrderByText() {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  std::u16string r;
  if (!OrderByList) return r;
  for (int32_t i = 0; i < OrderByList->Count(); ++i) {
    r += NodePlain(OrderByList->Items(i));
    if (i + 1 < OrderByList->Count())
      PlaceListSeparator(r, PrintedSeparator(OrderByList->Items(i + 1)->SeparatorToken),
                         opt->OrderByListStyle, opt->lfc, false);
  }
  return r;
}

std::u16string TSelectSqlStatement::GetLimitText() { return NodePretty(LimitNode); }

std::u16string TSelectSqlStatement::GetComputeText() { return NodePretty(ComputeNode); }

std::u16string TSelectSqlStatement::GetForUpdateText() { return NodePretty(ForUpdate); }

std::u16string TSelectSqlStatement::GetOptionText() { return NodePretty(OptionNode); }

// ---------------------------------------------------------------------------------
// Description text

void TSelectSqlStatement::BuildDescSqlText() {
  // Analysis runs on demand; if it still fails, the error text stands as the description.
  if (!Analyzed) ParseAndAnalyze(false);
  if (!Analyzed) {
    GetErrorText(DescSqlText);
    return;
  }
  std::u16string t;
  if (SetOpType >= sotUnion && SetOpType <= sotIntersect)
    BuildSetOpDescText(t);
  else
    BuildPlainDescText(t);
  DescSqlText = t;
}

void TSelectSqlStatement::BuildPlainDescText(std::u16string& T) {
  // Every opening parenthesis is written here; the closing ones are placed by
  // AppendTrailingDescText.
  T = Repeat(u'(', OuterParenCount + InnerParenCount) + u"Select ";
  const std::u16string distinct = GetDistinctText();
  // DISTINCT needs only to be non-empty, while TOP must also be more than one blank.
  if (!distinct.empty()) T += distinct + u" ";
  const std::u16string top = GetTopText();
  if (Counts(top)) T += top + u" ";
  T += GetFieldsText();
  const std::u16string into = GetIntoText();
  if (Counts(into)) T += CrLf + (BulkCollect ? u"bulk collect into " : u"into ") + into;
  const std::u16string from = GetFromText();
  if (!from.empty()) T = EnsureLineBreak(T) + u"From " + from;
  const std::u16string where = GetWhereText();
  // The WHERE text is trimmed first, so one made of layout alone counts as no WHERE.
  if (Counts(TrimBlanks(where))) T = EnsureLineBreak(T) + u"Where " + where;
  const std::u16string startWith = GetStartWithText();
  if (Counts(startWith)) T = EnsureLineBreak(T) + u"start with " + startWith;
  const std::u16string connectBy = GetConnectByText();
  if (Counts(connectBy)) T = EnsureLineBreak(T) + u"connect by " + connectBy;
  const std::u16string groupBy = GetGroupByText();
  if (Counts(groupBy)) {
    T = EnsureLineBreak(T) + u"Group by ";
    TLz_SelectStmt* raw = RawSelect();
    TLz_DummyNode* words = raw ? raw->GroupByOptions : nullptr;
    if (words && words->TokenSlot3) T = EnsureLineBreak(T) + u"all ";
    T += groupBy;
    // The two extra group-by tokens are written as they stand after the list.
    if (words && words->TokenSlot4)
      T += u" " + Raw(words->TokenSlot4) + u" " + Raw(words->TokenSlot5);
  }
  const std::u16string having = GetHavingText();
  if (Counts(having)) T = EnsureLineBreak(T) + u"Having " + having;
  AppendTrailingDescText(T, false);
}

void TSelectSqlStatement::AppendTrailingDescText(std::u16string& T, bool SetOperation) {
  // The inner parentheses close where the source closes them: each before the clauses
  // written after it, the rest right after the body, so the text stays balanced.
  int32_t closed = 0;
  for (const TTrailingPlace& place : TrailingClauses()) {
    if (place.ParensBefore > closed) {
      // With two inner and one outer parenthesis and COMPUTE placed at 1, one ")" goes before
      // COMPUTE; the rest close after the clauses, and the outer one comes last, three in all as
      // opened.
      T += Repeat(u')', place.ParensBefore - closed);
      closed = place.ParensBefore;
    }
    // A set operation writes each clause on a line of its own.
    auto line = [&](const std::u16string& Clause) {
      if (SetOperation) T += CrLf + Clause;
      else T = EnsureLineBreak(T) + Clause;
    };
    switch (place.Clause) {
      case tcOrderBy:
        if (const std::u16string t = GetOrderByText(); Counts(t)) line(u"Order by " + t);
        break;
      case tcCompute:
        if (const std::u16string t = GetComputeText(); Counts(t)) line(u"compute " + t);
        break;
      case tcLimit:
        if (const std::u16string t = GetLimitText(); Counts(t))
          line(Raw(LimitNode ? LimitNode->LimitKeyword : nullptr) + u" " + t);
        break;
      case tcForUpdate:
        if (const std::u16string t = GetForUpdateText(); Counts(t)) line(t);
        break;
      case tcOption:
        if (const std::u16string t = GetOptionText(); Counts(t)) line(t);
        break;
    }
  }
  // Inner parentheses that no clause follows close here, then all outer ones.
  T += Repeat(u')', InnerParenCount - closed);
  T += Repeat(u')', OuterParenCount);
}

void TSelectSqlStatement::BuildSetOpDescText(std::u16string& T) {
  // A chain of set operations is built with a loop: the innermost link's left operand
  // first, then each link appends its operator, right operand and clauses.
  std::vector<TSelectSqlStatement*> links{this};
  while (TSelectSqlStatement* next = links.back()->ChainedLeftStmt()) {
    // An unanalysed link ends the chain; it is then described as a whole as the left operand of
    // the link above it.
    if (!next->Analyzed) break;
    links.push_back(next);
  }
  TSelectSqlStatement* last = links.back();
  T = last->LeftStmt ? last->LeftStmt->GetDescSqlText() : std::u16string();
  // Links append from the innermost outward. For the chain above: A, then UNION B, then UNION C,
  // then UNION D.
  for (size_t k = links.size(); k-- > 0;) links[k]->AppendSetOpDescText(T);
}

void TSelectSqlStatement::AppendSetOpDescText(std::u16string& T) {
  const std::u16string right = RightStmt ? RightStmt->GetDescSqlText() : std::u16string();
  EnsureLineBreakInPlace(T);
  T += EnsureLineBreak(SetOpWord(SetOpType));
  T += right;
  // Only a link with parentheses gets them, and they go before everything already written, so they
  // enclose its left operand as well.
  if (OuterParenCount + InnerParenCount > 0)
    T = Repeat(u'(', OuterParenCount + InnerParenCount) + T;
  AppendTrailingDescText(T, true);
}

// ---------------------------------------------------------------------------------
// Walk

void TSelectSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_SelectStmt* raw = RawSelect();
  if (!raw) return;
  // A chain starts only at a link without parentheses of its own.
  if (ChainedLeftStmt()) {
    // A chain of set operations is one level of the walk: each link's left operand is the
    // next link, walked before the link's operator and right operand.
    std::vector<TLzVisitedAbs*> links{this};
    TSelectSqlStatement* last = this;
    while (TSelectSqlStatement* next = last->ChainedLeftStmt()) {
      links.push_back(next);
      last = next;
    }
    IterateChainCompound(
        Visitor, links,
        [&] {
          TLz_SelectStmt* r = last->RawSelect();
          // The innermost link may have parentheses; its opening ones come before its left
          // operand.
          IterateTokenRange(r, 0, last->OuterParenCount + last->InnerParenCount - 1, Visitor);
          IterateIf(last->LeftStmt, Visitor);
        },
        [&](size_t i) {
          // For one link: its operator words, its right operand, and then its trailing clauses
          // with their closing parentheses.
          auto* link = static_cast<TSelectSqlStatement*>(links[i]);
          TLz_SelectStmt* r = link->RawSelect();
          IterateIf(r->SetOpToken, Visitor);
          IterateIf(r->SetOpAllToken, Visitor);
          IterateIf(link->RightStmt, Visitor);
          link->IterateTrailing(r, Visitor);
        });
    return;
  }
  IterateCompound(Visitor, [&] {
    const int32_t n = OuterParenCount + InnerParenCount;
    if (SetOpType >= sotUnion && SetOpType <= sotIntersect) {
      // The raw node's own tokens begin with the opening parentheses, at 0 to n-1.
      IterateTokenRange(raw, 0, n - 1, Visitor);
      IterateIf(LeftStmt, Visitor);
      IterateIf(raw->SetOpToken, Visitor);
      IterateIf(raw->SetOpAllToken, Visitor);
      IterateIf(RightStmt, Visitor);
    } else {
      IteratePlain(raw, Visitor);
    }
    IterateTrailing(raw, Visitor);
  });
}

void TSelectSqlStatement::IteratePlain(TLz_SelectStmt* Raw, TLzVisitorAbs* Visitor) {
  const int32_t n = OuterParenCount + InnerParenCount;
  if (n == 0) {
    // The select keyword follows all opening and closing parentheses among the raw node's own
    // tokens: index 0 without parentheses, 2n with them.
    IterateIf(OwnToken(Raw, 0), Visitor);
  } else {
    IterateTokenRange(Raw, 0, n - 1, Visitor);
    IterateIf(OwnToken(Raw, 2 * n), Visitor);
  }
  IterateIf(DistinctClause, Visitor);
  IterateIf(TopClause, Visitor);
  FieldList->Iterate(Visitor);
  if (Raw->IntoList) {
    IterateIf(OwnToken(Raw->IntoNode, 0), Visitor);
    // BULK COLLECT takes the into node's second and third tokens; its first is the INTO keyword.
    if (BulkCollect) IterateTokenRange(Raw->IntoNode, 1, 2, Visitor);
    IterateIf(IntoExpr, Visitor);
  }
  if (ListCount(Raw->FromList) > 0) {
    IterateIf(OwnToken(Raw->FromNode, 0), Visitor);
    IterateIf(JoinList, Visitor);
  }
  if (Raw->WhereCondition) {
    IterateIf(OwnToken(Raw->WhereNode, 0), Visitor);
    IterateIf(WhereClause, Visitor);
  }
  IterateIf(Raw->HierarchicalClause, Visitor);
  if (Raw->GroupByList) {
    TLz_DummyNode* words = Raw->GroupByOptions;
    // A missing options node is passed on as is, and the GROUP BY words are its first two tokens.
    IterateTokenRange(words, 0, 1, Visitor);
    if (words) IterateIf(words->TokenSlot3, Visitor);
    IterateIf(GroupByExpr, Visitor);
    if (words && words->TokenSlot4) {
      // This token has just been checked and is walked directly.
      words->TokenSlot4->Iterate(Visitor);
      IterateIf(words->TokenSlot5, Visitor);
    }
  }
  if (Raw->HavingCondition) {
    IterateIf(OwnToken(Raw->HavingNode, 0), Visitor);
    IterateIf(HavingCondition, Visitor);
  }
}

void TSelectSqlStatement::IterateTrailing(TLz_SelectStmt* Raw, TLzVisitorAbs* Visitor) {
  const int32_t n = OuterParenCount + InnerParenCount;
  // The inner parentheses close where the source closes them, whether or not a clause
  // follows them.
  int32_t closed = 0;
  // The closing inner parentheses sit right after the opening ones. With one outer and two inner,
  // n is 3: inner closers are at 3 and 4, the outer at 5.
  auto closeTo = [&](int32_t Parens) {
    if (Parens <= closed) return;
    IterateTokenRange(Raw, n + closed, n + Parens - 1, Visitor);
    closed = Parens;
  };
  for (const TTrailingPlace& place : TrailingClauses()) {
    closeTo(place.ParensBefore);
    switch (place.Clause) {
      case tcOrderBy:
        IterateTokenRange(Raw->OrderByNode, 0, 1, Visitor);
        IterateIf(OrderByList, Visitor);
        break;
      case tcLimit:
        IterateIf(Raw->LimitClause->LimitKeyword, Visitor);
        IterateIf(LimitNode, Visitor);
        break;
      case tcCompute:
        IterateIf(ComputeNode, Visitor);
        break;
      case tcForUpdate:
        IterateIf(ForUpdate, Visitor);
        break;
      case tcOption:
        IterateIf(OptionNode, Visitor);
        break;
    }
  }
  closeTo(InnerParenCount);
  // Outer closers follow all inner ones, from n + InnerParenCount to 2n - 1.
  if (OuterParenCount > 0) IterateTokenRange(Raw, n + InnerParenCount, 2 * n - 1, Visitor);
  IterateIf(InnerTerminatorToken, Visitor);
}

// ---------------------------------------------------------------------------------
// Hooks

void InstallSelectModelHooks() {
  LzStatementModelHooks.WrapSelect = [](TLzCustomParser& Parser, TLz_Node* RawSelect) -> TLz_Node* {
    // The select takes the parser's dialect and the callbacks of the parser's current statement,
    // when there is one, and is analysed at once.
    auto* select = new TSelectSqlStatement(Parser.DbVendor);
    select->RootNode = RawSelect;
    if (TCustomSqlStatement* parent = Parser.Statement) {
      select->SetOnTableToken(parent->OnTableToken.Function());
      select->SetOnFieldToken(parent->OnFieldToken.Function());
    }
    select->Analyze();
    return select;
  };
  LzStatementModelHooks.ParseAndAnalyze = [](TLz_Node* SelectStatement,
                                              TCustomSqlStatement* ReportTo) -> int32_t {
    auto* select = dynamic_cast<TSelectSqlStatement*>(SelectStatement);
    if (!select) return -1;
    // Not a select gives -1; an analysed one gives 0 without parsing again.
    if (select->Analyzed) return 0;
    // A select that shares a parse tree has nothing of its own to parse: parsing it would
    // only drop its tree.
    const bool hasOwnText = select->SourceTokens->Count() > 0 || !select->SqlText.empty();
    // The flag is true only for a select that has a tree but no tokens and no SQL text of its own.
    const int32_t result = select->ParseAndAnalyze(!hasOwnText && select->RootNode != nullptr);
    // The select keeps its text in the output; its errors still tell that it did not parse.
    if (result != 0 && ReportTo && ReportTo != select) ReportTo->CopyStatementErrors(select);
    return result;
  };
  LzNodeServices.TableNameObjectKind = [](TCustomSqlStatement* Statement,
                                          const std::u16string& Name) -> TLzDBObjType {
    // Without a statement every name counts as a table.
    return Statement ? TableNameObjectKind(Name, Statement->TableList.get()) : dotTable;
  };
  LzNodeServices.FireTableToken = [](TCustomSqlStatement* Statement, TLzVisitedAbs* Sender,
                                     TSourceToken* Token) {
    // A statement without a table token handler gets no call.
    if (Statement && Statement->OnTableToken) Statement->OnTableToken(Sender, Token, Statement);
  };
}

}  // namespace qs
