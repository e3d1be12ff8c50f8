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
    : next_(static_cast<size_t>(std::max(T.StateCount, 0)) * 256, -1),
      steps_(static_cast<size_t>(std::max(T.StateCount, 0)), 0) {
  static_assert(LzMaxRules <= kRuleMask);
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
  const int64_t n = (end - pos) / 2;
  if (n >= INT32_MAX / 4) Fatal(u"input buffer overflow");
  const int32_t units = static_cast<int32_t>(n);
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
  ++CommentLevel;
  Less(2);
  AppendLiteral(u"/*", 2);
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
  // Quote, backslash, quote is a whole string.
  char16_t c1 = GetChar();
  if (c1 == u'\\') {
    char16_t c2 = GetChar();
    if (c2 == u'\'') {
      SetStartCondition(scNormal);
      AppendLiteralChar(c1);
      AppendLiteralChar(c2);
      DeliverLiteral(tkString);
      return;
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

void TLzSqlLexer::OperatorRun(char16_t VarSign, bool SplitAtSign, bool MoneySign) {
  std::u16string& M = MatchText;
  if (StartCondition == scComment) {
    size_t p = M.find(u"*/");
    if (p == std::u16string::npos) {
      // Comment text up to a nested opener, all at once: taken a character at a time, the
      // rest of the run would be scanned again for each one.
      const size_t nest = M.find(u"/*");
      const int32_t k = nest == std::u16string::npos ? static_cast<int32_t>(M.size())
                                                     : std::max<int32_t>(static_cast<int32_t>(nest), 1);
      AppendLiteral(M, k);
      Less(k);
      return;
    }
    const int32_t k = static_cast<int32_t>(p) + 2;
    AppendLiteral(M, k);
    Less(k);
    if (CommentLevel > 0) {
      --CommentLevel;
      return;
    }
    SetStartCondition(scNormal);
    DeliverLiteral(tkBlockComment);
    return;
  }
  if (InLiteralCondition()) return OpenerAsContent();

  auto keep = [&](int32_t n) {
    Less(n);
    M.resize(static_cast<size_t>(n));
  };
  const int32_t len = static_cast<int32_t>(M.size());
  int32_t L = len;
  // The character after the run (U+0000 at the end); only a run of two or more is cut.
  char16_t next = 0;
  if (len >= 2) {
    next = GetChar();
    UngetChar(next);
  }
  // Whether an operand starts where the run, as cut so far, ends.
  bool operandAfter = false;
  // A comment opener starts the next token.
  size_t first = std::min(M.find(u"/*"), M.find(u"--"));
  if (first != std::u16string::npos) L = static_cast<int32_t>(first);
  if (L < 1) L = 1;
  // "=$5", "-$.5", "=$-5": the money constant starts the next token. Digits end the run, so
  // the constant's '$' can only be followed by a sign, a point or both within it.
  if (MoneySign && L == len && len >= 2) {
    if (next >= u'0' && next <= u'9') {
      int32_t at = len - 1;
      if (M[static_cast<size_t>(at)] == u'.') --at;
      if (at > 0 && (M[static_cast<size_t>(at)] == u'+' || M[static_cast<size_t>(at)] == u'-')) --at;
      if (at > 0 && M[static_cast<size_t>(at)] == u'$') {
        L = at;
        operandAfter = true;
      }
    }
  }
  // A variable, name or number written against the run starts its own token, and so does
  // a sign right before a variable: "a%@b", "b=-@v", "'a'||:x", "a=#t.c", "a*.5".
  if (L >= 2) {
    M.push_back(next);
    for (int32_t at = 1; at < L; ++at) {
      const TRunStart start = RunStartAt(M, static_cast<size_t>(at));
      if (start == TRunStart::None) continue;
      const char16_t before = M[static_cast<size_t>(at - 1)];
      L = start == TRunStart::Variable && at >= 2 && (before == u'+' || before == u'-' || before == u'~')
              ? at - 1
              : at;
      operandAfter = true;
      break;
    }
    M.pop_back();
  }
  if (L == len) {
    // No operator character comes after a run: a name, a number, a parenthesis, a string or
    // a quoted name is an operand.
    operandAfter = (IsNameLetter(next) && next != u'\u2028') || IsDigit(next) ||
                   std::u16string_view(u"('\"[`").find(next) != std::u16string_view::npos;
  }
  // A prefix operator ('~'; '!' where it is one) at the end of the run, before an operand,
  // belongs to the operand: "flags=~flags", "b=~~c", "a<>~(x)", "a=~-1". No dialect has an
  // operator that ends in one, so what stands before it is an operator of its own; of prefix
  // operators that open the run the first stands alone ("~~c"), and a single one keeps the
  // signs after it as a trailing sign stays after any other operator character ("~-1").
  if (operandAfter && L >= 2) {
    auto at = [&](int32_t i) { return M[static_cast<size_t>(i)]; };
    int32_t signs = L;
    while (signs > 0 && (at(signs - 1) == u'+' || at(signs - 1) == u'-')) --signs;
    int32_t prefix = signs;
    while (prefix > 0 && IsPrefixOperatorChar(at(prefix - 1))) --prefix;
    if (prefix > 0 && prefix < signs) L = prefix;
    else if (prefix == 0 && signs >= 2) L = 1;
  }
  // A trailing sign is split off unless the run starts with an operator character.
  auto anyOperatorChar = [&](int32_t upTo) {
    for (int32_t i = 0; i < upTo; ++i)
      if (IsOperatorChar(M[static_cast<size_t>(i)])) return true;
    return false;
  };
  while (L > 1 && (M[static_cast<size_t>(L - 1)] == u'+' || M[static_cast<size_t>(L - 1)] == u'-') &&
         !anyOperatorChar(L - 1))
    --L;
  if (L < len) keep(L);
  if (L == 1 && (IsDelimiterChar(M[0]) || M[0] == u'@')) return ReturnChar(M[0]);
  auto isArith = [](char16_t c) { return std::u16string_view(u"*+-/<=>").find(c) != std::u16string_view::npos; };
  // A doubled variable sign after an operator starts the next token as a single one does,
  // so x=@@ROWCOUNT and a=&&v keep their variables.
  if (L >= 3 && isArith(M[static_cast<size_t>(L - 3)]) && M[static_cast<size_t>(L - 2)] == VarSign &&
      M[static_cast<size_t>(L - 1)] == VarSign) {
    keep(L - 2);
    if (L - 2 == 1) return ReturnChar(M[0]);
    return ReturnToken(tkOperator);
  }
  for (char16_t sign : {u':', VarSign}) {
    if (L >= 2 && isArith(M[static_cast<size_t>(L - 2)]) && M[static_cast<size_t>(L - 1)] == sign) {
      keep(L - 1);
      if (L - 1 == 1) return ReturnChar(M[0]);
      return ReturnToken(tkOperator);
    }
  }
  if (L == 2 && M == u".*") {
    keep(1);
    return ReturnChar(u'.');
  }
  if (SplitAtSign && L >= 2 && M[0] == u'@') {
    keep(1);
    return ReturnChar(u'@');
  }
  ReturnToken(tkOperator);
}

bool TLzSqlLexer::IsPrefixOperatorChar(char16_t C) const noexcept { return C == u'~'; }

TLzSqlLexer::TRunStart TLzSqlLexer::RunStartAt(std::u16string_view Text, size_t At) const {
  return NumberStartsAt(Text, At) ? TRunStart::Token : TRunStart::None;
}

bool TLzSqlLexer::NumberStartsAt(std::u16string_view Text, size_t At) noexcept {
  return At + 1 < Text.size() && Text[At] == u'.' && Text[At + 1] >= u'0' && Text[At + 1] <= u'9' &&
         !ClosesPair(Text, At);
}

bool TLzSqlLexer::ClosesPair(std::u16string_view Text, size_t At) noexcept {
  size_t same = 0;
  while (same < At && Text[At - same - 1] == Text[At]) ++same;
  return same % 2 == 1;
}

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
