/*
 * Prepares TLzGrammarTables from bison's packed tables. Token codes are mapped to internal
 * symbols, the known terminals are listed by code, and rules are renumbered so that bison rule r
 * becomes rule r − 1 with a negative left side. Actions then asks Entry about every known
 * terminal.
 */
#include "parse/lzyacctables.h"

namespace qs {

namespace {
constexpr int32_t kUndefinedSymbol = 2;  // bison's "invalid token"
}

TLzGrammarTables::TLzGrammarTables(const TLzBisonTables& t) : t_(t) {
  std::vector<bool> seen(static_cast<size_t>(t.NTokens), false);
  symbolOf_.assign(static_cast<size_t>(t.MaxCode) + 1, -1);
  for (int32_t c = 0; c <= t.MaxCode; ++c) {
    const int32_t sym = t.Translate[c];
    if (sym == kUndefinedSymbol || sym < 0 || sym >= t.NTokens || seen[static_cast<size_t>(sym)])
      continue;
    seen[static_cast<size_t>(sym)] = true;
    symbolOf_[static_cast<size_t>(c)] = sym;
    byCode_.push_back({c, sym});
  }

  rules_.reserve(static_cast<size_t>(t.NRules));
  rules_.push_back({0, 0});
  // Left side: bison's first nonterminal, numbered NTokens, becomes −1, so NTokens + 1 becomes −2.
  for (int32_t r = 2; r <= t.NRules; ++r) rules_.push_back({t.R2[r], -(t.R1[r] - t.NTokens + 1)});
}

std::vector<TYyActionEntry> TLzGrammarTables::Actions(int32_t state) const {
  std::vector<TYyActionEntry> shifts, reductions;
  if (!ValidState(state)) return shifts;
  int32_t action = 0;
  for (const TTerminal& c : byCode_)
    if (Entry(state, c.Sym, action)) (action >= 0 ? shifts : reductions).push_back({c.Code, action});
  shifts.insert(shifts.end(), reductions.begin(), reductions.end());
  return shifts;
}

}  // namespace qs
