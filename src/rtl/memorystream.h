// A growable byte stream with a position, as the lexers read their input from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

enum class TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TMemoryStream {
public:
  int64_t Size() const noexcept { return static_cast<int64_t>(view_ ? viewSize_ : data_.size()); }
  void SetSize(int64_t size);
  // Room for size bytes in all, so that writing up to there moves nothing; the size stays.
  void Reserve(int64_t size);
  int64_t Position() const noexcept { return pos_; }
  void SetPosition(int64_t pos) noexcept { pos_ = pos < 0 ? 0 : pos; }
  int64_t Seek(int64_t offset, TSeekOrigin origin) noexcept;

  // Reads up to count bytes at the position; returns how many were read.
  size_t Read(void* buffer, size_t count) noexcept;
  // Writes count bytes at the position, growing the stream as needed.
  size_t Write(const void* buffer, size_t count);
  void Clear() noexcept;
  // Reads the Size bytes at Data in place of bytes of its own, from the start: a text
  // already held elsewhere is read without a copy. The caller keeps them alive and unchanged
  // while the stream refers to them; the first write or resize copies them in, Clear drops
  // them.
  void ViewBytes(const void* Data, size_t Size) noexcept;

  const uint8_t* Memory() const noexcept { return view_ ? view_ : data_.data(); }
  // The bytes as a vector of the stream's own (a viewed text is copied in first).
  const std::vector<uint8_t>& Bytes() const;

private:
  // Takes a copy of the viewed bytes.
  void Own() const;

  mutable std::vector<uint8_t> data_;
  mutable const uint8_t* view_ = nullptr;
  size_t viewSize_ = 0;
  int64_t pos_ = 0;
};

}  // namespace qs
