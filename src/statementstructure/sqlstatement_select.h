// The SELECT statement of every dialect: its analysis of the raw select into the clause model,
// its description text, the clause texts its printer lays out, and its source-order walk.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "statementstructure/sqlstatement.h"

namespace qs {

class TLzCustomExpression;
class TLzOrderByList;
class TLzForUpdate;
class TLzTopClause;
class TlzJoinList;
class TLz_SelectDistinct;
class TLz_SelectStmt;
class TLz_MssqlCompute;
class TLz_SelectLimitClause;
class TLz_MssqlOptionClause;

class TSelectSqlStatement : public TCustomSqlStatement {
public:
  explicit TSelectSqlStatement(TDbVendor ADbVendor);
  ~TSelectSqlStatement() override;
  QS_CLASS_NAME(TSelectSqlStatement)

  TLzCustomExpression* IntoExpr = nullptr;  // Expr_exprlist over the raw INTO list
  TLz_Node* StartWithCondition = nullptr;
  TLz_Node* ConnectByCondition = nullptr;
  TLzCustomExpression* GroupByExpr = nullptr;  // Expr_exprlist over the raw group list
  TLz_Node* HavingCondition = nullptr;
  // Operands of a set operation; they belong to OwnedObjects.
  TSelectSqlStatement* RightStmt = nullptr;
  TSelectSqlStatement* LeftStmt = nullptr;
  TLzOrderByList* OrderByList = nullptr;  // belongs to OwnedObjects
  TLzForUpdate* ForUpdate = nullptr;
  TLz_SelectDistinct* DistinctClause = nullptr;
  TLzTopClause* TopClause = nullptr;
  // The FROM items in source order; the joins are components of the statement. None until
  // the first analysis.
  TlzJoinList* JoinList = nullptr;
  TLz_MssqlCompute* ComputeNode = nullptr;
  TLz_SelectLimitClause* LimitNode = nullptr;
  TLz_MssqlOptionClause* OptionNode = nullptr;
  uint8_t SetOpType = sotNone;  // TLzSetOpType
  // Parentheses around the whole select, and around the body when trailing clauses follow
  // it. Kept across Reset.
  int32_t OuterParenCount = 0;
  int32_t InnerParenCount = 0;
  bool BulkCollect = false;

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void Reset() override;
  int32_t Analyze() override;
  bool HasOwnPlainText() const override { return true; }

  void SetLeftStmt(TSelectSqlStatement* Value) noexcept { LeftStmt = Value; }
  void SetRightStmt(TSelectSqlStatement* Value) noexcept { RightStmt = Value; }
  void SetOrderByList(TLzOrderByList* Value) noexcept { OrderByList = Value; }
  void SetForUpdate(TLzForUpdate* Value) noexcept { ForUpdate = Value; }
  void SetDistinctClause(TLz_SelectDistinct* Value) noexcept { DistinctClause = Value; }
  void SetTopClause(TLzTopClause* Value) noexcept { TopClause = Value; }
  // Points JoinList at another list; the statement still frees only the list it made.
  void SetJoinList(TlzJoinList* Value) noexcept { JoinList = Value; }

  // Clause texts; each is empty when its clause is absent.
  std::u16string GetDistinctText();
  std::u16string GetTopText();
  std::u16string GetFieldsText();
  std::u16string GetFieldsPrettyText();
  std::u16string GetIntoText();
  std::u16string GetFromText();
  std::u16string GetFromPrettyText();
  std::u16string GetStartWithText();
  std::u16string GetConnectByText();
  std::u16string GetGroupByText();
  std::u16string GetGroupByPrettyText();
  std::u16string GetHavingText();
  std::u16string GetOrderByText();
  std::u16string GetLimitText();
  std::u16string GetComputeText();
  std::u16string GetForUpdateText();
  std::u16string GetOptionText();

  // The left operand when it continues a chain of set operations that is walked, printed
  // and freed as one level: this is a set operation without parentheses of its own, and
  // the left operand a set operation too. Otherwise none.
  TSelectSqlStatement* ChainedLeftStmt() const;

  // The raw select RootNode holds, or none.
  TLz_SelectStmt* RawSelect() const noexcept;

  // The clauses that may follow the select body, and where each stands: ParensBefore is
  // how many of the inner ")" the source writes before it.
  enum TTrailingClause : uint8_t { tcOrderBy, tcLimit, tcCompute, tcForUpdate, tcOption };
  struct TTrailingPlace {
    TTrailingClause Clause = tcOrderBy;
    int32_t ParensBefore = 0;
  };
  struct TTrailingPlaces {
    TTrailingPlace Items[5];
    int32_t Count = 0;
    const TTrailingPlace* begin() const noexcept { return Items; }
    const TTrailingPlace* end() const noexcept { return Items + Count; }
  };
  // The trailing clauses the raw select holds, in source order: by their place among the
  // inner ")", and in the order ORDER BY, LIMIT, COMPUTE, FOR UPDATE, OPTION at one place.
  // The printer, the walk and the description text write them so, each ")" between them.
  TTrailingPlaces TrailingClauses() const;

private:
  void AnalyzePlain(TLz_SelectStmt* Raw);
  void AnalyzeSetOperation(TLz_SelectStmt* Raw);
  void AnalyzeSetOperands(TLz_SelectStmt* Raw, TSelectSqlStatement* Left);
  void TakeParenCounts(TLz_SelectStmt* Raw);
  void AnalyzeOrderBy(TLz_SelectStmt* Raw);
  void AnalyzeForUpdate(TLz_SelectStmt* Raw);
  void BuildPlainDescText(std::u16string& T);
  void BuildSetOpDescText(std::u16string& T);
  void AppendSetOpDescText(std::u16string& T);
  // The trailing clauses and the closing parentheses after the body or the right operand.
  void AppendTrailingDescText(std::u16string& T, bool SetOperation);
  void IteratePlain(TLz_SelectStmt* Raw, TLzVisitorAbs* Visitor);
  void IterateTrailing(TLz_SelectStmt* Raw, TLzVisitorAbs* Visitor);

  // JoinList, or the statement's own list made for it on first use.
  TlzJoinList* Joins();
  void FreeEmptiedLists() override;

  TOnDemand<TlzJoinList, false> ownJoinList_;
};

// A sub-select over RawSelect: Statement's dialect and token events, analysed at once, in
// Statement's OwnedObjects. The analysis result is not checked.
TSelectSqlStatement* NewSubSelect(TCustomSqlStatement* Statement, TLz_Node* RawSelect);

// Installs the select model's hooks into the parse engine and the shared nodes; called from
// InitStatementModel.
void InstallSelectModelHooks();

}  // namespace qs
