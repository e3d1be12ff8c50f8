// Hand-built PL/SQL element trees for the printer tests: words whose upper-case ones are
// keywords, stand-ins for expressions, types and embedded statements with a fixed printed
// text, and a test base with every printer installed and the options restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nodes/fmtopt.h"
#include "nodes/u_nodes_shared.h"
#include "plsql/plsql_fixture.h"
#include "printer/printers.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_stmt.h"

namespace qs::pptest {

using plsqltest::Maker;
using plsqltest::WithTokens;

// Text with every "\n" turned into CR LF, so that expectations read as the layout.
inline std::u16string L(const std::u16string& Text) {
  std::u16string s;
  for (char16_t c : Text) {
    if (c == u'\n') s += u'\r';
    s += c;
  }
  return s;
}

// The unit's words as tokens; the ones written in upper case are keywords, so that the case
// options treat keywords and names apart.
class Words : public plsqltest::Src {
public:
  explicit Words(const std::u16string& Text) : Src(Text) {
    for (TSourceToken* t : List) {
      bool upper = false;
      bool lower = false;
      for (char16_t c : t->Text) {
        upper = upper || (c >= u'A' && c <= u'Z');
        lower = lower || (c >= u'a' && c <= u'z');
      }
      if (upper && !lower && t->TokenType == ttIdentifier) t->TokenType = ttKeyword;
    }
  }
};

// Stands for a node printed by another printer (an expression, a name, a data type).
class TStub : public TLz_Node {
public:
  explicit TStub(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TStub)
  std::u16string Out;
  void PrettyText(std::u16string& Text) override { Text = Out; }
};

inline TStub* Stub(Maker& m, const std::u16string& Out, TSourceToken* Separator = nullptr) {
  auto* s = m.Make<TStub>();
  s->Out = L(Out);
  s->SeparatorToken = Separator;
  return s;
}

// target := value ; over the next words of the unit.
inline TLzPlsql_AssignStmt* Assign(Maker& m, Words& s, const std::u16string& Target,
                                   const std::u16string& Value) {
  auto* left = m.Make<TLzPlsql_ExprLeftSide>();
  left->NameToken = s.Take(Target);
  auto* a = WithTokens(m.Make<TLzPlsql_AssignStmt>(), {s.Take(u":=")});
  a->Target = left;
  a->Value = Stub(m, Value);
  a->TerminatorToken = s.Take(u";");
  return a;
}

// NULL ;
inline TLzPlsql_NullStmt* NullStmt(Maker& m, Words& s) {
  auto* n = WithTokens(m.Make<TLzPlsql_NullStmt>(), {s.Take(u"NULL")});
  n->TerminatorToken = s.Take(u";");
  return n;
}

// An embedded statement with a fixed formatted text; one that does not parse prints nothing
// of its own, as a failed statement printer does.
class TStubStatement : public TCustomSqlStatement {
public:
  TStubStatement(const std::u16string& Out, bool Parses)
      : TCustomSqlStatement(dbvOracle), out_(L(Out)), parses_(Parses) {}
  QS_CLASS_NAME(TStubStatement)
  void BuildDescSqlText() override {}
  int32_t Parse() override {
    RootNode = parses_ ? &root_ : nullptr;
    return parses_ ? 0 : 1;
  }
  int32_t Analyze() override { return 0; }
  // As a statement printer: parsed and analysed first, nothing when that fails.
  void PrettyText(std::u16string& Text) override {
    if (!Analyzed) ParseAndAnalyze(false);
    Text = Analyzed ? out_ : u"";
  }

private:
  std::u16string out_;
  bool parses_;
  TLz_Node root_;
};

// Every printer installed, the options back to their defaults after each test.
class PpTest : public plsqltest::PlsqlTest {
protected:
  void SetUp() override {
    PlsqlTest::SetUp();
    saved_ = *GlobalFmtOpt;
    InitPrinters();
  }
  void TearDown() override {
    *GlobalFmtOpt = saved_;
    PlsqlTest::TearDown();
  }

  // The element's printed text.
  static std::u16string Print(TLz_Node* Node) { return NodePrettyText(Node); }

private:
  TLzFmtOpt saved_;
};

}  // namespace qs::pptest
