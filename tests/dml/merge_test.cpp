/*
 * Tests how TMergeSqlStatement analyses and describes a hand-built Oracle MERGE tree. MergeTree
 * builds a TLz_MergeStmt over a source text's solid tokens. Each test opens a DmlGuard, gives the
 * statement that tree as RootNode and calls Analyze, which returns 0 on success and -1 on failure.
 * The tests then check the update set list, the insert column list and the insert value list, the
 * description and keyword casing, a USING subquery with Reset, and the failure paths.
 */
#include <gtest/gtest.h>

#include "dml/dml_fixture.h"
#include "nodes/fmtopt.h"

namespace qs::ptest {
namespace {

// MERGE as the Oracle grammar builds it. Solid tokens: 0 MERGE, 1 INTO, 2 t, 3 a, 4 USING,
// 5 s, 6 b, 7 ON, 8 "(", 9 a, 10 ".", 11 id, 12 =, 13 b, 14 ".", 15 id, 16 ")", 17 WHEN,
// 18 MATCHED, 19 THEN, 20 UPDATE, 21 SET, 22 a, 23 ".", 24 x, 25 =, 26 b, 27 ".", 28 x,
// 29 WHEN, 30 NOT, 31 MATCHED, 32 THEN, 33 INSERT, 34 "(", 35 id, 36 ",", 37 x, 38 ")",
// 39 VALUES, 40 "(", 41 b, 42 ".", 43 id, 44 ",", 45 b, 46 ".", 47 x, 48 ")".
struct MergeTree : Tree {
  // Another Source works only if its solid tokens line up with the 49 indices listed above, as the
  // lower-case text in the casing test does.
  explicit MergeTree(const std::u16string& Source =
                         u"MERGE INTO t a USING s b ON (a.id = b.id) WHEN MATCHED THEN UPDATE SET "
                         u"a.x = b.x WHEN NOT MATCHED THEN INSERT (id, x) VALUES (b.id, b.x)")
      : Tree(Source) {
    // Raw is built from nothing, but OnPart, MatchedPart and NotMatchedPart are read below without
    // being assigned, so the node must come with these holders already made.
    Raw = N.Make<TLz_MergeStmt>();
    Raw->MergeToken = T[0];
    Raw->IntoToken = T[1];
    Raw->Target = N.Attr(T[2]);
    Raw->TargetAlias = Alias(N, T[3]);
    Raw->UsingToken = T[4];
    Raw->UsingTable = N.Attr(T[5]);
    Raw->UsingAlias = Alias(N, T[6]);
    Raw->OnToken = T[7];
    // The parentheses around the ON condition go into token slots rather than into an
    // Expr_Parenthesis node.
    TLz_DummyNode* on = Raw->OnPart;
    on->TokenSlot1 = T[8];
    // Dotted(9) covers tokens 9 to 11 (a . id), T[12] is the "=", and Dotted(13) covers tokens 13
    // to 15 (b . id).
    on->NodeSlot1 = Expr(N, Expr_Comparison, Dotted(9), T[12], Dotted(13));
    on->TokenSlot2 = T[16];

    TLz_DummyNode* matched = Raw->MatchedPart;
    matched->TokenSlot1 = T[17];
    matched->TokenSlot2 = T[18];
    matched->TokenSlot3 = T[19];
    Update = N.Make<TLz_DummyNode>();
    Update->TokenSlot1 = T[20];
    Update->TokenSlot2 = T[21];
    // The SET item a.x = b.x is stored as a comparison. The first test expects the UpdateSetList
    // field's Expr to be this same node pointer.
    Update->Items = N.List({Expr(N, Expr_Comparison, Dotted(22), T[25], Dotted(26))});
    matched->NodeSlot1 = Update;

    TLz_DummyNode* notMatched = Raw->NotMatchedPart;
    notMatched->TokenSlot1 = T[29];
    notMatched->TokenSlot2 = T[30];
    notMatched->TokenSlot3 = T[31];
    notMatched->TokenSlot4 = T[32];
    Insert = N.Make<TLz_DummyNode>();
    Insert->TokenSlot1 = T[33];
    Insert->TokenSlot2 = T[34];
    // Only the second column carries a separator, the comma at T[36]. The first test checks that
    // InsertColumnList item 1 keeps it.
    Insert->Items = N.List({Target(N, Col(35)), Target(N, Col(37), nullptr, T[36])});
    Insert->TokenSlot3 = T[38];
    Insert->TokenSlot4 = T[39];
    Insert->TokenSlot5 = T[40];
    // The VALUES items sit in List2, and the second item's separator is the comma at T[44].
    Insert->List2 = N.List({Target(N, Dotted(41)), Target(N, Dotted(45), nullptr, T[44])});
    Insert->TokenSlot6 = T[48];
    notMatched->NodeSlot1 = Insert;
  }
  // A two-part column name starting at solid token n.
  TLzCustomExpression* Dotted(int n) { return Name(N, T[n], T[n + 1], {T[n + 2]}); }

  // The root handed to each statement as RootNode.
  TLz_MergeStmt* Raw;
  // Update and Insert are kept so that tests can compare the analysed fields against the exact
  // nodes by pointer.
  TLz_DummyNode* Update;
  TLz_DummyNode* Insert;
};

TEST(MergeStatement, AnalysisFillsTheThreeListsWithoutTableEvents) {
  DmlGuard guard;
  MergeTree s;
  TMergeSqlStatement st(dbvOracle);
  EXPECT_EQ(st.SqlStatementType, sstMerge);
  EventLog log;
  // The log is attached before Analyze so that it records every table and field event the analysis
  // fires.
  log.Attach(st);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  EXPECT_TRUE(st.Analyzed);
  EXPECT_EQ(st.UsingSubSelect, nullptr);
  // Neither t nor s becomes a table of the statement: TargetTable stays null, TableList stays
  // empty and no table event is logged.
  EXPECT_EQ(st.TargetTable, nullptr);
  EXPECT_EQ(st.TableList->Count(), 0);
  EXPECT_TRUE(log.Tables.empty());
  EXPECT_TRUE(log.Fields.empty());

  ASSERT_EQ(st.UpdateSetList->Count(), 1);
  TLzField* set = st.UpdateSetList->Items(0);
  // A SET item gets FieldKind 0, while an insert value further down gets fkExpression.
  EXPECT_EQ(set->FieldKind, 0);
  EXPECT_EQ(set->Expr, s.Update->Items->Items(0));
  EXPECT_TRUE(ModelGuard::WasBound(set->Expr));

  ASSERT_EQ(st.InsertColumnList->Count(), 2);
  ASSERT_EQ(st.InsertValueList->Count(), 2);
  TLzField* value = st.InsertValueList->Items(1);
  EXPECT_EQ(value->FieldKind, TLzField::fkExpression);
  // SourceNode is the List2 entry itself, and the separator comes from that entry.
  EXPECT_EQ(value->SourceNode, s.Insert->List2->Items(1));
  EXPECT_EQ(value->SeparatorToken, s[44]);
  EXPECT_TRUE(ModelGuard::WasBound(value->Expr));
  EXPECT_EQ(st.InsertColumnList->Items(1)->SeparatorToken, s[36]);

  // Walking the analysed statement must yield the solid tokens in source order, so every token
  // placed in MergeTree is visited exactly once.
  EXPECT_EQ(SolidWalk(&st), SolidTexts(s.T));
}

TEST(MergeStatement, DescriptionHasFourLines) {
  DmlGuard guard;
  MergeTree s;
  TMergeSqlStatement st(dbvOracle);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  const std::u16string d = Desc(st);
  const std::u16string line1 = u"MERGE INTO " + Plain(s.Raw->Target) + u" " + Plain(s.Raw->TargetAlias);
  const std::u16string line2 = u"USING " + Plain(s.Raw->UsingTable) + u" " + Plain(s.Raw->UsingAlias) +
                               u" ON ( " + Plain(s.Raw->OnPart->NodeSlot1) + u" )";
  const std::u16string line3 = u"WHEN MATCHED THEN UPDATE SET " + Plain(st.UpdateSetList.get());
  const std::u16string line4 = u"WHEN NOT MATCHED THEN INSERT ( " + Plain(st.InsertColumnList.get()) +
                               u" ) VALUES ( " + Plain(st.InsertValueList.get()) + u" )";
  // Only the first three lines pass through EnsureLineBreak, so the text ends without a trailing
  // break.
  EXPECT_EQ(d, EnsureLineBreak(line1) + EnsureLineBreak(line2) + EnsureLineBreak(line3) + line4);
}

TEST(MergeStatement, KeywordsKeepSourceCaseButTheFirst) {
  DmlGuard guard;
  MergeTree s(u"merge into t a using s b on (a.id = b.id) when matched then update set "
              u"a.x = b.x when not matched then insert (id, x) values (b.id, b.x)");
  // Only "merge" is retyped as a keyword, so under csUppercase it alone becomes upper case. The
  // later keywords keep the case written in the source.
  for (TSourceToken* t : s.T.List)
    if (t->Text == u"merge") t->TokenType = ttKeyword;
  GlobalFmtOpt->keywordcs = csUppercase;
  TMergeSqlStatement st(dbvOracle);
  st.RootNode = s.Raw;
  ASSERT_EQ(st.Analyze(), 0);
  const std::u16string d = Desc(st);
  // rfind at position 0 tests for a prefix. Streaming the widened string shows the whole
  // description if the check fails.
  EXPECT_EQ(d.rfind(u"MERGE into ", 0), 0u) << std::string(d.begin(), d.end());
  // Each later part begins after a CRLF and stays lower case.
  EXPECT_NE(d.find(u"\r\nusing s"), std::u16string::npos);
  EXPECT_NE(d.find(u"\r\nwhen matched then update set "), std::u16string::npos);
  EXPECT_NE(d.find(u"\r\nwhen not matched then insert ( "), std::u16string::npos);
}

TEST(MergeStatement, UsingQueryStandsWhereTheTableWould) {
  DmlGuard guard;
  // Solid tokens 5 to 8 are "(", SELECT, c, ")"; the rest as in MergeTree shifted by three.
  Tree q(u"MERGE INTO t a USING (SELECT c) b ON (c = d) WHEN MATCHED THEN UPDATE SET x = y "
         u"WHEN NOT MATCHED THEN INSERT (x) VALUES (y)");
  auto* raw = q.N.Make<TLz_MergeStmt>();
  raw->MergeToken = q[0];
  raw->IntoToken = q[1];
  raw->Target = q.N.Attr(q[2]);
  raw->TargetAlias = Alias(q.N, q[3]);
  raw->UsingToken = q[4];
  // The subquery starts at SELECT (token 6) and is wrapped in the parentheses at tokens 5 and 8,
  // which shifts the later indices by three.
  TLz_SelectStmt* query = RawSelect(q.N, q[6]);
  query->TargetList = q.N.List({Target(q.N, q.Col(7))});
  Parenthesise(query, q[5], q[8]);
  raw->UsingQuery = query;
  raw->UsingAlias = Alias(q.N, q[9]);
  raw->OnToken = q[10];
  raw->OnPart->TokenSlot1 = q[11];
  // The ON condition c = d spans tokens 12 to 14, between the parentheses at 11 and 15.
  raw->OnPart->NodeSlot1 = q.Compare(12);
  raw->OnPart->TokenSlot2 = q[15];
  raw->MatchedPart->TokenSlot1 = q[16];
  raw->MatchedPart->TokenSlot2 = q[17];
  raw->MatchedPart->TokenSlot3 = q[18];
  // Words({}) gives a holder with no tokens in its list, and its slots are then filled one by one.
  auto* update = q.Words({});
  update->TokenSlot1 = q[19];
  update->TokenSlot2 = q[20];
  update->Items = q.N.List({q.Compare(21)});
  raw->MatchedPart->NodeSlot1 = update;
  raw->NotMatchedPart->TokenSlot1 = q[24];
  raw->NotMatchedPart->TokenSlot2 = q[25];
  raw->NotMatchedPart->TokenSlot3 = q[26];
  raw->NotMatchedPart->TokenSlot4 = q[27];
  auto* insert = q.Words({});
  insert->TokenSlot1 = q[28];
  insert->TokenSlot2 = q[29];
  insert->Items = q.N.List({Target(q.N, q.Col(30))});
  insert->TokenSlot3 = q[31];
  insert->TokenSlot4 = q[32];
  insert->TokenSlot5 = q[33];
  insert->List2 = q.N.List({Target(q.N, q.Col(34))});
  insert->TokenSlot6 = q[35];
  raw->NotMatchedPart->NodeSlot1 = insert;

  TMergeSqlStatement st(dbvOracle);
  bool fieldToken = false;
  // The handler is installed before Analyze so that the created subselect can inherit it, which is
  // what the OnFieldToken check below looks for.
  st.OnFieldToken = [&](TComponent*, TSourceToken*, TCustomSqlStatement*) { fieldToken = true; };
  st.RootNode = raw;
  ASSERT_EQ(st.Analyze(), 0);
  ASSERT_NE(st.UsingSubSelect, nullptr);
  EXPECT_TRUE(st.UsingSubSelect->Analyzed);
  EXPECT_EQ(st.UsingSubSelect->DbVendor, dbvOracle);
  EXPECT_TRUE(static_cast<bool>(st.UsingSubSelect->OnFieldToken));
  // The statement owns the subselect through OwnedObjects, and Reset is expected to empty that
  // list and clear the pointer.
  EXPECT_GE(st.OwnedObjects.IndexOf(st.UsingSubSelect), 0);
  const std::u16string d = Desc(st);
  const std::u16string sub = st.UsingSubSelect->GetDescSqlText();
  // In the USING line, the subselect's own description text stands where a table name would.
  EXPECT_NE(d.find(u"\r\nUSING " + sub + u" " + Plain(raw->UsingAlias)), std::u16string::npos);
  EXPECT_EQ(SolidWalk(&st), SolidTexts(q.T));

  st.Reset();
  EXPECT_EQ(st.UsingSubSelect, nullptr);
  EXPECT_EQ(st.OwnedObjects.Count(), 0);
  EXPECT_EQ(st.UpdateSetList->Count(), 0);
  EXPECT_EQ(st.InsertColumnList->Count(), 0);
  EXPECT_EQ(st.InsertValueList->Count(), 0);
}

TEST(MergeStatement, MissingPartsWrongRootAndFailure) {
  DmlGuard guard;
  {
    // A holder without its branch node: the analysis and the texts skip what is absent.
    MergeTree s;
    // Only the branch nodes are removed. The WHEN, MATCHED, NOT and THEN tokens stay in their
    // holders, so the description still shows them.
    s.Raw->MatchedPart->NodeSlot1 = nullptr;
    s.Raw->NotMatchedPart->NodeSlot1 = nullptr;
    TMergeSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    ASSERT_EQ(st.Analyze(), 0);
    EXPECT_EQ(st.UpdateSetList->Count(), 0);
    EXPECT_EQ(st.InsertValueList->Count(), 0);
    EXPECT_NE(Desc(st).find(u"WHEN NOT MATCHED THEN"), std::u16string::npos);
    // The walk must finish without the branch nodes, but its result is not compared.
    SolidWalk(&st);
  }
  {
    Tree s(u"INSERT");
    TMergeSqlStatement st(dbvOracle);
    // The root is an insert node rather than a merge node, so Analyze rejects it with -1.
    st.RootNode = s.N.Make<TLz_InsertStmt>();
    EXPECT_EQ(st.Analyze(), -1);
  }
  {
    MergeTree s;
    // FailingBinder is set up before the statement is made. Analyze then returns -1 and leaves
    // Analyzed false.
    FailingBinder();
    TMergeSqlStatement st(dbvOracle);
    st.RootNode = s.Raw;
    EXPECT_EQ(st.Analyze(), -1);
    EXPECT_FALSE(st.Analyzed);
  }
}

}  // namespace
}  // namespace qs::ptest
