// Parses real MS Access SQL the way a statement does: the MS Access lexer fills a token
// list, the MS Access parser runs over it, and every syntax-error report is recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/msaccess/lzparsemsaccess.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/statementmodel.h"

namespace qs::msaccesstest {

// Tokens of Text as the facade makes them; the list owns them.
inline std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text) {
  TMemoryStream in;
  const std::u16string all = u"\xFEFF" + Text;
  for (char16_t c : all) {
    uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  in.SetPosition(0);
  TLzLexerMsaccess lexer;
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
    Parser.OnSyntaxError = [this](uint8_t, const std::u16string& Hint,
                                  const std::u16string& TokenText, int32_t Line,
                                  int32_t Column) {
      Errors.push_back({Hint, TokenText, Line, Column});
      return true;
    };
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
    for (int32_t i = 0; i < Tokens->Count(); ++i)
      if (Tokens->Items(i)->Text == Text && Nth-- == 0) return Tokens->Items(i);
    return nullptr;
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserMsaccessSql Parser;
  std::vector<Report> Errors;
  std::u16string Failure;  // the message of an exception that ended the parse
  int32_t Result = -1;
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
