/*
 * Tests the shared parse-node types (data type names, qualified names, function calls with
 * analytic parts, DISTINCT, aliases, joins and constraint references) through three views:
 * formatted text from PrettyOf, plain text from PlainText, and the list of token texts from
 * WalkTexts. Each test lexes a source string into Tokens, builds nodes by hand in a Nodes set, and
 * puts tokens into node slots by index. It then compares the views with literal strings, or the
 * walk with SolidTexts(T). Some tests also check that walking or marking sets DBObjType on tokens,
 * and that printer factories installed in LzNodeServices replace a node's own text. Every test
 * opens with an OptionsGuard before it changes GlobalFmtOpt or LzNodeServices.
 */
#include <gtest/gtest.h>

#include <functional>

#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parsenodes_fixture.h"
#include "printer/custompp.h"

namespace qs::ptest {
namespace {

// ---------------------------------------------------------------------------------
// Data types: each layout's formatted text, plain text and walk

struct TypeCase {
  // The name labels the case in SCOPED_TRACE, source is lexed into the case's Tokens, and pretty
  // and plain are the expected PrettyOf and PlainText of the type node on its own.
  const char* name;
  std::u16string source;
  // Receives the case's Nodes and Tokens and returns a type whose slots point at those tokens, so
  // the walk can be compared with the source.
  std::function<TLz_TypeName*(Nodes&, const Tokens&)> build;
  std::u16string pretty;
  std::u16string plain;
};

// Makes a type node in n with only its layout kind set; each case fills just the slots its source
// has.
TLz_TypeName* NewType(Nodes& n, uint8_t kind) {
  auto* t = n.Make<TLz_TypeName>();
  t->TypeKind = kind;
  return t;
}

TEST(TypeName, EachLayoutPrintsAndWalksItsTokensInSourceOrder) {
  OptionsGuard guard;
  // Each case must use every solid token of its source, because the loop below checks that the
  // walk yields exactly SolidTexts(T).
  const TypeCase cases[] = {
      {"length and scale", u"NUMBER(10, 2)",
       [](Nodes& n, const Tokens& T) {
         // Indexes count solid tokens only: in NUMBER(10, 2) the blank after the comma takes no
         // index, so 2 is T[4] and ")" is T[5].
         auto* t = NewType(n, 0);
         t->NameToken = T[0];
         t->LParenToken = T[1];
         t->LengthToken = T[2];
         t->CommaToken = T[3];  // the grammar puts the written comma in the node's comma slot
         t->ScaleToken = T[4];
         t->RParenToken = T[5];
         return t;
       },
       u"NUMBER(10,2)", u"NUMBER(10,2)"},
      {"comments after tokens", u"NUMBER /*n*/ (10, 2) -- t\r\n",
       [](Nodes& n, const Tokens& T) {
         // The comments take no index either, so "(" is still T[1]; the formatted text keeps both
         // comments, while the node's plain text drops them.
         auto* t = NewType(n, 0);
         t->NameToken = T[0];
         t->LParenToken = T[1];
         t->LengthToken = T[2];
         t->CommaToken = T[3];
         t->ScaleToken = T[4];
         t->RParenToken = T[5];
         return t;
       },
       u"NUMBER /*n*/(10,2) -- t\r\n", u"NUMBER(10,2)"},
      {"length unit after a blank", u"VARCHAR2(10 CHAR)",
       [](Nodes& n, const Tokens& T) {
         // The length unit keeps its blank in both texts, while the blank before a scale is
         // dropped in the first case.
         auto* t = NewType(n, 0);
         t->NameToken = T[0];
         t->LParenToken = T[1];
         t->LengthToken = T[2];
         t->LengthUnitToken = T[3];
         t->RParenToken = T[4];
         return t;
       },
       u"VARCHAR2(10 CHAR)", u"VARCHAR2(10 CHAR)"},
      {"prefix, second word and further word", u"NATIONAL CHARACTER VARYING (20)",
       [](Nodes& n, const Tokens& T) {
         auto* t = NewType(n, 0);
         // The prefix word comes first in the walk, before the name and its second word.
         t->PrefixToken = T[0];
         t->NameToken = T[1];
         t->NameToken2 = T[2];
         t->LParenToken = T[3];
         t->LengthToken = T[4];
         t->RParenToken = T[5];
         return t;
       },
       u"NATIONAL CHARACTER VARYING(20)", u"NATIONAL CHARACTER VARYING(20)"},
      {"modifiers, character set and trail words with one missing",
       u"INT(11) UNSIGNED ZEROFILL CHARACTER SET utf8 WITH TIME ZONE",
       [](Nodes& n, const Tokens& T) {
         // Twelve solid tokens: INT is T[0], ")" is T[3], and WITH, TIME and ZONE are T[9] to
         // T[11].
         auto* t = NewType(n, 0);
         t->NameToken = T[0];
         t->LParenToken = T[1];
         t->LengthToken = T[2];
         t->RParenToken = T[3];
         t->ModifierToken1 = T[4];
         t->ModifierToken2 = T[5];
         t->CharSetToken1 = T[6];
         t->CharSetToken2 = T[7];
         t->CharSetToken3 = T[8];
         t->TrailToken1 = T[9];
         t->TrailToken3 = T[10];  // no LOCAL: slot 2 stays empty
         t->TrailToken4 = T[11];
         return t;
       },
       u"INT(11) UNSIGNED ZEROFILL CHARACTER SET utf8 WITH TIME ZONE",
       u"INT(11) UNSIGNED ZEROFILL CHARACTER SET utf8 WITH TIME ZONE"},
      {"interval year to month", u"INTERVAL YEAR (2) TO MONTH",
       [](Nodes& n, const Tokens& T) {
         // Interval layouts print INTERVAL and the start field before the precision parentheses,
         // then TO and the end field.
         auto* t = NewType(n, TLz_TypeName::tnIntervalYearToMonth);
         t->IntervalToken = T[0];
         t->IntervalFromToken = T[1];
         t->LParenToken = T[2];
         t->LengthToken = T[3];
         t->RParenToken = T[4];
         t->IntervalToToken = T[5];
         t->IntervalEndToken = T[6];
         return t;
       },
       u"INTERVAL YEAR(2) TO MONTH", u"INTERVAL YEAR(2) TO MONTH"},
      {"interval day to second with both precisions", u"INTERVAL DAY(2) TO SECOND (6)",
       [](Nodes& n, const Tokens& T) {
         // The end field has its own parentheses and precision in the second paren slots and the
         // scale slot.
         auto* t = NewType(n, TLz_TypeName::tnIntervalDayToSecond);
         t->IntervalToken = T[0];
         t->IntervalFromToken = T[1];
         t->LParenToken = T[2];
         t->LengthToken = T[3];
         t->RParenToken = T[4];
         t->IntervalToToken = T[5];
         t->IntervalEndToken = T[6];
         t->LParen2Token = T[7];
         t->ScaleToken = T[8];
         t->RParen2Token = T[9];
         return t;
       },
       u"INTERVAL DAY(2) TO SECOND(6)", u"INTERVAL DAY(2) TO SECOND(6)"},
      {"name with a value list", u"ENUM ('a', 'b')",
       [](Nodes& n, const Tokens& T) {
         // 'b' is passed along with the comma before it, T[3]; the formatted list drops the blank
         // after that comma.
         auto* t = NewType(n, TLz_TypeName::tnValueList);
         t->NameToken = T[0];
         t->LParenToken = T[1];
         t->Values = n.List({n.Ident(T[2]), n.Ident(T[4], T[3])});
         t->RParenToken = T[5];
         return t;
       },
       u"ENUM('a','b')", u"ENUM('a','b')"},
      {"referenced node and two tokens", u"emp.sal%TYPE",
       [](Nodes& n, const Tokens& T) {
         // The reference is the name emp.sal made of first part, separator and later parts; "%"
         // and TYPE are T[3] and T[4] in the two name slots.
         auto* t = NewType(n, TLz_TypeName::tnRefTwoTokens);
         t->RefNode = n.Attr(T[0], T[1], {T[2]});
         t->NameToken = T[3];
         t->NameToken2 = T[4];
         return t;
       },
       u"emp.sal%TYPE", u"emp.sal%TYPE"},
      {"referenced node alone", u"emp.sal",
       [](Nodes& n, const Tokens& T) {
         auto* t = NewType(n, TLz_TypeName::tnRefAlone);
         t->RefNode = n.Attr(T[0], T[1], {T[2]});
         return t;
       },
       u"emp.sal", u"emp.sal"},
      {"array suffix whose brackets the grammar kept", u"NUMBER [10]",
       [](Nodes& n, const Tokens& T) {
         // The array suffix is a value whose Token is the size and whose Tokens hold "[", size and
         // "]"; the walk still gives each token once.
         auto* t = NewType(n, 0);
         t->NameToken = T[0];
         TLzValue* v = n.Make<TLzValue>();
         v->Token = T[2];
         v->Tokens->Add(T[1]);
         v->Tokens->Add(T[2]);
         v->Tokens->Add(T[3]);
         t->ArraySuffixes = n.List({v});
         return t;
       },
       u"NUMBER[10]", u"NUMBER[10]"},
  };
  // A fresh Tokens and Nodes per case keeps marks and slots from one case out of the next.
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TLz_TypeName* t = c.build(n, T);
    EXPECT_EQ(PrettyOf(t), c.pretty);
    EXPECT_EQ(PlainText(t), c.plain);
    // The walk must yield every solid token once and in source order, so a slot filled twice or
    // left out shows up here.
    EXPECT_EQ(WalkTexts(t), SolidTexts(T));
    // Inside a parent the type contributes its tokens as written.
    auto* wrap = n.Make<TWrap>();
    // Placed under a parent, the plain text becomes the full source with blanks and comments,
    // unlike c.plain for the node alone.
    wrap->Child = t;
    EXPECT_EQ(PlainText(wrap), c.source);
  }
}

TEST(TypeName, TextsUseCaseOptionsOnlyWhenFormattedAndOverrideOnlyInPlainText) {
  OptionsGuard guard;
  Tokens T(u"varchar(10)");
  Nodes n;
  auto* t = NewType(n, 0);
  t->NameToken = T[0];
  t->LParenToken = T[1];
  t->LengthToken = T[2];
  t->RParenToken = T[3];
  // The case option changes only the formatted text; the plain text keeps the source spelling.
  GlobalFmtOpt->identifiercs = csUppercase;
  EXPECT_EQ(PrettyOf(t), u"VARCHAR(10)");
  EXPECT_EQ(PlainText(t), u"varchar(10)");
  // After SetText, PlainText returns the set text while PrettyOf still builds from the tokens.
  t->SetText(u"text");
  EXPECT_EQ(PlainText(t), u"text");
  EXPECT_EQ(PrettyOf(t), u"VARCHAR(10)");
}

TEST(TypeName, SyntheticScaleCommaAndRebuiltArraySuffix) {
  OptionsGuard guard;
  // Solid tokens: NUMBER 0, "(" 1, 10 2, 2 3, ")" 4, "[" 5, 5 6, "]" 7.
  Tokens T(u"NUMBER(10 2) [5]");
  Nodes n;
  auto* t = NewType(n, 0);
  t->NameToken = T[0];
  t->LParenToken = T[1];
  t->LengthToken = T[2];
  t->ScaleToken = T[3];  // no comma written: the node's own "," stands for it
  t->RParenToken = T[4];
  // v is made outside n, so the test deletes it itself once the checks are done.
  TLzValue* v = CreateValueNode(T[6]);  // the grammar kept only the size token
  t->ArraySuffixes = n.List({v});
  EXPECT_EQ(PrettyOf(t), u"NUMBER(10,2)[5]");
  // The node's own comma appears in the walk, but the rebuilt suffix walks only its size token,
  // even though the formatted text prints brackets around it.
  EXPECT_EQ(WalkTexts(t), (std::vector<std::u16string>{u"NUMBER", u"(", u"10", u",", u"2", u")",
                                                         u"5"}));
  delete v;
}

// Each listed kind, 0 included, gets a node with no slots filled, and all three views must come
// out empty without failing.
TEST(TypeName, LayoutsWithMissingSlotsPrintWhatIsThere) {
  OptionsGuard guard;
  Nodes n;
  for (uint8_t kind : {uint8_t(64), uint8_t(65), uint8_t(84), uint8_t(85), uint8_t(94),
                       uint8_t(0)}) {
    SCOPED_TRACE(kind);
    auto* t = NewType(n, kind);
    EXPECT_EQ(PrettyOf(t), u"");
    EXPECT_EQ(PlainText(t), u"");
    EXPECT_TRUE(WalkTexts(t).empty());
  }
}

// ---------------------------------------------------------------------------------
// Plain text of each family reproduces its source, comments included

struct SourceCase {
  // Like TypeCase, but any node may be built, and only the source is checked, through a parent.
  const char* name;
  std::u16string source;
  std::function<TLz_Node*(Nodes&, const Tokens&)> build;
};

// Each node is placed under a TWrap, whose plain text must give back the source exactly, blanks
// and comments included.
TEST(SharedNodes, PlainTextReproducesTheSourceOfTheirTokens) {
  OptionsGuard guard;
  const SourceCase cases[] = {
      {"qualified name", u"dbo. /*c*/ orders -- x\r\n",
       [](Nodes& n, const Tokens& T) -> TLz_Node* { return n.Attr(T[0], T[1], {T[2]}); }},
      {"three-part name with link", u"db . dbo .orders@ lnk ",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         // Tokens: db 0, "." 1, dbo 2, "." 3, orders 4, "@" 5, lnk 6; the second period reaches
         // the walk through orders' LinkToken.
         T[4]->LinkToken = T[3];
         TLz_Attr* a = n.Attr(T[0], T[1], {T[2], T[4]});
         a->TrailingToken = T[5];
         a->TrailingNode = n.Attr(T[6]);
         return a;
       }},
      {"chained database links", u"t@ l1 @ l2",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         // Built from the inside out: the link l1 is itself a name with its own "@ l2" trail, and
         // that name becomes the trail of t.
         TLz_Attr* inner = n.Attr(T[2]);
         inner->TrailingToken = T[3];
         inner->TrailingNode = n.Attr(T[4]);
         TLz_Attr* a = n.Attr(T[0]);
         a->TrailingToken = T[1];
         a->TrailingNode = inner;
         return a;
       }},
      {"function call with analytic part",
       u"SUM( DISTINCT a, /*2*/ b) OVER (PARTITION BY c, e ORDER BY d DESC, f) ",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* f = n.Make<TLz_FuncCall>();
         f->FuncName = n.Attr(T[0]);
         f->LParenToken = T[1];
         f->QuantifierToken = T[2];
         f->Args = n.List({n.Ident(T[3]), n.Ident(T[5], T[4])});
         f->RParenToken = T[6];
         auto* a = n.Make<TLz_AnalyticFunction>();
         a->OverToken = T[7];
         a->LParenToken = T[8];
         a->PartitionToken = T[9];
         a->ByToken = T[10];
         a->PartitionList = n.List({n.Ident(T[11]), n.Ident(T[13], T[12])});
         // The ORDER BY words go in the holder's Tokens and the sort items in its Items; the
         // second item carries the written comma T[18].
         auto* order = n.Make<TLz_DummyNode>();
         order->Tokens->Add(T[14]);
         order->Tokens->Add(T[15]);
         auto* s1 = n.Make<TLz_SortGroupBy>();
         s1->SortExpr = n.Ident(T[16]);
         s1->DirectionToken = T[17];
         auto* s2 = n.Make<TLz_SortGroupBy>();
         s2->SortExpr = n.Ident(T[19]);
         s2->SeparatorToken = T[18];
         order->Items = n.List({s1, s2});
         a->OrderPart = order;
         a->RParenToken = T[20];
         f->AnalyticPart = a;
         return f;
       }},
      {"call with token and data-type arguments", u"CONVERT(VARCHAR(10), x, 101)",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         // Tokens: CONVERT 0, "(" 1, VARCHAR 2 to ")" 5, "," 6, x 7, "," 8, 101 9, ")" 10.
         auto* f = n.Make<TLz_FuncCall>();
         f->FuncName = n.Attr(T[0]);
         f->LParenToken = T[1];
         auto* t = NewType(n, 0);
         t->NameToken = T[2];
         t->LParenToken = T[3];
         t->LengthToken = T[4];
         t->RParenToken = T[5];
         TLz_Ident* x = n.Ident(T[7], T[6]);
         // The bare token 101 is an argument by itself, so its comma rides on its LinkToken.
         T[9]->LinkToken = T[8];
         f->Args = n.List({t, x, T[9]});
         f->RParenToken = T[10];
         return f;
       }},
      {"DISTINCT ON", u"DISTINCT ON (a, /*k*/ b) ",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         // The holder's Tokens take DISTINCT, ON, "(" and ")" (T[0], T[1], T[2], T[6]); the
         // expressions between them sit in Exprs.
         auto* d = n.Make<TLz_SelectDistinct>();
         d->DistinctKind = 2;
         for (int i : {0, 1, 2, 6}) d->Tokens->Add(T[i]);
         d->Exprs = n.List({n.Ident(T[3]), n.Ident(T[5], T[4])});
         return d;
       }},
      {"alias with AS", u"AS /*x*/ t ",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* a = n.Make<TLz_AliasClause>();
         a->AsToken = T[0];
         // HasAs is set along with AsToken, as in the AliasClause test, where HasAs without a
         // token prints a made-up "as".
         a->HasAs = 1;
         a->AliasToken = T[1];
         return a;
       }},
      {"alias in parts", u"s.t",
       [](Nodes& n, const Tokens& T) -> TLz_Node* {
         auto* a = n.Make<TLz_AliasClause>();
         // The period before t is carried on t's LinkToken, so the parts list holds only the two
         // names.
         T[2]->LinkToken = T[1];
         a->AliasParts = n.List({T[0], T[2]});
         return a;
       }},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    auto* wrap = n.Make<TWrap>();
    wrap->Child = c.build(n, T);
    EXPECT_EQ(PlainText(wrap), c.source);
    // The wrapper's walk must also give every solid token once, so each slot the case filled is
    // reached through the parent.
    EXPECT_EQ(WalkTexts(wrap), SolidTexts(T));
  }
}

// Holders and raw joins are read by whoever knows their layout: they neither walk their
// tokens nor compose a text, so a parent's walk never takes their words twice.
TEST(SharedNodes, HoldersAndRawJoinsHaveNoWalkOrTextOfTheirOwn) {
  OptionsGuard guard;
  Tokens T(u"( a LEFT OUTER JOIN b )");
  Nodes n;
  auto* words = n.Make<TLz_DummyNode>();
  words->TokenSlot1 = T[2];
  words->TokenSlot2 = T[3];
  words->Tokens->Add(T[2]);
  words->Tokens->Add(T[3]);
  auto* join = n.Make<TLz_JoinExpr>();
  // Even with its parentheses, join words, JOIN token and both items filled in, the join gives
  // none of the three views.
  join->JoinType = jetNested;
  join->Tokens->Add(T[0]);
  join->Tokens->Add(T[6]);
  join->JoinWords = words;
  join->JoinToken = T[4];
  join->LeftItem = n.Attr(T[1]);
  join->RightItem = n.Attr(T[5]);
  for (TLz_Node* node : std::initializer_list<TLz_Node*>{words, join}) {
    EXPECT_TRUE(WalkTexts(node).empty());
    EXPECT_EQ(PlainText(node), u"");
    EXPECT_EQ(PrettyOf(node), u"");
  }
}

// ---------------------------------------------------------------------------------
// Names

TEST(Attr, WalkingACallMarksOnlyTheLastNamePartAsAFunction) {
  OptionsGuard guard;
  // Tokens: dbo 0, "." 1, myfunc 2, "(" 3, ")" 4, count 5; the second call has no parentheses set.
  GlobalFmtOpt->functionnamecs = csUppercase;
  Tokens T(u"dbo.myfunc() count()");
  Nodes n;
  auto* qualified = n.Make<TLz_FuncCall>();
  qualified->FuncName = n.Attr(T[0], T[1], {T[2]});
  qualified->LParenToken = T[3];
  qualified->RParenToken = T[4];
  auto* plain = n.Make<TLz_FuncCall>();
  plain->FuncName = n.Attr(T[5]);

  EXPECT_EQ(T[2]->DBObjType, dotUnknown);  // printing or building does not mark
  // Walking the call is what marks its name; PrettyOf or building the nodes alone leaves the kind
  // unknown.
  WalkTexts(qualified);
  WalkTexts(plain);
  // Only the last part of a qualified call name is marked, so the qualifier dbo keeps its kind.
  EXPECT_EQ(T[0]->DBObjType, dotUnknown);
  EXPECT_EQ(T[2]->DBObjType, dotFunction);
  EXPECT_EQ(T[5]->DBObjType, dotFunction);
  std::u16string s;
  T[2]->AsText(s);
  EXPECT_EQ(s, u"MYFUNC");  // an identifier, printed with the function-name case
  T[0]->AsText(s);
  EXPECT_EQ(s, u"dbo");

  // A name the lexer classed as a keyword takes the function-name case too.
  Tokens K(u"COUNT(x)");
  auto* keywordCall = n.Make<TLz_FuncCall>();
  keywordCall->FuncName = n.Attr(K[0]);
  WalkTexts(keywordCall);
  // The case is applied when the text is asked for, so changing the option after the walk still
  // changes the output.
  GlobalFmtOpt->functionnamecs = csLowercase;
  K[0]->AsText(s);
  EXPECT_EQ(s, u"count");
}

TEST(Attr, NameTexts) {
  OptionsGuard guard;
  // Tokens: a 0, b 1, "." 2, c 3.
  Tokens T(u"a b.c");
  Nodes n;
  TLz_Attr* one = n.Attr(T[0]);
  TLz_Attr* two = n.Attr(T[1], T[2], {T[3]});
  std::u16string s;

  // With one part, the qualifier text is empty and the object name is that part.
  one->QualifierText(s);
  EXPECT_EQ(s, u"");
  one->ObjectNameText(s);
  EXPECT_EQ(s, u"a");

  two->QualifierText(s);
  EXPECT_EQ(s, u"b");
  // SeparatorBeforeLast is the separator between the qualifier and the last part, here the only
  // period.
  EXPECT_EQ(two->SeparatorBeforeLast, T[2]);
  two->ObjectNameText(s);
  EXPECT_EQ(s, u"c");

  Tokens U(u"Db.E.f");
  TLz_Attr* abc = n.Attr(U[0], U[1], {U[2], U[4]});
  // The second period is kept on the last part's LinkToken, which is also what SeparatorBeforeLast
  // points at.
  U[4]->LinkToken = U[3];
  abc->QualifierText(s);
  EXPECT_EQ(s, u"db.E");  // printed texts, with the case options
  EXPECT_EQ(abc->SeparatorBeforeLast, U[3]);
  abc->ObjectNameText(s);
  EXPECT_EQ(s, u"f");
  U[4]->LinkToken = nullptr;  // a later part without its separator: the node's "." walks
  EXPECT_EQ(WalkTexts(abc), (std::vector<std::u16string>{u"Db", u".", u"E", u".", u"f"}));
  // The node's own period, standing in for the missing one, follows a blank in the plain text.
  EXPECT_EQ(PlainText(abc), u"Db.E .f");
  U[4]->LinkToken = U[3];
  // Switched to pretty printing, the object name follows identifiercs: f becomes F once the option
  // is uppercase.
  abc->PrettyPrinting = 1;
  GlobalFmtOpt->identifiercs = csUppercase;
  abc->ObjectNameText(s);
  EXPECT_EQ(s, u"F");

  TLz_Attr* empty = n.Attr(T[0]);
  // An empty parts list gives empty texts instead of failing.
  empty->Parts = n.Make<TLz_List>();
  empty->ObjectNameText(s);
  EXPECT_EQ(s, u"");
  empty->QualifierText(s);
  EXPECT_EQ(s, u"");
}

// Stands in for the table-kind hook: the name x is treated as a table alias, every other name as a
// table.
TLzDBObjType AliasesAreNamedX(TCustomSqlStatement*, const std::u16string& Name) {
  return Name == u"x" ? dotTableAlias : dotTable;
}

TEST(Attr, MarkObjectKinds) {
  OptionsGuard guard;
  // Tokens: a 0, x 1, "." 2, b 3, t 4, "." 5, c 6, s 7, "." 8, t 9, "." 10, d 11, @v 12, x 13, "."
  // 14, e 15.
  LzNodeServices.TableNameObjectKind = &AliasesAreNamedX;
  int dummy = 0;
  // The hook ignores its statement, so any non-null address serves to tell a given statement apart
  // from nullptr.
  auto* stmt = reinterpret_cast<TCustomSqlStatement*>(&dummy);
  Tokens T(u"a x.b t.c s.t.d @v x.e");
  Nodes n;

  TLz_Attr* one = n.Attr(T[0]);
  // A single part is marked as a field and recorded in FieldToken.
  one->MarkObjectKinds(stmt);
  EXPECT_EQ(T[0]->DBObjType, dotField);
  EXPECT_EQ(one->FieldToken, T[0]);
  EXPECT_TRUE(one->IsFieldRef());

  TLz_Attr* aliased = n.Attr(T[1], T[2], {T[3]});
  // With two parts the qualifier's kind comes from the hook, here a table alias for x, and the
  // last part is a field.
  aliased->MarkObjectKinds(stmt);
  EXPECT_EQ(T[1]->DBObjType, dotTableAlias);
  EXPECT_EQ(aliased->TableToken, T[1]);
  EXPECT_EQ(T[3]->DBObjType, dotField);

  TLz_Attr* tabled = n.Attr(T[4], T[5], {T[6]});
  tabled->MarkObjectKinds(nullptr);  // no statement: a table
  EXPECT_EQ(T[4]->DBObjType, dotTable);

  T[11]->LinkToken = T[10];
  TLz_Attr* three = n.Attr(T[7], T[8], {T[9], T[11]});
  // With three parts the middle part is the table and the last a field.
  three->MarkObjectKinds(stmt);
  EXPECT_EQ(T[7]->DBObjType, dotUnknown);  // the schema keeps its kind
  EXPECT_EQ(T[9]->DBObjType, dotTable);
  EXPECT_EQ(three->TableToken, T[9]);
  EXPECT_EQ(T[11]->DBObjType, dotField);

  TLz_Attr* var = n.Attr(T[12]);
  // A @ variable is not marked, and no field token is recorded.
  var->MarkObjectKinds(stmt);
  EXPECT_EQ(T[12]->DBObjType, dotUnknown);
  EXPECT_EQ(var->FieldToken, nullptr);

  T[13]->DBObjType = dotFunction;  // already marked: kept
  TLz_Attr* marked = n.Attr(T[13], T[14], {T[15]});
  // A qualifier that is already marked keeps its kind, and TableToken stays null, but the last
  // part is still marked as a field.
  marked->MarkObjectKinds(stmt);
  EXPECT_EQ(T[13]->DBObjType, dotFunction);
  EXPECT_EQ(marked->TableToken, nullptr);
  EXPECT_EQ(T[15]->DBObjType, dotField);

  TLz_Attr* emptyParts = n.Attr(T[0]);
  emptyParts->Parts = n.Make<TLz_List>();
  emptyParts->MarkObjectKinds(stmt);  // nothing to mark, nothing fails
  EXPECT_EQ(emptyParts->FieldToken, nullptr);
}

// One call of the table-token hook, as recorded: the node that fired it and the token it passed.
struct TableTokenEvent {
  TLzVisitedAbs* Sender;
  TSourceToken* Token;
};
// The hook is a plain function pointer with no context, so the recorder reaches the test's vector
// through this pointer; it must be set before any marking.
std::vector<TableTokenEvent>* gEvents = nullptr;

void RecordTableToken(TCustomSqlStatement*, TLzVisitedAbs* Sender, TSourceToken* Token) {
  gEvents->push_back({Sender, Token});
}

// Tokens: orders 0, dbo 1, "." 2, items 3, @t 4.
TEST(Attr, MarkAsTableFiresTheTableTokenEventOnce) {
  OptionsGuard guard;
  std::vector<TableTokenEvent> events;
  gEvents = &events;
  LzNodeServices.FireTableToken = &RecordTableToken;
  int dummy = 0;
  auto* stmt = reinterpret_cast<TCustomSqlStatement*>(&dummy);
  Tokens T(u"orders dbo.items @t");
  Nodes n;

  TLz_Attr* one = n.Attr(T[0]);
  one->MarkAsTable(stmt, nullptr);
  // A second call on the same name adds no event, and events.size() must still be 1.
  one->MarkAsTable(stmt, nullptr);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Sender, one);
  EXPECT_EQ(events[0].Token, T[0]);
  EXPECT_EQ(T[0]->DBObjType, dotTable);
  EXPECT_EQ(one->TableToken, T[0]);

  TLz_Attr* two = n.Attr(T[1], T[2], {T[3]});
  auto* table = n.Make<TLz_Node>();
  // Given a table node, that node is the sender; the token is the last part, items, and the
  // qualifier dbo stays unmarked.
  two->MarkAsTable(stmt, table);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].Sender, table);
  EXPECT_EQ(events[1].Token, T[3]);
  EXPECT_EQ(T[1]->DBObjType, dotUnknown);

  n.Attr(T[4])->MarkAsTable(stmt, nullptr);  // a SQL variable is never a table
  EXPECT_EQ(T[4]->DBObjType, dotUnknown);
  EXPECT_EQ(events.size(), 2u);
  // Cleared so a later event cannot write into this test's finished vector.
  gEvents = nullptr;
}

// ---------------------------------------------------------------------------------
// Formatted texts of the analytic part, DISTINCT and aliases

TEST(AnalyticFunction, FormattedText) {
  OptionsGuard guard;
  Nodes n;
  auto* bare = n.Make<TLz_AnalyticFunction>();
  // Without tokens the node prints and walks its own made-up words in lowercase.
  EXPECT_EQ(PrettyOf(bare), u"over()");  // the synthetic words as they were made
  EXPECT_EQ(WalkTexts(bare), (std::vector<std::u16string>{u"over", u"(", u")"}));

  // Tokens: OVER 0, "(" 1, PARTITION 2, BY 3, a 4, "," 5, b 6, ORDER 7, BY 8, c 9, DESC 10, ","
  // 11, d 12, ")" 13.
  Tokens T(u"OVER (PARTITION BY a, b ORDER BY c DESC, d)");
  auto* a = n.Make<TLz_AnalyticFunction>();
  a->OverToken = T[0];
  a->LParenToken = T[1];
  a->PartitionToken = T[2];
  a->ByToken = T[3];
  a->PartitionList = n.List({n.Ident(T[4]), n.Ident(T[6], T[5])});
  auto* order = n.Make<TLz_DummyNode>();
  order->Tokens->Add(T[7]);
  order->Tokens->Add(T[8]);
  auto* s1 = n.Make<TLz_SortGroupBy>();
  s1->SortExpr = n.Ident(T[9]);
  s1->DirectionToken = T[10];
  auto* s2 = n.Make<TLz_SortGroupBy>();
  s2->SortExpr = n.Ident(T[12]);  // no separator: the node's comma stands in
  order->Items = n.List({s1, s2});
  a->OrderPart = order;
  a->RParenToken = T[13];
  // The partition list is joined with a bare comma, the sort items with a comma and a blank.
  EXPECT_EQ(PrettyOf(a), u"OVER(PARTITION BY a,b ORDER BY c DESC, d)");
}

TEST(AnalyticFunction, EachPartAloneAndTheSortItemSeparator) {
  OptionsGuard guard;
  // The extra ";" is T[14], used only as the wrong comma slot of the second sort item.
  Tokens T(u"OVER (PARTITION BY a, b ORDER BY c DESC, d) ;");
  Nodes n;
  auto partition = [&] { return n.List({n.Ident(T[4]), n.Ident(T[6], T[5])}); };
  auto order = [&](TSourceToken* separator) {
    auto* o = n.Make<TLz_DummyNode>();
    o->Tokens->Add(T[7]);
    o->Tokens->Add(T[8]);
    auto* s1 = n.Make<TLz_SortGroupBy>();
    s1->SortExpr = n.Ident(T[9]);
    s1->DirectionToken = T[10];
    auto* s2 = n.Make<TLz_SortGroupBy>();
    s2->SortExpr = n.Ident(T[12]);
    s2->SeparatorToken = separator;
    // The item's own comma slot, pointed elsewhere, is not the list's separator.
    s2->CommaToken = T[14];
    o->Items = n.List({s1, s2});
    return o;
  };
  struct Case {
    const char* name;
    bool withPartition;
    bool withOrder;
    TSourceToken* separator;
    std::u16string pretty;
    std::vector<std::u16string> walk;
  };
  // With a written separator the comma appears in the walk; without one the formatted text still
  // prints ", " but the walk omits it.
  const Case cases[] = {
      // A blank stands before ")" after a partition list.
      {"partition only", true, false, nullptr, u"OVER(PARTITION BY a,b )",
       {u"OVER", u"(", u"PARTITION", u"BY", u"a", u",", u"b", u")"}},
      {"order only, written comma", false, true, T[11], u"OVER(ORDER BY c DESC, d)",
       {u"OVER", u"(", u"ORDER", u"BY", u"c", u"DESC", u",", u"d", u")"}},
      {"order only, no comma written", false, true, nullptr, u"OVER(ORDER BY c DESC, d)",
       {u"OVER", u"(", u"ORDER", u"BY", u"c", u"DESC", u"d", u")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // PARTITION and BY are set in every case; without a partition list they neither print nor
    // walk.
    auto* a = n.Make<TLz_AnalyticFunction>();
    a->OverToken = T[0];
    a->LParenToken = T[1];
    a->PartitionToken = T[2];
    a->ByToken = T[3];
    if (c.withPartition) a->PartitionList = partition();
    if (c.withOrder) a->OrderPart = order(c.separator);
    a->RParenToken = T[13];
    EXPECT_EQ(PrettyOf(a), c.pretty);
    EXPECT_EQ(WalkTexts(a), c.walk);
  }
}

TEST(SelectDistinct, FormattedTextByKind) {
  OptionsGuard guard;
  // Tokens: DISTINCT 0, ON 1, "(" 2, a 3, "," 4, b 5, ")" 6.
  Tokens T(u"DISTINCT ON (a, b)");
  Nodes n;
  auto* d = n.Make<TLz_SelectDistinct>();
  for (int i : {0, 1, 2, 6}) d->Tokens->Add(T[i]);
  d->Exprs = n.List({n.Ident(T[3]), n.Ident(T[5], T[4])});
  // Only kind 2 prints ON and the list; kinds 1, 3, 4 and 5 print DISTINCT, and kinds 0 and 6
  // print nothing.
  const std::pair<uint8_t, std::u16string> kinds[] = {
      {0, u""}, {1, u"DISTINCT"}, {2, u"DISTINCT ON(a,b)"}, {3, u"DISTINCT"},
      {4, u"DISTINCT"}, {5, u"DISTINCT"}, {6, u""}};
  for (const auto& [kind, text] : kinds) {
    SCOPED_TRACE(kind);
    d->DistinctKind = kind;
    EXPECT_EQ(PrettyOf(d), text);
  }
  auto* missing = n.Make<TLz_SelectDistinct>();  // kind 2 without its tokens
  missing->DistinctKind = 2;
  // Kind 2 without its tokens leaves a single blank in the formatted text and walks nothing.
  EXPECT_EQ(PrettyOf(missing), u" ");
  EXPECT_TRUE(WalkTexts(missing).empty());
}

TEST(AliasClause, TextsWithAndWithoutAs) {
  OptionsGuard guard;
  // Tokens: AS 0, t 1, s 2, "." 3, u 4.
  Tokens T(u"AS t s.u");
  Nodes n;
  auto* a = n.Make<TLz_AliasClause>();
  a->AliasToken = T[1];
  std::u16string s;
  EXPECT_EQ(PrettyOf(a), u"t");  // AS not written: only the alias
  EXPECT_EQ(WalkTexts(a), (std::vector<std::u16string>{u"t"}));
  a->HasAs = 1;
  EXPECT_EQ(PrettyOf(a), u"as t");  // the synthetic "as"
  a->AsToken = T[0];
  EXPECT_EQ(PrettyOf(a), u"AS t");
  // The alias text is the alias alone, without AS.
  a->AliasText(s);
  EXPECT_EQ(s, u"t");

  auto* parts = n.Make<TLz_AliasClause>();
  parts->AliasParts = n.List({T[2], T[4]});  // no separator on u: the node's "." stands in
  parts->AliasText(s);
  EXPECT_EQ(s, u"s.u");
  EXPECT_EQ(PrettyOf(parts), u"s.u");
  EXPECT_EQ(WalkTexts(parts), (std::vector<std::u16string>{u"s", u".", u"u"}));

  // A part held by a node without a separator is joined by the period too, not a comma.
  auto* nodePart = n.Make<TLz_AliasClause>();
  nodePart->AliasParts = n.List({T[2], n.Ident(T[4])});
  EXPECT_EQ(PrettyOf(nodePart), u"s.u");
  EXPECT_EQ(WalkTexts(nodePart), (std::vector<std::u16string>{u"s", u".", u"u"}));
}

}  // namespace
}  // namespace qs::ptest

namespace qs::ptest {
namespace {

// A printer that marks its output, standing in for the printers built with the printer area.
class TMarkPP : public TCustomPP {
public:
  // The owner becomes the printer's owner, which the printer test checks through GetOwner.
  explicit TMarkPP(TComponent* AOwner) : TCustomPP(AOwner) {}
  // Overwrites the text with a fixed marker, so a test can tell this printer's output from a
  // node's own text.
  void PrettyText(std::u16string& Text) override { Text = u"<printed>"; }
};

// Has the shape of the printer hooks in LzNodeServices and gives each new printer its node as
// owner.
TCustomPP* NewMarkPrinter(TLz_Node* Owner) { return new TMarkPP(Owner); }

TEST(Printers, NamesCallsAndReferencesUseTheInstalledPrinterElseTheirPlainText) {
  OptionsGuard guard;
  // Tokens: f 0, "(" 1, x 2, ")" 3, REFERENCES 4, t 5.
  Tokens T(u"f(x) REFERENCES t");
  {
    // These nodes are made before any hook is installed, so their formatted text is built from
    // their own tokens.
    Nodes n;
    TLz_Attr* name = n.Attr(T[0]);
    EXPECT_EQ(PrettyOf(name), u"f");
    auto* ref = n.Make<TLzConstraintRefClause>();
    ref->ReferencesToken = T[4];
    ref->RefTable = n.Attr(T[5]);
    EXPECT_EQ(PrettyOf(ref), u"REFERENCES t");
  }
  // The hooks are installed before the next nodes are made, and the call and the reference clause,
  // with no tokens filled in, still print through the marker.
  LzNodeServices.NewAttrPrinter = &NewMarkPrinter;
  LzNodeServices.NewFuncCallPrinter = &NewMarkPrinter;
  LzNodeServices.NewConstraintRefClausePrinter = &NewMarkPrinter;
  Nodes n;
  TLz_Attr* name = n.Attr(T[0]);
  auto* call = n.Make<TLz_FuncCall>();
  call->FuncName = name;
  auto* ref = n.Make<TLzConstraintRefClause>();
  for (TLz_Node* node : std::initializer_list<TLz_Node*>{name, call, ref}) {
    ASSERT_NE(node->Printer, nullptr);
    EXPECT_EQ(node->Printer->GetOwner(), node);  // freed with its node
    EXPECT_EQ(PrettyOf(node), u"<printed>");
  }
}

}  // namespace
}  // namespace qs::ptest
