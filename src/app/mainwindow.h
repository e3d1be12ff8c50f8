// The main window: input and output panes, the message list, the format options, the menus,
// the tool bar and the status bar, with the "Pretty print" command, export, preview and help.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QGroupBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include "nodes/lzhelpers.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QsciScintilla;

namespace qs {

class TClipboardMonitor;
class TFrmAboutBox;
class TSqlHighlighter;
class Tfrmbatchconvert;

// A titled group of radio buttons whose checked index is the value it stands for.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent = nullptr,
              int Columns = 1);
  int ItemIndex() const;
  // Checks the item without a click.
  void SetItemIndex(int Index);
  int Count() const;
  // The user's click on an item; this is what a handler listens to.
  QAbstractButton* Button(int Index) const;

signals:
  void Clicked(int Index);

private:
  QButtonGroup* group_;
};

class Tfrmmain : public QMainWindow {
  Q_OBJECT
public:
  explicit Tfrmmain(QWidget* Parent = nullptr);
  ~Tfrmmain() override;

  // Line and column of the error shown by each item of the message list.
  struct TErrorPosition {
    int32_t Line = 0;
    int32_t Column = 0;
  };

  // --- panes and lists ---
  QTabWidget* PageControl1 = nullptr;
  QWidget* tsSQL = nullptr;
  QWidget* tsOutputSQL = nullptr;
  QWidget* tsFormatOption = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QsciScintilla* InputEditor = nullptr;
  QsciScintilla* OutputEditor = nullptr;
  TSqlHighlighter* InputHighlighter = nullptr;
  TSqlHighlighter* OutputHighlighter = nullptr;
  QListWidget* ListView1 = nullptr;
  std::array<TErrorPosition, 101> ErrorPositions{};  // entries 1 to 100
  QToolBar* ToolBar1 = nullptr;
  QToolButton* ExportButton = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* mmmc = nullptr;
  QAction* Context1 = nullptr;
  QAction* About1 = nullptr;

  // --- actions ---
  QAction* EditCut1 = nullptr;
  QAction* EditCopy1 = nullptr;
  QAction* EditPaste1 = nullptr;
  QAction* EditSelectAll1 = nullptr;
  QAction* EditUndo1 = nullptr;
  QAction* FileExit1 = nullptr;
  QAction* acbatchconvert = nullptr;
  QAction* acsinglecheck = nullptr;
  QAction* acmonitorclipboard = nullptr;
  QAction* ActExportToHtml = nullptr;
  QAction* ActExportToRtf = nullptr;
  QAction* actprevhtml = nullptr;

  // --- option controls ---
  QComboBox* cbKeywordsCase = nullptr;
  QComboBox* cbIdentifiersCase = nullptr;
  QComboBox* cbFunctionsCase = nullptr;
  TRadioGroup* rg_lfc = nullptr;
  TRadioGroup* rg_alignstyle = nullptr;
  TRadioGroup* rg_alignoption = nullptr;
  TRadioGroup* rg_db = nullptr;
  TRadioGroup* rg_output = nullptr;
  QLineEdit* edvarname = nullptr;
  QCheckBox* ckAndOrUnderWhereClause = nullptr;
  QCheckBox* cbRemoveLinebreakBeforeParse = nullptr;
  QCheckBox* cbTrimQuotedCharOfEachLine = nullptr;
  QLineEdit* edQuotedCharOfEachLine = nullptr;
  QCheckBox* cbCompactMode = nullptr;
  QLineEdit* edmaxlengthperline = nullptr;
  QCheckBox* cbUseTab = nullptr;
  QLineEdit* edtabsize = nullptr;
  QPushButton* btnsave = nullptr;

  // An option was changed since the settings file was last written.
  bool OptionsChanged = false;

  // The other windows, made after this one.
  Tfrmbatchconvert* frmbatchconvert = nullptr;
  TFrmAboutBox* FrmAboutBox = nullptr;
  TClipboardMonitor* ClipboardMonitor = nullptr;

  // Services of the desktop that tests replace: message boxes, the save dialog and the
  // shell's opening of a document. The defaults use the real ones.
  std::function<void(QMessageBox::Icon Icon, const QString& Text)> OnMessage;
  std::function<QString(const QString& Filter, const QString& Folder)> OnSaveFileName;
  std::function<bool(const QString& FileName)> OnOpenDocument;

  QLabel* StatusPanel(int Index) const { return statusPanels_[static_cast<size_t>(Index)]; }

  // --- creation, options and settings ---
  void FormCreate();
  void FormDestroy();
  void OptionsToControls();
  void ShowDatabaseStatus();
  void tsFormatOptionShow();
  void btnsaveClick();
  void cbKeywordsCaseChange();
  void cbIdentifiersCaseChange();
  void cbFunctionsCaseChange();
  void rg_lfcClick();
  void rg_alignstyleClick();
  void rg_alignoptionClick();
  void rg_dbClick();
  void rg_outputClick();
  void edvarnameChange();
  void ckAndOrUnderWhereClauseClick();
  void cbRemoveLinebreakBeforeParseClick();
  void cbTrimQuotedCharOfEachLineClick();
  void edQuotedCharOfEachLineChange();
  void cbCompactModeClick();
  void edmaxlengthperlineChange();
  void cbUseTabClick();
  void edtabsizeChange();

  // --- commands ---
  void EditCut1Execute();
  void EditCopy1Execute();
  void EditPaste1Execute();
  void EditSelectAll1Execute();
  void acbatchconvertExecute();
  void acmonitorclipboardExecute();
  void About1Click();

  // --- pretty print and output ---
  void acsinglecheckExecute();
  void ShowSyntaxErrors(QListWidget* List, const TSyntaxErrorArray& Errors, int32_t Count);
  void ListView1DblClick();

  // --- export, preview and help ---
  void ActExportToHtmlExecute();
  void ActExportToRtfExecute();
  void ExportOutput(int Kind);
  void actprevhtmlExecute();
  void Context1Click();

protected:
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  void CreateActions();
  void CreateMenusAndToolBar();
  void CreatePages();
  QWidget* CreateOptionsPage();
  QsciScintilla* CreateEditor(QWidget* Panel, TSqlHighlighter*& Highlighter, bool Input);
  void SetRunTimeCaptions();
  void ConnectOptionHandlers();
  // The pane the edit commands act on: the input pane on the "SQL" tab, else the output.
  QsciScintilla* EditTarget() const;
  void FormActivate();
  void ShowMessage(QMessageBox::Icon Icon, const QString& Text);
  void RunGuarded(const std::function<void()>& Command);
  void PrettyPrintCommand();

  std::array<QLabel*, 3> statusPanels_{};
  bool centred_ = false;
};

}  // namespace qs
