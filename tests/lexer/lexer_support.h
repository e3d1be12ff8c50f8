// Helpers shared by the lexer tests: an input stream from text, a token dump, the
// concatenated text of a token stream, and a table of inputs with their expected dumps.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lexer/lzlexlib.h"
#include "nodes/sourcetoken.h"
#include "rtl/memorystream.h"

namespace qs::test {

// The stream the facade writes: a byte-order mark, then the text as UTF-16LE.
inline void FillStream(TMemoryStream& S, const std::u16string& Text, char16_t First = 0xFEFF) {
  S.Clear();
  std::u16string all = First + Text;
  for (char16_t c : all) {
    uint8_t b[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    S.Write(b, 2);
  }
  S.SetPosition(0);
}

struct Tok {
  int32_t Code;
  std::u16string Text;
  TLzTokenType Type;
  TLzTokenCategory Category;
  uint8_t CommentKind;
  int32_t LineNo;
  int32_t ColumnNo;
};

// All tokens of Text; MaxTokens bounds a run that would not end.
inline std::vector<Tok> LexAll(TLzCustomLexer& L, const std::u16string& Text,
                               size_t MaxTokens = 1000000) {
  TMemoryStream in;
  FillStream(in, Text);
  L.InputStream = &in;
  L.Reset();
  std::vector<Tok> out;
  for (;;) {
    TSourceToken t;
    int32_t code = L.GetToken(t);
    if (code == 0) break;
    out.push_back({code, t.Text.str(), t.TokenType, t.Category, t.CommentKind, t.LineNo, t.ColumnNo});
    if (out.size() > MaxTokens) break;
  }
  L.InputStream = nullptr;
  return out;
}

// All tokens of Text written as the facade writes its line list: Text cut at CR LF, CR and LF,
// every line ended in CR LF, and the lexer told which of them stood for a lone CR.
inline std::vector<Tok> LexAsLines(TLzCustomLexer& L, const std::u16string& Text) {
  std::u16string stream;
  std::vector<uint8_t> loneCr;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c != u'\r' && c != u'\n') {
      stream += c;
      continue;
    }
    const bool pair = c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n';
    loneCr.push_back(c == u'\r' && !pair ? 1 : 0);
    stream += u"\r\n";
    if (pair) ++i;
  }
  L.LoneCrLineEnds = &loneCr;
  std::vector<Tok> out = LexAll(L, stream);
  L.LoneCrLineEnds = nullptr;
  return out;
}

inline std::string Narrow(std::u16string_view s) {
  std::string r;
  for (char16_t c : s) {
    if (c == u'\n') r += "\\n";
    else if (c == u'\r') r += "\\r";
    else if (c < 0x80) r += static_cast<char>(c);
    else r += "?";
  }
  return r;
}

// "code text" per token, separated by " | "; blanks and line breaks left out unless asked.
inline std::string Dump(const std::vector<Tok>& toks, bool WithSpace = false) {
  std::string r;
  for (const Tok& t : toks) {
    if (!WithSpace && (t.Code == tkWhitespace || t.Code == tkNewline)) continue;
    if (!r.empty()) r += " | ";
    r += std::to_string(t.Code) + " " + Narrow(t.Text);
  }
  return r;
}

inline std::u16string Joined(const std::vector<Tok>& toks) {
  std::u16string r;
  for (const Tok& t : toks) r += t.Text;
  return r;
}

struct Example {
  const char16_t* in;
  const char* tokens;  // as Dump gives them
};

// Each input, read in turn by one lexer of type Lexer, gives its expected tokens.
template <class Lexer, size_t N>
void ExpectTokens(const Example (&Cases)[N], uint8_t LineMode = 0, bool WithSpace = false) {
  Lexer L;
  L.LineMode = LineMode;
  for (const Example& e : Cases)
    EXPECT_EQ(Dump(LexAll(L, e.in), WithSpace), e.tokens) << "input: " << Narrow(e.in);
}

}  // namespace qs::test
