// Walks of the PL/SQL elements: each unit below is built as the grammar would build it,
// parsed and analysed through its statement, and must walk every one of its words once, in
// source order (so its text walk gives the source back).
#include <gtest/gtest.h>

#include <functional>

#include "plsql/plsql_fixture.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"

namespace qs::plsqltest {
namespace {

using Builder = std::function<TLz_Node*(Maker&, Src&, TLzCustomParser&)>;

// One table entry: name labels the case in failure output, text is the source the case must
// reproduce, and build constructs the tree for that text by taking its words one by one from a
// Src, in the order they appear.
struct WalkCase {
  const char* name;
  const char16_t* text;
  Builder build;
};

// Fixture for the walk cases; every test below fills a table of WalkCase entries and runs each
// through Check.
class PlsqlWalkTest : public PlsqlTest {
protected:
  // Runs one case end to end. The statement is filled from the case text and parsed, and parsing
  // builds the tree through Tree.Build. The walk must then yield exactly the words of the text in
  // order, and GetText must give the text back unchanged.
  void Check(const WalkCase& c) {
    // Tags every failure raised below with the case name, so a failing entry can be told apart
    // from the others in the same table.
    SCOPED_TRACE(c.name);
    Src s(c.text);
    // Clears whatever script the previous case installed; Check runs once per entry of a table,
    // and a leftover Build would otherwise still be bound to a Src that no longer exists.
    Tree = TreeScript{};
    // The lambda holds c and the local s by reference, so it is only valid while Check is running.
    // The parser passed in is handed to Maker and to the builder, which needs it for embedded
    // statements.
    Tree.Build = [&](TLzCustomParser& p) -> TLz_Node* {
      Maker m(&p);
      // Starts the word cursor again from the first word, so the builder takes the words from the
      // beginning each time Build is invoked.
      s.Rewind();
      return c.build(m, s, p);
    };
    // Statement under test, set up for the Oracle dialect, the one whose PL/SQL units these cases
    // describe.
    TPlsqlStatement st(dbvOracle);
    // Gives the statement the case text from s before it is parsed.
    s.Fill(st);
    // A nonzero result stops this case. Because ASSERT inside a helper returns only from Check,
    // the remaining entries of the table are still run.
    ASSERT_EQ(st.ParseAndAnalyze(false), 0);
    ASSERT_TRUE(st.Analyzed);
    // The central check: the walk must visit every word the builder took, once each, in source
    // order. A word left in no field, or placed in two, makes the two sequences differ.
    EXPECT_EQ(WalkTexts(&st), s.Words());
    std::u16string text;
    // Rebuilds the source text from the analysed statement, for the round-trip comparison against
    // the case text below.
    st.GetText(text);
    EXPECT_EQ(text, std::u16string(c.text));
  }
};

// An identifier, literal or type written as the given words.
TSeq* Words(Maker& m, Src& s, std::initializer_list<const char16_t*> W) {
  // Builds a flat sequence node holding each listed word in order, so a condition such as {u"x",
  // u">", u"0"} becomes one node with three items.
  auto* seq = m.Make<TSeq>();
  // The words are taken in the order listed, so the list must follow the source text.
  for (const char16_t* w : W) seq->Items.push_back(s.Take(w));
  return seq;
}

// An embedded statement from the word First up to the next ";".
Embedded* Embed(TLzCustomParser& Parser, Src& s, const char16_t* First) {
  // The first word is taken in its own statement. C++ leaves the order of function argument
  // evaluation unspecified, so taking it inside the call next to the ";" could take the two out of
  // order.
  TSourceToken* first = s.Take(First);
  // MakeEmbedded gets the first word and the closing ";" as the two ends of the embedded SQL
  // statement. The ";" therefore belongs to the embedded statement, and callers give the owning
  // node no terminator of their own.
  return MakeEmbedded(Parser, s, first, s.Take(u";"));
}

// Builds the ":= value" or "DEFAULT value" part of a declaration, with a one-word value. For
// example, Init(m, s, u"DEFAULT", u"5") takes DEFAULT, then 5, and sets AssignKind to 2.
TLzPlsql_opt_declaration_expr* Init(Maker& m, Src& s, const char16_t* How, const char16_t* V) {
  auto* init = WithTokens(m.Make<TLzPlsql_opt_declaration_expr>(), {s.Take(How)});
  // Only the exact text ":=" gives 1; any other How, DEFAULT here, gives 2.
  init->AssignKind = std::u16string(How) == u":=" ? 1 : 2;
  init->Value = Words(m, s, {V});
  return init;
}

// Wraps already-built declarations under the DECLARE token. Callers take DECLARE before building
// the items, because it precedes them in the source.
TLzPlsql_Decl* Declare(Maker& m, TSourceToken* DeclareToken,
                       std::initializer_list<TLzVisitedAbs*> Items) {
  auto* decl = m.Make<TLzPlsql_Decl>();
  decl->DeclareToken = DeclareToken;
  // The items keep the order given, which has to match the order in which their words were taken.
  decl->Declarations = m.List(Items);
  return decl;
}

// "BEGIN", the statements the builder makes, "END", ";".
TLz_Plsql* Around(Maker& m, Src& s, TLzPlsql_Decl* Decl,
                  const std::function<std::vector<TLzVisitedAbs*>()>& Statements) {
  // Takes BEGIN before calling Statements, so the statement words are taken after BEGIN and before
  // END. The statements come from a callback rather than a list for this reason: a list would have
  // to be built, and its words taken, before BEGIN.
  TSourceToken* begin = s.Take(u"BEGIN");
  std::vector<TLzVisitedAbs*> items = Statements();
  TSourceToken* end = s.Take(u"END");
  TSourceToken* term = s.Take(u";");
  // The block is created with an empty statement list and filled afterwards. Decl may be null, as
  // in the cases whose block has no declare section.
  TLz_Plsql* block = Block(m, begin, end, term, {}, Decl);
  // Adds the statements in the order the callback returned them, which is the order their words
  // were taken.
  for (TLzVisitedAbs* i : items) block->Statements->Add(i);
  return block;
}

// Holder for the words NOT NULL. The braced list evaluates its elements left to right, so NOT is
// taken before NULL.
TLz_DummyNode* NotNull(Maker& m, Src& s) {
  auto* h = m.Holder({s.Take(u"NOT"), s.Take(u"NULL")});
  // Every caller also sets NotNullFlag to 1 on the owning node beside this holder.
  h->IntSlot1 = 1;
  return h;
}

// ---------------------------------------------------------------------------------
// Declarations and blocks

TEST_F(PlsqlWalkTest, DeclarationsAndBlocks) {
  // Each entry below pairs a source text with a builder that takes its words in exactly that
  // order.
  const WalkCase cases[] = {
      {"variable NOT NULL :=", u"DECLARE x NUMBER NOT NULL := 1 ; BEGIN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // DECLARE is taken first and kept in a local; the declaration built next takes its own
         // words, and Declare attaches the token only afterwards.
         TSourceToken* declare = s.Take(u"DECLARE");
         auto* v = m.Make<TLzPlsql_VarDecl>();
         v->DeclKind = TLzPlsql_VarDecl::dkVariable;
         v->NameToken = s.Take(u"x");
         v->TypeNode = Words(m, s, {u"NUMBER"});
         // Both the flag and the NOT NULL holder are set; the holder carries the two words for the
         // walk.
         v->NotNullFlag = 1;
         v->NotNullNode = NotNull(m, s);
         // Takes ":=" and then "1", the value after NOT NULL in the text.
         v->DefaultValue = Init(m, s, u":=", u"1");
         v->TerminatorToken = s.Take(u";");
         // The variable is fully built, ";" included, before Around takes BEGIN.
         return Around(m, s, Declare(m, declare, {v}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"y")}; });
       }},
      {"constant with DEFAULT, subtype and exception after a repeated DECLARE",
       u"DECLARE x CONSTANT NUMBER DEFAULT 5 ; SUBTYPE s IS NUMBER NOT NULL ; DECLARE e "
       u"EXCEPTION ; BEGIN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // Declarations of three kinds under one DECLARE, the third preceded by a second DECLARE
         // word.
         TSourceToken* declare = s.Take(u"DECLARE");
         auto* c = m.Make<TLzPlsql_VarDecl>();
         c->DeclKind = TLzPlsql_VarDecl::dkConstant;
         c->NameToken = s.Take(u"x");
         // CONSTANT has no field of its own and goes into the declaration's general token list,
         // between the name and the type.
         c->Tokens->Add(s.Take(u"CONSTANT"));
         c->TypeNode = Words(m, s, {u"NUMBER"});
         // DEFAULT form, so AssignKind becomes 2.
         c->DefaultValue = Init(m, s, u"DEFAULT", u"5");
         c->TerminatorToken = s.Take(u";");
         auto* sub = m.Make<TLzPlsql_VarDecl>();
         sub->DeclKind = TLzPlsql_VarDecl::dkSubtype;
         // SUBTYPE and IS go to the general token list, with the name taken between them as in the
         // text.
         sub->Tokens->Add(s.Take(u"SUBTYPE"));
         sub->NameToken = s.Take(u"s");
         sub->Tokens->Add(s.Take(u"IS"));
         sub->TypeNode = Words(m, s, {u"NUMBER"});
         sub->NotNullFlag = 1;
         sub->NotNullNode = NotNull(m, s);
         sub->TerminatorToken = s.Take(u";");
         auto* e = m.Make<TLzPlsql_VarDecl>();
         // The repeated DECLARE is the separator of the exception declaration. It is taken first
         // because it comes before "e" in the text.
         e->SeparatorToken = s.Take(u"DECLARE");
         e->DeclKind = TLzPlsql_VarDecl::dkException;
         e->NameToken = s.Take(u"e");
         e->Tokens->Add(s.Take(u"EXCEPTION"));
         e->TerminatorToken = s.Take(u";");
         // All three declarations share the first DECLARE token; the second one lives only as e's
         // separator.
         return Around(m, s, Declare(m, declare, {c, sub, e}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"y")}; });
       }},
      {"PRAGMA EXCEPTION_INIT", u"DECLARE PRAGMA EXCEPTION_INIT ( e , - 20001 ) ; BEGIN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         TSourceToken* declare = s.Take(u"DECLARE");
         auto* p = m.Make<TLzPlsql_VarDecl>();
         p->DeclKind = TLzPlsql_VarDecl::dkExceptionInit;
         WithTokens(p, {s.Take(u"PRAGMA"), s.Take(u"EXCEPTION_INIT"), s.Take(u"(")});
         p->NameToken = s.Take(u"e");
         p->Tokens->Add(s.Take(u","));
         // The error number is kept as two words, "-" and "20001", in the declaration's
         // default-value slot.
         p->DefaultValue = Words(m, s, {u"-", u"20001"});
         // The closing bracket is taken after the number, matching its position in the text.
         p->Tokens->Add(s.Take(u")"));
         p->TerminatorToken = s.Take(u";");
         return Around(m, s, Declare(m, declare, {p}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"y")}; });
       }},
      {"labelled block with an end name and a WHEN OTHERS handler",
       u"<< l >> BEGIN y ; EXCEPTION WHEN OTHERS THEN z ; END l ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // Built by hand rather than with Around, because the label comes before BEGIN and the
         // block also needs handlers and an end name.
         auto* decl = m.Make<TLzPlsql_Decl>();
         // The "<<" is taken into a local first, because the holder that stores it is made only
         // after the label name and ">>" are taken.
         TSourceToken* open = s.Take(u"<<");
         decl->BlockLabelToken = s.Take(u"l");
         // The label name is stored apart from its brackets, which go into the holder together.
         decl->BlockLabelNode = m.Holder({open, s.Take(u">>")});
         auto* block = m.Make<TLz_Plsql>();
         block->DeclSection = decl;
         block->Tokens->Add(s.Take(u"BEGIN"));
         block->Statements = m.List({Call(m, s, u"y")});
         // The EXCEPTION keyword has its own field; the handlers follow it.
         block->ExceptionToken = s.Take(u"EXCEPTION");
         // WHEN OTHERS THEN all go into the handler's token list, taken left to right by the
         // braced list.
         auto* h = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(),
                              {s.Take(u"WHEN"), s.Take(u"OTHERS"), s.Take(u"THEN")});
         h->Statements = m.List({Call(m, s, u"z")});
         block->Handlers = m.List({h});
         block->Tokens->Add(s.Take(u"END"));
         // The name after END repeats the label and has its own field, taken between END and ";".
         block->BlockEndNameToken = s.Take(u"l");
         block->TerminatorToken = s.Take(u";");
         return block;
       }},
      {"nested labelled block with its own declarations",
       u"BEGIN << inner >> DECLARE v NUMBER ; BEGIN x ; END inner ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // The outer block has no declare section; the whole inner block is built inside the
         // callback, so its words fall between the outer BEGIN and END.
         return Around(m, s, nullptr, [&] {
           auto* decl = m.Make<TLzPlsql_Decl>();
           TSourceToken* open = s.Take(u"<<");
           decl->BlockLabelToken = s.Take(u"inner");
           decl->BlockLabelNode = m.Holder({open, s.Take(u">>")});
           // DECLARE comes after the label in this text, so it is taken once the label holder is
           // complete.
           decl->DeclareToken = s.Take(u"DECLARE");
           auto* v = m.Make<TLzPlsql_VarDecl>();
           v->DeclKind = TLzPlsql_VarDecl::dkVariable;
           v->NameToken = s.Take(u"v");
           v->TypeNode = Words(m, s, {u"NUMBER"});
           v->TerminatorToken = s.Take(u";");
           decl->Declarations = m.List({v});
           // The inner BEGIN is taken only after the declaration "v NUMBER ;" has been built,
           // matching the text.
           auto* inner = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
           inner->DeclSection = decl;
           inner->Statements = m.List({Call(m, s, u"x")});
           inner->Tokens->Add(s.Take(u"END"));
           // The inner block's end name comes after its END and before its own ";"; the outer END
           // is taken later by Around.
           inner->BlockEndNameToken = s.Take(u"inner");
           inner->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{inner};
         });
       }},
      {"cursor with a parameter and a query",
       u"DECLARE CURSOR c ( p IN NUMBER := 1 ) IS SELECT a FROM t ; BEGIN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         // A cursor whose parameter list, parameter default and query all have to be taken in
         // source order.
         TSourceToken* declare = s.Take(u"DECLARE");
         auto* c = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s.Take(u"CURSOR")});
         c->NameToken = s.Take(u"c");
         // "(" is held in a local because the parameter's words come between it and ")". The
         // holder that stores both brackets is made only after the parameter is built.
         TSourceToken* open = s.Take(u"(");
         auto* param = m.Make<TLzPlsql_CursorParamDecl>();
         param->NameToken = s.Take(u"p");
         param->InToken = s.Take(u"IN");
         param->DataType = Words(m, s, {u"NUMBER"});
         // The parameter default uses the ":=" form, so AssignKind is 1.
         param->DefaultValue = Init(m, s, u":=", u"1");
         c->ParamPart = m.Holder({open, s.Take(u")")});
         // The parameters hang off the bracket holder rather than the cursor itself.
         c->ParamPart->Items = m.List({param});
         c->IsToken = s.Take(u"IS");
         // The query runs from SELECT to the ";" that ends the declaration, so the cursor gets no
         // terminator of its own.
         c->SelectStatement = Embed(parser, s, u"SELECT");
         return Around(m, s, Declare(m, declare, {c}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"y")}; });
       }},
      {"REF CURSOR type and a cursor without parameters",
       u"DECLARE TYPE rc IS REF CURSOR RETURN emp%ROWTYPE ; CURSOR d IS SELECT b FROM u ; "
       u"BEGIN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         TSourceToken* declare = s.Take(u"DECLARE");
         // A REF CURSOR type shares the cursor-declaration node; the flag marks the form.
         auto* rc = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s.Take(u"TYPE")});
         rc->IsRefCursor = 1;
         // This form stores its name as TypeName, not NameToken.
         rc->TypeName = Words(m, s, {u"rc"});
         rc->IsToken = s.Take(u"IS");
         rc->RefToken = s.Take(u"REF");
         rc->CursorToken = s.Take(u"CURSOR");
         rc->ReturnToken = s.Take(u"RETURN");
         // emp%ROWTYPE is written as one word in the text and taken as one.
         rc->ReturnType = Words(m, s, {u"emp%ROWTYPE"});
         rc->TerminatorToken = s.Take(u";");
         auto* d = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s.Take(u"CURSOR")});
         d->NameToken = s.Take(u"d");
         // No parentheses: the holder's list is empty.
         d->ParamPart = m.Holder();
         d->ParamPart->Items = m.List({});
         d->IsToken = s.Take(u"IS");
         d->SelectStatement = Embed(parser, s, u"SELECT");
         // The type and the plain cursor are declared under the same DECLARE, in source order.
         return Around(m, s, Declare(m, declare, {rc, d}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"y")}; });
       }},
  };
  for (const WalkCase& c : cases) Check(c);
}

// ---------------------------------------------------------------------------------
// Simple statements

TLzPlsql_Stmt* Labelled(Src& s, TLzPlsql_Stmt* Stmt) {
  // Takes "<<", the fixed label "lbl" and ">>" in that order, so it may only be called where those
  // three words come next. Returns the statement it was given.
  Stmt->LabelOpenToken = s.Take(u"<<");
  Stmt->LabelToken = s.Take(u"lbl");
  Stmt->LabelCloseToken = s.Take(u">>");
  return Stmt;
}

TEST_F(PlsqlWalkTest, SimpleStatements) {
  // Each text here is a block of statements; the builders return them to Around in source order.
  const WalkCase cases[] = {
      {"labelled NULL and labelled SQL statement",
       u"BEGIN << lbl >> NULL ; << lbl >> UPDATE t SET a = 1 ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // The label is taken before NULL because Labelled runs first and sets the label fields.
           auto* null = Labelled(s, m.Make<TLzPlsql_NullStmt>());
           null->Tokens->Add(s.Take(u"NULL"));
           null->TerminatorToken = s.Take(u";");
           auto* sql = Labelled(s, m.Make<TLzPlsql_SqlStmt>());
           // Labelled returns the base statement type, so a cast is needed to reach the SQL field.
           // Embed takes UPDATE through ";", so this statement gets no separate terminator.
           static_cast<TLzPlsql_SqlStmt*>(sql)->SqlStatement = Embed(parser, s, u"UPDATE");
           return std::vector<TLzVisitedAbs*>{null, sql};
         });
       }},
      {"EXIT forms, GOTO, RAISE, RETURN, CLOSE",
       u"BEGIN EXIT WHEN x > 0 ; EXIT outer WHEN y ; EXIT ; GOTO l ; RAISE e ; RETURN v ; "
       u"CLOSE c ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           std::vector<TLzVisitedAbs*> v;
           // EXIT WHEN with a three-word condition; EXIT and WHEN both go to the general token
           // list.
           auto* e1 = m.Make<TLzPlsql_ExitStmt>();
           e1->Tokens->Add(s.Take(u"EXIT"));
           e1->Tokens->Add(s.Take(u"WHEN"));
           e1->WhenCondition = Words(m, s, {u"x", u">", u"0"});
           e1->TerminatorToken = s.Take(u";");
           auto* e2 = m.Make<TLzPlsql_ExitStmt>();
           e2->Tokens->Add(s.Take(u"EXIT"));
           // The target label lies between EXIT and WHEN, so it is taken between them.
           e2->TargetLabelToken = s.Take(u"outer");
           e2->Tokens->Add(s.Take(u"WHEN"));
           e2->WhenCondition = Words(m, s, {u"y"});
           e2->TerminatorToken = s.Take(u";");
           // Bare EXIT: no label and no condition, just the keyword and ";".
           auto* e3 = WithTokens(m.Make<TLzPlsql_ExitStmt>(), {s.Take(u"EXIT")});
           e3->TerminatorToken = s.Take(u";");
           auto* g = WithTokens(m.Make<TLzPlsql_GotoStmt>(), {s.Take(u"GOTO")});
           g->TargetLabelToken = s.Take(u"l");
           g->TerminatorToken = s.Take(u";");
           auto* r = WithTokens(m.Make<TLzPlsql_RaiseStmt>(), {s.Take(u"RAISE")});
           r->ExceptionNameToken = s.Take(u"e");
           r->TerminatorToken = s.Take(u";");
           auto* ret = WithTokens(m.Make<TLzPlsql_ReturnStmt>(), {s.Take(u"RETURN")});
           ret->ReturnValue = Words(m, s, {u"v"});
           ret->TerminatorToken = s.Take(u";");
           // CLOSE takes a single name token rather than a word sequence.
           auto* c = WithTokens(m.Make<TLzPlsql_CloseStmt>(), {s.Take(u"CLOSE")});
           c->CursorNameToken = s.Take(u"c");
           c->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{e1, e2, e3, g, r, ret, c};
         });
       }},
      {"assignment targets", u"BEGIN x := 1 ; a ( 1 ) . b := 2 ; t ( i ) := 3 ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // Takes ":=", a one-word value and ";" for a target built beforehand. The target's
           // words precede ":=" in the text, so the target has to exist before this lambda is
           // called.
           auto assign = [&](TLzPlsql_ExprLeftSide* target, const char16_t* value) {
             auto* a = m.Make<TLzPlsql_AssignStmt>();
             a->Target = target;
             a->Tokens->Add(s.Take(u":="));
             a->Value = Words(m, s, {value});
             a->TerminatorToken = s.Take(u";");
             return a;
           };
           // Plain target: the name alone, with no parts and no dot.
           auto* simple = m.Make<TLzPlsql_ExprLeftSide>();
           simple->NameToken = s.Take(u"x");
           auto* a1 = assign(simple, u"1");
           auto* chain = m.Make<TLzPlsql_ExprLeftSide>();
           // "a ( 1 )" is kept as one four-word part before the dot; the name after the dot is the
           // final name.
           chain->NameParts = m.List({Words(m, s, {u"a", u"(", u"1", u")"})});
           chain->DotToken = s.Take(u".");
           chain->NameToken = s.Take(u"b");
           auto* a2 = assign(chain, u"2");
           auto* indexed = m.Make<TLzPlsql_ExprLeftSide>();
           indexed->NameParts = m.List({Words(m, s, {u"t"})});
           // Indexed target: the collection name is the part, the brackets go into the general
           // token list, and the index word sits in the name field between them.
           indexed->IsIndexed = 1;
           indexed->Tokens->Add(s.Take(u"("));
           indexed->NameToken = s.Take(u"i");
           indexed->Tokens->Add(s.Take(u")"));
           auto* a3 = assign(indexed, u"3");
           return std::vector<TLzVisitedAbs*>{a1, a2, a3};
         });
       }},
      {"OPEN, OPEN FOR a query, OPEN FOR USING, FETCH",
       u"BEGIN OPEN c ( 1 , 2 ) ; OPEN d FOR SELECT a FROM t ; OPEN e FOR v USING f , g ; "
       u"FETCH c INTO h , i ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           auto* open = WithTokens(m.Make<TLzPlsql_OpenStmt>(), {s.Take(u"OPEN")});
           open->CursorName = Words(m, s, {u"c"});
           // "(" is added right after the cursor name, before any argument is taken.
           open->Tokens->Add(s.Take(u"("));
           auto* arg1 = Words(m, s, {u"1"});
           TSourceToken* comma = s.Take(u",");
           auto* arg2 = Words(m, s, {u"2"});
           // The comma is stored on the argument that follows it, so the walk reaches it between
           // the two arguments. OPEN, FETCH, FOR loops and handlers below use the same pattern.
           arg2->SeparatorToken = comma;
           open->Arguments = m.List({arg1, arg2});
           open->Tokens->Add(s.Take(u")"));
           open->TerminatorToken = s.Take(u";");
           // OPEN FOR a query: the query runs from SELECT to ";", so the statement gets no
           // terminator of its own.
           auto* query = WithTokens(m.Make<TLzPlsql_OpenforStmt>(), {s.Take(u"OPEN")});
           query->CursorVarToken = s.Take(u"d");
           query->Tokens->Add(s.Take(u"FOR"));
           query->SelectStatement = Embed(parser, s, u"SELECT");
           auto* dynamic = WithTokens(m.Make<TLzPlsql_OpenforStmt>(), {s.Take(u"OPEN")});
           dynamic->CursorVarToken = s.Take(u"e");
           dynamic->Tokens->Add(s.Take(u"FOR"));
           // The dynamic form takes a query expression instead of an embedded statement, so its
           // ";" is set as a terminator below.
           dynamic->QueryExpr = Words(m, s, {u"v"});
           dynamic->Tokens->Add(s.Take(u"USING"));
           auto* f = Words(m, s, {u"f"});
           TSourceToken* comma2 = s.Take(u",");
           auto* g = Words(m, s, {u"g"});
           g->SeparatorToken = comma2;
           dynamic->UsingList = m.List({f, g});
           dynamic->TerminatorToken = s.Take(u";");
           auto* fetch = WithTokens(m.Make<TLzPlsql_FetchStmt>(), {s.Take(u"FETCH")});
           fetch->CursorName = Words(m, s, {u"c"});
           // INTO has no field of its own and goes into the general token list before the targets.
           fetch->Tokens->Add(s.Take(u"INTO"));
           auto* h = Words(m, s, {u"h"});
           TSourceToken* comma3 = s.Take(u",");
           auto* i = Words(m, s, {u"i"});
           i->SeparatorToken = comma3;
           fetch->IntoList = m.List({h, i});
           fetch->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{open, query, dynamic, fetch};
         });
       }},
      {"EXECUTE IMMEDIATE with INTO, USING IN OUT and RETURNING INTO",
       u"BEGIN EXECUTE IMMEDIATE q INTO a USING IN OUT v , w , OUT z RETURNING INTO r , t ; "
       u"EXECUTE IMMEDIATE q2 ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // EXECUTE IMMEDIATE and its three optional parts: INTO, USING and RETURNING INTO.
           auto* x = WithTokens(m.Make<TLzPlsql_ExecImmeStmt>(),
                                {s.Take(u"EXECUTE"), s.Take(u"IMMEDIATE")});
           x->SqlExpr = Words(m, s, {u"q"});
           x->IntoToken = s.Take(u"INTO");
           x->IntoList = m.List({Words(m, s, {u"a"})});
           x->UsingToken = s.Take(u"USING");
           // Each bind argument is a holder. IntSlot1 records its mode and TokenSlot1 its name,
           // and the mode words are taken before the name because they precede it in the text.
           auto* v = m.Holder();
           v->IntSlot1 = TLzPlsql_ExecImmeStmt::bmInOut;
           v->TokenSlot2 = s.Take(u"IN");
           v->TokenSlot3 = s.Take(u"OUT");
           v->TokenSlot1 = s.Take(u"v");
           auto* w = m.Holder();
           // The comma before w is w's separator, taken first. w has no mode words, hence bmNone.
           w->SeparatorToken = s.Take(u",");
           w->IntSlot1 = TLzPlsql_ExecImmeStmt::bmNone;
           w->TokenSlot1 = s.Take(u"w");
           auto* z = m.Holder();
           z->SeparatorToken = s.Take(u",");
           z->IntSlot1 = TLzPlsql_ExecImmeStmt::bmOut;
           // A single OUT goes in slot 2 and slot 3 stays empty.
           z->TokenSlot2 = s.Take(u"OUT");
           z->TokenSlot1 = s.Take(u"z");
           x->UsingList = m.List({v, w, z});
           x->ReturningPart = m.Holder();
           // The RETURNING holder keeps RETURNING and INTO in its first two token slots and the
           // target names as items.
           x->ReturningPart->IntSlot1 = 2;
           x->ReturningPart->TokenSlot1 = s.Take(u"RETURNING");
           x->ReturningPart->TokenSlot2 = s.Take(u"INTO");
           TSourceToken* r = s.Take(u"r");
           TSourceToken* comma = s.Take(u",");
           TSourceToken* t = s.Take(u"t");
           // Here the targets are bare tokens, so the comma is linked to the token after it rather
           // than stored as a separator.
           t->LinkToken = comma;
           x->ReturningPart->Items = m.List({r, t});
           x->TerminatorToken = s.Take(u";");
           auto* plain = WithTokens(m.Make<TLzPlsql_ExecImmeStmt>(),
                                    {s.Take(u"EXECUTE"), s.Take(u"IMMEDIATE")});
           plain->SqlExpr = Words(m, s, {u"q2"});
           // The second statement has no RETURNING clause but still gets a holder, an empty one
           // with no words.
           plain->ReturningPart = m.Holder();
           plain->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{x, plain};
         });
       }},
  };
  for (const WalkCase& c : cases) Check(c);
}

// ---------------------------------------------------------------------------------
// Compound statements

// FOR or WHILE prefix already taken; takes LOOP, the body "x ;", END, LOOP.
TLzPlsql_LoopStmt* LoopRest(Maker& m, Src& s, TLzPlsql_LoopStmt* Loop) {
  // Takes only LOOP, the body, END and LOOP. Callers take any end label and the ";" afterwards.
  Loop->Tokens->Add(s.Take(u"LOOP"));
  Loop->Statements = m.List({Call(m, s, u"x")});
  Loop->Tokens->Add(s.Take(u"END"));
  Loop->Tokens->Add(s.Take(u"LOOP"));
  return Loop;
}

// Takes FOR, the index name and IN, and records the loop kind. Callers then take whatever comes
// between IN and LOOP.
TLzPlsql_LoopStmt* ForLoop(Maker& m, Src& s, int32_t Kind, const char16_t* Index) {
  auto* loop = WithTokens(m.Make<TLzPlsql_LoopStmt>(), {s.Take(u"FOR")});
  loop->LoopKind = Kind;
  loop->IndexToken = s.Take(Index);
  loop->Tokens->Add(s.Take(u"IN"));
  return loop;
}

TEST_F(PlsqlWalkTest, CompoundStatements) {
  const WalkCase cases[] = {
      {"IF with two ELSIF branches and ELSE",
       u"BEGIN IF a THEN x ; ELSIF b THEN y ; ELSIF c THEN z ; ELSE w ; END IF ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // IF with its condition and THEN branch; the ELSIF branches are appended in the loop
           // below.
           auto* i = WithTokens(m.Make<TLzPlsql_IfStmt>(), {s.Take(u"IF")});
           i->Condition = Words(m, s, {u"a"});
           i->Tokens->Add(s.Take(u"THEN"));
           i->ThenStatements = m.List({Call(m, s, u"x")});
           // Starts empty so the loop can append each branch in source order.
           i->ElsifList = m.List({});
           for (const char16_t* w : {u"b", u"c"}) {
             auto* e = WithTokens(m.Make<TLzPlsql_ElsifStmt>(), {s.Take(u"ELSIF")});
             e->Condition = Words(m, s, {w});
             e->Tokens->Add(s.Take(u"THEN"));
             // The comparison is by content, since u16string compares with a char16_t pointer by
             // its characters, so branch b calls y and branch c calls z.
             e->Statements = m.List({Call(m, s, w == std::u16string(u"b") ? u"y" : u"z")});
             i->ElsifList->Add(e);
           }
           // ELSE, END and IF all go to the IF statement's general token list, in the order taken.
           i->Tokens->Add(s.Take(u"ELSE"));
           i->ElseStatements = m.List({Call(m, s, u"w")});
           i->Tokens->Add(s.Take(u"END"));
           i->Tokens->Add(s.Take(u"IF"));
           i->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{i};
         });
       }},
      {"plain, WHILE, numeric FOR and labelled REVERSE loops",
       u"BEGIN LOOP x ; END LOOP ; WHILE c LOOP x ; END LOOP ; FOR i IN 1 .. 9 LOOP x ; END "
       u"LOOP ; << lbl >> FOR i IN REVERSE 1 .. 9 LOOP x ; END LOOP lbl ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // The plain loop has no word before LOOP, and no loop kind is set here.
           auto* plain = m.Make<TLzPlsql_LoopStmt>();
           LoopRest(m, s, plain);
           plain->TerminatorToken = s.Take(u";");
           // WHILE is taken before the loop's body words, then the one-word condition.
           auto* loopWhile = WithTokens(m.Make<TLzPlsql_LoopStmt>(), {s.Take(u"WHILE")});
           loopWhile->LoopKind = TLzPlsql_LoopStmt::lkWhile;
           loopWhile->WhileCondition = Words(m, s, {u"c"});
           LoopRest(m, s, loopWhile);
           loopWhile->TerminatorToken = s.Take(u";");
           auto* numeric = ForLoop(m, s, TLzPlsql_LoopStmt::lkFor, u"i");
           numeric->LowerBound = Words(m, s, {u"1"});
           // The ".." between the bounds goes into the general token list.
           numeric->Tokens->Add(s.Take(u".."));
           numeric->UpperBound = Words(m, s, {u"9"});
           LoopRest(m, s, numeric);
           numeric->TerminatorToken = s.Take(u";");
           // The label words come before FOR in the text, so they are taken into locals before
           // ForLoop takes FOR, then attached to the loop.
           TSourceToken* open = s.Take(u"<<");
           TSourceToken* label = s.Take(u"lbl");
           TSourceToken* close = s.Take(u">>");
           auto* reverse = ForLoop(m, s, TLzPlsql_LoopStmt::lkForReverse, u"i");
           reverse->LabelOpenToken = open;
           reverse->LabelToken = label;
           reverse->LabelCloseToken = close;
           // REVERSE is taken right after the IN that ForLoop took; the loop records it both in
           // its kind and in its flag.
           reverse->Tokens->Add(s.Take(u"REVERSE"));
           reverse->IsReverse = 1;
           reverse->LowerBound = Words(m, s, {u"1"});
           reverse->Tokens->Add(s.Take(u".."));
           reverse->UpperBound = Words(m, s, {u"9"});
           LoopRest(m, s, reverse);
           // The end label follows END LOOP and is taken before the final ";".
           reverse->LoopEndLabelToken = s.Take(u"lbl");
           reverse->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{plain, loopWhile, numeric, reverse};
         });
       }},
      {"FOR loops over a query, a cursor, a cursor with arguments and a qualified name",
       u"BEGIN FOR r IN ( SELECT a FROM t ) LOOP x ; END LOOP ; FOR r IN c LOOP x ; END LOOP ; "
       u"FOR r IN c ( 1 , 2 ) LOOP x ; END LOOP ; FOR r IN p . c LOOP x ; END LOOP ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // The query form takes the whole bracketed query as an embedded statement whose ends
           // are the two brackets.
           auto* query = ForLoop(m, s, TLzPlsql_LoopStmt::lkForQuery, u"r");
           TSourceToken* open = s.Take(u"(");
           query->SelectStatement = MakeEmbedded(parser, s, open, s.Take(u")"));
           LoopRest(m, s, query);
           query->TerminatorToken = s.Take(u";");
           auto* cursor = ForLoop(m, s, TLzPlsql_LoopStmt::lkForCursor, u"r");
           cursor->CursorName = Words(m, s, {u"c"});
           LoopRest(m, s, cursor);
           cursor->TerminatorToken = s.Take(u";");
           // The argument form puts the bracketed arguments between the cursor name and LOOP, with
           // the comma on the second argument.
           auto* args = ForLoop(m, s, TLzPlsql_LoopStmt::lkForCursorArgs, u"r");
           args->CursorName = Words(m, s, {u"c"});
           args->Tokens->Add(s.Take(u"("));
           auto* one = Words(m, s, {u"1"});
           TSourceToken* comma = s.Take(u",");
           auto* two = Words(m, s, {u"2"});
           two->SeparatorToken = comma;
           args->CursorArgs = m.List({one, two});
           args->Tokens->Add(s.Take(u")"));
           LoopRest(m, s, args);
           args->TerminatorToken = s.Take(u";");
           auto* qualified = ForLoop(m, s, TLzPlsql_LoopStmt::lkForQualified, u"r");
           // The qualified cursor name is three words: p, "." and c.
           qualified->CursorName = Words(m, s, {u"p", u".", u"c"});
           LoopRest(m, s, qualified);
           qualified->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{query, cursor, args, qualified};
         });
       }},
      {"FORALL", u"BEGIN FORALL i IN 1 .. n DELETE FROM t WHERE k = i ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // FORALL with bounds, then one DML statement that ends the construct.
           auto* f = WithTokens(m.Make<TLzPlsql_ForallStmt>(), {s.Take(u"FORALL")});
           f->IndexToken = s.Take(u"i");
           f->Tokens->Add(s.Take(u"IN"));
           f->LowerBound = Words(m, s, {u"1"});
           f->Tokens->Add(s.Take(u".."));
           f->UpperBound = Words(m, s, {u"n"});
           // DELETE is taken on its own, before the ";" in the call below, for the same
           // evaluation-order reason as in Embed.
           TSourceToken* del = s.Take(u"DELETE");
           // The ";" belongs to the embedded DELETE, so the FORALL statement gets no terminator.
           f->SqlStmt = Sql(m, MakeEmbedded(parser, s, del, s.Take(u";")));
           return std::vector<TLzVisitedAbs*>{f};
         });
       }},
      {"CASE statement and a searched CASE expression",
       u"BEGIN CASE v WHEN 1 THEN x ; WHEN 2 THEN y ; ELSE z ; END CASE lbl ; q := CASE WHEN "
       u"a THEN 1 ELSE 2 END ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         return Around(m, s, nullptr, [&] {
           // The CASE statement wraps a CASE expression. "CASE v WHEN … END" belongs to the
           // expression, while the second CASE, the end label and ";" belong to the statement.
           auto* stmt = m.Make<TLzPlsql_CaseStmt>();
           auto* c = WithTokens(m.Make<TLzPlsql_CaseExpr>(), {s.Take(u"CASE")});
           c->Selector = Words(m, s, {u"v"});
           c->WhenClauses = m.List({});
           // One WHEN clause per value, in order: 1 calls x and 2 calls y.
           for (const char16_t* w : {u"1", u"2"}) {
             auto* when = WithTokens(m.Make<TLzPlsql_CaseExprWhenClause>(), {s.Take(u"WHEN")});
             when->Condition = Words(m, s, {w});
             when->Tokens->Add(s.Take(u"THEN"));
             when->Statements = m.List({Call(m, s, w == std::u16string(u"1") ? u"x" : u"y")});
             c->WhenClauses->Add(when);
           }
           // This ELSE holder sets IntSlot1 to 1 and the searched expression below sets 2. This
           // one is followed by statements, the other by a value.
           c->ElsePart = m.Holder();
           c->ElsePart->IntSlot1 = 1;
           c->ElsePart->TokenSlot1 = s.Take(u"ELSE");
           c->ElseStatements = m.List({Call(m, s, u"z")});
           // This END is the expression's; the CASE after it is taken into the statement's own
           // tokens.
           c->Tokens->Add(s.Take(u"END"));
           stmt->CaseExpr = c;
           stmt->Tokens->Add(s.Take(u"CASE"));
           stmt->CaseEndLabelToken = s.Take(u"lbl");
           stmt->TerminatorToken = s.Take(u";");

           // The assignment's target is built before its ":=" is taken, as in the text.
           auto* target = m.Make<TLzPlsql_ExprLeftSide>();
           target->NameToken = s.Take(u"q");
           auto* assign = WithTokens(m.Make<TLzPlsql_AssignStmt>(), {s.Take(u":=")});
           assign->Target = target;
           auto* searched = WithTokens(m.Make<TLzPlsql_CaseExpr>(), {s.Take(u"CASE")});
           // No selector: the searched form goes straight from CASE to WHEN.
           auto* when = WithTokens(m.Make<TLzPlsql_CaseExprWhenClause>(), {s.Take(u"WHEN")});
           when->Condition = Words(m, s, {u"a"});
           when->Tokens->Add(s.Take(u"THEN"));
           // In an expression the clause yields a value rather than statements.
           when->ResultValue = Words(m, s, {u"1"});
           searched->WhenClauses = m.List({when});
           searched->ElsePart = m.Holder();
           searched->ElsePart->IntSlot1 = 2;
           searched->ElsePart->TokenSlot1 = s.Take(u"ELSE");
           searched->ElseValue = Words(m, s, {u"2"});
           searched->Tokens->Add(s.Take(u"END"));
           assign->Value = searched;
           assign->TerminatorToken = s.Take(u";");
           return std::vector<TLzVisitedAbs*>{stmt, assign};
         });
       }},
      {"handlers naming exceptions joined by OR, and WHEN OTHERS",
       u"BEGIN x ; EXCEPTION WHEN e1 OR p.e2 THEN y ; WHEN OTHERS THEN z ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // Built by hand because the block has handlers. Its declare section is an empty node
         // rather than null.
         auto* block = WithTokens(m.Make<TLz_Plsql>(), {s.Take(u"BEGIN")});
         block->DeclSection = m.Make<TLzPlsql_Decl>();
         block->Statements = m.List({Call(m, s, u"x")});
         block->ExceptionToken = s.Take(u"EXCEPTION");
         auto* named = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(), {s.Take(u"WHEN")});
         // This handler names exceptions instead of using OTHERS, so its kind is set explicitly.
         named->HandlerKind = TLzPlsql_Exceptionhandler::hkNames;
         auto* e1 = Words(m, s, {u"e1"});
         TSourceToken* orToken = s.Take(u"OR");
         // "p.e2" is written as one word in the text and taken as one.
         auto* e2 = Words(m, s, {u"p.e2"});
         // OR joins the two names and is stored as the second name's separator, the same placement
         // commas get elsewhere.
         e2->SeparatorToken = orToken;
         named->ExceptionNames = m.List({e1, e2});
         named->Tokens->Add(s.Take(u"THEN"));
         named->Statements = m.List({Call(m, s, u"y")});
         auto* others = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(),
                                   {s.Take(u"WHEN"), s.Take(u"OTHERS"), s.Take(u"THEN")});
         others->Statements = m.List({Call(m, s, u"z")});
         block->Handlers = m.List({named, others});
         block->Tokens->Add(s.Take(u"END"));
         block->TerminatorToken = s.Take(u";");
         return block;
       }},
  };
  for (const WalkCase& c : cases) Check(c);
}

// ---------------------------------------------------------------------------------
// Types and subprograms

TLz_DummyNode* CreatePart(Maker& m, Src& s, bool OrReplace) {
  // Takes CREATE, and also OR REPLACE when asked. IntSlot1 is 2 with OR REPLACE and 1 without:
  // CreatePart(m, s, true) takes three words and sets 2.
  auto* h = m.Holder();
  h->TokenSlot1 = s.Take(u"CREATE");
  if (OrReplace) {
    h->TokenSlot2 = s.Take(u"OR");
    h->TokenSlot3 = s.Take(u"REPLACE");
  }
  h->IntSlot1 = OrReplace ? 2 : 1;
  return h;
}

// Takes the name, then the mode words, then a one-word type. Mode is chosen by count: two words
// give pmInOut and none gives pmNone. With one word, "IN" gives pmIn and anything else gives
// pmOut. So {u"IN", u"OUT"} gives pmInOut.
TLzPlsql_ParameterDecl* Param(Maker& m, Src& s, const char16_t* Name,
                              std::initializer_list<const char16_t*> Mode, const char16_t* Type) {
  auto* p = m.Make<TLzPlsql_ParameterDecl>();
  p->NameToken = s.Take(Name);
  for (const char16_t* w : Mode) p->Tokens->Add(s.Take(w));
  p->ParamMode = Mode.size() == 2                         ? TLzPlsql_ParameterDecl::pmInOut
                 : Mode.size() == 0                       ? TLzPlsql_ParameterDecl::pmNone
                 : std::u16string(*Mode.begin()) == u"IN" ? TLzPlsql_ParameterDecl::pmIn
                                                          : TLzPlsql_ParameterDecl::pmOut;
  p->DataType = Words(m, s, {Type});
  return p;
}

TEST_F(PlsqlWalkTest, TypesAndSubprograms) {
  const WalkCase cases[] = {
      {"CREATE OR REPLACE FUNCTION with modes, a default and DETERMINISTIC",
       u"CREATE OR REPLACE FUNCTION f ( a IN OUT NUMBER , b NUMBER := 0 ) RETURN NUMBER "
       u"DETERMINISTIC IS BEGIN RETURN 1 ; END f ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // A standalone function: create prefix, name, bracketed parameters, return type, option,
         // IS and a body, ending with its own name.
         auto* f = m.Make<TLzPlsql_ProcedureDecl>();
         f->CreatePart = CreatePart(m, s, true);
         f->CreateKind = TLzPlsql_ProcedureDecl::ckCreateOrReplace;
         f->Tokens->Add(s.Take(u"FUNCTION"));
         f->ProcName = Words(m, s, {u"f"});
         // "(" is held until the parameters are built, then paired with ")" in the holder.
         TSourceToken* open = s.Take(u"(");
         auto* a = Param(m, s, u"a", {u"IN", u"OUT"}, u"NUMBER");
         TSourceToken* comma = s.Take(u",");
         auto* b = Param(m, s, u"b", {}, u"NUMBER");
         b->SeparatorToken = comma;
         // The default follows the type, so it is set after Param has taken b's type.
         b->DefaultValue = Init(m, s, u":=", u"0");
         f->Params = m.List({a, b});
         f->ParamPart = m.Holder({open, s.Take(u")")});
         // The bracket holder's items are the same list object as Params.
         f->ParamPart->Items = f->Params;
         f->IsFunction = 1;
         f->ReturnToken = s.Take(u"RETURN");
         f->ReturnType = Words(m, s, {u"NUMBER"});
         // DETERMINISTIC is the only function option here and sits in its own holder.
         f->FuncOptions = m.Holder({s.Take(u"DETERMINISTIC")});
         f->IsAsToken = s.Take(u"IS");
         f->Tokens->Add(s.Take(u"BEGIN"));
         auto* ret = WithTokens(m.Make<TLzPlsql_ReturnStmt>(), {s.Take(u"RETURN")});
         ret->ReturnValue = Words(m, s, {u"1"});
         ret->TerminatorToken = s.Take(u";");
         f->Statements = m.List({ret});
         f->Tokens->Add(s.Take(u"END"));
         // The name after END is taken between END and ";".
         f->ProcEndNameToken = s.Take(u"f");
         f->TerminatorToken = s.Take(u";");
         return f;
       }},
      {"CREATE PROCEDURE with AUTHID, declarations and a handler",
       u"CREATE PROCEDURE p AUTHID CURRENT_USER AS v NUMBER ; BEGIN x ; EXCEPTION WHEN OTHERS "
       u"THEN y ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         auto* p = m.Make<TLzPlsql_ProcedureDecl>();
         // CREATE without OR REPLACE takes one word. AUTHID CURRENT_USER sits in a holder's first
         // two slots.
         p->CreatePart = CreatePart(m, s, false);
         p->Tokens->Add(s.Take(u"PROCEDURE"));
         p->ProcName = Words(m, s, {u"p"});
         p->AuthidPart = m.Holder();
         p->AuthidPart->TokenSlot1 = s.Take(u"AUTHID");
         p->AuthidPart->TokenSlot2 = s.Take(u"CURRENT_USER");
         p->IsAsToken = s.Take(u"AS");
         auto* v = m.Make<TLzPlsql_VarDecl>();
         v->DeclKind = TLzPlsql_VarDecl::dkVariable;
         v->NameToken = s.Take(u"v");
         v->TypeNode = Words(m, s, {u"NUMBER"});
         v->TerminatorToken = s.Take(u";");
         // A standalone procedure's declarations are attached to the procedure directly, with no
         // DECLARE word between AS and them.
         p->Declarations = m.List({v});
         p->Tokens->Add(s.Take(u"BEGIN"));
         p->Statements = m.List({Call(m, s, u"x")});
         p->ExceptionToken = s.Take(u"EXCEPTION");
         auto* h = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(),
                              {s.Take(u"WHEN"), s.Take(u"OTHERS"), s.Take(u"THEN")});
         h->Statements = m.List({Call(m, s, u"y")});
         p->Handlers = m.List({h});
         p->Tokens->Add(s.Take(u"END"));
         p->TerminatorToken = s.Take(u";");
         return p;
       }},
      {"procedure nested in a declare section",
       u"DECLARE PROCEDURE p IS BEGIN x ; END p ; BEGIN p ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // A procedure declared inside an anonymous block's declare section: no create prefix,
         // marked as nested.
         TSourceToken* declare = s.Take(u"DECLARE");
         auto* p = WithTokens(m.Make<TLzPlsql_ProcedureDecl>(), {s.Take(u"PROCEDURE")});
         p->CreateKind = TLzPlsql_ProcedureDecl::ckNested;
         p->ProcName = Words(m, s, {u"p"});
         p->IsAsToken = s.Take(u"IS");
         p->Tokens->Add(s.Take(u"BEGIN"));
         p->Statements = m.List({Call(m, s, u"x")});
         p->Tokens->Add(s.Take(u"END"));
         p->ProcEndNameToken = s.Take(u"p");
         p->TerminatorToken = s.Take(u";");
         // The procedure's words, up to its "END p ;", are all taken before Around takes the
         // block's BEGIN.
         return Around(m, s, Declare(m, declare, {p}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"p")}; });
       }},
      {"TABLE, VARYING ARRAY, VARRAY and RECORD types",
       u"DECLARE TYPE t IS TABLE OF NUMBER INDEX BY BINARY_INTEGER ; TYPE u IS TABLE OF DATE ; "
       u"TYPE v IS VARYING ARRAY ( 10 ) OF NUMBER NOT NULL ; TYPE w AS VARRAY ( 5 ) OF CHAR ; "
       u"TYPE r IS RECORD ( a NUMBER NOT NULL := 1 , b DATE ) ; BEGIN x ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         TSourceToken* declare = s.Take(u"DECLARE");
         // Builds a TABLE OF type. The INDEX BY holder is made whether or not those words exist;
         // IntSlot1 is 1 with them and 0 without, and only then are INDEX, BY and BINARY_INTEGER
         // taken.
         auto table = [&](const char16_t* name, const char16_t* type, bool indexBy) {
           auto* t = WithTokens(m.Make<TLzPlsql_TableTypeDef>(), {s.Take(u"TYPE")});
           t->TypeName = Words(m, s, {name});
           t->IsToken = s.Take(u"IS");
           WithTokens(t, {s.Take(u"TABLE"), s.Take(u"OF")});
           t->ElementType = Words(m, s, {type});
           t->IndexByPart = m.Holder();
           t->IndexByPart->IntSlot1 = indexBy ? 1 : 0;
           if (indexBy) {
             t->IndexByPart->TokenSlot1 = s.Take(u"INDEX");
             t->IndexByPart->TokenSlot2 = s.Take(u"BY");
             t->IndexByPart->TokenSlot3 = s.Take(u"BINARY_INTEGER");
           }
           t->TerminatorToken = s.Take(u";");
           return t;
         };
         // t then u, in that order, because each call takes its words from the text immediately.
         auto* t = table(u"t", u"NUMBER", true);
         auto* u = table(u"u", u"DATE", false);
         auto* v = WithTokens(m.Make<TLzPlsql_VarrayTypeDef>(), {s.Take(u"TYPE")});
         v->TypeName = Words(m, s, {u"v"});
         v->IsToken = s.Take(u"IS");
         // Only the two-word VARYING ARRAY form sets ArrayKind here. The VARRAY type w below
         // leaves it unset.
         v->ArrayKind = TLzPlsql_VarrayTypeDef::akVaryingArray;
         WithTokens(v, {s.Take(u"VARYING"), s.Take(u"ARRAY"), s.Take(u"(")});
         // The size literal has its own field, between the brackets held in the general token
         // list.
         v->SizeToken = s.Take(u"10");
         WithTokens(v, {s.Take(u")"), s.Take(u"OF")});
         v->ElementType = Words(m, s, {u"NUMBER"});
         v->NotNullFlag = 1;
         v->NotNullNode = NotNull(m, s);
         v->TerminatorToken = s.Take(u";");
         auto* w = WithTokens(m.Make<TLzPlsql_VarrayTypeDef>(), {s.Take(u"TYPE")});
         w->TypeName = Words(m, s, {u"w"});
         // w is declared with AS, which is stored in the same field the other types use for IS.
         w->IsToken = s.Take(u"AS");
         WithTokens(w, {s.Take(u"VARRAY"), s.Take(u"(")});
         w->SizeToken = s.Take(u"5");
         WithTokens(w, {s.Take(u")"), s.Take(u"OF")});
         w->ElementType = Words(m, s, {u"CHAR"});
         w->TerminatorToken = s.Take(u";");
         auto* r = WithTokens(m.Make<TLzPlsql_RecordTypeDef>(), {s.Take(u"TYPE")});
         r->TypeName = Words(m, s, {u"r"});
         WithTokens(r, {s.Take(u"IS"), s.Take(u"RECORD"), s.Take(u"(")});
         // The first field has no separator; its NOT NULL and ":= 1" follow its type.
         auto* a = m.Make<TLzPlsql_FieldDecl>();
         a->NameToken = s.Take(u"a");
         a->DataType = Words(m, s, {u"NUMBER"});
         a->NotNullFlag = 1;
         a->NotNullNode = NotNull(m, s);
         a->DefaultValue = Init(m, s, u":=", u"1");
         auto* b = m.Make<TLzPlsql_FieldDecl>();
         // The comma before the second field is its separator, taken before its name.
         b->SeparatorToken = s.Take(u",");
         b->NameToken = s.Take(u"b");
         b->DataType = Words(m, s, {u"DATE"});
         r->Fields = m.List({a, b});
         // The record's closing bracket comes after the last field and before ";".
         r->Tokens->Add(s.Take(u")"));
         r->TerminatorToken = s.Take(u";");
         return Around(m, s, Declare(m, declare, {t, u, v, w, r}),
                       [&] { return std::vector<TLzVisitedAbs*>{Call(m, s, u"x")}; });
       }},
  };
  for (const WalkCase& c : cases) Check(c);
}

// ---------------------------------------------------------------------------------
// Packages and triggers

TLzPlsql_PragmaDecl* Pragma(Maker& m, Src& s, const char16_t* Kind) {
  return WithTokens(m.Make<TLzPlsql_PragmaDecl>(), {s.Take(u"PRAGMA"), s.Take(Kind)});
}

// Name tokens up to ")", each later one linked to its ",".
TLz_List* NameTokens(Maker& m, Src& s, std::initializer_list<const char16_t*> Names) {
  // Each name after the first takes its "," first and links it to the name token. For {u"WNDS",
  // u"RNDS"} it takes WNDS, ",", RNDS, and RNDS links to the comma. An empty list takes nothing.
  TLz_List* list = m.List({});
  for (const char16_t* n : Names) {
    // The count tells whether a name is already in the list; the first name gets a null link.
    TSourceToken* comma = list->Count() > 0 ? s.Take(u",") : nullptr;
    TSourceToken* t = s.Take(n);
    t->LinkToken = comma;
    list->Add(t);
  }
  return list;
}

TEST_F(PlsqlWalkTest, Packages) {
  const WalkCase cases[] = {
      {"specification with AUTHID, pragmas, a variable and subprogram specifications",
       u"CREATE PACKAGE p AUTHID DEFINER IS PRAGMA SERIALLY_REUSABLE ; PRAGMA "
       u"RESTRICT_REFERENCES ( DEFAULT , WNDS , RNDS ) ; PRAGMA RESTRICT_REFERENCES ( f , WNDS "
       u") ; PRAGMA TIMESTAMP ( '2020' ) ; x NUMBER ; PROCEDURE q ( a NUMBER ) ; FUNCTION f "
       u"RETURN NUMBER ; END p ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         auto* pkg = m.Make<TLzPlsql_Package>();
         pkg->CreatePart = CreatePart(m, s, false);
         pkg->CreateKind = 1;
         // PACKAGE is kept in a local and added to the package's tokens only at the end, together
         // with END. Check still requires the walk in source order.
         TSourceToken* package = s.Take(u"PACKAGE");
         pkg->PackageName = Words(m, s, {u"p"});
         pkg->AuthidPart = m.Holder();
         pkg->AuthidPart->TokenSlot1 = s.Take(u"AUTHID");
         pkg->AuthidPart->TokenSlot2 = s.Take(u"DEFINER");
         pkg->IsAsToken = s.Take(u"IS");
         auto* reusable = Pragma(m, s, u"SERIALLY_REUSABLE");
         reusable->TerminatorToken = s.Take(u";");
         auto* defaults = Pragma(m, s, u"RESTRICT_REFERENCES");
         WithTokens(defaults, {s.Take(u"("), s.Take(u"DEFAULT"), s.Take(u",")});
         defaults->Names = NameTokens(m, s, {u"WNDS", u"RNDS"});
         defaults->Tokens->Add(s.Take(u")"));
         defaults->TerminatorToken = s.Take(u";");
         auto* named = Pragma(m, s, u"RESTRICT_REFERENCES");
         named->Tokens->Add(s.Take(u"("));
         // Here the first name is the subprogram f, followed by one restriction.
         named->Names = NameTokens(m, s, {u"f", u"WNDS"});
         named->Tokens->Add(s.Take(u")"));
         named->TerminatorToken = s.Take(u";");
         auto* stamp = Pragma(m, s, u"TIMESTAMP");
         stamp->IsTimestamp = 1;
         WithTokens(stamp, {s.Take(u"("), s.Take(u"'2020'"), s.Take(u")")});
         stamp->TerminatorToken = s.Take(u";");
         auto* x = m.Make<TLzPlsql_VarDecl>();
         x->DeclKind = TLzPlsql_VarDecl::dkVariable;
         x->NameToken = s.Take(u"x");
         x->TypeNode = Words(m, s, {u"NUMBER"});
         x->TerminatorToken = s.Take(u";");
         auto* q = WithTokens(m.Make<TLzPlsql_ProcedureSpec>(), {s.Take(u"PROCEDURE")});
         q->ProcName = Words(m, s, {u"q"});
         TSourceToken* open = s.Take(u"(");
         // The specification's parameter list is built between its brackets, which go into the
         // holder after the parameter is taken.
         q->Params = m.List({Param(m, s, u"a", {}, u"NUMBER")});
         q->ParamPart = m.Holder({open, s.Take(u")")});
         q->TerminatorToken = s.Take(u";");
         auto* f = WithTokens(m.Make<TLzPlsql_ProcedureSpec>(), {s.Take(u"FUNCTION")});
         f->ProcName = Words(m, s, {u"f"});
         // A function specification has no parameter part here, only RETURN and its type before
         // ";".
         f->IsFunction = 1;
         f->ReturnToken = s.Take(u"RETURN");
         f->ReturnType = Words(m, s, {u"NUMBER"});
         f->TerminatorToken = s.Take(u";");
         // The items keep source order, which is also the order their words were taken.
         pkg->PackageItems = m.List({reusable, defaults, named, stamp, x, q, f});
         WithTokens(pkg, {package, s.Take(u"END")});
         pkg->EndNameToken = s.Take(u"p");
         pkg->TerminatorToken = s.Take(u";");
         return pkg;
       }},
      {"body with a procedure, an initialisation part and a handler",
       u"CREATE OR REPLACE PACKAGE BODY p AS PROCEDURE q IS BEGIN y := 2 ; END ; BEGIN x := 1 "
       u"; EXCEPTION WHEN OTHERS THEN z ; END p ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         auto* pkg = m.Make<TLzPlsql_Package>();
         // A package body with a nested procedure, an initialisation part and a handler.
         pkg->CreatePart = CreatePart(m, s, true);
         TSourceToken* package = s.Take(u"PACKAGE");
         // PACKAGE and BODY are kept in locals and added to the package's tokens only at the end.
         TSourceToken* body = s.Take(u"BODY");
         pkg->IsBody = 1;
         pkg->PackageName = Words(m, s, {u"p"});
         pkg->IsAsToken = s.Take(u"AS");
         auto* q = WithTokens(m.Make<TLzPlsql_ProcedureDecl>(), {s.Take(u"PROCEDURE")});
         q->CreateKind = TLzPlsql_ProcedureDecl::ckNested;
         q->ProcName = Words(m, s, {u"q"});
         q->IsAsToken = s.Take(u"IS");
         q->Tokens->Add(s.Take(u"BEGIN"));
         // Takes a name, ":=", a one-word value and ";". It serves both the procedure's statement
         // and the package's initialisation statement.
         auto assign = [&](const char16_t* name, const char16_t* value) {
           auto* target = m.Make<TLzPlsql_ExprLeftSide>();
           target->NameToken = s.Take(name);
           auto* a = WithTokens(m.Make<TLzPlsql_AssignStmt>(), {s.Take(u":=")});
           a->Target = target;
           a->Value = Words(m, s, {value});
           a->TerminatorToken = s.Take(u";");
           return a;
         };
         q->Statements = m.List({assign(u"y", u"2")});
         q->Tokens->Add(s.Take(u"END"));
         // The nested procedure ends with "END ;" and no end name.
         q->TerminatorToken = s.Take(u";");
         pkg->PackageItems = m.List({q});
         // The package's own BEGIN follows its items. It is held in a local and joins the
         // package's tokens at the end.
         TSourceToken* begin = s.Take(u"BEGIN");
         pkg->InitStatements = m.List({assign(u"x", u"1")});
         pkg->ExceptionToken = s.Take(u"EXCEPTION");
         auto* h = WithTokens(m.Make<TLzPlsql_Exceptionhandler>(),
                              {s.Take(u"WHEN"), s.Take(u"OTHERS"), s.Take(u"THEN")});
         h->Statements = m.List({Call(m, s, u"z")});
         pkg->Handlers = m.List({h});
         // The list order here, PACKAGE, END, BODY, BEGIN, differs from their order in the text.
         // Check still requires the walk to give source order.
         WithTokens(pkg, {package, s.Take(u"END"), body, begin});
         pkg->EndNameToken = s.Take(u"p");
         pkg->TerminatorToken = s.Take(u";");
         return pkg;
       }},
      {"body without BEGIN",
       u"CREATE PACKAGE BODY p IS CURSOR c RETURN r IS SELECT a FROM t ; END ;",
       [](Maker& m, Src& s, TLzCustomParser& parser) -> TLz_Node* {
         // A body with one item and no initialisation part: nothing is taken between the cursor's
         // ";" and END.
         auto* pkg = m.Make<TLzPlsql_Package>();
         pkg->CreatePart = CreatePart(m, s, false);
         pkg->CreateKind = 1;
         TSourceToken* package = s.Take(u"PACKAGE");
         TSourceToken* body = s.Take(u"BODY");
         pkg->IsBody = 1;
         pkg->PackageName = Words(m, s, {u"p"});
         pkg->IsAsToken = s.Take(u"IS");
         auto* c = WithTokens(m.Make<TLzPlsql_CursorDecl>(), {s.Take(u"CURSOR")});
         c->NameToken = s.Take(u"c");
         // This cursor has RETURN and a type before IS, and no parameter part.
         c->ReturnToken = s.Take(u"RETURN");
         c->ReturnType = Words(m, s, {u"r"});
         c->IsToken = s.Take(u"IS");
         c->SelectStatement = Embed(parser, s, u"SELECT");
         pkg->PackageItems = m.List({c});
         // PACKAGE, END and BODY go into the package's tokens together, taken at different points
         // as in the text.
         WithTokens(pkg, {package, s.Take(u"END"), body});
         pkg->TerminatorToken = s.Take(u";");
         return pkg;
       }},
  };
  for (const WalkCase& c : cases) Check(c);
}

// An event holder: the keyword (and a second word), with the OR before it when there is one.
TLz_DummyNode* Event(Maker& m, Src& s, bool Or, std::initializer_list<const char16_t*> W) {
  // W must hold at least one word, since the first is taken without a check. Any words past the
  // second are never taken.
  auto* e = m.Holder();
  // The OR before an event is taken first and stored as its separator.
  if (Or) e->SeparatorToken = s.Take(u"OR");
  auto it = W.begin();
  e->TokenSlot1 = s.Take(*it++);
  if (it != W.end()) e->TokenSlot2 = s.Take(*it);
  return e;
}

TLzPlsql_Trigger* TriggerHead(Maker& m, Src& s, bool OrReplace,
                              std::initializer_list<const char16_t*> Timing) {
  // Takes the create prefix, TRIGGER, the name t and one or two timing words. Timing must not be
  // empty.
  auto* t = m.Make<TLzPlsql_Trigger>();
  t->CreatePart = CreatePart(m, s, OrReplace);
  // CreateKind follows the same rule as CreatePart's IntSlot1: 2 with OR REPLACE and 1 without.
  t->CreateKind = OrReplace ? 2 : 1;
  t->TriggerToken = s.Take(u"TRIGGER");
  t->TriggerName = Words(m, s, {u"t"});
  t->TimingPart = m.Holder();
  auto it = Timing.begin();
  t->TimingPart->TokenSlot1 = s.Take(*it++);
  if (it != Timing.end()) t->TimingPart->TokenSlot2 = s.Take(*it);
  return t;
}

TLz_Plsql* TriggerBody(Maker& m, Src& s, TLzPlsql_Trigger* T) {
  // BEGIN, the call and END are taken in separate statements, so their order is fixed. That order
  // would not be guaranteed if the takes were arguments of one call.
  TSourceToken* begin = s.Take(u"BEGIN");
  TLzPlsql_ProcBasicStmt* x = Call(m, s, u"x");
  TSourceToken* end = s.Take(u"END");
  // The body block gets no terminator; the ";" after END goes to the trigger itself.
  T->Body = Block(m, begin, end, nullptr, {x});
  T->TerminatorToken = s.Take(u";");
  return T->Body;
}

TEST_F(PlsqlWalkTest, Triggers) {
  const WalkCase cases[] = {
      {"DML events with UPDATE OF columns, FOR EACH ROW and WHEN",
       u"CREATE TRIGGER t BEFORE INSERT OR UPDATE OF a , b ON emp FOR EACH ROW WHEN ( new.a > 0 "
       u") BEGIN x ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // A DML trigger on emp firing before INSERT OR UPDATE OF two columns, for each row, with
         // a WHEN condition.
         auto* t = TriggerHead(m, s, false, {u"BEFORE"});
         t->EventPart = m.Holder();
         t->EventPart->IntSlot1 = TLzPlsql_Trigger::ekDml;
         auto* insert = Event(m, s, false, {u"INSERT"});
         // UPDATE OF is one event: the OR before it is its separator and the column names are its
         // items.
         auto* update = Event(m, s, true, {u"UPDATE", u"OF"});
         update->Items = NameTokens(m, s, {u"a", u"b"});
         t->EventPart->Items = m.List({insert, update});
         t->EventPart->TokenSlot1 = s.Take(u"ON");
         // The table name follows ON and goes in the event part's first node slot.
         t->EventPart->NodeSlot1 = Words(m, s, {u"emp"});
         auto* row = m.Holder();
         row->TokenSlot1 = s.Take(u"FOR");
         row->TokenSlot2 = s.Take(u"EACH");
         row->TokenSlot3 = s.Take(u"ROW");
         // The FOR EACH ROW holder sits in the event part's third node slot.
         t->EventPart->NodeSlot3 = row;
         t->WhenPart = m.Holder();
         t->WhenPart->TokenSlot1 = s.Take(u"WHEN");
         // The WHEN holder keeps WHEN and both brackets in its token slots and the condition in
         // its node slot.
         t->WhenPart->TokenSlot2 = s.Take(u"(");
         t->WhenPart->NodeSlot1 = Words(m, s, {u"new.a", u">", u"0"});
         t->WhenPart->TokenSlot3 = s.Take(u")");
         TriggerBody(m, s, t);
         return t;
       }},
      {"INSTEAD OF on a nested table column",
       u"CREATE OR REPLACE TRIGGER t INSTEAD OF DELETE ON NESTED TABLE c OF v BEGIN x ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         // INSTEAD OF is a two-word timing; the event is a single DELETE.
         auto* t = TriggerHead(m, s, true, {u"INSTEAD", u"OF"});
         t->EventPart = m.Holder();
         t->EventPart->IntSlot1 = TLzPlsql_Trigger::ekDml;
         t->EventPart->Items = m.List({Event(m, s, false, {u"DELETE"})});
         t->EventPart->TokenSlot1 = s.Take(u"ON");
         // ON NESTED TABLE c OF fill token slots one to five in source order; the view name after
         // OF goes in the node slot.
         t->EventPart->TokenSlot2 = s.Take(u"NESTED");
         t->EventPart->TokenSlot3 = s.Take(u"TABLE");
         t->EventPart->TokenSlot4 = s.Take(u"c");
         t->EventPart->TokenSlot5 = s.Take(u"OF");
         t->EventPart->NodeSlot1 = Words(m, s, {u"v"});
         TriggerBody(m, s, t);
         return t;
       }},
      {"DDL events ON SCHEMA",
       u"CREATE TRIGGER t AFTER CREATE OR ASSOCIATE STATISTICS ON SCHEMA BEGIN x ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         auto* t = TriggerHead(m, s, false, {u"AFTER"});
         t->EventPart = m.Holder();
         // A DDL trigger: CREATE and the two-word ASSOCIATE STATISTICS event, then ON SCHEMA in
         // two token slots.
         t->EventPart->IntSlot1 = TLzPlsql_Trigger::ekDdl;
         auto* create = Event(m, s, false, {u"CREATE"});
         auto* associate = Event(m, s, true, {u"ASSOCIATE", u"STATISTICS"});
         t->EventPart->Items = m.List({create, associate});
         t->EventPart->TokenSlot1 = s.Take(u"ON");
         t->EventPart->TokenSlot2 = s.Take(u"SCHEMA");
         TriggerBody(m, s, t);
         return t;
       }},
      {"database events ON name . SCHEMA",
       u"CREATE TRIGGER t AFTER LOGON OR STARTUP ON s . SCHEMA BEGIN x ; END ;",
       [](Maker& m, Src& s, TLzCustomParser&) -> TLz_Node* {
         auto* t = TriggerHead(m, s, false, {u"AFTER"});
         t->EventPart = m.Holder();
         // A database-event trigger. Its target "s . SCHEMA" fills token slots two to four after
         // ON.
         t->EventPart->IntSlot1 = TLzPlsql_Trigger::ekDatabase;
         auto* logon = Event(m, s, false, {u"LOGON"});
         auto* startup = Event(m, s, true, {u"STARTUP"});
         t->EventPart->Items = m.List({logon, startup});
         t->EventPart->TokenSlot1 = s.Take(u"ON");
         t->EventPart->TokenSlot2 = s.Take(u"s");
         t->EventPart->TokenSlot3 = s.Take(u".");
         t->EventPart->TokenSlot4 = s.Take(u"SCHEMA");
         TriggerBody(m, s, t);
         return t;
       }},
  };
  // Runs every trigger case; a failed assertion ends only the case it occurs in.
  for (const WalkCase& c : cases) Check(c);
}

}  // namespace
}  // namespace qs::plsqltest
