// A statement part made on first use. A script keeps every statement object until the
// request ends, and most statements never need most of their lists; an unused part costs
// one pointer instead of an allocation.
#pragma once

#include <memory>

namespace qs {

// Reads like the owning pointer it replaces: "->", "*" and get() make the part (through
// Self::Make) when it does not exist yet.
template <class T, class Self>
class TOnDemandPart {
public:
  T* get() const {
    if (!part_) part_ = static_cast<const Self*>(this)->Make();
    return part_.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // The part if it was made, else null; makes nothing.
  T* Made() const noexcept { return part_.get(); }
  // Frees the part; the next use makes a new one.
  void Free() noexcept { part_.reset(); }

private:
  mutable std::unique_ptr<T> part_;
};

// A part made from constant constructor arguments.
template <class T, auto... Args>
class TOnDemand : public TOnDemandPart<T, TOnDemand<T, Args...>> {
public:
  std::unique_ptr<T> Make() const { return std::make_unique<T>(Args...); }
};

// A part whose constructor argument is known only at run time.
template <class T, class Arg>
class TOnDemandWith : public TOnDemandPart<T, TOnDemandWith<T, Arg>> {
public:
  explicit TOnDemandWith(Arg A) : arg_(A) {}
  std::unique_ptr<T> Make() const { return std::make_unique<T>(arg_); }

private:
  Arg arg_;
};

}  // namespace qs
