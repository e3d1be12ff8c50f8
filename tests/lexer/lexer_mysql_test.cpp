// The MySQL lexer: backquoted identifiers, at-sign variables, the operator runs, the
// dialect's numbers and strings, token kinds and the keyword list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lexer/mysql/lzlexmysql.h"
#include "lexer_support.h"
#include "nodes/lzhelpers.h"

namespace qs {
namespace {

using test::Dump;
using test::Example;
using test::ExpectTokens;
using test::LexAll;

TEST(LexerMySQL, BackquotedIdentifiers) {
  const Example cases[] = {
      {u"`my col`", "264 `my col`"},
      {u"`a``b`", "264 `a``b`"},
      {u"`select`.`from`", "264 `select` | 46 . | 264 `from`"},
      {u"a`b`", "264 a | 264 `b`"},
      // Delimiters and comment openers inside are content.
      {u"`a--b` `/*` `'` `\"` `[` `N'`", "264 `a--b` | 264 `/*` | 264 `'` | 264 `\"` | 264 `[` | 264 `N'`"},
      {u"'`' \"`\" [`]", "262 '`' | 264 \"`\" | 264 [`]"},
      {u"/* `x */", "257 /* `x */"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
  TLzLexerMySQL L;
  auto toks = LexAll(L, u"`Order Details`");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Type, ttIdentifier);
  EXPECT_EQ(toks[0].Category, tcIdentifier);
}

TEST(LexerMySQL, LineBreakInsideBackquotesComesFirst) {
  // The line break is its own token while the identifier stays open; the identifier, made
  // at its closing backquote, holds the rest of its text.
  const Example cases[] = {
      {u"`a\nb` x", "260 \\n | 264 `ab` | 259   | 264 x | 260 \\n"},
      {u"`a\r\nb`", "260 \\n | 264 `a\\rb` | 260 \\n"},
      {u"`\r\n\r\nb`", "260 \\r\\n\\r\\n | 264 `b` | 260 \\n"},
      // Still open at the end: the final line feed, then the identifier.
      {u"x `abc", "264 x | 259   | 260 \\n | 264 `abc"},
      // N' inside is content too; the line feed after it still comes as its own token.
      {u"`N'\nb`", "260 \\n | 264 `N'b` | 260 \\n"},
  };
  // Line mode does not end a backquoted name.
  for (uint8_t mode : {0, 1}) ExpectTokens<TLzLexerMySQL>(cases, mode, true);
}

TEST(LexerMySQL, VariablesAndOperatorRuns) {
  const Example cases[] = {
      {u"@p1", "274 @p | 263 1"},
      {u"@@version @@global.x", "274 @@version | 274 @@global | 46 . | 264 x"},
      {u"@v_1$#", "274 @v_ | 264 1$ | 258 #"},
      {u"@ @= @@", "64 @ | 64 @ | 61 = | 64 @ | 64 @"},
      {u"x=@v", "264 x | 61 = | 274 @v"},
      {u"x<=@v", "264 x | 265 <= | 274 @v"},
      {u"a@b", "264 a@b"},
      {u":p1 :", "266 :p1 | 58 :"},
      {u"b:c", "264 b | 266 :c"},
      {u"a<>-1", "264 a | 265 <> | 45 - | 263 1"},
      {u"a!=-1", "264 a | 265 !=- | 263 1"},
      {u"a<=>b", "264 a | 265 <=> | 264 b"},
      {u"a||b && c", "264 a | 265 || | 264 b | 265 && | 264 c"},
      {u"a < > b", "264 a | 265 < > | 264 b"},
      {u"x:=1", "264 x | 267 := | 263 1"},
      {u"a<<2>>1", "264 a | 269 << | 263 2 | 270 >> | 263 1"},
      {u"t.*", "264 t | 46 . | 42 *"},
      {u"x=/*c*/ y=--c", "264 x | 61 = | 257 /*c*/ | 264 y | 61 = | 258 --c"},
      {u"$x $ #tmp", "264 $x | 36 $ | 258 #tmp"},
      {u"{ } \\", "273 { | 273 } | 273 \\"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
  TLzLexerMySQL L;
  auto toks = LexAll(L, u"@p");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Type, ttSqlVar);
  toks = LexAll(L, u"{");
  EXPECT_EQ(toks[0].Type, ttKeyword);
}

TEST(LexerMySQL, NumbersStringsAndComments) {
  const Example cases[] = {
      {u"0x1F 0xff 0x", "261 0x1F | 261 0xff | 264 0x"},
      // A name may start with digits, as MySQL reads them; an exponent or a whole
      // hexadecimal or binary number stays a number.
      {u"1abc 2d 0x1g 0b101 0b12 1e5x 1e+x 1ee5 1e_ 1_000 123$",
       "264 1abc | 264 2d | 264 0x1g | 261 0b101 | 264 0b12 | 261 1e5 | 264 x | 264 1e | 43 + | 264 x | "
       "264 1ee5 | 264 1e_ | 264 1_000 | 264 123$"},
      {u"1..5 1.5 .5 1e5 1.5E-3 1e", "263 1 | 268 .. | 263 5 | 261 1.5 | 261 .5 | 261 1e5 | 261 1.5E-3 | 264 1e"},
      {u"N'abc'", "262 N'abc'"},
      {u"n'abc'", "264 n | 262 'abc'"},
      {u"'it''s' '\\''x", "262 'it''s' | 262 '\\'' | 264 x"},
      {u"'\\'x", "262 '\\'x\\n"},
      {u"'a\\'b'", "262 'a\\'b'"},
      {u"'a\\b\nc'", "262 'a\\b\\nc'"},
      {u"'a\r\n\r\nb'", "262 'a\\r\\n\\r\\nb'"},
      {u"\"a\"\"b\" [x y] [a\nb]", "264 \"a\"\"b\" | 264 [x y] | 264 [a\\nb]"},
      // A line break that opens a line inside a quoted or bracketed name stays in the name.
      {u"\"\r\n\" [\r\n\n]", "264 \"\\r\\n\" | 264 [\\r\\n\\n]"},
      // A block comment ends at its first "*/": nothing nests.
      {u"/* a /* b */ c */+1", "257 /* a /* b */ | 264 c | 265 */ | 43 + | 263 1"},
      {u"/*/ a */ /**/ /* a /*/", "257 /*/ a */ | 257 /**/ | 257 /* a /*/"},
      {u"-- `x\nz", "258 -- `x | 264 z"},
      {u"x 'abc", "264 x | 262 'abc\\n"},
      {u"x [abc", "264 x | 264 [abc\\n"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
  TLzLexerMySQL L;
  auto toks = LexAll(L, u"[x] \"y\"");
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[0].Type, ttBracketIdent);
  EXPECT_EQ(toks[2].Type, ttQuotedIdent);
}

// A backslash in a string or a double-quoted text escapes the character after it, as MySQL
// reads them: an escaped quote, backslash or line break stays inside, and the text ends at
// the first quote that is neither escaped nor doubled. Backquoted names have no escapes.
TEST(LexerMySQL, BackslashEscapesInStrings) {
  const Example cases[] = {
      {u"'O\\'Brien #1' x", "262 'O\\'Brien #1' | 264 x"},
      {u"'it\\'s', 2", "262 'it\\'s' | 44 , | 263 2"},
      {u"'a\\\\' b", "262 'a\\\\' | 264 b"},
      {u"'\\\\\\'' b", "262 '\\\\\\'' | 264 b"},
      {u"'a\\'-- x' b", "262 'a\\'-- x' | 264 b"},
      {u"'a\\'/* x' b", "262 'a\\'/* x' | 264 b"},
      {u"'a\\\nb' c", "262 'a\\\\nb' | 264 c"},
      {u"'a\\\r\nb'", "262 'a\\\\r\\nb'"},
      {u"'a\\'''b' c", "262 'a\\'''b' | 264 c"},
      {u"N'\\'x' 'y'", "262 N'\\'x' | 262 'y'"},
      {u"\"a\\\"b\" c", "264 \"a\\\"b\" | 264 c"},
      {u"\"a\\\\\" c", "264 \"a\\\\\" | 264 c"},
      {u"\"a\"\"b\\\"\" c", "264 \"a\"\"b\\\"\" | 264 c"},
      {u"`a\\` b", "264 `a\\` | 264 b"},
      // Left open by a final backslash: the string runs on to the end, as any open one.
      {u"x 'a\\", "264 x | 262 'a\\\\n"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
}

// "--" with no blank or control character after it is two minus signs to MySQL. It stays a
// line comment here, kept at its line end, unless the code MySQL reads in the rest of the
// line opens a quote or a block comment that runs on past it: then the dashes are read as
// MySQL reads them, and the quote runs on as MySQL's does.
TEST(LexerMySQL, DashesWithoutABlank) {
  const Example cases[] = {
      {u"a--1\nb", "264 a | 258 --1 | 264 b"},
      {u"a--\tb\n--", "264 a | 258 --\tb | 258 --"},
      {u"a--x 'y' `z` \"w\" /* v */\nb", "264 a | 258 --x 'y' `z` \"w\" /* v */ | 264 b"},
      {u"a--x # 'y\nb", "264 a | 258 --x # 'y | 264 b"},
      {u"a--x -- 'y\nb", "264 a | 258 --x -- 'y | 264 b"},
      {u"a--x 'y\\'z'\nb", "264 a | 258 --x 'y\\'z' | 264 b"},
      {u"a--'x\n' b", "264 a | 45 - | 45 - | 262 'x\\n' | 264 b"},
      {u"a--don't\nb'", "264 a | 45 - | 45 - | 264 don | 262 't\\nb'"},
      {u"a---`x\ny`", "264 a | 45 - | 45 - | 45 - | 264 `xy`"},
      {u"a--x /* y\n*/ b", "264 a | 45 - | 45 - | 264 x | 257 /* y\\n*/ | 264 b"},
      {u"a--x 'y\\'\nz'", "264 a | 45 - | 45 - | 264 x | 262 'y\\'\\nz'"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
}

// '#' outside quoted text starts a comment up to CR or LF, wherever it stands: after a name,
// a variable or an operator as well. Inside strings, quoted, bracketed and backquoted names
// and block comments it is data.
TEST(LexerMySQL, NumberSignStartsALineComment) {
  const Example cases[] = {
      {u"select a # note\n, b", "465 select | 264 a | 258 # note | 44 , | 264 b"},
      {u"#\n# a */ b\n#", "258 # | 258 # a */ b | 258 #"},
      {u"a#b @v#c x=#d 1#e", "264 a | 258 #b @v#c x=#d 1#e"},
      {u"@v#c\nx=#d\n1#e\n`n`#f\n$x#g",
       "274 @v | 258 #c | 264 x | 61 = | 258 #d | 263 1 | 258 #e | 264 `n` | 258 #f | 264 $x | 258 #g"},
      {u"x<>#a\ny||#b", "264 x | 265 <> | 258 #a | 264 y | 265 || | 258 #b"},
      // It runs to the LF (a CR right before it is the line end); the other comment openers
      // inside are text, and so is a lone CR.
      {u"# a -- b /* c\r\nd", "258 # a -- b /* c | 264 d"},
      {u"# a\rb", "258 # a\\rb"},
      {u"-- a # b\nc", "258 -- a # b | 264 c"},
      {u"/* # */ x /*#*/", "257 /* # */ | 264 x | 257 /*#*/"},
      {u"'#a' '#' \"#b\" `#c` [#d] '#\n#'",
       "262 '#a' | 262 '#' | 264 \"#b\" | 264 `#c` | 264 [#d] | 262 '#\\n#'"},
      {u"`a\n#b`", "264 `a#b`"},
      {u"N'#' 'a\\#b'", "262 N'#' | 262 'a\\#b'"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
  TLzLexerMySQL L;
  auto toks = LexAll(L, u"# c");
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].Code, tkLineComment);
  EXPECT_EQ(toks[0].Type, ttLineComment);
  EXPECT_EQ(toks[0].Category, tcLiteral);
  EXPECT_EQ(toks[0].CommentKind, ckLineComment);
}

// MySQL ends a line comment at the LF alone: a lone CR is comment text, whether the stream
// holds it as it is or, as the facade writes its lines, as a CR LF the lexer is told stood for
// a lone CR. CRs and blanks with nothing after them before the LF are the line's end, as a CR
// LF is. Dashes that MySQL reads as minus signs read their code to the LF too. Through the
// line list every CR still counts as a line end for the line numbers.
TEST(LexerMySQL, LineCommentsRunToTheLineFeed) {
  struct Case {
    const char16_t* in;
    const char* stream;  // the tokens from the text as it stands
    const char* lines;   // the tokens from the facade's line list
  };
  const Case cases[] = {
      {u"select 1 from t; -- old:\rdelete from t;\nx",
       "465 select | 263 1 | 414 from | 264 t | 59 ; | 258 -- old:\\rdelete from t; | 264 x",
       "465 select | 263 1 | 414 from | 264 t | 59 ; | 258 -- old:\\r\\ndelete from t; | 264 x"},
      {u"select a --\rx\r\nfrom t", "465 select | 264 a | 258 --\\rx | 414 from | 264 t",
       "465 select | 264 a | 258 --\\r\\nx | 414 from | 264 t"},
      {u"update t set a = 1; # was:\rdrop table t;\nb",
       "482 update | 264 t | 467 set | 264 a | 61 = | 263 1 | 59 ; | 258 # was:\\rdrop table t; | 264 b",
       "482 update | 264 t | 467 set | 264 a | 61 = | 263 1 | 59 ; | 258 # was:\\r\\ndrop table t; | 264 b"},
      {u"a # x \r y\r\r z\nb", "264 a | 258 # x \\r y\\r\\r z | 264 b",
       "264 a | 258 # x \\r\\n y\\r\\n\\r\\n z | 264 b"},
      // Nothing after the CRs: the comment ends before them.
      {u"a # x \r \t\r\nb", "264 a | 258 # x  | 264 b", "264 a | 258 # x  | 264 b"},
      {u"a -- x\r\r", "264 a | 258 -- x", "264 a | 258 -- x"},
      {u"a -- x\r\r\ny", "264 a | 258 -- x | 264 y", "264 a | 258 -- x | 264 y"},
      // In a run of operator characters.
      {u"b<>-- x\ry\nc", "264 b | 265 <> | 258 -- x\\ry | 264 c", "264 b | 265 <> | 258 -- x\\r\\ny | 264 c"},
      // Minus signs to MySQL: a quote or comment opened after a lone CR runs past the LF.
      {u"a--x\r'\n'", "264 a | 45 - | 45 - | 264 x | 262 '\\n'", "264 a | 45 - | 45 - | 264 x | 262 '\\r\\n'"},
      {u"a--b--x\r/*\n*/", "264 a | 45 - | 45 - | 264 b | 45 - | 45 - | 264 x | 257 /*\\n*/",
       "264 a | 45 - | 45 - | 264 b | 45 - | 45 - | 264 x | 257 /*\\r\\n*/"},
      // Closed before the LF: the comment stands, as written.
      {u"a--x\r'b'\nc", "264 a | 258 --x\\r'b' | 264 c", "264 a | 258 --x\\r\\n'b' | 264 c"},
  };
  TLzLexerMySQL L;
  for (const Case& c : cases) {
    SCOPED_TRACE(test::Narrow(c.in));
    EXPECT_EQ(Dump(LexAll(L, c.in)), c.stream);
    const std::vector<test::Tok> lines = test::LexAsLines(L, c.in);
    EXPECT_EQ(Dump(lines), c.lines);
    const std::u16string_view in(c.in);
    const size_t lastBreak = in.find_last_of(u"\r\n");
    int32_t breaks = 0;
    for (size_t i = 0; i < in.size() && i < lastBreak; ++i)
      if (in[i] == u'\n' || (in[i] == u'\r' && (i + 1 == in.size() || in[i + 1] != u'\n'))) ++breaks;
    if (lastBreak != std::u16string_view::npos && lastBreak + 1 < in.size()) {
      EXPECT_EQ(lines.back().LineNo, breaks + 2);
    }
  }
}

// MySQL's reading from a "--" at Stream[P] of a stream written as LexAsLines writes it: its
// code to the LF, read on past the lone CRs; whether it is a comment there.
bool ReadAloneAsComment(const std::u16string& Stream, const std::vector<uint8_t>& LoneCr, size_t P) {
  size_t line = static_cast<size_t>(std::count(Stream.begin(), Stream.begin() + static_cast<std::ptrdiff_t>(P), u'\n'));
  std::u16string text;
  for (size_t i = P; i < Stream.size() && Stream[i] != u'\n';) {
    if (Stream[i] == u'\r' && i + 1 < Stream.size() && Stream[i + 1] == u'\n') {
      if (line >= LoneCr.size() || !LoneCr[line]) break;
      text += u'\r';
      i += 2;
      ++line;
      continue;
    }
    text += Stream[i++];
  }
  return !TLzLexerMySQL::OpensPastLineEnd(text);
}

// A reading from a "--" on a line that ends in a lone CR goes on over the lines after it, and
// what it finds holds for the "--" it passes there as code. Each "--" the lexer reads, on
// whatever line, is what a reading from it alone makes of it: a comment or two minus signs.
// One lexer reads every text in turn, so an answer kept for one text must not reach the next
// (the second text has dashes where the first kept an answer, and reads them otherwise).
TEST(LexerMySQL, DashesOnLaterLoneCrLinesReadAsEachAlone) {
  std::vector<std::u16string> texts = {
      u"select 1--1\r+ 1--1\r+ 1--1\r+ 'abc\ndef' as x from t;\n",
      u"select 1111\n+ 1--1\r+ 1--1\r+ abc\ndef as x from t;\n",
      // Two runs of lone CRs: minus signs to the first LF, comments to the second.
      u"a--1\rb--1\r'\n' c--1\rd--1\re\nf--1\r'x'\n",
      u"a--1\rb--1\re\nf--1\rg--1\r/*\n*/",
      // Dashes passed inside a quote or a comment that spans a lone CR, and runs of dashes.
      u"a--1 'x\rb--1' c---1\rd--1 /* \re--1 */ f--1\r`g\r--1`--1\r\"h\n\"",
      u"a---1\r----b\r--c 'd\\'\re' f--g\r#--h\ni--j\r'",
  };
  // More of them, made from pieces that open and close quotes and comments across lone CRs.
  std::minstd_rand random(17);
  const char16_t* pieces[] = {u"1--1", u"1--1", u"--x", u"+--", u"---", u"-- y", u"'", u"\"", u"`",
                              u"/*", u"*/", u"#", u"a", u" ", u"\\", u"'s'"};
  for (int k = 0; k < 500; ++k) {
    std::u16string text;
    for (int line = 0, lines = 2 + static_cast<int>(random() % 14); line < lines; ++line) {
      for (int w = static_cast<int>(random() % 6); w > 0; --w) text += pieces[random() % std::size(pieces)];
      const unsigned end = random() % 10;
      text += end < 8 ? u"\r" : end == 8 ? u"\n" : u"\r\n";
    }
    texts.push_back(text);
  }
  // And runs of lone CRs over closed quotes and comments, each run ended by an LF that a quote
  // or comment opened before it spans (minus signs) or not (comments).
  const char16_t* closed[] = {u"1--1", u"--x", u"+--", u"---", u"'s'", u"/* c */", u"`q`", u"\"d\"", u"a"};
  const char16_t* ends[] = {u"'\n'", u"/*\n*/", u"\"\n\"", u"x\n", u"-- y\n", u"#\n", u"`\n`"};
  for (int k = 0; k < 200; ++k) {
    std::u16string text;
    for (int run = 1 + static_cast<int>(random() % 3); run > 0; --run) {
      for (int line = static_cast<int>(random() % 12); line >= 0; --line) {
        for (int w = 1 + static_cast<int>(random() % 5); w > 0; --w) text += closed[random() % std::size(closed)];
        text += u"1\r";
      }
      text += ends[random() % std::size(ends)];
    }
    texts.push_back(text);
  }
  TLzLexerMySQL L;
  size_t checked = 0;
  for (const std::u16string& in : texts) {
    SCOPED_TRACE(test::Narrow(in));
    // The stream and the lone CRs as LexAsLines writes them.
    std::u16string stream;
    std::vector<uint8_t> loneCr;
    for (size_t i = 0; i < in.size(); ++i) {
      if (in[i] != u'\r' && in[i] != u'\n') {
        stream += in[i];
        continue;
      }
      const bool pair = in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n';
      loneCr.push_back(in[i] == u'\r' && !pair ? 1 : 0);
      stream += u"\r\n";
      if (pair) ++i;
    }
    const std::vector<test::Tok> toks = test::LexAsLines(L, in);
    // Where each token stands in the stream, which the lexer ends in a line feed of its own
    // when its last line has none (a name holding a line break delivered apart is not where
    // its text says: such texts are left out).
    const std::u16string joined = test::Joined(toks);
    if (joined != stream && joined != stream + u"\n") continue;
    size_t at = 0;
    for (size_t t = 0; t < toks.size(); at += toks[t++].Text.size()) {
      const std::u16string& text = toks[t].Text;
      bool comment;
      if (toks[t].Code == tkLineComment && text.starts_with(u"--")) comment = true;
      else if (text == u"-" && t + 1 < toks.size() && toks[t + 1].Text.starts_with(u"-")) comment = false;
      else continue;
      EXPECT_EQ(comment, ReadAloneAsComment(stream, loneCr, at)) << "at " << at;
      ++checked;
    }
  }
  EXPECT_GT(checked, 1500u);
}

TEST(LexerMySQL, KeywordsInText) {
  const Example cases[] = {
      {u"SELECT select limit Offset", "465 SELECT | 465 select | 625 limit | 907 Offset"},
      {u"max max_rows maxvalue auto_increment", "327 max | 879 max_rows | 645 maxvalue | 876 auto_increment"},
      {u"select@x", "264 select@x"},
  };
  ExpectTokens<TLzLexerMySQL>(cases);
}

}  // namespace
}  // namespace qs
