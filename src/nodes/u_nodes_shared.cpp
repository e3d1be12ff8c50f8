/*
 * Shared node types that many statements reuse: dotted names, function calls and their OVER
 * clause, data type names, DISTINCT, alias clauses, join expressions, and a generic holder of
 * numbered token slots. Each Iterate walks its tokens in source order inside IterateCompound, and
 * where a node also builds text (PrettyText, ComposeText) it follows the same branches and order,
 * so the text and the walk agree. Optional hooks in the global LzNodeServices supply printers, the
 * table kind lookup and the table token event; every use in this file tests the hook first and
 * falls back without it. TLz_Attr also tags its tokens with database object kinds, both during the
 * walk for function names and through MarkObjectKinds and MarkAsTable.
 */
#include "nodes/u_nodes_shared.h"

#include "nodes/lzhelpers.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes_textparts.h"
#include "printer/custompp.h"

namespace qs {

using namespace nodetext;

// Global table of optional hooks; any left empty makes its callers fall back, for example
// TableKindOf then returns dotTable.
TLzNodeServices LzNodeServices;

namespace {

// Marks Token with Kind when it may be marked; Slot then names it. A token that already has
// that kind is named too, so that a second marking pass finds the same slots.
void MarkToken(TSourceToken* Token, TLzDBObjType Kind, TSourceToken*& Slot) {
  if (!Token) return;
  // Only a markable name receives the kind. Slot is set only when the token ends up with Kind, so
  // a token already tagged with some other kind leaves Slot unchanged.
  if (MarkableName(Token)) Token->DBObjType = Kind;
  if (Token->DBObjType == Kind) Slot = Token;
}

// Without a statement or a lookup hook, every qualifier counts as a plain table.
TLzDBObjType TableKindOf(TCustomSqlStatement* Statement, const std::u16string& Name) {
  if (!Statement || !LzNodeServices.TableNameObjectKind) return dotTable;
  return LzNodeServices.TableNameObjectKind(Statement, Name);
}

TSourceToken* PartToken(TLz_List* Parts, int32_t Index) {
  // A negative or out-of-range index gives null rather than failing, so asking for Count() - 1 on
  // an empty list returns null.
  if (!Parts || Index < 0 || Index >= Parts->Count()) return nullptr;
  return TokenOf(Parts->Items(Index));
}

std::u16string ItemPretty(TLzVisitedAbs* Item) {
  // A node is rendered by its pretty text, anything else as a printed token.
  if (auto* node = NodeOf(Item)) return NodePretty(node);
  return Printed(TokenOf(Item));
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLz_DummyNode

TLz_DummyNode::TLz_DummyNode(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkDummyNode; }

// Maps 1 to 8 onto the named slots so that callers can loop over them, as the referential action
// walk does; any other number gives null.
TSourceToken* TLz_DummyNode::TokenSlot(int Number) const noexcept {
  switch (Number) {
    case 1: return TokenSlot1;
    case 2: return TokenSlot2;
    case 3: return TokenSlot3;
    case 4: return TokenSlot4;
    case 5: return TokenSlot5;
    case 6: return TokenSlot6;
    case 7: return TokenSlot7;
    case 8: return TokenSlot8;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------------------------
// TLz_Attr

TLz_Attr::TLz_Attr(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkAttr;
  VisitedKinds |= vkAttr;
}

void TLz_Attr::CreatePrinter() {
  if (!Printer && LzNodeServices.NewAttrPrinter) Printer = LzNodeServices.NewAttrPrinter(this);
}

void TLz_Attr::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // With no parts, the head is the whole function name and is tagged dotFunction before it is
    // walked; TLz_FuncCall::Iterate sets IsFunctionName.
    if (!Parts && IsFunctionName == 1 && HeadToken) HeadToken->DBObjType = dotFunction;
    IterateIf(HeadToken, Visitor);
    IterateIf(FirstSeparator, Visitor);
    const int32_t n = ListCount(Parts);
    if (n > 0) {
      if (IsFunctionName == 1)
        if (TSourceToken* last = PartToken(Parts, n - 1)) last->DBObjType = dotFunction;
      for (int32_t i = 0; i < n; ++i) {
        TLzVisitedAbs* part = Parts->Items(i);
        if (!part) continue;
        // FirstSeparator covers the gap after the head; each later part's period comes from the
        // part, with PeriodToken as the fallback.
        if (i > 0) IterateIf(PartSeparator(part, PeriodToken), Visitor);
        part->Iterate(Visitor);
      }
    }
    IterateIf(TrailingToken, Visitor);
    IterateIf(TrailingNode, Visitor);
  });
}

// The head when there are no parts, else the last part; an empty Parts list gives null, not the
// head.
TSourceToken* TLz_Attr::LastNameToken() const {
  if (!Parts) return HeadToken;
  return PartToken(Parts, Parts->Count() - 1);
}

// Printed text is used only when PrettyPrinting is 1, plain text otherwise.
void TLz_Attr::ObjectNameText(std::u16string& Text) {
  Text.clear();
  TSourceToken* last = LastNameToken();
  if (last) Text = TokenText(last, PrettyPrinting == 1);
}

// Builds every name but the last and records in SeparatorBeforeLast the separator just before the
// last name. For head a with parts [b], Text is "a" and the separator is FirstSeparator; with
// parts [b, c], Text is a, the first separator and b, and the separator is c's LinkToken. With no
// parts, Text is empty and SeparatorBeforeLast is left as it was.
void TLz_Attr::QualifierText(std::u16string& Text) {
  Text.clear();
  const int32_t n = ListCount(Parts);
  if (n == 0) return;
  Text = Printed(HeadToken);
  SeparatorBeforeLast = FirstSeparator;
  if (n < 2) return;
  AppendApart(Text, Printed(FirstSeparator));
  for (int32_t i = 0; i < n - 1; ++i) {
    TSourceToken* part = PartToken(Parts, i);
    if (!part) continue;
    if (i > 0 && part->LinkToken) AppendApart(Text, Printed(part->LinkToken));
    AppendApart(Text, Printed(part));
  }
  TSourceToken* last = PartToken(Parts, n - 1);
  SeparatorBeforeLast = last ? last->LinkToken : nullptr;
}

void TLz_Attr::TrailingNodeText(std::u16string& Text) { Text = NodePretty(TrailingNode); }

// True when the head or any part has already been tagged as a field.
bool TLz_Attr::IsFieldRef() const {
  if (HeadToken && HeadToken->DBObjType == dotField) return true;
  for (int32_t i = 0; i < ListCount(Parts); ++i) {
    TSourceToken* part = PartToken(Parts, i);
    if (part && part->DBObjType == dotField) return true;
  }
  return false;
}

// With no parts the head alone is a field. Otherwise the last name is the field and the one before
// it is the table: in a.b the table is a, in s.t.c it is t, and its kind comes from TableKindOf.
void TLz_Attr::MarkObjectKinds(TCustomSqlStatement* Statement) {
  if (!Parts) {
    MarkToken(HeadToken, dotField, FieldToken);
    return;
  }
  const int32_t n = Parts->Count();
  // An empty parts list tags nothing, not even the head.
  if (n == 0) return;
  TSourceToken* last = PartToken(Parts, n - 1);
  TSourceToken* table = n == 1 ? HeadToken : PartToken(Parts, n - 2);
  if (table) MarkToken(table, TableKindOf(Statement, table->Text.str()), TableToken);
  MarkToken(last, dotField, FieldToken);
}

// The last name becomes a table only if it is markable; the hook is then told about Table, or
// about this node when Table is null.
void TLz_Attr::MarkAsTable(TCustomSqlStatement* Statement, TLzVisitedAbs* Table) {
  TSourceToken* last = LastNameToken();
  if (!MarkableName(last)) return;
  last->DBObjType = dotTable;
  TableToken = last;
  if (Statement && LzNodeServices.FireTableToken)
    LzNodeServices.FireTableToken(Statement, Table ? Table : this, last);
}

// ---------------------------------------------------------------------------------
// TLz_FuncCall

TLz_FuncCall::TLz_FuncCall(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkFuncCall; }

void TLz_FuncCall::CreatePrinter() {
  if (!Printer && LzNodeServices.NewFuncCallPrinter)
    Printer = LzNodeServices.NewFuncCallPrinter(this);
}

void TLz_FuncCall::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (FuncName) {
      // Flags the name before walking it, so that TLz_Attr::Iterate tags the function token.
      FuncName->IsFunctionName = 1;
      FuncName->Iterate(Visitor);
    }
    IterateIf(PrefixToken1, Visitor);
    IterateIf(PrefixToken2, Visitor);
    IterateIf(LParenToken, Visitor);
    IterateIf(QuantifierToken, Visitor);
    // Null arguments are skipped together with the separator before them.
    for (int32_t i = 0; i < ListCount(Args); ++i) {
      TLzVisitedAbs* arg = Args->Items(i);
      if (!arg) continue;
      if (i > 0) {
        // A data type's own comma may stand for the comma of its scale, so a data type
        // without a separator falls back to the call's comma, as a token does.
        TSourceToken* sep = dynamic_cast<TLz_TypeName*>(arg) ? PartSeparator(arg, nullptr)
                                                             : ItemSeparator(arg, nullptr);
        IterateIf(sep ? sep : CommaToken, Visitor);
      }
      arg->Iterate(Visitor);
    }
    IterateIf(RParenToken, Visitor);
    IterateIf(AnalyticPart, Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TLz_AnalyticFunction

TLz_AnalyticFunction::TLz_AnalyticFunction(TComponent* AOwner)
    : TLz_Node(AOwner),
      OverToken(NewSyntheticToken(this, u"over")),
      LParenToken(NewSyntheticToken(this, u"(")),
      RParenToken(NewSyntheticToken(this, u")")),
      PartitionToken(NewSyntheticToken(this, u"partition")),
      ByToken(NewSyntheticToken(this, u"by")) {
  NodeKind = nkAnalyticFunction;
}

// The walk goes OVER, "(", PARTITION BY and its list when present, the order part when present,
// then ")".
void TLz_AnalyticFunction::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(OverToken, Visitor);
    IterateIf(LParenToken, Visitor);
    if (PartitionList) {
      IterateIf(PartitionToken, Visitor);
      IterateIf(ByToken, Visitor);
      IterateNodeList(PartitionList, Visitor);
    }
    if (OrderPart) {
      // The order part's two words are its own tokens 0 and 1; in the walk, each later item's
      // separator comes only from the item, with no fallback.
      IterateIf(OwnToken(OrderPart, 0), Visitor);
      IterateIf(OwnToken(OrderPart, 1), Visitor);
      TLz_List* items = OrderPart->Items;
      for (int32_t i = 0; i < ListCount(items); ++i) {
        TLzVisitedAbs* item = items->Items(i);
        if (!item) continue;
        if (i > 0) IterateIf(PartSeparator(item, nullptr), Visitor);
        item->Iterate(Visitor);
      }
    }
    IterateIf(RParenToken, Visitor);
  });
}

void TLz_AnalyticFunction::PrettyText(std::u16string& Text) {
  Text = Printed(OverToken) + Printed(LParenToken);
  if (PartitionList) {
    std::u16string list;
    PrettyTextSeparated(PartitionList, list);
    // The partition part adds a blank after its list, so for example over( then partition by
    // <list> then a blank, followed by the order part and ")".
    Text += Printed(PartitionToken) + SpaceChar + Printed(ByToken) + SpaceChar + list + SpaceChar;
  }
  if (OrderPart) {
    Text += Printed(OwnToken(OrderPart, 0)) + SpaceChar + Printed(OwnToken(OrderPart, 1));
    TLz_List* items = OrderPart->Items;
    for (int32_t i = 0; i < ListCount(items); ++i) {
      TLzVisitedAbs* item = items->Items(i);
      // Unlike the walk, the text falls back to CommaToken when an item carries no separator.
      if (i > 0) Text += PrintedSeparator(PartSeparator(item, CommaToken));
      Text += SpaceChar + ItemPretty(item);
    }
  }
  Text += Printed(RParenToken);
}

// ---------------------------------------------------------------------------------
// TLz_TypeName

TLz_TypeName::TLz_TypeName(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkTypeName; }

namespace {

// An array suffix is the brackets and size the grammar kept in the value node's Tokens;
// without them it is rebuilt around the size token.
void SuffixText(TLzVisitedAbs* Item, bool PrintedText, std::u16string& Text) {
  auto* value = NodeOf(Item);
  if (!value) return;
  // Tokens the grammar kept take precedence and are joined without blanks; only when none were
  // kept is the suffix rebuilt as "[" size "]".
  if (value->Tokens->Count() > 0) {
    for (int32_t i = 0; i < value->Tokens->Count(); ++i)
      Text += TokenText(value->Tokens->Items(i), PrintedText);
    return;
  }
  auto* v = dynamic_cast<TLzValue*>(value);
  Text += u"[" + TokenText(v ? v->Token : nullptr, PrintedText) + u"]";
}

void IterateSuffix(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  auto* value = NodeOf(Item);
  if (!value) return;
  if (value->Tokens->Count() > 0) {
    for (int32_t i = 0; i < value->Tokens->Count(); ++i)
      IterateIf(value->Tokens->Items(i), Visitor);
  } else if (auto* v = dynamic_cast<TLzValue*>(value)) {
    IterateIf(v->Token, Visitor);
  }
}

}  // namespace

// PrintedText chooses pretty token text over plain text; AsText and PrettyText both come through
// here, so they produce the same layout.
void TLz_TypeName::ComposeText(std::u16string& Text, bool PrintedText) {
  Text.clear();
  auto add = [&](TSourceToken* t) {
    if (t) Text += TokenText(t, PrintedText);
  };
  auto addBlank = [&](TSourceToken* t) {
    if (t) Text += SpaceChar + TokenText(t, PrintedText);
  };
  auto addNode = [&](TLz_Node* n) { Text += PrintedText ? NodePretty(n) : NodePlain(n); };

  switch (TypeKind) {
    case tnIntervalYearToMonth:
    case tnIntervalDayToSecond:
      add(IntervalToken);
      addBlank(IntervalFromToken);
      if (LengthToken) {
        add(LParenToken);
        add(LengthToken);
        add(RParenToken);
      }
      addBlank(IntervalToToken);
      addBlank(IntervalEndToken);
      if (ScaleToken) {
        add(LParen2Token);
        add(ScaleToken);
        add(RParen2Token);
      }
      break;
    case tnValueList: {
      add(NameToken);
      add(LParenToken);
      std::u16string values;
      PrettyTextSeparated(Values, values);
      Text += values;
      add(RParenToken);
      break;
    }
    case tnRefTwoTokens:
    case tnRefTwoTokens2:
      addNode(RefNode);
      add(NameToken);
      add(NameToken2);
      break;
    case tnRefAlone:
      addNode(RefNode);
      break;
    // General layout: name words, then length and scale packed in parentheses without blanks, then
    // modifiers, charset and trailing words each after a blank. NUMBER with length 10 and scale 2
    // gives number(10,2); the comma appears only when there is a scale.
    default:
      if (PrefixToken) {
        add(PrefixToken);
        // The blank after the prefix is added only when the prefix produced text.
        if (!Text.empty()) Text += SpaceChar;
      }
      add(NameToken);
      addBlank(SecondWordToken);
      addBlank(NameToken2);
      add(LParenToken);
      add(LengthToken);
      addBlank(LengthUnitToken);
      if (ScaleToken) {
        add(CommaToken);
        add(ScaleToken);
      }
      add(RParenToken);
      addBlank(ModifierToken1);
      addBlank(ModifierToken2);
      addBlank(ModifierToken3);
      // The charset words appear only when the first one is present.
      if (CharSetToken1) {
        addBlank(CharSetToken1);
        addBlank(CharSetToken2);
        addBlank(CharSetToken3);
      }
      addBlank(TrailToken1);
      addBlank(TrailToken2);
      addBlank(TrailToken3);
      addBlank(TrailToken4);
      break;
  }
  // Array suffixes follow for every type kind.
  for (int32_t i = 0; i < ListCount(ArraySuffixes); ++i)
    SuffixText(ArraySuffixes->Items(i), PrintedText, Text);
}

void TLz_TypeName::AsText(std::u16string& Text) {
  // A non-empty OverrideText replaces the composed plain text; PrettyText ignores it.
  if (!OverrideText.empty()) {
    Text = OverrideText;
    return;
  }
  ComposeText(Text, false);
}

void TLz_TypeName::PrettyText(std::u16string& Text) { ComposeText(Text, true); }

void TLz_TypeName::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto walk = [&](TLzVisitedAbs* o) { IterateIf(o, Visitor); };
    // The branches mirror ComposeText, so the walk meets the tokens in the order they are printed.
    switch (TypeKind) {
      case tnIntervalYearToMonth:
      case tnIntervalDayToSecond:
        walk(IntervalToken);
        walk(IntervalFromToken);
        if (LengthToken) {
          walk(LParenToken);
          walk(LengthToken);
          walk(RParenToken);
        }
        walk(IntervalToToken);
        walk(IntervalEndToken);
        if (ScaleToken) {
          walk(LParen2Token);
          walk(ScaleToken);
          walk(RParen2Token);
        }
        break;
      case tnValueList:
        walk(NameToken);
        walk(LParenToken);
        IterateNodeList(Values, Visitor);
        walk(RParenToken);
        break;
      case tnRefTwoTokens:
      case tnRefTwoTokens2:
        walk(RefNode);
        walk(NameToken);
        walk(NameToken2);
        break;
      case tnRefAlone:
        walk(RefNode);
        break;
      default:
        walk(PrefixToken);
        walk(NameToken);
        walk(SecondWordToken);
        walk(NameToken2);
        walk(LParenToken);
        walk(LengthToken);
        walk(LengthUnitToken);
        if (ScaleToken) {
          walk(CommaToken);
          walk(ScaleToken);
        }
        walk(RParenToken);
        walk(ModifierToken1);
        walk(ModifierToken2);
        walk(ModifierToken3);
        if (CharSetToken1) {
          walk(CharSetToken1);
          walk(CharSetToken2);
          walk(CharSetToken3);
        }
        walk(TrailToken1);
        walk(TrailToken2);
        walk(TrailToken3);
        walk(TrailToken4);
        break;
    }
    for (int32_t i = 0; i < ListCount(ArraySuffixes); ++i)
      IterateSuffix(ArraySuffixes->Items(i), Visitor);
  });
}

// ---------------------------------------------------------------------------------
// TLz_SelectDistinct

TLz_SelectDistinct::TLz_SelectDistinct(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkSelectDistinct;
}

void TLz_SelectDistinct::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // Kinds 1, 3, 4 and 5 are one word in token 0. Kind 2 is tokens 0 to 2, the expression list,
    // then token 3. Any other kind walks nothing.
    switch (DistinctKind) {
      case 1:
      case 3:
      case 4:
      case 5:
        IterateIf(OwnToken(this, 0), Visitor);
        break;
      case 2:
        IterateIf(OwnToken(this, 0), Visitor);
        IterateIf(OwnToken(this, 1), Visitor);
        IterateIf(OwnToken(this, 2), Visitor);
        IterateNodeList(Exprs, Visitor);
        IterateIf(OwnToken(this, 3), Visitor);
        break;
      default:
        break;
    }
  });
}

void TLz_SelectDistinct::PrettyText(std::u16string& Text) {
  Text.clear();
  switch (DistinctKind) {
    case 1:
    case 3:
    case 4:
    case 5:
      Text = Printed(OwnToken(this, 0));
      break;
    case 2: {
      std::u16string list;
      PrettyTextSeparated(Exprs, list);
      // Only tokens 0 and 1 are separated by a blank; token 2, the list and token 3 follow
      // directly.
      Text = Printed(OwnToken(this, 0)) + SpaceChar + Printed(OwnToken(this, 1)) +
             Printed(OwnToken(this, 2)) + list + Printed(OwnToken(this, 3));
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// TLz_AliasClause

TLz_AliasClause::TLz_AliasClause(TComponent* AOwner)
    : TLz_Node(AOwner) {
  NodeKind = nkAliasClause;
}

// Gives raw source text, not printed text: the single alias token, else the parts joined with "."
// whatever separators they carry.
void TLz_AliasClause::AliasText(std::u16string& Text) {
  Text.clear();
  if (AliasToken) {
    Text = AliasToken->Text;
    return;
  }
  for (int32_t i = 0; i < ListCount(AliasParts); ++i) {
    if (i > 0) Text += u".";
    Text += Raw(PartToken(AliasParts, i));
  }
}

void TLz_AliasClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    // AS is walked only when HasAs is 1; a single alias token ends the walk, so AliasParts is then
    // ignored.
    if (HasAs == 1) IterateIf(AsToken, Visitor);
    if (AliasToken) {
      AliasToken->Iterate(Visitor);
      return;
    }
    for (int32_t i = 0; i < ListCount(AliasParts); ++i) {
      TLzVisitedAbs* part = AliasParts->Items(i);
      if (!part) continue;
      if (i > 0) IterateIf(PartSeparator(part, PeriodToken), Visitor);
      part->Iterate(Visitor);
    }
  });
}

void TLz_AliasClause::PrettyText(std::u16string& Text) {
  Text.clear();
  if (HasAs == 1) Text = Printed(AsToken);
  std::u16string name;
  if (AliasToken) {
    name = Printed(AliasToken);
  } else {
    for (int32_t i = 0; i < ListCount(AliasParts); ++i) {
      TLzVisitedAbs* part = AliasParts->Items(i);
      if (i > 0) AppendApart(name, Printed(PartSeparator(part, PeriodToken)));
      AppendApart(name, ItemPretty(part));
    }
  }
  // With no name, Text keeps just the AS word when there is one; otherwise one blank separates AS
  // from the name.
  if (name.empty()) return;
  if (!Text.empty()) Text += SpaceChar;
  Text += name;
}

// ---------------------------------------------------------------------------------
// TLz_JoinExpr

TLz_JoinExpr::TLz_JoinExpr(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkJoinExpr; }

}  // namespace qs
