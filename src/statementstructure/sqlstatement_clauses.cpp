/*
 * Builds the clause objects of a statement's model (fields, tables, joins, join items, sort items,
 * FOR UPDATE and TOP clauses) and turns each back into text. Every one of them has up to three
 * views: AsText gives the raw text, PrettyText gives the text shaped by the global format options,
 * and Iterate hands its tokens to a visitor in the order they were written. All three return
 * OverrideText when it is set. BuildJoin and TableFromTableRef turn raw parse nodes into these
 * objects, add tables to the statement's TableList and fire its table events.
 * TLzTableList::NameObjectKind tells a table name from an alias through a lazily built index,
 * which Clear and Extract throw away.
 */
#include "statementstructure/sqlstatement_clauses.h"

#include <unordered_map>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_nodes_textparts.h"
#include "nodes/u_parsenodes.h"
#include "printer/custompp.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

using namespace nodetext;

// The services the select model calls through; TLzJoin and TLzJoinItem make a printer only when
// the matching entry is set.
TLzSelectModelServices LzSelectModelServices;

namespace {

// ORDER BY ... USING op: the one direction word that is neither ASC nor DESC. It and its
// operator are written as they stand, or the text would lose them.
bool IsUsingDirection(const TLz_SortGroupBy* Raw) {
  // The direction word is lower-cased before the comparison. A sort item with no direction token
  // never counts as USING.
  return Raw->DirectionToken && LzLowerCase(Raw->DirectionToken->Text) == u"using";
}

// The operator after USING. A grammar that keeps none on the sort item still accepted exactly
// one operator token right after USING, so that token is taken from the source; printed
// without it, the text would no longer parse.
TSourceToken* UsingOperatorOf(const TLz_SortGroupBy* Raw) {
  // A kept operator token wins. Otherwise the solid token right after the direction word, in the
  // same token list, is taken, but only when its type is one of the operator kinds below. Any
  // other token, or no list, gives none, and then nothing is printed or walked after USING.
  if (Raw->UsingOperatorToken) return Raw->UsingOperatorToken;
  const TSourceToken* word = Raw->DirectionToken;
  if (!word || !word->OwnerList) return nullptr;
  TSourceToken* next = word->OwnerList->NthSolidTokenFrom(word, 1);
  if (!next) return nullptr;
  switch (next->TokenType) {
    case ttPlus: case ttMinus: case ttAsterisk: case ttSlash: case ttEqual: case ttGreater:
    case ttLess: case ttOtherChar: case ttOperator: case ttCaret:
      return next;
    default:
      return nullptr;
  }
}

// A column's DEFERRABLE or NOT DEFERRABLE is a holder of its words, not a constraint: the
// words stand in its first two token slots, or in its own tokens where the grammar kept them
// there. Other entries are walked and printed as nodes.
std::vector<TSourceToken*> DeferralWords(TLz_Node* Entry) {
  // Yields an empty vector for anything but a holder node. When either slot is set, only the slots
  // are used and the holder's own tokens are ignored. Null tokens are skipped in both cases.
  std::vector<TSourceToken*> words;
  auto* holder = dynamic_cast<TLz_DummyNode*>(Entry);
  if (!holder) return words;
  if (holder->TokenSlot1 || holder->TokenSlot2) {
    for (TSourceToken* t : {holder->TokenSlot1, holder->TokenSlot2})
      if (t) words.push_back(t);
    return words;
  }
  for (int32_t i = 0; i < holder->Tokens->Count(); ++i)
    if (TSourceToken* t = holder->Tokens->Items(i)) words.push_back(t);
  return words;
}

// The text of one entry of a column's constraints, printed or raw.
std::u16string ColumnConstraintText(TLz_Node* Entry, bool PrintedText) {
  // A holder's words are joined with single blanks; for example two deferral words give "NOT
  // DEFERRABLE". Any other entry is printed as a node.
  if (!dynamic_cast<TLz_DummyNode*>(Entry))
    return PrintedText ? NodePretty(Entry) : NodePlain(Entry);
  std::u16string t;
  for (TSourceToken* w : DeferralWords(Entry)) {
    if (!t.empty()) t += u" ";
    t += TokenText(w, PrintedText);
  }
  return t;
}

// The qualified name of an Expr_Attr expression, or none.
TLz_Attr* AttrOfExpr(TLz_Node* Expr) {
  // Null for anything that is not a custom expression of kind Expr_Attr, or whose operand is not a
  // name node.
  auto* e = dynamic_cast<TLzCustomExpression*>(Expr);
  if (!e || e->ExprType != Expr_Attr) return nullptr;
  return dynamic_cast<TLz_Attr*>(e->Operand);
}

// Text without blanks and control characters at either end.
std::u16string TrimBlanks(const std::u16string& Text) {
  // Every character with a code up to 32 counts as a blank, so spaces, tabs and line breaks go.
  // For example "  AS x\n" gives "AS x", and an all-blank text gives an empty one.
  size_t b = 0, e = Text.size();
  while (b < e && Text[b] <= 32) ++b;
  while (e > b && Text[e - 1] <= 32) --e;
  return Text.substr(b, e - b);
}

// The whole clause as written (an AS included), trimmed. AliasNameOf below gives only the alias
// name.
std::u16string AliasClauseText(TLz_AliasClause* Alias) { return TrimBlanks(NodePlain(Alias)); }

// Empty when there is no clause.
std::u16string AliasNameOf(TLz_AliasClause* Alias) {
  std::u16string s;
  if (Alias) Alias->AliasText(s);
  return s;
}

// The alias token an analysis marks: the one-word alias, or the last part of a dotted one.
TSourceToken* AliasNameToken(TLz_AliasClause* Alias) {
  // The single alias token takes precedence. A dotted alias gives its last part, or null when that
  // part is not a source token.
  if (!Alias) return nullptr;
  if (Alias->AliasToken) return Alias->AliasToken;
  const int32_t n = ListCount(Alias->AliasParts);
  return n > 0 ? dynamic_cast<TSourceToken*>(Alias->AliasParts->Items(n - 1)) : nullptr;
}

// Visits own tokens First to First+Count-1 of Node, passing each to IterateIf.
void IterateOwnTokenRange(TLz_Node* Node, int32_t First, int32_t Count, TLzVisitorAbs* Visitor) {
  for (int32_t i = 0; i < Count; ++i) IterateIf(OwnToken(Node, First + i), Visitor);
}

// Does nothing for a null node; otherwise passes each own token of the node to IterateIf.
void IterateAllOwnTokens(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  if (!Node) return;
  for (TSourceToken* t : *Node->Tokens) IterateIf(t, Visitor);
}

// The parenthesised list of a table stands after its alias (MySQL's t x (p1), t PARTITION
// (p1)) rather than between name and alias; the source order decides.
bool ListAfterAlias(const TLzTable* Table) {
  // True only for a function-call table whose alias token and first own token (the list's opening
  // token) lie in the same token list, with the alias first. For example, in "t x (p1)" the alias
  // x comes before "(", so the list is printed after the alias.
  if (!Table->IsFunctionCall) return false;
  const TSourceToken* alias = AliasNameToken(Table->AliasClause);
  const TSourceToken* open = OwnToken(Table->SourceNode, 0);
  return alias && open && alias->OwnerList && alias->OwnerList == open->OwnerList &&
         alias->PosInList < open->PosInList;
}

}  // namespace

// The parts of a name around their separator, without blanks unless two of them would read
// as other tokens.
static std::u16string JoinedName(std::u16string Text, const std::u16string& Separator,
                                  const std::u16string& Part) {
  // Text is taken by value, so the caller's string is left unchanged.
  AppendApart(Text, Separator);
  AppendApart(Text, Part);
  return Text;
}

// ---------------------------------------------------------------------------------
// TLzField

TLzField::TLzField(TComponent* AOwner)
    : TLz_Node(AOwner) {}

TLzField::~TLzField() = default;

// A column definition gives its name token; a sub-select field gives the sub-select's text. A
// qualified name gives only its object name: its PrettyPrinting flag is switched for the one call
// and put back afterwards, also when ObjectNameText throws, so the shared name node keeps its own
// setting. Any other expression is printed whole. A missing sub-select or expression gives an
// empty text.
std::u16string TLzField::ExprText(bool Printed) {
  if (ColumnDefinition) return TokenText(ColumnNameToken, Printed);
  if (FieldKind == fkSubSelect) {
    if (!SubSelect) return {};
    return Printed ? NodePretty(SubSelect) : NodePlain(SubSelect);
  }
  if (!Expr) return {};
  if (TLz_Attr* name = AttrOfExpr(Expr)) {
    const uint8_t saved = name->PrettyPrinting;
    name->PrettyPrinting = Printed ? 1 : 0;
    std::u16string s;
    try {
      name->ObjectNameText(s);
    } catch (...) {
      name->PrettyPrinting = saved;
      throw;
    }
    name->PrettyPrinting = saved;
    return s;
  }
  return Printed ? NodePretty(Expr) : NodePlain(Expr);
}

std::u16string TLzField::GetExprText() { return ExprText(false); }

std::u16string TLzField::GetExprPrettyText() { return ExprText(true); }

// Side effect: NameSeparatorToken is set to the separator before the last name part. It is cleared
// first, so a field whose expression is not a name ends up with none. AsText and PrettyText read
// it right after this call, so the call has to come first.
std::u16string TLzField::GetQualifierText() {
  NameSeparatorToken = nullptr;
  TLz_Attr* name = AttrOfExpr(Expr);
  if (!name) return {};
  std::u16string s;
  name->QualifierText(s);
  NameSeparatorToken = name->SeparatorBeforeLast;
  return s;
}

// The name's trailing node text, which AsText and PrettyText write after "@"; empty when the
// expression is not a name.
std::u16string TLzField::GetDbLinkText() {
  TLz_Attr* name = AttrOfExpr(Expr);
  if (!name) return {};
  std::u16string s;
  name->TrailingNodeText(s);
  return s;
}

// An override of a single blank hides the alias even when a clause exists. Any other non-empty
// override replaces the clause's name.
std::u16string TLzField::GetAliasName() {
  if (AliasOverride == u" ") return {};
  if (!AliasOverride.empty()) return AliasOverride;
  return AliasNameOf(AliasClause);
}

// Follows the same override rules as GetAliasName, but falls back to the whole trimmed clause
// rather than its name only.
std::u16string TLzField::GetAliasText() {
  if (AliasOverride == u" ") return {};
  if (!AliasOverride.empty()) return AliasOverride;
  return AliasClause ? AliasClauseText(AliasClause) : std::u16string();
}

// Does nothing when the field has no alias clause.
void TLzField::SetAliasAsFlag(uint8_t Value) {
  if (AliasClause) AliasClause->HasAs = Value;
}

// A column definition gives its name, data type and constraints, separated by blanks. Otherwise
// the text is qualifier, separator and expression, then "@" and the link, then the alias. For
// example, qualifier "s", expression "c", link "db" and alias clause "AS x" give "s.c@db AS x".
// The alias is added only when GetAliasName is not empty, so an override of a single blank drops
// it.
void TLzField::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  std::u16string t;
  if (ColumnDefinition) {
    t = Raw(ColumnNameToken);
    if (DataType) t += u" " + NodePlain(DataType);
    if (TLzConstraintList* list = Constraints.Made())
      for (TLz_Node* c : *list) t += u" " + ColumnConstraintText(c, false);
    Text = t;
    return;
  }
  const std::u16string q = GetQualifierText();
  if (q.empty())
    t = GetExprText();
  else
    t = JoinedName(q, NameSeparatorToken ? Raw(NameSeparatorToken) : u".", GetExprText());
  const std::u16string link = GetDbLinkText();
  if (!link.empty()) t = JoinedName(t, u"@", link);
  if (!GetAliasName().empty()) t += u" " + GetAliasText();
  Text = t;
}

// Works like AsText but uses printed tokens and the global format options. In a stacked
// column-definition list the name is padded to AlignWidth, which TLzFieldList::PrettyText sets.
// Unlike AsText, the alias clause is printed whenever it exists, and AliasOverride is not
// consulted.
void TLzField::PrettyText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  const TLzFmtOpt* opt = GlobalFmtOpt;
  std::u16string t;
  if (ColumnDefinition) {
    t = Printed(ColumnNameToken);
    if (opt->ColumnDefListStyle == lsStacked)
      t = PadToWidth(AlignWidth, t, opt->ColumnDefAlign != aoRight);
    if (DataType) t += u" " + NodePretty(DataType);
    if (TLzConstraintList* list = Constraints.Made())
      for (TLz_Node* c : *list) t += u" " + ColumnConstraintText(c, true);
    Text = t;
    return;
  }
  const std::u16string q = GetQualifierText();
  if (q.empty())
    t = GetExprPrettyText();
  else
    t = JoinedName(q, NameSeparatorToken ? Printed(NameSeparatorToken) : u".", GetExprPrettyText());
  const std::u16string link = GetDbLinkText();
  if (!link.empty()) t = JoinedName(t, u"@", link);
  if (AliasClause) t += u" " + NodePretty(AliasClause);
  Text = t;
}

// Walks a column definition as name, type and constraints, with a deferral holder's words visited
// one by one. Otherwise it walks a result target's expression and then its alias. A bare name or
// expression source walks itself. Any other source kind walks nothing inside the compound.
void TLzField::Iterate(TLzVisitorAbs* Visitor) {
  // A field made by hand without a source has nothing to walk.
  if (Visitor && !SourceNode && !ColumnDefinition) return;
  IterateCompound(Visitor, [&] {
    if (ColumnDefinition) {
      IterateIf(ColumnNameToken, Visitor);
      IterateIf(DataType, Visitor);
      if (TLzConstraintList* constraints = Constraints.Made()) {
        for (TLz_Node* c : *constraints) {
          if (dynamic_cast<TLz_DummyNode*>(c)) {
            for (TSourceToken* w : DeferralWords(c)) IterateIf(w, Visitor);
          } else {
            IterateIf(c, Visitor);
          }
        }
      }
      return;
    }
    if (auto* target = dynamic_cast<TLz_ResTarget*>(SourceNode)) {
      IterateIf(target->Expression, Visitor);
      IterateIf(target->AliasClause, Visitor);
    } else if (dynamic_cast<TLz_Attr*>(SourceNode) || SourceNode->NodeKind == nkExpression) {
      SourceNode->Iterate(Visitor);
    }
  });
}

// Merges fields and constraints into the order Written lists them. Each written item is matched
// against the next unused field (by its SourceNode) and the next unused constraint entry, so both
// lists must already be in written order among themselves. For example, Written [a, PK, b], fields
// [a, b] and constraints [PK] give a, PK, b. Items that match neither list are skipped. Whatever
// is left over goes at the end, fields first. The second member of each pair is the field, or null
// for a constraint.
std::vector<TTableElement> TableElementsInOrder(TLz_List* Written, TLzFieldList* Fields,
                                                TLzConstraintList* Constraints) {
  const int32_t fieldCount = Fields ? Fields->Count() : 0;
  const int32_t constraintCount = Constraints ? Constraints->Count() : 0;
  std::vector<TTableElement> r;
  r.reserve(static_cast<size_t>(fieldCount + constraintCount));
  int32_t f = 0, c = 0;
  for (int32_t i = 0; i < ListCount(Written) && (f < fieldCount || c < constraintCount); ++i) {
    const TLzVisitedAbs* item = Written->Items(i);
    if (!item) continue;
    if (f < fieldCount && Fields->Items(f)->SourceNode == item) {
      r.push_back({Fields->Items(f), Fields->Items(f)});
      ++f;
    } else if (c < constraintCount && Constraints->Entry(c) == item) {
      r.push_back({Constraints->Entry(c), nullptr});
      ++c;
    }
  }
  for (; f < fieldCount; ++f) r.push_back({Fields->Items(f), Fields->Items(f)});
  for (; c < constraintCount; ++c) r.push_back({Constraints->Entry(c), nullptr});
  return r;
}

// Before every element except the first, its SeparatorToken is visited, or its CommaToken when it
// has no separator.
void IterateTableElements(TLz_List* Written, TLzFieldList* Fields, TLzConstraintList* Constraints,
                          TLzVisitorAbs* Visitor) {
  const std::vector<TTableElement> elements = TableElementsInOrder(Written, Fields, Constraints);
  for (size_t i = 0; i < elements.size(); ++i) {
    TLz_Node* e = elements[i].Node;
    if (i > 0) IterateIf(e->SeparatorToken ? e->SeparatorToken : e->CommaToken, Visitor);
    e->Iterate(Visitor);
  }
}

// ---------------------------------------------------------------------------------
// TLzFieldList

TLzFieldList::TLzFieldList(bool AOwnsObjects) : TLz_Node(nullptr), items_(AOwnsObjects) {}

TLzFieldList::~TLzFieldList() = default;

// Fields are walked in list order; each one after the first is preceded by its separator token, or
// its comma token when it has none.
void TLzFieldList::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (int32_t i = 0; i < Count(); ++i) {
      TLzField* f = Items(i);
      if (i > 0) IterateIf(f->SeparatorToken ? f->SeparatorToken : f->CommaToken, Visitor);
      f->Iterate(Visitor);
    }
  });
}

// In a stacked list, w becomes the widest expression text. Every field after the first counts e
// extra characters: 1 when the comma goes before the item, 2 when a comma and a blank do,
// otherwise 0. The first field is padded to w and the others to w - e, because their lines start
// with the comma. For example, "id" and "name" with a comma and a blank before the item give w =
// max(2, 4+2) = 6: "id" is padded to 6, and ", " plus "name" padded to 4 also ends at column 6.
void TLzFieldList::PrettyText(std::u16string& Text) {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  int32_t w = 0, e = 0;
  if (Count() > 0 && opt->ColumnDefListStyle == lsStacked) {
    w = static_cast<int32_t>(Items(0)->GetExprText().size());
    e = opt->ColumnDefLfc == lfcBeforeComma ? 1 : opt->ColumnDefLfc == lfcBeforeCommaWithSpace ? 2 : 0;
    for (int32_t i = 1; i < Count(); ++i) {
      const int32_t len = static_cast<int32_t>(Items(i)->GetExprText().size());
      if (w < len + e) w = len + e;
    }
  }
  std::u16string r;
  for (int32_t i = 0; i < Count(); ++i) {
    TLzField* f = Items(i);
    f->AlignWidth = i == 0 ? w : w - e;
    // The separator placed after item i is the next item's separator token; whether item i spanned
    // lines is passed along with it.
    const bool lines = AppendListItem(r, NodePretty(f));
    if (i + 1 < Count())
      PlaceListSeparator(r, PrintedSeparator(Items(i + 1)->SeparatorToken),
                         opt->ColumnDefListStyle, opt->ColumnDefLfc, lines);
  }
  Text = r;
}

// A select node becomes a sub-select field and an expression becomes a bound expression field. A
// null node or field, or any other node kind, leaves the field unchanged.
void FieldFromExpression(TCustomSqlStatement* Statement, TLz_Node* Node, TLzField* Field) {
  if (!Node || !Field) return;
  if (Node->NodeKind == nkSelectStmt) {
    Field->SubSelect = NewSubSelect(Statement, Node);
    Field->FieldKind = TLzField::fkSubSelect;
  } else if (Node->NodeKind == nkExpression) {
    Field->FieldKind = TLzField::fkExpression;
    Field->Expr = Node;
    if (Statement) Statement->BindFieldsInExpr(Node);
  }
}

// Each list item becomes a field owned by the statement, even when the item is not a node. Such an
// item gives a field with no expression and no separator.
void TCustomSqlStatement::AddFieldsFromTargetList(TLz_List* List) {
  for (int32_t i = 0; i < ListCount(List); ++i) {
    auto* item = dynamic_cast<TLz_Node*>(List->Items(i));
    auto* f = new TLzField(this);
    f->FieldKind = TLzField::fkExpression;
    f->Expr = item;
    f->SourceNode = item;
    if (item) f->SeparatorToken = item->SeparatorToken;
    BindFieldsInExpr(item);
    FieldList->Add(f);
  }
}

// ---------------------------------------------------------------------------------
// TLzTable

TLzTable::TLzTable(TComponent* AOwner) : TLz_Node(AOwner) {}

TLzTable::~TLzTable() = default;

// Clears what an analysis set on the table but keeps its source, name and alias clause. The AS
// flag is cleared on the shared alias clause itself. Constraint and field lists are emptied only
// if they were ever made.
void TLzTable::Reset() {
  if (AliasClause) AliasClause->HasAs = 0;
  CollectionTable = false;
  TableKind = 0;
  Hints = nullptr;
  NameSeparatorToken = nullptr;
  HintsWithKeyword = true;
  if (TLzConstraintList* list = Constraints.Made()) list->Clear();
  if (TLzFieldList* list = Fields.Made()) list->Clear();
  // The sub-select dies with the statement's OwnedObjects, which its Reset empties.
  SubSelect = nullptr;
}

// Like the field version: it sets NameSeparatorToken as a side effect and clears it when the table
// has no name.
std::u16string TLzTable::GetQualifierText() {
  NameSeparatorToken = nullptr;
  if (!Name) return {};
  std::u16string s;
  Name->QualifierText(s);
  NameSeparatorToken = Name->SeparatorBeforeLast;
  return s;
}

std::u16string TLzTable::GetObjectName() {
  std::u16string s;
  if (Name) Name->ObjectNameText(s);
  return s;
}

// A named table gives only its object name; the qualifier and link are added by AsText. An unknown
// kind gives an empty text.
std::u16string TLzTable::GetNameText() {
  switch (TableKind) {
    case tkName:
      return GetObjectName();
    case tkExpression:
      return NodePlain(Expr);
    case tkSubSelect:
      return NodePlain(SubSelect);
    default:
      return {};
  }
}

std::u16string TLzTable::GetDbLinkText() {
  std::u16string s;
  if (Name) Name->TrailingNodeText(s);
  return s;
}

std::u16string TLzTable::GetAliasName() { return AliasNameOf(AliasClause); }

std::u16string TLzTable::GetAliasText() {
  return AliasClause ? AliasClauseText(AliasClause) : std::u16string();
}

void TLzTable::SetAliasAsFlag(uint8_t Value) {
  if (AliasClause) AliasClause->HasAs = Value;
}

// For example, name "s.t" with link "db", arguments a and b, alias clause "x" and hints with the
// keyword give "s.t@db(a,b) x with(h)". The arguments are joined with commas and no blanks. When
// the list stands after the alias it gets a leading blank: "t x (p1)". An expression or sub-select
// of a collection table is wrapped as "Table (...)".
void TLzTable::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  std::u16string t;
  if (TableKind == tkName) {
    const std::u16string q = GetQualifierText();
    if (q.empty())
      t = GetNameText();
    else
      t = JoinedName(q, NameSeparatorToken ? Raw(NameSeparatorToken) : u".", GetNameText());
    const std::u16string link = GetDbLinkText();
    if (!link.empty()) t = JoinedName(t, u"@", link);
  } else if (TableKind == tkExpression || TableKind == tkSubSelect) {
    t = GetNameText();
    if (CollectionTable) t = u"Table (" + t + u")";
  }
  std::u16string args;
  if (IsFunctionCall) {
    args = u"(";
    for (int32_t i = 0; i < ListCount(FunctionArgs); ++i) {
      if (i > 0) args += u",";
      args += NodePlain(dynamic_cast<TLz_Node*>(FunctionArgs->Items(i)));
    }
    args += u")";
  }
  std::u16string alias;
  if (!GetAliasName().empty()) alias = u" " + GetAliasText();
  // Name, list and alias keep their written order.
  if (ListAfterAlias(this))
    t += alias + (args.empty() ? args : u" " + args);
  else
    t += args + alias;
  if (Hints) {
    t += HintsWithKeyword ? u" with(" : u" (";
    for (int32_t i = 0; i < Hints->Count(); ++i) {
      if (i > 0) t += u",";
      t += NodePlain(dynamic_cast<TLz_Node*>(Hints->Items(i)));
    }
    t += u")";
  }
  Text = t;
}

// Uses the source node's own tokens by index. Tokens 0 and 1 come before a collection table's
// expression and token 2 after it. Tokens 0 and 1 surround a function list. For hints, token 2 is
// the keyword (when there is one) and tokens 0 and 1 surround them. An expression or sub-select is
// indented by the length of the last line built so far, so it lines up after a collection opener.
void TLzTable::PrettyText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  auto token = [&](int32_t i) { return Printed(OwnToken(SourceNode, i)); };
  std::u16string t;
  if (CollectionTable) t = token(0) + token(1);
  switch (TableKind) {
    case tkName:
      t += NodePretty(Name);
      break;
    case tkExpression:
      t += IndentText(NodePretty(Expr), LastLineLength(t));
      break;
    case tkSubSelect:
      t += IndentText(NodePretty(SubSelect), LastLineLength(t));
      break;
    default:
      break;
  }
  if (CollectionTable) t += token(2);
  std::u16string args;
  if (IsFunctionCall) {
    args = u" " + token(0);
    if (FunctionArgs) {
      std::u16string list;
      NodeListPrettyText(FunctionArgs, list);
      args += list;
    }
    args += u" " + token(1);
  }
  const std::u16string alias = AliasClause ? u" " + NodePretty(AliasClause) : u"";
  // Name, list and alias keep their written order.
  t += ListAfterAlias(this) ? alias + args : args + alias;
  if (Hints) {
    if (HintsWithKeyword) t += u" " + token(2);
    std::u16string hints;
    NodeListPrettyText(Hints, hints);
    t += u" " + token(0) + hints + token(1);
  }
  Text = t;
}

// Walks the same pieces in the same order as PrettyText. The alias clause comes from the raw table
// reference, so a table made from any other source node walks no alias.
void TLzTable::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (CollectionTable) IterateOwnTokenRange(SourceNode, 0, 2, Visitor);
    switch (TableKind) {
      case tkName:
        IterateIf(Name, Visitor);
        break;
      case tkExpression:
        IterateIf(Expr, Visitor);
        break;
      case tkSubSelect:
        IterateIf(SubSelect, Visitor);
        break;
      default:
        break;
    }
    if (CollectionTable) IterateIf(OwnToken(SourceNode, 2), Visitor);
    auto* ref = dynamic_cast<TLz_TableRef*>(SourceNode);
    if (ref && ListAfterAlias(this)) IterateIf(ref->AliasClause, Visitor);
    if (IsFunctionCall) {
      IterateIf(OwnToken(SourceNode, 0), Visitor);
      IterateNodeList(FunctionArgs, Visitor);
      IterateIf(OwnToken(SourceNode, 1), Visitor);
    }
    if (ref && !ListAfterAlias(this)) IterateIf(ref->AliasClause, Visitor);
    if (Hints) {
      if (HintsWithKeyword) IterateIf(OwnToken(SourceNode, 2), Visitor);
      IterateIf(OwnToken(SourceNode, 0), Visitor);
      IterateNodeList(Hints, Visitor);
      IterateIf(OwnToken(SourceNode, 1), Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzTableList

// Folded name and alias texts of the tables before Count, each with the first table that has
// it. A table's texts are read once, by the first search that gets to it: its name, alias and
// sub-select are settled before it joins the list, and the analysis that fills the list goes on
// without changing them.
struct TLzTableList::TNameIndex {
  // Count is how many tables, from the start of the list, have been indexed. Each map holds a
  // folded text and the index of the first table that has it.
  int32_t Count = 0;
  std::unordered_map<std::u16string, int32_t> FirstName, FirstAlias;
};

TLzTableList::TLzTableList(bool AOwnsObjects) : TLz_Node(nullptr), items_(AOwnsObjects) {}

TLzTableList::~TLzTableList() = default;

// The index is dropped with the items, because its positions would no longer hold.
void TLzTableList::Clear() {
  items_.Clear();
  names_.reset();
}

// Removing an item shifts the positions after it, so the index is dropped.
TLzTable* TLzTableList::Extract(int32_t Index) {
  names_.reset();
  return items_.Extract(items_.Items(Index));
}

// First looks the folded text up among the tables already indexed: when both a name and an alias
// match, the lower index decides, and an equal index favours the name. Otherwise it reads the
// tables still unindexed one at a time, indexing each, and stops at the first match. For example,
// with [emp e, dept emp], "emp" matches table 0's name and gives dotTable. A later "e" is found in
// the alias map and gives dotTableAlias. A text that no table has gives dotTable.
TLzDBObjType TLzTableList::NameObjectKind(const std::u16string& NameText) {
  const std::u16string key = LzFoldText(NameText);
  if (!names_) names_ = std::make_unique<TNameIndex>();
  // The tables indexed so far: the first that has the text as its name or alias decides, its
  // name before its alias.
  const auto name = names_->FirstName.find(key);
  const auto alias = names_->FirstAlias.find(key);
  if (alias != names_->FirstAlias.end())
    return name != names_->FirstName.end() && name->second <= alias->second ? dotTable
                                                                            : dotTableAlias;
  if (name != names_->FirstName.end()) return dotTable;
  // Then the tables after them, one by one as a plain search would, until one has it.
  while (names_->Count < Count()) {
    const int32_t index = names_->Count;
    TLzTable* t = Items(index);
    // A text that throws leaves the table unread: the next search reads it again.
    std::u16string tableName = LzFoldText(t->GetNameText());
    std::u16string tableAlias = LzFoldText(t->GetAliasName());
    // Reading a text can run other code that clears or changes this list. In that case the index
    // is gone or has moved, so the tables are compared directly.
    if (!names_ || names_->Count != index) {
      // The list changed while a text was read: it is searched as it stands.
      for (TLzTable* table : *this) {
        if (LzCompareText(NameText, table->GetNameText()) == 0) return dotTable;
        if (LzCompareText(NameText, table->GetAliasName()) == 0) return dotTableAlias;
      }
      return dotTable;
    }
    ++names_->Count;
    const bool isName = tableName == key, isAlias = tableAlias == key;
    // try_emplace keeps the first table's index when two tables share a text.
    names_->FirstName.try_emplace(std::move(tableName), index);
    names_->FirstAlias.try_emplace(std::move(tableAlias), index);
    if (isName) return dotTable;
    if (isAlias) return dotTableAlias;
  }
  return dotTable;
}

// Accepts only raw table references; any other node gives null. An expression item is checked
// before a name and a sub-select. A name node is marked as this table. With a statement,
// OnStatementTable fires before the table joins TableList. Then the alias name token is marked
// dotTableAlias and OnTableToken fires, with the table as sender. Without a statement, the table
// has no owner and no list records it.
TLzTable* TableFromTableRef(TCustomSqlStatement* Statement, TLz_Node* Node) {
  auto* ref = dynamic_cast<TLz_TableRef*>(Node);
  if (!ref || ref->NodeKind != nkTableRef) return nullptr;
  auto* t = new TLzTable(Statement);
  t->SourceNode = ref;
  t->IsFunctionCall = ref->HasArgs != 0;
  if (t->IsFunctionCall) t->FunctionArgs = ref->ArgList;
  t->AliasClause = ref->AliasClause;
  if (ref->Hints) {
    t->Hints = ref->Hints;
    t->HintsWithKeyword = ref->HintsFlag != 0;
  }
  t->CollectionTable = ref->TableFunctionFlag != 0;
  TLz_Node* item = ref->TableItem;
  if (item && item->NodeKind == nkExpression) {
    t->TableKind = TLzTable::tkExpression;
    t->Expr = item;
  } else if (auto* name = dynamic_cast<TLz_Attr*>(item)) {
    t->TableKind = TLzTable::tkName;
    t->Name = name;
    name->MarkAsTable(Statement, t);
  } else if (item && item->NodeKind == nkSelectStmt) {
    t->TableKind = TLzTable::tkSubSelect;
    t->SubSelect = NewSubSelect(Statement, item);
  }
  if (Statement) {
    if (Statement->OnStatementTable) Statement->OnStatementTable(Statement, Statement, t);
    Statement->TableList->Add(t);
    if (TSourceToken* alias = AliasNameToken(t->AliasClause)) {
      alias->DBObjType = dotTableAlias;
      if (Statement->OnTableToken) Statement->OnTableToken(t, alias, Statement);
    }
  }
  return t;
}

// Unlike TableFromTableRef, this sets no function arguments, hints or collection flag, checks a
// name before an expression, and neither marks the alias token nor fires OnTableToken.
TLzTable* TCustomSqlStatement::AddTableFromTableRef(TLz_Node* Node) {
  auto* ref = dynamic_cast<TLz_TableRef*>(Node);
  if (!ref || ref->NodeKind != nkTableRef) return nullptr;
  auto* t = new TLzTable(this);
  t->SourceNode = ref;
  t->AliasClause = ref->AliasClause;
  TLz_Node* item = ref->TableItem;
  if (auto* name = dynamic_cast<TLz_Attr*>(item)) {
    t->TableKind = TLzTable::tkName;
    t->Name = name;
    name->MarkAsTable(this, t);
  } else if (item && item->NodeKind == nkExpression) {
    t->TableKind = TLzTable::tkExpression;
    t->Expr = item;
  } else if (item && item->NodeKind == nkSelectStmt) {
    t->TableKind = TLzTable::tkSubSelect;
    t->SubSelect = NewSubSelect(this, item);
  }
  if (OnStatementTable) OnStatementTable(this, this, t);
  TableList->Add(t);
  return t;
}

// Without a list every text reads as a table.
TLzDBObjType TableNameObjectKind(const std::u16string& NameText, TLzTableList* Tables) {
  return Tables ? Tables->NameObjectKind(NameText) : dotTable;
}

// ---------------------------------------------------------------------------------
// TLzJoin

TLzJoin::TLzJoin(TComponent* AOwner) : TLz_Node(AOwner) {}

TLzJoin::~TLzJoin() = default;

// Makes the printer at most once, and none when the service entry is empty.
void TLzJoin::CreatePrinter() {
  if (!Printer && LzSelectModelServices.NewJoinPrinter)
    Printer = LzSelectModelServices.NewJoinPrinter(this);
}

// A join's own tokens hold its ParenCount opening parentheses first and the closing ones after
// them; BuildJoin lays them out that way. When the own token is missing, the stored token field is
// used instead.
TSourceToken* TLzJoin::OpenParen(int32_t Index) const {
  TSourceToken* t = OwnToken(this, Index);
  return t ? t : OpenParenToken;
}

TSourceToken* TLzJoin::CloseParen(int32_t Index) const {
  TSourceToken* t = OwnToken(this, ParenCount + Index);
  return t ? t : CloseParenToken;
}

// JoinKind 2, which BuildJoin sets for a parenthesised top-level join, prints NestedJoin;
// otherwise the join's first table is printed. The join items follow, each after a blank, then the
// closing parentheses and the alias.
void TLzJoin::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  std::u16string t;
  for (int32_t i = 0; i < ParenCount; ++i) t += Raw(OpenParen(i));
  if (JoinKind > 1)
    t += NodePlain(NestedJoin);
  else
    t += NodePlain(Table);
  if (TLzJoinItemList* items = JoinItems.Made())
    for (TLzJoinItem* item : *items) t += u" " + NodePlain(item);
  for (int32_t i = 0; i < ParenCount; ++i) t += Raw(CloseParen(i));
  if (AliasClause) t += u" " + NodePlain(AliasClause);
  Text = t;
}

void TLzJoin::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (int32_t i = 0; i < ParenCount; ++i) OpenParen(i)->Iterate(Visitor);
    if (JoinKind > 1)
      IterateIf(NestedJoin, Visitor);
    else
      IterateIf(Table, Visitor);
    if (TLzJoinItemList* items = JoinItems.Made())
      for (TLzJoinItem* item : *items) item->Iterate(Visitor);
    for (int32_t i = 0; i < ParenCount; ++i) CloseParen(i)->Iterate(Visitor);
    IterateIf(AliasClause, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TLzJoinItem

TLzJoinItem::TLzJoinItem(TComponent* AOwner)
    : TLz_Node(AOwner) {}

TLzJoinItem::~TLzJoinItem() = default;

void TLzJoinItem::CreatePrinter() {
  if (!Printer && LzSelectModelServices.NewJoinItemPrinter)
    Printer = LzSelectModelServices.NewJoinItemPrinter(this);
}

// Null for any other item kind, and then AsText gives an empty text and Iterate walks nothing.
TLz_Node* TLzJoinItem::JoinedObject() const noexcept {
  if (ItemKind == ikTable) return Table;
  if (ItemKind == ikJoin) return Join;
  return nullptr;
}

// BuildJoin sets the condition's SourceNode to the qualification node, so its own tokens are the
// USING keyword and parentheses, or the ON keyword. The fallback is used when the condition or its
// source is missing, or when the token is absent.
TSourceToken* TLzJoinItem::QualToken(int32_t Index, TSourceToken* Fallback) const {
  if (!Condition || !Condition->SourceNode) return Fallback;
  TSourceToken* t = OwnToken(Condition->SourceNode, Index);
  return t ? t : Fallback;
}

// The join keywords in Tokens, put there by SetJoinKeywords, each get a leading blank, so the text
// starts with a blank. For example " LEFT OUTER JOIN b ON a.id = b.id". USING prints its keyword,
// "(", the name list and ")".
void TLzJoinItem::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  std::u16string t;
  TLz_Node* joined = JoinedObject();
  if (joined) {
    for (TSourceToken* k : *Tokens) t += u" " + Raw(k);
    t += u" " + NodePlain(joined);
    if (Condition) {
      if (QualKind == qkUsing) {
        t += u" " + Raw(QualToken(0, UsingToken));
        t += u" " + Raw(QualToken(1, OpenParenToken));
      } else if (QualKind == qkOn) {
        t += u" " + Raw(QualToken(0, OnToken));
      }
      t += u" " + NodePlain(Condition);
      if (QualKind == qkUsing) t += u" " + Raw(QualToken(2, CloseParenToken));
    }
  }
  Text = t;
}

// Walks the same order as AsText: keywords, joined object, then the qualifier tokens around the
// condition.
void TLzJoinItem::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    TLz_Node* joined = JoinedObject();
    if (!joined) return;
    for (TSourceToken* k : *Tokens) IterateIf(k, Visitor);
    joined->Iterate(Visitor);
    if (!Condition) return;
    if (QualKind == qkUsing) {
      QualToken(0, UsingToken)->Iterate(Visitor);
      QualToken(1, OpenParenToken)->Iterate(Visitor);
    } else if (QualKind == qkOn) {
      QualToken(0, OnToken)->Iterate(Visitor);
    }
    Condition->Iterate(Visitor);
    if (QualKind == qkUsing) QualToken(2, CloseParenToken)->Iterate(Visitor);
  });
}

// ---------------------------------------------------------------------------------
// Join lists

TlzJoinList::TlzJoinList(bool AOwnsObjects) : TLz_Node(nullptr), items_(AOwnsObjects) {}

TlzJoinList::~TlzJoinList() = default;

// Joins are walked in list order; each one after the first is preceded by its separator token, or
// its comma token.
void TlzJoinList::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (int32_t i = 0; i < Count(); ++i) {
      TLzJoin* j = Items(i);
      if (i > 0) IterateIf(j->SeparatorToken ? j->SeparatorToken : j->CommaToken, Visitor);
      j->Iterate(Visitor);
    }
  });
}

TLzJoinItemList::TLzJoinItemList(bool AOwnsObjects) : TLz_Node(nullptr), items_(AOwnsObjects) {}

TLzJoinItemList::~TLzJoinItemList() = default;

void TLzJoinItemList::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (TLzJoinItem* item : *this) item->Iterate(Visitor);
  });
}

// ---------------------------------------------------------------------------------
// BuildJoin

namespace {

// Join type of a joined item by the raw join-type byte, and how many of the keyword holder's
// words (type word, OUTER) come before the hint and the JOIN keyword; -1: the raw join's own
// two words.
struct JoinTypeMapping {
  // The model's join type for the raw byte.
  TLzJoinType Type;
  // How many keyword-holder words come first, or -1 for the raw join's own two words.
  int HolderWords;
};

// For example, jetLeftOuter maps to jtLeftOuter with 2 holder words, jetJoin to 0 and jetCross to
// -1. An unknown byte returns false.
bool MapJoinType(uint8_t Raw, JoinTypeMapping& M) {
  switch (Raw) {
    case jetJoin: M = {jtJoin, 0}; return true;
    case jetCross: M = {jtCross, -1}; return true;
    case jetNatural: M = {jtNatural, -1}; return true;
    case jetFull: M = {jtFull, 1}; return true;
    case jetLeft: M = {jtLeft, 1}; return true;
    case jetRight: M = {jtRight, 1}; return true;
    case jetFullOuter: M = {jtFullOuter, 2}; return true;
    case jetLeftOuter: M = {jtLeftOuter, 2}; return true;
    case jetRightOuter: M = {jtRightOuter, 2}; return true;
    case jetInner: M = {jtInner, 1}; return true;
    default: return false;
  }
}

void AddToken(TLz_Node* Node, TSourceToken* Token) {
  if (Token) Node->Tokens->Add(Token);
}

// The order of the tokens added here is the order AsText and Iterate write them. With holder
// words: up to two holder slots, then the hint token, then the raw join's own token 0. With -1:
// the raw join's own tokens 0 and 1 only. An unmapped byte leaves the item's JoinType and tokens
// untouched.
void SetJoinKeywords(TLzJoinItem* Item, TLz_JoinExpr* Raw) {
  JoinTypeMapping m{};
  if (!MapJoinType(Raw->JoinType, m)) return;
  Item->JoinType = m.Type;
  if (m.HolderWords < 0) {
    AddToken(Item, OwnToken(Raw, 0));
    AddToken(Item, OwnToken(Raw, 1));
    return;
  }
  if (m.HolderWords >= 1 && Raw->JoinWords) AddToken(Item, Raw->JoinWords->TokenSlot1);
  if (m.HolderWords >= 2 && Raw->JoinWords) AddToken(Item, Raw->JoinWords->TokenSlot2);
  AddToken(Item, Raw->HintToken);
  AddToken(Item, OwnToken(Raw, 0));
}

}  // namespace

// A raw join tree leans to the left. Following the left side first gives one TLzJoin whose Table
// is the leftmost table, and each level then appends its right operand as a join item. That keeps
// the items in written order. A parenthesised join at the top level becomes a JoinKind 2 join that
// holds the inner one. A parenthesised join below the top level adds its parentheses to the
// current join and goes on inside it.
TLzJoin* BuildJoin(TCustomSqlStatement* Statement, TLz_Node* Node, TLzJoin* Join, bool TopLevel) {
  TLzJoin* result = Join;
  auto* raw = dynamic_cast<TLz_JoinExpr*>(Node);
  if (!raw) return result;
  TComponent* owner = Statement;

  if (raw->JoinType == jetNested) {
    TSourceToken* open = OwnToken(raw, 0);
    TSourceToken* close = OwnToken(raw, 1);
    if (TopLevel) {
      if (!result) result = new TLzJoin(owner);
      TLzJoin* nested = BuildJoin(Statement, raw->LeftItem, nullptr, true);
      result->NestedJoin = nested;
      result->JoinKind = 2;
      if (nested) {
        if (raw->AliasClause) nested->AliasClause = raw->AliasClause;
        // The open parentheses stay in front of the closing ones.
        if (open) nested->Tokens->Insert(nested->ParenCount, open);
        if (close) nested->Tokens->Add(close);
        ++nested->ParenCount;
      }
      return result;
    }
    if (result) {
      // Inserting the close and then the open at ParenCount keeps the written order. For example,
      // [o1, c1] with ParenCount 1 becomes [o1, o2, c2, c1] with ParenCount 2: openings outermost
      // first, closings innermost first.
      if (close) result->Tokens->Insert(result->ParenCount, close);
      if (open) result->Tokens->Insert(result->ParenCount, open);
    } else {
      result = new TLzJoin(owner);
      if (raw->AliasClause) result->AliasClause = raw->AliasClause;
      AddToken(result, open);
      AddToken(result, close);
    }
    ++result->ParenCount;
    return BuildJoin(Statement, raw->LeftItem, result, false);
  }

  // Left operand: down the left spine, or the table the join starts with.
  TLz_Node* left = raw->LeftItem;
  if (left && left->NodeKind == nkJoinExpr) {
    result = BuildJoin(Statement, left, Join, Join ? true : TopLevel);
  } else if (left && left->NodeKind == nkTableRef) {
    if (!result) result = new TLzJoin(owner);
    result->Table = TableFromTableRef(Statement, left);
    result->JoinKind = 1;
  }
  // A left side that is neither a join nor a table reference, with no join passed in, gives null,
  // and the right side is dropped.
  if (!result) return result;

  // Right operand: one joined item.
  TLzJoinItem* item = nullptr;
  TLz_Node* right = raw->RightItem;
  // A right operand that is itself a join becomes an item holding its own join, built below the
  // top level.
  if (right && right->NodeKind == nkJoinExpr) {
    item = new TLzJoinItem(owner);
    item->ItemKind = TLzJoinItem::ikJoin;
    item->Join = BuildJoin(Statement, right, nullptr, false);
    result->JoinItems->Add(item);
  } else if (right && right->NodeKind == nkTableRef) {
    item = new TLzJoinItem(owner);
    item->Table = TableFromTableRef(Statement, right);
    item->ItemKind = TLzJoinItem::ikTable;
    result->JoinItems->Add(item);
  }
  if (!item) return result;
  SetJoinKeywords(item, raw);

  TLz_joinqual* qual = raw->Qualification;
  if (qual && qual->NodeKind == nkJoinQual) {
    item->QualKind = qual->QualKind;
    // USING names are wrapped in a new namelist expression owned by the statement. ON uses the raw
    // condition node itself. Either way the condition is bound to the statement.
    if (qual->QualKind == TLzJoinItem::qkUsing) {
      auto* names = new TLzCustomExpression(owner);
      names->ExprType = Expr_namelist;
      names->Operand = qual->UsingList;
      item->Condition = names;
      if (Statement) Statement->BindFieldsInExpr(names);
    } else if (qual->QualKind == TLzJoinItem::qkOn) {
      item->Condition = qual->OnCondition;
      if (Statement) Statement->BindFieldsInExpr(qual->OnCondition);
    }
    if (item->Condition) item->Condition->SourceNode = qual;
  }
  return result;
}

// ---------------------------------------------------------------------------------
// List walks and texts

void IterateListSeparated(TLz_List* List, TLzVisitorAbs* Visitor) {
  // After a token item, the separator is that item's LinkToken. After a node, it is the current
  // node's SeparatorToken. A token followed by a non-token, or no separator at all, falls back to
  // the list's CommaToken.
  for (int32_t i = 0; i < ListCount(List); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (i > 0) {
      TLzVisitedAbs* prev = List->Items(i - 1);
      TSourceToken* sep = nullptr;
      if (dynamic_cast<TSourceToken*>(prev)) {
        if (auto* t = dynamic_cast<TSourceToken*>(item)) sep = t->LinkToken;
      } else if (auto* n = dynamic_cast<TLz_Node*>(item)) {
        sep = n->SeparatorToken;
      }
      IterateIf(sep ? sep : List->CommaToken, Visitor);
    }
    IterateIf(item, Visitor);
  }
}

// An item that is not a node is skipped together with its separator. The test uses the position,
// so the first node found after such an item still gets a separator.
void IterateNodesSeparated(TLz_List* List, TLzVisitorAbs* Visitor) {
  for (int32_t i = 0; i < ListCount(List); ++i) {
    auto* node = dynamic_cast<TLz_Node*>(List->Items(i));
    if (!node) continue;
    if (i > 0) IterateIf(node->SeparatorToken ? node->SeparatorToken : node->CommaToken, Visitor);
    node->Iterate(Visitor);
  }
}

// Chooses separators as IterateListSeparated does, but prints them through PrintedSeparator with
// no fallback to the list's comma.
void ListPrettyText(TLz_List* List, std::u16string& Text) {
  std::u16string r;
  for (int32_t i = 0; i < ListCount(List); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (i > 0) {
      TLzVisitedAbs* prev = List->Items(i - 1);
      TSourceToken* sep = nullptr;
      if (dynamic_cast<TSourceToken*>(prev)) {
        if (auto* t = dynamic_cast<TSourceToken*>(item)) sep = t->LinkToken;
      } else if (auto* n = dynamic_cast<TLz_Node*>(item)) {
        sep = n->SeparatorToken;
      }
      r += PrintedSeparator(sep);
    }
    if (auto* t = dynamic_cast<TSourceToken*>(item))
      r += Printed(t);
    else if (auto* n = dynamic_cast<TLz_Node*>(item))
      r += NodePretty(n);
  }
  Text = r;
}

// Each item after the first is preceded by its printed SeparatorToken; an item that is not a node
// gives a null separator.
void NodeListPrettyText(TLz_List* List, std::u16string& Text) {
  std::u16string r;
  for (int32_t i = 0; i < ListCount(List); ++i) {
    auto* node = dynamic_cast<TLz_Node*>(List->Items(i));
    if (i > 0) r += PrintedSeparator(node ? node->SeparatorToken : nullptr);
    r += NodePretty(node);
  }
  Text = r;
}

// ---------------------------------------------------------------------------------
// TLzOrderBy

TLzOrderBy::TLzOrderBy(TComponent* AOwner) : TLz_Node(AOwner) {}

TLzOrderBy::~TLzOrderBy() = default;

// With a source node, the direction word is read from it. USING is followed by its operator, and
// when NullsOrder is positive the two words of the NULLS group follow. Without a source, the
// stored ASC or DESC token and the words of a made NULLS holder are used. For example "b USING >".
// A sort item of type sitNone gives an empty text.
void TLzOrderBy::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  std::u16string t;
  if (SortItemType == sitNone) {
    Text = t;
    return;
  }
  if (SortItemType == sitSubquery)
    t = NodePretty(sortSubquery);
  else if (SortItemType == sitExpression)
    t = NodePretty(SortExpr);
  const bool directed = SortType == srtAsc || SortType == srtDesc;
  if (SourceNode) {
    if (auto* raw = dynamic_cast<TLz_SortGroupBy*>(SourceNode)) {
      if (directed) {
        t += u" " + Printed(raw->DirectionToken);
      } else if (IsUsingDirection(raw)) {
        t += u" " + Printed(raw->DirectionToken);
        if (TSourceToken* op = UsingOperatorOf(raw)) t += u" " + Printed(op);
      }
      if (raw->NullsOrder > 0) {
        t += u" " + Printed(OwnToken(raw->NullsGroup, 0));
        t += u" " + Printed(OwnToken(raw->NullsGroup, 1));
      }
    }
  } else {
    if (SortType == srtAsc) t += u" " + Raw(AscToken);
    if (SortType == srtDesc) t += u" " + Raw(DescToken);
    if (TLz_DummyNode* nulls = NullsHolder.Made())
      for (TSourceToken* n : *nulls->Tokens) t += u" " + Raw(n);
  }
  Text = t;
}

// Walks the same tokens in the same order as AsText.
void TLzOrderBy::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (SortItemType == sitExpression) IterateIf(SortExpr, Visitor);
    if (SortItemType == sitSubquery) IterateIf(sortSubquery, Visitor);
    const bool directed = SortType == srtAsc || SortType == srtDesc;
    if (SourceNode) {
      if (auto* raw = dynamic_cast<TLz_SortGroupBy*>(SourceNode)) {
        if (directed) {
          IterateIf(raw->DirectionToken, Visitor);
        } else if (IsUsingDirection(raw)) {
          IterateIf(raw->DirectionToken, Visitor);
          IterateIf(UsingOperatorOf(raw), Visitor);
        }
        if (raw->NullsOrder > 0) IterateOwnTokenRange(raw->NullsGroup, 0, 2, Visitor);
      }
    } else {
      if (SortType == srtAsc) AscToken->Iterate(Visitor);
      if (SortType == srtDesc) DescToken->Iterate(Visitor);
      if (TLz_DummyNode* nulls = NullsHolder.Made()) IterateAllOwnTokens(nulls, Visitor);
    }
  });
}

TLzOrderByList::TLzOrderByList(bool AOwnsObjects) : TLz_Node(nullptr), items_(AOwnsObjects) {}

TLzOrderByList::~TLzOrderByList() = default;

// Sort items are walked in list order; each one after the first is preceded by its separator
// token, or its comma token.
void TLzOrderByList::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    for (int32_t i = 0; i < Count(); ++i) {
      TLzOrderBy* item = Items(i);
      if (i > 0) IterateIf(item->SeparatorToken ? item->SeparatorToken : item->CommaToken, Visitor);
      item->Iterate(Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzForUpdate

TLzForUpdate::TLzForUpdate(TComponent* AOwner) : TLz_Node(AOwner) {}

TLzForUpdate::~TLzForUpdate() = default;

// Own token Index of the source node.
TSourceToken* TLzForUpdate::RawToken(int32_t Index) const { return OwnToken(SourceNode, Index); }

// The wait option holder of the raw clause, or null when the source is not a raw FOR UPDATE
// clause.
TLz_DummyNode* TLzForUpdate::WaitNode() const {
  auto* raw = dynamic_cast<TLz_for_update_clause*>(SourceNode);
  return raw ? raw->WaitOption : nullptr;
}

// Without a source node the text is left as it is, even when an override is set. The read-only
// kind prints three words and the plain kind two. Any other kind prints three words followed by
// the column list, indented one past the current line's length. Wait words are added only for
// woNowait and woWait, and never to the read-only kind.
void TLzForUpdate::PrettyText(std::u16string& Text) {
  if (!SourceNode) return;
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  auto waitTokens = [&](std::u16string& t) {
    if (WaitOption != woNowait && WaitOption != woWait) return;
    if (TLz_DummyNode* w = WaitNode())
      for (TSourceToken* k : *w->Tokens) t += u" " + Printed(k);
  };
  std::u16string t;
  switch (ForUpdateKind) {
    case fukReadOnly:
      t = Printed(RawToken(0)) + u" " + Printed(RawToken(1)) + u" " + Printed(RawToken(2));
      break;
    case fukPlain:
      t = Printed(RawToken(0)) + u" " + Printed(RawToken(1));
      waitTokens(t);
      break;
    default:
      t = Printed(RawToken(0)) + u" " + Printed(RawToken(1)) + u" " + Printed(RawToken(2));
      t += u" " + IndentText(NodePretty(ColumnList), LastLineLength(t) + 1);
      waitTokens(t);
      break;
  }
  Text = t;
}

// Walks the same tokens in the same order as PrettyText.
void TLzForUpdate::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto waitTokens = [&] {
      if (WaitOption != woNowait && WaitOption != woWait) return;
      IterateAllOwnTokens(WaitNode(), Visitor);
    };
    switch (ForUpdateKind) {
      case fukReadOnly:
        IterateOwnTokenRange(SourceNode, 0, 3, Visitor);
        break;
      case fukPlain:
        IterateOwnTokenRange(SourceNode, 0, 2, Visitor);
        waitTokens();
        break;
      default:
        IterateOwnTokenRange(SourceNode, 0, 3, Visitor);
        IterateIf(ColumnList, Visitor);
        waitTokens();
        break;
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzTopClause

TLzTopClause::TLzTopClause(TComponent* AOwner) : TLz_Node(AOwner) {}

// Own token Index of this clause.
TSourceToken* TLzTopClause::TokenAt(int32_t Index) const { return OwnToken(this, Index); }

// Token 0 is the keyword. With percent, token 1 is the percent word, and the two WITH TIES words
// sit at p+1 and p+2. For example, with both flags set: keyword, number, token 1, then tokens 2
// and 3.
void TLzTopClause::PrettyText(std::u16string& Text) {
  std::u16string t = Printed(TokenAt(0)) + u" " + Printed(NumberToken);
  const int32_t p = percent ? 1 : 0;
  if (percent) t += u" " + Printed(TokenAt(1));
  if (withties) t += u" " + Printed(TokenAt(p + 1)) + u" " + Printed(TokenAt(p + 2));
  Text = t;
}

// Walks the same tokens in the same order as PrettyText.
void TLzTopClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    const int32_t p = percent ? 1 : 0;
    IterateIf(TokenAt(0), Visitor);
    IterateIf(NumberToken, Visitor);
    if (percent) IterateIf(TokenAt(1), Visitor);
    if (withties) {
      IterateIf(TokenAt(p + 1), Visitor);
      IterateIf(TokenAt(p + 2), Visitor);
    }
  });
}

}  // namespace qs
