// The texts of a statement and its walk over its tokens.
#include <gtest/gtest.h>

#include "nodes/fmtopt.h"
#include "stmt_fixture.h"

namespace qs::stmttest {
namespace {

using TextTest = StatementTest;

// Concatenates the texts in order with no separator, so {"grant", " ", "x"} gives "grant x".
std::u16string Join(const std::vector<std::u16string>& Texts) {
  std::u16string s;
  for (const auto& t : Texts) s += t;
  return s;
}

// Each case's tokens are typed as MakeToken types them; the cases show that the final ";" and the
// line breaks after it are cut, that blanks before it and comments stay, and that the empty
// end-of-input token ends the text, so in {A, " ", "", B, ";"} the B is never reached.
TEST_F(TextTest, TextWithoutTerminator) {
  struct Case {
    const char* Name;
    std::vector<std::u16string> Tokens;
    std::u16string Expected;
  } cases[] = {
      {"final semicolon and line break", {u"SELECT", u" ", u"A", u" ", u"FROM", u" ", u"B", u" ", u";", u"\n"},
       u"SELECT A FROM B "},
      {"comment before the semicolon stays",
       {u"SELECT", u" ", u"A", u" ", u"FROM", u" ", u"B", u"-- c", u"\n", u";", u"\n"},
       u"SELECT A FROM B-- c\n"},
      // Without a ";" the trailing line breaks go, the comments stay, and so does the line
      // break that ends a line comment.
      {"no semicolon: trailing line comment kept", {u"SELECT", u" ", u"A", u" ", u"-- c", u"\n", u"\n"},
       u"SELECT A -- c\n"},
      {"no semicolon: trailing block comment kept", {u"A", u"\n", u"/* x */", u"\n", u"\n"}, u"A\n/* x */"},
      {"no semicolon: trailing line breaks go, blanks stay", {u"A", u" ", u"\n", u"\n"}, u"A "},
      {"a semicolon followed by a solid token is text",
       {u"X", u" ", u";", u" ", u"Y", u" ", u";"}, u"X ; Y "},
      {"comments between solid tokens stay", {u"A", u"/* x */", u"\n", u"B", u";"}, u"A/* x */\nB"},
      {"the end-of-input token ends the text", {u"A", u" ", u"", u"B", u";"}, u"A "},
      {"only a semicolon", {u";"}, u""},
      {"no tokens", {}, u""},
  };
  for (const Case& c : cases) {
    TUnknownSqlStatement s(dbvOracle);
    tokens.Fill(s, c.Tokens);
    // Starting from "stale" shows that GetTextWithoutTerminator overwrites its output rather than
    // appending; otherwise the "no tokens" case could not expect "".
    std::u16string text = u"stale";
    s.GetTextWithoutTerminator(text);
    EXPECT_EQ(text, c.Expected) << c.Name;
  }
}

// The empty end-of-input token is the only token dropped: the comment, the line break, B and ";"
// all appear. GetSqlText gives this token text until SqlText holds text of its own, which then
// wins.
TEST_F(TextTest, SourceTextSkipsOnlyTheEndOfInputToken) {
  TUnknownSqlStatement s(dbvOracle);
  tokens.Fill(s, {u"A", u" ", u"-- c", u"\n", u"", u"B", u";"});
  std::u16string text;
  s.GetSourceText(text);
  EXPECT_EQ(text, u"A -- c\nB;");
  EXPECT_EQ(s.GetSqlText(), u"A -- c\nB;");
  s.SqlText = u"own text";
  EXPECT_EQ(s.GetSqlText(), u"own text");
}

TEST_F(TextTest, TextWithoutCommentsWritesEveryTokenOnce) {
  // GlobalFmtOpt is shared by every test, so a copy is kept and written back at the end to stop
  // the uppercase setting from reaching other tests.
  const TLzFmtOpt saved = *GlobalFmtOpt;
  GlobalFmtOpt->identifiercs = csUppercase;
  TUnknownSqlStatement s(dbvOracle);
  // With uppercase identifiers, "select" and "a" come out as SELECT and A, while each comment
  // keeps its own text and appears once.
  tokens.Fill(s, {u"select", u" ", u"/* c */", u" ", u"a", u"-- end", u"\n"});
  // The comment travels with the token before it when tokens print themselves; here it
  // must appear exactly once.
  EXPECT_EQ(s.GetTextWithoutComments(), u"SELECT /* c */ A-- end\n");
  *GlobalFmtOpt = saved;
}

TEST_F(TextTest, WhereTextSaysCurrentOfOnlyForThatForm) {
  TUnknownSqlStatement s(dbvOracle);
  TLz_Node cond;
  cond.OverrideText = u"c1";
  TLz_Node holder;
  // The list made with true owns the three tokens; holder only refers to them, so clearing
  // holder.Tokens at the re-add below still leaves words.Items(0) usable.
  TSourceTokenList words(true);
  for (const char16_t* w : {u"WHERE", u"current", u"OF"}) {
    TSourceToken* t = MakeToken(nullptr, w);
    words.Add(t);
    holder.Tokens->Add(t);
  }

  // With no clause the text is empty. With only a condition node, its OverrideText "c1" is the
  // whole text.
  EXPECT_EQ(s.GetWhereText(), u"");
  s.SetWhereClause(&cond);
  EXPECT_EQ(s.GetWhereText(), u"c1");
  // The holder's words are written in mixed case ("current", "OF"), yet the text comes out as
  // "current of c1"; with WHERE alone, the plain "c1" comes back.
  s.SetWhereClause(&cond, &holder);
  EXPECT_EQ(s.GetWhereText(), u"current of c1");
  EXPECT_EQ(s.GetWherePrettyText(), u"current of c1");
  holder.Tokens->Clear();
  holder.Tokens->Add(words.Items(0));  // WHERE alone
  s.SetWhereClause(&cond, &holder);
  EXPECT_EQ(s.GetWhereText(), u"c1");
}

// Records the texts of the tokens it visits.
class TokenRecorder : public TLzVisitorAbs {
public:
  // Only tokens are recorded. PreVisit counts statements, so a count of 0 shows that Iterate does
  // not pre-visit the statement itself.
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) Texts.push_back(t->Text.str());
  }
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (dynamic_cast<TCustomSqlStatement*>(Obj)) ++StatementPreVisits;
  }
  std::vector<std::u16string> Texts;
  int StatementPreVisits = 0;
};

// Blanks, comments and the source ";" are skipped. The empty end token stops the walk, so D is
// never visited, and the ";" visited last is the inner terminator.
TEST_F(TextTest, IterateVisitsSolidTokensWithoutSemicolonsThenTheInnerTerminator) {
  TUnknownSqlStatement s(dbvOracle);
  tokens.Fill(s, {u"A", u" ", u"-- c", u"\n", u"B", u";", u"C", u"", u"D"});
  TSourceToken inner;
  inner.Text = u";";
  s.InnerTerminatorToken = &inner;
  TokenRecorder v;
  s.Iterate(&v);
  EXPECT_EQ(v.Texts, (std::vector<std::u16string>{u"A", u"B", u"C", u";"}));
  EXPECT_EQ(v.StatementPreVisits, 0);
  // A null visitor raises EAssertionFailed instead of being passed over.
  EXPECT_THROW(s.Iterate(nullptr), EAssertionFailed);
}

// AsText and GetDescSqlText agree: the tokens with the final ";" and line break cut. After the
// call, the DescSqlText field holds the same joined text.
TEST_F(TextTest, AsTextIsTheDescriptionText) {
  TUnknownSqlStatement s(dbvOracle);
  tokens.Fill(s, {u"grant", u" ", u"x", u";", u"\n"});
  std::u16string text;
  s.AsText(text);
  EXPECT_EQ(text, u"grant x");
  EXPECT_EQ(s.GetDescSqlText(), u"grant x");
  EXPECT_EQ(Join({u"grant", u" ", u"x"}), s.DescSqlText);
}

}  // namespace
}  // namespace qs::stmttest
