// qs-format --dialect mssql|oracle|mysql|msaccess|generic [--options INI] FILE
//
// Formats FILE through the facade with the options of INI (the defaults without it) and
// prints the formatted text as UTF-8, with the line breaks of FILE (LF in, LF out); the
// error list goes to the error stream. The formatted text is checked against the input's
// tokens. A run that gives no text passing the check (the check fails, the lexer or the
// facade gives up, the input cannot be read as text, the text cannot be written as UTF-8)
// says why there and prints FILE's bytes unchanged instead. The exit code is 0 when the
// request recorded no error and the check passed, 1 otherwise (an output that cannot be
// written too), 2 for a usage error or an options file that cannot be read.
#pragma once

#include <cstdio>
#include <functional>

namespace qs {

class TTntStringList;

// Runs qs-format with its command line; Out and Err stand for its standard output and error.
// BeforeCheck, when set, sees the formatted lines before they are checked (tests use it to
// stand in for a printer that loses a token).
int RunQsFormat(int argc, char** argv, std::FILE* Out, std::FILE* Err,
                const std::function<void(TTntStringList&)>& BeforeCheck = {});

}  // namespace qs
