// The MSSQL batch: statements reported by the grammar, their share of the tokens, bind and
// SQL variables, and the parser-token handler for "from table".
#include <gtest/gtest.h>

#include <algorithm>

#include "facade_support.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::facadetest {
namespace {

TEST(MssqlBatch, StatementsTakeTheirTokensAndTerminators) {
  auto f = FacadeOver(dbvMssql, u"-- lead\r\nselect a from t;\r\n\r\n/* c */\r\nupdate t set a = 1");
  std::vector<TSqlStatementType> raw;
  f->OnGetRawSqlStatement = [&](TComponent*, TSqlStatementType T, int32_t, int32_t) { raw.push_back(T); };
  EXPECT_EQ(f->Parse(), 0);
  ASSERT_EQ(f->SqlStatements->Count(), 2);
  TCustomSqlStatement* first = f->SqlStatements->Items(0);
  TCustomSqlStatement* second = f->SqlStatements->Items(1);
  // The leading comment belongs to no statement; what lies between two statements goes
  // to the earlier one; the ";" is a terminator, not a token of the statement.
  EXPECT_EQ(StatementText(first), u"select a from t\r\n\r\n/* c */\r\n");
  ASSERT_NE(first->TerminatorToken, nullptr);
  EXPECT_EQ(first->TerminatorToken->Text, u";");
  EXPECT_EQ(second->SourceTokens->Items(0)->Text, u"update");
  EXPECT_EQ(second->TerminatorToken, nullptr);
  EXPECT_EQ(first->OwnerParser, f.get());
  EXPECT_FALSE(raw.empty());
  EXPECT_EQ(raw.front(), sstSelect);
}

TEST(MssqlBatch, BindAndSqlVariablesAreRecorded) {
  auto f = FacadeOver(dbvMssql, u"select a from t where b = :p1 and c = @v");
  std::vector<std::u16string> binds, sqlvars;
  f->OnBindVar = [&](TComponent* Sender, const std::u16string& Name, std::u16string& Value) {
    EXPECT_EQ(Sender, f.get());
    binds.push_back(Name);
    Value = u"42";
  };
  f->OnSqlVar = [&](TComponent*, const std::u16string& Name, std::u16string&) { sqlvars.push_back(Name); };
  f->Parse();
  ASSERT_EQ(f->SqlStatements->Count(), 1);
  TCustomSqlStatement* s = f->SqlStatements->Items(0);
  EXPECT_EQ(binds, std::vector<std::u16string>{u"p1"});
  EXPECT_EQ(sqlvars, std::vector<std::u16string>{u"v"});
  ASSERT_EQ(s->BindVars->Count(), 1);
  EXPECT_EQ(s->BindVars->Items(0)->Name, u"p1");
  EXPECT_EQ(s->BindVars->Items(0)->Token->Text, u"42");
  ASSERT_EQ(s->SqlVars->Count(), 1);
  EXPECT_EQ(s->SqlVars->Items(0)->Token->TokenType, ttSqlVar);
}

// Each statement's variables as "name=value@token" items, bind variables first.
std::vector<std::u16string> VariablesOf(TVeldaParser& F) {
  std::vector<std::u16string> r;
  for (TCustomSqlStatement* s : *F.SqlStatements) {
    for (TLzValueList* list : {s->BindVars.get(), s->SqlVars.get()}) {
      for (int32_t i = 0; i < list->Count(); ++i) {
        const TLzValue* v = list->Items(i);
        r.push_back(v->Name + u"=" + v->Value + u"@" + v->Token->Text);
      }
      r.push_back(u"|");
    }
  }
  return r;
}

TEST(MssqlBatch, PrintedStatementsKeepTheirVariablesWithoutHandlers) {
  // Without a handler the values are read from the tokens when first asked for, after the
  // statement was printed and its parse nodes freed: the same values a handler that gives
  // none leaves.
  const struct {
    const char16_t* Input;
    const char16_t* OneOfThem;
  } cases[] = {
      {u"select a from t where b = :p1 and c = @v and d = @v2;\r\nupdate t set a = 1",
       u"p1=@:p1"},
      {u"declare @n int\r\nset @n = 5\r\nif @n > 1\r\nbegin\r\n  print @n\r\nend\r\nelse\r\n"
       u"  select @n, :b\r\ngo\r\nexec p @x = :y;",
       u"b=@:b"},
      {u"select @a; select @b from ; select @c", u"c=@@c"},  // an error statement between
  };
  for (const auto& c : cases) {
    const char16_t* input = c.Input;
    SCOPED_TRACE(Narrow(input));
    auto asked = FacadeOver(dbvMssql, input);
    auto noop = [](TComponent*, const std::u16string&, std::u16string&) {};
    asked->OnBindVar = noop;
    asked->OnSqlVar = noop;
    auto plain = FacadeOver(dbvMssql, input);
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(plain->PrettyPrint(), asked->PrettyPrint());
      EXPECT_EQ(Output(*plain), Output(*asked));
      ASSERT_GT(plain->SqlStatements->Count(), 1);
      EXPECT_EQ(plain->Parser->StatementNodes.Count(), 0);
      const std::vector<std::u16string> vars = VariablesOf(*plain);
      EXPECT_EQ(vars, VariablesOf(*asked));
      EXPECT_NE(std::find(vars.begin(), vars.end(), c.OneOfThem), vars.end());
    }
  }
}

TEST(MssqlBatch, CommentOnlyInputGivesNoStatement) {
  auto f = FacadeOver(dbvMssql, u"/* nothing */\r\n-- here");
  EXPECT_EQ(f->Parse(), 2);
  EXPECT_EQ(f->SqlStatements->Count(), 0);
  // The comments stand in the output; the two reports are the errors.
  EXPECT_EQ(f->PrettyPrint(), 2);
  EXPECT_EQ(Output(*f), u"/* nothing */\r\n-- here\r\n");
}

TEST(MssqlBatch, RepeatedRequestsOnOneFacade) {
  auto f = FacadeOver(dbvMssql, u"select a from t; select b from u");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f->PrettyPrint(), 0);
    EXPECT_EQ(f->SqlStatements->Count(), 2);
  }
  EXPECT_EQ(f->CheckSyntax(), 0);
}

TEST(HandleTableAfterFrom, TableAfterFromIsAName) {
  const struct {
    TDbVendor Vendor;
    const char16_t* Sql;
    bool Identifier;
  } cases[] = {
      {dbvMssql, u"select a from table", true},
      {dbvOracle, u"select a from table", true},
      {dbvOracle, u"select a from table (f)", false},
      {dbvMssql, u"select a from table (f)", true},
      {dbvMssql, u"create table t", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    TVeldaParser f(c.Vendor);
    // The list outlives the parser, which takes its tokens out of the list as it goes.
    TSourceTokenList tokens(false);
    TLzCustomParser owner;
    f.ParseStrToTokenList(&owner, c.Sql, false, tokens);
    TSourceToken* table = nullptr;
    for (TSourceToken* t : tokens)
      if (t->Text == u"table") table = t;
    ASSERT_NE(table, nullptr);
    const int32_t before = table->TokenCode;
    f.HandleTableAfterFrom(&f, table, c.Vendor);
    EXPECT_EQ(table->TokenCode, c.Identifier ? tkIdentifier : before);
  }
  TVeldaParser f(dbvMssql);
  TSourceToken* none = nullptr;
  f.HandleTableAfterFrom(&f, none, dbvMssql);  // nothing to do, no crash
}

TEST(HandleTableAfterFrom, InstalledHandlerReachesTheBatchAndEveryStatement) {
  for (TDbVendor v : {dbvMssql, dbvGeneric}) {
    SCOPED_TRACE(v);
    auto f = FacadeOver(v, u"select a from table;");
    EXPECT_GT(f->CheckSyntax(), 0);
    TCustomVeldaParser* raw = f.get();
    f->OnParserToken = [raw](TComponent* Sender, TSourceToken*& T, int32_t V) {
      raw->HandleTableAfterFrom(Sender, T, V);
    };
    EXPECT_EQ(f->CheckSyntax(), 0);
  }
}

}  // namespace
}  // namespace qs::facadetest
