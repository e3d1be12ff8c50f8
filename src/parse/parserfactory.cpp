/*
 * Picks the concrete lexer and parser classes for the factory's dialect. Each object it builds
 * goes to the caller through a unique_ptr. It also registers the two parser builders in
 * LzStatementServices as plain callbacks.
 */
#include "parse/parserfactory.h"

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "parse/msaccess/lzparsemsaccess.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/mysql/lzparsemysql.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "parse/plsql/lzparseoracleplsql.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

// Oracle, MySQL and MS Access get lexers of their own. Any other value, MSSQL included, falls to
// the default branch and gets the MSSQL lexer.
std::unique_ptr<TLzCustomLexer> TLzParserFactory::CreateLexer() const {
  switch (DbVendor) {
    case dbvOracle:
      return std::make_unique<TLzLexerOracle>();
    case dbvMysql:
      return std::make_unique<TLzLexerMySQL>();
    case dbvMsaccess:
      return std::make_unique<TLzLexerMsaccess>();
    default:
      return std::make_unique<TLzLexerMssql>();
  }
}

std::unique_ptr<TLzCustomParser> TLzParserFactory::CreateSqlParser() const {
  switch (DbVendor) {
    case dbvMsaccess:
      return std::make_unique<TLzParserMsaccessSql>();
    case dbvMysql:
      return std::make_unique<TLzParserMySQLSql>();
    case dbvOracle:
      return std::make_unique<TLzParserOracleSql>();
    default:
      return std::make_unique<TLzParserMssqlSql>();
  }
}

// Returns null for every dialect but Oracle, so callers of the CreatePlsqlParser service must
// handle a null parser.
std::unique_ptr<TLzCustomParser> TLzParserFactory::CreatePlsqlParser() const {
  if (DbVendor == dbvOracle) return std::make_unique<TLzParserOraclePlsql>();
  return nullptr;
}

void InstallParserFactory() {
  // release() passes the raw pointer and its ownership to whoever calls the callback. The
  // temporary factory only lives for the statement.
  LzStatementServices.CreateSqlParser = [](TDbVendor DbVendor) -> TLzCustomParser* {
    return TLzParserFactory(DbVendor).CreateSqlParser().release();
  };
  LzStatementServices.CreatePlsqlParser = [](TDbVendor DbVendor) -> TLzCustomParser* {
    return TLzParserFactory(DbVendor).CreatePlsqlParser().release();
  };
}

}  // namespace qs
