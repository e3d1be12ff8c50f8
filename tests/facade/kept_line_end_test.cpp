// Transact-SQL statements that the grammar keeps as their words up to the end of their line
// (DBCC, BACKUP, RESTORE, WAITFOR, RAISERROR, REVOKE, GOTO, DROP, TRUNCATE and the SET
// options): wherever they stand and whatever the layout options, the output ends their line
// where they end, so that reading it again gives the same statements. Joined on one line,
// the kept statement would take the words after it (END, ELSE, the next statement) in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

// The text of Sql formatted under Set; Errors gets the request's result.
std::u16string FormatUnder(TDbVendor Vendor, const Options& Set, const std::u16string& Sql,
                           int32_t* Errors = nullptr) {
  SetOptions(Vendor, Set);
  auto f = FacadeOver(Vendor, Sql);
  const int32_t r = f->PrettyPrint();
  if (Errors) *Errors = r;
  EXPECT_TRUE(KeepsEveryToken(*f));
  return Output(*f);
}

// The statements Sql reads as under Set, nested ones included: each reported statement's
// kind and words, one line each, and the parse's result.
std::string StatementsOf(TDbVendor Vendor, const Options& Set, const std::u16string& Sql) {
  SetOptions(Vendor, Set);
  auto f = FacadeOver(Vendor, Sql);
  std::string r;
  f->OnGetRawSqlStatement = [&](TComponent*, TSqlStatementType Type, int32_t First,
                                int32_t Last) {
    r += std::to_string(int(Type)) + ":";
    for (int32_t i = std::max(First, 0); i <= Last && i < f->SourceTokens->Count(); ++i) {
      const TSourceToken* t = f->SourceTokens->Items(i);
      if (t->TokenCode != 0 && t->IsSolid())
        r += " " + Narrow(IsLiteralToken(t) ? t->Text.str() : LzUpperCase(t->Text));
    }
    r += "\n";
  };
  r += "result " + std::to_string(f->Parse()) + "\n";
  return r;
}

const Options Default = {"default", [](TLzFmtOpt&) {}};
const std::vector<Options>& LayoutSets = LineLayouts();

// Each kept statement stands for "<kept>" in each place. Under each option set the input reads
// as the statements it holds as written, and so does the output, read with the default options
// and with the set's; the output formats to itself under the set.
void CheckKeptStatements(TDbVendor Vendor, const std::vector<std::u16string>& Places,
                         const std::vector<std::u16string>& Kept) {
  FmtOptGuard guard;
  for (const std::u16string& place : Places) {
    for (const std::u16string& kept : Kept) {
      std::u16string sql = place;
      for (size_t at; (at = sql.find(u"<kept>")) != std::u16string::npos;)
        sql.replace(at, 6, kept);
      const std::string statements = StatementsOf(Vendor, Default, sql);
      ASSERT_NE(statements.find("result 0\n"), std::string::npos) << Shown(sql) << statements;
      for (const Options& set : LayoutSets) {
        SCOPED_TRACE(testing::Message() << "dialect " << int(Vendor) << ", " << set.Name << ": "
                                        << Shown(sql));
        EXPECT_EQ(StatementsOf(Vendor, set, sql), statements);
        int32_t errors = 0;
        const std::u16string out = FormatUnder(Vendor, set, sql, &errors);
        EXPECT_EQ(errors, 0) << Shown(out);
        EXPECT_EQ(StatementsOf(Vendor, Default, out), statements) << Shown(out);
        EXPECT_EQ(StatementsOf(Vendor, set, out), statements) << Shown(out);
        EXPECT_EQ(Shown(FormatUnder(Vendor, set, out)), Shown(out));
      }
    }
  }
}

// The kept statements; the SET option ends at its line end whatever follows, the others at a
// line that begins with a statement's first word. The last two run over a line break and
// end in a line comment.
const std::vector<std::u16string> KeptStatements = {
    u"dbcc checkdb (d) with no_infomsgs",
    u"backup database d to disk = 'f.bak'",
    u"restore database d from disk = 'f.bak' with replace",
    u"waitfor delay '00:00:01'",
    u"raiserror ('m', 16, 1)",
    u"revoke select on t to u",
    u"goto done",
    u"drop table t",
    u"truncate table t",
    u"set nocount on",
    u"set ansi_nulls off",
    u"dbcc checkdb\n  with no_infomsgs",
    u"drop table t -- gone",
};

TEST(KeptLineEnd, NestedKeptStatementsEndTheirLine) {
  CheckKeptStatements(dbvMssql,
                      {
                          u"begin\n<kept>\nend\n",
                          u"begin\nselect 1\n<kept>\nend\nselect 2\n",
                          u"if @a = 1\n<kept>\nelse\nselect 2\n",
                          u"if @a = 1\nselect 1\nelse\n<kept>\nselect 2\n",
                          u"if @a = 1\n<kept>",  // the last line of the input
                          u"while @i < 3\n<kept>\nselect 2\n",
                          u"while @i < 3\nbegin\n<kept>\nset @i = @i + 1\nend\n",
                          u"if @a = 1\nbegin\n  if @b = 2\n    <kept>\n  else\n    select 1\nend\n"
                          u"select 2\n",
                          u"create procedure p as\n<kept>\nreturn\n",
                          u"create procedure p as\nif @a = 1\nbegin\n<kept>\nend\nreturn\n",
                          u"create function f() returns int as\nbegin\n<kept>\nreturn 1\nend\n",
                          u"create trigger tr on t for insert, update as\n<kept>\nselect 1\n",
                      },
                      KeptStatements);
}

// At the top level the statements already end their lines in the compact modes; joined lines
// before parsing must not join a kept statement to the next, in MSSQL nor in Generic, which
// reads them with the same grammar.
TEST(KeptLineEnd, TopLevelKeptStatementsStayApartWhenLinesAreJoined) {
  const std::u16string between = u"select 1\n<kept>\nselect 2\nfrom t\n";
  CheckKeptStatements(dbvMssql, {between, u"<kept>\n<kept>\n"}, KeptStatements);
  CheckKeptStatements(dbvGeneric, {between},
                      {u"dbcc checkdb (d) with no_infomsgs", u"drop table t", u"truncate table t",
                       u"revoke select on t to u", u"dbcc checkdb\n  with no_infomsgs"});
}

// The shape, for the case that showed the fault: the block's END starts a line of its own.
TEST(KeptLineEnd, FoldedBlockEndsTheKeptLine) {
  FmtOptGuard guard;
  const Options ugly = {"compactmode=1", [](TLzFmtOpt& O) { O.compactmode = cpmugly; }};
  EXPECT_EQ(Shown(FormatUnder(dbvMssql, ugly, u"begin\ndbcc x\nend\n")),
            Shown(u"BEGIN DBCC x\r\nEND\r\n\r\n"));
  EXPECT_EQ(
      Shown(FormatUnder(dbvMssql, ugly, u"if @a = 1\nset nocount on\nelse\nset nocount off\n")),
      Shown(u"IF @a = 1 SET nocount ON\r\nELSE SET nocount off\r\n\r\n"));
}

// A statement the grammar keeps without words of its own (CREATE TABLE ... OF) prints nothing,
// so that its source text stands for it; in folded output too.
TEST(KeptLineEnd, StatementWithoutWordsKeepsItsSourceText) {
  FmtOptGuard guard;
  for (const Options& set : LayoutSets) {
    SCOPED_TRACE(set.Name);
    const std::u16string out =
        FormatUnder(dbvMssql, set, u"select 1\ncreate table p of t;\nselect 2\n");
    EXPECT_NE(out.find(u"create table p of t;"), std::u16string::npos) << Shown(out);
  }
}

}  // namespace
}  // namespace qs::facadetest
