// The format options and the one process-wide instance that printers, statements,
// token lists, helpers, the facade and the application read. Seventeen options are
// kept between runs in section "main" of a settings file.
#pragma once

#include <cstdint>
#include <string>

#include "nodes/lzhelpers.h"

namespace qs {

enum TLzCaseStyle : uint8_t { csUppercase = 0, csLowercase = 1, csInitCap = 2, csNoChange = 3 };
enum TLzLfcStyle : uint8_t { lfcAfterComma = 0, lfcBeforeComma = 1, lfcBeforeCommaWithSpace = 2 };
enum TLzListStyle : uint8_t { lsStacked = 0, lsWrapped = 1 };
enum TLzAlignOption : uint8_t { aoLeft = 0, aoRight = 1 };
enum TLzCompactMode : uint8_t { cpmnone = 0, cpmugly = 1, cpmpp = 2 };

class TLzFmtOpt {
public:
  // The defaults, with the derived fields derived. Constant so that GlobalFmtOpt is
  // ready before any other static object could read it.
  constexpr TLzFmtOpt() {
    DeriveListStyles();
    DeriveAlignments();
  }
  TLzFmtOpt(const TLzFmtOpt&) = default;
  TLzFmtOpt& operator=(const TLzFmtOpt&) = default;

  // Copies lfc, AndOrLineBreak and alignoption only, without deriving.
  void Assign(const TLzFmtOpt& Source);

  // alignoption into the six derived alignments, lfc into ColumnDefLfc and DeclListLfc.
  constexpr void DeriveAlignments() {
    InsertAlign = UpdateAlign = DeleteAlign = alignoption;
    ParamDeclAlign = VarDeclAlign = ColumnDefAlign = alignoption;
    ColumnDefLfc = DeclListLfc = lfc;
  }
  // alignstyle into every derived list style; FuncArgListStyle always becomes 1.
  constexpr void DeriveListStyles() {
    DeclListStyle = JoinListStyle = OrderByListStyle = alignstyle;
    InsertListStyle = UpdateSetListStyle = ColumnDefListStyle = ExprListStyle = alignstyle;
    FuncArgListStyle = 1;
  }

  // Both act on GlobalFmtOpt, using this object's IniFileName. They never raise:
  // 0 on success, -1 when anything failed.
  int32_t LoadFromIni();
  int32_t SaveToIni();

  // Setters store their value and nothing else: no derivation.
  void Setkeywordcs(uint8_t Value) { keywordcs = static_cast<TLzCaseStyle>(Value); }
  void SetIniFileName(const std::u16string& Value) { IniFileName = Value; }
  void SetUpdateAlign(uint8_t Value) { UpdateAlign = static_cast<TLzAlignOption>(Value); }
  void Setalignoption(uint8_t Value) { alignoption = static_cast<TLzAlignOption>(Value); }
  void SetInsertAlign(uint8_t Value) { InsertAlign = static_cast<TLzAlignOption>(Value); }
  void SetDeleteAlign(uint8_t Value) { DeleteAlign = static_cast<TLzAlignOption>(Value); }
  void Setalignstyle(uint8_t Value) { alignstyle = static_cast<TLzListStyle>(Value); }
  void SetOrderByListStyle(uint8_t Value) { OrderByListStyle = static_cast<TLzListStyle>(Value); }
  void SetDeclListStyle(uint8_t Value) { DeclListStyle = static_cast<TLzListStyle>(Value); }
  void SetInsertListStyle(uint8_t Value) { InsertListStyle = static_cast<TLzListStyle>(Value); }
  void SetUpdateSetListStyle(uint8_t Value) {
    UpdateSetListStyle = static_cast<TLzListStyle>(Value);
  }
  void SetAndOrLineBreak(uint8_t Value) { AndOrLineBreak = Value; }
  void Setlfc(uint8_t Value) { lfc = static_cast<TLzLfcStyle>(Value); }
  void SetJoinListStyle(uint8_t Value) { JoinListStyle = static_cast<TLzListStyle>(Value); }
  void SetExprListStyle(uint8_t Value) { ExprListStyle = static_cast<TLzListStyle>(Value); }
  void SetVarDeclAlign(uint8_t Value) { VarDeclAlign = static_cast<TLzAlignOption>(Value); }
  void SetParamDeclAlign(uint8_t Value) { ParamDeclAlign = static_cast<TLzAlignOption>(Value); }
  void SetDeclListLfc(uint8_t Value) { DeclListLfc = static_cast<TLzLfcStyle>(Value); }
  void SetColumnDefListStyle(uint8_t Value) {
    ColumnDefListStyle = static_cast<TLzListStyle>(Value);
  }
  void SetColumnDefAlign(uint8_t Value) { ColumnDefAlign = static_cast<TLzAlignOption>(Value); }
  void SetColumnDefLfc(uint8_t Value) { ColumnDefLfc = static_cast<TLzLfcStyle>(Value); }
  void Setdatabase(uint8_t Value) { database = static_cast<TDbVendor>(Value); }
  void Setoutputfmt(uint8_t Value) { outputfmt = static_cast<TOutputFmt>(Value); }
  void Setoutputvarname(const std::u16string& Value) { outputvarname = Value; }
  void Setidentifiercs(uint8_t Value) { identifiercs = static_cast<TLzCaseStyle>(Value); }
  void Setfunctionnamecs(uint8_t Value) { functionnamecs = static_cast<TLzCaseStyle>(Value); }
  void Setandorwhere(bool Value) { andorwhere = Value; }
  void SetFuncArgListStyle(uint8_t Value) { FuncArgListStyle = Value; }
  void Setcompactmode(uint8_t Value) { compactmode = static_cast<TLzCompactMode>(Value); }
  void Setmaxlengthperline(int32_t Value) { maxlengthperline = Value; }
  void Setremovelinebreakbeforeparse(bool Value) { removelinebreakbeforeparse = Value; }
  void SettrimquotedcharofeachLine(bool Value) { trimquotedcharofeachLine = Value; }
  void SetquotedcharofeachLine(char16_t Value) { quotedcharofeachLine = Value; }
  void Setusetab(bool Value) { usetab = Value; }
  void Settabsize(int32_t Value) { tabsize = Value; }

  // Fields in their declared order. Stored ones are named as their settings keys;
  // the others follow their source option only when a derivation runs.
  TLzCaseStyle keywordcs = csUppercase;             // TLzCaseStyle, stored
  std::u16string IniFileName;                  // path of the settings file
  TLzAlignOption UpdateAlign = aoLeft;                // TLzAlignOption, derived
  TLzAlignOption alignoption = aoLeft;                // TLzAlignOption, stored
  TLzAlignOption InsertAlign = aoLeft;                // derived
  TLzAlignOption DeleteAlign = aoLeft;                // derived
  TLzListStyle alignstyle = lsStacked;              // TLzListStyle, stored
  TLzListStyle OrderByListStyle = lsStacked;        // derived
  TLzListStyle DeclListStyle = lsStacked;           // derived
  TLzListStyle InsertListStyle = lsStacked;         // derived
  TLzListStyle UpdateSetListStyle = lsStacked;      // derived
  uint8_t AndOrLineBreak = 0;                  // 0 before AND/OR, 1 after, 2 none; no key
  TLzLfcStyle lfc = lfcAfterComma;                 // TLzLfcStyle, stored
  TLzListStyle JoinListStyle = lsStacked;           // derived
  TLzListStyle ExprListStyle = lsStacked;           // derived
  TLzAlignOption VarDeclAlign = aoLeft;               // derived
  TLzAlignOption ParamDeclAlign = aoLeft;             // derived
  TLzLfcStyle DeclListLfc = lfcAfterComma;         // derived
  TLzListStyle ColumnDefListStyle = lsStacked;      // derived
  TLzAlignOption ColumnDefAlign = aoLeft;             // derived
  TLzLfcStyle ColumnDefLfc = lfcAfterComma;        // derived
  TDbVendor database = dbvMssql;                        // TDbVendor, stored
  TOutputFmt outputfmt = ofSql;                       // TOutputFmt, stored
  std::u16string outputvarname;                // stored
  TLzCaseStyle identifiercs = csLowercase;          // stored
  TLzCaseStyle functionnamecs = csInitCap;          // stored
  bool andorwhere = false;                     // stored
  uint8_t FuncArgListStyle = 1;                // derived: 1 wrapped, 0 stacked
  TLzCompactMode compactmode = cpmnone;               // TLzCompactMode, stored
  int32_t maxlengthperline = 80;               // stored
  bool removelinebreakbeforeparse = false;     // stored
  bool trimquotedcharofeachLine = false;       // stored
  char16_t quotedcharofeachLine = u'"';        // stored
  bool usetab = false;                         // stored
  int32_t tabsize = 2;                         // stored
};

// The process-wide options, created with the defaults at library start.
extern TLzFmtOpt* const GlobalFmtOpt;

}  // namespace qs
