/*
 * Implements the statement types that carry no clause model: unknown text, SQL*Plus commands,
 * ALTER SESSION, COMMIT, ROLLBACK, SAVEPOINT and the three types derived from savepoint, plus the
 * statement list. Each constructor sets the statement type and node kind, then attaches a printer.
 * Parse only marks the statement analyzed. Analyze returns 0, and for the transaction statements
 * it calls Reset first. The description text is either the token text without its terminator or
 * the plain SQL text.
 */
#include "statementstructure/sqlstatement_simple.h"

#include "nodes/sourcetoken.h"
#include "printer/custompp.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/plsqlstatement_helpers.h"

namespace qs {

// ---------------------------------------------------------------------------------
// TUnknownSqlStatement

TUnknownSqlStatement::TUnknownSqlStatement(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstUnknown;
  NodeKind = nkUnknown;
  CreatePrinter();
}

TUnknownSqlStatement::~TUnknownSqlStatement() = default;

void TUnknownSqlStatement::CreatePrinter() {
  // Printer is created only if none is attached yet, so repeated calls keep the first printer.
  if (!Printer) Printer = new TDummyPP(this);
}

void TUnknownSqlStatement::BuildDescSqlText() { GetTextWithoutTerminator(DescSqlText); }

int32_t TUnknownSqlStatement::Parse() {
  // Marks the statement analyzed without building anything, so callers treat it as done and it
  // always reports 0.
  Analyzed = true;
  return 0;
}

int32_t TUnknownSqlStatement::Analyze() { return 0; }

// ---------------------------------------------------------------------------------
// TSqlplusCmdStatement

TSqlplusCmdStatement::TSqlplusCmdStatement(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstSqlplusCmd;
  NodeKind = nkUnknown;
  CreatePrinter();
}

TSqlplusCmdStatement::~TSqlplusCmdStatement() = default;

void TSqlplusCmdStatement::CreatePrinter() { plsql::AttachPrinter(this); }

void TSqlplusCmdStatement::BuildDescSqlText() { DescSqlText = GetSqlText(); }

void TSqlplusCmdStatement::GetTextWithoutTerminator(std::u16string& Text) {
  Text.clear();
  const int32_t count = SourceTokens->Count();
  if (count == 0) return;
  // A lone slash is the whole command. Without this case the loop would drop it as a terminator
  // and leave the text empty.
  if (count == 1 && SourceTokens->Items(0)->TokenType == ttSlash) {
    Text = u"/";
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = SourceTokens->Items(i);
    const bool last = i == count - 1;
    const bool comment = t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
    // Only the final token is checked as a terminator. For "PROMPT hi;" the text is "PROMPT hi".
    // For "PROMPT hi; --c" the comment is dropped but the semicolon before it stays.
    if (last && (t->TokenType == ttSemicolon || t->TokenType == ttSlash || comment)) break;
    if (comment) continue;
    // A command line goes on over its line breaks; only the one that ends it is kept.
    if (t->TokenType == ttNewline && !last) continue;
    Text += t->Text;
  }
}

int32_t TSqlplusCmdStatement::Parse() {
  Analyzed = true;
  return 0;
}

int32_t TSqlplusCmdStatement::Analyze() { return 0; }

// ---------------------------------------------------------------------------------
// TAlterSessionStatement

TAlterSessionStatement::TAlterSessionStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstAlterSession;
  NodeKind = nkUnknown;
  CreatePrinter();
}

TAlterSessionStatement::~TAlterSessionStatement() = default;

void TAlterSessionStatement::CreatePrinter() {
  // The printer comes from the DDL services hook. If that hook is unset, Printer is left as it
  // was.
  if (!Printer && LzDdlServices.NewAlterSessionPrinter)
    Printer = LzDdlServices.NewAlterSessionPrinter(this);
}

void TAlterSessionStatement::BuildDescSqlText() {
  DescSqlText = u"Desc sql text in alter session statement not implemented yet!";
}

int32_t TAlterSessionStatement::Parse() {
  Analyzed = true;
  return 0;
}

// ---------------------------------------------------------------------------------
// Transaction and call statements

TCommitSqlStatement::TCommitSqlStatement(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstCommit;
  NodeKind = nkCommit;
  CreatePrinter();
}

TCommitSqlStatement::~TCommitSqlStatement() = default;

void TCommitSqlStatement::BuildDescSqlText() { GetTextWithoutTerminator(DescSqlText); }

int32_t TCommitSqlStatement::Analyze() {
  // Clears the analysis state and reports success, because there are no clauses to model.
  Reset();
  return 0;
}

TRollbackSqlStatement::TRollbackSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstRollback;
  NodeKind = nkRollback;
  CreatePrinter();
}

TRollbackSqlStatement::~TRollbackSqlStatement() = default;

void TRollbackSqlStatement::CreatePrinter() {
  if (!Printer) Printer = new TDummyPP(this);
}

void TRollbackSqlStatement::BuildDescSqlText() { GetTextWithoutTerminator(DescSqlText); }

int32_t TRollbackSqlStatement::Analyze() {
  Reset();
  return 0;
}

TSavepointSqlStatement::TSavepointSqlStatement(TDbVendor ADbVendor)
    : TCustomSqlStatement(ADbVendor) {
  SqlStatementType = sstSavepoint;
  NodeKind = nkSavepoint;
  CreatePrinter();
}

TSavepointSqlStatement::~TSavepointSqlStatement() = default;

void TSavepointSqlStatement::CreatePrinter() {
  if (!Printer) Printer = new TDummyPP(this);
}

void TSavepointSqlStatement::BuildDescSqlText() { GetTextWithoutTerminator(DescSqlText); }

int32_t TSavepointSqlStatement::Analyze() {
  Reset();
  return 0;
}

TSetTranscationSqlStatement::TSetTranscationSqlStatement(TDbVendor ADbVendor)
    : TSavepointSqlStatement(ADbVendor) {
  SqlStatementType = sstSettransaction;
  NodeKind = nkSetTransaction;
}

TSetTranscationSqlStatement::~TSetTranscationSqlStatement() = default;

TLockTableSqlStatement::TLockTableSqlStatement(TDbVendor ADbVendor)
    : TSavepointSqlStatement(ADbVendor) {
  SqlStatementType = sstLockTable;
  NodeKind = nkLockTable;
}

TLockTableSqlStatement::~TLockTableSqlStatement() = default;

TOracleCallSqlStatement::TOracleCallSqlStatement(TDbVendor ADbVendor)
    : TSavepointSqlStatement(ADbVendor) {
  SqlStatementType = sstOracleCall;
  NodeKind = nkOracleCall;
}

TOracleCallSqlStatement::~TOracleCallSqlStatement() = default;

// Replaces the base's terminator-stripped description with the GetSqlText result.
void TOracleCallSqlStatement::BuildDescSqlText() { DescSqlText = GetSqlText(); }

// ---------------------------------------------------------------------------------
// TLzStatementList

TLzStatementList::TLzStatementList(bool AOwnsObjects)
    : TLzVisitedAbs(nullptr), items_(AOwnsObjects) {}

TLzStatementList::~TLzStatementList() = default;

}  // namespace qs
