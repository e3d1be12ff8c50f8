// The value source of INSERT ... EXECUTE: the printer puts the statement node's own formatted
// text on the line after the target, whatever that text is.
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_parsenodes.h"
#include "printer/pp_ddl.h"
#include "pp_dml/pp_dml_support.h"
#include "statementstructure/sqlstatement_dml.h"

namespace qs::ppdmltest {
namespace {

TEST(InsertPrinter, ExecuteSourceFollowsOnItsOwnLine) {
  InitAll();
  FmtOptGuard guard;
  Batch b(u"insert into t (a) exec p 1\n");
  // As in FormatBatch, each token gets its owner list and index, through which the printers make
  // their text.
  for (int32_t i = 0; i < b.Tokens->Count(); ++i) {
    b.Tokens->Items(i)->OwnerList = b.Tokens.get();
    b.Tokens->Items(i)->PosInList = i;
  }
  const auto statements = Statements(b);
  ASSERT_EQ(statements.size(), 1u);
  auto* insert = dynamic_cast<TInsertSqlStatement*>(statements[0]);
  ASSERT_NE(insert, nullptr);
  // The parser must have taken "exec p 1" as the value source.
  ASSERT_EQ(insert->ValueKind, TInsertSqlStatement::vkExecute);
  std::u16string text;
  insert->PrettyText(text);
  // The EXECUTE part is printed on its own and must not be empty, so the comparison checks more
  // than the head. The expected text is "INSERT INTO t(a)", then CR LF, then that text, with no
  // line-break conversion.
  std::u16string exec = NodePrettyText(insert->RawInsert()->ExecSource);
  ASSERT_FALSE(exec.empty());
  EXPECT_EQ(Narrow(text), Narrow(u"INSERT INTO t(a)\r\n" + exec));
}

}  // namespace
}  // namespace qs::ppdmltest

namespace qs::ppdmltest {
namespace {

// The REFERENCES clause prints as written: no case option, blanks and comments kept.
TEST(ConstraintRefClausePrinter, PrintsTheClauseAsWritten) {
  InitAll();
  FmtOptGuard guard;
  Batch b(u"create table t (parent int references  Parents /* p */ (Id))\n");
  for (int32_t i = 0; i < b.Tokens->Count(); ++i) {
    b.Tokens->Items(i)->OwnerList = b.Tokens.get();
    b.Tokens->Items(i)->PosInList = i;
  }
  // The path to the clause is the first table element, which is a column, then its first
  // constraint.
  auto* raw = b.TopAs<TLz_CreateTableStmt>();
  ASSERT_NE(raw, nullptr);
  ASSERT_NE(raw->ElementList, nullptr);
  auto* column = dynamic_cast<TLzColumnDef*>(raw->ElementList->Items(0));
  ASSERT_NE(column, nullptr);
  ASSERT_NE(column->ConstraintItems, nullptr);
  auto* constraint = dynamic_cast<TLzConstraint*>(column->ConstraintItems->Items(0));
  ASSERT_NE(constraint, nullptr);
  TLz_Node* clause = constraint->RefClause;
  ASSERT_NE(clause, nullptr);
  ASSERT_NE(clause->Printer, nullptr);
  std::u16string text;
  clause->PrettyText(text);
  std::u16string plain;
  clause->AsText(plain);
  // The printed text equals the clause's plain source text, so the double blank and the comment
  // survive.
  EXPECT_EQ(Narrow(text), Narrow(plain));
  EXPECT_NE(Narrow(text).find("references  Parents /* p */ (Id)"), std::string::npos) << Narrow(text);

  // With a list as owner, the printer writes the class it expects and the class it got into text,
  // replacing the clause text that text held.
  TLz_List other;
  auto* pp = new TLzConstraintRefClausePP(&other);
  pp->PrettyText(text);
  EXPECT_EQ(Narrow(text), "Owner class should be TLzConstraintRefClause, error classtype:TLz_List");
}

}  // namespace
}  // namespace qs::ppdmltest
