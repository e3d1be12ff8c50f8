#include "batchsettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/apppaths.h"
#include "rtl/exceptions.h"
#include "text/filenames.h"

namespace qs {

namespace fs = std::filesystem;

namespace {

// The key lives where the user's configuration lives: $XDG_CONFIG_HOME or ~/.config.
fs::path RegistryKeyFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "quillset" / "REG_ROOT_KEY";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != 0)
    return fs::path(home) / ".config" / "quillset" / "REG_ROOT_KEY";
  return {};
}

std::u16string WithTrailingDelimiter(std::u16string Folder) {
  if (Folder.empty() || Folder.back() != u'/') Folder += u'/';
  return Folder;
}

}  // namespace

TJCFRegistrySettings::TJCFRegistrySettings() : RegistryKey(RegistryKeyFolder()) {
  std::error_code ec;
  if (!RegistryKey.empty()) fs::create_directories(RegistryKey, ec);
  OpenDocument = [](const std::u16string& Path, const std::function<void(bool)>& Done) {
    StartDocumentOpener(u"xdg-open", Path, Done);
  };
  ShowMessage = [](const std::u16string& Message) {
    // Over the window that ran the batch, the batch dialog.
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Quillset"),
                             QString::fromStdU16String(Message));
  };
}

std::u16string TJCFRegistrySettings::GetLogDirectory() const {
  std::error_code ec;
  switch (LogPlace) {
    case logProgramFolder:
      return WithTrailingDelimiter(PathToWide(SideFileFolder()));
    case logGivenFolder:
      return WithTrailingDelimiter(LogFolder);
    case logTempFolder:
    default: {
      fs::path temp = fs::temp_directory_path(ec);
      return WithTrailingDelimiter(ec ? u"/tmp" : PathToWide(temp));
    }
  }
}

std::u16string TJCFRegistrySettings::GetLogFileName() const {
  return GetLogDirectory() + u"quillset.log";
}

void TJCFRegistrySettings::ShowLogFile() const {
  const std::u16string name = GetLogFileName();
  std::error_code ec;
  if (fs::exists(WideToPath(name), ec)) {
    // Without a program for it nothing would appear: the user still learns where it is.
    if (OpenDocument)
      OpenDocument(name, [Show = ShowMessage, name](bool Shown) {
        if (!Shown && Show) Show(u"The log could not be opened. It was written to " + name);
      });
  } else if (ShowMessage) {
    ShowMessage(u"No log file found at " + name);
  }
}

std::u16string TJCFRegistrySettings::GetOutputFileName(const std::u16string& FileName,
                                                       uint8_t Mode) const {
  const size_t slash = FileName.rfind(u'/');
  const size_t nameStart = slash == std::u16string::npos ? 0 : slash + 1;
  size_t dot = FileName.rfind(u'.');
  if (dot == std::u16string::npos || dot < nameStart) dot = FileName.size();
  if (dot == nameStart || Mode == bmOverwrite) return {};
  if (Mode > bmSeparateOutput)
    throw Exception(u"TCodeFormatSettings.Output: bad backup mode ");
  return FileName.substr(0, dot) + u"." +
         (Mode == bmInplaceWithBackup ? GetBackupExtension() : GetOutputExtension());
}

std::u16string TJCFRegistrySettings::GetBackupExtension() const {
  return BackupExtension.empty() ? u"bak" : BackupExtension;
}

std::u16string TJCFRegistrySettings::GetOutputExtension() const {
  return OutputExtension.empty() ? u"out" : OutputExtension;
}

TJCFRegistrySettings* BatchSettings() {
  static const std::unique_ptr<TJCFRegistrySettings> settings =
      std::make_unique<TJCFRegistrySettings>();
  return settings.get();
}

void StartDocumentOpener(const std::u16string& Program, const std::u16string& Path,
                         std::function<void(bool Shown)> Done) {
  // Watched, not waited for: an opener may run as long as the viewer it starts. It has no
  // parent, so that closing the program never kills a viewer that is still open.
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  // Once only: a crash reports an error and then the end.
  auto finish = [process, Done = std::move(Done), ended = false](bool Shown) mutable {
    if (ended) return;
    ended = true;
    process->deleteLater();
    if (Done) Done(Shown);
  };
  auto shared = std::make_shared<decltype(finish)>(std::move(finish));
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [shared](QProcess::ProcessError Error) {
                     // A crash is followed by finished; other errors end nothing.
                     if (Error == QProcess::FailedToStart) (*shared)(false);
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [shared](int Code, QProcess::ExitStatus Status) {
                     (*shared)(Status == QProcess::NormalExit && Code == 0);
                   });
  process->start(QString::fromStdU16String(Program), {QString::fromStdU16String(Path)});
}

bool IsFileReadOnly(const std::u16string& FileName) {
  struct stat st {};
  fs::path path;
  try {
    path = WideToPath(FileName);
  } catch (const Exception&) {
    return true;
  }
  if (::stat(path.c_str(), &st) != 0) return true;
  // No write bit at all is the read-only attribute; the access test covers files that
  // this user may not write.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace qs
