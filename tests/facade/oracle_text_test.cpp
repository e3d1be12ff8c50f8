// Oracle text is read as Oracle and SQL*Plus read it: a q'[...]' string holds quotes, line
// breaks and comment openers; a substitution variable written against name characters makes
// one name with them, and the period after its name goes with it; a SQL*Plus command line
// opens no comment past its end; text kept as written after a keyword that a line comment
// ends stays where it stands. In every layout the output, read by SQL*Plus and Oracle's rules
// apart from our lexer, gives the input's tokens, and formatting it again gives the same text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "oracle_read.h"

namespace qs::facadetest {
namespace {

// The default layout and those that move line ends: both compact modes and the joining of
// lines before parsing.
const std::vector<Options>& Layouts() {
  static const std::vector<Options> sets = DefaultAndLineLayouts();
  return sets;
}

Run Format(const Options& L, const std::u16string& Sql) { return FormatIn(dbvOracle, L, Sql); }

// Sql formats in every layout, with LF and with CR LF line breaks, to text that SQL*Plus and
// Oracle read as they read Sql, with Errors error entries; the output formats to itself.
void ExpectFormatsAsOracleReadsIt(const std::u16string& Sql, int32_t Errors = 0) {
  FmtOptGuard guard;
  for (const std::u16string& text : {Sql, WithCrLf(Sql)}) {
    for (const Options& layout : Layouts()) {
      SCOPED_TRACE(layout.Name);
      SCOPED_TRACE("input: " + Shown(text));
      ExpectReadAlikeAndStable(dbvOracle, layout, text, ReadsAsOracleDoes, Errors);
    }
  }
}

TEST(OracleText, QQuotedStringsAreStrings) {
  const char16_t* cases[] = {
      u"update t set msg = q'{don't}' where id = 1;\ninsert into log values ('a;b');\n",
      u"select q'[it's]', Q'<a>b>', nq'(x(y))', NQ'!wo'n!', Nq'#''#' from dual;\n",
      u"insert into t values (q'{line one\nline two's -- no comment\n/* nor this */}', 'x');\n"
      u"select 'a\nb' from dual;\n",
      u"update t set a = q'#a;b#', b = q'||' where c = q'~'~' -- c\n  and d = 'e''f';\n",
      u"delete from t where a = q'[x]' or b = nq'<'>';\nselect 'a;' || ';b' from dual;\n",
      u"begin\n  dbms_output.put_line(q'!It's done; -- ok!');\n  x := nq'[a]b]' || 'c';\nend;\n/\n"
      u"select 'x\ny' from dual;\n",
      u"create or replace procedure p is\nbegin\n  insert into t values (q'{it's\n}', 1);\nend;\n/\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsOracleReadsIt(sql);
}

TEST(OracleText, SubstitutionVariablesStayGluedToTheirNames) {
  const char16_t* cases[] = {
      u"select * from emp_&yr;\n",
      u"select &col.||'x' from dual;\n",
      u"select * from &owner..emp where id = &&id;\n",
      u"select e.&col, &tab._hist.c from &&schema..t_&yr. e;\n",
      u"update t_&yr set a = &v.1, b = &a&b where c = &t .d;\n",
      u"insert into &owner..log_&&yr (a) values ('&v');\n",
      u"select a from t where b = &v. and c = x&v.y;\n",
      u"begin\n  p_&v.(1);\n  x := &&n. + 1;\nend;\n/\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsOracleReadsIt(sql);
}

TEST(OracleText, CommandLinesOpenNoCommentPastTheirEnd) {
  const char16_t* cases[] = {
      u"prompt /* loading\nselect 'a\nb' from dual;\nselect 1 from dual;\n",
      u"remark see /* notes\ninsert into t values ('x\ny');\n/* a real\ncomment */\nselect 2 from dual;\n",
      u"rem /* a */ b /* c\nupdate t set a = 'p\nq';\n",
      u"set heading off\nprompt q'{ it's\nselect 'a;b' from dual;\n",
      u"select 1 from dual;\nprompt /* x\n/\nbegin\n  null;\nend;\n/\n",
      // A line that ends in "-", inside a string or comment the line end cut too, goes on.
      u"prompt 'it -\nselect 1 from dual;\nselect 2 from dual;\n",
      u"prompt /* x -\ny */ z\nselect 2 from dual;\n",
      u"prompt a -- b -\nc\nselect 2 from dual;\n",
      // An empty line after the "-" ends the command, and so does one of blanks or comments.
      u"prompt x -\n\nupdate t set msg = 'a\nb' where id = 4;\n",
      u"prompt x -\n  \nupdate t set a = 'p\nq';\n",
      u"prompt x -\n/* c */\nupdate t set a = 'p\nq';\n",
      u"set heading off --0-\n\nselect a from t where b in ('x\ny');\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsOracleReadsIt(sql);
}

// A sub-select that does not parse is kept as written after a keyword that a line comment
// ends; its lines stay where they stand relative to it, pass after pass.
TEST(OracleText, KeptTextAfterACommentedKeywordStaysInPlace) {
  const char16_t* cases[] = {
      u"begin\n  x := case when -- c\n  exists ( select 1 -- e\n  where a = 1 ) then 1\n  end;\nend;\n/\n",
      u"begin\n  case when -- c\n  exists ( select 1 -- e\n  where a = 1 ) then null; end case;\nend;\n/\n",
      u"begin\n  if -- c\n  exists ( select 1 -- e\n  where a = 1 ) then null; end if;\nend;\n/\n",
      u"begin\n  if a = 1 then null; elsif -- c\n  exists ( select 1 -- e\n  where a = 1 ) then null; end if;\nend;\n/\n",
      u"begin\n  x := case y when -- c\n  ( select 1 -- e\n  where a = 1 ) then 1 end;\nend;\n/\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsOracleReadsIt(sql, 1);
}

// SQL*Plus runs a statement only where its ";" ends the line: a comment on a later line stays
// off that line in every layout, or the statement and the next would run as one.
TEST(OracleText, CommentsAfterAStatementStayOffItsLastLine) {
  const char16_t* cases[] = {
      u"select a from t;\n-- note\nselect 1 from dual;\n",
      u"select a from t;\n\n  /* note */\nprompt it's\nselect 1 from dual;\n",
      u"update t set a = 1;\n-- next\n-- more\ndelete from t;\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsOracleReadsIt(sql);
}

// Typical inputs, as they are written now.
TEST(OracleText, TypicalTextsAreWrittenAsOracleReadsThem) {
  FmtOptGuard guard;
  const Options& plain = Layouts()[0];
  EXPECT_EQ(Format(plain, u"update t set msg = q'{don't}' where id = 1;\ninsert into log values ('a;b');\n").Text,
            u"UPDATE t\r\nSET    msg = q'{don't}'\r\nWHERE  id = 1;\r\n\r\n"
            u"INSERT INTO LOG\r\nVALUES     ('a;b');\r\n\r\n");
  EXPECT_EQ(Format(plain, u"select * from emp_&yr;").Text, u"SELECT *\r\nFROM   emp_&yr;\r\n\r\n");
  EXPECT_EQ(Format(plain, u"select * from &owner..emp;").Text, u"SELECT *\r\nFROM   &owner..emp;\r\n\r\n");
  EXPECT_EQ(Format(plain, u"select a from &t .c;").Text, u"SELECT a\r\nFROM   &t .c;\r\n\r\n");
  EXPECT_EQ(Format(plain, u"prompt /* loading\nselect 1 from dual;\n").Text,
            u"prompt /* loading\r\nSELECT 1\r\nFROM   dual;\r\n\r\n");
}

// A generated script of statements with q-quoted strings, substitution variables and SQL*Plus
// command lines formats without an error in every layout and reads as it did.
std::u16string GeneratedScript(uint32_t Seed, int Count) {
  std::mt19937 rng(Seed);
  auto pick = [&rng](const std::vector<std::u16string>& From) { return From[rng() % From.size()]; };
  const std::vector<std::u16string> bodies = {u"don't", u"a;b", u"O'Brien's; -- text", u"/* text */ x",
                                              u"one\ntwo's", u"'q'", u"", u"50% 'off'"};
  const std::vector<std::u16string> opens = {u"[", u"{", u"<", u"(", u"!", u"#", u"~"};
  auto qstring = [&] {
    const std::u16string open = pick(opens);
    const std::u16string close = open == u"[" ? u"]" : open == u"{" ? u"}" : open == u"<" ? u">"
                                 : open == u"(" ? u")" : open;
    return pick({u"q", u"Q", u"nq", u"NQ"}) + u"'" + open + pick(bodies) + close + u"'";
  };
  auto name = [&] { return pick({u"emp_&yr", u"&tab._hist", u"&&v.", u"&owner..t", u"t_&a&b", u"x"}); };
  std::u16string r;
  for (int k = 0; k < Count; ++k) {
    const std::u16string n = W(std::to_string(k));
    switch (rng() % 6) {
      case 0: r += u"update " + name() + u" set msg = " + qstring() + u" where id = " + n + u";\n"; break;
      case 1: r += u"insert into log values ('a;" + n + u"', " + qstring() + u");\n"; break;
      case 2: r += u"select &col.||'x', " + qstring() + u" from " + name() + u" where k = &&k" + n + u";\n"; break;
      case 3: r += pick({u"prompt /* loading ", u"remark see /* notes ", u"prompt "}) + qstring().substr(0, 4) + n + u"\n"; break;
      case 4: r += u"begin\n  x := " + qstring() + u" || '&v';\nend;\n/\n"; break;
      default: r += u"delete from " + name() + u" where a = 'x\ny" + n + u"';\n"; break;
    }
  }
  return r;
}

TEST(OracleText, GeneratedScriptsFormatAsOracleReadsThem) {
  for (uint32_t seed : {1u, 2u, 3u}) ExpectFormatsAsOracleReadsIt(GeneratedScript(seed, 12));
}

}  // namespace
}  // namespace qs::facadetest
