// Constructs that a grammar's error recovery took apart, or whose parts the model or the
// printer once left out, keep every token of their input: PL/SQL blocks, loops, IF and CASE
// statements that recovery pops when a ";" is missing after their END, the statement branches
// of a CASE expression, the tables of a MySQL UNION table option, and a table's parenthesised
// list written after its alias. The error list stays what the parse reports.
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

struct Case {
  const char* Name;
  TDbVendor Vendor;
  const char* Input;
  // The error entries, each "token(line,column) hint" and a line break; "" for none.
  const char* Errors;
};

const Case Cases[] = {
    // A PL/SQL statement whose END lacks its ";": recovery pops the whole construct, the
    // statements inside it included, and all of it joins the failing statement's text.
    {"if_without_semicolon", dbvOracle,
     "begin\nif a > 0 then\nx := 1;\ny := 2;\nend if\nz := 3;\nend;\n/\n",
     "z(6,1) Unknown\n"},
    {"loop_without_semicolon", dbvOracle,
     "begin\nloop\nx := 1;\ny := 2;\nend loop\nz := 3;\nend;\n/\n",
     ":=(6,3) Unknown\n"},
    {"nested_block_bad_end", dbvOracle, "begin begin x := 1; end foo bar; end;\n/\n",
     "bar(1,29) Unknown\n"},
    {"while_loop", dbvOracle, "begin while a < 1 loop x := 1; end loop z := 3; end;\n/\n",
     ":=(1,43) Unknown\n"},
    {"for_loop", dbvOracle, "begin for i in 1 .. 3 loop x := i; end loop z := 3; end;\n/\n",
     ":=(1,47) Unknown\n"},
    {"labelled_loop", dbvOracle, "begin <<l>> loop x := 1; end loop l z := 3; end;\n/\n",
     "z(1,37) Unknown\n"},
    {"case_statement", dbvOracle, "begin case x when 1 then y := 1; end case z := 3; end;\n/\n",
     ":=(1,45) Unknown\n"},
    {"if_else_branches", dbvOracle,
     "begin if a then x := 'It''s'; elsif b then y := \"Q\"; else y := 2.50; end if z := 3; "
     "end;\n/\n",
     "z(1,77) Unknown\n"},
    {"if_inside_if", dbvOracle, "begin if a then if b then x := 1; end if y := 2; end if; end;\n/\n",
     "y(1,42) Unknown\n"},
    {"if_with_sql_statements", dbvOracle,
     "begin if a then select 1 into x from dual; update t set a = 'Q'; end if z := 3; end;\n/\n",
     "z(1,73) Unknown\n"},
    {"if_in_exception_handler", dbvOracle,
     "begin x := 1; exception when others then if a then y := 1; end if z := 2; end;\n/\n",
     "z(1,67) Unknown\n"},
    {"procedure", dbvOracle,
     "create or replace procedure p is begin if a > 0 then x := 1; end if z := 3; end;\n/\n",
     "z(1,69) Unknown\n"},
    {"function", dbvOracle,
     "create function f return number is begin loop x := 1; end loop return 1; end;\n/\n",
     "return(1,64) Unknown\n"},
    {"package_body", dbvOracle,
     "create or replace package body pk is procedure q is begin if a then x := 1; end if y := "
     "2; end; end;\n/\n",
     "y(1,84) Unknown\n"},
    {"trigger", dbvOracle,
     "create trigger tr before insert on t for each row begin if a then x := 1; end if y := 2; "
     "end;\n/\n",
     "y(1,82) Unknown\n"},
    {"nested_procedure_declaration", dbvOracle,
     "declare procedure q is begin x := 1; end q foo; begin null; end;\n/\n",
     "foo(1,44) Unknown\n"},
    {"if_at_end_of_input", dbvOracle, "begin if a then x := 1; end if\n",
     "(-1,0) Unknown\n"},
    // The statement branches of a CASE expression, wherever the expression stands.
    {"case_expression_in_assignment", dbvOracle, "begin x := CASE x WHEN 1 THEN NULL; END; end;\n/\n",
     ""},
    {"case_expression_else_statements", dbvOracle,
     "begin x := CASE WHEN a THEN y := 1; ELSE y := 'b'; END; end;\n/\n", ""},
    {"case_expression_nested", dbvOracle,
     "begin x := CASE WHEN a THEN y := CASE WHEN b THEN NULL; END; END; end;\n/\n", ""},
    {"case_expression_in_declaration", dbvOracle,
     "declare v number := CASE WHEN a THEN NULL; END; begin null; end;\n/\n", ""},
    {"case_expression_in_return", dbvOracle,
     "create function f return number is begin return CASE WHEN a THEN f(1); END; end;\n/\n", ""},
    {"case_expression_sql_statements", dbvOracle,
     "begin x := CASE WHEN a THEN select 1 into y from dual where b = 'Z'; update t set c = 2; "
     "END; end;\n/\n",
     ""},
    {"case_expression_recovered_branch", dbvOracle,
     "begin x := CASE WHEN a THEN if b then null; end if c := 1; END; end;\n/\n",
     "c(1,52) Unknown\n"},
    {"case_expression_in_popped_if", dbvOracle,
     "begin if a then x := CASE WHEN b THEN select a from where; END; end if z := 1; end;\n/\n",
     "z(1,72) Unknown\n"},
    {"case_expression_inside_if", dbvOracle,
     "begin if a then x := CASE x WHEN 1 THEN f(1); ELSE NULL; END; end if; end;\n/\n", ""},
    // MySQL's UNION table option.
    {"union_option", dbvMysql, "CREATE TABLE t (a INT) UNION = (a, b)\n", ""},
    {"union_option_without_columns", dbvMysql, "CREATE TABLE t UNION = (a, b, c)\n", ""},
    {"union_option_without_equals", dbvMysql, "CREATE TABLE t (a INT) ENGINE = MERGE UNION (x)\n",
     ""},
    // A table's parenthesised list after its alias (MySQL reads PARTITION as the alias).
    {"mysql_delete_partition", dbvMysql, "DELETE FROM t PARTITION (p1) WHERE a = 1\n", ""},
    {"mysql_delete_alias_list", dbvMysql, "DELETE FROM t x (p1) WHERE a = 1\n", ""},
    {"mysql_delete_without_from", dbvMysql, "DELETE t PARTITION (p1, p2)\n", ""},
    {"oracle_delete_alias_list", dbvOracle, "DELETE FROM t x (p1) WHERE a = 1;\n", ""},
    {"oracle_update_alias_list", dbvOracle, "UPDATE t x (p1) SET a = 1;\n", ""},
    {"msaccess_select_alias_list", dbvMsaccess, "SELECT * FROM t x (p1)\n", ""},
    {"msaccess_select_list_alias", dbvMsaccess, "SELECT * FROM t (p1) x\n", ""},
    {"msaccess_delete_alias_list", dbvMsaccess, "DELETE FROM t x (p1) WHERE a = 1\n", ""},
    {"msaccess_update_alias_list", dbvMsaccess, "UPDATE t x (p1) SET a = 1\n", ""},
};

struct Formatted {
  std::u16string Text;
  std::string Errors;
  ::testing::AssertionResult Kept = ::testing::AssertionSuccess();
};

Formatted Format(TDbVendor Vendor, const std::u16string& Input) {
  auto f = FacadeOver(Vendor, Input);
  f->PrettyPrint();
  Formatted r;
  r.Text = Output(*f);
  for (int32_t i = 1; i <= f->ErrorCount; ++i) {
    const TSyntaxError& e = f->SyntaxErrors[i];
    r.Errors += Narrow(e.TokenText) + "(" + std::to_string(e.Line) + "," +
                std::to_string(e.Column) + ") " + Narrow(e.Hint) + "\n";
  }
  r.Kept = KeepsEveryToken(*f);
  return r;
}

class GrammarLossless : public ::testing::TestWithParam<Case> {};

TEST_P(GrammarLossless, KeepsEveryTokenAndTheErrorsAndIsStable) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  const Case& c = GetParam();
  const Formatted out = Format(c.Vendor, W(c.Input));
  SCOPED_TRACE("output:\n" + Narrow(out.Text));
  EXPECT_EQ(out.Errors, c.Errors);
  EXPECT_TRUE(out.Kept);

  const Formatted again = Format(c.Vendor, out.Text);
  EXPECT_EQ(Narrow(again.Text), Narrow(out.Text)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, GrammarLossless, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qs::facadetest
