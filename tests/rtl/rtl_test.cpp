/*
 * Tests the runtime library helpers: which TObjectList operations free their items, list bounds
 * errors, TMemoryStream positioning and its copy-on-write view of outside bytes, and
 * Exception::what as UTF-8. Counted tracks live instances through a shared counter so each test
 * can see what was freed.
 */
#include <gtest/gtest.h>

#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "rtl/objectlist.h"

namespace qs {
namespace {

// Each instance raises the counter it is given when built and lowers it when destroyed.
struct Counted {
  explicit Counted(int* live) : live_(live) { ++*live_; }
  ~Counted() { --*live_; }
  int* live_;
};

TEST(ObjectList, OwningListFreesOnDeleteClearAndDestruction) {
  int live = 0;
  {
    TObjectList<Counted> list(true);
    for (int i = 0; i < 3; ++i) list.Add(new Counted(&live));
    // An owning list frees the deleted item: three made, one freed, two live.
    list.Delete(0);
    EXPECT_EQ(live, 2);
    // Extract removes the item without freeing it, so the count stays 2 until the explicit delete.
    Counted* kept = list.Extract(list[0]);
    EXPECT_EQ(live, 2);
    delete kept;
    EXPECT_EQ(list.Count(), 1);
  }
  EXPECT_EQ(live, 0);
}

TEST(ObjectList, ReferringListFreesNothing) {
  int live = 0;
  Counted a(&live), b(&live);
  {
    TObjectList<Counted> list(false);
    list.Add(&a);
    // Inserting at 0 moves a to index 1.
    list.Insert(0, &b);
    EXPECT_EQ(list.IndexOf(&a), 1);
    list.Clear();
  }
  EXPECT_EQ(live, 2);
}

TEST(ObjectList, IndexOutOfBoundsRaisesListError) {
  TObjectList<Counted> list(false);
  try {
    list.Items(3);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (3)");
    EXPECT_EQ(std::u16string(e.ClassName()), u"EListError");
  }
  EXPECT_THROW(list.Insert(1, nullptr), EListError);
}

TEST(MemoryStream, WriteSeekRead) {
  TMemoryStream s;
  s.Write("abcdef", 6);
  EXPECT_EQ(s.Size(), 6);
  s.Seek(-2, TSeekOrigin::soEnd);
  char buf[8] = {};
  EXPECT_EQ(s.Read(buf, 8), 2u);
  EXPECT_STREQ(buf, "ef");
  s.SetPosition(1);
  // Six bytes written from position 1 extend the 6-byte stream to 7 and leave the position at its
  // end, so the next read gets nothing.
  s.Write("XYZWVU", 6);
  EXPECT_EQ(s.Size(), 7);
  EXPECT_EQ(s.Read(buf, 1), 0u);
}

// A stream over bytes held elsewhere reads them in place; writing takes a copy first, so the
// bytes it was given never change.
TEST(MemoryStream, ViewedBytesReadInPlaceAndCopyOnWrite) {
  const std::string source = "abcdef";
  TMemoryStream s;
  s.Write("zz", 2);
  s.ViewBytes(source.data(), source.size());
  EXPECT_EQ(s.Size(), 6);
  EXPECT_EQ(s.Position(), 0);
  EXPECT_EQ(s.Memory(), reinterpret_cast<const uint8_t*>(source.data()));
  char buf[8] = {};
  s.Seek(2, TSeekOrigin::soBeginning);
  EXPECT_EQ(s.Read(buf, 3), 3u);
  EXPECT_STREQ(buf, "cde");
  // The read left the position at 5, so the copy keeps "abcde" and the write puts "XY" after it.
  s.Write("XY", 2);
  EXPECT_EQ(source, "abcdef");
  EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), "abcdeXY");
  s.ViewBytes(source.data(), source.size());
  EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), "abcdef");
  s.ViewBytes(source.data(), source.size());
  s.SetSize(2);
  EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), "ab");
  s.ViewBytes(source.data(), source.size());
  s.Clear();
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(source, "abcdef");
}

TEST(Exception, WhatIsUtf8OfMessage) {
  Exception e(u"caf\u00e9 \U0001F600");
  // The code point beyond U+FFFF, given as a surrogate pair, must come out as one four-byte
  // sequence.
  EXPECT_STREQ(e.what(), "caf\xC3\xA9 \xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace qs
