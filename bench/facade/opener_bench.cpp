// Literals that hold a line-comment opener ("--", in MySQL also '#'), 4k and 16k of them on
// one line, formatted through the facade in every dialect: each is found with a scan of its
// own length, so the cost is linear in the literals and close to that of the same line
// without the openers. Also a block comment holding one long run of operator characters, and
// a 300 KB line of such strings, which formats whole. Counters: the best CPU time of each size
// and their ratio (4 is linear, the goal at most 6), the 16k line against the same line
// without openers (the goal at most 3), and the error entries (0: every request formats).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "facade/veldaparser.h"
#include "nodes/lzhelpers.h"
#include "scaling_support.h"

namespace qs {
namespace {

// SELECT with Count copies of Item as its columns, on one line.
std::u16string SelectLine(const std::u16string& Item, int Count) {
  std::u16string s = u"SELECT ";
  s.reserve(static_cast<size_t>(Count) * (Item.size() + 2) + 16);
  for (int i = 0; i < Count; ++i) {
    if (i > 0) s += u", ";
    s += Item;
  }
  return s + u" FROM t;\r\n";
}

// A comment holding Count copies of Run, between the words of one short statement.
std::u16string CommentLine(const std::u16string& Run, int Count) {
  std::u16string s = u"SELECT a /*";
  for (int i = 0; i < Count; ++i) s += Run;
  return s + u" */ FROM t;\r\n";
}

enum class Shape { Strings, Comment };

void BM_OpenerScaling(benchmark::State& state, TDbVendor Vendor, Shape K, const char16_t* Item,
                      const char16_t* Plain) {
  constexpr int kSmall = 4000, kLarge = 16000;
  auto make = [K](const char16_t* X, int N) {
    return K == Shape::Strings ? SelectLine(X, N) : CommentLine(X, N);
  };
  const std::u16string large = make(Item, kLarge);
  const bench::TScaling r = bench::MeasureScaling(state, Vendor, make(Item, kSmall), large);
  double plainMs = 1e300;
  int32_t errors = r.Errors, e = 0;
  for (int i = 0; i < 3; ++i) {
    plainMs = std::min(plainMs, bench::FormatMs(Vendor, make(Plain, kLarge), e));
    errors += e;
  }
  state.counters["ms_4k"] = r.SmallMs;
  state.counters["ms_16k"] = r.LargeMs;
  state.counters["ratio"] = r.Ratio();             // 4 is linear; the goal is at most 6
  state.counters["ms_16k_plain"] = plainMs;
  state.counters["vs_plain"] = r.LargeMs / plainMs;  // the goal is at most 3
  state.counters["errors"] = errors;
}

// One line of about 300 KB of strings that hold the opener.
void BM_OpenerLongLine(benchmark::State& state, TDbVendor Vendor, const char16_t* Item) {
  const std::u16string item = Item;
  const int count = static_cast<int>(300 * 1024 / (item.size() + 2));
  const std::u16string line = SelectLine(item, count);
  double best = 1e300;
  int32_t errors = 0, e = 0;
  for (auto _ : state) {
    best = std::min(best, bench::FormatMs(Vendor, line, e));
    errors += e;
  }
  state.counters["kb"] = static_cast<double>(line.size()) / 1024;
  state.counters["ms"] = best;
  state.counters["errors"] = errors;  // 0: the line formats
}

#define QS_OPENER(name, vendor, shape, item, plain)                          \
  BENCHMARK_CAPTURE(BM_OpenerScaling, name, vendor, shape, item, plain)      \
      ->Iterations(5)                                                        \
      ->Unit(benchmark::kMillisecond)
#define QS_OPENER_LINE(name, vendor, item)                 \
  BENCHMARK_CAPTURE(BM_OpenerLongLine, name, vendor, item) \
      ->Iterations(3)                                      \
      ->Unit(benchmark::kMillisecond)

QS_OPENER(mssql_strings, dbvMssql, Shape::Strings, u"'--x'", u"'__x'");
QS_OPENER(generic_strings, dbvGeneric, Shape::Strings, u"'--x'", u"'__x'");
QS_OPENER(oracle_strings, dbvOracle, Shape::Strings, u"'--x'", u"'__x'");
QS_OPENER(mysql_strings, dbvMysql, Shape::Strings, u"'--x'", u"'__x'");
QS_OPENER(mysql_hash_strings, dbvMysql, Shape::Strings, u"'#1 x'", u"'_1 x'");
QS_OPENER(msaccess_strings, dbvMsaccess, Shape::Strings, u"'--x'", u"'__x'");
QS_OPENER(mssql_names, dbvMssql, Shape::Strings, u"[--x]", u"[__x]");
QS_OPENER(oracle_names, dbvOracle, Shape::Strings, u"\"--x\"", u"\"__x\"");
QS_OPENER(mysql_hash_names, dbvMysql, Shape::Strings, u"`#x`", u"`_x`");
// A comment's run of operator characters that holds no close.
QS_OPENER(mssql_comment_run, dbvMssql, Shape::Comment, u"=*", u"=a");
QS_OPENER(oracle_comment_run, dbvOracle, Shape::Comment, u"-*", u"-a");
QS_OPENER(mysql_comment_run, dbvMysql, Shape::Comment, u"-*", u"-a");

QS_OPENER_LINE(mssql_300kb, dbvMssql, u"'--x'");
QS_OPENER_LINE(generic_300kb, dbvGeneric, u"'--x'");
QS_OPENER_LINE(oracle_300kb, dbvOracle, u"'--x'");
QS_OPENER_LINE(mysql_300kb, dbvMysql, u"'--x'");
QS_OPENER_LINE(mysql_hash_300kb, dbvMysql, u"N'#1 Zero'");
QS_OPENER_LINE(msaccess_300kb, dbvMsaccess, u"'--x'");

}  // namespace
}  // namespace qs
