// The batch dialog: its start state, which controls the choices enable, and that "Start"
// hands the choices to a run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/batchdialog.h"
#include "app/batchlog.h"
#include "app/batchsettings.h"
#include "batch_testfolder.h"
#include "common/read_file.h"
#include "nodes/fmtopt.h"
#include "platform/apppaths.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

class BatchDialog : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern needs a writable buffer. The
    // folder it creates becomes this test's own root, and TearDown removes it.
    std::string pattern = (fs::temp_directory_path() / "qs_batchdlg_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    fs::create_directories(dir / "src/sub");
    // The dialog logs beside the program: there, where the log of the tests is.
    SetSideFileFolder(PrepareBatchTestLog());
    // The whole option set is copied so that TearDown can undo every setter that a test or a run
    // calls, not just the database choice made on the next line.
    saved = *GlobalFmtOpt;
    GlobalFmtOpt->Setdatabase(dbvGeneric);
    // This fake opener calls Done before it returns. A run therefore learns whether the log was
    // shown before the click on Start returns, so the tests can check shown and messages right
    // after clicking.
    BatchSettings()->OpenDocument = [this](const std::u16string&,
                                           const std::function<void(bool)>& Done) {
      ++shown;
      Done(canOpen);
    };
    BatchSettings()->ShowMessage = [this](const std::u16string& m) { messages.push_back(m); };
  }
  void TearDown() override {
    // The hooks refer to this test's objects; no later test may reach them.
    BatchSettings()->OpenDocument = nullptr;
    BatchSettings()->ShowMessage = nullptr;
    *GlobalFmtOpt = saved;
    SetSideFileFolder({});
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown; at worst,
    // files are left in the temporary folder.
    fs::remove_all(dir, ec);
  }
  // Every source file holds the same lower-case statement, so a converted file can be told by its
  // upper-cased "SELECT a," start. A Name such as "sub/c.sql" needs its folder, which SetUp
  // creates.
  void Write(const char* Name) { std::ofstream(dir / "src" / Name) << "select a,b from t;\n"; }

  fs::path dir;
  TLzFmtOpt saved;
  // Counts the calls to the fake opener, which is once per run that reached the point of showing
  // the log.
  int shown = 0;
  // The answer the fake opener passes to Done: false stands for having no program that could show
  // the log.
  bool canOpen = true;
  std::vector<std::u16string> messages;
};

// A dialog whose failures are recorded instead of shown in a box.
struct Dialog : Tfrmbatchconvert {
  Dialog() {
    OnError = [this](const QString& m) { errors << m; };
  }
  // A test that expects an error must clear errors after checking it, or this destructor fails the
  // test.
  ~Dialog() override { EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString(); }
  QStringList errors;
};

TEST_F(BatchDialog, StartState) {
  Dialog d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Quillset"));
  EXPECT_EQ(d.size(), QSize(688, 380));
  EXPECT_TRUE(d.rbconvertfile->isChecked());
  EXPECT_TRUE(d.rbInplacewithbackup->isChecked());
  EXPECT_TRUE(d.rbfiletypeall->isChecked());
  EXPECT_FALSE(d.cbincludesubdir->isChecked());
  EXPECT_EQ(d.edfext->text(), QStringLiteral("qst"));
  EXPECT_EQ(d.rbseperatefile->text(), QStringLiteral("Seperate Output"));
  EXPECT_TRUE(d.btnConvert->isDefault());
  EXPECT_EQ(d.Label3->text(), QStringLiteral("Converting,please wait"));
  EXPECT_TRUE(d.Label3->isHidden());
}

// The rows run in order on one dialog. Each click changes either the source group (file or folder)
// or the output group, and the other group keeps its last choice. So rbconvertdir is checked with
// the default in-place-with-backup output, where the extension field is enabled, and only
// rbInplace turns that field off.
TEST_F(BatchDialog, ChoicesEnableTheirControls) {
  Dialog d;
  struct Case {
    QRadioButton* click;
    bool selectFiles, dirControls, ext;
  } cases[] = {
      {d.rbconvertdir, false, true, true},
      {d.rbInplace, false, true, false},
      {d.rbconvertfile, true, false, false},
      {d.rbseperatefile, true, false, true},
  };
  for (const Case& c : cases) {
    c.click->click();
    EXPECT_EQ(d.btnSelectfiles->isEnabled(), c.selectFiles) << c.click->text().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{d.Eddir, d.btndir, d.cbincludesubdir,
                                                       d.rbfiletypetxt, d.rbfiletypesql,
                                                       d.rbfiletypeall})
      EXPECT_EQ(w->isEnabled(), c.dirControls) << c.click->text().toStdString();
    // The file list is never editable by hand in any state; these tests fill it only through
    // SetChosenFiles.
    EXPECT_FALSE(d.edfiles->isEnabled());
    EXPECT_EQ(d.edfext->isEnabled(), c.ext) << c.click->text().toStdString();
  }
}

// With no files chosen, or folder mode with an empty folder field, Start returns before a run.
// LogTimeTaken, which a run sets, stays false, and the log is never opened.
TEST_F(BatchDialog, StartWithoutChosenFilesDoesNothing) {
  Dialog d;
  // Cleared first so that only a run started in this test could set it.
  BatchSettings()->LogTimeTaken = false;
  d.btnConvert->click();
  EXPECT_FALSE(BatchSettings()->LogTimeTaken);
  EXPECT_EQ(shown, 0);
  d.rbconvertdir->click();
  d.btnConvert->click();
  EXPECT_FALSE(BatchSettings()->LogTimeTaken);
}

// Separate output with the extension "fmt": each chosen file gets a formatted sibling with that
// extension. The run copies the dialog's choices into the batch settings and opens the log once.
TEST_F(BatchDialog, StartRunsTheChosenFilesAndShowsTheLog) {
  Write("a.sql");
  Write("b.txt");
  Dialog d;
  d.rbseperatefile->click();
  d.edfext->setText(QStringLiteral("fmt"));
  d.SetChosenFiles({QString::fromStdString((dir / "src/a.sql").string()),
                    QString::fromStdString((dir / "src/b.txt").string())});
  // The chosen files are listed one per line, so two files give at least one line break.
  EXPECT_TRUE(d.edfiles->toPlainText().contains(QLatin1Char('\n')));
  d.btnConvert->click();
  EXPECT_EQ(ReadFile(dir / "src/a.fmt").rfind("SELECT a,", 0), 0u);
  EXPECT_TRUE(fs::exists(dir / "src/b.fmt"));
  // The dialog logs in the program folder, which SetUp pointed at the test log folder.
  EXPECT_EQ(BatchSettings()->LogPlace, logProgramFolder);
  EXPECT_EQ(BatchSettings()->OutputExtension, u"fmt");
  EXPECT_TRUE(BatchSettings()->LogTimeTaken);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(d.btnConvert->isEnabled());
  EXPECT_TRUE(d.btnClose->isEnabled());
  EXPECT_TRUE(d.Label3->isHidden());
}

TEST_F(BatchDialog, LogThatNoProgramCanOpenIsNamedInAMessage) {
  Write("a.sql");
  canOpen = false;
  Dialog d;
  d.SetChosenFiles({QString::fromStdString((dir / "src/a.sql").string())});
  d.btnConvert->click();
  EXPECT_EQ(shown, 1);
  // BatchLog keeps the name it was made with; PrepareBatchTestLog placed it in the test log
  // folder.
  const std::u16string log = BatchLog()->FileName;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(log), std::u16string::npos)
      << QString::fromStdU16String(messages[0]).toStdString();
  // The log exists and starts with its header, so the failure lies only in opening it.
  EXPECT_EQ(ReadFile(fs::path(log)).rfind("Logging started at ", 0), 0u);
}

TEST_F(BatchDialog, OpenerThatFailsAfterItStartedStillNamesTheLog) {
  // The opener runs on its own while the window goes on: the run ends at once, and what
  // the opener did is known only when it ends. One that could not be started, crashed or
  // exited non-zero (xdg-open without a program for the file) showed nothing.
  Write("a.sql");
  const std::u16string log = BatchLog()->FileName;
  const std::u16string notice = u"The log could not be opened. It was written to " + log;
  // Each script polls for this file beside the log, and creating it is the test's sign to let the
  // script finish.
  const fs::path go = fs::path(log).string() + ".go";
  struct Case {
    const char* Name;
    const char* Script;  // after waiting for the sign; none: a program that is not there
    bool Message;
  } cases[] = {
      {"exits 0", "exit 0", false},
      {"exits 1", "exit 1", true},
      {"crashes", "kill -KILL $$", true},
      {"missing", nullptr, true},
  };
  for (const Case& c : cases) {
    messages.clear();
    fs::remove(go);
    // A path that is never created, used by the "missing" case so the start itself fails.
    fs::path program = dir / "no-such-opener";
    if (c.Script != nullptr) {
      // Waits for the test's sign, so that the window is seen to go on meanwhile.
      program = dir / (std::string("opener-") + std::to_string(&c - cases));
      std::ofstream(program) << "#!/bin/sh\nwhile [ ! -e \"$1.go\" ]; do sleep 0.02; done\n"
                             << c.Script << "\n";
      // owner_all includes the execute bit; without it the start would fail and every case would
      // behave like "missing".
      fs::permissions(program, fs::perms::owner_all);
    }
    bool ended = false;
    std::u16string opened;
    // This replaces the fixture's immediate fake with the real opener. Done is captured by value
    // because the completion runs after this lambda has returned.
    BatchSettings()->OpenDocument = [&](const std::u16string& Path,
                                        const std::function<void(bool)>& Done) {
      opened = Path;
      StartDocumentOpener(program.u16string(), Path, [&, Done](bool Shown) {
        ended = true;
        Done(Shown);
      });
    };
    Dialog d;
    d.SetChosenFiles({QString::fromStdString((dir / "src/a.sql").string())});
    d.btnConvert->click();
    EXPECT_EQ(opened, log) << c.Name;
    EXPECT_TRUE(d.btnConvert->isEnabled()) << c.Name;
    // About 30 ms of event-loop time passes while the script is still polling. Over that time the
    // opener must not have ended and no message may have been shown, which shows that the run
    // returned while the window kept handling events.
    if (c.Script != nullptr) {
      bool ticked = false;
      QTimer::singleShot(30, [&] { ticked = true; });
      EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 5000)) << c.Name;
      EXPECT_FALSE(ended) << c.Name;
      EXPECT_TRUE(messages.empty()) << c.Name;
      std::ofstream(go) << "";
    }
    // qWaitFor processes events until the completion has run, or for up to 20 s, since the
    // opener's end is seen only through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 20000)) << c.Name;
    // Only exit status 0 counts as shown. A non-zero exit, a kill signal or a failed start each
    // give exactly one notice naming the log.
    if (c.Message) {
      ASSERT_EQ(messages.size(), 1u) << c.Name;
      EXPECT_EQ(messages[0], notice) << c.Name;
    } else {
      EXPECT_TRUE(messages.empty()) << c.Name;
    }
  }
  fs::remove(go);
}

TEST_F(BatchDialog, RunEndedByAnExceptionFreesTheButtonsAndKeepsTheNotice) {
  Write("a.sql");
  // A folder where the log file should be: the log cannot be created, which ends the run.
  const fs::path log(BatchLog()->FileName);
  // The log lives for the whole test program, so a file left by an earlier test is removed before
  // the folder takes its name.
  fs::remove(log);
  ASSERT_TRUE(fs::create_directory(log));
  Dialog d;
  d.SetChosenFiles({QString::fromStdString((dir / "src/a.sql").string())});
  d.btnConvert->click();
  // Removed right after the run so that later tests can create the log again.
  fs::remove(log);
  ASSERT_EQ(d.errors.size(), 1);
  EXPECT_TRUE(d.errors[0].contains(QString::fromStdU16String(log.u16string())))
      << d.errors[0].toStdString();
  // Cleared once checked, so that the Dialog destructor does not fail the test.
  d.errors.clear();
  EXPECT_TRUE(d.btnConvert->isEnabled());
  EXPECT_TRUE(d.btnClose->isEnabled());
  EXPECT_FALSE(d.Running());
  // The "Converting" label stays visible after the failure, unlike after a run that finishes.
  EXPECT_FALSE(d.Label3->isHidden());
  // The failed run left the source file unchanged, and the log was never offered for showing.
  EXPECT_EQ(ReadFile(dir / "src/a.sql"), "select a,b from t;\n");
  EXPECT_EQ(shown, 0);
}

// In folder mode with the sql filter, only .sql files are converted, and the subfolder is searched
// only once include-subdirectories is checked. The default extension field value "qst" names the
// file left beside each converted one.
TEST_F(BatchDialog, DirectoryRunTakesFilterAndSubdirectories) {
  Write("a.sql");
  Write("b.txt");
  Write("sub/c.sql");
  Dialog d;
  d.rbconvertdir->click();
  d.rbfiletypesql->click();
  d.Eddir->setText(QString::fromStdString((dir / "src").string()));
  d.btnConvert->click();
  EXPECT_TRUE(fs::exists(dir / "src/a.qst"));
  EXPECT_FALSE(fs::exists(dir / "src/b.qst"));
  EXPECT_FALSE(fs::exists(dir / "src/sub/c.qst"));
  // The second run converts a.sql again, and only the subfolder's file is newly checked.
  d.cbincludesubdir->click();
  d.btnConvert->click();
  EXPECT_TRUE(fs::exists(dir / "src/sub/c.qst"));
}

}  // namespace
}  // namespace qs
