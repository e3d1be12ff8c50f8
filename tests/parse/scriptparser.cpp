/*
 * Builds the test grammar three times from the shared Bison tables and two name tables, once for
 * each loop configuration, and supplies the helpers the semantic actions call. Each grammar is a
 * function-local static, so it is made on first use and then shared by every parser that asks for
 * it. Item creates a counted node and records its label in Log. ErrorItem does the same and may
 * also set ActionFlag to accept. FlagFor maps an identifier's text to an action flag, and Count
 * turns a list's length into text for the log.
 */
#include "parse/scriptparser.h"

#include <string>

namespace qs {

namespace {

// Token names first, then keyword names; BEGIN stands in both, and the k-words are split
// between the tables so that the state after KWLIST offers 25 names.
const TRWord kTokenNames[] = {
    {u"Identifier", 264}, {u"=", 61},    {u"(", 40},    {u"Begin", 286}, {u"Create", 400},
    {u"k1", 601},         {u"k2", 602},  {u"k3", 603},  {u"k4", 604},    {u"k5", 605},
    {u"k6", 606},         {u"k7", 607},  {u"k8", 608},  {u"k9", 609},    {u"k10", 610},
    {u"k11", 611},        {u"k12", 612},
};
// The keyword table also holds Begin, so that name is known both as a token name and as a keyword
// name.
const TRWord kKeywordNames[] = {
    {u"Begin", 286}, {u"Alter", 385}, {u"End", 312},  {u"k13", 613}, {u"k14", 614},
    {u"k15", 615},   {u"k16", 616},   {u"k17", 617},  {u"k18", 618}, {u"k19", 619},
    {u"k20", 620},   {u"k21", 621},   {u"k22", 622},  {u"k23", 623}, {u"k24", 624},
    {u"k25", 625},
};

// Passes the table counts with std::size, so adding or removing an entry above needs no other
// change.
TLzGrammar MakeGrammar(TLzLoopConfig Config) {
  return TLzGrammar(TScriptParser::BisonTables(), kTokenNames,
                    static_cast<int32_t>(std::size(kTokenNames)), kKeywordNames,
                    static_cast<int32_t>(std::size(kKeywordNames)), std::move(Config));
}

}  // namespace

const TLzGrammar& TScriptParser::Mssql() {
  // A function-local static is built once, on the first call; later calls return the same grammar.
  static const TLzGrammar g = MakeGrammar(TLzLoopConfig::Mssql());
  return g;
}
const TLzGrammar& TScriptParser::OracleSql() {
  static const TLzGrammar g = MakeGrammar(TLzLoopConfig::OracleSql());
  return g;
}
const TLzGrammar& TScriptParser::Plsql() {
  static const TLzGrammar g = MakeGrammar(TLzLoopConfig::OraclePlsql());
  return g;
}

TLz_Node* TScriptParser::Item(const std::u16string& Label) {
  auto* node = CreateNode<TCountedNode>();
  node->Label = Label;
  Log.push_back(Label);
  return node;
}

TLz_Node* TScriptParser::ErrorItem() {
  TLz_Node* node = Item(u"error");
  bool tokensLeft = false;
  // The scan starts at the cursor, so only tokens the loop has not yet fetched count. A null
  // TokenList ends the loop at once and leaves tokensLeft false.
  for (int32_t i = TokenCursor; TokenList && i < TokenList->Count(); ++i) {
    const TSourceToken* t = TokenList->Items(i);
    // A token counts as left only if it is solid, has a nonzero token code and has Status 0.
    // Trivia, uncoded tokens and marked tokens do not keep the script open.
    if (t->IsSolid() && t->TokenCode != 0 && t->Status == 0) {
      tokensLeft = true;
      break;
    }
  }
  // Setting ActionFlag to 1 accepts the script after an error at its end. If any token is left, or
  // the switch is off, the flag stays untouched.
  if (!tokensLeft && AcceptAfterErrorAtEnd) ActionFlag = 1;
  return node;
}

void TScriptParser::FlagFor(const std::u16string& Text) {
  if (Text == u"accept") ActionFlag = 1;
  if (Text == u"abort") ActionFlag = 2;
  if (Text == u"fail") ActionFlag = 3;
  if (Text == u"boom") throw Exception(u"action failed");
}

std::u16string TScriptParser::Count(const TLz_List* List) {
  std::u16string text;
  // std::to_string gives ASCII digits, with a leading '-' for a negative count. Each char is
  // widened to char16_t, so a count of 12 becomes u"12".
  for (char c : std::to_string(ListCount(List))) text += static_cast<char16_t>(c);
  return text;
}

}  // namespace qs
