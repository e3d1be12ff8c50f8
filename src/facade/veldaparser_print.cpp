// The drivers that run after the split: formatting every statement and joining the texts,
// the syntax check, delivering the output, verifying it and rebuilding the statements'
// source text.
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "facade/veldaparser.h"
#include "facade/veldaparser_internal.h"
#include "nodes/fmtopt.h"
#include "nodes/keptlineend.h"
#include "nodes/sourcetoken.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/visitors.h"
#include "text/widestrings.h"

namespace qs {

using facade_detail::Num;
using facade_detail::WhatText;

namespace {

bool HasSolidToken(const TCustomSqlStatement* S) {
  for (const TSourceToken* t : *S->SourceTokens)
    if (t->TokenCode != 0 && t->IsSolid()) return true;
  return false;
}

// The statement's tokens as written with its terminator at its place, whether or not the
// terminator is one of its tokens. Blanks and line breaks after its last other token are
// left to the layout, which ends every statement with one line break and an empty line;
// kept, they would add an empty line each time the output is formatted again.
std::u16string SourceTextWithTerminator(const TCustomSqlStatement* S) {
  const TSourceToken* term = S->TerminatorToken;
  bool termWritten = term == nullptr;
  if (term)
    for (const TSourceToken* t : *S->SourceTokens)
      if (t == term) termWritten = true;
  std::u16string text;
  size_t keep = 0;
  auto add = [&](const TSourceToken* t) {
    text += t->Text;
    if (t->TokenType != ttWhitespace && t->TokenType != ttNewline) keep = text.size();
  };
  for (const TSourceToken* t : *S->SourceTokens) {
    if (t->TokenCode == 0) continue;
    if (!termWritten && t->PosInList > term->PosInList) {
      add(term);
      termWritten = true;
    }
    add(t);
  }
  if (!termWritten) add(term);
  text.resize(keep);
  return text;
}

// The end of a statement's text, before the line breaks that separate it from the next. Text
// kept as written ends with the layout that followed it in the input: blanks (joined lines
// leave one), line breaks, blank lines after a closing comment. The next run would find
// those again, with one more line or blank each time, so all of it goes. That needs every
// raw line break to be layout, as it is while those inside literals and comments stand as
// marks; otherwise, and after a SQL*Plus line (whose last quote the line end closes, its
// blanks inside), only the blanks at the very end go.
void TrimTrailingLayoutInPlace(std::u16string& Text, bool BreaksAreLayout) {
  size_t end = Text.size();
  while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t' ||
                     (BreaksAreLayout && (Text[end - 1] == u'\r' || Text[end - 1] == u'\n'))))
    --end;
  Text.resize(end);
}

// The text before the input's first token, without its trailing blanks; but a U+FEFF the
// output would then begin with keeps them: a text saved with that character first loses it as
// a byte-order mark when it is read again.
std::u16string LeadBefore(const std::u16string& Lead, std::u16string_view Body) {
  std::u16string lead = TrimTrailingBlanks(Lead);
  if (lead.empty() && !Body.empty() && Body.front() == u'\uFEFF') return Lead;
  return lead;
}

bool IsPlsqlUnitWithTree(TSqlStatementType Type) {
  return Type == sstplsql_block || Type == sstplsql_createprocedure ||
         Type == sstplsql_createfunction || Type == sstplsql_createpackage;
}

// The case options change a word's letters by the full mapping, beyond A to Z: "té" may come
// back as "TÉ". That is the same text, as "ab" and "AB" are.
bool SameTextInAnyCase(std::u16string_view In, std::u16string_view Out) {
  // Most tokens come back as written, which needs no blank-free copies to tell.
  if (In == Out || SameTextIgnoringBlanks(In, Out) == 0) return true;
  return SameTextIgnoringBlanks(LzUpperCase(In), LzUpperCase(Out)) == 0 ||
         SameTextIgnoringBlanks(LzLowerCase(In), LzLowerCase(Out)) == 0;
}

// Whether Line, led by a go word, starts with the label go: (not a name go::x).
bool LabelLeads(std::u16string_view Line) {
  const size_t at = Line.find_first_not_of(u" \t\f") + 2;
  return at < Line.size() && Line[at] == u':' && (at + 1 == Line.size() || Line[at + 1] != u':');
}

// What goes between a line and the go joined onto it: one blank, but after a list's comma
// (and the comments after it) what the list's layout writes between a comma and its item, so
// that the joined line reads as the layout prints it. Comma-first and wrapped lists write the
// item right after the comma and its comments; the other layouts a blank or a line break.
std::u16string_view GapBeforeJoinedGo(std::u16string_view Head) {
  size_t end = Head.size();
  auto skipBlanks = [&] {
    while (end > 0 && (Head[end - 1] == u' ' || Head[end - 1] == u'\t' || Head[end - 1] == u'\f')) --end;
  };
  skipBlanks();
  // Block comments at the end, nested ones too: the line's last token is code or ends one.
  while (end >= 2 && Head[end - 2] == u'*' && Head[end - 1] == u'/') {
    int32_t depth = 0;
    size_t at = end;
    do {
      if (at < 2) return u" ";
      if (Head[at - 2] == u'*' && Head[at - 1] == u'/') ++depth, at -= 2;
      else if (Head[at - 2] == u'/' && Head[at - 1] == u'*') --depth, at -= 2;
      else --at;
    } while (depth > 0);
    end = at;
    skipBlanks();
  }
  if (end == 0 || Head[end - 1] != u',') return u" ";
  const TLzFmtOpt& o = *GlobalFmtOpt;
  const bool itemAtComma = o.alignstyle == lsWrapped || (o.alignstyle == lsStacked && o.lfc == lfcBeforeComma);
  return itemAtComma ? u"" : u" ";
}

}  // namespace

std::u16string TCustomVeldaParser::RangeText(int32_t First, int32_t Last) const {
  std::u16string text;
  const int32_t last = std::min(Last, SourceTokens->Count() - 1);
  for (int32_t i = std::max(First, 0); i <= last; ++i) {
    const TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenCode != 0) text += t->Text;
  }
  return text;
}

bool TCustomVeldaParser::StaysOnStatementLine(int32_t First) const {
  const bool goNames = ReadsTransactSql(DbVendor);
  if (!SqlplusEnabled && !goNames) return false;
  auto isTrivia = [](const TSourceToken* t) { return t->TokenCode == 0 || !t->IsSolid(); };
  int32_t word = First;
  while (word < SourceTokens->Count() && isTrivia(SourceTokens->Items(word))) ++word;
  if (word >= SourceTokens->Count()) return false;
  const TSourceToken* w = SourceTokens->Items(word);
  // (The splitter marked the word as an error: its text tells.) A go that is no GO line is a
  // name (or a label), which first on a line would read as a GO command.
  const bool command = SqlplusEnabled && (w->Text == u"/" || IsSqlplusCmd(w->Text));
  const bool goName = goNames && StartsWithGoWord(w->Text.view()) && !SourceTokens->GoLineAt(word);
  if ((!command && !goName) || First <= LeadingTokenCount()) return false;
  // Only a line break token ends the line: one inside a block comment does not. A go after a
  // comment is not the first word of its line either. A line end the joining of lines left out
  // is one: the word started a line of the input.
  for (int32_t i = word - 1; i >= 0; --i) {
    const TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenType == ttNewline || t->JoinedLineEnd) return false;
    if (!isTrivia(t) || (!command && t->TokenType == ttBlockComment)) return true;
  }
  return false;
}

int32_t TCustomVeldaParser::LeadingTokenCount() const {
  int32_t i = 0;
  for (; i < SourceTokens->Count(); ++i) {
    const TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenType != ttWhitespace && t->TokenType != ttNewline &&
        t->TokenCode != tkLineComment && t->TokenCode != tkBlockComment)
      break;
  }
  return i;
}

void TCustomVeldaParser::ProtectLineBreaks() {
  RestoreProtectedTokens();
  crMark_ = lfMark_ = keptEndMark_ = keptCrMark_ = 0;
  breaksUnmarked_ = false;
  std::vector<TSourceToken*> tokens;
  // Comments too: re-indenting a block comment's inner lines would push them further right
  // each time a text is formatted again, and a MySQL line comment runs on past a lone CR,
  // which cut as a line end would end it.
  for (TSourceToken* t : *SourceTokens)
    if (t->TokenCode != 0 && (t->IsSolid() || t->TokenType == ttBlockComment || t->TokenType == ttLineComment) &&
        t->Text.view().find_first_of(u"\r\n") != std::u16string::npos)
      tokens.push_back(t);
  // Folded output needs one more unit, for the line ends of kept statements.
  const bool fold = GlobalFmtOpt->compactmode == cpmugly;
  if (tokens.empty() && ownBreaks_.empty() && !fold) return;
  // Private-use units that the input does not hold, so that restoring cannot touch a unit the
  // user wrote: two for the characters CR and LF, and one for a lone CR between tokens that
  // text kept as written keeps (see KeepBreaksOf).
  std::vector<bool> used(0x100, false);
  for (const TSourceToken* t : *SourceTokens)
    for (char16_t c : t->Text)
      if (c >= 0xF700 && c <= 0xF7FF) used[c - 0xF700] = true;
  for (char16_t c = 0xF700; c <= 0xF7FF && fold && !keptEndMark_; ++c)
    if (!used[c - 0xF700]) {
      keptEndMark_ = c;
      used[c - 0xF700] = true;
    }
  if (tokens.empty() && ownBreaks_.empty()) return;
  for (char16_t c = 0xF700; c <= 0xF7FF && !keptCrMark_; ++c) {
    if (used[c - 0xF700]) continue;
    if (!crMark_) crMark_ = c;
    else if (!lfMark_) lfMark_ = c;
    else if (!ownBreaks_.empty()) keptCrMark_ = c;
    else break;
  }
  if (!lfMark_) {
    crMark_ = 0;
    breaksUnmarked_ = !tokens.empty();
    return;
  }
  for (TSourceToken* t : tokens) {
    protectedTokens_.emplace_back(t, t->Text);
    for (char16_t& c : t->Text) {
      if (c == u'\r') c = crMark_;
      else if (c == u'\n') c = lfMark_;
    }
  }
}

void TCustomVeldaParser::FillFormattedLines(TTntStringList& Lines, std::u16string&& Text, bool Marked) const {
  Lines.BreakAtLineSeparator = false;
  // The last line ends as every line does, unless the input ended inside a literal or
  // comment with no line break: one after it would join that token.
  if (!(Marked && (openAtEnd_ || EndsInMark(Text))) && !Text.empty() && Text.back() != u'\r' &&
      Text.back() != u'\n')
    Text += CrLf;
  if (Marked && keptCrMark_)
    for (char16_t& c : Text)
      if (c == keptCrMark_) c = u'\r';
  Lines.SetTextStr(std::move(Text));
  if (!Marked || !crMark_) return;
  // Only the layout's line breaks end lines: a literal's breaks stand as marks until the text
  // is cut, and then go back into their line as the characters they were.
  const char16_t marks[] = {crMark_, lfMark_, 0};
  for (int32_t i = 0; i < Lines.Count(); ++i) {
    const std::u16string_view line = Lines.LineAt(i);
    if (line.find_first_of(marks) == std::u16string_view::npos) continue;
    std::u16string restored(line);
    for (char16_t& c : restored) {
      if (c == crMark_) c = u'\r';
      else if (c == lfMark_) c = u'\n';
    }
    Lines.Put(i, restored);
  }
}

void TCustomVeldaParser::RestoreProtectedTokens() {
  for (auto& [token, text] : protectedTokens_) token->Text = std::move(text);
  protectedTokens_.clear();
}

void TCustomVeldaParser::KeepBreaksOf(TSourceToken* Token) {
  if (!joinedTokens_.empty()) {
    const auto held = std::lower_bound(joinedTokens_.begin(), joinedTokens_.end(), Token->PosInList,
                                       [](const TJoinedToken& H, int32_t Pos) { return H.Pos < Pos; });
    if (held != joinedTokens_.end() && held->Token == Token && held->Count > 0) {
      std::u16string text = JoinedTextOf(*held);
      held->Count = 0;  // once: the token holds that text until the run ends
      protectedTokens_.emplace_back(Token, Token->Text);
      Token->Text = std::move(text);
      return;
    }
  }
  if (ownBreaks_.empty() || !lfMark_) return;
  const auto found = ownBreaks_.find(Token);
  if (found == ownBreaks_.end()) return;
  // Breaks of the file's style stay line breaks of the output, which writes them that way.
  const std::u16string_view style = LineBreakText(SourceLineBreak);
  const std::u16string_view own = found->second;
  // The lone CRs a MySQL line comment runs on past are its text, not line ends of the output,
  // also where the style is a lone CR (the output file ends a comment with a line feed).
  const int32_t at = Token->PosInList;
  bool commentText = at > 0 && at < SourceTokens->Count() && SourceTokens->Items(at) == Token &&
                     EndsInMysqlLineComment(SourceTokens->Items(at - 1));
  std::u16string text;
  for (size_t i = 0; i < own.size();) {
    const size_t n = own[i] == u'\r' && i + 1 < own.size() && own[i + 1] == u'\n' ? 2
                     : own[i] == u'\r' || own[i] == u'\n'                       ? 1
                                                                                : 0;
    if (n > 0 && own[i + n - 1] == u'\n') commentText = false;
    if (n == 0) {
      text += own[i++];
    } else if (commentText && keptCrMark_) {
      text += keptCrMark_;
    } else if (own.substr(i, n) == style) {
      text += CrLf;
    } else if (n == 1 && own[i] == u'\r' && keptCrMark_) {
      // A lone CR ends a line for the reader (a SQL*Plus line ends there), but the lexer reads
      // one inside a line as part of it: the output cuts its line there (FillFormattedLines).
      text += keptCrMark_;
    } else {
      // CR LF and LF inside a line still end it for the lexer.
      for (size_t k = 0; k < n; ++k) text += own[i + k] == u'\r' ? crMark_ : lfMark_;
    }
    i += n;
  }
  protectedTokens_.emplace_back(Token, Token->Text);
  Token->Text = text;
  ownBreaks_.erase(found);
}

void TCustomVeldaParser::KeepBreaksAsWritten(int32_t First, int32_t Last) {
  if ((ownBreaks_.empty() || !lfMark_) && joinedTokens_.empty()) return;
  const int32_t last = std::min(Last, SourceTokens->Count() - 1);
  for (int32_t i = std::max(First, 0); i <= last; ++i) KeepBreaksOf(SourceTokens->Items(i));
}

void TCustomVeldaParser::KeepBreaksAsWritten(const TCustomSqlStatement* Statement) {
  if ((ownBreaks_.empty() || !lfMark_) && joinedTokens_.empty()) return;
  for (TSourceToken* t : *Statement->SourceTokens) KeepBreaksOf(t);
}

bool TCustomVeldaParser::EndsInMark(std::u16string_view Text) const noexcept {
  return lfMark_ && !Text.empty() &&
         (Text.back() == crMark_ || Text.back() == lfMark_ || (keptCrMark_ && Text.back() == keptCrMark_));
}

void TCustomVeldaParser::TrimAfterOpenLiteral(std::u16string& Text) const {
  // The token's own line breaks stand as marks here, so only layout is trimmed; without
  // marks its line breaks cannot be told from the layout's and the text stays.
  if (!openAtEnd_ ||
      (!crMark_ && openAtEnd_->Text.view().find_first_of(u"\r\n") != std::u16string::npos))
    return;
  size_t end = Text.size();
  while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t' || Text[end - 1] == u'\r' ||
                     Text[end - 1] == u'\n'))
    --end;
  Text.resize(end);
  // Blanks at the token's own end are its text, which the trimming of each statement's end
  // took with the layout: they go back.
  const std::u16string_view token = openAtEnd_->Text.view();
  size_t core = token.size();
  while (core > 0 && (token[core - 1] == u' ' || token[core - 1] == u'\t')) --core;
  if (core < token.size() && std::u16string_view(Text).ends_with(token.substr(0, core)))
    Text.append(token.substr(core));
}

void TCustomVeldaParser::KeepGoOffLineStarts(const TCustomSqlStatement* S, std::u16string& Text) const {
  // Line breaks inside literals and comments stand as marks here, so every line of the text
  // starts in code; without marks a line could start inside a literal, which is left alone.
  if (!ReadsTransactSql(DbVendor) || breaksUnmarked_) return;
  // Most texts hold no line whose first word is go: only those are read again.
  bool candidate = false;
  for (size_t at = 0; at < Text.size() && !candidate;) {
    const size_t end = std::min(Text.find_first_of(u"\r\n", at), Text.size());
    candidate = StartsWithGoWord(std::u16string_view(Text).substr(at, end - at));
    at = end + 1;
  }
  if (!candidate) return;
  // A statement that holds GO lines of the input (text kept as written) keeps them: a go still
  // read as the keyword stands on one. One whose input has a go first on a line that is no GO
  // line keeps its other lines led by go: the client refuses that line, and so the whole batch,
  // which is refused in the output too, wherever those lines start; only a go that would stand
  // alone, and end a batch, joins the line before. A label go: is neither: the lines the layout
  // starts with a name go still join the line before; the label's own line stays where the
  // input started a line with it, which the client reads as the input's line.
  bool keptGoLines = false, refused = false, labelLedLine = false;
  for (const TSourceToken* t : *S->SourceTokens) {
    if (!t->IsSolid() || !StartsWithGoWord(t->Text.view())) continue;
    const bool lineStart =
        t->OwnerList == SourceTokens.get() && SourceTokens->FirstOnLine(t->PosInList, true);
    if (t->TokenCode == tkLabel) labelLedLine = labelLedLine || lineStart;
    else if (t->TokenType == ttKeyword && LzCompareText(t->Text.view(), u"go") == 0) keptGoLines = true;
    else refused = refused || lineStart;
  }

  // The lines are written to the output as they come; a join reopens the last line that is not
  // blank (dropping the blank ones after it) and appends to it, so nothing is copied twice.
  struct OutLine {
    size_t Start, End;  // its text in out, without its line end
    // Whether it is a GO line: what joins it cannot make it one, nor stop it being one.
    bool Go;
    // Where a line comment can still start: what the lines joined before left is code.
    size_t CommentFrom;
  };
  std::u16string out;
  out.reserve(Text.size() + Text.size() / 8);
  std::vector<OutLine> lines;
  const std::u16string_view text(Text);
  auto blank = [](std::u16string_view L) { return L.find_first_not_of(u" \t\f") == std::u16string_view::npos; };
  auto textOf = [&out](const OutLine& L) { return std::u16string_view(out).substr(L.Start, L.End - L.Start); };
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find_first_of(u"\r\n", at), text.size());
    const size_t next = end == text.size() ? end : text.substr(end, 2) == u"\r\n" ? end + 2 : end + 1;
    const std::u16string_view line = text.substr(at, end - at), lineEnd = text.substr(end, next - end);
    at = next;
    const bool goLed = StartsWithGoWord(line);
    const bool go = goLed && ReadGoLine(line).Go;
    const bool stays = !goLed || (go ? keptGoLines : refused || (labelLedLine && LabelLeads(line)));
    // The go goes onto the line before, whose line comment becomes a block comment. With no
    // line before it in the statement, or a GO line there, it stays where it is.
    size_t before = lines.size();
    while (!stays && before > 0 && blank(textOf(lines[before - 1]))) --before;
    if (stays || before == 0 || lines[before - 1].Go) {
      lines.push_back({out.size(), out.size() + line.size(), go, out.size()});
      out += line;
      out += lineEnd;
      continue;
    }
    lines.resize(before);
    OutLine& head = lines.back();
    out.resize(head.End);
    const size_t comment = LineCommentStart(DbVendor, textOf(head), head.CommentFrom - head.Start);
    if (comment != std::u16string::npos) {
      const std::u16string wrapped = WrapLineComment(std::u16string_view(out).substr(head.Start + comment));
      out.resize(head.Start + comment);
      out += wrapped;
    }
    size_t trimmed = out.size();
    while (trimmed > head.Start && (out[trimmed - 1] == u' ' || out[trimmed - 1] == u'\t' || out[trimmed - 1] == u'\f'))
      --trimmed;
    out.resize(trimmed);
    out += GapBeforeJoinedGo(std::u16string_view(out).substr(head.Start));
    head.CommentFrom = out.size();
    out += line.substr(line.find_first_not_of(u" \t\f"));
    head.End = out.size();
    out += lineEnd;
  }
  Text = std::move(out);
}

void TCustomVeldaParser::GetLeadingText(std::u16string& Text) const {
  Text = RangeText(0, LeadingTokenCount() - 1);
}

void TCustomVeldaParser::AppendStatementText(TCustomSqlStatement* S, std::u16string& Out,
                                             bool Fold) {
  std::u16string text;
  bool pretty = false;
  bool failed = false;
  // A SQL*Plus command is written as it stands, up to the line break that ends it, in every
  // layout: folded, its line would take the comment or statement after it (or its continuation
  // line), and its own break, kept as written, would get a second one from the line list.
  const bool sqlplus = S->SqlStatementType == sstSqlplusCmd;
  // Folding ends the line of a kept statement at the mark its printer writes after it.
  const bool fold = GlobalFmtOpt->compactmode == cpmugly && Fold && !sqlplus;
  TKeptLineEndScope keptEnds(fold ? keptEndMark_ : 0);
  if (sqlplus) KeepBreaksAsWritten(S);
  // Words printed without a blank between them are kept apart as this dialect reads them, and
  // its comments are written and folded as it reads them.
  TJoinDialectScope dialect(DbVendor);
  try {
    S->PrettyText(text);
    pretty = true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    ParserError(styPPException, e.Message(), u"pp exception", 0, 0);
    failed = true;
  } catch (const std::exception& e) {
    ParserError(styPPException, WhatText(e), u"pp exception", 0, 0);
    failed = true;
  }
  // A statement that cannot be laid out keeps its source text, so that none of the
  // input is lost.
  if (pretty && (!S->Analyzed || (text.empty() && HasSolidToken(S)))) {
    KeepBreaksAsWritten(S);
    Out += SourceTextWithTerminator(S);
    CopyStatementErrors(S);
    return;
  }
  if (failed) {
    KeepBreaksAsWritten(S);
    S->GetTextWithoutTerminator(text);
  } else if (fold) {
    // Only the folded mode changes the lines; the trip through a line list would end the
    // text with a line break of its own, which the next run prints as an empty indented line.
    TTntStringList lines;
    lines.BreakAtLineSeparator = false;
    lines.SetTextStr(std::move(text));
    CompactLines(lines, GlobalFmtOpt->compactmode, GlobalFmtOpt->maxlengthperline);
    text = lines.GetTextStr();
  }
  if (pretty) KeepGoOffLineStarts(S, text);
  Out += text;
  CopyStatementErrors(S);
  if (S->TerminatorToken) {
    std::u16string term;
    S->TerminatorToken->AsText(term);
    Out += term;
  }
}

int32_t TCustomVeldaParser::PrettyPrint() {
  try {
    return DbVendor == dbvMssql ? PrettyPrintMssql() : PrettyPrintStatements();
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

int32_t TCustomVeldaParser::OutOfMemory() {
  // What the request built goes first, so that recording the entry has room; the
  // formatted text stays empty, so nothing half-made is delivered.
  FormatWhileParsing = false;
  protectBreaks_ = false;
  try {
    SqlStatements->Clear();
    ClearMssqlNodes();
    std::u16string().swap(CollectedText);
    strayTokens_.clear();
    FormattedSqlText->Clear();
    AddMessageError(u"out of memory");
  } catch (const std::bad_alloc&) {
    // Not even the entry fits: the count still says that the request failed.
    if (ErrorCount == 0) ErrorCount = 1;
  }
  return ErrorCount;
}

namespace {

// Line breaks inside tokens are protected for one printing run and given back on every
// path out of it.
class ProtectedRun {
public:
  ProtectedRun(bool& Flag, std::function<void()> Restore) : flag_(Flag), restore_(std::move(Restore)) {
    flag_ = true;
  }
  ~ProtectedRun() {
    flag_ = false;
    restore_();
  }

private:
  bool& flag_;
  std::function<void()> restore_;
};

}  // namespace

int32_t TCustomVeldaParser::PrettyPrintStatements() {
  ProtectedRun run(protectBreaks_, [this] { RestoreProtectedTokens(); });
  try {
    Parse();
    protectBreaks_ = false;
    if (!inputRead_) {
      // Unreadable input gives no output at all, so nothing can overwrite a good file.
      FormattedSqlText->Clear();
      return ErrorCount;
    }
    std::u16string lead;
    KeepBreaksAsWritten(0, LeadingTokenCount() - 1);
    GetLeadingText(lead);

    // Each statement's token range, taken before parsing adds anything to its tokens.
    std::vector<TokenRange> ranges;
    for (int32_t k = 0; k < SqlStatements->Count(); ++k) ranges.push_back(RangeOf(SqlStatements->Items(k)));

    // The layout adds indentation and line breaks to the input: room for twice its units
    // means the text is rarely copied while it grows (room it does not use is never touched).
    std::u16string out;
    out.reserve(OutputEstimate());
    int32_t cursor = LeadingTokenCount();
    // Text that no statement took. A command word that followed a statement on its line was
    // no command there, and goes on that line again: written on a line of its own after
    // the ";", the next run would read a command line, which ends at its line end.
    auto appendUntaken = [&](int32_t First, int32_t Last) {
      KeepBreaksAsWritten(First, Last);
      if (StaysOnStatementLine(First)) {
        TrimTrailingLayoutInPlace(out, true);
        out += u' ';
      }
      out += RangeText(First, Last);
    };
    for (int32_t k = 0; k < SqlStatements->Count(); ++k) {
      TCustomSqlStatement* s = SqlStatements->Items(k);
      int32_t r = s->DoParseAndAnalyze();
      if (r == 0 && s->ErrorCount == 0 && SplitJoinedStatements(k, ranges))
        r = s->DoParseAndAnalyze();

      // Lines that no statement took stand at their place, as written.
      if (ranges[k].First > cursor) {
        appendUntaken(cursor, ranges[k].First - 1);
        // Blanks after its last line break indent the statement's first line, which the
        // statement's own layout places: kept, they would add to it on every run.
        size_t end = out.size();
        while (end > 0 && (out[end - 1] == u' ' || out[end - 1] == u'\t')) --end;
        if (end > 0 && out[end - 1] == u'\n') out.resize(end);
      }
      cursor = std::max(cursor, ranges[k].Last + 1);

      if (r != 0 || (s->ErrorCount > 0 && !IsPlsqlUnitWithTree(s->SqlStatementType))) {
        CopyStatementErrors(s);
        KeepBreaksAsWritten(s);
        out += SourceTextWithTerminator(s);
      } else {
        AppendStatementText(s, out);
      }
      TrimTrailingLayoutInPlace(out, !breaksUnmarked_ && s->SqlStatementType != sstSqlplusCmd);
      s->ReleaseTree();
      // A command's own line break, kept as written, ends its line.
      if (!EndsInMark(out)) EnsureLineBreakInPlace(out);
      if (s->SqlStatementType != sstSqlplusCmd) out += CrLf;
    }
    if (cursor < SourceTokens->Count()) appendUntaken(cursor, SourceTokens->Count() - 1);
    out.insert(0, LeadBefore(lead, out));
    TrimAfterOpenLiteral(out);
    RestoreProtectedTokens();
    DeliverFormatted(std::move(out), true);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    AddMessageError(u"pretty print error: " + e.Message());
  } catch (const std::exception& e) {
    AddMessageError(u"pretty print error: " + WhatText(e));
  }
  return ErrorCount;
}

TCustomVeldaParser::TokenRange TCustomVeldaParser::RangeOf(const TCustomSqlStatement* S) {
  const TSourceTokenList& tokens = *S->SourceTokens;
  int32_t last = tokens.Count() - 1;
  while (last >= 0 && tokens.Items(last)->TokenCode == 0) --last;  // a parse's end token
  if (last < 0) return {-1, -1};
  return {tokens.Items(0)->PosInList, tokens.Items(last)->PosInList};
}

bool TCustomVeldaParser::SplitJoinedStatements(int32_t Index, std::vector<TokenRange>& Ranges) {
  TCustomSqlStatement* s = SqlStatements->Items(Index);
  const TLzCustomParser* parser = s->Parser.get();
  if (!parser || parser->StatementNodes.Count() < 2) return false;
  TSourceTokenList& tokens = *s->SourceTokens;
  int32_t count = tokens.Count();
  while (count > 0 && tokens.Items(count - 1)->TokenCode == 0) --count;

  // Where each statement after the first begins: at the first solid token after the end of
  // the one before. Comments and line breaks between them stay with the earlier one, as
  // the splitter keeps them.
  std::vector<int32_t> starts;
  for (int32_t n = 0; n + 1 < parser->StatementNodes.Count(); ++n) {
    const int32_t end = parser->StatementNodes.Items(n)->EndTokenIndex;
    if (end < 0) break;
    int32_t i = end + 1;
    if (!starts.empty()) i = std::max(i, starts.back() + 1);
    while (i < count && (!tokens.Items(i)->IsSolid() || tokens.Items(i)->TokenCode == 0)) ++i;
    if (i >= count) break;
    starts.push_back(i);
  }
  if (starts.empty()) return false;

  TSourceToken* terminator = s->TerminatorToken;
  int32_t added = 0;
  for (size_t n = 0; n < starts.size(); ++n) {
    const int32_t first = starts[n];
    const int32_t last = n + 1 < starts.size() ? starts[n + 1] - 1 : count - 1;
    TSourceToken* head = tokens.Items(first);
    TCustomSqlStatement* made = NewPlsqlStatement(head, head->PosInList);
    if (!made) made = NewSqlStatement(head, head->PosInList, DbVendor);
    if (!made) continue;  // its tokens are written as they stand
    std::unique_ptr<TCustomSqlStatement> next(made);
    next->SourceTokens->Reserve(last - first + 2);  // and its parse's end token
    for (int32_t i = first; i <= last; ++i) {
      TSourceToken* t = tokens.Items(i);
      next->SourceTokens->Add(t);
      if (t == terminator) next->TerminatorToken = t;
    }
    const int32_t at = Index + 1 + added;
    Ranges.insert(Ranges.begin() + at, RangeOf(next.get()));
    SqlStatements->Insert(at, next.release());
    HandEventsTo(made, true);
    ++added;
  }
  // The first statement keeps its own tokens only; the parse's end token goes with the rest.
  while (tokens.Count() > starts.front()) tokens.Extract(tokens.Count() - 1);
  if (terminator && terminator->PosInList > s->SourceTokens->Items(starts.front() - 1)->PosInList)
    s->TerminatorToken = nullptr;
  Ranges[Index] = RangeOf(s);
  return true;
}

int32_t TCustomVeldaParser::PrettyPrintMssql() {
  ProtectedRun run(protectBreaks_, [this] { RestoreProtectedTokens(); });
  FormatWhileParsing = true;
  try {
    CollectedText.clear();
    try {
      Parse();
    } catch (...) {
      FormatWhileParsing = false;
      throw;
    }
    FormatWhileParsing = false;
    protectBreaks_ = false;
    if (!inputRead_) {
      FormattedSqlText->Clear();
      return ErrorCount;
    }
    // What the batch left unreported (a failed last line, the rest after an exception)
    // is written as it stands.
    for (const TSourceToken* t : strayTokens_) CollectedText += t->Text;
    strayTokens_.clear();
    const int32_t from = std::max(MssqlCursor, LeadingTokenCount());
    KeepBreaksAsWritten(from, SourceTokens->Count() - 1);
    if (from < SourceTokens->Count()) CollectedText += RangeText(from, SourceTokens->Count() - 1);
    std::u16string lead;
    KeepBreaksAsWritten(0, LeadingTokenCount() - 1);
    GetLeadingText(lead);
    // The collected text is not needed after this: taken over rather than copied.
    std::u16string out = std::move(CollectedText);
    CollectedText.clear();
    out.insert(0, LeadBefore(lead, out));
    TrimAfterOpenLiteral(out);
    RestoreProtectedTokens();
    DeliverFormatted(std::move(out), true);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    AddMessageError(u"pretty print error: " + e.Message());
  } catch (const std::exception& e) {
    AddMessageError(u"pretty print error: " + WhatText(e));
  }
  FormatWhileParsing = false;
  return ErrorCount;
}

void TCustomVeldaParser::PrettyPrintMssqlStatement(TCustomSqlStatement* S) {
  // Tokens no statement took (stray ";") stand at their place: those before the
  // statement in front of it, the ones after it in front of its terminator.
  const int32_t first = S->SourceTokens->Count() > 0 ? S->SourceTokens->Items(0)->PosInList : -1;
  std::u16string before, after;
  for (const TSourceToken* t : strayTokens_) (t->PosInList < first ? before : after) += t->Text;
  strayTokens_.clear();
  // A go that followed the statement before on its line stays there (see StaysOnStatementLine).
  if (before.empty() && first >= 0 && StaysOnStatementLine(first)) {
    TrimTrailingLayoutInPlace(CollectedText, true);
    CollectedText += u' ';
  }
  CollectedText += before;

  if (S->SqlStatementType == sstErrorStmt) {
    // A statement the grammar rejected stands as written, its terminator and any control
    // character at its ends included.
    CopyStatementErrors(S);
    KeepBreaksAsWritten(S);
    TSourceToken* term = S->TerminatorToken;
    if (!after.empty()) S->TerminatorToken = nullptr;
    CollectedText += SourceTextWithTerminator(S);
    S->TerminatorToken = term;
    if (!after.empty()) {
      CollectedText += after;
      if (term) CollectedText += term->Text;
    }
  } else {
    // A rejected part nested in the statement is kept to the end of its line and read
    // again that way; joined lines would change what the next run keeps.
    const bool fold = !MssqlStatementHoldsKeptPart();
    TSourceToken* term = S->TerminatorToken;
    if (!after.empty()) S->TerminatorToken = nullptr;
    AppendStatementText(S, CollectedText, fold);
    S->TerminatorToken = term;
    if (!after.empty()) {
      CollectedText += after;
      if (term) {
        std::u16string text;
        term->AsText(text);
        CollectedText += text;
      }
    }
  }
  TrimTrailingLayoutInPlace(CollectedText, !breaksUnmarked_);
  if (!EndsInMark(CollectedText)) EnsureLineBreakInPlace(CollectedText);
  if (S->SqlStatementType != sstMssqlLabel) CollectedText += CrLf;
}

int32_t TCustomVeldaParser::WriteFormattedSql(std::u16string Text) {
  return DeliverFormatted(std::move(Text), false);
}

int32_t TCustomVeldaParser::WriteFormattedLines() {
  // Left empty, as when the formatted text goes to a file at once.
  return Delivered([&] {
    SaveFormattedLines(*FormattedSqlText);
    FormattedSqlText->Clear();
  });
}

int32_t TCustomVeldaParser::DeliverFormatted(std::u16string Text, bool Marked) {
  FormattedSqlText->Clear();
  return Delivered([&] {
    if (FormattedSqlfilename.empty()) {
      // The text becomes the list's storage: the output is held once, not twice.
      FillFormattedLines(*FormattedSqlText, std::move(Text), Marked);
    } else {
      TTntStringList lines;
      FillFormattedLines(lines, std::move(Text), Marked);
      SaveFormattedLines(lines);
    }
  });
}

TFileLineEnds::TFileLineEnds(TDbVendor Dialect, const TTntStringList& Lines, TLineBreakStyle Style)
    : lines_(Lines), break_(LineBreakText(Style)) {
  if (Dialect == dbvMysql && Style == lbsCr) commentEnds_ = LinesEndingInLineComment(Dialect, Lines);
}

std::u16string_view TFileLineEnds::After(int32_t I) const {
  const TLineEnd end = lines_.LineEnd(I);
  if (end == leCr) return u"\r";
  if (end == leNone && I + 1 == lines_.Count()) return u"";
  if (!commentEnds_.empty() && commentEnds_[static_cast<size_t>(I)]) return u"\r\n";
  return break_;
}

TFileLineEnds TCustomVeldaParser::FileLineEnds(const TTntStringList& Lines) const {
  return TFileLineEnds(DbVendor, Lines, SourceLineBreak);
}

void TCustomVeldaParser::SaveFormattedLines(const TTntStringList& Lines) {
  // A UTF-16 file ends its lines in CR LF.
  const TLineBreakStyle style = OutputUnicode ? lbsCrLf : SourceLineBreak;
  const TFileLineEnds ends(DbVendor, Lines, style);
  std::u16string text;
  if (!SameTextInAnyCase(Lines.TextWithLineEnds(), SqlText->GetTextStr())) {
    text = u"/* Notice: Formatted SQL is not the same as input */";
    text += LineBreakText(style);
    text += LineBreakText(style);
  }
  size_t units = text.size();
  for (int32_t i = 0; i < Lines.Count(); ++i) units += Lines.LineAt(i).size() + 2;
  text.reserve(units);
  for (int32_t i = 0; i < Lines.Count(); ++i) {
    text += Lines.LineAt(i);
    text += ends.After(i);
  }
  SaveTextToFile(FormattedSqlfilename, std::move(text), OutputUnicode, OutputCodePage);
}

int32_t TCustomVeldaParser::Delivered(const std::function<void()>& Deliver) {
  std::u16string message;
  try {
    Deliver();
    return 0;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = WhatText(e);
  }
  FormattedSqlText->Clear();
  FormattedSqlText->Add(message);
  // A failed delivery must not look like success to the caller.
  AddMessageError(message);
  return 1;
}

int32_t TCustomVeldaParser::CheckSyntax() {
  try {
    return CheckSyntaxStatements();
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

int32_t TCustomVeldaParser::CheckSyntaxStatements() {
  ErrorCount = 0;
  const int32_t r = Parse();
  if (DbVendor == dbvMssql || r < 0) return r;
  for (int32_t k = 0; k < SqlStatements->Count(); ++k) {
    TCustomSqlStatement* s = SqlStatements->Items(k);
    if (s->ParseAndAnalyze(false) != 0 || s->ErrorCount > 0) CopyStatementErrors(s);
  }
  return ErrorCount;
}

namespace {

bool IsBlank(char16_t C) noexcept { return C == u' ' || C == u'\t'; }

// Strings, quoted names and numbers are data: they come back unit for unit.
bool IsLiteral(const TSourceToken* T) {
  const TLzTokenType t = T->TokenType;
  if (t == ttString || t == ttNumber || t == ttQuotedIdent || t == ttBracketIdent) return true;
  const std::u16string_view text = T->Text.view();
  return !text.empty() && (text[0] == u'\'' || text[0] == u'"' || text[0] == u'`' ||
                           (text[0] == u'[' && text.size() > 1));
}

// The same units once blanks are left out on both sides, letter case as it stands.
bool SameUnitsApartFromBlanks(std::u16string_view A, std::u16string_view B) {
  size_t i = 0, j = 0;
  for (;;) {
    while (i < A.size() && IsBlank(A[i])) ++i;
    while (j < B.size() && IsBlank(B[j])) ++j;
    if (i == A.size() || j == B.size()) return i == A.size() && j == B.size();
    if (A[i++] != B[j++]) return false;
  }
}

// Whether the output token Out gives back the comment In. A comment is the user's text, line
// breaks included. A line comment may lose the blanks at its end, and the compact modes
// write it as "/* -- text */" (with blanks breaking any "*/" inside it).
bool GivesBackComment(const TSourceToken* In, std::u16string_view Out) {
  const std::u16string_view in = In->Text.view();
  if (In->TokenType != ttLineComment && In->TokenCode != tkLineComment) return in == Out;
  auto trimmed = [](std::u16string_view V) {
    while (!V.empty() && IsBlank(V.back())) V.remove_suffix(1);
    return V;
  };
  if (trimmed(in) == trimmed(Out)) return true;
  if (Out.size() < 4 || Out.substr(0, 2) != u"/*" || Out.substr(Out.size() - 2) != u"*/") return false;
  return SameUnitsApartFromBlanks(in, Out.substr(2, Out.size() - 4));
}

// Whether Out gives back the input token In: data and comments exactly, other words in any
// letter case.
bool GivesBack(const TSourceToken* In, std::u16string_view Out) {
  if (!In->IsSolid()) return GivesBackComment(In, Out);
  if (IsLiteral(In)) return In->Text.view() == Out;
  return SameTextInAnyCase(In->Text, Out);
}

}  // namespace

int32_t TCustomVeldaParser::VerifyFormatted(std::u16string& Msg) {
  TTntStringList& formatted = GetFormattedSqlText();
  if (formatted.Count() == 0) {
    Msg = u"formatted sql text is empty";
    return -1;
  }
  TRetokenizer out(*this, formatted, true);

  auto isLayout = [](const TSourceToken* t) {
    return t->TokenType == ttNewline || t->TokenType == ttWhitespace;
  };
  auto position = [](const TSourceToken* t) {
    return u"(" + Num(t->LineNo) + u"," + Num(t->ColumnNo) + u")" + t->Text;
  };
  // The output's next token that is not layout, nullptr past its end.
  auto nextSolid = [&]() -> const TSourceToken* {
    const TSourceToken* t = out.Next();
    while (t && isLayout(t)) t = out.Next();
    return t;
  };
  static constexpr std::u16string_view kNone;
  for (const TSourceToken* in : *SourceTokens) {
    if (in->TokenCode == 0 || isLayout(in)) continue;
    const TSourceToken* o = nextSolid();
    const std::u16string_view outText = o ? o->Text.view() : kNone;
    if (!GivesBack(in, outText)) {
      Msg = position(in);
      return -1;
    }
  }
  int32_t result = 0;
  while (const TSourceToken* o = nextSolid()) {
    Msg = position(o);
    result = -1;
  }
  return result;
}

void TCustomVeldaParser::GetStatementsText(std::u16string& Text) {
  Text.clear();
  TLzGetTextVisitor visitor;
  for (int32_t k = 0; k < SqlStatements->Count(); ++k) {
    TCustomSqlStatement* s = SqlStatements->Items(k);
    if (!s->Analyzed) continue;
    if (s->ErrorCount > 0) {
      std::u16string errors;
      s->GetErrorText(errors);
      Text += CrLf + errors;
      continue;
    }
    switch (s->SqlStatementType) {
      case sstplsql_block:
      case sstplsql_createprocedure:
      case sstplsql_createfunction:
      case sstplsql_createpackage:
      case sstplsql_createtrigger:
      case sstMssqlDummyStmt:
      case sstExecuteStmt:
      case sstSetStmt:
      case sstDropStmt:
      case sstRaiserrorStmt:
      case sstErrorStmt:
        visitor.IncludeTerminator = false;
        break;
      default:
        visitor.IncludeTerminator = true;
    }
    visitor.Statement = s;
    visitor.Execute();
    Text += CrLf + visitor.Text;
  }
}

}  // namespace qs
