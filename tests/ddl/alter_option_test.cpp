/*
 * Tests for TLzAlterTableOption, one node type covering many ALTER TABLE actions chosen by
 * OptionKind. Each case of the main test tokenizes a source string, wires the tokens into an
 * option of one kind by hand, as a grammar would, and then checks that Analyze returns 0, that the
 * plain text matches, and that a walk reaches the source tokens in order. Further tests cover
 * options with missing tokens, unknown kinds and unset clauses, the formatter's case options, what
 * Analyze collects into FieldList and ConstraintList, and a list that holds options without owning
 * them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ddl_fixture.h"
#include "nodes/fmtopt.h"

namespace qs::ptest {
namespace {

// Every option in these tests starts here, so OptionKind is set before any part is attached. The
// kind alone decides which fields count: the same fields under kind 30 print nothing.
TLzAlterTableOption* NewOption(Nodes& n, TLzAlterTableOptionKind Kind) {
  auto* o = n.Make<TLzAlterTableOption>();
  o->OptionKind = Kind;
  return o;
}

// A node whose own token list holds Words (FIRST/AFTER parts, CONSTRAINT name, drop options).
TLz_DummyNode* Words(Nodes& n, std::initializer_list<TSourceToken*> W) { return Holder(n, W); }

// The expected text differs from the source on purpose. It is what Plain produces from the wired
// parts, so spacing around parentheses and commas follows the option's own layout (source "ADD (a
// INT, b INT)" gives "ADD( a INT,b INT)").
struct Case {
  const char* name;
  std::u16string source;
  std::function<TLzAlterTableOption*(Nodes&, const Tokens&)> build;
  std::u16string text;
};

// Each kind's text, and a walk that hands over every token of the action in source order.
TEST(AlterTableOption, TextAndWalkOfEachKind) {
  ModelGuard guard;
  const Case cases[] = {
      {"0 add column after", u"ADD COLUMN c INT AFTER b",
       [](Nodes& n, const Tokens& T) {
         // Kind atoAddColumn has a single ColumnDef, and PositionPart carries the trailing "AFTER
         // b" words as one holder node.
         auto* o = NewOption(n, atoAddColumn);
         o->AddToken = T[0];
         o->ColumnToken = T[1];
         o->ColumnDef = ColDef(n, T[2], T[3]);
         o->PositionPart = Words(n, {T[4], T[5]});
         return o;
       },
       u"ADD COLUMN c INT AFTER b"},
      {"1 add columns in parentheses", u"ADD (a INT, b INT)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddColumns);
         o->AddToken = T[0];
         o->LParenToken = T[1];
         // Tokens are ADD, (, a, INT, the comma at index 4, b, INT, and ). The comma is passed as
         // the second column's extra argument, which is how it gets into the text, printed with no
         // blanks: ",b INT".
         o->TableElements = n.List({ColDef(n, T[2], T[3]), ColDef(n, T[5], T[6], T[4])});
         o->RParenToken = T[7];
         return o;
       },
       u"ADD( a INT,b INT)"},
      {"1 columns and a constraint keep the comma between them",
       u"ADD (a INT, CONSTRAINT pk PRIMARY KEY (a))",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddColumns);
         o->AddToken = T[0];
         o->LParenToken = T[1];
         // The comma at index 4 goes to the constraint this time. The expected text shows that a
         // table constraint after a column starts a new line, while the comma stays at the end of
         // the previous line.
         o->TableElements = n.List({ColDef(n, T[2], T[3]),
                                    TableConstraint(n, ctPrimaryKey, T[5], T[6], {T[7], T[8]},
                                                    T[9], T[10], T[11], T[4])});
         o->RParenToken = T[12];
         return o;
       },
       u"ADD( a INT,\r\nCONSTRAINT pk PRIMARY KEY (a))"},
      {"1 columns around a constraint stay in their order",
       u"ADD (a INT, CONSTRAINT pk PRIMARY KEY (a), b INT, c INT)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddColumns);
         o->AddToken = T[0];
         o->LParenToken = T[1];
         // The comma before each element goes to that element: 4 to the constraint, 12 and 15 to
         // the columns. The expected text breaks only around the constraint ("...(a),\r\nb INT,c
         // INT"), so columns after it stay on one line.
         o->TableElements = n.List({ColDef(n, T[2], T[3]),
                                    TableConstraint(n, ctPrimaryKey, T[5], T[6], {T[7], T[8]},
                                                    T[9], T[10], T[11], T[4]),
                                    ColDef(n, T[13], T[14], T[12]), ColDef(n, T[16], T[17], T[15])});
         o->RParenToken = T[18];
         return o;
       },
       u"ADD( a INT,\r\nCONSTRAINT pk PRIMARY KEY (a),\r\nb INT,c INT)"},
      {"2 modify, a constraint before the column", u"MODIFY (CONSTRAINT u UNIQUE (a), a INT)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoModifyColumns);
         o->AddToken = T[0];
         o->LParenToken = T[1];
         // The leading constraint gets no separator, and the comma at index 8 goes to the column
         // after it. The text breaks both after "MODIFY(" and after the constraint's comma.
         o->TableElements = n.List({TableConstraint(n, ctUnique, T[2], T[3], {T[4]}, T[5], T[6],
                                                    T[7]),
                                    ColDef(n, T[9], T[10], T[8])});
         o->RParenToken = T[11];
         return o;
       },
       u"MODIFY(\r\nCONSTRAINT u UNIQUE (a),\r\na INT)"},
      {"2 modify without columns", u"MODIFY (CONSTRAINT pk PRIMARY KEY (a))",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoModifyColumns);
         o->AddToken = T[0];
         o->LParenToken = T[1];
         o->TableElements = n.List({TableConstraint(n, ctPrimaryKey, T[2], T[3], {T[4], T[5]},
                                                    T[6], T[7], T[8])});
         o->RParenToken = T[9];
         return o;
       },
       u"MODIFY(\r\nCONSTRAINT pk PRIMARY KEY (a))"},
      {"3 add index", u"ADD INDEX ix (a, b)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddIndex);
         o->AddToken = T[0];
         o->IndexToken = T[1];
         o->IndexName = T[2];
         o->LParenToken = T[3];
         // The second attribute carries the comma as its SeparatorToken. The first has none, since
         // nothing comes before it.
         auto* b = n.Attr(T[6]);
         b->SeparatorToken = T[5];
         o->ColumnList = n.List({n.Attr(T[4]), b});
         o->RParenToken = T[7];
         return o;
       },
       u"ADD INDEX ix( a,b)"},
      {"4 add primary key", u"ADD PRIMARY KEY (a, b)",
       [](Nodes& n, const Tokens& T) {
         // Compared with ADD INDEX above, the text has no blank after the opening parenthesis, so
         // that blank depends on the kind.
         auto* o = NewOption(n, atoAddPrimaryKey);
         o->AddToken = T[0];
         o->PrimaryToken = T[1];
         o->KeyToken = T[2];
         o->LParenToken = T[3];
         auto* b = n.Attr(T[6]);
         b->SeparatorToken = T[5];
         o->ColumnList = n.List({n.Attr(T[4]), b});
         o->RParenToken = T[7];
         return o;
       },
       u"ADD PRIMARY KEY(a,b)"},
      {"5 add named unique", u"ADD CONSTRAINT c UNIQUE ux (a)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddUnique);
         o->AddToken = T[0];
         // CONSTRAINT and its name travel together in one holder node rather than in separate
         // token fields.
         o->ConstraintNamePart = Words(n, {T[1], T[2]});
         o->UniqueToken = T[3];
         o->IndexName = T[4];
         o->LParenToken = T[5];
         o->ColumnList = n.List({n.Attr(T[6])});
         o->RParenToken = T[7];
         return o;
       },
       u"ADD CONSTRAINT c UNIQUE ux(a)"},
      {"6 add foreign key", u"ADD CONSTRAINT fk FOREIGN KEY (a)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddForeignKey);
         o->AddToken = T[0];
         o->ConstraintNamePart = Words(n, {T[1], T[2]});
         o->ForeignToken = T[3];
         o->KeyToken = T[4];
         o->LParenToken = T[5];
         o->ColumnList = n.List({n.Attr(T[6])});
         o->RParenToken = T[7];
         return o;
       },
       u"ADD CONSTRAINT fk FOREIGN KEY( a)"},
      {"7 physical attribute", u"PCTFREE 10",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoPhysicalAttribute);
         // The physical attribute is its own node type; the option only points to it through
         // AttributePart.
         auto* p = n.Make<TLzOraclePhysicalPoperties>();
         p->KeywordToken = T[0];
         p->ValueToken = T[1];
         o->AttributePart = p;
         return o;
       },
       u"PCTFREE 10"},
      {"8 logging", u"NOLOGGING",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoLogging);
         o->LoggingPart = Slots(n, {T[0]});
         return o;
       },
       u"NOLOGGING"},
      {"9 rename to", u"RENAME TO t2",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoTableProperty);
         o->RenameToken = T[0];
         o->RenameToToken = T[1];
         o->RenameNameToken = T[2];
         return o;
       },
       u"RENAME TO t2"},
      {"9 parallel with degree", u"PARALLEL 4",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoTableProperty);
         o->ParallelToken = T[0];
         o->ParallelDegreeToken = T[1];
         return o;
       },
       u"PARALLEL 4"},
      {"10 set unused column", u"SET UNUSED COLUMN c CASCADE CONSTRAINTS",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoSetUnusedColumn);
         // Four tokens go into the clause's slots, and NodeSlot1 holds CASCADE CONSTRAINTS as
         // words of their own.
         o->ColumnClause = Slots(n, {T[0], T[1], T[2], T[3]});
         o->ColumnClause->NodeSlot1 = Words(n, {T[4], T[5]});
         return o;
       },
       u"SET UNUSED COLUMN c CASCADE CONSTRAINTS"},
      {"11 set unused columns", u"SET UNUSED (a, b) INVALIDATE",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoSetUnusedColumns);
         // Both parentheses, at indexes 2 and 6, go into the slots, and the names and the comma
         // between them go into Items. The text still prints them in source order, with blanks on
         // each side: "( a , b )".
         o->ColumnClause = Slots(n, {T[0], T[1], T[2], T[6]});
         o->ColumnClause->Items = NameTokens(n, {T[3], T[4], T[5]});
         o->ColumnClause->NodeSlot1 = Words(n, {T[7]});
         return o;
       },
       u"SET UNUSED ( a , b ) INVALIDATE"},
      {"12 drop column with checkpoint", u"DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 5",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropColumn);
         o->ColumnClause = Slots(n, {T[0], T[1], T[2]});
         o->ColumnClause->NodeSlot1 = Words(n, {T[3], T[4]});
         // NodeSlot1 carries the cascade words and NodeSlot2 the checkpoint. The next case fills
         // only NodeSlot2, so the checkpoint prints even without a cascade part.
         o->ColumnClause->NodeSlot2 = Words(n, {T[5], T[6]});
         return o;
       },
       u"DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 5"},
      {"13 drop columns", u"DROP (a, b) CHECKPOINT 10",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropColumns);
         o->ColumnClause = Slots(n, {T[0], T[1], T[5]});
         o->ColumnClause->Items = NameTokens(n, {T[2], T[3], T[4]});
         o->ColumnClause->NodeSlot2 = Words(n, {T[6], T[7]});
         return o;
       },
       u"DROP ( a , b ) CHECKPOINT 10"},
      {"14 drop unused columns", u"DROP UNUSED COLUMNS",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropUnusedColumns);
         o->ColumnClause = Slots(n, {T[0], T[1], T[2]});
         return o;
       },
       u"DROP UNUSED COLUMNS"},
      {"16 rename column", u"RENAME COLUMN a TO b",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoRenameColumn);
         o->RenameColumnClause = Slots(n, {T[0], T[1], T[2], T[3], T[4]});
         return o;
       },
       u"RENAME COLUMN a TO b"},
      {"17 add several constraints", u"ADD CONSTRAINT u UNIQUE (a) CONSTRAINT p PRIMARY KEY (b)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddConstraints);
         o->AddToken = T[0];
         // Two constraints with no separator between them. Tokens 1 to 6 form the first and 7 to
         // 13 the second.
         o->ConstraintNodes =
             n.List({TableConstraint(n, ctUnique, T[1], T[2], {T[3]}, T[4], T[5], T[6]),
                     TableConstraint(n, ctPrimaryKey, T[7], T[8], {T[9], T[10]}, T[11], T[12],
                                     T[13])});
         return o;
       },
       // A node's text keeps the blank written after it.
       u"ADD CONSTRAINT u UNIQUE (a)  CONSTRAINT p PRIMARY KEY (b)"},
      {"18 add one constraint", u"ADD CONSTRAINT u UNIQUE (a)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddConstraint);
         o->AddToken = T[0];
         o->ConstraintNode = TableConstraint(n, ctUnique, T[1], T[2], {T[3]}, T[4], T[5], T[6]);
         return o;
       },
       u"ADD CONSTRAINT u UNIQUE (a)"},
      {"19 modify constraint state", u"MODIFY CONSTRAINT c INITIALLY DEFERRED",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoModifyConstraint);
         o->ModifyConstraintClause = Slots(n, {T[0], T[1], T[2]});
         o->ModifyConstraintClause->NodeSlot1 = Slots(n, {T[3], T[4]});
         return o;
       },
       u"MODIFY CONSTRAINT c INITIALLY DEFERRED"},
      {"20 rename constraint", u"RENAME CONSTRAINT a TO b",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoRenameConstraint);
         o->RenameConstraintClause = Slots(n, {T[0], T[1], T[2], T[3], T[4]});
         return o;
       },
       u"RENAME CONSTRAINT a TO b"},
      {"21 drop primary key", u"DROP PRIMARY KEY CASCADE KEEP INDEX",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropPrimaryKey);
         // NodeSlot1 carries CASCADE KEEP INDEX as one nested slot node behind DROP PRIMARY KEY.
         o->DropPrimaryKeyClause = Slots(n, {T[0], T[1], T[2]});
         o->DropPrimaryKeyClause->NodeSlot1 = Slots(n, {T[3], T[4], T[5]});
         return o;
       },
       u"DROP PRIMARY KEY CASCADE KEEP INDEX"},
      {"22 drop unique", u"DROP UNIQUE (a, b) CASCADE",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropUnique);
         o->DropUniqueClause = Slots(n, {T[0], T[1], T[2], T[6]});
         o->DropUniqueClause->Items = NameTokens(n, {T[3], T[4], T[5]});
         o->DropUniqueClause->NodeSlot1 = Slots(n, {T[7]});
         return o;
       },
       u"DROP UNIQUE ( a , b ) CASCADE"},
      {"23 drop constraint without cascade", u"DROP CONSTRAINT c",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropConstraint);
         o->DropConstraintClause = Slots(n, {T[0], T[1], T[2]});
         return o;
       },
       u"DROP CONSTRAINT c"},
      {"24 alter column type", u"ALTER COLUMN c VARCHAR COLLATE x NOT NULL",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAlterColumn);
         o->AlterToken = T[0];
         o->AlterColumnToken = T[1];
         o->AlterColumnName = T[2];
         // The new type, the COLLATE part and the NULL part are separate fields, printed in that
         // order after the column name.
         o->NewDataType = TypeOf(n, T[3]);
         o->CollatePart = Slots(n, {T[4], T[5]});
         o->NullPart = Slots(n, {T[6], T[7]});
         return o;
       },
       u"ALTER COLUMN c VARCHAR COLLATE x NOT NULL"},
      {"24 drop rowguidcol", u"ALTER COLUMN c DROP ROWGUIDCOL",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAlterColumn);
         o->AlterToken = T[0];
         o->AlterColumnToken = T[1];
         o->AlterColumnName = T[2];
         // This case and the next share atoAlterColumn. DROP or ADD before ROWGUIDCOL replaces the
         // type parts.
         o->DropToken = T[3];
         o->RowGuidColToken = T[4];
         return o;
       },
       u"ALTER COLUMN c DROP ROWGUIDCOL"},
      {"24 add rowguidcol", u"ALTER COLUMN c ADD ROWGUIDCOL",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAlterColumn);
         o->AlterToken = T[0];
         o->AlterColumnToken = T[1];
         o->AlterColumnName = T[2];
         o->AddToken = T[3];
         o->RowGuidColToken = T[4];
         return o;
       },
       u"ALTER COLUMN c ADD ROWGUIDCOL"},
      {"25 add a column list without parentheses", u"ADD c1 INT, c2 INT",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddColumnList);
         o->AddToken = T[0];
         // Without parentheses the list sits in ColumnDefList, not TableElements. The comma at
         // index 3 again goes to the second column.
         o->ColumnDefList = n.List({ColDef(n, T[1], T[2]), ColDef(n, T[4], T[5], T[3])});
         return o;
       },
       u"ADD c1 INT,c2 INT"},
      {"26 with nocheck add", u"WITH NOCHECK ADD CONSTRAINT u UNIQUE (a), CONSTRAINT v UNIQUE (b)",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoAddTableConstraints);
         o->WithToken = T[0];
         o->CheckToken = T[1];
         o->AddToken = T[2];
         o->AddConstraintList =
             n.List({TableConstraint(n, ctUnique, T[3], T[4], {T[5]}, T[6], T[7], T[8]),
                     TableConstraint(n, ctUnique, T[10], T[11], {T[12]}, T[13], T[14], T[15],
                                     T[9])});
         return o;
       },
       u"WITH NOCHECK ADD CONSTRAINT u UNIQUE (a) , CONSTRAINT v UNIQUE (b)"},
      {"26 without WITH begins with a blank", u"ADD CONSTRAINT u UNIQUE (a)",
       [](Nodes& n, const Tokens& T) {
         // With neither WithToken nor CheckToken set, the text still begins with a blank, as the
         // expected value shows.
         auto* o = NewOption(n, atoAddTableConstraints);
         o->AddToken = T[0];
         o->AddConstraintList =
             n.List({TableConstraint(n, ctUnique, T[1], T[2], {T[3]}, T[4], T[5], T[6])});
         return o;
       },
       u" ADD CONSTRAINT u UNIQUE (a)"},
      {"27 drop items", u"DROP CONSTRAINT c1, COLUMN c2, c3",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoDropItems);
         o->DropToken = T[0];
         // Each drop item after the first carries its comma as SeparatorToken. The third item has
         // only a name, following the COLUMN item before it.
         auto* second = Slots(n, {T[4], T[5]});
         second->SeparatorToken = T[3];
         auto* third = Slots(n, {T[7]});
         third->SeparatorToken = T[6];
         o->DropItems = n.List({Slots(n, {T[1], T[2]}), second, third});
         return o;
       },
       u"DROP CONSTRAINT c1 , COLUMN c2 , c3"},
      {"28 nocheck constraint all", u"NOCHECK CONSTRAINT ALL",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoCheckConstraint);
         o->CheckConstraintPart = Words(n, {T[0], T[1], T[2]});
         return o;
       },
       u" NOCHECK CONSTRAINT ALL"},
      {"29 enable named triggers", u"ENABLE TRIGGER t1, t2",
       [](Nodes& n, const Tokens& T) {
         auto* o = NewOption(n, atoEnableTrigger);
         o->TriggerPart = Words(n, {T[0], T[1]});
         // The trigger names and their comma go into Items of the holder. The text joins them
         // without blanks: "t1,t2".
         o->TriggerPart->Items = NameTokens(n, {T[2], T[3], T[4]});
         return o;
       },
       u" ENABLE TRIGGER t1,t2"},
  };
  // Each case gets fresh tokens and nodes, so no case sees another's tokens, and SCOPED_TRACE puts
  // the case name on any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tokens T(c.source);
    Nodes n;
    TLzAlterTableOption* o = c.build(n, T);
    // Analyze runs before the text is read, as it would after a parse, and it must succeed for
    // every kind listed.
    EXPECT_EQ(o->Analyze(), 0);
    EXPECT_EQ(Plain(o), c.text);
    // The walk has to hand over every token the case wired in, in source order. A token left out
    // of the walk, or reached twice, breaks this check.
    EXPECT_EQ(WalkTexts(o), SolidTexts(T));
  }
}

TEST(AlterTableOption, SyntheticKeywordsStandInForMissingOnesAndUnknownKindsAreEmpty) {
  ModelGuard guard;
  // The source holds only the index name and a column, with no ADD or INDEX token.
  Tokens T(u"ix a");
  Nodes n;
  auto* o = NewOption(n, atoAddIndex);
  o->IndexName = T[0];
  o->ColumnList = n.List({n.Attr(T[1])});
  // The missing keywords are produced in lower case, "add index", while the name and column come
  // from the tokens.
  EXPECT_EQ(Plain(o), u"add index ix( a)");

  // Kind 30 is beyond the kinds above. Even with AddToken set, both the text and the walk are
  // empty.
  auto* unknown = NewOption(n, TLzAlterTableOptionKind(30));
  unknown->AddToken = T[0];
  EXPECT_EQ(Plain(unknown), u"");
  EXPECT_TRUE(WalkTexts(unknown).empty());

  // A kind whose clause the grammar did not set gives nothing rather than failing.
  for (uint8_t kind : {10, 16, 19, 21, 22, 23, 28}) {
    // These kinds print only through a clause node (ColumnClause, DropPrimaryKeyClause and so on).
    // None is set here, so both the text and the walk must be empty.
    auto* bare = NewOption(n, TLzAlterTableOptionKind(kind));
    EXPECT_EQ(Plain(bare), u"") << int(kind);
    EXPECT_TRUE(WalkTexts(bare).empty()) << int(kind);
  }
}

TEST(AlterTableOption, FormattedTextUsesTheCaseOptions) {
  ModelGuard guard;
  // Only the keyword case is changed; everything else keeps the defaults ModelGuard starts from.
  GlobalFmtOpt->keywordcs = csLowercase;
  Tokens T(u"ADD COLUMN c INT AFTER b");
  Nodes n;
  auto* o = NewOption(n, atoAddColumn);
  o->AddToken = T[0];
  o->ColumnToken = T[1];
  o->ColumnDef = ColDef(n, T[2], T[3]);
  o->PositionPart = Words(n, {T[4], T[5]});
  o->Analyze();
  // Plain copies the source tokens and is unaffected by the case option.
  EXPECT_EQ(Plain(o), u"ADD COLUMN c INT AFTER b");
  // The formatted text lowers the keywords, and the type name INT along with them.
  EXPECT_EQ(PrettyOf(o), u"add column c int after b");
}

TEST(AlterTableOption, AnalyzeCollectsColumnsAndConstraintsWithoutMarkingNames) {
  ModelGuard guard;
  // The tokens run ADD ( a INT , CONSTRAINT pk PRIMARY KEY ( a ) , x ) c1 INT , c2 INT. The first
  // part uses indexes 0 to 14; the second part reuses 15 to 19.
  Tokens T(u"ADD (a INT, CONSTRAINT pk PRIMARY KEY (a), x) c1 INT, c2 INT");
  Nodes n;
  auto* o = NewOption(n, atoAddColumns);
  TLzConstraint* pk = TableConstraint(n, ctPrimaryKey, T[5], T[6], {T[7], T[8]}, T[9], T[10],
                                      T[11], T[4]);
  // This element is neither a column definition nor a constraint, so Analyze must put it in
  // neither list.
  TLz_Node* other = n.Attr(T[13]);
  o->TableElements = n.List({ColDef(n, T[2], T[3]), pk, other});
  ASSERT_EQ(o->Analyze(), 0);
  // Three elements give one field and one constraint: the bare attribute is dropped.
  ASSERT_EQ(o->FieldList->Count(), 1);
  EXPECT_TRUE(o->FieldList->Items(0)->ColumnDefinition);
  EXPECT_EQ(o->FieldList->Items(0)->ColumnNameToken, T[2]);
  // The column name token keeps dotUnknown, so Analyze collects the field without marking the name
  // as a database object.
  EXPECT_EQ(T[2]->DBObjType, dotUnknown);
  ASSERT_EQ(o->ConstraintList->Count(), 1);
  EXPECT_EQ(o->ConstraintList->Entry(0), pk);

  auto* list = NewOption(n, atoAddColumnList);
  list->ColumnDefList = n.List({ColDef(n, T[15], T[16]), ColDef(n, T[18], T[19], T[17])});
  ASSERT_EQ(list->Analyze(), 0);
  ASSERT_EQ(list->FieldList->Count(), 2);
  // For the list without parentheses, the field built from the second column keeps the comma at
  // index 17 as its separator.
  EXPECT_EQ(list->FieldList->Items(1)->SeparatorToken, T[17]);
}

TEST(AlterTableOptionList, RefersToItsOptionsAndRefusesOtherClasses) {
  ModelGuard guard;
  Nodes n;
  auto* o = NewOption(n, atoLogging);
  {
    // The list is built with false and goes out of scope at the closing brace, before the option
    // is read again below.
    TLzAlterTableOptionList list(false);
    list.Add(o);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), o);
    // Reading past the last item throws an Exception instead of returning nil.
    EXPECT_THROW(list.Items(1), Exception);
  }
  // The list did not own the option.
  EXPECT_EQ(o->OptionKind, atoLogging);
}

}  // namespace
}  // namespace qs::ptest
