#include "lexer/oracle/lzlexoracle.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzOracleTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord OracleKeywords[OracleKeywordCount] = {
#include "lexer/oracle/lzlexoracle_keywords.def"
};

bool LookupOracleKeyword(const std::u16string& Text, int32_t& Code) {
  for (const TRWord& Entry : OracleKeywords)
    if (LzCompareText(Text, Entry.Text) == 0) {
      Code = Entry.Code;
      return true;
    }
  return false;
}

int32_t TLzLexerOracle::ScanToken() { return ScanWithTables(LzOracleTables); }

int32_t TLzLexerOracle::GetToken(TSourceToken& Token) {
  // No bracketed identifiers and no at-sign variables in Oracle.
  return FillToken(Token, ScanToken(), /*BracketIdent=*/false, /*SqlVar=*/false);
}

int32_t TLzLexerOracle::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                          int32_t& Code) {
  if (Low < 1) Low = 1;
  if (High > OracleKeywordCount) High = OracleKeywordCount;
  while (Low <= High) {
    const int32_t Middle = (Low + High) / 2;
    const TRWord& Entry = OracleKeywords[Middle - 1];
    const int32_t c = LzCompareText(Text, Entry.Text);
    if (c == 0) {
      Code = Entry.Code;
      return 0;
    }
    if (c < 0) High = Middle - 1;
    else Low = Middle + 1;
  }
  return -1;
}

bool TLzLexerOracle::FindKeyword(const std::u16string& Text, int32_t& Code) {
  return SearchKeywordList(1, OracleKeywordCount, Text, Code) == 0;
}

}  // namespace qs
