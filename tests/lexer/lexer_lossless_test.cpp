// Properties every lexer keeps on any text: the token texts joined in order give back
// exactly the text it was given (fixture files, generated SQL, random units), no token is
// empty, and no input crashes it or makes it run on without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "lexer_support.h"
#include "text/widestrings.h"

namespace qs {
namespace {

using test::Joined;
using test::LexAll;

struct Dialect {
  const char* name;
  std::function<std::unique_ptr<TLzCustomLexer>()> make;
};

const Dialect kDialects[] = {
    {"mssql", [] { return std::make_unique<TLzLexerMssql>(); }},
    {"oracle", [] { return std::make_unique<TLzLexerOracle>(); }},
    {"mysql", [] { return std::make_unique<TLzLexerMySQL>(); }},
    {"msaccess", [] { return std::make_unique<TLzLexerMsaccess>(); }},
};

bool IsMySQL(const Dialect& d) { return std::string(d.name) == "mysql"; }

// The text the scanner sees: the input and a line feed after a last line without one.
std::u16string Seen(const std::u16string& in) {
  return in.empty() || in.back() == u'\n' ? in : in + u"\n";
}

// Checks the token stream of Text. InOrder: the texts joined give back the text; otherwise
// (MySQL with a line break inside backquotes, whose line break comes first) every unit
// comes back once.
void ExpectLossless(TLzCustomLexer& L, const std::u16string& Text, bool InOrder,
                    const std::string& Where) {
  auto toks = LexAll(L, Text, 4 * Text.size() + 16);
  ASSERT_LE(toks.size(), 2 * Text.size() + 2) << Where;
  for (const auto& t : toks) ASSERT_FALSE(t.Text.empty()) << Where;
  std::u16string got = Joined(toks);
  std::u16string want = Seen(Text);
  if (!InOrder) {
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
  }
  ASSERT_EQ(got, want) << Where;
}

// MySQL delivers a line break inside backquotes before the identifier that holds it, so
// for a text with backquotes only the units are compared, not their order.
bool InOrder(const Dialect& d, const std::u16string& Text) {
  return !IsMySQL(d) || Text.find(u'`') == std::u16string::npos;
}

TEST(LexerLossless, FixtureFiles) {
  // Each fixture is read as the facade reads an input file: by its byte-order mark, lines
  // joined with CR LF.
  const char* fixtures[] = {"oracle.sql",   "mysql.sql",     "msaccess.sql",
                            "mssql.sql",    "ascii_lf.sql",  "unicode_utf16le.sql"};
  for (const char* f : fixtures) {
    TTntStringList lines;
    const std::string path = std::string(QS_TEST_DATA) + "/lexer/" + f;
    lines.LoadFromFile(std::u16string(path.begin(), path.end()));
    const std::u16string text = lines.GetTextStr();
    ASSERT_GT(text.size(), 50u) << f;
    for (const Dialect& d : kDialects) {
      for (uint8_t mode : {0, 1}) {
        auto L = d.make();
        L->LineMode = mode;
        // The fixtures hold no line break inside backquotes: everything comes in order.
        ExpectLossless(*L, text, true,
                       std::string(f) + " as " + d.name + ", line mode " + std::to_string(mode));
      }
    }
  }
}

TEST(LexerLossless, FixturesHoldTheConstructsTheyAreFor) {
  // Guards against a fixture that silently loses its point: each dialect's own fixture
  // yields its characteristic tokens.
  struct Want {
    const char* file;
    int dialect;
    int32_t code;
    const char16_t* text;
  } wants[] = {
      {"oracle.sql", 1, tkOuterJoin, u"(+)"},
      {"oracle.sql", 1, tkOuterJoin, u"( + )"},
      {"oracle.sql", 1, tkIdentifier, u"&&region"},
      {"oracle.sql", 1, tkString, u"N'\u00DCn\u00EFc\u00F8d\u00E9 \u2013 \u4E2D\u6587'"},
      {"mysql.sql", 2, tkIdentifier, u"`weird``name`"},
      {"mysql.sql", 2, tkSqlVar, u"@@version"},
      {"mysql.sql", 2, tkLineComment, u"# MySQL-style script (a number sign starts a line comment, as here)"},
      {"oracle.sql", 1, tkFloat, u"1.5f"},
      {"oracle.sql", 1, tkFloat, u"2D"},
      {"mssql.sql", 0, tkFloat, u"$12.50"},
      {"msaccess.sql", 3, tkIdentifier, u"#2007-12-31#"},
      {"msaccess.sql", 3, tkIdentifier, u"[Ship\r\nName]"},
      {"mssql.sql", 0, tkBlockComment, u"/* outer /* inner */ done */"},
      {"unicode_utf16le.sql", 0, tkString, u"'\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC \U0001F600'"},
  };
  for (const Want& w : wants) {
    TTntStringList lines;
    const std::string path = std::string(QS_TEST_DATA) + "/lexer/" + w.file;
    lines.LoadFromFile(std::u16string(path.begin(), path.end()));
    auto L = kDialects[w.dialect].make();
    auto toks = LexAll(*L, lines.GetTextStr());
    bool found = std::any_of(toks.begin(), toks.end(),
                             [&](const test::Tok& t) { return t.Code == w.code && t.Text == w.text; });
    EXPECT_TRUE(found) << w.file << ": " << test::Narrow(w.text);
  }
}

// Generated SQL: fragments of every dialect (complete and open literals, comments, markers,
// variables, dates, line breaks of every kind, text beyond Latin-1) in random order.
std::u16string GeneratedSql(std::mt19937& rng, int Pieces) {
  static const char16_t* const fragments[] = {
      u"select", u"FROM", u"where", u"t1", u"a.b", u"x_1", u"#tmp", u"$v", u"\u00E9t\u00E9",
      u"\u4E2D\u6587", u"\U0001F600", u"'str'", u"'it''s'", u"N'n'", u"n'x'", u"'\\'",
      u"'open", u"\"q\"\"n\"", u"\"open", u"[br]", u"[open", u"`bq`", u"`open", u"#1/1/2007#",
      u"/* c */", u"/* a /* b */ c */", u"/*open", u"*/", u"-- line", u"--", u"(+)", u"( + )",
      u"&x", u"&&y", u":b", u":p#1", u"@v", u"@@rowcount", u"@", u"lbl:", u"::f", u"1", u"1.5",
      u"1..5", u"1e5", u"0xff", u"0x1F", u".", u",", u";", u"(", u")", u"{", u"}", u"<>", u"!=-",
      u"< >", u"=-", u"||", u"<<", u">>", u":=", u"?", u"\\", u"\x01", u" ", u"  ", u"\t", u"\f",
      u"\r\n", u"\n", u"\r", u"\r\r\n", u"\u2028",
  };
  std::u16string s;
  for (int i = 0; i < Pieces; ++i) s += fragments[rng() % std::size(fragments)];
  return s;
}

TEST(LexerLossless, GeneratedSql) {
  // One lexer per dialect serves every round, as the facade's lexer serves many texts.
  std::vector<std::unique_ptr<TLzCustomLexer>> lexers;
  for (const Dialect& d : kDialects) lexers.push_back(d.make());
  std::mt19937 rng(31337);
  for (int round = 0; round < 2000; ++round) {
    const std::u16string text = GeneratedSql(rng, 1 + static_cast<int>(rng() % 60));
    for (size_t k = 0; k < std::size(kDialects); ++k) {
      const Dialect& d = kDialects[k];
      TLzCustomLexer* L = lexers[k].get();
      L->LineMode = static_cast<uint8_t>(round & 1);
      ExpectLossless(*L, text, InOrder(d, text), std::string(d.name) + " round " + std::to_string(round));
    }
  }
}

TEST(LexerLossless, RandomUnitsNeverCrashOrHang) {
  // Any UTF-16 units but NUL come back whole; a NUL ends the text there.
  std::vector<std::unique_ptr<TLzCustomLexer>> lexers;
  for (const Dialect& d : kDialects) lexers.push_back(d.make());
  std::mt19937 rng(20261212);
  for (int round = 0; round < 1500; ++round) {
    std::u16string text;
    const int len = static_cast<int>(rng() % 300);
    for (int i = 0; i < len; ++i) {
      switch (round % 3) {
        case 0: text += static_cast<char16_t>(1 + rng() % 0xFFFF); break;  // any unit but NUL
        case 1: text += static_cast<char16_t>(1 + rng() % 0x7F); break;    // ASCII
        default: text += static_cast<char16_t>(rng() % 0x100); break;      // Latin-1 with NUL
      }
    }
    const size_t nul = text.find(u'\0');
    for (size_t k = 0; k < std::size(kDialects); ++k) {
      const Dialect& d = kDialects[k];
      TLzCustomLexer* L = lexers[k].get();
      L->LineMode = static_cast<uint8_t>((round / 3) & 1);
      const std::string where = std::string(d.name) + " round " + std::to_string(round);
      if (nul == std::u16string::npos) {
        ExpectLossless(*L, text, InOrder(d, text), where);
      } else {
        auto toks = LexAll(*L, text, 4 * text.size() + 16);
        std::u16string got = Joined(toks);
        std::u16string want = text.substr(0, nul);
        if (!InOrder(d, text)) {
          std::sort(got.begin(), got.end());
          std::sort(want.begin(), want.end());
        }
        ASSERT_EQ(got, want) << where;
      }
    }
  }
}

TEST(LexerLossless, OneLexerServesManyTexts) {
  // A text that ends inside a literal leaves nothing behind for the next text.
  for (const Dialect& d : kDialects) {
    auto L = d.make();
    for (const char16_t* first : {u"'open", u"\"open", u"/* open", u"[open", u"`open"}) {
      LexAll(*L, first);
      auto toks = LexAll(*L, u"x y");
      ASSERT_EQ(test::Dump(toks), "264 x | 264 y") << d.name << " after " << test::Narrow(first);
      EXPECT_EQ(toks[0].LineNo, 1) << d.name;
      EXPECT_EQ(toks[0].ColumnNo, 2) << d.name;
    }
  }
}

}  // namespace
}  // namespace qs
