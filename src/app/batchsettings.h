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

  // Shows a document to the user and returns at once; Done is called, now or later from
  // the event loop, with false when the document could not be shown. By default the
  // desktop's opener (StartDocumentOpener with xdg-open). Can be replaced (tests), as can
  // the message.
  std::function<void(const std::u16string& Path, const std::function<void(bool Shown)>& Done)>
      OpenDocument;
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

// Starts Program with Path as its one argument and returns without waiting for it. Done is
// called once, when the program has ended or could not be started: true when it exited
// with 0, false when it could not be started, crashed or exited with another code.
void StartDocumentOpener(const std::u16string& Program, const std::u16string& Path,
                         std::function<void(bool Shown)> Done);

// True when the file carries no write permission, or its attributes cannot be read.
bool IsFileReadOnly(const std::u16string& FileName);

}  // namespace qs
