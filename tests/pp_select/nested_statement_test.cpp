// The text of nested statements: formatted when they analyse, as written when they do not.
#include "../parsenodes/parsenodes_fixture.h"
#include "pp_select_support.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::pptest {
namespace {

TEST(NestedStatementText, AnalysedSelectGivesItsFormattedText) {
  FmtOptGuard fmt;
  InitStatementModel();
  InitPrinters();
  mssqltest::Batch batch(u"select a, b from t where a = 1", true);
  for (int32_t i = 0; i < batch.Tokens->Count(); ++i) {
    batch.Tokens->Items(i)->PosInList = i;
    batch.Tokens->Items(i)->OwnerList = batch.Tokens.get();
  }
  auto* w = dynamic_cast<_TMssqlStmt*>(batch.Parser.StatementNodes.Items(0));
  ASSERT_NE(w, nullptr);
  w->Analyze();
  auto* s = dynamic_cast<TSelectSqlStatement*>(w->SqlStatement.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(mssqltest::Narrow(NormalizeLineBreaks(NestedStatementText(s))),
            "SELECT a,\n       b\nFROM   t\nWHERE  a = 1");
  EXPECT_EQ(s->PrettyPrinting, 0);  // only set while printing
}

TEST(NestedStatementText, SelectThatCannotBeAnalysedKeepsItsSourceText) {
  FmtOptGuard fmt;
  InitStatementModel();
  InitPrinters();
  ptest::Tokens t(u"select a from  -- unfinished\n");
  TSelectSqlStatement s(dbvMssql);
  for (TSourceToken* token : t.List) {
    token->TokenCode = 300;  // any code but the end of input
    s.SourceTokens->Add(token);
  }

  std::u16string pretty = u"old";
  s.PrettyText(pretty);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(pretty, u"");  // the printer gives nothing ...
  // ... and the container writes the statement as it was written, comment included; the
  // line comment keeps its line break.
  EXPECT_EQ(NestedStatementText(&s), u"select a from  -- unfinished\n");
  EXPECT_EQ(NestedStatementText(nullptr), u"");
}

// The container indents the kept text again: its later lines keep their place relative to
// its first token, not their source columns, or each formatting would move them further.
TEST(NestedStatementText, KeptTextOverSeveralLinesStandsRelativeToItsFirstToken) {
  FmtOptGuard fmt;
  InitStatementModel();
  InitPrinters();
  ptest::Tokens t(u"x := (select a\n         from -- c\n      )");
  TSelectSqlStatement s(dbvOracle);
  bool inside = false;
  for (TSourceToken* token : t.List) {
    token->TokenCode = 300;
    inside = inside || token->Text == u"(";
    if (inside) s.SourceTokens->Add(token);
  }
  EXPECT_EQ(NestedStatementText(&s), u"(select a\n    from -- c\n )");
}

}  // namespace
}  // namespace qs::pptest
