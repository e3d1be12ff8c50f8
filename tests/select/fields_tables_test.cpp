// Result fields, field lists, table references and table lists.
#include <gtest/gtest.h>

#include "select/select_fixture.h"

namespace qs::ptest {
namespace {

TEST(Field, QualifiedNameWithAlias) {
  ModelGuard guard;
  // Tokens are a(0) .(1) b(2) .(3) c(4) AS(5) x(6), so the name's head is a with parts b and c,
  // and the alias clause holds x with its AS word.
  Tokens T{u"a . b . c AS x"};
  Nodes n;
  // Links c to the dot before it; the field then reports that dot as its NameSeparatorToken and
  // splits the text there into the qualifier a.b and the name c.
  T[4]->LinkToken = T[3];
  TSelectSqlStatement s(dbvOracle);
  auto* f = new TLzField(&s);
  f->AliasClause = Alias(n, T[6], T[5]);
  auto* value = Name(n, T[0], T[1], {T[2], T[4]});
  // An Expr_Attr value makes an expression field and is handed to the binder that ModelGuard
  // records, which WasBound checks below.
  FieldFromExpression(&s, value, f);
  EXPECT_EQ(f->FieldKind, TLzField::fkExpression);
  EXPECT_TRUE(ModelGuard::WasBound(value));
  EXPECT_EQ(f->GetQualifierText(), u"a.b");
  EXPECT_EQ(f->NameSeparatorToken, T[3]);
  EXPECT_EQ(f->GetExprText(), u"c");
  EXPECT_EQ(f->GetAliasName(), u"x");
  EXPECT_EQ(f->GetAliasText(), u"AS x");
  EXPECT_EQ(Plain(f), u"a.b.c AS x");

  // A single blank hides the alias in the plain text only.
  f->SetAliasText(u" ");
  EXPECT_EQ(f->GetAliasName(), u"");
  EXPECT_EQ(Plain(f), u"a.b.c");
  // The formatted text still writes the alias from its source tokens, AS included.
  EXPECT_EQ(PrettyOf(f), u"a.b.c AS x");
  // Any other alias text replaces the alias in the plain output, written without AS, so the field
  // reads a.b.c y.
  f->SetAliasText(u"y");
  EXPECT_EQ(Plain(f), u"a.b.c y");
}

TEST(Field, ExpressionDbLinkAndSubSelectColumns) {
  ModelGuard guard;
  // Tokens are SELECT(0) k(1) cnt(2) a(3) lnk(4) SELECT(5) b(6) d(7); only some of them are used.
  Tokens T{u"SELECT k cnt a lnk SELECT b d"};
  Nodes n;
  TSelectSqlStatement s(dbvOracle);

  auto* call = new TLzField(&s);
  call->AliasClause = Alias(n, T[2]);
  // A call written as text has no qualified name, so its qualifier text is empty.
  FieldFromExpression(&s, TextExpr(n, u"count(*)"), call);
  EXPECT_EQ(call->GetQualifierText(), u"");
  EXPECT_EQ(Plain(call), u"count(*) cnt");

  auto* linked = new TLzField(&s);
  auto* name = n.Attr(T[3]);
  // An identifier trailing the name is read as a database link and printed after an @, giving
  // a@lnk.
  name->TrailingNode = n.Ident(T[4]);
  FieldFromExpression(&s, Expr(n, Expr_Attr, name), linked);
  EXPECT_EQ(linked->GetDbLinkText(), u"lnk");
  EXPECT_EQ(Plain(linked), u"a@lnk");

  auto* raw = RawSelect(n, T[5]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[6]))});
  auto* sub = new TLzField(&s);
  sub->AliasClause = Alias(n, T[7]);
  // A raw select becomes a sub-select field: the statement analyzes it and keeps it in its
  // OwnedObjects, and the plain text writes the query followed by the alias d.
  FieldFromExpression(&s, raw, sub);
  EXPECT_EQ(sub->FieldKind, TLzField::fkSubSelect);
  ASSERT_NE(sub->SubSelect, nullptr);
  EXPECT_TRUE(sub->SubSelect->Analyzed);
  EXPECT_GE(s.OwnedObjects.IndexOf(sub->SubSelect), 0);
  EXPECT_EQ(Plain(sub), u"Select b d");

  // Neither an expression nor a raw select: the field stays as it was.
  auto* other = new TLzField(&s);
  FieldFromExpression(&s, n.Ident(T[0]), other);
  EXPECT_EQ(other->FieldKind, 0);
  // AsText still writes, replacing the "(untouched)" that Plain starts with by an empty string.
  EXPECT_EQ(Plain(other), u"");
}

TEST(FieldList, ColumnDefinitionsLineUpTheirTypes) {
  ModelGuard guard;
  Tokens T{u"id , description"};
  Nodes n;
  TComponent owner;
  // Each column definition carries its comma as the separator before it, so the first has none and
  // the second has T[1].
  auto def = [&](TSourceToken* name, const char16_t* type, TSourceToken* sep) {
    auto* f = new TLzField(&owner);
    f->ColumnDefinition = true;
    f->ColumnNameToken = name;
    f->DataType = TextExpr(n, type);
    f->SeparatorToken = sep;
    return f;
  };
  TLzFieldList list(false);
  list.Add(def(T[0], u"INT", nullptr));
  list.Add(def(T[2], u"VARCHAR(20)", T[1]));

  struct Case {
    TLzListStyle Style;
    TLzLfcStyle Lfc;
    TLzAlignOption Align;
    const char16_t* Expected;
  };
  // Stacked left pads each name to the widest name plus one, so the types line up: description has
  // 11 letters, so id gets 10 blanks. A leading comma widens that column by one (11 blanks) and a
  // comma with a blank by two (12 blanks). Right alignment puts 9 blanks before id, so that both
  // names end in column 11. Wrapped writes the items on one line with no padding.
  const Case cases[] = {
      {lsStacked, lfcAfterComma, aoLeft, u"id          INT,\r\ndescription VARCHAR(20)"},
      {lsStacked, lfcBeforeComma, aoLeft, u"id           INT\r\n,description VARCHAR(20)"},
      {lsStacked, lfcBeforeCommaWithSpace, aoLeft,
       u"id            INT\r\n, description VARCHAR(20)"},
      {lsStacked, lfcAfterComma, aoRight, u"         id INT,\r\ndescription VARCHAR(20)"},
      {lsWrapped, lfcAfterComma, aoLeft, u"id INT,description VARCHAR(20)"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->ColumnDefListStyle = c.Style;
    GlobalFmtOpt->ColumnDefLfc = c.Lfc;
    GlobalFmtOpt->ColumnDefAlign = c.Align;
    // The case numbers are streamed so that a failure shows which style, comma placement and
    // alignment went wrong.
    EXPECT_EQ(PrettyOf(&list), c.Expected) << int(c.Style) << int(c.Lfc) << int(c.Align);
  }
  // An item's own plain text leaves out its separator.
  EXPECT_EQ(Plain(list.Items(1)), u"description VARCHAR(20)");
  // The walk gives only the name and separator tokens, since the types are text expressions with
  // no tokens.
  EXPECT_EQ(WalkTexts(&list), (std::vector<std::u16string>{u"id", u",", u"description"}));

  TLzFieldList empty(false);
  EXPECT_EQ(PrettyOf(&empty), u"");
  EXPECT_TRUE(WalkTexts(&empty).empty());
  // Reading past the end of a list throws instead of returning null.
  EXPECT_THROW(empty.Items(0), Exception);
}

TEST(Table, QualifiedNameWithAliasFiresEventsInOrder) {
  ModelGuard guard;
  // Tokens are dbo(0) .(1) orders(2) o(3).
  Tokens T{u"dbo . orders o"};
  Nodes n;
  TSelectSqlStatement s(dbvMssql);
  std::vector<std::u16string> events;
  // The token event is raised with the table as sender, which the dynamic_cast checks.
  s.SetOnTableToken([&](TComponent* sender, TSourceToken* tok, TCustomSqlStatement*) {
    EXPECT_NE(dynamic_cast<TLzTable*>(sender), nullptr);
    events.push_back(u"token " + tok->Text);
  });
  s.SetOnStatementTable([&](TComponent*, TCustomSqlStatement*, TLzTable* t) {
    events.push_back(u"table " + t->GetObjectName());
  });
  TLzTable* t = TableFromTableRef(&s, TableRef(n, n.Attr(T[0], T[1], {T[2]}), Alias(n, T[3])));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TableKind, TLzTable::tkName);
  EXPECT_EQ(t->GetQualifierText(), u"dbo");
  EXPECT_EQ(t->NameSeparatorToken, T[1]);
  EXPECT_EQ(t->GetObjectName(), u"orders");
  EXPECT_EQ(Plain(t), u"dbo.orders o");
  EXPECT_EQ(T[2]->DBObjType, dotTable);
  EXPECT_EQ(T[3]->DBObjType, dotTableAlias);
  // The name token is reported first, then the table to the statement, then the alias token; the
  // statement's TableList also gets the table.
  EXPECT_EQ(events, (std::vector<std::u16string>{u"token orders", u"table orders", u"token o"}));
  EXPECT_EQ(s.TableList->Items(0), t);

  // The kept name is still read after Reset while the tree lives.
  t->Reset();
  EXPECT_EQ(t->TableKind, 0);
  EXPECT_EQ(t->GetNameText(), u"");
  EXPECT_EQ(t->GetQualifierText(), u"dbo");

  // An item that is not a table ref makes no table and leaves the list at one entry.
  EXPECT_EQ(TableFromTableRef(&s, n.Attr(T[0])), nullptr);
  EXPECT_EQ(s.TableList->Count(), 1);
}

TEST(Table, HintsFunctionCallsCollectionsAndDerivedTables) {
  ModelGuard guard;
  // Tokens are t(0) WITH(1) ((2) NOLOCK(3) )(4) f(5) ((6) 1(7) ,(8) 2(9) )(10) x(11) TABLE(12)
  // ((13) e(14) )(15) SELECT(16) b(17) d(18).
  Tokens T{u"t WITH (NOLOCK) f(1,2) x TABLE(e) SELECT b d"};
  Nodes n;
  TSelectSqlStatement s(dbvMssql);

  auto* hinted = TableRef(n, n.Attr(T[0]));
  // The ref owns the two parentheses and the WITH word; the table reports HintsWithKeyword, and
  // its plain text writes a lower-case with directly before the parenthesised hints.
  AddTokens(hinted, {T[2], T[4], T[1]});
  hinted->Hints = ListOf(n, {n.Ident(T[3])});
  TLzTable* t = TableFromTableRef(&s, hinted);
  EXPECT_TRUE(t->HintsWithKeyword);
  EXPECT_EQ(Plain(t), u"t with(NOLOCK)");
  t->HintsWithKeyword = false;
  EXPECT_EQ(Plain(t), u"t (NOLOCK)");

  auto* call = TableRef(n, n.Attr(T[5]), Alias(n, T[11]));
  AddTokens(call, {T[6], T[10]});
  call->HasArgs = 1;
  // The second argument 2 carries the comma as its separator, which the plain text writes between
  // the arguments.
  call->ArgList = ListOf(n, {n.Ident(T[7]), n.Ident(T[9], T[8])});
  TLzTable* f = TableFromTableRef(&s, call);
  EXPECT_TRUE(f->IsFunctionCall);
  EXPECT_EQ(Plain(f), u"f(1,2) x");
  // The formatted text puts a blank before the argument list and before its closing parenthesis.
  EXPECT_EQ(PrettyOf(f), u"f (1,2 ) x");

  auto* collection = TableRef(n, TextExpr(n, u"e"));
  AddTokens(collection, {T[12], T[13], T[15]});
  // The flag with a text item makes a table-collection expression; the plain text writes its own
  // Table word, while the formatted text keeps the source spelling.
  collection->TableFunctionFlag = 1;
  TLzTable* c = TableFromTableRef(&s, collection);
  EXPECT_EQ(c->TableKind, TLzTable::tkExpression);
  EXPECT_EQ(Plain(c), u"Table (e)");
  EXPECT_EQ(PrettyOf(c), u"TABLE(e)");

  auto* raw = RawSelect(n, T[16]);
  raw->TargetList = ListOf(n, {Target(n, Name(n, T[17]))});
  TLzTable* derived = TableFromTableRef(&s, TableRef(n, raw, Alias(n, T[18])));
  EXPECT_EQ(derived->TableKind, TLzTable::tkSubSelect);
  ASSERT_NE(derived->SubSelect, nullptr);
  EXPECT_TRUE(derived->SubSelect->Analyzed);
  EXPECT_GE(s.OwnedObjects.IndexOf(derived->SubSelect), 0);
  EXPECT_EQ(Plain(derived), u"Select b d");
  // A derived table marks its alias token as a table alias, in the same way as a named table.
  EXPECT_EQ(T[18]->DBObjType, dotTableAlias);
}

TEST(Table, NameObjectKindTestsNamesBeforeAliases) {
  ModelGuard guard;
  Tokens T{u"x y z x2"};
  // The fourth token reads x, so the second table's alias is the first table's name.
  T[3]->Text = u"x";
  Nodes n;
  TSelectSqlStatement s(dbvOracle);
  TableFromTableRef(&s, TableRef(n, n.Attr(T[0]), Alias(n, T[1])));
  TableFromTableRef(&s, TableRef(n, n.Attr(T[2]), Alias(n, T[3])));
  struct Case {
    const char16_t* Name;
    TLzDBObjType Kind;
  };
  for (const Case& c : {Case{u"x", dotTable}, Case{u"X", dotTable}, Case{u"y", dotTableAlias},
                        Case{u"Y", dotTableAlias}, Case{u"w", dotTable}}) {
    EXPECT_EQ(TableNameObjectKind(c.Name, s.TableList.get()), c.Kind);
    // The qualified-name node asks through its service.
    EXPECT_EQ(LzNodeServices.TableNameObjectKind(&s, c.Name), c.Kind);
  }
  // With no list at all the answer is dotTable, the same as no match.
  EXPECT_EQ(TableNameObjectKind(u"x", nullptr), dotTable);
}

// The answer a search of the whole list gives: the first table whose name or alias is the
// text, its name before its alias, compared with only a-z folded.
TLzDBObjType SearchedKind(const std::u16string& Text, TLzTableList* Tables) {
  for (TLzTable* t : *Tables) {
    if (LzCompareText(Text, t->GetNameText()) == 0) return dotTable;
    if (LzCompareText(Text, t->GetAliasName()) == 0) return dotTableAlias;
  }
  // No match, an empty list included, answers dotTable.
  return dotTable;
}

TEST(Table, NameObjectKindAnswersAsASearchOfTheWholeList) {
  ModelGuard guard;
  // Names and aliases that differ in a-z case only, in the case of other letters only, that
  // one table has as its name and another as its alias, and a derived table named by its query.
  const std::vector<std::u16string> texts = {
      u"x",  u"X",       u"y",       u"xy",      u"\u00e9", u"\u00c9",  u"\u00df", u"SS",
      u"ss", u"\u0131",  u"I",       u"i",       u"[x]",    u"\"X\"",    u"x ",     u"Select b",
      u"",   u"SELECT B", u"z\u00e9", u"Z\u00c9", u"q",      u"Q"};
  Tokens T{u"SELECT b"};
  Nodes n;
  // Each new token is kept in T's list, so it lives as long as the tables that point at it.
  auto token = [&](const std::u16string& Text) {
    TSourceToken* t = NewSourceToken(nullptr, Text, ttIdentifier, 0, 0, 1, 1);
    T.List.Add(t);
    return t;
  };
  TSelectSqlStatement s(dbvOracle);
  TLzTableList* list = s.TableList.get();
  // Each text is checked against the whole-list search; the trace names the step and the text's
  // index in texts.
  auto checkAll = [&](const char* step) {
    for (const std::u16string& text : texts) {
      SCOPED_TRACE(std::string(step) + ", text " + std::to_string(&text - texts.data()));
      EXPECT_EQ(TableNameObjectKind(text, list), SearchedKind(text, list));
    }
  };
  // Pairs of name and alias text; a negative alias leaves the table without one.
  const int tables[][2] = {{0, 2},  {3, -1},  {2, 0},  {1, 5},  {4, 7},  {5, -1},
                           {8, 8},  {20, 21}, {6, 9},  {16, 11}, {7, 12}, {9, 13},
                           {14, 3}, {12, 1},  {19, 18}};
  // The first three pairs make x alias y, then xy without an alias, then y alias x. After the
  // third, y is the alias of the first table and the name of the third; the earlier table wins, so
  // the answer is dotTableAlias.
  for (size_t i = 0; i < std::size(tables); ++i) {
    TLz_AliasClause* alias =
        tables[i][1] < 0 ? nullptr : Alias(n, token(texts[static_cast<size_t>(tables[i][1])]));
    TableFromTableRef(&s, TableRef(n, n.Attr(token(texts[static_cast<size_t>(tables[i][0])])),
                                   alias));
    // Asked after every table joins: the names read so far and those after them.
    checkAll("after a table joins");
    // After the fifth table a derived table joins with the alias X, whatever its name text then
    // reads.
    if (i == 4) {
      auto* raw = RawSelect(n, T[0]);
      raw->TargetList = ListOf(n, {Target(n, Name(n, T[1]))});
      TableFromTableRef(&s, TableRef(n, raw, Alias(n, token(u"X"))));
      checkAll("after a derived table joins");
    }
  }
  // The 15 named tables plus the derived one make 16.
  ASSERT_EQ(list->Count(), 16);
  // A table taken out, and the list cleared and filled again.
  list->Extract(2);
  checkAll("after a table is taken out");
  list->Extract(0);
  checkAll("after the first table is taken out");
  list->Clear();
  checkAll("after the list is cleared");
  TableFromTableRef(&s, TableRef(n, n.Attr(token(u"y")), Alias(n, token(u"X"))));
  checkAll("after the list is filled again");
}

TEST(Table, StatementBaseBuildsTablesAndFieldsFromRawNodes) {
  ModelGuard guard;
  // Tokens are t(0) u(1) a(2) ,(3) b(4).
  Tokens T{u"t u a , b"};
  Nodes n;
  TSelectSqlStatement s(dbvOracle);
  int tables = 0;
  s.SetOnStatementTable([&](TComponent*, TCustomSqlStatement*, TLzTable*) { ++tables; });
  TLzTable* t = s.AddTableFromTableRef(TableRef(n, n.Attr(T[0]), Alias(n, T[1])));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Plain(t), u"t u");
  EXPECT_EQ(T[1]->DBObjType, dotUnknown);  // the reduced form leaves the alias alone
  EXPECT_EQ(tables, 1);
  // A node that is not a table ref adds no table here either.
  EXPECT_EQ(s.AddTableFromTableRef(n.Attr(T[0])), nullptr);

  auto* a = Name(n, T[2]);
  auto* b = Name(n, T[4]);
  b->SeparatorToken = T[3];
  // The target list holds bare expressions; each one becomes a field that keeps its separator
  // token and is passed to the binder.
  s.AddFieldsFromTargetList(ListOf(n, {a, b}));
  ASSERT_EQ(s.FieldList->Count(), 2);
  EXPECT_EQ(s.FieldList->Items(1)->SeparatorToken, T[3]);
  EXPECT_TRUE(ModelGuard::WasBound(b));
  EXPECT_EQ(WalkTexts(s.FieldList.get()), (std::vector<std::u16string>{u"a", u",", u"b"}));
  // Reset empties both the field list and the table list.
  s.Reset();
  EXPECT_EQ(s.FieldList->Count(), 0);
  EXPECT_EQ(s.TableList->Count(), 0);
}

}  // namespace
}  // namespace qs::ptest
