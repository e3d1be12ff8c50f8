#include "parse/lzyacctables.h"

#include <algorithm>
#include <climits>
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

  // A state's entries are its shifts and the accept, then its reductions, each part by
  // token code: the order in which a state's expected tokens are named. The symbols are
  // walked in code order (each has its own code), so no row needs sorting: sorting a row
  // per state cost more than all the rest of the start-up.
  std::vector<int32_t> byCode;
  for (int32_t sym = 0; sym < t.NTokens; ++sym)
    if (code[static_cast<size_t>(sym)] >= 0) byCode.push_back(sym);
  std::sort(byCode.begin(), byCode.end(), [&](int32_t a, int32_t b) {
    return code[static_cast<size_t>(a)] < code[static_cast<size_t>(b)];
  });
  // Per symbol, the state whose explicit entry was read last and that entry's action.
  constexpr int32_t kExplicitError = INT32_MIN;
  std::vector<int32_t> listedIn(static_cast<size_t>(t.NTokens), -1);
  std::vector<int32_t> listedAction(static_cast<size_t>(t.NTokens), 0);
  firstReduction_.reserve(n);
  for (int32_t s = 0; s < t.NStates; ++s) {
    const int32_t low = static_cast<int32_t>(YyActionTable.size());
    YyActionLow[static_cast<size_t>(s)] = low;
    const int32_t pact = t.Pact[s];
    if (pact == t.PactNinf) {
      if (t.Defact[s] > 0) YyDefaultReductions[static_cast<size_t>(s)] = -(t.Defact[s] - 1);
      firstReduction_.push_back(low);
    } else {
      for (int32_t sym = 0; sym < t.NTokens; ++sym) {
        const int32_t i = pact + sym;
        if (!inTable(i) || t.Check[i] != sym) continue;
        listedIn[static_cast<size_t>(sym)] = s;
        const int32_t v = t.Table[i];
        int32_t action;
        if (v == t.TableNinf)
          action = kExplicitError;
        else if (v > 0)
          action = (v == t.Final && sym == 0) ? 0 : v;
        else
          action = v + 1;  // -(bison rule) -> -(grammar rule)
        listedAction[static_cast<size_t>(sym)] = action;
      }
      // A default reduction outside a consistent state stands for every unlisted token.
      const bool hasDefault = t.Defact[s] > 0;
      const int32_t defaultAction = -(t.Defact[s] - 1);
      // The symbol's entry in this state, if it has one.
      auto entry = [&](int32_t sym, int32_t& action) {
        if (listedIn[static_cast<size_t>(sym)] == s) {
          action = listedAction[static_cast<size_t>(sym)];
          return action != kExplicitError;
        }
        action = defaultAction;
        return hasDefault && sym != 1;
      };
      int32_t action = 0;
      for (int32_t sym : byCode)
        if (entry(sym, action) && action >= 0)
          YyActionTable.push_back({code[static_cast<size_t>(sym)], action});
      firstReduction_.push_back(static_cast<int32_t>(YyActionTable.size()));
      for (int32_t sym : byCode)
        if (entry(sym, action) && action < 0)
          YyActionTable.push_back({code[static_cast<size_t>(sym)], action});
    }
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
