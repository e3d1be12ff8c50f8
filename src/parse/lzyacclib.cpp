#include "parse/lzyacclib.h"

#include <vector>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_parsenodes.h"

namespace qs {

TLzStatementModelHooks LzStatementModelHooks;

TLzCustomParser::TLzCustomParser() : TComponent(nullptr) {}

TLzCustomParser::~TLzCustomParser() {
  StatementNodes.Clear();
  NodeList.Clear();
  FreeEndTokens();
}

int32_t TLzCustomParser::Parse() {
  RootNode = nullptr;
  RawStatementStart = 0;
  LastShiftedIndex = 0;
  ErrorText.clear();  // a failure text describes the parse that set it, not a later one
  StatementNodes.Clear();
  NodeList.Clear();
  FreeEndTokens();
  if (!TokenList) return -1;
  for (TSourceToken* t : *TokenList) {
    if (t->TokenType == ttWhitespace || t->TokenType == ttNewline) continue;
    if (t->TokenCode == tkLineComment || t->TokenCode == tkBlockComment) continue;
    return 0;
  }
  return -1;
}

TSourceToken* TLzCustomParser::NextToken(bool SkipTrivia) {
  if (!TokenList) return nullptr;
  // A loop rather than a call per skipped token, so that a long run of tokens a handler
  // marks to skip cannot exhaust the stack.
  for (;;) {
    TSourceToken* token = nullptr;
    if (PushedBackToken) {
      token = PushedBackToken;
      PushedBackToken = nullptr;
    } else {
      const int32_t count = TokenList->Count();
      int32_t i = TokenCursor < 0 ? 0 : TokenCursor;
      for (; i < count; ++i) {
        TSourceToken* t = TokenList->Items(i);
        if (t->Status == 1 || t->Status == 2) continue;
        if (SkipTrivia && (t->TokenType == ttWhitespace || t->TokenType == ttNewline ||
                           t->TokenCode == tkBlockComment || t->TokenCode == tkLineComment))
          continue;
        break;
      }
      if (i >= count) return nullptr;
      TokenCursor = i + 1;
      token = TokenList->Items(i);
    }

    if (DbVendor != dbvMssql && token->Status != 1 &&
        (token->TokenType == ttBindVar || token->TokenType == ttSqlVar)) {
      const bool bind = token->TokenType == ttBindVar;
      const std::u16string name = token->Text.empty() ? std::u16string() : std::u16string(token->Text.view().substr(1));
      std::u16string replacement;
      if (bind) {
        if (OnBindVar) OnBindVar(this, name, replacement);
      } else {
        if (OnSqlVar) OnSqlVar(this, name, replacement);
        token->TokenType = ttIdentifier;
      }
      if (Statement) {
        auto value = std::make_unique<TLzValue>(nullptr);
        value->Name = name;
        value->Value = replacement;
        value->Token = token;
        auto add = bind ? LzStatementModelHooks.AddBindVar : LzStatementModelHooks.AddSqlVar;
        if (add) add(Statement, value.release());
      }
      if (!replacement.empty()) token->Text = replacement;
    }

    if (OnParserToken && token->NoParserEvent == 0 && token->Status != 1 &&
        token->TokenType != ttBindVar) {
      try {
        OnParserToken(this, token, DbVendor);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (...) {
        // A failing handler leaves the token as it is.
      }
      if (!token) continue;  // the handler took the token away: fetch the next one
    }

    if (token->Status == 1) {
      if (PushedBackToken) {
        TSourceToken* pushed = PushedBackToken;
        PushedBackToken = nullptr;
        return pushed;
      }
      continue;
    }
    return token;
  }
}

TLz_Node* TLzCustomParser::CreateNode(TLzNodeClass NodeClass, bool AddToNodeList) {
  TLz_Node* node = CreateNodeByClass(NodeClass);
  node->Statement = Statement;
  node->DbVendor = DbVendor;
  node->Parser = this;
  if (AddToNodeList) NodeList.Add(node);
  return node;
}

TLz_Node* TLzCustomParser::WrapRawSelect(TLz_Node* Node) {
  if (!LzStatementModelHooks.WrapSelect) return Node;
  TLz_Node* stmt = LzStatementModelHooks.WrapSelect(*this, Node);
  if (!stmt) return Node;
  NodeList.Add(stmt);
  return stmt;
}

void TLzCustomParser::AddListItem(TLz_List* List, TLzVisitedAbs* Item, bool WrapSelect) {
  QS_LZ_ASSERT(Item != nullptr, u"obj is null(010)");
  auto* node = NodeOf(Item);
  if (node && WrapSelect && node->NodeKind == nkSelectStmt)
    List->Add(WrapRawSelect(node));
  else
    List->Add(Item);
}

TLz_List* TLzCustomParser::NewList(TLzVisitedAbs* Item, TLz_List* MoreItems, bool WrapSelect) {
  auto* list = CreateNode<TLz_List>(true);
  AddListItem(list, Item, WrapSelect);
  if (MoreItems) {
    for (TLzVisitedAbs* i : *MoreItems) list->Add(i);
    MoreItems->Clear();
  }
  return list;
}

TLz_List* TLzCustomParser::MakeList(TLzVisitedAbs* Item, bool WrapSelect) {
  return NewList(Item, nullptr, WrapSelect);
}

TLz_List* TLzCustomParser::AppendToList(TLz_List* List, TLzVisitedAbs* Item, bool WrapSelect) {
  if (!List) return MakeList(Item, WrapSelect);
  // Straight into the list: a one-item list per item appended was a node for every
  // item of every list, kept with the tree.
  AddListItem(List, Item, WrapSelect);
  return List;
}

TLz_List* TLzCustomParser::ConcatLists(TLz_List* List, TLz_List* More) {
  if (!List) return More;
  if (!More || More == List) return List;
  for (TLzVisitedAbs* i : *More) List->Add(i);
  More->Clear();
  return List;
}

TLz_Node* TLzCustomParser::MakeExpression(TLzOpType OpType, TSourceToken* OperatorToken,
                                          TLz_Node* Left, TLz_Node* Right) {
  const TLzStatementModelHooks& hooks = LzStatementModelHooks;
  if (!hooks.ExpressionClass || !hooks.SetExpression)
    throw Exception(u"MakeExpression: no expression class");
  TLz_Node* expr = CreateNode(hooks.ExpressionClass, true);
  auto operand = [&](TLz_Node* node) -> TLz_Node* {
    if (!node) return nullptr;
    if (node->NodeKind == nkSelectStmt) return WrapRawSelect(node);
    // A carved statement that fails stays too: its printer then keeps its source text,
    // where leaving it out would drop it from the output.
    if (node->NodeKind == nkSelect && hooks.ParseAndAnalyze) hooks.ParseAndAnalyze(node, Statement);
    return node;
  };
  TLz_Node* left = operand(Left);
  TLz_Node* right = operand(Right);
  hooks.SetExpression(expr, OpType, OperatorToken, left, right);
  return expr;
}

TLz_SelectStmt* TLzCustomParser::MakeSetOperation(TLzSetOpType SetOpType, TSourceToken* OperatorToken,
                                                  TLz_Node* Left, TLz_Node* Right) {
  auto select = [](TLz_Node* node) -> TLz_SelectStmt* {
    if (!node) return nullptr;
    auto* s = dynamic_cast<TLz_SelectStmt*>(node);
    QS_LZ_ASSERT(s != nullptr, u"set operand is not a select");
    return s;
  };
  auto* n = CreateNode<TLz_SelectStmt>(true);
  n->SetOp = SetOpType;
  n->SetOpToken = OperatorToken;
  n->LeftOperand = select(Left);
  n->RightOperand = select(Right);
  return n;
}

TLz_Node* TLzCustomParser::MakeConstExpression(TSourceToken* Token) {
  auto* c = CreateNode<TLz_A_Const>(true);
  c->ConstKind = 55;  // a constant whose text is its first token
  c->ConstToken = Token;
  if (Token) c->Tokens->Add(Token);
  return MakeExpression(Expr_Const, nullptr, c, nullptr);
}

TLz_Node* TLzCustomParser::MakeSourceRangeExpression(TLzOpType OpType,
                                                     TSourceToken* OperatorToken,
                                                     TLz_Node* Left, TSourceToken* Last) {
  TLz_Node* expr = MakeExpression(OpType, OperatorToken, nullptr, nullptr);
  // The range must lie in one token list; a synthetic first token would cut it short.
  auto usable = [Last](const TSourceToken* t) {
    return t && Last && t->OwnerList == Last->OwnerList && t->PosInList <= Last->PosInList;
  };
  TSourceToken* first = Left ? Left->FirstToken() : nullptr;
  if (!usable(first)) first = OperatorToken;
  if (usable(first)) {
    expr->Tokens->Add(first);
    expr->Tokens->Add(Last);
  } else if (OperatorToken) {
    expr->Tokens->Add(OperatorToken);
  }
  return expr;
}

TSourceToken* TLzCustomParser::AppendEndToken() {
  TSourceToken* token = NewSourceToken(this, u"", ttUnknown, 0, 0, -1, -1);
  token->TokenCode = 0;
  if (TokenList) {
    token->PosInList = TokenList->Add(token);
    token->OwnerList = TokenList;
  }
  return token;
}

void TLzCustomParser::ForgetToken(TSourceToken* Token) {
  if (CurrentToken == Token) CurrentToken = nullptr;
  if (PushedBackToken == Token) PushedBackToken = nullptr;
  if (TempToken == Token) TempToken = nullptr;
  if (LastShiftedToken == Token) LastShiftedToken = nullptr;
}

void TLzCustomParser::FreeEndTokens() {
  // The tokens a parser owns are its end tokens. Each leaves the list it was appended to
  // before it is freed, so that list never holds a freed token. Other components a
  // dialect parser may own are left to the component destructor.
  std::vector<TSourceToken*> owned;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* token = dynamic_cast<TSourceToken*>(Components(i))) owned.push_back(token);
  for (TSourceToken* token : owned) {
    if (TSourceTokenList* list = token->OwnerList) {
      // Its place in the list when that still holds, which spares a search of a long list.
      int32_t i = token->PosInList;
      if (i < 0 || i >= list->Count() || list->Items(i) != token) i = list->IndexOf(token);
      if (i >= 0) list->Extract(i);
    }
    ForgetToken(token);
    delete token;
  }
}

}  // namespace qs
