#include "printer/pp_dml.h"

#include <algorithm>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "printer/printers.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"

namespace qs {

namespace {

// A clause text counts when it says something: not empty and not a single blank.
bool Present(const std::u16string& Text) { return !Text.empty() && Text != u" "; }

// The keywords of a keyword holder, printed and joined by single blanks: its own tokens, or
// its token slots when a grammar put the words there instead.
std::u16string Words(const TLz_Node* Node) {
  std::u16string r;
  if (!Node) return r;
  for (int32_t i = 0; i < Node->Tokens->Count(); ++i) r = JoinWithSpace(r, TokenText(Node->Tokens->Items(i)));
  if (const auto* holder = dynamic_cast<const TLz_DummyNode*>(Node); holder && r.empty())
    for (int n = 1; n <= 8; ++n)
      if (const TSourceToken* t = holder->TokenSlot(n)) r = JoinWithSpace(r, TokenText(t));
  return r;
}



// The WHERE part of UPDATE and DELETE; Shift moves the condition left under andorwhere so
// that its AND/OR lines start where the option wants them.
void AddWhere(std::u16string& Text, TCustomSqlStatement* S, TLz_Node* WhereHolder, int32_t W,
              int32_t Shift, bool LeftAlign) {
  if (!Present(S->GetWhereText())) return;
  const std::u16string k = Words(WhereHolder);
  // After a line comment the condition starts the next line at its usual column.
  const std::u16string head =
      k.find(u'\n') == std::u16string::npos
          ? PadToWidth(W, k, LeftAlign)
          : k + std::u16string(static_cast<size_t>(std::max(0, W - LastLineLength(k))), u' ');
  Text = EnsureLineBreak(Text) + head + SpaceChar +
         IndentAndOrWhere(NodePrettyText(S->WhereClause), W + 1, Shift);
}

// Source text made ready to be indented again: the blanks that began its later lines go (the
// new indent replaces them), and trailing blank lines left by comments at its end shrink to one
// line break. Without this, each further formatting would indent those lines once more. The
// blanks after its last token go too: the layout ends the line there, and blanks kept before
// that line end would come back one more each time the lines are joined before formatting.
std::u16string ReindentableText(std::u16string Text) {
  const size_t last = Text.find_last_not_of(u" \t\r\n");
  const size_t end = last == std::u16string::npos ? 0 : last + 1;
  const size_t lineBreak = Text.find_first_of(u"\r\n", end);
  if (lineBreak != std::u16string::npos) Text.replace(lineBreak, std::u16string::npos, CrLf);
  Text.erase(end, lineBreak == std::u16string::npos ? std::u16string::npos : lineBreak - end);
  std::u16string r;
  r.reserve(Text.size());
  bool lineStart = false;
  for (char16_t c : Text) {
    if (lineStart && (c == u' ' || c == u'\t')) continue;
    lineStart = c == u'\n';
    r += c;
  }
  return r;
}

// The first and the last source token of a join list; none when it has no joins.
TSourceToken* FirstJoinToken(const TlzJoinList* Joins) {
  return Joins && Joins->Count() > 0 ? Joins->Items(0)->FirstToken() : nullptr;
}

TSourceToken* LastJoinToken(const TlzJoinList* Joins) {
  return Joins && Joins->Count() > 0 ? Joins->Items(Joins->Count() - 1)->LastToken() : nullptr;
}

// A source-text part rebuilt from plain texts, which leave out the comments after some of its
// tokens (keywords, names). Made by Build while the comments from First up to the next solid
// token after Last wear markers, and a second marker of each rides on the text of the solid
// token before it. A comment whose own marker is in the text gets it back; else it goes where
// its second marker is, so it stays where it was written; a comment with neither marker is
// written after the text, in source order. A line comment then ends its line so that nothing
// after it becomes comment.
template <class F>
std::u16string WithAllComments(TSourceToken* First, TSourceToken* Last, F Build) {
  TSourceTokenList* list = First ? First->OwnerList : nullptr;
  if (!list || !Last || Last->OwnerList != list || First->PosInList < 0 ||
      Last->PosInList < First->PosInList || Last->PosInList >= list->Count())
    return Build();
  int32_t to = Last->PosInList;
  while (to + 1 < list->Count() && !list->Items(to + 1)->IsSolid()) ++to;

  struct Marked {
    TSourceToken* Token;
    std::u16string Text;
    std::u16string Marker;       // in place of the comment's text
    std::u16string AfterMarker;  // after the text of the solid token before it
  };
  std::vector<Marked> marked;
  // The solid tokens that carry markers, with their own text.
  std::vector<std::pair<TSourceToken*, std::u16string>> carriers;
  TSourceToken* carrier = nullptr;
  for (int32_t i = First->PosInList; i <= to; ++i) {
    TSourceToken* t = list->Items(i);
    if (t->IsSolid()) carrier = t;
    if (t->TokenType != ttBlockComment && t->TokenType != ttLineComment) continue;
    std::u16string digits;
    for (size_t n = marked.size() + 1; n > 0; n /= 16) digits += static_cast<char16_t>(0xE7E0 + n % 16);
    marked.push_back({t, t->Text.str(), u'\uE7F0' + digits + u'\uE7F1', u'\uE7F2' + digits + u'\uE7F1'});
    if (!carrier) continue;
    if (carriers.empty() || carriers.back().first != carrier) carriers.emplace_back(carrier, carrier->Text);
    carrier->Text += marked.back().AfterMarker;
  }
  if (marked.empty()) return Build();

  std::u16string r;
  {
    struct Restore {
      std::vector<Marked>& Comments;
      std::vector<std::pair<TSourceToken*, std::u16string>>& Carriers;
      ~Restore() {
        for (Marked& m : Comments) m.Token->Text = m.Text;
        for (auto& [token, text] : Carriers) token->Text = text;
      }
    } restore{marked, carriers};
    for (Marked& m : marked) m.Token->Text = m.Marker;
    r = Build();
  }
  auto eraseAll = [&r](const std::u16string& Marker) {
    for (size_t at = r.find(Marker); at != std::u16string::npos; at = r.find(Marker, at))
      r.erase(at, Marker.size());
  };
  std::u16string lost;
  bool endsInLineComment = false;
  for (const Marked& m : marked) {
    const bool line = m.Token->TokenType == ttLineComment;
    size_t at = r.find(m.Marker);
    if (at != std::u16string::npos) {
      eraseAll(m.AfterMarker);
      at = r.find(m.Marker);
      // A line comment may have come out wrapped as a block comment: "/* text */".
      std::u16string text = m.Text;
      const bool wrapped = line && at >= 3 && r.compare(at - 3, 3, u"/* ") == 0 &&
                           r.compare(at + m.Marker.size(), 3, u" */") == 0;
      if (wrapped) text = LineCommentInBlock(text);
      r.replace(at, m.Marker.size(), text);
      endsInLineComment = line && !wrapped && r.find_first_not_of(u" \t\r\n", at + text.size()) == std::u16string::npos;
      continue;
    }
    at = r.find(m.AfterMarker);
    if (at != std::u16string::npos) {
      // A text that used the token twice gets the comment once.
      r.replace(at, m.AfterMarker.size(), u"\uE7F3");
      eraseAll(m.AfterMarker);
      at = r.find(u'\uE7F3');
      std::u16string text = SpaceChar + m.Text;
      const char16_t next = at + 1 < r.size() ? r[at + 1] : u'\n';
      if (line)
        text += CrLf;
      else if (next != u' ' && next != u'\r' && next != u'\n' && next != u'\uE7F2')
        text += SpaceChar;
      r.replace(at, 1, text);
      endsInLineComment = false;
      continue;
    }
    if (lost.empty() || lost.back() != u'\n') lost += SpaceChar;
    lost += m.Text;
    if (line) lost += CrLf;
  }
  if (lost.empty()) return r;
  // The comments go after the text's last token, before its trailing blanks and line breaks.
  size_t end = r.find_last_not_of(u" \t\r\n");
  end = end == std::u16string::npos ? 0 : end + 1;
  const std::u16string tail = r.substr(end);
  r.resize(end);
  if (endsInLineComment) r += CrLf;
  if (!tail.empty() && lost.size() >= CrLf.size() && lost.ends_with(CrLf)) lost.resize(lost.size() - CrLf.size());
  return r + lost + tail;
}

TCustomPP* NewInsertPP(TLz_Node* Owner) { return new TInsertSqlStatementPP(Owner); }
TCustomPP* NewUpdatePP(TLz_Node* Owner) { return new TUpdateSqlStatementPP(Owner); }
TCustomPP* NewDeletePP(TLz_Node* Owner) { return new TDeleteSqlStatementPP(Owner); }
TCustomPP* NewMergePP(TLz_Node* Owner) { return new TMergeSqlStatementPP(Owner); }

}  // namespace

void InstallDmlPrinters() {
  LzDmlServices.NewInsertPrinter = &NewInsertPP;
  LzDmlServices.NewUpdatePrinter = &NewUpdatePP;
  LzDmlServices.NewDeletePrinter = &NewDeletePP;
  LzDmlServices.NewMergePrinter = &NewMergePP;
}

// ---------------------------------------------------------------------------------
// INSERT

TInsertSqlStatementPP::TInsertSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TInsertSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TInsertSqlStatement>(this, u"TInsertSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  const TLzFmtOpt* opt = GlobalFmtOpt;
  const bool left = opt->InsertAlign == aoLeft;
  TLz_InsertStmt* raw = s->RawInsert();

  const int32_t w = s->IntoKeyword ? 11 : 6;
  std::u16string k = TokenText(OwnTok(raw, 0));
  if (s->IntoKeyword) k += SpaceChar + TokenText(OwnTok(raw, 1));
  std::u16string t = PadToWidth(w, k, left) + SpaceChar + IndentText(NodePrettyText(s->TargetTable), w + 1);

  if (s->FieldList->Count() > 0) {
    std::u16string l;
    bool lines = false;
    for (int32_t i = 0; i < s->FieldList->Count(); ++i) {
      TLzField* f = s->FieldList->Items(i);
      if (i > 0)
        PlaceListSeparator(l, SeparatorText(f->SeparatorToken), opt->InsertListStyle, opt->lfc, lines);
      lines = AppendListItem(l, NodePrettyText(f));
    }
    // The column list's parentheses were added to the table's tokens by the analysis.
    const std::u16string open = TokenText(OwnTok(s->TargetTable, 0));
    const std::u16string close = TokenText(OwnTok(s->TargetTable, 1));
    t += IndentText(open + IndentText(l, 1) + close, LastLineLength(t));
  }

  TLz_Node* values = raw ? raw->ValueClause : nullptr;
  switch (s->ValueKind) {
    case TInsertSqlStatement::vkValues:
      t = EnsureLineBreak(t) + PadToWidth(w, TokenText(OwnTok(values, 0)), left) + TokenText(OwnTok(values, 1)) +
          IndentText(s->GetValuesPrettyText(), w + 1) + TokenText(OwnTok(values, 2));
      break;
    case TInsertSqlStatement::vkQuery:
      // A query that cannot be printed keeps its source text.
      t = EnsureLineBreak(t) + NestedStatementText(s->SubSelect);
      break;
    case TInsertSqlStatement::vkDefaultValues:
      t = EnsureLineBreak(t) + TokenText(OwnTok(values, 0)) + SpaceChar + TokenText(OwnTok(values, 1));
      break;
    case TInsertSqlStatement::vkExecute:
      t = EnsureLineBreak(t) + NodePrettyText(raw ? raw->ExecSource : nullptr);
      break;
    default:
      break;
  }
  if (s->ReturningClause && Present(s->GetReturningText()))
    t = EnsureLineBreak(t) + NodePrettyText(s->ReturningClause);
  t += TokenText(s->InnerTerminatorToken);
  Text = t;
}

// ---------------------------------------------------------------------------------
// UPDATE

TUpdateSqlStatementPP::TUpdateSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TUpdateSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TUpdateSqlStatement>(this, u"TUpdateSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  const TLzFmtOpt* opt = GlobalFmtOpt;
  const bool left = opt->UpdateAlign == aoLeft;
  TLz_UpdateStmt* raw = s->RawUpdate();
  const int32_t w = 6;

  const std::u16string target =
      s->TargetJoins->Count() > 0 ? s->GetTargetPrettyText() : NodePrettyText(s->TargetTable);
  std::u16string t = PadToWidth(w, TokenText(OwnTok(raw, 0)), left) + SpaceChar + IndentText(target, w + 1);
  t = EnsureLineBreak(t) + PadToWidth(w, TokenText(OwnTok(raw, 1)), left) + SpaceChar +
      IndentText(s->GetSetPrettyText(), w + 1);
  if (s->FromJoins->Count() > 0)
    t = EnsureLineBreak(t) + PadToWidth(w, Words(raw ? raw->FromClause : nullptr), left) + SpaceChar +
        IndentText(s->GetFromPrettyText(), w + 1);
  const int32_t shift = opt->andorwhere ? (opt->alignoption == aoLeft ? 7 : 4) : 0;
  AddWhere(t, s, raw ? raw->WhereClause : nullptr, w, shift, left);
  if (s->ReturningClause && Present(s->GetReturningText()))
    t = EnsureLineBreak(t) + NodePrettyText(s->ReturningClause);
  t += TokenText(s->InnerTerminatorToken);
  Text = t;
}

// ---------------------------------------------------------------------------------
// DELETE

TDeleteSqlStatementPP::TDeleteSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TDeleteSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TDeleteSqlStatement>(this, u"TDeleteSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  const TLzFmtOpt* opt = GlobalFmtOpt;
  const bool left = opt->DeleteAlign == aoLeft;
  TLz_DeleteStmt* raw = s->RawDelete();

  std::u16string k = TokenText(OwnTok(raw, 0));
  if (s->FromKeyword) k += SpaceChar + TokenText(OwnTok(raw, 1));
  const int32_t w = s->FromKeyword ? 11 : 6;
  std::u16string t = PadToWidth(w, k, left) + SpaceChar + IndentText(NodePrettyText(s->TargetTable), w + 1);
  // The second FROM list keeps its source text.
  if (s->FromJoins && s->FromJoins->Count() > 0)
    t = EnsureLineBreak(t) + PadToWidth(w, Words(raw ? raw->FromClause : nullptr), left) + SpaceChar +
        IndentText(ReindentableText(WithAllComments(FirstJoinToken(s->FromJoins),
                                                        LastJoinToken(s->FromJoins),
                                                        [s] { return s->GetFromText(); })),
                   w + 1);
  int32_t shift = 0;
  if (opt->andorwhere) shift = opt->alignoption == aoLeft ? (s->FromKeyword ? 12 : 7) : 4;
  AddWhere(t, s, raw ? raw->WhereClause : nullptr, w, shift, left);
  if (s->ReturningClause && Present(s->GetReturningText()))
    t = EnsureLineBreak(t) + NodePrettyText(s->ReturningClause);
  t += TokenText(s->InnerTerminatorToken);
  Text = t;
}

// ---------------------------------------------------------------------------------
// MERGE

TMergeSqlStatementPP::TMergeSqlStatementPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TMergeSqlStatementPP::PrettyText(std::u16string& Text) {
  auto* s = AnalysedOwner<TMergeSqlStatement>(this, u"TMergeSqlStatement", Text);
  if (!s) return;
  TPrintDepthGuard depth;
  PrintingScope printing(s);
  TLz_MergeStmt* raw = s->RawMerge();
  if (!raw) return;

  std::u16string t = TokenText(raw->MergeToken) + SpaceChar + TokenText(raw->IntoToken) + SpaceChar +
                     NodePrettyText(raw->Target);
  if (raw->TargetAlias) t += SpaceChar + NodePrettyText(raw->TargetAlias);

  t = EnsureLineBreak(t) + TokenText(raw->UsingToken);
  if (raw->UsingTable) t += SpaceChar + NodePrettyText(raw->UsingTable);
  if (s->UsingSubSelect)
    t += SpaceChar + IndentText(NestedStatementText(s->UsingSubSelect), LastLineLength(t) + 1);
  if (raw->UsingAlias) t += SpaceChar + NodePrettyText(raw->UsingAlias);

  const TLz_DummyNode* on = raw->OnPart;
  t = EnsureLineBreak(t) + TokenText(raw->OnToken) + SpaceChar + TokenText(on->TokenSlot1) + SpaceChar +
      NodePrettyText(on->NodeSlot1) + SpaceChar + TokenText(on->TokenSlot2);

  const TLz_DummyNode* matched = raw->MatchedPart;
  const auto* update = dynamic_cast<const TLz_DummyNode*>(matched->NodeSlot1);
  t = EnsureLineBreak(t) + TokenText(matched->TokenSlot1) + SpaceChar + TokenText(matched->TokenSlot2) +
      SpaceChar + TokenText(matched->TokenSlot3) + SpaceChar + TokenText(update ? update->TokenSlot1 : nullptr) +
      SpaceChar + TokenText(update ? update->TokenSlot2 : nullptr);
  t += SpaceChar + IndentText(NodePrettyText(s->UpdateSetList.get()), LastLineLength(t) + 1);

  const TLz_DummyNode* notMatched = raw->NotMatchedPart;
  const auto* insert = dynamic_cast<const TLz_DummyNode*>(notMatched->NodeSlot1);
  t = EnsureLineBreak(t) + TokenText(notMatched->TokenSlot1) + SpaceChar + TokenText(notMatched->TokenSlot2) +
      SpaceChar + TokenText(notMatched->TokenSlot3) + SpaceChar + TokenText(notMatched->TokenSlot4);
  const int32_t c = LastLineLength(t);
  t += SpaceChar + TokenText(insert ? insert->TokenSlot1 : nullptr) + SpaceChar +
       TokenText(insert ? insert->TokenSlot2 : nullptr);
  t += IndentText(NodePrettyText(s->InsertColumnList.get()), LastLineLength(t)) +
       TokenText(insert ? insert->TokenSlot3 : nullptr);
  t = EnsureLineBreak(t) + std::u16string(c + 1, u' ') +
      IndentText(TokenText(insert ? insert->TokenSlot4 : nullptr), c + 1) + SpaceChar +
      TokenText(insert ? insert->TokenSlot5 : nullptr);
  t += IndentText(NodePrettyText(s->InsertValueList.get()), LastLineLength(t)) +
       TokenText(insert ? insert->TokenSlot6 : nullptr);
  t += TokenText(s->InnerTerminatorToken);
  Text = t;
}

}  // namespace qs
