// Writing formatted lines to a file (WriteFormattedLines, as batch conversion does), at 20k and
// 80k lines. Each iteration times both sizes; the counters give the best CPU time of each and
// their ratio, which is 4 for a cost linear in the lines.
//  - lone_cr: every line ends in a lone CR kept as written, so that each goes into one line of
//    the file with the next; merged one line at a time, that grew with the square of the lines.
//  - mysql_comments: MySQL lines that end in a line comment, in a style of lone CRs: each such
//    line is found in one pass over the lines and ends in CR LF.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "facade/veldaparser.h"
#include "nodes/lzhelpers.h"
#include "scaling_support.h"
#include "text/filenames.h"
#include "text/widestrings.h"

namespace qs {
namespace {

enum class LinesKind { LoneCr, MysqlComments };

std::u16string Lines(LinesKind Kind, int N) {
  std::u16string s;
  for (int i = 0; i < N; ++i) {
    const std::string n = std::to_string(i);
    const std::u16string num(n.begin(), n.end());
    if (Kind == LinesKind::LoneCr) s += u"'line " + num + u"\r";
    else s += u"SELECT a" + num + u" # comment " + num + u"\r\n";
  }
  return s + u"'\r\n";
}

// CPU milliseconds of writing Text's lines to File.
double WriteMs(TDbVendor Vendor, LinesKind Kind, const std::u16string& Text, const std::u16string& File) {
  TVeldaParser f(Vendor);
  f.SqlText->SetTextStr(Text);
  f.FormattedSqlText->BreakAtLineSeparator = false;
  f.FormattedSqlText->SetTextStr(Text);
  f.FormattedSqlfilename = File;
  if (Kind == LinesKind::MysqlComments) f.SourceLineBreak = lbsCr;
  const double start = bench::ThreadMs();
  benchmark::DoNotOptimize(f.WriteFormattedLines());
  return bench::ThreadMs() - start;
}

void BM_WriteLinesScaling(benchmark::State& state, TDbVendor Vendor, LinesKind Kind) {
  constexpr int kSmall = 20000, kLarge = 80000;
  const std::u16string small = Lines(Kind, kSmall), large = Lines(Kind, kLarge);
  const auto path = std::filesystem::temp_directory_path() / ("qs_write_bench_" + std::to_string(::getpid()));
  const std::u16string file = PathToWide(path);
  double smallMs = 1e300, largeMs = 1e300;
  for (auto _ : state) {
    smallMs = std::min(smallMs, WriteMs(Vendor, Kind, small, file));
    largeMs = std::min(largeMs, WriteMs(Vendor, Kind, large, file));
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  state.counters["ms_20k"] = smallMs;
  state.counters["ms_80k"] = largeMs;
  state.counters["ratio"] = largeMs / smallMs;  // 4 is linear
}

BENCHMARK_CAPTURE(BM_WriteLinesScaling, lone_cr, dbvGeneric, LinesKind::LoneCr)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteLinesScaling, mysql_comments, dbvMysql, LinesKind::MysqlComments)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qs
