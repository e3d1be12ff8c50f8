// ORDER BY, LIMIT, COMPUTE, FOR UPDATE and OPTION written inside or outside the parentheses
// around a query: the formatted text, the statement's walk and its description text keep
// each clause on its side of every ")", in source order, whatever the nesting.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/visitors.h"

namespace qs::facadetest {
namespace {

struct ClauseOrderCase {
  const char* Name;
  TDbVendor Dialect;
  const char16_t* Input;
  // The whole output, lines joined by LF; nullptr where only the token order counts.
  const char16_t* Expected;
  int32_t Errors = 0;
};

const ClauseOrderCase Cases[] = {
    // MySQL: ORDER BY, LIMIT and FOR UPDATE attached at different depths.
    {"mysql_order_inside_limit_outside", dbvMysql, u"(select a from t order by a) limit 3;",
     u"(SELECT   a\n FROM     t\n ORDER BY a)\n LIMIT    3;\n"},
    {"mysql_order_in_two_pairs_limit_outside", dbvMysql, u"((select a from t order by a)) limit 3;",
     u"((SELECT   a\n  FROM     t\n  ORDER BY a))\n  LIMIT    3;\n"},
    {"mysql_order_between_pairs", dbvMysql, u"((select a from t) order by a) limit 3;",
     u"((SELECT   a\n  FROM     t)\n ORDER BY a)\n  LIMIT    3;\n"},
    {"mysql_three_depths", dbvMysql, u"((select a from t limit 1) order by a) for update;",
     u"((SELECT   a\n  FROM     t\n  LIMIT    1)\n ORDER BY a)\nFOR UPDATE;\n"},
    {"mysql_limit_inside_order_outside", dbvMysql, u"(select a from t limit 1 for update) order by a;",
     u"(SELECT   a\n FROM     t\n LIMIT    1\n FOR UPDATE)\nORDER BY a;\n"},
    {"mysql_limit_after_parenthesised_body", dbvMysql, u"(select a from t) limit 3;",
     u"(SELECT a\n FROM   t)\n LIMIT  3;\n"},
    {"mysql_set_operation_order_inside", dbvMysql,
     u"(select a from t union select b from u order by 1) limit 3;",
     u"(SELECT a\n FROM   t\n UNION \n SELECT b\n FROM   u\n ORDER BY 1)\nLIMIT 3;\n"},
    {"mysql_set_operands_with_own_clauses", dbvMysql,
     u"(select a from t order by a limit 1) union (select b from u order by b limit 2) order by 1 "
     u"limit 3;",
     u"(SELECT   a\n FROM     t\n ORDER BY a\n LIMIT    1)\nUNION \n(SELECT   b\n FROM     u\n"
     u" ORDER BY b\n LIMIT    2)\nORDER BY 1\nLIMIT 3;\n"},
    {"mysql_parenthesised_set_operation", dbvMysql,
     u"((select a from t order by a) union (select b from u)) limit 3;", nullptr},
    {"mysql_from_subselect", dbvMysql, u"select * from ((select a from t order by a) limit 3) x;",
     u"SELECT *\nFROM   ((SELECT   a\n         FROM     t\n         ORDER BY a)\n         LIMIT    3) x;\n"},
    {"mysql_in_subselect", dbvMysql,
     u"select * from t where a in ((select a from t order by a) limit 3);", nullptr},
    {"mysql_result_column_subselect", dbvMysql,
     u"select ((select a from t order by a) limit 1) as x from u;", nullptr},

    // Oracle: ORDER BY and FOR UPDATE.
    {"oracle_order_between_pairs_for_update_outside", dbvOracle,
     u"((select a from dual) order by a) for update;",
     u"((SELECT   a\n  FROM     dual)\n ORDER BY a)\nFOR UPDATE;\n"},
    {"oracle_order_inside_for_update_outside", dbvOracle,
     u"(select a from dual order by a) for update;",
     u"(SELECT   a\n FROM     dual\n ORDER BY a)\nFOR UPDATE;\n"},
    {"oracle_set_operation", dbvOracle,
     u"((select a from t union select b from u) order by 1) for update;",
     u"((SELECT a\n  FROM   t\n  UNION \n  SELECT b\n  FROM   u)\n ORDER BY 1)\nFOR UPDATE;\n"},
    {"oracle_from_subselect", dbvOracle, u"select * from (((select a from t) order by a)) x;",
     nullptr},
    {"oracle_in_subselect", dbvOracle, u"select * from t where a in ((select a from t) order by a);",
     nullptr},
    {"oracle_set_operands_with_order_by", dbvOracle,
     u"((select a from t) order by a) union ((select b from u) order by b) order by 1;", nullptr},

    // Transact-SQL (and the generic dialect, which reads it): ORDER BY, COMPUTE, FOR, OPTION.
    {"mssql_order_between_pairs_for_outside", dbvMssql,
     u"((select a from t) order by a) for read only",
     u"((SELECT   a\n  FROM     t)\n ORDER BY a)\nFOR READ ONLY\n"},
    {"mssql_order_inside_for_outside", dbvMssql, u"(select a from t order by a) for read only",
     u"(SELECT   a\n FROM     t\n ORDER BY a)\nFOR READ ONLY\n"},
    {"mssql_compute_inside_order_outside", dbvMssql, u"(select a from t compute sum(a)) order by a",
     u"(SELECT   a\n FROM     t\n COMPUTE  SUM(a))\nORDER BY a\n"},
    {"mssql_option_inside_order_outside", dbvMssql,
     u"(select a from t option (fast 1)) order by a for read only", nullptr},
    {"mssql_set_operands_with_order_by", dbvMssql,
     u"((select a from t order by a) union (select b from u order by b)) order by 1", nullptr},
    {"mssql_from_subselect", dbvMssql, u"select * from ((select top 1 a from t) order by a) x",
     nullptr},
    {"generic_order_between_pairs_for_outside", dbvGeneric,
     u"((select a from t) order by a) for update;",
     u"((SELECT   a\n  FROM     t)\n ORDER BY a)\nFOR UPDATE;\n"},
    // A clause written twice would lose the first one: the statement keeps its text.
    {"mssql_compute_twice", dbvMssql, u"(select a from t compute sum(a)) compute count(a)\n",
     u"(select a from t compute sum(a)) compute count(a)\n", 1},
    {"mssql_option_twice", dbvMssql,
     u"(select a from t order by a option (fast 1)) for read only option (fast 2)\n",
     u"(select a from t order by a option (fast 1)) for read only option (fast 2)\n", 1},

    // MS Access: ORDER BY only.
    {"msaccess_order_between_pairs", dbvMsaccess, u"((select a from t) order by a);",
     u"((SELECT   a\n  FROM     t)\n ORDER BY a);\n"},
    {"msaccess_union_of_ordered_operands", dbvMsaccess,
     u"((select a from t) order by a) union (select b from u order by b);", nullptr},
};

// Lines joined by LF, without the line breaks at the end.
std::u16string LfText(const std::u16string& Text) {
  std::u16string r;
  for (char16_t c : Text)
    if (c != u'\r') r += c;
  while (!r.empty() && r.back() == u'\n') r.pop_back();
  return r;
}

class ClauseOrder : public ::testing::TestWithParam<ClauseOrderCase> {};

TEST_P(ClauseOrder, KeepsSourceOrderAndIsStable) {
  const ClauseOrderCase& c = GetParam();
  FmtOptGuard guard;
  auto f = FacadeOver(c.Dialect, c.Input);
  f->PrettyPrint();
  const std::u16string out = Output(*f);
  EXPECT_TRUE(KeepsEveryToken(*f));
  EXPECT_EQ(f->ErrorCount, c.Errors) << Narrow(out);
  if (c.Expected) {
    EXPECT_EQ(Narrow(LfText(out)), Narrow(LfText(c.Expected)));
  }

  auto again = FacadeOver(c.Dialect, out);
  again->PrettyPrint();
  EXPECT_EQ(Shown(Output(*again)), Shown(out)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClauseOrder, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The text with blanks and line breaks removed and letters in lower case: what the walk and
// the description text must give back of the source, token for token.
std::string Squeezed(const std::u16string& Text) {
  std::string r;
  for (char c : Narrow(Text)) {
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') continue;
    r += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return r;
}

struct ModelCase {
  TDbVendor Dialect;
  const char16_t* Sql;
};

// The statement's walk (which the text visitors use) and its description text put every ")"
// where the source has it.
TEST(ClauseOrderModel, WalkAndDescriptionTextFollowTheSource) {
  const ModelCase cases[] = {
      {dbvMysql, u"(select a from t order by a) limit 3"},
      {dbvMysql, u"((select a from t limit 1) order by a) for update"},
      {dbvMysql, u"(select a from t limit 1 for update) order by a"},
      {dbvMysql, u"(select a from t union select b from u order by 1) limit 3"},
      {dbvOracle, u"((select a from dual) order by a) for update"},
      {dbvOracle, u"((select a from t union select b from u) order by 1) for update"},
      {dbvMssql, u"((select a from t) order by a) for read only"},
      {dbvMssql, u"(select a from t compute sum(a)) order by a"},
      {dbvMssql, u"(select a from t option (fast 1)) order by a"},
  };
  InitFacade();
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(Narrow(c.Sql));
    TSelectSqlStatement s(c.Dialect);
    s.SetSqlText(c.Sql);
    ASSERT_EQ(s.ParseAndAnalyze(false), 0);
    ASSERT_TRUE(s.Analyzed);

    TLzGetTextVisitor walk;
    walk.Statement = &s;
    walk.Execute();
    EXPECT_EQ(Squeezed(walk.Text), Squeezed(c.Sql));

    EXPECT_EQ(Squeezed(s.GetDescSqlText()), Squeezed(c.Sql));
  }
}

}  // namespace
}  // namespace qs::facadetest
