// Parses real Transact-SQL the way the facade does: the MSSQL lexer fills a token list, the
// MSSQL parser runs over it, and every event and syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexer/mssql/lzlexmssql.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "rtl/memorystream.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/statementmodel.h"

namespace qs::mssqltest {

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  TMemoryStream in;
  const std::u16string all = u"\xFEFF" + Text;
  for (char16_t c : all) {
    uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  in.SetPosition(0);
  TLzLexerMssql lexer;
  lexer.InputStream = &in;
  lexer.Reset();
  auto list = std::make_unique<TSourceTokenList>(true);
  for (int guard = 0; guard < 100000; ++guard) {
    auto* t = new TSourceToken(nullptr);
    const int32_t code = lexer.GetToken(*t);
    if (code == 0) {
      delete t;
      break;
    }
    t->TokenCode = code;
    list->Add(t);
  }
  return list;
}

inline std::string Narrow(const std::u16string& s) {
  std::string r;
  for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

struct RawEvent {
  TLz_Node* Stmt;
  TSqlStatementType Type;
  int32_t Start, End;
};

struct Report {
  std::u16string Hint, TokenText;
  int32_t Line, Column;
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
    Parser.OnSyntaxError = [this](uint8_t, const std::u16string& Hint,
                                  const std::u16string& TokenText, int32_t Line,
                                  int32_t Column) {
      Errors.push_back({Hint, TokenText, Line, Column});
      return true;
    };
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

// The texts of a token list, joined by "|".
inline std::string Texts(const TSourceTokenList& List) {
  std::string r;
  for (int32_t i = 0; i < List.Count(); ++i) {
    if (i) r += "|";
    r += Narrow(List.Items(i)->Text);
  }
  return r;
}

inline TLzCustomExpression* AsExpr(TLzVisitedAbs* Node) {
  return dynamic_cast<TLzCustomExpression*>(Node);
}

// The first select item's expression of a SELECT statement.
inline TLzCustomExpression* FirstTarget(const Batch& B) {
  auto* s = B.TopAs<TLz_SelectStmt>();
  if (!s || !s->TargetList || s->TargetList->Count() == 0) return nullptr;
  auto* r = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items(0));
  return r ? AsExpr(r->Expression) : nullptr;
}

}  // namespace qs::mssqltest
