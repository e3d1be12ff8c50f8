// Maps a dialect to the lexer and the parsers that serve it. Only MSSQL, Oracle, MySQL and
// MS Access have a lexer and grammar of their own; every other dialect uses MSSQL's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/lzhelpers.h"

namespace qs {

class TLzCustomLexer;
class TLzCustomParser;

class TLzParserFactory {
public:
  explicit TLzParserFactory(TDbVendor ADbVendor) noexcept : DbVendor(ADbVendor) {}

  TDbVendor DbVendor;

  // Each call makes a new object that belongs to the caller. The factory does not set the
  // dialect of what it makes.
  std::unique_ptr<TLzCustomLexer> CreateLexer() const;
  // The dialect's SQL parser; none while the dialect's grammar is not built yet.
  std::unique_ptr<TLzCustomParser> CreateSqlParser() const;
  // Oracle's PL/SQL parser; none for every other dialect.
  std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const;
};

// LookupOracleKeyword, which the statement splitter also needs, lives with the Oracle lexer.

// Installs the factory's parsers into the statement services, so that statements parse
// their own tokens; InitStatementModel calls it.
void InstallParserFactory();

}  // namespace qs
