// The formatter cases under tests/data/format/select: each must parse cleanly, print as
// expected, print the same again when its output is formatted (idempotence), and keep every
// token and comment of its input in order (nothing lost, nothing invented).
#include "format_cases.h"
#include "pp_select_support.h"

namespace qs::pptest {
namespace {

TEST(FormatSelect, CasesPrintAsExpectedIdempotentAndLossless) {
  const std::vector<FormatCase> cases = LoadFormatCases(std::string(QS_TEST_DATA) + "/format/select");
  ASSERT_GE(cases.size(), 20u);
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FmtOptGuard guard;
    std::string unknown;
    if (!ApplyOptions(c.Options, unknown)) {
      ADD_FAILURE() << "unknown option " << unknown;
      continue;
    }

    const Formatted first = FormatMssql(c.Input);
    if (first.ParseResult != 0 || first.Errors != 0 || first.Statements != 1) {
      ADD_FAILURE() << "input must parse as one statement without errors";
      continue;
    }
    EXPECT_EQ(mssqltest::Narrow(first.Text), mssqltest::Narrow(c.Expected));

    const Formatted second = FormatMssql(first.Text);
    EXPECT_EQ(mssqltest::Narrow(second.Text), mssqltest::Narrow(first.Text)) << "not idempotent";

    EXPECT_EQ(TokenTexts(first.Text), TokenTexts(c.Input)) << "tokens lost or changed";
  }
}

// A condition whose source text comes out empty (the grammar keeps too little of IS OF) must
// not take its WHERE clause out of the statement: the query would select other rows.
TEST(FormatSelect, WhereClauseStaysWhenItsSourceTextIsEmpty) {
  FmtOptGuard guard;
  const Formatted f = FormatMssql(u"select a from t where a is of (int)");
  ASSERT_EQ(f.Statements, 1);
  EXPECT_NE(mssqltest::Narrow(f.Text).find("\nWHERE  "), std::string::npos) << mssqltest::Narrow(f.Text);
}

}  // namespace
}  // namespace qs::pptest
