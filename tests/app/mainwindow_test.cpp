// The main window driven through its widgets on the offscreen platform: pretty print with
// options, the error list and its jump into the input, program-text output and preview,
// options kept in the settings file, export and help.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "common/read_file.h"
#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "platform/apppaths.h"
#include "text/widestrings.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

// A message the window would have shown in a box, recorded instead so that tests run without
// dialogs.
struct TMessage {
  QMessageBox::Icon Icon;
  QString Text;
};

// Each test gets its own folder, named by process id and test name so that concurrent or repeated
// runs never share files; the global format options are reset on both sides because the window
// writes into them.
class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("qs_mainwindow_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier aborted run of the same test are removed so they cannot feed old
    // settings into the window.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetSideFileFolder(folder_);
    *GlobalFmtOpt = TLzFmtOpt();
  }
  void TearDown() override {
    // The window goes first because its destruction can write the settings file; only then is the
    // folder cleared and removed.
    window_.reset();
    SetSideFileFolder({});
    *GlobalFmtOpt = TLzFmtOpt();
    fs::remove_all(folder_);
  }

  // The window is built on first use, so a test can write a settings file before the window reads
  // it. Its hooks stand in for dialogs: messages are recorded, the save dialog records its filter
  // and returns saveName_ (empty acts as a cancel), and opening a document only records the path
  // and reports success.
  Tfrmmain& Window() {
    if (!window_) {
      window_ = std::make_unique<Tfrmmain>();
      window_->OnMessage = [this](QMessageBox::Icon Icon, const QString& Text) {
        messages_.push_back({Icon, Text});
      };
      window_->OnSaveFileName = [this](const QString& Filter, const QString&) {
        filters_.push_back(Filter);
        return saveName_;
      };
      window_->OnOpenDocument = [this](const QString& FileName) {
        opened_.push_back(FileName);
        return true;
      };
    }
    return *window_;
  }
  // Closes the window (its destruction writes the settings when they changed).
  void CloseWindow() { window_.reset(); }

  void PrettyPrint(const QString& Input) {
    Window().InputEditor->setText(Input);
    // Triggering the F2 action is the same path as the user pressing the key.
    Window().acsinglecheck->trigger();
  }
  std::vector<QString> ListCaptions() {
    std::vector<QString> out;
    for (int i = 0; i < Window().ListView1->count(); ++i) out.push_back(Window().ListView1->item(i)->text());
    return out;
  }
  // The window is expected to read and write its settings at this path.
  fs::path SettingsFile() const { return SettingsFilePath(); }

  fs::path folder_;
  std::unique_ptr<Tfrmmain> window_;
  std::vector<TMessage> messages_;
  std::vector<QString> filters_;
  std::vector<QString> opened_;
  QString saveName_;
};

// What the facade itself makes of a text with the options of the moment.
QString FacadeOutput(const QString& Input) {
  TVeldaParser f(GlobalFmtOpt->database);
  f.SqlText->SetTextStr(Input.toStdU16String());
  f.PrettyPrint();
  QString text;
  for (int32_t i = 0; i < f.FormattedSqlText->Count(); ++i) {
    // Lines are joined with '\n' and no trailing break, so the result compares directly with the
    // pane's text.
    if (i > 0) text += u'\n';
    text += QString::fromStdU16String(f.FormattedSqlText->Strings(i));
  }
  return text;
}

// With no option touched, OptionsChanged stays false, so closing the window must leave no settings
// file behind.
TEST_F(MainWindowTest, FirstStartShowsTheDefaultsAndWritesNoSettings) {
  Tfrmmain& w = Window();
  EXPECT_EQ(w.windowTitle(), "Quillset");
  EXPECT_EQ(w.cbKeywordsCase->currentIndex(), 0);
  EXPECT_EQ(w.cbIdentifiersCase->currentIndex(), 1);
  EXPECT_EQ(w.cbFunctionsCase->currentIndex(), 2);
  EXPECT_EQ(w.rg_lfc->ItemIndex(), 0);
  EXPECT_EQ(w.rg_alignstyle->ItemIndex(), 0);
  EXPECT_EQ(w.rg_alignoption->ItemIndex(), 0);
  EXPECT_EQ(w.rg_db->ItemIndex(), 0);
  EXPECT_EQ(w.rg_output->ItemIndex(), 0);
  EXPECT_EQ(w.edvarname->text(), "varname1");
  EXPECT_FALSE(w.cbCompactMode->isChecked());
  EXPECT_EQ(w.edmaxlengthperline->text(), "80");
  EXPECT_FALSE(w.cbUseTab->isChecked());
  EXPECT_EQ(w.edtabsize->text(), "2");
  EXPECT_EQ(w.edQuotedCharOfEachLine->text(), "\"");
  EXPECT_EQ(w.StatusPanel(0)->text(), "Clipboard monitor: Disabled");
  EXPECT_EQ(w.StatusPanel(1)->text(), "Database: MSSQL");
  EXPECT_FALSE(w.actprevhtml->isEnabled());
  EXPECT_FALSE(w.OptionsChanged);
  EXPECT_EQ(w.acsinglecheck->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(w.acbatchconvert->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(w.mmmc->shortcut(), QKeySequence(Qt::Key_F8));
  CloseWindow();
  EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(MainWindowTest, PrettyPrintFormatsThePastedTextWithTheChosenOptions) {
  const QString input = "select a,b from t where x=1 and y=2";
  Tfrmmain& w = Window();
  // A combo box or radio group change goes straight into GlobalFmtOpt and marks the options
  // changed.
  w.cbKeywordsCase->setCurrentIndex(1);  // Lowercase
  w.rg_lfc->Button(1)->click();          // Before Comma
  EXPECT_TRUE(w.OptionsChanged);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csLowercase);
  EXPECT_EQ(GlobalFmtOpt->ColumnDefLfc, lfcBeforeComma);

  // Pasted through the clipboard into the input pane, then F2.
  QApplication::clipboard()->setText(input);
  // Paste acts on the pane of the active tab, and tab 0 holds the input pane.
  w.PageControl1->setCurrentIndex(0);
  w.EditPaste1->trigger();
  ASSERT_EQ(w.InputEditor->text(), input);
  w.acsinglecheck->trigger();
  const QString out = w.OutputEditor->text();
  // After F2 the output must match the facade's own output exactly, and the window moves to tab 1.
  EXPECT_EQ(out, FacadeOutput(input));
  EXPECT_TRUE(out.startsWith("select")) << out.toStdString();
  EXPECT_TRUE(out.contains("\n") && out.contains(",b")) << out.toStdString();
  EXPECT_FALSE(out.contains("SELECT"));
  EXPECT_EQ(w.ListView1->count(), 0);
  EXPECT_TRUE(w.StatusPanel(2)->text().startsWith("Escaped time : "));
  EXPECT_TRUE(w.StatusPanel(2)->text().endsWith(" sec"));
  EXPECT_EQ(w.PageControl1->currentIndex(), 1);
  EXPECT_TRUE(messages_.empty());
}

// The input's second line is not valid SQL, so the parser reports at least one error there.
TEST_F(MainWindowTest, ErrorsAreListedAndADoubleClickGoesToThem) {
  Tfrmmain& w = Window();
  const QString input = "select a from t\nselect from where";
  PrettyPrint(input);

  TVeldaParser f(GlobalFmtOpt->database);
  f.SqlText->SetTextStr(input.toStdU16String());
  ASSERT_GT(f.PrettyPrint(), 0);
  const std::vector<QString> captions = ListCaptions();
  ASSERT_EQ(captions.size(), static_cast<size_t>(f.ErrorCount));
  // Errors are stored from index 1 (the loop in the next test fills 1 to High), so the list's
  // first row matches SyntaxErrors[1].
  const TSyntaxError& e = f.SyntaxErrors[1];
  EXPECT_EQ(captions[0], QString::fromStdU16String(u"Error token:" + e.TokenText + u"(") +
                             QString::number(e.Line) + "," + QString::number(e.Column) +
                             ")  Expected token: " + QString::fromStdU16String(e.Hint));
  EXPECT_EQ(e.Line, 2);
  // The failed statement keeps its source text in the output.
  EXPECT_TRUE(w.OutputEditor->text().contains("from where")) << w.OutputEditor->text().toStdString();
  EXPECT_EQ(w.PageControl1->currentIndex(), 1);

  // Nothing selected: the caret stays.
  w.InputEditor->setCursorPosition(0, 3);
  w.ListView1->setCurrentItem(nullptr);
  w.ListView1DblClick();
  int line = -1, index = -1;
  w.InputEditor->getCursorPosition(&line, &index);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(index, 3);

  w.ListView1->setCurrentRow(0);
  w.ListView1DblClick();
  w.InputEditor->getCursorPosition(&line, &index);
  EXPECT_EQ(line, e.Line - 1);
  EXPECT_EQ(index, std::max(e.Column, 1) - 1);
}

TEST_F(MainWindowTest, AFullErrorListFillsEveryPosition) {
  Tfrmmain& w = Window();
  TSyntaxErrorArray errors;
  // Entry i gets line i and column 2i, so the last entry, 100, shows (100,200).
  for (int32_t i = 1; i <= TSyntaxErrorArray::High; ++i) {
    errors[i].TokenText = u"t";
    errors[i].Line = i;
    errors[i].Column = 2 * i;
    errors[i].Hint = u"h";
  }
  // A count beyond the array's 100 entries lists the 100 there are.
  for (int32_t count : {100, 150}) {
    w.ShowSyntaxErrors(w.ListView1, errors, count);
    ASSERT_EQ(w.ListView1->count(), 100);
    EXPECT_EQ(w.ListView1->item(99)->text(), "Error token:t(100,200)  Expected token: h");
    EXPECT_EQ(w.ErrorPositions[100].Line, 100);
    EXPECT_EQ(w.ErrorPositions[100].Column, 200);
  }
}

TEST_F(MainWindowTest, EmptyInputListsTheFacadesError) {
  PrettyPrint("");
  const std::vector<QString> captions = ListCaptions();
  ASSERT_EQ(captions.size(), 1u);
  // An empty input gives one message entry from the facade rather than a positioned error, so the
  // double click below has nowhere to go and the caret stays at index 2.
  EXPECT_TRUE(captions[0].contains("No sql statement!")) << captions[0].toStdString();
  // A message entry has no place in the input: a double click does nothing.
  Window().InputEditor->setText("abc");
  Window().InputEditor->setCursorPosition(0, 2);
  Window().ListView1->setCurrentRow(0);
  Window().ListView1DblClick();
  int line = -1, index = -1;
  Window().InputEditor->getCursorPosition(&line, &index);
  EXPECT_EQ(index, 2);
}

TEST_F(MainWindowTest, HtmlOutputEnablesThePreviewAndSqlOutputDisablesIt) {
  Tfrmmain& w = Window();
  // Buttons of the output group are indexed by the output format values.
  w.rg_output->Button(ofHtml)->click();
  EXPECT_EQ(GlobalFmtOpt->outputfmt, ofHtml);
  PrettyPrint("select a from t where b < 1");
  EXPECT_TRUE(w.actprevhtml->isEnabled());
  const QString html = w.OutputEditor->text();
  EXPECT_TRUE(html.contains("<pre")) << html.toStdString();

  // The preview writes "~sqltohtml.html" into the side-file folder and hands its path to
  // OnOpenDocument. The page has the fixed XHTML head and CR LF lines.
  w.actprevhtml->trigger();
  const fs::path page = folder_ / "~sqltohtml.html";
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].toStdString(), page.string());
  const std::string bytes = ReadFile(page);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n", 0), 0u);
  EXPECT_NE(bytes.find("<body>\r\n<pre"), std::string::npos);
  EXPECT_NE(bytes.find("</body>\r\n</html>\r\n"), std::string::npos);

  w.rg_output->Button(ofSql)->click();
  PrettyPrint("select a from t");
  EXPECT_FALSE(w.actprevhtml->isEnabled());
}

// With Java output the formatted statements become program text around the variable name from
// edvarname. Once a statement fails, the whole output is left empty, its errors are listed and the
// preview stays off.
TEST_F(MainWindowTest, ProgramTextStopsAtTheFirstFailingStatement) {
  Tfrmmain& w = Window();
  w.rg_db->Button(dbvOracle)->click();
  w.rg_output->Button(ofJava)->click();
  PrettyPrint("select a from t;\nselect b from u;");
  EXPECT_TRUE(w.OutputEditor->text().contains("varname1")) << w.OutputEditor->text().toStdString();
  EXPECT_EQ(w.ListView1->count(), 0);

  PrettyPrint("select a from t;\nselect from where;\nselect b from u;");
  EXPECT_TRUE(w.OutputEditor->text().isEmpty()) << w.OutputEditor->text().toStdString();
  EXPECT_GT(w.ListView1->count(), 0);
  EXPECT_FALSE(w.actprevhtml->isEnabled());
  EXPECT_EQ(w.PageControl1->currentIndex(), 1);
}

// While tabs are not used the pane's tab width stays 2 whatever the size says; once they are, it
// follows the tab size.
TEST_F(MainWindowTest, OutputTabWidthFollowsUseTab) {
  Tfrmmain& w = Window();
  w.edtabsize->setText("8");
  PrettyPrint("select a from t");
  EXPECT_EQ(w.OutputEditor->tabWidth(), 2);
  w.cbUseTab->click();
  PrettyPrint("select a from t");
  EXPECT_EQ(w.OutputEditor->tabWidth(), 8);
  // A size of 0 is stored as typed; the pane still needs a width of at least 1.
  w.edtabsize->setText("0");
  EXPECT_EQ(GlobalFmtOpt->tabsize, 0);
  PrettyPrint("select a from t");
  EXPECT_EQ(w.OutputEditor->tabWidth(), 1);
}

// Every option changed in the first block must come back from the settings file in a new window.
TEST_F(MainWindowTest, OptionsAreSavedAndLoadedAgain) {
  {
    Tfrmmain& w = Window();
    // The item already selected is no change.
    w.rg_db->Button(0)->click();
    EXPECT_FALSE(w.OptionsChanged);
    // Button 4 of the database group is the generic dialect, and the status bar follows it at
    // once.
    w.rg_db->Button(4)->click();
    EXPECT_EQ(w.StatusPanel(1)->text(), "Database: Generic");
    w.rg_alignstyle->Button(1)->click();
    w.rg_alignoption->Button(1)->click();
    w.cbFunctionsCase->setCurrentIndex(3);
    w.ckAndOrUnderWhereClause->click();
    w.cbCompactMode->click();
    EXPECT_TRUE(w.edmaxlengthperline->isEnabled());
    w.edmaxlengthperline->setText("x");  // not a number: 80
    EXPECT_EQ(GlobalFmtOpt->maxlengthperline, 80);
    w.edmaxlengthperline->setText("120");
    w.edvarname->setText("sql");
    w.edQuotedCharOfEachLine->setText("'");
    w.edQuotedCharOfEachLine->setText("");  // keeps the previous character
    w.cbUseTab->click();
    // Text that is not a number leaves the previous tab size of 2 in place.
    w.edtabsize->setText("abc");
    EXPECT_EQ(GlobalFmtOpt->tabsize, 2);
    w.edtabsize->setText("4");
    // Button 1 of the align style and align option groups is expected to set these fields;
    // DeleteAlign is checked after reloading.
    EXPECT_EQ(GlobalFmtOpt->JoinListStyle, lsWrapped);
    EXPECT_EQ(GlobalFmtOpt->InsertAlign, aoRight);
    ASSERT_TRUE(w.OptionsChanged);
    // Saving writes the file and clears the flag, so the close that follows has nothing to write.
    w.btnsave->click();
    EXPECT_FALSE(w.OptionsChanged);
    ASSERT_TRUE(fs::exists(SettingsFile()));
    CloseWindow();
  }
  *GlobalFmtOpt = TLzFmtOpt();
  Tfrmmain& w = Window();
  EXPECT_EQ(w.rg_db->ItemIndex(), 4);
  EXPECT_EQ(w.StatusPanel(1)->text(), "Database: Generic");
  EXPECT_EQ(w.rg_alignstyle->ItemIndex(), 1);
  EXPECT_EQ(w.rg_alignoption->ItemIndex(), 1);
  EXPECT_EQ(w.cbFunctionsCase->currentIndex(), 3);
  EXPECT_TRUE(w.ckAndOrUnderWhereClause->isChecked());
  EXPECT_TRUE(w.cbCompactMode->isChecked());
  EXPECT_EQ(w.edmaxlengthperline->text(), "120");
  EXPECT_EQ(w.edvarname->text(), "sql");
  EXPECT_EQ(w.edQuotedCharOfEachLine->text(), "'");
  EXPECT_TRUE(w.cbUseTab->isChecked());
  EXPECT_EQ(w.edtabsize->text(), "4");
  EXPECT_EQ(GlobalFmtOpt->DeleteAlign, aoRight);
  EXPECT_FALSE(w.OptionsChanged);
}

// Closing with unsaved changes writes the settings without Save being pressed.
TEST_F(MainWindowTest, ClosingWithChangedOptionsWritesTheSettings) {
  Window().cbKeywordsCase->setCurrentIndex(2);
  CloseWindow();
  ASSERT_TRUE(fs::exists(SettingsFile()));
  *GlobalFmtOpt = TLzFmtOpt();
  EXPECT_EQ(Window().cbKeywordsCase->currentIndex(), 2);
}

TEST_F(MainWindowTest, ShowingTheOptionsTabTurnsAStoredPrettyCompactModeOff) {
  {
    std::ofstream ini(SettingsFile(), std::ios::binary);
    // The settings file is written before the window exists, with CR LF lines and one key in the
    // main section.
    ini << "[main]\r\ncompactmode=cpmpp\r\n";
  }
  Tfrmmain& w = Window();
  EXPECT_EQ(GlobalFmtOpt->compactmode, cpmpp);
  EXPECT_FALSE(w.cbCompactMode->isChecked());
  EXPECT_FALSE(w.OptionsChanged);
  // Bringing tab 2 forward turns the loaded pretty compact mode off, marks the options changed and
  // disables the line length and tab size fields.
  w.PageControl1->setCurrentIndex(2);
  EXPECT_TRUE(w.OptionsChanged);
  EXPECT_EQ(GlobalFmtOpt->compactmode, cpmnone);
  EXPECT_FALSE(w.edmaxlengthperline->isEnabled());
  EXPECT_FALSE(w.edtabsize->isEnabled());
}

TEST_F(MainWindowTest, EditCommandsActOnThePaneOfTheActiveTab) {
  Tfrmmain& w = Window();
  w.InputEditor->setText("input text");
  w.OutputEditor->setText("output text");
  w.PageControl1->setCurrentIndex(0);
  w.EditSelectAll1->trigger();
  EXPECT_EQ(w.InputEditor->selectedText(), "input text");
  EXPECT_FALSE(w.OutputEditor->hasSelectedText());
  // On tab 2, Select All acts on the output pane rather than the input pane.
  w.PageControl1->setCurrentIndex(2);
  w.EditSelectAll1->trigger();
  EXPECT_EQ(w.OutputEditor->selectedText(), "output text");
}

TEST_F(MainWindowTest, ExportWritesTheColouredOutput) {
  Tfrmmain& w = Window();
  // Nothing to export: a warning and no dialog.
  w.ActExportToHtml->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(messages_[0].Text, "No beautified SQL to Export!");
  EXPECT_TRUE(filters_.empty());

  PrettyPrint("select a from t where s = 'x<y'");
  messages_.clear();
  // Cancelling the dialog writes nothing and says nothing.
  saveName_.clear();
  w.ActExportToRtf->trigger();
  EXPECT_TRUE(messages_.empty());

  // A name typed without an extension gets the format's own extension, while a name that already
  // ends in ".htm" is kept as typed.
  struct {
    QAction* Action;
    const char* Typed;
    const char* Written;
    const char* Start;
    const char* Holds;
  } cases[] = {
      {w.ActExportToHtml, "out", "out.html", "<!DOCTYPE html>", "&lt;"},
      {w.ActExportToRtf, "out", "out.rtf", "{\\rtf1", "\\b SELECT"},
      {w.ActExportToHtml, "page.htm", "page.htm", "<!DOCTYPE html>", "<span class=\"kw\">SELECT</span>"},
  };
  for (const auto& c : cases) {
    messages_.clear();
    saveName_ = QString::fromStdString((folder_ / c.Typed).string());
    c.Action->trigger();
    const fs::path written = folder_ / c.Written;
    ASSERT_TRUE(fs::exists(written)) << c.Written;
    const std::string bytes = ReadFile(written);
    EXPECT_EQ(bytes.rfind(c.Start, 0), 0u) << c.Written;
    EXPECT_NE(bytes.find(c.Holds), std::string::npos) << c.Written << "\n" << bytes;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
    EXPECT_EQ(messages_[0].Text, "Export file successfully:\r\n\r\n" +
                                     QString::fromStdString(written.string()));
  }
  // The last case was an HTML export, so the filter it offered is the last one recorded.
  EXPECT_EQ(filters_.back(), "HTML Documents (*.htm *.html)");

  // A file that cannot be written is reported as an error, not as a success.
  messages_.clear();
  // The parent folder does not exist, so the file cannot be created and the message must name it.
  saveName_ = QString::fromStdString((folder_ / "no-such-folder" / "x.html").string());
  w.ActExportToHtml->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(messages_[0].Text.contains("x.html"));
}

TEST_F(MainWindowTest, HelpWithoutItsPageSaysNotFound) {
  // The test folder holds no help page, so help reports index.htm as not found and opens nothing.
  Window().Context1->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(messages_[0].Text.endsWith("index.htm not found")) << messages_[0].Text.toStdString();
  EXPECT_TRUE(opened_.empty());
}

// What each action's icon must show, by its name in the desktop theme.
struct TIconCase {
  // A pointer to member lets one table name the action fields of any window built later.
  QAction* Tfrmmain::*Action;
  const char* ThemeName;
};
const TIconCase IconCases[] = {
    {&Tfrmmain::acbatchconvert, "document-multiple"},
    {&Tfrmmain::acsinglecheck, "format-indent-more"},
    {&Tfrmmain::acmonitorclipboard, "clipboard"},
    {&Tfrmmain::EditCut1, "edit-cut"},
    {&Tfrmmain::EditCopy1, "edit-copy"},
    {&Tfrmmain::EditPaste1, "edit-paste"},
    {&Tfrmmain::EditSelectAll1, "edit-select-all"},
    {&Tfrmmain::ActExportToHtml, "text-html"},
    {&Tfrmmain::ActExportToRtf, "x-office-document"},
    {&Tfrmmain::actprevhtml, "document-print-preview"},
    {&Tfrmmain::FileExit1, "application-exit"},
    {&Tfrmmain::Context1, "help-contents"},
    {&Tfrmmain::About1, "help-about"},
};

// Uses a small icon theme (or none at all) for the windows made while it lives.
class IconThemeScope {
public:
  // Builds a minimal icon theme with one fixed 24x24 directory. With icons, every name gets the
  // same red square, so only the icon names can tell them apart; without, the theme is empty and
  // the window must use its own icons. The process-wide theme path and name are saved here and
  // restored on destruction, so later tests are not affected.
  IconThemeScope(const fs::path& Folder, bool WithIcons)
      : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    const fs::path theme = Folder / "icons" / "qstest";
    fs::create_directories(theme / "24x24");
    std::ofstream(theme / "index.theme")
        << "[Icon Theme]\nName=qstest\nDirectories=24x24\n\n[24x24]\nSize=24\nType=Fixed\n";
    if (WithIcons) {
      // The export button's icon name is not an action in the table, so it is added separately.
      std::vector<const char*> names = {"document-export"};
      for (const TIconCase& c : IconCases) names.push_back(c.ThemeName);
      QImage image(24, 24, QImage::Format_ARGB32);
      image.fill(Qt::red);
      for (const char* n : names)
        image.save(QString::fromStdString((theme / "24x24" / (std::string(n) + ".png")).string()));
    }
    QIcon::setThemeSearchPaths({QString::fromStdString((Folder / "icons").string())});
    QIcon::setThemeName(QStringLiteral("qstest"));
  }
  ~IconThemeScope() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }

private:
  QStringList paths_;
  QString name_;
};

TEST_F(MainWindowTest, ActionsTakeTheThemeIconsThatSayWhatTheyDo) {
  IconThemeScope theme(folder_, true);
  Tfrmmain& w = Window();
  for (const TIconCase& c : IconCases)
    EXPECT_EQ((w.*c.Action)->icon().name(), QString::fromLatin1(c.ThemeName)) << c.ThemeName;
  EXPECT_EQ(w.ExportButton->icon().name(), QStringLiteral("document-export"));
}

// With an empty theme every icon comes from the window itself, so a duplicate image here means two
// buttons look alike.
TEST_F(MainWindowTest, WithoutAThemeEveryToolBarButtonHasAnIconOfItsOwn) {
  // The tool bar's icons, the export button's among them, are all there and all differ
  // (a paste shown as a floppy, the same as the export, is what this guards against).
  IconThemeScope theme(folder_, false);
  Tfrmmain& w = Window();
  std::vector<std::pair<QString, QImage>> seen;
  for (QAction* a : w.ToolBar1->actions()) {
    if (a->isSeparator()) continue;
    QIcon icon = a->icon();
    QString what = a->toolTip();
    // The export entry on the tool bar is a button widget, so its own icon and tooltip are used
    // instead of the action's.
    if (w.ToolBar1->widgetForAction(a) == w.ExportButton) {
      icon = w.ExportButton->icon();
      what = w.ExportButton->toolTip();
    }
    ASSERT_FALSE(icon.isNull()) << what.toStdString();
    // Icons are compared as 24x24 images pair by pair; eight non-separator entries are expected.
    seen.emplace_back(what, icon.pixmap(24, 24).toImage());
  }
  EXPECT_EQ(seen.size(), 8u);
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j)
      EXPECT_NE(seen[i].second, seen[j].second)
          << seen[i].first.toStdString() << " and " << seen[j].first.toStdString();
  // These actions are not required to be on the tool bar, yet they still need an icon.
  for (QAction* a : {w.EditCut1, w.EditSelectAll1, w.ActExportToHtml, w.ActExportToRtf,
                     w.Context1, w.About1})
    EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
}

TEST_F(MainWindowTest, SwitchingTheClipboardMonitorShowsItsState) {
  Tfrmmain& w = Window();
  // The File menu's item shows the state as a check mark, not as a framed icon.
  EXPECT_TRUE(w.mmmc->isCheckable());
  EXPECT_FALSE(w.mmmc->isIconVisibleInMenu());
  EXPECT_TRUE(w.menuBar()->actions().at(0)->menu()->actions().contains(w.mmmc));
  EXPECT_FALSE(w.mmmc->isChecked());
  w.InputEditor->setText("old text");
  // Turning the monitor on empties the input pane and leaves no undo history, and the check mark
  // and status text follow the state.
  w.acmonitorclipboard->trigger();
  EXPECT_TRUE(w.mmmc->isChecked());
  EXPECT_EQ(w.StatusPanel(0)->text(), "Clipboard monitor: Enabled");
  EXPECT_TRUE(w.InputEditor->text().isEmpty());
  EXPECT_FALSE(w.InputEditor->isUndoAvailable());
  w.acmonitorclipboard->trigger();
  EXPECT_FALSE(w.mmmc->isChecked());
  EXPECT_EQ(w.StatusPanel(0)->text(), "Clipboard monitor: Disabled");
}

TEST(AboutBoxTest, ShowsNameAndVersionWhateverTheLabelsHeld) {
  TFrmAboutBox box;
  // The label is given other text first, so the check shows that showing the box sets the labels
  // again.
  box.LblVersion->setText("old");
  box.show();
  EXPECT_EQ(box.LblVersion->text(), "Ver2.3.2");
  EXPECT_EQ(box.LblProductName->text(), "Quillset");
  EXPECT_EQ(box.LblNameShadow->text(), "Quillset");
  EXPECT_EQ(box.LblNameHighlight->text(), "Quillset");
  EXPECT_EQ(box.windowTitle(), "About");
  box.hide();
}

TEST(AboutBoxTest, IsCentredOnTheScreenNotOnItsOwner) {
  QWidget owner;
  owner.setGeometry(10, 10, 200, 150);
  owner.show();
  TFrmAboutBox box(&owner);
  box.show();
  ASSERT_NE(box.screen(), nullptr);
  const QPoint centre = box.screen()->availableGeometry().center();
  // The box must lie within 10 pixels (Manhattan distance) of the centre of the screen's available
  // area, not over its owner at (10,10).
  EXPECT_LE((box.geometry().center() - centre).manhattanLength(), 10)
      << box.geometry().center().x() << "," << box.geometry().center().y();
  box.hide();
}

}  // namespace
}  // namespace qs
