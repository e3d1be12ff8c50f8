/*
 * Ties the SQL Server lexer to its generated tables, keyword list and system variable list.
 * ScanToken scans a dense automaton built once from LzMssqlTables, and GetToken fills the token
 * with "[" opening a bracketed identifier. The money and label actions peek with GetChar and
 * UngetChar, so the input stays where it was. RunStartAt cuts operator runs at variables and
 * names.
 */
#include "lexer/mssql/lzlexmssql.h"

#include "nodes/sourcetoken.h"

namespace qs {

extern const TLzLexTables LzMssqlTables;

#define QS_KEYWORD(word, code) TRWord{u"" #word, code},
const TRWord MssqlKeywords[MssqlKeywordCount] = {
#include "lexer/mssql/lzlexmssql_keywords.def"
};

#define QS_SYSVAR(name, code) TRWord{u"" #name, code},
const TRWord MssqlSystemVariables[MssqlSystemVariableCount] = {
#include "lexer/mssql/lzlexmssql_keywords.def"
};

int32_t TLzLexerMssql::ScanToken() {
  static const TLzDenseTransitions dense(LzMssqlTables);
  return ScanWithTables(dense);
}

int32_t TLzLexerMssql::GetToken(TSourceToken& Token) {
  return FillToken(Token, ScanToken(), /*BracketIdent=*/true, /*SqlVar=*/true);
}

bool TLzLexerMssql::InLiteralCondition() const noexcept {
  return StartCondition == scQuotedIdent || StartCondition == scString ||
         StartCondition == scBracket;
}

void TLzLexerMssql::MoneyNumber() {
  // A match ending in '.' may have a second '.' after it; peeking reads one character and pushes
  // it straight back.
  if (MatchText.back() == u'.') {
    const char16_t next = GetChar();
    UngetChar(next);
    if (next == u'.') {
      // "$1..5": the money constant, then the range operator.
      const int32_t n = static_cast<int32_t>(MatchText.size()) - 1;
      // Keeps "$1" and returns its '.' to the input, so it and the next '.' form ".."; MatchText
      // is cut to match.
      Less(n);
      MatchText.resize(static_cast<size_t>(n));
    }
  }
  ReturnToken(tkFloat);
}

void TLzLexerMssql::LabelOrName() {
  // The match ends in ':'; a second ':' right after it makes "a::" a name before "::".
  const char16_t next = GetChar();
  if (next != u':') {
    UngetChar(next);
    return ReturnToken(tkLabel);
  }
  const char16_t after = GetChar();
  // Pushed back in reverse order, so next is read again first.
  UngetChar(after);
  UngetChar(next);
  if (after == u':') return ReturnToken(tkLabel);
  const int32_t n = static_cast<int32_t>(MatchText.size()) - 1;
  // The match's own ':' goes back, so "a::b" gives the name "a", then "::".
  Less(n);
  MatchText.resize(static_cast<size_t>(n));
  ReturnToken(FindKeyword(MatchText, KeywordCode) ? KeywordCode : tkIdentifier);
}

// @name and @@name (digits and @ go on a name), :name, ::name, #name and $name.
TLzSqlLexer::TRunStart TLzLexerMssql::RunStartAt(std::u16string_view Text, size_t At) const {
  auto identStart = [](char16_t C) { return IsNameLetter(C) || C == u'#' || C == u'$'; };
  // Digits and '@' may follow the start, so "@@name" and "@1" both reach past the run as
  // variables.
  auto identChar = [&](char16_t C) { return identStart(C) || IsDigit(C) || C == u'@'; };
  const char16_t c = Text[At], next = CharAt(Text, At + 1);
  if (c == u'@' && ReachesPastRun(Text, At + 1, identChar)) return TRunStart::Variable;
  // Checked before the ":name" case: "::name" is one token when a name starts after both colons.
  if (c == u':' && next == u':' && identStart(CharAt(Text, At + 2)) && ReachesPastRun(Text, At + 2, identChar))
    return TRunStart::Token;
  if (c == u':' && IsAsciiNameChar(next) && !ClosesPair(Text, At)) return TRunStart::Variable;
  if ((c == u'#' || c == u'$') && ReachesPastRun(Text, At + 1, identChar)) return TRunStart::Token;
  return TLzSqlLexer::RunStartAt(Text, At);
}

int32_t TLzLexerMssql::SearchKeywordList(int32_t Low, int32_t High, const std::u16string& Text,
                                         int32_t& Code) {
  return LzSearchKeywordList(MssqlKeywords, MssqlKeywordCount, Low, High, Text, LzWideCompareText,
                             Code);
}

bool TLzLexerMssql::FindKeyword(const std::u16string& Text, int32_t& Code) {
  static const TLzKeywordIndex index(MssqlKeywords, MssqlKeywordCount);
  return index.Find(Text, Code);
}

bool TLzLexerMssql::FindSystemVariable(const std::u16string& Text, int32_t& Code) {
  // Only "@@" with at least one more character qualifies; the rest is compared with each entry in
  // turn, and the first equal one gives Code.
  if (Text.size() < 3 || Text[0] != u'@' || Text[1] != u'@') return false;
  std::u16string_view Name = std::u16string_view(Text).substr(2);
  for (const TRWord& Entry : MssqlSystemVariables)
    if (LzWideCompareText(Name, Entry.Text) == 0) {
      Code = Entry.Code;
      return true;
    }
  return false;
}

}  // namespace qs
