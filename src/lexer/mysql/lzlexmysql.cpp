#include "lexer/mysql/lzlexmysql.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzMySQLTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord MySQLKeywords[MySQLKeywordCount] = {
#include "lexer/mysql/lzlexmysql_keywords.def"
};

int32_t TLzLexerMySQL::ScanToken() {
  static const TLzDenseTransitions dense(LzMySQLTables);
  return ScanWithTables(dense);
}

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

void TLzLexerMySQL::OpenerAsContent() {
  if (StartCondition == scBackquote) return AppendMatch();
  TLzSqlLexer::OpenerAsContent();
}

// @name (no digit right after the '@'), :name (not after a lone ':', so "::" stays whole)
// and $name.
TLzSqlLexer::TRunStart TLzLexerMySQL::RunStartAt(std::u16string_view Text, size_t At) const {
  auto varChar = [](char16_t C) { return IsNameLetter(C) || C == u'$' || C == u'@'; };
  auto identChar = [&](char16_t C) { return varChar(C) || IsDigit(C); };
  const char16_t c = Text[At], next = CharAt(Text, At + 1);
  if (c == u'@' && ReachesPastRun(Text, At + 1, varChar)) return TRunStart::Variable;
  if (c == u':' && IsAsciiNameChar(next) && !ClosesPair(Text, At)) return TRunStart::Variable;
  if (c == u'$' && ReachesPastRun(Text, At + 1, identChar)) return TRunStart::Token;
  return TLzSqlLexer::RunStartAt(Text, At);
}

bool TLzLexerMySQL::IsPrefixOperatorChar(char16_t C) const noexcept {
  return C == u'!' || TLzSqlLexer::IsPrefixOperatorChar(C);
}

int32_t TLzLexerMySQL::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                         int32_t& Code) {
  return LzSearchKeywordList(MySQLKeywords, MySQLKeywordCount, Low, High, Text, LzWideCompareText,
                             Code);
}

bool TLzLexerMySQL::FindKeyword(const std::u16string& Text, int32_t& Code) {
  static const TLzKeywordIndex index(MySQLKeywords, MySQLKeywordCount);
  return index.Find(Text, Code);
}

}  // namespace qs
