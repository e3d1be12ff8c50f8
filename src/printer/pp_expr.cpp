#include "printer/pp_expr.h"

#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "printer/printers.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

namespace {

// Own tokens are counted from 1, in the order of the node's Tokens; none past the end.
TSourceToken* OwnToken(const TLz_Node* Node, int32_t Number) {
  if (Number < 1 || Number > Node->Tokens->Count()) return nullptr;
  return Node->Tokens->Items(Number - 1);
}

bool IsSelectNode(const TLz_Node* Node) {
  return Node && (Node->NodeKind == nkSelectStmt || Node->NodeKind == nkSelect);
}

// Sets ExprListStyle for the life of the object and puts the previous value back on every
// path, so that an exception cannot leave later requests printing wrapped lists.
class TExprListStyleScope {
public:
  explicit TExprListStyleScope(uint8_t Value) : saved_(GlobalFmtOpt->ExprListStyle) {
    GlobalFmtOpt->SetExprListStyle(Value);
  }
  ~TExprListStyleScope() { GlobalFmtOpt->SetExprListStyle(saved_); }
  TExprListStyleScope(const TExprListStyleScope&) = delete;
  TExprListStyleScope& operator=(const TExprListStyleScope&) = delete;

private:
  uint8_t saved_;
};

// A fixed operator text in place of the expression's own words: each fixed piece stands for
// one written word and is followed by the comments after that word, so that a comment keeps
// its place between the same words. Joiner stands between two pieces; an empty one still
// parts two pieces that would read as one token.
std::u16string FixedOperator(const TLzCustomExpression* Expr,
                             std::initializer_list<const char16_t*> Pieces,
                             const char16_t* Joiner) {
  std::vector<const TSourceToken*> words(Expr->Tokens->begin(), Expr->Tokens->end());
  // Without words of its own the expression stands for no written word that could run
  // together with another: the pieces keep their joiner.
  const bool written = !words.empty();
  if (words.empty()) words.push_back(Expr->OperatorToken);
  std::u16string op;
  auto comments = [&op](const TSourceToken* Token) {
    std::u16string tail = CommentsAfterToken(Token);
    if (!tail.empty() && tail.front() == u' ' && !op.empty() && op.back() == u' ') tail.erase(0, 1);
    op += tail;
  };
  size_t i = 0;
  for (const char16_t* piece : Pieces) {
    if (i > 0 && !op.empty() && op.back() != u' ' && op.back() != u'\n') op += Joiner;
    if (written)
      AppendApart(op, piece);
    else
      op += piece;
    if (i < words.size()) comments(words[i]);
    ++i;
  }
  for (; i < words.size(); ++i) comments(words[i]);
  return op;
}

// True when a line break stands between the first and the last of the expression's own
// words in the source.
bool WordsSpanLines(const TLzCustomExpression* Expr) {
  const int32_t n = Expr->Tokens->Count();
  if (n < 2) return false;
  const TSourceToken* first = Expr->Tokens->Items(0);
  const TSourceToken* last = Expr->Tokens->Items(n - 1);
  const TSourceTokenList* list = first->OwnerList;
  if (!list || list != last->OwnerList || first->PosInList < 0 ||
      last->PosInList >= list->Count())
    return false;
  for (int32_t i = first->PosInList + 1; i < last->PosInList; ++i)
    if (list->Items(i)->TokenType == ttNewline) return true;
  return false;
}

// The source text from First to Last, its later lines placed by the parent (see
// KeptLinesText), then the comments after Last. A string or comment keeps its inner text.
std::u16string KeptRangeText(const TSourceTokenList& List, int32_t First, int32_t Last) {
  std::u16string text;
  for (int32_t i = First; i <= Last; ++i) {
    const TSourceToken* t = List.Items(i);
    if (t->TokenType == ttNewline)
      text += LineBreaksOf(t);
    else
      text += CasedTokenText(t);
  }
  text = KeptLinesText(std::move(text));
  // The comments after Last come on lines of the printer's making, which have no blanks of
  // their own to drop.
  std::u16string last;
  List.GetRangeText(Last, Last, last);
  const std::u16string cased = CasedTokenText(List.Items(Last));
  if (last.size() > cased.size() && last.compare(0, cased.size(), cased) == 0)
    text += last.substr(cased.size());
  return text;
}

// The expression's own words, each with the comments after it, one blank between them and
// a line break only after a line comment. As written, the blanks that start a continuation
// line would depend on the column the source had, and every new formatting would move it.
// After gets the comments that follow the last word: they stand after the operator, where
// the parent places them as it does when the words share a line.
std::u16string WordsOnLines(const TLzCustomExpression* Expr, std::u16string& After) {
  std::u16string op;
  After.clear();
  const int32_t n = Expr->Tokens->Count();
  for (int32_t i = 0; i < n; ++i) {
    const TSourceToken* t = Expr->Tokens->Items(i);
    std::u16string word;
    if (t->OwnerList && t->PosInList >= 0)
      t->OwnerList->GetRangeText(t->PosInList, t->PosInList, word);
    if (word.empty()) word = t->Text;
    if (i == n - 1) {
      const std::u16string own = CasedTokenText(t);
      if (word.size() > own.size() && word.compare(0, own.size(), own) == 0) {
        After = word.substr(own.size());
        word.resize(own.size());
      }
    }
    if (!op.empty() && op.back() != u'\n') op += SpaceChar;
    op += word;
  }
  // Blanks that the comments left at a line's end would stay there.
  std::u16string& end = After.empty() ? op : After;
  while (!end.empty() && end.back() == u' ') end.pop_back();
  return op;
}

// The separator text before a later list item; "," when the grammar left none.
std::u16string SeparatorText(TLzVisitedAbs* Item) { return SeparatorText(ItemSeparator(Item)); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Expressions

TLzCustomExpressionPP::TLzCustomExpressionPP(TComponent* AOwner) : TFmtOptPP(AOwner) {}

std::u16string TLzCustomExpressionPP::OperandText(TLz_Node* Operand) {
  if (!Operand) return {};
  if (IsSelectNode(Operand)) {
    Operand->PrettyPrinting = 1;
    if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(Operand)) return NestedStatementText(stmt);
  }
  return NodePrettyText(Operand);
}

void TLzCustomExpressionPP::AppendListSeparator(std::u16string& Text,
                                                const std::u16string& Separator,
                                                bool ItemSpansLines) {
  LfcCur = GlobalFmtOpt->lfc;
  AndOrCur = GlobalFmtOpt->AndOrLineBreak;
  ListStyleCur = GlobalFmtOpt->ExprListStyle;
  if (ListStyleCur != 0) {
    WrapListSeparator(Text, Separator, ItemSpansLines);
    return;
  }
  switch (LfcCur) {
    case 0:
      Text += EnsureLineBreak(Separator);
      break;
    case 1:
      EnsureLineBreakInPlace(Text);
      Text += Separator;
      break;
    case 2:
      EnsureLineBreakInPlace(Text);
      Text += Separator;
      Text += SpaceChar;
      break;
    default:
      Text += Separator;
      break;
  }
}

void TLzCustomExpressionPP::ListText(TLz_List* List, std::u16string& Text) {
  const int32_t n = ListCount(List);
  for (int32_t i = 0; i < n; ++i) {
    TLzVisitedAbs* item = List->Items(i);
    std::u16string t;
    if (auto* node = NodeOf(item))
      t = OperandText(node);
    else
      t = ItemPrettyText(item);
    const bool lines = AppendListItem(Text, std::move(t));
    if (i + 1 < n) AppendListSeparator(Text, SeparatorText(List->Items(i + 1)), lines);
  }
}

void TLzCustomExpressionPP::ParenthesisText(TLzCustomExpression* Expr, std::u16string& Text) {
  TSourceToken* open = OwnToken(Expr, 1);
  TSourceToken* close = OwnToken(Expr, 2);
  const std::u16string o = TokenText(open ? open : Expr->LParenToken);
  const std::u16string c = TokenText(close ? close : Expr->RParenToken);
  TLz_Node* inner = Expr->Operand;
  std::u16string body;
  const uint8_t kind = inner ? inner->NodeKind : nkUnknown;
  if (kind == nkAttr || kind == nkAConst || kind == nkFuncCall || kind == nkIdent) {
    // Names, constants and calls stay as they are: they never span lines on their own.
    Text = o + NodePrettyText(inner) + c;
    return;
  }
  if (kind == nkList)
    ListText(static_cast<TLz_List*>(inner), body);
  else
    body = OperandText(inner);
  Text = o + IndentText(body, LastLineLength(o)) + c;
}

void TLzCustomExpressionPP::DottedChainText(TLzCustomExpression* Expr, std::u16string& Text) {
  auto* items = dynamic_cast<TLz_List*>(Expr->Operand);
  const int32_t n = ListCount(items);
  for (int32_t i = 0; i < n; ++i) {
    std::u16string t = ItemPrettyText(items->Items(i));
    if (i == 0) {
      Text = t;
      continue;
    }
    // The period is fixed; a comment after the written one still comes along.
    TSourceToken* sep = ItemSeparator(items->Items(i));
    DropIndentAfterLastBreak(Text);
    AppendApart(Text, u"." + (sep && sep->Text == u"." ? CommentsAfterToken(sep) : std::u16string()));
    if (TextsJoin(Text, t)) Text += SpaceChar;
    Text += IndentAtEndOf(Text, std::move(t));
  }
  TSourceToken* op = Expr->OperatorToken;
  if (!op) return;
  if (op->Text == u".") {
    AppendApart(Text, u"." + CommentsAfterToken(op));
    AppendApart(Text, NodePrettyText(Expr->RightOperand));
  } else if (op->Text == u"(") {
    TSourceToken* close = Expr->Tokens->Count() == 2 ? OwnToken(Expr, 2) : nullptr;
    Text += u"(" + CommentsAfterToken(op) + NodePrettyText(Expr->RightOperand) + u")" +
            (close && close->Text == u")" ? CommentsAfterToken(close) : std::u16string());
  }
}

void TLzCustomExpressionPP::GroupingListText(TLzCustomExpression* Expr, std::u16string& Text) {
  Text = TokenText(Expr->OperatorToken) + TokenText(OwnToken(Expr, 1));
  {
    // Nested lists inside ROLLUP and CUBE never break lines.
    TExprListStyleScope wrapped(1);
    auto* items = dynamic_cast<TLz_List*>(Expr->Operand);
    const int32_t n = ListCount(items);
    bool lines = false;
    for (int32_t i = 0; i < n; ++i) {
      if (i > 0) WrapListSeparator(Text, SeparatorText(items->Items(i)), lines);
      TLzVisitedAbs* item = items->Items(i);
      auto* node = NodeOf(item);
      lines = AppendListItem(Text, node ? OperandText(node) : ItemPrettyText(item));
    }
  }
  Text += TokenText(OwnToken(Expr, 2));
}

void TLzCustomExpressionPP::GroupingSetsText(TLzCustomExpression* Expr, std::u16string& Text) {
  Text = TokenText(Expr->OperatorToken) + SpaceChar + TokenText(OwnToken(Expr, 1)) +
         TokenText(OwnToken(Expr, 2));
  std::u16string sets;
  {
    TExprListStyleScope wrapped(1);
    auto* items = dynamic_cast<TLz_List*>(Expr->Operand);
    const int32_t n = ListCount(items);
    for (int32_t i = 0; i < n; ++i) {
      // One set per line.
      if (i > 0) sets += EnsureLineBreak(SeparatorText(items->Items(i)));
      TLzVisitedAbs* item = items->Items(i);
      auto* node = NodeOf(item);
      sets += IndentAtEndOf(sets, node ? OperandText(node) : ItemPrettyText(item));
    }
  }
  Text += IndentText(sets, LastLineLength(Text)) + TokenText(OwnToken(Expr, 3));
}

void TLzCustomExpressionPP::OperatorText(TLzCustomExpression* Expr, std::u16string& Text) {
  // 1. The left operand starts the text.
  if (TLz_Node* left = Expr->Operand) {
    if (left->NodeKind == nkFuncCall) {
      // The call prints with this printer's list options, then gets its own back.
      left->CreatePrinter();
      if (auto* pp = dynamic_cast<TFmtOptPP*>(left->Printer)) {
        pp->SaveOptions();
        pp->LfcCur = LfcCur;
        pp->AndOrCur = AndOrCur;
        pp->ListStyleCur = ListStyleCur;
        try {
          Text = NodePrettyText(left);
        } catch (...) {
          pp->RestoreOptions();
          throw;
        }
        pp->RestoreOptions();
      } else {
        Text = NodePrettyText(left);
      }
    } else {
      Text = OperandText(left);
    }
  }

  OperatorTail(Expr, Text);
}

void TLzCustomExpressionPP::OperatorTail(TLzCustomExpression *Expr,
                                         std::u16string &Text) {
  // 2. The operator's text.
  std::u16string op, after;
  bool spansLines = false;
  switch (Expr->ExprType) {
    case Expr_IsNull:
    case Expr_NotIn:
    case Expr_NotLike:
    case Expr_IsNotNull:
    case Expr_NotBetween:
      // Multi-word operators print all their words as written, from the first one.
      if (TSourceToken* first = OwnToken(Expr, 1)) {
        first->SolidCount = Expr->Tokens->Count();
        op = TokenText(first);
        spansLines = WordsSpanLines(Expr);
        if (spansLines) op = WordsOnLines(Expr, after);
      } else {
        op = TokenText(Expr->OperatorToken);
      }
      break;
    case Expr_AtTimeZone:
      op = FixedOperator(Expr, {u"at", u"time", u"zone"}, u" ");
      break;
    case Expr_DayToSecond:
      op = FixedOperator(Expr, {u"day", u"to", u"second"}, u" ");
      break;
    case Expr_YearToMonth:
      op = FixedOperator(Expr, {u"year", u"to", u"month"}, u" ");
      break;
    case Expr_DoubleStar:
      op = FixedOperator(Expr, {u"*", u"*"}, u"");
      break;
    default:
      op = TokenText(Expr->OperatorToken);
      break;
  }

  // 3. Its place.
  if (Expr->ExprType == Expr_AND || Expr->ExprType == Expr_OR) {
    const std::u16string padded = PadToWidth(3, op, false);
    switch (AndOrCur) {
      case 0:
        EnsureLineBreakInPlace(Text);
        Text += padded;
        Text += SpaceChar;
        break;
      case 1:
        Text += SpaceChar + EnsureLineBreak(padded);
        break;
      default:
        DropIndentAfterLastBreak(Text);
        Text += SpaceChar + padded + SpaceChar;
        break;
    }
  } else if (op == u"%") {
    // No blanks, unless the operator would run together with the word before it.
    AppendApart(Text, op);
  } else if (op == u"||") {
    // A comment that ends the left operand's line already broke it.
    EnsureLineBreakInPlace(Text);
    AppendApart(Text, op);
  } else {
    // After an operand that ended in a line comment the operator starts the next line at the
    // expression's column, not at the operand's indent: in a chain each link would otherwise
    // start further right than the one before.
    DropIndentAfterLastBreak(Text);
    if (!Text.empty()) Text += SpaceChar;
    // Words of an operator written over several lines continue under its first word. The
    // column is measured only then: a chain of operators may grow one long line.
    const int32_t column = spansLines ? LastLineLength(Text) : 0;
    if (column > 0) {
      // A line comment that ends the words leaves the next line's indent to the parent, as
      // it does when the words stand on one line; otherwise the next formatting differs.
      const bool endsInBreak = after.empty() ? !op.empty() && op.back() == u'\n' : after.back() == u'\n';
      std::u16string words = IndentText(op, column) + after;
      if (endsInBreak) {
        while (!words.empty() && (words.back() == u' ' || words.back() == u'\t')) words.pop_back();
        if (words.empty() || words.back() != u'\n') words += CrLf;
      }
      Text += words;
    } else {
      Text += op;
      Text += after;
    }
    // A sign sticks to its operand.
    if (!(Expr->ExprType == Expr_Arithmetic && !Expr->Operand)) Text += SpaceChar;
  }

  // 4. ALL, ANY or SOME after a comparison operator.
  if (Expr->Quantifier >= 1 && Expr->Quantifier <= 3)
    Text += SpaceChar + TokenText(Expr->QuantifierToken) + SpaceChar;

  // 5. The right operand continues where the text ends; after an operator that takes no
  // blank ("%", "||", a sign) one parts them where they would read as other tokens.
  if (Expr->RightOperand) {
    std::u16string right = OperandText(Expr->RightOperand);
    if (TextsJoin(Text, right)) Text += SpaceChar;
    Text += IndentAtEndOf(Text, std::move(right));
  }
}

void TLzCustomExpressionPP::NotSupportedText(TLzCustomExpression* Expr, std::u16string& Text) {
  // A form the printer cannot lay out keeps the user's SQL when the expression holds its
  // first and last source token; the fixed text only stands in when it does not.
  const int32_t n = Expr->Tokens->Count();
  TSourceToken* first = n >= 2 ? Expr->Tokens->Items(0) : nullptr;
  TSourceToken* last = n >= 2 ? Expr->Tokens->Items(n - 1) : nullptr;
  if (first && last && first->OwnerList && first->OwnerList == last->OwnerList &&
      first->PosInList >= 0 && first->PosInList <= last->PosInList &&
      last->PosInList < first->OwnerList->Count()) {
    // Its later lines are placed by the parent, or each new formatting would move them.
    Text = KeptRangeText(*first->OwnerList, first->PosInList, last->PosInList);
    if (!Text.empty()) return;
  }
  Text = u"Not supported function!";
}

void TLzCustomExpressionPP::PrettyText(std::u16string& Text) {
  auto* expr = OwnerOf<TLzCustomExpression>(this, u"TLzCustomExpression", Text);
  if (!expr) return;
  // A text that did not parse stands for the expression as it is.
  if (!expr->OverrideText.empty()) {
    Text = expr->OverrideText;
    return;
  }
  TPrintDepthGuard depth;
  Text.clear();
  switch (expr->ExprType) {
    case Expr_subquery:
      Text = OperandText(expr->Operand);
      break;
    case Expr_Attr:
    case Expr_Ident:
    case Expr_Const:
      Text = NodePrettyText(expr->Operand);
      break;
    case Expr_FuncCall:
      Text = NodePrettyText(expr->Operand);
      // The member name comes as written, with the comments after it.
      if (expr->OperatorToken) {
        AppendApart(Text, u".");
        AppendApart(Text, expr->OperatorToken->Text.str() + CommentsAfterToken(expr->OperatorToken));
      }
      break;
    case Expr_namelist:
    case Expr_QualifiedNamelist:
    case Expr_exprlist:
      ListText(dynamic_cast<TLz_List*>(expr->Operand), Text);
      break;
    case Expr_Parenthesis:
      ParenthesisText(expr, Text);
      break;
    case Expr_func_exprs:
      DottedChainText(expr, Text);
      break;
    case Expr_Plsql_sql_condition:
      for (TSourceToken* t : *expr->Tokens) AppendApart(Text, TokenText(t));
      break;
    case Expr_Rollup:
    case Expr_Cube:
      GroupingListText(expr, Text);
      break;
    case Expr_GroupingSets:
      GroupingSetsText(expr, Text);
      break;
    case Expr_Mssql_timestamp_literal:
      Text = TokenText(OwnToken(expr, 1)) + TokenText(OwnToken(expr, 2)) + SpaceChar +
             TokenText(OwnToken(expr, 3)) + TokenText(OwnToken(expr, 4));
      break;
    case Expr_NotSupported:
      NotSupportedText(expr, Text);
      break;
    default:
      if (expr->ChainedLeftOperand())
        ChainText(expr, Text);
      else
        OperatorText(expr, Text);
      break;
  }
}

void TLzCustomExpressionPP::ChainText(TLzCustomExpression *Expr,
                                      std::u16string &Text) {
  // The links, outermost first, each with its own printer and options; a link
  // that prints otherwise (an override text, another printer) ends the chain
  // and prints as an operand.
  std::vector<std::pair<TLzCustomExpression *, TLzCustomExpressionPP *>> links{
      {Expr, this}};
  while (TLzCustomExpression *next = links.back().first->ChainedLeftOperand()) {
    if (!next->OverrideText.empty())
      break;
    next->CreatePrinter();
    if (!next->Printer ||
        typeid(*next->Printer) != typeid(TLzCustomExpressionPP))
      break;
    links.emplace_back(next,
                       static_cast<TLzCustomExpressionPP *>(next->Printer));
  }
  // The innermost link prints whole; every link outside it appends its operator
  // and right operand to that text, as printing each left operand first would.
  links.back().second->OperatorText(links.back().first, Text);
  for (size_t i = links.size() - 1; i-- > 0;)
    links[i].second->OperatorTail(links[i].first, Text);
}

// ---------------------------------------------------------------------------------------
// Function calls

TLz_FuncCallPP::TLz_FuncCallPP(TComponent* AOwner) : TFmtOptPP(AOwner) {}

void TLz_FuncCallPP::PrettyText(std::u16string& Text) {
  auto* call = OwnerOf<TLz_FuncCall>(this, u"TLz_FuncCall", Text);
  if (!call) return;
  TPrintDepthGuard depth;
  std::u16string name;
  if (call->FuncName) {
    // Marks the name's last part as a function name for the case options.
    call->FuncName->IsFunctionName = 1;
    name = NodePrettyText(call->FuncName);
  }
  Text = name;
  if (call->PrefixToken1) {
    AppendApart(Text, TokenText(call->PrefixToken1));
    AppendApart(Text, TokenText(call->PrefixToken2));
  }
  Text += TokenText(call->LParenToken);
  if (call->QuantifierToken) Text += TokenText(call->QuantifierToken) + SpaceChar;

  if (TLz_List* args = call->Args) {
    const int32_t n = args->Count();
    const bool isDecode = LzWideCompareText(name, u"decode") == 0;
    std::u16string pad;
    if (isDecode && n > 0) pad.assign(ItemPrettyText(args->Items(0)).size(), u' ');
    const uint8_t argListStyle = GlobalFmtOpt->FuncArgListStyle;
    std::u16string a;
    for (int32_t i = 0; i < n; ++i) {
      // A long argument line continues on the next line, under the first argument.
      if (LastLineLength(a) > 40) a += CrLf;
      a += IndentAtEndOf(a, ItemPrettyText(args->Items(i)));
      if (i + 1 >= n) break;
      const std::u16string sep = SeparatorText(args->Items(i + 1));
      if (isDecode) {
        // Search/result pairs after the first start a new line under the first search value.
        if (i == 0 || i % 2 == 1) {
          DropIndentAfterLastBreak(a);
          a += sep;
          continue;
        }
        switch (LfcCur) {
          case 0:
            a += EnsureLineBreak(sep) + pad + SpaceChar;
            break;
          case 1:
            EnsureLineBreakInPlace(a);
            a += pad;
            a += SpaceChar;
            a += sep;
            break;
          case 2:
            EnsureLineBreakInPlace(a);
            a += pad;
            a += sep;
            a += SpaceChar;
            break;
          default:
            a += sep;
            break;
        }
        continue;
      }
      if (argListStyle != 0) {
        // After an argument that ended in a line comment the separator starts the next line
        // under the first argument, not where that argument's indent left it (the same for
        // the separators DECODE keeps on the line above).
        DropIndentAfterLastBreak(a);
        a += sep;
        continue;
      }
      switch (LfcCur) {
        case 0:
          a += EnsureLineBreak(sep);
          break;
        case 1:
          EnsureLineBreakInPlace(a);
          a += sep;
          break;
        case 2:
          EnsureLineBreakInPlace(a);
          a += sep;
          a += SpaceChar;
          break;
        default:
          a += sep;
          break;
      }
    }
    if (!a.empty()) {
      if (TextsJoin(Text, a)) Text += SpaceChar;
      Text += IndentText(a, LastLineLength(Text));
    }
  }

  Text += TokenText(call->RParenToken);
  if (call->AnalyticPart)
    Text += SpaceChar + NodePrettyText(call->AnalyticPart);
}

// ---------------------------------------------------------------------------------------
// Qualified names

TLz_AttrPP::TLz_AttrPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TLz_AttrPP::PrettyText(std::u16string& Text) {
  auto* attr = OwnerOf<TLz_Attr>(this, u"TLz_Attr", Text);
  if (!attr) return;
  TPrintDepthGuard depth;
  // The parts and their separators stand without blanks, unless two of them would read as
  // other tokens.
  Text = TokenText(attr->HeadToken);
  AppendApart(Text, TokenText(attr->FirstSeparator));
  const int32_t n = ListCount(attr->Parts);
  for (int32_t i = 0; i < n; ++i) {
    TLzVisitedAbs* part = attr->Parts->Items(i);
    if (i > 0) {
      TSourceToken* link = ItemSeparator(part);
      AppendApart(Text, TokenText(link ? link : attr->PeriodToken));
    }
    AppendApart(Text, ItemPrettyText(part));
  }
  AppendApart(Text, TokenText(attr->TrailingToken));
  AppendApart(Text, NodePrettyText(attr->TrailingNode));
}

// ---------------------------------------------------------------------------------------

void InstallExpressionPrinters() {
  LzExpressionServices.NewExpressionPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TLzCustomExpressionPP(Owner);
  };
  LzNodeServices.NewFuncCallPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TLz_FuncCallPP(Owner);
  };
  LzNodeServices.NewAttrPrinter = [](TLz_Node* Owner) -> TCustomPP* {
    return new TLz_AttrPP(Owner);
  };
}

// ---------------------------------------------------------------------------------------
// WHERE under andorwhere

namespace {

bool IsAndOrWord(const std::u16string& Line, size_t At, size_t Length) {
  auto is = [&](const char16_t* Word) {
    const size_t n = std::char_traits<char16_t>::length(Word);
    if (Length != n) return false;
    for (size_t i = 0; i < n; ++i) {
      char16_t c = Line[At + i];
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
      if (c != Word[i]) return false;
    }
    return true;
  };
  return is(u"AND") || is(u"OR");
}

// True when the line starts (AtStart) or ends with the word AND or OR.
bool LineHasAndOr(const std::u16string& Line, bool AtStart) {
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; };
  if (AtStart) {
    size_t b = 0;
    while (b < Line.size() && blank(Line[b])) ++b;
    size_t e = b;
    while (e < Line.size() && !blank(Line[e])) ++e;
    return e > b && IsAndOrWord(Line, b, e - b);
  }
  size_t e = Line.size();
  while (e > 0 && blank(Line[e - 1])) --e;
  size_t b = e;
  while (b > 0 && !blank(Line[b - 1])) --b;
  return e > b && (b == 0 || blank(Line[b - 1])) && IsAndOrWord(Line, b, e - b);
}

}  // namespace

std::u16string IndentAndOrWhere(const std::u16string& Text, int32_t Indent, int32_t Shift) {
  if (Shift == 0) return IndentText(Text, Indent);
  // The first condition's later lines stay under its first word: moved left with the AND and
  // OR lines they would stand left of the word they continue. With AND and OR before the
  // condition the first such line ends it, with them at the line end the line that holds the
  // first one does.
  const bool atStart = GlobalFmtOpt->AndOrLineBreak == 0;
  size_t split = std::u16string::npos;  // the line break where the moved lines begin
  size_t from = 0;
  while (from <= Text.size()) {
    const size_t nl = Text.find(u'\n', from);
    const std::u16string line =
        Text.substr(from, nl == std::u16string::npos ? std::u16string::npos : nl - from);
    if (atStart && from > 0 && LineHasAndOr(line, true)) {
      split = from;
      break;
    }
    if (nl == std::u16string::npos) break;
    if (!atStart && LineHasAndOr(line, false)) {
      split = nl + 1;
      break;
    }
    from = nl + 1;
  }
  if (split == std::u16string::npos) return IndentText(Text, Indent);
  // Back to the start of the line break, so that the moved part starts with it.
  size_t cut = split - 1;
  if (cut > 0 && Text[cut - 1] == u'\r') --cut;
  return IndentText(Text.substr(0, cut), Indent) + IndentText(Text.substr(cut), Indent - Shift);
}

}  // namespace qs
