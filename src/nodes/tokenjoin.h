// Whether two printed texts written one right after the other read as the same tokens. The
// printers join some words without a blank ("a%b", "||x", "-x", "t.c"); where the texts
// around such a place would run together into other tokens ("%" before "@b" reads as the
// operator "%@", "-" before "-1" opens a line comment), one blank keeps them apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "nodes/lzhelpers.h"

namespace qs {

// True when Left and Right, with nothing between them, are read by the lexer of the dialect
// being printed as other tokens than Left and Right each on its own. A cheap test of the two
// characters that meet settles nearly every call; only the rare pairs that may run together
// are lexed.
bool TextsJoin(std::u16string_view Left, std::u16string_view Right);

// True when Left, one blank and Right read as one token: the lexers take "< >", "> =",
// "! =" and the like, with blanks between, as one operator.
bool BlankJoins(std::u16string_view Left, std::u16string_view Right);

// Text + Right, with one blank between them where they would join.
void AppendApart(std::u16string& Text, std::u16string_view Right);

// The dialect whose lexer reads the printed text, for the life of the object. Without one a
// pair counts as joined when the lexer of any dialect joins it. IfUnset: a dialect set
// already (by the caller that prints the whole script) stays.
class TJoinDialectScope {
public:
  explicit TJoinDialectScope(TDbVendor Vendor, bool IfUnset = false);
  ~TJoinDialectScope();
  TJoinDialectScope(const TJoinDialectScope&) = delete;
  TJoinDialectScope& operator=(const TJoinDialectScope&) = delete;

private:
  int32_t saved_;
};

// The dialect of the innermost TJoinDialectScope, -1 while none is set.
int32_t PrintedDialect() noexcept;

// The lexing step, installed by the printers (the lexers sit above this layer): whether
// Tail + Head lexes otherwise than Tail and Head apart, for the dialect's lexer (Dialect < 0:
// any dialect's). Unset, no pair counts as joined.
using TLzJoinCheck = bool (*)(int32_t Dialect, std::u16string_view Tail, std::u16string_view Head);
extern TLzJoinCheck LzJoinCheck;

}  // namespace qs
