// Hand-built raw INSERT, UPDATE, DELETE and MERGE trees, as the grammar actions would build
// them over a small token list, and recorders for the statements' events.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "parse/mssql/mssqlsqlstatement.h"
#include "select/select_fixture.h"
#include "statementstructure/sqlstatement_dml.h"

namespace qs::ptest {

// The statement model with a recording binder (ModelGuard), options fixed for the test, and
// the printer and Transact-SQL service tables put back afterwards.
class DmlGuard {
public:
  DmlGuard() : dml_(LzDmlServices), mssql_(LzMssqlServices) {}
  ~DmlGuard() {
    LzDmlServices = dml_;
    LzMssqlServices = mssql_;
  }

private:
  TLzDmlServices dml_;
  TLzMssqlServices mssql_;
  ModelGuard model_;
};

// A token tree with the builders of the DML tests.
struct Tree : TokenTree {
  using TokenTree::TokenTree;

  TLzCustomExpression* Col(int n) { return Name(N, T[n]); }
  // Left op Right over three consecutive solid tokens starting at n.
  TLzCustomExpression* Compare(int n) {
    return Expr(N, Expr_Comparison, Col(n), T[n + 1], Col(n + 2));
  }
  TLz_TableRef* Table(int n, TSourceToken* Separator = nullptr) {
    return TableRef(N, N.Attr(T[n]), nullptr, Separator);
  }
  TLz_DummyNode* Words(std::initializer_list<TSourceToken*> Words) { return Holder(N, Words); }
};

// What a statement's table and field events saw.
struct EventLog {
  std::vector<TLzTable*> Tables;
  std::vector<TLzField*> Fields;

  void Attach(TCustomSqlStatement& S) {
    S.OnStatementTable = [this](TComponent*, TCustomSqlStatement*, TLzTable* Table) {
      Tables.push_back(Table);
    };
    S.OnStatementField = [this](TComponent*, TCustomSqlStatement*, TLzField* Field) {
      Fields.push_back(Field);
    };
  }
};

// A binder that fails, to stop an analysis half-way.
inline void FailingBinder() {
  LzStatementServices.BindFieldsInExpr = [](TCustomSqlStatement*, TLz_Node*) {
    throw Exception(u"binder failed");
  };
}

// The raw texts of the solid tokens of the statement's walk.
inline std::vector<std::u16string> SolidWalk(TLzVisitedAbs* Obj) {
  std::vector<std::u16string> v;
  for (const std::u16string& s : WalkTexts(Obj))
    if (!s.empty() && s[0] > u' ') v.push_back(s);
  return v;
}

inline std::u16string Desc(TCustomSqlStatement& S) { return S.GetDescSqlText(); }

}  // namespace qs::ptest
