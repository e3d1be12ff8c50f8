// Text a printer keeps as written (a TOP clause with a line break of its own, an IS OF form,
// a nested statement that cannot be laid out) inside an indented statement: its later lines
// are placed under the construct they stand in, so that formatting the output again gives the
// same text instead of indenting them once more on every pass.
#include <gtest/gtest.h>

#include <vector>

#include "facade_noloss_support.h"
#include "printer/printers.h"

namespace qs::facadetest {
namespace {

TEST(KeptLinesText, DropsTheBlanksTheLaterLinesShare) {
  FmtOptGuard guard;
  GlobalFmtOpt->tabsize = 2;
  struct Case {
    const char16_t* Text;
    const char16_t* Kept;
  } cases[] = {
      // The first line is the printer's; the later ones keep their layout among themselves.
      {u"top\r\n      5\r\n        percent", u"top\r\n5\r\n  percent"},
      {u"   a\r\n  b\r\n    c", u"   a\r\nb\r\n  c"},
      // Lines of blanks only neither count nor keep their blanks.
      {u"a\r\n     \r\n    b", u"a\r\n\r\nb"},
      // Tabs count at the tab size (2); a tab that reaches past the common blanks leaves blanks.
      {u"a\r\n\tb\r\n   c", u"a\r\nb\r\n c"},
      {u"a\r\n\t\tb\r\n   c", u"a\r\n b\r\nc"},
      // Nothing to do.
      {u"a b", u"a b"},
      {u"a\r\nb", u"a\r\nb"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(KeptLinesText(c.Text)), Shown(c.Kept)) << Shown(c.Text);
}

struct KeptCase {
  std::vector<TDbVendor> Dialects;
  const char16_t* Input;
  const char16_t* Output;  // the first output; nullptr: only the second pass is checked
};

void CheckKept(const std::vector<KeptCase>& Cases) {
  FmtOptGuard guard;
  for (const KeptCase& c : Cases) {
    for (TDbVendor d : c.Dialects) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(d) << ": " << Shown(c.Input));
      auto once = FacadeOver(d, c.Input);
      once->PrettyPrint();
      const std::u16string out = Output(*once);
      if (c.Output) {
        EXPECT_EQ(Shown(out), Shown(c.Output));
      }
      EXPECT_TRUE(KeepsEveryToken(*once));
      // Twice more: a fault that moves the lines moves them on every pass.
      std::u16string text = out;
      for (int pass = 2; pass <= 3; ++pass) {
        auto again = FacadeOver(d, text);
        again->PrettyPrint();
        EXPECT_EQ(Shown(Output(*again)), Shown(out)) << "pass " << pass;
        text = Output(*again);
      }
    }
  }
}

const std::vector<TDbVendor> TopDialects = {dbvMssql, dbvGeneric, dbvMsaccess};

TEST(KeptTextFixedPoint, TopClauseWithItsOwnLineBreaks) {
  CheckKept({
      {TopDialects, u"select a from (select top\n5 c from t) x",
       u"SELECT a\r\nFROM   (SELECT top\r\n               5 c\r\n        FROM   t) x\r\n\r\n"},
      {TopDialects, u"select a from (select top\n      5 c from t) x",
       u"SELECT a\r\nFROM   (SELECT top\r\n               5 c\r\n        FROM   t) x\r\n\r\n"},
      {{dbvMssql, dbvGeneric},
       u"select a from t where b in (select top\n  5 percent\n     with ties c from u order by c)",
       u"SELECT a\r\nFROM   t\r\nWHERE  b IN (SELECT   top\r\n                      5 percent\r\n"
       u"                         with ties c\r\n             FROM     u\r\n"
       u"             ORDER BY c)\r\n\r\n"},
      // A line comment at the end of the clause ends its line; the list goes on under it.
      {TopDialects, u"select a from (select top 5 -- five\n   c from t) x",
       u"SELECT a\r\nFROM   (SELECT top 5 -- five\r\n               c\r\n        FROM   t) x\r\n\r\n"},
      // The line break after the clause is layout, not part of it.
      {TopDialects, u"select top 5\n   c from t", u"SELECT top 5 c\r\nFROM   t\r\n\r\n"},
      {TopDialects, u"select a from (select top (5)\n  c from t) x", nullptr},
  });
}

TEST(KeptTextFixedPoint, TopClauseInsideIfAndBlockBodies) {
  CheckKept({
      {{dbvMssql}, u"if @a = 1\nselect top\n5 c from t",
       u"IF @a = 1\r\n  SELECT top\r\n         5 c\r\n  FROM   t\r\n\r\n"},
      {{dbvMssql}, u"if @a = 1\nselect 1\nelse\n  select top\n        5 c from t", nullptr},
      {{dbvMssql}, u"begin\n  if @a = 1\n    select a from (select top\n        5 c from t) x\nend",
       nullptr},
      {{dbvMssql}, u"while @a > 0\n  begin\n    select top\n   5 percent c from t\n  end", nullptr},
      {{dbvMssql}, u"create procedure p as\nselect top\n   5 c from t\nselect 1", nullptr},
  });
}

TEST(KeptTextFixedPoint, IsOfKeptAsWrittenInsideConditions) {
  CheckKept({
      // The condition's first word stands after a comment, not where its later lines go.
      {{dbvOracle},
       u"select a from emp\n          e\n where\n        -- objects only\n/* first */ e.obj is of\n"
       u"              -- the type\n (t2);",
       nullptr},
      {{dbvOracle},
       u"select a from emp e where -- objects only\n/* first */ e.obj\n   is of\n      -- the type\n"
       u"   (t2);",
       nullptr},
      {{dbvOracle},
       u"select a from emp e where\n        e.obj          is\n                 of type (t2);",
       nullptr},
      // A comment after the last word comes on a line of the printer's making.
      {{dbvOracle}, u"delete from t where x\n   is of type (ty)\n /*k*/;", nullptr},
      {{dbvOracle},
       u"delete from s.emp -- k\n c where x\n        is\n           of\n   type (ty\n  -- k\n)\n;",
       nullptr},
      {{dbvOracle}, u"begin\n  if x\n      is of\n  (t) then null; end if;\nend;\n/\n", nullptr},
  });
}

}  // namespace
// Operator words written over lines (IS NOT NULL, NOT LIKE): a comment after the last word
// stands where it would if the words shared a line.
TEST(KeptTextFixedPoint, CommentAfterOperatorWordsOverLines) {
  const std::vector<TDbVendor> all = {dbvMssql, dbvGeneric, dbvMsaccess, dbvOracle, dbvMysql};
  CheckKept({
      {{dbvMssql}, u"SELECT a\n WHERE b IS NOT\n\tNULL\n -- x\n",
       u"SELECT a\r\nWHERE  b IS NOT NULL\r\n       -- x\r\n\r\n"},
      {all, u"select a from t where b is\nnull\n -- x\n;", nullptr},
      {all, u"select a from t where b is -- c\n not null -- d\n and c = 1;", nullptr},
      {all, u"select a from t where b not\n like 'x'\n /* e */ and c = 1;", nullptr},
  });
}

// Text that no statement takes ("2 DESC;" is no statement's start) stands as written; the
// blanks before the next statement's first word are that statement's to place, and with
// right-aligned keywords it places them itself.
TEST(KeptTextFixedPoint, TextNoStatementTakesLeavesTheNextStatementsIndent) {
  FmtOptGuard guard;
  GlobalFmtOpt->Setalignoption(aoRight);
  for (TDbVendor d : {dbvOracle, dbvMysql, dbvMsaccess}) {
    SCOPED_TRACE(int(d));
    std::u16string text = u"2 DESC;\n   SELECT a FROM t GROUP BY a;\n";
    auto once = FacadeOver(d, text);
    once->PrettyPrint();
    const std::u16string out = Output(*once);
    EXPECT_NE(out.find(u"2 DESC;\r\n  SELECT a\r\n"), std::u16string::npos) << Shown(out);
    EXPECT_TRUE(KeepsEveryToken(*once));
    auto again = FacadeOver(d, out);
    again->PrettyPrint();
    EXPECT_EQ(Shown(Output(*again)), Shown(out));
  }
}

}  // namespace qs::facadetest
