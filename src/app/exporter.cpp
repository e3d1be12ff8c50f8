/*
 * Turns SQL text into coloured HTML or RTF documents and builds the ISO-8859-1 preview page, then
 * writes the finished bytes to a file in one go. ExportColouredFile gets the runs from
 * ColourSqlText; one of the two document builders then walks them in order, escaping the text
 * before, inside and after each run. Both builders take colours and bold or italic from
 * SqlStyleAttr, so a document follows the same style table as the lexer. Runs must come in
 * ascending order: a run that overlaps the previous one, or is empty, is dropped whole.
 */
#include "app/exporter.h"

#include <cstdio>
#include <fstream>

#include "rtl/exceptions.h"
#include "rtl/utf8.h"
#include "text/filenames.h"
#include "text/textconv.h"

namespace qs {

namespace {

// The colour of a style in documents, which have no palette: black for the symbol style.
QColor DocumentColour(int Style) {
  const QColor c = SqlStyleAttr(Style).Foreground;
  return c.isValid() ? c : QColor(0, 0, 0);
}

// Code point at I (a surrogate pair taken whole); I moves past it.
char32_t NextCodePoint(const std::u16string& s, size_t& i) {
  const char16_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
    const char16_t d = s[i++];
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (d - 0xDC00);
  }
  return c;
}

// A lone surrogate cannot be written: it becomes U+FFFD.
void AppendCodePoint(std::string& out, char32_t cp) {
  AppendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? U'\uFFFD' : cp);
}

std::string HtmlEscape(const std::u16string& s, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to;) {
    const char32_t cp = NextCodePoint(s, i);
    // Only the four characters that would break markup or an attribute value are escaped; line
    // breaks and tabs go out unchanged and keep their layout inside pre.
    switch (cp) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      default: AppendCodePoint(out, cp); break;
    }
  }
  return out;
}

std::string RtfEscape(const std::u16string& s, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    const char16_t c = s[i];
    // CR LF, a lone CR, LF and U+2028 each end one paragraph; the CR LF after \par only lays out
    // the RTF source.
    if (c == u'\r') {
      if (i + 1 < to && s[i + 1] == u'\n') ++i;
      out += "\\par\r\n";
    } else if (c == u'\n' || c == 0x2028) {
      out += "\\par\r\n";
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // RTF takes a signed 16-bit unit, each followed by a fallback character.
      out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    }
  }
  return out;
}

const char* HtmlClass(int Style) {
  // One class name per style, indexed by the style number, so Style must lie in
  // 0..SqlStyleCount-1.
  static const char* const names[SqlStyleCount] = {"sy", "cm", "id", "kw", "nu", "st"};
  return names[Style];
}

}  // namespace

std::string ExportHtmlDocument(const std::u16string& Text, const std::vector<TColouredRun>& Runs,
                               const std::u16string& Title) {
  std::string out;
  out += "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>";
  out += HtmlEscape(Title, 0, Title.size());
  out += "</title>\r\n<style type=\"text/css\">\r\n";
  out += "pre { font-family: monospace; }\r\n";
  for (int s = 0; s < SqlStyleCount; ++s) {
    const TSqlStyleAttr& a = SqlStyleAttr(s);
    out += std::string(".") + HtmlClass(s) + " { color: " +
           DocumentColour(s).name().toStdString() + ";";
    if (a.Bold) out += " font-weight: bold;";
    if (a.Italic) out += " font-style: italic;";
    out += " }\r\n";
  }
  out += "</style>\r\n</head>\r\n<body>\r\n<pre><code>";
  // pos is the end of the text written so far.
  size_t pos = 0;
  for (const TColouredRun& r : Runs) {
    const size_t start = static_cast<size_t>(r.Start);
    const size_t end = std::min(Text.size(), start + static_cast<size_t>(r.Length));
    // A run starting before pos overlaps the previous one; start >= end means the run is empty or
    // lies past the text. Example: "SELECT a" with runs (0,6) and (7,1) gives a span for SELECT, a
    // plain space, then a span for a.
    if (start < pos || start >= end) continue;
    // The gap before a run is written without a span, so it gets no class.
    out += HtmlEscape(Text, pos, start);
    out += std::string("<span class=\"") + HtmlClass(r.Style) + "\">";
    out += HtmlEscape(Text, start, end);
    out += "</span>";
    pos = end;
  }
  out += HtmlEscape(Text, pos, Text.size());
  out += "</code></pre>\r\n</body>\r\n</html>\r\n";
  return out;
}

std::string ExportRtfDocument(const std::u16string& Text, const std::vector<TColouredRun>& Runs,
                              const std::u16string& Title) {
  // The colour table opens with an empty entry, the reader's default colour, so style s is colour
  // s+1 in \cf.
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n{\\colortbl ;";
  for (int s = 0; s < SqlStyleCount; ++s) {
    const QColor c = DocumentColour(s);
    out += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
           std::to_string(c.blue()) + ";";
  }
  out += "}\r\n{\\info{\\title " + RtfEscape(Title, 0, Title.size()) + "}}\r\n\\f0\\fs20\r\n";
  // Each piece is its own group; the closing brace ends its colour, bold and italic, so no
  // resetting control words are needed.
  auto span = [&](int style, size_t from, size_t to) {
    if (from >= to) return;
    const TSqlStyleAttr& a = SqlStyleAttr(style);
    out += "{\\cf" + std::to_string(style + 1);
    if (a.Bold) out += "\\b";
    if (a.Italic) out += "\\i";
    out += " " + RtfEscape(Text, from, to) + "}";
  };
  size_t pos = 0;
  for (const TColouredRun& r : Runs) {
    const size_t start = static_cast<size_t>(r.Start);
    const size_t end = std::min(Text.size(), start + static_cast<size_t>(r.Length));
    if (start < pos || start >= end) continue;
    // Unlike the HTML export, the text between runs is written in the symbol style.
    span(ssSymbol, pos, start);
    span(r.Style, start, end);
    pos = end;
  }
  span(ssSymbol, pos, Text.size());
  out += "\r\n}\r\n";
  return out;
}

void WriteBytesToFile(const std::string& Bytes, const std::filesystem::path& FileName) {
  // trunc replaces an existing file; binary keeps the CR LF bytes exactly as they were built.
  std::ofstream f(FileName, std::ios::binary | std::ios::trunc);
  if (f) f.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // The stream is checked after opening, after writing and after closing; close flushes, so a
  // write that fails only at the flush still raises.
  if (f) f.close();
  if (!f) throw Exception(u"Cannot write file " + PathToWide(FileName));
}

void ExportColouredFile(TExportKind Kind, const std::u16string& Text, TDbVendor Dialect,
                        const std::u16string& Title, const std::filesystem::path& FileName) {
  const std::vector<TColouredRun> runs = ColourSqlText(Text, Dialect);
  // Any kind other than ekRtf produces HTML.
  WriteBytesToFile(Kind == ekRtf ? ExportRtfDocument(Text, runs, Title)
                                 : ExportHtmlDocument(Text, runs, Title),
                   FileName);
}

std::string PreviewPage(const std::u16string& OutputText) {
  static const char* const head[] = {
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>",
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
      "<head>",
      "<title>SQL to Html created by Quillset at www.quillset.org</title>",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />",
      "</head>",
      "<body>",
  };
  std::string out;
  for (const char* line : head) {
    out += line;
    out += "\r\n";
  }
  // The output pane's lines, each ending with CR LF, as one item.
  std::u16string body;
  // CR LF, a lone CR and a lone LF all become CR LF. Example: "a\rb\nc" gives "a\r\nb\r\nc", and
  // the next step adds a final CR LF.
  for (size_t i = 0; i < OutputText.size(); ++i) {
    const char16_t c = OutputText[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < OutputText.size() && OutputText[i + 1] == u'\n') ++i;
      body += u"\r\n";
    } else {
      body += c;
    }
  }
  // Empty output stays empty; no line break is added to it.
  if (!body.empty() && body.back() != u'\n') body += u"\r\n";
  // The text is not escaped, so the markup of the HTML output reaches the page as it is. Code
  // points up to U+00FF become their single ISO-8859-1 byte; others become references, e.g. U+20AC
  // gives "&#8364;".
  for (size_t i = 0; i < body.size();) {
    const char32_t cp = NextCodePoint(body, i);
    if (cp <= 0xFF) out += static_cast<char>(cp);
    else out += "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";";
  }
  out += "\r\n</body>\r\n</html>\r\n";
  return out;
}

void WritePreviewPage(const std::u16string& OutputText, const std::filesystem::path& FileName) {
  WriteBytesToFile(PreviewPage(OutputText), FileName);
}

}  // namespace qs
