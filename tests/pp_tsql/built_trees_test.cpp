// Layouts that no MSSQL batch reaches through the grammar, printed from hand-built trees: an
// empty block, a block holding a statement that failed to parse, and the WITH statement.
#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "pp_tsql/pp_tsql_support.h"
#include "tsql/tsql_fixture.h"

namespace qs::pptsqltest {
namespace {

using ptest::Tree;

std::string Printed(TCustomSqlStatement* S) {
  EXPECT_NE(S, nullptr);
  if (!S) return {};
  std::u16string text;
  S->PrettyText(text);
  return Narrow(Lf(text));
}

TEST(TsqlBuiltTrees, EmptyBlockIsBeginLineBreakEnd) {
  InitAll();
  FmtOptGuard guard;
  Tree t(u"BEGIN END");
  auto* block = t.Make<_TMssqlBlock>({t[0], t[1]});
  EXPECT_EQ(Printed(t.Analyzed<TMssqlBlock>(block)), "BEGIN\nEND");
}

// The kept tokens of a failed statement end with a blank after the last word; inside a
// block that text is trimmed and indented like any other statement.
TEST(TsqlBuiltTrees, FailedStatementInBlockIsTrimmed) {
  InitAll();
  FmtOptGuard guard;
  Tree t(u"BEGIN foo  bar.baz \nPRINT END");
  t[3]->TokenType = ttPeriod;
  auto* failed = t.Dummy(nkMssqlError);
  t.AddRaw(failed, 1, 8);  // blank, foo, blanks, bar, ".", baz, blank, line break
  auto* print = t.Make<_TMssqlPrint>({t[5]});
  auto* block = t.Make<_TMssqlBlock>({t[0], t[6]});
  block->Statements = t.N.List({t.Wrap(failed), t.Wrap(print)});
  EXPECT_EQ(Printed(t.Analyzed<TMssqlBlock>(block)), "BEGIN\n  foo bar.baz\n  PRINT\nEND");
}

// A later list item without its separator still gets a comma, so the items stay apart.
TEST(TsqlBuiltTrees, ListItemWithoutSeparatorGetsAComma) {
  InitAll();
  FmtOptGuard guard;
  {
    Tree t(u"DECLARE @a INT @bb INT");
    auto* a = t.Make<_TMssql_declare_var>({t[1]});
    a->VarToken = t[1];
    a->DataType = t.Type(t[2]);
    auto* b = t.Make<_TMssql_declare_var>({t[3]});
    b->VarToken = t[3];
    b->DataType = t.Type(t[4]);
    auto* d = t.Make<_TMssqlDeclare>({t[0]});
    d->Variables = t.N.List({a, b});
    EXPECT_EQ(Printed(t.Analyzed<TMssqlDeclare>(d)), "DECLARE\n  @a  INT,\n  @bb INT");
  }
  {
    // The CURSOR type no grammar rule gives a parameter, with VARYING and OUTPUT.
    Tree t(u"CREATE PROCEDURE p @c CURSOR VARYING OUTPUT @d INT AS");
    auto* opt = t.Make<_TMssql_opt_declaration_expr>({t[5], t[6]});
    opt->HasVarying = true;
    opt->HasOutput = true;
    auto* c = t.Make<_TMssql_ParameterDecl>({t[3]});
    c->ParamToken = t[3];
    c->DataType = t.Type(t[4]);
    c->Options = opt;
    auto* d = t.Make<_TMssql_ParameterDecl>({t[7]});
    d->ParamToken = t[7];
    d->DataType = t.Type(t[8]);
    auto* p = t.Make<_TMssqlCreateProcedure>({t[9]});
    p->CreateKeyword = t[0];
    p->ProcedureKeyword = t[1];
    p->ProcedureName = t.N.Ident(t[2]);
    p->Parameters = t.N.List({c, d});
    EXPECT_EQ(Printed(t.Analyzed<TMssqlCreateProcedure>(p)),
              "CREATE PROCEDURE p\n"
              "                @c CURSOR VARYING OUTPUT,\n"
              "                @d INT\n"
              "AS\n"
              "  ");
  }
}

TEST(TsqlBuiltTrees, WithStatementPutsItsQueryUnderTheKeywordLine) {
  InitAll();
  FmtOptGuard guard;
  {
    Tree t(u"WITH cte AS");
    auto* with = t.Make<_TMssqlWithas>({t[0], t[2]});
    with->CteNode = t.N.Ident(t[1]);
    EXPECT_EQ(Printed(t.Analyzed<TMssqlWithas>(with)), "WITH cte AS");
  }
  {
    Tree t(u"WITH cte AS SELECT x");
    auto* with = t.Make<_TMssqlWithas>({t[0], t[2]});
    with->CteNode = t.N.Ident(t[1]);
    with->QueryNode = t.Select(t[3], t[4]);
    const std::string text = Printed(t.Analyzed<TMssqlWithas>(with));
    EXPECT_EQ(text.substr(0, 14), "WITH cte AS\n  ");
    EXPECT_NE(text.find("SELECT x"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace qs::pptsqltest
