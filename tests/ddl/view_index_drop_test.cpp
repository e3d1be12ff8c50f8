/*
 * Builds raw CREATE VIEW, CREATE INDEX, DROP VIEW, DROP INDEX and DROP TABLE trees by hand from a
 * Tokens list and a Nodes store, hands each to a statement as RootNode, and checks what Analyze
 * fills in. Every test opens with a ModelGuard, builds tokens by index into the raw node, then
 * checks the analysed fields, the description text and the walk. A walk must give back the solid
 * source tokens exactly as SolidTexts(T) lists them. Reset followed by a new Analyze must rebuild
 * the lists, and a wrong or null root must return -1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ddl_fixture.h"

namespace qs::ptest {
namespace {

// ---------------------------------------------------------------------------------
// CREATE VIEW

TLz_CreateViewSqlStatement* RawView(Nodes& n, std::initializer_list<TSourceToken*> Own,
                                     TSourceToken* Name, TSourceToken* Select) {
  // Own holds the keyword tokens the view node carries itself. The first test passes them out of
  // source order and still expects the walk to match the source. The name becomes an attribute,
  // and the select is a raw select over one SELECT token.
  auto* r = n.Make<TLz_CreateViewSqlStatement>();
  AddTokens(r, Own);
  r->ViewName = n.Attr(Name);
  r->SelectSource = RawSelect(n, Select);
  return r;
}

TEST(CreateView, EveryOptionInTheDescriptionAndTheWalk) {
  ModelGuard guard;
  // Solid tokens: 0 CREATE, 1 OR, 2 REPLACE, 3 FORCE, 4 VIEW, 5 v, 6 "(", 7 a, 8 ",", 9 b, 10 ")",
  // 11 AS, 12 SELECT, 13 WITH, 14 CHECK, 15 OPTION, 16 CONSTRAINT, 17 c.
  Tokens T(u"CREATE OR REPLACE FORCE VIEW v(a, b) AS SELECT WITH CHECK OPTION CONSTRAINT c");
  Nodes n;
  auto* r = RawView(n, {T[0], T[4], T[11], T[1], T[2]}, T[5], T[12]);
  r->OrReplace = 1;
  r->ForceKind = 1;
  r->ForceToken = T[3];
  // The column list's parentheses live in their own holder, apart from the list items.
  r->ColumnParens = Holder(n, {T[6], T[10]});
  TLz_Attr* b = n.Attr(T[9]);
  // The comma before b is b's separator token, so the walk reaches it through b.
  b->SeparatorToken = T[8];
  r->ColumnList = n.List({n.Attr(T[7]), b});
  // Kind 2 with the WITH CHECK OPTION words prints "with check option"; the second test pairs kind
  // 1 with WITH READ ONLY.
  r->CheckOption = 2;
  r->CheckOptionWords = Holder(n, {T[13], T[14], T[15], T[16], T[17]});
  // The constraint name is given as text, while its token T[17] reaches the walk only through the
  // check option holder.
  r->ConstraintName = u"c";

  TCreateViewSqlStatement s(dbvOracle);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.OrReplace, 1);
  EXPECT_EQ(s.ForceKind, 1);
  EXPECT_EQ(s.CheckOption, 2);
  EXPECT_EQ(s.ColumnList, r->ColumnList);
  ASSERT_NE(s.SubQuery, nullptr);
  EXPECT_EQ(s.SubQuery->RootNode, r->SelectSource);
  EXPECT_EQ(s.GetViewNameText(), u"v");
  // ForceKind 1 prints "force" after "or replace", and the columns print as "(a,b)" with no
  // blanks. The select's own plain text sits between the head and the tail.
  EXPECT_EQ(Desc(s), u"create or replace force v\r\n(a,b) as\r\n" + Plain(s.SubQuery) +
                         u"\r\n with check option constraint c");
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));

  // The select dies once, with the owned objects.
  s.Reset();
  // After Reset the sub query is gone and the owned object list is empty, so the select analysed
  // as a sub statement was freed with it.
  EXPECT_EQ(s.SubQuery, nullptr);
  EXPECT_EQ(s.OwnedObjects.Count(), 0);
}

TEST(CreateView, AlterViewAndReadOnlyForms) {
  ModelGuard guard;
  struct Case {
    const char* name;
    std::u16string source;
    std::function<TLz_CreateViewSqlStatement*(Nodes&, const Tokens&)> build;
    std::u16string head, tail;  // the description around the select's text
  };
  // Each case gives the description as head + select text + tail. The ALTER VIEW case sets no
  // OrReplace or ForceKind, so it reads like a plain create.
  const Case cases[] = {
      {"MSSQL ALTER VIEW reads as create", u"ALTER VIEW v AS SELECT",
       [](Nodes& n, const Tokens& T) { return RawView(n, {T[0], T[1], T[3]}, T[2], T[4]); },
       u"create v  as\r\n", u""},  // a name's text keeps the blank written after it
      {"noforce, read only", u"CREATE NOFORCE VIEW v AS SELECT WITH READ ONLY",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawView(n, {T[0], T[2], T[4]}, T[3], T[5]);
         // ForceKind 2 prints "noforce".
         r->ForceKind = 2;
         r->ForceToken = T[1];
         // CheckOption 1 prints "with read only".
         r->CheckOption = 1;
         r->CheckOptionWords = Holder(n, {T[6], T[7], T[8]});
         return r;
       },
       u"create noforce v  as\r\n", u"\r\n with read only"},
  };
  // Each case gets fresh tokens and nodes, and SCOPED_TRACE tags any failure with the case name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TCreateViewSqlStatement s(dbvMssql);
    s.RootNode = c.build(n, T);
    ASSERT_EQ(s.Analyze(), 0);
    EXPECT_EQ(Desc(s), c.head + Plain(s.SubQuery) + c.tail);
    EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
  }
}

// ---------------------------------------------------------------------------------
// CREATE INDEX

TLz_DummyNode* IndexColumn(Nodes& n, TSourceToken* Column, TSourceToken* Sort = nullptr,
                           TSourceToken* Separator = nullptr) {
  // NodeSlot1 holds the column name, TokenSlot1 the optional sort keyword and SeparatorToken the
  // comma written before the column.
  auto* item = n.Make<TLz_DummyNode>();
  item->NodeSlot1 = Name(n, Column);
  item->TokenSlot1 = Sort;
  item->SeparatorToken = Separator;
  return item;
}

TEST(CreateIndex, ColumnsBecomeFieldsAndSortKeywordsStayInTheWalk) {
  ModelGuard guard;
  // Solid tokens: 0 CREATE, 1 UNIQUE, 2 INDEX, 3 ix, 4 ON, 5 t, 6 "(", 7 a, 8 ",", 9 b, 10 DESC,
  // 11 ")".
  Tokens T(u"CREATE UNIQUE INDEX ix ON t (a, b DESC)");
  Nodes n;
  auto* r = n.Make<TLz_CreateIndexSqlStatement>();
  AddTokens(r, {T[0], T[2], T[4], T[6], T[11]});
  r->IndexKind = 1;
  r->IndexKindToken = T[1];
  r->IndexName = n.Attr(T[3]);
  r->TableName = n.Attr(T[5]);
  // Column b carries DESC (T[10]) and the comma before it (T[8]).
  r->ColumnList = n.List({IndexColumn(n, T[7]), IndexColumn(n, T[9], T[10], T[8])});

  TCreateIndexSqlStatement s(dbvOracle);
  bool tableEvent = false;
  // The indexed table goes to IndexTable, not to TableList, so the table token handler must never
  // fire.
  s.SetOnTableToken([&](TComponent*, TSourceToken*, TCustomSqlStatement*) { tableEvent = true; });
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.IndexKind, 1);
  ASSERT_EQ(s.FieldList->Count(), 2);
  EXPECT_EQ(s.TableList->Count(), 0);
  EXPECT_FALSE(tableEvent);
  EXPECT_EQ(s.IndexTable->Name, r->TableName);
  // The description lists the columns one per line and drops DESC, while the walk still yields it.
  EXPECT_EQ(Desc(s), u"create unique index ix  on t(\r\na,\r\nb)");
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));

  // Reset clears the fields and the index table's name, and a second analysis of the same root
  // rebuilds both columns.
  s.Reset();
  EXPECT_EQ(s.FieldList->Count(), 0);
  EXPECT_EQ(s.IndexTable->Name, nullptr);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.FieldList->Count(), 2);
}

TEST(CreateIndex, ClusteredWithOptionsAndFilegroup) {
  ModelGuard guard;
  // Solid tokens: 0 CREATE, 1 CLUSTERED, 2 INDEX, 3 ix, 4 ON, 5 t, 6 "(", 7 a, 8 ")", 9 WITH, 10
  // pad_index, 11 ",", 12 sort_in_tempdb, 13 ON, 14 fg.
  Tokens T(u"CREATE CLUSTERED INDEX ix ON t (a) WITH pad_index, sort_in_tempdb ON fg");
  Nodes n;
  auto* r = n.Make<TLz_CreateIndexSqlStatement>();
  AddTokens(r, {T[0], T[2], T[4], T[6], T[8]});
  // Kind 3 with CLUSTERED still prints a bare "create index".
  r->IndexKind = 3;
  r->IndexKindToken = T[1];
  r->IndexName = n.Attr(T[3]);
  r->TableName = n.Attr(T[5]);
  r->ColumnList = n.List({IndexColumn(n, T[7])});
  TLzCustomExpression* second = Name(n, T[12]);
  second->SeparatorToken = T[11];
  // The WITH keyword sits in the holder's first token slot, and the options in its item list.
  r->WithOptions = Holder(n, {});
  r->WithOptions->TokenSlot1 = T[9];
  r->WithOptions->Items = n.List({Name(n, T[10]), second});
  r->OnFilegroup = Slots(n, {T[13], T[14]});

  TCreateIndexSqlStatement s(dbvMssql);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.IndexKind, 3);
  std::u16string options;
  // The options are printed the way the statement prints them, so the expected description does
  // not fix their separator form.
  PrettyTextSeparated(r->WithOptions->Items, options);
  EXPECT_EQ(Desc(s), u"create index ix  on t(\r\na) WITH " + options + u" ON fg");
  EXPECT_NE(options.find(u"sort_in_tempdb"), std::u16string::npos);
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
}

// ---------------------------------------------------------------------------------
// DROP VIEW, DROP INDEX

TEST(DropViewAndIndex, NameAndFlagInTheDescription) {
  ModelGuard guard;
  Tokens T(u"v ix");  // the view name's text keeps the blank after it
  Nodes n;
  // Flag 1 adds "cascade constraints" to a dropped view and "force" to a dropped index.
  for (uint8_t flag : {0, 1}) {
    auto* view = n.Make<TLz_DropViewSqlStatement>();
    view->ViewName = n.Attr(T[0]);
    view->DropOption = flag;
    TDropViewSqlStatement dv(dbvOracle);
    dv.RootNode = view;
    ASSERT_EQ(dv.Analyze(), 0);
    EXPECT_EQ(Desc(dv), flag ? u"drop view v  cascade constraints" : u"drop view v ");

    auto* index = n.Make<TLz_DropIndexSqlStatement>();
    index->IndexName = n.Attr(T[1]);
    index->DropOption = flag;
    TDropIndexSqlStatement di(dbvOracle);
    di.RootNode = index;
    ASSERT_EQ(di.Analyze(), 0);
    EXPECT_EQ(Desc(di), flag ? u"drop index ix force" : u"drop index ix");

    // A root of the other kind fails and keeps what the last analysis found.
    dv.RootNode = index;
    // A DROP INDEX root makes the view statement return -1, and ViewName still holds "v " from
    // this round's analysis.
    EXPECT_EQ(dv.Analyze(), -1);
    EXPECT_EQ(dv.ViewName, u"v ");
  }
}

// ---------------------------------------------------------------------------------
// DROP TABLE

TEST(DropTable, MysqlTablesKindAndSourceText) {
  ModelGuard guard;
  // Solid tokens: 0 DROP, 1 TEMPORARY, 2 TABLE, 3 IF, 4 EXISTS, 5 a, 6 ",", 7 b, 8 CASCADE.
  Tokens T(u"DROP TEMPORARY TABLE IF EXISTS a, b CASCADE");
  Nodes n;
  auto* r = n.Make<TLz_DropTableStmt>();
  AddTokens(r, {T[0], T[2]});
  r->TableKind = ctkTemporary;
  // TEMPORARY sits in a slot holder whose IntSlot1 repeats the kind.
  r->TemporaryNode = Slots(n, {T[1]}, ctkTemporary);
  r->IfExists = Holder(n, {T[3], T[4]});
  // The comma T[6] becomes b's LinkToken and is not a list item, so the list holds two tables.
  r->TableNames = NameTokens(n, {T[5], T[6], T[7]});
  r->DropBehaviourToken = T[8];

  TDropTableSqlStatement s(dbvMysql);
  std::vector<TSourceToken*> tables;
  s.SetOnTableToken([&](TComponent*, TSourceToken* Token, TCustomSqlStatement*) {
    tables.push_back(Token);
  });
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_TRUE(s.Analyzed);
  EXPECT_EQ(s.TableKind, ctkTemporary);
  ASSERT_EQ(s.TableList->Count(), 2);
  EXPECT_EQ(s.TableList->Items(1)->Name->HeadToken, T[7]);
  EXPECT_EQ(tables, (std::vector<TSourceToken*>{T[5], T[7]}));
  // The description leaves out IF EXISTS and CASCADE.
  EXPECT_EQ(Desc(s), u"drop temporary table a,b");
  // Every token, the comma between the tables included.
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
  // The source text, not the description; a table's own text stands between blanks.
  EXPECT_EQ(Plain(&s), u"DROP TEMPORARY TABLE IF EXISTS  a ,  b CASCADE");
  // OverrideText takes the place of the source text in Plain.
  s.OverrideText = u"drop it";
  EXPECT_EQ(Plain(&s), u"drop it");

  // A new analysis after Reset makes the tables anew.
  s.Reset();
  EXPECT_EQ(s.TableList->Count(), 0);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.TableList->Count(), 2);
}

TEST(DropTable, OracleCascadeConstraintsAndEveryKindText) {
  ModelGuard guard;
  // Solid tokens: 0 DROP, 1 TABLE, 2 t, 3 CASCADE, 4 CONSTRAINTS.
  Tokens T(u"DROP TABLE t CASCADE CONSTRAINTS");
  Nodes n;
  auto* r = n.Make<TLz_DropTableStmt>();
  AddTokens(r, {T[0], T[1], T[3], T[4]});
  r->TableName = n.Attr(T[2]);
  TDropTableSqlStatement s(dbvOracle);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  // CASCADE CONSTRAINTS is walked but not described.
  EXPECT_EQ(Desc(s), u"drop table t");
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));

  // Heads by table kind 0 to 7; kind 7 has no head, so the description is just "t".
  const std::u16string heads[] = {u"drop table ",
                                  u"drop temporary table ",
                                  u"drop temp table ",
                                  u"drop local temporary table ",
                                  u"drop local temp table ",
                                  u"drop global temporary table ",
                                  u"drop global temp table ",
                                  u""};
  for (uint8_t kind = 0; kind <= 7; ++kind) {
    s.SetTableKind(kind);
    EXPECT_EQ(Desc(s), heads[kind] + u"t") << int(kind);
  }

  // A null root fails with -1.
  s.RootNode = nullptr;
  EXPECT_EQ(s.Analyze(), -1);
}

}  // namespace
}  // namespace qs::ptest
