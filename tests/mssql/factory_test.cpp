/*
 * Checks which lexer and parsers TLzParserFactory hands out for each database vendor, and that
 * each call returns a new object in its starting state. Vendors in the first list get the MSSQL
 * lexer and SQL parser and no PL/SQL parser, while Oracle, MySQL and MS Access get lexers of their
 * own. Further tests check that two lexers from one factory read independently, that
 * InitStatementModel installs parser makers in LzStatementServices, and that Oracle keyword lookup
 * ignores case.
 */
#include <gtest/gtest.h>

#include "lexer/lexer_support.h"
#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/mysql/lzparsemysql.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "parse/plsql/lzparseoracleplsql.h"
#include "parse/parserfactory.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/statementmodel.h"

namespace qs {
namespace {

// Each vendor here gets the MSSQL lexer and SQL parser, and none of them gets a PL/SQL parser.
TEST(ParserFactory, EveryDialectWithoutGrammarOfItsOwnUsesMssql) {
  for (TDbVendor v : {dbvMssql, dbvGeneric, dbvDb2, dbvSybase, dbvInformix, dbvPostgres,
                      dbvFirebird}) {
    SCOPED_TRACE(static_cast<int>(v));
    TLzParserFactory f(v);
    EXPECT_NE(dynamic_cast<TLzLexerMssql*>(f.CreateLexer().get()), nullptr);
    EXPECT_NE(dynamic_cast<TLzParserMssqlSql*>(f.CreateSqlParser().get()), nullptr);
    EXPECT_EQ(f.CreatePlsqlParser(), nullptr);
  }
}

TEST(ParserFactory, DialectsWithLexersOfTheirOwn) {
  EXPECT_NE(dynamic_cast<TLzLexerOracle*>(TLzParserFactory(dbvOracle).CreateLexer().get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TLzLexerMySQL*>(TLzParserFactory(dbvMysql).CreateLexer().get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TLzLexerMsaccess*>(TLzParserFactory(dbvMsaccess).CreateLexer().get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TLzParserOracleSql*>(TLzParserFactory(dbvOracle).CreateSqlParser().get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<TLzParserOraclePlsql*>(TLzParserFactory(dbvOracle).CreatePlsqlParser().get()),
      nullptr);
  EXPECT_NE(dynamic_cast<TLzParserMySQLSql*>(TLzParserFactory(dbvMysql).CreateSqlParser().get()),
            nullptr);
  EXPECT_EQ(TLzParserFactory(dbvMysql).CreatePlsqlParser(), nullptr);
}

// Two calls on one factory give distinct objects. A fresh parser starts at token 0 with an empty
// node list and no syntax-error handler.
TEST(ParserFactory, EachCallMakesAFreshParserInItsInitialState) {
  TLzParserFactory f(dbvMssql);
  auto a = f.CreateSqlParser();
  auto b = f.CreateSqlParser();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->TokenCursor, 0);
  EXPECT_EQ(a->NodeList.Count(), 0);
  EXPECT_FALSE(a->OnSyntaxError);
}

// The lexers a factory makes share nothing: reading with one and setting its switches leave
// the other where it was.
TEST(ParserFactory, TwoLexersKeepSeparateState) {
  // Lexer a reads "abc ?" with its default switches. Lexer b reads "x\n\n?" with QuestionMarkIdent
  // cleared, which changes the code of "?": 264, the same as the identifier "abc", for a, against
  // 265 for b.
  for (TDbVendor v : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess}) {
    SCOPED_TRACE(static_cast<int>(v));
    TLzParserFactory f(v);
    auto a = f.CreateLexer();
    auto b = f.CreateLexer();
    TMemoryStream inA, inB;
    test::FillStream(inA, u"abc ?");
    test::FillStream(inB, u"x\n\n?");
    a->InputStream = &inA;
    b->InputStream = &inB;
    a->Reset();
    b->Reset();
    b->QuestionMarkIdent = 0;
    // Each read interleaved with a read of the other lexer.
    auto next = [](TLzCustomLexer& L) {
      TSourceToken t;
      const int32_t code = L.GetToken(t);
      return test::Narrow(t.Text) + " " + std::to_string(code) + " at " +
             std::to_string(t.LineNo) + ":" + std::to_string(t.ColumnNo);
    };
    EXPECT_EQ(next(*a), "abc 264 at 1:4");
    EXPECT_EQ(next(*b), "x 264 at 1:2");
    EXPECT_EQ(next(*b), "\\n\\n 260 at 3:1");
    EXPECT_EQ(next(*a), "  259 at 1:5");
    EXPECT_EQ(next(*b), "? 265 at 3:2");
    EXPECT_EQ(next(*a), "? 264 at 1:6");
    // After the interleaved reads, each lexer's own line count matches only its own input, 1 for a
    // and 3 for b, so no position is shared between them.
    EXPECT_EQ(a->LineNo, 1);
    EXPECT_EQ(b->LineNo, 3);
  }
}

// Once InitStatementModel has run, Sybase gets the MSSQL SQL parser through LzStatementServices,
// as it does from the factory, and MSSQL gets no PL/SQL parser.
TEST(ParserFactory, StatementModelStartUpInstallsTheParsers) {
  InitStatementModel();
  ASSERT_NE(LzStatementServices.CreateSqlParser, nullptr);
  std::unique_ptr<TLzCustomParser> p(LzStatementServices.CreateSqlParser(dbvSybase));
  EXPECT_NE(dynamic_cast<TLzParserMssqlSql*>(p.get()), nullptr);
  ASSERT_NE(LzStatementServices.CreatePlsqlParser, nullptr);
  EXPECT_EQ(LzStatementServices.CreatePlsqlParser(dbvMssql), nullptr);
}

TEST(ParserFactory, OracleKeywordLookupIgnoresCaseAndLeavesUnknownWordsAlone) {
  int32_t upper = -1, lower = -1;
  ASSERT_TRUE(LookupOracleKeyword(u"SELECT", upper));
  ASSERT_TRUE(LookupOracleKeyword(u"sElEcT", lower));
  EXPECT_EQ(upper, lower);
  // On a miss, the lookup must leave its output untouched, so the preset 12345 has to survive.
  int32_t code = 12345;
  EXPECT_FALSE(LookupOracleKeyword(u"nosuchword", code));
  EXPECT_EQ(code, 12345);
}

}  // namespace
}  // namespace qs
