// MySQL ends a "#" or "-- " comment at the LF alone: a lone CR inside it is comment text, and
// the text after that CR is no code. In every layout (the compact modes, the joining of lines
// before parsing) the comment stays whole with its CR as written, in LF, CR LF and CR-only
// files, so that MySQL reads the output as it reads the input (and a CR-only file is one line
// to it, the rest of which a comment takes); formatted again, the output stays the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "mysql_read.h"
#include "qs_format_support.h"

namespace qs::facadetest {
namespace {

const std::vector<Options>& Layouts() {
  static const std::vector<Options> sets = DefaultAndLineLayouts({FoldedToOneUnit(), JoinedAndFoldedToOneUnit()});
  return sets;
}

// Valid MySQL written with LF line ends, where a CR is a lone CR inside a line comment.
const char16_t* const Cases[] = {
    u"select 1 from t; -- old:\rdelete from t;\n",
    u"select a --\rx\nfrom t;\n",
    u"update t set a = 1; # was:\rdrop table t;\nselect b from u;\n",
    u"select a, b # one\rtwo\n, c from t where d = 1;\n",
    u"select a -- x \r y\r\r z\nfrom t;\n",
    u"select a /* c */ # x\r/* d */ 'e\nfrom t;\n",
    u"insert into t values (1, '#\r'); # a\rb\ninsert into t values (2, 'c');\n",
    u"select a from t where b <>-- x\ry\n 1;\n",
    // MySQL reads these dashes as minus signs; read as a comment, they stay as written.
    u"select a--x\r'b'\nfrom t;\n",
    // CRs with nothing after them before the LF end the line, not the comment.
    u"select a from t where b = 1 -- x\r\r\n  and c = 2;\n",
    u"select a from t; # x\ry",
};

struct Style {
  const char* Name;
  std::u16string_view End;
};
const Style Styles[] = {{"LF", u"\n"}, {"CR LF", u"\r\n"}, {"CR", u"\r"}};

TEST(MysqlLineComment, ALoneCrStaysCommentTextInEveryLayout) {
  FmtOptGuard guard;
  for (const char16_t* sql : Cases) {
    for (const Style& style : Styles) {
      const std::u16string text = WithLineEnds(sql, style.End);
      // A CR-only file is one line to MySQL: a comment in it runs to the end, and what is
      // left may not parse. It is kept as written then.
      const int32_t errors = style.End == u"\r" ? -1 : 0;
      for (const Options& layout : Layouts()) {
        SCOPED_TRACE(std::string(style.Name) + ", " + layout.Name + ", input: " + Shown(text));
        ExpectReadAlikeAndStable(dbvMysql, layout, text, ReadsAsMysqlDoes, errors);
      }
    }
  }
}

// The options of each layout, as an options file gives them.
const std::pair<const char*, const char*> FileLayouts[] = {
    {"default", ""},
    {"compactmode=1", "compactmode=cpmugly\n"},
    {"compactmode=1 max=1", "compactmode=cpmugly\nmaxlengthperline=1\n"},
    {"compactmode=2", "compactmode=cpmpp\n"},
    {"removelinebreakbeforeparse", "removelinebreakbeforeparse=true\n"},
    {"removelinebreakbeforeparse compactmode=1", "removelinebreakbeforeparse=true\ncompactmode=cpmugly\n"},
    {"removelinebreakbeforeparse compactmode=1 max=1",
     "removelinebreakbeforeparse=true\ncompactmode=cpmugly\nmaxlengthperline=1\n"},
    {"removelinebreakbeforeparse compactmode=2", "removelinebreakbeforeparse=true\ncompactmode=cpmpp\n"},
};

// qs-format run on the file holding Bytes: the file's lone CRs reach the lexer as the line
// list writes them, and the output is checked against the input's tokens before it is printed.
RunResult FormatFile(const TempDir& Dir, const std::string& Name, const std::string& Ini,
                     const std::string& Bytes, const std::string& Dialect = "mysql") {
  std::vector<std::string> args = {"--dialect", Dialect};
  if (!Ini.empty()) {
    args.push_back("--options");
    args.push_back(Dir.File(Name + ".ini", "[main]\n" + Ini).string());
  }
  args.push_back(Dir.File(Name + ".sql", Bytes).string());
  return RunTool(args);
}

TEST(MysqlLineComment, FilesKeepTheCommentsLoneCrs) {
  TempDir dir;
  int n = 0;
  for (const char16_t* sql : Cases) {
    for (const Style& style : Styles) {
      const std::string bytes = Narrow(WithLineEnds(sql, style.End));
      for (const auto& [name, ini] : FileLayouts) {
        SCOPED_TRACE(std::string(style.Name) + ", " + name + ", input: " + Shown(W(bytes)));
        const std::string file = "f" + std::to_string(n++);
        const RunResult first = FormatFile(dir, file + "a", ini, bytes);
        // Formatted and checked, or (a CR-only file, whose rest a comment may take) kept as it
        // stands with its errors.
        if (style.End != u"\r") {
          EXPECT_EQ(first.Code, 0) << first.Err;
        }
        EXPECT_EQ(first.Err.find("not the same as input"), std::string::npos) << first.Err;
        EXPECT_TRUE(ReadsAsMysqlDoes(W(bytes), W(first.Out))) << Shown(W(first.Out));
        const RunResult second = FormatFile(dir, file + "b", ini, first.Out);
        EXPECT_EQ(second.Code, first.Code);
        EXPECT_EQ(Shown(W(second.Out)), Shown(W(first.Out)));
      }
    }
  }
}

// The file's bytes that the facade writes to FormattedSqlfilename, with the options of Ini, after
// the notice it may put first.
std::string FacadeFile(const TempDir& Dir, const std::string& Name, const std::string& Ini,
                       const std::string& Bytes, TDbVendor Vendor) {
  FmtOptGuard guard;
  TLzFmtOpt options;
  options.IniFileName = WideName(Dir.File(Name + ".ini", "[main]\n" + Ini));
  options.LoadFromIni();
  GlobalFmtOpt->Setdatabase(Vendor);
  const auto out = Dir.Path / (Name + ".out");
  TVeldaParser f(Vendor);
  f.Sqlfilename = WideName(Dir.File(Name + ".sql", Bytes));
  f.FormattedSqlfilename = WideName(out);
  f.PrettyPrint();
  // A wrapped comment makes the text differ from the input: the two lines of the notice go.
  std::string bytes = ReadFile(out);
  if (bytes.rfind("/* Notice", 0) == 0) {
    size_t at = bytes.find("*/") + 2;
    for (int line = 0; line < 2 && at < bytes.size(); ++line) at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    bytes.erase(0, at);
  }
  return bytes;
}

// A file keeps the line-break style of its layout, but MySQL reads a "#" or "-- " comment on to
// the next LF: the CRs before that LF are comment text and do not count for the style, and in a
// style of lone CRs each comment that ended before the end still ends in a line end holding the
// LF. Other dialects end their comments at a CR. qs-format and the facade's file output write
// the same bytes, and formatting the output again changes nothing.
TEST(MysqlLineComment, AFileEndsEachCommentWhereMysqlDoes) {
  struct Case {
    const char* Dialect;
    TDbVendor Vendor;
    std::string Sql;
    // The output under the default layout.
    std::string Default;
    int Code;
  };
  const Case cases[] = {
      // Counted as line ends, the comment's CRs made the style a lone CR, and the UPDATE comment text.
      {"mysql", dbvMysql, "delete from t; # x\r\r\r\nupdate t set a = 1;\n",
       "DELETE FROM t; # x\n\nUPDATE t\nSET    a = 1;\n\n", 0},
      {"mysql", dbvMysql, "select a -- x\r\r\r\r\r\nfrom t\r\nwhere b = 1;\r\n",
       "SELECT a -- x\r\nFROM   t\r\nWHERE  b = 1;\r\n\r\n", 0},
      // Lone CRs are the style: the LF after the comment stays.
      {"mysql", dbvMysql, "update t set a = 1 # c\nwhere b = 2;\rselect 1 from t;\r",
       "UPDATE t\rSET    a = 1 # c\r\nWHERE  b = 2;\r\rSELECT 1\rFROM   t;\r\r", 0},
      // Comments the compact modes keep as line comments, on a line the layouts join.
      {"mysql", dbvMysql, "select a # x /*\nfrom t\rwhere b = 1\rand c = 2;\r",
       "SELECT a # x /*\r\nFROM   t\rWHERE  b = 1\r       AND c = 2;\r\r", 0},
      // The CR LFs that end the comments are no votes for a style: folded, the file holds fewer
      // lone CRs than comments.
      {"mysql", dbvMysql,
       "select a, # x /*\nb, # y /*\nc # z /*\nfrom t\rwhere d = 1\rand e = 2\rand f = 3\rand g = 4;\r",
       "SELECT a, # x /*\r\n       b, # y /*\r\n       c # z /*\r\nFROM   t\rWHERE  d = 1\r       AND e = 2\r"
       "       AND f = 3\r       AND g = 4;\r\r",
       0},
      {"mysql", dbvMysql, "select a, b -- one /* \rtwo\nfrom t\rwhere c = 1\r;\r",
       "SELECT a,\r       b -- one /* \rtwo\r\nFROM   t\rWHERE  c = 1;\r\r", 0},
      {"mysql", dbvMysql, "select 1\rfrom t; # end /*\r", "SELECT 1\rFROM   t; # end /*\r\n\r", 0},
      // Text kept as written keeps the comment's CRs as they were.
      {"mysql", dbvMysql, "select from where # x\r\r\nfrom t;\rselect 1\rfrom t\rwhere a = 1;\r",
       "select from where # x\r\r\nfrom t;\r\rSELECT 1\rFROM   t\rWHERE  a = 1;\r\r", 1},
      {"generic", dbvGeneric, "select a -- x\nfrom t\rwhere b = 1\r;\r",
       "SELECT a -- x\rFROM   t\rWHERE  b = 1;\r\r", 0},
      {"oracle", dbvOracle, "select a -- x\nfrom t\rwhere b = 1\r;\r",
       "SELECT a -- x\rFROM   t\rWHERE  b = 1;\r\r", 0},
      {"mssql", dbvMssql, "select a -- x\nfrom t\rwhere b = 1\r;\r",
       "SELECT a -- x\rFROM   t\rWHERE  b = 1;\r\r", 0},
  };
  std::vector<std::pair<const char*, const char*>> layouts(std::begin(FileLayouts), std::end(FileLayouts));
  layouts.insert(layouts.end(), {{"lfc=beforecomma", "lfc=beforecomma\n"},
                                 {"usetab", "usetab=1\n"},
                                 {"case", "keywordcs=lowercase\nidentifiercs=uppercase\n"}});
  TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    for (const auto& [name, ini] : layouts) {
      SCOPED_TRACE(std::string(c.Dialect) + ", " + name + ", input: " + Shown(W(c.Sql)));
      const std::string file = "s" + std::to_string(n++);
      const RunResult first = FormatFile(dir, file + "a", ini, c.Sql, c.Dialect);
      EXPECT_EQ(first.Code, c.Code) << first.Err;
      if (std::string(name) == "default") {
        EXPECT_EQ(Shown(W(first.Out)), Shown(W(c.Default)));
      }
      if (c.Vendor == dbvMysql) {
        EXPECT_TRUE(ReadsAsMysqlDoes(W(c.Sql), W(first.Out))) << Shown(W(first.Out));
      } else {
        EXPECT_EQ(first.Out.find('\n'), std::string::npos) << Shown(W(first.Out));
      }
      EXPECT_EQ(Shown(W(FacadeFile(dir, file + "f", ini, c.Sql, c.Vendor))), Shown(W(first.Out)));
      const RunResult second = FormatFile(dir, file + "b", ini, first.Out, c.Dialect);
      EXPECT_EQ(second.Code, first.Code);
      EXPECT_EQ(Shown(W(second.Out)), Shown(W(first.Out)));
    }
  }
}

// MySQL reads one statement where the lone CR stands inside a comment: so does the facade,
// and the comment comes back as written.
TEST(MysqlLineComment, TheTextAfterTheCrIsNoStatement) {
  FmtOptGuard guard;
  struct Case {
    const char16_t* In;
    int32_t Statements;
    const char16_t* Comment;
  };
  const Case cases[] = {
      {u"select 1 from t; -- old:\rdelete from t;\n", 1, u"-- old:\rdelete from t;"},
      {u"update t set a = 1; # was:\rdrop table t;\nselect b from u;\n", 2, u"# was:\rdrop table t;"},
      {u"select a --\rx\r\nfrom t;\r\n", 1, u"--\rx"},
  };
  for (const Case& c : cases) {
    for (const Options& layout : Layouts()) {
      SCOPED_TRACE(std::string(layout.Name) + ", input: " + Shown(c.In));
      SetOptions(dbvMysql, layout);
      auto f = FacadeOver(dbvMysql, c.In);
      EXPECT_EQ(f->PrettyPrint(), 0);
      EXPECT_EQ(f->SqlStatements->Count(), c.Statements);
      EXPECT_NE(Output(*f).find(c.Comment), std::u16string::npos) << Shown(Output(*f));
    }
  }
}

// A lone CR still counts as a line end for the lines that errors name.
TEST(MysqlLineComment, ErrorsCountALoneCrAsALineEnd) {
  FmtOptGuard guard;
  for (const char16_t* sql : {u"select a # x\ry\nfrom from t;\n", u"select a -- x\r\ry\r\nfrom from t;\r\n"}) {
    SCOPED_TRACE(Shown(sql));
    SetOptions(dbvMysql, Layouts()[0]);
    auto f = FacadeOver(dbvMysql, sql);
    ASSERT_EQ(f->PrettyPrint(), 1);
    EXPECT_EQ(f->SyntaxErrors[1].TokenText, u"from");
    EXPECT_EQ(f->SyntaxErrors[1].Line, std::u16string_view(sql).starts_with(u"select a #") ? 3 : 4);
  }
}

}  // namespace
}  // namespace qs::facadetest
