// Lexer throughput: tokens and megabytes per second of each dialect's lexer over a few
// megabytes of generated SQL in that dialect's style. The megabytes are those of the text
// as UTF-8, as it would sit in a file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "lexer/lzlexlib.h"
#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "rtl/memorystream.h"
#include "text/textconv.h"

namespace {

using namespace qs;

// A plain enum, so GenerateSql can add it to the seed: 42 + D gives each dialect its own fixed
// text, e.g. kMySQL seeds 44.
enum Dialect { kMssql, kOracle, kMySQL, kMsaccess };

constexpr size_t kTextUnits = 3 * 1024 * 1024;  // about 3 MB of text per dialect

// Statements of realistic shape: names quoted the dialect's way, strings, numbers,
// comments, joins, dialect markers, CR LF line ends.
std::u16string GenerateSql(Dialect D) {
  // The same seed on every run gives the same text, so timings compare across runs.
  std::mt19937 rng(42 + D);
  // Takes one of the given strings by rng() modulo the count; each call advances rng, so the order
  // of calls fixes the whole text.
  auto pick = [&](std::initializer_list<const char16_t*> xs) {
    return std::u16string(*(xs.begin() + rng() % xs.size()));
  };
  auto name = [&] {
    std::u16string n = pick({u"order", u"customer", u"amount", u"created_at", u"region",
                             u"status", u"line_no", u"product", u"price", u"qty"});
    // Appends one digit so names vary, e.g. "region7".
    n += static_cast<char16_t>(u'0' + rng() % 10);
    switch (D) {
      case kMssql:
      // One name in four is bracket-quoted with a space inside, e.g. "[qty3 id]".
      case kMsaccess: return rng() % 4 == 0 ? u"[" + n + u" id]" : n;
      case kMySQL: return rng() % 4 == 0 ? u"`" + n + u"`" : n;
      case kOracle: return rng() % 6 == 0 ? u"\"" + n + u"\"" : n;
    }
    return n;
  };
  auto literal = [&]() -> std::u16string {
    switch (rng() % 5) {
      // A doubled quote and non-ASCII text make the lexer scan an escaped quote and characters
      // beyond ASCII inside strings.
      case 0: return std::u16string(u"'") + pick({u"open", u"it''s done", u"Zürich", u"北京"}) + u"'";
      case 1: return u"1.5e3";
      case 2: {
        std::string s = std::to_string(rng() % 100000);
        return std::u16string(s.begin(), s.end());
      }
      case 3:
        // Each dialect's parameter or variable form; MS Access gets a date literal between # signs
        // instead.
        switch (D) {
          case kMssql: return u"@p" + std::u16string(1, u'a' + rng() % 26);
          case kOracle: return u":b" + std::u16string(1, u'a' + rng() % 26);
          case kMySQL: return u"@v";
          case kMsaccess: return u"#2024-01-31#";
        }
        return u"1";
      default: return u"NULL";
    }
  };
  std::u16string sql;
  // The loop stops only after passing kTextUnits, so the extra 4096 units of room cover the last
  // statement's overshoot.
  sql.reserve(kTextUnits + 4096);
  // Whole statements are appended until the size is reached, so the text never ends mid-statement.
  while (sql.size() < kTextUnits) {
    sql += u"/* report query, generated */\r\nSELECT ";
    const int cols = 3 + static_cast<int>(rng() % 6);
    for (int i = 0; i < cols; ++i) {
      if (i > 0) sql += u",\r\n       ";
      sql += u"a." + name();
      if (rng() % 3 == 0) sql += u" + " + literal();
      if (rng() % 4 == 0) sql += u" AS " + name();
    }
    sql += u"\r\n  FROM " + name() + u" a\r\n";
    // Oracle gets the (+) outer join form; the others get LEFT OUTER JOIN with a trivially true
    // WHERE so the AND conditions can follow.
    if (D == kOracle) sql += u"     , " + name() + u" b\r\n WHERE a.id = b.id(+)\r\n";
    else sql += u"  LEFT OUTER JOIN " + name() + u" b ON b.id = a.id\r\n WHERE 1 = 1\r\n";
    const int conds = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < conds; ++i)
      sql += u"   AND a." + name() + pick({u" = ", u" <> ", u" >= ", u" LIKE "}) + literal() +
             u"  -- condition\r\n";
    sql += u" ORDER BY 1, 2 DESC;\r\n\r\n";
  }
  return sql;
}

std::unique_ptr<TLzCustomLexer> MakeLexer(Dialect D) {
  switch (D) {
    case kMssql: return std::make_unique<TLzLexerMssql>();
    case kOracle: return std::make_unique<TLzLexerOracle>();
    case kMySQL: return std::make_unique<TLzLexerMySQL>();
    case kMsaccess: return std::make_unique<TLzLexerMsaccess>();
  }
  return nullptr;
}

void BM_Lexer(benchmark::State& state, Dialect d) {
  // Built once, before the timed loop.
  const std::u16string sql = GenerateSql(d);
  // The stream the facade writes: a byte-order mark, then the text as UTF-16LE.
  TMemoryStream in;
  // Low byte first, as UTF-16LE; the mark is counted in the stream but not in the byte rate below.
  for (char16_t c : u"\uFEFF" + sql) {
    const uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    in.Write(b, 2);
  }
  auto lexer = MakeLexer(d);
  lexer->InputStream = &in;
  // Summed over all iterations, so the kIsRate counter gives tokens per second and dividing by
  // iterations gives the tokens in one pass.
  int64_t tokens = 0;
  for (auto _ : state) {
    // Rewinding the stream and resetting the lexer make every pass lex the whole text from its
    // start.
    in.SetPosition(0);
    lexer->Reset();
    // One token is filled by each GetToken call; a return of 0 ends the text.
    TSourceToken token;
    while (lexer->GetToken(token) != 0) ++tokens;
    // Keeps the compiler from dropping the token work as unused.
    benchmark::DoNotOptimize(token.Text.data());
  }
  // Bytes are those of the UTF-8 form, so "北京" counts 6 bytes though it is 2 units.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(WideToUtf8(sql).size()));
  state.counters["tokens/s"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
  state.counters["tokens"] = benchmark::Counter(
      static_cast<double>(tokens) / static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(BM_Lexer, mssql, kMssql)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lexer, oracle, kOracle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lexer, mysql, kMySQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lexer, msaccess, kMsaccess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
