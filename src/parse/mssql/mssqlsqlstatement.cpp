/*
 * Builds the Transact-SQL statement nodes and ties each wrapped statement node to a statement
 * object for analysis. _TMssqlStmt holds a parsed StmtNode and its source range. Its Analyze asks
 * NewStatementForNode for a statement object by the node's kind, hands it the range and four event
 * handlers, then runs it. Kinds without a class here come from the hooks in LzMssqlServices;
 * anything else becomes an unknown statement. InitMssqlStatementModel registers the unwrapping
 * function so shared code can reach the node inside a wrapper, and printers are attached through
 * the same services.
 */
#include "parse/mssql/mssqlsqlstatement.h"

#include "nodes/u_nodes_shared.h"
#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

// Global hooks filled in from outside this file; a null hook means no statement object or no
// printer comes from it.
TLzMssqlServices LzMssqlServices;

namespace {

// Gives the inner StmtNode only when Node is a _TMssqlStmt wrapper; any other node gives null.
TLz_Node* WrappedStatementNode(TLz_Node* Node) {
  auto* wrapper = dynamic_cast<_TMssqlStmt*>(Node);
  return wrapper ? wrapper->StmtNode : nullptr;
}

// A printer already attached is kept, and a null factory leaves the node without one.
void AttachPrinter(TLz_Node* Node, TCustomPP* (*NewPrinter)(TLz_Node*)) {
  if (!Node->Printer && NewPrinter) Node->Printer = NewPrinter(Node);
}

// The statement object for a wrapped node, and the statement type it takes.
TCustomSqlStatement* NewStatementForNode(TLzNodeKind Kind) {
  constexpr TDbVendor vendor = dbvMssql;  // whatever the dialect of the batch
  // Kinds that share TMssqlDummyStmt differ only in SqlStatementType; for example, nkMssqlOpen
  // gives a TMssqlDummyStmt typed sstMssqlOpen.
  auto dummy = [](TSqlStatementType Type) {
    auto* s = new TMssqlDummyStmt(vendor);
    s->SqlStatementType = Type;
    return s;
  };
  switch (Kind) {
    case nkSelectStmt: return new TSelectSqlStatement(vendor);
    case nkMssqlFetch: return new TMssqlFetch(vendor);
    case nkMssqlBlock: return new TMssqlBlock(vendor);
    case nkMssqlIfElse: return new TMssqlIfElse(vendor);
    case nkMssqlReturn: return new TMssqlReturn(vendor);
    case nkMssqlUse: return new TMssqlUse(vendor);
    case nkMssqlGo: return new TMssqlGo(vendor);
    case nkMssqlPrint: return new TMssqlPrint(vendor);
    case nkMssqlCreateProcedure: return new TMssqlCreateProcedure(vendor);
    case nkMssqlCreateFunction: return new TMssqlCreateFunction(vendor);
    case nkMssqlCreateTrigger: return new TMssqlCreateTrigger(vendor);
    case nkMssqlDeclare: return new TMssqlDeclare(vendor);
    case nkMssqlWithas: return new TMssqlWithas(vendor);
    case nkMssqlExecute: return new TMssqlExecute(vendor);
    case nkMssqlSet: return new TMssqlSet(vendor);
    case nkMssqlDummyStmt: return dummy(sstMssqlDummyStmt);
    case nkMssqlError: return dummy(sstErrorStmt);
    case nkMssqlContinue: return dummy(sstMssqlContinue);
    case nkMssqlBreak: return dummy(sstMssqlBreak);
    case nkMssqlOpen: return dummy(sstMssqlOpen);
    case nkMssqlClose: return dummy(sstMssqlClose);
    case nkMssqlDeallocate: return dummy(sstMssqlDeallocate);
    case nkMssqlDrop: return dummy(sstDropStmt);
    case nkMssqlBeginTran: return dummy(sstBeginTranStmt);
    case nkMssqlCommit: return dummy(sstMssqlCommit);
    case nkMssqlRollback: return dummy(sstMssqlRollback);
    case nkMssqlSaveTrans: return dummy(sstMssqlSaveTrans);
    case nkMssqlRaiserror: return dummy(sstRaiserrorStmt);
    case nkMssqlLabel: return dummy(sstMssqlLabel);
    case nkMssqlTruncateTable: return dummy(sstMssqlTruncateTable);
    case nkAlterTable:
    case nkCreateTable:
    case nkCreateView:
    case nkCreateIndex:
    case nkDelete:
    case nkInsert:
    case nkUpdate:
      // Their classes are built beside this tree and plug in through the services.
      if (LzMssqlServices.NewStatementForNode) {
        // A hook that returns null falls through to the unknown statement, just as a missing hook
        // does.
        if (TCustomSqlStatement* s = LzMssqlServices.NewStatementForNode(Kind, vendor)) return s;
      }
      break;
    default:
      break;
  }
  // Every kind with no case above, and every DML/DDL kind the hook does not build, ends here, so a
  // new statement object is still made.
  return new TUnknownSqlStatement(vendor);
}

}  // namespace

// Call this before shared statement code needs to see through _TMssqlStmt wrappers; this file sets
// nothing else in LzStatementServices.
void InitMssqlStatementModel() { LzStatementServices.WrappedStatementNode = &WrappedStatementNode; }

// ---------------------------------------------------------------------------------
// _TMssqlElement

_TMssqlElement::_TMssqlElement(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkMssqlElement; }

_TMssqlElement::~_TMssqlElement() = default;

// The base element does nothing and reports 0; subclasses call it first and add their own work.
int32_t _TMssqlElement::Analyze() { return 0; }

int32_t _TMssqlElement::Reset() { return 0; }

// ---------------------------------------------------------------------------------
// _TMssqlStmt

_TMssqlStmt::_TMssqlStmt(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlStmt; }

_TMssqlStmt::~_TMssqlStmt() = default;

// Copies only the table and field token handlers; a null Statement leaves the current ones
// unchanged.
void _TMssqlStmt::CopyTokenEvents(const TCustomSqlStatement* Statement) {
  if (!Statement) return;
  OnTableToken = Statement->OnTableToken.Function();
  OnFieldToken = Statement->OnFieldToken.Function();
}

// Always returns 0, so callers see success or failure only through the statement's Analyzed flag;
// without a StmtNode no statement is made.
int32_t _TMssqlStmt::Analyze() {
  _TMssqlElement::Analyze();
  if (!StmtNode) return 0;
  try {
    // A second analysis makes a new statement; the one made first goes now, so that it is
    // neither leaked nor left behind for a list that still refers to it.
    SqlStatement.reset();
    SqlStatement.reset(NewStatementForNode(StmtNode->NodeKind));
    TCustomSqlStatement* s = SqlStatement.get();
    s->RootNode = StmtNode;
    s->SourceFirst = SourceFirst;
    s->SourceLast = SourceLast;
    // The handlers are set before RunAnalysis so that they fire during it.
    s->SetOnStatementField(OnStatementField);
    s->SetOnStatementTable(OnStatementTable);
    s->SetOnTableToken(OnTableToken);
    s->SetOnFieldToken(OnFieldToken);
    // A nonzero result from RunAnalysis leaves Analyzed false while the statement object is kept.
    if (s->RunAnalysis() == 0) s->Analyzed = true;
  } catch (...) {
    // The wrapper keeps whatever statement was made; it stays without its Analyzed flag.
  }
  return 0;
}

// Clears the node and range but keeps SqlStatement; the next Analyze replaces it.
int32_t _TMssqlStmt::Reset() {
  _TMssqlElement::Reset();
  StmtNode = nullptr;
  SourceFirst = SourceLast = nullptr;
  return 0;
}

// IterateCompound handles the wrapper's own visit, and the body walks only the statement object's
// tree, so Analyze must have made one first.
void _TMssqlStmt::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Without a statement the walk ends after the wrapper's pre-visit.
    if (!SqlStatement) throw Exception(u"_TMssqlStmt Iterate");
    SqlStatement->Iterate(Visitor);
  });
}

void _TMssqlStmt::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewStmtPrinter); }

// ---------------------------------------------------------------------------------
// Statement nodes

_TMssqlBlock::_TMssqlBlock(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlBlock; }

// Each constructor in this series sets the NodeKind that NewStatementForNode later maps to a
// class, e.g. nkMssqlIfElse to TMssqlIfElse.
_TMssqlIfElse::_TMssqlIfElse(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlIfElse; }

_TMssqlReturn::_TMssqlReturn(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlReturn; }

_TMssqlUse::_TMssqlUse(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlUse; }

_TMssqlGo::_TMssqlGo(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlGo; }

_TMssqlPrint::_TMssqlPrint(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlPrint; }

_TMssqlCreateProcedure::_TMssqlCreateProcedure(TComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlCreateProcedure;
}

_TMssqlCreateFunction::_TMssqlCreateFunction(TComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlCreateFunction;
}

_TMssqlCreatetrigger::_TMssqlCreatetrigger(TComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlCreateTrigger;
}

_TMssqlDeclare::_TMssqlDeclare(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlDeclare; }

_TMssqlWithas::_TMssqlWithas(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlWithas; }

_TMssqlExecute::_TMssqlExecute(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlExecute; }

_TMssqlSet::_TMssqlSet(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlSet; }

_TMssqlFetch::_TMssqlFetch(TComponent* AOwner) : _TMssqlElement(AOwner) { NodeKind = nkMssqlFetch; }

// Each dummy statement owns its RawTokens list from construction, so the list exists even when no
// tokens are collected.
_TMssqlDummyStmt::_TMssqlDummyStmt(TComponent* AOwner)
    : _TMssqlElement(AOwner), RawTokens(std::make_unique<TSourceTokenList>(false)) {
  NodeKind = nkMssqlDummyStmt;
}

_TMssqlDummyStmt::~_TMssqlDummyStmt() = default;

// ---------------------------------------------------------------------------------
// Declaration nodes: the three with a walk of their own

_TMssql_opt_declaration_expr::_TMssql_opt_declaration_expr(TComponent* AOwner)
    : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlOptDeclarationExpr;
}

void _TMssql_opt_declaration_expr::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // VARYING is taken as item 0 of Tokens and OUTPUT as the last item, so Tokens must hold them
    // whenever HasVarying or HasOutput is set.
    if (HasVarying) Tokens->Items(0)->Iterate(Visitor);
    IterateIf(EqualToken, Visitor);
    IterateIf(DefaultExpr, Visitor);
    if (HasOutput) Tokens->Items(Tokens->Count() - 1)->Iterate(Visitor);
  });
}

void _TMssql_opt_declaration_expr::CreatePrinter() {
  AttachPrinter(this, LzMssqlServices.NewOptDeclarationExprPrinter);
}

_TMssql_ParameterDecl::_TMssql_ParameterDecl(TComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlParameterDecl;
}

void _TMssql_ParameterDecl::Iterate(TLzVisitorAbs* Visitor) {
  // Children are visited in source order: the name, AS, the type, then the options.
  IterateCompound(Visitor, [&] {
    IterateIf(ParamToken, Visitor);
    IterateIf(AsToken, Visitor);
    IterateIf(DataType, Visitor);
    IterateIf(Options, Visitor);
  });
}

void _TMssql_ParameterDecl::CreatePrinter() {
  AttachPrinter(this, LzMssqlServices.NewParameterDeclPrinter);
}

_TMssql_declare_var::_TMssql_declare_var(TComponent* AOwner) : _TMssqlElement(AOwner) {
  NodeKind = nkMssqlDeclareVar;
}

// VarKind returns to 1, the form whose child is a DataType.
int32_t _TMssql_declare_var::Reset() {
  _TMssqlElement::Reset();
  VarToken = nullptr;
  DataType = nullptr;
  VarKind = 1;
  return 0;
}

void _TMssql_declare_var::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(VarToken, Visitor);
    IterateIf(AsToken, Visitor);
    // VarKind 1 walks DataType, 2 walks the first entry of Tokens, and any other value walks
    // neither after the name and AS.
    if (VarKind == 1)
      IterateIf(DataType, Visitor);
    else if (VarKind == 2)
      Tokens->Items(0)->Iterate(Visitor);
  });
}

void _TMssql_declare_var::CreatePrinter() { AttachPrinter(this, LzMssqlServices.NewDeclareVarPrinter); }

}  // namespace qs
