// DEFERRABLE and NOT DEFERRABLE after a column are holders of their words among the column's
// constraints: the description and the walk keep the words wherever the grammar put them.
#include <gtest/gtest.h>

#include "ddl_fixture.h"

namespace qs::ptest {
namespace {

TEST(CreateTable, ColumnDeferralIsWrittenAndWalked) {
  ModelGuard guard;
  Tokens T(u"CREATE TABLE t (a INT DEFERRABLE, b INT NOT DEFERRABLE)");
  Nodes n;
  auto* r = n.Make<TLz_CreateTableStmt>();
  AddTokens(r, {T[0], T[1], T[3], T[12]});
  r->TableName = n.Attr(T[2]);

  // The words in the holder's token slots (Oracle SQL, MySQL) ...
  TLzColumnDef* a = ColDef(n, T[4], T[5]);
  a->ConstraintItems = n.List({Slots(n, {T[6]})});
  // ... or in its own tokens (MSSQL).
  TLzColumnDef* b = ColDef(n, T[8], T[9], T[7]);
  auto* deferral = n.Make<TLz_DummyNode>();
  AddTokens(deferral, {T[10], T[11]});
  b->ConstraintItems = n.List({deferral});
  r->ElementList = n.List({a, b});

  TCreateTableSqlStatement s(dbvOracle);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.TargetTable->Fields->Count(), 2);
  EXPECT_EQ(Desc(s), u"create table t(a INT DEFERRABLE,\r\nb INT NOT DEFERRABLE)");
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
}

}  // namespace
}  // namespace qs::ptest
