#include "nodes/sourcetoken.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/tokenjoin.h"

namespace qs {

namespace {

bool IsBlank(const TSourceToken* t) { return t->TokenType == ttWhitespace; }
bool IsLineBreak(const TSourceToken* t) { return t->TokenType == ttNewline; }
bool IsCommentKind(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}
bool IsCommentCode(const TSourceToken* t) {
  return t->TokenCode == tkLineComment || t->TokenCode == tkBlockComment;
}

}  // namespace

std::u16string WrapLineComment(std::u16string_view Text) {
  return u"/* " + LineCommentInBlock(Text) + u" */";
}

// The opener is broken too: where comments nest, "/*" kept as written would open a level that
// the wrapping never closes, and the text after the comment would be read as part of it.
// (Where they do not nest, a line comment holding "/*" is not wrapped at all.)
std::u16string LineCommentInBlock(std::u16string_view Text) {
  std::u16string out;
  out.reserve(Text.size() + 2);
  for (size_t i = 0; i < Text.size(); ++i) {
    out += Text[i];
    if (i + 1 < Text.size()) {
      const char16_t a = Text[i], b = Text[i + 1];
      if ((a == u'*' && b == u'/') || (a == u'/' && b == u'*')) out += u' ';
    }
  }
  return out;
}

bool WrapsLineComment(int32_t Dialect, std::u16string_view Text) {
  // MySQL reads "--" as a comment only before a blank or a control character: "a--1" is
  // a - -1 there. Our lexer reads a comment; kept at its line end MySQL reads it as before.
  if (Dialect == dbvMysql && Text.starts_with(u"--") && !MysqlDashesComment(Text)) return false;
  const bool nests = Dialect != dbvMysql && Dialect != dbvOracle && Dialect != dbvMsaccess;
  return nests || Text.find(u"/*") == std::u16string_view::npos;
}

namespace {

// The index of the solid token next to the one at Index in List, Step -1 before it and +1
// after it; -1 when there is none.
int32_t SolidNeighbour(const TSourceTokenList& List, int32_t Index, int32_t Step) {
  for (int32_t i = Index + Step; i >= 0 && i < List.Count(); i += Step)
    if (List.Items(i)->IsSolid()) return i;
  return -1;
}

}  // namespace

bool MemberNameOfAValue(const TSourceToken* t) {
  const TSourceTokenList* list = t->OwnerList;
  const int32_t at = t->PosInList;
  if (!list || at < 0 || at >= list->Count() || list->Items(at) != t) return false;
  const int32_t before = SolidNeighbour(*list, at, -1);
  if (before < 0) return false;
  const TSourceToken* b = list->Items(before);
  // A type's method or a class's member: hierarchyid :: GetRoot, SCHEMA :: dbo.
  if (b->Text.view().ends_with(u"::")) return true;
  if (b->TokenType != ttPeriod) return false;
  // A variable's or a call's member: @h.GetLevel(), @g.Lat, @g.STStartPoint().STX.
  if (const int32_t owner = SolidNeighbour(*list, before, -1); owner >= 0) {
    const TSourceToken* o = list->Items(owner);
    if (o->TokenType == ttRightParen || o->Text.view().starts_with(u'@')) return true;
  }
  // A method (x.value(...), g.STDistance(h)), or a schema's function, whose case is harmless;
  // not a table before its column list (insert into dbo.T (a)), which keeps the options.
  const int32_t after = SolidNeighbour(*list, at, 1);
  return after >= 0 && list->Items(after)->TokenType == ttLeftParen && t->DBObjType != dotTable;
}

std::u16string CasedTokenText(const TSourceToken* t) {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  const TTokenText& s = t->Text;
  // A quoted name is written as it stands: on a case-sensitive server another case names
  // another object. Backquoted names are plain identifiers to the lexer, so the text tells.
  if (!s.empty() && (s[0] == u'`' || s[0] == u'"' || s[0] == u'[') &&
      (t->TokenType == ttIdentifier || t->TokenType == ttQuotedIdent || t->TokenType == ttBracketIdent))
    return s.str();
  // A type's method or a class's member (hierarchyid::GetRoot, SCHEMA::dbo) too: the methods
  // of the server's CLR types are case-sensitive.
  if (t->TokenType == ttIdentifier && s.view().find(u"::") != std::u16string_view::npos) return s.str();
  // The style that applies last wins; the text is copied once, cased or not.
  uint8_t style = csNoChange;
  if (t->TokenType == ttKeyword && opt->keywordcs != csNoChange)
    style = opt->keywordcs;
  else if (t->TokenType == ttIdentifier && opt->identifiercs != csNoChange)
    style = opt->identifiercs;
  if (t->DBObjType == dotFunction && opt->functionnamecs != csNoChange)
    style = opt->functionnamecs;
  if (style == csNoChange) return s.str();
  // SQL Server matches the methods and properties of xml and CLR values by their exact case.
  const int32_t dialect = PrintedDialect() >= 0 ? PrintedDialect() : opt->database;
  if (ReadsTransactSql(dialect) && MemberNameOfAValue(t)) return s.str();
  return ChangeCase(s, style);
}

// ---------------------------------------------------------------------------------
// The token pool

namespace {

// Slots of one token's size cut from large blocks, with a free list for reuse; the blocks
// go back to the system when the last token is freed, so an idle program holds none.
// The sanitizer build allocates every token on its own, so that it sees each one.
//
// A script has a token for every few characters, so the first touch of the blocks' pages
// is a large part of reading it: after a first block of ordinary pages (a short text
// needs no more), blocks are huge pages where the system offers them.
class TokenPool {
public:
  // Bytes of the blocks mapped outside the heap, for the benchmarks.
  static inline std::atomic<size_t> MappedBytes{0};

  void* Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_) {
      Slot* s = free_;
      free_ = s->Next;
      ++live_;
      return s;
    }
    // Counted only once there is a slot: a failed block must not keep the pool alive.
    if (used_ == capacity_) NewBlock();
    ++live_;
    return &current_[used_++];
  }

  void Give(void* P) noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    auto* s = static_cast<Slot*>(P);
    s->Next = free_;
    free_ = s;
    if (--live_ == 0) {
      free_ = nullptr;
      ReleaseBlocks();
    }
  }

private:
  union Slot {
    Slot* Next;
    alignas(TSourceToken) unsigned char Bytes[sizeof(TSourceToken)];
  };
  struct Block {
    void* Memory;
    size_t Bytes;
    bool Mapped;  // from mmap, else from operator new
  };
  static constexpr size_t kFirstBlockSlots = 1024;
  static constexpr size_t kHugePage = size_t{2} << 20;
  static constexpr size_t kHugeBlockPages = 4;

  void NewBlock() {
    Block b{nullptr, 0, false};
    if (!blocks_.empty()) b = MapHugeBlock();
    if (!b.Memory) {
      b.Bytes = (blocks_.empty() ? kFirstBlockSlots : kHugePage / sizeof(Slot)) * sizeof(Slot);
      b.Memory = ::operator new(b.Bytes);
    }
    try {
      blocks_.push_back(b);
    } catch (...) {
      FreeBlock(b);
      throw;
    }
    current_ = static_cast<Slot*>(b.Memory);
    capacity_ = b.Bytes / sizeof(Slot);
    used_ = 0;
  }

  // A block aligned to the huge-page size, so that the system can back it with huge
  // pages; none (Memory null) when the mapping fails.
  static Block MapHugeBlock() noexcept {
    const size_t bytes = kHugePage * kHugeBlockPages;
    void* p = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return {nullptr, 0, false};
    // Trim the unaligned head and the rest of the tail.
    const auto start = reinterpret_cast<uintptr_t>(p);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
    if (aligned > start) munmap(p, aligned - start);
    const size_t tail = kHugePage - (aligned - start);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    MappedBytes.fetch_add(bytes, std::memory_order_relaxed);
    return {reinterpret_cast<void*>(aligned), bytes, true};
  }

  static void FreeBlock(const Block& B) noexcept {
    if (B.Mapped) {
      munmap(B.Memory, B.Bytes);
      MappedBytes.fetch_sub(B.Bytes, std::memory_order_relaxed);
    } else {
      ::operator delete(B.Memory);
    }
  }


  void ReleaseBlocks() noexcept {
    for (const Block& b : blocks_) FreeBlock(b);
    blocks_.clear();
    current_ = nullptr;
    capacity_ = used_ = 0;
  }

  std::mutex mutex_;
  std::vector<Block> blocks_;
  Slot* current_ = nullptr;
  size_t capacity_ = 0;
  size_t used_ = 0;
  size_t live_ = 0;
  Slot* free_ = nullptr;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

TokenPool& Pool() {
  // Never destroyed: tokens of static objects may outlive any static pool.
  static TokenPool* pool = new TokenPool;
  return *pool;
}

}  // namespace

size_t TokenPoolMappedBytes() noexcept { return TokenPool::MappedBytes.load(std::memory_order_relaxed); }

void* TSourceToken::operator new(size_t Size) {
  if (!kPooled || Size != sizeof(TSourceToken)) return ::operator new(Size);
  return Pool().Take();
}

void TSourceToken::operator delete(void* P, size_t Size) noexcept {
  if (!P) return;
  if (!kPooled || Size != sizeof(TSourceToken)) return ::operator delete(P);
  Pool().Give(P);
}

// ---------------------------------------------------------------------------------
// TSourceToken

TSourceToken::TSourceToken(TComponent* AOwner) : TLzVisitedAbs(AOwner) { VisitedKinds |= vkToken; }
TSourceToken::~TSourceToken() = default;

void TSourceToken::AsText(std::u16string& AText) const {
  if (OwnerList) {
    AText.clear();
    OwnerList->GetTokensText(this, SolidCount, AText);
  } else {
    AText = Text.view();
  }
}

// A leaf; its own Iterate so that a missing visitor is reported from this unit.
void TSourceToken::Iterate(TLzVisitorAbs* Visitor) { IterateLeaf(Visitor); }

TSourceToken* NewSourceToken(TComponent* AOwner, std::u16string_view AText,
                             TLzTokenType ATokenType, uint8_t ACategory, uint8_t ACommentKind,
                             int32_t ALineNo, int32_t AColumnNo) {
  auto* t = new TSourceToken(AOwner);
  t->Text = AText;
  t->TokenType = ATokenType;
  t->Category = static_cast<TLzTokenCategory>(ACategory);
  t->CommentKind = ACommentKind;
  t->LineNo = ALineNo;
  t->ColumnNo = AColumnNo;
  t->DBObjType = dotUnknown;
  t->TokenCode = 0;
  return t;
}

// ---------------------------------------------------------------------------------
// TSourceTokenList

TSourceTokenList::TSourceTokenList(bool AOwnsTokens) : tokens_(AOwnsTokens) {}
TSourceTokenList::~TSourceTokenList() = default;

void TSourceTokenList::Clear() { tokens_.Clear(); }

int32_t TSourceTokenList::Add(TSourceToken* Token) { return tokens_.Add(Token); }

TSourceToken* TSourceTokenList::Extract(int32_t Index) {
  TSourceToken* t = tokens_.Items(Index);
  bool owns = tokens_.OwnsObjects();
  tokens_.SetOwnsObjects(false);
  tokens_.Delete(Index);
  tokens_.SetOwnsObjects(owns);
  return t;
}

void TSourceTokenList::Insert(int32_t Index, TSourceToken* Token) { tokens_.Insert(Index, Token); }

int32_t TSourceTokenList::LineBreakAfter(int32_t Index, bool SkipComments) const {
  if (Index < 0 || Index >= Count() - 1) return 0;
  for (int32_t i = Index + 1; i < Count(); ++i) {
    const TSourceToken* t = Items(i);
    if (IsBlank(t) || (SkipComments && IsCommentKind(t))) continue;
    return IsLineBreak(t) ? i - Index : 0;
  }
  return 0;
}

bool TSourceTokenList::LineBreakFollows(bool SkipComments) const {
  return LineBreakAfter(CurPos, SkipComments) > 0;
}

bool TSourceTokenList::LineBreakPrecedes() const {
  if (CurPos <= 0 || CurPos > Count() - 1) return false;
  for (int32_t i = CurPos - 1; i >= 0; --i) {
    const TSourceToken* t = Items(i);
    if (IsBlank(t)) continue;
    return IsLineBreak(t);
  }
  return false;
}

bool TSourceTokenList::FirstOnLine(int32_t Index, bool InputLines) const {
  if (Index < 0 || Index >= Count()) return false;
  for (int32_t i = Index - 1; i >= 0; --i) {
    const TSourceToken* t = Items(i);
    if (InputLines && t->JoinedLineEnd) return true;
    if (!IsBlank(t)) return IsLineBreak(t);
  }
  return true;
}

bool TSourceTokenList::GoLineAt(int32_t Index, int32_t* CountAt) const {
  if (CountAt) *CountAt = -1;
  if (!FirstOnLine(Index)) return false;
  // The line from the go on, and where each of its tokens starts in it. Past the go, a GO line
  // holds at most one word (its count) besides comments: a second one settles it, so the rest
  // of a long line is not read.
  std::u16string line;
  std::vector<std::pair<size_t, int32_t>> starts;
  int32_t words = 0;
  for (int32_t i = Index; i < Count(); ++i) {
    const TSourceToken* t = Items(i);
    if (IsLineBreak(t) || t->TokenCode == 0) break;
    const std::u16string_view text = t->Text.view();
    starts.emplace_back(line.size(), i);
    const size_t end = text.find_first_of(u"\r\n");
    line.append(text.substr(0, end));
    if (end != std::u16string_view::npos) break;  // a token that runs past the line end
    if (!IsBlank(t) && !IsCommentCode(t) && ++words > 2) break;
  }
  const TGoLine go = ReadGoLine(line);
  if (!go.Go) return false;
  if (CountAt && go.CountLength > 0)
    for (const auto& [at, index] : starts)
      if (at == go.CountFrom) *CountAt = index;
  return true;
}

bool TSourceTokenList::PrevTokenIsAt(const std::u16string& AText, int32_t Index,
                                     bool SkipSpaces, bool SkipComments,
                                     bool SkipLineBreaks) const {
  if (Index <= 0 || Index > Count()) return false;
  for (int32_t i = Index - 1; i >= 0; --i) {
    const TSourceToken* t = Items(i);
    if ((SkipSpaces && IsBlank(t)) || (SkipLineBreaks && IsLineBreak(t)) ||
        (SkipComments && IsCommentCode(t)))
      continue;
    if (AText == u"\n") return IsLineBreak(t);
    return LzLowerCase(AText) == LzLowerCase(t->Text);
  }
  return false;
}

bool TSourceTokenList::PrevTokenIs(const std::u16string& AText, bool SkipSpaces,
                                   bool SkipComments, bool SkipLineBreaks) const {
  return PrevTokenIsAt(AText, CurPos, SkipSpaces, SkipComments, SkipLineBreaks);
}

int32_t TSourceTokenList::SqlplusCmdAfter(int32_t Index) const {
  if (Index < 0 || Index >= Count() - 1) return 0;
  for (int32_t i = Index + 1; i < Count(); ++i) {
    const TSourceToken* t = Items(i);
    if (IsBlank(t) || IsLineBreak(t) || IsCommentKind(t)) continue;
    return t->TokenCode == tkSqlplusCmd ? i : 0;
  }
  return 0;
}

bool TSourceTokenList::SqlplusCmdFollows() const { return SqlplusCmdAfter(CurPos) > 0; }

int32_t TSourceTokenList::FindKeywordAhead(int32_t Index, const std::u16string& Keyword,
                                           int32_t MaxSolid,
                                           const std::u16string& SkipText) const {
  if (Index < 0 || Index > Count() - 2) return 0;
  const bool isTable = LzWideCompareText(Keyword, u"table") == 0;
  const std::u16string lowerKeyword = LzLowerCase(Keyword);
  int32_t counter = 0;
  for (int32_t i = Index + 1; i < Count(); ++i) {
    const TSourceToken* t = Items(i);
    if (IsBlank(t) || IsLineBreak(t) || IsCommentCode(t)) continue;
    if (!SkipText.empty() && t->Text == SkipText) continue;
    if (isTable && (LzWideCompareText(t->Text, u"TEMPORARY") == 0 ||
                    LzWideCompareText(t->Text, u"TEMP") == 0 ||
                    LzWideCompareText(t->Text, u"LOCAL") == 0 ||
                    LzWideCompareText(t->Text, u"GLOBAL") == 0))
      continue;
    if (lowerKeyword == LzLowerCase(t->Text)) return i;
    ++counter;
    if (counter >= MaxSolid) break;
  }
  return 0;
}

TSourceToken* TSourceTokenList::NthSolidToken(int32_t Index, int32_t N) const {
  if (Index < 0 || Index >= Count() || N == 0) return nullptr;
  if (N > 0) {
    int32_t found = 0;
    for (int32_t i = Index + 1; i < Count(); ++i) {
      TSourceToken* t = Items(i);
      if (t->IsSolid() && ++found == N) return t;
    }
  } else {
    // Counted in 64 bits: -N does not fit in 32 when N is the lowest Integer.
    const int64_t want = -static_cast<int64_t>(N);
    int64_t found = 0;
    for (int32_t i = Index - 1; i >= 0; --i) {
      TSourceToken* t = Items(i);
      if (t->IsSolid() && ++found == want) return t;
    }
  }
  return nullptr;
}

TSourceToken* TSourceTokenList::NthSolidTokenFrom(const TSourceToken* Token, int32_t N) const {
  if (!Token || Token->PosInList == -1) return nullptr;
  return NthSolidToken(Token->PosInList, N);
}

void TSourceTokenList::GetTokensText(const TSourceToken* Token, int32_t ACount,
                                     std::u16string& AText) const {
  if (!Token || Token->PosInList == -1 || ACount == 0) return;
  const int32_t pos = Token->PosInList;
  if (pos < 0 || pos >= Count()) return;
  if (ACount > 0) {
    int32_t found = 1;
    int32_t last = pos;
    for (int32_t i = pos + 1; i < Count() && found < ACount; ++i) {
      if (Items(i)->IsSolid()) {
        ++found;
        last = i;
      }
    }
    if (found == ACount) GetRangeText(pos, last, AText);
  } else {
    const int64_t want = -static_cast<int64_t>(ACount);  // ACount may be the lowest Integer
    int64_t found = 1;
    int32_t first = pos;
    for (int32_t i = pos - 1; i >= 0 && found < want; --i) {
      if (Items(i)->IsSolid()) {
        ++found;
        first = i;
      }
    }
    if (found == want) GetRangeText(first, pos, AText);
  }
}

void TSourceTokenList::GetRangeText(int32_t First, int32_t Last, std::u16string& AText) const {
  if (!(0 <= First && First <= Last && Last <= Count() - 1)) return;

  if (First == Last) {
    AText = CasedTokenText(Items(First));
  } else {
    std::u16string range;
    for (int32_t i = First; i <= Last; ++i) range += CasedTokenText(Items(i));
    AText = std::move(range);
  }

  // Comments after the range travel with it; the whitespace around them shrinks to one
  // blank or one line break.
  const bool wrapLineComments =
      GlobalFmtOpt->compactmode == cpmugly || GlobalFmtOpt->compactmode == cpmpp;
  // Folded output joins every line anyway, and no comment needs a line end once line
  // comments are wrapped: a line break here counts as a blank, so that the output, which
  // holds the wrapped comments and no line break, formats the same once more. A line comment
  // that is not wrapped still ends its line.
  const bool folded = GlobalFmtOpt->compactmode == cpmugly;
  const int32_t dialect = PrintedDialect();
  // SQL*Plus runs a statement only where its ";" ends the line: a comment the input has on a
  // later line stays off that line.
  const bool endsRun = dialect == dbvOracle && Items(Last)->TokenType == ttSemicolon;
  bool inLineComment = false;
  std::u16string separator;
  std::u16string comments;
  for (int32_t i = Last + 1; i < Count(); ++i) {
    const TSourceToken* t = Items(i);
    const bool keptBreak = inLineComment || (endsRun && comments.empty());
    if (IsBlank(t) || (folded && IsLineBreak(t) && !keptBreak)) {
      if (TrailingLineFeedCount(separator) == 0) separator = SpaceChar;
    } else if (IsLineBreak(t)) {
      if (TrailingLineFeedCount(separator) == 0) separator += CrLf;
    } else if (IsCommentKind(t)) {
      comments += separator;
      const bool wrap = t->TokenType == ttLineComment && wrapLineComments &&
                        WrapsLineComment(dialect, t->Text);
      comments += wrap ? WrapLineComment(t->Text) : t->Text.str();
      inLineComment = t->TokenType == ttLineComment && !wrap;
      separator.clear();
    } else {
      break;
    }
  }
  if (!comments.empty()) {
    // A line break after the last comment is kept: a line comment must end its line. A
    // lone blank is left to the printer, which joins the next word with a blank of its
    // own; kept, it would add one more blank each time the output is formatted again.
    if (TrailingLineFeedCount(separator) > 0) comments += separator;
    AText += comments;
  }
}

}  // namespace qs
