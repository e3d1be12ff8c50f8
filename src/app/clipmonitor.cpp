#include "clipmonitor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QTime>
#include <exception>

#include "app/outputcheck.h"
#include "facade/veldaparser.h"
#include "nodes/fmtopt.h"
#include "text/widestrings.h"

namespace qs {

TClipboardMonitor::TClipboardMonitor(QObject* parent, QClipboard* clipboard)
    : QObject(parent), clipboard_(clipboard ? clipboard : QGuiApplication::clipboard()) {}

// Leaves the clipboard quietly: whoever listens to StateChanged may be going away too.
TClipboardMonitor::~TClipboardMonitor() {
  if (enabled_ && clipboard_ != nullptr)
    disconnect(clipboard_, &QClipboard::dataChanged, this, &TClipboardMonitor::DrawClipboard);
}

QString TClipboardMonitor::StatusText(bool Enabled) {
  return Enabled ? QStringLiteral("Clipboard monitor: Enabled")
                 : QStringLiteral("Clipboard monitor: Disabled");
}

QString TClipboardMonitor::LongTimeText(const QLocale& Locale, const QTime& Time) {
  // Drop the zone letters outside quoted literals, then the brackets or blanks they leave.
  const QString format = Locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u't') kept += c;
  }
  kept.replace(QStringLiteral("()"), QString());
  return Locale.toString(Time, kept.simplified());
}

void TClipboardMonitor::acmonitorclipboardExecute() { SetEnabled(!enabled_); }

void TClipboardMonitor::SetEnabled(bool On) {
  if (On == enabled_ || clipboard_ == nullptr) return;
  enabled_ = On;
  if (On) {
    connect(clipboard_, &QClipboard::dataChanged, this, &TClipboardMonitor::DrawClipboard);
  } else {
    disconnect(clipboard_, &QClipboard::dataChanged, this, &TClipboardMonitor::DrawClipboard);
  }
  emit StateChanged(On);
}

bool TClipboardMonitor::FormatSql(const QString& Text, QString& Formatted, QString* Problem) {
  if (Text.isEmpty()) return false;
  TVeldaParser facade(static_cast<TDbVendor>(GlobalFmtOpt->database));
  TVeldaParser* f = &facade;
  facade.OnParserToken = [f](TComponent* Sender, TSourceToken*& Token, int32_t Vendor) {
    f->HandleTableAfterFrom(Sender, Token, Vendor);
  };
  facade.SqlText->SetTextStr(Text.toStdU16String());
  if (facade.Parse() != 0 || facade.PrettyPrint() != 0) return false;
  std::u16string message;
  if (CheckFormattedTokens(facade, message) != 0) {
    if (Problem != nullptr)
      *Problem = QStringLiteral("Formatted SQL is not the same as input: ") +
                 QString::fromStdU16String(message);
    return false;
  }
  Formatted = QString::fromStdU16String(facade.FormattedSqlText->TextWithLineEnds());
  return true;
}

void TClipboardMonitor::FormatClipboardText() {
  QString formatted;
  if (!FormatSql(clipboardText_, formatted, &problem_)) return;
  written_ = formatted;
  echoSeen_ = false;
  clipboard_->setText(formatted);
  // Delivered at once: there is no later echo to wait for.
  if (echoSeen_) written_ = QString();
}

void TClipboardMonitor::DrawClipboard() {
  // Writing the result changes the clipboard again: that change, whether it arrives at
  // once or later, is our own and is not formatted again.
  if (busy_) {
    echoSeen_ = true;
    return;
  }
  if (!enabled_) return;
  const QMimeData* data = clipboard_->mimeData();
  const bool hasText = data != nullptr && data->hasText();
  if (hasText && !written_.isNull() && clipboard_->text() == written_) {
    written_ = QString();
    return;
  }
  busy_ = true;
  problem_.clear();
  QString status;
  try {
    if (hasText) {
      clipboardText_ = clipboard_->text();
      FormatClipboardText();
      status = QStringLiteral("<Processed>");
    } else {
      status = QStringLiteral("<No TEXT To Paste>");
    }
  } catch (const std::exception& e) {
    busy_ = false;
    emit Failed(QString::fromUtf8(e.what()));
    return;
  }
  busy_ = false;
  emit Notification(QStringLiteral("Clipboard nofitication:") +
                    LongTimeText(QLocale::system(), QTime::currentTime()) +
                    QStringLiteral(" ") + status);
  // Why the clipboard kept its text, when formatting would have lost part of it.
  if (!problem_.isEmpty())
    emit Notification(QStringLiteral("Clipboard left unchanged. ") + problem_);
}

}  // namespace qs
