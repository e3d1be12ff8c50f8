// The statement wrapper: which statement it makes for a node, what it hands over, what its
// walk covers, and the walks of the three declaration nodes.
#include "tsql/tsql_fixture.h"

#include "printer/custompp.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::ptest {
namespace {

// One row of the kind table: the kind set on a bare node, the class name the made statement must
// report, and the statement type it must carry.
struct KindCase {
  TLzNodeKind Kind;
  const char16_t* ClassName;
  TSqlStatementType Type;
};

// The node is marked dbvGeneric, yet every statement must come out as dbvMssql. Kinds without a
// class of their own share TMssqlDummyStmt and differ only by statement type. The last three kinds
// have no entry and give TUnknownSqlStatement.
TEST(MssqlWrapper, MakesTheStatementOfTheNodeKindForMssqlWhateverTheBatchDialect) {
  const KindCase cases[] = {
      {nkMssqlFetch, u"TMssqlFetch", sstMssqlFetch},
      {nkMssqlBlock, u"TMssqlBlock", sstMssqlBlock},
      {nkMssqlIfElse, u"TMssqlIfElse", sstMssqlIf},
      {nkMssqlReturn, u"TMssqlReturn", sstMssqlReturn},
      {nkMssqlUse, u"TMssqlUse", sstMssqlUse},
      {nkMssqlGo, u"TMssqlGo", sstMssqlGo},
      {nkMssqlPrint, u"TMssqlPrint", sstMssqlPrint},
      {nkMssqlCreateProcedure, u"TMssqlCreateProcedure", sstMssqlCreateProcedure},
      {nkMssqlCreateFunction, u"TMssqlCreateFunction", sstMssqlCreateFunction},
      {nkMssqlCreateTrigger, u"TMssqlCreateTrigger", sstMssqlCreateTrigger},
      {nkMssqlDeclare, u"TMssqlDeclare", sstMssqlDeclare},
      {nkMssqlWithas, u"TMssqlWithas", sstMssqlWithas},
      {nkMssqlExecute, u"TMssqlExecute", sstMssqlExec},
      {nkMssqlSet, u"TMssqlSet", sstMssqlSet},
      {nkMssqlDummyStmt, u"TMssqlDummyStmt", sstMssqlDummyStmt},
      {nkMssqlError, u"TMssqlDummyStmt", sstErrorStmt},
      {nkMssqlContinue, u"TMssqlDummyStmt", sstMssqlContinue},
      {nkMssqlBreak, u"TMssqlDummyStmt", sstMssqlBreak},
      {nkMssqlOpen, u"TMssqlDummyStmt", sstMssqlOpen},
      {nkMssqlClose, u"TMssqlDummyStmt", sstMssqlClose},
      {nkMssqlDeallocate, u"TMssqlDummyStmt", sstMssqlDeallocate},
      {nkMssqlDrop, u"TMssqlDummyStmt", sstDropStmt},
      {nkMssqlBeginTran, u"TMssqlDummyStmt", sstBeginTranStmt},
      {nkMssqlCommit, u"TMssqlDummyStmt", sstMssqlCommit},
      {nkMssqlRollback, u"TMssqlDummyStmt", sstMssqlRollback},
      {nkMssqlSaveTrans, u"TMssqlDummyStmt", sstMssqlSaveTrans},
      {nkMssqlRaiserror, u"TMssqlDummyStmt", sstRaiserrorStmt},
      {nkMssqlLabel, u"TMssqlDummyStmt", sstMssqlLabel},
      {nkMssqlTruncateTable, u"TMssqlDummyStmt", sstMssqlTruncateTable},
      // No entry: kept as an unknown statement over the node.
      {nkDropView, u"TUnknownSqlStatement", sstUnknown},
      {nkDropTable, u"TUnknownSqlStatement", sstUnknown},
      {nkMerge, u"TUnknownSqlStatement", sstUnknown},
  };
  // Each case uses a fresh tree, so no node or token of one case reaches the next.
  for (const KindCase& c : cases) {
    Tree tree(u"x");
    auto* node = tree.Make<TLz_Node>();
    node->NodeKind = c.Kind;
    node->DbVendor = dbvGeneric;
    TCustomSqlStatement* s = tree.Analyzed(node);
    // The kind is traced as an integer so that a failing row can be found in the table.
    SCOPED_TRACE(int(c.Kind));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::u16string(s->ClassName()), c.ClassName);
    EXPECT_EQ(s->SqlStatementType, c.Type);
    EXPECT_EQ(s->DbVendor, dbvMssql);
    // The statement's root must be the very node that was wrapped.
    EXPECT_EQ(s->RootNode, node);
  }
}

// Tokens: 0 is "SELECT", 1 is "a"; the raw select has one target that names "a".
TEST(MssqlWrapper, RawSelectBecomesAnAnalysedSelectStatement) {
  Tree tree(u"SELECT a");
  TLz_SelectStmt* raw = tree.Select(tree[0], tree[1]);
  auto* s = tree.Analyzed<TSelectSqlStatement>(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DbVendor, dbvMssql);
  // A set flag shows that the wrapper also ran the select's own analysis after making it.
  EXPECT_TRUE(s->Analyzed);
}

// A statement the installed service hands out for nkInsert only, so its class name shows that the
// service's answer was used.
class TFakeInsert : public TCustomSqlStatement {
public:
  explicit TFakeInsert(TDbVendor V) : TCustomSqlStatement(V) { SqlStatementType = sstInsert; }
  QS_CLASS_NAME(TFakeInsert)
  void BuildDescSqlText() override {}
};

// The guard puts LzMssqlServices back at the end, since this test overwrites NewStatementForNode
// on every pass.
TEST(MssqlWrapper, DmlAndDdlKindsComeFromTheServicesOrStayUnknown) {
  MssqlServicesGuard guard;
  const TLzNodeKind kinds[] = {nkInsert, nkUpdate, nkDelete, nkCreateTable,
                               nkCreateView, nkCreateIndex, nkAlterTable};
  for (TLzNodeKind kind : kinds) {
    Tree tree(u"x");
    auto* node = tree.Make<TLz_Node>();
    node->NodeKind = kind;
    // With no service installed, every DML and DDL kind here falls back to an unknown statement.
    LzMssqlServices.NewStatementForNode = nullptr;
    EXPECT_EQ(std::u16string(tree.Analyzed(node)->ClassName()), u"TUnknownSqlStatement");

    // The lambda captures nothing, so the kind it was asked about is kept in a static; each pass
    // overwrites it before it is checked.
    static TLzNodeKind asked;
    LzMssqlServices.NewStatementForNode = [](TLzNodeKind K, TDbVendor V) -> TCustomSqlStatement* {
      asked = K;
      // For every other kind the service answers nullptr, and the wrapper still makes an unknown
      // statement; the root is set in both cases.
      return K == nkInsert ? new TFakeInsert(V) : nullptr;
    };
    TCustomSqlStatement* s = tree.Analyzed(node);
    EXPECT_EQ(asked, kind);
    EXPECT_EQ(std::u16string(s->ClassName()),
              kind == nkInsert ? u"TFakeInsert" : u"TUnknownSqlStatement");
    EXPECT_EQ(s->RootNode, node);
  }
}

// The service throws. Analyze must still return 0 and leave no statement, so the exception never
// leaves the wrapper.
TEST(MssqlWrapper, FailureWhileMakingTheStatementIsAbsorbed) {
  MssqlServicesGuard guard;
  LzMssqlServices.NewStatementForNode = [](TLzNodeKind, TDbVendor) -> TCustomSqlStatement* {
    throw Exception(u"no statement today");
  };
  Tree tree(u"x");
  auto* node = tree.Make<TLz_Node>();
  node->NodeKind = nkInsert;
  _TMssqlStmt* w = tree.Wrap(node);
  EXPECT_EQ(w->Analyze(), 0);
  EXPECT_EQ(w->SqlStatement, nullptr);
}

TEST(MssqlWrapper, AnalyzedFlagFollowsTheStatementsOwnAnalysis) {
  Tree tree(u"USE db");
  auto* use = tree.Make<_TMssqlUse>({tree[0]});
  use->DatabaseToken = tree[1];
  auto* ok = tree.Analyzed<TMssqlUse>(use);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->Analyzed);
  EXPECT_EQ(ok->DatabaseToken, tree[1]);
  // The walk gives the node's own USE token and then the database token.
  EXPECT_EQ((WalkTexts(ok)), (Texts{u"USE", u"db"}));

  // A node of kind USE that is not a USE node: the statement exists, unanalysed, and its
  // walk gives nothing.
  auto* odd = tree.Make<_TMssqlGo>({tree[0]});
  // A GO node relabelled as USE: the wrapper picks TMssqlUse by kind alone, but the statement's
  // own analysis of that node fails.
  odd->NodeKind = nkMssqlUse;
  auto* failed = tree.Analyzed<TMssqlUse>(odd);
  ASSERT_NE(failed, nullptr);
  EXPECT_FALSE(failed->Analyzed);
  EXPECT_EQ(failed->DatabaseToken, nullptr);
  // Analysing the statement again reports the failure as -1.
  EXPECT_EQ(failed->Analyze(), -1);
}

TEST(MssqlWrapper, HandsItsFourEventsToTheStatement) {
  Tree tree(u"DROP TABLE t");
  auto* drop = tree.Dummy(nkMssqlDrop, {tree[0]});
  // Indices 0 through Count()-1 take every token of "DROP TABLE t", blanks included.
  tree.AddRaw(drop, 0, tree.T.List.Count() - 1);
  _TMssqlStmt* w = tree.Wrap(drop);
  std::vector<TSourceToken*> tables;
  // The four events are set on the wrapper before Analyze, so they reach the statement before its
  // analysis and the table event fires during it.
  w->SetOnTableToken([&](TComponent*, TSourceToken* t, TCustomSqlStatement*) { tables.push_back(t); });
  w->SetOnFieldToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  w->SetOnStatementTable([](TComponent*, TCustomSqlStatement*, TLzTable*) {});
  w->SetOnStatementField([](TComponent*, TCustomSqlStatement*, TLzField*) {});
  EXPECT_EQ(w->Analyze(), 0);
  TCustomSqlStatement* s = w->SqlStatement.get();
  EXPECT_TRUE(s->OnFieldToken && s->OnTableToken && s->OnStatementTable && s->OnStatementField);
  // Only "t", token 2, is reported as a table.
  EXPECT_EQ(tables, (std::vector<TSourceToken*>{tree[2]}));
}

// With no node, Analyze makes no statement and returns 0, and Iterate logs the wrapper's pre-visit
// alone, with no post-visit.
TEST(MssqlWrapper, WithoutNodeMakesNothingAndWalksOnlyItsPreVisit) {
  Tree tree(u"x");
  _TMssqlStmt* w = tree.Wrap(nullptr);
  EXPECT_EQ(w->Analyze(), 0);
  EXPECT_EQ(w->SqlStatement, nullptr);
  WalkRecorder r;
  w->Iterate(&r);
  EXPECT_EQ(r.Log, (Texts{u"<_TMssqlStmt"}));
  // The visitor's depth is back at 0 after that one-sided walk.
  EXPECT_EQ(r.Depth, 0);
  EXPECT_THROW(w->Iterate(nullptr), Exception);
}

// There are pre- and post-visits of the wrapper but no "!_TMssqlStmt" entry, so Visit is never
// called on it. The statement's walk sits between them.
TEST(MssqlWrapper, WalkCoversTheStatementButNeverVisitsTheWrapper) {
  Tree tree(u"GO");
  _TMssqlStmt* w = tree.Wrap(tree.Make<_TMssqlGo>({tree[0]}));
  w->Analyze();
  WalkRecorder r;
  w->Iterate(&r);
  EXPECT_EQ(r.Log, (Texts{u"<_TMssqlStmt", u"<TMssqlGo", u"GO", u">TMssqlGo", u">_TMssqlStmt"}));
}

TEST(MssqlWrapper, AnalysingAgainReplacesTheStatementAndResetForgetsTheNode) {
  Tree tree(u"GO");
  _TMssqlStmt* w = tree.Wrap(tree.Make<_TMssqlGo>({tree[0]}));
  w->Analyze();
  // The token marks the first statement, so it can be told apart from the one the second Analyze
  // makes.
  w->SqlStatement->Tokens->Add(tree[0]);  // something for a leaked first statement to keep
  w->Analyze();  // the first statement is freed, not leaked (the leak checker would say)
  ASSERT_NE(w->SqlStatement, nullptr);
  // The new statement holds no tokens, so the one added above belonged to a statement that has
  // been replaced.
  EXPECT_EQ(w->SqlStatement->Tokens->Count(), 0);
  EXPECT_TRUE(w->SqlStatement->Analyzed);
  // Reset clears the node but keeps the statement that was made.
  EXPECT_EQ(w->Reset(), 0);
  EXPECT_EQ(w->StmtNode, nullptr);
  EXPECT_NE(w->SqlStatement, nullptr);
}

TEST(MssqlWrapper, CopyTokenEventsTakesOnlyTheTwoTokenEvents) {
  Tree tree(u"x");
  _TMssqlStmt* w = tree.Wrap(nullptr);
  TMssqlGo parent(dbvMssql);
  parent.SetOnTableToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  parent.SetOnFieldToken([](TComponent*, TSourceToken*, TCustomSqlStatement*) {});
  parent.SetOnStatementTable([](TComponent*, TCustomSqlStatement*, TLzTable*) {});
  w->CopyTokenEvents(&parent);
  // Only the two token events are copied; OnStatementTable, set on the parent, stays empty on the
  // wrapper.
  EXPECT_TRUE(w->OnTableToken && w->OnFieldToken);
  EXPECT_FALSE(w->OnStatementTable);
}

TEST(MssqlWrapper, StatementModelStartUpMakesTheWrappedNodeTheRootOfAnMssqlParse) {
  Tree tree(u"GO");
  auto* go = tree.Make<_TMssqlGo>({tree[0]});
  InitMssqlStatementModel();
  ASSERT_NE(LzStatementServices.WrappedStatementNode, nullptr);
  // The installed hook gives the wrapped node for a wrapper and nullptr for a node that is not
  // one.
  EXPECT_EQ(LzStatementServices.WrappedStatementNode(tree.Wrap(go)), go);
  EXPECT_EQ(LzStatementServices.WrappedStatementNode(go), nullptr);
}

TEST(MssqlWrapper, PrintersComeFromTheServicesWhenInstalled) {
  MssqlServicesGuard guard;
  // Before any printer service is installed, a USE statement has no printer.
  EXPECT_EQ(TMssqlUse(dbvMssql).Printer, nullptr);
  LzMssqlServices.NewUsePrinter = [](TLz_Node* Owner) -> TCustomPP* { return new TDummyPP(Owner); };
  // One factory serves all three slots, each building a TDummyPP over its owner node.
  LzMssqlServices.NewStmtPrinter = LzMssqlServices.NewUsePrinter;
  LzMssqlServices.NewParameterDeclPrinter = LzMssqlServices.NewUsePrinter;
  TMssqlUse use(dbvMssql);
  EXPECT_NE(use.Printer, nullptr);
  Tree tree(u"x");
  EXPECT_NE(tree.Make<_TMssqlStmt>()->Printer, nullptr);
  EXPECT_NE(tree.Make<_TMssql_ParameterDecl>()->Printer, nullptr);
  // With only these three services installed, a variable declaration gets no printer.
  EXPECT_EQ(tree.Make<_TMssql_declare_var>()->Printer, nullptr);
}

// ---------------------------------------------------------------------------------
// Declaration nodes

TEST(MssqlDeclarationNodes, WalkTheirPartsInSourceOrder) {
  // Tokens: 0 @p, 1 AS, 2 int, 3 VARYING, 4 =, 5 1, 6 OUTPUT, 7 @q, 8 int, 9 @c, 10 CURSOR, 11 @v,
  // 12 AS, 13 int.
  Tree tree(u"@p AS int VARYING = 1 OUTPUT @q int @c CURSOR @v AS int");
  // The options own VARYING and OUTPUT. The walk gives the first own token for HasVarying, then
  // "=" and the default, then the last own token for HasOutput.
  auto* opts = tree.Make<_TMssql_opt_declaration_expr>({tree[3], tree[6]});
  opts->HasVarying = true;
  opts->EqualToken = tree[4];
  opts->DefaultExpr = tree.N.Ident(tree[5]);
  opts->HasOutput = true;
  auto* full = tree.Make<_TMssql_ParameterDecl>({tree[0]});
  full->ParamToken = tree[0];
  full->AsToken = tree[1];
  full->DataType = tree.Type(tree[2]);
  full->Options = opts;
  EXPECT_EQ(WalkTexts(full), (Texts{u"@p", u"AS", u"int", u"VARYING", u"=", u"1", u"OUTPUT"}));

  // No AS token and no options: the walk gives only the parameter and its type.
  auto* bare = tree.Make<_TMssql_ParameterDecl>({tree[7]});
  bare->ParamToken = tree[7];
  bare->DataType = tree.Type(tree[8]);
  EXPECT_EQ(WalkTexts(bare), (Texts{u"@q", u"int"}));

  // Only an OUTPUT: the last own token, and no VARYING.
  auto* outOnly = tree.Make<_TMssql_opt_declaration_expr>({tree[6]});
  outOnly->HasOutput = true;
  EXPECT_EQ(WalkTexts(outOnly), (Texts{u"OUTPUT"}));

  // Kind 2, a cursor variable: the walk gives the variable and its own CURSOR token, and its data
  // type is skipped.
  auto* cursor = tree.Make<_TMssql_declare_var>({tree[10]});
  cursor->VarToken = tree[9];
  cursor->VarKind = 2;
  cursor->DataType = tree.Type(tree[2]);  // ignored for a cursor variable
  EXPECT_EQ(WalkTexts(cursor), (Texts{u"@c", u"CURSOR"}));

  auto* typed = tree.Make<_TMssql_declare_var>({tree[11]});
  typed->VarToken = tree[11];
  typed->AsToken = tree[12];
  typed->DataType = tree.Type(tree[13]);
  EXPECT_EQ(WalkTexts(typed), (Texts{u"@v", u"AS", u"int"}));
  // Reset returns 0, clears the tokens and the type, and sets the kind back to 1.
  EXPECT_EQ(typed->Reset(), 0);
  EXPECT_EQ(typed->VarToken, nullptr);
  EXPECT_EQ(typed->DataType, nullptr);
  EXPECT_EQ(typed->VarKind, 1);
}

// The options claim VARYING but own no token. Their walk stops after the pre-visit, with no
// post-visit logged, while the parameter's walk still closes.
TEST(MssqlDeclarationNodes, MissingOwnTokenEndsTheWalkOfThatNodeOnly) {
  Tree tree(u"@p int");
  auto* opts = tree.Make<_TMssql_opt_declaration_expr>();  // VARYING claimed, not kept
  opts->HasVarying = true;
  auto* p = tree.Make<_TMssql_ParameterDecl>({tree[0]});
  p->ParamToken = tree[0];
  p->DataType = tree.Type(tree[1]);
  p->Options = opts;
  WalkRecorder r;
  p->Iterate(&r);
  EXPECT_EQ(r.Log, (Texts{u"<_TMssql_ParameterDecl", u"@p", u"<TLz_TypeName", u"int",
                          u">TLz_TypeName", u"<_TMssql_opt_declaration_expr",
                          u">_TMssql_ParameterDecl"}));
  // Depth is back at 0, so cutting the inner walk short left no level open.
  EXPECT_EQ(r.Depth, 0);
}

}  // namespace
}  // namespace qs::ptest
