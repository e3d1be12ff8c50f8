// The parse loop over the test grammar: accepting, default reductions, recovery, the
// implicit end before a routine, the stack limit, ActionFlag and the reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parse/scriptparser.h"
#include "parse/tokens.h"

namespace qs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TReport {
  std::u16string Hint, TokenText;
  int32_t Line = 0, Column = 0;
  bool operator==(const TReport&) const = default;
};

void PrintTo(const TReport& r, std::ostream* os) {
  *os << "{" << DiagnosticUtf8(r.Hint) << " | " << DiagnosticUtf8(r.TokenText) << " @"
      << r.Line << "," << r.Column << "}";
}

// One parse of a text with one of the test grammars, keeping what the parser reported.
struct TRun {
  explicit TRun(const TLzGrammar& Grammar, const std::u16string& Text)
      : Tokens(Tokenize(Text)), Parser(std::make_unique<TScriptParser>(Grammar)) {
    Parser->TokenList = Tokens.get();
    Parser->OnSyntaxError = [this](uint8_t type, const std::u16string& hint,
                                   const std::u16string& text, int32_t line, int32_t col) {
      EXPECT_EQ(type, stySyntax);
      Reports.push_back({hint, text, line, col});
      return true;
    };
  }
  int32_t Parse() {
    Parser->TokenCursor = 0;
    return Result = Parser->Parse();
  }
  // Logs every token the grammar is handed, between the reductions the actions log.
  void TraceTokens() {
    Parser->OnParserToken = [this](TComponent*, TSourceToken*& t, int32_t) {
      Parser->Log.push_back(u"tok:" + t->Text);
    };
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TScriptParser> Parser;
  std::vector<TReport> Reports;
  int32_t Result = -2;
};

const TReport kAbort{u"abort !!! ", u"error 1001", 0, 0};

TReport AbortAt(int32_t Line, int32_t Column) { return {u"abort !!! ", u"error 1001", Line, Column}; }

std::u16string Repeat(const std::u16string& s, int n) {
  std::u16string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(ParseLoop, AcceptsAndBuildsInReductionOrder) {
  TRun run(TScriptParser::Mssql(), u"a = b; c\nbegin d end");
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_THAT(run.Reports, IsEmpty());
  EXPECT_THAT(run.Parser->Log, ElementsAre(u"set:a=b", u"id:c", u"id:d", u"block:1", u"script:3"));
  // Reaching the end of input appended one end token owned by the parser.
  EXPECT_EQ(CountEndTokens(*run.Tokens), 1);
  TSourceToken* end = run.Tokens->Items(run.Tokens->Count() - 1);
  EXPECT_EQ(end->OwnerList, run.Tokens.get());
  EXPECT_EQ(end->LineNo, -1);
  EXPECT_EQ(run.Parser->CurrentToken, end);
  EXPECT_EQ(run.Parser->LastShiftedToken->Text, u"end");
}

TEST(ParseLoop, OnlyTriviaIsRefusedBeforeParsing) {
  for (const std::u16string text : {u"", u"  \n", u"/* only */ -- a comment\n"}) {
    TRun mssql(TScriptParser::Mssql(), text);
    EXPECT_EQ(mssql.Parse(), 1);
    EXPECT_THAT(mssql.Reports,
                ElementsAre(TReport{u"lcRetires = -1", u"error 1003", 0, 0}, kAbort));
    TRun oracle(TScriptParser::OracleSql(), text);
    EXPECT_EQ(oracle.Parse(), 1);
    EXPECT_THAT(oracle.Reports, IsEmpty());
    EXPECT_EQ(oracle.Parser->RootNode, nullptr);
  }
}

TEST(ParseLoop, DefaultReductionReadsNoToken) {
  // After "a = b" the state can only reduce, so the assignment is built before "c" is read;
  // after "c" the state must look at the next token first.
  TRun run(TScriptParser::Mssql(), u"a = b c d");
  run.TraceTokens();
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_THAT(run.Parser->Log, ElementsAre(u"tok:a", u"tok:=", u"tok:b", u"set:a=b", u"tok:c",
                                           u"tok:d", u"id:c", u"id:d", u"script:3"));
}

TEST(ParseLoop, RuleWithoutActionDeliversItsLastValue) {
  // kw : K7 has no action: the running value on entry, the value of K7, is the result.
  TRun run(TScriptParser::Mssql(), u"kwlist k7");
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_THAT(run.Parser->Log, ElementsAre(u"kw:k7", u"script:1"));
}

TEST(ParseLoop, RecoveryReducesOnSemicolonFirstWithoutReport) {
  // '<' does not associate: the second '<' has no action after "a < b". The state reduces
  // on ';', so recovery makes that reduction and '<' is taken in the next state.
  TRun run(TScriptParser::Mssql(), u"# a < b < c");
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_THAT(run.Reports, IsEmpty());
  EXPECT_THAT(run.Parser->Log, ElementsAre(u"lt", u"lt", u"cmp", u"script:1"));
}

TEST(ParseLoop, ErrorTokenRecoveryReportsOncePerEpisode) {
  struct TCase {
    std::u16string Text;
    std::vector<TReport> Reports;
    std::vector<std::u16string> Log;
  };
  const TCase cases[] = {
      // The offending token is dropped and the error item takes its place.
      {u"a = = b", {{u"IDENTIFIER ", u"=", 1, 6}}, {u"error", u"id:b", u"script:2"}},
      // Further errors before the next shift make no new report.
      {u"a = = = ) b", {{u"IDENTIFIER ", u"=", 1, 6}},
       {u"error", u"error", u"error", u"id:b", u"script:4"}},
      // A shift in between opens a new episode.
      {u"a = = b = = c",
       {{u"IDENTIFIER ", u"=", 1, 6}, {u"IDENTIFIER ", u"=", 1, 12}},
       {u"error", u"error", u"id:c", u"script:3"}},
  };
  for (const auto& c : cases) {
    TRun run(TScriptParser::Mssql(), c.Text);
    EXPECT_EQ(run.Parse(), 0) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Reports, c.Reports) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Parser->Log, c.Log) << DiagnosticUtf8(c.Text);
  }
}

TEST(ParseLoop, RecoveryWithoutErrorStateFailsAndAborts) {
  // A script that is not valid at its end cannot be recovered there: the error item is
  // made again and again at end of input until the loop gives up.
  TRun atEnd(TScriptParser::Mssql(), u"begin a");
  atEnd.Parser->AcceptAfterErrorAtEnd = false;
  EXPECT_EQ(atEnd.Parse(), 1);
  ASSERT_EQ(atEnd.Reports.size(), 3u);
  EXPECT_EQ(atEnd.Reports[1], (TReport{u"error recover failed", u"error", -1, -1}));
  EXPECT_EQ(atEnd.Reports[2], AbortAt(-1, -1));
}

TEST(ParseLoop, SqlAndPlsqlLoopsDifferInRecovery) {
  // Oracle SQL stops at the first error with one report.
  TRun oracle(TScriptParser::OracleSql(), u"a = = b");
  EXPECT_EQ(oracle.Parse(), 1);
  EXPECT_THAT(oracle.Reports, ElementsAre(TReport{u"IDENTIFIER ", u"=", 1, 6}));
  // PL/SQL recovers through the error token, never asks the repair event, and reports the
  // end token's own empty text at end of input.
  TRun plsql(TScriptParser::Plsql(), u"a = = b; c =");
  int asked = 0;
  plsql.Parser->OnParserTokenError = [&](auto&&...) { ++asked; };
  EXPECT_EQ(plsql.Parse(), 0);
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(plsql.Reports.size(), 2u);
  EXPECT_EQ(plsql.Reports[1], (TReport{u"IDENTIFIER ", u"", -1, -1}));
  // The PL/SQL loop keeps the index of the last token shifted: the final "=".
  EXPECT_EQ(plsql.Parser->LastShiftedIndex, plsql.Tokens->Count() - 1 - CountEndTokens(*plsql.Tokens));
}

TEST(ParseLoop, ImplicitEndBeforeRoutine) {
  struct TCase {
    const TLzGrammar* Grammar;
    std::u16string Text;
    std::vector<std::u16string> Log;
  };
  const TLzGrammar* mssql = &TScriptParser::Mssql();
  const TCase cases[] = {
      // A routine body would take every following item; CREATE or ALTER of a procedure or
      // function ends it first.
      {mssql, u"create procedure p as x create procedure q as y",
       {u"head:p", u"id:x", u"routine:1", u"head:q", u"id:y", u"routine:1", u"script:2"}},
      {mssql, u"create proc p as x alter /* c */\n  function q as y",
       {u"head:p", u"id:x", u"routine:1", u"head:q", u"id:y", u"routine:1", u"script:2"}},
      // Every state on the way that reduces on ';' reduces: q and then p end before r.
      {mssql, u"create procedure p as create procedure q as x create procedure r as y",
       {u"head:p", u"head:q", u"id:x", u"routine:1", u"routine:1", u"head:r", u"id:y",
        u"routine:1", u"script:2"}},
      // TRIGGER gets no such treatment: the second routine nests in the first.
      {mssql, u"create trigger p as x create trigger q as y",
       {u"head:p", u"id:x", u"head:q", u"id:y", u"routine:1", u"routine:2", u"script:1"}},
      // Nor does any other grammar.
      {&TScriptParser::OracleSql(), u"create procedure p as x create procedure q as y",
       {u"head:p", u"id:x", u"head:q", u"id:y", u"routine:1", u"routine:2", u"script:1"}},
  };
  for (const auto& c : cases) {
    TRun run(*c.Grammar, c.Text);
    EXPECT_EQ(run.Parse(), 0) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Parser->Log, c.Log) << DiagnosticUtf8(c.Text);
  }
}

TEST(ParseLoop, StackHolds1048Entries) {
  // k opening parentheses, a name and k closing ones need k + 3 stack entries: the start
  // state, k parentheses, the name, and the first ')' on top of the reduced name.
  auto nested = [](int k) { return Repeat(u"(", k) + u"a" + Repeat(u")", k); };
  TRun fits(TScriptParser::Mssql(), nested(1045));
  EXPECT_EQ(fits.Parse(), 0);
  EXPECT_THAT(fits.Reports, IsEmpty());

  // The 1049th entry is an error, never a silent success.
  TRun mssql(TScriptParser::Mssql(), nested(1046));
  EXPECT_EQ(mssql.Parse(), 1);
  EXPECT_THAT(mssql.Reports, ElementsAre(TReport{u"yyparse stack overflow", u"error 1010", 1, 1049},
                                         AbortAt(1, 1049)));
  TRun oracle(TScriptParser::OracleSql(), nested(1046));
  EXPECT_EQ(oracle.Parse(), 1);
  EXPECT_THAT(oracle.Reports, IsEmpty());
  EXPECT_EQ(oracle.Parser->ErrorText, u"yyparse stack overflow");
  // The text belongs to that parse: the next one starts without it.
  auto fine = Tokenize(u"a");
  oracle.Parser->TokenList = fine.get();
  EXPECT_EQ(oracle.Parse(), 0);
  EXPECT_EQ(oracle.Parser->ErrorText, u"");
}

TEST(ParseLoop, ActionFlagEndsTheParse) {
  struct TCase {
    std::u16string Text;
    int32_t Result;
    std::vector<TReport> Mssql;
  };
  const TCase cases[] = {
      {u"x accept y", 0, {}},
      // The name is reduced once y is the lookahead, so the reports stand at y.
      {u"x abort y", 1, {{u"yyfabort", u"error 1004", 1, 10}, AbortAt(1, 10)}},
      {u"x fail y", 1, {{u"error failed", u"error 1000", 1, 9}, AbortAt(1, 9)}},
  };
  for (const auto& c : cases) {
    TRun mssql(TScriptParser::Mssql(), c.Text);
    EXPECT_EQ(mssql.Parse(), c.Result) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(mssql.Reports, c.Mssql) << DiagnosticUtf8(c.Text);
    // The action stops the parse: y is never reduced.
    EXPECT_EQ(mssql.Parser->Log.size(), 2u) << DiagnosticUtf8(c.Text);
    TRun oracle(TScriptParser::OracleSql(), c.Text);
    EXPECT_EQ(oracle.Parse(), c.Result) << DiagnosticUtf8(c.Text);
    EXPECT_THAT(oracle.Reports, IsEmpty());
  }
}

TEST(ParseLoop, ActionExceptionLeavesTheParse) {
  TRun run(TScriptParser::Mssql(), u"x boom y");
  try {
    run.Parse();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"action failed");
  }
  // What was made stays with the parser until its next parse: x, and boom's own item,
  // made before its action raised.
  EXPECT_EQ(TCountedNode::Alive, 2);
  auto fine = Tokenize(u"z");
  run.Parser->TokenList = fine.get();
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_EQ(TCountedNode::Alive, 1);
}

// A repair handler that answers from a script of replies, one per request.
struct TReply {
  TActionOnParseError Action = aopAbort;
  int32_t RollbackTokens = 0;
  bool RollbackState = false;
  bool Throw = false;
};

struct TRepairRun : TRun {
  TRepairRun(const TLzGrammar& Grammar, const std::u16string& Text, std::vector<TReply> Replies)
      : TRun(Grammar, Text), Replies(std::move(Replies)) {
    TraceTokens();
    Parser->OnParserTokenError = [this](TComponent* sender, TSourceToken*& token, int32_t vendor,
                                        const std::u16string& expected, TActionOnParseError& action,
                                        int32_t& rollbackTokens, bool& rollbackState) {
      EXPECT_EQ(sender, Parser.get());
      EXPECT_EQ(vendor, dbvMssql);
      Asked.push_back(token->Text + u"|" + expected);
      if (Asked.size() > this->Replies.size()) return;
      const TReply& r = this->Replies[Asked.size() - 1];
      if (r.Throw) throw Exception(u"handler failed");
      action = r.Action;
      rollbackTokens = r.RollbackTokens;
      rollbackState = r.RollbackState;
    };
  }
  std::vector<TReply> Replies;
  std::vector<std::u16string> Asked;
};

TEST(ParseLoop, RepairAnswers) {
  const TReport atSecondEq{u"IDENTIFIER ", u"=", 1, 6};
  struct TCase {
    const char* Name;
    std::u16string Text;
    std::vector<TReply> Replies;
    size_t Asked;
    std::vector<TReport> Reports;
    std::vector<std::u16string> Log;
  };
  // "a = = b" fails at the second "=" (tokens: a _ = _ = _ b, cursor then at 5).
  const TCase cases[] = {
      {"abort recovers", u"a = = b", {{aopAbort}}, 1, {atSecondEq},
       {u"tok:a", u"tok:=", u"tok:=", u"error", u"tok:b", u"id:b", u"script:2"}},
      {"a throwing handler counts as abort", u"a = = b", {{.Throw = true}}, 1, {atSecondEq},
       {u"tok:a", u"tok:=", u"tok:=", u"error", u"tok:b", u"id:b", u"script:2"}},
      {"continue skips the failing token", u"a = = b", {{aopContinue}}, 1, {},
       {u"tok:a", u"tok:=", u"tok:=", u"tok:b", u"set:a=b", u"script:1"}},
      // Read again, it fails again before any shift and is not offered a second time.
      {"continue reading the token again", u"a = = b", {{aopContinue, 1}}, 1, {atSecondEq},
       {u"tok:a", u"tok:=", u"tok:=", u"tok:=", u"error", u"tok:b", u"id:b", u"script:2"}},
      // The last step was the shift of the first "=": it leaves the stack and is made again.
      {"state rollback after a shift", u"a = = b",
       {{aopContinue, 3, true}, {aopContinue}}, 2, {},
       {u"tok:a", u"tok:=", u"tok:=", u"tok:=", u"tok:=", u"tok:b", u"set:a=b", u"script:1"}},
      // The last steps were reductions: the top of the stack returns to just before the
      // shift of b. What the undone actions left stays, the entry below the top included:
      // it now holds the value the reduction wrote there, whose token is b.
      {"state rollback after reductions", u"a = b )",
       {{aopContinue, 3, true}, {aopAbort}}, 2, {{u"( IDENTIFIER BEGIN CREATE BEGIN ALTER ", u")", 1, 8}},
       {u"tok:a", u"tok:=", u"tok:b", u"set:a=b", u"tok:)", u"tok:b", u"set:b=b", u"tok:)",
        u"error"}},
      // Before any step there is nothing to undo: the state stays and reading goes on.
      {"state rollback before any step", u") a", {{aopContinue, 0, true}}, 1, {},
       {u"tok:)", u"tok:a", u"id:a", u"script:1"}},
      // A rollback reaching before the first token starts again from the first one.
      {"rollback count is clamped", u"a = = b", {{aopContinue, 1000}, {aopAbort}}, 2,
       {{u"( IDENTIFIER BEGIN CREATE BEGIN ALTER ", u"=", 1, 4}},
       {u"tok:a", u"tok:=", u"tok:=", u"tok:a", u"set:a=a", u"tok:=", u"error", u"tok:=",
        u"error", u"tok:b", u"id:b", u"script:4"}},
  };
  for (const auto& c : cases) {
    TRepairRun run(TScriptParser::Mssql(), c.Text, c.Replies);
    EXPECT_EQ(run.Parse(), 0) << c.Name;
    EXPECT_EQ(run.Asked.size(), c.Asked) << c.Name;
    EXPECT_EQ(run.Reports, c.Reports) << c.Name;
    EXPECT_EQ(run.Parser->Log, c.Log) << c.Name;
  }
}

TEST(ParseLoop, RepairEventSeesTheFailingStateAndToken) {
  // The event gets the expected tokens of the state that failed, ';' first where it reduces.
  TRepairRun run(TScriptParser::OracleSql(), u"a )", {{aopAbort}});
  EXPECT_EQ(run.Parse(), 1);
  ASSERT_EQ(run.Asked.size(), 1u);
  // Shift and reduce entries alike are named, shifts first: "=" is the one shift here.
  const std::u16string hint = u"; = ( IDENTIFIER BEGIN CREATE BEGIN END ALTER ";
  EXPECT_THAT(run.Asked, ElementsAre(u")|" + hint));
  EXPECT_THAT(run.Reports, ElementsAre(TReport{hint, u")", 1, 4}));
}

TEST(ParseLoop, ContinueAtEndOfInput) {
  // Continuing at end of input reads the end token again and appends another; the second
  // failure is not offered again.
  TRepairRun again(TScriptParser::OracleSql(), u"a =", {{aopContinue}});
  EXPECT_EQ(again.Parse(), 1);
  EXPECT_EQ(again.Asked.size(), 1u);
  EXPECT_THAT(again.Reports, ElementsAre(TReport{u"IDENTIFIER ", u"end of input", -1, -1}));
  EXPECT_EQ(CountEndTokens(*again.Tokens), 2);

  // A lookahead token that belongs to no list cannot be continued from: refused.
  TSourceToken loose;
  TRepairRun refused(TScriptParser::OracleSql(), u"a =", {});
  refused.Parser->OnParserTokenError = [&](TComponent*, TSourceToken*& token, int32_t,
                                           const std::u16string&, TActionOnParseError& action,
                                           int32_t&, bool&) {
    token = &loose;
    action = aopContinue;
  };
  EXPECT_EQ(refused.Parse(), 1);
  EXPECT_THAT(refused.Reports, ElementsAre(TReport{u"IDENTIFIER ", u"end of input", -1, -1}));
  EXPECT_EQ(CountEndTokens(*refused.Tokens), 1);

  // Nor from a token of a list whose last index lies just before the cursor (3 here).
  auto shortList = Tokenize(u"z y");
  TRepairRun beyond(TScriptParser::OracleSql(), u"a =", {});
  beyond.Parser->OnParserTokenError = [&](TComponent*, TSourceToken*& token, int32_t,
                                          const std::u16string&, TActionOnParseError& action,
                                          int32_t&, bool&) {
    token = shortList->Items(0);
    action = aopContinue;
  };
  EXPECT_EQ(beyond.Parse(), 1);
  EXPECT_THAT(beyond.Reports, ElementsAre(TReport{u"IDENTIFIER ", u"end of input", -1, -1}));
  EXPECT_EQ(CountEndTokens(*beyond.Tokens), 1);
}

TEST(ParseLoop, HandlerThatKeepsContinuingIsCutOff) {
  // Each answer rolls the state back over the "=" and reads it again, so the error comes
  // back after every shift. The handler is asked token count + 16 times, then the error is
  // reported and the parse fails.
  TRepairRun run(TScriptParser::Mssql(), u"a =", {});
  int asked = 0;
  run.Parser->OnParserTokenError = [&](TComponent*, TSourceToken*&, int32_t, const std::u16string&,
                                       TActionOnParseError& action, int32_t& rollbackTokens,
                                       bool& rollbackState) {
    ++asked;
    action = aopContinue;
    rollbackTokens = run.Parser->TokenCursor - 2;
    rollbackState = true;
  };
  EXPECT_EQ(run.Parse(), 1);
  EXPECT_EQ(asked, 3 + 16);
  EXPECT_THAT(run.Reports, ElementsAre(TReport{u"IDENTIFIER ", u"end of input", -1, -1},
                                       AbortAt(-1, -1)));
}

TEST(ParseLoop, ExpectedTokens) {
  TScriptParser mssql(TScriptParser::Mssql());
  // Token names in symbol order, then keyword names; BEGIN stands in both tables.
  EXPECT_EQ(mssql.ExpectedTokens(0), u"( IDENTIFIER BEGIN CREATE BEGIN ALTER ");

  struct TCase {
    const TLzGrammar* Grammar;
    std::u16string Text;
    std::u16string Hint;
  };
  const std::u16string twenty =
      u"K1 K2 K3 K4 K5 K6 K7 K8 K9 K10 K11 K12 K13 K14 K15 K16 K17 K18 K19 K20 ";
  const TCase cases[] = {
      // 25 names are offered after KWLIST: 20 are listed; the SQL grammars mark the cut.
      {&TScriptParser::OracleSql(), u"kwlist x", twenty + u"..."},
      {&TScriptParser::Plsql(), u"kwlist x", twenty + u"..."},
      {&TScriptParser::Mssql(), u"kwlist x", twenty},
      // Nothing listable after CREATE.
      {&TScriptParser::OracleSql(), u"create x", u"Unknown"},
  };
  for (const auto& c : cases) {
    TRun run(*c.Grammar, c.Text);
    run.Parse();
    ASSERT_FALSE(run.Reports.empty()) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Reports[0].Hint, c.Hint) << DiagnosticUtf8(c.Text);
  }
}

TEST(ParseLoop, BalanceMessagesAtEndOfInput) {
  const std::u16string eoi = u"end of input";
  auto open = [](const std::u16string& at) {
    return CrLf + u"Corresponding end keyword not found of: " + at + CrLf;
  };
  struct TCase {
    std::u16string Text;
    std::u16string TokenText;
  };
  const TCase cases[] = {
      {u"begin a", eoi + open(u"begin(1,6)")},
      {u"begin\n  begin a", eoi + open(u"begin(1,6)") + open(u"begin(2,8)")},
      // BEGIN TRAN is no block; only the token two places on counts, so a comment between
      // BEGIN and TRAN leaves it open.
      {u"begin tran x =", eoi},
      {u"begin /*c*/ tran x =", eoi + open(u"begin(1,6)")},
      // An END without an open block ends the walk; later blocks are not reported.
      {u"case a end end begin b =",
       eoi + CrLf + u"Corresponding begin keyword not found of: end(1,15)" + CrLf},
  };
  for (const auto& c : cases) {
    TRun run(TScriptParser::Mssql(), c.Text);
    run.Parse();
    ASSERT_FALSE(run.Reports.empty()) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Reports.back().TokenText.substr(0, 12), eoi);
    bool found = false;
    for (const auto& r : run.Reports) found |= r.TokenText == c.TokenText;
    EXPECT_TRUE(found) << DiagnosticUtf8(c.Text) << ": " << DiagnosticUtf8(run.Reports.back().TokenText);
  }
  // The SQL grammars report the plain text at line and column -1.
  TRun oracle(TScriptParser::OracleSql(), u"begin a");
  oracle.Parse();
  ASSERT_EQ(oracle.Reports.size(), 1u);
  EXPECT_EQ(oracle.Reports[0].TokenText, eoi);
  EXPECT_EQ(oracle.Reports[0].Line, -1);
}

TEST(ParseLoop, ReaderSwitches) {
  // SQL*Plus command tokens are passed over, except by PL/SQL, where they are errors.
  TRun mssql(TScriptParser::Mssql(), u"a sqlplus b");
  EXPECT_EQ(mssql.Parse(), 0);
  EXPECT_THAT(mssql.Parser->Log, ElementsAre(u"id:a", u"id:b", u"script:2"));
  TRun plsql(TScriptParser::Plsql(), u"a sqlplus b");
  EXPECT_EQ(plsql.Parse(), 0);
  EXPECT_EQ(plsql.Reports.size(), 1u);
  // A code the grammar reserves for an immediate error.
  TRun oracle(TScriptParser::OracleSql(), u"a x925 b");
  EXPECT_EQ(oracle.Parse(), 1);
  ASSERT_EQ(oracle.Reports.size(), 1u);
  EXPECT_EQ(oracle.Reports[0].TokenText, u"x925");
  // Bind variables reach the grammar as identifiers.
  TRun bind(TScriptParser::OracleSql(), u":v");
  bind.Parser->DbVendor = dbvMysql;
  EXPECT_EQ(bind.Parse(), 1);  // the Oracle reader keeps the bind-variable code
  TRun recode(TScriptParser::Mssql(), u":v");
  EXPECT_EQ(recode.Parse(), 0);
  EXPECT_EQ(recode.Tokens->Items(0)->TokenCode, tkIdentifier);
}

TEST(ParseLoop, SecondParseFreesTheFirstParsesNodes) {
  TRun run(TScriptParser::Mssql(), u"a b c");
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_EQ(TCountedNode::Alive, 3);
  const int32_t listNodes = run.Parser->NodeList.Count();
  EXPECT_GT(listNodes, 3);
  auto second = Tokenize(u"d");
  run.Parser->TokenList = second.get();
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_EQ(TCountedNode::Alive, 1);
  // The end token of the first parse left the first list with the next parse.
  EXPECT_EQ(CountEndTokens(*run.Tokens), 0);
  EXPECT_EQ(CountEndTokens(*second), 1);
  run.Parser.reset();
  EXPECT_EQ(TCountedNode::Alive, 0);
  EXPECT_EQ(CountEndTokens(*second), 0);
}

TEST(ParseLoop, EndTokensHaveOneOwner) {
  // Whichever goes first, an owning token list or the parser, every end token is freed
  // exactly once (AddressSanitizer checks).
  for (bool listFirst : {false, true}) {
    TRun run(TScriptParser::Mssql(), u"a = = b =");
    EXPECT_EQ(run.Parse(), 0);
    EXPECT_GE(CountEndTokens(*run.Tokens), 1);
    if (listFirst) {
      run.Tokens.reset();
      run.Parser.reset();
    } else {
      run.Parser.reset();
      EXPECT_EQ(CountEndTokens(*run.Tokens), 0);
      run.Tokens.reset();
    }
  }
  // Parsing the same list again does not pile up end tokens.
  TRun run(TScriptParser::Mssql(), u"a");
  run.Parse();
  run.Parse();
  EXPECT_EQ(CountEndTokens(*run.Tokens), 1);
}

}  // namespace
}  // namespace qs
