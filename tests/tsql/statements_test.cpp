// The Transact-SQL statements: what each analysis takes from its node, the sub-statements it
// makes, and the source-order walks.
#include "tsql/tsql_fixture.h"

#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs::ptest {
namespace {

using TokenEvent = std::function<void(TComponent*, TSourceToken*, TCustomSqlStatement*)>;

// The first Count texts of a walk.
Texts Prefix(const Texts& All, size_t Count) {
  // std::min clamps the end, so asking for 9 texts of a 5-text walk yields all 5 rather than
  // running past the end.
  return Texts(All.begin(), All.begin() + std::min(Count, All.size()));
}

bool Contains(const Texts& All, const std::u16string& Text) {
  // Matches whole token texts only, by a linear scan; "a" does not match "ab".
  return std::find(All.begin(), All.end(), Text) != All.end();
}

// ---------------------------------------------------------------------------------
// Simple statements

TEST(MssqlSimpleStatements, WalkKeywordThenTheirPart) {
  // tree[i] counts only solid tokens, so here tree[0] is USE, tree[1] db, tree[3] the first
  // RETURN, tree[4] @x and tree[7] the bare RETURN.
  Tree tree(u"USE db GO RETURN @x PRINT 'hi' RETURN");
  // The brace list gives the node's own keyword tokens; the fields set afterwards give the parts
  // walked after them.
  auto* use = tree.Make<_TMssqlUse>({tree[0]});
  use->DatabaseToken = tree[1];
  auto* ret = tree.Make<_TMssqlReturn>({tree[3]});
  ret->ReturnExpr = tree.N.Ident(tree[4]);
  auto* print = tree.Make<_TMssqlPrint>({tree[5]});
  print->PrintExpr = tree.N.Ident(tree[6]);
  auto* bare = tree.Make<_TMssqlReturn>({tree[7]});
  EXPECT_EQ(WalkTexts(tree.Analyzed(use)), (Texts{u"USE", u"db"}));
  EXPECT_EQ(WalkTexts(tree.Analyzed(tree.Make<_TMssqlGo>({tree[2]}))), (Texts{u"GO"}));
  EXPECT_EQ(WalkTexts(tree.Analyzed(ret)), (Texts{u"RETURN", u"@x"}));
  EXPECT_EQ(WalkTexts(tree.Analyzed(print)), (Texts{u"PRINT", u"'hi'"}));
  // With no expression set, RETURN walks just its keyword and no empty part.
  EXPECT_EQ(WalkTexts(tree.Analyzed(bare)), (Texts{u"RETURN"}));
}

TEST(MssqlSimpleStatements, AnalyseOnlyForMssqlAndOnlyTheirOwnNodeKind) {
  Tree tree(u"USE db");
  auto* use = tree.Make<_TMssqlUse>({tree[0]});
  use->DatabaseToken = tree[1];
  // Any other dialect loses the root in the analysis' reset.
  TMssqlUse oracle(dbvOracle);
  // The root is of the right node kind, yet the analysis still fails and leaves DatabaseToken
  // empty, because only the dialect is wrong.
  oracle.RootNode = use;
  EXPECT_EQ(oracle.Analyze(), -1);
  EXPECT_EQ(oracle.DatabaseToken, nullptr);

  TMssqlUse wrongKind(dbvMssql);
  // MSSQL dialect but a GO node as root: the analysis checks the node kind as well and returns -1.
  wrongKind.RootNode = tree.Make<_TMssqlGo>({tree[0]});
  EXPECT_EQ(wrongKind.Analyze(), -1);
  TMssqlUse noRoot(dbvMssql);
  EXPECT_EQ(noRoot.Analyze(), -1);
  // Without a root the walk is empty rather than failing, but Iterate given a null visitor throws.
  EXPECT_TRUE(WalkTexts(&noRoot).empty());
  EXPECT_THROW(noRoot.Iterate(nullptr), Exception);

  TMssqlUse ok(dbvMssql);
  ok.RootNode = use;
  EXPECT_EQ(ok.Analyze(), 0);
  EXPECT_EQ(ok.DatabaseToken, tree[1]);
  // Reset clears what the analysis set, so DatabaseToken goes back to null.
  ok.Reset();
  EXPECT_EQ(ok.DatabaseToken, nullptr);
}

TEST(MssqlSimpleStatements, PlainTextIsEmptyForEveryClassButTheBlock) {
  Tree tree(u"USE db");
  auto* use = tree.Make<_TMssqlUse>({tree[0]});
  use->DatabaseToken = tree[1];
  std::u16string text = u"untouched";
  // AsText replaces the string's content rather than appending, so "untouched" disappears.
  tree.Analyzed(use)->AsText(text);
  EXPECT_EQ(text, u"");
  TMssqlFetch fetch(dbvMssql);
  TMssqlExecute exec(dbvMssql);
  TMssqlDeclare declare(dbvMssql);
  TMssqlCreateProcedure proc(dbvMssql);
  // None of these is given a root or analysed; each still writes an empty string.
  for (TCustomSqlStatement* s : std::initializer_list<TCustomSqlStatement*>{&fetch, &exec, &declare, &proc}) {
    text = u"untouched";
    s->AsText(text);
    EXPECT_EQ(text, u"");
  }
}

// ---------------------------------------------------------------------------------
// BEGIN ... END

TEST(MssqlBlock, CollectsItsStatementsInOrderAndHandsThemItsEvents) {
  Tree tree(u"BEGIN GO USE db END");
  auto* go = tree.Make<_TMssqlGo>({tree[1]});
  auto* use = tree.Make<_TMssqlUse>({tree[2]});
  use->DatabaseToken = tree[3];
  // BEGIN and END are the block's own tokens; its statements come from the list set below.
  auto* node = tree.Make<_TMssqlBlock>({tree[0], tree[4]});
  _TMssqlStmt* goWrapper = tree.Wrap(go);
  _TMssqlStmt* useWrapper = tree.Wrap(use);
  // An item that is not a wrapper is passed over.
  node->Statements = tree.N.List({goWrapper, tree.N.Ident(tree[3]), useWrapper});
  _TMssqlStmt* w = tree.Wrap(node);
  // The handler is set on the outer wrapper only; the checks below show each inner statement
  // receives it.
  w->SetOnStatementTable([](TComponent*, TCustomSqlStatement*, TLzTable*) {});
  w->Analyze();
  auto* block = dynamic_cast<TMssqlBlock*>(w->SqlStatement.get());
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->Analyzed);
  // Three items were given, but the plain identifier is skipped, so only the two wrapped
  // statements are counted, in list order.
  ASSERT_EQ(block->Statements->Count(), 2);
  EXPECT_EQ(block->Statements->Items(0), goWrapper->SqlStatement.get());
  EXPECT_EQ(block->Statements->Items(1), useWrapper->SqlStatement.get());
  for (TCustomSqlStatement* s : *block->Statements) {
    EXPECT_TRUE(s->Analyzed);
    // Each collected statement gets the block as its OwnerParser.
    EXPECT_EQ(s->OwnerParser, block);
    EXPECT_TRUE(s->OnStatementTable);
  }
  // The skipped identifier is not walked either: "db" appears once, from USE's DatabaseToken.
  EXPECT_EQ(WalkTexts(w), (Texts{u"BEGIN", u"GO", u"USE", u"db", u"END"}));
  // Every statement's plain text (empty here) ends with a line break.
  std::u16string text;
  block->AsText(text);
  // Worked: "begin " plus, for each of the two statements, its empty text and "\r\n", then "end".
  EXPECT_EQ(text, u"begin \r\n\r\nend");

  // A second analysis refills the list with the statements the wrappers make anew.
  EXPECT_EQ(block->Analyze(), 0);
  ASSERT_EQ(block->Statements->Count(), 2);
  // The second item matches the wrapper's current statement, which the second analysis made anew.
  EXPECT_EQ(block->Statements->Items(1), useWrapper->SqlStatement.get());
  EXPECT_EQ(WalkTexts(block), (Texts{u"BEGIN", u"GO", u"USE", u"db", u"END"}));
}

TEST(MssqlBlock, EmptyBlockHasNoStatementsAndItsTextJoinsBeginAndEnd) {
  Tree tree(u"BEGIN END");
  auto* block = tree.Analyzed<TMssqlBlock>(tree.Make<_TMssqlBlock>({tree[0], tree[1]}));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Statements->Count(), 0);
  std::u16string text;
  block->AsText(text);
  // With no statements nothing sits between the parts, so the text is just "begin " followed by
  // "end".
  EXPECT_EQ(text, u"begin end");
  EXPECT_EQ(WalkTexts(block), (Texts{u"BEGIN", u"END"}));
}

// ---------------------------------------------------------------------------------
// IF / ELSE / WHILE

TEST(MssqlIfElse, WalksConditionAndBranchesThroughTheirWrappers) {
  Tree tree(u"IF c GO ELSE USE");
  auto make = [&](bool withElse) {
    // BEGIN... IF and ELSE are the node's own tokens in both variants; tree[1] is c, tree[2] GO,
    // tree[4] USE.
    auto* node = tree.Make<_TMssqlIfElse>({tree[0], tree[3]});
    node->Condition = tree.N.Ident(tree[1]);
    node->ThenStmt = tree.Wrap(tree.Make<_TMssqlGo>({tree[2]}));
    if (withElse) {
      node->ElseStmt = tree.Wrap(tree.Make<_TMssqlUse>({tree[4]}));
      // HasElse is set with ElseStmt; the checks below use both.
      node->HasElse = true;
    }
    return node;
  };
  auto* withElse = tree.Analyzed<TMssqlIfElse>(make(true));
  ASSERT_NE(withElse, nullptr);
  EXPECT_TRUE(withElse->HasElse);
  ASSERT_NE(withElse->ElseStmt, nullptr);
  EXPECT_TRUE(withElse->ElseStmt->SqlStatement->Analyzed);
  EXPECT_EQ(WalkTexts(withElse), (Texts{u"IF", u"c", u"GO", u"ELSE", u"USE"}));

  auto* noElse = tree.Analyzed<TMssqlIfElse>(make(false));
  EXPECT_EQ(noElse->ElseStmt, nullptr);
  // ELSE is still among the own tokens, but without an else branch it is not walked.
  EXPECT_EQ(WalkTexts(noElse), (Texts{u"IF", u"c", u"GO"}));
  EXPECT_TRUE(noElse->ThenStmt->SqlStatement->Analyzed);
  noElse->Reset();
  // Reset clears both the branch and the condition.
  EXPECT_EQ(noElse->ThenStmt, nullptr);
  EXPECT_EQ(noElse->Condition, nullptr);
}

TEST(MssqlIfElse, WhileIsAnIfStatementWithIsWhile) {
  Tree tree(u"WHILE c GO");
  auto* node = tree.Make<_TMssqlIfElse>({tree[0]});
  node->Condition = tree.N.Ident(tree[1]);
  node->ThenStmt = tree.Wrap(tree.Make<_TMssqlGo>({tree[2]}));
  node->IsWhile = true;
  auto* s = tree.Analyzed<TMssqlIfElse>(node);
  ASSERT_NE(s, nullptr);
  // A WHILE node still yields the IF statement type; only IsWhile and its own keyword token
  // differ.
  EXPECT_EQ(s->SqlStatementType, sstMssqlIf);
  EXPECT_TRUE(s->IsWhile);
  EXPECT_EQ(WalkTexts(s), (Texts{u"WHILE", u"c", u"GO"}));
}

TEST(MssqlIfElse, BranchGetsTheTokenEventsButNotTheStatementEvents) {
  Tree tree(u"IF c DROP TABLE t");
  auto* drop = tree.Dummy(nkMssqlDrop, {tree[2]});
  // The raw range runs over the full token list, whitespace included, from DROP to the last token,
  // so the dropped table t is in it.
  tree.AddRaw(drop, 4, tree.T.List.Count() - 1);
  auto* node = tree.Make<_TMssqlIfElse>({tree[0]});
  node->Condition = tree.N.Ident(tree[1]);
  node->ThenStmt = tree.Wrap(drop);
  _TMssqlStmt* w = tree.Wrap(node);
  std::vector<std::u16string> seen;
  // Set on the outer IF wrapper; the table token comes from the DROP inside the THEN branch.
  w->SetOnTableToken([&](TComponent*, TSourceToken* t, TCustomSqlStatement*) { seen.push_back(t->Text.str()); });
  w->SetOnStatementTable([](TComponent*, TCustomSqlStatement*, TLzTable*) {});
  w->Analyze();
  EXPECT_EQ(seen, (Texts{u"t"}));
  auto* s = dynamic_cast<TMssqlIfElse*>(w->SqlStatement.get());
  // The branch got the table-token handler but not the statement-table one.
  EXPECT_FALSE(s->ThenStmt->SqlStatement->OnStatementTable);
}

TEST(MssqlIfElse, UpdateTestsReplaceConditionAndBranches) {
  Tree tree(u"IF UPDATE(a) OR UPDATE(b)");
  // Fills four consecutive solid tokens: first=1 gives UPDATE ( a ), first=6 gives UPDATE ( b ).
  // tree[5] is OR and is passed as the second test's separator.
  auto test = [&](int first, TSourceToken* separator) {
    auto* h = tree.Holder();
    h->TokenSlot1 = tree[first];
    h->TokenSlot2 = tree[first + 1];
    h->TokenSlot3 = tree[first + 2];
    h->TokenSlot4 = tree[first + 3];
    h->SeparatorToken = separator;
    return h;
  };
  auto* node = tree.Make<_TMssqlIfElse>({tree[0]});
  // The first test has no separator; the second is preceded by OR in the walk.
  node->UpdateTests = tree.N.List({test(1, nullptr), test(6, tree[5])});
  auto* s = tree.Analyzed<TMssqlIfElse>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  EXPECT_EQ(s->UpdateTests, node->UpdateTests);
  // With update tests the statement has neither a condition nor a THEN branch, and the analysis
  // still succeeds.
  EXPECT_EQ(s->Condition, nullptr);
  EXPECT_EQ(s->ThenStmt, nullptr);
  EXPECT_EQ(WalkTexts(s), (Texts{u"IF", u"UPDATE", u"(", u"a", u")", u"OR", u"UPDATE", u"(", u"b",
                                 u")"}));
}

TEST(MssqlIfElse, BranchThatIsNoWrapperFailsTheAnalysis) {
  Tree tree(u"IF c GO");
  auto* node = tree.Make<_TMssqlIfElse>({tree[0]});
  node->Condition = tree.N.Ident(tree[1]);
  // The branch is the GO node itself rather than a wrapper around it.
  node->ThenStmt = tree.Make<_TMssqlGo>({tree[2]});
  auto* s = tree.Analyzed<TMssqlIfElse>(node);
  ASSERT_NE(s, nullptr);
  // The statement is still made, but its analysis is marked as failed.
  EXPECT_FALSE(s->Analyzed);
}

// ---------------------------------------------------------------------------------
// CREATE PROCEDURE / TRIGGER

TEST(MssqlCreateProcedure, NumberedWithParenthesisedParametersWalksEveryPart) {
  Tree tree(u"CREATE PROCEDURE p ; 2 ( @a int , @b int ) WITH RECOMPILE FOR REPLICATION AS GO");
  // Own tokens are ";" (3), "(" (5), ")" (11) and AS (16); the keywords, name, number and parts
  // are set as fields.
  auto* node = tree.Make<_TMssqlCreateProcedure>({tree[3], tree[5], tree[11], tree[16]});
  node->CreateKeyword = tree[0];
  node->ProcedureKeyword = tree[1];
  node->ProcedureName = tree.N.Attr(tree[2]);
  node->NumberToken = tree[4];
  // name indexes the parameter token, and name+1 its type: param(9, tree[8]) is @b int after the
  // comma.
  auto param = [&](int name, TSourceToken* separator) {
    auto* p = tree.Make<_TMssql_ParameterDecl>({tree[name]});
    p->ParamToken = tree[name];
    p->DataType = tree.Type(tree[name + 1]);
    p->SeparatorToken = separator;
    return p;
  };
  node->Parameters = tree.N.List({param(6, nullptr), param(9, tree[8])});
  node->ParamsInParens = true;
  // Kind 1 here, together with ForReplicationKind 1 below, goes with the holders that are filled;
  // the walk shows both WITH RECOMPILE and FOR REPLICATION.
  node->WithOptionKind = 1;
  node->WithOptions = tree.Holder({tree[12], tree[13]});
  node->ForReplicationKind = 1;
  node->ForReplication = tree.Holder({tree[14], tree[15]});
  node->Body = tree.N.List({tree.Wrap(tree.Make<_TMssqlGo>({tree[17]}))});
  auto* s = tree.Analyzed<TMssqlCreateProcedure>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  EXPECT_EQ(s->Statements->Count(), 1);
  EXPECT_EQ(s->NumberToken, tree[4]);
  EXPECT_TRUE(s->ParamsInParens);
  // Matching every solid token in order shows each part is visited at its source position.
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
}

TEST(MssqlCreateProcedure, PlainFormWalksNameAsAndBodyOnly) {
  Tree tree(u"ALTER PROC p @a int AS GO USE");
  auto* node = tree.Make<_TMssqlCreateProcedure>({tree[5]});
  node->CreateKeyword = tree[0];
  node->ProcedureKeyword = tree[1];
  node->ProcedureName = tree.N.Attr(tree[2]);
  auto* p = tree.Make<_TMssql_ParameterDecl>({tree[3]});
  p->ParamToken = tree[3];
  p->DataType = tree.Type(tree[4]);
  node->Parameters = tree.N.List({p});
  // Empty holders with their kinds left unset; the walk below holds only the source tokens, so the
  // empty holders add nothing.
  node->WithOptions = tree.Holder();
  node->ForReplication = tree.Holder();
  node->Body = tree.N.List({tree.Wrap(tree.Make<_TMssqlGo>({tree[6]})),
                            tree.Wrap(tree.Make<_TMssqlUse>({tree[7]}))});
  auto* s = tree.Analyzed<TMssqlCreateProcedure>(node);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
  s->Reset();
  // Reset empties the body statements and clears parameters and name.
  EXPECT_EQ(s->Statements->Count(), 0);
  EXPECT_EQ(s->Parameters, nullptr);
  EXPECT_EQ(s->ProcedureName, nullptr);
}

TEST(MssqlCreateTrigger, WalksHeaderHoldersActionsAndBody) {
  Tree tree(u"CREATE TRIGGER tr ON t WITH ENCRYPTION INSTEAD OF INSERT , UPDATE "
            u"WITH APPEND NOT FOR REPLICATION AS GO");
  // The trigger node has no own tokens; everything it walks comes from its fields.
  auto* node = tree.Make<_TMssqlCreatetrigger>();
  node->CreateKeyword = tree[0];
  node->TriggerKeyword = tree[1];
  node->TriggerName = tree.N.Attr(tree[2]);
  node->OnToken = tree[3];
  node->TableName = tree.N.Attr(tree[4]);
  // Puts the given tokens into slots 1 to 3 in order; a fourth index would be ignored. For example
  // {14, 15, 16} gives NOT, FOR, REPLICATION.
  auto slots = [&](std::initializer_list<int> at) {
    auto* h = tree.Holder();
    int n = 1;
    for (int i : at) {
      if (n == 1) h->TokenSlot1 = tree[i];
      if (n == 2) h->TokenSlot2 = tree[i];
      if (n == 3) h->TokenSlot3 = tree[i];
      ++n;
    }
    return h;
  };
  node->WithEncryption = slots({5, 6});
  node->TimingClause = slots({7, 8});
  // UPDATE (11) carries the comma (10) as its link token, so it is walked before UPDATE.
  tree[11]->LinkToken = tree[10];
  node->Actions = tree.N.List({tree[9], tree[11]});
  node->WithAppend = slots({12, 13});
  node->NotForReplication = slots({14, 15, 16});
  node->AsToken = tree[17];
  node->Body = tree.N.List({tree.Wrap(tree.Make<_TMssqlGo>({tree[18]}))});
  auto* s = tree.Analyzed<TMssqlCreateTrigger>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Statements->Count(), 1);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));

  // Without its own separator a later action is preceded by the list's comma.
  tree[11]->LinkToken = nullptr;
  const Texts walk = WalkTexts(s);
  // Guards the index below: position 10 is where the comma sits, after CREATE through INSERT at 0
  // to 9.
  ASSERT_GT(walk.size(), 10u);
  EXPECT_EQ(walk[10], u",");
}

// ---------------------------------------------------------------------------------
// CREATE FUNCTION

TEST(MssqlCreateFunction, TableResultBecomesFieldsAndConstraintsOfTheTargetTable) {
  // Solid tokens run CREATE 0, @t 6, a 9, b 12, "," 14, PRIMARY 15, the closing ")" 20, AS 21,
  // BEGIN 22 and END 24.
  Tree tree(u"CREATE FUNCTION f ( ) RETURNS @t TABLE ( a int , b int , PRIMARY KEY ( a ) ) "
            u"AS BEGIN RETURN END");
  auto column = [&](int name, TSourceToken* separator) {
    auto* c = tree.Make<TLzColumnDef>();
    c->ColumnName = tree[name];
    c->DataType = tree.Type(tree[name + 1]);
    c->SeparatorToken = separator;
    return c;
  };
  // The primary key is an item of the table list beside the columns, with the comma before it as
  // separator.
  auto* pk = tree.Make<TLzConstraint>({tree[15], tree[16]});
  pk->SeparatorToken = tree[14];
  auto* table = tree.Holder({tree[6], tree[7], tree[8], tree[20]});
  // The holder's integer slot is set to 2 alongside ReturnKind 2, for the table-result form.
  table->IntSlot1 = 2;
  table->Items = tree.N.List({column(9, nullptr), column(12, tree[11]), pk});
  auto* body = tree.Make<_TMssqlBlock>({tree[22], tree[24]});
  body->Statements = tree.N.List({tree.Wrap(tree.Make<_TMssqlReturn>({tree[23]}))});
  auto* node = tree.Make<_TMssqlCreateFunction>({tree[1], tree[3], tree[4], tree[5]});
  node->CreateKeyword = tree[0];
  node->FunctionName = tree.N.Attr(tree[2]);
  node->ReturnKind = 2;
  node->ReturnsTable = table;
  node->AsToken = tree[21];
  node->Body = body;

  auto* s = tree.Analyzed<TMssqlCreateFunction>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  // Only the column definitions become fields; the primary key goes to Constraints.
  ASSERT_EQ(s->TargetTable->Fields->Count(), 2);
  TLzField* a = s->TargetTable->Fields->Items(0);
  EXPECT_TRUE(a->ColumnDefinition);
  EXPECT_EQ(a->ColumnNameToken, tree[9]);
  // The analysis marks each column name token as a field.
  EXPECT_EQ(tree[9]->DBObjType, dotField);
  EXPECT_EQ(s->TargetTable->Fields->Items(1)->SeparatorToken, tree[11]);
  EXPECT_EQ(s->TargetTable->Constraints->Count(), 1);
  EXPECT_TRUE(s->Block->Analyzed);
  EXPECT_EQ(s->Block->Statements->Count(), 1);
  // With a block body the return statement gets no root.
  EXPECT_EQ(s->ReturnStmt->RootNode, nullptr);

  const Texts walk = WalkTexts(s);
  EXPECT_EQ(Prefix(walk, 9), (Texts{u"CREATE", u"FUNCTION", u"f", u"(", u")", u"RETURNS", u"@t",
                                    u"TABLE", u"("}));
  EXPECT_EQ(Texts(walk.end() - 5, walk.end()), (Texts{u")", u"AS", u"BEGIN", u"RETURN", u"END"}));
  EXPECT_TRUE(Contains(walk, u"a") && Contains(walk, u"b"));
  // The constraint is kept apart from the walk, so PRIMARY never appears in it.
  EXPECT_FALSE(Contains(walk, u"PRIMARY"));

  // A second analysis does not add the columns again.
  EXPECT_EQ(s->Analyze(), 0);
  EXPECT_EQ(s->TargetTable->Fields->Count(), 2);
  EXPECT_EQ(s->TargetTable->Constraints->Count(), 1);
}

TEST(MssqlCreateFunction, ReturnBodyIsAnalysedAsTheReturnStatementAndLeavesTheBlockEmpty) {
  // Solid tokens: CREATE 0, FUNCTION 1, f 2, ( 3, @x 4, int 5, ) 6, RETURNS 7, int 8, WITH 9,
  // ENCRYPTION 10, AS 11, RETURN 12, @x 13.
  Tree tree(u"CREATE FUNCTION f ( @x int ) RETURNS int WITH ENCRYPTION AS RETURN @x");
  auto* p = tree.Make<_TMssql_ParameterDecl>({tree[4]});
  p->ParamToken = tree[4];
  p->DataType = tree.Type(tree[5]);
  auto* ret = tree.Make<_TMssqlReturn>({tree[12]});
  ret->ReturnExpr = tree.N.Ident(tree[13]);
  auto* node = tree.Make<_TMssqlCreateFunction>({tree[1], tree[3], tree[6], tree[7]});
  node->CreateKeyword = tree[0];
  node->FunctionName = tree.N.Attr(tree[2]);
  node->Parameters = tree.N.List({p});
  node->ReturnType = tree.Type(tree[8]);
  node->WithOptionKind = 2;
  node->WithOptions = tree.Holder({tree[9], tree[10]});
  node->AsToken = tree[11];
  // BodyKind 2 with a return node as body; here the analysis treats the body as the return
  // statement instead of the block.
  node->BodyKind = 2;
  node->Body = ret;
  auto* s = tree.Analyzed<TMssqlCreateFunction>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->ReturnStmt->Analyzed);
  // The return statement refers to the node's own expression.
  EXPECT_EQ(s->ReturnStmt->ReturnExpr, ret->ReturnExpr);
  EXPECT_EQ(s->Block->RootNode, nullptr);
  EXPECT_EQ(s->Block->Statements->Count(), 0);
  // A scalar return type adds no fields to the target table.
  EXPECT_EQ(s->TargetTable->Fields->Count(), 0);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
  s->Reset();
  EXPECT_EQ(s->ReturnStmt->RootNode, nullptr);
  // Reset puts BodyKind back to 1, the block form, rather than 0.
  EXPECT_EQ(s->BodyKind, 1);
  EXPECT_EQ(s->FunctionName, nullptr);
}

// ---------------------------------------------------------------------------------
// DECLARE, FETCH, WITH, SET, EXEC

TEST(MssqlDeclare, CursorDeclarationAnalysesItsQuery) {
  Tree tree(u"DECLARE c SCROLL CURSOR LOCAL FOR SELECT a");
  auto* node = tree.Make<_TMssqlDeclare>({tree[0], tree[3], tree[5]});
  // Kind 2 is the cursor form; the variable test below shows the kind is 1 when left unset.
  node->DeclareKind = 2;
  node->CursorName = tree[1];
  node->CursorMode = tree[2];
  node->CursorOptions = tree.N.List({tree[4]});
  node->CursorQuery = tree.Select(tree[6], tree[7]);
  auto* s = tree.Analyzed<TMssqlDeclare>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  EXPECT_EQ(s->CursorName, tree[1]);
  // The cursor query statement is rooted at the SELECT node itself.
  EXPECT_EQ(s->CursorQuery->RootNode, node->CursorQuery);
  EXPECT_TRUE(s->CursorQuery->Analyzed);
  const Texts walk = WalkTexts(s);
  EXPECT_EQ(Prefix(walk, 6), (Texts{u"DECLARE", u"c", u"SCROLL", u"CURSOR", u"LOCAL", u"FOR"}));
  EXPECT_TRUE(Contains(walk, u"a"));
}

TEST(MssqlDeclare, VariableDeclarationLeavesTheCursorQueryWithoutRoot) {
  Tree tree(u"DECLARE @a int , @b CURSOR");
  auto* a = tree.Make<_TMssql_declare_var>({tree[1]});
  a->VarToken = tree[1];
  a->DataType = tree.Type(tree[2]);
  auto* b = tree.Make<_TMssql_declare_var>({tree[5]});
  // b's own token is CURSOR (5), while its variable token is @b (4); the comma (3) is its
  // separator.
  b->VarToken = tree[4];
  b->VarKind = 2;
  b->SeparatorToken = tree[3];
  auto* node = tree.Make<_TMssqlDeclare>({tree[0]});
  node->Variables = tree.N.List({a, b});
  auto* s = tree.Analyzed<TMssqlDeclare>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DeclareKind, 1);
  EXPECT_EQ(s->Variables, node->Variables);
  // The cursor query exists even for variable declarations, but has no root.
  EXPECT_EQ(s->CursorQuery->RootNode, nullptr);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
}

TEST(MssqlFetch, WalksOrientationGlobalCursorAndIntoList) {
  Tree tree(u"FETCH NEXT FROM GLOBAL c INTO @a , @b");
  // FETCH and GLOBAL are own tokens; IsGlobal below goes with GLOBAL.
  auto* node = tree.Make<_TMssqlFetch>({tree[0], tree[3]});
  node->Orientation = tree.Holder({tree[1], tree[2]});
  node->Orientation->IntSlot1 = 1;
  node->IsGlobal = true;
  node->CursorToken = tree[4];
  node->IntoClause = tree.Holder({tree[5]});
  // @b (8) carries the comma (7) as its link, so the INTO list walks @a , @b.
  tree[8]->LinkToken = tree[7];
  node->IntoClause->Items = tree.N.List({tree[6], tree[8]});
  auto* s = tree.Analyzed<TMssqlFetch>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsGlobal);
  EXPECT_EQ(s->Orientation, node->Orientation);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
  s->Reset();
  // Reset clears the cursor and the INTO clause and sets IsGlobal back to false.
  EXPECT_EQ(s->CursorToken, nullptr);
  EXPECT_EQ(s->IntoClause, nullptr);
  EXPECT_FALSE(s->IsGlobal);
}

TEST(MssqlWithas, WalksWithCteAsQueryAndFreesTheQueryOnceOnReset) {
  Tree tree(u"WITH cte AS SELECT a");
  auto* node = tree.Make<_TMssqlWithas>({tree[0], tree[2]});
  node->CteNode = tree.N.Ident(tree[1]);
  node->QueryNode = tree.Select(tree[3], tree[4]);
  auto* s = tree.Analyzed<TMssqlWithas>(node);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->QueryStatement, nullptr);
  EXPECT_TRUE(s->QueryStatement->Analyzed);
  // The query statement made for the CTE has the MSSQL dialect.
  EXPECT_EQ(s->QueryStatement->DbVendor, dbvMssql);
  const Texts walk = WalkTexts(s);
  EXPECT_EQ(Prefix(walk, 3), (Texts{u"WITH", u"cte", u"AS"}));
  EXPECT_TRUE(Contains(walk, u"a"));
  s->Reset();
  // Calling Reset a second time, when the query is already gone, does no harm.
  s->Reset();
  EXPECT_EQ(s->QueryStatement, nullptr);
  EXPECT_EQ(s->CteNode, nullptr);
  // After Reset, analysing the same statement makes a new query statement.
  EXPECT_EQ(s->Analyze(), 0);  // made anew
  EXPECT_NE(s->QueryStatement, nullptr);
}

TEST(MssqlSet, CursorAssignmentAnalysesItsQuery) {
  Tree tree(u"SET @c = CURSOR SCROLL FOR SELECT a");
  auto* node = tree.Make<_TMssqlSet>();
  node->SetToken = tree[0];
  node->VarToken = tree[1];
  node->EqualToken = tree[2];
  node->CursorKeyword = tree[3];
  // CursorOptions is indexed; only its first slot is filled here.
  node->CursorOptions[0] = tree[4];
  node->ForToken = tree[5];
  node->CursorQuery = tree.Select(tree[6], tree[7]);
  auto* s = tree.Analyzed<TMssqlSet>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  ASSERT_NE(s->CursorStatement, nullptr);
  EXPECT_TRUE(s->CursorStatement->Analyzed);
  const Texts walk = WalkTexts(s);
  EXPECT_EQ(Prefix(walk, 6), (Texts{u"SET", u"@c", u"=", u"CURSOR", u"SCROLL", u"FOR"}));
  EXPECT_TRUE(Contains(walk, u"a"));
  s->Reset();
  // Reset drops the cursor statement.
  EXPECT_EQ(s->CursorStatement, nullptr);
}

TEST(MssqlSet, OptionFormWalksEveryOwnTokenAndAssignmentItsParts) {
  Tree tree(u"SET NOCOUNT ON");
  auto* option = tree.Make<_TMssqlSet>();
  // Every token goes in, whitespace included, and the walk gives each one back, so the spaces
  // appear in the expected texts.
  for (TSourceToken* t : tree.T.List) option->Tokens->Add(t);
  EXPECT_EQ(WalkTexts(tree.Analyzed(option)), (Texts{u"SET", u" ", u"NOCOUNT", u" ", u"ON"}));

  Tree assign(u"SET @a = b");
  auto* node = assign.Make<_TMssqlSet>();
  node->SetToken = assign[0];
  node->VarToken = assign[1];
  node->EqualToken = assign[2];
  node->ValueExpr = assign.N.Ident(assign[3]);
  auto* s = assign.Analyzed<TMssqlSet>(node);
  EXPECT_TRUE(s->Analyzed);
  // An assignment without CURSOR makes no cursor statement.
  EXPECT_EQ(s->CursorStatement, nullptr);
  EXPECT_EQ(WalkTexts(s), SolidTexts(assign.T));
}

TEST(MssqlExecute, AnalysesWhateverItsRootAndWalksTheCallForm) {
  TMssqlExecute lone(dbvMssql);
  // Unlike USE, EXECUTE reports success with no root and, below, with a root of another node kind.
  EXPECT_EQ(lone.Analyze(), 0);
  // Solid tokens: EXEC 0, @r 1, = 2, p 3, @a 4, = 5, 1 6, OUTPUT 7, , 8, 'x' 9, WITH 10, RECOMPILE
  // 11.
  Tree tree(u"EXEC @r = p @a = 1 OUTPUT , 'x' WITH RECOMPILE");
  lone.RootNode = tree.Make<_TMssqlGo>({tree[0]});
  EXPECT_EQ(lone.Analyze(), 0);

  auto* node = tree.Make<_TMssqlExecute>();
  node->ExecToken = tree[0];
  node->StatusVar = tree[1];
  node->StatusEqual = tree[2];
  node->Module = tree.Holder();
  // The module name is held in a holder's first node slot rather than directly.
  node->Module->NodeSlot1 = tree.N.Attr(tree[3]);
  // A named argument: @a = in token slots 1 and 2, the value 1 as a nested holder, and OUTPUT in
  // slot 3.
  auto* first = tree.Holder();
  first->TokenSlot1 = tree[4];
  first->TokenSlot2 = tree[5];
  first->NodeSlot1 = tree.Holder({tree[6]});
  first->TokenSlot3 = tree[7];
  auto* second = tree.Holder();
  second->NodeSlot1 = tree.Holder({tree[9]});
  // A positional argument: only the value 'x', preceded by the comma.
  second->SeparatorToken = tree[8];
  node->Arguments = tree.N.List({first, second});
  node->WithToken = tree[10];
  node->RecompileToken = tree[11];
  auto* s = tree.Analyzed<TMssqlExecute>(node);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Analyzed);
  EXPECT_EQ(WalkTexts(s), SolidTexts(tree.T));
}

TEST(MssqlExecute, StringFormWalksParenthesesAndTheJoinedParts) {
  Tree tree(u"EXEC ( @s + 'x' )");
  auto* node = tree.Make<_TMssqlExecute>({tree[1], tree[5]});
  node->ExecToken = tree[0];
  node->IsStringForm = 1;
  // 'x' (4) links to + (3), so the walk gives @s + 'x' between the parentheses.
  tree[4]->LinkToken = tree[3];
  node->Arguments = tree.N.List({tree[2], tree[4]});
  EXPECT_EQ(WalkTexts(tree.Analyzed(node)), SolidTexts(tree.T));
}

// ---------------------------------------------------------------------------------
// Statements kept as tokens

TEST(MssqlDummyStmt, DropReportsTheTableNotItsSchemaAndKeepsItsText) {
  Tree tree(u"DROP /*c*/ TABLE dbo.t  ");
  // Typed as a period, "." splits dbo from t, and only the name after it, tree[4], is reported as
  // the table.
  tree[3]->TokenType = ttPeriod;
  auto* drop = tree.Dummy(nkMssqlDrop, {tree[0]});
  tree.AddRaw(drop, 0, tree.T.List.Count() - 1);
  _TMssqlStmt* w = tree.Wrap(drop);
  std::vector<TSourceToken*> reported;
  w->SetOnTableToken([&](TComponent* sender, TSourceToken* t, TCustomSqlStatement* stmt) {
    // The handler receives the statement itself as sender.
    EXPECT_EQ(sender, stmt);
    reported.push_back(t);
  });
  w->Analyze();
  TCustomSqlStatement* s = w->SqlStatement.get();
  EXPECT_EQ(reported, (std::vector<TSourceToken*>{tree[4]}));
  EXPECT_EQ(s->SqlText, u"DROP  TABLE dbo.t");
  // The comment is not walked; the name is walked as dbo, ".", t.
  EXPECT_EQ(WalkTexts(s), (Texts{u"DROP", u"TABLE", u"dbo", u".", u"t"}));
}

TEST(MssqlDummyStmt, DropWithoutTableWordOrNameFiresNothing) {
  // The first lacks the TABLE word, the second a name after it; both are given the TRUNCATE TABLE
  // kind.
  for (const char16_t* source : {u"DROP VIEW v", u"TRUNCATE TABLE"}) {
    Tree tree(source);
    auto* drop = tree.Dummy(nkMssqlTruncateTable, {tree[0]});
    tree.AddRaw(drop, 0, tree.T.List.Count() - 1);
    _TMssqlStmt* w = tree.Wrap(drop);
    int fired = 0;
    w->SetOnTableToken([&](TComponent*, TSourceToken*, TCustomSqlStatement*) { ++fired; });
    w->Analyze();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(w->SqlStatement->Analyzed);
    // With no trailing blanks or comments the text equals the source.
    EXPECT_EQ(w->SqlStatement->SqlText, source);
  }
}

TEST(MssqlDummyStmt, StatementsWithoutModelGetTheFixedTextButWalkTheirTokens) {
  struct Case {
    TLzNodeKind Kind;
    bool Raw;
  };
  for (const Case& c : {Case{nkMssqlBreak, false}, Case{nkMssqlContinue, false},
                        Case{nkMssqlDummyStmt, true}}) {
    Tree tree(u"BREAK x");
    auto* node = tree.Dummy(c.Kind, {tree[0]});
    // BREAK and CONTINUE get no raw tokens, so they walk only their own keyword; the generic kind
    // gets the whole input as raw tokens.
    if (c.Raw) tree.AddRaw(node, 0, tree.T.List.Count() - 1);
    TCustomSqlStatement* s = tree.Analyzed(node);
    EXPECT_TRUE(s->Analyzed);
    // The same fixed text is set whether or not raw tokens exist.
    EXPECT_EQ(s->SqlText, u"This sql is not supported in this version");
    EXPECT_EQ(WalkTexts(s), c.Raw ? (Texts{u"BREAK", u"x"}) : (Texts{u"BREAK"}));
  }
}

TEST(MssqlDummyStmt, ErrorStatementCopiesItsNonCommentRawTokens) {
  Tree tree(u"selec x --c\n;");
  auto* node = tree.Dummy(nkMssqlError);
  tree.AddRaw(node, 0, tree.T.List.Count() - 1);
  TCustomSqlStatement* s = tree.Analyzed(node);
  EXPECT_EQ(s->SqlStatementType, sstErrorStmt);
  Texts copied;
  for (TSourceToken* t : *s->SourceTokens) copied.push_back(t->Text.str());
  // Of the raw tokens only the "--c" comment is left out; spaces and the newline are copied.
  EXPECT_EQ(copied, (Texts{u"selec", u" ", u"x", u" ", u"\n", u";"}));
  EXPECT_EQ(s->Analyze(), 0);
  // A second analysis does not copy the raw tokens again.
  EXPECT_EQ(s->SourceTokens->Count(), 6);
  // The walk of raw tokens keeps ";" and stops at the end of input.
  tree.T.List.Items(tree.T.List.Count() - 1)->TokenCode = 0;
  tree.T.List.Items(0)->TokenCode = tkIdentifier;
  EXPECT_EQ(WalkTexts(s), (Texts{u"selec", u"x"}));
}

TEST(MssqlDummyStmt, TransactionAndCursorFormsWalkTheirKeywords) {
  struct Case {
    TLzNodeKind Kind;
    int32_t TranForm;
    bool Global;
    Texts Walk;
  };
  const Case cases[] = {
      {nkMssqlCommit, 1, false, {u"COMMIT"}},
      {nkMssqlCommit, 2, false, {u"COMMIT", u"TRAN"}},
      {nkMssqlRollback, 3, false, {u"COMMIT", u"TRAN", u"n"}},
      {nkMssqlSaveTrans, 4, false, {u"COMMIT", u"TRAN", u"n"}},
      {nkMssqlOpen, 0, false, {u"COMMIT", u"n"}},
      {nkMssqlClose, 0, true, {u"COMMIT", u"TRAN", u"n"}},
      {nkMssqlDeallocate, 0, true, {u"COMMIT", u"TRAN", u"n"}},
  };
  for (const Case& c : cases) {
    Tree tree(u"COMMIT TRAN n");
    auto* node = tree.Dummy(c.Kind, {tree[0]});
    // The second own token is TRAN, added for forms 2 and above, or for a global cursor form.
    if (c.TranForm >= 2 || c.Global) node->Tokens->Add(tree[1]);
    node->TranForm = c.TranForm;
    // Forms 3 and 4 also walk the name: in the table, COMMIT TRAN n for both ROLLBACK and SAVE.
    if (c.TranForm >= 3) node->TranName = tree[2];
    // Form 0 is the cursor form: OPEN walks COMMIT n, while the global CLOSE and DEALLOCATE also
    // walk the own second token.
    if (c.TranForm == 0) node->CursorToken = tree[2];
    node->IsGlobal = c.Global;
    auto* s = tree.Analyzed<TMssqlDummyStmt>(node);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Analyzed);
    EXPECT_EQ(s->TranForm, c.TranForm);
    EXPECT_EQ(s->IsGlobal, c.Global);
    EXPECT_EQ(WalkTexts(s), c.Walk) << int(c.Kind);
  }
}

TEST(MssqlDummyStmt, BeginTranRaiserrorAndLabelTexts) {
  Tree tran(u"BEGIN TRAN @n WITH MARK 'm'");
  auto* begin = tran.Dummy(nkMssqlBeginTran);
  // Only solid tokens go in, so the walk equals all solid source texts.
  for (TSourceToken* t : tran.T.List)
    if (t->IsSolid()) begin->Tokens->Add(t);
  TCustomSqlStatement* s = tran.Analyzed(begin);
  EXPECT_EQ(s->SqlText, u"begin");  // the rest is in own tokens, not raw ones
  EXPECT_EQ(WalkTexts(s), SolidTexts(tran.T));

  Tree raise(u"RAISERROR('x', 16, 1) /*c*/ \n");
  auto* kept = raise.Dummy(nkMssqlRaiserror, {raise[0]});
  raise.AddRaw(kept, 0, raise.T.List.Count() - 1);
  // The trailing comment, space and newline are cut; the spaces inside the call are kept.
  EXPECT_EQ(raise.Analyzed(kept)->SqlText, u"RAISERROR('x', 16, 1)");

  Tree label(u"here /*c*/ ");
  label[0]->Text = u"here:";
  auto* mark = label.Dummy(nkMssqlLabel);
  // All tokens go in, the comment and spaces included; the text and the walk keep only "here:".
  for (TSourceToken* t : label.T.List) mark->Tokens->Add(t);
  TCustomSqlStatement* l = label.Analyzed(mark);
  EXPECT_EQ(l->SqlText, u"here:");
  EXPECT_EQ(WalkTexts(l), (Texts{u"here:"}));
}

TEST(MssqlDummyStmt, WithoutRootOrOfAnotherClassTheAnalysisFails) {
  TMssqlDummyStmt lone(dbvMssql);
  // Without a root the dummy statement's analysis fails with -1.
  EXPECT_EQ(lone.Analyze(), -1);
  Tree tree(u"GO");
  auto* go = tree.Make<_TMssqlGo>({tree[0]});
  // The GO node takes the BREAK kind, so a dummy statement is made for it, but its node is of
  // another class.
  go->NodeKind = nkMssqlBreak;
  auto* s = tree.Analyzed(go);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Analyzed);
  // A failed analysis leaves nothing to walk.
  EXPECT_TRUE(WalkTexts(s).empty());
}

}  // namespace
}  // namespace qs::ptest
