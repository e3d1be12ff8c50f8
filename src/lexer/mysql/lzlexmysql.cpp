#include "lexer/mysql/lzlexmysql.h"

#include <algorithm>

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

namespace {

// MySQL's reading of code from a "--" that is no comment to the line end (At(i) for i < N,
// U+0000 beyond): whether a quote or a block comment opened on the way runs past the line
// end. The place of every other "--" read as code on the way goes to Dashes.
template <class CharAt>
bool ReadsOpenPastLineEnd(CharAt At, size_t N, std::vector<size_t>* Dashes) {
  auto at = [&](size_t I) { return I < N ? At(I) : u'\0'; };
  constexpr size_t npos = std::u16string_view::npos;
  for (size_t i = 0; i < N; ++i) {
    const char16_t c = at(i);
    if (c == u'#') return false;
    if (c == u'-' && at(i + 1) == u'-') {
      if (MysqlDashesComment(At, N, i)) return false;
      if (Dashes) Dashes->push_back(i);
    }
    if (c == u'/' && at(i + 1) == u'*') {
      // Not nested, as MySQL reads it.
      size_t e = i + 2;
      while (e + 1 < N && !(at(e) == u'*' && at(e + 1) == u'/')) ++e;
      if (e + 1 >= N) return true;
      i = e + 1;
    } else if (c == u'\'' || c == u'"' || c == u'`') {
      // A doubled quote goes on; backquoted names have no escapes.
      const bool escapes = c != u'`';
      size_t j = QuoteEnd(At, N, i + 1, c, escapes);
      while (j != npos && at(j + 1) == c) j = QuoteEnd(At, N, j + 2, c, escapes);
      if (j == npos) return true;
      i = j;
    }
  }
  return false;
}

}  // namespace

void TLzLexerMySQL::DashComment() {
  // The two dashes are taken (MatchText); their line waits on the stack.
  const int32_t next = PushBackCount() - 1;
  if (MysqlDashesComment([&](size_t I) { return I < 2 ? u'-' : PendingAt(next); }, next >= 0 ? 3 : 2, 0) ||
      !DashesOpenPastLineEnd()) {
    TakeToLineFeed();
    return ReturnToken(tkLineComment);
  }
  Less(1);
  MatchText.resize(1);
  ReturnChar(u'-');
}

void TLzLexerMySQL::HashComment() {
  TakeToLineFeed();
  ReturnToken(tkLineComment);
}

bool TLzLexerMySQL::DashesOpenPastLineEnd() {
  // Push-back index of the first dash; the characters after the dashes lie below it.
  const int32_t first = PushBackCount() + 1;
  const uint32_t generation = LineGeneration();
  if (static_cast<size_t>(first) < dashGeneration_.size() && dashGeneration_[static_cast<size_t>(first)] == generation)
    return dashOpens_[static_cast<size_t>(first)] != 0;
  bool opens;
  if (LaterLineAnswer(InputOffsetOf(first), opens)) return opens;
  auto at = [&](size_t I) { return I < 2 ? u'-' : PendingAt(first - static_cast<int32_t>(I)); };
  // The comment these dashes would start runs to the line feed that ends the line being read,
  // unless that line ends in a lone CR of the text: then the lines after it are read too.
  size_t n = 2;
  while (first - static_cast<int32_t>(n) >= 0) {
    const int32_t index = first - static_cast<int32_t>(n);
    const char16_t c = PendingAt(index);
    if (c == u'\n' || c == 0 || AtLoneCrLineEnd(index)) break;
    ++n;
  }
  dashesRead_.clear();
  if (first - static_cast<int32_t>(n) >= 0 && AtLoneCrLineEnd(first - static_cast<int32_t>(n))) {
    pieces_.clear();
    const std::u16string text = u"--" + TextToLineFeed(first - 2, &pieces_);
    opens = ReadsOpenPastLineEnd([&](size_t I) { return text[I]; }, text.size(), &dashesRead_);
    // Only dashes on the line being read wait on the stack; those on the later lines are kept
    // by their place in the input, or each of those lines would read on to the line feed again.
    const auto later = std::find_if(dashesRead_.begin(), dashesRead_.end(), [n](size_t I) { return I >= n; });
    KeepLaterLineAnswers(std::span<const size_t>(later, dashesRead_.end()), 2, opens);
    dashesRead_.erase(later, dashesRead_.end());
  } else {
    opens = ReadsOpenPastLineEnd(at, n, &dashesRead_);
  }
  if (dashGeneration_.size() <= static_cast<size_t>(first)) {
    dashGeneration_.resize(static_cast<size_t>(first) + 1, 0);
    dashOpens_.resize(static_cast<size_t>(first) + 1, 0);
  }
  for (size_t i : dashesRead_) {
    dashGeneration_[static_cast<size_t>(first) - i] = generation;
    dashOpens_[static_cast<size_t>(first) - i] = opens ? 1 : 0;
  }
  return opens;
}

bool TLzLexerMySQL::LaterLineAnswer(int64_t Offset, bool& Opens) {
  if (Offset < 0 || laterText_ != TextGeneration()) return false;
  // Asked in the order of the input: the answers before Offset are no longer needed.
  while (laterNext_ < laterDashes_.size() && laterDashes_[laterNext_].Offset < Offset) ++laterNext_;
  if (laterNext_ == laterDashes_.size() || laterDashes_[laterNext_].Offset != Offset) return false;
  Opens = laterDashes_[laterNext_].Opens;
  return true;
}

void TLzLexerMySQL::KeepLaterLineAnswers(std::span<const size_t> Dashes, size_t Skipped, bool Opens) {
  if (laterText_ != TextGeneration() || laterNext_ == laterDashes_.size()) {
    laterDashes_.clear();
    laterNext_ = 0;
    laterText_ = TextGeneration();
  }
  // Answers an earlier reading kept may still lie ahead: they stay, and the new ones go after
  // them, in the order of the input (where both have one, they agree: each is what a reading
  // from those dashes gives).
  const int64_t last = laterDashes_.empty() ? -1 : laterDashes_.back().Offset;
  // Both lists run in the order of the text; each later line is one piece of it.
  size_t piece = 0;
  for (size_t i : Dashes) {
    if (i < Skipped) continue;
    const size_t at = i - Skipped;
    while (piece + 1 < pieces_.size() && pieces_[piece + 1].At <= at) ++piece;
    if (piece >= pieces_.size() || pieces_[piece].At > at) continue;
    const int64_t offset = pieces_[piece].Offset + 2 * static_cast<int64_t>(at - pieces_[piece].At);
    if (offset > last) laterDashes_.push_back({offset, Opens});
  }
}

bool TLzLexerMySQL::OpensPastLineEnd(std::u16string_view Text) {
  return ReadsOpenPastLineEnd([&](size_t I) { return Text[I]; }, Text.size(), nullptr);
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
