#include "parse/lzyacctables.h"

#include <algorithm>
#include <utility>

namespace qs {

namespace {
constexpr int32_t kUndefinedSymbol = 2;  // bison's "invalid token"
}

TLzGrammarTables::TLzGrammarTables(const TLzBisonTables& t) {
  // Internal terminal number -> token code; -1 for bison's own undefined token.
  std::vector<int32_t> code(static_cast<size_t>(t.NTokens), -1);
  for (int32_t c = t.MaxCode; c >= 0; --c) {
    int32_t sym = t.Translate[c];
    if (sym != kUndefinedSymbol && sym >= 0 && sym < t.NTokens) code[static_cast<size_t>(sym)] = c;
  }
  auto inTable = [&](int32_t i) { return i >= 0 && i <= t.Last; };

  const auto n = static_cast<size_t>(t.NStates);
  YyDefaultReductions.assign(n, 0);
  YyActionLow.assign(n, 0);
  YyActionHigh.assign(n, -1);
  YyGotoLow.assign(n, 0);
  YyGotoHigh.assign(n, -1);

  std::vector<TYyActionEntry> row;
  for (int32_t s = 0; s < t.NStates; ++s) {
    row.clear();
    const int32_t pact = t.Pact[s];
    if (pact == t.PactNinf) {
      if (t.Defact[s] > 0) YyDefaultReductions[static_cast<size_t>(s)] = -(t.Defact[s] - 1);
    } else {
      std::vector<bool> listed(static_cast<size_t>(t.NTokens), false);
      for (int32_t sym = 0; sym < t.NTokens; ++sym) {
        const int32_t i = pact + sym;
        if (!inTable(i) || t.Check[i] != sym) continue;
        listed[static_cast<size_t>(sym)] = true;
        const int32_t v = t.Table[i];
        if (v == t.TableNinf || code[static_cast<size_t>(sym)] < 0) continue;  // explicit error
        int32_t action;
        if (v > 0)
          action = (v == t.Final && sym == 0) ? 0 : v;
        else
          action = v + 1;  // -(bison rule) -> -(grammar rule)
        row.push_back({code[static_cast<size_t>(sym)], action});
      }
      // A default reduction outside a consistent state stands for every unlisted token.
      if (t.Defact[s] > 0)
        for (int32_t sym = 0; sym < t.NTokens; ++sym)
          if (!listed[static_cast<size_t>(sym)] && sym != 1 && code[static_cast<size_t>(sym)] >= 0)
            row.push_back({code[static_cast<size_t>(sym)], -(t.Defact[s] - 1)});
    }
    // Shifts and the accept before reductions, each by symbol: the order in which a
    // state's expected tokens are named.
    std::sort(row.begin(), row.end(), [](const TYyActionEntry& a, const TYyActionEntry& b) {
      const bool ra = a.Action < 0, rb = b.Action < 0;
      return ra != rb ? rb : a.Symbol < b.Symbol;
    });
    YyActionLow[static_cast<size_t>(s)] = static_cast<int32_t>(YyActionTable.size());
    const auto firstReduce = std::find_if(row.begin(), row.end(),
                                          [](const TYyActionEntry& a) { return a.Action < 0; });
    firstReduction_.push_back(YyActionLow[static_cast<size_t>(s)] +
                              static_cast<int32_t>(firstReduce - row.begin()));
    YyActionTable.insert(YyActionTable.end(), row.begin(), row.end());
    YyActionHigh[static_cast<size_t>(s)] = static_cast<int32_t>(YyActionTable.size()) - 1;
  }

  // Explicit gotos by state; everything else falls back to the nonterminal's default.
  std::vector<std::vector<TYyGotoEntry>> gotos(n);
  for (int32_t k = 0; k < t.NNterms; ++k) {
    for (int32_t s = 0; s < t.NStates; ++s) {
      const int32_t i = t.Pgoto[k] + s;
      if (inTable(i) && t.Check[i] == s) gotos[static_cast<size_t>(s)].push_back({-(k + 1), t.Table[i]});
    }
    defaultGoto_.push_back(t.Defgoto[k]);
  }
  for (size_t s = 0; s < n; ++s) {
    YyGotoLow[s] = static_cast<int32_t>(YyGotoTable.size());
    YyGotoTable.insert(YyGotoTable.end(), gotos[s].begin(), gotos[s].end());
    YyGotoHigh[s] = static_cast<int32_t>(YyGotoTable.size()) - 1;
  }

  YyRuleTable.push_back({0, 0});
  for (int32_t r = 2; r <= t.NRules; ++r) YyRuleTable.push_back({t.R2[r], -(t.R1[r] - t.NTokens + 1)});
}

bool TLzGrammarTables::LookupAction(int32_t state, int32_t symbol, int32_t& action) const {
  if (!ValidState(state)) return false;
  // A symbol has one entry per state; each of the two parts is searched by halving.
  const TYyActionEntry* split = YyActionTable.data() + firstReduction_[static_cast<size_t>(state)];
  for (auto [b, e] : {std::pair{ActionsBegin(state), split}, std::pair{split, ActionsEnd(state)}}) {
    const TYyActionEntry* it = std::lower_bound(
        b, e, symbol, [](const TYyActionEntry& a, int32_t s) { return a.Symbol < s; });
    if (it != e && it->Symbol == symbol) {
      action = static_cast<int16_t>(it->Action);
      return true;
    }
  }
  return false;
}

bool TLzGrammarTables::LookupGoto(int32_t state, int32_t nonterminal, int32_t& newState) const {
  if (!ValidState(state)) return false;
  const auto s = static_cast<size_t>(state);
  for (int32_t i = YyGotoLow[s]; i <= YyGotoHigh[s]; ++i)
    if (YyGotoTable[static_cast<size_t>(i)].Symbol == nonterminal) {
      newState = YyGotoTable[static_cast<size_t>(i)].NewState;
      return true;
    }
  const int32_t k = -nonterminal - 1;
  if (k < 0 || k >= static_cast<int32_t>(defaultGoto_.size())) return false;
  newState = defaultGoto_[static_cast<size_t>(k)];
  return true;
}

int32_t TLzGrammarTables::DefaultReduction(int32_t state) const {
  return ValidState(state) ? YyDefaultReductions[static_cast<size_t>(state)] : 0;
}

const TYyActionEntry* TLzGrammarTables::ActionsBegin(int32_t state) const {
  if (!ValidState(state)) return nullptr;
  return YyActionTable.data() + YyActionLow[static_cast<size_t>(state)];
}

const TYyActionEntry* TLzGrammarTables::ActionsEnd(int32_t state) const {
  if (!ValidState(state)) return nullptr;
  return YyActionTable.data() + YyActionHigh[static_cast<size_t>(state)] + 1;
}

const TYyRuleEntry& TLzGrammarTables::Rule(int32_t rule) const {
  static const TYyRuleEntry none{0, 0};
  if (rule < 1 || rule > RuleCount()) return none;
  return YyRuleTable[static_cast<size_t>(rule)];
}

}  // namespace qs
