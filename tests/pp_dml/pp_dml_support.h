// Formats real Transact-SQL with the DML and DDL printers: the MSSQL grammar parses the text,
// every top-level statement is analysed and printed, and the texts are joined one per line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format_cases.h"
#include "mssql/mssql_support.h"
#include "nodes/fmtopt.h"
#include "printer/printers.h"

namespace qs::ppdmltest {

using mssqltest::Batch;
using mssqltest::Narrow;

using testsupport::FmtOptGuard;
using testsupport::InitAll;
using testsupport::Lf;
using testsupport::Widen;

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
  return testsupport::WordsOf(*mssqltest::Tokenize(Text));
}

}  // namespace qs::ppdmltest
