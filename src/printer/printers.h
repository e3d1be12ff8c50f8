// The printers' entry point and the helpers every printer shares.
#pragma once

#include <cstdint>
#include <string>

#include "printer/custompp.h"

namespace qs {

class TCustomSqlStatement;
class TSourceToken;
class TSourceTokenList;
class TLz_Node;
class TLzVisitedAbs;

// Installs every printer into the hooks the nodes and statements make their printers
// through. Call once at start, after InitStatementModel(); calling it again does no harm.
void InitPrinters();

// The text of a statement nested in another one (a query inside CREATE VIEW, a cursor, a
// trigger body, a sub-select in a PL/SQL condition, ...): its formatted text, or its source
// text when it cannot be analysed or its printer gives nothing, so that a failed nested
// statement never drops out of the output. Every container prints its nested statements
// through this. A missing statement gives empty text.
void NestedStatementText(TCustomSqlStatement* Statement, std::u16string& Text);
std::u16string NestedStatementText(TCustomSqlStatement* Statement);

// Tokens kept as written, for a statement or phrase that could not be laid out: its words
// take the case options; its lines keep their layout relative to its first word, so that
// the parent's indentation places it again without drifting further right on every run.
// Trivia before the first word went out with the token before it, and the comments after
// the last token go with that token; the blanks and line breaks after the end are the
// parent's to lay out (but a closing line comment keeps its line break).
std::u16string KeptSourceText(const TSourceTokenList& Tokens);
// The same for the tokens First to Last of Tokens.
std::u16string KeptSourceText(const TSourceTokenList& Tokens, int32_t First, int32_t Last);

// The printed text of a token (case options and following comments included); empty for a
// missing token.
std::u16string TokenText(const TSourceToken* Token);

// The comments that travel with a token's printed text, without the token itself: written
// after a fixed word that stands in for the token, so that they keep their place.
std::u16string CommentsAfterToken(const TSourceToken* Token);

// The formatted text of a node; empty for a missing node.
std::u16string NodePrettyText(TLz_Node* Node);

// A list item, which is a token or a node: its printed text, and the separator written
// before it (a token's LinkToken, a node's SeparatorToken), or none.
std::u16string ItemPrettyText(TLzVisitedAbs* Item);
TSourceToken* ItemSeparator(TLzVisitedAbs* Item);

// The separator printed before a later list item; "," when none was written.
std::u16string SeparatorText(const TSourceToken* Separator);

// Text kept as written (source text with line breaks of its own) inside a printed construct.
// Its later lines lose the blanks they all have in common, and lines of blanks only become
// empty: the parent's indentation then puts them under the construct they stand in, and a
// second formatting, which finds them there, gives the same text; among themselves they keep
// their layout. Measured against the first word instead, they would move whenever the parent
// places that word elsewhere than where it indents the lines after it (after a comment, say).
std::u16string KeptLinesText(std::u16string Text);

// The line breaks of a line-break token, each as CR LF: the parent indents the lines after
// that one line break only.
std::u16string LineBreaksOf(const TSourceToken* Token);

// SourceColumn is the display column (tabs at the tab size) at which the token at Index of
// List starts on its source line; DropLeadingColumns takes Shift display columns off the
// blanks that start a line, a tab that reaches past them leaving the rest as blanks.
int32_t SourceColumn(const TSourceTokenList& List, int32_t Index);
void DropLeadingColumns(std::u16string& Blanks, int32_t Shift);

// A WHERE condition under andorwhere, indented for the column Indent after the keyword: the
// AND and OR lines and what follows them move Shift columns left, the later lines of the
// first condition stay with its first word.
std::u16string IndentAndOrWhere(const std::u16string& Text, int32_t Indent, int32_t Shift);

// Own token Index (from 0) of a node; none when the node or the token is missing.
TSourceToken* OwnTok(const TLz_Node* Node, int32_t Index);

// The analysis guard of the statement printers: analyses a statement that is not analysed
// yet; false when it still is not.
bool EnsureAnalysed(TCustomSqlStatement* Statement);

// The node a printer prints; none when the owner is of another class (Text then holds the
// message, else it is emptied).
template <class S>
S* OwnerOf(TCustomPP* Printer, const char16_t* ClassName, std::u16string& Text) {
  auto* s = dynamic_cast<S*>(Printer->GetOwner());
  if (!s) Text = Printer->OwnerClassMessage(ClassName);
  else Text.clear();
  return s;
}

// The statement a printer prints, parsed and analysed; none when the owner is of another
// class (Text then holds the message) or it cannot be analysed (Text empty).
template <class S>
S* AnalysedOwner(TCustomPP* Printer, const char16_t* ClassName, std::u16string& Text) {
  S* s = OwnerOf<S>(Printer, ClassName, Text);
  return s && EnsureAnalysed(s) ? s : nullptr;
}

// Holds a node's PrettyPrinting flag set for one print, also when a child raises.
class PrintingScope {
public:
  explicit PrintingScope(TLz_Node* Node);
  ~PrintingScope();
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

private:
  TLz_Node* node_;
};

// Printers recurse once per tree level. Each printer call holds one of these; a tree nested
// deeper than the walks allow raises EWalkTooDeep instead of exhausting the stack, and the
// statement then keeps its source text.
class TPrintDepthGuard {
public:
  TPrintDepthGuard();
  ~TPrintDepthGuard();
  TPrintDepthGuard(const TPrintDepthGuard&) = delete;
  TPrintDepthGuard& operator=(const TPrintDepthGuard&) = delete;
};

}  // namespace qs
