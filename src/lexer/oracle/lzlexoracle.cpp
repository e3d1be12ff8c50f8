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

int32_t TLzLexerOracle::ScanToken() {
  static const TLzDenseTransitions dense(LzOracleTables);
  return ScanWithTables(dense);
}

int32_t TLzLexerOracle::GetToken(TSourceToken& Token) {
  // No bracketed identifiers and no at-sign variables in Oracle.
  return FillToken(Token, ScanToken(), /*BracketIdent=*/false, /*SqlVar=*/false);
}

int32_t TLzLexerOracle::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                          int32_t& Code) {
  return LzSearchKeywordList(OracleKeywords, OracleKeywordCount, Low, High, Text, LzCompareText,
                             Code);
}

bool TLzLexerOracle::FindKeyword(const std::u16string& Text, int32_t& Code) {
  static const TLzKeywordIndex index(OracleKeywords, OracleKeywordCount);
  return index.Find(Text, Code);
}

}  // namespace qs
