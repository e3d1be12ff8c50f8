// The library's dialect for a generated script's dialect.
#pragma once

#include "gen/sqlgen.h"
#include "nodes/lzhelpers.h"

namespace qs::benchgen {

inline TDbVendor VendorOf(Dialect D) {
  switch (D) {
    case Dialect::Mssql: return dbvMssql;
    case Dialect::Oracle: return dbvOracle;
    case Dialect::MySQL: return dbvMysql;
    case Dialect::Msaccess: return dbvMsaccess;
    case Dialect::Generic: return dbvGeneric;
  }
  return dbvMssql;
}

}  // namespace qs::benchgen
