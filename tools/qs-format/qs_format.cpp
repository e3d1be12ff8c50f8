// qs-format: formats one file through the facade and prints the result (qs_format_run.h).
#include <cstdio>
#include <new>

#include "qs_format_run.h"

int main(int argc, char** argv) {
  try {
    return qs::RunQsFormat(argc, argv, stdout, stderr);
  } catch (const std::bad_alloc&) {
    // The facade reports its own shortage; this is one while reading options or writing.
    std::fputs("out of memory\n", stderr);
    return 1;
  }
}
