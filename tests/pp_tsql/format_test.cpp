// Formatter cases over real batches: tests/data/format/tsql/NAME.sql is the input,
// NAME.expected the output (one statement after the other, each ending its line) and the
// optional NAME.options holds "Option=Value" lines for the format options. Every case must
// also keep every word of its input and format its own output unchanged.
#include "pp_tsql/pp_tsql_support.h"

namespace qs::pptsqltest {
namespace {

namespace fs = std::filesystem;
using testsupport::CaseNames;
using testsupport::ExpectCaseFormats;
using testsupport::LoadCase;
using testsupport::OptionTable;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "tsql"; }

// The options the cases set.
const OptionTable& Options() {
  // The derived options are set by name and kept as the case gives them.
  static const OptionTable options = testsupport::SettingsFileOptions(
      {
          {"DeclListStyle", [](int v) { GlobalFmtOpt->SetDeclListStyle(static_cast<uint8_t>(v)); }},
          {"DeclListLfc", [](int v) { GlobalFmtOpt->SetDeclListLfc(static_cast<uint8_t>(v)); }},
          {"ParamDeclAlign",
           [](int v) { GlobalFmtOpt->SetParamDeclAlign(static_cast<uint8_t>(v)); }},
          {"ColumnDefListStyle",
           [](int v) { GlobalFmtOpt->SetColumnDefListStyle(static_cast<uint8_t>(v)); }},
          {"ColumnDefLfc", [](int v) { GlobalFmtOpt->SetColumnDefLfc(static_cast<uint8_t>(v)); }},
          {"ColumnDefAlign",
           [](int v) { GlobalFmtOpt->SetColumnDefAlign(static_cast<uint8_t>(v)); }},
      },
      false);
  return options;
}

class TsqlFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(TsqlFormat, MatchesExpectedKeepsEveryWordAndIsStable) {
  InitAll();
  FmtOptGuard guard;
  ExpectCaseFormats(LoadCase(CaseDir() / GetParam(), Options()), FormatBatch, Words);
}

INSTANTIATE_TEST_SUITE_P(Cases, TsqlFormat, ::testing::ValuesIn(CaseNames(CaseDir())),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::pptsqltest
