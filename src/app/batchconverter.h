// The work of a batch run: formats a list of files, the plain files of a directory or a
// whole directory tree, each in place through a temporary copy, in place with a backup,
// or into a separate file, and writes every step to the batch log. A file that fails never
// stops the run and is restored from its copy.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "batchsettings.h"
#include "nodes/lzhelpers.h"

namespace qs {

class TVeldaParser;

enum TFileRecurseType : uint8_t { frFiles = 0, frDirectory = 1, frDirectoryTree = 2 };

class TFileConverter {
public:
  uint8_t BackupMode = bmOverwrite;   // TBackupMode
  uint8_t RecurseType = frFiles;      // TFileRecurseType
  uint8_t Dialect = dbvMssql;         // TDbVendor
  std::u16string Extension;
  std::vector<std::u16string> FileList;
  std::u16string Directory;
  std::u16string FileTypeFilter = u"all";
  std::u16string InputFileName;
  std::u16string OutputFileName;
  // Runs after each file of a directory; by default lets the windows repaint.
  std::function<void()> OnYield;

  TFileConverter();

  void SetDialect(uint8_t Value) { Dialect = Value; }
  void SetExtension(const std::u16string& Value) { Extension = Value; }
  void SetDirectory(const std::u16string& Value) { Directory = Value; }
  void SetFileTypeFilter(const std::u16string& Value) { FileTypeFilter = Value; }

  // The run; the log is closed at its end, and shown when the settings say so.
  void Convert();
  void ProcessDirectory(const std::u16string& Path);
  void ProcessFile(const std::u16string& FileName);
  // Names (not paths) of the regular, not hidden files of Prefix that pass the filter.
  void ListFiles(const std::u16string& Prefix, std::vector<std::u16string>& Names);
  // Names of the real, not hidden sub-directories of Prefix; links are not followed.
  void ListSubdirectories(const std::u16string& Prefix, std::vector<std::u16string>& Names);
  // One facade request from InFile to OutFile; false when it reported errors or its
  // formatted text lost or changed a token of the input (then nothing is written in place).
  bool FormatFile(const std::u16string& InFile, const std::u16string& OutFile);

  // A file as the file system knows it, the same under each of its names (another
  // spelling, a linked folder, a name that differs in letter case where case is ignored).
  struct TFileId {
    uint64_t Device = 0, Inode = 0;
    auto operator<=>(const TFileId&) const = default;
  };

private:
  // Writes the facade's formatted text to OutFile; false (and logged) when that failed.
  bool WriteOutput(TVeldaParser& Facade, const std::u16string& OutFile);
  // A free name (the stem, "_", a number, the extension) for a backup or output whose
  // usual name Taken belongs to a file the run must keep.
  std::u16string DistinctName(const std::u16string& Taken) const;
  // Remembers the file of Name, when there is one, as a source of this run.
  void AddSourceOfRun(const std::u16string& Name);

  // Files the current run keeps whatever their names: the files it lists as sources,
  // the backups it made, the outputs it wrote, and its own log. None of them is ever
  // deleted or written over.
  std::set<TFileId> sourcesOfRun_;
  std::set<TFileId> backupsOfRun_;
  std::set<TFileId> outputsOfRun_;
  std::optional<TFileId> logOfRun_;
};

}  // namespace qs
