/*
 * Supplies an icon for each action. ActionIcon asks the desktop theme for the name that
 * ThemeIconName gives, and only when the theme lacks it does it use Fallback. Fallback paints most
 * kinds itself and takes help and about from the given style. Every draw routine works in a
 * 24-unit square, and Painted renders one routine at six pixel sizes with the painter scaled, so
 * one drawing serves every size. The helpers Page, TextLines, Arrow and Clipboard each set their
 * own pen and brush, so the draw routines stack them back to front.
 */
#include "appicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>
#include <initializer_list>

namespace qs {

namespace {

// Drawn on a 24 by 24 grid and scaled to each size, in the colours of the common desktop
// palette, so that the fallbacks sit well beside a theme's own icons.
const QColor Ink(64, 64, 64);
const QColor Paper(255, 255, 255);
const QColor Blue(52, 101, 164);
// An alpha of 110 out of 255 tints whatever lies beneath instead of hiding it; the selection fill
// and the magnifier lens use it.
const QColor LightBlue(114, 159, 207, 110);
const QColor Green(78, 154, 6);
const QColor Wood(193, 125, 17);
const QColor Metal(136, 138, 133);
const QColor Orange(206, 92, 0);
const QColor Red(204, 0, 0);

using TDraw = std::function<void(QPainter&)>;

// Round caps and joins keep line ends and corners soft once the drawing is scaled down to 16
// pixels.
QPen Stroke(const QColor& Colour, qreal Width = 1.0) {
  QPen pen(Colour, Width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// A sheet with its top right corner folded over.
void Page(QPainter& P, const QRectF& R) {
  // The outline runs along the top to 4 units short of the corner, then diagonally to 4 units
  // below it, cutting off a triangle.
  const qreal fold = 4;
  QPainterPath sheet;
  sheet.moveTo(R.topLeft());
  sheet.lineTo(R.right() - fold, R.top());
  sheet.lineTo(R.right(), R.top() + fold);
  sheet.lineTo(R.bottomRight());
  sheet.lineTo(R.bottomLeft());
  sheet.closeSubpath();
  P.setPen(Stroke(Ink));
  P.setBrush(Paper);
  P.drawPath(sheet);
  // The flap is an open path drawn with no brush, so only its two inner edges show over the sheet.
  QPainterPath corner;
  corner.moveTo(R.right() - fold, R.top());
  corner.lineTo(R.right() - fold, R.top() + fold);
  corner.lineTo(R.right(), R.top() + fold);
  P.setBrush(Qt::NoBrush);
  P.drawPath(corner);
}

// Lines of text: one per (indent, length) pair, from Top down.
void TextLines(QPainter& P, qreal Left, qreal Top, qreal Step, const QColor& Colour,
               std::initializer_list<std::pair<qreal, qreal>> Lines) {
  P.setPen(Stroke(Colour, 1.3));
  // Each line starts at Left plus its indent, and y advances by Step. For example, Top 12 and Step
  // 3 place four lines at 12, 15, 18 and 21.
  qreal y = Top;
  for (const auto& [indent, length] : Lines) {
    P.drawLine(QPointF(Left + indent, y), QPointF(Left + indent + length, y));
    y += Step;
  }
}

void Arrow(QPainter& P, QPointF From, QPointF To, const QColor& Colour) {
  P.setPen(Stroke(Colour, 2.2));
  // The shaft stops 2.5 units short of To, so its thick round cap stays inside the filled head.
  // The head is a triangle 4.5 units long and 8 wide whose tip is To.
  P.drawLine(From, QPointF(To.x() - 2.5, To.y()));
  QPainterPath head;
  head.moveTo(To);
  head.lineTo(To.x() - 4.5, To.y() - 4);
  head.lineTo(To.x() - 4.5, To.y() + 4);
  head.closeSubpath();
  P.setPen(Stroke(Colour, 1.0));
  P.setBrush(Colour);
  P.drawPath(head);
}

// A board with a clip at its top.
void Clipboard(QPainter& P, const QRectF& R) {
  P.setPen(Stroke(Ink));
  P.setBrush(Wood);
  P.drawRoundedRect(R, 1.5, 1.5);
  P.setBrush(Metal);
  // The 7 by 4 clip is centred horizontally and straddles the board's top edge, 2 units above it
  // and 2 below.
  const QRectF clip(R.center().x() - 3.5, R.top() - 2, 7, 4);
  P.drawRoundedRect(clip, 1, 1);
}

void DrawBatchConvert(QPainter& P) {
  // Each page sits 3 units left of and below the one before it, and the front page is drawn last
  // so it covers the others.
  Page(P, QRectF(9.5, 1.5, 11, 14));
  Page(P, QRectF(6.5, 4.5, 11, 14));
  Page(P, QRectF(3.5, 7.5, 11, 15));
  TextLines(P, 5.5, 12, 3, Blue, {{0, 5}, {2, 5}, {2, 4}, {0, 6}});
}

void DrawPrettyPrint(QPainter& P) {
  Page(P, QRectF(4.5, 2.5, 15, 19));
  TextLines(P, 7, 7, 3, Blue, {{0, 8}, {3, 7}, {3, 6}, {0, 5}});
  TextLines(P, 7, 19, 3, Green, {{0, 3}});
}

void DrawMonitorClipboard(QPainter& P) {
  Clipboard(P, QRectF(4.5, 3.5, 15, 19));
  P.setPen(Stroke(Ink));
  P.setBrush(Paper);
  P.drawRect(QRectF(6.5, 6.5, 11, 14));
  // An open eye: the monitor is watching.
  QPainterPath eye;
  // Two quadratic curves join at (7.5, 13.5) and (16.5, 13.5), one bulging up and one down, around
  // the pupil at (12, 13.5).
  eye.moveTo(7.5, 13.5);
  eye.quadTo(12, 8.5, 16.5, 13.5);
  eye.quadTo(12, 18.5, 7.5, 13.5);
  P.setPen(Stroke(Blue, 1.2));
  P.setBrush(Qt::NoBrush);
  P.drawPath(eye);
  P.setBrush(Blue);
  P.drawEllipse(QPointF(12, 13.5), 1.7, 1.7);
}

void DrawCut(QPainter& P) {
  P.setPen(Stroke(Ink, 1.6));
  P.drawLine(QPointF(9.5, 15), QPointF(16.5, 2.5));
  P.drawLine(QPointF(14.5, 15), QPointF(7.5, 2.5));
  P.setPen(Stroke(Red, 1.6));
  P.setBrush(Qt::NoBrush);
  P.drawEllipse(QPointF(8, 18), 3, 3);
  P.drawEllipse(QPointF(16, 18), 3, 3);
}

void DrawCopy(QPainter& P) {
  Page(P, QRectF(3.5, 2.5, 11, 14));
  // The back copy is drawn and lined in grey before the front copy, whose blue lines then overlap
  // it.
  TextLines(P, 5.5, 6.5, 3, Metal, {{0, 5}, {0, 6}, {0, 4}});
  Page(P, QRectF(9.5, 7.5, 11, 14));
  TextLines(P, 11.5, 12, 3, Blue, {{0, 5}, {0, 7}, {0, 6}});
}

void DrawPaste(QPainter& P) {
  Clipboard(P, QRectF(3.5, 3.5, 13, 18));
  Page(P, QRectF(10.5, 9.5, 10, 13));
  TextLines(P, 12.5, 14, 3, Blue, {{0, 5}, {0, 6}, {0, 4}});
}

void DrawSelectAll(QPainter& P) {
  P.setPen(Qt::NoPen);
  P.setBrush(LightBlue);
  // The tint is drawn first with no pen. The same rectangle is then drawn with a dashed pen and no
  // brush, so the dashes lie on top of the fill.
  P.drawRect(QRectF(3.5, 3.5, 17, 17));
  QPen dashed = Stroke(Blue, 1.2);
  // Dash lengths are in units of pen width: a 2-unit dash and a 1.5-unit gap, each times 1.2.
  dashed.setDashPattern({2, 1.5});
  P.setPen(dashed);
  P.setBrush(Qt::NoBrush);
  P.drawRect(QRectF(3.5, 3.5, 17, 17));
  TextLines(P, 6.5, 8, 4, Ink, {{0, 10}, {0, 8}, {0, 11}});
}

void DrawExport(QPainter& P) {
  Page(P, QRectF(2.5, 2.5, 13, 19));
  TextLines(P, 4.5, 7, 3, Blue, {{0, 8}, {0, 6}});
  TextLines(P, 4.5, 17, 3, Blue, {{0, 7}});
  // The arrow starts inside the page at x 9 and runs past the page's right edge at 15.5 to 22.5.
  Arrow(P, QPointF(9, 13), QPointF(22.5, 13), Green);
}

void DrawExportHtml(QPainter& P) {
  Page(P, QRectF(3.5, 2.5, 17, 19));
  P.setPen(Stroke(Orange, 1.6));
  P.setBrush(Qt::NoBrush);
  P.drawPolyline(QPolygonF({QPointF(9, 9.5), QPointF(6, 13), QPointF(9, 16.5)}));
  P.drawPolyline(QPolygonF({QPointF(15, 9.5), QPointF(18, 13), QPointF(15, 16.5)}));
  P.drawLine(QPointF(13, 9), QPointF(11, 17));
}

void DrawExportRtf(QPainter& P) {
  Page(P, QRectF(3.5, 2.5, 17, 19));
  P.setPen(Stroke(Red, 2.2));
  P.drawLine(QPointF(6.5, 7.5), QPointF(13, 7.5));
  TextLines(P, 6.5, 11.5, 3, Ink, {{0, 11}, {0, 9}, {0, 11}});
}

void DrawPreview(QPainter& P) {
  Page(P, QRectF(3.5, 2.5, 13, 18));
  TextLines(P, 5.5, 7, 3, Metal, {{0, 7}, {0, 5}, {0, 6}});
  P.setPen(Stroke(Ink, 2.6));
  // The handle is drawn first, so the lens and its translucent fill cover the handle's inner end.
  P.drawLine(QPointF(18, 18), QPointF(21.5, 21.5));
  P.setPen(Stroke(Ink, 1.5));
  P.setBrush(LightBlue);
  P.drawEllipse(QPointF(15, 15), 4.2, 4.2);
}

void DrawExit(QPainter& P) {
  // An open door with the way out beside it.
  P.setPen(Stroke(Ink));
  P.setBrush(Qt::NoBrush);
  P.drawRect(QRectF(3.5, 2.5, 10, 19));
  QPainterPath door;
  // The door panel is hinged on the frame's left edge. Its free edge at x 9.5 runs from 5 down to
  // 23, past the frame's bottom at 21.5, so the door looks swung open.
  door.moveTo(3.5, 2.5);
  door.lineTo(9.5, 5);
  door.lineTo(9.5, 23);
  door.lineTo(3.5, 21.5);
  door.closeSubpath();
  P.setBrush(Wood);
  P.drawPath(door);
  Arrow(P, QPointF(12, 12), QPointF(22.5, 12), Red);
}

QIcon Painted(const TDraw& Draw) {
  QIcon icon;
  // Adding all six sizes to one icon lets Qt choose the nearest pixmap for the size it needs.
  for (int size : {16, 22, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, at 16 pixels the factor is 16/24, so the grid's 24 maps to pixel 16; at 48 the
    // drawing doubles.
    p.scale(size / 24.0, size / 24.0);
    Draw(p);
    // Painting is ended before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon Fallback(TActionIcon Kind, const QStyle* Style) {
  switch (Kind) {
    case TActionIcon::BatchConvert: return Painted(DrawBatchConvert);
    case TActionIcon::PrettyPrint: return Painted(DrawPrettyPrint);
    case TActionIcon::MonitorClipboard: return Painted(DrawMonitorClipboard);
    case TActionIcon::Cut: return Painted(DrawCut);
    case TActionIcon::Copy: return Painted(DrawCopy);
    case TActionIcon::Paste: return Painted(DrawPaste);
    case TActionIcon::SelectAll: return Painted(DrawSelectAll);
    case TActionIcon::Export: return Painted(DrawExport);
    case TActionIcon::ExportHtml: return Painted(DrawExportHtml);
    case TActionIcon::ExportRtf: return Painted(DrawExportRtf);
    case TActionIcon::Preview: return Painted(DrawPreview);
    case TActionIcon::Exit: return Painted(DrawExit);
    case TActionIcon::HelpContents:
      // Without a style, these two kinds give a null icon.
      return Style ? Style->standardIcon(QStyle::SP_DialogHelpButton) : QIcon();
    case TActionIcon::About:
      return Style ? Style->standardIcon(QStyle::SP_MessageBoxInformation) : QIcon();
  }
  // This line is reached only for a value outside the listed kinds.
  return QIcon();
}

}  // namespace

const char* ThemeIconName(TActionIcon Kind) {
  switch (Kind) {
    case TActionIcon::BatchConvert: return "document-multiple";
    case TActionIcon::PrettyPrint: return "format-indent-more";
    case TActionIcon::MonitorClipboard: return "clipboard";
    case TActionIcon::Cut: return "edit-cut";
    case TActionIcon::Copy: return "edit-copy";
    case TActionIcon::Paste: return "edit-paste";
    case TActionIcon::SelectAll: return "edit-select-all";
    case TActionIcon::Export: return "document-export";
    case TActionIcon::ExportHtml: return "text-html";
    case TActionIcon::ExportRtf: return "x-office-document";
    case TActionIcon::Preview: return "document-print-preview";
    case TActionIcon::Exit: return "application-exit";
    case TActionIcon::HelpContents: return "help-contents";
    case TActionIcon::About: return "help-about";
  }
  return "";
}

QIcon ActionIcon(TActionIcon Kind, const QStyle* Style) {
  const QString name = QString::fromLatin1(ThemeIconName(Kind));
  // The theme's icon wins whenever the name exists. Otherwise the fallback is painted anew on
  // every call.
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  return Fallback(Kind, Style);
}

}  // namespace qs
