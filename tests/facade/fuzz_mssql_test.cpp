// Comments anywhere in Transact-SQL: block and line comments put between random tokens of
// every MSSQL formatter fixture must all reach the output, and the output must format to
// itself. Seeds are fixed so a failure names the variant that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

// The input section of a "@@ options / @@ input / @@ expected" case file.
std::string CaseInput(const std::string& Bytes) {
  std::istringstream lines(Bytes);
  std::string line, section, input;
  while (std::getline(lines, line)) {
    // Strips a trailing CR so that case files with CR LF line ends give the same section names and
    // input lines as LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line that starts with "@@ " names the section for the lines after it and is never copied
    // itself; lines before the first marker fall in an empty section and are dropped.
    if (line.rfind("@@ ", 0) == 0) {
      section = line.substr(3);
      continue;
    }
    // Each kept line gets a single "\n" back, so the returned input always uses LF, whatever the
    // file used.
    if (section == "input") input += line + "\n";
  }
  return input;
}

struct Fixture {
  std::string Name;
  std::u16string Sql;
};

std::vector<Fixture> Fixtures() {
  const fs::path root = fs::path(QS_TEST_DATA) / "format";
  std::vector<Fixture> r;
  // Each folder is listed without recursion and sorted by path, so the fixture at index n, and
  // with it each seed, is the same on every run.
  auto add = [&](const std::string& Folder, const std::string& Ext) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root / Folder))
      if (e.is_regular_file() && e.path().extension() == Ext) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
      std::string bytes = ReadFile(p);
      // A .case file gives only its input section; a .sql file is taken whole.
      if (Ext == ".case") bytes = CaseInput(bytes);
      r.push_back({Folder + "/" + p.filename().string(), W(bytes)});
    }
  };
  add("select", ".case");
  add("dml", ".sql");
  add("tsql", ".sql");
  return r;
}

// The input's tokens as the MSSQL facade reads them.
std::vector<std::pair<std::u16string, bool>> Tokens(const std::u16string& Sql) {
  auto f = FacadeOver(dbvMssql, Sql);
  f->Parse();
  std::vector<std::pair<std::u16string, bool>> r;
  for (const TSourceToken* t : *f->SourceTokens)
    if (t->TokenCode != 0) r.emplace_back(t->Text, IsSolidTokenType(t->TokenType));
  return r;
}

// Sql with Count comments put at random boundaries next to a solid token.
std::u16string WithComments(const std::u16string& Sql, uint32_t Seed, int Count) {
  const auto tokens = Tokens(Sql);
  std::vector<size_t> spots;  // a comment goes in front of tokens[spot]
  // Boundary i lies in front of tokens[i] and qualifies when a solid token sits on either side, so
  // i runs up to tokens.size() to include the end; for the tokens "select", " ", "1", all
  // boundaries 0 to 3 qualify.
  for (size_t i = 0; i <= tokens.size(); ++i)
    if ((i > 0 && tokens[i - 1].second) || (i < tokens.size() && tokens[i].second)) spots.push_back(i);
  // With no solid token the text comes back unchanged, which also keeps the modulo below from
  // dividing by zero.
  if (spots.empty()) return Sql;
  std::mt19937 rng(Seed);
  std::vector<std::u16string> before(tokens.size() + 1);
  for (int k = 0; k < Count; ++k) {
    // The same spot may be drawn again; its comments then follow one another in the order of k.
    const size_t at = spots[rng() % spots.size()];
    const std::u16string tag = u"k" + W(std::to_string(k));
    // Every other comment touches its neighbours where that cannot join it to them.
    const char16_t prev = at > 0 && !tokens[at - 1].first.empty() ? tokens[at - 1].first.back() : u' ';
    // Only the first comment at a spot may touch its neighbours, since before[at] is no longer
    // empty after it.
    const bool tight = rng() % 2 && before[at].empty() && prev != u'-' && prev != u'/' &&
                       prev != u'*' && prev != u'@' && prev != u'#';
    const std::u16string pad = tight ? u"" : u" ";
    // A line comment ends in "\n" so that the token after it stays outside; the tag kN makes each
    // comment unique for the kept-token check.
    before[at] += rng() % 2 ? pad + u"/*" + tag + u"*/" + pad : pad + u"--" + tag + u"\n";
  }
  std::u16string r;
  for (size_t i = 0; i < tokens.size(); ++i) r += before[i] + tokens[i].first;
  return r + before[tokens.size()];
}

struct Setting {
  const char* Name;
  void (*Apply)();
};

const Setting Settings[] = {
    {"default", [] {}},
    {"usetab", [] { GlobalFmtOpt->Setusetab(true); }},
    {"before comma", [] { GlobalFmtOpt->Setlfc(lfcBeforeComma); }},
    {"compact", [] { GlobalFmtOpt->Setcompactmode(cpmugly); }},
    {"compact 40", [] {
       GlobalFmtOpt->Setcompactmode(cpmugly);
       GlobalFmtOpt->Setmaxlengthperline(40);
     }},
    {"compact pp", [] { GlobalFmtOpt->Setcompactmode(cpmpp); }},
    {"right, and/or at line end, usetab", [] {
       GlobalFmtOpt->Setalignoption(aoRight);
       GlobalFmtOpt->SetAndOrLineBreak(1);
       GlobalFmtOpt->Setusetab(true);
     }},
    {"right, andorwhere", [] {
       GlobalFmtOpt->Setalignoption(aoRight);
       GlobalFmtOpt->Setandorwhere(true);
     }},
    {"andorwhere", [] { GlobalFmtOpt->Setandorwhere(true); }},
    {"wrapped, andorwhere, usetab", [] {
       GlobalFmtOpt->Setalignstyle(lsWrapped);
       GlobalFmtOpt->Setandorwhere(true);
       GlobalFmtOpt->Setusetab(true);
     }},
};

TEST(CommentFuzzMssql, EveryCommentIsKeptAndTheOutputIsStable) {
  const std::vector<Fixture> fixtures = Fixtures();
  ASSERT_GT(fixtures.size(), 50u);
  int failures = 0;
  for (size_t n = 0; n < fixtures.size(); ++n) {
    const Fixture& fx = fixtures[n];
    for (uint32_t variant = 0; variant < 3; ++variant) {
      // Variants 0, 1 and 2 insert 2, 4 and 6 comments; fixture 1, variant 2 gets seed 7921.
      const uint32_t seed = static_cast<uint32_t>(n * 7919 + variant);
      const std::u16string sql = WithComments(fx.Sql, seed, 2 + static_cast<int>(variant) * 2);
      for (const Setting& s : Settings) {
        FmtOptGuard guard;
        s.Apply();
        // The list styles and alignments are derived after the setting is applied, so that they
        // follow its changes.
        GlobalFmtOpt->DeriveListStyles();
        GlobalFmtOpt->DeriveAlignments();
        SCOPED_TRACE(fx.Name + " seed " + std::to_string(seed) + " " + s.Name + "\n" +
                     Narrow(sql));
        auto f = FacadeOver(dbvMssql, sql);
        f->PrettyPrint();
        const std::u16string out = Output(*f);
        const ::testing::AssertionResult kept = KeepsEveryToken(*f);
        EXPECT_TRUE(kept);
        auto again = FacadeOver(dbvMssql, out);
        again->PrettyPrint();
        const std::u16string out2 = Output(*again);
        EXPECT_EQ(Narrow(out2), Narrow(out));
        // A run counts once even when both checks fail.
        if (!kept || out2 != out) ++failures;
        // The test returns after its 41st failing run, leaving the remaining fixtures unchecked;
        // the failures already reported still fail it.
        if (failures > 40) return;
      }
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
