// Small helpers shared by the Transact-SQL printers (internal to src/printer/pp_tsql*).
#pragma once

#include <cstdint>
#include <string>

#include "nodes/keptlineend.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "printer/printers.h"
#include "statementstructure/sqlstatement.h"

namespace qs::tsqlpp {

inline std::u16string Blanks(int32_t N) { return std::u16string(N > 0 ? N : 0, u' '); }

// Ends the current line. The comment carried by the last token may have ended it already;
// a second break there would add an empty line each time the text is formatted again.
inline std::u16string NextLine(const std::u16string& Text) { return EnsureLineBreak(Text); }

inline std::u16string OwnTokText(const TLz_Node* Node, int32_t I) {
  return TokenText(OwnTok(Node, I));
}

inline std::u16string LastOwnTokText(const TLz_Node* Node) {
  return Node ? OwnTokText(Node, Node->Tokens->Count() - 1) : std::u16string();
}

// Text without the units up to and including the blank at both ends.
inline std::u16string TrimBlanksAndBreaks(const std::u16string& Text) {
  size_t first = 0, last = Text.size();
  while (first < last && Text[first] <= 32) ++first;
  while (last > first && Text[last - 1] <= 32) --last;
  return Text.substr(first, last - first);
}

// The token texts of a node's own tokens joined by one blank.
inline std::u16string JoinOwnTokens(const TLz_Node* Node) {
  std::u16string r;
  if (!Node) return r;
  for (TSourceToken* t : *Node->Tokens) r = JoinWithSpace(r, TokenText(t));
  return r;
}

// The separator written before a later list item: its own, else the node's comma, else ",".
inline std::u16string SeparatorText(TLzVisitedAbs* Item) {
  TSourceToken* sep = ItemSeparator(Item);
  auto* node = NodeOf(Item);
  if (!sep && node) sep = node->CommaToken;
  return sep ? TokenText(sep) : std::u16string(u",");
}

// True for blanks, line breaks and comments, which kept token lists pass over.
inline bool IsLayoutToken(const TSourceToken* t) {
  return t->TokenType == ttNewline || t->TokenType == ttWhitespace ||
         t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

// Written after a statement kept to the end of its line: the mark at which folded output
// ends that line; nothing while no folding run is active.
inline std::u16string KeptLineEnd() {
  const char16_t mark = KeptLineEndMark();
  return mark ? std::u16string(1, mark) : std::u16string();
}

// A name written as in the source (no case option), followed by the comments that came
// after it, so that replacing the printed token text by the raw one loses nothing.
inline std::u16string RawTextWithComments(const TSourceToken* t) {
  if (!t) return {};
  const std::u16string printed = TokenText(t);
  const std::u16string cased = CasedTokenText(t);
  std::u16string r = t->Text.str();
  if (printed.size() > cased.size() && printed.compare(0, cased.size(), cased) == 0)
    r += printed.substr(cased.size());
  return r;
}

}  // namespace qs::tsqlpp
