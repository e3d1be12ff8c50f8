// Formatter cases: tests/data/format/dml/NAME.sql is the input, NAME.expected the output and
// the optional NAME.options holds "Option=Value" lines. Cases in that folder are Transact-SQL
// parsed by the MSSQL grammar (one statement after the other, each ending its line); cases in
// its mysql folder run through the facade for MySQL, so they show its output as the user sees
// it. Every case must also keep every word of its input and format its own output unchanged.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "facade/veldaparser.h"
#include "pp_dml/pp_dml_support.h"
#include "text/widestrings.h"

namespace qs::ppdmltest {
namespace {

namespace fs = std::filesystem;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "dml"; }
fs::path MysqlCaseDir() { return CaseDir() / "mysql"; }

std::string ReadFile(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> CaseNames(const fs::path& Dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Dir))
    if (e.path().extension() == ".sql") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets the options of an options file the way the settings file does (stored option, then
// the derived ones); an unknown name fails the case.
void ApplyOptions(const std::string& Text) {
  using Setter = void (*)(int);
  static const std::map<std::string, Setter> setters = {
      {"keywordcs", [](int v) { GlobalFmtOpt->Setkeywordcs(static_cast<uint8_t>(v)); }},
      {"lfc", [](int v) { GlobalFmtOpt->Setlfc(static_cast<uint8_t>(v)); }},
      {"alignstyle", [](int v) { GlobalFmtOpt->Setalignstyle(static_cast<uint8_t>(v)); }},
      {"alignoption", [](int v) { GlobalFmtOpt->Setalignoption(static_cast<uint8_t>(v)); }},
      {"andorwhere", [](int v) { GlobalFmtOpt->Setandorwhere(v != 0); }},
  };
  std::istringstream lines(Text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    auto it = setters.find(line.substr(0, eq));
    ASSERT_NE(it, setters.end()) << "unknown option " << line;
    it->second(std::stoi(line.substr(eq + 1)));
  }
  GlobalFmtOpt->DeriveListStyles();
  GlobalFmtOpt->DeriveAlignments();
}

class DmlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(DmlFormat, MatchesExpectedKeepsEveryWordAndIsStable) {
  InitAll();
  FmtOptGuard guard;
  const fs::path base = CaseDir() / GetParam();
  if (fs::exists(base.string() + ".options")) ApplyOptions(ReadFile(base.string() + ".options"));
  const std::u16string input = Widen(ReadFile(base.string() + ".sql"));
  const std::u16string expected = Lf(Widen(ReadFile(base.string() + ".expected")));

  const std::u16string out = FormatBatch(input);
  EXPECT_EQ(Narrow(out), Narrow(expected));
  EXPECT_EQ(Words(out), Words(input)) << "a word of the input is missing or changed";
  EXPECT_EQ(Narrow(FormatBatch(out)), Narrow(out)) << "formatting the output again changes it";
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
  const fs::path base = MysqlCaseDir() / GetParam();
  if (fs::exists(base.string() + ".options")) ApplyOptions(ReadFile(base.string() + ".options"));
  const std::u16string input = Widen(ReadFile(base.string() + ".sql"));
  const std::u16string expected = Lf(Widen(ReadFile(base.string() + ".expected")));

  const std::u16string out = FormatMysql(input);
  EXPECT_EQ(Narrow(out), Narrow(expected));
  EXPECT_EQ(Words(out), Words(input)) << "a word of the input is missing or changed";
  EXPECT_EQ(Narrow(FormatMysql(out)), Narrow(out)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, MysqlDmlFormat, ::testing::ValuesIn(CaseNames(MysqlCaseDir())),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::ppdmltest
