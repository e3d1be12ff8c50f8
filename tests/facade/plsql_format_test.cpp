// Oracle PL/SQL scripts formatted through the facade, as a table of cases:
// tests/data/format/plsql/NAME.sql is the input, NAME.expected the formatted text, the
// optional NAME.options a settings file with the options to use, and the optional
// NAME.errors the error list the request must report (without it, none). Every case must
// also keep every token of its input exactly once, in order, and format its own output
// unchanged.
#include "common/format_cases.h"
#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;
using testsupport::Lf;
using testsupport::ReadFile;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "plsql"; }

// Loads an options file, which is a settings file of its own (section "main").
void LoadOptions(const fs::path& Path) {
  TLzFmtOpt loader;
  loader.IniFileName = WideName(Path);
  loader.LoadFromIni();  // into the global options
}

struct Formatted {
  std::u16string Text;    // line breaks as LF
  std::u16string Errors;  // the error list, line breaks as LF
  ::testing::AssertionResult Kept = ::testing::AssertionSuccess();
};

Formatted Format(const std::u16string& Input) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Input);
  f.PrettyPrint();
  Formatted r;
  r.Text = Lf(f.GetFormattedSqlText().GetTextStr());
  if (f.ErrorCount > 0) {
    f.GetErrorText(r.Errors);
    r.Errors = Lf(r.Errors);
  }
  r.Kept = KeepsEveryToken(f);
  return r;
}

class PlsqlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(PlsqlFormat, MatchesExpectedKeepsEveryTokenAndIsStable) {
  testsupport::FmtOptGuard guard;  // the defaults
  const fs::path base = CaseDir() / GetParam();
  if (fs::exists(base.string() + ".options")) LoadOptions(base.string() + ".options");
  const std::u16string input = W(ReadFile(base.string() + ".sql"));
  const std::u16string expected = Lf(W(ReadFile(base.string() + ".expected")));

  const Formatted out = Format(input);
  EXPECT_EQ(Narrow(out.Text), Narrow(expected));
  const std::string errors = fs::exists(base.string() + ".errors")
                                 ? Narrow(Lf(W(ReadFile(base.string() + ".errors"))))
                                 : std::string();
  EXPECT_EQ(Narrow(out.Errors), errors);
  EXPECT_TRUE(out.Kept);

  const Formatted again = Format(out.Text);
  EXPECT_EQ(Narrow(again.Text), Narrow(out.Text)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlsqlFormat, ::testing::ValuesIn(testsupport::CaseNames(CaseDir())),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::facadetest
