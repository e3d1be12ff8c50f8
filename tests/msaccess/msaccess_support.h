// Parses real MS Access SQL the way a statement does: the MS Access lexer fills a token
// list, the MS Access parser runs over it, and every syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/grammar_support.h"
#include "lexer/msaccess/lzlexmsaccess.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/msaccess/lzparsemsaccess.h"
#include "rtl/exceptions.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/statementmodel.h"

namespace qs::msaccesstest {

using testsupport::AsExpr;
using testsupport::Narrow;
using testsupport::Report;
using testsupport::Texts;

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  return testsupport::TokenizeWith<TLzLexerMsaccess>(Text);
}

// One parse: its tokens, its parser and what the parse reported. The parser is declared
// after the tokens so that it goes first and takes its end tokens out of the list.
class Parsed {
public:
  // Setup may install further events before the parse.
  explicit Parsed(const std::u16string& Text,
                  const std::function<void(TLzParserMsaccessSql&)>& Setup = {})
      : Tokens(Tokenize(Text)) {
    InitStatementModel();
    Parser.TokenList = Tokens.get();
    Parser.TokenCursor = 0;
    Parser.DbVendor = dbvMsaccess;
    testsupport::RecordErrors(Parser, Errors);
    if (Setup) Setup(Parser);
    try {
      Result = Parser.Parse();
    } catch (const Exception& e) {
      Failure = e.Message();
    }
  }

  bool Accepted() const { return Result == 0 && Errors.empty() && Failure.empty(); }

  template <class T>
  T* Root() const {
    return dynamic_cast<T*>(Parser.RootNode);
  }
  TSourceToken* Token(const std::u16string& Text, int32_t Nth = 0) const {
    return testsupport::FindToken(*Tokens, Text, Nth);
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserMsaccessSql Parser;
  std::vector<Report> Errors;
  std::u16string Failure;  // the message of an exception that ended the parse
  int32_t Result = -1;
};

// The I-th select item's expression of a raw select.
inline TLzCustomExpression* Target(const TLz_SelectStmt* S, int32_t I = 0) {
  if (!S || !S->TargetList || S->TargetList->Count() <= I) return nullptr;
  auto* r = dynamic_cast<TLz_ResTarget*>(S->TargetList->Items(I));
  return r ? AsExpr(r->Expression) : nullptr;
}

// The operator text of an expression, empty when it has none.
inline std::string Op(const TLzCustomExpression* E) {
  return E && E->OperatorToken ? Narrow(E->OperatorToken->Text) : std::string();
}

}  // namespace qs::msaccesstest
