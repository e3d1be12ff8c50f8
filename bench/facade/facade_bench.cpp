// A whole request through the facade with the default options: a generated script of a few
// megabytes per dialect formatted (and only checked), then the scaling checks. Each scaling
// benchmark grows one dimension of the input; its complexity fit against N shows a path that
// is worse than linear as a large RMS and a per-unit time that grows with N.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "facade/veldaparser.h"
#include "gen/sqlgen.h"
#include "gen/vendor.h"
#include "nodes/lzhelpers.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {
namespace {

using benchgen::Dialect;
using benchgen::VendorOf;

constexpr size_t kScriptUnits = 3 * 1024 * 1024;  // about 3 MB of text per dialect

struct Outcome {
  int32_t Errors = 0;
  size_t OutputUnits = 0;
};

// One request as the main window makes it: a new facade, its table-after-from handler, the
// text, then PrettyPrint or CheckSyntax.
Outcome Request(TDbVendor Vendor, const std::u16string& Sql, bool CheckOnly) {
  TVeldaParser f(Vendor);
  f.OnParserToken = [&f](TComponent* Sender, TSourceToken*& Token, int32_t ADbVendor) {
    f.HandleTableAfterFrom(Sender, Token, ADbVendor);
  };
  f.SqlText->SetTextStr(Sql);
  Outcome r;
  if (CheckOnly) {
    r.Errors = f.CheckSyntax();
  } else {
    r.Errors = f.PrettyPrint();
    for (int32_t i = 0; i < f.FormattedSqlText->Count(); ++i)
      r.OutputUnits += f.FormattedSqlText->Strings(i).size() + 2;
  }
  return r;
}

void Report(benchmark::State& state, size_t Utf8Bytes, size_t Statements, const Outcome& Last) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Utf8Bytes));
  state.counters["stmts/s"] = benchmark::Counter(
      static_cast<double>(Statements) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.counters["stmts"] = static_cast<double>(Statements);
  state.counters["errors"] = Last.Errors;
  if (Last.OutputUnits) state.counters["out_units"] = static_cast<double>(Last.OutputUnits);
}

void BM_Format(benchmark::State& state, Dialect D, bool CheckOnly) {
  const std::u16string sql = benchgen::Script(D, kScriptUnits);
  const size_t statements = benchgen::LastScriptStatements();
  const size_t bytes = WideToUtf8(sql).size();
  Outcome last;
  for (auto _ : state) {
    last = Request(VendorOf(D), sql, CheckOnly);
    benchmark::DoNotOptimize(last);
  }
  Report(state, bytes, statements, last);
}

#define QS_FORMAT(name, d)                                                              \
  BENCHMARK_CAPTURE(BM_Format, name, d, false)->Unit(benchmark::kMillisecond)->MinTime(2); \
  BENCHMARK_CAPTURE(BM_Format, name##_check_syntax, d, true)                              \
      ->Unit(benchmark::kMillisecond)                                                     \
      ->MinTime(2)

QS_FORMAT(mssql, Dialect::Mssql);
QS_FORMAT(oracle, Dialect::Oracle);
QS_FORMAT(mysql, Dialect::MySQL);
QS_FORMAT(msaccess, Dialect::Msaccess);
QS_FORMAT(generic, Dialect::Generic);

// Scaling: Make(N) builds the input; N is also the complexity argument.
void Scale(benchmark::State& state, Dialect D, const std::function<std::u16string(int)>& Make,
           bool CheckOnly = false) {
  const int n = static_cast<int>(state.range(0));
  const std::u16string sql = Make(n);
  Outcome last;
  for (auto _ : state) {
    last = Request(VendorOf(D), sql, CheckOnly);
    benchmark::DoNotOptimize(last);
  }
  state.SetComplexityN(n);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sql.size()));
  state.counters["errors"] = last.Errors;
  state.counters["out_units"] = static_cast<double>(last.OutputUnits);
}

void BM_ScaleScript(benchmark::State& state, Dialect D) {
  Scale(state, D, [D](int Kb) { return benchgen::Script(D, static_cast<size_t>(Kb) * 1024); });
}
void BM_ScaleCheckSyntax(benchmark::State& state, Dialect D) {
  Scale(
      state, D, [D](int Kb) { return benchgen::Script(D, static_cast<size_t>(Kb) * 1024); }, true);
}
void BM_ScaleInList(benchmark::State& state, Dialect D) {
  Scale(state, D, benchgen::LongInList);
}
void BM_ScaleAndChain(benchmark::State& state, Dialect D) {
  Scale(state, D, benchgen::LongAndChain);
}
void BM_ScaleComments(benchmark::State& state, Dialect D) {
  Scale(state, D, benchgen::ManyComments);
}
void BM_ScaleLongTokens(benchmark::State& state, Dialect D) {
  Scale(state, D, benchgen::LongTokens);
}
// Comment lines between the words of one statement: each line ends in a line break the
// splitter looks past for a command that might end the statement.
std::u16string CommentBlockInStatement(int N) {
  std::u16string s = u"select a\r\n";
  for (int i = 0; i < N; ++i) s += u"-- a note on the query\r\n";
  return s + u"from t;\r\n";
}
void BM_ScaleCommentBlock(benchmark::State& state, Dialect D) {
  Scale(state, D, CommentBlockInStatement);
}
void BM_ScalePlsqlBlock(benchmark::State& state) {
  Scale(state, Dialect::Oracle, benchgen::PlsqlBlock);
}

#define QS_SCALE(fn, name, d, lo, hi)                                 \
  BENCHMARK_CAPTURE(fn, name, d)                                      \
      ->RangeMultiplier(2)                                            \
      ->Range(lo, hi)                                                 \
      ->Unit(benchmark::kMillisecond)                                 \
      ->Complexity(benchmark::oN)

// Script length in KiB of text.
QS_SCALE(BM_ScaleScript, mssql, Dialect::Mssql, 64, 1024);
QS_SCALE(BM_ScaleScript, oracle, Dialect::Oracle, 64, 1024);
QS_SCALE(BM_ScaleScript, mysql, Dialect::MySQL, 64, 1024);
QS_SCALE(BM_ScaleScript, msaccess, Dialect::Msaccess, 64, 1024);
QS_SCALE(BM_ScaleScript, generic, Dialect::Generic, 64, 1024);
// The same scripts, only checked.
QS_SCALE(BM_ScaleCheckSyntax, mssql, Dialect::Mssql, 64, 1024);
QS_SCALE(BM_ScaleCheckSyntax, oracle, Dialect::Oracle, 64, 1024);
// Items of one IN list.
QS_SCALE(BM_ScaleInList, mssql, Dialect::Mssql, 512, 16384);
QS_SCALE(BM_ScaleInList, oracle, Dialect::Oracle, 512, 16384);
QS_SCALE(BM_ScaleInList, mysql, Dialect::MySQL, 512, 16384);
// Conditions of one AND chain; the tree is as deep as the chain is long, so the range stays
// below the depth the walks and printers allow.
QS_SCALE(BM_ScaleAndChain, mssql, Dialect::Mssql, 32, 512);
QS_SCALE(BM_ScaleAndChain, oracle, Dialect::Oracle, 32, 512);
QS_SCALE(BM_ScaleAndChain, mysql, Dialect::MySQL, 32, 512);
// Commented statements.
QS_SCALE(BM_ScaleComments, mssql, Dialect::Mssql, 512, 16384);
QS_SCALE(BM_ScaleComments, oracle, Dialect::Oracle, 512, 16384);
// Comment lines inside one statement.
QS_SCALE(BM_ScaleCommentBlock, oracle, Dialect::Oracle, 1024, 32768);
QS_SCALE(BM_ScaleCommentBlock, mysql, Dialect::MySQL, 1024, 32768);
// Code units of each long token; a longer token overflows the lexer's fixed match stack
// and the request ends with a tokenizer error.
QS_SCALE(BM_ScaleLongTokens, mssql, Dialect::Mssql, 4096, 65536);
QS_SCALE(BM_ScaleLongTokens, oracle, Dialect::Oracle, 4096, 65536);
// Statements of one PL/SQL block.
BENCHMARK(BM_ScalePlsqlBlock)
    ->RangeMultiplier(2)
    ->Range(256, 8192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace qs

BENCHMARK_MAIN();
