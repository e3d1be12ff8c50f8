// The tokens an error statement keeps: only its own, never those of the IF, WHILE, ELSE,
// block or routine it stands in, while the range it reports stays the usual one.
#include "mssql/mssql_support.h"

namespace qs::mssqltest {
namespace {

const _TMssqlDummyStmt* ErrorOf(const RawEvent& E) {
  auto* w = dynamic_cast<_TMssqlStmt*>(E.Stmt);
  auto* d = w ? dynamic_cast<_TMssqlDummyStmt*>(w->StmtNode) : nullptr;
  return d && d->NodeKind == nkMssqlError ? d : nullptr;
}

TEST(MssqlErrorKept, NestedErrorStatementKeepsOnlyItsOwnTokens) {
  struct Case {
    const char16_t* Text;
    const char* Kept;
  };
  const Case cases[] = {
      {u"IF @n > 0 foo bar\nSELECT 1", " |foo| |bar|\n"},
      {u"WHILE @n > 0 foo bar\nSELECT 1", " |foo| |bar|\n"},
      {u"IF @n > 0 SELECT 1 ELSE foo bar\nSELECT 2", " |foo| |bar|\n"},
      {u"BEGIN\nfoo bar\nSELECT 1 END", "\n|foo| |bar|\n"},
      {u"IF @a = 1 IF @b = 2 foo bar\nSELECT 3", " |foo| |bar|\n"},
      {u"CREATE PROCEDURE p AS foo bar\nSELECT 1", " |foo| |bar|\n"},
      // Inside a block a ";" is no separator: it fails and stays with the error.
      {u"BEGIN SELECT 1; foo\nEND", ";| |foo|\n"},
      // A ";" between top-level statements ends the first one.
      {u"SELECT 1;\nfoo bar\nSELECT 2", "\n|foo| |bar|\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Batch b(c.Text);
    EXPECT_EQ(b.Result, 0);
    EXPECT_EQ(b.Errors.size(), 1u);
    const RawEvent* error = nullptr;
    for (const RawEvent& e : b.Raw)
      if (ErrorOf(e)) error = &e;
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(Texts(*ErrorOf(*error)->RawTokens), c.Kept);
  }
}

TEST(MssqlErrorKept, ReportedRangeStillStartsAfterThePreviousStatement) {
  Batch b(u"IF @n > 0 foo bar\nSELECT 1");
  ASSERT_FALSE(b.Raw.empty());
  ASSERT_NE(ErrorOf(b.Raw[0]), nullptr);
  EXPECT_EQ(b.Raw[0].Type, sstUnknown);
  EXPECT_EQ(b.Raw[0].Start, 0);
  EXPECT_EQ(b.Raw[0].End, b.IndexOf(u"\n"));
  // The IF holds the failed statement as its branch and is completed as usual.
  auto* n = b.TopAs<_TMssqlIfElse>(0);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->ThenStmt, b.Raw[0].Stmt);
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(1), nullptr);
}

}  // namespace
}  // namespace qs::mssqltest
