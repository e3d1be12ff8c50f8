// Lists of UTF-16 lines: the abstract TWideStrings, TTntStrings with byte-order-mark detection
// on loading and the two save forms, and TTntStringList, the one concrete list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/exceptions.h"

namespace qs {

class TMemoryStream;

QS_DECLARE_EXCEPTION(EStringListError, EListError);
QS_DECLARE_EXCEPTION(EFCreateError, EStreamError);
QS_DECLARE_EXCEPTION(EFOpenError, EStreamError);
QS_DECLARE_EXCEPTION(EReadError, EStreamError);
QS_DECLARE_EXCEPTION(EWriteError, EStreamError);

// How the bytes of a loaded text were encoded, found from its byte-order mark.
enum TStreamCharSet : uint8_t {
  scsAnsi = 0,     // no mark: the default code page
  scsUtf16LE = 1,  // FF FE
  scsUtf16BE = 2,  // FE FF
  scsUtf8 = 3      // EF BB BF
};

// A sorted list's answer to an added line it already holds.
enum TDuplicates : uint8_t {
  dupIgnore = 0,  // keep the existing line, add nothing
  dupAccept = 1,  // add the line again
  dupError = 2    // raise "String list does not allow duplicates"
};

// The lines of Text as SetTextStr cuts them: CR, LF, CR LF and U+2028 end a line (a CR LF
// followed by U+2028 is one break), a final break adds no line, and a NUL ends the text.
// Without AtLineSeparator, U+2028 is an ordinary character of its line.
std::vector<std::u16string> SplitTextLines(const std::u16string& Text, bool AtLineSeparator = true);

// What ended a line when its text was cut into lines.
enum TLineEnd : uint8_t {
  leNone = 0,  // nothing: the last line of a text without a final line break
  leCr = 1,
  leLf = 2,
  leCrLf = 3
};

// The units of a line end ("" for none).
std::u16string_view LineEndText(TLineEnd End) noexcept;

// How a text ends its lines. Files the program writes keep the style of their source; text
// in memory uses CR LF.
enum TLineBreakStyle : uint8_t { lbsCrLf = 0, lbsLf = 1, lbsCr = 2 };

// The style most of Text's line breaks have; CR LF on a tie and for a text without any.
TLineBreakStyle DetectLineBreakStyle(const std::u16string& Text);
// The style of the most line breaks among CrLf, Lf and Cr of each; CR LF on a tie.
TLineBreakStyle MajorityLineBreak(size_t CrLf, size_t Lf, size_t Cr) noexcept;

// Text with each line break (CR LF, a lone CR, a lone LF) written in Style.
std::u16string ConvertLineBreaks(const std::u16string& Text, TLineBreakStyle Style);
// The line break a style writes.
std::u16string_view LineBreakText(TLineBreakStyle Style) noexcept;

// Reads a byte-order mark at the stream's position and leaves the position after it; without
// a mark the position is left where it was and the result is scsAnsi.
TStreamCharSet DetectStreamCharSet(TMemoryStream& Stream);

// Writes Text, its line breaks as they stand, as the lists' save forms write their lines: with
// Unicode as UTF-16LE after FF FE, else converted to CodePage without a mark (a unit it cannot
// hold raises EEncodingError before the file is touched).
void SaveTextToFile(const std::u16string& FileName, std::u16string Text, bool Unicode, uint32_t CodePage);

class TWideStrings {
public:
  TWideStrings() = default;
  TWideStrings(const TWideStrings&) = delete;
  TWideStrings& operator=(const TWideStrings&) = delete;
  virtual ~TWideStrings() = default;

  // Replaces the lines, objects and separators with those of Source.
  virtual void Assign(const TWideStrings& Source);

  virtual std::u16string Get(int32_t Index) const = 0;
  virtual int32_t GetCapacity() const;
  virtual int32_t GetCount() const = 0;
  virtual void* GetObject(int32_t Index) const;
  // Every line followed by CR LF, the last one included; an empty list gives "".
  virtual std::u16string GetTextStr() const;
  virtual void Put(int32_t Index, const std::u16string& S);
  virtual void PutObject(int32_t Index, void* Obj);
  virtual void SetCapacity(int32_t NewCapacity);
  // Replaces the lines by Text cut at CR, LF, CR LF and U+2028; text after a NUL is dropped.
  virtual void SetTextStr(const std::u16string& Text);
  // The same for a text the caller gives up: a list may keep its storage for the lines.
  virtual void SetTextStr(std::u16string&& Text);
  virtual void SetUpdateState(bool Updating);
  virtual int32_t CompareItems(const std::u16string& S1, const std::u16string& S2) const;
  virtual int32_t Add(const std::u16string& S);
  virtual int32_t AddObject(const std::u16string& S, void* Obj);
  virtual void AddStrings(const TWideStrings& Strings);
  virtual void Clear() = 0;
  virtual void Delete(int32_t Index) = 0;
  virtual void Exchange(int32_t Index1, int32_t Index2);
  virtual int32_t IndexOf(const std::u16string& S) const;
  virtual int32_t IndexOfName(const std::u16string& Name) const;
  virtual int32_t IndexOfObject(const void* Obj) const;
  virtual void Insert(int32_t Index, const std::u16string& S) = 0;
  virtual void InsertObject(int32_t Index, const std::u16string& S, void* Obj);
  virtual void LoadFromFile(const std::u16string& FileName) = 0;
  virtual void LoadFromStream(TMemoryStream& Stream) = 0;
  virtual void Move(int32_t CurIndex, int32_t NewIndex);
  virtual void SaveToFile(const std::u16string& FileName) = 0;
  virtual void SaveToFileCodePage(const std::u16string& FileName, uint32_t CodePage) = 0;
  virtual void SaveToStream(TMemoryStream& Stream) = 0;
  // SetTextStr of a null-terminated text (nullptr counts as empty).
  virtual void SetText(const char16_t* Text);

  int32_t Count() const { return GetCount(); }
  std::u16string Strings(int32_t Index) const { return Get(Index); }
  std::u16string Text() const { return GetTextStr(); }
  void BeginUpdate();
  void EndUpdate();
  // Same count and every line equal unit by unit.
  bool Equals(const TWideStrings& Other) const;

  char16_t Delimiter = u',';
  char16_t QuoteChar = u'"';
  char16_t NameValueSeparator = u'=';
  // Whether splitting a text ends a line at U+2028 too. SQL text keeps the character: inside
  // a literal or a comment it is data, and a line comment runs on to CR or LF.
  bool BreakAtLineSeparator = true;

protected:
  [[noreturn]] static void Error(const char16_t* Format, int32_t Index);
  int32_t UpdateCount = 0;
};

class TTntStrings : public TWideStrings {
public:
  // The charset found by the last LoadFromFile.
  TStreamCharSet DetectedCharSet = scsUtf16LE;
  // The line-break style of the file read by the last LoadFromFile.
  TLineBreakStyle DetectedLineBreak = lbsCrLf;
  // How SaveToFileCodePage ends the lines.
  TLineBreakStyle FileLineBreak = lbsCrLf;

  // Reads the file, detecting its byte-order mark (without one: the default code page).
  // Bytes that are not valid in that encoding, or a NUL unit in the text, raise
  // EEncodingError naming the file; the list is then left unchanged.
  void LoadFromFile(const std::u16string& FileName) override;
  void LoadFromStream(TMemoryStream& Stream) override;
  // Writes FF FE and the text as UTF-16LE.
  void SaveToFile(const std::u16string& FileName) override;
  // Writes the text converted to CodePage, without a byte-order mark; a unit the code page
  // cannot hold raises EEncodingError before the file is touched.
  void SaveToFileCodePage(const std::u16string& FileName, uint32_t CodePage) override;
  void SaveToStream(TMemoryStream& Stream) override;

  // Reads the rest of the stream; with Detect the charset comes from a byte-order mark,
  // otherwise the bytes are UTF-16LE. Invalid bytes raise EEncodingError.
  virtual void LoadFromStreamCharSet(TMemoryStream& Stream, bool Detect);
  virtual void SaveToStreamBOM(TMemoryStream& Stream, bool WithBOM);
};

class TTntStringList : public TTntStrings {
public:
  using TNotifyEvent = std::function<void(TWideStrings* Sender)>;
  // Compares the lines at two indexes: negative, zero or positive.
  using TStringListSortCompare = std::function<int32_t(TTntStringList& List, int32_t Index1, int32_t Index2)>;

  TTntStringList() = default;
  // No change event fires while the list is destroyed.
  ~TTntStringList() override = default;

  // A sorted list stays in CompareItems order; turning it on sorts the lines.
  bool Sorted() const noexcept { return sorted_; }
  void SetSorted(bool Value);

  // For a sorted list: what AddObject does with a line already present.
  TDuplicates Duplicates = dupIgnore;
  // CompareItems, and so every search, heeds letter case.
  bool CaseSensitive = false;
  // After, and before, every change made outside BeginUpdate/EndUpdate; a block of changes
  // fires one OnChange when it ends and no OnChanging.
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

  // Binary search of a sorted list: true when S is present; Index is its position or the
  // position where it belongs.
  virtual bool Find(const std::u16string& S, int32_t& Index) const;
  // Sorts an unsorted list of two or more lines.
  virtual void Sort();
  virtual void CustomSort(const TStringListSortCompare& Compare);

  void Assign(const TWideStrings& Source) override;
  std::u16string Get(int32_t Index) const override;
  // What ended line Index when a text was cut into the lines: CR, LF, CR LF, or nothing after
  // the last line of a text without a final line break. Lines added one by one end in CR LF,
  // as GetTextStr writes them. Index must be valid.
  TLineEnd LineEnd(int32_t Index) const;
  // Whether some line ended otherwise than in CR LF.
  bool HasOwnLineEnds() const noexcept { return !LineEnds.empty(); }
  // Per line, 1 where it ended in a lone CR, else 0; empty when no line did.
  std::vector<uint8_t> LoneCrLines() const;
  // The lines, each followed by its own line end: the text as it was cut, for lines that
  // hold no line break themselves.
  std::u16string TextWithLineEnds() const;
  // The lines, each followed by Break, except a last line that was cut without a line end.
  std::u16string TextWithLineBreak(std::u16string_view Break) const;
  // The line itself, without a copy; Index must be valid. The view lasts until the list
  // changes.
  std::u16string_view LineAt(int32_t Index) const;
  int32_t GetCapacity() const override;
  std::u16string GetTextStr() const override;
  void SetTextStr(const std::u16string& Text) override;
  // Keeps Text's own storage: the lines are cut in place, not copied one by one.
  void SetTextStr(std::u16string&& Text) override;
  // The units SaveToStreamBOM writes with the mark, straight from the list's storage; an
  // empty view when the lines are not stored that way. They are after SetTextStr of a text
  // whose every line ends in CR LF (and that has room for one more unit), until the list
  // changes.
  std::u16string_view StreamImage() const noexcept;
  void SaveToStreamBOM(TMemoryStream& Stream, bool WithBOM) override;
  void SaveToFileCodePage(const std::u16string& FileName, uint32_t CodePage) override;
  int32_t GetCount() const override;
  void* GetObject(int32_t Index) const override;
  void Put(int32_t Index, const std::u16string& S) override;
  void PutObject(int32_t Index, void* Obj) override;
  void SetCapacity(int32_t NewCapacity) override;
  void SetUpdateState(bool Updating) override;
  int32_t CompareItems(const std::u16string& S1, const std::u16string& S2) const override;
  int32_t AddObject(const std::u16string& S, void* Obj) override;
  void Clear() override;
  void Delete(int32_t Index) override;
  void Exchange(int32_t Index1, int32_t Index2) override;
  int32_t IndexOf(const std::u16string& S) const override;
  int32_t IndexOfName(const std::u16string& Name) const override;
  void Insert(int32_t Index, const std::u16string& S) override;
  void InsertObject(int32_t Index, const std::u16string& S, void* Obj) override;

protected:
  virtual void NotifyChanged();
  virtual void NotifyChanging();
  virtual void InsertEntry(int32_t Index, const std::u16string& S, void* Obj);

private:
  // A line: Length units of Units from Start. A script's lines cost one entry each and
  // share one block rather than each holding a string of its own; a list holds fewer than
  // 2^32 units.
  struct TEntry {
    uint32_t Start = 0;
    uint32_t Length = 0;
  };
  void CheckIndex(int32_t Index) const;
  void Grow();
  void QuickSort(int32_t Low, int32_t High, const TStringListSortCompare& Compare);
  std::u16string_view View(size_t Index) const noexcept {
    return std::u16string_view(Units).substr(Entries[Index].Start, Entries[Index].Length);
  }
  // Appends S to Units (first dropping the units no line uses once they outweigh the lines)
  // and returns the entry for it.
  TEntry Store(std::u16string_view S);
  // Raises the capacity error when Units cannot grow to Size units.
  static void CheckUnits(size_t Size);
  void SwapEntries(size_t A, size_t B) noexcept;

  bool sorted_ = false;
  bool Updating = false;
  // Units holds the mark and then every line followed by CR LF, with nothing else.
  bool imageReady_ = false;
  // The units of every line; the line breaks of a text that was cut, and lines that were
  // replaced or deleted, may stand between them.
  std::u16string Units;
  // Units of Units that belong to a line.
  size_t LineUnits = 0;
  std::vector<TEntry> Entries;
  // One per line once any line has an object; empty before.
  std::vector<void*> Objects;
  // One TLineEnd per line once a cut text had a line end other than CR LF; empty before.
  std::vector<uint8_t> LineEnds;
  int32_t Capacity = 0;
};

}  // namespace qs
