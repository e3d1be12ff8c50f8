// The formatted-expression text visitor, and statements as host-language code and HTML.
#include <gtest/gtest.h>

#include <memory>

#include "nodes/fmtopt.h"
#include "statementstructure/lzexpression.h"
#include "text/widestrings.h"
#include "visitors/visitors_fixture.h"

namespace qs::vtest {
namespace {

using ptest::TextExpr;

// Runs the formatted-text visitor over Root and returns the text it built.
std::u16string ExprText(TLz_Node* Root) {
  TLzPPTextWithExprVisitor v;
  v.Root = Root;
  v.Execute();
  return v.Text;
}

TEST(ExprTextVisitor, BlanksBetweenTokensAndAroundExpressions) {
  HooksGuard guard;
  // Tokens: 0 CHECK, 1 (, 2 ), 3 s, 4 ., 5 t, 6 (, 7 x, 8 ), 9 w, 10 y.
  Lexed T{u"CHECK ( ) s . t ( x ) w y"};
  Nodes n;
  // The text so far ends in a line of six characters ("CHECK("): the expression's second
  // line starts under its first character, and the ")" after it gets a second blank.
  EXPECT_EQ(ExprText(Row(n, {T[0], T[1], TextExpr(n, u"a\r\nb"), T[2]})),
            u"CHECK( a\r\n       b  )");
  // No blank around "." and none before "(".
  EXPECT_EQ(ExprText(Row(n, {T[3], T[4], T[5], T[6], T[7], T[8]})), u"s.t( x )");
  // An empty row gives an empty text.
  EXPECT_EQ(ExprText(Row(n, {})), u"");
  // An expression is rendered whole: neither its tokens nor a nested expression are
  // visited on their own.
  auto* inner = ptest::Expr(n, Expr_Attr, n.Attr(T[10]));
  // The override text "(y)" stands for the whole parenthesis, so inner's own token never shows up.
  // In the walk it has a blank on each side: "w (y) ".
  auto* outer = ptest::Expr(n, Expr_Parenthesis, inner);
  outer->OverrideText = u"(y)";
  EXPECT_EQ(ExprText(Row(n, {T[9], outer})), u"w (y) ");
  // The walk goes on after the expression.
  EXPECT_EQ(ExprText(Row(n, {outer, T[9]})), u" (y)  w");
}

// PrettyText of the clause goes through this visitor. The expression's trailing blank is why two
// blanks come before INTO.
TEST(ExprTextVisitor, IsTheFormattedTextOfReturningClauses) {
  HooksGuard guard;
  Lexed T{u"RETURNING INTO v"};
  Nodes n;
  auto* clause = n.Make<TLzReturningClause>();
  clause->ReturningToken = T[0];
  clause->IntoToken = T[1];
  clause->Exprs = n.List({TextExpr(n, u"x+1")});
  clause->Variables = n.List({T[2]});
  std::u16string text;
  clause->PrettyText(text);
  EXPECT_EQ(text, u"RETURNING x+1  INTO v");
}

// ---------------------------------------------------------------------------------
// Program text

struct ProgramTextTest : ::testing::Test {
  HooksGuard guard;
  ProgramTextGuard services;

  // The program text of a statement whose formatted text is Formatted.
  std::u16string Render(uint8_t Kind, const std::u16string& Formatted, bool* Result = nullptr,
                        TSqlStatementType Type = sstSelect, TSourceToken* Terminator = nullptr) {
    // A statement with its formatted text preset, so only the program-text step is exercised.
    TestStatement s(Type);
    s.HasFormatted = true;
    s.Formatted = Formatted;
    s.TerminatorToken = Terminator;
    // Every expected value differs from this sentinel, so a kind that left the output alone would
    // fail. Even unknown kind 11 empties it.
    std::u16string text = u"(untouched)";
    // Result, when given, receives ToProgramText's own return value.
    const bool ok = s.ToProgramText(Kind, u"V", text);
    if (Result) *Result = ok;
    return text;
  }
};

TEST_F(ProgramTextTest, LineTemplatesOfEveryLanguage) {
  // Rows are indexed by the kind value itself, in kind order from ptkPhp. Every template but the
  // last two starts the second line with a blank, " B", and the two SQL forms keep the line break
  // as is.
  const std::u16string expected[] = {
      u"V = \"A\" ;\r\nV .= \" B\" ;",
      u"V = \"A\"+\r\n \" B\"",
      u"StringBuffer  V = new StringBuffer();\r\nV.append(\"A\");\r\nV.append(\" B\");",
      u"V = \"A\"\r\nV = V & \" B\"",
      u"strcopy(V, \"A\") ;\r\nstrcat(V, \" B\") ;",
      u"lzString V = \"A\" ;\r\nV = V + \" B\" ;",
      u"StringBuilder  V = new StringBuilder(\"A\");\r\nV.Append(\" B\");",
      u"V := 'A' ;\r\nV := V + ' B' ;",
      u"EXEC SQL A\r\nB",
      u"EXEC SQL \r\n  A\r\nB\r\nEND-EXEC.",
  };
  for (uint8_t kind = ptkPhp; kind <= ptkProcobol; ++kind) {
    SCOPED_TRACE(static_cast<int>(kind));
    bool ok = false;
    EXPECT_EQ(Render(kind, u"A\r\nB", &ok), expected[kind]);
    EXPECT_TRUE(ok);
  }
}

// Each line is escaped for the literal of its language; Pro*C and Pro*COBOL carry SQL.
TEST_F(ProgramTextTest, EscapesEachLanguagesLiteral) {
  // The line holds a double quote, a backslash, a dollar and an apostrophe. Row 0 escapes all but
  // the apostrophe, row 3 doubles quotes, row 7 doubles the apostrophe, and the last two rows
  // leave it unchanged.
  const std::u16string line = u"\"q\" \\ $ '";
  const std::u16string expected[] = {
      u"V = \"\\\"q\\\" \\\\ \\$ '\" ;",
      u"V = \"\\\"q\\\" \\\\ $ '\"",
      u"StringBuffer  V = new StringBuffer();\r\nV.append(\"\\\"q\\\" \\\\ $ '\");",
      u"V = \"\"\"q\"\" \\ $ '\"",
      u"strcopy(V, \"\\\"q\\\" \\\\ $ '\") ;",
      u"lzString V = \"\\\"q\\\" \\\\ $ '\" ;",
      u"StringBuilder  V = new StringBuilder(\"\\\"q\\\" \\\\ $ '\");",
      u"V := '\"q\" \\ $ ''' ;",
      u"EXEC SQL \"q\" \\ $ '",
      u"EXEC SQL \r\n  \"q\" \\ $ '\r\nEND-EXEC.",
  };
  for (uint8_t kind = ptkPhp; kind <= ptkProcobol; ++kind) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(Render(kind, line), expected[kind]);
  }
}

// The token's text contains quotes that the Java form must escape.
TEST_F(ProgramTextTest, SourceTokensStayAsWritten) {
  Lexed T{u"x"};
  T[0]->Text = u"\"Name\"";
  TestStatement s;
  s.SetSource(T);
  s.HasFormatted = true;
  s.Formatted = u"select \"Name\"";
  std::u16string java, again;
  ASSERT_TRUE(s.ToJava(u"V", java));
  ASSERT_TRUE(s.ToJava(u"V", again));
  EXPECT_EQ(java, u"V = \"select \\\"Name\\\"\"");
  EXPECT_EQ(again, java);
  // Two runs give the same output, and the source token keeps its text, so escaping never writes
  // back into the tokens.
  EXPECT_EQ(T[0]->Text, u"\"Name\"");
}

TEST_F(ProgramTextTest, LastLineAndEndings) {
  // A single line gets only the first-line template.
  EXPECT_EQ(Render(ptkJava, u"A"), u"V = \"A\"");
  EXPECT_EQ(Render(ptkDelphi, u"A\r\nB\r\nC"),
            u"V := 'A' ;\r\nV := V + ' B' ;\r\nV := V + ' C' ;");

  Lexed T{u";"};
  // A block statement gets EXEC SQL EXECUTE and a closing END-EXEC. The terminator ";" is appended
  // to the last line.
  EXPECT_EQ(Render(ptkProc, u"A\r\nB", nullptr, sstplsql_block, T[0]),
            u"EXEC SQL EXECUTE \r\n  A\r\nB;\r\nEND-EXEC;");
  EXPECT_EQ(Render(ptkProc, u"A", nullptr, sstSelect, T[0]), u"EXEC SQL A;");
  EXPECT_EQ(Render(ptkProcobol, u"A", nullptr, sstSelect, T[0]),
            u"EXEC SQL \r\n  A;\r\nEND-EXEC.");
}

TEST_F(ProgramTextTest, EmptyTextErrorsAndUnknownKinds) {
  // The loop stops at ptkProc; Pro*COBOL is checked below, since it still writes its closing line
  // for an empty text.
  for (uint8_t kind = ptkPhp; kind <= ptkProc; ++kind) {
    bool ok = false;
    EXPECT_EQ(Render(kind, u"", &ok), u"");
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(Render(ptkProcobol, u""), u"\r\nEND-EXEC.");
  bool ok = false;
  // Kind 11 is beyond the known kinds: the text is empty and the result is still true.
  EXPECT_EQ(Render(11, u"A", &ok), u"");
  EXPECT_TRUE(ok);

  // A statement with errors: its error text when there is no formatted text.
  TestStatement s;
  s.HasFormatted = true;
  // An error and no formatted text: ToPhp fails and gives the error text instead. Once Formatted
  // is set below, the same error no longer stops it.
  s.AddMessageError(u"it broke");
  std::u16string errors, text;
  s.GetErrorText(errors);
  ASSERT_FALSE(errors.empty());
  EXPECT_FALSE(s.ToPhp(u"V", text));
  EXPECT_EQ(text, errors);
  s.Formatted = u"A";
  EXPECT_TRUE(s.ToPhp(u"V", text));
  EXPECT_EQ(text, u"V = \"A\" ;");
}

// A statement whose formatted text cannot be made: its program text is the reason.
TEST_F(ProgramTextTest, AFailingFormattedTextIsAnError) {
  class Failing : public TestStatement {
  public:
    // Making the formatted text throws, and both a language kind and HTML report failure with the
    // exception's message as their text.
    void PrettyText(std::u16string&) override { throw EWalkTooDeep(u"too deep"); }
  } s;
  for (uint8_t kind : {ptkPhp, ptkHtml}) {
    std::u16string text;
    EXPECT_FALSE(s.ToProgramText(kind, u"V", text));
    EXPECT_EQ(text, u"too deep");
  }
}

TEST_F(ProgramTextTest, CompactModeJoinsLinesFirst) {
  GlobalFmtOpt->compactmode = cpmugly;
  GlobalFmtOpt->maxlengthperline = 80;
  // Compact mode joins the lines first: "A" and "B" become "A B", which fits 80 characters.
  EXPECT_EQ(Render(ptkPhp, u"A\r\n  B"), u"V = \"A B\" ;");
  GlobalFmtOpt->maxlengthperline = 1;
  // With a limit of 1 the lines stay apart, as in the plain output.
  EXPECT_EQ(Render(ptkPhp, u"A\r\n  B"), u"V = \"A\" ;\r\nV .= \" B\" ;");
}

// ---------------------------------------------------------------------------------
// HTML

TEST(HtmlStyle, ByTokenCodeKindAndObject) {
  const std::u16string comment = u"color: #008000; font-style: italic;";
  const std::u16string black = u"color: #000000;";
  const std::u16string keyword = u"color: #0000FF; font-weight: bold;";
  // Style by token code, token type and object type. Code 300 is styled as a keyword only when
  // typed ttKeyword; as an identifier with no object it gets no style.
  struct Case {
    int32_t Code;
    uint8_t Type;
    uint8_t Object;
    std::u16string Style;
  } cases[] = {
      {tkBlockComment, ttBlockComment, dotUnknown, comment},
      {tkLineComment, ttLineComment, dotUnknown, comment},
      {tkFloat, ttNumber, dotUnknown, black},
      {tkInteger, ttNumber, dotUnknown, black},
      {tkOperator, ttOperator, dotUnknown, black},
      {tkString, ttString, dotUnknown, u"color: #800080;"},
      {tkIdentifier, ttIdentifier, dotFunction, u"font-weight: bold;"},
      {tkIdentifier, ttIdentifier, dotField, u"color: #800000;"},
      {u',', ttComma, dotUnknown, black},
      {300, ttKeyword, dotUnknown, keyword},
      {300, ttIdentifier, dotUnknown, u""},
      {tkWhitespace, ttWhitespace, dotUnknown, u""},
      {tkNewline, ttNewline, dotUnknown, u""},
      {tkBindVar, ttBindVar, dotUnknown, u""},
      {tkDoubleLess, ttOperator, dotUnknown, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(HtmlTokenStyle(c.Code, c.Type, c.Object), c.Style);
  }
}

// A facade stand-in: it lexes the text it is given, takes it as one analysed statement,
// and refuses a text that holds "bad".
class FakeFacade : public TComponent {
public:
  // The lexed text is kept here because the statement made from it, and SourceTokens, refer to
  // these tokens.
  std::unique_ptr<Lexed> Tokens;
  TLzStatementList Statements{true};

  static void Install() {
    LzProgramTextServices.NewFacade = [](TDbVendor) -> TComponent* { return new FakeFacade; };
    LzProgramTextServices.CheckSyntax = [](TComponent* F, const std::u16string& Sql) -> int32_t {
      auto* f = static_cast<FakeFacade*>(F);
      // Any text containing "bad" is refused with 1; otherwise the tokens are replaced and one
      // analysed statement is added, and 0 is returned.
      if (Sql.find(u"bad") != std::u16string::npos) return 1;
      f->Tokens = std::make_unique<Lexed>(Sql);
      auto* s = new TestStatement;
      s->SetSource(*f->Tokens);
      s->Analyzed = true;
      f->Statements.Add(s);
      return 0;
    };
    LzProgramTextServices.SourceTokens = [](TComponent* F) -> TSourceTokenList* {
      auto* f = static_cast<FakeFacade*>(F);
      // There are no tokens until a text has been accepted.
      return f->Tokens ? &f->Tokens->List : nullptr;
    };
    LzProgramTextServices.Statements = [](TComponent* F) -> TLzStatementList* {
      return &static_cast<FakeFacade*>(F)->Statements;
    };
    LzProgramTextServices.ErrorText = [](TComponent*, std::u16string& Text) {
      Text = u"facade: bad text";
    };
  }
};

// Open and Close wrap every HTML result; a line break also follows Open in each expected text.
const std::u16string Open = u"<pre><span style=\"font: 10pt Courier New;\">\r\n";
const std::u16string Close = u"\r\n</span></pre>";

TEST_F(ProgramTextTest, HtmlColoursKeywordsAndLeavesBlanks) {
  FakeFacade::Install();
  bool ok = false;
  // The blank between the two keywords stays plain text, without a span.
  EXPECT_EQ(Render(ptkHtml, u"COMMIT WORK", &ok),
            Open + u"\r\n<span style=\"color: #0000FF; font-weight: bold;\">COMMIT</span> "
                   u"<span style=\"color: #0000FF; font-weight: bold;\">WORK</span>" +
                Close);
  EXPECT_TRUE(ok);
}

TEST_F(ProgramTextTest, HtmlEscapesTokenTexts) {
  FakeFacade::Install();
  // "a" gets the field style, "<" the black operator style, and the string has its & and double
  // quote escaped inside its span.
  EXPECT_EQ(Render(ptkHtml, u"a<'x&\"y'"),
            Open + u"\r\n<span style=\"color: #800000;\">a</span>"
                   u"<span style=\"color: #000000;\">&lt;</span>"
                   u"<span style=\"color: #800080;\">'x&amp;&quot;y'</span>" +
                Close);
}

TEST_F(ProgramTextTest, HtmlOfATextTheFacadeRefuses) {
  FakeFacade::Install();
  bool ok = true;
  // Without errors of its own the statement shows why the facade refused.
  EXPECT_EQ(Render(ptkHtml, u"bad", &ok), u"facade: bad text");
  EXPECT_FALSE(ok);

  TestStatement s;
  s.HasFormatted = true;
  s.Formatted = u"bad";
  s.AddMessageError(u"own error");
  std::u16string errors, text;
  s.GetErrorText(errors);
  // Own errors come first: the result is the statement's error text, not the facade's.
  EXPECT_FALSE(s.ToHtml(u"V", text));
  EXPECT_EQ(text, errors);
}

TEST_F(ProgramTextTest, HtmlWithoutFacadeEscapesTheFormattedText) {
  LzStatementServices.TokenizeText = nullptr;
  bool ok = false;
  // With TokenizeText cleared, the text is only escaped, with no spans: "<" becomes "&lt;".
  EXPECT_EQ(Render(ptkHtml, u"a < b", &ok), Open + u"\r\na &lt; b" + Close);
  EXPECT_TRUE(ok);
}

// Cut at blanks: words are keywords, blanks are blanks; the tokens belong to Owner.
void TokenizeAtBlanks(TDbVendor, TComponent* Owner, const std::u16string& Text,
                      TSourceTokenList& List) {
  // Splits the text into runs of blanks and non-blanks, so "COMMIT <x>" gives "COMMIT", " ",
  // "<x>". Words get code 300 as keywords and blanks become whitespace.
  size_t i = 0;
  while (i < Text.size()) {
    const bool blank = Text[i] == u' ';
    size_t j = i;
    while (j < Text.size() && (Text[j] == u' ') == blank) ++j;
    TSourceToken* t = NewSourceToken(Owner, Text.substr(i, j - i),
                                     blank ? ttWhitespace : ttKeyword, 0, 0, 1, 1);
    t->TokenCode = blank ? tkWhitespace : 300;
    // Each token records its list and its position in it.
    t->OwnerList = &List;
    t->PosInList = List.Add(t);
    i = j;
  }
}

TEST_F(ProgramTextTest, HtmlWithoutFacadeColoursTheTokenizedText) {
  LzStatementServices.TokenizeText = &TokenizeAtBlanks;
  // "<x>" is a keyword token here, so it is escaped inside a keyword span.
  EXPECT_EQ(Render(ptkHtml, u"COMMIT <x>"),
            Open + u"\r\n<span style=\"color: #0000FF; font-weight: bold;\">COMMIT</span> "
                   u"<span style=\"color: #0000FF; font-weight: bold;\">&lt;x&gt;</span>" +
                Close);
}

// A walk too deep to finish is an error, never a text with parts left out.
TEST(VisitorWalks, TooDeepATreeIsAnError) {
  HooksGuard guard;
  Lexed T{u"x"};
  Nodes n;
  TRow* row = Row(n, {T[0]});
  // Nests the row MaxWalkDepth + 5 deep around its one token. Each of the three walks below must
  // throw rather than return a partial result.
  for (int i = 0; i < MaxWalkDepth + 5; ++i) row = Row(n, {row});
  std::u16string text;
  EXPECT_THROW(LzNodeServices.FormattedExprText(row, text), EWalkTooDeep);
  TestStatement s;
  EXPECT_THROW(s.BindFieldsInExpr(row), EWalkTooDeep);
  TTntStringList fields;
  EXPECT_THROW(s.GetFieldsInExpr(row, &fields), EWalkTooDeep);
}

}  // namespace
}  // namespace qs::vtest
