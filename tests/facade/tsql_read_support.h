// Transact-SQL formatted in MSSQL and Generic and read back by SQL Server's and its client
// tools' rules (mssql_read.h), apart from our lexer.
#pragma once

#include <string>
#include <vector>

#include "facade_noloss_support.h"
#include "mssql_read.h"

namespace qs::facadetest {

// The default layout and those that move line ends, folding to lines of one unit too.
inline const std::vector<Options>& TsqlLayouts() {
  static const std::vector<Options> sets = DefaultAndLineLayouts({FoldedToOneUnit()});
  return sets;
}

// Valid: Transact-SQL that formats without error; MssqlOnly: Generic refuses it.
enum class TsqlInput { Valid, MssqlOnly, Invalid };

// Sql, in MSSQL and Generic and each of Sets, means to SQL Server what it meant; valid
// Transact-SQL formats without error, and the output formats to itself.
inline void ExpectReadAsMssqlReadsIt(const std::u16string& Sql, TsqlInput Kind = TsqlInput::Valid,
                                     const std::vector<Options>& Sets = TsqlLayouts()) {
  FmtOptGuard guard;
  for (TDbVendor dialect : {dbvMssql, dbvGeneric}) {
    const bool valid = Kind == TsqlInput::Valid || (Kind == TsqlInput::MssqlOnly && dialect == dbvMssql);
    for (const Options& layout : Sets) {
      SCOPED_TRACE(std::string(dialect == dbvMssql ? "mssql " : "generic ") + layout.Name);
      SCOPED_TRACE("input: " + Shown(Sql));
      ExpectReadAlikeAndStable(dialect, layout, Sql, ReadsAsMssqlDoes, valid ? 0 : -1);
    }
  }
}

}  // namespace qs::facadetest
