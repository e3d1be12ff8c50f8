// Inputs that once lost or changed text: each one, formatted through the facade, keeps every
// token and every literal, and formatting the output again changes nothing.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

struct NoLossCase {
  const char* Name;
  TDbVendor Dialect;
  const char16_t* Input;
  // Text the output holds exactly (letter case included); nullptr for none.
  const char16_t* Holds = nullptr;
  // The number of statements formatted; -1 for any.
  int32_t Statements = -1;
  // Identifiers and keywords in upper case, so that a re-cased quoted name shows.
  bool UpperCase = false;
};

const NoLossCase Cases[] = {
    // Statements that follow one another without ";" are each formatted.
    {"generic_three_lines", dbvGeneric, u"select a from t\nselect b from u\nupdate v set c = 1\n",
     nullptr, 3},
    {"generic_one_line", dbvGeneric, u"select a from t select b from u;", nullptr, 2},
    {"generic_comment_between", dbvGeneric, u"select a from t -- first\n/* next */ select b from u;\n",
     u"-- first", 2},
    {"generic_unclassed_middle", dbvGeneric, u"select a from t\nexec foo\nselect b from u\n", u"exec foo",
     2},
    {"generic_then_terminated", dbvGeneric, u"select a from t\ndelete from u;\nselect c from v;\n",
     nullptr, 3},
    {"oracle_no_semicolon", dbvOracle, u"select a from t\nselect b from u\nupdate v set c = 1\n"},
    {"mysql_no_semicolon", dbvMysql, u"select a from t select b from u;"},
    {"msaccess_no_semicolon", dbvMsaccess, u"select a from t\nselect b from u\n"},
    // MSSQL statements the grammar rejects keep their terminator and every character.
    {"mssql_error_keeps_terminator", dbvMssql, u"set a = 'N'\n, b = c\n;\ngo\n", u"'N'"},
    {"mssql_error_alone", dbvMssql, u"x\n;\n"},
    {"mssql_error_control_chars", dbvMssql, u"\x01x y\x02\nselect 1\n", u"\x01x y\x02"},
    // Hexadecimal numbers are one number, written as they stand.
    {"mssql_hex_upper", dbvMssql, u"SELECT 0xFF FROM t;", u"0xFF"},
    {"mssql_hex_values", dbvMssql, u"INSERT INTO t VALUES (0x1F)", u"0x1F"},
    {"generic_hex_mixed", dbvGeneric, u"select 0xAbC0 from t;", u"0xAbC0"},
    {"oracle_hex_upper", dbvOracle, u"SELECT 0xFF FROM t;", u"0xFF"},
    {"mysql_hex", dbvMysql, u"SELECT 0x1F FROM t", u"0x1F"},
    {"mysql_hex_lower", dbvMysql, u"SELECT a FROM t WHERE b = 0xff;", u"0xff"},
    // Quoted names keep their letter case whatever the case options say.
    {"mysql_backquoted_names", dbvMysql, u"SELECT `MyCol` FROM `MyDb`.`Users`;", u"`MyDb`.`Users`",
     -1, true},
    {"mssql_bracketed_names", dbvMssql, u"select [MyCol] from [dbo].[Users]", u"[dbo].[Users]", -1,
     true},
    {"oracle_quoted_names", dbvOracle, u"select \"MyCol\" from t;", u"\"MyCol\"", -1, true},
    {"mysql_function_backquoted", dbvMysql, u"SELECT `MyFn`(a) FROM t;", u"`MyFn`", -1, true},
    // A line break inside a literal stays a part of it.
    {"oracle_string_line_break", dbvOracle, u"SELECT 'a\nb' FROM t;"},
    {"mysql_backquote_line_break", dbvMysql, u"SELECT `a\nb` FROM t;"},
    // ALTER TABLE ... ADD keeps the "," before a constraint.
    {"oracle_alter_add_constraint", dbvOracle,
     u"ALTER TABLE t ADD (a INT, CONSTRAINT pk PRIMARY KEY (a));", u"a INT,"},
    {"mysql_alter_add_constraint", dbvMysql,
     u"ALTER TABLE t ADD (a INT, CONSTRAINT pk PRIMARY KEY (a));", u"a INT,"},
};

class NoLoss : public ::testing::TestWithParam<NoLossCase> {};

TEST_P(NoLoss, KeepsEveryTokenAndIsStable) {
  const NoLossCase& c = GetParam();
  FmtOptGuard guard;
  if (c.UpperCase) {
    GlobalFmtOpt->identifiercs = csUppercase;
    GlobalFmtOpt->functionnamecs = csUppercase;
  }
  auto f = FacadeOver(c.Dialect, c.Input);
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  EXPECT_TRUE(KeepsEveryToken(*f));
  if (c.Holds) {
    EXPECT_NE(out.find(c.Holds), std::u16string::npos) << Shown(out);
  }
  if (c.Statements >= 0) {
    EXPECT_EQ(f->SqlStatements->Count(), c.Statements) << Shown(out);
  }

  auto again = FacadeOver(c.Dialect, out);
  again->PrettyPrint();
  EXPECT_EQ(Shown(Output(*again)), Shown(out));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoLoss, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The constraint's "," is written where it stands in the source.
TEST(NoLossAlterTable, CommaBeforeConstraintStays) {
  FmtOptGuard guard;
  auto f = FacadeOver(dbvOracle, u"ALTER TABLE t ADD (a INT, CONSTRAINT pk PRIMARY KEY (a));");
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  const size_t comma = out.find(u',');
  ASSERT_NE(comma, std::u16string::npos) << Shown(out);
  EXPECT_LT(out.find(u"INT"), comma);
  EXPECT_LT(comma, out.find(u"CONSTRAINT"));
}

// Files the facade writes keep the line breaks of their source, inside literals too.
TEST(NoLossLineBreaks, OutputFileKeepsTheSourceStyle) {
  FmtOptGuard guard;
  TempDir dir;
  const std::pair<const char*, const char*> styles[] = {{"lf", "\n"}, {"crlf", "\r\n"}};
  for (const auto& [name, br] : styles) {
    SCOPED_TRACE(name);
    const std::string b = br;
    const auto in = dir.File(std::string(name) + ".sql", "SELECT 'a" + b + "b' FROM t;" + b +
                                                             "select c from u;" + b);
    const auto outFile = dir.Path / (std::string(name) + ".out");
    TVeldaParser f(dbvOracle);
    f.Sqlfilename = WideName(in);
    f.FormattedSqlfilename = WideName(outFile);
    EXPECT_EQ(f.PrettyPrint(), 0);
    const std::string bytes = ReadFile(outFile);
    EXPECT_NE(bytes.find("'a" + b + "b'"), std::string::npos) << bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        EXPECT_TRUE(b == "\r\n" && i + 1 < bytes.size() && bytes[i + 1] == '\n') << i;
      }
      if (bytes[i] == '\n') {
        EXPECT_TRUE(b == "\n" || (i > 0 && bytes[i - 1] == '\r')) << i;
      }
    }
    // The text in memory keeps CR LF.
    TVeldaParser m(dbvOracle);
    m.Sqlfilename = WideName(in);
    m.PrettyPrint();
    EXPECT_NE(Output(m).find(u"'a\r\nb'"), std::u16string::npos);
  }
}

TEST(NoLossLineBreaks, StyleDetectionAndConversion) {
  EXPECT_EQ(DetectLineBreakStyle(u"a\nb\nc"), lbsLf);
  EXPECT_EQ(DetectLineBreakStyle(u"a\r\nb\r\nc\nd"), lbsCrLf);
  EXPECT_EQ(DetectLineBreakStyle(u"a\rb"), lbsCr);
  EXPECT_EQ(DetectLineBreakStyle(u"one line"), lbsCrLf);
  EXPECT_EQ(ConvertLineBreaks(u"a\r\nb\nc\rd", lbsLf), u"a\nb\nc\nd");
  EXPECT_EQ(ConvertLineBreaks(u"a\r\nb\nc\rd", lbsCrLf), u"a\r\nb\r\nc\r\nd");
  EXPECT_EQ(ConvertLineBreaks(u"a\r\n\r\nb", lbsCr), u"a\r\rb");
}

}  // namespace
}  // namespace qs::facadetest
