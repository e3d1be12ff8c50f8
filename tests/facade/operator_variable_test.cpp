// Variables written directly against an operator: formatted in every dialect, each variable,
// bind and substitution variable comes back as one token with its own text, valid SQL is
// formatted rather than refused, and the output formats to itself. Also the independent
// scanner that the output checks use to find the variables of an input.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"
#include "variable_scan.h"

namespace qs::facadetest {
namespace {

TEST(VariableScanner, FindsEachDialectsVariablesOutsideQuotesAndComments) {
  struct Case {
    TDbVendor Dialect;
    const char16_t* Text;
    std::vector<std::u16string> Variables;
  };
  const Case cases[] = {
      {dbvMssql, u"set @r=@a%@b+@@ROWCOUNT-:p*@1", {u"@r", u"@a", u"@b", u"@@ROWCOUNT", u":p", u"@1"}},
      {dbvMssql, u"select '@a', [@b], \"@c\", x@y /* @d /* @e */ @f */ -- @g\n, @h", {u"@h"}},
      // "]]" stands for "]" inside a bracketed name.
      {dbvMssql, u"select [a]]@b], [c]]]], @d], @e", {u"@e"}},
      // A label takes its colon; "name::name" and "::name" are names; colons otherwise pair up.
      {dbvMssql, u"lbl: a::b, x=::fn, y:::z, u:: 1, c: :d", {u":d"}},
      {dbvGeneric, u"#t.a=@v and $x=:y", {u"@v", u":y"}},
      {dbvOracle, u"v:='a'||:new.name||&&s||&t||&&&u||:p#1 -- :c\n|| x@y ||:=", {u":new", u"&&s", u"&t", u"&&u", u":p#1"}},
      {dbvOracle, u"a:::x, b::y, q'[&v :w]' 'x' \"&z\" [:w]", {u":x", u":w"}},
      // A substitution variable written against name characters is part of the one name.
      {dbvOracle, u"select emp_&yr, &t._x, &a&b, &&c., 1&e, t.&d from &o..t",
       {u"emp_&yr", u"&t._x", u"&a&b", u"&&c.", u"1&e", u"&d", u"&o."}},
      // A SQL*Plus command line ends its open string at the line end.
      {dbvOracle, u"prompt it's :a\nselect ':b', :c from dual;\nexecute immediate ':d' || :e;",
       {u":c", u":e"}},
      // One that ends in "-", a string's or comment's too, goes on to the next line.
      {dbvOracle, u"prompt 'x :a -\n:b' :c\nrem /* -\n:d' :e\nselect :f from dual;", {u":b", u":d", u":f"}},
      // An empty line after it ends it; a CR LF pair ends one line.
      {dbvOracle, u"prompt x -\r\n:a' -\r\n\r\n:b' :c", {u":a", u":b"}},
      // Inside a PL/SQL unit no word is a command: the string spans lines; after "/" it is.
      {dbvOracle,
       u"begin\n  null;\n  exit when s = 'p\n:q' || :r;\nend;\n/\nprompt it's :a\n"
       u"create or replace procedure p is begin\nnull;\nexit when :s = 'x\n:t';\nend;\n/\n",
       {u":r", u":s"}},
      {dbvMysql, u"a%@b, @p1, @1, `@c`, @@version # @d\n, a@b, :x", {u"@b", u"@p", u"@@version", u":x"}},
      {dbvMsaccess, u"d=#1/1/2000# and e=@v and f=:p and [@w] and #t=@1", {u"@v", u":p"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dialect " << int(c.Dialect) << ": " << Shown(c.Text));
    EXPECT_EQ(VariablesIn(c.Dialect, c.Text), c.Variables);
    // The facade reads each of them as one token too.
    auto f = FacadeOver(c.Dialect, c.Text);
    f->PrettyPrint();
    EXPECT_TRUE(KeepsEveryToken(*f));
  }
}

// Formats Input: the output keeps every token and variable, holds Holds (when given), has no
// error entry (when Valid) and formats to itself.
void ExpectFormatsWhole(TDbVendor Dialect, const std::u16string& Input, bool Valid,
                        const char16_t* Holds = nullptr) {
  SCOPED_TRACE(testing::Message() << "dialect " << int(Dialect) << ": " << Shown(Input));
  auto once = FacadeOver(Dialect, Input);
  once->PrettyPrint();
  const std::u16string out = Output(*once);
  EXPECT_TRUE(KeepsEveryToken(*once));
  if (Valid) {
    EXPECT_EQ(once->ErrorCount, 0) << Shown(out);
  }
  if (Holds) {
    EXPECT_NE(out.find(Holds), std::u16string::npos) << Shown(out);
  }
  auto twice = FacadeOver(Dialect, out);
  twice->PrettyPrint();
  EXPECT_EQ(Shown(Output(*twice)), Shown(out));
}

TEST(OperatorVariables, VariablesAgainstAnOperatorStayWhole) {
  FmtOptGuard guard;
  struct Case {
    TDbVendor Dialect;
    const char16_t* Input;
    const char16_t* Holds;
    bool Valid = true;
  };
  const Case cases[] = {
      {dbvOracle,
       u"create or replace trigger trg before insert on t for each row\nbegin\n"
       u"  v := 'a'||:new.name;\nend;\n/\n",
       u":new."},
      {dbvOracle, u"select 'x'||&&v from dual;", u"&&v"},
      {dbvMssql, u"set @r = @a%@b", u"@b"},
      {dbvMssql, u"select a from t where flags&@mask = 1", u"@mask"},
      {dbvMssql, u"SET @x = ~@y", u"@y"},
      // The MySQL grammar has no "%": the statement is kept as written.
      {dbvMysql, u"select a%@b from t;", u"a%@b", false},
      {dbvMysql, u"select a&@b, a*-@c from t;", u"@b"},
      {dbvGeneric, u"select a%@b, a||:c from t", u"@b"},
      {dbvMsaccess, u"select a from t where b=@v and d>=#1/1/2000#", u"#1/1/2000#"},
      {dbvMssql, u"select a.x from a join #t on a.id=#t.id", u"#t.id"},
      {dbvMssql, u"select -.5, a*.5 from t", u".5"},
      {dbvOracle, u"select a from t where b=-.5;", u".5"},
  };
  for (const Case& c : cases) ExpectFormatsWhole(c.Dialect, c.Input, c.Valid, c.Holds);
}

TEST(OperatorVariables, SignedVariablesAreFormattedNotRefused) {
  FmtOptGuard guard;
  struct Case {
    TDbVendor Dialect;
    const char16_t* Input;
  };
  const Case cases[] = {
      {dbvMssql, u"select a from t where b=-@v"},
      {dbvMssql, u"select a from t where c<>-@p"},
      {dbvMssql, u"select a from t where c=+@v"},
      {dbvMssql, u"set @x=-@y"},
      {dbvGeneric, u"select a from t where b=-@v"},
      {dbvOracle, u"select a from t where b=-:x;"},
      {dbvOracle, u"begin\n  y := a*-:x;\nend;\n/\n"},
      {dbvMysql, u"select a from t where b=-@v;"},
      {dbvMsaccess, u"select a from t where b=-@v;"},
  };
  for (const Case& c : cases) ExpectFormatsWhole(c.Dialect, c.Input, true);
}

// Every operator of an expression, every sign and every kind of variable of a dialect, with
// no blank between them, in a statement the dialect's grammar takes.
TEST(OperatorVariables, EveryOperatorSignAndVariable) {
  FmtOptGuard guard;
  struct Dialect {
    std::vector<TDbVendor> Vendors;
    std::u16string Before, After;
    std::vector<std::u16string> Operators, Signs, Variables;
  };
  const Dialect dialects[] = {
      {{dbvMssql, dbvGeneric},
       u"select a from t where b",
       u" = 1",
       {u"+", u"-", u"*", u"/", u"%", u"&", u"|", u"^", u"||"},
       {u"", u"+", u"-", u"~"},
       {u"@v", u"@@ROWCOUNT", u":x"}},
      {{dbvMssql, dbvGeneric},
       u"select a from t where b",
       u"",
       {u"=", u"<>", u"!=", u"<", u">", u"<=", u">="},
       {u"", u"+", u"-", u"~"},
       {u"@v", u"@@ROWCOUNT", u":x"}},
      {{dbvOracle},
       u"select a from t where b",
       u";",
       {u"=", u"<>", u"!=", u"^=", u"<", u">", u"<=", u">="},
       {u"", u"+", u"-"},
       {u":x", u":new.c", u"&v", u"&&v"}},
      {{dbvOracle},
       u"begin\n  y := a",
       u";\nend;\n/\n",
       {u"+", u"-", u"*", u"/", u"||", u"**"},
       {u"", u"+", u"-"},
       {u":x", u":new.c", u"&v", u"&&v"}},
      {{dbvMysql},
       u"select a from t where b",
       u";",
       {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"+", u"-", u"*", u"/", u"%", u"&", u"|",
        u"^", u"||", u"&&"},
       {u"", u"+", u"-", u"~"},
       {u"@v", u"@@version", u":x"}},
      {{dbvMsaccess},
       u"select a from t where b",
       u";",
       {u"=", u"<>", u"<", u">", u"<=", u">=", u"+", u"-", u"*", u"/", u"&"},
       {u"", u"+", u"-"},
       {u"@v", u":x"}},
  };
  for (const Dialect& d : dialects)
    for (TDbVendor v : d.Vendors)
      for (const std::u16string& op : d.Operators)
        for (const std::u16string& sign : d.Signs)
          for (const std::u16string& var : d.Variables) {
            if (op.ends_with(u"-") && sign == u"-") continue;  // "--" opens a comment
            ExpectFormatsWhole(v, d.Before + op + sign + var + d.After, true);
          }
}

// A '~' written against the operator before it ("=~", "<>~", "-~"), which no dialect has as
// an operator of its own, and MySQL's '!' likewise: formatted, not refused, with the prefix
// operator as a token of its own.
TEST(OperatorPrefixes, PrefixAfterAnOperatorIsFormattedNotRefused) {
  FmtOptGuard guard;
  struct Case {
    std::vector<TDbVendor> Dialects;
    const char16_t* Input;
    const char16_t* Holds;
  };
  const std::vector<TDbVendor> all = {dbvMssql, dbvGeneric, dbvMysql};
  const Case cases[] = {
      {all, u"update t set flags=~flags", u"= ~"},
      {all, u"update t set b=~~c where d=~(e)", u"= ~ ~"},
      {{dbvMssql}, u"set b=~~c", u"= ~ ~"},
      {{dbvMssql}, u"set @b=~~@c", u"= ~ ~"},
      {{dbvMssql}, u"declare @m int\nset @m=~(@m|4)", u"= ~"},
      {all, u"select a from t where a=~(x)", u"= ~"},
      {all, u"select a=~1, b&~c, d|~'x', ~~e from t", u"& ~"},
      {all, u"select a from t where b<>~c and d=-~e and f*~g>=~1", u"<> ~"},
      {{dbvMssql, dbvGeneric}, u"select a%~b, a^~[c] from t where d!=~e", u"^ ~"},
      {{dbvMysql}, u"select a from t where b=!c and !!d and e<>!f", u"= !"},
      {{dbvMysql}, u"update t set a=!b, c=~`d`", u"= !"},
  };
  for (const Case& c : cases)
    for (TDbVendor d : c.Dialects) ExpectFormatsWhole(d, c.Input, true, c.Holds);
}

// Every operator of an expression, then one or two '~' (or a sign and a '~'), then an
// operand, with no blank between them.
TEST(OperatorPrefixes, EveryOperatorTildeAndOperand) {
  FmtOptGuard guard;
  struct Dialect {
    std::vector<TDbVendor> Vendors;
    std::u16string Before, After;
    std::vector<std::u16string> Operators;
  };
  const Dialect dialects[] = {
      {{dbvMssql, dbvGeneric},
       u"select a from t where b",
       u" = 1",
       {u"+", u"-", u"*", u"/", u"%", u"&", u"|", u"^", u"||"}},
      {{dbvMssql, dbvGeneric, dbvMysql},
       u"select a from t where b",
       u"",
       {u"=", u"<>", u"!=", u"<", u">", u"<=", u">="}},
      {{dbvMysql}, u"select a from t where b", u" = 1;", {u"+", u"-", u"*", u"/", u"&", u"|", u"||", u"&&"}},
      {{dbvMssql, dbvGeneric, dbvMysql}, u"update t set b", u"", {u"="}},
  };
  const std::u16string prefixes[] = {u"~", u"~~", u"-~"};
  const std::u16string operands[] = {u"x", u"1", u"(x)", u"'x'", u"@v"};
  for (const Dialect& d : dialects)
    for (TDbVendor v : d.Vendors)
      for (const std::u16string& op : d.Operators)
        for (const std::u16string& prefix : prefixes)
          for (const std::u16string& operand : operands) {
            if (op.ends_with(u"-") && prefix.starts_with(u"-")) continue;  // "--" opens a comment
            ExpectFormatsWhole(v, d.Before + op + prefix + operand + d.After, true);
          }
}

}  // namespace
}  // namespace qs::facadetest
