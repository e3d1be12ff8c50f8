// Printers of PL/SQL declarations and type definitions. Variable and parameter names are
// padded to the width their parent hands down, so that the types of a block line up.
#include "nodes/fmtopt.h"
#include "nodes/u_nodes_shared.h"
#include "printer/pp_plsql.h"
#include "printer/pp_plsql_util.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_types.h"

namespace qs {

using namespace plsqlpp;

namespace {

// Only a declaration of kind dkVariable counts, so constants, exceptions, subtypes and
// non-declaration items never share the padded name width. A null item or another node class fails
// the dynamic_cast and gives false.
bool IsPlainVariable(TLzVisitedAbs* Item) {
  auto* decl = dynamic_cast<TLzPlsql_VarDecl*>(Item);
  return decl && decl->DeclKind == TLzPlsql_VarDecl::dkVariable;
}

// " NOT NULL" from the holder's two tokens.
std::u16string NotNullText(TLz_DummyNode* Node) {
  // The result starts with a blank, so callers append it straight after the type text with no
  // separator of their own.
  return u" " + TokAt(Node, 0) + u" " + TokAt(Node, 1);
}

// A value that continues under its first character, one blank after Text.
void AppendValue(std::u16string& Text, TLz_Node* Value) {
  // Example: if Text is "x :=" (four characters), the value starts after one blank and any further
  // lines of the value are indented by five.
  Text += u" " + Indent(Pretty(Value), Col(Text) + 1);
}

}  // namespace

// Builds the DECLARE section. An optional block label goes on its own line, then the DECLARE
// keyword, then every item of StmtList on the following lines, two blanks in. In stacked list
// style, plain variables first get a shared name width so that their types line up.
void TLzPlsql_DeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* decl = OwnerOf<TLzPlsql_Decl>(this, u"TLzPlsql_Decl", Text);
  // Nothing is built when the owner is not a TLzPlsql_Decl.
  if (!decl) return;
  std::u16string t;
  // The label token is printed between the label node's two tokens.
  if (decl->BlockLabelToken)
    t = TokAt(decl->BlockLabelNode, 0) + Tok(decl->BlockLabelToken) +
        TokAt(decl->BlockLabelNode, 1);
  // The break is added only when there is a label, so an unlabelled DECLARE does not start with an
  // empty line.
  if (!t.empty()) t = Break(t);
  t += Tok(decl->DeclareToken);
  TLzPlsql_StmtList& list = *decl->StmtList;
  const int32_t n = list.Count();
  // With no items, only the label and the keyword are printed.
  if (n > 0) {
    int32_t w = 0;
    int32_t a = 0;
    TLzPlsql_Stmt* first = nullptr;
    // The width is computed only in stacked style. Otherwise first stays null and every plain
    // variable below gets width 0.
    if (GlobalFmtOpt->DeclListStyle == lsStacked) {
      const uint8_t lfc = GlobalFmtOpt->DeclListLfc;
      for (int32_t i = 0; i < n; ++i) {
        auto* v = dynamic_cast<TLzPlsql_VarDecl*>(list.Items(i));
        if (!IsPlainVariable(v)) continue;
        if (!first) {
          first = v;
          w = RawLength(v->NameToken);
          // a is the width of what a later item carries before its name: 1 for a leading comma, 2
          // for a comma and a blank, 0 when the comma ends the line instead. The first name
          // carries nothing, so it is measured bare.
          a = lfc == lfcBeforeComma ? 1 : lfc == lfcBeforeCommaWithSpace ? 2 : 0;
        } else if (RawLength(v->NameToken) + a > w) {
          w = RawLength(v->NameToken) + a;
        }
      }
    }
    std::u16string d;
    for (int32_t i = 0; i < n; ++i) {
      TLzPlsql_Stmt* item = list.Items(i);
      // The first plain variable gets w and later ones get w - a, which takes out the room their
      // separator uses. Items that are not plain variables keep whatever name width they had.
      if (IsPlainVariable(item)) SetNameWidth(item, !first ? 0 : item == first ? w : w - a);
      d += IndentAtEndOf(d, Pretty(item));
      // The last item gets no separator and no line break.
      if (i == n - 1) continue;
      std::u16string sep;
      // Separators come from Declarations, using the next item's index. When that list is absent
      // or shorter than StmtList, sep stays empty and only the line break and a blank are added.
      if (decl->Declarations && i + 1 < decl->Declarations->Count())
        sep = SeparatorText(decl->Declarations->Items(i + 1));
      // Breaking before the separator puts it at the start of the next item's line.
      EnsureLineBreakInPlace(d);
      d += sep;
      d += u" ";
    }
    // The first line gets its two blanks from Blanks(2); Indent shifts the remaining lines by the
    // same two.
    if (!d.empty()) t = Break(t) + Blanks(2) + Indent(d, 2);
  }
  Text = t;
}

// Prints one declaration. An exception init is built from its five tokens and returns early; a
// subtype is keyword, name and token 1; every other kind starts with the name padded to NameWidth,
// which the DECLARE printer sets through SetNameWidth.
void TLzPlsql_VarDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* v = OwnerOf<TLzPlsql_VarDecl>(this, u"TLzPlsql_VarDecl", Text);
  if (!v) return;
  std::u16string name;
  v->GetName(name);
  std::u16string t;
  // An exception init takes no padding, type, NOT NULL or default; the name and DefaultValue sit
  // between its fixed tokens.
  if (v->DeclKind == TLzPlsql_VarDecl::dkExceptionInit) {
    t = TokAt(v, 0) + u" " + TokAt(v, 1) + TokAt(v, 2) + name + TokAt(v, 3) +
        Pretty(v->DefaultValue) + TokAt(v, 4) + Tok(v->TerminatorToken);
    Text = t;
    return;
  }
  // Subtype names are not padded, so subtypes do not line up with the variables around them.
  if (v->DeclKind == TLzPlsql_VarDecl::dkSubtype)
    t = TokAt(v, 0) + u" " + name + u" " + TokAt(v, 1);
  else
    t = PadToWidth(NameWidth, name, GlobalFmtOpt->VarDeclAlign == aoLeft) + u" ";
  if (v->DeclKind == TLzPlsql_VarDecl::dkException || v->DeclKind == TLzPlsql_VarDecl::dkConstant)
    t += u" " + TokAt(v, 0);
  // GetDataType may give null, and then no type is printed.
  if (TLz_Node* type = v->GetDataType()) t += u" " + Pretty(type);
  if (v->GetNotNull()) t += NotNullText(v->NotNullNode);
  // The default value starts one blank after the text so far, and its further lines continue under
  // its first character.
  if (v->DefaultValue) AppendValue(t, v->DefaultValue);
  t += Tok(v->TerminatorToken);
  Text = t;
}

void TLzPlsql_opt_declaration_exprPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* e = OwnerOf<TLzPlsql_opt_declaration_expr>(this, u"TLzPlsql_opt_declaration_expr", Text);
  if (!e) return;
  std::u16string t = TokAt(e, 0);
  if (e->Value) AppendValue(t, e->Value);
  Text = t;
}

// Parameters pad their names like variables, but the alignment side comes from ParamDeclAlign.
// After the name come the mode keywords, the type and an optional default.
void TLzPlsql_ParameterDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* p = OwnerOf<TLzPlsql_ParameterDecl>(this, u"TLzPlsql_ParameterDecl", Text);
  if (!p) return;
  // The nameless placeholder of "()".
  if (!p->NameToken || p->NameToken->Text.empty()) {
    Text = u" ";
    return;
  }
  std::u16string t =
      PadToWidth(NameWidth, Tok(p->NameToken), GlobalFmtOpt->ParamDeclAlign == aoLeft) + u" ";
  // IN and OUT are one token, IN OUT is two. A parameter with no mode adds nothing here.
  switch (p->ParamMode) {
    case TLzPlsql_ParameterDecl::pmIn:
    case TLzPlsql_ParameterDecl::pmOut:
      t += u" " + TokAt(p, 0);
      break;
    case TLzPlsql_ParameterDecl::pmInOut:
      t += u" " + TokAt(p, 0) + u" " + TokAt(p, 1);
      break;
    default:
      break;
  }
  t += u" " + Pretty(p->DataType);
  if (p->DefaultValue) AppendValue(t, p->DefaultValue);
  Text = t;
}

// Prints a cursor in one of two forms. A REF CURSOR type is the type name, IS, REF, CURSOR and an
// optional RETURN. A named cursor has optional parameters, an optional RETURN type, and an
// optional query set two blanks in on the next line.
void TLzPlsql_CursorDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* c = OwnerOf<TLzPlsql_CursorDecl>(this, u"TLzPlsql_CursorDecl", Text);
  if (!c) return;
  std::u16string t = TokAt(c, 0);
  if (c->IsRefCursor) {
    t += u" " + Pretty(c->TypeName) + u" " + Tok(c->IsToken) + u" " + Tok(c->RefToken) + u" " +
         Tok(c->CursorToken);
    if (c->ReturnType) t += u" " + Tok(c->ReturnToken) + u" " + Pretty(c->ReturnType);
  } else {
    t += u" " + Tok(c->NameToken);
    // Without a parameter part or its item list, RETURN or IS follows the name directly.
    if (c->ParamPart && c->ParamPart->Items) {
      TLz_List* params = c->ParamPart->Items;
      const uint8_t style = GlobalFmtOpt->DeclListStyle;
      const uint8_t lfc = GlobalFmtOpt->DeclListLfc;
      t += TokAt(c->ParamPart, 0);
      std::u16string p;
      const int32_t n = params->Count();
      // For lsWrapped, the flag returned by AppendListItem is handed on to WrapListSeparator.
      for (int32_t i = 0; i < n; ++i) {
        const bool lines = AppendListItem(p, ItemPrettyText(params->Items(i)));
        if (i == n - 1) continue;
        const std::u16string sep = SeparatorText(params->Items(i + 1));
        // Separator placement: wrapped style wraps; stacked after-comma puts the separator then a
        // break. Before-comma, in any non-wrapped style, puts a break then the separator, adding a
        // blank in the with-space variant. Anything else keeps the separator inline.
        if (style == lsWrapped) {
          WrapListSeparator(p, sep, lines);
        } else if (style == lsStacked && lfc == lfcAfterComma) {
          p += sep;
          EnsureLineBreakInPlace(p);
        } else if (lfc == lfcBeforeComma) {
          EnsureLineBreakInPlace(p);
          p += sep;
        } else if (lfc == lfcBeforeCommaWithSpace) {
          EnsureLineBreakInPlace(p);
          p += sep;
          p += u" ";
        } else {
          p += sep;
        }
      }
      // Continuation lines of the parameter list are indented by Col(t) + 1, measured after the
      // opening token of ParamPart.
      t += Indent(p, Col(t) + 1) + TokAt(c->ParamPart, 1);
    }
    if (c->ReturnType) t += u" " + Tok(c->ReturnToken) + u" " + Pretty(c->ReturnType);
    if (c->SelectStatement) {
      // IS keeps its blank before the break, unless a comment after it already ends the line.
      t += u" " + Tok(c->IsToken);
      if (TrailingLineFeedCount(t) == 0) t += u" ";
      // The query goes on its own line, two blanks in. The terminator follows the query's last
      // line.
      t = Break(t) + Blanks(2) + Indent(NestedStatementText(c->SelectStatement), 2);
    }
  }
  t += Tok(c->TerminatorToken);
  Text = t;
}

// Cursor parameters are not padded, unlike procedure parameters: name, optional IN, type, then an
// optional default.
void TLzPlsql_CursorParamDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* p = OwnerOf<TLzPlsql_CursorParamDecl>(this, u"TLzPlsql_CursorParamDecl", Text);
  if (!p) return;
  std::u16string t = Tok(p->NameToken);
  if (p->InToken) t += u" " + Tok(p->InToken);
  t += u" " + Pretty(p->DataType);
  if (p->DefaultValue) AppendValue(t, p->DefaultValue);
  Text = t;
}

void TLzPlsql_PragmaDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* p = OwnerOf<TLzPlsql_PragmaDecl>(this, u"TLzPlsql_PragmaDecl", Text);
  if (!p) return;
  std::u16string t = TokAt(p, 0) + u" " + TokAt(p, 1);
  if (p->IsTimestamp) {
    t += TokAt(p, 2) + TokAt(p, 3) + TokAt(p, 4);
  } else if (p->Tokens->Count() == 4) {
    t += TokAt(p, 2);
    // Further lines of the names list continue under the list's first character.
    t += Indent(ListText(p->Names), Col(t)) + TokAt(p, 3);
  } else if (p->Tokens->Count() == 6) {
    t += TokAt(p, 2) + TokAt(p, 3) + TokAt(p, 4);
    t += Indent(ListText(p->Names), Col(t)) + TokAt(p, 5);
  }
  t += Tok(p->TerminatorToken);
  Text = t;
}

void TLzPlsql_FieldDeclPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* f = OwnerOf<TLzPlsql_FieldDecl>(this, u"TLzPlsql_FieldDecl", Text);
  if (!f) return;
  // Field names are not padded, so the fields of a record do not line up their types.
  std::u16string t = Tok(f->NameToken) + u" " + Pretty(f->DataType);
  if (f->NotNullFlag) t += NotNullText(f->NotNullNode);
  if (f->DefaultValue) AppendValue(t, f->DefaultValue);
  Text = t;
}

// ---------------------------------------------------------------------------------
// Type definitions

void TLzPlsql_TableTypeDefPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* d = OwnerOf<TLzPlsql_TableTypeDef>(this, u"TLzPlsql_TableTypeDef", Text);
  if (!d) return;
  std::u16string t = TokAt(d, 0) + u" " + Pretty(d->TypeName) + u" " + Tok(d->IsToken) + u" " +
                     TokAt(d, 1) + u" " + TokAt(d, 2) + u" " + Pretty(d->ElementType);
  if (d->NotNullFlag) t += NotNullText(d->NotNullNode);
  // The INDEX BY part is printed only when the holder's IntSlot1 is 1.
  if (TLz_DummyNode* ib = d->IndexByPart; ib && ib->IntSlot1 == 1)
    t += u" " + Tok(ib->TokenSlot1) + u" " + Tok(ib->TokenSlot2) + u" " + Tok(ib->TokenSlot3) +
         u" ";
  t += Tok(d->TerminatorToken);
  Text = t;
}

void TLzPlsql_VarrayTypeDefPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* d = OwnerOf<TLzPlsql_VarrayTypeDef>(this, u"TLzPlsql_VarrayTypeDef", Text);
  if (!d) return;
  std::u16string t = TokAt(d, 0) + u" " + Pretty(d->TypeName) + u" " + Tok(d->IsToken);
  // akVarray puts the size between tokens 2 and 3. The varying form has one more keyword before
  // them, so its token indices shift by one. Any other kind prints no array part.
  if (d->ArrayKind == TLzPlsql_VarrayTypeDef::akVarray)
    t += u" " + TokAt(d, 1) + TokAt(d, 2) + Tok(d->SizeToken) + TokAt(d, 3) + u" " + TokAt(d, 4);
  else if (d->ArrayKind == TLzPlsql_VarrayTypeDef::akVaryingArray)
    t += u" " + TokAt(d, 1) + u" " + TokAt(d, 2) + TokAt(d, 3) + Tok(d->SizeToken) +
         TokAt(d, 4) + u" " + TokAt(d, 5);
  t += u" " + Pretty(d->ElementType);
  if (d->NotNullFlag) t += NotNullText(d->NotNullNode);
  t += Tok(d->TerminatorToken);
  Text = t;
}

void TLzPlsql_RecordTypeDefPP::PrettyText(std::u16string& Text) {
  TPrintDepthGuard depth;
  auto* d = OwnerOf<TLzPlsql_RecordTypeDef>(this, u"TLzPlsql_RecordTypeDef", Text);
  if (!d) return;
  std::u16string t = TokAt(d, 0) + u" " + Pretty(d->TypeName) + u" " + TokAt(d, 1) + u" " +
                     TokAt(d, 2) + TokAt(d, 3);
  std::u16string f;
  // ListCount gives the number of fields, and a null field list yields no fields.
  const int32_t n = ListCount(d->Fields);
  for (int32_t i = 0; i < n; ++i) {
    f += ItemPrettyText(d->Fields->Items(i));
    if (i < n - 1) {
      // The next field's separator ends the current line, so separators trail each field rather
      // than lead the next one.
      f += SeparatorText(d->Fields->Items(i + 1));
      EnsureLineBreakInPlace(f);
    }
  }
  // Further field lines are indented by Col(t) + 1 after the opening token, and closing token 4
  // follows the last field directly.
  t += Indent(f, Col(t) + 1) + TokAt(d, 4) + Tok(d->TerminatorToken);
  Text = t;
}

}  // namespace qs
