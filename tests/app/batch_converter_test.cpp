// Batch conversion on real files in a temporary folder: the three file modes, the names
// of backups and outputs, the directory runs, the log, and that a file which fails is
// logged, restored and never stops the rest.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/batchconverter.h"
#include "app/batchlog.h"
#include "app/batchsettings.h"
#include "app/outputcheck.h"
#include "batch_testfolder.h"
#include "common/read_file.h"
#include "rtl/exceptions.h"
#include "text/widestrings.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

const std::string GoodSql = "select a,b from t;\n";
const std::string BadSql = "select from where ;\n";

using testsupport::ReadFile;

void WriteBytes(const fs::path& Path, const std::string& Bytes) {
  std::ofstream(Path, std::ios::binary) << Bytes;
}

// Lets a test change the formatted text before it is checked, for one test only.
struct TokenCheckSeam {
  explicit TokenCheckSeam(std::function<void(TTntStringList&)> Change) {
    BeforeTokenCheck = std::move(Change);
  }
  ~TokenCheckSeam() { BeforeTokenCheck = nullptr; }
};

// Formatted, with the line breaks of GoodSql: a file keeps its line-break style.
bool IsFormatted(const std::string& Text) {
  return Text.rfind("SELECT a,\n", 0) == 0 && Text.find("FROM") != std::string::npos &&
         Text.find('\r') == std::string::npos;
}

class BatchConvert : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qs_batch_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    TJCFRegistrySettings* s = BatchSettings();
    s->LogPlace = logGivenFolder;
    s->LogFolder = PrepareBatchTestLog().u16string();
    s->LogTimeTaken = true;
    s->ViewLogAfterRun = false;
    s->OpenDocument = [this](const std::u16string&, const std::function<void(bool)>& Done) {
      ++shown;
      Done(true);
    };
    s->BackupExtension.clear();
    s->OutputExtension.clear();
    conv.SetDialect(dbvGeneric);
    conv.OnYield = nullptr;
  }
  void TearDown() override {
    BatchSettings()->OpenDocument = nullptr;  // it refers to this test
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  // Runs the converter over the files of the list with the mode and extension given.
  void RunFiles(uint8_t Mode, const std::u16string& Ext, std::vector<fs::path> Files) {
    conv.BackupMode = Mode;
    conv.SetExtension(Ext);
    BatchSettings()->BackupExtension = Ext;
    BatchSettings()->OutputExtension = Ext;
    conv.RecurseType = frFiles;
    conv.FileList.clear();
    for (const fs::path& f : Files) conv.FileList.push_back(f.u16string());
    conv.Convert();
  }
  // Every file of Dir, in name order.
  void RunDirectory(uint8_t Mode, const std::u16string& Ext, const fs::path& Dir) {
    conv.BackupMode = Mode;
    BatchSettings()->BackupExtension = Ext;
    BatchSettings()->OutputExtension = Ext;
    conv.RecurseType = frDirectory;
    conv.SetFileTypeFilter(u"all");
    conv.SetDirectory(Dir.u16string());
    conv.Convert();
  }
  std::string Log() const { return ReadFile(fs::path(BatchLog()->FileName)); }
  bool Logged(const std::string& Line) const {
    return Log().find("\r\n" + Line + "\r\n") != std::string::npos;
  }
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(".qst_", 0) == 0) out.push_back(e.path().string());
    return out;
  }

  fs::path dir;
  TFileConverter conv;
  int shown = 0;
};

TEST_F(BatchConvert, InplaceWithBackupKeepsTheSourceUnderTheBackupName) {
  const fs::path a = dir / "a.sql";
  WriteBytes(a, GoodSql);
  RunFiles(bmInplaceWithBackup, u"qst", {a});
  EXPECT_EQ(ReadFile(dir / "a.qst"), GoodSql);
  EXPECT_TRUE(IsFormatted(ReadFile(a))) << ReadFile(a);
  EXPECT_TRUE(Logged("Formatting file " + a.string()));
  EXPECT_FALSE(BatchLog()->Opened());  // closed at the end of the run

  // The second run removes the backup of the first one and says so.
  const std::string first = ReadFile(a);
  RunFiles(bmInplaceWithBackup, u"qst", {a});
  EXPECT_TRUE(
      Logged("Output/backup file " + (dir / "a.qst").string() + " exists already. Deleted"));
  EXPECT_EQ(ReadFile(dir / "a.qst"), first);
  EXPECT_EQ(Log().find("Formatting file " + a.string()),
            Log().rfind("Formatting file " + a.string()))
      << "the log holds only the last run";
}

TEST_F(BatchConvert, EmptyExtensionGivesBakAndOut) {
  const fs::path a = dir / "a.sql", b = dir / "b.sql";
  WriteBytes(a, GoodSql);
  WriteBytes(b, GoodSql);
  RunFiles(bmSeparateOutput, u"", {a});
  EXPECT_EQ(ReadFile(a), GoodSql);
  EXPECT_TRUE(IsFormatted(ReadFile(dir / "a.out")));
  RunFiles(bmInplaceWithBackup, u"", {b});
  EXPECT_EQ(ReadFile(dir / "b.bak"), GoodSql);
  EXPECT_TRUE(IsFormatted(ReadFile(b)));
}

TEST_F(BatchConvert, InPlaceModesFormatAndKeepThePermissions) {
  const fs::path a = dir / "a.sql", b = dir / "b.sql";
  const auto mode = fs::perms::owner_read | fs::perms::owner_write;
  for (const fs::path& f : {a, b}) {
    WriteBytes(f, GoodSql);
    fs::permissions(f, mode);
  }
  RunFiles(bmOverwrite, u"", {a});
  EXPECT_TRUE(IsFormatted(ReadFile(a)));
  EXPECT_TRUE(TempFiles().empty());
  RunFiles(bmInplaceWithBackup, u"", {b});
  EXPECT_TRUE(IsFormatted(ReadFile(b)));
  for (const fs::path& f : {a, b}) EXPECT_EQ(fs::status(f).permissions(), mode) << f;
}

TEST_F(BatchConvert, FailedFileIsRestoredAndTheRunGoesOn) {
  // Overwrite: the source keeps its bytes, its errors are logged, and the temporary copy
  // goes once the source is back; the next file of the list is still formatted.
  const fs::path bad = dir / "bad.sql", good = dir / "good.sql";
  WriteBytes(bad, BadSql);
  WriteBytes(good, GoodSql);
  RunFiles(bmOverwrite, u"", {bad, good});
  EXPECT_EQ(ReadFile(bad), BadSql);
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_NE(Log().find("expected token:"), std::string::npos) << Log();
  EXPECT_TRUE(IsFormatted(ReadFile(good)));

  // With a backup: the source is restored and the backup stays.
  RunFiles(bmInplaceWithBackup, u"qst", {bad});
  EXPECT_EQ(ReadFile(bad), BadSql);
  EXPECT_EQ(ReadFile(dir / "bad.qst"), BadSql);
}

TEST_F(BatchConvert, TemporaryCopyStaysOnlyWhenTheSourceCannotComeBack) {
  // Something takes the source's place while it is being formatted: the copy back fails,
  // so the temporary copy is the only one left, and the log says where it is.
  const fs::path a = dir / "a.sql";
  WriteBytes(a, GoodSql);
  TokenCheckSeam seam([&](TTntStringList& Formatted) {
    fs::create_directory(a);
    Formatted.Clear();
  });
  RunFiles(bmOverwrite, u"", {a});
  ASSERT_EQ(TempFiles().size(), 1u);
  EXPECT_EQ(ReadFile(TempFiles()[0]), GoodSql);
  EXPECT_TRUE(Logged("ProcessFile: Failed to restore " + a.string() + " from " + TempFiles()[0] +
                     ", which is kept"))
      << Log();
}

TEST_F(BatchConvert, OutputThatLosesATokenIsNeverWritten) {
  // A printer that drops the column b: the run treats it like a syntax error in every mode.
  TokenCheckSeam seam([](TTntStringList& Formatted) {
    std::u16string text = Formatted.GetTextStr();
    text.erase(text.find(u'b'), 1);
    Formatted.SetTextStr(text);
  });
  const fs::path a = dir / "a.sql", b = dir / "b.sql", c = dir / "c.sql";
  for (const fs::path& f : {a, b, c}) WriteBytes(f, GoodSql);
  RunFiles(bmOverwrite, u"", {a});
  EXPECT_EQ(ReadFile(a), GoodSql);
  EXPECT_TRUE(TempFiles().empty());
  // The line names the lost token by its place and text, e.g. "(1,11)b".
  const size_t line = Log().find("\r\nFormatted SQL is not the same as input: (1,");
  ASSERT_NE(line, std::string::npos) << Log();
  EXPECT_EQ(Log().find(")b\r\n", line), Log().find("\r\n", line + 2) - 2) << Log();
  RunFiles(bmInplaceWithBackup, u"qst", {b});
  EXPECT_EQ(ReadFile(b), GoodSql);
  EXPECT_EQ(ReadFile(dir / "b.qst"), GoodSql);
  RunFiles(bmSeparateOutput, u"", {c});
  EXPECT_EQ(ReadFile(c), GoodSql);
  EXPECT_FALSE(fs::exists(dir / "c.out"));
  EXPECT_NE(Log().find("Formatted SQL is not the same as input"), std::string::npos);
}

TEST_F(BatchConvert, SeparateOutputOfAFileWithErrorsIsCheckedAndKeepsTheFailedText) {
  // The failed command line and what follows it come out byte for byte, its lone CR too.
  conv.SetDialect(dbvOracle);
  const std::string sql = "select 1 from dual;\nexit 'a\rb'\n";
  const fs::path a = dir / "a.sql", b = dir / "b.sql";
  WriteBytes(a, sql);
  RunFiles(bmSeparateOutput, u"", {a});
  EXPECT_EQ(ReadFile(dir / "a.out"), "SELECT 1\nFROM   dual;\n\nexit 'a\rb'\n");
  // Text that loses a token is not written, errors or not.
  TokenCheckSeam seam([](TTntStringList& Formatted) { Formatted.Put(0, u"SELECT"); });
  WriteBytes(b, sql);
  RunFiles(bmSeparateOutput, u"", {b});
  EXPECT_EQ(ReadFile(b), sql);
  EXPECT_FALSE(fs::exists(dir / "b.out"));
  EXPECT_NE(Log().find("Formatted SQL is not the same as input"), std::string::npos) << Log();
}

TEST_F(BatchConvert, AMysqlLineCommentEndsWhereMysqlEndsIt) {
  // MySQL reads a "#" or "-- " comment on to an LF. The CRs before that LF are comment text and
  // choose no style; in a file of lone CRs the comment still ends in a line end holding the LF,
  // or MySQL would read the next line as comment text.
  conv.SetDialect(dbvMysql);
  const struct {
    std::string In, Out;
  } cases[] = {
      {"delete from t; # x\r\r\r\nupdate t set a = 1;\n", "DELETE FROM t; # x\n\nUPDATE t\nSET    a = 1;\n\n"},
      {"update t set a = 1 # c\nwhere b = 2;\rselect 1 from t;\r",
       "UPDATE t\rSET    a = 1 # c\r\nWHERE  b = 2;\r\rSELECT 1\rFROM   t;\r\r"},
  };
  for (const auto& c : cases) {
    const fs::path file = dir / "a.sql";
    WriteBytes(file, c.In);
    RunFiles(bmOverwrite, u"", {file});
    EXPECT_EQ(ReadFile(file), c.Out);
  }
}

TEST_F(BatchConvert, InvalidBytesAreAnErrorAndTheFileIsKept) {
  // Latin-1 bytes without a byte-order mark are not text in a UTF-8 locale.
  const std::string latin1 = "select '\xE9\xE8' from t;\n";
  const fs::path a = dir / "a.sql";
  WriteBytes(a, latin1);
  RunFiles(bmOverwrite, u"", {a});
  EXPECT_EQ(ReadFile(a), latin1);
  RunFiles(bmInplaceWithBackup, u"qst", {a});
  EXPECT_EQ(ReadFile(a), latin1);
}

TEST_F(BatchConvert, Utf16InputIsReadByItsMark) {
  // UTF-16 LE with its mark: read as such, written in the locale's code set.
  std::string utf16 = "\xFF\xFE";
  for (char c : GoodSql) utf16 += std::string{c, '\0'};
  const fs::path a = dir / "a.sql";
  WriteBytes(a, utf16);
  RunFiles(bmInplaceWithBackup, u"qst", {a});
  EXPECT_EQ(ReadFile(dir / "a.qst"), utf16);
  EXPECT_TRUE(IsFormatted(ReadFile(a))) << ReadFile(a);
}

TEST_F(BatchConvert, ReadOnlySourceIsSkippedUnlessTheOutputIsSeparate) {
  const fs::path a = dir / "a.sql";
  WriteBytes(a, GoodSql);
  fs::permissions(a, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (uint8_t mode : {bmOverwrite, bmInplaceWithBackup}) {
    RunFiles(mode, u"qst", {a});
    EXPECT_EQ(ReadFile(a), GoodSql);
    EXPECT_FALSE(fs::exists(dir / "a.qst"));
    EXPECT_TRUE(Logged("File: " + a.string() + " cannot be processed as it is read only"));
  }
  RunFiles(bmSeparateOutput, u"qst", {a});
  EXPECT_TRUE(IsFormatted(ReadFile(dir / "a.qst")));
}

TEST_F(BatchConvert, NamesThatGiveNoUsableTarget) {
  // Only an extension: no target name. The backup extension as the source's own: the
  // target would be the source itself, so the file is left alone.
  const fs::path ext = dir / ".sql", same = dir / "x.qst";
  WriteBytes(ext, GoodSql);
  WriteBytes(same, GoodSql);
  for (uint8_t mode : {bmInplaceWithBackup, bmSeparateOutput}) {
    RunFiles(mode, u"qst", {ext, same});
    EXPECT_TRUE(Logged(ext.string() + ": No output/backup file specifed"));
    EXPECT_TRUE(
        Logged("File: " + same.string() + " skipped: output/backup name equals the source"));
    EXPECT_EQ(ReadFile(ext), GoodSql);
    EXPECT_EQ(ReadFile(same), GoodSql);
  }
}

TEST_F(BatchConvert, MissingAndEmptyNamesAreLoggedAndTheRunGoesOn) {
  const fs::path good = dir / "good.sql";
  WriteBytes(good, GoodSql);
  RunFiles(bmOverwrite, u"", {dir / "nope.sql", fs::path(), good});
  EXPECT_TRUE(Logged("The file \"" + (dir / "nope.sql").string() + "\" does not exist"));
  EXPECT_TRUE(Logged("Empty file name"));
  EXPECT_TRUE(IsFormatted(ReadFile(good)));
}

TEST_F(BatchConvert, LogStartsWithTheDialectAndEndsWithTheTime) {
  const fs::path a = dir / "a.sql";
  WriteBytes(a, GoodSql);
  BatchSettings()->ViewLogAfterRun = true;
  RunFiles(bmSeparateOutput, u"", {a});
  const std::string log = Log();
  EXPECT_EQ(log.rfind("Logging started at ", 0), 0u);
  const size_t second = log.find("\r\n") + 2;
  EXPECT_EQ(log.compare(second, 22, "SQL Dialect: Generic\r\n"), 0) << log;
  const size_t last = log.rfind("\r\n", log.size() - 3) + 2;
  EXPECT_EQ(log.compare(last, 9, "Run took "), 0) << log;
  EXPECT_EQ(log.compare(log.size() - 10, 10, " seconds\r\n"), 0) << log;
  EXPECT_EQ(shown, 1);
}

TEST_F(BatchConvert, DirectoryRunFiltersByExtensionAndSkipsHiddenAndSpecialEntries) {
  fs::create_directory(dir / "sub");
  fs::create_directory(dir / ".hid");
  for (const char* n : {"a.sql", "B.SQL", "c.txt", ".h.sql", "sub/d.sql", ".hid/e.sql"})
    WriteBytes(dir / n, GoodSql);
  fs::create_symlink(dir / "a.sql", dir / "link.sql");
  fs::create_directory_symlink(dir / "sub", dir / "sublink");
  ASSERT_EQ(mkfifo((dir / "fifo.sql").c_str(), 0600), 0);

  conv.BackupMode = bmSeparateOutput;
  conv.RecurseType = frDirectory;
  conv.SetFileTypeFilter(u".sql");
  conv.SetDirectory(dir.u16string());
  conv.Convert();
  EXPECT_TRUE(fs::exists(dir / "a.out"));
  EXPECT_TRUE(fs::exists(dir / "B.out"));
  EXPECT_FALSE(fs::exists(dir / "c.out"));
  EXPECT_FALSE(fs::exists(dir / ".h.out"));
  EXPECT_FALSE(fs::exists(dir / "link.out"));
  EXPECT_FALSE(fs::exists(dir / "fifo.out"));
  EXPECT_FALSE(fs::exists(dir / "sub/d.out"));
  EXPECT_TRUE(Logged("Processing directory " + dir.string() + "/"));

  conv.RecurseType = frDirectoryTree;
  conv.Convert();
  EXPECT_TRUE(fs::exists(dir / "sub/d.out"));
  EXPECT_FALSE(fs::exists(dir / ".hid/e.out"));
  EXPECT_FALSE(Logged("Processing directory " + dir.string() + "/sublink/"));

  conv.SetDirectory((dir / "none").u16string());
  conv.Convert();
  EXPECT_TRUE(Logged("The directory " + (dir / "none").string() + " does not exist"));
}

TEST_F(BatchConvert, DirectoryRunWithAllFilesTakesEveryRegularFile) {
  WriteBytes(dir / "a.sql", GoodSql);
  WriteBytes(dir / "b.txt", GoodSql);
  WriteBytes(dir / "c", GoodSql);
  conv.BackupMode = bmInplaceWithBackup;
  BatchSettings()->BackupExtension = u"orig";
  conv.RecurseType = frDirectory;
  conv.SetFileTypeFilter(u"all");
  conv.SetDirectory(dir.u16string());
  int yields = 0;
  conv.OnYield = [&] { ++yields; };
  conv.Convert();
  for (const char* n : {"a", "b", "c"})
    EXPECT_EQ(ReadFile(dir / (std::string(n) + ".orig")), GoodSql);
  EXPECT_TRUE(IsFormatted(ReadFile(dir / "c")));
  EXPECT_EQ(yields, 3);
}

TEST_F(BatchConvert, FilesOfOneStemKeepTheirOwnBackups) {
  // a.bak, a.out and a.sql all back up to a.qst: only the first takes that name, the later
  // ones get names of their own, and no original is deleted. A backup left by an earlier
  // run, which this run does not list, is still replaced.
  const std::map<std::string, std::string> originals = {
      {"a.bak", "select x from t1;\n"}, {"a.out", "select y from t2;\n"},
      {"a.sql", "select z from t3;\n"}};
  for (const auto& [name, text] : originals) WriteBytes(dir / name, text);
  conv.BackupMode = bmInplaceWithBackup;
  BatchSettings()->BackupExtension = u"qst";
  conv.RecurseType = frDirectory;
  conv.SetFileTypeFilter(u"all");
  conv.SetDirectory(dir.u16string());
  conv.Convert();

  std::map<std::string, std::string> backups;
  for (const char* n : {"a.qst", "a_1.qst", "a_2.qst"}) backups[n] = ReadFile(dir / n);
  EXPECT_EQ(backups["a.qst"], originals.at("a.bak"));
  EXPECT_EQ(backups["a_1.qst"], originals.at("a.out"));
  EXPECT_EQ(backups["a_2.qst"], originals.at("a.sql"));
  for (const auto& [name, text] : originals)
    EXPECT_EQ(ReadFile(dir / name).rfind("SELECT ", 0), 0u) << name;
  const std::string qst = (dir / "a.qst").string();
  EXPECT_EQ(Log().find("exists already"), std::string::npos) << Log();
  EXPECT_TRUE(Logged("Backup file " + qst + " holds another file of this run; the backup of " +
                     (dir / "a.out").string() + " is " + (dir / "a_1.qst").string()))
      << Log();

  const std::string formatted = ReadFile(dir / "a.sql");
  conv.SetFileTypeFilter(u".sql");
  conv.Convert();
  EXPECT_TRUE(Logged("Output/backup file " + qst + " exists already. Deleted")) << Log();
  EXPECT_EQ(ReadFile(dir / "a.qst"), formatted);
}

TEST_F(BatchConvert, FileTheRunListsAsASourceIsNeverDeletedOrOverwritten) {
  // The user's own file has the name that another file of the run would back up or write
  // to. Whatever the order in which the run meets the two, the user's file keeps its text
  // and the other file's backup or output goes to a name of its own, which the log names.
  const std::string userText = "select u from user_table;\n";
  struct Case {
    uint8_t Mode;
    std::u16string Ext;
    std::string Source, User, Distinct;
  } cases[] = {
      {bmInplaceWithBackup, u"", "a.sql", "a.bak", "a_1.bak"},
      {bmInplaceWithBackup, u"qst", "a.sql", "a.qst", "a_1.qst"},
      {bmInplaceWithBackup, u"sql", "a.txt", "a.sql", "a_1.sql"},
      {bmSeparateOutput, u"", "a.sql", "a.out", "a_1.out"},
      {bmSeparateOutput, u"qst", "a.sql", "a.qst", "a_1.qst"},
      {bmSeparateOutput, u"sql", "a.txt", "a.sql", "a_1.sql"},
  };
  enum Run { Directory, SourceFirst, UserFirst };
  for (const Case& c : cases) {
    for (Run run : {Directory, SourceFirst, UserFirst}) {
      const std::string what = c.Source + " and " + c.User + " run " + std::to_string(run);
      const fs::path sub = dir / ("case" + std::to_string(&c - cases) + "_" + std::to_string(run));
      fs::create_directory(sub);
      const fs::path source = sub / c.Source, user = sub / c.User, distinct = sub / c.Distinct;
      WriteBytes(source, GoodSql);
      WriteBytes(user, userText);
      if (run == Directory) {
        RunDirectory(c.Mode, c.Ext, sub);
      } else {
        RunFiles(c.Mode, c.Ext, run == SourceFirst ? std::vector{source, user}
                                                   : std::vector{user, source});
      }
      EXPECT_EQ(ReadFile(user), userText) << what << "\n" << Log();
      if (c.Mode == bmInplaceWithBackup) {
        EXPECT_EQ(ReadFile(distinct), GoodSql) << what;
        EXPECT_TRUE(IsFormatted(ReadFile(source))) << what;
      } else {
        EXPECT_EQ(ReadFile(source), GoodSql) << what;
        EXPECT_TRUE(IsFormatted(ReadFile(distinct))) << what;
      }
      const std::string word = c.Mode == bmInplaceWithBackup ? "ackup" : "utput";
      EXPECT_TRUE(Logged((c.Mode == bmInplaceWithBackup ? "B" : "O") + word + " file " +
                         user.string() + " is a source file of this run; the " +
                         (c.Mode == bmInplaceWithBackup ? "b" : "o") + word + " of " +
                         source.string() + " is " + distinct.string()))
          << what << "\n" << Log();
      EXPECT_TRUE(
          Logged("File: " + user.string() + " skipped: output/backup name equals the source"))
          << what;
      EXPECT_EQ(Log().find("exists already"), std::string::npos) << what << "\n" << Log();
    }
  }
}

TEST_F(BatchConvert, FilesTheRunWroteAreNeverReplacedByALaterFile) {
  // a.bak (the user's) and a.sql both map to a.out or a.bak; the name the run then picks
  // for the second one, a_1.*, is the natural name of a_1.sql, met last. Each source must
  // end up with an output or backup of its own that holds its own text, in every mode and
  // whether the run lists the files or finds them in the folder.
  const std::vector<std::pair<std::string, std::string>> sources = {
      {"a.bak", "select x from t1;\n"}, {"a.sql", "select y from t2;\n"},
      {"a_1.sql", "select z from t3;\n"}};
  // The formatted text of one source: its own table, in upper-case keywords.
  auto formattedFrom = [](const std::string& Text, const std::string& Table) {
    return Text.rfind("SELECT ", 0) == 0 && Text.find(Table) != std::string::npos;
  };
  struct Case {
    uint8_t Mode;
    // What each source's text ends up in (after the run): its own name in place, or the
    // output beside it; and, for a backup, where its original text went.
    std::vector<std::string> FormattedIn, OriginalIn;
    std::vector<std::string> Moved;  // log lines that name a file's own backup or output
  } cases[] = {
      {bmSeparateOutput,
       {"a.out", "a_1.out", "a_1_1.out"},
       {"a.bak", "a.sql", "a_1.sql"},
       {"Output file {}a.out holds the output of another file of this run; the output of "
        "{}a.sql is {}a_1.out",
        "Output file {}a_1.out holds the output of another file of this run; the "
        "output of {}a_1.sql is {}a_1_1.out"}},
      // a.bak would back up onto itself and is left alone.
      {bmInplaceWithBackup,
       {"", "a.sql", "a_1.sql"},
       {"a.bak", "a_1.bak", "a_1_1.bak"},
       {"Backup file {}a.bak is a source file of this run; the backup of {}a.sql is {}a_1.bak",
        "Backup file {}a_1.bak holds another file of this run; the backup of "
        "{}a_1.sql is {}a_1_1.bak"}},
      {bmOverwrite, {"a.bak", "a.sql", "a_1.sql"}, {"", "", ""}, {}},
  };
  for (const Case& c : cases) {
    for (bool byDirectory : {false, true}) {
      const std::string what =
          "mode " + std::to_string(c.Mode) + (byDirectory ? " directory" : " file list");
      const fs::path sub =
          dir / ("m" + std::to_string(c.Mode) + (byDirectory ? "_dir" : "_list"));
      fs::create_directory(sub);
      for (const auto& [name, text] : sources) WriteBytes(sub / name, text);
      if (byDirectory) {
        RunDirectory(c.Mode, u"", sub);
      } else {
        std::vector<fs::path> list;
        for (const auto& [name, text] : sources) list.push_back(sub / name);
        RunFiles(c.Mode, u"", list);
      }
      const std::string log = Log();
      EXPECT_EQ(log.find("exists already"), std::string::npos) << what << "\n" << log;
      size_t files = 0;
      for (size_t i = 0; i < sources.size(); ++i) {
        const auto& [name, text] = sources[i];
        const std::string table = "t" + std::to_string(i + 1);
        if (!c.FormattedIn[i].empty()) {
          ++files;
          EXPECT_TRUE(formattedFrom(ReadFile(sub / c.FormattedIn[i]), table))
              << what << ": " << c.FormattedIn[i] << "\n" << ReadFile(sub / c.FormattedIn[i]);
        }
        if (!c.OriginalIn[i].empty()) {
          files += c.OriginalIn[i] != c.FormattedIn[i];
          EXPECT_EQ(ReadFile(sub / c.OriginalIn[i]), text) << what << ": " << c.OriginalIn[i];
        }
      }
      // Nothing else was made, and nothing was lost.
      EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(sub),
                                                  fs::directory_iterator())),
                files)
          << what;
      for (std::string line : c.Moved) {
        // "{}" stands for the folder: the log names files by their full paths.
        for (size_t at; (at = line.find("{}")) != std::string::npos;)
          line.replace(at, 2, sub.string() + "/");
        EXPECT_TRUE(Logged(line)) << what << ": " << line << "\n" << log;
      }
    }
  }

  // An output left by an earlier run, which this run does not list, is still replaced.
  const fs::path sub = dir / ("m" + std::to_string(bmSeparateOutput) + "_dir");
  conv.BackupMode = bmSeparateOutput;
  conv.SetFileTypeFilter(u".sql");
  conv.SetDirectory(sub.u16string());
  conv.Convert();
  EXPECT_TRUE(Logged("Output/backup file " + (sub / "a.out").string() + " exists already. Deleted"))
      << Log();
  EXPECT_TRUE(formattedFrom(ReadFile(sub / "a.out"), "t2"));
  EXPECT_TRUE(formattedFrom(ReadFile(sub / "a_1.out"), "t3"));
}

TEST_F(BatchConvert, FailingSourceWhoseNamesMeetAnotherSourcesKeepsEveryFile) {
  // a.bak has syntax errors and comes first; a.sql's backup or output name is a.bak or the
  // one a.bak's output takes, or a.bak's is a.sql. The failing file is restored, or its
  // output written as it was read (once that passes the check), under a name of its own; no
  // user file is lost or holds another's text, and the log names every file moved aside.
  const std::string badText = "select from where ;\n";
  enum Holds { Bad, Good, Formatted, BadAsWritten };
  struct Case {
    uint8_t Mode;
    std::u16string Ext;
    bool CheckFails;                     // the failing file's output loses a token too
    std::map<std::string, Holds> Files;  // every file in the folder after the run
    std::vector<std::string> Logged;     // "{}" stands for the folder
  } cases[] = {
      {bmSeparateOutput, u"", false,
       {{"a.bak", Bad}, {"a.sql", Good}, {"a.out", BadAsWritten}, {"a_1.out", Formatted}},
       {"Output file {}a.out holds the output of another file of this run; the output of {}a.sql "
        "is {}a_1.out"}},
      {bmSeparateOutput, u"sql", false,
       {{"a.bak", Bad}, {"a.sql", Good}, {"a_1.sql", BadAsWritten}},
       {"Output file {}a.sql is a source file of this run; the output of {}a.bak is {}a_1.sql",
        "File: {}a.sql skipped: output/backup name equals the source"}},
      // Nothing of a.bak's is written: a.sql's output takes the name, which is free.
      {bmSeparateOutput, u"", true, {{"a.bak", Bad}, {"a.sql", Good}, {"a.out", Formatted}}, {}},
      {bmSeparateOutput, u"sql", true,
       {{"a.bak", Bad}, {"a.sql", Good}},
       {"Output file {}a.sql is a source file of this run; the output of {}a.bak is {}a_1.sql"}},
      {bmInplaceWithBackup, u"", false,
       {{"a.bak", Bad}, {"a.sql", Formatted}, {"a_1.bak", Good}},
       {"File: {}a.bak skipped: output/backup name equals the source",
        "Backup file {}a.bak is a source file of this run; the backup of {}a.sql is {}a_1.bak"}},
      // a.bak is backed up under a name of its own and restored from it; the backup stays.
      {bmInplaceWithBackup, u"sql", false,
       {{"a.bak", Bad}, {"a.sql", Good}, {"a_1.sql", Bad}},
       {"Backup file {}a.sql is a source file of this run; the backup of {}a.bak is {}a_1.sql",
        "File: {}a.sql skipped: output/backup name equals the source"}},
      {bmOverwrite, u"", false, {{"a.bak", Bad}, {"a.sql", Formatted}}, {}},
  };
  auto check = [&](const Case& c, const fs::path& Sub, const std::string& What) {
    const std::string log = Log();
    size_t found = 0;
    for (const auto& e : fs::directory_iterator(Sub)) {
      const std::string name = e.path().filename().string();
      const std::string text = ReadFile(e.path());
      const auto want = c.Files.find(name);
      if (want == c.Files.end()) {
        ADD_FAILURE() << What << ": unexpected file " << name << "\n" << text << "\n" << log;
        continue;
      }
      ++found;
      const std::string where = What + ": " + name + "\n" + text;
      switch (want->second) {
        case Bad: EXPECT_EQ(text, badText) << where; break;
        case Good: EXPECT_EQ(text, GoodSql) << where; break;
        case Formatted: EXPECT_TRUE(IsFormatted(text)) << where; break;
        case BadAsWritten: EXPECT_EQ(text.rfind("select from where ;", 0), 0u) << where; break;
      }
    }
    EXPECT_EQ(found, c.Files.size()) << What << "\n" << log;
    // The failing file's errors are in the log (a.bak that backs up onto itself is never
    // read), and no file was deleted for being in the way.
    if (c.Files.count("a_1.bak") == 0) {
      EXPECT_NE(log.find("expected token:"), std::string::npos) << What << "\n" << log;
    }
    if (c.CheckFails) {
      EXPECT_NE(log.find("Formatted SQL is not the same as input"), std::string::npos)
          << What << "\n" << log;
    }
    EXPECT_EQ(log.find("exists already"), std::string::npos) << What << "\n" << log;
    for (std::string line : c.Logged) {
      for (size_t at; (at = line.find("{}")) != std::string::npos;)
        line.replace(at, 2, Sub.string() + "/");
      EXPECT_TRUE(Logged(line)) << What << ": " << line << "\n" << log;
    }
  };
  for (const Case& c : cases) {
    // Only the failing file's text is changed, so that the other one still passes the check.
    TokenCheckSeam seam([&](TTntStringList& Formatted) {
      if (c.CheckFails && Formatted.GetTextStr().find(u"where") != std::u16string::npos)
        Formatted.Put(0, u"select");
    });
    for (bool byDirectory : {false, true}) {
      const std::string n = std::to_string(&c - cases);
      const fs::path sub = dir / ("case" + n + (byDirectory ? "_dir" : "_list"));
      fs::create_directory(sub);
      WriteBytes(sub / "a.bak", badText);
      WriteBytes(sub / "a.sql", GoodSql);
      if (byDirectory) {
        // Listed in name order: a.bak comes first here too.
        RunDirectory(c.Mode, c.Ext, sub);
      } else {
        RunFiles(c.Mode, c.Ext, {sub / "a.bak", sub / "a.sql"});
      }
      check(c, sub, "case " + n + (byDirectory ? " directory" : " file list"));
    }
  }
}

TEST_F(BatchConvert, AFileReachedByAnotherNameIsStillTheSameFile) {
  // Through a linked folder one file has two names (as on a file system that ignores
  // letter case): a run must see that a target is a source, or a backup it made, by the
  // file, not by the spelling of its name.
  fs::create_directory(dir / "real");
  fs::create_directory_symlink(dir / "real", dir / "link");
  const fs::path a = dir / "real/a.sql", aByLink = dir / "link/a.sql";
  const fs::path userBak = dir / "link/a.bak", x = dir / "link/x.qst";
  const std::string userText = "select u from user_table;\n";

  // The user's a.bak, listed by the other name, is a source: a.sql backs up elsewhere.
  WriteBytes(a, GoodSql);
  WriteBytes(dir / "real/a.bak", userText);
  RunFiles(bmInplaceWithBackup, u"", {a, userBak});
  EXPECT_EQ(ReadFile(dir / "real/a.bak"), userText) << Log();
  EXPECT_EQ(ReadFile(dir / "real/a_1.bak"), GoodSql);
  EXPECT_TRUE(IsFormatted(ReadFile(a)));

  // One file listed twice: the backup of the first pass holds the original and stays.
  fs::remove(dir / "real/a.bak");
  fs::remove(dir / "real/a_1.bak");
  WriteBytes(a, GoodSql);
  RunFiles(bmInplaceWithBackup, u"", {a, aByLink});
  EXPECT_EQ(ReadFile(dir / "real/a.bak"), GoodSql) << Log();
  EXPECT_TRUE(IsFormatted(ReadFile(dir / "real/a_1.bak")));
  EXPECT_TRUE(IsFormatted(ReadFile(a)));

  // A target that is the source itself under a name that differs only by letter case (a
  // second link stands in for a file system that ignores case) is skipped, never deleted.
  const fs::path upper = dir / "real/x.QST";
  WriteBytes(upper, GoodSql);
  fs::create_hard_link(upper, dir / "real/x.qst");
  for (uint8_t mode : {bmInplaceWithBackup, bmSeparateOutput}) {
    RunFiles(mode, u"qst", {upper});
    EXPECT_TRUE(
        Logged("File: " + upper.string() + " skipped: output/backup name equals the source"))
        << Log();
    EXPECT_EQ(ReadFile(upper), GoodSql);
    EXPECT_TRUE(fs::equivalent(upper, dir / "real/x.qst"));
  }
}

TEST_F(BatchConvert, TheRunsOwnLogIsNeitherASourceNorATarget) {
  // A file beside the log whose output name is the log, and the log listed as a source:
  // the log stays the log of the run and is complete.
  const fs::path folder(BatchLog()->FileName);
  const fs::path sql = folder.parent_path() / "quillset.sql";
  const fs::path distinct = folder.parent_path() / "quillset_1.log";
  WriteBytes(sql, GoodSql);
  RunFiles(bmSeparateOutput, u"log", {sql, folder});
  const std::string log = Log();
  std::error_code ec;
  const std::string output = ReadFile(distinct);
  fs::remove(sql, ec);
  fs::remove(distinct, ec);
  EXPECT_EQ(log.rfind("Logging started at ", 0), 0u) << log;
  EXPECT_NE(log.find("\r\nRun took "), std::string::npos) << log;
  EXPECT_TRUE(IsFormatted(output)) << log;
  EXPECT_NE(log.find("Output file " + folder.string() + " is the log of this run; the output of " +
                     sql.string() + " is " + distinct.string()),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("File: " + folder.string() + " skipped: it is the log of this run"),
            std::string::npos)
      << log;
}

TEST_F(BatchConvert, BadRecurseTypeEndsTheRunAndClosesTheLog) {
  conv.RecurseType = 7;
  try {
    conv.Convert();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Convert: Bad file recurse type");
  }
  EXPECT_FALSE(BatchLog()->Opened());
}

}  // namespace
}  // namespace qs
