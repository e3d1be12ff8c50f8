// Formatter cases kept as files: options, input SQL and the expected output.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/read_file.h"
#include "nodes/fmtopt.h"
#include "text/textconv.h"

namespace qs::pptest {

// A case file holds three sections, each opened by a line "@@ options", "@@ input" or
// "@@ expected". Options are key=value pairs separated by blanks.
struct FormatCase {
  std::string Name;
  std::string Options;
  std::u16string Input;
  std::u16string Expected;
};

inline std::vector<FormatCase> LoadFormatCases(const std::string& Folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(Folder))
    if (e.is_regular_file() && e.path().extension() == ".case") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<FormatCase> cases;
  for (const auto& f : files) {
    FormatCase c;
    c.Name = f.stem().string();
    std::string section, line, input, expected;
    std::istringstream lines(testsupport::ReadFile(f));
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("@@ ", 0) == 0) {
        section = line.substr(3);
        continue;
      }
      if (section == "options")
        c.Options += line + " ";
      else if (section == "input")
        input += line + "\n";
      else if (section == "expected")
        expected += line + "\n";
    }
    while (!input.empty() && input.back() == '\n') input.pop_back();
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    c.Input = Utf8ToWide(input);
    c.Expected = Utf8ToWide(expected);
    cases.push_back(std::move(c));
  }
  return cases;
}

// Applies the options of a case to GlobalFmtOpt as the settings file would, derived fields
// included. Returns false for an unknown key.
inline bool ApplyOptions(const std::string& Options, std::string& Unknown) {
  TLzFmtOpt& o = *GlobalFmtOpt;
  std::istringstream words(Options);
  std::string w;
  while (words >> w) {
    const size_t eq = w.find('=');
    const std::string key = w.substr(0, eq);
    const int value = eq == std::string::npos ? 1 : std::stoi(w.substr(eq + 1));
    if (key == "keywordcs") o.Setkeywordcs(value);
    else if (key == "identifiercs") o.Setidentifiercs(value);
    else if (key == "functionnamecs") o.Setfunctionnamecs(value);
    else if (key == "lfc") o.Setlfc(value);
    else if (key == "alignstyle") o.Setalignstyle(value);
    else if (key == "alignoption") o.Setalignoption(value);
    else if (key == "andorwhere") o.Setandorwhere(value != 0);
    else if (key == "AndOrLineBreak") o.SetAndOrLineBreak(value);
    else if (key == "usetab") o.Setusetab(value != 0);
    else if (key == "tabsize") o.Settabsize(value);
    else {
      Unknown = key;
      return false;
    }
  }
  o.DeriveListStyles();
  o.DeriveAlignments();
  return true;
}

}  // namespace qs::pptest
