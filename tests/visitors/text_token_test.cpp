// The source-text visitor (what follows each token, terminators, sequence numbers, the
// facade's statements text) and the first/last token visitor.
#include <gtest/gtest.h>

#include "process/lzvisitors.h"
#include "statementstructure/plsqlstatement.h"
#include "visitors/visitors_fixture.h"

namespace qs::vtest {
namespace {

std::u16string TextOf(TestStatement& s, bool IncludeTerminator = true) {
  TLzGetTextVisitor v;
  v.Statement = &s;
  v.IncludeTerminator = IncludeTerminator;
  v.Execute();
  return v.Text;
}

// Only the statement's tokens are its source tokens; the trivia after its last token come
// from the owner list, up to the next solid token.
TEST(GetTextVisitor, TakesTheTriviaAfterEachTokenUpToTheNextSolidToken) {
  struct Case {
    const char16_t* Source;
    int StatementTokens;  // leading tokens (trivia included) that are the statement's
    bool IncludeTerminator;
    const char16_t* Expected;
  } cases[] = {
      {u"select a  /*c*/\nnext", 3, true, u"select a  /*c*/\n"},
      {u"select a ; -- x\nnext", 3, true, u"select a ; -- x\n"},
      {u"select a ; -- x\nnext", 3, false, u"select a "},
      {u"select a ;\n;  next", 3, true, u"select a ;\n;  "},
      {u"select  a", 3, true, u"select  a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Source, c.Source + std::char_traits<char16_t>::length(c.Source)));
    Lexed T{c.Source};
    TestStatement s;
    for (int i = 0; i < c.StatementTokens; ++i) s.SourceTokens->Add(T.List.Items(i));
    EXPECT_EQ(TextOf(s, c.IncludeTerminator), c.Expected);
  }
}

TEST(GetTextVisitor, NumbersTokensAndCommentsButNotBlanks) {
  Lexed T{u"select a  /*c*/\n; --d\nnext"};
  TestStatement s;
  s.SetSource(T);
  TLzGetTextVisitor v;
  v.Statement = &s;
  v.Execute();
  // select 0, a 1, the block comment 2, ";" 3, the line comment 4; next is a token of the
  // statement too and gets 5.
  auto seq = [&](int i) { return T.List.Items(i)->SeqNo; };
  EXPECT_EQ(seq(0), 0);   // select
  EXPECT_EQ(seq(1), -1);  // blank
  EXPECT_EQ(seq(2), 1);   // a
  EXPECT_EQ(seq(3), -1);  // two blanks
  EXPECT_EQ(seq(4), 2);   // /*c*/
  EXPECT_EQ(seq(5), -1);  // line break
  EXPECT_EQ(seq(6), 3);   // ;
  EXPECT_EQ(seq(8), 4);   // --d
  EXPECT_EQ(T[3]->SeqNo, 5);
  EXPECT_EQ(v.LastSeqNo, 5);

  // A second run goes on from the last number.
  v.Execute();
  EXPECT_EQ(T[0]->SeqNo, 6);
}

TEST(GetTextVisitor, SyntheticAndStrayTokens) {
  Lexed T{u"a b"};
  Lexed Other{u"x"};
  TComponent owner;
  TSourceToken* synthetic = NewSourceToken(&owner, u"as", ttKeyword, 0, 0, -1, -1);
  // A token that claims a list it is not in contributes nothing.
  TSourceToken* stray = NewSourceToken(&owner, u"zz", ttIdentifier, 0, 0, -1, -1);
  stray->OwnerList = &Other.List;
  stray->PosInList = 0;

  TestStatement s;
  s.Children = {T[0], synthetic, stray, T[1]};
  EXPECT_EQ(TextOf(s), u"a  asb");
  EXPECT_EQ(synthetic->SeqNo, -1);
  EXPECT_EQ(stray->SeqNo, -1);
  EXPECT_EQ(T[1]->SeqNo, 1);
}

TEST(GetTextVisitor, WithoutStatementDoesNothing) {
  TLzGetTextVisitor v;
  v.Text = u"kept";
  EXPECT_EQ(v.Execute(), 0);
  EXPECT_EQ(v.Text, u"kept");
}

TEST(StatementText, OnlyAnAnalysedStatementHasIt) {
  HooksGuard guard;
  Lexed T{u"delete x ;\n"};
  TestStatement s;
  s.SetSource(T);
  std::u16string text = u"(untouched)";
  s.GetText(text);
  EXPECT_EQ(text, u"");
  s.Analyzed = true;
  s.GetText(text);
  EXPECT_EQ(text, u"delete x ;\n");
}

// The facade's statements text: one running numbering, a line break before each analysed
// statement, error texts for failed ones, and no ";" after units that end without one.
TEST(StatementsText, JoinsAnalysedStatementsInOneSequence) {
  HooksGuard guard;
  Lexed T{u"a ;\nb ;\nc ;\nd ;"};
  TLzStatementList list(true);
  auto add = [&](int first, TSqlStatementType type) {
    auto* s = new TestStatement(type);
    for (int i = first; i < first + 4 && i < T.List.Count(); ++i) s->SourceTokens->Add(T.List.Items(i));
    s->Analyzed = true;
    list.Add(s);
    return s;
  };
  add(0, sstSelect);
  add(4, sstplsql_block);
  TestStatement* failed = add(8, sstSelect);
  failed->AddMessageError(u"bad");
  TestStatement* skipped = add(12, sstSelect);
  skipped->Analyzed = false;

  std::u16string errors;
  failed->GetErrorText(errors);
  std::u16string text;
  GetStatementsText(list, text);
  EXPECT_EQ(text, u"\r\na ;\n\r\nb \r\n" + errors);
  EXPECT_EQ(T[0]->SeqNo, 0);
  EXPECT_EQ(T[2]->SeqNo, 2);  // b follows a and its ";"
}

TEST(PlsqlStatementText, LeavesTheSemicolonOut) {
  HooksGuard guard;
  Lexed T{u"begin x ; end ;"};
  TestStatement s;
  s.SetSource(T);
  s.Analyzed = true;
  std::u16string text;
  ASSERT_TRUE(LzPlsqlServices.CollectStatementText);
  LzPlsqlServices.CollectStatementText(&s, false, text);
  EXPECT_EQ(text, u"begin x end ");
}

TEST(GetTokenVisitor, FirstAndLastTokenOfANode) {
  ptest::Tokens T{u"s . t . c"};
  Nodes n;
  TLz_Attr* name = n.Attr(T[0], T[1], {T[2], T[4]});
  T[4]->LinkToken = T[3];
  EXPECT_EQ(name->FirstToken(), T[0]);
  EXPECT_EQ(name->LastToken(), T[4]);

  // A node whose walk reaches no token.
  TLz_Node* empty = n.Make<TLz_Node>();
  EXPECT_EQ(empty->FirstToken(), nullptr);
  EXPECT_EQ(empty->LastToken(), nullptr);

  // The first token ends the walk: nothing after it is visited.
  TLzGetTokenVisitor v;
  v.Node = name;
  v.Token = T[4];
  v.Execute();
  EXPECT_EQ(v.Token, T[0]);
  EXPECT_EQ(v.Enabled, 0);
  EXPECT_EQ(v.Current, T[0]);
}

}  // namespace
}  // namespace qs::vtest
