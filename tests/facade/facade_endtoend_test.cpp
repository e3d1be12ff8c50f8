// Whole scripts through the facade, one table for every dialect: several statements with
// comments, blank lines and one statement that does not parse. Nothing of the input may be
// lost, the failing statement stands as written with its error at its line and column, and
// formatting the output again gives the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_support.h"
#include "parse/lzyacclib.h"
#include "parse/parserfactory.h"

namespace qs::facadetest {
namespace {

struct ExpectedError {
  const char16_t* TokenText;
  int32_t Line;
  int32_t Column;  // the token's first column
};

struct Script {
  const char* Name;
  TDbVendor Vendor;
  const char16_t* Sql;
  // Text of the statement that does not parse; it must reach the output as written.
  const char16_t* Kept;
  std::vector<ExpectedError> Errors;
};

const Script Scripts[] = {
    {"mssql_queries", dbvMssql,
     u"-- report of orders\r\n"
     u"select o.id, o.total from orders o where o.total > 100 order by o.id;\r\n"
     u"\r\n"
     u"/* totals per customer */\r\n"
     u"select c.name, sum(o.total) as s from customers c join orders o on o.cid = c.id group by c.name\r\n"
     u"\r\n"
     u"update orders set total = total * 2 where id in (select id from old_orders);\r\n"
     u"select from where;\r\n"
     u"insert into log (msg) values ('done'); -- trailing note\r\n"
     u"delete from t where a = 1\r\n",
     u"select from where;",
     {{u"from", 8, 8}}},
    {"mssql_batch", dbvMssql,
     u"declare @x int\r\n"
     u"set @x = 5\r\n"
     u"if @x > 1\r\n"
     u"begin\r\n"
     u"  print 'big'   -- say it\r\n"
     u"  select @x\r\n"
     u"end\r\n"
     u"else\r\n"
     u"  select 0\r\n"
     u"go\r\n"
     u"\r\n"
     u"create table t1 (id int not null, name varchar(20) null)\r\n"
     u"go\r\n"
     u"update t1 set name = 'a\r\n  b' where id = 1 foo\r\n"
     u"exec sp_who\r\n",
     u"foo",
     {{u"foo", 15, 19}}},
    {"oracle_script", dbvOracle,
     u"-- oracle script\r\n"
     u"set serveroutput on\r\n"
     u"select e.ename, d.dname from emp e, dept d where e.deptno = d.deptno(+);\r\n"
     u"\r\n"
     u"/* a block */\r\n"
     u"begin\r\n"
     u"  dbms_output.put_line('hi');\r\n"
     u"end;\r\n"
     u"/\r\n"
     u"select from dual;\r\n"
     u"prompt done\r\n"
     u"update emp set sal = sal * 1.1 where deptno = 10;\r\n",
     u"select from dual;",
     {{u"from", 10, 8}}},
    {"oracle_ddl", dbvOracle,
     u"create table t (id number(10) not null, note varchar2(200));\r\n"
     u"\r\n"
     u"-- the view\r\n"
     u"create or replace view v as select id from t where note is not null;\r\n"
     u"insert into t values (1, 'two\r\nlines');\r\n"
     u"delete t where id = = 1;\r\n"
     u"commit;\r\n",
     u"delete t where id = = 1;",
     {{u"=", 7, 21}}},
    {"mysql_script", dbvMysql,
     u"-- users\r\n"
     u"select `id`, name from users where age > 18 limit 5;\r\n"
     u"\r\n"
     u"/* a broken one */\r\n"
     u"select a from where b = 1;\r\n"
     u"create table t2 (id int primary key, v varchar(10));\r\n"
     u"update users set name = 'z' where id = 2; -- done\r\n",
     u"select a from where b = 1;",
     {{u"where", 5, 15}}},
    {"msaccess_script", dbvMsaccess,
     u"-- access queries\r\n"
     u"select [Order ID], Amount from [Order Details] where Amount > #1/1/2020#;\r\n"
     u"\r\n"
     u"select * from where;\r\n"
     u"/* counts */\r\n"
     u"select Count(*) from Customers;\r\n"
     u"delete from Customers where Active = false;\r\n",
     u"select * from where;",
     {{u"where", 4, 15}}},
    {"generic_script", dbvGeneric,
     u"-- generic\r\n"
     u"select a, b from t where a = 1;\r\n"
     u"\r\n"
     u"select from t;\r\n"
     u"/* c */\r\n"
     u"update t set a = 2;\r\n"
     u"foo bar;\r\n"
     u"delete from t;\r\n",
     u"select from t;",
     {{u"from", 4, 8}, {u"foo", 7, 1}}},
};

bool HasSqlParser(TDbVendor Vendor) { return TLzParserFactory(Vendor).CreateSqlParser() != nullptr; }

std::u16string Format(TDbVendor Vendor, const std::u16string& Sql, int32_t& Errors,
                      std::unique_ptr<TVeldaParser>& Facade) {
  Facade = FacadeOver(Vendor, Sql);
  Errors = Facade->PrettyPrint();
  return Output(*Facade);
}

TEST(EndToEnd, ScriptsKeepEveryTokenReportTheirErrorsAndFormatStably) {
  FmtOptGuard guard;
  for (const Script& s : Scripts) {
    SCOPED_TRACE(s.Name);
    std::unique_ptr<TVeldaParser> f;
    int32_t errors = 0;
    const std::u16string out = Format(s.Vendor, s.Sql, errors, f);
    ASSERT_FALSE(out.empty());

    // The facade's own check: the output holds exactly the input's tokens and comments.
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(out);

    EXPECT_GT(errors, 0);
    EXPECT_NE(out.find(s.Kept), std::u16string::npos) << Narrow(out);
    // While a dialect's grammar is not built its statements stand as written, with an
    // entry each; the positions can only be checked against a grammar.
    if (HasSqlParser(s.Vendor)) {
      for (const ExpectedError& e : s.Errors) {
        bool found = false;
        for (int32_t i = 1; i <= f->ErrorCount; ++i) {
          const TSyntaxError& got = f->SyntaxErrors[i];
          if (got.TokenText == e.TokenText && got.Line == e.Line && got.Column == e.Column)
            found = true;
        }
        std::u16string all;
        f->GetErrorText(all);
        EXPECT_TRUE(found) << Narrow(e.TokenText) << " at " << e.Line << "," << e.Column
                           << " not among:\n" << Narrow(all);
      }
    }

    // Formatting the output again changes nothing.
    std::unique_ptr<TVeldaParser> again;
    int32_t againErrors = 0;
    const std::u16string second = Format(s.Vendor, out, againErrors, again);
    EXPECT_EQ(Narrow(second), Narrow(out));
    EXPECT_EQ(againErrors, errors);
  }
}

// Line breaks inside strings and quoted names are the SQL's data, and those inside block
// comments the user's text: indenting and folding the statement around them must not add
// blanks to them, and formatting the output again must not move them further.
TEST(EndToEnd, LineBreaksInsideStringsNamesAndCommentsStayAsWritten) {
  FmtOptGuard guard;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Literal;
    const char16_t* Keyword;  // printed in upper case once the statement was laid out
  } cases[] = {
      {dbvMssql, u"select a from t where b = (select c from u where d = 'x\r\n  y')",
       u"'x\r\n  y'", u"SELECT"},
      {dbvMysql, u"select a from t where b in (select c from u where d = 'one\r\ntwo');",
       u"'one\r\ntwo'", u"SELECT"},
      {dbvGeneric, u"update t set \"odd\r\nname\" = 1 where a = 2;", u"\"odd\r\nname\"", u"UPDATE"},
      {dbvMssql, u"select a from t where c in (select d /* p\r\n   q */ from u)",
       u"/* p\r\n   q */", u"SELECT"},
  };
  const struct {
    TLzCompactMode Mode;
    bool UseTab;
  } layouts[] = {{cpmnone, false}, {cpmugly, false}, {cpmnone, true}};
  for (const auto& layout : layouts) {
    GlobalFmtOpt->compactmode = layout.Mode;
    GlobalFmtOpt->usetab = layout.UseTab;
    for (const auto& c : cases) {
      SCOPED_TRACE(Narrow(c.Sql) + " mode " + std::to_string(layout.Mode) +
                   (layout.UseTab ? " tabs" : ""));
      auto f = FacadeOver(c.Vendor, c.Sql);
      EXPECT_EQ(f->PrettyPrint(), 0);
      const std::u16string out = Output(*f);
      EXPECT_NE(out.find(c.Literal), std::u16string::npos) << Narrow(out);
      // The statement was laid out, not passed through, and the tokens got their text back.
      EXPECT_NE(out.find(c.Keyword), std::u16string::npos) << Narrow(out);
      std::u16string msg;
      EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg);
      bool tokenKept = false;
      for (const TSourceToken* t : *f->SourceTokens) tokenKept |= t->Text == c.Literal;
      EXPECT_TRUE(tokenKept);
      auto again = FacadeOver(c.Vendor, out);
      again->PrettyPrint();
      EXPECT_EQ(Narrow(Output(*again)), Narrow(out));
    }
  }
}

// Comments written next to the following word or punctuation, under blanks and under tabs:
// a line comment keeps its own line (nothing after it is swallowed), no blank grows on the
// next run, and tabs change only the indentation, never where lines break.
TEST(EndToEnd, CommentsBeforeWordsAndPunctuationStayPutUnderBlanksAndTabs) {
  FmtOptGuard guard;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
  } cases[] = {
      {dbvMssql, u"select a -- first\r\n, b from t where c = 1 -- c\r\nand d = 2"},
      {dbvMssql, u"select a /* a */, b from t where c /* c */= 1 and f(* /* s */) > 0"},
      {dbvMssql, u"create procedure p @id/*k*/ int, @name int as exec q 1 /* one */, 2"},
      {dbvMssql, u"if @a = 1 -- cond\r\nbegin\r\n  update t set a = 1 -- a\r\n, b = 2\r\nend"},
      {dbvOracle, u"select a -- first\r\n, b from t where c /* c */= 1;"},
      {dbvMysql, u"select a -- first\r\n, b from t where c /* c */= 1;"},
  };
  auto layoutLines = [](const std::u16string& Text) {
    std::vector<std::u16string> lines;
    TTntStringList list;
    list.SetTextStr(Text);
    for (int32_t i = 0; i < list.Count(); ++i) {
      std::u16string line = list.Get(i);
      line.erase(0, line.find_first_not_of(u" \t") == std::u16string::npos
                        ? line.size()
                        : line.find_first_not_of(u" \t"));
      lines.push_back(line);
    }
    return lines;
  };
  for (const auto& c : cases) {
    std::vector<std::u16string> blankLines;
    for (int32_t tabSize : {0, 4, 3}) {
      SCOPED_TRACE(Narrow(c.Sql) + " tabsize " + std::to_string(tabSize));
      GlobalFmtOpt->usetab = tabSize > 0;
      GlobalFmtOpt->tabsize = tabSize > 0 ? tabSize : 2;
      auto f = FacadeOver(c.Vendor, c.Sql);
      EXPECT_EQ(f->PrettyPrint(), 0);
      const std::u16string out = Output(*f);
      std::u16string msg;
      EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(out);
      auto again = FacadeOver(c.Vendor, out);
      again->PrettyPrint();
      EXPECT_EQ(Narrow(Output(*again)), Narrow(out));
      if (tabSize == 0) {
        blankLines = layoutLines(out);
      } else {
        // Tab mode keeps one whitespace line before a Transact-SQL block's END.
        std::vector<std::u16string> lines = layoutLines(out);
        for (size_t i = 0; i + 1 < lines.size(); ++i)
          if (lines[i].empty() && lines[i + 1] == u"END") lines.erase(lines.begin() + i);
        EXPECT_EQ(lines, blankLines) << Narrow(out);
      }
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
