#include "printer/pp_select.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "printer/printers.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

namespace {

// Token Index (from 0) of Node's own tokens; none past the end or without a node.
TSourceToken* OwnTokenAt(const TLz_Node* Node, int32_t Index) {
  if (!Node || Index < 0 || Index >= Node->Tokens->Count()) return nullptr;
  return Node->Tokens->Items(Index);
}

// The printed keyword, or the plain word when the tree holds no token for it.
std::u16string Keyword(const TSourceToken* Token, const char16_t* Fallback) {
  return Token ? TokenText(Token) : std::u16string(Fallback);
}

// A clause text counts when it is neither empty nor a lone blank.
bool Present(const std::u16string& Text) { return !Text.empty() && Text != u" "; }

std::u16string Blanks(int32_t Count) {
  return std::u16string(static_cast<size_t>(Count > 0 ? Count : 0), u' ');
}

bool IsBlankOnly(const std::u16string& Text) {
  for (char16_t c : Text)
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
  return true;
}

// Tokens First .. First + Count - 1 of Node, printed one after the other.
std::u16string TokenRun(const TLz_Node* Node, int32_t First, int32_t Count) {
  std::u16string t;
  for (int32_t i = 0; i < Count; ++i) t += TokenText(OwnTokenAt(Node, First + i));
  return t;
}

// A clause keyword filled to the keyword column Width. A keyword followed by a line comment
// ends its line: the clause then starts on the next line at its usual column (Base is the
// keyword's column), where its later lines go too.
std::u16string PadKeyword(const std::u16string& K, int32_t Width, int32_t Base) {
  if (K.find(u'\n') != std::u16string::npos)
    return K + Blanks(std::max(0, Base + Width - LastLineLength(K)));
  return PadToWidth(Width, K, GlobalFmtOpt->alignoption == aoLeft);
}

// Clears the statement's printing mark on every way out.
class TPrettyPrintingScope {
public:
  explicit TPrettyPrintingScope(TLz_Node* Node) : node_(Node) { node_->PrettyPrinting = 1; }
  ~TPrettyPrintingScope() { node_->PrettyPrinting = 0; }
  TPrettyPrintingScope(const TPrettyPrintingScope&) = delete;
  TPrettyPrintingScope& operator=(const TPrettyPrintingScope&) = delete;

private:
  TLz_Node* node_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// SELECT

TSelectSqlStatementPP::TSelectSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TSelectSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* stmt = OwnerOf<TSelectSqlStatement>(this, u"TSelectSqlStatement", Text);
  if (!stmt) return;
  Text.clear();
  if (!stmt->Analyzed) stmt->ParseAndAnalyze(false);
  if (!stmt->Analyzed) return;
  TPrintDepthGuard depth;
  TPrettyPrintingScope printing(stmt);
  if (stmt->SetOpType >= sotUnion && stmt->SetOpType <= sotIntersect)
    SetOperationChainText(stmt, Text);
  else
    PlainText(stmt, Text);
}

void TSelectSqlStatementPP::PlainText(TSelectSqlStatement* Stmt, std::u16string& Text) {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  TLz_SelectStmt* raw = Stmt->RawSelect();
  const int32_t p = Stmt->OuterParenCount;
  const int32_t q = Stmt->InnerParenCount;
  const int32_t i = p + q;

  // Keyword column width.
  int32_t w = 6;
  TLz_DummyNode* groupBy = raw ? raw->GroupByOptions : nullptr;
  if (Stmt->GroupByExpr) w = groupBy && groupBy->TokenSlot3 ? 12 : 8;
  if (Stmt->OrderByList && Stmt->OrderByList->Count() > 0) w = 8;
  const bool leftAlign = opt->alignoption == aoLeft;
  auto pad = [&](const std::u16string& K, int32_t Base = -1) {
    return PadKeyword(K, w, Base < 0 ? Stmt->ParenIndent : Base);
  };

  Stmt->SetParenIndent(i);
  const int32_t pi = Stmt->ParenIndent;

  TSourceToken* selectToken = raw ? raw->SelectToken : nullptr;
  if (!selectToken) selectToken = OwnTokenAt(raw, 2 * i);
  Text = TokenRun(raw, 0, i) + pad(Keyword(selectToken, u"SELECT"), i) + SpaceChar;

  const std::u16string distinct = Stmt->GetDistinctText();
  if (!distinct.empty()) Text += distinct + SpaceChar;
  std::u16string top = Stmt->GetTopText();
  if (Present(top)) {
    // The clause comes as written, with the blanks after it: without trimming them every
    // new formatting would add one more.
    while (!top.empty() && (top.back() == u' ' || top.back() == u'\t')) top.pop_back();
    Text += top + SpaceChar;
  }
  Text += IndentText(Stmt->GetFieldsPrettyText(), LastLineLength(Text));

  const std::u16string into = Stmt->GetIntoText();
  if (Present(into)) {
    // INTO, or BULK COLLECT INTO written out word by word.
    std::u16string k;
    if (raw && raw->IntoNode)
      for (TSourceToken* t : *raw->IntoNode->Tokens) k = JoinWithSpace(k, TokenText(t));
    if (k.empty()) k = u"INTO";
    Text = EnsureLineBreak(Text) + Blanks(i) + pad(k, i) + SpaceChar + IndentText(into, i + w + 1);
  }

  if (!Stmt->GetFromText().empty()) {
    Text = EnsureLineBreak(Text) + Blanks(pi) +
           pad(Keyword(OwnTokenAt(raw ? raw->FromNode : nullptr, 0), u"FROM")) + SpaceChar +
           IndentText(Stmt->GetFromPrettyText(), pi + w + 1);
  }

  const std::u16string where = Stmt->GetWhereText();
  bool hasWhere = !IsBlankOnly(where) && where != u" ";
  std::u16string wherePretty;
  if (hasWhere) {
    wherePretty = Stmt->GetWherePrettyText();
  } else if (Stmt->WhereClause) {
    // A condition whose source walk gives nothing still prints: dropping the clause would
    // silently change what the query selects.
    wherePretty = Stmt->GetWherePrettyText();
    hasWhere = !IsBlankOnly(wherePretty);
  }
  if (hasWhere) {
    Text = EnsureLineBreak(Text) + Blanks(pi) +
           pad(Keyword(OwnTokenAt(raw ? raw->WhereNode : nullptr, 0), u"WHERE")) + SpaceChar;
    // With andorwhere the AND and OR lines move left, under or beside WHERE.
    const int32_t a = opt->andorwhere ? (leftAlign ? 7 : 4) : 0;
    Text += IndentAndOrWhere(wherePretty, pi + w + 1, a);
  }

  if (raw && raw->HierarchicalClause)
    Text = EnsureLineBreak(Text) + Blanks(pi) +
           IndentText(NodePrettyText(raw->HierarchicalClause), pi);

  const std::u16string groupByText = Stmt->GetGroupByText();
  if (Present(groupByText)) {
    std::u16string k = Keyword(OwnTokenAt(groupBy, 0), u"GROUP") + SpaceChar +
                       Keyword(OwnTokenAt(groupBy, 1), u"BY");
    if (groupBy && groupBy->TokenSlot3) k += SpaceChar + TokenText(groupBy->TokenSlot3);
    Text = EnsureLineBreak(Text) + Blanks(pi) + pad(k) + SpaceChar +
           IndentText(Stmt->GetGroupByPrettyText(), pi + w + 1);
    if (groupBy && groupBy->TokenSlot4)
      Text += SpaceChar + TokenText(groupBy->TokenSlot4) + SpaceChar +
              TokenText(groupBy->TokenSlot5);
  }

  const std::u16string having = Stmt->GetHavingText();
  if (Present(having)) {
    Text = EnsureLineBreak(Text) + Blanks(pi) +
           pad(Keyword(OwnTokenAt(raw ? raw->HavingNode : nullptr, 0), u"HAVING")) + SpaceChar +
           IndentText(having, pi + w + 1);
  }

  TrailingClausesText(Stmt, Text, w);

  Text += TokenRun(raw, i + q, p);
  Text += TokenText(Stmt->InnerTerminatorToken);
}

void TSelectSqlStatementPP::TrailingClausesText(TSelectSqlStatement* Stmt, std::u16string& Text,
                                                int32_t Width) {
  TLz_SelectStmt* raw = Stmt->RawSelect();
  const int32_t p = Stmt->OuterParenCount;
  const int32_t q = Stmt->InnerParenCount;
  const int32_t i = p + q;
  const bool plain = Width > 0;
  // The keyword and the clause text after it: in the keyword column of a plain select, or
  // after one blank behind a set operation, its later lines Offset columns in.
  auto clause = [&](const std::u16string& K, const std::u16string& Body, int32_t Column,
                    int32_t Offset) {
    const std::u16string k = plain ? PadKeyword(K, Width, Column) : K;
    Text = EnsureLineBreak(Text) + Blanks(Column) + k + SpaceChar +
           IndentText(Body, Column + (plain ? Width + 1 : Offset));
  };
  // The inner parentheses close the query part. The clauses after it stand among them as in
  // the source, each in the column of the parentheses around it.
  int32_t closed = 0;
  for (const TSelectSqlStatement::TTrailingPlace& place : Stmt->TrailingClauses()) {
    if (place.ParensBefore > closed) {
      Text += TokenRun(raw, i + closed, place.ParensBefore - closed);
      closed = place.ParensBefore;
    }
    const int32_t c = p + q - closed;
    switch (place.Clause) {
      case TSelectSqlStatement::tcOrderBy: {
        const std::u16string orderBy = Stmt->GetOrderByText();
        if (plain ? !Present(orderBy) : orderBy.empty()) break;
        TLz_DummyNode* node = raw ? raw->OrderByNode : nullptr;
        // 9: the length of "ORDER BY ".
        clause(Keyword(OwnTokenAt(node, 0), u"ORDER") + SpaceChar +
                   Keyword(OwnTokenAt(node, 1), u"BY"),
               orderBy, c, 9);
        break;
      }
      case TSelectSqlStatement::tcLimit: {
        const std::u16string limit = Stmt->GetLimitText();
        if (!Present(limit)) break;
        const std::u16string k =
            Keyword(Stmt->LimitNode ? Stmt->LimitNode->LimitKeyword : nullptr, u"LIMIT");
        // LIMIT keeps the query body's column in a plain select, the outer one after a set
        // operation, wherever the parentheses close.
        clause(k, limit, plain ? i : p, static_cast<int32_t>(k.size()) + 1);
        break;
      }
      case TSelectSqlStatement::tcCompute: {
        const std::u16string compute = Stmt->GetComputeText();
        if (!Present(compute)) break;
        TSourceToken* k = OwnTokenAt(Stmt->ComputeNode, 0);
        // COMPUTE follows the keyword case even where the lexer took it for a name.
        if (k) k->TokenType = ttKeyword;
        const std::u16string word = Keyword(k, u"COMPUTE");
        clause(word, compute, c, static_cast<int32_t>(word.size()) + 1);
        break;
      }
      case TSelectSqlStatement::tcForUpdate: {
        // The clause's own text carries its keywords.
        const std::u16string forUpdate = Stmt->GetForUpdateText();
        if (plain ? !Present(forUpdate) : forUpdate.empty()) break;
        Text = EnsureLineBreak(Text) + Blanks(c) + (plain ? IndentText(forUpdate, c) : forUpdate);
        break;
      }
      case TSelectSqlStatement::tcOption: {
        const std::u16string option = Stmt->GetOptionText();
        if (!Present(option)) break;
        Text = EnsureLineBreak(Text) + Blanks(c) + (plain ? IndentText(option, c) : option);
        break;
      }
    }
  }
  Text += TokenRun(raw, i + closed, q - closed);
}

void TSelectSqlStatementPP::SetOperationChainText(TSelectSqlStatement* Stmt,
                                                  std::u16string& Text) {
  // A chain of set operations prints as one level: the innermost link whole, then each
  // link outward appends its operator, right operand and clauses to that text, as
  // printing each left operand first would. Each link is marked as printing while the
  // links inside it print.
  std::vector<TSelectSqlStatement*> links{Stmt};
  while (TSelectSqlStatement* next = links.back()->ChainedLeftStmt()) {
    if (!next->Analyzed || !next->Printer || typeid(*next->Printer) != typeid(*this)) break;
    links.push_back(next);
  }
  if (links.size() == 1) {
    SetOperationText(Stmt, Text);
    return;
  }
  struct TMarks {
    std::vector<TSelectSqlStatement*>& Links;
    ~TMarks() {
      for (size_t k = 1; k < Links.size(); ++k) Links[k]->PrettyPrinting = 0;
    }
  } marks{links};
  for (size_t k = 1; k + 1 < links.size(); ++k) links[k]->PrettyPrinting = 1;
  NestedStatementText(links.back(), Text);
  for (size_t k = links.size() - 1; k-- > 0;) {
    // A chained link has no parentheses of its own, so its left operand's text is
    // indented by nothing; only the tab conversion can change it.
    if (GlobalFmtOpt->usetab) Text = IndentText(Text, 0);
    static_cast<TSelectSqlStatementPP*>(links[k]->Printer)->SetOperationTail(links[k], Text);
    if (k > 0) links[k]->PrettyPrinting = 0;
  }
}

void TSelectSqlStatementPP::SetOperationText(TSelectSqlStatement* Stmt, std::u16string& Text) {
  TLz_SelectStmt* raw = Stmt->RawSelect();
  const int32_t i = Stmt->OuterParenCount + Stmt->InnerParenCount;
  Text = TokenRun(raw, 0, i) + IndentText(NestedStatementText(Stmt->LeftStmt), i);
  SetOperationTail(Stmt, Text);
}

void TSelectSqlStatementPP::SetOperationTail(TSelectSqlStatement* Stmt, std::u16string& Text) {
  TLz_SelectStmt* raw = Stmt->RawSelect();
  const int32_t p = Stmt->OuterParenCount;
  const int32_t q = Stmt->InnerParenCount;
  const int32_t i = p + q;

  static const char16_t* const opWords[] = {u"", u"UNION", u"UNION", u"MINUS", u"INTERSECT"};
  const std::u16string op = Keyword(raw ? raw->SetOpToken : nullptr, opWords[Stmt->SetOpType]);
  EnsureLineBreakInPlace(Text);
  Text += Blanks(i);
  Text += op;
  if (raw && raw->SetOpAllToken)
    Text += SpaceChar + TokenText(raw->SetOpAllToken);
  else if (!raw && Stmt->SetOpType == sotUnionAll)
    Text += u" ALL";
  else if (op.empty() || op.back() != u' ')
    // The operator alone keeps one blank after it; one that a comment already ends with a
    // blank gets no second one, which a new formatting would take away again.
    Text += SpaceChar;

  EnsureLineBreakInPlace(Text);
  Text += Blanks(i);
  Text += IndentText(NestedStatementText(Stmt->RightStmt), i);

  TrailingClausesText(Stmt, Text, 0);

  Text += TokenRun(raw, i + q, p);
  Text += TokenText(Stmt->InnerTerminatorToken);
}

// ---------------------------------------------------------------------------------------
// FROM items

TlzJoinPP::TlzJoinPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TlzJoinPP::JoinItemsText(std::u16string& Text) {
  Text.clear();
  auto* join = dynamic_cast<TLzJoin*>(GetOwner());
  TLzJoinItemList* items = join ? join->JoinItems.Made() : nullptr;
  if (!items) return;
  for (int32_t n = 0; n < items->Count(); ++n) {
    const std::u16string item = NodePrettyText(items->Items(n));
    if (item.empty()) continue;
    if (!Text.empty()) EnsureLineBreakInPlace(Text);
    Text += item;
  }
}

void TlzJoinPP::PrettyText(std::u16string& Text) {
  auto* join = OwnerOf<TLzJoin>(this, u"TLzJoin", Text);
  if (!join) return;
  Text.clear();
  const bool nested = join->JoinKind == 2;
  if (!nested && !join->Table) return;
  TPrintDepthGuard depth;

  std::u16string opens, closes;
  for (int32_t n = 0; n < join->ParenCount; ++n) {
    TSourceToken* o = OwnTokenAt(join, n);
    TSourceToken* c = OwnTokenAt(join, join->ParenCount + n);
    opens += TokenText(o ? o : join->OpenParenToken);
    closes += TokenText(c ? c : join->CloseParenToken);
  }
  std::u16string body =
      nested ? NodePrettyText(join->NestedJoin) : NodePrettyText(join->Table);
  std::u16string items;
  JoinItemsText(items);
  if (!items.empty()) body = EnsureLineBreak(body) + items;
  if (join->ParenCount > 0) body = IndentText(body, join->ParenCount);
  Text = opens + body + closes;
  if (join->AliasClause) Text += SpaceChar + NodePrettyText(join->AliasClause);
}

TLzJoinItemPP::TLzJoinItemPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TLzJoinItemPP::PrettyText(std::u16string& Text) {
  auto* item = OwnerOf<TLzJoinItem>(this, u"TLzJoinItem", Text);
  if (!item) return;
  Text.clear();
  TLz_Node* joined = item->ItemKind == TLzJoinItem::ikTable
                         ? static_cast<TLz_Node*>(item->Table)
                         : static_cast<TLz_Node*>(item->Join);
  if (!joined) return;
  TPrintDepthGuard depth;

  std::u16string k;
  for (TSourceToken* t : *item->Tokens) k = JoinWithSpace(k, TokenText(t));
  if (!k.empty()) Text = k + SpaceChar;
  Text += IndentText(NodePrettyText(joined), LastLineLength(Text));

  if (!item->Condition) return;
  if (item->QualKind == TLzJoinItem::qkUsing) {
    Text = EnsureLineBreak(Text) + Blanks(2) + TokenText(item->QualToken(0, item->UsingToken)) +
           TokenText(item->QualToken(1, item->OpenParenToken));
    Text += IndentText(NodePrettyText(item->Condition), LastLineLength(Text)) +
            TokenText(item->QualToken(2, item->CloseParenToken));
  } else if (item->QualKind == TLzJoinItem::qkOn) {
    Text = EnsureLineBreak(Text) + Blanks(2) + TokenText(item->QualToken(0, item->OnToken));
    // A condition over several lines continues under its first character.
    Text += SpaceChar;
    Text += IndentText(NodePrettyText(item->Condition), LastLineLength(Text));
  }
}

// ---------------------------------------------------------------------------------------

void InstallSelectPrinters() {
  LzSelectModelServices.NewSelectPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TSelectSqlStatementPP(Owner);
  };
  LzSelectModelServices.NewJoinPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TlzJoinPP(Owner);
  };
  LzSelectModelServices.NewJoinItemPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TLzJoinItemPP(Owner);
  };
}

}  // namespace qs
