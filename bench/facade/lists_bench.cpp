// List scaling: one statement whose list of one kind holds 10k and then 40k
// items, formatted through the facade in every dialect. Each iteration times
// both sizes; the counters give the best CPU time of each and their ratio, which is
// 4 for a cost linear in the items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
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

// Wrapped lists (alignstyle wrapped) whose every item carries a line comment, as in
// "SELECT a, b0 -- n0" / ", b1 -- n1": 2k and 8k items. Output length and time grow
// linearly (ratio 4); they grew with the square of the items while each item after a
// comment was indented to the column where the line before it ended.
std::u16string CommentedList(ListKind Kind, int N) {
  std::u16string head, tail, s;
  switch (Kind) {
  case ListKind::UpdateSet:
    head = u"UPDATE t\r\n   SET ";
    tail = u"\r\n WHERE id = 1;\r\n";
    break;
  case ListKind::In:
    head = u"SELECT a\r\n  FROM t\r\n WHERE a IN (";
    tail = u");\r\n";
    break;
  default:
    head = u"SELECT ";
    tail = u"\r\n  FROM t;\r\n";
    break;
  }
  s = head;
  for (int i = 0; i < N; ++i) {
    if (i > 0)
      s += u" -- n" + Num(i - 1) + u"\r\n     , ";
    switch (Kind) {
    case ListKind::UpdateSet:
      s += u"c" + Num(i) + u" = " + Num(i);
      break;
    case ListKind::In:
      s += Num(i * 7 + 1);
      break;
    default:
      s += u"b" + Num(i);
      break;
    }
  }
  return s + tail;
}

void BM_WrappedCommentedListScaling(benchmark::State &state, TDbVendor Vendor, ListKind Kind) {
  constexpr int kSmall = 2000, kLarge = 8000;
  const std::u16string small = CommentedList(Kind, kSmall);
  const std::u16string large = CommentedList(Kind, kLarge);
  const TLzFmtOpt saved = *GlobalFmtOpt;
  GlobalFmtOpt->alignstyle = lsWrapped;
  GlobalFmtOpt->DeriveListStyles();
  const bench::TScaling r = bench::MeasureScaling(state, Vendor, small, large);
  *GlobalFmtOpt = saved;
  state.counters["ms_2k"] = r.SmallMs;
  state.counters["ms_8k"] = r.LargeMs;
  state.counters["ratio"] = r.Ratio(); // 4 is linear; the goal is at most 6
  // Sizes in thousands of UTF-16 units: the kilobytes of the same ASCII text in a file.
  state.counters["kb_in_8k"] = double(large.size()) / 1024;
  state.counters["kb_out_2k"] = double(r.SmallUnits) / 1024;
  state.counters["kb_out_8k"] = double(r.LargeUnits) / 1024;
  state.counters["size_ratio"] = r.SizeRatio(); // 4 is linear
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

#define QS_COMMENTED(name, vendor, kind)                                       \
  BENCHMARK_CAPTURE(BM_WrappedCommentedListScaling, name, vendor, kind)        \
      ->Iterations(10)                                                         \
      ->Unit(benchmark::kMillisecond)
#define QS_COMMENTED_LISTS(name, vendor)                                       \
  QS_COMMENTED(name##_select, vendor, ListKind::Select);                       \
  QS_COMMENTED(name##_update_set, vendor, ListKind::UpdateSet);                \
  QS_COMMENTED(name##_in, vendor, ListKind::In)

QS_COMMENTED_LISTS(mssql, dbvMssql);
QS_COMMENTED_LISTS(oracle, dbvOracle);
QS_COMMENTED_LISTS(mysql, dbvMysql);
QS_COMMENTED_LISTS(msaccess, dbvMsaccess);
QS_COMMENTED_LISTS(generic, dbvGeneric);

} // namespace
} // namespace qs
