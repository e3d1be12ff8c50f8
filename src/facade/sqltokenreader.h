// A text read token by token the way the facade reads its input. Whatever must see the tokens
// the formatter sees (the check of the formatted text, the joining of lines, the colouring of
// the panes) reads through this one reader, so that no second reading can drift from it.
#pragma once

#include <cstdint>
#include <memory>

namespace qs {

class TSourceToken;
class TTntStringList;
enum TDbVendor : uint8_t;  // nodes/lzhelpers.h

// Reads Lines with a fresh lexer of DbVendor. In Oracle the SQL*Plus line rules of the
// facade's tokenizer apply: a command word gets tkSqlplusCmd, the rest of its line is marked
// InSqlplusCmd, and a string or comment opened on a command line ends at that line's end (or
// at the end of the next line when the command goes on with a "-"). SqlplusEnabled: command
// words are recognised, as the facade's field of that name says.
// One scratch token is reused: a token is valid until the next call of Next. Stops quietly
// where the lexer fails. InPlace: Lines stay unchanged while it reads, so their storage may
// be read without a copy.
class TSqlTokenReader {
public:
  TSqlTokenReader(TDbVendor DbVendor, const TTntStringList& Lines, bool InPlace = false,
                  bool SqlplusEnabled = true);
  ~TSqlTokenReader();
  TSqlTokenReader(const TSqlTokenReader&) = delete;
  TSqlTokenReader& operator=(const TSqlTokenReader&) = delete;

  // The next token, or nullptr at the end of the text or where the lexer failed. Line breaks
  // are those of the lexer's stream (CR LF), whatever the lines ended with.
  const TSourceToken* Next();
  // Whether the lexer was still inside a literal after the token Next gave last.
  bool OpenAfter() const noexcept { return openAfter_; }
  // Whether the line breaks Next gave last end an Oracle SQL*Plus command line that ends in
  // "-", so that the line after them belongs to the command.
  bool AfterDashedCommandLine() const noexcept;

private:
  struct State;
  std::unique_ptr<State> state_;
  bool openAfter_ = false;
};

}  // namespace qs
