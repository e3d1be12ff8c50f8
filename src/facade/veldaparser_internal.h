// Helpers the facade's source files share; not part of the facade's interface.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "rtl/exceptions.h"
#include "text/textconv.h"

namespace qs {

class TCustomVeldaParser;
class TSourceTokenList;
class TTntStringList;

namespace facade_detail {

inline std::u16string Num(int64_t Value) {
  const std::string s = std::to_string(Value);
  return std::u16string(s.begin(), s.end());
}

// The message of a standard exception that is not one of the library's.
inline std::u16string WhatText(const std::exception& E) { return Utf8ToWide(E.what()); }

}  // namespace facade_detail

// Re-reads Lines the way the facade read its input (for Oracle with the SQL*Plus line
// rules) into Tokens, which owns them. Stops quietly where the lexer fails. OpenAfter, when
// given, gets for each token whether the lexer was still inside a literal after it.
void RetokenizeForVerify(const TCustomVeldaParser& Facade, const TTntStringList& Lines,
                         TSourceTokenList& Tokens, std::vector<bool>* OpenAfter = nullptr);

}  // namespace qs
