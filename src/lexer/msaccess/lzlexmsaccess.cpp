#include "lexer/msaccess/lzlexmsaccess.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzMsaccessTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord MsaccessKeywords[MsaccessKeywordCount] = {
#include "lexer/msaccess/lzlexmsaccess_keywords.def"
};

int32_t TLzLexerMsaccess::ScanToken() { return ScanWithTables(LzMsaccessTables); }

int32_t TLzLexerMsaccess::GetToken(TSourceToken& Token) {
  return FillToken(Token, ScanToken(), /*BracketIdent=*/true, /*SqlVar=*/true);
}

bool TLzLexerMsaccess::InLiteralCondition() const noexcept {
  return StartCondition == scQuotedIdent || StartCondition == scString ||
         StartCondition == scMsaccessBracket;
}

void TLzLexerMsaccess::DateLiteral() {
  if (StartCondition == scComment || InLiteralCondition()) return AppendMatch();
  ReturnToken(tkIdentifier);
}

int32_t TLzLexerMsaccess::SearchKeywordList(int32_t Low, int32_t High,
                                            const std::u16string& Text, int32_t& Code) {
  if (Low < 1) Low = 1;
  if (High > MsaccessKeywordCount) High = MsaccessKeywordCount;
  while (Low <= High) {
    const int32_t Middle = (Low + High) / 2;
    const TRWord& Entry = MsaccessKeywords[Middle - 1];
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

bool TLzLexerMsaccess::FindKeyword(const std::u16string& Text, int32_t& Code) {
  return SearchKeywordList(1, MsaccessKeywordCount, Text, Code) == 0;
}

}  // namespace qs
