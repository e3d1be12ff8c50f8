#include "lexer/lzlexlib.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "rtl/memorystream.h"

namespace qs {

namespace {
constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';

// The column of the tables a unit reads: units above U+00FF share the last one, but for
// U+2028, which reads as a blank (a form feed): SQL text keeps it where it stands, inside a
// literal or comment as data and elsewhere as layout, never as part of a name.
constexpr int32_t CharClass(char16_t C) noexcept {
  return C <= 0xFF ? C : C == u'\u2028' ? u'\f' : 0xFF;
}
}  // namespace

// --- keyword lists ---------------------------------------------------------------------

int32_t LzSearchKeywordList(const TRWord* List, int32_t Count, int32_t Low, int32_t High,
                            std::u16string_view Text, TLzKeywordCompare Compare, int32_t& Code) {
  if (!List || !Compare) return -1;
  Low = std::max(Low, 1);
  High = std::min(High, Count);
  try {
    while (Low <= High) {
      const int32_t Middle = Low + (High - Low) / 2;
      const TRWord& Entry = List[Middle - 1];
      const int32_t c = Compare(Text, Entry.Text);
      if (c == 0) {
        Code = Entry.Code;
        return 0;
      }
      if (c < 0) High = Middle - 1;
      else Low = Middle + 1;
    }
  } catch (...) {
    // A failing comparison finds nothing.
  }
  return -1;
}

// --- TLzKeywordIndex -----------------------------------------------------------------------

namespace {
inline char16_t FoldUnit(char16_t C) noexcept {
  return C >= u'a' && C <= u'z' ? static_cast<char16_t>(C - (u'a' - u'A')) : C;
}
}  // namespace

inline size_t TLzKeywordIndex::Hash(std::u16string_view Text) noexcept {
  // The length and three letters tell the keywords apart well enough; a loop over every
  // letter would cost more than the few extra probes.
  const size_t n = Text.size();
  if (n == 0) return 0;
  uint64_t h = n * 0x9E3779B97F4A7C15ull;
  h ^= FoldUnit(Text[0]) * 0xC2B2AE3D27D4EB4Full;
  h ^= FoldUnit(Text[n - 1]) * 0x165667B19E3779F9ull;
  h ^= FoldUnit(Text[n / 2]) * 0x27D4EB2F165667C5ull;
  return static_cast<size_t>(h ^ (h >> 29) ^ (h >> 41));
}

TLzKeywordIndex::TLzKeywordIndex(const TRWord* List, int32_t Count) {
  size_t size = 16;
  while (size < static_cast<size_t>(std::max(Count, 0)) * 2) size *= 2;
  slots_.resize(size);
  mask_ = size - 1;
  for (int32_t i = 0; i < Count; ++i) {
    const std::u16string& text = List[i].Text;
    int32_t code = 0;
    if (LzSearchKeywordList(List, Count, 1, Count, text, LzCompareText, code) != 0) continue;
    size_t at = Hash(text) & mask_;
    while (slots_[at].Text && LzCompareText(*slots_[at].Text, text) != 0) at = (at + 1) & mask_;
    // A second entry equal to one held finds the same as that one.
    if (!slots_[at].Text) slots_[at] = Slot{&text, code};
  }
}

bool TLzKeywordIndex::Find(std::u16string_view Text, int32_t& Code) const noexcept {
  if (slots_.empty()) return false;
  for (size_t at = Hash(Text) & mask_; slots_[at].Text; at = (at + 1) & mask_) {
    const std::u16string& entry = *slots_[at].Text;
    if (entry.size() != Text.size()) continue;
    size_t i = 0;
    while (i < Text.size() && FoldUnit(Text[i]) == FoldUnit(entry[i])) ++i;
    if (i == Text.size()) {
      Code = slots_[at].Code;
      return true;
    }
  }
  return false;
}

// --- TLzDenseTransitions ------------------------------------------------------------------

TLzDenseTransitions::TLzDenseTransitions(const TLzLexTables& T)
    : runRule_(T.RunClasses ? T.RunRule : 0),
      runClasses_(256, 0),
      next_(static_cast<size_t>(std::max(T.StateCount, 0)) * 256, -1),
      steps_(static_cast<size_t>(std::max(T.StateCount, 0)), 0) {
  static_assert(LzMaxRules <= kRuleMask);
  if (T.RunClasses)
    for (size_t c = 0; c < 256; ++c) runClasses_[c] = (T.RunClasses[c >> 6] >> (c & 63)) & 1u;
  for (int32_t s = 0; s < T.StateCount; ++s) {
    for (int32_t c = 0; c < 256; ++c)
      for (int32_t i = T.TransLow[s]; i <= T.TransHigh[s]; ++i)
        if (T.Transitions[i].Holds(static_cast<uint8_t>(c))) {
          next_[static_cast<size_t>(s) * 256 + static_cast<size_t>(c)] =
              static_cast<int16_t>(T.Transitions[i].NextState);
          break;
        }
    uint32_t step = T.TransHigh[s] < T.TransLow[s] ? kFinal : 0;
    for (int32_t i = T.MarkLow[s]; i <= T.MarkHigh[s]; ++i)
      if (T.MarkRules[i] > LzMaxRules) {
        step |= kBadRule;
        badRules_.emplace_back(s, T.MarkRules[i]);
        break;
      }
    // The matches of a state compete by their order: the first listed wins a tie. Rule
    // numbers below 1 never match.
    uint32_t rule = 0, matches = 0;
    for (int32_t i = T.MatchHigh[s]; i >= T.MatchLow[s]; --i) {
      ++matches;
      if (T.MatchRules[i] >= 1 && T.MatchRules[i] <= LzMaxRules) rule = static_cast<uint32_t>(T.MatchRules[i]);
    }
    steps_[static_cast<size_t>(s)] = step | rule | (std::min<uint32_t>(matches, 0xFFFF) << kMatchesShift);
  }
}

int32_t TLzDenseTransitions::BadRuleNumber(int32_t State) const noexcept {
  for (const auto& [state, rule] : badRules_)
    if (state == State) return rule;
  return 0;
}

// --- TCharArray ---------------------------------------------------------------------------

TCharArray::TCharArray() : capacity_(16383) { MakeRoom(16384); }

void TCharArray::Grow(int32_t Index) {
  // Counts are 32-bit: a line or token beyond that is refused rather than wrapped.
  if (Index < 0 || Index >= INT32_MAX / 2) throw ELzLexerError(u"input buffer overflow");
  while (Index >= capacity_) capacity_ = std::max(capacity_ * 2, 16384);
  data_.resize(static_cast<size_t>(capacity_));
}

// --- TLzCustomLexer -----------------------------------------------------------------------

TLzCustomLexer::TLzCustomLexer() = default;

TLzCustomLexer::~TLzCustomLexer() = default;

void TLzCustomLexer::Reset() {
  ++LineGeneration_;
  ++TextGeneration_;
  LineUnits_ = -1;
  PushBackCount_ = 0;
  StartCondition = 0;
  AtLineStart = 1;
  LastChar = 0;
  TokenLength_ = 0;
  LineNo = 0;
  ColumnNo = 0;
  StopPending_ = false;
}

int32_t TLzCustomLexer::ScanToken() { return 0; }

int32_t TLzCustomLexer::GetToken(TSourceToken&) { return 0; }

void TLzCustomLexer::RuleAction(int32_t) {}

int32_t TLzCustomLexer::EndOfInput() { return 0; }

bool TLzCustomLexer::EndOfStream(TMemoryStream* Stream) const {
  if (!Stream) return true;
  // The first unit is never read, and a lone trailing byte is no unit.
  int64_t pos = std::max<int64_t>(Stream->Position(), 2);
  return pos + 1 >= Stream->Size();
}

void TLzCustomLexer::PushLine() {
  TMemoryStream* Stream = InputStream;
  const uint8_t* mem = Stream->Memory();
  const int64_t size = Stream->Size();
  const int64_t pos = std::max<int64_t>(Stream->Position(), 2);
  // The line runs to the next line feed, which is consumed; a CR stays in the line, before
  // a line feed as before anything else. Whole units only: a lone last byte is none.
  const int64_t limit = pos + ((size - pos) & ~int64_t{1});
  int64_t end = limit;
  for (int64_t from = pos; from < limit;) {
    const auto* hit = static_cast<const uint8_t*>(
        std::memchr(mem + from, 0x0A, static_cast<size_t>(limit - from)));
    if (!hit) break;
    const int64_t at = hit - mem;
    if (((at - pos) & 1) == 0 && mem[at + 1] == 0) {
      end = at;
      break;
    }
    from = at + 1;
  }
  int64_t next = end + 2;
  if (next + 1 >= size) next = size;
  Stream->SetPosition(next);
  ++LineGeneration_;
  const int64_t n = (end - pos) / 2;
  if (n >= INT32_MAX / 4) Fatal(u"input buffer overflow");
  const int32_t units = static_cast<int32_t>(n);
  // Every caller empties the stack first: the line's units lie at indices units .. 1.
  LineStart_ = pos;
  LineUnits_ = PushBackCount_ == 0 ? units : -1;
  PushBackBuffer_.MakeRoom(PushBackCount_ + units + 1);
  char16_t* out = PushBackBuffer_.Data() + PushBackCount_;
  out[0] = kLf;
  const uint8_t* in = mem + pos;
  if constexpr (std::endian::native == std::endian::little) {
    for (int32_t i = 0; i < units; ++i) {
      char16_t u;
      std::memcpy(&u, in + 2 * i, 2);
      out[units - i] = u;
    }
  } else {
    for (int32_t i = 0; i < units; ++i)
      out[units - i] = static_cast<char16_t>(in[2 * i] | (static_cast<unsigned>(in[2 * i + 1]) << 8));
  }
  PushBackCount_ += units + 1;
}

char16_t TLzCustomLexer::GetCharFromLine() {
  if (PushBackCount_ == 0 && !EndOfStream(InputStream)) {
    PushLine();
    ++LineNo;
    ColumnNo = 1;
  }
  if (PushBackCount_ > 0) {
    ++ColumnNo;
    return PushBackBuffer_[--PushBackCount_];
  }
  return 0;
}

void TLzCustomLexer::UngetChar(char16_t C) {
  if (PushBackCount_ == LzMaxPushBack) Fatal(u"input buffer overflow");
  PushBackBuffer_.MakeRoom(PushBackCount_ + 1);
  PushBackBuffer_[PushBackCount_++] = C;
  --ColumnNo;
}

void TLzCustomLexer::Less(int32_t N) {
  N = std::clamp(N, 0, TokenLength_);
  const int32_t back = TokenLength_ - N;
  if (back > 0 && PushBackCount_ + back <= LzMaxPushBack) {
    PushBackBuffer_.MakeRoom(PushBackCount_ + back);
    char16_t* out = PushBackBuffer_.Data() + PushBackCount_;
    const char16_t* token = TokenBuffer_.Data();
    for (int32_t i = TokenLength_ - 1; i >= N; --i) *out++ = token[i];
    PushBackCount_ += back;
    ColumnNo -= back;
  } else {
    // Up to the limit, one character at a time.
    for (int32_t i = TokenLength_ - 1; i >= N; --i) UngetChar(TokenBuffer_[i]);
  }
  TokenLength_ = N;
}

void TLzCustomLexer::GetTokenText(std::u16string& Text) const {
  // Cleared, then appended: the plain copy into the room the text already has, which the
  // general assign (the source might overlap the text) does not take.
  Text.clear();
  Text.append(TokenBuffer_.Data(), static_cast<size_t>(TokenLength_));
}

void TLzCustomLexer::TakePending(int32_t N) {
  N = std::clamp(N, 0, PushBackCount_);
  TokenBuffer_.MakeRoom(N);
  for (int32_t i = 0; i < N; ++i) TokenBuffer_[i] = PushBackBuffer_[PushBackCount_ - 1 - i];
  PushBackCount_ -= N;
  ColumnNo += N;
  TokenLength_ = N;
  LastChar = N > 0 ? TokenBuffer_[N - 1] : 0;
  GetTokenText(MatchText);
}

void TLzCustomLexer::TakeRestOfLine() {
  while (PushBackCount_ > 0) {
    const char16_t c = PushBackBuffer_[PushBackCount_ - 1];
    if (c == kCr || c == kLf || c == 0) break;
    --PushBackCount_;
    ++ColumnNo;
    MatchText.push_back(c);
  }
  if (!MatchText.empty()) LastChar = MatchText.back();
}

char16_t TLzCustomLexer::UnreadAt(int64_t Index) const noexcept {
  if (!InputStream || Index < 0) return 0;
  const int64_t at = std::max<int64_t>(InputStream->Position(), 2) + 2 * Index;
  if (at + 1 >= InputStream->Size()) return 0;
  const uint8_t* m = InputStream->Memory();
  return static_cast<char16_t>(m[at] | (static_cast<unsigned>(m[at + 1]) << 8));
}

template <class TEach>
void TLzCustomLexer::EachToLineFeed(int32_t From, TEach&& Each) const {
  int32_t i = std::min(From, PushBackCount_ - 1);
  for (; i >= 0; --i) {
    const char16_t c = PushBackBuffer_[i];
    if (c == kLf || c == 0) return;
    if (AtLoneCrLineEnd(i)) break;
    if (!Each(c, int64_t{-1})) return;
  }
  if (i < 0 || !Each(kCr, int64_t{-1})) return;
  // The lines not yet read, for as long as each ends in a lone CR; the stream ends each in
  // CR LF.
  const int64_t unread = std::max<int64_t>(InputStream ? InputStream->Position() : 0, 2);
  int32_t line = LineNo + 1;
  for (int64_t k = 0;; ++k) {
    const char16_t c = UnreadAt(k);
    if (c == kLf || c == 0) return;
    const int64_t offset = unread + 2 * k;
    if (c == kCr && UnreadAt(k + 1) == kLf) {
      if (!LoneCrLine(line)) return;
      ++line;
      ++k;
    }
    if (!Each(c, offset)) return;
  }
}

std::u16string TLzCustomLexer::TextToLineFeed(int32_t From, std::vector<TLinePiece>* Pieces) const {
  std::u16string text;
  int64_t next = -1;  // the offset that goes on the last piece
  EachToLineFeed(From, [&](char16_t C, int64_t Offset) {
    if (Pieces && Offset >= 0 && Offset != next) Pieces->push_back({text.size(), Offset});
    next = Offset + 2;
    text.push_back(C);
    return true;
  });
  return text;
}

void TLzCustomLexer::TakeToLineFeed() {
  auto trailing = [](char16_t C) { return C == kCr || C == u' ' || C == u'\t'; };
  // Set while the CRs and blanks being taken are known to have more of the comment after them.
  bool more = false;
  while (PushBackCount_ > 0) {
    const int32_t top = PushBackCount_ - 1;
    const char16_t c = PushBackBuffer_[top];
    if (c == kLf || c == 0) break;
    if (c == kCr && !more) {
      EachToLineFeed(top, [&](char16_t U, int64_t) { return !(more = !trailing(U)); });
      if (!more) break;
    }
    if (AtLoneCrLineEnd(top)) {
      // The comment goes on in the next line: what follows the CR was found there.
      MatchText += u"\r\n";
      PushBackCount_ = 0;
      LineUnits_ = -1;
      if (EndOfStream(InputStream)) break;
      PushLine();
      ++LineNo;
      ColumnNo = 1;
      continue;
    }
    --PushBackCount_;
    ++ColumnNo;
    MatchText.push_back(c);
    if (!trailing(c)) more = false;
  }
  if (!MatchText.empty()) LastChar = MatchText.back();
}

bool TLzCustomLexer::TakeLongRun(const TLzDenseTransitions&) { return false; }

void TLzCustomLexer::NewToken() {
  if (LastChar != 0) AtLineStart = LastChar == kLf ? 1 : 0;
  ScanState = StartCondition + AtLineStart;
  TokenLength_ = 0;
  MatchCount_ = 0;
  DoneFlag = 0;
}

void TLzCustomLexer::MarkRule(int32_t N) {
  if (N > LzMaxRules) Fatal(u"too many rules");
}

bool TLzCustomLexer::DefaultAction() {
  char16_t c = GetChar();
  LastChar = c;
  if (c != 0) {
    PutChar(c);
    return false;
  }
  AtLineStart = 1;
  return true;
}

void TLzCustomLexer::PutChar(char16_t C) {
  if (!EchoStream || C == 0) return;
  auto put = [this](char16_t u) {
    uint8_t b[2] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
    EchoStream->Write(b, 2);
  };
  if (C == kLf) put(kCr);
  put(C);
}

void TLzCustomLexer::Fatal(const std::u16string& Message) {
  // The text ends here: the next scan resets and reports the end of the input.
  StopPending_ = true;
  throw ELzLexerError(Message);
}

int32_t TLzCustomLexer::ScanWithTables(const TLzDenseTransitions& A) {
  using D = TLzDenseTransitions;
  if (StopPending_) {
    Reset();
    return 0;
  }
  const uint32_t* steps = A.Steps();
  for (;;) {
    // A run of operator characters in code: a long one is cut without being scanned again
    // for each of its tokens.
    if (A.RunRule() != 0 && (StartCondition == scInitial || StartCondition == scNormal)) {
      if (PushBackCount_ == 0 && !EndOfStream(InputStream)) UngetChar(GetCharFromLine());
      if (PushBackCount_ > 0 && A.IsRunClass(static_cast<uint8_t>(CharClass(PushBackBuffer_[PushBackCount_ - 1])))) {
        NewToken();
        if (TakeLongRun(A)) {
          if (DoneFlag) return ReturnValue;
          continue;
        }
      }
    }
    NewToken();
    if (ScanState < 0 || ScanState >= A.StateCount()) Fatal(u"invalid start condition");
    // Longest match: the rule of the last state passed that has one, at the length there.
    int32_t rule = 0, ruleLength = 0;
    // The loop works on copies of the counts; the slow paths (a new line, a longer token
    // buffer, an error) store them back first. The characters taken from the push-back
    // stack are counted by where its top stands: ColumnNo holds those up to `counted`, and
    // those taken since `intactTop` still lie above the top, as they were.
    int32_t s = ScanState;
    int32_t length = 0;
    int32_t matches = 0;
    int32_t waiting = PushBackCount_;
    int32_t counted = waiting;
    int32_t intactTop = waiting;
    const char16_t* pending = PushBackBuffer_.Data();
    char16_t* token = TokenBuffer_.Data();
    int32_t room = TokenBuffer_.Capacity();
    auto store = [&] {
      PushBackCount_ = waiting;
      ColumnNo += counted - waiting;
      counted = waiting;
      TokenLength_ = length;
      MatchCount_ = matches;
    };
    for (;;) {
      const uint32_t step = steps[s];
      if (step != 0) {
        if (step & D::kBadRule) {
          store();
          MarkRule(A.BadRuleNumber(s));
        }
        matches += static_cast<int32_t>(step >> D::kMatchesShift);
        if (matches > LzMaxMatches) {
          store();
          Fatal(u"match stack overflow");
        }
        if (step & D::kRuleMask) {
          rule = static_cast<int32_t>(step & D::kRuleMask);
          ruleLength = length;
        }
        if (step & D::kFinal) break;
      }
      char16_t c;
      if (waiting > 0) {
        c = pending[--waiting];
      } else {
        store();
        c = GetCharFromLine();
        // A new line overwrote the stack: of this scan's characters only the one just
        // taken (when it came from the line) lies above the top.
        waiting = PushBackCount_;
        counted = waiting;
        intactTop = c != 0 ? waiting + 1 : waiting;
        pending = PushBackBuffer_.Data();
      }
      if (length + 1 >= room) {
        TokenBuffer_.MakeRoom(length + 1);
        token = TokenBuffer_.Data();
        room = TokenBuffer_.Capacity();
      }
      token[length++] = c;
      const int16_t* row = A.Row(s);
      const int32_t next = row[CharClass(c)];
      if (next < 0) break;
      if (next == s) {
        // A run that stays in this state (a name, blanks, digits, comment text): each
        // character passes the same state, so only the match count grows per character.
        const int32_t from = waiting;
        const int32_t stop = std::max(0, waiting - (room - 1 - length));
        while (waiting > stop) {
          const char16_t d = pending[waiting - 1];
          if (row[CharClass(d)] != s) break;
          token[length++] = d;
          --waiting;
        }
        matches += (from - waiting) * static_cast<int32_t>(step >> D::kMatchesShift);
        if (matches > LzMaxMatches) {
          store();
          Fatal(u"match stack overflow");
        }
      }
      s = next;
    }
    ScanState = s;
    const int32_t keep = rule != 0 ? ruleLength : 0;
    const int32_t back = length - keep;
    if (back <= intactTop - waiting && waiting + back <= LzMaxPushBack) {
      // The characters to read again still lie above the stack's top, as they were taken.
      waiting += back;
      length = keep;
    }
    store();
    if (TokenLength_ != keep) Less(keep);
    if (rule != 0) {
      LastChar = TokenLength_ > 0 ? TokenBuffer_[TokenLength_ - 1] : 0;
      MatchedRule = rule;
      RuleAction(rule);
    } else {
      LastChar = 0;
      if (DefaultAction()) {
        // The end of the input: a literal or comment still open is delivered first.
        int32_t code = EndOfInput();
        if (code != 0) {
          StopPending_ = true;
          OpenAtEnd = true;
          return code;
        }
        if (Wrap()) {
          Reset();
          return 0;
        }
      }
    }
    if (DoneFlag) return ReturnValue;
  }
}

int32_t TLzCustomLexer::FillToken(TSourceToken& Token, int32_t Code, bool BracketIdent, bool SqlVar) {
  Token.TokenCode = Code;
  Token.LineNo = LineNo;
  Token.ColumnNo = ColumnNo;
  if (Code == 0) return 0;
  auto set = [&](TLzTokenType Type, TLzTokenCategory Category) {
    Token.Text = MatchText;
    Token.TokenType = Type;
    Token.Category = Category;
  };
  if (Code == tkLineComment) {
    set(ttLineComment, tcLiteral);
    Token.CommentKind = ckLineComment;
  } else if (Code == tkBlockComment) {
    set(ttBlockComment, tcLiteral);
    Token.CommentKind = ckBlockComment;
  } else if (Code == tkWhitespace) {
    set(ttWhitespace, tcSpace);
  } else if (Code == tkNewline) {
    set(ttNewline, tcSpace);
  } else if (Code == tkBindVar) {
    set(ttBindVar, tcSpace);
  } else if (Code == tkSqlVar && SqlVar) {
    set(ttSqlVar, tcSpace);
  } else if (Code < 255) {
    char16_t c = MatchText.empty() ? static_cast<char16_t>(Code) : MatchText[0];
    TLzTokenType t;
    switch (c) {
      case u';': t = ttSemicolon; break;
      case u':': t = ttColon; break;
      case u',': t = ttComma; break;
      case u'.': t = ttPeriod; break;
      case u'+': t = ttPlus; break;
      case u'-': t = ttMinus; break;
      case u'*': t = ttAsterisk; break;
      case u'/': t = ttSlash; break;
      case u'=': t = ttEqual; break;
      case u'>': t = ttGreater; break;
      case u'<': t = ttLess; break;
      case u'(': t = ttLeftParen; break;
      case u')': t = ttRightParen; break;
      case u'[': t = ttLeftBracket; break;
      case u']': t = ttRightBracket; break;
      case u'@': t = ttAt; break;
      case u'^': t = ttCaret; break;
      case u'$': t = ttDollar; break;
      default: t = ttOtherChar; break;
    }
    Token.Text.assign(1, c);
    Token.TokenType = t;
    Token.Category = tcSymbol;
  } else if (Code == tkOperator) {
    set(ttOperator, tcSymbol);
    int32_t recoded = Code;
    if (MatchText == u"?" && QuestionMarkIdent == 1) recoded = tkIdentifier;
    else if (MatchText == u"<<") recoded = tkDoubleLess;
    else if (MatchText == u">>") recoded = tkDoubleGreater;
    else if (MatchText == u":=") recoded = tkAssign;
    else if (MatchText == u"..") recoded = tkRange;
    Token.TokenCode = recoded;
    return recoded;
  } else if (Code == tkFloat || Code == tkInteger) {
    set(ttNumber, tcLiteral);
  } else if (Code == tkString) {
    set(ttString, tcLiteral);
  } else if (Code == tkIdentifier) {
    TLzTokenType t = ttIdentifier;
    if (!MatchText.empty() && MatchText[0] == u'"') t = ttQuotedIdent;
    else if (BracketIdent && !MatchText.empty() && MatchText[0] == u'[') t = ttBracketIdent;
    set(t, tcIdentifier);
  } else {
    set(ttKeyword, tcKeyword);
  }
  return Code;
}

// --- TLzHeldBreaks ------------------------------------------------------------------------

bool TLzHeldBreaks::Hold(const TLzCustomLexer& Lexer, const TSourceToken& Token) {
  if (Token.TokenCode != tkNewline) return false;
  const auto* sql = dynamic_cast<const TLzSqlLexer*>(&Lexer);
  if (!sql || !sql->InsideLiteral()) return false;
  breaks_.emplace_back(static_cast<size_t>(sql->LiteralLength()), Token.Text.str());
  return true;
}

void TLzHeldBreaks::PutBack(std::u16string& Text) {
  // From the last: each place counts the name's units before the breaks held earlier.
  for (auto it = breaks_.rbegin(); it != breaks_.rend(); ++it)
    Text.insert(std::min(it->first, Text.size()), it->second);
  breaks_.clear();
}

// --- TLzSqlLexer --------------------------------------------------------------------------

void TLzSqlLexer::AppendLiteral(const std::u16string& Text, int32_t N) {
  N = std::clamp<int32_t>(N, 0, static_cast<int32_t>(Text.size()));
  Literal.append(Text, 0, static_cast<size_t>(N));
}

bool TLzSqlLexer::IsOperatorChar(char16_t C) noexcept {
  return std::u16string_view(u"~!@#^&|?$%`").find(C) != std::u16string_view::npos;
}

bool TLzSqlLexer::IsDelimiterChar(char16_t C) noexcept {
  return std::u16string_view(u",()[].;$:+-*/%^<>=").find(C) != std::u16string_view::npos;
}

bool TLzSqlLexer::InLiteralCondition() const noexcept {
  return StartCondition == scQuotedIdent || StartCondition == scString;
}

void TLzSqlLexer::DeliverLiteral(int32_t Code) {
  MatchText = Literal;
  ReturnToken(Code);
}

void TLzSqlLexer::CommentClose() {
  AppendMatch();
  if (CommentLevel > 0) {
    --CommentLevel;
    return;
  }
  SetStartCondition(scNormal);
  DeliverLiteral(tkBlockComment);
}

void TLzSqlLexer::CommentNest() {
  if (!NestedComments()) {
    AppendLiteral(MatchText, 1);
    Less(1);
    return;
  }
  ++CommentLevel;
  AppendMatch();
}

void TLzSqlLexer::CommentOpen() {
  if (InLiteralCondition()) {
    // Content of the open literal; its last character is scanned again.
    const int32_t n = static_cast<int32_t>(MatchText.size()) - 1;
    AppendLiteral(MatchText, n);
    Less(n);
    return;
  }
  CommentLevel = 0;
  SetStartCondition(scComment);
  ClearLiteral();
  Less(2);
  AppendLiteral(u"/*", 2);
}

void TLzSqlLexer::LiteralOpen(int32_t C) {
  // An opening delimiter inside another literal or a comment is content of it: it must
  // not throw away what was gathered.
  if (InLiteralCondition()) return OpenerAsContent();
  if (StartCondition == scComment) return AppendMatch();
  SetStartCondition(C);
  ClearLiteral();
  AppendMatch();
}

void TLzSqlLexer::LiteralClose(int32_t Code) {
  SetStartCondition(scNormal);
  AppendMatch();
  DeliverLiteral(Code);
}

void TLzSqlLexer::NStringOpen() {
  if (StartCondition == scString) {
    // The N is content; the quote is scanned again and closes the string.
    AppendLiteral(MatchText, 1);
    Less(1);
    return;
  }
  LiteralOpen(scString);
}

void TLzSqlLexer::StringOpen() {
  if (InLiteralCondition() || StartCondition == scComment) return LiteralOpen(scString);
  SetStartCondition(scString);
  ClearLiteral();
  AppendMatch();
  // Quote, backslash, quote is a whole string, unless a quote follows: a doubled quote in
  // the string ('\'', '\''x').
  char16_t c1 = GetChar();
  if (c1 == u'\\') {
    char16_t c2 = GetChar();
    if (c2 == u'\'') {
      const char16_t c3 = GetChar();
      UngetChar(c3);
      if (c3 != u'\'') {
        SetStartCondition(scNormal);
        AppendLiteralChar(c1);
        AppendLiteralChar(c2);
        DeliverLiteral(tkString);
        return;
      }
    }
    UngetChar(c2);
  }
  UngetChar(c1);
}

void TLzSqlLexer::ContentLineEnd() {
  char16_t next = GetChar();
  UngetChar(next);
  if (next != kLf) return AppendMatch();
  if (LineMode == 1) {
    // The literal ends with the line; the line break is scanned as its own token.
    int32_t n = static_cast<int32_t>(MatchText.size());
    if (n > 0 && MatchText[static_cast<size_t>(n - 1)] == kCr) --n;
    Less(n);
    SetStartCondition(scNormal);
    AppendLiteral(MatchText, n);
    DeliverLiteral(tkString);
    return;
  }
  GetChar();
  AppendMatch();
  AppendLiteralChar(kLf);
}

void TLzSqlLexer::LineBreakRun() {
  if (LineMode == 1) {
    Less(0);
    SetStartCondition(scNormal);
    DeliverLiteral(tkString);
    return;
  }
  AppendMatch();
}

void TLzSqlLexer::BreakRun() {
  if (InLiteralCondition()) return LineBreakRun();
  ReturnToken(tkNewline);
}

void TLzSqlLexer::NumberWithPoint() {
  if (!MatchText.empty() && MatchText.back() == u'.') {
    char16_t next = GetChar();
    UngetChar(next);
    if (next == u'.') {
      // "1..5": the integer, then the range operator.
      const int32_t n = static_cast<int32_t>(MatchText.size()) - 1;
      Less(n);
      MatchText.resize(static_cast<size_t>(n));
      ReturnToken(tkInteger);
      return;
    }
  }
  ReturnToken(tkFloat);
}

// --- operator runs -----------------------------------------------------------------------

namespace {
constexpr bool IsSign(char16_t C) noexcept { return C == u'+' || C == u'-'; }
constexpr bool IsArithmetic(char16_t C) noexcept {
  return C == u'*' || C == u'+' || C == u'-' || C == u'/' || C == u'<' || C == u'=' || C == u'>';
}
// A run longer than this is read once and cut from what is kept of it; a shorter one is cut
// from the scan loop's match, at a cost bounded by its length.
constexpr int32_t kLongRun = 16;
}  // namespace

// What one read of a run tells, so that every cut of it costs no more than its token: the
// positions below count from the run's first character; the run's character after its last
// (U+0000 when none was read) ends Text.
//
// A long run's facts are kept while its tokens are taken, and found again by where the run
// waits: the line it was read in (LineGeneration, which every line read and every Reset
// changes) and the push-back index of its first character. The index alone is no key: a run
// on a later line can wait at the same index, or overlap the old one, with other characters.
// The answers of ReachesPastRun (LastNotIn) are kept per predicate, keyed by its identity (a
// function's address, or its lambda's type); that assumes the answer depends on each
// character alone, never on the lexer's state or the position. The run a predicate is asked
// about is known by the address of the view it is given (RunOffsetOf): a view of Text that
// ends where Text ends; any other text is read as it stands.
struct TLzSqlLexer::TRunFacts {
  std::u16string Text;
  int32_t Length = 0;
  // Where a long run waits on the push-back stack: the generation it was read in and the
  // stack index of its first character (the key above).
  uint32_t Generation = 0;
  int32_t Top = -1;
  std::vector<int32_t> SameBefore;        // characters right before i equal to it (0..Length)
  std::vector<int32_t> SignsFrom;         // where the signs that end at i start (i + 1: none)
  std::vector<int32_t> PrefixFrom;        // the same for prefix operator characters
  std::vector<int32_t> NextOperatorChar;  // the first IsOperatorChar at or after i
  std::vector<int32_t> NextOpener;        // the first "/*" or "--" at or after i
  // ReachesPastRun: per predicate, the last character of the run it does not take.
  std::vector<std::pair<const void*, int32_t>> LastNotIn;
  // The search for starts: from ScanBase nothing starts before ScanTo, or the start
  // ScanStart is at ScanFound; ClosesPair answered at the positions in PairsAsked.
  int32_t ScanBase = -1, ScanTo = 0, ScanFound = -1;
  TRunStart ScanStart = TRunStart::None;
  std::vector<int32_t> PairsAsked;
  // Per automaton state: for each position, the first one at or after it whose character
  // leaves the state.
  std::vector<std::pair<int32_t, std::vector<int32_t>>> Leaves;

  void Build(const TLzSqlLexer& Lexer) {
    const int32_t n = Length;
    const auto at = [&](int32_t i) { return Text[static_cast<size_t>(i)]; };
    SameBefore.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i)
      if (at(i) == at(i - 1)) SameBefore[static_cast<size_t>(i)] = SameBefore[static_cast<size_t>(i) - 1] + 1;
    SignsFrom.resize(static_cast<size_t>(n));
    PrefixFrom.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      SignsFrom[k] = !IsSign(at(i)) ? i + 1 : i > 0 && IsSign(at(i - 1)) ? SignsFrom[k - 1] : i;
      PrefixFrom[k] = !Lexer.IsPrefixOperatorChar(at(i))                               ? i + 1
                      : i > 0 && Lexer.IsPrefixOperatorChar(at(i - 1)) ? PrefixFrom[k - 1]
                                                                        : i;
    }
    NextOperatorChar.assign(static_cast<size_t>(n) + 1, n);
    NextOpener.assign(static_cast<size_t>(n) + 1, n);
    for (int32_t i = n - 1; i >= 0; --i) {
      const size_t k = static_cast<size_t>(i);
      NextOperatorChar[k] = IsOperatorChar(at(i)) ? i : NextOperatorChar[k + 1];
      const bool opener = i + 1 < n && ((at(i) == u'/' && at(i + 1) == u'*') || (at(i) == u'-' && at(i + 1) == u'-'));
      NextOpener[k] = opener ? i : NextOpener[k + 1];
    }
    LastNotIn.clear();
    ScanBase = -1;
    ScanTo = 0;
    ScanFound = -1;
    PairsAsked.clear();
    Leaves.clear();
  }

  // The first position at or after From whose character the automaton state State does not
  // keep in State; Length when the run ends first.
  int32_t Leaving(const TLzDenseTransitions& A, int32_t State, int32_t From) {
    auto it = std::find_if(Leaves.begin(), Leaves.end(), [&](const auto& e) { return e.first == State; });
    if (it == Leaves.end()) {
      std::vector<int32_t> v(static_cast<size_t>(Length) + 1, Length);
      for (int32_t i = Length - 1; i >= 0; --i)
        v[static_cast<size_t>(i)] = A.Next(State, static_cast<uint8_t>(CharClass(Text[static_cast<size_t>(i)]))) == State
                                        ? v[static_cast<size_t>(i) + 1]
                                        : i;
      Leaves.emplace_back(State, std::move(v));
      it = Leaves.end() - 1;
    }
    return it->second[static_cast<size_t>(From)];
  }
};

// How a run is cut: its first token's length, and what that token is.
struct TLzSqlLexer::TRunCut {
  enum TKind : uint8_t { Char, Operator, CommentOpener, Dashes } Kind;
  int32_t Length;
};

TLzSqlLexer::TLzSqlLexer() : longRun_(std::make_unique<TRunFacts>()), shortRun_(std::make_unique<TRunFacts>()) {}

TLzSqlLexer::~TLzSqlLexer() = default;

void TLzSqlLexer::OperatorRun(char16_t VarSign, bool SplitAtSign, bool MoneySign) {
  const bool taken = longRunOffset_ >= 0;
  TRunFacts& facts = taken ? *longRun_ : *shortRun_;
  if (!taken) {
    // The scan loop's match is the run up to its end; the character after it is peeked.
    facts.Text = MatchText;
    facts.Length = static_cast<int32_t>(MatchText.size());
    char16_t next = 0;
    if (facts.Length >= 2) {
      next = GetChar();
      UngetChar(next);
    }
    facts.Text.push_back(next);
    facts.Build(*this);
  }
  cutFacts_ = &facts;
  struct Done {
    TRunFacts*& Facts;
    ~Done() { Facts = nullptr; }
  } done{cutFacts_};
  const TRunCut cut = CutRun(facts, taken ? longRunOffset_ : 0, VarSign, SplitAtSign, MoneySign);
  if (taken) {
    TakePending(cut.Length);
  } else if (cut.Length < static_cast<int32_t>(MatchText.size())) {
    Less(cut.Length);
    MatchText.resize(static_cast<size_t>(cut.Length));
  }
  switch (cut.Kind) {
    case TRunCut::Char: return ReturnChar(MatchText[0]);
    case TRunCut::Operator: return ReturnToken(tkOperator);
    case TRunCut::CommentOpener: return CommentOpen();
    case TRunCut::Dashes: return DashesInRun();
  }
}

TLzSqlLexer::TRunCut TLzSqlLexer::CutRun(TRunFacts& F, int32_t Base, char16_t VarSign, bool SplitAtSign,
                                         bool MoneySign) {
  const int32_t n = F.Length;
  const int32_t len = n - Base;
  auto M = [&](int32_t i) { return F.Text[static_cast<size_t>(Base + i)]; };
  const char16_t next = len >= 2 ? F.Text[static_cast<size_t>(n)] : u'\0';
  int32_t L = len;
  // Whether an operand starts where the run, as cut so far, ends.
  bool operandAfter = false;
  // A comment opener starts the next token; at the run's start it opens its comment.
  const int32_t opener = F.NextOpener[static_cast<size_t>(Base)];
  if (opener == Base) return {M(0) == u'/' ? TRunCut::CommentOpener : TRunCut::Dashes, 2};
  if (opener < n) L = opener - Base;
  // "=$5", "-$.5", "=$-5": the money constant starts the next token. Digits end the run, so
  // the constant's '$' can only be followed by a sign, a point or both within it.
  if (MoneySign && L == len && len >= 2 && IsDigit(next)) {
    int32_t at = len - 1;
    if (M(at) == u'.') --at;
    if (at > 0 && IsSign(M(at))) --at;
    if (at > 0 && M(at) == u'$') {
      L = at;
      operandAfter = true;
    }
  }
  // A variable, name or number written against the run starts its own token, and so does
  // a sign right before a variable: "a%@b", "b=-@v", "'a'||:x", "a=#t.c", "a*.5".
  if (L >= 2) {
    TRunStart start = TRunStart::None;
    const int32_t at = FirstRunStart(F, Base, Base + L, start) - Base;
    if (at < L) {
      const char16_t before = M(at - 1);
      L = start == TRunStart::Variable && at >= 2 && (IsSign(before) || before == u'~') ? at - 1 : at;
      operandAfter = true;
    }
  }
  if (L == len) {
    // No operator character comes after a run: a name, a number, a parenthesis, a string or
    // a quoted name is an operand.
    operandAfter = (IsNameLetter(next) && next != u'\u2028') || IsDigit(next) ||
                   (next != 0 && std::u16string_view(u"('\"[`").find(next) != std::u16string_view::npos);
  }
  // A prefix operator ('~'; '!' where it is one) at the end of the run, before an operand,
  // belongs to the operand: "flags=~flags", "b=~~c", "a<>~(x)", "a=~-1". No dialect has an
  // operator that ends in one, so what stands before it is an operator of its own; of prefix
  // operators that open the run the first stands alone ("~~c"), and a single one keeps the
  // signs after it as a trailing sign stays after any other operator character ("~-1").
  if (operandAfter && L >= 2) {
    const int32_t end = Base + L;
    const int32_t signs = std::max(Base, F.SignsFrom[static_cast<size_t>(end - 1)]);
    const int32_t prefix = signs > Base ? std::max(Base, F.PrefixFrom[static_cast<size_t>(signs - 1)]) : signs;
    if (prefix > Base && prefix < signs) L = prefix - Base;
    else if (prefix == Base && signs - Base >= 2) L = 1;
  }
  // A trailing sign is split off unless the run starts with an operator character.
  if (L > 1 && IsSign(M(L - 1)) && F.NextOperatorChar[static_cast<size_t>(Base)] - Base >= L - 1)
    L = std::max(1, F.SignsFrom[static_cast<size_t>(Base + L - 1)] - Base);
  const char16_t first = M(0);
  if (L == 1 && (IsDelimiterChar(first) || first == u'@')) return {TRunCut::Char, 1};
  // A doubled variable sign after an operator starts the next token as a single one does,
  // so x=@@ROWCOUNT and a=&&v keep their variables.
  if (L >= 3 && IsArithmetic(M(L - 3)) && M(L - 2) == VarSign && M(L - 1) == VarSign)
    return {L - 2 == 1 ? TRunCut::Char : TRunCut::Operator, L - 2};
  for (char16_t sign : {u':', VarSign})
    if (L >= 2 && IsArithmetic(M(L - 2)) && M(L - 1) == sign) return {L - 1 == 1 ? TRunCut::Char : TRunCut::Operator, L - 1};
  if (L == 2 && first == u'.' && M(1) == u'*') return {TRunCut::Char, 1};
  if (SplitAtSign && L >= 2 && first == u'@') return {TRunCut::Char, 1};
  return {TRunCut::Operator, L};
}

int32_t TLzSqlLexer::FirstRunStart(TRunFacts& F, int32_t Base, int32_t Bound, TRunStart& Start) {
  // What an earlier search of this run found holds for a later base, but where ClosesPair
  // counted back past the new base.
  bool reuse = F.ScanBase >= 0 && Base >= F.ScanBase && Base < (F.ScanFound >= 0 ? F.ScanFound : F.ScanTo);
  for (size_t i = 0; reuse && i < F.PairsAsked.size(); ++i) {
    const int32_t p = F.PairsAsked[i];
    if (p > Base && F.SameBefore[static_cast<size_t>(p)] > p - Base) reuse = false;
  }
  if (reuse && F.ScanFound >= 0) {
    Start = F.ScanStart;
    return F.ScanFound < Bound ? F.ScanFound : Bound;
  }
  if (!reuse) {
    F.ScanTo = Base + 1;
    F.ScanFound = -1;
    F.PairsAsked.clear();
  }
  F.ScanBase = Base;
  const std::u16string_view text = std::u16string_view(F.Text).substr(static_cast<size_t>(Base));
  for (int32_t p = std::max(F.ScanTo, Base + 1); p < Bound; ++p) {
    const TRunStart start = RunStartAt(text, static_cast<size_t>(p - Base));
    F.ScanTo = p + 1;
    if (start != TRunStart::None) {
      F.ScanFound = p;
      F.ScanStart = Start = start;
      return p;
    }
  }
  return Bound;
}

bool TLzSqlLexer::WalkRun(const TLzDenseTransitions& A, TRunFacts& F, int32_t From, int32_t& Rule,
                          int32_t& Length) const {
  using D = TLzDenseTransitions;
  const uint32_t* steps = A.Steps();
  int32_t s = ScanState;
  int32_t i = From;
  Rule = 0;
  Length = 0;
  for (;;) {
    const uint32_t step = steps[s];
    if (step & D::kBadRule) return false;
    if (step & D::kRuleMask) {
      Rule = static_cast<int32_t>(step & D::kRuleMask);
      Length = i - From;
    }
    if (step & D::kFinal) return true;
    if (i < F.Length) {
      // The characters that keep this state: its rule, if any, matches up to their end.
      const int32_t j = F.Leaving(A, s, i);
      if (j > i) {
        i = j;
        if (step & D::kRuleMask) Length = i - From;
      }
    }
    // Past the run the characters wait on the stack below it.
    char16_t c;
    if (i <= F.Length) {
      c = F.Text[static_cast<size_t>(i)];
    } else {
      const int32_t index = F.Top - i;
      if (index < 0) return false;
      c = PendingAt(index);
    }
    if (c == 0) return true;
    const int32_t next = A.Next(s, static_cast<uint8_t>(CharClass(c)));
    if (next < 0) return true;
    s = next;
    ++i;
  }
}

bool TLzSqlLexer::TakeLongRun(const TLzDenseTransitions& A) {
  const int32_t q = PushBackCount() - 1;
  TRunFacts& F = *longRun_;
  auto isRun = [&](int32_t index) {
    return index >= 0 && A.IsRunClass(static_cast<uint8_t>(CharClass(PendingAt(index))));
  };
  int32_t from;
  if (F.Generation == LineGeneration() && F.Top >= q && F.Top - q < F.Length) {
    from = F.Top - q;
  } else {
    int32_t n = 0;
    while (n <= kLongRun && isRun(q - n)) ++n;
    if (n <= kLongRun) return false;
    while (isRun(q - n)) ++n;
    // The character after the run must be waiting too.
    if (q - n < 0) return false;
    F.Text.clear();
    for (int32_t i = 0; i <= n; ++i) F.Text.push_back(PendingAt(q - i));
    F.Length = n;
    F.Generation = LineGeneration();
    F.Top = q;
    F.Build(*this);
    from = 0;
  }
  if (F.Length - from <= kLongRun) return false;
  // Another rule may take these characters (a comment, or a name or variable that goes on
  // past the run); then the scan loop does.
  int32_t rule = 0, length = 0;
  if (!WalkRun(A, F, from, rule, length) || rule != A.RunRule() || length != F.Length - from) return false;
  longRunOffset_ = from;
  struct Done {
    int32_t& Offset;
    ~Done() { Offset = -1; }
  } done{longRunOffset_};
  MatchedRule = rule;
  RuleAction(rule);
  return true;
}

void TLzSqlLexer::DashesInRun() {
  TakeRestOfLine();
  ReturnToken(tkLineComment);
}

bool TLzSqlLexer::IsPrefixOperatorChar(char16_t C) const noexcept { return C == u'~'; }

TLzSqlLexer::TRunStart TLzSqlLexer::RunStartAt(std::u16string_view Text, size_t At) const {
  return NumberStartsAt(Text, At) ? TRunStart::Token : TRunStart::None;
}

bool TLzSqlLexer::NumberStartsAt(std::u16string_view Text, size_t At) const {
  return At + 1 < Text.size() && Text[At] == u'.' && Text[At + 1] >= u'0' && Text[At + 1] <= u'9' &&
         !ClosesPair(Text, At);
}

bool TLzSqlLexer::ClosesPair(std::u16string_view Text, size_t At) const {
  size_t same = 0;
  const int32_t base = RunOffsetOf(Text);
  if (base >= 0) {
    const int32_t p = base + static_cast<int32_t>(At);
    same = std::min(static_cast<size_t>(cutFacts_->SameBefore[static_cast<size_t>(p)]), At);
    cutFacts_->PairsAsked.push_back(p);
  } else {
    while (same < At && Text[At - same - 1] == Text[At]) ++same;
  }
  return same % 2 == 1;
}

int32_t TLzSqlLexer::RunOffsetOf(std::u16string_view Text) const noexcept {
  if (!cutFacts_) return -1;
  const auto from = reinterpret_cast<uintptr_t>(cutFacts_->Text.data());
  const auto end = from + cutFacts_->Text.size() * sizeof(char16_t);
  const auto at = reinterpret_cast<uintptr_t>(Text.data());
  if (at < from || at + Text.size() * sizeof(char16_t) != end) return -1;
  return static_cast<int32_t>((at - from) / sizeof(char16_t));
}

std::u16string_view TLzSqlLexer::RunChars() const noexcept {
  return std::u16string_view(cutFacts_->Text).substr(0, static_cast<size_t>(cutFacts_->Length));
}

bool TLzSqlLexer::CachedLastNotIn(const void* Key, int32_t& Last) const {
  for (const auto& [key, last] : cutFacts_->LastNotIn)
    if (key == Key) {
      Last = last;
      return true;
    }
  return false;
}

void TLzSqlLexer::CacheLastNotIn(const void* Key, int32_t Last) const { cutFacts_->LastNotIn.emplace_back(Key, Last); }

int32_t TLzSqlLexer::EndOfInput() {
  int32_t code = 0;
  if (StartCondition == scComment) code = tkBlockComment;
  else if (StartCondition == scString) code = tkString;
  else if (InLiteralCondition()) code = tkIdentifier;
  if (code == 0) return 0;
  SetStartCondition(scNormal);
  MatchText = Literal;
  ClearLiteral();
  return code;
}

}  // namespace qs
