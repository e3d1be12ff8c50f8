#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "nodes/tokentext.h"

namespace qs::test {
namespace {

// Texts on both sides of the in-place limit, with a null unit and a unit above 0x7FFF
// (the top bit marks a heap text in the last unit), in the middle and at the end.
std::u16string Sample(size_t N) {
  std::u16string s;
  for (size_t i = 0; i < N; ++i) s += static_cast<char16_t>(i == 1 ? 0 : (i % 2 ? 0xFFFF : u'a' + i));
  return s;
}

TEST(TokenText, HoldsEveryLengthAroundTheInPlaceLimit) {
  for (size_t n = 0; n <= 2 * TTokenText::kInline + 1; ++n) {
    SCOPED_TRACE(n);
    const std::u16string s = Sample(n);
    TTokenText t(s);
    EXPECT_EQ(t.size(), n);
    EXPECT_EQ(t.empty(), n == 0);
    EXPECT_EQ(t.OnHeap(), n > TTokenText::kInline);
    EXPECT_EQ(t, s);
    EXPECT_EQ(t.str(), s);

    TTokenText copy(t);
    TTokenText moved(std::move(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(moved, s);
    TTokenText assigned;
    assigned = u"longer than the limit";
    assigned = moved;
    moved.clear();
    EXPECT_EQ(assigned, s);
    EXPECT_TRUE(moved.empty());

    // Every length to every other, so that each switch between the two forms is taken.
    for (size_t m = 0; m <= 2 * TTokenText::kInline + 1; ++m) {
      TTokenText u(s);
      u = Sample(m);
      EXPECT_EQ(u, Sample(m));
    }
  }
}

TEST(TokenText, EditsKeepTheTextWhateverItsForm) {
  struct Case {
    const char16_t* start;
    std::u16string (*expected)();
    void (*edit)(TTokenText&);
  };
  const Case cases[] = {
      {u"abc", [] { return std::u16string(u"abcde"); }, [](TTokenText& t) { t += u"de"; }},
      {u"abcd", [] { return std::u16string(u"abcdefg"); }, [](TTokenText& t) { t.append(u"efg"); }},
      {u"abcdefgh", [] { return std::u16string(u"abcdefghi"); }, [](TTokenText& t) { t += u'i'; }},
      {u"ab", [] { return std::u16string(u"aXYZWVb"); }, [](TTokenText& t) { t.insert(1, u"XYZWV"); }},
      {u"abcdefgh", [] { return std::u16string(u"abc"); }, [](TTokenText& t) { t.resize(3); }},
      {u"abc", [] { return std::u16string(u"abc\0\0\0\0", 7); }, [](TTokenText& t) { t.resize(7); }},
      // The source lies in the text itself.
      {u"abcdefgh", [] { return std::u16string(u"cde"); },
       [](TTokenText& t) { t = t.view().substr(2, 3); }},
      {u"abc", [] { return std::u16string(u"abcabc"); }, [](TTokenText& t) { t += t.view(); }},
      {u"abcdef", [] { return std::u16string(u"abcdefabcdef"); }, [](TTokenText& t) { t += t.view(); }},
      {u"", [] { return std::u16string(8, u'x'); }, [](TTokenText& t) { t.assign(8, u'x'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    TTokenText t(c.start);
    c.edit(t);
    EXPECT_EQ(t, c.expected());
    EXPECT_EQ(t.size(), c.expected().size());
  }
  // Units changed in place, as line breaks are marked while a statement prints.
  for (const char16_t* s : {u"a\nb", u"a\nbcdefgh\n"}) {
    TTokenText t(s);
    for (char16_t& c : t)
      if (c == u'\n') c = u'#';
    std::u16string expected(s);
    for (char16_t& c : expected)
      if (c == u'\n') c = u'#';
    EXPECT_EQ(t, expected);
  }
  TTokenText t(u"abc");
  EXPECT_THROW(t.insert(4, u"x"), std::out_of_range);
  EXPECT_EQ(t, u"abc");
}

TEST(TokenText, ComparesAndJoinsWithStringsViewsAndLiterals) {
  const TTokenText shortText(u"from"), longText(u"identifier");
  const std::u16string s = u"from";
  EXPECT_TRUE(shortText == u"from");
  EXPECT_TRUE(u"from" == shortText);
  EXPECT_TRUE(shortText == s);
  EXPECT_TRUE(shortText == std::u16string_view(u"from"));
  EXPECT_TRUE(shortText != longText);
  EXPECT_FALSE(shortText == u"fro");
  EXPECT_FALSE(longText == u"identifie");
  EXPECT_TRUE(shortText < longText);
  EXPECT_TRUE(shortText > u"a");
  EXPECT_EQ(u"(" + shortText + u")", u"(from)");
  EXPECT_EQ(u'[' + longText + u']', u"[identifier]");
  EXPECT_EQ(shortText + longText, u"fromidentifier");
  EXPECT_EQ(std::u16string(u"a ") + shortText, u"a from");
  std::u16string joined = u"x";
  joined += longText;
  EXPECT_EQ(joined, u"xidentifier");
}

}  // namespace
}  // namespace qs::test
