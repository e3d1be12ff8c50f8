// Running out of memory ends the request with one "out of memory" entry and no output, at
// whatever stage the allocation fails; the facade stays usable. A handler that throws
// std::bad_alloc stands in for the failing allocation, at the stage it is called from.
#include <new>

#include "facade_support.h"

namespace qs::facadetest {
namespace {

const std::u16string kScript =
    u"select a, b from t where c = 1;\r\n"
    u"update t set a = 2 where b = 3;\r\n"
    u"select x from u;\r\n";

struct Stage {
  const char* Name;
  TDbVendor Vendor;
  // Arms the facade so that the Nth call of one of its handlers fails.
  void (*Arm)(TVeldaParser& F, int& Calls, int N);
};

void FailInTokenizer(TVeldaParser& F, int& Calls, int N) {
  F.OnTokenlizerToken = [&Calls, N](TComponent*, TSourceToken*) {
    if (++Calls == N) throw std::bad_alloc();
  };
}

// For every dialect but MSSQL this is the statement parse while printing; for MSSQL the
// batch parse, after the first statement has been printed and its tree freed.
void FailInParser(TVeldaParser& F, int& Calls, int N) {
  F.OnParserToken = [&Calls, N](TComponent*, TSourceToken*&, int32_t) {
    if (++Calls == N) throw std::bad_alloc();
  };
}

TEST(OutOfMemory, IsOneEntryAndNoOutputAtEveryStage) {
  const Stage stages[] = {
      {"tokenizer, oracle", dbvOracle, FailInTokenizer},
      {"tokenizer, mssql", dbvMssql, FailInTokenizer},
      {"statement parse, oracle", dbvOracle, FailInParser},
      {"statement parse, mysql", dbvMysql, FailInParser},
      {"batch parse, mssql", dbvMssql, FailInParser},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.Name);
    TempDir dir;
    const auto out = dir.Path / "out.sql";
    TVeldaParser f(stage.Vendor);
    f.SqlText->SetTextStr(kScript);
    f.FormattedSqlfilename = WideName(out);
    int calls = 0;
    stage.Arm(f, calls, 20);
    EXPECT_GT(f.PrettyPrint(), 0);
    ASSERT_GE(calls, 20) << "the handler was never reached";
    EXPECT_EQ(Hints(f).back(), u"out of memory");
    EXPECT_EQ(f.FormattedSqlText->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
    std::u16string text;
    f.GetErrorText(text);
    EXPECT_NE(text.find(u"out of memory"), std::u16string::npos);

    // The same facade serves the next request in full.
    f.OnTokenlizerToken = nullptr;
    f.OnParserToken = nullptr;
    f.FormattedSqlfilename.clear();
    EXPECT_EQ(f.PrettyPrint(), 0);
    EXPECT_NE(Output(f).find(u"x"), std::u16string::npos);
  }
}

TEST(OutOfMemory, SyntaxCheckReportsItToo) {
  TVeldaParser f(dbvOracle);
  f.SqlText->SetTextStr(kScript);
  int calls = 0;
  FailInParser(f, calls, 5);
  EXPECT_GT(f.CheckSyntax(), 0);
  EXPECT_EQ(Hints(f).back(), u"out of memory");
}

}  // namespace
}  // namespace qs::facadetest
