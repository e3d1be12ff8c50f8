// Hand-built Transact-SQL trees: the nodes a grammar action would make over a small token
// list, wrappers around them, and a visitor that records the whole walk.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "expr/expr_fixture.h"
#include "nodes/u_nodes_constraints.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "parse/mssql/mssqlsqlstatement_statements.h"

namespace qs::ptest {

// Puts the Transact-SQL services back after a test that installs its own.
class MssqlServicesGuard {
public:
  MssqlServicesGuard() : saved_(LzMssqlServices) {}
  ~MssqlServicesGuard() { LzMssqlServices = saved_; }

private:
  TLzMssqlServices saved_;
};

// A token tree with the builders of the Transact-SQL tests.
struct Tree : TokenTree {
  using TokenTree::TokenTree;

  template <class T>
  T* Make(std::initializer_list<TSourceToken*> OwnTokens = {}) {
    T* node = N.Make<T>();
    for (TSourceToken* t : OwnTokens) node->Tokens->Add(t);
    return node;
  }
  _TMssqlStmt* Wrap(TLz_Node* Node) {
    auto* w = N.Make<_TMssqlStmt>();
    w->StmtNode = Node;
    return w;
  }
  // A wrapper around a node, analysed; the statement it made.
  template <class S = TCustomSqlStatement>
  S* Analyzed(TLz_Node* Node) {
    _TMssqlStmt* w = Wrap(Node);
    w->Analyze();
    return dynamic_cast<S*>(w->SqlStatement.get());
  }
  // A kept statement of the given kind; AddRaw gives it raw tokens.
  _TMssqlDummyStmt* Dummy(TLzNodeKind Kind, std::initializer_list<TSourceToken*> OwnTokens = {}) {
    auto* d = Make<_TMssqlDummyStmt>(OwnTokens);
    d->NodeKind = Kind;
    return d;
  }
  // Tokens FromIndex..ToIndex of the whole list, whitespace and comments included.
  void AddRaw(_TMssqlDummyStmt* Node, int32_t FromIndex, int32_t ToIndex) {
    for (int32_t i = FromIndex; i <= ToIndex; ++i) Node->RawTokens->Add(T.List.Items(i));
  }
  TLz_DummyNode* Holder(std::initializer_list<TSourceToken*> OwnTokens = {}) {
    return Make<TLz_DummyNode>(OwnTokens);
  }
  TLz_TypeName* Type(TSourceToken* Name) {
    auto* t = N.Make<TLz_TypeName>();
    t->NameToken = Name;
    return t;
  }
  // A raw select of one result column: SELECT column.
  TLz_SelectStmt* Select(TSourceToken* SelectToken, TSourceToken* Column) {
    auto* target = N.Make<TLz_ResTarget>();
    target->Expression = Expr(N, Expr_Ident, N.Ident(Column));
    auto* s = N.Make<TLz_SelectStmt>();
    s->SelectToken = SelectToken;
    s->Tokens->Add(SelectToken);
    s->TargetList = N.List({target});
    return s;
  }
};

// Records a walk: "<Class" for the pre-visit and ">Class" for the post-visit of anything but
// a token, the text of every token visited, and "!Class" for any other object visited.
class WalkRecorder : public TLzVisitorAbs {
public:
  std::vector<std::u16string> Log;
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (!dynamic_cast<TSourceToken*>(Obj)) Log.push_back(u"<" + std::u16string(Obj->ClassName()));
  }
  void PostVisit(TLzVisitedAbs* Obj) override {
    if (!dynamic_cast<TSourceToken*>(Obj)) Log.push_back(u">" + std::u16string(Obj->ClassName()));
  }
  void Visit(TLzVisitedAbs* Obj) override {
    TLzVisitorAbs::Visit(Obj);
    if (auto* t = dynamic_cast<TSourceToken*>(Obj))
      Log.push_back(t->Text.str());
    else
      Log.push_back(u"!" + std::u16string(Obj->ClassName()));
  }
};

using Texts = std::vector<std::u16string>;

}  // namespace qs::ptest
