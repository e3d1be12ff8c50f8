/*
 * Gives clause-level parse nodes their walks and texts: sort items, constants, identifiers,
 * hierarchical query clauses, LIMIT, and the COMPUTE and OPTION clauses. The other node classes
 * here only get a constructor that sets NodeKind. Each Iterate visits the node's tokens and child
 * nodes in written order, most of them inside IterateCompound. PrettyText builds printed text from
 * those same tokens. COMPUTE and OPTION share one ComposeText between AsText (raw text, unless
 * OverrideText is set) and PrettyText (printed text). AttachSelectOptions hangs trailing clauses
 * on a select and refuses a clause the select already has.
 */
#include "nodes/u_parsenodes.h"

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_textparts.h"

namespace qs {

using namespace nodetext;

namespace {

// True only for a non-null node whose NodeKind is nkSelectStmt. Sort items use it to leave a
// sub-select out of both their walk and their text.
bool IsRawSelect(const TLz_Node* Node) { return Node && Node->NodeKind == nkSelectStmt; }

// The separator before a later item: its SeparatorToken, else a bare ",".
std::u16string SeparatorText(TLz_Node* Item, bool PrintedText) {
  // A null Item, or one without a SeparatorToken, gives a bare "," in raw and printed text alike.
  // Otherwise the separator token's text of the requested kind is used.
  TSourceToken* sep = Item ? Item->SeparatorToken : nullptr;
  if (!sep) return u",";
  return TokenText(sep, PrintedText);
}

// All of a node's own tokens, joined by blanks.
std::u16string JoinedTokens(const TLz_Node* Node) {
  // Node must be non-null. Own tokens "a", "b", "c" give "a b c", and no tokens give an empty
  // string.
  std::u16string s;
  for (int32_t i = 0; i < Node->Tokens->Count(); ++i) {
    if (i > 0) s += SpaceChar;
    s += Printed(Node->Tokens->Items(i));
  }
  return s;
}

void IterateOwnTokens(const TLz_Node* Node, int32_t Count, TLzVisitorAbs* Visitor) {
  // Count is clamped to the tokens the node really has, so asking for 2 when only one exists
  // visits one. Node must be non-null.
  const int32_t n = Count < Node->Tokens->Count() ? Count : Node->Tokens->Count();
  for (int32_t i = 0; i < n; ++i) IterateIf(Node->Tokens->Items(i), Visitor);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Clause nodes

TLz_SelectStmt::TLz_SelectStmt(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkSelectStmt; }
// These constructors only tag the node with its NodeKind, which checks such as IsRawSelect test.
TLz_ResTarget::TLz_ResTarget(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkResTarget; }
TLz_TableRef::TLz_TableRef(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkTableRef; }
TLz_joinqual::TLz_joinqual(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkJoinQual; }

TLz_for_update_clause::TLz_for_update_clause(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkForUpdate;
}

// ---------------------------------------------------------------------------------
// TLz_SortGroupBy

TLz_SortGroupBy::TLz_SortGroupBy(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkSortGroupBy;
}

void TLz_SortGroupBy::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Skipped for the same reason as in PrettyText, so the walk and the text agree on what a sort
    // item contains.
    if (!IsRawSelect(SortExpr)) IterateIf(SortExpr, Visitor);
    IterateIf(DirectionToken, Visitor);
    IterateIf(UsingOperatorToken, Visitor);
    // A NullsGroup counts only when its IntSlot1 is non-zero. Then at most its first two own
    // tokens are visited.
    if (NullsGroup && NullsGroup->IntSlot1 != 0) IterateOwnTokens(NullsGroup, 2, Visitor);
  });
}

void TLz_SortGroupBy::PrettyText(std::u16string& Text) {
  // Cleared first, so a sub-select sort expression leaves only the direction and NULLS words in
  // the result.
  Text.clear();
  // A sub-select in ORDER BY is printed by the ORDER BY model, not here.
  if (!IsRawSelect(SortExpr)) Text = NodePretty(SortExpr);
  if (DirectionToken) Text += SpaceChar + Printed(DirectionToken);
  if (UsingOperatorToken) Text += SpaceChar + Printed(UsingOperatorToken);
  if (NullsGroup && NullsGroup->IntSlot1 != 0) {
    // OwnToken returns none past the end, so a group holding fewer than two tokens prints only
    // what it has.
    if (TSourceToken* nulls = OwnToken(NullsGroup, 0)) Text += SpaceChar + Printed(nulls);
    if (TSourceToken* order = OwnToken(NullsGroup, 1)) Text += SpaceChar + Printed(order);
  }
}

// ---------------------------------------------------------------------------------
// TLz_A_Const
//
// A DATE literal and a bind variable with its indicator are several tokens: all of them are
// walked (and a DATE literal printed), so that none is lost from the plain text.

TLz_A_Const::TLz_A_Const(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkAConst; }

void TLz_A_Const::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // The kinds in the first group walk only the first own token. Kinds 68 and 69 walk two tokens,
    // and only when at least two exist: with a single token they walk nothing. The last group
    // walks every own token. Any other kind walks nothing.
    switch (ConstKind) {
      case 48:
      case 55:
      case 64:
      case 67:
      case 174:
        IterateOwnTokens(this, 1, Visitor);
        break;
      case 68:
      case 69:
        if (Tokens->Count() >= 2) IterateOwnTokens(this, 2, Visitor);
        break;
      case 12:
      case 105:
      case 106:
      case 107:
      case 108:
      case 109:
      case 110:
      case 111:
        IterateOwnTokens(this, Tokens->Count(), Visitor);
        break;
      default:
        break;
    }
  });
}

void TLz_A_Const::PrettyText(std::u16string& Text) {
  Text.clear();
  // The single-token kinds print their first own token. Kinds 12, 68, 69 and 105 to 111 print
  // every own token, joined by blanks. Any other kind leaves the text empty.
  switch (ConstKind) {
    case 48:
    case 55:
    case 64:
    case 67:
    case 174:
      Text = Printed(OwnToken(this, 0));
      break;
    case 12:
    case 68:
    case 69:
    case 105:
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
      Text = JoinedTokens(this);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// TLz_Ident

TLz_Ident::TLz_Ident(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkIdent;
  // Adds the vkIdent flag to the kinds the node already reports.
  VisitedKinds |= vkIdent;
}

// True only when a token exists and has already been marked dotField.
bool TLz_Ident::IsFieldRef() const noexcept { return Token && Token->DBObjType == dotField; }

void TLz_Ident::MarkObjectKinds(TCustomSqlStatement*) {
  // Statement is not consulted. A token that already has a kind, or is a SQL variable, keeps what
  // it has, so calling this twice changes nothing.
  if (MarkableName(Token)) Token->DBObjType = dotField;
}

void TLz_Ident::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] { IterateIf(Token, Visitor); });
}

// A missing Token gives an empty text.
void TLz_Ident::PrettyText(std::u16string& Text) { Text = Printed(Token); }

// ---------------------------------------------------------------------------------
// TLz_hierarchial_query_clause

TLz_hierarchial_query_clause::TLz_hierarchial_query_clause(TComponent* AOwner)
    : TLz_Node(AOwner) {
  NodeKind = nkHierarchicalQuery;
}

TLz_Node* TLz_hierarchial_query_clause::FirstCondition() const noexcept {
  // With StartWithFirst 1 the START WITH condition is the one written first. Any other value puts
  // CONNECT BY first. Own tokens 0–1 and 2–3 are the keyword pairs in written order, and
  // FirstCondition and SecondCondition pair with them.
  return StartWithFirst == 1 ? StartWithCondition : ConnectByCondition;
}

TLz_Node* TLz_hierarchial_query_clause::SecondCondition() const noexcept {
  return StartWithFirst == 1 ? ConnectByCondition : StartWithCondition;
}

void TLz_hierarchial_query_clause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateOwnTokens(this, 2, Visitor);
    IterateIf(FirstCondition(), Visitor);
    // The second keyword pair and its condition exist only when the node holds more than two own
    // tokens, that is, when both clauses were written.
    if (Tokens->Count() > 2) {
      IterateIf(OwnToken(this, 2), Visitor);
      IterateIf(OwnToken(this, 3), Visitor);
      IterateIf(SecondCondition(), Visitor);
    }
  });
}

void TLz_hierarchial_query_clause::PrettyText(std::u16string& Text) {
  Text = Printed(OwnToken(this, 0)) + SpaceChar + Printed(OwnToken(this, 1));
  if (TLz_Node* first = FirstCondition()) {
    // One past the keyword pair's length, so continuation lines of a multi-line condition line up
    // under its first character. For example, "connect by" is 10 characters, which gives an indent
    // of 11.
    const auto indent = static_cast<int32_t>(Text.size()) + 1;
    Text += SpaceChar + IndentText(NodePretty(first), indent);
  }
  if (Tokens->Count() > 2) {
    // The second clause starts on a new line. From there its indent comes from LastLineLength,
    // since Text may already span several lines.
    Text = EnsureLineBreak(Text) + Printed(OwnToken(this, 2)) + SpaceChar +
           Printed(OwnToken(this, 3));
    if (TLz_Node* second = SecondCondition())
      Text += SpaceChar + IndentText(NodePretty(second), LastLineLength(Text) + 1);
  }
}

// ---------------------------------------------------------------------------------
// TLz_SelectLimitClause

TLz_SelectLimitClause::TLz_SelectLimitClause(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkSelectLimit;
}

void TLz_SelectLimitClause::Iterate(TLzVisitorAbs* Visitor) {
  // With an OFFSET keyword the order is count, keyword, offset. Without one it is offset, comma,
  // count.
  if (OffsetKeyword) {
    IterateIf(CountToken, Visitor);
    IterateIf(OffsetKeyword, Visitor);
    IterateIf(OffsetToken, Visitor);
    return;
  }
  IterateIf(OffsetToken, Visitor);
  IterateIf(CommaToken, Visitor);
  IterateIf(CountToken, Visitor);
}

void TLz_SelectLimitClause::PrettyText(std::u16string& Text) {
  if (OffsetKeyword) {
    Text = Printed(CountToken) + SpaceChar + Printed(OffsetKeyword) + SpaceChar +
           Printed(OffsetToken);
    return;
  }
  Text.clear();
  // Offset 10 and count 20 with no comma token give "10,20". Without an offset only the count is
  // printed.
  if (OffsetToken) Text = Printed(OffsetToken) + PrintedSeparator(CommaToken);
  Text += Printed(CountToken);
}

// ---------------------------------------------------------------------------------
// TLz_MssqlCompute

TLz_MssqlCompute::TLz_MssqlCompute(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkMssqlCompute;
}

void TLz_MssqlCompute::Iterate(TLzVisitorAbs* Visitor) {
  // Own token 0 comes first. Each aggregate item then walks its separator (from the second item
  // on), its name in TokenSlot1, its own token 0, its argument NodeSlot1 and its own token 1. BY
  // (own token 1) and ByList are walked only when ByList exists.
  IterateCompound(Visitor, [&] {
    IterateIf(OwnToken(this, 0), Visitor);
    for (int32_t i = 0; i < ListCount(AggregateList); ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(AggregateList->Items(i));
      // An item that is not a TLz_DummyNode is skipped, but its index still counts toward the i >
      // 0 separator test.
      if (!item) continue;
      if (i > 0) IterateIf(item->SeparatorToken, Visitor);
      IterateIf(item->TokenSlot1, Visitor);
      IterateIf(OwnToken(item, 0), Visitor);
      IterateIf(item->NodeSlot1, Visitor);
      IterateIf(OwnToken(item, 1), Visitor);
    }
    if (ByList) {
      IterateIf(OwnToken(this, 1), Visitor);
      IterateNodeList(ByList, Visitor);
    }
  });
}

void TLz_MssqlCompute::ComposeText(std::u16string& Text, bool PrintedText) {
  Text.clear();
  if (AggregateList) {
    std::u16string all;
    bool lines = false;
    for (int32_t i = 0; i < AggregateList->Count(); ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(AggregateList->Items(i));
      if (!item) continue;
      // lines holds what AppendListItem returned for the previous item and is passed on to
      // WrapListSeparator. Raw text always uses ",", whatever the source separator was.
      if (i > 0) WrapListSeparator(all, PrintedText ? SeparatorText(item, true) : u",", lines);
      const std::u16string name = TokenText(item->TokenSlot1, PrintedText);
      std::u16string one;
      if (PrintedText) {
        const std::u16string open = Printed(OwnToken(item, 0));
        // The argument is indented by the last line length of name plus opening token, so its
        // continuation lines start after the parenthesis.
        one = name + open + IndentText(NodePretty(item->NodeSlot1), LastLineLength(name + open)) +
              Printed(OwnToken(item, 1));
      } else {
        // Raw text writes literal parentheses. "sum" gives an indent of 4.
        one = name + u"(" +
              IndentText(NodePretty(item->NodeSlot1), static_cast<int32_t>(name.size()) + 1) +
              u")";
      }
      lines = AppendListItem(all, std::move(one));
    }
    Text = all;
  }
  if (ByList) {
    std::u16string by;
    bool lines = false;
    for (int32_t i = 0; i < ByList->Count(); ++i) {
      auto* item = NodeOf(ByList->Items(i));
      if (i > 0) WrapListSeparator(by, PrintedText ? SeparatorText(item, true) : u",", lines);
      // Items are nodes: their formatted text in both texts, as for an aggregate's argument.
      lines = AppendListItem(by, NodePretty(item));
    }
    // Raw text always writes the literal "by".
    const std::u16string word = PrintedText ? Printed(OwnToken(this, 1)) : u"by";
    // Without aggregates the text starts with the BY word. Otherwise a blank separates the
    // aggregates from it.
    Text = Text.empty() ? word + SpaceChar + by : Text + SpaceChar + word + SpaceChar + by;
  }
}

void TLz_MssqlCompute::AsText(std::u16string& Text) {
  // A non-empty OverrideText replaces the composed raw text. PrettyText does not consult it.
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  ComposeText(Text, false);
}

void TLz_MssqlCompute::PrettyText(std::u16string& Text) { ComposeText(Text, true); }

// ---------------------------------------------------------------------------------
// TLz_MssqlOptionClause

TLz_MssqlOptionClause::TLz_MssqlOptionClause(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkMssqlOptionClause;
}

void TLz_MssqlOptionClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(OptionToken, Visitor);
    // Each hint that is a TLz_DummyNode walks its separator from the second hint on, then
    // TokenSlot1 and TokenSlot2.
    IterateIf(LeftParenToken, Visitor);
    for (int32_t i = 0; i < ListCount(HintList); ++i) {
      auto* hint = dynamic_cast<TLz_DummyNode*>(HintList->Items(i));
      if (!hint) continue;
      if (i > 0) IterateIf(hint->SeparatorToken, Visitor);
      IterateIf(hint->TokenSlot1, Visitor);
      IterateIf(hint->TokenSlot2, Visitor);
    }
    IterateIf(RightParenToken, Visitor);
  });
}

void TLz_MssqlOptionClause::ComposeText(std::u16string& Text, bool PrintedText) {
  // The hints follow the parenthesis without a blank. Hints "a b" and "c" give "option (a b,c)"
  // when no separator tokens are stored.
  Text = TokenText(OptionToken, PrintedText) + SpaceChar + TokenText(LeftParenToken, PrintedText);
  for (int32_t i = 0; i < ListCount(HintList); ++i) {
    auto* hint = dynamic_cast<TLz_DummyNode*>(HintList->Items(i));
    if (!hint) continue;
    // Unlike COMPUTE, raw text here keeps the source separator when there is one.
    if (i > 0) Text += SeparatorText(hint, PrintedText);
    Text += TokenText(hint->TokenSlot1, PrintedText);
    if (hint->TokenSlot2) Text += SpaceChar + TokenText(hint->TokenSlot2, PrintedText);
  }
  Text += TokenText(RightParenToken, PrintedText);
}

void TLz_MssqlOptionClause::AsText(std::u16string& Text) {
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  ComposeText(Text, false);
}

void TLz_MssqlOptionClause::PrettyText(std::u16string& Text) { ComposeText(Text, true); }

// ---------------------------------------------------------------------------------
// Raw statement nodes

TLz_InsertStmt::TLz_InsertStmt(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkInsert; }
// Sets no NodeKind, so the node keeps whatever the base constructor gives it.
TLzinsert_rest::TLzinsert_rest(TComponent* AOwner) : TLz_Node(AOwner) {}
TLz_UpdateStmt::TLz_UpdateStmt(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkUpdate; }
TLz_DeleteStmt::TLz_DeleteStmt(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkDelete; }

TLz_CreateTableStmt::TLz_CreateTableStmt(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkCreateTable;
}

TLz_DropTableStmt::TLz_DropTableStmt(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkDropTable;
}

TLz_alterTableStmt::TLz_alterTableStmt(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkAlterTable;
}

TLz_CreateViewSqlStatement::TLz_CreateViewSqlStatement(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkCreateView;
}

TLz_CreateIndexSqlStatement::TLz_CreateIndexSqlStatement(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkCreateIndex;
}

TLz_DropViewSqlStatement::TLz_DropViewSqlStatement(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkDropView;
}

TLz_DropIndexSqlStatement::TLz_DropIndexSqlStatement(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkDropIndex;
}

// The three parts are created with the merge node as their owner, so they exist from construction
// on.
TLz_MergeStmt::TLz_MergeStmt(TComponent* AOwner)
    : TLz_Node(AOwner),
      MatchedPart(new TLz_DummyNode(this)),
      NotMatchedPart(new TLz_DummyNode(this)),
      OnPart(new TLz_DummyNode(this)) {
  NodeKind = nkMerge;
}

// ---------------------------------------------------------------------------------

void AttachSelectOptions(TLz_SelectStmt* Select, TLz_List* SortClause,
                         TLz_for_update_clause* ForUpdateClause,
                         TLz_SelectLimitClause* LimitClause, TLz_Node* /*Extra*/) {
  // A null select leaves everything unchanged.
  if (!Select) return;
  // Every clause is checked before any is stored, so a failure leaves the select as it was.
  if (SortClause && Select->SortClause)
    throw Exception(u"Multiple ORDER BY clauses not allowed");
  if (ForUpdateClause && Select->ForUpdateClause)
    throw Exception(u"Multiple FOR UPDATE clauses not allowed");
  // A second LIMIT would otherwise drop the first one's tokens from the output.
  if (LimitClause && Select->LimitClause)
    throw Exception(u"Multiple LIMIT clauses not allowed");
  // A null argument keeps the clause the select already holds. The last parameter is ignored.
  if (SortClause) Select->SortClause = SortClause;
  if (ForUpdateClause) Select->ForUpdateClause = ForUpdateClause;
  if (LimitClause) Select->LimitClause = LimitClause;
}

}  // namespace qs
