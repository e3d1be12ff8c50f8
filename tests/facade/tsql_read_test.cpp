// Transact-SQL is read as SQL Server and its client tools read it: GO ends a batch only as the
// first word of its line, with nothing after it on that line but a repeat count and comments,
// and is a name anywhere else; the count stays on GO's line; a doubled "]" inside a
// bracketed name stands for one "]". In every layout, in MSSQL and Generic, the output read
// by those rules (apart from our lexer) gives the input's tokens, its GO lines with their
// counts, and its comments; formatting the output again gives the same text.
#include <gtest/gtest.h>

#include <string>

#include "facade_noloss_support.h"
#include "mssql_read.h"

namespace qs::facadetest {
namespace {

// The default layout and those that move line ends.
const std::vector<Options>& Layouts() {
  static const std::vector<Options> sets = [] {
    std::vector<Options> r = {{"default", [](TLzFmtOpt&) {}}};
    r.insert(r.end(), LineLayouts().begin(), LineLayouts().end());
    r.push_back({"compactmode=1 max=1", [](TLzFmtOpt& O) { O.compactmode = cpmugly; O.maxlengthperline = 1; }});
    return r;
  }();
  return sets;
}

// Valid: Transact-SQL that formats without error (MssqlOnly: Generic refuses its procedure).
enum class Input { Valid, MssqlOnly, Invalid };

// Sql, in MSSQL and Generic and every layout, means to SQL Server what it meant; valid
// Transact-SQL formats without error, and the output formats to itself.
void ExpectReadAsMssqlReadsIt(const std::u16string& Sql, Input Kind = Input::Valid) {
  FmtOptGuard guard;
  for (TDbVendor dialect : {dbvMssql, dbvGeneric}) {
    const bool valid = Kind == Input::Valid || (Kind == Input::MssqlOnly && dialect == dbvMssql);
    for (const Options& layout : Layouts()) {
      SCOPED_TRACE(std::string(dialect == dbvMssql ? "mssql " : "generic ") + layout.Name);
      SCOPED_TRACE("input: " + Shown(Sql));
      ExpectReadAlikeAndStable(dialect, layout, Sql, ReadsAsMssqlDoes, valid ? 0 : -1);
    }
  }
}

// A go that is not alone on its line is a name, wherever the layout puts it.
TEST(TsqlRead, GoIsANameOffItsOwnLine) {
  const char16_t* cases[] = {
      u"select 1 as go\n",
      u"select go from t where go = 1\n",
      u"select a, go\nfrom t\n",
      u"select a, go -- the last\nfrom t\n",
      u"select a -- first\n, go\nfrom t order by b, go\n",
      u"update t set go = 1 where b in (1, go)\n",
      u"select 1\n/* c */ GO\nselect 2\n",
      u"select 1\nGO /* c\n*/\nselect 2\n",
      u"create table go (go int, b int)\ngo\ninsert into go (b, go) values (1, 2)\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql);
}

// GO alone on its line ends a batch in every layout: nothing joins it and it joins nothing,
// a line comment after it aside.
TEST(TsqlRead, GoLinesStayLinesOfTheirOwn) {
  const char16_t* cases[] = {
      u"create proc p2 as begin update t set a = 1 end\ngo -- next\nselect 2\n",
      u"select 1\ngo\nselect 2\n  GO  \nselect 3\nGO--x\nselect 4\n",
      u"select 1\nGO /* c */\nselect 2\nGO 2 /* twice */ -- x\nselect 3\n",
      u"drop table t\ngo\nraiserror('x', 16, 1)\ngo\n",
      u"select 'a\ngo\nb' as s\ngo\nselect 1 /* x\ngo\n*/\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql);
  ExpectReadAsMssqlReadsIt(u"if 1 = 1 select hierarchyid::GetRoot()\nselect 2\n", Input::MssqlOnly);
  ExpectReadAsMssqlReadsIt(
      u"create procedure p as\nbegin\n  select a -- pick\n  from t\nend\nGO -- done\nexec p\ngo\n",
      Input::MssqlOnly);
}

// GO's repeat count runs the batch that many times: it stays on GO's line. A number on the
// next line begins the next batch.
TEST(TsqlRead, TheRepeatCountStaysOnGosLine) {
  const char16_t* cases[] = {
      u"select 1\nGO 3\nselect 2\n",
      u"insert into t values (1)\ngo 12 -- twelve rows\nselect count(*) from t\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql);
  ExpectReadAsMssqlReadsIt(u"select 1\nGO\n3\n", Input::Invalid);
}

// Text that SQL Server refuses is kept as written: a go after a statement on its line is no
// GO line there, and stays there; a GO line ends the statement that lacks something before
// it, and stays a GO line.
TEST(TsqlRead, InvalidTextKeepsItsGoLinesAndItsNames) {
  const char16_t* cases[] = {
      u"select 1; go\nselect 2\n",
      u"select 1; go -- c\nselect 2\n",
      u"select 1;\n/* c */ go\nselect 2\n",
      u"while @i < 3\nGO 3 -- thrice\nselect 1\n",
      u"begin\n  select 1\nGO\nend\n",
      u"select a,\ngo\nfrom t\n",
      u"select 1\nGO /* c */ 2\nselect 2\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql, Input::Invalid);
}

// A doubled "]" stands for one inside a bracketed name.
TEST(TsqlRead, BracketedNamesTakeDoubledBrackets) {
  const char16_t* cases[] = {
      u"select [col]]x], [y] from t\n",
      u"select [c]]--d], b\nfrom t\nwhere a = 1\n",
      u"select [a]]]] from [t]]1] where [x]] /* y] = 1\n",
      u"update [x]]y] set [a]] b] = 1 -- note\nwhere c = 2\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql);
}

// The issue's inputs, as they print now (default layout).
TEST(TsqlRead, IssueExamplesPrintAsSqlServerReadsThem) {
  FmtOptGuard guard;
  const Options& layout = Layouts()[0];
  for (TDbVendor dialect : {dbvMssql, dbvGeneric}) {
    SCOPED_TRACE(int(dialect));
    EXPECT_EQ(FormatIn(dialect, layout, u"select 1 as go").Text, u"SELECT 1 AS go\r\n\r\n");
    EXPECT_EQ(FormatIn(dialect, layout, u"select [col]]x], [y] from t").Text,
              u"SELECT [col]]x],\r\n       [y]\r\nFROM   t\r\n\r\n");
  }
  EXPECT_EQ(FormatIn(dbvMssql, layout, u"select 1\nGO 3\nselect 2").Text,
            u"SELECT 1\r\n\r\nGO 3\r\n\r\nSELECT 2\r\n\r\n");
  const Options& ugly = Layouts()[1];
  EXPECT_EQ(FormatIn(dbvGeneric, ugly, u"create proc p2 as begin update t set a = 1 end\ngo -- next\n").Text,
            u"create proc p2 as begin update t set a = 1 end\r\ngo -- next\r\n\r\n");
}

// MS Access has no doubled bracket: the name ends at the first "]", as its lexer reads it.
TEST(TsqlRead, MsAccessEndsABracketedNameAtTheFirstBracket) {
  FmtOptGuard guard;
  SetOptions(dbvMsaccess, Layouts()[0]);
  auto f = FacadeOver(dbvMsaccess, u"select [a]]b] from t");
  EXPECT_NE(f->PrettyPrint(), 0);
  EXPECT_TRUE(KeepsEveryToken(*f));
  EXPECT_EQ(Output(*f), u"select [a]]b] from t\r\n\r\n");
}

// The reader the checks above rely on tells SQL Server's reading from a reading that differs.
TEST(TsqlRead, ReaderTellsGoLinesAndBrackets) {
  EXPECT_FALSE(ReadsAsMssqlDoes(u"select 1 as go", u"SELECT 1 AS\r\n\r\nGO\r\n"));
  EXPECT_FALSE(ReadsAsMssqlDoes(u"select 1\nGO 3\n", u"SELECT 1\r\nGO\r\n3\r\n"));
  EXPECT_FALSE(ReadsAsMssqlDoes(u"end\ngo -- next\n", u"end go -- next\r\n"));
  EXPECT_FALSE(ReadsAsMssqlDoes(u"select [col]]x] from t", u"SELECT [col]\r\n\r\n]x] from t"));
  EXPECT_TRUE(ReadsAsMssqlDoes(u"select a, go\nfrom t", u"SELECT a, go\r\nFROM t"));
}

}  // namespace
}  // namespace qs::facadetest
