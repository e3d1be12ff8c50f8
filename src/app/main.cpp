// The desktop application: the main window, which makes the batch dialog and the about box;
// closing it ends the program. No command-line arguments are read.
#include <QApplication>
#include <clocale>

#include "app/mainwindow.h"

int main(int argc, char** argv) {
  // The locale's code set is the system code page of the library.
  std::setlocale(LC_ALL, "");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillset"));
  qs::Tfrmmain window;
  window.show();
  return QApplication::exec();
}
