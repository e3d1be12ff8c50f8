// Printers of PL/SQL statements: IF, loops, FORALL, CASE, and the simple statements. Nested
// statement lists go on the line after their keyword, two blanks in; conditions that run
// over several lines continue under their own first character, wherever a comment after the
// keyword left that character.
#include "nodes/fmtopt.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes_shared.h"
#include "printer/pp_plsql.h"
#include "printer/pp_plsql_util.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_stmt.h"

namespace qs {

using namespace plsqlpp;

namespace {

// Keyword, line break, then the section two blanks in. A comment after the keyword may
// already end the line; a second break would add an empty line on every run.
std::u16string SectionBelow(const std::u16string& Head, TLz_Node* Section) {
  // The first line of the section gets its two blanks from Blanks(2); Indent shifts its remaining
  // lines by the same two.
  return Break(Head) + Blanks(2) + Indent(Pretty(Section), 2);
}

// The bounds of a FOR loop around their "..", without blanks unless a bound would run
// together with it ("1..:n" reads as the operator "..:").
std::u16string Range(TLz_Node* Lower, const std::u16string& Dots, TLz_Node* Upper) {
  // AppendApart decides for each joint whether a blank is needed, so "1..10" stays tight while a
  // bound such as ":n" is kept apart.
  std::u16string r = Pretty(Lower);
  AppendApart(r, Dots);
  AppendApart(r, Pretty(Upper));
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------------
// IF, ELSIF

void TLzPlsql_IfStmtPP::PrettyText(std::u16string& Text) {
  // Lays out IF condition THEN with the body below, the ELSIF clauses each at the IF's column, an
  // optional ELSE section, then END IF. Token indices depend on ELSE: with it, tokens 2 to 4 are
  // ELSE, END and IF; without it, tokens 2 and 3 are END and IF.
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_IfStmt>(this, u"TLzPlsql_IfStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s);
  t += TokAt(s, 0) + u" ";
  // The condition's further lines continue under its first character, at the column after "IF ".
  t += Indent(Pretty(s->Condition), Col(t));
  t = SectionBelow(t + u" " + TokAt(s, 1), s->ThenBody.get());
  if (s->ElsifList) {
    std::u16string e;
    const int32_t n = s->ElsifList->Count();
    for (int32_t i = 0; i < n; ++i) {
      // Each clause is printed by the ELSIF printer, and clauses are separated only by line
      // breaks, with no extra indentation.
      e += ItemPrettyText(s->ElsifList->Items(i));
      if (i < n - 1) EnsureLineBreakInPlace(e);
    }
    t = Break(t) + e;
  }
  if (s->ElseStatements) {
    t = SectionBelow(Break(t) + TokAt(s, 2), s->ElseBody.get());
    t = Break(t) + TokAt(s, 3) + u" " + TokAt(s, 4);
  } else {
    t = Break(t) + TokAt(s, 2) + u" " + TokAt(s, 3);
  }
  t += Tok(s->TerminatorToken);
  Text = t;
}

// Same head layout as IF: the condition continues under its first character, and the body sits
// below, two blanks in.
void TLzPlsql_ElsifStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ElsifStmt>(this, u"TLzPlsql_ElsifStmt", Text);
  if (!s) return;
  const std::u16string head = TokAt(s, 0) + u" ";
  Text = SectionBelow(head + Indent(Pretty(s->Condition), Col(head)) + u" " + TokAt(s, 1), s->Body.get());
}

// ---------------------------------------------------------------------------------
// Loops

void TLzPlsql_LoopStmtPP::PrettyText(std::u16string& Text) {
  // Prints every loop kind. The body is indented once, up front, and each head is followed by the
  // body on its own lines, then END LOOP at the loop's column, an optional end label and the
  // terminator. The token indices of END and LOOP depend on how many head tokens the kind has.
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_LoopStmt>(this, u"TLzPlsql_LoopStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s);
  const std::u16string body = Indent(Pretty(s->Body.get()), 2);
  // FOR i IN: the head that every FOR loop shares.
  const std::u16string forIn = TokAt(s, 0) + u" " + Tok(s->IndexToken) + u" " + TokAt(s, 1);
  // The body below the head, then END LOOP at the loop's column (the FOR loops).
  auto forBody = [&](const std::u16string& Head, int32_t EndIndex) {
    const std::u16string b = Break(Head) + Blanks(2) + body;
    return Break(b) + TokAt(s, EndIndex) + u" " + TokAt(s, EndIndex + 1);
  };
  switch (s->LoopKind) {
    case TLzPlsql_LoopStmt::lkBasic:
      // Basic loop: token 0 opens it, and tokens 1 and 2 close it.
      t += Break(Break(TokAt(s, 0)) + Blanks(2) + body) + TokAt(s, 1) + u" " + TokAt(s, 2);
      break;
    case TLzPlsql_LoopStmt::lkWhile: {
      const std::u16string h =
          t + TokAt(s, 0) + u" " + Pretty(s->WhileCondition) + u" " + TokAt(s, 1);
      t = Break(Break(h) + Blanks(2) + body) + TokAt(s, 2) + u" " + TokAt(s, 3);
      break;
    }
    // Tokens: 0 is FOR, 1 is IN, 2 is the dots between the bounds, 3 opens the body, and 4 and 5
    // end the loop.
    case TLzPlsql_LoopStmt::lkFor:
      t = forBody(t + forIn + u" " + Range(s->LowerBound, TokAt(s, 2), s->UpperBound) + u" " +
                      TokAt(s, 3),
                  4);
      break;
    // The reverse keyword is token 2, so every later index moves up by one compared with the plain
    // FOR.
    case TLzPlsql_LoopStmt::lkForReverse:
      t = forBody(t + forIn + u" " + TokAt(s, 2) + u" " +
                      Range(s->LowerBound, TokAt(s, 3), s->UpperBound) + u" " + TokAt(s, 4),
                  5);
      break;
    case TLzPlsql_LoopStmt::lkForQuery: {
      // The query continues at c + 1, one column past "FOR i IN" and its blank. Its loop keyword,
      // token 2, goes on a line of its own after the query.
      const int32_t c = Col(t + forIn);
      std::u16string h =
          t + forIn + u" " + Indent(NestedStatementText(s->SelectStatement), c + 1);
      t = forBody(Break(h) + TokAt(s, 2), 3);
      break;
    }
    case TLzPlsql_LoopStmt::lkForCursor:
    case TLzPlsql_LoopStmt::lkForQualified:
      t = forBody(t + forIn + u" " + Pretty(s->CursorName) + u" " + TokAt(s, 2), 3);
      break;
    // Cursor arguments sit between tokens 2 and 3 with no blank before them, which pushes the end
    // tokens to 4 and 5.
    case TLzPlsql_LoopStmt::lkForCursorArgs:
      t = forBody(t + forIn + u" " + Pretty(s->CursorName) + TokAt(s, 2) +
                      ListText(s->CursorArgs) + TokAt(s, 3) + u" " + TokAt(s, 4),
                  5);
      break;
    // An unknown kind prints only the label prefix, the end label and the terminator.
    default:
      break;
  }
  if (s->LoopEndLabelToken) t += u" " + Tok(s->LoopEndLabelToken);
  t += Tok(s->TerminatorToken);
  Text = t;
}

void TLzPlsql_ForallStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ForallStmt>(this, u"TLzPlsql_ForallStmt", Text);
  if (!s) return;
  // The bounds are optional; when present, token 2 joins them with no blanks. The DML statement
  // goes on the next line, two blanks in.
  std::u16string t = TokAt(s, 0) + u" " + Tok(s->IndexToken) + u" " + TokAt(s, 1);
  if (s->LowerBound)
    t += u" " + Pretty(s->LowerBound) + TokAt(s, 2) + Pretty(s->UpperBound);
  Text = Break(t) + Blanks(2) + Indent(Pretty(s->SqlStmt), 2);
}

// ---------------------------------------------------------------------------------
// CASE

void TLzPlsql_CaseStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_CaseStmt>(this, u"TLzPlsql_CaseStmt", Text);
  if (!s) return;
  // The CASE expression printer lays out the whole body. The statement adds its token 0 after the
  // expression's closing token, then an optional end label.
  std::u16string t = LabelPrefix(s) + Pretty(s->CaseExpr) + u" " + TokAt(s, 0);
  if (s->CaseEndLabelToken) t += u" " + Indent(Tok(s->CaseEndLabelToken), Col(t) + 1);
  t += Tok(s->TerminatorToken);
  Text = t;
}

// The selector is optional, which distinguishes a simple CASE from a searched one. WHEN clauses
// sit two blanks in, ELSE at the same depth, and the closing token at CASE's column. In ELSE,
// statements win over a value when both are set.
void TLzPlsql_CaseExprPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_CaseExpr>(this, u"TLzPlsql_CaseExpr", Text);
  if (!s) return;
  std::u16string t = TokAt(s, 0);
  if (s->Selector) t += u" " + Indent(Pretty(s->Selector), Col(t) + 1);
  std::u16string w;
  const int32_t n = ListCount(s->WhenClauses);
  for (int32_t i = 0; i < n; ++i) {
    w += ItemPrettyText(s->WhenClauses->Items(i));
    if (i < n - 1) EnsureLineBreakInPlace(w);
  }
  t = Break(t) + Blanks(2) + Indent(w, 2);
  if (s->ElsePart) {
    t = Break(t) + Blanks(2) + Tok(s->ElsePart->TokenSlot1);
    if (s->ElseStatements)
      t += u" " + Indent(Pretty(s->ElseBody.get()), Col(t) + 1);
    else if (s->ElseValue)
      t += u" " + Indent(Pretty(s->ElseValue), Col(t) + 1);
  }
  Text = Break(t) + TokAt(s, 1);
}

void TLzPlsql_CaseExprWhenClausePP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_CaseExprWhenClause>(this, u"TLzPlsql_CaseExprWhenClause", Text);
  if (!s) return;
  std::u16string t = TokAt(s, 0) + u" ";
  // THEN follows the condition; the body or result then starts on the same line after two blanks,
  // and its further lines continue at that column.
  t += Indent(Pretty(s->Condition), Col(t)) + u" " + TokAt(s, 1);
  if (s->Statements)
    t += Blanks(2) + Indent(Pretty(s->Body.get()), Col(t) + 2);
  else if (s->ResultValue)
    t += Blanks(2) + Indent(Pretty(s->ResultValue), Col(t) + 2);
  Text = t;
}

// ---------------------------------------------------------------------------------
// Simple statements

void TLzPlsql_AssignStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_AssignStmt>(this, u"TLzPlsql_AssignStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + Pretty(s->Target) + u" " + TokAt(s, 0);
  // The value's further lines continue one column past the assignment token and its blank.
  t += u" " + Indent(Pretty(s->Value), Col(t) + 1);
  Text = t + Tok(s->TerminatorToken);
}

// Joins the name parts, dot and name with AppendApart, so a blank appears only where tokens would
// otherwise merge.
void TLzPlsql_ExprLeftSidePP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ExprLeftSide>(this, u"TLzPlsql_ExprLeftSide", Text);
  if (!s) return;
  std::u16string p;
  if (s->NameParts) p = ListText(s->NameParts);
  AppendApart(p, Tok(s->DotToken));
  // The indexed form puts the name token between tokens 0 and 1 and returns early, so
  // QualifiedName is never used for it.
  if (s->IsIndexed) {
    AppendApart(p, TokAt(s, 0));
    AppendApart(p, Tok(s->NameToken));
    Text = p + TokAt(s, 1);
    return;
  }
  std::u16string n = Tok(s->NameToken);
  // When a qualified name is present, it replaces the plain name token.
  if (s->QualifiedName) n = Pretty(s->QualifiedName);
  AppendApart(p, n);
  Text = p;
}

void TLzPlsql_ProcBasicStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ProcBasicStmt>(this, u"TLzPlsql_ProcBasicStmt", Text);
  if (!s) return;
  // Text is cleared first, so a statement without a call expression prints as empty text.
  Text.clear();
  if (s->CallExpr) Text = Pretty(s->CallExpr) + Tok(s->TerminatorToken);
}

void TLzPlsql_SqlStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_SqlStmt>(this, u"TLzPlsql_SqlStmt", Text);
  if (!s) return;
  // The embedded statement is parsed and analyzed only on first print; the Analyzed flag keeps it
  // from being done twice.
  if (s->SqlStatement && !s->SqlStatement->Analyzed) s->SqlStatement->ParseAndAnalyze(false);
  // The embedded statement brings its own ";".
  Text = LabelPrefix(s) + NestedStatementText(s->SqlStatement);
}

void TLzPlsql_ExitStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ExitStmt>(this, u"TLzPlsql_ExitStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->TargetLabelToken) t += u" " + Tok(s->TargetLabelToken);
  if (s->WhenCondition) {
    t += u" " + TokAt(s, 1) + u" ";
    // The WHEN condition continues under its own first character.
    t += Indent(Pretty(s->WhenCondition), Col(t));
  }
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_GotoStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_GotoStmt>(this, u"TLzPlsql_GotoStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->TargetLabelToken) t += u" " + Tok(s->TargetLabelToken);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_RaiseStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_RaiseStmt>(this, u"TLzPlsql_RaiseStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->ExceptionNameToken) t += u" " + Tok(s->ExceptionNameToken);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_ReturnStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ReturnStmt>(this, u"TLzPlsql_ReturnStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  // The value's further lines continue one column past the keyword and its blank.
  if (s->ReturnValue) t += u" " + Indent(Pretty(s->ReturnValue), Col(t) + 1);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_NullStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_NullStmt>(this, u"TLzPlsql_NullStmt", Text);
  if (!s) return;
  Text = LabelPrefix(s) + TokAt(s, 0) + Tok(s->TerminatorToken);
}

void TLzPlsql_CloseStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_CloseStmt>(this, u"TLzPlsql_CloseStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->CursorNameToken) t += u" " + Tok(s->CursorNameToken);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_OpenStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_OpenStmt>(this, u"TLzPlsql_OpenStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->CursorName) t += u" " + Pretty(s->CursorName);
  // The Arguments flag gates the output, but what is printed between tokens 1 and 2 is
  // ArgumentsExpr.
  if (s->Arguments) t += TokAt(s, 1) + Pretty(s->ArgumentsExpr.get()) + TokAt(s, 2);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_OpenforStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_OpenforStmt>(this, u"TLzPlsql_OpenforStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->CursorVarToken) t += u" " + Tok(s->CursorVarToken);
  t += u" " + TokAt(s, 1);
  if (s->QueryExpr) t += u" " + Indent(Pretty(s->QueryExpr), Col(t) + 1);
  // USING continues in a fixed column, whatever the column of the keyword.
  if (s->UsingList) t += u" " + TokAt(s, 2) + u" " + Indent(Pretty(s->UsingExpr.get()), 7);
  // A static query goes below the statement, two blanks in, with the terminator after its last
  // line.
  if (s->SelectStatement)
    t = Break(t) + Blanks(2) + Indent(NestedStatementText(s->SelectStatement), 2);
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_FetchStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_FetchStmt>(this, u"TLzPlsql_FetchStmt", Text);
  if (!s) return;
  std::u16string t = LabelPrefix(s) + TokAt(s, 0);
  if (s->CursorName) t += u" " + Pretty(s->CursorName);
  if (s->IntoList) t += u" " + TokAt(s, 1) + u" " + Pretty(s->IntoExpr.get());
  Text = t + Tok(s->TerminatorToken);
}

void TLzPlsql_ExecImmeStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* s = OwnerOf<TLzPlsql_ExecImmeStmt>(this, u"TLzPlsql_ExecImmeStmt", Text);
  if (!s) return;
  // The first two tokens, then the SQL expression, whose further lines continue under its first
  // character; INTO follows the same way.
  std::u16string t = TokAt(s, 0) + u" " + TokAt(s, 1) + u" ";
  t += Indent(Pretty(s->SqlExpr), Col(t));
  if (s->IntoList) {
    t += u" " + Tok(s->IntoToken) + u" ";
    t += Indent(Pretty(s->IntoExpr.get()), Col(t));
  }
  if (s->UsingList) {
    // USING starts on a new line, one blank in.
    t = Break(t) + u" " + Tok(s->UsingToken);  // a comment may already end the line
    std::u16string u;
    const int32_t n = s->UsingList->Count();
    for (int32_t i = 0; i < n; ++i) {
      TLzVisitedAbs* item = s->UsingList->Items(i);
      if (auto* bind = dynamic_cast<TLz_DummyNode*>(item)) {
        // IntSlot1 holds the bind mode: IN and OUT print one token before the bind name, IN OUT
        // prints two, and no mode prints none.
        switch (bind->IntSlot1) {
          case TLzPlsql_ExecImmeStmt::bmIn:
          case TLzPlsql_ExecImmeStmt::bmOut:
            u += Tok(bind->TokenSlot2) + u" ";
            break;
          case TLzPlsql_ExecImmeStmt::bmInOut:
            u += Tok(bind->TokenSlot2) + u" " + Tok(bind->TokenSlot3) + u" ";
            break;
          default:
            break;
        }
        u += Tok(bind->TokenSlot1);
      }
      // Separators are added between all items, including items that are not bind holders and so
      // printed nothing.
      if (i < n - 1) u += SeparatorText(s->UsingList->Items(i + 1));
    }
    t += u" " + u;
  }
  if (s->ReturningPart && s->ReturningPart->Items) {
    t = Break(t);
    t = Break(t) + Tok(s->ReturningPart->TokenSlot1) + u" " + Tok(s->ReturningPart->TokenSlot2) +
        u" " + Pretty(s->ReturningExpr.get());
  }
  Text = t + Tok(s->TerminatorToken);
}

// The statement as written: solid tokens in the case options, blanks, line breaks and
// comments once each, as they stand.
void TLzPlsql_DummyStmtPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  Text.clear();
  auto* s = OwnerOf<TLzPlsql_DummyStmt>(this, u"TLzPlsql_DummyStmt", Text);
  if (!s) return;
  // The raw token list is printed as kept source text, so no node printers take part in this
  // statement.
  Text = KeptSourceText(*s->RawTokens);
}

}  // namespace qs
