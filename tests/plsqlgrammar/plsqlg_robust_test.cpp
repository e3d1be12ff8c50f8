// Every prefix of real units parses without a failure escaping, and a PL/SQL statement made
// through the parser factory parses and analyses its unit with the embedded SQL in it.
#include "plsqlg_support.h"

namespace qs::plsqlgtest {
namespace {

const char16_t* const kUnits[] = {
    u"CREATE OR REPLACE PACKAGE BODY pk IS\n"
    u"  g NUMBER := 0; TYPE tt IS TABLE OF NUMBER INDEX BY BINARY_INTEGER;\n"
    u"  CURSOR c(p IN NUMBER := 1) RETURN emp%ROWTYPE IS SELECT * FROM emp WHERE id = p;\n"
    u"  FUNCTION f(a IN OUT NUMBER) RETURN NUMBER IS\n"
    u"  BEGIN\n"
    u"    <<l>> FOR r IN (SELECT a FROM t WHERE b IN (1, 2)) LOOP\n"
    u"      IF r.a > 0 AND NOT x BETWEEN 1 AND 2 THEN EXIT l WHEN SQL%NOTFOUND;\n"
    u"      ELSIF r.a IS NULL THEN x := CASE WHEN a THEN 1 ELSE 2 END;\n"
    u"      ELSE EXECUTE IMMEDIATE s INTO a USING IN OUT b RETURNING INTO d; END IF;\n"
    u"    END LOOP l;\n"
    u"    RETURN a ** 2;\n"
    u"  EXCEPTION WHEN no_data_found OR others_x THEN RAISE; WHEN OTHERS THEN NULL;\n"
    u"  END f;\n"
    u"BEGIN g := f(1); tab.DELETE(3); COMMIT; END pk;\n",
    u"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON s.x FOR EACH ROW\n"
    u"WHEN (new.a > 0)\nDECLARE v VARCHAR2(30 CHAR); BEGIN :new.b := SYSDATE; END;",
    u"DECLARE x NUMBER(10,2) NOT NULL := 0; BEGIN x := ; y y; CASE x WHEN 1 THEN NULL; "
    u"END CASE; OPEN rc FOR SELECT 1 FROM dual; END;",
};

TEST(PlsqlRobust, EveryPrefixParsesWithoutFailure) {
  for (const char16_t* unit : kUnits) {
    const std::u16string text(unit);
    for (size_t n = 0; n <= text.size(); ++n) {
      const std::u16string prefix = text.substr(0, n);
      Unit u(prefix);
      EXPECT_TRUE(u.Failure.empty()) << Narrow(prefix) << ": " << Narrow(u.Failure);
      EXPECT_TRUE(u.Result == 0 || u.Result == 1) << Narrow(prefix);
      if (!u.Failure.empty()) return;
    }
  }
}

// A PL/SQL statement as the facade makes it, over its own token list.
struct Statement {
  explicit Statement(const std::u16string& Text) : Tokens(Tokenize(Text)) {
    InitStatementModel();
    Stmt = std::make_unique<TPlsqlStatement>(dbvOracle);
    for (TSourceToken* t : *Tokens) Stmt->SourceTokens->Add(t);
  }
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TPlsqlStatement> Stmt;
};

TEST(PlsqlRobust, StatementParsesThroughTheFactoryParser) {
  Statement s(kUnits[0]);
  EXPECT_EQ(s.Stmt->Parse(), 0);
  ASSERT_NE(s.Stmt->PlsqlParser, nullptr);
  EXPECT_EQ(s.Stmt->PlsqlParser->ParserKind, 10);
  EXPECT_EQ(s.Stmt->GetErrorCount(), 0);
  ASSERT_NE(s.Stmt->RootNode, nullptr);
  EXPECT_EQ(s.Stmt->Analyze(), 0);
  EXPECT_EQ(s.Stmt->GetErrorCount(), 0);
  // Parsing again frees the carved statements of the first parse.
  EXPECT_EQ(s.Stmt->Parse(), 0);
  EXPECT_NE(s.Stmt->RootNode, nullptr);
}

TEST(PlsqlRobust, StatementRecordsTheSyntaxErrorOfAKeptStatement) {
  Statement s(u"BEGIN x y; NULL; END;");
  s.Stmt->Parse();
  EXPECT_EQ(s.Stmt->GetErrorCount(), 1);
  EXPECT_NE(s.Stmt->RootNode, nullptr);
}

// The texts of the solid tokens of a list, in order.
std::vector<std::u16string> Words(const TSourceTokenList& Tokens) {
  std::vector<std::u16string> r;
  for (const TSourceToken* t : Tokens)
    if (t->IsSolid()) r.push_back(t->Text.str());
  return r;
}

TEST(PlsqlRobust, EveryPrefixThroughTheStatementKeepsItsWordsSafe) {
  // A text that is analysed gives back every word of it in order (the statement's own last
  // ";" aside); one that is not says why, so that its text is kept as written. The prefixes
  // of the unit with errors, then whole units that parse, one of them past an error.
  const std::u16string broken = kUnits[2];
  std::vector<std::u16string> texts;
  for (size_t n = 0; n <= broken.size(); n += 3) texts.push_back(broken.substr(0, n));
  texts.insert(texts.end(), {kUnits[0], kUnits[1], u"BEGIN x y; NULL; END;"});
  int analysed = 0;
  for (const std::u16string& text : texts) {
    SCOPED_TRACE(Narrow(text));
    Statement s(text);
    const std::vector<std::u16string> words = Words(*s.Tokens);
    if (s.Stmt->DoParseAndAnalyze() != 0 || !s.Stmt->Analyzed) {
      if (!words.empty()) {
        EXPECT_GT(s.Stmt->GetErrorCount(), 0);
      }
      continue;
    }
    ++analysed;
    std::u16string out;
    s.Stmt->GetText(out);
    std::vector<std::u16string> want = words;
    const std::vector<std::u16string> got = Words(*Tokenize(out));
    if (!want.empty() && want.back() == u";" && (got.empty() || got.back() != u";"))
      want.pop_back();
    EXPECT_EQ(got, want) << Narrow(out);
  }
  EXPECT_EQ(analysed, 3);
}

}  // namespace
}  // namespace qs::plsqlgtest

namespace qs::plsqlgtest {
namespace {

TEST(PlsqlRobust, CarvedStatementsAreParsedByTheOracleSqlGrammarOnAnalysis) {
  Statement good(u"BEGIN SELECT a INTO b FROM t WHERE c = 1; END;");
  ASSERT_EQ(good.Stmt->Parse(), 0);
  EXPECT_EQ(good.Stmt->Analyze(), 0);
  EXPECT_EQ(good.Stmt->GetErrorCount(), 0);
  ASSERT_EQ(good.Stmt->OwnedObjects.Count(), 1);
  auto* carved = dynamic_cast<TCustomSqlStatement*>(good.Stmt->OwnedObjects.Items(0));
  ASSERT_NE(carved, nullptr);
  EXPECT_NE(carved->RootNode, nullptr);

  Statement bad(u"BEGIN SELECT FROM FROM t; END;");
  ASSERT_EQ(bad.Stmt->Parse(), 0);
  bad.Stmt->Analyze();
  EXPECT_GE(bad.Stmt->GetErrorCount(), 1);
}

}  // namespace
}  // namespace qs::plsqlgtest
