// The formatting drivers, the delivery of the output, its verification, the syntax check
// and the statements' source text.
#include <gtest/gtest.h>

#include "facade_support.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::facadetest {
namespace {

TEST(PrettyPrint, MssqlStatementsAreFormattedAndSeparatedByAnEmptyLine) {
  auto f = FacadeOver(dbvMssql, u"-- lead\r\nselect a,b from t where x=1;\r\nupdate t set a=1");
  EXPECT_EQ(f->PrettyPrint(), 0);
  const std::u16string out = Output(*f);
  EXPECT_EQ(out.rfind(u"-- lead\r\n", 0), 0u) << Narrow(out);
  const size_t semi = out.find(u";");
  ASSERT_NE(semi, std::u16string::npos);
  EXPECT_EQ(out.substr(semi, 5), u";\r\n\r\n") << Narrow(out);
  EXPECT_NE(out.find(u"UPDATE"), std::u16string::npos) << Narrow(out);
  std::u16string msg = u"unchanged";
  EXPECT_EQ(f->VerifyFormatted(msg), 0);
  EXPECT_EQ(msg, u"unchanged");
}

TEST(PrettyPrint, FailedStatementsKeepTheirSourceText) {
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Kept;
  } cases[] = {
      // The statement's own parse fails.
      {dbvGeneric, u"select a from t;\r\nselect from where;\r\nselect b from u;", u"select from where;"},
      // The last line of a batch fails in the grammar.
      {dbvMssql, u"select a from t\r\nselect from where", u"select from where"},
      // Stray ";" belong to no statement but are not lost.
      {dbvMssql, u";select a from t;;", u";"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    auto f = FacadeOver(c.Vendor, c.Sql);
    f->PrettyPrint();
    const std::u16string out = Output(*f);
    EXPECT_NE(out.find(c.Kept), std::u16string::npos) << Narrow(out);
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(out);
  }
}

// While a dialect's grammar is missing from the factory its statements cannot be parsed:
// each stands as written, with an entry, and nothing of the script is lost.
TEST(PrettyPrint, DialectWithoutGrammarKeepsItsStatementsAsWritten) {
  struct NoSqlParser {
    decltype(LzStatementServices.CreateSqlParser) saved = nullptr;
    NoSqlParser() {
      InitFacade();  // installs the factory's parsers, which this replaces for a while
      saved = LzStatementServices.CreateSqlParser;
      LzStatementServices.CreateSqlParser = [](TDbVendor) -> TLzCustomParser* { return nullptr; };
    }
    ~NoSqlParser() { LzStatementServices.CreateSqlParser = saved; }
  } noParser;
  const std::u16string sql =
      u"-- lead\r\nselect a from dual;\r\n\r\nprompt hi\r\nupdate t set a = 'x\r\n  y';\r\n";
  for (TDbVendor v : {dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    SCOPED_TRACE(v);
    auto f = FacadeOver(v, sql);
    EXPECT_GT(f->PrettyPrint(), 0);
    const std::u16string out = Output(*f);
    EXPECT_NE(out.find(u"select a from dual;"), std::u16string::npos) << Narrow(out);
    EXPECT_NE(out.find(u"update t set a = 'x\r\n  y';"), std::u16string::npos) << Narrow(out);
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(out);
    EXPECT_EQ(f->CheckSyntax(), f->ErrorCount);
    EXPECT_GT(f->ErrorCount, 0);
  }
}

TEST(PrettyPrint, ErrorsOfFailedStatementsAreCopied) {
  auto f = FacadeOver(dbvGeneric, u"select a from t;\r\nselect from where;");
  EXPECT_GT(f->PrettyPrint(), 0);
  EXPECT_EQ(f->SyntaxErrors[1].ErrorType, stySyntax);
}

TEST(PrettyPrint, CommentOnlyOracleInputIsItsLeadingText) {
  auto f = FacadeOver(dbvOracle, u"-- only a comment");
  EXPECT_EQ(f->PrettyPrint(), 0);
  EXPECT_EQ(Output(*f), u"-- only a comment\r\n");
}

TEST(PrettyPrint, SqlplusCommandsGetNoEmptyLineAfterThem) {
  auto f = FacadeOver(dbvOracle, u"set echo on\r\nprompt hi\r\n");
  f->PrettyPrint();
  EXPECT_EQ(Output(*f), u"set echo on\r\nprompt hi\r\n");
}

TEST(OutputFile, NoticeWhenTheTextChangedAndTheLocaleCodeSet) {
  TempDir dir;
  // The input is UTF-16; the output is written in the default code page, without a mark.
  std::string utf16 = "\xFF\xFE";
  for (char16_t c : std::u16string(u"select a,b from t -- \u00e9")) utf16 += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  const auto out = dir.Path / "out.sql";
  TVeldaParser f(dbvMssql);
  f.Sqlfilename = WideName(dir.File("in.sql", utf16));
  f.FormattedSqlfilename = WideName(out);
  EXPECT_EQ(f.PrettyPrint(), 0);
  EXPECT_EQ(f.FormattedSqlText->Count(), 0);
  const std::string bytes = ReadFile(out);
  // Only layout and letter case changed, so there is no notice.
  EXPECT_EQ(bytes.rfind("/* Notice", 0), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\xC3\xA9"), std::string::npos);
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");

}

TEST(OutputFile, NoticeLineWhenTokensDiffer) {
  TempDir dir;
  const auto out = dir.Path / "out.sql";
  TVeldaParser f(dbvGeneric);
  f.SqlText->SetTextStr(u"select a from t");
  f.FormattedSqlfilename = WideName(out);
  // Stand in for a formatter that changes more than layout and case.
  EXPECT_EQ(f.WriteFormattedSql(u"select b from t"), 0);
  EXPECT_EQ(ReadFile(out),
            "/* Notice: Formatted SQL is not the same as input */\r\n\r\nselect b from t\r\n");
  EXPECT_EQ(f.WriteFormattedSql(u"SELECT  a\r\nFROM t"), 0);
  EXPECT_EQ(ReadFile(out), "SELECT  a\r\nFROM t\r\n");
  // A letter beyond A to Z in another case, as the case options write it, is no difference.
  f.SqlText->SetTextStr(u"select \u00e9 from t");
  EXPECT_EQ(f.WriteFormattedSql(u"SELECT \u00c9\r\nFROM t"), 0);
  EXPECT_EQ(ReadFile(out).rfind("/* Notice", 0), std::string::npos);
}

TEST(OutputFile, Utf16FileEndsLinesInCrLfAndAddsNothingToAnOpenLiteral) {
  TempDir dir;
  const auto out = dir.Path / "out.sql";
  TVeldaParser f(dbvGeneric);
  f.Sqlfilename = WideName(dir.File("in.sql", "select a from t;\nselect 'x\ny"));
  f.FormattedSqlfilename = WideName(out);
  f.OutputUnicode = true;
  f.PrettyPrint();
  std::string expected = "\xFF\xFE";
  for (char c : std::string("SELECT a\r\nFROM   t;\r\n\r\nSELECT 'x\ny")) expected += {c, '\0'};
  EXPECT_EQ(ReadFile(out), expected);
}

TEST(OutputFile, FailedWriteIsAnError) {
  TempDir dir;
  auto f = FacadeOver(dbvMssql, u"select a from t");
  f->FormattedSqlfilename = WideName(dir.Path / "no-such-dir" / "out.sql");
  // A failed delivery must not look like success to a batch run.
  EXPECT_GT(f->PrettyPrint(), 0);
  ASSERT_EQ(f->FormattedSqlText->Count(), 1);
  EXPECT_EQ(f->FormattedSqlText->Get(0), f->SyntaxErrors[f->ErrorCount].Hint);
}

TEST(OutputFile, TextTheCodePageCannotHoldIsAnError) {
  TempDir dir;
  const auto out = dir.Path / "out.sql";
  auto f = FacadeOver(dbvMssql, u"select '\u4e2d' from t");
  f->FormattedSqlfilename = WideName(out);
  f->OutputCodePage = 1252;
  EXPECT_GT(f->PrettyPrint(), 0);
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(VerifyFormatted, ReportsTheFirstMissingOrTheLastSurplusToken) {
  auto f = FacadeOver(dbvGeneric, u"select a,\r\n  b from t;");
  f->Parse();
  const struct {
    const char16_t* Output;
    int32_t Result;
    const char16_t* Msg;
  } cases[] = {
      {u"SELECT A, B\r\n FROM t;", 0, u"keep"},
      {u"select a, from t;", -1, u"(2,4)b"},
      {u"select a, b from t; x y", -1, u"(1,24)y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Output));
    f->FormattedSqlText->SetTextStr(c.Output);
    std::u16string msg = u"keep";
    EXPECT_EQ(f->VerifyFormatted(msg), c.Result);
    EXPECT_EQ(msg, c.Msg);
  }
  f->FormattedSqlText->Clear();
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), -1);
  EXPECT_EQ(msg, u"formatted sql text is empty");
}

// The case options map letters beyond A to Z too; a word that only changed case that way
// is kept, in every dialect, while a changed letter still differs.
TEST(VerifyFormatted, WordsInAnyLetterCaseBeyondAsciiAreKept) {
  for (TDbVendor v : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    for (TLzCaseStyle cs : {csUppercase, csLowercase, csInitCap}) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(v) << " case " << int(cs));
      FmtOptGuard guard;
      GlobalFmtOpt->identifiercs = GlobalFmtOpt->keywordcs = cs;
      auto f = FacadeOver(v, u"select \u00e9t\u00e9, \u00c9T\u00c9, \u0131x, \u0130y from t\u00e9;\r\n");
      f->PrettyPrint();
      std::u16string msg;
      EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(Output(*f));
    }
  }
  auto f = FacadeOver(dbvGeneric, u"select \u00e9 from t;");
  f->Parse();
  f->FormattedSqlText->SetTextStr(u"select \u00e8 from t;");
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), -1);
}

// The compact modes wrap a line comment as "/* -- ... */"; that keeps the comment, so the
// check passes, also when the comment holds "*/" or "/*" that the wrap breaks apart. Each
// lexer counts nested comments, so the opener is broken wherever the comment is wrapped; in the
// dialects whose servers do not nest comments a line comment holding one is not wrapped at
// all, and stays as written.
TEST(VerifyFormatted, LineCommentsWrappedByTheCompactModesCountAsKept) {
  const struct {
    TDbVendor Vendor;
    const char16_t* Written;
  } cases[] = {
      {dbvMssql, u"/* -- first * / and / * second */"},
      {dbvGeneric, u"/* -- first * / and / * second */"},
      {dbvOracle, u"-- first */ and /* second\r\n"},
      {dbvMysql, u"-- first */ and /* second\r\n"},
      {dbvMsaccess, u"-- first */ and /* second\r\n"},
  };
  for (uint8_t mode : {cpmugly, cpmpp}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(mode) + " dialect " + std::to_string(c.Vendor));
      FmtOptGuard guard;
      GlobalFmtOpt->Setcompactmode(mode);
      auto f = FacadeOver(c.Vendor, u"select a, -- first */ and /* second\r\n b from t;\r\n");
      f->PrettyPrint();
      const std::u16string out = Output(*f);
      ASSERT_NE(out.find(c.Written), std::u16string::npos) << Narrow(out);
      std::u16string msg;
      EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg) << "\n" << Narrow(out);
    }
  }
  // A block comment in the output where the input had a different line comment still differs.
  auto f = FacadeOver(dbvGeneric, u"select a -- one\r\nfrom t;");
  f->Parse();
  f->FormattedSqlText->SetTextStr(u"select a /* -- two */ from t;");
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), -1);
}

// Strings, quoted names, numbers and comments are the user's text: the check compares them
// unit for unit, their line-break characters included, while words may change case and a
// line comment may lose the blanks at its end.
TEST(VerifyFormatted, LiteralsAndCommentsMustComeBackExactly) {
  auto f = FacadeOver(dbvGeneric,
                      u"select 'a\r\nb', \"Q\rR\", 1.5e3, x /* c\nd */ -- end  \nfrom t;");
  f->Parse();
  const struct {
    const char16_t* Output;
    int32_t Result;
  } cases[] = {
      {u"SELECT 'a\r\nb', \"Q\rR\", 1.5e3, X /* c\nd */ -- end\r\nFROM T;", 0},
      {u"SELECT 'a\nb', \"Q\rR\", 1.5e3, x /* c\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'A\r\nB', \"Q\rR\", 1.5e3, x /* c\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'a\r\nb', \"Q\r\nR\", 1.5e3, x /* c\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'a\r\nb', \"Q\rR\", 1.5E3, x /* c\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'a\r\nb', \"Q\rR\", 1.5e3, x /* c\r\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'a\r\nb', \"Q\rR\", 1.5e3, x /* C\nd */ -- end\r\nFROM t;", -1},
      {u"SELECT 'a\r\nb', \"Q\rR\", 1.5e3, x /* c\nd */ -- END\r\nFROM t;", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Output));
    // One line each: the line breaks inside the literals stay inside their line.
    f->FormattedSqlText->Clear();
    std::u16string text = c.Output;
    const size_t cut = text.find(u"\r\nFROM");
    f->FormattedSqlText->Add(text.substr(0, cut));
    f->FormattedSqlText->Add(text.substr(cut + 2));
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), c.Result) << Narrow(msg);
  }
}

TEST(VerifyFormatted, CheckSyntaxOnlyShowsTheNotice) {
  auto f = FacadeOver(dbvMssql, u"select a from t");
  f->PrettyPrint();
  f->CheckSyntaxOnly = true;
  ASSERT_EQ(f->GetFormattedSqlText().Count(), 1);
  EXPECT_EQ(f->GetFormattedSqlText().Get(0),
            u"Current status is check syntax only,no formatted sql outputted!");
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), -1);
}

TEST(CheckSyntax, ResultsByDialect) {
  auto m = FacadeOver(dbvMssql, u"select a from t\r\nselect from where");
  const int32_t r = m->CheckSyntax();
  EXPECT_GT(r, 0);
  EXPECT_EQ(r, m->ErrorCount);

  auto g = FacadeOver(dbvGeneric, u"select a from t;\r\nselect from where;\r\nselect b from u;");
  EXPECT_GT(g->CheckSyntax(), 0);
  EXPECT_EQ(g->SqlStatements->Count(), 3);

  auto e = FacadeOver(dbvGeneric, u"");
  EXPECT_EQ(e->CheckSyntax(), -1);
}

TEST(GetStatementsText, SourceOrErrorTextOfEachAnalysedStatement) {
  auto f = FacadeOver(dbvGeneric, u"select a from t;\r\nselect from where;");
  f->CheckSyntax();
  std::u16string text;
  f->GetStatementsText(text);
  EXPECT_EQ(text.rfind(u"\r\n", 0), 0u);
  EXPECT_NE(text.find(u"select a from t"), std::u16string::npos) << Narrow(text);
}

TEST(Seams, ExpressionTextIsParsedThroughAProbeFacade) {
  InitFacade();
  TLzCustomExpression e;
  e.DbVendor = dbvMssql;
  e.SetText(u"a = 1 and b > 2");
  EXPECT_TRUE(e.OverrideText.empty());
  EXPECT_EQ(e.ExprType, Expr_AND);

  TLzCustomExpression bad;
  bad.DbVendor = dbvMssql;
  bad.SetText(u"a = = 1");
  EXPECT_EQ(bad.OverrideText, u"a = = 1");
}

TEST(Seams, HtmlOutputRereadsTheFormattedTextThroughAFacade) {
  auto f = FacadeOver(dbvMssql, u"select a from t where b = 'x<y'");
  f->Parse();
  ASSERT_EQ(f->SqlStatements->Count(), 1);
  std::u16string html;
  EXPECT_TRUE(f->SqlStatements->Items(0)->ToHtml(u"", html)) << Narrow(html);
  EXPECT_NE(html.find(u"<span"), std::u16string::npos) << Narrow(html);
  EXPECT_NE(html.find(u"x&lt;y"), std::u16string::npos) << Narrow(html);
}

TEST(Seams, StatementWithOnlyTextTokenizesItself) {
  InitFacade();
  TSelectSqlStatement s(dbvMssql);
  s.SetSqlText(u"select a from t");
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(s.Analyzed);
}

}  // namespace
}  // namespace qs::facadetest
