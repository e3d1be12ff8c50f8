// One Transact-SQL statement whose layout starts many lines with a name go, at n, 4n and 8n
// lines through the facade: each such line joins the line before it (a line starting with go
// would read as a GO command), and each join reads only what it adds, so the time grows with
// the text. Counters: the size of the smallest text, the best CPU time of each size, its
// ratios (4 and 8 are linear) and the error entries (none: every statement is valid).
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

enum class Shape {
  Select,  // select a / , go / ... / from go
  Set,     // update t set a = 1 / , go = 2 / ... / where b = 1
  From,    // select a from t / , go g / ...
  Insert,  // insert into t (a / , go / ... / ) values (1)
  SelectX, // Select with x for go: the layout's own time, no line to join
};

enum class Layout { Default, Joined, Folded, Compact, CommaFirst };

std::u16string Make(Shape K, int N) {
  std::u16string head, item, tail;
  switch (K) {
    case Shape::Select: head = u"select a\r\n", item = u", go\r\n", tail = u"from go\r\n"; break;
    case Shape::SelectX: head = u"select a\r\n", item = u", x\r\n", tail = u"from x\r\n"; break;
    case Shape::Set: head = u"update t set a = 1\r\n", item = u", go = 2\r\n", tail = u"where b = 1\r\n"; break;
    case Shape::From: head = u"select a from t\r\n", item = u", go g\r\n", tail = u"\r\n"; break;
    case Shape::Insert: head = u"insert into t (a\r\n", item = u", go\r\n", tail = u") values (1)\r\n"; break;
  }
  std::u16string s = head;
  s.reserve(head.size() + item.size() * static_cast<size_t>(N) + tail.size());
  for (int i = 0; i < N; ++i) s += item;
  return s + tail;
}

void Apply(Layout L, TLzFmtOpt& O) {
  switch (L) {
    case Layout::Default: break;
    case Layout::Joined: O.removelinebreakbeforeparse = true; break;
    case Layout::Folded: O.compactmode = cpmugly; break;
    case Layout::Compact: O.compactmode = cpmpp; break;
    case Layout::CommaFirst: O.lfc = lfcBeforeComma; break;
  }
}

void BM_GoNameScaling(benchmark::State& state, TDbVendor Vendor, Shape K, Layout L, int N) {
  const TLzFmtOpt saved = *GlobalFmtOpt;
  Apply(L, *GlobalFmtOpt);
  GlobalFmtOpt->Setdatabase(Vendor);
  const std::u16string texts[3] = {Make(K, N), Make(K, 4 * N), Make(K, 8 * N)};
  // The size of the smallest text in a file of single-byte characters with LF line ends.
  const size_t lines = static_cast<size_t>(std::count(texts[0].begin(), texts[0].end(), u'\n'));
  bench::MeasureEightfold(state, Vendor, texts, static_cast<double>(texts[0].size() - lines) / 1024);
  *GlobalFmtOpt = saved;
}

#define QS_GO(name, vendor, shape, layout, n)                                \
  BENCHMARK_CAPTURE(BM_GoNameScaling, name, vendor, shape, layout, n)        \
      ->Iterations(2)                                                        \
      ->Unit(benchmark::kMillisecond)

// 8n lines of ", go" make 8 MB. Joined, the lines make one, which must stay within the lexer's
// line limit.
QS_GO(mssql_select_8mb, dbvMssql, Shape::Select, Layout::Default, 200000);
QS_GO(mssql_select_x_8mb, dbvMssql, Shape::SelectX, Layout::Default, 200000);
QS_GO(mssql_select, dbvMssql, Shape::Select, Layout::Default, 25000);
QS_GO(mssql_select_x, dbvMssql, Shape::SelectX, Layout::Default, 25000);
QS_GO(generic_select, dbvGeneric, Shape::Select, Layout::Default, 25000);
QS_GO(mssql_select_joined, dbvMssql, Shape::Select, Layout::Joined, 6000);
QS_GO(mssql_select_folded, dbvMssql, Shape::Select, Layout::Folded, 25000);
QS_GO(mssql_select_compact, dbvMssql, Shape::Select, Layout::Compact, 25000);
QS_GO(mssql_select_comma_first, dbvMssql, Shape::Select, Layout::CommaFirst, 25000);
QS_GO(mssql_set, dbvMssql, Shape::Set, Layout::Default, 25000);
QS_GO(generic_set_joined, dbvGeneric, Shape::Set, Layout::Joined, 6000);
QS_GO(mssql_from, dbvMssql, Shape::From, Layout::Default, 25000);
QS_GO(mssql_from_compact, dbvMssql, Shape::From, Layout::Compact, 25000);
QS_GO(mssql_insert, dbvMssql, Shape::Insert, Layout::Default, 25000);
QS_GO(generic_insert_folded, dbvGeneric, Shape::Insert, Layout::Folded, 25000);

}  // namespace
}  // namespace qs
