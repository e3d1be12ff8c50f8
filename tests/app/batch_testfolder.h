// The folder of the batch log for the whole test program: the log object keeps the name it
// was made with, so every batch test makes it here first and reads it from there.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/batchlog.h"
#include "app/batchsettings.h"

namespace qs {

inline const std::filesystem::path& BatchTestLogFolder() {
  namespace fs = std::filesystem;
  // Never destroyed, so that the clean-up at exit can still read it.
  static const fs::path* folder = [] {
    std::string pattern = (fs::temp_directory_path() / "qs_batchlog_XXXXXX").string();
    auto* made = new fs::path(mkdtemp(pattern.data()));
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(BatchTestLogFolder(), ec);
    });
    return made;
  }();
  return *folder;
}

// Makes the log in the test folder unless it exists already; returns its folder.
inline std::filesystem::path PrepareBatchTestLog() {
  const TLogPlace place = BatchSettings()->LogPlace;
  const std::u16string folder = BatchSettings()->LogFolder;
  BatchSettings()->LogPlace = logGivenFolder;
  BatchSettings()->LogFolder = BatchTestLogFolder().u16string();
  const std::filesystem::path log(BatchLog()->FileName);
  BatchSettings()->LogPlace = place;
  BatchSettings()->LogFolder = folder;
  return log.parent_path();
}

}  // namespace qs
