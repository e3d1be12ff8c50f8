// Which MySQL text the grammar accepts: keywords as names, precedence, the clause forms.
#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

// Pairs one input with whether the parse should succeed.
struct AcceptCase {
  const char16_t* Sql;
  bool Accepted;
};

// googletest calls PrintTo to name a failing parameter, so each case shows its SQL text.
void PrintTo(const AcceptCase& Case, std::ostream* Out) { *Out << Narrow(Case.Sql); }

class Accepts : public ::testing::TestWithParam<AcceptCase> {};

// An accepted case needs result 0 and no errors. A refused one needs result 1 and at least one
// error, and the first error's token text is printed. Failure must stay empty either way.
TEST_P(Accepts, ParseResult) {
  const AcceptCase& c = GetParam();
  Stmt s(c.Sql);
  EXPECT_EQ(s.Result, c.Accepted ? 0 : 1) << Narrow(c.Sql);
  EXPECT_EQ(s.Errors.empty(), c.Accepted)
      << Narrow(c.Sql) << ": " << (s.Errors.empty() ? "" : Narrow(s.Errors[0].TokenText));
  EXPECT_TRUE(s.Failure.empty()) << Narrow(c.Sql) << ": " << Narrow(s.Failure);
}

// Many keywords pass as column, table or function names. cursor is accepted only after AS, left
// only as an AS alias, and select never.
const AcceptCase kKeywordNames[] = {
    {u"SELECT count FROM t", true},
    {u"SELECT text FROM date", true},
    {u"SELECT decode FROM t", true},
    {u"SELECT decode(a, 1) FROM t", true},
    {u"SELECT if(a, 1, 2) FROM t", true},
    {u"SELECT left(a, 2) FROM t", true},
    {u"SELECT a AS cursor FROM t", true},
    {u"SELECT a text FROM t", true},
    {u"SELECT cursor FROM t", false},
    {u"SELECT a FROM t AS left", true},
    {u"SELECT a FROM t left", false},
    {u"SELECT select FROM t", false},
    {u"SELECT trim FROM t", true},
    {u"SELECT cast FROM t", true},
    {u"SELECT trim(a) FROM t", true},
    {u"SELECT TRIM(BOTH + x) FROM t", true},
    {u"SELECT TRIM(both) FROM t", true},
    {u"SELECT TRIM(both FROM x) FROM t", true},
    {u"SELECT partition, overlaps FROM typecast", true},
};
INSTANTIATE_TEST_SUITE_P(KeywordsAsNames, Accepts, ::testing::ValuesIn(kKeywordNames));

// An empty statement is accepted. OFFSET with no value after it is refused.
const AcceptCase kQueries[] = {
    {u";", true},
    {u"SELECT a FROM t; SELECT b FROM u", true},
    {u"SELECT 1", false},  // FROM is required
    {u"SELECT DISTINCT ON (a, b) a FROM t", true},
    {u"SELECT TOP 5 PERCENT WITH TIES a FROM t", true},
    {u"SELECT a INTO x, y FROM t", true},
    {u"SELECT a FROM t GROUP BY a, b HAVING count(*) > 1", true},
    {u"SELECT a FROM t ORDER BY a DESC, b USING < LIMIT 3", true},
    {u"SELECT a FROM t FOR UPDATE OF t.a, b NOWAIT", true},
    {u"SELECT a FROM t FOR UPDATE WAIT 5", true},
    {u"SELECT a FROM t FOR READ ONLY", true},
    {u"(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY 1", true},
    {u"SELECT a FROM t MINUS ALL SELECT b FROM u INTERSECT SELECT c FROM v", true},
    {u"SELECT a FROM t LIMIT 1 OFFSET", false},
    {u"SELECT a, t.*, db.t.* FROM db.t", true},
    {u"SELECT a FROM t WHERE b = :x", true},
    {u"SELECT a FROM t WHERE @v = 1", true},
};
INSTANTIATE_TEST_SUITE_P(Queries, Accepts, ::testing::ValuesIn(kQueries));

// The comparisons < and > and the LIKE operator do not chain, while = and IN do. AND in a select
// item needs parentheses. A row compared with doubly parenthesized values is refused.
const AcceptCase kExpressions[] = {
    {u"SELECT a FROM t WHERE a = 1 OR b = 2 AND c = 3", true},
    {u"SELECT a FROM t WHERE a < b < c", false},
    {u"SELECT a FROM t WHERE a > b < c", false},
    {u"SELECT a FROM t WHERE a LIKE b LIKE c", false},
    {u"SELECT a FROM t WHERE a NOT LIKE b LIKE c", false},
    {u"SELECT a FROM t WHERE a LIKE b ESCAPE c ESCAPE d", false},
    {u"SELECT a FROM t WHERE a = b = c", true},
    {u"SELECT a FROM t WHERE a IN (b) IN (c)", true},
    {u"SELECT a FROM t WHERE a % NULL", false},
    {u"SELECT a FROM t WHERE a || NULL", true},
    {u"SELECT a FROM t WHERE a TYPECAST t", false},
    {u"SELECT a FROM t WHERE (a, b) OVERLAPS (c, d)", false},
    {u"SELECT a AND b FROM t", false},
    {u"SELECT (a AND b) FROM t", true},
    {u"SELECT a FROM t WHERE x BETWEEN 1 AND 2 AND y", true},
    {u"SELECT a FROM t WHERE x BETWEEN PRIOR a AND b", false},
    {u"SELECT a FROM t WHERE x NOT BETWEEN 1 AND 2", true},
    {u"SELECT a FROM t WHERE x IS NOT NULL AND y IS NULL", true},
    {u"SELECT a FROM t WHERE x IS NOT OF TYPE (ONLY s.t, u)", true},
    {u"SELECT a FROM t WHERE (a, b) IN (SELECT c, d FROM u)", true},
    {u"SELECT a FROM t WHERE (a, b) = ANY (SELECT c, d FROM u)", true},
    {u"SELECT a FROM t WHERE (a, b) = ((1, 2))", false},
    {u"SELECT a FROM t WHERE (a, b) = (1, 2)", true},
    {u"SELECT a FROM t WHERE a = SOME (1, 2)", true},
    {u"SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u) AND NOT x", true},
    {u"SELECT a FROM t WHERE x = ((SELECT a FROM t))", true},
    {u"SELECT a FROM t WHERE d AT TIME ZONE 'UTC' = 1", true},
    {u"SELECT CASE WHEN a = 1 THEN 'x' ELSE 'y' END FROM t", true},
    {u"SELECT CASE a WHEN 1 THEN 2 END FROM t", true},
    {u"SELECT EXTRACT(YEAR FROM d), EXTRACT() FROM t", true},
    {u"SELECT CAST(a AS CHAR(10)), count(DISTINCT a, b), f() FROM t", true},
    {u"SELECT f(a).b FROM t", true},
};
INSTANTIATE_TEST_SUITE_P(Expressions, Accepts, ::testing::ValuesIn(kExpressions));

// INSERT without INTO and REPLACE are refused. Joins may nest their ON clauses.
const AcceptCase kDml[] = {
    {u"INSERT INTO t SELECT a FROM s", true},
    {u"INSERT INTO t (a, b) VALUES (1, 2)", true},
    {u"INSERT t VALUES (1)", false},
    {u"REPLACE INTO t VALUES (1)", false},
    {u"INSERT INTO t VALUES (1 x)", true},
    {u"UPDATE t1, t2 SET a = 1 WHERE b = 2", true},
    {u"UPDATE t1 JOIN t2 ON t1.a = t2.a SET t1.b = 1", true},
    {u"UPDATE t SET (a, b) = (SELECT 1, 2 FROM u)", true},
    {u"DELETE t", true},
    {u"DELETE FROM t WHERE a = 1 RETURNING a, b INTO x, y", true},
    {u"DELETE FROM t RETURNING a BULK COLLECT INTO x", true},
    {u"SELECT a FROM a JOIN b JOIN c ON x ON y", true},
    {u"SELECT a FROM (a JOIN b ON x) j, t LEFT OUTER JOIN u USING (c, d)", true},
    {u"SELECT a FROM t CROSS JOIN u NATURAL JOIN v", true},
    {u"SELECT a FROM t AS s.u, v 'w', x AS 'y'", true},
};
INSTANTIATE_TEST_SUITE_P(Dml, Accepts, ::testing::ValuesIn(kDml));

// A column without a type is refused. So are DOUBLE PRECISION, VARCHAR without length, SET,
// DATETIME(6), TEXT(100), table-level COLLATE, DROP COLUMN and MODIFY.
const AcceptCase kDdl[] = {
    {u"CREATE TABLE t", true},
    {u"CREATE TEMPORARY TABLE IF NOT EXISTS t (a INT) ENGINE=InnoDB DEFAULT CHARSET=utf8", true},
    {u"CREATE TABLE t ENGINE MyISAM, AUTO_INCREMENT = 5 SELECT a FROM b", true},
    {u"CREATE TABLE t (a INT) IGNORE AS SELECT a FROM b", true},
    {u"CREATE TABLE t LIKE u", true},
    {u"CREATE TABLE t (LIKE u)", true},
    {u"CREATE TABLE t (a INT) UNION = (a, b)", true},
    {u"CREATE TABLE t (a INT) COLLATE x", false},
    {u"CREATE TABLE t (a INT) CHARACTER SET = latin1 ROW_FORMAT DYNAMIC", true},
    {u"CREATE TABLE t (c NOT NULL)", false},
    {u"CREATE TABLE t (c INT INITIALLY DEFERRED)", false},
    {u"CREATE TABLE t (c INT UNSIGNED ZEROFILL AUTO_INCREMENT PRIMARY KEY, d INT DEFERRABLE)",
     true},
    {u"CREATE TABLE t (a INT, KEY (a), INDEX idx (a, b), CONSTRAINT k UNIQUE (a))", true},
    {u"CREATE TABLE t (a INT, FOREIGN KEY fk (a) REFERENCES u (b) ON DELETE CASCADE)", true},
    {u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u DEFERRABLE)", true},
    {u"CREATE TABLE t (a DECIMAL(10,2) UNSIGNED, b INT(11) ZEROFILL, c INT(10,2))", false},
    {u"CREATE TABLE t (a DOUBLE PRECISION)", false},
    {u"CREATE TABLE t (a FLOAT(7,3), b CHAR, c CHAR(10) ASCII, d ENUM('x', 'y'))", true},
    {u"CREATE TABLE t (a VARCHAR)", false},
    {u"CREATE TABLE t (a SET('a'))", false},
    {u"CREATE TABLE t (a DATETIME(6))", false},
    {u"CREATE TABLE t (a TEXT(100))", false},
    {u"CREATE TABLE t (a mytype, b LONGTEXT, c TIMESTAMP)", true},
    {u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)", true},
    {u"CREATE OR REPLACE FORCE VIEW v (a, b) AS SELECT a, b FROM t WITH CHECK OPTION "
     u"CONSTRAINT c",
     true},
    {u"DROP TEMPORARY TABLE IF EXISTS a, b CASCADE", true},
    {u"DROP INDEX i FORCE", true},
    {u"DROP VIEW v CASCADE CONSTRAINTS", true},
    {u"COMMIT WORK", true},
    {u"ROLLBACK WORK TO SAVEPOINT s", true},
    {u"ROLLBACK FORCE 'x'", true},
    {u"ALTER IGNORE TABLE t ADD COLUMN c INT FIRST, ADD d INT AFTER c", true},
    {u"ALTER TABLE t ADD INDEX (a)", true},
    {u"ALTER TABLE t ADD CONSTRAINT UNIQUE u (a)", true},
    {u"ALTER TABLE t ADD FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE", true},
    {u"ALTER TABLE t ADD (a INT, b INT)", true},
    {u"ALTER TABLE t DROP COLUMN a", false},
    {u"ALTER TABLE t MODIFY a INT", false},
};
// Each table runs through the same ParseResult check under its own suite prefix.
INSTANTIATE_TEST_SUITE_P(Ddl, Accepts, ::testing::ValuesIn(kDdl));

}  // namespace
}  // namespace qs::mysqltest
