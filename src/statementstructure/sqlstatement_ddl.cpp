/*
 * Builds the DDL statement model for CREATE TABLE and ALTER TABLE, and installs the factory that
 * makes DDL statements from parsed root nodes. InstallDdlModelHooks puts NewDdlStatementForNode in
 * front of the factory already in LzMssqlServices. The DDL factory makes CREATE TABLE, ALTER
 * TABLE, CREATE VIEW and CREATE INDEX statements and passes every other kind to the earlier
 * factory. Each statement's Analyze reads its raw root node into a target TLzTable and its column
 * fields and constraints, or into a list of TLzAlterTableOption items. Reset drops every pointer
 * into the parse tree before a new analysis. BuildDescSqlText and Iterate then walk the same parts
 * in source order, one to build the plain text and the other to visit tokens. Each ALTER TABLE
 * option builds its plain text, its formatted text and its walk through one Compose routine, so
 * the three cannot drift apart.
 */
#include "statementstructure/sqlstatement_ddl.h"

#include <vector>

#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_nodes_textparts.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "printer/custompp.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

using namespace nodetext;

// Printer factories for the DDL statements. CreatePrinter only calls an entry that has been set,
// so an empty entry leaves the statement with no printer.
TLzDdlServices LzDdlServices;

namespace {

// The factory that was installed before ours; it makes the DML statements.
TCustomSqlStatement* (*previousStatementFactory)(TLzNodeKind, TDbVendor) = nullptr;

// Set while the earlier factory runs: factories that chain to each other may come back
// here after a repeated start-up, and a kind nobody makes must end, not loop.
thread_local bool askingEarlierFactory = false;

// Makes the four DDL kinds itself and hands any other kind to the factory installed before this
// one. If that factory chains back here for the same unknown kind, the flag is already set, so the
// second entry returns null instead of recursing without end.
TCustomSqlStatement* NewDdlStatementForNode(TLzNodeKind Kind, TDbVendor DbVendor) {
  switch (Kind) {
    case nkCreateTable: return new TCreateTableSqlStatement(DbVendor);
    case nkAlterTable: return new TAlterTableStatement(DbVendor);
    case nkCreateView: return new TCreateViewSqlStatement(DbVendor);
    case nkCreateIndex: return new TCreateIndexSqlStatement(DbVendor);
    default:
      break;
  }
  // With no earlier factory, or when called from inside it, an unknown kind yields null.
  if (!previousStatementFactory || askingEarlierFactory) return nullptr;
  askingEarlierFactory = true;
  // The destructor clears the flag on every way out, including an exception thrown by the earlier
  // factory, so later lookups are not blocked.
  struct Unset {
    ~Unset() { askingEarlierFactory = false; }
  } unset;
  return previousStatementFactory(Kind, DbVendor);
}

// Checked downcast: gives null for an item of another type, and every caller skips such items.
template <class T>
T* NodeAs(TLzVisitedAbs* Item) {
  return dynamic_cast<T*>(Item);
}

}  // namespace

// Repeated calls are harmless. Without this check, a second install would record this function as
// its own predecessor, and the factory chain would point at itself.
void InstallDdlModelHooks() {
  if (LzMssqlServices.NewStatementForNode == &NewDdlStatementForNode) return;
  previousStatementFactory = LzMssqlServices.NewStatementForNode;
  LzMssqlServices.NewStatementForNode = &NewDdlStatementForNode;
}

// ---------------------------------------------------------------------------------
// TCreateTableSqlStatement

TCreateTableSqlStatement::TCreateTableSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor),
      ownAsToken_(NewSourceToken(this, u"as", ttUnknown, 0, 0, -1, -1)) {
  // The target table is a component of the statement. AsToken starts as the synthetic "as" token
  // made in the initialiser, so it is never null even when the parse has no AS.
  TargetTable = new TLzTable(this);
  AsToken = ownAsToken_;
  SqlStatementType = sstCreateTable;
  NodeKind = nkCreateTable;
  CreatePrinter();
}

// Clears OwnedObjects, where Analyze puts the sub-select of CREATE TABLE ... AS, while the
// statement is still complete.
TCreateTableSqlStatement::~TCreateTableSqlStatement() { OwnedObjects.Clear(); }

// Makes a printer only once, and only when the services entry is installed. Otherwise Printer
// stays null.
void TCreateTableSqlStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewCreateTablePrinter)
    Printer = LzDdlServices.NewCreateTablePrinter(this);
}

// Null unless the root node is a CREATE TABLE. The kind is tested first, so the cast runs only for
// a matching node. Analyze, BuildDescSqlText and Iterate all reach the raw statement through this
// method.
TLz_CreateTableStmt* TCreateTableSqlStatement::RawCreateTable() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkCreateTable) return nullptr;
  return dynamic_cast<TLz_CreateTableStmt*>(RootNode);
}

// Collects the fields that are components of the target table before resetting the table, and
// deletes them afterwards. Fields of a list that SetFields pointed at, whose owner is someone
// else, are left alone.
void TCreateTableSqlStatement::Reset() {
  // The column fields are components of the target table; a new analysis makes new ones.
  std::vector<TLzField*> fields;
  if (TargetTable->Fields)
    for (TLzField* f : *TargetTable->Fields)
      if (f->GetOwner() == TargetTable) fields.push_back(f);
  TargetTable->Reset();
  for (TLzField* f : fields) delete f;
  // Everything below points into the tree or the token list the next parse replaces.
  TargetTable->Name = nullptr;
  IsDeclare = false;
  SubQuery = nullptr;
  AsToken = ownAsToken_;
  OnCommitClause = nullptr;
  OnFilegroupToken = nullptr;
  TextImageOnToken = nullptr;
  PhysicalProperties = nullptr;
  TCustomSqlStatement::Reset();
}

// The new field is a component of the target table, so Reset finds and deletes it. A non-null name
// token is marked as a field and reported through OnFieldToken when that event is set. A null
// token still yields an unnamed field.
TLzField* TCreateTableSqlStatement::NewColumnField(TSourceToken* NameToken) {
  auto* field = new TLzField(TargetTable);
  field->ColumnDefinition = true;
  field->ColumnNameToken = NameToken;
  if (NameToken) {
    NameToken->DBObjType = dotField;
    if (OnFieldToken) OnFieldToken(this, NameToken, this);
  }
  return field;
}

// Column definitions become fields that carry the data type, the column's constraint items and the
// separator token before them. Table constraints go straight into the table's constraint list.
// Items of any other kind are skipped. SourceNode keeps the definition, so the element order can
// later be matched against ElementList.
void TCreateTableSqlStatement::AddTableElements(TLz_List* Elements) {
  for (int32_t i = 0; i < ListCount(Elements); ++i) {
    auto* node = NodeAs<TLz_Node>(Elements->Items(i));
    if (!node) continue;
    if (node->NodeKind == nkColumnDef) {
      auto* def = dynamic_cast<TLzColumnDef*>(node);
      if (!def) continue;
      TLzField* field = NewColumnField(def->ColumnName);
      field->DataType = def->DataType;
      // The column's constraints are added to the field's list, which does not own them; they stay
      // part of the raw definition.
      for (int32_t c = 0; c < ListCount(def->ConstraintItems); ++c)
        if (auto* item = NodeAs<TLz_Node>(def->ConstraintItems->Items(c)))
          field->Constraints->Add(item);
      field->SourceNode = def;
      field->SeparatorToken = def->SeparatorToken;
      TargetTable->Fields->Add(field);
    } else if (node->NodeKind == nkConstraint) {
      TargetTable->Constraints->Add(node);
    }
  }
}

// Handles CREATE TABLE t (a, b) AS .... Each name token becomes a field with no data type. The
// token's LinkToken becomes its separator, which for a and b would be the comma before b.
void TCreateTableSqlStatement::AddColumnNames(TLz_List* Names) {
  for (int32_t i = 0; i < ListCount(Names); ++i) {
    auto* token = NodeAs<TSourceToken>(Names->Items(i));
    if (!token) continue;
    TLzField* field = NewColumnField(token);
    field->SeparatorToken = token->LinkToken;
    TargetTable->Fields->Add(field);
  }
}

// Returns -1 when the root is not a CREATE TABLE or when any step throws, and 0 after setting
// Analyzed. After a throw, whatever was added before it stays in place and Analyzed stays false.
int32_t TCreateTableSqlStatement::Analyze() {
  TLz_CreateTableStmt* raw = RawCreateTable();
  if (!raw) return -1;
  try {
    TableKind = raw->TableKind;
    IsDeclare = raw->IsDeclare != 0;
    OnCommitClause = raw->OnCommitClause;
    OnFilegroupToken = raw->OnFilegroupToken;
    TextImageOnToken = raw->TextImageOnToken;
    PhysicalProperties = raw->PhysicalProperties;
    TargetTable->TableKind = TLzTable::tkName;
    TargetTable->Name = raw->TableName;
    // Marks the name tokens as a table reference to TargetTable.
    if (raw->TableName) raw->TableName->MarkAsTable(this, TargetTable);
    if (raw->ElementList) AddTableElements(raw->ElementList);
    if (raw->ColumnNameList) AddColumnNames(raw->ColumnNameList);
    if (raw->SelectSource) {
      // The sub-select is created in this statement's OwnedObjects. The raw AS token replaces the
      // synthetic one only when the parse wrote one.
      SubQuery = NewSubSelect(this, raw->SelectSource);
      if (raw->AsToken) AsToken = raw->AsToken;
    }
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

namespace {

// Each text has a blank on both sides, so it can sit between "create" and the table name. An
// unknown kind gives an empty text.
const char16_t* CreateTableKindText(uint8_t Kind) {
  switch (Kind) {
    case ctkTable: return u" table ";
    case ctkTemporary: return u" temporary table ";
    case ctkTemp: return u" temp table ";
    case ctkLocalTemporary: return u" local temporary table ";
    case ctkLocalTemp: return u" local temp table ";
    case ctkGlobalTemporary: return u" global temporary table ";
    case ctkGlobalTemp: return u" global temp table ";
    default: return u"";
  }
}

// Oracle keyword codes of the physical properties a CREATE TABLE may end with.
constexpr int32_t kLoggingCode = 632;
constexpr int32_t kNologgingCode = 673;
constexpr int32_t kTablespaceCode = 782;

// Joins the parts with a comma and a line break between them and nothing after the last part. For
// example, {"a int", "b int"} gives "a int," then a line break, then "b int". An empty vector
// gives an empty string.
std::u16string JoinLines(const std::vector<std::u16string>& Parts) {
  std::u16string r;
  for (size_t i = 0; i < Parts.size(); ++i) {
    if (i > 0) r += u"," + CrLf;
    r += Parts[i];
  }
  return r;
}

}  // namespace

// DECLARE puts the table before the kind word and CREATE puts it after. Elements come from the
// shared ordering helper, so the text keeps columns and constraints in the order the element list
// was written.
void TCreateTableSqlStatement::BuildDescSqlText() {
  TLz_CreateTableStmt* raw = RawCreateTable();
  const std::u16string kind = CreateTableKindText(TableKind);
  std::u16string text;
  const std::u16string table = NodePlain(TargetTable);
  if (IsDeclare)
    text = u"declare" + SpaceChar + table + kind;
  else
    text = u"create" + kind + table;

  // Columns and table constraints in the order they were written.
  std::vector<std::u16string> parts;
  // Without a raw node, Written is null, so the fields and then the constraints follow in their
  // own list order.
  for (const TTableElement& e : TableElementsInOrder(raw ? raw->ElementList : nullptr,
                                                     TargetTable->Fields.get(),
                                                     TargetTable->Constraints.get()))
    parts.push_back(NodePlain(e.Node));
  const std::u16string elements = JoinLines(parts);
  // An empty element list writes no parentheses; CREATE TABLE t AS SELECT ... gets none.
  if (!elements.empty()) text += u"(" + elements + u")";

  // The AS token comes first, then MySQL's select options with a blank before each, then the
  // sub-select's plain text.
  if (SubQuery) {
    std::u16string selectPart = Raw(AsToken);
    if (DbVendor == dbvMysql && raw && raw->SelectOptions)
      for (TSourceToken* t : *raw->SelectOptions->Tokens) selectPart += SpaceChar + Printed(t);
    text += SpaceChar + selectPart + SpaceChar + NodePlain(SubQuery);
  }
  if (OnCommitClause)
    for (int n = 1; n <= 4; ++n) text += SpaceChar + Raw(OnCommitClause->TokenSlot(n));
  if (OnFilegroupToken) text += u" on " + OnFilegroupToken->Text;
  if (TextImageOnToken) text += u" TEXTIMAGE_ON " + TextImageOnToken->Text;

  if (PhysicalProperties) {
    std::u16string props;
    // Adds a line break before each property except the first, so the property list neither starts
    // with an empty line nor doubles a break.
    auto lineBreak = [&] {
      if (!props.empty()) EnsureLineBreakInPlace(props);
    };
    // Only the holder whose IntSlot1 is 0 lists its items. Any other holder leaves props empty,
    // but the line break below is still appended.
    if (PhysicalProperties->IntSlot1 == 0) {
      for (int32_t i = 0; i < ListCount(PhysicalProperties->Items); ++i) {
        auto* prop = NodeAs<TLz_DummyNode>(PhysicalProperties->Items->Items(i));
        if (!prop) continue;
        // Item code 0 holds nested nodes, each written on its own line. The three keyword codes
        // write one or two of the item's tokens. Any other code writes nothing.
        switch (prop->IntSlot1) {
          case 0:
            for (int32_t k = 0; k < ListCount(prop->Items); ++k) {
              lineBreak();
              props += NodePlain(NodeAs<TLz_Node>(prop->Items->Items(k)));
            }
            break;
          case kLoggingCode:
          case kNologgingCode:
            lineBreak();
            props += Raw(prop->TokenSlot1);
            break;
          case kTablespaceCode:
            lineBreak();
            props += Raw(prop->TokenSlot1);
            AppendWithSpace(props, Raw(prop->TokenSlot2));
            break;
          default:
            break;
        }
      }
    }
    text += CrLf + props;
  }
  DescSqlText = text;
}

// Walks the MySQL table options, with each later option's separator before it. The tables of a
// UNION = ( ... ) option are walked right after its "(" token, each later one after its link
// token, so the walk follows the written order "(" names ")". An option that is not a holder node
// has only its tokens walked.
void TCreateTableSqlStatement::IterateTableOptions(TLz_CreateTableStmt* Raw,
                                                   TLzVisitorAbs* Visitor) {
  for (int32_t i = 0; i < ListCount(Raw->TableOptions); ++i) {
    auto* option = NodeAs<TLz_Node>(Raw->TableOptions->Items(i));
    if (!option) continue;
    if (i > 0) IterateIf(option->SeparatorToken, Visitor);
    // The tables of UNION = ( ... ) are the option's Items, not among its tokens.
    const auto* holder = dynamic_cast<const TLz_DummyNode*>(option);
    TLz_List* names = holder ? holder->Items : nullptr;
    for (TSourceToken* t : *option->Tokens) {
      t->Iterate(Visitor);
      if (!names || t->TokenType != ttLeftParen) continue;
      for (int32_t k = 0; k < names->Count(); ++k) {
        auto* name = dynamic_cast<TSourceToken*>(names->Items(k));
        if (!name) continue;
        if (k > 0) IterateIf(name->LinkToken, Visitor);
        name->Iterate(Visitor);
      }
    }
  }
}

// Visits the tokens in the order they were written, inside one compound visit. For DECLARE, the
// name comes before token 1, matching the word order that BuildDescSqlText writes.
void TCreateTableSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_CreateTableStmt* r = RawCreateTable();
  IterateCompound(Visitor, [&] {
    if (!r) return;
    const bool mysql = DbVendor == dbvMysql;
    IterateIf(OwnToken(r, 0), Visitor);
    if (IsDeclare) {
      IterateIf(r->TableName, Visitor);
      IterateIf(OwnToken(r, 1), Visitor);
    } else {
      if (r->TemporaryNode) {
        IterateIf(r->TemporaryNode->TokenSlot1, Visitor);
        IterateIf(r->TemporaryNode->TokenSlot2, Visitor);
      }
      IterateIf(OwnToken(r, 1), Visitor);
      if (mysql && r->IfNotExists)
        for (int n = 1; n <= 3; ++n) IterateIf(r->IfNotExists->TokenSlot(n), Visitor);
      IterateIf(r->TableName, Visitor);
      if (mysql) {
        if (!r->ElementList) IterateTableOptions(r, Visitor);
        IterateIf(r->LikeLeftParen, Visitor);
        IterateIf(r->LikeToken, Visitor);
        IterateIf(r->LikeTableName, Visitor);
        IterateIf(r->LikeRightParen, Visitor);
      }
    }
    if (r->ElementList) {
      IterateIf(OwnToken(r, 2), Visitor);
      // Uses the same ordering helper as BuildDescSqlText, so the visitor sees the elements and
      // their separators in the order the text shows them.
      IterateTableElements(r->ElementList, TargetTable->Fields.get(), TargetTable->Constraints.get(),
                           Visitor);
      IterateIf(OwnToken(r, 3), Visitor);
      if (mysql) IterateTableOptions(r, Visitor);
    }
    if (r->ColumnNameList) {
      IterateIf(OwnToken(r, 2), Visitor);
      IterateTokenList(r->ColumnNameList, Visitor, true);
      IterateIf(OwnToken(r, 3), Visitor);
    }
    if (r->SelectSource) {
      IterateIf(r->AsToken, Visitor);
      if (mysql && r->SelectOptions)
        for (TSourceToken* t : *r->SelectOptions->Tokens) t->Iterate(Visitor);
      IterateIf(SubQuery, Visitor);
    }
    if (r->OnCommitClause)
      for (int n = 1; n <= 4; ++n) IterateIf(r->OnCommitClause->TokenSlot(n), Visitor);
    if (r->OnFilegroup) {
      IterateIf(r->OnFilegroup->TokenSlot1, Visitor);
      IterateIf(r->OnFilegroup->TokenSlot2, Visitor);
    }
    if (r->TextImageOn) {
      IterateIf(r->TextImageOn->TokenSlot1, Visitor);
      IterateIf(r->TextImageOn->TokenSlot2, Visitor);
    }
    // Walks the same property items, in the same cases, that BuildDescSqlText writes.
    if (r->PhysicalProperties && r->PhysicalProperties->IntSlot1 == 0) {
      for (int32_t i = 0; i < ListCount(r->PhysicalProperties->Items); ++i) {
        auto* prop = NodeAs<TLz_DummyNode>(r->PhysicalProperties->Items->Items(i));
        if (!prop) continue;
        switch (prop->IntSlot1) {
          case 0:
            for (int32_t k = 0; k < ListCount(prop->Items); ++k)
              IterateIf(prop->Items->Items(k), Visitor);
            break;
          case kLoggingCode:
          case kNologgingCode:
            IterateIf(prop->TokenSlot1, Visitor);
            break;
          case kTablespaceCode:
            IterateIf(prop->TokenSlot1, Visitor);
            IterateIf(prop->TokenSlot2, Visitor);
            break;
          default:
            break;
        }
      }
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzAlterTableOption

// Where the pieces of an option go: its plain text, its formatted text, or a walk. Blanks
// and line breaks only go into the texts.
class TLzAlterTableOption::Out {
public:
  // mPlain and mPretty gather text, using raw and printed token text respectively. mWalk only
  // visits, so Lit, Sp and Break do nothing in that mode.
  enum Mode { mPlain, mPretty, mWalk };
  Out(Mode M, TLzVisitorAbs* V = nullptr) : mode(M), visitor(V) {}

  const Mode mode;
  TLzVisitorAbs* const visitor;
  std::u16string text;

  bool Walking() const { return mode == mWalk; }
  // A null token contributes nothing in any mode. This lets Compose pass optional tokens without
  // testing them first.
  void Tok(TSourceToken* T) {
    if (!T) return;
    if (Walking())
      T->Iterate(visitor);
    else
      text += mode == mPlain ? Raw(T) : Printed(T);
  }
  void Node(TLz_Node* N) {
    if (!N) return;
    if (Walking())
      N->Iterate(visitor);
    else
      text += mode == mPlain ? NodePlain(N) : NodePretty(N);
  }
  // A literal exists only in the texts; a walk has no token to visit for it.
  void Lit(const std::u16string& S) {
    if (!Walking()) text += S;
  }
  void Sp() { Lit(SpaceChar); }
  // Ends the line, unless a line comment already ended it.
  void Break() {
    if (!Walking()) EnsureLineBreakInPlace(text);
  }
  // SP and each token of the node's own token list.
  void SpTokens(TLz_Node* N) {
    if (!N) return;
    for (TSourceToken* t : *N->Tokens) {
      Sp();
      Tok(t);
    }
  }
  // A list of names as its list text; the walk is the one the option kind asks for.
  void NameList(TLz_List* L, bool ExprWalk) {
    if (Walking()) {
      if (ExprWalk)
        IterateExprList(L, visitor);
      else
        IterateListSeparated(L, visitor);
    } else {
      std::u16string s;
      ListPrettyText(L, s);
      text += s;
    }
  }
  // SP and each name token, with SP and the later name's link token before it.
  void ClauseNames(TLz_List* L) {
    for (int32_t i = 0; i < ListCount(L); ++i) {
      auto* t = dynamic_cast<TSourceToken*>(L->Items(i));
      if (!t) continue;
      if (i > 0 && t->LinkToken) {
        Sp();
        Tok(t->LinkToken);
      }
      Sp();
      Tok(t);
    }
  }
  // [SP T1 [SP T2] [SP T3]] of a drop part.
  void DropPart(TLz_Node* Part) {
    auto* d = dynamic_cast<TLz_DummyNode*>(Part);
    if (!d || !d->TokenSlot1) return;
    Sp();
    Tok(d->TokenSlot1);
    for (TSourceToken* t : {d->TokenSlot2, d->TokenSlot3})
      if (t) {
        Sp();
        Tok(t);
      }
  }
  // Writes the blank even when T is null. OptSpTok is the form that writes nothing for a null
  // token.
  void SpTok(TSourceToken* T) {
    Sp();
    Tok(T);
  }
  void OptSpTok(TSourceToken* T) {
    if (T) SpTok(T);
  }
};

// Both lists are created non-owning and are held by the option itself. The synthetic tokens are
// components of the option, and Compose writes them where the option needs a word or parenthesis.
TLzAlterTableOption::TLzAlterTableOption(TComponent* AOwner)
    : TLz_Node(AOwner),
      FieldList(std::make_unique<TLzFieldList>(false)),
      ConstraintList(std::make_unique<TLzConstraintList>(false)) {
  NodeKind = nkAlterTableOption;
  auto synthetic = [this](const char16_t* Text) {
    return NewSourceToken(this, Text, ttUnknown, 0, 0, -1, -1);
  };
  AddToken = synthetic(u"add");
  LParenToken = synthetic(u"(");
  RParenToken = synthetic(u")");
  ForeignToken = synthetic(u"foreign");
  KeyToken = synthetic(u"key");
  IndexToken = synthetic(u"index");
  UniqueToken = synthetic(u"unique");
  PrimaryToken = synthetic(u"primary");
}

// The lists do not own their items; the fields are components of the option, and the constraints
// belong to the raw tree.
TLzAlterTableOption::~TLzAlterTableOption() {
  FieldList->Clear();
  ConstraintList->Clear();
}

// Builds a column field the same way CREATE TABLE does, but as a component of this option, without
// marking the name token or raising an event. A null definition adds nothing.
void TLzAlterTableOption::AddColumnDef(TLzColumnDef* Definition) {
  if (!Definition) return;
  auto* field = new TLzField(this);
  field->ColumnDefinition = true;
  field->ColumnNameToken = Definition->ColumnName;
  field->DataType = Definition->DataType;
  for (int32_t c = 0; c < ListCount(Definition->ConstraintItems); ++c)
    if (auto* item = dynamic_cast<TLz_Node*>(Definition->ConstraintItems->Items(c)))
      field->Constraints->Add(item);
  field->SourceNode = Definition;
  field->SeparatorToken = Definition->SeparatorToken;
  FieldList->Add(field);
}

// Column definitions become fields and table constraints go to ConstraintList. Items of any other
// kind are skipped.
void TLzAlterTableOption::AddTableElements() {
  for (int32_t i = 0; i < ListCount(TableElements); ++i) {
    auto* node = dynamic_cast<TLz_Node*>(TableElements->Items(i));
    if (!node) continue;
    if (node->NodeKind == nkColumnDef)
      AddColumnDef(dynamic_cast<TLzColumnDef*>(node));
    else if (node->NodeKind == nkConstraint)
      ConstraintList->Add(node);
  }
}

// A single column definition, a table-element list and, for atoAddColumnList only, a
// column-definition list can each add fields. An item of that list that is not a column definition
// casts to null, and AddColumnDef skips it. Returns -1 if a step throws.
int32_t TLzAlterTableOption::Analyze() {
  try {
    if (ColumnDef) AddColumnDef(ColumnDef);
    if (TableElements) AddTableElements();
    if (OptionKind == atoAddColumnList)
      for (int32_t i = 0; i < ListCount(ColumnDefList); ++i)
        AddColumnDef(dynamic_cast<TLzColumnDef*>(ColumnDefList->Items(i)));
    return 0;
  } catch (...) {
    return -1;
  }
}

// Builds the plain text, the formatted text or the walk of the option, according to O's mode. The
// case taken depends on OptionKind, and a kind not listed here produces nothing.
void TLzAlterTableOption::Compose(Out& O) {
  const uint8_t kind = OptionKind;
  switch (kind) {
    case atoAddColumn:
    case atoAddColumns:
    case atoModifyColumns:
    case atoAddColumnList: {
      // Only ADD (...) and MODIFY (...) forms are written in parentheses. A single column and the
      // column-list form are not.
      const bool parens = kind == atoAddColumns || kind == atoModifyColumns;
      O.Tok(AddToken);
      O.OptSpTok(ColumnToken);
      if (parens) O.Tok(LParenToken);
      // The items in the order they were written, each later one after its separator. Columns
      // follow each other on a line; a run of constraints starts a line, and a column after
      // one starts the next.
      const std::vector<TTableElement> elements =
          TableElementsInOrder(TableElements, FieldList.get(), ConstraintList.get());
      // Example: columns a and b, then constraint pk, then column c. This gives "add", a blank,
      // "a", ",", "b", ",", a line break, "pk", ",", a line break, and then "c".
      for (size_t i = 0; i < elements.size(); ++i) {
        const TTableElement& e = elements[i];
        if (i == 0) {
          if (e.Field)
            O.Sp();
          else
            O.Break();
        } else {
          // If an element has no separator token of its own, the option's CommaToken stands in for
          // it.
          O.Tok(e.Node->SeparatorToken ? e.Node->SeparatorToken : CommaToken);
          // Breaks the line only where the element kind changes, from column to constraint or
          // back.
          if (!e.Field != !elements[i - 1].Field) O.Break();
        }
        O.Node(e.Node);
      }
      if (parens) O.Tok(RParenToken);
      O.SpTokens(PositionPart);
      break;
    }
    case atoAddIndex:
      O.Tok(AddToken);
      O.SpTok(IndexToken);
      O.OptSpTok(IndexName);
      O.Tok(LParenToken);
      O.Sp();
      O.NameList(ColumnList, true);
      O.Tok(RParenToken);
      break;
    case atoAddPrimaryKey:
    case atoAddUnique:
    case atoAddForeignKey:
      O.Tok(AddToken);
      O.SpTokens(ConstraintNamePart);
      if (kind == atoAddPrimaryKey) {
        O.SpTok(PrimaryToken);
        O.SpTok(KeyToken);
      } else if (kind == atoAddUnique) {
        O.SpTok(UniqueToken);
        O.OptSpTok(IndexName);
      } else {
        O.SpTok(ForeignToken);
        O.SpTok(KeyToken);
      }
      O.Tok(LParenToken);
      // Only FOREIGN KEY puts a blank after "("; the primary key and unique forms follow "("
      // directly with the names.
      if (kind == atoAddForeignKey) O.Sp();
      O.NameList(ColumnList, true);
      O.Tok(RParenToken);
      if (kind == atoAddForeignKey && RefClause) {
        O.Sp();
        O.Node(RefClause);
      }
      break;
    case atoPhysicalAttribute:
      O.Node(AttributePart);
      break;
    case atoLogging:
      if (LoggingPart) O.Tok(LoggingPart->TokenSlot1);
      break;
    // Each of these tokens is set only when the option has that property. Tok skips a null token,
    // so only the properties present show.
    case atoTableProperty:
      O.Tok(CacheToken);
      O.Tok(MonitoringToken);
      O.Tok(RenameToken);
      O.OptSpTok(RenameToToken);
      O.OptSpTok(RenameNameToken);
      O.Tok(ParallelToken);
      O.OptSpTok(ParallelDegreeToken);
      break;
    case atoSetUnusedColumn:
    case atoSetUnusedColumns:
    case atoDropColumn:
    case atoDropColumns:
    case atoDropUnusedColumns:
    case atoDropColumnsKeyword: {
      TLz_DummyNode* c = ColumnClause;
      if (!c) break;
      O.Tok(c->TokenSlot1);
      O.SpTok(c->TokenSlot2);
      // DROP COLUMNS writes its names before slot 3. Every other drop form writes slot 3 first.
      // The SET UNUSED forms then add their names and slot 4.
      if (kind == atoDropColumns) {
        O.ClauseNames(c->Items);
        O.SpTok(c->TokenSlot3);
      } else {
        O.SpTok(c->TokenSlot3);
        if (kind == atoSetUnusedColumn || kind == atoSetUnusedColumns) {
          O.ClauseNames(c->Items);
          O.SpTok(c->TokenSlot4);
        }
      }
      O.SpTokens(c->NodeSlot1);
      O.SpTokens(c->NodeSlot2);
      break;
    }
    case atoRenameColumn:
    case atoRenameConstraint: {
      // Both rename forms write the same five token slots, each after a blank except the first.
      TLz_DummyNode* c = kind == atoRenameColumn ? RenameColumnClause : RenameConstraintClause;
      if (!c) break;
      O.Tok(c->TokenSlot1);
      for (int n = 2; n <= 5; ++n) O.SpTok(c->TokenSlot(n));
      break;
    }
    case atoAddConstraints:
      O.Tok(AddToken);
      for (int32_t i = 0; i < ListCount(ConstraintNodes); ++i) {
        O.Sp();
        O.Node(dynamic_cast<TLz_Node*>(ConstraintNodes->Items(i)));
      }
      break;
    case atoAddConstraint:
      O.Tok(AddToken);
      O.Sp();
      O.Node(ConstraintNode);
      break;
    case atoModifyConstraint: {
      TLz_DummyNode* m = ModifyConstraintClause;
      if (!m) break;
      O.Tok(m->TokenSlot1);
      O.SpTok(m->TokenSlot2);
      O.SpTok(m->TokenSlot3);
      // The state part is optional. Its second token is written only when present.
      if (auto* state = dynamic_cast<TLz_DummyNode*>(m->NodeSlot1)) {
        O.SpTok(state->TokenSlot1);
        O.OptSpTok(state->TokenSlot2);
      }
      break;
    }
    case atoDropPrimaryKey:
    case atoDropUnique: {
      TLz_DummyNode* d = kind == atoDropPrimaryKey ? DropPrimaryKeyClause : DropUniqueClause;
      if (!d) break;
      O.Tok(d->TokenSlot1);
      O.SpTok(d->TokenSlot2);
      O.SpTok(d->TokenSlot3);
      // Only DROP UNIQUE carries the column names and a fourth token. Both forms end with the
      // optional drop part.
      if (kind == atoDropUnique) {
        O.ClauseNames(d->Items);
        O.SpTok(d->TokenSlot4);
      }
      O.DropPart(d->NodeSlot1);
      break;
    }
    case atoDropConstraint: {
      TLz_DummyNode* x = DropConstraintClause;
      if (!x) break;
      O.Tok(x->TokenSlot1);
      O.SpTok(x->TokenSlot2);
      O.SpTok(x->TokenSlot3);
      O.OptSpTok(x->TokenSlot4);
      break;
    }
    case atoAlterColumn:
      O.Tok(AlterToken);
      O.SpTok(AlterColumnToken);
      O.SpTok(AlterColumnName);
      if (NewDataType) {
        O.Sp();
        O.Node(NewDataType);
        if (CollatePart) {
          O.SpTok(CollatePart->TokenSlot1);
          O.SpTok(CollatePart->TokenSlot2);
        }
        if (NullPart) {
          O.SpTok(NullPart->TokenSlot1);
          O.OptSpTok(NullPart->TokenSlot2);
        }
      } else if (DropToken) {
        O.SpTok(DropToken);
        O.SpTok(RowGuidColToken);
      } else {
        O.SpTok(AddToken);
        O.SpTok(RowGuidColToken);
      }
      break;
    case atoAddTableConstraints:
      O.Tok(WithToken);
      O.OptSpTok(CheckToken);
      O.OptSpTok(AddToken);
      // Each constraint after the first is preceded by its separator, when it has one.
      for (int32_t i = 0; i < ListCount(AddConstraintList); ++i) {
        auto* c = dynamic_cast<TLz_Node*>(AddConstraintList->Items(i));
        if (!c) continue;
        if (i > 0) O.OptSpTok(c->SeparatorToken);
        O.Sp();
        O.Node(c);
      }
      break;
    // The second token of each drop item is optional. A separator comes before each later item.
    case atoDropItems:
      O.Tok(DropToken);
      for (int32_t i = 0; i < ListCount(DropItems); ++i) {
        auto* item = dynamic_cast<TLz_DummyNode*>(DropItems->Items(i));
        if (!item) continue;
        if (i > 0) O.OptSpTok(item->SeparatorToken);
        O.SpTok(item->TokenSlot1);
        O.OptSpTok(item->TokenSlot2);
      }
      break;
    case atoCheckConstraint:
    case atoEnableTrigger: {
      TLz_DummyNode* part = kind == atoCheckConstraint ? CheckConstraintPart : TriggerPart;
      if (!part) break;
      // The part's own tokens come first. The names follow only when the part has any, as a
      // separated token walk rather than an expression walk.
      O.SpTokens(part);
      if (ListCount(part->Items) > 0) {
        O.Sp();
        O.NameList(part->Items, false);
      }
      break;
    }
    default:
      break;
  }
}

// Replaces Text rather than appending to it; PrettyText does the same.
void TLzAlterTableOption::AsText(std::u16string& Text) {
  Out o(Out::mPlain);
  Compose(o);
  Text = o.text;
}

void TLzAlterTableOption::PrettyText(std::u16string& Text) {
  Out o(Out::mPretty);
  Compose(o);
  Text = o.text;
}

// Walks inside one compound visit, so visitors see the option as one node whose tokens come in the
// order Compose writes them.
void TLzAlterTableOption::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    Out o(Out::mWalk, Visitor);
    Compose(o);
  });
}

// ---------------------------------------------------------------------------------
// TLzAlterTableOptionList

TLzAlterTableOptionList::TLzAlterTableOptionList(bool AOwnsObjects)
    : TLz_Node(nullptr), items_(AOwnsObjects) {}

// The list is created non-owning by the statement, and its options belong to the raw option list.
TLzAlterTableOptionList::~TLzAlterTableOptionList() { items_.Clear(); }

// Throws when the item is not an option instead of returning null. Iterate and BuildDescSqlText
// use the result without testing it.
TLzAlterTableOption* TLzAlterTableOptionList::Items(int32_t Index) const {
  auto* option = dynamic_cast<TLzAlterTableOption*>(items_.Items(Index));
  if (!option) throw Exception(u"Invalid class typecast");
  return option;
}

// ---------------------------------------------------------------------------------
// TAlterTableStatement

TAlterTableStatement::TAlterTableStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor),
      ownOptionList_(std::make_unique<TLzAlterTableOptionList>(false)) {
  // The target table is a component of the statement. AlterTableOptionList starts out pointing at
  // the statement's own non-owning list.
  TargetTable = new TLzTable(this);
  AlterTableOptionList = ownOptionList_.get();
  SqlStatementType = sstAlterTable;
  NodeKind = nkAlterTable;
  CreatePrinter();
}

// ownOptionList_ is destroyed after this body runs. Clearing the pointer keeps it from outliving
// the list it points at.
TAlterTableStatement::~TAlterTableStatement() { AlterTableOptionList = nullptr; }

void TAlterTableStatement::CreatePrinter() {
  if (!Printer && LzDdlServices.NewAlterTablePrinter)
    Printer = LzDdlServices.NewAlterTablePrinter(this);
}

// Null unless the root node is an ALTER TABLE. The kind is tested before the cast.
TLz_alterTableStmt* TAlterTableStatement::RawAlterTable() const noexcept {
  if (!RootNode || RootNode->NodeKind != nkAlterTable) return nullptr;
  return dynamic_cast<TLz_alterTableStmt*>(RootNode);
}

std::u16string TAlterTableStatement::GetTableText() { return NodePlain(TargetTable); }

// Clearing the list only drops the references; the options themselves stay part of the raw tree.
void TAlterTableStatement::Reset() {
  if (AlterTableOptionList) AlterTableOptionList->Clear();
  // The name belongs to the tree the next parse replaces.
  TargetTable->Name = nullptr;
  TCustomSqlStatement::Reset();
}

// Each option is analysed and appended in raw order. Items that are not options are skipped. An
// option's own failure code is not checked, so a failing option is still listed.
int32_t TAlterTableStatement::Analyze() {
  TLz_alterTableStmt* raw = RawAlterTable();
  if (!raw) return -1;
  try {
    TargetTable->TableKind = TLzTable::tkName;
    TargetTable->Name = raw->TableName;
    if (raw->TableName) raw->TableName->MarkAsTable(this, TargetTable);
    for (int32_t i = 0; i < ListCount(raw->OptionList); ++i) {
      auto* option = dynamic_cast<TLzAlterTableOption*>(raw->OptionList->Items(i));
      if (!option) continue;
      option->Analyze();
      if (AlterTableOptionList) AlterTableOptionList->Add(option);
    }
    Analyzed = true;
    return 0;
  } catch (...) {
    return -1;
  }
}

namespace {

// The Oracle ENABLE / DISABLE clause items, as text or as a walk.
void EnableDisableText(TLz_DummyNode* Item, std::u16string& Text) {
  // Appends a blank and the raw text of a token, and skips a null token entirely, so every piece
  // starts with a blank.
  auto piece = [&](TSourceToken* t) {
    if (t) Text += SpaceChar + Raw(t);
  };
  auto slot1 = [](TLz_Node* n) -> TSourceToken* {
    auto* d = dynamic_cast<TLz_DummyNode*>(n);
    return d ? d->TokenSlot1 : nullptr;
  };
  const int32_t kind = Item->IntSlot1;
  // A table-lock or all-triggers item has at most three tokens. The unique, primary-key and
  // constraint kinds have nested parts. Any other kind writes nothing.
  if (kind == edkTableLock || kind == edkAllTriggers) {
    piece(Item->TokenSlot1);
    piece(Item->TokenSlot2);
    piece(Item->TokenSlot3);
    return;
  }
  if (kind != edkUnique && kind != edkPrimaryKey && kind != edkConstraint) return;
  piece(Item->TokenSlot1);
  piece(slot1(Item->NodeSlot1));
  piece(Item->TokenSlot2);
  piece(Item->TokenSlot3);
  // Only UNIQUE writes its column names, as their list text, followed by a fourth token.
  if (kind == edkUnique) {
    std::u16string names;
    ListPrettyText(Item->Items, names);
    Text += SpaceChar + names;
    piece(Item->TokenSlot4);
  }
  if (auto* exceptions = dynamic_cast<TLz_DummyNode*>(Item->NodeSlot3)) {
    piece(exceptions->TokenSlot1);
    piece(exceptions->TokenSlot2);
    Text += SpaceChar + NodePlain(exceptions->NodeSlot1);
  }
  if (auto* drop = dynamic_cast<TLz_DummyNode*>(Item->NodeSlot4)) {
    piece(drop->TokenSlot1);
    piece(drop->TokenSlot2);
    piece(drop->TokenSlot3);
  }
}

// Visits the parts that EnableDisableText writes, in the same order and for the same kinds.
void IterateEnableDisable(TLz_DummyNode* Item, TLzVisitorAbs* Visitor) {
  const int32_t kind = Item->IntSlot1;
  if (kind == edkTableLock || kind == edkAllTriggers) {
    IterateIf(Item->TokenSlot1, Visitor);
    IterateIf(Item->TokenSlot2, Visitor);
    IterateIf(Item->TokenSlot3, Visitor);
    return;
  }
  if (kind != edkUnique && kind != edkPrimaryKey && kind != edkConstraint) return;
  IterateIf(Item->TokenSlot1, Visitor);
  if (auto* v = dynamic_cast<TLz_DummyNode*>(Item->NodeSlot1)) IterateIf(v->TokenSlot1, Visitor);
  IterateIf(Item->TokenSlot2, Visitor);
  IterateIf(Item->TokenSlot3, Visitor);
  if (kind == edkUnique) {
    IterateListSeparated(Item->Items, Visitor);
    IterateIf(Item->TokenSlot4, Visitor);
  }
  if (auto* exceptions = dynamic_cast<TLz_DummyNode*>(Item->NodeSlot3)) {
    IterateIf(exceptions->TokenSlot1, Visitor);
    IterateIf(exceptions->TokenSlot2, Visitor);
    IterateIf(exceptions->NodeSlot1, Visitor);
  }
  if (auto* drop = dynamic_cast<TLz_DummyNode*>(Item->NodeSlot4)) {
    IterateIf(drop->TokenSlot1, Visitor);
    IterateIf(drop->TokenSlot2, Visitor);
    IterateIf(drop->TokenSlot3, Visitor);
  }
}

}  // namespace

// Writes each option after a blank. Between two options comes the next option's separator text, or
// for MySQL its comma token, and then a line break. For options o1 and o2 on table t, the text is
// "alter table t", a blank, o1, the separator, a line break, a blank, and o2.
void TAlterTableStatement::BuildDescSqlText() {
  std::u16string text = u"alter" + std::u16string(u" table ") + GetTableText();
  const int32_t n = AlterTableOptionList ? AlterTableOptionList->Count() : 0;
  for (int32_t i = 0; i < n; ++i) {
    text += SpaceChar + NodePlain(AlterTableOptionList->Items(i));
    if (i == n - 1) break;
    TLzAlterTableOption* next = AlterTableOptionList->Items(i + 1);
    if (next->SeparatorToken)
      text += next->SeparatorToken->Text;
    else if (DbVendor == dbvMysql)
      text += Raw(next->CommaToken);
    text += CrLf;
  }
  TLz_alterTableStmt* raw = RawAlterTable();
  // Oracle's ENABLE/DISABLE clauses follow after a blank, separated by line breaks but with no
  // break after the last. Items that are not holder nodes are skipped.
  if (DbVendor == dbvOracle && raw && raw->EnableDisableList) {
    std::u16string clauses;
    const int32_t count = raw->EnableDisableList->Count();
    for (int32_t i = 0; i < count; ++i) {
      if (auto* item = dynamic_cast<TLz_DummyNode*>(raw->EnableDisableList->Items(i)))
        EnableDisableText(item, clauses);
      if (i < count - 1) EnsureLineBreakInPlace(clauses);
    }
    text += SpaceChar + clauses;
  }
  DescSqlText = text;
}

// Visits the same parts as BuildDescSqlText, in the same order. Each later option has its
// separator before it, or for MySQL its comma token.
void TAlterTableStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_alterTableStmt* r = RawAlterTable();
  IterateCompound(Visitor, [&] {
    if (!r) return;
    IterateIf(r->AlterToken, Visitor);
    IterateIf(r->IgnoreToken, Visitor);
    IterateIf(r->TableToken, Visitor);
    IterateIf(r->TableName, Visitor);
    const int32_t n = AlterTableOptionList ? AlterTableOptionList->Count() : 0;
    for (int32_t i = 0; i < n; ++i) {
      TLzAlterTableOption* option = AlterTableOptionList->Items(i);
      if (i > 0) {
        if (option->SeparatorToken)
          option->SeparatorToken->Iterate(Visitor);
        else if (DbVendor == dbvMysql)
          IterateIf(option->CommaToken, Visitor);
      }
      option->Iterate(Visitor);
    }
    if (DbVendor == dbvOracle && r->EnableDisableList)
      for (int32_t i = 0; i < r->EnableDisableList->Count(); ++i)
        if (auto* item = dynamic_cast<TLz_DummyNode*>(r->EnableDisableList->Items(i)))
          IterateEnableDisable(item, Visitor);
  });
}

}  // namespace qs
