// A statement part made on first use. A script keeps every statement object until the
// request ends, and most statements never need most of their lists; an unused part costs
// one pointer instead of an allocation.
#pragma once

#include <memory>

namespace qs {

// Reads like the owning pointer it replaces: "->", "*" and get() make the part (from the
// constant constructor arguments Args) when it does not exist yet.
template <class T, auto... Args>
class TOnDemand {
public:
  TOnDemand() = default;
  TOnDemand(const TOnDemand&) = delete;
  TOnDemand& operator=(const TOnDemand&) = delete;

  T* get() const {
    if (!part_) part_ = std::make_unique<T>(Args...);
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

// The same for a part whose constructor argument is known only at run time.
template <class T, class Arg>
class TOnDemandWith {
public:
  explicit TOnDemandWith(Arg A) : arg_(A) {}
  TOnDemandWith(const TOnDemandWith&) = delete;
  TOnDemandWith& operator=(const TOnDemandWith&) = delete;

  T* get() const {
    if (!part_) part_ = std::make_unique<T>(arg_);
    return part_.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  T* Made() const noexcept { return part_.get(); }
  void Free() noexcept { part_.reset(); }

private:
  mutable std::unique_ptr<T> part_;
  Arg arg_;
};

}  // namespace qs
