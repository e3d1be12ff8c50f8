// Lists whose items end their line (a line comment, a block comment over lines) or run over
// several lines (CASE, a sub-query): after such a break the next separator and item start at
// the list's own column again. Were each later item indented to the column where the line
// before it ended, the list would grow into a staircase, one step further per item, and the
// output would grow with the square of the items.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

const std::vector<TDbVendor> AllDialects = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric};
// MS Access has no CASE.
const std::vector<TDbVendor> CaseDialects = {dbvMssql, dbvOracle, dbvMysql, dbvGeneric};

constexpr int kItems = 6;

// How the source joins the items.
enum class Join {
  CommentThenComma,  // k0 -- note / , k1
  CommaThenComment,  // k0, -- note / k1
  BlockOverLines,    // k0 /* note / more */, k1
  Plain,             // k0, k1: for items that run over lines of their own
};

std::u16string Num(int N) { return W(std::to_string(N)); }

// Item with every "#" replaced by N.
std::u16string Numbered(const char16_t* Item, int N) {
  std::u16string r;
  for (const char16_t* p = Item; *p; ++p) r += *p == u'#' ? Num(N) : std::u16string(1, *p);
  return r;
}

std::u16string Joined(const char16_t* First, const char16_t* Item, Join How) {
  std::u16string s = First;
  for (int i = 1; i < kItems; ++i) {
    switch (How) {
      case Join::CommentThenComma:
        s += u" -- note\n, ";
        break;
      case Join::CommaThenComment:
        s += u", -- note\n";
        break;
      case Join::BlockOverLines:
        s += u" /* note\n   more */, ";
        break;
      case Join::Plain:
        s += u", ";
        break;
    }
    s += Numbered(Item, i);
  }
  return s;
}

struct ListCase {
  const char* Name;
  std::vector<TDbVendor> Dialects;
  const char16_t* Head;
  const char16_t* First;  // starts with the marker k0 (or @k0): the list's column
  const char16_t* Item;   // later items, "#" numbering them
  const char16_t* Tail;  // with the terminator
  std::vector<Join> Joins;
  // Where the items after a break start, from the first item's column: PL/SQL parameter
  // lists continue one column right of it.
  int Shift = 0;
  // The text whose column the items after a break take, when not the first item's: the BY
  // list of COMPUTE continues under the clause's first aggregate.
  const char16_t* ColumnOf = nullptr;
};

const std::vector<Join> CommentJoins = {Join::CommentThenComma, Join::CommaThenComment,
                                        Join::BlockOverLines};

std::vector<ListCase> Cases() {
  return {
      // Lists of the statement printers.
      {"select list", AllDialects, u"select ", u"k0", u"k#", u" from t;", CommentJoins},
      {"group by", AllDialects, u"select a from t group by ", u"k0", u"k#", u";", CommentJoins},
      {"order by", AllDialects, u"select a from t order by ", u"k0", u"k#", u";", CommentJoins},
      {"update set", AllDialects, u"update t set ", u"k0 = 0", u"k# = #", u" where e = 5;",
       CommentJoins},
      {"insert columns", AllDialects, u"insert into t (", u"k0", u"k#", u") select a from u;",
       CommentJoins},
      {"insert values", AllDialects, u"insert into t values (", u"k0", u"k#", u");", CommentJoins},
      {"create table columns", AllDialects, u"create table t (", u"k0 int", u"k# int", u");",
       CommentJoins},
      // Lists inside expressions.
      {"in list", AllDialects, u"select a from t where a in (", u"k0", u"k#", u");", CommentJoins},
      {"function arguments", AllDialects, u"select f(", u"k0", u"k#", u") from t;", CommentJoins},
      {"chained set items", AllDialects, u"update t set ", u"k0 = a + 1", u"k# = b * #",
       u" where e = 5;", CommentJoins},
      // Dialect lists.
      {"T-SQL variables", {dbvMssql}, u"declare ", u"@k0 int", u"@k# int", u";", CommentJoins},
      {"T-SQL parameters", {dbvMssql}, u"create procedure p ", u"@k0 int", u"@k# int",
       u" as select 1;", CommentJoins},
      {"T-SQL table variable", {dbvMssql}, u"declare @t table (", u"k0 int", u"k# int", u");",
       CommentJoins},
      {"T-SQL update from", {dbvMssql}, u"update t set a = 1 from ", u"k0", u"k#", u";",
       CommentJoins},
      {"T-SQL compute by", {dbvMssql}, u"select a from t order by a compute sum(a) by ", u"k0",
       u"k#", u";", CommentJoins, 0, u"SUM(a)"},
      {"PL/SQL parameters", {dbvOracle}, u"create or replace procedure p (", u"k0 in number",
       u"k# in number", u") is begin null; end;\n/", CommentJoins},
      {"PL/SQL cursor parameters", {dbvOracle}, u"create or replace procedure p is cursor c (",
       u"k0 number", u"k# number", u") is select 1 from dual; begin null; end;\n/", CommentJoins, 1},
      {"PL/SQL package subprogram", {dbvOracle}, u"create or replace package pk is procedure q (",
       u"k0 number", u"k# number", u"); end;\n/", CommentJoins, 1},
      {"PL/SQL select into", {dbvOracle}, u"begin select a, b, c, d, e, f into ", u"k0", u"k#",
       u" from t; end;\n/", CommentJoins},
      {"PL/SQL call arguments", {dbvOracle}, u"begin p2(", u"k0", u"k#", u"); end;\n/",
       CommentJoins},
      // Items that run over lines of their own.
      {"select list of CASE", CaseDialects, u"select ", u"k0",
       u"case when a = # then 1 else 2 end x#", u" from t;", {Join::Plain, Join::CommentThenComma}},
      {"select list of sub-queries", AllDialects, u"select ", u"k0", u"(select max(x) from u) x#",
       u" from t;", {Join::Plain, Join::CommaThenComment}},
      {"update set of sub-queries", AllDialects, u"update t set ", u"k0 = 0",
       u"k# = (select max(x) from u)", u";", {Join::Plain}},
      {"in list of sub-queries", AllDialects, u"select a from t where a in (", u"k0",
       u"(select max(x) from u)", u");", {Join::Plain}},
  };
}

// The line's column with tabs counted at the tab size, and its text after the indent.
struct Line {
  int Column = 0;
  std::u16string Rest;
  std::u16string Whole;
};

std::vector<Line> LinesOf(const std::u16string& Text) {
  std::vector<Line> lines;
  const int tab = GlobalFmtOpt->tabsize > 0 ? GlobalFmtOpt->tabsize : 1;
  size_t start = 0;
  while (start <= Text.size()) {
    size_t end = Text.find(u'\n', start);
    if (end == std::u16string::npos) end = Text.size();
    std::u16string whole = Text.substr(start, end - start);
    if (!whole.empty() && whole.back() == u'\r') whole.pop_back();
    Line l;
    std::u16string expanded;
    for (char16_t c : whole)
      if (c == u'\t')
        expanded.append(static_cast<size_t>(tab - static_cast<int>(expanded.size()) % tab), u' ');
      else
        expanded += c;
    const size_t first = expanded.find_first_not_of(u' ');
    l.Column = first == std::u16string::npos ? 0 : static_cast<int>(first);
    l.Rest = first == std::u16string::npos ? u"" : expanded.substr(first);
    l.Whole = expanded;
    lines.push_back(l);
    start = end + 1;
  }
  return lines;
}

bool StartsWithMarker(const std::u16string& Rest) {
  size_t i = Rest.starts_with(u"@") ? 1 : 0;
  return Rest.size() > i + 1 && (Rest[i] == u'k' || Rest[i] == u'K') && Rest[i + 1] >= u'0' &&
         Rest[i + 1] <= u'9';
}

// Every line after the first item's that starts with a separator or an item starts at the
// column of the first item (AtColumn), and the lines of later items do not drift right.
::testing::AssertionResult ItemsAtTheListsColumn(const std::u16string& Out, const ListCase& Case,
                                                 bool AtColumn) {
  const std::vector<Line> lines = LinesOf(Out);
  size_t first = 0;
  int column = -1;
  for (; first < lines.size() && column < 0; ++first)
    for (const char16_t* m : {u"@k0", u"k0", u"@K0", u"K0"})
      if (size_t at = lines[first].Whole.find(m); at != std::u16string::npos) {
        column = static_cast<int>(at);
        if (Case.ColumnOf) column = static_cast<int>(lines[first].Whole.find(Case.ColumnOf));
        column += Case.Shift;
        break;
      }
  if (column < 0) return ::testing::AssertionFailure() << "no first item in " << Shown(Out);
  for (size_t i = first; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (!AtColumn || !(l.Rest.starts_with(u",") || StartsWithMarker(l.Rest))) continue;
    if (l.Column != column)
      return ::testing::AssertionFailure()
             << "line " << i + 1 << " starts in column " << l.Column << ", the list in column "
             << column << ":\n" << Narrow(Out);
  }
  // Lines that read alike but for the item numbers start in one column: the lines of the
  // later items repeat those of the second. The first of each kind may stand elsewhere (after
  // the first item, on its line).
  std::map<std::u16string, std::vector<size_t>> alike;
  for (size_t i = first; i < lines.size(); ++i) {
    std::u16string key;
    for (char16_t c : lines[i].Rest)
      if (c < u'0' || c > u'9')
        key += c;
      else if (key.empty() || key.back() != u'#')
        key += u'#';
    if (!key.empty()) alike[key].push_back(i);
  }
  for (const auto& [key, at] : alike)
    for (size_t k = 2; k < at.size(); ++k)
      if (lines[at[k]].Column != lines[at[1]].Column)
        return ::testing::AssertionFailure()
               << "lines " << at[1] + 1 << " and " << at[k] + 1 << " start in columns "
               << lines[at[1]].Column << " and " << lines[at[k]].Column << ":\n" << Narrow(Out);
  return ::testing::AssertionSuccess();
}

struct OptionSet {
  const char* Name;
  bool Wrapped;  // stacked lists put their separators by the comma placement, not at the column
  void (*Apply)(TLzFmtOpt& O);
};

const OptionSet OptionSets[] = {
    {"wrapped", true, [](TLzFmtOpt& O) { O.alignstyle = lsWrapped; }},
    {"wrapped, before comma", true,
     [](TLzFmtOpt& O) {
       O.alignstyle = lsWrapped;
       O.lfc = lfcBeforeComma;
     }},
    {"wrapped, before comma with space, right", true,
     [](TLzFmtOpt& O) {
       O.alignstyle = lsWrapped;
       O.lfc = lfcBeforeCommaWithSpace;
       O.alignoption = aoRight;
     }},
    {"wrapped, tabs", true,
     [](TLzFmtOpt& O) {
       O.alignstyle = lsWrapped;
       O.usetab = true;
     }},
    {"stacked", false, [](TLzFmtOpt&) {}},
    {"stacked, before comma", false, [](TLzFmtOpt& O) { O.lfc = lfcBeforeComma; }},
};

TEST(WrappedLists, ItemsAfterABreakStartAtTheListsColumn) {
  FmtOptGuard guard;
  for (const OptionSet& set : OptionSets) {
    *GlobalFmtOpt = TLzFmtOpt();
    set.Apply(*GlobalFmtOpt);
    GlobalFmtOpt->DeriveListStyles();
    GlobalFmtOpt->DeriveAlignments();
    for (const ListCase& c : Cases()) {
      for (Join how : c.Joins) {
        const std::u16string sql = c.Head + Joined(c.First, c.Item, how) + c.Tail + u"\n";
        for (TDbVendor d : c.Dialects) {
          SCOPED_TRACE(testing::Message() << set.Name << ", " << c.Name << ", join " << int(how)
                                          << ", dialect " << int(d) << ": " << Shown(sql));
          auto once = FacadeOver(d, sql);
          if (once->PrettyPrint() != 0) {
            ADD_FAILURE() << "not formatted: " << Narrow(once->SyntaxErrors[1].Hint);
            continue;
          }
          const std::u16string out = Output(*once);
          EXPECT_TRUE(ItemsAtTheListsColumn(out, c, set.Wrapped));
          EXPECT_TRUE(KeepsEveryToken(*once));
          auto again = FacadeOver(d, out);
          again->PrettyPrint();
          EXPECT_EQ(Shown(Output(*again)), Shown(out));
        }
      }
    }
  }
}

// Whole outputs for a few lists, wrapped, default options otherwise.
TEST(WrappedLists, LayoutAfterCommentsAndItemsOverLines) {
  FmtOptGuard guard;
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->alignstyle = lsWrapped;
  GlobalFmtOpt->DeriveListStyles();
  struct Case {
    TDbVendor Dialect;
    const char16_t* Input;
    const char16_t* Output;
  } cases[] = {
      // Items on one line stay wrapped; after a comment the next separator starts a line at
      // the list's column, and the items after it go on wrapped.
      {dbvOracle, u"select a, b -- one\n, c, d -- two\n, e from t",
       u"SELECT a,b -- one\r\n       ,c,d -- two\r\n       ,e\r\nFROM   t\r\n\r\n"},
      // A comment after the comma ends the line as well.
      {dbvMssql, u"select a, b, -- one\nc, d from t where x in (1, -- two\n2, 3)",
       u"SELECT a,b, -- one\r\n       c,d\r\nFROM   t\r\nWHERE  x IN (1, -- two\r\n"
       u"             2,3)\r\n\r\n"},
      // The item's own indent (after "=") is not carried on either.
      {dbvMysql, u"update t set a = 1 -- one\n, b = 2 -- two\n, c = 3",
       u"UPDATE t\r\nSET    a = 1 -- one\r\n       ,b = 2 -- two\r\n       ,c = 3\r\n\r\n"},
      // After an item over several lines the next separator starts a line at the list's
      // column.
      {dbvGeneric,
       u"select a, (select max(x) from u) m, b, c, case when d = 1 then 1 else 2 end n, e from t",
       u"SELECT a,(SELECT Max(x)\r\n          FROM   u) m\r\n       ,b,c,CASE \r\n"
       u"              WHEN d = 1 THEN 1\r\n              ELSE 2\r\n            END n\r\n"
       u"       ,e\r\nFROM   t\r\n\r\n"},
      // Operator chains, whatever the list style: the next operator is not pushed right by
      // the comment's line.
      {dbvOracle, u"select a + b -- one\n + c -- two\n + d from t",
       u"SELECT a + b -- one\r\n        + c -- two\r\n        + d\r\nFROM   t\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.Input));
    auto f = FacadeOver(c.Dialect, c.Input);
    EXPECT_EQ(f->PrettyPrint(), 0);
    EXPECT_EQ(Shown(Output(*f)), Shown(c.Output));
  }
}

}  // namespace
}  // namespace qs::facadetest
