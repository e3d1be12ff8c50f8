// Text of the SQL statements and statement fragments that PL/SQL printers cannot lay out.
#pragma once

#include <string>

namespace qs {

class TCustomSqlStatement;
class TSourceTokenList;

// Tokens kept as written: words in their case options, lines laid out as in the source
// relative to the first word, the comments after the last token included.
std::u16string KeptTokensText(const TSourceTokenList& Tokens);

// The formatted text of a SQL statement embedded in PL/SQL; its tokens as written when it
// cannot be formatted.
std::u16string EmbeddedStatementText(TCustomSqlStatement* Statement);

}  // namespace qs
