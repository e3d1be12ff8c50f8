// The modal batch-conversion dialog. The main window makes one at start-up and shows it
// with exec() from its "Batch convert" command; the dialog keeps its choices between runs.
// A run uses the dialect of GlobalFmtOpt at the moment "Start" is pressed.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qs {

class Tfrmbatchconvert : public QDialog {
  Q_OBJECT

public:
  explicit Tfrmbatchconvert(QWidget* parent = nullptr);

  QRadioButton* rbconvertfile;
  QRadioButton* rbconvertdir;
  QPlainTextEdit* edfiles;
  QPushButton* btnSelectfiles;
  QLineEdit* Eddir;
  QPushButton* btndir;
  QCheckBox* cbincludesubdir;
  QRadioButton* rbfiletypetxt;
  QRadioButton* rbfiletypesql;
  QRadioButton* rbfiletypeall;
  QRadioButton* rbInplace;
  QRadioButton* rbInplacewithbackup;
  QRadioButton* rbseperatefile;
  QLineEdit* edfext;
  QPushButton* btnConvert;
  QPushButton* btnClose;
  QLabel* Label3;

  // Shows an exception that ended a run; by default in a message box.
  std::function<void(const QString& Message)> OnError;

  void UpdateControls();
  // The files a confirmed file chooser returned; btnSelectfilesClick ends here.
  void SetChosenFiles(const QStringList& Files);
  const QStringList& ChosenFiles() const { return chosenFiles_; }
  bool Running() const { return running_; }

public slots:
  void rbInplaceClick();
  void btnSelectfilesClick();
  void btndirClick();
  void btnConvertClick();
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QStringList chosenFiles_;
  bool running_ = false;
};

}  // namespace qs
