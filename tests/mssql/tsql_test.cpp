// Transact-SQL statements: raw-token statements, cursors, EXECUTE, variables, IF and
// WHILE, and the definitions of procedures, functions and triggers.
#include "mssql/mssql_support.h"

namespace qs::mssqltest {
namespace {

// A SET option ends before the next token that opens a statement, dropping the line break.
// Otherwise it ends at the line break, which it keeps. The space between the option name and ON
// comes through as a token of its own.
TEST(MssqlRawStatements, SetOptionEndsAtItsLineOrBeforeTheNextStatement) {
  struct Case {
    const char16_t* Text;
    const char* SetTokens;
    int32_t Statements;
  } cases[] = {
      // The next solid token opens a statement: the SET stops after ON, line break dropped.
      {u"SET NOCOUNT ON\nSELECT 1", "SET|NOCOUNT| |ON", 2},
      {u"SET NOCOUNT ON SELECT 1", "SET|NOCOUNT| |ON", 2},
      // Otherwise the line break ends it and is kept.
      {u"SET ANSI_NULLS ON\n(SELECT 1)", "SET|ANSI_NULLS| |ON|\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    Batch b(c.Text);
    EXPECT_EQ(b.Result, 0);
    EXPECT_TRUE(b.Errors.empty());
    auto* s = b.TopAs<_TMssqlSet>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Texts(*s->Tokens), c.SetTokens);
    // In every case, the text after the SET becomes a second top statement.
    EXPECT_EQ(b.Parser.StatementNodes.Count(), c.Statements);
  }
}

// Raw-token statements keep their whole text, spaces and line breaks included, in RawTokens, while
// Tokens holds only the leading keyword. SELECT 1 on the DROP line does not end it; only a line
// that starts with a statement word does.
TEST(MssqlRawStatements, KeptStatementRunsUntilALineThatStartsAStatement) {
  Batch b(u"DROP TABLE t SELECT 1\nRAISERROR ('x',\n  16, 1)\nSELECT 2");
  EXPECT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 3);
  auto* drop = b.TopAs<_TMssqlDummyStmt>(0);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->NodeKind, nkMssqlDrop);
  EXPECT_EQ(Texts(*drop->Tokens), "DROP");
  // The trailing line break here is the one before the RAISERROR line.
  EXPECT_EQ(Texts(*drop->RawTokens), "DROP| |TABLE| |t| |SELECT| |1|\n");
  auto* kept = b.TopAs<_TMssqlDummyStmt>(1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->NodeKind, nkMssqlRaiserror);
  // The line break inside the statement is dropped; the one before SELECT ends it.
  EXPECT_EQ(Texts(*kept->RawTokens), "RAISERROR| |(|'x'|,|  |16|,| |1|)|\n");
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(2), nullptr);
}

// At end of input, the single raw span is expected to end at the last token "t", and no line break
// is kept.
TEST(MssqlRawStatements, KeptStatementAtTheEndOfTheInput) {
  Batch b(u"TRUNCATE TABLE t");
  EXPECT_EQ(b.Result, 0);
  ASSERT_EQ(b.Raw.size(), 1u);
  EXPECT_EQ(b.Raw[0].End, b.IndexOf(u"t"));
  auto* d = b.TopAs<_TMssqlDummyStmt>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NodeKind, nkMssqlTruncateTable);
  EXPECT_EQ(Texts(*d->RawTokens), "TRUNCATE| |TABLE| |t");
}

TEST(MssqlCursors, FetchOpenCloseDeallocate) {
  Batch b(u"FETCH NEXT FROM c INTO @a, @b\nFETCH GLOBAL c\nOPEN GLOBAL c\n"
          u"CLOSE @v\nDEALLOCATE GLOBAL @v");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 5);
  auto* f = b.TopAs<_TMssqlFetch>(0);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->Orientation, nullptr);
  // NEXT FROM gives orientation value 1, with both words on the orientation node rather than on
  // the statement.
  EXPECT_EQ(f->Orientation->IntSlot1, 1);
  EXPECT_EQ(Texts(*f->Orientation->Tokens), "NEXT|FROM");
  EXPECT_EQ(f->CursorToken->Text, u"c");
  ASSERT_NE(f->IntoClause, nullptr);
  EXPECT_EQ(Texts(*f->IntoClause->Tokens), "INTO");
  EXPECT_EQ(ListCount(f->IntoClause->Items), 2);
  EXPECT_EQ(Texts(*f->Tokens), "FETCH");

  // With no orientation written, Orientation is null, and GLOBAL moves onto the FETCH statement's
  // token list.
  auto* g = b.TopAs<_TMssqlFetch>(1);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->IsGlobal);
  EXPECT_EQ(g->Orientation, nullptr);
  EXPECT_EQ(Texts(*g->Tokens), "FETCH|GLOBAL");

  struct Expect {
    TLzNodeKind Kind;
    bool Global;
    const char* Tokens;
  } rest[] = {{nkMssqlOpen, true, "OPEN|GLOBAL"},
              {nkMssqlClose, false, "CLOSE"},
              {nkMssqlDeallocate, true, "DEALLOCATE|GLOBAL|@v"}};
  // The dummy statements sit at indexes 2 to 4. DEALLOCATE keeps @v among its tokens, while CLOSE
  // @v keeps only CLOSE.
  for (int i = 0; i < 3; ++i) {
    auto* d = b.TopAs<_TMssqlDummyStmt>(2 + i);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NodeKind, rest[i].Kind);
    EXPECT_EQ(d->IsGlobal, rest[i].Global);
    EXPECT_EQ(Texts(*d->Tokens), rest[i].Tokens);
  }
}

TEST(MssqlCursors, DeclareCursorAndCursorVariable) {
  Batch b(u"DECLARE c SCROLL CURSOR FOR SELECT a FROM t\n"
          u"SET @c = CURSOR FORWARD_ONLY STATIC READ_ONLY FOR SELECT a FROM t");
  ASSERT_EQ(b.Result, 0);
  auto* d = b.TopAs<_TMssqlDeclare>(0);
  ASSERT_NE(d, nullptr);
  // DeclareKind 2 is the cursor form and carries the name, mode and query. The variable form in
  // the next test gives 1.
  EXPECT_EQ(d->DeclareKind, 2);
  EXPECT_EQ(d->CursorName->Text, u"c");
  EXPECT_EQ(d->CursorMode->Text, u"SCROLL");
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(d->CursorQuery), nullptr);
  EXPECT_EQ(Texts(*d->Tokens), "DECLARE|CURSOR|FOR");

  auto* s = b.TopAs<_TMssqlSet>(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->VarToken->Text, u"@c");
  EXPECT_EQ(s->CursorOptions[0]->Text, u"FORWARD_ONLY");
  EXPECT_EQ(s->CursorOptions[1]->Text, u"STATIC");
  EXPECT_EQ(s->CursorOptions[2]->Text, u"READ_ONLY");
  // Three options are written, so the slot after the last one is null. The SET keeps all its parts
  // in fields and leaves its token list empty.
  EXPECT_EQ(s->CursorOptions[3], nullptr);
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(s->CursorQuery), nullptr);
  EXPECT_EQ(s->Tokens->Count(), 0);
}

TEST(MssqlVariables, DeclareAndSet) {
  Batch b(u"DECLARE @a AS int, @b varchar(20), @c CURSOR\nSET @a = @a + 1");
  ASSERT_EQ(b.Result, 0);
  auto* d = b.TopAs<_TMssqlDeclare>(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DeclareKind, 1);
  ASSERT_EQ(ListCount(d->Variables), 3);
  auto* a = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items(0));
  auto* c = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items(2));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(c, nullptr);
  // @a written with AS keeps its AsToken. @c CURSOR has VarKind 2 and no data type, with CURSOR on
  // its own tokens.
  EXPECT_NE(a->AsToken, nullptr);
  ASSERT_NE(a->DataType, nullptr);
  EXPECT_EQ(c->VarKind, 2);
  EXPECT_EQ(c->DataType, nullptr);
  EXPECT_EQ(Texts(*c->Tokens), "CURSOR");
  // The comma before @b is kept as that item's separator token.
  EXPECT_EQ(dynamic_cast<TLz_Node*>(d->Variables->Items(1))->SeparatorToken->Text, u",");

  auto* s = b.TopAs<_TMssqlSet>(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->EqualToken->Text, u"=");
  ASSERT_NE(AsExpr(s->ValueExpr), nullptr);
  // @a + 1 parses as an arithmetic expression in ValueExpr.
  EXPECT_EQ(AsExpr(s->ValueExpr)->ExprType, Expr_Arithmetic);
}

TEST(MssqlExecute, ModuleArgumentsAndStringForm) {
  Batch b(u"EXEC @r = dbo.p @a = 1, @b OUTPUT, -5 WITH RECOMPILE\nEXEC (@s + 'x')");
  ASSERT_EQ(b.Result, 0);
  auto* e = b.TopAs<_TMssqlExecute>(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->StatusVar->Text, u"@r");
  ASSERT_NE(e->Module, nullptr);
  // The qualified name dbo.p becomes an attribute node in the module holder's first node slot.
  EXPECT_NE(dynamic_cast<TLz_Attr*>(e->Module->NodeSlot1), nullptr);
  EXPECT_NE(e->RecompileToken, nullptr);
  ASSERT_EQ(ListCount(e->Arguments), 3);
  auto* first = dynamic_cast<TLz_DummyNode*>(e->Arguments->Items(0));
  auto* second = dynamic_cast<TLz_DummyNode*>(e->Arguments->Items(1));
  auto* third = dynamic_cast<TLz_DummyNode*>(e->Arguments->Items(2));
  // @a = 1 keeps the name and "=" in token slots 1 and 2. @b OUTPUT keeps OUTPUT in slot 3 and its
  // comma as separator. The value -5 keeps minus and number as tokens of its node.
  EXPECT_EQ(first->TokenSlot1->Text, u"@a");
  EXPECT_EQ(first->TokenSlot2->Text, u"=");
  EXPECT_EQ(second->TokenSlot3->Text, u"OUTPUT");
  EXPECT_EQ(second->SeparatorToken->Text, u",");
  EXPECT_EQ(Texts(*dynamic_cast<TLz_Node*>(third->NodeSlot1)->Tokens), "-|5");

  auto* s = b.TopAs<_TMssqlExecute>(1);
  ASSERT_NE(s, nullptr);
  // EXEC (@s + 'x') is the string form. Its second argument is a source token whose LinkToken is
  // the "+" before it, and only the parentheses land on the statement's tokens.
  EXPECT_EQ(s->IsStringForm, 1);
  ASSERT_EQ(ListCount(s->Arguments), 2);
  auto* x = dynamic_cast<TSourceToken*>(s->Arguments->Items(1));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->LinkToken->Text, u"+");
  EXPECT_EQ(Texts(*s->Tokens), "(|)");
}

TEST(MssqlTransactions, BeginCommitRollbackSave) {
  Batch b(u"BEGIN TRAN @t WITH MARK 'm'\nCOMMIT TRANSACTION tx\nROLLBACK\nSAVE TRAN @s\n"
          u"COMMIT WORK");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 5);
  auto* begin = b.TopAs<_TMssqlDummyStmt>(0);
  EXPECT_EQ(begin->NodeKind, nkMssqlBeginTran);
  // BEGIN TRAN keeps every word, including the name and the mark text, in its token list.
  EXPECT_EQ(Texts(*begin->Tokens), "BEGIN|TRAN|@t|WITH|MARK|'m'");
  struct Expect {
    TLzNodeKind Kind;
    int32_t Form;
    const char16_t* Name;
    const char* Tokens;
  } rest[] = {{nkMssqlCommit, 4, u"tx", "COMMIT|TRANSACTION"},
              {nkMssqlRollback, 1, nullptr, "ROLLBACK"},
              {nkMssqlSaveTrans, 3, u"@s", "SAVE|TRAN"},
              {nkMssqlCommit, 2, nullptr, "COMMIT|WORK"}};
  // TranForm follows what was written: ROLLBACK alone gives 1, COMMIT WORK 2, SAVE TRAN 3, and
  // COMMIT TRANSACTION 4. A written name goes to TranName, not to the tokens.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* d = b.TopAs<_TMssqlDummyStmt>(1 + i);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NodeKind, rest[i].Kind);
    EXPECT_EQ(d->TranForm, rest[i].Form);
    if (rest[i].Name)
      EXPECT_EQ(d->TranName->Text, rest[i].Name);
    else
      EXPECT_EQ(d->TranName, nullptr);
    EXPECT_EQ(Texts(*d->Tokens), rest[i].Tokens);
  }
}

TEST(MssqlControlFlow, IfElseWhileAndUpdateTests) {
  Batch b(u"IF @a = 1 SELECT 1 ELSE BEGIN PRINT 'x' END\n"
          u"WHILE @i < 3 SET @i = @i + 1\n"
          u"IF UPDATE(a) OR UPDATE(b) SELECT 2");
  ASSERT_EQ(b.Result, 0);
  // There are four statements because the SELECT after IF UPDATE is counted separately.
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 4);
  auto* i = b.TopAs<_TMssqlIfElse>(0);
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(i->HasElse);
  EXPECT_FALSE(i->IsWhile);
  EXPECT_NE(dynamic_cast<_TMssqlStmt*>(i->ThenStmt), nullptr);
  auto* e = dynamic_cast<_TMssqlStmt*>(i->ElseStmt);
  ASSERT_NE(e, nullptr);
  // The ELSE branch is a statement wrapper whose StmtNode is the BEGIN ... END block.
  EXPECT_NE(dynamic_cast<_TMssqlBlock*>(e->StmtNode), nullptr);
  EXPECT_EQ(Texts(*i->Tokens), "IF|ELSE");

  auto* w = b.TopAs<_TMssqlIfElse>(1);
  ASSERT_NE(w, nullptr);
  // WHILE shares the IF node type and is told apart by IsWhile, with WHILE as its only token.
  EXPECT_TRUE(w->IsWhile);
  EXPECT_EQ(Texts(*w->Tokens), "WHILE");

  // IF UPDATE governs nothing: the SELECT after it is a statement of its own.
  auto* u = b.TopAs<_TMssqlIfElse>(2);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Condition, nullptr);
  EXPECT_EQ(u->ThenStmt, nullptr);
  ASSERT_EQ(ListCount(u->UpdateTests), 2);
  auto* second = dynamic_cast<TLz_DummyNode*>(u->UpdateTests->Items(1));
  EXPECT_EQ(second->SeparatorToken->Text, u"OR");
  // The second update test keeps OR as its separator and the column b in token slot 3.
  EXPECT_EQ(second->TokenSlot3->Text, u"b");
  EXPECT_NE(b.TopAs<TLz_SelectStmt>(3), nullptr);
}

TEST(MssqlRoutines, ProcedureForms) {
  Batch b(u"CREATE PROCEDURE p () AS SELECT 1\n"
          u"ALTER PROC q;2 @a int = 1 OUTPUT, @b varchar(10) VARYING WITH RECOMPILE, ENCRYPTION "
          u"FOR REPLICATION AS SELECT @a PRINT @b");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 2);
  auto* p = b.TopAs<_TMssqlCreateProcedure>(0);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->ParamsInParens);
  EXPECT_EQ(p->Parameters, nullptr);
  // With no WITH written, WithOptionKind is 0. The ALTER below, with RECOMPILE and ENCRYPTION,
  // gives 3.
  EXPECT_EQ(p->WithOptionKind, 0);
  ASSERT_NE(p->WithOptions, nullptr);  // always present
  EXPECT_EQ(Texts(*p->Tokens), "(|)|AS");

  auto* q = b.TopAs<_TMssqlCreateProcedure>(1);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->CreateKeyword->Text, u"ALTER");
  // In q;2 the group number is kept as NumberToken, and the ";" joins AS on the statement's
  // tokens.
  EXPECT_EQ(q->NumberToken->Text, u"2");
  EXPECT_FALSE(q->ParamsInParens);
  EXPECT_EQ(q->WithOptionKind, 3);
  EXPECT_EQ(q->ForReplicationKind, 1);
  // The body after AS holds both SELECT @a and PRINT @b, since neither starts a line.
  EXPECT_EQ(ListCount(q->Body), 2);
  EXPECT_EQ(Texts(*q->Tokens), ";|AS");
  ASSERT_EQ(ListCount(q->Parameters), 2);
  auto* a = dynamic_cast<_TMssql_ParameterDecl*>(q->Parameters->Items(0));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->Options, nullptr);
  // For @a int = 1 OUTPUT, the default expression and the OUTPUT flag sit on the options node, and
  // only OUTPUT appears in its tokens.
  EXPECT_TRUE(a->Options->HasOutput);
  EXPECT_FALSE(a->Options->HasVarying);
  EXPECT_NE(a->Options->DefaultExpr, nullptr);
  EXPECT_EQ(Texts(*a->Options->Tokens), "OUTPUT");
  auto* v = dynamic_cast<_TMssql_ParameterDecl*>(q->Parameters->Items(1));
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->Options->HasVarying);
  EXPECT_EQ(Texts(*v->Options->Tokens), "VARYING");
}

TEST(MssqlRoutines, FunctionForms) {
  Batch b(u"CREATE FUNCTION f (@a int) RETURNS int AS BEGIN RETURN @a END\n"
          u"CREATE FUNCTION g () RETURNS TABLE AS RETURN (SELECT a FROM t)\n"
          u"CREATE FUNCTION h () RETURNS @r TABLE (a int) BEGIN RETURN END");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 3);
  auto* f = b.TopAs<_TMssqlCreateFunction>(0);
  ASSERT_NE(f, nullptr);
  // RETURNS int gives ReturnKind 1, and a BEGIN ... END body gives BodyKind 1.
  EXPECT_EQ(f->ReturnKind, 1);
  EXPECT_NE(f->ReturnType, nullptr);
  EXPECT_EQ(f->BodyKind, 1);
  EXPECT_NE(dynamic_cast<_TMssqlBlock*>(f->Body), nullptr);
  EXPECT_EQ(ListCount(f->Parameters), 1);
  EXPECT_EQ(Texts(*f->Tokens), "FUNCTION|(|)|RETURNS");

  auto* g = b.TopAs<_TMssqlCreateFunction>(1);
  ASSERT_NE(g, nullptr);
  // RETURNS TABLE gives ReturnKind 2 and ReturnsTable form 1. An inline RETURN body gives BodyKind
  // 2.
  EXPECT_EQ(g->ReturnKind, 2);
  EXPECT_EQ(g->ReturnsTable->IntSlot1, 1);
  EXPECT_EQ(g->BodyKind, 2);
  EXPECT_NE(dynamic_cast<_TMssqlReturn*>(g->Body), nullptr);

  auto* h = b.TopAs<_TMssqlCreateFunction>(2);
  ASSERT_NE(h, nullptr);
  // RETURNS @r TABLE (a int) gives form 2 with one column. Because no AS is written, AsToken is
  // null.
  EXPECT_EQ(h->ReturnsTable->IntSlot1, 2);
  EXPECT_EQ(ListCount(h->ReturnsTable->Items), 1);
  EXPECT_EQ(h->AsToken, nullptr);
}

TEST(MssqlRoutines, Trigger) {
  Batch b(u"CREATE TRIGGER tr ON t WITH ENCRYPTION INSTEAD OF INSERT, UPDATE "
          u"NOT FOR REPLICATION AS SELECT 1 SELECT 2");
  ASSERT_EQ(b.Result, 0);
  auto* t = b.TopAs<_TMssqlCreatetrigger>();
  ASSERT_NE(t, nullptr);
  // INSTEAD OF is held in the timing clause's first two token slots.
  EXPECT_EQ(t->TimingClause->TokenSlot1->Text, u"INSTEAD");
  EXPECT_EQ(t->TimingClause->TokenSlot2->Text, u"OF");
  ASSERT_NE(t->WithEncryption, nullptr);
  ASSERT_NE(t->NotForReplication, nullptr);
  EXPECT_EQ(t->WithAppend, nullptr);
  ASSERT_EQ(ListCount(t->Actions), 2);
  // The second action's LinkToken is the comma before it.
  EXPECT_EQ(dynamic_cast<TSourceToken*>(t->Actions->Items(1))->LinkToken->Text, u",");
  EXPECT_EQ(ListCount(t->Body), 2);
  // The trigger keeps all its parts in fields, so its token list is empty.
  EXPECT_EQ(t->Tokens->Count(), 0);
}

TEST(MssqlMisc, GoUsePrintReturnAndLabel) {
  Batch b(u"USE db\nPRINT 'x'\nRETURN 1\nl:\nGO");
  ASSERT_EQ(b.Result, 0);
  ASSERT_EQ(b.Parser.StatementNodes.Count(), 5);
  EXPECT_EQ(b.TopAs<_TMssqlUse>(0)->DatabaseToken->Text, u"db");
  EXPECT_NE(b.TopAs<_TMssqlPrint>(1)->PrintExpr, nullptr);
  EXPECT_NE(b.TopAs<_TMssqlReturn>(2)->ReturnExpr, nullptr);
  // l: becomes a label node. GO with no count written gets RepeatCount 1.
  EXPECT_EQ(b.Top(3)->NodeKind, nkMssqlLabel);
  EXPECT_EQ(b.TopAs<_TMssqlGo>(4)->RepeatCount, 1);
  EXPECT_EQ(Texts(*b.Top(4)->Tokens), "GO");
}

}  // namespace
}  // namespace qs::mssqltest
