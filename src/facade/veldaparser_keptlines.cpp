// Line ends that end Transact-SQL statements kept to the end of their line (see
// TKeptStatementLineEnds), for the lines the facade joins before parsing.
#include <array>

#include "facade/veldaparser_internal.h"
#include "lexer/mssql/lzlexmssql.h"
#include "nodes/sourcetoken.h"
#include "parse/mssql/lzparsemssql.h"

namespace qs {

namespace {

// The codes of the words that matter here, from the MSSQL keyword list.
struct Words {
  std::array<int32_t, 9> Kept{};  // statements kept to a line that starts a statement
  int32_t Set = -1, Update = -1, Top = -1, Percent = -1, With = -1;

  Words() {
    const char16_t* kept[] = {u"DROP",    u"TRUNCATE", u"RAISERROR", u"DBCC", u"RESTORE",
                              u"WAITFOR", u"BACKUP",   u"REVOKE",    u"GOTO"};
    for (size_t i = 0; i < Kept.size(); ++i) Kept[i] = Code(kept[i]);
    Set = Code(u"SET");
    Update = Code(u"UPDATE");
    Top = Code(u"TOP");
    Percent = Code(u"PERCENT");
    With = Code(u"WITH");
  }
  static int32_t Code(const char16_t* Word) {
    int32_t code = -1;
    return TLzLexerMssql::FindKeyword(Word, code) ? code : -1;
  }
  bool IsKept(int32_t Code) const {
    for (int32_t k : Kept)
      if (k == Code) return true;
    return false;
  }
};

const Words& KeywordCodes() {
  static const Words words;
  return words;
}

bool IsName(const TSourceToken& T) {
  return T.TokenType == ttIdentifier || T.TokenType == ttQuotedIdent ||
         T.TokenType == ttBracketIdent || T.TokenType == ttSqlVar;
}

// "." or the ".." of db..name.
bool IsPeriod(const TSourceToken& T) { return T.TokenType == ttPeriod || T.TokenCode == tkRange; }

}  // namespace

void TKeptStatementLineEnds::Take(const TSourceToken& Token, bool Break, int32_t Line) {
  if (Break) {
    if (breakLine_ < 0) breakLine_ = Line;
    return;
  }
  if (Token.TokenCode != 0 && Token.IsSolid()) Solid(Token);
}

void TKeptStatementLineEnds::Solid(const TSourceToken& Token) {
  const Words& w = KeywordCodes();
  const bool start = IsStatementStart(Token.TokenCode);
  if (breakLine_ >= 0) {
    // A kept statement ends at the first line break before a statement's first word, a SET
    // option at its first line break: joined, the words after it would be its own.
    if ((keptOpen_ && start) || (setOpen_ && !start)) lines_.push_back(breakLine_);
    if (start) keptOpen_ = false;
    setOpen_ = false;
  } else if (start) {
    // On its own line a statement's first word ends a SET option before it.
    setOpen_ = false;
  }
  breakLine_ = -1;

  if (setNext_) {
    setNext_ = false;
    // SET @variable = value is an assignment; SET and a word an option.
    setOpen_ = Token.TokenType != ttSqlVar && Token.TokenCode != tkSqlVar;
  }
  const bool updateSet = update_ == uName || update_ == uAfterWith;
  FollowUpdate(Token);
  if (w.IsKept(Token.TokenCode)) keptOpen_ = true;
  if (Token.TokenCode == w.Set && !updateSet) setNext_ = true;
}

void TKeptStatementLineEnds::FollowUpdate(const TSourceToken& Token) {
  // UPDATE [TOP (n) [PERCENT]] name[.name...] [WITH (hints)] SET: that SET is UPDATE's.
  const Words& w = KeywordCodes();
  const int32_t code = Token.TokenCode;
  if (code == w.Update) {
    update_ = uUpdate;
    return;
  }
  auto parens = [this, code](UpdateStep Done) {
    if (code == '(') ++parens_;
    else if (code == ')' && --parens_ == 0) update_ = Done;
  };
  switch (update_) {
    case uNone:
      break;
    case uUpdate:
      update_ = code == w.Top ? uTop : IsName(Token) ? uName : uNone;
      break;
    case uTop:
    case uWith:
      parens_ = 1;
      update_ = code != '(' ? uNone : update_ == uTop ? uTopParens : uWithParens;
      break;
    case uTopParens:
      parens(uAfterTop);
      break;
    case uWithParens:
      parens(uAfterWith);
      break;
    case uAfterTop:
      update_ = code == w.Percent ? uAfterTop : IsName(Token) ? uName : uNone;
      break;
    case uName:
      update_ = IsPeriod(Token) ? uDot : code == w.With ? uWith : uNone;
      break;
    case uDot:
      update_ = IsName(Token) ? uName : IsPeriod(Token) ? uDot : uNone;
      break;
    case uAfterWith:
      update_ = uNone;
      break;
  }
}

}  // namespace qs
