// The check that a formatting kept the user's SQL: the same tokens in the same order (letter
// case and blanks inside a token aside, as the facade's own check reads them), and every
// string, quoted name and number exactly as written.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "facade_support.h"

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

inline std::vector<std::u16string> LiteralsOf(const TSourceTokenList& Tokens) {
  std::vector<std::u16string> r;
  for (const TSourceToken* t : Tokens)
    if (IsLiteralToken(t)) r.push_back(t->Text);
  return r;
}

// The literal tokens of Lines read by the dialect's lexer the way the facade reads its input.
// One reader per dialect serves every call.
inline std::vector<std::u16string> LiteralsOf(TDbVendor Vendor, const TWideStrings& Lines) {
  static std::map<TDbVendor, std::unique_ptr<TVeldaParser>> readers;
  auto& f = readers[Vendor];
  if (!f) f = std::make_unique<TVeldaParser>(Vendor);
  f->SqlText->Assign(Lines);
  if (f->SqlText->Count() == 0 || f->ReadInput() != 0) return {};
  f->SourceTokens->Clear();
  f->SourceTokens->CurPos = -1;
  f->Tokenize();
  return LiteralsOf(*f->SourceTokens);
}

inline std::string Shown(const std::u16string& s) {
  std::string r;
  for (char16_t c : s) {
    if (c == u'\r') r += "\\r";
    else if (c == u'\n') r += "\\n";
    else r += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return r;
}

// After F.PrettyPrint: the facade's token comparison passes and the literals are unchanged.
inline ::testing::AssertionResult KeepsEveryToken(TVeldaParser& F) {
  const TTntStringList& out = *F.FormattedSqlText;
  bool hasText = false;
  for (const TSourceToken* t : *F.SourceTokens)
    if (t->TokenCode != 0 && t->TokenType != ttWhitespace && t->TokenType != ttNewline) hasText = true;
  if (!hasText) return ::testing::AssertionSuccess();
  std::u16string msg;
  if (F.VerifyFormatted(msg) != 0)
    return ::testing::AssertionFailure() << "token differs at " << Shown(msg) << "\n--- input\n"
                                         << Shown(F.SqlText->GetTextStr()) << "\n--- output\n"
                                         << Shown(out.GetTextStr());
  const std::vector<std::u16string> in = LiteralsOf(*F.SourceTokens);
  const std::vector<std::u16string> got = LiteralsOf(F.DbVendor, out);
  for (size_t i = 0; i < in.size() || i < got.size(); ++i) {
    const std::u16string a = i < in.size() ? in[i] : u"(none)";
    const std::u16string b = i < got.size() ? got[i] : u"(none)";
    if (a != b)
      return ::testing::AssertionFailure() << "literal " << i << " was " << Shown(a) << ", is "
                                           << Shown(b) << "\n--- output\n" << Shown(out.GetTextStr());
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qs::facadetest
