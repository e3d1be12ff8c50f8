// The Transact-SQL printers outside a formatted batch: the owner check, statements that
// cannot be analysed, and the flags the printers leave on their statements.
#include <functional>
#include <memory>

#include "parse/mssql/mssqlsqlstatement_statements.h"
#include "pp_tsql/pp_tsql_support.h"
#include "printer/pp_tsql.h"

namespace qs::pptsqltest {
namespace {

template <class P>
TCustomPP* Make(TComponent* Owner) {
  return new P(Owner);
}

TEST(TsqlPrinters, OwnerOfAnotherClassGivesTheOwnerCheckText) {
  struct Case {
    TCustomPP* (*NewPrinter)(TComponent*);
    const char* Expected;
  } cases[] = {
      {&Make<_TMssqlStmtPP>, "_TMssqlStmt"},
      {&Make<_TMssql_opt_declaration_exprPP>, "_TMssql_opt_declaration_expr"},
      {&Make<_TMssql_ParameterDeclPP>, "_TMssql_ParameterDecl"},
      {&Make<_TMssql_declare_varPP>, "_TMssql_declare_var"},
      {&Make<TMssqlBlockPP>, "TMssqlBlock"},
      {&Make<TMssqlCreateProcedurePP>, "TMssqlCreateProcedure"},
      {&Make<TMssqlCreateFunctionPP>, "TMssqlCreateFunction"},
      {&Make<TMssqlCreateTriggerPP>, "TMssqlCreateTrigger"},
      {&Make<TMssqlDeclarePP>, "TMssqlDeclare"},
      {&Make<TMssqlSetPP>, "TMssqlSet"},
      {&Make<TMssqlExecutePP>, "TMssqlExecute"},
      {&Make<TMssqlReturnPP>, "TMssqlReturn"},
      {&Make<TMssqlPrintPP>, "TMssqlPrint"},
      {&Make<TMssqlUsePP>, "TMssqlUse"},
      {&Make<TMssqlGoPP>, "TMssqlGo"},
      {&Make<TMssqlFetchPP>, "TMssqlFetch"},
      {&Make<TMssqlDummyStmtPP>, "TMssqlDummyStmt"},
      {&Make<TMssqlWithasPP>, "TMssqlWithas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    TMssqlIfElse owner(dbvMssql);
    std::u16string text = u"old";
    c.NewPrinter(&owner)->PrettyText(text);  // the owner frees the printer
    EXPECT_EQ(Narrow(text), std::string("Owner class should be ") + c.Expected +
                                ", error classtype:TMssqlIfElse");
  }
  TMssqlBlock block(dbvMssql);
  std::u16string text;
  Make<TMssqlIfElsePP>(&block)->PrettyText(text);
  EXPECT_EQ(Narrow(text), "Owner class should be TMssqlIfElse, error classtype:TMssqlBlock");
}

// A statement object without a tree cannot be analysed: its printer gives empty text and
// never fails, whether it guards the analysis or reads the tree directly.
TEST(TsqlPrinters, StatementWithoutTreePrintsNothing) {
  InitAll();
  std::vector<std::unique_ptr<TCustomSqlStatement>> statements;
  statements.emplace_back(new TMssqlBlock(dbvMssql));
  statements.emplace_back(new TMssqlIfElse(dbvMssql));
  statements.emplace_back(new TMssqlCreateProcedure(dbvMssql));
  statements.emplace_back(new TMssqlCreateFunction(dbvMssql));
  statements.emplace_back(new TMssqlCreateTrigger(dbvMssql));
  statements.emplace_back(new TMssqlDeclare(dbvMssql));
  statements.emplace_back(new TMssqlSet(dbvMssql));
  statements.emplace_back(new TMssqlExecute(dbvMssql));
  statements.emplace_back(new TMssqlReturn(dbvMssql));
  statements.emplace_back(new TMssqlPrint(dbvMssql));
  statements.emplace_back(new TMssqlUse(dbvMssql));
  statements.emplace_back(new TMssqlGo(dbvMssql));
  statements.emplace_back(new TMssqlFetch(dbvMssql));
  statements.emplace_back(new TMssqlDummyStmt(dbvMssql));
  statements.emplace_back(new TMssqlWithas(dbvMssql));
  for (auto& s : statements) {
    SCOPED_TRACE(Narrow(s->ClassName()));
    ASSERT_NE(s->Printer, nullptr);
    std::u16string text = u"old";
    s->PrettyText(text);
    EXPECT_EQ(Narrow(text), "");
  }
}

// A block clears its printing flag once its statements are printed; the other statement
// printers leave it set.
TEST(TsqlPrinters, BlockClearsItsPrintingFlagIfLeavesItSet) {
  InitAll();
  Batch b(u"if @a = 1 begin print 1 end");
  std::vector<std::u16string> texts = StatementTexts(b);
  ASSERT_EQ(texts.size(), 1u);
  auto* w = dynamic_cast<_TMssqlStmt*>(b.Parser.StatementNodes.Items(0));
  auto* ifElse = dynamic_cast<TMssqlIfElse*>(w->SqlStatement.get());
  ASSERT_NE(ifElse, nullptr);
  EXPECT_EQ(ifElse->PrettyPrinting, 1);
  auto* block = dynamic_cast<TMssqlBlock*>(ifElse->ThenStmt->SqlStatement.get());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->PrettyPrinting, 0);
}

}  // namespace
}  // namespace qs::pptsqltest

namespace qs::pptsqltest {
namespace {

// Blocks and IFs nested as deep as the grammar accepts print without exhausting the stack,
// and every word survives.
TEST(TsqlPrinters, DeeplyNestedBlocksAndIfs) {
  InitAll();
  FmtOptGuard guard;
  std::u16string input;
  for (int i = 0; i < 150; ++i) input += u"if @a = 1 begin ";
  input += u"print 1";
  for (int i = 0; i < 150; ++i) input += u" end";
  const std::u16string out = FormatBatch(input);
  EXPECT_EQ(Words(out), Words(input));
  EXPECT_NE(out.find(u"\n" + std::u16string(600, u' ') + u"PRINT 1"), std::u16string::npos);
}

}  // namespace
}  // namespace qs::pptsqltest
