// Text read the way SQL Server and its client tools (sqlcmd) read a script, written apart from
// the product's lexers. The client cuts batches at a line whose first word is GO with nothing
// after it but a count and comments, unless the line starts inside a string, quoted name
// or comment carried over from the line before; a line whose first word is go with anything
// else after it is refused, and the script stops there; anywhere else go is a name. The server nests
// block comments, doubles the closing quote or bracket inside strings and quoted names ([a]]b]
// is one name), and reads @variables, @@functions, #temporary names, $money, 0x binaries. It
// matches the methods and properties of xml and CLR values by their exact case: a name after
// "::", after a variable's or a call's ".", or after "." and before "(" is a Method.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "sql_read_common.h"

namespace qs::facadetest {

using MssqlToken = SqlToken;

class MssqlReader : public SqlScanner {
public:
  std::vector<MssqlToken> Read(std::u16string_view Text) {
    before_ = last_ = {MssqlToken::Comment, {}};
    return Scan(Text);
  }

private:
  static bool NameStart(char16_t C) { return SqlLetter(C) || C == u'_' || (C >= 0x80 && C != 0x2028); }
  static bool NameChar(char16_t C) {
    return NameStart(C) || Digit(C) || C == u'@' || C == u'#' || C == u'$';
  }

  void Name() {
    while (NameChar(At(i_))) ++i_;
  }
  size_t SpacesFrom(size_t I) const {
    while (I < t_.size() && SqlBlank(t_[I]) && !SqlLineBreak(t_[I])) ++I;
    return I;
  }

  // At a line's first word: GO, its count and nothing else but comments (a "--" comment, block
// comments that end on the line).
  bool GoLine() {
    if ((At(i_) != u'g' && At(i_) != u'G') || (At(i_ + 1) != u'o' && At(i_ + 1) != u'O') || NameChar(At(i_ + 2)))
      return false;
    const size_t digits = SpacesFrom(i_ + 2);
    size_t e = digits;
    while (Digit(At(e))) ++e;
    size_t rest = SpacesFrom(e);
    // Block comments that end on the line may stand there too.
    while (t_.substr(rest, 2) == u"/*") {
      size_t at = rest + 2;
      for (int depth = 1; depth > 0; ++at) {
        if (at >= t_.size() || SqlLineBreak(t_[at])) return false;
        if (t_.substr(at, 2) == u"/*") ++depth, ++at;
        else if (t_.substr(at, 2) == u"*/") --depth, ++at;
      }
      rest = SpacesFrom(at);
    }
    if (rest < t_.size() && !SqlLineBreak(t_[rest]) && t_.substr(rest, 2) != u"--") return false;
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    for (size_t d = digits; d < e; ++d)
      count_ = count_ > (most - 9) / 10 ? most : count_ * 10 + (t_[d] - u'0');
    i_ = e > digits ? e : i_ + 2;
    return true;
  }

  // The last two tokens read other than comments, for the names that follow them.
  struct Seen {
    MssqlToken::Type Kind;
    std::u16string_view Text;
  };
  Seen before_{MssqlToken::Comment, {}}, last_{MssqlToken::Comment, {}};

  MssqlToken::Type Step() override {
    const size_t from = i_;
    const MssqlToken::Type kind = Token();
    if (kind != MssqlToken::Comment) {
      before_ = last_;
      last_ = {kind, t_.substr(from, i_ - from)};
    }
    return kind;
  }

  // Whether the name just read is a member of a value: after "::", after a variable's or a
  // call's ".", or after "." with a "(" next (blanks and comments between).
  bool Member() {
    if (last_.Kind != MssqlToken::Symbol) return false;
    if (last_.Text == u"::") return true;
    if (last_.Text != u".") return false;
    if (before_.Kind == MssqlToken::Variable || (before_.Kind == MssqlToken::Symbol && before_.Text == u")"))
      return true;
    const size_t name = i_;
    for (;;) {
      while (i_ < t_.size() && SqlBlank(t_[i_])) ++i_;
      if (t_.substr(i_, 2) == u"--") ToLineEnd();
      else if (t_.substr(i_, 2) == u"/*") NestedComment();
      else break;
    }
    const bool call = At(i_) == u'(';
    i_ = name;
    return call;
  }

  MssqlToken::Type Token() {
    if (lineStart_ && GoLine()) return MssqlToken::Go;
    if (lineStart_ && (At(i_) == u'g' || At(i_) == u'G') && (At(i_ + 1) == u'o' || At(i_ + 1) == u'O') &&
        !NameChar(At(i_ + 2)))
      return i_ += 2, MssqlToken::GoRefused;
    const char16_t c = t_[i_], n = At(i_ + 1);
    if (c == u'-' && n == u'-') return ToLineEnd(), MssqlToken::Comment;
    if (c == u'/' && n == u'*') return NestedComment(), MssqlToken::Comment;
    if (c == u'\'' || c == u'"') return Quoted(c), MssqlToken::Literal;
    if (c == u'[') return Quoted(u']'), MssqlToken::Literal;
    if ((c == u'N' || c == u'n') && n == u'\'') return ++i_, Quoted(n), MssqlToken::Literal;
    if (c == u'@') {
      i_ += n == u'@' ? 2 : 1;
      const size_t name = i_;
      Name();
      return i_ > name ? MssqlToken::Variable : MssqlToken::Symbol;
    }
    if (c == u'#') return Name(), MssqlToken::Word;
    // $12.50 is money; $action, $identity and the like are names.
    if (c == u'$' && (Digit(n) || (n == u'.' && Digit(At(i_ + 2))))) return ++i_, Number(), MssqlToken::Literal;
    if (c == u'$' && NameStart(n)) return Name(), MssqlToken::Word;
    if (c == u'0' && (n == u'x' || n == u'X')) {
      for (i_ += 2; HexDigit(At(i_));) ++i_;
      return MssqlToken::Literal;
    }
    if (Digit(c) || (c == u'.' && Digit(n))) return Number(), MssqlToken::Literal;
    if (NameStart(c)) return Name(), Member() ? MssqlToken::Method : MssqlToken::Word;
    if (!Operator({u"<>", u"!=", u"!<", u"!>", u"<=", u">=", u"+=", u"-=", u"*=", u"/=", u"%=", u"&=", u"^=",
                   u"|=", u"::"}))
      ++i_;
    return MssqlToken::Symbol;
  }

  void NestedComment() {
    size_t depth = 0;
    while (i_ < t_.size()) {
      if (t_.substr(i_, 2) == u"/*") {
        ++depth;
        i_ += 2;
      } else if (t_.substr(i_, 2) == u"*/") {
        i_ += 2;
        if (--depth == 0) return;
      } else {
        ++i_;
      }
    }
  }
  void Number() {
    Digits();
    if (At(i_) == u'.') {
      ++i_;
      Digits();
    }
    Exponent();
  }
};

inline std::vector<MssqlToken> ReadAsMssql(std::u16string_view Text) { return MssqlReader().Read(Text); }

// Output run by sqlcmd against SQL Server gives the tokens they read in Input.
inline ::testing::AssertionResult ReadsAsMssqlDoes(std::u16string_view Input, std::u16string_view Output) {
  return ReadsAlike("SQL Server", ReadAsMssql(Input), ReadAsMssql(Output));
}

}  // namespace qs::facadetest
