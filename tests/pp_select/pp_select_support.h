// Formats real Transact-SQL with the printers: the MSSQL grammar parses the text, each
// top-level statement is analysed as the facade would, and its printer lays it out.
#pragma once

#include <string>
#include <vector>

#include "../mssql/mssql_support.h"
#include "nodes/fmtopt.h"
#include "printer/printers.h"

namespace qs::pptest {

// Puts GlobalFmtOpt back as it was when the guard was made.
class FmtOptGuard {
public:
  FmtOptGuard() : saved_(*GlobalFmtOpt) {}
  ~FmtOptGuard() { *GlobalFmtOpt = saved_; }
  FmtOptGuard(const FmtOptGuard&) = delete;
  FmtOptGuard& operator=(const FmtOptGuard&) = delete;

private:
  TLzFmtOpt saved_;
};

struct Formatted {
  int32_t ParseResult = -1;
  int32_t Statements = 0;
  int32_t Errors = 0;  // syntax errors the parse reported
  // The statements' printed texts joined by an empty line; line breaks as "\n".
  std::u16string Text;
};

// Line breaks written as the printers write them (CR LF) become "\n".
inline std::u16string NormalizeLineBreaks(const std::u16string& Text) {
  std::u16string r;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == u'\r') {
      r += u'\n';
      if (i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    } else {
      r += Text[i];
    }
  }
  return r;
}

inline Formatted FormatMssql(const std::u16string& Sql) {
  InitStatementModel();
  InitPrinters();
  Formatted f;
  mssqltest::Batch batch(Sql, true);
  f.ParseResult = batch.Result;
  f.Errors = static_cast<int32_t>(batch.Errors.size());
  // The facade places every token in its list; the printed token texts depend on it.
  for (int32_t i = 0; i < batch.Tokens->Count(); ++i) {
    batch.Tokens->Items(i)->PosInList = i;
    batch.Tokens->Items(i)->OwnerList = batch.Tokens.get();
  }
  std::u16string out;
  for (int32_t i = 0; i < batch.Parser.StatementNodes.Count(); ++i) {
    auto* w = dynamic_cast<_TMssqlStmt*>(batch.Parser.StatementNodes.Items(i));
    if (!w) continue;
    w->Analyze();
    if (!w->SqlStatement) continue;
    std::u16string t;
    w->SqlStatement->PrettyText(t);
    if (f.Statements++ > 0) out += u"\n\n";
    out += t;
  }
  f.Text = NormalizeLineBreaks(out);
  return f;
}

// The solid tokens and comments of Sql in order, letters folded to lower case.
inline std::vector<std::u16string> TokenTexts(const std::u16string& Sql) {
  std::vector<std::u16string> r;
  auto tokens = mssqltest::Tokenize(Sql);
  for (const TSourceToken* t : *tokens) {
    if (!t->IsSolid() && t->TokenType != ttLineComment && t->TokenType != ttBlockComment)
      continue;
    std::u16string s = t->Text.str();
    for (char16_t& c : s)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    while (!s.empty() && (s.back() == u'\r' || s.back() == u'\n' || s.back() == u' '))
      s.pop_back();
    r.push_back(s);
  }
  return r;
}

}  // namespace qs::pptest
