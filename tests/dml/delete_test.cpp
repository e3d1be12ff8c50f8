#include <gtest/gtest.h>

#include "dml/dml_fixture.h"
#include "nodes/fmtopt.h"

namespace qs::ptest {
namespace {

// DELETE [FROM] t WHERE a = 1 as the grammar builds it.
TLz_DeleteStmt* SimpleDelete(Tree& s, bool From) {
  const int o = From ? 0 : -1;
  auto* raw = s.N.Make<TLz_DeleteStmt>();
  AddTokens(raw, {s[0]});
  if (From) AddTokens(raw, {s[1]});
  raw->FromOmitted = From ? 0 : 1;
  raw->TargetTable = s.Table(2 + o);
  raw->WhereClause = s.Words({s[3 + o]});
  raw->WhereCondition = s.Compare(4 + o);
  return raw;
}

TEST(DeleteStatement, DescriptionWithAndWithoutFrom) {
  DmlGuard guard;
  {
    Tree s(u"DELETE FROM t WHERE a = 1");
    TDeleteSqlStatement st(dbvOracle);
    EXPECT_EQ(st.SqlStatementType, sstDelete);
    EXPECT_TRUE(st.FromKeyword);
    st.RootNode = SimpleDelete(s, true);
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_TRUE(st.Analyzed);
    EXPECT_TRUE(ModelGuard::WasBound(st.WhereClause));
    EXPECT_EQ(Desc(st), u"Delete from t" + CrLf + u"Where a = 1");
    EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
  }
  {
    Tree s(u"DELETE t WHERE a = 1");
    TDeleteSqlStatement st(dbvOracle);
    st.RootNode = SimpleDelete(s, false);
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_FALSE(st.FromKeyword);
    EXPECT_EQ(Desc(st), u"Delete  t" + CrLf + u"Where a = 1");
    EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
  }
}

TEST(DeleteStatement, SecondFromListOfTransactSql) {
  DmlGuard guard;
  GlobalFmtOpt->JoinListStyle = lsWrapped;
  // Solid tokens: 0 DELETE, 1 FROM, 2 t, 3 FROM, 4 t, 5 JOIN, 6 u, 7 ON, 8 a, 9 =, 10 b,
  // 11 ",", 12 v, 13 WHERE, 14 a, 15 =, 16 1.
  Tree s(u"DELETE FROM t FROM t JOIN u ON a = b, v WHERE a = 1");
  auto* raw = s.N.Make<TLz_DeleteStmt>();
  AddTokens(raw, {s[0], s[1]});
  raw->TargetTable = s.Table(2);
  raw->FromClause = s.Words({s[3]});
  TLz_JoinExpr* join = Join(s.N, jetJoin, s.Table(4), s.Table(6), {s[5]});
  join->Qualification = On(s.N, s[7], s.Compare(8));
  raw->FromList = s.N.List({join, s.Table(12, s[11])});
  raw->WhereClause = s.Words({s[13]});
  raw->WhereCondition = s.Compare(14);

  TDeleteSqlStatement st(dbvMssql);
  EventLog log;
  log.Attach(st);
  st.RootNode = raw;
  ASSERT_EQ(st.Analyze(), 0);
  ASSERT_EQ(st.FromJoins->Count(), 2);
  EXPECT_EQ(st.FromJoins->Items(0)->JoinItems->Count(), 1);
  EXPECT_EQ(st.FromJoins->Items(1)->SeparatorToken, s[11]);
  // A table item's join keeps no source node.
  EXPECT_EQ(st.FromJoins->Items(1)->SourceNode, nullptr);
  ASSERT_NE(st.TargetTable, nullptr);
  EXPECT_EQ(st.TargetTable->GetNameText(), u"t");
  // The FROM tables as they are made, then the target as made and once more.
  ASSERT_EQ(log.Tables.size(), 5u);
  EXPECT_EQ(log.Tables[3], st.TargetTable);
  EXPECT_EQ(log.Tables[4], st.TargetTable);

  const std::u16string from = st.GetFromText();
  EXPECT_EQ(from, Plain(st.FromJoins->Items(0)) + u"," + Plain(st.FromJoins->Items(1)));
  EXPECT_EQ(Desc(st), u"Delete from t" + CrLf + u"  From " + from + CrLf + u"Where a = 1");
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));

  // Stacked joins with the comma first; a join without a separator token takes ",".
  GlobalFmtOpt->JoinListStyle = lsStacked;
  GlobalFmtOpt->lfc = lfcBeforeCommaWithSpace;
  st.FromJoins->Items(1)->SeparatorToken = nullptr;
  EXPECT_EQ(st.GetFromText(), EnsureLineBreak(Plain(st.FromJoins->Items(0))) + u", v");
}

TEST(DeleteStatement, ResetAndReanalysisOverAnotherTree) {
  DmlGuard guard;
  Tree omitted(u"DELETE t WHERE a = 1");
  Tree written(u"DELETE FROM t WHERE a = 1");
  TDeleteSqlStatement st(dbvMssql);
  st.RootNode = SimpleDelete(omitted, false);
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_FALSE(st.FromKeyword);
  TLzTable* target = st.TargetTable;
  st.Reset();
  EXPECT_EQ(st.TargetTable, nullptr);
  EXPECT_EQ(st.WhereClause, nullptr);
  EXPECT_EQ(st.FromJoins->Count(), 0);
  EXPECT_EQ(target->TableKind, 0);  // the old target was reset, not freed

  // The FROM of the new tree is walked and described again.
  st.RootNode = SimpleDelete(written, true);
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_TRUE(st.FromKeyword);
  EXPECT_EQ(Desc(st), u"Delete from t" + CrLf + u"Where a = 1");
  EXPECT_EQ(SolidWalk(&st), SolidTexts(written.T));
}

TEST(DeleteStatement, ReturningWrongRootAndFailure) {
  DmlGuard guard;
  {
    Tree s(u"DELETE FROM t WHERE a = 1 RETURNING a INTO v");
    TLz_DeleteStmt* raw = SimpleDelete(s, true);
    auto* ret = s.N.Make<TLzReturningClause>();
    ret->ReturningToken = s[7];
    ret->Exprs = s.N.List({s.Col(8)});
    ret->IntoToken = s[9];
    ret->Variables = s.N.List({s[10]});
    raw->ReturningClause = ret;
    TDeleteSqlStatement st(dbvOracle);
    st.RootNode = raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_EQ(st.ReturningClause, ret);
    EXPECT_EQ(Desc(st), u"Delete from t" + CrLf + u"Where a = 1 " + CrLf + st.GetReturningText());
    EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
  }
  {
    Tree s(u"UPDATE t");
    TDeleteSqlStatement st(dbvOracle);
    st.RootNode = s.N.Make<TLz_UpdateStmt>();
    EXPECT_EQ(st.Analyze(), -1);
  }
  {
    Tree s(u"DELETE FROM t WHERE a = 1");
    FailingBinder();
    TDeleteSqlStatement st(dbvOracle);
    st.RootNode = SimpleDelete(s, true);
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_FALSE(st.Analyzed);
    EXPECT_NE(st.TargetTable, nullptr);
  }
}

}  // namespace
}  // namespace qs::ptest

namespace qs::ptest {
namespace {

// A statement that has its tokens but no tree (not parsed, or parsed without a tree) is still
// walked, from its source tokens, so no text is lost.
TEST(DmlStatements, WithoutTreeWalkTheirSourceTokens) {
  DmlGuard guard;
  Tree s(u"DELETE FROM t WHERE a = 1");
  TInsertSqlStatement insert(dbvOracle);
  TUpdateSqlStatement update(dbvOracle);
  TDeleteSqlStatement del(dbvOracle);
  TMergeSqlStatement merge(dbvOracle);
  for (TCustomSqlStatement* st : {static_cast<TCustomSqlStatement*>(&insert),
                                  static_cast<TCustomSqlStatement*>(&update),
                                  static_cast<TCustomSqlStatement*>(&del),
                                  static_cast<TCustomSqlStatement*>(&merge)}) {
    for (TSourceToken* t : s.T.List) st->SourceTokens->Add(t);
    EXPECT_EQ(st->Analyze(), -1);
    EXPECT_EQ(SolidWalk(st), SolidTexts(s.T));
  }
}

}  // namespace
}  // namespace qs::ptest
