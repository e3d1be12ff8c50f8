// Tokenizing speed of the MSSQL lexer over a generated script.
#include <benchmark/benchmark.h>

#include <string>

#include "lexer/mssql/lzlexmssql.h"
#include "nodes/sourcetoken.h"
#include "rtl/memorystream.h"

namespace {

std::u16string Script(int statements) {
  std::u16string s;
  for (int i = 0; i < statements; ++i)
    s += u"SELECT a.id, [Order Details].qty AS \"q\", N'it''s', 1.5e3 /* note */\r\n"
         u"FROM dbo.t a JOIN u ON a.id = u.id -- join\r\n"
         u"WHERE a.x <> -1 AND @v = @@ROWCOUNT AND b BETWEEN 1 AND 10;\r\n";
  return s;
}

void BM_LexMssql(benchmark::State& state) {
  std::u16string text(1, u'\xFEFF');  // the byte-order mark the lexer skips
  text += Script(static_cast<int>(state.range(0)));
  qs::TMemoryStream in;
  in.Write(text.data(), text.size() * sizeof(char16_t));
  qs::TLzLexerMssql lexer;
  lexer.InputStream = &in;
  int64_t tokens = 0;
  for (auto _ : state) {
    in.SetPosition(0);
    lexer.Reset();
    qs::TSourceToken token;
    while (lexer.GetToken(token) != 0) ++tokens;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size() * sizeof(char16_t)));
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexMssql)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
