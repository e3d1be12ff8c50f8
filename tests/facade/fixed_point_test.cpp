// Formatting formatted SQL changes nothing, and formatting loses nothing: every fixture under
// tests/data is formatted in every dialect, its output formatted once more, and the second
// output must equal the first byte for byte. On the same runs every token of the input must
// reach the output one for one, in order, comments included, and the facade's own output
// check must pass; strings, quoted names and numbers exactly as written, other words in any
// letter case (by the full mapping, beyond A to Z).
//
// The default options run the whole matrix; each further option set runs a deterministic
// share of it, a different share per set. QS_FIXED_POINT_ALL=1 in the environment runs the
// whole matrix for every set, the disabled ones included (slow, for finding faults).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

// One row of the option table: a name for the reports, whether the quick run takes it, and
// what it changes from the defaults (derived options are derived afterwards).
struct OptionSet {
  const char* Name;
  bool Enabled;
  void (*Apply)(TLzFmtOpt& O);
};

// Disabled rows hold option sets whose remaining differences are listed outside the code;
// enable a row once its faults are mended.
const OptionSet OptionSets[] = {
    {"default", true, [](TLzFmtOpt&) {}},
    // The sets users reach for first.
    {"compactmode=1", true, [](TLzFmtOpt& O) { O.compactmode = cpmugly; }},
    {"lfc=1 (before comma)", true, [](TLzFmtOpt& O) { O.lfc = lfcBeforeComma; }},
    {"usetab=1", true, [](TLzFmtOpt& O) { O.usetab = true; }},
    {"all upper case",
     true,
     [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csUppercase; }},
    {"all lower case",
     true,
     [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csLowercase; }},
    // Every case style of each word class.
    {"keywordcs=1", true, [](TLzFmtOpt& O) { O.keywordcs = csLowercase; }},
    {"keywordcs=2", true, [](TLzFmtOpt& O) { O.keywordcs = csInitCap; }},
    {"keywordcs=3", true, [](TLzFmtOpt& O) { O.keywordcs = csNoChange; }},
    {"identifiercs=0", true, [](TLzFmtOpt& O) { O.identifiercs = csUppercase; }},
    {"identifiercs=2", true, [](TLzFmtOpt& O) { O.identifiercs = csInitCap; }},
    {"identifiercs=3", true, [](TLzFmtOpt& O) { O.identifiercs = csNoChange; }},
    {"functionnamecs=0", true, [](TLzFmtOpt& O) { O.functionnamecs = csUppercase; }},
    {"functionnamecs=1", true, [](TLzFmtOpt& O) { O.functionnamecs = csLowercase; }},
    {"functionnamecs=3", true, [](TLzFmtOpt& O) { O.functionnamecs = csNoChange; }},
    // Comma placements, list styles, alignment, AND/OR.
    {"lfc=2 (before comma with space)", true, [](TLzFmtOpt& O) { O.lfc = lfcBeforeCommaWithSpace; }},
    {"alignstyle=1 (wrapped)", true, [](TLzFmtOpt& O) { O.alignstyle = lsWrapped; }},
    {"alignoption=1 (right)", true, [](TLzFmtOpt& O) { O.alignoption = aoRight; }},
    {"andorwhere=1", true, [](TLzFmtOpt& O) { O.andorwhere = true; }},
    {"wrapped, before comma, right",
     true,
     [](TLzFmtOpt& O) {
       O.alignstyle = lsWrapped;
       O.lfc = lfcBeforeComma;
       O.alignoption = aoRight;
     }},
    // Compact modes and line lengths.
    {"compactmode=1 max=1", true, [](TLzFmtOpt& O) { O.compactmode = cpmugly; O.maxlengthperline = 1; }},
    {"compactmode=1 max=30", true, [](TLzFmtOpt& O) { O.compactmode = cpmugly; O.maxlengthperline = 30; }},
    {"compactmode=2 max=1", true, [](TLzFmtOpt& O) { O.compactmode = cpmpp; O.maxlengthperline = 1; }},
    {"compactmode=2 max=30", true, [](TLzFmtOpt& O) { O.compactmode = cpmpp; O.maxlengthperline = 30; }},
    {"compactmode=2 max=80", true, [](TLzFmtOpt& O) { O.compactmode = cpmpp; }},
    {"compactmode=0 max=1", true, [](TLzFmtOpt& O) { O.maxlengthperline = 1; }},
    {"compactmode=0 max=30", true, [](TLzFmtOpt& O) { O.maxlengthperline = 30; }},
    // Line breaks removed before parsing, also with the compact modes.
    {"removelinebreakbeforeparse=1", true, [](TLzFmtOpt& O) { O.removelinebreakbeforeparse = true; }},
    {"removelinebreakbeforeparse=1 compactmode=1 max=30",
     true,
     [](TLzFmtOpt& O) {
       O.removelinebreakbeforeparse = true;
       O.compactmode = cpmugly;
       O.maxlengthperline = 30;
     }},
    {"removelinebreakbeforeparse=1 compactmode=2",
     true,
     [](TLzFmtOpt& O) {
       O.removelinebreakbeforeparse = true;
       O.compactmode = cpmpp;
     }},
    // Tabs of several widths.
    {"usetab=1 tabsize=1", true, [](TLzFmtOpt& O) { O.usetab = true; O.tabsize = 1; }},
    {"usetab=1 tabsize=4", true, [](TLzFmtOpt& O) { O.usetab = true; O.tabsize = 4; }},
    {"usetab=1 tabsize=8", true, [](TLzFmtOpt& O) { O.usetab = true; O.tabsize = 8; }},
};

// Runs with a known fault that is not mended yet: option set, dialect and fixture (relative
// to tests/data); a set or fixture ending in "*" is a prefix. Skipped in the quick run.
struct KnownFault {
  const char* Set;
  const char* Dialect;
  const char* Fixture;
};
// Empty while every run is stable; a new fault found later goes here until it is mended.
const std::vector<KnownFault> KnownFaults = {};

bool Matches(const std::string& Pattern, const std::string& Text) {
  if (!Pattern.empty() && Pattern.back() == '*')
    return Text.compare(0, Pattern.size() - 1, Pattern, 0, Pattern.size() - 1) == 0;
  return Pattern == Text;
}

bool IsKnownFault(const char* Set, const char* Dialect, const std::string& Fixture) {
  for (const KnownFault& k : KnownFaults)
    if (Matches(k.Set, Set) && std::string(k.Dialect) == Dialect && Matches(k.Fixture, Fixture))
      return true;
  return false;
}

struct Dialect {
  const char* Name;
  TDbVendor Vendor;
};
const Dialect Dialects[] = {{"mssql", dbvMssql},
                            {"oracle", dbvOracle},
                            {"mysql", dbvMysql},
                            {"msaccess", dbvMsaccess},
                            {"generic", dbvGeneric}};

// Every .sql file under tests/data, sorted so that the sample of a set is the same each run.
const std::vector<fs::path>& Fixtures() {
  static const std::vector<fs::path> files = [] {
    std::vector<fs::path> r;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QS_TEST_DATA)))
      if (e.is_regular_file() && e.path().extension() == ".sql") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }();
  return files;
}

bool RunEverything() {
  const char* all = std::getenv("QS_FIXED_POINT_ALL");
  return all && *all && *all != '0';
}

// Where two texts part: the line number and both lines.
std::string FirstDifference(const std::u16string& A, const std::u16string& B) {
  size_t i = 0;
  while (i < A.size() && i < B.size() && A[i] == B[i]) ++i;
  const size_t line = std::count(A.begin(), A.begin() + static_cast<std::ptrdiff_t>(i), u'\n') + 1;
  auto lineAt = [i](const std::u16string& S) {
    const size_t b = S.rfind(u'\n', i == 0 ? 0 : i - 1);
    const size_t from = b == std::u16string::npos || i == 0 ? 0 : b + 1;
    const size_t e = S.find(u'\n', i);
    return Shown(S.substr(from, e == std::u16string::npos ? S.npos : e - from));
  };
  return "line " + std::to_string(line) + ": first [" + lineAt(A) + "] second [" + lineAt(B) +
         "] (" + std::to_string(A.size()) + " vs " + std::to_string(B.size()) + " units)";
}

// The options of Set for Vendor, from the defaults.
void ApplyOptionSet(const OptionSet& Set, TDbVendor Vendor) {
  *GlobalFmtOpt = TLzFmtOpt();
  Set.Apply(*GlobalFmtOpt);
  GlobalFmtOpt->DeriveListStyles();
  GlobalFmtOpt->DeriveAlignments();
  GlobalFmtOpt->Setdatabase(Vendor);
}

// The errors each pass of CheckFixture reported.
struct PassErrors {
  int32_t First = 0, Second = 0;
};

// Formats File in Vendor with the current options, then the output once more; the empty
// string when both checks hold, else what failed. Errors, when given, gets the counts.
std::string CheckFixture(const fs::path& File, TDbVendor Vendor, PassErrors* Errors = nullptr) {
  TVeldaParser first(Vendor);
  first.Sqlfilename = WideName(File);
  const int32_t firstErrors = first.PrettyPrint();
  const std::u16string once = first.FormattedSqlText->GetTextStr();
  std::string problems;
  if (const ::testing::AssertionResult kept = KeepsEveryToken(first); !kept) {
    const std::string what = kept.message();
    problems += "lost or changed " + what.substr(0, what.find('\n')) + "; ";
  }
  TVeldaParser second(Vendor);
  second.SqlText->Assign(*first.FormattedSqlText);
  const int32_t secondErrors = second.PrettyPrint();
  const std::u16string twice = second.FormattedSqlText->GetTextStr();
  if (twice != once) problems += "second pass differs, " + FirstDifference(once, twice);
  // Output that an error is read into (a kept statement that takes the next line in) may
  // still come back as written; the errors tell.
  if (firstErrors == 0 && secondErrors != 0)
    problems += "the output does not parse: " + Narrow(second.SyntaxErrors[1].Hint) + "; ";
  if (Errors) *Errors = {firstErrors, secondErrors};
  return problems;
}

// Runs Set over its share of the matrix and reports each failing run on a line of its own.
void RunOptionSet(size_t SetIndex) {
  const OptionSet& set = OptionSets[SetIndex];
  const bool everything = RunEverything();
  if (!set.Enabled && !everything) GTEST_SKIP() << "disabled: " << set.Name;
  // The defaults check every run, the first sets of the table every fifth, the rest every
  // 23rd; each set starts at its own offset, so that the sets share out the matrix.
  const size_t stride = everything || SetIndex == 0 ? 1 : SetIndex <= 5 ? 5 : 23;
  FmtOptGuard guard;
  const auto& files = Fixtures();
  ASSERT_GT(files.size(), 150u);
  size_t run = 0, failed = 0, checked = 0;
  for (const fs::path& file : files) {
    for (const Dialect& d : Dialects) {
      if (run++ % stride != SetIndex % stride) continue;
      ApplyOptionSet(set, d.Vendor);
      const std::string fixture = fs::relative(file, fs::path(QS_TEST_DATA)).string();
      const bool known = IsKnownFault(set.Name, d.Name, fixture);
      if (known && !everything) continue;
      ++checked;
      const std::string problems = CheckFixture(file, d.Vendor);
      if (problems.empty()) continue;
      ++failed;
      ADD_FAILURE() << "[" << set.Name << "] " << d.Name << " " << fixture << ": " << problems;
    }
  }
  EXPECT_GT(checked, 30u);
  if (failed) std::printf("%zu of %zu runs failed for [%s]\n", failed, checked, set.Name);
}

// Inputs that used to grow on every pass, with the text their first output must be.
TEST(FixedPointCases, InputsThatGrewKeepTheirLength) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  struct Case {
    TDbVendor Vendor;
    const char16_t* Input;
    const char16_t* Output;
  } cases[] = {
      // A kept name ended with the line breaks after it.
      {dbvMysql, u"DROP INDEX i", u"drop index i\r\n\r\n"},
      {dbvMysql, u"DROP VIEW v\n\n\n", u"drop view v\r\n\r\n"},
      {dbvMysql, u"ALTER TABLE t ADD FOREIGN KEY (a) REFERENCES u (b)\n\n",
       u"ALTER TABLE t ADD FOREIGN KEY( a) REFERENCES u (b)\r\n\r\n"},
      // The input's last line break belongs to the open literal, as the character it was;
      // nothing follows it. (An open name fails to parse, so the statement keeps its source
      // text.)
      {dbvMssql, u"select 'a\n", u"SELECT 'a\n"},
      {dbvOracle, u"select \"a\n", u"select \"a\n"},
      {dbvMysql, u"select `a\n", u"select `a\n"},
      {dbvMsaccess, u"select [a\n", u"SELECT [a\n"},
      {dbvGeneric, u"select 1 /* a\n", u"SELECT 1 /* a\n"},
      {dbvGeneric, u"select 1 /* a\r\n", u"SELECT 1 /* a\r\n"},
      // A line break inside backquotes is written once, inside the name.
      {dbvMysql, u"select `a\nb` from t", u"SELECT `a\nb`\r\nFROM   t\r\n\r\n"},
      {dbvMysql, u"select `\nb` from t", u"SELECT `\nb`\r\nFROM   t\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.Input));
    auto once = FacadeOver(c.Vendor, c.Input);
    once->PrettyPrint();
    EXPECT_EQ(Shown(Output(*once)), Shown(c.Output));
    auto twice = FacadeOver(c.Vendor, Output(*once));
    twice->PrettyPrint();
    EXPECT_EQ(Shown(Output(*twice)), Shown(Output(*once)));
  }
}

// The folding compact mode and MSSQL parts the grammar rejects: such a part is kept to the
// end of its line, so a statement that holds one keeps its lines (only its comments are
// wrapped, as in the other compact mode); a statement without one is folded. Either way the
// second pass equals the first.
TEST(FixedPointCases, FoldingLeavesStatementsWithRejectedPartsUnfolded) {
  FmtOptGuard guard;
  struct Case {
    const char16_t* Input;
    bool Rejected;  // a nested part fails in the grammar
  } cases[] = {
      {u"begin\n  <<outer -- k\n  >>\n  loop\n    null;\n  end loop;\nend;\n", true},
      {u"begin\n  select x into a from t where k = 1;\n  if sql%rowcount = 0 then\n"
       u"    update t set a = 1, b = 2 where c = 3;\n  end if;\nend;\n",
       true},
      {u"begin\n  for r in c(1, 'x') loop\n    null;\n  end loop;\nend;\n", true},
      {u"BEGIN\n  SELECT a, b -- both\n  FROM t\n  WHERE c = 1\nEND\n", false},
  };
  auto format = [](const std::u16string& Sql) {
    auto f = FacadeOver(dbvMssql, Sql);
    f->PrettyPrint();
    return Output(*f);
  };
  for (const Case& c : cases) {
    for (int32_t length : {30, 80}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ": " << Shown(c.Input));
      *GlobalFmtOpt = TLzFmtOpt();
      GlobalFmtOpt->compactmode = cpmpp;
      const std::u16string unfolded = format(c.Input);
      GlobalFmtOpt->compactmode = cpmugly;
      GlobalFmtOpt->maxlengthperline = length;
      const std::u16string once = format(c.Input);
      if (c.Rejected)
        EXPECT_EQ(Shown(once), Shown(unfolded));
      else
        EXPECT_LT(std::count(once.begin(), once.end(), u'\n'),
                  std::count(unfolded.begin(), unfolded.end(), u'\n'));
      EXPECT_EQ(Shown(format(once)), Shown(once));
    }
  }
}

// Lines joined before parsing in the compact modes: a line comment, which the output writes
// as a block comment, keeps no line end of its own, since the next run would join that
// one too; MSSQL keeps a rejected statement to its line end, so the first run must read
// the lines the next one reads.
TEST(FixedPointCases, JoinedLinesInCompactModesTreatLineCommentsAsTheOutputWritesThem) {
  FmtOptGuard guard;
  struct Case {
    TDbVendor Vendor;
    const char16_t* Input;
    const char16_t* Output;  // in both compact modes; null: only the second pass is checked
  } cases[] = {
      // The kept DROP INDEX ends at the line that begins with DROP VIEW; that line end stays.
      {dbvMssql, u"drop index ix1; -- after the index\ndrop view v1 -- gone\n;\n",
       u"DROP INDEX ix1 ; /* -- after the index */\r\n\r\nDROP VIEW v1 /* -- gone */ ;\r\n\r\n"},
      {dbvMssql, u"select a -- */ not the end\nfrom t\nGO -- batch\nselect 2\n", nullptr},
      {dbvMssql, u"begin\n  if @x = 1 -- test\n  print 1\nend\n", nullptr},
      {dbvOracle, u"declare\n  a number -- k\n  ;\nbegin\n  null; -- n\nend;\n/\n", nullptr},
      {dbvMysql, u"select a # hash\nfrom t -- dash\nwhere b = 1;\n", nullptr},
  };
  for (const Case& c : cases) {
    for (TLzCompactMode mode : {cpmugly, cpmpp}) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ": " << Shown(c.Input));
      *GlobalFmtOpt = TLzFmtOpt();
      GlobalFmtOpt->Setdatabase(c.Vendor);
      GlobalFmtOpt->removelinebreakbeforeparse = true;
      GlobalFmtOpt->compactmode = mode;
      GlobalFmtOpt->maxlengthperline = 30;
      auto once = FacadeOver(c.Vendor, c.Input);
      once->PrettyPrint();
      if (c.Output) {
        EXPECT_EQ(Shown(Output(*once)), Shown(c.Output));
      }
      auto twice = FacadeOver(c.Vendor, Output(*once));
      twice->PrettyPrint();
      EXPECT_EQ(Shown(Output(*twice)), Shown(Output(*once)));
    }
  }
}

// Text kept as written because it failed: a statement inside a PL/SQL unit whose first word
// is followed by ")" (the word is kept as one statement, ")" and ";" as another), and text
// that no statement takes after a statement on its line, whose first word would open a
// SQL*Plus command line on a line of its own. In every layout, from LF and CR LF files, the
// output formats to itself with every token, and both passes report the errors.
TEST(FixedPointCases, FailedTextInUnitsAndAfterStatementsFormatsToItself) {
  struct Case {
    const char* Input;
    const char16_t* Output;  // the first output with the default options; null: not checked
  } cases[] = {
      {"begin\ninsert);\nend;\n", u"BEGIN\r\n  INSERT\r\n  \r\n  );\r\nEND;\r\n\r\n"},
      {"begin\n  null;\n  update);\n  null;\nend;\n/\n", nullptr},
      {"create procedure p is\nbegin\n  select);\nend;\n/\n", nullptr},
      {"create or replace function f return number is\n  x number;\nbegin\n  delete);\n"
       "  return 1;\nend;\n/\n",
       nullptr},
      {"begin\n  if a = 1 then\n    insert);\n  elsif b then\n    update);\n  else\n"
       "    delete);\n  end if;\nend;\n",
       nullptr},
      {"begin\n  loop\n    commit);\n  end loop;\n  while x loop rollback); end loop;\nend;\n",
       nullptr},
      {"begin\n  begin\n    savepoint);\n  end;\nexception\n  when others then\n    lock);\nend;\n",
       nullptr},
      {"create package body k is\n  procedure p is\n  begin\n    set transaction);\n  end;\n"
       "begin\n  select);\nend;\n/\n",
       nullptr},
      {"declare\n  x number;\nbegin\n  x := 1; insert); x := 2;\nend;\n", nullptr},
      // A comment after the word stays with it; a line comment keeps its line end.
      {"begin\n  insert -- c\n);\n  update /* c */\n  );\nend;\n", nullptr},
      {"select 'a' from dual;exit\n 3", u"SELECT 'a'\r\nFROM   dual; exit\r\n 3\r\n"},
      {"select 'a' from dual; /\n 3\nselect 2 from dual;\n", nullptr},
      {"select from;prompt a\n 3\n", nullptr},
      {"update t set a = 1; /* c */ a\n  3;\n", nullptr},
      // After a unit that "." ended, the word stood on a line of its own, and stays there.
      {"begin\n  null;\nend;\n.\nexit\n 3\n", nullptr},
  };
  FmtOptGuard guard;
  TempDir dir;
  int files = 0;
  for (const Case& c : cases) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
      std::string text;
      for (const char* p = c.Input; *p; ++p)
        text += *p == '\n' ? std::string(lineEnd) : std::string(1, *p);
      const fs::path file = dir.File("case" + std::to_string(files++) + ".sql", text);
      for (const OptionSet& set : OptionSets) {
        SCOPED_TRACE(testing::Message() << "[" << set.Name << "] " << Shown(W(text)));
        ApplyOptionSet(set, dbvOracle);
        PassErrors errors;
        EXPECT_EQ(CheckFixture(file, dbvOracle, &errors), "");
        EXPECT_GT(errors.First, 0);
        EXPECT_GT(errors.Second, 0);
      }
    }
    if (c.Output) {
      ApplyOptionSet(OptionSets[0], dbvOracle);
      auto f = FacadeOver(dbvOracle, W(c.Input));
      EXPECT_GT(f->PrettyPrint(), 0);
      EXPECT_EQ(Shown(Output(*f)), Shown(c.Output));
    }
  }
}

class FixedPoint : public ::testing::TestWithParam<size_t> {};

TEST_P(FixedPoint, SecondPassEqualsFirstAndNothingIsLost) { RunOptionSet(GetParam()); }

INSTANTIATE_TEST_SUITE_P(OptionSets, FixedPoint,
                         ::testing::Range<size_t>(0, std::size(OptionSets)),
                         [](const auto& Info) {
                           std::string n = OptionSets[Info.param].Name;
                           std::string r = "s" + std::to_string(Info.param) + "_";
                           for (char c : n) r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return r;
                         });

}  // namespace
}  // namespace qs::facadetest
