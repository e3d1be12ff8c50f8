// Hand-built raw selects, as the grammar actions would build them, for the select statement
// and its clause model.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "expr/expr_fixture.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/statementmodel.h"

namespace qs::ptest {

// Installs the statement model's hooks and a binder that records what it was asked to bind;
// puts every service table back afterwards.
class ModelGuard {
public:
  ModelGuard()
      : statements_(LzStatementServices),
        hooks_(LzStatementModelHooks),
        selectServices_(LzSelectModelServices) {
    InstallSelectModelHooks();
    LzStatementServices.CreateSqlParser = nullptr;
    LzStatementServices.CreatePlsqlParser = nullptr;
    Bound().clear();
    LzStatementServices.BindFieldsInExpr = [](TCustomSqlStatement*, TLz_Node* Expr) {
      Bound().push_back(Expr);
    };
  }
  ~ModelGuard() {
    LzStatementServices = statements_;
    LzStatementModelHooks = hooks_;
    LzSelectModelServices = selectServices_;
  }
  static std::vector<TLz_Node*>& Bound() {
    static std::vector<TLz_Node*> bound;
    return bound;
  }
  static bool WasBound(TLz_Node* Expr) {
    for (TLz_Node* e : Bound())
      if (e == Expr) return true;
    return false;
  }

private:
  OptionsGuard options_;  // node services and options
  TLzStatementServices statements_;
  TLzStatementModelHooks hooks_;
  TLzSelectModelServices selectServices_;
};

// A column reference: an Expr_Attr expression over a qualified name.
inline TLzCustomExpression* Name(Nodes& n, TSourceToken* Head, TSourceToken* FirstSeparator = nullptr,
                                 std::initializer_list<TSourceToken*> Parts = {}) {
  return Expr(n, Expr_Attr, n.Attr(Head, FirstSeparator, Parts));
}

inline TLz_AliasClause* Alias(Nodes& n, TSourceToken* NameToken, TSourceToken* AsToken = nullptr) {
  auto* a = n.Make<TLz_AliasClause>();
  a->AliasToken = NameToken;
  if (AsToken) {
    a->AsToken = AsToken;
    a->HasAs = 1;
  }
  return a;
}

inline TLz_ResTarget* Target(Nodes& n, TLz_Node* Value, TLz_AliasClause* AliasClause = nullptr,
                             TSourceToken* Separator = nullptr) {
  auto* t = n.Make<TLz_ResTarget>();
  t->Expression = Value;
  t->AliasClause = AliasClause;
  t->AsWritten = AliasClause ? 1 : 0;
  t->SeparatorToken = Separator;
  return t;
}

inline TLz_TableRef* TableRef(Nodes& n, TLz_Node* Item, TLz_AliasClause* AliasClause = nullptr,
                              TSourceToken* Separator = nullptr) {
  auto* r = n.Make<TLz_TableRef>();
  r->TableItem = Item;
  r->AliasClause = AliasClause;
  r->SeparatorToken = Separator;
  return r;
}

inline TLz_DummyNode* Holder(Nodes& n, std::initializer_list<TSourceToken*> Words) {
  auto* h = n.Make<TLz_DummyNode>();
  AddTokens(h, Words);
  return h;
}

inline TLz_List* ListOf(Nodes& n, std::initializer_list<TLzVisitedAbs*> Items) { return n.List(Items); }

// A raw select whose only token is its SELECT keyword.
inline TLz_SelectStmt* RawSelect(Nodes& n, TSourceToken* SelectToken) {
  auto* s = n.Make<TLz_SelectStmt>();
  s->SelectToken = SelectToken;
  s->Tokens->Add(SelectToken);
  return s;
}

// Puts Count pairs of parentheses around a raw select as the grammar does: "(" at 0, ")" at
// twice the pairs so far.
inline void Parenthesise(TLz_SelectStmt* s, TSourceToken* Open, TSourceToken* Close) {
  const int32_t n = s->OuterParenCount + s->InnerParenCount;
  s->Tokens->Insert(0, Open);
  s->Tokens->Insert(2 * (n + 1) - 1, Close);
  ++s->OuterParenCount;
}

// A raw join; Words are its own tokens (JOIN, or CROSS JOIN).
inline TLz_JoinExpr* Join(Nodes& n, uint8_t Type, TLz_Node* Left, TLz_Node* Right,
                          std::initializer_list<TSourceToken*> Words) {
  auto* j = n.Make<TLz_JoinExpr>();
  j->JoinType = Type;
  j->LeftItem = Left;
  j->RightItem = Right;
  AddTokens(j, Words);
  return j;
}

inline TLz_joinqual* On(Nodes& n, TSourceToken* OnWord, TLz_Node* Condition) {
  auto* q = n.Make<TLz_joinqual>();
  q->QualKind = 2;
  q->OnCondition = Condition;
  AddTokens(q, {OnWord});
  return q;
}

// A parenthesised join around Inner, with its "(" and ")".
inline TLz_JoinExpr* Nested(Nodes& n, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close,
                            TLz_AliasClause* AliasClause = nullptr) {
  auto* j = Join(n, jetNested, Inner, nullptr, {Open, Close});
  j->AliasClause = AliasClause;
  return j;
}

inline std::u16string Plain(TLz_Node* Node) {
  std::u16string s = u"(untouched)";
  Node->AsText(s);
  return s;
}

}  // namespace qs::ptest
