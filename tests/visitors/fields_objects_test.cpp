// The field-in-expression visitor (binding and collecting) and the database-object visitor
// (alias resolution, scopes of nested statements, kinds, repeated runs).
#include <gtest/gtest.h>

#include "nodes/u_nodes_shared.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_dml.h"
#include "text/widestrings.h"
#include "visitors/visitors_fixture.h"

namespace qs::vtest {
namespace {

std::vector<std::u16string> Lines(const TTntStringList& L) {
  std::vector<std::u16string> v;
  for (int32_t i = 0; i < L.GetCount(); ++i) v.push_back(L.Get(i));
  return v;
}

void Bind(TCustomSqlStatement* Statement, TLzVisitedAbs* Expr) {
  TLzFldInExprVisitor v;
  v.Statement = Statement;
  v.Expression = Expr;
  v.Execute();
}

TEST(FieldsInExpr, CollectsBoundColumnsButNoFunctionNames) {
  HooksGuard guard;
  ptest::Tokens T{u"t . a + f ( b )"};
  Nodes n;
  TLz_Attr* column = n.Attr(T[0], T[1], {T[2]});
  TLz_Attr* function = n.Attr(T[4]);
  function->IsFunctionName = 1;
  TLz_Attr* argument = n.Attr(T[6]);
  TRow* expr = Row(n, {column, T[3], function, T[5], argument, T[7]});
  TestStatement s;

  Bind(&s, expr);
  EXPECT_EQ(T[0]->DBObjType, dotTable);
  EXPECT_EQ(T[2]->DBObjType, dotField);
  EXPECT_EQ(T[6]->DBObjType, dotField);
  // The function's name is not marked as a column, though its token is visited. Plain texts keep the
  // blanks that follow their tokens.
  EXPECT_NE(T[4]->DBObjType, dotField);

  TTntStringList fields;
  fields.Add(u"left over");
  s.GetFieldsInExpr(expr, &fields);
  EXPECT_EQ(Lines(fields), (std::vector<std::u16string>{u"t . a ", u"b "}));

  // An expression without columns still empties the list; no list, nothing happens.
  s.GetFieldsInExpr(Row(n, {T[3]}), &fields);
  EXPECT_EQ(fields.GetCount(), 0);
  s.GetFieldsInExpr(expr, nullptr);
}

TEST(FieldsInExpr, ReportsTokensWithTheSubSelectAsScope) {
  HooksGuard guard;
  ptest::Tokens T{u"a SELECT b"};
  Nodes n;
  auto* raw = ptest::RawSelect(n, T[1]);
  raw->TargetList = ptest::ListOf(n, {ptest::Target(n, ptest::Name(n, T[2]))});
  TSelectSqlStatement sub(dbvOracle);
  sub.RootNode = raw;
  ASSERT_EQ(sub.Analyze(), 0);
  TLz_Attr* outer = n.Attr(T[0]);

  TestStatement s;
  struct Event {
    TComponent* Sender;
    TSourceToken* Token;
    TCustomSqlStatement* Scope;
  };
  std::vector<Event> fields;
  int tables = 0;
  s.OnFieldToken = [&](TComponent* Sender, TSourceToken* Token, TCustomSqlStatement* Scope) {
    fields.push_back({Sender, Token, Scope});
  };
  s.OnTableToken = [&](TComponent*, TSourceToken*, TCustomSqlStatement*) { ++tables; };

  TLzFldInExprVisitor v;
  v.Statement = &s;
  v.Expression = Row(n, {outer, &sub});
  v.Execute();

  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].Token, T[0]);
  EXPECT_EQ(fields[0].Sender, outer);
  EXPECT_EQ(fields[0].Scope, &s);
  EXPECT_EQ(fields[1].Token, T[2]);
  EXPECT_EQ(fields[1].Scope, &sub);
  EXPECT_EQ(tables, 0);
  EXPECT_EQ(sub.ParentStatement, &s);
  EXPECT_EQ(v.SelectStack.Count(), 0);
  EXPECT_EQ(v.CurrentName, nullptr);
}

TEST(FieldsInExpr, ATokenOutsideANameIsItsOwnSender) {
  ptest::Tokens T{u"t"};
  T[0]->DBObjType = dotTable;
  TestStatement s;
  TComponent* sender = nullptr;
  s.OnTableToken = [&](TComponent* Sender, TSourceToken*, TCustomSqlStatement*) { sender = Sender; };
  Bind(&s, T[0]);
  EXPECT_EQ(sender, T[0]);
}

// A table of the statement with a name token and an alias token.
TLzTable* TableOf(TCustomSqlStatement& s, Nodes& n, TSourceToken* Name, TSourceToken* Alias) {
  auto* t = new TLzTable(&s);
  t->Name = n.Attr(Name);
  if (Alias) t->AliasClause = ptest::Alias(n, Alias);
  s.TableList->Add(t);
  return t;
}

struct Entry {
  uint8_t Kind;
  std::u16string Name;
  std::vector<TSourceToken*> Occurrences;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const TCustomSqlStatement& s) {
  std::vector<Entry> v;
  for (const TLzInspectDBObj* o : s.DBObjects) {
    Entry e{o->Kind, o->Name, {}};
    for (TSourceToken* t : *o->Occurrences) e.Occurrences.push_back(t);
    v.push_back(e);
  }
  return v;
}

TEST(InspectDBObjects, ResolvesAnAliasAndSortsByKind) {
  // select f ( x ) , o . id , ORDERS . k from orders o
  ptest::Tokens T{u"f ( x ) o id ORDERS k orders o"};
  T[0]->DBObjType = dotFunction;
  T[2]->DBObjType = dotField;
  T[4]->DBObjType = dotTable;  // the alias as a qualifier, marked as a table
  T[5]->DBObjType = dotField;
  T[6]->DBObjType = dotTable;
  T[7]->DBObjType = dotField;
  T[8]->DBObjType = dotTable;
  T[9]->DBObjType = dotTableAlias;  // recognised aliases are not listed
  Nodes n;
  TestStatement s(sstSelect);
  TableOf(s, n, T[8], T[9]);
  for (int i = 0; i < 10; ++i) s.Children.push_back(T[i]);

  s.InspectDBObjects();
  const std::vector<Entry> expected = {
      {dotTable, u"orders", {T[4], T[6], T[8]}},
      {dotField, u"x", {T[2]}},
      {dotField, u"id", {T[5]}},
      {dotField, u"k", {T[7]}},
      {dotFunction, u"f", {T[0]}},
  };
  EXPECT_EQ(Entries(s), expected);

  // A second run appends every token again to the entries it finds.
  s.InspectDBObjects();
  const std::vector<Entry> doubled = {
      {dotTable, u"orders", {T[4], T[6], T[8], T[4], T[6], T[8]}},
      {dotField, u"x", {T[2], T[2]}},
      {dotField, u"id", {T[5], T[5]}},
      {dotField, u"k", {T[7], T[7]}},
      {dotFunction, u"f", {T[0], T[0]}},
  };
  EXPECT_EQ(Entries(s), doubled);
}

TEST(InspectDBObjects, SameNameInAnotherCaseIsOneEntryNamedByItsFirstToken) {
  Lexed T{u"Emp EMP emp"};
  for (int i = 0; i < 3; ++i) T[i]->DBObjType = dotTable;
  TestStatement s;
  s.SetSource(T);
  s.InspectDBObjects();
  EXPECT_EQ(Entries(s), (std::vector<Entry>{{dotTable, u"Emp", {T[0], T[1], T[2]}}}));
}

// The tables of a statement are in scope while it is walked: a nested statement sees the
// enclosing aliases, and its own aliases are gone once its walk is over.
TEST(InspectDBObjects, NestedStatementsKeepTheirOwnScope) {
  // outer: table t1 alias x; inner: table t2 alias y; then x and y again in the outer.
  ptest::Tokens T{u"t1 x t2 y x y x y"};
  for (int i = 0; i < 8; ++i) T[i]->DBObjType = dotTable;
  Nodes n;
  TestStatement outer(sstSelect);
  TableOf(outer, n, T[0], T[1]);
  auto* inner = new TestStatement(sstSelect);
  outer.OwnedObjects.Add(inner);
  TableOf(*inner, n, T[2], T[3]);
  inner->Children = {T[4], T[5]};  // x and y inside
  outer.Children = {inner, T[6], T[7]};

  outer.InspectDBObjects();
  const std::vector<Entry> expected = {
      {dotTable, u"t1", {T[4], T[6]}},
      {dotTable, u"t2", {T[5]}},
      {dotTable, u"y", {T[7]}},  // t2's alias is out of scope here
  };
  EXPECT_EQ(Entries(outer), expected);
}

// Which tables a statement brings into scope, by its type.
TEST(InspectDBObjects, ScopeByStatementType) {
  struct Case {
    TSqlStatementType Type;
    bool ListedTableResolves;  // a table of TableList
    bool TargetResolves;       // the target table
  } cases[] = {
      {sstSelect, true, false},  {sstDropTable, true, false}, {sstDelete, false, true},
      {sstInsert, false, true},  {sstUpdate, false, true},    {sstUnknown, false, false},
      {sstCreateTable, false, true}, {sstAlterTable, false, true}, {sstCommit, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    ptest::Tokens T{u"listed l target g l g"};
    T[4]->DBObjType = dotTable;
    T[5]->DBObjType = dotTable;
    Nodes n;
    TestStatement s(c.Type);
    TableOf(s, n, T[0], T[1]);
    s.TargetTable = new TLzTable(&s);
    s.TargetTable->Name = n.Attr(T[2]);
    s.TargetTable->AliasClause = ptest::Alias(n, T[3]);
    s.Children = {T[4], T[5]};
    s.InspectDBObjects();
    ASSERT_EQ(s.DBObjects.Count(), 2);
    EXPECT_EQ(s.DBObjects.Items(0)->Name, c.ListedTableResolves ? u"listed" : u"l");
    EXPECT_EQ(s.DBObjects.Items(1)->Name, c.TargetResolves ? u"target" : u"g");
  }
}

// An UPDATE that names its tables through a join list scopes all of its tables, not only
// the target.
TEST(InspectDBObjects, UpdateWithAJoinListScopesAllItsTables) {
  ptest::Tokens T{u"listed l target g l g"};
  T[4]->DBObjType = dotTable;
  T[5]->DBObjType = dotTable;
  Nodes n;
  for (bool joined : {false, true}) {
    SCOPED_TRACE(joined);
    TUpdateSqlStatement u(dbvOracle);
    TableOf(u, n, T[0], T[1]);
    u.TargetTable = new TLzTable(&u);
    u.TargetTable->Name = n.Attr(T[2]);
    u.TargetTable->AliasClause = ptest::Alias(n, T[3]);
    if (joined) u.FromJoins->Add(new TLzJoin(&u));

    // The statement's own walk needs a parsed tree; the visitor is driven as a walk would.
    TLzInspectDBObjVisitor v;
    v.Statement = &u;
    v.Objects = &u.DBObjects;
    v.Depth = 1;
    v.PreVisit(&u);
    v.Visit(T[4]);
    v.Visit(T[5]);
    v.PostVisit(&u);
    EXPECT_EQ(v.TableScope->Count(), 0);
    ASSERT_EQ(u.DBObjects.Count(), 2);
    EXPECT_EQ(u.DBObjects.Items(0)->Name, joined ? u"listed" : u"l");
    EXPECT_EQ(u.DBObjects.Items(1)->Name, joined ? u"g" : u"target");
  }
}

TEST(InspectDBObjects, NeedsAStatementAndAList) {
  TLzInspectDBObjVisitor v;
  EXPECT_EQ(v.Execute(), 0);
  TestStatement s;
  v.Statement = &s;
  EXPECT_EQ(v.Execute(), 0);
}

}  // namespace
}  // namespace qs::vtest
