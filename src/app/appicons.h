// Icons of the main window's actions: the desktop theme's icon under its freedesktop name,
// else a small icon drawn here (or the style's own where it fits), so that every action
// shows what it does under any theme or none.
#pragma once

#include <QIcon>

class QStyle;

namespace qs {

enum class TActionIcon {
  BatchConvert,
  PrettyPrint,
  MonitorClipboard,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Export,
  ExportHtml,
  ExportRtf,
  Preview,
  Exit,
  HelpContents,
  About,
};

// The icon's name in the desktop theme, e.g. "edit-paste".
const char* ThemeIconName(TActionIcon Kind);
// The theme's icon of that name, else the fallback.
QIcon ActionIcon(TActionIcon Kind, const QStyle* Style);

}  // namespace qs
