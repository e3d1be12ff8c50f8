#include "printer/pp_tsql.h"

#include "nodes/fmtopt.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes_shared.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "printer/pp_tsql_util.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

using namespace tsqlpp;

namespace {

template <class P>
TCustomPP* NewPrinter(TLz_Node* Owner) {
  return new P(Owner);
}

}  // namespace

void InstallTsqlPrinters() {
  TLzMssqlServices& s = LzMssqlServices;
  s.NewStmtPrinter = &NewPrinter<_TMssqlStmtPP>;
  s.NewOptDeclarationExprPrinter = &NewPrinter<_TMssql_opt_declaration_exprPP>;
  s.NewParameterDeclPrinter = &NewPrinter<_TMssql_ParameterDeclPP>;
  s.NewDeclareVarPrinter = &NewPrinter<_TMssql_declare_varPP>;
  s.NewUsePrinter = &NewPrinter<TMssqlUsePP>;
  s.NewGoPrinter = &NewPrinter<TMssqlGoPP>;
  s.NewBlockPrinter = &NewPrinter<TMssqlBlockPP>;
  s.NewIfElsePrinter = &NewPrinter<TMssqlIfElsePP>;
  s.NewReturnPrinter = &NewPrinter<TMssqlReturnPP>;
  s.NewPrintPrinter = &NewPrinter<TMssqlPrintPP>;
  s.NewCreateProcedurePrinter = &NewPrinter<TMssqlCreateProcedurePP>;
  s.NewCreateFunctionPrinter = &NewPrinter<TMssqlCreateFunctionPP>;
  s.NewCreateTriggerPrinter = &NewPrinter<TMssqlCreateTriggerPP>;
  s.NewDeclarePrinter = &NewPrinter<TMssqlDeclarePP>;
  s.NewDummyStmtPrinter = &NewPrinter<TMssqlDummyStmtPP>;
  s.NewFetchPrinter = &NewPrinter<TMssqlFetchPP>;
  s.NewWithasPrinter = &NewPrinter<TMssqlWithasPP>;
  s.NewSetPrinter = &NewPrinter<TMssqlSetPP>;
  s.NewExecutePrinter = &NewPrinter<TMssqlExecutePP>;
}

// ---------------------------------------------------------------------------------
// Statement wrapper

void _TMssqlStmtPP::PrettyText(std::u16string& Text) {
  auto* w = OwnerOf<_TMssqlStmt>(this, u"_TMssqlStmt", Text);
  if (!w) return;
  // A nested statement that cannot be formatted keeps its source text.
  TPrintDepthGuard depth;
  NestedStatementText(w->SqlStatement.get(), Text);
}

// ---------------------------------------------------------------------------------
// BEGIN ... END

void TMssqlBlockPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = AnalysedOwner<TMssqlBlock>(this, u"TMssqlBlock", Text);
  if (!s) return;
  PrintingScope printing(s);
  TLz_Node* root = s->GetRootNode();
  std::u16string t = OwnTokText(root, 0);
  std::u16string b;
  for (TCustomSqlStatement* st : *s->Statements) {
    std::u16string x = NestedStatementText(st);
    if (st->SqlStatementType == sstErrorStmt) x = TrimBlanksAndBreaks(x);
    b += x;
    EnsureLineBreakInPlace(b);
  }
  std::u16string body = EnsureLineBreak(EnsureLineBreak(t) + Blanks(2) + IndentText(b, 2));
  // With tabs on, the two blanks that indenting leaves after the last statement are not taken
  // away: they stay as a line of their own before END, which users of tab mode know.
  if (GlobalFmtOpt->usetab) body += Blanks(2) + CrLf;
  Text = body + OwnTokText(root, 1);
}

// ---------------------------------------------------------------------------------
// IF, IF ... ELSE, WHILE, IF UPDATE()

void TMssqlIfElsePP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = AnalysedOwner<TMssqlIfElse>(this, u"TMssqlIfElse", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  TLz_Node* root = s->GetRootNode();
  std::u16string t = OwnTokText(root, 0);
  if (s->UpdateTests) {
    const int32_t n = s->UpdateTests->Count();
    for (int32_t i = 0; i < n; ++i) {
      auto* e = dynamic_cast<TLz_DummyNode*>(s->UpdateTests->Items(i));
      if (!e) continue;
      t += SpaceChar + TokenText(e->TokenSlot1) + TokenText(e->TokenSlot2) +
           TokenText(e->TokenSlot3) + TokenText(e->TokenSlot4);
      if (i + 1 < n) t += SpaceChar + SeparatorText(s->UpdateTests->Items(i + 1));
    }
    Text = t;
    return;
  }
  t += SpaceChar + IndentText(NodePrettyText(s->Condition), LastLineLength(t) + 1);
  t = EnsureLineBreak(t) + Blanks(2) + IndentText(NodePrettyText(s->ThenStmt), 2);
  if (s->HasElse) {
    t = EnsureLineBreak(EnsureLineBreak(t) + SpaceChar + OwnTokText(root, 1)) + Blanks(2) +
        IndentText(NodePrettyText(s->ElseStmt), 2);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// RETURN, PRINT, USE, GO

void TMssqlReturnPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlReturn>(this, u"TMssqlReturn", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  Text = OwnTokText(s->GetRootNode(), 0);
  if (s->ReturnExpr) Text += SpaceChar + NodePrettyText(s->ReturnExpr);
}

void TMssqlPrintPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlPrint>(this, u"TMssqlPrint", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  Text = OwnTokText(s->GetRootNode(), 0);
  if (s->PrintExpr) Text += SpaceChar + NodePrettyText(s->PrintExpr);
}

void TMssqlUsePP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlUse>(this, u"TMssqlUse", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  Text = OwnTokText(s->GetRootNode(), 0);
  if (s->DatabaseToken) Text += SpaceChar + TokenText(s->DatabaseToken);
}

void TMssqlGoPP::PrettyText(std::u16string& Text) {
  auto* s = OwnerOf<TMssqlGo>(this, u"TMssqlGo", Text);
  if (!s) return;
  const TSourceToken* go = OwnTok(s->GetRootNode(), 0);
  // The repeat count stays on GO's line: on the next line it would begin the next batch.
  const TSourceToken* last = s->ArgumentToken ? s->ArgumentToken : go;
  const bool wrapsComments = GlobalFmtOpt->compactmode == cpmugly || GlobalFmtOpt->compactmode == cpmpp;
  if (!wrapsComments || !go || !last->OwnerList || last->PosInList < 0) {
    Text = TokenText(go);
    if (s->ArgumentToken) Text += SpaceChar + TokenText(s->ArgumentToken);
    return;
  }
  // The compact modes write the comments as block comments, which the tools that run
  // scripts do not take on a GO line: they follow GO on one line of their own.
  Text = CasedTokenText(go);
  if (s->ArgumentToken) Text += SpaceChar + CasedTokenText(s->ArgumentToken);
  std::u16string comments;
  const TSourceTokenList& tokens = *last->OwnerList;
  for (int32_t i = last->PosInList + 1; i < tokens.Count(); ++i) {
    const TSourceToken* t = tokens.Items(i);
    if (t->TokenType == ttWhitespace || t->TokenType == ttNewline) continue;
    if (t->TokenType != ttLineComment && t->TokenType != ttBlockComment) break;
    if (!comments.empty()) comments += SpaceChar;
    comments += t->TokenType == ttLineComment ? WrapLineComment(t->Text) : t->Text.str();
  }
  if (!comments.empty()) Text += CrLf + comments;
}

// ---------------------------------------------------------------------------------
// FETCH

void TMssqlFetchPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlFetch>(this, u"TMssqlFetch", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  TLz_Node* root = s->GetRootNode();
  std::u16string t = OwnTokText(root, 0);
  if (s->Orientation) t += SpaceChar + JoinOwnTokens(s->Orientation);
  if (s->IsGlobal) t += SpaceChar + OwnTokText(root, 1);
  t += SpaceChar + TokenText(s->CursorToken);
  if (s->IntoClause) {
    t = NextLine(t) + OwnTokText(s->IntoClause, 0);
    std::u16string vars;
    ListPrettyText(s->IntoClause->Items, vars);
    t += SpaceChar + IndentText(vars, LastLineLength(t) + 1);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// Statements kept as tokens

namespace {

// The solid tokens of a kept list, one blank after each but the last, none around periods.
// Where the blank would make two operators one ("<" and ">" as written apart over a tab or a
// line break), a tab stands between them instead.
std::u16string KeptTokensText(const TSourceTokenList& Tokens) {
  std::u16string r;
  const int32_t n = Tokens.Count();
  for (int32_t i = 0; i < n; ++i) {
    const TSourceToken* t = Tokens.Items(i);
    if (IsLayoutToken(t)) continue;
    const std::u16string text = TokenText(t);
    if (!r.empty() && r.back() == u' ' &&
        BlankJoins(std::u16string_view(r).substr(0, r.size() - 1), text))
      r.back() = u'\t';
    AppendApart(r, text);
    const bool last = i == n - 1;
    const bool beforePeriod = !last && Tokens.Items(i + 1)->TokenType == ttPeriod;
    if (t->TokenType != ttPeriod && !last && !beforePeriod) r += SpaceChar;
  }
  return r;
}

}  // namespace

void TMssqlDummyStmtPP::PrettyText(std::u16string& Text) {
  auto* s = OwnerOf<TMssqlDummyStmt>(this, u"TMssqlDummyStmt", Text);
  if (!s) return;
  Text.clear();
  TLz_Node* root = s->GetRootNode();
  if (!root) return;
  switch (s->SqlStatementType) {
    case sstMssqlDummyStmt:
    case sstDropStmt:
    case sstRaiserrorStmt:
    case sstErrorStmt:
    case sstMssqlTruncateTable:
      if (auto* node = dynamic_cast<_TMssqlDummyStmt*>(root)) Text = KeptTokensText(*node->RawTokens);
      // Empty, the statement stays empty, so that its source text stands for it.
      if (!Text.empty()) Text += KeptLineEnd();
      break;
    case sstMssqlBreak:
    case sstMssqlContinue:
      Text = OwnTokText(root, 0);
      break;
    case sstMssqlOpen:
    case sstMssqlClose:
    case sstMssqlDeallocate:
      Text = OwnTokText(root, 0);
      if (s->IsGlobal) Text += SpaceChar + OwnTokText(root, 1);
      Text += SpaceChar + TokenText(s->CursorToken);
      break;
    case sstBeginTranStmt:
      Text = JoinOwnTokens(root);
      break;
    case sstMssqlCommit:
    case sstMssqlRollback:
    case sstMssqlSaveTrans:
      Text = OwnTokText(root, 0);
      if (s->TranForm >= 2 && s->TranForm <= 4) Text += SpaceChar + OwnTokText(root, 1);
      if (s->TranName) Text += SpaceChar + TokenText(s->TranName);
      break;
    case sstMssqlLabel: {
      // Unlike the kept lists, periods get no special treatment here.
      const int32_t n = root->Tokens->Count();
      for (int32_t i = 0; i < n; ++i) {
        const TSourceToken* t = root->Tokens->Items(i);
        if (IsLayoutToken(t)) continue;
        // The client takes a line that starts with go: for a GO command it refuses; one the
        // input started so stays first on its line when the output is folded, and reads alike.
        if (Text.empty() && StartsWithGoWord(t->Text.view()) && t->OwnerList &&
            t->OwnerList->FirstOnLine(t->PosInList, true))
          Text += KeptLineEnd();
        Text += TokenText(t);
        if (i != n - 1) Text += SpaceChar;
      }
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// WITH name AS (query)

void TMssqlWithasPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlWithas>(this, u"TMssqlWithas", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  TLz_Node* root = s->GetRootNode();
  std::u16string t = OwnTokText(root, 0) + SpaceChar + IndentText(NodePrettyText(s->CteNode), 5) +
                     SpaceChar + OwnTokText(root, 1);
  if (s->QueryStatement)
    t = NextLine(t) + Blanks(2) + IndentText(NestedStatementText(s->QueryStatement.get()), 2);
  Text = t;
}

}  // namespace qs
