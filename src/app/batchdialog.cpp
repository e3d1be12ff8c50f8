/*
 * Builds the batch-conversion dialog in code and turns its choices into one TFileConverter run.
 * Every source and mode radio button leads to UpdateControls, which enables either the file
 * chooser or the directory controls, and enables the extension box unless Overwrite is chosen. The
 * files picked in the chooser are kept in chosenFiles_ and shown in edfiles. btnConvertClick
 * copies the choices into a fresh converter and into the shared BatchSettings, then runs it on
 * this thread. It keeps running_ set meanwhile, so Start, Close, Escape and the window's close box
 * are turned away.
 */
#include "batchdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

#include "batchconverter.h"
#include "batchsettings.h"
#include "nodes/fmtopt.h"
#include "platform/apppaths.h"
#include "text/filenames.h"

namespace qs {

namespace {

// Sets the object name and hands back the same pointer, so each member is created, named and
// assigned in one expression.
template <typename W>
W* Named(W* Widget, const char* Name) {
  Widget->setObjectName(QString::fromLatin1(Name));
  return Widget;
}

}  // namespace

Tfrmbatchconvert::Tfrmbatchconvert(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmbatchconvert"));
  setWindowTitle(QStringLiteral("Quillset"));
  setFixedSize(688, 380);

  auto* source = new QGroupBox(QStringLiteral("Convert source:"), this);
  rbconvertfile = Named(new QRadioButton(QStringLiteral("Files"), source), "rbconvertfile");
  rbconvertdir = Named(new QRadioButton(QStringLiteral("Directory"), source), "rbconvertdir");
  // Files is the starting source, so the constructor's UpdateControls opens in file mode.
  rbconvertfile->setChecked(true);
  auto* sourceLayout = new QHBoxLayout(source);
  sourceLayout->addWidget(rbconvertfile);
  sourceLayout->addWidget(rbconvertdir);
  sourceLayout->addStretch();

  auto* files = new QGroupBox(QStringLiteral("Convert files:"), this);
  edfiles = Named(new QPlainTextEdit(files), "edfiles");
  // Only a display of chosenFiles_: it stays disabled in both modes, and the run reads the list,
  // not this text.
  edfiles->setReadOnly(true);
  edfiles->setEnabled(false);
  btnSelectfiles = Named(new QPushButton(QStringLiteral("&Browse"), files), "btnSelectfiles");
  auto* filesLayout = new QHBoxLayout(files);
  filesLayout->addWidget(edfiles, 1);
  filesLayout->addWidget(btnSelectfiles, 0, Qt::AlignTop);

  auto* dir = new QGroupBox(QStringLiteral("Convert directory:"), this);
  Eddir = Named(new QLineEdit(dir), "Eddir");
  btndir = Named(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 QStringLiteral("OK"), dir),
                 "btndir");
  cbincludesubdir =
      Named(new QCheckBox(QStringLiteral("Include sub directory"), dir), "cbincludesubdir");
  // These three share the dir box as parent, so Qt's auto-exclusive radio buttons make them one
  // group, apart from the source and mode groups.
  rbfiletypetxt = Named(new QRadioButton(QStringLiteral(".txt"), dir), "rbfiletypetxt");
  rbfiletypesql = Named(new QRadioButton(QStringLiteral(".sql"), dir), "rbfiletypesql");
  rbfiletypeall = Named(new QRadioButton(QStringLiteral("All files"), dir), "rbfiletypeall");
  rbfiletypeall->setChecked(true);
  auto* dirLayout = new QGridLayout(dir);
  dirLayout->addWidget(Eddir, 0, 0, 1, 4);
  dirLayout->addWidget(btndir, 0, 4);
  dirLayout->addWidget(cbincludesubdir, 1, 0, 1, 5);
  dirLayout->addWidget(new QLabel(QStringLiteral("Supported file type:"), dir), 2, 0);
  dirLayout->addWidget(rbfiletypetxt, 2, 1);
  dirLayout->addWidget(rbfiletypesql, 2, 2);
  dirLayout->addWidget(rbfiletypeall, 2, 3);

  auto* options = new QGroupBox(QStringLiteral("Fiile options:"), this);
  rbInplace = Named(new QRadioButton(QStringLiteral("Overwrite"), options), "rbInplace");
  rbInplacewithbackup = Named(new QRadioButton(QStringLiteral("Inplace with backup"), options),
                              "rbInplacewithbackup");
  rbseperatefile =
      Named(new QRadioButton(QStringLiteral("Seperate Output"), options), "rbseperatefile");
  rbInplacewithbackup->setChecked(true);
  // One extension serves as both the backup and the output extension of a run.
  edfext = Named(new QLineEdit(QStringLiteral("qst"), options), "edfext");
  auto* optionsLayout = new QGridLayout(options);
  optionsLayout->addWidget(rbInplace, 0, 0);
  optionsLayout->addWidget(rbInplacewithbackup, 1, 0);
  optionsLayout->addWidget(rbseperatefile, 2, 0);
  optionsLayout->addWidget(new QLabel(QStringLiteral("File extension:"), options), 3, 0);
  optionsLayout->addWidget(edfext, 3, 1);
  optionsLayout->setRowStretch(4, 1);

  btnConvert = Named(new QPushButton(QStringLiteral("&Start"), this), "btnConvert");
  btnConvert->setDefault(true);
  btnClose = Named(new QPushButton(QStringLiteral("&Close"), this), "btnClose");
  Label3 = Named(new QLabel(QStringLiteral("Converting,please wait"), this), "Label3");
  Label3->setStyleSheet(QStringLiteral("color: red"));
  Label3->hide();

  auto* left = new QVBoxLayout;
  left->addWidget(source);
  left->addWidget(files, 1);
  left->addWidget(dir);
  auto* right = new QVBoxLayout;
  right->addWidget(options, 1);
  right->addWidget(Label3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnConvert);
  buttons->addWidget(btnClose);
  right->addLayout(buttons);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left, 3);
  main->addLayout(right, 2);

  // The file-type buttons and the sub-directory box are not connected, as they change no enabled
  // state.
  for (QRadioButton* rb : {rbconvertfile, rbconvertdir, rbInplace, rbInplacewithbackup,
                           rbseperatefile})
    connect(rb, &QRadioButton::clicked, this, &Tfrmbatchconvert::rbInplaceClick);
  connect(btnSelectfiles, &QPushButton::clicked, this, &Tfrmbatchconvert::btnSelectfilesClick);
  connect(btndir, &QPushButton::clicked, this, &Tfrmbatchconvert::btndirClick);
  connect(btnConvert, &QPushButton::clicked, this, &Tfrmbatchconvert::btnConvertClick);
  // Goes through the reject override, so Close is refused during a run.
  connect(btnClose, &QPushButton::clicked, this, &Tfrmbatchconvert::reject);

  // Can be replaced; btnConvertClick calls it only when it is set.
  OnError = [this](const QString& Message) {
    QMessageBox::critical(this, QStringLiteral("Quillset"), Message);
  };
  UpdateControls();
}

void Tfrmbatchconvert::showEvent(QShowEvent* event) {
  setWindowTitle(QStringLiteral("Quillset"));
  // The dialog is kept between exec calls, so the enabled state is rebuilt on each show and a
  // label left from an earlier run is hidden.
  UpdateControls();
  QDialog::showEvent(event);
}

void Tfrmbatchconvert::UpdateControls() {
  const bool byFiles = rbconvertfile->isChecked();
  btnSelectfiles->setEnabled(byFiles);
  edfiles->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Eddir, btndir, cbincludesubdir,
                                                     rbfiletypetxt, rbfiletypesql,
                                                     rbfiletypeall})
    w->setEnabled(!byFiles);
  // Overwrite makes no backup or output name, so the extension has no use there.
  edfext->setEnabled(!rbInplace->isChecked());
  Label3->hide();
}

void Tfrmbatchconvert::rbInplaceClick() { UpdateControls(); }

// Replaces the earlier choice rather than adding to it.
void Tfrmbatchconvert::SetChosenFiles(const QStringList& Files) {
  chosenFiles_ = Files;
  edfiles->setPlainText(Files.join(QLatin1Char('\n')));
}

void Tfrmbatchconvert::btnSelectfilesClick() {
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  const QStringList filters{QStringLiteral("Text fle(*.txt)"), QStringLiteral("Sql file(*.sql)"),
                            QStringLiteral("All files(*.*)")};
  dialog.setNameFilters(filters);
  // Index 1 preselects the .sql filter.
  dialog.selectNameFilter(filters[1]);
  if (dialog.exec() == QDialog::Accepted) SetChosenFiles(dialog.selectedFiles());
}

void Tfrmbatchconvert::btndirClick() {
  const QString start = QFile::decodeName(ProgramFileName().parent_path().native().c_str());
  // A chooser of existing directories: it offers no creation of new ones.
  const QString chosen = QFileDialog::getExistingDirectory(
      this, QString(), start, QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
  if (!chosen.isEmpty()) Eddir->setText(chosen);
}

void Tfrmbatchconvert::btnConvertClick() {
  // Convert can reach the event loop between files (OnYield repaints by default), so this handler
  // can be entered again while a run is on.
  if (running_) return;
  // With nothing to convert it returns without a message; the files test reads the shown text,
  // which SetChosenFiles keeps in step with chosenFiles_.
  if (rbconvertfile->isChecked() ? edfiles->toPlainText().isEmpty() : Eddir->text().isEmpty())
    return;
  btnConvert->setEnabled(false);
  btnClose->setEnabled(false);
  running_ = true;
  try {
    TFileConverter converter;
    converter.SetDialect(GlobalFmtOpt->database);
    if (rbInplace->isChecked()) {
      converter.BackupMode = bmOverwrite;
    } else {
      converter.BackupMode = rbInplacewithbackup->isChecked() ? bmInplaceWithBackup
                                                              : bmSeparateOutput;
      // An empty box leaves Extension empty, and the settings then fall back to "bak" or "out";
      // with "qst" and backup mode, the backup name of a.sql is a.qst.
      converter.SetExtension(edfext->text().toStdU16String());
    }
    if (rbconvertfile->isChecked()) {
      converter.RecurseType = frFiles;
      for (const QString& name : chosenFiles_) converter.FileList.push_back(name.toStdU16String());
    } else {
      converter.RecurseType = cbincludesubdir->isChecked() ? frDirectoryTree : frDirectory;
      converter.SetFileTypeFilter(rbfiletypetxt->isChecked()   ? u".txt"
                                  : rbfiletypesql->isChecked() ? u".sql"
                                                               : u"all");
      converter.SetDirectory(Eddir->text().toStdU16String());
    }
    // The settings are written before Convert because BatchLog fixes its file name from LogPlace
    // at its first call, and each run replaces the extensions left by the last one.
    TJCFRegistrySettings* settings = BatchSettings();
    settings->BackupExtension = converter.Extension;
    settings->OutputExtension = converter.Extension;
    settings->LogPlace = logProgramFolder;
    settings->LogTimeTaken = true;
    settings->ViewLogAfterRun = true;
    Label3->show();
    converter.Convert();
    Label3->hide();
  } catch (const std::exception& e) {
    running_ = false;
    btnConvert->setEnabled(true);
    btnClose->setEnabled(true);
    if (OnError) OnError(QString::fromUtf8(e.what()));
    return;
  }
  running_ = false;
  btnConvert->setEnabled(true);
  btnClose->setEnabled(true);
}

// Escape also reaches reject in a QDialog, so it too is refused during a run.
void Tfrmbatchconvert::reject() {
  if (running_) return;
  QDialog::reject();
}

void Tfrmbatchconvert::closeEvent(QCloseEvent* event) {
  if (running_) {
    // Ignoring the event keeps the window open until the run returns.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace qs
