// The input options and the compact modes keep the SQL's data and give stable output:
// removed line breaks join only the breaks between tokens, and GO stays a batch separator
// alone on its line.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

// Formatting the output again gives the same text.
void ExpectFormatsToItself(TDbVendor Vendor, const std::u16string& Out) {
  auto again = FacadeOver(Vendor, Out);
  again->PrettyPrint();
  EXPECT_EQ(Narrow(Output(*again)), Narrow(Out));
}

// Whether Text has a line that is Want; with AroundBlanks, blanks before and after it count
// for nothing.
bool HasLine(const std::u16string& Text, const std::u16string& Want, bool AroundBlanks) {
  TTntStringList lines;
  lines.SetTextStr(Text);
  for (int32_t i = 0; i < lines.Count(); ++i) {
    std::u16string line = lines.Get(i);
    if (AroundBlanks) {
      const size_t from = line.find_first_not_of(u' ');
      line = from == std::u16string::npos ? std::u16string()
                                           : line.substr(from, line.find_last_not_of(u' ') - from + 1);
    }
    if (line == Want) return true;
  }
  return false;
}

// What Parse makes of the input lines once line breaks are removed.
std::u16string JoinedInput(TDbVendor Vendor, const std::u16string& Sql) {
  auto f = FacadeOver(Vendor, Sql);
  f->Parse();
  return f->SqlText->GetTextStr();
}

TEST(RemovedLineBreaks, OnlyBreaksBetweenTokensAreJoined) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Joined;
  } cases[] = {
      {dbvGeneric, u"SELECT 'a\r\nb'\r\nFROM t;", u"SELECT 'a\r\nb' FROM t;\r\n"},
      {dbvMssql, u"SELECT '\r\n\r\n' FROM t", u"SELECT '\r\n\r\n' FROM t\r\n"},
      {dbvMssql, u"SELECT [odd\r\nname]\r\nFROM t", u"SELECT [odd\r\nname] FROM t\r\n"},
      {dbvOracle, u"select \"odd\r\nname\"\r\nfrom t;", u"select \"odd\r\nname\" from t;\r\n"},
      {dbvMysql, u"select `odd\r\nname`\r\nfrom t;", u"select `odd\r\nname` from t;\r\n"},
      {dbvMsaccess, u"select a\r\nfrom t\r\nwhere b = 'x\r\ny'", u"select a from t where b = 'x\r\ny'\r\n"},
      {dbvMssql, u"/* one\r\ntwo */\r\nselect 1", u"/* one\r\ntwo */ select 1\r\n"},
      {dbvGeneric, u"select a -- note\r\nfrom t\r\nwhere b = 1", u"select a -- note\r\nfrom t where b = 1\r\n"},
      // A SQL*Plus line ends its open quote at the line end, as the tokenizer reads it, and
      // keeps its own line.
      {dbvOracle, u"prompt it's\r\nselect 'a\r\nb' from dual;", u"prompt it's\r\nselect 'a\r\nb' from dual;\r\n"},
      // SQL*Plus commands and the "/" that ends a PL/SQL unit run to their line end.
      {dbvOracle, u"prompt hello\r\nselect a\r\nfrom dual;", u"prompt hello\r\nselect a from dual;\r\n"},
      {dbvOracle, u"select 1\r\nfrom dual;\r\nrem note\r\nselect 2\r\nfrom dual;",
       u"select 1 from dual;\r\nrem note\r\nselect 2 from dual;\r\n"},
      {dbvOracle, u"set serveroutput on\r\nbegin\r\nnull;\r\nend;\r\n/\r\nselect 1\r\nfrom dual;",
       u"set serveroutput on\r\nbegin null; end;\r\n/\r\nselect 1 from dual;\r\n"},
      {dbvOracle, u"@script.sql\r\n@@other.sql\r\nselect 1\r\nfrom dual;",
       u"@script.sql\r\n@@other.sql\r\nselect 1 from dual;\r\n"},
      {dbvOracle, u"prompt a -\r\nb\r\nselect 1\r\nfrom dual;", u"prompt a -\r\nb\r\nselect 1 from dual;\r\n"},
      // SET inside a statement is no command.
      {dbvOracle, u"update t\r\nset a = 1;", u"update t set a = 1;\r\n"},
      {dbvMysql, u"select a -- note\r\nfrom t\r\nwhere b = 1;", u"select a -- note\r\nfrom t where b = 1;\r\n"},
      {dbvMsaccess, u"select a -- note\r\nfrom t\r\nwhere b = 1", u"select a -- note\r\nfrom t where b = 1\r\n"},
      // An unclosed string runs to the end: nothing after its start is joined.
      {dbvGeneric, u"select a\r\nfrom t where b = 'x\r\ny", u"select a from t where b = 'x\r\ny\r\n"},
      // GO separates batches only alone on its line.
      {dbvMssql, u"select 1\r\nGO\r\nselect 2\r\nfrom t\r\ngo 3\r\nselect 4",
       u"select 1\r\nGO\r\nselect 2 from t\r\ngo 3\r\nselect 4\r\n"},
      {dbvGeneric, u"select 1\r\ngo\r\nselect 2\r\nfrom t", u"select 1\r\ngo\r\nselect 2 from t\r\n"},
      // Words a blank or tab already keeps apart get no second blank.
      {dbvMssql, u"select a \r\nfrom t\r\n  where b = 1\t\r\nand c = 2",
       u"select a from t  where b = 1\tand c = 2\r\n"},
      // A line of blanks alone adds none of them; inside a string it is the string's.
      {dbvOracle, u"begin null; -- c\r\n  \r\n  null;\r\nend;", u"begin null; -- c\r\n  null; end;\r\n"},
      {dbvOracle, u"select 1\r\nfrom dual; /*c*/\r\n  \r\n  exit\r\nselect 2\r\nfrom dual;",
       u"select 1 from dual; /*c*/\r\n  exit\r\nselect 2 from dual;\r\n"},
      // EXIT inside a unit is PL/SQL, no command line.
      {dbvOracle, u"begin\r\n  x := 1; /*c*/\r\n  \r\n  exit;\r\nend;",
       u"begin  x := 1; /*c*/  exit; end;\r\n"},
      {dbvMssql, u"select 'a\r\n  \r\nb'\r\n  \r\nfrom t", u"select 'a\r\n  \r\nb' from t\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    EXPECT_EQ(Narrow(JoinedInput(c.Vendor, c.Sql)), Narrow(c.Joined));
  }
}

// Transact-SQL keeps DBCC, DROP and the like as their words up to a line that begins with a
// statement's first word, and a SET option up to its line end: the line end that ends one stays,
// the others are joined.
TEST(RemovedLineBreaks, KeptStatementsKeepTheLineEndThatEndsThem) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Joined;
  } cases[] = {
      {dbvMssql, u"drop table t\r\nselect 1\r\nfrom t", u"drop table t\r\nselect 1 from t\r\n"},
      {dbvGeneric, u"select 1\r\ndrop table t\r\nselect 2\r\nfrom t",
       u"select 1 drop table t\r\nselect 2 from t\r\n"},
      // Over lines that begin with no statement's first word a kept statement runs on.
      {dbvMssql, u"dbcc checkdb\r\nwith no_infomsgs\r\nselect 1", u"dbcc checkdb with no_infomsgs\r\nselect 1\r\n"},
      {dbvMssql, u"begin\r\ndbcc x\r\nend", u"begin dbcc x\r\nend\r\n"},
      {dbvMssql, u"if @a = 1\r\nbackup database d to disk = @f\r\nelse\r\nprint 1",
       u"if @a = 1 backup database d to disk = @f else\r\nprint 1\r\n"},
      // The first line end after its last word ends it; comments after it go on.
      {dbvMssql, u"goto done\r\n/* note */\r\n\r\nreturn", u"goto done\r\n/* note */ return\r\n"},
      // A SET option ends at its line end, before a statement's first word anyway.
      {dbvMssql, u"if @a = 1\r\nset nocount on\r\nelse\r\nset nocount off",
       u"if @a = 1 set nocount on\r\nelse set nocount off\r\n"},
      {dbvMssql, u"set nocount on\r\nselect 1\r\nfrom t", u"set nocount on select 1 from t\r\n"},
      {dbvMssql, u"create trigger tr on t after update as\r\nset nocount on\r\n(select 1)",
       u"create trigger tr on t after update as set nocount on\r\n(select 1)\r\n"},
      // An assignment, and the SET of an UPDATE, are no SET options.
      {dbvMssql, u"set @v = 1\r\n+ 2", u"set @v = 1 + 2\r\n"},
      {dbvMssql, u"update t\r\nset a = 1\r\nwhere b = 2", u"update t set a = 1 where b = 2\r\n"},
      {dbvMssql, u"update top (5) percent dbo..t with (rowlock)\r\nset a = 1\r\nwhere b = 2",
       u"update top (5) percent dbo..t with (rowlock) set a = 1 where b = 2\r\n"},
      // Read from the words alone, a DROP inside ALTER TABLE keeps its line end too.
      {dbvMssql, u"alter table t drop column c\r\nselect 1", u"alter table t drop column c\r\nselect 1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    EXPECT_EQ(Narrow(JoinedInput(c.Vendor, c.Sql)), Narrow(c.Joined));
  }
}

// Text kept as written that the layout ends a line after (the second FROM of a DELETE) ends
// without the blanks that followed it, and formatted with the lines joined, its output
// formats to itself: no run adds a blank before that line end.
TEST(RemovedLineBreaks, KeptTextAtALineEndDoesNotGrow) {
  FmtOptGuard guard;
  for (bool joined : {false, true}) {
    GlobalFmtOpt->removelinebreakbeforeparse = joined;
    for (TDbVendor vendor : {dbvMssql, dbvMsaccess, dbvGeneric}) {
      for (const char16_t* sql : {u"delete t from t join u on t.a = u.a where u.b = 1",
                                  u"delete t from t join u on t.a = u.a  \r\n  where u.b = 1",
                                  u"delete t from t /*a*/ join u --b\r\n on t.a = u.a\t\r\nwhere u.b = 1"}) {
        SCOPED_TRACE(testing::Message() << vendor << (joined ? " joined " : " ") << Narrow(sql));
        auto f = FacadeOver(vendor, sql);
        f->PrettyPrint();
        const std::u16string out = Output(*f);
        EXPECT_NE(out.find(u"u.a\r\nWHERE"), std::u16string::npos) << Narrow(out);
        ExpectFormatsToItself(vendor, out);
      }
    }
  }
}

// A text of one line has nothing to join, but in the compact modes its line comments are
// wrapped as on a text of many lines: its output, which ends in a line break, formats to
// itself, a statement kept for its error included.
TEST(RemovedLineBreaks, OneLineWrapsItsLineCommentsAsManyLinesDo) {
  FmtOptGuard guard;
  for (TLzCompactMode mode : {cpmugly, cpmpp}) {
    for (TDbVendor vendor : {dbvMssql, dbvOracle, dbvMysql, dbvGeneric}) {
      for (const char16_t* sql : {u"insert into t (a, b) values (1 -- c, 2);",
                                  u"insert into t (a, b) values (1 -- c, 2);\r\n",
                                  u"select a -- c\r\n"}) {
        SCOPED_TRACE(testing::Message() << vendor << " " << int(mode) << " " << Narrow(sql));
        *GlobalFmtOpt = TLzFmtOpt();
        GlobalFmtOpt->Setdatabase(vendor);
        GlobalFmtOpt->removelinebreakbeforeparse = true;
        GlobalFmtOpt->compactmode = mode;
        auto f = FacadeOver(vendor, sql);
        f->PrettyPrint();
        const std::u16string out = Output(*f);
        EXPECT_NE(out.find(u"/* -- c"), std::u16string::npos) << Narrow(out);
        ExpectFormatsToItself(vendor, out);
      }
    }
  }
}

// Formatted with the lines joined, a block whose statements end in line comments keeps its
// lines; the empty lines the layout writes indented between statements must not move the
// statement after them, nor a kept statement's later lines, on the next run.
TEST(RemovedLineBreaks, IndentedEmptyLinesDoNotMoveTheNextLine) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const char16_t* sql =
      u"begin -- c\r\n  for r in (select a from t) loop -- c\r\n    null; -- c\r\n"
      u"  end loop; -- c\r\n  select a into v from t -- c\r\n      for update skip locked; -- c\r\n"
      u"end; -- c\r\n/\r\n";
  auto f = FacadeOver(dbvOracle, sql);
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  EXPECT_NE(out.find(u"\r\n      FOR UPDATE skip locked"), std::u16string::npos) << Narrow(out);
  ExpectFormatsToItself(dbvOracle, out);
}

// Formatted with the lines joined, a multi-line literal comes out as written and the output
// formats to itself.
TEST(RemovedLineBreaks, FormattedOutputKeepsLiteralsAndIsStable) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Literal;
  } cases[] = {
      {dbvMssql, u"SELECT 'a\r\nb'\r\nFROM t", u"'a\r\nb'"},
      {dbvOracle, u"select '\r\n\r\n'\r\nfrom dual;", u"'\r\n\r\n'"},
      {dbvMysql, u"select `x\r\n y`\r\nfrom t;", u"`x\r\n y`"},
      {dbvGeneric, u"update t\r\nset \"a\r\nb\" = 1;", u"\"a\r\nb\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    auto f = FacadeOver(c.Vendor, c.Sql);
    EXPECT_EQ(f->PrettyPrint(), 0);
    const std::u16string out = Output(*f);
    EXPECT_NE(out.find(c.Literal), std::u16string::npos) << Narrow(out);
    ExpectFormatsToItself(c.Vendor, out);
  }
}

// The formatted lines keep a literal's or comment's line breaks inside a line. Handed back to
// a facade as its input lines, they read as the text they hold: formatted again with the
// lines joined, nothing changes.
TEST(RemovedLineBreaks, FormattedLinesGivenBackAsInputFormatToThemselves) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const std::u16string sql =
      u"-- head\r\n/* block\r\n   comment */\r\nSELECT a , b -- trailing\r\n  FROM t /* mid */ WHERE x = 'l\nm';\r\n";
  for (TDbVendor v : {dbvMssql, dbvOracle, dbvMysql, dbvGeneric}) {
    SCOPED_TRACE(int(v));
    auto first = FacadeOver(v, sql);
    first->PrettyPrint();
    TVeldaParser second(v);
    second.SqlText->Assign(*first->FormattedSqlText);
    second.PrettyPrint();
    EXPECT_EQ(Narrow(Output(second)), Narrow(Output(*first)));
    EXPECT_TRUE(KeepsEveryToken(second));
  }
}

// Formatted with the lines joined, a line-bound command stays a line of its own, every token
// of the script reaches the output and the output formats to itself.
TEST(RemovedLineBreaks, LineBoundCommandsKeepTheirLinesWhenFormatted) {
  FmtOptGuard guard;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    std::vector<std::u16string> Lines;  // each alone on a line of the output
  } cases[] = {
      {dbvOracle,
       u"prompt hello\r\nselect a\r\nfrom dual;\r\nrem it's a note\r\nselect b\r\nfrom dual;",
       {u"prompt hello", u"rem it's a note"}},
      {dbvOracle,
       u"set serveroutput on\r\nbegin\r\n  null;\r\nend;\r\n/\r\n@script.sql\r\nselect 1\r\nfrom dual;",
       {u"set serveroutput on", u"/", u"@script.sql"}},
      {dbvOracle, u"create or replace procedure p is\r\nbegin\r\n  null;\r\nend;\r\n/\r\n"
                  u"create or replace procedure q is\r\nbegin\r\n  null;\r\nend;\r\n/\r\n",
       {u"/"}},
      {dbvMssql, u"select a\r\nfrom t\r\nGO\r\nselect b -- note\r\nfrom t", {u"GO"}},
      // Comments before the command, on its line or on lines of their own: the output
      // puts them on lines of their own, which the next run must not join to the statement.
      {dbvOracle, u"begin\r\n  null;\r\nend;\r\n/* c */ /\r\nselect 1\r\nfrom dual;", {u"/"}},
      {dbvOracle, u"begin\r\n  null;\r\nend;\r\n/* c */\r\n\r\n/* d */\r\n/", {u"/"}},
      // GO with a repeat count: the count stays on GO's line.
      {dbvMssql, u"select 1\r\nGO 3\r\nselect 2\r\nfrom t", {u"GO 3"}},
      {dbvGeneric, u"select 1\ngo 12\nselect 2\n", {u"go 12"}},
      {dbvMysql, u"select a -- note\r\nfrom t\r\nwhere b = 1;", {}},
      {dbvMsaccess, u"select a -- note\r\nfrom t\r\nwhere b = 1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    auto f = FacadeOver(c.Vendor, c.Sql);
    f->PrettyPrint();
    const std::u16string out = Output(*f);
    EXPECT_TRUE(KeepsEveryToken(*f));
    for (const std::u16string& want : c.Lines)
      EXPECT_TRUE(HasLine(out, want, true)) << Narrow(want) << " not alone on a line of\n" << Narrow(out);
    ExpectFormatsToItself(c.Vendor, out);
  }
}

// In the folding compact mode a SQL*Plus line whose quote runs to the line end keeps the
// blanks and tabs at its end: they are the quoted text's. The output formats to itself.
TEST(CompactModes, QuotesRunningToTheLineEndKeepTheirBlanks) {
  FmtOptGuard guard;
  const struct {
    const char16_t* Sql;
    std::vector<std::u16string> Lines;  // each a whole line of the output
  } cases[] = {
      {u"PROMPT 'abc  \r\nselect a from t;\r\nPROMPT 'x\t\r\nselect b\r\nfrom u;\r\n",
       {u"PROMPT 'abc  ", u"PROMPT 'x\t"}},
      {u"/* note */\r\nPROMPT 'abc \t \r\nselect a\r\nfrom t;", {u"PROMPT 'abc \t "}},
      {u"select a from t;\r\n-- note\r\nprompt \"it  \r\nselect 1 from dual;", {u"prompt \"it  "}},
  };
  for (int32_t length : {1, 30, 80}) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(dbvOracle);
    GlobalFmtOpt->compactmode = cpmugly;
    GlobalFmtOpt->maxlengthperline = length;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "length " << length << "\n" << Narrow(c.Sql));
      auto f = FacadeOver(dbvOracle, c.Sql);
      f->PrettyPrint();
      const std::u16string out = Output(*f);
      EXPECT_TRUE(KeepsEveryToken(*f));
      for (const std::u16string& want : c.Lines)
        EXPECT_TRUE(HasLine(out, want, false)) << Narrow(want) << " not a line of\n" << Narrow(out);
      ExpectFormatsToItself(dbvOracle, out);
    }
  }
}

// MSSQL scripts whose routines the grammar does not take, with line comments inside and GO
// between the batches, in every compact mode, line length and with line breaks removed:
// every GO stays alone on its line and the output formats to itself. Only a line comment
// the input has after GO may stay there; the compact modes, which wrap it as a block
// comment, move it to the next line.
TEST(CompactModes, GoStaysAloneAndOutputIsStable) {
  FmtOptGuard guard;
  const char16_t* scripts[] = {
      u"CREATE FUNCTION f (@d datetime) RETURNS INT WITH EXECUTE AS CALLER AS\r\n"
      u"BEGIN\r\n  -- the year of a date\r\n  RETURN YEAR(@d)\r\nEND;\r\nGO\r\n"
      u"CREATE PROCEDURE p @a int AS\r\nBEGIN\r\n  SELECT a, b -- pick\r\n  FROM t WHERE a = @a\r\nEND\r\nGO\r\n"
      u"CREATE FUNCTION g (@x int) RETURNS INT AS\r\nBEGIN\r\n  RETURN @x + 1 -- next\r\nEND\r\nGO\r\n",
      u"CREATE FUNCTION dbo.f (@d datetime) RETURNS INT WITH EXECUTE AS CALLER AS BEGIN\r\n"
      u"  DECLARE @r INT -- result\r\n  SET @r = DATEPART(year, @d) /* block\r\n  comment */\r\n"
      u"  RETURN @r\r\nEND;\r\nGO\r\n-- second batch\r\n"
      u"CREATE FUNCTION dbo.g (@d datetime) RETURNS INT WITH EXECUTE AS CALLER AS BEGIN\r\n"
      u"  RETURN 1 -- one\r\nEND;\r\nGO\r\nSELECT 'x\r\ny' AS s FROM t -- end\r\nGO\r\n",
      u"CREATE FUNCTION f (@d datetime) RETURNS INT WITH EXECUTE AS CALLER AS BEGIN RETURN 1 END; -- c\r\n"
      u"GO\r\nCREATE PROCEDURE q AS\r\nBEGIN\r\n  -- comment only\r\n  SELECT 1\r\nEND\r\nGO\r\n"
      u"CREATE FUNCTION h (@d datetime) RETURNS TABLE WITH EXECUTE AS CALLER AS RETURN (SELECT a FROM t -- c\r\n"
      u"WHERE b = 1);\r\nGO\r\n",
      u"SELECT 1\r\nGO -- after go\r\nSELECT 2\r\ngo\r\n-- own line\r\n/* and a block */\r\nSELECT 3\r\n"
      u"GO -- again\r\nSELECT 4\r\n",
  };
  // Strict: no comment may follow GO on its line.
  auto goLines = [](const std::u16string& Text, bool Strict) {
    int n = 0;
    TTntStringList lines;
    lines.SetTextStr(Text);
    for (int32_t i = 0; i < lines.Count(); ++i) {
      const std::u16string line = lines.Get(i);
      // The scripts hold no comment that ends on a later line.
      const size_t start = line.find_first_not_of(u' ');
      if (start != std::u16string::npos &&
          (line.compare(start, 2, u"/*") == 0 || line.compare(start, 2, u"--") == 0))
        continue;
      const size_t at = LzUpperCase(line).find(u"GO");
      if (at == std::u16string::npos) continue;
      const bool word = (at == 0 || line[at - 1] == u' ') &&
                        (at + 2 == line.size() || line[at + 2] == u' ' || line[at + 2] == u';');
      if (!word) continue;
      // Alone on its line: only blanks before it, and nothing after it but, where the
      // input had one, a line comment; or a block comment left as written.
      const std::u16string after = line.substr(at + 2);
      const size_t rest = after.find_first_not_of(u' ');
      const bool asWritten = !Strict && rest != std::u16string::npos &&
                             (after.compare(rest, 2, u"--") == 0 || after.compare(rest, 2, u"/*") == 0);
      EXPECT_TRUE(line.find_first_not_of(u' ') == at && (rest == std::u16string::npos || asWritten))
          << Narrow(line);
      ++n;
    }
    return n;
  };
  for (bool removeBreaks : {false, true}) {
    for (TLzCompactMode mode : {cpmnone, cpmugly, cpmpp}) {
      for (int32_t length : {1, 30, 80}) {
        GlobalFmtOpt->removelinebreakbeforeparse = removeBreaks;
        GlobalFmtOpt->compactmode = mode;
        GlobalFmtOpt->maxlengthperline = length;
        for (const char16_t* sql : scripts) {
          SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " length " << length
                                          << (removeBreaks ? " joined" : "") << "\n"
                                          << Narrow(sql));
          auto f = FacadeOver(dbvMssql, sql);
          f->PrettyPrint();
          const std::u16string out = Output(*f);
          EXPECT_EQ(goLines(out, mode != cpmnone), goLines(sql, false)) << Narrow(out);
          ExpectFormatsToItself(dbvMssql, out);
        }
      }
    }
  }
}

// An input handed over as one text whose lines all end in CR LF, with room to spare, is
// kept as the list's storage and read in place; the joining modes rewrite its lines while
// they are read. It formats exactly as the same lines added one by one.
TEST(RemovedLineBreaks, InputTakenAsOneTextFormatsAsItsLines) {
  FmtOptGuard guard;
  const std::u16string sql =
      u"select a -- first\r\n  from t -- second\r\nwhere b = 'x\r\ny'; -- third\r\n"
      u"update t set a = 1 /* c\r\n d */ where b = 2;\r\n";
  for (TLzCompactMode mode : {cpmnone, cpmugly, cpmpp}) {
    for (bool removeBreaks : {false, true}) {
      GlobalFmtOpt->compactmode = mode;
      GlobalFmtOpt->removelinebreakbeforeparse = removeBreaks;
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << (removeBreaks ? " joined" : ""));
      TVeldaParser byLines(dbvOracle), whole(dbvOracle);
      for (const std::u16string& line : SplitTextLines(sql)) byLines.SqlText->Add(line);
      std::u16string text = sql;
      text.reserve(text.size() * 2);
      whole.SqlText->SetTextStr(std::move(text));
      EXPECT_EQ(whole.PrettyPrint(), byLines.PrettyPrint());
      const std::u16string out = Output(whole);
      EXPECT_EQ(out, Output(byLines));
      std::u16string msg;
      EXPECT_EQ(whole.VerifyFormatted(msg), 0) << Narrow(msg);
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
