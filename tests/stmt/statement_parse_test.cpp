// Parse, ParseAndAnalyze and Reset of the statement base, driven through a scripted parser.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "statementstructure/sqlstatement_clauses.h"
#include "stmt_fixture.h"

namespace qs::stmttest {
namespace {

using ParseTest = StatementTest;

TEST_F(ParseTest, ASuccessfulParseSetsTheRootAndTheAnalysisMarksTheStatement) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select", u" ", u"a", u" ", u"from", u" ", u"b", u";"});
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(s.Analyzed);
  EXPECT_EQ(s.Analyses, 1);
  ASSERT_TRUE(s.Parser);
  EXPECT_EQ(s.Parser->Statement, &s);
  EXPECT_EQ(s.Parser->TokenList, s.SourceTokens.get());
}

TEST_F(ParseTest, ParserSeesTheSourceTokensFromTheFirst) {
  ParsedStatement s(dbvMysql);
  tokens.Fill(s, {u"a", u" ", u"b"});
  s.EnsureParsers();
  s.Parser->TokenCursor = 5;  // left over from an earlier parse
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_EQ(Script.SeenTokens, (std::vector<std::u16string>{u"a", u"b"}));
  EXPECT_NE(s.RootNode, nullptr);
  EXPECT_EQ(s.RootNode, s.Parser->RootNode);
}

TEST_F(ParseTest, SyntaxErrorsAreCountedAndLeaveNoTree) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select", u" ", u"from"});
  Script.Result = 1;
  Script.Errors = {{u"IDENT ", u"from", 1, 12}, {u"; ", u"end of input", 1, 12}};
  EXPECT_EQ(s.ParseAndAnalyze(false), 2);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.Analyses, 0);
  EXPECT_EQ(s.RootNode, nullptr);
  EXPECT_EQ(s.Parser->RootNode, nullptr);
  EXPECT_EQ(s.SyntaxErrors[1].Column, 8);
  EXPECT_EQ(s.SyntaxErrors[2].Column, 0);
}

TEST_F(ParseTest, AParserThatFailsWithoutReportingLeavesAnErrorEntry) {
  struct Case {
    std::u16string ErrorText;
    std::u16string ExpectedHint;
  } cases[] = {{u"", u"parse failed"}, {u"yyparse stack overflow", u"yyparse stack overflow"}};
  for (const Case& c : cases) {
    Script = ParserScript{};
    ParsedStatement s(dbvOracle);
    tokens.Fill(s, {u"select", u" ", u"x"});
    Script.Result = 1;
    Script.ErrorText = c.ErrorText;
    EXPECT_EQ(s.ParseAndAnalyze(false), 1);
    EXPECT_FALSE(s.Analyzed);
    ASSERT_EQ(s.ErrorCount, 1);
    EXPECT_EQ(s.SyntaxErrors[1].ErrorType, stySyntax);
    EXPECT_EQ(s.SyntaxErrors[1].TokenText, u"x");  // the token the parser stopped at
    EXPECT_EQ(s.SyntaxErrors[1].Hint, c.ExpectedHint);
  }
}

TEST_F(ParseTest, NothingToParseGivesMinusOneWithoutAnEntry) {
  ParsedStatement s(dbvOracle);
  EXPECT_EQ(s.Parse(), -1);
  EXPECT_EQ(s.ParseAndAnalyze(false), -1);
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(Script.Parses, 0);
}

TEST_F(ParseTest, OnlyBlanksAndCommentsGiveNoTreeAndNoError) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u" ", u"-- note", u"\n"});
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(s.RootNode, nullptr);
}

TEST_F(ParseTest, AnExceptionWhileParsingBecomesAMessageEntry) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select"});
  s.ParserError(stySyntax, u"old", u"old", 4, 9);  // forgotten by the Reset that Parse starts with
  Script.Throw = true;
  EXPECT_EQ(s.Parse(), -1);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.SyntaxErrors[1].Hint, u"boom in grammar");
  EXPECT_EQ(s.SyntaxErrors[1].TokenText, u"");
  EXPECT_EQ(s.SyntaxErrors[1].Line, 0);
  EXPECT_EQ(s.SyntaxErrors[1].ErrorType, styMessage);
}

TEST_F(ParseTest, AStatementWithoutParserRecordsAMessage) {
  LzStatementServices.CreateSqlParser = nullptr;
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select"});
  EXPECT_EQ(s.Parse(), -1);
  EXPECT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.SyntaxErrors[1].ErrorType, styMessage);
}

TEST_F(ParseTest, DialectsOfTheMssqlGrammarTakeTheRootFromTheStatementWrapper) {
  for (TDbVendor v : {dbvMssql, dbvGeneric, dbvDb2, dbvFirebird}) {
    Script = ParserScript{};
    Script.SetRoot = false;
    Script.AddWrapper = true;
    ParsedStatement s(v);
    tokens.Fill(s, {u"select", u" ", u"1"});
    EXPECT_EQ(s.Parse(), 0) << DiagnosticUtf8(DbVendorNames[v]);
    ASSERT_EQ(s.Parser->StatementNodes.Count(), 1);
    EXPECT_EQ(s.RootNode, s.Parser->StatementNodes.Items(0)->SourceNode);
    EXPECT_EQ(s.ParseAndAnalyze(false), 0);
    EXPECT_TRUE(s.Analyzed);
  }
}

TEST_F(ParseTest, AnMssqlParseWithoutStatementNodeRecordsNoSqlFoundAndSucceeds) {
  ParsedStatement s(dbvMssql);
  tokens.Fill(s, {u"select"});
  Script.SetRoot = true;  // a root of the parser is not read for MSSQL
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.RootNode, nullptr);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.SyntaxErrors[1].Hint, u"No sql found in mssql parser");
  EXPECT_EQ(s.SyntaxErrors[1].ErrorType, styMessage);
}

TEST_F(ParseTest, AFailingAnalysisLeavesTheStatementUnanalysed) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select"});
  s.AnalyzeResult = -1;
  EXPECT_EQ(s.ParseAndAnalyze(false), -1);
  EXPECT_FALSE(s.Analyzed);
  // OnlyAnalyze skips the parse.
  s.AnalyzeResult = 0;
  s.RootNode = s.Parser->RootNode;
  const int parses = Script.Parses;
  EXPECT_EQ(s.ParseAndAnalyze(true), 0);
  EXPECT_EQ(Script.Parses, parses);
  EXPECT_TRUE(s.Analyzed);
}

TEST_F(ParseTest, SqlTextIsTokenizedWhenThereAreNoSourceTokens) {
  ParsedStatement s(dbvOracle);
  s.SetText(u"select a from b");
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(s.Analyzed);
  EXPECT_EQ(s.Parser->TokenList, s.OwnTokens.get());
  EXPECT_EQ(Script.SeenTokens, (std::vector<std::u16string>{u"select", u"a", u"from", u"b"}));
  // A second parse reads the text once, not twice.
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_EQ(Script.SeenTokens.size(), 4u);
  int words = 0;
  for (const TSourceToken* t : *s.OwnTokens) words += t->TokenCode != 0;
  EXPECT_EQ(words, 7);  // four words and three blanks, besides the parser's end token
}

TEST_F(ParseTest, ATokenizerFailureBecomesAMessageEntry) {
  LzStatementServices.TokenizeText = [](TDbVendor, TComponent*, const std::u16string&,
                                        TSourceTokenList&) {
    throw Exception(u"In ParseStrToTokenList:input buffer overflow");
  };
  ParsedStatement s(dbvOracle);
  s.SetSqlText(u"select 1");
  EXPECT_EQ(s.ParseAndAnalyze(false), -1);
  EXPECT_FALSE(s.Analyzed);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.SyntaxErrors[1].Hint, u"In ParseStrToTokenList:input buffer overflow");
  EXPECT_EQ(s.SyntaxErrors[1].ErrorType, styMessage);
  EXPECT_EQ(Script.Parses, 0);
}

TEST_F(ParseTest, SetSqlTextReplacesTheSourceTokensAndTheAnalysis) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select", u" ", u"old"});
  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  s.SetSqlText(u"select new");
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.SourceTokens->Count(), 0);
  EXPECT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_EQ(Script.SeenTokens, (std::vector<std::u16string>{u"select", u"new"}));
  EXPECT_EQ(s.GetSqlText(), u"select new");
}

// An object whose end the test can see.
class Probe : public TComponent {
public:
  explicit Probe(bool* Freed) : TComponent(nullptr), freed_(Freed) {}
  ~Probe() override { *freed_ = true; }

private:
  bool* freed_;
};

TEST_F(ParseTest, ResetFreesOwnedObjectsAndForgetsReferencesIntoTheOldTree) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select"});
  ASSERT_EQ(s.Parse(), 0);
  bool freed = false;
  s.OwnedObjects.Add(new Probe(&freed));
  s.SetWhereClause(s.RootNode);
  s.Reset();
  EXPECT_TRUE(freed);
  EXPECT_EQ(s.OwnedObjects.Count(), 0);
  EXPECT_EQ(s.RootNode, nullptr);
  EXPECT_EQ(s.WhereClause, nullptr);
  EXPECT_EQ(s.GetWhereText(), u"");
}

TEST_F(ParseTest, ResetKeepsTheRootOfAnMssqlStatement) {
  // The Transact-SQL wrapper sets the root and then analyses.
  TLz_Node root;
  ParsedStatement mssql(dbvMssql), oracle(dbvOracle);
  mssql.RootNode = &root;
  oracle.RootNode = &root;
  EXPECT_EQ(mssql.ParseAndAnalyze(true), 0);
  EXPECT_TRUE(mssql.Analyzed);
  EXPECT_EQ(mssql.RootNode, &root);
  oracle.Reset();
  EXPECT_EQ(oracle.RootNode, nullptr);
}

TEST_F(ParseTest, OwnedObjectsAreFreedWithTheStatement) {
  bool freed = false;
  {
    ParsedStatement s(dbvOracle);
    s.OwnedObjects.Add(new Probe(&freed));
  }
  EXPECT_TRUE(freed);
}

TEST_F(ParseTest, OracleStatementsHaveAPlsqlParserReportingToTheSameList) {
  ParsedStatement oracle(dbvOracle), mysql(dbvMysql);
  oracle.EnsureParsers();
  mysql.EnsureParsers();
  ASSERT_TRUE(oracle.PlsqlParser);
  EXPECT_FALSE(mysql.PlsqlParser);
  oracle.PlsqlParser->OnSyntaxError(stySyntax, u"h", u"abc", 3, 5);
  ASSERT_EQ(oracle.ErrorCount, 1);
  EXPECT_EQ(oracle.SyntaxErrors[1].Column, 2);
}

TEST_F(ParseTest, EventSettersHandTheParserEventsOnToTheParser) {
  ParsedStatement s(dbvOracle);
  s.EnsureParsers();
  int calls = 0;
  s.SetOnParserToken([&](TComponent*, TSourceToken*&, int32_t) { ++calls; });
  s.SetOnBindVar([&](TComponent*, const std::u16string&, std::u16string&) { ++calls; });
  s.SetOnSqlVar([&](TComponent*, const std::u16string&, std::u16string&) { ++calls; });
  s.SetOnParserTokenError([&](TComponent*, TSourceToken*&, int32_t, const std::u16string&,
                              TActionOnParseError&, int32_t&, bool&) { ++calls; });
  EXPECT_TRUE(s.Parser->OnParserToken);
  EXPECT_TRUE(s.Parser->OnBindVar);
  EXPECT_TRUE(s.Parser->OnSqlVar);
  EXPECT_TRUE(s.Parser->OnParserTokenError);
  EXPECT_FALSE(s.PlsqlParser->OnParserToken);
  s.SetOnFieldToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  EXPECT_TRUE(s.OnFieldToken);
}

TEST_F(ParseTest, VariablesTheParserMeetsAreRecordedAndOwnedByTheStatement) {
  ParsedStatement s(dbvOracle);
  tokens.Fill(s, {u"select", u" ", u":id", u" ", u"@v", u" ", u":id2"});
  s.SetOnBindVar([](TComponent*, const std::u16string& name, std::u16string& replace) {
    if (name == u"id") replace = u"42";
  });
  ASSERT_EQ(s.Parse(), 0);
  ASSERT_EQ(s.BindVars->Count(), 2);
  EXPECT_EQ(s.BindVars->Items(0)->Name, u"id");
  EXPECT_EQ(s.BindVars->Items(0)->Value, u"42");
  EXPECT_EQ(s.BindVars->Items(1)->Value, u"");
  ASSERT_EQ(s.SqlVars->Count(), 1);
  EXPECT_EQ(s.SqlVars->Items(0)->Name, u"v");
  EXPECT_EQ(Script.SeenTokens[1], u"42");  // the replacement stands in the token

  // Another parse starts the bind variables afresh; the SQL variable, now an identifier,
  // stays recorded from the first parse.
  ASSERT_EQ(s.Parse(), 0);
  EXPECT_EQ(s.BindVars->Count(), 2);
  EXPECT_EQ(s.SqlVars->Count(), 1);
}

TEST_F(ParseTest, VariablesLeftToReadComeFromTheTokensWhenFirstUsed) {
  // As an MSSQL batch reports a statement with no variable handler set.
  ParsedStatement s(dbvMssql);
  tokens.Fill(s, {u"select", u" ", u":id", u" ", u"@v", u" ", u"@skipped", u" ", u"@w"});
  s.SourceTokens->Items(6)->Status = 1;  // a token the parser skips
  s.BindVars.ReadLater(&s);
  s.SqlVars.ReadLater(&s);
  EXPECT_EQ(s.BindVars.Made(), nullptr);
  EXPECT_EQ(s.SqlVars.Made(), nullptr);
  ASSERT_EQ(s.SqlVars->Count(), 2);
  EXPECT_EQ(s.SqlVars->Items(0)->Name, u"v");
  EXPECT_EQ(s.SqlVars->Items(0)->Value, u"");
  EXPECT_EQ(s.SqlVars->Items(0)->Token, s.SourceTokens->Items(4));
  EXPECT_EQ(s.SqlVars->Items(1)->Name, u"w");
  EXPECT_EQ(s.SqlVars->Count(), 2);  // read once
  // New source text: the values still to be read are read from the old tokens first.
  s.SetSqlText(u"select 1");
  ASSERT_EQ(s.BindVars->Count(), 1);
  EXPECT_EQ(s.BindVars->Items(0)->Name, u"id");

  // Clearing drops the values still to be read; a made list takes them at once.
  ParsedStatement t(dbvMssql);
  tokens.Fill(t, {u":a", u" ", u"@b"});
  t.BindVars.ReadLater(&t);
  t.BindVars.Clear();
  EXPECT_EQ(t.BindVars->Count(), 0);
  t.BindVars.ReadLater(&t);
  ASSERT_NE(t.BindVars.Made(), nullptr);
  EXPECT_EQ(t.BindVars.Made()->Count(), 1);

  // A new parse starts the bind variables afresh, as it does for recorded ones.
  ParsedStatement r(dbvMssql);
  tokens.Fill(r, {u"select", u" ", u":id"});
  r.BindVars.ReadLater(&r);
  ASSERT_EQ(r.Parse(), 0);
  EXPECT_EQ(r.BindVars->Count(), 0);
}

TEST_F(ParseTest, EventsReadLikeTheFunctionsTheyHold) {
  ParsedStatement s(dbvOracle), t(dbvOracle);
  EXPECT_FALSE(s.OnTableToken);
  EXPECT_FALSE(s.OnTableToken.Function());
  EXPECT_THROW(s.OnTableToken(nullptr, nullptr, &s), std::bad_function_call);
  // An empty handler, as a facade hands on when nobody set one, leaves the event unset.
  s.SetOnTableToken(TOnObjectTokenEvent());
  EXPECT_FALSE(s.OnTableToken);

  std::vector<TCustomSqlStatement*> seen;
  s.SetOnTableToken([&](TComponent*, TSourceToken*, TCustomSqlStatement* S) { seen.push_back(S); });
  ASSERT_TRUE(s.OnTableToken);
  s.OnTableToken(nullptr, nullptr, &s);
  // Handed on to another statement as a function, and copied from one event to another.
  t.SetOnTableToken(s.OnTableToken.Function());
  t.OnTableToken(nullptr, nullptr, &t);
  t.OnFieldToken = s.OnTableToken;
  t.OnFieldToken(nullptr, nullptr, nullptr);
  EXPECT_EQ(seen, (std::vector<TCustomSqlStatement*>{&s, &t, nullptr}));
  t.OnFieldToken = s.OnFieldToken;
  EXPECT_FALSE(t.OnFieldToken);
  s.OnTableToken = nullptr;
  EXPECT_FALSE(s.OnTableToken);
  EXPECT_TRUE(t.OnTableToken);
}

// A component with the statement as owner, as the fields and tables an analysis makes.
class OwnedProbe : public TComponent {
public:
  OwnedProbe(TComponent* Owner, bool* Freed) : TComponent(Owner), freed_(Freed) {}
  ~OwnedProbe() override { *freed_ = true; }

private:
  bool* freed_;
};

// Each analysis makes one owned probe.
class ProbingStatement : public ParsedStatement {
public:
  using ParsedStatement::ParsedStatement;
  int32_t Analyze() override {
    Freed.push_back(false);
    new OwnedProbe(this, &Freed.back());
    return ParsedStatement::Analyze();
  }
  std::deque<bool> Freed;
};

TEST_F(ParseTest, ReleaseTreeFreesWhatTheAnalysesMadeAndTheParsersButKeepsTheRest) {
  ProbingStatement s(dbvOracle);
  bool earlierFreed = false;
  new OwnedProbe(&s, &earlierFreed);  // made before any analysis, as a statement's own parts
  tokens.Fill(s, {u"select", u" ", u"a"});
  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  ASSERT_EQ(s.SourceTokens->Count(), 4);  // with the parse's end token
  // As an analysis lists a result column and its tables.
  s.FieldList->Add(new TLzField(&s));
  ASSERT_EQ(s.TableList->Count(), 0);
  s.ReleaseTree();
  EXPECT_EQ(s.Freed, (std::deque<bool>{true, true}));
  EXPECT_FALSE(earlierFreed);
  EXPECT_FALSE(s.Analyzed);
  EXPECT_EQ(s.RootNode, nullptr);
  EXPECT_FALSE(s.Parser);
  EXPECT_FALSE(s.PlsqlParser);
  EXPECT_EQ(s.SourceTokens->Count(), 3);  // the end token went with its parser
  // The emptied lists of the analysis are given back, and made again when used.
  EXPECT_EQ(s.FieldList.Made(), nullptr);
  EXPECT_EQ(s.TableList.Made(), nullptr);
  EXPECT_EQ(s.FieldList->Count(), 0);
  s.ReleaseTree();  // twice is harmless
  EXPECT_FALSE(earlierFreed);
}

TEST_F(ParseTest, AStatementMakesItsParsersAndListsOnlyWhenItNeedsThem) {
  // The statements an analysis makes for sub-queries are never parsed themselves.
  ParsedStatement s(dbvOracle);
  EXPECT_FALSE(s.Parser);
  EXPECT_FALSE(s.PlsqlParser);
  EXPECT_EQ(s.OwnTokens.Made(), nullptr);
  EXPECT_EQ(s.FieldList.Made(), nullptr);
  EXPECT_EQ(s.TableList.Made(), nullptr);
  EXPECT_EQ(s.BindVars.Made(), nullptr);
  EXPECT_EQ(s.SqlVars.Made(), nullptr);

  tokens.Fill(s, {u"select", u" ", u":id"});
  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(s.Parser);
  EXPECT_TRUE(s.PlsqlParser);
  EXPECT_EQ(s.OwnTokens.Made(), nullptr);  // it had source tokens
  EXPECT_EQ(s.SqlVars.Made(), nullptr);
  // The recorded variables outlive the tree: they point at the statement's tokens.
  s.ReleaseTree();
  ASSERT_NE(s.BindVars.Made(), nullptr);
  ASSERT_EQ(s.BindVars->Count(), 1);
  EXPECT_EQ(s.BindVars->Items(0)->Name, u"id");
}

TEST_F(ParseTest, AParseAfterReleaseTreeMakesTheParsersAgainWithTheEventsSetBefore) {
  ProbingStatement s(dbvOracle);
  tokens.Fill(s, {u"select", u" ", u":id"});
  std::vector<std::u16string> names;
  s.SetOnBindVar([&](TComponent*, const std::u16string& name, std::u16string&) { names.push_back(name); });
  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  s.ReleaseTree();

  ASSERT_EQ(s.ParseAndAnalyze(false), 0);
  EXPECT_TRUE(s.Analyzed);
  ASSERT_TRUE(s.Parser);
  ASSERT_TRUE(s.PlsqlParser);
  EXPECT_EQ(s.Parser->Statement, &s);
  EXPECT_TRUE(s.Parser->OnBindVar);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"id", u"id"}));
  EXPECT_EQ(s.Freed, (std::deque<bool>{true, false}));
  s.ReleaseTree();

  // Syntax errors of the new parsers reach the statement's list.
  Script.Result = 1;
  Script.Errors = {{u"IDENT ", u"from", 1, 8}};
  EXPECT_EQ(s.ParseAndAnalyze(false), 1);
  EXPECT_EQ(s.ErrorCount, 1);
  s.PlsqlParser->OnSyntaxError(stySyntax, u"h", u"abc", 3, 5);
  EXPECT_EQ(s.ErrorCount, 2);
}

}  // namespace
}  // namespace qs::stmttest
