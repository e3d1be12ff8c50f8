// The select statement: analysis of hand-built raw selects, description text, events, walk,
// and what Reset leaves behind.
#include <gtest/gtest.h>

#include "printer/custompp.h"
#include "select/select_fixture.h"

namespace qs::ptest {
namespace {

// The description text is what most assertions compare against, so expected strings here spell out
// its exact spacing and its \r\n breaks between clauses.
std::u16string Desc(TSelectSqlStatement& s) { return s.GetDescSqlText(); }

// Each walked text is followed by one space, so a walk of SELECT and a gives "SELECT a " and a
// walk that visits nothing gives an empty string.
std::u16string Walked(TLzVisitedAbs* Obj) {
  std::u16string joined;
  for (const std::u16string& t : WalkTexts(Obj)) joined += t + u" ";
  return joined;
}

// SELECT a , b x FROM t , u WHERE a = 1 ORDER BY a DESC
class PlainSelect : public ::testing::Test {
protected:
  // Declared first, so C++ destroys it after the tokens and nodes below, which go in reverse
  // declaration order.
  ModelGuard guard;
  // The indices used below count the space-separated words from 0: T[2] and T[7] are the commas,
  // T[4] is the alias x, T[6] and T[8] the tables, T[16] is DESC.
  Tokens T{u"SELECT a , b x FROM t , u WHERE a = 1 ORDER BY a DESC"};
  Nodes n;
  TLz_SelectStmt* raw = nullptr;

  void SetUp() override {
    raw = RawSelect(n, T[0]);
    // The second target carries the comma T[2] as its separator and x as its alias, which the
    // description later writes as "a,\r\nb x".
    raw->TargetList = ListOf(n, {Target(n, Name(n, T[1])),
                                 Target(n, Name(n, T[3]), Alias(n, T[4]), T[2])});
    raw->FromNode = Holder(n, {T[5]});
    // Only the second table reference gets a separator, the comma T[7], which the first test reads
    // back from JoinList->Items(1).
    raw->FromList = ListOf(n, {TableRef(n, n.Attr(T[6])), TableRef(n, n.Attr(T[8]), nullptr, T[7])});
    raw->WhereNode = Holder(n, {T[9]});
    // The literal 1 is made with Ident rather than Name, so it is not built as a name attribute
    // like a.
    raw->WhereCondition = Expr(n, Expr_Comparison, Name(n, T[10]), T[11], n.Ident(T[12]));
    raw->OrderByNode = Holder(n, {T[13], T[14]});
    // One sort item whose direction token is DESC; analysis is expected to turn it into srtDesc.
    auto* item = n.Make<TLz_SortGroupBy>();
    item->SortExpr = Name(n, T[15]);
    item->DirectionToken = T[16];
    raw->SortClause = ListOf(n, {item});
  }
};

// Analyze returns 0 on success; the same raw tree fills the field, table and join lists, and the
// WHERE condition is shared by pointer rather than rebuilt.
TEST_F(PlainSelect, BuildsTheModelAndItsDescriptionText) {
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_TRUE(s.Analyzed);
  EXPECT_EQ(s.SqlStatementType, sstSelect);
  EXPECT_EQ(s.NodeKind, nkSelect);
  ASSERT_EQ(s.FieldList->Count(), 2);
  EXPECT_EQ(s.FieldList->Items(1)->GetAliasName(), u"x");
  ASSERT_EQ(s.TableList->Count(), 2);
  ASSERT_EQ(s.JoinList->Count(), 2);
  EXPECT_EQ(s.JoinList->Items(1)->SeparatorToken, T[7]);
  EXPECT_EQ(s.JoinList->Items(0)->JoinKind, 0);  // a bare table
  // Pointer equality: the model's WhereClause is the raw condition node itself, and the next check
  // expects that node to have been bound.
  EXPECT_EQ(s.WhereClause, raw->WhereCondition);
  EXPECT_TRUE(ModelGuard::WasBound(raw->WhereCondition));
  ASSERT_NE(s.OrderByList, nullptr);
  EXPECT_EQ(s.OrderByList->Items(0)->SortType, srtDesc);
  EXPECT_EQ(s.DistinctClause, nullptr);
  // The expected text keeps the spacing as produced: a trailing space after "a = 1" and two spaces
  // before DESC.
  EXPECT_EQ(Desc(s), u"Select a,\r\nb x\r\nFrom t,u\r\nWhere a = 1 \r\nOrder by a  DESC");
}

// The walk visits tokens and model objects in source order, so joining them gives back the
// original sentence; AsText is expected to equal the description text.
TEST_F(PlainSelect, WalksTokensAndModelInSourceOrder) {
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(Walked(&s), u"SELECT a , b x FROM t , u WHERE a = 1 ORDER BY a DESC ");
  std::u16string plain;
  s.AsText(plain);
  EXPECT_EQ(plain, Desc(s));
}

// A second analysis of the same root rebuilds the lists instead of appending, so each count stays
// at 2 rather than 4.
TEST_F(PlainSelect, AnalysingTwiceListsEachColumnOnce) {
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.FieldList->Count(), 2);
  EXPECT_EQ(s.TableList->Count(), 2);
  EXPECT_EQ(s.JoinList->Count(), 2);
}

// ReleaseTree nulls JoinList and leaves FieldList unmade, whereas Reset in the next test leaves
// both lists present but empty.
TEST_F(PlainSelect, ReleaseTreeGivesTheJoinListBackAndAnAnalysisMakesItAgain) {
  TSelectSqlStatement s(dbvOracle);
  EXPECT_EQ(s.JoinList, nullptr);  // an unanalysed select has no FROM items
  EXPECT_EQ(s.GetFromText(), u"");
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  ASSERT_EQ(s.JoinList->Count(), 2);
  s.ReleaseTree();
  EXPECT_EQ(s.JoinList, nullptr);
  // Made() reports the field list without creating it, so null here means ReleaseTree dropped it.
  EXPECT_EQ(s.FieldList.Made(), nullptr);
  EXPECT_EQ(s.GetFromText(), u"");
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.JoinList->Count(), 2);
  EXPECT_EQ(Desc(s), u"Select a,\r\nb x\r\nFrom t,u\r\nWhere a = 1 \r\nOrder by a  DESC");
}

// Reset clears RootNode too, so the root has to be assigned again before the model can be rebuilt.
TEST_F(PlainSelect, ResetLeavesNoReferenceIntoWhatItFrees) {
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  s.Reset();
  EXPECT_EQ(s.OrderByList, nullptr);
  EXPECT_EQ(s.WhereClause, nullptr);
  EXPECT_EQ(s.RootNode, nullptr);
  // After Reset the field and join lists still exist with no items, so Count() is callable without
  // a null check.
  EXPECT_EQ(s.FieldList->Count(), 0);
  EXPECT_EQ(s.JoinList->Count(), 0);
  EXPECT_EQ(s.OwnedObjects.Count(), 0);
  // The texts of a reset statement read nothing freed (AddressSanitizer watches).
  EXPECT_EQ(s.GetOrderByText(), u"");
  EXPECT_EQ(s.GetFromText(), u"");
  // A new analysis of the same tree builds the model again.
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.OrderByList->Count(), 1);
}

// Each table fires its token event before its table event, all tables come before any field, and
// the alias token of b is reported last, with the aliased field as its sender.
TEST_F(PlainSelect, EventsFireInOrderAndMarkAliases) {
  std::vector<std::u16string> events;
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  s.SetOnStatementTable([&](TComponent*, TCustomSqlStatement* st, TLzTable* t) {
    EXPECT_EQ(st, &s);
    events.push_back(u"table " + t->GetNameText());
  });
  s.SetOnStatementField([&](TComponent*, TCustomSqlStatement*, TLzField* f) {
    events.push_back(u"field " + f->GetExprText());
  });
  TComponent* fieldTokenSender = nullptr;
  s.SetOnFieldToken([&](TComponent* sender, TSourceToken* tok, TCustomSqlStatement*) {
    fieldTokenSender = sender;
    events.push_back(u"alias " + tok->Text);
  });
  s.SetOnTableToken([&](TComponent*, TSourceToken* tok, TCustomSqlStatement*) {
    events.push_back(u"table token " + tok->Text);
  });
  ASSERT_EQ(s.Analyze(), 0);
  const std::vector<std::u16string> expected{u"table token t", u"table t", u"table token u",
                                             u"table u",       u"field a", u"field b",
                                             u"alias x"};
  EXPECT_EQ(events, expected);
  // The field-token sender is the model field of the second column, the one carrying alias x.
  EXPECT_EQ(fieldTokenSender, s.FieldList->Items(1));
  // Analysis also marks the raw tokens: the alias x becomes a field alias and t a table.
  EXPECT_EQ(T[4]->DBObjType, dotFieldAlias);
  EXPECT_EQ(T[6]->DBObjType, dotTable);
}

// For alias p . q only the last part, q, is marked as a field alias; p keeps dotUnknown. T[4] is
// linked to the dot T[3] before the parts are listed.
TEST(SelectStatement, DottedFieldAliasMarksItsLastPart) {
  ModelGuard guard;
  Tokens T{u"SELECT a p . q"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  auto* alias = n.Make<TLz_AliasClause>();
  T[4]->LinkToken = T[3];
  alias->AliasParts = ListOf(n, {T[2], T[4]});
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]), alias)});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(T[4]->DBObjType, dotFieldAlias);
  EXPECT_EQ(T[2]->DBObjType, dotUnknown);
}

// A root that is not a select makes Analyze return -1 and leaves Analyzed false; building the
// description then gives exactly the error text.
TEST(SelectStatement, RootOfAnotherKindFailsAndDescribesItsErrors) {
  ModelGuard guard;
  Nodes n;
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = n.Make<TLz_InsertStmt>();
  EXPECT_EQ(s.Analyze(), -1);
  EXPECT_FALSE(s.Analyzed);
  s.BuildDescSqlText();  // parses again: nothing to parse, the errors stay
  std::u16string now;
  s.GetErrorText(now);
  EXPECT_EQ(s.DescSqlText, now);

  // With no root at all Analyze also fails, and the walk yields nothing.
  TSelectSqlStatement none(dbvOracle);
  EXPECT_EQ(none.Analyze(), -1);
  EXPECT_EQ(Walked(&none), u"");  // nothing at all is walked without a raw select
}

// SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1
TEST(SelectStatement, SetOperationAnalysesItsOperands) {
  ModelGuard guard;
  // Indices: T[4] UNION and T[5] ALL join the operands T[0..3] and T[6..9]; T[10..12] are ORDER BY
  // c, used by the second half.
  Tokens T{u"SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY c"};
  Nodes n;
  auto* left = RawSelect(n, T[0]);
  left->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  left->FromNode = Holder(n, {T[2]});
  left->FromList = ListOf(n, {TableRef(n, n.Attr(T[3]))});
  auto* right = RawSelect(n, T[6]);
  right->TargetList = ListOf(n, {Target(n, Name(n, T[7]))});
  right->FromNode = Holder(n, {T[8]});
  right->FromList = ListOf(n, {TableRef(n, n.Attr(T[9]))});
  // The outer raw select has no tokens of its own; it only names the operator and points at the
  // two operand selects.
  auto* raw = n.Make<TLz_SelectStmt>();
  raw->SetOp = sotUnionAll;
  raw->SetOpToken = T[4];
  raw->SetOpAllToken = T[5];
  raw->LeftOperand = left;
  raw->RightOperand = right;

  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  // The operands become analysed statements owned by the outer one, so OwnedObjects holds 2 while
  // the outer field, table and join lists stay empty.
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.SetOpType, sotUnionAll);
  ASSERT_NE(s.LeftStmt, nullptr);
  ASSERT_NE(s.RightStmt, nullptr);
  EXPECT_TRUE(s.LeftStmt->Analyzed);
  EXPECT_EQ(s.LeftStmt->FieldList->Items(0)->GetExprText(), u"a");
  EXPECT_EQ(s.RightStmt->TableList->Items(0)->GetNameText(), u"u");
  EXPECT_EQ(s.FieldList->Count(), 0);
  EXPECT_EQ(s.TableList->Count(), 0);
  EXPECT_EQ(s.JoinList->Count(), 0);
  EXPECT_EQ(s.OwnedObjects.Count(), 2);
  // The operator is written in lower case on its own line between the two operand texts.
  EXPECT_EQ(Desc(s), u"Select a\r\nFrom t\r\nunion all\r\nSelect b\r\nFrom u");

  // With ORDER BY the list belongs to the outer select and is written once, at the end.
  raw->OrderByNode = Holder(n, {T[10], T[11]});
  auto* item = n.Make<TLz_SortGroupBy>();
  item->SortExpr = Name(n, T[12]);
  raw->SortClause = ListOf(n, {item});
  // A fresh statement is used because the raw tree gained an ORDER BY after s was analysed.
  TSelectSqlStatement ordered(dbvOracle);
  ordered.RootNode = raw;
  ASSERT_EQ(ordered.Analyze(), 0);
  const std::u16string text = Desc(ordered);
  EXPECT_EQ(text, u"Select a\r\nFrom t\r\nunion all\r\nSelect b\r\nFrom u\r\nOrder by c");
  // The sort list is not handed down to the left operand, whose OrderByList stays null.
  EXPECT_EQ(ordered.LeftStmt->OrderByList, nullptr);
  EXPECT_EQ(Walked(&ordered), u"SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY c ");
}

// Five TOP texts: "5" and "-7" read as their values; "5x", an empty text and 99999999999, which
// exceeds the 32-bit range, are each expected to leave topnumber at 0.
TEST(SelectStatement, DistinctAndTopStartTheText) {
  ModelGuard guard;
  struct Case {
    const char16_t* Number;
    int32_t Top;
  };
  for (const Case& c : {Case{u"5", 5}, Case{u"-7", -7}, Case{u"5x", 0}, Case{u"", 0},
                        Case{u"99999999999", 0}}) {
    // The same template is rebuilt each pass and only the number token's text, T[3], is replaced.
    Tokens T{u"SELECT DISTINCT TOP 5 a"};
    T[3]->Text = c.Number;
    Nodes n;
    auto* raw = RawSelect(n, T[0]);
    auto* distinct = n.Make<TLz_SelectDistinct>();
    distinct->DistinctKind = 1;
    AddTokens(distinct, {T[1]});
    raw->DistinctClause = distinct;
    auto* top = n.Make<TLzTopClause>();
    AddTokens(top, {T[2]});
    top->NumberToken = T[3];
    raw->TopClause = top;
    raw->TargetList = ListOf(n, {Target(n, Name(n, T[4]))});
    TSelectSqlStatement s(dbvMssql);
    s.RootNode = raw;
    ASSERT_EQ(s.Analyze(), 0);
    // The streamed size of the number text identifies the failing case in the report.
    EXPECT_EQ(top->topnumber, c.Top) << T[3]->Text.size();
    // Only the first 20 characters are compared because the number after TOP differs per case.
    EXPECT_EQ(Desc(s).substr(0, 20), u"Select DISTINCT TOP ");
  }
}

// A distinct node with no tokens is dropped: DistinctClause ends up null and the text shows no
// DISTINCT.
TEST(SelectStatement, EmptyDistinctNodeIsDropped) {
  ModelGuard guard;
  Tokens T{u"SELECT a"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->DistinctClause = n.Make<TLz_SelectDistinct>();
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.DistinctClause, nullptr);
  EXPECT_EQ(Desc(s), u"Select a");
}

// T[4] is ALL and T[6], T[7] are WITH RollUp; they are moved in and out of the holder's token
// slots to change the GROUP BY options.
TEST(SelectStatement, GroupByAllAndWithRollup) {
  ModelGuard guard;
  Tokens T{u"SELECT a GROUP BY ALL a WITH RollUp"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  auto* words = Holder(n, {T[2], T[3]});
  raw->GroupByOptions = words;
  raw->GroupByList = ListOf(n, {Name(n, T[5])});
  TSelectSqlStatement s(dbvMssql);
  s.RootNode = raw;

  // ALL goes into the third slot before analysis; the GROUP BY list becomes a bound exprlist
  // expression.
  words->TokenSlot3 = T[4];
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_TRUE(ModelGuard::WasBound(s.GroupByExpr));
  EXPECT_EQ(s.GroupByExpr->ExprType, Expr_exprlist);
  EXPECT_EQ(Desc(s), u"Select a\r\nGroup by \r\nall a ");

  // Changing the slots without analysing again still changes the description and the walk, so both
  // read the holder on every call.
  words->TokenSlot3 = nullptr;
  words->TokenSlot4 = T[6];
  words->TokenSlot5 = T[7];
  EXPECT_EQ(Desc(s), u"Select a\r\nGroup by a  WITH RollUp");
  EXPECT_EQ(Walked(&s), u"SELECT a GROUP BY a WITH RollUp ");
}

// Under MySQL the LIMIT clause follows ORDER BY; find equal to rfind proves LIMIT appears exactly
// once in the text.
TEST(SelectStatement, LimitFollowsOrderByOnce) {
  ModelGuard guard;
  Tokens T{u"SELECT a ORDER BY a LIMIT 10"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  raw->OrderByNode = Holder(n, {T[2], T[3]});
  auto* item = n.Make<TLz_SortGroupBy>();
  item->SortExpr = Name(n, T[4]);
  raw->SortClause = ListOf(n, {item});
  auto* limit = n.Make<TLz_SelectLimitClause>();
  limit->LimitKeyword = T[5];
  limit->CountToken = T[6];
  raw->LimitClause = limit;
  TSelectSqlStatement s(dbvMysql);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  const std::u16string text = Desc(s);
  EXPECT_EQ(text, u"Select a\r\nOrder by a \r\nLIMIT 10");
  EXPECT_EQ(text.find(u"LIMIT"), text.rfind(u"LIMIT"));
  EXPECT_EQ(Walked(&s), u"SELECT a ORDER BY a LIMIT 10 ");
}

// ( SELECT a ) ORDER BY a: the grammar moved the count into the inner one.
TEST(SelectStatement, ParenthesisedBodyClosesBeforeOrderBy) {
  ModelGuard guard;
  Tokens T{u"( SELECT a ) ORDER BY a"};
  Nodes n;
  auto* raw = RawSelect(n, T[1]);
  Parenthesise(raw, T[0], T[3]);
  raw->InnerParenCount = raw->OuterParenCount;
  raw->OuterParenCount = 0;
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[2]))});
  raw->OrderByNode = Holder(n, {T[4], T[5]});
  auto* item = n.Make<TLz_SortGroupBy>();
  item->SortExpr = Name(n, T[6]);
  raw->SortClause = ListOf(n, {item});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.InnerParenCount, 1);
  EXPECT_EQ(Desc(s), u"(Select a)\r\nOrder by a");
  EXPECT_EQ(Walked(&s), u"( SELECT a ) ORDER BY a ");

  // Without ORDER BY the inner parenthesis still closes the body: text and walk balanced.
  raw->SortClause = nullptr;
  TSelectSqlStatement bare(dbvMssql);
  bare.RootNode = raw;
  ASSERT_EQ(bare.Analyze(), 0);
  EXPECT_EQ(Desc(bare), u"(Select a)");
  EXPECT_EQ(Walked(&bare), u"( SELECT a ) ");
}

// Two Parenthesise calls nest T[1]/T[4] inside T[0]/T[5], giving an outer count of 2.
TEST(SelectStatement, OuterParenthesesAndCountsSurviveReset) {
  ModelGuard guard;
  Tokens T{u"( ( SELECT a ) )"};
  Nodes n;
  auto* raw = RawSelect(n, T[2]);
  Parenthesise(raw, T[1], T[4]);
  Parenthesise(raw, T[0], T[5]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[3]))});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(Desc(s), u"((Select a))");
  EXPECT_EQ(Walked(&s), u"( ( SELECT a ) ) ");
  s.Reset();
  // Reset keeps the outer parenthesis count, unlike the lists and root it clears.
  EXPECT_EQ(s.OuterParenCount, 2);
  raw->OuterParenCount = 5;  // taken from the raw select only while still 0
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.OuterParenCount, 2);
}

// Mixed-case direction words Desc and asc are recognised; the NULLS codes -9999 and 7 both come
// out as srnNone; a select used as a sort expression becomes a subquery item.
TEST(SelectStatement, OrderByItemsTakeDirectionNullsAndSubqueries) {
  ModelGuard guard;
  Tokens T{u"SELECT a ORDER BY a Desc NULLS LAST , b asc , c USING , d , SELECT e"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  raw->OrderByNode = Holder(n, {T[2], T[3]});
  auto sortItem = [&](TLz_Node* e, TSourceToken* dir, TSourceToken* sep, int32_t nulls) {
    auto* item = n.Make<TLz_SortGroupBy>();
    item->SortExpr = e;
    item->DirectionToken = dir;
    item->SeparatorToken = sep;
    item->NullsOrder = nulls;
    return item;
  };
  auto* first = sortItem(Name(n, T[4]), T[5], nullptr, 2);
  first->NullsGroup = Holder(n, {T[6], T[7]});
  auto* sub = RawSelect(n, T[16]);
  sub->TargetList = ListOf(n, {Target(n, Name(n, T[17]))});
  raw->SortClause = ListOf(n, {first, sortItem(Name(n, T[9]), T[10], T[8], -9999),
                               sortItem(Name(n, T[12]), T[13], T[11], 7),
                               sortItem(Name(n, T[15]), nullptr, T[14], 0),
                               sortItem(sub, nullptr, T[15], 0)});
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  TLzOrderByList* list = s.OrderByList;
  ASSERT_EQ(list->Count(), 5);
  struct Expect {
    TLzSortType Type;
    TLzSortNulls Nulls;
    TLzSortItemType Item;
  };
  const Expect expected[] = {{srtDesc, srnNullsLast, sitExpression},
                             {srtAsc, srnNone, sitExpression},
                             {srtNone, srnNone, sitExpression},  // USING, and a NULLS code of 7
                             {srtNone, srnNone, sitExpression},
                             {srtNone, srnNone, sitSubquery}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list->Items(i)->SortType, expected[i].Type);
    EXPECT_EQ(list->Items(i)->SortNulls, expected[i].Nulls);
    EXPECT_EQ(list->Items(i)->SortItemType, expected[i].Item);
  }
  // The subquery item holds its own analysed statement, owned by the outer statement together with
  // the order-by list.
  TSelectSqlStatement* subquery = list->Items(4)->sortSubquery;
  ASSERT_NE(subquery, nullptr);
  EXPECT_TRUE(subquery->Analyzed);
  EXPECT_GE(s.OwnedObjects.IndexOf(subquery), 0);
  EXPECT_GE(s.OwnedObjects.IndexOf(list), 0);
}

// T[0..4] form FOR UPDATE OF b NOWAIT, T[5..8] FOR UPDATE WAIT 5, T[9..11] FOR READ ONLY.
TEST(SelectStatement, ForUpdateClauses) {
  ModelGuard guard;
  Tokens T{u"FOR UPDATE OF b NOWAIT FOR UPDATE WAIT 5 FOR READ ONLY"};
  Nodes n;
  auto* ofCols = n.Make<TLz_for_update_clause>();
  // In every case the model's ForUpdateKind is expected to be one less than the raw kind set here:
  // 1 to 0, 3 to 2, 2 to 1.
  ofCols->ForUpdateKind = 1;
  AddTokens(ofCols, {T[0], T[1], T[2]});
  ofCols->ColumnList = ListOf(n, {Name(n, T[3])});
  ofCols->WaitOption = Holder(n, {T[4]});
  ofCols->WaitOption->TextSlot1 = u"NoWait";
  auto* wait = n.Make<TLz_for_update_clause>();
  wait->ForUpdateKind = 3;
  AddTokens(wait, {T[5], T[6]});
  wait->WaitOption = Holder(n, {T[7], T[8]});
  wait->WaitOption->TextSlot1 = u"WAIT";
  // The wait seconds come from IntSlot1, and the model reports 5 only for this WAIT case.
  wait->WaitOption->IntSlot1 = 5;
  auto* readOnly = n.Make<TLz_for_update_clause>();
  readOnly->ForUpdateKind = 2;
  AddTokens(readOnly, {T[9], T[10], T[11]});

  struct Case {
    TLz_for_update_clause* Raw;
    uint8_t Kind, Wait;
    int32_t Seconds;
    bool Columns;
  };
  // Each case shares the clause nodes built above but gets a fresh raw select and statement.
  for (const Case& c : {Case{ofCols, 0, 1, 0, true}, Case{wait, 2, 2, 5, false},
                        Case{readOnly, 1, 0, 0, false}}) {
    Tokens S{u"SELECT a"};
    auto* raw = RawSelect(n, S[0]);
    raw->TargetList = ListOf(n, {Target(n, Name(n, S[1]))});
    raw->ForUpdateClause = c.Raw;
    TSelectSqlStatement s(dbvOracle);
    s.RootNode = raw;
    ASSERT_EQ(s.Analyze(), 0);
    ASSERT_NE(s.ForUpdate, nullptr);
    EXPECT_EQ(s.ForUpdate->ForUpdateKind, c.Kind);
    EXPECT_EQ(s.ForUpdate->WaitOption, c.Wait);
    EXPECT_EQ(s.ForUpdate->WaitSeconds, c.Seconds);
    // Only the OF form has a column list; it becomes a bound qualified-name-list expression.
    EXPECT_EQ(s.ForUpdate->ColumnList != nullptr, c.Columns);
    if (c.Columns) {
      EXPECT_EQ(s.ForUpdate->ColumnList->ExprType, Expr_QualifiedNamelist);
      EXPECT_TRUE(ModelGuard::WasBound(s.ForUpdate->ColumnList));
    }
    // SourceNode points back at the raw clause it was built from.
    EXPECT_EQ(s.ForUpdate->SourceNode, c.Raw);
  }
}

// Indices: T[2..4] BULK COLLECT INTO, T[5] v, T[6] WHERE, T[8..13] START WITH b CONNECT BY c,
// T[14] HAVING, T[15] d.
TEST(SelectStatement, IntoWhereHierarchyHavingAndTrailingClauses) {
  ModelGuard guard;
  Tokens T{u"SELECT a BULK COLLECT INTO v WHERE a START WITH b CONNECT BY c HAVING d"};
  Nodes n;
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
  // The holder lists INTO before BULK COLLECT, yet the description still writes "bulk collect
  // into".
  raw->IntoNode = Holder(n, {T[4], T[2], T[3]});
  raw->IntoList = ListOf(n, {n.Ident(T[5])});
  raw->BulkCollect = 1;
  raw->WhereNode = Holder(n, {T[6]});
  raw->WhereCondition = Name(n, T[7]);
  auto* h = n.Make<TLz_hierarchial_query_clause>();
  AddTokens(h, {T[8], T[9], T[11], T[12]});
  h->StartWithFirst = 1;
  h->StartWithCondition = Name(n, T[10]);
  h->ConnectByCondition = Name(n, T[13]);
  raw->HierarchicalClause = h;
  raw->HavingNode = Holder(n, {T[14]});
  raw->HavingCondition = Name(n, T[15]);
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_TRUE(s.BulkCollect);
  // The INTO targets become an exprlist that is not bound, while WHERE, START WITH, CONNECT BY and
  // HAVING conditions are all bound.
  ASSERT_NE(s.IntoExpr, nullptr);
  EXPECT_EQ(s.IntoExpr->ExprType, Expr_exprlist);
  EXPECT_FALSE(ModelGuard::WasBound(s.IntoExpr));
  // Both hierarchy conditions are the raw nodes themselves, shared by pointer.
  EXPECT_EQ(s.StartWithCondition, h->StartWithCondition);
  EXPECT_EQ(s.ConnectByCondition, h->ConnectByCondition);
  for (TLz_Node* e : {s.WhereClause, s.StartWithCondition, s.ConnectByCondition, s.HavingCondition})
    EXPECT_TRUE(ModelGuard::WasBound(e));
  EXPECT_EQ(Desc(s),
            u"Select a\r\nbulk collect into v \r\nWhere a \r\nstart with b \r\nconnect by c "
            u"\r\nHaving d");
  s.Reset();
  EXPECT_FALSE(s.BulkCollect);
  EXPECT_EQ(s.IntoExpr, nullptr);
  EXPECT_EQ(s.HavingCondition, nullptr);
}

// MakeList with true wraps a raw select into an analysed statement; the target and FROM lists
// built with false stay raw.
TEST(SelectStatement, ParserHooksWrapRawSelectsIntoAnalysedStatements) {
  ModelGuard guard;
  Tokens T{u"SELECT a FROM t"};
  TLzCustomParser parser;
  parser.DbVendor = dbvOracle;
  auto* raw = parser.CreateNode<TLz_SelectStmt>();
  raw->Tokens->Add(T[0]);
  auto* target = parser.CreateNode<TLz_ResTarget>();
  auto* name = parser.CreateNode<TLz_Attr>();
  name->HeadToken = T[1];
  auto* e = parser.CreateNode<TLzCustomExpression>();
  e->ExprType = Expr_Attr;
  e->Operand = name;
  target->Expression = e;
  raw->TargetList = parser.MakeList(target, false);
  auto* tableName = parser.CreateNode<TLz_Attr>();
  tableName->HeadToken = T[3];
  auto* ref = parser.CreateNode<TLz_TableRef>();
  ref->TableItem = tableName;
  raw->FromList = parser.MakeList(ref, false);

  TLz_List* list = parser.MakeList(raw, true);
  auto* wrapped = dynamic_cast<TSelectSqlStatement*>(list->Items(0));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_TRUE(wrapped->Analyzed);
  EXPECT_EQ(wrapped->RootNode, raw);
  EXPECT_EQ(wrapped->TableList->Items(0)->GetNameText(), u"t");
  // Analysing it again (an operand that is already a statement) keeps its shared tree.
  EXPECT_EQ(LzStatementModelHooks.ParseAndAnalyze(wrapped, nullptr), 0);
  wrapped->Analyzed = false;
  EXPECT_EQ(LzStatementModelHooks.ParseAndAnalyze(wrapped, nullptr), 0);
  EXPECT_EQ(wrapped->RootNode, raw);
  EXPECT_EQ(wrapped->FieldList->Count(), 1);
}

}  // namespace
}  // namespace qs::ptest

namespace qs::ptest {
namespace {

// A printer that says whose it is, to show which objects ask the printer services.
class TNamePP : public TCustomPP {
public:
  // Takes the object being printed as owner, which is what PrettyText names.
  explicit TNamePP(TComponent* AOwner) : TCustomPP(AOwner) {}
  // The text is replaced outright with "printed " and the owner's class name, so a result shows
  // which object's printer ran.
  void PrettyText(std::u16string& Text) override {
    Text = u"printed ";
    Text += GetOwner()->ClassName();
  }
};

TEST(SelectModel, StartUpInstallsTheHooksAndPrintersComeFromTheServices) {
  ModelGuard guard;
  // Both hooks are cleared first, so the non-null checks show InitStatementModel installs them.
  LzStatementModelHooks.WrapSelect = nullptr;
  LzNodeServices.TableNameObjectKind = nullptr;
  InitStatementModel();
  EXPECT_NE(LzStatementModelHooks.WrapSelect, nullptr);
  EXPECT_NE(LzStatementModelHooks.ParseAndAnalyze, nullptr);
  EXPECT_NE(LzNodeServices.TableNameObjectKind, nullptr);
  EXPECT_NE(LzNodeServices.FireTableToken, nullptr);

  TLzJoin plainJoin(nullptr);
  // A join whose pretty text comes back empty had no printer.
  EXPECT_EQ(PrettyOf(&plainJoin), u"");  // no printer: the plain text
  auto make = [](TLz_Node* Owner) -> TCustomPP* { return new TNamePP(Owner); };
  // Each of the three object kinds asks its own service entry, so all three must be set for the
  // checks below.
  LzSelectModelServices.NewSelectPrinter = make;
  LzSelectModelServices.NewJoinPrinter = make;
  LzSelectModelServices.NewJoinItemPrinter = make;
  TSelectSqlStatement s(dbvOracle);
  TLzJoin join(nullptr);
  TLzJoinItem item(nullptr);
  EXPECT_EQ(PrettyOf(&s), u"printed TSelectSqlStatement");
  EXPECT_EQ(PrettyOf(&join), u"printed TLzJoin");
  EXPECT_EQ(PrettyOf(&item), u"printed TLzJoinItem");
}

TEST(SelectModel, HavingAndFieldTextsFollowThePrettyPrintingFlag) {
  ModelGuard guard;
  Tokens T{u"SELECT a , SELECT b HAVING c"};
  Nodes n;
  auto* sub = RawSelect(n, T[3]);
  sub->TargetList = ListOf(n, {Target(n, Name(n, T[4]))});
  auto* raw = RawSelect(n, T[0]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[1])), Target(n, sub, nullptr, T[2])});
  raw->HavingNode = Holder(n, {T[5]});
  // HAVING is a text expression, so its plain text is just c.
  auto* having = TextExpr(n, u"c");
  raw->HavingCondition = having;
  // The guard restores the expression printer service when the test ends.
  ServicesGuard expressions;  // takes the printer back afterwards
  LzExpressionServices.NewExpressionPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TNamePP(Owner);
  };
  TSelectSqlStatement s(dbvOracle);
  s.RootNode = raw;
  ASSERT_EQ(s.Analyze(), 0);
  EXPECT_EQ(s.GetHavingText(), u"c");
  // With PrettyPrinting set the HAVING text goes through the expression printer installed above.
  s.PrettyPrinting = 1;
  EXPECT_EQ(s.GetHavingText(), u"printed TLzCustomExpression");
  // The field texts depend on the global format options: wrapped joins the columns with a bare
  // comma, stacked with a leading comma puts ", " on the next line.
  GlobalFmtOpt->alignstyle = lsWrapped;
  EXPECT_EQ(s.GetFieldsText(), u"a,Select b");
  EXPECT_EQ(s.GetFieldsPrettyText(), u"a,Select b");
  GlobalFmtOpt->alignstyle = lsStacked;
  GlobalFmtOpt->lfc = lfcBeforeCommaWithSpace;
  EXPECT_EQ(s.GetFieldsPrettyText(), u"a\r\n, Select b");
  // Setting PrettyPrinting on the statement reaches its fields and the subselect inside a field.
  EXPECT_EQ(s.FieldList->Items(1)->SubSelect->PrettyPrinting, 1);
  EXPECT_EQ(s.FieldList->Items(0)->PrettyPrinting, 1);
}

}  // namespace
}  // namespace qs::ptest
