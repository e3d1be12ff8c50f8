// qs-tokens --dialect mssql|oracle|mysql|msaccess|generic FILE
//
// Reads FILE as the facade reads an input file (byte-order mark, else the system code page;
// lines joined with CR LF), runs the dialect's lexer over it and prints one line per token:
// code, kind, line, column and text, separated by tabs. In the text a backslash, tab, CR
// and LF are written \\ \t \r \n, so every token stays on one line.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "lexer/lzlexlib.h"
#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace {

using namespace qs;

std::unique_ptr<TLzCustomLexer> MakeLexer(std::string_view Dialect) {
  if (Dialect == "mssql" || Dialect == "generic") return std::make_unique<TLzLexerMssql>();
  if (Dialect == "oracle") return std::make_unique<TLzLexerOracle>();
  if (Dialect == "mysql") return std::make_unique<TLzLexerMySQL>();
  if (Dialect == "msaccess") return std::make_unique<TLzLexerMsaccess>();
  return nullptr;
}

// UTF-8 for the terminal; a lone surrogate (possible in UTF-16 files) is written \uXXXX.
std::string Printable(const std::u16string& Text) {
  std::string out;
  std::u16string run;
  auto flush = [&] {
    out += WideToUtf8(run);
    run.clear();
  };
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low = c >= 0xDC00 && c <= 0xDFFF;
    if (high && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) {
      run += c;
      run += Text[++i];
      continue;
    }
    const char* esc = nullptr;
    switch (c) {
      case u'\\': esc = "\\\\"; break;
      case u'\t': esc = "\\t"; break;
      case u'\r': esc = "\\r"; break;
      case u'\n': esc = "\\n"; break;
      default: break;
    }
    if (esc == nullptr && !high && !low) {
      run += c;
      continue;
    }
    flush();
    if (esc != nullptr) {
      out += esc;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  flush();
  return out;
}

std::string Narrow(const std::u16string& Text) {
  try {
    return WideToUtf8(Text);
  } catch (const Exception&) {
    return Printable(Text);
  }
}

int Usage() {
  std::fputs("usage: qs-tokens --dialect mssql|oracle|mysql|msaccess|generic FILE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dialect;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--dialect" && i + 1 < argc) dialect = argv[++i];
    else if (a.rfind("--dialect=", 0) == 0) dialect = a.substr(10);
    else if (file.empty() && !a.empty()) file = a;
    else return Usage();
  }
  if (file.empty()) return Usage();
  std::unique_ptr<TLzCustomLexer> lexer = MakeLexer(dialect);
  if (!lexer) return Usage();

  TTntStringList lines;
  try {
    lines.LoadFromFile(Utf8ToWide(file));
  } catch (const Exception& e) {
    std::fprintf(stderr, "qs-tokens: %s\n", Narrow(e.Message()).c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qs-tokens: cannot read %s: %s\n", file.c_str(), e.what());
    return 1;
  }

  // The input stream the facade gives its lexer: a byte-order mark, then the lines.
  TMemoryStream in;
  lines.SaveToStream(in);
  in.SetPosition(0);
  lexer->InputStream = &in;
  lexer->Reset();
  try {
    for (;;) {
      TSourceToken token;
      const int32_t code = lexer->GetToken(token);
      if (code == 0) break;
      std::printf("%d\t%d\t%d\t%d\t%s\n", code, static_cast<int>(token.TokenType), token.LineNo,
                  token.ColumnNo, Printable(token.Text.str()).c_str());
    }
  } catch (const Exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "qs-tokens: %s\n", Narrow(e.Message()).c_str());
    return 1;
  }
  return 0;
}
