// The reading of a text as the formatter reads it, which the panes colour from on every edit:
// generated Oracle and MSSQL scripts of 100 KB and 400 KB read through TSqlTokenReader, and
// the same text through the dialect's lexer alone. The reader should cost little more than the
// lexer (the SQL*Plus line rules run once per token) and grow linearly with the text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "facade/sqltokenreader.h"
#include "gen/sqlgen.h"
#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "parse/parserfactory.h"
#include "rtl/memorystream.h"
#include "text/widestrings.h"

namespace qs {
namespace {

benchgen::Dialect GenDialect(TDbVendor V) {
  return V == dbvOracle ? benchgen::Dialect::Oracle : benchgen::Dialect::Mssql;
}

// The script as a pane holds it: lines ending in LF.
void ScriptLines(TDbVendor V, size_t Units, TTntStringList& Lines) {
  Lines.BreakAtLineSeparator = false;
  Lines.SetTextStr(benchgen::Script(GenDialect(V), Units));
}

void BM_ReadAsFormatted(benchmark::State& state, TDbVendor V) {
  TTntStringList lines;
  ScriptLines(V, static_cast<size_t>(state.range(0)), lines);
  int64_t tokens = 0;
  for (auto _ : state) {
    TSqlTokenReader reader(V, lines, true);
    tokens = 0;
    while (reader.Next()) ++tokens;
  }
  state.counters["tokens"] = static_cast<double>(tokens);
}

void BM_LexerAlone(benchmark::State& state, TDbVendor V) {
  TTntStringList lines;
  ScriptLines(V, static_cast<size_t>(state.range(0)), lines);
  int64_t tokens = 0;
  for (auto _ : state) {
    TMemoryStream in;
    lines.SaveToStream(in);
    in.SetPosition(0);
    std::unique_ptr<TLzCustomLexer> lexer = TLzParserFactory(V).CreateLexer();
    lexer->InputStream = &in;
    lexer->Reset();
    tokens = 0;
    TSourceToken token;
    while (lexer->GetToken(token) != 0) ++tokens;
  }
  state.counters["tokens"] = static_cast<double>(tokens);
}

BENCHMARK_CAPTURE(BM_ReadAsFormatted, oracle, dbvOracle)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LexerAlone, oracle, dbvOracle)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAsFormatted, mssql, dbvMssql)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LexerAlone, mssql, dbvMssql)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qs
