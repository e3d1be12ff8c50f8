/*
 * Builds the statement objects for Transact-SQL constructs from the element tree. Each class's
 * Analyze reads its root node into fields that refer to tree nodes and tokens, and returns -1 when
 * the root is missing, is of another kind or throws. Iterate walks tokens and sub-statements in
 * source order inside IterateCompound, and Reset drops the references into the tree. Compound
 * statements analyse their nested _TMssqlStmt wrappers, which make and own the sub-statements, and
 * keep only pointers to them in their lists. Each constructor attaches a printer from
 * LzMssqlServices when that entry is installed.
 */
#include "parse/mssql/mssqlsqlstatement_statements.h"

#include <unordered_set>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

namespace {

// The root node when it is of the kind a class reads, else none.
template <class T>
T* RootOf(TLz_Node* Root, TLzNodeKind Kind) {
  // The kind is checked before the cast, so a root of the right class but another kind also gives
  // none; for example, a root of kind nkMssqlGo handed to TMssqlUse::Analyze makes that Analyze
  // return -1.
  if (!Root || Root->NodeKind != Kind) return nullptr;
  return dynamic_cast<T*>(Root);
}

// The root node as the class a walk reads; a walk over anything else ends silently.
template <class T>
T& WalkRoot(TLz_Node* Root) {
  // Unlike RootOf, this checks only the class and not the kind, which is what lets TMssqlDummyStmt
  // walk roots of many kinds with one class.
  auto* node = dynamic_cast<T*>(Root);
  if (!node) throw Exception(u"Root node of another class");
  return *node;
}

// Own token n (from 1) of a node; a missing one ends the walk.
TSourceToken* OwnToken(TLz_Node* Node, int32_t N) {
  // N counts from 1, so own token 1 is Tokens->Items(0); callers pass Tokens->Count() to reach the
  // last own token. A null node throws rather than being skipped.
  if (!Node) throw Exception(u"No root node");
  return Node->Tokens->Items(N - 1);
}

void VisitOwnToken(TLz_Node* Node, int32_t N, TLzVisitorAbs* Visitor) {
  OwnToken(Node, N)->Iterate(Visitor);
}

// A null holder is skipped, unlike VisitOwnToken, so optional clause holders such as Orientation
// or WithOptions may be absent.
void VisitOwnTokens(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  if (!Node) return;
  for (TSourceToken* t : *Node->Tokens) t->Iterate(Visitor);
}

bool IsComment(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

// Visits the solid tokens of List up to the end-of-input token.
void VisitSolidTokens(const TSourceTokenList& List, TLzVisitorAbs* Visitor) {
  for (TSourceToken* t : List) {
    // A token with TokenCode 0 ends the walk, so nothing after the end-of-input token is visited;
    // tokens that are not solid are passed over but do not stop the walk.
    if (t->TokenCode == 0) break;
    if (t->IsSolid()) t->Iterate(Visitor);
  }
}

std::u16string TrimRightControls(std::u16string Text) {
  while (!Text.empty() && Text.back() <= 32) Text.pop_back();
  return Text;
}

void AttachPrinter(TLz_Node* Node, TCustomPP* (*NewPrinter)(TLz_Node*)) {
  // A printer that is already set is kept, so a second CreatePrinter call attaches nothing new; an
  // empty services entry leaves Printer null.
  if (!Node->Printer && NewPrinter) Node->Printer = NewPrinter(Node);
}

// Hands a sub-statement the analysing statement's token events, analyses it and sets its
// Analyzed flag when that succeeded.
void AnalyzeSubStatement(TCustomSqlStatement* Parent, TCustomSqlStatement* Sub, TLz_Node* Root) {
  // The root is set before Analyze because every Analyze here reads RootNode. Analyzed is set only
  // when the result is 0, yet the callers in this file still walk a sub-statement whose analysis
  // failed.
  Sub->RootNode = Root;
  Sub->SetOnTableToken(Parent->OnTableToken.Function());
  Sub->SetOnFieldToken(Parent->OnFieldToken.Function());
  if (Sub->Analyze() == 0) Sub->Analyzed = true;
}

// Analyses the nested wrappers of a body list in order and collects their statements.
void AnalyzeBody(TCustomSqlStatement* Parent, TLz_List* Body, TLzStatementList& Statements) {
  if (!Body) return;
  for (TLzVisitedAbs* item : *Body) {
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(item);
    // Items that are not wrappers, or whose kind is not nkMssqlStmt, are skipped. The token events
    // are copied before Analyze so that the nested statement reports through the parent's
    // handlers. A wrapper that makes no statement adds nothing, and the list keeps body order.
    if (!wrapper || wrapper->NodeKind != nkMssqlStmt) continue;
    wrapper->CopyTokenEvents(Parent);
    wrapper->Analyze();
    if (wrapper->SqlStatement) Statements.Add(wrapper->SqlStatement.get());
  }
}

void VisitStatements(const TLzStatementList& Statements, TLzVisitorAbs* Visitor) {
  for (TCustomSqlStatement* s : Statements) s->Iterate(Visitor);
}

}  // namespace

// ---------------------------------------------------------------------------------
// TMssqlUse

TMssqlUse::TMssqlUse(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  // Each constructor sets the statement type and attaches a printer. A virtual call made during
  // construction resolves to this class's own CreatePrinter.
  SqlStatementType = sstMssqlUse;
  CreatePrinter();
}

TMssqlUse::~TMssqlUse() = default;

void TMssqlUse::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewUsePrinter); }

// Left empty, so DescSqlText keeps whatever the base gave it; the other empty BuildDescSqlText
// overrides below behave the same way.
void TMssqlUse::BuildDescSqlText() {}

void TMssqlUse::Reset() {
  TCustomSqlStatement::Reset();
  DatabaseToken = nullptr;
}

int32_t TMssqlUse::Analyze() {
  // The base analysis runs first and its result is ignored; the outcome depends only on finding a
  // root of the right kind.
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlUse>(RootNode, nkMssqlUse);
    if (!node) return -1;
    DatabaseToken = node->DatabaseToken;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlUse::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // RootNode must be set here, because OwnToken throws on a null root; the root's first own
    // token is walked before the database token.
    VisitOwnToken(RootNode, 1, Visitor);
    IterateIf(DatabaseToken, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlGo

TMssqlGo::TMssqlGo(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlGo;
  CreatePrinter();
}

TMssqlGo::~TMssqlGo() = default;

void TMssqlGo::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewGoPrinter); }

void TMssqlGo::BuildDescSqlText() {}

void TMssqlGo::Reset() {
  TCustomSqlStatement::Reset();
  ArgumentToken = nullptr;  // a token of the tree the next parse frees
}

int32_t TMssqlGo::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlGo>(RootNode, nkMssqlGo);
    if (!node) return -1;
    ArgumentToken = node->ArgumentToken;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlGo::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    IterateIf(ArgumentToken, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlBlock

TMssqlBlock::TMssqlBlock(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), Statements(std::make_unique<TLzStatementList>(false)) {
  SqlStatementType = sstMssqlBlock;
  CreatePrinter();
}

// Only the pointers are cleared; each statement stays owned by its wrapper's unique_ptr.
TMssqlBlock::~TMssqlBlock() { Statements->Clear(); }

void TMssqlBlock::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewBlockPrinter); }

void TMssqlBlock::BuildDescSqlText() {
  // With two statements whose texts are "a" and "b", the result is "begin a", CrLf, "b", CrLf,
  // "end". There is no separator other than the space after "begin".
  std::u16string text = u"begin ";
  for (TCustomSqlStatement* s : *Statements) {
    std::u16string part;
    s->AsText(part);
    text += part;
    text += CrLf;
  }
  DescSqlText = text + u"end";
}

void TMssqlBlock::Reset() {
  TCustomSqlStatement::Reset();
  // Drops the pointers only; the next Analyze fills the list again from the wrappers.
  Statements->Clear();
}

int32_t TMssqlBlock::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlBlock>(RootNode, nkMssqlBlock);
    if (!node) return -1;
    // A block without a statement list counts as an empty block and succeeds.
    if (!node->Statements) return 0;
    for (TLzVisitedAbs* item : *node->Statements) {
      auto* wrapper = dynamic_cast<_TMssqlStmt*>(item);
      if (!wrapper || wrapper->NodeKind != nkMssqlStmt) continue;
      // Token events go to the wrapper before its analysis. Afterwards the made statement is tied
      // to this block as its owner parser and receives the remaining events, which AnalyzeBody
      // does not pass on.
      wrapper->CopyTokenEvents(this);
      wrapper->Analyze();
      TCustomSqlStatement* s = wrapper->SqlStatement.get();
      if (!s) continue;
      Statements->Add(s);
      s->SetOwnerParser(this);
      s->SetOnParserToken(OnParserToken.Function());
      s->SetOnBindVar(OnBindVar.Function());
      s->SetOnSqlVar(OnSqlVar.Function());
      s->SetOnParserTokenError(OnParserTokenError.Function());
      s->SetOnStatementField(OnStatementField.Function());
      s->SetOnStatementTable(OnStatementTable.Function());
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlBlock::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    // The root's first and second own tokens bracket the nested statements.
    VisitStatements(*Statements, Visitor);
    VisitOwnToken(RootNode, 2, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlIfElse

TMssqlIfElse::TMssqlIfElse(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlIf;
  CreatePrinter();
}

TMssqlIfElse::~TMssqlIfElse() = default;

void TMssqlIfElse::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewIfElsePrinter); }

void TMssqlIfElse::BuildDescSqlText() {}

void TMssqlIfElse::Reset() {
  TCustomSqlStatement::Reset();
  Condition = nullptr;
  ThenStmt = nullptr;
  ElseStmt = nullptr;
  HasElse = false;
  UpdateTests = nullptr;  // a list of the tree the next parse frees
}

int32_t TMssqlIfElse::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlIfElse>(RootNode, nkMssqlIfElse);
    if (!node) return -1;
    // In the IF UPDATE ( column ) form only the tests are kept. Condition and the branches are not
    // analysed and stay as Reset left them, and Iterate then walks only the tests.
    if (node->UpdateTests) {
      UpdateTests = node->UpdateTests;
      return 0;
    }
    auto branch = [this](TLz_Node* Node) {
      // A branch that is not a wrapper throws, and the catch turns that into -1. A missing THEN
      // branch also fails this way, after Condition has already been set. The branches receive
      // only the table and field token events.
      auto* wrapper = dynamic_cast<_TMssqlStmt*>(Node);
      if (!wrapper) throw Exception(u"IF branch is not a statement");
      wrapper->SetOnTableToken(OnTableToken.Function());
      wrapper->SetOnFieldToken(OnFieldToken.Function());
      wrapper->Analyze();
      return wrapper;
    };
    Condition = node->Condition;
    ThenStmt = branch(node->ThenStmt);
    // Iterate walks the ELSE part by HasElse, which is copied separately from whether an ELSE
    // wrapper exists.
    if (node->ElseStmt) ElseStmt = branch(node->ElseStmt);
    HasElse = node->HasElse;
    IsWhile = node->IsWhile;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlIfElse::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    if (UpdateTests) {
      // The first test has no separator; each later one walks its AND or OR first, then its four
      // slots. For example, IF UPDATE(a) OR UPDATE(b) walks UPDATE ( a ), then OR UPDATE ( b ). An
      // item that is not a holder is skipped, but the index still advances.
      for (int32_t i = 0; i < UpdateTests->Count(); ++i) {
        auto* test = dynamic_cast<TLz_DummyNode*>(UpdateTests->Items(i));
        if (!test) continue;
        if (i > 0) IterateIf(test->SeparatorToken, Visitor);
        for (int slot = 1; slot <= 4; ++slot) IterateIf(test->TokenSlot(slot), Visitor);
      }
      return;
    }
    IterateIf(Condition, Visitor);
    IterateIf(ThenStmt, Visitor);
    if (HasElse) {
      // Own token 2 is walked only with ELSE, between the THEN and ELSE branches.
      VisitOwnToken(RootNode, 2, Visitor);
      IterateIf(ElseStmt, Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TMssqlReturn, TMssqlPrint

TMssqlReturn::TMssqlReturn(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlReturn;
  CreatePrinter();
}

TMssqlReturn::~TMssqlReturn() = default;

void TMssqlReturn::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewReturnPrinter); }

void TMssqlReturn::BuildDescSqlText() {}

void TMssqlReturn::Reset() {
  TCustomSqlStatement::Reset();
  ReturnExpr = nullptr;
}

int32_t TMssqlReturn::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlReturn>(RootNode, nkMssqlReturn);
    if (!node) return -1;
    ReturnExpr = node->ReturnExpr;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlReturn::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    IterateIf(ReturnExpr, Visitor);
  });
}

TMssqlPrint::TMssqlPrint(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlPrint;
  CreatePrinter();
}

TMssqlPrint::~TMssqlPrint() = default;

void TMssqlPrint::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewPrintPrinter); }

void TMssqlPrint::BuildDescSqlText() {}

void TMssqlPrint::Reset() {
  TCustomSqlStatement::Reset();
  PrintExpr = nullptr;
}

int32_t TMssqlPrint::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlPrint>(RootNode, nkMssqlPrint);
    if (!node) return -1;
    PrintExpr = node->PrintExpr;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlPrint::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    IterateIf(PrintExpr, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlCreateProcedure

TMssqlCreateProcedure::TMssqlCreateProcedure(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), Statements(std::make_unique<TLzStatementList>(false)) {
  SqlStatementType = sstMssqlCreateProcedure;
  CreatePrinter();
}

TMssqlCreateProcedure::~TMssqlCreateProcedure() { Statements->Clear(); }

void TMssqlCreateProcedure::CreatePrinter() {
  AttachPrinter(this, LzMssqlServices.NewCreateProcedurePrinter);
}

void TMssqlCreateProcedure::BuildDescSqlText() {}

void TMssqlCreateProcedure::Reset() {
  TCustomSqlStatement::Reset();
  Statements->Clear();
  ProcedureName = nullptr;
  WithOptionKind = 0;
  ForReplicationKind = 0;
  NumberToken = nullptr;
  Parameters = nullptr;
  ParamsInParens = false;
  // Tokens of the tree the next parse frees.
  CreateKeyword = nullptr;
  ProcedureKeyword = nullptr;
}

int32_t TMssqlCreateProcedure::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlCreateProcedure>(RootNode, nkMssqlCreateProcedure);
    if (!node) return -1;
    ProcedureKeyword = node->ProcedureKeyword;
    ProcedureName = node->ProcedureName;
    WithOptionKind = node->WithOptionKind;
    ForReplicationKind = node->ForReplicationKind;
    NumberToken = node->NumberToken;
    Parameters = node->Parameters;
    CreateKeyword = node->CreateKeyword;
    ParamsInParens = node->ParamsInParens;
    // Only the body is analysed as statements; the heading fields are plain references into the
    // root.
    AnalyzeBody(this, node->Body, *Statements);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlCreateProcedure::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlCreateProcedure>(RootNode);
    IterateIf(node.CreateKeyword, Visitor);
    IterateIf(node.ProcedureKeyword, Visitor);
    IterateIf(node.ProcedureName, Visitor);
    // Own tokens are taken in order from 1: one comes before the number of a numbered procedure,
    // and two surround parenthesised parameters. A numbered procedure with parentheses therefore
    // uses own tokens 1, then 2 and 3. The root's last own token is always walked just before the
    // body, whatever the count.
    int32_t own = 1;
    if (NumberToken) {
      VisitOwnToken(&node, own++, Visitor);
      NumberToken->Iterate(Visitor);
    }
    if (ParamsInParens) VisitOwnToken(&node, own++, Visitor);
    IterateNodeList(Parameters, Visitor);
    if (ParamsInParens) VisitOwnToken(&node, own++, Visitor);
    if (WithOptionKind != 0) VisitOwnTokens(node.WithOptions, Visitor);
    if (ForReplicationKind != 0) VisitOwnTokens(node.ForReplication, Visitor);
    VisitOwnToken(&node, node.Tokens->Count(), Visitor);
    VisitStatements(*Statements, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlCreateFunction

TMssqlCreateFunction::TMssqlCreateFunction(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor),
      Block(std::make_unique<TMssqlBlock>(ADbVendor)),
      ReturnStmt(std::make_unique<TMssqlReturn>(ADbVendor)) {
  SqlStatementType = sstMssqlCreateFunction;
  // The table gathers the result columns and constraints of a RETURNS @var TABLE function, so that
  // Iterate can walk them as table elements.
  TargetTable = new TLzTable(this);
  CreatePrinter();
}

TMssqlCreateFunction::~TMssqlCreateFunction() {
  // The result columns go with OwnedObjects; the table must not keep them.
  TargetTable->Fields->Clear();
  // The constraints are nodes of the tree added by reference in AddResultColumns, so they are
  // emptied as well.
  TargetTable->Constraints->Clear();
}

void TMssqlCreateFunction::CreatePrinter() {
  AttachPrinter(this, LzMssqlServices.NewCreateFunctionPrinter);
}

void TMssqlCreateFunction::BuildDescSqlText() {}

void TMssqlCreateFunction::Reset() {
  // Emptied so that the next Analyze does not add result columns after those of the previous
  // parse.
  TargetTable->Fields->Clear();
  TargetTable->Constraints->Clear();
  TCustomSqlStatement::Reset();
  FunctionName = nullptr;
  WithOptionKind = 0;
  ReturnType = nullptr;
  Parameters = nullptr;
  AsToken = nullptr;
  ReturnKind = 1;
  BodyKind = 1;
  // References into the tree the next parse frees.
  CreateKeyword = nullptr;
  ReturnsTable = nullptr;
  // Both member bodies are reset and detached whichever one was used, since they are reused across
  // parses. A null RootNode leaves nothing pointing into the freed tree.
  for (TCustomSqlStatement* body : {static_cast<TCustomSqlStatement*>(Block.get()),
                                    static_cast<TCustomSqlStatement*>(ReturnStmt.get())}) {
    body->Reset();
    body->RootNode = nullptr;
    body->Analyzed = false;
  }
}

void TMssqlCreateFunction::AddResultColumns(TLz_List* List) {
  if (!List) return;
  // Each column definition becomes a TLzField that refers to the column's name, type, constraints
  // and separator, and the name token is marked dotField; table constraints are added as they are.
  // Items of any other class are ignored. For example, (id int primary key, name varchar(10),
  // unique(name)) gives two fields, the first with its column constraints, plus one table
  // constraint.
  for (TLzVisitedAbs* item : *List) {
    if (auto* column = dynamic_cast<TLzColumnDef*>(item)) {
      auto field = std::make_unique<TLzField>(nullptr);
      field->ColumnDefinition = true;
      field->ColumnNameToken = column->ColumnName;
      if (column->ColumnName) column->ColumnName->DBObjType = dotField;
      field->DataType = column->DataType;
      if (column->ConstraintItems) {
        for (TLzVisitedAbs* c : *column->ConstraintItems)
          if (auto* constraint = dynamic_cast<TLz_Node*>(c)) field->Constraints->Add(constraint);
      }
      field->SourceNode = column;
      field->SeparatorToken = column->SeparatorToken;
      TargetTable->Fields->Add(field.get());
      // The field is released to OwnedObjects only after the table's Add, so if Add throws, the
      // unique_ptr still frees it.
      OwnedObjects.Add(field.release());
    } else if (auto* constraint = dynamic_cast<TLzConstraint*>(item)) {
      TargetTable->Constraints->Add(constraint);
    }
  }
}

int32_t TMssqlCreateFunction::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlCreateFunction>(RootNode, nkMssqlCreateFunction);
    if (!node) return -1;
    FunctionName = node->FunctionName;
    WithOptionKind = node->WithOptionKind;
    Parameters = node->Parameters;
    ReturnType = node->ReturnType;
    ReturnKind = node->ReturnKind;
    BodyKind = node->BodyKind;
    CreateKeyword = node->CreateKeyword;
    AsToken = node->AsToken;
    ReturnsTable = node->ReturnsTable;
    // Only form 2 (RETURNS @var TABLE ( ... )) carries column definitions; form 1 has none.
    if (ReturnsTable && ReturnsTable->IntSlot1 == 2 && ReturnsTable->Items)
      AddResultColumns(ReturnsTable->Items);
    // BodyKind 1 analyses the member block on the body node, and 2 analyses the member return.
    // Those Analyze calls check the body's kind, so a mismatch leaves the sub-statement unanalysed
    // while the function still returns 0.
    if (BodyKind == 1)
      AnalyzeSubStatement(this, Block.get(), node->Body);
    else if (BodyKind == 2)
      AnalyzeSubStatement(this, ReturnStmt.get(), node->Body);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlCreateFunction::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlCreateFunction>(RootNode);
    IterateIf(CreateKeyword, Visitor);
    // The root's own tokens 1 to 4 are walked at fixed places: 1 between the create keyword and
    // the name, 2 and 3 around the parameters, and 4 before the return part.
    VisitOwnToken(&node, 1, Visitor);
    IterateIf(FunctionName, Visitor);
    VisitOwnToken(&node, 2, Visitor);
    IterateNodeList(Parameters, Visitor);
    VisitOwnToken(&node, 3, Visitor);
    VisitOwnToken(&node, 4, Visitor);
    if (ReturnsTable && ReturnsTable->IntSlot1 == 1) {
      VisitOwnToken(ReturnsTable, 1, Visitor);
    } else if (ReturnsTable && ReturnsTable->IntSlot1 == 2) {
      for (int32_t i = 1; i <= 3; ++i) VisitOwnToken(ReturnsTable, i, Visitor);
      // Form 2 walks the variable, TABLE and "(", then the elements, then ")". The fields passed
      // in are those Analyze built, so Analyze must run before this walk.
      IterateTableElements(ReturnsTable->Items, TargetTable->Fields.get(),
                           TargetTable->Constraints.get(), Visitor);
      VisitOwnToken(ReturnsTable, 4, Visitor);
    }
    IterateIf(ReturnType, Visitor);
    if (WithOptionKind != 0) VisitOwnTokens(node.WithOptions, Visitor);
    IterateIf(AsToken, Visitor);
    // The chosen body is walked even when its own analysis failed.
    if (BodyKind == 1)
      Block->Iterate(Visitor);
    else if (BodyKind == 2)
      ReturnStmt->Iterate(Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlCreateTrigger

TMssqlCreateTrigger::TMssqlCreateTrigger(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), Statements(std::make_unique<TLzStatementList>(false)) {
  SqlStatementType = sstMssqlCreateTrigger;
  CreatePrinter();
}

TMssqlCreateTrigger::~TMssqlCreateTrigger() { Statements->Clear(); }

void TMssqlCreateTrigger::CreatePrinter() {
  AttachPrinter(this, LzMssqlServices.NewCreateTriggerPrinter);
}

void TMssqlCreateTrigger::BuildDescSqlText() {}

void TMssqlCreateTrigger::Reset() {
  TCustomSqlStatement::Reset();
  Statements->Clear();
}

int32_t TMssqlCreateTrigger::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlCreatetrigger>(RootNode, nkMssqlCreateTrigger);
    if (!node) return -1;
    // Only the body is analysed; Iterate reads the trigger's heading straight from the root.
    AnalyzeBody(this, node->Body, *Statements);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlCreateTrigger::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlCreatetrigger>(RootNode);
    // Walks the first Count token slots of a holder. A null holder is skipped, and so is a null
    // slot, through IterateIf.
    auto slots = [&](TLz_DummyNode* Holder, int Count) {
      if (!Holder) return;
      for (int i = 1; i <= Count; ++i) IterateIf(Holder->TokenSlot(i), Visitor);
    };
    IterateIf(node.CreateKeyword, Visitor);
    IterateIf(node.TriggerKeyword, Visitor);
    IterateIf(node.TriggerName, Visitor);
    IterateIf(node.OnToken, Visitor);
    IterateIf(node.TableName, Visitor);
    slots(node.WithEncryption, 2);
    slots(node.TimingClause, 2);
    IterateTokenList(node.Actions, Visitor, true);
    slots(node.WithAppend, 2);
    slots(node.NotForReplication, 3);
    IterateIf(node.AsToken, Visitor);
    VisitStatements(*Statements, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlDeclare

TMssqlDeclare::TMssqlDeclare(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor), CursorQuery(ADbVendor) {
  SqlStatementType = sstMssqlDeclare;
  CreatePrinter();
}

TMssqlDeclare::~TMssqlDeclare() = default;

void TMssqlDeclare::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewDeclarePrinter); }

void TMssqlDeclare::BuildDescSqlText() {}

void TMssqlDeclare::Reset() {
  TCustomSqlStatement::Reset();
  // References into the tree the next parse frees; the cursor query goes with them (a
  // whole statement: a printed one waits for the request to end) and is made again on use.
  Variables = nullptr;
  CursorName = nullptr;
  CursorMode = nullptr;
  CursorOptions = nullptr;
  CursorQuery.Free();
}

int32_t TMssqlDeclare::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlDeclare>(RootNode, nkMssqlDeclare);
    if (!node) return -1;
    DeclareKind = node->DeclareKind;
    CursorOptions = node->CursorOptions;
    CursorMode = node->CursorMode;
    // Kind 2 analyses the cursor's select as a sub-statement, and kind 1 keeps the variable list.
    // Any other kind sets neither and still returns 0, while CursorOptions and CursorMode are
    // copied for every kind.
    if (DeclareKind == 2) {
      CursorName = node->CursorName;
      AnalyzeSubStatement(this, CursorQuery.get(), node->CursorQuery);
    } else if (DeclareKind == 1) {
      Variables = node->Variables;
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlDeclare::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    if (DeclareKind == 1) {
      IterateNodeList(Variables, Visitor);
    } else if (DeclareKind == 2) {
      IterateIf(CursorName, Visitor);
      IterateIf(CursorMode, Visitor);
      // Own tokens 2 and 3 bracket the cursor options, which sit between CURSOR and FOR.
      VisitOwnToken(RootNode, 2, Visitor);
      IterateTokenList(CursorOptions, Visitor, false);
      VisitOwnToken(RootNode, 3, Visitor);
      CursorQuery->Iterate(Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TMssqlDummyStmt

TMssqlDummyStmt::TMssqlDummyStmt(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlDummyStmt;
  CreatePrinter();
}

TMssqlDummyStmt::~TMssqlDummyStmt() = default;

void TMssqlDummyStmt::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewDummyStmtPrinter); }

void TMssqlDummyStmt::BuildDescSqlText() {}

void TMssqlDummyStmt::Reset() {
  TCustomSqlStatement::Reset();
  TranName = nullptr;
  CursorToken = nullptr;  // a token of the tree the next parse frees
}

int32_t TMssqlDummyStmt::Analyze() {
  TCustomSqlStatement::Analyze();
  // Checked first so that a statement without a root fails without entering the switch.
  if (!RootNode) return -1;
  try {
    auto& node = WalkRoot<_TMssqlDummyStmt>(RootNode);
    const TSourceTokenList& raw = *node.RawTokens;
    // Joins the raw tokens' text and skips only comments, so whitespace tokens stay in the text.
    auto rawText = [&raw] {
      std::u16string text;
      for (const TSourceToken* t : raw)
        if (!IsComment(t)) text += t->Text;
      return text;
    };
    switch (RootNode->NodeKind) {
      case nkMssqlError: {
        // A later analysis finds them there already and must not add them twice. A set, as
        // a failed statement may hold a whole long line of tokens.
        std::unordered_set<const TSourceToken*> held;
        // Reserved for both lists together so that the inserts do not rehash. On a second analysis
        // every raw token is already in the set, insert returns false and nothing is added.
        held.reserve(static_cast<size_t>(SourceTokens->Count() + raw.Count()));
        for (const TSourceToken* t : *SourceTokens) held.insert(t);
        for (TSourceToken* t : raw)
          if (!IsComment(t) && held.insert(t).second) SourceTokens->Add(t);
        break;
      }
      case nkMssqlOpen:
      case nkMssqlClose:
      case nkMssqlDeallocate:
        // Iterate reads the cursor token and the GLOBAL flag back from here.
        CursorToken = node.CursorToken;
        IsGlobal = node.IsGlobal;
        break;
      case nkMssqlCommit:
      case nkMssqlRollback:
      case nkMssqlSaveTrans:
        TranForm = node.TranForm;
        TranName = node.TranName;
        break;
      case nkMssqlDrop:
      case nkMssqlTruncateTable: {
        const std::u16string text = rawText();
        // The table reported is the last part of a qualified name, not its schema.
        auto nextSolid = [&raw](int32_t From) -> int32_t {
          for (int32_t j = From; j < raw.Count(); ++j)
            if (raw.Items(j)->IsSolid()) return j;
          return -1;
        };
        // Each token spelt "table" in any letter case starts a name. The name follows periods to
        // its last part: for drop table db.dbo.t, the walk goes from db through dbo to t and
        // reports t. "table" at the end reports nothing, and so does a period with nothing solid
        // after it. The table is reported only when a handler is set.
        for (int32_t i = 0; i < raw.Count(); ++i) {
          if (LzLowerCase(raw.Items(i)->Text) != u"table") continue;
          int32_t t = nextSolid(i + 1);
          while (t >= 0) {
            const int32_t dot = nextSolid(t + 1);
            if (dot < 0 || raw.Items(dot)->TokenType != ttPeriod) break;
            t = nextSolid(dot + 1);
          }
          if (t >= 0 && OnTableToken) OnTableToken(this, raw.Items(t), this);
        }
        // The statement text is the raw text with trailing controls removed.
        SetSqlText(TrimRightControls(text));
        break;
      }
      case nkMssqlBeginTran:
      case nkMssqlRaiserror: {
        // Only BEGIN TRAN gets "begin " in front of its raw text; RAISERROR uses the raw text
        // alone.
        std::u16string text = RootNode->NodeKind == nkMssqlBeginTran ? u"begin " : u"";
        SetSqlText(TrimRightControls(text + rawText()));
        break;
      }
      case nkMssqlLabel: {
        // A label's text comes from the node's own tokens, not from the raw tokens.
        std::u16string text;
        for (const TSourceToken* t : *node.Tokens)
          if (!IsComment(t)) text += t->Text;
        SetSqlText(TrimRightControls(text));
        break;
      }
      default:
        // Any other kind gets this fixed text and still counts as a success.
        SetSqlText(u"This sql is not supported in this version");
        break;
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlDummyStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlDummyStmt>(RootNode);
    // Iterate chooses by statement type, whereas Analyze chose by node kind; a type that is not
    // listed walks nothing.
    switch (SqlStatementType) {
      case sstMssqlDummyStmt:
      case sstDropStmt:
      case sstRaiserrorStmt:
      case sstErrorStmt:
      case sstMssqlTruncateTable:
        VisitSolidTokens(*node.RawTokens, Visitor);
        break;
      case sstMssqlBreak:
      case sstMssqlContinue:
        VisitOwnToken(&node, 1, Visitor);
        break;
      case sstMssqlOpen:
      case sstMssqlClose:
      case sstMssqlDeallocate:
        VisitOwnToken(&node, 1, Visitor);
        // GLOBAL is own token 2 and is walked only when it is set.
        if (IsGlobal) VisitOwnToken(&node, 2, Visitor);
        IterateIf(CursorToken, Visitor);
        break;
      case sstBeginTranStmt:
        VisitOwnTokens(&node, Visitor);
        break;
      case sstMssqlCommit:
      case sstMssqlRollback:
      case sstMssqlSaveTrans:
        VisitOwnToken(&node, 1, Visitor);
        // Forms 2 to 4 have a second own token (WORK, TRAN or TRANSACTION); form 1 has only the
        // keyword.
        if (TranForm >= 2 && TranForm <= 4) VisitOwnToken(&node, 2, Visitor);
        IterateIf(TranName, Visitor);
        break;
      case sstMssqlLabel:
        VisitSolidTokens(*node.Tokens, Visitor);
        break;
      default:
        break;
    }
  });
}

// ---------------------------------------------------------------------------------
// TMssqlFetch

TMssqlFetch::TMssqlFetch(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlFetch;
  CreatePrinter();
}

TMssqlFetch::~TMssqlFetch() = default;

void TMssqlFetch::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewFetchPrinter); }

void TMssqlFetch::BuildDescSqlText() {}

void TMssqlFetch::Reset() {
  TCustomSqlStatement::Reset();
  Orientation = nullptr;
  CursorToken = nullptr;
  IsGlobal = false;
  IntoClause = nullptr;
}

int32_t TMssqlFetch::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlFetch>(RootNode, nkMssqlFetch);
    if (!node) return -1;
    CursorToken = node->CursorToken;
    IsGlobal = node->IsGlobal;
    IntoClause = node->IntoClause;
    Orientation = node->Orientation;
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlFetch::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    // The orientation words come between FETCH and GLOBAL; a null holder walks nothing.
    VisitOwnTokens(Orientation, Visitor);
    if (IsGlobal) VisitOwnToken(RootNode, 2, Visitor);
    IterateIf(CursorToken, Visitor);
    if (IntoClause) {
      // INTO is the holder's first own token, and the variables follow it.
      VisitOwnToken(IntoClause, 1, Visitor);
      IterateTokenList(IntoClause->Items, Visitor, true);
    }
  });
}

// ---------------------------------------------------------------------------------
// TMssqlWithas

TMssqlWithas::TMssqlWithas(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlWithas;
  CreatePrinter();
}

TMssqlWithas::~TMssqlWithas() = default;

void TMssqlWithas::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewWithasPrinter); }

void TMssqlWithas::BuildDescSqlText() {}

void TMssqlWithas::Reset() {
  TCustomSqlStatement::Reset();
  // Dropped on Reset; Analyze makes it again only when the node has a query.
  QueryStatement.reset();
  CteNode = nullptr;
}

int32_t TMssqlWithas::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlWithas>(RootNode, nkMssqlWithas);
    if (!node) return -1;
    CteNode = node->CteNode;
    if (node->QueryNode) {
      // A fresh select statement is made on each analysis and replaces any earlier one.
      QueryStatement = std::make_unique<TSelectSqlStatement>(dbvMssql);
      AnalyzeSubStatement(this, QueryStatement.get(), node->QueryNode);
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlWithas::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    VisitOwnToken(RootNode, 1, Visitor);
    IterateIf(CteNode, Visitor);
    VisitOwnToken(RootNode, 2, Visitor);
    IterateIf(QueryStatement.get(), Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TMssqlSet

TMssqlSet::TMssqlSet(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlSet;
  CreatePrinter();
}

TMssqlSet::~TMssqlSet() = default;

void TMssqlSet::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewSetPrinter); }

void TMssqlSet::BuildDescSqlText() {}

void TMssqlSet::Reset() {
  TCustomSqlStatement::Reset();
  CursorStatement.reset();
}

int32_t TMssqlSet::Analyze() {
  TCustomSqlStatement::Analyze();
  try {
    auto* node = RootOf<_TMssqlSet>(RootNode, nkMssqlSet);
    if (!node) return -1;
    if (node->ValueExpr) BindFieldsInExpr(node->ValueExpr);
    if (node->CursorQuery) {
      // Made fresh on each analysis and replaces any earlier cursor statement.
      CursorStatement = std::make_unique<TSelectSqlStatement>(DbVendor);
      AnalyzeSubStatement(this, CursorStatement.get(), node->CursorQuery);
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

void TMssqlSet::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlSet>(RootNode);
    // A root without own tokens walks the separate SET, variable and "=" tokens; otherwise its own
    // tokens stand in their place.
    if (node.Tokens->Count() == 0) {
      IterateIf(node.SetToken, Visitor);
      IterateIf(node.VarToken, Visitor);
      IterateIf(node.EqualToken, Visitor);
    } else {
      VisitOwnTokens(&node, Visitor);
    }
    IterateIf(node.ValueExpr, Visitor);
    if (node.CursorQuery) {
      IterateIf(node.CursorKeyword, Visitor);
      // The options are walked in array order, and unset ones are skipped.
      for (TSourceToken* option : node.CursorOptions) IterateIf(option, Visitor);
      IterateIf(node.ForToken, Visitor);
      IterateIf(CursorStatement.get(), Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TMssqlExecute

TMssqlExecute::TMssqlExecute(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstMssqlExec;
  CreatePrinter();
}

TMssqlExecute::~TMssqlExecute() = default;

void TMssqlExecute::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewExecutePrinter); }

void TMssqlExecute::BuildDescSqlText() {}

void TMssqlExecute::Reset() { TCustomSqlStatement::Reset(); }

int32_t TMssqlExecute::Analyze() {
  // Nothing is read here; Iterate reads the root directly, so it works whenever RootNode is of
  // class _TMssqlExecute.
  TCustomSqlStatement::Analyze();
  return 0;
}

void TMssqlExecute::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto& node = WalkRoot<_TMssqlExecute>(RootNode);
    IterateIf(node.ExecToken, Visitor);
    // The string form walks its pieces between own tokens 1 and 2, then returns, so the status,
    // module, arguments and WITH parts are not walked.
    if (node.IsStringForm == 1) {
      VisitOwnToken(&node, 1, Visitor);
      IterateTokenList(node.Arguments, Visitor, true);
      VisitOwnToken(&node, 2, Visitor);
      return;
    }
    if (node.StatusVar) {
      node.StatusVar->Iterate(Visitor);
      IterateIf(node.StatusEqual, Visitor);
    }
    if (node.Module) {
      IterateIf(node.Module->NodeSlot1, Visitor);
      IterateIf(node.Module->TokenSlot1, Visitor);
    }
    if (node.Arguments) {
      for (int32_t i = 0; i < node.Arguments->Count(); ++i) {
        auto* arg = dynamic_cast<TLz_DummyNode*>(node.Arguments->Items(i));
        if (!arg) continue;
        // The first argument has no separator. Later ones prefer SeparatorToken and fall back to
        // CommaToken.
        if (i > 0) IterateIf(arg->SeparatorToken ? arg->SeparatorToken : arg->CommaToken, Visitor);
        IterateIf(arg->TokenSlot1, Visitor);
        IterateIf(arg->TokenSlot2, Visitor);
        // The value is the own tokens of the NodeSlot1 holder; a null holder walks nothing.
        VisitOwnTokens(arg->NodeSlot1, Visitor);
        IterateIf(arg->TokenSlot3, Visitor);
      }
    }
    // RECOMPILE is walked only after a WITH token.
    if (node.WithToken) {
      node.WithToken->Iterate(Visitor);
      IterateIf(node.RecompileToken, Visitor);
    }
  });
}

}  // namespace qs
