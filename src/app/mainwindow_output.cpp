// The "Pretty print" command and its output, the message list, export, preview and help.
#include <algorithm>
#include <chrono>
#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QAction>
#include <QTabWidget>
#include <Qsci/qsciscintilla.h>

#include "app/exporter.h"
#include "app/mainwindow.h"
#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "platform/apppaths.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"
#include "text/filenames.h"
#include "text/widestrings.h"

namespace qs {

namespace {

using TProgramTextOp = bool (TCustomSqlStatement::*)(const std::u16string&, std::u16string&);

// The statement operation that writes a statement in the host language of Format.
TProgramTextOp ProgramTextOp(TOutputFmt Format) {
  // Each host-language format maps to the statement method that writes it; any format not listed
  // gives nullptr, which makes the caller list the errors instead of writing output.
  switch (Format) {
    case ofCsharp: return &TCustomSqlStatement::ToCsharp;
    case ofCsharpSbd: return &TCustomSqlStatement::ToCsharpSbd;
    case ofDelphi: return &TCustomSqlStatement::ToDelphi;
    case ofJava: return &TCustomSqlStatement::ToJava;
    case ofJavaSbf: return &TCustomSqlStatement::ToJavaSbf;
    case ofPhp: return &TCustomSqlStatement::ToPhp;
    case ofVb: return &TCustomSqlStatement::ToVb;
    case ofVc: return &TCustomSqlStatement::ToVc;
    case ofProc: return &TCustomSqlStatement::ToProc;
    case ofProcobol: return &TCustomSqlStatement::ToProcobol;
    case ofHtml: return &TCustomSqlStatement::ToHtml;
    default: return nullptr;
  }
}

QString ElapsedText(std::chrono::steady_clock::time_point Start) {
  // The time since Start is formatted with two decimals; for example 1.234 seconds gives "Escaped
  // time : 1.23 sec", or "1,23" under a locale whose decimal separator is a comma.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  // Fixed with two decimals and the locale's decimal separator, no digit grouping.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("Escaped time : ") + locale.toString(seconds, 'f', 2) +
         QStringLiteral(" sec");
}

// The lines of a list as the pane shows them: joined by line breaks, none after the last.
QString PaneText(const TWideStrings& Lines) {
  // For example, the lines "a", "" and "b" give "a\n\nb"; an empty list gives an empty string.
  QString text;
  for (int32_t i = 0; i < Lines.Count(); ++i) {
    if (i > 0) text += u'\n';
    text += QString::fromStdU16String(Lines.Strings(i));
  }
  return text;
}

}  // namespace

// Parses the input pane with a new facade for the chosen database. It then either pretty prints
// the text (ofSql) or converts each statement into program text, and finally switches the page
// control to index 1. The unique_ptr frees the facade on return.
void Tfrmmain::acsinglecheckExecute() {
  ListView1->clear();
  OutputEditor->clear();

  auto facade = std::make_unique<TVeldaParser>(GlobalFmtOpt->database);
  TVeldaParser* f = facade.get();
  // The lambda keeps f as a raw pointer; the unique_ptr keeps the facade alive until this method
  // returns.
  f->OnParserToken = [f](TComponent* Sender, TSourceToken*& Token, int32_t Vendor) {
    f->HandleTableAfterFrom(Sender, Token, Vendor);
  };
  f->SqlText->SetTextStr(InputEditor->text().toStdU16String());
  StatusPanel(2)->setText(QStringLiteral("processing ... "));
  const auto start = std::chrono::steady_clock::now();
  // Paint the status text; user input waits, so the command cannot start again meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The tab width follows the options only when tabs are used: a tab size of 0 or less becomes 1,
  // and without tabs the width is 2.
  OutputEditor->setTabWidth(GlobalFmtOpt->usetab ? std::max(1, GlobalFmtOpt->tabsize) : 2);

  const TOutputFmt format = GlobalFmtOpt->outputfmt;
  // This stays false on the SQL path, so preview can only be enabled by a successful conversion
  // below.
  bool programTextDone = false;
  if (format == ofSql) {
    const int32_t result = f->PrettyPrint();
    StatusPanel(2)->setText(ElapsedText(start));
    TTntStringList& formatted = *f->FormattedSqlText;
    // With no formatted lines, the output pane stays as it was cleared at the start, but errors
    // are still listed.
    if (formatted.Count() > 0) {
      OutputEditor->clear();
      std::u16string msg;
      if (f->VerifyFormatted(msg) != 0) {
        // Put in front as lines of their own, so that the output's lines stay as they are.
        formatted.Insert(0, msg);
        formatted.Insert(0, u"/* Notice: Formatted SQL is not the same as input */");
      }
      OutputEditor->setText(PaneText(formatted));
    }
    // A nonzero PrettyPrint result means syntax errors; they are listed even when formatted text
    // was shown.
    if (result != 0) ShowSyntaxErrors(ListView1, f->SyntaxErrors, f->ErrorCount);
  } else {
    f->CheckSyntax();
    const TProgramTextOp op = ProgramTextOp(format);
    const std::u16string& varName = GlobalFmtOpt->outputvarname;
    std::u16string accumulated;
    bool ok = op != nullptr;
    // A facade without a statement list counts as having no statements.
    const int32_t count = f->SqlStatements ? f->SqlStatements->Count() : 0;
    // The first conversion that fails stops the loop, and nothing accumulated is shown, so the
    // output is all or nothing.
    for (int32_t i = 0; ok && i < count; ++i) {
      std::u16string text;
      if (!(f->SqlStatements->Items(i)->*op)(varName, text)) {
        ok = false;
        break;
      }
      // Each statement is followed by CR LF twice; two statements A and B give
      // "A\r\n\r\nB\r\n\r\n".
      accumulated += text + u"\r\n\r\n";
    }
    // An input that gave no statement because it could not be read is a failure too.
    if (count == 0 && f->ErrorCount > 0) ok = false;
    StatusPanel(2)->setText(ElapsedText(start));
    if (ok) {
      OutputEditor->setText(QString::fromStdU16String(accumulated));
    } else {
      ListView1->clear();
      ShowSyntaxErrors(ListView1, f->SyntaxErrors, f->ErrorCount);
    }
    programTextDone = ok;
  }
  // Preview needs HTML in the output pane, so every run that is not a successful HTML conversion
  // disables it.
  actprevhtml->setEnabled(format == ofHtml && programTextDone);
  PageControl1->setCurrentIndex(1);
}

// Errors are read 1-based, from entry 1 to Count, capped at High, so a Count of 0 or less lists
// nothing. Each item keeps its index in Qt::UserRole. This window's ErrorPositions is filled
// whatever List is passed, and ListView1DblClick reads it back.
void Tfrmmain::ShowSyntaxErrors(QListWidget* List, const TSyntaxErrorArray& Errors, int32_t Count) {
  // Updates are turned off while the items are added, so the list repaints once.
  List->setUpdatesEnabled(false);
  List->clear();
  const int32_t n = std::clamp(Count, 0, TSyntaxErrorArray::High);
  for (int32_t i = 1; i <= n; ++i) {
    const TSyntaxError& e = Errors[i];
    const std::u16string caption = u"Error token:" + e.TokenText + u"(" +
                                   QString::number(e.Line).toStdU16String() + u"," +
                                   QString::number(e.Column).toStdU16String() +
                                   u")  Expected token: " + e.Hint;
    auto* item = new QListWidgetItem(QString::fromStdU16String(caption), List);
    ErrorPositions[static_cast<size_t>(i)] = {e.Line, e.Column};
    item->setData(Qt::UserRole, i);
  }
  List->setUpdatesEnabled(true);
}

// Moves the input pane's cursor to the error of the selected item through its stored index; items
// whose index is not within 1 to High are ignored.
void Tfrmmain::ListView1DblClick() {
  QListWidgetItem* item = ListView1->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  bool ok = false;
  const int i = item->data(Qt::UserRole).toInt(&ok);
  if (!ok || i < 1 || i > TSyntaxErrorArray::High) return;
  const TErrorPosition& p = ErrorPositions[static_cast<size_t>(i)];
  // Messages carry line 0 and the end of input line -1: they have no place to go to.
  if (p.Line < 1) return;
  const int line = std::min(p.Line - 1, std::max(0, InputEditor->lines() - 1));
  InputEditor->setCursorPosition(line, std::max(p.Column, 1) - 1);
  InputEditor->setFocus();
}

// ---------------------------------------------------------------------------------
// Export, preview and help

void Tfrmmain::ActExportToHtmlExecute() { ExportOutput(ekHtml); }

void Tfrmmain::ActExportToRtfExecute() { ExportOutput(ekRtf); }

// Asks OnSaveFileName for a name, starting in the program's folder; an empty output pane, a
// missing hook or an empty name ends the export without writing. Any Kind other than ekRtf is
// exported as HTML.
void Tfrmmain::ExportOutput(int Kind) {
  if (OutputEditor->text().isEmpty()) {
    ShowMessage(QMessageBox::Warning, QStringLiteral("No beautified SQL to Export!"));
    return;
  }
  const QString filter = Kind == ekRtf ? QStringLiteral("Rich Text Format Documents (*.rtf)")
                                       : QStringLiteral("HTML Documents (*.htm *.html)");
  const QString folder = QString::fromStdU16String(PathToWide(ProgramFileName().parent_path()));
  QString name = OnSaveFileName ? OnSaveFileName(filter, folder) : QString();
  if (name.isEmpty()) return;
  // A name without an extension gets the kind's; any extension, even a bare dot, stays.
  if (!QFileInfo(name).fileName().contains(u'.')) {
    // Only the file name is checked, so "out.d/report" still gets ".rtf" or ".html".
    name += Kind == ekRtf ? QStringLiteral(".rtf") : QStringLiteral(".html");
  }
  ExportColouredFile(Kind == ekRtf ? ekRtf : ekHtml, OutputEditor->text().toStdU16String(),
                     GlobalFmtOpt->database, u"Source file exported to file",
                     WideToPath(name.toStdU16String()));
  // The message names the final file name, including any extension added above.
  ShowMessage(QMessageBox::Information, QStringLiteral("Export file successfully:\r\n\r\n") + name);
}

// Writes the output pane's text to the page SideFilePath gives for a fixed name, so every preview
// uses the same file, then opens it only when OnOpenDocument is set.
void Tfrmmain::actprevhtmlExecute() {
  const std::filesystem::path page = SideFilePath("~sqltohtml.html");
  WritePreviewPage(OutputEditor->text().toStdU16String(), page);
  if (OnOpenDocument) OnOpenDocument(QString::fromStdU16String(PathToWide(page)));
}

// Opens index.htm from the program's folder. A missing file, or a std::exception from the handler,
// shows an error instead; without a handler nothing opens.
void Tfrmmain::Context1Click() {
  const QString path = QString::fromStdU16String(
      PathToWide(ProgramFileName().parent_path() / "index.htm"));
  if (!QFileInfo::exists(path)) {
    ShowMessage(QMessageBox::Critical, path + QStringLiteral(" not found"));
    return;
  }
  try {
    if (OnOpenDocument) OnOpenDocument(path);
  } catch (const std::exception&) {
    ShowMessage(QMessageBox::Critical, QStringLiteral("Can not open ") + path);
  }
}

}  // namespace qs
