// A settings file in the profile (INI) form: "[section]" header lines and key=value
// lines, ended by CR LF. Section names and keys match without regard to the letter case
// of A to Z. Every call reads (and a write rewrites) the file, so each read sees the
// last write. Texts are bytes in the caller's code page.
#pragma once

#include <string>
#include <string_view>

#include "rtl/exceptions.h"

namespace qs {

QS_DECLARE_EXCEPTION(EIniFileException, Exception);

class TIniFile {
public:
  // The longest value a read returns, in bytes.
  static constexpr size_t MaxValueLength = 2047;

  explicit TIniFile(std::u16string FileName);

  const std::u16string& FileName() const noexcept { return fileName_; }

  // The value of Key in Section without surrounding blanks, cut to MaxValueLength bytes;
  // Default when the file, the section or the key is missing. A file that exists but
  // cannot be read raises EIniFileException.
  std::string ReadString(std::string_view Section, std::string_view Key,
                         std::string_view Default) const;

  // Replaces the value of Key on its own line, or adds key=value at the end of the
  // section; creates the section and the file when missing. Raises EIniFileException
  // "Unable to write to <file name>" when the file cannot be written or the value
  // holds a line break or NUL, which the line format cannot carry.
  void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);

private:
  std::u16string fileName_;
};

}  // namespace qs
