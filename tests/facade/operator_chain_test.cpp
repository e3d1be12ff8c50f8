// Long chains of one operator, as generated code writes them, format in every
// dialect: the grammars build them left-deep, and the walks and printers take a
// chain as one level. Real nesting still ends at the depth limit with an error
// entry, the statement kept as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "facade/facade_support.h"

namespace qs::facadetest {
namespace {

constexpr int kTerms = 5000;

std::u16string Num(int N) { return W(std::to_string(N)); }

// Term(i) joined by Op, each term on a line of its own.
std::u16string Chain(const std::u16string &Op,
                     const std::function<std::u16string(int)> &Term) {
  std::u16string s;
  for (int i = 0; i < kTerms; ++i) {
    if (i > 0)
      s += u"\r\n  " + Op + u" ";
    s += Term(i);
  }
  return s;
}

struct ChainCase {
  const char *Name;
  std::u16string Sql;
};

std::vector<ChainCase> ChainCases() {
  return {
      {"or", u"select a from t where " +
                 Chain(u"OR", [](int i) { return u"a = " + Num(i); }) +
                 u";\r\n"},
      {"and", u"select a from t where " +
                  Chain(u"AND",
                        [](int i) { return u"c" + Num(i) + u" = " + Num(i); }) +
                  u";\r\n"},
      {"plus", u"select " + Chain(u"+", [](int i) { return u"c" + Num(i); }) +
                   u" from t;\r\n"},
      {"concat", u"select " +
                     Chain(u"||", [](int i) { return u"c" + Num(i); }) +
                     u" from t;\r\n"},
  };
}

class OperatorChains : public ::testing::TestWithParam<TDbVendor> {};

TEST_P(OperatorChains, FormatWithoutErrorAndKeepEveryToken) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  for (const ChainCase &c : ChainCases()) {
    SCOPED_TRACE(c.Name);
    auto f = FacadeOver(GetParam(), c.Sql + u"select b from u;\r\n");
    EXPECT_EQ(f->PrettyPrint(), 0);
    ASSERT_EQ(f->ErrorCount, 0) << Narrow(f->SyntaxErrors[1].Hint);
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg);
    const std::u16string out = Output(*f);
    // Formatted, not kept as written: the first statement's keywords are upper
    // case.
    EXPECT_EQ(out.rfind(u"SELECT ", 0), 0u) << Narrow(out.substr(0, 200));
    EXPECT_NE(out.find(u"SELECT b"), std::u16string::npos);
  }
}

TEST_P(OperatorChains, SameOperatorChainsLeftAsTheyWereBelowTheOldLimit) {
  // A chain short enough for nested walks prints as it did, term for term, and
  // the same text formats again unchanged.
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  const std::u16string sql =
      u"select a from t where a = 1 or b = 2 or c = 3 and d = 4 or e = 5;";
  auto f = FacadeOver(GetParam(), sql);
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  const std::string expected = "SELECT a\r\nFROM   t\r\nWHERE  a = 1\r\n       "
                               " OR b = 2\r\n        OR c = 3\r\n"
                               "       AND d = 4\r\n        OR e = 5;";
  EXPECT_EQ(Narrow(out).substr(0, expected.size()), expected);
  auto again = FacadeOver(GetParam(), out);
  again->PrettyPrint();
  EXPECT_EQ(Narrow(Output(*again)), Narrow(out));
}

TEST_P(OperatorChains, LongUnionChainFormats) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  std::u16string sql;
  constexpr int kSelects = 500;
  for (int i = 0; i < kSelects; ++i) {
    if (i > 0)
      sql += u"\r\nUNION\r\n";
    sql += u"select a from t" + Num(i);
  }
  auto f = FacadeOver(GetParam(), sql + u";\r\n");
  f->PrettyPrint();
  ASSERT_EQ(f->ErrorCount, 0) << Narrow(f->SyntaxErrors[1].Hint);
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg);
  EXPECT_NE(Output(*f).find(u"FROM   t" + Num(kSelects - 1)),
            std::u16string::npos);
}

TEST_P(OperatorChains, FiveThousandSelectUnionChainFormats) {
  // Set operations of every kind in one chain, far past the depth limit: the
  // analysis, walks, printer and destructors take it as one level.
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  const bool oracle = GetParam() == dbvOracle;
  std::u16string sql =
      Chain(u"UNION", [](int i) { return u"select a from t" + Num(i); });
  auto f = FacadeOver(GetParam(), sql + u";\r\nselect b from u;\r\n");
  EXPECT_EQ(f->PrettyPrint(), 0);
  ASSERT_EQ(f->ErrorCount, 0) << Narrow(f->SyntaxErrors[1].Hint);
  std::u16string msg;
  EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg);
  const std::u16string out = Output(*f);
  EXPECT_EQ(out.rfind(u"SELECT a\r\nFROM   t0\r\nUNION \r\n", 0), 0u);
  EXPECT_NE(out.find(u"FROM   t" + Num(kTerms - 1) + u";"), std::u16string::npos);
  EXPECT_NE(out.find(u"SELECT b\r\nFROM   u;"), std::u16string::npos);
  // UNION ALL, and INTERSECT or MINUS where the dialect has them, in one chain.
  sql = u"select a from t0";
  for (int i = 1; i < kTerms; ++i)
    sql += (i % 3 == 0 && oracle   ? u"\r\nINTERSECT "
            : i % 3 == 1 && oracle ? u"\r\nMINUS "
                                   : u"\r\nUNION ALL ") +
           (u"select a from t" + Num(i));
  auto mixed = FacadeOver(GetParam(), sql + u"\r\norder by 1;\r\n");
  EXPECT_EQ(mixed->PrettyPrint(), 0);
  ASSERT_EQ(mixed->ErrorCount, 0) << Narrow(mixed->SyntaxErrors[1].Hint);
  EXPECT_EQ(mixed->VerifyFormatted(msg), 0) << Narrow(msg);
  EXPECT_NE(Output(*mixed).find(u"ORDER BY 1;"), std::u16string::npos);
}

TEST_P(OperatorChains, ShortUnionChainPrintsAsBeforeAndAgainUnchanged) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  const std::u16string sql = u"select a from t union select b from u where b > 1 "
                             u"union all (select c from v) order by 1;";
  auto f = FacadeOver(GetParam(), sql);
  f->PrettyPrint();
  ASSERT_EQ(f->ErrorCount, 0) << Narrow(f->SyntaxErrors[1].Hint);
  const std::u16string out = Output(*f);
  EXPECT_EQ(Narrow(out), "SELECT a\r\nFROM   t\r\nUNION \r\nSELECT b\r\n"
                         "FROM   u\r\nWHERE  b > 1\r\nUNION ALL\r\n"
                         "(SELECT c\r\n FROM   v)\r\nORDER BY 1;\r\n\r\n");
  auto again = FacadeOver(GetParam(), out);
  again->PrettyPrint();
  EXPECT_EQ(Narrow(Output(*again)), Narrow(out));
}

TEST_P(OperatorChains, RealNestingStillStopsWithAnErrorAndKeepsTheText) {
  // Parentheses nest for real: past the depth limit (and past the parser's
  // stack) the statement keeps its text and gets an error entry, never a crash.
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  for (int depth : {1010, 1300}) {
    SCOPED_TRACE(depth);
    const std::u16string deep = u"select a from t where " +
                                std::u16string(depth, u'(') + u"a = 1" +
                                std::u16string(depth, u')') + u";";
    auto f = FacadeOver(GetParam(), deep + u"\r\nselect b from u;\r\n");
    EXPECT_GT(f->PrettyPrint(), 0);
    ASSERT_GE(f->ErrorCount, 1);
    const std::u16string out = Output(*f);
    EXPECT_EQ(out.substr(0, deep.size()), deep);
    // Past the walk limit only this statement stays as written. The MSSQL
    // parser gives up the rest of the batch when its stack overflows, and keeps
    // that as written too.
    if (depth == 1010 || GetParam() != dbvMssql)
      EXPECT_NE(out.find(u"SELECT b\r\nFROM   u;"), std::u16string::npos)
          << Narrow(out);
    else
      EXPECT_NE(out.find(u"select b from u;"), std::u16string::npos)
          << Narrow(out);
    std::u16string msg;
    EXPECT_EQ(f->VerifyFormatted(msg), 0) << Narrow(msg);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, OperatorChains,
                         ::testing::Values(dbvMssql, dbvOracle, dbvMysql,
                                           dbvMsaccess, dbvGeneric),
                         [](const auto &Info) {
                           switch (Info.param) {
                           case dbvMssql:
                             return std::string("mssql");
                           case dbvOracle:
                             return std::string("oracle");
                           case dbvMysql:
                             return std::string("mysql");
                           case dbvMsaccess:
                             return std::string("msaccess");
                           default:
                             return std::string("generic");
                           }
                         });

} // namespace
} // namespace qs::facadetest
