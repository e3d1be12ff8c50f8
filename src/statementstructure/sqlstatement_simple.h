// The statements kept as text (unknown statements, SQL*Plus commands, ALTER SESSION, and the
// transaction and call statements found inside PL/SQL), and the ordered statement list.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/objectlist.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

// Statements kept as text: nothing to parse, analysed as soon as they have their tokens.
class TUnknownSqlStatement : public TCustomSqlStatement {
public:
  explicit TUnknownSqlStatement(TDbVendor ADbVendor);
  ~TUnknownSqlStatement() override;
  QS_CLASS_NAME(TUnknownSqlStatement)

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  int32_t Parse() override;
  int32_t Analyze() override;
};

// A SQL*Plus command line.
class TSqlplusCmdStatement : public TCustomSqlStatement {
public:
  explicit TSqlplusCmdStatement(TDbVendor ADbVendor);
  ~TSqlplusCmdStatement() override;
  QS_CLASS_NAME(TSqlplusCmdStatement)

  // Its printer comes from the PL/SQL services, with the other printers of Oracle scripts.
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  void GetTextWithoutTerminator(std::u16string& Text) override;
  int32_t Parse() override;
  int32_t Analyze() override;
};

class TAlterSessionStatement : public TCustomSqlStatement {
public:
  explicit TAlterSessionStatement(TDbVendor ADbVendor);
  ~TAlterSessionStatement() override;
  QS_CLASS_NAME(TAlterSessionStatement)

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  int32_t Parse() override;
};

// The transaction and call statements the PL/SQL grammar finds inside PL/SQL.
class TCommitSqlStatement : public TCustomSqlStatement {
public:
  explicit TCommitSqlStatement(TDbVendor ADbVendor);
  ~TCommitSqlStatement() override;
  QS_CLASS_NAME(TCommitSqlStatement)

  void BuildDescSqlText() override;
  int32_t Analyze() override;
};

class TRollbackSqlStatement : public TCustomSqlStatement {
public:
  explicit TRollbackSqlStatement(TDbVendor ADbVendor);
  ~TRollbackSqlStatement() override;
  QS_CLASS_NAME(TRollbackSqlStatement)

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  int32_t Analyze() override;
};

class TSavepointSqlStatement : public TCustomSqlStatement {
public:
  explicit TSavepointSqlStatement(TDbVendor ADbVendor);
  ~TSavepointSqlStatement() override;
  QS_CLASS_NAME(TSavepointSqlStatement)

  void CreatePrinter() override;
  void BuildDescSqlText() override;
  int32_t Analyze() override;
};

class TSetTranscationSqlStatement : public TSavepointSqlStatement {
public:
  explicit TSetTranscationSqlStatement(TDbVendor ADbVendor);
  ~TSetTranscationSqlStatement() override;
  QS_CLASS_NAME(TSetTranscationSqlStatement)
};

class TLockTableSqlStatement : public TSavepointSqlStatement {
public:
  explicit TLockTableSqlStatement(TDbVendor ADbVendor);
  ~TLockTableSqlStatement() override;
  QS_CLASS_NAME(TLockTableSqlStatement)
};

class TOracleCallSqlStatement : public TSavepointSqlStatement {
public:
  explicit TOracleCallSqlStatement(TDbVendor ADbVendor);
  ~TOracleCallSqlStatement() override;
  QS_CLASS_NAME(TOracleCallSqlStatement)

  void BuildDescSqlText() override;
};

// The ordered statements of one request, or of a compound statement's body.
class TLzStatementList : public TLzVisitedAbs {
public:
  explicit TLzStatementList(bool AOwnsObjects);
  ~TLzStatementList() override;
  QS_CLASS_NAME(TLzStatementList)

  int32_t Add(TCustomSqlStatement* Statement) { return items_.Add(Statement); }
  void Insert(int32_t Index, TCustomSqlStatement* Statement) { items_.Insert(Index, Statement); }
  // Empties the list; an owning list frees its statements.
  void Clear() { items_.Clear(); }
  int32_t Count() const noexcept { return items_.Count(); }
  TCustomSqlStatement* Items(int32_t Index) const { return items_.Items(Index); }
  bool OwnsObjects() const noexcept { return items_.OwnsObjects(); }

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TCustomSqlStatement> items_;
};

}  // namespace qs
