/*
 * Builds a fixed-size modal dialog whose widgets sit at absolute positions on a sunken panel. The
 * constructor creates the widgets and connects OK to accept. Each showEvent first fills the
 * captions through FormShow, then centres the dialog on its screen before the base class shows it.
 */
#include "app/aboutbox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace qs {

namespace {

// The three title copies differ only in colour and position, so they share font, bold weight,
// pixel size and a 220 by 32 box and line up exactly apart from their offset.
QLabel* TitleLabel(QWidget* Parent, const QColor& Colour, int X, int Y) {
  auto* l = new QLabel(Parent);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(24);
  f.setBold(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Colour);
  l->setPalette(p);
  l->setGeometry(X, Y, 220, 32);
  return l;
}

}  // namespace

TFrmAboutBox::TFrmAboutBox(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("FrmAboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setModal(true);
  setFixedSize(315, 200);

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(8, 8, 299, 145);

  IcoProgram = new QLabel(panel);
  IcoProgram->setGeometry(8, 8, 32, 32);
  IcoProgram->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));

  // The title is three labels: a white highlight up and left, a grey shadow down and
  // right, and the navy name on top.
  LblNameHighlight = TitleLabel(panel, Qt::white, 55, 19);
  LblNameShadow = TitleLabel(panel, Qt::gray, 57, 21);
  // Created last, so it paints over the other two siblings, one pixel off each.
  LblProductName = TitleLabel(panel, QColor(0, 0, 128), 56, 20);

  LblVersion = new QLabel(panel);
  QFont bold = LblVersion->font();
  bold.setBold(true);
  LblVersion->setFont(bold);
  LblVersion->setGeometry(56, 80, 200, 20);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  OKButton->setGeometry(120, 163, 75, 25);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmAboutBox::FormShow() {
  LblProductName->setText(QStringLiteral("Quillset"));
  LblNameShadow->setText(QStringLiteral("Quillset"));
  LblNameHighlight->setText(QStringLiteral("Quillset"));
  LblVersion->setText(QStringLiteral("Ver2.3.2"));
}

void TFrmAboutBox::showEvent(QShowEvent* Event) {
  FormShow();
  // Centred on the screen, not on the window that opened it.
  if (QScreen* s = screen()) {
    // A rectangle of the dialog's size is centred on the screen's available area. For example, 315
    // by 200 on a 1920 by 1040 area at the origin puts the top left at (802, 420).
    QRect r(QPoint(0, 0), size());
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
  }
  QDialog::showEvent(Event);
}

}  // namespace qs
