// Operator runs written directly against the token that follows: a run of operator
// characters never takes the first character of a variable, bind or substitution variable,
// name or number after it, and a sign right before a variable is a token of its own. Each
// dialect's operators, signs and variables are put together in every combination.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "lexer_support.h"

namespace qs {
namespace {

using test::Dump;
using test::Example;
using test::ExpectTokens;
using test::LexAll;
using test::Narrow;

TEST(LexerOperatorRuns, MssqlVariablesNamesAndNumbersStayWhole) {
  const Example cases[] = {
      {u"@a%@b", "274 @a | 37 % | 274 @b"},
      {u"flags&@mask", "264 flags | 265 & | 274 @mask"},
      {u"~@y", "265 ~ | 274 @y"},
      {u"b=-@v", "264 b | 61 = | 45 - | 274 @v"},
      {u"c<>-@p", "264 c | 265 <> | 45 - | 274 @p"},
      {u"c=+@v", "264 c | 61 = | 43 + | 274 @v"},
      {u"@x=-@y", "274 @x | 61 = | 45 - | 274 @y"},
      {u"@x=~@y", "274 @x | 61 = | 265 ~ | 274 @y"},
      {u"a!=-@v", "264 a | 265 != | 45 - | 274 @v"},
      {u"a|-@v", "264 a | 265 | | 45 - | 274 @v"},
      {u"a||@@ROWCOUNT", "264 a | 265 || | 989 @@ROWCOUNT"},
      {u"a%:x a*-:1", "264 a | 37 % | 266 :x | 264 a | 42 * | 45 - | 266 :1"},
      {u"@s+=@t", "274 @s | 265 += | 274 @t"},
      // A name, a function name and a number after an operator.
      {u"a.id=#t.id", "264 a | 46 . | 264 id | 61 = | 264 #t | 46 . | 264 id"},
      {u"x<>##g", "264 x | 265 <> | 264 ##g"},
      {u"a=::fn_x()", "264 a | 61 = | 264 ::fn_x | 40 ( | 41 )"},
      {u"-.5 a*.5 a%-.5", "45 - | 261 .5 | 264 a | 42 * | 261 .5 | 264 a | 265 %- | 261 .5"},
      {u"x=$identity", "264 x | 61 = | 264 $identity"},
      // Runs with nothing of that kind after them stay as they were.
      {u"a!=-1 a%-b a=@ b", "264 a | 265 !=- | 263 1 | 264 a | 265 %- | 264 b | 264 a | 61 = | 64 @ | 264 b"},
      {u"x :: b x ::1", "264 x | 265 :: | 264 b | 264 x | 265 :: | 263 1"},
      {u"1..5 x..y", "263 1 | 268 .. | 263 5 | 264 x | 268 .. | 264 y"},
  };
  ExpectTokens<TLzLexerMssql>(cases);
}

// No dialect has an operator that ends in '~' (nor, in MySQL, in '!'): at the end of a run
// before an operand it is a prefix operator, a token of its own.
TEST(LexerOperatorRuns, PrefixOperatorBeforeAnOperandIsATokenOfItsOwn) {
  const Example mssql[] = {
      {u"set flags=~flags", "469 set | 264 flags | 61 = | 265 ~ | 264 flags"},
      {u"b=~~c ~~c", "264 b | 61 = | 265 ~ | 265 ~ | 264 c | 265 ~ | 265 ~ | 264 c"},
      {u"a=~(x)", "264 a | 61 = | 265 ~ | 40 ( | 264 x | 41 )"},
      {u"a<>~'s' a&~[b]", "264 a | 265 <> | 265 ~ | 262 's' | 264 a | 265 & | 265 ~ | 264 [b]"},
      {u"a|~\"q\" a^~1", "264 a | 265 | | 265 ~ | 264 \"q\" | 264 a | 94 ^ | 265 ~ | 263 1"},
      {u"-~x =-~x *~1", "45 - | 265 ~ | 264 x | 61 = | 45 - | 265 ~ | 264 x | 42 * | 265 ~ | 263 1"},
      {u"=~.5 =~$5 =~#t", "61 = | 265 ~ | 261 .5 | 61 = | 265 ~ | 261 $5 | 61 = | 265 ~ | 264 #t"},
      {u"=~~@v", "61 = | 265 ~ | 265 ~ | 274 @v"},
      // Signs after a single '~' stay with it, as after any other operator character.
      {u"=~-1 ~-1 ~~-1", "61 = | 265 ~- | 263 1 | 265 ~- | 263 1 | 265 ~ | 265 ~- | 263 1"},
      // Operators stay whole, and so do runs with no operand directly after them.
      {u"a!=-1 a!=~b", "264 a | 265 !=- | 263 1 | 264 a | 265 != | 265 ~ | 264 b"},
      {u"a=~ b a=~/**/b a=~", "264 a | 265 =~ | 264 b | 264 a | 265 =~ | 257 /**/ | 264 b | 264 a | 265 =~"},
      // '!' is no prefix operator in Transact-SQL.
      {u"a=!b", "264 a | 265 =! | 264 b"},
  };
  ExpectTokens<TLzLexerMssql>(mssql);
  const Example oracle[] = {
      {u"a~=b a^=~b", "264 a | 265 ~= | 264 b | 264 a | 265 ^= | 265 ~ | 264 b"},
      {u"x:=~y a||~:b", "264 x | 267 := | 265 ~ | 264 y | 264 a | 265 || | 265 ~ | 266 :b"},
      {u"1..~2", "263 1 | 268 .. | 265 ~ | 263 2"},
  };
  ExpectTokens<TLzLexerOracle>(oracle);
  const Example mysql[] = {
      {u"a=~`b` a=!b", "264 a | 61 = | 265 ~ | 264 `b` | 264 a | 61 = | 265 ! | 264 b"},
      {u"!!a a!=!b", "265 ! | 265 ! | 264 a | 264 a | 265 != | 265 ! | 264 b"},
      {u"a<=>!~b", "264 a | 265 <=> | 265 ! | 265 ~ | 264 b"},
      {u"a&&!(b)", "264 a | 265 && | 265 ! | 40 ( | 264 b | 41 )"},
      {u"a!=b a=! b", "264 a | 265 != | 264 b | 264 a | 265 =! | 264 b"},
  };
  ExpectTokens<TLzLexerMySQL>(mysql);
  const Example msaccess[] = {
      {u"a=~b a<>~#1/1/2000#", "264 a | 61 = | 265 ~ | 264 b | 264 a | 265 <> | 265 ~ | 264 #1/1/2000#"},
  };
  ExpectTokens<TLzLexerMsaccess>(msaccess);
}

TEST(LexerOperatorRuns, OracleBindAndSubstitutionVariablesStayWhole) {
  const Example cases[] = {
      {u"v := 'a'||:new.name;", "264 v | 267 := | 262 'a' | 265 || | 266 :new | 46 . | 875 name | 59 ;"},
      {u"'x'||&&v", "262 'x' | 265 || | 264 &&v"},
      {u"y := a*-:x;", "264 y | 267 := | 264 a | 42 * | 45 - | 266 :x | 59 ;"},
      {u"b=-:x c<>+&v", "264 b | 61 = | 45 - | 266 :x | 264 c | 265 <> | 43 + | 264 &v"},
      {u"x:=:y p=>:z", "264 x | 267 := | 266 :y | 264 p | 265 => | 266 :z"},
      {u"a**-:e", "264 a | 265 ** | 45 - | 266 :e"},
      {u"a||&v &&&x", "264 a | 265 || | 264 &v | 265 & | 264 &&x"},
      {u"a:::x", "264 a | 265 :: | 266 :x"},
      {u"a=-.5 1..5", "264 a | 61 = | 45 - | 261 .5 | 263 1 | 268 .. | 263 5"},
      // An at sign is no variable here: it stays where the run puts it.
      {u"a=@b", "264 a | 265 =@ | 264 b"},
      {u"a!=-1", "264 a | 265 !=- | 263 1"},
  };
  ExpectTokens<TLzLexerOracle>(cases);
}

TEST(LexerOperatorRuns, MySQLAndMsaccessVariablesStayWhole) {
  const Example mysql[] = {
      {u"a%@b", "264 a | 37 % | 274 @b"},
      {u"a=-@v a<=>@@version", "264 a | 61 = | 45 - | 274 @v | 264 a | 265 <=> | 274 @@version"},
      {u"a->>@p a&&:q", "264 a | 265 ->> | 274 @p | 264 a | 265 && | 266 :q"},
      // MySQL reads @1 as a variable, so its @ leaves the run (the lexer then gives @ and 1,
      // which no statement takes); @p1 is still @p and 1.
      {u"a%@1 a||@2 a%@p1", "264 a | 37 % | 64 @ | 263 1 | 264 a | 265 || | 64 @ | 263 2 | 264 a | 37 % | 274 @p | 263 1"},
      {u"a*.5", "264 a | 42 * | 261 .5"},
  };
  ExpectTokens<TLzLexerMySQL>(mysql);
  const Example msaccess[] = {
      {u"a&@v b=-@w", "264 a | 265 & | 274 @v | 264 b | 61 = | 45 - | 274 @w"},
      {u"d=#1/31/2007# d<#2007-01-31#", "264 d | 61 = | 264 #1/31/2007# | 264 d | 60 < | 264 #2007-01-31#"},
      {u"a=:p", "264 a | 61 = | 266 :p"},
  };
  ExpectTokens<TLzLexerMsaccess>(msaccess);
}

// What follows the operator: its text, and whether it is a variable (a sign before it is
// then a token of its own) or another token (a name or a number).
struct Operand {
  const char16_t* text;
  bool variable;
};

struct DialectForms {
  const char* name;
  std::function<std::unique_ptr<TLzCustomLexer>()> make;
  std::vector<const char16_t*> operators;
  std::vector<Operand> operands;
};

const DialectForms kForms[] = {
    {"mssql", [] { return std::make_unique<TLzLexerMssql>(); },
     {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"!<", u"!>", u"+", u"-", u"*", u"/", u"%",
      u"&", u"|", u"^", u"~", u"||", u"+=", u"-=", u"*=", u"/=", u"%=", u"&=", u"|=", u"^=",
      u"::", u":=", u"=>", u"**", u"!"},
     {{u"@v", true}, {u"@@ROWCOUNT", true}, {u"@1", true}, {u"@#x", true}, {u":x", true},
      {u":1", true}, {u"::fn", false}, {u"#t", false}, {u"##g", false}, {u"$x", false},
      {u".5", false}}},
    {"oracle", [] { return std::make_unique<TLzLexerOracle>(); },
     {u"=", u"<>", u"!=", u"^=", u"~=", u"<", u">", u"<=", u">=", u"+", u"-", u"*", u"/",
      u"%", u"||", u"**", u":=", u"=>", u"..", u"::", u"@", u"!"},
     {{u":x", true}, {u":new", true}, {u":1", true}, {u":p#1", true}, {u"&v", true},
      {u"&&v", true}, {u"&1", true}, {u"#t", false}, {u"$x", false}, {u".5", false}}},
    {"mysql", [] { return std::make_unique<TLzLexerMySQL>(); },
     {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"<=>", u"+", u"-", u"*", u"/", u"%",
      u"&", u"|", u"^", u"~", u"||", u"&&", u"<<", u">>", u":=", u"->", u"->>", u"!", u"::"},
     {{u"@v", true}, {u"@@version", true}, {u"@$x", true}, {u":x", true}, {u":1", true},
      {u"$x", false}, {u".5", false}}},
    {"msaccess", [] { return std::make_unique<TLzLexerMsaccess>(); },
     {u"=", u"<>", u"<", u">", u"<=", u">=", u"+", u"-", u"*", u"/", u"&", u"^", u"!", u"::"},
     {{u"@v", true}, {u"@@x", true}, {u":x", true}, {u":1", true}, {u"#t", false},
      {u"#1/1/2000#", false}, {u"$x", false}, {u".5", false}}},
};

// ")", the operator, the sign and the operand, with nothing between them: the operand comes
// back as one token; before it, a variable's sign on its own and the operator whole; before
// anything else, the operator and sign in any number of tokens.
TEST(LexerOperatorRuns, EveryOperatorSignAndOperand) {
  const std::u16string signs[] = {u"", u"+", u"-", u"~"};
  for (const DialectForms& d : kForms) {
    auto L = d.make();
    int checked = 0;
    for (const char16_t* op : d.operators) {
      for (const std::u16string& sign : signs) {
        for (const Operand& v : d.operands) {
          const std::u16string before = std::u16string(op) + sign;
          // "--" opens a comment; "&" before "&v" makes the variable "&&v", colons that
          // meet make another run of colons, and in MSSQL "::" before a name is part of it.
          if (before.ends_with(u"-") && sign == u"-") continue;
          if (before.ends_with(u"&") && v.text[0] == u'&') continue;
          if (before.ends_with(u":") && v.text[0] == u':') continue;
          if (before == u"::" && !v.variable && std::string(d.name) == "mssql") continue;
          if (!v.variable && !sign.empty()) continue;
          const std::u16string in = u")" + before + v.text + u" ";
          SCOPED_TRACE(std::string(d.name) + ": " + Narrow(in));
          std::vector<std::u16string> texts;
          for (const test::Tok& t : LexAll(*L, in))
            if (t.Code != tkWhitespace && t.Code != tkNewline) texts.push_back(t.Text);
          ASSERT_GE(texts.size(), 3u) << Dump(LexAll(*L, in));
          EXPECT_EQ(texts.front(), u")");
          EXPECT_EQ(texts.back(), v.text) << Dump(LexAll(*L, in));
          std::vector<std::u16string> middle(texts.begin() + 1, texts.end() - 1);
          if (v.variable) {
            std::vector<std::u16string> want{op};
            if (!sign.empty()) want.push_back(sign);
            EXPECT_EQ(middle, want) << Dump(LexAll(*L, in));
          } else {
            std::u16string joined;
            for (const std::u16string& m : middle) joined += m;
            EXPECT_EQ(joined, before) << Dump(LexAll(*L, in));
          }
          ++checked;
        }
      }
    }
    EXPECT_GT(checked, 100) << d.name;
  }
}

// Every operator of a dialect, then prefix operators, then an operand, with nothing between
// them: the operator is one token, each prefix operator one more, and the operand reads as it
// does alone.
TEST(LexerOperatorRuns, EveryOperatorPrefixAndOperand) {
  struct Forms {
    const char* name;
    std::vector<std::u16string> prefixes;
    std::vector<std::u16string> operands;
  };
  const std::vector<std::u16string> common = {u"x", u"1", u"1.5", u"(x)", u"'s'", u"N'n'", u".5"};
  const Forms forms[] = {
      {"mssql", {u"~", u"~~"}, {u"[b]", u"\"q\"", u"@v", u"@@ROWCOUNT", u":x", u"#t", u"$x", u"$5"}},
      {"oracle", {u"~", u"~~"}, {u"\"q\"", u":x", u":new", u"&v", u"&&v", u"#t", u"$x"}},
      {"mysql",
       {u"~", u"~~", u"!", u"!!", u"!~", u"~!"},
       {u"`b`", u"\"s\"", u"@v", u"@@version", u":x", u"$x"}},
      {"msaccess", {u"~", u"~~"}, {u"[b]", u"\"s\"", u"@v", u":x", u"#t", u"#1/1/2000#", u"$x"}},
  };
  auto solid = [](TLzCustomLexer& L, const std::u16string& In) {
    std::vector<std::u16string> texts;
    for (const test::Tok& t : LexAll(L, In))
      if (t.Code != tkWhitespace && t.Code != tkNewline) texts.push_back(t.Text);
    return texts;
  };
  for (size_t k = 0; k < std::size(forms); ++k) {
    const DialectForms& d = kForms[k];
    ASSERT_EQ(std::string(d.name), forms[k].name);
    auto L = d.make();
    std::vector<std::u16string> operands = common;
    operands.insert(operands.end(), forms[k].operands.begin(), forms[k].operands.end());
    int checked = 0;
    for (const char16_t* op : d.operators) {
      for (const std::u16string& prefix : forms[k].prefixes) {
        for (const std::u16string& operand : operands) {
          const std::u16string in = u")" + std::u16string(op) + prefix + operand + u" ";
          SCOPED_TRACE(std::string(d.name) + ": " + Narrow(in));
          std::vector<std::u16string> want{u")", op};
          for (char16_t c : prefix) want.push_back(std::u16string(1, c));
          for (const std::u16string& t : solid(*L, operand + u" ")) want.push_back(t);
          EXPECT_EQ(solid(*L, in), want) << Dump(LexAll(*L, in));
          ++checked;
        }
      }
    }
    EXPECT_GT(checked, 300) << d.name;
  }
}

// A run longer than the scan loop's cut-off is read once and cut from what is kept of it;
// each of its tokens is the one the short run's cut gives: comments, signs, prefix operators,
// variables, numbers and MySQL's dashes that are no comment, in runs of 20 to 50 characters.
TEST(LexerOperatorRuns, LongRunsCutAsShortOnes) {
  auto rep = [](const std::string& S, int N) {
    std::string r;
    for (int i = 0; i < N; ++i) r += S;
    return r;
  };
  auto repu = [](const std::u16string& S, int N) {
    std::u16string r;
    for (int i = 0; i < N; ++i) r += S;
    return r;
  };
  struct Case {
    const char* dialect;
    std::unique_ptr<TLzCustomLexer> lexer;
    std::u16string in;
    std::string tokens;
  };
  auto all = [&](const std::u16string& In, const std::string& Tokens) {
    std::vector<Case> v;
    v.push_back({"mssql", std::make_unique<TLzLexerMssql>(), In, Tokens});
    v.push_back({"oracle", std::make_unique<TLzLexerOracle>(), In, Tokens});
    v.push_back({"mysql", std::make_unique<TLzLexerMySQL>(), In, Tokens});
    v.push_back({"msaccess", std::make_unique<TLzLexerMsaccess>(), In, Tokens});
    return v;
  };
  std::vector<Case> cases = all(u"a " + repu(u"~", 30) + u"x", "264 a | " + rep("265 ~ | ", 30) + "264 x");
  for (Case& c : all(u"1" + repu(u"+/**/", 20) + u"2", "263 1 | " + rep("43 + | 257 /**/ | ", 20) + "263 2"))
    cases.push_back(std::move(c));
  auto one = [&](const char* D, std::unique_ptr<TLzCustomLexer> L, const std::u16string& In, const std::string& T) {
    cases.push_back({D, std::move(L), In, T});
  };
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"a " + repu(u"!", 30) + u"x", "264 a | " + rep("265 ! | ", 30) + "264 x");
  one("mssql", std::make_unique<TLzLexerMssql>(), u"a" + repu(u"+-", 12) + u"1", "264 a | " + rep("43 + | 45 - | ", 12) + "263 1");
  one("mssql", std::make_unique<TLzLexerMssql>(), u"a " + repu(u"=~", 10) + u"-@v",
      "264 a | 265 " + rep("=~", 9) + "= | 265 ~ | 45 - | 274 @v");
  one("mssql", std::make_unique<TLzLexerMssql>(), u"a " + repu(u"::", 10) + u":b", "264 a | 265 " + rep("::", 9) + ": | 264 ::b");
  one("mssql", std::make_unique<TLzLexerMssql>(), u"a" + repu(u"=", 18) + u"$5", "264 a | 265 " + rep("=", 18) + " | 261 $5");
  one("mssql", std::make_unique<TLzLexerMssql>(), u"a" + repu(u"=", 20) + u"/*/**/*/" + repu(u"=", 20) + u"x",
      "264 a | 265 " + rep("=", 20) + " | 257 /*/**/*/ | 265 " + rep("=", 20) + " | 264 x");
  one("oracle", std::make_unique<TLzLexerOracle>(), u"a " + repu(u"&", 20) + u"b", "264 a | 265 " + rep("&", 18) + " | 264 &&b");
  one("oracle", std::make_unique<TLzLexerOracle>(), u"a " + repu(u"=*", 12) + u".5", "264 a | 265 " + rep("=*", 12) + " | 261 .5");
  one("oracle", std::make_unique<TLzLexerOracle>(), u"x" + repu(u"=", 20) + u":b", "264 x | 265 " + rep("=", 20) + " | 266 :b");
  // '$' ends a bind variable's name but not a name: what the run answers for ':' is no answer
  // for '#'.
  one("oracle", std::make_unique<TLzLexerOracle>(), u"a " + repu(u"=", 16) + u":=#$x",
      "264 a | 265 " + rep("=", 16) + ":= | 264 #$x");
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"a " + repu(u"@", 20) + u" b", "264 a | " + rep("64 @ | ", 20) + "264 b");
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"a " + repu(u"!=", 10) + u"-- x\nb", "264 a | 265 " + rep("!=", 10) + " | 258 -- x | 264 b");
  // MySQL reads these dashes as code: a quote after them runs past the line end.
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"x" + repu(u"-", 30) + u"'a\n'", "264 x | " + rep("45 - | ", 30) + "262 'a\\n'");
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"x" + repu(u"--'a'", 10) + u"--'\n'",
      "264 x | " + rep("45 - | 45 - | 262 'a' | ", 10) + "45 - | 45 - | 262 '\\n'");
  one("mysql", std::make_unique<TLzLexerMySQL>(), u"a " + repu(u"=-", 10) + u"--x'\n'b",
      "264 a | 265 " + rep("=-", 9) + "= | 45 - | 45 - | 45 - | 264 x | 262 '\\n' | 264 b");
  for (Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + ": " + Narrow(c.in));
    EXPECT_EQ(Dump(LexAll(*c.lexer, c.in)), c.tokens);
  }
}

// What is kept of a long run holds for that run only: a long run on a later line, at the same
// place from its line's end or overlapping it, is read anew. Each text's tokens are those of
// its lines read apart.
TEST(LexerOperatorRuns, LongRunsOnLaterLinesAreReadAnew) {
  auto rep = [](const std::u16string& S, int N) {
    std::u16string r;
    for (int i = 0; i < N; ++i) r += S;
    return r;
  };
  // Line pairs: the same length with different runs in the same place, and runs that overlap.
  const std::pair<std::u16string, std::u16string> pairs[] = {
      {u"a " + rep(u"=", 30) + u" b", u"a " + rep(u"<>", 15) + u" b"},
      {u"a " + rep(u"<>", 15) + u" b", u"a " + rep(u"=", 30) + u" b"},
      {u"a " + rep(u"~", 30) + u"b", u"a " + rep(u"=", 30) + u"b"},
      {u"a " + rep(u"=", 30) + u"b", u"a " + rep(u"+-", 15) + u"1"},
      {u"a " + rep(u"=", 40) + u" b", u"a b " + rep(u"=~", 18) + u"-c"},
      {u"x" + rep(u"*", 20) + u"/**/" + rep(u"=", 20) + u"y", u"x" + rep(u"=", 44) + u"y"},
  };
  struct Dialect {
    const char* name;
    std::function<std::unique_ptr<TLzCustomLexer>()> make;
  };
  const Dialect dialects[] = {
      {"mssql", [] { return std::make_unique<TLzLexerMssql>(); }},
      {"oracle", [] { return std::make_unique<TLzLexerOracle>(); }},
      {"mysql", [] { return std::make_unique<TLzLexerMySQL>(); }},
      {"msaccess", [] { return std::make_unique<TLzLexerMsaccess>(); }},
  };
  for (const Dialect& d : dialects) {
    const std::unique_ptr<TLzCustomLexer> L = d.make();
    for (const auto& [first, second] : pairs) {
      for (const char16_t* brk : {u"\n", u"\r\n"}) {
        SCOPED_TRACE(std::string(d.name) + ": " + Narrow(first + brk + second));
        const std::string apart = Dump(LexAll(*L, first + brk)) + " | " + Dump(LexAll(*L, second));
        EXPECT_EQ(Dump(LexAll(*L, first + brk + second)), apart);
      }
    }
  }
}

}  // namespace
}  // namespace qs
