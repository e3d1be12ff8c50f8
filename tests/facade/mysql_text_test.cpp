// MySQL text is read as MySQL reads it: a backslash in a string escapes the character after
// it, and "--" with no blank or control character after it is two minus signs to MySQL (our
// lexer reads a comment there, which then stays as written at its line end). In every layout
// the output, read by MySQL's own rules apart from our lexer, gives the input's tokens; valid
// statements format without error, and formatting the output again gives the same text.
#include <gtest/gtest.h>

#include <string>

#include "facade_noloss_support.h"
#include "mysql_read.h"

namespace qs::facadetest {
namespace {

// The default layout, those that move line ends, and a few that break lines elsewhere.
const std::vector<Options>& Layouts() {
  static const std::vector<Options> sets = DefaultAndLineLayouts(
      {{"compactmode=2 max=1", [](TLzFmtOpt& O) { O.compactmode = cpmpp; O.maxlengthperline = 1; }},
       {"max=1", [](TLzFmtOpt& O) { O.maxlengthperline = 1; }},
       {"lfc=1 wrapped", [](TLzFmtOpt& O) {
          O.lfc = lfcBeforeComma;
          O.alignstyle = lsWrapped;
          O.DeriveListStyles();
          O.DeriveAlignments();
        }}});
  return sets;
}

Run Format(const Options& L, const std::u16string& Sql) { return FormatIn(dbvMysql, L, Sql); }

// Valid MySQL that formats without error in every layout, and means what it meant.
void ExpectFormatsAsMysqlReadsIt(const std::u16string& Sql) {
  FmtOptGuard guard;
  for (const std::u16string& text : {Sql, WithCrLf(Sql)}) {
    for (const Options& layout : Layouts()) {
      SCOPED_TRACE(layout.Name);
      SCOPED_TRACE("input: " + Shown(text));
      ExpectReadAlikeAndStable(dbvMysql, layout, text, ReadsAsMysqlDoes, 0);
    }
  }
}

TEST(MysqlText, StringsWithBackslashEscapesFormatInEveryClause) {
  const char16_t* cases[] = {
      u"select 'O\\'Brien #1' as n from t;\n",
      u"select 'a\\'#', b\nfrom t;\n",
      u"select 'a\\'-- x', \"b\\\"# y\" from t;\n",
      u"select 'a\\'/* x', 'b */' from t;\n",
      u"insert into t (a, b) values ('it\\'s', 2);\n",
      u"insert into t values ('say \\\"hi\\\"', \"x\\\"y\", 'c:\\\\temp\\\\', '\\\\\\'', 'a''b\\'c');\n",
      u"update t set a = 'x\\'-- y', b = \"q\\\\\" where c = 'z\\'s';\n",
      u"select a from t where b = 'a\\\\' and c = 'd\\'' # note\n  and e = 1;\n",
      u"select a from t where b like 'x\\%y\\_' and c = 'line\\\nnext';\n",
      u"delete from t where a = '\\'' or b = \"\\\"\";\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsMysqlReadsIt(sql);
}

TEST(MysqlText, DashesWithoutABlankStayMinusSigns) {
  const char16_t* cases[] = {
      u"select a--1\nfrom t;\n",
      u"select a--1, b\nfrom t;\n",
      u"update t set a = a--1, b = 2\nwhere c = 3;\n",
      u"update t set a = a--1 where c = 3;\n",
      u"select a from t where b = c--d\n  and e = 1;\n",
      u"select a from t where b = 1--2 and c = 3;\n",
      // Comments to MySQL as well: a blank, a tab or the line end after the dashes.
      u"select a-- b\nfrom t;\n",
      u"select a--\tb\nfrom t;\n",
      u"select a from t where b = 1--\n  and c = 2;\n",
      // Any control character counts: after a vertical tab the quote is comment text.
      u"select a--\v'x\nfrom t where b = 1;\n",
      u"select a--\f'x\nfrom t where b = 1;\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsMysqlReadsIt(sql);
}

// A backquoted name's line breaks are its own, not the layout's: nothing before the name
// ends its line there, whatever stands between (a comment, a blank).
TEST(MysqlText, BackquotedNamesOverLinesAfterAComment) {
  const char16_t* cases[] = {
      u"update t set c=/**/`abc",
      u"update t set c=/**/ `abc\n",
      u"update t set c=/**/`a\nbc`;\n",
      u"update t set c = /* x */ `a\n\nb\nc`, d = 1 where e = 2;\n",
      u"select a, /**/`b\nc` from t;\n",
  };
  for (const char16_t* sql : cases) ExpectFormatsAsMysqlReadsIt(sql);
}

// Typical outputs, as they must read now.
TEST(MysqlText, EscapedQuotesAndDashesAreWrittenAsTheyStand) {
  FmtOptGuard guard;
  EXPECT_EQ(Format(Layouts()[0], u"select 'O\\'Brien #1' as n from t").Text,
            u"SELECT 'O\\'Brien #1' AS n\r\nFROM   t\r\n\r\n");
  EXPECT_EQ(Format(Layouts()[1], u"select 'a\\'#', b\nfrom t;").Text,
            u"SELECT 'a\\'#', b FROM   t\r\n;\r\n\r\n");
  EXPECT_EQ(Format(Layouts()[1], u"select a--1\nfrom t;").Text, u"SELECT a--1\r\nFROM   t\r\n;\r\n\r\n");
}

// The reader the checks above rely on tells MySQL's reading from our lexer's.
TEST(MysqlText, ReaderFollowsMysqlsRules) {
  auto texts = [](std::u16string_view Sql) {
    std::u16string r;
    for (const MysqlToken& t : ReadAsMysql(Sql)) r += (r.empty() ? u"" : u"|") + t.Text;
    return r;
  };
  EXPECT_EQ(texts(u"'O\\'Brien #1' x"), u"'O\\'Brien #1'|x");
  EXPECT_EQ(texts(u"a--1 -- c\nb"), u"a|-|-|1|-- c|b");
  EXPECT_EQ(texts(u"a--\tc\nb #x\n/* a /* b */ */"), u"a|--\tc|b|#x|/* a /* b */|*|/");
  // A line comment runs to the LF: a lone CR is its text.
  EXPECT_EQ(texts(u"a # x\ry\nb -- z\rw\r\nc --\rd\ne"), u"a|# x\ry|b|-- z\rw\r|c|--\rd|e");
  EXPECT_FALSE(ReadsAsMysqlDoes(u"a # x\ry\nb", u"a # x\ny\nb"));
  EXPECT_EQ(texts(u"n'x' X'0F' 0b01 0x1g 1abc 1e5 @'v' @@s.x `a\\`"),
            u"n'x'|X'0F'|0b01|0x1g|1abc|1e5|@'v'|@@s|.|x|`a\\`");
  EXPECT_FALSE(ReadsAsMysqlDoes(u"select a--1", u"SELECT a /* --1 */"));
  EXPECT_FALSE(ReadsAsMysqlDoes(u"select 'a\\'#', b", u"SELECT 'a\\' /* #', b */"));
  EXPECT_TRUE(ReadsAsMysqlDoes(u"select a # c\n, b", u"SELECT a /* # c */, B"));
}

}  // namespace
}  // namespace qs::facadetest
