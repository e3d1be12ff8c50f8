// Column definitions and table constraints of CREATE TABLE, table variables, a function's result
// table and ALTER TABLE ... ADD ( ... ) in any order: the printed list keeps the order they were
// written in, each with the separator before it, while columns keep their alignment and comma
// placement and a constraint keeps a line of its own. Each case must pass the facade's own token
// check and format its own output unchanged, under every option set below.
#include <gtest/gtest.h>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

// One row of the case table: Name labels the test instance, and Expected is the exact text with
// the default options, which only PrintedInSourceOrder checks; the option-set test uses Dialect
// and Input alone.
struct ElementCase {
  const char* Name;
  // Used twice per run: to build the facade and to set the database on the global options, so both
  // read the same dialect.
  TDbVendor Dialect;
  const char16_t* Input;
  // The output with the default options.
  const char16_t* Expected;
};

// Each Name must be unique and made of letters, digits and underscores, because the instantiation
// below uses it as the gtest parameter name.
const ElementCase Cases[] = {
    {"mssql_between_columns", dbvMssql,
     u"CREATE TABLE t (id INT, CONSTRAINT pk PRIMARY KEY (id), name VARCHAR(10), UNIQUE (name), "
     u"created DATE);",
     u"CREATE TABLE t (\r\n"
     u"  id      INT,\r\n"
     u"  CONSTRAINT pk PRIMARY KEY( id ),\r\n"
     u"  name    VARCHAR(10),\r\n"
     u"  UNIQUE( name ),\r\n"
     u"  created DATE);\r\n\r\n"},
    {"oracle_between_columns", dbvOracle,
     u"CREATE TABLE t (id INT, CONSTRAINT pk PRIMARY KEY (id), nm VARCHAR2(10), "
     u"CONSTRAINT fk FOREIGN KEY (nm) REFERENCES u (n) ON DELETE CASCADE, created DATE) "
     u"TABLESPACE users;",
     u"CREATE TABLE t (\r\n"
     u"  id      INT,\r\n"
     u"  CONSTRAINT pk PRIMARY KEY( id ),\r\n"
     u"  nm      VARCHAR2(10),\r\n"
     u"  CONSTRAINT fk FOREIGN KEY( nm ) REFERENCES u( n ) ON DELETE CASCADE,\r\n"
     u"  created DATE)\r\n"
     u"  TABLESPACE users;\r\n\r\n"},
    {"mysql_keys_between_columns", dbvMysql,
     u"CREATE TABLE t (a INT, KEY k (a), bb INT, INDEX (bb), c INT, "
     u"FOREIGN KEY (c) REFERENCES u (x), d INT) ENGINE=InnoDB;",
     u"CREATE TABLE t (\r\n"
     u"  a  INT,\r\n"
     u"  KEY k( a ),\r\n"
     u"  bb INT,\r\n"
     u"  INDEX( bb ),\r\n"
     u"  c  INT,\r\n"
     u"  FOREIGN KEY( c ) REFERENCES u( x ),\r\n"
     u"  d  INT)\r\n"
     u" ENGINE = innodb;\r\n\r\n"},
    {"msaccess_between_columns", dbvMsaccess,
     u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a), b INT);",
     u"CREATE TABLE t (\r\n"
     u"  a INT,\r\n"
     u"  CONSTRAINT pk PRIMARY KEY( a ),\r\n"
     u"  b INT);\r\n\r\n"},
    {"generic_constraint_first", dbvGeneric,
     u"CREATE TABLE t (CONSTRAINT pk PRIMARY KEY (a), a INT, bbb INT);",
     u"CREATE TABLE t (\r\n"
     u"  CONSTRAINT pk PRIMARY KEY( a ),\r\n"
     u"  a   INT,\r\n"
     u"  bbb INT);\r\n\r\n"},
    {"mssql_table_variable", dbvMssql, u"DECLARE @t TABLE (a INT, PRIMARY KEY (a), b INT)",
     u"DECLARE @t TABLE (\r\n"
     u"  a INT,\r\n"
     u"  PRIMARY KEY( a ),\r\n"
     u"  b INT)\r\n\r\n"},
    {"mssql_function_result_table", dbvMssql,
     u"CREATE FUNCTION f() RETURNS @t TABLE (a INT, PRIMARY KEY (a), bb VARCHAR(10), UNIQUE (bb), "
     u"c INT) AS BEGIN RETURN END",
     u"CREATE FUNCTION f( )\r\n"
     u"RETURNS @t TABLE(a  INT,\r\n"
     u"                 PRIMARY KEY( a ),\r\n"
     u"                 bb VARCHAR(10),\r\n"
     u"                 UNIQUE( bb ),\r\n"
     u"                 c  INT)\r\n"
     u"AS\r\n"
     u"  BEGIN\r\n"
     u"    RETURN\r\n"
     u"  END\r\n\r\n"},
    {"mssql_function_result_table_constraint_first", dbvMssql,
     u"CREATE FUNCTION f() RETURNS @t TABLE (PRIMARY KEY (a), a INT) AS BEGIN RETURN END",
     u"CREATE FUNCTION f( )\r\n"
     u"RETURNS @t TABLE(PRIMARY KEY( a ),\r\n"
     u"                 a INT)\r\n"
     u"AS\r\n"
     u"  BEGIN\r\n"
     u"    RETURN\r\n"
     u"  END\r\n\r\n"},
    // Column constraints stay with their column; two table constraints in a row.
    {"mssql_column_constraints_and_a_run_of_table_constraints", dbvMssql,
     u"CREATE TABLE t (a INT NOT NULL PRIMARY KEY, CONSTRAINT c1 CHECK (a > 0), CONSTRAINT c2 "
     u"CHECK (a < 9), bb INT NOT NULL, FOREIGN KEY (bb) REFERENCES u (x))",
     u"CREATE TABLE t (\r\n"
     u"  a  INT NOT NULL PRIMARY KEY,\r\n"
     u"  CONSTRAINT c1 CHECK( a > 0  ),\r\n"
     u"  CONSTRAINT c2 CHECK( a < 9  ),\r\n"
     u"  bb INT NOT NULL,\r\n"
     u"  FOREIGN KEY( bb ) REFERENCES u( x ))\r\n\r\n"},
    // Comments before and after the separators stay where they stand.
    {"mssql_comments_between_items", dbvMssql,
     u"CREATE TABLE t (a INT, -- one\n CONSTRAINT pk PRIMARY KEY (a) /* two */, b INT -- three\n"
     u", UNIQUE (b), c INT)",
     u"CREATE TABLE t (\r\n"
     u"  a INT, -- one\r\n"
     u"  CONSTRAINT pk PRIMARY KEY( a ) /* two */,\r\n"
     u"  b INT -- three\r\n"
     u"  ,\r\n"
     u"  UNIQUE( b ),\r\n"
     u"  c INT)\r\n\r\n"},
    {"oracle_alter_add", dbvOracle,
     u"ALTER TABLE t ADD (a INT, CONSTRAINT pk PRIMARY KEY (a), b INT, c INT);",
     u"ALTER TABLE t ADD( a INT,\r\n"
     u"              CONSTRAINT pk PRIMARY KEY( a ),\r\n"
     u"              b INT,c INT);\r\n\r\n"},
    {"oracle_alter_modify_constraint_first", dbvOracle,
     u"ALTER TABLE t MODIFY (CONSTRAINT u UNIQUE (a), a INT);",
     u"ALTER TABLE t MODIFY(\r\n"
     u"              CONSTRAINT u UNIQUE( a ),\r\n"
     u"              a INT);\r\n\r\n"},
    {"oracle_alter_add_comment_after_comma", dbvOracle,
     u"ALTER TABLE t ADD (a INT, -- one\n CONSTRAINT pk PRIMARY KEY (a), b INT);",
     u"ALTER TABLE t ADD( a INT, -- one\r\n"
     u"              CONSTRAINT pk PRIMARY KEY( a ),\r\n"
     u"              b INT);\r\n\r\n"},
    {"mysql_alter_add_columns", dbvMysql,
     u"ALTER TABLE t ADD COLUMN (a INT, PRIMARY KEY (a), b INT), ADD INDEX i (b);",
     u"ALTER TABLE t ADD COLUMN( a INT,\r\n"
     u"              PRIMARY KEY( a ),\r\n"
     u"              b INT),\r\n"
     u"              ADD INDEX i( b);\r\n\r\n"},
};

// The option sets each case runs under; the derived options follow.
struct OptionSet {
  // Shown by SCOPED_TRACE, so a failure names the option set it ran under.
  const char* Name;
  // Changes only the fields the set is about, starting from default-constructed options; the
  // derived options come later, in UseOptions.
  void (*Apply)(TLzFmtOpt& O);
};

// Entry 0 must stay the empty default set, and entries 1 to 3 must stay lfc=1, lfc=2 and
// alignstyle=1, since the layout test below picks them by index.
const OptionSet OptionSets[] = {
    {"default", [](TLzFmtOpt&) {}},
    {"lfc=1", [](TLzFmtOpt& O) { O.lfc = lfcBeforeComma; }},
    {"lfc=2", [](TLzFmtOpt& O) { O.lfc = lfcBeforeCommaWithSpace; }},
    {"alignstyle=1", [](TLzFmtOpt& O) { O.alignstyle = lsWrapped; }},
    {"alignstyle=1 lfc=1", [](TLzFmtOpt& O) { O.alignstyle = lsWrapped; O.lfc = lfcBeforeComma; }},
    {"alignoption=1", [](TLzFmtOpt& O) { O.alignoption = aoRight; }},
    {"alignoption=1 lfc=2", [](TLzFmtOpt& O) { O.alignoption = aoRight; O.lfc = lfcBeforeCommaWithSpace; }},
    {"compactmode=1", [](TLzFmtOpt& O) { O.compactmode = cpmugly; }},
    {"compactmode=1 max=30", [](TLzFmtOpt& O) { O.compactmode = cpmugly; O.maxlengthperline = 30; }},
    {"compactmode=2", [](TLzFmtOpt& O) { O.compactmode = cpmpp; }},
    {"compactmode=2 max=1 lfc=1",
     [](TLzFmtOpt& O) { O.compactmode = cpmpp; O.maxlengthperline = 1; O.lfc = lfcBeforeComma; }},
    {"max=30", [](TLzFmtOpt& O) { O.maxlengthperline = 30; }},
    {"usetab=1 tabsize=4", [](TLzFmtOpt& O) { O.usetab = true; O.tabsize = 4; }},
    {"usetab=1 tabsize=1 lfc=2",
     [](TLzFmtOpt& O) { O.usetab = true; O.tabsize = 1; O.lfc = lfcBeforeCommaWithSpace; }},
    {"removelinebreakbeforeparse=1", [](TLzFmtOpt& O) { O.removelinebreakbeforeparse = true; }},
    {"all lower case",
     [](TLzFmtOpt& O) { O.keywordcs = O.identifiercs = O.functionnamecs = csLowercase; }},
};

// Rebuilds the process-wide options from scratch for one run, so nothing from an earlier set or
// case carries over into the next.
void UseOptions(const OptionSet& Set, TDbVendor Dialect) {
  *GlobalFmtOpt = TLzFmtOpt();
  // Apply runs before the two Derive calls so the derived list styles and alignments follow the
  // set's choices; deriving first would keep values derived from the defaults.
  Set.Apply(*GlobalFmtOpt);
  GlobalFmtOpt->DeriveListStyles();
  GlobalFmtOpt->DeriveAlignments();
  // The dialect is set last, after every other option is in place.
  GlobalFmtOpt->Setdatabase(Dialect);
}

// Parameterised by the case rows themselves, so both tests below run once per entry of Cases.
class TableElements : public ::testing::TestWithParam<ElementCase> {};

TEST_P(TableElements, PrintedInSourceOrder) {
  const ElementCase& c = GetParam();
  // Keeps the process-wide options as they were outside this test, since UseOptions writes over
  // them.
  FmtOptGuard guard;
  // OptionSets[0] is the default set, the one the Expected texts were written for.
  UseOptions(OptionSets[0], c.Dialect);
  auto f = FacadeOver(c.Dialect, c.Input);
  // A result of 0 is required, so a case that fails to parse cannot pass on matching text alone.
  EXPECT_EQ(f->PrettyPrint(), 0);
  EXPECT_EQ(Shown(Output(*f)), Shown(c.Expected));
}

// Checks no exact text here, only that no token is lost and that formatting the output again gives
// the same output.
TEST_P(TableElements, PassTheOutputCheckAndAreStableUnderEveryOptionSet) {
  const ElementCase& c = GetParam();
  FmtOptGuard guard;
  // All sets run inside one test; UseOptions resets the globals at the top of each pass, so the
  // order of the sets does not matter.
  for (const OptionSet& set : OptionSets) {
    SCOPED_TRACE(set.Name);
    UseOptions(set, c.Dialect);
    auto f = FacadeOver(c.Dialect, c.Input);
    // The syntax error's hint is read only when ErrorCount is above 0, so a clean run never
    // touches the error list.
    EXPECT_EQ(f->PrettyPrint(), 0) << (f->ErrorCount > 0 ? Narrow(f->SyntaxErrors[1].Hint) : "");
    EXPECT_TRUE(KeepsEveryToken(*f));
    const std::u16string out = Output(*f);
    // The second pass runs under the same option set, still in effect; the output has to be a
    // fixed point of that set, not of the defaults.
    auto again = FacadeOver(c.Dialect, out);
    EXPECT_EQ(again->PrettyPrint(), 0);
    EXPECT_EQ(Shown(Output(*again)), Shown(out));
  }
}

// The test name comes from the case Name, which is why those names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, TableElements, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The comma placements and the wrapped list: a column keeps the placement of its separator and
// its name's width, also behind a constraint; a constraint ends the line it stands on.
TEST(TableElementsLayout, CommaPlacementAndWrappedList) {
  // Restores the global options after the loop, which leaves them set to the last layout's option
  // set.
  FmtOptGuard guard;
  const char16_t* input =
      u"CREATE TABLE t (id INT, CONSTRAINT pk PRIMARY KEY (id), name VARCHAR(10), created DATE, "
      u"UNIQUE (name))";
  // Holds a reference to an entry of OptionSets rather than a copy, so the trace shows the same
  // name as in the table.
  struct Layout {
    // Widths follow the comma placement: with defaults, "id" pads to 8 to match "created "; with
    // lfc=1 to 9 for ",created "; with lfc=2 to 10 for ", created ".
    const OptionSet& Set;
    const char16_t* Expected;
  } layouts[] = {
      {OptionSets[1],
       u"CREATE TABLE t (\r\n"
       u"  id       INT,\r\n"
       u"  CONSTRAINT pk PRIMARY KEY( id )\r\n"
       u"  ,name    VARCHAR(10)\r\n"
       u"  ,created DATE,\r\n"
       u"  UNIQUE( name ))\r\n\r\n"},
      {OptionSets[2],
       u"CREATE TABLE t (\r\n"
       u"  id        INT,\r\n"
       u"  CONSTRAINT pk PRIMARY KEY( id )\r\n"
       u"  , name    VARCHAR(10)\r\n"
       u"  , created DATE,\r\n"
       u"  UNIQUE( name ))\r\n\r\n"},
      {OptionSets[3],
       u"CREATE TABLE t (\r\n"
       u"  id INT,\r\n"
       u"  CONSTRAINT pk PRIMARY KEY( id ),\r\n"
       u"  name VARCHAR(10),created DATE,\r\n"
       u"  UNIQUE( name ))\r\n\r\n"},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.Set.Name);
    // Set again on each pass because every layout uses a different option set, and the facade
    // built next reads the globals.
    UseOptions(l.Set, dbvMssql);
    auto f = FacadeOver(dbvMssql, input);
    EXPECT_EQ(f->PrettyPrint(), 0);
    EXPECT_EQ(Shown(Output(*f)), Shown(l.Expected));
  }
}

}  // namespace
}  // namespace qs::facadetest
