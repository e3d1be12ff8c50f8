// The Oracle lexer for SQL, PL/SQL and SQL*Plus text. Its keyword codes are the terminal
// numbers of the two Oracle grammars; it adds the outer-join marker "(+)" (tkOuterJoin)
// and substitution variables (&x, &&x, delivered as identifiers, with the name characters
// written against them), and reads q'[...]' strings. LineMode, set while a SQL*Plus command
// line is read, ends an open literal or comment at the line end.
#pragma once

#include <cstdint>
#include <string>

#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"

namespace qs {

// The start condition of a q'...' string.
inline constexpr int32_t scQString = 10;

// The keyword list, sorted for the binary search (lzlexoracle_keywords.def).
inline constexpr int32_t OracleKeywordCount = 351;
extern const TRWord OracleKeywords[OracleKeywordCount];

// Linear search of the Oracle keyword list, ignoring the case of A to Z; the statement
// splitter uses it for SQL*Plus command words.
bool LookupOracleKeyword(const std::u16string& Text, int32_t& Code);

class TLzLexerOracle : public TLzSqlLexer {
public:
  int32_t ScanToken() override;
  int32_t GetToken(TSourceToken& Token) override;

  // The keyword code of Text (ASCII letters compared without case).
  static bool FindKeyword(const std::u16string& Text, int32_t& Code);
  // Binary search of entries Low..High (counted from 1); 0 when found, else -1.
  static int32_t SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                   int32_t& Code);

  int32_t KeywordCode = 0;  // result slot of the lookup

protected:
  void RuleAction(int32_t Rule) override;
  bool InLiteralCondition() const noexcept override;
  int32_t EndOfInput() override;
  // q' and its opening delimiter: opens a q'...' string; inside a literal or a comment the
  // letters are content and the quote is scanned again.
  void QStringOpen();
  // Content of a q'...' string up to and with a quote: the quote ends the string when the
  // closing delimiter stands right before it.
  void QStringQuote();
  // Comment text; in line mode the comment ends at the line end, as a string does there.
  void CommentText();
  // Block comments end at the first "*/" here.
  bool NestedComments() const noexcept override { return false; }
  // What starts a variable, a name or a number inside an operator run here.
  TRunStart RunStartAt(std::u16string_view Text, size_t At) const override;
  // A number with a type letter (1.5f, 2D): one number token unless a name character
  // follows the letter; then the number ends before the letter.
  void NumberWithTypeLetter();

private:
  char16_t QClose_ = 0;       // the closing delimiter of the open q'...' string
  size_t QOpenLength_ = 0;    // the length of its q' and opening delimiter
};

}  // namespace qs
