// The MS Access lexer. Its keyword codes are the terminal numbers of the MS Access grammar
// (the lowest, 275 for ADD, equals the MSSQL label code, which no rule here produces); it
// adds date literals between number signs, delivered as identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"

namespace qs {

inline constexpr int32_t scMsaccessBracket = 10;

// The keyword list, sorted for the binary search (lzlexmsaccess_keywords.def).
inline constexpr int32_t MsaccessKeywordCount = 119;
extern const TRWord MsaccessKeywords[MsaccessKeywordCount];

class TLzLexerMsaccess : public TLzSqlLexer {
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
  // What starts a variable, a name or a number inside an operator run here.
  TRunStart RunStartAt(std::u16string_view Text, size_t At) const override;
  // #date#: an identifier; inside a comment or an open literal it is content, since it
  // can be longer than the content rule's match (which stops at '/').
  void DateLiteral();
};

}  // namespace qs
