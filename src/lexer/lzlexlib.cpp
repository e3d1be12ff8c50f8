#include "lexer/lzlexlib.h"

#include <algorithm>
#include <climits>

#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "rtl/memorystream.h"

namespace qs {

namespace {
constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';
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

size_t TLzKeywordIndex::Hash(std::u16string_view Text) noexcept {
  uint64_t h = 14695981039346656037ull;
  for (char16_t c : Text) h = (h ^ FoldUnit(c)) * 1099511628211ull;
  return static_cast<size_t>(h ^ (h >> 29));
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
    : next_(static_cast<size_t>(std::max(T.StateCount, 0)) * 256, -1) {
  for (int32_t s = 0; s < T.StateCount; ++s)
    for (int32_t c = 0; c < 256; ++c)
      for (int32_t i = T.TransLow[s]; i <= T.TransHigh[s]; ++i)
        if (T.Transitions[i].Holds(static_cast<uint8_t>(c))) {
          next_[static_cast<size_t>(s) * 256 + static_cast<size_t>(c)] = T.Transitions[i].NextState;
          break;
        }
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

TLzCustomLexer::TLzCustomLexer()
    : MatchStack_(256, 0), RuleMarks_(static_cast<size_t>(LzMaxRules) + 1, 0) {}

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

bool TLzCustomLexer::ReadLine(TMemoryStream* Stream, std::u16string& Line) {
  Line.clear();
  if (!Stream) return false;
  const uint8_t* mem = Stream->Memory();
  const int64_t size = Stream->Size();
  int64_t pos = std::max<int64_t>(Stream->Position(), 2);
  // The line runs to the next line feed, which is consumed; a CR stays in the line, before
  // a line feed as before anything else. Whole units only: a lone last byte is none.
  int64_t end = pos;
  while (end + 1 < size && (mem[end] != 0x0A || mem[end + 1] != 0)) end += 2;
  if (end > pos) {
    Line.resize(static_cast<size_t>((end - pos) / 2));
    char16_t* out = Line.data();
    for (int64_t p = pos; p < end; p += 2)
      *out++ = static_cast<char16_t>(mem[p] | (static_cast<unsigned>(mem[p + 1]) << 8));
  }
  pos = end + 2;
  if (pos + 1 >= size) pos = size;
  Stream->SetPosition(pos);
  return true;
}

char16_t TLzCustomLexer::GetCharFromLine() {
  if (PushBackCount_ == 0 && !EndOfStream(InputStream)) {
    ReadLine(InputStream, LineText);
    ++LineNo;
    ColumnNo = 1;
    if (LineText.size() >= static_cast<size_t>(INT32_MAX / 4)) Fatal(u"input buffer overflow");
    const int32_t n = static_cast<int32_t>(LineText.size());
    PushBackBuffer_.MakeRoom(PushBackCount_ + n + 1);
    // A stack: the line feed first, then the characters from the last to the first.
    PushBackBuffer_[PushBackCount_++] = kLf;
    for (int32_t i = n - 1; i >= 0; --i) PushBackBuffer_[PushBackCount_++] = LineText[static_cast<size_t>(i)];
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
  for (int32_t i = TokenLength_ - 1; i >= N; --i) UngetChar(TokenBuffer_[i]);
  TokenLength_ = N;
}

void TLzCustomLexer::ReturnToken(int32_t Code) {
  ReturnValue = Code;
  DoneFlag = 1;
}

void TLzCustomLexer::ReturnChar(char16_t C) {
  ReturnValue = static_cast<int32_t>(C);
  DoneFlag = 1;
}

void TLzCustomLexer::GetTokenText(std::u16string& Text) const {
  Text.assign(TokenBuffer_.Data(), static_cast<size_t>(TokenLength_));
}

void TLzCustomLexer::NewToken() {
  if (LastChar != 0) AtLineStart = LastChar == kLf ? 1 : 0;
  ScanState = StartCondition + AtLineStart;
  TokenLength_ = 0;
  MatchCount_ = 0;
  DoneFlag = 0;
}

void TLzCustomLexer::ScanChar() {
  CurrentChar = GetChar();
  TokenBuffer_.MakeRoom(TokenLength_ + 1);
  TokenBuffer_[TokenLength_++] = CurrentChar;
}

void TLzCustomLexer::MarkRule(int32_t N) {
  if (N > LzMaxRules) Fatal(u"too many rules");
  if (N >= 1) RuleMarks_[static_cast<size_t>(N)] = TokenLength_;
}

void TLzCustomLexer::PushMatch(int32_t N) {
  if (MatchCount_ >= LzMaxMatches) Fatal(u"match stack overflow");
  // The stack grows up to its limit as a long token needs it: filled in advance it would
  // make every lexer, and so every facade, expensive to create.
  if (static_cast<size_t>(MatchCount_) >= MatchStack_.size())
    MatchStack_.resize(std::min(MatchStack_.size() * 2, static_cast<size_t>(LzMaxMatches)));
  MatchStack_[static_cast<size_t>(MatchCount_++)] = N;
}

bool TLzCustomLexer::FindMatch(int32_t& Rule) {
  RejectFlag = 0;
  auto marked = [this](int32_t r) {
    return r >= 1 && r <= LzMaxRules && RuleMarks_[static_cast<size_t>(r)] != 0;
  };
  while (MatchCount_ > 0 && !marked(MatchStack_[static_cast<size_t>(MatchCount_ - 1)])) --MatchCount_;
  if (MatchCount_ > 0) {
    Rule = MatchStack_[static_cast<size_t>(MatchCount_ - 1)];
    Less(RuleMarks_[static_cast<size_t>(Rule)]);
    RuleMarks_[static_cast<size_t>(Rule)] = 0;
    LastChar = TokenLength_ > 0 ? TokenBuffer_[TokenLength_ - 1] : 0;
    return true;
  }
  Less(0);
  LastChar = 0;
  return false;
}

bool TLzCustomLexer::DefaultAction() {
  RejectFlag = 0;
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

int32_t TLzCustomLexer::ScanWithTables(const TLzLexTables& T, const TLzDenseTransitions* Dense) {
  if (StopPending_) {
    Reset();
    return 0;
  }
  for (;;) {
    NewToken();
    if (ScanState < 0 || ScanState >= T.StateCount) Fatal(u"invalid start condition");
    for (;;) {
      const int32_t s = ScanState;
      for (int32_t i = T.MarkLow[s]; i <= T.MarkHigh[s]; ++i) MarkRule(T.MarkRules[i]);
      for (int32_t i = T.MatchHigh[s]; i >= T.MatchLow[s]; --i) PushMatch(T.MatchRules[i]);
      if (T.TransHigh[s] < T.TransLow[s]) break;
      ScanChar();
      ClassifyChar();
      int32_t next = -1;
      if (Dense) {
        next = Dense->Next(s, CharClass);
      } else {
        for (int32_t i = T.TransLow[s]; i <= T.TransHigh[s]; ++i)
          if (T.Transitions[i].Holds(CharClass)) {
            next = T.Transitions[i].NextState;
            break;
          }
      }
      if (next < 0) break;
      ScanState = next;
    }
    int32_t rule = 0;
    if (FindMatch(rule)) {
      MatchedRule = rule;
      RuleAction(rule);
    } else if (DefaultAction()) {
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

void TLzSqlLexer::LineComment() {
  if (InLiteralCondition() || StartCondition == scComment) {
    AppendLiteral(MatchText, 1);
    Less(1);
    return;
  }
  ReturnToken(tkLineComment);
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

void TLzSqlLexer::OperatorRun(char16_t VarSign, bool SplitAtSign) {
  std::u16string& M = MatchText;
  if (StartCondition == scComment) {
    size_t p = M.find(u"*/");
    if (p == std::u16string::npos) {
      AppendLiteral(M, 1);
      Less(1);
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
  // A comment opener starts the next token.
  size_t first = std::min(M.find(u"/*"), M.find(u"--"));
  if (first != std::u16string::npos) L = static_cast<int32_t>(first);
  if (L < 1) L = 1;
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
