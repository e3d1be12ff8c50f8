// Formatter cases over real batches: tests/data/format/tsql/NAME.sql is the input,
// NAME.expected the output (one statement after the other, each ending its line) and the
// optional NAME.options holds "Option=Value" lines for the format options. Every case must
// also keep every word of its input and format its own output unchanged.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "pp_tsql/pp_tsql_support.h"

namespace qs::pptsqltest {
namespace {

namespace fs = std::filesystem;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "tsql"; }

std::string ReadFile(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(CaseDir()))
    if (e.path().extension() == ".sql") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets the options named in an options file; an unknown name fails the case.
void ApplyOptions(const std::string& Text) {
  using Setter = void (*)(int);
  static const std::map<std::string, Setter> setters = {
      {"keywordcs", [](int v) { GlobalFmtOpt->Setkeywordcs(static_cast<uint8_t>(v)); }},
      {"identifiercs", [](int v) { GlobalFmtOpt->identifiercs = static_cast<TLzCaseStyle>(v); }},
      {"DeclListStyle", [](int v) { GlobalFmtOpt->SetDeclListStyle(static_cast<uint8_t>(v)); }},
      {"DeclListLfc", [](int v) { GlobalFmtOpt->SetDeclListLfc(static_cast<uint8_t>(v)); }},
      {"ParamDeclAlign", [](int v) { GlobalFmtOpt->SetParamDeclAlign(static_cast<uint8_t>(v)); }},
      {"ColumnDefListStyle",
       [](int v) { GlobalFmtOpt->SetColumnDefListStyle(static_cast<uint8_t>(v)); }},
      {"ColumnDefLfc", [](int v) { GlobalFmtOpt->SetColumnDefLfc(static_cast<uint8_t>(v)); }},
      {"ColumnDefAlign", [](int v) { GlobalFmtOpt->SetColumnDefAlign(static_cast<uint8_t>(v)); }},
      {"usetab", [](int v) { GlobalFmtOpt->Setusetab(v != 0); }},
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
}

class TsqlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(TsqlFormat, MatchesExpectedKeepsEveryWordAndIsStable) {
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

INSTANTIATE_TEST_SUITE_P(Cases, TsqlFormat, ::testing::ValuesIn(CaseNames()),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::pptsqltest
