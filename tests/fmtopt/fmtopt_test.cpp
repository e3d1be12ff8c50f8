/*
 * Tests for the formatter options: their defaults and derived fields, Assign, and how LoadFromIni
 * and SaveToIni read and write the [main] section of a settings file. The SettingsFile fixture
 * gives each test an empty folder and a fresh GlobalFmtOpt, points it at settings.ini there, and
 * restores the saved options afterwards. A default-built TLzFmtOpt has no file name, so every
 * reset inside a test must call SetIniFileName again before loading or saving. The shown tests
 * rely on two ordering rules: setters never derive, while a successful load runs both derivations,
 * and loading through any instance fills GlobalFmtOpt. The last tests cover TIniFile through a
 * symbolic link and the choice of the side-file folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "common/read_file.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"
#include "text/textconv.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

// The exact bytes a save of default options writes, in key order with CRLF endings. Tests count
// keys in this order: key 3 is outputvarname, key 4 keywordcs and key 8 alignstyle.
const char kDefaultFile[] =
    "[main]\r\n"
    "database=mssql\r\n"
    "outputfmt=sql\r\n"
    "outputvarname=varname1\r\n"
    "keywordcs=uppercase\r\n"
    "identifiercs=lowercase\r\n"
    "functionnamecs=initcap\r\n"
    "lfc=aftercomma\r\n"
    "alignstyle=stacked\r\n"
    "alignoption=left\r\n"
    "andorwhere=false\r\n"
    "compactmode=cpmnone\r\n"
    "maxlengthperline=80\r\n"
    "removeLinebreakbeforeparse=false\r\n"
    "trimquotedcharofeachLine=false\r\n"
    "quotedcharofeachLine=\"\r\n"
    "usetab=0\r\n"
    "tabsize=2\r\n";

// Each test gets its own folder and a fresh GlobalFmtOpt, restored afterwards.
class SettingsFile : public ::testing::Test {
protected:
  // The global is saved before it is reset, so TearDown can put back whatever state the earlier
  // tests left.
  void SetUp() override {
    saved_ = *GlobalFmtOpt;
    *GlobalFmtOpt = TLzFmtOpt();
    // Process id plus test name keeps folders apart across concurrent runs and across tests of one
    // run.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("qs_fmtopt_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears anything left by an earlier run that had the same process id and test name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "settings.ini";
    // A fresh TLzFmtOpt has an empty IniFileName, so without this line LoadFromIni and SaveToIni
    // would not use this folder.
    GlobalFmtOpt->SetIniFileName(Wide(path_));
  }
  // Restores the global first, then removes the folder with the error_code overload, so a cleanup
  // failure does not throw out of TearDown.
  void TearDown() override {
    *GlobalFmtOpt = saved_;
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  static std::u16string Wide(const fs::path& p) { return PathToWide(p); }

  // Binary mode writes "\r\n" and a lone "\r" exactly as given, and trunc replaces the previous
  // content.
  void WriteFile(const std::string& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string ReadFile() const { return testsupport::ReadFile(path_); }

  fs::path dir_;
  fs::path path_;

private:
  // The options as they were before this test, copied back in TearDown.
  TLzFmtOpt saved_;
};

// A constructed instance already holds derived values (FuncArgListStyle 1), but outputvarname
// stays empty until a load supplies "varname1".
TEST(FmtOptDefaults, CreateSetsDefaultsAndDerives) {
  TLzFmtOpt o;
  EXPECT_EQ(o.keywordcs, csUppercase);
  EXPECT_EQ(o.identifiercs, csLowercase);
  EXPECT_EQ(o.functionnamecs, csInitCap);
  EXPECT_EQ(o.maxlengthperline, 80);
  EXPECT_EQ(o.tabsize, 2);
  EXPECT_EQ(o.quotedcharofeachLine, u'"');
  EXPECT_EQ(o.FuncArgListStyle, 1);
  EXPECT_EQ(o.AndOrLineBreak, 0);
  EXPECT_TRUE(o.outputvarname.empty());  // only a load gives "varname1"
  EXPECT_TRUE(o.IniFileName.empty());
  EXPECT_EQ(GlobalFmtOpt->FuncArgListStyle, 1);  // the global instance starts derived
}

// Setting wrapped, right and before-comma-with-space changes nothing derived until the derive
// calls run. DeriveListStyles copies alignstyle into the seven list styles and sets
// FuncArgListStyle from 0 back to 1, leaving UpdateAlign alone. DeriveAlignments then copies
// alignoption into six alignments and lfc into ColumnDefLfc and DeclListLfc.
TEST(FmtOptDefaults, DerivationsFollowTheirSourceOnlyWhenRun) {
  TLzFmtOpt o;
  o.Setalignstyle(lsWrapped);
  o.Setalignoption(aoRight);
  o.Setlfc(lfcBeforeCommaWithSpace);
  o.SetFuncArgListStyle(0);
  EXPECT_EQ(o.ExprListStyle, lsStacked);  // setters never derive
  EXPECT_EQ(o.InsertAlign, aoLeft);

  o.DeriveListStyles();
  for (uint8_t v : {o.DeclListStyle, o.JoinListStyle, o.OrderByListStyle, o.InsertListStyle,
                    o.UpdateSetListStyle, o.ColumnDefListStyle, o.ExprListStyle})
    EXPECT_EQ(v, lsWrapped);
  EXPECT_EQ(o.FuncArgListStyle, 1);
  EXPECT_EQ(o.UpdateAlign, aoLeft);

  o.DeriveAlignments();
  for (uint8_t v : {o.InsertAlign, o.UpdateAlign, o.DeleteAlign, o.ParamDeclAlign,
                    o.VarDeclAlign, o.ColumnDefAlign})
    EXPECT_EQ(v, aoRight);
  EXPECT_EQ(o.ColumnDefLfc, lfcBeforeCommaWithSpace);
  EXPECT_EQ(o.DeclListLfc, lfcBeforeCommaWithSpace);
}

// Assign takes lfc, AndOrLineBreak and alignoption only. keywordcs and tabsize keep b's defaults,
// and InsertAlign is not re-derived.
TEST(FmtOptDefaults, AssignCopiesOnlyThreeFields) {
  TLzFmtOpt a, b;
  a.Setlfc(lfcBeforeComma);
  a.SetAndOrLineBreak(2);
  a.Setalignoption(aoRight);
  a.Setkeywordcs(csNoChange);
  a.Settabsize(8);
  b.Assign(a);
  EXPECT_EQ(b.lfc, lfcBeforeComma);
  EXPECT_EQ(b.AndOrLineBreak, 2);
  EXPECT_EQ(b.alignoption, aoRight);
  EXPECT_EQ(b.InsertAlign, aoLeft);  // no derivation
  EXPECT_EQ(b.keywordcs, csUppercase);
  EXPECT_EQ(b.tabsize, 2);
}

// The changed values are there to show that a load of a missing file returns 0 and resets every
// field to its default, including outputvarname "varname1".
TEST_F(SettingsFile, MissingFileLoadsDefaultsAndSavesTheDefaultFile) {
  GlobalFmtOpt->Setkeywordcs(csNoChange);
  GlobalFmtOpt->Setmaxlengthperline(5);
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csUppercase);
  EXPECT_EQ(GlobalFmtOpt->maxlengthperline, 80);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, u"varname1");
  EXPECT_FALSE(fs::exists(path_));  // loading creates nothing

  EXPECT_EQ(GlobalFmtOpt->SaveToIni(), 0);
  EXPECT_EQ(ReadFile(), kDefaultFile);

  // Saving again changes every value in place.
  EXPECT_EQ(GlobalFmtOpt->SaveToIni(), 0);
  EXPECT_EQ(ReadFile(), kDefaultFile);
}

// Each case starts from defaults, applies its before step, writes a one-line [main] file and loads
// it. Unknown words behave per key: keywordcs=Title keeps NoChange, but lfc=xyz gives
// before-comma-with-space and database=db2 gives generic. Numbers take a sign and hex written as
// 0x or $, so $FFFFFFFF wraps to -1. Anything unparsable or outside int, such as 12abc or
// 2147483648, gives 80.
TEST_F(SettingsFile, ValueFormsAsRead) {
  struct Case {
    const char* line;                             // the line under [main]
    std::function<void(TLzFmtOpt&)> before;       // state before the load
    std::function<int(const TLzFmtOpt&)> field;   // the field read
    int expected;
  };
  auto kw = [](const TLzFmtOpt& o) { return int(o.keywordcs); };
  auto fn = [](const TLzFmtOpt& o) { return int(o.functionnamecs); };
  auto lfc = [](const TLzFmtOpt& o) { return int(o.lfc); };
  auto style = [](const TLzFmtOpt& o) { return int(o.alignstyle); };
  auto align = [](const TLzFmtOpt& o) { return int(o.alignoption); };
  auto db = [](const TLzFmtOpt& o) { return int(o.database); };
  auto fmt = [](const TLzFmtOpt& o) { return int(o.outputfmt); };
  auto andor = [](const TLzFmtOpt& o) { return int(o.andorwhere); };
  auto compact = [](const TLzFmtOpt& o) { return int(o.compactmode); };
  auto maxlen = [](const TLzFmtOpt& o) { return int(o.maxlengthperline); };
  auto quote = [](const TLzFmtOpt& o) { return int(o.quotedcharofeachLine); };
  auto usetab = [](const TLzFmtOpt& o) { return int(o.usetab); };
  auto tabsize = [](const TLzFmtOpt& o) { return int(o.tabsize); };
  auto none = [](TLzFmtOpt&) {};
  auto kwNoChange = [](TLzFmtOpt& o) { o.Setkeywordcs(csNoChange); };

  const Case cases[] = {
      {"functionnamecs=initcap", none, fn, csInitCap},
      {"functionnamecs=INITCAP", none, fn, csInitCap},
      {"keywordcs=Title", kwNoChange, kw, csNoChange},  // unknown: unchanged
      {"keywordcs=", kwNoChange, kw, csNoChange},
      {"KEYWORDCS = lowercase ", none, kw, csLowercase},  // keys match in any case
      {"lfc=xyz", none, lfc, lfcBeforeCommaWithSpace},
      {"lfc=BeforeComma", none, lfc, lfcBeforeComma},
      {"alignstyle=Stacked", [](TLzFmtOpt& o) { o.Setalignstyle(1); }, style, lsStacked},
      {"alignstyle=stack", none, style, lsWrapped},
      {"alignoption=LEFT   ", [](TLzFmtOpt& o) { o.Setalignoption(1); }, align, aoLeft},
      {"alignoption=centre", none, align, aoRight},
      {"database=db2", none, db, dbvGeneric},
      {"database=generic", none, db, dbvGeneric},
      {"database=Oracle", none, db, dbvOracle},
      {"database=msaccess", none, db, dbvMsaccess},
      {"outputfmt=HTML", none, fmt, ofHtml},
      {"outputfmt=javasbf", none, fmt, ofJavaSbf},
      {"outputfmt=cobol", [](TLzFmtOpt& o) { o.Setoutputfmt(ofPhp); }, fmt, ofSql},
      {"andorwhere=TRUE", none, andor, 1},
      {"andorwhere=yes", [](TLzFmtOpt& o) { o.Setandorwhere(true); }, andor, 1},
      {"compactmode=CPMUGLY", none, compact, cpmugly},
      {"compactmode=cpmpp", none, compact, cpmpp},
      {"compactmode=tight", [](TLzFmtOpt& o) { o.Setcompactmode(cpmpp); }, compact, cpmpp},
      {"maxlengthperline=0x20", none, maxlen, 32},
      {"maxlengthperline=0X1f", none, maxlen, 31},
      {"maxlengthperline=$20", none, maxlen, 32},
      {"maxlengthperline=-15", none, maxlen, -15},
      {"maxlengthperline=+7", none, maxlen, 7},
      {"maxlengthperline=$FFFFFFFF", none, maxlen, -1},
      {"maxlengthperline=abc", none, maxlen, 80},
      {"maxlengthperline=0x", none, maxlen, 80},
      {"maxlengthperline=0xZ1", none, maxlen, 80},
      {"maxlengthperline=12abc", none, maxlen, 80},
      {"maxlengthperline=-", none, maxlen, 80},
      {"maxlengthperline=2147483648", none, maxlen, 80},
      {"maxlengthperline=-2147483648", none, maxlen, -2147483647 - 1},
      {"maxlengthperline=", none, maxlen, 80},
      {"quotedcharofeachLine=", none, quote, u'"'},
      {"quotedcharofeachLine=ab", none, quote, u'a'},
      {"quotedcharofeachLine=  '  ", none, quote, u'\''},
      {"usetab=2", none, usetab, 1},
      {"usetab=true", [](TLzFmtOpt& o) { o.Setusetab(true); }, usetab, 0},
      {"usetab=0x0", [](TLzFmtOpt& o) { o.Setusetab(true); }, usetab, 0},
      {"tabsize =  4  ", none, tabsize, 4},
  };
  // The reset clears IniFileName, so the path is set again on every iteration.
  for (const Case& c : cases) {
    *GlobalFmtOpt = TLzFmtOpt();
    GlobalFmtOpt->SetIniFileName(Wide(path_));
    c.before(*GlobalFmtOpt);
    WriteFile(std::string("[main]\r\n") + c.line + "\r\n");
    EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0) << c.line;
    EXPECT_EQ(c.field(*GlobalFmtOpt), c.expected) << c.line;
  }
}

// The file holds several traps. Section names match ignoring case and surrounding spaces, and a
// lone "\r" ends a line. A line without "=" is skipped and values are trimmed. Of two equal keys
// the first wins, and a second [main] is ignored, so tabsize stays 2.
TEST_F(SettingsFile, SectionsAndLinesAsTheProfileFunctionsMatchThem) {
  WriteFile(
      "; written by hand\n"
      "[other]\n"
      "keywordcs=lowercase\n"
      "[ MAIN ]\n"
      "identifiercs=uppercase\r"
      "no equals sign here\n"
      "outputvarname=  sql text  \n"
      "identifiercs=NoChange\n"  // the first of two equal keys counts
      "[next]\n"
      "tabsize=9\n"
      "[main]\n"  // only the first section of a name counts, as for a write
      "tabsize=7\n");
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csUppercase);  // from another section: default
  EXPECT_EQ(GlobalFmtOpt->identifiercs, csUppercase);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, u"sql text");
  EXPECT_EQ(GlobalFmtOpt->tabsize, 2);
}

// 3000 bytes of 'v' are cut to 2047.
TEST_F(SettingsFile, LongValuesAreCutAt2047Bytes) {
  WriteFile("[main]\r\noutputvarname=" + std::string(3000, 'v') + "\r\n");
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, std::u16string(2047, u'v'));

  // A cut through a multi-byte character drops that character, not the whole load.
  if (GetDefaultCodePage() != CP_UTF8) GTEST_SKIP() << "needs a UTF-8 code set";
  // Each é is two UTF-8 bytes, so 1500 of them make 3000 bytes. The cut at 2047 leaves 1023 whole
  // characters plus a half one, which is dropped. tabsize, the key after it, is still read.
  std::string accents;
  for (int i = 0; i < 1500; ++i) accents += "\xC3\xA9";
  WriteFile("[main]\r\noutputvarname=" + accents + "\r\ntabsize=5\r\n");
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, std::u16string(1023, u'\u00e9'));
  EXPECT_EQ(GlobalFmtOpt->tabsize, 5);
}

// FuncArgListStyle is set to 0 first to show that the load re-derives it. In this test wrapped,
// right and before-comma each compare equal to 1, so every derived field is checked against 1.
TEST_F(SettingsFile, LoadDerivesTheDependentOptions) {
  WriteFile("[main]\r\nalignstyle=wrapped\r\nalignoption=right\r\nlfc=beforecomma\r\n");
  GlobalFmtOpt->SetFuncArgListStyle(0);
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  const TLzFmtOpt& o = *GlobalFmtOpt;
  for (int v : {int(o.DeclListStyle), int(o.JoinListStyle), int(o.OrderByListStyle),
                int(o.InsertListStyle), int(o.UpdateSetListStyle), int(o.ColumnDefListStyle),
                int(o.ExprListStyle), int(o.InsertAlign), int(o.UpdateAlign), int(o.DeleteAlign),
                int(o.ParamDeclAlign), int(o.VarDeclAlign), int(o.ColumnDefAlign),
                int(o.DeclListLfc), int(o.ColumnDefLfc), int(o.FuncArgListStyle)})
    EXPECT_EQ(v, 1);
}

// Out-of-range codes are written as a fallback spelling: database 7 as generic, outputfmt 40 as
// sql, keywordcs 9 as NoChange, compactmode 8 as cpmnone. A negative maxlengthperline is written
// unchanged. The reload shows the written spellings parse back.
TEST_F(SettingsFile, WrittenSpellingsAndValuesThatNormalise) {
  GlobalFmtOpt->Setdatabase(7);
  GlobalFmtOpt->Setoutputfmt(40);
  GlobalFmtOpt->Setkeywordcs(9);
  GlobalFmtOpt->Setlfc(5);
  GlobalFmtOpt->Setalignstyle(3);
  GlobalFmtOpt->Setalignoption(3);
  GlobalFmtOpt->Setcompactmode(8);
  GlobalFmtOpt->Setmaxlengthperline(-12);
  GlobalFmtOpt->Setremovelinebreakbeforeparse(true);
  GlobalFmtOpt->Setusetab(true);
  ASSERT_EQ(GlobalFmtOpt->SaveToIni(), 0);
  const std::string text = ReadFile();
  for (const char* line :
       {"database=generic\r\n", "outputfmt=sql\r\n", "keywordcs=NoChange\r\n",
        "lfc=beforecommaWithSpace\r\n", "alignstyle=wrapped\r\n", "alignoption=right\r\n",
        "compactmode=cpmnone\r\n", "maxlengthperline=-12\r\n",
        "removeLinebreakbeforeparse=true\r\n", "usetab=1\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->SetIniFileName(Wide(path_));
  ASSERT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->database, dbvGeneric);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csNoChange);
  EXPECT_TRUE(GlobalFmtOpt->usetab);
  EXPECT_TRUE(GlobalFmtOpt->removelinebreakbeforeparse);
}

// outputvarname contains "=", ";" and brackets to show that such characters survive inside a
// value.
TEST_F(SettingsFile, EveryStoredOptionSurvivesARoundTrip) {
  TLzFmtOpt& o = *GlobalFmtOpt;
  o.Setdatabase(dbvMysql);
  o.Setoutputfmt(ofProcobol);
  o.Setoutputvarname(u"sql=1 ;[x]");
  o.Setkeywordcs(csInitCap);
  o.Setidentifiercs(csNoChange);
  o.Setfunctionnamecs(csUppercase);
  o.Setlfc(lfcBeforeComma);
  o.Setalignstyle(lsWrapped);
  o.Setalignoption(aoRight);
  o.Setandorwhere(true);
  o.Setcompactmode(cpmugly);
  o.Setmaxlengthperline(132);
  o.Setremovelinebreakbeforeparse(true);
  o.SettrimquotedcharofeachLine(true);
  o.SetquotedcharofeachLine(u'\'');
  o.Setusetab(true);
  o.Settabsize(4);
  ASSERT_EQ(o.SaveToIni(), 0);
  // Copy taken before the reset, so each field read back can be compared with what was saved.
  const TLzFmtOpt written = o;

  o = TLzFmtOpt();
  o.SetIniFileName(Wide(path_));
  ASSERT_EQ(o.LoadFromIni(), 0);
  EXPECT_EQ(o.database, written.database);
  EXPECT_EQ(o.outputfmt, written.outputfmt);
  EXPECT_EQ(o.outputvarname, written.outputvarname);
  EXPECT_EQ(o.keywordcs, written.keywordcs);
  EXPECT_EQ(o.identifiercs, written.identifiercs);
  EXPECT_EQ(o.functionnamecs, written.functionnamecs);
  EXPECT_EQ(o.lfc, written.lfc);
  EXPECT_EQ(o.alignstyle, written.alignstyle);
  EXPECT_EQ(o.alignoption, written.alignoption);
  EXPECT_EQ(o.andorwhere, written.andorwhere);
  EXPECT_EQ(o.compactmode, written.compactmode);
  EXPECT_EQ(o.maxlengthperline, written.maxlengthperline);
  EXPECT_EQ(o.removelinebreakbeforeparse, written.removelinebreakbeforeparse);
  EXPECT_EQ(o.trimquotedcharofeachLine, written.trimquotedcharofeachLine);
  EXPECT_EQ(o.quotedcharofeachLine, written.quotedcharofeachLine);
  EXPECT_EQ(o.usetab, written.usetab);
  EXPECT_EQ(o.tabsize, written.tabsize);
}

// Keys in an existing section are matched ignoring case and rewritten in place under their old
// spelling ("Database", the lower-case removelinebreakbeforeparse). Keys the section lacks go
// after its last non-empty line, ahead of the blank line before [last]. Other sections and unknown
// keys are kept.
TEST_F(SettingsFile, SaveReplacesValuesInPlaceAndKeepsOtherLines) {
  WriteFile(
      "[other]\r\n"
      "x=1\r\n"
      "[Main]\r\n"
      "removelinebreakbeforeparse=false\r\n"
      "Database=oracle\r\n"
      "custom=kept\r\n"
      "\r\n"
      "[last]\r\n"
      "y=2\r\n");
  ASSERT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->database, dbvOracle);
  GlobalFmtOpt->Setremovelinebreakbeforeparse(true);
  ASSERT_EQ(GlobalFmtOpt->SaveToIni(), 0);
  const std::string text = ReadFile();
  const std::string head =
      "[other]\r\n"
      "x=1\r\n"
      "[Main]\r\n"
      "removelinebreakbeforeparse=true\r\n"
      "Database=oracle\r\n"
      "custom=kept\r\n"
      "outputfmt=sql\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::string tail = "tabsize=2\r\n\r\n[last]\r\ny=2\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The key keeps its lower-case spelling from the file, so the default's mixed-case spelling
  // never appears.
  EXPECT_EQ(text.find("removeLinebreakbeforeparse"), std::string::npos);  // no second line
}

// real.ini does not exist yet, so the link dangles until the first write creates its target. The
// second write uses other case for section and key and replaces the first value rather than adding
// a line.
TEST_F(SettingsFile, WritingThroughALinkUpdatesItsTarget) {
  const fs::path real = dir_ / "real.ini";
  fs::create_symlink(real, path_);
  TIniFile ini(Wide(path_));
  ini.WriteString("main", "k", "v1");
  ini.WriteString("MAIN", "K", "v2");
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(ReadFile(), "[main]\r\nk=v2\r\n");
  EXPECT_EQ(ini.ReadString("Main", "k", "none"), "v2");
  EXPECT_EQ(ini.ReadString("main", "other", "none"), "none");
  for (const auto& entry : fs::directory_iterator(dir_))  // no temporary file left behind
    EXPECT_TRUE(entry.path() == path_ || entry.path() == real) << entry.path();
}

// other reads its own file but the values land in GlobalFmtOpt, while other keeps its defaults.
// The global's file name is cleared to show the path comes from other.
TEST_F(SettingsFile, LoadingAnotherInstanceFillsTheGlobalOptions) {
  WriteFile("[main]\r\nkeywordcs=lowercase\r\n");
  TLzFmtOpt other;
  other.SetIniFileName(Wide(path_));
  GlobalFmtOpt->SetIniFileName(u"");
  ASSERT_EQ(other.LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csLowercase);
  EXPECT_EQ(other.keywordcs, csUppercase);
  EXPECT_TRUE(other.outputvarname.empty());

  // Saving through other writes the global's values, so the global's tabsize 6 shows up in the
  // file.
  GlobalFmtOpt->Settabsize(6);
  ASSERT_EQ(other.SaveToIni(), 0);
  EXPECT_NE(ReadFile().find("tabsize=6\r\n"), std::string::npos);
}

// With a folder at the file's path, the load returns -1 before reading any key, and the keywordcs
// set before it survives.
TEST_F(SettingsFile, LoadFailureKeepsWhatWasReadAndSkipsDerivation) {
  // A folder where the file should be cannot be read at all.
  fs::create_directories(path_);
  GlobalFmtOpt->Setkeywordcs(csNoChange);
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), -1);
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csNoChange);
  // Removes the folder so the next part can write a file at that path.
  fs::remove(path_);

  // Bytes that are not valid in the code page end the reading at their key.
  if (GetDefaultCodePage() != CP_UTF8) GTEST_SKIP() << "needs a UTF-8 code set";
  // Keys 1 to 3 are read (outputvarname takes its default because it is absent), key 4 fails on
  // the invalid bytes, and alignstyle is never reached.
  WriteFile("[main]\r\ndatabase=oracle\r\nalignstyle=wrapped\r\nkeywordcs=\xff\xfe\r\n");
  GlobalFmtOpt->Setkeywordcs(csNoChange);
  EXPECT_EQ(GlobalFmtOpt->LoadFromIni(), -1);
  EXPECT_EQ(GlobalFmtOpt->database, dbvOracle);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, u"varname1");
  EXPECT_EQ(GlobalFmtOpt->keywordcs, csNoChange);
  EXPECT_EQ(GlobalFmtOpt->alignstyle, lsStacked);  // key 8 comes after key 4
}

// A missing parent folder makes the save fail with -1.
TEST_F(SettingsFile, SaveFailureKeepsTheKeysWrittenBefore) {
  GlobalFmtOpt->SetIniFileName(Wide(dir_ / "missing" / "settings.ini"));
  EXPECT_EQ(GlobalFmtOpt->SaveToIni(), -1);

  // A line break cannot be stored in a value: the write fails at key 3.
  GlobalFmtOpt->SetIniFileName(Wide(path_));
  // The save stops at this value, so the "keywordcs=lowercase" inside it never becomes a line of
  // its own, and only keys 1 and 2 stay in the file.
  GlobalFmtOpt->Setoutputvarname(u"a\r\nkeywordcs=lowercase");
  EXPECT_EQ(GlobalFmtOpt->SaveToIni(), -1);
  EXPECT_EQ(ReadFile(), "[main]\r\ndatabase=mssql\r\noutputfmt=sql\r\n");
}

// In UTF-8, é is written as C3 A9 and « as C2 AB, and both read back unchanged.
TEST_F(SettingsFile, TextsUseTheDefaultCodePage) {
  if (GetDefaultCodePage() != CP_UTF8) GTEST_SKIP() << "needs a UTF-8 code set";
  GlobalFmtOpt->Setoutputvarname(u"caf\u00e9");
  GlobalFmtOpt->SetquotedcharofeachLine(u'\u00ab');
  ASSERT_EQ(GlobalFmtOpt->SaveToIni(), 0);
  const std::string text = ReadFile();
  EXPECT_NE(text.find("outputvarname=caf\xc3\xa9\r\n"), std::string::npos);
  EXPECT_NE(text.find("quotedcharofeachLine=\xc2\xab\r\n"), std::string::npos);
  *GlobalFmtOpt = TLzFmtOpt();
  GlobalFmtOpt->SetIniFileName(Wide(path_));
  ASSERT_EQ(GlobalFmtOpt->LoadFromIni(), 0);
  EXPECT_EQ(GlobalFmtOpt->outputvarname, u"caf\u00e9");
  EXPECT_EQ(GlobalFmtOpt->quotedcharofeachLine, u'\u00ab');

  // A lone surrogate has no encoding: the save fails instead of writing a substitute.
  GlobalFmtOpt->SetquotedcharofeachLine(u'\xd800');
  EXPECT_EQ(GlobalFmtOpt->SaveToIni(), -1);
}

// Redirecting the folder moves both the settings file and other side files. An empty path restores
// the program's own folder.
TEST_F(SettingsFile, SideFilesGoToTheRedirectedFolder) {
  SetSideFileFolder(dir_);
  EXPECT_EQ(SettingsFilePath(), dir_ / "test_fmtopt.ini");
  EXPECT_EQ(SideFilePath("run.log"), dir_ / "run.log");
  SetSideFileFolder({});
  EXPECT_EQ(SideFileFolder(), ProgramFileName().parent_path());  // the build folder is writable
}

// XDG_CONFIG_HOME is restored before any expectation, so a failure cannot leak the changed
// environment into later tests. An unusable folder yields a created quillset folder under the
// config home, while a usable folder is returned as it is.
TEST_F(SettingsFile, UnwritableProgramFolderFallsBackToTheConfigFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  fs::path chosen = SideFileFolderFor(dir_ / "no-such-folder");
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(chosen, dir_ / "config" / "quillset");
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(SideFileFolderFor(dir_), dir_);
}

}  // namespace
}  // namespace qs
