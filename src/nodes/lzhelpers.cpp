#include "nodes/lzhelpers.h"

#include <utility>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/keptlineend.h"
#include "nodes/tokenjoin.h"
#include "rtl/objectlist.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {

const std::array<std::u16string, 10> DbVendorNames = {
    u"MSSQL", u"Oracle", u"MySQL", u"MSaccess", u"Generic",
    u"DB2", u"Sybase", u"Informix", u"Postgres", u"Firebird"};

const std::array<std::u16string, 7> DBObjTypeNames = {
    u"unknown", u"table", u"field", u"function", u"table alias", u"field alias", u"alias"};

const std::array<std::u16string, SqlStatementTypeCount> SqlStatementTypeNames = {
    u"Unknown", u"Select", u"Delete", u"Update", u"Insert", u"CreateTable", u"CreateView",
    u"SqlplusCmd", u"CreateSequence", u"DropSequence", u"DropType", u"plsql_packages",
    u"plsql_objecttype", u"create_plsql_procedure", u"create_plsql_function",
    u"create_varray_type", u"create_nested_table_type", u"CreateObjectTable", u"plsql_block",
    u"plsql_createprocedure", u"plsql_createfunction", u"plsql_createpackage",
    u"plsql_createtrigger", u"plsql_createtype", u"AlterSession", u"CreateIndex",
    u"DropIndex", u"DropView", u"Merge", u"Set", u"DropTable", u"AlterTable", u"Commit",
    u"Rollback", u"Savepoint", u"Settransaction", u"LockTable", u"OracleCall",
    u"MssqlDummyStmt", u"MssqlIf", u"MssqlUse", u"sstMssqlGo", u"sstMssqlBlock",
    u"sstMssqlCreateDatabase", u"MssqlCreateProcedure", u"sstMssqlCreateFunction",
    u"sstMssqlCreateTrigger", u"MssqlExec", u"sstMssqlReturn", u"sstMssqlPrint",
    u"sstMssqlDeclare", u"MssqlBreak", u"sstMssqlContinue", u"sstMssqlOpen", u"sstMssqlClose",
    u"sstMssqlDeallocate", u"MssqlFetch", u"sstExecuteStmt", u"sstSetStmt", u"sstDropStmt",
    u"sstBeginTranStmt", u"MssqlCommit", u"sstMssqlRollback", u"sstMssqlSaveTrans",
    u"sstRaiserrorStmt", u"MssqlWithas", u"sstMssqlSet", u"sstMssqlLabel", u"sstMssqlGrant",
    u"ErrorStmt", u"Drop Table", u"Truncate Table"};

// ---------------------------------------------------------------------------------

TSyntaxErrorArray::Entries& TSyntaxErrorArray::Storage() {
  if (!entries_) entries_ = std::make_unique<Entries>();
  return *entries_;
}

const TSyntaxErrorArray::Entries& TSyntaxErrorArray::Stored() const noexcept {
  static const Entries empty{};
  return entries_ ? *entries_ : empty;
}

TSyntaxError& TSyntaxErrorArray::operator[](int32_t index) {
  if (index < Low || index > High) ThrowListIndexError(index);
  return Storage()[static_cast<size_t>(index - Low)];
}

const TSyntaxError& TSyntaxErrorArray::operator[](int32_t index) const {
  if (index < Low || index > High) ThrowListIndexError(index);
  return Stored()[static_cast<size_t>(index - Low)];
}

// ---------------------------------------------------------------------------------

namespace {

inline int32_t FoldAscii(char16_t c) {
  return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c;
}

inline bool IsBlankOrBreak(char16_t c) {
  return c == u'\t' || c == u' ' || c == u'\r' || c == u'\n';
}

// The units of s from At on that are no blank or line break.
int32_t NonBlankCount(std::u16string_view s, size_t At) {
  int32_t n = 0;
  for (; At < s.size(); ++At)
    if (!IsBlankOrBreak(s[At])) ++n;
  return n;
}

// Tracks, line by line, whether the text so far ends inside a "--" comment, so that
// folding never pulls the next line into a comment. Quotes and block comments carry
// over line ends, read as the dialect's lexer reads them; a line comment ends with its line,
// but in MySQL only a line feed ends one: past a lone CR the next line is comment text too.
class LineCommentTracker {
public:
  explicit LineCommentTracker(int32_t dialect)
      : mysql_(dialect == dbvMysql),
        oracle_(dialect == dbvOracle),
        brackets_(dialect != dbvOracle),
        bracketsDouble_(ReadsTransactSql(dialect)),
        nests_(dialect != dbvOracle && dialect != dbvMysql) {}

  // Feeds one line, which ends in a lone CR when LoneCr; returns true when it ends inside a
  // line comment.
  bool Feed(std::u16string_view line, bool LoneCr = false) {
    if (state_ == kLine) return LineComment(LoneCr);
    // A MySQL "--" with no blank or control character after it: the lexer reads it as two
    // minus signs only when the rest of the line, read on as code, opens a quote or a
    // comment past the line end, and as a comment otherwise.
    bool dashes = false;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
      char16_t c = line[i];
      char16_t next = i + 1 < n ? line[i + 1] : 0;
      switch (state_) {
        case kCode:
          if (c == u'#' && mysql_) return commentAt_ = i, LineComment(LoneCr);
          if (c == u'-' && next == u'-') {
            if (!mysql_ || MysqlDashesComment(line, i)) return commentAt_ = i, LineComment(LoneCr);
            if (!dashes) commentAt_ = i;
            dashes = true;
          } else if (c == u'/' && next == u'*') {
            state_ = kBlock;
            depth_ = 1;
            ++i;
          } else if (oracle_ && (c == u'q' || c == u'Q') && next == u'\'' && i + 2 < n &&
                     QStringStart(line, i)) {
            close_ = QQuoteCloser(line[i + 2]);
            state_ = kQString;
            i += 2;
          } else if (c == u'\'') {
            state_ = kSingle;
          } else if (c == u'"') {
            state_ = kDouble;
          } else if (c == u'[' && brackets_) {
            state_ = kBracket;
          } else if (c == u'`' && mysql_) {
            state_ = kBack;
          }
          break;
        case kBlock:
          // Oracle and MySQL end a comment at the first "*/"; the other dialects nest.
          if (c == u'/' && next == u'*' && nests_) {
            ++depth_;
            ++i;
          } else if (c == u'*' && next == u'/') {
            if (--depth_ == 0) state_ = kCode;
            ++i;
          }
          break;
        case kSingle:
        case kDouble:
          // MySQL escapes with a backslash in both (one at the line end escapes the break).
          if (c == u'\\' && mysql_) ++i;
          else if (c == (state_ == kSingle ? u'\'' : u'"')) state_ = kCode;  // a doubled quote reopens at once
          break;
        case kBracket:
          // Transact-SQL doubles a closing bracket inside the name.
          if (c == u']' && bracketsDouble_ && next == u']') ++i;
          else if (c == u']') state_ = kCode;
          break;
        case kBack:
          if (c == u'`') state_ = kCode;
          break;
        case kQString:
          if (c == close_ && next == u'\'') {
            state_ = kCode;
            ++i;
          }
          break;
        case kLine:
          break;
      }
    }
    return dashes && state_ == kCode && LineComment(LoneCr);
  }

  // Whether the text fed so far ends inside a string or a quoted name.
  bool InQuotes() const { return state_ != kCode && state_ != kBlock && state_ != kLine; }
  // Whether the text fed so far ends inside a MySQL line comment that goes on past a lone CR.
  bool InLineComment() const { return state_ == kLine; }
  // Where the line comment that ended the last line fed starts, when Feed said so.
  size_t CommentAt() const { return commentAt_; }

private:
  // A line comment up to the line's end: in MySQL it goes on past a lone CR.
  bool LineComment(bool LoneCr) {
    state_ = mysql_ && LoneCr ? kLine : kCode;
    return true;
  }

  // Oracle's q'<delimiter>...<delimiter>' (also nq'...') starts where no name, bind or
  // substitution variable goes on before the q, and its delimiter is no blank.
  static bool QStringStart(std::u16string_view Line, size_t Q) {
    const char16_t open = Line[Q + 2];
    if (open == u' ' || open == u'\t' || open == u'\f' || open == u'\r' || open == u'\n') return false;
    size_t from = Q;
    if (from > 0 && (Line[from - 1] == u'n' || Line[from - 1] == u'N')) --from;
    if (from == 0) return true;
    const char16_t before = Line[from - 1];
    return !((before >= u'a' && before <= u'z') || (before >= u'A' && before <= u'Z') ||
             (before >= u'0' && before <= u'9') || before == u'_' || before == u'#' || before == u'$' ||
             before == u'&' || before == u':' || before >= 0x80);
  }

  enum State { kCode, kBlock, kSingle, kDouble, kBracket, kBack, kQString, kLine } state_ = kCode;
  int32_t depth_ = 0;
  size_t commentAt_ = 0;
  char16_t close_ = 0;  // the closing delimiter of an open q'...' string
  // Backquoted names and '#' comments exist only in MySQL; elsewhere a backquote is a
  // character of its own and '#' a character of names. Oracle has no bracketed names.
  bool mysql_;
  bool oracle_;
  bool brackets_;
  bool bracketsDouble_;
  bool nests_;
};

}  // namespace

int32_t LzCompareText(std::u16string_view A, std::u16string_view B) {
  const size_t n = A.size() < B.size() ? A.size() : B.size();
  for (size_t i = 0; i < n; ++i) {
    int32_t d = FoldAscii(A[i]) - FoldAscii(B[i]);
    if (d != 0) return d;
  }
  return static_cast<int32_t>(A.size()) - static_cast<int32_t>(B.size());
}

int32_t LzWideCompareText(std::u16string_view A, std::u16string_view B) {
  return LzCompareText(A, B);
}

std::u16string LzFoldText(std::u16string_view Text) {
  std::u16string r(Text);
  for (char16_t& c : r) c = static_cast<char16_t>(FoldAscii(c));
  return r;
}

int32_t SameTextIgnoringBlanks(std::u16string_view A, std::u16string_view B) {
  // LzCompareText of the texts without their blanks, compared in place.
  size_t i = 0, j = 0;
  for (;;) {
    while (i < A.size() && IsBlankOrBreak(A[i])) ++i;
    while (j < B.size() && IsBlankOrBreak(B[j])) ++j;
    if (i == A.size() || j == B.size()) break;
    const int32_t d = FoldAscii(A[i]) - FoldAscii(B[j]);
    if (d != 0) return d;
    ++i;
    ++j;
  }
  return NonBlankCount(A, i) - NonBlankCount(B, j);
}

std::u16string LzUpperCase(std::u16string_view Text) { return UnicodeUpperCase(Text); }

std::u16string LzLowerCase(std::u16string_view Text) { return UnicodeLowerCase(Text); }

void LzUpperBuff(char16_t* P, int32_t Count) {
  if (P == nullptr || Count <= 0) return;
  std::u16string up = UnicodeUpperCase(std::u16string(P, static_cast<size_t>(Count)));
  up.copy(P, static_cast<size_t>(Count));
}

std::u16string LzStringReplace(const std::u16string& Text, const std::u16string& OldPattern,
                               const std::u16string& NewPattern, uint8_t Flags,
                               bool WholeWord) {
  return UnicodeStringReplace(Text, OldPattern, NewPattern, Flags, WholeWord);
}

uint32_t LzDefaultCodePage() { return GetDefaultCodePage(); }

// ---------------------------------------------------------------------------------

std::u16string IndentText(std::u16string Text, int32_t Indent) {
  // Every CR LF gets the indent after it, built in one pass into one buffer: printers
  // indent almost every piece of text they nest, mostly one-line pieces that stay as
  // they are (and are then handed back without a copy).
  constexpr std::u16string_view crlf = u"\r\n";
  size_t breaks = 0;
  if (Indent > 0)
    for (size_t pos = Text.find(crlf); pos != std::u16string::npos; pos = Text.find(crlf, pos + 2))
      ++breaks;
  std::u16string result;
  if (breaks > 0) {
    const size_t indent = static_cast<size_t>(Indent);
    result.reserve(Text.size() + breaks * indent);
    size_t rest = 0;
    for (size_t pos = Text.find(crlf); pos != std::u16string::npos; pos = Text.find(crlf, rest)) {
      result.append(Text, rest, pos + 2 - rest);
      result.append(indent, u' ');
      rest = pos + 2;
    }
    result.append(Text, rest, std::u16string::npos);
  } else {
    result = std::move(Text);
  }
  if (GlobalFmtOpt->usetab) {
    // SpacesToTabs drops a final line break. The text keeps it, as it does without tabs:
    // a line comment at its end would otherwise swallow whatever the caller writes next.
    const bool endsInBreak = !result.empty() && (result.back() == u'\n' || result.back() == u'\r');
    result = SpacesToTabs(result);
    if (endsInBreak) result += CrLf;
  }
  return result;
}

void IndentTextFrom(std::u16string& Text, size_t From) {
  // The converted part's lines end with CR LF and hold no NUL, so the lines after it are the
  // lines of the rest alone. A NUL first in the rest would end the whole text there, final
  // line break and all (SplitTextLines stops at a NUL): that text is converted whole.
  if (From == 0 || From > Text.size() || Text[From - 1] != u'\n' ||
      (From < Text.size() && Text[From] == u'\0')) {
    Text = IndentText(std::move(Text), 0);
    return;
  }
  std::u16string rest = IndentText(Text.substr(From), 0);
  Text.resize(From);
  Text += rest;
}

std::u16string SpacesToTabs(const std::u16string& Text) {
  const int32_t tabSize = GlobalFmtOpt->tabsize;
  std::u16string result;
  result.reserve(Text.size());
  bool first = true;
  // U+2028 is a character of SQL text, not a line end.
  for (const std::u16string& line : SplitTextLines(Text, false)) {
    if (!first) result += CrLf;
    first = false;
    int32_t tabs = 0, blanks = 0;
    size_t i = 0;
    for (; i < line.size(); ++i) {
      if (line[i] == u' ') {
        ++blanks;
        if (blanks == tabSize) {
          ++tabs;
          blanks = 0;
        }
      } else if (line[i] == u'\t') {
        ++tabs;
      } else {
        break;
      }
    }
    if (tabs == 0) {
      result += line;
    } else {
      result.append(static_cast<size_t>(tabs), u'\t');
      result.append(static_cast<size_t>(blanks), u' ');
      result.append(line, i, std::u16string::npos);
    }
  }
  return result;
}

int32_t LastLineLength(const std::u16string& Text) {
  size_t p = Text.find_last_of(u"\r\n");
  if (p == std::u16string::npos) return static_cast<int32_t>(Text.size());
  return static_cast<int32_t>(Text.size() - p - 1);
}

std::u16string ChangeCase(std::u16string_view Text, uint8_t CaseStyle) {
  if (Text.empty()) return {};
  switch (CaseStyle) {
    case csUppercase:
      return LzUpperCase(Text);
    case csLowercase:
      return LzLowerCase(Text);
    case csInitCap: {
      std::u16string r = LzLowerCase(Text);
      LzUpperBuff(r.data(), 1);
      return r;
    }
    default:
      return std::u16string(Text);
  }
}

std::u16string EnsureLineBreak(const std::u16string& Text) {
  std::u16string result;
  result.reserve(Text.size() + 2);  // room for the line break it may get
  result = Text;
  EnsureLineBreakInPlace(result);
  return result;
}

void EnsureLineBreakInPlace(std::u16string& Text) {
  // Tabs count as blanks here: with tabs on, the indentation that follows a line break is a
  // tab, and that line must still count as ended, as it does when indented with blanks.
  for (size_t e = Text.size(); e > 0; --e) {
    const char16_t c = Text[e - 1];
    if (c == u'\n') {
      size_t end = Text.size();
      while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] < 10)) --end;
      Text.resize(end);
      return;
    }
    if (c != u'\r' && c != u' ' && c != u'\t') break;
  }
  Text += CrLf;
}

std::u16string JoinWithSpace(const std::u16string& A, const std::u16string& B) {
  if (A.empty()) return B;
  return A + SpaceChar + B;
}

std::u16string IndentAtEndOf(const std::u16string& Text, std::u16string Piece) {
  // IndentText indents only after a CR LF: without one the indent does not matter.
  const int32_t indent = Piece.find(u"\r\n") == std::u16string::npos ? 0 : LastLineLength(Text);
  return IndentText(std::move(Piece), indent);
}

bool AppendListItem(std::u16string& List, std::u16string Item) {
  const bool spansLines = Item.find(u'\n') != std::u16string::npos;
  List += IndentAtEndOf(List, std::move(Item));
  return spansLines;
}

void DropIndentAfterLastBreak(std::u16string& Text) {
  size_t end = Text.size();
  while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t')) --end;
  if (end > 0 && end < Text.size() && Text[end - 1] == u'\n') Text.resize(end);
}

void WrapListSeparator(std::u16string& R, const std::u16string& S, bool ItemSpansLines) {
  if (ItemSpansLines) EnsureLineBreakInPlace(R);
  R += S;
}

void PlaceListSeparator(std::u16string& R, const std::u16string& S, uint8_t ListStyle,
                        uint8_t Lfc, bool ItemSpansLines) {
  if (ListStyle != lsStacked) {
    WrapListSeparator(R, S, ItemSpansLines);
    return;
  }
  switch (Lfc) {
    case lfcBeforeComma:
      EnsureLineBreakInPlace(R);
      R += S;
      break;
    case lfcBeforeCommaWithSpace:
      EnsureLineBreakInPlace(R);
      (R += S) += u' ';
      break;
    default:
      R += S;
      EnsureLineBreakInPlace(R);
      break;
  }
}

bool ListSeparatorPlaced(uint8_t ListStyle, uint8_t Lfc) noexcept {
  return ListStyle == lsWrapped ||
         (ListStyle == lsStacked &&
          (Lfc == lfcAfterComma || Lfc == lfcBeforeComma || Lfc == lfcBeforeCommaWithSpace));
}

void AppendWithSpace(std::u16string& A, const std::u16string& B) {
  if (A.empty()) {
    A = B;
    return;
  }
  A += SpaceChar;
  A += B;
}

std::u16string TrimQuotedChar(const std::u16string& Text, char16_t Ch) {
  size_t b = 0, e = Text.size();
  while (b < e && (Text[b] <= 32 || Text[b] == Ch)) ++b;
  while (e > b && (Text[e - 1] <= 32 || Text[e - 1] == Ch)) --e;
  return Text.substr(b, e - b);
}

std::u16string PadToWidth(int32_t Width, const std::u16string& Text, bool PadRight) {
  if (Width <= 0 || Text.size() >= static_cast<size_t>(Width)) return Text;
  const size_t pad = static_cast<size_t>(Width) - Text.size();
  std::u16string result;
  result.reserve(static_cast<size_t>(Width));
  if (PadRight) {
    result = Text;
    result.append(pad, u' ');
  } else {
    result.assign(pad, u' ');
    result += Text;
  }
  return result;
}

std::u16string TrimTrailingBlanks(const std::u16string& Text) {
  size_t e = Text.size();
  while (e > 0 && (Text[e - 1] == u' ' || Text[e - 1] < 10)) --e;
  return Text.substr(0, e);
}

int32_t TrailingLineFeedCount(const std::u16string& Text) {
  int32_t count = 0;
  for (size_t e = Text.size(); e > 0; --e) {
    char16_t c = Text[e - 1];
    if (c == u'\n')
      ++count;
    else if (c != u'\r' && c != u' ')
      break;
  }
  return count;
}

namespace {

size_t SkipGoLineBlanks(std::u16string_view Line, size_t I) {
  while (I < Line.size() && (Line[I] == u' ' || Line[I] == u'\t' || Line[I] == u'\f')) ++I;
  return I;
}

// A character that goes on a name: after "go" it makes another word of it (go3, go_x).
bool GoesOnName(char16_t C) {
  return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'_' ||
         C == u'#' || C == u'$' || C == u'@' || C >= 0x80;
}

}  // namespace

size_t LineCommentStart(int32_t Dialect, std::u16string_view Line, size_t From) {
  if (From >= Line.size()) return std::u16string::npos;
  LineCommentTracker tracker(Dialect);
  return tracker.Feed(Line.substr(From)) ? From + tracker.CommentAt() : std::u16string::npos;
}

bool StartsWithGoWord(std::u16string_view Line) {
  const size_t i = SkipGoLineBlanks(Line, 0);
  return i + 1 < Line.size() && FoldAscii(Line[i]) == u'G' && FoldAscii(Line[i + 1]) == u'O' &&
         (i + 2 == Line.size() || !GoesOnName(Line[i + 2]));
}

TGoLine ReadGoLine(std::u16string_view Line) {
  TGoLine r;
  if (!StartsWithGoWord(Line)) return r;
  const size_t go = SkipGoLineBlanks(Line, 0) + 2;
  size_t i = SkipGoLineBlanks(Line, go);
  // A count is a word of its own: GO3 is a name, GO 3 a count.
  if (i > go) {
    const size_t digits = i;
    while (i < Line.size() && Line[i] >= u'0' && Line[i] <= u'9') ++i;
    r.CountFrom = digits;
    r.CountLength = i - digits;
    i = SkipGoLineBlanks(Line, i);
  }
  // Block comments that end on the line may follow, nested ones too.
  while (Line.substr(i).starts_with(u"/*")) {
    int32_t depth = 0;
    do {
      if (i + 1 >= Line.size()) return TGoLine{};
      if (Line[i] == u'/' && Line[i + 1] == u'*') ++depth, ++i;
      else if (Line[i] == u'*' && Line[i + 1] == u'/') --depth, ++i;
      ++i;
    } while (depth > 0);
    i = SkipGoLineBlanks(Line, i);
  }
  r.Go = i == Line.size() || Line.substr(i).starts_with(u"--");
  if (!r.Go) r = TGoLine{};
  return r;
}

void CompactLines(TTntStringList& Lines, uint8_t CompactMode, int32_t MaxLength) {
  if (CompactMode != cpmugly) return;
  const int32_t count = Lines.Count();
  if (count == 0) return;
  std::vector<std::u16string> out;
  // The dialect being printed, when one is, reads the lines; else the one of the options.
  const int32_t dialect = PrintedDialect() >= 0 ? PrintedDialect() : GlobalFmtOpt->database;
  LineCommentTracker comments(dialect);
  // Whether the last output line ends inside a line comment; nothing is joined onto it.
  bool lastInComment = false;
  // Whether the last output line is a lone "/": in Oracle scripts the SQL*Plus run
  // command, which must stand alone on its line. Elsewhere keeping it alone is harmless.
  // Likewise GO (with a repeat count or not) in the dialects that read Transact-SQL
  // scripts: the tools that run them end a batch only at a GO alone on its line.
  bool lastAlone = false;
  // Whether the last output line ends a statement kept to the end of its line.
  bool lastKept = false;
  const bool goDialect = ReadsTransactSql(dialect);
  auto take = [&](const std::u16string& raw, bool keptEnd, bool loneCr) {
    // Line breaks inside a token come here as marks, so a line that ends inside quotes
    // holds text that runs to its line end (a SQL*Plus command's): its blanks are the
    // quoted text's, and a line joined onto it would become part of it. Such lines are
    // kept as they stand, and so is every line after them that the quotes seem to cover.
    const bool quotedBefore = comments.InQuotes();
    // A MySQL line comment goes on past a lone CR: the line after it is the comment's text
    // and goes onto its line after that CR, which a line break of the list would end.
    const bool commentBefore = comments.InLineComment();
    const bool inComment = comments.Feed(raw, loneCr);
    const bool quotedAfter = comments.InQuotes();
    const bool commentAfter = comments.InLineComment();
    // Units up to the blank go from both ends, outside quotes and comments.
    size_t b = 0, e = raw.size();
    if (!quotedBefore && !commentBefore)
      while (b < e && raw[b] <= u' ') ++b;
    if (!quotedAfter && !commentAfter)
      while (e > b && raw[e - 1] <= u' ') --e;
    const std::u16string line = raw.substr(b, e - b);
    if (commentBefore && !out.empty()) {
      out.back() += u'\r';
      out.back() += line;
      lastInComment = inComment;
      lastAlone = false;
      lastKept = keptEnd;
      return;
    }
    // An empty line adds nothing: joined as a blank it would leave a second blank (or a
    // trailing one) that the next run trims away, so the output would not be stable.
    if (line.empty() && !quotedBefore) {
      lastKept = lastKept || (keptEnd && !out.empty());
      return;
    }
    const bool alone = line == u"/" || (goDialect && ReadGoLine(line).Go);
    if (!out.empty() && !lastInComment && !lastAlone && !lastKept && !alone && !quotedBefore &&
        !quotedAfter &&
        static_cast<int64_t>(out.back().size()) + static_cast<int64_t>(line.size()) <= MaxLength) {
      out.back() += SpaceChar;
      out.back() += line;
    } else {
      out.push_back(line);
    }
    lastInComment = inComment;
    lastAlone = alone;
    lastKept = keptEnd;
  };
  // A kept statement's line ends at its mark; text after the mark starts the next line.
  const char16_t mark = KeptLineEndMark();
  for (int32_t i = 0; i < count; ++i) {
    std::u16string raw = Lines.Get(i);
    for (size_t at; mark && (at = raw.find(mark)) != std::u16string::npos;) {
      take(raw.substr(0, at), true, false);
      raw.erase(0, at + 1);
    }
    take(raw, false, Lines.LineEnd(i) == leCr);
  }
  TTntStringList folded;
  for (const std::u16string& s : out) folded.Add(s);
  Lines.Assign(folded);
}

std::vector<bool> LinesEndingInLineComment(int32_t Dialect, const TTntStringList& Lines) {
  const int32_t count = Lines.Count();
  std::vector<bool> ends(static_cast<size_t>(count), false);
  LineCommentTracker comments(Dialect);
  // MySQL ends a line only at a line feed; the other dialects at a CR too.
  const std::u16string_view breaks = Dialect == dbvMysql ? u"\n" : u"\r\n";
  for (int32_t i = 0; i < count; ++i) {
    const std::u16string_view line = Lines.LineAt(i);
    size_t from = 0;
    for (size_t at; (at = line.find_first_of(breaks, from)) != std::u16string_view::npos; from = at + 1) {
      if (line[at] == u'\r' && at + 1 < line.size() && line[at + 1] == u'\n') ++at;
      comments.Feed(line.substr(from, at - from));
    }
    ends[static_cast<size_t>(i)] = comments.Feed(line.substr(from), Lines.LineEnd(i) == leCr);
  }
  return ends;
}

}  // namespace qs
