// Text read the way MySQL's own parser reads it (the default sql_mode), written apart from the
// product's lexers: in a string a backslash escapes the next character, "--" starts a comment
// only before a blank or a control character, block comments do not nest, a name may start
// with digits, and N'..', X'..', B'..', 0x.. and 0b.. are single literals. The check holds the
// output's reading against the input's, so formatted MySQL must mean what the input meant in
// every layout, however the product's own lexer reads either.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "nodes/lzhelpers.h"

namespace qs::facadetest {

struct MysqlToken {
  enum Type { Word, Literal, Variable, Symbol, Comment };
  Type Kind;
  std::u16string Text;
};

class MysqlReader {
public:
  std::vector<MysqlToken> Read(std::u16string_view Text) {
    t_ = Text;
    i_ = 0;
    out_.clear();
    while (i_ < t_.size()) {
      if (Blank(t_[i_])) {
        ++i_;
        continue;
      }
      const size_t from = i_;
      const MysqlToken::Type kind = Step();
      out_.push_back({kind, std::u16string(t_.substr(from, i_ - from))});
    }
    return out_;
  }

private:
  char16_t At(size_t I) const { return I < t_.size() ? t_[I] : u'\0'; }
  // U+2028 is layout outside literals, as the facade keeps it.
  static bool Blank(char16_t C) { return C == u' ' || (C >= 9 && C <= 13) || C == 0x2028; }
  static bool Control(char16_t C) { return C < 0x20 || C == 0x7F; }
  static bool Digit(char16_t C) { return C >= u'0' && C <= u'9'; }
  static bool HexDigit(char16_t C) {
    return Digit(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
  }
  static bool NameChar(char16_t C) {
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || Digit(C) || C == u'_' ||
           C == u'$' || (C >= 0x80 && C != 0x2028);
  }

  void ToLineEnd() {
    while (i_ < t_.size() && t_[i_] != u'\n' && t_[i_] != u'\r') ++i_;
  }
  // From the opening quote at i_ past the closing one; a backslash escapes in strings only.
  void Quoted(bool Escapes) {
    const char16_t q = t_[i_++];
    while (i_ < t_.size()) {
      const char16_t c = t_[i_++];
      if (c == u'\\' && Escapes) {
        if (i_ < t_.size()) ++i_;
      } else if (c == q) {
        if (At(i_) != q) return;
        ++i_;
      }
    }
  }
  void Name() {
    while (NameChar(At(i_))) ++i_;
  }

  MysqlToken::Type Step() {
    const char16_t c = t_[i_], n = At(i_ + 1);
    if (c == u'#' || (c == u'-' && n == u'-' && (i_ + 2 >= t_.size() || Blank(At(i_ + 2)) || Control(At(i_ + 2))))) {
      ToLineEnd();
      return MysqlToken::Comment;
    }
    if (c == u'/' && n == u'*') {
      const size_t e = t_.find(u"*/", i_ + 2);
      i_ = e == std::u16string_view::npos ? t_.size() : e + 2;
      return MysqlToken::Comment;
    }
    if (c == u'\'' || c == u'"') return Quoted(true), MysqlToken::Literal;
    if (c == u'`') return Quoted(false), MysqlToken::Literal;
    // National, hexadecimal and bit strings: the prefix and the quote make one literal.
    if (n == u'\'' && std::u16string_view(u"NnXxBb").find(c) != std::u16string_view::npos) {
      ++i_;
      return Quoted(c == u'N' || c == u'n'), MysqlToken::Literal;
    }
    if (c == u'@') {
      const size_t at = i_;
      i_ += n == u'@' ? 2 : 1;
      const char16_t q = At(i_);
      if (i_ == at + 1 && (q == u'\'' || q == u'"' || q == u'`')) Quoted(q != u'`');
      else Name();
      return i_ - at > (n == u'@' ? 2u : 1u) ? MysqlToken::Variable : MysqlToken::Symbol;
    }
    if (Digit(c) || (c == u'.' && Digit(n))) return Number();
    if (NameChar(c)) return Name(), MysqlToken::Word;
    for (std::u16string_view op : {u"<=>", u"->>", u"<<", u">>", u"<=", u">=", u"<>", u"!=", u"&&",
                                   u"||", u":=", u"->"})
      if (t_.substr(i_, op.size()) == op) return i_ += op.size(), MysqlToken::Symbol;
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
    while (Digit(At(i_))) ++i_;
    if (i_ > from && NameChar(At(i_)) && !Exponent()) return Name(), MysqlToken::Word;
    if (At(i_) == u'.') {
      ++i_;
      while (Digit(At(i_))) ++i_;
    }
    Exponent();
    return MysqlToken::Literal;
  }
  bool Exponent() {
    if (At(i_) != u'e' && At(i_) != u'E') return false;
    const size_t sign = At(i_ + 1) == u'+' || At(i_ + 1) == u'-' ? 1 : 0;
    if (!Digit(At(i_ + 1 + sign))) return false;
    i_ += 1 + sign;
    while (Digit(At(i_))) ++i_;
    return true;
  }

  std::u16string_view t_;
  size_t i_ = 0;
  std::vector<MysqlToken> out_;
};

inline std::vector<MysqlToken> ReadAsMysql(std::u16string_view Text) { return MysqlReader().Read(Text); }

// What a comment says, however it is written: without its blanks and line breaks, and a block
// comment without its "/*" and "*/", so that a line comment wrapped as a block comment (with
// blanks breaking any "*/" in it) reads as it did.
inline std::u16string CommentBody(std::u16string_view Text) {
  if (Text.size() >= 4 && Text.substr(0, 2) == u"/*" && Text.substr(Text.size() - 2) == u"*/")
    Text = Text.substr(2, Text.size() - 4);
  std::u16string r;
  for (char16_t c : Text)
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') r += c;
  return r;
}

// Output read by MySQL gives the tokens MySQL reads in Input, in order: literals exactly,
// names, keywords and variables in any letter case, comments by what they say.
inline ::testing::AssertionResult ReadsAsMysqlDoes(std::u16string_view Input, std::u16string_view Output) {
  const std::vector<MysqlToken> in = ReadAsMysql(Input), out = ReadAsMysql(Output);
  auto split = [](const std::vector<MysqlToken>& All, bool Comments) {
    std::vector<MysqlToken> r;
    for (const MysqlToken& t : All)
      if ((t.Kind == MysqlToken::Comment) == Comments) r.push_back(t);
    return r;
  };
  auto same = [](const MysqlToken& A, const MysqlToken& B) {
    if (A.Kind != B.Kind) return false;
    switch (A.Kind) {
      case MysqlToken::Word:
      case MysqlToken::Variable: return LzUpperCase(A.Text) == LzUpperCase(B.Text);
      case MysqlToken::Comment: return CommentBody(A.Text) == CommentBody(B.Text);
      default: return A.Text == B.Text;
    }
  };
  auto shown = [](const std::u16string& S) {
    std::string r;
    for (char16_t c : S) r += c == u'\n' ? std::string("\\n") : c == u'\r' ? std::string("\\r")
                              : std::string(1, c < 0x80 ? static_cast<char>(c) : '?');
    return r;
  };
  for (bool comments : {false, true}) {
    const std::vector<MysqlToken> a = split(in, comments), b = split(out, comments);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
      if (i < a.size() && i < b.size() && same(a[i], b[i])) continue;
      return ::testing::AssertionFailure()
             << "MySQL reads " << (comments ? "comment " : "token ") << i << " as "
             << (i < a.size() ? "[" + shown(a[i].Text) + "]" : std::string("(none)"))
             << " in the input and as "
             << (i < b.size() ? "[" + shown(b[i].Text) + "]" : std::string("(none)"))
             << " in the output";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qs::facadetest
