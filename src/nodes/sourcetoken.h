// One lexical token of the SQL text, and the ordered token list with its look-ahead and
// look-behind over solid tokens (tokens that are neither blanks, line breaks nor comments).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/tokentext.h"
#include "process/lzbasevisitor.h"
#include "rtl/objectlist.h"

namespace qs {

// Token codes shared by lexers and grammars. A single character is its own code; keywords
// take per-grammar codes from each lexer's keyword table.
inline constexpr int32_t tkEndOfInput = 0;
inline constexpr int32_t tkError = 256;
inline constexpr int32_t tkBlockComment = 257;
inline constexpr int32_t tkLineComment = 258;
inline constexpr int32_t tkWhitespace = 259;
inline constexpr int32_t tkNewline = 260;
inline constexpr int32_t tkFloat = 261;
inline constexpr int32_t tkString = 262;
inline constexpr int32_t tkInteger = 263;
inline constexpr int32_t tkIdentifier = 264;
inline constexpr int32_t tkOperator = 265;
inline constexpr int32_t tkBindVar = 266;
inline constexpr int32_t tkAssign = 267;
inline constexpr int32_t tkRange = 268;
inline constexpr int32_t tkDoubleLess = 269;
inline constexpr int32_t tkDoubleGreater = 270;
inline constexpr int32_t tkSqlplusCmd = 272;
inline constexpr int32_t tkOtherChar = 273;
inline constexpr int32_t tkSqlVar = 274;
inline constexpr int32_t tkLabel = 275;
inline constexpr int32_t tkOuterJoin = 926;  // Oracle's "(+)"

// Lexical kind of a token. Kept as a raw byte: grammars store kinds without a name (74).
using TLzTokenType = uint8_t;
inline constexpr TLzTokenType ttUnknown = 1;
inline constexpr TLzTokenType ttNewline = 2;
inline constexpr TLzTokenType ttWhitespace = 3;
inline constexpr TLzTokenType ttBlockComment = 4;
inline constexpr TLzTokenType ttLineComment = 5;
inline constexpr TLzTokenType ttNumber = 6;
inline constexpr TLzTokenType ttString = 7;
inline constexpr TLzTokenType ttQuotedIdent = 8;
inline constexpr TLzTokenType ttBracketIdent = 9;
inline constexpr TLzTokenType ttIdentifier = 10;
inline constexpr TLzTokenType ttKeyword = 11;
inline constexpr TLzTokenType ttBindVar = 12;
inline constexpr TLzTokenType ttSqlVar = 13;
inline constexpr TLzTokenType ttSemicolon = 15;
inline constexpr TLzTokenType ttColon = 16;
inline constexpr TLzTokenType ttComma = 17;
inline constexpr TLzTokenType ttPeriod = 18;
inline constexpr TLzTokenType ttPlus = 22;
inline constexpr TLzTokenType ttMinus = 23;
inline constexpr TLzTokenType ttAsterisk = 24;
inline constexpr TLzTokenType ttSlash = 25;
inline constexpr TLzTokenType ttEqual = 27;
inline constexpr TLzTokenType ttGreater = 29;
inline constexpr TLzTokenType ttLess = 30;
inline constexpr TLzTokenType ttOtherChar = 34;
inline constexpr TLzTokenType ttOperator = 35;
inline constexpr TLzTokenType ttLeftParen = 36;
inline constexpr TLzTokenType ttRightParen = 37;
inline constexpr TLzTokenType ttLeftBracket = 38;
inline constexpr TLzTokenType ttRightBracket = 39;
inline constexpr TLzTokenType ttAt = 40;
inline constexpr TLzTokenType ttCaret = 41;
inline constexpr TLzTokenType ttDollar = 43;
// MySQL's DECODE keyword: neither keyword nor identifier case applies to it.
inline constexpr TLzTokenType ttDecodeKeyword = 74;
inline constexpr TLzTokenType ttError = 78;

// A token is solid when it is neither a blank, a line break nor a comment.
inline constexpr bool IsSolidTokenType(TLzTokenType t) noexcept {
  return t != ttNewline && t != ttWhitespace && t != ttBlockComment && t != ttLineComment;
}

// Coarse class set by the lexer; 0 is unset.
enum TLzTokenCategory : uint8_t {
  tcKeyword = 1,
  tcSpace = 2,
  tcLiteral = 3,
  tcIdentifier = 5,
  tcSymbol = 6,
};

// Which database object a token names.
enum TLzDBObjType : uint8_t {
  dotUnknown = 0,
  dotTable = 1,
  dotField = 2,
  dotFunction = 3,
  dotTableAlias = 4,
  dotFieldAlias = 5,
  dotAlias = 6,
};

// Comment kinds of CommentKind.
inline constexpr uint8_t ckBlockComment = 5;
inline constexpr uint8_t ckLineComment = 6;

class TSourceTokenList;

// A count of tokens in one byte, as the token has no room for more: only the words of an
// operator are counted. A count beyond the range saturates rather than wraps, so that it
// keeps its sign and still asks for more tokens than a short list holds.
class TTokenCount {
public:
  TTokenCount(int32_t V = 0) noexcept { *this = V; }
  TTokenCount& operator=(int32_t V) noexcept {
    v_ = static_cast<int8_t>(V > INT8_MAX ? INT8_MAX : V < INT8_MIN ? INT8_MIN : V);
    return *this;
  }
  operator int32_t() const noexcept { return v_; }

private:
  int8_t v_;
};

class TSourceToken : public TLzVisitedAbs {
public:
  explicit TSourceToken(TComponent* AOwner = nullptr);
  ~TSourceToken() override;
  QS_CLASS_NAME(TSourceToken)

  // The small fields come first, where they fill the base's tail padding, and the flags
  // and kinds share bytes: a script has a token for every few characters, so the token's
  // size is the input's cost.
  TLzTokenType TokenType = ttUnknown;
  TLzDBObjType DBObjType : 3 = dotUnknown;
  TLzTokenCategory Category : 3 = TLzTokenCategory(0);
  // 0 normal, 1 skipped by the parser's token fetch, 2 statement terminator of the splitter.
  uint8_t Status : 2 = 0;
  uint8_t CommentKind : 3 = 0;  // 0, ckBlockComment or ckLineComment
  uint8_t NoParserEvent : 1 = 0;
  uint8_t InSqlplusCmd : 1 = 0;
  // Blanks that stand for a line end of the input which removelinebreakbeforeparse joined:
  // what reads to the end of a line stops here as it would at that line end.
  uint8_t JoinedLineEnd : 1 = 0;
  // Solid tokens that AsText renders from this one: the words of a multi-word operator.
  TTokenCount SolidCount = 1;
  // A keyword code (a grammar's token number, far below 2^15) set aside while the token
  // reads as an identifier.
  int16_t SavedKeywordCode = 0;
  int32_t TokenCode = 0;
  int32_t LineNo = -1;
  int32_t ColumnNo = -1;  // the column just past the token
  int32_t PosInList = -1;  // index in OwnerList
  int32_t SeqNo = -1;
  TTokenText Text;
  TSourceTokenList* OwnerList = nullptr;
  // Separator written before this token where it stands as an item of a list.
  TSourceToken* LinkToken = nullptr;

  const TTokenText& GetText() const noexcept { return Text; }
  void SetText(std::u16string_view AText) { Text = AText; }

  bool IsSolid() const noexcept { return IsSolidTokenType(TokenType); }

  // The printed token text: the token (and SolidCount - 1 further solid tokens) with the
  // case options applied, followed by the comments after it. Raw text when in no list.
  void AsText(std::u16string& AText) const;

  void Iterate(TLzVisitorAbs* Visitor) override;

  // Tokens come from a pool: a script makes one for every few characters of its text.
  static void* operator new(size_t Size);
  static void operator delete(void* P, size_t Size) noexcept;
};

static_assert(sizeof(TSourceToken) <= 80, "a token's size is the largest cost of a script");

// Bytes the token pool has mapped outside the heap (its large blocks); what a count of
// the heap alone misses.
size_t TokenPoolMappedBytes() noexcept;

TSourceToken* NewSourceToken(TComponent* AOwner, std::u16string_view AText,
                             TLzTokenType ATokenType, uint8_t ACategory, uint8_t ACommentKind,
                             int32_t ALineNo, int32_t AColumnNo);

class TSourceTokenList : public TLzVisitedAbs {
public:
  explicit TSourceTokenList(bool AOwnsTokens);
  ~TSourceTokenList() override;
  QS_CLASS_NAME(TSourceTokenList)

  bool OwnsTokens() const noexcept { return tokens_.OwnsObjects(); }

  void Clear();
  TSourceToken* Items(int32_t Index) const { return tokens_.Items(Index); }
  TSourceToken* operator[](int32_t Index) const { return tokens_.Items(Index); }
  int32_t Add(TSourceToken* Token);
  // Room for ACount tokens in all, so that adding up to that many moves none.
  void Reserve(int32_t ACount) { tokens_.Reserve(ACount); }
  TSourceToken* Extract(int32_t Index);
  void Insert(int32_t Index, TSourceToken* Token);
  int32_t Count() const noexcept { return tokens_.Count(); }
  int32_t IndexOf(const TSourceToken* Token) const noexcept { return tokens_.IndexOf(Token); }

  int32_t CurPos = -1;
  int32_t GetCurPos() const noexcept { return CurPos; }
  void SetCurPos(int32_t Value) noexcept { CurPos = Value; }

  int32_t LineBreakAfter(int32_t Index, bool SkipComments) const;
  bool LineBreakFollows(bool SkipComments) const;
  bool LineBreakPrecedes() const;
  bool PrevTokenIsAt(const std::u16string& AText, int32_t Index, bool SkipSpaces,
                     bool SkipComments, bool SkipLineBreaks) const;
  bool PrevTokenIs(const std::u16string& AText, bool SkipSpaces, bool SkipComments,
                   bool SkipLineBreaks) const;
  int32_t SqlplusCmdAfter(int32_t Index) const;
  bool SqlplusCmdFollows() const;
  int32_t FindKeywordAhead(int32_t Index, const std::u16string& Keyword, int32_t MaxSolid,
                           const std::u16string& SkipText) const;
  // Whether the token at Index has nothing but blanks before it on its line; with InputLines,
  // on its line as the input had it: a line end that the joining of lines left out
  // (JoinedLineEnd) ends a line too.
  bool FirstOnLine(int32_t Index, bool InputLines = false) const;
  // Whether the token at Index is the GO of a GO line (see ReadGoLine): the first of its line,
  // the line read from it to its end. CountAt then gets the index of its repeat count, or -1.
  bool GoLineAt(int32_t Index, int32_t* CountAt = nullptr) const;
  TSourceToken* NthSolidToken(int32_t Index, int32_t N) const;
  TSourceToken* NthSolidTokenFrom(const TSourceToken* Token, int32_t N) const;

  void GetTokensText(const TSourceToken* Token, int32_t Count, std::u16string& AText) const;
  void GetRangeText(int32_t First, int32_t Last, std::u16string& AText) const;

  auto begin() const noexcept { return tokens_.begin(); }
  auto end() const noexcept { return tokens_.end(); }

private:
  TObjectList<TSourceToken> tokens_;
};

// A token's text in the keyword, identifier and function-name case options, without the
// comments that follow it. Where Transact-SQL is printed, a member name of a value keeps its
// written case (see MemberNameOfAValue).
std::u16string CasedTokenText(const TSourceToken* Token);

// Whether the token, by its solid neighbours in its owner list, names what SQL Server matches
// by exact case: a name after "::" (hierarchyid::GetRoot), after a variable's or a call's "."
// (@h.GetLevel, @g.Lat), or after "." and before "(" (x.value(...); a schema's function too,
// where keeping the case is harmless; not a table). False for a token outside a list.
bool MemberNameOfAValue(const TSourceToken* Token);

// A line comment's text as it stands inside the block comment that wraps it in the compact
// modes: every '*' and '/' that touch get a blank between them, so that the text can neither
// end that comment nor open another one.
std::u16string LineCommentInBlock(std::u16string_view Text);
// A line comment's text wrapped as a block comment: "/* " + LineCommentInBlock(Text) + " */".
std::u16string WrapLineComment(std::u16string_view Text);

// Whether the compact modes write the line comment Text as a block comment when the output is
// read in Dialect (-1: in any dialect). Where the servers nest comments (MSSQL and the
// dialects read with its grammar) an inner "/*" is broken apart in the wrapping. MySQL,
// Oracle and MS Access do not nest, so there it would have to be written as it stands; but
// our lexers count nesting in every dialect, and read back, it would open a level that takes
// the SQL after the comment in. Such a comment stays the line comment it was, and so does a
// MySQL "--" that no blank or control character follows, which MySQL reads as two minus signs.
bool WrapsLineComment(int32_t Dialect, std::u16string_view Text);

}  // namespace qs
