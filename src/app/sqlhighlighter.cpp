#include "app/sqlhighlighter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <memory>

#include "lexer/lzlexlib.h"
#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "parse/parserfactory.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "text/widestrings.h"

namespace qs {

namespace {

const std::array<TSqlStyleAttr, SqlStyleCount> StyleAttrs = {{
    {"Symbol", QColor(), false, false},
    {"Comment", QColor(0, 128, 0), false, true},
    {"Identifier", QColor(128, 0, 0), false, false},
    {"Key", QColor(0, 0, 255), true, false},
    {"Number", QColor(0, 0, 0), false, false},
    {"String", QColor(128, 0, 128), false, false},
}};

TSqlStyle StyleOfToken(const TSourceToken& Token) {
  if (Token.TokenCode == tkSqlplusCmd) return ssKey;
  switch (Token.TokenType) {
    case ttBlockComment:
    case ttLineComment: return ssComment;
    case ttNumber: return ssNumber;
    case ttString: return ssString;
    case ttIdentifier:
    case ttQuotedIdent:
    case ttBracketIdent:
    case ttBindVar:
    case ttSqlVar: return ssIdentifier;
    case ttKeyword:
    case ttDecodeKeyword: return ssKey;
    default: return ssSymbol;
  }
}

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Length of the line break at Pos (CR LF counts as one), 0 when there is none.
size_t BreakLength(std::u16string_view s, size_t pos) {
  if (pos >= s.size() || !IsBreak(s[pos])) return 0;
  if (s[pos] == u'\r' && pos + 1 < s.size() && s[pos + 1] == u'\n') return 2;
  return 1;
}

// The end of Token's text in Text when it stands at Pos, else npos. The lexer reads the
// lines joined by CR LF, so any line break of the token matches any line break of the text.
// The lexer also ends the last line with a line break the text may lack: a token left open
// by the end of the input (OpenAtEnd) carries it, and it matches the end of the text.
size_t MatchAt(std::u16string_view Token, std::u16string_view Text, size_t Pos,
               bool OpenAtEnd = false) {
  size_t i = 0, j = Pos;
  while (i < Token.size()) {
    const size_t tb = BreakLength(Token, i);
    if (tb > 0) {
      const size_t xb = BreakLength(Text, j);
      if (xb == 0 && OpenAtEnd && j == Text.size() && i + tb == Token.size()) return j;
      if (xb == 0) return std::u16string::npos;
      i += tb;
      j += xb;
      continue;
    }
    if (j >= Text.size() || Token[i] != Text[j]) return std::u16string::npos;
    ++i;
    ++j;
  }
  return j;
}

// How far ahead a token is looked for when the lexer's text and the pane's text part.
constexpr size_t ResyncWindow = 64;

}  // namespace

const TSqlStyleAttr& SqlStyleAttr(int Style) {
  return StyleAttrs[static_cast<size_t>(Style >= 0 && Style < SqlStyleCount ? Style : 0)];
}

std::vector<TColouredRun> ColourSqlText(const std::u16string& Text, TDbVendor Dialect) {
  std::vector<TColouredRun> runs;
  if (Text.empty()) return runs;
  try {
    TTntStringList lines;
    // As the facade reads SQL text: U+2028 is a character of its line.
    lines.BreakAtLineSeparator = false;
    lines.SetTextStr(Text);
    TMemoryStream in;
    lines.SaveToStream(in);
    in.SetPosition(0);
    std::unique_ptr<TLzCustomLexer> lexer = TLzParserFactory(Dialect).CreateLexer();
    if (!lexer) return runs;
    // A MySQL line comment goes on past a lone CR, which the stream writes as CR LF.
    const std::vector<uint8_t> loneCr = lines.LoneCrLines();
    if (!loneCr.empty()) lexer->LoneCrLineEnds = &loneCr;
    lexer->InputStream = &in;
    lexer->Reset();
    size_t pos = 0;
    // Line breaks the lexer delivers on their own while a name is open (MySQL backquotes)
    // belong to the name, as the facade reads it, and go back into its text before it is
    // looked for.
    TLzHeldBreaks heldBreaks;
    for (;;) {
      TSourceToken token;
      lexer->OpenAtEnd = false;
      if (lexer->GetToken(token) == 0) break;
      const bool openAtEnd = lexer->OpenAtEnd;
      if (heldBreaks.Hold(*lexer, token)) continue;
      std::u16string text = token.Text.str();
      heldBreaks.PutBack(text);
      if (text.empty()) continue;
      size_t start = pos;
      size_t end = MatchAt(text, Text, start, openAtEnd);
      for (size_t k = 1; end == std::u16string::npos && k <= ResyncWindow; ++k) {
        if (pos + k >= Text.size()) break;
        start = pos + k;
        end = MatchAt(text, Text, start, openAtEnd);
      }
      if (end == std::u16string::npos) continue;
      pos = end;
      const TSqlStyle style = StyleOfToken(token);
      if (style == ssSymbol) continue;
      if (!runs.empty() && runs.back().Style == style &&
          runs.back().Start + runs.back().Length == static_cast<int32_t>(start)) {
        runs.back().Length += static_cast<int32_t>(end - start);
      } else {
        runs.push_back({static_cast<int32_t>(start), static_cast<int32_t>(end - start), style});
      }
    }
  } catch (const std::exception&) {
    // Colouring is a convenience: what was coloured so far stays.
  }
  return runs;
}

TSqlHighlighter::TSqlHighlighter(QObject* Parent) : QsciLexerCustom(Parent) {
  const QPalette palette = QGuiApplication::palette();
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  setDefaultFont(fixed);
  setDefaultPaper(palette.color(QPalette::Base));
  setDefaultColor(palette.color(QPalette::Text));
  for (int s = 0; s < SqlStyleCount; ++s) {
    const TSqlStyleAttr& a = SqlStyleAttr(s);
    setColor(a.Foreground.isValid() ? a.Foreground : palette.color(QPalette::Text), s);
    setPaper(palette.color(QPalette::Base), s);
    QFont f = fixed;
    f.setBold(a.Bold);
    f.setItalic(a.Italic);
    setFont(f, s);
  }
}

QString TSqlHighlighter::description(int Style) const {
  if (Style < 0 || Style >= SqlStyleCount) return {};
  return QString::fromLatin1(SqlStyleAttr(Style).Name);
}

void TSqlHighlighter::Recolour() {
  styledDialect_ = -1;
  if (QsciScintilla* e = editor()) e->recolor();
}

void TSqlHighlighter::styleText(int Start, int End) {
  QsciScintilla* e = editor();
  if (e == nullptr || End <= Start) return;
  const QString text = e->text();
  const int dialect = static_cast<int>(GlobalFmtOpt->database);
  if (dialect != styledDialect_ || text != styledText_) {
    styledText_ = text;
    styledDialect_ = dialect;
    // Byte offset of every UTF-16 unit in the pane's UTF-8 document.
    std::vector<int> offset(static_cast<size_t>(text.size()) + 1, 0);
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      offset[static_cast<size_t>(i)] = bytes;
      const char16_t c = text[i].unicode();
      if (c < 0x80) bytes += 1;
      else if (c < 0x800) bytes += 2;
      else if (c >= 0xD800 && c <= 0xDFFF) bytes += 2;  // half of a 4-byte pair
      else bytes += 3;
    }
    offset.back() = bytes;
    byteStyles_.assign(static_cast<size_t>(bytes), ssSymbol);
    for (const TColouredRun& r :
         ColourSqlText(text.toStdU16String(), static_cast<TDbVendor>(dialect))) {
      const int from = offset[static_cast<size_t>(r.Start)];
      const int to = offset[static_cast<size_t>(r.Start + r.Length)];
      for (int b = from; b < to; ++b) byteStyles_[static_cast<size_t>(b)] = static_cast<uint8_t>(r.Style);
    }
  }
  const int last = std::min<int>(End, static_cast<int>(byteStyles_.size()));
  if (Start >= last) return;
  startStyling(Start);
  int runStart = Start;
  for (int b = Start + 1; b <= last; ++b) {
    if (b == last || byteStyles_[static_cast<size_t>(b)] != byteStyles_[static_cast<size_t>(runStart)]) {
      setStyling(b - runStart, byteStyles_[static_cast<size_t>(runStart)]);
      runStart = b;
    }
  }
}

}  // namespace qs
