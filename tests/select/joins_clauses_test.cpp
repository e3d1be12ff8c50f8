// The join tree, the shared list walks and texts, and the ORDER BY, FOR UPDATE and TOP clauses.
#include <gtest/gtest.h>

#include "select/select_fixture.h"

namespace qs::ptest {
namespace {

// Collects the texts of a node's own tokens, in list order.
std::vector<std::u16string> TokenTexts(TLz_Node* Node) {
  std::vector<std::u16string> v;
  for (TSourceToken* t : *Node->Tokens) v.push_back(t->Text.str());
  return v;
}

// Joins the texts with single blanks; no texts give an empty string.
std::u16string Joined(const std::vector<std::u16string>& Texts) {
  std::u16string s;
  for (const std::u16string& t : Texts) s += (s.empty() ? u"" : u" ") + t;
  return s;
}

// Because guard is declared before s, the statement is built with the model hooks already
// installed, and it is destroyed before the guard puts them back.
class JoinTree : public ::testing::Test {
protected:
  ModelGuard guard;
  Nodes n;
  TSelectSqlStatement s{dbvOracle};

  // A table ref over a one-part name.
  TLz_TableRef* Ref(TSourceToken* name, TLz_AliasClause* alias = nullptr) {
    return TableRef(n, n.Attr(name), alias);
  }
};

TEST_F(JoinTree, ChainBecomesOneJoinWithItemsInSourceOrder) {
  // Tokens are a(0) JOIN(1) b(2) ON(3) c(4) JOIN(5) d(6) ON(7) e(8).
  Tokens T{u"a JOIN b ON c JOIN d ON e"};
  auto* first = Join(n, jetJoin, Ref(T[0]), Ref(T[2]), {T[1]});
  first->Qualification = On(n, T[3], TextExpr(n, u"c"));
  // The raw tree is left-deep, ((a JOIN b) JOIN d), with each ON on the join that adds its right
  // table.
  auto* chain = Join(n, jetJoin, first, Ref(T[6]), {T[5]});
  chain->Qualification = On(n, T[7], TextExpr(n, u"e"));

  // The chain flattens into one join of kind 1: base table a, and the items b then d in source
  // order.
  TLzJoin* j = BuildJoin(&s, chain, nullptr, true);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->JoinKind, 1);
  EXPECT_EQ(j->Table->GetNameText(), u"a");
  ASSERT_EQ(j->JoinItems->Count(), 2);
  TLzJoinItem* b = j->JoinItems->Items(0);
  EXPECT_EQ(b->ItemKind, TLzJoinItem::ikTable);
  EXPECT_EQ(b->Table->GetNameText(), u"b");
  EXPECT_EQ(b->JoinType, jtJoin);
  EXPECT_EQ(b->QualKind, TLzJoinItem::qkOn);
  // The item's condition is the raw ON expression itself, with its SourceNode set to the
  // qualification and passed to the binder.
  EXPECT_EQ(b->Condition, first->Qualification->OnCondition);
  EXPECT_EQ(b->Condition->SourceNode, first->Qualification);
  EXPECT_TRUE(ModelGuard::WasBound(b->Condition));
  EXPECT_EQ(j->JoinItems->Items(1)->Table->GetNameText(), u"d");
  // Tables are reported first to last.
  ASSERT_EQ(s.TableList->Count(), 3);
  EXPECT_EQ(s.TableList->Items(2)->GetNameText(), u"d");
  // Each item's text begins with a blank of its own, so two blanks follow a and c.
  EXPECT_EQ(Plain(j), u"a  JOIN b ON c  JOIN d ON e");
  // The conditions are text expressions without tokens, so the walk shows ON with nothing after
  // it.
  EXPECT_EQ(Joined(WalkTexts(j)), u"a JOIN b ON JOIN d ON");
}

TEST_F(JoinTree, JoinTypesAndTheirKeywords) {
  struct Case {
    uint8_t Raw;
    const char16_t* Source;  // a, the words, b
    // Type and outer words go into the raw join's JoinWords slots, the hint into HintToken, and
    // Own0 and Own1 into the join's own tokens.
    int TypeWord, OuterWord, Hint, Own0, Own1;  // solid token numbers, -1 none
    TLzJoinType Type;
    const char16_t* Keywords;
  };
  const Case cases[] = {
      {jetJoin, u"a JOIN b", -1, -1, -1, 1, -1, jtJoin, u"JOIN"},
      {jetJoin, u"a LOOP JOIN b", -1, -1, 1, 2, -1, jtJoin, u"LOOP JOIN"},
      {jetCross, u"a CROSS JOIN b", -1, -1, -1, 1, 2, jtCross, u"CROSS JOIN"},
      {jetNatural, u"a NATURAL JOIN b", -1, -1, -1, 1, 2, jtNatural, u"NATURAL JOIN"},
      {jetFull, u"a FULL JOIN b", 1, -1, -1, 2, -1, jtFull, u"FULL JOIN"},
      {jetLeft, u"a LEFT JOIN b", 1, -1, -1, 2, -1, jtLeft, u"LEFT JOIN"},
      {jetRight, u"a RIGHT JOIN b", 1, -1, -1, 2, -1, jtRight, u"RIGHT JOIN"},
      {jetFullOuter, u"a FULL OUTER JOIN b", 1, 2, -1, 3, -1, jtFullOuter, u"FULL OUTER JOIN"},
      {jetLeftOuter, u"a LEFT OUTER JOIN b", 1, 2, -1, 3, -1, jtLeftOuter, u"LEFT OUTER JOIN"},
      {jetRightOuter, u"a RIGHT OUTER JOIN b", 1, 2, -1, 3, -1, jtRightOuter, u"RIGHT OUTER JOIN"},
      {jetInner, u"a INNER JOIN b", 1, -1, -1, 2, -1, jtInner, u"INNER JOIN"},
      {jetInner, u"a INNER HASH JOIN b", 1, -1, 2, 3, -1, jtInner, u"INNER HASH JOIN"},
      {jetOuter, u"a OUTER JOIN b", -1, -1, -1, 1, -1, jtNone, u""},
  };
  for (const Case& c : cases) {
    Tokens T{c.Source};
    SCOPED_TRACE(int(c.Raw));
    // Maps the -1 marker to a null token.
    auto at = [&](int i) { return i < 0 ? nullptr : T[i]; };
    // The right table is the last solid token, however many words come between.
    auto* raw = Join(n, c.Raw, Ref(T[0]), Ref(T[T.SolidCount() - 1]), {});
    if (at(c.Own0)) raw->Tokens->Add(at(c.Own0));
    if (at(c.Own1)) raw->Tokens->Add(at(c.Own1));
    raw->HintToken = at(c.Hint);
    if (c.TypeWord >= 0) {
      // A JoinWords node is made only for cases with a type word, so its absence is also
      // exercised.
      raw->JoinWords = n.Make<TLz_DummyNode>();
      raw->JoinWords->TokenSlot1 = at(c.TypeWord);
      raw->JoinWords->TokenSlot2 = at(c.OuterWord);
    }
    TLzJoin* j = BuildJoin(&s, raw, nullptr, true);
    ASSERT_EQ(j->JoinItems->Count(), 1);
    TLzJoinItem* item = j->JoinItems->Items(0);
    EXPECT_EQ(item->JoinType, c.Type);
    // The item's tokens come out in source order: the type and outer words, the hint, then the
    // join's own words, e.g. INNER HASH JOIN.
    EXPECT_EQ(Joined(TokenTexts(item)), c.Keywords);
    // With no qualification the item has no kind and no condition.
    EXPECT_EQ(item->QualKind, 0);
    EXPECT_EQ(item->Condition, nullptr);
  }
}

TEST_F(JoinTree, UsingListBecomesANameListCondition) {
  // Tokens are a(0) JOIN(1) b(2) USING(3) ((4) x(5) ,(6) y(7) )(8).
  Tokens T{u"a JOIN b USING (x,y)"};
  auto* qual = n.Make<TLz_joinqual>();
  qual->QualKind = 1;
  // a JOIN b USING ( x , y ): the qualification keeps USING, "(" and ")".
  T[7]->LinkToken = T[6];
  qual->UsingList = ListOf(n, {T[5], T[7]});
  AddTokens(qual, {T[3], T[4], T[8]});
  auto* raw = Join(n, jetJoin, Ref(T[0]), Ref(T[2]), {T[1]});
  raw->Qualification = qual;
  TLzJoin* j = BuildJoin(&s, raw, nullptr, true);
  TLzJoinItem* item = j->JoinItems->Items(0);
  EXPECT_EQ(item->QualKind, TLzJoinItem::qkUsing);
  auto* names = dynamic_cast<TLzCustomExpression*>(item->Condition);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->ExprType, Expr_namelist);
  // The condition is a name-list expression whose operand is the raw USING list itself, not a
  // copy.
  EXPECT_EQ(names->Operand, qual->UsingList);
  EXPECT_EQ(names->SourceNode, qual);
  EXPECT_TRUE(ModelGuard::WasBound(names));
  EXPECT_EQ(Plain(item), u" JOIN b USING ( x,y )");
}

TEST_F(JoinTree, ParenthesisedJoinsNestAndKeepTheirParentheses) {
  // Tokens are ((0) a(1) JOIN(2) b(3) ON(4) c(5) )(6) X(7).
  Tokens T{u"( a JOIN b ON c ) X"};
  auto* inner = Join(n, jetJoin, Ref(T[1]), Ref(T[3]), {T[2]});
  inner->Qualification = On(n, T[4], TextExpr(n, u"c"));
  // A nested raw join gives a top join of kind 2; the parentheses, the alias and the inner join
  // move to its NestedJoin.
  TLzJoin* j = BuildJoin(&s, Nested(n, inner, T[0], T[6], Alias(n, T[7])), nullptr, true);
  EXPECT_EQ(j->JoinKind, 2);
  ASSERT_NE(j->NestedJoin, nullptr);
  TLzJoin* nested = j->NestedJoin;
  EXPECT_EQ(nested->Table->GetNameText(), u"a");
  EXPECT_EQ(nested->JoinItems->Count(), 1);
  EXPECT_EQ(nested->ParenCount, 1);
  EXPECT_EQ(TokenTexts(nested), (std::vector<std::u16string>{u"(", u")"}));
  EXPECT_NE(nested->AliasClause, nullptr);
  EXPECT_EQ(Plain(j), u"(a  JOIN b ON c) X");
  EXPECT_EQ(Joined(WalkTexts(j)), u"( a JOIN b ON ) X");
}

TEST_F(JoinTree, DoubleParenthesesLandOnTheJoinInsideTheirLevel) {
  // Tokens 0 to 8 are the doubly wrapped a JOIN b ON c, 9 is the outer JOIN, 10 to 18 the doubly
  // wrapped d JOIN e ON f, and 19 and 20 are ON g.
  Tokens T{u"( ( a JOIN b ON c ) ) JOIN ( ( d JOIN e ON f ) ) ON g"};
  auto* ab = Join(n, jetJoin, Ref(T[2]), Ref(T[4]), {T[3]});
  ab->Qualification = On(n, T[5], TextExpr(n, u"c"));
  // As the top item each pair makes its own level: top and middle are nested joins of kind 2, and
  // middle and the join on a each hold one pair.
  TLzJoin* top = BuildJoin(&s, Nested(n, Nested(n, ab, T[1], T[7]), T[0], T[8]), nullptr, true);
  EXPECT_EQ(top->JoinKind, 2);
  TLzJoin* middle = top->NestedJoin;
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->JoinKind, 2);
  EXPECT_EQ(middle->ParenCount, 1);
  ASSERT_NE(middle->NestedJoin, nullptr);
  EXPECT_EQ(middle->NestedJoin->ParenCount, 1);
  EXPECT_EQ(middle->NestedJoin->Table->GetNameText(), u"a");

  // As a joined item both pairs land on the one join that starts with d.
  auto* de = Join(n, jetJoin, Ref(T[12]), Ref(T[14]), {T[13]});
  de->Qualification = On(n, T[15], TextExpr(n, u"f"));
  // The left operand reuses the table a; only the right operand is checked below.
  auto* outer = Join(n, jetJoin, Ref(T[2]), Nested(n, Nested(n, de, T[11], T[17]), T[10], T[18]),
                     {T[9]});
  outer->Qualification = On(n, T[19], TextExpr(n, u"g"));
  TLzJoin* j = BuildJoin(&s, outer, nullptr, true);
  TLzJoinItem* item = j->JoinItems->Items(0);
  EXPECT_EQ(item->ItemKind, TLzJoinItem::ikJoin);
  ASSERT_NE(item->Join, nullptr);
  // As a right operand both pairs collapse onto the one join that starts with d, which owns all
  // four parenthesis tokens.
  EXPECT_EQ(item->Join->ParenCount, 2);
  EXPECT_EQ(item->Join->Table->GetNameText(), u"d");
  EXPECT_EQ(TokenTexts(item->Join), (std::vector<std::u16string>{u"(", u"(", u")", u")"}));
  EXPECT_EQ(Joined(WalkTexts(item->Join)), u"( ( d JOIN e ON ) )");
  EXPECT_EQ(Plain(item), u" JOIN ((d  JOIN e ON f)) ON g");
}

TEST_F(JoinTree, OddShapesGiveNoObjectsAndNoFailure) {
  Tokens T{u"a JOIN"};
  // No node, or a node that is only a table ref, gives no join.
  EXPECT_EQ(BuildJoin(&s, nullptr, nullptr, true), nullptr);
  EXPECT_EQ(BuildJoin(&s, Ref(T[0]), nullptr, true), nullptr);
  // A right operand of another kind makes no item; a nested join around nothing has no join.
  TLzJoin* j = BuildJoin(&s, Join(n, jetJoin, Ref(T[0]), n.Ident(T[1]), {T[1]}), nullptr, true);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->JoinItems->Count(), 0);
  // A nested join around nothing still gives a join, whose plain text is empty rather than
  // "(untouched)".
  TLzJoin* empty = BuildJoin(&s, Nested(n, nullptr, nullptr, nullptr), nullptr, true);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->NestedJoin, nullptr);
  EXPECT_EQ(Plain(empty), u"");

  // A join without tokens of its own prints its synthetic parentheses.
  TLzJoin bare(nullptr);
  bare.ParenCount = 1;
  EXPECT_EQ(Plain(&bare), u"()");
  EXPECT_EQ(Joined(WalkTexts(&bare)), u"( )");
}

TEST_F(JoinTree, SelectFromListKeepsItsSeparators) {
  // Tokens are SELECT(0) a(1) FROM(2) t(3) JOIN(4) u(5) ON(6) c(7) ,(8) v(9); the comma is v's
  // separator.
  Tokens T{u"SELECT a FROM t JOIN u ON c , v"};
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  raw->FromNode = Holder(n, {T[2]});
  auto* tu = Join(n, jetJoin, Ref(T[3]), Ref(T[5]), {T[4]});
  tu->Qualification = On(n, T[6], Name(n, T[7]));
  raw->FromList = ListOf(n, {tu, TableRef(n, n.Attr(T[9]), nullptr, T[8])});
  // The table list is empty until Analyze builds the joins from the FROM list.
  ASSERT_EQ(s.TableList->Count(), 0);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.JoinList->Count(), 2);
  EXPECT_EQ(s.JoinList->Items(0)->JoinKind, 1);
  // Between FROM items the separator is written after a blank and is followed directly by the next
  // item.
  EXPECT_EQ(s.GetFromText(), u"t  JOIN u ON c ,v");
  GlobalFmtOpt->JoinListStyle = lsWrapped;
  EXPECT_EQ(s.GetFromPrettyText(), u"t  JOIN u ON c ,v");
  GlobalFmtOpt->JoinListStyle = lsStacked;
  GlobalFmtOpt->lfc = lfcBeforeCommaWithSpace;
  // Stacked joins use the general lfc option, here a comma with a blank at the start of a new
  // line.
  EXPECT_EQ(s.GetFromPrettyText(), u"t  JOIN u ON c \r\n, v");
  // The ON condition here is a name with a token, so the walk, unlike the text-expression cases,
  // shows c.
  EXPECT_EQ(Joined(WalkTexts(s.JoinList)), u"t JOIN u ON c , v");
}

// A FROM item of one table is the most common object of a script: it makes no list it
// does not fill, and printing and walking it makes none either.
TEST_F(JoinTree, PlainTableMakesNoEmptyLists) {
  // Tokens are SELECT(0) a(1) FROM(2) t(3) ,(4) v(5).
  Tokens T{u"SELECT a FROM t , v"};
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  raw->FromNode = Holder(n, {T[2]});
  raw->FromList = ListOf(n, {Ref(T[3]), TableRef(n, n.Attr(T[5]), nullptr, T[4])});
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.JoinList->Count(), 2);
  EXPECT_EQ(s.GetFromText(), u"t,v");
  EXPECT_EQ(s.GetFromPrettyText(), u"t,\r\nv");
  EXPECT_EQ(Joined(WalkTexts(s.JoinList)), u"t , v");
  for (TLzJoin* j : *s.JoinList) {
    // Made returns a list only if one was created, so null shows that building, printing and
    // walking allocated none, and that Reset made no field or constraint list.
    EXPECT_EQ(j->JoinItems.Made(), nullptr);
    ASSERT_NE(j->Table, nullptr);
    j->Table->Reset();
    EXPECT_EQ(j->Table->Fields.Made(), nullptr);
    EXPECT_EQ(j->Table->Constraints.Made(), nullptr);
  }

  // A table pointed at another column list reads that list, and its own list again when
  // pointed at none; it frees only its own.
  TLzTable table(nullptr);
  TLzFieldList other(false);
  table.SetFields(&other);
  EXPECT_EQ(table.Fields.get(), &other);
  EXPECT_EQ(table.Fields.Made(), &other);
  table.SetFields(nullptr);
  EXPECT_EQ(table.Fields.Made(), nullptr);
  // Reading Fields through the conversion creates the table's own empty list on demand, so Made
  // turns from null to that list.
  TLzFieldList* own = table.Fields;
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, &other);
  EXPECT_EQ(table.Fields.Made(), own);
  EXPECT_EQ(own->Count(), 0);
}

TEST(ListTexts, SeparatorsFallBackToCommas) {
  ModelGuard guard;
  // Tokens are a(0) b(1) c(2) ;(3) x(4) y(5).
  Tokens T{u"a b c ; x y"};
  Nodes n;
  TLz_List* tokens = ListOf(n, {T[0], T[1], T[2]});
  std::u16string text = u"(untouched)";
  // The text is overwritten, and every item after the first that has no linked separator gets a
  // comma.
  ListPrettyText(tokens, text);
  EXPECT_EQ(text, u"a,b,c");
  // Links b to the semicolon, which is then written before b in place of a comma.
  T[1]->LinkToken = T[3];
  ListPrettyText(tokens, text);
  EXPECT_EQ(text, u"a;b,c");
  EXPECT_EQ(Joined(WalkTexts(tokens)), u"");  // a list node alone walks as one object

  TokenWalk walk;
  // The separated walk visits a comma that no token holds for c, as well as the real semicolon.
  IterateListSeparated(tokens, &walk);
  EXPECT_EQ(Joined(walk.Texts), u"a ; b , c");

  TLz_List* nodes = ListOf(n, {n.Ident(T[4]), n.Ident(T[5])});
  NodeListPrettyText(nodes, text);
  EXPECT_EQ(text, u"x,y");
  TokenWalk nodeWalk;
  IterateNodesSeparated(nodes, &nodeWalk);
  EXPECT_EQ(Joined(nodeWalk.Texts), u"x , y");

  text = u"(untouched)";
  // A null list clears the text instead of leaving it alone.
  ListPrettyText(nullptr, text);
  EXPECT_EQ(text, u"");
  NodeListPrettyText(ListOf(n, {}), text);
  EXPECT_EQ(text, u"");
}

TEST(OrderByItem, TextTakesItsWordsFromTheSource) {
  ModelGuard guard;
  // Tokens are x(0) desc(1) nulls(2) last(3) first(4); the four words are made keywords.
  Tokens T{u"x desc nulls last first"};
  for (int i = 1; i <= 4; ++i) T[i]->TokenType = ttKeyword;
  Nodes n;
  TComponent owner;
  auto* raw = n.Make<TLz_SortGroupBy>();
  raw->DirectionToken = T[1];
  raw->NullsOrder = 2;
  raw->NullsGroup = Holder(n, {T[2], T[3]});
  auto* item = new TLzOrderBy(&owner);
  item->SourceNode = raw;
  item->SortExpr = TextExpr(n, u"x");
  item->SortItemType = sitExpression;

  struct Case {
    TLzSortType Type;
    int32_t Nulls;
    const char16_t* Expected;
  };
  // With a source, the direction word comes from DirectionToken whenever SortType is not srtNone,
  // so srtAsc still prints DESC. NullsOrder 1 or 2 adds the NULLS LAST words from the holder,
  // while 0 and -9999 add none. Keywords print in upper case.
  for (const Case& c : {Case{srtDesc, 2, u"x DESC NULLS LAST"}, Case{srtNone, 1, u"x NULLS LAST"},
                        Case{srtAsc, -9999, u"x DESC"}, Case{srtNone, 0, u"x"}}) {
    item->SortType = c.Type;
    raw->NullsOrder = c.Nulls;
    EXPECT_EQ(Plain(item), c.Expected);
  }
  item->SortType = srtDesc;
  raw->NullsOrder = 2;
  // The walk gives the source tokens as written, in lower case.
  EXPECT_EQ(Joined(WalkTexts(item)), u"desc nulls last");

  // Without a source the synthetic words are written.
  item->SourceNode = nullptr;
  // Without a source the direction word is made from SortType and written in lower case.
  EXPECT_EQ(Plain(item), u"x desc");
  // The nulls words now come from the item's own NullsHolder tokens.
  item->NullsHolder->Tokens->Add(T[2]);
  item->NullsHolder->Tokens->Add(T[4]);
  EXPECT_EQ(Plain(item), u"x desc nulls first");
  EXPECT_EQ(Joined(WalkTexts(item)), u"desc nulls first");
  item->SortItemType = sitNone;
  // An item of no kind writes an empty text.
  EXPECT_EQ(Plain(item), u"");
}

TEST(OrderByList, TextUsesTheSeparatorsAndTheListStyle) {
  ModelGuard guard;
  // Tokens are SELECT(0) a(1) ORDER(2) BY(3) a(4) ,(5) b(6).
  Tokens T{u"SELECT a ORDER BY a , b"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  raw->OrderByNode = Holder(n, {T[2], T[3]});
  auto* first = n.Make<TLz_SortGroupBy>();
  first->SortExpr = TextExpr(n, u"a");
  auto* second = n.Make<TLz_SortGroupBy>();
  second->SortExpr = TextExpr(n, u"b");
  // Only the second item has a separator, the comma before it.
  second->SeparatorToken = T[5];
  raw->SortClause = ListOf(n, {first, second});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  GlobalFmtOpt->OrderByListStyle = lsWrapped;
  EXPECT_EQ(s.GetOrderByText(), u"a,b");
  GlobalFmtOpt->OrderByListStyle = lsStacked;
  GlobalFmtOpt->lfc = lfcBeforeComma;
  EXPECT_EQ(s.GetOrderByText(), u"a\r\n,b");
  // A later item without its own separator walks the list's comma.
  s.OrderByList->Items(1)->SeparatorToken = nullptr;
  // The sort expressions are text without tokens, so the walk gives only the comma.
  EXPECT_EQ(WalkTexts(s.OrderByList), (std::vector<std::u16string>{u","}));
}

TEST(ForUpdateClause, FormattedTexts) {
  ModelGuard guard;
  // Tokens are FOR(0) UPDATE(1) OF(2) NOWAIT(3) FOR(4) UPDATE(5) WAIT(6) 10(7) FOR(8) READ(9)
  // ONLY(10).
  Tokens T{u"FOR UPDATE OF NOWAIT FOR UPDATE WAIT 10 FOR READ ONLY"};
  Nodes n;
  TComponent owner;

  auto* ofRaw = n.Make<TLz_for_update_clause>();
  AddTokens(ofRaw, {T[0], T[1], T[2]});
  ofRaw->WaitOption = Holder(n, {T[3]});
  auto* of = new TLzForUpdate(&owner);
  of->SourceNode = ofRaw;
  of->ForUpdateKind = TLzForUpdate::fukOfColumns;
  of->WaitOption = TLzForUpdate::woNowait;
  of->ColumnList = TextExpr(n, u"a,\r\nb");
  // Lines after the first in the column list are indented by 14 blanks, the length of "FOR UPDATE
  // OF ".
  EXPECT_EQ(PrettyOf(of), u"FOR UPDATE OF a,\r\n" + std::u16string(14, u' ') + u"b NOWAIT");
  // The column list has no tokens, so the walk gives only the clause words and NOWAIT.
  EXPECT_EQ(Joined(WalkTexts(of)), u"FOR UPDATE OF NOWAIT");

  auto* waitRaw = n.Make<TLz_for_update_clause>();
  AddTokens(waitRaw, {T[4], T[5]});
  waitRaw->WaitOption = Holder(n, {T[6], T[7]});
  auto* wait = new TLzForUpdate(&owner);
  wait->SourceNode = waitRaw;
  wait->ForUpdateKind = TLzForUpdate::fukPlain;
  wait->WaitOption = TLzForUpdate::woWait;
  EXPECT_EQ(PrettyOf(wait), u"FOR UPDATE WAIT 10");
  wait->WaitOption = TLzForUpdate::woNone;
  // With woNone the WAIT words are dropped, although the raw holder still has them.
  EXPECT_EQ(PrettyOf(wait), u"FOR UPDATE");

  auto* roRaw = n.Make<TLz_for_update_clause>();
  AddTokens(roRaw, {T[8], T[9], T[10]});
  auto* ro = new TLzForUpdate(&owner);
  ro->SourceNode = roRaw;
  ro->ForUpdateKind = TLzForUpdate::fukReadOnly;
  EXPECT_EQ(PrettyOf(ro), u"FOR READ ONLY");
  EXPECT_EQ(Plain(ro), u"FOR READ ONLY");

  // Without its raw clause it writes nothing and leaves the text alone.
  TLzForUpdate detached(nullptr);
  EXPECT_EQ(PrettyOf(&detached), u"(untouched)");
}

TEST(TopClause, FormattedAndPlainTexts) {
  ModelGuard guard;
  // Tokens are TOP(0) 10(1) PERCENT(2) WITH(3) TIES(4).
  Tokens T{u"TOP 10 PERCENT WITH TIES"};
  Nodes n;
  auto* top = n.Make<TLzTopClause>();
  AddTokens(top, {T[0], T[2], T[3], T[4]});
  top->NumberToken = T[1];
  top->SetPercent(true);
  top->SetWithties(true);
  EXPECT_EQ(PrettyOf(top), u"TOP 10 PERCENT WITH TIES");
  EXPECT_EQ(Plain(top), u"TOP 10 PERCENT WITH TIES");

  auto* ties = n.Make<TLzTopClause>();
  AddTokens(ties, {T[0], T[3], T[4]});
  ties->NumberToken = T[1];
  ties->SetWithties(true);
  EXPECT_EQ(PrettyOf(ties), u"TOP 10 WITH TIES");
  // The number is not among the clause's own tokens, yet the walk gives it right after TOP.
  EXPECT_EQ(Joined(WalkTexts(ties)), u"TOP 10 WITH TIES");
}

}  // namespace
}  // namespace qs::ptest
