/*
 * Builds the clause model of INSERT, UPDATE, DELETE and MERGE statements from their raw parse
 * nodes, then gives back their texts and source-order walks. Each statement's Analyze first checks
 * that RootNode is of its own node kind. It then clears what an earlier analysis left and fills
 * its target table, field lists and join lists. INSERT, UPDATE and DELETE report their target
 * table through OnStatementTable, and UPDATE reports each SET field through OnStatementField.
 * BuildDescSqlText and the text getters read the lists Analyze fills, so they belong after it.
 * Iterate visits raw tokens and model nodes in written order; printers come from LzDmlServices,
 * and InstallDmlHooks routes the Transact-SQL wrapper's node factory through this file for these
 * four kinds.
 */
#include "statementstructure/sqlstatement_dml.h"

#include "nodes/fmtopt.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_nodes_textparts.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "printer/custompp.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

using namespace nodetext;

// The one set of printer factories read by every CreatePrinter below; since each constructor asks
// for its printer, the entries must be in place before any statement is built.
TLzDmlServices LzDmlServices;

namespace {

// A clause text counts when it says something: not empty and not a single blank.
bool Counts(const std::u16string& Text) { return !Text.empty() && Text != u" "; }

// Item Index of List as a node; an item that is not a TLz_Node comes back null, and every caller
// here skips it.
TLz_Node* NodeAt(const TLz_List* List, int32_t Index) {
  return dynamic_cast<TLz_Node*>(List->Items(Index));
}

// Gives Node a printer from NewPrinter unless it already has one or no factory is installed, in
// which case the node stays without a printer.
void AttachPrinter(TLz_Node* Node, TCustomPP* (*NewPrinter)(TLz_Node*)) {
  if (!Node->Printer && NewPrinter) Node->Printer = NewPrinter(Node);
}

// Places separator S between two list items by a list style and a line-break style; with
// another list style it is left out, and a stacked list of another line-break style writes it
// with no break.
void PlaceSeparator(std::u16string& R, const std::u16string& S, uint8_t ListStyle, uint8_t Lfc,
                    bool ItemSpansLines) {
  // Which branch runs is decided by ListSeparatorPlaced for this pair of styles; ItemSpansLines is
  // what AppendListItem returned for the item before the separator.
  if (ListSeparatorPlaced(ListStyle, Lfc))
    PlaceListSeparator(R, S, ListStyle, Lfc, ItemSpansLines);
  else if (ListStyle == lsStacked)
    R += S;
}

// The separator text before a later item: the raw or printed text of its separator token,
// "," when it has none.
std::u16string SeparatorText(const TSourceToken* Separator, bool PrintedText) {
  if (!Separator) return u",";
  return PrintedText ? Printed(Separator) : Raw(Separator);
}

// The value node of an INSERT or MERGE item: the expression of a raw result target, or the
// item itself.
TLz_Node* ValueNodeOf(TLz_Node* Item) {
  if (auto* target = dynamic_cast<TLz_ResTarget*>(Item)) return target->Expression;
  return Item;
}

// A field for one item of a VALUES list or of a MERGE insert branch.
TLzField* FieldFromTarget(TCustomSqlStatement* Statement, TLz_Node* Item) {
  // The field points back at the raw item and keeps its separator token, so the list text
  // functions can put the written separator back between items.
  auto* field = new TLzField(Statement);
  field->SourceNode = Item;
  field->SeparatorToken = Item->SeparatorToken;
  if (auto* target = dynamic_cast<TLz_ResTarget*>(Item)) {
    if (target->NameToken) field->SetAliasText(target->NameToken->Text.str());
    // A name written after a value is the item's alias; the field prints its alias clause,
    // so without it the name would be missing from the output.
    field->AliasClause = target->AliasClause;
  }
  // The value goes in as the expression: for an item with value 1 and name token x, the expression
  // comes from 1 while x stays the alias set above.
  FieldFromExpression(Statement, ValueNodeOf(Item), field);
  return field;
}

// A FROM item (a raw join, or a raw table reference wrapped in a join of its own) as a join
// of Statement; none for items of any other kind.
TLzJoin* JoinFromItem(TCustomSqlStatement* Statement, TLz_Node* Item, bool KeepSourceNode) {
  TLzJoin* join = nullptr;
  // A raw join is built whole by BuildJoin; a bare table reference gets a join holding just that
  // table, so every FROM item ends up in the join list in one shape.
  if (Item->NodeKind == nkJoinExpr) {
    join = BuildJoin(Statement, Item, nullptr, true);
  } else if (Item->NodeKind == nkTableRef) {
    TLzTable* table = TableFromTableRef(Statement, Item);
    join = new TLzJoin(Statement);
    join->Table = table;
    // Only with KeepSourceNode does the wrapper join point back at the table reference; UPDATE
    // asks for it, DELETE does not.
    if (KeepSourceNode) join->SourceNode = Item;
  }
  // The item's separator token moves to the join, where JoinsText later reads it.
  if (join) join->SeparatorToken = Item->SeparatorToken;
  return join;
}

// Turns each item of Items into a join appended to Joins, in list order; null items and items of
// other kinds add nothing.
void AddJoins(TCustomSqlStatement* Statement, TLz_List* Items, TlzJoinList* Joins,
              bool KeepSourceNode) {
  for (int32_t i = 0; i < ListCount(Items); ++i) {
    TLz_Node* item = NodeAt(Items, i);
    if (!item) continue;
    if (TLzJoin* join = JoinFromItem(Statement, item, KeepSourceNode)) Joins->Add(join);
  }
}

// Joins laid out one after another, each indented to the column where it starts. Between two
// joins the separator is placed by ListStyle and lfc when UseListStyle is set, else appended.
std::u16string JoinsText(const TlzJoinList* Joins, bool PrintedText, bool UseListStyle,
                         uint8_t ListStyle) {
  std::u16string r;
  // Whether the last appended join took more than one line, as AppendListItem reports; the next
  // separator is placed with it.
  bool lines = false;
  for (int32_t i = 0; i < Joins->Count(); ++i) {
    TLzJoin* join = Joins->Items(i);
    // The first join has no separator before it; each later one takes its own separator's text, so
    // joins a, b, c with comma tokens go a, then "," and b, then "," and c.
    if (i > 0) {
      const std::u16string sep = SeparatorText(join->SeparatorToken, PrintedText);
      if (UseListStyle)
        PlaceSeparator(r, sep, ListStyle, GlobalFmtOpt->lfc, lines);
      else
        WrapListSeparator(r, sep, lines);
    }
    lines = AppendListItem(r, PrintedText ? NodePretty(join) : NodePlain(join));
  }
  return r;
}

// Visits own tokens First through Last of Node, both ends included.
void IterateOwnTokens(TLz_Node* Node, int32_t First, int32_t Last, TLzVisitorAbs* Visitor) {
  for (int32_t i = First; i <= Last; ++i) IterateIf(OwnToken(Node, i), Visitor);
}

// Visits every token Node holds, in stored order; a missing node visits nothing.
void IterateAllOwnTokens(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  if (!Node) return;
  for (TSourceToken* t : *Node->Tokens) IterateIf(t, Visitor);
}

// The holder in a MERGE part's first node slot (the UPDATE or the INSERT branch).
TLz_DummyNode* BranchOf(const TLz_DummyNode* Part) {
  return Part ? dynamic_cast<TLz_DummyNode*>(Part->NodeSlot1) : nullptr;
}

// Appends one blank and Piece; a missing piece adds nothing.
void AddWord(std::u16string& T, const std::u16string& Piece, bool Present) {
  // For T "MERGE" and Piece "INTO" this gives "MERGE INTO"; with Present false, T stays as it was.
  if (!Present) return;
  T += SpaceChar;
  T += Piece;
}

// Present is whether the token or node exists, so a missing one adds neither blank nor text.
void AddToken(std::u16string& T, const TSourceToken* Token) { AddWord(T, Raw(Token), Token); }

void AddNode(std::u16string& T, TLz_Node* Node) { AddWord(T, NodePlain(Node), Node); }

// ---------------------------------------------------------------------------------
// The Transact-SQL wrapper's factory

TCustomSqlStatement* (*EarlierStatementForNode)(TLzNodeKind, TDbVendor) = nullptr;

// Makes the statement for the four node kinds here; any other kind goes to the factory installed
// before, or gives none when there was none.
TCustomSqlStatement* NewStatementForNode(TLzNodeKind NodeKind, TDbVendor DbVendor) {
  switch (NodeKind) {
    case nkInsert: return new TInsertSqlStatement(DbVendor);
    case nkUpdate: return new TUpdateSqlStatement(DbVendor);
    case nkDelete: return new TDeleteSqlStatement(DbVendor);
    case nkMerge: return new TMergeSqlStatement(DbVendor);
    default: break;
  }
  return EarlierStatementForNode ? EarlierStatementForNode(NodeKind, DbVendor) : nullptr;
}

}  // namespace

void InstallDmlHooks() {
  // The comparison makes a second call change nothing; without it the earlier pointer would be
  // overwritten with this factory, and other node kinds would call it back without end.
  if (LzMssqlServices.NewStatementForNode == &NewStatementForNode) return;
  EarlierStatementForNode = LzMssqlServices.NewStatementForNode;
  LzMssqlServices.NewStatementForNode = &NewStatementForNode;
}

// ---------------------------------------------------------------------------------
// TInsertSqlStatement

TInsertSqlStatement::TInsertSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstInsert;
  CreatePrinter();
}

TInsertSqlStatement::~TInsertSqlStatement() {
  // Only the list Made() hands back is cleared; its fields are components of the statement.
  if (TLzFieldList* values = ValueList.Made()) values->Clear();
}

// The value list is freed before the base class frees its own emptied lists.
void TInsertSqlStatement::FreeEmptiedLists() {
  ValueList.Free();
  TCustomSqlStatement::FreeEmptiedLists();
}

void TInsertSqlStatement::CreatePrinter() { AttachPrinter(this, LzDmlServices.NewInsertPrinter); }

TLz_InsertStmt* TInsertSqlStatement::RawInsert() const noexcept {
  // A root of another kind, or none, gives null, which makes Analyze fail and Iterate fall back to
  // the base walk.
  if (!RootNode || RootNode->NodeKind != nkInsert) return nullptr;
  return dynamic_cast<TLz_InsertStmt*>(RootNode);
}

void TInsertSqlStatement::Reset() {
  // Drops everything the last analysis built, then lets the base class reset its part.
  ValueKind = vkNone;
  if (TLzFieldList* values = ValueList.Made()) values->Clear();
  // The query dies with OwnedObjects; the target and the clause belong to the old tree.
  SubSelect = nullptr;
  TargetTable = nullptr;
  ReturningClause = nullptr;
  TCustomSqlStatement::Reset();
}

int32_t TInsertSqlStatement::Analyze() {
  TLz_InsertStmt* raw = RawInsert();
  // Returns -1 when RootNode is not an INSERT or when any step throws, in which case the lists may
  // hold what was built before the throw; 0 means the model is filled and Analyzed is set.
  if (!raw) return -1;
  try {
    // A second analysis of the same tree starts from empty lists.
    FieldList->Clear();
    TableList->Clear();
    ValueList->Clear();
    SubSelect = nullptr;
    ValueKind = vkNone;

    ReturningClause = raw->ReturningClause;
    // A nonzero IntoKeyword on the raw node marks INTO as written; BuildDescSqlText and Iterate
    // both follow this flag.
    IntoKeyword = raw->IntoKeyword != 0;

    TargetTable = AddTableFromTableRef(raw->TargetTable);
    // Listeners hear of the target only when a table was made.
    if (TargetTable && OnStatementTable) OnStatementTable(this, this, TargetTable);

    if (TLz_TableRef* target = raw->TargetTable) {
      if (TLz_List* columns = target->ColumnList()) {
        AddFieldsFromTargetList(columns);
        if (TargetTable) {
          // The parentheses around the column list, which the walk and printer take from here.
          if (TSourceToken* open = OwnToken(target, 0)) TargetTable->Tokens->Add(open);
          if (TSourceToken* close = OwnToken(target, 1)) TargetTable->Tokens->Add(close);
        }
      }
    }

    // The source kind is chosen in this order: SelectSource, then ExecSource, then ValuesList, and
    // with none of them the kind is vkDefaultValues. A select source sets vkQuery and leaves
    // ValueList empty.
    if (raw->SelectSource) {
      SubSelect = NewSubSelect(this, raw->SelectSource);
      ValueKind = vkQuery;
    } else if (raw->ExecSource) {
      // An exec source that is a Transact-SQL statement gets this statement's token events, and
      // one that is a Transact-SQL element is analysed in place; a failed cast skips that step.
      if (auto* wrapper = dynamic_cast<_TMssqlStmt*>(raw->ExecSource)) wrapper->CopyTokenEvents(this);
      if (auto* element = dynamic_cast<_TMssqlElement*>(raw->ExecSource)) element->Analyze();
      ValueKind = vkExecute;
    } else if (raw->ValuesList) {
      ValueKind = vkValues;
      for (int32_t i = 0; i < raw->ValuesList->Count(); ++i) {
        TLz_Node* item = NodeAt(raw->ValuesList, i);
        // One field per VALUES item, in written order, so a list of two values gives two fields;
        // null items are skipped.
        if (item) ValueList->Add(FieldFromTarget(this, item));
      }
    } else {
      ValueKind = vkDefaultValues;
    }
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

std::u16string TInsertSqlStatement::GetTargetText() { return NodePlain(TargetTable); }

// Each later column is preceded by its separator through WrapListSeparator, which is told whether
// the previous column spanned lines.
std::u16string TInsertSqlStatement::GetColumnsText() {
  std::u16string r;
  bool lines = false;
  for (int32_t i = 0; i < FieldList->Count(); ++i) {
    TLzField* f = FieldList->Items(i);
    if (i > 0) WrapListSeparator(r, SeparatorText(f->SeparatorToken, false), lines);
    lines = AppendListItem(r, NodePlain(f));
  }
  return r;
}

std::u16string TInsertSqlStatement::GetValuesText() {
  // For a query the whole SELECT text stands for the values. For vkValues the items are joined by
  // their separators with no blanks added, so items 1 and 2 with a raw "," separator give "1,2".
  // For vkExecute and vkDefaultValues ValueList is empty after Analyze, so the text is empty.
  if (ValueKind == vkQuery) return NodePlain(SubSelect);
  std::u16string r;
  for (int32_t i = 0; i < ValueList->Count(); ++i) {
    TLzField* f = ValueList->Items(i);
    if (i > 0) r += SeparatorText(f->SeparatorToken, false);
    r += NodePlain(f);
  }
  return r;
}

std::u16string TInsertSqlStatement::GetValuesPrettyText() {
  if (ValueKind == vkQuery) return NodePretty(SubSelect);
  std::u16string r;
  // Only a query or a VALUES list has pretty text; any other kind gives an empty string.
  if (ValueKind != vkValues) return r;
  const TLzFmtOpt* opt = GlobalFmtOpt;
  bool lines = false;
  for (int32_t i = 0; i < ValueList->Count(); ++i) {
    TLzField* f = ValueList->Items(i);
    if (i > 0)
      PlaceSeparator(r, SeparatorText(f->SeparatorToken, true), opt->InsertListStyle, opt->lfc, lines);
    // Each field takes on the statement's PrettyPrinting before it is printed.
    f->PrettyPrinting = PrettyPrinting;
    lines = AppendListItem(r, NodePretty(f));
  }
  return r;
}

std::u16string TInsertSqlStatement::GetReturningText() { return NodePlain(ReturningClause); }

void TInsertSqlStatement::BuildDescSqlText() {
  // Without INTO, two blanks stand where "into " would be, so target t gives "Insert  t".
  std::u16string t = (IntoKeyword ? u"Insert into " : u"Insert  ") + GetTargetText();
  const std::u16string columns = GetColumnsText();
  // With column text "a,b" the head becomes "Insert into t(a,b)"; an empty or single-blank text
  // adds nothing.
  if (Counts(columns)) t += u"(" + columns + u")";
  switch (ValueKind) {
    case vkQuery:
      t += u" " + GetValuesText();
      break;
    case vkDefaultValues:
      t += u" default values";
      break;
    case vkExecute: {
      TLz_InsertStmt* raw = RawInsert();
      // The exec source is printed pretty, not plain, and is taken again from the raw tree because
      // the model keeps no field for it.
      t += SpaceChar + NodePretty(raw ? raw->ExecSource : nullptr);
      break;
    }
    default:
      t += u" values (" + GetValuesText() + u")";
      break;
  }
  const std::u16string returning = GetReturningText();
  // RETURNING text goes on a new line after CrLf.
  if (Counts(returning)) t += CrLf + returning;
  DescSqlText = t;
}

void TInsertSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_InsertStmt* raw = RawInsert();
  if (!raw) {
    // Without its tree the statement is still walked, from its source tokens.
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  // One IterateCompound call covers the whole walk. It visits the statement's first own token, its
  // second only when IntoKeyword is set, and the target. The column list follows between the
  // parenthesis tokens Analyze added to the target, then the values, RETURNING and the terminator.
  IterateCompound(Visitor, [&] {
    IterateIf(OwnToken(raw, 0), Visitor);
    if (IntoKeyword) IterateIf(OwnToken(raw, 1), Visitor);
    IterateIf(TargetTable, Visitor);
    if (FieldList->Count() > 0) {
      IterateIf(OwnToken(TargetTable, 0), Visitor);
      for (int32_t i = 0; i < FieldList->Count(); ++i) {
        TLzField* f = FieldList->Items(i);
        // A column's separator token is preferred; its comma token is the fallback.
        if (i > 0) IterateIf(f->SeparatorToken ? f->SeparatorToken : f->CommaToken, Visitor);
        f->Iterate(Visitor);
      }
      IterateIf(OwnToken(TargetTable, 1), Visitor);
    }
    switch (ValueKind) {
      case vkValues:
        // The value clause's own tokens 0 and 1 come before the items and token 2 after them; the
        // default-values case visits just tokens 0 and 1.
        IterateOwnTokens(raw->ValueClause, 0, 1, Visitor);
        ValueList->Iterate(Visitor);
        IterateIf(OwnToken(raw->ValueClause, 2), Visitor);
        break;
      case vkQuery:
        IterateIf(SubSelect, Visitor);
        break;
      case vkExecute:
        IterateIf(raw->ExecSource, Visitor);
        break;
      case vkDefaultValues:
        IterateOwnTokens(raw->ValueClause, 0, 1, Visitor);
        break;
      default:
        break;
    }
    IterateIf(ReturningClause, Visitor);
    IterateIf(InnerTerminatorToken, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TUpdateSqlStatement

TUpdateSqlStatement::TUpdateSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstUpdate;
  CreatePrinter();
}

TUpdateSqlStatement::~TUpdateSqlStatement() {
  // Both join lists, where they exist, are emptied before the statement goes; the joins are its
  // components.
  if (TlzJoinList* joins = FromJoins.Made()) joins->Clear();
  if (TlzJoinList* joins = TargetJoins.Made()) joins->Clear();
}

// Both join lists are freed, then the base class's emptied lists.
void TUpdateSqlStatement::FreeEmptiedLists() {
  FromJoins.Free();
  TargetJoins.Free();
  TCustomSqlStatement::FreeEmptiedLists();
}

void TUpdateSqlStatement::CreatePrinter() { AttachPrinter(this, LzDmlServices.NewUpdatePrinter); }

TLz_UpdateStmt* TUpdateSqlStatement::RawUpdate() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkUpdate) return nullptr;
  return dynamic_cast<TLz_UpdateStmt*>(RootNode);
}

void TUpdateSqlStatement::Reset() {
  if (TlzJoinList* joins = FromJoins.Made()) joins->Clear();
  if (TlzJoinList* joins = TargetJoins.Made()) joins->Clear();
  TargetTable = nullptr;
  ReturningClause = nullptr;
  TCustomSqlStatement::Reset();
}

int32_t TUpdateSqlStatement::Analyze() {
  TLz_UpdateStmt* raw = RawUpdate();
  // Returns -1 for a root that is not an UPDATE or on any throw, 0 otherwise.
  if (!raw) return -1;
  try {
    FieldList->Clear();
    TableList->Clear();
    FromJoins->Clear();
    TargetJoins->Clear();
    TargetTable = nullptr;

    // Built before the target joins; swapping the two calls would make TargetTable below the first
    // listed target rather than the first FROM table.
    AddJoins(this, raw->FromList, FromJoins.get(), true);
    if (raw->TargetList) {
      AddJoins(this, raw->TargetList, TargetJoins.get(), true);
      // The first table made, which is the first FROM table when there is a FROM list.
      TargetTable = TableList->Count() > 0 ? TableList->Items(0) : nullptr;
    } else {
      // With a single written target no join is made, and TargetJoins stays empty, which is what
      // GetTargetText and Iterate test.
      TargetTable = TableFromTableRef(this, raw->TargetTable);
    }
    if (TargetTable && OnStatementTable) OnStatementTable(this, this, TargetTable);

    // Each SET item becomes one field whose Expr is the whole item, with its column references
    // bound. OnStatementField sees the field before it joins FieldList, so a = 1, b = 2 gives two
    // fields.
    for (int32_t i = 0; i < ListCount(raw->SetList); ++i) {
      TLz_Node* item = NodeAt(raw->SetList, i);
      if (!item) continue;
      auto* field = new TLzField(this);
      field->Expr = item;
      BindFieldsInExpr(item);
      field->SourceNode = item;
      field->SeparatorToken = item->SeparatorToken;
      if (OnStatementField) OnStatementField(this, this, field);
      FieldList->Add(field);
    }

    ReturningClause = raw->ReturningClause;
    // The WHERE comes from the tree on each analysis, and its fields are bound like those of the
    // SET items.
    SetWhereClause(raw->WhereCondition, raw->WhereClause);
    BindFieldsInExpr(WhereClause);
    return 0;
  } catch (...) {
    return -1;
  }
}

std::u16string TUpdateSqlStatement::GetTargetText() {
  // Targets written as a list take precedence over the single TargetTable.
  if (TargetJoins->Count() > 0) return GetTargetJoinsText();
  return NodePlain(TargetTable);
}

std::u16string TUpdateSqlStatement::GetTargetJoinsText() {
  // With UseListStyle false, JoinsText wraps each separator through WrapListSeparator and never
  // consults the lsWrapped argument.
  return JoinsText(TargetJoins.get(), false, false, lsWrapped);
}

// One walk serves both SET texts. Printed picks pretty or plain items, while separators are always
// placed by UpdateSetListStyle and lfc.
std::u16string TUpdateSqlStatement::SetItemsText(bool Printed) {
  std::u16string r;
  bool lines = false;
  for (int32_t i = 0; i < FieldList->Count(); ++i) {
    TLzField* f = FieldList->Items(i);
    if (i > 0)
      PlaceSeparator(r, SeparatorText(f->SeparatorToken, true), GlobalFmtOpt->UpdateSetListStyle,
                     GlobalFmtOpt->lfc, lines);
    lines = AppendListItem(r, Printed ? NodePretty(f) : NodePlain(f));
  }
  return r;
}

std::u16string TUpdateSqlStatement::GetSetText() { return SetItemsText(false); }

std::u16string TUpdateSqlStatement::GetSetPrettyText() { return SetItemsText(true); }

std::u16string TUpdateSqlStatement::FromJoinsText(bool Printed) {
  // FROM joins are separated by JoinListStyle and lfc in both plain and pretty text.
  return JoinsText(FromJoins.get(), Printed, true, GlobalFmtOpt->JoinListStyle);
}

std::u16string TUpdateSqlStatement::GetFromText() { return FromJoinsText(false); }

std::u16string TUpdateSqlStatement::GetFromPrettyText() { return FromJoinsText(true); }

// Pretty target text wraps its separators instead of using a list style, as the plain text does.
std::u16string TUpdateSqlStatement::GetTargetPrettyText() {
  return JoinsText(TargetJoins.get(), true, false, lsWrapped);
}

std::u16string TUpdateSqlStatement::GetReturningText() { return NodePlain(ReturningClause); }

void TUpdateSqlStatement::BuildDescSqlText() {
  std::u16string t = u"update " + GetTargetText() + u" set " + GetSetText();
  // MySQL gets no FROM part in this text. For another vendor, a FROM of t2 adds "From t2" after
  // EnsureLineBreak.
  if (DbVendor != dbvMysql) {
    const std::u16string from = GetFromText();
    if (!from.empty()) t = EnsureLineBreak(t) + u"From " + from;
  }
  const std::u16string where = GetWhereText();
  // WHERE and RETURNING each follow EnsureLineBreak, and only when Counts accepts their text.
  if (Counts(where)) t = EnsureLineBreak(t) + u"where " + where;
  const std::u16string returning = GetReturningText();
  if (Counts(returning)) t = EnsureLineBreak(t) + returning;
  DescSqlText = t;
}

void TUpdateSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_UpdateStmt* raw = RawUpdate();
  if (!raw) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  IterateCompound(Visitor, [&] {
    // Visits the first own token of the raw UPDATE, then the target joins or the single table,
    // then its second own token before the SET fields.
    IterateIf(OwnToken(raw, 0), Visitor);
    if (TargetJoins->Count() > 0)
      TargetJoins->Iterate(Visitor);
    else
      IterateIf(TargetTable, Visitor);
    IterateIf(OwnToken(raw, 1), Visitor);
    FieldList->Iterate(Visitor);
    if (FromJoins->Count() > 0) {
      // The FROM clause's first own token is visited only with a nonempty join list.
      IterateIf(OwnToken(raw->FromClause, 0), Visitor);
      FromJoins->Iterate(Visitor);
    }
    if (WhereClause) {
      // Every token the raw WHERE clause holds is visited before the condition's own walk.
      IterateAllOwnTokens(raw->WhereClause, Visitor);
      WhereClause->Iterate(Visitor);
    }
    IterateIf(ReturningClause, Visitor);
    IterateIf(InnerTerminatorToken, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TDeleteSqlStatement

TDeleteSqlStatement::TDeleteSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), ownFromJoins_(std::make_unique<TlzJoinList>(false)) {
  SqlStatementType = sstDelete;
  // FromJoins is not null from the start, and calling SetFromJoins with null returns it to this
  // list.
  FromJoins = ownFromJoins_.get();
  CreatePrinter();
}

// Only the statement's own list is cleared; a list set through SetFromJoins is left alone.
TDeleteSqlStatement::~TDeleteSqlStatement() { ownFromJoins_->Clear(); }

void TDeleteSqlStatement::SetFromJoins(TlzJoinList* Value) noexcept {
  FromJoins = Value ? Value : ownFromJoins_.get();
}

void TDeleteSqlStatement::CreatePrinter() { AttachPrinter(this, LzDmlServices.NewDeletePrinter); }

TLz_DeleteStmt* TDeleteSqlStatement::RawDelete() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkDelete) return nullptr;
  return dynamic_cast<TLz_DeleteStmt*>(RootNode);
}

void TDeleteSqlStatement::Reset() {
  FromJoins->Clear();
  if (TargetTable) TargetTable->Reset();
  TargetTable = nullptr;
  ReturningClause = nullptr;
  TCustomSqlStatement::Reset();
}

int32_t TDeleteSqlStatement::Analyze() {
  TLz_DeleteStmt* raw = RawDelete();
  // Returns -1 for a root that is not a DELETE or on any throw; 0 means the model is filled and
  // Analyzed is set.
  if (!raw) return -1;
  try {
    TableList->Clear();
    FromJoins->Clear();
    TargetTable = nullptr;

    // Taken from each tree: a statement analysed again over another text must still walk
    // the FROM it has.
    FromKeyword = raw->FromOmitted == 0;
    // Joins made here keep no source node, unlike those of UPDATE.
    AddJoins(this, raw->FromList, FromJoins, false);
    TargetTable = TableFromTableRef(this, raw->TargetTable);
    if (TargetTable && OnStatementTable) OnStatementTable(this, this, TargetTable);
    SetWhereClause(raw->WhereCondition, raw->WhereClause);
    BindFieldsInExpr(WhereClause);
    ReturningClause = raw->ReturningClause;
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

std::u16string TDeleteSqlStatement::GetTargetText() { return NodePlain(TargetTable); }

std::u16string TDeleteSqlStatement::GetFromText() {
  return JoinsText(FromJoins, false, true, GlobalFmtOpt->JoinListStyle);
}

std::u16string TDeleteSqlStatement::GetReturningText() { return NodePlain(ReturningClause); }

void TDeleteSqlStatement::BuildDescSqlText() {
  // With FromKeyword set and target t, this starts as "Delete from t".
  std::u16string t = (FromKeyword ? u"Delete from " : u"Delete  ") + GetTargetText();
  const std::u16string from = GetFromText();
  // A second FROM list goes on a new line as "  From " plus the joins; an empty join text adds
  // nothing.
  if (!from.empty()) t += CrLf + u"  From " + from;
  const std::u16string where = GetWhereText();
  if (Counts(where)) t += CrLf + u"Where " + where;
  const std::u16string returning = GetReturningText();
  if (Counts(returning)) t += CrLf + returning;
  DescSqlText = t;
}

void TDeleteSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_DeleteStmt* raw = RawDelete();
  if (!raw) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  IterateCompound(Visitor, [&] {
    IterateIf(OwnToken(raw, 0), Visitor);
    // The second own token is visited only when FromKeyword is set.
    if (FromKeyword) IterateIf(OwnToken(raw, 1), Visitor);
    IterateIf(TargetTable, Visitor);
    if (FromJoins->Count() > 0) {
      IterateIf(OwnToken(raw->FromClause, 0), Visitor);
      FromJoins->Iterate(Visitor);
    }
    if (WhereClause) {
      IterateAllOwnTokens(raw->WhereClause, Visitor);
      WhereClause->Iterate(Visitor);
    }
    IterateIf(ReturningClause, Visitor);
    IterateIf(InnerTerminatorToken, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMergeSqlStatement

TMergeSqlStatement::TMergeSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor),
      InsertValueList(std::make_unique<TLzFieldList>(false)),
      UpdateSetList(std::make_unique<TLzFieldList>(false)),
      InsertColumnList(std::make_unique<TLzFieldList>(false)) {
  // The three field lists exist from construction and, being const unique_ptrs, are only cleared
  // and never replaced, so their pointers stay valid for the statement's life.
  SqlStatementType = sstMerge;
  CreatePrinter();
}

TMergeSqlStatement::~TMergeSqlStatement() {
  // The lists are emptied before the unique_ptrs free them.
  InsertValueList->Clear();
  UpdateSetList->Clear();
  InsertColumnList->Clear();
}

void TMergeSqlStatement::CreatePrinter() { AttachPrinter(this, LzDmlServices.NewMergePrinter); }

TLz_MergeStmt* TMergeSqlStatement::RawMerge() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkMerge) return nullptr;
  return dynamic_cast<TLz_MergeStmt*>(RootNode);
}

void TMergeSqlStatement::Reset() {
  TCustomSqlStatement::Reset();
  InsertValueList->Clear();
  UpdateSetList->Clear();
  InsertColumnList->Clear();
  // Freed with OwnedObjects.
  UsingSubSelect = nullptr;
}

int32_t TMergeSqlStatement::Analyze() {
  TLz_MergeStmt* raw = RawMerge();
  if (!raw) return -1;
  try {
    InsertValueList->Clear();
    UpdateSetList->Clear();
    InsertColumnList->Clear();
    UsingSubSelect = nullptr;

    // A query after USING becomes a sub-select held by the statement; a plain using table stays in
    // the raw tree and is read from there.
    if (raw->UsingQuery) UsingSubSelect = NewSubSelect(this, raw->UsingQuery);

    // The update branch's items become SET fields with bound columns, as in UPDATE, but no
    // OnStatementField is raised.
    if (TLz_DummyNode* update = BranchOf(raw->MatchedPart)) {
      for (int32_t i = 0; i < ListCount(update->Items); ++i) {
        TLz_Node* item = NodeAt(update->Items, i);
        if (!item) continue;
        auto* field = new TLzField(this);
        field->Expr = item;
        BindFieldsInExpr(item);
        field->SourceNode = item;
        field->SeparatorToken = item->SeparatorToken;
        UpdateSetList->Add(field);
      }
    }

    // In the insert branch, Items gives the column fields and List2 the value fields, both through
    // FieldFromTarget, so a named value keeps its alias.
    if (TLz_DummyNode* insert = BranchOf(raw->NotMatchedPart)) {
      for (int32_t i = 0; i < ListCount(insert->Items); ++i)
        if (TLz_Node* item = NodeAt(insert->Items, i)) InsertColumnList->Add(FieldFromTarget(this, item));
      for (int32_t i = 0; i < ListCount(insert->List2); ++i)
        if (TLz_Node* item = NodeAt(insert->List2, i)) InsertValueList->Add(FieldFromTarget(this, item));
    }
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMergeSqlStatement::BuildDescSqlText() {
  TLz_MergeStmt* raw = RawMerge();
  // A root that is not a MERGE leaves an empty description.
  if (!raw) {
    DescSqlText.clear();
    return;
  }
  // The text is rebuilt from raw tokens and nodes in written order, each piece after one blank and
  // missing ones skipped; only the first token comes from Printed, the rest from Raw.
  std::u16string t = Printed(raw->MergeToken);
  AddToken(t, raw->IntoToken);
  AddNode(t, raw->Target);
  AddNode(t, raw->TargetAlias);

  // The USING part starts a new line, followed by the table or sub-select and then its alias.
  t = EnsureLineBreak(t) + Raw(raw->UsingToken);
  AddNode(t, raw->UsingTable);
  AddNode(t, UsingSubSelect);
  AddNode(t, raw->UsingAlias);

  AddToken(t, raw->OnToken);
  if (TLz_DummyNode* on = raw->OnPart) {
    AddToken(t, on->TokenSlot1);
    AddNode(t, on->NodeSlot1);
    AddToken(t, on->TokenSlot2);
  }

  t = EnsureLineBreak(t);
  if (TLz_DummyNode* matched = raw->MatchedPart) {
    t += Raw(matched->TokenSlot1);
    AddToken(t, matched->TokenSlot2);
    AddToken(t, matched->TokenSlot3);
    if (TLz_DummyNode* update = BranchOf(matched)) {
      AddToken(t, update->TokenSlot1);
      AddToken(t, update->TokenSlot2);
    }
  }
  // The SET fields are always added after a blank, even when the list is empty.
  AddWord(t, NodePlain(UpdateSetList.get()), true);

  t = EnsureLineBreak(t);
  if (TLz_DummyNode* notMatched = raw->NotMatchedPart) {
    t += Raw(notMatched->TokenSlot1);
    AddToken(t, notMatched->TokenSlot2);
    AddToken(t, notMatched->TokenSlot3);
    AddToken(t, notMatched->TokenSlot4);
  }
  // The insert branch is fetched once and read around the two lists: the columns sit between its
  // slots 2 and 3, and the values between slots 5 and 6.
  TLz_DummyNode* insert = BranchOf(raw->NotMatchedPart);
  if (insert) {
    AddToken(t, insert->TokenSlot1);
    AddToken(t, insert->TokenSlot2);
  }
  AddWord(t, NodePlain(InsertColumnList.get()), true);
  if (insert) {
    AddToken(t, insert->TokenSlot3);
    AddToken(t, insert->TokenSlot4);
    AddToken(t, insert->TokenSlot5);
  }
  AddWord(t, NodePlain(InsertValueList.get()), true);
  if (insert) AddToken(t, insert->TokenSlot6);
  DescSqlText = t;
}

void TMergeSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_MergeStmt* raw = RawMerge();
  if (!raw) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  // Visits the same pieces BuildDescSqlText writes, in the same order, with the inner terminator
  // added at the end, so the walk and the description agree.
  IterateCompound(Visitor, [&] {
    IterateIf(raw->MergeToken, Visitor);
    IterateIf(raw->IntoToken, Visitor);
    IterateIf(raw->Target, Visitor);
    IterateIf(raw->TargetAlias, Visitor);
    IterateIf(raw->UsingToken, Visitor);
    IterateIf(raw->UsingTable, Visitor);
    IterateIf(UsingSubSelect, Visitor);
    IterateIf(raw->UsingAlias, Visitor);
    IterateIf(raw->OnToken, Visitor);
    if (TLz_DummyNode* on = raw->OnPart) {
      IterateIf(on->TokenSlot1, Visitor);
      IterateIf(on->NodeSlot1, Visitor);
      IterateIf(on->TokenSlot2, Visitor);
    }
    if (TLz_DummyNode* matched = raw->MatchedPart) {
      IterateIf(matched->TokenSlot1, Visitor);
      IterateIf(matched->TokenSlot2, Visitor);
      IterateIf(matched->TokenSlot3, Visitor);
      if (TLz_DummyNode* update = BranchOf(matched)) {
        IterateIf(update->TokenSlot1, Visitor);
        IterateIf(update->TokenSlot2, Visitor);
      }
    }
    UpdateSetList->Iterate(Visitor);
    if (TLz_DummyNode* notMatched = raw->NotMatchedPart) {
      IterateIf(notMatched->TokenSlot1, Visitor);
      IterateIf(notMatched->TokenSlot2, Visitor);
      IterateIf(notMatched->TokenSlot3, Visitor);
      IterateIf(notMatched->TokenSlot4, Visitor);
    }
    TLz_DummyNode* insert = BranchOf(raw->NotMatchedPart);
    if (insert) {
      IterateIf(insert->TokenSlot1, Visitor);
      IterateIf(insert->TokenSlot2, Visitor);
    }
    InsertColumnList->Iterate(Visitor);
    if (insert) {
      IterateIf(insert->TokenSlot3, Visitor);
      IterateIf(insert->TokenSlot4, Visitor);
      IterateIf(insert->TokenSlot5, Visitor);
    }
    InsertValueList->Iterate(Visitor);
    if (insert) IterateIf(insert->TokenSlot6, Visitor);
    IterateIf(InnerTerminatorToken, Visitor);
  });
}

}  // namespace qs
