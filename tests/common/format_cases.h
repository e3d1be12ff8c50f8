// What the formatter tests share: the options guard, text helpers, and the loader of the
// formatter cases under tests/data (NAME.sql the input, NAME.expected the output, the
// optional NAME.options holding "Option=Value" lines) with the checks every case must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/grammar_support.h"
#include "common/read_file.h"
#include "nodes/fmtopt.h"
#include "printer/printers.h"
#include "statementstructure/statementmodel.h"

namespace qs::testsupport {

// Fresh default options for a test, the previous ones back afterwards.
class FmtOptGuard {
public:
  FmtOptGuard() : saved_(*GlobalFmtOpt) { *GlobalFmtOpt = TLzFmtOpt(); }
  ~FmtOptGuard() { *GlobalFmtOpt = saved_; }

private:
  TLzFmtOpt saved_;
};

inline void InitAll() {
  InitStatementModel();
  InitPrinters();
}

inline std::u16string Widen(const std::string& s) {
  std::u16string r;
  for (unsigned char c : s) r += static_cast<char16_t>(c);
  return r;
}

// CR LF as LF, so that expectations read as plain text files.
inline std::u16string Lf(const std::u16string& Text) {
  std::u16string r;
  for (size_t i = 0; i < Text.size(); ++i)
    if (!(Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')) r += Text[i];
  return r;
}

// The words, symbols and comments of a token list in lower case, blanks and line breaks left
// out: two texts with the same sequence hold the same SQL.
inline std::vector<std::u16string> WordsOf(const TSourceTokenList& Tokens) {
  std::vector<std::u16string> r;
  for (TSourceToken* t : Tokens) {
    if (t->TokenType == ttWhitespace || t->TokenType == ttNewline) continue;
    std::u16string w = t->Text.str();
    for (char16_t& c : w)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    r.push_back(w);
  }
  return r;
}

// The names of the cases in Dir (its .sql files without the extension), sorted.
inline std::vector<std::string> CaseNames(const std::filesystem::path& Dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(Dir))
    if (e.path().extension() == ".sql") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The options a case may set, by the name its options file gives them.
struct OptionTable {
  std::map<std::string, void (*)(int)> Setters;
  // Run after the options of a file are set, as the settings file does; may be nil.
  void (*Derive)() = nullptr;
};

using OptionSetters = std::map<std::string, void (*)(int)>;

// The layout options of the settings file, by their names there, each stored as the settings
// file stores it; Extra adds a test's own names. With Derive, the derived options follow as the
// settings file sets them.
inline OptionTable SettingsFileOptions(const OptionSetters& Extra = {}, bool Derive = true) {
  OptionTable r{
      {
          {"keywordcs", [](int v) { GlobalFmtOpt->Setkeywordcs(static_cast<uint8_t>(v)); }},
          {"identifiercs", [](int v) { GlobalFmtOpt->Setidentifiercs(static_cast<uint8_t>(v)); }},
          {"functionnamecs",
           [](int v) { GlobalFmtOpt->Setfunctionnamecs(static_cast<uint8_t>(v)); }},
          {"lfc", [](int v) { GlobalFmtOpt->Setlfc(static_cast<uint8_t>(v)); }},
          {"alignstyle", [](int v) { GlobalFmtOpt->Setalignstyle(static_cast<uint8_t>(v)); }},
          {"alignoption", [](int v) { GlobalFmtOpt->Setalignoption(static_cast<uint8_t>(v)); }},
          {"andorwhere", [](int v) { GlobalFmtOpt->Setandorwhere(v != 0); }},
          {"usetab", [](int v) { GlobalFmtOpt->Setusetab(v != 0); }},
          {"tabsize", [](int v) { GlobalFmtOpt->Settabsize(v); }},
          {"compactmode", [](int v) { GlobalFmtOpt->Setcompactmode(static_cast<uint8_t>(v)); }},
          {"maxlengthperline", [](int v) { GlobalFmtOpt->Setmaxlengthperline(v); }},
      },
      nullptr};
  for (const auto& [name, set] : Extra) r.Setters[name] = set;
  if (Derive)
    r.Derive = [] {
      GlobalFmtOpt->DeriveListStyles();
      GlobalFmtOpt->DeriveAlignments();
    };
  return r;
}

// Sets the options named in an options file; an unknown name fails the case.
inline void ApplyOptions(const std::string& Text, const OptionTable& Options) {
  std::istringstream lines(Text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    auto it = Options.Setters.find(line.substr(0, eq));
    ASSERT_NE(it, Options.Setters.end()) << "unknown option " << line;
    it->second(std::stoi(line.substr(eq + 1)));
  }
  if (Options.Derive) Options.Derive();
}

struct FormatCase {
  std::u16string Input;
  std::u16string Expected;  // line breaks as LF
};

// Reads the case at Base (its path without extension) and sets its options, if it has any.
inline FormatCase LoadCase(const std::filesystem::path& Base, const OptionTable& Options) {
  if (std::filesystem::exists(Base.string() + ".options"))
    ApplyOptions(ReadFile(Base.string() + ".options"), Options);
  return {Widen(ReadFile(Base.string() + ".sql")),
          Lf(Widen(ReadFile(Base.string() + ".expected")))};
}

// Format's output of the case is the expected text, keeps every word of the input and
// stays the same when formatted again. Words gives the words of a text.
template <class FormatFn, class WordsFn>
void ExpectCaseFormats(const FormatCase& Case, FormatFn Format, WordsFn Words) {
  const std::u16string out = Format(Case.Input);
  EXPECT_EQ(Narrow(out), Narrow(Case.Expected));
  EXPECT_EQ(Words(out), Words(Case.Input)) << "a word of the input is missing or changed";
  EXPECT_EQ(Narrow(Format(out)), Narrow(out)) << "formatting the output again changes it";
}

}  // namespace qs::testsupport
