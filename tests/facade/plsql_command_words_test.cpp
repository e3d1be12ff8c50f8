// Words that start a SQL*Plus command line at top level are ordinary PL/SQL inside a unit: a
// string or quoted name after them may span lines there, as anywhere in PL/SQL. Outside
// units the command lines keep ending an open quote at their line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/format_cases.h"
#include "facade_noloss_support.h"
#include "statementstructure/plsqlstatement.h"

namespace qs::facadetest {
namespace {

namespace fs = std::filesystem;

bool HasToken(const TVeldaParser& F, std::u16string_view Text) {
  for (const TSourceToken* t : *F.SourceTokens)
    if (t->Text.view() == Text) return true;
  return false;
}

struct Options {
  const char* Name;
  void (*Apply)(TLzFmtOpt&);
};

const Options OptionSets[] = {
    {"default", [](TLzFmtOpt&) {}},
    {"ugly", [](TLzFmtOpt& o) { o.compactmode = cpmugly; }},
    {"compactpp", [](TLzFmtOpt& o) { o.compactmode = cpmpp; }},
};

// Formats Sql (lines end in CR LF) and checks that Literal is read whole, that the output
// keeps every token and formats to itself, and that an error is reported only where the
// grammar Refuses the text (which is then written as it stands).
void ExpectFormatsWhole(const std::u16string& Sql, const std::u16string& Literal, bool Refused) {
  for (const Options& o : OptionSets) {
    SCOPED_TRACE(o.Name);
    FmtOptGuard guard;
    o.Apply(*GlobalFmtOpt);
    TVeldaParser f(dbvOracle);
    f.SqlText->SetTextStr(Sql);
    EXPECT_EQ(f.PrettyPrint() != 0, Refused);
    EXPECT_TRUE(HasToken(f, Literal)) << "not read as one token: " << Shown(Literal);
    EXPECT_EQ(Hints(f).empty(), !Refused);
    EXPECT_TRUE(KeepsEveryToken(f));
    const std::u16string out = f.GetFormattedSqlText().GetTextStr();
    TVeldaParser again(dbvOracle);
    again.SqlText->SetTextStr(out);
    again.PrettyPrint();
    EXPECT_EQ(Shown(again.GetFormattedSqlText().GetTextStr()), Shown(out)) << "second pass differs";
  }
}

// Every place of a unit where a statement starts a line, each with a word of the command
// table (as the statement's keyword or as a name) and a literal over two lines after it.
TEST(PlsqlCommandWords, StringsAfterThemSpanLinesInEveryPartOfAUnit) {
  const struct {
    const char* Name;
    const char16_t* Sql;
    const char16_t* Literal;
    bool Refused = false;
  } cases[] = {
      {"exit when, in a loop",
       u"begin\r\n  loop\r\n    null;\r\n    exit when s = 'p\r\nq';\r\n  end loop;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"exit with a label",
       u"begin\r\n  <<outer>>\r\n  loop\r\n    null;\r\n    EXIT outer WHEN s = 'p\r\nq';\r\n"
       u"  end loop outer;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"set transaction",
       u"begin\r\n  commit;\r\n  set transaction read only; x := 'p\r\nq';\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"declare section",
       u"declare\r\n  i integer;\r\n  c varchar2(9) := 'p\r\nq';\r\nbegin\r\n  null;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"procedure",
       u"create or replace procedure p is\r\n  n number;\r\nbegin\r\n  n := 1;\r\n"
       u"  print('p\r\nq');\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"function",
       u"create function f return varchar2 as\r\n  n number;\r\n  col varchar2(9);\r\nbegin\r\n"
       u"  null;\r\n  col := 'p\r\nq';\r\n  return col;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"package specification",
       u"create package k as\r\n  n number;\r\n  define constant varchar2(9) := 'p\r\nq';\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"package body",
       u"create or replace package body k as\r\n  procedure p is\r\n  begin\r\n    null;\r\n"
       u"    prompt('p\r\nq');\r\n  end;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"trigger",
       u"create or replace trigger t before insert on x for each row\r\nbegin\r\n  :new.a := 1;\r\n"
       u"  host := 'p\r\nq';\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"nested block",
       u"begin\r\n  null;\r\n  begin\r\n    null;\r\n    input := 'p\r\nq';\r\n  end;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"while loop",
       u"begin\r\n  while x loop\r\n    null;\r\n    l := l || 'p\r\nq';\r\n  end loop;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"for loop",
       u"begin\r\n  for r in 1 .. 2 loop\r\n    null;\r\n    show(r, 'p\r\nq');\r\n  end loop;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"if branches",
       u"begin\r\n  if x then\r\n    null;\r\n    run('p\r\nq');\r\n  elsif y then\r\n    null;\r\n"
       u"    save := 'r\r\ns';\r\n  else\r\n    null;\r\n    get := 't\r\nu';\r\n  end if;\r\nend;\r\n/\r\n",
       u"'t\r\nu'"},
      {"case statement",
       u"begin\r\n  case x\r\n    when 1 then\r\n      null;\r\n      spool('p\r\nq');\r\n  end case;\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"exception handler",
       u"begin\r\n  null;\r\nexception\r\n  when others then\r\n    null;\r\n    pause('p\r\nq');\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"unit opened by a label (which the grammar refuses)",
       u"<<top>>\r\nbegin\r\n  null;\r\n  a := 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'", true},
      {"line comments on the lines",
       u"begin\r\n  null; -- it's\r\n  i := 1; -- one\r\n  exit when s = 'p\r\nq'; -- two\r\nend;\r\n/\r\n",
       u"'p\r\nq'"},
      {"after other text on its line",
       u"begin\r\n  loop\r\n    null; exit when s = 'p\r\nq';\r\n  end loop;\r\nend;\r\n/\r\n", u"'p\r\nq'"},
      {"unit after a statement on the same line",
       u"select 1 from dual; begin\r\n  null;\r\n  accept := 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'"},
      {"unit after a line no statement takes",
       u"foo bar\r\nbegin\r\n  null;\r\n  compute := 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'", true},
      {"unit after a query in parentheses",
       u"(\r\nselect 1 from dual);\r\nbegin\r\n  null;\r\n  r := 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'"},
      {"unit after a parenthesis that starts nothing",
       u"( 1 )\r\nbegin\r\n  null;\r\n  clear := 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'", true},
      {"quoted name",
       u"begin\r\n  loop\r\n    null;\r\n    exit when \"p\r\nq\" = 1;\r\n  end loop;\r\nend;\r\n/\r\n",
       u"\"p\r\nq\""},
      {"execute immediate",
       u"begin\r\n  null;\r\n  execute immediate 'p\r\nq';\r\nend;\r\n/\r\n", u"'p\r\nq'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectFormatsWhole(c.Sql, c.Literal, c.Refused);
  }
}

// Outside units the words still start command lines, whose open quote ends with the line:
// after a unit ended by "/" or by "." alone, after statements that begin with CREATE but
// are no unit, and at the start of the input.
TEST(PlsqlCommandWords, CommandLinesOutsideUnitsStillEndAtTheirLineEnd) {
  const struct {
    const char* Name;
    const char16_t* Sql;
    std::vector<TSqlStatementType> Types;
  } cases[] = {
      {"after a slash",
       u"begin\r\n  null;\r\nend;\r\n/\r\nprompt it's\r\nselect 1 from dual;\r\n",
       {sstplsql_block, sstSqlplusCmd, sstSqlplusCmd, sstSelect}},
      {"after a period line",
       u"begin\r\n  null;\r\nend;\r\n.\r\nselect 1 from dual;\r\nprompt it's\r\nselect 2 from dual;\r\n",
       {sstplsql_block, sstSqlplusCmd, sstSelect, sstSqlplusCmd, sstSelect}},
      {"after a create that is no unit",
       u"create or replace view v as select 1 x from dual;\r\nprompt it's\r\nselect 1 from dual;\r\n",
       {sstUnknown, sstSqlplusCmd, sstSelect}},
      {"first line",
       u"exit when it's\r\nselect 1 from dual;\r\n", {sstSqlplusCmd, sstSelect}},
      {"execute",
       u"execute p('a\r\nselect 1 from dual;\r\n", {sstSqlplusCmd, sstSelect}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto f = FacadeOver(dbvOracle, c.Sql);
    EXPECT_EQ(f->Parse(), 0);
    std::vector<TSqlStatementType> types;
    for (int32_t i = 0; i < f->SqlStatements->Count(); ++i)
      types.push_back(f->SqlStatements->Items(i)->SqlStatementType);
    // The view's own type is the splitter's business; only its place counts here.
    if (types.size() == c.Types.size() && c.Types[0] == sstUnknown) types[0] = sstUnknown;
    EXPECT_EQ(types, c.Types);
    EXPECT_EQ(f->PrettyPrint(), 0);
    EXPECT_TRUE(KeepsEveryToken(*f));
  }
}

// The tokenizer and the splitter agree on where units stand: no token of a unit is left
// marked as part of a command line, in any PL/SQL fixture.
TEST(PlsqlCommandWords, NoUnitTokenIsPartOfACommandLine) {
  const fs::path dir = fs::path(QS_TEST_DATA) / "format" / "plsql";
  int units = 0;
  for (const std::string& name : testsupport::CaseNames(dir)) {
    SCOPED_TRACE(name);
    auto f = FacadeOver(dbvOracle, W(ReadFile((dir / (name + ".sql")).string())));
    f->Parse();
    for (int32_t i = 0; i < f->SqlStatements->Count(); ++i) {
      TCustomSqlStatement* s = f->SqlStatements->Items(i);
      if (!dynamic_cast<TPlsqlStatement*>(s)) continue;
      ++units;
      for (const TSourceToken* t : *s->SourceTokens)
        EXPECT_EQ(t->InSqlplusCmd, 0) << "(" << t->LineNo << "," << t->ColumnNo << ") " << Shown(t->Text.str());
    }
  }
  EXPECT_GT(units, 0);
}

}  // namespace
}  // namespace qs::facadetest
