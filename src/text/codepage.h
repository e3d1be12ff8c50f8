// How code page numbers meet the ICU converters and the locale's code set names.
#pragma once

#include <cstdint>
#include <string>

namespace qs {

// The code page number of a code set name as nl_langinfo(CODESET) reports it. ASCII (the C
// and POSIX locales) and names without a number here count as UTF-8 (65001).
uint32_t CodePageOfCodeset(const std::string& Codeset);

// The ICU converter name for a code page number other than UTF-7 and UTF-8.
std::string ConverterNameOfCodePage(uint32_t CodePage);

}  // namespace qs
