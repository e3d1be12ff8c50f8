// Which PL/SQL units the grammar accepts, and which it turns down: a table of real text.
#include "plsqlg_support.h"

namespace qs::plsqlgtest {
namespace {

// One row of the table: a PL/SQL unit and the three outcomes expected of it. A Result of 0 with
// Reports above zero means the parser recovered; HasRoot false with no reports is what the CREATE
// TYPE rows expect.
struct AcceptCase {
  const char16_t* Sql;
  int32_t Result;   // what Parse gives
  size_t Reports;   // how many syntax errors it reports
  bool HasRoot;     // whether a root node is left
};

// gtest finds this overload by argument-dependent lookup, so a failing row is printed as its SQL
// text instead of as raw struct bytes.
void PrintTo(const AcceptCase& Case, std::ostream* Out) { *Out << Narrow(Case.Sql); }

class Accepts : public ::testing::TestWithParam<AcceptCase> {};

// Failure must be empty on every row, including rows where Parse returns 1. Syntax errors go to
// Errors and Result, so a non-empty Failure is never an expected outcome here.
TEST_P(Accepts, ParseResult) {
  const AcceptCase& c = GetParam();
  Unit u(c.Sql);
  EXPECT_TRUE(u.Failure.empty()) << Narrow(u.Failure);
  EXPECT_EQ(u.Result, c.Result);
  // When the count is off, the first report's token text and hint are shown to point at the place
  // that went wrong.
  EXPECT_EQ(u.Errors.size(), c.Reports)
      << (u.Errors.empty() ? "" : Narrow(u.Errors[0].TokenText) + " / " + Narrow(u.Errors[0].Hint));
  // Only whether a root exists is compared, not its type or contents.
  EXPECT_EQ(u.Root() != nullptr, c.HasRoot);
}

// Compare these rows: "BEGIN x y z; NULL; END;" recovers, so it gives 0, one report and a root,
// while "BEGIN NULL; END" lacks its final ';' and gives 1, one report and no root. The empty
// string gives 1 with no report at all.
const AcceptCase kUnits[] = {
    {u"BEGIN NULL; END;", 0, 0, true},
    {u"begin null; end;", 0, 0, true},
    {u"<<outer>> DECLARE x NUMBER := 1; BEGIN x := x + 1; END outer;", 0, 0, true},
    {u"DECLARE x NUMBER; DECLARE y NUMBER; BEGIN NULL; END;", 0, 0, true},
    {u"DECLARE\n  CURSOR c(p IN NUMBER := 1) IS SELECT * FROM t WHERE a = p;\n"
     u"  TYPE rc IS REF CURSOR RETURN emp%ROWTYPE;\n"
     u"  TYPE tt IS TABLE OF NUMBER INDEX BY BINARY_INTEGER;\n"
     u"  TYPE va IS VARRAY(10) OF VARCHAR2(30 CHAR) NOT NULL;\n"
     u"  TYPE rec IS RECORD (a NUMBER(10,2) NOT NULL := 0, b DATE);\n"
     u"  e EXCEPTION;\n  PRAGMA EXCEPTION_INIT(e, -20001);\n"
     u"  c2 CONSTANT VARCHAR2(10) DEFAULT 'a';\n  SUBTYPE money IS NUMBER(12,2);\n"
     u"  v emp.sal%TYPE;\n  i PLS_INTEGER;\n  ts TIMESTAMP(6) WITH LOCAL TIME ZONE;\n"
     u"  iv INTERVAL DAY(2) TO SECOND(6);\n  n NATIONAL CHARACTER VARYING(10);\n"
     u"BEGIN NULL; END;",
     0, 0, true},
    {u"CREATE OR REPLACE PROCEDURE p(a IN NUMBER, b OUT VARCHAR2, c IN OUT DATE) IS\n"
     u"  x NUMBER;\nBEGIN\n  SELECT 1 INTO x FROM dual;\n  b := 'x';\n"
     u"EXCEPTION\n  WHEN no_data_found OR too_many_rows THEN NULL;\n"
     u"  WHEN OTHERS THEN RAISE;\nEND p;",
     0, 0, true},
    {u"PROCEDURE p AS BEGIN NULL; END p", 0, 0, true},
    {u"CREATE FUNCTION f(a NUMBER DEFAULT 0) RETURN NUMBER DETERMINISTIC AUTHID CURRENT_USER IS\n"
     u"BEGIN RETURN a * 2; END;",
     0, 0, true},
    {u"CREATE OR REPLACE PACKAGE pk AUTHID DEFINER AS\n"
     u"  PRAGMA SERIALLY_REUSABLE;\n  g NUMBER;\n  CURSOR c RETURN emp%ROWTYPE;\n"
     u"  FUNCTION f(a NUMBER) RETURN NUMBER;\n  PROCEDURE p;\n"
     u"  PRAGMA RESTRICT_REFERENCES(f, WNDS, RNDS);\nEND pk;",
     0, 0, true},
    {u"CREATE OR REPLACE PACKAGE BODY pk IS\n  g NUMBER := 0;\n"
     u"  CURSOR c RETURN emp%ROWTYPE IS SELECT * FROM emp;\n"
     u"  FUNCTION f(a NUMBER) RETURN NUMBER IS BEGIN RETURN a; END f;\n"
     u"  PROCEDURE p IS BEGIN g := f(1); END;\nBEGIN g := 1;\nEND pk;",
     0, 0, true},
    {u"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON s.x FOR EACH ROW\n"
     u"WHEN (new.a > 0) BEGIN :new.b := SYSDATE; END;",
     0, 0, true},
    {u"CREATE TRIGGER t AFTER LOGON ON DATABASE BEGIN NULL; END;", 0, 0, true},
    {u"CREATE TRIGGER t AFTER CREATE OR DROP ON scott.SCHEMA BEGIN NULL; END;", 0, 0, true},
    {u"CREATE TRIGGER t INSTEAD OF DELETE ON v CALL p(1);", 0, 0, true},
    {u"CREATE TRIGGER t AFTER TRUNCATE ON SCHEMA BEGIN NULL; END;", 0, 0, true},
    {u"CREATE TYPE t AS OBJECT (a NUMBER, MEMBER FUNCTION f RETURN NUMBER);", 0, 0, false},
    {u"CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; END;", 0,
     0, false},
    {u"CREATE TYPE nums AS TABLE OF NUMBER;", 0, 0, false},
    {u"", 1, 0, false},
    {u"BEGIN\n  IF a THEN NULL; ELSIF b THEN NULL; ELSIF c THEN NULL; ELSE NULL; END IF;\n"
     u"  LOOP EXIT WHEN x > 3; END LOOP;\n  WHILE x < 10 LOOP x := x + 1; END LOOP;\n"
     u"  FOR i IN REVERSE 1..10 LOOP NULL; END LOOP lbl;\n"
     u"  FOR r IN (SELECT 1 FROM dual) LOOP NULL; END LOOP;\n"
     u"  FOR r IN c LOOP NULL; END LOOP;\n  FOR r IN c(1) LOOP NULL; END LOOP;\n"
     u"  FOR r IN p.c LOOP NULL; END LOOP;\n"
     u"  FORALL i IN 1..n INSERT INTO t VALUES (a(i));\n"
     u"  CASE x WHEN 1 THEN NULL; ELSE y := 2; END CASE;\n"
     u"  <<l>> NULL;\n  GOTO l;\n  OPEN c; OPEN c(1, 2); FETCH c INTO a, b; CLOSE c;\n"
     u"  OPEN rc FOR SELECT * FROM t; OPEN rc FOR s USING a, b;\n"
     u"  EXECUTE IMMEDIATE s INTO a USING IN OUT b, c RETURNING INTO d;\n"
     u"  tab.DELETE(3); tab.DELETE; p(1); p; x(i) := 1; a.b := 1; f(x).g(y);\n"
     u"  COMMIT; ROLLBACK; SAVEPOINT s; SET TRANSACTION READ ONLY; LOCK TABLE t IN SHARE MODE;\n"
     u"  UPDATE t SET a = 1; DELETE FROM t; INSERT INTO t VALUES (1);\n"
     u"  x := CASE WHEN a THEN 1 ELSE 2 END;\n  x := sql%rowcount; x := trim(y);\n"
     u"  IF SQL%NOTFOUND AND NOT c%FOUND THEN RETURN; END IF;\n"
     u"  x := a NOT LIKE b ESCAPE '\\' OR c BETWEEN 1 AND 2 AND d IN (1, 2);\n"
     u"  x := DATE '2000-01-01'; x := COUNT(*); x := EXTRACT(YEAR FROM d);\n"
     u"  x := a = ANY (1, 2); x := EXISTS (SELECT 1 FROM dual);\n"
     u"END;",
     0, 0, true},
    // Reserved words where a name is expected.
    {u"BEGIN x := level; END;", 0, 1, true},
    {u"BEGIN x := sqlcode; END;", 0, 0, true},
    {u"DECLARE name VARCHAR2(10); BEGIN name := 'a'; END;", 0, 0, true},
    {u"BEGIN x := CAST(y AS NUMBER); END;", 0, 1, true},
    {u"BEGIN a.b.DELETE(1); END;", 0, 1, true},
    {u"BEGIN x := a = ANY (1); END;", 0, 1, true},
    // Recovery inside blocks and subprogram bodies; none at package level or in a header.
    {u"BEGIN x y z; NULL; END;", 0, 1, true},
    {u"BEGIN NULL; END", 1, 1, false},
    {u"BEGIN x := 1; foo bar;", 0, 1, false},
    {u"PACKAGE p IS x NUMBER; y := 1; END;", 1, 1, false},
    {u"PACKAGE BODY p IS PROCEDURE q IS BEGIN x y; END; END;", 0, 1, true},
    {u"foo BEGIN NULL; END;", 1, 1, false},
    {u"PROCEDURE p(a NOCOPY NUMBER) IS BEGIN NULL; END;", 1, 1, false},
};
// Each row becomes its own test case, Units/Accepts.ParseResult/N, with N the row's index in
// kUnits.
INSTANTIATE_TEST_SUITE_P(Units, Accepts, ::testing::ValuesIn(kUnits));

}  // namespace
}  // namespace qs::plsqlgtest
