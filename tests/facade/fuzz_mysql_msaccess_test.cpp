// Comments pasted anywhere: MySQL and MS Access fixture inputs get block and line comments at
// random token boundaries (fixed seeds, so every run sees the same texts), and each variant
// must keep every token, comments included, and format its own output unchanged; under the
// default options, with tabs, and with line breaks before commas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

struct Fixture {
  TDbVendor Vendor;
  std::string Name;  // folder/file, for messages
  std::u16string Text;
};

std::vector<Fixture> Fixtures() {
  const std::pair<TDbVendor, std::string> dirs[] = {
      {dbvMysql, "mysql"}, {dbvMysql, "dml/mysql"}, {dbvMsaccess, "msaccess"}};
  std::vector<Fixture> r;
  for (const auto& [vendor, dir] : dirs) {
    const fs::path folder = fs::path(QS_TEST_DATA) / "format" / dir;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      r.push_back({vendor, dir + "/" + p.filename().string(), Utf8ToWide(ReadFile(p))});
    }
  }
  return r;
}

// The raw token texts of Text as the facade reads it.
std::vector<std::u16string> TokenTexts(TDbVendor Vendor, const std::u16string& Text) {
  auto f = FacadeOver(Vendor, Text);
  f->Parse();
  std::vector<std::u16string> r;
  for (const TSourceToken* t : *f->SourceTokens)
    if (!t->Text.empty()) r.push_back(t->Text.str());
  return r;
}

// Text with Count comments inserted at random token boundaries, about half of them line
// comments ended by a line break. Never right after a line comment: the inserted text would
// become part of it.
std::u16string WithComments(TDbVendor Vendor, const std::u16string& Text, std::mt19937& Rng,
                            int Count) {
  const std::vector<std::u16string> tokens = TokenTexts(Vendor, Text);
  std::vector<size_t> spots;  // insert before tokens[i]
  for (size_t i = 0; i <= tokens.size(); ++i) {
    if (i > 0) {
      const std::u16string& prev = tokens[i - 1];
      if (prev.starts_with(u"--") || prev.starts_with(u"#") || prev.starts_with(u"//")) continue;
    }
    spots.push_back(i);
  }
  std::set<size_t> chosen;
  for (int k = 0; k < Count && !spots.empty(); ++k)
    chosen.insert(spots[std::uniform_int_distribution<size_t>(0, spots.size() - 1)(Rng)]);
  std::u16string r;
  int n = 0;
  for (size_t i = 0; i <= tokens.size(); ++i) {
    if (chosen.count(i)) {
      const std::u16string id = W(std::to_string(++n));
      if (Rng() % 2 == 0) {
        r += u" -- k" + id + u"\r\n";
      } else {
        // Glued to its neighbours now and then, unless a neighbour could join the comment
        // marks into another token.
        auto joins = [](char16_t c) { return c == u'/' || c == u'*' || c == u'-' || c == u'#'; };
        const bool glue = Rng() % 2 == 0 && (r.empty() || !joins(r.back())) &&
                          (i == tokens.size() || !joins(tokens[i].front()));
        const std::u16string blank = glue ? u"" : u" ";
        r += blank + u"/*k" + id + u"*/" + blank;
      }
    }
    if (i < tokens.size()) r += tokens[i];
  }
  return r;
}

struct OptionSet {
  const char* Name;
  std::function<void()> Apply;
};

const OptionSet Options[] = {
    {"default", [] {}},
    {"usetab", [] { GlobalFmtOpt->Setusetab(true); }},
    {"beforecomma", [] { GlobalFmtOpt->Setlfc(lfcBeforeComma); }},
    {"compact", [] { GlobalFmtOpt->Setcompactmode(cpmugly); }},
    {"compact40", [] {
       GlobalFmtOpt->Setcompactmode(cpmugly);
       GlobalFmtOpt->Setmaxlengthperline(40);
     }},
    {"compactpp", [] { GlobalFmtOpt->Setcompactmode(cpmpp); }},
};

constexpr int Seeds = 5;
constexpr int CommentsPerVariant = 6;

TEST(CommentFuzzMysqlMsaccess, CommentsAtRandomBoundariesAreKeptAndOutputIsStable) {
  int variants = 0;
  for (const Fixture& fx : Fixtures()) {
    for (int seed = 0; seed < Seeds; ++seed) {
      std::mt19937 rng(static_cast<uint32_t>(7919 * seed + fx.Name.size()));
      const std::u16string input = WithComments(fx.Vendor, fx.Text, rng, CommentsPerVariant);
      for (const OptionSet& o : Options) {
        SCOPED_TRACE(fx.Name + " seed " + std::to_string(seed) + " options " + o.Name +
                     "\n--- input\n" + Narrow(input));
        FmtOptGuard guard;
        *GlobalFmtOpt = TLzFmtOpt();
        o.Apply();
        GlobalFmtOpt->DeriveListStyles();
        GlobalFmtOpt->DeriveAlignments();
        ++variants;

        auto f = FacadeOver(fx.Vendor, input);
        f->PrettyPrint();
        const std::u16string out = Output(*f);
        // Every token comes back in its order, comments included.
        EXPECT_TRUE(KeepsEveryToken(*f));
        auto again = FacadeOver(fx.Vendor, out);
        again->PrettyPrint();
        EXPECT_EQ(Narrow(Output(*again)), Narrow(out)) << "formatting the output again changes it";
      }
    }
  }
  EXPECT_GT(variants, 100);
}

}  // namespace
}  // namespace qs::facadetest
