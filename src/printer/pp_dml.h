// Printers of the data-changing statements: INSERT, UPDATE, DELETE and MERGE.
#pragma once

#include <string>

#include "printer/custompp.h"

namespace qs {

// Clause keywords in a padded keyword column, bodies re-indented one column past it.
class TInsertSqlStatementPP : public TCustomPP {
public:
  explicit TInsertSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TInsertSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

class TUpdateSqlStatementPP : public TCustomPP {
public:
  explicit TUpdateSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TUpdateSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

class TDeleteSqlStatementPP : public TCustomPP {
public:
  explicit TDeleteSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TDeleteSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Every MERGE clause on a line of its own in column 0, VALUES under INSERT.
class TMergeSqlStatementPP : public TCustomPP {
public:
  explicit TMergeSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TMergeSqlStatementPP)
  void PrettyText(std::u16string& Text) override;
};

// Puts the four printers into the statements' printer hooks; called by InitPrinters().
void InstallDmlPrinters();

}  // namespace qs
