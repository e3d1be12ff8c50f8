// The raw trees of MS Access INSERT, UPDATE, DELETE, CREATE and DROP statements.
#include <gtest/gtest.h>

#include "msaccess_support.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::msaccesstest {
namespace {

// Three INSERT forms. Without INTO, IntoKeyword is 0 and only INSERT is kept among the statement's
// own tokens. The VALUES clause keeps its keyword and parentheses on a separate holder node.
TEST(MsaccessDmlShape, InsertTargetsAndSources) {
  Parsed bare(u"INSERT t VALUES (1)");
  ASSERT_TRUE(bare.Accepted());
  auto* i = bare.Root<TLz_InsertStmt>();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->IntoKeyword, 0);
  EXPECT_EQ(Texts(*i->Tokens), "INSERT");
  // ValuesList counts the expressions inside the parentheses, so "(1)" gives one item and "(1,
  // 'x')" later gives two.
  EXPECT_EQ(ListCount(i->ValuesList), 1);
  ASSERT_NE(i->ValueClause, nullptr);
  EXPECT_EQ(Texts(*i->ValueClause->Tokens), "VALUES|(|)");

  Parsed into(u"INSERT INTO t (a, b) VALUES (1, 'x')");
  ASSERT_TRUE(into.Accepted());
  i = into.Root<TLz_InsertStmt>();
  EXPECT_EQ(i->IntoKeyword, 1);
  EXPECT_EQ(Texts(*i->Tokens), "INSERT|INTO");
  ASSERT_NE(i->TargetTable, nullptr);
  EXPECT_EQ(ListCount(i->TargetTable->ArgList), 2);  // the column list is the table's list
  EXPECT_EQ(ListCount(i->ValuesList), 2);
  EXPECT_EQ(i->SelectSource, nullptr);

  // A parenthesised query may stand as the target. TargetTable's TableItem is then a select node,
  // the source query fills SelectSource, and ValuesList stays null.
  Parsed query(u"INSERT INTO (SELECT a FROM s) SELECT b FROM u");
  ASSERT_TRUE(query.Accepted());
  i = query.Root<TLz_InsertStmt>();
  ASSERT_NE(i->TargetTable, nullptr);
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(i->TargetTable->TableItem), nullptr);
  ASSERT_NE(i->SelectSource, nullptr);
  // Token(u"SELECT", 1) is the second SELECT in the text, because the first belongs to the target
  // query. So the source query's keyword must be the later one.
  EXPECT_EQ(i->SelectSource->SelectToken, query.Token(u"SELECT", 1));
  EXPECT_EQ(i->ValuesList, nullptr);
}

// Targets, SET items and FROM tables each go to their own list. The statement keeps only UPDATE
// and SET as its tokens, while FROM lands on the FromClause holder.
TEST(MsaccessDmlShape, UpdateWithSeveralTablesAndFrom) {
  Parsed p(u"UPDATE t1, t2 SET a = 1, t2.b = b + 1 FROM t3 WHERE b = 2");
  ASSERT_TRUE(p.Accepted());
  auto* u = p.Root<TLz_UpdateStmt>();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(ListCount(u->TargetList), 2);
  EXPECT_EQ(ListCount(u->SetList), 2);
  EXPECT_EQ(ListCount(u->FromList), 1);
  EXPECT_EQ(Texts(*u->FromClause->Tokens), "FROM");
  ASSERT_NE(u->WhereCondition, nullptr);
  // The WHERE holder points at the same condition node through NodeSlot1, so the condition is
  // reachable from the statement or from the holder.
  EXPECT_EQ(u->WhereClause->NodeSlot1, u->WhereCondition);
  EXPECT_EQ(Texts(*u->Tokens), "UPDATE|SET");
  // Each assignment is parsed as a comparison expression whose node keeps the "=" token.
  auto* set = AsExpr(u->SetList->Items(0));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ExprType, Expr_Comparison);
  EXPECT_EQ(Texts(*set->Tokens), "=");
  // The second assignment carries the comma before it as SeparatorToken. That is the second comma
  // in the text, since the first separates t1 and t2.
  EXPECT_EQ(AsExpr(u->SetList->Items(1))->SeparatorToken, p.Token(u",", 1));

  Parsed plain(u"UPDATE t SET a = 1");
  ASSERT_TRUE(plain.Accepted());
  u = plain.Root<TLz_UpdateStmt>();
  ASSERT_NE(u->FromClause, nullptr);  // the holders exist without the clauses
  ASSERT_NE(u->WhereClause, nullptr);
  EXPECT_EQ(u->FromList, nullptr);
  EXPECT_EQ(u->WhereCondition, nullptr);
}

// A variable on the left still yields a comparison, with the variable as an identifier node in
// Operand and no tokens kept. A parenthesised left side gives Expr_AllOp instead.
TEST(MsaccessDmlShape, SetAssignmentForms) {
  Parsed var(u"UPDATE t SET @v = 1");
  ASSERT_TRUE(var.Accepted());
  auto* set = AsExpr(var.Root<TLz_UpdateStmt>()->SetList->Items(0));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ExprType, Expr_Comparison);
  auto* id = dynamic_cast<TLz_Ident*>(set->Operand);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Token, var.Token(u"@v"));
  EXPECT_EQ(set->Tokens->Count(), 0);  // unlike a named left side, "=" is not kept

  Parsed rows(u"UPDATE t SET (a, b) = (c, d)");
  ASSERT_TRUE(rows.Accepted());
  set = AsExpr(rows.Root<TLz_UpdateStmt>()->SetList->Items(0));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ExprType, Expr_AllOp);
  // Both sides of a row assignment are parenthesis expressions whose Operand is the inner list,
  // here of two items.
  EXPECT_EQ(AsExpr(set->Operand)->ExprType, Expr_Parenthesis);
  EXPECT_EQ(AsExpr(set->RightOperand)->ExprType, Expr_Parenthesis);
  EXPECT_EQ(ListCount(dynamic_cast<TLz_List*>(AsExpr(set->RightOperand)->Operand)), 2);

  Parsed query(u"UPDATE t SET (a) = (SELECT b FROM u)");
  ASSERT_TRUE(query.Accepted());
  set = AsExpr(query.Root<TLz_UpdateStmt>()->SetList->Items(0));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ExprType, Expr_AllOp);
  // With a query on the right, RightOperand is the select statement itself rather than a
  // parenthesis expression around it.
  EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(set->RightOperand), nullptr);
}

// With "DELETE FROM t", FROM is one of the statement's tokens and FromList stays null. With a
// target before FROM, FromOmitted is 1, FROM is not among the statement tokens, and the following
// table goes to FromList.
TEST(MsaccessDmlShape, DeleteForms) {
  Parsed from(u"DELETE FROM t WHERE a = 1");
  ASSERT_TRUE(from.Accepted());
  auto* d = from.Root<TLz_DeleteStmt>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->FromOmitted, 0);
  EXPECT_EQ(Texts(*d->Tokens), "DELETE|FROM");
  ASSERT_NE(d->FromClause, nullptr);
  EXPECT_EQ(d->FromList, nullptr);
  EXPECT_NE(d->WhereCondition, nullptr);

  Parsed second(u"DELETE t FROM s WHERE a = 1");
  ASSERT_TRUE(second.Accepted());
  d = second.Root<TLz_DeleteStmt>();
  EXPECT_EQ(d->FromOmitted, 1);
  EXPECT_EQ(Texts(*d->Tokens), "DELETE");
  ASSERT_NE(d->TargetTable, nullptr);
  // The target is an attribute node whose HeadToken is the written name token itself.
  EXPECT_EQ(dynamic_cast<TLz_Attr*>(d->TargetTable->TableItem)->HeadToken, second.Token(u"t"));
  EXPECT_EQ(ListCount(d->FromList), 1);
}

// A column definition and a table-level constraint share ElementList in written order. The
// TemporaryNode holder exists even without TEMPORARY, with IntSlot1 0 and no tokens. The statement
// keeps CREATE, TABLE and the list's parentheses.
TEST(MsaccessDdlShape, CreateTableElements) {
  Parsed p(u"CREATE TABLE t (a INT NOT NULL UNIQUE, CONSTRAINT pk PRIMARY KEY (a, b))");
  ASSERT_TRUE(p.Accepted());
  auto* c = p.Root<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TableKind, 0);
  ASSERT_NE(c->TemporaryNode, nullptr);
  EXPECT_EQ(c->TemporaryNode->IntSlot1, 0);
  EXPECT_EQ(c->TemporaryNode->Tokens->Count(), 0);
  EXPECT_EQ(c->TableName->HeadToken, p.Token(u"t"));
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE|(|)");
  ASSERT_EQ(ListCount(c->ElementList), 2);

  auto* column = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(0));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->ColumnName, p.Token(u"a"));
  EXPECT_EQ(Texts(*column->Tokens), "a");
  ASSERT_NE(column->DataType, nullptr);
  // The numeric kind given to INT is pinned here; the DataTypes test pins the kinds of other
  // spellings.
  EXPECT_EQ(column->DataType->TypeKind, 39);
  // NOT NULL and UNIQUE become two column-level constraints in written order, both with
  // IsTableLevel 0.
  ASSERT_EQ(ListCount(column->ConstraintItems), 2);
  auto* notNull = dynamic_cast<TLzConstraint*>(column->ConstraintItems->Items(0));
  auto* unique = dynamic_cast<TLzConstraint*>(column->ConstraintItems->Items(1));
  ASSERT_TRUE(notNull && unique);
  EXPECT_EQ(notNull->ConstraintType, ctNotNull);
  EXPECT_EQ(notNull->NotToken, p.Token(u"NOT"));
  EXPECT_EQ(notNull->NullToken, p.Token(u"NULL"));
  EXPECT_EQ(notNull->IsTableLevel, 0);
  EXPECT_EQ(unique->ConstraintType, ctUnique);

  // The named table constraint records each word it was built from: CONSTRAINT, the name, KEY and
  // its opening parenthesis. It also keeps the comma that separates it from the column definition.
  auto* pk = dynamic_cast<TLzConstraint*>(c->ElementList->Items(1));
  ASSERT_NE(pk, nullptr);
  EXPECT_EQ(pk->ConstraintType, ctPrimaryKey);
  EXPECT_EQ(pk->IsTableLevel, 1);
  EXPECT_EQ(Narrow(pk->ConstraintName), "pk");
  EXPECT_EQ(pk->ConstraintToken, p.Token(u"CONSTRAINT"));
  EXPECT_EQ(pk->NameToken, p.Token(u"pk"));
  EXPECT_EQ(pk->SeparatorToken, p.Token(u","));
  EXPECT_EQ(ListCount(pk->Columns), 2);
  // Token(u"(", 1) is the second "(" in the text, the one after PRIMARY KEY, because the first
  // opens the element list.
  EXPECT_EQ(pk->LParenToken, p.Token(u"(", 1));
  EXPECT_EQ(pk->KeyToken, p.Token(u"KEY"));
}

// A column REFERENCES, a FOREIGN KEY with REFERENCES and a bare FOREIGN KEY form three elements.
// Only the first two get a RefClause.
TEST(MsaccessDdlShape, ReferenceClauses) {
  Parsed p(u"CREATE TABLE t (a INT REFERENCES u (b) ON UPDATE SET NULL ON DELETE SET NULL, "
           u"FOREIGN KEY (a) REFERENCES v, FOREIGN KEY (c) )");
  ASSERT_TRUE(p.Accepted());
  auto* c = p.Root<TLz_CreateTableStmt>();
  ASSERT_EQ(ListCount(c->ElementList), 3);
  auto* column = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(0));
  auto* ref = dynamic_cast<TLzConstraint*>(column->ConstraintItems->Items(0));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->ConstraintType, ctReferences);
  TLzConstraintRefClause* r = ref->RefClause;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ReferencesToken, p.Token(u"REFERENCES"));
  EXPECT_EQ(dynamic_cast<TLz_Attr*>(r->RefTable)->HeadToken, p.Token(u"u"));
  EXPECT_EQ(ListCount(r->ColumnList), 1);
  // RefColumns holds the parentheses around the referenced columns, while ColumnList holds the
  // names inside them.
  EXPECT_EQ(Texts(*r->RefColumns->Tokens), "(|)");
  // No MATCH is written, so MatchType is 0 while the MatchWords holder still exists with IntSlot1
  // 0.
  EXPECT_EQ(r->MatchType, 0);
  ASSERT_NE(r->MatchWords, nullptr);
  EXPECT_EQ(r->MatchWords->IntSlot1, 0);
  // RefActions, OnDeleteAction and OnUpdateAction are all pinned at 3 for this clause. RefActions
  // is 0 for the FOREIGN KEY clause below, which has no ON words.
  EXPECT_EQ(r->RefActions, 3);
  EXPECT_EQ(r->OnDeleteAction, 3);
  EXPECT_EQ(r->OnUpdateAction, 3);
  // ActionWords keeps the eight ON words in written order in TokenSlot1 to TokenSlot8. The loop
  // appends each text plus a space, hence the trailing space in the expected string.
  TLz_DummyNode* h = r->ActionWords;
  ASSERT_NE(h, nullptr);
  std::string words;
  for (TSourceToken* t : {h->TokenSlot1, h->TokenSlot2, h->TokenSlot3, h->TokenSlot4,
                          h->TokenSlot5, h->TokenSlot6, h->TokenSlot7, h->TokenSlot8}) {
    ASSERT_NE(t, nullptr);
    words += Narrow(t->Text) + " ";
  }
  EXPECT_EQ(words, "ON UPDATE SET NULL ON DELETE SET NULL ");

  auto* foreign = dynamic_cast<TLzConstraint*>(c->ElementList->Items(1));
  ASSERT_NE(foreign, nullptr);
  EXPECT_EQ(foreign->ConstraintType, ctForeignKey);
  ASSERT_NE(foreign->RefClause, nullptr);
  EXPECT_EQ(foreign->RefClause->ColumnList, nullptr);  // no columns written
  EXPECT_EQ(foreign->RefClause->RefActions, 0);
  EXPECT_EQ(foreign->ForeignToken, p.Token(u"FOREIGN"));

  auto* bare = dynamic_cast<TLzConstraint*>(c->ElementList->Items(2));
  ASSERT_NE(bare, nullptr);
  // FOREIGN KEY without REFERENCES yields no RefClause at all, not an empty one.
  EXPECT_EQ(bare->RefClause, nullptr);
}

// Each row parses one column type inside CREATE TABLE. It checks the numeric kind, the name token,
// and the length and scale texts, where "" stands for a missing token.
TEST(MsaccessDdlShape, DataTypes) {
  struct Row {
    const char16_t* Type;
    int Kind;
    const char* Name;
    const char* Length;  // "" none
    const char* Scale;
  };
  // The lowercase "double" comes out with kind 2, the same as the made-up "mytype", and its name
  // token keeps the written spelling.
  for (const Row& r : {Row{u"NUMERIC(10, 2)", 10, "NUMERIC", "10", "2"},
                       Row{u"NUMBER", 11, "NUMBER", "", ""},
                       Row{u"NUMBER(5)", 11, "NUMBER", "5", ""},
                       Row{u"FLOAT4(7)", 4, "FLOAT4", "7", ""},
                       Row{u"FLOAT", 3, "FLOAT", "", ""},
                       Row{u"CHAR(10)", 46, "CHAR", "10", ""},
                       Row{u"VARCHAR", 47, "VARCHAR", "", ""},
                       Row{u"TIMESTAMP(3)", 57, "TIMESTAMP", "3", ""},
                       Row{u"IEEEDOUBLE", 6, "IEEEDOUBLE", "", ""},
                       Row{u"YESNO", 25, "YESNO", "", ""},
                       Row{u"LONGTEXT", 82, "LONGTEXT", "", ""},
                       Row{u"GUID", 38, "GUID", "", ""},
                       Row{u"mytype", 2, "mytype", "", ""},
                       Row{u"double", 2, "double", "", ""}}) {
    SCOPED_TRACE(Narrow(r.Type));
    Parsed p(std::u16string(u"CREATE TABLE t (c ") + r.Type + u")");
    ASSERT_TRUE(p.Accepted());
    auto* column = dynamic_cast<TLzColumnDef*>(p.Root<TLz_CreateTableStmt>()->ElementList->Items(0));
    ASSERT_NE(column, nullptr);
    TLz_TypeName* t = column->DataType;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TypeKind, r.Kind);
    EXPECT_EQ(Narrow(t->NameToken->Text), r.Name);
    EXPECT_EQ(t->LengthToken ? Narrow(t->LengthToken->Text) : "", r.Length);
    EXPECT_EQ(t->ScaleToken ? Narrow(t->ScaleToken->Text) : "", r.Scale);
    // The opening parenthesis is present exactly when a length is written: "NUMBER" has none and
    // "NUMBER(5)" has one.
    EXPECT_EQ(t->LParenToken != nullptr, *r.Length != 0);
    if (*r.Scale) {
      EXPECT_EQ(t->CommaToken, p.Token(u","));  // the written comma
    }
    // None of these spellings carries array suffixes; the next test shows how suffixes arise.
    EXPECT_EQ(t->ArraySuffixes, nullptr);
  }
}

TEST(MsaccessDdlShape, ArraySuffixesOfATypeHoldTheirSizes) {
  // The lexer reads "[...]" as a name; brackets that reach the grammar as tokens (an
  // OnParserToken handler may re-code them) give array suffixes.
  auto tokens = Tokenize(u"CREATE TABLE t (c INT ( 10 ) ( ) )");
  // The parentheses are counted in order. The 1st opens the element list, the 2nd to 5th are "( 10
  // ) ( )" after INT and are re-coded to brackets, and the 6th closes the list.
  int parens = 0;
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    TSourceToken* t = tokens->Items(i);
    if (t->TokenCode != '(' && t->TokenCode != ')') continue;
    ++parens;
    if (parens >= 2 && parens <= 5) t->TokenCode = t->TokenCode == '(' ? '[' : ']';
  }
  // The re-coded tokens are handed straight to a parser so that the changed codes reach the
  // grammar. InitStatementModel runs before the parser is built.
  InitStatementModel();
  TLzParserMsaccessSql parser;
  parser.TokenList = tokens.get();
  parser.DbVendor = dbvMsaccess;
  ASSERT_EQ(parser.Parse(), 0);
  auto* c = dynamic_cast<TLz_CreateTableStmt*>(parser.RootNode);
  ASSERT_NE(c, nullptr);
  auto* column = dynamic_cast<TLzColumnDef*>(c->ElementList->Items(0));
  ASSERT_NE(column, nullptr);
  TLz_List* suffixes = column->DataType->ArraySuffixes;
  ASSERT_EQ(ListCount(suffixes), 2);
  // "[10]" gives a value node holding its size token, while "[]" gives a value node whose Token is
  // null.
  auto* sized = dynamic_cast<TLzValue*>(suffixes->Items(0));
  auto* open = dynamic_cast<TLzValue*>(suffixes->Items(1));
  ASSERT_TRUE(sized && open);
  ASSERT_NE(sized->Token, nullptr);
  EXPECT_EQ(Narrow(sized->Token->Text), "10");
  EXPECT_EQ(open->Token, nullptr);
}

// AS with a query fills SelectSource and AsToken and leaves ElementList null. The statement then
// keeps only CREATE and TABLE, while a column name list adds its parentheses.
TEST(MsaccessDdlShape, CreateTableAsQuery) {
  Parsed as(u"CREATE TABLE t AS SELECT a FROM u");
  ASSERT_TRUE(as.Accepted());
  auto* c = as.Root<TLz_CreateTableStmt>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->SelectSource, nullptr);
  EXPECT_EQ(c->AsToken, as.Token(u"AS"));
  EXPECT_EQ(c->ElementList, nullptr);
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE");

  Parsed names(u"CREATE TABLE t (a, b) AS SELECT a, b FROM u");
  ASSERT_TRUE(names.Accepted());
  c = names.Root<TLz_CreateTableStmt>();
  ASSERT_EQ(ListCount(c->ColumnNameList), 2);
  // Column names are stored as raw tokens, and each later name links to the comma before it
  // through LinkToken.
  auto* second = dynamic_cast<TSourceToken*>(c->ColumnNameList->Items(1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->LinkToken, names.Token(u","));
  EXPECT_EQ(Texts(*c->Tokens), "CREATE|TABLE|(|)");
}

// CREATE INDEX is accepted but leaves RootNode null. DROP leaves the dropped name's attribute node
// as the root.
TEST(MsaccessDdlShape, IndexAndDropStatementsBuildNoStatementNode) {
  for (const char16_t* sql :
       {u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)", u"CREATE INDEX i ON t (f(a, b))"}) {
    SCOPED_TRACE(Narrow(sql));
    Parsed p(sql);
    ASSERT_TRUE(p.Accepted());
    EXPECT_EQ(p.Parser.RootNode, nullptr);
  }
  struct Row {
    const char16_t* Sql;
    const char* Head;
    int Parts;
  };
  for (const Row& r : {Row{u"DROP TABLE t", "t", 0}, Row{u"DROP TABLE s.t", "s", 1},
                       Row{u"DROP INDEX i", "i", 0}}) {
    SCOPED_TRACE(Narrow(r.Sql));
    Parsed p(r.Sql);
    ASSERT_TRUE(p.Accepted());
    auto* name = p.Root<TLz_Attr>();  // the dropped name is left as the root
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Narrow(name->HeadToken->Text), r.Head);
    // Parts counts the names after the head, so "s.t" has head s and one part, and a single name
    // has none.
    EXPECT_EQ(ListCount(name->Parts), r.Parts);
  }
}

}  // namespace
}  // namespace qs::msaccesstest
