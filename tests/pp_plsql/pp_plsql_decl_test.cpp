// Layout of PL/SQL declarations and type definitions: name padding, comma styles, cursors,
// pragmas, and TABLE, VARRAY and RECORD types.
#include <gtest/gtest.h>

#include "pp_plsql/pp_plsql_fixture.h"
#include "printer/pp_plsql.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_types.h"

namespace qs::pptest {
namespace {

// Helpers that build declaration nodes over a Words unit; each one calls Take on the unit's words
// in the order they stand in the source text, so a test must call them in that same order.
class DeclTest : public PpTest {
protected:
  // name [CONSTANT] type [:= value] ; taking the words in source order.
  TLzPlsql_VarDecl* Var(Maker& m, Words& s, const std::u16string& Name, const std::u16string& Type,
                        const std::u16string& Value = u"", bool Constant = false) {
    auto* v = m.Make<TLzPlsql_VarDecl>();
    v->DeclKind = Constant ? TLzPlsql_VarDecl::dkConstant : TLzPlsql_VarDecl::dkVariable;
    v->NameToken = s.Take(Name);
    // CONSTANT goes into the node's Tokens, between the name and the type words.
    if (Constant) v->Tokens->Add(s.Take(u"CONSTANT"));
    v->TypeNode = Stub(m, Type);
    // The type prints from its stub, so its word is taken only to step past it in the unit; its
    // token is not stored.
    s.Take(Type);
    // An empty Value means no ":=" part: DefaultValue is left unset and the next word taken is the
    // ";".
    if (!Value.empty()) v->DefaultValue = Init(m, s, Value);
    v->TerminatorToken = s.Take(u";");
    return v;
  }
  // := value
  TLzPlsql_opt_declaration_expr* Init(Maker& m, Words& s, const std::u16string& Value) {
    // Only ":=" is taken from the unit; the value prints from a stub whose text may differ from
    // the source word (DeclarationKinds passes "f(1,\n2)" where the source has "f"), and Stub runs
    // it through L so each "\n" becomes CR LF.
    auto* d = WithTokens(m.Make<TLzPlsql_opt_declaration_expr>(), {s.Take(u":=")});
    d->AssignKind = TLzPlsql_opt_declaration_expr::akAssign;
    d->Value = Stub(m, Value);
    return d;
  }
  // Analyze is called only once Declarations holds every item, so whatever it works out from the
  // list covers all of them.
  TLzPlsql_Decl* Section(Maker& m, Words& s, std::initializer_list<TLzVisitedAbs*> Items) {
    auto* d = m.Make<TLzPlsql_Decl>();
    d->DeclareToken = s(u"DECLARE");
    d->Declarations = m.List(Items);
    d->Analyze();
    return d;
  }
};

// The declare section pads plain variables to the longest name (one more for a comma
// before the item), starts every later declaration one blank in, and never pads constants.
TEST_F(DeclTest, DeclareSectionWidths) {
  Words s(u"DECLARE a NUMBER ; long_name VARCHAR2(10) := 'x' ; c CONSTANT NUMBER := 1 ;");
  Maker m;
  auto* a = Var(m, s, u"a", u"NUMBER");
  auto* longName = Var(m, s, u"long_name", u"VARCHAR2(10)", u"'x'");
  auto* c = Var(m, s, u"c", u"NUMBER", u"1", true);
  auto* section = Section(m, s, {a, longName, c});
  // Worked widths: the longest name, long_name, is 9 characters, so "a" gets 8 blanks of padding
  // plus the 2 that follow a name, 10 in all; long_name's line starts 3 blanks in against 2 for
  // the first, and c keeps just 2 blanks after its name.
  EXPECT_EQ(Print(section), L(u"DECLARE\n"
                              u"  a          NUMBER;\n"
                              u"   long_name  VARCHAR2(10) := 'x';\n"
                              u"   c  CONSTANT NUMBER := 1;"));
  // With the comma before the item the name field grows by one, so "a" is followed by 11 blanks,
  // while the later lines do not change.
  GlobalFmtOpt->DeclListLfc = lfcBeforeComma;
  EXPECT_EQ(Print(section), L(u"DECLARE\n"
                              u"  a           NUMBER;\n"
                              u"   long_name  VARCHAR2(10) := 'x';\n"
                              u"   c  CONSTANT NUMBER := 1;"));
  // Options are not reset between these steps, so the wrapped style is checked with lfcBeforeComma
  // still set; the padding of "a" drops to the plain 2 blanks.
  GlobalFmtOpt->DeclListStyle = lsWrapped;
  EXPECT_EQ(Print(section), L(u"DECLARE\n"
                              u"  a  NUMBER;\n"
                              u"   long_name  VARCHAR2(10) := 'x';\n"
                              u"   c  CONSTANT NUMBER := 1;"));
}

// A DECLARE written between two declarations opens the second one's line; right alignment
// pads names on the left.
TEST_F(DeclTest, DeclareSeparatorAndRightAlignment) {
  Words s(u"DECLARE a NUMBER ; DECLARE abc DATE ;");
  Maker m;
  auto* a = Var(m, s, u"a", u"NUMBER");
  // The second DECLARE is taken in source order between the two variables and stored as abc's
  // SeparatorToken, which puts it at the head of abc's line.
  auto* second = s.Take(u"DECLARE");
  auto* abc = Var(m, s, u"abc", u"DATE");
  abc->SeparatorToken = second;
  auto* section = Section(m, s, {a, abc});
  // The width here is that of "abc", 3: "a" gets 2 blanks of padding plus 2, while abc's own line
  // is not padded.
  EXPECT_EQ(Print(section), L(u"DECLARE\n  a    NUMBER;\n  DECLARE abc  DATE;"));
  GlobalFmtOpt->VarDeclAlign = aoRight;
  // Right alignment moves the 2 blanks of padding in front of "a", giving 4 blanks before it; the
  // DECLARE line stays as it was.
  EXPECT_EQ(Print(section), L(u"DECLARE\n    a  NUMBER;\n  DECLARE abc  DATE;"));

  // A section with no declarations and no Analyze call prints only its keyword, with no line break
  // after it.
  auto* empty = m.Make<TLzPlsql_Decl>();
  empty->DeclareToken = s(u"DECLARE");
  EXPECT_EQ(Print(empty), u"DECLARE");
}

// The declaration kinds on their own (no width handed down), and a default value that runs
// over two lines continuing under its first character.
TEST_F(DeclTest, DeclarationKinds) {
  Words s(
      u"SUBTYPE s IS NUMBER NOT NULL ; e EXCEPTION ; PRAGMA EXCEPTION_INIT ( e , -20001 ) ; "
      u"x NUMBER := f ;");
  Maker m;
  // SUBTYPE is taken into the leading Tokens before the name, then IS follows the name in the same
  // list.
  auto* sub = WithTokens(m.Make<TLzPlsql_VarDecl>(), {s.Take(u"SUBTYPE")});
  sub->DeclKind = TLzPlsql_VarDecl::dkSubtype;
  sub->NameToken = s.Take(u"s");
  sub->Tokens->Add(s.Take(u"IS"));
  sub->TypeNode = Stub(m, u"NUMBER");
  // As in Var, the type word is taken only to step past it; NUMBER prints from the stub.
  s.Take(u"NUMBER");
  // The flag and the NOT NULL holder are set together; the printed NOT NULL comes after the type.
  sub->NotNullFlag = 1;
  sub->NotNullNode = m.Holder({s.Take(u"NOT"), s.Take(u"NULL")});
  sub->TerminatorToken = s.Take(u";");

  auto* exc = m.Make<TLzPlsql_VarDecl>();
  exc->DeclKind = TLzPlsql_VarDecl::dkException;
  exc->NameToken = s.Take(u"e");
  exc->Tokens->Add(s.Take(u"EXCEPTION"));
  exc->TerminatorToken = s.Take(u";");

  auto* init = WithTokens(m.Make<TLzPlsql_VarDecl>(),
                          {s.Take(u"PRAGMA"), s.Take(u"EXCEPTION_INIT"), s.Take(u"(")});
  init->DeclKind = TLzPlsql_VarDecl::dkExceptionInit;
  init->NameToken = s.Take(u"e");
  init->Tokens->Add(s.Take(u","));
  init->DefaultValue = Stub(m, u"-20001");
  // Taken only to step past the number's word, which prints from the stub.
  s.Take(u"-20001");
  init->Tokens->Add(s.Take(u")"));
  init->TerminatorToken = s.Take(u";");

  auto* x = Var(m, s, u"x", u"NUMBER", u"f(1,\n2)");

  EXPECT_EQ(Print(sub), u"SUBTYPE s IS NUMBER NOT NULL;");
  // With no width handed down, a name is followed by exactly 2 blanks.
  EXPECT_EQ(Print(exc), u"e  EXCEPTION;");
  // No blanks are written around the parentheses or the comma.
  EXPECT_EQ(Print(init), u"PRAGMA EXCEPTION_INIT(e,-20001);");
  // "x  NUMBER := " is 13 characters (1 + 2 + 6 + 4), so the default's second line starts with 13
  // blanks.
  EXPECT_EQ(Print(x), L(u"x  NUMBER := f(1,\n             2);"));
}

// Parameters: padded to the width handed down, on the left with right alignment; the
// nameless parameter of "()" is one blank.
TEST_F(DeclTest, Parameters) {
  Words s(u"p IN OUT NUMBER := 0");
  Maker m;
  auto* p = m.Make<TLzPlsql_ParameterDecl>();
  p->NameToken = s.Take(u"p");
  // The IN OUT mode is set as a kind and its two words also go into Tokens, after the name.
  p->ParamMode = TLzPlsql_ParameterDecl::pmInOut;
  WithTokens(p, {s.Take(u"IN"), s.Take(u"OUT")});
  p->DataType = Stub(m, u"NUMBER");
  s.Take(u"NUMBER");
  p->DefaultValue = Init(m, s, u"0");
  // No width handed down: 2 blanks after the name.
  EXPECT_EQ(Print(p), u"p  IN OUT NUMBER := 0");
  // CreatePrinter makes the Printer object whose NameWidth is set next; NameWidth 3 pads "p" by 2,
  // plus the usual 2 blanks, 4 in all.
  p->CreatePrinter();
  p->Printer->NameWidth = 3;
  EXPECT_EQ(Print(p), u"p    IN OUT NUMBER := 0");
  // Right alignment puts those 2 blanks of padding before "p" instead.
  GlobalFmtOpt->ParamDeclAlign = aoRight;
  EXPECT_EQ(Print(p), u"  p  IN OUT NUMBER := 0");

  // A default-constructed token stands as the name of the nameless parameter of "()"; it is a
  // local, so the node pointing at it is printed within this scope.
  TSourceToken placeholder;
  auto* none = m.Make<TLzPlsql_ParameterDecl>();
  none->NameToken = &placeholder;
  EXPECT_EQ(Print(none), u" ");
}

// Cursors: parameters behind "(" with later ones one column further in, RETURN, and the
// query on the line after "IS " two blanks in; a query that cannot be analysed keeps its
// source text; a specification ends after its return type; a REF CURSOR type.
TEST_F(DeclTest, Cursors) {
  Words s(u"CURSOR c ( p1 IN NUMBER , p2 DATE ) RETURN r IS SELECT a FROM t ;");
  Maker m;
  auto* c = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s.Take(u"CURSOR")});
  c->NameToken = s.Take(u"c");
  // The parameter part is a holder: "(" goes in first, the items are set, and ")" is appended
  // after them so its tokens keep source order.
  c->ParamPart = m.Holder({s.Take(u"(")});
  auto* p1 = m.Make<TLzPlsql_CursorParamDecl>();
  p1->NameToken = s.Take(u"p1");
  p1->InToken = s.Take(u"IN");
  p1->DataType = Stub(m, u"NUMBER");
  // The comma between the parameters is taken in source order and stored as p2's separator; p1 has
  // none.
  auto* comma = s.Take(u",");
  auto* p2 = m.Make<TLzPlsql_CursorParamDecl>();
  p2->NameToken = s.Take(u"p2");
  p2->DataType = Stub(m, u"DATE");
  p2->SeparatorToken = comma;
  c->ParamPart->Items = m.List({p1, p2});
  c->ParamPart->Tokens->Add(s.Take(u")"));
  c->ReturnToken = s.Take(u"RETURN");
  c->ReturnType = Stub(m, u"r");
  c->IsToken = s.Take(u"IS");
  // A statement stub that parses, so it prints its fixed two-line text; it lives on the stack and
  // the cursor holds only a pointer to it.
  TStubStatement query(u"SELECT a\nFROM t;", true);
  c->SelectStatement = &query;
  // "CURSOR c(" is 9 characters, so p1 starts at column 9 and p2 one further at column 10; "IS "
  // keeps its trailing blank before the line break and the query lines are 2 blanks in.
  EXPECT_EQ(Print(c), L(u"CURSOR c(p1 IN NUMBER,\n"
                        u"          p2 DATE) RETURN r IS \n"
                        u"  SELECT a\n"
                        u"  FROM t;"));
  GlobalFmtOpt->DeclListLfc = lfcBeforeCommaWithSpace;
  // With the comma before the item, the comma takes p2's column 10 and is followed by one blank.
  EXPECT_EQ(Print(c), L(u"CURSOR c(p1 IN NUMBER\n"
                        u"          , p2 DATE) RETURN r IS \n"
                        u"  SELECT a\n"
                        u"  FROM t;"));
  GlobalFmtOpt->DeclListLfc = lfcAfterComma;

  // A stub that does not parse prints nothing itself; the expected text is the source words SELECT
  // to ";" with single blanks, including the one before ";".
  TStubStatement broken(u"", false);
  s.Fill(broken, s(u"SELECT"), s(u";"));
  c->SelectStatement = &broken;
  // Without a parameter part no parentheses are printed.
  c->ParamPart = nullptr;
  EXPECT_EQ(Print(c), L(u"CURSOR c RETURN r IS \n  SELECT a FROM t ;"));

  // With no query and a terminator the declaration stops at ";" right after the return type.
  c->SelectStatement = nullptr;
  c->TerminatorToken = s(u";");
  EXPECT_EQ(Print(c), u"CURSOR c RETURN r;");

  // A separate unit, so the REF CURSOR words are taken from their own source text.
  Words r(u"TYPE rc IS REF CURSOR RETURN emp%ROWTYPE ;");
  auto* ref = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {r.Take(u"TYPE")});
  // The flag chooses the REF CURSOR form, with the type name as a stub in place of NameToken.
  ref->IsRefCursor = 1;
  ref->TypeName = Stub(m, u"rc");
  ref->IsToken = r.Take(u"IS");
  ref->RefToken = r.Take(u"REF");
  ref->CursorToken = r.Take(u"CURSOR");
  ref->ReturnToken = r.Take(u"RETURN");
  ref->ReturnType = Stub(m, u"emp%ROWTYPE");
  ref->TerminatorToken = r.Take(u";");
  EXPECT_EQ(Print(ref), u"TYPE rc IS REF CURSOR RETURN emp%ROWTYPE;");
}

TEST_F(DeclTest, Pragmas) {
  Words s(
      u"PRAGMA RESTRICT_REFERENCES ( DEFAULT , wnds , rnds ) ; PRAGMA SERIALLY_REUSABLE ; "
      u"PRAGMA TIMESTAMP ( '2020' ) ;");
  Maker m;
  // DEFAULT and the comma after it are part of the leading Tokens; only wnds and rnds form the
  // Names list.
  auto* rr = WithTokens(m.Make<TLzPlsql_PragmaDecl>(),
                        {s.Take(u"PRAGMA"), s.Take(u"RESTRICT_REFERENCES"), s.Take(u"("),
                         s.Take(u"DEFAULT"), s.Take(u",")});
  auto* wnds = s.Take(u"wnds");
  auto* comma = s.Take(u",");
  auto* rnds = s.Take(u"rnds");
  // The names are bare tokens, so the comma between them is attached through rnds's LinkToken
  // rather than a SeparatorToken.
  rnds->LinkToken = comma;
  rr->Names = m.List({wnds, rnds});
  rr->Tokens->Add(s.Take(u")"));
  rr->TerminatorToken = s.Take(u";");
  auto* sr = WithTokens(m.Make<TLzPlsql_PragmaDecl>(),
                        {s.Take(u"PRAGMA"), s.Take(u"SERIALLY_REUSABLE")});
  sr->TerminatorToken = s.Take(u";");
  auto* ts = WithTokens(m.Make<TLzPlsql_PragmaDecl>(),
                        {s.Take(u"PRAGMA"), s.Take(u"TIMESTAMP"), s.Take(u"("), s.Take(u"'2020'"),
                         s.Take(u")")});
  // The flag marks the TIMESTAMP form; its quoted string stays among the plain Tokens.
  ts->IsTimestamp = 1;
  ts->TerminatorToken = s.Take(u";");
  EXPECT_EQ(Print(rr), u"PRAGMA RESTRICT_REFERENCES(DEFAULT,wnds,rnds);");
  EXPECT_EQ(Print(sr), u"PRAGMA SERIALLY_REUSABLE;");
  EXPECT_EQ(Print(ts), u"PRAGMA TIMESTAMP('2020');");
}

TEST_F(DeclTest, TypeDefinitions) {
  Words s(
      u"TYPE t IS TABLE OF NUMBER INDEX BY BINARY_INTEGER ; TYPE v IS VARYING ARRAY ( 10 ) OF "
      u"NUMBER NOT NULL ; TYPE emp_rec IS RECORD ( id NUMBER , name VARCHAR2(30) := f ) ;");
  Maker m;
  auto* table = WithTokens(m.Make<TLzPlsql_TableTypeDef>(), {s.Take(u"TYPE")});
  table->TypeName = Stub(m, u"t");
  table->IsToken = s.Take(u"IS");
  WithTokens(table, {s.Take(u"TABLE"), s.Take(u"OF")});
  table->ElementType = Stub(m, u"NUMBER");
  // The INDEX BY part is a holder whose IntSlot1 flags whether it is present; its three words sit
  // in TokenSlot1 to TokenSlot3.
  table->IndexByPart = m.Holder();
  table->IndexByPart->IntSlot1 = 1;
  table->IndexByPart->TokenSlot1 = s.Take(u"INDEX");
  table->IndexByPart->TokenSlot2 = s.Take(u"BY");
  table->IndexByPart->TokenSlot3 = s.Take(u"BINARY_INTEGER");
  table->TerminatorToken = s.Take(u";");
  // This form keeps a blank before ";".
  EXPECT_EQ(Print(table), u"TYPE t IS TABLE OF NUMBER INDEX BY BINARY_INTEGER ;");
  // Clearing the flag drops the whole INDEX BY part even though its tokens are still set.
  table->IndexByPart->IntSlot1 = 0;
  EXPECT_EQ(Print(table), u"TYPE t IS TABLE OF NUMBER;");

  auto* varray = WithTokens(m.Make<TLzPlsql_VarrayTypeDef>(), {s.Take(u"TYPE")});
  // The kind selects the VARYING ARRAY spelling; the size is a plain token between the "(" and ")"
  // kept in Tokens.
  varray->ArrayKind = TLzPlsql_VarrayTypeDef::akVaryingArray;
  varray->TypeName = Stub(m, u"v");
  varray->IsToken = s.Take(u"IS");
  WithTokens(varray, {s.Take(u"VARYING"), s.Take(u"ARRAY"), s.Take(u"(")});
  varray->SizeToken = s.Take(u"10");
  WithTokens(varray, {s.Take(u")"), s.Take(u"OF")});
  varray->ElementType = Stub(m, u"NUMBER");
  varray->NotNullFlag = 1;
  varray->NotNullNode = m.Holder({s.Take(u"NOT"), s.Take(u"NULL")});
  varray->TerminatorToken = s.Take(u";");
  EXPECT_EQ(Print(varray), u"TYPE v IS VARYING ARRAY(10) OF NUMBER NOT NULL;");

  auto* record = WithTokens(m.Make<TLzPlsql_RecordTypeDef>(), {s.Take(u"TYPE")});
  record->TypeName = Stub(m, u"emp_rec");
  WithTokens(record, {s.Take(u"IS"), s.Take(u"RECORD"), s.Take(u"(")});
  auto* id = m.Make<TLzPlsql_FieldDecl>();
  id->NameToken = s.Take(u"id");
  id->DataType = Stub(m, u"NUMBER");
  auto* comma = s.Take(u",");
  auto* name = m.Make<TLzPlsql_FieldDecl>();
  name->NameToken = s.Take(u"name");
  name->DataType = Stub(m, u"VARCHAR2(30)");
  // As with cursor parameters, the comma is taken between the fields and stored as the second
  // field's separator.
  name->SeparatorToken = comma;
  s.Take(u"VARCHAR2(30)");
  name->DefaultValue = Init(m, s, u"f(1,\n2)");
  // Worked columns: "TYPE emp_rec IS RECORD(" is 23 characters, so id starts at 23 and name at 24;
  // "name VARCHAR2(30) := " adds 21, so the default starts at 45 and its second line has 45
  // blanks.
  record->Fields = m.List({id, name});
  record->Tokens->Add(s.Take(u")"));
  record->TerminatorToken = s.Take(u";");
  // The second field starts one column right of the first; the default's own continuation
  // line is shifted by the same amount on top of its own indentation.
  EXPECT_EQ(Print(record), L(u"TYPE emp_rec IS RECORD(id NUMBER,\n"
                             u"                        name VARCHAR2(30) := f(1,\n"
                             u"                                             2));"));
}

}  // namespace
}  // namespace qs::pptest
