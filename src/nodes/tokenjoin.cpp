#include "nodes/tokenjoin.h"

namespace qs {

TLzJoinCheck LzJoinCheck = nullptr;

namespace {

// The dialect being printed; -1: none set.
thread_local int32_t JoinDialect = -1;

// The characters that make up operator runs in some dialect.
bool IsOperatorChar(char16_t C) {
  return std::u16string_view(u"!#$%&*+-./:<=>?@^|~`").find(C) != std::u16string_view::npos;
}

// The characters of names and numbers (and of the variables and labels built from them).
bool IsWordChar(char16_t C) {
  return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') ||
         C == u'_' || C == u'#' || C == u'$' || C == u'@' || C >= 0x80;
}

bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

bool IsBlank(char16_t C) {
  return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n' || C == u'\f' || C == 0x2028;
}

bool IsOneOf(char16_t C, std::u16string_view Set) { return Set.find(C) != std::u16string_view::npos; }

// Whether the word that ends Text (its name and number characters) is a number: only a
// number takes a period into itself ("1.5"); a name ending in a digit ("t1.c") does not.
bool EndsInNumber(std::u16string_view Text) {
  size_t from = Text.size();
  while (from > 0 && IsWordChar(Text[from - 1])) --from;
  return from < Text.size() && (IsDigit(Text[from]) || Text[from] == u'$');
}

// Whether Text ends in the name of an Oracle substitution variable ("&v", "emp_&yr"): a
// period or name characters written after it are taken into the name it stands for.
bool EndsInSubstitutionName(std::u16string_view Text) {
  auto nameChar = [](char16_t C) {
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || IsDigit(C) || C == u'_';
  };
  size_t from = Text.size();
  while (from > 0 && nameChar(Text[from - 1])) --from;
  return from < Text.size() && from > 0 && Text[from - 1] == u'&';
}

// The backquote quotes names in MySQL only (elsewhere it is an operator character).
bool BackquoteQuotes() { return JoinDialect == dbvMysql || JoinDialect < 0; }

// Transact-SQL doubles a closing bracket inside a bracketed name.
bool BracketsDouble() { return JoinDialect < 0 || ReadsTransactSql(JoinDialect); }

// Whether the two characters that meet may start a token that runs over the place where
// they meet. Most pairs (a name before a period or a parenthesis, an operator before a name,
// a period before a quoted name) never do; the rest are lexed.
bool MayRunTogether(std::u16string_view Left, char16_t A, char16_t B) {
  // A prefix operator before an operand ends the run before it there: "=~" and "x" are read
  // as "=", "~" and "x".
  if ((A == u'~' || A == u'!') && (IsWordChar(B) || IsOneOf(B, u"('\"[`"))) return true;
  // A quoted name opens after a period or an operator; only a variable's @ takes it in.
  if (B == u'`' && BackquoteQuotes() && JoinDialect >= 0) return A == u'@';
  const bool ao = IsOperatorChar(A), bo = IsOperatorChar(B);
  const bool aw = IsWordChar(A), bw = IsWordChar(B);
  if (ao && bo) return true;
  // Prefixes of variables and bind variables, the date sign, the money sign; a period
  // between digits.
  if (ao && bw)
    return IsOneOf(A, u":@&#$") ||
           (A == u'.' && (IsDigit(B) || EndsInNumber(Left.substr(0, Left.size() - 1)) ||
                          EndsInSubstitutionName(Left.substr(0, Left.size() - 1))));
  // A label's colon, a name that goes on with @, # or $ (or an Oracle substitution variable),
  // a number's or a substitution variable's period.
  if (aw && bo)
    return IsOneOf(B, u":@#$&") || (B == u'.' && (EndsInNumber(Left) || EndsInSubstitutionName(Left)));
  if (aw && bw) return true;
  // A string after a letter may be one literal (N'...', X'...', a character set's prefix).
  if (aw && B == u'\'') return true;
  // A variable named by a quoted text.
  if (A == u'@' && (B == u'\'' || B == u'"')) return true;
  // The outer-join marker.
  return A == u'(' && B == u'+';
}

constexpr size_t kMaxPiece = 32;

// The last character of a string, a quoted or bracketed name; the backquote quotes names in
// MySQL only (elsewhere it is an operator character).
bool ClosesLiteral(char16_t C) {
  return C == u'\'' || C == u'"' || C == u']' || (C == u'`' && BackquoteQuotes());
}

// The end of Left that Part's characters make up, at most kMaxPiece of them and never a
// literal's closing quote; a block comment that ends there is closed, so nothing before its
// end runs on.
template <class IsPart>
std::u16string_view EndPiece(std::u16string_view Left, IsPart Part) {
  size_t from = Left.size();
  while (from > 0 && Left.size() - from < kMaxPiece && !ClosesLiteral(Left[from - 1]) && Part(Left[from - 1]))
    --from;
  std::u16string_view tail = Left.substr(from);
  const size_t end = tail.rfind(u"*/");
  return end == std::u16string_view::npos ? tail : tail.substr(end + 2);
}

// The start of Right that Part's characters make up, at most kMaxPiece of them.
template <class IsPart>
std::u16string_view StartPiece(std::u16string_view Right, IsPart Part) {
  size_t to = 0;
  while (to < Right.size() && to < kMaxPiece && Part(Right[to])) ++to;
  return Right.substr(0, to);
}

bool IsWordOrOperatorChar(char16_t C) { return IsOperatorChar(C) || IsWordChar(C); }

}  // namespace

bool TextsJoin(std::u16string_view Left, std::u16string_view Right) {
  if (Left.empty() || Right.empty()) return false;
  const char16_t a = Left.back(), b = Right.front();
  if (IsBlank(a) || IsBlank(b)) return false;
  // Two minus signs always read as a comment opener, or in MySQL as one whose reading
  // depends on the rest of the line, which no piece here holds.
  if (a == u'-' && b == u'-') return true;
  // Left ends with a literal or quoted name: nothing runs on from it but a doubled quote,
  // which stands for the quote inside one literal.
  if (ClosesLiteral(a)) return a == b && (a != u']' || BracketsDouble());
  if (!MayRunTogether(Left, a, b) || !LzJoinCheck) return false;

  // The run of word and operator characters at the end of Left and at the start of Right
  // holds every token that can reach over the place where they meet.
  std::u16string_view tail, head;
  if (a == u'(') {
    tail = Left.substr(Left.size() - 1);
    // "(+)", blanks allowed around the sign.
    size_t close = 1;
    while (close < Right.size() && close < kMaxPiece && (Right[close] == u' ' || Right[close] == u'\t'))
      ++close;
    if (close >= Right.size() || Right[close] != u')') return false;
    head = Right.substr(0, close + 1);
  } else {
    tail = EndPiece(Left, IsWordOrOperatorChar);
    if (tail.empty()) return false;
    if (b == u'\'' || b == u'"' || b == u'`' || b == u'[') {
      // A string or quoted name after a prefix (N'...', @"x", ~[x]): up to its closing quote,
      // past the quotes a MySQL backslash escapes and past doubled ones.
      const char16_t quote = b == u'[' ? u']' : b;
      const bool escapes = JoinDialect == dbvMysql && (b == u'\'' || b == u'"');
      size_t close = QuoteEnd(Right, 1, quote, escapes);
      while (close != std::u16string_view::npos && close + 1 < Right.size() && Right[close + 1] == quote)
        close = QuoteEnd(Right, close + 2, quote, escapes);
      head = Right.substr(0, close == std::u16string_view::npos ? kMaxPiece : close + 1);
    } else {
      // With the character after it: an operand that opens there ("~(x)", "=~" before
      // "(x)") splits a run that ends in a prefix operator.
      head = StartPiece(Right, IsWordOrOperatorChar);
      if (head.size() < Right.size() && (!head.empty() || b == u'('))
        head = Right.substr(0, head.size() + 1);
    }
    if (head.empty()) return false;
  }
  return LzJoinCheck(JoinDialect, tail, head);
}

bool BlankJoins(std::u16string_view Left, std::u16string_view Right) {
  if (Left.empty() || Right.empty() || !LzJoinCheck) return false;
  const char16_t a = Left.back(), b = Right.front();
  if (!IsOperatorChar(a) || !IsOperatorChar(b) || ClosesLiteral(a)) return false;
  std::u16string tail(EndPiece(Left, IsOperatorChar));
  if (tail.empty()) return false;
  tail += u' ';
  return LzJoinCheck(JoinDialect, tail, StartPiece(Right, IsOperatorChar));
}

void AppendApart(std::u16string& Text, std::u16string_view Right) {
  if (TextsJoin(Text, Right)) Text += u' ';
  Text += Right;
}

TJoinDialectScope::TJoinDialectScope(TDbVendor Vendor, bool IfUnset) : saved_(JoinDialect) {
  if (!IfUnset || JoinDialect < 0) JoinDialect = static_cast<int32_t>(Vendor);
}

TJoinDialectScope::~TJoinDialectScope() { JoinDialect = saved_; }

int32_t PrintedDialect() noexcept { return JoinDialect; }

}  // namespace qs
