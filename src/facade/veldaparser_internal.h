// Helpers the facade's source files share; not part of the facade's interface.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/exceptions.h"
#include "text/textconv.h"

namespace qs {

class TCustomVeldaParser;
class TSourceToken;
class TSourceTokenList;
class TTntStringList;
enum TDbVendor : uint8_t;  // nodes/lzhelpers.h

namespace facade_detail {

inline std::u16string Num(int64_t Value) {
  const std::string s = std::to_string(Value);
  return std::u16string(s.begin(), s.end());
}

// The message of a standard exception that is not one of the library's.
inline std::u16string WhatText(const std::exception& E) { return Utf8ToWide(E.what()); }

}  // namespace facade_detail

// What may start at a statement's first word, read between statements: the splitter's
// choice, which the Oracle tokenizer follows to know where PL/SQL units stand.
enum class TStatementStart : uint8_t {
  None,       // nothing: the rest of the line is passed over
  Unit,       // a PL/SQL unit
  Create,     // a unit when IsUnitAfterCreate holds for one of the next three words
  Paren,      // a query when SELECT is the first word after the "("s, else nothing
  Statement,  // a statement that ends at its ";"
};
TStatementStart StatementStartOf(const TSourceToken& Token, TDbVendor DbVendor);
bool IsUnitAfterCreate(std::u16string_view Word);

// Re-reads Lines the way the facade read its input (for Oracle with the SQL*Plus line
// rules), one token at a time into a single scratch token: the check of the output needs
// the tokens' texts in order, not a second token list. Stops quietly where the lexer fails.
// InPlace: Lines stay unchanged while it reads, so their storage may be read without a copy.
class TRetokenizer {
public:
  TRetokenizer(const TCustomVeldaParser& Facade, const TTntStringList& Lines, bool InPlace);
  ~TRetokenizer();
  TRetokenizer(const TRetokenizer&) = delete;
  TRetokenizer& operator=(const TRetokenizer&) = delete;

  // The next token (valid until the next call), or nullptr at the end of the text or
  // where the lexer failed.
  const TSourceToken* Next();
  // Whether the lexer was still inside a literal after the token Next gave last.
  bool OpenAfter() const noexcept { return openAfter_; }

private:
  struct State;
  std::unique_ptr<State> state_;
  bool openAfter_ = false;
};

}  // namespace qs
