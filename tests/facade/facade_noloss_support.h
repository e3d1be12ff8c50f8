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

// The tokens of Lines as the dialect's lexer reads the facade's input, the lines as they stand
// (no joining or trimming: the options that change the input apply to it once only). One reader
// per dialect serves every call; its list stays valid until the next call for that dialect.
inline const TSourceTokenList* ReadBack(TDbVendor Vendor, const TWideStrings& Lines) {
  static std::map<TDbVendor, std::unique_ptr<TVeldaParser>> readers;
  auto& f = readers[Vendor];
  if (!f) f = std::make_unique<TVeldaParser>(Vendor);
  f->SqlText->Assign(Lines);
  const bool join = GlobalFmtOpt->removelinebreakbeforeparse;
  const bool trim = GlobalFmtOpt->trimquotedcharofeachLine;
  GlobalFmtOpt->removelinebreakbeforeparse = GlobalFmtOpt->trimquotedcharofeachLine = false;
  const bool read = f->SqlText->Count() > 0 && f->ReadInput() == 0;
  GlobalFmtOpt->removelinebreakbeforeparse = join;
  GlobalFmtOpt->trimquotedcharofeachLine = trim;
  f->SourceTokens->Clear();
  f->SourceTokens->CurPos = -1;
  if (read) f->Tokenize();
  return f->SourceTokens.get();
}

// Whether Out gives back the input token In: data exactly, other words in any letter case, a
// line comment also as a block comment around the same text.
inline bool GivesBack(const TSourceToken* In, const std::u16string& Out) {
  if (IsLiteralToken(In)) return In->Text == Out;
  if (SameTextIgnoringBlanks(In->Text, Out) == 0) return true;
  // The case options map letters beyond A to Z too.
  if (SameTextIgnoringBlanks(LzUpperCase(In->Text), LzUpperCase(Out)) == 0 ||
      SameTextIgnoringBlanks(LzLowerCase(In->Text), LzLowerCase(Out)) == 0)
    return true;
  return In->TokenType == ttLineComment && Out.size() >= 4 && Out.compare(0, 2, u"/*") == 0 &&
         Out.compare(Out.size() - 2, 2, u"*/") == 0 &&
         SameTextIgnoringBlanks(In->Text, Out.substr(2, Out.size() - 4)) == 0;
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

// Whether a comment must keep its place among the other tokens (the printers keep every
// comment between the same words, so the strict comparison is the rule). MayMove compares the
// comments on their own, for a check that looks at what is written, not where.
enum class CommentPlace { Kept, MayMove };

// After F.PrettyPrint: the output read back by the lexer holds the input's tokens one for one
// and, where comments keep their place, the facade's own token comparison passes too.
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
  std::u16string msg;
  if (!apart && F.VerifyFormatted(msg) != 0)
    return ::testing::AssertionFailure() << "token differs at " << Shown(msg) << "\n--- input\n"
                                         << Shown(F.SqlText->GetTextStr()) << "\n--- output\n"
                                         << Shown(out.GetTextStr());
  split(*ReadBack(F.DbVendor, out), got);
  for (int k = 0; k < 2; ++k)
    if (::testing::AssertionResult same = SameTokens(in[k], got[k]); !same)
      return same << (k == 1 ? " (comments)" : "") << "\n--- output\n" << Shown(out.GetTextStr());
  return ::testing::AssertionSuccess();
}

}  // namespace qs::facadetest
