// The MSSQL batch: the grammar parses the whole token list in one run and reports each
// top-level statement, which the facade turns into a statement object with its share of
// the tokens.
#include <algorithm>

#include "facade/veldaparser.h"
#include "facade/veldaparser_internal.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

namespace {

bool IsTriviaOrSemicolon(const TSourceToken* T) {
  return T->TokenType == ttNewline || T->TokenType == ttWhitespace ||
         T->TokenType == ttBlockComment || T->TokenType == ttLineComment ||
         T->TokenType == ttSemicolon;
}

}  // namespace

int32_t TCustomVeldaParser::ParseMssqlBatch() {
  SqlStatements->Clear();
  if (!Parser) throw Exception(u"No parser for this dialect");
  Parser->TokenList = SourceTokens.get();
  Parser->TokenCursor = 0;
  Parser->DbVendor = DbVendor;
  Parser->SetOnParserToken(OnParserToken);
  Parser->SetOnBindVar(OnBindVar);
  Parser->SetOnSqlVar(OnSqlVar);
  Parser->SetOnParserTokenError(OnParserTokenError);
  Parser->SetOnGetRawSqlStatement(OnGetRawSqlStatement);
  Parser->SetOnStatementParsed(
      [this](TComponent* Sender, TLz_Node* Node) { DoMssqlStatement(Sender, Node); });
  MssqlCursor = 0;
  mssqlNodeMark_ = 0;
  strayTokens_.clear();
  const int32_t r = Parser->Parse();
  return ErrorCount > 0 ? ErrorCount : r;
}

void TCustomVeldaParser::DoMssqlStatement(TComponent*, TLz_Node* Node) {
  auto* wrapper = dynamic_cast<_TMssqlStmt*>(Node);
  if (!wrapper || Node->NodeKind != nkMssqlStmt) return;
  wrapper->SetOnStatementField(OnStatementField);
  wrapper->SetOnStatementTable(OnStatementTable);
  wrapper->SetOnTableToken(OnTableToken);
  wrapper->SetOnFieldToken(OnFieldToken);
  wrapper->Analyze();
  TCustomSqlStatement* s = wrapper->SqlStatement.get();
  if (!s) {
    // A wrapper without a statement: its tokens stand as written at their place, or the
    // next statement would take them in with its own.
    const int32_t leading = LeadingTokenCount();
    const int32_t last = std::min(Node->EndTokenIndex, SourceTokens->Count() - 1);
    for (int32_t i = std::max(MssqlCursor, leading); i <= last; ++i)
      strayTokens_.push_back(SourceTokens->Items(i));
    MssqlCursor = std::max(MssqlCursor, Node->EndTokenIndex + 1);
    return;
  }
  HandEventsTo(s, false);
  s->SourceTokens->Clear();
  const int32_t count = SourceTokens->Count();
  {
    // The statement takes tokens from the cursor up to the trivia and ";" that follow its
    // end: room for that many, and the list never grows by doubling.
    int32_t end = std::max(std::min(Node->EndTokenIndex, count - 1) + 1, MssqlCursor);
    while (end < count && IsTriviaOrSemicolon(SourceTokens->Items(end))) ++end;
    s->SourceTokens->Reserve(end - MssqlCursor);
  }

  // Tokens before the statement's first solid token belong to no statement. Those past the
  // leading text are solid (stray ";") and are written at their place when printing.
  const int32_t leading = LeadingTokenCount();
  bool bindVarsLater = false, sqlVarsLater = false;
  int32_t i = MssqlCursor;
  for (; i <= Node->EndTokenIndex; ++i) {
    if (i >= count) continue;
    TSourceToken* t = SourceTokens->Items(i);
    if (s->SourceTokens->Count() == 0 && IsTriviaOrSemicolon(t)) {
      if (i >= leading) strayTokens_.push_back(t);
      continue;
    }
    s->SourceTokens->Add(t);
    const bool bind = t->TokenType == ttBindVar;
    const bool sqlvar = t->TokenType == ttSqlVar;
    if ((bind || sqlvar) && t->Status != 1) {
      const auto& handler = bind ? s->OnBindVar : s->OnSqlVar;
      if (!handler) {
        // No value to ask for: the list reads its values from the tokens when first used.
        (bind ? bindVarsLater : sqlVarsLater) = true;
        continue;
      }
      std::u16string value;
      const std::u16string name = t->Text.empty() ? std::u16string() : std::u16string(t->Text.view().substr(1));
      handler(this, name, value);
      auto* v = new TLzValue(nullptr);
      v->SetName(name);
      v->SetValue(value);
      v->SetToken(t);
      if (bind) s->BindVars->Add(v);
      else s->SqlVars->Add(v);
      if (!value.empty()) t->Text = value;
    }
  }
  if (bindVarsLater) s->BindVars.ReadLater(s);
  if (sqlVarsLater) s->SqlVars.ReadLater(s);
  if (i < MssqlCursor) i = MssqlCursor;

  // What follows the statement up to the next solid token joins it; a ";" there is its
  // terminator (the last one when several follow). A ";" after a comment that follows the
  // terminator stays out: the comment is written after the terminator, and that ";" after it.
  // A GO line takes none: its ";" stands on a later line, and written after GO it would make
  // the line no GO line.
  const bool takesTerminator = s->SqlStatementType != sstMssqlGo;
  bool commentAfterTerminator = false;
  for (; i < count; ++i) {
    TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenType == ttNewline || t->TokenType == ttWhitespace ||
        t->TokenType == ttBlockComment || t->TokenType == ttLineComment) {
      s->SourceTokens->Add(t);
      if (s->TerminatorToken && (t->TokenType == ttBlockComment || t->TokenType == ttLineComment))
        commentAfterTerminator = true;
    } else if (t->TokenType == ttSemicolon && takesTerminator && !commentAfterTerminator) {
      if (s->TerminatorToken) strayTokens_.push_back(s->TerminatorToken);
      s->TerminatorToken = t;
    } else {
      break;
    }
  }
  MssqlCursor = i;

  if (FormatWhileParsing) PrettyPrintMssqlStatement(s);
  SqlStatements->Add(s);
  if (FormatWhileParsing) ReleaseMssqlTree(wrapper);
}

bool TCustomVeldaParser::MssqlStatementHoldsKeptPart() const {
  // The nodes made since the previous statement was reported are this statement's tree.
  if (!Parser || !FormatWhileParsing) return false;
  const TObjectList<TLz_Node>& nodes = Parser->NodeList;
  for (int32_t i = std::max(mssqlNodeMark_, 0); i < nodes.Count(); ++i)
    if (nodes.Items(i)->NodeKind == nkMssqlError) return true;
  return false;
}

void TCustomVeldaParser::ReleaseMssqlTree(_TMssqlStmt* Wrapper) {
  // The nodes made since the previous statement was reported are this statement's tree;
  // nothing on the parse stack refers to them once the statement is reported, so they go,
  // the wrapper with them. The facade keeps the statement.
  if (TCustomSqlStatement* s = Wrapper->SqlStatement.get()) s->ReleaseTree();
  if (Wrapper->SqlStatement) printedMssqlStatements_.push_back(std::move(Wrapper->SqlStatement));
  // Every statement node reported so far was made since the previous statement went.
  Parser->StatementNodes.Clear();
  TObjectList<TLz_Node>& nodes = Parser->NodeList;
  for (int32_t i = nodes.Count() - 1; i >= mssqlNodeMark_; --i) {
    TLz_Node* n = nodes.Items(i);
    if (Parser->TempNode1 == n) Parser->TempNode1 = nullptr;
    if (Parser->TempNode2 == n) Parser->TempNode2 = nullptr;
    nodes.Delete(i);
  }
  mssqlNodeMark_ = nodes.Count();
}

void TCustomVeldaParser::ClearMssqlNodes() {
  if (Parser) {
    Parser->StatementNodes.Clear();
    Parser->NodeList.Clear();
  }
  printedMssqlStatements_.clear();
}

void TCustomVeldaParser::HandleTableAfterFrom(TComponent*, TSourceToken*& Token,
                                              int32_t ADbVendor) {
  if (!Token || !Token->OwnerList || LzWideCompareText(Token->Text, u"table") != 0) return;
  const TSourceToken* before = Token->OwnerList->NthSolidTokenFrom(Token, -1);
  if (!before || LzWideCompareText(before->Text, u"from") != 0) return;
  const int32_t old = Token->TokenCode;
  Token->TokenCode = tkIdentifier;
  if (ADbVendor == dbvOracle) {
    const TSourceToken* after = Token->OwnerList->NthSolidTokenFrom(Token, 1);
    if (after && after->Text == u"(") Token->TokenCode = old;
  }
}

}  // namespace qs
