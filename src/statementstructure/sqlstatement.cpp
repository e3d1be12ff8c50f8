#include "statementstructure/sqlstatement.h"

#include <algorithm>
#include <exception>
#include <string>

#include "nodes/fmtopt.h"
#include "nodes/lzhelpers.h"
#include "nodes/sourcetoken.h"
#include "printer/custompp.h"
#include "process/lzbasevisitor.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "text/textconv.h"

namespace qs {

TLzStatementServices LzStatementServices;

namespace {

// An MSSQL parse that gave no statement node: recorded, yet the parse itself succeeded.
QS_DECLARE_EXCEPTION(ENoSqlFound, Exception);

bool IsCommentToken(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

bool IsTrivia(const TSourceToken* t) {
  return t->TokenType == ttNewline || t->TokenType == ttWhitespace || IsCommentToken(t);
}

std::u16string ExceptionMessage(const std::exception& e) {
  if (const auto* qe = dynamic_cast<const Exception*>(&e)) return qe->Message();
  return Utf8ToWide(e.what());
}

}  // namespace

void InstallStatementVariableHooks() {
  // The statement owns every value recorded in its lists; a value with no statement to go
  // to is freed at once.
  LzStatementModelHooks.AddBindVar = [](TCustomSqlStatement* Statement, TLzValue* Value) {
    if (!Statement) {
      delete Value;
      return;
    }
    Statement->BindVars->Add(Value);
  };
  LzStatementModelHooks.AddSqlVar = [](TCustomSqlStatement* Statement, TLzValue* Value) {
    if (!Statement) {
      delete Value;
      return;
    }
    Statement->SqlVars->Add(Value);
  };
}

// ---------------------------------------------------------------------------------
// Variable values

template <TLzTokenType Kind>
std::unique_ptr<TLzValueList> TOnDemandVariables<Kind>::Make() const {
  auto list = std::make_unique<TLzValueList>(true);
  if (pendingFrom_) {
    Append(*list, *pendingFrom_);
    pendingFrom_ = nullptr;
  }
  return list;
}

template <TLzTokenType Kind>
void TOnDemandVariables<Kind>::ReadLater(const TCustomSqlStatement* Statement) {
  if (TLzValueList* list = this->Made()) Append(*list, *Statement);
  else pendingFrom_ = Statement;
}

template <TLzTokenType Kind>
void TOnDemandVariables<Kind>::Clear() {
  pendingFrom_ = nullptr;
  if (TLzValueList* list = this->Made()) list->Clear();
}

template <TLzTokenType Kind>
void TOnDemandVariables<Kind>::Append(TLzValueList& List, const TCustomSqlStatement& Statement) {
  for (TSourceToken* t : *Statement.SourceTokens) {
    if (t->TokenType != Kind || t->Status == 1) continue;
    auto v = std::make_unique<TLzValue>(nullptr);
    v->SetName(t->Text.empty() ? std::u16string() : std::u16string(t->Text.view().substr(1)));
    v->SetToken(t);
    List.Add(v.get());
    v.release();
  }
}

template class TOnDemandVariables<ttBindVar>;
template class TOnDemandVariables<ttSqlVar>;

// ---------------------------------------------------------------------------------
// Construction and destruction

TCustomSqlStatement::TCustomSqlStatement(TDbVendor ADbVendor)
    : TLz_Node(nullptr), SourceTokens(std::make_unique<TSourceTokenList>(false)) {
  DbVendor = ADbVendor;
  Printer = nullptr;
  CreatePrinter();
}

TCustomSqlStatement::~TCustomSqlStatement() {
  OwnedObjects.Clear();
  if (TLzFieldList* fields = FieldList.Made()) fields->Clear();
  if (TLzTableList* tables = TableList.Made()) tables->Clear();
  // The parsers go before the token lists: each takes its end tokens out of the list it
  // appended them to.
  Parser.reset();
  PlsqlParser.reset();
  if (TLzValueList* vars = BindVars.Made()) vars->Clear();
  if (TLzValueList* vars = SqlVars.Made()) vars->Clear();
  SourceTokens->Clear();
  if (TSourceTokenList* tokens = OwnTokens.Made()) tokens->Clear();
  if (TSourceTokenList* tokens = ParserTokens.Made()) tokens->Clear();
  DBObjects.Clear();
}

void TCustomSqlStatement::EnsureParsers() {
  const TLzStatementServices& services = LzStatementServices;
  auto handler = [this](uint8_t ErrorType, const std::u16string& Hint,
                        const std::u16string& TokenText, int32_t Line, int32_t Column) {
    return ParserError(ErrorType, Hint, TokenText, Line, Column);
  };
  if (!Parser && services.CreateSqlParser) {
    Parser.reset(services.CreateSqlParser(DbVendor));
    if (Parser) {
      Parser->OnSyntaxError = handler;
      // Handlers set before ReleaseTree freed the previous parser.
      if (OnParserToken) Parser->SetOnParserToken(OnParserToken.Function());
      if (OnParserTokenError) Parser->SetOnParserTokenError(OnParserTokenError.Function());
      if (OnBindVar) Parser->SetOnBindVar(OnBindVar.Function());
      if (OnSqlVar) Parser->SetOnSqlVar(OnSqlVar.Function());
    }
  }
  if (!PlsqlParser && DbVendor == dbvOracle && services.CreatePlsqlParser) {
    PlsqlParser.reset(services.CreatePlsqlParser(DbVendor));
    if (PlsqlParser) PlsqlParser->OnSyntaxError = handler;
  }
}

// ---------------------------------------------------------------------------------
// Parsing and analysis

int32_t TCustomSqlStatement::Parse() {
  Reset();
  try {
    EnsureParsers();
    if (SourceTokens->Count() == 0 && !SqlText.empty()) {
      // Tokens of an earlier parse stay alive with the statement, but are not read twice.
      OwnTokens->Clear();
      if (LzStatementServices.TokenizeText)
        LzStatementServices.TokenizeText(DbVendor, ownTokenOwner_.get(), SqlText, *OwnTokens);
    }
    const TSourceTokenList* own = OwnTokens.Made();
    if (SourceTokens->Count() == 0 && (!own || own->Count() == 0)) return -1;
    if (!Parser) throw Exception(u"No parser for this dialect");

    Parser->TokenList = SourceTokens->Count() > 0 ? SourceTokens.get() : OwnTokens.get();
    Parser->TokenCursor = 0;
    Parser->Statement = this;
    Parser->DbVendor = DbVendor;
    RootNode = nullptr;
    BindVars.Clear();

    const int32_t result = Parser->Parse();
    if (result != 0 || ErrorCount != 0) {
      // A parser that failed without a report must not leave a clean-looking statement.
      if (result > 0 && ErrorCount == 0) {
        const TSourceToken* token = Parser->CurrentToken;
        const std::u16string hint = Parser->ErrorText.empty() ? u"parse failed" : Parser->ErrorText;
        if (!token) {
          ParserError(stySyntax, hint, u"", 0, 0);
        } else {
          const std::u16string text = token->TokenCode == 0 ? u"end of input" : token->Text.str();
          ParserError(stySyntax, hint, text, token->LineNo < 0 ? 0 : token->LineNo,
                      token->ColumnNo);
        }
      }
      Parser->RootNode = nullptr;
      return ErrorCount;
    }

    if (DbVendor == dbvOracle || DbVendor == dbvMysql || DbVendor == dbvMsaccess) {
      RootNode = Parser->RootNode;
    } else {
      // Every dialect parsed with the MSSQL grammar reports its statements in the
      // statement-node list and stores no root node.
      if (Parser->StatementNodes.Count() == 0) throw ENoSqlFound(u"No sql found in mssql parser");
      // One statement object cannot stand for several statements of its text: with no root
      // it is not analysed and keeps its source text, instead of printing the first alone.
      if (Parser->StatementNodes.Count() > 1 && DbVendor != dbvMssql) return result;
      if (LzStatementServices.WrappedStatementNode)
        RootNode = LzStatementServices.WrappedStatementNode(Parser->StatementNodes.Items(0));
    }
    return result;
  } catch (const ENoSqlFound& e) {
    AddMessageError(e.Message());
    return 0;
  } catch (const std::bad_alloc&) {
    throw;  // the facade reports it once for the request
  } catch (const std::exception& e) {
    AddMessageError(ExceptionMessage(e));
    return -1;
  } catch (...) {
    AddMessageError(u"Unknown exception while parsing");
    return -1;
  }
}

void TCustomSqlStatement::Reset() {
  ErrorCount = 0;
  OwnedObjects.Clear();
  if (TLzFieldList* fields = FieldList.Made()) fields->Clear();
  if (TLzTableList* tables = TableList.Made()) tables->Clear();
  // The Transact-SQL wrapper sets the root of an MSSQL statement before it analyses it.
  if (DbVendor != dbvMssql) RootNode = nullptr;
  // The condition belongs to the tree that a parse or the next analysis replaces.
  WhereClause = nullptr;
  WhereIsCurrentOf = false;
}

int32_t TCustomSqlStatement::Analyze() {
  Reset();
  return 0;
}

void TCustomSqlStatement::ReleaseTree() {
  Reset();
  RootNode = nullptr;
  Analyzed = false;
  for (TLzCustomParser* p : {Parser.get(), PlsqlParser.get()}) {
    if (!p) continue;
    p->RootNode = nullptr;
    p->StatementNodes.Clear();
    p->NodeList.Clear();
  }
  // The lists Reset emptied held the fields, tables, joins and the like the analysis made
  // as components of the statement; nothing reads them any more. Last made goes first.
  if (analysisMark_ >= 0) {
    for (int i = ComponentCount() - 1; i >= analysisMark_; i = std::min(i - 1, ComponentCount() - 1)) {
      TComponent* c = Components(i);
      if (c != Printer) delete c;
    }
    analysisMark_ = -1;
    ShrinkComponents();
  }
  // A parser holds a large stack; a new parse makes the parsers again.
  Parser.reset();
  PlsqlParser.reset();
  // A printed statement may wait long for the request to end.
  FreeEmptiedLists();
}

void TCustomSqlStatement::FreeEmptiedLists() {
  FieldList.Free();
  TableList.Free();
  if (ParserTokens.Made() && ParserTokens->Count() == 0) ParserTokens.Free();
}

int32_t TCustomSqlStatement::RunAnalysis() {
  if (analysisMark_ < 0) analysisMark_ = ComponentCount();
  return Analyze();
}

void TCustomSqlStatement::BindFieldsInExpr(TLz_Node* Expr) {
  if (!Expr || !LzStatementServices.BindFieldsInExpr) return;
  try {
    LzStatementServices.BindFieldsInExpr(this, Expr);
  } catch (const EWalkTooDeep& e) {
    // The analysis swallows the failure and the statement keeps its source text; the entry
    // tells the user why it was not laid out.
    AddMessageError(e.Message());
    throw;
  }
}

int32_t TCustomSqlStatement::ParseAndAnalyze(bool OnlyAnalyze) {
  Analyzed = false;
  if (!OnlyAnalyze) {
    const int32_t parsed = DoParse();
    if (parsed != 0 || !RootNode) return parsed;
  }
  const int32_t result = RunAnalysis();
  if (result == 0) Analyzed = true;
  return result;
}

void TCustomSqlStatement::SetSqlText(const std::u16string& Text) {
  // Values still to be read come from the tokens about to go.
  BindVars.ReadNow();
  SqlVars.ReadNow();
  SqlText = Text;
  Analyzed = false;
  SourceTokens->Clear();
  if (TSourceTokenList* tokens = OwnTokens.Made()) tokens->Clear();
}

// ---------------------------------------------------------------------------------
// Texts

void TCustomSqlStatement::GetSourceText(std::u16string& Text) {
  Text.clear();
  for (const TSourceToken* t : *SourceTokens)
    if (t->TokenCode != 0) Text += t->Text;
}

void TCustomSqlStatement::GetTextWithoutTerminator(std::u16string& Text) {
  Text.clear();
  // Line breaks and comments wait here until a later token shows they are not trailing.
  std::u16string pending;
  // The pending text up to and including its last comment (and the line break that ends a
  // line comment), kept when no ";" ends the statement: its comments are part of it.
  std::u16string pendingComments;
  const int32_t count = SourceTokens->Count();
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenCode == 0) break;
    if (t->TokenType == ttSemicolon) {
      bool trailing = true;
      for (int32_t j = i + 1; j < count; ++j) {
        const TSourceToken* next = SourceTokens->Items(j);
        if (next->TokenCode == 0) break;
        if (!IsTrivia(next)) {
          trailing = false;
          break;
        }
      }
      Text += pending;
      if (trailing) return;
      pending.clear();
      pendingComments.clear();
      Text += t->Text;
      continue;
    }
    if (t->TokenType == ttNewline || IsCommentToken(t)) {
      const bool endsLineComment = t->TokenType == ttNewline && i > 0 &&
                                   SourceTokens->Items(i - 1)->TokenType == ttLineComment;
      pending += t->Text;
      if (IsCommentToken(t) || endsLineComment) pendingComments = pending;
    } else {
      Text += pending;
      pending.clear();
      pendingComments.clear();
      Text += t->Text;
    }
  }
  // Trailing line breaks are not part of the text; trailing comments are.
  Text += pendingComments;
}

std::u16string TCustomSqlStatement::GetSqlText() {
  if (!SqlText.empty()) return SqlText;
  std::u16string text;
  GetSourceText(text);
  return text;
}

std::u16string TCustomSqlStatement::GetTextWithoutComments() {
  // Each token once: joining the tokens' printed texts would repeat every comment, which
  // travels with the token before it.
  std::u16string text;
  for (const TSourceToken* t : *SourceTokens) {
    if (t->TokenCode == 0) continue;
    text += t->IsSolid() ? CasedTokenText(t) : t->Text.str();
  }
  return text;
}

std::u16string TCustomSqlStatement::GetDescSqlText() {
  BuildDescSqlText();
  return DescSqlText;
}

void TCustomSqlStatement::AsText(std::u16string& Text) { Text = GetDescSqlText(); }

void TCustomSqlStatement::SetWhereClause(TLz_Node* Expr, TLz_Node* WhereHolder) {
  WhereClause = Expr;
  // WHERE CURRENT OF is told by the holder's keywords; the condition's own kind says
  // nothing about it.
  WhereIsCurrentOf = false;
  if (WhereHolder && WhereHolder->Tokens->Count() >= 3) {
    const TSourceToken* second = WhereHolder->Tokens->Items(1);
    WhereIsCurrentOf = second && LzCompareText(second->Text, u"current") == 0;
  }
}

std::u16string TCustomSqlStatement::GetWhereText() {
  if (!WhereClause) return {};
  std::u16string text;
  WhereClause->AsText(text);
  return WhereIsCurrentOf ? u"current of " + text : text;
}

std::u16string TCustomSqlStatement::GetWherePrettyText() {
  if (!WhereClause) return {};
  std::u16string text;
  WhereClause->PrettyText(text);
  return WhereIsCurrentOf ? u"current of " + text : text;
}

// ---------------------------------------------------------------------------------
// Errors

int32_t TCustomSqlStatement::AddError() {
  if (ErrorCount < MaxErrors) ++ErrorCount;
  return ErrorCount;
}

int32_t TCustomSqlStatement::AddMessageError(const std::u16string& Hint) {
  const int32_t n = AddError();
  // A reused entry must not keep the position of the error it held before.
  SyntaxErrors[n] = TSyntaxError{};
  SyntaxErrors[n].Hint = Hint;
  return n;
}

bool TCustomSqlStatement::ParserError(uint8_t ErrorType, const std::u16string& Hint,
                                      const std::u16string& TokenText, int32_t Line,
                                      int32_t Column) {
  const int32_t n = AddError();
  TSyntaxError& entry = SyntaxErrors[n];
  entry.TokenText = TokenText;
  entry.Line = Line;
  const int64_t start = static_cast<int64_t>(Column) - static_cast<int64_t>(TokenText.size());
  entry.Column = start < 0 ? 0 : static_cast<int32_t>(start);
  entry.Hint = Hint;
  entry.ErrorType = static_cast<TSyntaxErrorType>(ErrorType);
  return true;
}

void TCustomSqlStatement::GetErrorText(std::u16string& Text) const {
  Text.clear();
  for (int32_t i = 1; i <= ErrorCount; ++i) {
    const TSyntaxError& e = SyntaxErrors[i];
    if (i > 1) Text += CrLf;
    Text += e.TokenText;
    Text += u"(";
    Text += Utf8ToWide(std::to_string(e.Line));
    Text += u",";
    Text += Utf8ToWide(std::to_string(e.Column));
    Text += u")";
    if (e.ErrorType == styPrettyPrint) {
      Text += u" pretty print error(";
      Text += e.Hint;
      Text += u")";
    } else {
      Text += u" expected token:";
      Text += e.Hint;
    }
  }
}

void TCustomSqlStatement::CopyStatementErrors(const TCustomSqlStatement* Source) {
  if (!Source || Source == this) return;
  for (int32_t i = 1; i <= Source->ErrorCount; ++i) SyntaxErrors[AddError()] = Source->SyntaxErrors[i];
}

// ---------------------------------------------------------------------------------
// Events handed on to the parser

void TCustomSqlStatement::SetOnParserToken(TOnParserTokenEvent Handler) {
  OnParserToken = std::move(Handler);
  if (Parser) Parser->SetOnParserToken(OnParserToken.Function());
}

void TCustomSqlStatement::SetOnParserTokenError(TOnParserTokenErrorEvent Handler) {
  OnParserTokenError = std::move(Handler);
  if (Parser) Parser->SetOnParserTokenError(OnParserTokenError.Function());
}

void TCustomSqlStatement::SetOnBindVar(TOnBindVarEvent Handler) {
  OnBindVar = std::move(Handler);
  if (Parser) Parser->SetOnBindVar(OnBindVar.Function());
}

void TCustomSqlStatement::SetOnSqlVar(TOnSqlVarEvent Handler) {
  OnSqlVar = std::move(Handler);
  if (Parser) Parser->SetOnSqlVar(OnSqlVar.Function());
}

// ---------------------------------------------------------------------------------
// Walk

void TCustomSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  if (!BeginIterate(Visitor, __FILE__, __LINE__)) return;
  for (int32_t i = 0; i < SourceTokens->Count(); ++i) {
    TSourceToken* t = SourceTokens->Items(i);
    if (t->TokenCode == 0) break;
    if (IsTrivia(t) || t->TokenType == ttSemicolon) continue;
    t->Iterate(Visitor);
  }
  if (InnerTerminatorToken) InnerTerminatorToken->Iterate(Visitor);
}

}  // namespace qs
