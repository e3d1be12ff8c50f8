// The clipboard monitor on the application's clipboard: formatting a copied statement once,
// leaving other contents alone, and switching on and off.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include "app/clipmonitor.h"
#include "app/outputcheck.h"
#include "nodes/fmtopt.h"
#include "text/widestrings.h"

namespace qs {
namespace {

// Each test starts with the generic database options, restored afterwards, and with an emptied
// application clipboard.
class ClipMonitor : public ::testing::Test {
protected:
  void SetUp() override {
    saved = *GlobalFmtOpt;
    GlobalFmtOpt->Setdatabase(dbvGeneric);
    clipboard = QGuiApplication::clipboard();
    clipboard->clear();
  }
  void TearDown() override { *GlobalFmtOpt = saved; }

  // Counts the clipboard's changes and the monitor's lines from the moment it is made.
  struct Watch {
    Watch(QClipboard* c, TClipboardMonitor* m) {
      // The context object is the receiver, so both connections end when the Watch is destroyed.
      QObject::connect(c, &QClipboard::dataChanged, &context, [this] { ++changes; });
      QObject::connect(m, &TClipboardMonitor::Notification, &context,
                       [this](const QString& l) { lines << l; });
    }
    QObject context;  // disconnects both when the watch ends
    int changes = 0;
    QStringList lines;
  };

  TLzFmtOpt saved;
  QClipboard* clipboard = nullptr;
};

// FormatSql reflects whatever options are set at the time of the call, and its output uses CR LF
// line ends. On input that does not parse, or on empty input, it returns false and leaves out
// unchanged.
TEST_F(ClipMonitor, FormatSqlUsesTheCurrentOptions) {
  QString out;
  ASSERT_TRUE(TClipboardMonitor::FormatSql(QStringLiteral("select a,b from t"), out));
  EXPECT_TRUE(out.startsWith(QStringLiteral("SELECT a,\r\n"))) << out.toStdString();
  EXPECT_TRUE(out.endsWith(QStringLiteral("\r\n")));
  GlobalFmtOpt->Setkeywordcs(csLowercase);
  ASSERT_TRUE(TClipboardMonitor::FormatSql(QStringLiteral("SELECT a FROM t"), out));
  EXPECT_TRUE(out.startsWith(QStringLiteral("select a"))) << out.toStdString();

  out = QStringLiteral("untouched");
  EXPECT_FALSE(TClipboardMonitor::FormatSql(QStringLiteral("select from where"), out));
  EXPECT_FALSE(TClipboardMonitor::FormatSql(QString(), out));
  EXPECT_EQ(out, QStringLiteral("untouched"));
}

TEST_F(ClipMonitor, CopiedStatementIsFormattedOnceAndAnnounced) {
  TClipboardMonitor monitor;
  QList<bool> states;
  QObject::connect(&monitor, &TClipboardMonitor::StateChanged,
                   [&](bool on) { states << on; });
  // Switching on through the action emits StateChanged(true) once.
  monitor.acmonitorclipboardExecute();
  ASSERT_TRUE(monitor.Enabled());
  EXPECT_EQ(states, QList<bool>{true});

  Watch w(clipboard, &monitor);
  clipboard->setText(QStringLiteral("select a,b from t"));
  // processEvents runs any queued handling of the copy before the checks.
  QCoreApplication::processEvents();
  EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral("SELECT a,\r\n")));
  // ClipboardText keeps the user's text from before formatting.
  EXPECT_EQ(monitor.ClipboardText(), QStringLiteral("select a,b from t"));
  // The user's copy and the monitor's one write, and nothing after it.
  EXPECT_EQ(w.changes, 2);
  ASSERT_EQ(w.lines.count(), 1);
  const QString line = w.lines.at(0);
  EXPECT_TRUE(line.startsWith(QStringLiteral("Clipboard nofitication:")));
  EXPECT_TRUE(line.endsWith(QStringLiteral(" <Processed>"))) << line.toStdString();

  // Copying the formatted text again is a user's copy like any other.
  const QString formatted = clipboard->text();
  clipboard->setText(formatted);
  EXPECT_EQ(w.lines.count(), 2);
  EXPECT_EQ(clipboard->text(), formatted);
}

TEST_F(ClipMonitor, OtherContentsAndFailuresLeaveTheClipboardAlone) {
  TClipboardMonitor monitor;
  monitor.SetEnabled(true);
  Watch w(clipboard, &monitor);

  // setMimeData takes ownership of the QMimeData, so it is not deleted here.
  auto* image = new QMimeData;
  image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  clipboard->setMimeData(image);
  ASSERT_EQ(w.lines.count(), 1);
  // Contents without text get a "No TEXT To Paste" line and stay on the clipboard unchanged.
  EXPECT_TRUE(w.lines.at(0).endsWith(QStringLiteral(" <No TEXT To Paste>")));
  EXPECT_TRUE(clipboard->mimeData()->hasFormat(QStringLiteral("image/png")));

  // A text with syntax errors stays as it was, yet counts as processed.
  clipboard->setText(QStringLiteral("select from where"));
  ASSERT_EQ(w.lines.count(), 2);
  EXPECT_TRUE(w.lines.at(1).endsWith(QStringLiteral(" <Processed>")));
  EXPECT_EQ(clipboard->text(), QStringLiteral("select from where"));
  // Only the test's two setters changed the clipboard; the monitor wrote nothing.
  EXPECT_EQ(w.changes, 2);
}

TEST_F(ClipMonitor, FormattedTextThatLosesATokenLeavesTheClipboardAsItWas) {
  // A printer that drops the column b: the clipboard keeps the user's text, and the pane
  // says why under the change's own line.
  BeforeTokenCheck = [](TTntStringList& Formatted) {
    std::u16string text = Formatted.GetTextStr();
    text.erase(text.find(u'b'), 1);
    Formatted.SetTextStr(text);
  };
  TClipboardMonitor monitor;
  monitor.SetEnabled(true);
  Watch w(clipboard, &monitor);
  clipboard->setText(QStringLiteral("select a,b from t"));
  QCoreApplication::processEvents();
  QString out = QStringLiteral("untouched"), problem;
  const bool formatted =
      TClipboardMonitor::FormatSql(QStringLiteral("select a,b from t"), out, &problem);
  // Reset before any assertion, so that an ASSERT that ends the test early cannot leave the hook
  // set for later tests.
  BeforeTokenCheck = nullptr;

  EXPECT_EQ(clipboard->text(), QStringLiteral("select a,b from t"));
  EXPECT_EQ(w.changes, 1);
  ASSERT_EQ(w.lines.count(), 2);
  EXPECT_TRUE(w.lines.at(0).endsWith(QStringLiteral(" <Processed>")));
  EXPECT_TRUE(w.lines.at(1).startsWith(
      QStringLiteral("Clipboard left unchanged. Formatted SQL is not the same as input: ")))
      << w.lines.at(1).toStdString();
  EXPECT_FALSE(formatted);
  EXPECT_EQ(out, QStringLiteral("untouched"));
  // The problem text equals the pane's line minus its 26-character prefix "Clipboard left
  // unchanged. ".
  EXPECT_EQ(problem, w.lines.at(1).mid(26));
}

// Twenty-four-hour locales give hh:mm:ss. A twelve-hour locale keeps its own form, and no time
// zone name is added in either case.
TEST(ClipMonitorTime, NotificationTimeIsTheLongTimeWithoutAZone) {
  const QTime t(15, 4, 5);
  const struct {
    const char* Locale;
    const char* Text;
  } cases[] = {{"C", "15:04:05"}, {"de_DE", "15:04:05"}, {"zh_CN", "15:04:05"}};
  for (const auto& c : cases)
    EXPECT_EQ(TClipboardMonitor::LongTimeText(QLocale(QString::fromLatin1(c.Locale)), t),
              QString::fromLatin1(c.Text))
        << c.Locale;
  // Twelve-hour locales keep their day-half marker.
  const QString us = TClipboardMonitor::LongTimeText(QLocale(QStringLiteral("en_US")), t);
  EXPECT_TRUE(us.startsWith(QStringLiteral("3:04:05"))) << us.toStdString();
  EXPECT_FALSE(us.contains(QStringLiteral("UTC")) || us.contains(QStringLiteral("GMT")))
      << us.toStdString();
}

// The monitor starts switched off, and two executions of the action return it to off. While off, a
// copy leaves no line, leaves the clipboard as it was and records no ClipboardText.
TEST_F(ClipMonitor, SwitchedOffItWatchesNothing) {
  TClipboardMonitor monitor;
  EXPECT_FALSE(monitor.Enabled());
  EXPECT_EQ(TClipboardMonitor::StatusText(false), QStringLiteral("Clipboard monitor: Disabled"));
  EXPECT_EQ(TClipboardMonitor::StatusText(true), QStringLiteral("Clipboard monitor: Enabled"));
  monitor.acmonitorclipboardExecute();
  monitor.acmonitorclipboardExecute();
  EXPECT_FALSE(monitor.Enabled());
  Watch w(clipboard, &monitor);
  clipboard->setText(QStringLiteral("select a from t"));
  EXPECT_EQ(w.lines.count(), 0);
  EXPECT_EQ(clipboard->text(), QStringLiteral("select a from t"));
  EXPECT_TRUE(monitor.ClipboardText().isEmpty());
}

}  // namespace
}  // namespace qs
