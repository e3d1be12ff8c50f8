#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <iterator>
#include <string>
#include <vector>

#include "common/read_file.h"
#include "rtl/memorystream.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::u16string>;

Lines LinesOf(const TWideStrings& list) {
  Lines lines;
  for (int32_t i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
  return lines;
}

void Fill(TWideStrings& list, const Lines& lines) {
  list.Clear();
  for (const auto& l : lines) list.Add(l);
}

std::u16string Wide(const std::string& s) { return Utf8ToWide(s); }

std::string Narrow16(const std::u16string& s) {
  std::string r;
  for (char16_t c : s) r += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
  return r;
}

Lines CaseFold(Lines lines) {
  for (auto& l : lines) l = UnicodeLowerCase(l);
  return lines;
}

TEST(WideStrings, JoinEndsEveryLineWithCrLf) {
  TTntStringList list;
  EXPECT_EQ(list.GetTextStr(), u"");
  Fill(list, {u"a", u"b"});
  EXPECT_EQ(list.GetTextStr(), u"a\r\nb\r\n");
  Fill(list, {u""});
  EXPECT_EQ(list.Text(), u"\r\n");
}

TEST(WideStrings, SplitsAtCrLfCrLfAndLineSeparator) {
  struct Case {
    std::u16string text;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\n\nb", {u"a", u"", u"b"}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\rb", {u"a", u"", u"b"}},
      {u"a\rb", {u"a", u"b"}},
      {u"a\u2028b", {u"a", u"b"}},
      {u"a\r\n\u2028b", {u"a", u"b"}},
      {u"a\u2028\u2028b", {u"a", u"", u"b"}},
      {u"a\r\n", {u"a"}},
      {u"\r\n", {u""}},
      {u"\r\n\r\n", {u"", u""}},
      {std::u16string(u"a\0b\r\nc", 6), {u"a"}},
      {std::u16string(u"\0a", 2), {}},
      {u" x \t", {u" x \t"}},
  };
  TTntStringList list;
  for (const Case& c : cases) {
    list.Add(u"stale");  // splitting replaces what was there
    list.SetTextStr(c.text);
    EXPECT_EQ(LinesOf(list), c.lines) << DiagnosticUtf8(c.text);
  }
}

TEST(WideStrings, JoinAndSplitRoundTrip) {
  TTntStringList list, copy;
  const Lines lines = {u"select *", u"", u"  from t \u00e9\U0001F600", u"where a = 1"};
  Fill(list, lines);
  copy.SetTextStr(list.GetTextStr());
  EXPECT_EQ(LinesOf(copy), lines);
  EXPECT_TRUE(copy.Equals(list));
  // A text without a final break gains one when joined again.
  copy.SetTextStr(u"a\nb");
  EXPECT_EQ(copy.GetTextStr(), u"a\r\nb\r\n");
  copy.SetText(nullptr);
  EXPECT_EQ(copy.Count(), 0);
}

// A text given up to the list becomes the lines' storage: every later edit must still see
// each line whole, whatever breaks the text had and however often lines are replaced.
TEST(WideStrings, EditsAfterTakingATextKeepEveryLine) {
  int o1 = 0, o2 = 0;
  TTntStringList list;
  std::u16string text = u"one\rtwo\n\nthree\r\n\u2028four\u2028five\r\n\u2028";
  list.SetTextStr(std::move(text));
  EXPECT_EQ(LinesOf(list), (Lines{u"one", u"two", u"", u"three", u"four", u"five"}));
  EXPECT_EQ(list.LineAt(3), u"three");
  list.Put(1, u"TWO");
  list.Insert(0, u"zero");
  list.AddObject(u"six", &o1);
  list.Delete(3);
  list.Exchange(0, 1);
  list.PutObject(0, &o2);
  EXPECT_EQ(LinesOf(list), (Lines{u"one", u"zero", u"TWO", u"three", u"four", u"five", u"six"}));
  EXPECT_EQ(list.GetObject(0), &o2);
  EXPECT_EQ(list.GetObject(1), nullptr);
  EXPECT_EQ(list.GetObject(6), &o1);
  EXPECT_EQ(list.GetTextStr(), u"one\r\nzero\r\nTWO\r\nthree\r\nfour\r\nfive\r\nsix\r\n");
  // A line put from the list itself, and lines replaced many times over: the units the old
  // lines leave behind are dropped on the way, the lines stay.
  list.Put(2, list.Get(3));
  for (int round = 0; round < 200; ++round)
    for (int32_t i = 0; i < list.Count(); ++i)
      list.Put(i, std::u16string(static_cast<size_t>(40 + round % 7), static_cast<char16_t>(u'a' + i)));
  for (int32_t i = 0; i < list.Count(); ++i)
    EXPECT_EQ(list.LineAt(i), std::u16string(40 + 199 % 7, static_cast<char16_t>(u'a' + i)));
  EXPECT_EQ(list.GetObject(6), &o1);
  list.Clear();
  EXPECT_EQ(list.GetTextStr(), u"");
  EXPECT_EQ(list.GetCapacity(), 0);
}

// A list remembers what ended each line of the text it was cut from, and can give the text
// back as it was; edits keep each remaining line's end, and lines added one by one end in
// CR LF. SQL text may keep U+2028 inside its lines.
TEST(WideStrings, LineEndsOfACutText) {
  TTntStringList list;
  const std::u16string text = u"a\rb\nc\r\nd\u2028e";
  list.SetTextStr(text);
  EXPECT_EQ(LinesOf(list), (Lines{u"a", u"b", u"c", u"d", u"e"}));
  EXPECT_EQ(list.LineEnd(0), leCr);
  EXPECT_EQ(list.LineEnd(1), leLf);
  EXPECT_EQ(list.LineEnd(2), leCrLf);
  // A lone U+2028 stands for the list's own break; the text's end for none.
  EXPECT_EQ(list.LineEnd(3), leCrLf);
  EXPECT_EQ(list.LineEnd(4), leNone);
  EXPECT_EQ(list.TextWithLineEnds(), u"a\rb\nc\r\nd\r\ne");
  EXPECT_EQ(list.TextWithLineBreak(u"\n"), u"a\nb\nc\nd\ne");
  EXPECT_EQ(list.GetTextStr(), u"a\r\nb\r\nc\r\nd\r\ne\r\n");

  list.BreakAtLineSeparator = false;
  list.SetTextStr(text);
  EXPECT_EQ(LinesOf(list), (Lines{u"a", u"b", u"c", u"d\u2028e"}));
  EXPECT_EQ(list.TextWithLineEnds(), text);

  list.Put(0, u"A");
  list.Insert(1, u"new");
  list.Delete(3);
  list.Exchange(0, 1);
  EXPECT_EQ(list.TextWithLineEnds(), u"new\r\nA\rb\nd\u2028e");
  TTntStringList copy;
  copy.Assign(list);
  EXPECT_EQ(copy.TextWithLineEnds(), list.TextWithLineEnds());

  // A text whose every line ends in CR LF needs no record; a line holding a break keeps it.
  list.SetTextStr(u"x\r\ny\r\n");
  EXPECT_FALSE(list.HasOwnLineEnds());
  list.Add(u"'p\nq'");
  EXPECT_EQ(list.TextWithLineEnds(), u"x\r\ny\r\n'p\nq'\r\n");
  EXPECT_EQ(list.TextWithLineBreak(u"\n"), u"x\ny\n'p\nq'\n");
  list.Clear();
  EXPECT_EQ(list.TextWithLineEnds(), u"");
}

// Whether or not the list can hand out its storage as a stream, the stream holds the same
// bytes, and the storage stops being handed out once the lines change.
TEST(WideStrings, StreamImageIsTheStreamOfTheLines) {
  auto streamOf = [](TTntStringList& List) {
    TMemoryStream s;
    List.SaveToStream(s);
    return std::u16string(reinterpret_cast<const char16_t*>(s.Memory()), static_cast<size_t>(s.Size()) / 2);
  };
  struct Case {
    std::u16string Text;
    bool Spare;        // the text has room for one more unit
    bool InPlace;      // the list can hand out its storage
  };
  const std::vector<Case> cases = {
      {u"select 1\r\nfrom t\r\n\r\n", true, true},
      {u"select 1\r\nfrom t", true, false},        // the last line has no break
      {u"select 1\nfrom t\n", true, false},        // breaks that are not CR LF
      {u"a\r\n\u2028b\r\n", true, false},
      {std::u16string(u"a\r\nb\r\n\0c\r\n", 11), true, false},  // a NUL ends the text
      {u"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow16(c.Text));
    std::u16string text = c.Text;
    if (c.Spare) text.reserve(text.size() + 16);
    TTntStringList list;
    list.SetTextStr(std::move(text));
    const std::u16string expected = streamOf(list);
    EXPECT_EQ(expected, u"\uFEFF" + list.GetTextStr());
    EXPECT_EQ(list.StreamImage(), c.InPlace ? std::u16string_view(expected) : std::u16string_view());
    if (!c.InPlace) continue;
    TMemoryStream bare;
    list.SaveToStreamBOM(bare, false);
    EXPECT_EQ(bare.Size(), static_cast<int64_t>(expected.size() * 2 - 2));
    list.Put(0, u"x");
    EXPECT_TRUE(list.StreamImage().empty());
    EXPECT_EQ(streamOf(list), u"\uFEFFx\r\n" + expected.substr(11));
  }
}

TEST(WideStrings, IndexErrorsNameTheIndex) {
  TTntStringList list;
  Fill(list, {u"a", u"b"});
  auto expectIndexError = [](auto&& op, const std::u16string& message) {
    try {
      op();
      ADD_FAILURE() << "no error for " << DiagnosticUtf8(message);
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), message);
    }
  };
  expectIndexError([&] { list.Get(2); }, u"List index out of bounds (2)");
  expectIndexError([&] { list.Get(-1); }, u"List index out of bounds (-1)");
  expectIndexError([&] { list.Put(5, u"x"); }, u"List index out of bounds (5)");
  expectIndexError([&] { list.Delete(2); }, u"List index out of bounds (2)");
  expectIndexError([&] { list.GetObject(-3); }, u"List index out of bounds (-3)");
  expectIndexError([&] { list.Insert(3, u"x"); }, u"List index out of bounds (3)");
  expectIndexError([&] { list.Exchange(9, 8); }, u"List index out of bounds (9)");
  expectIndexError([&] { list.Exchange(0, 7); }, u"List index out of bounds (7)");
  expectIndexError([&] { list.Move(0, 2); }, u"List index out of bounds (2)");
  EXPECT_EQ(LinesOf(list), (Lines{u"a", u"b"}));  // a failed move loses no line

  list.Insert(2, u"c");  // at Count: appends
  list.Insert(0, u"z");
  EXPECT_EQ(LinesOf(list), (Lines{u"z", u"a", u"b", u"c"}));
}

TEST(WideStrings, EditingKeepsObjects) {
  int o1 = 0, o2 = 0, o3 = 0;
  TTntStringList list;
  list.AddObject(u"one", &o1);
  list.AddObject(u"two", &o2);
  list.Add(u"three");
  list.PutObject(2, &o3);
  list.Put(0, u"ONE");
  EXPECT_EQ(list.GetObject(0), &o1);
  list.Exchange(0, 1);
  EXPECT_EQ(LinesOf(list), (Lines{u"two", u"ONE", u"three"}));
  EXPECT_EQ(list.GetObject(0), &o2);
  list.Move(0, 2);
  EXPECT_EQ(LinesOf(list), (Lines{u"ONE", u"three", u"two"}));
  EXPECT_EQ(list.IndexOfObject(&o2), 2);
  EXPECT_EQ(list.IndexOfObject(nullptr), -1);
  list.Delete(1);
  EXPECT_EQ(LinesOf(list), (Lines{u"ONE", u"two"}));
  EXPECT_EQ(list.GetObject(1), &o2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetCapacity(), 0);
}

TEST(WideStrings, AssignCopiesLinesObjectsAndSeparators) {
  int obj = 0;
  TTntStringList source, target;
  source.AddObject(u"a", &obj);
  source.Add(u"b");
  source.NameValueSeparator = u':';
  target.Add(u"old");
  target.Assign(source);
  EXPECT_EQ(LinesOf(target), (Lines{u"a", u"b"}));
  EXPECT_EQ(target.GetObject(0), &obj);
  EXPECT_EQ(target.NameValueSeparator, u':');
  target.Assign(target);  // assigning a list to itself keeps its lines
  EXPECT_EQ(LinesOf(target), (Lines{u"a", u"b"}));
  target.AddStrings(source);
  EXPECT_EQ(target.Count(), 4);
  EXPECT_FALSE(target.Equals(source));
}

TEST(WideStrings, SearchesIgnoreLetterCase) {
  TTntStringList list;
  Fill(list, {u"plain", u"Key=1", u"\u00c9t\u00e9=2", u"other=3"});
  EXPECT_EQ(list.IndexOf(u"KEY=1"), 1);
  EXPECT_EQ(list.IndexOf(u"key"), -1);
  EXPECT_EQ(list.IndexOfName(u"kEy"), 1);
  EXPECT_EQ(list.IndexOfName(u"\u00e9T\u00c9"), 2);
  EXPECT_EQ(list.IndexOfName(u"plain"), -1);  // lines without the separator are skipped
  EXPECT_LT(list.CompareItems(u"a", u"B"), 0);
  EXPECT_GT(list.CompareItems(u"b", u"A"), 0);
}

// Records the change events of a list in order: '<' for OnChanging, '>' for OnChange.
struct EventLog {
  explicit EventLog(TTntStringList& list) {
    list.OnChanging = [this, &list](TWideStrings* sender) {
      EXPECT_EQ(sender, &list);
      text += '<';
    };
    list.OnChange = [this, &list](TWideStrings* sender) {
      EXPECT_EQ(sender, &list);
      text += '>';
    };
  }
  std::string Take() { return std::exchange(text, std::string()); }
  std::string text;
};

TEST(WideStrings, ChangeEventsAroundEveryChangeAndOnceAfterAnUpdate) {
  TTntStringList list;
  EventLog log(list);
  list.Clear();
  EXPECT_EQ(log.Take(), "");  // clearing an empty list changes nothing
  list.Add(u"a");
  list.Insert(0, u"b");
  EXPECT_EQ(log.Take(), "<><>");
  int obj = 0;
  struct Step {
    const char* what;
    std::function<void()> op;
    const char* events;
  } steps[] = {
      {"Put", [&] { list.Put(0, u"c"); }, "<>"},
      {"PutObject", [&] { list.PutObject(1, &obj); }, "<>"},
      {"Exchange", [&] { list.Exchange(0, 1); }, "<>"},
      {"Delete", [&] { list.Delete(0); }, "<>"},
      {"Clear", [&] { list.Clear(); }, "<>"},
      // A block of changes fires one OnChange after it, and no OnChanging.
      {"SetTextStr", [&] { list.SetTextStr(u"1\r\n2\r\n3\r\n4"); }, ">"},
      {"SetTextStr empty", [&] { list.SetTextStr(u""); }, ">"},
      {"Move", [&] { list.SetTextStr(u"x\ny"); log.Take(); list.Move(0, 1); }, ">"},
      {"Assign", [&] { TTntStringList other; other.Add(u"o"); list.Assign(other); }, ">"},
      {"nested update", [&] {
         list.BeginUpdate();
         list.BeginUpdate();
         list.Add(u"p");
         list.EndUpdate();
         list.Add(u"q");
         list.EndUpdate();
       }, ">"},
      // A failed change fires nothing.
      {"bad index", [&] { EXPECT_THROW(list.Delete(9), EStringListError); }, ""},
  };
  for (const Step& s : steps) {
    s.op();
    EXPECT_EQ(log.Take(), s.events) << s.what;
  }
}

TEST(WideStrings, SortedListsFindAddAndRefuse) {
  TTntStringList list;
  Fill(list, {u"pear", u"Apple", u"fig", u"banana", u"apple"});
  list.SetSorted(true);  // turning it on sorts, ignoring letter case
  EXPECT_EQ(CaseFold(LinesOf(list)), (Lines{u"apple", u"apple", u"banana", u"fig", u"pear"}));

  int32_t index = -1;
  EXPECT_TRUE(list.Find(u"FIG", index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.Find(u"cherry", index));
  EXPECT_EQ(index, 3);  // where it belongs
  EXPECT_FALSE(list.Find(u"zz", index));
  EXPECT_EQ(index, 5);
  EXPECT_EQ(list.IndexOf(u"BANANA"), 2);
  EXPECT_EQ(list.IndexOf(u"kiwi"), -1);

  struct Case {
    TDuplicates duplicates;
    int32_t index;  // what Add returns
    int32_t count;  // the count afterwards
  } cases[] = {{dupIgnore, 2, 5}, {dupAccept, 2, 6}};
  for (const Case& c : cases) {
    list.Duplicates = c.duplicates;
    EXPECT_EQ(list.Add(u"Banana"), c.index);
    EXPECT_EQ(list.Count(), c.count);
  }
  list.Duplicates = dupError;
  try {
    list.Add(u"fig");
    ADD_FAILURE() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), u"String list does not allow duplicates");
  }
  EXPECT_EQ(list.Add(u"cherry"), 4);  // a new line goes to its place
  EXPECT_EQ(list.Get(4), u"cherry");

  for (auto op : {std::function<void()>([&] { list.Insert(0, u"x"); }),
                  std::function<void()>([&] { list.Put(0, u"x"); })}) {
    try {
      op();
      ADD_FAILURE() << "no error";
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), u"Operation not allowed on sorted list");
    }
  }

  TTntStringList names;
  Fill(names, {u"b=2", u"a=1", u"c", u"ab=3"});
  names.SetSorted(true);
  EXPECT_EQ(names.IndexOfName(u"A"), names.IndexOf(u"a=1"));
  EXPECT_EQ(names.IndexOfName(u"ab"), names.IndexOf(u"ab=3"));
  EXPECT_EQ(names.IndexOfName(u"c"), -1);
  EXPECT_EQ(names.IndexOfName(u"zz"), -1);
}

TEST(WideStrings, CaseSensitiveComparison) {
  TTntStringList list;
  EXPECT_EQ(list.CompareItems(u"abc", u"ABC"), 0);
  list.CaseSensitive = true;
  EXPECT_NE(list.CompareItems(u"abc", u"ABC"), 0);
  EXPECT_LT(list.CompareItems(u"abc", u"abd"), 0);
  Fill(list, {u"Key=1", u"key=2"});
  EXPECT_EQ(list.IndexOf(u"key=2"), 1);
  EXPECT_EQ(list.IndexOfName(u"key"), 1);
}

TEST(WideStrings, SortingOrdersLinesWithTheirObjects) {
  int objs[40] = {};
  TTntStringList list;
  for (int i = 0; i < 40; ++i) {
    std::string n = std::to_string((i * 17) % 40 + 100);
    list.AddObject(std::u16string(n.begin(), n.end()), &objs[(i * 17) % 40]);
  }
  EventLog log(list);
  list.Sort();
  EXPECT_EQ(log.Take(), "<>");
  for (int i = 0; i < 40; ++i) {
    std::string n = std::to_string(i + 100);
    EXPECT_EQ(list.Get(i), std::u16string(n.begin(), n.end()));
    EXPECT_EQ(list.GetObject(i), &objs[i]);
  }
  // Descending by a comparison of positions.
  list.CustomSort([](TTntStringList& l, int32_t a, int32_t b) { return -l.CompareItems(l.Get(a), l.Get(b)); });
  EXPECT_EQ(list.Get(0), u"139");
  EXPECT_EQ(list.Get(39), u"100");
  // A comparison that contradicts itself still ends, and keeps every line.
  int calls = 0;
  list.CustomSort([&](TTntStringList&, int32_t, int32_t) { return (++calls % 3) - 1; });
  std::vector<std::u16string> lines = LinesOf(list);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines.front(), u"100");
  EXPECT_EQ(std::unique(lines.begin(), lines.end()) - lines.begin(), 40);

  TTntStringList one;
  EventLog oneLog(one);
  one.Add(u"x");
  oneLog.Take();
  one.Sort();  // fewer than two lines: nothing to do
  EXPECT_EQ(oneLog.Take(), "");
}

TEST(WideStrings, DetectsByteOrderMarks) {
  struct Case {
    std::string bytes;
    TStreamCharSet charSet;
    int64_t position;
  };
  const std::vector<Case> cases = {
      {"", scsAnsi, 0},
      {"\xFF", scsAnsi, 0},
      {"\xFF\xFE", scsUtf16LE, 2},
      {"\xFE\xFF" "ab", scsUtf16BE, 2},
      {"\xEF\xBB", scsAnsi, 0},
      {"\xEF\xBB\xBF", scsUtf8, 3},
      {"\xEF\xBB\xBE", scsAnsi, 0},
      {"ab", scsAnsi, 0},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    stream.Write("xy", 2);  // detection starts at the current position
    stream.Write(c.bytes.data(), c.bytes.size());
    stream.SetPosition(2);
    EXPECT_EQ(DetectStreamCharSet(stream), c.charSet) << testing::PrintToString(c.bytes);
    EXPECT_EQ(stream.Position(), 2 + c.position) << testing::PrintToString(c.bytes);
  }
}

TEST(WideStrings, StreamsCarryUtf16LeWithMark) {
  TTntStringList list, back;
  Fill(list, {u"a\u20ac", u"b"});
  TMemoryStream stream;
  stream.Write("xx", 2);
  list.SaveToStream(stream);
  const std::string expected = std::string("xx\xFF\xFE" "a\0\xAC\x20\r\0\n\0b\0\r\0\n\0", 18);
  EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), expected);
  stream.SetPosition(2);
  back.LoadFromStream(stream);
  EXPECT_EQ(LinesOf(back), LinesOf(list));

  TMemoryStream bare;
  list.SaveToStreamBOM(bare, false);
  EXPECT_EQ(bare.Size(), 14);
  bare.SetPosition(0);
  back.LoadFromStreamCharSet(bare, false);
  EXPECT_EQ(LinesOf(back), LinesOf(list));

  // Saved in the middle of a longer stream, the lines overwrite from the position on and the
  // bytes after them stay.
  TMemoryStream longer;
  const std::string filler(24, 'z');
  longer.Write(filler.data(), filler.size());
  longer.SetPosition(4);
  list.SaveToStreamBOM(longer, false);
  EXPECT_EQ(longer.Position(), 18);
  EXPECT_EQ(std::string(longer.Bytes().begin(), longer.Bytes().end()),
            std::string("zzzza\0\xAC\x20\r\0\n\0b\0\r\0\n\0zzzzzz", 24));
}

class WideStringFiles : public testing::Test {
protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("qs_text_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const std::string& name) const { return dir_ / name; }
  static std::u16string Name(const fs::path& p) { return Wide(p.string()); }
  void Write(const fs::path& p, const std::string& bytes) const {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& p) { return testsupport::ReadFile(p); }
  // Files without a mark are read in the locale's code set; the expectations below are
  // written for a UTF-8 (or C) locale.
  static bool Utf8Locale() { return GetDefaultCodePage() == CP_UTF8; }

  fs::path dir_;
};

TEST_F(WideStringFiles, LoadsByTheByteOrderMark) {
  if (!Utf8Locale()) GTEST_SKIP() << "needs a UTF-8 locale";
  struct Case {
    std::string bytes;
    Lines lines;
    TStreamCharSet charSet;
  };
  const std::vector<Case> cases = {
      {std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0", 10), {u"a", u"\u00e9"}, scsUtf16LE},
      {std::string("\xFE\xFF\0a\0\r\0\n\x20\xAC", 10), {u"a", u"\u20ac"}, scsUtf16BE},
      {std::string("\xFF\xFE" "a\0b", 5), {u"a"}, scsUtf16LE},  // an odd last byte is ignored
      {"\xFF\xFE", {}, scsUtf16LE},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {u"\U0001F600"}, scsUtf16LE},
      {"\xEF\xBB\xBF" "a\r\nb\xC3\xA9\n", {u"a", u"b\u00e9"}, scsUtf8},
      {"\xEF\xBB\xBF\xF0\x9F\x98\x80", {u"\U0001F600"}, scsUtf8},
      {"x", {u"x"}, scsAnsi},
      {"", {}, scsAnsi},
      {"select 1\ncaf\xC3\xA9\n", {u"select 1", u"caf\u00e9"}, scsAnsi},
  };
  TTntStringList list;
  EXPECT_EQ(list.DetectedCharSet, scsUtf16LE);
  for (const Case& c : cases) {
    const fs::path p = Path("in.sql");
    Write(p, c.bytes);
    list.LoadFromFile(Name(p));
    EXPECT_EQ(LinesOf(list), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(list.DetectedCharSet, c.charSet) << testing::PrintToString(c.bytes);
  }
}

TEST_F(WideStringFiles, UnreadableTextIsAnErrorNamingTheFile) {
  if (!Utf8Locale()) GTEST_SKIP() << "needs a UTF-8 locale";
  const std::vector<std::string> unreadable = {
      "\xEF\xBB\xBF" "a\xC3\x28",             // malformed UTF-8 after the mark
      "\xEF\xBB",                              // no mark, and not UTF-8 either
      "caf\xE9",                               // Latin-1 bytes in a UTF-8 locale
      std::string("\xFF\xFE\x00\xD8", 4),      // an unpaired surrogate
      std::string("\xFE\xFF\xDC\x00", 4),
      std::string("a\0b", 3),                  // a NUL would cut the text short
      std::string("\xFF\xFE" "a\0\0\0b\0", 8),
  };
  const fs::path p = Path("bad.sql");
  TTntStringList list;
  Fill(list, {u"kept"});
  for (const std::string& bytes : unreadable) {
    Write(p, bytes);
    try {
      list.LoadFromFile(Name(p));
      ADD_FAILURE() << "no error for " << testing::PrintToString(bytes);
    } catch (const EEncodingError& e) {
      EXPECT_EQ(e.Message().rfind(u"Cannot read file \"" + Name(p) + u"\". ", 0), 0u)
          << e.what();
    }
    EXPECT_EQ(LinesOf(list), (Lines{u"kept"}));
  }
}

TEST_F(WideStringFiles, OpenErrorsGiveTheFullPath) {
  TTntStringList list;
  Fill(list, {u"kept"});
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  try {
    list.LoadFromFile(u"missing.sql");
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(),
              u"Cannot open file \"" + Name(dir_ / "missing.sql") + u"\". No such file or directory");
  }
  fs::current_path(cwd);
  EXPECT_THROW(list.LoadFromFile(Name(dir_)), EFOpenError);
  // A pipe with no writer would block the open for ever.
  const fs::path fifo = Path("pipe.sql");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  try {
    list.LoadFromFile(Name(fifo));
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), u"Cannot open file \"" + Name(fifo) + u"\". Not a regular file");
  }
  try {
    list.SaveToFile(Name(Path("no/such/dir.sql")));
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), u"Cannot create file \"" + Name(Path("no/such/dir.sql")) +
                               u"\". No such file or directory");
  }
  EXPECT_EQ(LinesOf(list), (Lines{u"kept"}));
}

TEST_F(WideStringFiles, SavesWithAndWithoutMark) {
  TTntStringList list, back;
  Fill(list, {u"a", u"b"});
  const fs::path p = Path("out.sql");
  list.SaveToFile(Name(p));
  EXPECT_EQ(Read(p), std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14));

  Fill(list, {u"caf\u00e9", u"\U0001F600"});
  list.SaveToFileCodePage(Name(p), CP_UTF8);
  EXPECT_EQ(Read(p), "caf\xC3\xA9\r\n\xF0\x9F\x98\x80\r\n");
  if (Utf8Locale()) {
    back.LoadFromFile(Name(p));
    EXPECT_EQ(LinesOf(back), LinesOf(list));
  }

  Fill(list, {u"caf\u00e9"});
  list.SaveToFileCodePage(Name(p), 1252);
  EXPECT_EQ(Read(p), "caf\xE9\r\n");

  // A unit the code page cannot hold fails before the file is touched.
  Fill(list, {u"\u4e2d"});
  EXPECT_THROW(list.SaveToFileCodePage(Name(p), 1252), EEncodingError);
  Fill(list, {u"a\xd800"});
  EXPECT_THROW(list.SaveToFileCodePage(Name(p), CP_UTF8), EEncodingError);
  EXPECT_EQ(Read(p), "caf\xE9\r\n");

  // The file's style ends the lines; a break a line holds is written as it stands, and a
  // last line cut without a break gets none.
  list.SetTextStr(u"a\nb\nc");
  list.Put(1, u"'x\r\ny'");
  list.FileLineBreak = lbsLf;
  list.SaveToFileCodePage(Name(p), CP_UTF8);
  EXPECT_EQ(Read(p), "a\n'x\r\ny'\nc");
  list.FileLineBreak = lbsCrLf;

  // A U+FEFF first in the text would read back as a mark and be gone: a mark goes before it.
  Fill(list, {u"\uFEFFa"});
  list.SaveToFileCodePage(Name(p), CP_UTF8);
  EXPECT_EQ(Read(p), "\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n");
  back.LoadFromFile(Name(p));
  EXPECT_EQ(LinesOf(back), (Lines{u"\uFEFFa"}));
}

TEST_F(WideStringFiles, NamesAreUtf16) {
  if (!Utf8Locale()) GTEST_SKIP() << "names are spelt in the locale's code set";
  TTntStringList list, back;
  Fill(list, {u"x"});
  const std::u16string name = Name(dir_) + u"/t\u00ebst \u4e2d.sql";
  list.SaveToFile(name);
  EXPECT_TRUE(fs::exists(dir_ / "t\xC3\xABst \xE4\xB8\xAD.sql"));
  back.LoadFromFile(name);
  EXPECT_EQ(LinesOf(back), (Lines{u"x"}));

  // A name the file system cannot spell is neither created under a substitute name nor
  // opened.
  const std::u16string bad = Name(dir_) + u"/a\xd800.sql";
  try {
    list.SaveToFile(bad);
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message().rfind(u"Cannot create file \"" + bad + u"\". ", 0), 0u) << e.what();
  }
  EXPECT_THROW(list.SaveToFileCodePage(bad, CP_UTF8), EFCreateError);
  EXPECT_THROW(back.LoadFromFile(bad), EFOpenError);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace qs
