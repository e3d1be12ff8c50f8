// DECLARE, SET and EXECUTE.
#include <algorithm>

#include "nodes/fmtopt.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes_shared.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "printer/pp_tsql.h"
#include "printer/pp_tsql_util.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

using namespace tsqlpp;

// ---------------------------------------------------------------------------------
// One declared variable

void _TMssql_declare_varPP::PrettyText(std::u16string& Text) {
  // Sets the declared name's width from NameWidth, which TMssqlDeclarePP assigns just before this
  // call (0 unless the list is stacked), and aligns it left only when ParamDeclAlign is aoLeft.
  // VarKind 1 adds a data type and VarKind 2 adds the node's first own token; any other kind
  // prints only the name and the optional AS.
  auto* v = OwnerOf<_TMssql_declare_var>(this, u"_TMssql_declare_var", Text);
  if (!v) return;
  std::u16string t =
      PadToWidth(NameWidth, TokenText(v->VarToken), GlobalFmtOpt->ParamDeclAlign == aoLeft);
  if (v->AsToken) t += SpaceChar + TokenText(v->AsToken);
  if (v->VarKind == 1) {
    t += SpaceChar;
    // Indenting by the current line length puts the later lines of a data type that spans several
    // lines under its first character.
    t += IndentText(NodePrettyText(v->DataType), LastLineLength(t));
  } else if (v->VarKind == 2) {
    t += SpaceChar + OwnTokText(v, 0);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// DECLARE

namespace {

// Measures the name as it is spelled in the source, not as it will be cased. Items that are not
// declared variables, or have no name token, measure 0, so they never widen the column.
size_t RawVarNameLength(TLzVisitedAbs* Item) {
  auto* v = dynamic_cast<_TMssql_declare_var*>(Item);
  return v && v->VarToken ? v->VarToken->Text.size() : 0;
}

}  // namespace

void TMssqlDeclarePP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlDeclare>(this, u"TMssqlDeclare", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  TLz_Node* root = s->GetRootNode();
  std::u16string t = OwnTokText(root, 0);
  // DeclareKind 2 is the cursor form: name, optional mode, own token 1, each option, own token 2,
  // then the query on a line of its own. DeclareKind 1 with at least one variable prints the
  // variable list. Anything else, including an empty variable list, leaves only the first keyword.
  if (s->DeclareKind == 2) {
    t += SpaceChar + TokenText(s->CursorName);
    if (s->CursorMode) t += SpaceChar + TokenText(s->CursorMode);
    t += SpaceChar + OwnTokText(root, 1);
    if (s->CursorOptions)
      for (TLzVisitedAbs* o : *s->CursorOptions) t += SpaceChar + ItemPrettyText(o);
    t += SpaceChar + OwnTokText(root, 2);
    t = NextLine(t) + NestedStatementText(s->CursorQuery.get());
  } else if (s->DeclareKind == 1 && ListCount(s->Variables) > 0) {
    TLz_List* vars = s->Variables;
    const int32_t n = vars->Count();
    const uint8_t style = GlobalFmtOpt->DeclListStyle;
    const uint8_t lfc = GlobalFmtOpt->DeclListLfc;
    int32_t m = 0, d = 0;
    // Later items are measured with d added, because in the before-comma styles their line starts
    // with a comma prefix d columns wide. For example, @a first and @long later with
    // lfcBeforeCommaWithSpace give d = 2 and m = max(2, 5 + 2) = 7. "@a" is then padded to 7, and
    // ", " plus "@long" padded to 5 also reaches 7, so both types start in the same column.
    if (style == lsStacked) {
      m = static_cast<int32_t>(RawVarNameLength(vars->Items(0)));
      d = lfc == lfcBeforeComma ? 1 : lfc == lfcBeforeCommaWithSpace ? 2 : 0;
      for (int32_t i = 1; i < n; ++i)
        m = std::max(m, static_cast<int32_t>(RawVarNameLength(vars->Items(i))) + d);
    }
    std::u16string v;
    for (int32_t i = 0; i < n; ++i) {
      auto* item = NodeOf(vars->Items(i));
      std::u16string x;
      if (item) {
        item->CreatePrinter();
        // The first item gets the full width m, and every later item gets m - d, leaving room for
        // its comma prefix.
        if (item->Printer) item->Printer->NameWidth = i == 0 ? m : m - d;
        item->PrettyText(x);
      }
      // AppendListItem reports whether the item just added spans several lines; the wrapped style
      // needs that to place the separator that follows.
      const bool lines = AppendListItem(v, std::move(x));
      if (i + 1 == n) break;
      const std::u16string sep = SeparatorText(vars->Items(i + 1));
      // The separator that comes before item i + 1 is placed between the two items. The wrapped
      // style hands it to WrapListSeparator. The stacked styles put the line break after the
      // comma, or before it (with or without a following blank). Any other style keeps the
      // separator inline.
      if (style == lsWrapped) {
        WrapListSeparator(v, sep, lines);
      } else if (style == lsStacked && lfc == lfcAfterComma) {
        v += sep;
        EnsureLineBreakInPlace(v);
      } else if (style == lsStacked && lfc == lfcBeforeComma) {
        EnsureLineBreakInPlace(v);
        v += sep;
      } else if (style == lsStacked && lfc == lfcBeforeCommaWithSpace) {
        EnsureLineBreakInPlace(v);
        v += sep + SpaceChar;
      } else {
        v += sep;
      }
    }
    // The whole list starts on the line after DECLARE, indented by two blanks.
    t = NextLine(t) + Blanks(2) + IndentText(v, 2);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// SET

void TMssqlSetPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlSet>(this, u"TMssqlSet", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  // When the root node is not a _TMssqlSet, the output is left empty.
  auto* root = dynamic_cast<_TMssqlSet*>(s->GetRootNode());
  if (!root) {
    Text.clear();
    return;
  }
  std::u16string t;
  const int32_t n = root->Tokens->Count();
  // With no raw tokens, this is the SET variable = form, built from its three tokens. Otherwise
  // the option's solid tokens are joined by single blanks, skipping layout tokens.
  if (n == 0) {
    t = TokenText(root->SetToken) + SpaceChar + TokenText(root->VarToken) + SpaceChar +
        TokenText(root->EqualToken);
  } else {
    for (int32_t i = 0; i < n; ++i) {
      const TSourceToken* tok = root->Tokens->Items(i);
      if (IsLayoutToken(tok)) continue;
      t += TokenText(tok);
      if (i != n - 1) t += SpaceChar;
    }
    // A SET option runs to the end of its line.
    t += KeptLineEnd();
  }
  // The value is indented to one column past the end of the text so far, so its later lines sit
  // under its first character.
  if (root->ValueExpr)
    t += SpaceChar + IndentText(NodePrettyText(root->ValueExpr), LastLineLength(t) + 1);
  // Cursor form: the CURSOR keyword, each non-null option, FOR, then the nested query indented to
  // the column after FOR.
  if (root->CursorQuery) {
    t += SpaceChar + TokenText(root->CursorKeyword);
    for (TSourceToken* o : root->CursorOptions)
      if (o) t += SpaceChar + TokenText(o);
    t += SpaceChar + TokenText(root->ForToken);
    t += SpaceChar +
         IndentText(NestedStatementText(s->CursorStatement.get()), LastLineLength(t) + 1);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// EXEC / EXECUTE

void TMssqlExecutePP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMssqlExecute>(this, u"TMssqlExecute", Text);
  if (!s) return;
  s->PrettyPrinting = 1;
  auto* root = dynamic_cast<_TMssqlExecute*>(s->GetRootNode());
  if (!root) {
    Text.clear();
    return;
  }
  std::u16string t = TokenText(root->ExecToken);
  const int32_t n = ListCount(root->Arguments);
  // String form: own token 0 follows EXEC with no blank, and each argument and each separator
  // token is preceded by a blank. Own token 1 closes the text, and the other parts of the
  // statement are not printed.
  if (root->IsStringForm != 0) {
    t += OwnTokText(root, 0);
    for (int32_t i = 0; i < n; ++i) {
      t += SpaceChar + ItemPrettyText(root->Arguments->Items(i));
      if (i + 1 < n) t += SpaceChar + TokenText(ItemSeparator(root->Arguments->Items(i + 1)));
    }
    Text = t + OwnTokText(root, 1);
    return;
  }
  // A status variable and its equals sign come before the module name.
  if (root->StatusVar)
    t += SpaceChar + TokenText(root->StatusVar) + SpaceChar + TokenText(root->StatusEqual);
  if (root->Module) {
    if (root->Module->NodeSlot1) t += SpaceChar + NodePrettyText(root->Module->NodeSlot1);
    if (root->Module->TokenSlot1) t += SpaceChar + TokenText(root->Module->TokenSlot1);
  }
  // Each argument prints up to three tokens and a value node, each preceded by a blank when
  // present. Items that are not dummy nodes are skipped.
  if (n > 0) {
    std::u16string a;
    for (int32_t i = 0; i < n; ++i) {
      auto* arg = dynamic_cast<TLz_DummyNode*>(root->Arguments->Items(i));
      if (!arg) continue;
      if (arg->TokenSlot1) a += SpaceChar + TokenText(arg->TokenSlot1);
      if (arg->TokenSlot2) a += SpaceChar + TokenText(arg->TokenSlot2);
      if (arg->NodeSlot1) {
        bool first = true;
        // The value's words stand without blanks, unless two of them would run together.
        for (TSourceToken* v : *arg->NodeSlot1->Tokens) {
          if (first) a += SpaceChar;
          first = false;
          AppendApart(a, TokenText(v));
        }
      }
      if (arg->TokenSlot3) a += SpaceChar + TokenText(arg->TokenSlot3);
      // The separator is followed by a line break, so every argument after the first starts its
      // own line. Indenting the block by the module line's length then lines them up under the
      // first argument.
      if (i + 1 < n) {
        a += SpaceChar;
        a += SeparatorText(root->Arguments->Items(i + 1));
        EnsureLineBreakInPlace(a);
      }
    }
    t += SpaceChar + IndentText(a, LastLineLength(t) + 1);
  }
  // WITH and the token that follows it close the statement.
  if (root->WithToken)
    t += SpaceChar + TokenText(root->WithToken) + SpaceChar + TokenText(root->RecompileToken);
  Text = t;
}

}  // namespace qs
