// Text read the way MySQL's own parser reads it (the default sql_mode), written apart from the
// product's lexers: in a string a backslash escapes the next character, "--" starts a comment
// only before a blank or a control character, a line comment runs to the next LF (a lone CR
// is its text), block comments do not nest, a name may start
// with digits, and N'..', X'..', B'..', 0x.. and 0b.. are single literals. The check holds the
// output's reading against the input's, so formatted MySQL must mean what the input meant in
// every layout, however the product's own lexer reads either.
#pragma once

#include <string_view>
#include <vector>

#include "sql_read_common.h"

namespace qs::facadetest {

using MysqlToken = SqlToken;

class MysqlReader : public SqlScanner {
public:
  std::vector<MysqlToken> Read(std::u16string_view Text) { return Scan(Text); }

private:
  static bool Control(char16_t C) { return C < 0x20 || C == 0x7F; }
  static bool NameChar(char16_t C) {
    return SqlLetter(C) || Digit(C) || C == u'_' || C == u'$' || (C >= 0x80 && C != 0x2028);
  }

  void Name() {
    while (NameChar(At(i_))) ++i_;
  }

  MysqlToken::Type Step() override {
    const char16_t c = t_[i_], n = At(i_ + 1);
    if (c == u'#' || (c == u'-' && n == u'-' && (i_ + 2 >= t_.size() || SqlBlank(At(i_ + 2)) || Control(At(i_ + 2))))) {
      ToLineFeed();
      return MysqlToken::Comment;
    }
    if (c == u'/' && n == u'*') {
      const size_t e = t_.find(u"*/", i_ + 2);
      i_ = e == std::u16string_view::npos ? t_.size() : e + 2;
      return MysqlToken::Comment;
    }
    if (c == u'\'' || c == u'"') return Quoted(c, true, true), MysqlToken::Literal;
    if (c == u'`') return Quoted(c), MysqlToken::Literal;
    // National, hexadecimal and bit strings: the prefix and the quote make one literal.
    if (n == u'\'' && std::u16string_view(u"NnXxBb").find(c) != std::u16string_view::npos) {
      ++i_;
      return Quoted(n, true, c == u'N' || c == u'n'), MysqlToken::Literal;
    }
    if (c == u'@') {
      const size_t at = i_;
      i_ += n == u'@' ? 2 : 1;
      const char16_t q = At(i_);
      if (i_ == at + 1 && (q == u'\'' || q == u'"' || q == u'`')) Quoted(q, true, q != u'`');
      else Name();
      return i_ - at > (n == u'@' ? 2u : 1u) ? MysqlToken::Variable : MysqlToken::Symbol;
    }
    if (Digit(c) || (c == u'.' && Digit(n))) return Number();
    if (NameChar(c)) return Name(), MysqlToken::Word;
    if (Operator({u"<=>", u"->>", u"<<", u">>", u"<=", u">=", u"<>", u"!=", u"&&", u"||", u":=", u"->"}))
      return MysqlToken::Symbol;
    ++i_;
    return MysqlToken::Symbol;
  }

  // Digits that name characters follow make a name (1abc), but for an exponent; 0x.. and 0b..
  // are numbers only when no name character follows them.
  MysqlToken::Type Number() {
    const size_t from = i_;
    if (At(i_) == u'0' && (At(i_ + 1) == u'x' || At(i_ + 1) == u'b')) {
      const bool hex = At(i_ + 1) == u'x';
      size_t e = i_ + 2;
      while (hex ? HexDigit(At(e)) : (At(e) == u'0' || At(e) == u'1')) ++e;
      if (e > i_ + 2 && !NameChar(At(e))) return i_ = e, MysqlToken::Literal;
    }
    Digits();
    if (i_ > from && NameChar(At(i_)) && !Exponent()) return Name(), MysqlToken::Word;
    if (At(i_) == u'.') {
      ++i_;
      Digits();
    }
    Exponent();
    return MysqlToken::Literal;
  }
};

inline std::vector<MysqlToken> ReadAsMysql(std::u16string_view Text) { return MysqlReader().Read(Text); }

// Output read by MySQL gives the tokens MySQL reads in Input.
inline ::testing::AssertionResult ReadsAsMysqlDoes(std::u16string_view Input, std::u16string_view Output) {
  return ReadsAlike("MySQL", ReadAsMysql(Input), ReadAsMysql(Output));
}

}  // namespace qs::facadetest
