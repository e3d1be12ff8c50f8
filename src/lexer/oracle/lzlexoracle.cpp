#include "lexer/oracle/lzlexoracle.h"

#include "nodes/lzhelpers.h"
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

bool TLzLexerOracle::InLiteralCondition() const noexcept {
  return StartCondition == scQString || TLzSqlLexer::InLiteralCondition();
}

int32_t TLzLexerOracle::EndOfInput() {
  // A q'...' string still open is delivered as a string, as an open plain one is.
  if (StartCondition == scQString) SetStartCondition(scString);
  return TLzSqlLexer::EndOfInput();
}

void TLzLexerOracle::QStringOpen() {
  const int32_t quote = static_cast<int32_t>(MatchText.find(u'\''));
  if (StartCondition != scInitial && StartCondition != scNormal) {
    AppendLiteral(MatchText, quote);
    Less(quote);
    return;
  }
  SetStartCondition(scQString);
  ClearLiteral();
  AppendMatch();
  QClose_ = QQuoteCloser(MatchText.back());
  QOpenLength_ = MatchText.size();
}

void TLzLexerOracle::QStringQuote() {
  // The delimiter that ends the string is never the opening one itself (q'''' is empty).
  const size_t n = MatchText.size();
  const bool closes = n >= 2 ? MatchText[n - 2] == QClose_
                             : Literal.size() > QOpenLength_ && Literal.back() == QClose_;
  AppendMatch();
  if (!closes) return;
  SetStartCondition(scNormal);
  DeliverLiteral(tkString);
}

void TLzLexerOracle::CommentText() {
  const size_t lf = LineMode == 1 ? MatchText.find(u'\n') : std::u16string::npos;
  if (lf == std::u16string::npos) return AppendMatch();
  // A SQL*Plus command line opens nothing past its end: the comment ends with the line, and
  // the line break is scanned as its own token.
  const int32_t n = static_cast<int32_t>(lf > 0 && MatchText[lf - 1] == u'\r' ? lf - 1 : lf);
  Less(n);
  AppendLiteral(MatchText, n);
  CommentLevel = 0;
  SetStartCondition(scNormal);
  DeliverLiteral(tkBlockComment);
}

void TLzLexerOracle::NumberWithTypeLetter() {
  const char16_t next = GetChar();
  UngetChar(next);
  // The name characters of this lexer: a letter there makes 1fx the number 1 and a name.
  const bool nameChar = (next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z') ||
                        (next >= u'0' && next <= u'9') || next == u'_' || next == u'#' ||
                        next == u'$' || (next >= 0x80 && next != u'\u2028');
  if (!nameChar) return ReturnToken(tkFloat);
  const int32_t n = static_cast<int32_t>(MatchText.size()) - 1;
  Less(n);
  MatchText.resize(static_cast<size_t>(n));
  const bool digitsOnly = MatchText.find_first_not_of(u"0123456789") == std::u16string::npos;
  ReturnToken(digitsOnly ? tkInteger : tkFloat);
}

// :name (not after a lone ':', so "::" stays whole), &name and &&name, #name and $name.
TLzSqlLexer::TRunStart TLzLexerOracle::RunStartAt(std::u16string_view Text, size_t At) const {
  auto bindChar = [](char16_t C) { return IsAsciiNameChar(C) || C == u'#'; };
  auto identChar = [](char16_t C) { return IsNameLetter(C) || IsDigit(C) || C == u'#' || C == u'$'; };
  const char16_t c = Text[At], next = CharAt(Text, At + 1);
  if (c == u':' && ReachesPastRun(Text, At + 1, bindChar) && !ClosesPair(Text, At)) return TRunStart::Variable;
  if (c == u'&') {
    const size_t name = At + (next == u'&' ? 2 : 1);
    if (IsAsciiNameChar(CharAt(Text, name)) && ReachesPastRun(Text, name, IsAsciiNameChar)) return TRunStart::Variable;
  }
  if ((c == u'#' || c == u'$') && ReachesPastRun(Text, At + 1, identChar)) return TRunStart::Token;
  return TLzSqlLexer::RunStartAt(Text, At);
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
