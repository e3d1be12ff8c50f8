// Shared test helpers: token lists written as short texts, a parser whose behaviour each
// test scripts, and a fixture that plugs that parser into the statement services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "parse/lzyacclib.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs::stmttest {

// A token as a lexer would deliver it: " " blank, "\n" line break, "--..." line comment,
// "/*...*/" block comment, ";" and "/" themselves, ":x" bind variable, "@x" SQL variable,
// "" the end-of-input token, anything else an identifier.
inline TSourceToken* MakeToken(TComponent* Owner, const std::u16string& Text) {
  TLzTokenType type = ttIdentifier;
  int32_t code = tkIdentifier;
  if (Text.empty()) {
    type = ttUnknown;
    code = 0;
  } else if (Text == u" ") {
    type = ttWhitespace;
    code = tkWhitespace;
  } else if (Text == u"\n") {
    type = ttNewline;
    code = tkNewline;
  } else if (Text.rfind(u"--", 0) == 0) {
    type = ttLineComment;
    code = tkLineComment;
  } else if (Text.rfind(u"/*", 0) == 0) {
    type = ttBlockComment;
    code = tkBlockComment;
  } else if (Text == u";") {
    type = ttSemicolon;
    code = u';';
  } else if (Text == u"/") {
    type = ttSlash;
    code = u'/';
  } else if (Text[0] == u':') {
    type = ttBindVar;
    code = tkBindVar;
  } else if (Text[0] == u'@') {
    type = ttSqlVar;
    code = tkSqlVar;
  }
  TSourceToken* t = NewSourceToken(Owner, Text, type, 0, 0, 1, 1);
  t->TokenCode = code;
  return t;
}

// Owns the tokens of a "request", as the facade's main token list does.
class TokenSource {
public:
  TokenSource() : list_(std::make_unique<TSourceTokenList>(true)) {}

  // Appends the tokens to the main list and to the statement's source tokens.
  void Fill(TCustomSqlStatement& Statement, const std::vector<std::u16string>& Texts) {
    for (const auto& text : Texts) {
      TSourceToken* t = MakeToken(nullptr, text);
      t->PosInList = list_->Add(t);
      t->OwnerList = list_.get();
      Statement.SourceTokens->Add(t);
    }
  }
  TSourceTokenList& List() { return *list_; }

private:
  std::unique_ptr<TSourceTokenList> list_;
};

// What the scripted parser does in its next Parse.
struct ParserScript {
  struct Error {
    std::u16string Hint, TokenText;
    int32_t Line = 0, Column = 0;
  };
  int32_t Result = 0;
  std::vector<Error> Errors;
  bool SetRoot = true;
  // MSSQL grammar: a statement wrapper around an inner node, in StatementNodes.
  bool AddWrapper = false;
  bool Throw = false;
  std::u16string ErrorText;
  int32_t Parses = 0;  // how many parses ran
  std::vector<std::u16string> SeenTokens;  // texts of the tokens the last parse fetched
};

inline ParserScript Script;

class ScriptedParser : public TLzCustomParser {
public:
  int32_t Parse() override {
    const int32_t base = TLzCustomParser::Parse();
    ++Script.Parses;
    Script.SeenTokens.clear();
    if (base < 0) return base;
    while (TSourceToken* t = NextToken(true)) {
      Script.SeenTokens.push_back(t->Text.str());
      CurrentToken = t;
    }
    // As a grammar loop does: an end token owned by the parser joins the token list.
    AppendEndToken();
    if (Script.Throw) throw EListError(u"boom in grammar");
    ErrorText = Script.ErrorText;
    for (const auto& e : Script.Errors)
      OnSyntaxError(stySyntax, e.Hint, e.TokenText, e.Line, e.Column);
    if (Script.SetRoot) RootNode = CreateNode<TLz_Node>();
    if (Script.AddWrapper) {
      TLz_Node* wrapper = CreateNode<TLz_Node>();
      wrapper->NodeKind = nkMssqlStmt;
      wrapper->SourceNode = CreateNode<TLz_Node>();
      StatementNodes.Add(wrapper);
    }
    return Script.Result;
  }
};

// Splits the text at blanks into words and blanks, as a lexer would.
inline void TokenizeWords(TDbVendor, TComponent* Owner, const std::u16string& Text,
                          TSourceTokenList& List) {
  std::u16string word;
  auto flush = [&](const std::u16string& w) {
    if (w.empty()) return;
    TSourceToken* t = MakeToken(Owner, w);
    t->PosInList = List.Add(t);
    t->OwnerList = &List;
  };
  for (char16_t c : Text) {
    if (c == u' ') {
      flush(word);
      word.clear();
      flush(u" ");
    } else {
      word += c;
    }
  }
  flush(word);
}

// A statement that parses with its parser, as the analysed statement classes do.
class ParsedStatement : public TCustomSqlStatement {
public:
  explicit ParsedStatement(TDbVendor ADbVendor) : TCustomSqlStatement(ADbVendor) {}
  void BuildDescSqlText() override { DescSqlText = u"parsed statement"; }
  int32_t Analyze() override {
    ++Analyses;
    TLz_Node* root = RootNode;
    TCustomSqlStatement::Analyze();
    return root ? AnalyzeResult : -1;
  }
  int32_t Analyses = 0;
  int32_t AnalyzeResult = 0;
};

// Installs the scripted parser and the word tokenizer, and resets the script.
class StatementTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = LzStatementServices;
    savedHooks_ = LzStatementModelHooks;
    Script = ParserScript{};
    LzStatementServices.CreateSqlParser = [](TDbVendor) -> TLzCustomParser* {
      return new ScriptedParser;
    };
    LzStatementServices.CreatePlsqlParser = [](TDbVendor) -> TLzCustomParser* {
      return new ScriptedParser;
    };
    LzStatementServices.TokenizeText = &TokenizeWords;
    LzStatementServices.WrappedStatementNode = [](TLz_Node* Node) -> TLz_Node* {
      return Node && Node->NodeKind == nkMssqlStmt ? Node->SourceNode : nullptr;
    };
    InstallStatementVariableHooks();
  }
  void TearDown() override {
    LzStatementServices = saved_;
    LzStatementModelHooks = savedHooks_;
  }

  TokenSource tokens;

private:
  TLzStatementServices saved_;
  TLzStatementModelHooks savedHooks_;
};

}  // namespace qs::stmttest
