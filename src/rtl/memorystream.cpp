/*
 * Implements a byte stream that reads either borrowed bytes in place or a vector of its own. Each
 * call that changes the bytes runs Own first, which copies a view into data_ and drops the view.
 * Read and Seek work on either form through Size and Memory.
 */
#include "rtl/memorystream.h"

#include <cstring>
#include <string>

#include "rtl/objectlist.h"

namespace qs {

void ThrowListIndexError(long index) {
  std::string s = "List index out of bounds (" + std::to_string(index) + ")";
  throw EListError(std::u16string(s.begin(), s.end()));
}

void TMemoryStream::Own() const {
  if (!view_) return;
  data_.assign(view_, view_ + viewSize_);
  view_ = nullptr;
}

void TMemoryStream::ViewBytes(const void* Data, size_t Size) noexcept {
  // Swapping with an empty vector frees the old buffer, not only its contents.
  std::vector<uint8_t>().swap(data_);
  // A zero size keeps no view, so the stream reads as empty from data_.
  view_ = Size > 0 ? static_cast<const uint8_t*>(Data) : nullptr;
  viewSize_ = view_ ? Size : 0;
  pos_ = 0;
}

const std::vector<uint8_t>& TMemoryStream::Bytes() const {
  Own();
  return data_;
}

void TMemoryStream::SetSize(int64_t size) {
  Own();
  data_.resize(static_cast<size_t>(size < 0 ? 0 : size));
  // After a shrink the position is pulled back to the new end.
  if (pos_ > Size()) pos_ = Size();
}

void TMemoryStream::Reserve(int64_t size) {
  Own();
  if (size > 0) data_.reserve(static_cast<size_t>(size));
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) noexcept {
  int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? pos_ : Size();
  SetPosition(base + offset);
  return pos_;
}

size_t TMemoryStream::Read(void* buffer, size_t count) noexcept {
  if (pos_ >= Size()) return 0;
  size_t avail = static_cast<size_t>(Size() - pos_);
  size_t n = count < avail ? count : avail;
  std::memcpy(buffer, Memory() + pos_, n);
  pos_ += static_cast<int64_t>(n);
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  Own();
  // A write past the end grows the vector with zeros: pos_ 10 and count 2 on 4 bytes resizes to 12
  // and leaves bytes 4 to 9 zero.
  size_t end = static_cast<size_t>(pos_) + count;
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + pos_, buffer, count);
  pos_ = static_cast<int64_t>(end);
  return count;
}

void TMemoryStream::Clear() noexcept {
  view_ = nullptr;
  viewSize_ = 0;
  data_.clear();
  pos_ = 0;
}

}  // namespace qs
