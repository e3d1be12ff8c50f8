// Layouts that move line ends (the compact modes and the joining of lines before parsing) must
// read comments, quotes and names across line ends as the dialect does: Oracle and MySQL end a
// block comment at the first "*/", SQL Server nests them; Oracle has no bracketed names. The
// output, read by the database's own rules, says what the input said, and formats to itself.
// The line-break style of an output file comes from the line breaks between tokens, so that
// the output, read again, gets the same style whatever its literals and comments hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "mssql_read.h"
#include "mysql_read.h"
#include "oracle_read.h"

namespace qs::facadetest {
namespace {

// The default layout and every layout that moves line ends.
std::vector<Options> Layouts() {
  std::vector<Options> r = {{"default", [](TLzFmtOpt&) {}}};
  r.insert(r.end(), LineLayouts().begin(), LineLayouts().end());
  return r;
}

// The output, read by the database's own rules, holds the input's tokens.
::testing::AssertionResult ReadsAsTheDatabaseDoes(TDbVendor Vendor, const std::u16string& In,
                                                  const std::u16string& Out) {
  if (Vendor == dbvMysql) return ReadsAsMysqlDoes(In, Out);
  if (Vendor == dbvOracle) return ReadsAsOracleDoes(In, Out);
  if (Vendor == dbvMsaccess) return ::testing::AssertionSuccess();
  return ReadsAsMssqlDoes(In, Out);
}

struct Case {
  TDbVendor Vendor;
  const char16_t* Sql;
  // Valid SQL of the dialect: it formats without an error.
  bool Valid = true;
};

// Under every layout: the output keeps every token, reads as the database reads the input,
// and formats to itself.
void CheckReading(const Case& C) {
  FmtOptGuard guard;
  for (const Options& layout : Layouts()) {
    SCOPED_TRACE(testing::Message() << "dialect " << int(C.Vendor) << ", " << layout.Name << ": "
                                    << Shown(C.Sql));
    auto reads = [&C](const std::u16string& In, const std::u16string& Out) {
      return ReadsAsTheDatabaseDoes(C.Vendor, In, Out);
    };
    ExpectReadAlikeAndStable(C.Vendor, layout, C.Sql, reads, C.Valid ? 0 : -1);
  }
}

// Code after the first "*/" of a comment that holds a second "/*", with a line comment at the
// line end: in Oracle and MySQL the line comment ends at the line end, and the words on the
// next line are code.
TEST(CommentReading, BlockCommentsEndAtTheFirstCloserInOracleAndMysql) {
  const Case cases[] = {
      {dbvMysql, u"select a /* x /* y */ , b # */\nfrom t where k = 1;\n"},
      {dbvMysql, u"update t set a = 1 /* x /* y */ , b = 2 -- */\nwhere k = 1;\n"},
      // A line comment holding "/*" stays a line comment, its line end kept.
      {dbvMysql, u"update t set a = 1 /* x /* y */ , b = 2 -- /* z\nwhere k = 1;\n"},
      {dbvMysql, u"select a /* x /* y */ , b # /* z\n, c from t where k = 1;\n"},
      {dbvOracle, u"update t set a = 1 /* x /* y */ , b = 2 -- */\nwhere k = 1;\n"},
      {dbvOracle, u"update t set a = 1 /* x /* y */ , b = 2 -- /* z\nwhere k = 1;\n"},
      {dbvOracle, u"select a /* x /* y */ , b -- /* z\n, c from t where k = 1;\n"},
      {dbvOracle, u"begin\n  x := 1 /* p /* q */ + 2 -- /* c\n  + 3;\n  y := 4;\nend;\n/\n"},
  };
  for (const Case& c : cases) CheckReading(c);
}

// SQL Server nests block comments, and so do the MSSQL and MS Access lexers: the whole of
// "/* x /* y */ , b -- */" is one comment.
TEST(CommentReading, BlockCommentsNestInTransactSql) {
  for (TDbVendor v : {dbvMssql, dbvGeneric, dbvMsaccess}) {
    const Case cases[] = {
        {v, u"select a /* x /* y */ , b -- */\nfrom t where k = 1;\n"},
        {v, u"update t set a = 1 /* x /* y */ , b = 2 -- */\nwhere k = 1;\n"},
        {v, u"select a /* x /* y */ -- z\n */, b\nfrom t where k = 1;\n"},
        // An opener and a close inside one run of operator characters nest as anywhere else.
        {v, u"select a /* x +/**/ , b -- */\nfrom t where k = 1;\n"},
    };
    for (const Case& c : cases) CheckReading(c);
  }
}

// Quote, backslash, quote followed by another quote is a string that goes on: the two quotes
// are one quote in it, as in any string outside MySQL.
TEST(CommentReading, QuoteBackslashQuoteBeforeAQuoteGoesOn) {
  for (TDbVendor v : {dbvMssql, dbvGeneric, dbvMsaccess, dbvOracle}) {
    const Case cases[] = {
        {v, u"select '\\''x', c from t;\n"},
        {v, u"select a from t where p = '\\''' -- q\nand k = 1;\n"},
        {v, u"select replace(s, '''', '\\''') as r, '\\' as b from t;\n"},
    };
    for (const Case& c : cases) CheckReading(c);
  }
}

// Oracle has no bracketed names: "[" opens nothing, and a "--" after it starts a comment. A
// failed statement in a PL/SQL unit is written as it stands; the next line is not joined to it.
TEST(CommentReading, BracketsOpenNothingInOracle) {
  CheckReading({dbvOracle, u"begin\n  x := a [ -- note /* ]\n  + 1;\n  y := 2;\nend;\n/\n", false});
  CheckReading({dbvOracle, u"begin\n  x := a [ -- note /* ] y\n  + 1;\n  y := 2;\nend;\n/\n", false});
}

// The folded layout ends the line at such a line comment and folds the rest.
TEST(CommentReading, FoldedOutputEndsTheLineAtTheComment) {
  FmtOptGuard guard;
  const Options& folded = LineLayouts()[0];
  EXPECT_EQ(Shown(FormatIn(dbvOracle, folded, u"update t set a = 1 /* x /* y */ , b = 2 -- /* z\nwhere k = 1;\n").Text),
            Shown(u"UPDATE t SET    a = 1 /* x /* y */, b = 2 -- /* z\r\nWHERE  k = 1\r\n;\r\n\r\n"));
  EXPECT_EQ(Shown(FormatIn(dbvOracle, folded,
                         u"begin\n  x := a [ -- note /* ]\n  + 1;\n  y := 2;\nend;\n/\n").Text),
            Shown(u"BEGIN x := a [ -- note /* ]\r\n+ 1; y := 2; END;\r\n\r\n/\r\n"));
}

}  // namespace
}  // namespace qs::facadetest
