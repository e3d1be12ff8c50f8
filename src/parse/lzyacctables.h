// The LALR tables of one grammar. bison packs them (TLzBisonTables, emitted by the
// skeleton in tools/bison); TLzGrammarTables unpacks them once into per-state action
// ranges: the shifts (and the accept) by symbol code, then the reductions by symbol code.
// That is the order the expected-token texts name the tokens in.
#pragma once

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
  const int32_t* Table;
  const int32_t* Check;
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
struct TYyGotoEntry {
  int32_t Symbol;
  int32_t NewState;
};
struct TYyRuleEntry {
  int32_t Length;
  int32_t LeftSide;
};

constexpr int32_t YyErrorSymbol = 256;

class TLzGrammarTables {
public:
  explicit TLzGrammarTables(const TLzBisonTables& packed);

  int32_t StateCount() const { return static_cast<int32_t>(YyDefaultReductions.size()); }
  int32_t RuleCount() const { return static_cast<int32_t>(YyRuleTable.size()) - 1; }

  bool LookupAction(int32_t state, int32_t symbol, int32_t& action) const;
  bool LookupGoto(int32_t state, int32_t nonterminal, int32_t& newState) const;
  // 0 = none; -r = reduce by rule r without reading a token.
  int32_t DefaultReduction(int32_t state) const;
  // The state's action entries in table order: shifts, then reductions, each part
  // ascending by symbol.
  const TYyActionEntry* ActionsBegin(int32_t state) const;
  const TYyActionEntry* ActionsEnd(int32_t state) const;
  const TYyRuleEntry& Rule(int32_t rule) const;

  // Indexed from 0 here; the High < Low convention marks an empty range.
  std::vector<TYyActionEntry> YyActionTable;
  std::vector<TYyGotoEntry> YyGotoTable;
  std::vector<int32_t> YyDefaultReductions, YyActionLow, YyActionHigh, YyGotoLow, YyGotoHigh;
  std::vector<TYyRuleEntry> YyRuleTable;  // index 0 unused

private:
  bool ValidState(int32_t state) const { return state >= 0 && state < StateCount(); }
  // bison's default gotos (the most common target of each nonterminal), by -nonterminal - 2.
  std::vector<int32_t> defaultGoto_;
  // Per state, the index of its first reduction entry (its High + 1 when it has none).
  std::vector<int32_t> firstReduction_;
};

}  // namespace qs
