// The work of qs-format (see qs_format_run.h): formats FILE through the facade with the
// options of INI (the defaults without it) and prints the formatted text as UTF-8, with the
// line breaks of FILE (LF in, LF out); the error list goes to stderr. The formatted text is
// checked against the input's tokens. Whenever the run gives no text that passes the check
// (the check fails, the lexer or the facade gives up, the input cannot be read as text, the
// text cannot be written as UTF-8), the reason goes to stderr and FILE's bytes are printed
// unchanged; so are they when they hold nothing but blanks. The exit code is 0 when the request recorded no error and the check passed, 1
// otherwise, 2 for a usage error or an options file that cannot be read.
#include "qs_format_run.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "rtl/exceptions.h"
#include "rtl/utf8.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {

namespace {

bool DialectOf(std::string_view Name, TDbVendor& Vendor) {
  if (Name == "mssql") Vendor = dbvMssql;
  else if (Name == "oracle") Vendor = dbvOracle;
  else if (Name == "mysql") Vendor = dbvMysql;
  else if (Name == "msaccess") Vendor = dbvMsaccess;
  else if (Name == "generic") Vendor = dbvGeneric;
  else return false;
  return true;
}

// A message as UTF-8; ASCII with '?' for the rest when UTF-8 cannot hold it.
std::string Narrow(const std::u16string& Text) {
  try {
    return WideToUtf8(Text);
  } catch (const Exception&) {
  }
  std::string r;
  for (char16_t c : Text) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

bool HasUnpairedSurrogate(std::u16string_view Text) {
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c < 0xD800 || c > 0xDFFF) continue;
    if (c <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) ++i;
    else return true;
  }
  return false;
}

// Writes the lines as UTF-8 through one buffer that goes out every 64 KB: no line is copied on
// the way. Each line is ended as Ends says. A line break inside a line is a literal's and is
// written as it stands. The text ends at a NUL, as a C string would. The caller has made sure
// that no unpaired surrogate is in it.
void WriteLines(const TTntStringList& Lines, const TFileLineEnds& Ends, std::FILE* Out) {
  constexpr size_t kFlush = 64 * 1024;
  // Made once: a line is encoded straight into the room after what is waiting.
  std::string buffer(2 * kFlush, '\0');
  size_t used = 0;
  auto flush = [&] {
    std::fwrite(buffer.data(), 1, used, Out);
    used = 0;
  };
  // A text that starts with U+FEFF would lose it to the next read, which takes its bytes for a
  // byte-order mark: a mark goes first, so the character stays.
  if (Lines.Count() > 0 && Lines.LineAt(0).substr(0, 1) == u"\uFEFF") {
    std::memcpy(buffer.data(), "\xEF\xBB\xBF", 3);
    used = 3;
  }
  for (int32_t i = 0; i < Lines.Count(); ++i) {
    const std::u16string_view line = Lines.LineAt(i);
    const size_t n = line.size();
    // Room for the line's longest encoding: three bytes a unit, and two line-end bytes.
    const size_t need = 3 * n + 2;
    if (buffer.size() - used < need) {
      flush();
      if (buffer.size() < need) buffer.resize(need);
    }
    char* const first = buffer.data();
    char* o = first + used;
    bool ended = false;
    for (size_t k = 0; k < n; ++k) {
      uint32_t c = line[k];
      // Printable ASCII first: everything that needs a look is below U+000E or beyond ASCII.
      if (c - 0x0Eu < 0x80u - 0x0Eu) {
        *o++ = static_cast<char>(c);
        continue;
      }
      if (c == 0) {
        ended = true;
        break;
      }
      if (c < 0x80) {
        *o++ = static_cast<char>(c);
        continue;
      }
      if (c >= 0xD800 && c <= 0xDBFF && k + 1 < n && line[k + 1] >= 0xDC00 && line[k + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (line[k + 1] - 0xDC00);
        ++k;
      }
      o = PutUtf8(o, c);
    }
    if (!ended)
      for (char16_t b : Ends.After(i)) *o++ = static_cast<char>(b);
    used = static_cast<size_t>(o - first);
    if (ended) break;
    if (used >= kFlush) flush();
  }
  flush();
}

// Copies File's bytes to Out as they are; false, with the reason on Err, when it cannot be read.
bool CopyBytes(const std::string& File, std::FILE* Out, std::FILE* Err) {
  std::ifstream in(File, std::ios::binary);
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    std::fwrite(buffer.data(), 1, static_cast<size_t>(in.gcount()), Out);
  }
  if (in.bad() || !in.eof()) {
    std::fprintf(Err, "qs-format: cannot read %s\n", File.c_str());
    return false;
  }
  return true;
}

int Usage(std::FILE* Err) {
  std::fputs("usage: qs-format --dialect mssql|oracle|mysql|msaccess|generic [--options INI] FILE\n",
             Err);
  return 2;
}

}  // namespace

int RunQsFormat(int argc, char** argv, std::FILE* Out, std::FILE* Err,
                const std::function<void(TTntStringList&)>& BeforeCheck) {
  std::string dialect, options, file;
  bool optionsGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--dialect" && i + 1 < argc) dialect = argv[++i];
    else if (a == "--options" && i + 1 < argc) {
      options = argv[++i];
      optionsGiven = true;
    }
    else if (file.empty() && !a.empty() && a[0] != '-') file = a;
    else return Usage(Err);
  }
  TDbVendor vendor;
  if (file.empty() || !DialectOf(dialect, vendor)) return Usage(Err);

  if (optionsGiven) {
    // A missing or unreadable options file (an empty name among them) would silently
    // format with the defaults.
    std::error_code ec;
    const bool readable = std::filesystem::is_regular_file(options, ec) &&
                          std::ifstream(options, std::ios::binary).is_open();
    if (!readable) {
      std::fprintf(Err, "qs-format: cannot read options file %s\n", options.c_str());
      return 2;
    }
    TLzFmtOpt opt;
    opt.IniFileName = Utf8ToWide(options);
    opt.LoadFromIni();
  }
  // The window keeps the chosen dialect in the options too; helpers such as compact folding read it.
  GlobalFmtOpt->Setdatabase(vendor);
  // Every way the run can fail ends in the input going out byte for byte, so that output
  // sent over the file (or in its place) loses nothing.
  bool failed = false, writing = false;
  int rc = 0;
  try {
    TVeldaParser facade(vendor);
    facade.Sqlfilename = Utf8ToWide(file);
    const int32_t errors = facade.PrettyPrint();
    rc = errors > 0 ? 1 : 0;
    if (errors > 0) {
      std::u16string text;
      facade.GetErrorText(text);
      std::fprintf(Err, "%s\n", Narrow(text).c_str());
    }
    TTntStringList& formatted = facade.GetFormattedSqlText();
    // A run that ended without a text (the input could not be read or tokenized, or the
    // formatting gave up) has said why.
    failed = errors > 0 && formatted.Count() == 0;
    // Output that lost or changed a token of the input is never a success, and is not
    // written. An input of blanks alone has nothing to format: it goes out as it came, so
    // that a second run reads the same.
    bool hasText = false;
    for (const TSourceToken* t : *facade.SourceTokens)
      if (t->TokenCode != 0 && t->TokenType != ttWhitespace && t->TokenType != ttNewline) hasText = true;
    const bool blanksOnly = !failed && !hasText;
    std::u16string difference;
    if (!failed && BeforeCheck) BeforeCheck(formatted);
    if (!failed && !blanksOnly && facade.VerifyFormatted(difference) != 0) {
      std::fprintf(Err, "Formatted SQL is not the same as input: %s\n", Narrow(difference).c_str());
      failed = true;
    }
    for (int32_t i = 0; i < formatted.Count() && !failed; ++i) {
      if (HasUnpairedSurrogate(formatted.LineAt(i))) {
        std::fprintf(Err, "qs-format: line %d holds an unpaired surrogate, which UTF-8 cannot hold\n",
                     static_cast<int>(i + 1));
        failed = true;
      }
    }
    if (!failed) {
      writing = true;
      if (!blanksOnly) WriteLines(formatted, facade.FileLineEnds(formatted), Out);
      else if (!CopyBytes(file, Out, Err)) rc = 1;
    }
  } catch (const std::bad_alloc&) {
    std::fputs("out of memory\n", Err);
    failed = true;
  } catch (const Exception& e) {
    std::fprintf(Err, "%s\n", Narrow(e.Message()).c_str());
    failed = true;
  } catch (const std::exception& e) {
    std::fprintf(Err, "%s\n", e.what());
    failed = true;
  }
  if (failed) {
    rc = 1;
    // Half a formatted text already out cannot be taken back; it is not followed by more.
    if (!writing) CopyBytes(file, Out, Err);
  }
  if (std::fflush(Out) != 0 || std::ferror(Out)) {
    std::fputs("qs-format: cannot write the output\n", Err);
    return 1;
  }
  return rc;
}

}  // namespace qs
