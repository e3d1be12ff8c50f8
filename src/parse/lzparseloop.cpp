/*
 * Builds the per-dialect loop configurations and the parts of the table parser that turn parse
 * tables and token lists into report text. TLzGrammar resolves codes to display names through
 * linear searches of its two name tables. ExpectedTokens lists a state's acceptable symbols, and
 * BalanceMessages scans the whole token list for unmatched BEGIN, CASE and END. ReportSyntaxError
 * picks the token text and hands both to Report, which calls OnSyntaxError. RoutineFollows is the
 * look-ahead the loop uses before reducing on ';' ahead of CREATE or ALTER.
 */
#include "parse/lzparseloop.h"

#include <algorithm>
#include <string>

namespace qs {

namespace {

std::u16string IntText(int32_t Value) {
  std::u16string text;
  for (char c : std::to_string(Value)) text += static_cast<char16_t>(c);
  return text;
}

// Linear scan where the first entry with the code wins; on a miss Text is left as it was, so
// callers must check the result.
bool FindName(const TRWord* Table, int32_t Count, int32_t Code, std::u16string& Text) {
  for (int32_t i = 0; i < Count; ++i)
    if (Table[i].Code == Code) {
      Text = Table[i].Text;
      return true;
    }
  return false;
}

std::u16string PlaceText(const TSourceToken* Token) {
  return Token->Text + u"(" + IntText(Token->LineNo) + u"," + IntText(Token->ColumnNo) + u")";
}

}  // namespace

// MSSQL keyword codes the loop itself looks at.
TLzLoopConfig TLzLoopConfig::Mssql() {
  TLzLoopConfig c;
  c.CreateCode = 400;
  c.AlterCode = 385;
  c.RoutineCodes = {346, 894, 319};  // PROCEDURE, PROC, FUNCTION
  c.BeginCode = 286;
  c.CaseCode = 291;
  c.EndCode = 312;
  c.TranCodes = {795, 889};  // TRANSACTION, TRAN
  c.BatchEndCode = 885;       // GO
  return c;
}

namespace {
// Shared by Oracle SQL, MySQL and Access: with error-token recovery off, the first syntax error is
// reported and ends the parse.
TLzLoopConfig SqlLoop(int32_t ImmediateErrorCode, TLzLoopConfig::TReader Reader) {
  TLzLoopConfig c;
  c.Reader = Reader;
  c.ErrorTokenRecovery = false;
  c.FullReports = false;
  c.KeepLastShiftedIndex = false;
  c.KeepLastShiftedToken = false;
  c.MarkCutExpectedList = true;
  c.EndText = TLzLoopConfig::etEndOfInput;
  c.ImmediateErrorCode = ImmediateErrorCode;
  return c;
}
}  // namespace

TLzLoopConfig TLzLoopConfig::OracleSql() { return SqlLoop(925, rdClearSavedKeywordCode); }
TLzLoopConfig TLzLoopConfig::MySql() { return SqlLoop(936, rdRecodeBindVar); }
TLzLoopConfig TLzLoopConfig::MsAccess() { return SqlLoop(458, rdRecodeBindVar); }

// Unlike SqlLoop, this keeps error-token recovery on but never asks the repair event.
TLzLoopConfig TLzLoopConfig::OraclePlsql() {
  TLzLoopConfig c;
  c.Reader = rdClearSavedKeywordCode;  // the PL/SQL parser reads with its own NextTokenCode
  c.SkipSqlplusCmd = false;
  c.AskRepairEvent = false;
  c.FullReports = false;
  c.KeepLastShiftedToken = false;
  c.MarkCutExpectedList = true;
  c.EndText = etEndTokenText;
  c.ImmediateErrorCode = 925;
  return c;
}

bool TLzGrammar::FindTokenName(int32_t Code, std::u16string& Text) const {
  return FindName(TokenNameTable, TokenNameCount, Code, Text);
}

bool TLzGrammar::FindKeywordName(int32_t Code, std::u16string& Text) const {
  return FindName(KeywordNameTable, KeywordNameCount, Code, Text);
}

// A negative table action encodes a reduction by that rule. A shift, accept (0) or missing entry
// all give 0.
int32_t TLzTableParser::SemicolonReduction(int32_t State) const {
  int32_t action = 0;
  if (LookupAction(State, ';', action) && action < 0) return -action;
  return 0;
}

std::u16string TLzTableParser::ExpectedTokens(int32_t State) const {
  std::vector<std::u16string> names, keywords;
  // Counts every acceptable symbol, including ones cut from the list, so the "..." mark can tell
  // whether anything was dropped.
  int32_t offered = 0;
  if (SemicolonReduction(State)) {
    names.push_back(u";");
    ++offered;
  }
  const std::vector<TYyActionEntry> actions = grammar_.Tables.Actions(State);
  std::u16string text;
  for (const TYyActionEntry& e : actions)
    if (grammar_.FindTokenName(e.Symbol, text)) {
      ++offered;
      // Token names fill first and keyword names take only the room left, so the total stays at
      // MaxExpectedNames. For example, 15 token names and 10 keywords give 15 plus 5, and offered
      // is 25.
      if (names.size() < MaxExpectedNames) names.push_back(text);
    }
  for (const TYyActionEntry& e : actions)
    if (grammar_.FindKeywordName(e.Symbol, text)) {
      ++offered;
      if (names.size() + keywords.size() < MaxExpectedNames) keywords.push_back(text);
    }
  if (names.empty() && keywords.empty()) return u"Unknown";
  std::u16string result;
  for (const auto& n : names) result += LzUpperCase(n) + u" ";
  for (const auto& k : keywords) result += LzUpperCase(k) + u" ";
  if (grammar_.Config.MarkCutExpectedList && offered > MaxExpectedNames) result += u"...";
  return result;
}

std::u16string TLzTableParser::BalanceMessages() const {
  const TLzLoopConfig& cfg = grammar_.Config;
  std::u16string text;
  if (!TokenList) return text;
  auto isTran = [&](int32_t i) {
    if (i >= TokenList->Count()) return false;
    const int32_t code = TokenList->Items(i)->TokenCode;
    return std::find(cfg.TranCodes.begin(), cfg.TranCodes.end(), code) != cfg.TranCodes.end();
  };
  std::vector<const TSourceToken*> open;
  // BEGIN and CASE are pushed on a stack that each END pops. A stray END reports once and stops
  // the scan, and whatever is still open at the end is reported in source order.
  for (int32_t i = 0; i < TokenList->Count(); ++i) {
    const TSourceToken* t = TokenList->Items(i);
    if (t->TokenCode == cfg.BeginCode) {
      // BEGIN TRAN opens no block; only the token two places on is looked at.
      if (!isTran(i + 2)) open.push_back(t);
    } else if (t->TokenCode == cfg.CaseCode) {
      open.push_back(t);
    } else if (t->TokenCode == cfg.EndCode) {
      if (open.empty()) {
        text += CrLf + u"Corresponding begin keyword not found of: " + PlaceText(t) + CrLf;
        break;
      }
      open.pop_back();
    }
  }
  for (const TSourceToken* t : open)
    text += CrLf + u"Corresponding end keyword not found of: " + PlaceText(t) + CrLf;
  return text;
}

void TLzTableParser::ReportSyntaxError(int32_t State, int32_t Lookahead) {
  if (!OnSyntaxError) return;
  const std::u16string hint = ExpectedTokens(State);
  std::u16string tokenText;
  // A lookahead of 0 is end of input; etEndTokenText still uses the current token's text, which is
  // then the end token's.
  if (Lookahead != 0 || grammar_.Config.EndText == TLzLoopConfig::etEndTokenText) {
    if (CurrentToken) tokenText = CurrentToken->Text;
  } else {
    tokenText = u"end of input";
    if (grammar_.Config.EndText == TLzLoopConfig::etEndOfInputWithBalance)
      tokenText += BalanceMessages();
  }
  Report(hint, tokenText);
}

void TLzTableParser::Report(const std::u16string& Hint, const std::u16string& TokenText) {
  if (!OnSyntaxError) return;
  // Before the first read there is no token to place the report at.
  const int32_t line = CurrentToken ? CurrentToken->LineNo : 0;
  const int32_t column = CurrentToken ? CurrentToken->ColumnNo : 0;
  OnSyntaxError(stySyntax, Hint, TokenText, line, column);
}

bool TLzTableParser::RoutineFollows() const {
  const TLzLoopConfig& cfg = grammar_.Config;
  if (!TokenList || !CurrentToken) return false;
  // PosInList is trusted only if it points back to CurrentToken; otherwise the list is searched.
  int32_t i = CurrentToken->PosInList;
  if (i < 0 || i >= TokenList->Count() || TokenList->Items(i) != CurrentToken)
    i = TokenList->IndexOf(CurrentToken);
  if (i < 0) return false;
  for (++i; i < TokenList->Count(); ++i) {
    const TSourceToken* t = TokenList->Items(i);
    // Only the first solid token after CurrentToken decides the result; trivia before it is
    // skipped.
    if (!t->IsSolid()) continue;
    return std::find(cfg.RoutineCodes.begin(), cfg.RoutineCodes.end(), t->TokenCode) !=
           cfg.RoutineCodes.end();
  }
  return false;
}

}  // namespace qs
