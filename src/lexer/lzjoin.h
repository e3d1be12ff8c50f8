// Whether two pieces of text written together lex as the tokens each gives alone: the check
// behind the printers' decision to keep two words apart with a blank (nodes/tokenjoin.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace qs {

// True when Tail + Head lexes into other tokens than Tail and Head lexed apart, with the
// lexer of the dialect (a TDbVendor; dialects without a lexer of their own use the MSSQL one)
// or, for a negative Dialect, with the lexer of any dialect. Meant for short pieces: the
// word and operator characters on either side of the place where two texts meet.
bool LzLexesJoined(int32_t Dialect, std::u16string_view Tail, std::u16string_view Head);

}  // namespace qs
