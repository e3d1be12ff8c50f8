#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "rtl/exceptions.h"
#include "text/widestrings.h"

namespace qs {
namespace {

// Restores the process-wide options after each test that changes them.
class WithOptions : public ::testing::Test {
protected:
  void SetUp() override { saved_ = *GlobalFmtOpt; }
  void TearDown() override { *GlobalFmtOpt = saved_; }
  static void UseTabs(bool on, int32_t size) {
    GlobalFmtOpt->Setusetab(on);
    GlobalFmtOpt->Settabsize(size);
  }

private:
  TLzFmtOpt saved_;
};

TEST(Constants, DisplayNames) {
  EXPECT_EQ(DbVendorNames[dbvMsaccess], u"MSaccess");
  EXPECT_EQ(DbVendorNames[dbvFirebird], u"Firebird");
  EXPECT_EQ(DBObjTypeNames[4], u"table alias");
  EXPECT_EQ(DBObjTypeNames[6], u"alias");
}

TEST(Constants, StatementTypeNamesKeepTheirExceptions) {
  struct Case {
    TSqlStatementType type;
    const char16_t* name;
  } cases[] = {
      {sstUnknown, u"Unknown"},
      {sstSqlplusCmd, u"SqlplusCmd"},
      {sstCreateSequenceStmt, u"CreateSequence"},
      {sstDropSequenceStmt, u"DropSequence"},
      {sstDropTypeStmt, u"DropType"},
      {sstCreateObjectTableStmt, u"CreateObjectTable"},
      {sstplsql_packages, u"plsql_packages"},
      {sstMssqlCreateProcedure, u"MssqlCreateProcedure"},
      {sstMssqlGo, u"sstMssqlGo"},
      {sstMssqlCreateFunction, u"sstMssqlCreateFunction"},
      {sstExecuteStmt, u"sstExecuteStmt"},
      {sstMssqlCommit, u"MssqlCommit"},
      {sstMssqlGrant, u"sstMssqlGrant"},
      {sstErrorStmt, u"ErrorStmt"},
      {sstMssqlDropTable, u"Drop Table"},
      {sstMssqlTruncateTable, u"Truncate Table"},
  };
  for (const Case& c : cases) EXPECT_EQ(SqlStatementTypeNames[c.type], c.name) << int(c.type);

  // Exactly 22 names keep the "sst" prefix.
  int prefixed = 0;
  for (const std::u16string& name : SqlStatementTypeNames)
    if (name.rfind(u"sst", 0) == 0) ++prefixed;
  EXPECT_EQ(prefixed, 22);
}

TEST(SyntaxErrorArray, NumberedOneToHundredAndBoundsChecked) {
  TSyntaxErrorArray errors;
  errors[1].Hint = u"first";
  errors[100].Line = 7;
  EXPECT_EQ(errors[1].Hint, u"first");
  EXPECT_EQ(errors[100].Line, 7);
  EXPECT_EQ(errors[50].ErrorType, styMessage);
  EXPECT_THROW(errors[0], EListError);
  EXPECT_THROW(errors[101], EListError);
  EXPECT_EQ(static_cast<int>(styPrettyPrint), 4);
  EXPECT_EQ(static_cast<int>(styPrettyPrint2), 6);
}

TEST(CompareText, FoldsOnlyAsciiLetters) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int sign;
  } cases[] = {
      {u"select", u"SELECT", 0},
      {u"", u"", 0},
      {u"abc", u"abcd", -1},
      {u"abcd", u"abc", 1},
      {u"A_", u"AB", 1},   // '_' sorts after every letter
      {u"a1", u"aA", -1},  // digits before letters
      {u"\u00e9", u"\u00c9", 1},  // no folding beyond a-z
      {u"b", u"A", 1},
  };
  for (const Case& c : cases) {
    int r = LzCompareText(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << r;
    EXPECT_EQ(LzWideCompareText(c.a, c.b), r);
  }
  // The result is the difference of the folded units, then of the lengths.
  EXPECT_EQ(LzCompareText(u"b", u"A"), 1);
  EXPECT_EQ(LzCompareText(u"ab", u"abcd"), -2);
}

TEST(CompareText, SameTextIgnoringBlanks) {
  EXPECT_EQ(SameTextIgnoringBlanks(u"select a from t", u"SELECT a FROM t\r\n"), 0);
  EXPECT_EQ(SameTextIgnoringBlanks(u"select\ta", u"selecta"), 0);
  EXPECT_NE(SameTextIgnoringBlanks(u"select a", u"select b"), 0);
  EXPECT_NE(SameTextIgnoringBlanks(u"a\u00a0b", u"ab"), 0);  // only tab, blank, CR, LF go
  // The order is that of the texts without blanks, as LzCompareText gives it.
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int32_t order;
  } cases[] = {
      {u" a b", u"ab c", -1}, {u"ab  ", u"a", 1},   {u"a c", u"aB", 1},
      {u"", u" \r\n\t", 0},  {u"x y z", u"XYZ", 0}, {u" a", u"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SameTextIgnoringBlanks(c.a, c.b), c.order) << c.order;
}

TEST(CaseMapping, ChangeCase) {
  struct Case {
    const char16_t* in;
    uint8_t style;
    const char16_t* out;
  } cases[] = {
      {u"mY_TaBle", csInitCap, u"My_table"},
      {u"\u00e9COLE", csInitCap, u"\u00c9cole"},
      {u"abc\u00e9", csUppercase, u"ABC\u00c9"},
      {u"ABC\u00c9", csLowercase, u"abc\u00e9"},
      {u"mY_TaBle", csNoChange, u"mY_TaBle"},
      {u"mY_TaBle", 9, u"mY_TaBle"},
      {u"", csInitCap, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeCase(c.in, c.style), c.out) << int(c.style);

  std::u16string buf = u"abc";
  LzUpperBuff(buf.data(), 2);
  EXPECT_EQ(buf, u"ABc");
  LzUpperBuff(buf.data(), 0);
  EXPECT_EQ(buf, u"ABc");
}

TEST_F(WithOptions, IndentTextWithoutTabs) {
  UseTabs(false, 4);
  struct Case {
    const char16_t* in;
    int indent;
    const char16_t* out;
  } cases[] = {
      {u"a\r\nb", 4, u"a\r\n    b"},
      {u"a\r\n", 2, u"a\r\n  "},
      {u"a\r\n\r\nb", 1, u"a\r\n \r\n b"},
      {u"a\r\nb\r\nc", 2, u"a\r\n  b\r\n  c"},
      {u"\r\r\n\n\r\n", 1, u"\r\r\n \n\r\n "},
      {u"a\nb\rc", 3, u"a\nb\rc"},  // lone CR and LF are not indented
      {u"a\r\nb", 0, u"a\r\nb"},
      {u"a\r\nb", -2, u"a\r\nb"},
      {u"", 4, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(IndentText(c.in, c.indent), c.out) << c.indent;
}

TEST_F(WithOptions, IndentTextWithTabsConvertsEveryLine) {
  UseTabs(true, 2);
  EXPECT_EQ(IndentText(u"a\r\nb", 4), u"a\r\n\t\tb");
  // The first line's blanks are converted too. The final line break stays, as it does
  // without tabs: a line comment there must not swallow what the caller writes next.
  EXPECT_EQ(IndentText(u"    x\r\ny\r\n", 0), u"\t\tx\r\ny\r\n");
  EXPECT_EQ(IndentText(u"a -- c\r\n", 0) + u",", u"a -- c\r\n,");
  EXPECT_EQ(IndentText(u"a -- c\r\n", 4), u"a -- c\r\n\t\t");
  EXPECT_EQ(IndentText(u"\r\n", 0), u"\r\n");
}

TEST_F(WithOptions, IndentTextFromConvertsAsTheWholeTextWould) {
  // A converted text, then more text appended: converting only what follows the converted
  // part's last line break gives what converting the whole text again gives.
  const std::u16string heads[] = {u"    a\r\n", u"  \t  b\r\n      c", u"\r\n\r\n", u"x",
                                  u"  \u2028  y\r\n", u"\t d\r\n  "};
  const std::u16string tails[] = {
      u"",          u"    e",       u"\r\n",          u"  f\r\n    g\r\n", u"\n      h\r",
      u"\r  i\n  ", u" \t  j\u2028", std::u16string(u"\0  k\r\n", 7),
      std::u16string(u"  l\0\r\n  m", 9), std::u16string(u"\r\n\0", 3), u"\t\t  \r\n"};
  for (const int32_t tabSize : {2, 4, 1, 0, -1}) {
    UseTabs(true, tabSize);
    for (const std::u16string& head : heads) {
      const std::u16string converted = IndentText(head, 0);
      const size_t lastBreak = converted.rfind(u'\n');
      for (const std::u16string& tail : tails) {
        const std::u16string whole = converted + tail;
        // From after the last line break, and from places the conversion must not trust.
        for (const size_t from : {lastBreak == std::u16string::npos ? size_t{0} : lastBreak + 1,
                                  size_t{0}, converted.size(), whole.size() + 1}) {
          SCOPED_TRACE("tab size " + std::to_string(tabSize) + ", from " + std::to_string(from) +
                       ", head " + std::to_string(&head - heads) + ", tail " +
                       std::to_string(&tail - tails));
          std::u16string text = whole;
          IndentTextFrom(text, from);
          EXPECT_EQ(text, IndentText(whole, 0));
        }
      }
    }
  }
}

TEST_F(WithOptions, SpacesToTabs) {
  UseTabs(false, 4);
  struct Case {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"      x", u"\t  x"},
      {u"   x", u"   x"},
      {u" \t   x", u"\t\tx"},
      {u"    ", u"\t"},
      {u"a\r\n", u"a"},
      {u"a\nb", u"a\r\nb"},
      // U+2028 is a character of SQL text (a literal's or a comment's), not a line end.
      {u"a\rb\u2028c", u"a\r\nb\u2028c"},
      {u"a\r\n\u2028  b", u"a\r\n\u2028  b"},
      {u"a\n    b\u2028    c", u"a\r\n\tb\u2028    c"},
      {u"a\n\rb", u"a\r\n\r\nb"},
      {u"        a\r\n    b   c", u"\t\ta\r\n\tb   c"},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpacesToTabs(c.in), c.out);
  EXPECT_EQ(SpacesToTabs(std::u16string(u"a\0b", 3)), u"a");  // NUL ends the text

  GlobalFmtOpt->Settabsize(0);
  EXPECT_EQ(SpacesToTabs(u"        x"), u"        x");
  EXPECT_EQ(SpacesToTabs(u"  \tx"), u"\t  x");  // a real tab still counts
  GlobalFmtOpt->Settabsize(-3);
  EXPECT_EQ(SpacesToTabs(u"      x"), u"      x");
}

TEST(TextHelpers, LastLineLengthAndTrailingLineFeeds) {
  EXPECT_EQ(LastLineLength(u""), 0);
  EXPECT_EQ(LastLineLength(u"abc"), 3);
  EXPECT_EQ(LastLineLength(u"ab\r\nc"), 1);
  EXPECT_EQ(LastLineLength(u"ab\r\n"), 0);
  EXPECT_EQ(LastLineLength(u"ab\rcd"), 2);

  EXPECT_EQ(TrailingLineFeedCount(u""), 0);
  EXPECT_EQ(TrailingLineFeedCount(u"a\r\n \n\r "), 2);
  EXPECT_EQ(TrailingLineFeedCount(u"a\n\tb\r"), 0);
  EXPECT_EQ(TrailingLineFeedCount(u"a\n\t\n"), 1);  // a tab ends the run
}

TEST(TextHelpers, EnsureLineBreak) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"abc", u"abc\r\n"},
      {u"abc\r\n  ", u"abc\r\n"},
      {u"abc  ", u"abc  \r\n"},
      {u"abc\r", u"abc\r\r\n"},
      {u"abc\n\n", u"abc\n\n"},
      {u"", u"\r\n"},
      // Indentation made of tabs ends a line as indentation made of blanks does.
      {u"abc\r\n\t\t ", u"abc\r\n"},
      {u"abc\r\n \t\r\n\t", u"abc\r\n \t\r\n"},
      {u"abc\t", u"abc\t\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnsureLineBreak(c.in), c.out);
}

TEST(TextHelpers, TrimmingJoiningPadding) {
  EXPECT_EQ(TrimTrailingBlanks(u"ab \t\x01"), u"ab");
  EXPECT_EQ(TrimTrailingBlanks(u"ab\r\n  "), u"ab\r\n");
  EXPECT_EQ(TrimTrailingBlanks(u"   "), u"");

  EXPECT_EQ(TrimQuotedChar(u" \"abc\"\t", u'"'), u"abc");
  EXPECT_EQ(TrimQuotedChar(u" \" \"  ", u'"'), u"");
  EXPECT_EQ(TrimQuotedChar(u"\"a\"b\"", u'"'), u"a\"b");

  EXPECT_EQ(JoinWithSpace(u"", u"b"), u"b");
  EXPECT_EQ(JoinWithSpace(u"a", u""), u"a ");
  EXPECT_EQ(JoinWithSpace(u"a", u"b"), u"a b");

  EXPECT_EQ(PadToWidth(3, u"OR", false), u" OR");
  EXPECT_EQ(PadToWidth(3, u"OR", true), u"OR ");
  EXPECT_EQ(PadToWidth(3, u"NOT", false), u"NOT");
  EXPECT_EQ(PadToWidth(2, u"NOT", true), u"NOT");
  EXPECT_EQ(PadToWidth(-1, u"x", true), u"x");
}

std::vector<std::u16string> Compact(std::vector<std::u16string> in, uint8_t mode, int32_t max) {
  TTntStringList lines;
  for (const auto& s : in) lines.Add(s);
  CompactLines(lines, mode, max);
  std::vector<std::u16string> out;
  for (int32_t i = 0; i < lines.Count(); ++i) out.push_back(lines.Strings(i));
  return out;
}

using Lines = std::vector<std::u16string>;

TEST(CompactLines, FoldsOnlyInUglyMode) {
  EXPECT_EQ(Compact({u"abcde", u"fghij"}, cpmugly, 10), Lines{u"abcde fghij"});
  EXPECT_EQ(Compact({u"abcde", u"fghijk"}, cpmugly, 10), (Lines{u"abcde", u"fghijk"}));
  EXPECT_EQ(Compact({u"  select a,", u"\t b ", u"", u"from t  "}, cpmugly, 80),
            Lines{u"select a, b from t"});  // an empty line adds nothing
  EXPECT_EQ(Compact({}, cpmugly, 10), Lines{});
  EXPECT_EQ(Compact({u"  a  ", u" b"}, cpmnone, 80), (Lines{u"  a  ", u" b"}));
  EXPECT_EQ(Compact({u"  a  ", u" b"}, cpmpp, 80), (Lines{u"  a  ", u" b"}));
  EXPECT_EQ(Compact({u"abcdefghijkl", u"x"}, cpmugly, 5), (Lines{u"abcdefghijkl", u"x"}));
}

TEST(CompactLines, IsStableAndKeepsALoneSlashAlone) {
  // Empty lines leave no doubled, leading or trailing blank that a second run would trim.
  const Lines once = Compact({u"", u"begin null; /* c */", u"", u"end;", u""}, cpmugly, 80);
  EXPECT_EQ(once, Lines{u"begin null; /* c */ end;"});
  EXPECT_EQ(Compact(once, cpmugly, 80), once);
  // The SQL*Plus run command must stand alone on its line, whatever is before or after it.
  EXPECT_EQ(Compact({u"end;", u"  / ", u"-- next", u"select 1 from dual;"}, cpmugly, 80),
            (Lines{u"end;", u"/", u"-- next", u"select 1 from dual;"}));
  EXPECT_EQ(Compact({u"end;", u"/", u"/* c */", u"x"}, cpmugly, 80),
            (Lines{u"end;", u"/", u"/* c */ x"}));
  // A slash within a line is an operator and joins as usual.
  EXPECT_EQ(Compact({u"a", u"/ b"}, cpmugly, 80), Lines{u"a / b"});
}

TEST(CompactLines, NeverJoinsOntoALineComment) {
  // Joining would turn the next line into comment text.
  EXPECT_EQ(Compact({u"select a -- note", u"from t", u"where x"}, cpmugly, 80),
            (Lines{u"select a -- note", u"from t where x"}));
  // Dashes inside strings, quoted names and block comments are no comment.
  EXPECT_EQ(Compact({u"select '--' a", u"from t"}, cpmugly, 80), Lines{u"select '--' a from t"});
  EXPECT_EQ(Compact({u"select \"a--b\", [c--d]", u"from t"}, cpmugly, 80),
            Lines{u"select \"a--b\", [c--d] from t"});
  EXPECT_EQ(Compact({u"/* start", u"-- inside */ a", u"b"}, cpmugly, 80),
            Lines{u"/* start -- inside */ a b"});
}

TEST_F(WithOptions, CompactLinesReadsDoubledBracketsInTransactSql) {
  // "]]" stands for "]" inside a bracketed name in Transact-SQL: the dashes stay in the name.
  const Lines in = {u"select [c]]--d] x", u"from t"};
  for (uint8_t db : {dbvMssql, dbvGeneric}) {
    GlobalFmtOpt->Setdatabase(db);
    EXPECT_EQ(Compact(in, cpmugly, 80), Lines{u"select [c]]--d] x from t"}) << int(db);
  }
  // MS Access ends the name at the first "]", and the dashes start a comment.
  GlobalFmtOpt->Setdatabase(dbvMsaccess);
  EXPECT_EQ(Compact(in, cpmugly, 80), in);
}

TEST_F(WithOptions, CompactLinesReadsBackquotesOnlyInMysql) {
  // In MySQL a backquoted name hides the dashes; elsewhere the backquote is a lone
  // character and the dashes start a comment.
  const Lines in = {u"select `a -- b` x -- note", u"from t"};
  GlobalFmtOpt->Setdatabase(dbvMysql);
  EXPECT_EQ(Compact(in, cpmugly, 80), in);
  EXPECT_EQ(Compact({u"select `a -- b` x", u"from t"}, cpmugly, 80),
            Lines{u"select `a -- b` x from t"});
  for (uint8_t db : {dbvMssql, dbvOracle, dbvMsaccess, dbvGeneric}) {
    GlobalFmtOpt->Setdatabase(db);
    EXPECT_EQ(Compact({u"select ` a -- note", u"from t"}, cpmugly, 80),
              (Lines{u"select ` a -- note", u"from t"}))
        << int(db);
  }
}

// Lines that a lone CR ends (a text cut into lines): in MySQL a line comment goes on past
// such a CR, so the next line is comment text (a quote in it opens nothing), goes back after
// the CR as it stands, and nothing is joined onto it. Elsewhere the CR ends the comment.
TEST_F(WithOptions, CompactLinesKeepAMysqlCommentPastALoneCr) {
  auto compact = [](const std::u16string& Text) {
    TTntStringList lines;
    lines.SetTextStr(Text);
    CompactLines(lines, cpmugly, 80);
    return lines.TextWithLineEnds();
  };
  GlobalFmtOpt->Setdatabase(dbvMysql);
  EXPECT_EQ(compact(u"select a # x\r'y\r\nfrom t\r\nwhere b\r\n"), u"select a # x\r'y\r\nfrom t where b\r\n");
  EXPECT_EQ(compact(u"select a -- x\r  y \r\rz  \r\nfrom t\r\nwhere b\r\n"),
            u"select a -- x\r  y \r\rz\r\nfrom t where b\r\n");
  EXPECT_EQ(compact(u"select a\r\nfrom t # x\r/* y\r\nwhere b\r\n"), u"select a from t # x\r/* y\r\nwhere b\r\n");
  for (uint8_t db : {dbvMssql, dbvOracle, dbvMsaccess}) {
    GlobalFmtOpt->Setdatabase(db);
    EXPECT_EQ(compact(u"select a -- x\ry\r\nfrom t\r\n"), u"select a -- x\r\ny from t\r\n") << int(db);
  }
}

TEST_F(WithOptions, CompactLinesReadsNumberSignCommentsOnlyInMysql) {
  // In MySQL '#' outside quotes starts a line comment, also right after a word; in a
  // string, a quoted or backquoted name or a block comment it is text.
  GlobalFmtOpt->Setdatabase(dbvMysql);
  EXPECT_EQ(Compact({u"select a # note", u"from t", u"where x"}, cpmugly, 80),
            (Lines{u"select a # note", u"from t where x"}));
  EXPECT_EQ(Compact({u"select a#note", u"from t"}, cpmugly, 80), (Lines{u"select a#note", u"from t"}));
  EXPECT_EQ(Compact({u"select '#' a, \"#\" b, `#` c", u"from t"}, cpmugly, 80),
            Lines{u"select '#' a, \"#\" b, `#` c from t"});
  EXPECT_EQ(Compact({u"/* start", u"# inside */ a", u"b"}, cpmugly, 80), Lines{u"/* start # inside */ a b"});
  // Elsewhere '#' is a character of names such as #tmp.
  for (uint8_t db : {dbvMssql, dbvOracle, dbvMsaccess, dbvGeneric}) {
    GlobalFmtOpt->Setdatabase(db);
    EXPECT_EQ(Compact({u"select a from #tmp", u"where x"}, cpmugly, 80), Lines{u"select a from #tmp where x"})
        << int(db);
  }
}

TEST_F(WithOptions, CompactLinesReadsCommentsAndQuotesAsEachDialect) {
  // Each row: the lines, then what folding gives in Oracle, MySQL, and the dialects of the
  // MSSQL and MS Access lexers. Oracle and MySQL end a block comment at the first "*/", the
  // others nest; Oracle has no bracketed names; a MySQL "--" with no blank or control
  // character after it is two minus signs when a quote then opens past the line end.
  struct Row {
    Lines In, Oracle, Mysql, Others;
  };
  const Row rows[] = {
      {{u"select a /* x /* y */ , b -- z", u"from t"},
       {u"select a /* x /* y */ , b -- z", u"from t"},
       {u"select a /* x /* y */ , b -- z", u"from t"},
       {u"select a /* x /* y */ , b -- z from t"}},
      {{u"/* a /* b */", u"-- c */ x", u"y"},
       {u"/* a /* b */ -- c */ x", u"y"},
       {u"/* a /* b */ -- c */ x", u"y"},
       {u"/* a /* b */ -- c */ x y"}},
      {{u"x := a [ -- note ]", u"  + 1;"},
       {u"x := a [ -- note ]", u"+ 1;"},
       {u"x := a [ -- note ] + 1;"},
       {u"x := a [ -- note ] + 1;"}},
      {{u"select a--'x", u"  y' from t"},
       {u"select a--'x", u"y' from t"},
       {u"select a--'x", u"  y' from t"},
       {u"select a--'x", u"y' from t"}},
      {{u"select a--'x' + 1", u"  from t"},
       {u"select a--'x' + 1", u"from t"},
       {u"select a--'x' + 1", u"from t"},
       {u"select a--'x' + 1", u"from t"}},
      {{u"select a--\v'x", u"  from t"},
       {u"select a--\v'x", u"from t"},
       {u"select a--\v'x", u"from t"},
       {u"select a--\v'x", u"from t"}},
  };
  for (const Row& row : rows) {
    for (uint8_t db : {dbvOracle, dbvMysql, dbvMssql, dbvGeneric, dbvMsaccess}) {
      GlobalFmtOpt->Setdatabase(db);
      const Lines& expected = db == dbvOracle ? row.Oracle : db == dbvMysql ? row.Mysql : row.Others;
      EXPECT_EQ(Compact(row.In, cpmugly, 80), expected) << int(db) << ", row " << (&row - rows);
    }
  }
}

TEST_F(WithOptions, CompactLinesKeepsAGoLineAloneInTransactSql) {
  // A batch ends only at GO alone on its line (a repeat count aside).
  for (uint8_t db : {dbvMssql, dbvGeneric}) {
    GlobalFmtOpt->Setdatabase(db);
    EXPECT_EQ(Compact({u"end;", u"  go ", u"/* c */", u"select 1"}, cpmugly, 80),
              (Lines{u"end;", u"go", u"/* c */ select 1"}))
        << int(db);
    EXPECT_EQ(Compact({u"select 1", u"GO 3", u"select 2"}, cpmugly, 80),
              (Lines{u"select 1", u"GO 3", u"select 2"}));
    // A line comment may follow GO and its count.
    EXPECT_EQ(Compact({u"end", u"go -- next", u"GO 2--x", u"select 1"}, cpmugly, 80),
              (Lines{u"end", u"go -- next", u"GO 2--x", u"select 1"}));
    // So may block comments that end on its line.
    EXPECT_EQ(Compact({u"end", u"go /* a /* b */ */", u"GO 2/* c */--x", u"select 1"}, cpmugly, 80),
              (Lines{u"end", u"go /* a /* b */ */", u"GO 2/* c */--x", u"select 1"}));
    // GO within a line, or followed by anything but a count and comments, is no batch end.
    EXPECT_EQ(Compact({u"a", u"go b", u"goto x", u"GO 3x", u"go /* c */ 1", u"go /* c", u"*/", u"go3"}, cpmugly, 80),
              Lines{u"a go b goto x GO 3x go /* c */ 1 go /* c */ go3"});
  }
  GlobalFmtOpt->Setdatabase(dbvOracle);
  EXPECT_EQ(Compact({u"select go", u"go", u"from t"}, cpmugly, 80), Lines{u"select go go from t"});
}

}  // namespace
}  // namespace qs
