// Every formatter case under tests/data/format/select, formatted under option sets other than
// its own: the layout changes, but the output must still keep every token and comment of the
// input and print the same when formatted again.
#include "format_cases.h"
#include "pp_select_support.h"

namespace qs::pptest {
namespace {

TEST(FormatSelectSweep, EveryCaseStaysIdempotentAndLosslessUnderOtherOptions) {
  const std::vector<FormatCase> cases = LoadFormatCases(std::string(QS_TEST_DATA) + "/format/select");
  const char* const optionSets[] = {
      "",
      "lfc=1",
      "lfc=2",
      "alignstyle=1",
      "alignoption=1",
      "andorwhere=1",
      "andorwhere=1 alignoption=1 lfc=1",
      "AndOrLineBreak=1",
      "AndOrLineBreak=2 alignstyle=1",
      "keywordcs=1 identifiercs=0 functionnamecs=1",
      "usetab=1 tabsize=4",
      "usetab=1 tabsize=3 lfc=1",
      "usetab=1 tabsize=2 alignstyle=1 andorwhere=1",
      "alignoption=1 AndOrLineBreak=1 usetab=1",
      "alignoption=1 andorwhere=1",
      "andorwhere=1 AndOrLineBreak=1",
  };
  for (const FormatCase& c : cases) {
    for (const char* options : optionSets) {
      SCOPED_TRACE(c.Name + " [" + options + "]");
      FmtOptGuard guard;
      std::string unknown;
      ASSERT_TRUE(ApplyOptions(options, unknown)) << unknown;
      const Formatted first = FormatMssql(c.Input);
      if (first.ParseResult != 0 || first.Statements != 1) {
        ADD_FAILURE() << "input must parse as one statement";
        continue;
      }
      EXPECT_EQ(TokenTexts(first.Text), TokenTexts(c.Input)) << "tokens lost or changed";
      const Formatted second = FormatMssql(first.Text);
      EXPECT_EQ(mssqltest::Narrow(second.Text), mssqltest::Narrow(first.Text)) << "not idempotent";
    }
  }
}

}  // namespace
}  // namespace qs::pptest
