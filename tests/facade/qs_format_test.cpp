// qs-format run in process: what it prints, in which line-break style, and what it does when
// the output check fails or the options file cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "facade_support.h"
#include "qs_format_run.h"

namespace qs::facadetest {
namespace {

struct RunResult {
  int Code = 0;
  std::string Out, Err;
};

std::string Drain(std::FILE* F) {
  std::rewind(F);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, F)) > 0;) text.append(buffer, n);
  std::fclose(F);
  return text;
}

RunResult RunTool(std::vector<std::string> Args,
              const std::function<void(TTntStringList&)>& BeforeCheck = {}) {
  FmtOptGuard guard;
  Args.insert(Args.begin(), "qs-format");
  std::vector<char*> argv;
  for (std::string& a : Args) argv.push_back(a.data());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  RunResult r;
  r.Code = RunQsFormat(static_cast<int>(argv.size()), argv.data(), out, err, BeforeCheck);
  r.Out = Drain(out);
  r.Err = Drain(err);
  return r;
}

// Layout breaks take the file's style; a literal's own breaks, and a literal left open at the
// end without a final break, come out as they were.
TEST(QsFormat, PrintsInTheFilesStyleAndLiteralsAsWritten) {
  TempDir dir;
  struct Case {
    const char* Name;
    const char* Dialect;
    std::string Input, Expected;
    int Code;
  } cases[] = {
      {"lf", "oracle", "select 'a\rb' from t;\n", "SELECT 'a\rb'\nFROM   t;\n\n", 0},
      {"crlf", "oracle", "select 'a\nb' from t;\r\n", "SELECT 'a\nb'\r\nFROM   t;\r\n\r\n", 0},
      {"crlf_literal_in_lf_file", "mysql", "select 'a\r\nb' from t;\nselect c from u;\n",
       "SELECT 'a\r\nb'\nFROM   t;\n\nSELECT c\nFROM   u;\n\n", 0},
      {"cr", "mssql", "select [x\ny] from t\rselect 2\r", "SELECT [x\ny]\rFROM   t\r\rSELECT 2\r\r", 0},
      {"open_at_end", "mssql", "select 'abc", "SELECT 'abc", 0},
      {"separator_in_comment", "mysql", "select a -- x\xE2\x80\xA8where b\nfrom t\n",
       "SELECT a -- x\xE2\x80\xA8where b\nFROM   t\n\n", 0},
      // A U+FEFF after the file's mark is text: it comes out after a mark of its own.
      {"feff_after_mark", "mssql", "\xEF\xBB\xBF\xEF\xBB\xBFselect a from t\n",
       "\xEF\xBB\xBF\xEF\xBB\xBFselect a from t\n\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto file = dir.File(std::string(c.Name) + ".sql", c.Input);
    const RunResult r = RunTool({"--dialect", c.Dialect, file.string()});
    EXPECT_EQ(r.Code, c.Code) << r.Err;
    EXPECT_EQ(r.Out, c.Expected);
  }
}

// Output that lost a token is never written: the input goes out unchanged, and the exit
// code and the message say why.
TEST(QsFormat, FailedCheckPrintsTheInputUnchanged) {
  TempDir dir;
  const std::string input = "select a, b\nfrom t -- note\r\nwhere c = 'x\ry';\n";
  const auto file = dir.File("in.sql", input);
  const RunResult r = RunTool({"--dialect", "generic", file.string()}, [](TTntStringList& Lines) {
    // Stands in for a printer that drops a column.
    for (int32_t i = 0; i < Lines.Count(); ++i) {
      std::u16string line = Lines.Get(i);
      const size_t at = line.find(u"b");
      if (at != std::u16string::npos) {
        line.erase(at, 1);
        Lines.Put(i, line);
        break;
      }
    }
  });
  EXPECT_EQ(r.Code, 1);
  EXPECT_EQ(r.Out, input);
  EXPECT_NE(r.Err.find("Formatted SQL is not the same as input"), std::string::npos) << r.Err;
}

TEST(QsFormat, UnreadableOptionsAreAUsageError) {
  TempDir dir;
  const auto file = dir.File("in.sql", "select 1\n");
  for (const std::string& options : {std::string(), dir.Path.string(), (dir.Path / "none.ini").string()}) {
    SCOPED_TRACE(options);
    const RunResult r = RunTool({"--dialect", "mssql", "--options", options, file.string()});
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("cannot read options file"), std::string::npos) << r.Err;
  }
}

}  // namespace
}  // namespace qs::facadetest
