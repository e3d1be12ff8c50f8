// SQL colouring of the editor panes and of exported text, done from the tokens of the dialect in
// the format options as the formatter reads them, so that the colours agree with what it sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <Qsci/qscilexercustom.h>

#include "nodes/lzhelpers.h"

namespace qs {

// The highlighter's attributes; the value is the Scintilla style number.
enum TSqlStyle : int {
  ssSymbol = 0,  // also blanks, line breaks and anything unrecognised
  ssComment = 1,
  ssIdentifier = 2,
  ssKey = 3,
  ssNumber = 4,
  ssString = 5,
};
inline constexpr int SqlStyleCount = 6;

struct TSqlStyleAttr {
  const char* Name;
  QColor Foreground;  // invalid: the palette's window-text colour
  bool Bold;
  bool Italic;
};
// Indexed by TSqlStyle.
const TSqlStyleAttr& SqlStyleAttr(int Style);

// One coloured piece of a text, in UTF-16 units; text between runs is ssSymbol.
struct TColouredRun {
  int32_t Start = 0;
  int32_t Length = 0;
  TSqlStyle Style = ssSymbol;
};

// Runs of Text as the formatter reads it in Dialect (in Oracle with its SQL*Plus command
// lines), in text order. Never raises: a lexer that gives up leaves the rest uncoloured.
std::vector<TColouredRun> ColourSqlText(const std::u16string& Text, TDbVendor Dialect);

// The pane's lexer: colours the whole document with ColourSqlText for the dialect of
// GlobalFmtOpt at the moment of colouring.
class TSqlHighlighter : public QsciLexerCustom {
  Q_OBJECT
public:
  explicit TSqlHighlighter(QObject* Parent = nullptr);

  const char* language() const override { return "SQL"; }
  QString description(int Style) const override;
  void styleText(int Start, int End) override;

  // Colours the editor's text again (after the dialect changed).
  void Recolour();

private:
  // Style of every UTF-8 byte of the document, for the text and dialect it was made from.
  std::vector<uint8_t> byteStyles_;
  QString styledText_;
  int styledDialect_ = -1;
};

}  // namespace qs
