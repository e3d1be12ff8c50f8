// Words the printers write without a blank between them (a%b, ||x, -x, t.c, 1..n) must read
// back as the same tokens. Where the two texts would run together into other tokens
// ("%" before "-b" is the operator "%-", "-" before "-1" opens a line comment) one blank
// parts them; everywhere else the layout stays as it was. The check itself, then whole
// statements in every dialect that has them: the output keeps every token, passes the
// facade's output check, and formats to itself.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"
#include "nodes/tokenjoin.h"
#include "printer/printers.h"

namespace qs::facadetest {
namespace {

constexpr TDbVendor AllDialects[] = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};

struct JoinCase {
  const char16_t* Left;
  const char16_t* Right;
  bool Joins;
};

// Pairs that read the same way in every dialect's lexer.
const JoinCase EveryDialect[] = {
    // Operator runs: a longer operator, a comment opener, a sign that stays with its operator;
    // a variable, bind variable or number after an operator starts a token of its own.
    {u"%", u"-b", true},
    {u"a", u"%", false},
    {u"%", u"b", false},
    {u"t.*", u"%", true},
    {u"||", u":x", false},
    {u"||", u":", true},
    {u"||", u"-1", true},
    {u"||", u"-'x'", true},
    {u"||", u".5", false},
    {u"||", u"?", true},
    {u"||", u"'x'", false},
    {u"||", u"b", false},
    {u"-", u"-1", true},
    {u"-", u"~", true},
    {u"-", u"1", false},
    // A '~' that ends a run before an operand is a token of its own, so "=~" printed before
    // an operand reads as "=" and "~"; a '~' before its operand never runs on.
    {u"-", u"~1", false},
    {u"=", u"~x", false},
    {u"=", u"~~(x)", false},
    {u"~", u"~x", false},
    {u"~", u"~", true},
    {u"~", u"x", false},
    {u"~", u"(x)", false},
    {u"~", u"'x'", false},
    {u"=~", u"x", true},
    {u"=~", u"1", true},
    {u"=~", u"(x)", true},
    {u"=~", u"'x'", true},
    {u"=~", u"\"x\"", true},
    {u"/", u"*b", true},
    {u"<", u">", true},
    {u"<", u"=b", true},
    {u"=", u"-1", false},
    // Names, numbers and their periods.
    {u"t", u".", false},
    {u"t.", u"c", false},
    {u"t.", u"*", false},
    {u"1", u".5", true},
    {u"1.", u"5", true},
    {u"t1", u".", false},
    {u"t1.", u"c", false},
    {u"x", u"y", true},
    {u"N", u"'x'", true},
    // A doubled quote is one quote inside one literal; after any other literal nothing runs on.
    {u"'a'", u"'b'", true},
    {u"\"a\"", u"\"b\"", true},
    {u"'a'", u"-1", false},
    {u"[a]", u"[b]", false},
    // A closed comment or a line break ends what came before.
    {u"/* c */", u"*", false},
    {u"-- c\r\n", u"-1", false},
    {u"a ", u"%", false},
    {u"", u"-1", false},
    {u"-", u"", false},
};

TEST(TextsJoin, PairsThatRunTogetherInEveryDialect) {
  InitPrinters();
  for (TDbVendor d : AllDialects) {
    TJoinDialectScope dialect(d);
    for (const JoinCase& c : EveryDialect)
      EXPECT_EQ(TextsJoin(c.Left, c.Right), c.Joins)
          << "dialect " << int(d) << ": [" << Shown(c.Left) << "] [" << Shown(c.Right) << "]";
  }
}

// Pairs whose reading depends on the dialect's own lexer rules.
TEST(TextsJoin, PairsThatDependOnTheDialect) {
  InitPrinters();
  struct Case {
    TDbVendor Dialect;
    JoinCase Pair;
  } cases[] = {
      // A name goes on with @ in MSSQL and MySQL, not in Oracle.
      {dbvMssql, {u"a", u"@b", true}},
      {dbvMysql, {u"a", u"@b", true}},
      {dbvOracle, {u"a", u"@b", false}},
      // A name before a colon is a label in MSSQL, but not before two; "::name" is one
      // token there.
      {dbvMssql, {u"geography", u":", true}},
      {dbvMssql, {u"geography", u"::", false}},
      {dbvMssql, {u"::", u"Point", true}},
      {dbvOracle, {u"x", u":", false}},
      // The outer-join marker exists in Oracle only.
      {dbvOracle, {u"(", u"+)", true}},
      {dbvOracle, {u"(", u"+ )", true}},
      {dbvMssql, {u"(", u"+)", false}},
      {dbvOracle, {u"(", u"+1)", false}},
      // A variable after an operator is a token of its own; "@" is no variable in Oracle,
      // and a variable's sign before it makes another variable.
      {dbvMssql, {u"%", u"@b", false}},
      {dbvMysql, {u"%", u"@b", false}},
      {dbvMsaccess, {u"%", u"@b", false}},
      {dbvOracle, {u"%", u"@b", true}},
      {dbvOracle, {u"%", u"&x", false}},
      {dbvOracle, {u"-", u"&x", false}},
      {dbvOracle, {u"&", u"&x", true}},
      {dbvMssql, {u"@", u"@b", true}},
      // SQL*Plus makes one name of a substitution variable and the name characters written
      // against it, and the period right after its name goes with it.
      {dbvOracle, {u"emp_", u"&yr", true}},
      {dbvOracle, {u"&t", u".", true}},
      {dbvOracle, {u"x&&t", u".c", true}},
      {dbvOracle, {u"&v.", u"x", true}},
      {dbvOracle, {u"&v.", u"1", true}},
      {dbvOracle, {u"&owner.", u".", false}},
      {dbvOracle, {u"t.", u"&c", false}},
      {dbvOracle, {u"&v.x", u".", false}},
      {dbvMssql, {u"&t", u".", false}},
      // A letter q before a string makes a q'...' string in Oracle.
      {dbvOracle, {u"q", u"'{x}'", true}},
      {dbvOracle, {u"q'{x}'", u"y", false}},
      // The backquote quotes names in MySQL; elsewhere it is an operator character.
      {dbvMysql, {u"`a`", u".", false}},
      {dbvMysql, {u"`a`", u"`b`", true}},
      {dbvMysql, {u"`a`.", u"`b`", false}},
      {dbvMssql, {u"`", u"=", true}},
      // '!' is a prefix operator in MySQL only; a bracketed name is an operand in MSSQL.
      {dbvMysql, {u"=", u"!x", false}},
      {dbvMysql, {u"=!", u"x", true}},
      {dbvMssql, {u"=", u"!x", true}},
      {dbvMssql, {u"=~", u"[x]", true}},
      {dbvMssql, {u"~", u"[x]", false}},
      {dbvMysql, {u"=~", u"`x`", true}},
      // Transact-SQL doubles a closing bracket inside a bracketed name: a "]" after one goes
      // into it. MS Access has no such escape.
      {dbvMssql, {u"[a]", u"]", true}},
      {dbvGeneric, {u"[a]", u"]x]", true}},
      {dbvMsaccess, {u"[a]", u"]", false}},
      {dbvMssql, {u"=~", u"[x]]y]", true}},
      // A money constant after a sign stays one token; after "%" or "||" too.
      {dbvMssql, {u"-", u"$45.56", false}},
      {dbvMssql, {u"%", u"$-5", false}},
  };
  for (const Case& c : cases) {
    TJoinDialectScope dialect(c.Dialect);
    EXPECT_EQ(TextsJoin(c.Pair.Left, c.Pair.Right), c.Pair.Joins)
        << "dialect " << int(c.Dialect) << ": [" << Shown(c.Pair.Left) << "] ["
        << Shown(c.Pair.Right) << "]";
  }
  // Without a dialect a pair counts as joined when any lexer joins it.
  EXPECT_TRUE(TextsJoin(u"a", u"@b"));
  EXPECT_TRUE(TextsJoin(u"(", u"+)"));
  EXPECT_FALSE(TextsJoin(u"t.", u"c"));
}

TEST(TextsJoin, AppendApartAddsOneBlankOnlyWhereNeeded) {
  InitPrinters();
  TJoinDialectScope dialect(dbvMssql);
  std::u16string t = u"a";
  AppendApart(t, u"%");
  AppendApart(t, u"@b");
  AppendApart(t, u"%");
  AppendApart(t, u"-c");
  EXPECT_EQ(Shown(t), "a%@b% -c");
  t = u"t";
  AppendApart(t, u".");
  AppendApart(t, u"c");
  EXPECT_EQ(Shown(t), "t.c");
}

// Formats Input in Dialect: the output holds Expected (when given), keeps every token, passes
// the facade's check, and formats to itself.
void ExpectKeptAndStable(TDbVendor Dialect, const std::u16string& Input, const char16_t* Expected) {
  SCOPED_TRACE(testing::Message() << "dialect " << int(Dialect) << ": " << Shown(Input));
  auto once = FacadeOver(Dialect, Input);
  once->PrettyPrint();
  const std::u16string out = Output(*once);
  EXPECT_TRUE(KeepsEveryToken(*once));
  if (Expected) {
    EXPECT_NE(out.find(Expected), std::u16string::npos) << Shown(out);
  }
  auto twice = FacadeOver(Dialect, out);
  twice->PrettyPrint();
  EXPECT_EQ(Shown(Output(*twice)), Shown(out));
}

struct StatementCase {
  std::vector<TDbVendor> Dialects;
  const char16_t* Input;
  const char16_t* Expected;  // text the output holds; nullptr: only the checks
};

const std::vector<TDbVendor> Every = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};
const std::vector<TDbVendor> MssqlLike = {dbvMssql, dbvGeneric};

// The modulo operator, which the layout writes without blanks.
const StatementCase Modulo[] = {
    {MssqlLike, u"select a % b from t", u"a%b"},
    {MssqlLike, u"select a % @b from t", u"a%@b"},
    {MssqlLike, u"select a % @@rowcount from t", u"a%@@ROWCOUNT"},
    {MssqlLike, u"select a % -b from t", u"a% -b"},
    {MssqlLike, u"select a % +b from t", u"a% +b"},
    {MssqlLike, u"select a % :b from t", u"a%:b"},
    {MssqlLike, u"select a % .5 from t", u"a%.5"},
    {MssqlLike, u"select a % #b from t", nullptr},
    {MssqlLike, u"select t.* % 2 from t", u"t.* %2"},
    {MssqlLike, u"update t set a = b % -c where d % @e = 0", nullptr},
    {MssqlLike, u"if @a % -1 = 0 print @b % @c", nullptr},
    {MssqlLike, u"set @x = @y % -@z", nullptr},
};

// Concatenation, which starts a new line and takes no blank after it.
const StatementCase Concatenation[] = {
    {Every, u"select a || b from t", u"||b"},
    {Every, u"select a || :x from t", u"||:x"},
    {Every, u"select a || -1 from t", u"|| -1"},
    {Every, u"select a || -'x' from t", u"|| -'x'"},
    {Every, u"select a || .5 from t", u"||.5"},
    {Every, u"select a || @x from t", nullptr},
    {{dbvMssql, dbvMysql, dbvMsaccess, dbvGeneric}, u"select a || @@x from t", nullptr},
    {{dbvOracle}, u"select a || &x from dual;", u"||&x"},
    {{dbvOracle}, u"begin\n  v := a || :x || -1;\nend;\n/\n", u"||:x"},
    {Every, u"select f(a || -b, 1) from t", nullptr},
    {Every, u"select a from t where b = c || -d", nullptr},
};

// Signs, which stick to their operand.
const StatementCase Signs[] = {
    {Every, u"select -b from t", u"-b"},
    {Every, u"select - -1 from t", u"- -1"},
    {Every, u"select - -b, + -b from t", u"- -b"},
    {MssqlLike, u"select - ~b from t", u"- ~"},
    {MssqlLike, u"select -~b, a%~b, a%~~(b), a||~[b] from t", u"a% ~ ~ (b)"},
    {Every, u"select a||~b, a||~'x', a||~~1 from t", u"|| ~ b"},
    {{dbvMysql}, u"select a||!b, a||!!(b), -!b from t", u"|| ! b"},
    {Every, u"select a from t where b = - -c", u"- -c"},
    {Every, u"update t set a = - -1", u"- -1"},
    {Every, u"insert into t (a) values (- -1)", u"- -1"},
    {{dbvOracle}, u"begin\n  x := - -1;\nend;\n/\n", u"- -1"},
    {MssqlLike, u"set @x = - -@y", u"- -@y"},
    {MssqlLike, u"print - -1", u"- -1"},
    {MssqlLike, u"select - #t.c from #t", nullptr},
};

// Words around a period, a pair of colons, an outer-join marker or a FOR loop's "..".
const StatementCase NamesAndRanges[] = {
    {Every, u"select t.c, s.t.c from s.t", u"s.t.c"},
    {Every, u"select t.* from t", u"t.*"},
    {Every, u"select t1.c1, t1.* from t1", u"t1.c1"},
    {{dbvMysql}, u"select `d`.`t`.c, d1.`t` from `d`.`t`", u"`d`.`t`.c"},
    {MssqlLike, u"select geography :: Point(1, 2, 3) from t", nullptr},
    {MssqlLike, u"select geography::Point(1, 2, 3) from t", u"geography::Point"},
    {{dbvOracle}, u"select * from a, b where a.x (+) = b.y and a.z(+)=-b.w;", nullptr},
    {{dbvOracle}, u"begin\n  for i in 1 .. :n loop null; end loop;\nend;\n/\n", u"1..:n"},
    {{dbvOracle}, u"begin\n  for i in reverse a .. -1 loop null; end loop;\nend;\n/\n", u"a..-1"},
    {{dbvOracle}, u"begin\n  for i in 1..10 loop null; end loop;\nend;\n/\n", u"1..10"},
    {{dbvOracle}, u"begin\n  y := 2 * * 3;\nend;\n/\n", u"2 * * 3"},
};

void RunTable(const StatementCase* Begin, const StatementCase* End) {
  FmtOptGuard guard;
  for (const StatementCase* c = Begin; c != End; ++c)
    for (TDbVendor d : c->Dialects) ExpectKeptAndStable(d, c->Input, c->Expected);
}

TEST(JoinApart, ModuloKeepsItsNeighboursApart) { RunTable(std::begin(Modulo), std::end(Modulo)); }

TEST(JoinApart, ConcatenationKeepsTheNextWordApart) {
  RunTable(std::begin(Concatenation), std::end(Concatenation));
}

TEST(JoinApart, SignsKeepTheirOperandApart) { RunTable(std::begin(Signs), std::end(Signs)); }

TEST(JoinApart, NamesAndRangesKeepTheirParts) {
  RunTable(std::begin(NamesAndRanges), std::end(NamesAndRanges));
}

}  // namespace
}  // namespace qs::facadetest
