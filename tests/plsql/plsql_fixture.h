// PL/SQL element trees built by hand, as the PL/SQL grammar's actions would build them: a
// word splitter for the unit's tokens, a parser whose Parse runs a test's tree builder, and
// an embedded statement that counts its own destruction.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "nodes/u_nodes_shared.h"
#include "parsenodes/parsenodes_fixture.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "stmt/stmt_fixture.h"

namespace qs::plsqltest {

using ptest::Nodes;
using ptest::WalkTexts;

// The tokens of a unit: words split at single blanks, with a blank token between words
// (";" is a semicolon token, everything else an identifier). The list owns them.
class Src {
public:
  TSourceTokenList List{true};

  explicit Src(const std::u16string& Text) {
    std::u16string word;
    auto flush = [&] {
      if (word.empty()) return;
      if (List.Count() > 0) Add(u" ");
      Add(word);
      word.clear();
    };
    for (char16_t c : Text) {
      if (c == u' ')
        flush();
      else
        word += c;
    }
    flush();
  }

  // The Occurrence-th (from 0) token with this text.
  TSourceToken* operator()(const std::u16string& Word, int Occurrence = 0) const {
    for (TSourceToken* t : List)
      if (t->Text == Word && Occurrence-- == 0) return t;
    ADD_FAILURE() << "no such word";
    return nullptr;
  }
  // The next token with this text after the last one taken: builders take the words in
  // source order.
  TSourceToken* Take(const std::u16string& Word) {
    for (int32_t i = pos_; i < List.Count(); ++i) {
      if (List.Items(i)->Text == Word) {
        pos_ = i + 1;
        return List.Items(i);
      }
    }
    ADD_FAILURE() << "no such word left";
    return nullptr;
  }
  void Rewind() { pos_ = 0; }
  // The next solid token after T.
  TSourceToken* Next(const TSourceToken* T) const {
    for (int32_t i = List.IndexOf(T) + 1; i < List.Count(); ++i)
      if (List.Items(i)->IsSolid()) return List.Items(i);
    ADD_FAILURE() << "no token after it";
    return nullptr;
  }
  std::vector<std::u16string> Words() const {
    std::vector<std::u16string> v;
    for (TSourceToken* t : List)
      if (t->IsSolid()) v.push_back(t->Text.str());
    return v;
  }
  // The words from First to Last, both included.
  std::vector<std::u16string> Words(const TSourceToken* First, const TSourceToken* Last) const {
    std::vector<std::u16string> v;
    for (int32_t i = List.IndexOf(First); i >= 0 && i <= List.IndexOf(Last); ++i)
      if (List.Items(i)->IsSolid()) v.push_back(List.Items(i)->Text.str());
    return v;
  }
  // Puts the tokens from First to Last (all when none) into a statement's source tokens.
  void Fill(TCustomSqlStatement& Statement, const TSourceToken* First = nullptr,
            const TSourceToken* Last = nullptr) const {
    const int32_t from = First ? List.IndexOf(First) : 0;
    const int32_t to = Last ? List.IndexOf(Last) : List.Count() - 1;
    for (int32_t i = from; i <= to; ++i) Statement.SourceTokens->Add(List.Items(i));
  }

private:
  int32_t pos_ = 0;
  void Add(const std::u16string& Text) {
    TSourceToken* t = stmttest::MakeToken(nullptr, Text);
    t->PosInList = List.Add(t);
    t->OwnerList = &List;
  }
};

// A node walking the given tokens or nodes in order: stands for an expression or type.
class TSeq : public TLz_Node {
public:
  explicit TSeq(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TSeq)
  std::vector<TLzVisitedAbs*> Items;
  void Iterate(TLzVisitorAbs* Visitor) override {
    IterateCompound(Visitor, [&] {
      for (TLzVisitedAbs* i : Items) IterateIf(i, Visitor);
    });
  }
};

// Makes nodes for a test; with a parser they belong to its node list and its statement, as
// the grammar's nodes do.
class Maker {
public:
  explicit Maker(TLzCustomParser* AParser = nullptr) : parser_(AParser) {}

  template <class T>
  T* Make() {
    return parser_ ? parser_->CreateNode<T>() : own_.Make<T>();
  }
  TSeq* Seq(std::initializer_list<TLzVisitedAbs*> Items) {
    auto* s = Make<TSeq>();
    s->Items = Items;
    return s;
  }
  TLz_List* List(std::initializer_list<TLzVisitedAbs*> Items) {
    auto* l = Make<TLz_List>();
    for (TLzVisitedAbs* i : Items) l->Add(i);
    return l;
  }
  TLz_DummyNode* Holder(std::initializer_list<TSourceToken*> Tokens = {}) {
    auto* h = Make<TLz_DummyNode>();
    for (TSourceToken* t : Tokens) h->Tokens->Add(t);
    return h;
  }

private:
  TLzCustomParser* parser_;
  Nodes own_;
};

template <class T>
T* WithTokens(T* Node, std::initializer_list<TSourceToken*> Tokens) {
  for (TSourceToken* t : Tokens) Node->Tokens->Add(t);
  return Node;
}

// BEGIN statements END ;, with an empty declare section unless one is given.
inline TLz_Plsql* Block(Maker& m, TSourceToken* Begin, TSourceToken* End, TSourceToken* Terminator,
                        std::initializer_list<TLzVisitedAbs*> Statements,
                        TLzPlsql_Decl* Decl = nullptr) {
  auto* block = WithTokens(m.Make<TLz_Plsql>(), {Begin, End});
  block->DeclSection = Decl ? Decl : m.Make<TLzPlsql_Decl>();
  block->Statements = m.List(Statements);
  block->TerminatorToken = Terminator;
  return block;
}

// name ; as a call statement.
inline TLzPlsql_ProcBasicStmt* Call(Maker& m, Src& S, const std::u16string& Name) {
  auto* call = m.Make<TLzPlsql_ProcBasicStmt>();
  call->CallExpr = m.Seq({S.Take(Name)});
  call->TerminatorToken = S.Take(u";");
  return call;
}

inline TLzPlsql_SqlStmt* Sql(Maker& m, TCustomSqlStatement* Statement) {
  auto* e = m.Make<TLzPlsql_SqlStmt>();
  e->SqlStatement = Statement;
  return e;
}

// How the next PL/SQL parse goes: the builder makes the tree and returns the root to store.
struct TreeScript {
  std::function<TLz_Node*(TLzCustomParser&)> Build;
  int32_t Result = 0;
  bool Throw = false;
  int32_t Parses = 0;
};
inline TreeScript Tree;

class TreeParser : public TLzCustomParser {
public:
  int32_t Parse() override {
    const int32_t base = TLzCustomParser::Parse();
    ++Tree.Parses;
    if (base < 0) return base;
    if (Tree.Throw) throw EListError(u"grammar failed");
    if (Tree.Build) RootNode = Tree.Build(*this);
    return Tree.Result;
  }
};

// An embedded statement that parses through the scripted SQL parser and counts how many of
// its kind are alive.
class Embedded : public stmttest::ParsedStatement {
public:
  inline static int Alive = 0;
  explicit Embedded(TDbVendor ADbVendor) : ParsedStatement(ADbVendor) { ++Alive; }
  ~Embedded() override { --Alive; }
};

// Makes an embedded statement over the words First to Last, registered in the statement
// being parsed, with the last word as its inner terminator, as the grammar does.
inline Embedded* MakeEmbedded(TLzCustomParser& Parser, const Src& S, TSourceToken* First,
                              TSourceToken* Last) {
  auto* e = new Embedded(Parser.DbVendor);
  Parser.Statement->OwnedObjects.Add(e);
  S.Fill(*e, First, Last);
  if (Last && Last->TokenType == ttSemicolon) e->InnerTerminatorToken = Last;
  return e;
}

// Statement tests: the scripted SQL parser for embedded statements, the tree parser for
// PL/SQL.
class PlsqlTest : public stmttest::StatementTest {
protected:
  void SetUp() override {
    StatementTest::SetUp();
    Tree = TreeScript{};
    Embedded::Alive = 0;
    LzStatementServices.CreatePlsqlParser = [](TDbVendor) -> TLzCustomParser* {
      return new TreeParser;
    };
    saved_ = LzPlsqlServices;
  }
  void TearDown() override {
    LzPlsqlServices = saved_;
    StatementTest::TearDown();
  }

private:
  TLzPlsqlServices saved_;
};

}  // namespace qs::plsqltest
