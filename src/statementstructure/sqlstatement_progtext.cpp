#include "statementstructure/sqlstatement_progtext.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/visitors.h"
#include "text/textconv.h"
#include "text/widestrings.h"

namespace qs {

TLzProgramTextServices LzProgramTextServices;

namespace {

const std::u16string Q = u"\"";

const std::u16string HtmlFrameStart = u"<pre><span style=\"font: 10pt Courier New;\">";
const std::u16string HtmlFrameEnd = u"</span></pre>";

// Line breaks that the rendered text must keep although the text is cut into lines: those
// inside a string or a quoted name (the SQL's data) and the one that ends a line comment
// (joined with a blank, it would comment out the rest of the SQL). Each becomes a private
// unit that the text does not hold, and the line's rendering writes it in the language.
// They are decided from the statement's tokens before it is printed.
struct TKeptBreaks {
  char16_t Cr = 0, Lf = 0, Ls = 0, Eol = 0;
  bool Any(char16_t c) const { return c != 0 && (c == Cr || c == Lf || c == Ls || c == Eol); }
};

bool IsQuotedName(const TSourceToken& T) {
  return T.TokenCode == tkIdentifier && !T.Text.empty() &&
         (T.Text[0] == u'"' || T.Text[0] == u'[' || T.Text[0] == u'`');
}

bool HoldsLineBreak(std::u16string_view Text) {
  return Text.find_first_of(u"\r\n\u2028") != std::u16string::npos;
}

bool IsLayoutOrEnd(const TSourceToken* T) {
  return T->TokenCode == 0 || T->TokenType == ttWhitespace || T->TokenType == ttNewline;
}

// Four private units that none of Texts holds; none when they are all taken.
TKeptBreaks ChooseMarks(const std::vector<const TTokenText*>& Texts) {
  std::vector<bool> used(0x100, false);
  for (const TTokenText* text : Texts)
    for (char16_t c : *text)
      if (c >= 0xF700 && c <= 0xF7FF) used[c - 0xF700] = true;
  TKeptBreaks m;
  char16_t* slots[] = {&m.Cr, &m.Lf, &m.Ls, &m.Eol};
  size_t n = 0;
  for (char16_t c = 0xF700; c <= 0xF7FF && n < 4; ++c)
    if (!used[c - 0xF700]) *slots[n++] = c;
  return n < 4 ? TKeptBreaks{} : m;
}

void MarkBreaksIn(TTokenText& Text, const TKeptBreaks& M) {
  for (char16_t& c : Text) {
    if (c == u'\r') c = M.Cr;
    else if (c == u'\n') c = M.Lf;
    else if (c == u'\u2028') c = M.Ls;
  }
}

// The marks back as the line breaks they stand for; a comment's end mark goes, since the
// line break after the comment is in the text already.
void UnmarkBreaksIn(std::u16string& Text, const TKeptBreaks& M) {
  std::u16string r;
  r.reserve(Text.size());
  for (char16_t c : Text) {
    if (c == 0) r += c;
    else if (c == M.Cr) r += u'\r';
    else if (c == M.Lf) r += u'\n';
    else if (c == M.Ls) r += u'\u2028';
    else if (c != M.Eol) r += c;
  }
  Text = std::move(r);
}

// The tokens that the statement's text is made of: its own, then the comments (with the
// layout between them) that follow its terminator.
std::vector<TSourceToken*> TextTokens(const TCustomSqlStatement& S) {
  std::vector<TSourceToken*> tokens;
  for (TSourceToken* t : *S.SourceTokens) tokens.push_back(t);
  const TSourceToken* term = S.TerminatorToken;
  if (!term || !term->OwnerList) return tokens;
  const TSourceTokenList& list = *term->OwnerList;
  const int32_t pos = term->PosInList;
  if (pos < 0 || pos >= list.Count() || list.Items(pos) != term) return tokens;
  // A set, as many comment lines may follow a long statement.
  std::unordered_set<const TSourceToken*> held;
  for (int32_t i = pos + 1; i < list.Count(); ++i) {
    TSourceToken* t = list.Items(i);
    if (t->TokenType != ttBlockComment && t->TokenType != ttLineComment && !IsLayoutOrEnd(t)) break;
    if (held.empty()) held.insert(tokens.begin(), tokens.end());
    if (held.insert(t).second) tokens.push_back(t);
  }
  return tokens;
}

// The last token of the input that is not an end token.
bool IsLastOfInput(const TSourceToken& T) {
  const TSourceTokenList* list = T.OwnerList;
  if (!list || T.PosInList < 0 || T.PosInList >= list->Count() || list->Items(T.PosInList) != &T)
    return false;
  for (int32_t i = T.PosInList + 1; i < list->Count(); ++i)
    if (list->Items(i)->TokenCode != 0) return false;
  return true;
}

// While the statement is printed, the line breaks inside its strings, quoted names and
// block comments are marks, so that re-indenting cannot put blanks into the SQL's data,
// and every line comment ends in the end mark.
class TProtectedBreaks {
public:
  TProtectedBreaks(const std::vector<TSourceToken*>& Tokens, const TKeptBreaks& Marks) {
    if (!Marks.Cr) return;
    for (TSourceToken* t : Tokens) {
      if (t->TokenCode == 0) continue;
      if (t->TokenType == ttLineComment || t->TokenCode == tkLineComment) {
        saved_.emplace_back(t, t->Text);
        t->Text += Marks.Eol;
        continue;
      }
      if (!(t->TokenCode == tkString || t->TokenType == ttBlockComment || IsQuotedName(*t)) ||
          !HoldsLineBreak(t->Text))
        continue;
      saved_.emplace_back(t, t->Text);
      // A literal still open at the end of the input runs into the line break that ends
      // the input's last line; that break is not the user's text.
      const std::u16string_view text = t->Text;
      if (IsLastOfInput(*t) && text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0)
        t->Text.resize(text.size() - 2);
      MarkBreaksIn(t->Text, Marks);
    }
  }
  ~TProtectedBreaks() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->first->Text = std::move(it->second);
  }

private:
  std::vector<std::pair<TSourceToken*, std::u16string>> saved_;
};

// Keeps an end mark only where the comment is written as a line comment and more of the
// text follows it: a comment wrapped as a block comment ("/* -- c */") ends nothing, and
// one at the very end comments out nothing.
std::u16string SettleCommentEnds(const std::u16string& Text, const TKeptBreaks& M) {
  if (!M.Eol) return Text;
  std::u16string r;
  r.reserve(Text.size());
  const size_t n = Text.size();
  for (size_t i = 0; i < n; ++i) {
    if (Text[i] != M.Eol) {
      r += Text[i];
      continue;
    }
    const bool wrapped = Text.compare(i + 1, 3, u" */") == 0;
    bool more = false;
    for (size_t j = i + 1; j < n && !more; ++j)
      more = Text[j] != u' ' && Text[j] != u'\t' && Text[j] != u'\r' && Text[j] != u'\n' &&
             Text[j] != M.Eol;
    if (!wrapped && more) r += M.Eol;
  }
  return r;
}

// The kept line breaks of an escaped line written in the language of Kind.
std::u16string WriteKeptBreaks(uint8_t Kind, const std::u16string& Line, const TKeptBreaks& M) {
  bool any = false;
  for (char16_t c : Line) any = any || M.Any(c);
  if (!any) return Line;
  std::u16string r;
  const size_t n = Line.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = Line[i];
    if (!M.Any(c)) {
      r += c;
      continue;
    }
    const bool crlf = c == M.Cr && i + 1 < n && Line[i + 1] == M.Lf;
    const bool eol = c == M.Eol || crlf;
    if (crlf) ++i;
    switch (Kind) {
      case ptkVb:
        r += eol ? u"\" & vbCrLf & \""
             : c == M.Cr ? u"\" & vbCr & \""
             : c == M.Lf ? u"\" & vbLf & \""
                         : u"\" & ChrW(&H2028) & \"";
        break;
      case ptkDelphi:
        r += eol ? u"' + #13#10 + '"
             : c == M.Cr ? u"' + #13 + '"
             : c == M.Lf ? u"' + #10 + '"
                         : u"' + #$2028 + '";
        break;
      case ptkProc:
      case ptkProcobol:
        // Code, not a literal: the break itself; the one after a comment only where the
        // line goes on.
        if (c == M.Eol) {
          if (i + 1 < n) r += CrLf;
        } else {
          r += eol ? CrLf : c == M.Cr ? u"\r" : c == M.Lf ? u"\n" : u"\u2028";
        }
        break;
      case ptkPhp:
        r += eol ? u"\\r\\n" : c == M.Cr ? u"\\r" : c == M.Lf ? u"\\n" : u"\\u{2028}";
        break;
      default:
        r += eol ? u"\\r\\n" : c == M.Cr ? u"\\r" : c == M.Lf ? u"\\n" : u"\\u2028";
        break;
    }
  }
  return r;
}

// One line of a host-language text by the template of its kind.
std::u16string RenderLine(uint8_t Kind, const std::u16string& N, const std::u16string& Line,
                          bool First, bool Last, bool PlsqlBlock, const TKeptBreaks& Marks) {
  const std::u16string L = WriteKeptBreaks(Kind, EscapeProgramLiteral(Kind, Line), Marks);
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
  TSourceTokenList* tokens = s.SourceTokens ? s.SourceTokens(facade.get()) : nullptr;
  if (tokens)
    for (TSourceToken* t : *tokens) t->SeqNo = -1;
  if (TLzStatementList* statements = s.Statements ? s.Statements(facade.get()) : nullptr)
    GetStatementsText(*statements, Body);
  // The statements' texts leave out what no statement walks (a comment before the first
  // word, a statement without a tree); then the coloured tokens are joined as written.
  bool whole = tokens != nullptr;
  if (tokens)
    for (const TSourceToken* t : *tokens)
      if (t->TokenCode != 0 && t->SeqNo < 0 && t->TokenType != ttWhitespace &&
          t->TokenType != ttNewline)
        whole = false;
  if (tokens && !whole) {
    Body = CrLf;
    for (const TSourceToken* t : *tokens)
      if (t->TokenCode != 0) Body += t->Text;
  }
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

namespace {

// C# and VB end a line (and so an open literal) at U+0085, U+2028 and U+2029 too; the
// other languages only at CR and LF, which never stand inside a rendered line.
bool EndsLineIn(uint8_t Kind, char16_t C) {
  const bool unicodeBreak = C == u'\u0085' || C == u'\u2028' || C == u'\u2029';
  return unicodeBreak && (Kind == ptkCsharp || Kind == ptkCsharpSbd || Kind == ptkVb);
}

std::u16string HexUnit(char16_t C) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  std::u16string r;
  for (int shift = 12; shift >= 0; shift -= 4) r += digits[(C >> shift) & 0xF];
  return r;
}

}  // namespace

std::u16string EscapeProgramLiteral(uint8_t Kind, const std::u16string& Text) {
  std::u16string r;
  r.reserve(Text.size());
  for (char16_t c : Text) {
    if (EndsLineIn(Kind, c)) {
      r += Kind == ptkVb ? u"\" & ChrW(&H" + HexUnit(c) + u") & \"" : u"\\u" + HexUnit(c);
      continue;
    }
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

std::u16string EscapeHtml(std::u16string_view Text) {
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

namespace {

// The statement's text without the lines of blanks alone at its end: after a line comment
// that ends it the printer has begun the next line, and cut into lines that start would be
// rendered as a literal of blanks. A line break inside the SQL's data is a mark here, so
// only layout goes.
void DropTrailingBlankLines(std::u16string& Text) {
  for (;;) {
    size_t e = Text.size();
    while (e > 0 && (Text[e - 1] == u' ' || Text[e - 1] == u'\t')) --e;
    if (e == 0 || Text[e - 1] != u'\n') return;
    --e;
    if (e > 0 && Text[e - 1] == u'\r') --e;
    Text.resize(e);
  }
}

std::u16string TrimTrailingLayout(std::u16string Text) {
  const size_t e = Text.find_last_not_of(u" \t\r\n");
  Text.resize(e == std::u16string::npos ? 0 : e + 1);
  return Text;
}

// The comments after the statement's terminator, with the layout before them, as written.
// The formatted text ends before the terminator and would lose them.
std::u16string CommentsAfterTerminator(const TCustomSqlStatement& S) {
  const TSourceToken* term = S.TerminatorToken;
  if (!term || !term->OwnerList) return {};
  const TSourceTokenList& list = *term->OwnerList;
  const int32_t pos = term->PosInList;
  if (pos < 0 || pos >= list.Count() || list.Items(pos) != term) return {};
  std::u16string text;
  bool comment = false;
  for (int32_t i = pos + 1; i < list.Count(); ++i) {
    const TSourceToken* t = list.Items(i);
    if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) comment = true;
    else if (!IsLayoutOrEnd(t)) break;
    if (t->TokenCode != 0) text += t->Text;
  }
  return comment ? TrimTrailingLayout(text) : std::u16string();
}

// The statement's tokens as written, up to its terminator: what stands for it when it has
// no formatted text of its own.
std::u16string SourceTextBeforeTerminator(const TCustomSqlStatement& S) {
  std::u16string text;
  for (const TSourceToken* t : *S.SourceTokens) {
    if (t == S.TerminatorToken) break;
    if (t->TokenCode != 0) text += t->Text;
  }
  return TrimTrailingLayout(text);
}

bool HasSolidToken(const TCustomSqlStatement& S) {
  for (const TSourceToken* t : *S.SourceTokens)
    if (t->TokenCode != 0 && t->IsSolid()) return true;
  return false;
}

}  // namespace

bool TCustomSqlStatement::ToProgramText(uint8_t Kind, const std::u16string& VarName,
                                        std::u16string& Text) {
  Text.clear();
  // The source tokens are never rewritten: each rendered line is escaped for its language.
  std::u16string formatted;
  const std::vector<TSourceToken*> tokens = TextTokens(*this);
  std::vector<const TTokenText*> texts;
  for (const TSourceToken* t : tokens) texts.push_back(&t->Text);
  const TKeptBreaks marks = ChooseMarks(texts);
  // The texts with their kept breaks marked: the formatted text, the source text that
  // stands in for it, and the comments after the terminator.
  std::u16string asWritten, markedComments;
  try {
    TProtectedBreaks guard(tokens, marks);
    PrettyText(formatted);
    asWritten = SourceTextBeforeTerminator(*this);
    markedComments = CommentsAfterTerminator(*this);
  } catch (const Exception& e) {
    // No formatted text to render: the reason stands in for it, as an error text does.
    Text = e.Message();
    return false;
  } catch (const std::exception& e) {
    Text = Utf8ToWide(e.what());
    return false;
  }

  if (Kind > ptkHtml) return true;
  if (marks.Cr) DropTrailingBlankLines(formatted);
  // A statement the grammar could not parse holds its source text as its formatted text;
  // it fails here as a failed statement of any other dialect does.
  if (SqlStatementType == sstErrorStmt || (ErrorCount > 0 && formatted.empty())) {
    GetErrorText(Text);
    return false;
  }
  // A clean statement without a layout of its own (no tree to print) stands as written.
  if (ErrorCount == 0 && formatted.empty() && HasSolidToken(*this)) formatted = asWritten;
  // Written after the text, the terminator of embedded code must not land inside a line
  // comment that ends it.
  const bool endsInLineComment = marks.Eol && !formatted.empty() && formatted.back() == marks.Eol;
  const std::u16string comments = CommentsAfterTerminator(*this);

  if (Kind == ptkHtml) {
    formatted += markedComments;
    UnmarkBreaksIn(formatted, marks);
    std::u16string body;
    if (LzProgramTextServices.NewFacade) {
      if (!HtmlThroughFacade(*this, formatted, body)) {
        Text = body;
        return false;
      }
    } else {
      HtmlWithoutFacade(*this, formatted, body);
    }
    Text = HtmlFrameStart + CrLf + body + CrLf + HtmlFrameEnd;
    return true;
  }

  const bool code = Kind == ptkProc || Kind == ptkProcobol;
  if (!code) formatted += markedComments;
  TTntStringList lines;
  lines.SetTextStr(SettleCommentEnds(formatted, marks));
  if (GlobalFmtOpt->compactmode != cpmnone)
    CompactLines(lines, GlobalFmtOpt->compactmode, GlobalFmtOpt->maxlengthperline);

  const bool plsqlBlock = SqlStatementType == sstplsql_block;
  const int32_t count = lines.GetCount();
  for (int32_t i = 0; i < count; ++i)
    Text += RenderLine(Kind, VarName, lines.Get(i), i == 0, i == count - 1, plsqlBlock, marks);

  if (code) {
    if (TerminatorToken && endsInLineComment) Text += CrLf;
    if (TerminatorToken) Text += TerminatorToken->Text;
    Text += comments;
    if (Kind == ptkProcobol || plsqlBlock) Text += CrLf + (Kind == ptkProc ? u"END-EXEC;" : u"END-EXEC.");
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
