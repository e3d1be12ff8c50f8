// The parser base: the base part of Parse, the token fetch with its events and variables,
// and the node and list builders of the grammar actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nodes/u_nodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/lzyacclib.h"
#include "parse/tokens.h"

namespace qs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls NextToken until it returns null and collects each token's text. The cursor advances as a
// side effect, so a test must reset TokenCursor before draining the same parser again.
std::vector<std::u16string> Texts(TLzCustomParser& parser, bool skipTrivia) {
  std::vector<std::u16string> texts;
  while (TSourceToken* t = parser.NextToken(skipTrivia)) texts.push_back(t->Text.str());
  return texts;
}

// Tokens is declared before Parser, so the parser is destroyed first and the token list it points
// at outlives it.
struct TBase {
  explicit TBase(const std::u16string& Text) : Tokens(Tokenize(Text)) {
    Parser.TokenList = Tokens.get();
  }
  std::unique_ptr<TSourceTokenList> Tokens;
  TLzCustomParser Parser;
};

TEST(ParserBase, BaseParseAndState) {
  TLzCustomParser fresh;
  EXPECT_EQ(fresh.TokenCursor, 0);
  EXPECT_EQ(fresh.RawStatementStart, -1);
  // A parser with no token list refuses to parse and returns -1.
  EXPECT_EQ(fresh.Parse(), -1);  // no token list

  for (const std::u16string text : {u"", u" \n ", u"/* a */ -- b\n"}) {
    TBase b(text);
    // Input with no solid token, whether empty, only whitespace or only comments, also gives -1.
    EXPECT_EQ(b.Parser.Parse(), -1) << DiagnosticUtf8(text);
  }
  TBase b(u"  /* a */ x");
  b.Parser.RootNode = b.Parser.CreateNode<TLz_Node>();
  b.Parser.LastShiftedIndex = 7;
  // Parse clears what a previous run left: the root node made above goes with the node list, and
  // LastShiftedIndex is reset to 0.
  EXPECT_EQ(b.Parser.Parse(), 0);
  EXPECT_EQ(b.Parser.RootNode, nullptr);
  // RawStatementStart is 0, the index of the first token, even though that token is whitespace and
  // x sits further on.
  EXPECT_EQ(b.Parser.RawStatementStart, 0);
  EXPECT_EQ(b.Parser.LastShiftedIndex, 0);
  EXPECT_EQ(b.Parser.NodeList.Count(), 0);
}

TEST(ParserBase, ParseFreesOnlyEndTokensOfItsComponents) {
  // A new parse frees the end tokens it owns; anything else it owns lives on with it.
  TBase b(u"x");
  // This component is owned by the parser but is not an end token, so Parse must leave it alive.
  auto* other = new TComponent(&b.Parser);
  // An empty, untyped token owned by the parser, added to the token list as an end token.
  TSourceToken* end = NewSourceToken(&b.Parser, u"", ttUnknown, 0, 0, -1, -1);
  end->OwnerList = b.Tokens.get();
  b.Tokens->Add(end);
  EXPECT_EQ(b.Parser.Parse(), 0);
  // Only "x" remains in the list, which shows the end token was removed before it was freed rather
  // than left dangling.
  EXPECT_EQ(b.Tokens->Count(), 1);  // the end token left the list before it was freed
  ASSERT_EQ(b.Parser.ComponentCount(), 1);
  EXPECT_EQ(b.Parser.Components(0), other);
}

TEST(ParserBase, NextTokenSkipsMarkedTokensAndTrivia) {
  // Token indices: a 0, space 1, comment 2, space 3, b 4, newline 5, c 6, space 7, d 8. Status 1
  // and Status 2 both hide a token.
  TBase b(u"a /*c*/ b\nc d");
  b.Tokens->Items(2)->Status = 1;  // the comment
  b.Tokens->Items(4)->Status = 2;  // b
  b.Tokens->Items(8)->Status = 1;  // d
  EXPECT_THAT(Texts(b.Parser, true), ElementsAre(u"a", u"c"));
  // At the end the cursor stays where the scan began.
  EXPECT_EQ(b.Parser.TokenCursor, 7);
  b.Parser.TokenCursor = 0;
  // Without trivia skipping the spaces and the newline come through, but the hidden comment, b and
  // d are still skipped.
  EXPECT_THAT(Texts(b.Parser, false), ElementsAre(u"a", u" ", u" ", u"\n", u"c", u" "));

  // A pushed-back token comes first and leaves the cursor alone.
  TSourceToken pushed;
  pushed.Text = u"p";
  b.Parser.TokenCursor = 0;
  b.Parser.PushedBackToken = &pushed;
  EXPECT_EQ(b.Parser.NextToken(true), &pushed);
  EXPECT_EQ(b.Parser.PushedBackToken, nullptr);
  EXPECT_EQ(b.Parser.TokenCursor, 0);
  // A parser with no token list yields null instead of failing.
  TLzCustomParser noList;
  EXPECT_EQ(noList.NextToken(true), nullptr);
}

TEST(ParserBase, ParserTokenEvent) {
  TBase b(u"a b c d");
  std::vector<std::u16string> seen;
  TSourceToken replacement;
  replacement.Text = u"r";
  // NoParserEvent on d keeps the event from firing for it, which is why seen ends at c.
  b.Tokens->Items(6)->NoParserEvent = 1;  // d
  b.Parser.OnParserToken = [&](TComponent* sender, TSourceToken*& t, int32_t vendor) {
    EXPECT_EQ(sender, &b.Parser);
    EXPECT_EQ(vendor, dbvGeneric);
    seen.push_back(t->Text.str());
    // A Status set inside the event takes effect at once, so a is dropped after the event has seen
    // it.
    if (t->Text == u"a") t->Status = 1;  // hidden from the grammar
    // The exception is swallowed, and b is still handed out unchanged.
    if (t->Text == u"b") throw Exception(u"ignored");
    // Because the token is passed by reference, the event can swap in another token, and that
    // token is what NextToken returns.
    if (t->Text == u"c") t = &replacement;
  };
  b.Parser.DbVendor = dbvGeneric;
  EXPECT_THAT(Texts(b.Parser, true), ElementsAre(u"b", u"r", u"d"));
  EXPECT_THAT(seen, ElementsAre(u"a", u"b", u"c"));
}

// With 200000 tokens hidden by the event, NextToken has to retry in a loop; retrying by recursion
// would exhaust the stack.
TEST(ParserBase, LongRunOfSkippedTokensNeedsNoRecursion) {
  std::u16string text;
  for (int i = 0; i < 200000; ++i) text += u"x ";
  TBase b(text + u"y");
  b.Parser.OnParserToken = [](TComponent*, TSourceToken*& t, int32_t) {
    if (t->Text == u"x") t->Status = 1;
  };
  EXPECT_THAT(Texts(b.Parser, true), ElementsAre(u"y"));
}

TEST(ParserBase, VariablesOutsideMssql) {
  struct TCase {
    TDbVendor Vendor;
    std::u16string BindReplacement;
    std::vector<std::u16string> Calls;
    std::vector<std::u16string> Texts;
    TLzTokenType SqlVarType;
  };
  // For a generic vendor, :v raises OnBindVar and @w raises OnSqlVar. A nonempty bind replacement
  // such as "42" becomes the token's text, while an empty one keeps ":v". Under Mssql neither
  // event fires and @w is typed ttSqlVar.
  const TCase cases[] = {
      {dbvGeneric, u"", {u"bind:v", u"sql:w"}, {u":v", u"@w"}, ttIdentifier},
      {dbvGeneric, u"42", {u"bind:v", u"sql:w"}, {u"42", u"@w"}, ttIdentifier},
      {dbvMssql, u"42", {}, {u":v", u"@w"}, ttSqlVar},
  };
  for (const auto& c : cases) {
    TBase b(u":v @w");
    b.Parser.DbVendor = c.Vendor;
    std::vector<std::u16string> calls, parserEvents;
    b.Parser.OnBindVar = [&](TComponent*, const std::u16string& name, std::u16string& r) {
      calls.push_back(u"bind:" + name);
      r = c.BindReplacement;
    };
    b.Parser.OnSqlVar = [&](TComponent*, const std::u16string& name, std::u16string&) {
      calls.push_back(u"sql:" + name);
    };
    b.Parser.OnParserToken = [&](TComponent*, TSourceToken*& t, int32_t) {
      parserEvents.push_back(t->Text.str());
    };
    EXPECT_EQ(Texts(b.Parser, true), c.Texts);
    EXPECT_EQ(calls, c.Calls);
    // The parser-token event never sees a bind variable.
    EXPECT_THAT(parserEvents, ElementsAre(u"@w"));
    // Items(2) is @w, since index 1 is the space between the two variables.
    EXPECT_EQ(b.Tokens->Items(2)->TokenType, c.SqlVarType);
  }
}

// Test stand-ins for the statement model's hooks.
struct THooks {
  THooks() {
    saved = LzStatementModelHooks;
    // The wrapper is built with CreateNodeByClass rather than through the parser, so the parser's
    // own builders have to add it to the node list.
    LzStatementModelHooks.WrapSelect = [](TLzCustomParser& p, TLz_Node* raw) -> TLz_Node* {
      auto* stmt = CreateNodeByClass(NodeClassOf<TLz_Node>);
      stmt->NodeKind = nkSelect;
      stmt->SourceNode = raw;
      stmt->Parser = &p;
      return stmt;
    };
    LzStatementModelHooks.ParseAndAnalyze = [](TLz_Node* stmt, TCustomSqlStatement*) -> int32_t {
      // Analysis fails, returning 1, only for a node whose OverrideText is "bad".
      return stmt->OverrideText == u"bad" ? 1 : 0;
    };
    LzStatementModelHooks.ExpressionClass = NodeClassOf<TExpr>;
    LzStatementModelHooks.SetExpression = [](TLz_Node* e, TLzOpType op, TSourceToken* t,
                                             TLz_Node* l, TLz_Node* r) {
      auto* x = static_cast<TExpr*>(e);
      x->Op = op;
      x->OperatorToken = t;
      x->Left = l;
      x->Right = r;
    };
    // Takes ownership of each value the parser reports, for bind and SQL variables alike, in the
    // order they are reported.
    LzStatementModelHooks.AddBindVar = [](TCustomSqlStatement*, TLzValue* v) {
      Values.emplace_back(v);
    };
    LzStatementModelHooks.AddSqlVar = LzStatementModelHooks.AddBindVar;
  }
  ~THooks() {
    LzStatementModelHooks = saved;
    Values.clear();
  }
  struct TExpr : TLz_Node {
    using TLz_Node::TLz_Node;
    TLzOpType Op = Expr_OP;
    TSourceToken* OperatorToken = nullptr;
    TLz_Node* Left = nullptr;
    TLz_Node* Right = nullptr;
  };
  // Values is static and shared by every THooks instance; it lives until a destructor clears it.
  static inline std::vector<std::unique_ptr<TLzValue>> Values;
  TLzStatementModelHooks saved;
};

TEST(ParserBase, VariableValuesGoToTheStatement) {
  THooks hooks;
  TBase b(u":v @w");
  // Under Oracle both :v and @w are reported as variables and handed to the statement through the
  // hooks. The Statement pointer is never dereferenced, only passed along.
  b.Parser.DbVendor = dbvOracle;
  b.Parser.Statement = reinterpret_cast<TCustomSqlStatement*>(&b);  // only passed through
  b.Parser.OnBindVar = [](TComponent*, const std::u16string&, std::u16string& r) { r = u"1"; };
  Texts(b.Parser, true);
  ASSERT_EQ(THooks::Values.size(), 2u);
  EXPECT_EQ(THooks::Values[0]->Name, u"v");
  EXPECT_EQ(THooks::Values[0]->Value, u"1");
  // The value keeps the original token, while its Value holds the replacement text.
  EXPECT_EQ(THooks::Values[0]->Token, b.Tokens->Items(0));
  EXPECT_EQ(THooks::Values[1]->Name, u"w");
}

TEST(ParserBase, ListBuilders) {
  TBase b(u"a b c");
  TLzCustomParser& p = b.Parser;
  TSourceToken* a = b.Tokens->Items(0);
  TSourceToken* bt = b.Tokens->Items(2);
  TSourceToken* c = b.Tokens->Items(4);

  // Builds a, b, c in one list. ConcatLists moves the second list's items into the first and
  // returns the first.
  TLz_List* l = p.MakeList(a, true);
  EXPECT_EQ(p.AppendToList(l, bt, true), l);
  TLz_List* more = p.NewList(c, nullptr, false);
  EXPECT_EQ(p.ConcatLists(l, more), l);
  EXPECT_EQ(l->Count(), 3);
  EXPECT_EQ(l->Items(2), c);
  EXPECT_EQ(more->Count(), 0);  // emptied, still owned by the node list
  // Concatenating a list with itself is a no-op, and a null on either side returns the other list.
  EXPECT_EQ(p.ConcatLists(l, l), l);
  EXPECT_EQ(l->Count(), 3);
  EXPECT_EQ(p.ConcatLists(nullptr, more), more);
  EXPECT_EQ(p.ConcatLists(l, nullptr), l);
  // NewList puts the item before the items of the other list.
  TLz_List* front = p.NewList(c, l, false);
  // Result: c, a, b. The items are moved out of l, which is left empty.
  EXPECT_EQ(front->Items(0), c);
  EXPECT_EQ(front->Items(1), a);
  EXPECT_EQ(l->Count(), 0);

  try {
    p.MakeList(nullptr, true);
    ADD_FAILURE() << "no exception";
  } catch (const EAssertionFailed& e) {
    // rfind with position 0 tests that the message starts with this prefix.
    EXPECT_EQ(e.Message().rfind(u"obj is null(010)", 0), 0u);
  }
  // Every node the builders kept in the node list points back to this parser.
  for (TLz_Node* n : p.NodeList) {
    EXPECT_EQ(n->Parser, &p);
  }
}

TEST(ParserBase, CreateNodeCarriesTheParsersContext) {
  TBase b(u"x");
  b.Parser.DbVendor = dbvMysql;
  auto* stmt = reinterpret_cast<TCustomSqlStatement*>(&b);
  b.Parser.Statement = stmt;
  TLz_Node* kept = b.Parser.CreateNode<TLz_Node>(true);
  // A node created with false is not put in the node list, so the test has to free it itself.
  std::unique_ptr<TLz_Node> loose(b.Parser.CreateNode<TLz_Node>(false));
  for (TLz_Node* n : {kept, loose.get()}) {
    EXPECT_EQ(n->Statement, stmt);
    EXPECT_EQ(n->DbVendor, dbvMysql);
    EXPECT_EQ(n->Parser, &b.Parser);
  }
  EXPECT_EQ(b.Parser.NodeList.Count(), 1);
  EXPECT_EQ(b.Parser.NodeList[0], kept);
}

TEST(ParserBase, SelectsAreWrappedWhereAsked) {
  THooks hooks;
  TBase b(u"x");
  TLzCustomParser& p = b.Parser;
  auto* raw = p.CreateNode<TLz_SelectStmt>();
  ASSERT_EQ(raw->NodeKind, nkSelectStmt);
  // With true, a raw nkSelectStmt is wrapped by the WrapSelect hook. With false it is used as it
  // is.
  TLz_List* wrapped = p.MakeList(raw, true);
  auto* stmt = static_cast<TLz_Node*>(wrapped->Items(0));
  EXPECT_EQ(stmt->NodeKind, nkSelect);
  EXPECT_EQ(stmt->SourceNode, raw);
  EXPECT_GE(p.NodeList.IndexOf(stmt), 0);  // the wrapper belongs to the node list
  EXPECT_GE(p.NodeList.IndexOf(raw), 0);   // and so does the raw select, once
  EXPECT_EQ(p.MakeList(raw, false)->Items(0), raw);
}

TEST(ParserBase, ExpressionBuilders) {
  THooks hooks;
  TBase b(u"1 + 2");
  TLzCustomParser& p = b.Parser;
  TSourceToken* plus = b.Tokens->Items(2);

  auto* raw = p.CreateNode<TLz_SelectStmt>();
  auto* good = p.CreateNode<TLz_Node>();
  good->NodeKind = nkSelect;
  auto* bad = p.CreateNode<TLz_Node>();
  bad->NodeKind = nkSelect;
  bad->OverrideText = u"bad";
  auto* other = p.CreateNode<TLz_Node>();

  // A raw select operand is wrapped into an nkSelect node, while a non-select operand is passed
  // through unchanged.
  auto* e = static_cast<THooks::TExpr*>(p.MakeExpression(Expr_Arithmetic, plus, raw, other));
  EXPECT_EQ(e->Op, Expr_Arithmetic);
  EXPECT_EQ(e->OperatorToken, plus);
  EXPECT_EQ(e->Left->NodeKind, nkSelect);
  EXPECT_EQ(e->Left->SourceNode, raw);
  EXPECT_EQ(e->Right, other);
  // A select statement stays whether or not it parses and analyses: one that fails keeps
  // its text through its printer.
  e = static_cast<THooks::TExpr*>(p.MakeExpression(Expr_Set, nullptr, good, bad));
  EXPECT_EQ(e->Left, good);
  EXPECT_EQ(e->Right, bad);

  TSourceToken* one = b.Tokens->Items(0);
  // A constant expression has no operator token and no right operand. Its left operand is a
  // TLz_A_Const that records the token and holds it as its only token.
  e = static_cast<THooks::TExpr*>(p.MakeConstExpression(one));
  EXPECT_EQ(e->Op, Expr_Const);
  EXPECT_EQ(e->OperatorToken, nullptr);
  auto* c = dynamic_cast<TLz_A_Const*>(e->Left);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ConstKind, 55);
  EXPECT_EQ(c->ConstToken, one);
  ASSERT_EQ(c->Tokens->Count(), 1);
  EXPECT_EQ(c->Tokens->Items(0), one);
  EXPECT_EQ(e->Right, nullptr);

  auto* left = p.CreateNode<TLz_SelectStmt>();
  auto* right = p.CreateNode<TLz_SelectStmt>();
  // Builds a select node that records the set operator, its token and both operands, and keeps it
  // in the node list.
  TLz_SelectStmt* u = p.MakeSetOperation(sotUnionAll, plus, left, right);
  EXPECT_EQ(u->SetOp, sotUnionAll);
  EXPECT_EQ(u->SetOpToken, plus);
  EXPECT_EQ(u->LeftOperand, left);
  EXPECT_EQ(u->RightOperand, right);
  EXPECT_GE(p.NodeList.IndexOf(u), 0);
}

}  // namespace
}  // namespace qs
