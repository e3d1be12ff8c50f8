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

void TLzLexerMySQL::DashComment() {
  if (MysqlDashesComment(MatchText) || !OpensPastLineEnd(MatchText)) return ReturnToken(tkLineComment);
  Less(1);
  MatchText.resize(1);
  ReturnChar(u'-');
}

bool TLzLexerMySQL::OpensPastLineEnd(std::u16string_view Text) {
  auto at = [&](size_t I) { return I < Text.size() ? Text[I] : u'\0'; };
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c == u'#') return false;
    if (c == u'-' && at(i + 1) == u'-' && MysqlDashesComment(Text, i)) return false;
    if (c == u'/' && at(i + 1) == u'*') {
      // Not nested, as MySQL reads it.
      const size_t end = Text.find(u"*/", i + 2);
      if (end == std::u16string_view::npos) return true;
      i = end + 1;
    } else if (c == u'\'' || c == u'"' || c == u'`') {
      // A doubled quote goes on; backquoted names have no escapes.
      size_t j = QuoteEnd(Text, i + 1, c, c != u'`');
      while (j != std::u16string_view::npos && at(j + 1) == c) j = QuoteEnd(Text, j + 2, c, c != u'`');
      if (j == std::u16string_view::npos) return true;
      i = j;
    }
  }
  return false;
}

// @name (with a digit right after the '@' the '@' alone), :name (not after a lone ':', so "::" stays whole)
// and $name.
TLzSqlLexer::TRunStart TLzLexerMySQL::RunStartAt(std::u16string_view Text, size_t At) const {
  auto varChar = [](char16_t C) { return IsNameLetter(C) || C == u'$' || C == u'@'; };
  auto identChar = [&](char16_t C) { return varChar(C) || IsDigit(C); };
  const char16_t c = Text[At], next = CharAt(Text, At + 1);
  // MySQL reads "@1" as a variable too: the '@' leaves the run, though it then stands alone.
  if (c == u'@' && (ReachesPastRun(Text, At + 1, varChar) || IsDigit(next))) return TRunStart::Variable;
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
