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
    // A U+FEFF after blanks is text, not a byte-order mark: the output must not begin with
    // it, or reading the saved output would take it for one.
    {"mssql_zwnbsp_after_blank", dbvMssql, u" \uFEFFselect a from t", u" \uFEFFselect"},
    {"oracle_zwnbsp_after_blank", dbvOracle, u"\t\uFEFFselect a from t;", u"\t\uFEFFselect"},
    {"mysql_zwnbsp_after_blank", dbvMysql, u"  \uFEFFselect a from t;", u"  \uFEFFselect"},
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

// A line break or U+2028 inside a literal, quoted name or comment is the user's text: it
// comes back as the characters it was, whatever the rest of the text uses, and a line
// comment runs on to CR or LF.
struct ExactCase {
  const char* Name;
  const char16_t* Input;
  // Text the output holds exactly.
  const char16_t* Holds;
};

const ExactCase ExactCases[] = {
    {"cr_in_string_crlf_file", u"select 'a\rb' from t\r\n", u"'a\rb'"},
    {"cr_in_string_lf_file", u"select 'a\rb' from t\n", u"'a\rb'"},
    {"crlf_in_string_lf_file", u"select 'a\r\nb' from t\n", u"'a\r\nb'"},
    {"lf_in_string_crlf_file", u"select 'a\nb' from t\r\n", u"'a\nb'"},
    {"lf_in_string_cr_file", u"select 'a\nb' from t\rselect c from u\r", u"'a\nb'"},
    {"cr_in_quoted_name", u"select \"x\ry\" from t\n", u"\"x\ry\""},
    {"cr_in_block_comment", u"/* c\rd */\nselect a from t\n", u"/* c\rd */"},
    {"lf_in_block_comment_crlf_file", u"select a /* c\nd */ from t\r\n", u"/* c\nd */"},
    {"two_breaks_in_string", u"select 'a\rb\r\nc\nd' from t\n", u"'a\rb\r\nc\nd'"},
    {"separator_in_string", u"select 'a\u2028b' from t\n", u"'a\u2028b'"},
    {"separator_in_quoted_name", u"select \"a\u2028b\" from t\n", u"\"a\u2028b\""},
    {"separator_in_block_comment", u"select a /* c\u2028d */ from t\n", u"/* c\u2028d */"},
    {"separator_in_line_comment", u"select * from t -- old filter\u2028where x = 1\n",
     u"-- old filter\u2028where x = 1"},
    {"separator_in_indented_comment", u"select a,\n  b -- n\u2028  x\nfrom t\n", u"-- n\u2028  x"},
    {"separator_in_indented_string", u"select a,\n  'p\u2028  q' as b\nfrom t\n", u"'p\u2028  q'"},
    {"separator_between_words", u"select a\u2028from t\n", u"FROM"},
    // Input that ends inside a literal gains no line break inside it.
    {"open_string_at_end", u"select 'abc", u"'abc"},
    {"open_string_at_end_after_lf", u"select a from t\nselect 'abc", u"'abc"},
    {"open_comment_at_end", u"select a from t;\n/* open to the end", u"/* open to the end"},
};

const TDbVendor ExactDialects[] = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};

// The layouts that rewrite lines: indentation by tabs and the two compact modes.
const uint8_t ExactLayouts[] = {0, 1, 2, 3};

void ApplyLayout(uint8_t Layout) {
  if (Layout == 1) GlobalFmtOpt->usetab = true;
  if (Layout == 2) GlobalFmtOpt->Setcompactmode(cpmugly);
  if (Layout == 3) GlobalFmtOpt->Setcompactmode(cpmpp);
}

class ExactText : public ::testing::TestWithParam<std::tuple<ExactCase, TDbVendor, uint8_t>> {};

TEST_P(ExactText, LiteralsAndCommentsKeepTheirCharacters) {
  const auto& [c, dialect, layout] = GetParam();
  FmtOptGuard guard;
  ApplyLayout(layout);
  auto f = FacadeOver(dialect, c.Input);
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  EXPECT_TRUE(KeepsEveryToken(*f));
  // The compact modes write a line comment as a block comment around its text.
  std::u16string holds = c.Holds;
  if (layout >= 2 && holds.rfind(u"--", 0) == 0) holds = u"/* " + holds + u" */";
  EXPECT_NE(out.find(holds), std::u16string::npos) << Shown(out);
  // The commented-out code stays comment.
  EXPECT_EQ(out.find(u"WHERE"), std::u16string::npos) << Shown(out);
  // Nothing follows a literal or comment left open at the end.
  const std::u16string input = c.Input;
  if (input.find(u"'abc") != std::u16string::npos || input.find(u"open to") != std::u16string::npos) {
    EXPECT_TRUE(out.ends_with(c.Holds)) << Shown(out);
  }

  auto again = FacadeOver(dialect, out);
  again->PrettyPrint();
  EXPECT_EQ(Shown(Output(*again)), Shown(out));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactText,
                         ::testing::Combine(::testing::ValuesIn(ExactCases), ::testing::ValuesIn(ExactDialects),
                                            ::testing::ValuesIn(ExactLayouts)),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "_layout" +
                                  std::to_string(std::get<2>(Info.param));
                         });

// Files the facade writes keep the line breaks of their source between the lines, and a
// literal's own line breaks as they are.
TEST(NoLossLineBreaks, OutputFileKeepsTheSourceStyle) {
  FmtOptGuard guard;
  TempDir dir;
  struct Style {
    const char* Name;
    std::string Break;
    // A literal whose line break differs from the file's.
    std::string Other;
  };
  const Style styles[] = {{"lf", "\n", "\r\n"}, {"crlf", "\r\n", "\n"}, {"cr", "\r", "\n"}};
  for (const Style& st : styles) {
    SCOPED_TRACE(st.Name);
    const std::string b = st.Break;
    const std::string same = "'a" + b + "b'", other = "'c" + st.Other + "d'";
    const auto in = dir.File(std::string(st.Name) + ".sql",
                             "SELECT " + same + " FROM t;" + b + "select " + other + " from u;" + b);
    const auto outFile = dir.Path / (std::string(st.Name) + ".out");
    TVeldaParser f(dbvOracle);
    f.Sqlfilename = WideName(in);
    f.FormattedSqlfilename = WideName(outFile);
    EXPECT_EQ(f.PrettyPrint(), 0);
    std::string bytes = ReadFile(outFile);
    for (const std::string& literal : {same, other}) {
      const size_t at = bytes.find(literal);
      ASSERT_NE(at, std::string::npos) << literal << " in " << bytes;
      bytes.replace(at, literal.size(), "L");
    }
    // Every other line break is the file's own.
    std::string layout = bytes;
    for (size_t at = 0; (at = layout.find(b, at)) != std::string::npos;) layout.replace(at, b.size(), "|");
    EXPECT_EQ(layout.find_first_of("\r\n"), std::string::npos) << bytes;

    // The text in memory keeps CR LF between its lines, and the literals as they are.
    TVeldaParser m(dbvOracle);
    m.Sqlfilename = WideName(in);
    m.PrettyPrint();
    const std::u16string text = Output(m);
    EXPECT_NE(text.find(W(same)), std::u16string::npos) << Shown(text);
    EXPECT_NE(text.find(W(other)), std::u16string::npos) << Shown(text);
    EXPECT_NE(text.find(u"t;\r\n"), std::u16string::npos) << Shown(text);
    EXPECT_TRUE(KeepsEveryToken(m));
  }
}

// A SQL*Plus command runs to the end of its line, and is kept as written, its own line
// break included when it is of another style than the file's. The folded layout writes it
// so too: no line break added after that one, nor a comment or continuation line joined
// onto the command.
TEST(NoLossLineBreaks, CommandLinesKeepTheirLineInFoldedOutput) {
  FmtOptGuard guard;
  TempDir dir;
  struct Case {
    const char* Name;
    bool JoinLines;  // removelinebreakbeforeparse
    std::string Input, Expected;
  } cases[] = {
      {"lone_cr_after_set_in_lf_file", false, "set echo on\rselect 2 from dual;\n",
       "set echo on\rSELECT 2 FROM   dual\n;\n\n"},
      {"lone_cr_after_slash_in_lf_file", false, "select 1 from dual;\n/\rselect 2 from dual;\n",
       "SELECT 1 FROM   dual\n;\n\n/\rSELECT 2 FROM   dual\n;\n\n"},
      {"lone_cr_after_set_joined", true, "set echo on\rselect 2 from dual;\n",
       "set echo on\rSELECT 2 FROM   dual\n;\n\n"},
      {"lf_after_slash_in_crlf_file_joined", true, "begin null; end;\r\n/\n\nset echo off\r\n",
       "BEGIN NULL; END;\r\n\r\n/\n\nset echo off\r\n"},
      {"lf_and_empty_lines_after_set_in_crlf_file", false,
       "set echo on\n\r\n\nselect 1 from dual;\r\n",
       "set echo on\n\r\n\nSELECT 1 FROM   dual\r\n;\r\n\r\n"},
      // Joined, the comment would become words of the command.
      {"comment_line_after_set", false, "set echo on\n-- c\nselect 1 from dual;\n",
       "set echo on\n-- c\nSELECT 1 FROM   dual\n;\n\n"},
      {"continued_command", false, "set pagesize -\n100\nselect 1 from dual;\n",
       "set pagesize -\n100\nSELECT 1 FROM   dual\n;\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GlobalFmtOpt->Setcompactmode(cpmugly);
    GlobalFmtOpt->removelinebreakbeforeparse = c.JoinLines;
    std::string text = c.Input;
    for (int pass = 1; pass <= 2; ++pass) {
      SCOPED_TRACE(pass);
      const std::string name = std::string(c.Name) + "_" + std::to_string(pass);
      const auto in = dir.File(name + ".sql", text);
      const auto outFile = dir.Path / (name + ".out");
      TVeldaParser f(dbvOracle);
      f.Sqlfilename = WideName(in);
      f.FormattedSqlfilename = WideName(outFile);
      EXPECT_EQ(f.PrettyPrint(), 0);
      text = ReadFile(outFile);
      EXPECT_EQ(Shown(W(text)), Shown(W(c.Expected)));
      TVeldaParser m(dbvOracle);
      m.Sqlfilename = WideName(in);
      m.PrettyPrint();
      EXPECT_TRUE(KeepsEveryToken(m));
    }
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
