// The colouring of the panes: a literal or comment left open at the end of the text is
// coloured to the end whether or not a line break follows it, in the whole text and while
// the user types in a large pane; Oracle text is coloured as formatting reads it, SQL*Plus
// command lines included.
#include <gtest/gtest.h>

#include <QString>
#include <Qsci/qsciscintilla.h>

#include <string>
#include <vector>

#include "app/sqlhighlighter.h"
#include "facade/facade_noloss_support.h"
#include "nodes/fmtopt.h"

namespace qs {
namespace {

// The style of every unit of Text, ssSymbol between the runs.
std::vector<TSqlStyle> UnitStyles(const std::u16string& Text, TDbVendor Dialect) {
  std::vector<TSqlStyle> out(Text.size(), ssSymbol);
  for (const TColouredRun& r : ColourSqlText(Text, Dialect))
    for (int32_t i = r.Start; i < r.Start + r.Length; ++i) out[static_cast<size_t>(i)] = r.Style;
  return out;
}

std::string Shown(const std::u16string& Text) {
  return QString::fromStdU16String(Text).toStdString();
}

TEST(ColourOpenAtEnd, LastTokenIsColouredToTheEndWithOrWithoutALineBreak) {
  struct {
    TDbVendor Dialect;
    std::u16string Head, Open;
    TSqlStyle Style;
  } cases[] = {
      {dbvMssql, u"SELECT 1 FROM t;\n", u"/* open to the end", ssComment},
      {dbvMssql, u"SELECT 1 FROM t;\n", u"/* two\nlines /* nested */ still open", ssComment},
      {dbvOracle, u"select 1 from dual;\n", u"/* open to the end", ssComment},
      {dbvMysql, u"SELECT 1 FROM t;\n", u"/* open to the end", ssComment},
      {dbvMsaccess, u"SELECT 1 FROM t;\n", u"/* open to the end", ssComment},
      {dbvGeneric, u"SELECT 1 FROM t;\n", u"/* open to the end", ssComment},
      {dbvMssql, u"SELECT 1 FROM t WHERE s = ", u"'open\nstring", ssString},
      {dbvOracle, u"select 1 from dual where s = ", u"'open string", ssString},
      {dbvMysql, u"SELECT 1 FROM t WHERE s = ", u"'open string", ssString},
      {dbvMssql, u"SELECT ", u"\"open name", ssIdentifier},
      {dbvMssql, u"SELECT ", u"[open\nname", ssIdentifier},
      {dbvOracle, u"select ", u"\"open name", ssIdentifier},
      {dbvMysql, u"SELECT ", u"`open name", ssIdentifier},
      {dbvMysql, u"SELECT ", u"`open\nname", ssIdentifier},
      {dbvMsaccess, u"SELECT ", u"[open name", ssIdentifier},
  };
  for (const auto& c : cases) {
    for (const std::u16string end : {u"", u"\n", u"\r\n", u"\r"}) {
      const std::u16string text = c.Head + c.Open + end;
      const std::vector<TSqlStyle> styles = UnitStyles(text, c.Dialect);
      bool whole = true;
      for (size_t i = c.Head.size(); i < c.Head.size() + c.Open.size(); ++i)
        whole &= styles[i] == c.Style;
      EXPECT_TRUE(whole) << Shown(text) << " dialect " << int(c.Dialect);
      EXPECT_EQ(styles[0], c.Head[0] == u'S' || c.Head[0] == u's' ? ssKey : ssSymbol)
          << Shown(text);
    }
  }
}

// U+2028 is no line end in SQL text: a line comment runs on past it, as the formatter reads it.
TEST(ColourLineSeparator, LineCommentRunsOnPastIt) {
  for (TDbVendor v : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    const std::u16string text = u"select * from t -- old filter\u2028where x = 1\nselect 2";
    const std::vector<TSqlStyle> styles = UnitStyles(text, v);
    const size_t from = text.find(u"--"), to = text.find(u'\n');
    for (size_t i = from; i < to; ++i) EXPECT_EQ(styles[i], ssComment) << i << " dialect " << int(v);
    EXPECT_EQ(styles[to + 1], ssKey) << int(v);
  }
}

TEST(ColourOpenAtEnd, BackquotedNameOverLinesIsOneName) {
  // The MySQL lexer hands the line break inside backquotes over on its own, before the name.
  for (const std::u16string br : {u"\n", u"\r\n"}) {
    const std::u16string text = u"SELECT `a" + br + u"b` FROM t";
    const std::vector<TSqlStyle> styles = UnitStyles(text, dbvMysql);
    for (size_t i = 7; i < 11 + br.size(); ++i) EXPECT_EQ(styles[i], ssIdentifier) << i;
    EXPECT_EQ(styles[text.find(u"FROM")], ssKey);
  }
}

TEST(ColourOpenAtEnd, CommentOpenedNearTheTopOfALongScriptColoursEverythingAfterIt) {
  std::u16string head = u"SELECT a, 12 FROM t WHERE s = 'x';\nGO\n";
  std::u16string body;
  for (int i = 0; i < 5000; ++i) body += u"SELECT a, 12 FROM t WHERE s = 'x';\nGO\n";
  body += u"SELECT last FROM t";
  for (const std::u16string end : {u"", u"\n"}) {
    const std::u16string text = head + u"/* opened here\n" + body + end;
    const std::vector<TSqlStyle> styles = UnitStyles(text, dbvMssql);
    EXPECT_EQ(styles[0], ssKey);
    const size_t open = head.size();
    size_t plain = open;
    while (plain < text.size() && styles[plain] == ssComment) ++plain;
    EXPECT_EQ(plain, text.size()) << "end " << end.size() << ": the comment stops at unit "
                                  << plain << " of " << text.size();
  }
}

// Scripts whose SQL*Plus command lines open a comment or string. In Oracle it ends with the
// command's line, as formatting reads it; MSSQL has no such lines and reads on past it.
struct TCommandLineCase {
  const char* Name;
  std::u16string Text;
  // Pieces of the text (their first occurrence), each coloured wholly in the one style.
  std::vector<std::pair<std::u16string, TSqlStyle>> Oracle, Mssql;
};

const std::vector<TCommandLineCase>& CommandLineCases() {
  static const std::vector<TCommandLineCase> cases = {
      {"comment opened on a PROMPT line",
       u"PROMPT /* loading\n"
       u"select 1 from dual;\n"
       u"select 2 from dual; -- */",
       {{u"PROMPT", ssKey}, {u"/* loading", ssComment}, {u"select", ssKey}, {u"1", ssNumber},
        {u"from", ssKey}, {u"dual", ssIdentifier}, {u"2", ssNumber}, {u"-- */", ssComment}},
       {{u"/* loading\nselect 1 from dual;\nselect 2 from dual; -- */", ssComment}}},
      {"string opened on a REMARK line",
       u"REMARK don't run this\n"
       u"select 'a', x from dual;",
       {{u"'t run this", ssString}, {u"select", ssKey}, {u"'a'", ssString}, {u"x", ssIdentifier},
        {u"from", ssKey}},
       {{u"'t run this\nselect '", ssString}, {u"a", ssIdentifier}, {u"', x from dual;", ssString}}},
      {"command continued with - onto a line opening a comment",
       u"SET PAGESIZE 100 -\n"
       u"LINESIZE 80 /* wide\n"
       u"select 1 from dual;",
       {{u"SET", ssKey}, {u"/* wide", ssComment}, {u"select", ssKey}, {u"1", ssNumber}},
       {{u"/* wide\nselect 1 from dual;", ssComment}}},
      {"a continued command ends on the next line",
       u"SET PAGESIZE 100 -\n"
       u"LINESIZE 80\n"
       u"/* still open\n"
       u"select 1 from dual; */ select 2 from dual;",
       {{u"/* still open\nselect 1 from dual; */", ssComment}, {u"2", ssNumber}},
       {{u"/* still open\nselect 1 from dual; */", ssComment}, {u"2", ssNumber}}},
      {"PL/SQL unit whose lines start with command words",
       u"prompt creating p\n"
       u"create or replace procedure p is\n"
       u"  i integer;\n"
       u"begin\n"
       u"  i := 0;\n"
       u"  loop\n"
       u"    i := i + 1;\n"
       u"    exit /* after\n"
       u"      three rounds */ when i > 3;\n"
       u"  end loop;\n"
       u"  i := 'a\n"
       u"b';\n"
       u"end;\n"
       u"/\n"
       u"remark 'done\n"
       u"select 1 from dual;",
       {{u"prompt", ssKey}, {u"/* after\n      three rounds */", ssComment}, {u"when", ssKey},
        {u"'a\nb'", ssString}, {u"'done", ssString}, {u"select", ssKey}, {u"dual", ssIdentifier}},
       {{u"/* after\n      three rounds */", ssComment}, {u"when", ssKey}, {u"'a\nb'", ssString},
        {u"'done\nselect 1 from dual;", ssString}}},
  };
  return cases;
}

TEST(ColourSqlplusLines, CommentOrStringOpenedOnACommandLineEndsThere) {
  for (const TCommandLineCase& c : CommandLineCases()) {
    for (const std::u16string br : {u"\n", u"\r\n", u"\r"}) {
      const std::u16string text = facadetest::WithLineEnds(c.Text, br);
      for (const auto& [dialect, checks] : {std::pair{dbvOracle, &c.Oracle}, std::pair{dbvMssql, &c.Mssql}}) {
        const std::vector<TSqlStyle> styles = UnitStyles(text, dialect);
        for (const auto& [piece, style] : *checks) {
          const std::u16string p = facadetest::WithLineEnds(piece, br);
          const size_t at = text.find(p);
          ASSERT_NE(at, std::u16string::npos) << c.Name << ": " << Shown(p);
          for (size_t i = at; i < at + p.size(); ++i)
            EXPECT_EQ(styles[i], style) << c.Name << ", dialect " << int(dialect) << ", break "
                                        << br.size() << ": " << Shown(p) << " at unit " << i - at;
        }
      }
    }
  }
}

// The panes and formatting read one token list: every comment and string the formatter's
// tokenizer reads is coloured so, and nothing else is.
TEST(ColourSqlplusLines, CommentsAndStringsAreThoseTheFormatterReads) {
  for (const TCommandLineCase& c : CommandLineCases()) {
    for (const std::u16string br : {u"\n", u"\r\n"}) {
      const std::u16string text = facadetest::WithLineEnds(c.Text, br);
      const std::vector<TSqlStyle> styles = UnitStyles(text, dbvOracle);
      const TSourceTokenList* tokens = facadetest::ReadAsWritten(dbvOracle, text);
      ASSERT_NE(tokens, nullptr);
      size_t at = 0;
      for (const TSourceToken* t : *tokens) {
        // The stream's own line end after the last line is no unit of the text.
        if (at >= text.size()) break;
        if (t->TokenCode == 0) continue;
        const std::u16string_view tt = t->Text.view();
        // The facade's stream ends lines in CR LF, as this text does.
        if (br == u"\n" && t->TokenType == ttNewline) {
          at += std::count(tt.begin(), tt.end(), u'\n');
          continue;
        }
        const bool comment = t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
        const bool string = t->TokenType == ttString;
        for (size_t i = 0; i < tt.size() && at < text.size(); ++i, ++at) {
          if (br == u"\n" && tt[i] == u'\r') {
            --at;
            continue;
          }
          EXPECT_EQ(styles[at] == ssComment, comment) << c.Name << ": " << Shown(t->Text.str());
          EXPECT_EQ(styles[at] == ssString, string) << c.Name << ": " << Shown(t->Text.str());
        }
      }
      EXPECT_EQ(at, text.size()) << c.Name;
    }
  }
}

// A pane with the application's colouring, styled as Scintilla asks for it.
class ColouredPane : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = GlobalFmtOpt->database;
    GlobalFmtOpt->Setdatabase(dbvMssql);
    pane_.setLexer(new TSqlHighlighter(&pane_));
  }
  void TearDown() override { GlobalFmtOpt->Setdatabase(saved_); }

  // Styles what is not styled yet, from where the styling stands to the end, as Scintilla
  // does when the rest of a long pane comes into view.
  void StyleTheRest() {
    const long styled = pane_.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    pane_.SendScintilla(QsciScintillaBase::SCI_COLOURISE, styled, -1L);
  }
  int StyleAt(long Pos) { return static_cast<int>(pane_.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, Pos)); }
  long Length() { return pane_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH); }
  long LineStart(int Line) { return pane_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, Line); }
  void Type(int Line, int Index, const QString& Keys) {
    // One keystroke at a time, each styled as the pane styles it.
    for (const QChar k : Keys) {
      pane_.insertAt(QString(k), Line, Index++);
      StyleTheRest();
    }
  }

  QsciScintilla pane_;
  uint8_t saved_ = dbvMssql;
};

TEST_F(ColouredPane, TypingACommentOpenerNearTheTopColoursTheRestOfALargePane) {
  QString text;
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("SELECT a, 12 FROM t WHERE s = 'x';\n");
  text += QStringLiteral("SELECT last FROM t");  // no line break at the end
  pane_.setText(text);
  StyleTheRest();
  const int lastLine = pane_.lines() - 1;
  ASSERT_EQ(StyleAt(LineStart(lastLine)), ssKey);
  ASSERT_EQ(StyleAt(Length() - 1), ssIdentifier);

  Type(2, 0, QStringLiteral("/*"));
  EXPECT_EQ(StyleAt(LineStart(1)), ssKey);
  EXPECT_EQ(StyleAt(LineStart(2)), ssComment);
  EXPECT_EQ(StyleAt(LineStart(lastLine)), ssComment);
  EXPECT_EQ(StyleAt(Length() - 1), ssComment);

  // Typing on at the end of the open comment keeps it coloured.
  Type(lastLine, pane_.text(lastLine).size(), QStringLiteral(" more"));
  EXPECT_EQ(StyleAt(Length() - 1), ssComment);

  // Closing it gives the later lines their own colours back.
  Type(2, 2, QStringLiteral("*/"));
  EXPECT_EQ(StyleAt(LineStart(3)), ssKey);
  EXPECT_EQ(StyleAt(LineStart(lastLine)), ssKey);
}

TEST_F(ColouredPane, StringOpenedAtTheEndIsColouredAsItIsTyped) {
  pane_.setText(QStringLiteral("SELECT 1 FROM t WHERE s = "));
  StyleTheRest();
  Type(0, pane_.text(0).size(), QStringLiteral("'ab"));
  EXPECT_EQ(StyleAt(Length() - 3), ssString);
  EXPECT_EQ(StyleAt(Length() - 1), ssString);
}

}  // namespace
}  // namespace qs
