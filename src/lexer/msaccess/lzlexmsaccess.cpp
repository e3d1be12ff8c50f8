/*
 * Ties the MS Access lexer to its generated tables. ScanToken runs the shared scan loop over a
 * dense automaton built once from LzMsaccessTables, and GetToken fills the token with "[" opening
 * a bracketed identifier. RunStartAt says where a variable or name cuts an operator run, and both
 * keyword lookups read the one sorted list.
 */
#include "lexer/msaccess/lzlexmsaccess.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzMsaccessTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord MsaccessKeywords[MsaccessKeywordCount] = {
#include "lexer/msaccess/lzlexmsaccess_keywords.def"
};

int32_t TLzLexerMsaccess::ScanToken() {
  // Built on the first call and kept for every later scan by any MS Access lexer.
  static const TLzDenseTransitions dense(LzMsaccessTables);
  return ScanWithTables(dense);
}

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

// @name (no digit right after the '@'), :name (not after a lone ':', so "::" stays whole),
// #name, #date# and $name.
TLzSqlLexer::TRunStart TLzLexerMsaccess::RunStartAt(std::u16string_view Text, size_t At) const {
  // Digits are left out, so "+@1" gives no variable: the '1' fails this test and ReachesPastRun
  // returns false.
  auto varChar = [](char16_t C) { return IsNameLetter(C) || C == u'#' || C == u'$' || C == u'@'; };
  auto identChar = [&](char16_t C) { return varChar(C) || IsDigit(C); };
  const char16_t c = Text[At], next = CharAt(Text, At + 1);
  if (c == u'@' && ReachesPastRun(Text, At + 1, varChar)) return TRunStart::Variable;
  // In "::x" the second ':' has one ':' right before it, so ClosesPair holds and the pair stays an
  // operator.
  if (c == u':' && IsAsciiNameChar(next) && !ClosesPair(Text, At)) return TRunStart::Variable;
  if ((c == u'#' || c == u'$') && ReachesPastRun(Text, At + 1, identChar)) return TRunStart::Token;
  return TLzSqlLexer::RunStartAt(Text, At);
}

int32_t TLzLexerMsaccess::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                            int32_t& Code) {
  return LzSearchKeywordList(MsaccessKeywords, MsaccessKeywordCount, Low, High, Text, LzCompareText,
                             Code);
}

bool TLzLexerMsaccess::FindKeyword(const std::u16string& Text, int32_t& Code) {
  // Built on the first call from the whole list and shared by every MS Access lexer.
  static const TLzKeywordIndex index(MsaccessKeywords, MsaccessKeywordCount);
  return index.Find(Text, Code);
}

}  // namespace qs
