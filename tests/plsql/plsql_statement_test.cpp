// The PL/SQL statement: parsing through its PL/SQL parser, what it keeps of failures, the
// analysis of its root and of the SQL statements embedded in the unit, and its texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "plsql/plsql_fixture.h"
#include "printer/custompp.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"

namespace qs::plsqltest {
namespace {

class PlsqlStatementTest : public PlsqlTest {};

TEST_F(PlsqlStatementTest, OtherDialectsRecordOneMessageAndParseNothing) {
  Src s(u"BEGIN x ; END ;");
  TPlsqlStatement st(dbvMssql);
  s.Fill(st);
  EXPECT_EQ(st.SqlStatementType, sstplsql_block);
  EXPECT_EQ(st.ParseAndAnalyze(false), 1);
  ASSERT_EQ(st.GetErrorCount(), 1);
  const TSyntaxError& e = st.SyntaxErrors[1];
  EXPECT_EQ(e.ErrorType, styMessage);
  EXPECT_EQ(e.Hint, u"PLSQL is not supported in this module");
  EXPECT_EQ(e.TokenText, u"");
  EXPECT_EQ(e.Line, 0);
  EXPECT_EQ(e.Column, 0);
  EXPECT_FALSE(st.Analyzed);
  EXPECT_EQ(Tree.Parses, 0);
  std::u16string text = u"(untouched)";
  st.GetText(text);
  EXPECT_EQ(text, u"");
}

// A block whose embedded SELECT fails: the unit still parses and analyses, the SELECT's error
// lands in the unit's list, the statement's events reach the SELECT, and the source text
// comes back whole from the walk (the elements walk their own ";").
TEST_F(PlsqlStatementTest, EmbeddedStatementErrorsAreCopiedWithoutFailingTheUnit) {
  Src s(u"BEGIN x ; SELECT a FROM t ; END ;");
  Embedded* select = nullptr;
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    select = MakeEmbedded(p, s, s(u"SELECT"), s(u";", 1));
    return Block(m, s(u"BEGIN"), s(u"END"), s(u";", 2), {Call(m, s, u"x"), Sql(m, select)});
  };
  stmttest::Script.Errors = {{u"FROM expected", u"a", 1, 9}};
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  int tableTokens = 0;
  st.SetOnTableToken([&](TComponent*, TSourceToken*, TCustomSqlStatement*) { ++tableTokens; });

  EXPECT_EQ(st.Parse(), 0);
  EXPECT_EQ(st.Analyze(), 0);
  st.Analyzed = true;
  ASSERT_EQ(st.GetErrorCount(), 1);
  EXPECT_EQ(st.SyntaxErrors[1].Hint, u"FROM expected");
  EXPECT_EQ(st.SyntaxErrors[1].TokenText, u"a");
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(select->Analyzed);
  ASSERT_TRUE(select->OnTableToken);
  select->OnTableToken(nullptr, nullptr, select);
  EXPECT_EQ(tableTokens, 1);

  std::u16string text;
  st.GetText(text);
  EXPECT_EQ(text, u"BEGIN x ; SELECT a FROM t ; END ;");
}

// The second parse starts from a clean statement: the first parse's embedded statements are
// freed once (by OwnedObjects), no element keeps pointing at them, and errors count from 0.
TEST_F(PlsqlStatementTest, ReparseFreesEmbeddedStatementsAndRestartsTheErrorCount) {
  Src s(u"BEGIN IF c THEN UPDATE t SET a = 1 ; END IF ; END ;");
  TLzPlsql_SqlStmt* update = nullptr;
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    update = Sql(m, MakeEmbedded(p, s, s(u"UPDATE"), s(u";")));
    auto* ifStmt =
        WithTokens(m.Make<TLzPlsql_IfStmt>(), {s(u"IF"), s(u"THEN"), s(u"END"), s(u"IF", 1)});
    ifStmt->Condition = m.Seq({s(u"c")});
    ifStmt->ThenStatements = m.List({update});
    ifStmt->TerminatorToken = s(u";", 1);
    return Block(m, s(u"BEGIN"), s(u"END", 1), s(u";", 2), {ifStmt});
  };
  stmttest::Script.Errors = {{u"bad", u"SET", 1, 1}};
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);

  EXPECT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_EQ(st.GetErrorCount(), 1);
  EXPECT_EQ(Embedded::Alive, 1);

  // Reset alone: the old tree still exists (its parser frees it at the next parse), but
  // nothing in it refers to the freed statement any more.
  st.Reset();
  EXPECT_EQ(Embedded::Alive, 0);
  EXPECT_EQ(update->SqlStatement, nullptr);
  EXPECT_EQ(st.GetErrorCount(), 0);
  EXPECT_EQ(st.RootNode, nullptr);

  stmttest::Script.Errors.clear();
  EXPECT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(st.Analyzed);
  EXPECT_EQ(st.GetErrorCount(), 0);
  EXPECT_EQ(Embedded::Alive, 1);
  EXPECT_EQ(Tree.Parses, 2);
}

// Every element that holds an embedded statement parses and analyses it during the unit's
// analysis and copies its errors; none of them makes the unit fail.
TEST_F(PlsqlStatementTest, EveryEmbeddedStatementIsParsedAndItsErrorsCopied) {
  Src s(
      u"DECLARE CURSOR c IS SELECT a FROM t ; BEGIN FOR r IN ( SELECT b FROM u ) LOOP NULL ; END "
      u"LOOP ; OPEN c FOR SELECT d FROM w ; FORALL i IN 1 .. n DELETE FROM x ; UPDATE y SET e = "
      u"1 ; END ;");
  std::vector<Embedded*> embedded;
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    embedded.clear();
    auto embed = [&](TSourceToken* first, TSourceToken* last) {
      embedded.push_back(MakeEmbedded(p, s, first, last));
      return embedded.back();
    };
    auto* cursor = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s(u"CURSOR")});
    cursor->NameToken = s(u"c");
    cursor->IsToken = s(u"IS");
    cursor->SelectStatement = embed(s(u"SELECT"), s(u";"));
    auto* decl = m.Make<TLzPlsql_Decl>();
    decl->DeclareToken = s(u"DECLARE");
    decl->Declarations = m.List({cursor});

    auto* loop = WithTokens(m.Make<TLzPlsql_LoopStmt>(),
                            {s(u"FOR"), s(u"IN"), s(u"LOOP"), s(u"END"), s(u"LOOP", 1)});
    loop->LoopKind = TLzPlsql_LoopStmt::lkForQuery;
    loop->IndexToken = s(u"r");
    loop->SelectStatement = embed(s(u"("), s(u")"));
    auto* null = m.Make<TLzPlsql_ProcBasicStmt>();
    null->CallExpr = m.Seq({s(u"NULL")});
    null->TerminatorToken = s(u";", 1);
    loop->Statements = m.List({null});
    loop->TerminatorToken = s(u";", 2);

    auto* openFor = WithTokens(m.Make<TLzPlsql_OpenforStmt>(), {s(u"OPEN"), s(u"FOR", 1)});
    openFor->CursorVarToken = s(u"c", 1);
    openFor->SelectStatement = embed(s(u"SELECT", 2), s(u";", 3));

    auto* forall = WithTokens(m.Make<TLzPlsql_ForallStmt>(), {s(u"FORALL"), s(u"IN", 1), s(u"..")});
    forall->IndexToken = s(u"i");
    forall->LowerBound = m.Seq({s(u"1")});
    forall->UpperBound = m.Seq({s(u"n")});
    forall->SqlStmt = Sql(m, embed(s(u"DELETE"), s(u";", 4)));

    TLzPlsql_SqlStmt* update = Sql(m, embed(s(u"UPDATE"), s(u";", 5)));
    return Block(m, s(u"BEGIN"), s(u"END", 1), s(u";", 6), {loop, openFor, forall, update}, decl);
  };
  stmttest::Script.Errors = {{u"bad", u"x", 1, 1}};
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  EXPECT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(st.Analyzed);
  ASSERT_EQ(embedded.size(), 5u);
  EXPECT_EQ(stmttest::Script.Parses, 5);
  EXPECT_EQ(st.GetErrorCount(), 5);
  for (Embedded* e : embedded) EXPECT_EQ(e->GetErrorCount(), 1);
  EXPECT_EQ(WalkTexts(&st), s.Words());
}

TEST_F(PlsqlStatementTest, TypeUnitParsesWithoutRootAndHasAFixedDescription) {
  Src s(u"CREATE TYPE t AS OBJECT ( a NUMBER ) ;");
  TPlsqlStatement st(dbvOracle);
  st.SqlStatementType = sstplsql_createtype;
  s.Fill(st);
  EXPECT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_EQ(st.GetErrorCount(), 0);
  EXPECT_EQ(st.RootNode, nullptr);
  EXPECT_FALSE(st.Analyzed);
  EXPECT_EQ(st.GetDescSqlText(), u"Desc sql text in pl/sql(type)  is not implemented yet!");
  std::u16string text = u"(untouched)";
  st.GetText(text);
  EXPECT_EQ(text, u"");
}

// What the statement keeps when the grammar does not deliver a tree.
TEST_F(PlsqlStatementTest, GrammarFailures) {
  struct Case {
    const char* name;
    int32_t result;
    bool reports;
    bool storesRoot;
    bool raises;
    int32_t expected;
    TSyntaxErrorType type;
    std::u16string hint;
  };
  const Case cases[] = {
      {"reported error", 1, true, false, false, 1, stySyntax, u"END expected"},
      // A grammar that fails silently still leaves an error entry.
      {"silent failure", 1, false, false, false, 1, stySyntax, u"parse failed"},
      {"failure with a root", 1, true, true, false, 1, stySyntax, u"END expected"},
      {"exception", 0, false, false, true, -1, styMessage, u"grammar failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Src s(u"BEGIN x END ;");
    Tree = TreeScript{};
    Tree.Result = c.result;
    Tree.Throw = c.raises;
    Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
      if (c.reports) p.OnSyntaxError(stySyntax, u"END expected", u"x", 1, 8);
      return c.storesRoot ? Maker(&p).Make<TLz_Plsql>() : nullptr;
    };
    TPlsqlStatement st(dbvOracle);
    s.Fill(st);
    EXPECT_EQ(st.Parse(), c.expected);
    EXPECT_EQ(st.RootNode, nullptr);
    EXPECT_EQ(st.PlsqlParser->RootNode, nullptr);
    ASSERT_EQ(st.GetErrorCount(), 1);
    EXPECT_EQ(st.SyntaxErrors[1].ErrorType, c.type);
    EXPECT_EQ(st.SyntaxErrors[1].Hint, c.hint);
  }
}

// Recovered errors (a statement kept as raw tokens) leave a usable tree; a root of a kind
// the statement does not take is not analysed.
TEST_F(PlsqlStatementTest, AnalyzeTakesOnlyTheFourRootKinds) {
  Src s(u"BEGIN x y ; END ;");
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    p.OnSyntaxError(stySyntax, u";", u"y", 1, 10);
    Maker m(&p);
    auto* dummy = m.Make<TLzPlsql_DummyStmt>();
    for (const char16_t* w : {u"x", u"y"}) dummy->RawTokens->Add(s(w));
    dummy->RawTokens->Add(s(u";"));
    return Block(m, s(u"BEGIN"), s(u"END"), s(u";", 1), {dummy});
  };
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  EXPECT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(st.Analyzed);
  EXPECT_EQ(st.GetErrorCount(), 1);
  // The failed statement's words stay in the unit's text.
  std::u16string text;
  st.GetText(text);
  EXPECT_EQ(text, u"BEGIN x y ; END ;");

  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* { return Maker(&p).Make<TLzPlsql_NullStmt>(); };
  EXPECT_EQ(st.ParseAndAnalyze(false), -1);
  EXPECT_FALSE(st.Analyzed);
}

// The statement and its elements get their printers through the printer services; without
// them the description of a block is the plain text of its analysed root.
TEST_F(PlsqlStatementTest, PrintersComeFromTheServices) {
  Src s(u"BEGIN x ; END ;");
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    s.Rewind();
    return Block(m, s(u"BEGIN"), s(u"END"), s(u";", 1), {Call(m, s, u"x")});
  };
  {
    TPlsqlStatement st(dbvOracle);
    s.Fill(st);
    EXPECT_EQ(st.Printer, nullptr);
    EXPECT_EQ(st.GetDescSqlText(), u"BEGIN x ; END ;");
    EXPECT_TRUE(st.Analyzed);
  }

  static std::vector<std::u16string> owners;
  owners.clear();
  LzPlsqlServices.NewPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    owners.push_back(Owner->ClassName());
    return new TDummyPP(Owner);
  };
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  ASSERT_NE(st.Printer, nullptr);
  EXPECT_EQ(st.Printer->GetOwner(), &st);
  ASSERT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_NE(st.RootNode->Printer, nullptr);
  EXPECT_EQ(owners.front(), u"TPlsqlStatement");
  EXPECT_NE(std::find(owners.begin(), owners.end(), u"TLzPlsql_ProcBasicStmt"), owners.end());
}

}  // namespace
}  // namespace qs::plsqltest
