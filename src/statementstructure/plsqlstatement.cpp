/*
 * Builds, analyses and walks the PL/SQL block model. TPlsqlStatement runs the dialect's PL/SQL
 * parser over its source tokens and keeps the parser's root node. Analysis hands the table and
 * field token events down to each element. Declaration and procedure sections copy their parsed
 * items into a StmtList during Analyze, and a procedure section walks that list, so Analyze must
 * run before a block's body is walked. Reset detaches every parsed child and clears the lists so
 * the statement can be parsed again. CASE expressions whose statement branches no tree analyses
 * are then found among the parser's nodes and analysed on their own.
 */
#include "statementstructure/plsqlstatement.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <vector>

#include "nodes/u_nodes_shared.h"
#include "parse/lzyacclib.h"
#include "printer/custompp.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_helpers.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/visitors.h"
#include "text/textconv.h"

namespace qs {

// The hook table for printers and statement text; each use checks its entry, since entries may be
// left unset.
TLzPlsqlServices LzPlsqlServices;

// ---------------------------------------------------------------------------------
// Shared pieces

namespace plsql {

void WalkToken(TLz_Node* Node, int32_t Index, TLzVisitorAbs* Visitor) {
  IterateIf(Node->Tokens->Items(Index), Visitor);
}

void WalkTokens(TLz_Node* Node, int32_t First, int32_t Last, TLzVisitorAbs* Visitor) {
  for (int32_t i = First; i <= Last; ++i) WalkToken(Node, i, Visitor);
}

// A separator precedes every non-null item but the first: a node's SeparatorToken or a token's
// LinkToken. There is no fallback, so an item carrying neither is walked without one.
void IterateOwnSeparated(TLz_List* List, TLzVisitorAbs* Visitor) {
  if (!List) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (!item) continue;
    if (i > 0) {
      if (auto* node = dynamic_cast<TLz_Node*>(item))
        IterateIf(node->SeparatorToken, Visitor);
      else if (auto* token = dynamic_cast<TSourceToken*>(item))
        IterateIf(token->LinkToken, Visitor);
    }
    item->Iterate(Visitor);
  }
}

// Only elements are analysed; a null or non-element child is ignored. WithEvents first passes down
// the parent's table and field token events.
void AnalyzeChild(TLz_Node* Child, TLzPlsql_Element* Parent, bool WithEvents) {
  auto* element = dynamic_cast<TLzPlsql_Element*>(Child);
  if (!element) return;
  if (WithEvents) CopyPlsqlTokenEvents(element, Parent);
  element->Analyze();
}

void AnalyzeItems(TLz_List* List, TLzPlsql_Element* Parent, bool WithEvents) {
  if (!List) return;
  for (TLzVisitedAbs* item : *List) AnalyzeChild(dynamic_cast<TLz_Node*>(item), Parent, WithEvents);
}

// Points the section at the parsed list and analyses it. Section->Analyze appends to StmtList, so
// analysing again without a clear adds duplicate entries.
void AnalyzeSection(TlzPlsql_ProcSect* Section, TLz_List* List, TLzPlsql_Element* Parent) {
  Section->SourceList = List;
  CopyPlsqlTokenEvents(Section, Parent);
  Section->Analyze();
}

// Detaches a section without resetting its items; the block resets them through its own list
// before calling this.
void DropSection(TlzPlsql_ProcSect* Section) {
  Section->SourceList = nullptr;
  Section->StmtList->Clear();
}

void AnalyzeEmbeddedStatement(TLzPlsql_Element* Element, TCustomSqlStatement* Embedded) {
  if (!Embedded) return;
  // The embedded statement gets the element's token events before ParseAndAnalyze(false) runs.
  Embedded->SetOnTableToken(Element->OnTableToken);
  Embedded->SetOnFieldToken(Element->OnFieldToken);
  const int32_t result = Embedded->ParseAndAnalyze(false);
  // The embedded statement's failure goes no further than the error list.
  if (result != 0 && Element->Statement) Element->Statement->CopyStatementErrors(Embedded);
}

void ResetChild(TLz_Node* Child) {
  if (auto* element = dynamic_cast<TLzPlsql_Element*>(Child)) element->Reset();
}

void ResetItems(TLz_List* List) {
  if (!List) return;
  for (TLzVisitedAbs* item : *List) ResetChild(dynamic_cast<TLz_Node*>(item));
}

// Wraps the node CreateNodeByClass makes in a unique_ptr, so the caller's pointer frees it.
std::unique_ptr<TLzCustomExpression> NewOwnedExpression() {
  return std::unique_ptr<TLzCustomExpression>(CreateNodeByClass<TLzCustomExpression>());
}

// Lends a list to an expression as its item-list operand; the expression keeps only a raw pointer,
// and ClearListOperand takes the list back.
void SetListOperand(TLzCustomExpression* Expr, TLzOpType Kind, TLz_List* List) {
  Expr->ExprType = Kind;
  Expr->Operand = List;
}

void ClearListOperand(TLzCustomExpression* Expr) { Expr->Operand = nullptr; }

// Made once; without a PL/SQL printer factory the node keeps no printer.
void AttachPrinter(TLz_Node* Node) {
  if (!Node->Printer && LzPlsqlServices.NewPrinter)
    Node->Printer = LzPlsqlServices.NewPrinter(Node);
}

}  // namespace plsql

using namespace plsql;

// ---------------------------------------------------------------------------------
// TLzPlsql_Element, TLzPlsql_Stmt

TLzPlsql_Element::TLzPlsql_Element(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkPlsqlElement;
}

TLzPlsql_Element::~TLzPlsql_Element() = default;

void TLzPlsql_Element::GetDisplayText(std::u16string& Text) {
  // The label text is cached in DisplayText on the first call; later calls return the cache even
  // if LabelToken changed.
  if (LabelToken && DisplayText.empty()) LabelToken->AsText(DisplayText);
  Text = DisplayText;
}

int32_t TLzPlsql_Element::Analyze() { return 0; }

// The base reset only drops the label; the subclasses clear their own parts first and then call
// this.
int32_t TLzPlsql_Element::Reset() {
  LabelToken = nullptr;
  return 0;
}

void TLzPlsql_Element::IterateLabel(TLzVisitorAbs* Visitor) {
  IterateIf(LabelOpenToken, Visitor);
  IterateIf(LabelToken, Visitor);
  IterateIf(LabelCloseToken, Visitor);
}

void CopyPlsqlTokenEvents(TLzPlsql_Element* Child, TLzPlsql_Element* Parent) {
  if (!Child || !Parent) return;
  Child->SetOnTableToken(Parent->OnTableToken);
  Child->SetOnFieldToken(Parent->OnFieldToken);
}

TLzPlsql_Stmt::TLzPlsql_Stmt(TComponent* AOwner) : TLzPlsql_Element(AOwner) {
  NodeKind = nkPlsqlStmt;
}

// ---------------------------------------------------------------------------------
// TLzPlsql_StmtList

TLzPlsql_StmtList::TLzPlsql_StmtList()
    : list_(std::make_unique<TObjectList<TLzPlsql_Element>>(false)) {}

TLzPlsql_StmtList::~TLzPlsql_StmtList() = default;

int32_t TLzPlsql_StmtList::Add(TLzPlsql_Element* Element) { return list_->Add(Element); }

void TLzPlsql_StmtList::Clear() {
  if (list_) list_->Clear();
}

// A list whose storage is gone counts as empty.
int32_t TLzPlsql_StmtList::Count() const noexcept { return list_ ? list_->Count() : 0; }

// Holds elements but hands out statements: a null entry gives null, and a stored element that is
// not a TLzPlsql_Stmt raises EInvalidCast.
TLzPlsql_Stmt* TLzPlsql_StmtList::Items(int32_t Index) const {
  TLzPlsql_Element* element = list_->Items(Index);
  if (!element) return nullptr;
  auto* stmt = dynamic_cast<TLzPlsql_Stmt*>(element);
  if (!stmt) throw EInvalidCast(u"Invalid class typecast");
  return stmt;
}

// ---------------------------------------------------------------------------------
// TLzPlsql_Decl

TLzPlsql_Decl::TLzPlsql_Decl(TComponent* AOwner)
    : TLzPlsql_Element(AOwner), StmtList(std::make_unique<TLzPlsql_StmtList>()) {
  NodeKind = nkPlsqlDecl;
}

TLzPlsql_Decl::~TLzPlsql_Decl() = default;

void TLzPlsql_Decl::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_Decl::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (BlockLabelToken) {
      // The holder's "<<" and ">>"; a label without them still walks its name.
      if (BlockLabelNode) WalkToken(BlockLabelNode, 0, Visitor);
      BlockLabelToken->Iterate(Visitor);
      if (BlockLabelNode) WalkToken(BlockLabelNode, 1, Visitor);
    }
    IterateIf(DeclareToken, Visitor);
    IterateOwnSeparated(Declarations, Visitor);
  });
}

void TLzPlsql_Decl::GetDisplayText(std::u16string& Text) {
  // The display text is the label wrapped as <<name>>, cached on the first call.
  if (DisplayText.empty() && BlockLabelToken) DisplayText = u"<<" + BlockLabelToken->Text + u">>";
  Text = DisplayText;
}

// Each element declaration is analysed with this node's token events and appended to StmtList;
// non-elements are skipped and not listed.
int32_t TLzPlsql_Decl::Analyze() {
  if (Declarations) {
    for (TLzVisitedAbs* item : *Declarations) {
      auto* element = dynamic_cast<TLzPlsql_Element*>(item);
      if (!element) continue;
      CopyPlsqlTokenEvents(element, this);
      element->Analyze();
      StmtList->Add(element);
    }
  }
  return 0;
}

// Children are reset while Declarations still points at them, and only then is the pointer
// cleared.
int32_t TLzPlsql_Decl::Reset() {
  ResetItems(Declarations);
  BlockLabelNode = nullptr;
  DeclareToken = nullptr;
  Declarations = nullptr;
  StmtList->Clear();
  return TLzPlsql_Element::Reset();
}

// ---------------------------------------------------------------------------------
// TlzPlsql_ProcSect

TlzPlsql_ProcSect::TlzPlsql_ProcSect(TComponent* AOwner)
    : TLzPlsql_Element(AOwner), StmtList(std::make_unique<TLzPlsql_StmtList>()) {
  NodeKind = nkPlsqlProcSect;
}

TlzPlsql_ProcSect::~TlzPlsql_ProcSect() = default;

void TlzPlsql_ProcSect::CreatePrinter() { AttachPrinter(this); }

void TlzPlsql_ProcSect::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Nothing is walked before Analyze has set SourceList.
    if (!SourceList) return;
    // Entries an earlier analysis of the same tree appended twice are not walked again.
    const int32_t n = std::min(SourceList->Count(), StmtList->Count());
    // E.g. a SourceList of 3 analysed twice leaves 6 entries in StmtList, and only the first 3 are
    // walked.
    for (int32_t i = 0; i < n; ++i) IterateIf(StmtList->Items(i), Visitor);
  });
}

int32_t TlzPlsql_ProcSect::Analyze() {
  if (SourceList) {
    for (TLzVisitedAbs* item : *SourceList) {
      auto* element = dynamic_cast<TLzPlsql_Element*>(item);
      if (!element) continue;
      CopyPlsqlTokenEvents(element, this);
      element->Analyze();
      StmtList->Add(element);
    }
  }
  return 0;
}

int32_t TlzPlsql_ProcSect::Reset() {
  // Items are reset through SourceList before it is dropped.
  ResetItems(SourceList);
  SourceList = nullptr;
  StmtList->Clear();
  return TLzPlsql_Element::Reset();
}

// ---------------------------------------------------------------------------------
// TLz_Plsql

TLz_Plsql::TLz_Plsql(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), Body(std::make_unique<TlzPlsql_ProcSect>(nullptr)) {
  NodeKind = nkPlsql;
}

TLz_Plsql::~TLz_Plsql() = default;

void TLz_Plsql::CreatePrinter() { AttachPrinter(this); }

void TLz_Plsql::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // The walk follows the block's source order: declarations, the own token before the body, the
    // body through its analysed StmtList, EXCEPTION and the handlers, the own token after them,
    // the end name and the terminator.
    IterateIf(DeclSection, Visitor);
    WalkToken(this, 0, Visitor);
    if (Statements) Body->Iterate(Visitor);
    if (Handlers) {
      IterateIf(ExceptionToken, Visitor);
      for (TLzVisitedAbs* handler : *Handlers) IterateIf(handler, Visitor);
    }
    WalkToken(this, 1, Visitor);
    IterateIf(BlockEndNameToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLz_Plsql::Analyze() {
  // The declarations and handlers get no token events here, while the body section does.
  // AnalyzeSection also binds Statements to Body, which the walk relies on.
  AnalyzeChild(DeclSection, this, false);
  AnalyzeSection(Body.get(), Statements, this);
  AnalyzeItems(Handlers, this, false);
  return 0;
}

int32_t TLz_Plsql::Reset() {
  ResetChild(DeclSection);
  ResetItems(Statements);
  ResetItems(Handlers);
  DeclSection = nullptr;
  Statements = nullptr;
  Handlers = nullptr;
  BlockEndNameToken = nullptr;
  // Detaches Body after its items were reset through Statements above.
  DropSection(Body.get());
  return TLzPlsql_Stmt::Reset();
}

// ---------------------------------------------------------------------------------
// TPlsqlStatement

namespace {

// Exceptions of the Exception type give their Message; others are converted from their UTF-8
// what().
std::u16string ExceptionMessage(const std::exception& e) {
  if (const auto* qe = dynamic_cast<const Exception*>(&e)) return qe->Message();
  return Utf8ToWide(e.what());
}

bool IsRootKind(TLzNodeKind Kind) {
  // Only these kinds are analysed as a statement's root; any other root makes Analyze return -1.
  return Kind == nkPlsql || Kind == nkPlsqlProcedureDecl || Kind == nkPlsqlPackage ||
         Kind == nkPlsqlTrigger;
}

bool HasUnanalysedBranches(const TLzPlsql_CaseExpr* Case) {
  // A branch counts as unanalysed while its section's SourceList differs from its statement list;
  // e.g. an ELSE whose ElseBody was never bound to ElseStatements returns true.
  if (Case->ElseStatements && Case->ElseBody->SourceList != Case->ElseStatements) return true;
  if (!Case->WhenClauses) return false;
  for (TLzVisitedAbs* item : *Case->WhenClauses) {
    auto* clause = dynamic_cast<TLzPlsql_CaseExprWhenClause*>(item);
    if (clause && clause->Statements && clause->Body->SourceList != clause->Statements)
      return true;
  }
  return false;
}

// A CASE expression may have statement branches wherever an expression stands (an
// assignment, a condition, a default value), but only the CASE statement analyses its own.
// The others are found among the parse's nodes, without a walk (a walk marks the names it
// passes), and analysed outermost first: the parser makes inner ones first, and an outer one
// analyses the CASE statements in its branches itself. One whose CASE keyword recovery took
// into a failing statement's tokens belongs to no tree and is left alone.
void AnalyzeCaseExpressionBranches(const TObjectList<TLz_Node>& Nodes, TLzPlsql_Element* Root) {
  std::unordered_set<const TSourceToken*> kept;
  std::vector<TLzPlsql_CaseExpr*> cases;
  for (int32_t i = 0; i < Nodes.Count(); ++i) {
    // Most nodes are neither: their kind rules them out without a cast.
    TLz_Node* node = Nodes.Items(i);
    if (!node || (node->NodeKind != nkPlsqlDummyStmt && node->NodeKind != nkPlsqlCaseExpr))
      continue;
    if (auto* dummy = dynamic_cast<TLzPlsql_DummyStmt*>(node)) {
      // Every raw token of each dummy statement is recorded, so a CASE whose first own token is
      // among them is skipped below.
      for (const TSourceToken* t : *dummy->RawTokens) kept.insert(t);
    } else if (auto* c = dynamic_cast<TLzPlsql_CaseExpr*>(node)) {
      cases.push_back(c);
    }
  }
  // Going from the end of the list takes the last-made, outermost CASE first; a CASE whose
  // branches an earlier analysis already bound is then skipped by HasUnanalysedBranches.
  for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
    TLzPlsql_CaseExpr* c = *it;
    if (c->Tokens->Count() > 0 && kept.count(c->Tokens->Items(0))) continue;
    if (!HasUnanalysedBranches(c)) continue;
    CopyPlsqlTokenEvents(c, Root);
    c->Analyze();
  }
}

}  // namespace

TPlsqlStatement::TPlsqlStatement(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstplsql_block;
  // The base constructor could only attach the base printer.
  CreatePrinter();
}

TPlsqlStatement::~TPlsqlStatement() = default;

void TPlsqlStatement::CreatePrinter() { AttachPrinter(this); }

void TPlsqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] { IterateIf(RootNode, Visitor); });
}

void TPlsqlStatement::BuildDescSqlText() {
  // Only the PL/SQL statement types from block to trigger get a pretty-printed description; any
  // other type gets the fixed message.
  if (SqlStatementType >= sstplsql_block && SqlStatementType <= sstplsql_createtrigger) {
    std::u16string text;
    PrettyText(text);
    DescSqlText = text;
  } else {
    DescSqlText = u"Desc sql text in pl/sql(type)  is not implemented yet!";
  }
}

void TPlsqlStatement::PrettyText(std::u16string& Text) {
  // The printer is tried first. Without one, the statement parses and analyses itself if needed,
  // then uses the root node's own layout.
  if (!Printer) CreatePrinter();
  if (Printer) {
    Printer->PrettyText(Text);
    return;
  }
  // What the statement printer gives, with the root element's own text for its layout.
  Text.clear();
  // A failing parse leaves Text empty.
  if (!Analyzed && ParseAndAnalyze(false) != 0) return;
  if (!Analyzed || !RootNode) return;
  if (SqlStatementType < sstplsql_block || SqlStatementType > sstplsql_createtrigger) return;
  RootNode->PrettyText(Text);
}

int32_t TPlsqlStatement::Parse() {
  int32_t result = -1;
  // Reset first drops the previous tree, so no root from an earlier run survives a new parse.
  Reset();
  EnsureParsers();
  if (!PlsqlParser) {
    AddMessageError(u"PLSQL is not supported in this module");
    return GetErrorCount();
  }
  try {
    TLzCustomParser& parser = *PlsqlParser;
    // The parser reads SourceTokens from the first one and is handed ParserTokens as its auxiliary
    // list.
    parser.TokenList = SourceTokens.get();
    parser.TokenCursor = 0;
    parser.SetAuxTokenList(ParserTokens.get());
    RootNode = nullptr;
    parser.Statement = this;
    parser.DbVendor = DbVendor;
    result = parser.Parse();
    // Success needs both a zero result and a root node.
    if (result == 0 && parser.RootNode) {
      RootNode = parser.RootNode;
      return 0;
    }
    // A grammar that failed without a report must not leave a clean-looking statement.
    if (result > 0 && ErrorCount == 0) {
      const TSourceToken* token = parser.CurrentToken;
      const std::u16string hint = parser.ErrorText.empty() ? u"parse failed" : parser.ErrorText;
      if (!token)
        ParserError(stySyntax, hint, u"", 0, 0);
      else
        ParserError(stySyntax, hint, token->Text.str(), token->LineNo < 0 ? 0 : token->LineNo,
                    token->ColumnNo);
    }
    // The parser's root is forgotten, so a failed parse keeps no tree.
    if (parser.RootNode) parser.RootNode = nullptr;
    result = GetErrorCount();
  } catch (const std::exception& e) {
    // When parser.Parse itself throws, the returned result is the -1 set above, and the message
    // joins the error list.
    AddMessageError(ExceptionMessage(e));
  } catch (...) {
    AddMessageError(u"Unknown exception while parsing");
  }
  return result;
}

void TPlsqlStatement::Reset() {
  // The root's children are reset while RootNode still points at them, before the base reset
  // clears the statement.
  if (auto* root = dynamic_cast<TLzPlsql_Element*>(RootNode)) root->Reset();
  TCustomSqlStatement::Reset();
}

int32_t TPlsqlStatement::Analyze() {
  // Returns -1 for no root, for a root of another kind, or for any exception during analysis.
  if (!RootNode || !IsRootKind(RootNode->NodeKind)) return -1;
  auto* root = dynamic_cast<TLzPlsql_Element*>(RootNode);
  if (!root) return -1;
  try {
    // The statement's event callbacks go to the root, which hands them down to each element it
    // analyses.
    root->SetOnTableToken(OnTableToken.Function());
    root->SetOnFieldToken(OnFieldToken.Function());
    root->Analyze();
    // Runs after the tree's own analysis, so the CASE branches that analysis already bound are
    // skipped.
    if (PlsqlParser) AnalyzeCaseExpressionBranches(PlsqlParser->NodeList, root);
    return 0;
  } catch (...) {
    return -1;
  }
}

void TPlsqlStatement::GetText(std::u16string& Text) {
  Text.clear();
  // Only an analysed statement has text; otherwise Text stays empty.
  if (!Analyzed) return;
  // The elements walk their own ";" tokens.
  if (LzPlsqlServices.CollectStatementText) {
    LzPlsqlServices.CollectStatementText(this, false, Text);
    return;
  }
  // Without the hook, a text visitor collects the walk's text and leaves out the terminator.
  TLzGetTextVisitor visitor;
  visitor.Statement = this;
  visitor.IncludeTerminator = false;
  visitor.Execute();
  Text = visitor.Text;
}

}  // namespace qs
