/*
 * Holds visitors that walk a statement or node tree through Iterate, each doing its work in the
 * PreVisit, Visit and PostVisit callbacks, together with the statement operations and hooks that
 * drive them. Each caller builds a visitor on the stack, sets its fields, runs Execute and then
 * calls CheckWalkComplete. That last call throws when the walk stopped early because the tree was
 * too deep. The hooks at the end put the text, binding and formatting walks into the node,
 * statement and PL/SQL service tables.
 */
#include "statementstructure/visitors.h"

#include <algorithm>
#include <vector>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"
#include "text/widestrings.h"

namespace qs {

namespace {

// Only block and line comments count here; the text visitor both copies and numbers these.
bool IsComment(const TSourceToken* Token) {
  return Token->TokenType == ttBlockComment || Token->TokenType == ttLineComment;
}

// A text built with parts left out must not pass for the whole.
void CheckWalkComplete(const TLzVisitorAbs& Visitor) {
  if (Visitor.DepthExceeded) throw EWalkTooDeep(u"Parse tree nested too deeply");
}

// Position of Token in its owner list: its PosInList when that still holds, else a search.
int32_t PositionInOwner(const TSourceToken* Token) {
  const TSourceTokenList* list = Token->OwnerList;
  const int32_t pos = Token->PosInList;
  // This is the fast path: the stored index is in range and still points at this token. Otherwise
  // the search result can be negative, and Visit then emits nothing.
  if (pos >= 0 && pos < list->Count() && list->Items(pos) == Token) return pos;
  return list->IndexOf(Token);
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzGetTextVisitor

TLzGetTextVisitor::TLzGetTextVisitor() = default;

int32_t TLzGetTextVisitor::Execute() {
  // Without a statement the previous Text is kept. Text is reset on each run, but LastSeqNo is
  // not.
  if (!Statement) return 0;
  Text.clear();
  Statement->Iterate(this);
  return 0;
}

bool TLzGetTextVisitor::IsTarget() {
  auto* token = TokenOf(Current);
  // Only solid tokens start output. Blanks and comments are copied by the loop that follows the
  // solid token before them.
  return token && IsSolidTokenType(token->TokenType);
}

void TLzGetTextVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!IsTarget()) return;
  auto* token = static_cast<TSourceToken*>(Current);
  TSourceTokenList* list = token->OwnerList;
  if (!list) {
    // A synthetic token: no trivia follow it and it takes no number.
    Text += SpaceChar;
    Text += token->Text;
    return;
  }
  const int32_t pos = PositionInOwner(token);
  if (pos < 0) return;
  Text += token->Text;
  token->SeqNo = ++LastSeqNo;
  for (int32_t i = pos + 1; i < list->Count(); ++i) {
    TSourceToken* u = list->Items(i);
    if (IsComment(u)) {
      u->SeqNo = ++LastSeqNo;
      Text += u->Text;
    } else if (u->TokenType == ttNewline || u->TokenType == ttWhitespace) {
      Text += u->Text;
    } else if (u->TokenType == ttSemicolon && IncludeTerminator) {
      u->SeqNo = ++LastSeqNo;
      Text += u->Text;
    } else {
      // The loop stops at the next solid token, or at ";" when IncludeTerminator is false. The
      // blanks after a skipped ";" are therefore not taken either.
      break;
    }
  }
}

// ---------------------------------------------------------------------------------
// TLzFldInExprVisitor

TLzFldInExprVisitor::TLzFldInExprVisitor() = default;
TLzFldInExprVisitor::~TLzFldInExprVisitor() = default;

int32_t TLzFldInExprVisitor::Execute() {
  if (!Expression) return 0;
  // Only collect mode needs Fields and empties it first; bind mode never touches it.
  if (Mode == fmCollect) {
    if (!Fields) return 0;
    Fields->Clear();
  }
  Expression->Iterate(this);
  return 0;
}

bool TLzFldInExprVisitor::IsTarget() { return TokenOf(Current) != nullptr; }

void TLzFldInExprVisitor::PreVisit(TLzVisitedAbs* Obj) {
  // Most objects walked are tokens and plain nodes: the kind bits pass them without a cast.
  const uint8_t kinds = Obj ? Obj->VisitedKinds : 0;
  if (kinds & TLzVisitedAbs::vkSelect) {
    auto* select = static_cast<TSelectSqlStatement*>(Obj);
    // Selects are pushed only in bind mode. Each one's parent is set to the innermost select still
    // open, or to Statement at the top level.
    if (Mode != fmBind) return;
    select->SetParentStatement(SelectStack.Count() > 0 ? SelectStack.Last() : Statement);
    SelectStack.Add(select);
    return;
  }
  // This is tested before the ident bit, so an object that has both kinds is handled as an
  // attribute.
  if (kinds & TLzVisitedAbs::vkAttr) {
    auto* attr = static_cast<TLz_Attr*>(Obj);
    // CurrentName is set even for a function name. The tokens inside it then report the name node
    // as their sender in Visit.
    CurrentName = attr;
    // A function's name is no column; its tokens are still visited.
    if (attr->IsFunctionName) return;
    if (Mode == fmBind) {
      attr->MarkObjectKinds(Statement);
    } else if (Mode == fmCollect && attr->IsFieldRef()) {
      std::u16string s;
      attr->AsText(s);
      Fields->Add(s);
    }
    return;
  }
  if (kinds & TLzVisitedAbs::vkIdent) {
    auto* ident = static_cast<TLz_Ident*>(Obj);
    CurrentName = ident;
    if (Mode == fmBind) {
      ident->MarkObjectKinds(Statement);
    } else if (Mode == fmCollect && ident->IsFieldRef()) {
      std::u16string s;
      ident->AsText(s);
      Fields->Add(s);
    }
  }
}

void TLzFldInExprVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (Mode != fmBind || !Statement) return;
  auto* token = TokenOf(Obj);
  if (!token) return;
  // Events go to the innermost open select, or to Statement. Tokens whose object type is not
  // field, field alias, table or table alias fire nothing.
  TCustomSqlStatement* scope = SelectStack.Count() > 0 ? SelectStack.Last() : Statement;
  TComponent* sender = CurrentName ? static_cast<TComponent*>(CurrentName) : token;
  switch (token->DBObjType) {
    case dotField:
    case dotFieldAlias:
      if (Statement->OnFieldToken) Statement->OnFieldToken(sender, token, scope);
      break;
    case dotTable:
    case dotTableAlias:
      if (Statement->OnTableToken) Statement->OnTableToken(sender, token, scope);
      break;
    default:
      break;
  }
}

void TLzFldInExprVisitor::PostVisit(TLzVisitedAbs* Obj) {
  const uint8_t kinds = Obj ? Obj->VisitedKinds : 0;
  if (kinds & TLzVisitedAbs::vkSelect) {
    // Leaving a select pops it, which keeps SelectStack in step with PreVisit.
    if (SelectStack.Count() > 0) SelectStack.Delete(SelectStack.Count() - 1);
  } else if (kinds & (TLzVisitedAbs::vkAttr | TLzVisitedAbs::vkIdent)) {
    CurrentName = nullptr;
  }
}

// ---------------------------------------------------------------------------------
// TLzInspectDBObjVisitor

TLzInspectDBObjVisitor::TLzInspectDBObjVisitor()
    : TableScope(std::make_unique<TLzTableList>(false)) {}

TLzInspectDBObjVisitor::~TLzInspectDBObjVisitor() = default;

int32_t TLzInspectDBObjVisitor::Execute() {
  // Both a statement and an object list are required; otherwise nothing is walked.
  if (!Statement || !Objects) return 0;
  Statement->Iterate(this);
  return 0;
}

bool TLzInspectDBObjVisitor::IsTarget() { return true; }

void TLzInspectDBObjVisitor::EnterScope(TLzTable* Table) {
  if (!Table) return;
  // The current walk depth is stored on the table so that PostVisit can tell this statement's
  // tables from those of enclosing statements.
  Table->ScopeDepth = Depth;
  TableScope->Add(Table);
}

void TLzInspectDBObjVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* statement = dynamic_cast<TCustomSqlStatement*>(Obj);
  if (!statement) return;
  auto enterAll = [&] {
    for (TLzTable* t : *statement->TableList) EnterScope(t);
  };
  auto target = [&]() -> TLzTable* {
    // CREATE TABLE and ALTER TABLE keep the table they own in a field of their own.
    if (auto* create = dynamic_cast<TCreateTableSqlStatement*>(statement))
      return create->TargetTable;
    if (auto* alter = dynamic_cast<TAlterTableStatement*>(statement)) return alter->TargetTable;
    return statement->TargetTable;
  };
  auto hasJoinList = [&] {
    auto* update = dynamic_cast<TUpdateSqlStatement*>(statement);
    return update && (update->FromJoins->Count() > 0 || update->TargetJoins->Count() > 0);
  };
  // For example, an UPDATE with join lists puts all its tables in scope, while a plain UPDATE puts
  // in only its target. Statement types not listed add nothing.
  switch (statement->SqlStatementType) {
    case sstSelect:
    case sstDropTable:
      enterAll();
      break;
    case sstUpdate:
      if (hasJoinList())
        enterAll();
      else
        EnterScope(target());
      break;
    case sstDelete:
    case sstInsert:
    case sstCreateTable:
    case sstAlterTable:
      EnterScope(target());
      break;
    default:
      break;
  }
}

void TLzInspectDBObjVisitor::PostVisit(TLzVisitedAbs* Obj) {
  auto* statement = dynamic_cast<TCustomSqlStatement*>(Obj);
  if (!statement) return;
  // Only the types that may have entered tables in PreVisit take tables back out; other types
  // return at once.
  switch (statement->SqlStatementType) {
    case sstSelect:
    case sstDelete:
    case sstUpdate:
    case sstInsert:
    case sstCreateTable:
    case sstDropTable:
    case sstAlterTable:
      break;
    default:
      return;
  }
  // The statement's own tables were tagged with this depth; enclosing ones keep theirs.
  while (TableScope->Count() > 0) {
    const int32_t last = TableScope->Count() - 1;
    if (TableScope->Items(last)->ScopeDepth != Depth) break;
    // The scope list does not own its tables, so removing an entry frees nothing.
    TableScope->Extract(last);
  }
}

TLzInspectDBObj* TLzInspectDBObjVisitor::FindObject(TSourceToken* Token, std::u16string& Name) {
  // Name is always set to the token text first, so a new entry is named after the token unless an
  // alias resolves it to another name.
  Name = Token->Text;
  for (TLzInspectDBObj* o : *Objects)
    if (o->Kind == Token->DBObjType && LzCompareText(o->Name, Token->Text) == 0) return o;
  return nullptr;
}

void TLzInspectDBObjVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = TokenOf(Obj);
  if (!token) return;
  const TLzDBObjType kind = token->DBObjType;
  // Only tables, columns and functions are listed; aliases and other kinds are skipped.
  if (kind != dotTable && kind != dotField && kind != dotFunction) return;
  std::u16string name;
  TLzInspectDBObj* entry = FindObject(token, name);
  if (!entry && kind == dotTable) {
    // The token may be the alias of a table in scope, innermost first.
    TLzTable* target = nullptr;
    for (int32_t i = TableScope->Count() - 1; i >= 0 && !target; --i) {
      TLzTable* t = TableScope->Items(i);
      const std::u16string alias = t->GetAliasName();
      if (!alias.empty() && LzCompareText(alias, token->Text) == 0) target = t;
    }
    if (target) {
      // For example, if token "e" is a table reference, no entry is named "e", and table emp is in
      // scope with alias e, then the occurrence is filed under emp's name. An entry for emp is
      // created if none exists yet.
      name = target->GetNameText();
      for (TLzInspectDBObj* o : *Objects)
        if (o->Kind == dotTable && LzCompareText(o->Name, name) == 0) {
          entry = o;
          break;
        }
    }
  }
  if (!entry) {
    auto owned = std::make_unique<TLzInspectDBObj>();
    owned->Kind = kind;
    owned->Name = name;
    entry = owned.get();
    Objects->Add(owned.release());
  }
  // Every occurrence adds its token, so an object named three times has three tokens.
  entry->Occurrences->Add(token);
}

// ---------------------------------------------------------------------------------
// TLzPPTextWithExprVisitor

TLzPPTextWithExprVisitor::TLzPPTextWithExprVisitor() = default;

bool TLzPPTextWithExprVisitor::IsTarget() {
  return TokenOf(Current) != nullptr;
}

void TLzPPTextWithExprVisitor::PreVisit(TLzVisitedAbs* Obj) {
  // The expression prints itself whole in PostVisit; nothing inside it is visited.
  if (Obj && (Obj->VisitedKinds & TLzVisitedAbs::vkExpression)) Enabled = 0;
}

void TLzPPTextWithExprVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzAsTextVisitor::Visit(Obj);
  if (!IsTarget()) return;
  auto* token = static_cast<TSourceToken*>(Current);
  // For example, the tokens a, ".", b and "(" give "a.b(". There is no blank before a period or a
  // left parenthesis, and none after text that ends with ".".
  if (!Text.empty() && token->TokenType != ttPeriod && Text.back() != u'.' &&
      token->TokenType != ttLeftParen)
    Text += SpaceChar;
  std::u16string s;
  token->AsText(s);
  Text += s;
}

void TLzPPTextWithExprVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (!Obj || TokenOf(Obj)) return;
  // Enabled again before anything that may fail, so that the rest of the walk goes on.
  Enabled = 1;
  if (!(Obj->VisitedKinds & TLzVisitedAbs::vkExpression)) return;
  auto* expr = static_cast<TLzCustomExpression*>(Obj);
  const int32_t column = LastLineLength(Text);
  std::u16string pretty;
  expr->PrettyText(pretty);
  Text += SpaceChar;
  // Later lines of the expression are indented by column + 1 so that they sit under its first
  // character, which comes after the blank added just before. For example, after "WHERE", which
  // has 5 characters, the indent is 6.
  Text += IndentText(pretty, column + 1);
  Text += SpaceChar;
}

// ---------------------------------------------------------------------------------
// Operations of the statement that run a visitor

void TCustomSqlStatement::GetText(std::u16string& Text) {
  Text.clear();
  // A statement that has not been analysed gives an empty text.
  if (!Analyzed) return;
  TLzGetTextVisitor visitor;
  visitor.Statement = this;
  visitor.Execute();
  // This throws before Text is assigned, so a walk that was cut short leaves Text empty.
  CheckWalkComplete(visitor);
  Text = visitor.Text;
}

void TCustomSqlStatement::GetFieldsInExpr(TLzVisitedAbs* Expr, TWideStrings* Fields) {
  TLzFldInExprVisitor visitor;
  visitor.Expression = Expr;
  visitor.Fields = Fields;
  visitor.Statement = this;
  visitor.Mode = TLzFldInExprVisitor::fmCollect;
  visitor.Execute();
  CheckWalkComplete(visitor);
}

void TCustomSqlStatement::InspectDBObjects() {
  TLzInspectDBObjVisitor visitor;
  visitor.Statement = this;
  // DBObjects is not emptied here, and entries already in it are found and reused by FindObject.
  visitor.Objects = &DBObjects;
  visitor.Execute();
  // Tables, then columns, then functions; entries of one kind stay in walk order.
  std::vector<TLzInspectDBObj*> entries(DBObjects.begin(), DBObjects.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TLzInspectDBObj* A, const TLzInspectDBObj* B) {
                     return A->Kind < B->Kind;
                   });
  // Ownership is switched off so that Clear keeps the entries alive while they are put back in
  // sorted order, and it is then restored.
  DBObjects.SetOwnsObjects(false);
  DBObjects.Clear();
  for (TLzInspectDBObj* e : entries) DBObjects.Add(e);
  DBObjects.SetOwnsObjects(true);
  CheckWalkComplete(visitor);
}

void GetStatementsText(TLzStatementList& Statements, std::u16string& Text) {
  Text.clear();
  // A single visitor numbers every statement in one running sequence.
  TLzGetTextVisitor visitor;
  for (TCustomSqlStatement* statement : Statements) {
    if (!statement || !statement->Analyzed) continue;
    // A line break comes before each analysed statement, including the first.
    Text += CrLf;
    if (statement->GetErrorCount() > 0) {
      std::u16string errors;
      statement->GetErrorText(errors);
      Text += errors;
      continue;
    }
    const TSqlStatementType type = statement->SqlStatementType;
    // The ";" is left out for the types from sstplsql_block to sstplsql_createtrigger, which
    // relies on the enum order, and for the six other types listed.
    visitor.IncludeTerminator =
        !((type >= sstplsql_block && type <= sstplsql_createtrigger) ||
          type == sstMssqlDummyStmt || type == sstExecuteStmt || type == sstSetStmt ||
          type == sstDropStmt || type == sstRaiserrorStmt || type == sstErrorStmt);
    visitor.Statement = statement;
    visitor.Execute();
    // A throw here leaves Text holding the statements done so far.
    CheckWalkComplete(visitor);
    Text += visitor.Text;
  }
}

// ---------------------------------------------------------------------------------
// Hooks

namespace {

void FormattedExprText(TLz_Node* Node, std::u16string& Text) {
  TLzPPTextWithExprVisitor visitor;
  // The walk starts from Root, a bare node, and not from a statement.
  visitor.Root = Node;
  visitor.Execute();
  CheckWalkComplete(visitor);
  Text = visitor.Text;
}

void BindFieldsInExpr(TCustomSqlStatement* Statement, TLz_Node* Expr) {
  TLzFldInExprVisitor visitor;
  visitor.Expression = Expr;
  visitor.Statement = Statement;
  // Bind mode marks object kinds and fires the statement's token events; it reads no Fields.
  visitor.Mode = TLzFldInExprVisitor::fmBind;
  visitor.Execute();
  CheckWalkComplete(visitor);
}

void CollectStatementText(TCustomSqlStatement* Statement, bool IncludeTerminator,
                          std::u16string& Text) {
  TLzGetTextVisitor visitor;
  visitor.Statement = Statement;
  visitor.IncludeTerminator = IncludeTerminator;
  visitor.Execute();
  CheckWalkComplete(visitor);
  Text = visitor.Text;
}

}  // namespace

void InstallVisitorHooks() {
  // Until this runs, the three service tables have no text, binding or formatting walks.
  LzNodeServices.FormattedExprText = &FormattedExprText;
  LzStatementServices.BindFieldsInExpr = &BindFieldsInExpr;
  LzPlsqlServices.CollectStatementText = &CollectStatementText;
}

}  // namespace qs
