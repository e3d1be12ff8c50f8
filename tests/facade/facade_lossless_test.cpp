// No input text is lost and no input breaks the facade: every token of a folder of messy
// inputs reaches the output in every dialect, and random inputs neither crash nor hang it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "facade_noloss_support.h"

namespace qs::facadetest {
namespace {

const TDbVendor AllDialects[] = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess, dbvGeneric, dbvSybase};

TEST(Lossless, EveryTokenOfMessyInputsReachesTheOutput) {
  const std::filesystem::path folder = std::filesystem::path(QS_TEST_DATA) / "facade" / "messy";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".sql") continue;
    ++files;
    for (TDbVendor v : AllDialects) {
      SCOPED_TRACE(entry.path().filename().string() + " dialect " + std::to_string(v));
      TVeldaParser f(v);
      f.Sqlfilename = WideName(entry.path());
      f.PrettyPrint();
      EXPECT_TRUE(KeepsEveryToken(f));
    }
  }
  EXPECT_GT(files, 5);
}

// Random texts from SQL words, punctuation, quotes, comment openers and line breaks.
std::u16string RandomSql(std::mt19937& Rng) {
  static const char16_t* const pieces[] = {
      u"select", u"from", u"where", u"insert", u"into", u"values", u"update", u"set",
      u"delete", u"create", u"table", u"view", u"drop", u"begin", u"end", u"declare",
      u"go", u"if", u"else", u"case", u"when", u"then", u"union", u"join", u"on", u"group",
      u"by", u"order", u"procedure", u"as", u"exec", u"a", u"t1", u"42", u"3.5", u"(", u")",
      u",", u";", u".", u"/", u"*", u"=", u"<>", u"'", u"\"", u"[", u"]", u"--", u"/*",
      u"*/", u":p", u"@v", u"&x", u" ", u" ", u"\r\n", u"\n", u"\t", u"\u00e9", u"null",
      u"prompt", u"<<", u">>", u"-", u"+", u"%", u"?", u"`", u"#"};
  std::uniform_int_distribution<int> len(0, 40);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  std::u16string s;
  for (int i = len(Rng); i > 0; --i) {
    s += pieces[pick(Rng)];
    if (Rng() % 3) s += u' ';
  }
  return s;
}

TEST(Robustness, RandomInputsNeitherCrashNorHang) {
  std::mt19937 rng(20261212);
  for (int i = 0; i < 150; ++i) {
    const std::u16string sql = RandomSql(rng);
    for (TDbVendor v : AllDialects) {
      SCOPED_TRACE(Narrow(sql) + " dialect " + std::to_string(v));
      auto f = FacadeOver(v, sql);
      const int32_t r = f->PrettyPrint();
      EXPECT_GE(r, 0);
      EXPECT_LE(r, 100);
      // An empty output loses everything unless nothing could be read, which is an error.
      EXPECT_TRUE(KeepsEveryToken(*f));
      if (f->FormattedSqlText->Count() == 0) {
        EXPECT_GT(f->ErrorCount, 0) << "empty output without an error";
      }
    }
  }
}

// Operands, operators and signs written against each other with no blank: whatever a lexer
// makes of such a run, every variable of the input comes back as one token of the output.
TEST(Robustness, OperatorRunsKeepEveryVariable) {
  static const char16_t* const operands[] = {
      u"a", u"1", u".5", u"@v", u"@@v", u"@1", u":p", u":new.c", u"&x", u"&&x", u"#t",
      u"$x", u"'s'", u"::f", u"(b)", u"#1/1/2000#"};
  static const char16_t* const operators[] = {
      u"=", u"<>", u"!=", u"<=", u">=", u"<", u">", u"%", u"&", u"|", u"^", u"||", u"*", u"/",
      u"+", u"-", u"**", u":=", u"=>", u"::", u"..", u"?", u"!", u"&&", u"->", u"@", u":"};
  static const char16_t* const signs[] = {u"+", u"-", u"~", u"+-", u"~-"};
  std::mt19937 rng(4711);
  for (int i = 0; i < 120; ++i) {
    std::u16string s = u"select ";
    for (int k = 2 + static_cast<int>(rng() % 10); k > 0; --k) {
      s += operands[rng() % std::size(operands)];
      s += operators[rng() % std::size(operators)];
      if (rng() % 3 == 0) s += signs[rng() % std::size(signs)];
    }
    s += operands[rng() % std::size(operands)];
    s += u" from t;";
    for (TDbVendor v : AllDialects) {
      SCOPED_TRACE(Narrow(s) + " dialect " + std::to_string(v));
      auto f = FacadeOver(v, s);
      f->PrettyPrint();
      EXPECT_TRUE(KeepsEveryToken(*f));
    }
  }
}

}  // namespace
}  // namespace qs::facadetest
