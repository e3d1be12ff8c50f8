// Shared by the scaling benchmarks: one statement formatted at two sizes, the larger four
// times the smaller, timed in this thread's CPU time.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

#include "facade/veldaparser.h"
#include "nodes/lzhelpers.h"
#include "text/widestrings.h"

namespace qs::bench {

// CPU milliseconds of this thread: on a busy machine the time spent waiting for a core
// would blur the ratio.
inline double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU milliseconds of one request that formats Sql; Errors gets its error count and, when
// given, OutputUnits the length of the formatted text (its measuring is not timed).
inline double FormatMs(TDbVendor Vendor, const std::u16string& Sql, int32_t& Errors,
                       size_t* OutputUnits = nullptr) {
  const double start = ThreadMs();
  double measuring = 0;
  {
    TVeldaParser f(Vendor);
    f.SqlText->SetTextStr(Sql);
    Errors = f.PrettyPrint();
    benchmark::DoNotOptimize(f.FormattedSqlText->Count());
    if (OutputUnits) {
      const double at = ThreadMs();
      *OutputUnits = f.FormattedSqlText->GetTextStr().size();
      measuring = ThreadMs() - at;
    }
  }
  return ThreadMs() - start - measuring;
}

struct TScaling {
  double SmallMs = 1e300, LargeMs = 1e300;
  int32_t Errors = 0;  // summed over every request
  size_t SmallUnits = 0, LargeUnits = 0;  // length of each formatted text
  double Ratio() const { return LargeMs / SmallMs; }
  double SizeRatio() const { return SmallUnits ? double(LargeUnits) / double(SmallUnits) : 0; }
};

// Both sizes once per iteration; the best time of each.
inline TScaling MeasureScaling(benchmark::State& State, TDbVendor Vendor, const std::u16string& Small,
                               const std::u16string& Large) {
  TScaling r;
  int32_t e = 0;
  for (auto _ : State) {
    r.SmallMs = std::min(r.SmallMs, FormatMs(Vendor, Small, e, &r.SmallUnits));
    r.Errors += e;
    r.LargeMs = std::min(r.LargeMs, FormatMs(Vendor, Large, e, &r.LargeUnits));
    r.Errors += e;
  }
  return r;
}

// Requests at n, 4n and 8n items, each run once per iteration: Run(I, Errors) gives the CPU
// milliseconds of the one at size I (0, 1, 2) and its error count. Counters: the best time of
// each size, its ratios to n (4 and 8 are linear; the goals are at most 5 and 10) and the error
// entries summed over every request. KbN: the size of the smallest input, in KB.
template <class TRun>
inline void MeasureEightfold(benchmark::State& State, TRun&& Run, double KbN) {
  double ms[3] = {1e300, 1e300, 1e300};
  int32_t errors = 0, e = 0;
  for (auto _ : State)
    for (int i = 0; i < 3; ++i) {
      ms[i] = std::min(ms[i], Run(i, e));
      errors += e;
    }
  State.counters["kb_n"] = KbN;
  State.counters["ms_n"] = ms[0];
  State.counters["ms_4n"] = ms[1];
  State.counters["ms_8n"] = ms[2];
  State.counters["x4"] = ms[1] / ms[0];
  State.counters["x8"] = ms[2] / ms[0];
  State.counters["errors"] = errors;
}

// The same for Texts formatted through the facade.
inline void MeasureEightfold(benchmark::State& State, TDbVendor Vendor, const std::u16string (&Texts)[3],
                             double KbN) {
  MeasureEightfold(State, [&](int I, int32_t& Errors) { return FormatMs(Vendor, Texts[I], Errors); }, KbN);
}

}  // namespace qs::bench
