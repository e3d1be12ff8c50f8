// Turns test text into source tokens without a dialect lexer: words (keywords of the test
// grammar by name), blanks, line breaks, comments, :bind and @sql variables, single characters.
#pragma once

#include <memory>
#include <string>

#include "nodes/sourcetoken.h"

namespace qs {

std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text, bool OwnsTokens = true);

// Code-0 tokens at the end of the list (the end tokens parses appended).
int CountEndTokens(const TSourceTokenList& List);

}  // namespace qs
