// Names that SQL Server matches by their exact case, and "::" between a class and a name. The
// methods of xml and CLR values (x.value, @h.GetLevel, g.STDistance, @g.Lat,
// hierarchyid::GetRoot) print as written under every case option in MSSQL and Generic;
// SCHEMA::[dbo], [a]::b and "x"::[y] stay one name as written, wherever the statement
// stands. In every layout and case option the output, read by SQL Server's rules (method
// names compared byte for byte), gives the input's tokens, and formats to itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tsql_read_support.h"

namespace qs::facadetest {
namespace {

// Every layout of TsqlLayouts, each with the keyword, identifier and function-name case set
// to the defaults, upper case, lower case and InitCap.
const std::vector<Options>& CasedLayouts() {
  struct CaseSet {
    const char* Name;
    TLzCaseStyle Style;  // csNoChange: the defaults
  };
  static const CaseSet cases[] = {
      {"default case", csNoChange}, {"upper", csUppercase}, {"lower", csLowercase}, {"initcap", csInitCap}};
  static const std::vector<std::string> names = [] {
    std::vector<std::string> r;
    for (const Options& layout : TsqlLayouts())
      for (const CaseSet& c : cases) r.push_back(std::string(layout.Name) + " " + c.Name);
    return r;
  }();
  static const std::vector<Options> sets = [] {
    std::vector<Options> r;
    size_t n = 0;
    for (const Options& layout : TsqlLayouts())
      for (const CaseSet& c : cases)
        r.push_back({names[n++].c_str(), [&layout, &c](TLzFmtOpt& O) {
                       layout.Apply(O);
                       if (c.Style != csNoChange) O.keywordcs = O.identifiercs = O.functionnamecs = c.Style;
                     }});
    return r;
  }();
  return sets;
}

using Input = TsqlInput;

// Sql, in MSSQL and Generic, in every layout and case option, means to SQL Server what it
// meant, method names in their case; valid text formats without error, and the output
// formats to itself.
void ExpectReadAlikeInEveryCase(const std::u16string& Sql, Input Kind = Input::Valid) {
  ExpectReadAsMssqlReadsIt(Sql, Kind, CasedLayouts());
}

// "::" joins a type and its method or a class and a name (SCHEMA::dbo): one name, no label,
// written as it stands (the methods of CLR types are case-sensitive).
TEST(TsqlNames, TypeMethodNamesStayWhole) {
  const char16_t* valid[] = {
      u"select geography::Point(1, 2, 4326) as p, a from t\nwhere b = 1\n",
      u"select a from t where h = hierarchyid::GetRoot() -- root\nand b = 1\n",
  };
  for (const char16_t* sql : valid) ExpectReadAlikeInEveryCase(sql);
  ExpectReadAlikeInEveryCase(u"if 1 = 1 select hierarchyid::GetRoot()\nselect 2\n", Input::MssqlOnly);
  ExpectReadAlikeInEveryCase(
      u"create procedure p as\nbegin\n  declare @h hierarchyid\n  set @h = hierarchyid::GetRoot()\n"
      u"  select @h\nend\n",
      Input::MssqlOnly);
  const char16_t* invalid[] = {
      u"begin\n  grant select on schema::dbo to u\nend\n",
      u"lbl: a::b\nselect 1\n",
  };
  for (const char16_t* sql : invalid) ExpectReadAlikeInEveryCase(sql, Input::Invalid);
  FmtOptGuard guard;
  Options upper{"upper", [](TLzFmtOpt& O) {
                  O.identifiercs = csUppercase;
                  O.functionnamecs = csUppercase;
                }};
  EXPECT_EQ(FormatIn(dbvMssql, upper, u"select hierarchyid::GetRoot(), abs(x) from t").Text,
            u"SELECT hierarchyid::GetRoot(),\r\n       ABS(X)\r\nFROM   T\r\n\r\n");
}

// The methods of xml values and of CLR values, and the properties of CLR values after a
// variable or a call, print as written.
TEST(TsqlNames, MethodAndPropertyNamesKeepTheirCase) {
  const char16_t* valid[] = {
      u"select x.value('(/a)[1]', 'int') as v, g.STDistance(h) as d from t\n",
      u"select t.x.query('/a'), c.exist ('/b') from t\nwhere x.exist('/c') = 1\n",
      u"select g.STAsText(), h.GetAncestor(1) from t -- parent\nwhere g.STIsValid() = 1\n",
      u"select x . value /* which */ ('.', 'int') from t\n",
      u"select dbo.MyFunc(a), Sys.Fn_x(b) from t\n",
  };
  for (const char16_t* sql : valid) ExpectReadAlikeInEveryCase(sql);
  ExpectReadAlikeInEveryCase(u"set @h = hierarchyid :: GetRoot()\n", Input::MssqlOnly);
  // What the grammar does not take (chained calls, methods and properties of variables,
  // CROSS APPLY) is kept as written, in blocks too.
  const char16_t* invalid[] = {
      u"if 1 = 1 begin\n  select @h.GetAncestor(1)\n  select @g.Lat, @h.GetLevel()\nend\n",
      u"select @g.Lat as lat, @g.Long from t\n",
      u"select @g.STStartPoint().STX, @g.STStartPoint ( ) . STY\n",
      u"select t.x.query('/a').value('.', 'int') from t\n",
      u"select g.STBuffer(1).STArea(), h.GetAncestor(1).ToString() from t\n",
      u"select n.c.value('@id', 'int') from t cross apply t.x.nodes('/a') as n(c)\n",
      u"set @h = hierarchyid ::GetRoot()\nset @g = geography:: Point(1, 2, 4326)\n",
      u"declare @x xml\nset @x = '<a/>'\nselect @x.value('(/a)[1]', 'int')\n",
      u"set @x.modify('delete /a')\nupdate t set x.modify('delete /a')\n",
      u"create procedure p as\nbegin\n  select @h.GetLevel() as l\n  return\nend\n",
  };
  for (const char16_t* sql : invalid) ExpectReadAlikeInEveryCase(sql, Input::Invalid);
}

// "::" with a bracketed or quoted name on either side is one name as written, at top level,
// in blocks, IF, procedures and triggers; a doubled "]" belongs to the name.
TEST(TsqlNames, ClassNamesWithBracketsStayWhole) {
  const char16_t* valid[] = {
      u"select [hierarchyid]::GetRoot() as r, \"geography\"::Point(1, 2, 4326) from t\n",
      u"select a from t where h = [hierarchyid]::[GetRoot]()\n",
  };
  for (const char16_t* sql : valid) ExpectReadAlikeInEveryCase(sql);
  const char16_t* invalid[] = {
      u"grant select on schema::[dbo] to u\n",
      u"if 1 = 1\nbegin\ngrant select on schema::[dbo] to u\nend\n",
      u"if 1 = 1 grant select on SCHEMA::[d]]bo] to u\nselect 1\n",
      u"begin\n  revoke select on schema::[dbo] from u\n  deny select on object::\"t\" to [u]]1]\nend\n",
      u"create procedure p as\nbegin\n  grant select on schema::[dbo] to u\n"
      u"  alter authorization on schema::[s] to u\nend\n",
      u"create trigger tr on t after insert as\nbegin\n  grant select on [a]::b to u\n  select 1\nend\n",
      u"while 1 = 1\nbegin\n  grant execute on \"x\"::[y] to u\n  break\nend\n",
      u"begin\n  set @h = hierarchyid:: GetRoot()\n  set @h = [hierarchyid] :: [GetRoot]()\nend\n",
  };
  for (const char16_t* sql : invalid) ExpectReadAlikeInEveryCase(sql, Input::Invalid);
}

// Typical inputs, as they print now (default options).
TEST(TsqlNames, ExamplesPrintAsWritten) {
  FmtOptGuard guard;
  const Options& layout = TsqlLayouts()[0];
  for (TDbVendor dialect : {dbvMssql, dbvGeneric}) {
    SCOPED_TRACE(int(dialect));
    EXPECT_EQ(FormatIn(dialect, layout, u"select x.value('(/a)[1]', 'int') as v, g.STDistance(h) as d from t").Text,
              u"SELECT x.value('(/a)[1]','int') AS v,\r\n       g.STDistance(h) AS d\r\nFROM   t\r\n\r\n");
  }
  EXPECT_EQ(FormatIn(dbvMssql, layout, u"set @h = hierarchyid :: GetRoot()").Text,
            u"SET @h = hierarchyid :: GetRoot()\r\n\r\n");
  EXPECT_EQ(FormatIn(dbvMssql, layout, u"if 1 = 1\nbegin\ngrant select on schema::[dbo] to u\nend").Text,
            u"IF 1 = 1\r\n  BEGIN\r\n    GRANT SELECT ON schema::[dbo] TO u\r\n  END\r\n\r\n");
}

// Only those names: other names follow the case options, and the dialects that do not read
// Transact-SQL re-case method names as before.
TEST(TsqlNames, OtherNamesFollowTheCaseOptions) {
  FmtOptGuard guard;
  Options upper{"upper", [](TLzFmtOpt& O) { O.identifiercs = O.functionnamecs = csUppercase; }};
  EXPECT_EQ(FormatIn(dbvMssql, upper, u"select t.Col, x.value('/a', 'int'), abs(y), t.g.Lat from t").Text,
            u"SELECT T.COL,\r\n       X.value('/a','int'),\r\n       ABS(Y),\r\n       T.G.LAT\r\nFROM   T\r\n\r\n");
  // A table before its column list is no method, though "(" follows it.
  EXPECT_EQ(FormatIn(dbvMssql, upper, u"insert into dbo.Tab (a) values (1)").Text,
            u"INSERT INTO DBO.TAB(A)\r\nVALUES     (1)\r\n\r\n");
  EXPECT_EQ(FormatIn(dbvOracle, upper, u"select x.getValue(1), t.Col from t;").Text,
            u"SELECT X.GETVALUE(1),\r\n       T.COL\r\nFROM   T;\r\n\r\n");
  EXPECT_EQ(FormatIn(dbvMysql, upper, u"select x.getValue(1) from t;").Text,
            u"SELECT X.GETVALUE(1)\r\nFROM   T;\r\n\r\n");
}

}  // namespace
}  // namespace qs::facadetest
