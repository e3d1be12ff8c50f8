// What the grammar tests of every dialect share: real text tokenized by a dialect's lexer the
// way the facade does it, a parser run over the tokens with every syntax-error report
// recorded, and small readers of the results.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "process/lzbasevisitor.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/statementmodel.h"

namespace qs::testsupport {

// Tokens of Text as the facade makes them with a Lexer; the list owns them.
template <class Lexer>
std::unique_ptr<TSourceTokenList> TokenizeWith(const std::u16string& Text) {
  TMemoryStream in;
  const std::u16string all = u"\xFEFF" + Text;
  for (char16_t c : all) {
    uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  in.SetPosition(0);
  Lexer lexer;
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

inline std::string Narrow(std::u16string_view s) {
  std::string r;
  for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

struct Report {
  std::u16string Hint, TokenText;
  int32_t Line, Column;
};

// Every syntax-error report of Parser goes to Errors.
template <class Parser>
void RecordErrors(Parser& P, std::vector<Report>& Errors) {
  P.OnSyntaxError = [&Errors](uint8_t, const std::u16string& Hint,
                              const std::u16string& TokenText, int32_t Line, int32_t Column) {
    Errors.push_back({Hint, TokenText, Line, Column});
    return true;
  };
}

// The Nth token (from 0) of List whose text is Text, or nil.
inline TSourceToken* FindToken(const TSourceTokenList& List, const std::u16string& Text,
                               int32_t Nth = 0) {
  for (int32_t i = 0; i < List.Count(); ++i)
    if (List.Items(i)->Text == Text && Nth-- == 0) return List.Items(i);
  return nullptr;
}

// The texts of a token list, joined by "|".
inline std::string Texts(const TSourceTokenList& List) {
  std::string r;
  for (int32_t i = 0; i < List.Count(); ++i) {
    if (i) r += "|";
    r += Narrow(List.Items(i)->Text);
  }
  return r;
}

// The texts of the tokens a walk of Node reaches, joined by "|": what the printers and the
// plain text see of a tree.
class TokenCollector : public TLzVisitorAbs {
 public:
  std::string Texts;
  void Visit(TLzVisitedAbs* Obj) override {
    TLzVisitorAbs::Visit(Obj);
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) {
      if (!Texts.empty()) Texts += "|";
      Texts += Narrow(t->Text);
    }
  }
};

inline std::string Walked(TLzVisitedAbs* Node) {
  TokenCollector c;
  if (Node) Node->Iterate(&c);
  return c.Texts;
}

// The facade gives every token its list and place; a range of source text is read through
// them, the grammar does not need them.
inline void PlaceTokens(TSourceTokenList& Tokens) {
  for (int32_t i = 0; i < Tokens.Count(); ++i) {
    Tokens.Items(i)->OwnerList = &Tokens;
    Tokens.Items(i)->PosInList = i;
  }
}

inline TLzCustomExpression* AsExpr(TLzVisitedAbs* Node) {
  return dynamic_cast<TLzCustomExpression*>(Node);
}

inline std::string Text(const TSourceToken* Token) { return Token ? Narrow(Token->Text) : "<nil>"; }

// The I-th item of List as a T, or nil.
template <class T>
T* Item(TLz_List* List, int32_t I) {
  return List && I < List->Count() ? dynamic_cast<T*>(List->Items(I)) : nullptr;
}

// Runs Parser over Tokens as the facade's statements do, with every syntax-error report
// recorded in Errors. An exception that ends the parse leaves its message in Failure and
// makes the result 1.
template <class ParserClass>
int32_t RunParse(ParserClass& Parser, TSourceTokenList& Tokens, TDbVendor Vendor,
                 std::vector<Report>& Errors, std::u16string& Failure) {
  Parser.TokenList = &Tokens;
  Parser.TokenCursor = 0;
  Parser.DbVendor = Vendor;
  RecordErrors(Parser, Errors);
  try {
    return Parser.Parse();
  } catch (const Exception& e) {
    Failure = e.Message();
    return 1;
  }
}

// One statement of a grammar that builds one tree per parse: its tokens, its parser and
// what the parse reported. The parser is declared after the tokens so that it goes first
// and takes its end token out of the list.
template <class Lexer, class ParserClass, TDbVendor Vendor>
class ParsedStatement {
 public:
  explicit ParsedStatement(const std::u16string& Text) : Tokens(Prepare(Text)) {
    Result = RunParse(Parser, *Tokens, Vendor, Errors, Failure);
  }

  std::unique_ptr<TSourceTokenList> Tokens;
  ParserClass Parser;
  std::vector<Report> Errors;
  std::u16string Failure;  // the message of an exception that ended the parse
  int32_t Result = -1;

  TLz_Node* Root() const { return Parser.RootNode; }
  template <class T>
  T* RootAs() const {
    return dynamic_cast<T*>(Parser.RootNode);
  }
  TSourceToken* Token(const std::u16string& Text, int32_t Nth = 0) const {
    return FindToken(*Tokens, Text, Nth);
  }

 private:
  // Grammar actions build expressions through the statement model's hooks.
  static std::unique_ptr<TSourceTokenList> Prepare(const std::u16string& Text) {
    InitStatementModel();
    return TokenizeWith<Lexer>(Text);
  }
};

// The I-th result column's expression of a parsed raw select.
template <class Statement>
TLzCustomExpression* TargetExpr(const Statement& S, int32_t I = 0) {
  auto* s = S.template RootAs<TLz_SelectStmt>();
  auto* r = s ? Item<TLz_ResTarget>(s->TargetList, I) : nullptr;
  return r ? AsExpr(r->Expression) : nullptr;
}

// The WHERE condition of a parsed raw select.
template <class Statement>
TLzCustomExpression* Where(const Statement& S) {
  auto* s = S.template RootAs<TLz_SelectStmt>();
  return s ? AsExpr(s->WhereCondition) : nullptr;
}

}  // namespace qs::testsupport
