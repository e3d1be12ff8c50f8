#include "printer/printers.h"

#include "lexer/lzjoin.h"
#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "nodes/tokenjoin.h"
#include "nodes/u_nodes.h"
#include "process/lzbasevisitor.h"
#include "printer/pp_ddl.h"
#include "printer/pp_dml.h"
#include "printer/pp_expr.h"
#include "printer/pp_plsql.h"
#include "printer/pp_select.h"
#include "printer/pp_tsql.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

void InitPrinters() {
  InstallDmlPrinters();
  InstallDdlPrinters();
  InstallExpressionPrinters();
  InstallSelectPrinters();
  InstallPlsqlPrinters();
  InstallTsqlPrinters();
  LzJoinCheck = &LzLexesJoined;
}

namespace {

// The display column a token starts in on its source line, tabs at the tab size.
int32_t SourceColumnOf(const TSourceToken* Token) {
  const TSourceTokenList* list = Token->OwnerList;
  return list ? SourceColumn(*list, Token->PosInList) : 0;
}

}  // namespace

std::u16string KeptSourceText(const TSourceTokenList& Tokens) {
  return KeptSourceText(Tokens, 0, Tokens.Count() - 1);
}

std::u16string KeptSourceText(const TSourceTokenList& Tokens, int32_t First, int32_t Last) {
  int32_t first = std::max(First, 0);
  const int32_t n = std::min(Last + 1, Tokens.Count());
  while (first < n && (!Tokens.Items(first) || !Tokens.Items(first)->IsSolid())) ++first;
  // Blanks and line breaks after the last word or comment are the parent's layout, which ends
  // the text as it places it: kept, they would add a line or blanks on every run. A line
  // comment keeps the line break that ends it, or what follows would join the comment.
  auto isLayout = [](const TSourceToken* t) {
    return t->TokenType == ttWhitespace || t->TokenType == ttNewline;
  };
  int32_t last = n - 1;
  while (last >= first && (!Tokens.Items(last) || Tokens.Items(last)->TokenCode == 0 ||
                           isLayout(Tokens.Items(last))))
    --last;
  if (first > last) return {};
  if (Tokens.Items(last)->TokenType == ttLineComment)
    for (int32_t i = last + 1; i < n && Tokens.Items(i) && Tokens.Items(i)->TokenCode != 0 &&
                               isLayout(Tokens.Items(i));
         ++i)
      if (Tokens.Items(i)->TokenType == ttNewline) {
        last = i;
        break;
      }
  // Only the blanks that start a line move; a string or comment keeps its inner text.
  const int32_t shift = SourceColumnOf(Tokens.Items(first));
  std::u16string text;
  bool lineStart = false;
  for (int32_t i = first; i <= last; ++i) {
    const TSourceToken* t = Tokens.Items(i);
    if (!t || t->TokenCode == 0) continue;
    std::u16string piece;
    if (i == last && t->IsSolid() && t->OwnerList) piece = TokenText(t);
    else piece = t->IsSolid() ? CasedTokenText(t) : t->Text.str();
    if (lineStart && t->TokenType == ttWhitespace) DropLeadingColumns(piece, shift);
    lineStart = t->TokenType == ttNewline;
    text += piece;
  }
  return text;
}

void NestedStatementText(TCustomSqlStatement* Statement, std::u16string& Text) {
  Text.clear();
  if (!Statement) return;
  {
    // Printed on its own, the statement's words are kept apart as its dialect reads them.
    TJoinDialectScope dialect(Statement->DbVendor, true);
    Statement->PrettyText(Text);
  }
  if (Statement->Analyzed && !Text.empty()) return;
  // A statement that cannot be formatted keeps its text as written: its own tokens, else the
  // tokens it was parsed from, else those its tree holds.
  Text = KeptSourceText(*Statement->SourceTokens);
  const TSourceToken* first = Statement->SourceFirst;
  const TSourceToken* last = Statement->SourceLast;
  if (Text.empty() && first && last && first->OwnerList && first->OwnerList == last->OwnerList &&
      first->PosInList >= 0 && first->PosInList <= last->PosInList)
    Text = KeptSourceText(*first->OwnerList, first->PosInList, last->PosInList);
  if (Text.empty() && Statement->RootNode) {
    Statement->RootNode->AsText(Text);
    while (!Text.empty() && (Text.back() == u' ' || Text.back() == u'\t')) Text.pop_back();
  }
}

namespace {
thread_local int32_t PrintDepth = 0;
}  // namespace

TPrintDepthGuard::TPrintDepthGuard() {
  if (PrintDepth >= MaxWalkDepth) throw EWalkTooDeep(u"Parse tree nested too deeply");
  ++PrintDepth;
}

TPrintDepthGuard::~TPrintDepthGuard() { --PrintDepth; }

std::u16string NestedStatementText(TCustomSqlStatement* Statement) {
  std::u16string t;
  NestedStatementText(Statement, t);
  return t;
}

namespace {
// Display column after Ch written at Column; a tab reaches the next tab stop.
int32_t NextColumn(int32_t Column, char16_t Ch) {
  if (Ch != u'\t') return Column + 1;
  const int32_t size = GlobalFmtOpt->tabsize > 0 ? GlobalFmtOpt->tabsize : 1;
  return (Column / size + 1) * size;
}
}  // namespace

int32_t SourceColumn(const TSourceTokenList& List, int32_t Index) {
  if (Index < 0 || Index >= List.Count()) return 0;
  // Back to the start of the line, then forward, since a tab's width depends on what is
  // before it.
  int32_t i = Index - 1;
  size_t from = 0;
  for (; i >= 0; --i) {
    const std::u16string_view text = List.Items(i)->Text;
    const size_t p = text.find_last_of(u"\r\n");
    if (p != std::u16string::npos) {
      from = p + 1;
      break;
    }
  }
  if (i < 0) i = 0;
  int32_t col = 0;
  for (; i < Index; ++i) {
    const std::u16string_view text = List.Items(i)->Text;
    for (size_t k = from; k < text.size(); ++k) col = NextColumn(col, text[k]);
    from = 0;
  }
  return col;
}

std::u16string KeptLinesText(std::u16string Text) {
  const size_t firstBreak = Text.find(u'\n');
  if (firstBreak == std::u16string::npos) return Text;
  // The blanks that start each later line, as display columns; lines of blanks only do not
  // count.
  auto leading = [&Text](size_t From, size_t& End) {
    int32_t col = 0;
    End = From;
    while (End < Text.size() && (Text[End] == u' ' || Text[End] == u'\t')) col = NextColumn(col, Text[End++]);
    return col;
  };
  auto blankLine = [&Text](size_t End) {
    return End >= Text.size() || Text[End] == u'\n' || (Text[End] == u'\r' && (End + 1 >= Text.size() || Text[End + 1] == u'\n'));
  };
  int32_t common = -1;
  for (size_t nl = firstBreak; nl != std::u16string::npos; nl = Text.find(u'\n', nl + 1)) {
    size_t end;
    const int32_t col = leading(nl + 1, end);
    if (!blankLine(end) && (common < 0 || col < common)) common = col;
  }
  if (common < 0) common = 0;
  std::u16string r;
  r.reserve(Text.size());
  size_t from = 0;
  for (size_t nl = firstBreak; nl != std::u16string::npos; nl = Text.find(u'\n', nl + 1)) {
    r.append(Text, from, nl + 1 - from);
    size_t end;
    leading(nl + 1, end);
    if (!blankLine(end)) {
      std::u16string blanks = Text.substr(nl + 1, end - nl - 1);
      DropLeadingColumns(blanks, common);
      r += blanks;
    }
    from = end;
  }
  r.append(Text, from, std::u16string::npos);
  return r;
}

std::u16string LineBreaksOf(const TSourceToken* Token) {
  std::u16string r;
  const std::u16string_view text = Token->Text;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
      r += CrLf;
  return r.empty() ? CrLf : r;
}

void DropLeadingColumns(std::u16string& Blanks, int32_t Shift) {
  size_t k = 0;
  int32_t col = 0;
  while (k < Blanks.size() && col < Shift && (Blanks[k] == u' ' || Blanks[k] == u'\t'))
    col = NextColumn(col, Blanks[k++]);
  Blanks.erase(0, k);
  if (col > Shift) Blanks.insert(0, static_cast<size_t>(col - Shift), u' ');
}

TSourceToken* OwnTok(const TLz_Node* Node, int32_t Index) {
  if (!Node || Index < 0 || Index >= Node->Tokens->Count()) return nullptr;
  return Node->Tokens->Items(Index);
}

bool EnsureAnalysed(TCustomSqlStatement* Statement) {
  if (!Statement->Analyzed) Statement->ParseAndAnalyze(false);
  return Statement->Analyzed;
}

PrintingScope::PrintingScope(TLz_Node* Node) : node_(Node) { node_->PrettyPrinting = 1; }
PrintingScope::~PrintingScope() { node_->PrettyPrinting = 0; }

std::u16string SeparatorText(const TSourceToken* Separator) {
  return Separator ? TokenText(Separator) : std::u16string(u",");
}

std::u16string TokenText(const TSourceToken* Token) {
  std::u16string t;
  if (Token) Token->AsText(t);
  return t;
}

std::u16string CommentsAfterToken(const TSourceToken* Token) {
  if (!Token) return {};
  const std::u16string printed = TokenText(Token);
  const std::u16string cased = CasedTokenText(Token);
  if (printed.size() > cased.size() && printed.compare(0, cased.size(), cased) == 0)
    return printed.substr(cased.size());
  return {};
}

std::u16string NodePrettyText(TLz_Node* Node) {
  std::u16string t;
  if (Node) Node->PrettyText(t);
  return t;
}

std::u16string ItemPrettyText(TLzVisitedAbs* Item) {
  if (auto* token = TokenOf(Item)) return TokenText(token);
  return NodePrettyText(NodeOf(Item));
}

TSourceToken* ItemSeparator(TLzVisitedAbs* Item) {
  if (auto* token = TokenOf(Item)) return token->LinkToken;
  if (auto* node = NodeOf(Item)) return node->SeparatorToken;
  return nullptr;
}

}  // namespace qs
