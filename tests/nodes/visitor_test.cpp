#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nodes_fixture.h"
#include "rtl/exceptions.h"

namespace qs::test {
namespace {

std::string Name(TLzVisitedAbs* obj) {
  if (auto* t = dynamic_cast<TSourceToken*>(obj)) return std::string(t->Text.begin(), t->Text.end());
  if (auto* n = dynamic_cast<TLz_Node*>(obj)) {
    std::u16string s = n->OverrideText;  // test nodes carry their name there
    return std::string(s.begin(), s.end());
  }
  return "?";
}

// Records every call with the depth at which it came.
class RecordingVisitor : public TLzVisitorAbs {
public:
  std::vector<std::string> Log;
  std::function<void(const std::string&, TLzVisitedAbs*)> Hook;

  void PreVisit(TLzVisitedAbs* Obj) override { Record("pre:", Obj); }
  void Visit(TLzVisitedAbs* Obj) override {
    TLzVisitorAbs::Visit(Obj);
    Record("visit:", Obj);
  }
  void PostVisit(TLzVisitedAbs* Obj) override { Record("post:", Obj); }

private:
  void Record(const std::string& what, TLzVisitedAbs* obj) {
    Log.push_back(what + Name(obj) + "@" + std::to_string(Depth));
    if (Hook) Hook(what, obj);
  }
};

// root( a, child1( b, c ), child2( d ), e )
class WalkTree : public ::testing::Test {
protected:
  void SetUp() override {
    f.Lex(u"a b c d e");
    root = nodes.Make();
    child1 = nodes.Make();
    child2 = nodes.Make();
    root->OverrideText = u"root";
    child1->OverrideText = u"child1";
    child2->OverrideText = u"child2";
    child1->With({f.Find(u"b"), f.Find(u"c")});
    child2->With({f.Find(u"d")});
    root->With({f.Find(u"a"), child1, child2, f.Find(u"e")});
  }

  TokenFixture f;
  NodeOwner nodes;
  TTestNode* root = nullptr;
  TTestNode* child1 = nullptr;
  TTestNode* child2 = nullptr;
};

TEST_F(WalkTree, CallOrderAndDepth) {
  RecordingVisitor v;
  root->Iterate(&v);
  const std::vector<std::string> expected = {
      "pre:root@1",   "pre:a@2",       "visit:a@2",   "post:a@2",     "pre:child1@2",
      "pre:b@3",      "visit:b@3",     "post:b@3",    "pre:c@3",      "visit:c@3",
      "post:c@3",     "post:child1@2", "pre:child2@2", "pre:d@3",     "visit:d@3",
      "post:d@3",     "post:child2@2", "pre:e@2",      "visit:e@2",   "post:e@2",
      "post:root@1"};
  EXPECT_EQ(v.Log, expected);
  EXPECT_EQ(v.Depth, 0);
  EXPECT_EQ(v.GetCurrent(), f.Find(u"e"));
}

TEST_F(WalkTree, DisabledVisitorReceivesNoCall) {
  RecordingVisitor v;
  v.Enabled = 0;
  root->Iterate(&v);
  f.Find(u"a")->Iterate(&v);
  EXPECT_TRUE(v.Log.empty());
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkTree, StoppingAtFirstVisitStillRunsEnclosingPostVisits) {
  RecordingVisitor v;
  v.Hook = [&](const std::string& what, TLzVisitedAbs*) {
    if (what == "visit:") v.Enabled = 0;
  };
  root->Iterate(&v);
  const std::vector<std::string> expected = {"pre:root@1", "pre:a@2", "visit:a@2", "post:a@2",
                                             "post:root@1"};
  EXPECT_EQ(v.Log, expected);
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkTree, ResumingInAPostVisitGoesOnWithTheNextObject) {
  RecordingVisitor v;
  v.Hook = [&](const std::string& what, TLzVisitedAbs* obj) {
    if (what == "visit:" && obj == f.Find(u"b")) v.Enabled = 0;
    if (what == "post:" && obj == child1) v.Enabled = 1;
  };
  root->Iterate(&v);
  std::vector<std::string> visits;
  for (const auto& s : v.Log)
    if (s.rfind("visit:", 0) == 0) visits.push_back(s);
  EXPECT_EQ(visits, (std::vector<std::string>{"visit:a@2", "visit:b@3", "visit:d@3",
                                               "visit:e@2"}));
}

TEST_F(WalkTree, FailureInsideAChildWalkEndsOnlyThatChild) {
  // The child fails after its first token, as a missing part would make it fail.
  child1->AfterChild = [&](size_t i) {
    if (i == 0) child1->Tokens->Items(99);
  };
  RecordingVisitor v;
  root->Iterate(&v);
  const std::vector<std::string> expected = {
      "pre:root@1",   "pre:a@2",       "visit:a@2",   "post:a@2", "pre:child1@2",
      "pre:b@3",      "visit:b@3",     "post:b@3",
      // c and child1's PostVisit are skipped; the sibling comes at the same depth
      "pre:child2@2", "pre:d@3",       "visit:d@3",   "post:d@3", "post:child2@2",
      "pre:e@2",      "visit:e@2",     "post:e@2",    "post:root@1"};
  EXPECT_EQ(v.Log, expected);
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkTree, FailureInPreVisitSkipsChildrenAndPostVisitButNotTheSibling) {
  RecordingVisitor v;
  v.Hook = [&](const std::string& what, TLzVisitedAbs* obj) {
    if (what == "pre:" && obj == child1) throw Exception(u"boom");
  };
  root->Iterate(&v);
  const std::vector<std::string> expected = {
      "pre:root@1", "pre:a@2",  "visit:a@2", "post:a@2", "pre:child1@2", "pre:child2@2",
      "pre:d@3",    "visit:d@3", "post:d@3", "post:child2@2", "pre:e@2",   "visit:e@2",
      "post:e@2",   "post:root@1"};
  EXPECT_EQ(v.Log, expected);
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkTree, FailureInATokenVisitIsAbsorbedByTheToken) {
  RecordingVisitor v;
  v.Hook = [&](const std::string& what, TLzVisitedAbs* obj) {
    if (what == "visit:" && obj == f.Find(u"b")) throw std::runtime_error("boom");
  };
  root->Iterate(&v);
  // b's PostVisit is lost, c and the rest of child1 still come.
  EXPECT_NE(std::find(v.Log.begin(), v.Log.end(), "visit:c@3"), v.Log.end());
  EXPECT_NE(std::find(v.Log.begin(), v.Log.end(), "post:child1@2"), v.Log.end());
  EXPECT_EQ(std::find(v.Log.begin(), v.Log.end(), "post:b@3"), v.Log.end());
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkTree, MissingVisitorIsAnAssertionFailure) {
  // The message names the unit whose Iterate found no visitor.
  TLz_List leaf;  // keeps the node base's walk
  const std::pair<TLzVisitedAbs*, std::u16string> cases[] = {
      {root, u"nodes_fixture.h"},
      {f.Find(u"a"), u"nodes/sourcetoken.cpp"},
      {&leaf, u"nodes/u_nodes.cpp"},
      {&f.List, u"process/lzbasevisitor.cpp"}};
  for (const auto& [obj, unit] : cases) {
    try {
      obj->Iterate(nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const EAssertionFailed& e) {
      EXPECT_EQ(e.Message().rfind(u"Visitor unassigned (", 0), 0u);
      EXPECT_NE(e.Message().find(unit + u", line "), std::u16string::npos);
    }
  }
}

TEST(Walk, TreeDeeperThanTheLimitIsCutOffWithoutExhaustingTheStack) {
  TokenFixture f;
  f.Lex(u"x");
  NodeOwner nodes;
  TTestNode* top = nodes.Make();
  TTestNode* cur = top;
  for (int i = 0; i < 5 * MaxWalkDepth; ++i) {
    TTestNode* next = nodes.Make();
    cur->With({next});
    cur = next;
  }
  cur->With({f.At(0)});

  RecordingVisitor v;
  top->Iterate(&v);
  EXPECT_EQ(v.DepthExceeded, 1);
  EXPECT_EQ(v.Depth, 0);
  EXPECT_EQ(std::find(v.Log.begin(), v.Log.end(), "visit:x@" + std::to_string(5 * MaxWalkDepth + 2)),
            v.Log.end());
  // A plain text with a part left out is an error, not a shorter text; so is a first or
  // last token that the walk may have missed.
  EXPECT_THROW(PlainText(top), EWalkTooDeep);
  EXPECT_THROW(top->FirstToken(), EWalkTooDeep);
  EXPECT_THROW(top->LastToken(), EWalkTooDeep);

  // The same holds when the deep part sits under an object that gives its own text.
  struct TDeepOwnText : TTestNode {
    explicit TDeepOwnText(TComponent* AOwner) : TTestNode(AOwner) {}
    TLz_Node* Deep = nullptr;
    bool HasOwnPlainText() const override { return true; }
    void AsText(std::u16string& Text) override { Deep->AsText(Text); }
  };
  auto* own = nodes.Make<TDeepOwnText>();
  own->Deep = top;  // not walked by the parent's visitor itself
  TTestNode* parent = nodes.Make()->With({f.At(0), own});
  EXPECT_THROW(PlainText(parent), EWalkTooDeep);

  RecordingVisitor shallow;
  cur->Iterate(&shallow);
  EXPECT_EQ(shallow.DepthExceeded, 0);
}

TEST(Walk, WalksNestedThroughOwnTextsShareTheLimit) {
  // Each object that gives its own text starts a new walk from inside the enclosing one;
  // every single walk stays below the limit, their sum on the stack does not.
  struct TChainOwnText : TTestNode {
    explicit TChainOwnText(TComponent* AOwner) : TTestNode(AOwner) {}
    TLz_Node* Chain = nullptr;
    bool HasOwnPlainText() const override { return true; }
    void AsText(std::u16string& Text) override { Chain->AsText(Text); }
  };
  TokenFixture f;
  f.Lex(u"x");
  NodeOwner nodes;
  auto chainTo = [&](TLzVisitedAbs* bottom) {
    TTestNode* top = nodes.Make();
    TTestNode* cur = top;
    for (int i = 0; i < MaxWalkDepth * 3 / 5; ++i) {
      TTestNode* next = nodes.Make();
      cur->With({next});
      cur = next;
    }
    cur->With({bottom});
    return top;
  };
  TLz_Node* chain = chainTo(f.At(0));
  EXPECT_EQ(PlainText(chain), u"x");  // one walk alone is fine
  for (int level = 0; level < 2; ++level) {
    auto* own = nodes.Make<TChainOwnText>();
    own->Chain = chain;
    chain = chainTo(own);
  }
  EXPECT_THROW(PlainText(chain), EWalkTooDeep);
  EXPECT_EQ(ActiveWalkDepth, 0);
}

}  // namespace
}  // namespace qs::test
