// Coloured text to HTML and RTF documents (the export of the output pane), and the HTML
// preview page that wraps an HTML output for the browser.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sqlhighlighter.h"

namespace qs {

enum TExportKind : int { ekHtml = 1, ekRtf = 2 };

// A complete HTML document (UTF-8) of Text coloured by Runs, with Title.
std::string ExportHtmlDocument(const std::u16string& Text, const std::vector<TColouredRun>& Runs,
                               const std::u16string& Title);
// A complete RTF document of Text coloured by Runs, with Title; characters beyond ASCII
// are written as \u escapes.
std::string ExportRtfDocument(const std::u16string& Text, const std::vector<TColouredRun>& Runs,
                              const std::u16string& Title);

// Colours Text by the lexer of Dialect and writes the document of Kind to FileName,
// replacing the file. A file that cannot be written raises an Exception naming it.
void ExportColouredFile(TExportKind Kind, const std::u16string& Text, TDbVendor Dialect,
                        const std::u16string& Title, const std::filesystem::path& FileName);

// The preview page around an HTML output, in ISO-8859-1 as the page declares: each line
// ends with CR LF, and characters beyond U+00FF become numeric character references.
std::string PreviewPage(const std::u16string& OutputText);
void WritePreviewPage(const std::u16string& OutputText, const std::filesystem::path& FileName);

// Writes Bytes to FileName, replacing it; raises an Exception naming the file on failure.
void WriteBytesToFile(const std::string& Bytes, const std::filesystem::path& FileName);

}  // namespace qs
