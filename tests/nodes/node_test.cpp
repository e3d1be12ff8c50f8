#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nodes/lzhelpers.h"
#include "nodes_fixture.h"
#include "printer/custompp.h"

namespace qs::test {
namespace {

// A model object whose plain text is its own (as tables, fields and sub-selects are).
class TOwnTextNode : public TTestNode {
public:
  explicit TOwnTextNode(TComponent* AOwner = nullptr) : TTestNode(AOwner) {}
  QS_CLASS_NAME(TOwnTextNode)
  bool HasOwnPlainText() const override { return true; }
  void AsText(std::u16string& Text) override { Text = u"T"; }
};

// A node class with a printer that prints it as written.
class TPrintedNode : public TTestNode {
public:
  explicit TPrintedNode(TComponent* AOwner = nullptr) : TTestNode(AOwner) {
    NodeKind = nkDummyNode;
  }
  QS_CLASS_NAME(TPrintedNode)
  void CreatePrinter() override {
    if (!Printer) Printer = new TDummyPP(this);
  }
};

// ---------------------------------------------------------------------------------
// Plain text

TEST(PlainText, ReproducesSourceTokensWithWhitespaceAndComments) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  GlobalFmtOpt->identifiercs = csUppercase;
  TokenFixture f;
  f.Lex(u"aB + b -- c\r\n");
  NodeOwner nodes;
  TTestNode* n = nodes.Make()->With({f.Find(u"aB"), f.Find(u"+"), f.Find(u"b")});
  EXPECT_EQ(PlainText(n), u"aB + b -- c\r\n");
}

TEST(PlainText, PercentRemovesTheWhitespaceBeforeIt) {
  TokenFixture f;
  f.Lex(u"x \r\n % y");
  NodeOwner nodes;
  TTestNode* n = nodes.Make()->With({f.Find(u"x"), f.Find(u"%"), f.Find(u"y")});
  EXPECT_EQ(PlainText(n), u"x% y");
}

TEST(PlainText, OverrideTextStandsForTheNode) {
  TokenFixture f;
  f.Lex(u"a b c");
  NodeOwner nodes;
  TTestNode* child = nodes.Make()->With({f.Find(u"b")});
  TTestNode* parent = nodes.Make()->With({f.Find(u"a"), child, f.Find(u"c")});
  EXPECT_EQ(PlainText(parent), u"a b c");
  child->SetText(u"x");
  EXPECT_EQ(PlainText(child), u"x");
  EXPECT_EQ(PlainText(parent), u"a  xc");  // one blank before the override, b's blank gone

  TTestNode* first = nodes.Make()->With({f.Find(u"a")});
  first->SetText(u"y");
  TTestNode* parent2 = nodes.Make()->With({first, f.Find(u"c")});
  EXPECT_EQ(PlainText(parent2), u"yc");  // nothing before: no blank
}

TEST(PlainText, NodesWithoutOwnWalkOrListsHaveNoTextOfTheirOwn) {
  TokenFixture f;
  f.Lex(u"a b");
  NodeOwner nodes;
  TLz_Node* plain = nodes.Make<TLz_Node>();
  plain->Tokens->Add(f.At(0));
  EXPECT_EQ(PlainText(plain), u"");
  plain->SetText(u"o");
  EXPECT_EQ(PlainText(plain), u"o");

  TLz_List* list = nodes.Make<TLz_List>();
  list->Add(f.At(0));
  EXPECT_EQ(PlainText(list), u"");
  list->SetText(u"l");
  EXPECT_EQ(PlainText(list), u"l");
}

TEST(PlainText, NodesWithoutOwnWalkAmongTokens) {
  // A child that keeps the base Iterate (a list, a column definition) is handed to Visit
  // itself; the tokens after it still belong to its parent.
  TokenFixture f;
  f.Lex(u"a b c");
  struct {
    const char* name;
    std::u16string childOverride, parentOverride, expected;
  } cases[] = {
      {"plain child", u"", u"", u"a b c"},
      {"child with override", u"o", u"", u"a  ob c"},
      {"parent with override hides all its tokens", u"", u"P", u"Pc"},
  };
  for (const auto& c : cases) {
    NodeOwner nodes;
    TLz_Node* leaf = nodes.Make<TLz_List>();
    leaf->SetText(c.childOverride);
    TTestNode* parent = nodes.Make()->With({f.Find(u"a"), leaf, f.Find(u"b")});
    parent->SetText(c.parentOverride);
    TTestNode* root = nodes.Make()->With({parent, f.Find(u"c")});
    EXPECT_EQ(PlainText(root), c.expected) << c.name;
  }
}

TEST(PlainText, SyntheticTokensAddABlankAndTheirText) {
  TokenFixture f;
  f.Lex(u"a b");
  NodeOwner nodes;
  TTestNode* n = nodes.Make();
  n->With({f.Find(u"a"), n->CommaToken, f.Find(u"b")});
  EXPECT_EQ(PlainText(n), u"a  ,b");
}

TEST(PlainText, TablesFieldsAndSubSelectsContributeTheirOwnText) {
  TokenFixture f;
  f.Lex(u"a z c");
  NodeOwner nodes;
  auto* own = nodes.Make<TOwnTextNode>()->With({f.Find(u"z")});
  TTestNode* parent = nodes.Make()->With({f.Find(u"a"), own, f.Find(u"c")});
  EXPECT_EQ(PlainText(parent), u"a  T c");
}

TEST(PlainText, FailingChildLosesOnlyItsOwnPart) {
  TokenFixture f;
  f.Lex(u"a b1 b2 c");
  NodeOwner nodes;
  TTestNode* failing = nodes.Make()->With({f.Find(u"b1"), f.Find(u"b2")});
  failing->AfterChild = [&](size_t i) {
    if (i == 0) throw EListError(u"List index out of bounds (5)");
  };
  TTestNode* parent = nodes.Make()->With({f.Find(u"a"), failing, f.Find(u"c")});
  EXPECT_EQ(PlainText(parent), u"a b1 c");

  // Under a node that contributes its own text the failure must not swallow the rest.
  auto* own = nodes.Make<TOwnTextNode>()->With({failing});
  TTestNode* parent2 = nodes.Make()->With({f.Find(u"a"), own, f.Find(u"c")});
  EXPECT_EQ(PlainText(parent2), u"a  T c");
}

TEST(PlainText, NonNodeObjectsAddNothing) {
  TokenFixture f;
  f.Lex(u"a b c");
  NodeOwner nodes;
  TTestNode* parent = nodes.Make()->With({f.Find(u"a"), f.Find(u"c")});
  TLzValueList values(false);  // a visited object that is not a node
  parent->Children.insert(parent->Children.begin() + 1, &values);
  EXPECT_EQ(PlainText(parent), u"a c");
}

// ---------------------------------------------------------------------------------
// First and last token

TEST(NodeTokens, FirstAndLastTokenOfAWalk) {
  TokenFixture f;
  f.Lex(u"a b");
  NodeOwner nodes;
  TTestNode* inner = nodes.Make()->With({f.Find(u"b")});
  TTestNode* n = nodes.Make();
  n->With({n->CommaToken, f.Find(u"a"), inner});
  EXPECT_EQ(n->FirstToken(), n->CommaToken);
  EXPECT_EQ(n->LastToken(), f.Find(u"b"));
  EXPECT_EQ(nodes.Make()->FirstToken(), nullptr);
  EXPECT_EQ(nodes.Make()->LastToken(), nullptr);
}

// ---------------------------------------------------------------------------------
// Lists: walks and texts

TEST(ListWalks, SeparatorsBetweenItems) {
  TokenFixture f;
  f.Lex(u"t1 , t2 t3");
  NodeOwner nodes;

  TLz_List* tokens = nodes.Make<TLz_List>();
  tokens->Add(f.Find(u"t1"));
  tokens->Add(f.Find(u"t2"));
  tokens->Add(f.Find(u"t3"));
  SetItemSeparator(f.Find(u"t2"), f.Find(u","));
  EXPECT_EQ(f.Find(u"t2")->LinkToken, f.Find(u","));

  struct Collector : TLzVisitorAbs {
    std::u16string seen;
    void Visit(TLzVisitedAbs* Obj) override {
      seen += static_cast<TSourceToken*>(Obj)->Text + u"|";
    }
  };
  Collector with, without;
  IterateTokenList(tokens, &with, true);
  IterateTokenList(tokens, &without, false);
  EXPECT_EQ(with.seen, u"t1|,|t2|,|t3|");  // the last "," is the list's own
  EXPECT_EQ(without.seen, u"t1|t2|t3|");

  TLz_List* items = nodes.Make<TLz_List>();
  TTestNode* n1 = nodes.Make()->With({f.Find(u"t1")});
  TTestNode* n2 = nodes.Make()->With({f.Find(u"t2")});
  TTestNode* n3 = nodes.Make()->With({f.Find(u"t3")});
  SetItemSeparator(n2, f.Find(u","));
  EXPECT_EQ(n2->SeparatorToken, f.Find(u","));
  items->Add(n1);
  items->Add(n2);
  items->Add(n3);
  Collector nodeWalk, exprWalk;
  IterateNodeList(items, &nodeWalk);
  IterateExprList(items, &exprWalk);
  EXPECT_EQ(nodeWalk.seen, u"t1|,|t2|,|t3|");
  EXPECT_EQ(exprWalk.seen, nodeWalk.seen);

  Collector none;
  IterateNodeList(nullptr, &none);
  IterateTokenList(nullptr, &none, true);
  EXPECT_EQ(none.seen, u"");
}

TEST(ListTexts, JoinedTextsOfItems) {
  OptionsGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  TokenFixture f;
  f.Lex(u"or");
  NodeOwner nodes;
  TLz_List* list = nodes.Make<TLz_List>();
  for (const char16_t* text : {u"a", u"b", u"c"}) {
    TTestNode* n = nodes.Make();
    n->SetText(text);
    list->Add(n);
  }
  std::u16string text = u"old";
  PrettyTextCommaSeparated(list, text);
  EXPECT_EQ(text, u"a,b,c");
  AsTextCommaSeparated(list, text);
  EXPECT_EQ(text, u"a,b,c");

  static_cast<TLz_Node*>(list->Items(1))->SeparatorToken = f.At(0);
  PrettyTextSeparated(list, text);
  EXPECT_EQ(text, u"aORb,c");  // printed separator; a missing one falls back to ","
  PrettyTextCommaSeparated(list, text);
  EXPECT_EQ(text, u"aORb,c");

  for (auto fn : {PrettyTextSeparated, PrettyTextCommaSeparated, AsTextCommaSeparated}) {
    text = u"old";
    fn(nullptr, text);
    EXPECT_EQ(text, u"");
  }
}

TEST(ListTexts, MissingSeparatorsAndAbsentItems) {
  TokenFixture f;
  f.Lex(u"x , /* c */ y");
  NodeOwner nodes;
  TLz_List* list = nodes.Make<TLz_List>();
  for (const char16_t* text : {u"a", u"b"}) {
    TTestNode* n = nodes.Make();
    n->SetText(text);
    list->Add(n);
  }
  // A grammar action pointed b's own comma at a source comma that a comment follows.
  static_cast<TLz_Node*>(list->Items(1))->CommaToken = f.Find(u",");
  std::u16string text;
  PrettyTextCommaSeparated(list, text);
  EXPECT_EQ(text, u"a,b");  // a bare comma where the item has no separator
  PrettyTextSeparated(list, text);
  EXPECT_EQ(text, u"a, /* c */b");  // falls back to the item's printed comma

  // An absent item adds nothing, not even its separator, as in the walks.
  list->Add(nullptr);
  list->Add(f.Find(u"y"));
  for (auto fn : {PrettyTextSeparated, PrettyTextCommaSeparated, AsTextCommaSeparated}) {
    fn(list, text);
    EXPECT_EQ(text.substr(text.size() - 2), u",y") << std::string(text.begin(), text.end());
    EXPECT_EQ(text.find(u",,"), std::u16string::npos);
  }
}

TEST(ListNode, ItemsAreNotOwned) {
  TokenFixture f;
  f.Lex(u"a");
  NodeOwner nodes;
  auto* list = nodes.Make<TLz_List>();
  auto* item = nodes.Make();
  EXPECT_EQ(list->NodeKind, nkList);
  EXPECT_EQ(list->Add(item), 0);
  EXPECT_EQ(list->Add(f.At(0)), 1);
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Items(1), f.At(0));
  EXPECT_THROW(list->Items(2), EListError);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(ListCount(nullptr), 0);
  EXPECT_EQ(PlainText(item), u"");  // still alive: the sanitizer would catch a free
}

// ---------------------------------------------------------------------------------
// Factory, values, ownership

TEST(NodeFactory, CreatesWithDefaultsAndAttachesThePrinter) {
  TokenFixture f;
  f.Lex(u"x  y");
  TLz_Node* node = CreateNodeByClass(NodeClassOf<TPrintedNode>);
  auto* printed = static_cast<TPrintedNode*>(node);
  printed->With({f.Find(u"x"), f.Find(u"y")});
  EXPECT_EQ(node->NodeKind, nkDummyNode);
  EXPECT_EQ(node->Statement, nullptr);
  EXPECT_EQ(node->Parser, nullptr);
  EXPECT_EQ(node->DbVendor, dbvMssql);
  EXPECT_EQ(node->EndTokenIndex, -1);
  ASSERT_NE(node->Printer, nullptr);
  EXPECT_EQ(node->Printer->GetOwner(), node);
  EXPECT_EQ(node->CommaToken->Text, u",");
  EXPECT_EQ(node->PeriodToken->Text, u".");
  std::u16string pretty;
  node->PrettyText(pretty);
  EXPECT_EQ(pretty, u"x  y");
  delete node;  // frees its printer and synthetic tokens, not its source tokens
  EXPECT_EQ(f.Find(u"x")->Text, u"x");

  EXPECT_EQ(CreateNodeByClass(nullptr), nullptr);
}

TEST(NodeOwnership, RepointedCommaStaysOwnedBySource) {
  TokenFixture f;
  f.Lex(u",");
  auto* node = CreateNodeByClass<TLz_Node>();
  node->CommaToken = f.At(0);  // a grammar action points it at the source's comma
  delete node;                 // the node's own comma is freed, the source's is not
  EXPECT_EQ(f.At(0)->Text, u",");
}

// A node class with synthetic tokens of its own besides the base's.
class TOwnTokensNode : public TTestNode {
public:
  explicit TOwnTokensNode(TComponent* AOwner = nullptr) : TTestNode(AOwner) {}
  QS_CLASS_NAME(TOwnTokensNode)
  TLzSyntheticToken OnToken{this, u"on"};
  TLzSyntheticToken UsingToken{this, u"using"};
};

TEST(NodeOwnership, SyntheticTokenIsMadeOnceOnFirstReadUnlessPointedElsewhere) {
  TokenFixture f;
  f.Lex(u",");
  NodeOwner nodes;
  TLz_Node* n = nodes.Make<TLz_Node>();
  EXPECT_EQ(n->ComponentCount(), 0);  // nothing made before a read
  TSourceToken* comma = n->CommaToken;
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(comma->Text, u",");
  EXPECT_EQ(comma->GetOwner(), n);
  EXPECT_EQ(n->CommaToken.Get(), comma);  // the same token on every read
  EXPECT_EQ(n->ComponentCount(), 1);
  EXPECT_EQ(n->PeriodToken->Text, u".");
  EXPECT_EQ(n->ComponentCount(), 2);

  struct {
    TSourceToken* Target;
  } cases[] = {{nullptr}, {f.At(0)}};
  for (const auto& c : cases) {
    TLz_Node* m = nodes.Make<TLz_Node>();
    m->PeriodToken = c.Target;  // a grammar action points it at a source token or at none
    EXPECT_EQ(m->PeriodToken.Get(), c.Target);
    EXPECT_EQ(static_cast<TSourceToken*>(m->PeriodToken), c.Target);
    EXPECT_EQ(m->ComponentCount(), 0);  // and no token is made for it
    m->CommaToken = comma;              // pointing at a made token takes no ownership
    EXPECT_EQ(m->CommaToken.Get(), comma);
    EXPECT_EQ(comma->GetOwner(), n);
  }

  // A subclass's own tokens know their text and node as well.
  auto* own = nodes.Make<TOwnTokensNode>();
  EXPECT_EQ(own->UsingToken->Text, u"using");
  EXPECT_EQ(own->UsingToken->GetOwner(), own);
  EXPECT_EQ(own->OnToken->Text, u"on");
  EXPECT_EQ(own->CommaToken->GetOwner(), own);
  EXPECT_EQ(own->ComponentCount(), 3);
}

TEST(NodeOwnership, OverrideTextIsSetReadAndClearedLikeAString) {
  TokenFixture f;
  f.Lex(u"a b");
  NodeOwner nodes;
  TTestNode* n = nodes.Make()->With({f.Find(u"a"), f.Find(u"b")});
  EXPECT_TRUE(n->OverrideText.empty());
  EXPECT_EQ(n->OverrideText, u"");
  n->SetText(u"x y");
  EXPECT_EQ(n->OverrideText, u"x y");
  EXPECT_EQ(PlainText(n), u"x y");
  std::u16string copy = n->OverrideText;
  n->OverrideText = copy + u"z";  // replaced, not appended
  EXPECT_EQ(n->OverrideText, u"x yz");
  n->OverrideText = u"";  // empty again: the node's own tokens stand for it
  EXPECT_TRUE(n->OverrideText.empty());
  EXPECT_EQ(PlainText(n), u"a b");
  EXPECT_EQ(copy, u"x y");
}

TEST(NodeOwnership, OwnTokenListReadsAsEmptyUntilTheFirstTokenIsAdded) {
  TokenFixture f;
  f.Lex(u"a b");
  NodeOwner nodes;
  TLz_Node* n = nodes.Make<TLz_Node>();
  EXPECT_EQ(n->Tokens->Count(), 0);
  EXPECT_EQ(n->Tokens->IndexOf(f.At(0)), -1);
  EXPECT_EQ(n->Tokens->begin(), n->Tokens->end());
  EXPECT_FALSE(n->Tokens->LineBreakPrecedes());
  n->Tokens->Clear();  // nothing to clear

  n->Tokens->Add(f.Find(u"b"));
  n->Tokens->Insert(0, f.Find(u"a"));
  TSourceTokenList* list = n->Tokens.get();
  EXPECT_EQ(list, n->Tokens.get());  // one list from then on
  EXPECT_EQ(&*n->Tokens, list);
  ASSERT_EQ(n->Tokens->Count(), 2);
  EXPECT_EQ(n->Tokens->Items(0), f.Find(u"a"));
  EXPECT_EQ(n->Tokens->IndexOf(f.Find(u"b")), 1);
  EXPECT_EQ(n->Tokens->Extract(0), f.Find(u"a"));
  n->Tokens->Clear();
  EXPECT_EQ(n->Tokens->Count(), 0);
  EXPECT_EQ(f.Find(u"a")->Text, u"a");  // the tokens stay the source's

  // Another node's absent list is still empty.
  EXPECT_EQ(nodes.Make<TLz_Node>()->Tokens->Count(), 0);
}

TEST(NodeOwnership, PrettyTextWithoutPrinterIsThePlainText) {
  NodeOwner nodes;
  TTestNode* n = nodes.Make();
  n->SetText(u"plain");
  std::u16string text;
  n->PrettyText(text);
  EXPECT_EQ(text, u"plain");
  EXPECT_EQ(n->Printer, nullptr);
}

// A component that writes its name into a log when it is destroyed.
class TLoggedComponent : public TComponent {
public:
  TLoggedComponent(TComponent* AOwner, char AName, std::string& ALog)
      : TComponent(AOwner), name_(AName), log_(ALog) {}
  ~TLoggedComponent() override { log_ += name_; }

private:
  char name_;
  std::string& log_;
};

TEST(NodeOwnership, OwnerKeepsOrderThroughGrowthRemovalAndMoves) {
  std::string log;
  auto* owner = new TComponent(nullptr);
  TComponent other(nullptr);
  std::vector<TComponent*> made;
  // More than fit in the owner's first allocation, so its list grows twice.
  for (char c = 'a'; c <= 'l'; ++c) made.push_back(new TLoggedComponent(owner, c, log));
  ASSERT_EQ(owner->ComponentCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(owner->Components(i), made[static_cast<size_t>(i)]);

  delete made[0];                         // the first leaves its owner's list
  delete made[5];                         // one from the middle
  other.InsertComponent(made[11]);        // the last moves to another owner
  owner->RemoveComponent(made[7]);        // one is released without being freed
  owner->RemoveComponent(&other);         // not owned: nothing happens
  EXPECT_EQ(log, "af");
  EXPECT_EQ(made[7]->GetOwner(), nullptr);
  EXPECT_EQ(made[11]->GetOwner(), &other);
  ASSERT_EQ(owner->ComponentCount(), 8);
  std::string order;
  for (int i = 0; i < owner->ComponentCount(); ++i)
    order += static_cast<char>('a' + std::find(made.begin(), made.end(), owner->Components(i)) -
                               made.begin());
  EXPECT_EQ(order, "bcdegijk");
  EXPECT_THROW(owner->Components(8), EListError);

  owner->InsertComponent(made[7]);  // taken back: it goes last
  log.clear();
  delete owner;  // last made first
  EXPECT_EQ(log, "hkjigedcb");
  EXPECT_EQ(other.ComponentCount(), 1);
  log.clear();
}  // other frees l

// A list that frees its items front to back while more are made: the owner reuses the room
// the first ones left and keeps every live one in order.
TEST(NodeOwnership, OwnerWhoseComponentsLeaveFrontToBack) {
  std::string log;
  TComponent owner(nullptr);
  std::vector<TComponent*> live;
  char next = 'a';
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 6; ++k) live.push_back(new TLoggedComponent(&owner, next++, log));
    for (int k = 0; k < 4; ++k) {
      delete live.front();
      live.erase(live.begin());
    }
    ASSERT_EQ(owner.ComponentCount(), static_cast<int>(live.size()));
    for (int i = 0; i < owner.ComponentCount(); ++i)
      EXPECT_EQ(owner.Components(i), live[static_cast<size_t>(i)]) << round << " " << i;
  }
  EXPECT_EQ(log, "abcdefghijkl");
  log.clear();
}  // the owner frees the rest, last made first

TEST(NodeOwnership, OwnerOfOneComponent) {
  std::string log;
  {
    TComponent owner(nullptr);
    auto* first = new TLoggedComponent(&owner, 'a', log);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), first);
    EXPECT_THROW(owner.Components(1), EListError);
    delete first;  // leaves: the owner holds none
    EXPECT_EQ(owner.ComponentCount(), 0);
    auto* second = new TLoggedComponent(&owner, 'b', log);
    TComponent other(nullptr);
    other.InsertComponent(second);  // moves away and back
    EXPECT_EQ(owner.ComponentCount(), 0);
    owner.InsertComponent(second);
    EXPECT_EQ(other.ComponentCount(), 0);
    new TLoggedComponent(&owner, 'c', log);  // a second one after a lone one
    EXPECT_EQ(owner.Components(0), second);
    EXPECT_EQ(owner.ComponentCount(), 2);
  }
  EXPECT_EQ(log, "acb");
}

// A statement keeps its printer long after the analysis objects it owned went.
TEST(NodeOwnership, ShrinkingKeepsTheComponentsLeft) {
  std::string log;
  {
    TComponent owner(nullptr);
    std::vector<TComponent*> made;
    for (char c = 'a'; c <= 'f'; ++c) made.push_back(new TLoggedComponent(&owner, c, log));
    for (size_t i : {0u, 1u, 3u, 4u}) delete made[i];
    owner.ShrinkComponents();  // two are left: nothing changes
    ASSERT_EQ(owner.ComponentCount(), 2);
    delete made[5];
    owner.ShrinkComponents();
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), made[2]);
    auto* later = new TLoggedComponent(&owner, 'g', log);  // owned after the shrink
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), made[2]);
    EXPECT_EQ(owner.Components(1), later);
    delete later;
    delete made[2];
    owner.ShrinkComponents();  // none left
    EXPECT_EQ(owner.ComponentCount(), 0);
    new TLoggedComponent(&owner, 'h', log);
  }
  EXPECT_EQ(log, "abdefgch");
}

TEST(NodeOwnership, KindsTellTokensFromNodesAndOtherObjects) {
  TSourceToken token;
  TLz_Node node;
  TLz_List list;
  TSourceTokenList tokens(false);
  TLzVisitedAbs other;
  struct Case {
    TLzVisitedAbs* object;
    bool isToken, isNode;
  } cases[] = {
      {&token, true, false}, {&node, false, true},  {&list, false, true},
      {&tokens, false, false}, {&other, false, false}, {nullptr, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TokenOf(c.object) != nullptr, c.isToken);
    EXPECT_EQ(NodeOf(c.object) != nullptr, c.isNode);
  }
}

TEST(ValueNodes, CreateValueNodeAndValueLists) {
  TokenFixture f;
  f.Lex(u":v");
  std::unique_ptr<TLzValue> value(CreateValueNode(f.At(0)));
  EXPECT_EQ(value->NodeKind, nkValue);
  EXPECT_EQ(value->Token, f.At(0));
  EXPECT_EQ(PlainText(value.get()), u"");
  value->SetName(u":v");
  value->SetValue(u"42");
  EXPECT_EQ(PlainText(value.get()), u"42");

  TLzValue plain;
  EXPECT_EQ(plain.NodeKind, nkUnknown);

  {
    TLzValueList owning(true);
    owning.Add(new TLzValue());
    owning.Add(new TLzValue());
    EXPECT_EQ(owning.Count(), 2);
  }  // frees both (a leak would fail under the sanitizer)
  {
    TLzValueList referring(false);
    referring.Add(value.get());
    referring.Clear();
  }
  EXPECT_EQ(value->Value, u"42");
}

TEST(InspectDBObj, DefaultsAndReferringOccurrences) {
  TokenFixture f;
  f.Lex(u"t");
  {
    TLzInspectDBObj obj;
    EXPECT_EQ(obj.Kind, 0);
    EXPECT_FALSE(obj.Occurrences->OwnsTokens());
    obj.Occurrences->Add(f.At(0));
  }
  EXPECT_EQ(f.At(0)->Text, u"t");
}

TEST(ClassNames, EveryClassAnswersItsName) {
  TSourceToken token;
  TSourceTokenList list(false);
  TLz_Node node;
  TLz_List lnode;
  TLzValue value;
  TLzValueList values(false);
  TLzAsTextVisitor visitor;
  TCustomPP pp(nullptr);
  TDummyPP dummy(nullptr);
  TFmtOptPP fmt(nullptr);
  TLzVisitorAbs base;
  TLzVisitedAbs visited;
  const std::pair<const char16_t*, std::u16string> cases[] = {
      {token.ClassName(), u"TSourceToken"},   {list.ClassName(), u"TSourceTokenList"},
      {node.ClassName(), u"TLz_Node"},        {lnode.ClassName(), u"TLz_List"},
      {value.ClassName(), u"TLzValue"},       {values.ClassName(), u"TLzValueList"},
      {visitor.ClassName(), u"TLzAsTextVisitor"}, {pp.ClassName(), u"TCustomPP"},
      {base.ClassName(), u"TLzVisitorAbs"},   {visited.ClassName(), u"TLzVisitedAbs"},
      {dummy.ClassName(), u"TDummyPP"},       {fmt.ClassName(), u"TFmtOptPP"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(std::u16string(got), want);
}

}  // namespace
}  // namespace qs::test
