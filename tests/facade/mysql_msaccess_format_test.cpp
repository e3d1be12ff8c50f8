// MySQL and MS Access scripts through the facade, as the user formats them. Each case is
// tests/data/format/<dialect>/NAME.sql with the expected output in NAME.expected, optional
// "Option=Value" lines in NAME.options and, for a script with statements that do not parse,
// one "token line column" line per expected error in NAME.errors (a script without that file
// must parse cleanly). Every case must also keep every token of its input and format its own
// output unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/format_cases.h"
#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;
using testsupport::Lf;
using testsupport::ReadFile;

struct Case {
  TDbVendor Vendor;
  std::string Dir;
  std::string Name;
};

std::vector<Case> Cases() {
  std::vector<Case> r;
  const std::pair<TDbVendor, std::string> dirs[] = {{dbvMysql, "mysql"}, {dbvMsaccess, "msaccess"}};
  for (const auto& [vendor, dir] : dirs)
    for (const auto& n : testsupport::CaseNames(fs::path(QS_TEST_DATA) / "format" / dir))
      r.push_back({vendor, dir, n});
  return r;
}

// The options a case may set, by their names in the settings file; the derived ones follow
// as the settings file sets them.
const testsupport::OptionTable& CaseOptions() {
  static const testsupport::OptionTable table = testsupport::SettingsFileOptions();
  return table;
}

struct ExpectedError {
  std::string Token;
  int32_t Line = 0;
  int32_t Column = 0;
};

std::vector<ExpectedError> ReadErrors(const fs::path& Path) {
  std::vector<ExpectedError> r;
  if (!fs::exists(Path)) return r;
  std::istringstream lines(ReadFile(Path));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ExpectedError e;
    fields >> e.Token >> e.Line >> e.Column;
    r.push_back(e);
  }
  return r;
}

std::u16string Format(TDbVendor Vendor, const std::u16string& Sql,
                      std::unique_ptr<TVeldaParser>& Facade) {
  Facade = FacadeOver(Vendor, Sql);
  Facade->PrettyPrint();
  return Output(*Facade);
}

std::string ErrorList(TVeldaParser& F) {
  std::string r;
  for (int32_t i = 1; i <= F.ErrorCount; ++i) {
    const TSyntaxError& e = F.SyntaxErrors[i];
    r += WideToUtf8(e.TokenText) + " " + std::to_string(e.Line) + " " + std::to_string(e.Column) +
         "  (" + WideToUtf8(e.Hint) + ")\n";
  }
  return r;
}

class DialectFormat : public ::testing::TestWithParam<Case> {};

TEST_P(DialectFormat, MatchesExpectedKeepsEveryTokenAndIsStable) {
  testsupport::FmtOptGuard guard;  // the defaults
  const Case& c = GetParam();
  const fs::path base = fs::path(QS_TEST_DATA) / "format" / c.Dir / c.Name;
  if (fs::exists(base.string() + ".options")) {
    testsupport::ApplyOptions(ReadFile(base.string() + ".options"), CaseOptions());
    if (HasFatalFailure()) return;
  }
  const std::u16string input = Utf8ToWide(ReadFile(base.string() + ".sql"));
  const std::u16string expected = Lf(Utf8ToWide(ReadFile(base.string() + ".expected")));

  std::unique_ptr<TVeldaParser> f;
  const std::u16string out = Format(c.Vendor, input, f);
  EXPECT_EQ(WideToUtf8(Lf(out)), WideToUtf8(expected));

  EXPECT_TRUE(KeepsEveryToken(*f));

  // Each expected error is reported with its token, line and first column, and no other.
  const std::vector<ExpectedError> errors = ReadErrors(base.string() + ".errors");
  EXPECT_EQ(f->ErrorCount, static_cast<int32_t>(errors.size())) << ErrorList(*f);
  for (const ExpectedError& e : errors) {
    bool found = false;
    for (int32_t i = 1; i <= f->ErrorCount; ++i) {
      const TSyntaxError& got = f->SyntaxErrors[i];
      if (WideToUtf8(got.TokenText) == e.Token && got.Line == e.Line && got.Column == e.Column)
        found = true;
    }
    EXPECT_TRUE(found) << e.Token << " " << e.Line << " " << e.Column << " not among:\n"
                       << ErrorList(*f);
  }

  std::unique_ptr<TVeldaParser> again;
  const std::u16string second = Format(c.Vendor, out, again);
  EXPECT_EQ(WideToUtf8(Lf(second)), WideToUtf8(Lf(out))) << "formatting the output again changes it";
  EXPECT_EQ(again->ErrorCount, f->ErrorCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialectFormat, ::testing::ValuesIn(Cases()),
                         [](const auto& Info) { return Info.param.Dir + "_" + Info.param.Name; });

// A long condition chain parses left-deep but is one level for the walks and
// printers: it formats like a short one. Real nesting past the depth limit
// still gets an error (see operator_chain_test.cpp).
TEST(DialectFormatLimits, LongConditionChainFormats) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  std::u16string chain = u"select a from t where a0 = 0";
  for (int i = 1; i < 1500; ++i) chain += u" and a" + W(std::to_string(i)) + u" = 1";
  const std::u16string sql = chain + u";\r\nselect b from u;\r\n";
  for (TDbVendor vendor : {dbvMysql, dbvMsaccess}) {
    SCOPED_TRACE(vendor);
    std::unique_ptr<TVeldaParser> f;
    const std::u16string out = Format(vendor, sql, f);
    ASSERT_EQ(f->ErrorCount, 0) << ErrorList(*f);
    EXPECT_EQ(
        out.rfind(
            u"SELECT a\r\nFROM   t\r\nWHERE  a0 = 0\r\n       AND a1 = 1\r\n",
            0),
        0u)
        << WideToUtf8(out.substr(0, 200));
    EXPECT_NE(out.find(u"AND a1499 = 1;"), std::u16string::npos);
    EXPECT_NE(out.find(u"SELECT b\r\nFROM   u;"), std::u16string::npos)
        << WideToUtf8(out);
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << WideToUtf8(msg);
  }
}

}  // namespace
}  // namespace qs::facadetest
