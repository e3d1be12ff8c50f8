/*
 * Holds the kept-line-end mark per thread; each scope sets it and restores the previous mark on
 * destruction, so scopes nest.
 */
#include "nodes/keptlineend.h"

namespace qs {

namespace {

thread_local char16_t Mark = 0;

}  // namespace

char16_t KeptLineEndMark() noexcept { return Mark; }

TKeptLineEndScope::TKeptLineEndScope(char16_t NewMark) noexcept : saved_(Mark) { Mark = NewMark; }

TKeptLineEndScope::~TKeptLineEndScope() { Mark = saved_; }

}  // namespace qs
