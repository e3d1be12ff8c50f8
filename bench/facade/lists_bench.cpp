// List scaling: one statement whose list of one kind holds 10k and then 40k
// items, formatted through the facade in every dialect. Each iteration times
// both sizes; the counters give the best CPU time of each and their ratio, which is
// 4 for a cost linear in the items.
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

enum class ListKind { Select, UpdateSet, ColumnDefs, From, OrderBy, In };

std::u16string Num(int N) {
  const std::string s = std::to_string(N);
  return std::u16string(s.begin(), s.end());
}

// One statement whose list of Kind holds N items, laid out as generated code
// would be.
std::u16string ListStatement(ListKind Kind, int N) {
  std::u16string head, tail, s;
  switch (Kind) {
  case ListKind::Select:
    head = u"SELECT ";
    tail = u"\r\n  FROM t;\r\n";
    break;
  case ListKind::UpdateSet:
    head = u"UPDATE t\r\n   SET ";
    tail = u"\r\n WHERE id = 1;\r\n";
    break;
  case ListKind::ColumnDefs:
    head = u"CREATE TABLE t (\r\n  ";
    tail = u"\r\n);\r\n";
    break;
  case ListKind::From:
    head = u"SELECT a\r\n  FROM ";
    tail = u";\r\n";
    break;
  case ListKind::OrderBy:
    head = u"SELECT a\r\n  FROM t\r\n ORDER BY ";
    tail = u";\r\n";
    break;
  case ListKind::In:
    head = u"SELECT a\r\n  FROM t\r\n WHERE a IN (";
    tail = u");\r\n";
    break;
  }
  s = head;
  for (int i = 0; i < N; ++i) {
    if (i > 0)
      s += i % 8 == 0 ? u",\r\n  " : u", ";
    switch (Kind) {
    case ListKind::Select:
      s += u"c" + Num(i);
      break;
    case ListKind::UpdateSet:
      s += u"c" + Num(i) + u" = " + Num(i);
      break;
    case ListKind::ColumnDefs:
      s += u"c" + Num(i) + u" INT";
      break;
    case ListKind::From:
      s += u"t" + Num(i);
      break;
    case ListKind::OrderBy:
      s += u"c" + Num(i) + (i % 2 ? u" DESC" : u"");
      break;
    case ListKind::In:
      s += Num(i * 7 + 1);
      break;
    }
  }
  return s + tail;
}

void BM_ListScaling(benchmark::State &state, TDbVendor Vendor, ListKind Kind) {
  constexpr int kSmall = 10000, kLarge = 40000;
  const std::u16string small = ListStatement(Kind, kSmall);
  const std::u16string large = ListStatement(Kind, kLarge);
  const bench::TScaling r = bench::MeasureScaling(state, Vendor, small, large);
  state.counters["ms_10k"] = r.SmallMs;
  state.counters["ms_40k"] = r.LargeMs;
  state.counters["ratio"] = r.Ratio(); // 4 is linear; the goal is at most 6
  state.counters["errors"] = r.Errors;
}

#define QS_LIST(name, vendor, kind)                                            \
  BENCHMARK_CAPTURE(BM_ListScaling, name, vendor, kind)                        \
      ->Iterations(3)                                                          \
      ->Unit(benchmark::kMillisecond)
#define QS_LISTS(name, vendor)                                                 \
  QS_LIST(name##_select, vendor, ListKind::Select);                            \
  QS_LIST(name##_update_set, vendor, ListKind::UpdateSet);                     \
  QS_LIST(name##_column_defs, vendor, ListKind::ColumnDefs);                   \
  QS_LIST(name##_from, vendor, ListKind::From);                                \
  QS_LIST(name##_order_by, vendor, ListKind::OrderBy);                         \
  QS_LIST(name##_in, vendor, ListKind::In)

QS_LISTS(mssql, dbvMssql);
QS_LISTS(oracle, dbvOracle);
QS_LISTS(mysql, dbvMysql);
QS_LISTS(msaccess, dbvMsaccess);
QS_LISTS(generic, dbvGeneric);

} // namespace
} // namespace qs
