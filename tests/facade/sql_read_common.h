// What the independent readers of SQL text share: their token, the plain scanning steps every
// dialect reads alike, and the check that holds an output's reading against its input's. Each
// reader is written apart from the product's lexers, so formatted text must mean to the
// database what the input meant, however the product's own lexer reads either.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/lzhelpers.h"

namespace qs::facadetest {

struct SqlToken {
  // Command: a SQL*Plus command line, "/" or "." alone on a line; Go: a batch separator line;
  // GoRefused: the word go first on a line that is no batch separator line, which the client
  // takes for one and refuses, stopping the script; Method: a name the server matches by its
  // exact case (a method or property of a value); End: a ";" that runs the statement it ends
  // (SQL*Plus: one last on its line).
  enum Type { Word, Literal, Variable, Symbol, Comment, Command, Go, GoRefused, Method, End };
  Type Kind;
  std::u16string Text;
  uint64_t Count = 0;  // a Go's repeat count, 0 when the line gives none
};

// U+2028 is layout outside literals, as the facade keeps it.
inline bool SqlBlank(char16_t C) { return C == u' ' || (C >= 9 && C <= 13) || C == 0x2028; }
inline bool SqlLineBreak(char16_t C) { return C == u'\n' || C == u'\r'; }
inline bool SqlLetter(char16_t C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }

// The scan loop and the steps that read the same in every dialect. Step reads one token from
// the solid character at i_ and says its kind.
class SqlScanner {
public:
  virtual ~SqlScanner() = default;

protected:
  std::vector<SqlToken> Scan(std::u16string_view Text) {
    t_ = Text;
    i_ = 0;
    lineStart_ = true;
    std::vector<SqlToken> out;
    while (i_ < t_.size()) {
      if (SqlBlank(t_[i_])) {
        lineStart_ = lineStart_ || SqlLineBreak(t_[i_]);
        ++i_;
        continue;
      }
      const size_t from = i_;
      count_ = 0;
      const SqlToken::Type kind = Step();
      out.push_back({kind, std::u16string(t_.substr(from, i_ - from)), count_});
      lineStart_ = false;
    }
    return out;
  }
  virtual SqlToken::Type Step() = 0;

  char16_t At(size_t I) const { return I < t_.size() ? t_[I] : u'\0'; }
  static bool Digit(char16_t C) { return C >= u'0' && C <= u'9'; }
  static bool HexDigit(char16_t C) {
    return Digit(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
  }

  void ToLineEnd() {
    while (i_ < t_.size() && !SqlLineBreak(t_[i_])) ++i_;
  }
  // For a reader that ends a line comment at a line feed alone.
  void ToLineFeed() {
    while (i_ < t_.size() && t_[i_] != u'\n') ++i_;
  }
  // Only blanks follow From on its line.
  bool RestOfLineBlank(size_t From) const {
    for (; From < t_.size() && !SqlLineBreak(t_[From]); ++From)
      if (!SqlBlank(t_[From])) return false;
    return true;
  }
  void Digits() {
    while (Digit(At(i_))) ++i_;
  }
  // From the opening character at i_ past Close: a doubled Close stands for one where Doubled,
  // and a backslash escapes the next character where Escapes.
  void Quoted(char16_t Close, bool Doubled = true, bool Escapes = false) {
    ++i_;
    while (i_ < t_.size()) {
      const char16_t c = t_[i_++];
      if (c == u'\\' && Escapes) {
        if (i_ < t_.size()) ++i_;
      } else if (c == Close) {
        if (!Doubled || At(i_) != Close) return;
        ++i_;
      }
    }
  }
  bool Exponent() {
    if (At(i_) != u'e' && At(i_) != u'E') return false;
    const size_t sign = At(i_ + 1) == u'+' || At(i_ + 1) == u'-' ? 1 : 0;
    if (!Digit(At(i_ + 1 + sign))) return false;
    i_ += 1 + sign;
    Digits();
    return true;
  }
  bool Operator(std::initializer_list<std::u16string_view> Longer) {
    for (std::u16string_view op : Longer)
      if (t_.substr(i_, op.size()) == op) return i_ += op.size(), true;
    return false;
  }

  std::u16string_view t_;
  size_t i_ = 0;
  bool lineStart_ = true;  // no token yet on the line of i_
  uint64_t count_ = 0;     // the count of the token Step reads
};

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

// A command line as it runs: its command word in any letter case, its lines without the blanks
// at their ends and with any line break.
inline std::u16string CommandBody(std::u16string_view Text) {
  size_t word = 0;
  while (word < Text.size() && SqlLetter(Text[word])) ++word;
  std::u16string r = LzUpperCase(Text.substr(0, word)), line;
  for (size_t i = word; i <= Text.size(); ++i) {
    if (i < Text.size() && !SqlLineBreak(Text[i])) {
      line += Text[i];
      continue;
    }
    while (!line.empty() && SqlBlank(line.back())) line.pop_back();
    r += line;
    line.clear();
    if (i == Text.size()) break;
    if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    r += u'\n';
  }
  return r;
}

// Output read by Reader gives the tokens Reader reads in Input, in order: literals and method
// names exactly, other names, keywords and variables in any letter case, comments by what they
// say, command lines by their body and batch separators by their count.
inline ::testing::AssertionResult ReadsAlike(std::string_view Reader, const std::vector<SqlToken>& In,
                                             const std::vector<SqlToken>& Out) {
  auto split = [](const std::vector<SqlToken>& All, bool Comments) {
    std::vector<SqlToken> r;
    for (const SqlToken& t : All)
      if ((t.Kind == SqlToken::Comment) == Comments) r.push_back(t);
    return r;
  };
  auto same = [](const SqlToken& A, const SqlToken& B) {
    if (A.Kind != B.Kind) return false;
    switch (A.Kind) {
      case SqlToken::Word:
      case SqlToken::GoRefused:
      case SqlToken::Variable: return LzUpperCase(A.Text) == LzUpperCase(B.Text);
      case SqlToken::Comment: return CommentBody(A.Text) == CommentBody(B.Text);
      case SqlToken::Command: return CommandBody(A.Text) == CommandBody(B.Text);
      case SqlToken::Go: return A.Count == B.Count;
      default: return A.Text == B.Text;
    }
  };
  auto shown = [](const std::u16string& S) {
    std::string r;
    for (char16_t c : S) r += c == u'\n' ? std::string("\\n") : c == u'\r' ? std::string("\\r")
                              : std::string(1, c < 0x80 ? static_cast<char>(c) : '?');
    return r;
  };
  // The token with its kind: a ";" may end a statement in one text and not in the other.
  auto described = [&shown](const std::vector<SqlToken>& Tokens, size_t I) {
    static const char* const kinds[] = {"word",    "literal", "variable",   "symbol", "comment",
                                        "command", "go",      "refused go", "method", "end"};
    return I < Tokens.size() ? "[" + shown(Tokens[I].Text) + "] (" + kinds[Tokens[I].Kind] + ")" : std::string("(none)");
  };
  for (bool comments : {false, true}) {
    const std::vector<SqlToken> a = split(In, comments), b = split(Out, comments);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
      if (i < a.size() && i < b.size() && same(a[i], b[i])) continue;
      return ::testing::AssertionFailure()
             << Reader << " reads " << (comments ? "comment " : "token ") << i << " as " << described(a, i)
             << " in the input and as " << described(b, i) << " in the output";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qs::facadetest
