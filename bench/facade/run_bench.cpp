// Operator runs cut into many tokens, and MySQL lines whose "--" are no comments, at n, 4n
// and 8n through the facade: every run is read once and each "--" decided without reading
// its line again, so the time grows with the text. Counters: the best CPU time of each size,
// its ratios (4 and 8 are linear; the goals are at most 5 and 10) and the error entries (the
// runs make no valid statement; they are kept as written). Then single lines of about 640 KB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "scaling_support.h"

namespace qs {
namespace {

std::u16string Repeat(const std::u16string& Item, int Count) {
  std::u16string s;
  s.reserve(Item.size() * static_cast<size_t>(Count));
  for (int i = 0; i < Count; ++i) s += Item;
  return s;
}

enum class Shape {
  CommentsInRun,  // select 1+/**/+/**/ ... 2 from t;
  Tildes,         // select ~~~ ... x from t;
  Bangs,          // select !!! ... x from t;
  DashQuotes,     // select x--'a'--'a' ... --' <line break> ' from t;
  Dashes,         // select x ------ ... ' <line break> ' from t;
};

std::u16string Make(Shape K, int N) {
  switch (K) {
    case Shape::CommentsInRun: return u"select 1" + Repeat(u"+/**/", N) + u"2 from t;\r\n";
    case Shape::Tildes: return u"select " + Repeat(u"~", N) + u"x from t;\r\n";
    case Shape::Bangs: return u"select " + Repeat(u"!", N) + u"x from t;\r\n";
    case Shape::DashQuotes: return u"select x" + Repeat(u"--'a'", N) + u"--'\r\n' from t;\r\n";
    case Shape::Dashes: return u"select x " + Repeat(u"-", N) + u"'\r\n' from t;\r\n";
  }
  return {};
}

void BM_RunScaling(benchmark::State& state, TDbVendor Vendor, Shape K, int N, bool JoinLines) {
  const bool joined = GlobalFmtOpt->removelinebreakbeforeparse;
  GlobalFmtOpt->removelinebreakbeforeparse = JoinLines;
  const std::u16string texts[3] = {Make(K, N), Make(K, 4 * N), Make(K, 8 * N)};
  bench::MeasureEightfold(state, Vendor, texts, static_cast<double>(texts[0].size()) / 1024);
  GlobalFmtOpt->removelinebreakbeforeparse = joined;
}

// One line near the lexer's line limit (655,360 characters): it formats in a time linear in it.
void BM_RunLongLine(benchmark::State& state, TDbVendor Vendor, Shape K, int N, bool JoinLines) {
  const bool joined = GlobalFmtOpt->removelinebreakbeforeparse;
  GlobalFmtOpt->removelinebreakbeforeparse = JoinLines;
  const std::u16string text = Make(K, N);
  double best = 1e300;
  int32_t e = 0;
  for (auto _ : state) best = std::min(best, bench::FormatMs(Vendor, text, e));
  GlobalFmtOpt->removelinebreakbeforeparse = joined;
  state.counters["kb"] = static_cast<double>(text.size()) / 1024;
  state.counters["ms"] = best;
}

#define QS_RUN(name, vendor, shape, n, join)                             \
  BENCHMARK_CAPTURE(BM_RunScaling, name, vendor, shape, n, join)         \
      ->Iterations(3)                                                    \
      ->Unit(benchmark::kMillisecond)

QS_RUN(mssql_comments_in_run, dbvMssql, Shape::CommentsInRun, 16000, false);
QS_RUN(generic_comments_in_run, dbvGeneric, Shape::CommentsInRun, 16000, false);
QS_RUN(oracle_comments_in_run, dbvOracle, Shape::CommentsInRun, 16000, false);
QS_RUN(mysql_comments_in_run, dbvMysql, Shape::CommentsInRun, 16000, false);
QS_RUN(msaccess_comments_in_run, dbvMsaccess, Shape::CommentsInRun, 16000, false);
QS_RUN(mssql_tildes, dbvMssql, Shape::Tildes, 16000, false);
QS_RUN(generic_tildes, dbvGeneric, Shape::Tildes, 16000, false);
QS_RUN(oracle_tildes, dbvOracle, Shape::Tildes, 16000, false);
QS_RUN(mysql_tildes, dbvMysql, Shape::Tildes, 16000, false);
QS_RUN(msaccess_tildes, dbvMsaccess, Shape::Tildes, 16000, false);
QS_RUN(mysql_bangs, dbvMysql, Shape::Bangs, 16000, false);
QS_RUN(mysql_dash_quotes, dbvMysql, Shape::DashQuotes, 16000, false);
QS_RUN(mysql_dash_quotes_joined, dbvMysql, Shape::DashQuotes, 16000, true);
QS_RUN(mysql_dashes, dbvMysql, Shape::Dashes, 16000, false);
QS_RUN(mysql_dashes_joined, dbvMysql, Shape::Dashes, 16000, true);

#define QS_RUN_LINE(name, vendor, shape, n, join)                         \
  BENCHMARK_CAPTURE(BM_RunLongLine, name, vendor, shape, n, join)         \
      ->Iterations(2)                                                     \
      ->Unit(benchmark::kMillisecond)

QS_RUN_LINE(mssql_comments_in_run_640kb, dbvMssql, Shape::CommentsInRun, 128000, false);
QS_RUN_LINE(mysql_dash_quotes_640kb, dbvMysql, Shape::DashQuotes, 128000, false);
QS_RUN_LINE(mysql_dashes_640kb_joined, dbvMysql, Shape::Dashes, 640000, true);

}  // namespace
}  // namespace qs
