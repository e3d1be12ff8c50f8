/*
 * Writes the batch log through a stdio FILE that the first message at or above LevelThreshold
 * opens, truncating any earlier log and starting with a time-stamped line. Each line is converted
 * to the default code page, ended by CR LF and flushed at once. Close clears the handle, so the
 * next message starts a new log under the same name.
 */
#include "batchlog.h"

#include <QDateTime>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <memory>

#include "batchsettings.h"
#include "text/filenames.h"
#include "text/textconv.h"

namespace qs {

namespace {

// The log must not end a run for a character the code set cannot hold: such a unit is
// written as "?", as a log line is for reading, not for data.
std::string ToLogBytes(const std::u16string& Text) {
  // The whole text is tried in one conversion; only if that raises is it redone unit by unit, so
  // "ab" followed by one unmappable unit becomes "ab?".
  const uint32_t cp = GetDefaultCodePage();
  try {
    return WideToStringCP(Text, cp);
  } catch (const Exception&) {
  }
  std::string out;
  for (char16_t ch : Text) {
    try {
      out += WideToStringCP(std::u16string(1, ch), cp);
    } catch (const Exception&) {
      out += '?';
    }
  }
  return out;
}

std::u16string ErrnoText(int Error) {
  return Utf8ToWide(std::strerror(Error));
}

}  // namespace

std::u16string LogTimeStamp() {
  return QLocale::system()
      .toString(QDateTime::currentDateTime(), QStringLiteral("dd MMM yyyy hh:mm:ss"))
      .toStdU16String();
}

TJCFLog::TJCFLog(std::u16string AFileName) : FileName(std::move(AFileName)) {}

TJCFLog::~TJCFLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void TJCFLog::WriteLine(const std::u16string& Text) {
  const std::string bytes = ToLogBytes(Text) + "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
      std::fflush(file_) != 0)
    throw EInOutError(u"Unable to write to " + FileName + u": " + ErrnoText(errno));
}

void TJCFLog::WriteMessage(const std::u16string& Text, uint8_t Level) {
  // Checked before opening, so a dropped message never creates the file.
  if (Level < LevelThreshold) return;
  if (file_ == nullptr) {
    std::FILE* f = nullptr;
    try {
      f = std::fopen(WideToPath(FileName).c_str(), "wb");
    } catch (const Exception& e) {
      throw EInOutError(u"Unable to create " + FileName + u": " + e.Message());
    }
    if (f == nullptr)
      throw EInOutError(u"Unable to create " + FileName + u": " + ErrnoText(errno));
    file_ = f;
    WriteLine(u"Logging started at " + LogTimeStamp());
  }
  WriteLine(Text);
}

void TJCFLog::Close() {
  if (file_ == nullptr) return;
  std::FILE* f = file_;
  file_ = nullptr;
  std::fclose(f);
}

// The name is fixed at the first call; later changes to LogPlace do not move the log.
TJCFLog* BatchLog() {
  static const std::unique_ptr<TJCFLog> log =
      std::make_unique<TJCFLog>(BatchSettings()->GetLogFileName());
  return log.get();
}

}  // namespace qs
