// qs-format run in process: what it prints, in which line-break style, and what it does when
// the output check fails or the options file cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qs_format_support.h"
#include "rtl/exceptions.h"

namespace qs::facadetest {
namespace {

// The text as UTF-16LE bytes; each unit below 0x100 stands for itself.
std::string Utf16Le(std::u16string_view Text) {
  std::string bytes;
  for (char16_t c : Text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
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
      // Statements the run keeps as written keep every byte, line breaks of another style
      // included: a lone CR ends the command line and its string, and comes back as a CR.
      {"cr_in_command_line", "oracle", "select 1 from dual;\nexit 'a\rb'\n",
       "SELECT 1\nFROM   dual;\n\nexit 'a\rb'\n", 1},
      {"cr_lf_in_failed_statement", "mysql", "select a\r\nfrom t where;\nselect b from u;\n",
       "select a\r\nfrom t where;\n\nSELECT b\nFROM   u;\n\n", 1},
      {"cr_before_kept_line", "oracle", "junk\rselect 1 from dual;\r\n",
       "junk\rSELECT 1\r\nFROM   dual;\r\n\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto file = dir.File(std::string(c.Name) + ".sql", c.Input);
    const RunResult r = RunTool({"--dialect", c.Dialect, file.string()});
    EXPECT_EQ(r.Code, c.Code) << r.Err;
    EXPECT_EQ(r.Out, c.Expected);
    // The output read again gives itself.
    const auto again = dir.File(std::string(c.Name) + "_again.sql", r.Out);
    EXPECT_EQ(RunTool({"--dialect", c.Dialect, again.string()}).Out, c.Expected);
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

// Whatever ends a run without a formatted text that passes the check, the input goes out
// byte for byte, with exit code 1 and the reason on stderr: output sent over the file loses
// nothing.
TEST(QsFormat, EveryFailurePrintsTheInputByteForByte) {
  TempDir dir;
  struct Case {
    const char* Name;
    const char* Dialect;
    std::string Input;
    const char* Message;
  } cases[] = {
      // One token past the lexer's limit, first in the file or the file's only token.
      {"comment_past_the_limit", "mssql", "/*" + std::string(205000, 'x') + "*/\nselect 1\n",
       "match stack overflow"},
      {"string_past_the_limit", "oracle", "'" + std::string(300000, 's') + "'", "match stack overflow"},
      {"after_a_statement", "mysql", "select 1;\r\n'" + std::string(300000, 's') + "'\r\n",
       "match stack overflow"},
      // Input that cannot be read as text.
      {"invalid_utf8", "mysql", "\xEF\xBB\xBFselect '\xC3\x28' from t;\n", "invalid_utf8.sql"},
      {"nul", "generic", std::string("select 1\0 from t;\n", 18), "nul.sql"},
      {"mark_only", "msaccess", "\xEF\xBB\xBF", "No sql statement"},
      // A lone surrogate, which UTF-16 bytes can hold and no text can.
      {"lone_surrogate", "mssql",
       "\xFF\xFE" + Utf16Le(u"select '") + std::string("\x00\xD8", 2) + Utf16Le(u"' from t;\r\n"),
       "unpaired surrogate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto file = dir.File(std::string(c.Name) + ".sql", c.Input);
    const RunResult r = RunTool({"--dialect", c.Dialect, file.string()});
    EXPECT_EQ(r.Code, 1) << r.Err;
    EXPECT_TRUE(r.Out == c.Input) << r.Out.size() << " bytes out of " << c.Input.size();
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
  }

  // An exception that ends the run, and a check that fails on a UTF-16 file: the bytes as
  // they were, not the text written as UTF-8.
  const std::string utf16 = "\xFF\xFE" + Utf16Le(u"select a, b\r\nfrom t;\r\n");
  const auto file = dir.File("utf16.sql", utf16);
  RunResult r = RunTool({"--dialect", "mssql", file.string()},
                        [](TTntStringList&) { throw Exception(u"stand-in failure"); });
  EXPECT_EQ(r.Code, 1);
  EXPECT_TRUE(r.Out == utf16);
  EXPECT_NE(r.Err.find("stand-in failure"), std::string::npos) << r.Err;
  r = RunTool({"--dialect", "mssql", file.string()}, [](TTntStringList& Lines) { Lines.Clear(); Lines.Add(u"select a"); });
  EXPECT_EQ(r.Code, 1);
  EXPECT_TRUE(r.Out == utf16);
  EXPECT_NE(r.Err.find("Formatted SQL is not the same as input"), std::string::npos) << r.Err;
}

// A file of blanks alone has nothing to format: it goes out as it came, with or without an
// error entry, and a second run reads the same.
TEST(QsFormat, BlanksAloneGoOutAsTheyCame) {
  TempDir dir;
  const auto joined = dir.File("joined.ini", "removelinebreakbeforeparse=true\n");
  const struct {
    const char* Dialect;
    std::string Input;
    bool Joined;
  } cases[] = {
      {"oracle", "   ", false}, {"mysql", "  \n  ", false}, {"mssql", "\t\r\n", false},
      {"mssql", "\n\n   \n\t\n", true}, {"generic", " \r ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Dialect << " joined " << c.Joined);
    const auto file = dir.File("blank.sql", c.Input);
    std::vector<std::string> args = {"--dialect", c.Dialect};
    if (c.Joined) args.insert(args.end(), {"--options", joined.string()});
    args.push_back(file.string());
    const RunResult r = RunTool(args);
    EXPECT_LE(r.Code, 1);
    EXPECT_EQ(r.Out, c.Input) << r.Err;
  }
}

// Output that cannot be written is a failure, not a success.
TEST(QsFormat, AnOutputWriteThatFailsIsAFailure) {
  TempDir dir;
  const auto file = dir.File("in.sql", "select a from t;\n");
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* err = std::tmpfile();
  FmtOptGuard guard;
  std::string args[] = {"qs-format", "--dialect", "mssql", file.string()};
  char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data()};
  const int code = RunQsFormat(4, argv, full, err);
  std::fclose(full);
  EXPECT_EQ(code, 1);
  EXPECT_NE(Drain(err).find("cannot write"), std::string::npos);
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
