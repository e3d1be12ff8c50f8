// A comment written between the words of a statement that a printer writes as fixed text
// (DROP VIEW, DROP INDEX, AT TIME ZONE, CURRENT OF, ...) or rebuilds from its parts (headers,
// parameter declarations) stays at its place between the same words: the output holds the
// input's tokens in their order, so the facade's own check passes too, and formatting it
// again changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

// One input, checked once in each of the listed dialects.
struct PlaceCase {
  std::vector<TDbVendor> Dialects;
  const char16_t* Input;
  const char16_t* Holds;  // text the output holds exactly; nullptr: only the checks
};

const std::vector<TDbVendor> OracleMysql = {dbvOracle, dbvMysql};
const std::vector<TDbVendor> Every = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};

// For each case and dialect this formats once, checks that tokens and comment places are kept, and
// looks for Holds. It then formats the output again and requires the same text.
void CheckPlaces(const std::vector<PlaceCase>& Cases) {
  FmtOptGuard guard;
  for (const PlaceCase& c : Cases) {
    for (TDbVendor d : c.Dialects) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(d) << ": " << Shown(c.Input));
      auto once = FacadeOver(d, c.Input);
      once->PrettyPrint();
      const std::u16string out = Output(*once);
      // CommentPlace::Kept makes the token check include where each comment sits, not only that it
      // is present.
      EXPECT_TRUE(KeepsEveryToken(*once, CommentPlace::Kept));
      if (c.Holds) {
        EXPECT_NE(out.find(c.Holds), std::u16string::npos) << Shown(out);
      }
      // The second pass parses the first output in the same dialect, so any drift shows as a
      // difference.
      auto twice = FacadeOver(d, out);
      twice->PrettyPrint();
      // Both sides go through Shown, so a failure prints comparable text.
      EXPECT_EQ(Shown(Output(*twice)), Shown(out));
    }
  }
}

// In the expected texts a line comment's "\n" becomes "\r\n", and two statements are parted by a
// blank line.
TEST(CommentPlace, DropViewAndDropIndexKeepCommentsBetweenTheirWords) {
  CheckPlaces({
      {OracleMysql, u"drop /* b */ view v1;", u"drop /* b */ view v1;"},
      {OracleMysql, u"drop /* a */ view /* b */ s.v1 /* c */;", u"drop /* a */ view /* b */ s.v1 /* c */;"},
      {OracleMysql, u"drop view v1 /* c */ cascade -- d\n constraints;",
       u"drop view v1 /* c */ cascade -- d\r\nconstraints;"},
      {OracleMysql, u"drop -- a\nindex s.i1 /* b */ force;", u"drop -- a\r\nindex s.i1 /* b */ force;"},
      {OracleMysql, u"DROP /* x */ INDEX i1;\nDROP VIEW -- y\n v2;\n",
       u"drop /* x */ index i1;\r\n\r\ndrop view -- y\r\nv2;"},
      // The other dialects keep these words as written.
      {{dbvMssql}, u"drop /* b */ view v1", u"DROP /* b */ VIEW v1"},
      {{dbvMssql}, u"drop /* b */ index t.i1", u"DROP /* b */ INDEX t.i1"},
      {{dbvGeneric}, u"drop /* b */ view v1;\ndrop /* c */ index t.i1;", nullptr},
      {{dbvMsaccess}, u"drop /* b */ index i1 on t", nullptr},
  });
}

// The MySQL case puts a comment between every word of a two-table DROP, and only the token checks
// apply.
TEST(CommentPlace, DropTableKeepsCommentsBetweenItsWords) {
  CheckPlaces({
      {Every, u"drop /* a */ table /* b */ t1 /* c */;", u"/* a */"},
      {{dbvOracle}, u"drop /* a */ table t1 /* b */ cascade /* c */ constraints;", nullptr},
      {{dbvMysql},
       u"drop /*a*/ temporary /*b*/ table /*c*/ if /*d*/ exists /*e*/ t1 /*f*/, /*g*/ t2 /*h*/ "
       u"cascade;",
       nullptr},
  });
}

// The Oracle cases sit in PL/SQL blocks ended by "/", where the assignment holds the operator
// words.
TEST(CommentPlace, FixedOperatorWordsKeepTheirComments) {
  CheckPlaces({
      {{dbvOracle}, u"begin\n  x := a at /* x */ time /* y */ zone 'UTC';\nend;\n/\n",
       u"a at /* x */ time /* y */ zone 'UTC'"},
      {{dbvOracle}, u"begin\n  x := a at /* x */ time -- y\n zone 'UTC';\nend;\n/\n",
       u"at /* x */ time -- y\r\n"},
      {{dbvOracle}, u"begin\n  x := d day /* x */ to /* y */ second;\nend;\n/\n", nullptr},
      {{dbvOracle}, u"begin\n  y := 2 * /* a */ * 3;\nend;\n/\n", u"2 * /* a */"},
  });
}

// CURRENT OF is checked in both a select and a delete, in Oracle and MSSQL.
TEST(CommentPlace, CurrentOfKeepsCommentsBetweenItsWords) {
  CheckPlaces({
      {{dbvOracle, dbvMssql}, u"select a from t where current /* a */ of /* b */ c;",
       u"current /* a */ of /* b */ c"},
      {{dbvOracle, dbvMssql}, u"select a from t where current -- a\n of c;", u"current -- a\r\n"},
      {{dbvOracle, dbvMssql}, u"delete from t where current /* a */ of c;", nullptr},
  });
}

// Headers and declarations are rebuilt from their parts, so a comment before every word tests each
// part's boundary.
TEST(CommentPlace, HeadersAndDeclarationsKeepCommentsBetweenTheirWords) {
  CheckPlaces({
      {Every, u"create /*a*/ unique /*b*/ index /*c*/ i /*d*/ on /*e*/ t /*f*/ (a /*g*/ desc);",
       nullptr},
      {Every, u"alter /*a*/ table /*b*/ t /*c*/ add c int;", nullptr},
      {Every, u"create /*a*/ view /*b*/ v /*c*/ as /*d*/ select 1 x from t;", nullptr},
      {Every, u"create /*a*/ table /*b*/ t /*c*/ (a /*d*/ int /*e*/ not /*f*/ null);", nullptr},
      {{dbvOracle},
       u"create /*a*/ or /*b*/ replace /*c*/ force /*d*/ view /*e*/ v /*f*/ as select 1 x from "
       u"dual;",
       nullptr},
      {{dbvOracle},
       u"create /*a*/ global /*b*/ temporary /*c*/ table /*d*/ t (a int) on /*e*/ commit /*f*/ "
       u"delete /*g*/ rows;",
       nullptr},
      {{dbvMssql},
       u"create procedure p @a /*c*/ int /*d*/ = 1 /*e*/ output, @b /*f*/ as int as select 1",
       u"@a /*c*/"},
      {{dbvMssql}, u"declare @a /*c*/ int, @b /*d*/ as varchar(10)", u"@a /*c*/"},
  });
}

}  // namespace
}  // namespace qs::facadetest
