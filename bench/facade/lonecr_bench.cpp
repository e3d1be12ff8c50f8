// MySQL lines ended by a lone CR, each with "--" before a non-blank, and a quote opened before
// the next LF: "select 1--1" CR, n lines "+ 1--1" CR, "+ 'abc" LF "def' as x from t;" LF. A
// "--" read as code reads its code on across the lone CRs to the LF; that reading answers for
// the dashes of every later line it passes, so no line reads on to the LF again. The files are
// read as qs-format reads them (the line-break style of the layout is chosen from the file's),
// at n, 4n and 8n lines (8n about 8 MB), in the default layout, with the line breaks removed
// before the parse and in the compact modes; then with every line end a lone CR, and the
// control: the same tokens on lines ended by LF, with nothing to read past a line end.
// Counters: the size of the smallest file, the best CPU time of each size, its ratios (4 and 8
// are linear; at 8 MB the control's show what the rest of the request adds) and the error
// entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "scaling_support.h"
#include "text/filenames.h"
#include "text/textconv.h"

namespace qs {
namespace {

enum class Layout { Plain, Joined, Ugly, UglyNarrow, Pp, JoinedUgly };

// LineFeed: the shape as above; LoneCr: every line end a lone CR; Control: the same tokens
// with the dashes apart and every line end an LF, which no reading passes: the growth the
// rest of the request has at these sizes.
enum class Ends { LineFeed, LoneCr, Control };

std::string Make(int N, Ends E) {
  const char* line = E == Ends::Control ? "+ 1- -1\n" : "+ 1--1\r";
  std::string s = E == Ends::Control ? "select 1- -1\n" : "select 1--1\r";
  s.reserve(s.size() + 8 * static_cast<size_t>(N) + 40);
  for (int i = 0; i < N; ++i) s += line;
  s += E == Ends::LoneCr ? "+ 'abc\rdef as x from t;\r" : "+ 'abc\ndef' as x from t;\n";
  return s;
}

void Apply(Layout L) {
  GlobalFmtOpt->removelinebreakbeforeparse = L == Layout::Joined || L == Layout::JoinedUgly;
  GlobalFmtOpt->compactmode =
      L == Layout::Ugly || L == Layout::UglyNarrow || L == Layout::JoinedUgly ? cpmugly
      : L == Layout::Pp                                                        ? cpmpp
                                                                               : cpmnone;
  if (L == Layout::UglyNarrow) GlobalFmtOpt->maxlengthperline = 1;
}

// CPU milliseconds of one request that formats the file Path.
double FormatFileMs(const std::u16string& Path, int32_t& Errors) {
  const double start = bench::ThreadMs();
  {
    TVeldaParser f(dbvMysql);
    f.Sqlfilename = Path;
    Errors = f.PrettyPrint();
    benchmark::DoNotOptimize(f.FormattedSqlText->Count());
  }
  return bench::ThreadMs() - start;
}

void BM_LoneCrDashes(benchmark::State& state, Layout L, Ends E, int N) {
  const TLzFmtOpt saved = *GlobalFmtOpt;
  Apply(L);
  const int sizes[3] = {N, 4 * N, 8 * N};
  std::u16string paths[3];
  size_t bytes[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                    ("qs_lonecr_" + std::to_string(getpid()) + "_" + std::to_string(i) + ".sql");
    const std::string text = Make(sizes[i], E);
    std::ofstream(p, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    paths[i] = Utf8ToWide(p.string());
    bytes[i] = text.size();
  }
  bench::MeasureEightfold(state, [&](int I, int32_t& Errors) { return FormatFileMs(paths[I], Errors); },
                          static_cast<double>(bytes[0]) / 1024);
  for (const std::u16string& p : paths) std::filesystem::remove(WideToPath(p));
  *GlobalFmtOpt = saved;
}

// n = 150,000 lines: about 1 MB, and 8 MB at 8n. Joined, the lines make one, which must stay
// within the lexer's line limit: 10,000 lines.
#define QS_LONECR(name, layout, ends, n)                                 \
  BENCHMARK_CAPTURE(BM_LoneCrDashes, name, layout, ends, n)              \
      ->Iterations(2)                                                    \
      ->Unit(benchmark::kMillisecond)

QS_LONECR(lf_default, Layout::Plain, Ends::LineFeed, 150000);
QS_LONECR(lf_removelinebreaks, Layout::Joined, Ends::LineFeed, 10000);
QS_LONECR(lf_cpmugly, Layout::Ugly, Ends::LineFeed, 150000);
QS_LONECR(lf_cpmugly_width1, Layout::UglyNarrow, Ends::LineFeed, 150000);
QS_LONECR(lf_cpmpp, Layout::Pp, Ends::LineFeed, 150000);
QS_LONECR(lf_removelinebreaks_cpmugly, Layout::JoinedUgly, Ends::LineFeed, 10000);
QS_LONECR(cr_default, Layout::Plain, Ends::LoneCr, 150000);
QS_LONECR(cr_removelinebreaks, Layout::Joined, Ends::LoneCr, 10000);
QS_LONECR(control_default, Layout::Plain, Ends::Control, 150000);
QS_LONECR(control_removelinebreaks, Layout::Joined, Ends::Control, 10000);

}  // namespace
}  // namespace qs
