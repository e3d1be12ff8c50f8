/*
 * Loads and saves the formatting options in the "main" section of the INI file named by
 * IniFileName, always through the process-wide instance that GlobalFmtOpt points to. OptionFile
 * reads each value as bytes in the default code page and converts it to UTF-16, and the small
 * parsers turn that text into enum, boolean and integer fields. Load and save each catch every
 * exception and return -1, and return 0 otherwise. The list styles and alignments are derived only
 * after a load has read every key.
 */
#include "nodes/fmtopt.h"

#include <array>
#include <optional>
#include <string_view>

#include "nodes/lzhelpers.h"
#include "platform/inifile.h"
#include "text/textconv.h"

namespace qs {

namespace {

// Constant-initialised, so it exists before any dynamic initialiser runs.
constinit TLzFmtOpt gGlobalFmtOpt;

constexpr const char* kSection = "main";

// The position in this array is cast straight to TOutputFmt on load and used as the index on save,
// so the order must match the enum.
constexpr std::array<std::u16string_view, 12> kOutputFmtTexts = {
    u"sql", u"csharp", u"csharpsbd", u"delphi", u"java", u"javasbf",
    u"php", u"vb", u"vc", u"proc", u"procobol", u"html"};

// Load compares only the first four entries; "generic" at index 4 is what any database value of 4
// or more is saved as.
constexpr std::array<std::u16string_view, 5> kDatabaseTexts = {
    u"mssql", u"oracle", u"mysql", u"msaccess", u"generic"};

bool Same(std::u16string_view a, std::u16string_view b) { return LzWideCompareText(a, b) == 0; }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Hexadecimal digits as a 32-bit pattern, so $FFFFFFFF is -1; more than 32 bits is no number.
std::optional<int32_t> ParseHex(std::u16string_view s) {
  // An empty string is no number, so "$" alone gives the caller's default.
  if (s.empty()) return std::nullopt;
  uint64_t v = 0;
  for (char16_t c : s) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<uint64_t>(d);
    // Checked after each digit, so nine significant digits such as "100000000" are refused, while
    // leading zeros are allowed.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  // Example: "FFFFFFFF" is 4294967295, and reinterpreted as 32 bits it becomes -1.
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

std::optional<int32_t> ParseDecimal(std::u16string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
    negative = s[0] == u'-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  int64_t v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
    // The limit is one above INT32_MAX so that "-2147483648" can pass; the check on each digit
    // also keeps v from overflowing.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  // Only a positive 2147483648 gets here past the range, and it is refused.
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<int32_t>(v);
}

// "0x1F" (longer than two units), "$1F", or a decimal with an optional sign; anything
// else gives Default.
int32_t ParseIniInteger(std::u16string_view value, int32_t Default) {
  std::optional<int32_t> v;
  // The size check sends "0x" alone to ParseDecimal, which fails on the 'x', so the result is
  // Default.
  if (value.size() > 2 && value[0] == u'0' && (value[1] == u'x' || value[1] == u'X'))
    v = ParseHex(value.substr(2));
  else if (!value.empty() && value[0] == u'$')
    v = ParseHex(value.substr(1));
  else
    v = ParseDecimal(value);
  return v.value_or(Default);
}

void ReadCaseStyle(TLzCaseStyle& field, std::u16string_view v) {
  // Text that matches none of the four names leaves the field unchanged.
  if (Same(v, u"uppercase"))
    field = csUppercase;
  else if (Same(v, u"lowercase"))
    field = csLowercase;
  else if (Same(v, u"InitCap"))
    field = csInitCap;
  else if (Same(v, u"NoChange"))
    field = csNoChange;
}

void ReadBoolean(bool& field, std::u16string_view v) {
  if (Same(v, u"false"))
    field = false;
  else if (Same(v, u"true"))
    field = true;
}

const char16_t* CaseStyleText(TLzCaseStyle v) {
  // csNoChange and any value not listed are all written as "NoChange".
  switch (v) {
    case csUppercase: return u"uppercase";
    case csLowercase: return u"lowercase";
    case csInitCap: return u"initcap";
    default: return u"NoChange";
  }
}

const char16_t* BooleanText(bool v) { return v ? u"true" : u"false"; }

// Reads and writes the keys of section "main" as UTF-16, through the default code page.
class OptionFile {
public:
  explicit OptionFile(const std::u16string& fileName)
      : ini_(fileName), codePage_(GetDefaultCodePage()) {}

  std::u16string Read(const char* key, std::u16string_view def) {
    std::string bytes = ini_.ReadString(kSection, key, ToBytes(std::u16string(def)));
    // Only a value cut at the length limit gets the retry. Conversion is tried once in full and
    // then after dropping one, two and three bytes. If all four attempts fail, the final
    // conversion below may throw, and LoadFromIni then returns -1.
    if (bytes.size() == TIniFile::MaxValueLength) {
      // The cut at the length limit may split the last character of a multi-byte code
      // page; that character is dropped rather than the whole value refused.
      for (size_t drop = 1; drop <= 3; ++drop) {
        try {
          return StringToWideCP(bytes, codePage_);
        } catch (const EEncodingError&) {
          bytes.pop_back();
        }
      }
    }
    return StringToWideCP(bytes, codePage_);
  }

  int32_t ReadInteger(const char* key, int32_t def) {
    std::u16string v = Read(key, u"");
    // A missing key comes back empty and yields def; text that does not parse also yields def.
    return v.empty() ? def : ParseIniInteger(v, def);
  }

  void Write(const char* key, const std::u16string& value) {
    ini_.WriteString(kSection, key, ToBytes(value));
  }

private:
  std::string ToBytes(const std::u16string& text) const { return WideToStringCP(text, codePage_); }

  TIniFile ini_;
  uint32_t codePage_;
};

}  // namespace

TLzFmtOpt* const GlobalFmtOpt = &gGlobalFmtOpt;

// Copies only these three options; every other field of this instance stays as it was.
void TLzFmtOpt::Assign(const TLzFmtOpt& Source) {
  lfc = Source.lfc;
  AndOrLineBreak = Source.AndOrLineBreak;
  alignoption = Source.alignoption;
}

int32_t TLzFmtOpt::LoadFromIni() {
  // The options read always go into the process-wide instance.
  TLzFmtOpt& o = *GlobalFmtOpt;
  try {
    OptionFile file(IniFileName);

    std::u16string v = file.Read("database", u"mssql");
    // Reset first, so an unknown name leaves dbvGeneric.
    o.database = dbvGeneric;
    for (size_t i = 0; i < 4; ++i)
      if (Same(v, kDatabaseTexts[i])) o.database = static_cast<TDbVendor>(i);

    v = file.Read("outputfmt", u"sql");
    o.outputfmt = ofSql;
    for (size_t i = 0; i < kOutputFmtTexts.size(); ++i)
      if (Same(v, kOutputFmtTexts[i])) o.outputfmt = static_cast<TOutputFmt>(i);

    o.outputvarname = file.Read("outputvarname", u"varname1");
    ReadCaseStyle(o.keywordcs, file.Read("keywordcs", u"uppercase"));
    ReadCaseStyle(o.identifiercs, file.Read("identifiercs", u"lowercase"));
    ReadCaseStyle(o.functionnamecs, file.Read("functionnamecs", u"InitCap"));

    v = file.Read("lfc", u"aftercomma");
    // Any value other than the first two names, including a misspelled one, becomes
    // lfcBeforeCommaWithSpace.
    o.lfc = Same(v, u"aftercomma")    ? lfcAfterComma
            : Same(v, u"beforecomma") ? lfcBeforeComma
                                      : lfcBeforeCommaWithSpace;
    // Anything but "stacked" selects lsWrapped; likewise anything but "left" selects aoRight.
    o.alignstyle = Same(file.Read("alignstyle", u"stacked"), u"stacked") ? lsStacked : lsWrapped;
    o.alignoption = Same(file.Read("alignoption", u"left"), u"left") ? aoLeft : aoRight;
    ReadBoolean(o.andorwhere, file.Read("andorwhere", u"false"));

    v = file.Read("compactmode", u"cpmnone");
    // An unknown value keeps the compact mode the instance already had.
    if (Same(v, u"cpmnone"))
      o.compactmode = cpmnone;
    else if (Same(v, u"cpmugly"))
      o.compactmode = cpmugly;
    else if (Same(v, u"cpmpp"))
      o.compactmode = cpmpp;

    o.maxlengthperline = file.ReadInteger("maxlengthperline", 80);
    ReadBoolean(o.removelinebreakbeforeparse, file.Read("removelinebreakbeforeparse", u"false"));
    ReadBoolean(o.trimquotedcharofeachLine, file.Read("trimquotedcharofeachLine", u"false"));
    v = file.Read("quotedcharofeachLine", u"\"");
    // Only the first UTF-16 unit is kept; an empty value falls back to a double quote.
    o.quotedcharofeachLine = v.empty() ? u'"' : v[0];
    // Any nonzero integer turns tabs on, which matches the "1" and "0" written on save.
    o.usetab = file.ReadInteger("usetab", 0) != 0;
    o.tabsize = file.ReadInteger("tabsize", 2);
  } catch (...) {
    // Fields read before the exception keep their new values, and the derivation below is skipped.
    return -1;
  }
  o.DeriveListStyles();
  o.DeriveAlignments();
  return 0;
}

int32_t TLzFmtOpt::SaveToIni() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  try {
    OptionFile file(IniFileName);
    // Out-of-range values are clamped to an entry that exists, so the array index stays in bounds.
    file.Write("database", std::u16string(kDatabaseTexts[o.database < 4 ? o.database : 4]));
    file.Write("outputfmt",
               std::u16string(kOutputFmtTexts[o.outputfmt <= ofHtml ? o.outputfmt : ofSql]));
    file.Write("outputvarname", o.outputvarname);
    file.Write("keywordcs", CaseStyleText(o.keywordcs));
    file.Write("identifiercs", CaseStyleText(o.identifiercs));
    file.Write("functionnamecs", CaseStyleText(o.functionnamecs));
    file.Write("lfc", o.lfc == lfcAfterComma    ? u"aftercomma"
                      : o.lfc == lfcBeforeComma ? u"beforecomma"
                                                : u"beforecommaWithSpace");
    file.Write("alignstyle", o.alignstyle == lsStacked ? u"stacked" : u"wrapped");
    file.Write("alignoption", o.alignoption == aoLeft ? u"left" : u"right");
    file.Write("andorwhere", BooleanText(o.andorwhere));
    file.Write("compactmode", o.compactmode == cpmugly ? u"cpmugly"
                              : o.compactmode == cpmpp ? u"cpmpp"
                                                       : u"cpmnone");
    // std::to_string gives only ASCII digits and '-', so widening each byte gives the same UTF-16
    // text.
    auto decimal = [](int32_t n) {
      std::string s = std::to_string(n);
      return std::u16string(s.begin(), s.end());
    };
    file.Write("maxlengthperline", decimal(o.maxlengthperline));
    file.Write("removeLinebreakbeforeparse", BooleanText(o.removelinebreakbeforeparse));
    file.Write("trimquotedcharofeachLine", BooleanText(o.trimquotedcharofeachLine));
    file.Write("quotedcharofeachLine", std::u16string(1, o.quotedcharofeachLine));
    file.Write("usetab", o.usetab ? u"1" : u"0");
    file.Write("tabsize", decimal(o.tabsize));
  } catch (...) {
    return -1;
  }
  return 0;
}

}  // namespace qs
