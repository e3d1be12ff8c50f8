// Statements and nodes for the visitor and program-text tests: a statement whose walk,
// type and formatted text a test decides, a node that walks a given row of children, and
// token lists whose ";" and "." have their own kinds and every token its code.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "nodes/lzhelpers.h"
#include "select/select_fixture.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_progtext.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/visitors.h"

namespace qs::vtest {

using ptest::Nodes;

// A lexed text whose tokens carry the codes and kinds a dialect lexer gives them: words in
// upper case are keywords (code 300), ";" and "." have their own kinds.
class Lexed : public ptest::Tokens {
public:
  explicit Lexed(const std::u16string& Source) : ptest::Tokens(Source) {
    for (TSourceToken* t : List) {
      if (t->Text == u";") t->TokenType = ttSemicolon;
      if (t->Text == u".") t->TokenType = ttPeriod;
      t->TokenCode = CodeOf(t);
    }
  }

private:
  static int32_t CodeOf(const TSourceToken* t) {
    switch (t->TokenType) {
      case ttWhitespace: return tkWhitespace;
      case ttNewline: return tkNewline;
      case ttBlockComment: return tkBlockComment;
      case ttLineComment: return tkLineComment;
      case ttString: return tkString;
      case ttNumber: return tkInteger;
      case ttIdentifier: return tkIdentifier;
      case ttKeyword: return 300;
      case ttBindVar: return tkBindVar;
      case ttSqlVar: return tkSqlVar;
      default: return t->Text.empty() ? 0 : t->Text[0];
    }
  }
};

// A statement of the given type. With Children it walks them as one compound object (pre-
// and post-visited, as statements with a model are); without, it walks its source tokens.
// With HasFormatted its formatted text is Formatted.
class TestStatement : public TCustomSqlStatement {
public:
  explicit TestStatement(TSqlStatementType Type = sstUnknown)
      : TCustomSqlStatement(dbvOracle) {
    SqlStatementType = Type;
  }
  QS_CLASS_NAME(TestStatement)

  std::vector<TLzVisitedAbs*> Children;
  bool HasFormatted = false;
  std::u16string Formatted;

  void BuildDescSqlText() override { DescSqlText = u"test statement"; }
  void PrettyText(std::u16string& Text) override {
    if (HasFormatted)
      Text = Formatted;
    else
      TCustomSqlStatement::PrettyText(Text);
  }
  void Iterate(TLzVisitorAbs* Visitor) override {
    if (Children.empty()) {
      TCustomSqlStatement::Iterate(Visitor);
      return;
    }
    IterateCompound(Visitor, [&] {
      for (TLzVisitedAbs* c : Children) c->Iterate(Visitor);
    });
  }
  void SetSource(const ptest::Tokens& T) {
    for (TSourceToken* t : T.List) SourceTokens->Add(t);
  }
};

// A node that walks its children in order.
class TRow : public TLz_Node {
public:
  explicit TRow(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TRow)
  std::vector<TLzVisitedAbs*> Children;
  void Iterate(TLzVisitorAbs* Visitor) override {
    IterateCompound(Visitor, [&] {
      for (TLzVisitedAbs* c : Children) c->Iterate(Visitor);
    });
  }
};

inline TRow* Row(Nodes& n, std::initializer_list<TLzVisitedAbs*> Children) {
  TRow* r = n.Make<TRow>();
  r->Children = Children;
  return r;
}

// The select model's hooks and the visitors' own hooks installed; every service table they
// touch is put back afterwards.
class HooksGuard {
public:
  HooksGuard() : plsql_(LzPlsqlServices) { InstallVisitorHooks(); }
  ~HooksGuard() { LzPlsqlServices = plsql_; }

private:
  ptest::ModelGuard model_;
  TLzPlsqlServices plsql_;
};

// Puts the program-text services back after a test that installs its own.
class ProgramTextGuard {
public:
  ProgramTextGuard() : saved_(LzProgramTextServices) {}
  ~ProgramTextGuard() { LzProgramTextServices = saved_; }

private:
  TLzProgramTextServices saved_;
};

}  // namespace qs::vtest
