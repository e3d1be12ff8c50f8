// File names between UTF-16 text and the file system, in the default code page of the
// text conversions, so every unit that opens a file by name spells it the same way.
#pragma once

#include <filesystem>
#include <string>

namespace qs {

// Characters the code page cannot hold raise EEncodingError.
std::filesystem::path WideToPath(const std::u16string& Name);
// Bytes that are not valid in the code page raise EEncodingError.
std::u16string PathToWide(const std::filesystem::path& Path);

}  // namespace qs
