// A parenthesised sub-select inside a PL/SQL expression that does not parse keeps its text
// where it stands (conditions, assignments, arguments, RETURN, CASE, EXIT WHEN ...), and its
// error is reported; the output formats again to itself.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

struct FailedSubselectCase {
  const char* Name;
  const char16_t* Input;
  // Text the output holds exactly.
  const char16_t* Holds;
  // The errors the request reports: one per sub-select that does not parse.
  int32_t Errors = 1;
};

const FailedSubselectCase Cases[] = {
    {"if_condition", u"begin if (select) then null; end if; end;", u"  IF (SELECT) THEN\n"},
    {"elsif_condition", u"begin if a = 1 then null; elsif (select from) > 0 then null; end if; end;",
     u"  ELSIF (SELECT FROM) > 0 THEN\n"},
    {"while_condition", u"begin while (select 1 from) > 0 loop null; end loop; end;",
     u"  WHILE (SELECT 1 FROM) > 0 LOOP\n"},
    {"assignment", u"begin x := (select from); y := 1; end;", u"  x := (SELECT FROM);\n"},
    {"comparison_right", u"begin if a = (select b from) then null; end if; end;",
     u"  IF a = (SELECT b FROM) THEN\n"},
    {"argument", u"begin p(1, (select)); end;", u"  p(1,(SELECT));\n"},
    {"return_value", u"create function f return number is begin return (select); end;",
     u"  RETURN (SELECT);\n"},
    {"exit_when", u"begin loop exit when (select) = 1; end loop; end;",
     u"    EXIT WHEN (SELECT) = 1;\n"},
    {"case_branches", u"begin x := case when (select) = 1 then (select b from) else 0 end; end;",
     u"WHEN (SELECT) = 1 THEN  (SELECT b FROM)", 2},
    {"exists", u"begin if exists (select) then null; end if; end;", u"  IF EXISTS (SELECT) THEN\n"},
    {"in_list_query", u"begin if a in (select from) then null; end if; end;",
     u"  IF a IN (SELECT FROM) THEN\n"},
    {"quantified", u"begin if a > any (select from) then null; end if; end;", u"ANY (SELECT FROM)"},
    {"nested_parentheses", u"begin x := ((select)); end;", u"  x := ((SELECT));\n"},
    {"two_in_one_condition", u"begin if (select) = 1 and (select from) = 2 then null; end if; end;",
     u"  IF (SELECT) = 1\n     AND (SELECT FROM) = 2 THEN\n", 2},
    // Comments after the sub-select's last token stay with it.
    {"comment_after", u"begin if (select) /*c*/ then x := (select from) -- c\n; end if; end;",
     u"  IF (SELECT) /*c*/ THEN\n    x := (SELECT FROM) -- c\n", 2},
    // Text over several lines keeps its lines where they stand relative to its first word,
    // so that formatting the output again does not push them further right.
    {"several_lines", u"begin\n  x := (select a\n          from -- c\n       );\nend;\n",
     u"  x := (SELECT a\n          FROM -- c\n       );\n"},
    {"several_lines_in_condition",
     u"begin\n  if (select 1\n      from\n      where) > 0 then null; end if;\nend;\n",
     u"  IF (SELECT 1\n      FROM\n      WHERE) > 0 THEN\n"},
};

std::u16string LfText(const std::u16string& Text) {
  std::u16string r;
  for (char16_t c : Text)
    if (c != u'\r') r += c;
  return r;
}

class FailedSubselect : public ::testing::TestWithParam<FailedSubselectCase> {};

TEST_P(FailedSubselect, KeepsItsTextAndReportsItsError) {
  const FailedSubselectCase& c = GetParam();
  FmtOptGuard guard;
  auto f = FacadeOver(dbvOracle, c.Input);
  f->PrettyPrint();
  const std::u16string out = LfText(Output(*f));
  EXPECT_TRUE(KeepsEveryToken(*f));
  EXPECT_NE(out.find(c.Holds), std::u16string::npos) << Shown(out);
  EXPECT_EQ(f->ErrorCount, c.Errors) << Shown(out);

  auto again = FacadeOver(dbvOracle, Output(*f));
  again->PrettyPrint();
  EXPECT_EQ(Shown(LfText(Output(*again))), Shown(out)) << "formatting the output again changes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSubselect, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qs::facadetest
