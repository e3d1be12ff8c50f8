// The LALR tables of one grammar. bison packs them (TLzBisonTables, emitted by the
// skeleton in tools/bison) and TLzGrammarTables looks actions and gotos up in the packed
// form directly: a lookup is a few loads, and nothing is unpacked when a parser starts.
// A state's action entries, as the expected-token texts name them, are listed on demand:
// the shifts (and the accept) by symbol code, then the reductions by symbol code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

// bison's packed tables as the skeleton emits them (internal symbol numbers).
struct TLzBisonTables {
  int32_t NStates, NTokens, NNterms, NRules;
  int32_t Final, Last, MaxCode, PactNinf, TableNinf;
  const int32_t* Pact;
  const int32_t* Defact;
  const int32_t* Pgoto;
  const int32_t* Defgoto;
  // States, rules and symbols fit 16 bits (a grammar that outgrows them fails to compile):
  // halving the two largest tables keeps more of them in the cache.
  const int16_t* Table;
  const int16_t* Check;
  const int32_t* R1;
  const int32_t* R2;
  const int32_t* Translate;  // token code -> internal symbol, MaxCode + 1 entries
};

// Symbol: 0 end of input, 1..255 a character, 256 the error token, 257 and up token codes.
// Action: > 0 shift to that state, -r reduce by rule r, 0 accept.
struct TYyActionEntry {
  int32_t Symbol;
  int32_t Action;
};
// Symbol: a nonterminal, numbered -2, -3, ...; -2 is the start symbol.
struct TYyRuleEntry {
  int32_t Length;
  int32_t LeftSide;
};

constexpr int32_t YyErrorSymbol = 256;

class TLzGrammarTables {
public:
  explicit TLzGrammarTables(const TLzBisonTables& packed);

  int32_t StateCount() const { return t_.NStates; }
  int32_t RuleCount() const { return static_cast<int32_t>(rules_.size()) - 1; }

  bool LookupAction(int32_t state, int32_t symbol, int32_t& action) const;
  bool LookupGoto(int32_t state, int32_t nonterminal, int32_t& newState) const;
  // 0 = none; -r = reduce by rule r without reading a token.
  int32_t DefaultReduction(int32_t state) const {
    if (!ValidState(state) || t_.Pact[state] != t_.PactNinf) return 0;
    const int32_t d = t_.Defact[state];
    return d > 0 ? -(d - 1) : 0;
  }
  // The state's action entries in table order: shifts, then reductions, each part
  // ascending by symbol.
  std::vector<TYyActionEntry> Actions(int32_t state) const;
  // An empty entry out of range.
  const TYyRuleEntry& Rule(int32_t rule) const {
    return rule >= 1 && rule <= RuleCount() ? rules_[static_cast<size_t>(rule)] : kNoRule;
  }

private:
  bool ValidState(int32_t state) const { return state >= 0 && state < t_.NStates; }
  // The state's entry for an internal symbol: its explicit one, else the state's default
  // reduction, which stands for every other token but the error token.
  bool Entry(int32_t state, int32_t sym, int32_t& action) const;

  TLzBisonTables t_;
  // Token code -> internal symbol, -1 for a code the grammar does not know. Where several
  // codes share a symbol, the lowest one stands for it.
  std::vector<int32_t> symbolOf_;
  // The grammar's terminals by ascending code.
  struct TTerminal {
    int32_t Code, Sym;
  };
  std::vector<TTerminal> byCode_;
  std::vector<TYyRuleEntry> rules_;  // index 0 unused
  static constexpr TYyRuleEntry kNoRule{0, 0};
};

inline bool TLzGrammarTables::Entry(int32_t state, int32_t sym, int32_t& action) const {
  const int32_t pact = t_.Pact[state];
  if (pact == t_.PactNinf) return false;  // no entries: it reduces by default or fails
  const int32_t i = pact + sym;
  if (i >= 0 && i <= t_.Last && t_.Check[i] == sym) {
    const int32_t v = t_.Table[i];
    if (v == t_.TableNinf) return false;  // an explicit error
    if (v > 0)
      action = (v == t_.Final && sym == 0) ? 0 : v;
    else
      action = v + 1;  // -(bison rule) -> -(grammar rule)
    return true;
  }
  const int32_t d = t_.Defact[state];
  if (d <= 0 || sym == 1) return false;
  action = -(d - 1);
  return true;
}

inline bool TLzGrammarTables::LookupAction(int32_t state, int32_t symbol, int32_t& action) const {
  if (!ValidState(state) || symbol < 0 || symbol > t_.MaxCode) return false;
  const int32_t sym = symbolOf_[static_cast<size_t>(symbol)];
  int32_t found = 0;
  if (sym < 0 || !Entry(state, sym, found)) return false;
  action = static_cast<int16_t>(found);
  return true;
}

inline bool TLzGrammarTables::LookupGoto(int32_t state, int32_t nonterminal,
                                         int32_t& newState) const {
  const int32_t k = -nonterminal - 1;
  if (!ValidState(state) || k < 0 || k >= t_.NNterms) return false;
  const int32_t i = t_.Pgoto[k] + state;
  newState = (i >= 0 && i <= t_.Last && t_.Check[i] == state) ? t_.Table[i] : t_.Defgoto[k];
  return true;
}

}  // namespace qs
