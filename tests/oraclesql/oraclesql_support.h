// Parses real Oracle text the way a statement does: the Oracle lexer fills a token list, the
// Oracle SQL parser runs over it, and every syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/grammar_support.h"
#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "rtl/exceptions.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/statementmodel.h"

namespace qs::oratest {

using testsupport::AsExpr;
using testsupport::Item;
using testsupport::Narrow;
using testsupport::Report;
using testsupport::TargetExpr;
using testsupport::Text;
using testsupport::Texts;
using testsupport::Where;

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  InitStatementModel();  // grammar actions build expressions through the model's hooks
  return testsupport::TokenizeWith<TLzLexerOracle>(Text);
}

// One statement: its tokens, its parser and what the parse reported.
using Stmt = testsupport::ParsedStatement<TLzLexerOracle, TLzParserOracleSql, dbvOracle>;

}  // namespace qs::oratest
