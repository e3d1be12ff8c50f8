// A statement nested in a block, IF, WHILE or a routine body that its printer gives no text
// for (CREATE TABLE ... OF, which the grammar takes without keeping any of its words) is
// written as its source text by the statement around it, as a top-level one is: the output
// keeps every token, reads back as the same statements and formats to itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

struct Layout {
  const char* Name;
  TLzCompactMode Mode;
  bool JoinLines;
};

const Layout Layouts[] = {
    {"default", cpmnone, false},
    {"compactmode=1", cpmugly, false},
    {"compactmode=2", cpmpp, false},
    {"removelinebreakbeforeparse compactmode=1", cpmugly, true},
};

std::u16string FormatUnder(const Layout& L, const std::u16string& Sql, int32_t* Result,
                           bool* Kept) {
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->Setdatabase(dbvMssql);
  GlobalFmtOpt->compactmode = L.Mode;
  GlobalFmtOpt->removelinebreakbeforeparse = L.JoinLines;
  auto f = FacadeOver(dbvMssql, Sql);
  *Result = f->PrettyPrint();
  *Kept = KeepsEveryToken(*f);
  return Output(*f);
}

TEST(NestedSourceText, StatementThatPrintsNothingKeepsItsTextInEveryContainer) {
  FmtOptGuard guard;
  const std::vector<std::u16string> places = {
      u"begin\n<s>\nend\n",
      u"begin\nselect 1\n<s>\nselect 2\nend\n",
      u"if @a = 1\n<s>\nelse\nselect 2\n",
      u"if @a = 1\nselect 1\nelse\n<s>\nselect 2\n",
      u"if @a = 1\n<s>",  // the last line of the input
      u"while @i < 3\n<s>\nselect 2\n",
      u"while @i < 3\nbegin\n<s>\nset @i = @i + 1\nend\n",
      u"if @a = 1\nbegin\n  if @b = 2\n    <s>\n  else\n    select 1\nend\n",
      u"create procedure p as\n<s>\nreturn\n",
      u"create procedure p as\nbegin\n<s>\nend\n",
      u"create function f() returns int as\nbegin\n<s>\nreturn 1\nend\n",
      u"create trigger tr on t for insert, update as\n<s>\nselect 1\n",
  };
  // The text each must keep; a comment after the statement stays with it.
  const std::vector<std::u16string> statements = {
      u"create table p of t",
      u"create temporary table p of s.t",
      u"create local temporary table p\n  of t",
      u"create table p of t -- typed",
      u"create table p of t /* typed */",
  };
  for (const std::u16string& place : places) {
    for (const std::u16string& statement : statements) {
      std::u16string sql = place;
      sql.replace(sql.find(u"<s>"), 3, statement);
      for (const Layout& layout : Layouts) {
        SCOPED_TRACE(testing::Message() << layout.Name << ": " << Shown(sql));
        int32_t result = -1;
        bool kept = false;
        const std::u16string out = FormatUnder(layout, sql, &result, &kept);
        EXPECT_EQ(result, 0) << Shown(out);
        EXPECT_TRUE(kept);
        int32_t again = -1;
        bool keptAgain = false;
        EXPECT_EQ(Shown(FormatUnder(layout, out, &again, &keptAgain)), Shown(out));
        EXPECT_EQ(again, 0);
        EXPECT_TRUE(keptAgain);
      }
    }
  }
}

// The shape: the statement's words, with the case options, on the block's indented line.
TEST(NestedSourceText, BlockWritesTheStatementsWords) {
  FmtOptGuard guard;
  int32_t result = -1;
  bool kept = false;
  EXPECT_EQ(Shown(FormatUnder(Layouts[0], u"begin\ncreate table p of t\nend\n", &result, &kept)),
            Shown(u"BEGIN\r\n  CREATE TABLE p OF t\r\nEND\r\n\r\n"));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace qs::facadetest
