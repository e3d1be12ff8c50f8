// Printers of the DDL statements: CREATE TABLE (and the table variable declaration), ALTER
// TABLE, ALTER SESSION, DROP TABLE, CREATE VIEW, CREATE INDEX, DROP VIEW, DROP INDEX, and the
// REFERENCES clause of a constraint.
#pragma once

#include <string>
#include <vector>

#include "printer/custompp.h"
#include "statementstructure/sqlstatement_clauses.h"

namespace qs {

// The columns and table constraints of a table in the order they were written: the columns
// aligned and separated as the column-list options say, each constraint on a line of its own.
std::u16string TableElementsText(const std::vector<TTableElement>& Elements);

class TCreateTableSqlStatementPP : public TCustomPP {
public:
  explicit TCreateTableSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TCreateTableSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Prints the REFERENCES clause exactly as written.
class TLzConstraintRefClausePP : public TCustomPP {
public:
  explicit TLzConstraintRefClausePP(TComponent* AOwner);
  QS_CLASS_NAME(TLzConstraintRefClausePP)
  void PrettyText(std::u16string& Text) override;
};

class TAlterTableStatementPP : public TCustomPP {
public:
  explicit TAlterTableStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TAlterTableStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// ALTER SESSION prints as written.
class TAlterSessionStatementPP : public TCustomPP {
public:
  explicit TAlterSessionStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TAlterSessionStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Rebuilt on one line for MySQL; as written for every other dialect.
class TDropTableSqlStatementPP : public TCustomPP {
public:
  explicit TDropTableSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TDropTableSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

class TCreateViewSqlStatementPP : public TCustomPP {
public:
  explicit TCreateViewSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TCreateViewSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

class TCreateIndexSqlStatementPP : public TCustomPP {
public:
  explicit TCreateIndexSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TCreateIndexSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// DROP VIEW and DROP INDEX: fixed lower-case words around the object name.
class TDropViewSqlStatementPP : public TCustomPP {
public:
  explicit TDropViewSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TDropViewSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

class TDropIndexSqlStatementPP : public TCustomPP {
public:
  explicit TDropIndexSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TDropIndexSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Puts these printers into the DDL statements' and the reference clause's printer hooks; called by InitPrinters().
void InstallDdlPrinters();

}  // namespace qs
