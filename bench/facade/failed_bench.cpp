// Statements that fail to parse: one statement with 5k and then 20k items, on one line and
// with one item per line, formatted through the facade in every dialect. A failed
// statement is kept as written, and keeping it must cost no more per item than formatting
// does. Each of ten iterations times both sizes; the counters give the best CPU time of each
// and their ratio, which is 4 for a cost linear in the items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "facade/veldaparser.h"
#include "nodes/lzhelpers.h"
#include "text/widestrings.h"
#include "scaling_support.h"

namespace qs {
namespace {

enum class FailKind {
  // A multi-row VALUES list, which no grammar takes: the error comes at the second row and
  // the rest of the statement follows it.
  Rows,
  // A select list with a comma before FROM: the error comes after the whole list.
  TrailingComma,
  // An IN list whose parenthesis is never closed: the error comes at the end.
  OpenInList,
};

enum class Layout { OneLine, PerLine };

std::u16string Num(int N) {
  const std::string s = std::to_string(N);
  return std::u16string(s.begin(), s.end());
}

std::u16string FailedStatement(FailKind Kind, Layout L, int N) {
  const std::u16string sep = L == Layout::OneLine ? u", " : u",\r\n  ";
  std::u16string s;
  switch (Kind) {
    case FailKind::Rows:
      s = u"INSERT INTO t (a, b) VALUES ";
      for (int i = 0; i < N; ++i) {
        if (i > 0) s += sep;
        s += u"(" + Num(i) + u", 'row " + Num(i) + u"')";
      }
      return s + u";\r\n";
    case FailKind::TrailingComma:
      s = u"SELECT ";
      for (int i = 0; i < N; ++i) s += u"c" + Num(i) + sep;
      return s + u"FROM t;\r\n";
    case FailKind::OpenInList:
      s = u"SELECT a FROM t WHERE a IN (";
      for (int i = 0; i < N; ++i) {
        if (i > 0) s += sep;
        s += Num(i * 7 + 1);
      }
      return s + u";\r\n";
  }
  return s;
}

void BM_FailedScaling(benchmark::State& state, TDbVendor Vendor, FailKind Kind, Layout L) {
  constexpr int kSmall = 5000, kLarge = 20000;
  const std::u16string small = FailedStatement(Kind, L, kSmall);
  const std::u16string large = FailedStatement(Kind, L, kLarge);
  const bench::TScaling r = bench::MeasureScaling(state, Vendor, small, large);
  state.counters["ms_5k"] = r.SmallMs;
  state.counters["ms_20k"] = r.LargeMs;
  state.counters["ratio"] = r.Ratio();  // 4 is linear; the goal is at most 6
  // Every request reports its statement's syntax error: none of these parse.
  state.counters["errors"] = r.Errors;
}

#define QS_FAILED(name, vendor, kind, layout)                      \
  BENCHMARK_CAPTURE(BM_FailedScaling, name, vendor, kind, layout) \
      ->Iterations(10)                                             \
      ->Unit(benchmark::kMillisecond)
#define QS_FAILED_KIND(name, vendor, kind)                          \
  QS_FAILED(name##_one_line, vendor, kind, Layout::OneLine);        \
  QS_FAILED(name##_per_line, vendor, kind, Layout::PerLine)
#define QS_FAILED_ALL(name, vendor)                                 \
  QS_FAILED_KIND(name##_rows, vendor, FailKind::Rows);              \
  QS_FAILED_KIND(name##_trailing_comma, vendor, FailKind::TrailingComma); \
  QS_FAILED_KIND(name##_open_in_list, vendor, FailKind::OpenInList)

QS_FAILED_ALL(mssql, dbvMssql);
QS_FAILED_ALL(generic, dbvGeneric);
QS_FAILED_ALL(oracle, dbvOracle);
QS_FAILED_ALL(mysql, dbvMysql);
QS_FAILED_ALL(msaccess, dbvMsaccess);

}  // namespace
}  // namespace qs
