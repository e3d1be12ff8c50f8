#include "printer/pp_ddl.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "printer/printers.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

namespace {

// Appends " " and the printed token; nothing for a missing token.
void AddToken(std::u16string& T, const TSourceToken* Token) {
  if (!Token) return;
  T += SpaceChar;
  T += TokenText(Token);
}

// Appends every own token of a node, each after a blank.
void AddOwnTokens(std::u16string& T, const TLz_Node* Node) {
  if (!Node) return;
  for (int32_t i = 0; i < Node->Tokens->Count(); ++i) AddToken(T, Node->Tokens->Items(i));
}

// Appends a MySQL table option by its own tokens. The tables of UNION = ( ... ) are not among
// them (the option keeps them as its Items), so they go between the parentheses here.
void AddTableOption(std::u16string& T, const TLz_Node* Option) {
  if (!Option) return;
  const auto* holder = dynamic_cast<const TLz_DummyNode*>(Option);
  const TLz_List* names = holder ? holder->Items : nullptr;
  if (!names) {
    AddOwnTokens(T, Option);
    return;
  }
  std::u16string list;
  for (int32_t i = 0; i < names->Count(); ++i) {
    const auto* name = dynamic_cast<const TSourceToken*>(names->Items(i));
    if (!name) continue;
    if (!list.empty()) list += SeparatorText(name->LinkToken) + SpaceChar;
    list += TokenText(name);
  }
  for (int32_t i = 0; i < Option->Tokens->Count(); ++i) {
    const TSourceToken* token = Option->Tokens->Items(i);
    if (token && token->TokenType == ttLeftParen) {
      AddToken(T, token);
      T += list;
    } else if (token && token->TokenType == ttRightParen) {
      T += TokenText(token);
    } else {
      AddToken(T, token);
    }
  }
}

// DROP VIEW and DROP INDEX as fixed words: the statement's words around the name (DROP, VIEW
// or INDEX, then CASCADE CONSTRAINTS or FORCE) become the words of Words in order, the name
// keeps its source text, and every comment of the statement stays where it was written,
// between the same words, so that the output holds the input's tokens in their order. One
// blank parts two pieces; a line comment ends its line, so that nothing after it becomes
// comment.
std::u16string FixedWordsInPlace(TCustomSqlStatement* S, TLz_Node* Name,
                                 std::initializer_list<const char16_t*> Words) {
  const TSourceTokenList& list = *S->SourceTokens;
  const TSourceToken* nameFirst = Name ? Name->FirstToken() : nullptr;
  const TSourceToken* nameLast = Name ? Name->LastToken() : nullptr;
  std::vector<const char16_t*> words(Words);
  std::u16string r;
  auto piece = [&r](std::u16string_view Piece) {
    if (!r.empty() && r.back() != u'\n' && r.back() != u' ') r += SpaceChar;
    r += Piece;
  };
  bool inName = false;
  size_t word = 0;
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TSourceToken* t = list.Items(i);
    if (t->TokenCode == 0 || t == S->TerminatorToken) break;
    if (t == nameFirst) inName = true;
    if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) {
      piece(t->Text.view());
      if (t->TokenType == ttLineComment) r += CrLf;
    } else if (t->TokenType == ttWhitespace || t->TokenType == ttNewline) {
      // Inside the name its layout shrinks to one blank; elsewhere the pieces are parted anyway.
      if (inName && !r.empty() && r.back() != u'\n' && r.back() != u' ') r += SpaceChar;
    } else if (inName) {
      // The name as written, no case option.
      if (t == nameFirst || (!r.empty() && r.back() == u'\n'))
        piece(t->Text.view());
      else
        r += t->Text.view();
    } else if (word < words.size() && (Name || word < 2)) {
      piece(words[word++]);
    } else {
      // Without a name node, what follows DROP VIEW or DROP INDEX is the name as written.
      piece(Name ? CasedTokenText(t) : t->Text.str());
    }
    if (t == nameLast) inName = false;
  }
  while (!r.empty() && r.back() == u' ') r.pop_back();
  return r;
}

// Text kept as written ends with the blanks and line breaks after Last, its last token. At
// the end of the statement the line breaks go too, unless a comment stands among them: the
// layout ends the statement's line itself, so a kept line break would come back one line
// longer on every formatting. Before a "," or ";" of the statement they stay as written.
std::u16string WithoutTrailingLayout(const std::u16string& Text, const TSourceToken* Last) {
  bool keepBreaks = false;
  if (Last && Last->OwnerList && Last->PosInList >= 0) {
    const TSourceTokenList& list = *Last->OwnerList;
    int32_t i = Last->PosInList + 1;
    for (; i < list.Count() && !list.Items(i)->IsSolid(); ++i)
      if (list.Items(i)->TokenType == ttLineComment || list.Items(i)->TokenType == ttBlockComment)
        keepBreaks = true;
    if (i < list.Count() && list.Items(i)->TokenCode != 0 &&
        (list.Items(i)->TokenType == ttSemicolon || list.Items(i)->TokenType == ttComma))
      keepBreaks = true;
  }
  std::u16string r = Text;
  while (!r.empty() && (r.back() == u' ' || r.back() == u'\t' ||
                        (!keepBreaks && (r.back() == u'\r' || r.back() == u'\n'))))
    r.pop_back();
  return r;
}

TCustomPP* NewCreateTablePP(TLz_Node* Owner) { return new TCreateTableSqlStatementPP(Owner); }
TCustomPP* NewRefClausePP(TLz_Node* Owner) { return new TLzConstraintRefClausePP(Owner); }
TCustomPP* NewAlterTablePP(TLz_Node* Owner) { return new TAlterTableStatementPP(Owner); }
TCustomPP* NewAlterSessionPP(TLz_Node* Owner) { return new TAlterSessionStatementPP(Owner); }
TCustomPP* NewDropTablePP(TLz_Node* Owner) { return new TDropTableSqlStatementPP(Owner); }
TCustomPP* NewCreateViewPP(TLz_Node* Owner) { return new TCreateViewSqlStatementPP(Owner); }
TCustomPP* NewCreateIndexPP(TLz_Node* Owner) { return new TCreateIndexSqlStatementPP(Owner); }
TCustomPP* NewDropViewPP(TLz_Node* Owner) { return new TDropViewSqlStatementPP(Owner); }
TCustomPP* NewDropIndexPP(TLz_Node* Owner) { return new TDropIndexSqlStatementPP(Owner); }

}  // namespace

void InstallDdlPrinters() {
  LzDdlServices.NewCreateTablePrinter = &NewCreateTablePP;
  LzDdlServices.NewAlterTablePrinter = &NewAlterTablePP;
  LzDdlServices.NewAlterSessionPrinter = &NewAlterSessionPP;
  LzDdlServices.NewDropTablePrinter = &NewDropTablePP;
  LzDdlServices.NewCreateViewPrinter = &NewCreateViewPP;
  LzDdlServices.NewCreateIndexPrinter = &NewCreateIndexPP;
  LzDdlServices.NewDropViewPrinter = &NewDropViewPP;
  LzDdlServices.NewDropIndexPrinter = &NewDropIndexPP;
  LzNodeServices.NewConstraintRefClausePrinter = &NewRefClausePP;
}

std::u16string TableElementsText(const std::vector<TTableElement>& Elements) {
  const TLzFmtOpt* opt = GlobalFmtOpt;
  // Names padded to one width so that the data types line up; in the comma-before styles a
  // name behind its separator (every item but the first) gets that much less.
  const bool stacked = opt->ColumnDefListStyle == lsStacked;
  const int32_t extra = !stacked                                  ? 0
                        : opt->ColumnDefLfc == lfcBeforeComma          ? 1
                        : opt->ColumnDefLfc == lfcBeforeCommaWithSpace ? 2
                                                                       : 0;
  int32_t width = 0;
  for (size_t i = 0; i < Elements.size(); ++i)
    if (TLzField* f = Elements[i].Field)
      width = std::max(width, static_cast<int32_t>(f->GetExprText().size()) + (i > 0 ? extra : 0));
  for (size_t i = 0; i < Elements.size(); ++i)
    if (TLzField* f = Elements[i].Field) f->AlignWidth = stacked ? width - (i > 0 ? extra : 0) : 0;

  // A column's separator goes where the comma placement puts it; a table constraint stands on
  // a line of its own with the comma at the end of the line before it, whatever the options.
  // A wrapped list of columns goes on after a constraint on the next line.
  std::u16string l;
  bool lines = false;
  for (size_t i = 0; i < Elements.size(); ++i) {
    const TTableElement& e = Elements[i];
    if (i > 0) {
      const std::u16string sep = SeparatorText(e.Node->SeparatorToken);
      if (e.Field && (stacked || Elements[i - 1].Field)) {
        PlaceListSeparator(l, sep, opt->ColumnDefListStyle, opt->ColumnDefLfc, lines);
      } else {
        l += sep;
        EnsureLineBreakInPlace(l);
      }
    }
    lines = AppendListItem(l, NodePrettyText(e.Node));
  }
  return l;
}

// ---------------------------------------------------------------------------------
// CREATE TABLE

TCreateTableSqlStatementPP::TCreateTableSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TCreateTableSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TCreateTableSqlStatement>(this, u"TCreateTableSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  TLz_CreateTableStmt* raw = s->RawCreateTable();
  const bool mysql = s->DbVendor == dbvMysql;
  TLzFieldList* columns = s->TargetTable ? s->TargetTable->Fields.get() : nullptr;
  TLzConstraintList* constraints = s->TargetTable ? s->TargetTable->Constraints.get() : nullptr;
  const bool hasColumns = columns && columns->Count() > 0;
  // A list written with table constraints alone still has its parentheses to print.
  const bool hasElements = hasColumns || (constraints && constraints->Count() > 0);

  // Header line.
  std::u16string t = TokenText(OwnTok(raw, 0));
  if (s->IsDeclare) {
    if (raw && raw->TableName) t += SpaceChar + NodePrettyText(raw->TableName);
    AddToken(t, OwnTok(raw, 1));
  } else if (raw) {
    if (raw->TemporaryNode) {
      AddToken(t, raw->TemporaryNode->TokenSlot1);
      AddToken(t, raw->TemporaryNode->TokenSlot2);
    }
    AddToken(t, OwnTok(raw, 1));
    if (mysql && raw->IfNotExists) {
      AddToken(t, raw->IfNotExists->TokenSlot1);
      AddToken(t, raw->IfNotExists->TokenSlot2);
      AddToken(t, raw->IfNotExists->TokenSlot3);
      AddOwnTokens(t, raw->IfNotExists);
    }
    if (raw->TableName) t += SpaceChar + NodePrettyText(raw->TableName);
    if (mysql) {
      if (raw->TableOptions && !raw->ElementList) {
        for (int32_t i = 0; i < raw->TableOptions->Count(); ++i) {
          auto* option = NodeOf(raw->TableOptions->Items(i));
          if (!option) continue;
          if (i > 0) {
            if (option->SeparatorToken) t += TokenText(option->SeparatorToken);
            EnsureLineBreakInPlace(t);
          }
          AddTableOption(t, option);
        }
      }
      AddToken(t, raw->LikeLeftParen);
      AddToken(t, raw->LikeToken);
      if (raw->LikeTableName) t += SpaceChar + NodePrettyText(raw->LikeTableName);
      AddToken(t, raw->LikeRightParen);
    }
  }
  if (hasElements) AddToken(t, OwnTok(raw, 2));

  // Columns and table constraints in the order they were written.
  const std::vector<TTableElement> elements =
      TableElementsInOrder(raw ? raw->ElementList : nullptr, columns, constraints);

  const std::u16string l = TableElementsText(elements);
  if (!l.empty()) t = EnsureLineBreak(t) + u"  " + IndentText(l, 2);
  if (hasElements) t += TokenText(OwnTok(raw, 3));

  // Trailing parts.
  if (mysql && hasElements && raw && raw->TableOptions) {
    t = EnsureLineBreak(t);
    for (int32_t i = 0; i < raw->TableOptions->Count(); ++i) {
      auto* option = NodeOf(raw->TableOptions->Items(i));
      if (!option) continue;
      if (i > 0) {
        if (option->SeparatorToken) t += TokenText(option->SeparatorToken);
        EnsureLineBreakInPlace(t);
      }
      AddTableOption(t, option);
    }
  }
  if (s->SubQuery) {
    t = EnsureLineBreak(t);
    std::u16string k;
    if (mysql)
      AddOwnTokens(k, raw ? raw->SelectOptions : nullptr);
    else
      k = TokenText(raw ? raw->AsToken : nullptr);
    if (!k.empty()) t += EnsureLineBreak(k);
    t = t + u"  " + IndentText(NestedStatementText(s->SubQuery), 2);
  }
  if (raw) {
    if (const TLz_DummyNode* onCommit = raw->OnCommitClause) {
      AddToken(t, onCommit->TokenSlot1);
      AddToken(t, onCommit->TokenSlot2);
      AddToken(t, onCommit->TokenSlot3);
      AddToken(t, onCommit->TokenSlot4);
    }
    for (const TLz_DummyNode* part : {raw->OnFilegroup, raw->TextImageOn}) {
      if (!part) continue;
      AddToken(t, part->TokenSlot1);
      AddToken(t, part->TokenSlot2);
    }
    if (const TLz_DummyNode* props = raw->PhysicalProperties) {
      std::u16string p;
      auto line = [&p](const std::u16string& Piece) {
        if (!p.empty()) p = EnsureLineBreak(p);
        p += Piece;
      };
      if (props->IntSlot1 == 0) {
        for (int32_t i = 0; i < (props->Items ? props->Items->Count() : 0); ++i) {
          auto* item = dynamic_cast<TLz_DummyNode*>(props->Items->Items(i));
          if (!item) continue;
          switch (item->IntSlot1) {
            case 0:
              for (int32_t j = 0; j < (item->Items ? item->Items->Count() : 0); ++j)
                line(NodePrettyText(NodeOf(item->Items->Items(j))));
              break;
            case 632:  // LOGGING
            case 673:  // NOLOGGING
              line(TokenText(item->TokenSlot1));
              break;
            case 782:  // TABLESPACE name
              line(JoinWithSpace(TokenText(item->TokenSlot1), TokenText(item->TokenSlot2)));
              break;
            default:
              break;
          }
        }
      }
      t = EnsureLineBreak(t) + u"  " + IndentText(p, 2);
    }
  }
  Text = t;
}

TLzConstraintRefClausePP::TLzConstraintRefClausePP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TLzConstraintRefClausePP::PrettyText(std::u16string& Text) {
  auto* clause = OwnerOf<TLzConstraintRefClause>(this, u"TLzConstraintRefClause", Text);
  if (!clause) return;
  clause->AsText(Text);
  // Kept as written, but the blanks that start a later line are the source's indentation:
  // the parent indents those lines again, so keeping them would move them further right on
  // every formatting. Blanks left at the end would stand before the next word.
  std::u16string r;
  bool lineStart = false;
  for (char16_t c : Text) {
    if (lineStart && (c == u' ' || c == u'\t')) continue;
    lineStart = c == u'\n';
    r += c;
  }
  Text = WithoutTrailingLayout(r, clause->LastToken());
}

// ---------------------------------------------------------------------------------
// ALTER TABLE

TAlterTableStatementPP::TAlterTableStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TAlterTableStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TAlterTableStatement>(this, u"TAlterTableStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  TLz_alterTableStmt* raw = s->RawAlterTable();
  std::u16string t;
  if (raw) {
    t = TokenText(raw->AlterToken);
    AddToken(t, raw->IgnoreToken);
    AddToken(t, raw->TableToken);
    if (raw->TableName) t += SpaceChar + NodePrettyText(raw->TableName);
  }

  // Each action ends its line with its separator; the later ones stand under the first.
  std::u16string o;
  TLzAlterTableOptionList* actions = s->AlterTableOptionList;
  for (int32_t i = 0; actions && i < actions->Count(); ++i) {
    TLzAlterTableOption* action = actions->Items(i);
    if (i > 0) {
      if (action->SeparatorToken)
        o += TokenText(action->SeparatorToken);
      else if (s->DbVendor == dbvMysql)
        o += TokenText(action->CommaToken);
      EnsureLineBreakInPlace(o);
    }
    o += NodePrettyText(action);
  }
  if (!o.empty()) t = t + SpaceChar + IndentText(o, LastLineLength(t) + 1);

  if (s->DbVendor == dbvOracle && raw && raw->EnableDisableList) {
    std::u16string p;
    TLz_List* clauses = raw->EnableDisableList;
    for (int32_t i = 0; i < clauses->Count(); ++i) {
      auto* h = dynamic_cast<TLz_DummyNode*>(clauses->Items(i));
      if (i > 0) EnsureLineBreakInPlace(p);
      if (!h) continue;
      switch (h->IntSlot1) {
        case 1:
        case 2:
          AddToken(p, h->TokenSlot1);
          AddToken(p, h->TokenSlot2);
          AddToken(p, h->TokenSlot3);
          break;
        case 5:
        case 6:
        case 7: {
          AddToken(p, h->TokenSlot1);
          if (auto* validate = dynamic_cast<TLz_DummyNode*>(h->NodeSlot1)) AddToken(p, validate->TokenSlot1);
          AddToken(p, h->TokenSlot2);
          AddToken(p, h->TokenSlot3);
          if (h->IntSlot1 == 5) {
            std::u16string list;
            ListPrettyText(h->Items, list);
            p += SpaceChar + list;
            AddToken(p, h->TokenSlot4);
          }
          if (auto* exceptions = dynamic_cast<TLz_DummyNode*>(h->NodeSlot3)) {
            AddToken(p, exceptions->TokenSlot1);
            AddToken(p, exceptions->TokenSlot2);
            if (exceptions->NodeSlot1) p += SpaceChar + NodePrettyText(exceptions->NodeSlot1);
          }
          if (auto* index = dynamic_cast<TLz_DummyNode*>(h->NodeSlot4)) {
            AddToken(p, index->TokenSlot1);
            AddToken(p, index->TokenSlot2);
            AddToken(p, index->TokenSlot3);
          }
          break;
        }
        default:
          break;
      }
    }
    t = t + SpaceChar + p;
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// ALTER SESSION

TAlterSessionStatementPP::TAlterSessionStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TAlterSessionStatementPP::PrettyText(std::u16string& Text) {
  auto* s = OwnerOf<TAlterSessionStatement>(this, u"TAlterSessionStatement", Text);
  if (!s) return;
  if (EnsureAnalysed(s)) s->PrettyPrinting = 1;
  s->GetTextWithoutTerminator(Text);
  s->PrettyPrinting = 0;
}

// ---------------------------------------------------------------------------------
// DROP TABLE

TDropTableSqlStatementPP::TDropTableSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TDropTableSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TDropTableSqlStatement>(this, u"TDropTableSqlStatement", Text);
  if (!s) return;
  TLz_DropTableStmt* raw = s->RawDropTable();
  if (s->DbVendor != dbvMysql || !raw) {
    // As written: every source token up to the terminator, so that nothing the tree does not
    // hold is lost; a statement made without tokens gives its own text.
    bool hasTokens = false;
    for (const TSourceToken* t : *s->SourceTokens) hasTokens = hasTokens || (t->TokenCode != 0 && t->IsSolid());
    if (hasTokens)
      s->GetTextWithoutTerminator(Text);
    else
      s->AsText(Text);
    return;
  }
  PrintingScope printing(s);
  std::u16string t = TokenText(OwnTok(raw, 0));
  if (raw->TemporaryNode) {
    AddToken(t, raw->TemporaryNode->TokenSlot1);
    AddToken(t, raw->TemporaryNode->TokenSlot2);
  }
  AddToken(t, OwnTok(raw, 1));
  if (raw->IfExists) {
    AddToken(t, OwnTok(raw->IfExists, 0));
    AddToken(t, OwnTok(raw->IfExists, 1));
  }
  for (int32_t i = 0; i < s->TableList->Count(); ++i) {
    t += SpaceChar + NodePrettyText(s->TableList->Items(i));
    if (i + 1 < s->TableList->Count()) {
      // The written comma, with the comments around it.
      TSourceToken* comma = ItemSeparator(s->TableList->Items(i + 1));
      t += comma ? TokenText(comma) : std::u16string(u",");
    }
  }
  AddToken(t, raw->DropBehaviourToken);
  Text = t;
}

// ---------------------------------------------------------------------------------
// CREATE VIEW

TCreateViewSqlStatementPP::TCreateViewSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TCreateViewSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TCreateViewSqlStatement>(this, u"TCreateViewSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  TLz_CreateViewSqlStatement* raw = s->RawCreateView();
  std::u16string t = TokenText(OwnTok(raw, 0));
  if (raw && raw->Tokens->Count() == 5) {
    AddToken(t, OwnTok(raw, 3));
    AddToken(t, OwnTok(raw, 4));
  }
  if (raw) AddToken(t, raw->ForceToken);
  AddToken(t, OwnTok(raw, 1));
  TLz_Node* name = raw ? raw->ViewName : s->ViewName;
  if (name) t += SpaceChar + NodePrettyText(name);
  if (s->ColumnList) {
    TLz_Node* parens = raw ? raw->ColumnParens : nullptr;
    std::u16string names;
    PrettyTextCommaSeparated(s->ColumnList, names);
    t += TokenText(OwnTok(parens, 0));
    t = EnsureLineBreak(t) + names + TokenText(OwnTok(parens, 1));
  }
  t = EnsureLineBreak(t) + TokenText(OwnTok(raw, 2));
  t = EnsureLineBreak(t) + u"  " + IndentText(NestedStatementText(s->SubQuery), 2);
  if (s->CheckOption != 0 && raw && raw->CheckOptionWords) {
    std::u16string words;
    for (int32_t i = 0; i < raw->CheckOptionWords->Tokens->Count(); ++i)
      AppendWithSpace(words, TokenText(raw->CheckOptionWords->Tokens->Items(i)));
    t = EnsureLineBreak(t) + words;
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// CREATE INDEX

TCreateIndexSqlStatementPP::TCreateIndexSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TCreateIndexSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TCreateIndexSqlStatement>(this, u"TCreateIndexSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  TLz_CreateIndexSqlStatement* raw = s->RawCreateIndex();
  if (!raw) return;
  std::u16string t = TokenText(OwnTok(raw, 0));
  AddToken(t, raw->IndexKindToken);
  AddToken(t, OwnTok(raw, 1));
  if (raw->IndexName) t += SpaceChar + NodePrettyText(raw->IndexName);
  AddToken(t, OwnTok(raw, 2));
  if (raw->TableName) t += SpaceChar + NodePrettyText(raw->TableName);
  AddToken(t, OwnTok(raw, 3));
  t = EnsureLineBreak(t);

  // Always one column per line, the separator at the end of the line.
  std::u16string c;
  for (int32_t i = 0; raw->ColumnList && i < raw->ColumnList->Count(); ++i) {
    auto* h = dynamic_cast<TLz_DummyNode*>(raw->ColumnList->Items(i));
    if (!h) continue;
    if (i > 0) {
      c += SeparatorText(h->SeparatorToken);
      EnsureLineBreakInPlace(c);
    }
    c += NodePrettyText(h->NodeSlot1);
    AddToken(c, h->TokenSlot1);
  }
  t = t + u"      " + IndentText(c, 6) + TokenText(OwnTok(raw, 4));
  if (const TLz_DummyNode* with = raw->WithOptions) {
    AddToken(t, with->TokenSlot1);
    std::u16string options;
    NodeListPrettyText(with->Items, options);
    t += SpaceChar + IndentText(options, LastLineLength(t) + 1);
  }
  if (const TLz_DummyNode* on = raw->OnFilegroup) {
    AddToken(t, on->TokenSlot1);
    AddToken(t, on->TokenSlot2);
  }
  Text = t;
}

// ---------------------------------------------------------------------------------
// DROP VIEW, DROP INDEX

TDropViewSqlStatementPP::TDropViewSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TDropViewSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TDropViewSqlStatement>(this, u"TDropViewSqlStatement", Text);
  if (!s) return;
  auto* raw = dynamic_cast<TLz_DropViewSqlStatement*>(s->RootNode);
  Text = FixedWordsInPlace(s, raw ? raw->ViewName : nullptr,
                           {u"drop", u"view", u"cascade", u"constraints"});
}

TDropIndexSqlStatementPP::TDropIndexSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TDropIndexSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TDropIndexSqlStatement>(this, u"TDropIndexSqlStatement", Text);
  if (!s) return;
  PrintingScope printing(s);
  auto* raw = dynamic_cast<TLz_DropIndexSqlStatement*>(s->RootNode);
  Text = FixedWordsInPlace(s, raw ? raw->IndexName : nullptr, {u"drop", u"index", u"force"});
}

}  // namespace qs
