// Throughput of the parse loop over the test grammar: a long script of assignments and
// blocks, with and without syntax errors to recover from.
#include <benchmark/benchmark.h>

#include <string>

#include "parse/scriptparser.h"
#include "parse/tokens.h"

namespace qs {
namespace {

std::u16string Script(int Items, bool WithErrors) {
  std::u16string text;
  for (int i = 0; i < Items; ++i) {
    text += u"a = b; begin c d = e end\n";
    if (WithErrors && i % 10 == 0) text += u"= ) ;\n";
  }
  return text;
}

void ParseScript(benchmark::State& state, bool WithErrors) {
  auto tokens = Tokenize(Script(static_cast<int>(state.range(0)), WithErrors));
  TScriptParser parser(TScriptParser::Mssql());
  parser.TokenList = tokens.get();
  parser.OnSyntaxError = [](uint8_t, const std::u16string&, const std::u16string&, int32_t,
                            int32_t) { return true; };
  for (auto _ : state) {
    parser.TokenCursor = 0;
    parser.Log.clear();
    benchmark::DoNotOptimize(parser.Parse());
  }
  state.SetItemsProcessed(state.iterations() * tokens->Count());
}

void BM_ParseClean(benchmark::State& state) { ParseScript(state, false); }
void BM_ParseWithErrors(benchmark::State& state) { ParseScript(state, true); }

BENCHMARK(BM_ParseClean)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ParseWithErrors)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace qs

BENCHMARK_MAIN();
