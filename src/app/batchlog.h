// The plain-text log of a batch run: opened (and truncated) by the first message after
// construction or Close, one line per message, ended by CR LF, in the locale's code set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "rtl/exceptions.h"

namespace qs {

// A log file that cannot be created or written.
QS_DECLARE_EXCEPTION(EInOutError, Exception);

class TJCFLog {
public:
  explicit TJCFLog(std::u16string AFileName);
  ~TJCFLog();
  TJCFLog(const TJCFLog&) = delete;
  TJCFLog& operator=(const TJCFLog&) = delete;

  const std::u16string FileName;
  bool Opened() const noexcept { return file_ != nullptr; }
  // Messages below it are dropped; it stays 0, so every message is written.
  uint8_t LevelThreshold = 0;

  // Raises EInOutError when the file cannot be created or written.
  void WriteMessage(const std::u16string& Text, uint8_t Level);
  void LogMessage(const std::u16string& Text) { WriteMessage(Text, 1); }
  void Close();

private:
  std::FILE* file_ = nullptr;
  void WriteLine(const std::u16string& Text);
};

// The one log, made at the first call with the log file name of BatchSettings() then.
TJCFLog* BatchLog();

// "dd mmm yyyy hh:mm:ss" with the locale's short month name.
std::u16string LogTimeStamp();

}  // namespace qs
