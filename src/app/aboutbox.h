// The modal about box with the product name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qs {

class TFrmAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TFrmAboutBox(QWidget* Parent = nullptr);

  QLabel* IcoProgram = nullptr;
  QLabel* LblNameHighlight = nullptr;
  QLabel* LblNameShadow = nullptr;
  QLabel* LblProductName = nullptr;
  QLabel* LblVersion = nullptr;
  QPushButton* OKButton = nullptr;

  // Sets the name and version captions; runs each time the box is shown.
  void FormShow();

protected:
  void showEvent(QShowEvent* Event) override;
};

}  // namespace qs
