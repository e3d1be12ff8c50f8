// What the PL/SQL elements hold besides their walks: the cached declaration parts, display
// texts, sections before and after analysis, the expressions made over lists, which children
// receive the token events, and what Reset clears.
#include <gtest/gtest.h>

#include "plsql/plsql_fixture.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"

namespace qs::plsqltest {
namespace {

// Counts the objects a walk hands to PreVisit.
class PreVisits : public TLzVisitorAbs {
public:
  int Count = 0;
  void PreVisit(TLzVisitedAbs* Obj) override {
    TLzVisitorAbs::PreVisit(Obj);
    ++Count;
  }
};

TEST(PlsqlElements, VariableDeclarationCachesItsParts) {
  ptest::OptionsGuard options;  // identifiers in lower case
  Src s(u"X NUMBER NOT NULL ;");
  Maker m;
  auto* v = m.Make<TLzPlsql_VarDecl>();
  v->DeclKind = TLzPlsql_VarDecl::dkVariable;
  v->NameToken = s(u"X");
  v->TypeNode = m.Seq({s(u"NUMBER")});
  v->NotNullFlag = 1;
  v->NotNullNode = m.Holder({s(u"NOT"), s(u"NULL")});
  EXPECT_EQ(v->NotNull, 0);
  EXPECT_EQ(v->GetNotNull(), 1);
  EXPECT_EQ(v->NotNull, 1);
  EXPECT_EQ(v->GetDataType(), v->TypeNode);
  std::u16string name;
  v->GetName(name);
  EXPECT_EQ(name, u"x");  // the token's formatted text
  EXPECT_EQ(v->NameText, name);

  v->Reset();
  EXPECT_EQ(v->NotNull, 0);
  EXPECT_EQ(v->DataType, nullptr);
  EXPECT_EQ(v->NameText, u"");
  // The parsed parts stay; only the caches go.
  EXPECT_NE(v->TypeNode, nullptr);
  EXPECT_EQ(v->NameToken, s(u"X"));
}

// A block's label shows as written; a statement's label in the case options.
TEST(PlsqlElements, DisplayTexts) {
  ptest::OptionsGuard options;  // identifiers in lower case
  Src s(u"<< L >> BEGIN");
  Maker m;
  auto* decl = m.Make<TLzPlsql_Decl>();
  decl->BlockLabelToken = s(u"L");
  std::u16string text = u"(untouched)";
  decl->GetDisplayText(text);
  EXPECT_EQ(text, u"<<L>>");
  // Cached: a later label change does not show.
  decl->BlockLabelToken = s(u"BEGIN");
  decl->GetDisplayText(text);
  EXPECT_EQ(text, u"<<L>>");

  auto* stmt = m.Make<TLzPlsql_NullStmt>();
  stmt->GetDisplayText(text);
  EXPECT_EQ(text, u"");
  stmt->LabelToken = s(u"L");
  stmt->GetDisplayText(text);
  EXPECT_EQ(text, u"l");
}

TEST(PlsqlElements, SectionsWalkOnlyWhatTheirAnalysisCollected) {
  Src s(u"x ; y ;");
  Maker m;
  auto* x = m.Make<TLzPlsql_ProcBasicStmt>();
  x->CallExpr = m.Seq({s(u"x")});
  x->TerminatorToken = s(u";");
  auto* y = m.Make<TLzPlsql_ProcBasicStmt>();
  y->CallExpr = m.Seq({s(u"y")});
  y->TerminatorToken = s(u";", 1);
  TLz_List* list = m.List({x, y});

  TlzPlsql_ProcSect section;
  section.SourceList = list;
  EXPECT_TRUE(WalkTexts(&section).empty());
  section.Analyze();
  EXPECT_EQ(WalkTexts(&section), s.Words());
  // A second analysis of the same tree appends again; the walk still gives each once.
  section.Analyze();
  EXPECT_EQ(section.StmtList->Count(), 4);
  EXPECT_EQ(WalkTexts(&section), s.Words());

  section.Reset();
  EXPECT_EQ(section.SourceList, nullptr);
  EXPECT_EQ(section.StmtList->Count(), 0);
  EXPECT_TRUE(WalkTexts(&section).empty());
}

TEST(PlsqlElements, StatementListItemsMustBeStatements) {
  Maker m;
  TLzPlsql_StmtList list;
  EXPECT_EQ(list.Count(), 0);
  auto* stmt = m.Make<TLzPlsql_NullStmt>();
  auto* section = m.Make<TlzPlsql_ProcSect>();
  EXPECT_EQ(list.Add(stmt), 0);
  list.Add(section);
  EXPECT_EQ(list.Items(0), stmt);
  EXPECT_THROW(list.Items(1), EInvalidCast);
  EXPECT_THROW(list.Items(2), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// The list expressions exist from creation and hold their list only after Analyze.
TEST(PlsqlElements, ListExpressionsAreFilledByAnalyze) {
  Src s(u"EXECUTE IMMEDIATE q INTO a RETURNING INTO r ; WHEN e1 OR e2 THEN");
  Maker m;
  auto* plain = WithTokens(m.Make<TLzPlsql_ExecImmeStmt>(), {s(u"EXECUTE"), s(u"IMMEDIATE")});
  plain->ReturningPart = m.Holder();
  plain->Analyze();
  EXPECT_EQ(plain->IntoExpr->Operand, nullptr);
  EXPECT_EQ(plain->ReturningExpr->Operand, nullptr);

  auto* full = WithTokens(m.Make<TLzPlsql_ExecImmeStmt>(), {s(u"EXECUTE"), s(u"IMMEDIATE")});
  full->IntoList = m.List({m.Seq({s(u"a")})});
  full->ReturningPart = m.Holder();
  full->ReturningPart->Items = m.List({s(u"r")});
  full->Analyze();
  EXPECT_EQ(full->IntoExpr->Operand, full->IntoList);
  EXPECT_EQ(full->IntoExpr->ExprType, Expr_exprlist);
  EXPECT_EQ(full->ReturningExpr->Operand, full->ReturningPart->Items);
  EXPECT_EQ(full->ReturningExpr->ExprType, Expr_namelist);

  // A named handler walks its names only through its expression, so only after Analyze.
  auto* handler = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(), {s(u"WHEN"), s(u"THEN")});
  handler->HandlerKind = TLzPlsql_Exceptionhandler::hkNames;
  auto* e2 = m.Seq({s(u"e2")});
  e2->SeparatorToken = s(u"OR");
  handler->ExceptionNames = m.List({m.Seq({s(u"e1")}), e2});
  EXPECT_EQ(WalkTexts(handler), (std::vector<std::u16string>{u"WHEN", u"THEN"}));
  handler->Analyze();
  EXPECT_EQ(handler->NamesExpr->ExprType, Expr_QualifiedNamelist);
  EXPECT_EQ(WalkTexts(handler),
            (std::vector<std::u16string>{u"WHEN", u"e1", u"OR", u"e2", u"THEN"}));
  handler->Reset();
  EXPECT_EQ(handler->HandlerKind, TLzPlsql_Exceptionhandler::hkOthers);
  EXPECT_EQ(handler->NamesExpr->Operand, nullptr);
}

// "( )" parses as one nameless parameter: it walks nothing at all until Analyze gives it an
// empty name, which then stands between the parentheses.
TEST(PlsqlElements, EmptyParameterListWalksItsEmptyName) {
  Src s(u"CREATE PROCEDURE p ( ) IS BEGIN x ; END ;");
  Maker m;
  auto* param = m.Make<TLzPlsql_ParameterDecl>();
  PreVisits before;
  param->Iterate(&before);
  EXPECT_EQ(before.Count, 0);

  auto* p = WithTokens(m.Make<TLzPlsql_ProcedureDecl>(), {s(u"PROCEDURE"), s(u"BEGIN"), s(u"END")});
  p->CreatePart = m.Holder();
  p->CreatePart->TokenSlot1 = s(u"CREATE");
  p->ProcName = m.Seq({s(u"p")});
  p->Params = m.List({param});
  p->ParamPart = m.Holder({s(u"("), s(u")")});
  p->IsAsToken = s(u"IS");
  auto* x = m.Make<TLzPlsql_ProcBasicStmt>();
  x->CallExpr = m.Seq({s(u"x")});
  x->TerminatorToken = s(u";");
  p->Statements = m.List({x});
  p->TerminatorToken = s(u";", 1);
  p->Analyze();

  ASSERT_NE(param->NameToken, nullptr);
  EXPECT_EQ(param->NameToken->Text, u"");
  EXPECT_EQ(param->NameToken->TokenType, ttUnknown);
  EXPECT_EQ(param->NameToken->LineNo, -1);
  EXPECT_EQ(param->NameToken->ColumnNo, -1);
  EXPECT_EQ(param->NameToken->GetOwner(), param);
  EXPECT_EQ(WalkTexts(p),
            (std::vector<std::u16string>{u"CREATE", u"PROCEDURE", u"p", u"(", u"", u")", u"IS",
                                         u"BEGIN", u"x", u";", u"END", u";"}));
}

// A block hands its events to its statements but not to its declare section; a subprogram
// hands them to its declarations as well.
TEST_F(PlsqlTest, TokenEventsReachStatementsButNotABlocksDeclarations) {
  Src s(u"DECLARE CURSOR c IS SELECT a FROM t ; BEGIN DELETE FROM u ; END ;");
  Embedded* cursorQuery = nullptr;
  Embedded* del = nullptr;
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    auto* c = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s(u"CURSOR")});
    c->NameToken = s(u"c");
    c->IsToken = s(u"IS");
    c->SelectStatement = cursorQuery = MakeEmbedded(p, s, s(u"SELECT"), s(u";"));
    auto* decl = m.Make<TLzPlsql_Decl>();
    decl->DeclareToken = s(u"DECLARE");
    decl->Declarations = m.List({c});
    del = MakeEmbedded(p, s, s(u"DELETE"), s(u";", 1));
    return Block(m, s(u"BEGIN"), s(u"END"), s(u";", 2), {Sql(m, del)}, decl);
  };
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  st.SetOnFieldToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  st.SetOnTableToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  ASSERT_EQ(st.ParseAndAnalyze(false), 0);
  ASSERT_NE(del, nullptr);
  EXPECT_TRUE(del->OnTableToken);
  EXPECT_TRUE(del->OnFieldToken);
  EXPECT_FALSE(cursorQuery->OnTableToken);
  EXPECT_FALSE(cursorQuery->OnFieldToken);
  // Both were parsed and analysed all the same.
  EXPECT_TRUE(del->Analyzed);
  EXPECT_TRUE(cursorQuery->Analyzed);
}

// A trigger written as CALL routine: the trigger neither parses nor analyses the call, but
// walks its tokens.
TEST_F(PlsqlTest, TriggerCallBodyIsWalkedButNotAnalysed) {
  Src s(u"CREATE TRIGGER t BEFORE DELETE ON emp CALL proc ;");
  Embedded* call = nullptr;
  Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    auto* t = m.Make<TLzPlsql_Trigger>();
    t->CreateKind = 1;
    t->CreatePart = m.Holder();
    t->CreatePart->TokenSlot1 = s(u"CREATE");
    t->TriggerToken = s(u"TRIGGER");
    t->TriggerName = m.Seq({s(u"t")});
    t->TimingPart = m.Holder();
    t->TimingPart->TokenSlot1 = s(u"BEFORE");
    auto* event = m.Holder();
    event->TokenSlot1 = s(u"DELETE");
    t->EventPart = m.Holder();
    t->EventPart->IntSlot1 = TLzPlsql_Trigger::ekDml;
    t->EventPart->Items = m.List({event});
    t->EventPart->TokenSlot1 = s(u"ON");
    t->EventPart->NodeSlot1 = m.Seq({s(u"emp")});
    t->CallStatement = call = MakeEmbedded(p, s, s(u"CALL"), s(u";"));
    return t;
  };
  TPlsqlStatement st(dbvOracle);
  st.SqlStatementType = sstplsql_createtrigger;
  s.Fill(st);
  ASSERT_EQ(st.ParseAndAnalyze(false), 0);
  EXPECT_EQ(stmttest::Script.Parses, 0);
  EXPECT_FALSE(call->Analyzed);
  EXPECT_EQ(WalkTexts(&st), s.Words());

  // Reset leaves the trigger's own parts alone but lets go of the CALL statement, which
  // OwnedObjects frees.
  auto* trigger = static_cast<TLzPlsql_Trigger*>(st.RootNode);
  st.Reset();
  EXPECT_EQ(Embedded::Alive, 0);
  EXPECT_EQ(trigger->CallStatement, nullptr);
  EXPECT_EQ(trigger->CreateKind, 1);
  EXPECT_NE(trigger->EventPart, nullptr);
}

// An element that lacks a keyword the grammar always gives ends its own walk there; the
// enclosing walk goes on.
TEST(PlsqlElements, MissingKeywordEndsOnlyItsOwnWalk) {
  Src s(u"BEGIN IF c THEN x ; END ;");
  Maker m;
  auto* ifStmt = WithTokens(m.Make<TLzPlsql_IfStmt>(), {s(u"IF"), s(u"THEN")});
  ifStmt->Condition = m.Seq({s(u"c")});
  auto* x = m.Make<TLzPlsql_ProcBasicStmt>();
  x->CallExpr = m.Seq({s(u"x")});
  x->TerminatorToken = s(u";");
  ifStmt->ThenStatements = m.List({x});
  TLz_Plsql* block = Block(m, s(u"BEGIN"), s(u"END"), s(u";", 1), {ifStmt});
  block->Analyze();
  ptest::TokenWalk walk;
  block->Iterate(&walk);
  EXPECT_EQ(walk.Depth, 0);
  EXPECT_EQ(walk.Texts, s.Words());
}

// Reset puts the kinds back to their values after creation.
TEST(PlsqlElements, ResetRestoresKindsAfterCreation) {
  Maker m;
  auto* loop = m.Make<TLzPlsql_LoopStmt>();
  loop->LoopKind = TLzPlsql_LoopStmt::lkForCursorArgs;
  loop->IsReverse = 1;
  loop->CursorArgs = m.List({});
  loop->Analyze();
  EXPECT_EQ(loop->CursorArgsExpr->Operand, loop->CursorArgs);
  loop->Reset();
  EXPECT_EQ(loop->LoopKind, TLzPlsql_LoopStmt::lkBasic);
  EXPECT_EQ(loop->IsReverse, 0);
  EXPECT_EQ(loop->CursorArgs, nullptr);
  EXPECT_EQ(loop->CursorArgsExpr->Operand, nullptr);

  auto* proc = m.Make<TLzPlsql_ProcedureDecl>();
  EXPECT_EQ(proc->CreateKind, TLzPlsql_ProcedureDecl::ckCreate);
  proc->CreateKind = TLzPlsql_ProcedureDecl::ckNested;
  proc->IsFunction = 1;
  proc->Reset();
  EXPECT_EQ(proc->CreateKind, TLzPlsql_ProcedureDecl::ckCreate);
  EXPECT_EQ(proc->IsFunction, 0);

  auto* pkg = m.Make<TLzPlsql_Package>();
  EXPECT_EQ(pkg->CreateKind, 2);
  pkg->CreateKind = 1;
  pkg->IsBody = 1;
  pkg->Reset();
  EXPECT_EQ(pkg->CreateKind, 2);
  EXPECT_EQ(pkg->IsBody, 0);

  auto* param = m.Make<TLzPlsql_ParameterDecl>();
  param->ParamMode = TLzPlsql_ParameterDecl::pmInOut;
  param->Reset();
  EXPECT_EQ(param->ParamMode, TLzPlsql_ParameterDecl::pmNone);

  auto* varray = m.Make<TLzPlsql_VarrayTypeDef>();
  varray->ArrayKind = TLzPlsql_VarrayTypeDef::akVaryingArray;
  varray->Reset();
  EXPECT_EQ(varray->ArrayKind, TLzPlsql_VarrayTypeDef::akVarray);

  auto* init = m.Make<TLzPlsql_opt_declaration_expr>();
  init->AssignKind = 2;
  init->Reset();
  EXPECT_EQ(init->AssignKind, 0);
}

}  // namespace
}  // namespace qs::plsqltest
