// The facade object, its error list and the reading of its input.
#include <gtest/gtest.h>

#include "facade_support.h"
#include "parse/lzyacclib.h"

namespace qs::facadetest {
namespace {

// Each dialect gets its own defaults from the constructor. Only Oracle turns on the SQL*Plus and
// substitution handling, and its statement list owns its statements. A new facade starts with no
// errors and with output that is not Unicode.
TEST(FacadeObject, VersionTextsAndDialectFlags) {
  TVeldaParser oracle(dbvOracle);
  EXPECT_EQ(oracle.VersionId, u"1.4.3");
  EXPECT_EQ(oracle.VersionMsg, u"Velda parser ver1.4.3 for Oracle,MSSQL,MySQL,Access");
  EXPECT_TRUE(oracle.SqlplusEnabled);
  EXPECT_TRUE(oracle.SubstitutionEnabled);
  EXPECT_TRUE(oracle.SqlStatements->OwnsObjects());

  TVeldaParser mssql(dbvMssql);
  EXPECT_FALSE(mssql.SqlplusEnabled);
  EXPECT_FALSE(mssql.SubstitutionEnabled);
  // MSSQL statements belong to the parse nodes that made them.
  EXPECT_FALSE(mssql.SqlStatements->OwnsObjects());
  EXPECT_EQ(mssql.ErrorCount, 0);
  EXPECT_FALSE(mssql.OutputUnicode);
}

TEST(FacadeErrors, ArrayKeepsHundredEntriesAndOverwritesTheLast) {
  TVeldaParser f(dbvGeneric);
  // The error array is 1-based and capped at 100 entries. Messages 1 to 99 fill slots 1 to 99.
  // Each message after that lands in slot 100, so after 150 messages that slot holds "150" and
  // ErrorCount stays at 100.
  for (int i = 1; i <= 150; ++i) f.AddMessageError(W(std::to_string(i)));
  EXPECT_EQ(f.ErrorCount, 100);
  EXPECT_EQ(f.SyntaxErrors[1].Hint, u"1");
  EXPECT_EQ(f.SyntaxErrors[99].Hint, u"99");
  EXPECT_EQ(f.SyntaxErrors[100].Hint, u"150");
}

TEST(FacadeErrors, ErrorTextAndMessageEntries) {
  TVeldaParser f(dbvGeneric);
  std::u16string text = u"x";
  // Text starts as "x" to show that GetErrorText replaces its argument rather than appending to
  // it. With no entries the result is empty.
  f.GetErrorText(text);
  EXPECT_EQ(text, u"");

  // The column is the start of the token, never negative.
  f.ParserError(stySyntax, u"FROM ", u"selec", 3, 9);
  f.ParserError(stySyntax, u"X ", u"longtoken", 1, 2);
  // The column passed in is the token's end. For "selec" it is 9 minus the length 5, giving 4. For
  // "longtoken" it would be 2 minus 9, or -7, which is raised to 0.
  EXPECT_EQ(f.SyntaxErrors[1].Column, 4);
  EXPECT_EQ(f.SyntaxErrors[2].Column, 0);
  f.GetErrorText(text);
  // Each entry prints as token(line,column) followed by "expected token:" and its hint. Entries
  // are joined by CRLF, with no break after the last one.
  EXPECT_EQ(text, u"selec(3,4) expected token:FROM \r\nlongtoken(1,0) expected token:X ");

  // A message entry does not inherit what an earlier request left in its slot.
  f.ErrorCount = 0;
  f.AddMessageError(u"msg");
  EXPECT_EQ(f.SyntaxErrors[1].TokenText, u"");
  EXPECT_EQ(f.SyntaxErrors[1].Line, 0);
  EXPECT_EQ(f.SyntaxErrors[1].ErrorType, styMessage);

  // Only the type changes here. A pretty-print entry prints its hint inside "pretty print
  // error(...)", with no token or position.
  f.SyntaxErrors[1].ErrorType = styPrettyPrint;
  f.GetErrorText(text);
  EXPECT_EQ(text, u"pretty print error(msg)");
}

TEST(FacadeInput, EmptyInputIsRefused) {
  TVeldaParser f(dbvMssql);
  // With neither text nor a file name set, Parse returns -1 and adds one message. PrettyPrint then
  // returns 1 and leaves the formatted text empty.
  EXPECT_EQ(f.Parse(), -1);
  ASSERT_EQ(f.ErrorCount, 1);
  EXPECT_EQ(f.SyntaxErrors[1].Hint, u"No sql statement!");
  EXPECT_EQ(f.PrettyPrint(), 1);
  EXPECT_EQ(f.FormattedSqlText->Count(), 0);
}

TEST(FacadeInput, MissingFileWritesNothing) {
  TempDir dir;
  const auto out = dir.Path / "out.sql";
  TVeldaParser f(dbvGeneric);
  f.Sqlfilename = WideName(dir.Path / "none.sql");
  f.FormattedSqlfilename = WideName(out);
  // Output from an earlier request is put in place first, to show that a failed request clears it
  // and never creates the output file.
  f.FormattedSqlText->Add(u"old");
  EXPECT_EQ(f.Parse(), -1);
  EXPECT_EQ(Hints(f), std::vector<std::u16string>{f.Sqlfilename + u" does not exists!"});
  EXPECT_EQ(f.PrettyPrint(), 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(f.FormattedSqlText->Count(), 0);
}

TEST(FacadeInput, ReadsEveryEncodingOfAFile) {
  TempDir dir;
  const std::u16string sql = u"select \u00e9 from t";
  const std::string utf8 = WideToUtf8(sql);
  auto utf16 = [&](bool bigEndian) {
    // The byte order mark is FE FF for big-endian and FF FE for little-endian.
    std::string b = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (char16_t c : sql) {
      // Each UTF-16 unit is split into two bytes. For example, U+00E9 gives hi 0x00 and lo 0xE9,
      // which are written in the order the mark names.
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      b += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return b;
  };
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"utf8-bom", "\xEF\xBB\xBF" + utf8},
      {"utf16le", utf16(false)},
      {"utf16be", utf16(true)},
      {"plain", utf8},  // the locale's code set, UTF-8 here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TVeldaParser f(dbvGeneric);
    f.Sqlfilename = WideName(dir.File(c.Name, c.Bytes));
    EXPECT_EQ(f.Parse(), 0);
    // Whatever the encoding, the decoded text is the same. GetTextStr ends the single line with
    // CRLF.
    EXPECT_EQ(f.SqlText->GetTextStr(), sql + u"\r\n");
    ASSERT_EQ(f.SqlStatements->Count(), 1);
  }
}

TEST(FacadeInput, UnreadableFileIsAnErrorAndWritesNothing) {
  TempDir dir;
  const auto out = dir.Path / "out.sql";
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"bad-utf8", std::string("\xEF\xBB\xBFselect \xC3(", 12)},
      {"nul", std::string("select 1\0 from t", 16)},
  };
  // "bad-utf8" is 12 bytes: a 3-byte BOM, the 7 bytes of "select ", a lone 0xC3 lead byte and "(".
  // "nul" has a NUL byte right after "select 1". Either file must give exactly one entry whose
  // hint names the file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TVeldaParser f(dbvGeneric);
    f.Sqlfilename = WideName(dir.File(c.Name, c.Bytes));
    f.FormattedSqlfilename = WideName(out);
    EXPECT_GT(f.PrettyPrint(), 0);
    ASSERT_EQ(f.ErrorCount, 1);
    EXPECT_NE(f.SyntaxErrors[1].Hint.find(W(c.Name)), std::u16string::npos)
        << Narrow(f.SyntaxErrors[1].Hint);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST(FacadeInput, SubstitutionVariablesAreFilledForOracleOnly) {
  for (TDbVendor v : {dbvOracle, dbvGeneric}) {
    auto f = FacadeOver(v, u"select &col from t;");
    int calls = 0;
    f->OnSubstitutionVar = [&](TSubstitutionVarList* Vars) {
      ++calls;
      for (int32_t i = 0; i < Vars->Count(); ++i) Vars->Items(i)->Value = u"x1";
    };
    f->Parse();
    // Only Oracle calls the handler, once per parse, with the list of variables. Each value it
    // sets replaces its "&" reference in SqlText. The generic dialect keeps "&col" as written.
    EXPECT_EQ(calls, v == dbvOracle ? 1 : 0);
    EXPECT_EQ(f->SqlText->GetTextStr(),
              v == dbvOracle ? u"select x1 from t;\r\n" : u"select &col from t;\r\n");
  }
}

TEST(FacadeInput, LineOptionsActOnTheFacadesCopy) {
  FmtOptGuard guard;
  GlobalFmtOpt->trimquotedcharofeachLine = true;
  // With trimquotedcharofeachLine set, each line loses its surrounding blanks and its enclosing
  // double quotes. For example, "  \"select 1\"  " becomes "select 1".
  auto f = FacadeOver(dbvGeneric, u"  \"select 1\"  \r\n\"from t\"");
  EXPECT_EQ(f->Parse(), 0);
  EXPECT_EQ(f->SqlText->GetTextStr(), u"select 1\r\nfrom t\r\n");

  GlobalFmtOpt->trimquotedcharofeachLine = false;
  GlobalFmtOpt->removelinebreakbeforeparse = true;
  // Joined with one blank, so that "a" and "from" stay two words; a line that ends in a
  // line comment keeps its break, or the comment would swallow the rest.
  f = FacadeOver(dbvGeneric, u"select a\r\nfrom t -- note\r\nwhere b = 1\r\norder by a");
  EXPECT_EQ(f->Parse(), 0);
  EXPECT_EQ(f->SqlText->GetTextStr(), u"select a from t -- note\r\nwhere b = 1 order by a\r\n");
}

TEST(FacadeInput, TokenizerFiresItsEventAndNumbersTheTokens) {
  auto f = FacadeOver(dbvMssql, u"select 1 -- c\r\nfrom t");
  std::vector<TSourceToken*> seen;
  // The handler gets the facade as sender and each lexer token in order, including the comment
  // token.
  f->OnTokenlizerToken = [&](TComponent* Sender, TSourceToken* T) {
    EXPECT_EQ(Sender, f.get());
    seen.push_back(T);
  };
  f->Parse();
  // The parser may append its end token; every lexer token was seen, in order.
  ASSERT_GE(f->SourceTokens->Count(), static_cast<int32_t>(seen.size()));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(f->SourceTokens->Items(static_cast<int32_t>(i)), seen[i]);
    // Each token's PosInList equals its index, and its OwnerList is the facade's SourceTokens.
    EXPECT_EQ(seen[i]->PosInList, static_cast<int32_t>(i));
    EXPECT_EQ(seen[i]->OwnerList, f->SourceTokens.get());
  }
}

TEST(FacadeInput, ParseStrToTokenListAppendsWithoutTouchingTheRequest) {
  auto f = FacadeOver(dbvMssql, u"select 1");
  int events = 0;
  f->OnTokenlizerToken = [&](TComponent*, TSourceToken*) { ++events; };
  // The list outlives the parser, which takes its tokens out of the list as it goes.
  TSourceTokenList tokens(false);
  TLzCustomParser owner;
  // An empty string adds no tokens.
  f->ParseStrToTokenList(&owner, u"", true, tokens);
  EXPECT_EQ(tokens.Count(), 0);
  f->ParseStrToTokenList(&owner, u"a + b", true, tokens);
  // "a + b" gives at least five tokens, with "a" at index 0 and "b" at index 4. This shows that
  // the blanks between them are kept as tokens.
  ASSERT_GE(tokens.Count(), 5);
  EXPECT_EQ(tokens.Items(0)->Text, u"a");
  EXPECT_EQ(tokens.Items(4)->Text, u"b");
  for (int32_t i = 0; i < tokens.Count(); ++i) {
    EXPECT_EQ(tokens.Items(i)->GetOwner(), &owner);
    EXPECT_EQ(tokens.Items(i)->NoParserEvent, 1);
    EXPECT_EQ(tokens.Items(i)->PosInList, i);
  }
  // The tokens belong to the given owner and carry NoParserEvent 1. No tokenizer event fires, and
  // the facade's own token list and error count stay untouched.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(f->SourceTokens->Count(), 0);
  EXPECT_EQ(f->ErrorCount, 0);
}

}  // namespace
}  // namespace qs::facadetest
