// Formats real Transact-SQL with the DML and DDL printers: the MSSQL grammar parses the text,
// every top-level statement is analysed and printed, and the texts are joined one per line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mssql/mssql_support.h"
#include "nodes/fmtopt.h"
#include "printer/printers.h"

namespace qs::ppdmltest {

using mssqltest::Batch;
using mssqltest::Narrow;

// Fresh default options for a test, the previous ones back afterwards.
class FmtOptGuard {
public:
  FmtOptGuard() : saved_(*GlobalFmtOpt) { *GlobalFmtOpt = TLzFmtOpt(); }
  ~FmtOptGuard() { *GlobalFmtOpt = saved_; }

private:
  TLzFmtOpt saved_;
};

inline void InitAll() {
  InitStatementModel();
  InitPrinters();
}

inline std::u16string Widen(const std::string& s) {
  std::u16string r;
  for (unsigned char c : s) r += static_cast<char16_t>(c);
  return r;
}

// CR LF as LF, so that expectations read as plain text files.
inline std::u16string Lf(const std::u16string& Text) {
  std::u16string r;
  for (size_t i = 0; i < Text.size(); ++i)
    if (!(Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')) r += Text[i];
  return r;
}

// The statement objects of a parsed batch, analysed, in order.
inline std::vector<TCustomSqlStatement*> Statements(const Batch& B) {
  std::vector<TCustomSqlStatement*> r;
  for (int32_t i = 0; i < B.Parser.StatementNodes.Count(); ++i) {
    auto* w = dynamic_cast<_TMssqlStmt*>(B.Parser.StatementNodes.Items(i));
    if (!w) continue;
    w->Analyze();
    r.push_back(w->SqlStatement.get());
  }
  return r;
}

// The whole batch formatted: each statement's text followed by a line break.
inline std::u16string FormatBatch(const std::u16string& Input) {
  Batch b(Input);
  // The facade places its tokens in its list, through which their printed text is made.
  for (int32_t i = 0; i < b.Tokens->Count(); ++i) {
    b.Tokens->Items(i)->OwnerList = b.Tokens.get();
    b.Tokens->Items(i)->PosInList = i;
  }
  std::u16string out;
  for (TCustomSqlStatement* s : Statements(b)) out += Lf(NestedStatementText(s)) + u"\n";
  return out;
}

// The words, symbols and comments of a text in lower case, blanks and line breaks left out:
// two texts with the same sequence hold the same SQL.
inline std::vector<std::u16string> Words(const std::u16string& Text) {
  std::vector<std::u16string> r;
  auto tokens = mssqltest::Tokenize(Text);
  for (TSourceToken* t : *tokens) {
    if (t->TokenType == ttWhitespace || t->TokenType == ttNewline) continue;
    std::u16string w = t->Text;
    for (char16_t& c : w)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    r.push_back(w);
  }
  return r;
}

}  // namespace qs::ppdmltest
