// Expression trees of the PL/SQL grammar: the operator levels, names, calls and subqueries.
#include "plsqlg_support.h"

namespace qs::plsqlgtest {
namespace {

// A compact picture of an expression tree: kind(left,right), names and constants by text.
std::string Shape(TLz_Node* Node) {
  // A null child prints as "-", so a unary node shows as "kind(-,operand)" or "kind(operand,-)"
  // and a missing operand stays visible in the picture.
  if (!Node) return "-";
  if (auto* i = dynamic_cast<TLz_Ident*>(Node)) return Text(i->Token);
  if (auto* c = dynamic_cast<TLz_A_Const*>(Node)) return Text(c->ConstToken);
  // An attribute is rebuilt from its head token and then, for each part, the separator before it
  // and the part's text. The first part's separator lives on the attribute (FirstSeparator) and
  // later ones on each part's LinkToken, so "a.b.c" gives "a" + "." + "b" + "." + "c" and "f@l"
  // gives "f" + "@" + "l".
  if (auto* a = dynamic_cast<TLz_Attr*>(Node)) {
    std::string s = Text(a->HeadToken);
    for (int32_t k = 0; k < ListCount(a->Parts); ++k) {
      auto* t = dynamic_cast<TSourceToken*>(a->Parts->Items(k));
      s += (k == 0 ? Text(a->FirstSeparator) : Text(t ? t->LinkToken : nullptr)) + Text(t);
    }
    return s;
  }
  // Calls, lists and embedded statements collapse to one word, so the picture never descends into
  // arguments or subqueries.
  if (dynamic_cast<TLz_FuncCall*>(Node)) return "call";
  if (dynamic_cast<TLz_List*>(Node)) return "list";
  if (dynamic_cast<TCustomSqlStatement*>(Node)) return "query";
  // Any other node must be an expression; a node of another kind prints "?", which matches no
  // expected shape.
  auto* e = AsExpr(Node);
  if (!e) return "?";
  switch (e->ExprType) {
    // These wrapper kinds print as the name, constant or attribute they hold, so "a" shows as "a"
    // rather than as a kind number.
    case Expr_Ident:
    case Expr_Const:
    case Expr_Attr:
      return Shape(e->Operand);
    default:
      // Every other kind prints as the integer value of its ExprType with both operands in
      // parentheses; for "a + b IS NULL" the table expects "22(14(a,b),-)".
      return std::to_string(static_cast<int>(e->ExprType)) + "(" + Shape(e->Operand) + "," +
             Shape(e->RightOperand) + ")";
  }
}

// The value of "x := <Expr>;".
std::string AssignedShape(const std::u16string& Expr, size_t* Reports = nullptr) {
  // The expression is parsed as the value of an assignment inside an anonymous block, so every
  // case goes through the same grammar position.
  Unit u(u"BEGIN x := " + Expr + u"; END;");
  // The report count is stored before the tree is inspected, so the caller gets it even when no
  // tree is built.
  if (Reports) *Reports = u.Errors.size();
  auto* b = u.RootAs<TLz_Plsql>();
  // Only the first statement is read. A missing root, or a first statement that is not an
  // assignment, gives "<no tree>", which no expected shape matches.
  auto* a = b ? Item<TLzPlsql_AssignStmt>(b->Statements, 0) : nullptr;
  return a ? Shape(a->Value) : "<no tree>";
}

struct ShapeCase {
  const char16_t* Expr;
  const char* Shape;
};

TEST(PlsqlExpr, OperatorLevels) {
  const ShapeCase cases[] = {
      {u"a OR b AND c", "1(2(a,b),c)"},
      {u"a = b = c", "16(a,16(b,c))"},
      {u"a < b < c", "16(16(a,b),c)"},  // left through the ';' repair, no report
      {u"a LIKE b LIKE c", "16(16(a,b),c)"},
      {u"a = b NOT IN (1)", "24(16(a,b),19(list,-))"},
      {u"a = b IN (1)", "16(a,23(b,19(list,-)))"},
      {u"x BETWEEN 1 AND 10 AND y", "1(25(x,1(1,10)),y)"},
      {u"a || b IS NULL", "0(a,22(b,-))"},
      {u"a + b IS NULL", "22(14(a,b),-)"},
      {u"-a ^ 2", "14(14(-,a),2)"},
      {u"a = b NOT LIKE c", "28(16(a,b),c)"},
      {u"a NOT LIKE b + c", "28(a,14(b,c))"},
      {u"a LIKE b ESCAPE c", "16(a,21(b,c))"},
      {u"NOT a = b", "3(-,16(a,b))"},
      {u"PRIOR a = b", "20(-,16(a,b))"},
      {u"a * * 2", "34(a,2)"},
      {u"SQL%NOTFOUND", "36(-,-)"},
      {u"c%FOUND", "14(c,FOUND)"},
      {u"f(SQL%NOTFOUND)", "35(list,-)"},
      {u"a = ANY (1, 2)", "26(a,19(list,-))"},
      {u"d DAY TO SECOND", "31(d,-)"},
      {u"a + b YEAR TO MONTH", "32(14(a,b),-)"},
      {u"x IN (SELECT a FROM t)", "23(x,6(query,-))"},
      {u"a.b.c", "a.b.c"},
      {u"f@l", "f@l"},
      {u"s.f@l(1)", "35(list,-)"},
      {u"f(x).g(y)", "35(list,-)"},
      {u"a.DELETE", "a.DELETE"},
      {u"a.DELETE(1)", "call"},
      {u"DATE '2000-01-01'", "'2000-01-01'"},
      {u"trim(y)", "35(list,-)"},
  };
  for (const ShapeCase& c : cases) {
    // Starting at 99 proves AssignedShape overwrote the count before it is required to be 0.
    size_t reports = 99;
    EXPECT_EQ(AssignedShape(c.Expr, &reports), c.Shape) << Narrow(c.Expr);
    EXPECT_EQ(reports, 0u) << Narrow(c.Expr);
  }
}

// Each of these forms must raise exactly one report; the tree that results, if any, is not
// checked.
TEST(PlsqlExpr, FormsOutsideTheGrammarAreErrors) {
  for (const char16_t* e : {u"level", u"CAST(y AS NUMBER)", u"a.b.DELETE", u"a = ANY (1)",
                            u"a LIKE b < c ESCAPE d"}) {
    size_t reports = 0;
    AssignedShape(e, &reports);
    EXPECT_EQ(reports, 1u) << Narrow(e);
  }
}

TEST(PlsqlExpr, CallsAndNames) {
  // value(i) is the i-th assignment's value as an expression, and call(i, k) is the k-th function
  // call in the list held as that value's Operand. For "f(x).g(y)", k = 1 is g, whose
  // SeparatorToken is ".".
  Unit u(u"BEGIN x := COUNT(*); x := f@l(1); x := s.f@l(1); x := f(x).g(y); END;");
  ASSERT_EQ(u.Result, 0);
  auto value = [&](int i) {
    return AsExpr(Item<TLzPlsql_AssignStmt>(u.RootAs<TLz_Plsql>()->Statements, i)->Value);
  };
  auto call = [&](int i, int k) {
    return Item<TLz_FuncCall>(dynamic_cast<TLz_List*>(value(i)->Operand), k);
  };
  // COUNT(*) marks StarArg and keeps "*" as its quantifier token.
  EXPECT_EQ(call(0, 0)->StarArg, 1);
  EXPECT_EQ(Text(call(0, 0)->QuantifierToken), "*");
  // In "f@l(1)" the "@" is the name's first separator with one part after it, and neither prefix
  // token is set.
  TLz_FuncCall* remote = call(1, 0);
  EXPECT_EQ(Text(remote->FuncName->HeadToken), "f");
  EXPECT_EQ(Text(remote->FuncName->FirstSeparator), "@");
  EXPECT_EQ(ListCount(remote->FuncName->Parts), 1);
  EXPECT_EQ(remote->PrefixToken1, nullptr);
  EXPECT_EQ(remote->PrefixToken2, nullptr);
  // In "s.f@l(1)" the name has two parts, and the second is linked by "@".
  TLz_Attr* qualified = call(2, 0)->FuncName;
  ASSERT_EQ(ListCount(qualified->Parts), 2);
  EXPECT_EQ(Text(dynamic_cast<TSourceToken*>(qualified->Parts->Items(1))->LinkToken), "@");
  EXPECT_EQ(Text(call(3, 1)->SeparatorToken), ".");
}

TEST(PlsqlExpr, CaseExpressionAndCaseStatement) {
  // Three forms: a CASE with no selector, a CASE with a selector whose WHEN branch holds a
  // statement and which ends with a bare "END;", and a CASE statement ending in END CASE. None may
  // raise a report.
  Unit u(u"BEGIN x := CASE WHEN a THEN 1 ELSE 2 END; x := CASE x WHEN 1 THEN NULL; END; "
         u"CASE y WHEN 1 THEN NULL; ELSE z := 2; END CASE; END;");
  ASSERT_EQ(u.Result, 0);
  ASSERT_TRUE(u.Errors.empty());
  TLz_List* s = u.RootAs<TLz_Plsql>()->Statements;
  auto* c1 = dynamic_cast<TLzPlsql_CaseExpr*>(Item<TLzPlsql_AssignStmt>(s, 0)->Value);
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->Selector, nullptr);
  EXPECT_NE(Item<TLzPlsql_CaseExprWhenClause>(c1->WhenClauses, 0)->ResultValue, nullptr);
  EXPECT_NE(c1->ElseValue, nullptr);
  auto* c2 = dynamic_cast<TLzPlsql_CaseExpr*>(Item<TLzPlsql_AssignStmt>(s, 1)->Value);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(ListCount(Item<TLzPlsql_CaseExprWhenClause>(c2->WhenClauses, 0)->Statements), 1);
  auto* cs = Item<TLzPlsql_CaseStmt>(s, 2);
  ASSERT_NE(cs, nullptr);
  ASSERT_NE(cs->CaseExpr, nullptr);
  EXPECT_EQ(ListCount(cs->CaseExpr->ElseStatements), 1);
  EXPECT_EQ(cs->CaseExpr->ElsePart->IntSlot1, 1);
  // The CASE statement's own solid tokens are only "CASE"; the rest of the construct hangs off
  // CaseExpr.
  EXPECT_EQ(Texts(*cs->Tokens), "CASE");
}

}  // namespace
}  // namespace qs::plsqlgtest
