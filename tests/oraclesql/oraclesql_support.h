// Parses real Oracle text the way a statement does: the Oracle lexer fills a token list, the
// Oracle SQL parser runs over it, and every syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/statementmodel.h"

namespace qs::oratest {

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  InitStatementModel();  // grammar actions build expressions through the model's hooks
  TMemoryStream in;
  const std::u16string all = u"\xFEFF" + Text;
  for (char16_t c : all) {
    uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  in.SetPosition(0);
  TLzLexerOracle lexer;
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

struct Report {
  std::u16string Hint, TokenText;
  int32_t Line, Column;
};

// One statement: its tokens, its parser and what the parse reported. The parser is declared
// after the tokens so that it goes first and takes its end token out of the list.
class Stmt {
 public:
  explicit Stmt(const std::u16string& Text) : Tokens(Tokenize(Text)) {
    InitStatementModel();
    Parser.TokenList = Tokens.get();
    Parser.TokenCursor = 0;
    Parser.DbVendor = dbvOracle;
    Parser.OnSyntaxError = [this](uint8_t, const std::u16string& Hint,
                                  const std::u16string& TokenText, int32_t Line, int32_t Column) {
      Errors.push_back({Hint, TokenText, Line, Column});
      return true;
    };
    try {
      Result = Parser.Parse();
    } catch (const Exception& e) {
      Failure = e.Message();
      Result = 1;
    }
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserOracleSql Parser;
  std::vector<Report> Errors;
  std::u16string Failure;  // the message of an exception that ended the parse
  int32_t Result = -1;

  TLz_Node* Root() const { return Parser.RootNode; }
  template <class T>
  T* RootAs() const {
    return dynamic_cast<T*>(Parser.RootNode);
  }
  TSourceToken* Token(const std::u16string& Text, int32_t Nth = 0) const {
    for (int32_t i = 0; i < Tokens->Count(); ++i)
      if (Tokens->Items(i)->Text == Text && Nth-- == 0) return Tokens->Items(i);
    return nullptr;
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

inline std::string Text(const TSourceToken* Token) { return Token ? Narrow(Token->Text) : "<nil>"; }

inline TLzCustomExpression* AsExpr(TLzVisitedAbs* Node) {
  return dynamic_cast<TLzCustomExpression*>(Node);
}

template <class T>
T* Item(TLz_List* List, int32_t I) {
  return List && I < List->Count() ? dynamic_cast<T*>(List->Items(I)) : nullptr;
}

// The I-th result column's expression of a raw select.
inline TLzCustomExpression* TargetExpr(const Stmt& S, int32_t I = 0) {
  auto* s = S.RootAs<TLz_SelectStmt>();
  auto* r = s ? Item<TLz_ResTarget>(s->TargetList, I) : nullptr;
  return r ? AsExpr(r->Expression) : nullptr;
}

// The WHERE condition of a raw select.
inline TLzCustomExpression* Where(const Stmt& S) {
  auto* s = S.RootAs<TLz_SelectStmt>();
  return s ? AsExpr(s->WhereCondition) : nullptr;
}

}  // namespace qs::oratest
