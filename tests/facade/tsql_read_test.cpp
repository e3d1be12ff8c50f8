// Transact-SQL is read as SQL Server and its client tools read it: GO ends a batch only as the
// first word of its line, with nothing after it on that line but a repeat count and comments,
// and is a name anywhere else; the count stays on GO's line; a doubled "]" inside a
// bracketed name stands for one "]". In every layout, in MSSQL and Generic, the output read
// by those rules (apart from our lexer) gives the input's tokens, its GO lines with their
// counts, and its comments; formatting the output again gives the same text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tsql_read_support.h"

namespace qs::facadetest {
namespace {

// Those and the layouts that start lines elsewhere: other comma places, wrapped lists, tabs,
// and the case options (a go printed GO reads the same to the client).
const std::vector<Options>& EveryLayout() {
  static const std::vector<Options> sets = DefaultAndLineLayouts(
      {FoldedToOneUnit(),
       JoinedAndFoldedToOneUnit(),
       {"compactmode=2 max=1", [](TLzFmtOpt& O) { O.compactmode = cpmpp; O.maxlengthperline = 1; }},
       {"before comma", [](TLzFmtOpt& O) { O.lfc = lfcBeforeComma; }},
       {"wrapped", [](TLzFmtOpt& O) { O.alignstyle = lsWrapped; }},
       {"usetab", [](TLzFmtOpt& O) { O.usetab = true; }},
       {"upper case", [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csUppercase; }},
       {"lower case", [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csLowercase; }},
       {"initcap", [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csInitCap; }}});
  return sets;
}

using Input = TsqlInput;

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
      u"select 1 GO /* c\n*/\nselect 2\n",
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

// The client takes a line whose first word is go for a GO command and refuses it when more
// follows: a name go never leads a line of the output, whatever list or layout puts it there.
TEST(TsqlRead, NoLineStartsWithANameGo) {
  const char16_t* cases[] = {
      u"update t set a = 1, go = 2 where b = 1\n",
      u"create table t (a int, go int)\n",
      u"select x from a, go g where x = 1\n",
      u"insert into t (a, go) values (1, 2)\n",
      u"select a, go.b, c from go join go.t on go.x = t.x order by a, go\n",
      u"select a from t where b = 1 and go = 2 or go in (1, go)\n",
      u"select case when go = 1 then go else 2 end as go from t group by a, go\n",
      u"select a, -- note\n b, go from t\n",
      u"update t set a = 1 /* x */, go = 2, [go] = 3 where b = 'c\ngo = 1'\n",
      u"delete from go where go.a = 1\n",
      u"create table go (go int not null, b varchar(10), go2 int)\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql, Input::Valid, EveryLayout());
  ExpectReadAsMssqlReadsIt(u"create procedure p @go int as\nbegin\n  update t set a = 1, go = @go\n"
                           u"  select a, go from t\nend\n",
                           Input::MssqlOnly, EveryLayout());
  // A label go: would lead its line too.
  ExpectReadAsMssqlReadsIt(u"select 1; go: select 2\n", Input::MssqlOnly, EveryLayout());
}

// A label go: first on its line is refused by the client as the input was; it is no GO line and
// no name, and the names go the layout would start lines with still stay off line starts.
TEST(TsqlRead, ALabelGoLeavesNoNameGoAtALineStart) {
  const char16_t* cases[] = {
      u"begin\ngo:\nupdate t set a = 1, go = 2\nselect a from t, go g order by a, go desc\nend\n",
      u"create procedure p as\nbegin\ngo:\ndeclare @t table (c int, go int)\nend\n",
      u"create procedure p as\nbegin\n  go: insert into t (a, go) values (1, 2)\nend\n",
      u"create trigger tr on t after insert as\nbegin\ngo:\ninsert into t (a, go) select a, go from inserted\nend\n",
      u"begin go:\nupdate t set a = 1, go = 2\nend\n",
      u"select 1\ngo:\nselect a, go from t\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql, Input::MssqlOnly, EveryLayout());
  // Text the grammar refuses before such a label keeps the label on a line of its own.
  ExpectReadAsMssqlReadsIt(u"3\ngo:\n", Input::Invalid, EveryLayout());
}

// Nothing joins a GO line: a ";" that opens the next batch's first line (as before a WITH)
// stays on that line.
TEST(TsqlRead, NothingJoinsAGoLine) {
  const char16_t* cases[] = {
      u"select 1\nGO\n;select 2\n",
      u"select 1\ngo 2 -- twice\n;select 2\n",
      u"select 1\nGO\n/* c */ ;select 2\n",
      u"select 1\nGO\n;\n",
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql, Input::Valid, EveryLayout());
  // Text the grammar refuses after a GO line stays off it too.
  for (const char16_t* sql : {u"select 1\nGO\n;with c as (select 1 as a) select a from c\n", u"select 1\nGO\n;;select 2\n",
                              u"select 1\nGO\n) x\n", u"select 1\nGO\n, a from t\n", u"select 1\nGO 2\n.5 as b\n",
                              u"if 1 = 1\nGO\nelse select 2\n", u"select 1\nGO\n-- c\n; select 2\n"})
    ExpectReadAsMssqlReadsIt(sql, Input::Invalid, EveryLayout());
}

// Random scripts of statements that use go as a name in every list and as a label, between GO
// lines with counts and comments, ";" lines after them, strings and comments holding go: read by
// the client's rules as the input was, and stable, in every layout.
std::u16string GeneratedGoScript(uint32_t Seed, int Statements) {
  std::mt19937 rng(Seed);
  auto pick = [&rng](std::initializer_list<const char16_t*> From) {
    return std::u16string(From.begin()[rng() % From.size()]);
  };
  auto name = [&] { return pick({u"go", u"a", u"go", u"[go]", u"b", u"GO", u"go.c", u"t.go"}); };
  // Items joined by Sep; a line the input breaks starts with another word (a go first on a line
  // of the input would be refused by the client already).
  auto list = [&](auto Item, std::initializer_list<const char16_t*> Seps) {
    std::u16string r = Item();
    for (int n = static_cast<int>(rng() % 4); n > 0; --n) r += pick(Seps) + Item();
    return r;
  };
  auto condition = [&] { return name() + pick({u" = 1", u" in (1, go)", u" = go", u" is null"}); };
  auto ending = [&] { return pick({u"", u"", u" -- go", u" /* go */"}); };
  std::u16string r;
  for (int k = 0; k < Statements; ++k) {
    switch (rng() % 7) {
      case 0:
        r += u"select " + list(name, {u", ", u",", u", /* go */ ", u", -- go\n  b, ", u",\n  b, "}) + u" from " +
             list([&] { return pick({u"t", u"go", u"go g"}); }, {u", ", u",\n  t, "}) + u" where " + condition();
        break;
      case 1:
        r += u"update t set " + list([&] { return name() + u" = 1"; }, {u", ", u", -- go\n  b = 2, "}) +
             pick({u" where ", u"\nwhere ", u" -- go\nwhere "}) + condition();
        break;
      case 2: r += u"insert into t (" + list(name, {u", ", u",\n  b, "}) + u") values (1, 'x\ngo')"; break;
      case 3:
        r += u"create table go" + std::u16string(1, char16_t(u'0' + k)) + u" (" +
             list([&] { return pick({u"go", u"a", u"[go]"}) + u" int"; }, {u", ", u",\n  b int, ", u", -- go\n  b int, "}) +
             u")";
        break;
      case 4: r += u"delete from go where " + condition(); break;
      case 5: r += pick({u"go:\n", u"go: ", u"begin go:\n"}) + u"select 1 as go" + pick({u"", u"", u"\nend"}); break;
      default: r += u"select 1 as go"; break;
    }
    r += ending();
    r += pick({u"\n", u"\nGO\n", u"\ngo 2 -- twice\n", u"\nGO\n;", u";\n", u"\n  GO /* c */\n"});
  }
  return r;
}

TEST(TsqlRead, GeneratedScriptsKeepGoOffLineStarts) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ExpectReadAsMssqlReadsIt(GeneratedGoScript(seed, 6), Input::Invalid, EveryLayout());
  }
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
  };
  for (const char16_t* sql : cases) ExpectReadAsMssqlReadsIt(sql, Input::Invalid);
}

// A line whose first word is go and that is no GO line is refused by the client, and the script
// stops there: no layout can make the output read alike, yet every token stays and a second
// pass changes nothing.
TEST(TsqlRead, RefusedGoLinesFormatStably) {
  const char16_t* cases[] = {
      u"select 1\nGO /* c */ 2\nselect 2\n",
      u"update t set a = 1,\ngo = 2 where b = 1\n",
      u"select a,\n  go.b, go from t\n",
      // A go alone on the layout's line joins the comma's comment before it as that list's
      // layout writes an item after the comma.
      u"select a, --\ngo, b from t\n",
      u"select a, b -- c\n, --\ngo from t\n",
  };
  auto anyReading = [](std::u16string_view, std::u16string_view) { return ::testing::AssertionSuccess(); };
  FmtOptGuard guard;
  for (const char16_t* sql : cases)
    for (TDbVendor dialect : {dbvMssql, dbvGeneric})
      for (const Options& layout : EveryLayout()) {
        SCOPED_TRACE(std::string(dialect == dbvMssql ? "mssql " : "generic ") + layout.Name + " " + Shown(sql));
        ExpectReadAlikeAndStable(dialect, layout, sql, anyReading);
      }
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

// Typical inputs, as they print now (default layout).
TEST(TsqlRead, ExamplesPrintAsSqlServerReadsThem) {
  FmtOptGuard guard;
  const Options& layout = TsqlLayouts()[0];
  const std::pair<const char16_t*, const char16_t*> both[] = {
      {u"select 1 as go", u"SELECT 1 AS go\r\n\r\n"},
      {u"select [col]]x], [y] from t", u"SELECT [col]]x],\r\n       [y]\r\nFROM   t\r\n\r\n"},
      // A name go stays on the line before, where the layout would start a line with it.
      {u"update t set a = 1, go = 2 where b = 1", u"UPDATE t\r\nSET    a = 1, go = 2\r\nWHERE  b = 1\r\n\r\n"},
      {u"create table t (a int, go int)", u"CREATE TABLE t (\r\n  a  INT, go INT)\r\n\r\n"},
      {u"select x from a, go g where x = 1", u"SELECT x\r\nFROM   a, go g\r\nWHERE  x = 1\r\n\r\n"},
      {u"insert into t (a, go) values (1, 2)", u"INSERT INTO t(a, go)\r\nVALUES     (1,\r\n            2)\r\n\r\n"},
  };
  for (TDbVendor dialect : {dbvMssql, dbvGeneric})
    for (const auto& [sql, expected] : both) EXPECT_EQ(FormatIn(dialect, layout, sql).Text, expected) << int(dialect);
  // The ";" after a GO line opens the next line.
  EXPECT_EQ(FormatIn(dbvMssql, layout, u"select 1\nGO\n;select 2").Text,
            u"SELECT 1\r\n\r\nGO\r\n\r\n;SELECT 2\r\n\r\n");
  EXPECT_EQ(FormatIn(dbvMssql, layout, u"select 1\nGO 3\nselect 2").Text,
            u"SELECT 1\r\n\r\nGO 3\r\n\r\nSELECT 2\r\n\r\n");
  const Options& ugly = TsqlLayouts()[1];
  EXPECT_EQ(FormatIn(dbvGeneric, ugly, u"create proc p2 as begin update t set a = 1 end\ngo -- next\n").Text,
            u"create proc p2 as begin update t set a = 1 end\r\ngo -- next\r\n\r\n");
}

// MS Access has no doubled bracket: the name ends at the first "]", as its lexer reads it.
TEST(TsqlRead, MsAccessEndsABracketedNameAtTheFirstBracket) {
  FmtOptGuard guard;
  SetOptions(dbvMsaccess, TsqlLayouts()[0]);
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
