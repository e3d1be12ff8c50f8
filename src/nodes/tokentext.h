// The text of one token: a string of 12 bytes that holds up to five UTF-16 units in place
// and longer texts in a heap buffer of exactly their length. A script has a token for every
// few characters and every token lives for the whole request; nine tokens in ten are at
// most five units long (blanks, line breaks, punctuation, short words).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace qs {

class TTokenText {
public:
  static constexpr size_t kInline = 5;
  // Longer texts do not fit the 31 bits of the stored length.
  static constexpr size_t kMaxSize = 0x7FFFFFFF;

  TTokenText() noexcept { SetInlineSize(0); }
  // Explicit, so that a comparison with a string or literal has one meaning.
  explicit TTokenText(std::u16string_view S) {
    SetInlineSize(0);
    assign(S.data(), S.size());
  }
  TTokenText(const TTokenText& Other) : TTokenText(Other.view()) {}
  TTokenText(TTokenText&& Other) noexcept {
    std::memcpy(units_, Other.units_, sizeof units_);
    Other.SetInlineSize(0);
  }
  ~TTokenText() { Free(); }

  TTokenText& operator=(const TTokenText& Other) {
    if (this != &Other) assign(Other.data(), Other.size());
    return *this;
  }
  TTokenText& operator=(TTokenText&& Other) noexcept {
    if (this != &Other) {
      Free();
      std::memcpy(units_, Other.units_, sizeof units_);
      Other.SetInlineSize(0);
    }
    return *this;
  }
  TTokenText& operator=(std::u16string_view S) { return assign(S.data(), S.size()); }
  TTokenText& operator=(const std::u16string& S) { return assign(S.data(), S.size()); }
  TTokenText& operator=(const char16_t* S) { return *this = std::u16string_view(S); }

  // P may point into this text.
  TTokenText& assign(const char16_t* P, size_t N) {
    if (N <= kInline) {
      char16_t units[kInline];
      if (N) std::memcpy(units, P, N * sizeof(char16_t));
      Free();
      if (N) std::memcpy(units_, units, N * sizeof(char16_t));
      SetInlineSize(N);
    } else {
      char16_t* buffer = NewBuffer(N);
      std::memcpy(buffer, P, N * sizeof(char16_t));
      Free();
      SetHeap(buffer, N);
    }
    return *this;
  }
  TTokenText& assign(size_t N, char16_t C) {
    if (N <= kInline) {
      Free();
      for (size_t i = 0; i < N; ++i) units_[i] = C;
      SetInlineSize(N);
    } else {
      char16_t* buffer = NewBuffer(N);
      for (size_t i = 0; i < N; ++i) buffer[i] = C;
      Free();
      SetHeap(buffer, N);
    }
    return *this;
  }

  bool OnHeap() const noexcept { return (units_[kTag] & kHeapBit) != 0; }
  size_t size() const noexcept { return OnHeap() ? HeapWord() & kMaxSize : units_[kTag]; }
  size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return units_[kTag] == 0; }
  // Not terminated by a null unit.
  const char16_t* data() const noexcept { return OnHeap() ? HeapUnits() : units_; }
  const char16_t& operator[](size_t I) const noexcept { return data()[I]; }
  const char16_t& front() const noexcept { return data()[0]; }
  const char16_t& back() const noexcept { return data()[size() - 1]; }
  const char16_t* begin() const noexcept { return data(); }
  const char16_t* end() const noexcept { return data() + size(); }

  // The units may be changed in place.
  char16_t* data() noexcept { return OnHeap() ? HeapUnits() : units_; }
  char16_t* begin() noexcept { return data(); }
  char16_t* end() noexcept { return data() + size(); }

  std::u16string_view view() const noexcept { return {data(), size()}; }
  operator std::u16string_view() const noexcept { return view(); }
  std::u16string str() const { return std::u16string(data(), size()); }

  TTokenText& append(std::u16string_view S) { return Replace(size(), 0, S); }
  TTokenText& operator+=(std::u16string_view S) { return Replace(size(), 0, S); }
  TTokenText& operator+=(char16_t C) { return Replace(size(), 0, std::u16string_view(&C, 1)); }
  TTokenText& insert(size_t Pos, std::u16string_view S) { return Replace(Pos, 0, S); }
  void resize(size_t N, char16_t C = 0) {
    const size_t n = size();
    if (N <= n) Replace(N, n - N, {});
    else Replace(n, 0, std::u16string(N - n, C));
  }
  void clear() noexcept {
    Free();
    SetInlineSize(0);
  }

  friend bool operator==(const TTokenText& A, std::u16string_view B) noexcept { return A.view() == B; }
  friend bool operator==(const TTokenText& A, const TTokenText& B) noexcept { return A.view() == B.view(); }
  friend auto operator<=>(const TTokenText& A, std::u16string_view B) noexcept { return A.view() <=> B; }
  friend auto operator<=>(const TTokenText& A, const TTokenText& B) noexcept { return A.view() <=> B.view(); }

  friend std::u16string operator+(const TTokenText& A, std::u16string_view B) { return Joined(A, B); }
  friend std::u16string operator+(std::u16string_view A, const TTokenText& B) { return Joined(A, B); }
  friend std::u16string operator+(const TTokenText& A, const TTokenText& B) { return Joined(A, B); }
  friend std::u16string operator+(char16_t A, const TTokenText& B) { return Joined({&A, 1}, B); }
  friend std::u16string operator+(const TTokenText& A, char16_t B) { return Joined(A, {&B, 1}); }
  // A temporary string on the left grows in place. A template, so that a literal on the
  // left still has the view overload alone.
  template <class S>
    requires std::same_as<S, std::u16string>
  friend std::u16string operator+(S&& A, const TTokenText& B) {
    A.append(B.view());
    return std::move(A);
  }

private:
  // Units 0-4 hold the text in place and unit 5 its length. On the heap, units 0-3 hold
  // the buffer's address and units 4-5 the length with the top bit set.
  static constexpr size_t kTag = 5;
  static constexpr char16_t kHeapBit = 0x8000;
  static constexpr uint32_t kHeapWordBit = 0x80000000;

  static std::u16string Joined(std::u16string_view A, std::u16string_view B) {
    std::u16string s;
    s.reserve(A.size() + B.size());
    s.append(A).append(B);
    return s;
  }

  uint32_t HeapWord() const noexcept {
    uint32_t w;
    std::memcpy(&w, units_ + 4, sizeof w);
    return w;
  }
  char16_t* HeapUnits() const noexcept {
    char16_t* p;
    std::memcpy(&p, units_, sizeof p);
    return p;
  }
  static char16_t* NewBuffer(size_t N) {
    if (N > kMaxSize) throw std::bad_alloc();
    return new char16_t[N];
  }
  void SetHeap(char16_t* Buffer, size_t N) noexcept {
    const uint32_t w = static_cast<uint32_t>(N) | kHeapWordBit;
    std::memcpy(units_, &Buffer, sizeof Buffer);
    std::memcpy(units_ + 4, &w, sizeof w);
  }
  void SetInlineSize(size_t N) noexcept { units_[kTag] = static_cast<char16_t>(N); }
  void Free() noexcept {
    if (OnHeap()) delete[] HeapUnits();
  }

  // Units [Pos, Pos + Count) replaced by S, which may lie inside this text.
  TTokenText& Replace(size_t Pos, size_t Count, std::u16string_view S) {
    const size_t n = size();
    if (Pos > n) throw std::out_of_range("token text position");
    if (Count > n - Pos) Count = n - Pos;
    const size_t total = n - Count + S.size();
    char16_t units[kInline];
    char16_t* out = total <= kInline ? units : NewBuffer(total);
    const char16_t* in = data();
    if (Pos) std::memcpy(out, in, Pos * sizeof(char16_t));
    if (!S.empty()) std::memcpy(out + Pos, S.data(), S.size() * sizeof(char16_t));
    if (n - Pos - Count) std::memcpy(out + Pos + S.size(), in + Pos + Count, (n - Pos - Count) * sizeof(char16_t));
    Free();
    if (out == units) {
      if (total) std::memcpy(units_, units, total * sizeof(char16_t));
      SetInlineSize(total);
    } else {
      SetHeap(out, total);
    }
    return *this;
  }

  alignas(4) char16_t units_[6];
};

static_assert(sizeof(TTokenText) == 12);

}  // namespace qs
