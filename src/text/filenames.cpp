/*
 * Converts file names between UTF-16 and file-system paths through the default code page, raising
 * EEncodingError on unrepresentable text.
 */
#include "text/filenames.h"

#include "text/textconv.h"

namespace qs {

std::filesystem::path WideToPath(const std::u16string& Name) {
  return std::filesystem::path(WideToStringCP(Name, GetDefaultCodePage()));
}

std::u16string PathToWide(const std::filesystem::path& Path) {
  return StringToWideCP(Path.native(), GetDefaultCodePage());
}

}  // namespace qs
