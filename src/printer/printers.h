// The printers' entry point and the helpers every printer shares.
#pragma once

#include <cstdint>
#include <string>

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
// trigger body, ...): its formatted text, or its source text when it cannot be analysed or
// its printer gives nothing, so that a failed nested statement never drops out of the
// output. A missing statement gives empty text.
void NestedStatementText(TCustomSqlStatement* Statement, std::u16string& Text);
std::u16string NestedStatementText(TCustomSqlStatement* Statement);

// The printed text of a token (case options and following comments included); empty for a
// missing token.
std::u16string TokenText(const TSourceToken* Token);

// The formatted text of a node; empty for a missing node.
std::u16string NodePrettyText(TLz_Node* Node);

// A list item, which is a token or a node: its printed text, and the separator written
// before it (a token's LinkToken, a node's SeparatorToken), or none.
std::u16string ItemPrettyText(TLzVisitedAbs* Item);
TSourceToken* ItemSeparator(TLzVisitedAbs* Item);

// Text kept as written moves with its first word: its later lines are placed relative to
// that word, not to their source column, or the parent's indentation would push them
// further right on every formatting. SourceColumn is the display column (tabs at the tab
// size) at which the token at Index of List starts on its source line;
// DropLeadingColumns takes Shift display columns off the blanks that start a line, a tab that
// reaches past them leaving the rest as blanks.
int32_t SourceColumn(const TSourceTokenList& List, int32_t Index);
void DropLeadingColumns(std::u16string& Blanks, int32_t Shift);

// A WHERE condition under andorwhere, indented for the column Indent after the keyword: the
// AND and OR lines and what follows them move Shift columns left, the later lines of the
// first condition stay with its first word.
std::u16string IndentAndOrWhere(const std::u16string& Text, int32_t Indent, int32_t Shift);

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
