// Oracle scripts formatted end to end through the facade. Each case in
// tests/data/format/oracle is NAME.sql (the input), NAME.expected (the formatted text, LF line
// breaks) and an optional NAME.options with "Option=Value" lines; the option "errors" is the
// number of error entries the request must record (0 when not given). Every case must also
// keep every token of its input in order and format its own output to the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/format_cases.h"
#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs::pporacletest {
namespace {

namespace fs = std::filesystem;

using testsupport::CaseNames;
using testsupport::FmtOptGuard;
using testsupport::Lf;
using testsupport::ReadFile;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "oracle"; }

// Case files are UTF-8; the shared Narrow keeps only ASCII.
std::string Narrow(const std::u16string& Text) { return WideToUtf8(Text); }

// The error count the case's options file gives with "errors" (0 when not given).
int ExpectedErrors = 0;

// The options a case may set, set the way the settings file does (stored option, then the
// derived ones).
const testsupport::OptionTable& Options() {
  static const testsupport::OptionTable table =
      testsupport::SettingsFileOptions({{"errors", [](int v) { ExpectedErrors = v; }}});
  return table;
}

struct Formatted {
  std::u16string Text;  // LF line breaks
  int32_t Errors = 0;
  std::string ErrorText;
};

Formatted Format(const std::u16string& Input) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Input);
  f.PrettyPrint();
  Formatted r;
  r.Text = Lf(f.GetFormattedSqlText().GetTextStr());
  r.Errors = f.ErrorCount;
  std::u16string errors;
  f.GetErrorText(errors);
  r.ErrorText = Narrow(errors);
  return r;
}

// The tokens of a text as the Oracle facade reads them, blanks, line breaks and end tokens
// left out, in lower case and without blanks inside a token (an outer-join marker may be
// written "( + )"): two texts with the same sequence hold the same SQL. Comments come last,
// sorted: a statement rebuilt from fixed words writes the comments between them after it.
std::vector<std::u16string> Words(const std::u16string& Text) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Text);
  f.Parse();
  std::vector<std::u16string> r, comments;
  for (const TSourceToken* t : *f.SourceTokens) {
    if (t->TokenCode == 0 || t->TokenType == ttWhitespace || t->TokenType == ttNewline) continue;
    std::u16string w;
    for (char16_t c : t->Text) {
      if (t->TokenCode != tkString && t->TokenCode != tkBlockComment &&
          t->TokenCode != tkLineComment && (c == u' ' || c == u'\t'))
        continue;
      w += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
    }
    while (!w.empty() && (w.back() == u'\r' || w.back() == u'\n' || w.back() == u' ')) w.pop_back();
    (t->TokenCode == tkBlockComment || t->TokenCode == tkLineComment ? comments : r)
        .push_back(w);
  }
  std::sort(comments.begin(), comments.end());
  r.insert(r.end(), comments.begin(), comments.end());
  return r;
}

std::string Joined(const std::vector<std::u16string>& Words) {
  std::string r;
  for (const auto& w : Words) r += Narrow(w) + " | ";
  return r;
}

class OracleFormat : public ::testing::TestWithParam<std::string> {};

TEST_P(OracleFormat, MatchesExpectedKeepsEveryTokenAndIsStable) {
  FmtOptGuard guard;
  const fs::path base = CaseDir() / GetParam();
  ExpectedErrors = 0;
  if (fs::exists(base.string() + ".options"))
    testsupport::ApplyOptions(ReadFile(base.string() + ".options"), Options());
  const int errors = ExpectedErrors;
  const std::u16string input = Utf8ToWide(ReadFile(base.string() + ".sql"));
  const std::u16string expected = Lf(Utf8ToWide(ReadFile(base.string() + ".expected")));

  const Formatted out = Format(input);
  EXPECT_EQ(Narrow(out.Text), Narrow(expected));
  EXPECT_EQ(out.Errors, errors) << out.ErrorText;
  EXPECT_EQ(Joined(Words(out.Text)), Joined(Words(input)))
      << "a token of the input is missing, added or moved";
  const Formatted again = Format(out.Text);
  EXPECT_EQ(Narrow(again.Text), Narrow(out.Text)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, OracleFormat, ::testing::ValuesIn(CaseNames(CaseDir())),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace qs::pporacletest
