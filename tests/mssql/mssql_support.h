// Parses real Transact-SQL the way the facade does: the MSSQL lexer fills a token list, the
// MSSQL parser runs over it, and every event and syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/grammar_support.h"
#include "lexer/mssql/lzlexmssql.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/statementmodel.h"

namespace qs::mssqltest {

using testsupport::AsExpr;
using testsupport::Narrow;
using testsupport::Report;
using testsupport::Texts;

// Tokens of Text as the facade makes them (GO read as the tools that run scripts read it);
// the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  auto tokens = testsupport::TokenizeWith<TLzLexerMssql>(Text);
  TLzParserMssqlSql::MarkGoLines(*tokens);
  return tokens;
}

struct RawEvent {
  TLz_Node* Stmt;
  TSqlStatementType Type;
  int32_t Start, End;
};

// One batch: its tokens, its parser and what the parse reported. The parser is declared
// after the tokens so that it goes first and takes its end tokens out of the list.
class Batch {
public:
  // The lexer ends its tokens with a line break; DropFinalLineBreak takes it off, so that
  // the batch ends with its last line's last token.
  explicit Batch(const std::u16string& Text, bool DropFinalLineBreak = false)
      : Tokens(Tokenize(Text)) {
    if (DropFinalLineBreak && Tokens->Count() > 0 &&
        Tokens->Items(Tokens->Count() - 1)->TokenType == ttNewline)
      delete Tokens->Extract(Tokens->Count() - 1);
    InitStatementModel();
    Parser.TokenList = Tokens.get();
    Parser.TokenCursor = 0;
    Parser.DbVendor = dbvMssql;
    Parser.OnGetRawSqlStatement = [this](TComponent* Sender, TSqlStatementType Type,
                                         int32_t Start, int32_t End) {
      Raw.push_back({dynamic_cast<TLz_Node*>(Sender), Type, Start, End});
    };
    Parser.OnStatementParsed = [this](TComponent*, TLz_Node* Stmt) { Parsed.push_back(Stmt); };
    testsupport::RecordErrors(Parser, Errors);
    Result = Parser.Parse();
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserMssqlSql Parser;
  std::vector<RawEvent> Raw;
  std::vector<TLz_Node*> Parsed;
  std::vector<Report> Errors;
  int32_t Result = -1;

  // The statement node of the I-th top-level statement.
  TLz_Node* Top(int32_t I = 0) const {
    auto* w = dynamic_cast<_TMssqlStmt*>(Parser.StatementNodes.Items(I));
    return w ? w->StmtNode : nullptr;
  }
  template <class T>
  T* TopAs(int32_t I = 0) const {
    return dynamic_cast<T*>(Top(I));
  }
  int32_t IndexOf(const std::u16string& Text, int32_t From = 0) const {
    for (int32_t i = From; i < Tokens->Count(); ++i)
      if (Tokens->Items(i)->Text == Text) return i;
    return -1;
  }
};

// The first select item's expression of a SELECT statement.
inline TLzCustomExpression* FirstTarget(const Batch& B) {
  auto* s = B.TopAs<TLz_SelectStmt>();
  if (!s || !s->TargetList || s->TargetList->Count() == 0) return nullptr;
  auto* r = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(0));
  return r ? AsExpr(r->Expression) : nullptr;
}

}  // namespace qs::mssqltest
