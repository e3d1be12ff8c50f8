/*
 * Builds ALTER TABLE parse trees by hand from tokenised source and checks how TAlterTableStatement
 * analyses, describes and walks them for each dialect. RawAlter, Option and Logging assemble the
 * raw statement and option nodes through a Nodes helper, and each case's build lambda picks tokens
 * by their position in the source. Each analysed statement must give the expected description and
 * walk back every source token in order. Other tests check that enable/disable clauses are kept
 * only for Oracle, that only option nodes reach AlterTableOptionList, that Reset empties it, and
 * that a wrong or null root makes Analyze return -1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ddl_fixture.h"

namespace qs::ptest {
namespace {

// Options keep the order given; an empty list, as in the Oracle enable/disable cases, yields an
// empty OptionList rather than none.
TLz_alterTableStmt* RawAlter(Nodes& n, TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                             std::initializer_list<TLzVisitedAbs*> Options) {
  auto* r = n.Make<TLz_alterTableStmt>();
  r->AlterToken = Alter;
  r->TableToken = Table;
  r->TableName = Name;
  r->OptionList = n.List(Options);
  return r;
}

// Separator is the comma before this option when the grammar stores it on the option, as T[7] in
// the first MySQL case.
TLzAlterTableOption* Option(Nodes& n, TLzAlterTableOptionKind Kind, TSourceToken* Separator = nullptr) {
  auto* o = n.Make<TLzAlterTableOption>();
  o->OptionKind = Kind;
  o->SeparatorToken = Separator;
  return o;
}

// Word is the single NOLOGGING or LOGGING token, held as the only slot of LoggingPart.
TLzAlterTableOption* Logging(Nodes& n, TSourceToken* Word, TSourceToken* Separator = nullptr) {
  TLzAlterTableOption* o = Option(n, atoLogging, Separator);
  o->LoggingPart = Slots(n, {Word});
  return o;
}

// build gets the tokens of source in order, so T[i] is the i-th token, e.g. T[7] is the comma in
// "ADD COLUMN c INT, ADD ...".
struct Case {
  const char* name;
  TDbVendor vendor;
  std::u16string source;
  std::function<TLz_alterTableStmt*(Nodes&, const Tokens&)> build;
  std::u16string desc;
};

TEST(AlterTable, DescriptionAndWalkByDialect) {
  ModelGuard guard;
  const Case cases[] = {
      {"MySQL actions separated by commas", dbvMysql,
       u"ALTER TABLE t ADD COLUMN c INT, ADD INDEX i (c)",
       [](Nodes& n, const Tokens& T) {
         TLzAlterTableOption* add = Option(n, atoAddColumn);
         add->AddToken = T[3];
         add->ColumnToken = T[4];
         add->ColumnDef = ColDef(n, T[5], T[6]);
         TLzAlterTableOption* index = Option(n, atoAddIndex, T[7]);
         index->AddToken = T[8];
         index->IndexToken = T[9];
         index->IndexName = T[10];
         index->LParenToken = T[11];
         index->ColumnList = n.List({n.Attr(T[12])});
         index->RParenToken = T[13];
         return RawAlter(n, T[0], T[1], n.Attr(T[2]), {add, index});
       },
       u"alter table t ADD COLUMN c INT,\r\n ADD INDEX i( c)"},
      {"MySQL IGNORE and a comma kept as the option's comma", dbvMysql,
       u"ALTER IGNORE TABLE t NOLOGGING , LOGGING",
       [](Nodes& n, const Tokens& T) {
         // IGNORE sits at T[1], which shifts TABLE to T[2] and t to T[3]; the comma goes into
         // CommaToken rather than the separator, and the description leaves IGNORE out while the
         // walk still yields it.
         TLzAlterTableOption* second = Logging(n, T[6]);
         second->CommaToken = T[5];
         auto* r = RawAlter(n, T[0], T[2], n.Attr(T[3]), {Logging(n, T[4]), second});
         r->IgnoreToken = T[1];
         return r;
       },
       u"alter table t NOLOGGING,\r\n LOGGING"},
      {"Oracle table properties without commas", dbvOracle, u"ALTER TABLE t CACHE PARALLEL 4",
       [](Nodes& n, const Tokens& T) {
         TLzAlterTableOption* cache = Option(n, atoTableProperty);
         cache->CacheToken = T[3];
         TLzAlterTableOption* parallel = Option(n, atoTableProperty);
         parallel->ParallelToken = T[4];
         parallel->ParallelDegreeToken = T[5];
         return RawAlter(n, T[0], T[1], n.Attr(T[2]), {cache, parallel});
       },
       u"alter table t CACHE\r\n PARALLEL 4"},
      {"MSSQL single action", dbvMssql, u"ALTER TABLE t DROP CONSTRAINT c",
       [](Nodes& n, const Tokens& T) {
         TLzAlterTableOption* drop = Option(n, atoDropItems);
         drop->DropToken = T[3];
         drop->DropItems = n.List({Slots(n, {T[4], T[5]})});
         return RawAlter(n, T[0], T[1], n.Attr(T[2]), {drop});
       },
       u"alter table t DROP CONSTRAINT c"},
      {"Oracle enable and disable clauses only", dbvOracle,
       u"ALTER TABLE t ENABLE TABLE LOCK DISABLE ALL TRIGGERS",
       [](Nodes& n, const Tokens& T) {
         // No options at all: only the enable/disable list carries tokens, which is why the
         // description shows two spaces after the table name.
         auto* r = RawAlter(n, T[0], T[1], n.Attr(T[2]), {});
         r->EnableDisableList = n.List({Slots(n, {T[3], T[4], T[5]}, edkTableLock),
                                        Slots(n, {T[6], T[7], T[8]}, edkAllTriggers)});
         return r;
       },
       u"alter table t  ENABLE TABLE LOCK\r\n DISABLE ALL TRIGGERS"},
      {"Oracle clauses with validation, exceptions and drop parts", dbvOracle,
       u"ALTER TABLE t ENABLE NOVALIDATE UNIQUE (a, b) EXCEPTIONS INTO ex\r\n"
       u"DISABLE PRIMARY KEY CASCADE DROP INDEX ENABLE CONSTRAINT c",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawAlter(n, T[0], T[1], n.Attr(T[2]), {});
         // Tokens run ENABLE(3) NOVALIDATE(4) UNIQUE(5) ((6) a(7) ,(8) b(9) )(10) EXCEPTIONS(11)
         // INTO(12) ex(13), then DISABLE(14) to INDEX(19) and ENABLE(20) CONSTRAINT(21) c(22); the
         // walk must still visit them in that order although they are spread over slots, items and
         // nested holders.
         TLz_DummyNode* unique = Slots(n, {T[3], T[5], T[6], T[10]}, edkUnique);
         unique->NodeSlot1 = Slots(n, {T[4]});
         unique->Items = NameTokens(n, {T[7], T[8], T[9]});
         unique->NodeSlot3 = Slots(n, {T[11], T[12]});
         static_cast<TLz_DummyNode*>(unique->NodeSlot3)->NodeSlot1 = n.Attr(T[13]);
         TLz_DummyNode* pk = Slots(n, {T[14], T[15], T[16]}, edkPrimaryKey);
         pk->NodeSlot4 = Slots(n, {T[17], T[18], T[19]});
         // This entry holds no tokens, so it adds nothing to the walk and no text to the expected
         // description.
         TLz_DummyNode* other = Slots(n, {}, 9);
         r->EnableDisableList =
             n.List({unique, pk, other, Slots(n, {T[20], T[21], T[22]}, edkConstraint)});
         return r;
       },
       u"alter table t  ENABLE NOVALIDATE UNIQUE ( a,b ) EXCEPTIONS INTO ex\r\n"
       u" DISABLE PRIMARY KEY CASCADE DROP INDEX\r\n ENABLE CONSTRAINT c"},
  };
  // Each case gets fresh tokens, nodes and statement; a failed ASSERT on Analyze stops the whole
  // test, not just the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TAlterTableStatement s(c.vendor);
    s.RootNode = c.build(n, T);
    ASSERT_EQ(s.Analyze(), 0);
    EXPECT_TRUE(s.Analyzed);
    EXPECT_EQ(Desc(s), c.desc);
    // SolidTexts(T) lists every source token, so any token the walk skips or repeats fails here.
    EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
  }
}

TEST(AlterTable, EnableDisableClausesBelongToOracleOnly) {
  ModelGuard guard;
  Tokens T(u"ALTER TABLE t ENABLE TABLE LOCK");
  Nodes n;
  auto* r = RawAlter(n, T[0], T[1], n.Attr(T[2]), {});
  // The Oracle-only clause is attached to a MySQL statement; neither the description nor the walk
  // may show ENABLE TABLE LOCK.
  r->EnableDisableList = n.List({Slots(n, {T[3], T[4], T[5]}, edkTableLock)});
  TAlterTableStatement s(dbvMysql);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(Desc(s), u"alter table t");
  EXPECT_EQ(WalkTexts(&s), (Texts{u"ALTER", u"TABLE", u"t"}));
}

TEST(AlterTable, AnalysisListsAndAnalysesTheOptionsAndResetForgetsThem) {
  ModelGuard guard;
  // Token positions: ALTER(0) TABLE(1) t(2) ADD(3) ((4) a(5) INT(6) )(7) NOLOGGING(8).
  Tokens T(u"ALTER TABLE t ADD (a INT) NOLOGGING");
  Nodes n;
  TLzAlterTableOption* add = Option(n, atoAddColumns);
  add->AddToken = T[3];
  add->LParenToken = T[4];
  add->TableElements = n.List({ColDef(n, T[5], T[6])});
  add->RParenToken = T[7];
  // A name node sits among the options, sharing T[8] with the Logging option; analysis must skip
  // it, giving a count of two.
  auto* r = RawAlter(n, T[0], T[1], n.Attr(T[2]), {add, n.Attr(T[8]), Logging(n, T[8])});
  TAlterTableStatement s(dbvMssql);  // keeps its root across Reset
  std::vector<TSourceToken*> tables;
  // The handler records each table token the analysis reports; only the name t (T[2]) is expected.
  s.SetOnTableToken([&](TComponent*, TSourceToken* Token, TCustomSqlStatement*) {
    tables.push_back(Token);
  });
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.AlterTableOptionList->Count(), 2);  // the name node is no option
  EXPECT_EQ(s.AlterTableOptionList->Items(0), add);
  EXPECT_EQ(add->FieldList->Count(), 1);
  EXPECT_EQ(s.GetTableText(), u"t");
  EXPECT_EQ(tables, std::vector<TSourceToken*>{T[2]});

  // Reset empties the statement's option list and target name but leaves the option nodes
  // themselves unchanged.
  s.Reset();
  EXPECT_EQ(s.AlterTableOptionList->Count(), 0);
  EXPECT_EQ(s.TargetTable->Name, nullptr);
  EXPECT_EQ(add->OptionKind, atoAddColumns);  // the options stay with their owner

  // A CREATE TABLE root and a null root both make Analyze fail, and after the failure the walk
  // yields nothing.
  s.RootNode = n.Make<TLz_CreateTableStmt>();
  EXPECT_EQ(s.Analyze(), -1);
  s.RootNode = nullptr;
  EXPECT_EQ(s.Analyze(), -1);
  EXPECT_TRUE(WalkTexts(&s).empty());
}

}  // namespace
}  // namespace qs::ptest
