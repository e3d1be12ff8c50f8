/*
 * Checks that a single plain SELECT parses with result 0, no errors and exactly one top statement
 * node.
 */
#include "mssql/mssql_support.h"

namespace qs::mssqltest {
namespace {

TEST(MssqlSmoke, SelectParses) {
  Batch b(u"SELECT a FROM t");
  EXPECT_EQ(b.Result, 0);
  EXPECT_TRUE(b.Errors.empty());
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 1);
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(), nullptr);
}

}  // namespace
}  // namespace qs::mssqltest
