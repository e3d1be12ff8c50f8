// The clipboard monitor: while it is on, every change of the clipboard that carries text is
// formatted with the current options, and the formatted text replaces it when it parsed and
// printed without errors. The main window owns one monitor, switches it with its
// "Monitor Clipboard" command and shows what the monitor reports through its signals.
#pragma once

#include <QObject>
#include <QString>

class QClipboard;
class QLocale;
class QTime;

namespace qs {

class TClipboardMonitor : public QObject {
  Q_OBJECT

public:
  // Watches the application's clipboard unless another is given.
  explicit TClipboardMonitor(QObject* parent = nullptr, QClipboard* clipboard = nullptr);
  ~TClipboardMonitor() override;

  bool Enabled() const { return enabled_; }
  // "Clipboard monitor: Enabled" or "Clipboard monitor: Disabled".
  static QString StatusText(bool Enabled);
  // The text read at the last change; empty after start-up.
  const QString& ClipboardText() const { return clipboardText_; }

  // SQL formatted by one facade request with GlobalFmtOpt; false (and Formatted left
  // alone) when the text is empty, did not parse and print without errors, or the
  // formatted text lost or changed one of its tokens (Problem then says which).
  static bool FormatSql(const QString& Text, QString& Formatted, QString* Problem = nullptr);
  // Time in the locale's long time format, without the time zone that Qt's long format
  // adds: "15:04:05", "3:04:05 PM".
  static QString LongTimeText(const QLocale& Locale, const QTime& Time);

public slots:
  // Switches the monitor on or off and emits StateChanged.
  void acmonitorclipboardExecute();
  void SetEnabled(bool On);
  // What one clipboard change does; runs on the clipboard's change signal while on.
  void DrawClipboard();

signals:
  // The window updates its check mark and status panel 0, and empties its input pane when
  // the monitor comes on.
  void StateChanged(bool Enabled);
  // One line per clipboard change, for the input pane.
  void Notification(const QString& Line);
  // An exception ended the handling of a change.
  void Failed(const QString& Message);

private:
  void FormatClipboardText();

  QClipboard* clipboard_;
  bool enabled_ = false;
  bool busy_ = false;
  bool echoSeen_ = false;
  QString clipboardText_;
  // Why the last change was not formatted although it printed; empty otherwise.
  QString problem_;
  // The last text this monitor wrote, so that its own change is not formatted again.
  QString written_;
};

}  // namespace qs
