// Small text pieces shared by the PL/SQL printers.
#pragma once

#include <cstdint>
#include <string>

#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "printer/custompp.h"
#include "printer/printers.h"

namespace qs::plsqlpp {

// The printed text of a token; empty for none.
inline std::u16string Tok(const TSourceToken* Token) { return TokenText(Token); }

// The node's i-th own token, or none when the grammar left it out: a missing keyword prints
// as nothing rather than ending the whole print.
inline TSourceToken* TokenAt(const TLz_Node* Node, int32_t Index) {
  if (!Node || Index < 0 || Index >= Node->Tokens->Count()) return nullptr;
  return Node->Tokens->Items(Index);
}
inline std::u16string TokAt(const TLz_Node* Node, int32_t Index) {
  return Tok(TokenAt(Node, Index));
}

inline std::u16string Pretty(TLz_Node* Node) { return NodePrettyText(Node); }

inline std::u16string Break(const std::u16string& T) { return EnsureLineBreak(T); }
inline std::u16string Indent(const std::u16string& T, int32_t N) { return IndentText(T, N); }
inline int32_t Col(const std::u16string& T) { return LastLineLength(T); }
inline std::u16string Blanks(int32_t N) { return std::u16string(N > 0 ? N : 0, u' '); }

// Hands a child printer the column width its name is padded to.
inline void SetNameWidth(TLz_Node* Node, int32_t Width) {
  if (!Node) return;
  if (!Node->Printer) Node->CreatePrinter();
  if (Node->Printer) Node->Printer->NameWidth = Width;
}

// Length of a name as written: no case option, no comments.
inline int32_t RawLength(const TSourceToken* Token) {
  return Token ? static_cast<int32_t>(Token->Text.size()) : 0;
}

// The item's own separator as printed; empty for none.
inline std::u16string SeparatorText(TLzVisitedAbs* Item) { return Tok(ItemSeparator(Item)); }

// "<<" label ">>" on a line of its own when the statement has a label; else empty.
std::u16string LabelPrefix(const TLz_Node* Statement);

// The list's items joined by the items' own separators.
std::u16string ListText(TLz_List* List);

// The texts of the exception handlers, one per line, under the EXCEPTION keyword: appended
// to Text after a line break.
void AppendHandlers(std::u16string& Text, TSourceToken* ExceptionToken, TLz_List* Handlers);

// CREATE, or CREATE OR REPLACE, from the holder's first three token slots; empty for other
// kinds.
std::u16string CreateClauseText(int32_t CreateKind, TLz_Node* CreatePart);

}  // namespace qs::plsqlpp
