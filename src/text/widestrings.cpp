#include "text/widestrings.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "rtl/memorystream.h"
#include "text/filenames.h"
#include "text/textconv.h"

namespace qs {

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';
constexpr char16_t LineSeparator = u'\u2028';

std::u16string Num(int64_t v) {
  std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}

// Opens and closes an update around a block, also when the block throws.
class UpdateScope {
public:
  explicit UpdateScope(TWideStrings& list) : list_(list) { list_.BeginUpdate(); }
  ~UpdateScope() { list_.EndUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

private:
  TWideStrings& list_;
};

// Bytes from the system (paths, error texts) for a message; never fails.
std::u16string LenientText(const std::string& bytes) {
  std::u16string out(bytes.size() + 1, u'\0');
  int32_t len = 0;
  UErrorCode err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &len,
                       bytes.data(), static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) return std::u16string(bytes.begin(), bytes.end());
  out.resize(static_cast<size_t>(len));
  return out;
}

std::u16string ErrorText(int code) { return LenientText(std::generic_category().message(code)); }

struct FileName {
  std::filesystem::path path;
  std::u16string fullText;  // the full path, for messages
};

[[noreturn]] void RaiseOpen(const std::u16string& fullText, const std::u16string& reason) {
  throw EFOpenError(u"Cannot open file \"" + fullText + u"\". " + reason);
}

[[noreturn]] void RaiseCreate(const std::u16string& fullText, const std::u16string& reason) {
  throw EFCreateError(u"Cannot create file \"" + fullText + u"\". " + reason);
}

[[noreturn]] void RaiseOpen(const FileName& f, int code) { RaiseOpen(f.fullText, ErrorText(code)); }

[[noreturn]] void RaiseCreate(const FileName& f, int code) { RaiseCreate(f.fullText, ErrorText(code)); }

// The file system spells a UTF-16 name in the default code page; a name it cannot spell
// can be neither opened nor created.
FileName ResolveFileName(const std::u16string& name, bool forCreate) {
  FileName f;
  try {
    f.path = WideToPath(name);
  } catch (const EEncodingError& e) {
    if (forCreate) RaiseCreate(name, e.Message());
    RaiseOpen(name, e.Message());
  }
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(f.path, ec);
  if (!ec) full = full.lexically_normal();
  try {
    f.fullText = PathToWide(ec ? f.path : full);
  } catch (const EEncodingError&) {
    f.fullText = LenientText((ec ? f.path : full).string());
  }
  return f;
}

std::string ReadFileBytes(const FileName& f) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(f.path, ec);
  if (st.type() == std::filesystem::file_type::directory) RaiseOpen(f, EISDIR);
  // A pipe or a device could block the open or never end; only a file's text is input.
  if (!ec && std::filesystem::exists(st) && st.type() != std::filesystem::file_type::regular)
    RaiseOpen(f.fullText, u"Not a regular file");
  errno = 0;
  std::ifstream in(f.path, std::ios::binary);
  if (!in) RaiseOpen(f, errno ? errno : ENOENT);
  std::string bytes;
  // Grown to the file's size at once rather than by doubling; the loop still reads what is there.
  const std::uintmax_t size = std::filesystem::file_size(f.path, ec);
  if (!ec && size < SIZE_MAX / 2) bytes.reserve(static_cast<size_t>(size) + 1);
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) bytes.append(buf, static_cast<size_t>(in.gcount()));
  if (in.bad())
    throw EReadError(u"Cannot read file \"" + f.fullText + u"\". " + ErrorText(errno ? errno : EIO));
  return bytes;
}

void WriteFileBytes(const FileName& f, const void* data, size_t size) {
  errno = 0;
  std::ofstream out(f.path, std::ios::binary | std::ios::trunc);
  if (!out) RaiseCreate(f, errno ? errno : EACCES);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.flush();
  out.close();
  if (!out)
    throw EWriteError(u"Cannot write file \"" + f.fullText + u"\". " + ErrorText(errno ? errno : EIO));
}

std::u16string CharSetName(TStreamCharSet charSet) {
  switch (charSet) {
    case scsUtf16LE: return u"UTF-16LE";
    case scsUtf16BE: return u"UTF-16BE";
    case scsUtf8: return u"UTF-8";
    default: return u"code page " + Num(GetDefaultCodePage());
  }
}

// Decodes bytes in the given charset; bytes that are not valid in it raise EEncodingError.
// An odd last byte of UTF-16 is ignored.
std::u16string DecodeBytes(const std::string& bytes, TStreamCharSet charSet) {
  switch (charSet) {
    case scsUtf16LE:
    case scsUtf16BE: {
      const bool big = charSet == scsUtf16BE;
      std::u16string text(bytes.size() / 2, u'\0');
      for (size_t i = 0; i < text.size(); ++i) {
        auto b0 = static_cast<unsigned char>(bytes[2 * i]);
        auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(big ? (b0 << 8) | b1 : (b1 << 8) | b0);
      }
      for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
          ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
          throw EEncodingError(u"Invalid " + CharSetName(charSet) + u": unpaired surrogate at offset " +
                               Num(static_cast<int64_t>(2 * i)));
        }
      }
      return text;
    }
    case scsUtf8: return StringToWideCP(bytes, CP_UTF8);
    default: return StringToWideCP(bytes, GetDefaultCodePage());
  }
}

// Decodes the rest of the stream as DecodeBytes does.
std::u16string DecodeRest(TMemoryStream& stream, TStreamCharSet charSet) {
  int64_t remaining = stream.Size() - stream.Position();
  std::string bytes(static_cast<size_t>(remaining > 0 ? remaining : 0), '\0');
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  return DecodeBytes(bytes, charSet);
}

// The charset of bytes from their byte-order mark (none: the ANSI code page), and
// the mark's length.
TStreamCharSet DetectCharSet(const std::string& bytes, size_t& markLength) {
  auto at = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  markLength = 0;
  if (bytes.size() < 2) return scsAnsi;
  markLength = 2;
  if (at(0) == 0xFF && at(1) == 0xFE) return scsUtf16LE;
  if (at(0) == 0xFE && at(1) == 0xFF) return scsUtf16BE;
  markLength = 3;
  if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return scsUtf8;
  markLength = 0;
  return scsAnsi;
}

// The locale's collation: at the secondary strength letter case is ignored, at the
// tertiary strength it counts.
std::unique_ptr<icu::Collator> MakeCollator(icu::Collator::ECollationStrength strength) {
  UErrorCode err = U_ZERO_ERROR;
  // The C locale reaches ICU as en_US_POSIX, whose code-point order sets letter case apart
  // even at the secondary strength; the root order is its locale-neutral counterpart.
  icu::Locale locale = icu::Locale::getDefault();
  if (std::strcmp(locale.getVariant(), "POSIX") == 0) locale = icu::Locale::getRoot();
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, err));
  if (U_FAILURE(err)) return nullptr;
  collator->setStrength(strength);
  return collator;
}

int32_t LocaleCompare(const std::u16string& s1, const std::u16string& s2, bool caseSensitive) {
  static const std::unique_ptr<icu::Collator> ignoringCase = MakeCollator(icu::Collator::SECONDARY);
  static const std::unique_ptr<icu::Collator> withCase = MakeCollator(icu::Collator::TERTIARY);
  if (const icu::Collator* coll = caseSensitive ? withCase.get() : ignoringCase.get()) {
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = coll->compare(reinterpret_cast<const UChar*>(s1.data()),
                                       static_cast<int32_t>(s1.size()),
                                       reinterpret_cast<const UChar*>(s2.data()),
                                       static_cast<int32_t>(s2.size()), err);
    if (U_SUCCESS(err)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
  }
  const UChar* p1 = reinterpret_cast<const UChar*>(s1.data());
  const UChar* p2 = reinterpret_cast<const UChar*>(s2.data());
  const auto n1 = static_cast<int32_t>(s1.size());
  const auto n2 = static_cast<int32_t>(s2.size());
  if (caseSensitive) return u_strCompare(p1, n1, p2, n2, true);
  UErrorCode err = U_ZERO_ERROR;
  return u_strCaseCompare(p1, n1, p2, n2, U_FOLD_CASE_DEFAULT, &err);
}

// Calls Take(start, length, end) for each line of Text, end being the TLineEnd that ended it:
// CR, LF, CR LF and (with Separator) U+2028 end a line (a CR LF followed by U+2028 is one
// break), a final break adds no line, and a NUL ends the text.
template <bool Separator, typename F>
void ForEachTextLine(const std::u16string& Text, F&& Take) {
  const size_t n = Text.size();
  size_t i = 0;
  // Every unit that ends a line or the text is CR or below, or U+2028: one comparison
  // passes most units.
  auto ordinary = [](char16_t c) {
    if constexpr (Separator) return c > CR ? c != LineSeparator : c != u'\0' && c != LF && c != CR;
    else return c > CR || (c != u'\0' && c != LF && c != CR);
  };
  while (i < n && Text[i] != u'\0') {
    const size_t start = i;
    while (i < n && ordinary(Text[i])) ++i;
    const size_t length = i - start;
    uint8_t end = leNone;
    if (i < n && Text[i] == CR) {
      ++i;
      end |= leCr;
    }
    if (i < n && Text[i] == LF) {
      ++i;
      end |= leLf;
    }
    if constexpr (Separator) {
      if (i < n && Text[i] == LineSeparator) {
        ++i;
        // A lone separator stands for the list's own line break.
        if (end == leNone) end = leCrLf;
      }
    }
    Take(start, length, static_cast<TLineEnd>(end));
  }
}

}  // namespace

std::u16string_view LineEndText(TLineEnd End) noexcept {
  switch (End) {
    case leNone: return u"";
    case leCr: return u"\r";
    case leLf: return u"\n";
    default: return u"\r\n";
  }
}

std::vector<std::u16string> SplitTextLines(const std::u16string& Text, bool AtLineSeparator) {
  std::vector<std::u16string> lines;
  auto take = [&](size_t Start, size_t Length, TLineEnd) { lines.emplace_back(Text, Start, Length); };
  if (AtLineSeparator) ForEachTextLine<true>(Text, take);
  else ForEachTextLine<false>(Text, take);
  return lines;
}

TStreamCharSet DetectStreamCharSet(TMemoryStream& Stream) {
  const int64_t start = Stream.Position();
  std::string mark(static_cast<size_t>(std::clamp<int64_t>(Stream.Size() - start, 0, 3)), '\0');
  mark.resize(Stream.Read(mark.data(), mark.size()));
  size_t markLength = 0;
  const TStreamCharSet charSet = DetectCharSet(mark, markLength);
  Stream.SetPosition(start + static_cast<int64_t>(markLength));
  return charSet;
}

// ---- TWideStrings ------------------------------------------------------------------------

void TWideStrings::Error(const char16_t* Format, int32_t Index) {
  std::u16string msg(Format);
  size_t p = msg.find(u"%d");
  if (p != std::u16string::npos) msg.replace(p, 2, Num(Index));
  throw EStringListError(msg);
}

void TWideStrings::Assign(const TWideStrings& Source) {
  if (&Source == this) return;  // clearing first would lose every line
  UpdateScope update(*this);
  Clear();
  Delimiter = Source.Delimiter;
  QuoteChar = Source.QuoteChar;
  NameValueSeparator = Source.NameValueSeparator;
  AddStrings(Source);
}

int32_t TWideStrings::GetCapacity() const { return GetCount(); }

void* TWideStrings::GetObject(int32_t) const { return nullptr; }

std::u16string TWideStrings::GetTextStr() const {
  const int32_t count = GetCount();
  size_t size = 0;
  for (int32_t i = 0; i < count; ++i) size += Get(i).size() + 2;
  std::u16string text;
  text.reserve(size);
  for (int32_t i = 0; i < count; ++i) {
    text += Get(i);
    text += u"\r\n";
  }
  return text;
}

void TWideStrings::Put(int32_t Index, const std::u16string& S) {
  void* obj = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, obj);
}

void TWideStrings::PutObject(int32_t, void*) {}

void TWideStrings::SetCapacity(int32_t) {}

void TWideStrings::SetTextStr(const std::u16string& Text) {
  UpdateScope update(*this);
  Clear();
  for (const std::u16string& line : SplitTextLines(Text, BreakAtLineSeparator)) Add(line);
}

void TWideStrings::SetTextStr(std::u16string&& Text) { SetTextStr(static_cast<const std::u16string&>(Text)); }

void TWideStrings::SetText(const char16_t* Text) { SetTextStr(Text ? std::u16string(Text) : std::u16string()); }

void TWideStrings::SetUpdateState(bool) {}

int32_t TWideStrings::CompareItems(const std::u16string& S1, const std::u16string& S2) const {
  return LocaleCompare(S1, S2, false);
}

int32_t TWideStrings::Add(const std::u16string& S) { return AddObject(S, nullptr); }

int32_t TWideStrings::AddObject(const std::u16string& S, void* Obj) {
  const int32_t index = GetCount();
  InsertObject(index, S, Obj);
  return index;
}

void TWideStrings::AddStrings(const TWideStrings& Strings) {
  UpdateScope update(*this);
  const int32_t count = Strings.GetCount();
  for (int32_t i = 0; i < count; ++i) AddObject(Strings.Get(i), Strings.GetObject(i));
}

void TWideStrings::Exchange(int32_t Index1, int32_t Index2) {
  std::u16string s1 = Get(Index1);
  std::u16string s2 = Get(Index2);
  void* o1 = GetObject(Index1);
  void* o2 = GetObject(Index2);
  Put(Index1, s2);
  Put(Index2, s1);
  PutObject(Index1, o2);
  PutObject(Index2, o1);
}

int32_t TWideStrings::IndexOf(const std::u16string& S) const {
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count; ++i)
    if (CompareItems(Get(i), S) == 0) return i;
  return -1;
}

int32_t TWideStrings::IndexOfName(const std::u16string& Name) const {
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count; ++i) {
    std::u16string line = Get(i);
    size_t p = line.find(NameValueSeparator);
    if (p != std::u16string::npos && CompareItems(line.substr(0, p), Name) == 0) return i;
  }
  return -1;
}

int32_t TWideStrings::IndexOfObject(const void* Obj) const {
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count; ++i)
    if (GetObject(i) == Obj) return i;
  return -1;
}

void TWideStrings::InsertObject(int32_t Index, const std::u16string& S, void* Obj) {
  Insert(Index, S);
  PutObject(Index, Obj);
}

void TWideStrings::Move(int32_t CurIndex, int32_t NewIndex) {
  if (CurIndex == NewIndex) return;
  // Both indexes are checked before the line leaves the list, so a bad target loses nothing.
  const int32_t count = GetCount();
  if (CurIndex < 0 || CurIndex >= count) Error(u"List index out of bounds (%d)", CurIndex);
  if (NewIndex < 0 || NewIndex >= count) Error(u"List index out of bounds (%d)", NewIndex);
  UpdateScope update(*this);
  std::u16string s = Get(CurIndex);
  void* obj = GetObject(CurIndex);
  Delete(CurIndex);
  InsertObject(NewIndex, s, obj);
}

void TWideStrings::BeginUpdate() {
  if (UpdateCount == 0) SetUpdateState(true);
  ++UpdateCount;
}

void TWideStrings::EndUpdate() {
  if (UpdateCount <= 0) return;
  if (--UpdateCount == 0) SetUpdateState(false);
}

bool TWideStrings::Equals(const TWideStrings& Other) const {
  const int32_t count = GetCount();
  if (count != Other.GetCount()) return false;
  for (int32_t i = 0; i < count; ++i)
    if (Get(i) != Other.Get(i)) return false;
  return true;
}

// ---- Line-break styles ------------------------------------------------------------------

TLineBreakStyle DetectLineBreakStyle(const std::u16string& Text) {
  size_t crlf = 0, lf = 0, cr = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == u'\r') {
      if (i + 1 < Text.size() && Text[i + 1] == u'\n') {
        ++crlf;
        ++i;
      } else {
        ++cr;
      }
    } else if (Text[i] == u'\n') {
      ++lf;
    }
  }
  return MajorityLineBreak(crlf, lf, cr);
}

TLineBreakStyle MajorityLineBreak(size_t CrLf, size_t Lf, size_t Cr) noexcept {
  if (Lf > CrLf && Lf >= Cr) return lbsLf;
  if (Cr > CrLf && Cr > Lf) return lbsCr;
  return lbsCrLf;
}

std::u16string_view LineBreakText(TLineBreakStyle Style) noexcept {
  return Style == lbsLf ? u"\n" : Style == lbsCr ? u"\r" : u"\r\n";
}

std::u16string ConvertLineBreaks(const std::u16string& Text, TLineBreakStyle Style) {
  const std::u16string_view lineBreak = LineBreakText(Style);
  std::u16string out;
  out.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c == u'\r') {
      if (i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
      out += lineBreak;
    } else if (c == u'\n') {
      out += lineBreak;
    } else {
      out += c;
    }
  }
  return out;
}

// ---- TTntStrings -------------------------------------------------------------------------

void TTntStrings::LoadFromFile(const std::u16string& FileName) {
  const qs::FileName f = ResolveFileName(FileName, false);
  // Decoded from the bytes as read: a large script is not copied on the way.
  std::string bytes = ReadFileBytes(f);
  size_t markLength = 0;
  DetectedCharSet = DetectCharSet(bytes, markLength);
  bytes.erase(0, markLength);
  std::u16string text;
  try {
    text = DecodeBytes(bytes, DetectedCharSet);
    std::string().swap(bytes);
  } catch (const EEncodingError& e) {
    throw EEncodingError(u"Cannot read file \"" + f.fullText + u"\". " + e.Message());
  }
  // Splitting would drop everything after a NUL, so such a file is refused whole.
  size_t nul = text.find(u'\0');
  if (nul != std::u16string::npos)
    throw EEncodingError(u"Cannot read file \"" + f.fullText + u"\". The text holds a NUL character at position " +
                         Num(static_cast<int64_t>(nul)));
  DetectedLineBreak = DetectLineBreakStyle(text);
  UpdateScope update(*this);
  SetTextStr(std::move(text));
}

void TTntStrings::LoadFromStream(TMemoryStream& Stream) { LoadFromStreamCharSet(Stream, true); }

void TTntStrings::LoadFromStreamCharSet(TMemoryStream& Stream, bool Detect) {
  const TStreamCharSet charSet = Detect ? DetectStreamCharSet(Stream) : scsUtf16LE;
  std::u16string text = DecodeRest(Stream, charSet);
  UpdateScope update(*this);
  SetTextStr(std::move(text));
}

void TTntStrings::SaveToFile(const std::u16string& FileName) {
  const qs::FileName f = ResolveFileName(FileName, true);
  TMemoryStream stream;
  SaveToStreamBOM(stream, true);
  WriteFileBytes(f, stream.Memory(), static_cast<size_t>(stream.Size()));
}

namespace {
// Text written without a mark whose bytes start as a UTF-8 mark does (a U+FEFF first in the
// text) would lose that character to the next read: one mark goes before it.
std::string KeepLeadingFeff(std::string Bytes) {
  if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) Bytes.insert(0, "\xEF\xBB\xBF");
  return Bytes;
}
}  // namespace

void TTntStrings::SaveToFileCodePage(const std::u16string& FileName, uint32_t CodePage) {
  SaveTextToFile(FileName, ConvertLineBreaks(GetTextStr(), FileLineBreak), false, CodePage);
}

void SaveTextToFile(const std::u16string& FileName, std::u16string Text, bool Unicode, uint32_t CodePage) {
  const qs::FileName f = ResolveFileName(FileName, true);
  if (!Unicode) {
    // Converted before the file is opened, so a failed conversion leaves the file as it was.
    const std::string bytes = KeepLeadingFeff(WideToStringCP(Text, CodePage));
    WriteFileBytes(f, bytes.data(), bytes.size());
    return;
  }
  Text.insert(Text.begin(), u'\xFEFF');
  if constexpr (std::endian::native != std::endian::little)
    for (char16_t& c : Text) c = static_cast<char16_t>((c << 8) | (c >> 8));
  WriteFileBytes(f, Text.data(), Text.size() * sizeof(char16_t));
}

void TTntStrings::SaveToStream(TMemoryStream& Stream) { SaveToStreamBOM(Stream, true); }

void TTntStrings::SaveToStreamBOM(TMemoryStream& Stream, bool WithBOM) {
  const std::u16string text = GetTextStr();
  std::string bytes;
  bytes.reserve(text.size() * 2 + 2);
  if (WithBOM) bytes += "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  Stream.Write(bytes.data(), bytes.size());
}

// ---- TTntStringList ----------------------------------------------------------------------

namespace {
constexpr const char16_t* kIndexError = u"List index out of bounds (%d)";
constexpr const char16_t* kSortedListError = u"Operation not allowed on sorted list";
constexpr const char16_t* kDuplicateError = u"String list does not allow duplicates";
}  // namespace

void TTntStringList::CheckIndex(int32_t Index) const {
  if (Index < 0 || Index >= GetCount()) Error(kIndexError, Index);
}

void TTntStringList::NotifyChanged() {
  if (!Updating && OnChange) OnChange(this);
}

void TTntStringList::NotifyChanging() {
  if (!Updating && OnChanging) OnChanging(this);
}

std::u16string TTntStringList::Get(int32_t Index) const {
  CheckIndex(Index);
  return std::u16string(View(static_cast<size_t>(Index)));
}

std::u16string_view TTntStringList::LineAt(int32_t Index) const {
  CheckIndex(Index);
  return View(static_cast<size_t>(Index));
}

int32_t TTntStringList::GetCapacity() const { return Capacity; }

std::u16string TTntStringList::GetTextStr() const {
  if (imageReady_) return Units.substr(1);
  std::u16string text;
  text.reserve(LineUnits + 2 * Entries.size());
  for (size_t i = 0; i < Entries.size(); ++i) {
    text += View(i);
    text += u"\r\n";
  }
  return text;
}

void TTntStringList::SetTextStr(const std::u16string& Text) {
  // A sorted list places every line as it comes.
  if (sorted_) return TTntStrings::SetTextStr(Text);
  SetTextStr(std::u16string(Text));
}

void TTntStringList::SetTextStr(std::u16string&& Text) {
  if (sorted_) return TTntStrings::SetTextStr(static_cast<const std::u16string&>(Text));
  UpdateScope update(*this);
  Clear();
  // The text itself becomes the lines' storage: a large script is neither copied nor
  // cut into a string per line, and the entry array is made once at its size.
  size_t count = 0;
  const bool separator = BreakAtLineSeparator;
  auto eachLine = [&](auto&& Take) {
    if (separator) ForEachTextLine<true>(Text, Take);
    else ForEachTextLine<false>(Text, Take);
  };
  eachLine([&](size_t, size_t, TLineEnd) { ++count; });
  if (count > static_cast<size_t>(INT32_MAX)) Error(u"List capacity out of bounds (%d)", INT32_MAX);
  CheckUnits(Text.size() + 1);
  SetCapacity(static_cast<int32_t>(count));
  size_t lineUnits = 0;
  // Whether every line so far ends in CR LF right where the next one starts.
  bool image = true;
  bool otherEnds = false;
  size_t next = 0;
  std::vector<uint8_t> ends;
  eachLine([&](size_t Start, size_t Length, TLineEnd End) {
    Entries.push_back(TEntry{static_cast<uint32_t>(Start), static_cast<uint32_t>(Length)});
    // Kept only once a line ends otherwise than in CR LF: most texts need no record.
    if (End != leCrLf && !otherEnds) {
      otherEnds = true;
      ends.reserve(count);
      ends.assign(Entries.size() - 1, leCrLf);
    }
    if (otherEnds) ends.push_back(End);
    lineUnits += Length;
    const size_t end = Start + Length;
    image = image && Start == next && end + 1 < Text.size() && Text[end] == CR && Text[end + 1] == LF;
    next = end + 2;
  });
  LineEnds = std::move(ends);
  // Text as the formatter makes it needs only the mark in front to be what a stream of it
  // holds; lexing it again then reads it in place. Text without room to spare would have
  // to move for that, and is kept as it is.
  if (image && count > 0 && next == Text.size() && Text.capacity() > Text.size()) {
    Text.insert(Text.begin(), u'\xFEFF');
    for (TEntry& e : Entries) ++e.Start;
    imageReady_ = true;
  }
  Units = std::move(Text);
  LineUnits = lineUnits;
}

void TTntStringList::Assign(const TWideStrings& Source) {
  TTntStrings::Assign(Source);
  const auto* list = dynamic_cast<const TTntStringList*>(&Source);
  if (list && list != this && list->GetCount() == GetCount()) LineEnds = list->LineEnds;
}

TLineEnd TTntStringList::LineEnd(int32_t Index) const {
  CheckIndex(Index);
  return LineEnds.empty() ? leCrLf : static_cast<TLineEnd>(LineEnds[static_cast<size_t>(Index)]);
}

std::vector<uint8_t> TTntStringList::LoneCrLines() const {
  std::vector<uint8_t> lone;
  if (std::find(LineEnds.begin(), LineEnds.end(), uint8_t{leCr}) == LineEnds.end()) return lone;
  lone.reserve(LineEnds.size());
  for (uint8_t end : LineEnds) lone.push_back(end == leCr ? 1 : 0);
  return lone;
}

std::u16string TTntStringList::TextWithLineEnds() const {
  if (LineEnds.empty()) return GetTextStr();
  std::u16string text;
  text.reserve(LineUnits + 2 * Entries.size());
  for (size_t i = 0; i < Entries.size(); ++i) {
    text += View(i);
    text += LineEndText(static_cast<TLineEnd>(LineEnds[i]));
  }
  return text;
}

std::u16string TTntStringList::TextWithLineBreak(std::u16string_view Break) const {
  std::u16string text;
  text.reserve(LineUnits + Break.size() * Entries.size());
  for (size_t i = 0; i < Entries.size(); ++i) {
    text += View(i);
    if (i + 1 < Entries.size() || LineEnds.empty() || LineEnds[i] != leNone) text += Break;
  }
  return text;
}

void TTntStringList::SaveToFileCodePage(const std::u16string& FileName, uint32_t CodePage) {
  // The file's style applies to the line breaks between the lines; one that a line holds
  // (inside a literal) is written as it stands.
  SaveTextToFile(FileName, TextWithLineBreak(LineBreakText(FileLineBreak)), false, CodePage);
}

std::u16string_view TTntStringList::StreamImage() const noexcept {
  // A stream holds UTF-16LE: so do the units in memory only on a little-endian machine.
  if constexpr (std::endian::native != std::endian::little) return std::u16string_view();
  return imageReady_ ? std::u16string_view(Units) : std::u16string_view();
}

TTntStringList::TEntry TTntStringList::Store(std::u16string_view S) {
  // A line taken from this very list must survive the move below.
  const std::u16string_view units(Units);
  if (!S.empty() && S.data() >= units.data() && S.data() < units.data() + units.size())
    return Store(std::u16string(S));
  // Lines replaced or deleted leave their units behind; once those outweigh the lines,
  // the lines move together into a block of their own.
  const size_t unused = Units.size() - LineUnits;
  if (unused > LineUnits + 4096) {
    std::u16string packed;
    packed.reserve(LineUnits + S.size());
    for (TEntry& e : Entries) {
      const size_t at = packed.size();
      packed.append(Units, e.Start, e.Length);
      e.Start = static_cast<uint32_t>(at);
    }
    Units.swap(packed);
  }
  CheckUnits(Units.size() + S.size());
  const TEntry e{static_cast<uint32_t>(Units.size()), static_cast<uint32_t>(S.size())};
  Units += S;
  return e;
}

void TTntStringList::CheckUnits(size_t Size) {
  if (Size > UINT32_MAX) Error(u"List capacity out of bounds (%d)", INT32_MAX);
}

void TTntStringList::SwapEntries(size_t A, size_t B) noexcept {
  std::swap(Entries[A], Entries[B]);
  if (!LineEnds.empty()) std::swap(LineEnds[A], LineEnds[B]);
  if (!Objects.empty()) std::swap(Objects[A], Objects[B]);
  imageReady_ = false;
}

void TTntStringList::SaveToStreamBOM(TMemoryStream& Stream, bool WithBOM) {
  // Written a line at a time: a whole UTF-16 copy of a large script and its bytes would
  // double the memory the script takes.
  const size_t units = (WithBOM ? 1 : 0) + LineUnits + 2 * Entries.size();
  Stream.Reserve(Stream.Position() + static_cast<int64_t>(units * 2));
  if constexpr (std::endian::native == std::endian::little) {
    // The units in memory are already the bytes of UTF-16LE.
    static constexpr char16_t kMark = u'\xFEFF';
    static constexpr char16_t kBreak[2] = {u'\r', u'\n'};
    if (imageReady_) {
      const size_t skip = WithBOM ? 0 : 1;
      Stream.Write(Units.data() + skip, (Units.size() - skip) * 2);
      return;
    }
    if (WithBOM) Stream.Write(&kMark, 2);
    for (size_t i = 0; i < Entries.size(); ++i) {
      const std::u16string_view line = View(i);
      Stream.Write(line.data(), line.size() * 2);
      Stream.Write(kBreak, 4);
    }
    return;
  }
  std::string bytes;
  constexpr size_t kChunk = 64 * 1024;
  bytes.reserve(kChunk + 4);
  auto put = [&](char16_t c) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
    if (bytes.size() >= kChunk) {
      Stream.Write(bytes.data(), bytes.size());
      bytes.clear();
    }
  };
  if (WithBOM) put(u'\xFEFF');
  for (size_t i = 0; i < Entries.size(); ++i) {
    for (char16_t c : View(i)) put(c);
    put(u'\r');
    put(u'\n');
  }
  Stream.Write(bytes.data(), bytes.size());
}

int32_t TTntStringList::GetCount() const { return static_cast<int32_t>(Entries.size()); }

void* TTntStringList::GetObject(int32_t Index) const {
  CheckIndex(Index);
  return Objects.empty() ? nullptr : Objects[static_cast<size_t>(Index)];
}

void TTntStringList::Put(int32_t Index, const std::u16string& S) {
  if (sorted_) Error(kSortedListError, 0);
  CheckIndex(Index);
  NotifyChanging();
  const size_t i = static_cast<size_t>(Index);
  const size_t old = Entries[i].Length;
  Entries[i] = Store(S);
  imageReady_ = false;
  LineUnits = LineUnits - old + S.size();
  NotifyChanged();
}

void TTntStringList::PutObject(int32_t Index, void* Obj) {
  CheckIndex(Index);
  NotifyChanging();
  if (Obj && Objects.empty()) Objects.resize(Entries.size(), nullptr);
  if (!Objects.empty()) Objects[static_cast<size_t>(Index)] = Obj;
  NotifyChanged();
}

void TTntStringList::SetCapacity(int32_t NewCapacity) {
  if (NewCapacity < GetCount()) Error(u"List capacity out of bounds (%d)", NewCapacity);
  Entries.reserve(static_cast<size_t>(NewCapacity));
  Capacity = NewCapacity;
}

void TTntStringList::SetUpdateState(bool IsUpdating) {
  // Stored first, so entering an update fires nothing and leaving it fires OnChange once.
  Updating = IsUpdating;
  if (IsUpdating)
    NotifyChanging();
  else
    NotifyChanged();
}

int32_t TTntStringList::CompareItems(const std::u16string& S1, const std::u16string& S2) const {
  return LocaleCompare(S1, S2, CaseSensitive);
}

void TTntStringList::SetSorted(bool Value) {
  if (Value == sorted_) return;
  if (Value) Sort();
  sorted_ = Value;
}

int32_t TTntStringList::AddObject(const std::u16string& S, void* Obj) {
  int32_t index = GetCount();
  if (sorted_ && Find(S, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) Error(kDuplicateError, 0);
  }
  InsertEntry(index, S, Obj);
  return index;
}

void TTntStringList::Clear() {
  if (Entries.empty()) {
    // Units of deleted lines may remain; an empty list holds nothing.
    std::vector<uint8_t>().swap(LineEnds);
    std::u16string().swap(Units);
    imageReady_ = false;
    LineUnits = 0;
    std::vector<void*>().swap(Objects);
    return;
  }
  NotifyChanging();
  std::vector<TEntry>().swap(Entries);
  std::vector<void*>().swap(Objects);
  std::vector<uint8_t>().swap(LineEnds);
  std::u16string().swap(Units);
  imageReady_ = false;
  LineUnits = 0;
  Capacity = 0;
  NotifyChanged();
}

void TTntStringList::Delete(int32_t Index) {
  CheckIndex(Index);
  NotifyChanging();
  LineUnits -= Entries[static_cast<size_t>(Index)].Length;
  Entries.erase(Entries.begin() + Index);
  if (!LineEnds.empty()) LineEnds.erase(LineEnds.begin() + Index);
  imageReady_ = false;
  if (!Objects.empty()) Objects.erase(Objects.begin() + Index);
  NotifyChanged();
}

void TTntStringList::Exchange(int32_t Index1, int32_t Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  NotifyChanging();
  SwapEntries(static_cast<size_t>(Index1), static_cast<size_t>(Index2));
  NotifyChanged();
}

bool TTntStringList::Find(const std::u16string& S, int32_t& Index) const {
  bool found = false;
  int32_t low = 0;
  int32_t high = GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t c = CompareItems(Get(middle), S);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (c == 0) {
        found = true;
        if (Duplicates != dupAccept) low = middle;
      }
    }
  }
  Index = low;
  return found;
}

int32_t TTntStringList::IndexOf(const std::u16string& S) const {
  if (!sorted_) return TTntStrings::IndexOf(S);
  int32_t index = 0;
  return Find(S, index) ? index : -1;
}

int32_t TTntStringList::IndexOfName(const std::u16string& Name) const {
  if (!sorted_) return TTntStrings::IndexOfName(Name);
  // The line "Name=..." sorts where "Name=" would stand.
  const std::u16string key = Name + NameValueSeparator;
  int32_t index = 0;
  Find(key, index);
  if (index >= GetCount()) return -1;
  const std::u16string line = Get(index);
  return CompareItems(line.substr(0, key.size()), key) == 0 ? index : -1;
}

void TTntStringList::Insert(int32_t Index, const std::u16string& S) { InsertObject(Index, S, nullptr); }

void TTntStringList::InsertObject(int32_t Index, const std::u16string& S, void* Obj) {
  if (sorted_) Error(kSortedListError, 0);
  if (Index < 0 || Index > GetCount()) Error(kIndexError, Index);
  InsertEntry(Index, S, Obj);
}

void TTntStringList::Grow() {
  const int32_t delta = Capacity > 64 ? Capacity / 4 : Capacity > 8 ? 16 : 4;
  SetCapacity(Capacity + delta);
}

void TTntStringList::InsertEntry(int32_t Index, const std::u16string& S, void* Obj) {
  NotifyChanging();
  if (GetCount() == Capacity) Grow();
  const TEntry e = Store(S);
  if (Obj || !Objects.empty()) {
    Objects.resize(Entries.size(), nullptr);
    Objects.insert(Objects.begin() + Index, Obj);
  }
  Entries.insert(Entries.begin() + Index, e);
  if (!LineEnds.empty()) LineEnds.insert(LineEnds.begin() + Index, leCrLf);
  LineUnits += S.size();
  imageReady_ = false;
  NotifyChanged();
}

void TTntStringList::Sort() {
  CustomSort([](TTntStringList& list, int32_t a, int32_t b) {
    return list.CompareItems(list.Get(a), list.Get(b));
  });
}

void TTntStringList::CustomSort(const TStringListSortCompare& Compare) {
  if (sorted_ || GetCount() < 2 || !Compare) return;
  NotifyChanging();
  QuickSort(0, GetCount() - 1, Compare);
  NotifyChanged();
}

// Partitions around the middle line; recursing only into the smaller part keeps the
// stack depth logarithmic whatever the order of the lines, and every pass shrinks the
// range, so even a comparison that contradicts itself ends.
void TTntStringList::QuickSort(int32_t Low, int32_t High, const TStringListSortCompare& Compare) {
  while (Low < High) {
    int32_t i = Low;
    int32_t j = High;
    int32_t pivot = Low + (High - Low) / 2;
    while (i <= j) {
      // Bounded scans: an inconsistent comparison must not run off the range.
      while (i < High && Compare(*this, i, pivot) < 0) ++i;
      while (j > Low && Compare(*this, j, pivot) > 0) --j;
      if (i <= j) {
        if (i != j) SwapEntries(static_cast<size_t>(i), static_cast<size_t>(j));
        // The pivot line moves with the swap.
        if (pivot == i)
          pivot = j;
        else if (pivot == j)
          pivot = i;
        ++i;
        --j;
      }
    }
    if (j - Low < High - i) {
      if (Low < j) QuickSort(Low, j, Compare);
      Low = i;
    } else {
      if (i < High) QuickSort(i, High, Compare);
      High = j;
    }
  }
}

}  // namespace qs
