// Parses real PL/SQL text the way a PL/SQL statement does: the Oracle lexer fills a token
// list and the PL/SQL parser runs over it on behalf of a PL/SQL statement, which owns the SQL
// statements carved out of the unit. Every syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/grammar_support.h"
#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/plsql/lzparseoracleplsql.h"
#include "rtl/exceptions.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/statementmodel.h"

namespace qs::plsqlgtest {

using testsupport::AsExpr;
using testsupport::Item;
using testsupport::Narrow;
using testsupport::Report;
using testsupport::Text;

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  return testsupport::TokenizeWith<TLzLexerOracle>(Text);
}

// One unit: its tokens, the statement that owns what is carved, the parser and its reports.
// The parser is declared last so that it goes first and takes its end token out of the list.
class Unit {
public:
  explicit Unit(const std::u16string& Text) : Tokens(Tokenize(Text)), Owner(dbvOracle) {
    InitStatementModel();
    Parser.Statement = &Owner;
    Result = testsupport::RunParse(Parser, *Tokens, dbvOracle, Errors, Failure);
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TPlsqlStatement Owner;
  TLzParserOraclePlsql Parser;
  std::vector<Report> Errors;
  std::u16string Failure;  // the message of an exception that ended the parse
  int32_t Result = -1;

  TLz_Node* Root() const { return Parser.RootNode; }
  template <class T>
  T* RootAs() const {
    return dynamic_cast<T*>(Parser.RootNode);
  }
  TSourceToken* Token(const std::u16string& Text, int32_t Nth = 0) const {
    return testsupport::FindToken(*Tokens, Text, Nth);
  }
};

// The texts of the solid tokens of a list, joined by "|".
inline std::string Texts(const TSourceTokenList& List) {
  std::string r;
  for (int32_t i = 0; i < List.Count(); ++i) {
    if (!List.Items(i)->IsSolid()) continue;
    if (!r.empty()) r += "|";
    r += Narrow(List.Items(i)->Text);
  }
  return r;
}

}  // namespace qs::plsqlgtest
