// Helpers the facade's source files share; not part of the facade's interface.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "facade/sqltokenreader.h"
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

// The line ends that end a Transact-SQL statement kept to the end of its line, found from the
// tokens of a text fed in order. The grammar keeps DBCC, BACKUP, DROP and the like as their
// words up to a line that begins with a statement's first word, and a SET option up to the end
// of its line: joined to the next line, such a statement would take that line in. Read from
// the words alone, a word that only looks like one (DROP inside ALTER TABLE, SET NULL of a
// foreign key) keeps a line end too many, which changes nothing the grammar reads.
class TKeptStatementLineEnds {
public:
  // Token starts on line Line (the numbering is the caller's); Break: it is a line break
  // between tokens, ending line Line.
  void Take(const TSourceToken& Token, bool Break, int32_t Line);
  // The lines whose end must stay a line end, in order.
  const std::vector<int32_t>& Lines() const noexcept { return lines_; }

private:
  enum UpdateStep : uint8_t {
    uNone, uUpdate, uTop, uTopParens, uAfterTop, uName, uDot, uWith, uWithParens, uAfterWith
  };
  void Solid(const TSourceToken& Token);
  void FollowUpdate(const TSourceToken& Token);

  std::vector<int32_t> lines_;
  // The first line break after the last solid token; -1: none since.
  int32_t breakLine_ = -1;
  bool keptOpen_ = false;    // a statement runs to a line that starts a statement
  bool setNext_ = false;     // SET was the last solid token
  bool setOpen_ = false;     // a SET option runs to its line end
  // How far the words after UPDATE read as its target, whose SET is no SET option.
  UpdateStep update_ = uNone;
  int32_t parens_ = 0;
};

// Re-reads Lines the way the facade read its input, with the facade's dialect and SQL*Plus
// setting: the check of the output needs the tokens' texts in order, not a second token list.
class TRetokenizer : public TSqlTokenReader {
public:
  TRetokenizer(const TCustomVeldaParser& Facade, const TTntStringList& Lines, bool InPlace);
};

}  // namespace qs
