// Cutting the token list into statements for every dialect but MSSQL: a small state machine
// over the tokens that picks each statement's class from its first words.
#include <memory>

#include "facade/veldaparser.h"
#include "facade/veldaparser_internal.h"
#include "lexer/oracle/lzlexoracle.h"
#include "nodes/sourcetoken.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/sqlstatement_ddl.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"

namespace qs {

namespace {

// The states other than Idle name the kind of statement being filled, and so which token ends it.
// A SQL*Plus command ends at a token outside the command. A SQL statement ends at a semicolon or
// before a SQL*Plus command. A PL/SQL unit ends at a slash command or a period on a line of its
// own.
enum class SplitState { Idle, SqlplusCmd, SqlStatement, PlsqlUnit };

// Every unit at or below the space, control characters included, is cut from both ends before
// lowercasing, so " BEGIN\n" gives "begin". A text of blanks only gives an empty string.
std::u16string TrimmedLower(std::u16string_view Text) {
  size_t b = 0, e = Text.size();
  while (b < e && Text[b] <= u' ') ++b;
  while (e > b && Text[e - 1] <= u' ') --e;
  return LzLowerCase(Text.substr(b, e - b));
}

template <class T>
std::unique_ptr<TCustomSqlStatement> Make(TDbVendor DbVendor) {
  return std::make_unique<T>(DbVendor);
}

// Returns the same statement it was given, so Make and Typed nest in one expression.
std::unique_ptr<TCustomSqlStatement> Typed(std::unique_ptr<TCustomSqlStatement> S, TSqlStatementType Type) {
  S->SqlStatementType = Type;
  return S;
}

// The words after CREATE that make a PL/SQL unit, in the order they are looked for.
constexpr struct {
  std::u16string_view Word;
  TSqlStatementType Type;
} UnitsAfterCreate[] = {
    {u"procedure", sstplsql_createprocedure}, {u"function", sstplsql_createfunction},
    {u"trigger", sstplsql_createtrigger},     {u"type", sstplsql_createtype},
    {u"package", sstplsql_createpackage},
};

}  // namespace

// The word is lowercased but not trimmed, unlike the tokens StatementStartOf looks at.
bool IsUnitAfterCreate(std::u16string_view Word) {
  const std::u16string w = LzLowerCase(Word);
  for (const auto& u : UnitsAfterCreate)
    if (w == u.Word) return true;
  return false;
}

// The token text is trimmed and lowercased before it is compared. A "<<" token code, DECLARE,
// BEGIN, PROCEDURE, FUNCTION or PACKAGE starts a unit. CREATE is left for a look-ahead to decide.
// RENAME counts only for Oracle and SET only for MySQL; any other word gives None.
TStatementStart StatementStartOf(const TSourceToken& Token, TDbVendor DbVendor) {
  if (Token.TokenCode == tkDoubleLess) return TStatementStart::Unit;
  const std::u16string w = TrimmedLower(Token.Text);
  if (w == u"declare" || w == u"begin" || w == u"procedure" || w == u"function" || w == u"package")
    return TStatementStart::Unit;
  if (w == u"create") return TStatementStart::Create;
  if (w == u"(") return TStatementStart::Paren;
  for (const char16_t* word : {u"select", u"insert", u"update", u"delete", u"merge", u"commit",
                               u"rollback", u"savepoint", u"revoke", u"grant", u"analyze",
                               u"truncate", u"drop", u"alter"})
    if (w == word) return TStatementStart::Statement;
  if ((w == u"rename" && DbVendor == dbvOracle) || (w == u"set" && DbVendor == dbvMysql))
    return TStatementStart::Statement;
  return TStatementStart::None;
}

// Returns a new statement the caller must own, or null when the token is not a PL/SQL start. For
// CREATE, the words of UnitsAfterCreate are tried in table order, each within 3 tokens of Index. A
// CREATE with none of them returns null, and the caller then tries NewSqlStatement.
TCustomSqlStatement* TCustomVeldaParser::NewPlsqlStatement(TSourceToken* Token, int32_t Index) {
  auto unit = [this](TSqlStatementType Type) -> TCustomSqlStatement* {
    auto* s = new TPlsqlStatement(DbVendor);
    s->SqlStatementType = Type;
    return s;
  };
  switch (StatementStartOf(*Token, DbVendor)) {
    case TStatementStart::Unit: {
      const std::u16string w = TrimmedLower(Token->Text);
      if (w == u"procedure") return unit(sstplsql_createprocedure);
      if (w == u"function") return unit(sstplsql_createfunction);
      if (w == u"package") return unit(sstplsql_createpackage);
      return unit(sstplsql_block);  // a "<<" label, DECLARE or BEGIN
    }
    case TStatementStart::Create:
      for (const auto& u : UnitsAfterCreate)
        if (SourceTokens->FindKeywordAhead(Index, std::u16string(u.Word), 3, u"") > 0) return unit(u.Type);
      return nullptr;
    default:
      return nullptr;
  }
}

// Null for None and Unit starts. It is also null for a "(" not followed by SELECT, since s then
// stays empty. Every other accepted word yields a statement, the unknown kind when no specific one
// fits.
TCustomSqlStatement* TCustomVeldaParser::NewSqlStatement(TSourceToken* Token, int32_t Index,
                                                         TDbVendor ADbVendor) {
  const TStatementStart start = StatementStartOf(*Token, ADbVendor);
  if (start == TStatementStart::None || start == TStatementStart::Unit) return nullptr;
  const std::u16string w = TrimmedLower(Token->Text);
  // The look-ahead windows differ per keyword. For example, after CREATE, TABLE is looked for
  // within 1 token but VIEW within 5. The first test that succeeds wins, so the order of the
  // branches matters.
  auto within = [&](const char16_t* Keyword, int32_t N) {
    return SourceTokens->FindKeywordAhead(Index, Keyword, N, u"") > 0;
  };
  std::unique_ptr<TCustomSqlStatement> s;
  if (w == u"(") {
    // Repeated opening parentheses are skipped, so "((select" still makes a SELECT statement.
    const TSourceToken* next = SourceTokens->NthSolidTokenFrom(Token, 1);
    while (next && next->Text == u"(") next = SourceTokens->NthSolidTokenFrom(next, 1);
    if (next && TrimmedLower(next->Text) == u"select") s = Make<TSelectSqlStatement>(ADbVendor);
  } else if (w == u"select") {
    s = Make<TSelectSqlStatement>(ADbVendor);
  } else if (w == u"insert") {
    s = Make<TInsertSqlStatement>(ADbVendor);
  } else if (w == u"update") {
    s = Make<TUpdateSqlStatement>(ADbVendor);
  } else if (w == u"delete") {
    s = Make<TDeleteSqlStatement>(ADbVendor);
  } else if (w == u"merge") {
    s = Typed(Make<TMergeSqlStatement>(ADbVendor), sstMerge);
  } else if (w == u"commit") {
    s = Typed(Make<TUnknownSqlStatement>(ADbVendor), sstCommit);
  } else if (w == u"rollback") {
    s = Typed(Make<TUnknownSqlStatement>(ADbVendor), sstRollback);
  } else if (w == u"savepoint" || w == u"revoke" || w == u"grant" || w == u"analyze" ||
             w == u"truncate") {
    s = Make<TUnknownSqlStatement>(ADbVendor);
  } else if (w == u"create") {
    if (within(u"table", 1)) s = Make<TCreateTableSqlStatement>(ADbVendor);
    else if (within(u"view", 5)) s = Make<TCreateViewSqlStatement>(ADbVendor);
    else if (within(u"index", 2)) s = Make<TCreateIndexSqlStatement>(ADbVendor);
    else s = Make<TUnknownSqlStatement>(ADbVendor);
  } else if (w == u"drop") {
    if (within(u"table", 2)) s = Make<TDropTableSqlStatement>(ADbVendor);
    else if (within(u"index", 1)) s = Make<TDropIndexSqlStatement>(ADbVendor);
    else if (within(u"view", 1)) s = Make<TDropViewSqlStatement>(ADbVendor);
    else s = Make<TUnknownSqlStatement>(ADbVendor);
  } else if (w == u"alter") {
    if (within(u"session", 1)) s = Make<TAlterSessionStatement>(ADbVendor);
    else if (within(u"table", 2)) s = Make<TAlterTableStatement>(ADbVendor);
    else s = Make<TUnknownSqlStatement>(ADbVendor);
  } else if (w == u"rename" && ADbVendor == dbvOracle) {
    s = Make<TUnknownSqlStatement>(ADbVendor);
  } else if (w == u"set" && ADbVendor == dbvMysql) {
    s = Typed(Make<TUnknownSqlStatement>(ADbVendor), sstSet);
  }
  // Hands ownership to the caller; this is null when no branch made a statement.
  return s.release();
}

// The owner and the token, variable and error callbacks are always passed on. The field and table
// callbacks are passed only when AllEvents is set.
void TCustomVeldaParser::HandEventsTo(TCustomSqlStatement* S, bool AllEvents) {
  S->SetOwnerParser(this);
  S->SetOnParserToken(OnParserToken);
  S->SetOnBindVar(OnBindVar);
  S->SetOnSqlVar(OnSqlVar);
  S->SetOnParserTokenError(OnParserTokenError);
  if (!AllEvents) return;
  S->SetOnStatementField(OnStatementField);
  S->SetOnStatementTable(OnStatementTable);
  S->SetOnTableToken(OnTableToken);
  S->SetOnFieldToken(OnFieldToken);
}

void TCustomVeldaParser::AddStatement(std::unique_ptr<TCustomSqlStatement> Statement) {
  TCustomSqlStatement* s = Statement.get();
  // The raw-statement event fires only for a statement with tokens. It reports the list positions
  // of its first and last token, before the statement joins SqlStatements.
  if (OnGetRawSqlStatement && s->SourceTokens->Count() > 0)
    OnGetRawSqlStatement(this, s->SqlStatementType, s->SourceTokens->Items(0)->PosInList,
                         s->SourceTokens->Items(s->SourceTokens->Count() - 1)->PosInList);
  SqlStatements->Add(Statement.release());
  // s stays valid after release because SqlStatements now holds the object.
  HandEventsTo(s, true);
}

// Each token goes to at most one statement. Tokens skipped after a tokenize error, and layout
// before the first statement, go to none.
int32_t TCustomVeldaParser::SplitRawStatements() {
  SqlStatements->Clear();
  SplitState state = SplitState::Idle;
  // The statement being filled belongs to Pending until it is handed over; afterwards
  // Current still refers to it, so that what follows it joins it.
  std::unique_ptr<TCustomSqlStatement> pending;
  TCustomSqlStatement* current = nullptr;
  bool skipLine = false;

  // A statement's tokens are one run of the script: they join its list together once the
  // run is known, with the blanks and comments that will follow it, so that each list is
  // made once at its final size instead of growing a token at a time.
  TCustomSqlStatement* runOwner = nullptr;
  // The run is half-open: runTo is one past its last token.
  int32_t runFrom = 0, runTo = 0;  // [runFrom, runTo) of SourceTokens
  auto isLayout = [](const TSourceToken* T) {
    return T->TokenCode == tkLineComment || T->TokenCode == tkBlockComment ||
           T->TokenCode == tkWhitespace || T->TokenCode == tkNewline;
  };
  // Room is reserved for the run, the layout right after it (which joins later), and the end
  // token. For example, a run [10,14) followed by three layout tokens reserves 7 + 1 more slots.
  auto flush = [&] {
    if (!runOwner) return;
    TSourceTokenList* list = runOwner->SourceTokens.get();
    runOwner = nullptr;
    int32_t after = runTo;
    while (after < SourceTokens->Count() && isLayout(SourceTokens->Items(after))) ++after;
    // One more for the end token the statement's parse appends.
    list->Reserve(list->Count() + (after - runFrom) + 1);
    for (int32_t k = runFrom; k < runTo; ++k) list->Add(SourceTokens->Items(k));
  };
  auto join = [&](int32_t I) {
    if (runOwner == current && runTo == I) {
      ++runTo;
      return;
    }
    flush();
    runOwner = current;
    runFrom = I;
    runTo = I + 1;
  };

  // Whether a SQL*Plus command is the first token after the layout that follows token I.
  // The token found is kept for the layout tokens before it, which ask the same: scanned
  // from each of them, a long comment block inside a statement would cost its square.
  int32_t solidAhead = -1;
  auto commandFollows = [&](int32_t I) {
    if (I >= solidAhead) {
      solidAhead = I + 1;
      while (solidAhead < SourceTokens->Count()) {
        const TLzTokenType type = SourceTokens->Items(solidAhead)->TokenType;
        if (type != ttWhitespace && type != ttNewline && type != ttBlockComment && type != ttLineComment)
          break;
        ++solidAhead;
      }
    }
    return solidAhead < SourceTokens->Count() &&
           SourceTokens->Items(solidAhead)->TokenCode == tkSqlplusCmd;
  };

  // S is owned by a unique_ptr before flush runs, so it is freed if flush throws.
  auto start = [&](TCustomSqlStatement* S, int32_t I) {
    std::unique_ptr<TCustomSqlStatement> next(S);
    flush();
    pending = std::move(next);
    current = S;
    join(I);
  };
  // After this, pending is empty and the state is Idle. current still points at the statement, so
  // the layout that follows can join it.
  auto handOver = [&] {
    state = SplitState::Idle;
    flush();
    if (pending) AddStatement(std::move(pending));
  };

  try {
    for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
      // CurPos tracks i for calls that take no index, such as LineBreakFollows and
      // LineBreakPrecedes below.
      SourceTokens->CurPos = i;
      TSourceToken* t = SourceTokens->Items(i);
      switch (state) {
        case SplitState::Idle: {
          if (skipLine) {
            // A line end the joining of lines left out ends the line passed over too.
            if (t->TokenCode == tkNewline || t->JoinedLineEnd) skipLine = false;
            continue;
          }
          // Layout joins the last statement only until the next solid token, which clears current.
          if (isLayout(t)) {
            if (current) join(i);
            continue;
          }
          current = nullptr;
          // A SQL*Plus command is tried first, then a PL/SQL unit, then a SQL statement. So CREATE
          // PROCEDURE becomes a unit rather than the unknown statement NewSqlStatement would make.
          if (t->TokenCode == tkSqlplusCmd) {
            start(new TSqlplusCmdStatement(DbVendor), i);
            state = SplitState::SqlplusCmd;
            continue;
          }
          if (TCustomSqlStatement* s = NewPlsqlStatement(t, i)) {
            start(s, i);
            state = SplitState::PlsqlUnit;
            continue;
          }
          if (TCustomSqlStatement* s = NewSqlStatement(t, i, DbVendor)) {
            start(s, i);
            state = SplitState::SqlStatement;
            continue;
          }
          if (OnTokenlizerTokenError) OnTokenlizerTokenError(this, t);
          TSyntaxError& e = SyntaxErrors[AddError()];
          e.TokenText = t->Text;
          e.Line = t->LineNo;
          // The token's start column is derived from its end: a ColumnNo of 12 with text "foo"
          // gives 9, and a negative result becomes 0.
          const int32_t column = t->ColumnNo - static_cast<int32_t>(t->Text.size());
          e.Column = column < 0 ? 0 : column;
          e.Hint = u"Error when tokenlize";
          e.ErrorType = styTokenize;
          t->TokenType = ttError;
          // The rest of the line, up to a newline or a joined line end, is dropped without joining
          // any statement.
          skipLine = true;
          break;
        }
        case SplitState::SqlplusCmd:
          // The token is joined before the check, so the first token outside the command still
          // belongs to it.
          join(i);
          if (t->InSqlplusCmd != 1) handOver();
          break;
        case SplitState::SqlStatement:
          join(i);
          // The semicolon is joined and recorded as the terminator. Without one, the statement
          // ends before a following SQL*Plus command, and the layout in between joins it from
          // Idle.
          if (t->TokenType == ttSemicolon) {
            current->TerminatorToken = t;
            handOver();
          } else if (commandFollows(i)) {
            handOver();
          }
          break;
        case SplitState::PlsqlUnit: {
          // A unit ends at a slash SQL*Plus command, or at a period with line breaks on both
          // sides.
          const bool ends =
              (t->TokenType == ttSlash && t->TokenCode == tkSqlplusCmd) ||
              (t->TokenType == ttPeriod && SourceTokens->LineBreakFollows(false) &&
               SourceTokens->LineBreakPrecedes());
          // The terminator is not joined to the unit. It gets Status 2 and becomes a SQL*Plus
          // command statement of its own, handed over at once.
          if (ends) {
            t->Status = 2;
            handOver();
            start(new TSqlplusCmdStatement(DbVendor), i);
            handOver();
          } else {
            join(i);
          }
          // Inside a unit, tokens coded as SQL*Plus commands are recoded to their Oracle keyword
          // code, or to identifier when the text is no keyword. The terminator just split off is
          // recoded too.
          if (t->TokenCode == tkSqlplusCmd) {
            int32_t code = 0;
            t->TokenCode = LookupOracleKeyword(t->Text.str(), code) ? code : tkIdentifier;
          }
          break;
        }
      }
    }
  } catch (...) {
    // What was split so far keeps all of its tokens.
    flush();
    throw;
  }
  flush();
  // A statement the input ended inside, such as one without its semicolon, is still added.
  if (pending && state != SplitState::Idle) AddStatement(std::move(pending));
  // ErrorCount counts the errors recorded through AddError, those of this pass included.
  return ErrorCount;
}

}  // namespace qs
