/*
 * Implements the walks and text layouts of expression nodes. IterateContent walks each expression
 * kind in its own token order; it prefers the source's tokens and falls back to the node's
 * synthetic brackets and keywords where those are absent. A left operand of the same operator kind
 * is unrolled into a chain and walked in one level through IterateChainCompound rather than by
 * recursion. SetText re-parses a text through a private facade from LzExpressionServices and
 * adopts the parsed condition's parts while that facade stays alive; a text that does not parse
 * becomes the override. CASE, WHEN and RETURNING nodes walk their keyword tokens around their
 * child expressions, and CASE and WHEN also lay themselves out as indented text.
 */
#include "statementstructure/lzexpression.h"

#include <typeinfo>
#include <vector>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_shared.h"
#include "printer/custompp.h"

namespace qs {

// The single table of hooks every expression consults; its entries start empty, so each use below
// checks its entry before calling it.
TLzExpressionServices LzExpressionServices;

namespace {

// Makes a token for Text, owned by Owner and of unknown token type, for keywords the node writes
// itself rather than finding them in the source.
TSourceToken* NewSynthetic(TLz_Node* Owner, const char16_t* Text) {
  return NewSourceToken(Owner, Text, ttUnknown, 0, 0, -1, -1);
}

// The separator walked before a later list item: a node's SeparatorToken or a token's
// LinkToken, else Fallback (the expression's own comma).
TSourceToken* SeparatorOf(TLzVisitedAbs* Item, TSourceToken* Fallback) {
  TSourceToken* sep = nullptr;
  if (auto* node = NodeOf(Item))
    sep = node->SeparatorToken;
  else if (auto* token = TokenOf(Item))
    sep = token->LinkToken;
  return sep ? sep : Fallback;
}

// Walks the node's own tokens First..Last by position. A missing one raises the list-index
// error, which ends this node's walk as any failure inside a walk does.
void IterateOwnTokens(TLz_Node* Node, int32_t First, int32_t Last, TLzVisitorAbs* Visitor) {
  for (int32_t i = First; i <= Last; ++i) IterateIf(Node->Tokens->Items(i), Visitor);
}

// Walks every one of the node's own tokens in list order; used for the multi-word operators and
// the IS [NOT] NULL words, whose token count varies.
void IterateAllOwnTokens(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  for (TSourceToken* t : *Node->Tokens) IterateIf(t, Visitor);
}

// Uses the cached PosInList only when it is in range and still points at this very token;
// otherwise it searches the list, and the caller treats a negative result as not found.
int32_t IndexInOwner(const TSourceToken* Token) {
  const TSourceTokenList* list = Token->OwnerList;
  const int32_t pos = Token->PosInList;
  if (pos >= 0 && pos < list->Count() && list->Items(pos) == Token) return pos;
  return list->IndexOf(Token);
}

// A form kept as source text holds its first and last token; every solid token between
// them is walked, so that no part of the text is left out. Without a usable range its own
// tokens are walked; a form that holds no range walks nothing.
void IterateSourceRange(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  // A range needs both ends, so a node holding just one token walks nothing either.
  const int32_t n = Node->Tokens->Count();
  if (n < 2) return;
  TSourceToken* first = Node->Tokens->Items(0);
  TSourceToken* last = Node->Tokens->Items(n - 1);
  TSourceTokenList* list = first ? first->OwnerList : nullptr;
  // Both ends must lie in the same token list, or their indexes would not be comparable; e.g.
  // first at 10 and last at 14 walks the solid tokens among 10 to 14 and skips the others.
  if (list && last && last->OwnerList == list) {
    const int32_t from = IndexInOwner(first);
    const int32_t to = IndexInOwner(last);
    // A reversed or unfound range (from below 0, or from beyond to) falls through to walking the
    // node's own tokens.
    if (from >= 0 && from <= to) {
      for (int32_t i = from; i <= to; ++i)
        if (list->Items(i)->IsSolid()) IterateIf(list->Items(i), Visitor);
      return;
    }
  }
  IterateAllOwnTokens(Node, Visitor);
}

// Texts for the layouts; an absent part gives empty text, so a layout never fails on a
// node the grammar left incomplete.
std::u16string PrintedOwnToken(const TLz_Node* Node, int32_t Index) {
  std::u16string s;
  if (!Node || Index < 0 || Index >= Node->Tokens->Count()) return s;
  if (const TSourceToken* t = Node->Tokens->Items(Index)) t->AsText(s);
  return s;
}

// A null node gives empty text; otherwise the node's own layout.
std::u16string PrettyOf(TLz_Node* Node) {
  std::u16string s;
  if (Node) Node->PrettyText(s);
  return s;
}

// Kinds whose operator is written in several words, kept in the node's Tokens.
bool IsWordShape(TLzOpType Kind) {
  switch (Kind) {
    case Expr_NotIn:
    case Expr_AtTimeZone:
    case Expr_NotLike:
    case Expr_NotBetween:
    case Expr_DayToSecond:
    case Expr_YearToMonth:
    case Expr_DoubleStar:
      return true;
    default:
      return false;
  }
}

// Kinds laid out as left operand, operator and right operand; the others have
// their own shapes.
bool IsOperatorForm(TLzOpType Kind) {
  switch (Kind) {
  case Expr_subquery:
  case Expr_Attr:
  case Expr_Ident:
  case Expr_Const:
  case Expr_FuncCall:
  case Expr_namelist:
  case Expr_QualifiedNamelist:
  case Expr_exprlist:
  case Expr_Parenthesis:
  case Expr_func_exprs:
  case Expr_Plsql_sql_condition:
  case Expr_Rollup:
  case Expr_Cube:
  case Expr_GroupingSets:
  case Expr_Mssql_timestamp_literal:
  case Expr_NotSupported:
  case Expr_Case:
    return false;
  default:
    return true;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzCustomExpression

TLzCustomExpression::TLzCustomExpression(TComponent* AOwner) : TLz_Node(AOwner) {
  // Marks the node as an expression both by kind and in the visited-kind bits; ChainedLeftOperand
  // tests that bit before looking at an operand's type.
  NodeKind = nkExpression;
  VisitedKinds |= vkExpression;
}

// The private facade goes first, while the node it parsed for still stands.
TLzCustomExpression::~TLzCustomExpression() { ProbeParser.reset(); }

void TLzCustomExpression::CreatePrinter() {
  // Made at most once; with no printer factory installed the node stays without a printer.
  if (!Printer && LzExpressionServices.NewExpressionPrinter)
    Printer = LzExpressionServices.NewExpressionPrinter(this);
}

void TLzCustomExpression::IterateItems(TLz_List* List, TLzVisitorAbs* Visitor) {
  // A null item is skipped along with its separator. Every later item is preceded by a separator,
  // so a, b, c walks a , b , c, with the expression's CommaToken used where an item carries none.
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (!item) continue;
    if (i > 0) IterateIf(SeparatorOf(item, CommaToken), Visitor);
    item->Iterate(Visitor);
  }
}

// An item list in Operand walks its items; anything else there is walked whole, so that
// its text is not lost.
void TLzCustomExpression::IterateOperandItems(TLzVisitorAbs* Visitor) {
  if (auto* list = dynamic_cast<TLz_List*>(Operand))
    IterateItems(list, Visitor);
  else
    IterateIf(Operand, Visitor);
}

void TLzCustomExpression::IterateContent(TLzVisitorAbs* Visitor) {
  // Each case walks the parts its kind uses in source order. Bracket and keyword tokens the parse
  // kept in Tokens are preferred, and the node's synthetic tokens stand in when Tokens is empty.
  const int32_t tokenCount = Tokens->Count();
  switch (ExprType) {
    case Expr_subquery:
    case Expr_Attr:
    case Expr_Ident:
    case Expr_Const:
    case Expr_FuncCall:
      // Single-child kinds: the child carries all of the text.
      IterateIf(Operand, Visitor);
      break;

    case Expr_namelist:
    case Expr_QualifiedNamelist:
    case Expr_exprlist:
      IterateOperandItems(Visitor);
      break;

    case Expr_Parenthesis:
      // The source's brackets are Tokens items 0 and 1 whenever any token is held; with none, the
      // synthetic ( and ) are walked.
      IterateIf(tokenCount > 0 ? Tokens->Items(0) : LParenToken, Visitor);
      IterateOperandItems(Visitor);
      IterateIf(tokenCount > 0 ? Tokens->Items(1) : RParenToken, Visitor);
      break;

    case Expr_func_exprs:
      IterateOperandItems(Visitor);
      // With exactly two own tokens, they enclose RightOperand; otherwise OperatorToken precedes
      // it.
      if (tokenCount == 2) {
        IterateIf(Tokens->Items(0), Visitor);
        IterateIf(RightOperand, Visitor);
        IterateIf(Tokens->Items(1), Visitor);
      } else {
        IterateIf(OperatorToken, Visitor);
        IterateIf(RightOperand, Visitor);
      }
      break;

    case Expr_Plsql_sql_condition:
      // Only the own tokens 0 to 2 are walked for this kind; Operand and RightOperand are not
      // visited.
      IterateOwnTokens(this, 0, 2, Visitor);
      break;

    case Expr_Rollup:
    case Expr_Cube:
      IterateIf(OperatorToken, Visitor);
      // The keyword comes first, then brackets chosen as for a parenthesis: the source tokens when
      // any are held, else the synthetic ones.
      IterateIf(tokenCount > 0 ? Tokens->Items(0) : LParenToken, Visitor);
      IterateOperandItems(Visitor);
      IterateIf(tokenCount > 0 ? Tokens->Items(1) : RParenToken, Visitor);
      break;

    case Expr_GroupingSets:
      IterateIf(OperatorToken, Visitor);
      // With three or more own tokens, SETS, ( and ) are items 0, 1 and 2; with fewer, the
      // synthetic SETS, ( and ) are walked instead, so a node built without tokens still prints
      // whole.
      if (tokenCount < 3) {
        IterateIf(SetsToken, Visitor);
        IterateIf(LParenToken, Visitor);
      } else {
        IterateOwnTokens(this, 0, 1, Visitor);
      }
      IterateOperandItems(Visitor);
      IterateIf(tokenCount < 3 ? RParenToken : Tokens->Items(2), Visitor);
      break;

    case Expr_Mssql_timestamp_literal:
      // Walked only as its own tokens 0 to 3.
      IterateOwnTokens(this, 0, 3, Visitor);
      break;

    case Expr_NotSupported:
      // An unsupported form is walked as the source text it spans.
      IterateSourceRange(this, Visitor);
      break;

    default:
      // Every other kind is an operator form: its left operand, then the rest.
      IterateIf(Operand, Visitor);
      IterateOperatorRest(Visitor);
      break;
  }
}

void TLzCustomExpression::IterateOperatorRest(TLzVisitorAbs *Visitor) {
  // Multi-word operators walk all their own tokens in place of OperatorToken. A Quantifier of 1 to
  // 3 adds its word, so x > ANY (...) walks x, >, ANY, then the right operand. IS NULL and IS NOT
  // NULL walk their own tokens after the right operand.
  if (IsWordShape(ExprType))
    IterateAllOwnTokens(this, Visitor);
  else
    IterateIf(OperatorToken, Visitor);
  if (Quantifier >= 1 && Quantifier <= 3)
    IterateIf(QuantifierToken, Visitor);
  IterateIf(RightOperand, Visitor);
  if (ExprType == Expr_IsNull || ExprType == Expr_IsNotNull)
    IterateAllOwnTokens(this, Visitor);
}

TLzCustomExpression *TLzCustomExpression::ChainedLeftOperand() const {
  // The check on vkExpression comes before the type test. typeid then admits only an exact
  // TLzCustomExpression, so a subclass such as TLzCaseExpression never continues a chain, and the
  // kinds must match as well.
  if (!IsOperatorForm(ExprType) || !Operand || !(Operand->VisitedKinds & vkExpression) ||
      typeid(*Operand) != typeid(TLzCustomExpression))
    return nullptr;
  auto *left = static_cast<TLzCustomExpression *>(Operand);
  return left->ExprType == ExprType ? left : nullptr;
}

void TLzCustomExpression::Iterate(TLzVisitorAbs* Visitor) {
  // Without a chain, the expression is walked as one compound around its content.
  if (!ChainedLeftOperand()) {
    IterateCompound(Visitor, [&] { IterateContent(Visitor); });
    return;
  }
  // Collects the chain from this node down to its deepest same-kind link; for (a OR b) OR c, links
  // holds the outer and then the inner OR, and last is the inner one.
  std::vector<TLzVisitedAbs *> links{this};
  TLzCustomExpression *last = this;
  while (TLzCustomExpression *next = last->ChainedLeftOperand()) {
    links.push_back(next);
    last = next;
  }
  // The deepest link's left operand (a) is walked once, and the index callback walks the operator
  // and right operand of the link at that index.
  IterateChainCompound(
      Visitor, links, [&] { IterateIf(last->Operand, Visitor); },
      [&](size_t i) {
        static_cast<TLzCustomExpression *>(links[i])->IterateOperatorRest(
            Visitor);
      });
}

void TLzCustomExpression::SetText(const std::u16string& Text) {
  // The operands adopted by an earlier SetText belong to the facade freed here; no
  // reference to them may outlive it.
  if (ProbeParser) {
    // Quantifier is zeroed together with the pointers, so the node does not claim a quantifier
    // word it no longer holds.
    ProbeParser.reset();
    Quantifier = 0;
    OperatorToken = nullptr;
    Operand = nullptr;
    RightOperand = nullptr;
    QuantifierToken = nullptr;
  }

  // All three entries must be installed; otherwise the text goes straight to the override.
  const TLzExpressionServices& services = LzExpressionServices;
  if (services.NewProbeParser && services.ProbeCheckSyntax && services.ProbeWhereCondition) {
    try {
      ProbeParser.reset(services.NewProbeParser(DbVendor));
      if (ProbeParser &&
          services.ProbeCheckSyntax(ProbeParser.get(), u"select a from c where " + Text) == 0) {
        auto* condition =
            dynamic_cast<TLzCustomExpression*>(services.ProbeWhereCondition(ProbeParser.get()));
        if (condition) {
          // ExprType is copied along with the parts, so the walk uses the parsed kind.
          ExprType = condition->ExprType;
          Quantifier = condition->Quantifier;
          OperatorToken = condition->OperatorToken;
          Operand = condition->Operand;
          RightOperand = condition->RightOperand;
          QuantifierToken = condition->QuantifierToken;
          return;  // the facade stays: the adopted parts belong to its parse
        }
      }
    } catch (...) {
      // A text that cannot be parsed is kept as written, whatever went wrong.
    }
  }
  // Every path that did not adopt a condition ends here: the facade is freed and the text becomes
  // the override.
  ProbeParser.reset();
  OverrideText = Text;
}

// ---------------------------------------------------------------------------------
// TLzCaseExpression

TLzCaseExpression::TLzCaseExpression(TComponent* AOwner) : TLzCustomExpression(AOwner) {
  // This kind is not an operator form, so a CASE expression never starts or continues a chain.
  ExprType = Expr_Case;
}

void TLzCaseExpression::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Tokens items 0 and 1 (CASE and END) bracket the walk. WHEN items are walked in list order,
    // and ELSE comes from ElsePart's first own token, walked only when ElsePart exists.
    IterateIf(Tokens->Items(0), Visitor);
    IterateIf(InputExpr, Visitor);
    for (int32_t i = 0; i < ListCount(WhenList); ++i) IterateIf(WhenList->Items(i), Visitor);
    if (ElseExpr) {
      if (ElsePart) IterateIf(ElsePart->Tokens->Items(0), Visitor);
      ElseExpr->Iterate(Visitor);
    }
    IterateIf(Tokens->Items(1), Visitor);
  });
}

void TLzCaseExpression::PrettyText(std::u16string& Text) {
  // An override text wins over the layout.
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  Text.clear();
  // Without a WHEN list no layout is built, and the text stays empty.
  if (!WhenList) return;

  // CASE and its input go on the first line, each WHEN on its own line indented two spaces, ELSE
  // likewise, and END on a line of its own. The widths 5 and 7 equal the lengths of "CASE " and "
  // ELSE ".
  Text = PrintedOwnToken(this, 0) + SpaceChar;
  if (InputExpr) Text += IndentText(PrettyOf(InputExpr), 5) + SpaceChar;

  std::u16string body;
  const int32_t n = WhenList->Count();
  for (int32_t i = 0; i < n; ++i) {
    auto* item = dynamic_cast<TLz_Node*>(WhenList->Items(i));
    body += PrettyOf(item);
    // Line breaks go only between items, so the break before ELSE or END comes from
    // EnsureLineBreak below.
    if (i < n - 1) EnsureLineBreakInPlace(body);
  }
  if (!body.empty()) Text = EnsureLineBreak(Text) + u"  " + IndentText(body, 2);

  if (ElseExpr) {
    Text = EnsureLineBreak(Text) + u"  " + PrintedOwnToken(ElsePart, 0) + SpaceChar +
           IndentText(PrettyOf(ElseExpr), 7);
  }
  Text = EnsureLineBreak(Text) + PrintedOwnToken(this, 1);
}

// ---------------------------------------------------------------------------------
// TLzCaseWhen

TLzCaseWhen::TLzCaseWhen(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkCaseWhen; }

void TLzCaseWhen::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(Tokens->Items(0), Visitor);
    IterateIf(ConditionExpr, Visitor);
    IterateIf(Tokens->Items(1), Visitor);
    IterateIf(ResultExpr, Visitor);
  });
}

void TLzCaseWhen::PrettyText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  Text.clear();
  // If either part is missing, the text stays empty.
  if (!ConditionExpr || !ResultExpr) return;
  // LastLineLength of the text so far sets the indents: THEN is indented to the column after the
  // condition's last line, and the result to the column after THEN, so multi-line parts line up.
  Text = PrintedOwnToken(this, 0) + SpaceChar + IndentText(PrettyOf(ConditionExpr), 5);
  Text += SpaceChar + IndentText(PrintedOwnToken(this, 1), LastLineLength(Text) + 1) + SpaceChar;
  Text += IndentText(PrettyOf(ResultExpr), LastLineLength(Text));
}

// ---------------------------------------------------------------------------------
// TLzReturningClause

TLzReturningClause::TLzReturningClause(TComponent* AOwner) : TLz_Node(AOwner) {
  // The four keywords are made up front and owned by the node, so the walk writes them whether or
  // not the source held them. Mode picks which are walked, and RETURNING carries its own trailing
  // space.
  NodeKind = nkReturningClause;
  ReturningToken = NewSynthetic(this, u"returning ");
  IntoToken = NewSynthetic(this, u"into");
  BulkToken = NewSynthetic(this, u"bulk");
  CollectToken = NewSynthetic(this, u"collect");
}

void TLzReturningClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(ReturningToken, Visitor);
    IterateExprList(Exprs, Visitor);
    // Any Mode other than rmInto and rmBulkCollectInto walks no keyword between the expressions
    // and the variables.
    if (Mode == rmInto) {
      IterateIf(IntoToken, Visitor);
    } else if (Mode == rmBulkCollectInto) {
      IterateIf(BulkToken, Visitor);
      IterateIf(CollectToken, Visitor);
      IterateIf(IntoToken, Visitor);
    }
    IterateTokenList(Variables, Visitor, true);
  });
}

void TLzReturningClause::PrettyText(std::u16string& Text) {
  // Uses the installed formatter when present; otherwise the node's plain text.
  if (LzNodeServices.FormattedExprText)
    LzNodeServices.FormattedExprText(this, Text);
  else
    AsText(Text);
}

}  // namespace qs
