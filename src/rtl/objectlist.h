// An ordered list of object pointers that either owns its items (frees them when they
// leave the list) or only refers to them. Indexes are bounds-checked.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "rtl/exceptions.h"

namespace qs {

[[noreturn]] void ThrowListIndexError(long index);

template <class T>
class TObjectList {
public:
  explicit TObjectList(bool ownsObjects = true) : owns_(ownsObjects) {}
  ~TObjectList() { Clear(); }
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;

  bool OwnsObjects() const noexcept { return owns_; }
  void SetOwnsObjects(bool owns) noexcept { owns_ = owns; }

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  bool Empty() const noexcept { return items_.empty(); }

  T* Items(int index) const {
    Check(index);
    return items_[static_cast<size_t>(index)];
  }
  T* operator[](int index) const { return Items(index); }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  int Add(T* item) {
    // Most lists (a node's tokens, a clause's items) stay short: start with room for a
    // few rather than growing one, two, four.
    if (items_.capacity() == 0) items_.reserve(4);
    items_.push_back(item);
    return Count() - 1;
  }
  void Insert(int index, T* item) {
    if (index < 0 || index > Count()) ThrowListIndexError(index);
    items_.insert(items_.begin() + index, item);
  }
  // Replaces the item at index; an owning list frees the old one.
  void Put(int index, T* item) {
    Check(index);
    T* old = items_[static_cast<size_t>(index)];
    items_[static_cast<size_t>(index)] = item;
    if (owns_ && old != item) delete old;
  }
  int IndexOf(const T* item) const noexcept {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  // Removes the item at index; an owning list frees it.
  void Delete(int index) {
    Check(index);
    T* old = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    if (owns_) delete old;
  }
  // Removes the item and returns its former index (-1 when absent); an owning list frees it.
  int Remove(T* item) {
    int i = IndexOf(item);
    if (i >= 0) Delete(i);
    return i;
  }
  // Takes the item out without freeing it.
  T* Extract(T* item) {
    int i = IndexOf(item);
    if (i < 0) return nullptr;
    items_.erase(items_.begin() + i);
    return item;
  }
  void Clear() {
    std::vector<T*> old;
    old.swap(items_);
    if (owns_)
      for (T* p : old) delete p;
  }

  // Room for count items in all.
  void Reserve(int count) { items_.reserve(static_cast<size_t>(std::max(count, 0))); }
  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  void Check(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
  }

  std::vector<T*> items_;
  bool owns_;
};

}  // namespace qs
