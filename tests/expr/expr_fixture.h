// Hand-built expression trees over the shared node fixtures.
#pragma once

#include <initializer_list>
#include <string>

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

// The tokens of one source text and the nodes built over them; the nodes go first, as a
// parser's node list goes before the facade's token list. Every token gets a code other than
// end of input, as a lexer gives it.
struct TokenTree {
  explicit TokenTree(const std::u16string& Source) : T(Source) {
    for (TSourceToken* t : T.List)
      if (t->TokenCode == 0) t->TokenCode = t->IsSolid() ? tkIdentifier : tkWhitespace;
  }
  Tokens T;
  Nodes N;

  TSourceToken* operator[](int n) const { return T[n]; }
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
