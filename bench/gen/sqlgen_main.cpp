// qs-sqlgen [--schema] DIALECT KB [SEED]: writes a generated script of about KB kilobytes to
// stdout as UTF-8, for running other tools on the same text: the benchmarks' mixed Script, or
// with --schema their SchemaScript (schema files and migrations).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gen/sqlgen.h"
#include "rtl/utf8.h"

namespace {

using qs::benchgen::Dialect;

bool DialectOf(const std::string& Name, Dialect& D) {
  for (Dialect d : {Dialect::Mssql, Dialect::Oracle, Dialect::MySQL, Dialect::Msaccess,
                    Dialect::Generic})
    if (Name == qs::benchgen::DialectName(d)) {
      D = d;
      return true;
    }
  return false;
}

// The generator only emits BMP characters, so each unit is a code point.
std::string Utf8(const std::u16string& Text) {
  std::string r;
  r.reserve(Text.size() + Text.size() / 8);
  for (char16_t c : Text) qs::AppendUtf8(r, c);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const bool schema = argc > 1 && std::string(argv[1]) == "--schema";
  if (schema) {
    --argc;
    ++argv;
  }
  Dialect d;
  if (argc < 3 || argc > 4 || !DialectOf(argv[1], d) || std::atol(argv[2]) <= 0) {
    std::fputs("usage: qs-sqlgen [--schema] mssql|oracle|mysql|msaccess|generic KB [SEED]\n",
               stderr);
    return 2;
  }
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
  const size_t units = static_cast<size_t>(std::atol(argv[2])) * 1024;
  const std::string text = Utf8(schema ? qs::benchgen::SchemaScript(d, units, seed)
                                       : qs::benchgen::Script(d, units, seed));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
