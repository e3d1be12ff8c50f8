// Formats real Transact-SQL batches: the MSSQL grammar parses the text, every top-level
// statement is analysed and printed, and the texts are joined one per line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format_cases.h"
#include "mssql/mssql_support.h"
#include "nodes/fmtopt.h"
#include "printer/printers.h"

namespace qs::pptsqltest {

using mssqltest::Narrow;

// One parsed batch. Its tokens know their list and place in it, as the facade's tokens do,
// so that printed token texts take the case options and carry their comments.
class Batch {
public:
  explicit Batch(const std::u16string& Text) : Tokens(mssqltest::Tokenize(Text)) {
    for (int32_t i = 0; i < Tokens->Count(); ++i) {
      Tokens->Items(i)->OwnerList = Tokens.get();
      Tokens->Items(i)->PosInList = i;
    }
    InitStatementModel();
    Parser.TokenList = Tokens.get();
    Parser.TokenCursor = 0;
    Parser.DbVendor = dbvMssql;
    Parser.OnSyntaxError = [](uint8_t, const std::u16string&, const std::u16string&, int32_t,
                              int32_t) { return true; };
    Result = Parser.Parse();
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserMssqlSql Parser;  // after the tokens, so that it goes first
  int32_t Result = -1;
};

using testsupport::FmtOptGuard;
using testsupport::InitAll;
using testsupport::Lf;
using testsupport::Widen;

// The printed texts of the top-level statements of a parsed batch.
inline std::vector<std::u16string> StatementTexts(const Batch& B) {
  std::vector<std::u16string> r;
  for (int32_t i = 0; i < B.Parser.StatementNodes.Count(); ++i) {
    auto* w = dynamic_cast<_TMssqlStmt*>(B.Parser.StatementNodes.Items(i));
    if (!w) continue;
    w->Analyze();
    r.push_back(Lf(NestedStatementText(w->SqlStatement.get())));
  }
  return r;
}

// The whole batch formatted: each statement's text followed by a line break.
inline std::u16string FormatBatch(const std::u16string& Input) {
  Batch b(Input);
  std::u16string out;
  for (const std::u16string& t : StatementTexts(b)) out += t + u"\n";
  return out;
}

// The words, symbols and comments of a text in lower case, blanks and line breaks left out:
// two texts with the same sequence hold the same SQL.
inline std::vector<std::u16string> Words(const std::u16string& Text) {
  return testsupport::WordsOf(*mssqltest::Tokenize(Text));
}

}  // namespace qs::pptsqltest
