// Printers of the Transact-SQL statements: the statement wrapper, blocks and control flow,
// routine and trigger definitions, DECLARE, SET, EXECUTE and the short statements.
#pragma once

#include <string>

#include "printer/custompp.h"

namespace qs {

// Fills the Transact-SQL printer hooks of the statement model; called by InitPrinters().
void InstallTsqlPrinters();

// Every printer here is a TCustomPP of its own class with PrettyText as its one operation.
#define QS_TSQL_PRINTER(Name)                                \
  class Name : public TCustomPP {                            \
  public:                                                    \
    explicit Name(TComponent* AOwner) : TCustomPP(AOwner) {} \
    QS_CLASS_NAME(Name)                                      \
    void PrettyText(std::u16string& Text) override;          \
  };

// Node printers.
QS_TSQL_PRINTER(_TMssqlStmtPP)
QS_TSQL_PRINTER(_TMssql_opt_declaration_exprPP)
QS_TSQL_PRINTER(_TMssql_ParameterDeclPP)
QS_TSQL_PRINTER(_TMssql_declare_varPP)

// Statement printers.
QS_TSQL_PRINTER(TMssqlBlockPP)
QS_TSQL_PRINTER(TMssqlIfElsePP)
QS_TSQL_PRINTER(TMssqlCreateProcedurePP)
QS_TSQL_PRINTER(TMssqlCreateFunctionPP)
QS_TSQL_PRINTER(TMssqlCreateTriggerPP)
QS_TSQL_PRINTER(TMssqlDeclarePP)
QS_TSQL_PRINTER(TMssqlSetPP)
QS_TSQL_PRINTER(TMssqlExecutePP)
QS_TSQL_PRINTER(TMssqlReturnPP)
QS_TSQL_PRINTER(TMssqlPrintPP)
QS_TSQL_PRINTER(TMssqlUsePP)
QS_TSQL_PRINTER(TMssqlGoPP)
QS_TSQL_PRINTER(TMssqlFetchPP)
QS_TSQL_PRINTER(TMssqlDummyStmtPP)
QS_TSQL_PRINTER(TMssqlWithasPP)

#undef QS_TSQL_PRINTER

}  // namespace qs
