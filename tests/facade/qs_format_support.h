// qs-format run in process, its output and error text caught.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "facade_support.h"
#include "qs_format_run.h"

namespace qs::facadetest {

struct RunResult {
  int Code = 0;
  std::string Out, Err;
};

// What F holds, from its start; F is closed.
inline std::string Drain(std::FILE* F) {
  std::rewind(F);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, F)) > 0;) text.append(buffer, n);
  std::fclose(F);
  return text;
}

// qs-format with Args (its name goes first), the process-wide options kept as they were.
inline RunResult RunTool(std::vector<std::string> Args,
                         const std::function<void(TTntStringList&)>& BeforeCheck = {}) {
  FmtOptGuard guard;
  Args.insert(Args.begin(), "qs-format");
  std::vector<char*> argv;
  for (std::string& a : Args) argv.push_back(a.data());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  RunResult r;
  r.Code = RunQsFormat(static_cast<int>(argv.size()), argv.data(), out, err, BeforeCheck);
  r.Out = Drain(out);
  r.Err = Drain(err);
  return r;
}

}  // namespace qs::facadetest
