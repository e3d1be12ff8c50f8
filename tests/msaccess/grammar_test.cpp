// Which MS Access statements the grammar accepts, where it reports the error when it does
// not, and what the driver's report carries.
#include <gtest/gtest.h>

#include "msaccess_support.h"
#include "parse/parserfactory.h"

namespace qs::msaccesstest {
namespace {

// A null ErrorAt means the statement must be accepted; otherwise it is the token text the single
// report must name.
struct Case {
  const char16_t* Sql;
  const char16_t* ErrorAt;  // nullptr: accepted; else the reported token text
};

// For a case that should pass, the failure message shows the first report's token, or Parsed's
// Failure text when there is no report. A rejected case needs Result 1 and exactly one report
// naming the expected token.
void ExpectCases(const std::vector<Case>& Cases) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    Parsed p(c.Sql);
    if (!c.ErrorAt) {
      EXPECT_TRUE(p.Accepted()) << (p.Errors.empty() ? Narrow(p.Failure)
                                                     : Narrow(p.Errors[0].TokenText));
      continue;
    }
    EXPECT_EQ(p.Result, 1);
    ASSERT_EQ(p.Errors.size(), 1u);
    EXPECT_EQ(Narrow(p.Errors[0].TokenText), Narrow(c.ErrorAt));
  }
}

// Whether a keyword may stand as a name depends on where it is. "percent" works as a column alias
// but not as a bare table alias or as a column. "inner" needs AS as a table alias, or the parser
// reads on for a join and stops at end of input.
TEST(MsaccessGrammar, KeywordsThatMayStandAsNames) {
  ExpectCases({
      {u"SELECT count FROM t", nullptr},
      {u"SELECT max(a) FROM t", nullptr},
      {u"SELECT guid FROM date", nullptr},
      {u"SELECT left(a, 2) FROM t", nullptr},
      {u"SELECT a percent FROM t", nullptr},
      {u"SELECT a AS percent FROM t", nullptr},
      {u"SELECT a FROM t AS inner", nullptr},
      {u"SELECT a FROM t percent", u"percent"},
      {u"SELECT a FROM t inner", u"end of input"},
      {u"SELECT percent FROM t", u"percent"},
      {u"SELECT a AS text FROM t", u"text"},
      {u"SELECT t.order FROM t", nullptr},
      {u"SELECT order.a FROM t", nullptr},
      {u"SELECT type FROM t", nullptr},
      {u"SELECT a FROM order", nullptr},
      {u"SELECT select FROM t", u"select"},
      {u"SELECT a FROM t AS from", u"from"},
  });
}

// Queries the grammar takes and forms it refuses. The reported token is where parsing stopped, for
// example the SELECT after INTERSECT or UPDATE after FOR.
TEST(MsaccessGrammar, Queries) {
  ExpectCases({
      {u"SELECT 1", nullptr},
      {u"SELECT DISTINCTROW a FROM t", nullptr},
      {u"SELECT DISTINCT ON (a, b) c FROM t", nullptr},
      {u"SELECT UNIQUE a FROM t", nullptr},
      {u"SELECT TOP 10 PERCENT a FROM t", nullptr},
      {u"SELECT *, t.* FROM t", nullptr},
      {u"SELECT a INTO b FROM t WHERE c GROUP BY a, d HAVING count(*) > 1", nullptr},
      {u"SELECT a FROM t WITH (x)", nullptr},
      {u"SELECT a FROM t (x) y", nullptr},
      {u"SELECT a FROM t y (x)", nullptr},
      {u"SELECT a FROM (SELECT b FROM u) AS v", nullptr},
      {u"SELECT a FROM t LEFT OUTER JOIN u ON t.a = u.a RIGHT JOIN v ON 1 = 1", nullptr},
      {u"SELECT a FROM (t INNER JOIN u ON x) AS j", nullptr},
      {u"SELECT a FROM ((t INNER JOIN u ON x) INNER JOIN v ON y)", nullptr},
      {u"SELECT a FROM t FULL JOIN u ON x", nullptr},
      {u"SELECT a FROM t UNION ALL SELECT b FROM u UNION SELECT c FROM v ORDER BY 1 DESC, 2", nullptr},
      {u"((SELECT a FROM t)) ORDER BY a", nullptr},
      {u"SELECT a FROM t; SELECT b FROM u;", nullptr},
      {u"SELECT a FROM t INTERSECT SELECT b FROM u", u"SELECT"},
      {u"SELECT a FROM t FOR UPDATE", u"UPDATE"},
      {u"SELECT a FROM t ORDER BY a NULLS FIRST", u"NULLS"},
      {u"SELECT a AND b FROM t", u"AND"},
      {u"SELECT (a AND b) FROM t", nullptr},
  });
}

// A second < or LIKE is reported because those do not chain, while "=" chains.
TEST(MsaccessGrammar, Expressions) {
  ExpectCases({
      {u"SELECT a FROM t WHERE a < b < c", u"<"},
      {u"SELECT a FROM t WHERE a LIKE b LIKE c", u"LIKE"},
      {u"SELECT a FROM t WHERE a = b = c AND NOT d IS NOT NULL", nullptr},
      {u"SELECT a FROM t WHERE x NOT BETWEEN 1 AND 2 AND y NOT IN (1, 2)", nullptr},
      {u"SELECT a FROM t WHERE x NOT LIKE 'a%' OR y IN (SELECT b FROM u)", nullptr},
      {u"SELECT a FROM t WHERE x > ANY (SELECT b FROM u) AND y <= ALL (1, 2)", nullptr},
      {u"SELECT a FROM t WHERE (a, b) IN (SELECT c, d FROM u)", nullptr},
      {u"SELECT a FROM t WHERE (a, b) NOT IN (SELECT c, d FROM u)", nullptr},
      {u"SELECT a FROM t WHERE (a, b) = SOME (SELECT c, d FROM u)", nullptr},
      {u"SELECT a FROM t WHERE (a, b) = (c, d)", nullptr},
      {u"SELECT a FROM t WHERE EXISTS (SELECT b FROM u)", nullptr},
      {u"SELECT a FROM t WHERE a % NULL = 1 AND b ^ -c = 2 AND a || NULL", nullptr},
      // A postfix % or ^ ends before ORDER, LEFT and JOIN; after || the word ORDER starts
      // the right operand, while LEFT and JOIN still end the postfix form.
      {u"SELECT a FROM t WHERE a % ORDER BY a", nullptr},
      {u"SELECT a FROM t WHERE a || ORDER BY a", u"BY"},
      {u"SELECT a FROM t JOIN u ON x ^ LEFT JOIN v ON y", nullptr},
      {u"SELECT a FROM t JOIN u ON x || JOIN v ON y", nullptr},
      {u"SELECT a FROM t WHERE a LIKE b ESCAPE c", u"ESCAPE"},
      {u"SELECT a FROM t WHERE a IS OF (x)", u"OF"},
      // CASE is a column and WHEN its alias here.
      {u"SELECT CASE WHEN a = 1 THEN 1 END FROM t", u"a"},
      {u"SELECT a FROM t WHERE a AT TIME ZONE b", u"AT"},
      {u"SELECT EXTRACT(YEAR FROM d) FROM t", u"FROM"},
      {u"SELECT EXTRACT(d) FROM t", nullptr},
      {u"SELECT count(DISTINCT a), f(), g(ALL b, c), @v(1) FROM t", nullptr},
      {u"SELECT a FROM db..t", nullptr},
      {u"SELECT a.b.* FROM t", nullptr},
      {u"SELECT a FROM t WHERE b = :p", nullptr},
  });
}

// DELETE * and RETURNING are each refused at their first unexpected token.
TEST(MsaccessGrammar, DataManipulation) {
  ExpectCases({
      {u"INSERT t VALUES (1)", nullptr},
      {u"INSERT INTO t (a, b) VALUES (1, 'x')", nullptr},
      {u"INSERT INTO t SELECT a FROM s", nullptr},
      {u"INSERT INTO (SELECT a FROM s) VALUES (1)", nullptr},
      {u"UPDATE t1, t2 SET a = 1, t2.b = b + 1 FROM t3 WHERE b = 2", nullptr},
      {u"UPDATE t SET @v = 1", nullptr},
      {u"UPDATE t SET (a, b) = (c, d)", nullptr},
      {u"UPDATE t SET (a) = (SELECT b FROM u)", nullptr},
      {u"DELETE FROM t WHERE a = 1", nullptr},
      {u"DELETE t FROM s WHERE a = 1", nullptr},
      {u"DELETE * FROM t", u"*"},
      {u"INSERT INTO t VALUES (1) RETURNING a", u"RETURNING"},
  });
}

// COUNTER, STRING and ALPHANUMBERIC are refused as type names, and TEXT, INTEGER and IEEEDOUBLE
// refuse a length. CHECK, DEFAULT, ON DELETE CASCADE and TEMPORARY are not taken either.
TEST(MsaccessGrammar, DataDefinition) {
  ExpectCases({
      {u"CREATE TABLE t (a INT NOT NULL UNIQUE, CONSTRAINT pk PRIMARY KEY (a, b))", nullptr},
      {u"CREATE TABLE t (a COUNTER)", u"COUNTER"},
      {u"CREATE TABLE t (a STRING)", u"STRING"},
      {u"CREATE TABLE t (a ALPHANUMBERIC)", u"ALPHANUMBERIC"},
      {u"CREATE TABLE t (a TEXT(50))", u"("},
      {u"CREATE TABLE t (a INTEGER(4))", u"("},
      {u"CREATE TABLE t (a IEEEDOUBLE(8))", u"("},
      {u"CREATE TABLE t (a FLOAT4(7), b CHAR(10), c VARCHAR, d NUMERIC(10, 2), e NUMBER)", nullptr},
      {u"CREATE TABLE t (a TIMESTAMP(3), b DATE, c TIME, d MEMO, e YESNO, f mytype)", nullptr},
      {u"CREATE TABLE t (a INT CHECK (a > 0))", u"CHECK"},
      {u"CREATE TABLE t (a INT DEFAULT 1)", u"DEFAULT"},
      // A parenthesised name list wants AS query.
      {u"CREATE TABLE t (a)", u"end of input"},
      {u"CREATE TABLE t (a INT REFERENCES u (b) ON DELETE SET NULL ON UPDATE SET NULL)", nullptr},
      {u"CREATE TABLE t (a INT REFERENCES u ON DELETE CASCADE)", u"CASCADE"},
      {u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u (b))", nullptr},
      {u"CREATE TABLE t AS SELECT a FROM u", nullptr},
      {u"CREATE TABLE t (a, b) AS SELECT a, b FROM u", nullptr},
      {u"CREATE TEMPORARY TABLE t (a INT)", u"TEMPORARY"},
      {u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)", nullptr},
      {u"CREATE INDEX i ON t (f(a, b))", nullptr},
      {u"CREATE INDEX i ON t f(a, b)", u"f"},
      {u"DROP TABLE s.t", nullptr},
      {u"DROP INDEX i", nullptr},
      {u"DROP TABLE t CASCADE", u"CASCADE"},
      {u"DROP INDEX i ON t", u"ON"},
  });
}

// A statement starting with FROM fails at that token. The hint begins with "; " and names each
// word a statement may start with, each set off by spaces.
TEST(MsaccessGrammar, StatementThatCannotStartListsTheStatementWords) {
  Parsed p(u"FROM t");
  EXPECT_EQ(p.Result, 1);
  ASSERT_EQ(p.Errors.size(), 1u);
  const std::string hint = Narrow(p.Errors[0].Hint);
  EXPECT_EQ(hint.rfind("; ", 0), 0u) << hint;
  for (const char* word : {"(", "CREATE", "DELETE", "DROP", "INSERT", "SELECT", "UPDATE"})
    EXPECT_NE(hint.find(std::string(" ") + word + " "), std::string::npos) << word << " in " << hint;
  EXPECT_EQ(Narrow(p.Errors[0].TokenText), "FROM");
  EXPECT_EQ(p.Errors[0].Line, 1);
  EXPECT_EQ(p.Errors[0].Column, 5);  // just past the token
  EXPECT_EQ(p.Parser.RootNode, nullptr);
}

// At the end of input, the report names "end of input" and the hint lists IDENTIFIER among what
// could follow FROM.
TEST(MsaccessGrammar, ErrorAtTheEndNamesTheEndOfInput) {
  Parsed p(u"SELECT a FROM");
  EXPECT_EQ(p.Result, 1);
  ASSERT_EQ(p.Errors.size(), 1u);
  EXPECT_EQ(Narrow(p.Errors[0].TokenText), "end of input");
  EXPECT_NE(Narrow(p.Errors[0].Hint).find("IDENTIFIER"), std::string::npos);
}

// Blank or semicolon-only input gives no report and no root. Result is checked only for ";", since
// the prefix test below expects empty text to return 1.
TEST(MsaccessGrammar, EmptyStatementListsAreAccepted) {
  for (const char16_t* sql : {u";", u"", u"  -- nothing\n", u";;"}) {
    SCOPED_TRACE(Narrow(sql));
    Parsed p(sql);
    EXPECT_TRUE(p.Errors.empty());
    EXPECT_EQ(p.Parser.RootNode, nullptr);
  }
  EXPECT_EQ(Parsed(u";").Result, 0);
}

// ":p" reaches the grammar as an identifier, and the changed code stays in the token afterwards.
TEST(MsaccessGrammar, BindVariableStandsAsAnIdentifier) {
  Parsed p(u"SELECT :p FROM t");
  ASSERT_TRUE(p.Accepted());
  TSourceToken* bind = p.Token(u":p");
  ASSERT_NE(bind, nullptr);
  EXPECT_EQ(bind->TokenCode, tkIdentifier);  // the reader's change stays in the token
}

// The handler gets the offending token, the vendor and the expected words before any report is
// made. Setting aopContinue with no rollback skips "c", so the parse succeeds.
TEST(MsaccessGrammar, RepairEventSeesTheErrorFirstAndMayGoOn) {
  struct Offer {
    TSourceToken* Token;
    int32_t DbVendor;
    std::u16string Expected;
  };
  std::vector<Offer> offers;
  // skipOnce installs the error handler on the parser it is given.
  auto skipOnce = [&](TLzParserMsaccessSql& Parser) {
    Parser.OnParserTokenError = [&](TComponent*, TSourceToken*& Token, int32_t DbVendor,
                                    const std::u16string& Expected, TActionOnParseError& Action,
                                    int32_t& RollbackTokens, bool&) {
      offers.push_back({Token, DbVendor, Expected});
      Action = aopContinue;  // the offending token is passed over
      RollbackTokens = 0;
    };
  };
  Parsed p(u"SELECT a b c FROM t", skipOnce);
  EXPECT_TRUE(p.Accepted());
  ASSERT_EQ(offers.size(), 1u);
  // "a b" reads as a column with its alias, so "c" is the first token that cannot follow.
  EXPECT_EQ(offers[0].Token, p.Token(u"c"));
  EXPECT_EQ(offers[0].DbVendor, dbvMsaccess);
  EXPECT_NE(Narrow(offers[0].Expected).find("FROM "), std::string::npos);

  // Refused, the error is reported as usual.
  offers.clear();
  // A handler that leaves Action untouched still sees the error once, and the usual single report
  // follows.
  Parsed refused(u"SELECT a b c FROM t", [&](TLzParserMsaccessSql& Parser) {
    Parser.OnParserTokenError = [&](TComponent*, TSourceToken*& Token, int32_t,
                                    const std::u16string&, TActionOnParseError&, int32_t&,
                                    bool&) { offers.push_back({Token, 0, u""}); };
  });
  EXPECT_EQ(refused.Result, 1);
  EXPECT_EQ(offers.size(), 1u);
  ASSERT_EQ(refused.Errors.size(), 1u);
  EXPECT_EQ(Narrow(refused.Errors[0].TokenText), "c");
}

// Cutting a statement anywhere gives at most one report and never more than a failed parse.
TEST(MsaccessGrammar, EveryPrefixOfAStatementEndsCleanly) {
  // Long statements that touch many rules; each one is cut at every length from 0 up to its full
  // size.
  const std::u16string statements[] = {
      u"SELECT DISTINCT TOP 5 PERCENT a, t.*, count(*) AS n INTO x FROM (t LEFT JOIN u ON "
      u"t.a = u.a) AS j, (SELECT b FROM v) w WHERE a NOT BETWEEN 1 AND 2 AND (a, b) IN "
      u"(SELECT c, d FROM e) GROUP BY a HAVING count(*) > 1 UNION ALL (SELECT 1) ORDER BY 1",
      u"UPDATE t SET (a, b) = (1, 2), @v = 3 FROM u WHERE EXISTS (SELECT 1)",
      u"CREATE TABLE t (a NUMERIC(10, 2) CONSTRAINT n NOT NULL REFERENCES u (b) ON DELETE SET "
      u"NULL, CONSTRAINT k FOREIGN KEY (a) REFERENCES v ON UPDATE SET NULL ON DELETE SET NULL)",
      u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC); DROP TABLE db..t",
  };
  for (const std::u16string& sql : statements) {
    for (size_t cut = 0; cut <= sql.size(); ++cut) {
      SCOPED_TRACE(Narrow(sql.substr(0, cut)));
      Parsed p(sql.substr(0, cut));
      // For every prefix, Failure stays empty and at most one report is made.
      EXPECT_TRUE(p.Failure.empty());
      EXPECT_LE(p.Errors.size(), 1u);
      // A blank input fails without a report; a report always fails the parse.
      EXPECT_EQ(p.Result, p.Errors.empty() && cut > 0 ? 0 : 1);
    }
  }
}

// The factory for dbvMsaccess makes the MS Access SQL parser and offers no PL/SQL parser.
TEST(MsaccessGrammar, FactoryMakesTheMsaccessParser) {
  TLzParserFactory factory(dbvMsaccess);
  EXPECT_NE(dynamic_cast<TLzParserMsaccessSql*>(factory.CreateSqlParser().get()), nullptr);
  EXPECT_EQ(factory.CreatePlsqlParser(), nullptr);
}

// ParserKind is pinned at 8. Resetting TokenCursor to 0 lets Parse run again over the same tokens
// and build a root again.
TEST(MsaccessGrammar, ParserReportsItsKindAndRepeatsCleanly) {
  Parsed p(u"SELECT a FROM t");
  EXPECT_EQ(p.Parser.ParserKind, 8);
  ASSERT_TRUE(p.Accepted());
  EXPECT_NE(p.Parser.RootNode, nullptr);
  // A second parse over the same tokens starts from scratch.
  p.Parser.TokenCursor = 0;
  EXPECT_EQ(p.Parser.Parse(), 0);
  EXPECT_NE(p.Parser.RootNode, nullptr);
}

}  // namespace
}  // namespace qs::msaccesstest
