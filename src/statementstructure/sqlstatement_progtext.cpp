#include "statementstructure/sqlstatement_progtext.h"

#include <memory>

#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/visitors.h"
#include "text/widestrings.h"

namespace qs {

TLzProgramTextServices LzProgramTextServices;

namespace {

const std::u16string Q = u"\"";

const std::u16string HtmlFrameStart = u"<pre><span style=\"font: 10pt Courier New;\">";
const std::u16string HtmlFrameEnd = u"</span></pre>";

// One line of a host-language text by the template of its kind.
std::u16string RenderLine(uint8_t Kind, const std::u16string& N, const std::u16string& Line,
                          bool First, bool Last, bool PlsqlBlock) {
  const std::u16string L = EscapeProgramLiteral(Kind, Line);
  switch (Kind) {
    case ptkPhp:
      if (First) return N + u" = " + Q + L + Q + u" ;";
      return CrLf + N + u" .= " + Q + u" " + L + Q + u" ;";
    case ptkJava: {
      std::u16string s = First ? N + u" = " + Q + L + Q : CrLf + u" " + Q + u" " + L + Q;
      if (!Last) s += u"+";
      return s;
    }
    case ptkJavaSbf:
      if (First)
        return u"StringBuffer  " + N + u" = new StringBuffer();" + CrLf + N + u".append(" + Q +
               L + Q + u");";
      return CrLf + N + u".append(" + Q + u" " + L + Q + u");";
    case ptkVb:
      if (First) return N + u" = " + Q + L + Q;
      return CrLf + N + u" = " + N + u" & " + Q + u" " + L + Q;
    case ptkVc:
      if (First) return u"strcopy(" + N + u", " + Q + L + Q + u") ;";
      return CrLf + u"strcat(" + N + u", " + Q + u" " + L + Q + u") ;";
    case ptkCsharp:
      if (First) return u"lzString " + N + u" = " + Q + L + Q + u" ;";
      return CrLf + N + u" = " + N + u" + " + Q + u" " + L + Q + u" ;";
    case ptkCsharpSbd:
      if (First) return u"StringBuilder  " + N + u" = new StringBuilder(" + Q + L + Q + u");";
      return CrLf + N + u".Append(" + Q + u" " + L + Q + u");";
    case ptkDelphi: {
      std::u16string s =
          First ? N + u" := '" + L + u"' ;" : N + u" := " + N + u" + ' " + L + u"' ;";
      if (!Last) s += CrLf;
      return s;
    }
    case ptkProc:
      if (First) return PlsqlBlock ? u"EXEC SQL EXECUTE " + CrLf + u"  " + L : u"EXEC SQL " + L;
      return CrLf + L;
    case ptkProcobol:
      if (First) return u"EXEC SQL " + CrLf + u"  " + L;
      return CrLf + L;
    default:
      return {};
  }
}

// The probe facade's statement texts, with its tokens coloured.
bool HtmlThroughFacade(TCustomSqlStatement& Statement, const std::u16string& Formatted,
                       std::u16string& Body) {
  const TLzProgramTextServices& s = LzProgramTextServices;
  std::unique_ptr<TComponent> facade(s.NewFacade(Statement.DbVendor));
  if (!facade) return false;
  if (!s.CheckSyntax || s.CheckSyntax(facade.get(), Formatted) != 0) {
    Statement.GetErrorText(Body);
    // An empty error text would leave the caller nothing to show for the failure.
    if (Body.empty() && s.ErrorText) s.ErrorText(facade.get(), Body);
    return false;
  }
  if (TSourceTokenList* tokens = s.SourceTokens ? s.SourceTokens(facade.get()) : nullptr)
    ColourTokensForHtml(*tokens);
  Body.clear();
  if (TLzStatementList* statements = s.Statements ? s.Statements(facade.get()) : nullptr)
    GetStatementsText(*statements, Body);
  return true;
}

// Without a facade: the formatted text cut into tokens by the dialect's tokenizer, coloured
// and joined as written; with no tokenizer either, the text escaped as one piece.
void HtmlWithoutFacade(TCustomSqlStatement& Statement, const std::u16string& Formatted,
                       std::u16string& Body) {
  Body = CrLf;
  if (!LzStatementServices.TokenizeText) {
    Body += EscapeHtml(Formatted);
    return;
  }
  TComponent owner;
  TSourceTokenList tokens(false);
  try {
    LzStatementServices.TokenizeText(Statement.DbVendor, &owner, Formatted, tokens);
  } catch (...) {
    Body += EscapeHtml(Formatted);
    return;
  }
  ColourTokensForHtml(tokens);
  for (TSourceToken* t : tokens) Body += t->Text;
}

}  // namespace

uint8_t ProgramTextKindOf(TOutputFmt Format) noexcept {
  switch (Format) {
    case ofPhp: return ptkPhp;
    case ofJava: return ptkJava;
    case ofJavaSbf: return ptkJavaSbf;
    case ofVb: return ptkVb;
    case ofVc: return ptkVc;
    case ofCsharp: return ptkCsharp;
    case ofCsharpSbd: return ptkCsharpSbd;
    case ofDelphi: return ptkDelphi;
    case ofProc: return ptkProc;
    case ofProcobol: return ptkProcobol;
    case ofHtml: return ptkHtml;
    default: return 255;
  }
}

std::u16string EscapeProgramLiteral(uint8_t Kind, const std::u16string& Text) {
  std::u16string r;
  r.reserve(Text.size());
  for (char16_t c : Text) {
    switch (Kind) {
      case ptkPhp:
        if (c == u'\\' || c == u'"' || c == u'$') r += u'\\';
        break;
      case ptkJava:
      case ptkJavaSbf:
      case ptkVc:
      case ptkCsharp:
      case ptkCsharpSbd:
        if (c == u'\\' || c == u'"') r += u'\\';
        break;
      case ptkVb:
        if (c == u'"') r += u'"';
        break;
      case ptkDelphi:
        if (c == u'\'') r += u'\'';
        break;
      default:
        break;
    }
    r += c;
  }
  return r;
}

std::u16string EscapeHtml(const std::u16string& Text) {
  std::u16string r;
  r.reserve(Text.size());
  for (char16_t c : Text) {
    switch (c) {
      case u'&': r += u"&amp;"; break;
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      case u'"': r += u"&quot;"; break;
      default: r += c; break;
    }
  }
  return r;
}

std::u16string HtmlTokenStyle(int32_t TokenCode, uint8_t TokenType, uint8_t DBObjType) {
  switch (TokenCode) {
    case tkBlockComment:
    case tkLineComment:
      return u"color: #008000; font-style: italic;";
    case tkFloat:
    case tkInteger:
    case tkOperator:
      return u"color: #000000;";
    case tkString:
      return u"color: #800080;";
    case tkIdentifier:
      return DBObjType == dotFunction ? u"font-weight: bold;" : u"color: #800000;";
    default:
      break;
  }
  // The end-of-input token has no text to colour.
  if (TokenCode > 0 && TokenCode < 255) return u"color: #000000;";
  if (TokenCode >= 255 && TokenType == ttKeyword) return u"color: #0000FF; font-weight: bold;";
  return {};
}

void ColourTokensForHtml(TSourceTokenList& Tokens) {
  for (TSourceToken* t : Tokens) {
    const std::u16string style = HtmlTokenStyle(t->TokenCode, t->TokenType, t->DBObjType);
    std::u16string text = EscapeHtml(t->Text);
    if (!style.empty()) text = u"<span style=" + Q + style + Q + u">" + text + u"</span>";
    t->Text = std::move(text);
  }
}

bool TCustomSqlStatement::ToProgramText(uint8_t Kind, const std::u16string& VarName,
                                        std::u16string& Text) {
  Text.clear();
  // The source tokens are never rewritten: each rendered line is escaped for its language.
  std::u16string formatted;
  try {
    PrettyText(formatted);
  } catch (const Exception& e) {
    // No formatted text to render: the reason stands in for it, as an error text does.
    Text = e.Message();
    return false;
  }

  if (Kind == ptkHtml) {
    std::u16string body;
    if (LzProgramTextServices.NewFacade) {
      if (!HtmlThroughFacade(*this, formatted, body)) {
        Text = body;
        return false;
      }
    } else if (ErrorCount > 0 && formatted.empty()) {
      GetErrorText(Text);
      return false;
    } else {
      HtmlWithoutFacade(*this, formatted, body);
    }
    Text = HtmlFrameStart + CrLf + body + CrLf + HtmlFrameEnd;
    return true;
  }
  if (Kind > ptkHtml) return true;

  if (ErrorCount > 0 && formatted.empty()) {
    GetErrorText(Text);
    return false;
  }
  TTntStringList lines;
  lines.SetTextStr(formatted);
  if (GlobalFmtOpt->compactmode != cpmnone)
    CompactLines(lines, GlobalFmtOpt->compactmode, GlobalFmtOpt->maxlengthperline);

  const bool plsqlBlock = SqlStatementType == sstplsql_block;
  const int32_t count = lines.GetCount();
  for (int32_t i = 0; i < count; ++i)
    Text += RenderLine(Kind, VarName, lines.Get(i), i == 0, i == count - 1, plsqlBlock);

  if (Kind == ptkProc) {
    if (TerminatorToken) Text += TerminatorToken->Text;
    if (plsqlBlock) Text += CrLf + u"END-EXEC;";
  } else if (Kind == ptkProcobol) {
    if (TerminatorToken) Text += TerminatorToken->Text;
    Text += CrLf + u"END-EXEC.";
  }
  return true;
}

bool TCustomSqlStatement::ToPhp(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkPhp, VarName, Text);
}
bool TCustomSqlStatement::ToJava(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkJava, VarName, Text);
}
bool TCustomSqlStatement::ToJavaSbf(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkJavaSbf, VarName, Text);
}
bool TCustomSqlStatement::ToVb(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkVb, VarName, Text);
}
bool TCustomSqlStatement::ToVc(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkVc, VarName, Text);
}
bool TCustomSqlStatement::ToCsharp(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkCsharp, VarName, Text);
}
bool TCustomSqlStatement::ToCsharpSbd(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkCsharpSbd, VarName, Text);
}
bool TCustomSqlStatement::ToDelphi(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkDelphi, VarName, Text);
}
bool TCustomSqlStatement::ToProc(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkProc, VarName, Text);
}
bool TCustomSqlStatement::ToProcobol(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkProcobol, VarName, Text);
}
bool TCustomSqlStatement::ToHtml(const std::u16string& VarName, std::u16string& Text) {
  return ToProgramText(ptkHtml, VarName, Text);
}

}  // namespace qs
