// Printers of whole PL/SQL units: the statement wrappers, blocks, sections, subprograms,
// packages, exception handlers and triggers.
#include <algorithm>

#include "nodes/fmtopt.h"
#include "nodes/u_nodes_shared.h"
#include "printer/pp_plsql.h"
#include "printer/pp_plsql_util.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

using namespace plsqlpp;

namespace plsqlpp {

// Returns empty when the node is not a PL/SQL element or has no label token. Otherwise the open,
// label and close tokens are joined with no blanks and the line is ended, so the statement starts
// on the next line.
std::u16string LabelPrefix(const TLz_Node* Statement) {
  auto* element = dynamic_cast<const TLzPlsql_Element*>(Statement);
  if (!element || !element->LabelToken) return {};
  return Break(Tok(element->LabelOpenToken) + Tok(element->LabelToken) +
               Tok(element->LabelCloseToken));
}

std::u16string ListText(TLz_List* List) {
  std::u16string s;
  PrettyTextSeparated(List, s);
  return s;
}

// A null handler list leaves Text unchanged, so no EXCEPTION keyword is printed.
void AppendHandlers(std::u16string& Text, TSourceToken* ExceptionToken, TLz_List* Handlers) {
  if (!Handlers) return;
  std::u16string h;
  bool first = true;
  for (TLzVisitedAbs* item : *Handlers) {
    if (!item) continue;
    // Null items are skipped. The break goes only between handlers that were actually printed, so
    // a skipped item leaves no empty line.
    if (!first) EnsureLineBreakInPlace(h);
    h += ItemPrettyText(item);
    first = false;
  }
  // A comment may already end the line before each of these; a second break would add an
  // empty line on every run.
  Text = Break(Break(Text) + Tok(ExceptionToken)) + Blanks(2) + Indent(h, 2);
}

// Kind 1 gives the first slot alone, and kind 2 gives all three slots separated by blanks. Any
// other kind, or a holder that is not a TLz_DummyNode, gives empty; callers then add no blank
// before the unit keyword.
std::u16string CreateClauseText(int32_t CreateKind, TLz_Node* CreatePart) {
  auto* part = dynamic_cast<TLz_DummyNode*>(CreatePart);
  if (!part) return {};
  if (CreateKind == 1) return Tok(part->TokenSlot1);
  if (CreateKind == 2)
    return Tok(part->TokenSlot1) + u" " + Tok(part->TokenSlot2) + u" " + Tok(part->TokenSlot3);
  return {};
}

}  // namespace plsqlpp

// ---------------------------------------------------------------------------------
// Statement wrappers

void TPlsqlStatementPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* stmt = OwnerOf<TPlsqlStatement>(this, u"TPlsqlStatement", Text);
  if (!stmt) return;
  // Text is cleared only after the owner check succeeds.
  Text.clear();
  // Analysis runs on demand. If it still fails, Text stays empty.
  if (!stmt->Analyzed) stmt->ParseAndAnalyze(false);
  if (!stmt->Analyzed) return;
  switch (stmt->SqlStatementType) {
    case sstplsql_block:
    case sstplsql_createprocedure:
    case sstplsql_createfunction:
    case sstplsql_createpackage:
    case sstplsql_createtrigger:
      Text = Pretty(stmt->GetRootNode());
      break;
    default:
      // Other units (CREATE TYPE) give nothing, so that the caller keeps their source text.
      break;
  }
}

void TSqlplusCmdStatementPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* stmt = OwnerOf<TSqlplusCmdStatement>(this, u"TSqlplusCmdStatement", Text);
  if (!stmt) return;
  Text.clear();
  if (!stmt->Analyzed) stmt->ParseAndAnalyze(false);
  if (!stmt->Analyzed) return;
  // SQL*Plus commands are not laid out here. Their text comes from the statement itself, with the
  // printing mark set first.
  stmt->PrettyPrinting = 1;
  Text = stmt->GetSqlText();
}

// ---------------------------------------------------------------------------------
// Block, section, handler

void TLzPlsql_ProcSectPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  // This uses a plain cast on the owner and writes the class message itself instead of going
  // through OwnerOf.
  auto* sect = dynamic_cast<TlzPlsql_ProcSect*>(GetOwner());
  if (!sect) {
    Text = OwnerClassMessage(u"TLzPlsql_ProcSect");
    return;
  }
  std::u16string t;
  const int32_t n = sect->StmtList->Count();
  for (int32_t i = 0; i < n; ++i) {
    t += Pretty(sect->StmtList->Items(i));
    // A line end plus one CrLf puts one empty line between statements, with none after the last.
    // For example, three statements get two empty lines between them.
    if (i < n - 1) {
      EnsureLineBreakInPlace(t);
      t += CrLf;
    }
  }
  Text = t;
}

void TLz_PlsqlPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* block = OwnerOf<TLz_Plsql>(this, u"TLz_Plsql", Text);
  if (!block) return;
  // The declaration section prints first and may give empty text.
  std::u16string t = Pretty(block->DeclSection);
  // A label without DECLARE is followed by an empty line. Elsewhere a comment may already
  // end the line; a second break would add an empty line on every run.
  auto* decl = dynamic_cast<TLzPlsql_Decl*>(block->DeclSection);
  if (decl && decl->BlockLabelToken && !decl->DeclareToken) t += CrLf;
  else if (!t.empty()) EnsureLineBreakInPlace(t);
  // The block's first own token opens the body, on the line after any declarations.
  t += TokAt(block, 0);
  const std::u16string body = Pretty(block->Body.get());
  // The body goes on its own line, two columns in. Indent moves its later lines the same two
  // columns.
  t = Break(t) + Blanks(2) + Indent(body, 2);
  AppendHandlers(t, block->ExceptionToken, block->Handlers);
  if (body.empty() && !block->Handlers) t += CrLf;  // an empty body keeps its line of blanks
  else EnsureLineBreakInPlace(t);
  // The second own token closes the block. An end name follows after one blank, and the terminator
  // follows with no blank.
  t += TokAt(block, 1);
  if (block->BlockEndNameToken) t += u" " + Tok(block->BlockEndNameToken);
  t += Tok(block->TerminatorToken);
  Text = t;
}

namespace {

// The names with their OR between blanks. The list layout of the expression printer would
// glue each OR to the name before it ("e1OR"), which reads as another name.
std::u16string HandlerNames(TLzPlsql_Exceptionhandler* Handler) {
  // Without a separate name list, the names expression is printed whole.
  if (!Handler->ExceptionNames) return Pretty(Handler->NamesExpr.get());
  std::u16string s;
  const int32_t n = Handler->ExceptionNames->Count();
  for (int32_t i = 0; i < n; ++i) {
    TLzVisitedAbs* item = Handler->ExceptionNames->Items(i);
    // Each name after the first is preceded by its own separator with blanks around it. For
    // example, e1 and e2 joined by OR give "e1 OR e2".
    if (i > 0) s += u" " + SeparatorText(item) + u" ";
    s += ItemPrettyText(item);
  }
  return s;
}

}  // namespace

void TLzPlsql_ExceptionhandlerPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* h = OwnerOf<TLzPlsql_Exceptionhandler>(this, u"TLzPlsql_Exceptionhandler", Text);
  if (!h) return;
  // Token 0 starts every handler. The others kind appends tokens 1 and 2. The names kind appends
  // the names and then token 1. Any other kind prints token 0 alone before the body.
  std::u16string t = TokAt(h, 0);
  if (h->HandlerKind == TLzPlsql_Exceptionhandler::hkOthers)
    t += u" " + TokAt(h, 1) + u" " + TokAt(h, 2);
  else if (h->HandlerKind == TLzPlsql_Exceptionhandler::hkNames)
    t += u" " + HandlerNames(h) + u" " + TokAt(h, 1);
  t = Break(t) + Blanks(2) + Indent(Pretty(h->Body.get()), 2);
  Text = t;
}

// ---------------------------------------------------------------------------------
// Subprograms and packages

namespace {

// The pieces of a subprogram body's parameter list that depend on the list options.
void AppendBodyParams(std::u16string& Text, TLz_List* Params, TLz_Node* ParamPart) {
  // Only the stacked style computes a width. Other styles hand width 0 to every parameter.
  const uint8_t style = GlobalFmtOpt->DeclListStyle;
  const uint8_t lfc = GlobalFmtOpt->DeclListLfc;
  int32_t w = 0;
  int32_t a = 0;
  auto nameLength = [](TLzVisitedAbs* Item) {
    auto* p = dynamic_cast<TLzPlsql_ParameterDecl*>(Item);
    return p ? RawLength(p->NameToken) : 0;
  };
  if (style == lsStacked) {
    w = nameLength(Params->Items(0));
    // a is the number of columns a leading separator takes: 1 for the comma alone, 2 for a comma
    // and a blank.
    a = lfc == lfcBeforeComma ? 1 : lfc == lfcBeforeCommaWithSpace ? 2 : 0;
    for (int32_t i = 1; i < Params->Count(); ++i) {
      auto* node = NodeOf(Params->Items(i));
      // Later names add a because their line starts with the separator. For example, names "a" and
      // "bb" with lfcBeforeCommaWithSpace give w = max(1, 2+2) = 4.
      if (node && node->NodeKind == nkPlsqlParameterDecl && nameLength(node) + a > w)
        w = nameLength(node) + a;
    }
  }
  // The parameter part starts on its own line, with the opening token at column 5.
  Text = Break(Text) + Blanks(5) + TokAt(ParamPart, 0);
  std::u16string p;
  const int32_t n = Params->Count();
  for (int32_t i = 0; i < n; ++i) {
    TLzVisitedAbs* item = Params->Items(i);
    // The first item is padded to w and later items to w - a. In the example above, "a" is padded
    // to 4 and "bb" to 2 after ", ", so both names end at column 4.
    if (auto* node = NodeOf(item)) SetNameWidth(node, i == 0 ? w : w - a);
    const bool lines = AppendListItem(p, ItemPrettyText(item));
    // No separator follows the last parameter.
    if (i == n - 1) continue;
    const std::u16string sep = SeparatorText(Params->Items(i + 1));
    if (style == lsWrapped) {
      WrapListSeparator(p, sep, lines);
    } else if (style == lsStacked) {
      // A comment after the item or its comma may already end the line.
      if (lfc == lfcAfterComma) {
        p += sep;
        EnsureLineBreakInPlace(p);
      } else if (lfc == lfcBeforeComma) {
        EnsureLineBreakInPlace(p);
        p += sep;
      } else if (lfc == lfcBeforeCommaWithSpace) {
        EnsureLineBreakInPlace(p);
        p += sep + u" ";
      } else {
        p += sep;
      }
    }
  }
  // Later lines are shifted 6 columns, one past the opening token's column.
  Text += Indent(p, 6) + TokAt(ParamPart, 1);
}

// Part must be non-null; both callers check it first.
std::u16string AuthIdText(TLz_DummyNode* Part) {
  return Tok(Part->TokenSlot1) + u" " + Tok(Part->TokenSlot2);
}

}  // namespace

void TLzPlsql_ProcedureDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* proc = OwnerOf<TLzPlsql_ProcedureDecl>(this, u"TLzPlsql_ProcedureDecl", Text);
  if (!proc) return;
  std::u16string t = CreateClauseText(proc->CreateKind, proc->CreatePart);
  if (!t.empty()) t += u" ";
  t += TokAt(proc, 0) + u" " + Pretty(proc->ProcName);
  // A parameter list without items prints nothing, not even its opening and closing tokens.
  if (ListCount(proc->Params) > 0) AppendBodyParams(t, proc->Params, proc->ParamPart);
  if (proc->IsFunction) {
    // A function's return clause goes on its own line. Each function option then follows after one
    // blank.
    t = Break(t) + Tok(proc->ReturnToken) + u" " + Pretty(proc->ReturnType);
    if (proc->FuncOptions)
      for (TSourceToken* option : *proc->FuncOptions->Tokens) t += u" " + Tok(option);
  }
  if (proc->AuthidPart) t = Break(t) + AuthIdText(proc->AuthidPart);
  t = Break(t) + Tok(proc->IsAsToken);
  if (proc->Declarations) {
    // One width for every declaration, from the names of the variable-like ones.
    int32_t w = 0;
    for (TLzVisitedAbs* item : *proc->Declarations) {
      auto* node = NodeOf(item);
      if (!node || node->NodeKind != nkPlsqlVarDecl) continue;
      if (auto* decl = dynamic_cast<TLzPlsql_VarDecl*>(node)) {
        std::u16string name;
        decl->GetName(name);
        // Only variable declarations set w, but every declaration receives it. For example, the
        // names "x" and "total" give w = 5.
        w = std::max(w, static_cast<int32_t>(name.size()));
      }
    }
    std::u16string d;
    const int32_t n = proc->Declarations->Count();
    for (int32_t i = 0; i < n; ++i) {
      TLzVisitedAbs* item = proc->Declarations->Items(i);
      if (auto* node = NodeOf(item)) SetNameWidth(node, w);
      d += ItemPrettyText(item);
      if (i < n - 1) EnsureLineBreakInPlace(d);
    }
    t = Break(t) + Blanks(2) + Indent(d, 2);
  }
  t = Break(t) + TokAt(proc, 1);
  // The body prints only when there are statements, so an empty body adds no blank line.
  if (proc->Statements) t = Break(t) + Blanks(2) + Indent(Pretty(proc->Body.get()), 2);
  AppendHandlers(t, proc->ExceptionToken, proc->Handlers);
  // Token 2 closes the subprogram, followed by an optional end name and the terminator.
  t = Break(t) + TokAt(proc, 2);
  if (proc->ProcEndNameToken) t += u" " + Tok(proc->ProcEndNameToken);
  t += Tok(proc->TerminatorToken);
  Text = t;
}

void TLzPlsql_ProcedureSpecPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* spec = OwnerOf<TLzPlsql_ProcedureSpec>(this, u"TLzPlsql_ProcedureSpec", Text);
  if (!spec) return;
  // A specification stays on one line, except where its parameters wrap.
  std::u16string t = TokAt(spec, 0) + u" " + Pretty(spec->ProcName);
  if (spec->Params) {
    t += TokAt(spec->ParamPart, 0);
    std::u16string p;
    for (int32_t i = 0; i < spec->Params->Count(); ++i) {
      TLzVisitedAbs* item = spec->Params->Items(i);
      // Separators are printed as written, with no blanks added around them.
      if (i > 0) p += SeparatorText(item);
      p += ItemPrettyText(item);
    }
    // Continuation lines are shifted by the line's length so far plus one. For example, a first
    // line of 12 characters gives 13.
    t += Indent(p, Col(t) + 1) + TokAt(spec->ParamPart, 1);
  }
  if (spec->IsFunction) t += u" " + Tok(spec->ReturnToken) + u" " + Pretty(spec->ReturnType);
  t += Tok(spec->TerminatorToken);
  Text = t;
}

void TLzPlsql_PackagePP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* pkg = OwnerOf<TLzPlsql_Package>(this, u"TLzPlsql_Package", Text);
  if (!pkg) return;
  std::u16string t = CreateClauseText(pkg->CreateKind, pkg->CreatePart);
  if (!t.empty()) t += u" ";
  t += TokAt(pkg, 0);
  // Token 2 appears only in a package body, between the unit keyword and the name.
  if (pkg->IsBody) t += u" " + TokAt(pkg, 2);
  t += u" " + Pretty(pkg->PackageName);
  if (pkg->AuthidPart) t = Break(t) + AuthIdText(pkg->AuthidPart);
  t = Break(t) + Tok(pkg->IsAsToken);
  std::u16string items;
  const int32_t n = ListCount(pkg->PackageItems);
  for (int32_t i = 0; i < n; ++i) {
    items += ItemPrettyText(pkg->PackageItems->Items(i));
    // One empty line separates package items, with none after the last.
    if (i < n - 1) {
      EnsureLineBreakInPlace(items);
      items += CrLf;
    }
  }
  // With no items, nothing is added, so no empty line stands after the IS/AS token.
  if (!items.empty()) t = Break(t) + Blanks(2) + Indent(items, 2);
  if (pkg->InitStatements)
    t = Break(Break(t) + TokAt(pkg, 3)) + Blanks(2) + Indent(Pretty(pkg->InitBody.get()), 2);
  AppendHandlers(t, pkg->ExceptionToken, pkg->Handlers);
  // Token 1 closes the package.
  t = Break(t) + TokAt(pkg, 1);
  if (pkg->EndNameToken) t += u" " + Tok(pkg->EndNameToken);
  t += Tok(pkg->TerminatorToken);
  Text = t;
}

// ---------------------------------------------------------------------------------
// Trigger

namespace {

// Blanks and control characters off both ends.
std::u16string TrimBlanks(const std::u16string& S) {
  // Every character whose code is at most that of a blank counts, so tabs, CR and LF are trimmed
  // too. An all-blank string gives empty.
  size_t b = 0;
  size_t e = S.size();
  while (b < e && S[b] <= u' ') ++b;
  while (e > b && S[e - 1] <= u' ') --e;
  return S.substr(b, e - b);
}

// Each item text starts with a blank, which the caller trims off the whole result. Database events
// print only the first slot, other kinds also print the second slot when present, and only DML
// events print the column list.
std::u16string EventItemsText(TLz_DummyNode* Event) {
  std::u16string p;
  const int32_t kind = Event->IntSlot1;
  const int32_t n = ListCount(Event->Items);
  for (int32_t i = 0; i < n; ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Event->Items->Items(i));
    if (item) {
      p += u" " + Tok(item->TokenSlot1);
      if (kind != TLzPlsql_Trigger::ekDatabase && item->TokenSlot2)
        p += u" " + Tok(item->TokenSlot2);
      if (kind == TLzPlsql_Trigger::ekDml && item->Items) p += u" " + ListText(item->Items);
    }
    if (i < n - 1) {
      // The separator between items comes from the following item.
      if (TSourceToken* sep = ItemSeparator(Event->Items->Items(i + 1))) p += u" " + Tok(sep);
    }
  }
  return p;
}

}  // namespace

void TLzPlsql_TriggerPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  Text.clear();
  auto* trg = OwnerOf<TLzPlsql_Trigger>(this, u"TLzPlsql_Trigger", Text);
  if (!trg) return;
  std::u16string t = CreateClauseText(trg->CreateKind, trg->CreatePart);
  if (!t.empty()) t += u" ";
  t += Tok(trg->TriggerToken) + u" " + Pretty(trg->TriggerName);
  if (TLz_DummyNode* timing = trg->TimingPart) {
    std::u16string p = Tok(timing->TokenSlot1);
    if (timing->TokenSlot2) p += u" " + Tok(timing->TokenSlot2);
    // The timing part goes on its own line, four columns in.
    t = Break(t) + Blanks(4) + p;
  }
  if (TLz_DummyNode* ev = trg->EventPart) {
    std::u16string p;
    switch (ev->IntSlot1) {
      case TLzPlsql_Trigger::ekDml:
        p = EventItemsText(ev) + u" " + Tok(ev->TokenSlot1);
        // When the second slot is set, all four slots from the second to the fifth are printed.
        if (ev->TokenSlot2)
          for (TSourceToken* tk : {ev->TokenSlot2, ev->TokenSlot3, ev->TokenSlot4, ev->TokenSlot5})
            p += u" " + Tok(tk);
        p += u" " + Pretty(ev->NodeSlot1);
        // A row clause, when present, goes on its own line, four columns in.
        if (auto* row = dynamic_cast<TLz_DummyNode*>(ev->NodeSlot3))
          p = Break(p) + Blanks(4) + Tok(row->TokenSlot1) + u" " + Tok(row->TokenSlot2) + u" " +
               Tok(row->TokenSlot3);
        break;
      case TLzPlsql_Trigger::ekDdl:
      case TLzPlsql_Trigger::ekDatabase:
        p = EventItemsText(ev) + u" " + Tok(ev->TokenSlot1) + u" " + Tok(ev->TokenSlot2);
        // Slots 3 and 4 are glued directly to the text with no blanks.
        if (ev->TokenSlot3) p += Tok(ev->TokenSlot3) + Tok(ev->TokenSlot4);
        break;
      default:
        break;
    }
    // The leading blank from the items is trimmed, and one blank joins the event to the line
    // before it.
    t += u" " + TrimBlanks(p);
  }
  if (TLz_DummyNode* when = trg->WhenPart) {
    std::u16string p = Tok(when->TokenSlot1) + u" " + Tok(when->TokenSlot2);
    // The closing token follows the condition after one blank.
    p += u" " + Indent(Pretty(when->NodeSlot1), Col(p) + 1) + u" " + Tok(when->TokenSlot3);
    // Shifted with the line, so that the condition continues under its first character.
    t = Break(t) + Blanks(4) + Indent(p, 4);
  }
  // The body and the call statement each start on their own line, four columns in.
  if (trg->Body) t = Break(t) + Blanks(4) + Indent(Pretty(trg->Body), 4);
  if (trg->CallStatement)
    t = Break(t) + Blanks(4) + Indent(NestedStatementText(trg->CallStatement), 4);
  // The terminator follows the last part directly, with no break.
  t += Tok(trg->TerminatorToken);
  Text = t;
}

}  // namespace qs
