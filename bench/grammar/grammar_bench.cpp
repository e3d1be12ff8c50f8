// Each grammar's parse of real tokens: a script of generated statements (one unit of many
// statements for PL/SQL) and one statement with a long IN list, parsed by the parser the
// factory makes for the dialect. Tokenizing and freeing happen outside the timed part, so
// the time is the parse loop, its semantic actions and the select statements they wrap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gen/sqlgen.h"
#include "gen/vendor.h"
#include "lexer/lzlexlib.h"
#include "nodes/sourcetoken.h"
#include "parse/lzyacclib.h"
#include "parse/parserfactory.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/statementmodel.h"
#include "text/textconv.h"

namespace qs {
namespace {

using benchgen::Dialect;
using benchgen::VendorOf;

enum class Grammar { Mssql, OracleSql, Plsql, MySQL, Msaccess };

Dialect DialectOf(Grammar G) {
  switch (G) {
    case Grammar::Mssql: return Dialect::Mssql;
    case Grammar::OracleSql:
    case Grammar::Plsql: return Dialect::Oracle;
    case Grammar::MySQL: return Dialect::MySQL;
    case Grammar::Msaccess: return Dialect::Msaccess;
  }
  return Dialect::Mssql;
}

// The tokens of Text as the facade makes them; the list owns them.
std::unique_ptr<TSourceTokenList> Tokenize(Grammar G, const std::u16string& Text) {
  TMemoryStream in;
  for (char16_t c : u"\uFEFF" + Text) {
    const uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  in.SetPosition(0);
  auto lexer = TLzParserFactory(VendorOf(DialectOf(G))).CreateLexer();
  lexer->InputStream = &in;
  lexer->Reset();
  auto list = std::make_unique<TSourceTokenList>(true);
  for (;;) {
    std::unique_ptr<TSourceToken> t(NewSourceToken(nullptr, u"", ttUnknown, 0, 0, -1, -1));
    t->TokenCode = lexer->GetToken(*t);
    if (t->TokenCode == 0) break;
    t->OwnerList = list.get();
    t->PosInList = list->Count();
    list->Add(t.release());
  }
  return list;
}

// One parse of a fresh copy of Text's tokens. The PL/SQL grammar moves the tokens of
// embedded statements into their statements, so every parse gets its own list.
struct Run {
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TPlsqlStatement> Owner;
  std::unique_ptr<TLzCustomParser> Parser;
  int32_t Errors = 0;

  Run(Grammar G, const std::u16string& Text) : Tokens(Tokenize(G, Text)) {
    const TLzParserFactory factory(VendorOf(DialectOf(G)));
    Parser = G == Grammar::Plsql ? factory.CreatePlsqlParser() : factory.CreateSqlParser();
    if (!Parser) return;
    if (G == Grammar::Plsql) {
      Owner = std::make_unique<TPlsqlStatement>(dbvOracle);
      Parser->Statement = Owner.get();
    }
    Parser->DbVendor = VendorOf(DialectOf(G));
    Parser->TokenList = Tokens.get();
    Parser->TokenCursor = 0;
    Parser->OnSyntaxError = [this](uint8_t, const std::u16string&, const std::u16string&, int32_t,
                                   int32_t) {
      ++Errors;
      return true;
    };
  }
  ~Run() {
    Parser.reset();  // first, so that it takes its end token out of the list
  }
  int32_t Parse() {
    try {
      return Parser->Parse();
    } catch (const Exception&) {
      return -1;
    }
  }
};

void ParseBench(benchmark::State& state, Grammar G, const std::u16string& Text,
                size_t Statements) {
  InitStatementModel();
  int64_t tokens = 0;
  int32_t result = 0, errors = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<Run>(G, Text);
    if (!run->Parser) {
      state.SkipWithError("no parser for this grammar yet");
      break;
    }
    tokens = run->Tokens->Count();
    state.ResumeTiming();
    result = run->Parse();
    state.PauseTiming();
    errors = run->Errors;
    run.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(WideToUtf8(Text).size()));
  state.counters["tokens/s"] = benchmark::Counter(
      static_cast<double>(tokens) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  if (Statements)
    state.counters["stmts/s"] = benchmark::Counter(
        static_cast<double>(Statements) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
  state.counters["result"] = result;
  state.counters["errors"] = errors;
}

// N KiB of statements (N statements of one block for PL/SQL).
void BM_ParseScript(benchmark::State& state, Grammar G) {
  const int n = static_cast<int>(state.range(0));
  std::u16string text;
  size_t statements = 0;
  if (G == Grammar::Plsql) {
    text = benchgen::PlsqlBlock(n);
    text.resize(text.size() - 3);  // the "/" line ends the unit for the splitter, not the grammar
    statements = static_cast<size_t>(n);
  } else {
    text = benchgen::SqlScript(DialectOf(G), static_cast<size_t>(n) * 1024);
    statements = benchgen::LastScriptStatements();
  }
  ParseBench(state, G, text, statements);
  state.SetComplexityN(n);
}

// One SELECT with an IN list of N items.
void BM_ParseInList(benchmark::State& state, Grammar G) {
  const int n = static_cast<int>(state.range(0));
  ParseBench(state, G, benchgen::LongInList(n), 1);
  state.SetComplexityN(n);
}

#define QS_GRAMMAR(name, g)                                                                  \
  BENCHMARK_CAPTURE(BM_ParseScript, name, g)                                                 \
      ->RangeMultiplier(4)                                                                   \
      ->Range(g == Grammar::Plsql ? 256 : 64, g == Grammar::Plsql ? 16384 : 1024)            \
      ->Unit(benchmark::kMillisecond)                                                        \
      ->Complexity(benchmark::oN);                                                           \
  BENCHMARK_CAPTURE(BM_ParseInList, name, g)                                                 \
      ->RangeMultiplier(4)                                                                   \
      ->Range(1024, 65536)                                                                   \
      ->Unit(benchmark::kMillisecond)                                                        \
      ->Complexity(benchmark::oN)

QS_GRAMMAR(mssql, Grammar::Mssql);
QS_GRAMMAR(oracle_sql, Grammar::OracleSql);
QS_GRAMMAR(mysql, Grammar::MySQL);
QS_GRAMMAR(msaccess, Grammar::Msaccess);
BENCHMARK_CAPTURE(BM_ParseScript, plsql, Grammar::Plsql)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace qs

BENCHMARK_MAIN();
