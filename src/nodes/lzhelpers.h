// Shared text constants, the enumerations many units share, the keyword-table record,
// the error record and the small UTF-16 text helpers that printers and statements use
// to build their output. The helpers keep no state; those that depend on options read
// GlobalFmtOpt.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

class TTntStringList;

// ---------------------------------------------------------------------------------
// Constants. Inline so that they are initialised before anything a translation unit
// that includes this header defines after it.

inline const std::u16string CrLf = u"\r\n";
inline const std::u16string SpaceChar = u" ";
inline const std::u16string TabChar = u"\t";

// ---------------------------------------------------------------------------------
// Enumerations.

enum TDbVendor : uint8_t {
  dbvMssql = 0,
  dbvOracle = 1,
  dbvMysql = 2,
  dbvMsaccess = 3,
  dbvGeneric = 4,
  dbvDb2 = 5,
  dbvSybase = 6,
  dbvInformix = 7,
  dbvPostgres = 8,
  dbvFirebird = 9,
};

// The delimiter that closes an Oracle q-quoted string opened with Open (q'[...]', q'!...!').
constexpr char16_t QQuoteCloser(char16_t Open) noexcept {
  return Open == u'[' ? u']' : Open == u'{' ? u'}' : Open == u'<' ? u'>' : Open == u'(' ? u')' : Open;
}

// Whether Dialect reads Transact-SQL text (the MSSQL lexer and grammar serve every dialect
// without a lexer of its own): GO lines cut a script into batches, and a closing bracket is
// doubled inside a bracketed name.
constexpr bool ReadsTransactSql(int32_t Dialect) noexcept {
  return Dialect != dbvOracle && Dialect != dbvMysql && Dialect != dbvMsaccess;
}

enum TOutputFmt : uint8_t {
  ofSql = 0,
  ofCsharp = 1,
  ofCsharpSbd = 2,
  ofDelphi = 3,
  ofJava = 4,
  ofJavaSbf = 5,
  ofPhp = 6,
  ofVb = 7,
  ofVc = 8,
  ofProc = 9,
  ofProcobol = 10,
  ofHtml = 11,
};

enum TSqlStatementType : uint8_t {
  sstUnknown = 0,
  sstSelect = 1,
  sstDelete = 2,
  sstUpdate = 3,
  sstInsert = 4,
  sstCreateTable = 5,
  sstCreateView = 6,
  sstSqlplusCmd = 7,
  sstCreateSequenceStmt = 8,
  sstDropSequenceStmt = 9,
  sstDropTypeStmt = 10,
  sstplsql_packages = 11,
  sstplsql_objecttype = 12,
  sstcreate_plsql_procedure = 13,
  sstcreate_plsql_function = 14,
  sstcreate_varray_type = 15,
  sstcreate_nested_table_type = 16,
  sstCreateObjectTableStmt = 17,
  sstplsql_block = 18,
  sstplsql_createprocedure = 19,
  sstplsql_createfunction = 20,
  sstplsql_createpackage = 21,
  sstplsql_createtrigger = 22,
  sstplsql_createtype = 23,
  sstAlterSession = 24,
  sstCreateIndex = 25,
  sstDropIndex = 26,
  sstDropView = 27,
  sstMerge = 28,
  sstSet = 29,
  sstDropTable = 30,
  sstAlterTable = 31,
  sstCommit = 32,
  sstRollback = 33,
  sstSavepoint = 34,
  sstSettransaction = 35,
  sstLockTable = 36,
  sstOracleCall = 37,
  sstMssqlDummyStmt = 38,
  sstMssqlIf = 39,
  sstMssqlUse = 40,
  sstMssqlGo = 41,
  sstMssqlBlock = 42,
  sstMssqlCreateDatabase = 43,
  sstMssqlCreateProcedure = 44,
  sstMssqlCreateFunction = 45,
  sstMssqlCreateTrigger = 46,
  sstMssqlExec = 47,
  sstMssqlReturn = 48,
  sstMssqlPrint = 49,
  sstMssqlDeclare = 50,
  sstMssqlBreak = 51,
  sstMssqlContinue = 52,
  sstMssqlOpen = 53,
  sstMssqlClose = 54,
  sstMssqlDeallocate = 55,
  sstMssqlFetch = 56,
  sstExecuteStmt = 57,
  sstSetStmt = 58,
  sstDropStmt = 59,
  sstBeginTranStmt = 60,
  sstMssqlCommit = 61,
  sstMssqlRollback = 62,
  sstMssqlSaveTrans = 63,
  sstRaiserrorStmt = 64,
  sstMssqlWithas = 65,
  sstMssqlSet = 66,
  sstMssqlLabel = 67,
  sstMssqlGrant = 68,
  sstErrorStmt = 69,
  sstMssqlDropTable = 70,
  sstMssqlTruncateTable = 71,
};
inline constexpr int SqlStatementTypeCount = 72;

// What an ORDER BY item sorts by.
enum TLzSortItemType : uint8_t { sitNone = 0, sitExpression = 1, sitSubquery = 2 };

// The reply of a parse-error handler: stop at the error, or roll back and read on.
enum TActionOnParseError : uint8_t { aopAbort = 0, aopContinue = 1 };

// The kind of an error entry; 3 is not used.
enum TSyntaxErrorType : uint8_t {
  styMessage = 0,
  stySyntax = 1,
  styTokenize = 2,
  styPrettyPrint = 4,
  styPPException = 5,
  styPrettyPrint2 = 6,
};

// ---------------------------------------------------------------------------------
// Display names, indexed by their enumeration.

extern const std::array<std::u16string, 10> DbVendorNames;
// Indexed by TLzDBObjType: unknown, table, field, function, table alias, field alias,
// alias.
extern const std::array<std::u16string, 7> DBObjTypeNames;
extern const std::array<std::u16string, SqlStatementTypeCount> SqlStatementTypeNames;

// ---------------------------------------------------------------------------------
// Records.

// One row of a keyword list or token-name table. Tables searched by halving are kept
// in ascending LzCompareText order of Text.
struct TRWord {
  std::u16string Text;
  int16_t Code = 0;
};

// One error entry of a statement or of the facade.
struct TSyntaxError {
  std::u16string TokenText;  // token text, "end of input", a code text; empty for messages
  int32_t Line = 0;
  int32_t Column = 0;  // start column of the token, never negative
  std::u16string Hint;  // expected tokens or a message
  TSyntaxErrorType ErrorType = styMessage;
};

// The 100 error entries, numbered 1 to 100 as the error counts are; any other index
// raises EListError. Every statement has one and few statements have errors, so the
// entries are allocated on the first write; until then every entry reads as empty.
class TSyntaxErrorArray {
public:
  static constexpr int32_t Low = 1;
  static constexpr int32_t High = 100;
  using Entries = std::array<TSyntaxError, High>;

  TSyntaxErrorArray() = default;
  TSyntaxErrorArray(const TSyntaxErrorArray& Other)
      : entries_(Other.entries_ ? std::make_unique<Entries>(*Other.entries_) : nullptr) {}
  TSyntaxErrorArray& operator=(const TSyntaxErrorArray& Other) {
    if (this != &Other) entries_ = Other.entries_ ? std::make_unique<Entries>(*Other.entries_) : nullptr;
    return *this;
  }
  TSyntaxErrorArray(TSyntaxErrorArray&&) noexcept = default;
  TSyntaxErrorArray& operator=(TSyntaxErrorArray&&) noexcept = default;

  TSyntaxError& operator[](int32_t index);
  const TSyntaxError& operator[](int32_t index) const;

  auto begin() { return Storage().begin(); }
  auto end() { return Storage().end(); }
  auto begin() const noexcept { return Stored().begin(); }
  auto end() const noexcept { return Stored().end(); }

private:
  Entries& Storage();
  const Entries& Stored() const noexcept;

  std::unique_ptr<Entries> entries_;
};

// ---------------------------------------------------------------------------------
// Comparison without regard to the letter case of a-z (only ASCII letters fold, so '_'
// sorts after the letters). The result is the difference of the first differing
// folded units, else of the lengths; 0 means equal.

int32_t LzCompareText(std::u16string_view A, std::u16string_view B);
int32_t LzWideCompareText(std::u16string_view A, std::u16string_view B);
// Text with a-z folded as LzCompareText folds them: two texts compare equal exactly when
// their folded texts are the same, so a folded text can key a hash map.
std::u16string LzFoldText(std::u16string_view Text);

// LzWideCompareText after tab, blank, CR and LF are removed from both texts.
int32_t SameTextIgnoringBlanks(std::u16string_view A, std::u16string_view B);

// ---------------------------------------------------------------------------------
// Case mapping, replacement and code page (forwarded to the text conversions).

std::u16string LzUpperCase(std::u16string_view Text);
std::u16string LzLowerCase(std::u16string_view Text);
// Upper-cases Count units at P in place; a Count of 0 or below does nothing.
void LzUpperBuff(char16_t* P, int32_t Count);
// Flags bit 0 replaces every occurrence, bit 1 ignores letter case.
std::u16string LzStringReplace(const std::u16string& Text, const std::u16string& OldPattern,
                               const std::u16string& NewPattern, uint8_t Flags,
                               bool WholeWord);
uint32_t LzDefaultCodePage();

// ---------------------------------------------------------------------------------
// Output text helpers.

// Indent blanks after every CR LF (not before the first line); then, with usetab,
// SpacesToTabs of the result.
std::u16string IndentText(std::u16string Text, int32_t Indent);
// IndentText(Text, 0) in place for a text whose first From units came out of such a call
// already and end with a line break: the conversion leaves a converted line as it is, so only
// the lines from From on are converted. For a text that grows at its end between conversions.
void IndentTextFrom(std::u16string& Text, size_t From);
// The leading blanks of every line turned into tabs of GlobalFmtOpt->tabsize blanks;
// lines are joined with CR LF, so a final line break is dropped.
std::u16string SpacesToTabs(const std::u16string& Text);
// Units after the last CR or LF: the column at which output continues.
int32_t LastLineLength(const std::u16string& Text);
// Text in the letter case of a TLzCaseStyle; other values leave it unchanged.
std::u16string ChangeCase(std::u16string_view Text, uint8_t CaseStyle);
// Text ending in exactly one line break.
std::u16string EnsureLineBreak(const std::u16string& Text);
// The same in place: growing output text is not copied once per appended piece.
void EnsureLineBreakInPlace(std::u16string& Text);
// A, one blank and B; just B when A is empty.
std::u16string JoinWithSpace(const std::u16string& A, const std::u16string& B);
// The same in place, for a text that grows by one item at a time.
void AppendWithSpace(std::u16string& A, const std::u16string& B);
// Piece indented to go on at the end of Text, as IndentText(Piece, LastLineLength(Text)).
// Text's last line is measured only when Piece has a line break to indent after, so that a
// long line that a list grows one item at a time is not read again for every item.
std::u16string IndentAtEndOf(const std::u16string& Text, std::u16string Piece);
// List texts, built one item and one separator at a time.
// Item appended where List ends, its later lines indented to the column where it starts
// (IndentAtEndOf). Gives whether the item spans lines.
bool AppendListItem(std::u16string& List, std::u16string Item);
// Separator S after the list text R by a list style (TLzListStyle) and a comma placement
// (TLzLfcStyle): stacked, at the end of the item's line or at the start of the next one; any
// other style wraps (WrapListSeparator).
void PlaceListSeparator(std::u16string& R, const std::u16string& S, uint8_t ListStyle,
                        uint8_t Lfc, bool ItemSpansLines);
// Whether a list style and comma placement name a layout of their own: wrapped, or stacked with
// the comma after or before the line break. Lists that know no other layout write the
// separator their own way otherwise.
bool ListSeparatorPlaced(uint8_t ListStyle, uint8_t Lfc) noexcept;
// Separator S of a wrapped list: on the line of the item before it; after an item over several
// lines (one that ends in a line comment among them), at the start of a line in the list's own
// column. The items after it go on wrapped from there. Were they to go on where the item's
// indent or last line left them, each such item would push the rest of the list further right.
void WrapListSeparator(std::u16string& R, const std::u16string& S, bool ItemSpansLines);
// Drops the blanks and tabs after a final line break, the indent a piece that ended in a line
// comment left: what follows starts in Text's own column 0.
void DropIndentAfterLastBreak(std::u16string& Text);
// Text without the units at both ends that are at most 32 or equal to Ch.
std::u16string TrimQuotedChar(const std::u16string& Text, char16_t Ch);
// Text padded with blanks to Width units, on the right when PadRight.
std::u16string PadToWidth(int32_t Width, const std::u16string& Text, bool PadRight);
// Text without trailing blanks and units below 10 (CR and LF stay).
std::u16string TrimTrailingBlanks(const std::u16string& Text);
// Whether the "--" at At of a text of Size units starts a comment in MySQL: a blank, a control
// character or the end of the text follows the dashes. Otherwise MySQL reads two minus signs.
// Unit(I) gives unit I of the text, I < Size: the lexer reads its push-back stack so.
template <class TUnit>
constexpr bool MysqlDashesComment(TUnit Unit, size_t Size, size_t At) {
  const char16_t c = At + 2 < Size ? Unit(At + 2) : u'\0';
  return c <= u' ' || c == 0x7F;
}
inline bool MysqlDashesComment(std::u16string_view Text, size_t At = 0) {
  return MysqlDashesComment([Text](size_t I) { return Text[I]; }, Text.size(), At);
}
// The first Quote of a text of Size units (Unit as above) from From on that no backslash
// before it escapes (when Escapes), or npos.
template <class TUnit>
constexpr size_t QuoteEnd(TUnit Unit, size_t Size, size_t From, char16_t Quote, bool Escapes) {
  size_t i = From;
  while (i < Size) {
    const char16_t c = Unit(i);
    if (c == Quote) return i;
    i += Escapes && c == u'\\' ? 2 : 1;
  }
  return std::u16string_view::npos;
}
inline size_t QuoteEnd(std::u16string_view Text, size_t From, char16_t Quote, bool Escapes) {
  return QuoteEnd([Text](size_t I) { return Text[I]; }, Text.size(), From, Quote, Escapes);
}
// LF units in the trailing run of LF, CR and blank units.
int32_t TrailingLineFeedCount(const std::u16string& Text);
// How the tools that run Transact-SQL scripts read a line that starts in code (not inside a
// literal or comment carried over from the line before). Its first word (after blanks) being
// go, they take it for a batch end: a GO line when nothing else follows on the line but a
// repeat count and comments (block comments that end on the line, a line comment); any other
// line whose first word is go they refuse, and the script stops there.
struct TGoLine {
  bool Go = false;           // it is a GO line
  size_t CountFrom = 0;      // where its repeat count starts, when CountLength > 0
  size_t CountLength = 0;
};
TGoLine ReadGoLine(std::u16string_view Line);
// Where a line comment starts on Line, read from From on as Dialect reads it (the line starts
// in code there: not inside a literal or comment); npos when the line ends outside one.
size_t LineCommentStart(int32_t Dialect, std::u16string_view Line, size_t From = 0);
// Whether the first word of Line (after blanks) is go, read as those tools read it.
bool StartsWithGoWord(std::u16string_view Line);
// Folds the lines in place in the compact mode cpmugly; other modes do nothing. A line that
// ends a kept statement (its KeptLineEndMark, which goes) is never joined to the next.
void CompactLines(TTntStringList& Lines, uint8_t CompactMode, int32_t MaxLength);
// Per line of Lines, read in order as Dialect reads them, whether it ends inside a line
// comment. A line break a line holds (a literal's or comment's own) ends a line of the reading
// as Dialect would end it there.
std::vector<bool> LinesEndingInLineComment(int32_t Dialect, const TTntStringList& Lines);

}  // namespace qs
