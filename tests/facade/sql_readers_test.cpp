// The independent Oracle (SQL*Plus) and SQL Server (sqlcmd) readers that other tests hold the
// formatter's output against: each case pins a rule those checks rely on, as the token kinds
// and texts the reader gives, and the checks tell a changed reading from a changed layout.
#include <gtest/gtest.h>

#include <string>

#include "facade_support.h"
#include "mssql_read.h"
#include "oracle_read.h"

namespace qs::facadetest {
namespace {

// Each token as its kind's letter and its text; a Go also shows its count.
std::u16string Kinds(const std::vector<SqlToken>& Tokens) {
  std::u16string r;
  for (const SqlToken& t : Tokens) {
    r += r.empty() ? u"" : u"|";
    r += u"WLVSCKGRME"[t.Kind];
    r += u':' + t.Text;
    if (t.Kind == SqlToken::Go) r += u'=' + Utf8ToWide(std::to_string(t.Count));
  }
  return r;
}

struct Case {
  const char16_t* Text;
  const char16_t* Tokens;
};

TEST(SqlReaders, OracleReadsAsSqlplusRunsAScript) {
  const Case cases[] = {
      // Substitution variables become names before Oracle reads the line.
      {u"select * from emp_&yr", u"W:select|S:*|W:from|W:emp_SUBST_YR"},
      {u"select * from emp_ &yr", u"W:select|S:*|W:from|W:emp_|W:SUBST_YR"},
      {u"select &col.||'x', &&Owner..emp, '&v' from t",
       u"W:select|W:SUBST_COL|S:|||L:'x'|S:,|W:SUBST_OWNER|S:.|W:emp|S:,|L:'SUBST_V'|W:from|W:t"},
      {u"select a & b, && from t", u"W:select|W:a|S:&|W:b|S:,|S:&|S:&|W:from|W:t"},
      // Strings, quoted names, binds, numbers and operators.
      {u"select q'{don't}', Nq'!a'!' || n'x''y', \"A\"\"b\" from t",
       u"W:select|L:q'{don't}'|S:,|L:Nq'!a'!'|S:|||L:n'x''y'|S:,|L:\"A\"|L:\"b\"|W:from|W:t"},
      {u"x := q'<a\n'>b>' ; y => :b1, :new.c", u"W:x|S::=|L:q'<a\n'>b>'|S:;|W:y|S:=>|V::b1|S:,|V::new|S:.|W:c"},
      {u"for i in 1..5 loop a := 1.5e3f ** .5d + 2d; a(+) <> #x; <<l>>",
       u"W:for|W:i|W:in|L:1|S:..|L:5|W:loop|W:a|S::=|L:1.5e3f|S:**|L:.5d|S:+|L:2d|S:;|W:a|S:(|S:+|S:)"
       u"|S:<>|S:#|W:x|S:;|S:<<|W:l|S:>>"},
      // Comments: "--" always, block comments do not nest.
      {u"select 1 /* a /* b */ c */ from dual", u"W:select|L:1|C:/* a /* b */|W:c|S:*|S:/|W:from|W:dual"},
      {u"select a--1\nfrom t;", u"W:select|W:a|C:--1|W:from|W:t|E:;"},
      // Command lines open nothing past their line, abbreviated or not, continued by "-".
      {u"prompt /* it's\nselect 1 from dual;\npro x\nrem 'y\n@@sub.sql\nset pagesize -\n 100 \nsho errors",
       u"K:prompt /* it's|W:select|L:1|W:from|W:dual|E:;|K:pro x|K:rem 'y|K:@@sub.sql|K:set pagesize -\n 100 "
       u"|K:sho errors"},
      {u"-- c\n/* d */ exit", u"C:-- c|C:/* d */|K:exit"},
      // Only between statements: not in a statement, nor after a ";" a comment follows.
      {u"select a\nset echo on;\nset echo on", u"W:select|W:a|W:set|W:echo|W:on|E:;|K:set echo on"},
      {u"select 1 from dual; -- c\nprint x;", u"W:select|L:1|W:from|W:dual|S:;|C:-- c|W:print|W:x|E:;"},
      {u"set transaction read only;\nsettle", u"W:set|W:transaction|W:read|W:only|E:;|W:settle"},
      // A PL/SQL unit ends only at a "/" or "." line; "/" elsewhere is division.
      {u"create or replace\npackage p is\nx int;\nend;\nexit\n  /  \nexit",
       u"W:create|W:or|W:replace|W:package|W:p|W:is|W:x|W:int|S:;|W:end|S:;|W:exit|K:/|K:exit"},
      {u"begin\nnull;\nend;\n.\nquit", u"W:begin|W:null|S:;|W:end|S:;|K:.|K:quit"},
      {u"<<b>>\ndeclare\nx int;\nbegin\nexit;\nend;\n/", u"S:<<|W:b|S:>>|W:declare|W:x|W:int|S:;|W:begin|W:exit|S:;"
                                                       u"|W:end|S:;|K:/"},
      {u"select 4\n/ 2 from dual\n/\nexit", u"W:select|L:4|S:/|L:2|W:from|W:dual|K:/|K:exit"},
      {u"create table t (a int);\nset echo off", u"W:create|W:table|W:t|S:(|W:a|W:int|S:)|E:;|K:set echo off"},
      // A ";" runs its statement only last on its line, blanks after it aside; in a unit it runs
      // nothing.
      {u"select 1 from dual; -- c\nselect 2 from dual;  \nbegin x; end;\n/",
       u"W:select|L:1|W:from|W:dual|S:;|C:-- c|W:select|L:2|W:from|W:dual|E:;|W:begin|W:x|S:;|W:end|S:;|K:/"},
      {u"delete t; /* c */\ncommit; commit;\n;", u"W:delete|W:t|S:;|C:/* c */|W:commit|S:;|W:commit|E:;|E:;"},
  };
  for (const Case& c : cases) EXPECT_EQ(Kinds(ReadAsOracle(c.Text)), c.Tokens) << Narrow(c.Text);
}

TEST(SqlReaders, OracleChecksTellAMeaningFromALayout) {
  EXPECT_TRUE(ReadsAsOracleDoes(u"set echo on\nselect a -- c\nfrom emp_&yr;\n/",
                                u"SET echo on   \r\nSELECT a /* -- c */\r\nFROM   EMP_&YR.;\r\n/\r\n"));
  EXPECT_TRUE(ReadsAsOracleDoes(u"set pages -\n100", u"SET pages -  \r\n100"));
  EXPECT_TRUE(ReadsAsOracleDoes(u"select 1 from dual; -- c\nselect 2 from dual;",
                                u"SELECT 1\r\nFROM   dual; /* -- c */ SELECT 2 FROM dual;  \r\n"));
  const Case changed[] = {
      {u"select * from emp_&yr", u"SELECT * FROM emp_ &yr"},
      {u"select 1 from dual;\nset echo on", u"SELECT 1 FROM dual; set echo on"},
      {u"begin null; end;\n/", u"BEGIN NULL; END; /"},
      {u"select 1 from dual;\nset echo on", u"SELECT 1 FROM dual; -- c\nset echo on"},
      // A comment joined onto the ";" line: the statement no longer runs there.
      {u"select 1 from dual;\n-- c\nselect 2 from dual;", u"SELECT 1 FROM dual; -- c\nSELECT 2 FROM dual;"},
      {u"select 1 from dual;\n/* c */ select 2 from dual;", u"SELECT 1 FROM dual; /* c */\nSELECT 2 FROM dual;"},
      // Two statements joined onto one line run as one.
      {u"select 1 from dual;\nselect 2 from dual;", u"SELECT 1 FROM dual; SELECT 2 FROM dual;"},
      {u"prompt hi", u"prompt HI"},
      {u"select 'a' from t", u"SELECT 'A' FROM t"},
  };
  for (const Case& c : changed) EXPECT_FALSE(ReadsAsOracleDoes(c.Text, c.Tokens)) << Narrow(c.Tokens);
}

TEST(SqlReaders, MssqlReadsAsSqlcmdRunsAScript) {
  const Case cases[] = {
      // GO alone on its line, with a count or a "--" comment, cuts a batch.
      {u"select 1 as go\ngo 3\nGo -- x\n  GO  ", u"W:select|L:1|W:as|W:go|G:go 3=3|G:Go=0|C:-- x|G:GO=0"},
      // Any other line that starts with the word go is refused.
      {u"go 3 x\ngo;\ngo3\ngo 2--y\n  go = 1,\ngo.a", u"R:go|L:3|W:x|R:go|S:;|W:go3|G:go 2=2|C:--y|R:go|S:=|L:1|S:,|R:go|S:.|W:a"},
      // Not when the line starts inside a comment or a string.
      {u"/* a\ngo\n*/ go\nselect 'b\ngo\n'", u"C:/* a\ngo\n*/|W:go|W:select|L:'b\ngo\n'"},
      // Block comments nest.
      {u"/* a /* b */ c */ d", u"C:/* a /* b */ c */|W:d"},
      // Quoted text doubles its closing character; a backslash is a plain character.
      {u"select [a]]b], \"c\"\"d\", '\\''x', N'e'", u"W:select|L:[a]]b]|S:,|L:\"c\"\"d\"|S:,|L:'\\''x'|S:,|L:N'e'"},
      {u"@v @@rowcount #t ##t $12.50 $action 0x1F 1e5 .5", u"V:@v|V:@@rowcount|W:#t|W:##t|L:$12.50|W:$action|L:0x1F"
                                                         u"|L:1e5|L:.5"},
      {u"a<>b!<c::d+=1 -= @", u"W:a|S:<>|W:b|S:!<|W:c|S:::|M:d|S:+=|L:1|S:-=|S:@"},
      // Methods and properties of values are matched by their exact case: after "::", after
      // a variable's or a call's ".", after "." before "(" (blanks and comments between).
      {u"select x.value('/a', 'int'), t.c.query ('.'), @h.GetLevel(), @g.Lat, f().STX, t.c",
       u"W:select|W:x|S:.|M:value|S:(|L:'/a'|S:,|L:'int'|S:)|S:,|W:t|S:.|W:c|S:.|M:query|S:(|L:'.'|S:)|S:,"
       u"|V:@h|S:.|M:GetLevel|S:(|S:)|S:,|V:@g|S:.|M:Lat|S:,|W:f|S:(|S:)|S:.|M:STX|S:,|W:t|S:.|W:c"},
      {u"hierarchyid :: Parse schema::[dbo] [a]::b a . /* c */ b -- d\n(",
       u"W:hierarchyid|S:::|M:Parse|W:schema|S:::|L:[dbo]|L:[a]|S:::|M:b|W:a|S:.|C:/* c */|M:b|C:-- d|S:("},
  };
  for (const Case& c : cases) EXPECT_EQ(Kinds(ReadAsMssql(c.Text)), c.Tokens) << Narrow(c.Text);
}

TEST(SqlReaders, MssqlChecksTellAMeaningFromALayout) {
  EXPECT_TRUE(ReadsAsMssqlDoes(u"select 1 -- c\ngo\nselect [a]]b]", u"SELECT 1 /* -- c */\r\nGO\r\nSELECT [a]]b]\r\n"));
  EXPECT_TRUE(ReadsAsMssqlDoes(u"select T.x.value('/a', 'int') from t", u"SELECT t.X\r\n.value\r\n(\r\n'/a','int') FROM T"));
  const Case changed[] = {
      {u"select 1\ngo", u"SELECT 1 GO"},
      {u"select 1\ngo 2", u"SELECT 1\nGO 3"},
      {u"select 1 as go", u"SELECT 1 AS\ngo"},
      {u"update t set a = 1, go = 2", u"UPDATE t SET a = 1,\n  go = 2"},
      {u"select 1 /* a /* b */ c */", u"SELECT 1 /* a /* b */ c"},
      {u"select [a]]b]", u"SELECT [a] ]b]"},
      {u"select x.value('/a', 'int')", u"SELECT x.Value('/a','int')"},
      {u"select @g.Lat", u"SELECT @g.LAT"},
      {u"select f().STX", u"SELECT f().Stx"},
      {u"set @h = hierarchyid :: GetRoot()", u"SET @h = hierarchyid :: Getroot()"},
      {u"grant select on schema::[dbo] to u", u"GRANT SELECT ON SCHEMA: : [dbo] TO u"},
  };
  for (const Case& c : changed) EXPECT_FALSE(ReadsAsMssqlDoes(c.Text, c.Tokens)) << Narrow(c.Tokens);
}

}  // namespace
}  // namespace qs::facadetest
