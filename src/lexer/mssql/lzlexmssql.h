// The MSSQL lexer, also used by every dialect without a lexer of its own. Its keyword codes
// are the terminal numbers of the MSSQL grammar.
#pragma once

#include <cstdint>
#include <string>

#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"

namespace qs {

// The bracket condition, after the conditions every dialect shares.
inline constexpr int32_t scBracket = 10;

// The keyword list (sorted for the binary search) and the system variables, from
// lzlexmssql_keywords.def.
inline constexpr int32_t MssqlKeywordCount = 289;
inline constexpr int32_t MssqlSystemVariableCount = 33;
extern const TRWord MssqlKeywords[MssqlKeywordCount];
extern const TRWord MssqlSystemVariables[MssqlSystemVariableCount];

class TLzLexerMssql : public TLzSqlLexer {
public:
  int32_t ScanToken() override;
  int32_t GetToken(TSourceToken& Token) override;

  // The keyword code of Text (ASCII letters compared without case).
  static bool FindKeyword(const std::u16string& Text, int32_t& Code);
  // "@@name" of a known system variable.
  static bool FindSystemVariable(const std::u16string& Text, int32_t& Code);
  // Binary search of entries Low..High (counted from 1); 0 when found, else -1.
  static int32_t SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                   int32_t& Code);

  int32_t KeywordCode = 0;  // result slot of the lookups

protected:
  void RuleAction(int32_t Rule) override;
  bool InLiteralCondition() const noexcept override;
  // What starts a variable, a name or a number inside an operator run here.
  TRunStart RunStartAt(std::u16string_view Text, size_t At) const override;
  // '$', maybe a sign, and a number: a number token; "$1..5" leaves the "..".
  void MoneyNumber();
  // A name and a colon: a label, unless a second colon follows (and no third), as in
  // "hierarchyid:: GetRoot()": then the name alone, and "::" is read next.
  void LabelOrName();
};

}  // namespace qs
