// CREATE PROCEDURE, CREATE FUNCTION and CREATE TRIGGER, with the parameter printers.
#include <algorithm>

#include "nodes/fmtopt.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "printer/pp_ddl.h"
#include "printer/pp_tsql.h"
#include "printer/pp_tsql_util.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

using namespace tsqlpp;

namespace {

// Width of the comma prefix a later item carries in the stacked styles.
int32_t CommaPrefixWidth(uint8_t Lfc) {
  // Matches the d used for DECLARE: the before-comma styles take 1 column, or 2 with a trailing
  // blank, and every other style takes 0.
  if (Lfc == lfcBeforeComma) return 1;
  if (Lfc == lfcBeforeCommaWithSpace) return 2;
  return 0;
}

// Appends separator S between two items of a parameter or column list.
void PlaceSeparator(std::u16string& P, const std::u16string& S, uint8_t Style, uint8_t Lfc,
                    bool ItemSpansLines) {
  // Separator placement is handed on only for the style and lfc pairs that ListSeparatorPlaced
  // accepts; every other pair appends the separator inline.
  if (ListSeparatorPlaced(Style, Lfc)) PlaceListSeparator(P, S, Style, Lfc, ItemSpansLines);
  else P += S;
}

// Counts the parameter name as it is spelled in the source. Non-parameter items and missing tokens
// count 0.
size_t RawNameLength(TLzVisitedAbs* Item) {
  auto* p = dynamic_cast<_TMssql_ParameterDecl*>(Item);
  return p && p->ParamToken ? p->ParamToken->Text.size() : 0;
}

// The parameters of a routine, names padded so that the data types line up when stacked.
std::u16string ParameterBlock(TLz_List* Params) {
  // An empty list gives an empty string, and the routine printers test for that to choose their
  // layout.
  std::u16string p;
  const int32_t n = ListCount(Params);
  if (n == 0) return p;
  int32_t m = 0, d = 0;
  if (GlobalFmtOpt->DeclListStyle == lsStacked) {
    m = static_cast<int32_t>(RawNameLength(Params->Items(0)));
    d = CommaPrefixWidth(GlobalFmtOpt->DeclListLfc);
    for (int32_t i = 1; i < n; ++i) {
      auto* node = NodeOf(Params->Items(i));
      // Only later items whose node kind is nkMssqlParameterDecl can widen the column; the first
      // item is measured whatever its kind, and counts 0 if it is not a parameter.
      if (node && node->NodeKind == nkMssqlParameterDecl)
        m = std::max(m, static_cast<int32_t>(RawNameLength(node)) + d);
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    auto* item = NodeOf(Params->Items(i));
    std::u16string t;
    if (item) {
      item->CreatePrinter();
      // Each printer is created before its NameWidth is set, so the padding reaches the parameter
      // printer. The first item gets m, and later items get m - d to leave room for the comma
      // prefix.
      if (item->Printer) item->Printer->NameWidth = i == 0 ? m : m - d;
      item->PrettyText(t);
    }
    const bool lines = AppendListItem(p, std::move(t));
    if (i + 1 < n)
      PlaceSeparator(p, SeparatorText(Params->Items(i + 1)), GlobalFmtOpt->DeclListStyle,
                     GlobalFmtOpt->DeclListLfc, lines);
  }
  return p;
}

// Body statements, each on a line of its own.
std::u16string BodyLines(const TLzStatementList& Statements) {
  std::u16string b;
  // Each statement is trimmed of surrounding blanks and line breaks and then ended with CrLf, so
  // the body always ends with a line break.
  for (TCustomSqlStatement* s : Statements) b += TrimBlanksAndBreaks(NestedStatementText(s)) + CrLf;
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------------
// VARYING, = default, OUTPUT

void _TMssql_opt_declaration_exprPP::PrettyText(std::u16string& Text) {
  auto* o = OwnerOf<_TMssql_opt_declaration_expr>(this, u"_TMssql_opt_declaration_expr", Text);
  if (!o) return;
  std::u16string t;
  // Every part starts with its own blank, so the parameter printer appends this text without
  // adding one.
  if (o->HasVarying) t = SpaceChar + OwnTokText(o, 0);
  // The default expression is indented by 3, the width of the blank, the equals sign and the blank
  // in front of it.
  if (o->DefaultExpr)
    t += SpaceChar + TokenText(o->EqualToken) + SpaceChar +
         IndentText(NodePrettyText(o->DefaultExpr), 3);
  // OUTPUT is taken from the node's last own token.
  if (o->HasOutput) t += SpaceChar + LastOwnTokText(o);
  Text = t;
}

// ---------------------------------------------------------------------------------
// One parameter

void _TMssql_ParameterDeclPP::PrettyText(std::u16string& Text) {
  auto* p = OwnerOf<_TMssql_ParameterDecl>(this, u"_TMssql_ParameterDecl", Text);
  if (!p) return;
  // The name keeps its spelling; the comments after it still follow it.
  const std::u16string raw = p->ParamToken ? p->ParamToken->Text.str() : std::u16string();
  std::u16string t = PadToWidth(NameWidth, raw, GlobalFmtOpt->ParamDeclAlign == aoLeft);
  // The substring keeps only what follows the name in RawTextWithComments, that is, the comments
  // written after it.
  std::u16string comments = RawTextWithComments(p->ParamToken).substr(raw.size());
  // Padding already parts the name from a comment written after it; the comment's own
  // blank on top would add one more each time the output is formatted again.
  if (t.size() > raw.size() && !comments.empty() && comments[0] == u' ') comments.erase(0, 1);
  t += comments;
  if (p->AsToken) t += SpaceChar + TokenText(p->AsToken);
  t += SpaceChar + NodePrettyText(p->DataType);
  // The options text brings its own leading blanks, so none is added here. It is indented to the
  // current line length so that a default spanning several lines lines up.
  if (p->Options) t += IndentText(NodePrettyText(p->Options), LastLineLength(t));
  Text = t;
}

// ---------------------------------------------------------------------------------
// CREATE PROCEDURE

void TMssqlCreateProcedurePP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlCreateProcedure>(this, u"TMssqlCreateProcedure", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  auto* root = dynamic_cast<_TMssqlCreateProcedure*>(s->GetRootNode());
  std::u16string h = TokenText(s->CreateKeyword) + SpaceChar + TokenText(s->ProcedureKeyword);
  // w is the width of the CREATE PROCEDURE keywords. Parameters that go onto their own lines start
  // at column w, under the blank before the name.
  const int32_t w = static_cast<int32_t>(h.size());
  h += SpaceChar + NodePrettyText(s->ProcedureName);
  int32_t k = 0;
  // A procedure number takes own token 0, so the indexes of the parenthesis tokens move up by one
  // through k.
  if (s->NumberToken) {
    h += OwnTokText(root, 0) + TokenText(s->NumberToken);
    k = 1;
  }
  if (s->ParamsInParens) h += OwnTokText(root, k);
  const std::u16string p = ParameterBlock(s->Parameters);
  if (s->ParamsInParens) {
    // With empty parentheses the opening and closing tokens stand apart by a blank on the header
    // line; otherwise the parameters go to the next line and the closing token follows the last
    // one.
    if (p.empty())
      h += SpaceChar + OwnTokText(root, k + 1);
    else
      h = NextLine(h) + Blanks(w) + IndentText(p, w) + OwnTokText(root, k + 1);
  } else if (!p.empty()) {
    h = NextLine(h) + Blanks(w) + IndentText(p, w);
  }
  // The WITH options and the FOR REPLICATION clause each get their own line, but only when their
  // IntSlot1 is nonzero.
  if (root && root->WithOptions && root->WithOptions->IntSlot1 != 0)
    h = NextLine(h) + JoinOwnTokens(root->WithOptions);
  if (root && root->ForReplication && root->ForReplication->IntSlot1 != 0)
    h = NextLine(h) + JoinOwnTokens(root->ForReplication);
  // The last own token stands alone on its line, and the body follows it indented by two.
  h = NextLine(NextLine(h) + LastOwnTokText(root));
  Text = h + Blanks(2) + IndentText(BodyLines(*s->Statements), 2);
}

// ---------------------------------------------------------------------------------
// CREATE FUNCTION

void TMssqlCreateFunctionPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlCreateFunction>(this, u"TMssqlCreateFunction", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  auto* root = dynamic_cast<_TMssqlCreateFunction*>(s->GetRootNode());
  std::u16string h = TokenText(s->CreateKeyword) + SpaceChar + OwnTokText(root, 0);
  // w is the width of CREATE plus own token 0. With parameters, the opening token goes to a new
  // line at column w and the parameters are indented to w + 1, so their later lines sit just after
  // it.
  const int32_t w = static_cast<int32_t>(h.size());
  h += SpaceChar + NodePrettyText(s->FunctionName);
  const std::u16string p = ParameterBlock(s->Parameters);
  if (p.empty())
    h += OwnTokText(root, 1) + SpaceChar + OwnTokText(root, 2);
  else
    h = EnsureLineBreak(h) + Blanks(w) + OwnTokText(root, 1) + IndentText(p, w + 1) +
        OwnTokText(root, 2);
  // Own token 3 starts a new line, and the return type follows on that line.
  h = EnsureLineBreak(h) + OwnTokText(root, 3);
  // ReturnKind 1 prints a data type. Otherwise a ReturnsTable node with IntSlot1 1 prints a single
  // token, and with IntSlot1 2 it prints a table definition whose columns are indented to the end
  // of the header line.
  if (s->ReturnKind == 1) {
    h += SpaceChar + NodePrettyText(s->ReturnType);
  } else if (TLz_DummyNode* rt = s->ReturnsTable) {
    if (rt->IntSlot1 == 1) {
      h += SpaceChar + OwnTokText(rt, 0);
    } else if (rt->IntSlot1 == 2) {
      h += SpaceChar + OwnTokText(rt, 0) + SpaceChar + OwnTokText(rt, 1) + OwnTokText(rt, 2);
      // The result columns and table constraints in the order they were written.
      const std::u16string columns = TableElementsText(TableElementsInOrder(
          rt->Items, s->TargetTable->Fields.get(), s->TargetTable->Constraints.get()));
      h += IndentText(columns, LastLineLength(h)) + OwnTokText(rt, 3);
    }
  }
  if (root && root->WithOptions && root->WithOptions->IntSlot1 != 0)
    h = EnsureLineBreak(h) + JoinOwnTokens(root->WithOptions);
  if (s->AsToken) h = EnsureLineBreak(h) + TokenText(s->AsToken);
  // BodyKind 1 prints a block and BodyKind 2 a single return statement, each indented by two.
  // Other kinds end the text after AS.
  if (s->BodyKind == 1)
    h = EnsureLineBreak(h) + Blanks(2) + IndentText(NestedStatementText(s->Block.get()), 2);
  else if (s->BodyKind == 2)
    h = EnsureLineBreak(h) + Blanks(2) + IndentText(NestedStatementText(s->ReturnStmt.get()), 2);
  Text = h;
}

// ---------------------------------------------------------------------------------
// CREATE TRIGGER

void TMssqlCreateTriggerPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlCreateTrigger>(this, u"TMssqlCreateTrigger", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  auto* root = dynamic_cast<_TMssqlCreatetrigger*>(s->GetRootNode());
  // When the root node is not a trigger node, the output is left empty.
  if (!root) {
    Text.clear();
    return;
  }
  std::u16string h = TokenText(root->CreateKeyword) + SpaceChar + TokenText(root->TriggerKeyword) +
                     SpaceChar + NodePrettyText(root->TriggerName);
  // The ON table, the encryption option, the timing clause, WITH APPEND and NOT FOR REPLICATION
  // each start a line of their own when present.
  h = EnsureLineBreak(h) + TokenText(root->OnToken) + SpaceChar + NodePrettyText(root->TableName);
  if (TLz_DummyNode* e = root->WithEncryption)
    h = EnsureLineBreak(h) + TokenText(e->TokenSlot1) + SpaceChar + TokenText(e->TokenSlot2);
  if (TLz_DummyNode* timing = root->TimingClause) {
    h = EnsureLineBreak(h) + TokenText(timing->TokenSlot1);
    if (timing->TokenSlot2) h += SpaceChar + TokenText(timing->TokenSlot2);
  }
  std::u16string events;
  ListPrettyText(root->Actions, events);
  // The trigger events follow the timing words on the same line, after one blank.
  h += SpaceChar + events;
  if (TLz_DummyNode* a = root->WithAppend)
    h = EnsureLineBreak(h) + TokenText(a->TokenSlot1) + SpaceChar + TokenText(a->TokenSlot2);
  if (TLz_DummyNode* r = root->NotForReplication)
    h = EnsureLineBreak(h) + TokenText(r->TokenSlot1) + SpaceChar + TokenText(r->TokenSlot2) +
        SpaceChar + TokenText(r->TokenSlot3);
  h = EnsureLineBreak(h) + TokenText(root->AsToken);
  // AS stands on its own line, and the body statements follow it, indented by two.
  Text = EnsureLineBreak(h) + Blanks(2) + IndentText(BodyLines(*s->Statements), 2);
}

}  // namespace qs
