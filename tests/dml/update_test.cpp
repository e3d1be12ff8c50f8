/*
 * Tests how TUpdateSqlStatement analyses UPDATE trees and renders them as text. UpdateTree builds
 * a single target with SET items and WHERE, and UpdateListTree builds a target list with FROM.
 * Each test opens a DmlGuard, sets format options in GlobalFmtOpt, builds the tree, assigns
 * RootNode and calls Analyze. It then checks FieldList, the target and FROM join lists,
 * TargetTable, the order of table events, the set, target and FROM text getters and Desc. Other
 * tests cover ReleaseTree and Reset, and analysis with a wrong root or a failing binder.
 */
#include <gtest/gtest.h>

#include "dml/dml_fixture.h"
#include "nodes/fmtopt.h"

namespace qs::ptest {
namespace {

// UPDATE t SET a = 1, b = 2 WHERE c = 3. Solid tokens: 0 UPDATE, 1 t, 2 SET, 3 a, 4 =, 5 1,
// 6 ",", 7 b, 8 =, 9 2, 10 WHERE, 11 c, 12 =, 13 3.
struct UpdateTree : Tree {
  UpdateTree() : Tree(u"UPDATE t SET a = 1, b = 2 WHERE c = 3") {
    Raw = N.Make<TLz_UpdateStmt>();
    // The UPDATE and SET keywords go into the node's own token list, and WHERE goes into the
    // WhereClause holder. This lets the solid walk meet every token once.
    AddTokens(Raw, {T[0], T[2]});
    Raw->TargetTable = Table(1);
    TLzCustomExpression* second = Compare(7);
    // Only the second SET item carries the comma. The text cases that drop it show whether the
    // printer supplies one.
    second->SeparatorToken = T[6];
    Raw->SetList = N.List({Compare(3), second});
    Raw->WhereClause = Words({T[10]});
    Raw->WhereCondition = Compare(11);
  }
  TLz_UpdateStmt* Raw;
};

// UPDATE t1, t2 SET a = 1 FROM f WHERE c = 3. Solid tokens: 0 UPDATE, 1 t1, 2 ",", 3 t2,
// 4 SET, 5 a, 6 =, 7 1, 8 FROM, 9 f, 10 WHERE, 11 c, 12 =, 13 3.
struct UpdateListTree : Tree {
  UpdateListTree() : Tree(u"UPDATE t1, t2 SET a = 1 FROM f WHERE c = 3") {
    Raw = N.Make<TLz_UpdateStmt>();
    AddTokens(Raw, {T[0], T[4]});
    // The second target carries the comma at T[2] as its separator, and the first test on this
    // tree checks it in TargetJoins.
    Raw->TargetList = N.List({Table(1), Table(3, T[2])});
    Raw->SetList = N.List({Compare(5)});
    Raw->FromClause = Words({T[8]});
    Raw->FromList = N.List({Table(9)});
    Raw->WhereClause = Words({T[10]});
    Raw->WhereCondition = Compare(11);
  }
  TLz_UpdateStmt* Raw;
};

TEST(UpdateStatement, SetItemsWhereAndWalk) {
  DmlGuard guard;
  // With stacked items and lfcAfterComma, the comma stays at the end of the first line and the
  // next item starts after CRLF, as the expected description shows.
  GlobalFmtOpt->UpdateSetListStyle = lsStacked;
  GlobalFmtOpt->lfc = lfcAfterComma;
  UpdateTree s;
  TUpdateSqlStatement st(dbvOracle);
  EXPECT_EQ(st.SqlStatementType, sstUpdate);
  EventLog log;
  log.Attach(st);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  ASSERT_NE(st.TargetTable, nullptr);
  ASSERT_EQ(st.FieldList->Count(), 2);
  TLzField* first = st.FieldList->Items(0);
  EXPECT_EQ(first->FieldKind, 0);
  EXPECT_EQ(first->Expr, s.Raw->SetList->Items(0));
  // The field's SourceNode and Expr are the same SET expression.
  EXPECT_EQ(first->SourceNode, first->Expr);
  EXPECT_EQ(st.FieldList->Items(1)->SeparatorToken, s[6]);
  EXPECT_TRUE(ModelGuard::WasBound(first->Expr));
  // WhereClause is the condition node c = 3, not the holder that keeps the WHERE token.
  EXPECT_EQ(st.WhereClause, s.Raw->WhereCondition);
  EXPECT_TRUE(ModelGuard::WasBound(st.WhereClause));

  // The target twice, each SET item once.
  ASSERT_EQ(log.Tables.size(), 2u);
  // The target table is reported twice, and each report points at the same table object.
  EXPECT_EQ(log.Tables[0], st.TargetTable);
  EXPECT_EQ(log.Tables[1], st.TargetTable);
  ASSERT_EQ(log.Fields.size(), 2u);
  EXPECT_EQ(log.Fields[0], first);

  // The blank before each CRLF comes from the item text, which keeps the space written after it.
  EXPECT_EQ(Desc(st), u"update t set a = 1," + CrLf + u"b = 2 " + CrLf + u"where c = 3");
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
}

TEST(UpdateStatement, SetTextFollowsUpdateSetListStyle) {
  struct Case {
    TLzListStyle Style;
    TLzLfcStyle Lfc;
    bool DropSeparator;  // the second item has no separator token
    std::u16string Expected;
  };
  // An item's plain text keeps the blank written after it.
  const Case cases[] = {
      {lsWrapped, lfcAfterComma, false, u"a = 1,b = 2 "},
      {lsWrapped, lfcAfterComma, true, u"a = 1,b = 2 "},
      {lsStacked, lfcBeforeComma, false, u"a = 1" + CrLf + u",b = 2 "},
      {lsStacked, lfcBeforeCommaWithSpace, true, u"a = 1" + CrLf + u", b = 2 "},
      {TLzListStyle(4), lfcAfterComma, false, u"a = 1b = 2 "},
  };
  // Each case opens its own DmlGuard, so options set for one case do not leak into the next.
  for (const Case& c : cases) {
    DmlGuard guard;
    GlobalFmtOpt->UpdateSetListStyle = c.Style;
    GlobalFmtOpt->lfc = c.Lfc;
    UpdateTree s;
    // Items are stored as visited nodes, so a cast to TLz_Node is needed to reach SeparatorToken.
    // With the separator dropped, the expected texts still show a comma, so the printer supplies
    // one.
    if (c.DropSeparator) dynamic_cast<TLz_Node*>(s.Raw->SetList->Items(1))->SeparatorToken = nullptr;
    TUpdateSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_EQ(st.GetSetText(), c.Expected) << int(c.Style) << "/" << int(c.Lfc);
    // Without printers the formatted items are the plain ones.
    EXPECT_EQ(st.GetSetPrettyText(), c.Expected);
  }
}

TEST(UpdateStatement, TargetListTakesFirstFromTableAsTarget) {
  DmlGuard guard;
  GlobalFmtOpt->JoinListStyle = lsWrapped;
  UpdateListTree s;
  TUpdateSqlStatement st(dbvMssql);
  EventLog log;
  log.Attach(st);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  ASSERT_EQ(st.FromJoins->Count(), 1);
  ASSERT_EQ(st.TargetJoins->Count(), 2);
  EXPECT_EQ(st.TargetJoins->Items(1)->SeparatorToken, s[2]);
  EXPECT_EQ(st.FromJoins->Items(0)->SourceNode, s.Raw->FromList->Items(0));
  ASSERT_NE(st.TargetTable, nullptr);
  // For this tree the target is the FROM table f rather than t1, and the table events begin and
  // end with it.
  EXPECT_EQ(st.TargetTable, st.FromJoins->Items(0)->Table);
  EXPECT_EQ(st.TargetTable->GetNameText(), u"f");
  // Every table once as it is made (FROM first), then the target again.
  ASSERT_EQ(log.Tables.size(), 4u);
  EXPECT_EQ(log.Tables[0], st.TargetTable);
  EXPECT_EQ(log.Tables[3], st.TargetTable);

  // The target list is joined with the comma alone, with no blanks around it.
  EXPECT_EQ(st.GetTargetText(), u"t1,t2");
  EXPECT_EQ(st.GetTargetPrettyText(), u"t1,t2");
  EXPECT_EQ(st.GetFromPrettyText(), u"f");
  // The FROM part sits on its own line, with "From" in mixed case.
  EXPECT_EQ(Desc(st), u"update t1,t2 set a = 1 " + CrLf + u"From f" + CrLf + u"where c = 3");
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));

  // MySQL never shows the FROM part.
  TUpdateSqlStatement mysql(dbvMysql);
  mysql.RootNode = s.Raw;
  ASSERT_EQ(mysql.Analyze(), 0);
  // Under MySQL the FROM joins are still built. Only the description drops them.
  EXPECT_EQ(mysql.FromJoins->Count(), 1);
  EXPECT_EQ(Desc(mysql), u"update t1,t2 set a = 1 " + CrLf + u"where c = 3");

  // A printed statement gives its emptied join lists back; the next analysis makes them again.
  st.ReleaseTree();
  EXPECT_EQ(st.FromJoins.Made(), nullptr);
  EXPECT_EQ(st.TargetJoins.Made(), nullptr);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.TargetJoins->Count(), 2);
  EXPECT_EQ(Desc(st), u"update t1,t2 set a = 1 " + CrLf + u"From f" + CrLf + u"where c = 3");
}

TEST(UpdateStatement, FromListFollowsJoinListStyle) {
  DmlGuard guard;
  GlobalFmtOpt->JoinListStyle = lsStacked;
  GlobalFmtOpt->lfc = lfcBeforeComma;
  UpdateListTree s;
  TLz_TableRef* second = s.Table(1);  // a second FROM item without a separator token
  // The added item has no separator, yet stacked lfcBeforeComma output puts a comma at the start
  // of its line.
  s.Raw->FromList->Add(second);
  TUpdateSqlStatement st(dbvMssql);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.GetFromText(), u"f" + CrLf + u",t1");
}

TEST(UpdateStatement, NoTargetFiresNoTableEvent) {
  DmlGuard guard;
  UpdateTree s;
  // Without a target node, Analyze still succeeds, no table event fires and GetTargetText gives an
  // empty string.
  s.Raw->TargetTable = nullptr;
  TUpdateSqlStatement st(dbvOracle);
  EventLog log;
  log.Attach(st);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.TargetTable, nullptr);
  EXPECT_TRUE(log.Tables.empty());
  EXPECT_EQ(st.GetTargetText(), u"");
}

TEST(UpdateStatement, ResetForgetsTheTreeAndFailuresKeepWhatWasBuilt) {
  DmlGuard guard;
  {
    UpdateListTree s;
    TUpdateSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    ASSERT_EQ(st.Analyze(), 0);
    // Reset empties every list and clears TargetTable, WhereClause and RootNode.
    st.Reset();
    EXPECT_EQ(st.FromJoins->Count(), 0);
    EXPECT_EQ(st.TargetJoins->Count(), 0);
    EXPECT_EQ(st.FieldList->Count(), 0);
    EXPECT_EQ(st.TargetTable, nullptr);
    EXPECT_EQ(st.WhereClause, nullptr);
    EXPECT_EQ(st.RootNode, nullptr);
  }
  {
    UpdateTree s;
    TUpdateSqlStatement st(dbvOracle);
    // A WHERE condition given as root is not an update node, so Analyze returns -1 before any
    // table is made.
    st.RootNode = s.Raw->WhereCondition;
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_EQ(st.TableList->Count(), 0);
  }
  {
    UpdateTree s;
    // The binder fails after the target table is made but before any SET field is added.
    // TargetTable therefore stays set while FieldList stays empty.
    FailingBinder();
    TUpdateSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_NE(st.TargetTable, nullptr);
    EXPECT_EQ(st.FieldList->Count(), 0);
  }
}

}  // namespace
}  // namespace qs::ptest
