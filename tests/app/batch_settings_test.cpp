// Batch settings (derived names, log folder, read-only test) and the batch log file.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "app/batchlog.h"
#include "app/batchsettings.h"
#include "common/read_file.h"
#include "platform/apppaths.h"
#include "rtl/exceptions.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

// "dd mmm yyyy hh:mm:ss": a two-digit day, a month name, a four-digit year, the time.
bool IsTimeStamp(const std::string& Text) {
  // digits returns false when the range runs past the end, so a short text fails without reading
  // beyond it.
  auto digits = [&](size_t From, size_t Count) {
    if (From + Count > Text.size()) return false;
    for (size_t i = From; i < From + Count; ++i)
      if (Text[i] < '0' || Text[i] > '9') return false;
    return true;
  };
  // The month name is searched from index 3, just after "dd "; a space found at 3 would mean an
  // empty name.
  const size_t month = Text.find(' ', 3);
  if (!digits(0, 2) || Text[2] != ' ' || month == std::string::npos || month == 3) return false;
  const size_t y = month + 1;
  // After the month, 13 characters must follow, "yyyy hh:mm:ss". For example, with a three-letter
  // month the space is at 6, y is 7, and the whole text is 20 characters long.
  return digits(y, 4) && Text.size() == y + 13 && Text[y + 4] == ' ' && digits(y + 5, 2) &&
         Text[y + 7] == ':' && digits(y + 8, 2) && Text[y + 10] == ':' && digits(y + 11, 2);
}

// The destructor gives the owner full rights on the folder before removing it, and ignores errors
// through error_code.
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "qs_batchset_XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// The rules these rows check: overwrite mode gives no second name. In-place-with-backup uses the
// backup extension, or "bak" when that is empty. Separate output uses the output extension, or
// "out". A name with nothing before its extension, such as "/a/.sql", gives an empty result.
TEST(BatchSettings, OutputFileNameByModeAndExtension) {
  TJCFRegistrySettings s;
  struct Case {
    std::u16string Backup, Output, Name;
    uint8_t Mode;
    std::u16string Expected;
  } cases[] = {
      {u"", u"", u"/a/b.sql", bmOverwrite, u""},
      {u"", u"", u"/a/b.sql", bmInplaceWithBackup, u"/a/b.bak"},
      {u"", u"qst", u"/a/b.sql", bmSeparateOutput, u"/a/b.qst"},
      {u"", u"", u"/a/b.sql", bmSeparateOutput, u"/a/b.out"},
      {u"qst", u"", u"/a/b.sql", bmInplaceWithBackup, u"/a/b.qst"},
      {u"", u"out", u"/a/b", bmSeparateOutput, u"/a/b.out"},
      {u"", u"", u"/a/.sql", bmSeparateOutput, u""},
      {u"", u"", u"/a/.sql", bmInplaceWithBackup, u""},
      // Only the last dot of the file-name part starts the extension.
      {u"", u"", u"/a.d/b", bmSeparateOutput, u"/a.d/b.out"},
      {u"", u"", u"/a/b.c.sql", bmInplaceWithBackup, u"/a/b.c.bak"},
      {u"", u"", u"b.sql", bmSeparateOutput, u"b.out"},
  };
  for (const Case& c : cases) {
    s.BackupExtension = c.Backup;
    s.OutputExtension = c.Output;
    EXPECT_EQ(s.GetOutputFileName(c.Name, c.Mode), c.Expected)
        << DiagnosticUtf8(c.Name) << " mode " << int(c.Mode);
  }
}

TEST(BatchSettings, BadBackupModeRaises) {
  TJCFRegistrySettings s;
  try {
    // 3 is outside the three modes used above.
    s.GetOutputFileName(u"/a/b.sql", 3);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TCodeFormatSettings.Output: bad backup mode ");
  }
  // A name without a base part is empty before the mode is looked at.
  EXPECT_EQ(s.GetOutputFileName(u"/a/.sql", 7), u"");
}

// The temp folder place adds a slash only when the temp path lacks one; the program folder place
// uses the side file folder; the given folder place adds a missing trailing slash.
TEST(BatchSettings, LogFolderByPlace) {
  TempFolder side;
  SetSideFileFolder(side.path);
  TJCFRegistrySettings s;
  EXPECT_EQ(s.LogPlace, logTempFolder);
  EXPECT_EQ(s.GetLogFileName(), fs::temp_directory_path().u16string() +
                                    (fs::temp_directory_path().u16string().ends_with(u"/")
                                         ? u""
                                         : u"/") +
                                    u"quillset.log");
  s.LogPlace = logProgramFolder;
  EXPECT_EQ(s.GetLogFileName(), side.path.u16string() + u"/quillset.log");
  s.LogPlace = logGivenFolder;
  s.LogFolder = u"/some/where";
  EXPECT_EQ(s.GetLogDirectory(), u"/some/where/");
  s.LogFolder = u"/some/where/";
  EXPECT_EQ(s.GetLogFileName(), u"/some/where/quillset.log");
  // Cleared so that later tests do not log into the removed temporary folder.
  SetSideFileFolder({});
}

TEST(BatchSettings, ShowLogFileOpensTheLogOrSaysThereIsNone) {
  TempFolder dir;
  TJCFRegistrySettings s;
  s.LogPlace = logGivenFolder;
  s.LogFolder = dir.path.u16string();
  std::u16string opened, message;
  bool canOpen = true;
  s.OpenDocument = [&](const std::u16string& p, const std::function<void(bool)>& Done) {
    opened = p;
    Done(canOpen);
  };
  s.ShowMessage = [&](const std::u16string& m) { message = m; };
  // There is no log file yet, so the opener is not called and the message names the place where
  // one was looked for.
  s.ShowLogFile();
  EXPECT_EQ(opened, u"");
  const std::u16string log = dir.path.u16string() + u"/quillset.log";
  EXPECT_EQ(message, u"No log file found at " + log);
  std::ofstream(dir.path / "quillset.log") << "x";
  message.clear();
  s.ShowLogFile();
  EXPECT_EQ(opened, log);
  EXPECT_EQ(message, u"");

  // No program to show it: the user is told where the log was written.
  canOpen = false;
  s.ShowLogFile();
  EXPECT_EQ(message, u"The log could not be opened. It was written to " + log);
}

// Without write bits the file counts as read-only, and a file that does not exist counts as
// read-only too.
TEST(BatchSettings, ReadOnlyIsTheMissingWriteBit) {
  TempFolder dir;
  const fs::path f = dir.path / "a.sql";
  std::ofstream(f) << "select 1;";
  EXPECT_FALSE(IsFileReadOnly(f.u16string()));
  fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(IsFileReadOnly(f.u16string()));  // also when the user is root
  EXPECT_TRUE(IsFileReadOnly((dir.path / "missing.sql").u16string()));
}

// The file appears only with the first message. It begins with a header line stamped with the
// time, and every line ends in CR LF. After Close, the next message starts a new file that drops
// the earlier run's lines.
TEST(BatchLog, HeaderLinesAndTruncationAfterClose) {
  TempFolder dir;
  const fs::path name = dir.path / "quillset.log";
  TJCFLog log(name.u16string());
  EXPECT_FALSE(log.Opened());
  EXPECT_FALSE(fs::exists(name));  // nothing is created before the first message
  log.WriteMessage(u"first", 0);
  log.LogMessage(u"second");
  EXPECT_TRUE(log.Opened());
  // Each message is flushed at once: the file can be read while the log is open.
  const std::string text = ReadFile(name);
  const std::string head = "Logging started at ";
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  // The header line ends at the first CR LF, and the text between the prefix and that CR LF must
  // be the time stamp.
  const size_t eol = text.find("\r\n");
  ASSERT_NE(eol, std::string::npos);
  EXPECT_TRUE(IsTimeStamp(text.substr(head.size(), eol - head.size()))) << text;
  EXPECT_EQ(text.substr(eol), "\r\nfirst\r\nsecond\r\n");
  log.Close();
  EXPECT_FALSE(log.Opened());
  log.WriteMessage(u"next run", 0);
  log.Close();
  const std::string again = ReadFile(name);
  EXPECT_EQ(again.find("first"), std::string::npos);
  EXPECT_NE(again.find("\r\nnext run\r\n"), std::string::npos);
  EXPECT_EQ(again.rfind("Logging started at ", 0), 0u);
}

// Creating the file in a folder that does not exist throws EInOutError, and the log stays closed.
TEST(BatchLog, UncreatableFileRaisesInOutError) {
  TJCFLog log(u"/nonexistent-folder-of-quillset/quillset.log");
  EXPECT_THROW(log.WriteMessage(u"x", 0), EInOutError);
  EXPECT_FALSE(log.Opened());
}

}  // namespace
}  // namespace qs
