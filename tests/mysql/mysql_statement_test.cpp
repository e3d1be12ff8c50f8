// Node shapes of INSERT, UPDATE, DELETE and the DDL statements.
#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

TEST(MySqlDml, InsertWithColumnListAndValues) {
  Stmt s(u"INSERT INTO t (a, b) VALUES (1, 2 x)");
  // The statement node's own Tokens are exactly INSERT and INTO. The column list hangs under the
  // target table, with HasArgs 1 and an ArgList of two. The VALUES keyword and its parentheses
  // belong to ValueClause.
  auto* i = s.RootAs<TLz_InsertStmt>();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(Texts(*i->Tokens), "INSERT|INTO");
  ASSERT_NE(i->TargetTable, nullptr);
  EXPECT_EQ(i->TargetTable->HasArgs, 1);
  EXPECT_EQ(i->TargetTable->HintsFlag, 0);
  ASSERT_NE(i->TargetTable->ArgList, nullptr);
  EXPECT_EQ(i->TargetTable->ArgList->Count(), 2);
  ASSERT_NE(i->ValuesList, nullptr);
  EXPECT_EQ(i->ValuesList->Count(), 2);
  auto* second = Item<TLz_ResTarget>(i->ValuesList, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->AsWritten, 1);  // the value carries the alias x
  // A VALUES list leaves the query source null. InsertFromQuery checks the reverse: a SELECT
  // source and a null ValuesList.
  EXPECT_EQ(i->SelectSource, nullptr);
  ASSERT_NE(i->ValueClause, nullptr);
  EXPECT_EQ(Texts(*i->ValueClause->Tokens), "VALUES|(|)");
}

TEST(MySqlDml, InsertFromQuery) {
  Stmt s(u"INSERT INTO t SELECT a FROM s");
  auto* i = s.RootAs<TLz_InsertStmt>();
  ASSERT_NE(i, nullptr);
  ASSERT_NE(i->TargetTable, nullptr);
  // With no column list, the bare name t arrives in TableItem as a TLz_Attr.
  EXPECT_NE(dynamic_cast<TLz_Attr*>(i->TargetTable->TableItem), nullptr);
  EXPECT_NE(i->SelectSource, nullptr);
  EXPECT_EQ(i->ValuesList, nullptr);
}

TEST(MySqlDml, UpdateTargets) {
  Stmt several(u"UPDATE t1, t2 SET a = 1, b = c WHERE b = 2");
  auto* u = several.RootAs<TLz_UpdateStmt>();
  ASSERT_NE(u, nullptr);
  // With several target tables, TargetTable stays null and both t1 and t2 go into TargetList.
  EXPECT_EQ(u->TargetTable, nullptr);
  ASSERT_NE(u->TargetList, nullptr);
  EXPECT_EQ(u->TargetList->Count(), 2);
  ASSERT_EQ(u->SetList->Count(), 2);
  // Each assignment in SetList is a comparison expression. Its own token is the "=", and its
  // Operand is the assigned column as a TLz_Attr.
  auto* set = Item<TLzCustomExpression>(u->SetList, 0);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ExprType, Expr_Comparison);
  EXPECT_NE(dynamic_cast<TLz_Attr*>(set->Operand), nullptr);
  EXPECT_EQ(Texts(*set->Tokens), "=");
  EXPECT_NE(u->WhereCondition, nullptr);
  // WHERE is not among the statement's own tokens; only UPDATE and SET are.
  EXPECT_EQ(Texts(*u->Tokens), "UPDATE|SET");

  Stmt joined(u"UPDATE t1 JOIN t2 ON t1.a = t2.a SET t1.b = 1");
  auto* u2 = joined.RootAs<TLz_UpdateStmt>();
  ASSERT_NE(u2, nullptr);
  // A joined target is one TargetList item, the TLz_JoinExpr, not two tables.
  ASSERT_EQ(u2->TargetList->Count(), 1);
  EXPECT_NE(Item<TLz_JoinExpr>(u2->TargetList, 0), nullptr);
}

TEST(MySqlDml, UpdateRowFromQuery) {
  Stmt s(u"UPDATE t SET (a, b) = (SELECT 1, 2 FROM u)");
  auto* u = s.RootAs<TLz_UpdateStmt>();
  ASSERT_NE(u, nullptr);
  auto* set = Item<TLzCustomExpression>(u->SetList, 0);
  ASSERT_NE(set, nullptr);
  // Assigning a row from a query is classed Expr_AllOp rather than Expr_Comparison. The
  // parenthesized column list (a, b) is the Operand, and its own tokens are just the two
  // parentheses.
  EXPECT_EQ(set->ExprType, Expr_AllOp);
  auto* row = AsExpr(set->Operand);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ExprType, Expr_Parenthesis);
  EXPECT_EQ(Texts(*row->Tokens), "(|)");
}

TEST(MySqlDml, DeleteWithAndWithoutFrom) {
  Stmt bare(u"DELETE t");
  auto* d = bare.RootAs<TLz_DeleteStmt>();
  ASSERT_NE(d, nullptr);
  // Without FROM, FromOmitted is 1. A WhereClause node still exists even with no WHERE written;
  // its NodeSlot1 stays null.
  EXPECT_EQ(d->FromOmitted, 1);
  ASSERT_NE(d->WhereClause, nullptr);
  EXPECT_EQ(d->WhereClause->NodeSlot1, nullptr);
  EXPECT_EQ(Texts(*d->Tokens), "DELETE");

  Stmt full(u"DELETE FROM t WHERE a = 1 RETURNING a, b INTO x, y");
  auto* d2 = full.RootAs<TLz_DeleteStmt>();
  ASSERT_NE(d2, nullptr);
  EXPECT_EQ(d2->FromOmitted, 0);
  EXPECT_NE(d2->WhereCondition, nullptr);
  TLzReturningClause* r = d2->ReturningClause;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Mode, TLzReturningClause::rmInto);
  ASSERT_EQ(r->Exprs->Count(), 2);
  ASSERT_EQ(r->Variables->Count(), 2);
  // Separators are kept on the item that follows them, so item 1 holds the comma before it. A
  // token item stores it in LinkToken, and a node item stores it in SeparatorToken.
  EXPECT_EQ(Text(dynamic_cast<TSourceToken*>(r->Variables->Items(1))->LinkToken), ",");
  EXPECT_EQ(Text(dynamic_cast<TLz_Node*>(r->Exprs->Items(1))->SeparatorToken), ",");
  // Stmt::Token returns the source token, so the clause points at the written RETURNING and INTO
  // rather than copies.
  EXPECT_EQ(r->ReturningToken, full.Token(u"RETURNING"));
  EXPECT_EQ(r->IntoToken, full.Token(u"INTO"));
}

TEST(MySqlDml, ReturningBulkCollect) {
  Stmt s(u"DELETE FROM t RETURNING a BULK COLLECT INTO x");
  auto* d = s.RootAs<TLz_DeleteStmt>();
  ASSERT_NE(d, nullptr);
  TLzReturningClause* r = d->ReturningClause;
  ASSERT_NE(r, nullptr);
  // The words BULK COLLECT before INTO switch the mode from rmInto to rmBulkCollectInto. Both
  // words are kept as their source tokens.
  EXPECT_EQ(r->Mode, TLzReturningClause::rmBulkCollectInto);
  EXPECT_EQ(r->BulkToken, s.Token(u"BULK"));
  EXPECT_EQ(r->CollectToken, s.Token(u"COLLECT"));
}

TEST(MySqlDdl, BareCreateTable) {
  Stmt s(u"CREATE TABLE t");
  // Every optional part is null here, but TemporaryNode is present even without TEMPORARY, with
  // IntSlot1 0.
  auto* c = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->TableName, nullptr);
  EXPECT_EQ(c->ElementList, nullptr);
  EXPECT_EQ(c->TableOptions, nullptr);
  EXPECT_EQ(c->SelectOptions, nullptr);
  EXPECT_EQ(c->SelectSource, nullptr);
  ASSERT_NE(c->TemporaryNode, nullptr);
  EXPECT_EQ(c->TemporaryNode->IntSlot1, 0);
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE");
}

TEST(MySqlDdl, CreateTableWithOptions) {
  Stmt s(u"CREATE TEMPORARY TABLE IF NOT EXISTS t (a INT) ENGINE=InnoDB DEFAULT CHARSET=utf8");
  auto* c = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  // TEMPORARY sets TableKind to 1. DROP TEMPORARY TABLE in IndexViewAndDrops gives the same 1.
  EXPECT_EQ(c->TableKind, 1);
  ASSERT_NE(c->IfNotExists, nullptr);
  // IF NOT EXISTS fills three token slots in written order, so EXISTS is the third.
  EXPECT_EQ(Text(c->IfNotExists->TokenSlot3), "EXISTS");
  ASSERT_NE(c->TableOptions, nullptr);
  ASSERT_EQ(c->TableOptions->Count(), 2);
  // Each table option is a TLz_DummyNode holding its written tokens. DEFAULT CHARSET=utf8 is one
  // option of four tokens, not two options.
  EXPECT_EQ(Texts(*Item<TLz_DummyNode>(c->TableOptions, 0)->Tokens), "ENGINE|=|InnoDB");
  EXPECT_EQ(Texts(*Item<TLz_DummyNode>(c->TableOptions, 1)->Tokens), "DEFAULT|CHARSET|=|utf8");
  // Unlike the VALUES parentheses of an INSERT, the element list's parentheses join the
  // statement's own tokens.
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE|(|)");
}

TEST(MySqlDdl, CreateTableOptionsBeforeAQuery) {
  Stmt s(u"CREATE TABLE t ENGINE MyISAM, AUTO_INCREMENT = 5 SELECT a FROM b");
  auto* c = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->TableOptions->Count(), 2);
  // ENGINE MyISAM without "=" is still one option. The comma between the two options is the second
  // one's SeparatorToken.
  EXPECT_EQ(Text(Item<TLz_DummyNode>(c->TableOptions, 1)->SeparatorToken), ",");
  ASSERT_NE(c->SelectOptions, nullptr);
  // A SelectOptions node exists even when no IGNORE or AS is written; it then has zero tokens. Its
  // NodeSlot1 is the same query as SelectSource.
  EXPECT_EQ(c->SelectOptions->Tokens->Count(), 0);
  EXPECT_NE(c->SelectSource, nullptr);
  EXPECT_EQ(c->SelectSource, c->SelectOptions->NodeSlot1);

  Stmt ignore(u"CREATE TABLE t (a INT) IGNORE AS SELECT a FROM b");
  auto* c2 = ignore.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c2, nullptr);
  // IGNORE and AS before the query are the SelectOptions node's own tokens.
  EXPECT_EQ(Texts(*c2->SelectOptions->Tokens), "IGNORE|AS");
}

TEST(MySqlDdl, CreateTableLike) {
  Stmt plain(u"CREATE TABLE t LIKE u");
  auto* c = plain.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Text(c->LikeToken), "LIKE");
  EXPECT_NE(c->LikeTableName, nullptr);
  // Unparenthesized LIKE leaves both paren pointers null. In the parenthesized form they hold the
  // source parentheses, and these stay out of the statement's Tokens.
  EXPECT_EQ(c->LikeLeftParen, nullptr);

  Stmt paren(u"CREATE TABLE t (LIKE u)");
  auto* c2 = paren.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(Text(c2->LikeLeftParen), "(");
  EXPECT_EQ(Text(c2->LikeRightParen), ")");
  EXPECT_EQ(Texts(*c2->Tokens), "CREATE|TABLE");
}

TEST(MySqlDdl, UnionTableOption) {
  Stmt s(u"CREATE TABLE t (a INT) UNION = (a, b)");
  auto* c = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  auto* u = Item<TLz_DummyNode>(c->TableOptions, 0);
  ASSERT_NE(u, nullptr);
  // The table names of UNION = (a, b) are the node's Items, two here. Its tokens keep the "=" and
  // both parentheses.
  EXPECT_EQ(u->Items->Count(), 2);
  EXPECT_EQ(Texts(*u->Tokens), "UNION|=|(|)");
}

TEST(MySqlDdl, ColumnConstraints) {
  Stmt s(
      u"CREATE TABLE t (c INT UNSIGNED ZEROFILL AUTO_INCREMENT PRIMARY KEY, "
      u"d INT CONSTRAINT n AUTO_INCREMENT NOT DEFERRABLE)");
  auto* t = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  auto* c = Item<TLzColumnDef>(t->ElementList, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Text(c->ColumnName), "c");
  ASSERT_NE(c->DataType, nullptr);
  // UNSIGNED and ZEROFILL fill the type's modifier slots 1 and 2 in written order and are not
  // constraint items. Only AUTO_INCREMENT and PRIMARY KEY count, which gives two.
  EXPECT_EQ(Text(c->DataType->ModifierToken1), "UNSIGNED");
  EXPECT_EQ(Text(c->DataType->ModifierToken2), "ZEROFILL");
  ASSERT_EQ(c->ConstraintItems->Count(), 2);
  auto* ai = Item<TLzConstraint>(c->ConstraintItems, 0);
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->ConstraintType, ctAutoIncrement);
  // A constraint written on the column has IsTableLevel 0. A FOREIGN KEY element in the list has
  // 1.
  EXPECT_EQ(ai->IsTableLevel, 0);
  EXPECT_EQ(ai->AutoIncrementToken, s.Token(u"AUTO_INCREMENT"));
  auto* pk = Item<TLzConstraint>(c->ConstraintItems, 1);
  EXPECT_EQ(pk->ConstraintType, ctPrimaryKey);
  // A keyword the source does not write keeps the constraint's own token.
  EXPECT_NE(pk->NotToken, nullptr);
  EXPECT_EQ(pk->NotToken->LineNo, -1);

  auto* d = Item<TLzColumnDef>(t->ElementList, 1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->ConstraintItems->Count(), 2);
  // CONSTRAINT n attaches its name to the AUTO_INCREMENT item that follows, so d still has two
  // items.
  auto* named = Item<TLzConstraint>(d->ConstraintItems, 0);
  EXPECT_EQ(Narrow(named->ConstraintName), "n");
  // NOT DEFERRABLE becomes a TLz_DummyNode in the item list, not a TLzConstraint.
  auto* deferral = Item<TLz_DummyNode>(d->ConstraintItems, 1);
  ASSERT_NE(deferral, nullptr);
  EXPECT_EQ(Text(deferral->TokenSlot1), "NOT");
  EXPECT_EQ(Text(deferral->TokenSlot2), "DEFERRABLE");
}

TEST(MySqlDdl, TableConstraints) {
  Stmt s(
      u"CREATE TABLE t (a INT, KEY (a), INDEX idx (a, b), CONSTRAINT k KEY (a), "
      u"FOREIGN KEY fk (a) REFERENCES u (b) ON UPDATE SET NULL ON DELETE CASCADE)");
  auto* t = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  // Five elements: the column a at index 0, then the four table constraints in written order.
  ASSERT_EQ(t->ElementList->Count(), 5);
  auto* key = Item<TLzConstraint>(t->ElementList, 1);
  EXPECT_EQ(key->ConstraintType, ctKey);
  // An unnamed KEY leaves KeyName null. The comma before it is its SeparatorToken.
  EXPECT_EQ(key->KeyName, nullptr);
  EXPECT_EQ(Text(key->SeparatorToken), ",");
  auto* idx = Item<TLzConstraint>(t->ElementList, 2);
  EXPECT_EQ(idx->ConstraintType, ctIndex);
  // The index name is the source token idx itself, compared by pointer.
  EXPECT_EQ(idx->IndexName, s.Token(u"idx"));
  EXPECT_EQ(idx->Columns->Count(), 2);
  auto* named = Item<TLzConstraint>(t->ElementList, 3);
  EXPECT_EQ(Narrow(named->ConstraintName), "k");
  auto* fk = Item<TLzConstraint>(t->ElementList, 4);
  EXPECT_EQ(fk->ConstraintType, ctForeignKey);
  EXPECT_EQ(fk->IsTableLevel, 1);
  EXPECT_EQ(fk->ForeignKeyName, s.Token(u"fk"));
  TLzConstraintRefClause* ref = fk->RefClause;
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->ColumnList->Count(), 1);
  // With both ON UPDATE and ON DELETE written, RefActions is 3. With only ON DELETE,
  // AlterTableAddKeys expects 1.
  EXPECT_EQ(ref->RefActions, 3);
  EXPECT_EQ(ref->OnDeleteAction, 2);  // CASCADE
  EXPECT_EQ(ref->OnUpdateAction, 3);  // SET NULL
  // The words keep the written order.
  EXPECT_EQ(Text(ref->ActionWords->TokenSlot2), "UPDATE");
  EXPECT_EQ(Text(ref->ActionWords->TokenSlot6), "DELETE");
}

TEST(MySqlDdl, DeferralAfterForeignKeyIsKept) {
  Stmt s(u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u NOT DEFERRABLE)");
  auto* t = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  auto* fk = Item<TLzConstraint>(t->ElementList, 1);
  ASSERT_NE(fk, nullptr);
  // After REFERENCES u with no column list, NOT DEFERRABLE stays in the foreign key's
  // DeferralNode. It does not become a separate element, so index 1 is still the key.
  ASSERT_NE(fk->DeferralNode, nullptr);
  EXPECT_EQ(Text(fk->DeferralNode->TokenSlot1), "NOT");
  EXPECT_EQ(Text(fk->DeferralNode->TokenSlot2), "DEFERRABLE");
  EXPECT_EQ(fk->ForeignKeyName, nullptr);

  Stmt none(u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u)");
  auto* fk2 = Item<TLzConstraint>(none.RootAs<TLz_CreateTableStmt>()->ElementList, 1);
  ASSERT_NE(fk2, nullptr);
  // Without any deferral words the node stays null.
  EXPECT_EQ(fk2->DeferralNode, nullptr);
}

TEST(MySqlDdl, BareReferences) {
  Stmt s(u"CREATE TABLE t (a INT REFERENCES u)");
  auto* t = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  auto* c = Item<TLzColumnDef>(t->ElementList, 0);
  auto* r = Item<TLzConstraint>(c->ConstraintItems, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ConstraintType, ctReferences);
  ASSERT_NE(r->RefClause, nullptr);
  // A bare REFERENCES u leaves ColumnList null, but RefColumns is still made. MatchType and
  // RefActions are 0.
  EXPECT_EQ(r->RefClause->ColumnList, nullptr);
  ASSERT_NE(r->RefClause->RefColumns, nullptr);
  EXPECT_EQ(r->RefClause->MatchType, 0);
  EXPECT_EQ(r->RefClause->RefActions, 0);
}

TEST(MySqlDdl, DataTypes) {
  // Length and Scale are the texts expected for the type's tokens, with "<nil>" where none is
  // written. A non-null Comma means the source has a comma the type must point at.
  struct {
    const char16_t* Type;
    uint8_t Kind;
    const char *Length, *Scale, *Comma;
  } cases[] = {
      {u"DECIMAL(10,2) UNSIGNED", 8, "10", "2", ","},
      {u"DECIMAL(10)", 8, "10", "<nil>", nullptr},
      {u"INT(11) ZEROFILL", 39, "11", "<nil>", nullptr},
      {u"FLOAT(7,3)", 46, "7", "3", ","},
      {u"CHAR", 46, "<nil>", "<nil>", nullptr},
      {u"VARCHAR(20)", 47, "20", "<nil>", nullptr},
      {u"ENUM('a', 'b')", 84, "<nil>", "<nil>", nullptr},
      {u"mytype", 2, "<nil>", "<nil>", nullptr},
      {u"DATETIME", 62, "<nil>", "<nil>", nullptr},
      {u"MEDIUMTEXT", 81, "<nil>", "<nil>", nullptr},
  };
  for (const auto& c : cases) {
    // Each case is wrapped as a one-column table, e.g. "CREATE TABLE t (a DECIMAL(10,2)
    // UNSIGNED)".
    Stmt s(std::u16string(u"CREATE TABLE t (a ") + c.Type + u")");
    auto* t = s.RootAs<TLz_CreateTableStmt>();
    // Streaming the type text names the failing case, since all cases share one test.
    ASSERT_NE(t, nullptr) << Narrow(c.Type);
    auto* col = Item<TLzColumnDef>(t->ElementList, 0);
    ASSERT_NE(col, nullptr);
    TLz_TypeName* type = col->DataType;
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->TypeKind, c.Kind) << Narrow(c.Type);
    EXPECT_EQ(Text(type->LengthToken), c.Length) << Narrow(c.Type);
    EXPECT_EQ(Text(type->ScaleToken), c.Scale) << Narrow(c.Type);
    if (c.Comma) {
      EXPECT_EQ(type->CommaToken, s.Token(u",")) << Narrow(c.Type);  // the written comma
    } else {
      // Without a length comma, CommaToken may hold anything except the source comma. ENUM('a',
      // 'b') has a source comma that must not be taken as one.
      EXPECT_NE(type->CommaToken, s.Token(u",")) << Narrow(c.Type);
    }
  }
}

TEST(MySqlDdl, EnumValuesAndCharset) {
  Stmt s(u"CREATE TABLE t (a ENUM('x', 'y'), b CHAR(10) ASCII)");
  auto* t = s.RootAs<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  TLz_TypeName* e = Item<TLzColumnDef>(t->ElementList, 0)->DataType;
  // ENUM literals go to Values, two here, with LParenToken the written "(". The charset word ASCII
  // fills the third modifier slot.
  ASSERT_NE(e->Values, nullptr);
  EXPECT_EQ(e->Values->Count(), 2);
  EXPECT_EQ(Text(e->LParenToken), "(");
  TLz_TypeName* c = Item<TLzColumnDef>(t->ElementList, 1)->DataType;
  EXPECT_EQ(Text(c->ModifierToken3), "ASCII");
}

TEST(MySqlDdl, IndexViewAndDrops) {
  Stmt index(u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)");
  auto* i = index.RootAs<TLz_CreateIndexSqlStatement>();
  ASSERT_NE(i, nullptr);
  // UNIQUE gives IndexKind 1. The second column, b DESC, has IntSlot1 2.
  EXPECT_EQ(i->IndexKind, 1);
  ASSERT_EQ(i->ColumnList->Count(), 2);
  EXPECT_EQ(Item<TLz_DummyNode>(i->ColumnList, 1)->IntSlot1, 2);
  EXPECT_EQ(Texts(*i->Tokens), "CREATE|INDEX|ON|(|)");

  Stmt view(u"CREATE OR REPLACE VIEW v (a) AS SELECT a FROM t WITH CHECK OPTION CONSTRAINT c");
  auto* v = view.RootAs<TLz_CreateViewSqlStatement>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->OrReplace, 1);
  // WITH CHECK OPTION followed by CONSTRAINT c gives CheckOption 2 and keeps the name. The
  // statement's tokens list OR REPLACE after AS, not in source order.
  EXPECT_EQ(v->CheckOption, 2);
  EXPECT_EQ(Narrow(v->ConstraintName), "c");
  EXPECT_EQ(v->ColumnList->Count(), 1);
  EXPECT_EQ(Texts(*v->Tokens), "CREATE|VIEW|AS|OR|REPLACE");

  Stmt drop(u"DROP TEMPORARY TABLE IF EXISTS a, b CASCADE");
  auto* d = drop.RootAs<TLz_DropTableStmt>();
  ASSERT_NE(d, nullptr);
  // TEMPORARY gives TableKind 1, both names a and b are kept, and CASCADE is the drop behaviour
  // token.
  EXPECT_EQ(d->TableKind, 1);
  EXPECT_NE(d->IfExists, nullptr);
  EXPECT_EQ(d->TableNames->Count(), 2);
  EXPECT_EQ(Text(d->DropBehaviourToken), "CASCADE");

  Stmt dropView(u"DROP VIEW v CASCADE CONSTRAINTS");
  auto* dv = dropView.RootAs<TLz_DropViewSqlStatement>();
  ASSERT_NE(dv, nullptr);
  // CASCADE CONSTRAINTS gives DropOption 1.
  EXPECT_EQ(dv->DropOption, 1);
}

TEST(MySqlDdl, AlterTableAddColumns) {
  Stmt s(u"ALTER IGNORE TABLE t ADD COLUMN c INT FIRST, ADD d INT AFTER c");
  auto* a = s.RootAs<TLz_alterTableStmt>();
  ASSERT_NE(a, nullptr);
  // IGNORE after ALTER is kept as its own token.
  EXPECT_EQ(Text(a->IgnoreToken), "IGNORE");
  ASSERT_EQ(a->OptionList->Count(), 2);
  auto* first = Item<TLzAlterTableOption>(a->OptionList, 0);
  // An ADD of a column has OptionKind 0. The COLUMN word is optional, so the second ADD has a null
  // ColumnToken. FIRST and AFTER c are kept as PositionPart tokens.
  EXPECT_EQ(first->OptionKind, 0);
  EXPECT_EQ(Text(first->ColumnToken), "COLUMN");
  ASSERT_NE(first->PositionPart, nullptr);
  EXPECT_EQ(Texts(*first->PositionPart->Tokens), "FIRST");
  auto* second = Item<TLzAlterTableOption>(a->OptionList, 1);
  EXPECT_EQ(second->ColumnToken, nullptr);
  EXPECT_EQ(Texts(*second->PositionPart->Tokens), "AFTER|c");
  EXPECT_EQ(Text(second->SeparatorToken), ",");
}

TEST(MySqlDdl, AlterTableAddKeys) {
  Stmt index(u"ALTER TABLE t ADD INDEX (a)");
  auto* o = Item<TLzAlterTableOption>(index.RootAs<TLz_alterTableStmt>()->OptionList, 0);
  ASSERT_NE(o, nullptr);
  // ADD INDEX has OptionKind 3; with no name written, IndexName stays null.
  EXPECT_EQ(o->OptionKind, 3);
  EXPECT_EQ(o->IndexName, nullptr);

  Stmt unique(u"ALTER TABLE t ADD CONSTRAINT UNIQUE u (a)");
  auto* u = Item<TLzAlterTableOption>(unique.RootAs<TLz_alterTableStmt>()->OptionList, 0);
  ASSERT_NE(u, nullptr);
  // ADD CONSTRAINT UNIQUE has OptionKind 5. With no constraint name, the name part holds only
  // CONSTRAINT, and u is the index name.
  EXPECT_EQ(u->OptionKind, 5);
  EXPECT_EQ(Texts(*u->ConstraintNamePart->Tokens), "CONSTRAINT");
  EXPECT_EQ(Text(u->IndexName), "u");

  Stmt foreign(u"ALTER TABLE t ADD FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE");
  auto* f = Item<TLzAlterTableOption>(foreign.RootAs<TLz_alterTableStmt>()->OptionList, 0);
  ASSERT_NE(f, nullptr);
  // A foreign key has OptionKind 6. With no CONSTRAINT word, the name part is null. RefClause is
  // declared as a wider type, hence the dynamic_cast.
  EXPECT_EQ(f->OptionKind, 6);
  EXPECT_EQ(f->ConstraintNamePart, nullptr);
  auto* ref = dynamic_cast<TLzConstraintRefClause*>(f->RefClause);
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->OnDeleteAction, 2);
  EXPECT_EQ(ref->RefActions, 1);
}

}  // namespace
}  // namespace qs::mysqltest
