// Small pieces shared by the walks and texts of the node classes: token texts that tolerate
// an absent token, bounds-checked access to a node's own tokens, and separators with their
// fall-backs. Internal to the nodes area.
#pragma once

#include <string>

#include "nodes/u_nodes.h"

namespace qs::nodetext {

// The printed text of a token (case options, trailing comments); empty for none.
inline std::u16string Printed(const TSourceToken* Token) {
  std::u16string s;
  if (Token) Token->AsText(s);
  return s;
}

// The raw text of a token; empty for none.
inline std::u16string Raw(const TSourceToken* Token) {
  return Token ? Token->Text.str() : std::u16string();
}

// The printed or the raw text of a token.
inline std::u16string TokenText(const TSourceToken* Token, bool PrintedText) {
  return PrintedText ? Printed(Token) : Raw(Token);
}

// Item Index of the node's own tokens, or none when the node has fewer.
inline TSourceToken* OwnToken(const TLz_Node* Node, int32_t Index) {
  if (!Node || Index < 0 || Index >= Node->Tokens->Count()) return nullptr;
  return Node->Tokens->Items(Index);
}

// The formatted text of a node; empty for none.
inline std::u16string NodePretty(TLz_Node* Node) {
  std::u16string s;
  if (Node) Node->PrettyText(s);
  return s;
}

// The plain text of a node; empty for none.
inline std::u16string NodePlain(TLz_Node* Node) {
  std::u16string s;
  if (Node) Node->AsText(s);
  return s;
}

// The separator before a later item of a list: a node's SeparatorToken, else its own
// CommaToken; a token's LinkToken, else Fallback.
inline TSourceToken* ItemSeparator(TLzVisitedAbs* Item, TSourceToken* Fallback) {
  if (auto* node = NodeOf(Item))
    return node->SeparatorToken ? node->SeparatorToken : node->CommaToken;
  if (auto* token = TokenOf(Item))
    return token->LinkToken ? token->LinkToken : Fallback;
  return Fallback;
}

// The separator written before a later name part or list item: a token's LinkToken, a node's
// SeparatorToken, else Fallback (no fall-back to a node's own comma: name parts fall back to
// a period, sort items to the comma of the node that lists them).
inline TSourceToken* PartSeparator(TLzVisitedAbs* Item, TSourceToken* Fallback) {
  TSourceToken* sep = nullptr;
  if (auto* token = TokenOf(Item))
    sep = token->LinkToken;
  else if (auto* node = NodeOf(Item))
    sep = node->SeparatorToken;
  return sep ? sep : Fallback;
}

// A keyword the node needs from its creation: owned by the node, in no token list, so its
// printed text is its raw text.
inline TSourceToken* NewSyntheticToken(TLz_Node* Owner, const char16_t* Text) {
  return NewSourceToken(Owner, Text, ttUnknown, 0, 0, -1, -1);
}

// A name token may take an object kind only while it has none and is not a SQL variable.
inline bool MarkableName(const TSourceToken* Token) {
  return Token && Token->DBObjType == dotUnknown && Token->TokenType != ttSqlVar;
}

// The printed text of a separator token, "," when there is none.
inline std::u16string PrintedSeparator(const TSourceToken* Separator) {
  return Separator ? Printed(Separator) : std::u16string(u",");
}

}  // namespace qs::nodetext
