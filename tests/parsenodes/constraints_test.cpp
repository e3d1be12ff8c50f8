/*
 * Checks how constraint, REFERENCES clause, constraint list, column definition and
 * physical-property nodes walk their tokens and print their plain and pretty text. Each test
 * builds tokens with the fixture's Tokens, whose T[n] counts solid tokens only, so comments and
 * blanks are skipped when picking a token. Nodes are made through Nodes, which frees them at the
 * test's end. WalkTexts gives the tokens in visiting order, PlainText the AsText result and
 * PrettyOf the PrettyText result. OptionsGuard sets upper-case keywords and lower-case identifiers
 * for each test.
 */
#include <gtest/gtest.h>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_constraints.h"
#include "parsenodes_fixture.h"

namespace qs::ptest {
namespace {

using Texts = std::vector<std::u16string>;

// Returns a constraint owned by n; tableLevel 0 makes a column constraint and 1 a table
// constraint, which decides whether the column list is walked.
TLzConstraint* NewConstraint(Nodes& n, TLzConstraintType type, uint8_t tableLevel = 0) {
  auto* c = n.Make<TLzConstraint>();
  c->ConstraintType = type;
  c->IsTableLevel = tableLevel;
  return c;
}

// ---------------------------------------------------------------------------------
// What each constraint type walks when the grammar replaced no keyword

TEST(Constraint, SyntheticKeywordsByType) {
  OptionsGuard guard;
  Tokens T(u"a, b");
  Nodes n;
  // Columns "a" and "b", with the comma T[1] as b's separator; this one list is shared by every
  // case that sets withColumns.
  TLz_List* columns = n.List({n.Ident(T[0]), n.Ident(T[2], T[1])});
  const std::u16string e = u"";  // the empty CONSTRAINT and name slots
  struct Case {
    TLzConstraintType type;
    uint8_t tableLevel;
    bool withColumns;
    Texts walk;
  };
  // A fresh constraint has no source keywords, so each walk shows the words the type adds by
  // itself, in lower case, after the same two leading entries; only table-level rows and the
  // ctIdentity row with columns go on to the column list.
  const Case cases[] = {
      {ctNone, 0, false, {e, e}},
      {ctNotNull, 0, false, {e, e, u"not", u"null"}},
      {ctNull, 0, false, {e, e, u"null"}},
      {ctUnique, 0, true, {e, e, u"unique"}},  // a column constraint walks no column list
      {ctUnique, 1, true, {e, e, u"unique", u"(", u"a", u",", u"b", u")"}},
      {ctPrimaryKey, 1, true, {e, e, u"primary", u"key", u"(", u"a", u",", u"b", u")"}},
      {ctForeignKey, 1, true, {e, e, u"foreign", u"key", u"(", u"a", u",", u"b", u")"}},
      {ctCheck, 0, false, {e, e, u"check", u"(", u")"}},
      {ctDefault, 0, false, {e, e, u"default "}},
      {ctReferences, 0, false, {e, e}},  // no REFERENCES clause: nothing more, no failure
      {ctKey, 1, true, {e, e, u"key", u"(", u"a", u",", u"b", u")"}},
      {ctAutoIncrement, 0, false, {e, e, u"auto_increment"}},
      {ctIndex, 1, true, {e, e, u"index", u"(", u"a", u",", u"b", u")"}},
      {ctIdentity, 0, false, {e, e, u"identity"}},
      {ctIdentity, 0, true, {e, e, u"identity", u"(", u"a", u",", u"b", u")"}},
      {ctCollate, 0, false, {e, e, u"collate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.type) << "/" << int(c.tableLevel));
    TLzConstraint* k = NewConstraint(n, c.type, c.tableLevel);
    if (c.withColumns) k->Columns = columns;
    EXPECT_EQ(WalkTexts(k), c.walk);
  }
}

TEST(Constraint, SyntheticTokensEachAddABlankToThePlainText) {
  OptionsGuard guard;
  Nodes n;
  // The four synthetic tokens (empty, empty, "not", "null") are each written after a blank: " " +
  // " " + " not" + " null" gives three blanks before "not".
  EXPECT_EQ(PlainText(NewConstraint(n, ctNotNull)), u"   not null");
}

// ---------------------------------------------------------------------------------
// Constraints with the source's tokens reproduce their source

TEST(Constraint, PlainTextReproducesTheSource) {
  OptionsGuard guard;
  struct Case {
    const char* name;
    std::u16string source;
    std::function<TLzConstraint*(Nodes&, const Tokens&)> build;
  };
  // Each case fills slots from the source's own tokens, so its plain text must equal the source
  // with blanks, comments and line breaks, and its walk must yield every solid token once, in
  // order.
  const Case cases[] = {
      {"named primary key with key option and index option",
       u"CONSTRAINT pk PRIMARY /*p*/ KEY CLUSTERED (a, b) ON fg ",
       [](Nodes& n, const Tokens& T) {
         // Solid indexes: 0 CONSTRAINT, 1 pk, 2 PRIMARY, 3 KEY (the block comment is not counted),
         // 4 CLUSTERED, 5 '(', 6 a, 7 ',', 8 b, 9 ')', 10 ON, 11 fg.
         TLzConstraint* c = NewConstraint(n, ctPrimaryKey, 1);
         c->ConstraintToken = T[0];
         c->NameToken = T[1];
         c->ConstraintName = T[1]->Text;
         c->PrimaryToken = T[2];
         c->KeyToken = T[3];
         c->KeyOption = T[4];
         c->LParenToken = T[5];
         c->Columns = n.List({n.Ident(T[6]), n.Ident(T[8], T[7])});
         c->RParenToken = T[9];
         c->IndexOption = n.Make<TLz_DummyNode>();
         c->IndexOption->TokenSlot1 = T[10];
         c->IndexOption->TokenSlot2 = T[11];
         return c;
       }},
      {"foreign key with every part of its REFERENCES clause",
       u"CONSTRAINT fk FOREIGN KEY k1 (a) REFERENCES t (x, y) MATCH FULL "
       u"ON DELETE CASCADE ON UPDATE SET NULL -- r\r\nDEFERRABLE",
       [](Nodes& n, const Tokens& T) {
         // Solid indexes run from 0 CONSTRAINT to 24 DEFERRABLE; the line comment and its "\r\n"
         // are not counted, so DEFERRABLE directly follows NULL at 23.
         TLzConstraint* c = NewConstraint(n, ctForeignKey, 1);
         c->ConstraintToken = T[0];
         c->NameToken = T[1];
         c->ForeignToken = T[2];
         c->KeyToken = T[3];
         c->ForeignKeyName = T[4];
         c->LParenToken = T[5];
         c->Columns = n.List({n.Ident(T[6])});
         c->RParenToken = T[7];
         auto* r = n.Make<TLzConstraintRefClause>();
         r->ReferencesToken = T[8];
         r->RefTable = n.Attr(T[9]);
         r->RefColumns = n.Make<TLz_DummyNode>();
         // The holder's own token list carries the parentheses T[10] and T[14], while its Items
         // carry x and y, y with comma T[12] as separator; ColumnList then refers to that same
         // list.
         r->RefColumns->Tokens->Add(T[10]);
         r->RefColumns->Tokens->Add(T[14]);
         r->RefColumns->Items = n.List({n.Ident(T[11]), n.Ident(T[13], T[12])});
         r->ColumnList = r->RefColumns->Items;
         r->SetMatchType(1);
         r->MatchWords = n.Make<TLz_DummyNode>();
         r->MatchWords->TokenSlot1 = T[15];
         r->MatchWords->TokenSlot2 = T[16];
         // As the next test shows, 3 walks both action groups, so all seven action words reach the
         // walk.
         r->SetRefActions(3);
         r->ActionWords = n.Make<TLz_DummyNode>();
         r->ActionWords->TokenSlot1 = T[17];
         r->ActionWords->TokenSlot2 = T[18];
         // Slots 1 to 3 carry ON DELETE CASCADE and slots 5 to 8 ON UPDATE SET NULL; slot 4 stays
         // empty.
         r->ActionWords->TokenSlot3 = T[19];
         r->ActionWords->TokenSlot5 = T[20];
         r->ActionWords->TokenSlot6 = T[21];
         r->ActionWords->TokenSlot7 = T[22];
         r->ActionWords->TokenSlot8 = T[23];
         c->SetRefClause(r);
         c->DeferralNode = n.Make<TLz_DummyNode>();
         c->DeferralNode->TokenSlot1 = T[24];
         return c;
       }},
      {"check", u"CHECK (a)",
       [](Nodes& n, const Tokens& T) {
         TLzConstraint* c = NewConstraint(n, ctCheck);
         // Clearing these drops the synthetic CONSTRAINT and name tokens of a fresh constraint,
         // each of which would add a blank and break the match with the source.
         c->ConstraintToken = nullptr;  // absent slots are passed over
         c->NameToken = nullptr;
         c->CheckToken = T[0];
         c->LParenToken = T[1];
         c->Expr = n.Ident(T[2]);
         c->RParenToken = T[3];
         return c;
       }},
      {"default with trailing parts", u"DEFAULT 0 WITH VALUES",
       [](Nodes& n, const Tokens& T) {
         TLzConstraint* c = NewConstraint(n, ctDefault);
         c->ConstraintToken = nullptr;
         c->NameToken = nullptr;
         c->DefaultToken = T[0];
         c->Expr = n.Ident(T[1]);
         // WITH and VALUES sit in the two trail slots and must be walked after the expression for
         // the walk to match the source.
         c->DefaultTrail1 = T[2];
         c->DefaultTrail2 = T[3];
         return c;
       }},
      {"collate", u"COLLATE latin1_ci",
       [](Nodes& n, const Tokens& T) {
         TLzConstraint* c = NewConstraint(n, ctCollate);
         c->ConstraintToken = nullptr;
         c->NameToken = nullptr;
         c->CollateToken = T[0];
         c->Collation = T[1];
         return c;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TLzConstraint* k = c.build(n, T);
    EXPECT_EQ(PlainText(k), c.source);
    EXPECT_EQ(WalkTexts(k), SolidTexts(T));
  }
}

TEST(ConstraintRefClause, ActionWordsWalkedByWhatIsWritten) {
  OptionsGuard guard;
  // REFERENCES is solid token 0 and the table t is token 1; the action words are tokens 2 to 8.
  Tokens T(u"REFERENCES t ON DELETE CASCADE ON UPDATE SET NULL");
  Nodes n;
  auto* r = n.Make<TLzConstraintRefClause>();
  r->RefTable = n.Attr(T[1]);
  r->ActionWords = n.Make<TLz_DummyNode>();
  r->ActionWords->TokenSlot1 = T[2];
  r->ActionWords->TokenSlot2 = T[3];
  r->ActionWords->TokenSlot3 = T[4];
  r->ActionWords->TokenSlot5 = T[5];
  r->ActionWords->TokenSlot6 = T[6];
  r->ActionWords->TokenSlot7 = T[7];
  r->ActionWords->TokenSlot8 = T[8];
  r->RefColumns = n.Make<TLz_DummyNode>();  // a holder without columns adds nothing
  // The first number goes to SetRefActions: 0 walks no action words, 1 only the group in slots 1
  // to 3, 3 both groups; the lower-case "references" is the clause's own word, since
  // ReferencesToken is not set yet.
  const std::pair<uint8_t, Texts> cases[] = {
      {0, {u"references", u"t"}},
      {1, {u"references", u"t", u"ON", u"DELETE", u"CASCADE"}},
      {3, {u"references", u"t", u"ON", u"DELETE", u"CASCADE", u"ON", u"UPDATE", u"SET", u"NULL"}},
  };
  for (const auto& [actions, walk] : cases) {
    SCOPED_TRACE(actions);
    r->SetRefActions(actions);
    EXPECT_EQ(WalkTexts(r), walk);
  }
  // The loop's last case left the actions at 3, so the pretty text includes both groups.
  r->ReferencesToken = T[0];
  EXPECT_EQ(PrettyOf(r), u"REFERENCES t ON DELETE CASCADE ON UPDATE SET NULL");

  auto* noTable = n.Make<TLzConstraintRefClause>();  // the grammar always sets it; no failure
  EXPECT_EQ(WalkTexts(noTable), Texts{u"references"});
}

// ---------------------------------------------------------------------------------
// Constraint lists

TEST(ConstraintList, WalksTheCommaAfterATableConstraintOnceAndAddsNoPlainText) {
  OptionsGuard guard;
  // Solid indexes: 0 NOT, 1 NULL, 2 UNIQUE, 3 '(', 4 a, 5 ')', 6 ',', 7 CHECK, 8 '(', 9 b, 10 ')'.
  Tokens T(u"NOT NULL UNIQUE (a), CHECK (b)");
  Nodes n;
  TLzConstraint* notNull = NewConstraint(n, ctNotNull);
  notNull->ConstraintToken = nullptr;
  notNull->NameToken = nullptr;
  notNull->NotToken = T[0];
  notNull->NullToken = T[1];
  TLzConstraint* unique = NewConstraint(n, ctUnique, 1);
  unique->ConstraintToken = nullptr;
  unique->NameToken = nullptr;
  unique->UniqueToken = T[2];
  unique->LParenToken = T[3];
  unique->Columns = n.List({n.Ident(T[4])});
  unique->RParenToken = T[5];
  TLzConstraint* check = NewConstraint(n, ctCheck, 1);
  // The comma is the check constraint's separator, so the walk reaches it through the check and
  // matches SolidTexts with the comma once.
  check->SeparatorToken = T[6];
  check->ConstraintToken = nullptr;
  check->NameToken = nullptr;
  check->CheckToken = T[7];
  check->LParenToken = T[8];
  check->Expr = n.Ident(T[9]);
  check->RParenToken = T[10];

  // Built with false, the list does not own its entries; the constraints belong to n, which frees
  // them.
  TLzConstraintList list(false);
  list.Add(notNull);
  list.Add(unique);
  list.Add(check);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(1), unique);
  EXPECT_EQ(WalkTexts(&list), SolidTexts(T));

  auto* wrap = n.Make<TWrap>();
  wrap->Child = &list;
  EXPECT_EQ(PlainText(wrap), u"");  // the plain-text visitor takes up nodes only

  EXPECT_THROW(list.Items(3), EListError);

  // A column's DEFERRABLE clause is a holder, not a constraint: walked, but not an item.
  Tokens U(u"NOT DEFERRABLE");
  auto* deferral = n.Make<TLz_DummyNode>();
  deferral->TokenSlot1 = U[0];
  deferral->TokenSlot2 = U[1];
  list.Add(deferral);
  // The holder and the null take indexes 3 and 4; Items reads each entry as a constraint and fails
  // on both with the typecast message, while Entry returns the raw entry.
  list.Add(nullptr);
  for (int32_t i : {3, 4}) {
    try {
      list.Items(i);
      ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Invalid class typecast");
    }
  }
  EXPECT_EQ(list.Entry(3), deferral);
  Texts all = SolidTexts(T);
  all.push_back(u"NOT");
  all.push_back(u"DEFERRABLE");
  EXPECT_EQ(WalkTexts(&list), all);  // an empty entry is passed over
}

TEST(ColumnDef, KeepsTheBaseWalkAndAnEmptyConstraintList) {
  OptionsGuard guard;
  Tokens T(u"c INT");
  Nodes n;
  auto* col = n.Make<TLzColumnDef>();
  col->ColumnName = T[0];
  col->Tokens->Add(T[0]);
  auto* type = n.Make<TLz_TypeName>();
  type->NameToken = T[1];
  col->SetDataType(type);
  // The column definition has a node kind of its own and starts with an empty, non-owning
  // constraint list; its plain text stays empty although the name token is in its token list.
  EXPECT_EQ(col->NodeKind, nkColumnDef);
  EXPECT_EQ(col->DataType, type);
  EXPECT_EQ(col->Constraints->Count(), 0);
  EXPECT_FALSE(col->Constraints->OwnsConstraints());
  EXPECT_EQ(PlainText(col), u"");
}

// ---------------------------------------------------------------------------------
// Physical attributes and the storage clause

TEST(StorageClause, ItemsOnePerLineWithKAndMGluedToTheirNumber) {
  OptionsGuard guard;
  // Solid indexes: 0 STORAGE, 1 '(', 13 ')'; the three-token items start at 2, 5 and 8, and
  // FREELISTS 2 at 11 has two tokens.
  Tokens T(u"STORAGE (INITIAL 64 K NEXT 1 m MAXEXTENTS 5 G FREELISTS 2)");
  Nodes n;
  auto* clause = n.Make<TLz_DummyNode>();
  clause->TokenSlot1 = T[0];
  clause->TokenSlot2 = T[1];
  clause->TokenSlot3 = T[13];
  clause->Items = n.Make<TLz_List>();
  for (int first : {2, 5, 8}) {
    auto* item = n.Make<TLz_DummyNode>();
    item->TokenSlot1 = T[first];
    item->TokenSlot2 = T[first + 1];
    item->TokenSlot3 = T[first + 2];
    clause->Items->Add(item);
  }
  auto* last = n.Make<TLz_DummyNode>();
  last->TokenSlot1 = T[11];
  last->TokenSlot2 = T[12];
  clause->Items->Add(last);

  auto* props = n.Make<TLzOraclePhysicalPoperties>();
  props->StorageClause = clause;
  const std::u16string pad(7, u' ');  // width of "STORAGE(" less one, plus JoinWithSpace's blank
  // Each later item starts a line indented by pad and a blank; K and m are glued to their number,
  // while G stays apart after a blank.
  EXPECT_EQ(PrettyOf(props), u"STORAGE(INITIAL 64K\r\n" + pad + u" NEXT 1m\r\n" + pad +
                                 u" MAXEXTENTS 5 G\r\n" + pad + u" FREELISTS 2)");
  std::u16string direct = u"(untouched)";
  // StorageClauseText replaces the string's contents rather than appending, and gives the same
  // text as the pretty text of the properties node.
  StorageClauseText(clause, direct);
  EXPECT_EQ(direct, PrettyOf(props));
  EXPECT_EQ(PlainText(props), u"STORAGE (INITIAL 64 K NEXT 1 m MAXEXTENTS 5 G FREELISTS 2)");
}

TEST(PhysicalProperties, AttributeWithAndWithoutValue) {
  OptionsGuard guard;
  Tokens T(u"PCTFREE 10");
  Nodes n;
  auto* p = n.Make<TLzOraclePhysicalPoperties>();
  p->KeywordToken = T[0];
  // With no value token only the keyword is printed, with no trailing blank.
  EXPECT_EQ(PrettyOf(p), u"PCTFREE");
  p->ValueToken = T[1];
  EXPECT_EQ(PrettyOf(p), u"PCTFREE 10");
  EXPECT_EQ(PlainText(p), u"PCTFREE 10");
  std::u16string none = u"x";
  // A null clause clears the string to empty.
  StorageClauseText(nullptr, none);
  EXPECT_EQ(none, u"");
}

}  // namespace
}  // namespace qs::ptest
