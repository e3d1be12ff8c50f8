// Conversions between UTF-16 text and byte encodings (UTF-8, UTF-7, code pages), letter-case
// mapping of UTF-16 units, word delimiters and a search-and-replace with flags.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/exceptions.h"

namespace qs {

QS_DECLARE_EXCEPTION(ETntGeneralError, Exception);
QS_DECLARE_EXCEPTION(ETntInternalError, Exception);
// Text that cannot be represented: a unit the target code page cannot hold, a lone surrogate
// on the way to UTF-8, or bytes that are not valid in their code page.
QS_DECLARE_EXCEPTION(EEncodingError, ETntGeneralError);

// Code page numbers with a meaning of their own.
constexpr uint32_t CP_UTF7 = 65000;
constexpr uint32_t CP_UTF8 = 65001;

// Flags of UnicodeStringReplace.
using TReplaceFlags = uint8_t;
constexpr TReplaceFlags rfReplaceAll = 0x01;
constexpr TReplaceFlags rfIgnoreCase = 0x02;

// The code page of the process locale's code set, settled once on first use; a C or POSIX
// locale counts as UTF-8 (65001).
uint32_t GetDefaultCodePage();
// The code page of the code set of a named locale (e.g. "de_DE.ISO-8859-1"); the default code
// page when the locale is unknown or its code set has no number here.
uint32_t LocaleAnsiCodePage(const std::string& Locale);

// Full case mapping of every unit by itself, so the length never changes.
std::u16string UnicodeUpperCase(std::u16string_view Text);
std::u16string UnicodeLowerCase(std::u16string_view Text);

// The last unit of Text, or 0 for an empty text.
char16_t LastChar(const std::u16string& Text);
// True for 0 and for every unit classed as a space or as punctuation.
bool IsWordDelimiter(char16_t Ch);

// Text with OldPattern replaced by NewPattern: the first occurrence, or every one with
// rfReplaceAll; rfIgnoreCase compares upper-cased copies. WholeWord replaces only occurrences
// between word delimiters. An empty OldPattern is never found.
std::u16string UnicodeStringReplace(const std::u16string& Text, const std::u16string& OldPattern,
                                    const std::u16string& NewPattern, TReplaceFlags Flags,
                                    bool WholeWord = false);

// Standard UTF-8: a surrogate pair is one 4-byte sequence. A lone surrogate raises
// EEncodingError.
std::string WideToUtf8(const std::u16string& Text);
// Malformed input gives an empty text; never raises.
std::u16string Utf8ToWide(const std::string& Bytes);

// UTF-7 (RFC 2152). Utf7ToWide raises ETntGeneralError "Invalid UTF7" for invalid input.
std::string WideToUtf7(const std::u16string& Text);
std::u16string Utf7ToWide(const std::string& Bytes);

// 65000 UTF-7, 65001 UTF-8, every other number through the code page's converter. Bytes that
// are not valid in the code page, and units it cannot hold, raise EEncodingError; an unknown
// code page raises EEncodingError as well.
std::u16string StringToWideCP(const std::string& Bytes, uint32_t CodePage);
std::string WideToStringCP(const std::u16string& Text, uint32_t CodePage);

// Swaps the two bytes of every unit of a null-terminated UTF-16 buffer, up to the zero unit.
void SwapUtf16ByteOrder(char16_t* P);

// A program message as UTF-16 (at most 4096 units): decoded as UTF-8 when it begins with
// EF BB BF, otherwise from the default code page.
std::u16string LoadWideResString(const char* Message);

}  // namespace qs
