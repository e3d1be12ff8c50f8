// The element trees the grammar actions build for real PL/SQL units.
#include "plsqlg_support.h"

namespace qs::plsqlgtest {
namespace {

// The first statement of the root block, as T.
template <class T>
T* FirstStatement(const Unit& U, int32_t I = 0) {
  // Gives null when the root is not a block, so callers can ASSERT_NE on the result.
  auto* b = U.RootAs<TLz_Plsql>();
  return b ? Item<T>(b->Statements, I) : nullptr;
}

TEST(PlsqlTree, BlockWithDeclarationAndIf) {
  Unit u(u"DECLARE x NUMBER := 1; BEGIN IF x > 0 THEN x := x - 1; END IF; END;");
  ASSERT_EQ(u.Result, 0);
  auto* b = u.RootAs<TLz_Plsql>();
  ASSERT_NE(b, nullptr);
  // The block's own token list holds only BEGIN and END; DECLARE belongs to the declaration
  // section and the final ";" to TerminatorToken.
  EXPECT_EQ(Texts(*b->Tokens), "BEGIN|END");
  // Token(";", 3) is the fourth ";" of the unit (counting from 0), after "1", "x - 1" and "END
  // IF". So the block's terminator is the last one.
  EXPECT_EQ(b->TerminatorToken, u.Token(u";", 3));
  EXPECT_EQ(b->Handlers, nullptr);
  EXPECT_EQ(b->ExceptionToken, nullptr);
  EXPECT_EQ(b->BlockEndNameToken, nullptr);

  ASSERT_NE(b->DeclSection, nullptr);
  EXPECT_EQ(Text(b->DeclSection->DeclareToken), "DECLARE");
  auto* v = Item<TLzPlsql_VarDecl>(b->DeclSection->Declarations, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v->NameToken), "x");
  auto* type = dynamic_cast<TLz_TypeName*>(v->TypeNode);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->TypeKind, 11);
  EXPECT_EQ(Text(type->NameToken), "NUMBER");
  // Without NOT NULL the flag is 0 but the node is still built, with IntSlot1 0. In
  // DeclarationKinds the written NOT NULL gives flag 1 and the tokens NOT|NULL.
  EXPECT_EQ(v->NotNullFlag, 0);
  ASSERT_NE(v->NotNullNode, nullptr);
  EXPECT_EQ(v->NotNullNode->IntSlot1, 0);
  auto* init = dynamic_cast<TLzPlsql_opt_declaration_expr*>(v->DefaultValue);
  ASSERT_NE(init, nullptr);
  // An initialiser written with ":=" gives AssignKind 1; the DEFAULT form in DeclarationKinds
  // gives 2.
  EXPECT_EQ(init->AssignKind, 1);
  ASSERT_NE(AsExpr(init->Value), nullptr);
  EXPECT_EQ(AsExpr(init->Value)->ExprType, Expr_Const);
  EXPECT_EQ(v->DeclKind, 1);
  EXPECT_EQ(Text(v->TerminatorToken), ";");

  auto* s = FirstStatement<TLzPlsql_IfStmt>(u);
  ASSERT_NE(s, nullptr);
  auto* cond = AsExpr(s->Condition);
  ASSERT_NE(cond, nullptr);
  EXPECT_EQ(cond->ExprType, Expr_Comparison);
  EXPECT_EQ(Text(cond->OperatorToken), ">");
  EXPECT_EQ(AsExpr(cond->Operand)->ExprType, Expr_Ident);
  EXPECT_EQ(AsExpr(cond->RightOperand)->ExprType, Expr_Const);
  // The IF statement keeps both words of END IF among its tokens, while the inner assignment's ";"
  // stays with that assignment.
  EXPECT_EQ(Texts(*s->Tokens), "IF|THEN|END|IF");
  EXPECT_EQ(Text(s->TerminatorToken), ";");
  auto* a = Item<TLzPlsql_AssignStmt>(s->ThenStatements, 0);
  ASSERT_NE(a, nullptr);
  auto* target = dynamic_cast<TLzPlsql_ExprLeftSide*>(a->Target);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(Text(target->NameToken), "x");
  ASSERT_NE(AsExpr(a->Value), nullptr);
  EXPECT_EQ(AsExpr(a->Value)->ExprType, Expr_Arithmetic);
  EXPECT_EQ(Text(AsExpr(a->Value)->OperatorToken), "-");
  // The assignment's only solid token is ":="; the target and value are child nodes.
  EXPECT_EQ(Texts(*a->Tokens), ":=");
}

TEST(PlsqlTree, LabelsOfBlocksAndStatements) {
  // A label before BEGIN is stored on the declaration section even without DECLARE, and the name
  // after END on the block itself.
  Unit u(u"<<l>> BEGIN <<m>> NULL; END l;");
  ASSERT_EQ(u.Result, 0);
  auto* b = u.RootAs<TLz_Plsql>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Text(b->DeclSection->BlockLabelToken), "l");
  // The label node holds the "<<" and ">>" tokens, while the label name sits in BlockLabelToken.
  EXPECT_EQ(Texts(*b->DeclSection->BlockLabelNode->Tokens), "<<|>>");
  EXPECT_EQ(Text(b->BlockEndNameToken), "l");
  auto* n = FirstStatement<TLzPlsql_NullStmt>(u);
  ASSERT_NE(n, nullptr);
  // A statement label is kept as three tokens on the labelled statement itself.
  EXPECT_EQ(Text(n->LabelToken), "m");
  EXPECT_EQ(Text(n->LabelOpenToken), "<<");
  EXPECT_EQ(Text(n->LabelCloseToken), ">>");
  EXPECT_EQ(Text(n->TerminatorToken), ";");
}

TEST(PlsqlTree, NullAndLiteralsAloneAreProcedureCalls) {
  // Each of the five statements parses as a procedure call. NULL and "1" give constant
  // expressions, "p" an identifier and "p(1)" a function-call expression. "tab.DELETE(3)" holds a
  // TLz_FuncCall node directly.
  Unit u(u"BEGIN NULL; 1; p; p(1); tab.DELETE(3); END;");
  ASSERT_EQ(u.Result, 0);
  const TLzOpType kinds[] = {Expr_Const, Expr_Const, Expr_Ident, Expr_func_exprs};
  // Only the first four statements are compared by expression kind; the fifth is checked
  // separately below.
  for (int i = 0; i < 4; ++i) {
    auto* s = FirstStatement<TLzPlsql_ProcBasicStmt>(u, i);
    ASSERT_NE(s, nullptr) << i;
    ASSERT_NE(AsExpr(s->CallExpr), nullptr) << i;
    EXPECT_EQ(AsExpr(s->CallExpr)->ExprType, kinds[i]) << i;
  }
  auto* del = FirstStatement<TLzPlsql_ProcBasicStmt>(u, 4);
  ASSERT_NE(del, nullptr);
  auto* call = dynamic_cast<TLz_FuncCall*>(del->CallExpr);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(Text(call->FuncName->HeadToken), "tab");
  EXPECT_EQ(Text(call->FuncName->FirstSeparator), ".");
  EXPECT_EQ(ListCount(call->Args), 1);
}

TEST(PlsqlTree, DeclareTwiceKeepsOneListWithTheSecondDeclareAsSeparator) {
  // The second DECLARE does not start a new section. Its declaration joins the same list, with
  // that DECLARE (occurrence 1, counting from 0) as the item's separator token, so the written
  // text is kept.
  Unit u(u"DECLARE x NUMBER; DECLARE y NUMBER; BEGIN NULL; END;");
  ASSERT_EQ(u.Result, 0);
  TLz_List* decls = u.RootAs<TLz_Plsql>()->DeclSection->Declarations;
  ASSERT_EQ(ListCount(decls), 2);
  EXPECT_EQ(Item<TLz_Node>(decls, 1)->SeparatorToken, u.Token(u"DECLARE", 1));
}

TEST(PlsqlTree, ProceduresAndFunctions) {
  {
    Unit u(u"CREATE OR REPLACE PROCEDURE p IS BEGIN NULL; END;");
    auto* p = u.RootAs<TLzPlsql_ProcedureDecl>();
    ASSERT_NE(p, nullptr);
    // CREATE OR REPLACE gives CreateKind 2; bare CREATE gives 1 in the package test, and no CREATE
    // gives 0.
    EXPECT_EQ(p->CreateKind, 2);
    EXPECT_EQ(Text(p->CreatePart->TokenSlot3), "REPLACE");
    EXPECT_EQ(Texts(*p->Tokens), "PROCEDURE|BEGIN|END");
    EXPECT_EQ(p->IsFunction, 0);
    EXPECT_EQ(Text(p->TerminatorToken), ";");
  }
  {
    // The unit has no ";" after "END p" and still yields a procedure, keeping the end name and the
    // AS keyword.
    Unit u(u"PROCEDURE p AS BEGIN NULL; END p");
    auto* p = u.RootAs<TLzPlsql_ProcedureDecl>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CreateKind, 0);
    EXPECT_EQ(Text(p->ProcEndNameToken), "p");
    EXPECT_EQ(Text(p->IsAsToken), "AS");
  }
  {
    Unit u(u"FUNCTION f(a IN OUT NUMBER, b VARCHAR2 := 'x') RETURN BOOLEAN "
           u"PARALLEL_ENABLE DETERMINISTIC IS n NUMBER; BEGIN RETURN TRUE; "
           u"EXCEPTION WHEN OTHERS THEN RETURN FALSE; END;");
    auto* f = u.RootAs<TLzPlsql_ProcedureDecl>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->IsFunction, 1);
    EXPECT_EQ(Text(f->ReturnToken), "RETURN");
    auto* rt = dynamic_cast<TLz_TypeName*>(f->ReturnType);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->TypeKind, 2);
    // Function options keep their keywords in written order on their own node.
    EXPECT_EQ(Texts(*f->FuncOptions->Tokens), "PARALLEL_ENABLE|DETERMINISTIC");
    ASSERT_EQ(ListCount(f->Params), 2);
    EXPECT_EQ(Item<TLzPlsql_ParameterDecl>(f->Params, 0)->ParamMode, 4);
    EXPECT_EQ(Item<TLzPlsql_ParameterDecl>(f->Params, 1)->ParamMode, 1);
    EXPECT_EQ(Text(Item<TLz_Node>(f->Params, 1)->SeparatorToken), ",");
    EXPECT_EQ(ListCount(f->Declarations), 1);
    EXPECT_EQ(Text(f->ExceptionToken), "EXCEPTION");
    // The single WHEN OTHERS handler keeps WHEN, OTHERS and THEN as its tokens.
    auto* h = Item<TLzPlsql_Exceptionhandler>(f->Handlers, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->HandlerKind, 1);
    EXPECT_EQ(Texts(*h->Tokens), "WHEN|OTHERS|THEN");
  }
  {
    // Empty parentheses yield one parameter entry with no name token, not an empty list.
    Unit u(u"PROCEDURE p() IS BEGIN NULL; END;");
    auto* p = u.RootAs<TLzPlsql_ProcedureDecl>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(ListCount(p->Params), 1);
    EXPECT_EQ(Item<TLzPlsql_ParameterDecl>(p->Params, 0)->NameToken, nullptr);
  }
}

TEST(PlsqlTree, PackageSpecificationAndBody) {
  Unit spec(u"CREATE PACKAGE pk AS PRAGMA SERIALLY_REUSABLE; PROCEDURE p; END pk;");
  auto* s = spec.RootAs<TLzPlsql_Package>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->CreateKind, 1);
  EXPECT_EQ(s->IsBody, 0);
  EXPECT_EQ(Texts(*s->Tokens), "PACKAGE|END");
  ASSERT_EQ(ListCount(s->PackageItems), 2);
  EXPECT_NE(Item<TLzPlsql_PragmaDecl>(s->PackageItems, 0), nullptr);
  EXPECT_NE(Item<TLzPlsql_ProcedureSpec>(s->PackageItems, 1), nullptr);
  EXPECT_EQ(Text(s->EndNameToken), "pk");

  Unit body(u"PACKAGE BODY pk IS PROCEDURE p IS BEGIN NULL; END; BEGIN NULL; END;");
  auto* b = body.RootAs<TLzPlsql_Package>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->IsBody, 1);
  EXPECT_EQ(b->CreateKind, 0);
  // The body's token list is not in source order: BODY and BEGIN come after END.
  EXPECT_EQ(Texts(*b->Tokens), "PACKAGE|END|BODY|BEGIN");
  // The statements after the body's BEGIN form its initialisation list; here that is the one NULL.
  EXPECT_EQ(ListCount(b->InitStatements), 1);
}

TEST(PlsqlTree, DeclarationKinds) {
  Unit u(u"DECLARE x NUMBER(10,2) NOT NULL := 0; c CONSTANT VARCHAR2(10) DEFAULT 'a'; "
         u"e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -1); SUBTYPE s IS INTEGER; "
         u"CURSOR cur(p IN NUMBER := 1) IS SELECT * FROM t WHERE a = p; "
         u"TYPE rc IS REF CURSOR RETURN emp%ROWTYPE; "
         u"TYPE tt IS TABLE OF NUMBER INDEX BY BINARY_INTEGER; TYPE t2 IS TABLE OF NUMBER; "
         u"BEGIN NULL; END;");
  ASSERT_EQ(u.Result, 0);
  TLz_List* d = u.RootAs<TLz_Plsql>()->DeclSection->Declarations;
  ASSERT_EQ(ListCount(d), 9);
  auto* x = Item<TLzPlsql_VarDecl>(d, 0);
  EXPECT_EQ(x->NotNullFlag, 1);
  EXPECT_EQ(Texts(*x->NotNullNode->Tokens), "NOT|NULL");
  auto* xt = dynamic_cast<TLz_TypeName*>(x->TypeNode);
  EXPECT_EQ(Text(xt->LengthToken), "10");
  EXPECT_EQ(Text(xt->CommaToken), ",");
  EXPECT_EQ(Text(xt->ScaleToken), "2");
  EXPECT_EQ(Item<TLzPlsql_VarDecl>(d, 1)->DeclKind, 2);
  EXPECT_EQ(dynamic_cast<TLzPlsql_opt_declaration_expr*>(Item<TLzPlsql_VarDecl>(d, 1)->DefaultValue)
                ->AssignKind,
            2);
  EXPECT_EQ(Item<TLzPlsql_VarDecl>(d, 2)->DeclKind, 5);
  auto* pragma = Item<TLzPlsql_VarDecl>(d, 3);
  EXPECT_EQ(pragma->DeclKind, 6);
  EXPECT_EQ(Text(pragma->NameToken), "e");
  EXPECT_NE(pragma->DefaultValue, nullptr);
  EXPECT_EQ(Item<TLzPlsql_VarDecl>(d, 4)->DeclKind, 3);

  auto* cur = Item<TLzPlsql_CursorDecl>(d, 5);
  ASSERT_NE(cur, nullptr);
  ASSERT_EQ(ListCount(cur->ParamPart->Items), 1);
  auto* param = Item<TLzPlsql_CursorParamDecl>(cur->ParamPart->Items, 0);
  EXPECT_EQ(Text(param->InToken), "IN");
  EXPECT_NE(param->DefaultValue, nullptr);
  ASSERT_NE(cur->SelectStatement, nullptr);
  // The cursor's query is carved into its own statement, whose source tokens run from SELECT
  // through the declaration's ";".
  EXPECT_EQ(Texts(*cur->SelectStatement->SourceTokens), "SELECT|*|FROM|t|WHERE|a|=|p|;");

  auto* rc = Item<TLzPlsql_CursorDecl>(d, 6);
  // A REF CURSOR type is a cursor declaration flagged IsRefCursor, with the RETURN type kept as
  // ReturnType.
  EXPECT_EQ(rc->IsRefCursor, 1);
  EXPECT_EQ(dynamic_cast<TLz_TypeName*>(rc->ReturnType)->TypeKind, 86);
  EXPECT_EQ(Text(rc->TerminatorToken), ";");
  // IndexByPart exists on both table types; its IntSlot1 is 1 when INDEX BY is written and 0 when
  // it is not.
  EXPECT_EQ(Item<TLzPlsql_TableTypeDef>(d, 7)->IndexByPart->IntSlot1, 1);
  EXPECT_EQ(Item<TLzPlsql_TableTypeDef>(d, 8)->IndexByPart->IntSlot1, 0);
}

// One row: the type as written, its expected TypeKind and the text Text gives for its NameToken
// ("<nil>" when none is set).
struct TypeCase {
  const char16_t* Type;
  int Kind;
  const char* Name;  // NameToken
};

TEST(PlsqlTree, DataTypes) {
  // For %TYPE and %ROWTYPE the name token is the "%", and multi-word types keep their main word.
  const TypeCase cases[] = {
      {u"NUMBER", 11, "NUMBER"},        {u"NUMBER(10)", 11, "NUMBER"},
      {u"VARCHAR2(30 CHAR)", 48, "VARCHAR2"},
      {u"NATIONAL CHARACTER VARYING(10)", 50, "CHARACTER"},
      {u"INTERVAL DAY(2) TO SECOND(6)", 65, "<nil>"},
      {u"INTERVAL YEAR TO MONTH", 64, "<nil>"},
      {u"emp.sal%TYPE", 85, "%"},        {u"emp%ROWTYPE", 86, "%"},
      {u"BOOLEAN", 2, "BOOLEAN"},        {u"NCLOB", 2, "NCLOB"},
      {u"s.t", 94, "<nil>"},             {u"DOUBLE PRECISION", 7, "DOUBLE"},
      {u"TIMESTAMP WITH TIME ZONE", 58, "TIMESTAMP"},
      {u"LONG RAW", 68, "LONG"},         {u"RAW(16)", 67, "RAW"},
      {u"PLS_INTEGER", 93, "PLS_INTEGER"}, {u"REF t", 87, "REF"},
      {u"UROWID(10)", 83, "UROWID"},     {u"NUMBER[10]", 11, "NUMBER"},
  };
  for (const TypeCase& c : cases) {
    // Each type is declared alone, so its declaration is always item 0.
    Unit u(u"DECLARE v " + std::u16string(c.Type) + u"; BEGIN NULL; END;");
    ASSERT_EQ(u.Result, 0) << Narrow(c.Type);
    ASSERT_TRUE(u.Errors.empty()) << Narrow(c.Type);
    auto* v = Item<TLzPlsql_VarDecl>(u.RootAs<TLz_Plsql>()->DeclSection->Declarations, 0);
    auto* t = dynamic_cast<TLz_TypeName*>(v->TypeNode);
    ASSERT_NE(t, nullptr) << Narrow(c.Type);
    EXPECT_EQ(t->TypeKind, c.Kind) << Narrow(c.Type);
    EXPECT_EQ(Text(t->NameToken), c.Name) << Narrow(c.Type);
  }
  // A second unit checks the extra tokens that four of the types carry besides their name.
  Unit n(u"DECLARE v NATIONAL CHARACTER VARYING(10); w VARCHAR2(30 CHAR); "
         u"i INTERVAL DAY(2) TO SECOND(6); a NUMBER[10]; BEGIN NULL; END;");
  TLz_List* d = n.RootAs<TLz_Plsql>()->DeclSection->Declarations;
  auto type = [&](int i) { return dynamic_cast<TLz_TypeName*>(Item<TLzPlsql_VarDecl>(d, i)->TypeNode); };
  EXPECT_EQ(Text(type(0)->PrefixToken), "NATIONAL");
  EXPECT_EQ(Text(type(0)->NameToken2), "VARYING");
  EXPECT_EQ(Text(type(1)->LengthUnitToken), "CHAR");
  // For the interval, the leading precision goes to LengthToken and the trailing one to
  // ScaleToken, with its own "(" in LParen2Token.
  EXPECT_EQ(Text(type(2)->LengthToken), "2");
  EXPECT_EQ(Text(type(2)->ScaleToken), "6");
  EXPECT_EQ(Text(type(2)->LParen2Token), "(");
  // "[10]" is kept as one array suffix after the type name.
  ASSERT_EQ(ListCount(type(3)->ArraySuffixes), 1);
}

TEST(PlsqlTree, Loops) {
  // Seven loops, compared in written order: a reversed numeric range, a cursor name, a cursor with
  // arguments, a qualified cursor, a subquery, WHILE and a bare LOOP.
  Unit u(u"BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP lbl; "
         u"FOR r IN c LOOP NULL; END LOOP; FOR r IN c(1) LOOP NULL; END LOOP; "
         u"FOR r IN p.c LOOP NULL; END LOOP; FOR r IN (SELECT 1 FROM dual) LOOP NULL; END LOOP; "
         u"WHILE a LOOP NULL; END LOOP; LOOP EXIT; END LOOP; END;");
  ASSERT_EQ(u.Result, 0);
  const int kinds[] = {4, 6, 7, 8, 5, 2, 1};
  for (int i = 0; i < 7; ++i) {
    auto* l = FirstStatement<TLzPlsql_LoopStmt>(u, i);
    ASSERT_NE(l, nullptr) << i;
    EXPECT_EQ(l->LoopKind, kinds[i]) << i;
  }
  auto* rev = FirstStatement<TLzPlsql_LoopStmt>(u, 0);
  EXPECT_EQ(rev->IsReverse, 1);
  EXPECT_EQ(Text(rev->LoopEndLabelToken), "lbl");
  // The end label "lbl" is not among the loop's tokens, but the ".." of the range is.
  EXPECT_EQ(Texts(*rev->Tokens), "FOR|IN|REVERSE|..|LOOP|END|LOOP");
  EXPECT_NE(dynamic_cast<TLz_Ident*>(FirstStatement<TLzPlsql_LoopStmt>(u, 1)->CursorName), nullptr);
  // The argument parentheses of the cursor call stay on the loop's own token list.
  EXPECT_EQ(Texts(*FirstStatement<TLzPlsql_LoopStmt>(u, 2)->Tokens), "FOR|IN|(|)|LOOP|END|LOOP");
  auto* q = FirstStatement<TLzPlsql_LoopStmt>(u, 4);
  ASSERT_NE(q->SelectStatement, nullptr);
  // The subquery's carved statement includes its parentheses, while OPEN ... FOR below carves
  // through the ";".
  EXPECT_EQ(Texts(*q->SelectStatement->SourceTokens), "(|SELECT|1|FROM|dual|)");
}

TEST(PlsqlTree, ExecuteImmediateAndCursorStatements) {
  Unit u(u"BEGIN EXECUTE IMMEDIATE s INTO a USING IN OUT b, c RETURNING INTO d; "
         u"OPEN rc FOR SELECT * FROM t; FETCH c INTO a, b; EXIT WHEN x > 3; END;");
  ASSERT_EQ(u.Result, 0);
  auto* e = FirstStatement<TLzPlsql_ExecImmeStmt>(u);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->IntoToken), "INTO");
  ASSERT_EQ(ListCount(e->UsingList), 2);
  // USING entries are dummy nodes recording each mode in IntSlot1: IN OUT gives 4 and no mode
  // gives 1, the same values as ParamMode for function parameters.
  EXPECT_EQ(Item<TLz_DummyNode>(e->UsingList, 0)->IntSlot1, 4);
  EXPECT_EQ(Item<TLz_DummyNode>(e->UsingList, 1)->IntSlot1, 1);
  EXPECT_EQ(Text(Item<TLz_Node>(e->UsingList, 1)->SeparatorToken), ",");
  EXPECT_EQ(e->ReturningPart->IntSlot1, 2);
  auto* o = FirstStatement<TLzPlsql_OpenforStmt>(u, 1);
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->SelectStatement, nullptr);
  EXPECT_EQ(Texts(*o->SelectStatement->SourceTokens), "SELECT|*|FROM|t|;");
  EXPECT_EQ(ListCount(FirstStatement<TLzPlsql_FetchStmt>(u, 2)->IntoList), 2);
  // EXIT WHEN keeps both keywords; the condition is a child node.
  EXPECT_EQ(Texts(*FirstStatement<TLzPlsql_ExitStmt>(u, 3)->Tokens), "EXIT|WHEN");
}

TEST(PlsqlTree, Triggers) {
  Unit u(u"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON s.x FOR EACH ROW "
         u"WHEN (new.a > 0) BEGIN NULL; END;");
  ASSERT_EQ(u.Result, 0);
  auto* t = u.RootAs<TLzPlsql_Trigger>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->CreateKind, 2);
  // EventPart's IntSlot1 tells the event target apart: 1 for this table event, 3 for ON DATABASE
  // and 2 for a schema below.
  EXPECT_EQ(t->EventPart->IntSlot1, 1);
  ASSERT_EQ(ListCount(t->EventPart->Items), 2);
  // The second event, UPDATE OF a, b, keeps OR as its separator and its two columns as items.
  auto* upd = Item<TLz_DummyNode>(t->EventPart->Items, 1);
  EXPECT_EQ(Text(upd->SeparatorToken), "OR");
  EXPECT_EQ(ListCount(upd->Items), 2);
  EXPECT_NE(t->EventPart->NodeSlot3, nullptr);
  EXPECT_NE(t->WhenPart, nullptr);
  EXPECT_NE(t->Body, nullptr);
  // The trigger node itself keeps no tokens; they sit in its parts.
  EXPECT_EQ(t->Tokens->Count(), 0);

  Unit db(u"CREATE TRIGGER t AFTER LOGON ON DATABASE BEGIN NULL; END;");
  auto* d = db.RootAs<TLzPlsql_Trigger>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->EventPart->IntSlot1, 3);
  EXPECT_EQ(Text(d->EventPart->TokenSlot2), "DATABASE");

  Unit sch(u"CREATE TRIGGER t AFTER CREATE ON scott.SCHEMA BEGIN NULL; END;");
  auto* s = sch.RootAs<TLzPlsql_Trigger>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->EventPart->IntSlot1, 2);
  // For "scott.SCHEMA", the owner is in TokenSlot2 and SCHEMA in TokenSlot4.
  EXPECT_EQ(Text(s->EventPart->TokenSlot2), "scott");
  EXPECT_EQ(Text(s->EventPart->TokenSlot4), "SCHEMA");

  // A CALL trigger has no block body; its call is carved as a statement including the final ";".
  Unit call(u"CREATE TRIGGER t INSTEAD OF DELETE ON v CALL p;");
  auto* c = call.RootAs<TLzPlsql_Trigger>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Body, nullptr);
  ASSERT_NE(c->CallStatement, nullptr);
  EXPECT_EQ(Texts(*c->CallStatement->SourceTokens), "CALL|p|;");
}

// Every written form of the optional precisions: each gets its own rule, and the
// precision tokens land in the leading or trailing slots as written.
struct PrecisionCase {
  const char16_t* Type;
  int Kind;
  const char* Length;  // LengthToken, with LParenToken/RParenToken
  const char* Scale;   // ScaleToken, with LParen2Token/RParen2Token
  const char* With;    // TrailToken1
  const char* Local;   // TrailToken2
};

TEST(PlsqlTree, OptionalPrecisionForms) {
  const PrecisionCase cases[] = {
      {u"TIMESTAMP", 57, "<nil>", "<nil>", "<nil>", "<nil>"},
      {u"TIMESTAMP(3)", 57, "3", "<nil>", "<nil>", "<nil>"},
      {u"TIMESTAMP WITH TIME ZONE", 58, "<nil>", "<nil>", "WITH", "<nil>"},
      {u"TIMESTAMP(3) WITH TIME ZONE", 58, "3", "<nil>", "WITH", "<nil>"},
      {u"TIMESTAMP WITH LOCAL TIME ZONE", 59, "<nil>", "<nil>", "WITH", "LOCAL"},
      {u"TIMESTAMP(3) WITH LOCAL TIME ZONE", 59, "3", "<nil>", "WITH", "LOCAL"},
      {u"INTERVAL YEAR TO MONTH", 64, "<nil>", "<nil>", "<nil>", "<nil>"},
      {u"INTERVAL YEAR(4) TO MONTH", 64, "4", "<nil>", "<nil>", "<nil>"},
      {u"INTERVAL DAY TO SECOND", 65, "<nil>", "<nil>", "<nil>", "<nil>"},
      {u"INTERVAL DAY TO SECOND(6)", 65, "<nil>", "6", "<nil>", "<nil>"},
      {u"INTERVAL DAY(2) TO SECOND", 65, "2", "<nil>", "<nil>", "<nil>"},
      {u"INTERVAL DAY(2) TO SECOND(6)", 65, "2", "6", "<nil>", "<nil>"},
      {u"UROWID", 83, "<nil>", "<nil>", "<nil>", "<nil>"},
      {u"UROWID(10)", 83, "10", "<nil>", "<nil>", "<nil>"},
  };
  for (const PrecisionCase& c : cases) {
    Unit u(u"DECLARE v " + std::u16string(c.Type) + u"; BEGIN NULL; END;");
    ASSERT_EQ(u.Result, 0) << Narrow(c.Type);
    ASSERT_TRUE(u.Errors.empty()) << Narrow(c.Type);
    auto* v = Item<TLzPlsql_VarDecl>(u.RootAs<TLz_Plsql>()->DeclSection->Declarations, 0);
    auto* t = dynamic_cast<TLz_TypeName*>(v->TypeNode);
    ASSERT_NE(t, nullptr) << Narrow(c.Type);
    EXPECT_EQ(t->TypeKind, c.Kind) << Narrow(c.Type);
    EXPECT_EQ(Text(t->LengthToken), c.Length) << Narrow(c.Type);
    // Parentheses are expected exactly when a leading precision is written; "<nil>" means the slot
    // is empty.
    const bool lead = std::string(c.Length) != "<nil>";
    EXPECT_EQ(Text(t->LParenToken), lead ? "(" : "<nil>") << Narrow(c.Type);
    EXPECT_EQ(Text(t->RParenToken), lead ? ")" : "<nil>") << Narrow(c.Type);
    EXPECT_EQ(Text(t->ScaleToken), c.Scale) << Narrow(c.Type);
    // The same holds for the trailing pair, which only INTERVAL DAY TO SECOND(n) fills.
    const bool trail = std::string(c.Scale) != "<nil>";
    EXPECT_EQ(Text(t->LParen2Token), trail ? "(" : "<nil>") << Narrow(c.Type);
    EXPECT_EQ(Text(t->RParen2Token), trail ? ")" : "<nil>") << Narrow(c.Type);
    EXPECT_EQ(Text(t->TrailToken1), c.With) << Narrow(c.Type);
    EXPECT_EQ(Text(t->TrailToken2), c.Local) << Narrow(c.Type);
  }
  // A precision without its closing ")" stays a syntax error.
  Unit bad(u"DECLARE v TIMESTAMP(3 WITH TIME ZONE; BEGIN NULL; END;");
  // Only the presence of a report is required; the tree built for the broken unit is not checked.
  EXPECT_FALSE(bad.Errors.empty());
}

}  // namespace
}  // namespace qs::plsqlgtest
