// The base of every statement: its tokens or own text, its own parsers, the root of its parse
// tree, its error list, its texts and the events through which callers learn what the
// analysis found.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes.h"
#include "parse/lzyacclib.h"
#include "rtl/ondemand.h"

namespace qs {

class TLzFmtOpt;
class TLzTable;  // the table objects an analysis makes
class TLzField;  // the field objects an analysis makes
class TLzFieldList;
class TWideStrings;
class TLzTableList;
class TCustomSqlStatement;

// The table and field events of a statement; sender and statement are the same statement.
using TOnStatementTableEvent =
    std::function<void(TComponent* Sender, TCustomSqlStatement* Statement, TLzTable* Table)>;
using TOnStatementFieldEvent =
    std::function<void(TComponent* Sender, TCustomSqlStatement* Statement, TLzField* Field)>;
// A token found to name a column or a table.
using TOnObjectTokenEvent = std::function<void(TComponent* Sender, TSourceToken* Token,
                                               TCustomSqlStatement* Statement)>;

// What a statement needs from the parser factory and the facade, which are built beside and
// above the statement model. Whoever builds those installs the entries once at start-up; an
// entry left empty gives the behaviour noted beside it.
struct TLzStatementServices {
  // A new SQL parser for the dialect, without owner. Empty: the statement has no parser and
  // its Parse records a message entry.
  TLzCustomParser* (*CreateSqlParser)(TDbVendor DbVendor) = nullptr;
  // A new PL/SQL parser for the dialect, or none; only asked for Oracle. Empty: none.
  TLzCustomParser* (*CreatePlsqlParser)(TDbVendor DbVendor) = nullptr;
  // Tokenizes Text with a lexer of the dialect and appends every token to List; the tokens
  // are components of TokenOwner. May raise. Empty: a statement with only text has nothing
  // to parse.
  void (*TokenizeText)(TDbVendor DbVendor, TComponent* TokenOwner, const std::u16string& Text,
                       TSourceTokenList& List) = nullptr;
  // The statement node a Transact-SQL statement wrapper holds, or none when Node is not such
  // a wrapper. Empty: an MSSQL parse gives no root node.
  TLz_Node* (*WrappedStatementNode)(TLz_Node* Node) = nullptr;
  // Binds the column references in Expr to Statement and fires its field-token and
  // table-token events (the field-in-expression visitor in binding mode). Empty: nothing
  // is bound and no event fires.
  void (*BindFieldsInExpr)(TCustomSqlStatement* Statement, TLz_Node* Expr) = nullptr;
};
extern TLzStatementServices LzStatementServices;

// Lets the parse engine record bind and SQL variables in the statement being parsed.
void InstallStatementVariableHooks();

// A statement's bind (Kind ttBindVar) or SQL (ttSqlVar) variable values. A statement
// reported with no handler to ask for values reads them from its source tokens when the
// list is first used: most lists are never read, and a value per variable was a large part
// of a long batch's memory.
template <TLzTokenType Kind>
class TOnDemandVariables : public TOnDemandPart<TLzValueList, TOnDemandVariables<Kind>> {
public:
  std::unique_ptr<TLzValueList> Make() const;
  // Every token of Statement of this kind becomes a value named after it (the text after
  // its first character) with an empty value: now when the list was made, else when it is
  // first used.
  void ReadLater(const TCustomSqlStatement* Statement);
  // Reads the values still to be read now.
  void ReadNow() const {
    if (pendingFrom_) this->get();
  }
  // Empties the list, values still to be read included.
  void Clear();

private:
  static void Append(TLzValueList& List, const TCustomSqlStatement& Statement);
  mutable const TCustomSqlStatement* pendingFrom_ = nullptr;
};

extern template class TOnDemandVariables<ttBindVar>;
extern template class TOnDemandVariables<ttSqlVar>;

class TCustomSqlStatement : public TLz_Node {
public:
  explicit TCustomSqlStatement(TDbVendor ADbVendor);
  ~TCustomSqlStatement() override;
  QS_CLASS_NAME(TCustomSqlStatement)

  // The most entries an error list keeps; further errors overwrite the last one.
  static constexpr int32_t MaxErrors = TSyntaxErrorArray::High;

  TSqlStatementType SqlStatementType = sstUnknown;
  // Made by the first parse (or EnsureParsers) and freed by ReleaseTree: the statements an
  // analysis makes for sub-queries, and those an MSSQL batch reports, are never parsed.
  std::unique_ptr<TLzCustomParser> Parser;
  std::unique_ptr<TLzCustomParser> PlsqlParser;  // Oracle only
  // The statement's tokens as the splitter or a grammar cut them; they belong to the
  // facade's token list.
  const std::unique_ptr<TSourceTokenList> SourceTokens;
  // Tokens made by Parse from SqlText when there are no source tokens.
  TOnDemand<TSourceTokenList, false> OwnTokens;
  // The statement's parser-token list, handed to a parser as its auxiliary list.
  TOnDemand<TSourceTokenList, false> ParserTokens;
  std::u16string SqlText;
  // Root of the parse tree Analyze reads; it belongs to the parser that made it.
  TLz_Node* RootNode = nullptr;
  // For a statement nested in another one without a token list of its own: the first and the
  // last token it was parsed from, in the list of the statement around it, where its grammar
  // records them. Its source text when it cannot be laid out.
  const TSourceToken* SourceFirst = nullptr;
  const TSourceToken* SourceLast = nullptr;
  TSyntaxErrorArray SyntaxErrors;
  int32_t ErrorCount = 0;
  bool Analyzed = false;
  std::u16string DescSqlText;
  // The WHERE condition, and whether it was written WHERE CURRENT OF.
  TLz_Node* WhereClause = nullptr;
  bool WhereIsCurrentOf = false;
  // Result columns, SET items, insert columns or column definitions, and every table the
  // analysis met; both emptied by Reset. The fields and tables are components of the
  // statement.
  TOnDemand<TLzFieldList, false> FieldList;
  TOnDemand<TLzTableList, false> TableList;
  // The table an INSERT, UPDATE, DELETE or CREATE writes to; one of the statement's tables.
  TLzTable* TargetTable = nullptr;
  // Sub-objects an analysis made; emptied by Reset.
  TObjectList<TComponent> OwnedObjects{true};
  TObjectList<TLzInspectDBObj> DBObjects{true};
  TOnDemand<TLzFmtOpt> FmtOpt;
  // The variable values the parser recorded; the statement owns them.
  TOnDemandVariables<ttBindVar> BindVars;
  TOnDemandVariables<ttSqlVar> SqlVars;
  TCustomSqlStatement* ParentStatement = nullptr;
  TComponent* OwnerParser = nullptr;
  TSourceToken* TerminatorToken = nullptr;
  TSourceToken* InnerTerminatorToken = nullptr;

  // Made on first set; set, tested and called like the std::function types they hold.
  TOnDemandEvent<TOnStatementTableEvent> OnStatementTable;
  TOnDemandEvent<TOnStatementFieldEvent> OnStatementField;
  TOnDemandEvent<TOnObjectTokenEvent> OnFieldToken;
  TOnDemandEvent<TOnObjectTokenEvent> OnTableToken;
  TOnDemandEvent<TOnParserTokenEvent> OnParserToken;
  TOnDemandEvent<TOnParserTokenErrorEvent> OnParserTokenError;
  TOnDemandEvent<TOnBindVarEvent> OnBindVar;
  TOnDemandEvent<TOnSqlVarEvent> OnSqlVar;

  // Writes DescSqlText; every concrete statement class says what it is.
  virtual void BuildDescSqlText() = 0;
  // The source text without the ";" that ends it.
  virtual void GetTextWithoutTerminator(std::u16string& Text);
  // The texts of all source tokens but the end-of-input token.
  virtual void GetSourceText(std::u16string& Text);
  // 0 success; the error count after syntax errors; -1 with nothing to parse or after an
  // exception.
  virtual int32_t Parse();
  // Forgets the previous analysis.
  virtual void Reset();
  // Builds the model from RootNode: 0 success, -1 failure. Base: Reset, 0.
  virtual int32_t Analyze();
  // Frees the parse tree, what the analysis built on it and the parsers, once the statement
  // has been printed: a script's trees need not all live at once. The statement keeps its
  // tokens, variables and errors and reads as not analysed; a new parse builds the tree
  // again.
  void ReleaseTree();
  // Makes the parsers the statement lacks (after construction or ReleaseTree), with the
  // parser events set on the statement so far.
  void EnsureParsers();
  // Analyze, remembering which components it makes so that ReleaseTree can free them.
  int32_t RunAnalysis();

  int32_t DoParse() { return Parse(); }
  int32_t ParseAndAnalyze(bool OnlyAnalyze);
  int32_t DoParseAndAnalyze() { return ParseAndAnalyze(false); }
  TLz_Node* GetRootNode() const noexcept { return RootNode; }
  void SetSqlText(const std::u16string& Text);

  std::u16string GetSqlText();
  // Every source token once: solid tokens in the case options, blanks, line breaks and
  // comments as written.
  std::u16string GetTextWithoutComments();
  std::u16string GetDescSqlText();
  std::u16string GetWhereText();
  std::u16string GetWherePrettyText();
  // The source text as written, collected by the text visitor; empty until analysed.
  virtual void GetText(std::u16string& Text);
  // The formatted statement as host-language code (kinds 0 to 9) or HTML (kind 10); false
  // when Text holds the error text instead.
  bool ToProgramText(uint8_t Kind, const std::u16string& VarName, std::u16string& Text);
  bool ToPhp(const std::u16string& VarName, std::u16string& Text);
  bool ToJava(const std::u16string& VarName, std::u16string& Text);
  bool ToJavaSbf(const std::u16string& VarName, std::u16string& Text);
  bool ToVb(const std::u16string& VarName, std::u16string& Text);
  bool ToVc(const std::u16string& VarName, std::u16string& Text);
  bool ToCsharp(const std::u16string& VarName, std::u16string& Text);
  bool ToCsharpSbd(const std::u16string& VarName, std::u16string& Text);
  bool ToDelphi(const std::u16string& VarName, std::u16string& Text);
  bool ToProc(const std::u16string& VarName, std::u16string& Text);
  bool ToProcobol(const std::u16string& VarName, std::u16string& Text);
  bool ToHtml(const std::u16string& VarName, std::u16string& Text);

  // Analysis support for subclasses.
  virtual void BindFieldsInExpr(TLz_Node* Expr);
  // Fills Fields with the texts of the column references in Expr; nothing without a list.
  virtual void GetFieldsInExpr(TLzVisitedAbs* Expr, TWideStrings* Fields);
  // Appends every table, column and function the statement names to DBObjects, then sorts
  // it by kind.
  virtual void InspectDBObjects();
  // One expression field per item of List (an INSERT's column list), bound and appended
  // to FieldList.
  void AddFieldsFromTargetList(TLz_List* List);
  // A table from a raw table reference, appended to TableList; none for any other node.
  TLzTable* AddTableFromTableRef(TLz_Node* Node);

  // The handler of both parsers' syntax errors; always true.
  bool ParserError(uint8_t ErrorType, const std::u16string& Hint, const std::u16string& TokenText,
                   int32_t Line, int32_t Column);
  // Number of the entry to fill next; at the cap the last entry is reused.
  int32_t AddError();
  // A message entry: no token, line 0, column 0, styMessage, and the hint.
  int32_t AddMessageError(const std::u16string& Hint);
  int32_t GetErrorCount() const noexcept { return ErrorCount; }
  void GetErrorText(std::u16string& Text) const;
  void CopyStatementErrors(const TCustomSqlStatement* Source);

  // WhereHolder is the WHERE keyword holder the condition came from, when there is one.
  void SetWhereClause(TLz_Node* Expr, TLz_Node* WhereHolder = nullptr);
  void SetParentStatement(TCustomSqlStatement* Statement) noexcept { ParentStatement = Statement; }

  void SetOnParserToken(TOnParserTokenEvent Handler);
  void SetOnParserTokenError(TOnParserTokenErrorEvent Handler);
  void SetOnBindVar(TOnBindVarEvent Handler);
  void SetOnSqlVar(TOnSqlVarEvent Handler);
  void SetOnStatementField(TOnStatementFieldEvent Handler) { OnStatementField = std::move(Handler); }
  void SetOnStatementTable(TOnStatementTableEvent Handler) { OnStatementTable = std::move(Handler); }
  void SetOnFieldToken(TOnObjectTokenEvent Handler) { OnFieldToken = std::move(Handler); }
  void SetOnTableToken(TOnObjectTokenEvent Handler) { OnTableToken = std::move(Handler); }
  void SetOwnerParser(TComponent* Facade) noexcept { OwnerParser = Facade; }

  // Walks the solid source tokens that are not ";", then the inner terminator.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The description text.
  void AsText(std::u16string& Text) override;
  void SetText(const std::u16string& Text) override { SetSqlText(Text); }

protected:
  // The last step of ReleaseTree: frees the lists Reset emptied, which the next use makes
  // again. A subclass frees its own and calls this.
  virtual void FreeEmptiedLists();

private:
  // The component count before the first analysis since construction or ReleaseTree; the
  // components from here on are the analysis's objects. -1 while none ran.
  int32_t analysisMark_ = -1;
  // Owns the tokens that Parse makes from SqlText; they live as long as the statement,
  // because recorded variable values keep pointing at them.
  TOnDemand<TComponent, nullptr> ownTokenOwner_;
};

}  // namespace qs
