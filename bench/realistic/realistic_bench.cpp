// A whole request through the facade, as qs-format makes it, on a generated script of
// realistic statements: about 700 KB per dialect (the size bench/compare.sh hands to the
// other formatters too) of the mixed script and of the schema script (schema files and
// migrations), and 8 MB for the memory per input byte. Besides the speed each
// benchmark reports the memory's peak during one request, counted by the replaced global
// operator new and delete below plus the blocks the token pool maps outside the heap, in
// MiB and in bytes per input byte.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "facade/veldaparser.h"
#include "gen/sqlgen.h"
#include "gen/vendor.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace {

// Heap in use and its peak since the last reset; the benchmarks run on one thread.
size_t heapInUse = 0;
size_t heapPeak = 0;

void* Allocate(size_t Size) {
  void* p = std::malloc(Size ? Size : 1);
  if (!p) throw std::bad_alloc();
  heapInUse += malloc_usable_size(p);
  // The token pool's large blocks are mapped outside the heap.
  const size_t total = heapInUse + qs::TokenPoolMappedBytes();
  if (total > heapPeak) heapPeak = total;
  return p;
}

void Release(void* P) noexcept {
  if (!P) return;
  heapInUse -= malloc_usable_size(P);
  std::free(P);
}

}  // namespace

void* operator new(size_t Size) { return Allocate(Size); }
void* operator new[](size_t Size) { return Allocate(Size); }
void operator delete(void* P) noexcept { Release(P); }
void operator delete[](void* P) noexcept { Release(P); }
void operator delete(void* P, size_t) noexcept { Release(P); }
void operator delete[](void* P, size_t) noexcept { Release(P); }

namespace qs {
namespace {

using benchgen::Dialect;
using benchgen::VendorOf;

// One request as qs-format makes it: the lines of the file, PrettyPrint, the output
// joined and converted to UTF-8. Returns the error count.
int32_t Request(Dialect D, const std::u16string& Sql, size_t& OutputBytes) {
  GlobalFmtOpt->Setdatabase(VendorOf(D));
  TVeldaParser f(VendorOf(D));
  f.SqlText->SetTextStr(Sql);
  const int32_t errors = f.PrettyPrint();
  OutputBytes = WideToUtf8(f.GetFormattedSqlText().GetTextStr()).size();
  return errors;
}

void BM_Realistic(benchmark::State& state, Dialect D, size_t Kb, bool Schema = false) {
  const std::u16string sql =
      Schema ? benchgen::SchemaScript(D, Kb * 1024) : benchgen::Script(D, Kb * 1024);
  const size_t statements = benchgen::LastScriptStatements();
  const size_t bytes = WideToUtf8(sql).size();
  size_t outBytes = 0;

  // One untimed request measures the heap: what it holds beyond what was in use before.
  const size_t before = heapInUse;
  heapPeak = heapInUse;
  const int32_t errors = Request(D, sql, outBytes);
  const size_t peak = heapPeak - before;

  for (auto _ : state) {
    size_t n = 0;
    benchmark::DoNotOptimize(Request(D, sql, n));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.counters["input_KB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["stmts"] = static_cast<double>(statements);
  state.counters["errors"] = errors;
  state.counters["out_KB"] = static_cast<double>(outBytes) / 1024.0;
  state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["heap_B_per_B"] = static_cast<double>(peak) / static_cast<double>(bytes);
}

#define QS_REALISTIC(name, d)                                             \
  BENCHMARK_CAPTURE(BM_Realistic, name##_700KB, d, 700)                   \
      ->Unit(benchmark::kMillisecond)                                     \
      ->MinTime(1)

QS_REALISTIC(mssql, Dialect::Mssql);
QS_REALISTIC(oracle, Dialect::Oracle);
QS_REALISTIC(mysql, Dialect::MySQL);
QS_REALISTIC(msaccess, Dialect::Msaccess);
QS_REALISTIC(generic, Dialect::Generic);

#define QS_SCHEMA(name, d)                                                \
  BENCHMARK_CAPTURE(BM_Realistic, name##_schema_700KB, d, 700, true)      \
      ->Unit(benchmark::kMillisecond)                                     \
      ->MinTime(1)

QS_SCHEMA(mssql, Dialect::Mssql);
QS_SCHEMA(oracle, Dialect::Oracle);
QS_SCHEMA(mysql, Dialect::MySQL);
QS_SCHEMA(msaccess, Dialect::Msaccess);
QS_SCHEMA(generic, Dialect::Generic);

// 8 MB: memory linear in the input shows as the same bytes per input byte as at 700 KB.
BENCHMARK_CAPTURE(BM_Realistic, mssql_8MB, Dialect::Mssql, 8 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_Realistic, oracle_8MB, Dialect::Oracle, 8 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace qs

BENCHMARK_MAIN();
