// The table-driven LALR loop that every grammar runs, with its error protocol: the repair
// event, error-token recovery, the expected-token text and the syntax-error report. The
// grammars differ only by the switches of TLzLoopConfig and by their value record.
//
// A grammar plugs in with three pieces:
//   - a .y file under src/parse/<dialect>/ with %define api.parser.class {TLzParserXxx},
//     %define api.value.type {xxxYYSType} and %define lr.default-reduction consistent;
//     the build turns it into BisonTables() and SemanticAction() of that class;
//   - the class, derived from TLzLalrParser<xxxYYSType>, declaring
//       static const TLzBisonTables& BisonTables();
//       void SemanticAction(int32_t Rule, xxxYYSType* yyvsp, xxxYYSType& yyval) override;
//     and handing its constructor one static TLzGrammar (tables, name tables, loop);
//   - an override of NextTokenCode where its reader differs from the loop's two readers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nodes/sourcetoken.h"
#include "parse/lzyacclib.h"
#include "parse/lzyacctables.h"

namespace qs {

inline constexpr int32_t MaxStackDepth = 1048;
inline constexpr int32_t MaxExpectedNames = 20;

struct TLzLoopConfig {
  // What the token reader does besides storing the token in LexValue.
  enum TReader : uint8_t {
    rdRecodeBindVar,         // a bind variable is handed on as an identifier
    rdClearSavedKeywordCode  // the token's SavedKeywordCode is reset
  };
  // The token text of a report at end of input.
  enum TEndText : uint8_t {
    etEndOfInputWithBalance,  // "end of input" and the BEGIN/CASE/END balance messages
    etEndOfInput,             // "end of input"
    etEndTokenText            // the end token's own (empty) text
  };

  TReader Reader = rdRecodeBindVar;
  bool SkipSqlplusCmd = true;
  bool ErrorTokenRecovery = true;  // recover through the grammar's error token
  bool AskRepairEvent = true;      // offer syntax errors to OnParserTokenError
  // Report every failure through OnSyntaxError with a code text, ending with the abort
  // report; otherwise only syntax errors are reported and an overflow goes to ErrorText.
  bool FullReports = true;
  bool KeepLastShiftedIndex = true;
  bool KeepLastShiftedToken = true;
  bool MarkCutExpectedList = false;  // "..." after a list cut at 20 names
  TEndText EndText = etEndOfInputWithBalance;
  int32_t ImmediateErrorCode = -1;  // a lookahead code that is a syntax error at once
  // A lookahead code that ends every statement still open (Transact-SQL's GO line): a syntax
  // error there recovers at the outermost state, so that GO is read again as a statement of
  // its own instead of inside the statement that lacks something.
  int32_t BatchEndCode = -1;

  // Reduce on ';' before CREATE or ALTER of a routine (0 codes: no such rule).
  int32_t CreateCode = 0, AlterCode = 0;
  std::vector<int32_t> RoutineCodes;
  // Block-balance messages at end of input.
  int32_t BeginCode = 0, CaseCode = 0, EndCode = 0;
  std::vector<int32_t> TranCodes;

  static TLzLoopConfig Mssql();
  static TLzLoopConfig OracleSql();
  static TLzLoopConfig OraclePlsql();
  static TLzLoopConfig MySql();
  static TLzLoopConfig MsAccess();
};

// One grammar: its unpacked tables, its display names and its loop.
struct TLzGrammar {
  TLzGrammar(const TLzBisonTables& Packed, const TRWord* TokenNames, int32_t TokenNameCount,
             const TRWord* KeywordNames, int32_t KeywordNameCount, TLzLoopConfig Loop)
      : Tables(Packed),
        TokenNameTable(TokenNames),
        TokenNameCount(TokenNameCount),
        KeywordNameTable(KeywordNames),
        KeywordNameCount(KeywordNameCount),
        Config(std::move(Loop)) {}

  TLzGrammarTables Tables;
  const TRWord* TokenNameTable;
  int32_t TokenNameCount;
  const TRWord* KeywordNameTable;
  int32_t KeywordNameCount;
  TLzLoopConfig Config;

  bool FindTokenName(int32_t Code, std::u16string& Text) const;
  bool FindKeywordName(int32_t Code, std::u16string& Text) const;
};

// The part of the loop that does not depend on the value record.
class TLzTableParser : public TLzCustomParser {
public:
  explicit TLzTableParser(const TLzGrammar& Grammar) : grammar_(Grammar) {}

  const TLzGrammar& Grammar() const noexcept { return grammar_; }

  bool LookupAction(int32_t State, int32_t Symbol, int32_t& Action) const {
    return grammar_.Tables.LookupAction(State, Symbol, Action);
  }
  bool LookupGoto(int32_t State, int32_t Nonterminal, int32_t& NewState) const {
    return grammar_.Tables.LookupGoto(State, Nonterminal, NewState);
  }
  bool FindTokenName(int32_t Code, std::u16string& Text) const {
    return grammar_.FindTokenName(Code, Text);
  }
  bool FindKeywordName(int32_t Code, std::u16string& Text) const {
    return grammar_.FindKeywordName(Code, Text);
  }
  void SetErrorText(const std::u16string& Text) { ErrorText = Text; }

  // Set by error recovery: the index of the last token that the phrases still open on the
  // parse stack hold (an IF and its condition, BEGIN, ELSE), -1 when they hold none. The
  // tokens a grammar keeps for the failing phrase start after it.
  int32_t RecoveryStackEnd = -1;
  // The tokens acceptable in the state, upper-cased, each followed by a blank.
  std::u16string ExpectedTokens(int32_t State) const;
  void ReportSyntaxError(int32_t State, int32_t Lookahead);

protected:
  // One report through OnSyntaxError at the current token's place.
  void Report(const std::u16string& Hint, const std::u16string& TokenText);
  // The rule to reduce by on ';' in the state, else 0.
  int32_t SemicolonReduction(int32_t State) const;
  // The next solid token after CurrentToken opens a routine (CREATE PROCEDURE and the like).
  bool RoutineFollows() const;
  std::u16string BalanceMessages() const;

  const TLzGrammar& grammar_;
};

template <class V>
class TLzLalrParser : public TLzTableParser {
public:
  explicit TLzLalrParser(const TLzGrammar& Grammar) : TLzTableParser(Grammar) {}

  V LexValue{};

  int32_t Parse() override;

  // The code of the next token for the grammar, 0 at end of input.
  virtual int32_t NextTokenCode(bool SkipTrivia);
  // The action of a rule: reads the right side at yyvsp[k - n] (yyvsp is the top of the
  // value stack) and writes the result into yyval.
  virtual void SemanticAction(int32_t Rule, V* yyvsp, V& yyval) = 0;

protected:
  void ForgetToken(TSourceToken* Token) override {
    TLzTableParser::ForgetToken(Token);
    if (LexValue.Token == Token) LexValue.Token = nullptr;
  }
};

template <class V>
int32_t TLzLalrParser<V>::NextTokenCode(bool SkipTrivia) {
  TSourceToken* token = NextToken(SkipTrivia);
  if (!token || token->TokenCode == 0) return 0;
  LexValue.Token = token;
  if (grammar_.Config.Reader == TLzLoopConfig::rdRecodeBindVar) {
    if (token->TokenCode == tkBindVar) token->TokenCode = tkIdentifier;
  } else {
    token->SavedKeywordCode = 0;
  }
  return token->TokenCode;
}

template <class V>
int32_t TLzLalrParser<V>::Parse() {
  const TLzLoopConfig& cfg = grammar_.Config;
  const TLzGrammarTables& tables = grammar_.Tables;

  auto abort = [&]() -> int32_t {
    if (cfg.FullReports) Report(u"abort !!! ", u"error 1001");
    return 1;
  };

  if (TLzCustomParser::Parse() == -1) {
    if (!cfg.FullReports) return 1;
    Report(u"lcRetires = -1", u"error 1003");
    return abort();
  }

  enum TStep : uint8_t { stPush, stRead, stDecide, stReduce, stRepair, stRecover };
  enum TLast : uint8_t { lsNone, lsShift, lsReduce };

  // The stacks grow with the parse up to MaxStackDepth + 1 entries: most statements need a
  // few dozen, and making and clearing the full depth for each cost more than its parse.
  size_t capacity = 64;
  std::vector<int32_t> states(capacity);
  std::vector<V> values(capacity);
  // The last token index each stack entry covers; the start state covers none.
  std::vector<int32_t> ends(capacity);
  int32_t depth = 0;
  int32_t state = 0;
  int32_t rule = 0;
  V yyval{};
  LookaheadCode = -1;
  RecoveryStackEnd = -1;

  // Repair bookkeeping: what stood on top just before the most recent shift.
  TLast last = lsNone;
  int32_t savedState = 0, savedDepth = 0, savedEnd = -1;
  bool restoreEnd = false;
  V savedValue{};
  int32_t repairCounter = 0;
  bool mayReport = true;
  // A handler that keeps answering "continue" is cut off; so is a recovery that keeps
  // failing at end of input, where nothing is left to drop.
  int32_t requests = 0;
  const int32_t maxRequests = (TokenList ? TokenList->Count() : 0) + 16;
  int32_t recoveriesAtEnd = 0;

  auto recoveryFailed = [&]() -> int32_t {
    if (!cfg.FullReports) return 1;
    Report(u"error recover failed", u"error");
    return abort();
  };

  TStep step = stPush;
  for (;;) {
    switch (step) {
      case stPush:
        ++depth;
        if (depth > MaxStackDepth) {
          if (!cfg.FullReports) {
            SetErrorText(u"yyparse stack overflow");
            return 1;
          }
          Report(u"yyparse stack overflow", u"error 1010");
          return abort();
        }
        if (static_cast<size_t>(depth) >= capacity) {
          capacity = std::min<size_t>(capacity * 2, MaxStackDepth + 1);
          states.resize(capacity);
          values.resize(capacity);
          ends.resize(capacity);
        }
        states[static_cast<size_t>(depth)] = state;
        values[static_cast<size_t>(depth)] = yyval;
        ends[static_cast<size_t>(depth)] =
            depth == 1 ? -1 : (restoreEnd ? savedEnd : LastShiftedIndex);
        restoreEnd = false;
        step = stRead;
        break;

      case stRead:
        if (tables.DefaultReduction(state) == 0 && LookaheadCode == -1) {
          int32_t code;
          for (;;) {
            code = NextTokenCode(true);
            if (code < 0) code = 0;
            if (code == tkBlockComment || code == tkLineComment || code == tkWhitespace ||
                code == tkNewline || (cfg.SkipSqlplusCmd && code == tkSqlplusCmd))
              continue;
            break;
          }
          LookaheadCode = code;
          if (code == 0) LexValue.Token = AppendEndToken();
          CurrentToken = LexValue.Token;
          if (cfg.ImmediateErrorCode >= 0 && code == cfg.ImmediateErrorCode) {
            if (cfg.ErrorTokenRecovery) {
              step = stRecover;
              break;
            }
            ReportSyntaxError(state, LookaheadCode);
            return 1;
          }
        }
        step = stDecide;
        break;

      case stDecide: {
        const int32_t def = tables.DefaultReduction(state);
        if (def != 0) {
          rule = -def;
          step = stReduce;
          break;
        }
        if (cfg.CreateCode != 0 &&
            (LookaheadCode == cfg.CreateCode || LookaheadCode == cfg.AlterCode) &&
            RoutineFollows()) {
          if (int32_t r = SemicolonReduction(state)) {
            rule = r;
            step = stReduce;
            break;
          }
        }
        int32_t action = 0;
        if (!LookupAction(state, LookaheadCode, action)) {
          step = cfg.AskRepairEvent ? stRepair : stRecover;
          break;
        }
        if (action == 0) return 0;  // accept
        if (action < 0) {
          rule = -action;
          step = stReduce;
          break;
        }
        // Shift.
        mayReport = true;
        recoveriesAtEnd = 0;
        savedState = state;
        savedDepth = depth;
        savedEnd = ends[static_cast<size_t>(depth)];
        savedValue = std::move(yyval);  // yyval takes the token's value next
        last = lsShift;
        state = action;
        LookaheadCode = -1;
        yyval = LexValue;
        if (repairCounter > 0) --repairCounter;
        if (cfg.KeepLastShiftedIndex) LastShiftedIndex = TokenCursor - 1;
        if (cfg.KeepLastShiftedToken) LastShiftedToken = CurrentToken;
        step = stPush;
        break;
      }

      case stReduce: {
        const TYyRuleEntry& entry = tables.Rule(rule);
        ActionFlag = 0;
        {
          const int32_t below = depth - entry.Length;
          ReducedFirstIndex = below >= 1 ? ends[static_cast<size_t>(below)] + 1 : 0;
        }
        SemanticAction(rule, &values[static_cast<size_t>(depth)], yyval);
        last = lsReduce;
        depth -= entry.Length;
        if (depth < 1) depth = 1;  // a rule never pops the start state
        int32_t next = 0;
        if (LookupGoto(states[static_cast<size_t>(depth)], entry.LeftSide, next)) state = next;
        switch (ActionFlag) {
          case 1:
            return 0;
          case 2:
            if (!cfg.FullReports) return 1;
            Report(u"yyfabort", u"error 1004");
            return abort();
          case 3:
            if (!cfg.FullReports) return 1;
            Report(u"error failed", u"error 1000");
            return abort();
          default:
            step = stPush;
        }
        break;
      }

      case stRepair: {
        TActionOnParseError action = aopAbort;
        int32_t rollbackTokens = 0;
        bool rollbackState = false;
        bool cutOff = false;
        if (OnParserTokenError && repairCounter < 1) {
          if (requests >= maxRequests) {
            cutOff = true;
          } else {
            PushedBackToken = nullptr;
            ++repairCounter;
            ++requests;
            try {
              OnParserTokenError(this, LexValue.Token, DbVendor, ExpectedTokens(state), action,
                                 rollbackTokens, rollbackState);
            } catch (const std::bad_alloc&) {
              throw;
            } catch (...) {
              action = aopAbort;
            }
          }
        }
        auto refuse = [&]() -> bool {
          if (cfg.ErrorTokenRecovery) {
            step = stRecover;
            return false;
          }
          ReportSyntaxError(state, LookaheadCode);
          return true;
        };
        if (cutOff) {
          if (mayReport) ReportSyntaxError(state, LookaheadCode);
          return abort();
        }
        if (action != aopContinue) {
          if (refuse()) return 1;
          break;
        }
        if (LookaheadCode == 0 && !PushedBackToken) {
          // At end of input nothing is left to read again past the end token.
          TSourceToken* token = LexValue.Token;
          TSourceTokenList* list = token ? token->OwnerList : nullptr;
          if (!list || TokenCursor > list->Count() - 1) {
            if (refuse()) return 1;
            break;
          }
        }
        TokenCursor -= rollbackTokens;
        if (TokenCursor < 0) TokenCursor = 0;
        if (TokenList && TokenCursor > TokenList->Count()) TokenCursor = TokenList->Count();
        LookaheadCode = -1;
        step = stRead;
        if (rollbackState) {
          if (last == lsShift) {
            state = savedState;
            --depth;
          } else if (last == lsReduce) {
            state = savedState;
            yyval = savedValue;
            depth = savedDepth - 1;
            restoreEnd = true;
            step = stPush;
          }
          last = lsNone;
        }
        break;
      }

      case stRecover: {
        if (!cfg.ErrorTokenRecovery) {
          ReportSyntaxError(state, LookaheadCode);
          return 1;
        }
        if (int32_t r = SemicolonReduction(state)) {
          rule = r;
          step = stReduce;
          break;
        }
        if (mayReport) {
          ReportSyntaxError(state, LookaheadCode);
          mayReport = false;
        }
        if (LookaheadCode == 0 && ++recoveriesAtEnd > MaxStackDepth) return recoveryFailed();
        int32_t action = 0;
        auto shiftsError = [&](int32_t Depth) {
          return LookupAction(states[static_cast<size_t>(Depth)], YyErrorSymbol, action) && action > 0;
        };
        if (cfg.BatchEndCode >= 0 && LookaheadCode == cfg.BatchEndCode) {
          int32_t outermost = 1;
          while (outermost <= depth && !shiftsError(outermost)) ++outermost;
          depth = outermost <= depth ? outermost : 0;
        } else {
          while (depth > 0 && !shiftsError(depth)) --depth;
        }
        if (depth == 0) return recoveryFailed();
        RecoveryStackEnd = ends[static_cast<size_t>(depth)];
        state = action;
        LookaheadCode = -1;
        step = stPush;
        break;
      }
    }
  }
}

}  // namespace qs
