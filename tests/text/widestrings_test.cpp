#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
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
}

TEST_F(WideStringFiles, NamesAreUtf16) {
  TTntStringList list, back;
  Fill(list, {u"x"});
  const std::u16string name = Name(dir_) + u"/t\u00ebst \u4e2d.sql";
  list.SaveToFile(name);
  EXPECT_TRUE(fs::exists(dir_ / "t\xC3\xABst \xE4\xB8\xAD.sql"));
  back.LoadFromFile(name);
  EXPECT_EQ(LinesOf(back), (Lines{u"x"}));
}

}  // namespace
}  // namespace qs
