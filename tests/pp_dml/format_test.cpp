// Formatter cases: tests/data/format/dml/NAME.sql is the input, NAME.expected the output and
// the optional NAME.options holds "Option=Value" lines. Cases in that folder are Transact-SQL
// parsed by the MSSQL grammar (one statement after the other, each ending its line); cases in
// its mysql folder run through the facade for MySQL, so they show its output as the user sees
// it. Every case must also keep every word of its input and format its own output unchanged.
#include "facade/veldaparser.h"
#include "pp_dml/pp_dml_support.h"
#include "text/widestrings.h"

namespace qs::ppdmltest {
namespace {

namespace fs = std::filesystem;
using testsupport::CaseNames;
using testsupport::ExpectCaseFormats;
using testsupport::LoadCase;
using testsupport::OptionTable;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "dml"; }
fs::path MysqlCaseDir() { return CaseDir() / "mysql"; }

// The options the cases set, and the derived ones set after them as the settings file does.
const OptionTable& Options() {
  static const OptionTable options = testsupport::SettingsFileOptions();
  return options;
}

class DmlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(DmlFormat, MatchesExpectedKeepsEveryWordAndIsStable) {
  InitAll();
  FmtOptGuard guard;
  ExpectCaseFormats(LoadCase(CaseDir() / GetParam(), Options()), FormatBatch, Words);
}

INSTANTIATE_TEST_SUITE_P(Cases, DmlFormat, ::testing::ValuesIn(CaseNames(CaseDir())),
                         [](const auto& Info) { return Info.param; });

// The facade's formatted text of a MySQL script, line breaks as LF.
std::u16string FormatMysql(const std::u16string& Input) {
  TVeldaParser f(dbvMysql);
  f.SqlText->SetTextStr(Input);
  EXPECT_EQ(f.PrettyPrint(), 0) << Narrow(Input);
  EXPECT_EQ(f.ErrorCount, 0) << Narrow(Input);
  return Lf(f.GetFormattedSqlText().GetTextStr());
}

class MysqlDmlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(MysqlDmlFormat, MatchesExpectedKeepsEveryWordAndIsStable) {
  InitAll();
  FmtOptGuard guard;
  ExpectCaseFormats(LoadCase(MysqlCaseDir() / GetParam(), Options()), FormatMysql, Words);
}

INSTANTIATE_TEST_SUITE_P(Cases, MysqlDmlFormat, ::testing::ValuesIn(CaseNames(MysqlCaseDir())),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::ppdmltest
