/*
 * Picks the folder for files kept beside the program: a folder set by SetSideFileFolder wins;
 * otherwise the program's own folder if it is a writable directory, else quillset under the user's
 * configuration folder, created on demand, else the program folder anyway. The settings path is
 * the program's file name with .ini in that folder.
 */
#include "platform/apppaths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>


namespace qs {

namespace fs = std::filesystem;

namespace {

fs::path& FolderOverride() {
  static fs::path folder;
  return folder;
}

bool IsWritableFolder(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

fs::path UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "quillset";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != 0) return fs::path(home) / ".config" / "quillset";
  return {};
}

}  // namespace

fs::path ProgramFileName() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

fs::path SideFileFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  return SideFileFolderFor(ProgramFileName().parent_path());
}

fs::path SideFileFolderFor(const fs::path& programFolder) {
  if (IsWritableFolder(programFolder)) return programFolder;
  fs::path config = UserConfigFolder();
  if (config.empty()) return programFolder;
  std::error_code ec;
  // Creation errors are ignored; the path is returned either way.
  fs::create_directories(config, ec);
  return config;
}

fs::path SideFilePath(const fs::path& FileName) { return SideFileFolder() / FileName; }

fs::path SettingsFilePath() {
  fs::path name = ProgramFileName().filename();
  if (name.empty()) name = "quillset";
  name.replace_extension(".ini");
  return SideFilePath(name);
}

void SetSideFileFolder(const fs::path& Folder) { FolderOverride() = Folder; }

}  // namespace qs
