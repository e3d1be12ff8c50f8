// Comments in odd places, Oracle PL/SQL: every fixture input of the format table gets block
// and line comments between random tokens (fixed seeds), is formatted under a few option
// sets, and must keep every token (comments included) and format its own output unchanged.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "facade_noloss_support.h"
#include "nodes/lzhelpers.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

fs::path CaseDir() { return fs::path(QS_TEST_DATA) / "format" / "plsql"; }

// A small portable generator, so that the variants are the same with every library.
struct Rng {
  uint32_t State;
  uint32_t Next(uint32_t Bound) {
    State = State * 1664525u + 1013904223u;
    return (State >> 8) % Bound;
  }
};

// Text with comments put between tokens: a block comment, or a line comment and a line
// break. Nothing goes right after a line comment, which would swallow it.
std::u16string WithComments(const std::u16string& Text, uint32_t Seed) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Text);
  f.Parse();
  static const char16_t* const inserts[] = {u"/*k*/", u" /*k*/ ", u"/*k*/ ", u"-- k\n",
                                            u" -- k\n", u"/* -- k */"};
  Rng rng{Seed};
  std::u16string r;
  const TSourceToken* prev = nullptr;
  for (const TSourceToken* t : *f.SourceTokens) {
    const bool afterLineComment =
        prev && prev->TokenType == ttLineComment;
    if (prev && !afterLineComment && rng.Next(7) == 0) r += inserts[rng.Next(std::size(inserts))];
    r += t->Text;
    prev = t;
  }
  return r;
}

struct OptionSet {
  const char* Name;
  void (*Apply)(TLzFmtOpt&);
  bool CheckStable;
};

const OptionSet Options[] = {
    {"default", [](TLzFmtOpt&) {}, true},
    {"usetab", [](TLzFmtOpt& o) { o.usetab = true; o.tabsize = 4; }, true},
    {"beforecomma", [](TLzFmtOpt& o) { o.lfc = lfcBeforeComma; o.DeriveAlignments(); }, true},
    {"ugly", [](TLzFmtOpt& o) { o.compactmode = cpmugly; }, true},
    {"ugly40", [](TLzFmtOpt& o) { o.compactmode = cpmugly; o.maxlengthperline = 40; }, true},
    {"compactpp", [](TLzFmtOpt& o) { o.compactmode = cpmpp; }, true},
};

constexpr uint32_t Seeds[] = {11, 2026, 70707, 5, 424242};

// Formats Input; the problem found, or empty.
std::string Check(const std::u16string& Input, bool CheckStable) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(Input);
  f.PrettyPrint();
  const std::u16string out = f.GetFormattedSqlText().GetTextStr();
  // Every token comes back in its order, comments included.
  if (const ::testing::AssertionResult kept = KeepsEveryToken(f); !kept)
    return kept.message();
  if (!CheckStable) return {};
  TVeldaParser again(dbvOracle);
  again.SqlText->SetTextStr(out);
  again.PrettyPrint();
  const std::u16string out2 = again.GetFormattedSqlText().GetTextStr();
  if (out2 != out)
    return "second formatting differs\n--- first\n" + Narrow(out) + "\n--- second\n" +
           Narrow(out2);
  return {};
}

TEST(FuzzPlsql, CommentsBetweenTokensAreKeptAndOutputIsStable) {
  FmtOptGuard guard;
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(CaseDir()))
    if (e.path().extension() == ".sql") inputs.push_back(e.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_GT(inputs.size(), 10u);

  const char* dump = std::getenv("QS_FUZZ_DUMP");  // a folder for the failing variants
  int failures = 0;
  for (const fs::path& p : inputs) {
    const std::u16string text = W(ReadFile(p));
    for (uint32_t seed : Seeds) {
      const std::u16string variant = WithComments(text, seed);
      for (const OptionSet& o : Options) {
        const std::string id = p.stem().string() + "/" + o.Name + "/" + std::to_string(seed);
        *GlobalFmtOpt = TLzFmtOpt();
        o.Apply(*GlobalFmtOpt);
        const std::string problem = Check(variant, o.CheckStable);
        if (problem.empty()) continue;
        ++failures;
        ADD_FAILURE() << id << ": " << problem.substr(0, 3000);
        if (dump) {
          std::string name = id;
          std::replace(name.begin(), name.end(), '/', '_');
          std::ofstream(fs::path(dump) / (name + ".sql"), std::ios::binary)
              << WideToUtf8(variant);
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace qs::facadetest
