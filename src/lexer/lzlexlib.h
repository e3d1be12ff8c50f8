// The runtime shared by the generated dialect lexers: line reading from a UTF-16 memory
// stream, the push-back and token buffers, the table-driven scan loop (longest match, the
// earliest rule wins a tie), start conditions, line and column counting, and the mapping of
// a token code to the kind, category and comment kind of a source token.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rtl/exceptions.h"

namespace qs {

class TMemoryStream;
class TSourceToken;
struct TRWord;

// A fixed limit of the lexer was reached; the tokenizing of the text ends.
QS_DECLARE_EXCEPTION(ELzLexerError, Exception);

// Fixed limits of the scanner.
inline constexpr int32_t LzMaxPushBack = 655360;   // characters waiting to be read again
inline constexpr int32_t LzMaxRules = 5120;        // rule numbers that can be marked
inline constexpr int32_t LzMaxMatches = 204800;    // matches pushed while scanning one token

// Start conditions every dialect shares; a dialect may add more (even numbers).
inline constexpr int32_t scInitial = 0;
inline constexpr int32_t scNormal = 2;
inline constexpr int32_t scComment = 4;
inline constexpr int32_t scQuotedIdent = 6;
inline constexpr int32_t scString = 8;

// One transition of an automaton state: the set of character classes (a 256-bit set) that
// leads to NextState.
struct TLzLexTransition {
  uint64_t Classes[4];
  int32_t NextState;

  bool Holds(uint8_t Class) const noexcept { return (Classes[Class >> 6] >> (Class & 63)) & 1u; }
};

// The automaton of one dialect, generated from its rule table. The flat arrays are indexed
// from 0; for each state (from 0) the Low/High arrays give its inclusive slice of a flat
// array, empty when High < Low. State c is the start state of start condition c, and c + 1
// the one used at the start of a line.
struct TLzLexTables {
  int32_t StateCount;
  int32_t RuleCount;
  const int32_t* MarkRules;
  const int32_t* MatchRules;
  const TLzLexTransition* Transitions;
  const int32_t* MarkLow;
  const int32_t* MarkHigh;
  const int32_t* MatchLow;
  const int32_t* MatchHigh;
  const int32_t* TransLow;
  const int32_t* TransHigh;
  // The rule that matches a run of operator characters (0: none) and, as a 256-bit set, the
  // classes of those characters.
  int32_t RunRule;
  const uint64_t* RunClasses;
};

// The automaton of a dialect in the form the scan loop reads: for every state and character
// class the state the first transition that holds the class leads to (-1 for none), and per
// state what scanning it needs. A dialect makes it once from its tables (as lexgen writes
// them: a state marks exactly the rules it matches).
class TLzDenseTransitions {
public:
  // What scanning a state needs, in one word: the rule a match ending there takes (the
  // first listed; 0: none) in the low bits, the matches it pushes in the high half.
  static constexpr uint32_t kRuleMask = 0x1FFF;   // rule numbers up to LzMaxRules
  static constexpr uint32_t kFinal = 0x2000;      // no transitions: the scan ends there
  static constexpr uint32_t kBadRule = 0x4000;    // lists a rule number beyond LzMaxRules
  static constexpr int kMatchesShift = 16;

  explicit TLzDenseTransitions(const TLzLexTables& Tables);
  int32_t StateCount() const noexcept { return static_cast<int32_t>(steps_.size()); }
  // The state's row: the next state per character class.
  const int16_t* Row(int32_t State) const noexcept { return next_.data() + static_cast<size_t>(State) * 256; }
  int32_t Next(int32_t State, uint8_t Class) const noexcept { return Row(State)[Class]; }
  const uint32_t* Steps() const noexcept { return steps_.data(); }
  // The first rule number beyond LzMaxRules that State lists.
  int32_t BadRuleNumber(int32_t State) const noexcept;
  // The rule of operator runs (0: none) and whether a character class is one of theirs.
  int32_t RunRule() const noexcept { return runRule_; }
  bool IsRunClass(uint8_t Class) const noexcept { return runClasses_[Class] != 0; }

private:
  int32_t runRule_ = 0;
  std::vector<uint8_t> runClasses_;
  std::vector<int16_t> next_;
  std::vector<uint32_t> steps_;
  std::vector<std::pair<int32_t, int32_t>> badRules_;  // state, its first rule beyond the limit
};

// The comparison a keyword list is sorted by (LzCompareText or LzWideCompareText).
using TLzKeywordCompare = int32_t (*)(std::u16string_view, std::u16string_view);

// Binary search of a dialect's keyword list, entries Low..High counted from 1 (clamped to
// the list): 0 and the entry's code in Code when found, else -1.
int32_t LzSearchKeywordList(const TRWord* List, int32_t Count, int32_t Low, int32_t High,
                            std::u16string_view Text, TLzKeywordCompare Compare, int32_t& Code);

// A hash index over a keyword list sorted by LzCompareText: Find gives what the binary
// search over the whole list gives, without its dozen comparisons per identifier. It
// holds each entry that the search finds, with the code the search returns for it, so the
// two agree even on a list that is not quite sorted. Case is folded for ASCII letters
// only, as the comparison does.
class TLzKeywordIndex {
public:
  TLzKeywordIndex(const TRWord* List, int32_t Count);
  bool Find(std::u16string_view Text, int32_t& Code) const noexcept;

private:
  struct Slot {
    const std::u16string* Text = nullptr;  // null: empty slot
    int32_t Code = 0;
  };
  static size_t Hash(std::u16string_view Text) noexcept;

  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

// A growable array of UTF-16 units. Making room for an index doubles the capacity (at
// least to 16,384) until the index fits.
class TCharArray {
public:
  TCharArray();
  // Inline: the lexer asks before every character it stores.
  void MakeRoom(int32_t Index) {
    if (Index >= capacity_ || data_.size() != static_cast<size_t>(capacity_)) Grow(Index);
  }
  int32_t Capacity() const noexcept { return capacity_; }
  char16_t& operator[](int32_t Index) { return data_[static_cast<size_t>(Index)]; }
  char16_t operator[](int32_t Index) const { return data_[static_cast<size_t>(Index)]; }
  const char16_t* Data() const noexcept { return data_.data(); }
  char16_t* Data() noexcept { return data_.data(); }

private:
  void Grow(int32_t Index);

  std::vector<char16_t> data_;
  int32_t capacity_ = 0;
};

class TLzCustomLexer {
public:
  TLzCustomLexer();
  virtual ~TLzCustomLexer();
  TLzCustomLexer(const TLzCustomLexer&) = delete;
  TLzCustomLexer& operator=(const TLzCustomLexer&) = delete;

  // Clears the reading state before a new text; streams, flags and a dialect's literal
  // state are left alone.
  void Reset();
  // The next token code without a token object; 0 at the end of the input.
  virtual int32_t ScanToken();
  // Fills Token with the next token and returns its code; 0 at the end of the input.
  virtual int32_t GetToken(TSourceToken& Token);

  // --- set from outside ---
  // 1 while a SQL*Plus command line is read: a line break ends an open literal.
  uint8_t LineMode = 0;
  // 1: an operator token "?" is delivered as an identifier.
  uint8_t QuestionMarkIdent = 1;
  // UTF-16LE text; its first code unit (the byte-order mark) is skipped. Not owned.
  TMemoryStream* InputStream = nullptr;
  // Receives characters that no rule matches. Not owned.
  TMemoryStream* EchoStream = nullptr;
  // Kept for the facade; the lexer does not use it. Not owned.
  TMemoryStream* AuxStream = nullptr;
  // Per line of the input stream (the first at 0): nonzero where the CR LF that ends it stands
  // for a lone CR of the text the stream was written from, as the facade writes every line
  // end as CR LF. Only a comment that a line feed alone ends reads it. Null: none does. Not
  // owned.
  const std::vector<uint8_t>* LoneCrLineEnds = nullptr;

  // --- state ---
  std::u16string MatchText;     // text of the current match, as delivered
  int32_t StartCondition = 0;   // an even number
  uint8_t AtLineStart = 0;
  int32_t LineNo = 0;           // lines read since Reset (first line 1)
  int32_t ColumnNo = 0;         // 1 + characters of the current line consumed
  // Set when the token just delivered is a literal or comment that the end of the input
  // left open; the caller clears it.
  bool OpenAtEnd = false;

  // --- used by rule actions ---
  // Inline for the characters waiting in the buffer, which is nearly every call.
  char16_t GetChar() {
    if (PushBackCount_ > 0) {
      ++ColumnNo;
      return PushBackBuffer_[--PushBackCount_];
    }
    return GetCharFromLine();
  }
  void UngetChar(char16_t C);
  // Keeps the first N characters of the match and pushes the rest back.
  void Less(int32_t N);
  void ReturnToken(int32_t Code) {
    ReturnValue = Code;
    DoneFlag = 1;
  }
  void ReturnChar(char16_t C) {
    ReturnValue = static_cast<int32_t>(C);
    DoneFlag = 1;
  }
  void SetStartCondition(int32_t C) noexcept { StartCondition = C; }
  int32_t GetStartCondition() const noexcept { return StartCondition; }
  void GetTokenText(std::u16string& Text) const;
  int32_t TokenLength() const noexcept { return TokenLength_; }
  int32_t PushBackCount() const noexcept { return PushBackCount_; }

protected:
  // The scan loop over a dialect's automaton; calls RuleAction for the matched rule.
  int32_t ScanWithTables(const TLzDenseTransitions& Automaton);
  // A long run of operator characters is next: takes its next token without scanning the
  // rest of the run (true), or leaves it to the scan loop (false).
  virtual bool TakeLongRun(const TLzDenseTransitions& Automaton);
  // Entry Index of the push-back stack (entries 0 .. PushBackCount() - 1; the next character
  // is the last); the characters of the line being read lie there in reverse order.
  char16_t PendingAt(int32_t Index) const noexcept { return PushBackBuffer_[Index]; }
  // Takes the next N waiting characters as the current token: the token buffer, MatchText,
  // the column and LastChar follow.
  void TakePending(int32_t N);
  // Appends the characters waiting up to the line's end (CR or LF) to MatchText, taking them.
  void TakeRestOfLine();
  // The same for a line comment that only a line feed ends: a CR is its text where more of it
  // follows before the line feed, a lone CR of the text (LoneCrLineEnds) too, with the lines
  // after it. CRs and blanks with nothing after them before the line feed or the end are the
  // line's end, not the comment's: the layout writes its own there.
  void TakeToLineFeed();
  // The text from push-back index From (the next character is at PushBackCount() - 1) up to the
  // line feed that ends a line comment there, with a lone CR of the text as CR alone. A caller
  // reads the stack itself and asks this only where the line ends in such a CR (AtLoneCrLineEnd).
  // Pieces: where the text goes on at another place of the input (past a dropped LF or the
  // stack's end), for the units past the line being read; their input offsets (InputOffsetOf)
  // then run on two bytes a unit to the next piece.
  struct TLinePiece {
    size_t At;       // position in the text
    int64_t Offset;  // input offset of that unit
  };
  std::u16string TextToLineFeed(int32_t From, std::vector<TLinePiece>* Pieces = nullptr) const;
  // The byte offset in the input stream of the unit at push-back index Index of the line being
  // read, -1 when that index holds none of its units. Unlike the index it names the same unit
  // of the text for every line read, until the next Reset (TextGeneration).
  int64_t InputOffsetOf(int32_t Index) const noexcept {
    return Index >= 0 && Index <= LineUnits_ ? LineStart_ + 2 * static_cast<int64_t>(LineUnits_ - Index) : -1;
  }
  // Changes with every Reset: while it stays, an input offset names the same unit of one text.
  uint32_t TextGeneration() const noexcept { return TextGeneration_; }
  // Changes with every line read and every Reset: while it stays, a character waiting at a
  // push-back index is the same character of the text.
  uint32_t LineGeneration() const noexcept { return LineGeneration_; }
  // The action of a rule (generated from the dialect's rule table).
  virtual void RuleAction(int32_t Rule);
  // Called when the input ends; a dialect delivers a literal or comment still open there
  // by returning its code (MatchText set). 0: nothing open.
  virtual int32_t EndOfInput();
  // The common mapping of a code to the token's text, kind, category and comment kind,
  // plus the re-coding of operators. BracketIdent: "[" starts a bracketed identifier;
  // SqlVar: code 274 is an at-sign variable.
  int32_t FillToken(TSourceToken& Token, int32_t Code, bool BracketIdent, bool SqlVar);

  // Puts the next line of the input on the push-back stack: its line feed first, then its
  // characters from the last to the first.
  void PushLine();
  // Whether input line Line (counted from 1, as LineNo) ends in a CR LF that stands for a lone CR.
  bool LoneCrLine(int32_t Line) const noexcept {
    return LoneCrLineEnds && Line >= 1 && static_cast<size_t>(Line) <= LoneCrLineEnds->size() &&
           (*LoneCrLineEnds)[static_cast<size_t>(Line) - 1] != 0;
  }
  // Whether the stack's last two entries are the CR LF of a line ending in a lone CR.
  bool AtLoneCrLineEnd(int32_t Index) const noexcept {
    return Index == 1 && PushBackBuffer_[1] == u'\r' && PushBackBuffer_[0] == u'\n' && LoneCrLine(LineNo);
  }
  // Unit Index of the input past the lines read so far; U+0000 beyond its end.
  char16_t UnreadAt(int64_t Index) const noexcept;
  // Calls Each with every unit from push-back index From to the line feed that ends a line
  // comment there, a lone CR of the text (its CR LF) as CR alone, and the unit's input offset
  // past the line being read (-1 for the units on the stack); Each returns false to stop.
  template <class TEach>
  void EachToLineFeed(int32_t From, TEach&& Each) const;
  // GetChar with an empty buffer: reads the next line into it first.
  char16_t GetCharFromLine();
  bool EndOfStream(TMemoryStream* Stream) const;
  void NewToken();
  // A rule number the runtime cannot hold is a fatal error.
  void MarkRule(int32_t N);
  // Reads one character that no rule takes; true at the end of the input.
  bool DefaultAction();
  bool Wrap() const noexcept { return true; }
  void PutChar(char16_t C);
  [[noreturn]] void Fatal(const std::u16string& Message);

  int32_t ScanState = 0;
  char16_t LastChar = 0;
  int32_t MatchedRule = 0;
  uint8_t DoneFlag = 0;
  int32_t ReturnValue = 0;

private:
  TCharArray TokenBuffer_;
  int32_t TokenLength_ = 0;
  TCharArray PushBackBuffer_;
  int32_t PushBackCount_ = 0;   // entries 1..PushBackCount_ (stored at 0..count-1)
  int32_t MatchCount_ = 0;  // matches the token's scan passed, bounded by LzMaxMatches
  // Set by a fatal error or a literal delivered at the end: the next scan ends the text.
  bool StopPending_ = false;
  uint32_t LineGeneration_ = 1;
  uint32_t TextGeneration_ = 1;
  // The line PushLine put last: its first unit's input offset and its units before the LF
  // (-1: none, the stack holds no line of the input).
  int64_t LineStart_ = 0;
  int32_t LineUnits_ = -1;
};

// Line breaks that a SQL lexer delivers as tokens of their own while a name is still open
// (MySQL backquotes) are the name's text: held here, they go back into the name's token.
class TLzHeldBreaks {
public:
  // Holds Token's text when Lexer delivered it as such a line break; false otherwise.
  bool Hold(const TLzCustomLexer& Lexer, const TSourceToken& Token);
  bool Empty() const noexcept { return breaks_.empty(); }
  // Puts every held break back into Text, the name's text, at its place; they are dropped.
  void PutBack(std::u16string& Text);
  void Clear() noexcept { breaks_.clear(); }

private:
  // The name's length when the break came, and the break.
  std::vector<std::pair<size_t, std::u16string>> breaks_;
};

// The literal buffer, the comment level and the action steps shared by the SQL dialects;
// the generated rule actions call these.
class TLzSqlLexer : public TLzCustomLexer {
public:
  TLzSqlLexer();
  ~TLzSqlLexer() override;

  int32_t CommentLevel = 0;

  void ClearLiteral() { Literal.clear(); }
  void AppendLiteral(const std::u16string& Text, int32_t N);
  void AppendLiteralChar(char16_t C) { Literal.push_back(C); }
  void GetLiteral(std::u16string& Text) const { Text = Literal; }
  int32_t LiteralLength() const noexcept { return static_cast<int32_t>(Literal.size()); }
  // Whether a literal is being gathered: a token delivered now (a MySQL line break inside
  // backquotes) stands inside it.
  bool InsideLiteral() const noexcept { return InLiteralCondition(); }

  static bool IsOperatorChar(char16_t C) noexcept;
  static bool IsDelimiterChar(char16_t C) noexcept;

  // What starts inside a run of operator characters and so ends the run: a variable, bind
  // or substitution variable (a sign right before it goes with neither), or another token
  // such as a name or a number.
  enum class TRunStart : uint8_t { None, Variable, Token };

protected:
  // A start condition whose text is gathered into the literal: string, quoted identifier
  // and the dialect's own (bracket, backquote). The comment condition is not one of them.
  virtual bool InLiteralCondition() const noexcept;

  // Sets MatchText to the literal and returns Code.
  void DeliverLiteral(int32_t Code);

  // "*/" in a comment: closes one nesting level or the comment.
  void CommentClose();
  // "/*" inside a comment: one level deeper where comments nest; elsewhere its '/' is text
  // and its '*' is read again (it may close the comment).
  void CommentNest();
  // Whether block comments nest in the dialect, as SQL Server reads them.
  virtual bool NestedComments() const noexcept { return true; }
  // "/*" anywhere: opens a comment, or is content of an open literal.
  void CommentOpen();
  // A match that is gathered as it stands.
  void AppendMatch() { AppendLiteral(MatchText, static_cast<int32_t>(MatchText.size())); }
  // Opens a literal in condition C with the match as its first text; inside another
  // literal the match is content.
  void LiteralOpen(int32_t C);
  // The closing delimiter: appends it and delivers the literal as Code.
  void LiteralClose(int32_t Code);
  // N'...': opens a string; inside a string only the N is content.
  void NStringOpen();
  // A single quote: opens a string; quote, backslash, quote is a whole string unless another
  // quote follows at once (then the two quotes are one quote inside the string).
  void StringOpen();
  // Literal content up to a line end: with LineMode 1 the open literal ends there and is
  // delivered as a string; otherwise the line feed joins the literal.
  void ContentLineEnd();
  // An opening delimiter (or an operator run) met inside an open literal: content, taken
  // as the literal's own content rule takes it.
  virtual void OpenerAsContent() { ContentLineEnd(); }
  // A run of line breaks inside an open literal: with LineMode 1 the literal ends before
  // it and is delivered as a string; otherwise the run joins the literal.
  void LineBreakRun();
  // Line breaks: a token of their own, or inside an open name the same as LineBreakRun,
  // so that a line break never leaves the name it stands in.
  void BreakRun();
  // Digits with a point: "1..5" leaves the "..".
  void NumberWithPoint();
  // A run of operator characters: split as the dialect's options say. It ends before a
  // comment opener (one at its start opens the comment) and before whatever RunStartAt finds
  // in it (a sign right before a variable ends it too), and before the prefix operators that
  // end it when an operand follows. VarSign: the variable prefix that starts the next token
  // after an arithmetic operator even when no name follows ('@' or '&'); SplitAtSign: a run
  // that starts with '@' gives the lone '@'; MoneySign: a '$' that a number follows starts
  // the next token (a money constant). Only the run's first token is taken; the rest is read
  // again, which stays linear: a long run is read once and its facts kept (TakeLongRun).
  void OperatorRun(char16_t VarSign, bool SplitAtSign, bool MoneySign = false);
  // "--" that starts a run of operator characters (the run is longer than the rule's match):
  // the line comment, as the dialect's "--" rule takes it.
  virtual void DashesInRun();
  // What the dialect's rules start at Text[At], At >= 1, where Text is an operator run and
  // the character after it (U+0000 at the end).
  virtual TRunStart RunStartAt(std::u16string_view Text, size_t At) const;
  // An operator character that stands before an operand and ends no operator of the
  // dialect: at the end of a run before an operand it is a token of its own. '~' everywhere.
  virtual bool IsPrefixOperatorChar(char16_t C) const noexcept;
  // The characters every dialect's names are made of: ASCII letters, '_' and everything from
  // U+0080 up; and the digits.
  static bool IsNameLetter(char16_t C) noexcept {
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_' || C >= 0x80;
  }
  static bool IsDigit(char16_t C) noexcept { return C >= u'0' && C <= u'9'; }
  // What bind and substitution variable names are made of: ASCII letters, '_' and digits.
  static bool IsAsciiNameChar(char16_t C) noexcept { return C < 0x80 && (IsNameLetter(C) || IsDigit(C)); }
  // The character At of Text, U+0000 beyond its end.
  static char16_t CharAt(std::u16string_view Text, size_t At) noexcept {
    return At < Text.size() ? Text[At] : u'\0';
  }
  // Whether the characters from From on that Part takes reach past the run, to the character
  // after it: a variable such as "@@" alone is no longer than the run and stays in it. On
  // the run being cut, the answer for a predicate is found once per run, kept under the
  // predicate's identity: Part must answer from the character alone.
  template <class IsPart>
  bool ReachesPastRun(std::u16string_view Text, size_t From, IsPart Part) const {
    if (From >= Text.size()) return true;
    if (!Part(Text.back())) return false;
    const int32_t base = RunOffsetOf(Text);
    if (base < 0) {
      for (size_t i = From; i + 1 < Text.size(); ++i)
        if (!Part(Text[i])) return false;
      return true;
    }
    const void* key;
    if constexpr (std::is_pointer_v<IsPart>) key = reinterpret_cast<const void*>(Part);
    else key = &kRunPartKey<IsPart>;
    int32_t last;
    if (!CachedLastNotIn(key, last)) {
      const std::u16string_view run = RunChars();
      last = static_cast<int32_t>(run.size()) - 1;
      while (last >= 0 && Part(run[static_cast<size_t>(last)])) --last;
      CacheLastNotIn(key, last);
    }
    return last < base + static_cast<int32_t>(From);
  }
  // A number ".5" starts at At; ".." stays the range operator.
  bool NumberStartsAt(std::u16string_view Text, size_t At) const;
  // Whether the characters right before At that equal Text[At] are an odd number: then
  // Text[At] closes a pair such as "::" or "..", and starts nothing.
  bool ClosesPair(std::u16string_view Text, size_t At) const;

  bool TakeLongRun(const TLzDenseTransitions& Automaton) override;

  int32_t EndOfInput() override;

  std::u16string Literal;

private:
  struct TRunFacts;
  struct TRunCut;
  template <class T>
  static constexpr char kRunPartKey = 0;

  TRunCut CutRun(TRunFacts& Facts, int32_t Base, char16_t VarSign, bool SplitAtSign, bool MoneySign);
  // The first position after Base, before Bound, where RunStartAt finds a start, and the
  // start; Bound when there is none.
  int32_t FirstRunStart(TRunFacts& Facts, int32_t Base, int32_t Bound, TRunStart& Start);
  // The automaton's longest match from the run's position From (rule 0: none); false when
  // it needs characters that are not waiting.
  bool WalkRun(const TLzDenseTransitions& Automaton, TRunFacts& Facts, int32_t From, int32_t& Rule,
               int32_t& Length) const;
  // Where Text, a view ending with the run being cut and the character after it, starts in
  // the run; -1 for other text.
  int32_t RunOffsetOf(std::u16string_view Text) const noexcept;
  std::u16string_view RunChars() const noexcept;
  bool CachedLastNotIn(const void* Key, int32_t& Last) const;
  void CacheLastNotIn(const void* Key, int32_t Last) const;

  // The facts of a long run read once (kept while the run is cut, keyed by its line and its
  // push-back index: see TRunFacts), of a short one read now, and the ones the current cut
  // asks.
  std::unique_ptr<TRunFacts> longRun_, shortRun_;
  mutable TRunFacts* cutFacts_ = nullptr;
  // Set while TakeLongRun has OperatorRun cut the long run at this offset.
  int32_t longRunOffset_ = -1;
};

}  // namespace qs
