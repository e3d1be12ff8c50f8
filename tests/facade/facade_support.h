// Helpers of the facade tests: a facade over a text, temporary files, and a guard that
// puts the global format options back after a test changed them.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/read_file.h"
#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "statementstructure/sqlstatement_simple.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs::facadetest {

using testsupport::ReadFile;

inline std::string Narrow(std::u16string_view s) {
  std::string r;
  for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

inline std::u16string W(const std::string& s) { return Utf8ToWide(s); }

// A facade whose input is Text.
inline std::unique_ptr<TVeldaParser> FacadeOver(TDbVendor Vendor, const std::u16string& Text) {
  auto f = std::make_unique<TVeldaParser>(Vendor);
  f->SqlText->SetTextStr(Text);
  return f;
}

// The formatted text as the lines hold it: a literal's own line breaks as they are, and no
// line break after a last line that ends inside a literal.
inline std::u16string Output(TVeldaParser& F) { return F.GetFormattedSqlText().TextWithLineEnds(); }

inline std::vector<std::u16string> Hints(const TVeldaParser& F) {
  std::vector<std::u16string> r;
  for (int32_t i = 1; i <= F.ErrorCount; ++i) r.push_back(F.SyntaxErrors[i].Hint);
  return r;
}

inline std::u16string StatementText(TCustomSqlStatement* S) {
  std::u16string r;
  for (const TSourceToken* t : *S->SourceTokens)
    if (t->TokenCode != 0) r += t->Text;
  return r;
}

// A fresh folder per test, removed afterwards.
class TempDir {
public:
  TempDir() {
    static std::atomic<int> n{0};
    Path = std::filesystem::temp_directory_path() /
           ("qs_facade_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::create_directories(Path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::filesystem::path File(const std::string& Name, const std::string& Bytes) const {
    const auto p = Path / Name;
    std::ofstream(p, std::ios::binary) << Bytes;
    return p;
  }
  std::filesystem::path Path;
};

inline std::u16string WideName(const std::filesystem::path& P) { return Utf8ToWide(P.string()); }

// A named set of format options, applied over the defaults.
struct Options {
  const char* Name;
  std::function<void(TLzFmtOpt&)> Apply;
};

inline void SetOptions(TDbVendor Vendor, const Options& Set) {
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->Setdatabase(Vendor);
  Set.Apply(*GlobalFmtOpt);
}

// The layouts that move line ends: the compact modes and the joining of lines before parsing.
inline const std::vector<Options>& LineLayouts() {
  static const std::vector<Options> sets = {
      {"compactmode=1", [](TLzFmtOpt& O) { O.compactmode = cpmugly; }},
      {"compactmode=1 max=30",
       [](TLzFmtOpt& O) {
         O.compactmode = cpmugly;
         O.maxlengthperline = 30;
       }},
      {"compactmode=2 max=30",
       [](TLzFmtOpt& O) {
         O.compactmode = cpmpp;
         O.maxlengthperline = 30;
       }},
      {"removelinebreakbeforeparse", [](TLzFmtOpt& O) { O.removelinebreakbeforeparse = true; }},
      {"removelinebreakbeforeparse compactmode=1",
       [](TLzFmtOpt& O) { O.removelinebreakbeforeparse = true; O.compactmode = cpmugly; }},
      {"removelinebreakbeforeparse compactmode=2 max=30",
       [](TLzFmtOpt& O) {
         O.removelinebreakbeforeparse = true;
         O.compactmode = cpmpp;
         O.maxlengthperline = 30;
       }},
  };
  return sets;
}

// Compact folding with lines of one unit: every line as short as the layout can make it.
inline const Options& FoldedToOneUnit() {
  static const Options set{"compactmode=1 max=1", [](TLzFmtOpt& O) {
                             O.compactmode = cpmugly;
                             O.maxlengthperline = 1;
                           }};
  return set;
}

// The same with the lines joined before parsing.
inline const Options& JoinedAndFoldedToOneUnit() {
  static const Options set{"removelinebreakbeforeparse compactmode=1 max=1", [](TLzFmtOpt& O) {
                             O.removelinebreakbeforeparse = true;
                             O.compactmode = cpmugly;
                             O.maxlengthperline = 1;
                           }};
  return set;
}

// The default layout, the layouts that move line ends, and Extra.
inline std::vector<Options> DefaultAndLineLayouts(std::initializer_list<Options> Extra = {}) {
  std::vector<Options> r = {{"default", [](TLzFmtOpt&) {}}};
  r.insert(r.end(), LineLayouts().begin(), LineLayouts().end());
  r.insert(r.end(), Extra.begin(), Extra.end());
  return r;
}

// Restores every format option when the test ends.
class FmtOptGuard {
public:
  FmtOptGuard() : saved_(*GlobalFmtOpt) {}
  ~FmtOptGuard() { *GlobalFmtOpt = saved_; }

private:
  TLzFmtOpt saved_;
};

}  // namespace qs::facadetest
