// The MySQL lexer. Its keyword codes are the terminal numbers of the MySQL grammar; it adds
// identifiers between backquotes (start condition 10) and moves the bracket condition to 12.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"

namespace qs {

inline constexpr int32_t scBackquote = 10;
inline constexpr int32_t scMySQLBracket = 12;

// The keyword list, sorted for the binary search (lzlexmysql_keywords.def).
inline constexpr int32_t MySQLKeywordCount = 334;
extern const TRWord MySQLKeywords[MySQLKeywordCount];

class TLzLexerMySQL : public TLzSqlLexer {
public:
  int32_t ScanToken() override;
  int32_t GetToken(TSourceToken& Token) override;

  // The keyword code of Text (ASCII letters compared without case).
  static bool FindKeyword(const std::u16string& Text, int32_t& Code);
  // Binary search of entries Low..High (counted from 1); 0 when found, else -1.
  static int32_t SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                   int32_t& Code);

  int32_t KeywordCode = 0;  // result slot of the lookup
  // Whether Text, read as MySQL code from its start, leaves a quote or a block comment open.
  static bool OpensPastLineEnd(std::u16string_view Text);

protected:
  void RuleAction(int32_t Rule) override;
  bool InLiteralCondition() const noexcept override;
  // "--" and the rest of its line: a line comment. A line comment runs to the next line feed
  // here (TakeToLineFeed), as MySQL reads it. MySQL reads "--" as a comment only before a
  // blank or a control character; otherwise as two minus signs and code. Such a comment
  // still stands here (kept at its line end, the code reads the same), unless that code
  // opens a quote or a block comment that runs past the line end: then the text after it
  // would mean something else, and the dashes are read as MySQL reads them.
  void DashComment();
  // '#' and the rest of its line: a line comment.
  void HashComment();
  void DashesInRun() override { DashComment(); }
  // Block comments end at the first "*/" here.
  bool NestedComments() const noexcept override { return false; }
  // What starts a variable, a name or a number inside an operator run here.
  TRunStart RunStartAt(std::u16string_view Text, size_t At) const override;
  // '!' is MySQL's NOT as well: "a=!b" is a = NOT b.
  bool IsPrefixOperatorChar(char16_t C) const noexcept override;
  // Line breaks: inside backquotes a token of their own while the name stays open (the
  // name then holds the rest of its text); elsewhere as BreakRun.
  void BackquoteBreakRun();
  // Inside backquotes content has no line-end handling: a line feed after it stays a token
  // of its own and never ends the name as a string.
  void OpenerAsContent() override;

private:
  // OpensPastLineEnd for the "--" just taken, whose line waits on the push-back stack. One
  // reading to the line end answers for every "--" it reads as code, as MySQL's reading from
  // any of them goes on the same way: per push-back index, the line generation that answered
  // and the answer.
  bool DashesOpenPastLineEnd();
  std::vector<uint32_t> dashGeneration_;
  std::vector<uint8_t> dashOpens_;
  std::vector<size_t> dashesRead_;

  // A reading from a line that ends in a lone CR goes on over the lines after it, and answers
  // for the "--" it reads as code there too. Those lines are pushed later, at push-back indices
  // of their own: their answers are kept by input offset, in the order of the input, until
  // Reset.
  struct TLaterDash {
    int64_t Offset;
    bool Opens;
  };
  // The answer kept for the dashes at input offset Offset (-1: none known).
  bool LaterLineAnswer(int64_t Offset, bool& Opens);
  // Keeps Opens for the dashes at positions Dashes of a text of Skipped units followed by that
  // of TextToLineFeed, whose pieces are in pieces_; those on the line being read have none.
  void KeepLaterLineAnswers(std::span<const size_t> Dashes, size_t Skipped, bool Opens);
  std::vector<TLinePiece> pieces_;
  std::vector<TLaterDash> laterDashes_;
  size_t laterNext_ = 0;      // the first answer not yet passed
  uint32_t laterText_ = 0;    // the TextGeneration they were found in
};

}  // namespace qs
