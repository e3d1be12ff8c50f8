// The LALR tables of the test grammar answer as the loop relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "parse/scriptparser.h"

namespace qs {
namespace {

TEST(GrammarTables, LayoutOfTheActionLists) {
  const TLzGrammarTables& t = TScriptParser::Mssql().Tables;
  int accepts = 0;
  for (int32_t s = 0; s < t.StateCount(); ++s) {
    const std::vector<TYyActionEntry> actions = t.Actions(s);
    const TYyActionEntry* b = actions.data();
    const TYyActionEntry* e = b + actions.size();
    // A state that reduces by default has no entries and reads no token.
    if (t.DefaultReduction(s) != 0) {
      EXPECT_EQ(b, e) << "state " << s;
    }
    for (const TYyActionEntry* a = b; a != e; ++a) {
      // Shifts before reductions, each part ascending by symbol; every entry is found.
      if (a + 1 != e) {
        const bool reduce = a->Action < 0, nextReduce = (a + 1)->Action < 0;
        EXPECT_TRUE(!reduce || nextReduce) << "state " << s;
        if (reduce == nextReduce) {
          EXPECT_LT(a->Symbol, (a + 1)->Symbol) << "state " << s;
        }
      }
      int32_t found = 1;
      EXPECT_TRUE(t.LookupAction(s, a->Symbol, found) && found == a->Action) << "state " << s;
      if (a->Action == 0) {
        ++accepts;
        EXPECT_EQ(a->Symbol, 0);
      }
    }
    // And nothing else is: no other code, nor the codes the grammar does not know.
    for (int32_t code = -1; code <= 1100; ++code) {
      const bool listed =
          std::any_of(b, e, [&](const TYyActionEntry& a) { return a.Symbol == code; });
      int32_t found = 0;
      if (!listed) {
        EXPECT_FALSE(t.LookupAction(s, code, found)) << "state " << s << " code " << code;
      }
    }
  }
  EXPECT_EQ(accepts, 1);

  // Rules keep the grammar's numbering: rule 1 is script : items, of the start symbol -2.
  EXPECT_EQ(t.RuleCount(), 51);
  EXPECT_EQ(t.Rule(1).Length, 1);
  EXPECT_EQ(t.Rule(1).LeftSide, -2);
  EXPECT_EQ(t.Rule(0).Length, 0);  // out of range: an empty entry
  int32_t next = -1;
  EXPECT_TRUE(t.LookupGoto(0, -2, next));
  int32_t action = 0;
  EXPECT_TRUE(t.LookupAction(next, 0, action));
  EXPECT_EQ(action, 0);
  EXPECT_FALSE(t.LookupAction(t.StateCount(), 0, action));
}

TEST(GrammarTables, SemanticActionIgnoresUnknownRules) {
  TScriptParser p(TScriptParser::Mssql());
  mssqlYYSType stack[2];
  mssqlYYSType result;
  p.SemanticAction(0, &stack[1], result);
  p.SemanticAction(10000, &stack[1], result);
  EXPECT_TRUE(p.Log.empty());
  EXPECT_EQ(p.NodeList.Count(), 0);
}

}  // namespace
}  // namespace qs
