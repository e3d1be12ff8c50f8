#include "nodes/u_nodes.h"

#include <utility>

#include "nodes/lzhelpers.h"
#include "nodes/tokenjoin.h"
#include "printer/custompp.h"
#include "process/lzvisitors.h"

namespace qs {

namespace {

// A walk that left out a part too deep to reach may have missed the token looked for.
TSourceToken* FirstOrLastToken(TLz_Node* Node, bool First) {
  TLzGetTokenVisitor visitor;
  visitor.Node = Node;
  visitor.Mode = First ? TLzGetTokenVisitor::gtmFirst : TLzGetTokenVisitor::gtmLast;
  visitor.Execute();
  if (visitor.DepthExceeded) throw EWalkTooDeep(u"Parse tree nested too deeply");
  return visitor.Token;
}

// The separator written before a later list item: SeparatorToken of a node, LinkToken of
// a token; none when the item has none.
TSourceToken* OwnSeparator(TLzVisitedAbs* Item) {
  if (auto* node = NodeOf(Item)) return node->SeparatorToken;
  if (auto* token = TokenOf(Item)) return token->LinkToken;
  return nullptr;
}

// The separator a walk visits: the item's own, else the node's own comma for a node item
// and the list's own comma for a token item.
TSourceToken* WalkSeparator(TLz_List* List, TLzVisitedAbs* Item) {
  if (TSourceToken* sep = OwnSeparator(Item)) return sep;
  if (auto* node = NodeOf(Item)) return node->CommaToken;
  return List->CommaToken;
}

void IterateItems(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  if (!List) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (!item) continue;
    if (WithSeparators && i > 0) IterateIf(WalkSeparator(List, item), Visitor);
    item->Iterate(Visitor);
  }
}

// The printed text of an item: formatted for a node, the printed token text for a token.
std::u16string ItemPrettyText(TLzVisitedAbs* Item) {
  std::u16string s;
  if (auto* node = NodeOf(Item))
    node->PrettyText(s);
  else if (auto* token = TokenOf(Item))
    token->AsText(s);
  return s;
}

// The printed separator before a later item: its own separator; without one, the printed
// CommaToken of a node item when UseNodeComma, else a bare ",". A grammar action may have
// pointed CommaToken at a source comma, whose printed text carries the comments after it.
std::u16string PrintedSeparator(TLzVisitedAbs* Item, bool UseNodeComma) {
  TSourceToken* sep = OwnSeparator(Item);
  if (!sep && UseNodeComma) {
    if (auto* node = NodeOf(Item)) sep = node->CommaToken;
  }
  if (!sep) return u",";
  std::u16string s;
  sep->AsText(s);
  return s;
}

// Absent items add nothing, not even a separator, as in the walks.
void JoinPrettyTexts(TLz_List* List, bool UseNodeComma, std::u16string& Text) {
  Text.clear();
  if (!List) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (!item) continue;
    // A name's parts and their periods may stand without blanks: two of them that would
    // read as other tokens are kept apart.
    if (i > 0) AppendApart(Text, PrintedSeparator(item, UseNodeComma));
    AppendApart(Text, ItemPrettyText(item));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzSyntheticToken

void TLzSyntheticToken::Make() const {
  const char16_t* text = TLzSyntheticText::Texts[(word_ >> 1) & ((1u << kTextBits) - 1)];
  auto* owner = reinterpret_cast<TComponent*>(reinterpret_cast<uintptr_t>(this) -
                                              (word_ >> kOffsetShift));
  word_ = reinterpret_cast<uintptr_t>(NewSourceToken(owner, text, ttUnknown, 0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------
// TLz_Node

TLz_Node::TLz_Node(TComponent* AOwner)
    : TLzVisitedAbs(AOwner) {
  VisitedKinds |= vkNode;
  // The printer is attached by CreateNodeByClass once the whole object exists.
}

TLz_Node::~TLz_Node() { Tokens->Clear(); }

// The leaf walk; its own so that a missing visitor is reported from this unit.
void TLz_Node::Iterate(TLzVisitorAbs* Visitor) { IterateLeaf(Visitor); }

void TLz_Node::CreatePrinter() {}

void TLz_Node::AsText(std::u16string& Text) {
  TLzAsTextVisitor visitor;
  visitor.Root = this;
  visitor.Execute();
  // A text with parts left out must not pass for the node's source text.
  if (visitor.DepthExceeded) throw EWalkTooDeep(u"Parse tree nested too deeply");
  Text = std::move(visitor.Text);
}

void TLz_Node::SetText(const std::u16string& Text) { OverrideText = Text; }

void TLz_Node::PrettyText(std::u16string& Text) {
  if (!Printer) CreatePrinter();
  if (Printer)
    Printer->PrettyText(Text);
  else
    AsText(Text);
}

TSourceToken* TLz_Node::LastToken() { return FirstOrLastToken(this, false); }

TSourceToken* TLz_Node::FirstToken() { return FirstOrLastToken(this, true); }

void TLz_Node::AppendTokenText(TSourceToken* Token, std::u16string& Text) {
  if (!Token) return;
  TSourceTokenList* list = Token->OwnerList;
  if (!list) {
    Text += SpaceChar;
    Text += Token->Text;
    return;
  }
  if (Token->PosInList < 0 || Token->PosInList >= list->Count()) return;
  if (Token->Text == u"%") {
    while (!Text.empty() && Text.back() <= 32) Text.pop_back();
  }
  Text += Token->Text;
  for (int32_t i = Token->PosInList + 1; i < list->Count(); ++i) {
    const TSourceToken* t = list->Items(i);
    if (t->IsSolid()) break;
    Text += t->Text;
  }
}

TLz_Node* CreateNodeByClass(TLzNodeClass NodeClass) {
  if (!NodeClass) return nullptr;
  std::unique_ptr<TLz_Node> node(NodeClass());
  node->CreatePrinter();
  return node.release();
}

// ---------------------------------------------------------------------------------
// TLz_List and its walks and texts

TLz_List::TLz_List(TComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkList; }
TLz_List::~TLz_List() = default;

int32_t TLz_List::Add(TLzVisitedAbs* Item) { return items_.Add(Item); }
void TLz_List::Clear() { items_.Clear(); }
void TLz_List::AsText(std::u16string& Text) { Text = OverrideText; }

void TLz_List::PrettyTextSeparated(std::u16string& Text) { qs::PrettyTextSeparated(this, Text); }
void TLz_List::PrettyTextCommaSeparated(std::u16string& Text) {
  qs::PrettyTextCommaSeparated(this, Text);
}
void TLz_List::AsTextCommaSeparated(std::u16string& Text) { qs::AsTextCommaSeparated(this, Text); }

void SetItemSeparator(TLzVisitedAbs* Item, TSourceToken* Separator) {
  if (auto* node = NodeOf(Item))
    node->SeparatorToken = Separator;
  else if (auto* token = TokenOf(Item))
    token->LinkToken = Separator;
}

void IterateNodeList(TLz_List* List, TLzVisitorAbs* Visitor) {
  IterateItems(List, Visitor, true);
}

void IterateExprList(TLz_List* List, TLzVisitorAbs* Visitor) {
  IterateItems(List, Visitor, true);
}

void IterateTokenList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  IterateItems(List, Visitor, WithSeparators);
}

void PrettyTextSeparated(TLz_List* List, std::u16string& Text) {
  JoinPrettyTexts(List, true, Text);
}

void PrettyTextCommaSeparated(TLz_List* List, std::u16string& Text) {
  JoinPrettyTexts(List, false, Text);
}

void AsTextCommaSeparated(TLz_List* List, std::u16string& Text) {
  Text.clear();
  if (!List) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->Items(i);
    if (!item) continue;
    if (i > 0) Text += u",";
    std::u16string s;
    if (auto* node = NodeOf(item))
      node->AsText(s);
    else if (auto* token = TokenOf(item))
      token->AsText(s);
    Text += s;
  }
}

// ---------------------------------------------------------------------------------
// TLzValue, TLzValueList, TLzInspectDBObj

TLzValue::TLzValue(TComponent* AOwner) : TLz_Node(AOwner) {}
TLzValue::~TLzValue() = default;

void TLzValue::AsText(std::u16string& Text) { Text = Value; }

TLzValue* CreateValueNode(TSourceToken* Token) {
  auto* value = CreateNodeByClass<TLzValue>();
  value->NodeKind = nkValue;
  value->Token = Token;
  return value;
}

TLzValueList::TLzValueList(bool AOwnsValues) : values_(AOwnsValues) {}
TLzValueList::~TLzValueList() = default;

TLzInspectDBObj::TLzInspectDBObj() : Occurrences(std::make_unique<TSourceTokenList>(false)) {}
TLzInspectDBObj::~TLzInspectDBObj() = default;

// ---------------------------------------------------------------------------------
// TLzAsTextVisitor
//
// Besides NodeStack the visitor records the walk depth of each entry. A failure inside a
// walk skips the failing node's PostVisit; the recorded depths let the next call drop
// such an entry, so the rest of the text is built as if that node had ended normally.

TLzAsTextVisitor::TLzAsTextVisitor() = default;
TLzAsTextVisitor::~TLzAsTextVisitor() = default;

void TLzAsTextVisitor::Execute() {
  if (!Root) return;
  Text.clear();
  if (stackDepths_.capacity() == 0) stackDepths_.reserve(4);
  Root->Iterate(this);
}

TLz_Node* TLzAsTextVisitor::StackTop() const {
  return NodeStack.Count() > 0 ? NodeStack.Last() : nullptr;
}

void TLzAsTextVisitor::DropEntriesFrom(int32_t FromDepth) {
  if (static_cast<size_t>(NodeStack.Count()) != stackDepths_.size()) return;
  bool dropped = false;
  while (!stackDepths_.empty() && stackDepths_.back() >= FromDepth) {
    stackDepths_.pop_back();
    NodeStack.Delete(NodeStack.Count() - 1);
    dropped = true;
  }
  if (dropped) {
    TopNode = StackTop();
    Collecting = TopNode ? TopNode->UseTokenText : 1;
  }
}

bool TLzAsTextVisitor::Ignoring(TLzVisitedAbs* Obj) {
  if (!ignored_) return false;
  if (Depth > ignoredDepth_ || Obj == ignored_) return true;
  ignored_ = nullptr;  // a sibling: the ignored object failed and its walk is over
  return false;
}

bool TLzAsTextVisitor::IsTarget() {
  return TokenOf(Current) != nullptr && Collecting != 0;
}

void TLzAsTextVisitor::PreVisit(TLzVisitedAbs* Obj) {
  if (!Obj || TokenOf(Obj)) return;
  if (Ignoring(Obj)) return;
  auto* node = NodeOf(Obj);
  if (!node) {
    // Not a node (a constraint list): it and everything under it add nothing.
    ignored_ = Obj;
    ignoredDepth_ = Depth;
    return;
  }
  DropEntriesFrom(Depth);
  TopNode = StackTop();
  node->UseTokenText = TopNode ? TopNode->UseTokenText : 1;
  if (!node->OverrideText.empty() || node->HasOwnPlainText()) node->UseTokenText = 0;
  Collecting = node->UseTokenText;
  NodeStack.Add(node);
  stackDepths_.push_back(Depth);
}

void TLzAsTextVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (Ignoring(Obj)) return;
  // A node that keeps the base Iterate is handed to Visit too; it sits on the stack at
  // this depth and must stay there. Only a token finds stale entries at its own depth.
  auto* token = TokenOf(Obj);
  if (!token) return;
  DropEntriesFrom(Depth);
  if (IsTarget()) {
    TopNode = StackTop();
    if (TopNode) TopNode->AppendTokenText(token, Text);
  }
}

void TLzAsTextVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (!Obj || TokenOf(Obj)) return;
  if (ignored_ == Obj && Depth == ignoredDepth_) {
    ignored_ = nullptr;
    return;
  }
  if (Ignoring(Obj)) return;
  auto* node = NodeOf(Obj);
  if (!node) return;
  DropEntriesFrom(Depth + 1);
  if (NodeStack.Count() > 0) {
    NodeStack.Delete(NodeStack.Count() - 1);
    if (!stackDepths_.empty()) stackDepths_.pop_back();
  }
  TopNode = StackTop();
  Collecting = TopNode ? TopNode->UseTokenText : 1;
  if (!Collecting) return;
  if (node->HasOwnPlainText()) {
    // The root asking for its own text would come straight back here.
    if (node == Root) return;
    std::u16string own;
    try {
      node->AsText(own);
    } catch (const EWalkTooDeep&) {
      DepthExceeded = 1;  // the enclosing text is incomplete too
      throw;
    }
    Text += SpaceChar + own + SpaceChar;
  } else if (!node->OverrideText.empty()) {
    if (Text.empty())
      Text = node->OverrideText;
    else
      Text += SpaceChar + node->OverrideText.str();
  }
}

}  // namespace qs
