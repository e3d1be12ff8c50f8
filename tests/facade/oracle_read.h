// Text read the way SQL*Plus runs a script against Oracle, written apart from the product's
// lexers. SQL*Plus first replaces the substitution variables (&name, &&name, a period after the
// name ending it), here by a placeholder name made of the variable's name, in quoted text and
// comments too, as SQL*Plus does with DEFINE on. Then it reads line by line: between
// statements a line whose first word is one of its commands (as it accepts them abbreviated)
// is that command to the line end, continued by a "-" at the line end, and opens nothing past
// it; a line holding only "/" or "." ends what is open. A statement ends at a ";" last on its
// line, which is read as the end that runs it (a ";" with anything after it on its line, a
// comment too, is a symbol in the statement, which goes on); a PL/SQL unit (DECLARE, BEGIN, a <<label>>, CREATE .. PROCEDURE and the like) only at
// such a "/" or "." line, and no line inside either is a command. Oracle then reads the text:
// "--" always starts a comment, block comments do not nest, strings double their quotes and
// have no escapes, q'[..]' strings close at their delimiter before a quote.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sql_read_common.h"

namespace qs::facadetest {

using OracleToken = SqlToken;

class OracleReader : public SqlScanner {
public:
  std::vector<OracleToken> Read(std::u16string_view Text) {
    text_ = Substituted(Text);
    at_ = Place::Idle;
    return Scan(text_);
  }

private:
  enum class Place { Idle, Statement, AfterCreate, Unit };

  static bool NameChar(char16_t C) {
    return SqlLetter(C) || Digit(C) || C == u'_' || C == u'$' || C == u'#' || (C >= 0x80 && C != 0x2028);
  }
  static bool NameStart(char16_t C) { return NameChar(C) && !Digit(C) && C != u'_' && C != u'$' && C != u'#'; }
  static bool WordIs(std::u16string_view Upper, std::initializer_list<std::u16string_view> Words) {
    return std::find(Words.begin(), Words.end(), Upper) != Words.end();
  }

  static std::u16string Substituted(std::u16string_view Text) {
    std::u16string r;
    for (size_t i = 0; i < Text.size();) {
      const size_t amps = Text[i] == u'&' && i + 1 < Text.size() && Text[i + 1] == u'&' ? 2 : 1;
      size_t e = i + amps;
      while (Text[i] == u'&' && e < Text.size() && NameChar(Text[e])) ++e;
      if (e == i + amps) {
        r += Text[i++];
        continue;
      }
      r += u"SUBST_" + LzUpperCase(Text.substr(i + amps, e - i - amps));
      i = e < Text.size() && Text[e] == u'.' ? e + 1 : e;
    }
    return r;
  }

  // SQL*Plus's commands, each with the shortest abbreviation it accepts.
  static bool CommandWord(std::u16string_view Upper) {
    struct Entry {
      std::u16string_view Word;
      size_t Least;
    };
    static constexpr Entry words[] = {
        {u"ACCEPT", 3},   {u"APPEND", 1},    {u"ARCHIVE", 7},   {u"ATTRIBUTE", 9}, {u"BREAK", 3},
        {u"BTITLE", 3},   {u"CHANGE", 1},    {u"CLEAR", 2},     {u"COLUMN", 3},    {u"COMPUTE", 4},
        {u"CONNECT", 4},  {u"COPY", 4},      {u"DEFINE", 3},    {u"DEL", 3},       {u"DESCRIBE", 4},
        {u"DISCONNECT", 4}, {u"EDIT", 2},    {u"EXECUTE", 4},   {u"EXIT", 4},      {u"GET", 3},
        {u"HELP", 4},     {u"HISTORY", 4},   {u"HOST", 2},      {u"INPUT", 1},     {u"LIST", 1},
        {u"PASSWORD", 5}, {u"PAUSE", 3},     {u"PRINT", 3},     {u"PROMPT", 3},    {u"QUIT", 4},
        {u"RECOVER", 7},  {u"REMARK", 3},    {u"REPFOOTER", 4}, {u"REPHEADER", 4}, {u"RUN", 1},
        {u"SAVE", 3},     {u"SET", 3},       {u"SHOW", 3},      {u"SHUTDOWN", 8},  {u"SPOOL", 3},
        {u"START", 3},    {u"STARTUP", 7},   {u"STORE", 5},     {u"TIMING", 4},    {u"TTITLE", 3},
        {u"UNDEFINE", 5}, {u"VARIABLE", 3},  {u"WHENEVER", 8},  {u"XQUERY", 6}};
    for (const Entry& e : words)
      if (Upper.size() >= e.Least && e.Word.starts_with(Upper)) return true;
    return false;
  }

  // At a statement's first word: a command line, with its continuation lines, or false.
  bool CommandLine() {
    size_t e = i_;
    if (t_[i_] == u'@') {
      e = i_ + 1;
    } else {
      while (SqlLetter(At(e))) ++e;
      if (e == i_ || NameChar(At(e))) return false;
      const std::u16string word = LzUpperCase(t_.substr(i_, e - i_));
      if (!CommandWord(word)) return false;
      // SET ROLE, SET TRANSACTION and SET CONSTRAINTS go to the database.
      size_t w = e, we;
      while (w < t_.size() && SqlBlank(t_[w]) && !SqlLineBreak(t_[w])) ++w;
      for (we = w; SqlLetter(At(we));) ++we;
      if (word == u"SET" &&
          WordIs(LzUpperCase(t_.substr(w, we - w)), {u"ROLE", u"TRANSACTION", u"CONSTRAINT", u"CONSTRAINTS"}))
        return false;
    }
    for (size_t line = e;;) {
      i_ = line;
      ToLineEnd();
      size_t last = i_;
      while (last > line && SqlBlank(t_[last - 1])) --last;
      if (i_ == t_.size() || last == line || t_[last - 1] != u'-') return true;
      line = i_ + (t_.substr(i_, 2) == u"\r\n" ? 2 : 1);
    }
  }

  OracleToken::Type Step() override {
    // A line holding only "/" runs what is open; one holding only "." ends it unrun.
    if (lineStart_ && (t_[i_] == u'/' || t_[i_] == u'.') && RestOfLineBlank(i_ + 1)) {
      ++i_;
      at_ = Place::Idle;
      return OracleToken::Command;
    }
    if (at_ == Place::Idle && CommandLine()) return OracleToken::Command;
    const size_t from = i_;
    const OracleToken::Type kind = Token();
    if (kind != OracleToken::Comment && Follow(kind, LzUpperCase(t_.substr(from, i_ - from))))
      return OracleToken::End;
    return kind;
  }

  // Where a statement stands after its solid token Upper; true when that token ends it.
  bool Follow(OracleToken::Type Kind, const std::u16string& Upper) {
    const bool word = Kind == OracleToken::Word;
    if (at_ == Place::Idle) {
      // A block may start with its label.
      at_ = (word && WordIs(Upper, {u"DECLARE", u"BEGIN"})) || Upper == u"<<" ? Place::Unit
            : word && Upper == u"CREATE"                                   ? Place::AfterCreate
                                                                           : Place::Statement;
    } else if (at_ == Place::AfterCreate) {
      if (word && WordIs(Upper, {u"FUNCTION", u"PROCEDURE", u"PACKAGE", u"TRIGGER", u"TYPE", u"LIBRARY", u"JAVA"}))
        at_ = Place::Unit;
      else if (!word || !WordIs(Upper, {u"OR", u"REPLACE", u"EDITIONABLE", u"NONEDITIONABLE", u"AND",
                                        u"RESOLVE", u"COMPILE", u"NOFORCE"}))
        at_ = Place::Statement;
    }
    // SQL*Plus sees a ";" only last on its line: with a comment after it, the statement goes on.
    if (at_ == Place::Unit || Upper != u";" || !RestOfLineBlank(i_)) return false;
    at_ = Place::Idle;
    return true;
  }

  OracleToken::Type Token() {
    const char16_t c = t_[i_], n = At(i_ + 1);
    if (c == u'-' && n == u'-') return ToLineEnd(), OracleToken::Comment;
    if (c == u'/' && n == u'*') {
      const size_t e = t_.find(u"*/", i_ + 2);
      i_ = e == std::u16string_view::npos ? t_.size() : e + 2;
      return OracleToken::Comment;
    }
    if (c == u'"') return Quoted(c, false), OracleToken::Literal;
    const size_t q = c == u'n' || c == u'N' ? i_ + 1 : i_;
    if ((At(q) == u'q' || At(q) == u'Q') && At(q + 1) == u'\'') return QQuoted(q + 2), OracleToken::Literal;
    if (At(q) == u'\'') return i_ = q, Quoted(u'\''), OracleToken::Literal;
    if (c == u':' && NameChar(n)) return ++i_, Name(), OracleToken::Variable;
    if (Digit(c) || (c == u'.' && Digit(n))) return Number(), OracleToken::Literal;
    if (NameStart(c)) return Name(), OracleToken::Word;
    if (!Operator({u"||", u":=", u"=>", u"<>", u"!=", u"^=", u"~=", u"<=", u">=", u"..", u"**", u"<<", u">>"})) ++i_;
    return OracleToken::Symbol;
  }

  void Name() {
    while (NameChar(At(i_))) ++i_;
  }
  // From the delimiter at D: the string ends at the closing delimiter right before a quote.
  void QQuoted(size_t D) {
    const char16_t open = At(D);
    const size_t pair = std::u16string_view(u"[{<(").find(open);
    const char16_t close = pair == std::u16string_view::npos ? open : u"]}>)"[pair];
    const size_t e = D < t_.size() ? t_.find(std::u16string{close, u'\''}, D + 1) : std::u16string_view::npos;
    i_ = e == std::u16string_view::npos ? t_.size() : e + 2;
  }
  // Digits, a fraction unless ".." follows (1..5 is a range), an exponent and a type letter.
  void Number() {
    Digits();
    if (At(i_) == u'.' && At(i_ + 1) != u'.') {
      ++i_;
      Digits();
    }
    Exponent();
    if (std::u16string_view(u"fFdD").find(At(i_)) != std::u16string_view::npos && !NameChar(At(i_ + 1))) ++i_;
  }

  std::u16string text_;
  Place at_ = Place::Idle;
};

inline std::vector<OracleToken> ReadAsOracle(std::u16string_view Text) { return OracleReader().Read(Text); }

// Output run by SQL*Plus against Oracle gives the tokens it reads in Input.
inline ::testing::AssertionResult ReadsAsOracleDoes(std::u16string_view Input, std::u16string_view Output) {
  return ReadsAlike("Oracle", ReadAsOracle(Input), ReadAsOracle(Output));
}

}  // namespace qs::facadetest
