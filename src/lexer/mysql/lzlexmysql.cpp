#include "lexer/mysql/lzlexmysql.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzMySQLTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord MySQLKeywords[MySQLKeywordCount] = {
#include "lexer/mysql/lzlexmysql_keywords.def"
};

int32_t TLzLexerMySQL::ScanToken() { return ScanWithTables(LzMySQLTables); }

int32_t TLzLexerMySQL::GetToken(TSourceToken& Token) {
  return FillToken(Token, ScanToken(), /*BracketIdent=*/true, /*SqlVar=*/true);
}

bool TLzLexerMySQL::InLiteralCondition() const noexcept {
  return StartCondition == scQuotedIdent || StartCondition == scString ||
         StartCondition == scBackquote || StartCondition == scMySQLBracket;
}

void TLzLexerMySQL::BackquoteBreakRun() {
  if (StartCondition == scBackquote) return ReturnToken(tkNewline);
  BreakRun();
}

int32_t TLzLexerMySQL::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                         int32_t& Code) {
  if (Low < 1) Low = 1;
  if (High > MySQLKeywordCount) High = MySQLKeywordCount;
  while (Low <= High) {
    const int32_t Middle = (Low + High) / 2;
    const TRWord& Entry = MySQLKeywords[Middle - 1];
    const int32_t c = LzWideCompareText(Text, Entry.Text);
    if (c == 0) {
      Code = Entry.Code;
      return 0;
    }
    if (c < 0) High = Middle - 1;
    else Low = Middle + 1;
  }
  return -1;
}

bool TLzLexerMySQL::FindKeyword(const std::u16string& Text, int32_t& Code) {
  return SearchKeywordList(1, MySQLKeywordCount, Text, Code) == 0;
}

}  // namespace qs
