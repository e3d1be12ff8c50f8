// Layout of whole PL/SQL units: blocks, sections, handlers, subprograms, packages, triggers,
// and the two statement wrappers.
#include <gtest/gtest.h>

#include "pp_plsql/pp_plsql_fixture.h"
#include "printer/pp_plsql.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs::pptest {
namespace {

class UnitsTest : public PpTest {
protected:
  // Builds the handler "WHEN OTHERS THEN RAISE ;". The braced list takes WHEN, OTHERS and THEN
  // left to right before Raise takes RAISE and ";", so the words are taken from s in source order.
  TLzPlsql_Exceptionhandler* OthersRaise(Maker& m, Words& s) {
    auto* h = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(),
                         {s.Take(u"WHEN"), s.Take(u"OTHERS"), s.Take(u"THEN")});
    // Raise runs only after THEN has been taken, so RAISE and its ";" are the words that follow
    // THEN in the source.
    h->Statements = m.List({Raise(m, s)});
    return h;
  }
  // A bare RAISE statement: the keyword goes into Tokens and the ";" into TerminatorToken, which
  // is the slot the printer ends the statement with.
  TLzPlsql_RaiseStmt* Raise(Maker& m, Words& s) {
    auto* r = WithTokens(m.Make<TLzPlsql_RaiseStmt>(), {s.Take(u"RAISE")});
    r->TerminatorToken = s.Take(u";");
    return r;
  }
  // name [mode] type, with the "," before it when given.
  TLzPlsql_ParameterDecl* Param(Maker& m, Words& s, const std::u16string& Name,
                                std::initializer_list<const char16_t*> Mode,
                                const std::u16string& Type) {
    // The mode is worked out from how many mode words are given. No words gives pmNone, one word
    // "IN" gives pmIn, any other single word gives pmOut, and two words give pmInOut whatever they
    // are. For example, {u"IN", u"OUT"} gives pmInOut.
    auto* p = m.Make<TLzPlsql_ParameterDecl>();
    p->NameToken = s.Take(Name);
    p->ParamMode = TLzPlsql_ParameterDecl::pmNone;
    // The mode words go into the parameter's own Tokens in the order given, ahead of the type
    // word.
    for (const char16_t* w : Mode) p->Tokens->Add(s.Take(w));
    // Only the first word's text is compared, so a single "IN OUT" string would still count as one
    // word and give pmOut.
    if (Mode.size() == 1)
      p->ParamMode = std::u16string(*Mode.begin()) == u"IN" ? TLzPlsql_ParameterDecl::pmIn
                                                            : TLzPlsql_ParameterDecl::pmOut;
    if (Mode.size() == 2) p->ParamMode = TLzPlsql_ParameterDecl::pmInOut;
    // DataType is a stub node built from the type text. The type word is then taken from s
    // separately so the next Take starts after it.
    p->DataType = Stub(m, Type);
    s.Take(Type);
    return p;
  }
};

// A holder with the tokens in its first token slots; braces keep the words in source order.
TLz_DummyNode* Slots(Maker& m, std::initializer_list<TSourceToken*> Tokens) {
  // Callers pass one to three tokens. The first fills TokenSlot1, the next TokenSlot2, and so on;
  // any slot beyond the tokens passed is left as the holder made it.
  auto* h = m.Holder();
  TSourceToken** slots[] = {&h->TokenSlot1, &h->TokenSlot2, &h->TokenSlot3};
  int i = 0;
  for (TSourceToken* t : Tokens) *slots[i++] = t;
  return h;
}

// Two statements are separated by a line of two blanks; an empty section leaves a line of
// two blanks between BEGIN and END; a label with no DECLARE stands above an empty line.
TEST_F(UnitsTest, BlockLayouts) {
  {
    // An anonymous block with two assignments, so the printer has to separate two statements.
    Words s(u"BEGIN x := 1 ; y := 2 ; END ;");
    Maker m;
    auto* block = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
    // The block is given an empty declaration section rather than none; the labelled case below
    // sets its label in this same section.
    block->DeclSection = m.Make<TLzPlsql_Decl>();
    block->Statements = m.List({Assign(m, s, u"x", u"1"), Assign(m, s, u"y", u"2")});
    block->Tokens->Add(s.Take(u"END"));
    block->TerminatorToken = s.Take(u";");
    // Analyze runs before every Print in this file, after the whole tree has been put together.
    block->Analyze();
    EXPECT_EQ(Print(block), L(u"BEGIN\n  x := 1;\n  \n  y := 2;\nEND;"));
  }
  {
    Words s(u"<< outer >> BEGIN END outer ;");
    Maker m;
    auto* decl = m.Make<TLzPlsql_Decl>();
    // The label brackets go into a holder of their own, and the name goes into BlockLabelToken.
    // The expected text joins them as "<<outer>>" with no blanks between.
    decl->BlockLabelNode = m.Holder({s(u"<<"), s(u">>")});
    decl->BlockLabelToken = s(u"outer");
    // BEGIN and END sit together in the block's Tokens and there are no statements between them.
    // The printer still writes one indented empty line between them.
    auto* block = WithTokens(m.Make<TLz_Plsql>(), {s(u"BEGIN"), s(u"END")});
    block->DeclSection = decl;
    // The second argument picks the later "outer" in the source, the one after END, which closes
    // the block by name.
    block->BlockEndNameToken = s(u"outer", 1);
    block->TerminatorToken = s(u";");
    block->Analyze();
    EXPECT_EQ(Print(block), L(u"<<outer>>\n\nBEGIN\n  \nEND outer;"));
  }
}

// Handlers follow each other line by line under EXCEPTION, their statements two further in.
TEST_F(UnitsTest, BlockWithHandlers) {
  Words s(u"BEGIN NULL ; EXCEPTION WHEN e1 OR e2 THEN NULL ; WHEN OTHERS THEN RAISE ; END ;");
  Maker m;
  auto* block = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
  block->DeclSection = m.Make<TLzPlsql_Decl>();
  block->Statements = m.List({NullStmt(m, s)});
  block->ExceptionToken = s.Take(u"EXCEPTION");
  auto* named = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(), {s.Take(u"WHEN")});
  // hkNames marks this handler as one that lists exception names. OthersRaise does not set a kind.
  named->HandlerKind = TLzPlsql_Exceptionhandler::hkNames;
  auto* e1 = m.Make<TLz_Ident>();
  e1->Token = s.Take(u"e1");
  auto* e2 = m.Make<TLz_Ident>();
  // The OR word is e2's separator, so it is printed before e2 and gives "e1 OR e2" on one line.
  e2->SeparatorToken = s.Take(u"OR");
  e2->Token = s.Take(u"e2");
  named->ExceptionNames = m.List({e1, e2});
  named->Tokens->Add(s.Take(u"THEN"));
  named->Statements = m.List({NullStmt(m, s)});
  auto* others = OthersRaise(m, s);
  // Both handlers are printed two blanks in under EXCEPTION, and each handler's statements are
  // printed four blanks in.
  block->Handlers = m.List({named, others});
  block->Tokens->Add(s.Take(u"END"));
  block->TerminatorToken = s.Take(u";");
  block->Analyze();
  EXPECT_EQ(Print(block), L(u"BEGIN\n"
                            u"  NULL;\n"
                            u"EXCEPTION\n"
                            u"  WHEN e1 OR e2 THEN\n"
                            u"    NULL;\n"
                            u"  WHEN OTHERS THEN\n"
                            u"    RAISE;\n"
                            u"END;"));
}

// The whole subprogram: parameters padded to the longest name behind "(" in column 5,
// declarations padded to their longest name, each keyword line at the unit's column.
TEST_F(UnitsTest, ProcedureBody) {
  Words s(
      u"CREATE OR REPLACE PROCEDURE upd ( a IN NUMBER , bb OUT VARCHAR2 ) IS x NUMBER ; BEGIN "
      u"x := a ; bb := 'y' ; EXCEPTION WHEN OTHERS THEN RAISE ; END upd ;");
  Maker m;
  auto* proc = m.Make<TLzPlsql_ProcedureDecl>();
  // ckCreateOrReplace goes with the CREATE OR REPLACE words kept in CreatePart's three token
  // slots.
  proc->CreateKind = TLzPlsql_ProcedureDecl::ckCreateOrReplace;
  proc->CreatePart = Slots(m, {s.Take(u"CREATE"), s.Take(u"OR"), s.Take(u"REPLACE")});
  proc->Tokens->Add(s.Take(u"PROCEDURE"));
  proc->ProcName = Stub(m, u"upd");
  s.Take(u"upd");
  proc->ParamPart = m.Holder({s.Take(u"(")});
  auto* a = Param(m, s, u"a", {u"IN"}, u"NUMBER");
  // The comma is taken between the two parameters and then attached to bb as its separator.
  // Because of this, the comma style decides where it is printed.
  auto* comma = s.Take(u",");
  auto* bb = Param(m, s, u"bb", {u"OUT"}, u"VARCHAR2");
  bb->SeparatorToken = comma;
  proc->Params = m.List({a, bb});
  proc->ParamPart->Tokens->Add(s.Take(u")"));
  // IS opens the declaration part. In the expected text it stands on its own line at the unit's
  // column.
  proc->IsAsToken = s.Take(u"IS");
  auto* x = m.Make<TLzPlsql_VarDecl>();
  x->DeclKind = TLzPlsql_VarDecl::dkVariable;
  x->NameToken = s.Take(u"x");
  x->TypeNode = Stub(m, u"NUMBER");
  s.Take(u"NUMBER");
  x->TerminatorToken = s.Take(u";");
  // A single declaration: its name "x" is 1 wide, plus two blanks, so NUMBER starts at column 5 ("
  // x  NUMBER;").
  proc->Declarations = m.List({x});
  proc->Tokens->Add(s.Take(u"BEGIN"));
  proc->Statements = m.List({Assign(m, s, u"x", u"a"), Assign(m, s, u"bb", u"'y'")});
  proc->ExceptionToken = s.Take(u"EXCEPTION");
  proc->Handlers = m.List({OthersRaise(m, s)});
  proc->Tokens->Add(s.Take(u"END"));
  proc->ProcEndNameToken = s.Take(u"upd");
  proc->TerminatorToken = s.Take(u";");
  proc->Analyze();

  // The text from IS onward is the same in every comma style below. Only the parameter lines
  // change.
  const std::u16string body = L(u"IS\n"
                                u"  x  NUMBER;\n"
                                u"BEGIN\n"
                                u"  x := a;\n"
                                u"  \n"
                                u"  bb := 'y';\n"
                                u"EXCEPTION\n"
                                u"  WHEN OTHERS THEN\n"
                                u"    RAISE;\n"
                                u"END upd;");
  // Names are padded to the longest name plus two blanks. "bb" is 2 wide, so "a" gets three blanks
  // and "bb" two, and IN and OUT start in the same column.
  EXPECT_EQ(Print(proc), L(u"CREATE OR REPLACE PROCEDURE upd\n"
                           u"     (a   IN NUMBER,\n"
                           u"      bb  OUT VARCHAR2)\n") +
                             body);

  // Comma styles and the wrapped list, on fresh printers since the list options are read
  // at each call.
  struct Case {
    // The list style and comma style are written into GlobalFmtOpt before each print.
    TLzListStyle Style;
    TLzLfcStyle Lfc;
    const char16_t* Params;
  } cases[] = {
      {lsStacked, lfcBeforeComma, u"     (a    IN NUMBER\n      ,bb  OUT VARCHAR2)\n"},
      {lsStacked, lfcBeforeCommaWithSpace, u"     (a     IN NUMBER\n      , bb  OUT VARCHAR2)\n"},
      {lsWrapped, lfcAfterComma, u"     (a  IN NUMBER,bb  OUT VARCHAR2)\n"},
  };
  for (const Case& c : cases) {
    // These writes stay in GlobalFmtOpt after each case, so every print runs with the options of
    // the current case.
    GlobalFmtOpt->DeclListStyle = c.Style;
    GlobalFmtOpt->DeclListLfc = c.Lfc;
    // If a case fails, the message shows the style and comma numbers of that case.
    EXPECT_EQ(Print(proc), L(u"CREATE OR REPLACE PROCEDURE upd\n") + L(c.Params) + body)
        << int(c.Style) << "/" << int(c.Lfc);
  }
}

// A function without parameters: RETURN, its options, AUTHID and IS each on a line of their
// own; no statements leave BEGIN directly above END; declarations of every kind get the
// width of the longest variable-like name, cursors keep theirs.
TEST_F(UnitsTest, FunctionWithoutParameters) {
  Words s(
      u"FUNCTION f RETURN NUMBER DETERMINISTIC PARALLEL_ENABLE AUTHID CURRENT_USER AS "
      u"long_name NUMBER ; e EXCEPTION ; BEGIN END ;");
  Maker m;
  auto* fn = WithTokens(m.Make<TLzPlsql_ProcedureDecl>(), {s.Take(u"FUNCTION")});
  // ckNested has no CreatePart, so the header starts with FUNCTION.
  fn->CreateKind = TLzPlsql_ProcedureDecl::ckNested;
  fn->ProcName = Stub(m, u"f");
  // Once IsFunction is set, the RETURN token and the return type are printed. The expected text
  // puts them on a line of their own after the name.
  fn->IsFunction = 1;
  fn->ReturnToken = s.Take(u"RETURN");
  fn->ReturnType = Stub(m, u"NUMBER");
  // The function options follow the return type on the RETURN line.
  fn->FuncOptions = m.Holder({s.Take(u"DETERMINISTIC"), s.Take(u"PARALLEL_ENABLE")});
  fn->AuthidPart = Slots(m, {s.Take(u"AUTHID"), s.Take(u"CURRENT_USER")});
  fn->IsAsToken = s.Take(u"AS");
  auto* v = m.Make<TLzPlsql_VarDecl>();
  v->DeclKind = TLzPlsql_VarDecl::dkVariable;
  v->NameToken = s.Take(u"long_name");
  v->TypeNode = Stub(m, u"NUMBER");
  v->TerminatorToken = s.Take(u";");
  auto* e = m.Make<TLzPlsql_VarDecl>();
  // The exception declaration keeps its EXCEPTION word in Tokens and has no type node. It is still
  // padded like a variable.
  e->DeclKind = TLzPlsql_VarDecl::dkException;
  e->NameToken = s.Take(u"e");
  e->Tokens->Add(s.Take(u"EXCEPTION"));
  e->TerminatorToken = s.Take(u";");
  // "long_name" is 9 wide plus two blanks, which is 11, so "e" is followed by ten blanks to put
  // EXCEPTION in the same column as NUMBER.
  fn->Declarations = m.List({v, e});
  fn->Tokens->Add(s.Take(u"BEGIN"));
  // With no statements, BEGIN and END are printed on adjacent lines. This is unlike the anonymous
  // block above, which keeps an empty indented line between them.
  fn->Tokens->Add(s.Take(u"END"));
  fn->TerminatorToken = s.Take(u";");
  fn->Analyze();
  EXPECT_EQ(Print(fn), L(u"FUNCTION f\n"
                         u"RETURN NUMBER DETERMINISTIC PARALLEL_ENABLE\n"
                         u"AUTHID CURRENT_USER\n"
                         u"AS\n"
                         u"  long_name  NUMBER;\n"
                         u"  e          EXCEPTION;\n"
                         u"BEGIN\n"
                         u"END;"));
}

// A package specification: items separated by empty lines, specification parameters
// unpadded and joined by their bare comma.
TEST_F(UnitsTest, PackageSpecification) {
  Words s(
      u"CREATE OR REPLACE PACKAGE pkg IS PROCEDURE p ( a NUMBER , b DATE ) ; FUNCTION f RETURN "
      u"NUMBER ; END pkg ;");
  Maker m;
  auto* pkg = m.Make<TLzPlsql_Package>();
  pkg->CreateKind = 2;
  pkg->CreatePart = Slots(m, {s.Take(u"CREATE"), s.Take(u"OR"), s.Take(u"REPLACE")});
  pkg->Tokens->Add(s.Take(u"PACKAGE"));
  pkg->PackageName = Stub(m, u"pkg");
  pkg->IsAsToken = s.Take(u"IS");
  auto* p = WithTokens(m.Make<TLzPlsql_ProcedureSpec>(), {s.Take(u"PROCEDURE")});
  p->ProcName = Stub(m, u"p");
  p->ParamPart = m.Holder({s.Take(u"(")});
  // An empty mode list gives pmNone, so no mode word is printed between the name and the type.
  auto* a = Param(m, s, u"a", {}, u"NUMBER");
  auto* comma = s.Take(u",");
  auto* b = Param(m, s, u"b", {}, u"DATE");
  b->SeparatorToken = comma;
  // In a specification the parameters stay on the PROCEDURE line: "a" and "b" are each padded by
  // two blanks and joined by the bare comma, although the list style in effect is the stacked one.
  p->Params = m.List({a, b});
  p->ParamPart->Tokens->Add(s.Take(u")"));
  p->TerminatorToken = s.Take(u";");
  auto* f = WithTokens(m.Make<TLzPlsql_ProcedureSpec>(), {s.Take(u"FUNCTION")});
  f->ProcName = Stub(m, u"f");
  f->IsFunction = 1;
  f->ReturnToken = s.Take(u"RETURN");
  f->ReturnType = Stub(m, u"NUMBER");
  f->TerminatorToken = s.Take(u";");
  // The two items are separated by a line of two blanks, at the item indentation.
  pkg->PackageItems = m.List({p, f});
  pkg->Tokens->Add(s.Take(u"END"));
  pkg->EndNameToken = s.Take(u"pkg");
  pkg->TerminatorToken = s.Take(u";");
  pkg->Analyze();
  EXPECT_EQ(Print(pkg), L(u"CREATE OR REPLACE PACKAGE pkg\n"
                          u"IS\n"
                          u"  PROCEDURE p(a  NUMBER,b  DATE);\n"
                          u"  \n"
                          u"  FUNCTION f RETURN NUMBER;\n"
                          u"END pkg;"));
}

// A body without CREATE and without items, with an initialisation part.
TEST_F(UnitsTest, PackageBodyWithInitialisation) {
  Words s(u"PACKAGE BODY pkg AS BEGIN NULL ; END ;");
  Maker m;
  auto* pkg = m.Make<TLzPlsql_Package>();
  // CreateKind 0 with no CreatePart prints no CREATE words.
  pkg->CreateKind = 0;
  auto* packageWord = s.Take(u"PACKAGE");
  auto* body = s.Take(u"BODY");
  pkg->PackageName = Stub(m, u"pkg");
  // IsBody adds the BODY word after PACKAGE.
  pkg->IsBody = 1;
  pkg->IsAsToken = s.Take(u"AS");
  auto* begin = s.Take(u"BEGIN");
  pkg->InitStatements = m.List({NullStmt(m, s)});
  auto* end = s.Take(u"END");
  // The tokens were taken from s in source order but are added to Tokens as PACKAGE, END, BODY,
  // BEGIN. The printed text depends on this order of positions, not on source order.
  WithTokens(pkg, {packageWord, end, body, begin});
  pkg->TerminatorToken = s.Take(u";");
  pkg->Analyze();
  EXPECT_EQ(Print(pkg), L(u"PACKAGE BODY pkg\nAS\nBEGIN\n  NULL;\nEND;"));
}

// The trigger header, its event clause and the FOR EACH ROW and WHEN lines four blanks in,
// and the block shifted by four.
TEST_F(UnitsTest, DmlTrigger) {
  Words s(
      u"CREATE OR REPLACE TRIGGER trg BEFORE INSERT OR UPDATE OF sal , comm ON emp FOR EACH ROW "
      u"WHEN ( c ) BEGIN NULL ; END ;");
  Maker m;
  auto* trg = m.Make<TLzPlsql_Trigger>();
  trg->CreateKind = 2;
  trg->CreatePart = Slots(m, {s.Take(u"CREATE"), s.Take(u"OR"), s.Take(u"REPLACE")});
  trg->TriggerToken = s.Take(u"TRIGGER");
  trg->TriggerName = Stub(m, u"trg");
  trg->TimingPart = Slots(m, {s.Take(u"BEFORE")});
  auto* ev = m.Holder();
  // IntSlot1 carries the event kind. The DDL and database cases below use the same holder layout
  // with their own kinds.
  ev->IntSlot1 = TLzPlsql_Trigger::ekDml;
  auto* ins = Slots(m, {s.Take(u"INSERT")});
  auto* orToken = s.Take(u"OR");
  auto* upd = Slots(m, {s.Take(u"UPDATE"), s.Take(u"OF")});
  // OR is the UPDATE item's separator and is printed with a blank on each side between INSERT and
  // UPDATE.
  upd->SeparatorToken = orToken;
  auto* sal = s.Take(u"sal");
  auto* comma = s.Take(u",");
  auto* comm = s.Take(u"comm");
  // The comma is linked to "comm" through LinkToken, and the list prints as "sal,comm" with no
  // blank after the comma.
  comm->LinkToken = comma;
  upd->Items = m.List({sal, comm});
  ev->Items = m.List({ins, upd});
  ev->TokenSlot1 = s.Take(u"ON");
  ev->NodeSlot1 = Stub(m, u"emp");
  // FOR EACH ROW sits in NodeSlot3 of the event holder and is printed on its own line, four blanks
  // in.
  ev->NodeSlot3 = Slots(m, {s.Take(u"FOR"), s.Take(u"EACH"), s.Take(u"ROW")});
  trg->EventPart = ev;
  trg->WhenPart = Slots(m, {s.Take(u"WHEN"), s.Take(u"(")});
  // The condition text has a line break in it. Its second line is indented to column 11, just
  // after "    WHEN ( " (4 blanks plus 7 characters), so "AND x" lines up under "new.sal".
  trg->WhenPart->NodeSlot1 = Stub(m, u"new.sal > 0\nAND x");
  trg->WhenPart->TokenSlot3 = s.Take(u")");
  auto* block = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
  block->DeclSection = m.Make<TLzPlsql_Decl>();
  block->Statements = m.List({NullStmt(m, s)});
  block->Tokens->Add(s.Take(u"END"));
  block->TerminatorToken = s.Take(u";");
  // The body block is printed four blanks in. Its NULL statement is a further two in, six in all.
  trg->Body = block;
  trg->Analyze();
  EXPECT_EQ(Print(trg), L(u"CREATE OR REPLACE TRIGGER trg\n"
                          u"    BEFORE INSERT OR UPDATE OF sal,comm ON emp\n"
                          u"    FOR EACH ROW\n"
                          u"    WHEN ( new.sal > 0\n"
                          u"           AND x )\n"
                          u"    BEGIN\n"
                          u"      NULL;\n"
                          u"    END;"));
}

// DDL and database-event triggers without CREATE; a CALL body four blanks in, and one whose
// statement cannot be analysed keeps its source text.
TEST_F(UnitsTest, DdlAndDatabaseTriggers) {
  {
    Words s(u"TRIGGER t INSTEAD OF CREATE OR DROP ON scott . SCHEMA CALL p");
    Maker m;
    auto* trg = m.Make<TLzPlsql_Trigger>();
    trg->TriggerToken = s.Take(u"TRIGGER");
    trg->TriggerName = Stub(m, u"t");
    trg->TimingPart = Slots(m, {s.Take(u"INSTEAD"), s.Take(u"OF")});
    auto* ev = m.Holder();
    ev->IntSlot1 = TLzPlsql_Trigger::ekDdl;
    auto* create = Slots(m, {s.Take(u"CREATE")});
    auto* orToken = s.Take(u"OR");
    auto* drop = Slots(m, {s.Take(u"DROP")});
    drop->SeparatorToken = orToken;
    ev->Items = m.List({create, drop});
    ev->TokenSlot1 = s.Take(u"ON");
    // The owner, ".", and SCHEMA use token slots 2 to 4, and they are printed joined as
    // "scott.SCHEMA".
    ev->TokenSlot2 = s.Take(u"scott");
    ev->TokenSlot3 = s.Take(u".");
    ev->TokenSlot4 = s.Take(u"SCHEMA");
    trg->EventPart = ev;
    // The stub statement lives on the stack of this block and is reached only through
    // CallStatement. Each line of its text is printed four blanks in.
    TStubStatement call(u"CALL p\n(1)", true);
    trg->CallStatement = &call;
    EXPECT_EQ(Print(trg), L(u"TRIGGER t\n"
                            u"    INSTEAD OF CREATE OR DROP ON scott.SCHEMA\n"
                            u"    CALL p\n"
                            u"    (1)"));
    // A statement with no text and a false flag has its range filled from CALL to p in the source.
    // The trigger then prints those source words as they stand.
    TStubStatement broken(u"", false);
    s.Fill(broken, s(u"CALL"), s(u"p", 0));
    trg->CallStatement = &broken;
    EXPECT_EQ(Print(trg), L(u"TRIGGER t\n"
                            u"    INSTEAD OF CREATE OR DROP ON scott.SCHEMA\n"
                            u"    CALL p"));
  }
  {
    Words s(u"TRIGGER t AFTER STARTUP OR SHUTDOWN ON DATABASE");
    Maker m;
    auto* trg = m.Make<TLzPlsql_Trigger>();
    trg->TriggerToken = s.Take(u"TRIGGER");
    trg->TriggerName = Stub(m, u"t");
    trg->TimingPart = Slots(m, {s.Take(u"AFTER")});
    auto* ev = m.Holder();
    ev->IntSlot1 = TLzPlsql_Trigger::ekDatabase;
    auto* up = Slots(m, {s.Take(u"STARTUP")});
    auto* orToken = s.Take(u"OR");
    auto* down = Slots(m, {s.Take(u"SHUTDOWN")});
    down->SeparatorToken = orToken;
    ev->Items = m.List({up, down});
    ev->TokenSlot1 = s.Take(u"ON");
    ev->TokenSlot2 = s.Take(u"DATABASE");
    trg->EventPart = ev;
    // A database-event trigger with no body prints only the header and the event line.
    EXPECT_EQ(Print(trg), L(u"TRIGGER t\n    AFTER STARTUP OR SHUTDOWN ON DATABASE"));
  }
}

// The unit wrapper prints the root element's text for the five printable kinds, nothing for
// a CREATE TYPE unit or a unit that does not analyse.
TEST_F(UnitsTest, PlsqlStatementWrapper) {
  Words s(u"BEGIN NULL ; END ;");
  TLz_Plsql* root = nullptr;
  // Tree.Build is called with the statement's parser. Rewind puts s back at the start, so every
  // analysis builds a fresh tree from the same words.
  plsqltest::Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
    Maker m(&p);
    s.Rewind();
    root = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
    root->DeclSection = m.Make<TLzPlsql_Decl>();
    root->Statements = m.List({NullStmt(m, s)});
    root->Tokens->Add(s.Take(u"END"));
    root->TerminatorToken = s.Take(u";");
    return root;
  };
  // The wrapper is filled with the words of s, and analysing it runs the Build lambda above.
  TPlsqlStatement st(dbvOracle);
  s.Fill(st);
  std::u16string text;
  st.PrettyText(text);
  EXPECT_EQ(text, L(u"BEGIN\n  NULL;\nEND;"));

  // Only the statement type changes, yet PrettyText now clears the text it is given instead of
  // leaving it as it was.
  st.SqlStatementType = sstplsql_createtype;
  text = u"(untouched)";
  st.PrettyText(text);
  EXPECT_EQ(text, u"");

  // Setting Tree.Result to 1 makes the next statement fail to analyse, so the printer gives an
  // empty text rather than leaving "(untouched)".
  plsqltest::Tree.Result = 1;
  TPlsqlStatement failing(dbvOracle);
  s.Fill(failing);
  text = u"(untouched)";
  failing.PrettyText(text);
  EXPECT_EQ(text, u"");
}

// A SQL*Plus line comes out as written, whatever the case options say.
TEST_F(UnitsTest, SqlplusCommandAsWritten) {
  // The keyword and identifier case options are set opposite to the source's case, to show that
  // the command ignores both.
  GlobalFmtOpt->keywordcs = csLowercase;
  GlobalFmtOpt->identifiercs = csUppercase;
  Words s(u"SPOOL out.txt");
  TSqlplusCmdStatement spool(dbvOracle);
  s.Fill(spool);
  std::u16string text;
  spool.PrettyText(text);
  EXPECT_EQ(text, u"SPOOL out.txt");

  TSqlplusCmdStatement set(dbvOracle);
  // Text set directly is printed exactly as given, including the double blank.
  set.SetSqlText(u"SET  serveroutput ON");
  set.PrettyText(text);
  EXPECT_EQ(text, u"SET  serveroutput ON");
}

// A printer handed an owner of another class says what it expected.
TEST_F(UnitsTest, OwnerOfAnotherClass) {
  Maker m;
  // A null statement is the owner every printer below gets instead of its own class.
  auto* stranger = m.Make<TLzPlsql_NullStmt>();
  struct Case {
    TCustomPP* Printer;
    const char16_t* Expected;
  } cases[] = {
      {new TPlsqlStatementPP(stranger), u"TPlsqlStatement"},
      {new TSqlplusCmdStatementPP(stranger), u"TSqlplusCmdStatement"},
      {new TLz_PlsqlPP(stranger), u"TLz_Plsql"},
      {new TLzPlsql_ProcSectPP(stranger), u"TLzPlsql_ProcSect"},
      {new TLzPlsql_TriggerPP(stranger), u"TLzPlsql_Trigger"},
      {new TLzPlsql_DeclPP(stranger), u"TLzPlsql_Decl"},
      {new TLzPlsql_IfStmtPP(stranger), u"TLzPlsql_IfStmt"},
      {new TLzPlsql_DummyStmtPP(stranger), u"TLzPlsql_DummyStmt"},
  };
  for (const Case& c : cases) {
    std::u16string text = u"(untouched)";
    // Each printer replaces the text with the message naming the class it expected and the owner's
    // actual class.
    c.Printer->PrettyText(text);
    EXPECT_EQ(text, std::u16string(u"Owner class should be ") + c.Expected +
                        u", error classtype:TLzPlsql_NullStmt");
  }
}

// Every model class reaches its own printer through the PL/SQL services.
TEST_F(UnitsTest, PrinterChosenByClass) {
  Maker m;
  EXPECT_NE(dynamic_cast<TLzPlsql_LoopStmtPP*>(NewPlsqlPrinter(m.Make<TLzPlsql_LoopStmt>())),
            nullptr);
  // The class name is written TlzPlsql_ProcSect here, and it still leads to TLzPlsql_ProcSectPP.
  EXPECT_NE(dynamic_cast<TLzPlsql_ProcSectPP*>(NewPlsqlPrinter(m.Make<TlzPlsql_ProcSect>())),
            nullptr);
  TSqlplusCmdStatement cmd(dbvOracle);
  // CreatePrinter stores the printer in cmd.Printer, which is checked next.
  cmd.CreatePrinter();
  EXPECT_NE(dynamic_cast<TSqlplusCmdStatementPP*>(cmd.Printer), nullptr);
  // A class with no PL/SQL printer gives nullptr.
  EXPECT_EQ(NewPlsqlPrinter(m.Make<TStub>()), nullptr);
}

}  // namespace
}  // namespace qs::pptest
