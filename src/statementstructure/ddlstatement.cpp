/*
 * Implements analysis, description text and token walks for the create view, create index and drop
 * view, index and table statements. Each constructor sets the statement type and node kind, then
 * asks LzDdlServices for a printer. Analyze checks that RootNode is the matching raw node, copies
 * what it needs into the statement's own fields, lists or sub statements, and turns any exception
 * into -1. BuildDescSqlText rebuilds DescSqlText from those fields; Iterate, where defined, walks
 * raw tokens and analyzed parts inside IterateCompound. Where Analyze made components or kept
 * pointers into the tree, Reset frees or clears them around the base Reset.
 */
#include "statementstructure/ddlstatement.h"

#include <vector>

#include "nodes/u_nodes_shared.h"
#include "nodes/u_nodes_textparts.h"
#include "nodes/u_parsenodes.h"
#include "printer/custompp.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

using namespace nodetext;

// ---------------------------------------------------------------------------------
// TCreateViewSqlStatement

TCreateViewSqlStatement::TCreateViewSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstCreateView;
  NodeKind = nkCreateView;
  CreatePrinter();
}

// Analyze adds the subquery statement it creates to OwnedObjects, which is cleared here with the
// statement.
TCreateViewSqlStatement::~TCreateViewSqlStatement() { OwnedObjects.Clear(); }

void TCreateViewSqlStatement::CreatePrinter() {
  // The printer is made only once, and only when the factory is registered; otherwise Printer
  // stays null.
  if (!Printer && LzDdlServices.NewCreateViewPrinter)
    Printer = LzDdlServices.NewCreateViewPrinter(this);
}

TLz_CreateViewSqlStatement* TCreateViewSqlStatement::RawCreateView() const noexcept {
  // The kind test turns away other root nodes before the dynamic_cast. Either check failing gives
  // null, which Analyze turns into -1 and Iterate into an empty walk inside IterateCompound.
  if (!RootNode || RootNode->NodeKind != nkCreateView) return nullptr;
  return dynamic_cast<TLz_CreateViewSqlStatement*>(RootNode);
}

std::u16string TCreateViewSqlStatement::GetViewNameText() { return NodePlain(ViewName); }

void TCreateViewSqlStatement::Reset() {
  // Only the reference is cleared here; the sub statement made by Analyze is still in
  // OwnedObjects.
  SubQuery = nullptr;
  // Both point into the tree the next parse replaces.
  ViewName = nullptr;
  ColumnList = nullptr;
  TCustomSqlStatement::Reset();
}

// Copies the options, names and column list from the raw node. For a select source it makes a
// TSelectSqlStatement on that node and analyzes it. Returns -1 when the root is not a create view
// node or when anything throws.
int32_t TCreateViewSqlStatement::Analyze() {
  TLz_CreateViewSqlStatement* raw = RawCreateView();
  if (!raw) return -1;
  try {
    SetOrReplace(raw->OrReplace);
    SetForceKind(raw->ForceKind);
    SetCheckOption(raw->CheckOption);
    SetConstraintName(raw->ConstraintName);
    ViewName = raw->ViewName;
    SetColumnList(raw->ColumnList);
    if (raw->SelectSource) {
      auto* sub = new TSelectSqlStatement(DbVendor);
      // Added to OwnedObjects before its own Analyze, so it is held there even if that call
      // throws.
      OwnedObjects.Add(sub);
      sub->RootNode = raw->SelectSource;
      SetSubQuery(sub);
      sub->Analyze();
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TCreateViewSqlStatement::BuildDescSqlText() {
  std::u16string text = u"create";
  // With OrReplace 1, ForceKind 2 and view v, this gives "create or replace noforce v". The column
  // names then follow in parentheses after CrLf, and " as" plus CrLf comes before the subquery
  // text.
  if (OrReplace == 1) text += u" or replace";
  if (ForceKind == 1) text += u" force";
  if (ForceKind == 2) text += u" noforce";
  text += u" " + GetViewNameText();
  if (ColumnList) {
    std::u16string names;
    AsTextCommaSeparated(ColumnList, names);
    text += CrLf + u"(" + names + u")";
  }
  text += u" " + std::u16string(u"as") + CrLf;
  if (SubQuery) text += NodePlain(SubQuery);
  // Check options 1 and 2 each start a new line, and a constraint name is appended after either
  // one on the same line.
  if (CheckOption == 1) text += CrLf + u" with read only";
  if (CheckOption == 2) text += CrLf + u" with check option";
  if (!ConstraintName.empty()) text += u" constraint " + ConstraintName;
  DescSqlText = text;
}

void TCreateViewSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_CreateViewSqlStatement* r = RawCreateView();
  IterateCompound(Visitor, [&] {
    if (!r) return;
    IterateIf(OwnToken(r, 0), Visitor);
    // A raw node with five own tokens has two more, at indexes 3 and 4; they are walked right
    // after the first token.
    if (r->Tokens->Count() == 5) {
      IterateIf(OwnToken(r, 3), Visitor);
      IterateIf(OwnToken(r, 4), Visitor);
    }
    IterateIf(r->ForceToken, Visitor);
    IterateIf(OwnToken(r, 1), Visitor);
    IterateIf(r->ViewName, Visitor);
    if (r->ColumnList) {
      IterateIf(OwnToken(r->ColumnParens, 0), Visitor);
      IterateExprList(r->ColumnList, Visitor);
      IterateIf(OwnToken(r->ColumnParens, 1), Visitor);
    }
    IterateIf(OwnToken(r, 2), Visitor);
    // The analyzed sub statement is walked, not raw->SelectSource, so before Analyze or after
    // Reset the subquery's tokens are not reached.
    IterateIf(SubQuery, Visitor);
    // The check option words are walked only when CheckOption is nonzero.
    if (CheckOption != 0 && r->CheckOptionWords)
      for (TSourceToken* t : *r->CheckOptionWords->Tokens) t->Iterate(Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TCreateIndexSqlStatement

TCreateIndexSqlStatement::TCreateIndexSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), IndexTable(new TLzTable(this)) {
  SqlStatementType = sstCreateIndex;
  NodeKind = nkCreateIndex;
  CreatePrinter();
}

TCreateIndexSqlStatement::~TCreateIndexSqlStatement() = default;

void TCreateIndexSqlStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewCreateIndexPrinter)
    Printer = LzDdlServices.NewCreateIndexPrinter(this);
}

TLz_CreateIndexSqlStatement* TCreateIndexSqlStatement::RawCreateIndex() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkCreateIndex) return nullptr;
  return dynamic_cast<TLz_CreateIndexSqlStatement*>(RootNode);
}

std::u16string TCreateIndexSqlStatement::GetIndexNameText() { return NodePlain(IndexName); }

// Fields owned by this statement are picked out before the base Reset and deleted only after it
// returns, while fields with another owner stay. IndexTable is kept and reset in place rather than
// made again.
void TCreateIndexSqlStatement::Reset() {
  // The index fields are components of the statement; a new analysis makes new ones.
  std::vector<TLzField*> fields;
  for (TLzField* f : *FieldList)
    if (f->GetOwner() == this) fields.push_back(f);
  if (IndexTable) {
    IndexTable->Reset();
    IndexTable->Name = nullptr;  // points into the tree the next parse replaces
  }
  IndexName = nullptr;
  TCustomSqlStatement::Reset();
  for (TLzField* f : fields) delete f;
}

// Each column item is a dummy node whose NodeSlot1 holds the column expression, and items of
// another kind are skipped. Every kept item becomes a new field owned by this statement, filled by
// FieldFromExpression and appended to FieldList.
void TCreateIndexSqlStatement::AddIndexColumns(TLz_List* Columns) {
  for (int32_t i = 0; i < ListCount(Columns); ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Columns->Items(i));
    if (!item || item->NodeKind != nkDummyNode) continue;
    auto* field = new TLzField(this);
    FieldFromExpression(this, item->NodeSlot1, field);
    FieldList->Add(field);
  }
}

// Sets the index kind and name and points IndexTable at the raw table name. Columns are appended
// to FieldList, so a second Analyze without a Reset in between adds them again.
int32_t TCreateIndexSqlStatement::Analyze() {
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  if (!raw) return -1;
  try {
    SetIndexKind(raw->IndexKind);
    IndexName = raw->IndexName;
    if (IndexTable) {
      IndexTable->TableKind = TLzTable::tkName;
      IndexTable->Name = raw->TableName;
    }
    AddIndexColumns(raw->ColumnList);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TCreateIndexSqlStatement::BuildDescSqlText() {
  TLz_CreateIndexSqlStatement* raw = RawCreateIndex();
  std::u16string text = u"create";
  // IndexKind 1, index ix on t with columns a and b gives "create unique index ix on t(", then
  // CrLf, "a,", CrLf, "b)". No space comes before the parenthesis.
  if (IndexKind == 1) text += u" unique";
  if (IndexKind == 2) text += u" bitmap";
  text += u" index" + std::u16string(u" ") + GetIndexNameText() + u" on" + u" " +
          NodePlain(IndexTable);
  std::u16string columns;
  for (int32_t i = 0; i < FieldList->Count(); ++i) {
    if (i > 0) columns += u"," + CrLf;
    columns += NodePlain(FieldList->Items(i));
  }
  text += u"(" + CrLf + columns + u")";
  // The with options and filegroup come from the raw node, not from analyzed fields, so they print
  // only while RootNode is the create index node. Their keywords are copied as raw token text.
  if (raw && raw->WithOptions) {
    std::u16string options;
    PrettyTextSeparated(raw->WithOptions->Items, options);
    text += SpaceChar + Raw(raw->WithOptions->TokenSlot1) + SpaceChar + options;
  }
  if (raw && raw->OnFilegroup)
    text += SpaceChar + Raw(raw->OnFilegroup->TokenSlot1) + SpaceChar +
            Raw(raw->OnFilegroup->TokenSlot2);
  DescSqlText = text;
}

void TCreateIndexSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_CreateIndexSqlStatement* r = RawCreateIndex();
  IterateCompound(Visitor, [&] {
    if (!r) return;
    IterateIf(OwnToken(r, 0), Visitor);
    IterateIf(r->IndexKindToken, Visitor);
    IterateIf(OwnToken(r, 1), Visitor);
    IterateIf(r->IndexName, Visitor);
    IterateIf(OwnToken(r, 2), Visitor);
    IterateIf(r->TableName, Visitor);
    IterateIf(OwnToken(r, 3), Visitor);
    for (int32_t i = 0; i < ListCount(r->ColumnList); ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(r->ColumnList->Items(i));
      if (!item) continue;
      // Each column after the first is preceded by its separator, and TokenSlot1 is walked after
      // the column expression.
      if (i > 0) IterateIf(item->SeparatorToken, Visitor);
      IterateIf(item->NodeSlot1, Visitor);
      IterateIf(item->TokenSlot1, Visitor);
    }
    IterateIf(OwnToken(r, 4), Visitor);
    if (r->WithOptions) {
      IterateIf(r->WithOptions->TokenSlot1, Visitor);
      IterateNodesSeparated(r->WithOptions->Items, Visitor);
    }
    if (r->OnFilegroup) {
      IterateIf(r->OnFilegroup->TokenSlot1, Visitor);
      IterateIf(r->OnFilegroup->TokenSlot2, Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TDropViewSqlStatement, TDropIndexSqlStatement

TDropViewSqlStatement::TDropViewSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstDropView;
  NodeKind = nkDropView;
  CreatePrinter();
}

TDropViewSqlStatement::~TDropViewSqlStatement() = default;

void TDropViewSqlStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewDropViewPrinter)
    Printer = LzDdlServices.NewDropViewPrinter(this);
}

// There is nothing of its own to clear, because Analyze keeps the view name as a string, not as a
// pointer into the tree.
void TDropViewSqlStatement::Reset() { TCustomSqlStatement::Reset(); }

// The kind is tested before the cast; a root of the right kind that is not a
// TLz_DropViewSqlStatement also gives -1.
int32_t TDropViewSqlStatement::Analyze() {
  if (!RootNode || RootNode->NodeKind != nkDropView) return -1;
  try {
    auto* raw = dynamic_cast<TLz_DropViewSqlStatement*>(RootNode);
    if (!raw) return -1;
    SetViewName(NodePlain(raw->ViewName));
    // DropOption is passed on as is, and BuildDescSqlText treats any nonzero CascadeConstraints as
    // set.
    SetCascadeConstraints(raw->DropOption);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TDropViewSqlStatement::BuildDescSqlText() {
  // For example, view v with cascade gives "drop view v cascade constraints".
  DescSqlText = u"drop view " + ViewName;
  if (CascadeConstraints) DescSqlText += u" cascade constraints";
}

TDropIndexSqlStatement::TDropIndexSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstDropIndex;
  NodeKind = nkDropIndex;
  CreatePrinter();
}

TDropIndexSqlStatement::~TDropIndexSqlStatement() = default;

void TDropIndexSqlStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewDropIndexPrinter)
    Printer = LzDdlServices.NewDropIndexPrinter(this);
}

void TDropIndexSqlStatement::Reset() { TCustomSqlStatement::Reset(); }

int32_t TDropIndexSqlStatement::Analyze() {
  if (!RootNode || RootNode->NodeKind != nkDropIndex) return -1;
  try {
    auto* raw = dynamic_cast<TLz_DropIndexSqlStatement*>(RootNode);
    if (!raw) return -1;
    // The index name is kept as plain text, and the raw DropOption becomes Force.
    SetIndexName(NodePlain(raw->IndexName));
    SetForce(raw->DropOption);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TDropIndexSqlStatement::BuildDescSqlText() {
  // For example, "drop index ix force" when Force is set.
  DescSqlText = u"drop index " + IndexName;
  if (Force) DescSqlText += u" force";
}

// ---------------------------------------------------------------------------------
// TDropTableSqlStatement

TDropTableSqlStatement::TDropTableSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstDropTable;
  NodeKind = nkDropTable;
  CreatePrinter();
}

TDropTableSqlStatement::~TDropTableSqlStatement() = default;

void TDropTableSqlStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewDropTablePrinter)
    Printer = LzDdlServices.NewDropTablePrinter(this);
}

TLz_DropTableStmt* TDropTableSqlStatement::RawDropTable() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkDropTable) return nullptr;
  return dynamic_cast<TLz_DropTableStmt*>(RootNode);
}

// Uses the same order as the create index Reset: tables owned by this statement are collected
// first and deleted after the base Reset returns.
void TDropTableSqlStatement::Reset() {
  // The tables are components of the statement; a new analysis makes new ones.
  std::vector<TLzTable*> tables;
  for (TLzTable* t : *TableList)
    if (t->GetOwner() == this) tables.push_back(t);
  TCustomSqlStatement::Reset();
  for (TLzTable* t : tables) delete t;
}

// For MySQL, each token of TableNames becomes its own table with a new name node; other vendors
// name one table through raw->TableName. Analyzed is set only when this succeeds, and any
// exception gives -1.
int32_t TDropTableSqlStatement::Analyze() {
  TLz_DropTableStmt* raw = RawDropTable();
  if (!raw) return -1;
  try {
    SetTableKind(raw->TableKind);
    auto addTable = [&](TLzTable* table, TLz_Attr* Name) {
      table->TableKind = TLzTable::tkName;
      table->Name = Name;
      // MarkAsTable runs only for a non-null name, so a missing name still adds a table entry.
      if (Name) Name->MarkAsTable(this, nullptr);
      TableList->Add(table);
    };
    if (DbVendor == dbvMysql) {
      for (int32_t i = 0; i < ListCount(raw->TableNames); ++i) {
        // Items that are not source tokens are skipped and make no table.
        auto* token = dynamic_cast<TSourceToken*>(raw->TableNames->Items(i));
        if (!token) continue;
        // The name node belongs to its table, so a Reset frees both together.
        auto* table = new TLzTable(this);
        auto* name = new TLz_Attr(table);
        name->HeadToken = token;
        addTable(table, name);
        // The comma before a later name, so that the walk keeps every token.
        TableList->Items(TableList->Count() - 1)->SeparatorToken = token->LinkToken;
      }
    } else {
      addTable(new TLzTable(this), raw->TableName);
    }
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TDropTableSqlStatement::BuildDescSqlText() {
  static const char16_t* const kinds[] = {
      u"drop table ",           u"drop temporary table ",  u"drop temp table ",
      u"drop local temporary table ", u"drop local temp table ",
      u"drop global temporary table ", u"drop global temp table "};
  // TableKind picks a prefix from 0 to 6: kind 1 with tables a and b gives "drop temporary table
  // a,b". A larger kind gives the names with no prefix.
  std::u16string text = TableKind <= 6 ? kinds[TableKind] : u"";
  for (int32_t i = 0; i < TableList->Count(); ++i) {
    if (i > 0) text += u",";
    text += NodePlain(TableList->Items(i));
  }
  DescSqlText = text;
}

// OverrideText, when set, replaces the text. Otherwise the TLz_Node version is called by name,
// skipping any override between it and this class.
void TDropTableSqlStatement::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  TLz_Node::AsText(Text);
}

void TDropTableSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_DropTableStmt* r = RawDropTable();
  IterateCompound(Visitor, [&] {
    if (!r) return;
    IterateIf(OwnToken(r, 0), Visitor);
    if (r->TemporaryNode) {
      IterateIf(r->TemporaryNode->TokenSlot1, Visitor);
      IterateIf(r->TemporaryNode->TokenSlot2, Visitor);
    }
    IterateIf(OwnToken(r, 1), Visitor);
    if (r->IfExists) {
      IterateIf(OwnToken(r->IfExists, 0), Visitor);
      IterateIf(OwnToken(r->IfExists, 1), Visitor);
    }
    // Tables come from the analyzed TableList, so before Analyze none of their tokens are walked.
    // The first table's separator is skipped.
    for (int32_t i = 0; i < TableList->Count(); ++i) {
      TLzTable* t = TableList->Items(i);
      if (i > 0) IterateIf(t->SeparatorToken, Visitor);
      t->Iterate(Visitor);
    }
    IterateIf(r->DropBehaviourToken, Visitor);
    // With four own tokens, the ones at indexes 2 and 3 are walked last, after the drop behaviour
    // token.
    if (r->Tokens->Count() == 4) {
      IterateIf(OwnToken(r, 2), Visitor);
      IterateIf(OwnToken(r, 3), Visitor);
    }
  });
}

}  // namespace qs
