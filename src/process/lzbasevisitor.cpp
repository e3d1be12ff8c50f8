/*
 * Implements the owner lists of TComponent, the default visitor hooks and the leaf walk. A
 * component's owned objects sit in one word: a lone pointer tagged with the low bit, or a block
 * whose header precedes a pointer array with live entries in [Start, Count). Insertion appends.
 * Removal advances Start when the first item leaves, and otherwise searches from the back.
 * Destruction deletes the owned objects newest first, then leaves its own owner. IterateLeaf
 * checks the visitor and the depth limits, then runs PreVisit, Visit and PostVisit under a depth
 * guard.
 */
#include "process/lzbasevisitor.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "rtl/objectlist.h"

namespace qs {

void LzAssertionFailure(const std::u16string& Message, const char* File, int Line) {
  // The unit is named from the source folder on, as in "nodes/u_nodes.cpp".
  std::string file = File ? File : "";
  // The last "src/" is the one cut at, so "a/src/b/src/x.cpp" gives "x.cpp".
  size_t src = file.rfind("src/");
  if (src != std::string::npos) file = file.substr(src + 4);
  std::u16string where;
  for (char c : file) where += static_cast<char16_t>(static_cast<unsigned char>(c));
  std::u16string line;
  for (char c : std::to_string(Line)) line += static_cast<char16_t>(c);
  throw EAssertionFailed(Message + u" (" + where + u", line " + line + u")");
}

// ---------------------------------------------------------------------------------
// TComponent

TComponent::TComponentBlock* TComponent::TComponentBlock::Make(uint32_t Capacity) {
  // The 16-byte header keeps the pointer array that follows it aligned.
  static_assert(sizeof(TComponentBlock) % alignof(TComponent*) == 0);
  // For example, Capacity 4 with 8-byte pointers takes 16 + 32 = 48 bytes.
  const size_t bytes = sizeof(TComponentBlock) + sizeof(TComponent*) * Capacity;
  auto* block = static_cast<TComponentBlock*>(::operator new(bytes));
  block->Start = 0;
  block->Count = 0;
  block->Capacity = Capacity;
  block->Unused = 0;
  return block;
}

void TComponent::TComponentBlock::Free(TComponentBlock* Block) noexcept {
  ::operator delete(static_cast<void*>(Block));
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Owned components go first, last made first; each leaves without touching this list.
  for (;;) {
    TComponent* c = nullptr;
    if (HoldsOne()) {
      c = One();
      // Cleared before the delete, so that the next pass finds nothing and ends the loop.
      components_ = 0;
    } else if (TComponentBlock* block = Block(); block && block->Count > block->Start) {
      c = block->Items()[--block->Count];
    } else {
      break;
    }
    // With owner_ cleared, the child's destructor does not call RemoveComponent on this list while
    // it is being torn down.
    c->owner_ = nullptr;
    delete c;
  }
  // When one or no component was held, Block() is null and deleting null does nothing.
  TComponentBlock::Free(Block());
  components_ = 0;
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) ThrowListIndexError(Index);
  return HoldsOne() ? One() : Block()->Items()[Block()->Start + static_cast<size_t>(Index)];
}

void TComponent::InsertComponent(TComponent* AComponent) {
  // Inserting into the same owner again is ignored; a component held elsewhere first leaves that
  // owner.
  if (!AComponent || AComponent->owner_ == this) return;
  if (AComponent->owner_) AComponent->owner_->RemoveComponent(AComponent);
  if (components_ == 0) {
    // Objects are aligned, so the low bit is free to mark a lone component.
    components_ = reinterpret_cast<uintptr_t>(AComponent) | kOne;
    AComponent->owner_ = this;
    return;
  }
  TComponentBlock* block = Block();
  if (!block) {
    // A second one: a node with its printer and a synthetic token, say.
    block = TComponentBlock::Make(4);
    block->Items()[block->Count++] = One();
    components_ = reinterpret_cast<uintptr_t>(block);
  } else if (block->Count == block->Capacity) {
    const uint32_t live = block->Count - block->Start;
    // With Capacity 8, Start 4 and Count 8, the 4 live items move to the front and 4 slots free
    // up. With Start 1, they are copied into a new block of 16.
    if (block->Start >= block->Capacity / 2) {
      // Half the room went to components that left from the front: reuse it.
      std::copy_n(block->Items() + block->Start, live, block->Items());
    } else {
      TComponentBlock* grown = TComponentBlock::Make(block->Capacity * 2);
      std::copy_n(block->Items() + block->Start, live, grown->Items());
      TComponentBlock::Free(block);
      block = grown;
      components_ = reinterpret_cast<uintptr_t>(block);
    }
    block->Start = 0;
    block->Count = live;
  }
  block->Items()[block->Count++] = AComponent;
  AComponent->owner_ = this;
}

void TComponent::ShrinkComponents() noexcept {
  TComponentBlock* block = Block();
  // Returns while two or more components are live.
  if (!block || block->Count - block->Start > 1) return;
  // A last live component is stored tagged in place; with none live, the word becomes 0.
  components_ = block->Count > block->Start
                    ? reinterpret_cast<uintptr_t>(block->Items()[block->Start]) | kOne
                    : 0;
  TComponentBlock::Free(block);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ != this) return;
  if (HoldsOne()) {
    if (One() == AComponent) components_ = 0;
  } else if (TComponentBlock* block = Block()) {
    // The last made and the first made are the usual ones to go; any other is searched
    // from the back.
    TComponent** items = block->Items();
    // When the front item leaves, only Start moves. The search below handles any other position,
    // including a lone item that is both first and last.
    if (block->Count > block->Start && items[block->Start] == AComponent &&
        items[block->Count - 1] != AComponent) {
      ++block->Start;
    } else {
      for (uint32_t i = block->Count; i-- > block->Start;) {
        if (items[i] != AComponent) continue;
        std::copy(items + i + 1, items + block->Count, items + i);
        --block->Count;
        break;
      }
    }
    // An emptied block restarts at slot 0; its memory stays until ShrinkComponents or the
    // destructor frees it.
    if (block->Start == block->Count) block->Start = block->Count = 0;
  }
  AComponent->owner_ = nullptr;
}

// ---------------------------------------------------------------------------------
// TLzVisitorAbs

TLzVisitorAbs::TLzVisitorAbs() = default;
TLzVisitorAbs::~TLzVisitorAbs() = default;

bool TLzVisitorAbs::IsTarget() { return true; }
TLzVisitedAbs* TLzVisitorAbs::GetCurrent() { return Current; }
void TLzVisitorAbs::SetCurrent(TLzVisitedAbs* Obj) { Current = Obj; }
void TLzVisitorAbs::Visit(TLzVisitedAbs* Obj) { Current = Obj; }
void TLzVisitorAbs::PreVisit(TLzVisitedAbs*) {}
void TLzVisitorAbs::PostVisit(TLzVisitedAbs*) {}

// ---------------------------------------------------------------------------------
// TLzVisitedAbs

TLzVisitedAbs::TLzVisitedAbs(TComponent* AOwner) : TComponent(AOwner) {}
TLzVisitedAbs::~TLzVisitedAbs() = default;

bool TLzVisitedAbs::BeginIterate(TLzVisitorAbs* Visitor, const char* File, int Line) {
  if (!Visitor) LzAssertionFailure(u"Visitor unassigned", File, Line);
  if (Visitor->Enabled == 0) return false;
  // Either this visitor's depth or the sum over the thread can stop the walk; the object is
  // skipped and the visitor is marked.
  if (Visitor->Depth >= MaxWalkDepth || ActiveWalkDepth >= MaxWalkDepth) {
    Visitor->DepthExceeded = 1;
    return false;
  }
  return true;
}

void TLzVisitedAbs::Iterate(TLzVisitorAbs* Visitor) { IterateLeaf(Visitor); }

void TLzVisitedAbs::IterateLeaf(TLzVisitorAbs* Visitor, std::source_location Where) {
  if (!BeginIterate(Visitor, Where.file_name(), static_cast<int>(Where.line()))) return;
  // The guard lowers both depths again even when bad_alloc leaves the function.
  DepthGuard guard(Visitor);
  try {
    Visitor->PreVisit(this);
    Visitor->Visit(this);
    Visitor->PostVisit(this);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // Absorbed: the walk goes on with the next sibling.
  }
}

}  // namespace qs
