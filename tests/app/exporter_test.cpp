// Colouring by the dialect lexers, the HTML and RTF documents and the preview page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/exporter.h"
#include "app/sqlhighlighter.h"

namespace qs {
namespace {

// One coloured run cut out of the source text and kept with its style, so a test can look a token
// up by what it reads rather than by its offsets.
struct TPiece {
  std::u16string Text;
  TSqlStyle Style;
};

// Each run's Start and Length are int offsets into the UTF-16 text and are cast for substr; text
// that falls between runs, such as blanks, gives no piece.
std::vector<TPiece> Pieces(const std::u16string& Text, TDbVendor Dialect) {
  std::vector<TPiece> out;
  for (const TColouredRun& r : ColourSqlText(Text, Dialect))
    out.push_back({Text.substr(static_cast<size_t>(r.Start), static_cast<size_t>(r.Length)), r.Style});
  return out;
}

// A piece matches only on both its exact text and its style, so a token split over two runs or
// given another style fails the check.
bool Has(const std::vector<TPiece>& Pieces, const std::u16string& Text, TSqlStyle Style) {
  for (const TPiece& p : Pieces)
    if (p.Text == Text && p.Style == Style) return true;
  return false;
}

// The first three cases hold the same statement with LF, CR LF and lone CR breaks; if run offsets
// drifted by one unit per CR LF, every piece after the first break would be cut from the wrong
// place.
TEST(ColourSqlTextTest, ColoursTokensAtTheirPlaceWhateverTheLineBreaks) {
  struct {
    std::u16string Text;
    TDbVendor Dialect;
  } cases[] = {
      {u"SELECT a, 12 FROM t -- note\nWHERE s = 'x'\n/* two\nlines */", dbvMssql},
      {u"SELECT a, 12 FROM t -- note\r\nWHERE s = 'x'\r\n/* two\r\nlines */", dbvMssql},
      {u"select a, 12 from t -- note\rwhere s = 'x'\r/* two\rlines */", dbvOracle},
      {u"SELECT a, 12 FROM t -- note\nWHERE s = 'x'\n/* two\nlines */", dbvMysql},
  };
  for (const auto& c : cases) {
    const std::vector<TPiece> p = Pieces(c.Text, c.Dialect);
    // Only the Oracle case is written in lower case, so the expected keyword text is chosen from
    // its first character.
    const bool upper = c.Text[0] == u'S';
    EXPECT_TRUE(Has(p, upper ? u"SELECT" : u"select", ssKey));
    EXPECT_TRUE(Has(p, upper ? u"WHERE" : u"where", ssKey));
    EXPECT_TRUE(Has(p, u"a", ssIdentifier));
    EXPECT_TRUE(Has(p, u"12", ssNumber));
    // The string piece includes its quotes, so the run must cover both delimiters.
    EXPECT_TRUE(Has(p, u"'x'", ssString));
    bool blockComment = false;
    // The comment spans a break whose form differs between cases, so only its first line is
    // compared.
    for (const TPiece& q : p) blockComment |= q.Style == ssComment && q.Text.starts_with(u"/* two");
    EXPECT_TRUE(blockComment);
  }
}

// Each dialect's own comment and number forms are coloured as one piece: a MySQL '#' comment
// to its line end, Oracle float and double literals, MSSQL money constants.
TEST(ColourSqlTextTest, DialectCommentAndNumberFormsAreColouredWhole) {
  // The '#' inside the quoted literal stays part of the string, and the comment stops before the
  // '\n', which leaves the next line's "from" a keyword.
  std::vector<TPiece> p = Pieces(u"select a # note, b\nfrom t where s = '#x'", dbvMysql);
  EXPECT_TRUE(Has(p, u"# note, b", ssComment));
  EXPECT_TRUE(Has(p, u"from", ssKey));
  EXPECT_TRUE(Has(p, u"'#x'", ssString));
  p = Pieces(u"select 1.5f, 2D, 1fx from dual", dbvOracle);
  EXPECT_TRUE(Has(p, u"1.5f", ssNumber));
  EXPECT_TRUE(Has(p, u"2D", ssNumber));
  // In "1fx" the letter after the digit is not taken as a float suffix: "fx" is expected as a name
  // of its own.
  EXPECT_TRUE(Has(p, u"fx", ssIdentifier));
  for (TDbVendor v : {dbvMssql, dbvGeneric}) {
    // The minus sign is not part of the money constant, so the expected piece starts at '$'; "$.5"
    // has no digit before its point.
    p = Pieces(u"select -$12.50, $.5 from t", v);
    EXPECT_TRUE(Has(p, u"$12.50", ssNumber)) << int(v);
    EXPECT_TRUE(Has(p, u"$.5", ssNumber)) << int(v);
  }
}

// A variable, name or number written right after an operator is coloured whole, not with
// its first character left to the operator.
TEST(ColourSqlTextTest, VariablesAgainstAnOperatorAreColouredWhole) {
  struct {
    std::u16string Text, Piece;
    TDbVendor Dialect;
    TSqlStyle Style;
  } cases[] = {
      {u"set @r=@a%@b", u"@b", dbvMssql, ssIdentifier},
      {u"select a from t where b=-@v", u"@v", dbvGeneric, ssIdentifier},
      {u"v:='a'||:new.x", u":new", dbvOracle, ssIdentifier},
      {u"select 'x'||&&v from dual", u"&&v", dbvOracle, ssIdentifier},
      {u"select a%@b from t", u"@b", dbvMysql, ssIdentifier},
      {u"select a from t where d>=#1/1/2000#", u"#1/1/2000#", dbvMsaccess, ssIdentifier},
      {u"select a*.5 from t", u".5", dbvMssql, ssNumber},
  };
  // The dialect is streamed into the message so that a failing case can be told apart from the
  // others.
  for (const auto& c : cases)
    EXPECT_TRUE(Has(Pieces(c.Text, c.Dialect), c.Piece, c.Style)) << int(c.Dialect);
}

TEST(ColourSqlTextTest, UnclosedLiteralsAndEmptyTextDoNotFail) {
  // Empty text gives no runs at all, not one empty run.
  EXPECT_TRUE(ColourSqlText(u"", dbvMssql).empty());
  // The quote is never closed; colouring must still finish, and the keyword before it keeps its
  // style.
  const std::vector<TPiece> p = Pieces(u"select 'open", dbvMssql);
  EXPECT_TRUE(Has(p, u"select", ssKey));
}

TEST(ExporterTest, HtmlEscapesTextAndMarksStyles) {
  // The text holds double quotes, an ampersand, a '<' and a non-ASCII letter, each of which HTML
  // output must escape or encode.
  const std::u16string text = u"SELECT \"a&b\" FROM t WHERE x < 1 -- é";
  const std::string html = ExportHtmlDocument(text, ColourSqlText(text, dbvMssql), u"T<1>");
  // Calling rfind at position 0 only looks for a match at the very start, so this checks that the
  // document begins with the doctype.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<title>T&lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"kw\">SELECT</span>"), std::string::npos);
  EXPECT_NE(html.find("&quot;a&amp;b&quot;"), std::string::npos);
  EXPECT_NE(html.find(" &lt; "), std::string::npos);
  // The é is expected as its two UTF-8 bytes, not as a character reference.
  EXPECT_NE(html.find("-- \xC3\xA9"), std::string::npos);
  EXPECT_EQ(html.find("\"a&b\""), std::string::npos);
}

TEST(ExporterTest, RtfEscapesControlCharactersAndUnicode) {
  // Braces and the backslash are RTF control characters; é and U+4E2D lie outside ASCII.
  const std::u16string text = u"SELECT '{\\}' FROM t\n-- \u00e9\u4e2d";
  const std::string rtf = ExportRtfDocument(text, ColourSqlText(text, dbvMssql), u"Title");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  // The keyword sits in its own group, using entry 4 of the colour table and bold.
  EXPECT_NE(rtf.find("{\\cf4\\b SELECT}"), std::string::npos) << rtf;
  // Each of '{', '\' and '}' is written with a backslash in front of it.
  EXPECT_NE(rtf.find("'\\{\\\\\\}'"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\u233?\\u20013?"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.back(), '\n');
}

TEST(ExporterTest, PreviewPageHoldsTheFixedLinesAroundTheOutput) {
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n";
  const std::string meta =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />\r\n"
      "</head>\r\n<body>\r\n";
  // An empty pane still gives every fixed line, with an empty item inside the body.
  const std::string empty = PreviewPage(u"");
  // The title starts with a fixed phrase followed by the time of creation, so only the page up to
  // that phrase is compared.
  EXPECT_EQ(empty.rfind(head + "<title>SQL to Html created by Quillset at ", 0), 0u);
  EXPECT_NE(empty.find(meta + "\r\n</body>\r\n</html>\r\n"), std::string::npos) << empty;

  // Characters beyond Latin-1 become references; Latin-1 ones are single bytes.
  const std::string page = PreviewPage(u"<pre>caf\u00e9 \u4e2d \U0001F600</pre>\n<pre>b</pre>");
  // é becomes the single Latin-1 byte E9 and U+4E2D becomes &#20013;. The surrogate pair of
  // U+1F600 gives one reference, &#128512;, not two. The '\n' between items becomes CR LF, and
  // another CR LF follows the content.
  EXPECT_NE(page.find(meta + "<pre>caf\xE9 &#20013; &#128512;</pre>\r\n<pre>b</pre>\r\n\r\n</body>"),
            std::string::npos)
      << page;
}

}  // namespace
}  // namespace qs
