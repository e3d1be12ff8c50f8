// Statements whose items are looked up by name or whose text grows link by link: many
// tables with qualified columns, tables that are sub-selects, and a long UNION chain laid
// out with tabs. Each is formatted through the facade in several dialects at two sizes, the
// larger four times the smaller. Each of ten iterations times both sizes; the counters give
// the best CPU time of each and their ratio, which is 4 for a cost linear in the items.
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

enum class Shape {
  // SELECT a0.c, a1.c, ... FROM t0 a0, t1 a1, ... WHERE a0.id = a1.id AND ...: every column
  // names its table by alias, most of them far down the FROM list.
  AliasedTables,
  // The same with the tables named, not aliased: a column's qualifier is a table's name.
  NamedTables,
  // Tables joined one after another, each ON naming the two tables it joins.
  Joins,
  // FROM (SELECT ...) d0, (SELECT ...) d1, ...: every derived table's name is its query.
  DerivedTables,
  // SELECT ... UNION ALL SELECT ... as one chain, laid out with tabs.
  UnionChainTabs,
};

std::u16string Num(int N) {
  const std::string s = std::to_string(N);
  return std::u16string(s.begin(), s.end());
}

std::u16string Statement(Shape K, int N) {
  std::u16string s;
  switch (K) {
    case Shape::AliasedTables:
    case Shape::NamedTables: {
      const bool alias = K == Shape::AliasedTables;
      auto q = [&](int i) { return (alias ? u"a" : u"tab") + Num(i); };
      s = u"SELECT ";
      for (int i = 0; i < N; ++i) s += (i ? u",\r\n       " : u"") + q(N - 1 - i) + u".c" + Num(i);
      s += u"\r\n  FROM ";
      for (int i = 0; i < N; ++i)
        s += (i ? u",\r\n       " : u"") + (u"tab" + Num(i)) + (alias ? u" a" + Num(i) : u"");
      s += u"\r\n WHERE ";
      for (int i = 1; i < N; ++i)
        s += (i > 1 ? u"\r\n   AND " : u"") + q(i) + u".id = " + q(i - 1) + u".id";
      return s + u";\r\n";
    }
    case Shape::Joins:
      s = u"SELECT a0.c\r\n  FROM tab0 a0";
      for (int i = 1; i < N; ++i)
        s += u"\r\n  JOIN tab" + Num(i) + u" a" + Num(i) + u" ON a" + Num(i) + u".id = a" +
             Num(i - 1) + u".id";
      return s + u";\r\n";
    case Shape::DerivedTables:
      s = u"SELECT ";
      for (int i = 0; i < N; ++i) s += (i ? u",\r\n       d" : u"d") + Num(N - 1 - i) + u".c";
      s += u"\r\n  FROM ";
      for (int i = 0; i < N; ++i)
        s += (i ? u",\r\n       " : u"") + (u"(SELECT c, id FROM tab" + Num(i) + u" WHERE id > ") +
             Num(i) + u") d" + Num(i);
      s += u"\r\n WHERE ";
      for (int i = 1; i < N; ++i)
        s += (i > 1 ? u"\r\n   AND d" : u"d") + Num(i) + u".id = d" + Num(i - 1) + u".id";
      return s + u";\r\n";
    case Shape::UnionChainTabs:
      for (int i = 0; i < N; ++i)
        s += (i ? u"\r\nUNION ALL\r\n" : u"") + (u"SELECT a, b\r\n  FROM tab" + Num(i)) +
             u"\r\n WHERE a = " + Num(i);
      return s + u";\r\n";
  }
  return s;
}

void BM_LookupScaling(benchmark::State& state, TDbVendor Vendor, Shape K, int Small) {
  const int large = Small * 4;
  const std::u16string small = Statement(K, Small);
  const std::u16string big = Statement(K, large);
  const TLzFmtOpt saved = *GlobalFmtOpt;
  GlobalFmtOpt->usetab = K == Shape::UnionChainTabs;
  const bench::TScaling r = bench::MeasureScaling(state, Vendor, small, big);
  *GlobalFmtOpt = saved;
  state.counters["items_small"] = Small;
  state.counters["ms_small"] = r.SmallMs;
  state.counters["ms_large"] = r.LargeMs;
  state.counters["ratio"] = r.Ratio();  // 4 is linear, 16 quadratic
  // Every statement parses: a failed one would be timed keeping its text, not formatting.
  state.counters["errors"] = r.Errors;
}

#define QS_LOOKUP(name, vendor, shape, small)                         \
  BENCHMARK_CAPTURE(BM_LookupScaling, name, vendor, shape, small)     \
      ->Iterations(10)                                                \
      ->Unit(benchmark::kMillisecond)
#define QS_LOOKUP_ALL(name, vendor)                                             \
  QS_LOOKUP(name##_aliased_tables, vendor, Shape::AliasedTables, 1000);         \
  QS_LOOKUP(name##_named_tables, vendor, Shape::NamedTables, 1000);             \
  QS_LOOKUP(name##_joins, vendor, Shape::Joins, 1000);                          \
  QS_LOOKUP(name##_derived_tables, vendor, Shape::DerivedTables, 250);          \
  QS_LOOKUP(name##_union_chain_tabs, vendor, Shape::UnionChainTabs, 1000)

QS_LOOKUP_ALL(mssql, dbvMssql);
QS_LOOKUP_ALL(oracle, dbvOracle);
QS_LOOKUP_ALL(mysql, dbvMysql);
QS_LOOKUP_ALL(generic, dbvGeneric);

}  // namespace
}  // namespace qs
