// Statements as host-language code and as HTML, end to end through the facade, the way the
// main window asks for them: a syntax check, then each statement's text until one fails.
#include <gtest/gtest.h>

#include <cctype>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "facade_support.h"
#include "mysql_read.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_progtext.h"

namespace qs::facadetest {
namespace {

// Outcome of one program-text run. Ok turns false at the first statement that refuses its text,
// and Texts keeps only the texts of the statements before that one. Errors is the facade's error
// count after the syntax check.
struct ProgramRun {
  bool Ok = true;
  std::vector<std::u16string> Texts;  // one per statement that succeeded
  int32_t Errors = 0;
};

// Checks the syntax, then asks each statement in order for its program text under the variable
// name "V". It stops at the first refusal, so Texts.size() is the number of leading statements
// that succeeded.
ProgramRun RunProgramText(TDbVendor Vendor, const std::u16string& Sql, uint8_t Kind) {
  auto f = FacadeOver(Vendor, Sql);
  f->CheckSyntax();
  ProgramRun r;
  for (int32_t i = 0; i < f->SqlStatements->Count(); ++i) {
    std::u16string t;
    // The expected texts below all name their variable V because of this argument.
    if (!f->SqlStatements->Items(i)->ToProgramText(Kind, u"V", t)) {
      r.Ok = false;
      break;
    }
    r.Texts.push_back(t);
  }
  // Read whether or not a statement failed, so tests can check the Ok flag and the error count
  // separately.
  r.Errors = f->ErrorCount;
  return r;
}

// The SQL that a program text builds at run time: its literals joined and unescaped, or
// for Pro*C and Pro*COBOL the code inside EXEC SQL ... END-EXEC; for HTML the text without
// its tags and entities. Returns false when the text holds a character its kind must escape.
bool BuiltSql(uint8_t Kind, const std::u16string& P, std::u16string& Sql) {
  // The result then holds only what P yields. A false return may still leave part of the decoded
  // text in Sql.
  Sql.clear();
  const size_t n = P.size();
  // Compares P from position i against s. Callers only pass i < n, so the start position is always
  // within P.
  auto starts = [&](size_t i, std::u16string_view s) { return P.compare(i, s.size(), s) == 0; };
  switch (Kind) {
    // VB: the SQL is the text inside double quotes, with "" standing for one quote. Outside a
    // literal, vbCrLf adds CR LF and ChrW(&Hxxxx) adds one code unit. For example, "one" & vbCrLf
    // & "two'" builds one\r\ntwo'.
    case ptkVb:
      for (size_t i = 0; i < n; ++i) {
        // There is no continue here: the letters of vbCrLf are then passed over one at a time, and
        // none of them opens a literal or a ChrW.
        if (starts(i, u"vbCrLf")) Sql += u"\r\n";
        if (starts(i, u"ChrW(&H")) {
          const size_t e = P.find(u')', i);
          if (e == std::u16string::npos) return false;
          // The hex digits start 7 units after i, past "ChrW(&H". For ChrW(&H2029) the text
          // between there and ")" is "2029", which yields U+2029.
          Sql += static_cast<char16_t>(std::stoul(Narrow(P.substr(i + 7, e - i - 7)), nullptr, 16));
          i = e;
          continue;
        }
        // Code outside literals, such as "V = V &", adds nothing to the SQL.
        if (P[i] != u'"') continue;
        for (++i; i < n; ++i) {
          if (P[i] == u'"' && i + 1 < n && P[i + 1] == u'"') Sql += P[++i];
          else if (P[i] == u'"') break;
          else Sql += P[i];
        }
      }
      return true;
    // Delphi: literals are single-quoted, with '' standing for one quote. Outside a literal, #13
    // is a decimal character code and #$2028 a hex one.
    case ptkDelphi:
      for (size_t i = 0; i < n; ++i) {
        // A character by its code: #13, #10 or #$2028.
        if (P[i] == u'#') {
          const bool hex = i + 1 < n && P[i + 1] == u'$';
          size_t e = i + (hex ? 2 : 1);
          while (e < n && std::isxdigit(static_cast<unsigned char>(P[e] < 0x80 ? P[e] : 0))) ++e;
          // A "#" that has no digits after it is not a character code, and the text is rejected.
          if (e == i + (hex ? 2 : 1)) return false;
          Sql += static_cast<char16_t>(std::stoul(Narrow(P.substr(i + (hex ? 2 : 1), e - i - (hex ? 2 : 1))),
                                                  nullptr, hex ? 16 : 10));
          // Setting i to e - 1 lets the loop's ++i land on the first unit after the code. For
          // #13#10, the scan of "13" stops at the second "#", which is then read as the next code.
          i = e - 1;
          continue;
        }
        if (P[i] != u'\'') continue;
        for (++i; i < n; ++i) {
          if (P[i] == u'\'' && i + 1 < n && P[i + 1] == u'\'') Sql += P[++i];
          else if (P[i] == u'\'') break;
          else Sql += P[i];
        }
      }
      return true;
    // Pro*C and Pro*COBOL embed the SQL as code lines, so the text is the SQL once its EXEC SQL
    // opening and its END-EXEC closing are stripped.
    case ptkProc:
    case ptkProcobol: {
      Sql = P;
      // The longer prefix is tried first: if "EXEC SQL " matched first, "EXECUTE " would be left
      // in front of the SQL.
      for (std::u16string_view w : {u"EXEC SQL EXECUTE ", u"EXEC SQL "})
        if (Sql.rfind(w, 0) == 0) {
          Sql.erase(0, w.size());
          break;
        }
      for (std::u16string_view w : {u"\r\nEND-EXEC.", u"\r\nEND-EXEC;"})
        if (Sql.size() >= w.size() && Sql.compare(Sql.size() - w.size(), w.size(), w) == 0)
          Sql.resize(Sql.size() - w.size());
      return true;
    }
    // HTML: tags are dropped first, then the four entities are decoded. A bare ">" or '"' outside
    // a tag, a lone "&", or any other entity makes the text fail, since those should have been
    // escaped.
    case ptkHtml: {
      std::u16string plain;
      for (size_t i = 0; i < n; ++i) {
        if (P[i] == u'<') {
          const size_t e = P.find(u'>', i);
          if (e == std::u16string::npos) return false;
          i = e;
          continue;
        }
        // A '"' inside a tag, such as in a style attribute, is never seen here, because the whole
        // tag was skipped.
        if (P[i] == u'>' || P[i] == u'"') return false;
        plain += P[i];
      }
      for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != u'&') {
          Sql += plain[i];
          continue;
        }
        const size_t e = plain.find(u';', i);
        // An "&" with no ";" after it is not an entity, so the text is rejected.
        if (e == std::u16string::npos) return false;
        const std::u16string entity = plain.substr(i, e - i + 1);
        if (entity == u"&amp;") Sql += u'&';
        else if (entity == u"&lt;") Sql += u'<';
        else if (entity == u"&gt;") Sql += u'>';
        else if (entity == u"&quot;") Sql += u'"';
        else return false;
        i = e;
      }
      return true;
    }
    default:  // backslash escapes: Java, Java string buffer, VC, C#, C# string builder, PHP
      for (size_t i = 0; i < n; ++i) {
        if (P[i] != u'"') continue;
        for (++i; i < n && P[i] != u'"'; ++i) {
          if (P[i] == u'$' && Kind == ptkPhp) return false;
          if (P[i] != u'\\') {
            Sql += P[i];
            continue;
          }
          // A backslash that ends the text has nothing to escape.
          if (++i >= n) return false;
          if (P[i] == u'r') Sql += u'\r';
          else if (P[i] == u'n') Sql += u'\n';
          else if (P[i] == u'u' && Kind == ptkPhp && i + 1 < n && P[i + 1] == u'{') {
            const size_t e = P.find(u'}', i);
            if (e == std::u16string::npos) return false;
            Sql += static_cast<char16_t>(std::stoul(Narrow(P.substr(i + 2, e - i - 2)), nullptr, 16));
            i = e;
          } else if (P[i] == u'u' && Kind != ptkPhp && i + 4 < n) {
            Sql += static_cast<char16_t>(std::stoul(Narrow(P.substr(i + 1, 4)), nullptr, 16));
            i += 4;
          }
          else if (P[i] == u'\\' || P[i] == u'"' || (P[i] == u'$' && Kind == ptkPhp)) Sql += P[i];
          else return false;
        }
      }
      return true;
  }
}

// The words and comments of Sql as the dialect's lexer reads them, upper-cased.
std::vector<std::u16string> Words(TDbVendor Vendor, const std::u16string& Sql, bool Semicolons) {
  // Gives a comparison that ignores layout and letter case. Only ASCII letters are upper-cased, so
  // "été €" is compared as written. Tokens with code 0 are skipped along with blanks and line
  // breaks.
  TComponent owner;
  TSourceTokenList tokens(false);
  LzStatementServices.TokenizeText(Vendor, &owner, Sql, tokens);
  std::vector<std::u16string> r;
  for (const TSourceToken* t : tokens) {
    if (t->TokenType == ttWhitespace || t->TokenType == ttNewline || t->TokenCode == 0) continue;
    // Only the embedded-code kinds write the terminator, so the other kinds compare their words
    // without ";".
    if (!Semicolons && t->Text == u";") continue;
    std::u16string w = t->Text.str();
    for (char16_t& c : w)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    r.push_back(w);
  }
  return r;
}

// A script with every character a host language must escape, a multi-line string, a line
// comment inside the statement and a comment after its terminator.
const std::u16string CleanScript =
    u"select 'it''s', \"x y\", 'a\\b$c', 'été €' from t -- c\r\n"
    u"where s = 'one\r\ntwo'; /* after */\r\n"
    u"update t set a = 1";

// Each of the kinds 0 to 10 must give the first statement's exact expected text. The second
// statement is only counted, not compared. The expected texts show the statement formatted (SELECT
// upper-cased, columns aligned), with its terminator written only in the embedded-code texts.
TEST(ProgramTextEndToEnd, EveryKindOfAnMssqlStatementExactly) {
  InitFacade();
  const struct {
    uint8_t Kind;
    const char16_t* Text;
  } cases[] = {
      {0, u"V = \"SELECT 'it''s',\" ;\r\n"
       u"V .= \"        \\\"x y\\\",\" ;\r\n"
       u"V .= \"        'a\\\\b\\$c',\" ;\r\n"
       u"V .= \"        'été €'\" ;\r\n"
       u"V .= \" FROM   t -- c\\r\\n\" ;\r\n"
       u"V .= \" WHERE  s = 'one\\r\\ntwo' /* after */\" ;"},
      {1, u"V = \"SELECT 'it''s',\"+\r\n"
       u" \"        \\\"x y\\\",\"+\r\n"
       u" \"        'a\\\\b$c',\"+\r\n"
       u" \"        'été €'\"+\r\n"
       u" \" FROM   t -- c\\r\\n\"+\r\n"
       u" \" WHERE  s = 'one\\r\\ntwo' /* after */\""},
      {2, u"StringBuffer  V = new StringBuffer();\r\n"
       u"V.append(\"SELECT 'it''s',\");\r\n"
       u"V.append(\"        \\\"x y\\\",\");\r\n"
       u"V.append(\"        'a\\\\b$c',\");\r\n"
       u"V.append(\"        'été €'\");\r\n"
       u"V.append(\" FROM   t -- c\\r\\n\");\r\n"
       u"V.append(\" WHERE  s = 'one\\r\\ntwo' /* after */\");"},
      {3, u"V = \"SELECT 'it''s',\"\r\n"
       u"V = V & \"        \"\"x y\"\",\"\r\n"
       u"V = V & \"        'a\\b$c',\"\r\n"
       u"V = V & \"        'été €'\"\r\n"
       u"V = V & \" FROM   t -- c\" & vbCrLf & \"\"\r\n"
       u"V = V & \" WHERE  s = 'one\" & vbCrLf & \"two' /* after */\""},
      {4, u"strcopy(V, \"SELECT 'it''s',\") ;\r\n"
       u"strcat(V, \"        \\\"x y\\\",\") ;\r\n"
       u"strcat(V, \"        'a\\\\b$c',\") ;\r\n"
       u"strcat(V, \"        'été €'\") ;\r\n"
       u"strcat(V, \" FROM   t -- c\\r\\n\") ;\r\n"
       u"strcat(V, \" WHERE  s = 'one\\r\\ntwo' /* after */\") ;"},
      {5, u"lzString V = \"SELECT 'it''s',\" ;\r\n"
       u"V = V + \"        \\\"x y\\\",\" ;\r\n"
       u"V = V + \"        'a\\\\b$c',\" ;\r\n"
       u"V = V + \"        'été €'\" ;\r\n"
       u"V = V + \" FROM   t -- c\\r\\n\" ;\r\n"
       u"V = V + \" WHERE  s = 'one\\r\\ntwo' /* after */\" ;"},
      {6, u"StringBuilder  V = new StringBuilder(\"SELECT 'it''s',\");\r\n"
       u"V.Append(\"        \\\"x y\\\",\");\r\n"
       u"V.Append(\"        'a\\\\b$c',\");\r\n"
       u"V.Append(\"        'été €'\");\r\n"
       u"V.Append(\" FROM   t -- c\\r\\n\");\r\n"
       u"V.Append(\" WHERE  s = 'one\\r\\ntwo' /* after */\");"},
      {7, u"V := 'SELECT ''it''''s'',' ;\r\n"
       u"V := V + '        \"x y\",' ;\r\n"
       u"V := V + '        ''a\\b$c'',' ;\r\n"
       u"V := V + '        ''été €''' ;\r\n"
       u"V := V + ' FROM   t -- c' + #13#10 + '' ;\r\n"
       u"V := V + ' WHERE  s = ''one' + #13#10 + 'two'' /* after */' ;"},
      {8, u"EXEC SQL SELECT 'it''s',\r\n"
       u"       \"x y\",\r\n"
       u"       'a\\b$c',\r\n"
       u"       'été €'\r\n"
       u"FROM   t -- c\r\n"
       u"WHERE  s = 'one\r\n"
       u"two'; /* after */"},
      {9, u"EXEC SQL \r\n"
       u"  SELECT 'it''s',\r\n"
       u"       \"x y\",\r\n"
       u"       'a\\b$c',\r\n"
       u"       'été €'\r\n"
       u"FROM   t -- c\r\n"
       u"WHERE  s = 'one\r\n"
       u"two'; /* after */\r\n"
       u"END-EXEC."},
      {10, u"<pre><span style=\"font: 10pt Courier New;\">\r\n"
       u"\r\n"
       u"<span style=\"color: #0000FF; font-weight: bold;\">SELECT</span> <span style=\"color: #800080;\">'it''s'</span><span style=\"color: #000000;\">,</span>\r\n"
       u"       <span style=\"color: #800000;\">&quot;x y&quot;</span><span style=\"color: #000000;\">,</span>\r\n"
       u"       <span style=\"color: #800080;\">'a\\b$c'</span><span style=\"color: #000000;\">,</span>\r\n"
       u"       <span style=\"color: #800080;\">'été €'</span>\r\n"
       u"<span style=\"color: #0000FF; font-weight: bold;\">FROM</span>   <span style=\"color: #800000;\">t</span> <span style=\"color: #008000; font-style: italic;\">-- c</span>\r\n"
       u"<span style=\"color: #0000FF; font-weight: bold;\">WHERE</span>  <span style=\"color: #800000;\">s</span> <span style=\"color: #000000;\">=</span> <span style=\"color: #800080;\">'one\r\n"
       u"two'</span> <span style=\"color: #008000; font-style: italic;\">/* after */</span>\r\n"
       u"\r\n"
       u"</span></pre>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    const ProgramRun r = RunProgramText(dbvMssql, CleanScript, c.Kind);
    ASSERT_TRUE(r.Ok);
    // The script holds two statements: the select and the update.
    ASSERT_EQ(r.Texts.size(), 2u);
    EXPECT_EQ(r.Texts[0], c.Text) << Narrow(r.Texts[0]);
  }
}

// Round trip: each text is decoded back to SQL and must hold the script's words in the same order,
// in every dialect and for every kind from ptkPhp through ptkHtml.
TEST(ProgramTextEndToEnd, NothingIsLostOrLeftUnescapedInAnyDialect) {
  InitFacade();
  for (TDbVendor vendor : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    // This assumes that the kind values run in one unbroken range from ptkPhp to ptkHtml.
    for (uint8_t kind = ptkPhp; kind <= ptkHtml; ++kind) {
      SCOPED_TRACE(testing::Message() << "dialect " << int(vendor) << " kind " << int(kind));
      const ProgramRun r = RunProgramText(vendor, CleanScript, kind);
      ASSERT_TRUE(r.Ok);
      EXPECT_EQ(r.Errors, 0);
      ASSERT_EQ(r.Texts.size(), 2u);
      std::u16string built;
      for (const std::u16string& text : r.Texts) {
        std::u16string sql;
        ASSERT_TRUE(BuiltSql(kind, text, sql)) << Narrow(text);
        // The CR LF keeps a statement's closing line comment from running into the words of the
        // next statement.
        built += sql + u"\r\n";
      }
      const bool code = kind == ptkProc || kind == ptkProcobol;
      EXPECT_EQ(Words(vendor, built, code), Words(vendor, CleanScript, code)) << Narrow(built);
    }
  }
}

// A MySQL line comment runs to the LF: the text after a lone CR in it is comment text in the
// SQL string a program builds as well. (Pro*C and Pro*COBOL embed the SQL as code lines.)
TEST(ProgramTextEndToEnd, AMysqlCommentKeepsItsLoneCr) {
  InitFacade();
  // The lone CR does not end the "#" comment, so "y" is comment text and must still be comment
  // text after the round trip.
  const std::u16string sql = u"select a # x\ry\nfrom t\n";
  // The range stops before ptkProc, so only the kinds that build the SQL from string literals are
  // checked.
  for (uint8_t kind = ptkPhp; kind < ptkProc; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << int(kind));
    const ProgramRun r = RunProgramText(dbvMysql, sql, kind);
    ASSERT_TRUE(r.Ok);
    ASSERT_EQ(r.Texts.size(), 1u);
    std::u16string built;
    ASSERT_TRUE(BuiltSql(kind, r.Texts[0], built)) << Narrow(r.Texts[0]);
    EXPECT_TRUE(ReadsAsMysqlDoes(sql, built)) << Narrow(built);
  }
}

// The failing statement stands in the middle of one script and at the end of the other, without a
// terminator. Either way only the first statement gets a text, and the statement after the failure
// is never asked for.
TEST(ProgramTextEndToEnd, TheFirstFailingStatementStopsTheOutputInEveryDialect) {
  InitFacade();
  const std::u16string scripts[] = {u"select a from t;\r\nselect from where;\r\nselect b from u;",
                                    u"select a from t;\r\nselect from where"};
  for (TDbVendor vendor : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    for (const std::u16string& sql : scripts) {
      for (uint8_t kind = ptkPhp; kind <= ptkHtml; ++kind) {
        SCOPED_TRACE(testing::Message() << "dialect " << int(vendor) << " kind " << int(kind)
                                        << " " << Narrow(sql));
        const ProgramRun r = RunProgramText(vendor, sql, kind);
        EXPECT_FALSE(r.Ok);
        EXPECT_GT(r.Errors, 0);
        EXPECT_EQ(r.Texts.size(), 1u);
      }
    }
  }
}

// The statement the MSSQL grammar could not parse holds its source text as its formatted
// text; it must not come out as program text as though it were clean.
TEST(ProgramTextEndToEnd, MssqlErrorStatementIsAFailure) {
  InitFacade();
  // The second statement cannot be parsed, so it stands as an error statement.
  auto f = FacadeOver(dbvMssql, u"select a from t;\r\nselect from where;");
  f->CheckSyntax();
  ASSERT_EQ(f->SqlStatements->Count(), 2);
  TCustomSqlStatement* failed = f->SqlStatements->Items(1);
  EXPECT_EQ(failed->SqlStatementType, sstErrorStmt);
  // Starts out non-empty, so the check below can see whether the refused call wrote a program text
  // naming varname1.
  std::u16string text = u"stale";
  EXPECT_FALSE(failed->ToPhp(u"varname1", text));
  EXPECT_EQ(text.find(u"varname1"), std::u16string::npos) << Narrow(text);
  EXPECT_FALSE(failed->ToHtml(u"", text));
  EXPECT_GT(f->ErrorCount, 0);
}

// Printed directly, a statement re-indents its lines; the line breaks inside its strings
// are data and keep no added blanks, and its tokens come back unchanged.
TEST(ProgramTextEndToEnd, MultiLineStringsKeepTheirText) {
  // The string spans a line break and carries two leading blanks, which must survive formatting as
  // data.
  InitFacade();
  auto f = FacadeOver(dbvOracle, u"select a,\r\n 'x\r\n  y' from t;");
  f->CheckSyntax();
  ASSERT_EQ(f->SqlStatements->Count(), 1);
  TCustomSqlStatement* s = f->SqlStatements->Items(0);
  const std::u16string source = StatementText(s);
  std::u16string java, html;
  ASSERT_TRUE(s->ToJava(u"V", java));
  // Java writes the line break inside the literal as \r\n and keeps the two blanks.
  EXPECT_NE(java.find(u"'x\\r\\n  y'"), std::u16string::npos) << Narrow(java);
  ASSERT_TRUE(s->ToHtml(u"V", html));
  EXPECT_NE(html.find(u"'x\r\n  y'"), std::u16string::npos) << Narrow(html);
  // Producing the program texts must leave the statement's own text unchanged.
  EXPECT_EQ(StatementText(s), source);
}

// C# and VB end a line, and so an open literal, at U+0085, U+2028 and U+2029 as well; the
// other languages end lines only at CR and LF and take those units as written.
TEST(ProgramTextEndToEnd, UnicodeLineEndsInsideLiteralsAreEscapedWhereTheLanguageEndsALine) {
  InitFacade();
  const std::u16string sql =
      u"select 'a\u2029b', 'c\u0085d', \"g\u2029h\", 'k\u2028l' from t -- i\u2029j\r\nwhere e = '\u2029'";
  const struct {
    uint8_t Kind;
    std::vector<const char16_t*> Pieces;  // each must stand in the text
  } cases[] = {
      {ptkCsharp,
       {u"'a\\u2029b'", u"'c\\u0085d'", u"\\\"g\\u2029h\\\"", u"'k\\u2028l'", u"-- i\\u2029j", u"'\\u2029'"}},
      {ptkCsharpSbd,
       {u"'a\\u2029b'", u"'c\\u0085d'", u"\\\"g\\u2029h\\\"", u"'k\\u2028l'", u"-- i\\u2029j", u"'\\u2029'"}},
      {ptkVb,
       {u"'a\" & ChrW(&H2029) & \"b'", u"'c\" & ChrW(&H0085) & \"d'", u"\"\"g\" & ChrW(&H2029) & \"h\"\"",
        u"'k\" & ChrW(&H2028) & \"l'", u"-- i\" & ChrW(&H2029) & \"j", u"'\" & ChrW(&H2029) & \"'"}},
      {ptkJava, {u"'a\u2029b'", u"'c\u0085d'", u"'k\\u2028l'", u"'\u2029'"}},
      {ptkJavaSbf, {u"'a\u2029b'", u"'c\u0085d'", u"'\u2029'"}},
      {ptkVc, {u"'a\u2029b'", u"'c\u0085d'", u"'\u2029'"}},
      {ptkPhp, {u"'a\u2029b'", u"'c\u0085d'", u"'\u2029'"}},
      {ptkDelphi, {u"''a\u2029b''", u"''c\u0085d''", u"''\u2029''"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    const ProgramRun r = RunProgramText(dbvMssql, sql, c.Kind);
    ASSERT_TRUE(r.Ok);
    ASSERT_EQ(r.Texts.size(), 1u);
    const std::u16string& text = r.Texts[0];
    for (const char16_t* piece : c.Pieces)
      EXPECT_NE(text.find(piece), std::u16string::npos) << Narrow(piece) << "\n" << Narrow(text);
    // Only the kinds whose language ends a line at these units must keep every raw one out of
    // their text.
    if (c.Kind == ptkCsharp || c.Kind == ptkCsharpSbd || c.Kind == ptkVb) {
      EXPECT_EQ(text.find_first_of(u"\u0085\u2028\u2029"), std::u16string::npos) << Narrow(text);
    }
    std::u16string built;
    ASSERT_TRUE(BuiltSql(c.Kind, text, built)) << Narrow(text);
    // Semicolons are left out of the comparison, as the string-literal kinds write none.
    EXPECT_EQ(Words(dbvMssql, built, false), Words(dbvMssql, sql, false)) << Narrow(built);
  }
}

// An input that ends inside an open string: the line break that ends the input's last line
// is not part of the string, in any output kind and any compact mode.
TEST(ProgramTextEndToEnd, AStringOpenAtTheEndGainsNoLineBreak) {
  InitFacade();
  FmtOptGuard guard;
  // Each run pairs one compact mode with the dialects and output kinds to try under it.
  const struct {
    TLzCompactMode Mode;
    std::vector<TDbVendor> Vendors;
    std::vector<uint8_t> Kinds;
  } runs[] = {
      {cpmnone, {dbvMssql, dbvOracle}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {cpmugly, {dbvMssql, dbvMysql}, {ptkCsharp, ptkVb, ptkProc}},
      {cpmpp, {dbvGeneric}, {ptkJava, ptkDelphi}},
  };
  int checked = 0;
  for (const auto& run : runs) {
    // Set directly on the global options for the whole run.
    GlobalFmtOpt->compactmode = run.Mode;
    for (TDbVendor vendor : run.Vendors) {
      for (const char16_t* sql : {u"select 'abc from t", u"select 1 from t where a = 'x\r\ny"}) {
        for (uint8_t kind : run.Kinds) {
          SCOPED_TRACE(testing::Message() << "mode " << int(run.Mode) << " dialect " << int(vendor)
                                          << " kind " << int(kind) << " " << Narrow(sql));
          const ProgramRun r = RunProgramText(vendor, sql, kind);
          if (!r.Ok) continue;  // a dialect may reject the open string; nothing is written then
          ASSERT_EQ(r.Texts.size(), 1u);
          std::u16string built;
          ASSERT_TRUE(BuiltSql(kind, r.Texts[0], built)) << Narrow(r.Texts[0]);
          // The tail runs from the last quote to the end of the input. For "select 1 from t where
          // a = 'x\r\ny" it is "'x\r\ny", and the built SQL must end with exactly that, with no CR
          // LF added inside the open string.
          const std::u16string tail = std::u16string(sql).substr(std::u16string(sql).rfind(u'\''));
          ASSERT_GE(built.size(), tail.size()) << Narrow(built);
          EXPECT_EQ(built.substr(built.size() - tail.size()), tail) << Narrow(r.Texts[0]);
          ++checked;
        }
      }
    }
  }
  // Runs that a dialect rejects are skipped, so this bound keeps the test from passing with almost
  // nothing checked.
  EXPECT_GT(checked, 40);
}

// A statement whose last line is a line comment ends as any other: no line of blanks alone
// after the comment, no text of the statement lost, and the terminator that embedded code
// writes after it stays out of the comment.
TEST(ProgramTextEndToEnd, AClosingLineCommentEndsTheTextAsAnyOtherLine) {
  InitFacade();
  const std::u16string scripts[] = {u"select a from t\r\n-- last", u"select a from t -- last\r\n",
                                    u"select a from t\r\n  -- one\r\n-- two\r\n",
                                    u"select a from t -- last\r\n;",
                                    u"select a from t -- last\r\n;\r\n-- after\r\n"};
  // The pattern catches three things: a quote, blanks and a quote (a literal of blanks alone); a
  // line of blanks alone between two line breaks; and blanks at the very end of the text, since
  // without multiline mode "$" matches only at the end of the input.
  const std::regex blankOnly(R"((["'] +["'])|(\n[ \t]*\r?\n)|(\n[ \t]+$))");
  int checked = 0;
  for (TDbVendor vendor : {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric}) {
    for (const std::u16string& sql : scripts) {
      // HTML is left out, so only the kinds that BuiltSql turns into SQL from literals or code
      // lines are checked.
      for (uint8_t kind = ptkPhp; kind < ptkHtml; ++kind) {
        SCOPED_TRACE(testing::Message() << "dialect " << int(vendor) << " kind " << int(kind)
                                        << " " << Narrow(sql));
        const ProgramRun r = RunProgramText(vendor, sql, kind);
        ASSERT_TRUE(r.Ok);
        ASSERT_EQ(r.Texts.size(), 1u);
        std::u16string built;
        ASSERT_TRUE(BuiltSql(kind, r.Texts[0], built)) << Narrow(r.Texts[0]);
        // The built SQL must end on a non-blank unit. If it were all blanks, last would be npos
        // and last + 1 would wrap to 0, which matches only an empty text.
        const size_t last = built.find_last_not_of(u" \t\r\n");
        EXPECT_EQ(last + 1, built.size()) << Narrow(r.Texts[0]);
        // A literal of blanks alone, or in embedded code a line of blanks alone.
        EXPECT_FALSE(std::regex_search(Narrow(r.Texts[0]), blankOnly)) << Narrow(r.Texts[0]);
        const bool code = kind == ptkProc || kind == ptkProcobol;
        EXPECT_EQ(Words(vendor, built, code), Words(vendor, sql, code)) << Narrow(r.Texts[0]);
        ++checked;
      }
    }
  }
  // Five dialects and five scripts times the kinds in range must add up to more than 200 checks.
  EXPECT_GT(checked, 200);
}

// The VC text, compiled and run by the system's C compiler, builds the SQL it stands for.
TEST(ProgramTextEndToEnd, VcTextCompilesAndBuildsTheSql) {
  InitFacade();
  // The test is skipped when no "cc" can be run.
  if (std::system("cc --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
  TempDir dir;
  const std::u16string scripts[] = {CleanScript,
                                    u"select 'a\u2029b', 'c\u0085d', 'g\\' from t -- h\r\nwhere x = \"y\"\"z\""};
  int n = 0;
  for (const std::u16string& sql : scripts) {
    SCOPED_TRACE(Narrow(sql));
    const ProgramRun r = RunProgramText(dbvMssql, sql, ptkVc);
    ASSERT_TRUE(r.Ok);
    ASSERT_FALSE(r.Texts.empty());
    std::u16string expected;
    ASSERT_TRUE(BuiltSql(ptkVc, r.Texts[0], expected));
    const std::string stem = "vc" + std::to_string(n++);
    // The VC text becomes the body of main, with a static 64 KiB buffer V to write into. strcopy
    // is defined as strcpy so the text's first call compiles, and the program then prints V.
    const auto source = dir.File(stem + ".c",
                                 "#include <stdio.h>\n#include <string.h>\n#define strcopy strcpy\n"
                                 "int main(void) {\nstatic char V[65536];\n" +
                                     WideToUtf8(r.Texts[0]) + "\nfputs(V, stdout);\nreturn 0;\n}\n");
    const auto binary = dir.Path / stem;
    // The paths are single-quoted for the shell.
    const std::string compile = "cc -std=c11 -o '" + binary.string() + "' '" + source.string() + "' 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << WideToUtf8(r.Texts[0]);
    const auto output = dir.Path / (stem + ".out");
    ASSERT_EQ(std::system(("'" + binary.string() + "' > '" + output.string() + "'").c_str()), 0);
    // The program's output must equal BuiltSql's decoding, so BuiltSql's reading of the VC escapes
    // is checked against a real compiler. The comparison is made on UTF-8 bytes.
    EXPECT_EQ(ReadFile(output), WideToUtf8(expected));
  }
}

}  // namespace
}  // namespace qs::facadetest
