// The dialects' own comment and number forms through the facade: MySQL '#' comments keep
// the text after them out of the comment in every mode, literals that hold a comment opener
// stay literals however long their line, Oracle float and double literals and MSSQL money
// constants stay one number, written as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

// Formatting the output again gives the same text.
void ExpectFormatsToItself(TDbVendor Vendor, const std::u16string& Out) {
  auto again = FacadeOver(Vendor, Out);
  again->PrettyPrint();
  EXPECT_EQ(Narrow(Output(*again)), Narrow(Out));
}

// Whether Text holds Word with no name character right before or after it.
bool HasWord(const std::u16string& Text, const std::u16string& Word) {
  auto nameChar = [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'#' || c == u'$' || c == u'.' || c >= 0x80;
  };
  for (size_t at = Text.find(Word); at != std::u16string::npos; at = Text.find(Word, at + 1)) {
    const size_t end = at + Word.size();
    if ((at == 0 || !nameChar(Text[at - 1])) && (end == Text.size() || !nameChar(Text[end])))
      return true;
  }
  return false;
}

// The words of the MySQL scripts below stay outside the comments, wherever the line breaks
// go: the output read back holds the input's tokens one for one.
TEST(HashComments, TextAfterTheCommentStaysCodeInEveryMode) {
  FmtOptGuard guard;
  const char16_t* scripts[] = {
      u"select a # note\n, b from t;\n",
      u"# head */ x /* y\nselect a, # first\n  b#second\nfrom t # source */ here\n"
      u"where c = '#' and d = `e#f` and g = \"#\" # last /* open\n;\n",
      u"create table t ( # cols\n  id int not null, # key\n  `n#m` varchar(10) # name\n) engine=innodb; # done\n"
      u"insert into t (id) values (1); # one\nupdate t set id = 2 # all\nwhere id = 1;\n",
      // Statements the grammar refuses keep their text, comments and all.
      u"select a from t where # c\nb = ;\nselect b # d\nfrom u;\n",
  };
  for (bool removeBreaks : {false, true}) {
    for (TLzCompactMode mode : {cpmnone, cpmugly, cpmpp}) {
      for (int32_t length : {1, 30, 80}) {
        *GlobalFmtOpt = TLzFmtOpt();
        GlobalFmtOpt->Setdatabase(dbvMysql);
        GlobalFmtOpt->removelinebreakbeforeparse = removeBreaks;
        GlobalFmtOpt->compactmode = mode;
        GlobalFmtOpt->maxlengthperline = length;
        for (const char16_t* sql : scripts) {
          SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " length " << length
                                          << (removeBreaks ? " joined" : "") << "\n"
                                          << Narrow(sql));
          auto f = FacadeOver(dbvMysql, sql);
          f->PrettyPrint();
          const std::u16string out = Output(*f);
          EXPECT_TRUE(KeepsEveryToken(*f));
          ExpectFormatsToItself(dbvMysql, out);
          // The compact modes write each comment as a block comment whose "*/" inside is
          // broken apart.
          if (mode != cpmnone && sql == scripts[1]) {
            EXPECT_NE(out.find(u"/* # source * / here */"), std::u16string::npos) << Narrow(out);
          }
        }
      }
    }
  }
}

std::u16string Num(int N) {
  const std::string s = std::to_string(N);
  return std::u16string(s.begin(), s.end());
}

// The solid tokens and comments of the formatted text, as the dialect reads it.
std::vector<std::u16string> OutputWords(TVeldaParser& F) {
  std::vector<std::u16string> words;
  for (const TSourceToken* t : *ReadAsWritten(F.DbVendor, Output(F)))
    if (IsKeptToken(t)) words.push_back(LzUpperCase(t->Text.str()));
  return words;
}

// One line longer than the lexer's scan of one token may be, of short strings and names that
// hold "--" (MySQL: also '#'): it formats in every dialect, each literal as written.
TEST(CommentOpenersInLiterals, LongLineFormatsInEveryDialect) {
  FmtOptGuard guard;
  const struct {
    TDbVendor Vendor;
    const char16_t* Item;
  } cases[] = {
      {dbvMssql, u"'--x'"},       {dbvGeneric, u"[--x]"},    {dbvOracle, u"\"--x\""},
      {dbvMysql, u"N'#1 Zero'"}, {dbvMysql, u"`--x`"},      {dbvMsaccess, u"'--x'"},
  };
  for (const auto& c : cases) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(c.Vendor);
    SCOPED_TRACE(testing::Message() << "dialect " << int(c.Vendor) << " " << Narrow(c.Item));
    std::u16string sql = u"select ";
    int count = 0;
    while (sql.size() <= static_cast<size_t>(LzMaxMatches) + 1000) {
      sql += std::u16string(count++ ? u", " : u"") + c.Item;
    }
    sql += u" from t;\n";
    auto f = FacadeOver(c.Vendor, sql);
    EXPECT_EQ(f->PrettyPrint(), 0) << Narrow(f->SyntaxErrors[1].Hint);
    const std::u16string out = Output(*f);
    size_t found = 0;
    for (size_t at = out.find(c.Item); at != std::u16string::npos; at = out.find(c.Item, at + 1)) ++found;
    EXPECT_EQ(found, static_cast<size_t>(count));
    EXPECT_TRUE(KeepsEveryToken(*f));
  }
}

// A MySQL dump: tables and rows whose strings hold '#' and "--" (names with numbers, links
// with fragments). With the lines joined first (one line of far more than one token's scan),
// the same statements fail, with the same messages, and the same text comes out.
TEST(CommentOpenersInLiterals, JoinedDumpGivesTheSameErrorsAndText) {
  FmtOptGuard guard;
  std::u16string sql;
  for (int table = 0; sql.size() < 240 * 1024; ++table) {
    const std::u16string name = u"t" + Num(table);
    // A comment keeps its line end when the lines are joined: the first table only has them.
    const std::u16string key = table == 0 ? u" # key\n" : u"\n";
    const std::u16string shown = table == 0 ? u" -- shown\n" : u"\n";
    sql += u"CREATE TABLE `" + name + u"` (\n  `id` int NOT NULL," + key + u"  `name` varchar(40)" + shown +
           u"  DEFAULT '#0',\n  `url` varchar(200),\n  PRIMARY KEY (`id`)\n);\n";
    sql += u"INSERT INTO `" + name + u"` VALUES ";
    for (int row = 0; row < 40; ++row)
      sql += std::u16string(row ? u",\n" : u"") + u"(" + Num(row) + u", N'#" + Num(row) +
             u" Zero', 'http://example.com/p" + Num(row) + u"#top--x')";
    sql += u";\nselect `name` from `" + name + u"` where `url` like '%#top%';\n";
  }
  std::vector<std::u16string> hints[2], tokens[2], words[2];
  for (bool joined : {false, true}) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(dbvMysql);
    GlobalFmtOpt->removelinebreakbeforeparse = joined;
    auto f = FacadeOver(dbvMysql, sql);
    f->PrettyPrint();
    for (int32_t i = 1; i <= f->ErrorCount; ++i) {
      hints[joined].push_back(f->SyntaxErrors[i].Hint);
      tokens[joined].push_back(f->SyntaxErrors[i].TokenText);
    }
    EXPECT_TRUE(KeepsEveryToken(*f)) << (joined ? "joined" : "as written");
    words[joined] = OutputWords(*f);
  }
  EXPECT_GT(hints[0].size(), 0u);  // the multi-row INSERTs, which the grammar does not take
  EXPECT_EQ(hints[1], hints[0]);
  EXPECT_EQ(tokens[1], tokens[0]);
  EXPECT_TRUE(words[1] == words[0]);
}

// BINARY_FLOAT and BINARY_DOUBLE literals in SQL and PL/SQL: each is one number, printed
// exactly as written under every letter-case option, and the statements parse.
TEST(FloatAndDoubleLiterals, StayOneNumberAsWritten) {
  FmtOptGuard guard;
  const struct {
    const char16_t* Sql;
    std::vector<std::u16string> Literals;
  } cases[] = {
      {u"select 1.5f, 2D, 1e3d x, .5F + 1.e3d, -1.5E+3F from dual;",
       {u"1.5f", u"2D", u"1e3d", u".5F", u"1.e3d", u"1.5E+3F"}},
      {u"select a from t where a > 2.5d and b in (1f, 0D) order by 1;", {u"2.5d", u"1f", u"0D"}},
      {u"update t set a = a * 1e-3D where b <> 0f;", {u"1e-3D", u"0f"}},
      {u"insert into t (a, b) values (1.5F, 2d);", {u"1.5F", u"2d"}},
      {u"declare\n  x number := 1.5f;\nbegin\n  x := x * 3F + .5d;\n  if x > 1e3D then\n"
       u"    x := 0f;\n  end if;\nend;\n/\n",
       {u"1.5f", u"3F", u".5d", u"1e3D", u"0f"}},
      // A name character after the letter leaves the number without it.
      {u"select 1from dual;", {u"1"}},
  };
  for (TLzCaseStyle style : {csUppercase, csLowercase, csInitCap, csNoChange}) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(dbvOracle);
    GlobalFmtOpt->Setkeywordcs(style);
    GlobalFmtOpt->Setidentifiercs(style);
    GlobalFmtOpt->Setfunctionnamecs(style);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "case style " << int(style) << "\n" << Narrow(c.Sql));
      auto f = FacadeOver(dbvOracle, c.Sql);
      f->PrettyPrint();
      const std::u16string out = Output(*f);
      EXPECT_EQ(f->ErrorCount, 0);
      for (const std::u16string& literal : c.Literals)
        EXPECT_TRUE(HasWord(out, literal)) << Narrow(literal) << " not in\n" << Narrow(out);
      EXPECT_TRUE(KeepsEveryToken(*f));
      ExpectFormatsToItself(dbvOracle, out);
    }
  }
  // "1from" is the number 1 and FROM, not a float literal and a name.
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->Setdatabase(dbvOracle);
  auto f = FacadeOver(dbvOracle, u"select 1from dual;");
  f->PrettyPrint();
  EXPECT_NE(Output(*f).find(u"FROM   dual"), std::u16string::npos) << Narrow(Output(*f));
}

// Money constants in MSSQL and in the dialects that read it: one number each, not refused.
TEST(MoneyConstants, StayOneNumberAsWritten) {
  FmtOptGuard guard;
  const struct {
    const char16_t* Sql;
    std::vector<std::u16string> Literals;
  } cases[] = {
      {u"select $12.50 as price, -$45.56, $.5, $12, $-23 from t where cost > $1000 and cost<=$99.99;",
       {u"$12.50", u"$45.56", u"$.5", u"$12", u"$-23", u"$1000", u"$99.99"}},
      {u"update t set cost = cost * $2, fee=$-.5 where id = 1;", {u"$2", u"$-.5"}},
      {u"insert into t (cost) values ($0.01);", {u"$0.01"}},
      {u"select case when m>$5 then $1 else $0 end from t;", {u"$5", u"$1", u"$0"}},
  };
  for (TDbVendor vendor : {dbvMssql, dbvGeneric}) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->Setdatabase(vendor);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(vendor) << "\n" << Narrow(c.Sql));
      auto f = FacadeOver(vendor, c.Sql);
      f->PrettyPrint();
      const std::u16string out = Output(*f);
      EXPECT_EQ(f->ErrorCount, 0);
      for (const std::u16string& literal : c.Literals)
        EXPECT_TRUE(HasWord(out, literal)) << Narrow(literal) << " not in\n" << Narrow(out);
      EXPECT_TRUE(KeepsEveryToken(*f));
      ExpectFormatsToItself(vendor, out);
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
