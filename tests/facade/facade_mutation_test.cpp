// The formatter keeps the user's SQL whatever shape it is in: every formatter fixture, and
// texts made from them by cutting them short, deleting a quote or a parenthesis and splicing
// two of them together, formatted in every dialect, keep every token in order and every
// string, quoted name and number exactly as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

const TDbVendor Dialects[] = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};

const char* DialectName(TDbVendor v) {
  switch (v) {
    case dbvMssql: return "mssql";
    case dbvOracle: return "oracle";
    case dbvMysql: return "mysql";
    case dbvMsaccess: return "msaccess";
    default: return "generic";
  }
}

// The dialect a fixture was written for, by its folder; the others take each dialect in turn.
TDbVendor OwnDialect(const std::string& Name, size_t Turn) {
  if (Name.find("/tsql/") != std::string::npos) return dbvMssql;
  if (Name.find("/oracle/") != std::string::npos || Name.find("/plsql/") != std::string::npos)
    return dbvOracle;
  if (Name.find("/mysql/") != std::string::npos) return dbvMysql;
  if (Name.find("/msaccess/") != std::string::npos) return dbvMsaccess;
  return Dialects[Turn % std::size(Dialects)];
}

struct Fixture {
  std::string Name;
  std::u16string Text;
};

std::vector<Fixture> Fixtures() {
  std::vector<Fixture> r;
  const std::filesystem::path root(QS_TEST_DATA);
  for (const char* folder : {"format", "facade/messy"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (e.path().extension() != ".sql") continue;
      TTntStringList lines;
      lines.LoadFromFile(WideName(e.path()));
      r.push_back({std::filesystem::relative(e.path(), root).string(), lines.GetTextStr()});
    }
  std::sort(r.begin(), r.end(), [](const Fixture& a, const Fixture& b) { return a.Name < b.Name; });
  return r;
}

// Positions of the characters in Set, or of every character when Set is empty.
std::vector<size_t> PositionsOf(const std::u16string& Text, const std::u16string& Set) {
  std::vector<size_t> r;
  for (size_t i = 0; i < Text.size(); ++i)
    if (Set.empty() || Set.find(Text[i]) != std::u16string::npos) r.push_back(i);
  return r;
}

class Mutator {
public:
  explicit Mutator(uint32_t Seed) : rng_(Seed) {}

  std::u16string Truncated(const std::u16string& Text) {
    const auto at = PositionsOf(Text, u"");
    return at.empty() ? Text : Text.substr(0, Pick(at));
  }
  std::u16string WithoutOneOf(const std::u16string& Text, const std::u16string& Set) {
    const auto at = PositionsOf(Text, Set);
    if (at.empty()) return Text;
    std::u16string r = Text;
    r.erase(Pick(at), 1);
    return r;
  }
  // The head of one text and the tail of another, cut at line starts or at blanks, so that
  // statements run into one another.
  std::u16string Spliced(const std::u16string& A, const std::u16string& B) {
    const auto a = PositionsOf(A, u" \n");
    const auto b = PositionsOf(B, u" \n");
    const size_t cutA = a.empty() ? A.size() : Pick(a);
    const size_t cutB = b.empty() ? 0 : Pick(b);
    return A.substr(0, cutA) + u"\n" + B.substr(cutB);
  }

private:
  size_t Pick(const std::vector<size_t>& From) { return From[rng_() % From.size()]; }
  std::mt19937 rng_;
};

struct Failures {
  int Runs = 0;
  int Count = 0;
  std::ostringstream Report;
  void Check(TDbVendor Dialect, const std::string& What, const std::u16string& Text) {
    TVeldaParser f(Dialect);
    f.SqlText->SetTextStr(Text);
    if (f.SqlText->Count() == 0) return;
    ++Runs;
    f.PrettyPrint();
    const ::testing::AssertionResult kept = KeepsEveryToken(f);
    if (kept) return;
    if (++Count <= 5)
      Report << "\n=== " << DialectName(Dialect) << " " << What << "\n--- input\n" << Shown(Text) << "\n"
             << kept.message() << "\n";
  }
};

TEST(NoLossProperty, FixturesInEveryDialect) {
  FmtOptGuard guard;
  const std::vector<Fixture> fixtures = Fixtures();
  ASSERT_GT(fixtures.size(), 100u);
  Failures failures;
  for (const Fixture& fx : fixtures)
    for (TDbVendor v : Dialects) failures.Check(v, fx.Name, fx.Text);
  EXPECT_GT(failures.Runs, 500);
  EXPECT_EQ(failures.Count, 0) << failures.Report.str();
}

// The layout and case options change where line breaks and blanks go and the case of plain
// words, never a token. (The compact modes are left out: they rewrite a line comment as a
// block comment, which the token comparison counts as a difference.)
TEST(NoLossProperty, FixturesUnderOtherLayoutOptions) {
  FmtOptGuard guard;
  const std::vector<Fixture> fixtures = Fixtures();
  Failures failures;
  for (int set = 0; set < 2; ++set) {
    TLzFmtOpt& o = *GlobalFmtOpt;
    o = TLzFmtOpt();
    if (set == 0) {
      o.alignstyle = lsWrapped;
      o.alignoption = aoRight;
      o.andorwhere = true;
      o.lfc = lfcBeforeComma;
      o.maxlengthperline = 40;
    } else {
      o.keywordcs = csLowercase;
      o.identifiercs = csUppercase;
      o.functionnamecs = csNoChange;
      o.lfc = lfcBeforeCommaWithSpace;
      o.usetab = true;
    }
    o.DeriveAlignments();
    o.DeriveListStyles();
    for (size_t i = 0; i < fixtures.size(); ++i)
      failures.Check(OwnDialect(fixtures[i].Name, i + set), fixtures[i].Name + " options " + std::to_string(set),
                     fixtures[i].Text);
  }
  EXPECT_EQ(failures.Count, 0) << failures.Report.str();
}

TEST(NoLossProperty, MutatedFixturesInEveryDialect) {
  FmtOptGuard guard;
  const std::vector<Fixture> fixtures = Fixtures();
  ASSERT_GT(fixtures.size(), 100u);
  Mutator m(20261212);
  Failures failures;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    const Fixture& fx = fixtures[i];
    const std::pair<std::string, std::u16string> mutants[] = {
        {"truncated", m.Truncated(fx.Text)},
        {"quote deleted", m.WithoutOneOf(fx.Text, u"'\"`[]")},
        {"parenthesis deleted", m.WithoutOneOf(fx.Text, u"()")},
        {"spliced", m.Spliced(fx.Text, fixtures[(i * 7 + 3) % fixtures.size()].Text)},
    };
    // Each mutant in two dialects, taken in turn, so that every dialect sees every kind.
    for (size_t k = 0; k < std::size(mutants); ++k)
      for (size_t d = 0; d < 2; ++d)
        failures.Check(Dialects[(i + k + d * 2) % std::size(Dialects)], fx.Name + " " + mutants[k].first,
                       mutants[k].second);
  }
  EXPECT_GT(failures.Runs, 1000);
  EXPECT_EQ(failures.Count, 0) << failures.Report.str();
}

}  // namespace
}  // namespace qs::facadetest
