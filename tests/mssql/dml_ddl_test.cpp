// INSERT, UPDATE, DELETE; CREATE TABLE, ALTER TABLE, CREATE INDEX and VIEW with their
// constraints; names, data types, FROM items, joins and aliases.
#include "mssql/mssql_support.h"

#include "nodes/u_nodes_constraints.h"
#include "statementstructure/sqlstatement_ddl.h"

namespace qs::mssqltest {
namespace {

// Six INSERT forms in one batch, one per line, must each become its own statement. The column list
// is held as the target table's ArgList, and the values as ResTarget items. DEFAULT VALUES leaves
// all three sources null and keeps its words in ValueClause.
TEST(MssqlDml, InsertForms) {
  Batch b(u"INSERT INTO t (a, b) VALUES (1, 2)\nINSERT t VALUES (1)\n"
          u"INSERT INTO t SELECT a FROM u\nINSERT INTO t DEFAULT VALUES\nINSERT INTO t EXEC p\n"
          u"INSERT INTO (SELECT a FROM t) x VALUES (1)");
  ASSERT_EQ(b.Result, 0);
  ASSERT_TRUE(b.Errors.empty());
  // Six top-level statement nodes show that each line break ends an insert.
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 6);
  auto* cols = b.TopAs<TLz_InsertStmt>(0);
  EXPECT_EQ(cols->IntoKeyword, 1);
  EXPECT_EQ(cols->TargetTable->HasArgs, 1);
  // "(a, b)" gives two args, and "(1, 2)" gives two values.
  EXPECT_EQ(ListCount(cols->TargetTable->ArgList), 2);
  EXPECT_EQ(ListCount(cols->ValuesList), 2);
  EXPECT_NE(dynamic_cast<TLz_ResTarget*>(cols->ValuesList->Items(0)), nullptr);
  EXPECT_EQ(Texts(*cols->Tokens), "INSERT|INTO");
  EXPECT_EQ(Texts(*cols->ValueClause->Tokens), "VALUES|(|)");

  auto* bare = b.TopAs<TLz_InsertStmt>(1);
  EXPECT_EQ(bare->IntoKeyword, 0);
  EXPECT_EQ(Texts(*bare->Tokens), "INSERT");

  EXPECT_NE(b.TopAs<TLz_InsertStmt>(2)->SelectSource, nullptr);
  auto* def = b.TopAs<TLz_InsertStmt>(3);
  EXPECT_EQ(def->ValuesList, nullptr);
  EXPECT_EQ(def->SelectSource, nullptr);
  EXPECT_EQ(def->ExecSource, nullptr);
  EXPECT_EQ(Texts(*def->ValueClause->Tokens), "DEFAULT|VALUES");
  // The EXECUTE source is wrapped without an event of its own: six inserts, six events.
  auto* exec = dynamic_cast<_TMssqlStmt*>(b.TopAs<TLz_InsertStmt>(4)->ExecSource);
  ASSERT_NE(exec, nullptr);
  EXPECT_NE(dynamic_cast<_TMssqlExecute*>(exec->StmtNode), nullptr);
  EXPECT_EQ(b.Raw.size(), 6u);
  auto* derived = b.TopAs<TLz_InsertStmt>(5);
  // The parenthesised select after INTO becomes the target's table item, and x becomes its alias.
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(derived->TargetTable->TableItem), nullptr);
  EXPECT_NE(derived->TargetTable->AliasClause, nullptr);
}

// SET items are expressions. The column assignment "a = 1" is an Expr_Comparison over a TLz_Attr
// that owns "=". The variable assignment "@v = 2" has a TLz_Ident operand and owns no tokens. The
// joined FROM is a single item.
TEST(MssqlDml, UpdateAndDelete) {
  Batch b(u"UPDATE t SET a = 1, @v = 2 FROM t JOIN u ON x = y WHERE b = 3\n"
          u"DELETE t WHERE a = 1\nDELETE FROM t FROM t JOIN u ON x = y\n"
          u"DELETE FROM t WHERE CURRENT OF c");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 4);
  auto* u = b.TopAs<TLz_UpdateStmt>(0);
  ASSERT_EQ(ListCount(u->SetList), 2);
  auto* first = AsExpr(u->SetList->Items(0));
  auto* second = AsExpr(u->SetList->Items(1));
  EXPECT_EQ(first->ExprType, Expr_Comparison);
  EXPECT_NE(dynamic_cast<TLz_Attr*>(first->Operand), nullptr);
  EXPECT_EQ(Texts(*first->Tokens), "=");
  EXPECT_NE(dynamic_cast<TLz_Ident*>(second->Operand), nullptr);
  EXPECT_EQ(second->Tokens->Count(), 0);
  EXPECT_EQ(ListCount(u->FromList), 1);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(u->FromList->Items(0)), nullptr);
  EXPECT_NE(u->WhereCondition, nullptr);
  EXPECT_EQ(Texts(*u->Tokens), "UPDATE|SET");

  // "DELETE t" without FROM sets FromOmitted 1. With FROM it is 0, the statement owns DELETE and
  // one FROM, and the join after the second FROM is the only FromList item.
  EXPECT_EQ(b.TopAs<TLz_DeleteStmt>(1)->FromOmitted, 1);
  auto* twoFrom = b.TopAs<TLz_DeleteStmt>(2);
  EXPECT_EQ(twoFrom->FromOmitted, 0);
  EXPECT_EQ(ListCount(twoFrom->FromList), 1);
  EXPECT_EQ(Texts(*twoFrom->Tokens), "DELETE|FROM");
  auto* current = b.TopAs<TLz_DeleteStmt>(3);
  // WHERE CURRENT OF keeps all three words in the where clause, with the cursor expected in
  // NodeSlot1.
  EXPECT_EQ(Texts(*current->WhereClause->Tokens), "WHERE|CURRENT|OF");
  EXPECT_NE(current->WhereClause->NodeSlot1, nullptr);
}

// One CREATE TABLE with two column definitions and two table constraints. ElementList keeps all
// four in source order. The statement holds fg and img as tokens, and its own token list holds
// only the keywords and the parentheses.
TEST(MssqlDdl, CreateTableWithConstraints) {
  Batch b(u"CREATE TABLE t (a int NOT NULL IDENTITY(1, 1), b int DEFAULT 0 WITH VALUES, "
          u"CONSTRAINT pk PRIMARY KEY CLUSTERED (a) ON [PRIMARY], "
          u"FOREIGN KEY (b) REFERENCES u (c) ON UPDATE CASCADE ON DELETE SET NULL) "
          u"ON fg TEXTIMAGE_ON img");
  ASSERT_EQ(b.Result, 0);
  ASSERT_TRUE(b.Errors.empty());
  auto* c = b.TopAs<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE|(|)");
  EXPECT_EQ(c->OnFilegroupToken->Text, u"fg");
  EXPECT_EQ(c->TextImageOnToken->Text, u"img");
  ASSERT_EQ(ListCount(c->ElementList), 4);
  auto* a = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(0));
  ASSERT_NE(a, nullptr);
  // Column a carries NOT NULL and then IDENTITY, in writing order. IDENTITY(1, 1) keeps its two
  // arguments in Columns.
  ASSERT_EQ(ListCount(a->ConstraintItems), 2);
  auto* notNull = dynamic_cast<TLzConstraint*>(a->ConstraintItems->Items(0));
  EXPECT_EQ(notNull->ConstraintType, ctNotNull);
  EXPECT_EQ(notNull->IsTableLevel, 0);
  EXPECT_EQ(notNull->NotToken->Text, u"NOT");
  auto* identity = dynamic_cast<TLzConstraint*>(a->ConstraintItems->Items(1));
  EXPECT_EQ(identity->ConstraintType, ctIdentity);
  EXPECT_EQ(ListCount(identity->Columns), 2);
  auto* def = dynamic_cast<TLzConstraint*>(
      dynamic_cast<TLzColumnDef*>(c->ElementList->Items(1))->ConstraintItems->Items(0));
  EXPECT_EQ(def->ConstraintType, ctDefault);
  // DEFAULT 0 WITH VALUES fills both trail slots of the default constraint.
  EXPECT_NE(def->DefaultTrail1, nullptr);
  EXPECT_NE(def->DefaultTrail2, nullptr);

  auto* pk = dynamic_cast<TLzConstraint*>(c->ElementList->Items(2));
  ASSERT_NE(pk, nullptr);
  EXPECT_EQ(pk->ConstraintType, ctPrimaryKey);
  // IsTableLevel is 1 for a constraint written as a list element, and 0 for one written inside a
  // column, as checked for NOT NULL above.
  EXPECT_EQ(pk->IsTableLevel, 1);
  EXPECT_EQ(pk->ConstraintName, u"pk");
  EXPECT_EQ(pk->ConstraintToken->Text, u"CONSTRAINT");
  // KeyOption holds a token here, so the cast to TSourceToken yields CLUSTERED.
  EXPECT_EQ(dynamic_cast<TSourceToken*>(pk->KeyOption)->Text, u"CLUSTERED");
  EXPECT_EQ(ListCount(pk->Columns), 1);
  ASSERT_NE(pk->IndexOption, nullptr);
  EXPECT_EQ(pk->IndexOption->TokenSlot1->Text, u"ON");

  auto* fk = dynamic_cast<TLzConstraint*>(c->ElementList->Items(3));
  ASSERT_NE(fk, nullptr);
  EXPECT_EQ(fk->ConstraintType, ctForeignKey);
  ASSERT_NE(fk->RefClause, nullptr);
  // For ON UPDATE CASCADE ON DELETE SET NULL, the test expects RefActions 3, OnDeleteAction 3 and
  // OnUpdateAction 2. These values are compared, not interpreted.
  EXPECT_EQ(fk->RefClause->RefActions, 3);
  EXPECT_EQ(fk->RefClause->OnDeleteAction, 3);
  EXPECT_EQ(fk->RefClause->OnUpdateAction, 2);
  EXPECT_EQ(ListCount(fk->RefClause->ColumnList), 1);
  // ActionWords keeps the words in fixed slots in writing order: ON, UPDATE and CASCADE in slots 1
  // to 3, DELETE in slot 6 and NULL in slot 8.
  TLz_DummyNode* words = fk->RefClause->ActionWords;
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->TokenSlot1->Text, u"ON");
  EXPECT_EQ(words->TokenSlot2->Text, u"UPDATE");  // the clause written first
  EXPECT_EQ(words->TokenSlot3->Text, u"CASCADE");
  EXPECT_EQ(words->TokenSlot6->Text, u"DELETE");
  EXPECT_EQ(words->TokenSlot8->Text, u"NULL");
}

// GLOBAL TEMPORARY is expected to give TableKind 5, with both words in TemporaryNode. DECLARE @t
// TABLE is also a create-table statement, with IsDeclare 1 and the variable as its name. AS SELECT
// fills SelectSource. "CREATE TABLE a OF b" yields a dummy statement that owns no tokens.
TEST(MssqlDdl, TemporaryTablesTableVariablesAndTypedTables) {
  Batch b(u"CREATE GLOBAL TEMPORARY TABLE t (a int)\nDECLARE @t TABLE (a int)\n"
          u"CREATE TABLE c AS SELECT a FROM t\nCREATE TABLE a OF b");
  ASSERT_EQ(b.Result, 0);
  auto* g = b.TopAs<TLz_CreateTableStmt>(0);
  EXPECT_EQ(g->TableKind, 5);
  EXPECT_EQ(g->TemporaryNode->TokenSlot1->Text, u"GLOBAL");
  EXPECT_EQ(g->TemporaryNode->TokenSlot2->Text, u"TEMPORARY");
  auto* v = b.TopAs<TLz_CreateTableStmt>(1);
  EXPECT_EQ(v->IsDeclare, 1);
  EXPECT_EQ(v->TableName->HeadToken->Text, u"@t");
  EXPECT_EQ(Texts(*v->Tokens), "DECLARE|TABLE|(|)");
  auto* as = b.TopAs<TLz_CreateTableStmt>(2);
  EXPECT_NE(as->SelectSource, nullptr);
  EXPECT_EQ(as->AsToken->Text, u"AS");
  auto* typed = b.TopAs<_TMssqlDummyStmt>(3);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->Tokens->Count(), 0);
}

TEST(MssqlDdl, DeferralClauseIsKeptAsItsWords) {
  // Not a constraint: the column keeps a holder of the words instead of ending the parse.
  Batch b(u"CREATE TABLE t (a int DEFERRABLE, b int NOT NULL NOT DEFERRABLE)\nSELECT 1");
  // The batch goes on past the deferral words: there are no reports, and the SELECT after them is
  // a second statement.
  EXPECT_EQ(b.Result, 0);
  EXPECT_TRUE(b.Errors.empty());
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto* c = b.TopAs<TLz_CreateTableStmt>();
  auto* a = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(0));
  auto* bcol = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(1));
  ASSERT_EQ(ListCount(a->ConstraintItems), 1);
  // Column a's only item is a plain holder of DEFERRABLE. In column b, NOT NULL is a real
  // constraint and NOT DEFERRABLE is the second item, read only as a TLz_Node.
  auto* h = dynamic_cast<TLz_DummyNode*>(a->ConstraintItems->Items(0));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Texts(*h->Tokens), "DEFERRABLE");
  ASSERT_EQ(ListCount(bcol->ConstraintItems), 2);
  EXPECT_NE(dynamic_cast<TLzConstraint*>(bcol->ConstraintItems->Items(0)), nullptr);
  EXPECT_EQ(Texts(*dynamic_cast<TLz_Node*>(bcol->ConstraintItems->Items(1))->Tokens),
            "NOT|DEFERRABLE");
}

// Each ALTER TABLE action must make a single option with the OptionKind of its row. Items adds up
// column definitions, added constraints and dropped items. For example, "ADD a int, b int" gives 2
// definitions, and "DROP CONSTRAINT c, COLUMN d" gives 2 drop items. DISABLE TRIGGER with two
// names counts 0 in these lists.
TEST(MssqlDdl, AlterTableActions) {
  struct Case {
    const char16_t* Text;
    int32_t Kind;
    int32_t Items;  // column definitions, added constraints or dropped items
  } cases[] = {
      {u"ALTER TABLE t ALTER COLUMN a varchar(5) COLLATE x NOT NULL", 24, 0},
      {u"ALTER TABLE t ALTER COLUMN a DROP ROWGUIDCOL", 24, 0},
      {u"ALTER TABLE t ADD a int, b int", 25, 2},
      {u"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT c CHECK (a > 0)", 26, 1},
      {u"ALTER TABLE t DROP CONSTRAINT c, COLUMN d", 27, 2},
      {u"ALTER TABLE t NOCHECK CONSTRAINT ALL", 28, 0},
      {u"ALTER TABLE t DISABLE TRIGGER tr1, tr2", 29, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Batch b(c.Text);
    EXPECT_TRUE(b.Errors.empty());
    auto* a = b.TopAs<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->AlterToken->Text, u"ALTER");
    ASSERT_EQ(ListCount(a->OptionList), 1);
    auto* o = dynamic_cast<TLzAlterTableOption*>(a->OptionList->Items(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionKind, c.Kind);
    EXPECT_EQ(ListCount(o->ColumnDefList) + ListCount(o->AddConstraintList) +
                  ListCount(o->DropItems),
              c.Items);
  }

  // ALTER COLUMN keeps the column name as a token and the new type as a node. It keeps x in slot 2
  // of CollatePart and NOT in slot 1 of NullPart.
  Batch column(u"ALTER TABLE t ALTER COLUMN a varchar(5) COLLATE x NOT NULL");
  auto* o = dynamic_cast<TLzAlterTableOption*>(
      column.TopAs<TLz_alterTableStmt>()->OptionList->Items(0));
  EXPECT_EQ(o->AlterColumnName->Text, u"a");
  EXPECT_NE(o->NewDataType, nullptr);
  EXPECT_EQ(o->CollatePart->TokenSlot2->Text, u"x");
  EXPECT_EQ(o->NullPart->TokenSlot1->Text, u"NOT");

  // WITH NOCHECK ADD keeps each of its three words in a token field of its own.
  Batch nocheck(u"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT c CHECK (a > 0)");
  auto* n = dynamic_cast<TLzAlterTableOption*>(
      nocheck.TopAs<TLz_alterTableStmt>()->OptionList->Items(0));
  EXPECT_EQ(n->WithToken->Text, u"WITH");
  EXPECT_EQ(n->CheckToken->Text, u"NOCHECK");
  EXPECT_EQ(n->AddToken->Text, u"ADD");

  Batch check(u"ALTER TABLE t NOCHECK CONSTRAINT ALL");
  auto* part = dynamic_cast<TLzAlterTableOption*>(
                   check.TopAs<TLz_alterTableStmt>()->OptionList->Items(0))
                   ->CheckConstraintPart;
  // NOCHECK CONSTRAINT ALL keeps all three words in CheckConstraintPart.
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(Texts(*part->Tokens), "NOCHECK|CONSTRAINT|ALL");
}

// An index without a kind word has IndexKind 0 and no kind token. Each index column is a dummy
// node; for "a DESC" the test expects IntSlot1 2 and DESC in TokenSlot1. ALTER VIEW yields a view
// statement that owns ALTER, VIEW and AS and has a one-name column list.
TEST(MssqlDdl, IndexAndView) {
  Batch b(u"CREATE INDEX i ON t (a DESC, b) WITH fillfactor = 80\n"
          u"ALTER VIEW v (x) AS SELECT a FROM t WHERE a > 0 WITH CHECK OPTION\n"
          u"CREATE NONCLUSTERED INDEX j ON t (a) ON fg");
  ASSERT_EQ(b.Result, 0);
  ASSERT_TRUE(b.Errors.empty());
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 3);
  auto* i = b.TopAs<TLz_CreateIndexSqlStatement>(0);
  EXPECT_EQ(i->IndexKind, 0);
  EXPECT_EQ(i->IndexKindToken, nullptr);
  ASSERT_EQ(ListCount(i->ColumnList), 2);
  auto* col = dynamic_cast<TLz_DummyNode*>(i->ColumnList->Items(0));
  EXPECT_EQ(col->IntSlot1, 2);
  EXPECT_EQ(col->TokenSlot1->Text, u"DESC");
  EXPECT_NE(i->WithOptions, nullptr);
  EXPECT_EQ(Texts(*i->Tokens), "CREATE|INDEX|ON|(|)");

  auto* v = b.TopAs<TLz_CreateViewSqlStatement>(1);
  EXPECT_EQ(Texts(*v->Tokens), "ALTER|VIEW|AS");
  EXPECT_EQ(ListCount(v->ColumnList), 1);
  EXPECT_EQ(v->CheckOption, 2);
  EXPECT_EQ(Texts(*v->CheckOptionWords->Tokens), "WITH|CHECK|OPTION");

  auto* j = b.TopAs<TLz_CreateIndexSqlStatement>(2);
  // NONCLUSTERED is expected to give IndexKind 4, with the filegroup name in slot 2 of
  // OnFilegroup.
  EXPECT_EQ(j->IndexKind, 4);
  EXPECT_EQ(j->OnFilegroup->TokenSlot2->Text, u"fg");

  Batch two(u"CREATE UNIQUE CLUSTERED INDEX i ON t (a)");
  // Writing UNIQUE and CLUSTERED together gives exactly one syntax-error report.
  EXPECT_EQ(two.Errors.size(), 1u);
}

TEST(MssqlDdl, ViewWithCheckOptionAfterABareTableName) {
  // WITH CHECK OPTION ends the query; WITH "(" after a table name still opens table hints.
  Batch b(u"CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION\n"
          u"ALTER VIEW v (x) AS SELECT a FROM t WITH CHECK OPTION\n"
          u"CREATE VIEW w AS SELECT a FROM t x /* c */ WITH CHECK OPTION\n"
          u"SELECT a FROM t WITH (NOLOCK)\n"
          u"ALTER TABLE t WITH CHECK ADD CONSTRAINT c CHECK (a > 0)");
  ASSERT_EQ(b.Result, 0);
  ASSERT_TRUE(b.Errors.empty());
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 5);
  // The first three statements are views. The third puts an alias and a comment between the table
  // and WITH, and still keeps the three words in CheckOptionWords.
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    auto* v = b.TopAs<TLz_CreateViewSqlStatement>(k);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->CheckOption, 2);
    ASSERT_NE(v->CheckOptionWords, nullptr);
    EXPECT_EQ(Texts(*v->CheckOptionWords->Tokens), "WITH|CHECK|OPTION");
  }
  EXPECT_EQ(Texts(*b.TopAs<TLz_CreateViewSqlStatement>(1)->Tokens), "ALTER|VIEW|AS");
  EXPECT_EQ(ListCount(b.TopAs<TLz_CreateViewSqlStatement>(1)->ColumnList), 1);
  // The plain select with WITH (NOLOCK) still parses as a select.
  auto* hinted = b.TopAs<TLz_SelectStmt>(3);
  ASSERT_NE(hinted, nullptr);
  auto* n = dynamic_cast<TLz_alterTableStmt*>(b.TopAs<TLz_alterTableStmt>(4));
  ASSERT_NE(n, nullptr);
  auto* add = dynamic_cast<TLzAlterTableOption*>(n->OptionList->Items(0));
  ASSERT_NE(add, nullptr);
  // In "WITH CHECK ADD", CHECK lands in CheckToken, in the same place as NOCHECK above.
  EXPECT_EQ(add->CheckToken->Text, u"CHECK");
}

// Qualified names become TLz_Attr operands. HeadToken is the first name and FirstSeparator the
// separator after it; the remaining names are Parts. "db..t" takes ".." as a single separator and
// owns no tokens. "user" is accepted as a part after "x.".
TEST(MssqlNames, QualifiedNames) {
  Batch b(u"SELECT dbo.t.a, db..t, a.b.*, x.user FROM t");
  ASSERT_TRUE(b.Errors.empty());
  auto* s = b.TopAs<TLz_SelectStmt>();
  ASSERT_EQ(ListCount(s->TargetList), 4);
  // Unwraps the i-th select item to its name node. It yields null when the operand is not a
  // TLz_Attr, and the checks below dereference the result without testing.
  auto name = [&](int i) {
    auto* e = AsExpr(dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(i))->Expression);
    return dynamic_cast<TLz_Attr*>(e->Operand);
  };
  EXPECT_EQ(name(0)->HeadToken->Text, u"dbo");
  EXPECT_EQ(name(0)->FirstSeparator->Text, u".");
  ASSERT_EQ(ListCount(name(0)->Parts), 2);
  // In dbo.t.a the part a is linked through LinkToken to the dot before it, while the name itself
  // owns only dbo and the first dot.
  EXPECT_EQ(dynamic_cast<TSourceToken*>(name(0)->Parts->Items(1))->LinkToken->Text, u".");
  EXPECT_EQ(Texts(*name(0)->Tokens), "dbo|.");
  EXPECT_EQ(name(1)->FirstSeparator->Text, u"..");
  EXPECT_EQ(name(1)->Tokens->Count(), 0);
  EXPECT_EQ(dynamic_cast<TSourceToken*>(name(2)->Parts->Items(1))->Text, u"*");
  EXPECT_EQ(dynamic_cast<TSourceToken*>(name(3)->Parts->Items(0))->Text, u"user");
}

// Each row declares a variable of one type and compares the TypeKind the type node gets. The
// values are compared as given, not interpreted. Form matters: bare TEXT and Text share a kind,
// but text(16) gets the value that int, money and date get.
TEST(MssqlNames, DataTypes) {
  struct Case {
    const char16_t* Type;
    uint8_t Kind;
  } cases[] = {
      {u"varchar(20)", 47}, {u"TEXT", 78},          {u"Text", 78},        {u"text(16)", 2},
      {u"smallmoney", 28},  {u"money", 2},          {u"decimal(10, 2)", 8}, {u"int", 2},
      {u"float(5)", 3},     {u"double precision", 7}, {u"nvarchar(5)", 51}, {u"bit", 21},
      {u"TIMESTAMP(6) WITH LOCAL TIME ZONE", 59},   {u"long raw", 68},    {u"date", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Type));
    Batch b(std::u16string(u"DECLARE @v ") + c.Type);
    ASSERT_TRUE(b.Errors.empty());
    auto* d = b.TopAs<_TMssqlDeclare>();
    ASSERT_NE(d, nullptr);
    auto* v = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items(0));
    ASSERT_NE(v->DataType, nullptr);
    EXPECT_EQ(v->DataType->TypeKind, c.Kind);
  }
  // decimal(10, 2) keeps 10 in LengthToken, the comma in CommaToken and 2 in ScaleToken.
  Batch dec(u"DECLARE @v decimal(10, 2)");
  auto* t = dynamic_cast<_TMssql_declare_var*>(
      dec.TopAs<_TMssqlDeclare>()->Variables->Items(0))->DataType;
  EXPECT_EQ(t->LengthToken->Text, u"10");
  EXPECT_EQ(t->CommaToken->Text, u",");
  EXPECT_EQ(t->ScaleToken->Text, u"2");
  // The timestamp form keeps its precision 6 in LengthToken and the trailing words in the
  // TrailToken fields; TrailToken3 is not checked.
  Batch ts(u"DECLARE @v TIMESTAMP(6) WITH LOCAL TIME ZONE");
  auto* z = dynamic_cast<_TMssql_declare_var*>(
      ts.TopAs<_TMssqlDeclare>()->Variables->Items(0))->DataType;
  EXPECT_EQ(z->TrailToken1->Text, u"WITH");
  EXPECT_EQ(z->TrailToken2->Text, u"LOCAL");
  EXPECT_EQ(z->TrailToken4->Text, u"ZONE");
  EXPECT_EQ(z->LengthToken->Text, u"6");
}

// Each exact-numeric word has its own kind, bare or with precision and scale.
TEST(MssqlNames, ExactNumericTypeWords) {
  struct Case {
    const char16_t* Word;
    // Each of the four words is expected to keep one TypeKind of its own across all three tails.
    uint8_t Kind;
  } cases[] = {{u"decimal", 8}, {u"DEC", 9}, {u"numeric", 10}, {u"Number", 11}};
  for (const Case& c : cases) {
    for (const char16_t* tail : {u"", u"(7)", u"(7, 3)"}) {
      std::u16string type = std::u16string(c.Word) + tail;
      SCOPED_TRACE(Narrow(type.c_str()));
      Batch b(u"DECLARE @v " + type);
      ASSERT_TRUE(b.Errors.empty());
      auto* t = dynamic_cast<_TMssql_declare_var*>(
          b.TopAs<_TMssqlDeclare>()->Variables->Items(0))->DataType;
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->TypeKind, c.Kind);
      EXPECT_EQ(t->NameToken->Text, c.Word);
      // A tail is either empty or starts with "(", so its first character tells whether
      // parentheses are written.
      const bool paren = tail[0] != 0;
      EXPECT_EQ(t->LParenToken != nullptr, paren);
      EXPECT_EQ(t->RParenToken != nullptr, paren);
      if (paren) {
        EXPECT_EQ(t->LengthToken->Text, u"7");
      }
      // tail[2] is read only when the tail is not empty. It is ')' in "(7)" and ',' in "(7, 3)",
      // so only the second form expects a ScaleToken.
      EXPECT_EQ(t->ScaleToken != nullptr, tail[0] != 0 && tail[2] == u',');
    }
  }
}

// Each row puts one item after "SELECT 1 FROM" and checks the first FROM item's JoinType, or for
// -1 that the item is a plain table reference. The join-type values are compared as given.
TEST(MssqlFrom, JoinsHintsAndAliases) {
  struct Case {
    const char16_t* From;
    int32_t JoinType;  // -1: a table reference
  } cases[] = {
      {u"a LEFT OUTER JOIN b ON x = y", 8}, {u"a INNER MERGE JOIN b ON x = y", 10},
      {u"a CROSS JOIN b", 1},               {u"(a JOIN b ON x = y) z", 11},
      {u"a JOIN b USING (c, @d)", 0},       {u"t WITH (NOLOCK)", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.From));
    Batch b(std::u16string(u"SELECT 1 FROM ") + c.From);
    ASSERT_TRUE(b.Errors.empty());
    auto* item = b.TopAs<TLz_SelectStmt>()->FromList->Items(0);
    if (c.JoinType < 0) {
      EXPECT_NE(dynamic_cast<TLz_TableRef*>(item), nullptr);
    } else {
      auto* j = dynamic_cast<TLz_JoinExpr*>(item);
      ASSERT_NE(j, nullptr);
      EXPECT_EQ(j->JoinType, c.JoinType);
    }
  }

  Batch outer(u"SELECT 1 FROM a LEFT OUTER JOIN b ON x = y");
  auto* j = dynamic_cast<TLz_JoinExpr*>(outer.TopAs<TLz_SelectStmt>()->FromList->Items(0));
  // LEFT and OUTER go to slots 1 and 2 of JoinWords; the join itself owns only JOIN.
  EXPECT_EQ(j->JoinWords->TokenSlot1->Text, u"LEFT");
  EXPECT_EQ(j->JoinWords->TokenSlot2->Text, u"OUTER");
  EXPECT_EQ(Texts(*j->Tokens), "JOIN");
  EXPECT_EQ(j->Qualification->QualKind, 2);

  // After CROSS JOIN a hinted join takes the item before it as its left side.
  Batch cross(u"SELECT 1 FROM a CROSS JOIN b HASH JOIN c ON x = y");
  auto* cj = dynamic_cast<TLz_JoinExpr*>(cross.TopAs<TLz_SelectStmt>()->FromList->Items(0));
  ASSERT_NE(cj, nullptr);
  EXPECT_EQ(cj->JoinType, 1);
  // The outermost node is the cross join. Its right item is the hinted join, which keeps HASH in
  // HintToken.
  auto* hashed = dynamic_cast<TLz_JoinExpr*>(cj->RightItem);
  ASSERT_NE(hashed, nullptr);
  EXPECT_EQ(hashed->HintToken->Text, u"HASH");

  // "t (NOLOCK)" directly after a name fills ArgList and sets HasArgs 1. "u x (NOLOCK)" after an
  // alias fills Hints with HintsFlag 0. "v WITH (NOLOCK)" fills Hints with HintsFlag 1.
  Batch hints(u"SELECT 1 FROM t (NOLOCK), u x (NOLOCK), v WITH (NOLOCK)");
  auto* from = hints.TopAs<TLz_SelectStmt>()->FromList;
  ASSERT_EQ(ListCount(from), 3);
  auto* args = dynamic_cast<TLz_TableRef*>(from->Items(0));
  auto* bare = dynamic_cast<TLz_TableRef*>(from->Items(1));
  auto* with = dynamic_cast<TLz_TableRef*>(from->Items(2));
  EXPECT_EQ(args->HasArgs, 1);
  EXPECT_EQ(ListCount(args->ArgList), 1);
  EXPECT_EQ(bare->HintsFlag, 0);
  EXPECT_EQ(ListCount(bare->Hints), 1);
  EXPECT_EQ(with->HintsFlag, 1);
  EXPECT_EQ(ListCount(with->Hints), 1);

  Batch alias(u"SELECT a AS x.y, 1 AS top FROM (SELECT a FROM t) d");
  auto* s = alias.TopAs<TLz_SelectStmt>();
  ASSERT_TRUE(alias.Errors.empty());
  auto* dotted = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(0))->AliasClause;
  // The dotted alias x.y splits into two AliasParts and leaves AliasToken null. "1 AS top" is
  // accepted, since the batch has no errors.
  ASSERT_EQ(ListCount(dotted->AliasParts), 2);
  EXPECT_EQ(dotted->AliasToken, nullptr);
  auto* derived = dynamic_cast<TLz_TableRef*>(s->FromList->Items(0));
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(derived->TableItem), nullptr);
  EXPECT_EQ(derived->AliasClause->AliasToken->Text, u"d");

  // Without AS, "top" after a table name is not taken as an alias: the batch gets exactly one
  // syntax-error report.
  Batch reserved(u"SELECT 1 FROM t top");
  EXPECT_EQ(reserved.Errors.size(), 1u);
}

}  // namespace
}  // namespace qs::mssqltest
