// The variables of a text, found without the product's lexers: @name, @@name, :name and the
// substitution variables &name and &&name, as each dialect writes them, outside strings,
// quoted names and comments. The output checks hold them against the output's tokens, so a
// variable that a lexer splits shows even where the lexer splits the input and the output
// alike. In Oracle a SQL*Plus command line ends an open string or comment at its line end,
// as the facade reads it, and goes on to the next line when it ends in "-". Oracle's
// q'[...]' strings hold no variables, and a substitution variable written against name
// characters is part of the one name SQL*Plus makes of them: that name is what the output
// must give back as a token.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "facade/veldaparser.h"
#include "lexer/mysql/lzlexmysql.h"
#include "nodes/lzhelpers.h"

namespace qs::facadetest {

class VariableScanner {
public:
  explicit VariableScanner(TDbVendor Dialect) : d_(KindOf(Dialect)) {}

  std::vector<std::u16string> Scan(std::u16string_view Text) {
    t_ = Text;
    i_ = 0;
    found_.clear();
    statementStart_ = true;
    inCommand_ = inUnit_ = lineStarted_ = semicolon_ = slash_ = dash_ = false;
    while (i_ < t_.size()) {
      const size_t from = i_;
      const char16_t c = t_[i_];
      if (c == u'\r' || c == u'\n') {
        // A CR LF pair ends one line.
        i_ += c == u'\r' && At(i_ + 1) == u'\n' ? 2 : 1;
        LineBreak();
      } else if (c == u' ' || c == u'\t' || c == u'\f') {
        ++i_;
      } else if (!Step()) {
        Solid(from);
      } else if (inCommand_ && EndsInDash(t_.substr(from, i_ - from))) {
        // A comment that ends the command line in "-" goes on to the next line too.
        dash_ = true;
      }
    }
    return found_;
  }

private:
  // Dialects without a lexer of their own read as MSSQL.
  enum Kind { Mssql, Oracle, Mysql, Msaccess };
  static Kind KindOf(TDbVendor V) {
    return V == dbvOracle ? Oracle : V == dbvMysql ? Mysql : V == dbvMsaccess ? Msaccess : Mssql;
  }

  static bool Letter(char16_t C) {
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_' || C >= 0x80;
  }
  static bool Digit(char16_t C) { return C >= u'0' && C <= u'9'; }
  static bool HexDigit(char16_t C) {
    return Digit(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
  }
  // Bind and substitution variable characters (Oracle's bind names take '#' too).
  bool BindChar(char16_t C) const {
    return (C < 0x80 && (Letter(C) || Digit(C))) || (d_ == Oracle && C == u'#');
  }
  bool SubstChar(char16_t C) const { return C < 0x80 && (Letter(C) || Digit(C)); }
  bool NameStart(char16_t C) const {
    return Letter(C) || C == u'$' || (C == u'#' && d_ != Mysql);
  }
  bool NameChar(char16_t C) const { return NameStart(C) || Digit(C) || (C == u'@' && d_ != Oracle); }
  // What goes on an @ variable: a name character but a digit, in MySQL and MS Access.
  bool AtVarChar(char16_t C) const {
    if (d_ == Mssql) return NameChar(C);
    return Letter(C) || C == u'$' || C == u'@' || (C == u'#' && d_ == Msaccess);
  }
  static bool DateChar(char16_t C) {
    return (C < 0x80 && (Letter(C) || Digit(C))) || C == u'-' || C == u'/';
  }

  char16_t At(size_t I) const { return I < t_.size() ? t_[I] : u'\0'; }
  // A command line's piece whose last character but blanks is "-": a "-" of its own, or a
  // string or comment the line end cut.
  static bool EndsInDash(std::u16string_view Text) {
    while (!Text.empty() && (Text.back() == u' ' || Text.back() == u'\t')) Text.remove_suffix(1);
    return !Text.empty() && Text.back() == u'-';
  }

  // Past the first Close after From (or to the end); on a command line up to its end.
  void SkipTo(size_t From, char16_t Close) {
    // MySQL strings escape with a backslash (a quoted name with a doubled quote only).
    const size_t e = QuoteEnd(t_, From, Close, d_ == Mysql && Close != u'`');
    i_ = e == std::u16string_view::npos ? t_.size() : e + 1;
    if (inCommand_) {
      const size_t end = t_.find_first_of(u"\r\n", From);
      if (end != std::u16string_view::npos && end < i_) i_ = end;
    }
  }
  void SkipLine() {
    while (i_ < t_.size() && t_[i_] != u'\r' && t_[i_] != u'\n') ++i_;
  }
  void SkipBlockComment() {
    int depth = 0;
    while (i_ < t_.size()) {
      // A command line opens nothing past its end.
      if (inCommand_ && (At(i_) == u'\r' || At(i_) == u'\n')) return;
      if (At(i_) == u'/' && At(i_ + 1) == u'*') {
        ++depth;
        i_ += 2;
      } else if (At(i_) == u'*' && At(i_ + 1) == u'/') {
        i_ += 2;
        if (--depth == 0) return;
      } else {
        ++i_;
      }
    }
  }
  void SkipNumber() {
    if (d_ != Msaccess && At(i_) == u'0' && (At(i_ + 1) == u'x' || At(i_ + 1) == u'X') &&
        HexDigit(At(i_ + 2))) {
      i_ += 2;
      while (HexDigit(At(i_))) ++i_;
      return;
    }
    while (Digit(At(i_))) ++i_;
    if (At(i_) == u'.' && At(i_ + 1) != u'.') {
      ++i_;
      while (Digit(At(i_))) ++i_;
    }
    const size_t sign = At(i_ + 1) == u'+' || At(i_ + 1) == u'-' ? 1 : 0;
    if ((At(i_) == u'e' || At(i_) == u'E') && Digit(At(i_ + 1 + sign))) {
      i_ += 1 + sign;
      while (Digit(At(i_))) ++i_;
    }
  }
  // A variable whose name holds only operator characters ("@@", "@#") is no longer than the
  // operator run that starts with it, and that run wins.
  void Take(size_t From, size_t Prefix) {
    const std::u16string_view name = t_.substr(From + Prefix, i_ - From - Prefix);
    if (name.find_first_not_of(u"@#$") == std::u16string_view::npos) {
      i_ = From + Prefix;
      return;
    }
    found_.emplace_back(t_.substr(From, i_ - From));
  }
  size_t RunOf(char16_t C) const {
    size_t k = 0;
    while (At(i_ + k) == C) ++k;
    return k;
  }

  // Oracle's SQL*Plus lines, as the facade tells them: a command word at the start of a
  // statement opens a command line, which a line ending in "-" continues; a statement starts
  // at the text's start, after a command line and after a line that ends in ";" or is "/".
  // Inside a PL/SQL unit (DECLARE, BEGIN, a "<<" label, CREATE ... PROCEDURE and the like) no
  // word is a command and ";" ends no unit: a line that is "/" alone does.
  void Solid(size_t From) {
    if (d_ != Oracle) return;
    const std::u16string_view text = t_.substr(From, i_ - From);
    const bool first = !lineStarted_;
    lineStarted_ = true;
    semicolon_ = slash_ = dash_ = false;
    if (inCommand_) {
      dash_ = EndsInDash(text);
    } else if (inUnit_) {
      slash_ = text == u"/" && first;
    } else {
      semicolon_ = text == u";";
      slash_ = text == u"/" && (statementStart_ || first);
      if (statementStart_) {
        inUnit_ = StartsUnit(text);
        inCommand_ = !inUnit_ && IsSqlplusCommand(text);
      }
    }
    statementStart_ = false;
  }
  bool StartsUnit(std::u16string_view Word) const {
    if (Word.substr(0, 2) == u"<<") return true;
    for (const char16_t* w : {u"DECLARE", u"BEGIN", u"PROCEDURE", u"FUNCTION", u"PACKAGE"})
      if (LzCompareText(Word, w) == 0) return true;
    if (LzCompareText(Word, u"CREATE") != 0) return false;
    // One of the next three words names the unit: CREATE OR REPLACE PROCEDURE.
    size_t j = i_;
    for (int n = 0; n < 3; ++n) {
      while (j < t_.size() && (t_[j] == u' ' || t_[j] == u'\t' || t_[j] == u'\r' || t_[j] == u'\n')) ++j;
      const size_t from = j;
      while (j < t_.size() && NameChar(t_[j])) ++j;
      if (j == from) return false;
      const std::u16string_view w = t_.substr(from, j - from);
      for (const char16_t* u : {u"PROCEDURE", u"FUNCTION", u"TRIGGER", u"TYPE", u"PACKAGE"})
        if (LzCompareText(w, u) == 0) return true;
    }
    return false;
  }
  void LineBreak() {
    if (d_ != Oracle) return;
    if (inCommand_) {
      inCommand_ = dash_;
      statementStart_ = !dash_;
    }
    if (inUnit_ && slash_) inUnit_ = false;
    if (semicolon_ || slash_) statementStart_ = true;
    lineStarted_ = semicolon_ = slash_ = dash_ = false;
  }

  // A MySQL "--" with no blank after it whose line, read as MySQL code, opens a quote or a
  // comment that runs on: two minus signs, as the lexer reads them there.
  bool MysqlMinusSigns() const {
    if (d_ != Mysql || MysqlDashesComment(t_, i_)) return false;
    size_t e = i_;
    while (e < t_.size() && t_[e] != u'\r' && t_[e] != u'\n') ++e;
    return TLzLexerMySQL::OpensPastLineEnd(t_.substr(i_, e - i_));
  }

  // Oracle's q'<delimiter>...<closing delimiter>' (also Q, nq, NQ) at i_: past its end.
  bool SkipQString() {
    const size_t q = At(i_) == u'n' || At(i_) == u'N' ? i_ + 1 : i_;
    if ((At(q) != u'q' && At(q) != u'Q') || At(q + 1) != u'\'') return false;
    const char16_t open = At(q + 2);
    if (open == u'\0' || open == u' ' || open == u'\t' || open == u'\f' || open == u'\r' || open == u'\n')
      return false;
    const char16_t close = open == u'[' ? u']' : open == u'{' ? u'}' : open == u'<' ? u'>' : open == u'(' ? u')' : open;
    i_ = q + 3;
    while (i_ < t_.size() && !(t_[i_] == close && At(i_ + 1) == u'\'')) {
      if (inCommand_ && (t_[i_] == u'\r' || t_[i_] == u'\n')) return true;
      ++i_;
    }
    i_ = std::min(i_ + 2, t_.size());
    return true;
  }
  // Oracle name characters and substitution variables written against each other at i_, when
  // a variable is among them: SQL*Plus makes one name of them, the period after a variable's
  // name included (emp_&yr, &t._x, &a&b).
  bool TakeGluedName() {
    const size_t from = i_;
    size_t e = i_;
    bool variable = false;
    for (;;) {
      if (NameChar(At(e))) {
        ++e;
        continue;
      }
      const size_t name = e + (At(e + 1) == u'&' ? 2 : 1);
      if (At(e) != u'&' || !SubstChar(At(name))) break;
      for (e = name; SubstChar(At(e));) ++e;
      if (At(e) == u'.') ++e;
      variable = true;
    }
    if (!variable) return false;
    i_ = e;
    found_.emplace_back(t_.substr(from, e - from));
    return true;
  }

  // One piece of text from i_ on; true when it was a comment.
  bool Step() {
    const char16_t c = t_[i_];
    const char16_t n = At(i_ + 1);
    if (d_ == Oracle && (SkipQString() || TakeGluedName())) return false;
    if (c == u'\'' || c == u'"') return SkipTo(i_ + 1, c), false;
    if (c == u'[' && d_ == Mssql) {
      // "]]" stands for "]" inside the name.
      for (SkipTo(i_ + 1, u']'); At(i_) == u']' && !inCommand_;) SkipTo(i_ + 1, u']');
      return false;
    }
    if (c == u'[' && d_ != Oracle) return SkipTo(i_ + 1, u']'), false;
    if (c == u'`' && d_ == Mysql) return SkipTo(i_ + 1, u'`'), false;
    if ((c == u'-' && n == u'-' && !MysqlMinusSigns()) || (c == u'#' && d_ == Mysql)) return SkipLine(), true;
    if (c == u'/' && n == u'*') return SkipBlockComment(), true;
    if (c == u'#' && d_ == Msaccess && DateChar(n)) {
      size_t e = i_ + 1;
      while (DateChar(At(e))) ++e;
      if (At(e) == u'#') {
        i_ = e + 1;
        return false;
      }
    }
    // '#' and '$' alone are operator characters.
    if (Letter(c) || (NameStart(c) && NameChar(n))) {
      while (NameChar(At(i_))) ++i_;
      // In MSSQL "name::name" is one name, and a name directly followed by a colon a label.
      if (d_ == Mssql && At(i_) == u':' && At(i_ + 1) == u':' && NameStart(At(i_ + 2)))
        for (i_ += 2; NameChar(At(i_));) ++i_;
      else if (d_ == Mssql && At(i_) == u':')
        ++i_;
      return false;
    }
    if (Digit(c) || (c == u'.' && Digit(n))) return SkipNumber(), false;
    if (c == u'@' && d_ != Oracle && AtVarChar(n)) {
      const size_t from = i_++;
      while (AtVarChar(At(i_))) ++i_;
      return Take(from, 1), false;
    }
    if (c == u':') {
      // A run of colons: in MSSQL the last two before a name start that name ("::fn");
      // otherwise they pair up ("::"), and an odd last one starts a bind variable.
      const size_t k = RunOf(u':');
      const char16_t after = At(i_ + k);
      i_ += k;
      if (d_ == Mssql && k >= 2 && NameStart(after)) {
        while (NameChar(At(i_))) ++i_;
        return false;
      }
      if (k % 2 == 1 && BindChar(after)) {
        const size_t from = i_ - 1;
        while (BindChar(At(i_))) ++i_;
        Take(from, 1);
      }
      return false;
    }
    if (c == u'&' && d_ == Oracle) {
      const size_t k = RunOf(u'&');
      i_ += k;
      if (SubstChar(At(i_))) {
        const size_t prefix = k >= 2 ? 2 : 1;
        const size_t from = i_ - prefix;
        while (SubstChar(At(i_))) ++i_;
        Take(from, prefix);
      }
      return false;
    }
    ++i_;
    return false;
  }

  Kind d_;
  std::u16string_view t_;
  size_t i_ = 0;
  bool statementStart_ = true, inCommand_ = false, inUnit_ = false, lineStarted_ = false;
  bool semicolon_ = false, slash_ = false, dash_ = false;
  std::vector<std::u16string> found_;
};

inline std::vector<std::u16string> VariablesIn(TDbVendor Dialect, std::u16string_view Text) {
  return VariableScanner(Dialect).Scan(Text);
}

}  // namespace qs::facadetest
