// Creation of the main window, its option controls, settings and small handlers.
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include <optional>

#include "app/aboutbox.h"
#include "app/appicons.h"
#include "app/batchdialog.h"
#include "app/clipmonitor.h"
#include "app/sqlhighlighter.h"
#include "nodes/fmtopt.h"
#include "rtl/exceptions.h"
#include "platform/apppaths.h"
#include "text/filenames.h"

namespace qs {

// ---------------------------------------------------------------------------------
// TRadioGroup

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent,
                         int Columns)
    : QGroupBox(Caption, Parent), group_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  // Buttons fill the grid column by column, with rows = ceil(count / Columns). Example: 12 items
  // in 2 columns give 6 rows, so item 7 lands at row 1, column 1.
  const int rows = (static_cast<int>(Items.size()) + Columns - 1) / Columns;
  for (int i = 0; i < Items.size(); ++i) {
    auto* b = new QRadioButton(Items[i], this);
    // The button id is the item index, so checkedId gives the index directly, or -1 when no button
    // is checked.
    group_->addButton(b, i);
    grid->addWidget(b, i % rows, i / rows);
  }
  // Only user clicks reach idClicked, so SetItemIndex never runs the Clicked handlers.
  connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int Index) {
  if (QAbstractButton* b = group_->button(Index)) {
    b->setChecked(true);
  } else if (QAbstractButton* c = group_->checkedButton()) {
    // No item stands for the value: none is checked.
    group_->setExclusive(false);
    c->setChecked(false);
    group_->setExclusive(true);
  }
}

int TRadioGroup::Count() const { return static_cast<int>(group_->buttons().size()); }

// Null for an index that has no button.
QAbstractButton* TRadioGroup::Button(int Index) const { return group_->button(Index); }

// ---------------------------------------------------------------------------------
// Creation

namespace {

// The item order is the stored case value: the combo index goes into the options unchanged and
// comes back out of them the same way.
const QStringList CaseItems = {QStringLiteral("Uppercase"), QStringLiteral("Lowercase"),
                               QStringLiteral("InitCap"), QStringLiteral("Unchanged")};

QString Wide(const std::u16string& s) { return QString::fromStdU16String(s); }

// A decimal integer, or Fallback when the text is not one.
int32_t IntOrDefault(const QString& Text, int32_t Fallback) {
  bool ok = false;
  // Text that is empty, not a number or out of int range sets ok to false, so "", "abc" and "12a"
  // all give Fallback.
  const int value = Text.toInt(&ok, 10);
  return ok ? value : Fallback;
}

}  // namespace

Tfrmmain::Tfrmmain(QWidget* Parent) : QMainWindow(Parent) {
  setObjectName(QStringLiteral("frmmain"));
  resize(864, 566);
  // Message boxes, the save dialog and opening a document all go through these function members. A
  // critical message gets an OK button; any other icon gets a Yes button.
  OnMessage = [this](QMessageBox::Icon Icon, const QString& Text) {
    QMessageBox box(Icon, windowTitle(), Text,
                    Icon == QMessageBox::Critical ? QMessageBox::Ok : QMessageBox::Yes, this);
    box.exec();
  };
  OnSaveFileName = [this](const QString& Filter, const QString& Folder) {
    // Qt is told not to ask before overwriting a file; a cancelled dialog returns an empty name.
    return QFileDialog::getSaveFileName(this, QString(), Folder, Filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  OnOpenDocument = [](const QString& FileName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
  };

  CreateActions();
  CreateMenusAndToolBar();
  CreatePages();
  // Panel 0 shows the monitor's state and panel 1 the database. FormCreate fills both, and the
  // monitor's StateChanged updates panel 0.
  for (size_t i = 0; i < statusPanels_.size(); ++i) {
    static const int widths[] = {350, 200, 150};
    statusPanels_[i] = new QLabel(this);
    statusPanels_[i]->setMinimumWidth(widths[i]);
    statusBar()->addWidget(statusPanels_[i]);
  }
  ConnectOptionHandlers();

  // The monitor must exist before FormCreate runs, because FormDestroy and the monitor command
  // both use it.
  ClipboardMonitor = new TClipboardMonitor(this);
  connect(ClipboardMonitor, &TClipboardMonitor::StateChanged, this, [this](bool On) {
    mmmc->setChecked(On);
    StatusPanel(0)->setText(TClipboardMonitor::StatusText(On));
    // Clearing the pane and emptying its undo buffer means undo cannot bring back the text that
    // was there before the monitor came on.
    if (On) {
      InputEditor->clear();
      InputEditor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }
  });
  connect(ClipboardMonitor, &TClipboardMonitor::Notification, this, [this](const QString& Line) {
    const QString text = InputEditor->text();
    // A newline is added only when the pane has text that does not already end in one, so each
    // notification starts its own line. Example: "a" becomes "a\nLine".
    InputEditor->append((text.isEmpty() || text.endsWith(u'\n') ? QString() : QStringLiteral("\n")) +
                        Line);
  });
  connect(ClipboardMonitor, &TClipboardMonitor::Failed, this,
          [this](const QString& Message) { ShowMessage(QMessageBox::Critical, Message); });

  // FormCreate needs the actions, pages and status panels made above, and its handlers are already
  // connected when it fills the controls.
  FormCreate();
  frmbatchconvert = new Tfrmbatchconvert(this);
  FrmAboutBox = new TFrmAboutBox(this);
}

// Unsaved options are written, and the monitor is switched off, before Qt deletes the child
// objects.
Tfrmmain::~Tfrmmain() { FormDestroy(); }

void Tfrmmain::CreateActions() {
  auto make = [this](const QString& Caption, const QKeySequence& Key, std::optional<TActionIcon> Icon,
                     void (Tfrmmain::*Handler)()) {
    auto* a = new QAction(Caption, this);
    if (!Key.isEmpty()) a->setShortcut(Key);
    if (Icon) a->setIcon(ActionIcon(*Icon, style()));
    if (Handler != nullptr) {
      connect(a, &QAction::triggered, this, [this, Handler] { RunGuarded([this, Handler] { (this->*Handler)(); }); });
    }
    return a;
  };
  EditCut1 = make(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), TActionIcon::Cut,
                  &Tfrmmain::EditCut1Execute);
  EditCopy1 = make(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), TActionIcon::Copy,
                   &Tfrmmain::EditCopy1Execute);
  EditPaste1 = make(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                    TActionIcon::Paste, &Tfrmmain::EditPaste1Execute);
  EditSelectAll1 = make(QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                        TActionIcon::SelectAll, &Tfrmmain::EditSelectAll1Execute);
  EditUndo1 = make(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), std::nullopt,
                   nullptr);
  FileExit1 = make(QStringLiteral("E&xit"), QKeySequence(), TActionIcon::Exit, nullptr);
  // Closing the only window lets QApplication::exec in main return.
  connect(FileExit1, &QAction::triggered, this, &QWidget::close);
  acbatchconvert = make(QStringLiteral("Batch convert"), QKeySequence(Qt::Key_F9),
                        TActionIcon::BatchConvert, &Tfrmmain::acbatchconvertExecute);
  acsinglecheck = make(QStringLiteral("Pretty print"), QKeySequence(Qt::Key_F2),
                       TActionIcon::PrettyPrint, &Tfrmmain::acsinglecheckExecute);
  acmonitorclipboard = make(QStringLiteral("Monitor Clipboard"), QKeySequence(Qt::Key_F8),
                            TActionIcon::MonitorClipboard, &Tfrmmain::acmonitorclipboardExecute);
  ActExportToHtml = make(QStringLiteral("Export To Html"), QKeySequence(), TActionIcon::ExportHtml,
                         &Tfrmmain::ActExportToHtmlExecute);
  ActExportToRtf = make(QStringLiteral("Export To RTF"), QKeySequence(), TActionIcon::ExportRtf,
                        &Tfrmmain::ActExportToRtfExecute);
  actprevhtml = make(QString(), QKeySequence(), TActionIcon::Preview, &Tfrmmain::actprevhtmlExecute);
  actprevhtml->setToolTip(QStringLiteral("Preview html output"));
  for (QAction* a : {EditCut1, EditCopy1, EditPaste1, EditSelectAll1, acbatchconvert,
                     acsinglecheck, acmonitorclipboard}) {
    // The tool tip is the caption without its mnemonic ampersand, e.g. "Cu&t" gives "Cut";
    // SetRunTimeCaptions later replaces some of these.
    a->setToolTip(a->text().remove(u'&'));
  }
}

void Tfrmmain::CreateMenusAndToolBar() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(acbatchconvert);
  file->addAction(acsinglecheck);
  // The menu item is the action itself; its check mark shows the monitor's state, so the
  // menu shows the mark and leaves the icon to the tool bar (a checked icon would only be
  // framed).
  acmonitorclipboard->setCheckable(true);
  acmonitorclipboard->setIconVisibleInMenu(false);
  // mmmc and acmonitorclipboard are the same QAction, so the menu mark and the tool bar button
  // share one checked state. Being checkable, the action flips its own mark when triggered; the
  // StateChanged handler then sets it from the monitor's state.
  mmmc = acmonitorclipboard;
  file->addAction(mmmc);
  file->addSeparator();
  file->addAction(FileExit1);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(EditCut1);
  edit->addAction(EditCopy1);
  edit->addAction(EditPaste1);
  edit->addSeparator();
  edit->addAction(EditSelectAll1);
  // On no menu or button; like a standard edit action it undoes in the focused pane, so
  // that its shortcut does not take Ctrl+Z away from the panes.
  addAction(EditUndo1);
  connect(EditUndo1, &QAction::triggered, this, [this] {
    // Undo goes to whichever QsciScintilla has the focus; with the focus anywhere else the
    // shortcut does nothing.
    if (auto* e = qobject_cast<QsciScintilla*>(QApplication::focusWidget())) e->undo();
  });

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  // The help items are not made by make but are still wrapped in RunGuarded, so their failures
  // also end in an error box.
  Context1 = help->addAction(ActionIcon(TActionIcon::HelpContents, style()),
                             QStringLiteral("Help Topics"));
  connect(Context1, &QAction::triggered, this, [this] { RunGuarded([this] { Context1Click(); }); });
  help->addSeparator();
  About1 = help->addAction(ActionIcon(TActionIcon::About, style()), QStringLiteral("About"));
  connect(About1, &QAction::triggered, this, [this] { RunGuarded([this] { About1Click(); }); });

  ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setIconSize(QSize(24, 24));
  ToolBar1->addAction(acbatchconvert);
  ToolBar1->addAction(acsinglecheck);
  ToolBar1->addAction(acmonitorclipboard);
  ToolBar1->addSeparator();
  ToolBar1->addSeparator();
  ToolBar1->addAction(EditCopy1);
  ToolBar1->addAction(EditPaste1);
  ToolBar1->addSeparator();
  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(ActExportToHtml);
  PopupMenu1->addAction(ActExportToRtf);
  ExportButton = new QToolButton(this);
  ExportButton->setIcon(ActionIcon(TActionIcon::Export, style()));
  ExportButton->setToolTip(QStringLiteral("Export"));
  ExportButton->setMenu(PopupMenu1);
  // InstantPopup opens the export menu on any press; the button has no default action of its own.
  ExportButton->setPopupMode(QToolButton::InstantPopup);
  ToolBar1->addWidget(ExportButton);
  ToolBar1->addAction(actprevhtml);
  ToolBar1->addAction(FileExit1);
}

void Tfrmmain::CreatePages() {
  PageControl1 = new QTabWidget(this);
  setCentralWidget(PageControl1);

  // The pages are made without a parent; addTab takes ownership of them.
  tsSQL = new QWidget;
  auto* sqlLayout = new QVBoxLayout(tsSQL);
  sqlLayout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, tsSQL);
  Panel1 = new QWidget(splitter);
  // CreateEditor adds each editor through Panel->layout(), so both panels need their layouts
  // before FormCreate runs.
  auto* p1 = new QVBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  ListView1 = new QListWidget(splitter);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setToolTip(QStringLiteral("Messages"));
  splitter->addWidget(Panel1);
  splitter->addWidget(ListView1);
  // Only the editor panel stretches, so resizing the window leaves the message list at its height,
  // which starts at 65 pixels.
  splitter->setStretchFactor(0, 1);
  splitter->setSizes({400, 65});
  sqlLayout->addWidget(splitter);
  connect(ListView1, &QListWidget::itemDoubleClicked, this,
          [this] { RunGuarded([this] { ListView1DblClick(); }); });

  tsOutputSQL = new QWidget;
  auto* outLayout = new QVBoxLayout(tsOutputSQL);
  outLayout->setContentsMargins(0, 0, 0, 0);
  Panel2 = new QWidget(tsOutputSQL);
  auto* p2 = new QVBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  outLayout->addWidget(Panel2);

  tsFormatOption = CreateOptionsPage();

  PageControl1->addTab(tsSQL, QStringLiteral("SQL"));
  PageControl1->addTab(tsOutputSQL, QStringLiteral("Output SQL"));
  PageControl1->addTab(tsFormatOption, QStringLiteral("Format Options"));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int Index) {
    // Index 2 is the options page because it is the third tab added; reordering the tabs means
    // changing this number.
    if (Index == 2) tsFormatOptionShow();
  });
}

QWidget* Tfrmmain::CreateOptionsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  auto* caseBox = new QGroupBox(QStringLiteral("Syntax case:"), page);
  auto* caseGrid = new QGridLayout(caseBox);
  auto combo = [caseBox, caseGrid](const QString& Label, int Row) {
    auto* c = new QComboBox(caseBox);
    c->addItems(CaseItems);
    caseGrid->addWidget(new QLabel(Label, caseBox), Row, 0);
    caseGrid->addWidget(c, Row, 1);
    return c;
  };
  cbKeywordsCase = combo(QStringLiteral("Keywords"), 0);
  cbIdentifiersCase = combo(QStringLiteral("Identifiers"), 1);
  cbFunctionsCase = combo(QStringLiteral("functions"), 2);
  grid->addWidget(caseBox, 0, 0);

  rg_lfc = new TRadioGroup(QStringLiteral("Linebreaks with comma"),
                           {QStringLiteral("After Comma"), QStringLiteral("Before Comma"),
                            QStringLiteral("Before Comma With Space")},
                           page);
  grid->addWidget(rg_lfc, 1, 0);
  rg_alignstyle = new TRadioGroup(QStringLiteral("List and parameters style"),
                                  {QStringLiteral("Stacked"), QStringLiteral("Not Stacked")}, page);
  grid->addWidget(rg_alignstyle, 2, 0);
  rg_alignoption = new TRadioGroup(QStringLiteral("Align Option"),
                                   {QStringLiteral("Left align"), QStringLiteral("Right align")},
                                   page);
  grid->addWidget(rg_alignoption, 3, 0);

  rg_db = new TRadioGroup(QStringLiteral("Database"),
                          {QStringLiteral("MSSQL"), QStringLiteral("Oracle"), QStringLiteral("MySQL"),
                           QStringLiteral("MSACCESS"), QStringLiteral("Generic")},
                          page);
  // The database group spans rows 0 to 1 and the output group rows 2 to 3 of column 1; with 12
  // items in 2 columns the output group has 6 rows.
  grid->addWidget(rg_db, 0, 1, 2, 1);
  rg_output = new TRadioGroup(
      QStringLiteral("Output"),
      {QStringLiteral("SQL"), QStringLiteral("C#"), QStringLiteral("C# String Builder"),
       QStringLiteral("Delphi"), QStringLiteral("Java"), QStringLiteral("Java String Buffer"),
       QStringLiteral("PHP"), QStringLiteral("VB/ASP"), QStringLiteral("VC"), QStringLiteral("Pro*c"),
       QStringLiteral("Pro*Cobol"), QStringLiteral("Html")},
      page, 2);
  grid->addWidget(rg_output, 2, 1, 2, 1);

  auto* more = new QWidget(page);
  auto* form = new QGridLayout(more);
  int row = 0;
  edvarname = new QLineEdit(more);
  form->addWidget(new QLabel(QStringLiteral("Output variable name"), more), row, 0);
  // row++ moves to the next grid row only after the field has been placed in the current one.
  form->addWidget(edvarname, row++, 1);
  ckAndOrUnderWhereClause = new QCheckBox(QStringLiteral("And/Or Under Where Clause"), more);
  form->addWidget(ckAndOrUnderWhereClause, row++, 0, 1, 2);
  cbRemoveLinebreakBeforeParse = new QCheckBox(QStringLiteral("Remove Linebreak Before Parse"), more);
  form->addWidget(cbRemoveLinebreakBeforeParse, row++, 0, 1, 2);
  cbTrimQuotedCharOfEachLine = new QCheckBox(QStringLiteral("Trim Quoted Char Of EachLine"), more);
  form->addWidget(cbTrimQuotedCharOfEachLine, row++, 0, 1, 2);
  edQuotedCharOfEachLine = new QLineEdit(more);
  form->addWidget(new QLabel(QStringLiteral("Quoted Char"), more), row, 0);
  form->addWidget(edQuotedCharOfEachLine, row++, 1);
  cbCompactMode = new QCheckBox(QStringLiteral("Compact Mode"), more);
  form->addWidget(cbCompactMode, row++, 0, 1, 2);
  edmaxlengthperline = new QLineEdit(more);
  form->addWidget(new QLabel(QStringLiteral("Max length per line"), more), row, 0);
  form->addWidget(edmaxlengthperline, row++, 1);
  cbUseTab = new QCheckBox(QStringLiteral("Use Tab"), more);
  form->addWidget(cbUseTab, row++, 0, 1, 2);
  edtabsize = new QLineEdit(more);
  form->addWidget(new QLabel(QStringLiteral("Tab Size:"), more), row, 0);
  form->addWidget(edtabsize, row++, 1);
  btnsave = new QPushButton(QStringLiteral("&Save"), more);
  form->addWidget(btnsave, row++, 1);
  // The stretch row below the last control keeps the form at the top of its cell.
  form->setRowStretch(row, 1);
  grid->addWidget(more, 0, 2, 4, 1);
  grid->setRowStretch(4, 1);
  return page;
}

void Tfrmmain::ConnectOptionHandlers() {
  auto guarded = [this](void (Tfrmmain::*Handler)()) {
    // textChanged and currentIndexChanged also fire when the code sets a value, while
    // QCheckBox::clicked fires only on a click. That is why filling the controls marks options
    // changed, and why tsFormatOptionShow calls the checkbox handlers itself.
    return [this, Handler] { RunGuarded([this, Handler] { (this->*Handler)(); }); };
  };
  connect(cbKeywordsCase, &QComboBox::currentIndexChanged, this, guarded(&Tfrmmain::cbKeywordsCaseChange));
  connect(cbIdentifiersCase, &QComboBox::currentIndexChanged, this,
          guarded(&Tfrmmain::cbIdentifiersCaseChange));
  connect(cbFunctionsCase, &QComboBox::currentIndexChanged, this,
          guarded(&Tfrmmain::cbFunctionsCaseChange));
  connect(rg_lfc, &TRadioGroup::Clicked, this, guarded(&Tfrmmain::rg_lfcClick));
  connect(rg_alignstyle, &TRadioGroup::Clicked, this, guarded(&Tfrmmain::rg_alignstyleClick));
  connect(rg_alignoption, &TRadioGroup::Clicked, this, guarded(&Tfrmmain::rg_alignoptionClick));
  connect(rg_db, &TRadioGroup::Clicked, this, guarded(&Tfrmmain::rg_dbClick));
  connect(rg_output, &TRadioGroup::Clicked, this, guarded(&Tfrmmain::rg_outputClick));
  connect(edvarname, &QLineEdit::textChanged, this, guarded(&Tfrmmain::edvarnameChange));
  connect(ckAndOrUnderWhereClause, &QCheckBox::clicked, this,
          guarded(&Tfrmmain::ckAndOrUnderWhereClauseClick));
  connect(cbRemoveLinebreakBeforeParse, &QCheckBox::clicked, this,
          guarded(&Tfrmmain::cbRemoveLinebreakBeforeParseClick));
  connect(cbTrimQuotedCharOfEachLine, &QCheckBox::clicked, this,
          guarded(&Tfrmmain::cbTrimQuotedCharOfEachLineClick));
  connect(edQuotedCharOfEachLine, &QLineEdit::textChanged, this,
          guarded(&Tfrmmain::edQuotedCharOfEachLineChange));
  connect(cbCompactMode, &QCheckBox::clicked, this, guarded(&Tfrmmain::cbCompactModeClick));
  connect(edmaxlengthperline, &QLineEdit::textChanged, this,
          guarded(&Tfrmmain::edmaxlengthperlineChange));
  connect(cbUseTab, &QCheckBox::clicked, this, guarded(&Tfrmmain::cbUseTabClick));
  connect(edtabsize, &QLineEdit::textChanged, this, guarded(&Tfrmmain::edtabsizeChange));
  connect(btnsave, &QPushButton::clicked, this, guarded(&Tfrmmain::btnsaveClick));
}

QsciScintilla* Tfrmmain::CreateEditor(QWidget* Panel, TSqlHighlighter*& Highlighter, bool Input) {
  auto* e = new QsciScintilla(Panel);
  e->setObjectName(Input ? QStringLiteral("InputEditor") : QStringLiteral("OutputEditor"));
  Panel->layout()->addWidget(e);
  // Text is held as UTF-8, and typed line ends are LF.
  e->setUtf8(true);
  e->setEolMode(QsciScintilla::EolUnix);
  e->setTabWidth(2);
  Highlighter = new TSqlHighlighter(e);
  e->setLexer(Highlighter);
  // The gutter shows line numbers.
  e->setMarginType(0, QsciScintilla::NumberMargin);
  e->setMarginLineNumbers(0, true);
  // The margin is wide enough for five digits; margin 1 is narrowed to a 2-pixel strip.
  e->setMarginWidth(0, QStringLiteral("00000"));
  e->setMarginWidth(1, 2);
  // Only the input pane starts with a horizontal scroll width of 16384 pixels.
  if (Input) e->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 16384);
  return e;
}

void Tfrmmain::FormCreate() {
  setWindowTitle(QStringLiteral("Quillset"));
  StatusPanel(0)->setText(TClipboardMonitor::StatusText(false));
  StatusPanel(1)->setText(QStringLiteral("Database: Generic"));

  // The ini path has to be set before LoadFromIni, and the options have to be loaded before the
  // controls are filled from them.
  GlobalFmtOpt->SetIniFileName(PathToWide(SettingsFilePath()));
  GlobalFmtOpt->LoadFromIni();
  OptionsToControls();
  // Filling the controls runs their change handlers; none of that is a change.
  OptionsChanged = false;

  InputEditor = CreateEditor(Panel1, InputHighlighter, true);
  OutputEditor = CreateEditor(Panel2, OutputHighlighter, false);
  // Shows the database loaded from the ini file, replacing the "Generic" text set above.
  ShowDatabaseStatus();
  // This runs last because it changes the captions of actions and tabs that already exist, and it
  // replaces the tool tips set in CreateActions for four actions.
  SetRunTimeCaptions();
}

void Tfrmmain::SetRunTimeCaptions() {
  auto both = [](QAction* a, const QString& Text) {
    a->setText(Text);
    a->setToolTip(Text);
  };
  both(acbatchconvert, QStringLiteral("批量处理"));
  both(acsinglecheck, QStringLiteral("格式化SQL"));
  both(acmonitorclipboard, QStringLiteral("剪贴板监控"));
  mmmc->setText(QStringLiteral("剪贴板监控"));
  both(actprevhtml, QStringLiteral("预览html输出"));
  PageControl1->setTabText(0, QStringLiteral("SQL 输入"));
  PageControl1->setTabText(1, QStringLiteral("SQL 输出"));
  PageControl1->setTabText(2, QStringLiteral("格式化参数"));
  Context1->setText(QStringLiteral("帮助文件"));
  About1->setText(QStringLiteral("关于"));
}

void Tfrmmain::FormDestroy() {
  // Options are written only when a change has not yet been saved; btnsaveClick clears the flag
  // after each save.
  if (OptionsChanged) GlobalFmtOpt->SaveToIni();
  if (ClipboardMonitor != nullptr && ClipboardMonitor->Enabled()) ClipboardMonitor->SetEnabled(false);
}

void Tfrmmain::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Centred on the desktop when it first appears.
  if (QScreen* s = screen(); s != nullptr && !centred_) {
    centred_ = true;
    move(s->availableGeometry().center() - rect().center());
  }
}

void Tfrmmain::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  // Every time the window becomes active, the focus goes back to the input pane.
  if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tfrmmain::FormActivate() {
  // The check covers activation before FormCreate has made the editors.
  if (InputEditor != nullptr) InputEditor->setFocus();
}

// ---------------------------------------------------------------------------------
// Options

void Tfrmmain::OptionsToControls() {
  TLzFmtOpt& o = *GlobalFmtOpt;
  // A stored value that has no radio item leaves its group with nothing checked (see
  // SetItemIndex).
  rg_lfc->SetItemIndex(o.lfc);
  rg_alignstyle->SetItemIndex(o.alignstyle);
  rg_alignoption->SetItemIndex(o.alignoption);
  rg_db->SetItemIndex(o.database);
  rg_output->SetItemIndex(o.outputfmt);
  cbKeywordsCase->setCurrentIndex(o.keywordcs);
  cbIdentifiersCase->setCurrentIndex(o.identifiercs);
  cbFunctionsCase->setCurrentIndex(o.functionnamecs);
  ckAndOrUnderWhereClause->setChecked(o.andorwhere);
  edvarname->setText(Wide(o.outputvarname));
  // Only cpmugly checks the box; any other stored mode shows as unchecked and becomes cpmnone on
  // the next click.
  cbCompactMode->setChecked(o.compactmode == cpmugly);
  edmaxlengthperline->setText(QString::number(o.maxlengthperline));
  cbRemoveLinebreakBeforeParse->setChecked(o.removelinebreakbeforeparse);
  cbTrimQuotedCharOfEachLine->setChecked(o.trimquotedcharofeachLine);
  // The edit shows just the one stored quote character.
  edQuotedCharOfEachLine->setText(QString(QChar(o.quotedcharofeachLine)));
  cbUseTab->setChecked(o.usetab);
  edtabsize->setText(QString::number(o.tabsize));
  // The preview command always starts disabled.
  actprevhtml->setEnabled(false);
}

void Tfrmmain::ShowDatabaseStatus() {
  static const char* const texts[] = {"Database: MSSQL", "Database: Oracle", "Database: MySQL",
                                      "Database: access", "Database: Generic"};
  const int db = GlobalFmtOpt->database;
  // Indices 0 to 4 follow the order of the rg_db items; any other value leaves the panel text as
  // it was.
  if (db >= 0 && db <= 4) StatusPanel(1)->setText(QString::fromLatin1(texts[db]));
}

void Tfrmmain::tsFormatOptionShow() {
  // These calls set the enabled state of the dependent edits from their checkboxes, since
  // setChecked does not run the clicked handlers. Each call also marks the options changed, so
  // showing this tab makes closing the window save them.
  cbTrimQuotedCharOfEachLineClick();
  cbCompactModeClick();
  cbUseTabClick();
}

void Tfrmmain::btnsaveClick() {
  // Nothing is written when no change is pending.
  if (!OptionsChanged) return;
  GlobalFmtOpt->SaveToIni();
  OptionsChanged = false;
}

void Tfrmmain::cbKeywordsCaseChange() {
  const int i = cbKeywordsCase->currentIndex();
  // -1 means the combo has no current item. An unchanged value returns early, so filling the combo
  // at start-up does not count as a change.
  if (i < 0 || i == GlobalFmtOpt->keywordcs) return;
  GlobalFmtOpt->Setkeywordcs(static_cast<uint8_t>(i));
  OptionsChanged = true;
}

void Tfrmmain::cbIdentifiersCaseChange() {
  const int i = cbIdentifiersCase->currentIndex();
  if (i < 0 || i == GlobalFmtOpt->identifiercs) return;
  GlobalFmtOpt->Setidentifiercs(static_cast<uint8_t>(i));
  OptionsChanged = true;
}

void Tfrmmain::cbFunctionsCaseChange() {
  const int i = cbFunctionsCase->currentIndex();
  if (i < 0 || i == GlobalFmtOpt->functionnamecs) return;
  GlobalFmtOpt->Setfunctionnamecs(static_cast<uint8_t>(i));
  OptionsChanged = true;
}

void Tfrmmain::rg_lfcClick() {
  const int i = rg_lfc->ItemIndex();
  if (i < 0 || i == GlobalFmtOpt->lfc) return;
  // The same index goes into the general and the column-definition setting, so a single group sets
  // both, and DeriveAlignments runs after both setters.
  GlobalFmtOpt->Setlfc(static_cast<uint8_t>(i));
  GlobalFmtOpt->SetColumnDefLfc(static_cast<uint8_t>(i));
  GlobalFmtOpt->DeriveAlignments();
  OptionsChanged = true;
}

void Tfrmmain::rg_alignstyleClick() {
  const int i = rg_alignstyle->ItemIndex();
  if (i < 0 || i == GlobalFmtOpt->alignstyle) return;
  GlobalFmtOpt->Setalignstyle(static_cast<uint8_t>(i));
  GlobalFmtOpt->SetColumnDefListStyle(static_cast<uint8_t>(i));
  GlobalFmtOpt->DeriveListStyles();
  OptionsChanged = true;
}

void Tfrmmain::rg_alignoptionClick() {
  const int i = rg_alignoption->ItemIndex();
  if (i < 0 || i == GlobalFmtOpt->alignoption) return;
  GlobalFmtOpt->Setalignoption(static_cast<uint8_t>(i));
  GlobalFmtOpt->SetColumnDefAlign(static_cast<uint8_t>(i));
  GlobalFmtOpt->DeriveAlignments();
  OptionsChanged = true;
}

void Tfrmmain::rg_dbClick() {
  const int i = rg_db->ItemIndex();
  // The status panel is refreshed even when the value did not change.
  if (i >= 0 && i != GlobalFmtOpt->database) {
    GlobalFmtOpt->Setdatabase(static_cast<uint8_t>(i));
    OptionsChanged = true;
    // The panes are coloured by the lexer of the chosen dialect.
    if (InputHighlighter != nullptr) InputHighlighter->Recolour();
    if (OutputHighlighter != nullptr) OutputHighlighter->Recolour();
  }
  ShowDatabaseStatus();
}

void Tfrmmain::rg_outputClick() {
  const int i = rg_output->ItemIndex();
  if (i < 0 || i == GlobalFmtOpt->outputfmt) return;
  GlobalFmtOpt->Setoutputfmt(static_cast<uint8_t>(i));
  OptionsChanged = true;
}

void Tfrmmain::edvarnameChange() {
  // Every edit stores the whole text and marks a change, including the setText calls made when the
  // controls are filled.
  GlobalFmtOpt->Setoutputvarname(edvarname->text().toStdU16String());
  OptionsChanged = true;
}

void Tfrmmain::ckAndOrUnderWhereClauseClick() {
  GlobalFmtOpt->Setandorwhere(ckAndOrUnderWhereClause->isChecked());
  OptionsChanged = true;
}

void Tfrmmain::cbRemoveLinebreakBeforeParseClick() {
  GlobalFmtOpt->Setremovelinebreakbeforeparse(cbRemoveLinebreakBeforeParse->isChecked());
  OptionsChanged = true;
}

void Tfrmmain::cbTrimQuotedCharOfEachLineClick() {
  GlobalFmtOpt->SettrimquotedcharofeachLine(cbTrimQuotedCharOfEachLine->isChecked());
  edQuotedCharOfEachLine->setEnabled(cbTrimQuotedCharOfEachLine->isChecked());
  OptionsChanged = true;
}

void Tfrmmain::edQuotedCharOfEachLineChange() {
  const QString t = edQuotedCharOfEachLine->text();
  // Only the first character is kept, so "ab" stores 'a'; an empty edit keeps the previous
  // character.
  if (!t.isEmpty()) GlobalFmtOpt->SetquotedcharofeachLine(t[0].unicode());
  OptionsChanged = true;
}

void Tfrmmain::cbCompactModeClick() {
  GlobalFmtOpt->Setcompactmode(cbCompactMode->isChecked() ? cpmugly : cpmnone);
  edmaxlengthperline->setEnabled(cbCompactMode->isChecked());
  OptionsChanged = true;
}

void Tfrmmain::edmaxlengthperlineChange() {
  // Text that is not a number, such as an edit emptied while typing, stores 80.
  GlobalFmtOpt->Setmaxlengthperline(IntOrDefault(edmaxlengthperline->text(), 80));
  OptionsChanged = true;
}

void Tfrmmain::cbUseTabClick() {
  GlobalFmtOpt->Setusetab(cbUseTab->isChecked());
  edtabsize->setEnabled(cbUseTab->isChecked());
  OptionsChanged = true;
}

void Tfrmmain::edtabsizeChange() {
  // Text that is not a number stores 2.
  GlobalFmtOpt->Settabsize(IntOrDefault(edtabsize->text(), 2));
  OptionsChanged = true;
}

// ---------------------------------------------------------------------------------
// Small commands

QsciScintilla* Tfrmmain::EditTarget() const {
  // Tab 0 edits the input pane; both the output tab and the options tab edit the output pane.
  return PageControl1->currentIndex() == 0 ? InputEditor : OutputEditor;
}

void Tfrmmain::EditCut1Execute() { EditTarget()->cut(); }
void Tfrmmain::EditCopy1Execute() { EditTarget()->copy(); }
void Tfrmmain::EditPaste1Execute() { EditTarget()->paste(); }
void Tfrmmain::EditSelectAll1Execute() { EditTarget()->selectAll(); }

void Tfrmmain::acbatchconvertExecute() { frmbatchconvert->exec(); }

// The monitor's StateChanged signal updates the check mark, status panel 0 and the input pane.
void Tfrmmain::acmonitorclipboardExecute() { ClipboardMonitor->acmonitorclipboardExecute(); }

void Tfrmmain::About1Click() { FrmAboutBox->exec(); }

void Tfrmmain::ShowMessage(QMessageBox::Icon Icon, const QString& Text) {
  // With no hook set, the message is dropped.
  if (OnMessage) OnMessage(Icon, Text);
}

// A command that fails shows why in an error box; the rest of it is skipped.
void Tfrmmain::RunGuarded(const std::function<void()>& Command) {
  try {
    Command();
  } catch (const Exception& e) {
    ShowMessage(QMessageBox::Critical, QString::fromStdU16String(e.Message()));
  } catch (const std::exception& e) {
    ShowMessage(QMessageBox::Critical, QString::fromUtf8(e.what()));
  }
}

}  // namespace qs
