// Printers of statements the MSSQL grammar does not build (MERGE, DROP VIEW, DROP INDEX,
// ALTER SESSION), checked over hand-built trees, and the guards every statement printer shares.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "dml/dml_fixture.h"
#include "nodes/fmtopt.h"
#include "printer/pp_ddl.h"
#include "printer/pp_dml.h"
#include "printer/printers.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs::ptest {
namespace {

// CR LF as LF, so that expectations read as plain text.
std::string Out(const std::u16string& Text) {
  // A CR is dropped only when an LF follows it, so "a\r\nb" becomes "a\nb" while a lone CR stays.
  // Any character at or above 0x80 becomes '?', so the expectations compare as ASCII.
  std::string r;
  for (size_t i = 0; i < Text.size(); ++i)
    if (!(Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n'))
      r += Text[i] < 0x80 ? static_cast<char>(Text[i]) : '?';
  return r;
}

// The printers installed, the case of every word kept as written, everything put back after.
class PrinterGuard {
public:
  // ddl_ copies LzDdlServices before InitPrinters runs, and the destructor writes that copy back.
  // dml_ is declared first, so it is built before that copy is taken and destroyed only after the
  // destructor body has restored LzDdlServices.
  PrinterGuard() : ddl_(LzDdlServices) {
    InitPrinters();
    // With both case options at csNoChange, each expected text shows every word in the case of its
    // source; tests that set keywordcs later do so while the guard is alive.
    GlobalFmtOpt->keywordcs = csNoChange;
    GlobalFmtOpt->identifiercs = csNoChange;
  }
  ~PrinterGuard() { LzDdlServices = ddl_; }

private:
  DmlGuard dml_;
  TLzDdlServices ddl_;
};

// MERGE as the Oracle grammar builds it; solid tokens as listed for each slot below.
struct MergeTree : Tree {
  // Solid tokens of the default source: 0 MERGE, 1 INTO, 2 t, 3 a, 4 USING, 5 s, 6 b, 7 ON, 8 "(",
  // 9–11 a.id, 12 "=", 13–15 b.id, 16 ")", 17–19 WHEN MATCHED THEN, 20 UPDATE, 21 SET, 22–24 a.x,
  // 25 "=", 26–28 b.x, 29–32 WHEN NOT MATCHED THEN, 33 INSERT, 34 "(", 35 id, 36 ",", 37 x, 38
  // ")", 39 VALUES, 40 "(", 41–43 b.id, 44 ",", 45–47 b.x, 48 ")", 49 ";". With Aliases false,
  // tokens 3 and 6 stay in the source but reach no node.
  explicit MergeTree(bool Aliases = true, const std::u16string& Source =
                         u"MERGE INTO t a USING s b ON (a.id = b.id) WHEN MATCHED THEN UPDATE SET "
                         u"a.x = b.x WHEN NOT MATCHED THEN INSERT (id, x) VALUES (b.id, b.x);")
      : Tree(Source) {
    Raw = N.Make<TLz_MergeStmt>();
    Raw->MergeToken = T[0];
    Raw->IntoToken = T[1];
    Raw->Target = N.Attr(T[2]);
    if (Aliases) Raw->TargetAlias = Alias(N, T[3]);
    Raw->UsingToken = T[4];
    Raw->UsingTable = N.Attr(T[5]);
    if (Aliases) Raw->UsingAlias = Alias(N, T[6]);
    Raw->OnToken = T[7];
    Raw->OnPart->TokenSlot1 = T[8];
    // The ON part wraps the comparison in its own parenthesis tokens, 8 and 16. The expected text
    // prints it as "ON ( a.id = b.id )", with a blank inside each parenthesis.
    Raw->OnPart->NodeSlot1 = Expr(N, Expr_Comparison, Dotted(9), T[12], Dotted(13));
    Raw->OnPart->TokenSlot2 = T[16];

    TLz_DummyNode* matched = Raw->MatchedPart;
    matched->TokenSlot1 = T[17];
    matched->TokenSlot2 = T[18];
    matched->TokenSlot3 = T[19];
    auto* update = N.Make<TLz_DummyNode>();
    update->TokenSlot1 = T[20];
    update->TokenSlot2 = T[21];
    update->Items = N.List({Expr(N, Expr_Comparison, Dotted(22), T[25], Dotted(26))});
    matched->NodeSlot1 = update;

    TLz_DummyNode* notMatched = Raw->NotMatchedPart;
    notMatched->TokenSlot1 = T[29];
    notMatched->TokenSlot2 = T[30];
    notMatched->TokenSlot3 = T[31];
    notMatched->TokenSlot4 = T[32];
    auto* insert = N.Make<TLz_DummyNode>();
    insert->TokenSlot1 = T[33];
    insert->TokenSlot2 = T[34];
    // Comma 36 goes only to the second target, the one it precedes, and the first item has none.
    // The VALUES list below does the same with comma 44.
    insert->Items = N.List({Target(N, Col(35)), Target(N, Col(37), nullptr, T[36])});
    insert->TokenSlot3 = T[38];
    insert->TokenSlot4 = T[39];
    insert->TokenSlot5 = T[40];
    insert->List2 = N.List({Target(N, Dotted(41)), Target(N, Dotted(45), nullptr, T[44])});
    insert->TokenSlot6 = T[48];
    notMatched->NodeSlot1 = insert;
  }
  // Takes three consecutive solid tokens as a two-part name, so Dotted(9) is a . id from tokens 9,
  // 10 and 11.
  TLzCustomExpression* Dotted(int n) { return Name(N, T[n], T[n + 1], {T[n + 2]}); }

  TLz_MergeStmt* Raw;
};

// The hand-built tree becomes the statement's root before ParseAndAnalyze, which must return 0.
// After PrettyText, PrettyPrinting is expected to be back at 0.
std::string PrintMerge(MergeTree& Tree, bool InnerTerminator = false) {
  TMergeSqlStatement st(dbvOracle);
  st.RootNode = Tree.Raw;
  EXPECT_EQ(st.ParseAndAnalyze(true), 0);
  // Only when InnerTerminator is set does the ";" (token 49) reach the statement, and only then
  // does the expected text end with it, although the source always contains it.
  if (InnerTerminator) st.InnerTerminatorToken = Tree[49];
  std::u16string text;
  st.PrettyText(text);
  EXPECT_EQ(st.PrettyPrinting, 0);
  return Out(text);
}

TEST(MergePrinter, EveryClauseOnItsOwnLineWithValuesUnderInsert) {
  PrinterGuard guard;
  MergeTree tree;
  // The INSERT items start at column 30, the width of "WHEN NOT MATCHED THEN INSERT (". VALUES
  // sits at column 22, under INSERT, so its list lines up with the column list.
  EXPECT_EQ(PrintMerge(tree),
            "MERGE INTO t a\n"
            "USING s b\n"
            "ON ( a.id = b.id )\n"
            "WHEN MATCHED THEN UPDATE SET a.x = b.x\n"
            "WHEN NOT MATCHED THEN INSERT (id,\n"
            "                              x)\n"
            "                      VALUES (b.id,\n"
            "                              b.x)");
}

TEST(MergePrinter, ListStylesAliasesAndInnerTerminator) {
  struct Case {
    const char* Name;
    std::function<void()> Options;
    bool Aliases, Terminator;
    std::string Expected;
  };
  // Each case changes at most one option. The expected texts differ from the default only in the
  // INSERT and VALUES lists or, in the last case, in the missing aliases and the closing ";".
  const std::vector<Case> cases = {
      {"wrapped lists stay on one line", [] { GlobalFmtOpt->Setalignstyle(lsWrapped); }, true, false,
       "MERGE INTO t a\nUSING s b\nON ( a.id = b.id )\nWHEN MATCHED THEN UPDATE SET a.x = b.x\n"
       "WHEN NOT MATCHED THEN INSERT (id,x)\n                      VALUES (b.id,b.x)"},
      {"comma before: later items start with it", [] { GlobalFmtOpt->Setlfc(lfcBeforeComma); }, true,
       false,
       "MERGE INTO t a\nUSING s b\nON ( a.id = b.id )\nWHEN MATCHED THEN UPDATE SET a.x = b.x\n"
       "WHEN NOT MATCHED THEN INSERT (id\n                              ,x)\n"
       "                      VALUES (b.id\n                              ,b.x)"},
      {"no aliases, own terminator", [] {}, false, true,
       "MERGE INTO t\nUSING s\nON ( a.id = b.id )\nWHEN MATCHED THEN UPDATE SET a.x = b.x\n"
       "WHEN NOT MATCHED THEN INSERT (id,\n                              x)\n"
       "                      VALUES (b.id,\n                              b.x);"},
  };
  for (const Case& c : cases) {
    // A guard per case reinstalls the printers and sets the two case options again before the case
    // applies its own option.
    PrinterGuard guard;
    c.Options();
    // The derived list styles and alignments are recomputed after the case's option, so they
    // follow it rather than the values derived before it.
    GlobalFmtOpt->DeriveListStyles();
    GlobalFmtOpt->DeriveAlignments();
    MergeTree tree(c.Aliases);
    EXPECT_EQ(PrintMerge(tree, c.Terminator), c.Expected) << c.Name;
  }
}

// DROP VIEW and DROP INDEX over their tokens; the statement's source tokens are all of them.
template <class Stmt, class RawNode>
std::string PrintDrop(const std::u16string& Source, uint8_t Option) {
  Tree tree(Source);
  // For "DROP VIEW Sales.V1" there are five solid tokens and token 3 is ".", so the name is
  // Sales.V1. For "DROP VIEW v CASCADE CONSTRAINTS" token 3 is CASCADE, so the name is v alone.
  auto* raw = tree.N.Make<RawNode>();
  // The name is solid token 2, with one more part when a "." follows it.
  TLz_Attr* name = tree.T.SolidCount() > 4 && tree[3]->Text == u"."
                       ? tree.N.Attr(tree[2], tree[3], {tree[4]})
                       : tree.N.Attr(tree[2]);
  // The two raw node types hold the name in differently named fields, so the field is picked at
  // compile time for each RawNode.
  if constexpr (std::is_same_v<RawNode, TLz_DropViewSqlStatement>) {
    raw->ViewName = name;
  } else {
    raw->IndexName = name;
  }
  // The tests pass 1 where the source goes on past the name with CASCADE CONSTRAINTS or FORCE, and
  // 0 otherwise.
  raw->DropOption = Option;
  Stmt st(dbvOracle);
  // Every token of the source, comments included, is handed to the statement; the expectations
  // below show those comments printed between the same words.
  for (TSourceToken* t : tree.T.List) st.SourceTokens->Add(t);
  st.RootNode = raw;
  EXPECT_EQ(st.ParseAndAnalyze(true), 0);
  std::u16string text;
  st.PrettyText(text);
  return Out(text);
}

TEST(DropViewAndIndexPrinters, FixedLowerCaseWordsKeepTheNameAndEveryComment) {
  PrinterGuard guard;
  // keywordcs asks for upper case, yet every expected text below is lower case.
  GlobalFmtOpt->keywordcs = csUppercase;
  EXPECT_EQ((PrintDrop<TDropViewSqlStatement, TLz_DropViewSqlStatement>(u"DROP VIEW Sales.V1", 0)),
            "drop view Sales.V1");
  EXPECT_EQ((PrintDrop<TDropViewSqlStatement, TLz_DropViewSqlStatement>(
                u"DROP VIEW v CASCADE CONSTRAINTS", 1)),
            "drop view v cascade constraints");
  EXPECT_EQ((PrintDrop<TDropIndexSqlStatement, TLz_DropIndexSqlStatement>(u"DROP INDEX ix FORCE", 1)),
            "drop index ix force");
  // Comments among the replaced words stay where they were written, between the same words;
  // a line comment ends its line, so that the word after it stays out of it.
  EXPECT_EQ((PrintDrop<TDropViewSqlStatement, TLz_DropViewSqlStatement>(
                u"DROP /* a */ VIEW v CASCADE -- b\nCONSTRAINTS", 1)),
            "drop /* a */ view v cascade -- b\nconstraints");
  EXPECT_EQ((PrintDrop<TDropIndexSqlStatement, TLz_DropIndexSqlStatement>(
                u"DROP INDEX -- why\nix", 0)),
            "drop index -- why\nix");
  EXPECT_EQ((PrintDrop<TDropIndexSqlStatement, TLz_DropIndexSqlStatement>(
                u"DROP INDEX ix /* kept with the name */ FORCE", 1)),
            "drop index ix /* kept with the name */ force");
}

TEST(AlterSessionPrinter, PrintsTheSourceTextWithoutTerminator) {
  PrinterGuard guard;
  GlobalFmtOpt->keywordcs = csUppercase;
  // The source has a double blank, a block comment and lower-case words while keywordcs asks for
  // upper case; the expected text keeps all of them as written.
  Tree tree(u"alter  session /* c */ set nls_date_format = 'yyyy'");
  // No root node is set and ParseAndAnalyze is not called, so the printer works from the source
  // tokens alone.
  TAlterSessionStatement st(dbvOracle);
  for (TSourceToken* t : tree.T.List) st.SourceTokens->Add(t);
  // The printer must exist before PrettyText is called, so the test stops here if the constructor
  // attached none.
  ASSERT_NE(st.Printer, nullptr);
  std::u16string text;
  st.PrettyText(text);
  EXPECT_EQ(Out(text), "alter  session /* c */ set nls_date_format = 'yyyy'");
  EXPECT_EQ(st.PrettyPrinting, 0);
}

// ALTER TABLE with two actions and the Oracle ENABLE / DISABLE clauses. Solid tokens: 0 ALTER,
// 1 TABLE, 2 t, 3 CACHE, 4 ",", 5 NOCACHE, 6 ENABLE, 7 TABLE, 8 LOCK, 9 DISABLE, 10 NOVALIDATE,
// 11 UNIQUE, 12 "(", 13 a, 14 ",", 15 b, 16 ")", 17 CASCADE.
std::string PrintAlterTable(TDbVendor Vendor, bool Separator, bool Clauses) {
  Tree tree(u"ALTER TABLE t CACHE, NOCACHE ENABLE TABLE LOCK DISABLE NOVALIDATE UNIQUE (a, b) CASCADE");
  // Each action is a table property whose cache token is a single solid token, 3 CACHE or 5
  // NOCACHE.
  auto action = [&](int n) {
    auto* o = tree.N.Make<TLzAlterTableOption>();
    o->OptionKind = atoTableProperty;
    o->CacheToken = tree[n];
    return o;
  };
  auto* raw = tree.N.Make<TLz_alterTableStmt>();
  raw->AlterToken = tree[0];
  raw->TableToken = tree[1];
  raw->TableName = tree.N.Attr(tree[2]);
  TLzAlterTableOption* second = action(5);
  // Only the second action can carry comma 4 as its separator, since the first has nothing before
  // it.
  if (Separator) second->SeparatorToken = tree[4];
  raw->OptionList = tree.N.List({action(3), second});
  if (Clauses) {
    // ENABLE TABLE LOCK: tokens 6 to 8 in one node.
    TLz_DummyNode* lock = tree.Words({});
    lock->IntSlot1 = 1;
    lock->TokenSlot1 = tree[6];
    lock->TokenSlot2 = tree[7];
    lock->TokenSlot3 = tree[8];
    // The DISABLE clause nests NOVALIDATE (token 10) in a node of its own and CASCADE (token 17)
    // in another; its column list is a and b between tokens 12 and 16.
    TLz_DummyNode* unique = tree.Words({});
    unique->IntSlot1 = 5;
    unique->TokenSlot1 = tree[9];
    TLz_DummyNode* validate = tree.Words({});
    validate->TokenSlot1 = tree[10];
    unique->NodeSlot1 = validate;
    unique->TokenSlot2 = tree[11];
    unique->TokenSlot3 = tree[12];
    // b carries comma 14 as its link token; the expected text shows this list as "( a,b )".
    tree[15]->LinkToken = tree[14];
    unique->Items = tree.N.List({tree[13], tree[15]});
    unique->TokenSlot4 = tree[16];
    TLz_DummyNode* cascade = tree.Words({});
    cascade->TokenSlot1 = tree[17];
    unique->NodeSlot4 = cascade;
    raw->EnableDisableList = tree.N.List({lock, unique});
  }
  // The vendor matters only where no separator was written: MySQL then gets a comma, Oracle none.
  TAlterTableStatement st(Vendor);
  st.RootNode = raw;
  EXPECT_EQ(st.ParseAndAnalyze(true), 0);
  std::u16string text;
  st.PrettyText(text);
  return Out(text);
}

TEST(AlterTablePrinter, ActionsAlignAfterTheTableNameAndClausesFollow) {
  PrinterGuard guard;
  // The second action starts one column after the blank behind the table name.
  EXPECT_EQ(PrintAlterTable(dbvOracle, true, false), "ALTER TABLE t CACHE,\n              NOCACHE");
  // Without a written separator only MySQL gets a comma.
  EXPECT_EQ(PrintAlterTable(dbvOracle, false, false), "ALTER TABLE t CACHE\n              NOCACHE");
  EXPECT_EQ(PrintAlterTable(dbvMysql, false, false), "ALTER TABLE t CACHE,\n              NOCACHE");
  // Every ENABLE / DISABLE clause on a line of its own, each line starting with a blank.
  EXPECT_EQ(PrintAlterTable(dbvOracle, true, true),
            "ALTER TABLE t CACHE,\n              NOCACHE  ENABLE TABLE LOCK\n"
            " DISABLE NOVALIDATE UNIQUE ( a,b ) CASCADE");
}

// DROP TABLE: rebuilt on one line for MySQL, exactly as written elsewhere. Solid tokens:
// 0 drop, 1 temporary, 2 table, 3 if, 4 exists, 5 t1, 6 ",", 7 t2, 8 cascade.
std::string PrintDropTable(TDbVendor Vendor, bool TwoTables, const std::u16string& Source) {
  Tree tree(Source);
  auto* raw = tree.N.Make<TLz_DropTableStmt>();
  // The statement's own keyword tokens are drop (0) and table (2); temporary (1) and if exists (3,
  // 4) sit in nodes of their own.
  raw->Tokens->Add(tree[0]);
  raw->Tokens->Add(tree[2]);
  raw->TemporaryNode = tree.Words({});
  raw->TemporaryNode->TokenSlot1 = tree[1];
  raw->IfExists = tree.Words({tree[3], tree[4]});
  raw->TableName = tree.N.Attr(tree[5]);
  // t2 carries comma 6 as its link token. With TwoTables false the list holds t1 alone, and tokens
  // 6 and 7 reach no node.
  tree[7]->LinkToken = tree[6];
  raw->TableNames = TwoTables ? tree.N.List({tree[5], tree[7]}) : tree.N.List({tree[5]});
  raw->DropBehaviourToken = tree[8];
  TDropTableSqlStatement st(Vendor);
  // All source tokens are handed over, which is how the non-MySQL text can show a comment that no
  // node holds.
  for (TSourceToken* t : tree.T.List) st.SourceTokens->Add(t);
  st.RootNode = raw;
  EXPECT_EQ(st.ParseAndAnalyze(true), 0);
  std::u16string text;
  st.PrettyText(text);
  return Out(text);
}

TEST(DropTablePrinter, MysqlRebuiltOnOneLineOthersAsWritten) {
  PrinterGuard guard;
  const std::u16string source = u"drop temporary  table if exists t1 , t2 cascade";
  // The MySQL text follows the tree: the double blank becomes one, " , " becomes ", ", and with
  // one table t2 is left out although the source still holds it.
  EXPECT_EQ(PrintDropTable(dbvMysql, true, source), "drop temporary table if exists t1, t2 cascade");
  EXPECT_EQ(PrintDropTable(dbvMysql, false, source), "drop temporary table if exists t1 cascade");
  // Every other dialect: the source text, comments and blanks as written, even where the
  // tree holds less of it.
  EXPECT_EQ(PrintDropTable(dbvOracle, true, u"drop temporary  table if exists t1 /*c*/ , t2 cascade"),
            "drop temporary  table if exists t1 /*c*/ , t2 cascade");
}

// CREATE TABLE with the Oracle trailing parts. Solid tokens: 0 CREATE, 1 GLOBAL, 2 TEMPORARY,
// 3 TABLE, 4 t, 5 "(", 6 a, 7 ",", 8 b, 9 ")", 10 ON, 11 COMMIT, 12 PRESERVE, 13 ROWS,
// 14 NOLOGGING, 15 TABLESPACE, 16 users.
std::string PrintOracleCreateTable(int32_t PropertyCode) {
  Tree tree(u"CREATE GLOBAL TEMPORARY TABLE t (a, b) ON COMMIT PRESERVE ROWS NOLOGGING TABLESPACE users");
  auto* raw = tree.N.Make<TLz_CreateTableStmt>();
  // Tokens 0, 3, 5 and 9 (CREATE, TABLE and the two parentheses) are the statement's own tokens;
  // the rest sit in nodes.
  for (int n : {0, 3, 5, 9}) raw->Tokens->Add(tree[n]);
  raw->TemporaryNode = tree.Words({});
  raw->TemporaryNode->TokenSlot1 = tree[1];
  raw->TemporaryNode->TokenSlot2 = tree[2];
  raw->TableName = tree.N.Attr(tree[4]);
  tree[8]->LinkToken = tree[7];
  raw->ColumnNameList = tree.N.List({tree[6], tree[8]});
  raw->OnCommitClause = tree.Words({});
  raw->OnCommitClause->TokenSlot1 = tree[10];
  raw->OnCommitClause->TokenSlot2 = tree[11];
  raw->OnCommitClause->TokenSlot3 = tree[12];
  raw->OnCommitClause->TokenSlot4 = tree[13];
  TLz_DummyNode* logging = tree.Words({});
  logging->IntSlot1 = PropertyCode;
  logging->TokenSlot1 = tree[14];
  TLz_DummyNode* tablespace = tree.Words({});
  // With code 673 the logging node gets 673 and the tablespace node gets 782; any other code goes
  // to both nodes unchanged.
  tablespace->IntSlot1 = PropertyCode == 673 ? 782 : PropertyCode;
  tablespace->TokenSlot1 = tree[15];
  tablespace->TokenSlot2 = tree[16];
  raw->PhysicalProperties = tree.Words({});
  raw->PhysicalProperties->IntSlot1 = 0;
  raw->PhysicalProperties->Items = tree.N.List({logging, tablespace});
  TCreateTableSqlStatement st(dbvOracle);
  st.RootNode = raw;
  EXPECT_EQ(st.ParseAndAnalyze(true), 0);
  std::u16string text;
  st.PrettyText(text);
  EXPECT_EQ(st.PrettyPrinting, 0);
  return Out(text);
}

TEST(CreateTablePrinter, OracleOnCommitAndPhysicalProperties) {
  PrinterGuard guard;
  // With 673 the column list breaks after "(" and indents each column two blanks, and each
  // property starts its own line, also indented two blanks.
  EXPECT_EQ(PrintOracleCreateTable(673),
            "CREATE GLOBAL TEMPORARY TABLE t (\n  a,\n  b) ON COMMIT PRESERVE ROWS\n  NOLOGGING\n"
            "  TABLESPACE users");
  // Properties of no listed kind still add their line, holding two blanks.
  EXPECT_EQ(PrintOracleCreateTable(999),
            "CREATE GLOBAL TEMPORARY TABLE t (\n  a,\n  b) ON COMMIT PRESERVE ROWS\n  ");
}

// Every statement printer: the owner check, and an empty text for a statement that cannot be
// analysed (the facade then keeps its source text).
TEST(StatementPrinters, OwnerOfAnotherClassAndUnanalysableStatement) {
  PrinterGuard guard;
  struct Case {
    const char* ClassName;
    std::function<TCustomPP*(TComponent*)> NewPrinter;
    std::function<TCustomSqlStatement*()> NewStatement;
  };
  const std::vector<Case> cases = {
      {"TInsertSqlStatement", [](TComponent* o) { return new TInsertSqlStatementPP(o); },
       [] { return new TInsertSqlStatement(dbvMssql); }},
      {"TUpdateSqlStatement", [](TComponent* o) { return new TUpdateSqlStatementPP(o); },
       [] { return new TUpdateSqlStatement(dbvMssql); }},
      {"TDeleteSqlStatement", [](TComponent* o) { return new TDeleteSqlStatementPP(o); },
       [] { return new TDeleteSqlStatement(dbvMssql); }},
      {"TMergeSqlStatement", [](TComponent* o) { return new TMergeSqlStatementPP(o); },
       [] { return new TMergeSqlStatement(dbvOracle); }},
      {"TCreateTableSqlStatement", [](TComponent* o) { return new TCreateTableSqlStatementPP(o); },
       [] { return new TCreateTableSqlStatement(dbvMssql); }},
      {"TAlterTableStatement", [](TComponent* o) { return new TAlterTableStatementPP(o); },
       [] { return new TAlterTableStatement(dbvMssql); }},
      {"TDropTableSqlStatement", [](TComponent* o) { return new TDropTableSqlStatementPP(o); },
       [] { return new TDropTableSqlStatement(dbvMysql); }},
      {"TCreateViewSqlStatement", [](TComponent* o) { return new TCreateViewSqlStatementPP(o); },
       [] { return new TCreateViewSqlStatement(dbvMssql); }},
      {"TCreateIndexSqlStatement", [](TComponent* o) { return new TCreateIndexSqlStatementPP(o); },
       [] { return new TCreateIndexSqlStatement(dbvMssql); }},
      {"TDropViewSqlStatement", [](TComponent* o) { return new TDropViewSqlStatementPP(o); },
       [] { return new TDropViewSqlStatement(dbvOracle); }},
      {"TDropIndexSqlStatement", [](TComponent* o) { return new TDropIndexSqlStatementPP(o); },
       [] { return new TDropIndexSqlStatement(dbvOracle); }},
      {"TAlterSessionStatement", [](TComponent* o) { return new TAlterSessionStatementPP(o); },
       nullptr},
  };
  for (const Case& c : cases) {
    // A list is an owner of the wrong class for every printer in the table.
    TLz_List other;
    std::unique_ptr<TCustomPP> pp(c.NewPrinter(&other));
    // The text starts as "old", so both checks below show that PrettyText replaces it rather than
    // appending to it.
    std::u16string text = u"old";
    pp->PrettyText(text);
    EXPECT_EQ(Out(text), std::string("Owner class should be ") + c.ClassName + ", error classtype:TLz_List");
    pp.release();  // the owner frees it

    // The ALTER SESSION case has no statement factory, so it is checked for the owner message
    // only.
    if (!c.NewStatement) continue;
    // The statement is created without a root node and is never analysed.
    std::unique_ptr<TCustomSqlStatement> st(c.NewStatement());
    ASSERT_NE(st->Printer, nullptr) << c.ClassName;
    text = u"old";
    st->PrettyText(text);
    EXPECT_EQ(Out(text), "") << c.ClassName;
    EXPECT_FALSE(st->Analyzed) << c.ClassName;
    EXPECT_EQ(st->PrettyPrinting, 0) << c.ClassName;
  }
}

}  // namespace
}  // namespace qs::ptest
