// A Transact-SQL statement that fails inside an IF, WHILE, ELSE or block is kept as its
// own tokens only: the enclosing statement prints its keywords and condition, so the
// formatted text holds every input token exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

std::u16string Format(const std::u16string& Text) {
  auto f = FacadeOver(dbvMssql, Text);
  f->PrettyPrint();
  return Output(*f);
}

// Formats Script: the output passes the check, keeps every token and formats to itself.
void ExpectCheckedAndStable(const char* Script) {
  auto f = FacadeOver(dbvMssql, W(Script));
  f->PrettyPrint();
  const std::u16string once = Output(*f);
  std::u16string difference;
  EXPECT_EQ(f->VerifyFormatted(difference), 0) << Narrow(difference);
  EXPECT_TRUE(KeepsEveryToken(*f));
  EXPECT_EQ(Narrow(Format(once)), Narrow(once));
}

TEST(TsqlErrorKept, FailingNestedStatementKeepsOnlyItsOwnTokens) {
  const char* const scripts[] = {
      "if @n > 0 foo bar\nselect 1\n",
      "if @n > 0 foo bar",  // the last statement of the batch, no line break after it
      "if @n > 0 foo bar\n",
      "while @n > 0 foo bar\nselect 1\n",
      "if @n > 0 select 1 else foo bar\nselect 2\n",
      "if @n > 0\n  select 1\nelse\n  foo bar",
      "begin\nfoo bar\nselect 1\nend\n",
      "begin\nselect 1\nfoo bar\nend\n",
      "begin\nselect 1\nfoo bar",  // a block the batch never closes
      "if @a = 1 if @b = 2 foo bar\nselect 3\n",
      "if @a = 1\n  if @b = 2 select 1\n  else foo bar\nelse select 4\n",
      "while @n > 0\nbegin\n  if @n = 3 foo bar\n  set @n = @n - 1\nend\n",
      "if @n > 0 begin foo bar\nselect 1 end\n",
      "if @n > 0 foo bar -- why\nselect 1\n",
      "if @n > 0 /* first */ foo bar\nselect 1\n",
      "create procedure p as\nfoo bar\nselect 1\n",
      "create procedure p as\nif @n > 0 foo bar\nreturn\n",
      "select 1;\nfoo bar\nselect 2\n",
      "select 1\nif @n > 0 select 2; foo bar\nselect 3\n",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    auto f = FacadeOver(dbvMssql, W(script));
    f->PrettyPrint();
    const std::u16string once = Output(*f);
    EXPECT_TRUE(KeepsEveryToken(*f));
    EXPECT_EQ(Narrow(Format(once)), Narrow(once));
  }
}

// A stray ";" after a statement's terminator and a comment: the comment stays between the two,
// the output passes the check and formats to itself, in the compact modes and with the lines
// joined first too.
TEST(TsqlErrorKept, CommentBeforeAStraySemicolonStays) {
  FmtOptGuard guard;
  const char* const scripts[] = {
      "select 1;/*x*/;\n",         "select 1; -- x\n;\n",        "select 1;\n-- x\n;\n",
      "select 1;/*x*/ /*y*/;\n",   "select 1;/*x*/;select 2;\n", "select 1 /*y*/;/*x*/;\n",
      "select 1;/*a*/;/*b*/;\n",   "begin\nselect 1;/*x*/;\nend\n",
  };
  for (int layout = 0; layout < 3; ++layout) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(dbvMssql);
    if (layout == 1) GlobalFmtOpt->compactmode = cpmugly;
    if (layout == 2) GlobalFmtOpt->removelinebreakbeforeparse = true;
    for (const char* script : scripts) {
      SCOPED_TRACE(testing::Message() << "layout " << layout << ": " << script);
      ExpectCheckedAndStable(script);
    }
  }
}

// Kept words are joined by one blank, but "< >", "> =" and "! =" with blanks between are one
// operator: two operators written apart over a tab or a line break must stay two.
TEST(TsqlErrorKept, OperatorsWrittenApartStayApart) {
  const char* const scripts[] = {
      "begin\nand c <\t> d\nselect 1\nend\n",
      "if 1 = 1 select a from t where c <\t> d\n",
      "while 1 = 1 and c >\t= d\n",
      "begin\nand c !\n= d\nend\n",
      "begin\nand c <\n  = d\nend\n",
      "begin\nand c < > d and e <> f\nend\n",  // one operator as written: stays one
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    ExpectCheckedAndStable(script);
  }
}

// The shape, for the case that showed the fault: the condition stays with the IF and the
// failed statement below it is written once, as its own words.
TEST(TsqlErrorKept, FailingThenBranchIsIndentedUnderItsIf) {
  EXPECT_EQ(Narrow(Format(u"if @n > 0 foo bar\nselect 1\n")),
            "IF @n > 0\r\n  foo bar\r\n\r\nSELECT 1\r\n\r\n");
  EXPECT_EQ(Narrow(Format(u"if @n > 0 select 1 else foo bar\n")),
            "IF @n > 0\r\n  SELECT 1\r\n ELSE\r\n  foo bar\r\n\r\n");
}

// A statement that fails early in a long line keeps the rest of that line as written, and
// one that fails at its end is kept whole: thousands of rows or items, a comment among them,
// at the top level and inside a block.
TEST(TsqlErrorKept, LongFailedStatementKeepsItsText) {
  auto rows = [](int N, const char* Sep) {
    std::string s;
    for (int i = 0; i < N; ++i) {
      if (i > 0) s += Sep;
      s += "(" + std::to_string(i) + ", 'row " + std::to_string(i) + "')";
      if (i == N / 2) s += " /* half */";
    }
    return s;
  };
  std::string items;
  for (int i = 0; i < 3000; ++i) items += "c" + std::to_string(i) + ", ";
  const std::string line = rows(3000, ", ");
  const std::string tail = line.substr(line.find("), (") + 1);  // from the second row on
  struct Case {
    std::string Script;
    std::string KeptAsWritten;  // a part of the input the output holds unchanged
  } const cases[] = {
      {"INSERT INTO t (a, b) VALUES " + line + "\nSELECT 1\n", tail},
      {"INSERT INTO t (a, b) VALUES " + line, tail},  // no line break at the end
      {"INSERT INTO t (a, b) VALUES " + rows(3000, ",\n") + "\n", "(1500, 'row 1500') /* half */,"},
      {"SELECT " + items + "FROM t\nSELECT 1\n", "SELECT " + items + "FROM t"},
      {"BEGIN\nINSERT INTO t (a, b) VALUES " + line + "\nSELECT 1\nEND\n", ""},
      {"IF @n > 0 SELECT " + items + "FROM t\nSELECT 1\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script.substr(0, 60));
    auto f = FacadeOver(dbvMssql, W(c.Script));
    EXPECT_GT(f->PrettyPrint(), 0);
    EXPECT_TRUE(KeepsEveryToken(*f));
    if (!c.KeptAsWritten.empty()) {
      EXPECT_NE(Output(*f).find(W(c.KeptAsWritten)), std::u16string::npos);
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
