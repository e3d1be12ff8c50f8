#include "printer/printers.h"

#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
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
}

namespace {

bool IsBlankOrBreak(const TSourceToken* Token) {
  return Token->TokenType == ttWhitespace || Token->TokenType == ttNewline;
}

// The statement's source tokens as written, without the blanks and line breaks at its end,
// which belong to the container. A line comment at the end keeps its line break, so that
// nothing the container writes after it becomes part of the comment.
std::u16string TrimmedSourceText(const TCustomSqlStatement* Statement) {
  const TSourceTokenList& tokens = *Statement->SourceTokens;
  int32_t last = -1;
  bool solid = false;
  for (int32_t i = 0; i < tokens.Count(); ++i) {
    const TSourceToken* t = tokens.Items(i);
    if (t->TokenCode == 0) break;
    if (!IsBlankOrBreak(t)) last = i;
    solid = solid || t->IsSolid();
  }
  std::u16string text;
  if (!solid) return text;
  for (int32_t i = 0; i <= last; ++i) text += tokens.Items(i)->Text;
  if (tokens.Items(last)->TokenType == ttLineComment && !text.empty() && text.back() != u'\n')
    text += CrLf;
  return text;
}

}  // namespace

void NestedStatementText(TCustomSqlStatement* Statement, std::u16string& Text) {
  Text.clear();
  if (!Statement) return;
  Statement->PrettyText(Text);
  if (Statement->Analyzed && !Text.empty()) return;
  // A statement that cannot be formatted keeps its text as written.
  Text = TrimmedSourceText(Statement);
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

std::u16string TokenText(const TSourceToken* Token) {
  std::u16string t;
  if (Token) Token->AsText(t);
  return t;
}

std::u16string NodePrettyText(TLz_Node* Node) {
  std::u16string t;
  if (Node) Node->PrettyText(t);
  return t;
}

std::u16string ItemPrettyText(TLzVisitedAbs* Item) {
  if (auto* token = dynamic_cast<TSourceToken*>(Item)) return TokenText(token);
  return NodePrettyText(dynamic_cast<TLz_Node*>(Item));
}

TSourceToken* ItemSeparator(TLzVisitedAbs* Item) {
  if (auto* token = dynamic_cast<TSourceToken*>(Item)) return token->LinkToken;
  if (auto* node = dynamic_cast<TLz_Node*>(Item)) return node->SeparatorToken;
  return nullptr;
}

}  // namespace qs
