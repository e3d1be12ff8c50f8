#include "batchconverter.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "batchlog.h"
#include "facade/veldaparser.h"
#include "outputcheck.h"
#include "text/filenames.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {

namespace fs = std::filesystem;

namespace {

uint32_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Log(const std::u16string& Text, uint8_t Level = 0) { BatchLog()->WriteMessage(Text, Level); }

std::u16string Quoted(const std::u16string& Text) { return u"\"" + Text + u"\""; }

// The extension from the last dot of the name, dot included; empty without a dot.
std::u16string ExtensionOf(const std::u16string& Name) {
  const size_t dot = Name.rfind(u'.');
  return dot == std::u16string::npos ? std::u16string() : Name.substr(dot);
}

bool IsRegularFile(const fs::path& Path) {
  std::error_code ec;
  return fs::symlink_status(Path, ec).type() == fs::file_type::regular;
}

bool Exists(const fs::path& Path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(Path, ec));
}

bool DeleteFile(const fs::path& Path) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(Path, ec))) return false;
  return fs::remove(Path, ec) && !ec;
}

bool RenameFile(const fs::path& From, const fs::path& To) {
  std::error_code ec;
  fs::rename(From, To, ec);
  return !ec;
}

// The file Path names, not following a link in its last part; none when there is nothing.
std::optional<TFileConverter::TFileId> FileIdOf(const fs::path& Path) {
  struct stat st {};
  if (Path.empty() || ::lstat(Path.c_str(), &st) != 0) return std::nullopt;
  return TFileConverter::TFileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

std::optional<TFileConverter::TFileId> FileIdOf(const std::u16string& Name) {
  try {
    return FileIdOf(WideToPath(Name));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

bool CopyOver(const fs::path& From, const fs::path& To) {
  std::error_code ec;
  fs::copy_file(From, To, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

// A new empty file with a unique hidden name in Folder, so that moving the source there
// never crosses file systems; empty when none could be made.
fs::path NewTempFile(const fs::path& Folder) {
  std::string pattern = (Folder / ".qst_XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return fs::path(pattern);
}

std::u16string TookText(uint32_t Ms) {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(Ms / 1000.0, 'g', 15).toStdU16String();
}

}  // namespace

TFileConverter::TFileConverter() {
  OnYield = [] {
    // Repaint, but take no user input: the run must not be started again or closed.
    if (QCoreApplication::instance() != nullptr)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

void TFileConverter::Convert() {
  sourcesOfRun_.clear();
  backupsOfRun_.clear();
  outputsOfRun_.clear();
  logOfRun_.reset();
  const std::u16string logName = BatchSettings()->GetLogFileName();
  if (Exists(WideToPath(logName))) DeleteFile(WideToPath(logName));
  try {
    uint32_t start = 0;
    if (BatchSettings()->LogTimeTaken) start = TickCount();
    Log(u"SQL Dialect: " +
        (Dialect < DbVendorNames.size() ? DbVendorNames[Dialect] : std::u16string(u"Unknown")));
    logOfRun_ = FileIdOf(BatchLog()->FileName);
    switch (RecurseType) {
      case frFiles:
        // Every file of the list is known before the first one is touched, so that none
        // of them is taken for another's old backup or output.
        for (const std::u16string& name : FileList) AddSourceOfRun(name);
        for (const std::u16string& name : FileList) ProcessFile(name);
        break;
      case frDirectory:
      case frDirectoryTree:
        ProcessDirectory(Directory);
        break;
      default:
        throw Exception(u"Convert: Bad file recurse type");
    }
    if (BatchSettings()->LogTimeTaken)
      Log(u"Run took " + TookText(TickCount() - start) + u" seconds");
  } catch (...) {
    // A log left open would keep writing into the file the next run deletes.
    BatchLog()->Close();
    throw;
  }
  BatchLog()->Close();
  if (BatchSettings()->ViewLogAfterRun) BatchSettings()->ShowLogFile();
}

void TFileConverter::ProcessDirectory(const std::u16string& Path) {
  std::error_code ec;
  if (Path.empty() || !fs::is_directory(WideToPath(Path), ec)) {
    Log(u"The directory " + Path + u" does not exist");
    return;
  }
  const std::u16string prefix = Path.back() == u'/' ? Path : Path + u'/';
  Log(u"Processing directory " + prefix);
  std::vector<std::u16string> names;
  ListFiles(prefix, names);
  for (const std::u16string& name : names) AddSourceOfRun(prefix + name);
  for (const std::u16string& name : names) {
    ProcessFile(prefix + name);
    if (OnYield) OnYield();
  }
  if (RecurseType == frDirectoryTree) {
    names.clear();
    ListSubdirectories(prefix, names);
    for (const std::u16string& name : names) ProcessDirectory(prefix + name);
  }
}

namespace {

// The entries of a directory by name, without "." and "..", hidden ones or names the code
// set cannot read (each of those is logged); a folder that cannot be read lists nothing.
// Sorted, so that a run and its log do not depend on the file system's order.
template <typename Accept>
void ListEntries(const std::u16string& Prefix, std::vector<std::u16string>& Names,
                 Accept accept) {
  std::error_code ec;
  fs::directory_iterator it(WideToPath(Prefix), ec);
  std::vector<std::u16string> found;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path name = it->path().filename();
    const std::string& raw = name.native();
    if (raw.empty() || raw[0] == '.') continue;
    std::error_code sec;
    const fs::file_type type = it->symlink_status(sec).type();
    if (sec) continue;
    std::u16string wide;
    try {
      wide = PathToWide(name);
    } catch (const Exception& e) {
      Log(u"A name in " + Prefix + u" is not readable text and was skipped: " + e.Message());
      continue;
    }
    if (accept(type, wide)) found.push_back(wide);
  }
  std::sort(found.begin(), found.end());
  Names.insert(Names.end(), found.begin(), found.end());
}

}  // namespace

void TFileConverter::ListFiles(const std::u16string& Prefix, std::vector<std::u16string>& Names) {
  const std::u16string filter = UnicodeUpperCase(FileTypeFilter);
  ListEntries(Prefix, Names, [&](fs::file_type type, const std::u16string& name) {
    return type == fs::file_type::regular &&
           (filter == u"ALL" || UnicodeUpperCase(ExtensionOf(name)) == filter);
  });
}

void TFileConverter::ListSubdirectories(const std::u16string& Prefix,
                                        std::vector<std::u16string>& Names) {
  ListEntries(Prefix, Names, [](fs::file_type type, const std::u16string&) {
    return type == fs::file_type::directory;
  });
}

void TFileConverter::ProcessFile(const std::u16string& FileName) {
  if (FileName.empty()) {
    Log(u"Empty file name");
    return;
  }
  fs::path source;
  try {
    source = WideToPath(FileName);
  } catch (const Exception&) {
    Log(u"The file " + Quoted(FileName) + u" does not exist");
    return;
  }
  if (!Exists(source)) {
    Log(u"The file " + Quoted(FileName) + u" does not exist");
    return;
  }
  // Links, folders and devices are left alone: replacing a link by a file, or reading
  // from a device, is not what a user asks of a formatter.
  if (!IsRegularFile(source)) {
    Log(u"File: " + FileName + u" cannot be processed as it is not a regular file", 1);
    return;
  }
  const std::optional<TFileId> sourceId = FileIdOf(source);
  if (sourceId && sourceId == logOfRun_) {
    // Formatting the log while the run writes it would move it away from its own writer.
    Log(u"File: " + FileName + u" skipped: it is the log of this run", 1);
    return;
  }
  if (BackupMode != bmSeparateOutput && IsFileReadOnly(FileName)) {
    Log(u"File: " + FileName + u" cannot be processed as it is read only", 1);
    return;
  }
  Log(u"Formatting file " + FileName);

  std::u16string target = BatchSettings()->GetOutputFileName(FileName, BackupMode);
  if (BackupMode != bmOverwrite) {
    if (target.empty()) {
      Log(FileName + u": No output/backup file specifed");
      return;
    }
    // Compared as files too: where letter case is ignored, x.QST and x.qst are one file.
    const std::optional<TFileId> targetId = FileIdOf(target);
    if (target == FileName || (targetId && targetId == sourceId)) {
      Log(u"File: " + FileName + u" skipped: output/backup name equals the source", 1);
      return;
    }
    // A file the run keeps is never deleted for being in the way: this file's backup or
    // output takes a name of its own instead.
    const std::u16string kind = BackupMode == bmInplaceWithBackup ? u"ackup" : u"utput";
    const std::u16string taken = target;
    const char16_t* keptAs = nullptr;
    if (targetId && targetId == logOfRun_) keptAs = u"is the log of this run";
    else if (targetId && backupsOfRun_.count(*targetId) != 0) keptAs = u"holds another file of this run";
    else if (targetId && outputsOfRun_.count(*targetId) != 0)
      keptAs = u"holds the output of another file of this run";
    else if (targetId && sourcesOfRun_.count(*targetId) != 0) keptAs = u"is a source file of this run";
    if (keptAs != nullptr) {
      target = DistinctName(taken);
      Log((BackupMode == bmInplaceWithBackup ? u"B" : u"O") + kind + u" file " + taken + u" " +
          keptAs + u"; the " + (BackupMode == bmInplaceWithBackup ? u"b" : u"o") + kind +
          u" of " + FileName + u" is " + target);
    } else if (Exists(WideToPath(target))) {
      Log(u"Output/backup file " + target + u" exists already. Deleted");
      if (!DeleteFile(WideToPath(target))) {
        Log(u"ProcessFile: Failed to delete file " + target);
        return;
      }
    }
  }

  std::u16string tempName;
  switch (BackupMode) {
    case bmOverwrite: {
      const fs::path temp = NewTempFile(source.parent_path().empty() ? fs::path(".")
                                                                    : source.parent_path());
      if (temp.empty()) {
        Log(u"ProcessFile: could not create a temp file for " + FileName);
        return;
      }
      tempName = PathToWide(temp);
      if (!RenameFile(source, temp)) {
        Log(u"ProcessFile: could not rename source file " + FileName + u" to " + tempName);
        if (!DeleteFile(temp)) Log(u"ProcessFile: Failed to delete temp file " + tempName);
        return;
      }
      InputFileName = tempName;
      OutputFileName = FileName;
      break;
    }
    case bmInplaceWithBackup:
      if (!RenameFile(source, WideToPath(target))) {
        Log(u"ProcessFile: could not rename source file " + FileName + u" to " + target);
        return;
      }
      if (const std::optional<TFileId> id = FileIdOf(target)) backupsOfRun_.insert(*id);
      InputFileName = target;
      OutputFileName = FileName;
      break;
    case bmSeparateOutput:
      InputFileName = FileName;
      OutputFileName = target;
      break;
    default:
      throw Exception(u"TCodeFormatSettings.Output: bad backup mode ");
  }

  // The source's only copy is under another name now: put it back whenever the
  // formatting did not succeed, also when an exception ends the run. A temporary copy
  // goes once the source is back; it stays only when the source could not be restored.
  auto restore = [&](const std::u16string& copy) {
    if (!CopyOver(WideToPath(copy), source)) {
      Log(u"ProcessFile: Failed to restore " + FileName + u" from " + copy + u", which is kept", 1);
      return;
    }
    if (BackupMode == bmOverwrite && !DeleteFile(WideToPath(copy)))
      Log(u"ProcessFile: Failed to delete temp file " + copy + u" for " + FileName, 1);
  };
  bool ok = false;
  try {
    ok = FormatFile(InputFileName, OutputFileName);
  } catch (...) {
    try {
      if (BackupMode == bmOverwrite) restore(tempName);
      else if (BackupMode == bmInplaceWithBackup) restore(target);
    } catch (...) {
    }
    throw;
  }
  // What this file's formatting wrote is kept from the later files of the run. A separate
  // output can only be this file's: its name was free, or freed, just before.
  if (ok || BackupMode == bmSeparateOutput)
    if (const std::optional<TFileId> id = FileIdOf(OutputFileName)) outputsOfRun_.insert(*id);
  if (ok && BackupMode != bmSeparateOutput) {
    // The new file replaces the user's: it keeps the source's permissions, so that a
    // private file does not become readable by others.
    std::error_code ec;
    fs::permissions(source, fs::status(WideToPath(InputFileName), ec).permissions(), ec);
  }
  if (BackupMode == bmInplaceWithBackup) {
    if (!ok) restore(target);
  } else if (BackupMode == bmOverwrite) {
    if (!ok) restore(tempName);
    else if (!DeleteFile(WideToPath(tempName)))
      Log(u"ProcessFile: Failed to delete temp file " + tempName + u" for " + FileName, 1);
  }
}

void TFileConverter::AddSourceOfRun(const std::u16string& Name) {
  if (const std::optional<TFileId> id = FileIdOf(Name)) sourcesOfRun_.insert(*id);
}

std::u16string TFileConverter::DistinctName(const std::u16string& Taken) const {
  // "dir/a.qst" gives "dir/a_1.qst", "dir/a_2.qst", ...: the first name of no file there
  // (the files the run keeps are all there).
  const size_t slash = Taken.rfind(u'/');
  const size_t dot = Taken.rfind(u'.');
  const bool hasExt = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash);
  const std::u16string stem = hasExt ? Taken.substr(0, dot) : Taken;
  const std::u16string ext = hasExt ? Taken.substr(dot) : std::u16string();
  for (uint32_t n = 1;; ++n) {
    const std::string digits = std::to_string(n);
    const std::u16string name = stem + u"_" + std::u16string(digits.begin(), digits.end()) + ext;
    if (!Exists(WideToPath(name))) return name;
  }
}

bool TFileConverter::FormatFile(const std::u16string& InFile, const std::u16string& OutFile) {
  TVeldaParser facade(static_cast<TDbVendor>(Dialect));
  TVeldaParser* f = &facade;
  facade.OnParserToken = [f](TComponent* Sender, TSourceToken*& Token, int32_t Vendor) {
    f->HandleTableAfterFrom(Sender, Token, Vendor);
  };
  facade.Sqlfilename = InFile;
  // Formatted in memory first: the text is checked before a byte of it is written.
  const int32_t errors = facade.PrettyPrint();
  std::u16string message;
  if (errors != 0) {
    facade.GetErrorText(message);
    Log(message);
    // A separate output gets the text with its failing statements as written, as before,
    // once it passes the check any output passes; in place the source comes back from its
    // copy, so nothing is written there.
    if (BackupMode == bmSeparateOutput && facade.FormattedSqlText->Count() > 0) {
      if (CheckFormattedTokens(facade, message) != 0)
        Log(u"Formatted SQL is not the same as input: " + message);
      else
        WriteOutput(facade, OutFile);
    }
    return false;
  }
  if (CheckFormattedTokens(facade, message) != 0) {
    Log(u"Formatted SQL is not the same as input: " + message);
    return false;
  }
  return WriteOutput(facade, OutFile);
}

bool TFileConverter::WriteOutput(TVeldaParser& Facade, const std::u16string& OutFile) {
  // Every file a run writes is written here, in the line-break style of its source.
  Facade.FormattedSqlfilename = OutFile;
  if (Facade.WriteFormattedLines() == 0) return true;
  // The failed write is the facade's last error entry.
  Log(Facade.SyntaxErrors[Facade.ErrorCount].Hint);
  return false;
}

}  // namespace qs
