// A growable byte stream with a position, as the lexers read their input from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

enum class TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TMemoryStream {
public:
  int64_t Size() const noexcept { return static_cast<int64_t>(data_.size()); }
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

  const uint8_t* Memory() const noexcept { return data_.data(); }
  const std::vector<uint8_t>& Bytes() const noexcept { return data_; }

private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

}  // namespace qs
