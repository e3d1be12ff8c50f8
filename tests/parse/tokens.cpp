/*
 * Splits UTF-16 text into source tokens for tests: line breaks, runs of blanks, block and line
 * comments, :bind and @sql variables, words, and single other characters. A word is lower-cased
 * and looked up in a keyword table that is built once. A hit makes it ttKeyword with the table's
 * code; a miss makes it ttIdentifier. Each token is added to the list with the line it starts on.
 * CountEndTokens counts the code-0 tokens at the list's tail.
 */
#include "parse/tokens.h"

#include <map>

namespace qs {

namespace {

const std::map<std::u16string, int32_t>& Keywords() {
  static const std::map<std::u16string, int32_t> words = [] {
    std::map<std::u16string, int32_t> w = {
        {u"begin", 286},     {u"case", 291},   {u"end", 312},     {u"as", 387},
        {u"transaction", 795}, {u"tran", 889}, {u"create", 400},  {u"alter", 385},
        {u"procedure", 346}, {u"proc", 894},   {u"function", 319}, {u"trigger", 700},
        {u"kwlist", 600},    {u"sqlplus", tkSqlplusCmd}, {u"x925", 925}};
    // Adds k1 to k25 with codes 601 to 625; for i = 12 the key is "k12" and the code 612.
    for (int i = 1; i <= 25; ++i) {
      std::u16string k = u"k";
      for (char c : std::to_string(i)) k += static_cast<char16_t>(c);
      w[k] = 600 + i;
    }
    return w;
  }();
  return words;
}

bool IsWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

std::u16string Lower(std::u16string s) {
  for (auto& c : s)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return s;
}

}  // namespace

std::unique_ptr<TSourceTokenList> Tokenize(const std::u16string& Text, bool OwnsTokens) {
  auto list = std::make_unique<TSourceTokenList>(OwnsTokens);
  int32_t line = 1, column = 1;
  size_t i = 0;
  while (i < Text.size()) {
    const size_t start = i;
    TLzTokenType type = ttOtherChar;
    int32_t code = 0;
    const char16_t c = Text[i];
    if (c == u'\n') {
      ++i;
      type = ttNewline;
      code = tkNewline;
    } else if (c == u' ' || c == u'\t') {
      while (i < Text.size() && (Text[i] == u' ' || Text[i] == u'\t')) ++i;
      type = ttWhitespace;
      code = tkWhitespace;
    } else if (Text.compare(i, 2, u"/*") == 0) {
      size_t e = Text.find(u"*/", i + 2);
      // An unclosed block comment takes the rest of the text.
      i = e == std::u16string::npos ? Text.size() : e + 2;
      type = ttBlockComment;
      code = tkBlockComment;
    } else if (Text.compare(i, 2, u"--") == 0) {
      while (i < Text.size() && Text[i] != u'\n') ++i;
      type = ttLineComment;
      code = tkLineComment;
    } else if ((c == u':' || c == u'@') && i + 1 < Text.size() && IsWordChar(Text[i + 1])) {
      ++i;
      while (i < Text.size() && IsWordChar(Text[i])) ++i;
      type = c == u':' ? ttBindVar : ttSqlVar;
      code = c == u':' ? tkBindVar : tkSqlVar;
    } else if (IsWordChar(c)) {
      while (i < Text.size() && IsWordChar(Text[i])) ++i;
      auto kw = Keywords().find(Lower(Text.substr(start, i - start)));
      type = kw == Keywords().end() ? ttIdentifier : ttKeyword;
      code = kw == Keywords().end() ? tkIdentifier : kw->second;
    } else {
      ++i;
      // Other characters, '\r' included, carry their own character value as the code.
      code = c;
    }
    const std::u16string text = Text.substr(start, i - start);
    TSourceToken* t = NewSourceToken(nullptr, text, type, 0, 0, line, column + static_cast<int32_t>(text.size()));
    t->TokenCode = code;
    t->OwnerList = list.get();
    t->PosInList = list->Add(t);
    // Only '\n' advances the line; a '\r' is an ordinary character that moves the column by one.
    if (type == ttNewline) {
      ++line;
      column = 1;
    } else {
      column += static_cast<int32_t>(text.size());
    }
  }
  return list;
}

// Walks back from the last token and stops at the first nonzero code: codes 5, 0, 0 give 2, and an
// empty list gives 0.
int CountEndTokens(const TSourceTokenList& List) {
  int n = 0;
  for (int32_t i = List.Count() - 1; i >= 0 && List.Items(i)->TokenCode == 0; --i) ++n;
  return n;
}

}  // namespace qs
