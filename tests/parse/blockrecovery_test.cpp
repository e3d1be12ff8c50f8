// Error-token recovery over the block grammar: the ';' reduction before the report, the
// error statement reading on to its ';', one report per episode, and the start state that
// cannot recover.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parse/blockparser.h"
#include "parse/tokens.h"

namespace qs {
namespace {

using ::testing::ElementsAre;

std::u16string IntText(int32_t Value) {
  std::u16string text;
  for (char c : std::to_string(Value)) text += static_cast<char16_t>(c);
  return text;
}

// One parse whose reports go into the parser's log between the reductions.
struct TBlockRun {
  TBlockRun(const TLzGrammar& Grammar, const std::u16string& Text)
      : Tokens(Tokenize(Text)), Parser(std::make_unique<TBlockParser>(Grammar)) {
    Parser->TokenList = Tokens.get();
    Parser->OnSyntaxError = [this](uint8_t, const std::u16string& hint,
                                   const std::u16string& text, int32_t line, int32_t col) {
      Parser->Log.push_back(u"report:" + text + u"@" + IntText(line) + u"," + IntText(col) +
                            u"|" + hint);
      return true;
    };
  }
  int32_t Parse() {
    Parser->TokenCursor = 0;
    return Parser->Parse();
  }
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TBlockParser> Parser;
};

TEST(BlockRecovery, PlsqlLoopRecoversStatementByStatement) {
  struct TCase {
    std::u16string Text;
    int32_t Result;
    std::vector<std::u16string> Log;
  };
  const TCase cases[] = {
      {u"begin a; b(c); end;", 0, {u"noargs", u"call:a", u"call:b", u"unit"}},
      // The last statement lacks its ';': the state after the name reduces on ';' first, so
      // the report comes from the state that waits for the ';' itself, which names nothing.
      // The error statement takes the rest, meets the end and accepts.
      {u"begin a end;", 0, {u"noargs", u"report:end@1,12|Unknown", u"skip:;"}},
      // A wrong statement among correct ones: the statements after it parse normally.
      {u"begin a; b c; d; end;", 0,
       {u"noargs", u"call:a", u"noargs", u"report:c@1,13|Unknown", u"skip:;", u"noargs",
        u"call:d", u"unit"}},
      // The offending token is dropped; the error statement reads on from the next one.
      {u"begin a = ; b; end;", 0, {u"report:;@1,12|IDENTIFIER ", u"skip:b ;", u"unit"}},
      // Two wrong statements with no shift between them: a single report.
      {u"begin a = ); ); b; end;", 0,
       {u"report:)@1,12|IDENTIFIER ", u"skip:;", u"skip:;", u"noargs", u"call:b", u"unit"}},
      // A shift in between opens a new episode.
      {u"begin a = ); b; c = ); end;", 0,
       {u"report:)@1,12|IDENTIFIER ", u"skip:;", u"noargs", u"call:b",
        u"report:)@1,22|IDENTIFIER ", u"skip:;", u"unit"}},
      // Cut off inside a statement: the end token's empty text at line and column -1.
      {u"begin a =", 0, {u"report:@-1,-1|IDENTIFIER ", u"skip:"}},
      // The code the grammar reserves for an immediate error goes to recovery at once.
      {u"begin x925; a; end;", 0,
       {u"report:x925@1,11|IDENTIFIER ", u"skip:;", u"noargs", u"call:a", u"unit"}},
      // Before BEGIN no state shifts the error token: one report and the parse fails.
      {u"x; begin a; end;", 1, {u"report:x@1,2|BEGIN "}},
  };
  for (const auto& c : cases) {
    TBlockRun run(TBlockParser::Plsql(), c.Text);
    EXPECT_EQ(run.Parse(), c.Result) << DiagnosticUtf8(c.Text);
    EXPECT_EQ(run.Parser->Log, c.Log) << DiagnosticUtf8(c.Text);
  }
}

TEST(BlockRecovery, MssqlLoopReportsWhenRecoveryEmptiesTheStack) {
  TBlockRun run(TBlockParser::Mssql(), u"x; begin a; end;");
  EXPECT_EQ(run.Parse(), 1);
  EXPECT_THAT(run.Parser->Log, ElementsAre(u"report:x@1,2|BEGIN ",
                                           u"report:error@1,2|error recover failed",
                                           u"report:error 1001@1,2|abort !!! "));
}

TEST(BlockRecovery, MssqlAsksTheRepairEventBeforeTheSemicolonReduction) {
  // The handler is offered the failing state (which reduces on ';'); after its abort the
  // ';' reduction is made, and the failure in the next state is not offered again.
  TBlockRun run(TBlockParser::Mssql(), u"begin a end;");
  std::vector<std::u16string> asked;
  run.Parser->OnParserTokenError = [&](TComponent*, TSourceToken*& token, int32_t,
                                       const std::u16string& expected, TActionOnParseError&,
                                       int32_t&, bool&) {
    asked.push_back(token->Text + u"|" + expected);
    run.Parser->Log.push_back(u"asked");
  };
  EXPECT_EQ(run.Parse(), 0);
  EXPECT_THAT(asked, ElementsAre(u"end|; ( "));
  EXPECT_THAT(run.Parser->Log,
              ElementsAre(u"asked", u"noargs", u"report:end@1,12|Unknown", u"skip:;"));
}

}  // namespace
}  // namespace qs
