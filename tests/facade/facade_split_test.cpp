// The Oracle tokenizer's SQL*Plus line rules and the statement splitter of every dialect
// but MSSQL.
#include <gtest/gtest.h>

#include "facade_support.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::facadetest {
namespace {

// Returns the Nth match, counting from zero, of Text in the facade's whole token list, or nullptr
// when there are fewer matches. Nth drops only on a match, so with Nth 1 the first match turns it
// to 0 and the second is returned.
TSourceToken* Find(TVeldaParser& F, const std::u16string& Text, int Nth = 0) {
  for (TSourceToken* t : *F.SourceTokens)
    if (t->Text == Text && Nth-- == 0) return t;
  return nullptr;
}

// The command word itself takes tkSqlplusCmd with InSqlplusCmd 0. The words after it, and the
// space between them, carry 1. The line break that ends the line goes back to 0, so the select on
// the next line is outside the command.
TEST(OracleTokenizer, CommandLinesAreMarked) {
  auto f = FacadeOver(dbvOracle, u"set echo on\r\nselect 1 from dual;");
  f->Parse();
  EXPECT_EQ(Find(*f, u"set")->TokenCode, tkSqlplusCmd);
  EXPECT_EQ(Find(*f, u"set")->InSqlplusCmd, 0);
  for (const char16_t* w : {u"echo", u"on", u" "}) EXPECT_EQ(Find(*f, w)->InSqlplusCmd, 1) << Narrow(w);
  const TSourceToken* on = Find(*f, u"on");
  // The token at PosInList + 1 is the one right after "on", which here must be the line break
  // itself.
  const TSourceToken* lineBreak = f->SourceTokens->Items(on->PosInList + 1);
  EXPECT_EQ(lineBreak->TokenType, ttNewline);
  EXPECT_EQ(lineBreak->InSqlplusCmd, 0);
  EXPECT_EQ(Find(*f, u"select")->InSqlplusCmd, 0);
}

// Whether "set" or "/" counts depends on its line. A slash counts only when it is alone on its
// line. A command word counts only when the line before was closed by ";" and the word is not
// inside a block. MSSQL never marks command words.
TEST(OracleTokenizer, WhereACommandWordOrASlashCounts) {
  const struct {
    const char* Name;
    TDbVendor Vendor;
    const char16_t* Sql;
    const char16_t* Token;
    bool IsCommand;
  } cases[] = {
      {"slash alone ends a unit", dbvOracle, u"select 1 from dual\r\n/\r\n", u"/", true},
      {"slash followed by more", dbvOracle, u"x := a\r\n/ b;\r\n", u"/", false},
      {"set after an open line", dbvOracle, u"select a\r\nset b\r\n", u"set", false},
      {"set after a ';' line", dbvOracle, u"select a;\r\nset b\r\n", u"set", true},
      {"word inside a block", dbvOracle, u"begin\r\nnull;\r\nlist := 1;\r\n", u"list", false},
      {"whole words only", dbvOracle, u"setx y\r\n", u"setx", false},
      {"never for MSSQL", dbvMssql, u"set nocount on\r\n", u"set", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto f = FacadeOver(c.Vendor, c.Sql);
    // Only the tokenizer.
    ASSERT_EQ(f->ReadInput(), 0);
    f->Tokenize();
    TSourceToken* t = Find(*f, c.Token);
    ASSERT_NE(t, nullptr);
    // Only the token code is compared, so a word that is not a command may carry any other code.
    EXPECT_EQ(t->TokenCode == tkSqlplusCmd, c.IsCommand);
  }
}

// IsSqlplusCommand matches whole words only and ignores case. The empty string, a prefix such as
// "se", a longer word and an accented letter all fail.
TEST(OracleTokenizer, CommandWordsInAnyCase) {
  const struct {
    const char16_t* Text;
    bool IsCommand;
  } cases[] = {
      {u"set", true}, {u"SeT", true}, {u"DISCONNECT", true}, {u"disconnect", true},
      {u"@", true}, {u"@@", true}, {u"setx", false}, {u"se", false}, {u"", false},
      {u"disconnects", false}, {u"s\u00E9t", false}, {u"s e t", false},
      // The full case mapping: a long s and a dotless i are S and I in upper case.
      {u"\u017Fet", true}, {u"l\u0131st", true}, {u"\u017Fetx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSqlplusCommand(c.Text), c.IsCommand) << Narrow(c.Text);
}

// The trailing "-" carries the command onto the next line, so "two" is marked too. The line break
// after that line still ends the command.
TEST(OracleTokenizer, TrailingDashContinuesTheCommand) {
  auto f = FacadeOver(dbvOracle, u"prompt one -\r\ntwo 'x\r\nselect 1 from dual;");
  f->Parse();
  EXPECT_EQ(Find(*f, u"two")->InSqlplusCmd, 1);
  // The command line's stray quote does not swallow the next line.
  ASSERT_EQ(f->SqlStatements->Count(), 2);
  EXPECT_EQ(f->SqlStatements->Items(0)->SqlStatementType, sstSqlplusCmd);
  EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(f->SqlStatements->Items(1)), nullptr);
}

// EXECUTE IMMEDIATE starts a line of PL/SQL, not the EXECUTE command: its string may span
// lines, and a line that formatting starts with it reads the same.
TEST(OracleTokenizer, ExecuteImmediateIsNoCommandLine) {
  // Both spellings must keep the literal whole. The second adds mixed case, a comment between the
  // two words, and a using clause after the string.
  for (const char16_t* sql : {u"begin\r\n  x := 1;\r\n  execute immediate 'a\r\nb';\r\nend;\r\n/",
                              u"begin\r\n  x := 1; EXECUTE /* c */ Immediate 'a\r\nb' using x;\r\nend;\r\n/"}) {
    SCOPED_TRACE(Narrow(sql));
    auto f = FacadeOver(dbvOracle, sql);
    EXPECT_EQ(f->Parse(), 0);
    // The literal, line break included, is one token, so the line break inside it ended no command
    // line.
    EXPECT_NE(Find(*f, u"'a\r\nb'"), nullptr);
    EXPECT_EQ(f->PrettyPrint(), 0);
    std::u16string difference;
    // VerifyFormatted fills difference when it returns nonzero, and the message shows it.
    EXPECT_EQ(f->VerifyFormatted(difference), 0) << Narrow(difference);
  }
  // The command itself still reads one line.
  auto f = FacadeOver(dbvOracle, u"execute p\r\nselect 1 from dual;");
  f->Parse();
  EXPECT_EQ(f->SqlStatements->Items(0)->SqlStatementType, sstSqlplusCmd);
}

// A script that ends inside a continued command line leaves the lexer in its line mode; the
// next request on the same facade must read its strings whole again.
TEST(OracleTokenizer, EveryRequestStartsOutsideACommandLine) {
  // The script ends in a continued "prompt" line. The second pass on the same facade checks that
  // the line mode left by the first pass does not split the literal.
  auto f = FacadeOver(dbvOracle, u"select 'a\r\nb' from dual;\r\nprompt x -");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(f->Parse(), 0);
    EXPECT_NE(Find(*f, u"'a\r\nb'"), nullptr);
  }
}

TEST(Splitter, TwoStatementsWithTheirTerminators) {
  auto f = FacadeOver(dbvOracle, u"select 1 from dual;\r\nselect 2 from dual;");
  std::vector<std::pair<int32_t, int32_t>> ranges;
  // Each statement is reported with its type and two indexes into the facade's SourceTokens: A is
  // the first token and B the terminator.
  f->OnGetRawSqlStatement = [&](TComponent* Sender, TSqlStatementType Type, int32_t A, int32_t B) {
    EXPECT_EQ(Sender, f.get());
    EXPECT_EQ(Type, sstSelect);
    ranges.push_back({A, B});
  };
  EXPECT_EQ(f->Parse(), 0);
  ASSERT_EQ(f->SqlStatements->Count(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    TCustomSqlStatement* s = f->SqlStatements->Items(i);
    EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(s), nullptr);
    ASSERT_NE(s->TerminatorToken, nullptr);
    EXPECT_EQ(s->TerminatorToken->Text, u";");
    EXPECT_EQ(s->OwnerParser, f.get());
  }
  // The line break after the first ";" joins the first statement, not the reported range.
  EXPECT_EQ(StatementText(f->SqlStatements->Items(0)), u"select 1 from dual;\r\n");
  ASSERT_EQ(ranges.size(), 2u);
  // For "select 1 from dual;", A is the index of "select" and B the index of ";". The range stops
  // at ";" even though the statement's own tokens go on to the line break.
  EXPECT_EQ(f->SourceTokens->Items(ranges[0].first)->Text, u"select");
  EXPECT_EQ(f->SourceTokens->Items(ranges[0].second)->Text, u";");
  EXPECT_EQ(f->SourceTokens->Items(ranges[1].second)->Text, u";");
}

// In Oracle the "/" line closes the unit without joining it. It becomes a statement of its own, so
// the script splits into three: the unit, the slash and the select.
TEST(Splitter, PlsqlUnitEndsAtItsSlashLine) {
  auto f = FacadeOver(dbvOracle, u"begin\r\n  null;\r\nend;\r\n/\r\nselect 1 from dual;");
  f->Parse();
  ASSERT_EQ(f->SqlStatements->Count(), 3);
  auto* unit = dynamic_cast<TPlsqlStatement*>(f->SqlStatements->Items(0));
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->SqlStatementType, sstplsql_block);
  EXPECT_EQ(StatementText(unit), u"begin\r\n  null;\r\nend;\r\n");
  TCustomSqlStatement* slash = f->SqlStatements->Items(1);
  EXPECT_EQ(slash->SqlStatementType, sstSqlplusCmd);
  ASSERT_GE(slash->SourceTokens->Count(), 1);
  EXPECT_EQ(slash->SourceTokens->Items(0)->Text, u"/");
  // The slash token is given status 2, the same value the "." line gets outside Oracle below.
  EXPECT_EQ(slash->SourceTokens->Items(0)->Status, 2);
  EXPECT_EQ(f->SqlStatements->Items(2)->SqlStatementType, sstSelect);
}

TEST(Splitter, UnitsOutsideOracleRunToAPeriodLineOrTheEnd) {
  // In MySQL a "/" line ends nothing, so the unit runs on to the end of the script and everything
  // becomes one statement.
  auto f = FacadeOver(dbvMysql, u"begin\r\nx;\r\nend;\r\n/\r\nselect 1;");
  f->Parse();
  ASSERT_EQ(f->SqlStatements->Count(), 1);
  EXPECT_EQ(f->SqlStatements->Items(0)->SqlStatementType, sstplsql_block);

  // In the generic dialect a "." alone on its line ends the unit. This gives three statements: the
  // unit, the "." line and the select.
  f = FacadeOver(dbvGeneric, u"declare\r\nx;\r\n.\r\nselect 1;");
  f->Parse();
  ASSERT_EQ(f->SqlStatements->Count(), 3);
  EXPECT_EQ(f->SqlStatements->Items(1)->SourceTokens->Items(0)->Status, 2);
}

TEST(Splitter, FirstWordsChooseTheStatement) {
  enum Kind { Select, Insert, Update, Delete, Merge, Unknown, CreateTable, CreateView, CreateIndex,
              DropTable, DropIndex, DropView, AlterSession, AlterTable, Plsql, None };
  // Maps the statement's class to a Kind, and gives None for no statement or for a class not
  // listed here.
  auto kindOf = [](TCustomSqlStatement* s) {
    if (!s) return None;
    if (dynamic_cast<TPlsqlStatement*>(s)) return Plsql;
    if (dynamic_cast<TSelectSqlStatement*>(s)) return Select;
    if (dynamic_cast<TInsertSqlStatement*>(s)) return Insert;
    if (dynamic_cast<TUpdateSqlStatement*>(s)) return Update;
    if (dynamic_cast<TDeleteSqlStatement*>(s)) return Delete;
    if (dynamic_cast<TMergeSqlStatement*>(s)) return Merge;
    if (dynamic_cast<TCreateTableSqlStatement*>(s)) return CreateTable;
    if (dynamic_cast<TCreateViewSqlStatement*>(s)) return CreateView;
    if (dynamic_cast<TCreateIndexSqlStatement*>(s)) return CreateIndex;
    if (dynamic_cast<TDropTableSqlStatement*>(s)) return DropTable;
    if (dynamic_cast<TDropIndexSqlStatement*>(s)) return DropIndex;
    if (dynamic_cast<TDropViewSqlStatement*>(s)) return DropView;
    if (dynamic_cast<TAlterSessionStatement*>(s)) return AlterSession;
    if (dynamic_cast<TAlterTableStatement*>(s)) return AlterTable;
    if (dynamic_cast<TUnknownSqlStatement*>(s)) return Unknown;
    return None;
  };
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    Kind Expected;
    TSqlStatementType Type;
  } cases[] = {
      {dbvGeneric, u"((select 1));", Select, sstSelect},
      {dbvGeneric, u"( 1 );", None, sstUnknown},
      {dbvGeneric, u"INSERT into t values (1);", Insert, sstInsert},
      {dbvGeneric, u"merge into t using u on (a) when matched then update set a = 1;", Merge, sstMerge},
      {dbvGeneric, u"commit;", Unknown, sstCommit},
      {dbvGeneric, u"rollback;", Unknown, sstRollback},
      {dbvGeneric, u"truncate table t;", Unknown, sstUnknown},
      {dbvOracle, u"create global temporary table t (a int);", CreateTable, sstCreateTable},
      {dbvOracle, u"create or replace force view v as select 1 from dual;", CreateView, sstCreateView},
      {dbvOracle, u"create unique index i on t (a);", CreateIndex, sstCreateIndex},
      {dbvOracle, u"create sequence s;", Unknown, sstUnknown},
      {dbvOracle, u"create or replace procedure p is begin null; end;", Plsql, sstplsql_createprocedure},
      {dbvOracle, u"create trigger tr before insert on t begin null; end;", Plsql, sstplsql_createtrigger},
      {dbvOracle, u"drop table t;", DropTable, sstDropTable},
      {dbvOracle, u"drop index i;", DropIndex, sstDropIndex},
      {dbvOracle, u"drop view v;", DropView, sstDropView},
      {dbvOracle, u"drop sequence s;", Unknown, sstUnknown},
      {dbvOracle, u"alter session set x = 1;", AlterSession, sstAlterSession},
      {dbvOracle, u"alter table t add a int;", AlterTable, sstAlterTable},
      {dbvOracle, u"rename a to b;", Unknown, sstUnknown},
      {dbvGeneric, u"rename a to b;", None, sstUnknown},
      {dbvMysql, u"set a = 1;", Unknown, sstSet},
      {dbvGeneric, u"set a = 1;", None, sstUnknown},
      {dbvOracle, u"<<lbl>> begin null; end;", Plsql, sstplsql_block},
      {dbvOracle, u"package p is end;", Plsql, sstplsql_createpackage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    auto f = FacadeOver(c.Vendor, c.Sql);
    f->Parse();
    // Only the first statement is checked. It is null when the splitter started none.
    TCustomSqlStatement* s = f->SqlStatements->Count() ? f->SqlStatements->Items(0) : nullptr;
    EXPECT_EQ(kindOf(s), c.Expected);
    if (s) {
      EXPECT_EQ(s->SqlStatementType, c.Type);
    }
    // None means no statement could start at the first word. Examples are "( 1 );", and "rename"
    // and "set" in the generic dialect, which Oracle and MySQL accept. Each such case records
    // exactly one tokenizer error, read from index 1.
    if (c.Expected == None) {
      ASSERT_EQ(f->ErrorCount, 1);
      EXPECT_EQ(f->SyntaxErrors[1].ErrorType, styTokenize);
    }
  }
}

TEST(Splitter, LineNoStatementCanStartAtIsReportedAndKept) {
  // The line "  foo bar; select 2" starts with a word no statement starts with. Only "foo" is
  // refused, and the handler hears of it once.
  auto f = FacadeOver(dbvGeneric, u"select 1;\r\n  foo bar; select 2\r\nselect 3;");
  std::vector<std::u16string> refused;
  f->OnTokenlizerTokenError = [&](TComponent*, TSourceToken* T) { refused.push_back(T->Text.str()); };
  // Parse returns 1 here, the same as ErrorCount.
  EXPECT_EQ(f->Parse(), 1);
  EXPECT_EQ(refused, std::vector<std::u16string>{u"foo"});
  ASSERT_EQ(f->ErrorCount, 1);
  const TSyntaxError& e = f->SyntaxErrors[1];
  EXPECT_EQ(e.Hint, u"Error when tokenlize");
  EXPECT_EQ(e.TokenText, u"foo");
  EXPECT_EQ(e.Line, 2);
  EXPECT_EQ(e.Column, 3);
  EXPECT_EQ(e.ErrorType, styTokenize);
  EXPECT_EQ(Find(*f, u"foo")->TokenType, ttError);
  // The rest of the line belongs to no statement.
  ASSERT_EQ(f->SqlStatements->Count(), 2);
  // "select 2" shares the refused line, so it starts no statement; the second statement is "select
  // 3".
  EXPECT_EQ(StatementText(f->SqlStatements->Items(1)), u"select 3;\r\n");

  // ... but it is written back where it stood.
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  const size_t foo = out.find(u"foo bar; select 2");
  ASSERT_NE(foo, std::u16string::npos) << Narrow(out);
  // The refused line keeps its place in the output, before the statement holding "3".
  EXPECT_LT(foo, out.find(u"3"));
}


TEST(Splitter, EachStatementHoldsOneRunOfTheScript) {
  // A command, a unit ended by its slash line, statements with comments between them, a
  // line no statement starts at, one ended by the command after it, and one the script
  // ends in.
  auto f = FacadeOver(dbvOracle,
                      u"set echo on\r\n-- one\r\nbegin\r\n  null;\r\nend;\r\n/\r\n"
                      u"select 1 from dual; /* two */\r\n\r\nfoo bar;\r\n"
                      u"update t set a = 1\r\n/\r\ndelete from t");
  f->Parse();
  // There are seven statements: the set command, the unit, its slash, the select, the update, its
  // slash and the delete. The "foo bar;" line is not one of them.
  ASSERT_EQ(f->SqlStatements->Count(), 7);
  int32_t next = 0;
  std::u16string joined;
  for (int32_t i = 0; i < f->SqlStatements->Count(); ++i) {
    const TSourceTokenList& list = *f->SqlStatements->Items(i)->SourceTokens;
    SCOPED_TRACE(i);
    ASSERT_GT(list.Count(), 0);
    // Runs follow each other; only the refused line lies between two of them.
    if (list.Items(0)->Text == u"update") {
      EXPECT_EQ(f->SourceTokens->Items(next)->Text, u"foo");
      next = list.Items(0)->PosInList;
    }
    for (int32_t k = 0; k < list.Count(); ++k) {
      // The statements hold the very token objects of the facade's list, in the same order, not
      // copies.
      EXPECT_EQ(list.Items(k), f->SourceTokens->Items(next + k));
      joined += list.Items(k)->Text;
    }
    next += list.Count();
  }
  // Every token after the refused line belongs to some statement, so the runs reach the end of the
  // list.
  EXPECT_EQ(next, f->SourceTokens->Count());
  // The joined text is the input without "foo bar;\r\n". It ends with a line break even though the
  // script does not.
  EXPECT_EQ(joined,
            u"set echo on\r\n-- one\r\nbegin\r\n  null;\r\nend;\r\n/\r\n"
            u"select 1 from dual; /* two */\r\n\r\n"
            u"update t set a = 1\r\n/\r\ndelete from t\r\n");
}

TEST(Splitter, StatementsSplitBeforeAFailureKeepTheirTokens) {
  auto f = FacadeOver(dbvOracle, u"select 1 from dual;\r\n-- note\r\nfoo;\r\n");
  // Throwing from the token error handler stops the parse, and Parse then returns -1.
  f->OnTokenlizerTokenError = [](TComponent*, TSourceToken*) { throw Exception(u"refused"); };
  EXPECT_EQ(f->Parse(), -1);
  ASSERT_EQ(f->SqlStatements->Count(), 1);
  // The statement split before "foo" keeps its tokens, including the comment line that follows it.
  EXPECT_EQ(StatementText(f->SqlStatements->Items(0)), u"select 1 from dual;\r\n-- note\r\n");
}

}  // namespace
}  // namespace qs::facadetest
