// Hand-built expression trees over the shared node fixtures.
#pragma once

#include <initializer_list>

#include "parsenodes/parsenodes_fixture.h"
#include "statementstructure/lzexpression.h"

namespace qs::ptest {

// Puts the expression services back after a test that installs its own.
class ServicesGuard {
public:
  ServicesGuard() : saved_(LzExpressionServices) {}
  ~ServicesGuard() { LzExpressionServices = saved_; }

private:
  TLzExpressionServices saved_;
};

inline TLzCustomExpression* Expr(Nodes& n, TLzOpType kind, TLz_Node* left = nullptr,
                                 TSourceToken* op = nullptr, TLz_Node* right = nullptr) {
  auto* e = n.Make<TLzCustomExpression>();
  e->ExprType = kind;
  e->Operand = left;
  e->OperatorToken = op;
  e->RightOperand = right;
  return e;
}

inline void AddTokens(TLz_Node* node, std::initializer_list<TSourceToken*> tokens) {
  for (TSourceToken* t : tokens) node->Tokens->Add(t);
}

// An expression whose plain and formatted text is Text (its override).
inline TLzCustomExpression* TextExpr(Nodes& n, const std::u16string& Text) {
  auto* e = Expr(n, Expr_Other);
  e->OverrideText = Text;
  return e;
}

}  // namespace qs::ptest
