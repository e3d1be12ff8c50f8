// An output file ends its lines in the style of its input, and the style is that of the line
// breaks between tokens: those inside strings, quoted names and comments are the user's text,
// which the output keeps as written. A layout that joins lines leaves fewer line breaks of its
// own, so a style counted over the whole text could change when the output is formatted again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "mysql_read.h"

namespace qs::facadetest {
namespace {

struct Pass {
  int32_t Result;
  std::string Bytes;
  bool Kept;
};

// Formats the file holding Bytes into another file, as a user's file is.
Pass FormatFile(const TempDir& Dir, const std::string& Name, TDbVendor Vendor, const Options& Layout,
                const std::string& Bytes) {
  SetOptions(Vendor, Layout);
  const auto in = Dir.File(Name + ".sql", Bytes);
  const auto out = Dir.Path / (Name + ".out");
  TVeldaParser f(Vendor);
  f.Sqlfilename = WideName(in);
  f.FormattedSqlfilename = WideName(out);
  const int32_t r = f.PrettyPrint();
  TVeldaParser m(Vendor);
  m.Sqlfilename = WideName(in);
  m.PrettyPrint();
  const bool kept = KeepsEveryToken(m);
  return {r, ReadFile(out), kept};
}

struct Case {
  const char* Name;
  std::string Sql;
  // The text of the literal or comment whose line breaks are of another style.
  std::string Literal;
  // The style of the line breaks between tokens.
  std::string Break;
};

// Every line break of Bytes but those of Literal is Break.
::testing::AssertionResult LayoutBreaksAre(std::string Bytes, const std::string& Literal,
                                           const std::string& Break) {
  const size_t at = Bytes.find(Literal);
  if (at == std::string::npos) return ::testing::AssertionFailure() << "the literal is lost";
  Bytes.replace(at, Literal.size(), "L");
  for (size_t p = 0; (p = Bytes.find(Break, p)) != std::string::npos;) Bytes.replace(p, Break.size(), "|");
  if (Bytes.find_first_of("\r\n") == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "another line break in " << Shown(W(Bytes));
}

TEST(LineBreakStyle, ComesFromTheLineBreaksBetweenTokens) {
  FmtOptGuard guard;
  TempDir dir;
  std::vector<Options> layouts = {{"default", [](TLzFmtOpt&) {}}};
  layouts.insert(layouts.end(), LineLayouts().begin(), LineLayouts().end());
  const std::vector<Case> common = {
      {"string_crlf_in_lf", "update t\nset b =\n'x\r\ny\r\nz\r\nw'\nwhere id = 1;\n", "'x\r\ny\r\nz\r\nw'", "\n"},
      {"string_lf_in_crlf", "update t\r\nset b =\r\n'x\ny\nz\nw'\r\nwhere id = 1;\r\n", "'x\ny\nz\nw'", "\r\n"},
      {"string_cr_in_lf", "update t\nset b =\n'x\ry\rz\rw'\nwhere id = 1;\n", "'x\ry\rz\rw'", "\n"},
      {"comment_crlf_in_lf", "select a /* x\r\ny\r\nz\r\nw */\nfrom t\nwhere id = 1;\n", "/* x\r\ny\r\nz\r\nw */", "\n"},
      {"quoted_name_crlf_in_lf", "select \"x\r\ny\r\nz\r\nw\"\nfrom t\nwhere id = 1;\n", "\"x\r\ny\r\nz\r\nw\"", "\n"},
  };
  struct DialectCases {
    TDbVendor Vendor;
    std::vector<Case> Own;
  };
  const DialectCases dialects[] = {
      {dbvMssql, {{"bracket_crlf_in_lf", "select [x\r\ny\r\nz\r\nw]\nfrom t\nwhere id = 1;\n", "[x\r\ny\r\nz\r\nw]", "\n"}}},
      {dbvGeneric, {}},
      {dbvOracle, {}},
      {dbvMsaccess, {}},
      {dbvMysql,
       {{"backquote_crlf_in_lf", "select `x\r\ny\r\nz\r\nw`\nfrom t\nwhere id = 1;\n", "`x\r\ny\r\nz\r\nw`", "\n"},
        {"escaped_crlf_in_lf", "update t\nset b =\n'x\\\r\ny\\'\r\nz\r\nw'\nwhere id = 1;\n", "'x\\\r\ny\\'\r\nz\r\nw'", "\n"}}},
  };
  int n = 0;
  for (const DialectCases& d : dialects) {
    std::vector<Case> cases = common;
    cases.insert(cases.end(), d.Own.begin(), d.Own.end());
    for (const Case& c : cases) {
      for (const Options& layout : layouts) {
        SCOPED_TRACE(testing::Message() << "dialect " << int(d.Vendor) << ", " << c.Name << ", " << layout.Name);
        const std::string name = "f" + std::to_string(n++);
        const Pass first = FormatFile(dir, name + "a", d.Vendor, layout, c.Sql);
        EXPECT_EQ(first.Result, 0) << Shown(W(first.Bytes));
        EXPECT_TRUE(first.Kept);
        EXPECT_TRUE(LayoutBreaksAre(first.Bytes, c.Literal, c.Break));
        if (d.Vendor == dbvMysql) {
          EXPECT_TRUE(ReadsAsMysqlDoes(W(c.Sql), W(first.Bytes)));
        }
        const Pass second = FormatFile(dir, name + "b", d.Vendor, layout, first.Bytes);
        EXPECT_EQ(second.Result, 0);
        EXPECT_EQ(Shown(W(second.Bytes)), Shown(W(first.Bytes)));
      }
    }
  }
}

// A file whose line ends are all of one style keeps it, literals or not.
TEST(LineBreakStyle, OneStyleThroughout) {
  FmtOptGuard guard;
  TempDir dir;
  const Options folded = LineLayouts()[0];
  const Pass lf = FormatFile(dir, "lf", dbvOracle, folded, "select 'a\nb'\nfrom t;\n");
  EXPECT_EQ(Shown(W(lf.Bytes)), Shown(u"SELECT 'a\nb' FROM   t\n;\n\n"));
  const Pass cr = FormatFile(dir, "cr", dbvOracle, folded, "select 'a\rb'\rfrom t;\r");
  EXPECT_EQ(Shown(W(cr.Bytes)), Shown(u"SELECT 'a\rb' FROM   t\r;\r\r"));
}

}  // namespace
}  // namespace qs::facadetest
