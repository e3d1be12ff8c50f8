// The settings of a batch run (where its log goes, whether it is timed and shown, the
// backup and output extensions) and the names derived from them. Nothing here is stored:
// the batch dialog sets every value before each run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qs {

enum TLogPlace : uint8_t { logTempFolder = 0, logProgramFolder = 1, logGivenFolder = 2 };

// Where the result of one file goes.
enum TBackupMode : uint8_t { bmOverwrite = 0, bmInplaceWithBackup = 1, bmSeparateOutput = 2 };

class TJCFRegistrySettings {
public:
  // Opens the settings key, creating it when missing; a failure there is not fatal.
  TJCFRegistrySettings();

  // The key's folder in the user's configuration folder; nothing is read or written in it.
  std::filesystem::path RegistryKey;
  TLogPlace LogPlace = logTempFolder;
  std::u16string LogFolder;
  bool ViewLogAfterRun = false;
  bool LogTimeTaken = false;
  std::u16string BackupExtension;
  std::u16string OutputExtension;

  // Shows a document to the user (false when no program could be started for it), and a
  // message; both can be replaced (tests).
  std::function<bool(const std::u16string& Path)> OpenDocument;
  std::function<void(const std::u16string& Message)> ShowMessage;

  // The log folder with a trailing "/".
  std::u16string GetLogDirectory() const;
  // GetLogDirectory + "quillset.log".
  std::u16string GetLogFileName() const;
  // Opens the log with the desktop's viewer; says where the log is when there is none,
  // and when there is no log.
  void ShowLogFile() const;
  // The backup or output name of FileName: empty for bmOverwrite and for a name with
  // nothing before its extension; raises for a mode outside TBackupMode.
  std::u16string GetOutputFileName(const std::u16string& FileName, uint8_t Mode) const;
  // BackupExtension, or "bak" when empty; OutputExtension, or "out" when empty.
  std::u16string GetBackupExtension() const;
  std::u16string GetOutputExtension() const;
};

// The one settings object, made at the first call.
TJCFRegistrySettings* BatchSettings();

// True when the file carries no write permission, or its attributes cannot be read.
bool IsFileReadOnly(const std::u16string& FileName);

}  // namespace qs
