/*
 * Checks the shared and raw parse nodes (constants, identifiers, ORDER BY items, START
 * WITH/CONNECT BY, LIMIT, COMPUTE and OPTION clauses) by comparing their pretty text, plain text
 * and token walk with expected strings. Nodes are built by hand over the fixture's Tokens, whose
 * T[n] counts solid tokens only, and are owned by Nodes. TWrap walks a node as its child so that
 * the node's tokens reach a plain text. Later tests check AttachSelectOptions, the node kind and
 * default slot values of each raw node class, and that nodes whose slots are all empty print and
 * walk only words of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nodes/u_nodes_constraints.h"
#include "nodes/u_parsenodes.h"
#include "parsenodes_fixture.h"

namespace qs::ptest {
namespace {

using Texts = std::vector<std::u16string>;

// ---------------------------------------------------------------------------------
// Constants

TEST(AConst, TextAndWalkByConstKind) {
  OptionsGuard guard;
  struct Case {
    uint8_t kind;
    std::u16string source;
    std::u16string pretty;
    Texts walk;
  };
  // Each row gives ConstKind and the expected output; all solid tokens go into the token list and
  // the first is also ConstToken. Kind 68 prints all three tokens but walks only the first two,
  // kind 106 sets its parentheses apart with blanks in the pretty text, and kind 99 prints and
  // walks nothing.
  const Case cases[] = {
      {55, u"42", u"42", {u"42"}},
      {174, u"'x'", u"'x'", {u"'x'"}},
      {64, u"NULL", u"NULL", {u"NULL"}},
      // A DATE literal and a bind variable with indicator keep every token.
      {105, u"DATE '2004-01-01'", u"DATE '2004-01-01'", {u"DATE", u"'2004-01-01'"}},
      {12, u":a INDICATOR :b", u":a INDICATOR :b", {u":a", u"INDICATOR", u":b"}},
      {68, u"X Y Z", u"X Y Z", {u"X", u"Y"}},
      {106, u"INTERVAL '5' YEAR(3) TO MONTH", u"INTERVAL '5' YEAR ( 3 ) TO MONTH",
       {u"INTERVAL", u"'5'", u"YEAR", u"(", u"3", u")", u"TO", u"MONTH"}},
      {99, u"X", u"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Tokens T(c.source);
    Nodes n;
    auto* k = n.Make<TLz_A_Const>();
    k->ConstKind = c.kind;
    for (int i = 0; i < T.SolidCount(); ++i) k->Tokens->Add(T[i]);
    k->ConstToken = T[0];
    EXPECT_EQ(PrettyOf(k), c.pretty);
    EXPECT_EQ(WalkTexts(k), c.walk);
  }
  Nodes n;
  auto* empty = n.Make<TLz_A_Const>();
  // One token-less node is reused with its kind changed; without tokens each of these kinds prints
  // and walks nothing.
  for (uint8_t kind : {uint8_t(55), uint8_t(12), uint8_t(68)}) {
    empty->ConstKind = kind;
    EXPECT_EQ(PrettyOf(empty), u"");
    EXPECT_TRUE(WalkTexts(empty).empty());
  }
}

TEST(Ident, TextWalkAndMarking) {
  OptionsGuard guard;
  Tokens T(u"Col t @v");
  Nodes n;
  TLz_Ident* col = n.Ident(T[0]);
  // Pretty text lower-cases the identifier as OptionsGuard sets it; plain text keeps the source's
  // case and adds a trailing blank.
  EXPECT_EQ(PrettyOf(col), u"col");
  EXPECT_EQ(PlainText(col), u"Col ");
  EXPECT_FALSE(col->IsFieldRef());
  // Marking with a null argument turns the plain identifier into a field reference.
  col->MarkObjectKinds(nullptr);
  EXPECT_TRUE(col->IsFieldRef());

  // A token already marked as a table keeps that kind, and the @v SQL variable stays unknown.
  T[1]->DBObjType = dotTable;
  n.Ident(T[1])->MarkObjectKinds(nullptr);
  EXPECT_EQ(T[1]->DBObjType, dotTable);
  n.Ident(T[2])->MarkObjectKinds(nullptr);
  EXPECT_EQ(T[2]->DBObjType, dotUnknown);
  // An identifier without a token can be marked, prints nothing and reports no field reference,
  // all without failure.
  TLz_Ident* none = n.Ident(nullptr);
  none->MarkObjectKinds(nullptr);
  EXPECT_EQ(PrettyOf(none), u"");
  EXPECT_FALSE(none->IsFieldRef());
}

// ---------------------------------------------------------------------------------
// ORDER BY items

TEST(SortGroupBy, FormattedTextAndWalk) {
  OptionsGuard guard;
  // Solid indexes: 0 a, 1 DESC, 2 NULLS, 3 LAST, 4 b, 5 USING, 6 '<'.
  Tokens T(u"a DESC NULLS LAST b USING <");
  Nodes n;
  // The NULLS holder carries IntSlot1 and its two words in its own token list; the item's
  // NullsOrder is given the same 2.
  auto* nulls = n.Make<TLz_DummyNode>();
  nulls->IntSlot1 = 2;
  nulls->Tokens->Add(T[2]);
  nulls->Tokens->Add(T[3]);

  auto* item = n.Make<TLz_SortGroupBy>();
  item->SortExpr = n.Ident(T[0]);
  item->DirectionToken = T[1];
  item->NullsOrder = 2;
  item->NullsGroup = nulls;
  EXPECT_EQ(PrettyOf(item), u"a DESC NULLS LAST");
  EXPECT_EQ(WalkTexts(item), (Texts{u"a", u"DESC", u"NULLS", u"LAST"}));

  // A sub-select sort expression is left to the ORDER BY model.
  item->SortExpr = n.Make<TLz_SelectStmt>();
  // The sub-select prints and walks nothing here, so the text starts with the blank before DESC.
  EXPECT_EQ(PrettyOf(item), u" DESC NULLS LAST");
  EXPECT_EQ(WalkTexts(item), (Texts{u"DESC", u"NULLS", u"LAST"}));

  // The NULLS holder that Oracle always makes, without words.
  auto* noNulls = n.Make<TLz_DummyNode>();
  noNulls->IntSlot1 = 0;
  auto* plain = n.Make<TLz_SortGroupBy>();
  plain->SortExpr = n.Ident(T[4]);
  plain->NullsGroup = noNulls;
  EXPECT_EQ(PrettyOf(plain), u"b");
  // -9999 is the value a fresh holder's int slots start with, as RawNodes.KindsAndDefaults checks.
  noNulls->IntSlot1 = -9999;  // a holder left unset has no words to print either
  EXPECT_EQ(PrettyOf(plain), u"b");
  EXPECT_EQ(WalkTexts(plain), Texts{u"b"});

  // USING keeps its operator.
  plain->DirectionToken = T[5];
  plain->UsingOperatorToken = T[6];
  EXPECT_EQ(PrettyOf(plain), u"b USING <");
  EXPECT_EQ(WalkTexts(plain), (Texts{u"b", u"USING", u"<"}));
}

// ---------------------------------------------------------------------------------
// START WITH / CONNECT BY

TEST(HierarchicalClause, PartsInTheOrderWrittenSecondOnItsOwnLine) {
  OptionsGuard guard;
  struct Case {
    const char* name;
    std::u16string source;
    uint8_t startWithFirst;
    std::u16string pretty;
  };
  // StartWithFirst picks which part is printed first; the second follows a "\r\n", while the plain
  // text keeps the source's single blank.
  const Case cases[] = {
      {"CONNECT BY first", u"CONNECT BY a START WITH b", 0, u"CONNECT BY a\r\nSTART WITH b"},
      {"START WITH first", u"START WITH b CONNECT BY a", 1, u"START WITH b\r\nCONNECT BY a"},
      {"lone CONNECT BY", u"CONNECT BY a", 0, u"CONNECT BY a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    auto* h = n.Make<TLz_hierarchial_query_clause>();
    h->StartWithFirst = c.startWithFirst;
    // Only the keywords go into the token list, in source order; the conditions are found by their
    // text.
    for (int i = 0; i < T.SolidCount(); ++i)
      if (T[i]->TokenType == ttKeyword) h->Tokens->Add(T[i]);
    for (int i = 0; i < T.SolidCount(); ++i) {
      if (T[i]->Text == u"a") h->ConnectByCondition = n.Ident(T[i]);
      if (T[i]->Text == u"b") h->StartWithCondition = n.Ident(T[i]);
    }
    EXPECT_EQ(PrettyOf(h), c.pretty);
    EXPECT_EQ(WalkTexts(h), SolidTexts(T));
    EXPECT_EQ(PlainText(h), c.source);
  }
}

TEST(HierarchicalClause, ConditionLinesIndentedToTheirKeywords) {
  OptionsGuard guard;
  // Only the four keywords are tokens; each condition is a plain node whose text is set to two
  // lines.
  Tokens T(u"CONNECT BY START WITH");
  Nodes n;
  auto* h = n.Make<TLz_hierarchial_query_clause>();
  for (int i = 0; i < 4; ++i) h->Tokens->Add(T[i]);
  h->ConnectByCondition = n.Make<TLz_Node>();
  h->ConnectByCondition->SetText(u"x\r\ny");
  h->StartWithCondition = n.Make<TLz_Node>();
  h->StartWithCondition->SetText(u"p\r\nq");
  // Each condition's second line is indented by 11, the width of "CONNECT BY " or "START WITH ",
  // so it stands under the condition's first line.
  EXPECT_EQ(PrettyOf(h), u"CONNECT BY x\r\n           y\r\nSTART WITH p\r\n           q");
}

// ---------------------------------------------------------------------------------
// LIMIT

TEST(SelectLimitClause, ThreeForms) {
  OptionsGuard guard;
  struct Case {
    std::u16string source;
    std::u16string pretty;
  };
  // The pretty text leaves out LIMIT: "LIMIT 10, 5" gives "10,5" with the comma glued, and the
  // OFFSET form keeps its keyword.
  const Case cases[] = {
      {u"LIMIT 5", u"5"},
      {u"LIMIT 10, 5", u"10,5"},
      {u"LIMIT 5 OFFSET 10", u"5 OFFSET 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.source.begin(), c.source.end()));
    Tokens T(c.source);
    Nodes n;
    auto* l = n.Make<TLz_SelectLimitClause>();
    l->LimitKeyword = T[0];
    // The form is told by the tokens: two solid tokens mean a count alone, a comma as token 2
    // means offset, comma, count, and anything else means count, OFFSET, offset.
    if (T.SolidCount() == 2) {
      l->CountToken = T[1];
    } else if (T[2]->Text == u",") {
      l->OffsetToken = T[1];
      l->CommaToken = T[2];
      l->CountToken = T[3];
    } else {
      l->CountToken = T[1];
      l->OffsetKeyword = T[2];
      l->OffsetToken = T[3];
    }
    EXPECT_EQ(PrettyOf(l), c.pretty);
    // The body's tokens join the text of the node that walks the clause.
    auto* wrap = n.Make<TWrap>();
    wrap->Child = l;
    // substr(6) drops "LIMIT ": the wrapped walk gives the clause body with the source's spacing
    // but not the LIMIT keyword.
    EXPECT_EQ(PlainText(wrap), c.source.substr(6));
    // The qualified name reads the base node's CommaToken, which the clause's own CommaToken
    // hides.
    EXPECT_NE(l->TLz_Node::CommaToken, nullptr);  // the synthetic comma stays the node's
  }
}

// ---------------------------------------------------------------------------------
// COMPUTE and OPTION

TEST(MssqlCompute, TextsAndWalkInSourceOrder) {
  OptionsGuard guard;
  // Solid indexes: 0 COMPUTE, 1 SUM, 2 '(', 3 a, 4 ')', 5 ',', 6 AVG, 7 '(', 8 b, 9 ')', 10 BY, 11
  // c, 12 ',', 13 d.
  Tokens T(u"COMPUTE SUM(a), AVG(b) BY c, d");
  Nodes n;
  auto* c = n.Make<TLz_MssqlCompute>();
  c->Tokens->Add(T[0]);
  c->Tokens->Add(T[10]);
  // An aggregate holder: the function name in TokenSlot1, the parentheses in its token list, the
  // argument identifier in NodeSlot1, and the comma before it, if any, as its separator.
  auto aggregate = [&](int name, TSourceToken* sep) {
    auto* h = n.Make<TLz_DummyNode>();
    h->TokenSlot1 = T[name];
    h->Tokens->Add(T[name + 1]);
    h->NodeSlot1 = n.Ident(T[name + 2]);
    h->Tokens->Add(T[name + 3]);
    h->SeparatorToken = sep;
    return h;
  };
  c->AggregateList = n.List({aggregate(1, nullptr), aggregate(6, T[5])});
  c->ByList = n.List({n.Ident(T[11]), n.Ident(T[13], T[12])});

  // Pretty and plain text both leave out COMPUTE and glue the commas, and plain text writes BY as
  // "by"; only the wrapped walk reproduces the source exactly.
  EXPECT_EQ(PrettyOf(c), u"SUM(a),AVG(b) BY c,d");
  EXPECT_EQ(PlainText(c), u"SUM(a),AVG(b) by c,d");
  EXPECT_EQ(WalkTexts(c), SolidTexts(T));
  auto* wrap = n.Make<TWrap>();
  wrap->Child = c;
  EXPECT_EQ(PlainText(wrap), u"COMPUTE SUM(a), AVG(b) BY c, d");

  // Without an aggregate list the texts start at BY, with no leading blank.
  c->AggregateList = nullptr;
  EXPECT_EQ(PrettyOf(c), u"BY c,d");
  EXPECT_EQ(PlainText(c), u"by c,d");
}

TEST(MssqlCompute, LaterLinesOfAnArgumentOrItemIndentedToWhereItStarts) {
  OptionsGuard guard;
  // Solid indexes: 0 COMPUTE, 1 Sum, 2 '(', 3 ')', 4 ',', 5 AVG, 6 '(', 7 ')', 8 BY, 9 c, 10 ','.
  Tokens T(u"COMPUTE Sum ( ) , AVG ( ) BY c ,");
  Nodes n;
  auto* c = n.Make<TLz_MssqlCompute>();
  c->Tokens->Add(T[0]);
  c->Tokens->Add(T[8]);
  auto twoLines = [&](const std::u16string& text, TSourceToken* sep = nullptr) {
    auto* node = n.Make<TLz_Node>();
    node->SetText(text);
    node->SeparatorToken = sep;
    return node;
  };
  // Here the argument is a separate node, so the parentheses are the two tokens right after the
  // name.
  auto aggregate = [&](int name, TLz_Node* argument, TSourceToken* sep) {
    auto* h = n.Make<TLz_DummyNode>();
    h->TokenSlot1 = T[name];
    h->Tokens->Add(T[name + 1]);
    h->NodeSlot1 = argument;
    h->Tokens->Add(T[name + 2]);
    h->SeparatorToken = sep;
    return h;
  };
  c->AggregateList = n.List({aggregate(1, twoLines(u"x\r\ny"), nullptr),
                             aggregate(5, twoLines(u"p\r\nq"), T[4])});
  c->ByList = n.List({n.Ident(T[9]), twoLines(u"m\r\nn", T[10])});
  // An argument's later lines stand under its first; each aggregate and BY item is indented
  // to the column where it starts. After an aggregate over two lines the next one starts a
  // line of its own at the list's column, not where the first one ended.
  EXPECT_EQ(PrettyOf(c), u"sum(x\r\n    y)\r\n,AVG(p\r\n     q) BY c,m\r\n  n");
  // Plain text differs only in keeping the name "Sum" as written.
  EXPECT_EQ(PlainText(c), u"Sum(x\r\n    y)\r\n,AVG(p\r\n     q) by c,m\r\n  n");
}

TEST(MssqlOptionClause, TextsAndWalk) {
  OptionsGuard guard;
  // Hints start at solid tokens 2, 5 and 8, each a word and its argument; the commas at 4 and 7
  // become the separators of the second and third hints.
  Tokens T(u"OPTION (FAST 10, MAXDOP 2, ROBUST PLAN)");
  Nodes n;
  auto* o = n.Make<TLz_MssqlOptionClause>();
  o->OptionToken = T[0];
  o->LeftParenToken = T[1];
  o->RightParenToken = T[10];
  o->HintList = n.Make<TLz_List>();
  for (int first : {2, 5, 8}) {
    auto* h = n.Make<TLz_DummyNode>();
    h->TokenSlot1 = T[first];
    h->TokenSlot2 = T[first + 1];
    if (first > 2) h->SeparatorToken = T[first - 1];
    o->HintList->Add(h);
  }
  // Both texts glue each comma to the hint before it; only the wrapped walk keeps the source's
  // blanks.
  EXPECT_EQ(PrettyOf(o), u"OPTION (FAST 10,MAXDOP 2,ROBUST PLAN)");
  EXPECT_EQ(PlainText(o), u"OPTION (FAST 10,MAXDOP 2,ROBUST PLAN)");
  EXPECT_EQ(WalkTexts(o), SolidTexts(T));
  auto* wrap = n.Make<TWrap>();
  wrap->Child = o;
  EXPECT_EQ(PlainText(wrap), u"OPTION (FAST 10, MAXDOP 2, ROBUST PLAN)");
}

// ---------------------------------------------------------------------------------
// Plain text of the clause nodes reproduces the source, comments included

TEST(ClauseNodes, PlainTextReproducesTheSourceOfTheirTokens) {
  OptionsGuard guard;
  struct Case {
    const char* name;
    std::u16string source;
    std::function<TLz_Node*(Nodes&, const Tokens&)> build;
  };
  // Each source has comments, blanks or a line break between or after the node's tokens, and the
  // wrapped plain text must keep all of them.
  const Case cases[] = {
      {"constant", u"DATE /*d*/ '2004-01-01' -- x\r\n",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* k = n.Make<TLz_A_Const>();
         // Kind 105 with both tokens in the list, as in the constant test above.
         k->ConstKind = 105;
         k->Tokens->Add(T[0]);
         k->Tokens->Add(T[1]);
         k->ConstToken = T[1];
         return k;
       }},
      {"sort item", u"a /*s*/ DESC NULLS FIRST ",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* s = n.Make<TLz_SortGroupBy>();
         s->SortExpr = n.Ident(T[0]);
         s->DirectionToken = T[1];
         s->NullsGroup = n.Make<TLz_DummyNode>();
         s->NullsGroup->IntSlot1 = 1;
         s->NullsGroup->Tokens->Add(T[2]);
         s->NullsGroup->Tokens->Add(T[3]);
         return s;
       }},
      {"limit", u"5 /*n*/ OFFSET 10",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         // This source has no LIMIT keyword, so it starts at the count.
         auto* l = n.Make<TLz_SelectLimitClause>();
         l->CountToken = T[0];
         l->OffsetKeyword = T[1];
         l->OffsetToken = T[2];
         return l;
       }},
      {"option", u"OPTION ( /*h*/ FAST 10)",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* o = n.Make<TLz_MssqlOptionClause>();
         o->OptionToken = T[0];
         o->LeftParenToken = T[1];
         auto* h = n.Make<TLz_DummyNode>();
         h->TokenSlot1 = T[2];
         h->TokenSlot2 = T[3];
         o->HintList = n.List({h});
         o->RightParenToken = T[4];
         return o;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    auto* wrap = n.Make<TWrap>();
    wrap->Child = c.build(n, T);
    EXPECT_EQ(PlainText(wrap), c.source);
  }
}

// ---------------------------------------------------------------------------------
// Attaching ORDER BY, FOR UPDATE and LIMIT

std::u16string AttachFailure(TLz_SelectStmt* s, TLz_List* sort, TLz_for_update_clause* forUpdate,
                             TLz_SelectLimitClause* limit) {
  // Returns the exception's message, or an empty string when the attach succeeds.
  try {
    AttachSelectOptions(s, sort, forUpdate, limit, nullptr);
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"";
}

TEST(AttachSelectOptions, StoresEachClauseOnceAndKeepsTheFirst) {
  Nodes n;
  auto* s = n.Make<TLz_SelectStmt>();
  TLz_List* order1 = n.Make<TLz_List>();
  TLz_List* order2 = n.Make<TLz_List>();
  auto* for1 = n.Make<TLz_for_update_clause>();
  auto* for2 = n.Make<TLz_for_update_clause>();
  auto* limit1 = n.Make<TLz_SelectLimitClause>();
  auto* limit2 = n.Make<TLz_SelectLimitClause>();

  EXPECT_EQ(AttachFailure(s, nullptr, nullptr, limit1), u"");
  EXPECT_EQ(s->LimitClause, limit1);
  EXPECT_EQ(s->SortClause, nullptr);
  EXPECT_EQ(s->ForUpdateClause, nullptr);

  // A later call may fill clauses that are still empty without touching LIMIT.
  EXPECT_EQ(AttachFailure(s, order1, for1, nullptr), u"");
  EXPECT_EQ(s->SortClause, order1);
  EXPECT_EQ(s->ForUpdateClause, for1);
  EXPECT_EQ(s->LimitClause, limit1);

  // Each refused call leaves the clauses from the earlier attaches in place, as checked below.
  EXPECT_EQ(AttachFailure(s, order2, nullptr, nullptr), u"Multiple ORDER BY clauses not allowed");
  EXPECT_EQ(AttachFailure(s, nullptr, for2, nullptr), u"Multiple FOR UPDATE clauses not allowed");
  // A second LIMIT is refused like a second ORDER BY, so that neither is lost.
  EXPECT_EQ(AttachFailure(s, nullptr, nullptr, limit2), u"Multiple LIMIT clauses not allowed");
  EXPECT_EQ(s->SortClause, order1);
  EXPECT_EQ(s->ForUpdateClause, for1);
  EXPECT_EQ(s->LimitClause, limit1);

  // A refused attach stores none of its clauses.
  auto* fresh = n.Make<TLz_SelectStmt>();
  fresh->SortClause = order1;
  EXPECT_EQ(AttachFailure(fresh, order2, for2, limit2), u"Multiple ORDER BY clauses not allowed");
  EXPECT_EQ(fresh->ForUpdateClause, nullptr);
  EXPECT_EQ(fresh->LimitClause, nullptr);

  // With no statement there is nothing to attach to, and no exception is raised.
  EXPECT_EQ(AttachFailure(nullptr, order2, for2, limit2), u"");
}

// ---------------------------------------------------------------------------------
// Kinds and defaults that grammar actions and analysis rely on

template <class T>
TLzNodeKind KindOf(Nodes& n) {
  // The kind that a fresh node of class T reports; the node is owned by n.
  return n.Make<T>()->NodeKind;
}

TEST(RawNodes, KindsAndDefaults) {
  Nodes n;
  // Most classes report a kind of their own; TLzConstraintRefClause and TLzinsert_rest report
  // nkUnknown.
  const std::pair<TLzNodeKind, TLzNodeKind> kinds[] = {
      {KindOf<TLz_DummyNode>(n), nkDummyNode},
      {KindOf<TLz_Attr>(n), nkAttr},
      {KindOf<TLz_FuncCall>(n), nkFuncCall},
      {KindOf<TLz_AnalyticFunction>(n), nkAnalyticFunction},
      {KindOf<TLz_TypeName>(n), nkTypeName},
      {KindOf<TLz_SelectDistinct>(n), nkSelectDistinct},
      {KindOf<TLz_AliasClause>(n), nkAliasClause},
      {KindOf<TLz_JoinExpr>(n), nkJoinExpr},
      {KindOf<TLzColumnDef>(n), nkColumnDef},
      {KindOf<TLzConstraint>(n), nkConstraint},
      {KindOf<TLzConstraintRefClause>(n), nkUnknown},
      {KindOf<TLzOraclePhysicalPoperties>(n), nkOraclePhysicalProperties},
      {KindOf<TLz_SelectStmt>(n), nkSelectStmt},
      {KindOf<TLz_ResTarget>(n), nkResTarget},
      {KindOf<TLz_TableRef>(n), nkTableRef},
      {KindOf<TLz_joinqual>(n), nkJoinQual},
      {KindOf<TLz_SortGroupBy>(n), nkSortGroupBy},
      {KindOf<TLz_A_Const>(n), nkAConst},
      {KindOf<TLz_Ident>(n), nkIdent},
      {KindOf<TLz_hierarchial_query_clause>(n), nkHierarchicalQuery},
      {KindOf<TLz_for_update_clause>(n), nkForUpdate},
      {KindOf<TLz_SelectLimitClause>(n), nkSelectLimit},
      {KindOf<TLz_MssqlCompute>(n), nkMssqlCompute},
      {KindOf<TLz_MssqlOptionClause>(n), nkMssqlOptionClause},
      {KindOf<TLz_InsertStmt>(n), nkInsert},
      {KindOf<TLzinsert_rest>(n), nkUnknown},
      {KindOf<TLz_UpdateStmt>(n), nkUpdate},
      {KindOf<TLz_DeleteStmt>(n), nkDelete},
      {KindOf<TLz_CreateTableStmt>(n), nkCreateTable},
      {KindOf<TLz_DropTableStmt>(n), nkDropTable},
      {KindOf<TLz_alterTableStmt>(n), nkAlterTable},
      {KindOf<TLz_CreateViewSqlStatement>(n), nkCreateView},
      {KindOf<TLz_CreateIndexSqlStatement>(n), nkCreateIndex},
      {KindOf<TLz_DropViewSqlStatement>(n), nkDropView},
      {KindOf<TLz_DropIndexSqlStatement>(n), nkDropIndex},
      {KindOf<TLz_MergeStmt>(n), nkMerge},
  };
  for (const auto& [got, want] : kinds) EXPECT_EQ(got, want);

  auto* holder = n.Make<TLz_DummyNode>();
  // Unset int slots start at -9999 and token slots at null, while HintsFlag and IntoKeyword start
  // at 1.
  EXPECT_EQ(holder->IntSlot1, -9999);
  EXPECT_EQ(holder->IntSlot4, -9999);
  EXPECT_EQ(holder->TokenSlot(9), nullptr);
  EXPECT_EQ(n.Make<TLz_TableRef>()->HintsFlag, 1);
  EXPECT_EQ(n.Make<TLz_InsertStmt>()->IntoKeyword, 1);
  EXPECT_EQ(n.Make<TLz_SortGroupBy>()->NullsOrder, -9999);
  EXPECT_EQ(n.Make<TLz_TypeName>()->OptIntAttrs[7], -9999);
  EXPECT_EQ(n.Make<TLz_A_Const>()->IntAttrs[0], -9999);
}

TEST(RawNodes, MergeOwnsItsThreeHolders) {
  // Made outside Nodes, so the delete below is its only free; its three holders must be distinct
  // and owned by the merge.
  auto* m = CreateNodeByClass<TLz_MergeStmt>();
  // ASSERT ends the test before a null holder would be read.
  ASSERT_NE(m->MatchedPart, nullptr);
  EXPECT_NE(m->MatchedPart, m->NotMatchedPart);
  EXPECT_NE(m->NotMatchedPart, m->OnPart);
  EXPECT_EQ(m->OnPart->NodeKind, nkDummyNode);
  EXPECT_EQ(m->MatchedPart->GetOwner(), m);
  delete m;  // frees the holders (checked by the sanitizers)
}

}  // namespace
}  // namespace qs::ptest

namespace qs::ptest {
namespace {

std::string Narrow(const std::u16string& s) {
  std::string r;
  // Characters from U+0080 up become '?', so the result is plain ASCII for failure messages.
  for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

// What a node prints and walks: "AsText|PrettyText|walked tokens|first..last token", the
// walked tokens each followed by a blank, "-" for no first or last token.
std::string Printed(TLz_Node* Node) {
  // Both texts start empty, unlike with PlainText and PrettyOf, so a node that writes nothing
  // shows nothing between the bars.
  std::u16string as, pretty;
  Node->AsText(as);
  Node->PrettyText(pretty);
  std::string r = Narrow(as) + "|" + Narrow(pretty) + "|";
  for (const std::u16string& t : WalkTexts(Node)) r += Narrow(t) + " ";
  auto text = [](const TSourceToken* t) { return t ? Narrow(t->Text.str()) : std::string("-"); };
  return r + "|" + text(Node->FirstToken()) + ".." + text(Node->LastToken());
}

// What fresh nodes of each kind print: every slot is empty, so only the words a kind fixes
// may show, as tokens of the node's own.
template <class T>
std::vector<std::string> Exercise(Nodes& n, std::initializer_list<uint8_t> kinds = {0}) {
  std::vector<std::string> r;
  // One fresh node per kind, so each line shows only what that kind adds.
  for (uint8_t kind : kinds) {
    T* node = n.Make<T>();
    // Each requires-expression holds only for classes with that member, so only slots a class has
    // are set.
    if constexpr (requires { node->TypeKind; }) node->TypeKind = kind;
    if constexpr (requires { node->ConstKind; }) node->ConstKind = kind;
    if constexpr (requires { node->DistinctKind; }) node->DistinctKind = kind;
    if constexpr (requires { node->ConstraintType; }) {
      node->ConstraintType = kind;
      // Table-level, with CONSTRAINT and name cleared, so the output shows only the type's own
      // words and its empty column parentheses.
      node->IsTableLevel = 1;
      node->ConstraintToken = nullptr;
      node->NameToken = nullptr;
    }
    r.push_back(Printed(node));
  }
  return r;
}

using Lines = std::vector<std::string>;

TEST(RawNodes, EmptySlotsAreNeverUsed) {
  OptionsGuard guard;
  Nodes n;
  const std::string none = "|||-..-";  // prints nothing, walks nothing, has no tokens
  // Rows other than none show what a kind writes by itself: TLz_AnalyticFunction gives " over ( )"
  // as plain text and "over()" as pretty text, and walks over, '(' and ')'; SelectDistinct kind 2
  // writes only a blank in its pretty text; constraint kind 7 walks a token whose text is "default
  // ", hence two blanks after it in the walk column.
  const std::pair<Lines, Lines> cases[] = {
      {Exercise<TLz_DummyNode>(n), {none}},
      {Exercise<TLz_FuncCall>(n), {none}},
      {Exercise<TLz_AnalyticFunction>(n), {" over ( )|over()|over ( ) |over..)"}},
      {Exercise<TLz_TypeName>(n, {0, 64, 65, 84, 85, 86, 94}), Lines(7, none)},
      {Exercise<TLz_SelectDistinct>(n, {0, 1, 2, 3, 4, 5}),
       {none, none, "| ||-..-", none, none, none}},
      {Exercise<TLz_AliasClause>(n), {none}},
      {Exercise<TLz_JoinExpr>(n), {none}},
      {Exercise<TLzColumnDef>(n), {none}},
      {Exercise<TLzConstraint>(n, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
       {none,
        " not null| not null|not null |not..null",
        " null| null|null |null..null",
        " unique ( )| unique ( )|unique ( ) |unique..)",
        " primary key ( )| primary key ( )|primary key ( ) |primary..)",
        " foreign key ( )| foreign key ( )|foreign key ( ) |foreign..)",
        " check ( )| check ( )|check ( ) |check..)",
        " default | default |default  |default ..default ",
        none,
        " key ( )| key ( )|key ( ) |key..)",
        " auto_increment| auto_increment|auto_increment |auto_increment..auto_increment",
        " index ( )| index ( )|index ( ) |index..)",
        " identity| identity|identity |identity..identity",
        " collate| collate|collate |collate..collate"}},
      {Exercise<TLzConstraintRefClause>(n),
       {" references| references|references |references..references"}},
      {Exercise<TLzOraclePhysicalPoperties>(n), {none}},
      {Exercise<TLz_SelectStmt>(n), {none}},
      {Exercise<TLz_ResTarget>(n), {none}},
      {Exercise<TLz_TableRef>(n), {none}},
      {Exercise<TLz_joinqual>(n), {none}},
      {Exercise<TLz_SortGroupBy>(n), {none}},
      {Exercise<TLz_A_Const>(n, {12, 48, 55, 64, 67, 68, 69, 105, 106, 111, 174}),
       Lines(11, none)},
      {Exercise<TLz_Ident>(n), {none}},
      {Exercise<TLz_hierarchial_query_clause>(n), {"| ||-..-"}},
      {Exercise<TLz_for_update_clause>(n), {none}},
      {Exercise<TLz_SelectLimitClause>(n), {none}},
      {Exercise<TLz_MssqlCompute>(n), {none}},
      {Exercise<TLz_MssqlOptionClause>(n), {" | ||-..-"}},
      {Exercise<TLz_InsertStmt>(n), {none}},
      {Exercise<TLzinsert_rest>(n), {none}},
      {Exercise<TLz_UpdateStmt>(n), {none}},
      {Exercise<TLz_DeleteStmt>(n), {none}},
      {Exercise<TLz_CreateTableStmt>(n), {none}},
      {Exercise<TLz_DropTableStmt>(n), {none}},
      {Exercise<TLz_alterTableStmt>(n), {none}},
      {Exercise<TLz_CreateViewSqlStatement>(n), {none}},
      {Exercise<TLz_CreateIndexSqlStatement>(n), {none}},
      {Exercise<TLz_DropViewSqlStatement>(n), {none}},
      {Exercise<TLz_DropIndexSqlStatement>(n), {none}},
      {Exercise<TLz_MergeStmt>(n), {none}},
  };
  // The row index names the failing row, since the pairs carry no name.
  for (size_t row = 0; row < std::size(cases); ++row)
    EXPECT_EQ(cases[row].first, cases[row].second) << "row " << row;

  // Holders with empty entries in their lists: an empty entry prints only its separator.
  auto* compute = n.Make<TLz_MssqlCompute>();
  compute->AggregateList = n.List({nullptr, n.Make<TLz_DummyNode>()});
  compute->ByList = n.List({nullptr, n.Make<TLz_Ident>()});
  // The empty aggregate holder still yields "()" in plain text, and only one comma token is
  // walked, so it is both the first and the last token.
  EXPECT_EQ(Printed(compute), ",() by ,|,  ,|, |,..,");
  auto* storage = n.Make<TLz_DummyNode>();
  storage->Items = n.List({nullptr, n.Make<TLz_DummyNode>()});
  std::u16string s;
  StorageClauseText(storage, s);
  // Only the line break and indent before the second item remain, as neither item has tokens.
  EXPECT_EQ(s, u"\r\n ");
  auto* attr = n.Make<TLz_Attr>();
  // A parts list holding only null: marking and QualifierText must pass over the entry, and
  // QualifierText leaves the string empty.
  attr->Parts = n.List({nullptr});
  attr->MarkObjectKinds(nullptr);
  attr->MarkAsTable(nullptr, nullptr);
  s = u"x";
  attr->QualifierText(s);
  EXPECT_EQ(s, u"");
  EXPECT_EQ(Printed(attr), none);
}

}  // namespace
}  // namespace qs::ptest
