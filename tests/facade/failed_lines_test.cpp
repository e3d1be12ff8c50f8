// A statement that fails while removelinebreakbeforeparse joins the input's lines stands over its
// own input lines, as written, and reading goes on with the next statement as it does without
// the option: the statements after it are formatted, none joins the failed one's line, and the
// output formatted again gives the same text. In every layout combined with the option the
// output is read by the database's rules (SQL*Plus and Oracle, SQL Server) as the input is.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "mssql_read.h"
#include "oracle_read.h"

namespace qs::facadetest {
namespace {

// The joining of lines alone and with each compact mode, folding down to one unit a line.
const std::vector<Options>& JoinedLayouts() {
  static const std::vector<Options> sets = {
      {"removelinebreakbeforeparse", [](TLzFmtOpt& O) { O.removelinebreakbeforeparse = true; }},
      {"removelinebreakbeforeparse compactmode=1",
       [](TLzFmtOpt& O) {
         O.removelinebreakbeforeparse = true;
         O.compactmode = cpmugly;
       }},
      {"removelinebreakbeforeparse compactmode=1 max=30",
       [](TLzFmtOpt& O) {
         O.removelinebreakbeforeparse = true;
         O.compactmode = cpmugly;
         O.maxlengthperline = 30;
       }},
      {"removelinebreakbeforeparse compactmode=1 max=1",
       [](TLzFmtOpt& O) {
         O.removelinebreakbeforeparse = true;
         O.compactmode = cpmugly;
         O.maxlengthperline = 1;
       }},
      {"removelinebreakbeforeparse compactmode=2",
       [](TLzFmtOpt& O) {
         O.removelinebreakbeforeparse = true;
         O.compactmode = cpmpp;
       }},
  };
  return sets;
}

// Layout without the joining of lines.
Options Unjoined(const Options& Layout) {
  return {Layout.Name, [Apply = Layout.Apply](TLzFmtOpt& O) {
            Apply(O);
            O.removelinebreakbeforeparse = false;
          }};
}

// Sql under every joined layout, with LF and CR LF line breaks: read alike and stable, and the
// same text as the layout gives without the joining, so that what follows a failed statement is
// formatted as it is there.
template <class Reader>
void ExpectFailuresKeepTheirLines(TDbVendor Vendor, const std::u16string& Sql, Reader&& ReadsAlike) {
  FmtOptGuard guard;
  for (const std::u16string& text : {Sql, WithCrLf(Sql)}) {
    for (const Options& layout : JoinedLayouts()) {
      SCOPED_TRACE(layout.Name);
      SCOPED_TRACE("input: " + Shown(text));
      ExpectReadAlikeAndStable(Vendor, layout, text, ReadsAlike);
      const Run joined = FormatIn(Vendor, layout, text);
      const Run unjoined = FormatIn(Vendor, Unjoined(layout), text);
      EXPECT_EQ(joined.Text, unjoined.Text);
      EXPECT_EQ(joined.Result, unjoined.Result);
    }
  }
}

TEST(FailedLines, OracleReadsOnAfterAFailedStatement) {
  const char16_t* cases[] = {
      // A trailing "-" makes the CREATE's first line the PROMPT's; the rest of it fails.
      u"prompt ---------\ncreate table t1 (\n  a number\n);\ninsert into t1 values (1);\nselect 1 from dual;\n",
      u"x := 1;\nselect 1 from dual;\nupdate t set a = 1;\n/\n",
      // Lines that start no statement, among others.
      u"select 1 from dual;\nfoo bar;\ninsert into t values (1);\n",
      u"(1, 2);\n  (3,\n  4);\ndelete from t;\n",
      u"commit;\n\n  x := 1;  \n\n\nrollback;\n",
      // Statements that parse to an error, over lines of their own, blank ones included.
      u"update t\n\n   set = 1\n  where a = 2;\ncommit;\nselect a from t;\n",
      u"select a,\n       from t\n where;\nselect 2 from dual;\n",
      u"insert into t\n  values (1,;\ndelete from t where a = 1;\n",
      // A failed PL/SQL unit ends at its "/" line.
      u"begin\n  x := ;\nend;\n/\nselect 1 from dual;\nupdate t set a = 2;\n",
      u"set serveroutput on\nfoo;\nbegin\n  null;\nend;\n/\nbar baz\nselect 1 from dual;\n",
      // A "." alone on its line ends a unit unrun; joined into the unit it would make it fail.
      u"begin\n  null;\nend;\n.\nselect 1 from dual;\nupdate t set a = 1;\n",
      u"declare\n  x int;\nbegin\n  x := ;\nend;\n  .  \nfoo;\ndelete from t;\n",
      u"begin\n  null;\nend;\n.\nprompt x -\nupdate t\n   set a = 3\n where b = 2;\nfoo bar;\n",
  };
  for (const char16_t* sql : cases) ExpectFailuresKeepTheirLines(dbvOracle, sql, ReadsAsOracleDoes);
}

TEST(FailedLines, OracleFailedTextIsWrittenAsItStood) {
  FmtOptGuard guard;
  const Options& joined = JoinedLayouts()[0];
  EXPECT_EQ(FormatIn(dbvOracle, joined, u"x := 1;\nselect 1 from dual;\nupdate t set a = 1;\n/\n").Text,
            u"x := 1;\r\nSELECT 1\r\nFROM   dual;\r\n\r\nUPDATE t\r\nSET    a = 1;\r\n\r\n/\r\n");
  EXPECT_EQ(FormatIn(dbvOracle, joined, u"select a,\n\n       from t\n where;\ndelete from t;\n").Text,
            u"select a,\r\n\r\n       from t\r\n where;\r\n\r\nDELETE FROM t;\r\n\r\n");
  EXPECT_EQ(FormatIn(dbvOracle, joined,
                     u"prompt ---------\ncreate table t1 (\n  a number\n);\ninsert into t1 values (1);\n")
                .Text,
            u"prompt ---------\r\ncreate table t1 (\r\na number\r\n);\r\nINSERT INTO t1\r\nVALUES     (1);\r\n\r\n");
  // The line passed over ends at its own line end, which the joining left as a blank: the unit
  // after it is formatted, and the remark is a command whose quote opens no string.
  const auto passedOver =
      FormatIn(dbvOracle, joined, u"x := 1;\nbegin\nnull;\nend;\n.\nrem it's\nselect 1 from dual;\n");
  EXPECT_EQ(passedOver.Text,
            u"x := 1;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n\r\n.\r\nrem it's\r\nSELECT 1\r\nFROM   dual;\r\n\r\n");
  EXPECT_EQ(passedOver.Result, 1);
}

// The grammar keeps a failed Transact-SQL statement up to its line end; the joining of lines must
// not make that line longer on one pass than on the next.
TEST(FailedLines, MssqlAndGenericFailedTextIsStable) {
  const char16_t* cases[] = {
      u"drop table t;select a from t where\ninsert into u values (1)\n",
      u"alter table t drop column if exists a\nselect 1\n",
      u"select a from t where\ninsert into u values (1)\nselect 2\n",
      u"update t set = 1\n  where a = 2\n\ndelete from t\n",
      u"select 1;\nfoo bar\n  select 2;\ndbcc checkdb\nselect 3\n",
  };
  for (const char16_t* sql : cases)
    for (TDbVendor vendor : {dbvMssql, dbvGeneric}) {
      SCOPED_TRACE(vendor == dbvMssql ? "mssql" : "generic");
      ExpectFailuresKeepTheirLines(vendor, sql, ReadsAsMssqlDoes);
    }
}

// Random Oracle scripts of statements that format and statements that fail, SQL*Plus command
// lines (some continued by a trailing "-" onto the next statement's first line) and PL/SQL units
// ended by "/".
std::u16string GeneratedScript(uint32_t Seed) {
  std::mt19937 rng(Seed);
  auto pick = [&rng](const std::vector<std::u16string>& From) { return From[rng() % From.size()]; };
  const std::vector<std::u16string> valid = {
      u"select a, b\n  from t\n where c = N;",
      u"insert into t (a)\nvalues (N);",
      u"update t\n   set a = N\n where b = 2;",
      u"delete from t where a = N;",
      u"create table tN (\n  a number,\n  b varchar2(10)\n);",
      u"commit;",
      u"begin\n  x := N;\nend;\n/",
      u"declare\n  n number;\nbegin\n  null;\nend;\n/",
      u"create or replace procedure pN is\nbegin\n  null;\nend;\n/",
      u"begin\n  null;\nend;\n.",
  };
  const std::vector<std::u16string> failing = {
      u"x := N;",
      u"foo barN;",
      u"select from\n  where ;",
      u"update t\n   set = N;",
      u"(1, N);",
      u"insert into t\n  values (1,;",
      u"begin\n  x := ;\nend;\n/",
      u"  ) ;",
  };
  const std::vector<std::u16string> commands = {
      u"prompt ----------", u"set echo on", u"prompt loading N -\n  more", u"rem note N", u"prompt x -",
  };
  std::u16string r;
  const int count = 4 + static_cast<int>(rng() % 8);
  for (int k = 0; k < count; ++k) {
    const uint32_t kind = rng() % 10;
    std::u16string s = kind < 5 ? pick(valid) : kind < 8 ? pick(failing) : pick(commands);
    const std::u16string n = W(std::to_string(k));
    for (size_t at = 0; (at = s.find(u'N', at)) != std::u16string::npos; at += n.size()) s.replace(at, 1, n);
    // A unit that a continued command line takes its first line from leaves its "." line
    // outside any unit, after which SQL*Plus reads a command where the splitter reads none:
    // not what these scripts check.
    if (s.ends_with(u"\n.") && r.ends_with(u"-\n")) r += u"\n";
    r += s + u"\n";
    if (rng() % 4 == 0) r += u"\n";
  }
  return r;
}

TEST(FailedLines, GeneratedOracleScriptsKeepFailedLines) {
  constexpr uint32_t kScripts = 300;
  for (uint32_t seed = 1; seed <= kScripts && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FmtOptGuard guard;
    const std::u16string text = GeneratedScript(seed);
    for (const Options& layout : JoinedLayouts()) {
      SCOPED_TRACE(layout.Name);
      SCOPED_TRACE("input: " + Shown(text));
      ExpectReadAlikeAndStable(dbvOracle, layout, text, ReadsAsOracleDoes);
      EXPECT_EQ(FormatIn(dbvOracle, layout, text).Text, FormatIn(dbvOracle, Unjoined(layout), text).Text);
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
