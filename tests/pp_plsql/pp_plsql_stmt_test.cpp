// Layout of PL/SQL statements: IF, loops, FORALL, CASE, the simple statements, EXECUTE
// IMMEDIATE, embedded SQL and statements kept as their raw tokens.
#include <gtest/gtest.h>

#include "pp_plsql/pp_plsql_fixture.h"
#include "printer/pp_plsql.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_stmt.h"

namespace qs::pptest {
namespace {

// Statement nodes are built from a Words unit by taking words in source order, as in the
// declaration tests.
class StmtTest : public PpTest {
protected:
  template <class T>
  T* Labelled(T* Statement, Words& s) {
    // Labelled takes "<<", "l" and ">>" from the unit, so it must run before the statement's own
    // words are taken; it returns the same pointer so the call can be chained with WithTokens.
    Statement->LabelOpenToken = s.Take(u"<<");
    Statement->LabelToken = s.Take(u"l");
    Statement->LabelCloseToken = s.Take(u">>");
    return Statement;
  }
};

TEST_F(StmtTest, IfWithElsifAndElse) {
  Words s(
      u"IF a THEN x := 1 ; ELSIF b THEN x := 2 ; ELSIF c THEN NULL ; ELSE x := 3 ; END IF ;");
  Maker m;
  auto* ifs = WithTokens(m.Make<TLzPlsql_IfStmt>(), {s.Take(u"IF")});
  // The condition stub spans two lines; its second line is printed 3 blanks in, under the
  // condition's first character after "IF ".
  ifs->Condition = Stub(m, u"a > 1\nAND b");
  ifs->Tokens->Add(s.Take(u"THEN"));
  ifs->ThenStatements = m.List({Assign(m, s, u"x", u"1")});
  auto* e1 = WithTokens(m.Make<TLzPlsql_ElsifStmt>(), {s.Take(u"ELSIF")});
  // After "ELSIF " (6 characters) the condition's second line starts 6 blanks in.
  e1->Condition = Stub(m, u"a > 0\nOR c");
  e1->Tokens->Add(s.Take(u"THEN"));
  e1->Statements = m.List({Assign(m, s, u"x", u"2")});
  auto* e2 = WithTokens(m.Make<TLzPlsql_ElsifStmt>(), {s.Take(u"ELSIF")});
  e2->Condition = Stub(m, u"c");
  e2->Tokens->Add(s.Take(u"THEN"));
  e2->Statements = m.List({NullStmt(m, s)});
  ifs->ElsifList = m.List({e1, e2});
  // ELSE is added to the IF node's Tokens after THEN, and END IF after it, keeping source order.
  ifs->Tokens->Add(s.Take(u"ELSE"));
  ifs->ElseStatements = m.List({Assign(m, s, u"x", u"3")});
  WithTokens(ifs, {s.Take(u"END"), s.Take(u"IF")});
  ifs->TerminatorToken = s.Take(u";");
  // Analyze runs once every part is attached, before printing.
  ifs->Analyze();
  EXPECT_EQ(Print(ifs), L(u"IF a > 1\n"
                          u"   AND b THEN\n"
                          u"  x := 1;\n"
                          u"ELSIF a > 0\n"
                          u"      OR c THEN\n"
                          u"  x := 2;\n"
                          u"ELSIF c THEN\n"
                          u"  NULL;\n"
                          u"ELSE\n"
                          u"  x := 3;\n"
                          u"END IF;"));

  // A second unit for the labelled form; the printed label drops the blanks of its source "<< l
  // >>".
  Words t(u"<< l >> IF c THEN NULL ; END IF ;");
  auto* plain = Labelled(m.Make<TLzPlsql_IfStmt>(), t);
  WithTokens(plain, {t.Take(u"IF")});
  plain->Condition = Stub(m, u"c");
  plain->Tokens->Add(t.Take(u"THEN"));
  plain->ThenStatements = m.List({NullStmt(m, t)});
  WithTokens(plain, {t.Take(u"END"), t.Take(u"IF")});
  plain->TerminatorToken = t.Take(u";");
  plain->Analyze();
  EXPECT_EQ(Print(plain), L(u"<<l>>\nIF c THEN\n  NULL;\nEND IF;"));
}

// A searched or simple CASE: WHEN clauses two blanks in with their statements on the THEN
// line behind two blanks, later statements under the first; ELSE at the WHEN column.
TEST_F(StmtTest, CaseStatement) {
  Words s(u"CASE a WHEN 1 THEN x := 1 ; y := 2 ; ELSE x := 0 ; END CASE done ;");
  Maker m;
  // The first CASE belongs to the expression; the statement node takes the second CASE, the one
  // after END.
  auto* expr = WithTokens(m.Make<TLzPlsql_CaseExpr>(), {s.Take(u"CASE")});
  expr->Selector = Stub(m, u"a");
  auto* when = WithTokens(m.Make<TLzPlsql_CaseExprWhenClause>(), {s.Take(u"WHEN")});
  when->Condition = Stub(m, u"1");
  when->Tokens->Add(s.Take(u"THEN"));
  // Two statements in one WHEN: the first sits after "  WHEN 1 THEN  " (15 characters), the second
  // starts at column 15 too, with a line of 15 blanks between them in the expected text.
  when->Statements = m.List({Assign(m, s, u"x", u"1"), Assign(m, s, u"y", u"2")});
  expr->WhenClauses = m.List({when});
  // ELSE is held in a holder's TokenSlot1 rather than in Tokens.
  expr->ElsePart = m.Holder();
  expr->ElsePart->TokenSlot1 = s.Take(u"ELSE");
  expr->ElseStatements = m.List({Assign(m, s, u"x", u"0")});
  expr->Tokens->Add(s.Take(u"END"));
  auto* stmt = WithTokens(m.Make<TLzPlsql_CaseStmt>(), {s.Take(u"CASE")});
  stmt->CaseExpr = expr;
  // The label after END CASE is printed behind it, before ";".
  stmt->CaseEndLabelToken = s.Take(u"done");
  stmt->TerminatorToken = s.Take(u";");
  stmt->Analyze();
  EXPECT_EQ(Print(stmt), L(u"CASE a\n"
                           u"  WHEN 1 THEN  x := 1;\n"
                           u"               \n"
                           u"               y := 2;\n"
                           u"  ELSE x := 0;\n"
                           u"END CASE done;"));

  // A WHEN with a result value and an ELSE expression.
  when->Statements = nullptr;
  // Results instead of statements: with Statements and ElseStatements cleared, ResultValue and
  // ElseValue print, and without a Selector the CASE line holds only the keyword.
  when->ResultValue = Stub(m, u"'one'");
  expr->ElseStatements = nullptr;
  expr->ElseValue = Stub(m, u"'other'");
  expr->Selector = nullptr;
  // Printing the expression alone ends at END, with no CASE keyword or ";" after it.
  EXPECT_EQ(Print(expr), L(u"CASE\n  WHEN 1 THEN  'one'\n  ELSE 'other'\nEND"));
}

// Every loop form, with the body on the lines below two blanks in.
TEST_F(StmtTest, LoopForms) {
  Maker m;
  // Each case's source holds only fixed words; every operand comes from the stubs set below.
  struct Case {
    const char16_t* Source;
    int32_t Kind;
    const char16_t* Expected;
  } cases[] = {
      {u"LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkBasic, u"LOOP\n  NULL;\nEND LOOP;"},
      // The WHILE condition keeps the layout its printer gave it.
      {u"WHILE LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkWhile,
       u"WHILE a\nAND b LOOP\n  NULL;\nEND LOOP;"},
      {u"FOR i IN .. LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkFor,
       u"FOR i IN 1..10 LOOP\n  NULL;\nEND LOOP;"},
      {u"FOR i IN REVERSE .. LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkForReverse,
       u"FOR i IN REVERSE 1..10 LOOP\n  NULL;\nEND LOOP;"},
      // The query continues under its first character; LOOP gets a line of its own.
      {u"FOR i IN LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkForQuery,
       u"FOR i IN (SELECT a\n         FROM t)\nLOOP\n  NULL;\nEND LOOP;"},
      {u"FOR i IN LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkForCursor,
       u"FOR i IN cur LOOP\n  NULL;\nEND LOOP;"},
      {u"FOR i IN ( ) LOOP NULL ; END LOOP ;", TLzPlsql_LoopStmt::lkForCursorArgs,
       u"FOR i IN cur(1,2) LOOP\n  NULL;\nEND LOOP;"},
  };
  for (const Case& c : cases) {
    Words s(c.Source);
    // Every operand field is set for every kind, so LoopKind alone decides which of them appear in
    // the output.
    auto* loop = m.Make<TLzPlsql_LoopStmt>();
    loop->LoopKind = c.Kind;
    // Declared inside the loop body, so the stub statement outlives the Print at the end of the
    // iteration.
    TStubStatement query(u"(SELECT a\nFROM t)", true);
    TSourceToken* terminator = nullptr;
    for (TSourceToken* t : s.List) {
      if (!t->IsSolid()) continue;
      // NULL becomes the body statement, and the token after it becomes the body's terminator.
      if (t->Text == u"NULL") {
        // the body and what follows
        loop->Statements = m.List({WithTokens(m.Make<TLzPlsql_NullStmt>(), {t})});
        dynamic_cast<TLzPlsql_Stmt*>(loop->Statements->Items(0))->TerminatorToken = s.Next(t);
        continue;
      }
      // The body's ";" also reaches this branch, since the walk does not skip it; terminator ends
      // as the last ";" seen, the one after END LOOP.
      if (t->Text == u";" ) {
        terminator = t;
        continue;
      }
      if (t->Text == u"i") {
        loop->IndexToken = t;
        continue;
      }
      // Every other word (LOOP, END, WHILE, FOR, IN, "..", REVERSE, "(" and ")") goes into Tokens
      // in source order.
      loop->Tokens->Add(t);
    }
    loop->TerminatorToken = terminator;
    loop->WhileCondition = Stub(m, u"a\nAND b");
    loop->LowerBound = Stub(m, u"1");
    loop->UpperBound = Stub(m, u"10");
    loop->SelectStatement = &query;
    loop->CursorName = Stub(m, u"cur");
    auto* two = Stub(m, u"2");
    loop->CursorArgs = m.List({Stub(m, u"1"), two});
    loop->Analyze();
    // The kind is streamed into the failure message so a failing case can be told apart.
    EXPECT_EQ(Print(loop), L(c.Expected)) << c.Kind;
  }
}

// A label stands on its own line above the loop, and again behind END LOOP when repeated.
TEST_F(StmtTest, LabelledLoopAndForall) {
  Words s(u"<< l >> LOOP EXIT l ; END LOOP l ;");
  Maker m;
  auto* loop = Labelled(m.Make<TLzPlsql_LoopStmt>(), s);
  loop->Tokens->Add(s.Take(u"LOOP"));
  auto* exit = WithTokens(m.Make<TLzPlsql_ExitStmt>(), {s.Take(u"EXIT")});
  exit->TargetLabelToken = s.Take(u"l");
  exit->TerminatorToken = s.Take(u";");
  loop->Statements = m.List({exit});
  WithTokens(loop, {s.Take(u"END"), s.Take(u"LOOP")});
  // The repeated label after END LOOP is its own token field.
  loop->LoopEndLabelToken = s.Take(u"l");
  loop->TerminatorToken = s.Take(u";");
  loop->Analyze();
  EXPECT_EQ(Print(loop), L(u"<<l>>\nLOOP\n  EXIT l;\nEND LOOP l;"));

  Words f(u"FORALL i IN .. DELETE FROM t WHERE k = i ;");
  auto* forall = WithTokens(m.Make<TLzPlsql_ForallStmt>(), {f.Take(u"FORALL")});
  forall->IndexToken = f.Take(u"i");
  WithTokens(forall, {f.Take(u"IN"), f.Take(u"..")});
  forall->LowerBound = Stub(m, u"1");
  forall->UpperBound = Stub(m, u"n");
  TStubStatement del(u"DELETE FROM t\nWHERE k = i;", true);
  forall->SqlStmt = m.Make<TLzPlsql_SqlStmt>();
  forall->SqlStmt->SqlStatement = &del;
  EXPECT_EQ(Print(forall), L(u"FORALL i IN 1..n\n  DELETE FROM t\n  WHERE k = i;"));
}

// The simple statements: keyword, operands, ";"; multi-line operands continue under their
// first character, OPEN ... FOR's USING list in column 7, while the argument and INTO lists
// keep the list printer's layout as it is.
TEST_F(StmtTest, SimpleStatements) {
  Words s(
      u"EXIT ; EXIT WHEN ; GOTO l ; RAISE ; RAISE e ; RETURN ; RETURN ; << l >> NULL ; CLOSE c ; "
      u"OPEN ( ) ; FETCH INTO ; OPEN rc FOR USING ; OPEN rc FOR ; p ; , , ,");
  Maker m;
  auto* exitBare = WithTokens(m.Make<TLzPlsql_ExitStmt>(), {s.Take(u"EXIT")});
  exitBare->TerminatorToken = s.Take(u";");
  auto* exitWhen = WithTokens(m.Make<TLzPlsql_ExitStmt>(), {s.Take(u"EXIT"), s.Take(u"WHEN")});
  // "EXIT WHEN " is 10 characters, so the condition's second line starts with 10 blanks.
  exitWhen->WhenCondition = Stub(m, u"a\nOR b");
  exitWhen->TerminatorToken = s.Take(u";");
  auto* go = WithTokens(m.Make<TLzPlsql_GotoStmt>(), {s.Take(u"GOTO")});
  go->TargetLabelToken = s.Take(u"l");
  go->TerminatorToken = s.Take(u";");
  auto* raise = WithTokens(m.Make<TLzPlsql_RaiseStmt>(), {s.Take(u"RAISE")});
  raise->TerminatorToken = s.Take(u";");
  auto* raiseE = WithTokens(m.Make<TLzPlsql_RaiseStmt>(), {s.Take(u"RAISE")});
  raiseE->ExceptionNameToken = s.Take(u"e");
  raiseE->TerminatorToken = s.Take(u";");
  auto* ret = WithTokens(m.Make<TLzPlsql_ReturnStmt>(), {s.Take(u"RETURN")});
  ret->TerminatorToken = s.Take(u";");
  auto* retValue = WithTokens(m.Make<TLzPlsql_ReturnStmt>(), {s.Take(u"RETURN")});
  // After "RETURN " the value's second line starts 7 blanks in.
  retValue->ReturnValue = Stub(m, u"a +\nb");
  retValue->TerminatorToken = s.Take(u";");
  auto* null = Labelled(m.Make<TLzPlsql_NullStmt>(), s);
  null->Tokens->Add(s.Take(u"NULL"));
  null->TerminatorToken = s.Take(u";");
  auto* close = WithTokens(m.Make<TLzPlsql_CloseStmt>(), {s.Take(u"CLOSE")});
  close->CursorNameToken = s.Take(u"c");
  close->TerminatorToken = s.Take(u";");
  auto* open =
      WithTokens(m.Make<TLzPlsql_OpenStmt>(), {s.Take(u"OPEN"), s.Take(u"("), s.Take(u")")});
  open->CursorName = Stub(m, u"cur");
  auto* two = Stub(m, u"2", s(u",", 0));
  open->Arguments = m.List({Stub(m, u"1"), two});
  open->TerminatorToken = s.Take(u";");
  auto* fetch = WithTokens(m.Make<TLzPlsql_FetchStmt>(), {s.Take(u"FETCH"), s.Take(u"INTO")});
  fetch->CursorName = Stub(m, u"cur");
  fetch->IntoList = m.List({Stub(m, u"a"), Stub(m, u"b", s(u",", 1))});
  fetch->TerminatorToken = s.Take(u";");
  auto* openDyn = WithTokens(m.Make<TLzPlsql_OpenforStmt>(), {s.Take(u"OPEN")});
  openDyn->CursorVarToken = s.Take(u"rc");
  WithTokens(openDyn, {s.Take(u"FOR"), s.Take(u"USING")});
  // "OPEN rc FOR " is 12 characters, so the query's second line starts with 12 blanks.
  openDyn->QueryExpr = Stub(m, u"'SELECT a '\n|| 'FROM t'");
  openDyn->UsingList = m.List({Stub(m, u"x"), Stub(m, u"y", s(u",", 2))});
  openDyn->TerminatorToken = s.Take(u";");
  auto* openStatic = WithTokens(m.Make<TLzPlsql_OpenforStmt>(), {s.Take(u"OPEN")});
  openStatic->CursorVarToken = s.Take(u"rc");
  openStatic->Tokens->Add(s.Take(u"FOR"));
  TStubStatement query(u"SELECT a\nFROM t;", true);
  openStatic->SelectStatement = &query;
  // The ";" is taken to step past it but not stored; the printed ";" comes from the stub query's
  // own text.
  s.Take(u";");
  // The call node has no keyword tokens; its CallExpr stub prints "p(1)" and the word p is taken
  // only to step past it.
  auto* call = m.Make<TLzPlsql_ProcBasicStmt>();
  call->CallExpr = Stub(m, u"p(1)");
  s.Take(u"p");
  call->TerminatorToken = s.Take(u";");

  struct Case {
    TLzPlsql_Element* Statement;
    const char16_t* Expected;
  } cases[] = {
      {exitBare, u"EXIT;"},
      {exitWhen, u"EXIT WHEN a\n          OR b;"},
      {go, u"GOTO l;"},
      {raise, u"RAISE;"},
      {raiseE, u"RAISE e;"},
      {ret, u"RETURN;"},
      {retValue, u"RETURN a +\n       b;"},
      {null, u"<<l>>\nNULL;"},
      {close, u"CLOSE c;"},
      {open, u"OPEN cur(1,\n2);"},
      {fetch, u"FETCH cur INTO a,\nb;"},
      {openDyn, u"OPEN rc FOR 'SELECT a '\n            || 'FROM t' USING x,\n       y;"},
      {openStatic, u"OPEN rc FOR\n  SELECT a\n  FROM t;"},
      {call, u"p(1);"},
  };
  // Analyze runs on each statement right before it is printed.
  for (const Case& c : cases) {
    c.Statement->Analyze();
    EXPECT_EQ(Print(c.Statement), L(c.Expected));
  }
}

// Assignment targets: a call chain joined by its periods, an indexed name, a qualified name;
// a multi-line value continues under its first character.
TEST_F(StmtTest, Assignments) {
  Words s(u"a . b . ( i ) := ;");
  Maker m;
  auto* left = m.Make<TLzPlsql_ExprLeftSide>();
  // The first "." is b's separator and the second is the DotToken that joins the chain to the
  // indexed part, giving "a.b(1).(i)".
  auto* b = Stub(m, u"b(1)", s.Take(u"."));
  left->NameParts = m.List({Stub(m, u"a"), b});
  left->DotToken = s.Take(u".");
  left->IsIndexed = 1;
  WithTokens(left, {s.Take(u"(")});
  left->NameToken = s.Take(u"i");
  left->Tokens->Add(s.Take(u")"));
  auto* assign = WithTokens(m.Make<TLzPlsql_AssignStmt>(), {s.Take(u":=")});
  assign->Target = left;
  assign->Value = Stub(m, u"f(x,\ny)");
  assign->TerminatorToken = s.Take(u";");
  // "a.b(1).(i) := " is 14 characters, so the value's second line starts with 14 blanks.
  EXPECT_EQ(Print(assign), L(u"a.b(1).(i) := f(x,\n              y);"));

  // Switching to a qualified name: IsIndexed is cleared and the chain fields emptied; the "(", "i"
  // and ")" tokens stay on the node but no longer print, and "pkg.v := " is 9 characters, so the
  // continuation starts 9 blanks in.
  left->IsIndexed = 0;
  left->NameParts = nullptr;
  left->DotToken = nullptr;
  left->QualifiedName = Stub(m, u"pkg.v");
  EXPECT_EQ(Print(assign), L(u"pkg.v := f(x,\n         y);"));
}

// USING starts its own line behind one blank, its binds follow their "," without a blank;
// RETURNING INTO gets a line of its own.
TEST_F(StmtTest, ExecuteImmediate) {
  Words s(u"EXECUTE IMMEDIATE INTO USING IN k2 , OUT k3 , IN OUT k4 , k5 RETURNING INTO ;");
  Maker m;
  auto* ex = WithTokens(m.Make<TLzPlsql_ExecImmeStmt>(), {s.Take(u"EXECUTE"), s.Take(u"IMMEDIATE")});
  ex->SqlExpr = Stub(m, u"'select c from t where k = :1'");
  ex->IntoToken = s.Take(u"INTO");
  ex->IntoList = m.List({Stub(m, u"v")});
  ex->UsingToken = s.Take(u"USING");
  // bind builds one USING item: IntSlot1 holds the mode, each word but the last goes to TokenSlot2
  // then TokenSlot3, and the last word, the bind name, goes to TokenSlot1; {IN, OUT, k4} puts IN
  // in slot 2, OUT in slot 3 and k4 in slot 1.
  auto bind = [&](int32_t Mode, std::initializer_list<const char16_t*> Words) {
    auto* h = m.Holder();
    h->IntSlot1 = Mode;
    TSourceToken** slots[] = {&h->TokenSlot2, &h->TokenSlot3};
    int i = 0;
    for (const char16_t* w : Words) {
      // Only the last word fails this test, since i + 1 equals the list size there.
      if (i + 1 < static_cast<int>(Words.size()))
        *slots[i] = s.Take(w);
      else
        h->TokenSlot1 = s.Take(w);
      ++i;
    }
    return h;
  };
  auto* k2 = bind(TLzPlsql_ExecImmeStmt::bmIn, {u"IN", u"k2"});
  // Each comma is taken before the next bind and stored as that bind's separator.
  auto* c1 = s.Take(u",");
  auto* k3 = bind(TLzPlsql_ExecImmeStmt::bmOut, {u"OUT", u"k3"});
  k3->SeparatorToken = c1;
  auto* c2 = s.Take(u",");
  auto* k4 = bind(TLzPlsql_ExecImmeStmt::bmInOut, {u"IN", u"OUT", u"k4"});
  k4->SeparatorToken = c2;
  auto* c3 = s.Take(u",");
  auto* k5 = bind(TLzPlsql_ExecImmeStmt::bmNone, {u"k5"});
  k5->SeparatorToken = c3;
  ex->UsingList = m.List({k2, k3, k4, k5});
  // RETURNING INTO is set but has no items yet, and the first expected text has no RETURNING line
  // at all.
  ex->ReturningPart = m.Holder();
  ex->ReturningPart->TokenSlot1 = s.Take(u"RETURNING");
  ex->ReturningPart->TokenSlot2 = s.Take(u"INTO");
  ex->TerminatorToken = s.Take(u";");
  ex->Analyze();
  EXPECT_EQ(Print(ex), L(u"EXECUTE IMMEDIATE 'select c from t where k = :1' INTO v\n"
                         u" USING IN k2,OUT k3,IN OUT k4,k5;"));

  Words r(u"r1 , r2");
  auto* r2 = r.Take(u"r2");
  r2->LinkToken = r(u",");
  ex->ReturningPart->Items = m.List({r(u"r1"), r2});
  // Analyze runs again after the items change, before the second print.
  ex->Analyze();
  EXPECT_EQ(Print(ex), L(u"EXECUTE IMMEDIATE 'select c from t where k = :1' INTO v\n"
                         u" USING IN k2,OUT k3,IN OUT k4,k5\n"
                         u"RETURNING INTO r1,\nr2;"));
}

// An embedded statement prints its own text, its source text when it cannot be analysed.
TEST_F(StmtTest, EmbeddedStatement) {
  Words s(u"<< l >> UPDATE t SET a = 1 ;");
  Maker m;
  auto* sql = Labelled(m.Make<TLzPlsql_SqlStmt>(), s);
  // A stub that parses prints its own text under the label line.
  TStubStatement good(u"UPDATE t\nSET a = 1;", true);
  sql->SqlStatement = &good;
  EXPECT_EQ(Print(sql), L(u"<<l>>\nUPDATE t\nSET a = 1;"));
  TStubStatement broken(u"", false);
  // A stub that fails prints nothing itself, so the expected text is the source words UPDATE to
  // ";" with single blanks.
  s.Fill(broken, s(u"UPDATE"), s(u";"));
  sql->SqlStatement = &broken;
  EXPECT_EQ(Print(sql), L(u"<<l>>\nUPDATE t SET a = 1 ;"));
}

// A statement kept as its tokens keeps every blank, line break and comment once, while its
// words take the case options.
TEST_F(StmtTest, KeptStatement) {
  // Words marks all-upper identifier words as keywords, so GRANT, SELECT, ON and TO take the
  // lower-case keyword option while t and u take upper case.
  GlobalFmtOpt->keywordcs = csLowercase;
  GlobalFmtOpt->identifiercs = csUppercase;
  Words s(u"GRANT SELECT /*x*/ ON t \n TO u ;");
  Maker m;
  auto* kept = m.Make<TLzPlsql_DummyStmt>();
  // Every token goes in, blanks, line break and comment included.
  for (TSourceToken* t : s.List) kept->RawTokens->Add(t);
  // The expected text uses a bare "\n", not L, since the line break is kept as written in the
  // source.
  EXPECT_EQ(Print(kept), u"grant select /*x*/ on T \n to U ;");
  // With no raw tokens the statement prints an empty string.
  kept->RawTokens->Clear();
  EXPECT_EQ(Print(kept), u"");
}

}  // namespace
}  // namespace qs::pptest
