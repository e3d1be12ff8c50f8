// Comments in odd places lose nothing and keep the output stable (Oracle): every input of
// the Oracle format table gets a few seeded variants with block comments and line comments
// (each followed by a line break) between random tokens. Each variant, formatted with the
// default layout, with tabs and with commas before items, keeps every token and comment of
// its input, and formatting the output again gives the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/format_cases.h"
#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "oracle"; }

// The layout options a case's options file may set; the expected error count is not needed.
const testsupport::OptionTable& CaseOptions() {
  static const testsupport::OptionTable table =
      testsupport::SettingsFileOptions({{"errors", [](int) {}}});
  return table;
}

enum class Layout {
  Plain, Tabs, BeforeComma, Compact, Compact40, CompactPp, RightAndOrAtEndTabs, RightAndOrWhere,
  AndOrWhere
};
const char* const LayoutNames[] = {"plain",         "usetab=1",           "lfc=1",
                                   "compactmode=1", "compactmode=1 max=40", "compactmode=2",
                                   "alignoption=1 AndOrLineBreak=1 usetab=1",
                                   "alignoption=1 andorwhere=1", "andorwhere=1"};

void ApplyLayout(Layout L) {
  if (L == Layout::Tabs) GlobalFmtOpt->Setusetab(true);
  if (L == Layout::BeforeComma) {
    GlobalFmtOpt->Setlfc(lfcBeforeComma);
    GlobalFmtOpt->DeriveListStyles();
  }
  if (L == Layout::Compact || L == Layout::Compact40) GlobalFmtOpt->Setcompactmode(cpmugly);
  if (L == Layout::Compact40) GlobalFmtOpt->Setmaxlengthperline(40);
  if (L == Layout::CompactPp) GlobalFmtOpt->Setcompactmode(cpmpp);
  if (L == Layout::RightAndOrAtEndTabs) {
    GlobalFmtOpt->SetAndOrLineBreak(1);
    GlobalFmtOpt->Setusetab(true);
  }
  if (L == Layout::RightAndOrAtEndTabs || L == Layout::RightAndOrWhere) {
    GlobalFmtOpt->Setalignoption(aoRight);
    GlobalFmtOpt->DeriveAlignments();
  }
  if (L == Layout::RightAndOrWhere || L == Layout::AndOrWhere) GlobalFmtOpt->Setandorwhere(true);
}

bool IsLayoutToken(const TSourceToken* T) {
  return T->TokenCode == 0 || T->TokenType == ttWhitespace || T->TokenType == ttNewline;
}

// Text with Count comments put after random solid tokens; seeded, so every run makes the
// same variants. The comments are numbered so that each can be told from the others.
std::u16string WithComments(const std::u16string& Text, uint32_t Seed, int Count) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Text);
  f.Parse();
  std::vector<int32_t> solid;
  for (int32_t i = 0; i < f.SourceTokens->Count(); ++i)
    if (!IsLayoutToken(f.SourceTokens->Items(i))) solid.push_back(i);
  if (solid.empty()) return Text;
  std::mt19937 rng(Seed);
  std::vector<std::u16string> after(f.SourceTokens->Count());
  for (int n = 0; n < Count; ++n) {
    const int32_t at = solid[rng() % solid.size()];
    const std::u16string id = W(std::to_string(Seed % 1000) + "_" + std::to_string(n));
    after[at] += rng() % 2 ? u" /*k" + id + u"*/ " : u" -- k" + id + u"\r\n";
  }
  std::u16string r;
  for (int32_t i = 0; i < f.SourceTokens->Count(); ++i)
    r += f.SourceTokens->Items(i)->Text + after[i];
  return r;
}

struct Result {
  std::u16string Text;
  // Every token, comments included, comes back in its order.
  ::testing::AssertionResult Kept = ::testing::AssertionSuccess();
};

Result Format(const std::u16string& Input) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Input);
  f.PrettyPrint();
  Result r;
  r.Text = f.GetFormattedSqlText().GetTextStr();
  r.Kept = KeepsEveryToken(f);
  return r;
}

constexpr int VariantsPerCase = 6;

TEST(FuzzOracle, CommentsAnywhereKeepEveryTokenAndStayStable) {
  const std::vector<std::string> names = testsupport::CaseNames(CaseDir());
  ASSERT_GT(names.size(), 10u);
  int failures = 0;
  for (const std::string& name : names) {
    const std::u16string input =
        Utf8ToWide(testsupport::ReadFile(CaseDir() / (name + ".sql")));
    for (int v = 0; v < VariantsPerCase; ++v) {
      const uint32_t seed = 7919u * static_cast<uint32_t>(v + 1) + static_cast<uint32_t>(name.size());
      const std::u16string variant = WithComments(input, seed, 1 + 3 * v);
      ASSERT_NE(variant, input) << name;
      for (Layout layout : {Layout::Plain, Layout::Tabs, Layout::BeforeComma, Layout::Compact,
                            Layout::Compact40, Layout::CompactPp, Layout::RightAndOrAtEndTabs,
                            Layout::RightAndOrWhere, Layout::AndOrWhere}) {
        const std::string key =
            name + "/" + std::to_string(v) + "/" + LayoutNames[static_cast<int>(layout)];
        SCOPED_TRACE(key + "\n--- input\n" + WideToUtf8(variant));
        testsupport::FmtOptGuard guard;
        const fs::path options = CaseDir() / (name + ".options");
        if (fs::exists(options))
          testsupport::ApplyOptions(testsupport::ReadFile(options), CaseOptions());
        ApplyLayout(layout);
        const Result once = Format(variant);
        const std::string out = "\n--- output\n" + WideToUtf8(once.Text);
        bool ok = true;
        if (!once.Kept) {
          ADD_FAILURE() << "a token is lost or changed: " << once.Kept.message();
          ok = false;
        }
        const Result twice = Format(once.Text);
        if (twice.Text != once.Text) {
          ADD_FAILURE() << "formatting the output again changes it" << out
                        << "\n--- again\n" << WideToUtf8(twice.Text);
          ok = false;
        }
        if (!ok) ++failures;
        if (failures > 40) return;  // enough to read
      }
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
