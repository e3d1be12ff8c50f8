/*
 * Builds CREATE TABLE and Transact-SQL table-variable trees by hand and checks
 * TCreateTableSqlStatement: columns become fields of TargetTable, table constraints its
 * constraints, and the field and table handlers hear the name tokens. A table of cases checks each
 * form's description and a walk that returns every source token once, in order. Further tests
 * cover column-name lists, wrong or null roots, an exception from a handler, and Reset before a
 * second analysis. The last test checks that InstallDdlModelHooks wraps
 * LzMssqlServices.NewStatementForNode so DDL kinds get statements and other kinds go to the
 * factory installed before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ddl_fixture.h"
#include "parse/mssql/mssqlsqlstatement.h"

namespace qs::ptest {
namespace {

// Own holds the statement's own keyword and parenthesis tokens, e.g. CREATE, TABLE, ( and ) at
// T[0], T[1], T[3], T[17] in the first test; forms without parentheses pass only two.
TLz_CreateTableStmt* RawCreate(Nodes& n, std::initializer_list<TSourceToken*> Own, TLz_Attr* Name) {
  auto* r = n.Make<TLz_CreateTableStmt>();
  AddTokens(r, Own);
  r->TableName = Name;
  return r;
}

// Replaces "{select}" in Pattern with the sub-select's text.
std::u16string WithSelect(std::u16string Pattern, TCreateTableSqlStatement& s) {
  // Only the first "{select}" (8 characters) is replaced; with no sub-select the "?" makes the
  // comparison fail visibly.
  const size_t at = Pattern.find(u"{select}");
  if (at != std::u16string::npos) Pattern.replace(at, 8, s.SubQuery ? Plain(s.SubQuery) : u"?");
  return Pattern;
}

TEST(CreateTable, ColumnsAndConstraintsBecomeTheTargetTable) {
  ModelGuard guard;
  // Token positions: CREATE(0) TABLE(1) t(2) ((3) a(4) INT(5) ,(6) b(7) INT(8) ,(9) CONSTRAINT(10)
  // pk(11) PRIMARY(12) KEY(13) ((14) a(15) )(16) )(17).
  Tokens T(u"CREATE TABLE t (a INT, b INT, CONSTRAINT pk PRIMARY KEY (a))");
  Nodes n;
  TLz_CreateTableStmt* r = RawCreate(n, {T[0], T[1], T[3], T[17]}, n.Attr(T[2]));
  // The last argument, the comma at T[9], is the constraint's separator, just as T[6] is column
  // b's.
  TLzConstraint* pk = TableConstraint(n, ctPrimaryKey, T[10], T[11], {T[12], T[13]}, T[14],
                                      T[15], T[16], T[9]);
  r->ElementList = n.List({ColDef(n, T[4], T[5]), ColDef(n, T[7], T[8], T[6]), pk});

  TCreateTableSqlStatement s(dbvOracle);
  std::vector<TSourceToken*> fieldTokens, tableTokens;
  // The statement is both sender and statement for each field token it reports.
  s.SetOnFieldToken([&](TComponent* Sender, TSourceToken* Token, TCustomSqlStatement* Stmt) {
    EXPECT_EQ(Sender, &s);
    EXPECT_EQ(Stmt, &s);
    fieldTokens.push_back(Token);
  });
  s.SetOnTableToken([&](TComponent*, TSourceToken* Token, TCustomSqlStatement*) {
    tableTokens.push_back(Token);
  });
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_TRUE(s.Analyzed);

  // Three elements give two fields and one constraint: the constraint must not become a field.
  ASSERT_EQ(s.TargetTable->Fields->Count(), 2);
  TLzField* b = s.TargetTable->Fields->Items(1);
  EXPECT_TRUE(b->ColumnDefinition);
  EXPECT_EQ(b->ColumnNameToken, T[7]);
  EXPECT_NE(b->DataType, nullptr);
  EXPECT_EQ(b->SeparatorToken, T[6]);
  EXPECT_EQ(b->SourceNode, r->ElementList->Items(1));
  ASSERT_EQ(s.TargetTable->Constraints->Count(), 1);
  EXPECT_EQ(s.TargetTable->Constraints->Entry(0), pk);
  // Definitions go into TargetTable only; the statement's general field and table lists stay
  // empty.
  EXPECT_EQ(s.FieldList->Count(), 0);
  EXPECT_EQ(s.TableList->Count(), 0);
  EXPECT_EQ(T[4]->DBObjType, dotField);
  EXPECT_EQ(T[2]->DBObjType, dotTable);
  // The field handler fires once for each column name, in element order, and the table handler
  // once for the table name.
  EXPECT_EQ(fieldTokens, (std::vector<TSourceToken*>{T[4], T[7]}));
  EXPECT_EQ(tableTokens, (std::vector<TSourceToken*>{T[2]}));

  EXPECT_EQ(Desc(s), u"create table t(a INT,\r\nb INT,\r\nCONSTRAINT pk PRIMARY KEY (a))");
  EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
}

struct Case {
  const char* name;
  TDbVendor vendor;
  std::u16string source;
  std::function<TLz_CreateTableStmt*(Nodes&, const Tokens&)> build;
  std::u16string desc;  // "{select}" stands for the sub-select's text
};

// The description of each form, and a walk that hands over every token in source order.
TEST(CreateTable, DescriptionAndWalkOfEachForm) {
  ModelGuard guard;
  const Case cases[] = {
      {"only table constraints", dbvMssql, u"CREATE TABLE t (CONSTRAINT pk PRIMARY KEY (a))",
       [](Nodes& n, const Tokens& T) {
         // No columns: the element list holds only the constraint, and the description starts
         // straight with it.
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[11]}, n.Attr(T[2]));
         r->ElementList = n.List({TableConstraint(n, ctPrimaryKey, T[4], T[5], {T[6], T[7]},
                                                  T[8], T[9], T[10])});
         return r;
       },
       u"create table t(CONSTRAINT pk PRIMARY KEY (a))"},
      {"table constraints between columns", dbvMssql,
       u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a), b INT, CONSTRAINT u UNIQUE (b))",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[24]}, n.Attr(T[2]));
         r->ElementList = n.List(
             {ColDef(n, T[4], T[5]),
              TableConstraint(n, ctPrimaryKey, T[7], T[8], {T[9], T[10]}, T[11], T[12], T[13], T[6]),
              ColDef(n, T[15], T[16], T[14]),
              TableConstraint(n, ctUnique, T[18], T[19], {T[20]}, T[21], T[22], T[23], T[17])});
         return r;
       },
       u"create table t(a INT,\r\nCONSTRAINT pk PRIMARY KEY (a),\r\nb INT,\r\nCONSTRAINT u UNIQUE (b))"},
      {"global temporary with on commit", dbvOracle,
       u"CREATE GLOBAL TEMPORARY TABLE t (a INT) ON COMMIT DELETE ROWS",
       [](Nodes& n, const Tokens& T) {
         // CREATE(0) GLOBAL(1) TEMPORARY(2) TABLE(3) t(4): the two kind words live in
         // TemporaryNode, not among the statement's own tokens.
         auto* r = RawCreate(n, {T[0], T[3], T[5], T[8]}, n.Attr(T[4]));
         r->TableKind = ctkGlobalTemporary;
         r->TemporaryNode = Slots(n, {T[1], T[2]}, ctkGlobalTemporary);
         r->ElementList = n.List({ColDef(n, T[6], T[7])});
         r->OnCommitClause = Slots(n, {T[9], T[10], T[11], T[12]});
         return r;
       },
       u"create global temporary table t(a INT) ON COMMIT DELETE ROWS"},
      {"table variable", dbvMssql, u"DECLARE @t TABLE (a INT)",
       [](Nodes& n, const Tokens& T) {
         // DECLARE(0) @t(1) TABLE(2); the description of this form puts a space before the
         // parenthesis, unlike the CREATE forms.
         auto* r = RawCreate(n, {T[0], T[2], T[3], T[6]}, n.Attr(T[1]));
         r->IsDeclare = 1;
         r->ElementList = n.List({ColDef(n, T[4], T[5])});
         return r;
       },
       u"declare @t table (a INT)"},
      {"as select keeps the AS as written", dbvOracle, u"CREATE TABLE t As SELECT",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1]}, n.Attr(T[2]));
         // AsToken keeps "As" as written; without it, as in the next case, the description writes
         // a lowercase "as".
         r->AsToken = T[3];
         r->SelectSource = RawSelect(n, T[4]);
         return r;
       },
       u"create table t As {select}"},
      {"select without AS", dbvMysql, u"CREATE TABLE t SELECT",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1]}, n.Attr(T[2]));
         r->SelectSource = RawSelect(n, T[3]);
         return r;
       },
       u"create table t as {select}"},
      {"select with IGNORE", dbvMysql, u"CREATE TABLE t IGNORE SELECT",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1]}, n.Attr(T[2]));
         // IGNORE is placed between the generated "as" and the sub-select text in the description.
         r->SelectOptions = Holder(n, {T[3]});
         r->SelectSource = RawSelect(n, T[4]);
         return r;
       },
       u"create table t as IGNORE {select}"},
      {"column names before AS select", dbvOracle, u"CREATE TABLE t (a, b) AS SELECT",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[7]}, n.Attr(T[2]));
         // Names and the comma between them: a(4) ,(5) b(6); the description breaks the line after
         // each comma as for columns.
         r->ColumnNameList = NameTokens(n, {T[4], T[5], T[6]});
         r->AsToken = T[8];
         r->SelectSource = RawSelect(n, T[9]);
         return r;
       },
       u"create table t(a,\r\nb) AS {select}"},
      {"filegroups", dbvMssql, u"CREATE TABLE t (a INT) ON fg TEXTIMAGE_ON tx",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[6]}, n.Attr(T[2]));
         r->ElementList = n.List({ColDef(n, T[4], T[5])});
         // fg (T[8]) is both in the ON holder and in OnFilegroupToken, yet the walk must hand it
         // over only once.
         r->OnFilegroup = Slots(n, {T[7], T[8]});
         r->OnFilegroupToken = T[8];
         r->TextImageOn = Slots(n, {T[9], T[10]});
         r->TextImageOnToken = T[10];
         return r;
       },
       u"create table t(a INT) on fg TEXTIMAGE_ON tx"},
      {"tablespace and logging", dbvOracle, u"CREATE TABLE t (a INT) TABLESPACE users LOGGING",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[6]}, n.Attr(T[2]));
         r->ElementList = n.List({ColDef(n, T[4], T[5])});
         // An empty holder whose Items carry the properties; the third item has no tokens, and the
         // description puts each property on its own line.
         r->PhysicalProperties = Slots(n, {}, 0);
         r->PhysicalProperties->Items =
             n.List({Slots(n, {T[7], T[8]}, 782), Slots(n, {T[9]}, 632), Slots(n, {}, 5)});
         return r;
       },
       u"create table t(a INT)\r\nTABLESPACE users\r\nLOGGING"},
      {"if not exists like", dbvMysql, u"CREATE TABLE IF NOT EXISTS t LIKE s",
       [](Nodes& n, const Tokens& T) {
         // IF NOT EXISTS and LIKE s are left out of the description but still walked; the name is
         // at T[5], after IF(2) NOT(3) EXISTS(4).
         auto* r = RawCreate(n, {T[0], T[1]}, n.Attr(T[5]));
         r->IfNotExists = Slots(n, {T[2], T[3], T[4]});
         r->LikeToken = T[6];
         r->LikeTableName = n.Attr(T[7]);
         return r;
       },
       u"create table t"},
      {"like in parentheses", dbvMysql, u"CREATE TEMPORARY TABLE t (LIKE s)",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[2]}, n.Attr(T[3]));
         r->TableKind = ctkTemporary;
         r->TemporaryNode = Slots(n, {T[1]}, ctkTemporary);
         r->LikeLeftParen = T[4];
         r->LikeToken = T[5];
         r->LikeTableName = n.Attr(T[6]);
         r->LikeRightParen = T[7];
         return r;
       },
       u"create temporary table t"},
      {"table options after the elements", dbvMysql,
       u"CREATE TABLE t (a INT) ENGINE = x, CHARSET = y",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1], T[3], T[6]}, n.Attr(T[2]));
         r->ElementList = n.List({ColDef(n, T[4], T[5])});
         // Token positions ENGINE(7) =(8) x(9) ,(10) CHARSET(11) =(12) y(13); the comma is the
         // second option's separator, and options do not appear in the description.
         TLz_DummyNode* second = Holder(n, {T[11], T[12], T[13]});
         second->SeparatorToken = T[10];
         r->TableOptions = n.List({Holder(n, {T[7], T[8], T[9]}), second});
         return r;
       },
       u"create table t(a INT)"},
      {"table options before the select", dbvMysql, u"CREATE TABLE t ENGINE = x SELECT",
       [](Nodes& n, const Tokens& T) {
         auto* r = RawCreate(n, {T[0], T[1]}, n.Attr(T[2]));
         r->TableOptions = n.List({Holder(n, {T[3], T[4], T[5]})});
         r->SelectSource = RawSelect(n, T[6]);
         return r;
       },
       u"create table t as {select}"},
  };
  // Each case gets fresh tokens, nodes and statement; the expected description has its sub-select
  // placeholder filled from the analysed statement.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TCreateTableSqlStatement s(c.vendor);
    s.RootNode = c.build(n, T);
    ASSERT_EQ(s.Analyze(), 0);
    EXPECT_EQ(Desc(s), WithSelect(c.desc, s));
    EXPECT_EQ(WalkTexts(&s), SolidTexts(T));
  }
}

TEST(CreateTable, ColumnNamesMakeFieldsWithoutTypes) {
  ModelGuard guard;
  Tokens T(u"CREATE TABLE t (a, b) AS SELECT");
  Nodes n;
  // Column names without types, and SelectSource given but no AsToken.
  auto* r = RawCreate(n, {T[0], T[1], T[3], T[7]}, n.Attr(T[2]));
  r->ColumnNameList = NameTokens(n, {T[4], T[5], T[6]});
  r->SelectSource = RawSelect(n, T[9]);
  TCreateTableSqlStatement s(dbvOracle);
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.TargetTable->Fields->Count(), 2);
  // Fields made from bare names carry neither type nor source node.
  for (TLzField* f : *s.TargetTable->Fields) {
    EXPECT_EQ(f->DataType, nullptr);
    EXPECT_EQ(f->SourceNode, nullptr);
  }
  // The separator of the second name field is the comma between a and b.
  EXPECT_EQ(s.TargetTable->Fields->Items(1)->SeparatorToken, T[5]);
  ASSERT_NE(s.SubQuery, nullptr);
  EXPECT_EQ(s.SubQuery->RootNode, r->SelectSource);
  EXPECT_EQ(s.AsToken->Text, u"as");  // no AS was parsed into the raw node
}

TEST(CreateTable, WrongRootFailsAndLeavesTheModelEmpty) {
  ModelGuard guard;
  Nodes n;
  TCreateTableSqlStatement s(dbvOracle);
  // With no root, and then with a DROP TABLE root, Analyze fails; the target table, kind and walk
  // all stay at their defaults.
  EXPECT_EQ(s.Analyze(), -1);
  s.RootNode = n.Make<TLz_DropTableStmt>();
  EXPECT_EQ(s.Analyze(), -1);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.TargetTable->Fields->Count(), 0);
  EXPECT_EQ(s.TableKind, ctkTable);
  EXPECT_TRUE(WalkTexts(&s).empty());
}

TEST(CreateTable, FailureInsideTheAnalysisIsCaughtWithoutAnErrorEntry) {
  ModelGuard guard;
  Tokens T(u"CREATE TABLE t (a INT, b INT)");
  Nodes n;
  auto* r = RawCreate(n, {T[0], T[1], T[3], T[9]}, n.Attr(T[2]));
  r->ElementList = n.List({ColDef(n, T[4], T[5]), ColDef(n, T[7], T[8], T[6])});
  TCreateTableSqlStatement s(dbvOracle);
  int calls = 0;
  // The second field report throws, so analysis stops after one field has been added.
  s.SetOnFieldToken([&](TComponent*, TSourceToken*, TCustomSqlStatement*) {
    if (++calls == 2) throw Exception(u"handler failed");
  });
  s.RootNode = r;
  EXPECT_EQ(s.Analyze(), -1);
  EXPECT_FALSE(s.Analyzed);
  // The thrown exception is turned into a -1 return without recording an error.
  EXPECT_EQ(s.GetErrorCount(), 0);
  EXPECT_EQ(s.TargetTable->Fields->Count(), 1);  // what was added stays until the next reset
  s.Reset();
  EXPECT_EQ(s.TargetTable->Fields->Count(), 0);
}

TEST(CreateTable, ResetForgetsTheOldTreeAndAnalysisRunsAgainCleanly) {
  ModelGuard guard;
  Tokens T(u"CREATE TABLE t (a INT) AS SELECT");
  Nodes n;
  // A tree with both columns and an AS sub-select, analysed, reset and analysed again from the
  // same root.
  auto* r = RawCreate(n, {T[0], T[1], T[3], T[6]}, n.Attr(T[2]));
  r->ElementList = n.List({ColDef(n, T[4], T[5])});
  r->AsToken = T[7];
  r->SelectSource = RawSelect(n, T[8]);
  r->IsDeclare = 0;
  TCreateTableSqlStatement s(dbvMssql);  // keeps its root across Reset
  s.RootNode = r;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.AsToken, T[7]);
  // Reset replaces AsToken with a fresh "as" token and drops the sub-select, target name, fields
  // and owned objects.
  s.Reset();
  EXPECT_EQ(s.AsToken->Text, u"as");
  EXPECT_NE(s.AsToken, T[7]);
  EXPECT_EQ(s.SubQuery, nullptr);
  EXPECT_EQ(s.TargetTable->Name, nullptr);
  EXPECT_EQ(s.TargetTable->Fields->Count(), 0);
  EXPECT_EQ(s.OwnedObjects.Count(), 0);
  // The second analysis rebuilds the field and the sub-select, and the description again uses the
  // parsed AS from T[7].
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.TargetTable->Fields->Count(), 1);
  EXPECT_EQ(Desc(s), u"create table t(a INT) AS " + Plain(s.SubQuery));
}

// Transact-SQL statement factory: the DDL kinds come here, the others go to the factory that
// was installed before.
std::vector<TLzNodeKind>& Delegated() {
  // Kinds seen by the fake factories, shared by both of them; the test clears the list before each
  // check.
  static std::vector<TLzNodeKind> kinds;
  return kinds;
}
// Records the kind and makes nothing, so any statement returned came from the hooked factory.
TCustomSqlStatement* EarlierFactory(TLzNodeKind Kind, TDbVendor) {
  Delegated().push_back(Kind);
  return nullptr;
}

// A factory that, like ours, hands unknown kinds to the one installed before it; that one is
// ours, so the two call each other.
TCustomSqlStatement* (*loopTarget)(TLzNodeKind, TDbVendor) = nullptr;
// Forwards to loopTarget, which the test points at the installed hook, so the two delegate to each
// other.
TCustomSqlStatement* LoopingFactory(TLzNodeKind Kind, TDbVendor DbVendor) {
  Delegated().push_back(Kind);
  return loopTarget ? loopTarget(Kind, DbVendor) : nullptr;
}

TEST(DdlHooks, TransactSqlWrapperGetsTheDdlStatements) {
  ModelGuard guard;
  // The global services are saved here and restored at the end of the test.
  const TLzMssqlServices saved = LzMssqlServices;
  LzMssqlServices.NewStatementForNode = &EarlierFactory;
  InstallDdlModelHooks();
  InstallDdlModelHooks();  // a second call changes nothing
  auto* make = LzMssqlServices.NewStatementForNode;
  // After installation the entry is a new factory wrapping EarlierFactory.
  ASSERT_NE(make, &EarlierFactory);
  loopTarget = make;
  struct Expect {
    TLzNodeKind kind;
    TSqlStatementType type;
  };
  for (const Expect e : {Expect{nkCreateTable, sstCreateTable}, Expect{nkAlterTable, sstAlterTable},
                         Expect{nkCreateView, sstCreateView}, Expect{nkCreateIndex, sstCreateIndex}}) {
    // Each of the four DDL kinds must yield a statement of the matching type for the given vendor;
    // the unique_ptr owns it.
    std::unique_ptr<TCustomSqlStatement> s(make(e.kind, dbvMssql));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SqlStatementType, e.type);
    EXPECT_EQ(s->DbVendor, dbvMssql);
  }
  Delegated().clear();
  // INSERT is not a DDL kind, so it is handed once to EarlierFactory, whose nullptr comes back.
  EXPECT_EQ(make(nkInsert, dbvMssql), nullptr);
  EXPECT_EQ(Delegated(), std::vector<TLzNodeKind>{nkInsert});
  // Start-up run again over a chain of two factories that each install on top: a kind
  // nobody makes still ends.
  InstallDdlModelHooks();
  // Install again, then put LoopingFactory on top and install once more, giving a chain in which
  // the hook and LoopingFactory call each other.
  LzMssqlServices.NewStatementForNode = &LoopingFactory;
  InstallDdlModelHooks();
  Delegated().clear();
  // A kind no factory makes must still come back as nullptr after passing through LoopingFactory
  // at least once.
  EXPECT_EQ(LzMssqlServices.NewStatementForNode(nkMssqlGo, dbvMssql), nullptr);
  EXPECT_FALSE(Delegated().empty());

  // Nothing else in this program installs a factory: chain to none again.
  LzMssqlServices.NewStatementForNode = nullptr;
  // Installing over a null entry leaves the hook chaining to no earlier factory.
  InstallDdlModelHooks();
  LzMssqlServices = saved;
}

}  // namespace
}  // namespace qs::ptest
