// The visitor protocol: every walk over tokens, nodes and statements is a visitor handed to
// the root's Iterate. Also the component base that gives objects an owner which frees them.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <source_location>
#include <string>
#include <vector>

#include "rtl/exceptions.h"

namespace qs {

// Answers ClassName() with the class's own name; messages print it.
#define QS_CLASS_NAME(Name) \
  const char16_t* ClassName() const noexcept override { return u"" #Name; }

// Raises an assertion failure as a library exception; the message names the source and line.
[[noreturn]] void LzAssertionFailure(const std::u16string& Message, const char* File, int Line);

#define QS_LZ_ASSERT(Condition, Message) \
  do {                                   \
    if (!(Condition)) ::qs::LzAssertionFailure(Message, __FILE__, __LINE__); \
  } while (0)

// An object with an optional owner. The owner frees what it owns when it is destroyed;
// an owned object destroyed first leaves its owner's list.
class TComponent {
public:
  explicit TComponent(TComponent* AOwner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  virtual const char16_t* ClassName() const noexcept { return u"TComponent"; }

  TComponent* GetOwner() const noexcept { return owner_; }
  int ComponentCount() const noexcept {
    if (components_ == 0) return 0;
    return HoldsOne() ? 1 : static_cast<int>(Block()->Count - Block()->Start);
  }
  TComponent* Components(int Index) const;

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Gives back the room of the components that left when at most one is left: an owner
  // that keeps long after most of its components went (a printed statement) costs no
  // block then.
  void ShrinkComponents() noexcept;

private:
  // The owned components. A lone one is held in place (most owners are nodes that own
  // just their printer); more go into one block, count and capacity in front of the
  // pointers, so that an owner costs one allocation at most.
  // The live components are Items()[Start, Count): those that leave first in the order
  // they came (a list freeing its items front to back) only move Start, so that such a
  // run costs no search and no shifting.
  struct TComponentBlock {
    uint32_t Start;
    uint32_t Count;
    uint32_t Capacity;
    uint32_t Unused;  // keeps the pointers after the header aligned
    // The pointers follow the header.
    TComponent** Items() noexcept {
      return reinterpret_cast<TComponent**>(reinterpret_cast<char*>(this) + sizeof(TComponentBlock));
    }
    static TComponentBlock* Make(uint32_t Capacity);
    static void Free(TComponentBlock* Block) noexcept;
  };

  // The lone component with the low bit set, else the block (or 0): objects are aligned,
  // so that bit is free. Most objects (every token) own none.
  static constexpr uintptr_t kOne = 1;
  bool HoldsOne() const noexcept { return (components_ & kOne) != 0; }
  TComponent* One() const noexcept { return reinterpret_cast<TComponent*>(components_ & ~kOne); }
  TComponentBlock* Block() const noexcept {
    return HoldsOne() ? nullptr : reinterpret_cast<TComponentBlock*>(components_);
  }

  TComponent* owner_ = nullptr;
  uintptr_t components_ = 0;
};

class TLzVisitedAbs;

// A walk that had to leave out objects nested deeper than MaxWalkDepth.
QS_DECLARE_EXCEPTION(EWalkTooDeep, Exception);

// Walks recurse once per tree level; a tree deeper than this (a very long AND chain, say)
// is cut off rather than exhausting the stack.
inline constexpr int32_t MaxWalkDepth = 1000;

// Iterate levels active on this thread, over every walk: a walk started inside another
// (the own text of a sub-select inside a plain text) adds to the same stack, so the limit
// holds for the sum as well as for each visitor's Depth.
inline thread_local int32_t ActiveWalkDepth = 0;

// The walker. A visitor is made for one walk and freed by whoever made it.
class TLzVisitorAbs {
public:
  TLzVisitorAbs();
  virtual ~TLzVisitorAbs();
  TLzVisitorAbs(const TLzVisitorAbs&) = delete;
  TLzVisitorAbs& operator=(const TLzVisitorAbs&) = delete;

  virtual const char16_t* ClassName() const noexcept { return u"TLzVisitorAbs"; }

  // While 0 every Iterate that is entered returns at once; a visitor clears it to stop a walk.
  uint8_t Enabled = 1;
  // Raised by one on entry into an enabled Iterate and lowered on its exit in every case.
  int32_t Depth = 0;
  // The object most recently handed to Visit or SetCurrent.
  TLzVisitedAbs* Current = nullptr;
  // Set when a walk reached MaxWalkDepth and left the deeper objects out; the one who
  // started the walk reports it, since a partial result must not pass as complete.
  uint8_t DepthExceeded = 0;

  virtual bool IsTarget();
  virtual TLzVisitedAbs* GetCurrent();
  virtual void SetCurrent(TLzVisitedAbs* Obj);
  virtual void Visit(TLzVisitedAbs* Obj);
  virtual void PreVisit(TLzVisitedAbs* Obj);
  virtual void PostVisit(TLzVisitedAbs* Obj);
};

// Anything a visitor can walk: tokens, token lists, nodes, statements and a few lists.
class TLzVisitedAbs : public TComponent {
public:
  explicit TLzVisitedAbs(TComponent* AOwner = nullptr);
  ~TLzVisitedAbs() override;
  QS_CLASS_NAME(TLzVisitedAbs)

  // Set and read by the plain-text visitor on nodes; other visitors ignore it.
  uint8_t UseTokenText = 1;
  // What the object is, one bit per class named, set by that class's constructor (so a
  // subclass has its bases' bits). The walks test these instead of casting every visited
  // object: a failed cast cost more than the visit itself.
  enum : uint8_t {
    vkNode = 1, vkAttr = 2, vkIdent = 4, vkSelect = 8, vkExpression = 16, vkToken = 32
  };
  uint8_t VisitedKinds = 0;

  // A leaf hands itself to PreVisit, Visit and PostVisit. Compound objects override this
  // with IterateCompound and walk their children in source order.
  virtual void Iterate(TLzVisitorAbs* Visitor);

protected:
  // The shape every compound Iterate has: PreVisit(this), Content(), PostVisit(this), with
  // Depth kept and any failure inside absorbed here so that the enclosing walk goes on.
  // A missing visitor is reported with the place of the overriding Iterate.
  template <class Content>
  void IterateCompound(TLzVisitorAbs* Visitor, Content&& content,
                       std::source_location Where = std::source_location::current());

  // A chain built left-deep (a AND b AND c) walked as one level, so that its
  // length does not count as nesting. Links[0] is this object and every later
  // link the first child of the one before. The visitor sees the calls that
  // nested IterateCompound walks would give, in the same order: PreVisit of
  // each link outward in, Head (the first child of the last link), then Rest(i)
  // (the children of link i after its first) and PostVisit of each link inward
  // out. A failure ends only the link it occurs in, as it would nested.
  template <class Head, class Rest>
  void IterateChainCompound(
      TLzVisitorAbs *Visitor, const std::vector<TLzVisitedAbs *> &Links,
      Head &&head, Rest &&rest,
      std::source_location Where = std::source_location::current());

  // The leaf shape: PreVisit, Visit and PostVisit of this object, Depth kept, failures
  // absorbed. A missing visitor is reported with the place of the Iterate that calls it.
  void IterateLeaf(TLzVisitorAbs* Visitor,
                   std::source_location Where = std::source_location::current());

  // Checks the visitor ("Visitor unassigned" reaches the caller) and whether it is enabled.
  static bool BeginIterate(TLzVisitorAbs* Visitor, const char* File, int Line);

private:
  struct DepthGuard {
    explicit DepthGuard(TLzVisitorAbs* v) : v_(v) {
      ++v_->Depth;
      ++ActiveWalkDepth;
    }
    ~DepthGuard() {
      --v_->Depth;
      --ActiveWalkDepth;
    }
    TLzVisitorAbs* v_;
  };
};

template <class Content>
void TLzVisitedAbs::IterateCompound(TLzVisitorAbs* Visitor, Content&& content,
                                    std::source_location Where) {
  if (!BeginIterate(Visitor, Where.file_name(), static_cast<int>(Where.line()))) return;
  DepthGuard guard(Visitor);
  try {
    Visitor->PreVisit(this);
    content();
    Visitor->PostVisit(this);
  } catch (const std::bad_alloc&) {
    throw;  // memory is gone for the whole request, not for this object alone
  } catch (...) {
    // One failing object never ends the walk of its siblings or parents.
  }
}

template <class Head, class Rest>
void TLzVisitedAbs::IterateChainCompound(
    TLzVisitorAbs *Visitor, const std::vector<TLzVisitedAbs *> &Links,
    Head &&head, Rest &&rest, std::source_location Where) {
  if (!BeginIterate(Visitor, Where.file_name(), static_cast<int>(Where.line())))
    return;
  DepthGuard guard(Visitor);
  const size_t n = Links.size();
  // Entered[i]: link i was entered and its PreVisit returned; a later link is
  // entered only while the visitor is enabled, as a nested Iterate checks on
  // entry.
  std::vector<uint8_t> entered(n, 0);
  size_t reached = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && Visitor->Enabled == 0)
      break;
    reached = i + 1;
    try {
      Visitor->PreVisit(Links[i]);
      entered[i] = 1;
    } catch (...) {
      break; // this link's walk ends here; the links outside it go on
    }
  }
  if (reached == n && entered[n - 1]) {
    try {
      head();
    } catch (...) {
      entered[n - 1] = 0;
    }
  }
  for (size_t i = reached; i-- > 0;) {
    if (!entered[i])
      continue;
    try {
      rest(i);
      Visitor->PostVisit(Links[i]);
    } catch (...) {
      // One failing link never ends the walk of the links around it.
    }
  }
}

// Iterate of an object that may be absent: absent children are passed over.
inline void IterateIf(TLzVisitedAbs* Obj, TLzVisitorAbs* Visitor) {
  if (Obj) Obj->Iterate(Visitor);
}

}  // namespace qs
