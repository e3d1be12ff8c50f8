/*
 * Tests how TInsertSqlStatement analyses raw insert trees, built either by InsertTree or by hand.
 * The value source (a VALUES list, DEFAULT VALUES, a query or a wrapped execute statement) sets
 * ValueKind and decides which lists fill. Each test sets RootNode, calls Analyze and checks the
 * fields, value list, events, description and walk. Other tests cover Reset, analysing again,
 * ReleaseTree, wrong roots and a failing binder, and how values text follows the format options.
 * The last two tests cover the DML statement factory hook and the printer hook. DmlGuard puts the
 * service tables back after each test.
 */
#include <gtest/gtest.h>

#include "dml/dml_fixture.h"
#include <memory>

#include "nodes/fmtopt.h"
#include "printer/custompp.h"

namespace qs::ptest {
namespace {

using V = std::vector<std::u16string>;

// INSERT [INTO] t (a, b) VALUES (x, y) as the grammar builds it. Solid tokens (with INTO):
// 0 INSERT, 1 INTO, 2 t, 3 "(", 4 a, 5 ",", 6 b, 7 ")", 8 VALUES, 9 "(", 10 x, 11 ",", 12 y,
// 13 ")".
struct InsertTree : Tree {
  explicit InsertTree(const std::u16string& Source = u"INSERT INTO t (a, b) VALUES (x, y)",
                      bool Into = true)
      : Tree(Source) {
    // Example: without INTO the target table moves from T[2] to T[1], and VALUES from T[8] to
    // T[7].
    const int o = Into ? 0 : -1;  // solid positions shift without INTO
    Raw = N.Make<TLz_InsertStmt>();
    AddTokens(Raw, {T[0]});
    if (Into) AddTokens(Raw, {T[1]});
    Raw->IntoKeyword = Into ? 1 : 0;
    TLz_TableRef* target = Table(2 + o);
    TLzCustomExpression* b = Col(6 + o);
    b->SeparatorToken = T[5 + o];
    // The column list is the target's argument list, and b carries the comma before it as its
    // separator.
    target->ArgList = N.List({Col(4 + o), b});
    target->HasArgs = 1;
    // The column list's parentheses belong to the target node, so the walk reaches them through
    // it.
    AddTokens(target, {T[3 + o], T[7 + o]});
    Raw->TargetTable = target;
    auto* rest = N.Make<TLzinsert_rest>();
    // VALUES and the values' parentheses belong to the rest node, and the values themselves are
    // result targets.
    AddTokens(rest, {T[8 + o], T[9 + o], T[13 + o]});
    Raw->ValueClause = rest;
    // The second value carries the comma T[11] as its separator.
    Raw->ValuesList = N.List({Target(N, Col(10 + o)), Target(N, Col(12 + o), nullptr, T[11 + o])});
  }
  TLz_InsertStmt* Raw;
};

TEST(InsertStatement, ValuesListGivesColumnsValuesAndWalk) {
  DmlGuard guard;
  InsertTree s;
  TInsertSqlStatement st(dbvOracle);
  EXPECT_EQ(st.SqlStatementType, sstInsert);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_TRUE(st.Analyzed);
  EXPECT_EQ(st.ValueKind, TInsertSqlStatement::vkValues);
  ASSERT_NE(st.TargetTable, nullptr);
  EXPECT_EQ(st.TableList->Count(), 1);
  ASSERT_EQ(st.FieldList->Count(), 2);
  ASSERT_EQ(st.ValueList->Count(), 2);
  // The value keeps its raw separator token and points back to its raw target as SourceNode.
  EXPECT_EQ(st.ValueList->Items(1)->SeparatorToken, s[11]);
  EXPECT_EQ(st.ValueList->Items(0)->SourceNode, s.Raw->ValuesList->Items(0));
  EXPECT_EQ(st.ValueList->Items(0)->FieldKind, TLzField::fkExpression);
  // Column names and values are handed to the binder.
  EXPECT_TRUE(ModelGuard::WasBound(st.FieldList->Items(0)->Expr));
  EXPECT_TRUE(ModelGuard::WasBound(st.ValueList->Items(1)->Expr));

  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)");
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
}

TEST(InsertStatement, DescriptionByValueSource) {
  DmlGuard guard;
  {
    // Without INTO: two blanks after the keyword, and the walk skips no token.
    InsertTree s(u"INSERT t (a, b) VALUES (x, y)", false);
    TInsertSqlStatement st(dbvMssql);
    st.RootNode = s.Raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_FALSE(st.IntoKeyword);
    EXPECT_EQ(Desc(st), u"Insert  t(a,b) values (x,y)");
    EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
  }
  {
    // DEFAULT VALUES: no list at all.
    Tree s(u"INSERT INTO t DEFAULT VALUES");
    auto* raw = s.N.Make<TLz_InsertStmt>();
    AddTokens(raw, {s[0], s[1]});
    raw->TargetTable = s.Table(2);
    auto* rest = s.N.Make<TLzinsert_rest>();
    // A rest node holding only DEFAULT VALUES and no values list gives vkDefaultValues and empty
    // values text.
    AddTokens(rest, {s[3], s[4]});
    raw->ValueClause = rest;
    TInsertSqlStatement st(dbvMssql);
    st.RootNode = raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_EQ(st.ValueKind, TInsertSqlStatement::vkDefaultValues);
    EXPECT_EQ(Desc(st), u"Insert into t default values");
    EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
    EXPECT_EQ(st.GetValuesPrettyText(), u"");
  }
}

TEST(InsertStatement, QueryBecomesOwnedSubSelectUntilReset) {
  DmlGuard guard;
  // Solid tokens: 0 INSERT, 1 INTO, 2 t, 3 SELECT, 4 c, 5 FROM, 6 u.
  Tree s(u"INSERT INTO t SELECT c FROM u");
  auto* raw = s.N.Make<TLz_InsertStmt>();
  AddTokens(raw, {s[0], s[1]});
  raw->TargetTable = s.Table(2);
  TLz_SelectStmt* query = RawSelect(s.N, s[3]);
  query->TargetList = s.N.List({Target(s.N, s.Col(4))});
  query->FromNode = s.Words({s[5]});
  query->FromList = s.N.List({s.Table(6)});
  // A select source makes the value kind vkQuery, and the query is analysed as a sub select.
  raw->SelectSource = query;

  TInsertSqlStatement st(dbvOracle);
  EventLog log;
  log.Attach(st);
  int tableTokens = 0;
  st.OnTableToken = [&](TComponent*, TSourceToken*, TCustomSqlStatement*) { ++tableTokens; };
  st.RootNode = raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ValueKind, TInsertSqlStatement::vkQuery);
  ASSERT_NE(st.SubSelect, nullptr);
  EXPECT_TRUE(st.SubSelect->Analyzed);
  EXPECT_EQ(st.SubSelect->DbVendor, dbvOracle);
  // The sub select has this statement's vendor and is among its owned objects, so it dies with
  // them.
  EXPECT_GE(st.OwnedObjects.IndexOf(st.SubSelect), 0);
  // The query's table names reach this statement's table-token handler.
  EXPECT_GT(tableTokens, 0);
  EXPECT_EQ(Desc(st), u"Insert into t " + st.SubSelect->GetDescSqlText());
  EXPECT_EQ(st.GetValuesText(), st.SubSelect->GetDescSqlText());
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));

  // Reset frees the sub select, drops the target and sets the value kind back to vkNone.
  st.Reset();
  EXPECT_EQ(st.SubSelect, nullptr);
  EXPECT_EQ(st.TargetTable, nullptr);
  EXPECT_EQ(st.ValueKind, TInsertSqlStatement::vkNone);
  EXPECT_EQ(st.OwnedObjects.Count(), 0);
}

TEST(InsertStatement, TargetReachesTableEventTwice) {
  DmlGuard guard;
  InsertTree s;
  TInsertSqlStatement st(dbvOracle);
  EventLog log;
  log.Attach(st);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  // The target is reported twice, and both entries are the same table object.
  ASSERT_EQ(log.Tables.size(), 2u);
  EXPECT_EQ(log.Tables[0], st.TargetTable);
  EXPECT_EQ(log.Tables[1], st.TargetTable);
  // Column and value fields are not result columns: no field event.
  EXPECT_TRUE(log.Fields.empty());
}

TEST(InsertStatement, ColumnListTakenFromHintsWhenNoArgumentList) {
  DmlGuard guard;
  InsertTree s;
  TLz_TableRef* target = s.Raw->TargetTable;
  // With no argument list, the columns are read from Hints instead, and the description is the
  // same.
  target->Hints = target->ArgList;
  target->ArgList = nullptr;
  target->HasArgs = 0;
  TInsertSqlStatement st(dbvMssql);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.FieldList->Count(), 2);
  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)");
}

TEST(InsertStatement, MissingSeparatorsReadAsComma) {
  DmlGuard guard;
  InsertTree s;
  // Both second items lose their separators; the printed lists still put "," between the items.
  dynamic_cast<TLz_Node*>(s.Raw->ValuesList->Items(1))->SeparatorToken = nullptr;
  dynamic_cast<TLz_Node*>(s.Raw->TargetTable->ArgList->Items(1))->SeparatorToken = nullptr;
  TInsertSqlStatement st(dbvOracle);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)");
  // Under the guard's options the values text is "x,y", so the comma sits at index 1.
  EXPECT_EQ(st.GetValuesPrettyText().find(u','), 1u);
}

TEST(InsertStatement, ValueNameBecomesAliasText) {
  DmlGuard guard;
  InsertTree s;
  // Token 4 is the column a; set as the value's name, it prints as an alias after the value.
  dynamic_cast<TLz_ResTarget*>(s.Raw->ValuesList->Items(0))->NameToken = s[4];
  TInsertSqlStatement st(dbvOracle);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ValueList->Items(0)->GetAliasText(), u"a");
  EXPECT_EQ(st.GetValuesText(), u"x a,y");
}

TEST(InsertStatement, ReturningClauseOnNewLine) {
  DmlGuard guard;
  // Extra solid tokens: 14 RETURNING, 15 a, 16 INTO, 17 v.
  InsertTree s(u"INSERT INTO t (a, b) VALUES (x, y) RETURNING a INTO v");
  auto* ret = s.N.Make<TLzReturningClause>();
  ret->ReturningToken = s[14];
  ret->Exprs = s.N.List({s.Col(15)});
  ret->IntoToken = s[16];
  ret->Variables = s.N.List({s[17]});
  s.Raw->ReturningClause = ret;
  TInsertSqlStatement st(dbvOracle);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ReturningClause, ret);
  const std::u16string r = st.GetReturningText();
  ASSERT_FALSE(r.empty());
  // The returning text follows the values on a new line.
  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)" + CrLf + r);
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
}

TEST(InsertStatement, SecondAnalysisAfterResetRebuildsValues) {
  DmlGuard guard;
  InsertTree s;
  TInsertSqlStatement st(dbvMssql);  // MSSQL keeps the root across Reset
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  // Kept so the rebuilt value can be shown to be a new object.
  TLzField* first = st.ValueList->Items(0);
  st.Reset();
  EXPECT_EQ(st.ValueList->Count(), 0);
  EXPECT_EQ(st.FieldList->Count(), 0);
  ASSERT_EQ(st.RootNode, s.Raw);
  ASSERT_EQ(st.Analyze(), 0);
  ASSERT_EQ(st.ValueList->Count(), 2);
  EXPECT_NE(st.ValueList->Items(0), first);
  // Analysing again without Reset does not list anything twice.
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ValueList->Count(), 2);
  EXPECT_EQ(st.FieldList->Count(), 2);
  EXPECT_EQ(st.TableList->Count(), 1);
  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)");
  // A printed statement gives its emptied lists back; the next analysis makes them again.
  st.ReleaseTree();
  EXPECT_EQ(st.ValueList.Made(), nullptr);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ValueList->Count(), 2);
  EXPECT_EQ(Desc(st), u"Insert into t(a,b) values (x,y)");
}

TEST(InsertStatement, WrongRootAndFailingAnalysis) {
  DmlGuard guard;
  {
    Tree s(u"DELETE FROM t");
    auto* raw = s.N.Make<TLz_DeleteStmt>();
    TInsertSqlStatement st(dbvOracle);
    st.RootNode = raw;
    // A DELETE root fails before any table is built.
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_EQ(st.TargetTable, nullptr);
    EXPECT_EQ(st.TableList->Count(), 0);
    st.RootNode = nullptr;
    EXPECT_EQ(st.Analyze(), -1);
  }
  {
    // The binder fails on the first column: the target stays, nothing after it is built.
    InsertTree s;
    // The binder throws, and Analyze catches it as -1 with Analyzed left false.
    FailingBinder();
    TInsertSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_FALSE(st.Analyzed);
    EXPECT_NE(st.TargetTable, nullptr);
    EXPECT_EQ(st.ValueList->Count(), 0);
  }
}

TEST(InsertStatement, ValuesPrettyTextFollowsInsertListStyle) {
  struct Case {
    TLzListStyle Style;
    TLzLfcStyle Lfc;
    std::u16string Expected;
  };
  // Wrapped lists ignore the comma style. Stacked lists break the line after or before the comma,
  // with or without a blank. An unknown comma style prints "x,y", and an unknown list style prints
  // the values with no separator at all.
  const Case cases[] = {
      {lsWrapped, lfcAfterComma, u"x,y"},
      {lsStacked, lfcAfterComma, u"x," + CrLf + u"y"},
      {lsStacked, lfcBeforeComma, u"x" + CrLf + u",y"},
      {lsStacked, lfcBeforeCommaWithSpace, u"x" + CrLf + u", y"},
      {lsStacked, TLzLfcStyle(7), u"x,y"},
      {TLzListStyle(5), lfcAfterComma, u"xy"},
  };
  for (const Case& c : cases) {
    // A guard per case starts each case from fixed options before they are changed.
    DmlGuard guard;
    GlobalFmtOpt->InsertListStyle = c.Style;
    GlobalFmtOpt->lfc = c.Lfc;
    InsertTree s;
    TInsertSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_EQ(st.GetValuesPrettyText(), c.Expected) << int(c.Style) << "/" << int(c.Lfc);
  }
}

TEST(InsertStatement, WrappedExecuteStatementIsAnalysedAsValueSource) {
  DmlGuard guard;
  Tree s(u"INSERT INTO t SELECT c");
  auto* raw = s.N.Make<TLz_InsertStmt>();
  AddTokens(raw, {s[0], s[1]});
  raw->TargetTable = s.Table(2);
  TLz_SelectStmt* query = RawSelect(s.N, s[3]);
  query->TargetList = s.N.List({Target(s.N, s.Col(4))});
  // A Transact-SQL wrapper around a select, set as ExecSource, gives vkExecute. The wrapper makes
  // and analyses its own statement.
  auto* wrapper = s.N.Make<_TMssqlStmt>();
  wrapper->StmtNode = query;
  raw->ExecSource = wrapper;

  TInsertSqlStatement st(dbvMssql);
  bool tokenEvent = false;
  st.OnFieldToken = [&](TComponent*, TSourceToken*, TCustomSqlStatement*) { tokenEvent = true; };
  st.RootNode = raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_EQ(st.ValueKind, TInsertSqlStatement::vkExecute);
  ASSERT_NE(wrapper->SqlStatement, nullptr);
  EXPECT_TRUE(wrapper->SqlStatement->Analyzed);
  // The wrapper hands this statement's token events to the statement it makes.
  EXPECT_TRUE(static_cast<bool>(wrapper->OnFieldToken));
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
  std::u16string wrapped;
  wrapper->PrettyText(wrapped);
  // The description is the target followed by the wrapper's pretty text.
  EXPECT_EQ(Desc(st), u"Insert into t " + wrapped);
}

TEST(DmlFactory, WrapperMakesDmlStatementsAndPassesOtherKindsOn) {
  DmlGuard guard;
  // The counter is static so that the capture-free hook can reach it.
  static int earlierCalls;
  earlierCalls = 0;
  LzMssqlServices.NewStatementForNode = [](TLzNodeKind, TDbVendor) -> TCustomSqlStatement* {
    ++earlierCalls;
    return nullptr;
  };
  // The DML hook wraps the earlier one: it makes insert, update and delete statements itself and
  // passes other kinds on.
  InstallDmlHooks();
  InstallDmlHooks();  // a second start-up changes nothing
  auto make = [](TLzNodeKind Kind) {
    // Each made statement is owned by a unique_ptr and freed at the end of the test.
    return std::unique_ptr<TCustomSqlStatement>(LzMssqlServices.NewStatementForNode(Kind, dbvMssql));
  };
  auto insert = make(nkInsert);
  auto update = make(nkUpdate);
  auto del = make(nkDelete);
  EXPECT_NE(dynamic_cast<TInsertSqlStatement*>(insert.get()), nullptr);
  EXPECT_NE(dynamic_cast<TUpdateSqlStatement*>(update.get()), nullptr);
  EXPECT_NE(dynamic_cast<TDeleteSqlStatement*>(del.get()), nullptr);
  EXPECT_EQ(del->DbVendor, dbvMssql);
  EXPECT_EQ(earlierCalls, 0);
  EXPECT_EQ(make(nkCreateView), nullptr);
  // A CREATE VIEW node reaches the earlier hook once and comes back null.
  EXPECT_EQ(earlierCalls, 1);
}

TEST(DmlPrinters, CreatedThroughTheServices) {
  DmlGuard guard;
  static TLz_Node* owner;
  owner = nullptr;
  // Records the owner it was called with and returns a dummy printer for it.
  LzDmlServices.NewInsertPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    owner = Owner;
    return new TDummyPP(Owner);
  };
  TInsertSqlStatement withPrinter(dbvOracle);
  EXPECT_NE(withPrinter.Printer, nullptr);
  // The constructor asks the service for its printer and passes the statement itself as owner.
  EXPECT_EQ(owner, &withPrinter);
  // Without an installed printer there is none, and the formatted text is the plain text.
  TUpdateSqlStatement without(dbvOracle);
  EXPECT_EQ(without.Printer, nullptr);
}

}  // namespace
}  // namespace qs::ptest
