// A part of a statement or node made on first use. A script keeps every statement and its
// tree until the request ends, and most of them never need most of their lists; an unused
// part costs one pointer instead of an allocation.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

// An event handler made on first set: most statements never get one, and an empty
// std::function in every statement cost four pointers each. Set, tested and called like
// the std::function it replaces. It is not copied: a std::function made from it would wrap
// it rather than its handler, so such a place passes Function() instead.
template <class Function>
class TOnDemandEvent;

template <class R, class... Args>
class TOnDemandEvent<std::function<R(Args...)>> {
public:
  using FunctionType = std::function<R(Args...)>;

  TOnDemandEvent() = default;
  TOnDemandEvent(const TOnDemandEvent&) = delete;
  TOnDemandEvent& operator=(const TOnDemandEvent& Other) { return *this = Other.Function(); }

  // An empty handler frees the one set before.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TOnDemandEvent> &&
             std::is_constructible_v<FunctionType, F &&>)
  TOnDemandEvent& operator=(F&& Handler) {
    FunctionType f(std::forward<F>(Handler));
    if (!f) handler_.reset();
    else if (handler_) *handler_ = std::move(f);
    else handler_ = std::make_unique<FunctionType>(std::move(f));
    return *this;
  }
  TOnDemandEvent& operator=(std::nullptr_t) noexcept {
    handler_.reset();
    return *this;
  }

  explicit operator bool() const noexcept { return handler_ != nullptr; }
  // Throws std::bad_function_call when no handler is set, as an empty std::function does.
  R operator()(Args... A) const {
    if (!handler_) throw std::bad_function_call();
    return (*handler_)(std::forward<Args>(A)...);
  }
  // The handler, or an empty function when none is set.
  const FunctionType& Function() const noexcept {
    static const FunctionType none;
    return handler_ ? *handler_ : none;
  }

private:
  std::unique_ptr<FunctionType> handler_;
};

}  // namespace qs
