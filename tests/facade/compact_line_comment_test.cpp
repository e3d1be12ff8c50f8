// The compact modes write a line comment as a block comment, "/* " + text + " */", with any
// "*/" inside broken to "* /" so that it cannot end the block early. Where block comments
// nest, an inner "/*" would open a level that the wrapping never closes and the SQL after the
// comment would become part of it: MSSQL and Generic, where the server nests comments too,
// break it to "/ *"; in MySQL, Oracle and MS Access such a comment stays the line comment it
// was, byte for byte, and keeps the line end after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

struct Layout {
  const char* Name;
  TLzCompactMode Mode;
  int32_t MaxLength;
  bool JoinLines;
};

const Layout Layouts[] = {
    {"compactmode=1", cpmugly, 80, false},
    {"compactmode=1 max=20", cpmugly, 20, false},
    {"compactmode=2", cpmpp, 80, false},
    {"removelinebreakbeforeparse compactmode=1", cpmugly, 80, true},
    {"removelinebreakbeforeparse compactmode=2", cpmpp, 80, true},
};

std::u16string FormatOnce(TDbVendor Vendor, const Layout& L, const std::u16string& Sql,
                          int32_t* Result = nullptr, bool* Kept = nullptr) {
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->Setdatabase(Vendor);
  GlobalFmtOpt->compactmode = L.Mode;
  GlobalFmtOpt->maxlengthperline = L.MaxLength;
  GlobalFmtOpt->removelinebreakbeforeparse = L.JoinLines;
  auto f = FacadeOver(Vendor, Sql);
  const int32_t r = f->PrettyPrint();
  if (Result) *Result = r;
  if (Kept) *Kept = KeepsEveryToken(*f);
  return Output(*f);
}

std::u16string WithLineEnds(std::u16string Text, std::u16string_view End) {
  for (size_t at = 0; (at = Text.find(u'\n', at)) != std::u16string::npos; at += End.size())
    Text.replace(at, 1, End);
  return Text;
}

// "<c>" in each place stands for the comment; the places are SQL every dialect here reads.
const std::vector<std::u16string> Places = {
    u"select a from t; <c>\nselect b from u;\n",         // after a statement's ";"
    u"select a, <c>\n  b from t;\n",                    // inside a select list
    u"select a from t <c>\n;\n",                        // before the ";"
    u"select a from t where b = 1 <c>\n  and c = 2;\n",  // inside a condition
    u"select a from t; <c>",                            // the last line, no line end
    u"select a <c>\nfrom t",                            // no ";" at all, ends the first line
    u"update t set a = 1 <c>\nwhere b = 2;\n",
    u"insert into t (a, <c>\n  b) values (1, 2);\n",
    u"delete from t <c>\nwhere a = 1;\n",
};

struct CommentCase {
  TDbVendor Vendor;
  const char16_t* Comment;
  // The comment as the output writes it.
  const char16_t* Written;
};

// Place with "<c>" replaced by the comment, in each line-end style and layout: the request
// succeeds and the output keeps every token, holds the comment as written and, left a line
// comment, ends its line there; read again, the output gives itself back. MySQL ends a line
// comment at a line feed alone: in a CR-only text it takes the rest of the text, what is left
// need not parse, and the output must read to MySQL as the input does.
void CheckCommentIn(const CommentCase& C, const std::u16string& Place) {
  for (const char16_t* end : {u"\n", u"\r\n", u"\r"}) {
    std::u16string sql = Place;
    sql.replace(sql.find(u"<c>"), 3, C.Comment);
    sql = WithLineEnds(sql, end);
    const bool restIsComment = C.Vendor == dbvMysql && std::u16string_view(end) == u"\r";
    for (const Layout& layout : Layouts) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(C.Vendor) << ", " << layout.Name
                                      << ": " << Shown(sql));
      int32_t result = -1;
      bool kept = false;
      const std::u16string out = FormatOnce(C.Vendor, layout, sql, &result, &kept);
      if (restIsComment) {
        EXPECT_TRUE(ReadsAsMysqlDoes(sql, out)) << Shown(out);
      } else {
        EXPECT_EQ(result, 0) << Shown(out);
      }
      EXPECT_TRUE(kept);
      std::u16string written = C.Written;
      // (There the comment, wrapped or not, goes on past what is written here; a statement left
      // unparsed keeps it as it stands.)
      if (restIsComment && written.ends_with(u" */")) written.resize(written.size() - 3);
      size_t at = out.find(written);
      if (restIsComment && at == std::u16string::npos) at = out.find(written = C.Comment);
      ASSERT_NE(at, std::u16string::npos) << Shown(out);
      const std::u16string_view after = std::u16string_view(out).substr(at + written.size());
      if (!written.starts_with(u"/*") && !after.empty() && !restIsComment) {
        EXPECT_TRUE(after.starts_with(u"\r\n") || after.starts_with(u"\n")) << Shown(out);
      }
      bool keptAgain = false;
      EXPECT_EQ(Shown(FormatOnce(C.Vendor, layout, out, nullptr, &keptAgain)), Shown(out));
      EXPECT_TRUE(keptAgain);
    }
  }
}

TEST(CompactLineComments, OpenerStaysOnlyWhereTheCommentStaysALineComment) {
  FmtOptGuard guard;
  const CommentCase cases[] = {
      // Not nesting: the comment stays as written.
      {dbvMysql, u"-- note /* more", u"-- note /* more"},
      {dbvMysql, u"# note /* more */ x", u"# note /* more */ x"},
      {dbvOracle, u"-- note /* more", u"-- note /* more"},
      {dbvOracle, u"--/*", u"--/*"},
      {dbvMsaccess, u"-- a */ b /* c", u"-- a */ b /* c"},
      // Without an opener the comment is wrapped as before, its closer broken.
      {dbvMysql, u"# note */ more", u"/* # note * / more */"},
      {dbvOracle, u"-- note */ more", u"/* -- note * / more */"},
      {dbvMsaccess, u"-- note", u"/* -- note */"},
      // Nesting: the opener is broken.
      {dbvMssql, u"-- note /* more", u"/* -- note / * more */"},
      {dbvGeneric, u"-- a */ b /* c", u"/* -- a * / b / * c */"},
  };
  for (const CommentCase& c : cases)
    for (const std::u16string& place : Places) CheckCommentIn(c, place);
}

// The shape in folded output: the line ends after the comment and the next words start the
// next line; other comments on the line are wrapped and joined as before. (Folded output puts
// the ";" of these dialects on a line of its own.)
TEST(CompactLineComments, FoldedLineEndsAfterAKeptComment) {
  FmtOptGuard guard;
  const Layout& folded = Layouts[0];
  EXPECT_EQ(Shown(FormatOnce(dbvMysql, folded,
                             u"select a # one\n, b -- two /* x\n, c from t; -- three\n")),
            Shown(u"SELECT a /* # one */, b -- two /* x\r\n, c FROM   t\r\n; /* -- three */\r\n\r\n"));
  EXPECT_EQ(Shown(FormatOnce(dbvOracle, folded, u"select a -- x /* y\nfrom t\n;\n")),
            Shown(u"SELECT a -- x /* y\r\nFROM   t\r\n;\r\n\r\n"));
}

}  // namespace
}  // namespace qs::facadetest
