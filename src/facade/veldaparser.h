// The facade through which a caller drives the library: one object per request and dialect.
// It reads the input (text or file), tokenizes it, cuts it into statements (for MSSQL the
// grammar does that while it parses the whole batch), has every statement parsed and
// printed, delivers the formatted text (to a string list or a file) and collects every
// failure of the request as an entry of its error list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lexer/lzlexlib.h"
#include "nodes/lzhelpers.h"
#include "parse/lzyacclib.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/sqlstatement_substvar.h"
#include "text/widestrings.h"

namespace qs {

class TCustomSqlStatement;
class TLzCustomLexer;
class _TMssqlStmt;
class TLzParserFactory;
class TLzStatementList;
class TMemoryStream;
class TSourceToken;
class TSourceTokenList;
class TTntStringList;
class TWideStrings;

using TOnTokenlizerTokenEvent = std::function<void(TComponent* Sender, TSourceToken* Token)>;
using TOnTokenlizerTokenErrorEvent = std::function<void(TComponent* Sender, TSourceToken* Token)>;

// True when the whole text, upper-cased, is one of the SQL*Plus command words.
bool IsSqlplusCommand(std::u16string_view Text);

// The line ends of a file that formatted lines are written to, in the style Style: every
// writer of such a file takes them from here.
class TFileLineEnds {
public:
  TFileLineEnds(TDbVendor Dialect, const TTntStringList& Lines, TLineBreakStyle Style);
  // What follows line I of Lines: the style's line break; a lone CR where the line ended in one
  // (text kept as written: the character it was); nothing after a last line cut without a line
  // end. MySQL ends a line comment at a line feed only, so in a lone-CR style a line that ends
  // in one gets CR LF, which holds the line feed and still reads as one line end.
  std::u16string_view After(int32_t I) const;

private:
  const TTntStringList& lines_;
  std::u16string_view break_;
  // Per line, whether it ends in a line comment that needs a line feed; empty when none can.
  std::vector<bool> commentEnds_;
};

class TCustomVeldaParser : public TComponent {
public:
  explicit TCustomVeldaParser(TDbVendor ADbVendor);
  ~TCustomVeldaParser() override;
  const char16_t* ClassName() const noexcept override { return u"TCustomVeldaParser"; }

  std::u16string Sqlfilename;
  const std::unique_ptr<TTntStringList> SqlText;
  std::u16string FormattedSqlfilename;
  const std::unique_ptr<TTntStringList> FormattedSqlText;
  int32_t ErrorCount = 0;
  TSyntaxErrorArray SyntaxErrors;
  const TDbVendor DbVendor;
  const std::unique_ptr<TLzParserFactory> ParserFactory;
  std::unique_ptr<TLzCustomParser> Parser;  // none while the dialect has no grammar
  std::unique_ptr<TLzCustomLexer> Lexer;
  const std::unique_ptr<TMemoryStream> InputStream;
  const std::unique_ptr<TMemoryStream> EchoStream;
  const std::unique_ptr<TMemoryStream> AuxStream;
  bool CheckSyntaxOnly = false;
  // Owns its statements for every dialect but MSSQL, whose statements belong to the parse
  // nodes that made them (or, once printed while the batch parses, to the facade).
  std::unique_ptr<TLzStatementList> SqlStatements;
  TOnSubstitutionVarEvent OnSubstitutionVar;
  bool SqlplusEnabled = false;
  bool SubstitutionEnabled = false;
  TOnTokenlizerTokenEvent OnTokenlizerToken;
  TOnGetRawSqlStatementEvent OnGetRawSqlStatement;
  TOnParserTokenEvent OnParserToken;
  TOnParserTokenErrorEvent OnParserTokenError;
  TOnBindVarEvent OnBindVar;
  std::u16string VersionId;
  std::u16string VersionMsg;
  TOnTokenlizerTokenErrorEvent OnTokenlizerTokenError;
  TOnStatementFieldEvent OnStatementField;
  TOnStatementTableEvent OnStatementTable;
  // Handed to every statement; nothing assigns them.
  TOnObjectTokenEvent OnFieldToken;
  TOnObjectTokenEvent OnTableToken;
  TOnSqlVarEvent OnSqlVar;
  bool OutputUnicode = false;
  uint32_t OutputCodePage = 0;
  // The line-break style of the input file (CR LF for text given as lines): the output
  // file takes it, so that a line break inside a literal comes back as written.
  TLineBreakStyle SourceLineBreak = lbsCrLf;
  // Index in SourceTokens of the first token not yet given to an MSSQL statement.
  int32_t MssqlCursor = 0;
  bool FormatWhileParsing = false;
  std::u16string CollectedText;
  // Every token of the input in source order; it owns them.
  std::unique_ptr<TSourceTokenList> SourceTokens;

  // Empties the input stream; nothing in the library calls it.
  virtual void ClearInput();

  // 0: read, tokenized and split without errors; > 0: errors while splitting (MSSQL: the
  // batch parse's errors, else its result); -n: the input was not readable (n entries);
  // -1: an exception ended tokenizing or splitting.
  int32_t Parse();
  // The error count at the end; 0 is success.
  int32_t PrettyPrint();
  int32_t CheckSyntax();
  // 0 when FormattedSqlText holds the input's tokens; -1 otherwise, with Msg naming the
  // first input token without a match or the last surplus output token.
  int32_t VerifyFormatted(std::u16string& Msg);
  void GetErrorText(std::u16string& Text) const;
  void GetStatementsText(std::u16string& Text);
  // Appends the tokens of AText to ATokens; the tokens are components of AParser. No event
  // fires and no SQL*Plus line is recognised.
  void ParseStrToTokenList(TLzCustomParser* AParser, const std::u16string& AText,
                           bool ANoParserEvent, TSourceTokenList& ATokens);
  // A parser-token handler: "table" right after "from" is read as an identifier (in
  // Oracle not when "(" follows, which opens a table-collection expression).
  void HandleTableAfterFrom(TComponent* Sender, TSourceToken*& Token, int32_t ADbVendor);

  // Reading FormattedSqlText: in check-syntax-only mode the one notice line.
  TTntStringList& GetFormattedSqlText();

  // The error array.
  int32_t AddError();
  // A message entry: the entry is cleared, then gets the hint.
  int32_t AddMessageError(const std::u16string& Hint);
  // The parser's syntax-error handler; also records printer exceptions. Always true.
  bool ParserError(uint8_t ErrorType, const std::u16string& Hint, const std::u16string& TokenText,
                   int32_t Line, int32_t Column);
  void CopyStatementErrors(const TCustomSqlStatement* Statement);

  // Stages of a request.
  int32_t ReadInput();
  void Tokenize();
  TSourceToken* NextToken();
  void TokenizeOracle();
  void TokenizePlain();
  bool IsSqlplusCmd(std::u16string_view Text) const;
  // Line numbers (1-based) of the lines of Lines whose line break stands between two
  // tokens, as the dialect's tokenizer reads them.
  std::set<int32_t> JoinableLineEnds(const TTntStringList& Lines) const;
  // The style of most line breaks of Lines that stand between tokens, as the dialect's
  // tokenizer reads them; Whole, the style of the whole text, when none does.
  TLineBreakStyle LayoutLineBreakStyle(const TTntStringList& Lines, TLineBreakStyle Whole) const;
  // Writes each line comment of Lines as the block comment the compact modes print it as.
  void WrapLineComments(TTntStringList& Lines) const;
  int32_t SplitRawStatements();
  TCustomSqlStatement* NewPlsqlStatement(TSourceToken* Token, int32_t Index);
  TCustomSqlStatement* NewSqlStatement(TSourceToken* Token, int32_t Index, TDbVendor ADbVendor);
  void AddStatement(std::unique_ptr<TCustomSqlStatement> Statement);
  int32_t ParseMssqlBatch();
  void DoMssqlStatement(TComponent* Sender, TLz_Node* Node);
  int32_t PrettyPrintStatements();
  int32_t PrettyPrintMssql();
  void PrettyPrintMssqlStatement(TCustomSqlStatement* Statement);
  void GetLeadingText(std::u16string& Text) const;
  // 0 delivered, 1 failed (the failure is also an error entry). The text is taken over
  // as the lines' storage, so a caller done with it moves it in.
  int32_t WriteFormattedSql(std::u16string Text);
  // Writes the lines FormattedSqlText holds to FormattedSqlfilename as WriteFormattedSql
  // writes a text, a literal's own line breaks kept as they are; 0 written, 1 failed.
  int32_t WriteFormattedLines();
  // The line ends of Lines, formatted text of this request, written to a file in its source's
  // style (SourceLineBreak).
  TFileLineEnds FileLineEnds(const TTntStringList& Lines) const;

private:
  // A statement's tokens in SourceTokens, first and last position; -1 for none.
  struct TokenRange {
    int32_t First, Last;
  };
  static TokenRange RangeOf(const TCustomSqlStatement* Statement);
  // When the grammar read several statements in the tokens of the statement at Index (a
  // dialect that needs no ";" between them), that statement keeps the first, and each
  // further one that a statement class takes becomes a statement of its own right after
  // it; tokens of one that none takes stay outside every statement. Ranges follows the
  // statement list. True when the statement was cut (and must be parsed again).
  bool SplitJoinedStatements(int32_t Index, std::vector<TokenRange>& Ranges);
  // Hands the facade's events and itself to a statement it made or received.
  void HandEventsTo(TCustomSqlStatement* Statement, bool AllEvents);
  // The statement's formatted text (or its source text when it cannot be printed), its
  // terminator included, appended to Out. Fold: whether the folding compact mode may join
  // its lines.
  void AppendStatementText(TCustomSqlStatement* Statement, std::u16string& Out, bool Fold = true);
  // Whether the MSSQL statement being reported holds a part the grammar rejected (kept to
  // the end of its line).
  bool MssqlStatementHoldsKeptPart() const;
  // Raw texts of the tokens First..Last of SourceTokens.
  std::u16string RangeText(int32_t First, int32_t Last) const;
  // Whether the tokens from First on (taken by no statement, or an MSSQL statement's) stay on
  // the line of the statement before them: they stood there, and their first word opens a
  // SQL*Plus command line (or is a "/" that ends a unit) where it starts a line after a ";",
  // or is a go that would end a batch there.
  bool StaysOnStatementLine(int32_t First) const;
  int32_t LeadingTokenCount() const;
  // The tools that run Transact-SQL scripts take a line whose first word is go for a batch end,
  // and refuse it unless it is a GO line: in Text, the formatted text of S, a line that the
  // layout starts with a name go joins the line before it.
  void KeepGoOffLineStarts(const TCustomSqlStatement* S, std::u16string& Text) const;
  // Room to reserve for the formatted text of the last input read.
  size_t OutputEstimate() const noexcept { return inputUnits_ * 2 + 4096; }
  // Line breaks inside strings, quoted identifiers and block comments are the user's text:
  // while the statements are laid out they stand as two private marks, so that
  // re-indenting and folding leave them alone; the joined text gets them back.
  void ProtectLineBreaks();
  void RestoreProtectedTokens();
  // Cuts Text into Lines at its line breaks. Marked: the text holds the marks of protected
  // line breaks, which go back into their lines as the characters they stand for.
  void FillFormattedLines(TTntStringList& Lines, std::u16string&& Text, bool Marked) const;
  // Delivers Text to FormattedSqlText or the output file.
  int32_t DeliverFormatted(std::u16string Text, bool Marked);
  // Writes Lines to FormattedSqlfilename, with the notice when they differ from the input.
  void SaveFormattedLines(const TTntStringList& Lines);
  // Runs Deliver: 0 when it succeeds; when it raises, the message becomes the only line of
  // FormattedSqlText and an error entry, and the result is 1.
  int32_t Delivered(const std::function<void()>& Deliver);

  int32_t CheckSyntaxStatements();
  // Ends a request that ran out of memory: frees what it built and records the entry
  // "out of memory"; the error count.
  int32_t OutOfMemory();
  // Frees the tree of an MSSQL statement that has been printed while the batch parses.
  void ReleaseMssqlTree(_TMssqlStmt* Wrapper);

  // Whether the last ReadInput and Tokenize both succeeded: only then is there an input
  // whose text can be delivered.
  bool inputRead_ = false;
  // UTF-16 units of the last input read.
  size_t inputUnits_ = 0;
  // Tokens of the MSSQL batch that no statement takes (stray ";"), waiting to be written
  // at their place in front of the statement being formatted.
  std::vector<TSourceToken*> strayTokens_;
  // Set by the printing drivers: Parse protects the line breaks of the tokens it reads.
  bool protectBreaks_ = false;
  // The input ends inside a string, quoted name or comment: that token holds the input's
  // last line breaks, so nothing may follow it in the output (it would join the token
  // when the output is read again).
  const TSourceToken* openAtEnd_ = nullptr;
  // Line breaks the lexer delivered inside an open name (MySQL backquotes): the name's token
  // that follows gets them back at their places.
  TLzHeldBreaks heldBreaks_;
  // Removes the blanks and line breaks the layout put after such a last token.
  void TrimAfterOpenLiteral(std::u16string& Text) const;
  // For each line feed of the input stream in turn, the TLineEnd the input had there; empty
  // when every line ended in CR LF.
  std::vector<uint8_t> streamLineEnds_;
  // Per line of the input stream, 1 where the input ended it in a lone CR; empty when none
  // did. The lexer reads it (LoneCrLineEnds).
  std::vector<uint8_t> loneCrLines_;
  // Line feeds of the stream the tokens read so far hold.
  size_t streamBreak_ = 0;
  void NoteStreamLineEnds();
  // Gives a literal or comment token the line breaks the input had where the stream has CR LF.
  void RestoreLineEnds(TSourceToken& Token);
  // Whether Before is a MySQL line comment: the lone CRs of the line breaks right after it, up
  // to the first line feed, are then its text (the lexer gives them to a line-break token).
  bool EndsInMysqlLineComment(const TSourceToken* Before) const;
  // A file's line-break tokens that hold a break of another style than the file's, with the
  // breaks the file had there. Formatted text lays out its own line breaks; text kept as
  // written gets these back, so that a kept statement keeps its bytes.
  std::unordered_map<const TSourceToken*, std::u16string> ownBreaks_;
  bool inputIsFile_ = false;
  // Under removelinebreakbeforeparse, each place of the joined text where it left out a line
  // end of the input: the line of the joined text and the unit in it, how many units the
  // joining put there (a blank, or none) and where joinedOriginal_ holds the text the input
  // had there.
  struct TJoinedEnd {
    int32_t Line, Column, Inserted;
    uint32_t From, Length;
  };
  std::vector<TJoinedEnd> joinedEnds_;
  std::u16string joinedOriginal_;
  // Notes that Joined, the text being joined, left out the line end End and the blanks
  // Dropped after it at At; Inserted: the units from At to its end stand for them.
  void NoteJoinedEnd(const std::u16string& Joined, size_t At, bool Inserted, std::u16string_view End,
                     std::u16string_view Dropped);
  // Where the tokens read so far end in the joined text, and the next of joinedEnds_ to place.
  int32_t readLine_ = 0, readColumn_ = 0;
  bool readCr_ = false;
  size_t nextJoinedEnd_ = 0;
  size_t notedLineFrom_ = 0, notedLineStart_ = 0;
  int32_t notedLine_ = 0;
  // The blanks that hold joined line ends, in the order read: their place in SourceTokens and
  // in the joined text, and the places of joinedEnds_ they hold. Text kept as written gets the
  // input's text back there, so that a statement that fails stands over its own lines.
  struct TJoinedToken {
    const TSourceToken* Token;
    int32_t Pos, Line, Column;
    uint32_t First, Count;
    bool Cr;  // the token before ended in a CR
  };
  std::vector<TJoinedToken> joinedTokens_;
  // Notes where the token just read stands, and marks it when it holds joined line ends
  // (JoinedLineEnd).
  void PlaceJoinedEnds(TSourceToken& Token);
  // The text of the blanks Held as the input had it.
  std::u16string JoinedTextOf(const TJoinedToken& Held) const;
  // For one printing run, the line-break tokens of the text about to be kept as written (the
  // tokens First..Last of SourceTokens, or a statement's) hold marks for the breaks the
  // output's style would change.
  void KeepBreaksAsWritten(int32_t First, int32_t Last);
  void KeepBreaksAsWritten(const TCustomSqlStatement* Statement);
  void KeepBreaksOf(TSourceToken* Token);
  // Whether Text ends in a line break that stands as a mark.
  bool EndsInMark(std::u16string_view Text) const noexcept;
  // Nodes of the batch parser below this index belong to statements reported earlier.
  int32_t mssqlNodeMark_ = 0;
  // MSSQL statements printed while the batch parses: their parse nodes, the wrapper that
  // owned them included, are freed then, so the facade keeps them until the batch's nodes
  // go.
  std::vector<std::unique_ptr<TCustomSqlStatement>> printedMssqlStatements_;
  // Frees the batch parser's nodes and the statements printed from them.
  void ClearMssqlNodes();
  char16_t crMark_ = 0;
  char16_t lfMark_ = 0;
  // Written after a kept statement in folded output (TKeptLineEndScope); 0 when no unit is
  // free or the output is not folded.
  char16_t keptEndMark_ = 0;
  char16_t keptCrMark_ = 0;
  // Some token holds a line break that no mark stands for: a raw line break in the text
  // being printed may then be a literal's.
  bool breaksUnmarked_ = false;
  // Tokens whose text holds the marks, with their own text.
  std::vector<std::pair<TSourceToken*, std::u16string>> protectedTokens_;
};

class TVeldaParser : public TCustomVeldaParser {
public:
  using TCustomVeldaParser::TCustomVeldaParser;
  const char16_t* ClassName() const noexcept override { return u"TVeldaParser"; }

  // The published properties that do more than store a value.
  void SetSqlText(const TWideStrings& Lines);
  void SetFormattedSqlText(const TWideStrings& Lines);
  int32_t GetErrorCount() const noexcept { return ErrorCount; }
};

// Starts the statement model and the printers and plugs the facade into the seams the
// statement model left for it (tokenizing a statement's own text, the expression probe,
// the HTML output's re-read). Every facade calls it when it is made; it acts once.
void InitFacade();

}  // namespace qs
