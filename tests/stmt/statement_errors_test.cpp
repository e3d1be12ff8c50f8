// The statement's error list: entry contents, the cap of 100, the error text, copying.
#include <gtest/gtest.h>

#include "stmt_fixture.h"

namespace qs::stmttest {
namespace {

using ErrorListTest = StatementTest;

// The stored column is the given column minus the token's length, raised to 0 if negative:
// "select" at 10 gives 4, at 3 it gives 0; an empty token keeps 7.
TEST_F(ErrorListTest, ParserErrorStoresTheStartColumnOfTheToken) {
  struct Case {
    std::u16string TokenText;
    int32_t Column;
    int32_t Expected;
  } cases[] = {
      {u"select", 3, 0},   // would be negative
      {u"select", 10, 4},  // the column just past the token minus its length
      {u"end of input", 0, 0},
      {u"", 7, 7},
  };
  for (const Case& c : cases) {
    ParsedStatement s(dbvOracle);
    EXPECT_TRUE(s.ParserError(stySyntax, u"FROM ", c.TokenText, 2, c.Column));
    ASSERT_EQ(s.ErrorCount, 1);
    // Entries are numbered from 1, so the first error is SyntaxErrors[1].
    const TSyntaxError& e = s.SyntaxErrors[1];
    EXPECT_EQ(e.TokenText, c.TokenText);
    EXPECT_EQ(e.Line, 2);
    EXPECT_EQ(e.Column, c.Expected) << DiagnosticUtf8(c.TokenText) << " at " << c.Column;
    EXPECT_EQ(e.Hint, u"FROM ");
    EXPECT_EQ(e.ErrorType, stySyntax);
  }
}

TEST_F(ErrorListTest, TheHundredAndFirstErrorOverwritesTheLastEntry) {
  ParsedStatement s(dbvOracle);
  // Error i gets line i, filling entries 1 to 100.
  for (int i = 1; i <= 100; ++i) s.ParserError(stySyntax, u"h", u"t" + std::u16string(1, u'0' + i % 10), i, 9);
  EXPECT_EQ(s.GetErrorCount(), 100);
  EXPECT_EQ(s.SyntaxErrors[99].Line, 99);
  // With the list full, the next error replaces entry 100 instead of adding one.
  s.ParserError(stySyntax, u"last", u"x", 101, 9);
  EXPECT_EQ(s.GetErrorCount(), 100);
  EXPECT_EQ(s.SyntaxErrors[100].Line, 101);
  EXPECT_EQ(s.SyntaxErrors[100].Hint, u"last");
  EXPECT_EQ(s.SyntaxErrors[99].Line, 99);  // earlier entries untouched
}

// The message entry resets token, line and column to empty and zero, so no leftover from the
// syntax error it replaces shows through.
TEST_F(ErrorListTest, AMessageEntryReusingAnEntryKeepsNothingOfTheOldError) {
  // Entry 100 holds a syntax error; the exception message then lands on it.
  ParsedStatement s(dbvOracle);
  for (int i = 0; i < 100; ++i) s.ParserError(stySyntax, u"h", u"tok", 5, 9);
  s.AddMessageError(u"boom");
  const TSyntaxError& e = s.SyntaxErrors[100];
  EXPECT_EQ(e.TokenText, u"");
  EXPECT_EQ(e.Line, 0);
  EXPECT_EQ(e.Column, 0);
  EXPECT_EQ(e.Hint, u"boom");
  EXPECT_EQ(e.ErrorType, styMessage);
}

TEST_F(ErrorListTest, ErrorTextFormatsEveryEntryAndJoinsThemWithLineBreaks) {
  ParsedStatement s(dbvOracle);
  // Seeded so the check shows an empty list really clears the output.
  std::u16string text = u"unchanged";
  s.GetErrorText(text);
  EXPECT_EQ(text, u"");

  // Each entry reads token(line,column) then the hint; columns are already stored reduced by the
  // token length.
  s.ParserError(stySyntax, u"X", u"A", 1, 6);  // column 6 - 1 = 5
  s.GetErrorText(text);
  EXPECT_EQ(text, u"A(1,5) expected token:X");

  s.ParserError(stySyntax, u"Y", u"B", 2, 0);
  s.GetErrorText(text);
  EXPECT_EQ(text, u"A(1,5) expected token:X\r\nB(2,0) expected token:Y");

  // Only the pretty-print kind has its own words; the others read as syntax errors.
  s.ParserError(styPrettyPrint, u"bad layout", u"C", 3, 1);
  s.ParserError(styPrettyPrint2, u"Z", u"", 4, 0);
  s.GetErrorText(text);
  EXPECT_EQ(text,
            u"A(1,5) expected token:X\r\nB(2,0) expected token:Y\r\n"
            u"C(3,0) pretty print error(bad layout)\r\n(4,0) expected token:Z");
}

TEST_F(ErrorListTest, CopyStatementErrorsAppendsEveryFieldAndStopsAtTheCap) {
  ParsedStatement source(dbvOracle), target(dbvOracle);
  source.ParserError(stySyntax, u"X", u"A", 1, 6);
  source.AddMessageError(u"msg");
  target.ParserError(stySyntax, u"own", u"Q", 9, 9);

  // Source entries are appended after the target's own, so they land at 2 and 3, with the already
  // reduced column 5 kept.
  target.CopyStatementErrors(&source);
  ASSERT_EQ(target.ErrorCount, 3);
  EXPECT_EQ(target.SyntaxErrors[2].TokenText, u"A");
  EXPECT_EQ(target.SyntaxErrors[2].Column, 5);
  EXPECT_EQ(target.SyntaxErrors[3].Hint, u"msg");
  EXPECT_EQ(target.SyntaxErrors[3].ErrorType, styMessage);

  // The source now has 62 entries, so two more copies would reach 127; the count stops at 100.
  for (int i = 0; i < 60; ++i) source.ParserError(stySyntax, u"h", u"t", i, 1);
  target.CopyStatementErrors(&source);
  target.CopyStatementErrors(&source);
  EXPECT_EQ(target.ErrorCount, 100);
}

// After Reset the count is 0 and the error text is empty.
TEST_F(ErrorListTest, ResetSetsTheCountBackToZero) {
  ParsedStatement s(dbvOracle);
  s.ParserError(stySyntax, u"X", u"A", 1, 6);
  s.Reset();
  EXPECT_EQ(s.GetErrorCount(), 0);
  std::u16string text;
  s.GetErrorText(text);
  EXPECT_EQ(text, u"");
}

}  // namespace
}  // namespace qs::stmttest
