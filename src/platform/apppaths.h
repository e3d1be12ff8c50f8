// Where the files that belong beside the program (settings, batch log, preview) live.
#pragma once

#include <filesystem>
#include <string>

#include "text/filenames.h"

namespace qs {

// The running program's file, from /proc/self/exe.
std::filesystem::path ProgramFileName();

// The folder for side files: the program's folder when it is writable, else the user's
// configuration folder ($XDG_CONFIG_HOME or ~/.config, then "quillset"), created when
// missing. An installed program's folder is usually read-only.
std::filesystem::path SideFileFolder();
// The same rule for a given program folder, without the redirection of tests.
std::filesystem::path SideFileFolderFor(const std::filesystem::path& ProgramFolder);
// FileName inside SideFileFolder().
std::filesystem::path SideFilePath(const std::filesystem::path& FileName);
// The settings file: the program's file name with the extension ".ini".
std::filesystem::path SettingsFilePath();

// Puts every side file into Folder (tests); an empty path restores the rule above.
void SetSideFileFolder(const std::filesystem::path& Folder);

}  // namespace qs
