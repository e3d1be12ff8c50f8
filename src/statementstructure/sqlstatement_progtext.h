// A statement as host-language code that builds its formatted SQL in a string variable, or as
// an HTML fragment with every token coloured by its kind. The operations themselves are
// members of TCustomSqlStatement (ToProgramText and its wrappers).
#pragma once

#include <cstdint>
#include <string>

#include "nodes/lzhelpers.h"

namespace qs {

class TComponent;
class TLzStatementList;
class TSourceTokenList;

// Output kinds of ToProgramText; their own numbering, not TOutputFmt's.
enum TLzProgramTextKind : uint8_t {
  ptkPhp = 0,
  ptkJava = 1,
  ptkJavaSbf = 2,
  ptkVb = 3,
  ptkVc = 4,
  ptkCsharp = 5,
  ptkCsharpSbd = 6,
  ptkDelphi = 7,
  ptkProc = 8,
  ptkProcobol = 9,
  ptkHtml = 10,
};

// The output kind of an output format; 255 for ofSql, which has none.
uint8_t ProgramTextKindOf(TOutputFmt Format) noexcept;

// What the HTML output needs from the facade, which is built above the statement model. It
// re-reads the formatted text with a private facade so that every token gets its kind.
// Whoever builds the facade installs the entries once at start-up. Empty: the formatted text
// is cut into tokens with the statement service's tokenizer (when there is one), coloured and
// joined as written, without a syntax check.
struct TLzProgramTextServices {
  // A new facade for the dialect; the caller frees it.
  TComponent* (*NewFacade)(TDbVendor DbVendor) = nullptr;
  // Sets Sql as the facade's SQL text and runs its CheckSyntax: 0 when it parsed cleanly.
  int32_t (*CheckSyntax)(TComponent* Facade, const std::u16string& Sql) = nullptr;
  // The facade's main token list and statement list.
  TSourceTokenList* (*SourceTokens)(TComponent* Facade) = nullptr;
  TLzStatementList* (*Statements)(TComponent* Facade) = nullptr;
  // The facade's error text.
  void (*ErrorText)(TComponent* Facade, std::u16string& Text) = nullptr;
};
extern TLzProgramTextServices LzProgramTextServices;

// Text escaped for a string literal of the output kind: backslash escapes for Java, C#, VC
// and PHP (PHP also escapes "$"), doubled quotes for VB and Delphi, unchanged for Pro*C and
// Pro*COBOL, which carry the SQL as code. C# and VB also end a line at U+0085, U+2028 and
// U+2029: those are written as \uXXXX (C#) or ChrW(&HXXXX) (VB).
std::u16string EscapeProgramLiteral(uint8_t Kind, const std::u16string& Text);
// Text with &, <, > and " as HTML entities.
std::u16string EscapeHtml(std::u16string_view Text);
// The style of a token in the HTML output; empty for a token left unwrapped.
std::u16string HtmlTokenStyle(int32_t TokenCode, uint8_t TokenType, uint8_t DBObjType);
// Replaces each token's text by its escaped text, wrapped in a span of its style when it
// has one.
void ColourTokensForHtml(TSourceTokenList& Tokens);

}  // namespace qs
