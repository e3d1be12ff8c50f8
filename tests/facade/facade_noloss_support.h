// The check that a formatting kept the user's SQL: the same tokens in the same order, one for
// one (letter case and blanks inside a token aside, and a line comment may come back wrapped
// in /* */), with every string, quoted name and number exactly as written.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "facade_support.h"
#include "mysql_read.h"
#include "variable_scan.h"
#include "text/filenames.h"
#include "nodes/lzhelpers.h"

namespace qs::facadetest {

// Strings, quoted, bracketed and backquoted names and numbers: data whose every character counts.
inline bool IsLiteralToken(const TSourceToken* t) {
  if (t->TokenCode == 0) return false;
  if (t->TokenType == ttString || t->TokenType == ttNumber || t->TokenType == ttQuotedIdent ||
      t->TokenType == ttBracketIdent)
    return true;
  if (t->TokenCode == tkString || t->TokenCode == tkInteger || t->TokenCode == tkFloat) return true;
  return !t->Text.empty() && (t->Text[0] == u'`' || t->Text[0] == u'"' || t->Text[0] == u'[' ||
                              t->Text[0] == u'\'');
}

// Every token but blanks and line breaks: words, symbols, literals and comments.
inline bool IsKeptToken(const TSourceToken* t) {
  return t->TokenCode != 0 && t->TokenType != ttWhitespace && t->TokenType != ttNewline;
}

// Text for a one-line report: line breaks and tabs as escapes.
inline std::string Shown(const std::u16string& s) {
  std::string r;
  for (char c : Narrow(s))
    r += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n")
         : c == '\t' ? std::string("\\t") : std::string(1, c);
  return r;
}

// The tokens of Text as the dialect's lexer reads it, with Text's own characters: its line
// breaks (CR, LF, CR LF, U+2028) stand where they stand, not as a line list rewrites them, and
// no option changes the text. One reader per dialect serves every call; its list stays valid
// until the next call for that dialect.
inline const TSourceTokenList* ReadAsWritten(TDbVendor Vendor, const std::u16string& Text) {
  static std::map<TDbVendor, std::unique_ptr<TVeldaParser>> readers;
  auto& f = readers[Vendor];
  if (!f) f = std::make_unique<TVeldaParser>(Vendor);
  // One entry holding the whole text: the stream then carries it unit for unit, and only a
  // CR LF of its own after it.
  f->SqlText->Clear();
  f->SqlText->Add(Text);
  const bool join = GlobalFmtOpt->removelinebreakbeforeparse;
  const bool trim = GlobalFmtOpt->trimquotedcharofeachLine;
  GlobalFmtOpt->removelinebreakbeforeparse = GlobalFmtOpt->trimquotedcharofeachLine = false;
  const bool read = f->ReadInput() == 0;
  GlobalFmtOpt->removelinebreakbeforeparse = join;
  GlobalFmtOpt->trimquotedcharofeachLine = trim;
  f->SourceTokens->Clear();
  f->SourceTokens->CurPos = -1;
  if (!read) return f->SourceTokens.get();
  f->Tokenize();
  // A literal or comment open at the end holds that last CR LF, which the text did not have.
  const bool ended = !Text.empty() && (Text.back() == u'\r' || Text.back() == u'\n');
  for (int32_t i = f->SourceTokens->Count() - 1; i >= 0 && !ended; --i) {
    TSourceToken* t = f->SourceTokens->Items(i);
    if (t->TokenCode == 0) continue;
    if (t->TokenType != ttNewline && t->Text.view().ends_with(u"\r\n"))
      t->Text = t->Text.view().substr(0, t->Text.size() - 2);
    break;
  }
  return f->SourceTokens.get();
}

// The facade's input as the user wrote it: the file's own characters, or the text it was
// given (after the options that change the input, which apply to it once).
inline std::u16string InputAsWritten(TVeldaParser& F) {
  if (F.Sqlfilename.empty() || GlobalFmtOpt->removelinebreakbeforeparse ||
      GlobalFmtOpt->trimquotedcharofeachLine)
    return F.SqlText->TextWithLineEnds();
  std::string bytes = ReadFile(WideToPath(F.Sqlfilename));
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  return Utf8ToWide(bytes);
}

// Whether Out gives back the input token In: data and comments exactly (a line comment may
// lose the blanks at its end, and come back wrapped in /* */ with blanks breaking any "*/"
// in it), other words in any letter case.
inline bool GivesBack(const TSourceToken* In, const std::u16string& Out) {
  if (IsLiteralToken(In)) return In->Text == Out;
  if (!In->IsSolid()) {
    const std::u16string_view in = In->Text.view();
    if (In->TokenType != ttLineComment) return in == Out;
    auto trimmed = [](std::u16string_view V) {
      while (!V.empty() && (V.back() == u' ' || V.back() == u'\t')) V.remove_suffix(1);
      return V;
    };
    auto noBlanks = [](std::u16string_view V) {
      std::u16string r;
      for (char16_t c : V)
        if (c != u' ' && c != u'\t') r += c;
      return r;
    };
    if (trimmed(in) == trimmed(Out)) return true;
    return Out.size() >= 4 && Out.compare(0, 2, u"/*") == 0 && Out.compare(Out.size() - 2, 2, u"*/") == 0 &&
           noBlanks(in) == noBlanks(std::u16string_view(Out).substr(2, Out.size() - 4));
  }
  if (SameTextIgnoringBlanks(In->Text, Out) == 0) return true;
  // The case options map letters beyond A to Z too.
  return SameTextIgnoringBlanks(LzUpperCase(In->Text), LzUpperCase(Out)) == 0 ||
         SameTextIgnoringBlanks(LzLowerCase(In->Text), LzLowerCase(Out)) == 0;
}

// Out holds the tokens of In one for one, in order; else where they part.
inline ::testing::AssertionResult SameTokens(const std::vector<const TSourceToken*>& In,
                                             const std::vector<const TSourceToken*>& Out) {
  for (size_t i = 0; i < In.size() || i < Out.size(); ++i) {
    if (i < In.size() && i < Out.size() && GivesBack(In[i], Out[i]->Text.str())) continue;
    auto failure = ::testing::AssertionFailure() << "token " << i << " was ";
    if (i < In.size())
      failure << "(" << In[i]->LineNo << "," << In[i]->ColumnNo << ") " << Shown(In[i]->Text.str());
    else
      failure << "(none)";
    return failure << ", is " << (i < Out.size() ? Shown(Out[i]->Text.str()) : std::string("(none)"));
  }
  return ::testing::AssertionSuccess();
}

// Every variable, bind and substitution variable of Input comes back, in order, as one token
// of Out with the same text (letter case aside): a lexer that splits a variable in the input
// and the output alike passes the token comparison, but not this.
inline ::testing::AssertionResult KeepsEveryVariable(TDbVendor Dialect, const std::u16string& Input,
                                                     const std::vector<const TSourceToken*>& Out) {
  auto same = [](const std::u16string& A, const std::u16string& B) {
    return A == B || LzUpperCase(A) == LzUpperCase(B) || LzLowerCase(A) == LzLowerCase(B);
  };
  size_t next = 0;
  for (const std::u16string& v : VariablesIn(Dialect, Input)) {
    while (next < Out.size() && !same(Out[next]->Text.str(), v)) ++next;
    if (next == Out.size())
      return ::testing::AssertionFailure() << "variable " << Shown(v) << " is no token of the output";
    ++next;
  }
  return ::testing::AssertionSuccess();
}

// Whether a comment must keep its place among the other tokens (the printers keep every
// comment between the same words, so the strict comparison is the rule). MayMove compares the
// comments on their own, for a check that looks at what is written, not where.
enum class CommentPlace { Kept, MayMove };

// After F.PrettyPrint: the output, read with its own characters, holds the tokens of the input
// as written one for one and, where comments keep their place, the facade's own token
// comparison passes too.
inline ::testing::AssertionResult KeepsEveryToken(TVeldaParser& F,
                                                  CommentPlace Comments = CommentPlace::Kept) {
  const TTntStringList& out = *F.FormattedSqlText;
  const bool apart = Comments == CommentPlace::MayMove;
  // [0]: the tokens compared in order; [1]: the comments, where they are compared apart.
  auto split = [apart](const TSourceTokenList& From, std::vector<const TSourceToken*> (&To)[2]) {
    for (const TSourceToken* t : From)
      if (IsKeptToken(t)) To[apart && !t->IsSolid() ? 1 : 0].push_back(t);
  };
  std::vector<const TSourceToken*> in[2], got[2];
  split(*F.SourceTokens, in);
  if (in[0].empty() && in[1].empty()) return ::testing::AssertionSuccess();
  const std::u16string outText = out.TextWithLineEnds();
  std::u16string msg;
  if (!apart && F.VerifyFormatted(msg) != 0)
    return ::testing::AssertionFailure() << "token differs at " << Shown(msg) << "\n--- input\n"
                                         << Shown(F.SqlText->GetTextStr()) << "\n--- output\n"
                                         << Shown(outText);
  // Read apart from the facade: its tokens are not what is compared.
  in[0].clear();
  in[1].clear();
  std::vector<std::unique_ptr<TSourceToken>> held;
  const std::u16string inText = InputAsWritten(F);
  for (const TSourceToken* t : *ReadAsWritten(F.DbVendor, inText)) {
    if (!IsKeptToken(t)) continue;
    held.push_back(std::make_unique<TSourceToken>(nullptr));
    TSourceToken& copy = *held.back();
    copy.Text = t->Text;
    copy.TokenCode = t->TokenCode;
    copy.TokenType = t->TokenType;
    copy.LineNo = t->LineNo;
    copy.ColumnNo = t->ColumnNo;
    in[apart && !copy.IsSolid() ? 1 : 0].push_back(&copy);
  }
  split(*ReadAsWritten(F.DbVendor, outText), got);
  for (int k = 0; k < 2; ++k)
    if (::testing::AssertionResult same = SameTokens(in[k], got[k]); !same)
      return same << (k == 1 ? " (comments)" : "") << "\n--- output\n" << Shown(outText);
  if (::testing::AssertionResult vars = KeepsEveryVariable(F.DbVendor, inText, got[0]); !vars)
    return vars << "\n--- input\n" << Shown(inText) << "\n--- output\n" << Shown(outText);
  // Our lexer reads the input and the output alike; MySQL itself must too.
  if (F.DbVendor == dbvMysql)
    if (::testing::AssertionResult mysql = ReadsAsMysqlDoes(inText, outText); !mysql)
      return mysql << "\n--- input\n" << Shown(inText) << "\n--- output\n" << Shown(outText);
  return ::testing::AssertionSuccess();
}

// One formatting of Sql in Vendor under Layout: the result, the output, and whether the output
// keeps every token of the input.
struct Run {
  int32_t Result;
  std::u16string Text;
  bool Kept;
};

inline Run FormatIn(TDbVendor Vendor, const Options& Layout, const std::u16string& Sql) {
  SetOptions(Vendor, Layout);
  auto f = FacadeOver(Vendor, Sql);
  const int32_t r = f->PrettyPrint();
  std::u16string text = Output(*f);
  const bool kept = KeepsEveryToken(*f);
  return {r, std::move(text), kept};
}

// Sql formatted in Vendor under Layout keeps every token and, read by ReadsAlike (a database's
// own rules, apart from our lexer), means what Sql meant; formatted again it gives the same text
// and result. Errors, unless negative, is the result the first pass must give.
template <class Reader>
void ExpectReadAlikeAndStable(TDbVendor Vendor, const Options& Layout, const std::u16string& Sql,
                              Reader&& ReadsAlike, int32_t Errors = -1) {
  const Run first = FormatIn(Vendor, Layout, Sql);
  if (Errors >= 0) {
    EXPECT_EQ(first.Result, Errors) << Shown(first.Text);
  }
  EXPECT_TRUE(first.Kept);
  EXPECT_TRUE(ReadsAlike(Sql, first.Text)) << Shown(first.Text);
  const Run second = FormatIn(Vendor, Layout, first.Text);
  EXPECT_EQ(second.Text, first.Text) << Shown(first.Text) << "\nthen\n" << Shown(second.Text);
  EXPECT_EQ(second.Result, first.Result);
}

// Text with every LF written as End.
inline std::u16string WithLineEnds(std::u16string_view Text, std::u16string_view End) {
  std::u16string r;
  for (char16_t c : Text) {
    if (c == u'\n') r += End;
    else r += c;
  }
  return r;
}

// Text with every LF made a CR LF pair.
inline std::u16string WithCrLf(std::u16string_view Text) { return WithLineEnds(Text, u"\r\n"); }

}  // namespace qs::facadetest
