// The facade: construction, the error list, reading and tokenizing the input, and the
// seams the statement model reaches the facade through.
#include "facade/veldaparser.h"

#include "facade/veldaparser_internal.h"

#include <algorithm>
#include <array>
#include <functional>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <new>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "lexer/lzlexlib.h"
#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/parserfactory.h"
#include "printer/printers.h"
#include "rtl/exceptions.h"
#include "rtl/memorystream.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_progtext.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_simple.h"
#include "statementstructure/statementmodel.h"
#include "text/filenames.h"
#include "text/widestrings.h"

namespace qs {

namespace {

constexpr std::array<std::u16string_view, 77> SqlplusCommandWords = {
    u"ACC",       u"ACCEPT",    u"A",      u"APPEND",   u"ATTRIBUTE",  u"BRE",      u"BREAK",
    u"BTI",       u"BTITLE",    u"C",      u"CHANGE",   u"CL",         u"CLEAR",    u"COL",
    u"COLUMN",    u"COMP",      u"COMPUTE", u"CONN",    u"CONNECT",    u"COPY",     u"DEF",
    u"DEFINE",    u"DEL",       u"DESC",   u"DESCRIBE", u"DISC",       u"DISCONNECT", u"ED",
    u"EDIT",      u"EXEC",      u"EXECUTE", u"EXIT",    u"QUIT",       u"GET",      u"HELP",
    u"HO",        u"HOST",      u"I",      u"INPUT",    u"L",          u"LIST",     u"PASSW",
    u"PASSWORD",  u"PAU",       u"PAUSE",  u"PRI",      u"PRINT",      u"PROMPT",   u"REM",
    u"REMARK",    u"REPF",      u"REPFOOTER", u"REPH",  u"REPHEADER",  u"R",        u"RUN",
    u"SAV",       u"SAVE",      u"SET",    u"SHO",      u"SHOW",       u"SPO",      u"SPOOL",
    u"STA",       u"START",     u"STORE",  u"TIMI",     u"TIMING",     u"TTI",      u"TTITLE",
    u"UNDEF",     u"UNDEFINE",  u"VAR",    u"VARIABLE", u"WHENEVER",   u"@",        u"@@"};

// Three memory streams and a lexer for one text, as the facade sets up its own.
struct LexerRun {
  std::unique_ptr<TLzCustomLexer> Lexer;
  TMemoryStream In, Echo, Aux;
  std::vector<uint8_t> LoneCr;

  // InPlace: Lines stay unchanged while the lexer runs.
  LexerRun(const TLzParserFactory& Factory, const TTntStringList& Lines, bool InPlace)
      : Lexer(Factory.CreateLexer()) {
    if (!Lexer) throw Exception(u"No lexer for this dialect");
    // The formatted text is usually stored as its stream already: read in place, not copied.
    const std::u16string_view image = InPlace ? Lines.StreamImage() : std::u16string_view();
    if (!image.empty()) In.ViewBytes(image.data(), image.size() * sizeof(char16_t));
    else const_cast<TTntStringList&>(Lines).SaveToStream(In);
    In.SetPosition(0);
    // The stream ends every line in CR LF: a comment that only a line feed ends reads on
    // past the lone CRs of the lines.
    LoneCr = Lines.LoneCrLines();
    if (!LoneCr.empty()) Lexer->LoneCrLineEnds = &LoneCr;
    Lexer->InputStream = &In;
    Lexer->EchoStream = &Echo;
    Lexer->AuxStream = &Aux;
    Lexer->Reset();
  }
};

// Tokenizes Text as one line with a fresh lexer of the dialect; the tokens are components
// of Owner and are appended to Tokens. Raises what the lexer raises.
void TokenizeOneText(TDbVendor DbVendor, TComponent* Owner, const std::u16string& Text,
                     bool NoParserEvent, TSourceTokenList& Tokens) {
  if (Text.empty()) return;
  TLzParserFactory factory(DbVendor);
  TTntStringList lines;
  lines.Add(Text);
  LexerRun run(factory, lines, true);
  Tokens.CurPos = -1;
  for (;;) {
    TSourceToken* token = NewSourceToken(Owner, u"", ttUnknown, 0, 0, -1, -1);
    int32_t code;
    try {
      code = run.Lexer->GetToken(*token);
    } catch (...) {
      delete token;
      throw;
    }
    if (code == 0) {
      delete token;
      break;
    }
    token->TokenCode = code;
    token->NoParserEvent = NoParserEvent ? 1 : 0;
    token->Status = 0;
    Tokens.Add(token);
    ++Tokens.CurPos;
    token->OwnerList = &Tokens;
    token->PosInList = Tokens.CurPos;
  }
  if (ReadsTransactSql(DbVendor)) TLzParserMssqlSql::MarkGoLines(Tokens);
}

}  // namespace

bool IsSqlplusCommand(std::u16string_view Text) {
  // Asked at every statement start: plain ASCII text, the usual case, is folded in place.
  // Other text goes through the full case mapping, which may turn a letter into ASCII.
  constexpr size_t kLongestWord = 10;
  static_assert(std::ranges::all_of(SqlplusCommandWords,
                                     [](std::u16string_view W) { return W.size() <= kLongestWord; }));
  char16_t upper[kLongestWord] = {};
  bool ascii = true;
  for (size_t i = 0; i < Text.size() && ascii; ++i) {
    const char16_t c = Text[i];
    if (c >= 0x80) ascii = false;
    else if (i < kLongestWord) upper[i] = c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
  }
  if (!ascii) {
    const std::u16string folded = LzUpperCase(Text);
    for (std::u16string_view word : SqlplusCommandWords)
      if (folded == word) return true;
    return false;
  }
  if (Text.size() > kLongestWord) return false;
  const std::u16string_view text(upper, Text.size());
  for (std::u16string_view word : SqlplusCommandWords)
    if (text == word) return true;
  return false;
}

// ---------------------------------------------------------------------------------
// Construction

TCustomVeldaParser::TCustomVeldaParser(TDbVendor ADbVendor)
    : TComponent(nullptr),
      SqlText(std::make_unique<TTntStringList>()),
      FormattedSqlText(std::make_unique<TTntStringList>()),
      DbVendor(ADbVendor),
      ParserFactory(std::make_unique<TLzParserFactory>(ADbVendor)),
      InputStream(std::make_unique<TMemoryStream>()),
      EchoStream(std::make_unique<TMemoryStream>()),
      AuxStream(std::make_unique<TMemoryStream>()) {
  InitFacade();
  SqlText->BreakAtLineSeparator = false;
  FormattedSqlText->BreakAtLineSeparator = false;
  VersionId = u"1.4.3";
  VersionMsg = u"Velda parser ver" + VersionId + u" for Oracle,MSSQL,MySQL,Access";
  SqlplusEnabled = ADbVendor == dbvOracle;
  SubstitutionEnabled = ADbVendor == dbvOracle;
  Lexer = ParserFactory->CreateLexer();
  if (Lexer) Lexer->QuestionMarkIdent = 1;
  Parser = ParserFactory->CreateSqlParser();
  SqlStatements = std::make_unique<TLzStatementList>(ADbVendor != dbvMssql);
  SourceTokens = std::make_unique<TSourceTokenList>(true);
  OutputCodePage = LzDefaultCodePage();
}

TCustomVeldaParser::~TCustomVeldaParser() {
  SqlStatements.reset();
  // The parser goes before the token list: it takes its end tokens out of that list, and
  // its nodes (with the MSSQL statements) refer to the list's tokens.
  printedMssqlStatements_.clear();
  Parser.reset();
  SourceTokens.reset();
  Lexer.reset();
}

void TCustomVeldaParser::ClearInput() { InputStream->Clear(); }

// ---------------------------------------------------------------------------------
// The error list

int32_t TCustomVeldaParser::AddError() {
  if (ErrorCount < TSyntaxErrorArray::High) ++ErrorCount;
  return ErrorCount;
}

int32_t TCustomVeldaParser::AddMessageError(const std::u16string& Hint) {
  const int32_t n = AddError();
  TSyntaxError& e = SyntaxErrors[n];
  e = TSyntaxError{};
  e.Hint = Hint;
  return n;
}

bool TCustomVeldaParser::ParserError(uint8_t ErrorType, const std::u16string& Hint,
                                     const std::u16string& TokenText, int32_t Line,
                                     int32_t Column) {
  TSyntaxError& e = SyntaxErrors[AddError()];
  e.TokenText = TokenText;
  e.Hint = Hint;
  e.ErrorType = static_cast<TSyntaxErrorType>(ErrorType);
  e.Line = Line;
  const int32_t column = Column - static_cast<int32_t>(TokenText.size());
  e.Column = column < 0 ? 0 : column;
  return true;
}

void TCustomVeldaParser::CopyStatementErrors(const TCustomSqlStatement* Statement) {
  if (!Statement) return;
  for (int32_t i = 1; i <= Statement->ErrorCount; ++i) SyntaxErrors[AddError()] = Statement->SyntaxErrors[i];
}

void TCustomVeldaParser::GetErrorText(std::u16string& Text) const {
  Text.clear();
  for (int32_t i = 1; i <= ErrorCount; ++i) {
    const TSyntaxError& e = SyntaxErrors[i];
    if (e.ErrorType == styPrettyPrint || e.ErrorType == styPrettyPrint2) {
      Text += u"pretty print error(" + e.Hint + u")";
    } else {
      Text += e.TokenText + u"(" + facade_detail::Num(e.Line) + u"," +
              facade_detail::Num(e.Column) + u")" + u" expected token:" + e.Hint;
    }
    if (i < ErrorCount) Text += CrLf;
  }
}

TTntStringList& TCustomVeldaParser::GetFormattedSqlText() {
  if (CheckSyntaxOnly) {
    FormattedSqlText->Clear();
    FormattedSqlText->Add(u"Current status is check syntax only,no formatted sql outputted!");
  }
  return *FormattedSqlText;
}

// ---------------------------------------------------------------------------------
// Reading and tokenizing

int32_t TCustomVeldaParser::Parse() {
  ErrorCount = 0;
  inputRead_ = false;
  const int32_t r = ReadInput();
  if (r != 0) return -r;
  try {
    Tokenize();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    AddMessageError(u"Tokenlizer error: " + e.Message());
    return -1;
  } catch (const std::exception& e) {
    AddMessageError(u"Tokenlizer error: " + facade_detail::WhatText(e));
    return -1;
  }
  inputRead_ = true;
  // Every token has its own text now: the stream's copy of the input is given back
  // rather than held to the end of the request.
  *InputStream = TMemoryStream();
  if (protectBreaks_) ProtectLineBreaks();
  // The batch parse formats each statement as it goes.
  if (FormatWhileParsing) CollectedText.reserve(OutputEstimate());
  try {
    return DbVendor == dbvMssql ? ParseMssqlBatch() : SplitRawStatements();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    AddMessageError(u"Fatal error(123):" + e.Message());
  } catch (const std::exception& e) {
    AddMessageError(u"Fatal error(123):" + facade_detail::WhatText(e));
  }
  return -1;
}

int32_t TCustomVeldaParser::ReadInput() {
  InputStream->Clear();
  SqlStatements->Clear();
  SourceLineBreak = lbsCrLf;
  ownBreaks_.clear();
  joinedEnds_.clear();
  joinedOriginal_.clear();
  joinedTokens_.clear();
  notedLineFrom_ = notedLineStart_ = 0;
  notedLine_ = 0;
  inputIsFile_ = !Sqlfilename.empty();
  if (!Sqlfilename.empty()) {
    std::error_code ec;
    bool exists = false;
    try {
      exists = std::filesystem::exists(WideToPath(Sqlfilename), ec);
    } catch (...) {
      exists = false;
    }
    if (!exists) {
      AddMessageError(Sqlfilename + u" does not exists!");
      return ErrorCount;
    }
    try {
      SqlText->LoadFromFile(Sqlfilename);
      SourceLineBreak = SqlText->DetectedLineBreak;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const Exception& e) {
      AddMessageError(e.Message());
      return ErrorCount;
    } catch (const std::exception& e) {
      AddMessageError(facade_detail::WhatText(e));
      return ErrorCount;
    }
  }

  // A line that holds line breaks of its own (a list filled line by line, or the formatted
  // text of an earlier request, whose lines keep a literal's breaks) is cut at them: every
  // stage after this one counts a line of the list as a line of the text.
  for (int32_t i = 0; i < SqlText->Count(); ++i) {
    if (SqlText->LineAt(i).find_first_of(u"\r\n") == std::u16string_view::npos) continue;
    SqlText->SetTextStr(SqlText->TextWithLineEnds());
    break;
  }

  if (OnSubstitutionVar && SubstitutionEnabled) {
    try {
      TSubStitutionVarProcess process;
      process.SetOnSubstitutionVar(OnSubstitutionVar);
      process.SetText(SqlText->TextWithLineEnds());
      process.Execute();
      SqlText->SetTextStr(process.Text);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const Exception& e) {
      AddMessageError(u"process substitution error: " + e.Message());
      return ErrorCount;
    } catch (const std::exception& e) {
      AddMessageError(u"process substitution error: " + facade_detail::WhatText(e));
      return ErrorCount;
    }
  }

  if (SqlText->Count() == 0) {
    AddMessageError(u"No sql statement!");
    return ErrorCount;
  }

  try {
    if (GlobalFmtOpt->trimquotedcharofeachLine) {
      for (int32_t i = 0; i < SqlText->Count(); ++i)
        SqlText->Put(i, TrimQuotedChar(SqlText->Get(i), GlobalFmtOpt->quotedcharofeachLine));
    }
    if (inputIsFile_) SourceLineBreak = LayoutLineBreakStyle(*SqlText, SourceLineBreak);
    // The compact modes print line comments as block comments, whose line ends the joining
    // takes; so they are wrapped first, one line too: it has nothing to join, but its output
    // ends in a line break, and the next run reads two lines.
    if (GlobalFmtOpt->removelinebreakbeforeparse &&
        (GlobalFmtOpt->compactmode == cpmugly || GlobalFmtOpt->compactmode == cpmpp))
      WrapLineComments(*SqlText);
    if (GlobalFmtOpt->removelinebreakbeforeparse && SqlText->Count() > 1) {
      // Lines are joined with one blank so that words on either side stay apart. Only a
      // line break between tokens goes: one inside a string, a quoted name or a block
      // comment is the user's text, and one that ends a line comment would let the
      // comment swallow the lines after it. A line holding a command that runs to its line
      // end keeps the breaks on both sides.
      const std::set<int32_t> joinable = JoinableLineEnds(*SqlText);
      auto layout = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; };
      std::u16string joined;
      const int32_t count = SqlText->Count();
      for (int32_t i = 0; i < count; ++i) {
        std::u16string line = SqlText->Get(i);
        // A line of blanks alone that a joined line break starts or ends is layout through
        // and through (no literal can start or end on it). Joined, its blanks would move the
        // next line's words right, or stand before a line break that stays.
        std::u16string dropped;
        if ((joinable.count(i) || joinable.count(i + 1)) &&
            line.find_first_not_of(u" \t") == std::u16string::npos)
          dropped = std::exchange(line, std::u16string());
        const size_t at = joined.size();
        // An empty line, or one after a kept break, needs no blank: it would only stand at
        // the end or the start of a line, and the next run would format it differently. Nor
        // do words that a blank already keeps apart: text kept as written would keep both,
        // and formatted output joined again would grow by one blank on every run. A kept
        // break is written as it stood: it may be a literal's.
        if (i > 0 && !joinable.count(i)) joined += LineEndText(SqlText->LineEnd(i - 1));
        else if (i > 0 && !line.empty() && !joined.empty() && !layout(joined.back()) &&
                 !layout(line.front()))
          joined += u' ';
        // Text kept as written gets back what the joining left out here.
        if (i > 0 && joinable.count(i))
          NoteJoinedEnd(joined, at, true, LineEndText(SqlText->LineEnd(i - 1)), dropped);
        else if (!dropped.empty())
          NoteJoinedEnd(joined, joined.size(), false, u"", dropped);
        joined += line;
      }
      // The input's own last line end stays too: a literal open at the end holds it.
      joined += LineEndText(SqlText->LineEnd(count - 1));
      SqlText->SetTextStr(std::move(joined));
    }
    SqlText->SaveToStream(*InputStream);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    AddMessageError(e.Message());
    return ErrorCount;
  } catch (const std::exception& e) {
    AddMessageError(facade_detail::WhatText(e));
    return ErrorCount;
  }

  if (!Lexer) {
    AddMessageError(u"No lexer for this dialect");
    return ErrorCount;
  }
  NoteStreamLineEnds();
  InputStream->SetPosition(0);
  Lexer->LoneCrLineEnds = loneCrLines_.empty() ? nullptr : &loneCrLines_;
  Lexer->InputStream = InputStream.get();
  Lexer->EchoStream = EchoStream.get();
  Lexer->AuxStream = AuxStream.get();
  Lexer->Reset();

  // The previous batch's nodes and statements refer to the tokens freed below.
  ClearMssqlNodes();
  if (Parser) Parser->CurrentToken = nullptr;
  RestoreProtectedTokens();
  // End tokens of an earlier parse belong to the parser, which frees them itself.
  for (int32_t i = SourceTokens->Count() - 1; i >= 0; --i)
    if (SourceTokens->Items(i)->GetOwner() != nullptr) SourceTokens->Extract(i);
  SourceTokens->Clear();
  SourceTokens->CurPos = -1;
  // SQL as people write it has fewer than one token for every two units (blanks and
  // punctuation included): with room for more than that, the list of a large script is not
  // copied while it fills, and the room no token takes is never touched.
  const int64_t units = InputStream->Size() / 2;
  inputUnits_ = static_cast<size_t>(units);
  SourceTokens->Reserve(static_cast<int32_t>(std::min<int64_t>(units / 8 * 5 + 256, INT32_MAX / 2)));
  strayTokens_.clear();
  openAtEnd_ = nullptr;
  heldBreaks_.Clear();
  readLine_ = readColumn_ = 0;
  readCr_ = false;
  nextJoinedEnd_ = 0;

  if (Parser) {
    Parser->TokenList = SourceTokens.get();
    Parser->TokenCursor = 0;
    Parser->OnSyntaxError = [this](uint8_t ErrorType, const std::u16string& Hint,
                                   const std::u16string& TokenText, int32_t Line,
                                   int32_t Column) {
      return ParserError(ErrorType, Hint, TokenText, Line, Column);
    };
  }
  return 0;
}

void TCustomVeldaParser::Tokenize() {
  // The token list has its room from the input's size (ReadInput).
  if (DbVendor == dbvOracle) TokenizeOracle();
  else TokenizePlain();
}

void TCustomVeldaParser::NoteStreamLineEnds() {
  streamLineEnds_.clear();
  streamBreak_ = 0;
  loneCrLines_ = SqlText->LoneCrLines();
  if (!SqlText->HasOwnLineEnds()) return;
  // The stream ends every line in CR LF (no line holds a break of its own by now); the table
  // says, for each of its line feeds in turn, what the input had there.
  const int32_t count = SqlText->Count();
  streamLineEnds_.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) streamLineEnds_.push_back(SqlText->LineEnd(i));
}

void TCustomVeldaParser::RestoreLineEnds(TSourceToken& Token) {
  const std::u16string_view text = Token.Text.view();
  size_t lf = text.find(u'\n');
  if (lf == std::u16string_view::npos) return;
  // Blanks and line breaks between tokens are layout, which the output writes its own way;
  // but text kept as written keeps a break of another style than the file's (ownBreaks_).
  if (Token.TokenType == ttNewline || Token.TokenType == ttWhitespace) {
    const std::u16string_view style = LineBreakText(SourceLineBreak);
    std::u16string own;
    bool other = false;
    size_t from = 0;
    for (; lf != std::u16string_view::npos; lf = text.find(u'\n', lf + 1)) {
      const uint8_t end = streamBreak_ < streamLineEnds_.size() ? streamLineEnds_[streamBreak_] : uint8_t{leCrLf};
      ++streamBreak_;
      const bool pair = lf > 0 && text[lf - 1] == u'\r';
      own.append(text.substr(from, lf - (pair ? 1 : 0) - from));
      const std::u16string_view written = pair ? LineEndText(static_cast<TLineEnd>(end)) : u"\n";
      own.append(written);
      other = other || written != style;
      from = lf + 1;
    }
    // The lone CRs after a MySQL line comment are its text: kept as written, also where they are
    // the file's style.
    const int32_t last = SourceTokens->Count() - 1;
    const bool commentCr = SourceLineBreak == lbsCr && !own.empty() && own[0] == u'\r' &&
                           (own.size() == 1 || own[1] != u'\n') && last >= 0 &&
                           EndsInMysqlLineComment(SourceTokens->Items(last));
    if ((other || commentCr) && inputIsFile_ && Token.TokenType == ttNewline) {
      own.append(text.substr(from));
      ownBreaks_.emplace(&Token, std::move(own));
    }
    return;
  }
  std::u16string fixed;
  size_t from = 0;
  for (; lf != std::u16string_view::npos; lf = text.find(u'\n', lf + 1)) {
    const uint8_t end = streamBreak_ < streamLineEnds_.size() ? streamLineEnds_[streamBreak_] : uint8_t{leCrLf};
    ++streamBreak_;
    if (end == leCrLf || lf == 0 || text[lf - 1] != u'\r') continue;
    fixed.append(text.substr(from, lf - 1 - from));
    fixed.append(LineEndText(static_cast<TLineEnd>(end)));
    from = lf + 1;
  }
  if (from == 0) return;
  fixed.append(text.substr(from));
  Token.Text = fixed;
}

bool TCustomVeldaParser::EndsInMysqlLineComment(const TSourceToken* Before) const {
  return DbVendor == dbvMysql && Before &&
         (Before->TokenCode == tkLineComment || Before->TokenType == ttLineComment);
}

void TCustomVeldaParser::NoteJoinedEnd(const std::u16string& Joined, size_t At, bool Inserted,
                                       std::u16string_view End, std::u16string_view Dropped) {
  // The joined text holds the line ends that stay: the line and unit of At count them.
  for (; notedLineFrom_ < At; ++notedLineFrom_) {
    const char16_t c = Joined[notedLineFrom_];
    if (c == u'\n' || (c == u'\r' && (notedLineFrom_ + 1 >= Joined.size() || Joined[notedLineFrom_ + 1] != u'\n'))) {
      ++notedLine_;
      notedLineStart_ = notedLineFrom_ + 1;
    }
  }
  const auto column = static_cast<int32_t>(At - notedLineStart_);
  const auto inserted = static_cast<int32_t>(Inserted ? Joined.size() - At : 0);
  const auto from = static_cast<uint32_t>(joinedOriginal_.size());
  for (std::u16string_view part : {End, Dropped})
    for (char16_t c : part) joinedOriginal_.push_back(c);
  const auto length = static_cast<uint32_t>(joinedOriginal_.size() - from);
  // Line ends joined one after another, with nothing between them, are one place.
  if (!joinedEnds_.empty() && joinedEnds_.back().Line == notedLine_ &&
      joinedEnds_.back().Column + joinedEnds_.back().Inserted == column) {
    joinedEnds_.back().Length += length;
    joinedEnds_.back().Inserted += inserted;
    return;
  }
  joinedEnds_.push_back({notedLine_, column, inserted, from, length});
}

void TCustomVeldaParser::PlaceJoinedEnds(TSourceToken& Token) {
  const std::u16string_view text = Token.Text.view();
  const TJoinedToken at{&Token, SourceTokens->CurPos + 1, readLine_, readColumn_, 0, 0, readCr_};
  // Every line of the stream ends in CR LF; a literal's line break may be a lone CR or LF
  // again by now. Each ends one line. Most tokens hold none: only units up to CR are looked at.
  const char16_t* units = text.data();
  size_t lineFrom = 0;
  bool broken = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = units[i];
    if (c > u'\r' || (c != u'\n' && c != u'\r')) continue;
    if (c == u'\n' && (i > 0 ? units[i - 1] == u'\r' : readCr_ && !broken)) {
      lineFrom = i + 1;  // the LF of a CR LF pair
      broken = true;
      continue;
    }
    ++readLine_;
    lineFrom = i + 1;
    broken = true;
  }
  if (!text.empty()) {
    readColumn_ = static_cast<int32_t>(text.size() - lineFrom) + (broken ? 0 : readColumn_);
    readCr_ = text.back() == u'\r';
  }
  auto before = [](int32_t LineA, int32_t ColumnA, int32_t LineB, int32_t ColumnB) {
    return LineA < LineB || (LineA == LineB && ColumnA < ColumnB);
  };
  const bool layout = Token.TokenType == ttWhitespace || Token.TokenType == ttNewline;
  TJoinedToken held = at;
  for (; nextJoinedEnd_ < joinedEnds_.size(); ++nextJoinedEnd_) {
    const TJoinedEnd& e = joinedEnds_[nextJoinedEnd_];
    if (before(readLine_, readColumn_, e.Line, e.Column + e.Inserted)) break;  // further on
    if (before(e.Line, e.Column, at.Line, at.Column)) continue;  // passed: no blank held it
    if (!layout) {
      // A place where a word ends may be where the blanks after it begin.
      if (e.Inserted == 0 && e.Line == readLine_ && e.Column == readColumn_) break;
      continue;
    }
    if (held.Count++ == 0) held.First = static_cast<uint32_t>(nextJoinedEnd_);
    const std::u16string_view original = std::u16string_view(joinedOriginal_).substr(e.From, e.Length);
    if (original.find_first_of(u"\r\n") != std::u16string_view::npos) Token.JoinedLineEnd = 1;
  }
  if (held.Count > 0) joinedTokens_.push_back(held);
}

std::u16string TCustomVeldaParser::JoinedTextOf(const TJoinedToken& Held) const {
  const std::u16string_view text = Held.Token->Text.view();
  // The unit of the token's text where the place at Line, Column is.
  auto offset = [&](int32_t Line, int32_t Column) {
    // A line feed first in the token may end the pair a CR began in the token before.
    size_t at = Held.Cr && !text.empty() && text[0] == u'\n' ? 1 : 0;
    for (int32_t line = Held.Line; line < Line && at < text.size(); ++at) {
      if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
      if (text[at] == u'\r' || text[at] == u'\n') ++line;
    }
    return std::min(at + static_cast<size_t>(Column - (Line == Held.Line ? Held.Column : 0)), text.size());
  };
  std::u16string asWritten;
  size_t from = 0;
  for (uint32_t k = Held.First; k < Held.First + Held.Count && k < joinedEnds_.size(); ++k) {
    const TJoinedEnd& e = joinedEnds_[k];
    const size_t at = std::max(offset(e.Line, e.Column), from);
    asWritten.append(text.substr(from, at - from));
    // The input's line ends are layout, which the output writes as CR LF.
    const std::u16string_view original = std::u16string_view(joinedOriginal_).substr(e.From, e.Length);
    for (size_t i = 0; i < original.size(); ++i) {
      const char16_t c = original[i];
      if (c == u'\r' && i + 1 < original.size() && original[i + 1] == u'\n') continue;
      if (c == u'\r' || c == u'\n') asWritten += CrLf;
      else asWritten += c;
    }
    from = std::min(at + static_cast<size_t>(e.Inserted), text.size());
  }
  asWritten.append(text.substr(from));
  return asWritten;
}

TSourceToken* TCustomVeldaParser::NextToken() {
  std::unique_ptr<TSourceToken> token;
  for (;;) {
    token.reset(new TSourceToken(nullptr));
    Lexer->OpenAtEnd = false;
    token->TokenCode = Lexer->GetToken(*token);
    if (token->TokenCode == 0) return nullptr;
    // A line break the lexer gives apart while a name is open (MySQL backquotes) is the
    // name's text and goes into the name's token. It is no token of its own: a line break
    // there would end the line of whatever stands before the name.
    if (!heldBreaks_.Hold(*Lexer, *token)) break;
  }
  if (Lexer->OpenAtEnd) openAtEnd_ = token.get();
  if (!heldBreaks_.Empty()) {
    // Built in a growing string: the token text is sized exactly.
    std::u16string text = token->Text.str();
    heldBreaks_.PutBack(text);
    token->Text = text;
  }
  // Literals and comments keep the line breaks the input had, which the stream wrote as CR LF.
  if (!streamLineEnds_.empty()) RestoreLineEnds(*token);
  if (nextJoinedEnd_ < joinedEnds_.size()) PlaceJoinedEnds(*token);
  if (OnTokenlizerToken) OnTokenlizerToken(this, token.get());
  token->OwnerList = SourceTokens.get();
  ++SourceTokens->CurPos;
  token->PosInList = SourceTokens->CurPos;
  return token.release();
}

void TCustomVeldaParser::TokenizePlain() {
  while (TSourceToken* token = NextToken()) SourceTokens->Add(token);
  if (ReadsTransactSql(DbVendor)) TLzParserMssqlSql::MarkGoLines(*SourceTokens);
}

namespace {

// The SQL*Plus line rules of the Oracle tokenizer, fed one token at a time.
struct SqlplusLineRules {
  bool InCommand = false, StatementStart = true, SlashPending = false;
  bool SemicolonSeen = false, DashSeen = false;
  // The line breaks taken last end a command line that ends in "-".
  bool DashedLineEnds = false;
  TSourceToken* SlashToken = nullptr;
  // The kind of the token taken before, ttUnknown before the first, and of the last one
  // that was not blanks.
  TLzTokenType PrevType = ttUnknown, PrevUnblankType = ttUnknown;

  // Where the statement splitter will stand at this token. Inside a PL/SQL unit no word
  // starts a command line: EXIT, SET TRANSACTION or a variable named I are the unit's own,
  // and its strings and quoted names may span lines. The splitter reads the finished list;
  // here the words that decide are taken as they come.
  enum class Place : uint8_t {
    Idle,         // between statements
    SkipLine,     // after a word no statement starts with, up to the line end
    Command,      // on a command line
    Statement,    // in a statement that ends at ";"
    Unit,         // in a PL/SQL unit, up to a terminating "/" or a "." alone on its line
    AfterCreate,  // CREATE read: a unit when a unit's word comes within three words
    AfterParen,   // "(" read: a query when SELECT is the first word after the "("s
  };
  Place At = Place::Idle;
  int CreateWords = 0;
  // Since the last "(" a line ended: a word after the run that is no SELECT starts afresh.
  bool ParenLineEnded = false;
  // A "." first on its line in a unit: it ends the unit when the line ends after it.
  bool PeriodPending = false;

  // The splitter's next step at T, a solid token that starts no command line.
  void Follow(const TSourceToken& T, bool LineStart) {
    switch (At) {
      case Place::AfterCreate:
        if (IsUnitAfterCreate(T.Text)) {
          At = Place::Unit;
        } else if (T.TokenType == ttSemicolon) {
          At = Place::Idle;
        } else if (++CreateWords >= 3) {
          At = Place::Statement;
        }
        return;
      case Place::AfterParen:
        if (T.Text == u"(") {
          ParenLineEnded = false;
          return;
        }
        if (LzLowerCase(T.Text) == u"select") {
          At = Place::Statement;
          return;
        }
        // The "(" started nothing: the rest of its line is passed over.
        if (!ParenLineEnded) {
          At = Place::SkipLine;
          return;
        }
        At = Place::Idle;
        break;
      case Place::Statement:
        if (T.TokenType == ttSemicolon) At = Place::Idle;
        return;
      case Place::Unit:
        if (T.TokenType == ttPeriod && LineStart) PeriodPending = true;
        return;
      case Place::Idle:
        break;
      case Place::SkipLine:
      case Place::Command:
        return;
    }
    switch (StatementStartOf(T, dbvOracle)) {
      case TStatementStart::None: At = Place::SkipLine; break;
      case TStatementStart::Unit: At = Place::Unit; break;
      case TStatementStart::Statement: At = Place::Statement; break;
      case TStatementStart::Create:
        At = Place::AfterCreate;
        CreateWords = 0;
        break;
      case TStatementStart::Paren:
        At = Place::AfterParen;
        ParenLineEnded = false;
        break;
    }
  }

  // SQL*Plus goes on with a command on the next line when its line ends in "-": a "-" of its
  // own, or the last character of a string or comment that the line end cut.
  static bool EndsInDash(std::u16string_view Text) {
    size_t end = Text.size();
    while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t')) --end;
    return end > 0 && Text[end - 1] == u'-';
  }

  // Whether a run of line breaks ends more than one line (a CR LF pair ends one).
  static bool HoldsEmptyLine(std::u16string_view Breaks) {
    int32_t lines = 0;
    for (size_t i = 0; i < Breaks.size(); ++i)
      if (Breaks[i] == u'\n' || (Breaks[i] == u'\r' && (i + 1 == Breaks.size() || Breaks[i + 1] != u'\n'))) ++lines;
    return lines > 1;
  }

  // The next token of the text. RecodeSlash: a terminating "/" gets the command code
  // (T must then live as long as the rules).
  template <class IsCommand>
  void Take(TSourceToken* T, TLzCustomLexer& Lexer, bool RecodeSlash, IsCommand isCommand) {
    const bool afterLineBreak = PrevType == ttNewline;
    const bool lineStart = PrevUnblankType == ttNewline;
    DashedLineEnds = false;
    PrevType = T->TokenType;
    if (T->TokenType != ttWhitespace) PrevUnblankType = T->TokenType;
    const int32_t code = T->TokenCode;
    if (code == tkBlockComment || code == tkLineComment || code == tkWhitespace) {
      // Blanks that stand for a line end the joining of lines left out end a line passed
      // over, as the splitter reads them.
      if (T->JoinedLineEnd && At == Place::SkipLine) At = Place::Idle;
      if (T->JoinedLineEnd && At == Place::AfterParen) ParenLineEnded = true;
      if (InCommand) {
        T->InSqlplusCmd = 1;
        // A line comment, or a comment the line end cut, may end the line in "-" too.
        if (code != tkWhitespace && EndsInDash(T->Text)) DashSeen = true;
      }
      if (code != tkWhitespace) PeriodPending = false;
      return;
    }
    if (code == tkNewline) {
      const bool commandLine = InCommand;
      DashedLineEnds = InCommand && DashSeen;
      if (InCommand) {
        InCommand = false;
        StatementStart = true;
        // The line after a "-" goes on with the command; an empty one ends it there.
        if (DashSeen && !HoldsEmptyLine(T->Text)) {
          InCommand = true;
          StatementStart = false;
          T->InSqlplusCmd = 1;
        }
      }
      // The next line goes on only when it ends in "-" itself.
      DashSeen = false;
      // A "." alone on its line ends a unit as a "/" does: a command may follow it.
      if (SemicolonSeen || PeriodPending) StatementStart = true;
      if (SlashPending) {
        StatementStart = true;
        if (RecodeSlash && SlashToken) SlashToken->TokenCode = tkSqlplusCmd;
      }
      // A terminating "/" or "." ends whatever was open; a line passed over or a command
      // line ends with its line.
      if (SlashPending || PeriodPending || At == Place::SkipLine || (commandLine && !InCommand))
        At = Place::Idle;
      PeriodPending = false;
      if (At == Place::AfterParen) ParenLineEnded = true;
      Lexer.LineMode = InCommand ? 1 : 0;
      return;
    }
    DashSeen = false;
    SemicolonSeen = false;
    SlashPending = false;
    PeriodPending = false;
    if (InCommand) {
      T->InSqlplusCmd = 1;
      DashSeen = EndsInDash(T->Text);
    } else {
      SemicolonSeen = T->TokenType == ttSemicolon;
      if (T->TokenType == ttSlash && (StatementStart || afterLineBreak)) {
        SlashToken = T;
        SlashPending = true;
      }
      if (StatementStart && At != Place::Unit && isCommand(T->Text)) {
        T->TokenCode = tkSqlplusCmd;
        InCommand = true;
        Lexer.LineMode = 1;
        At = Place::Command;
      } else {
        Follow(*T, lineStart);
      }
    }
    StatementStart = false;
  }
};

// Writes the line comment Text, which stands at the end of line First of Lines, as a block
// comment in place. A MySQL line comment runs on past lone CRs: its text then holds the CR LF
// of each (as the lexer read the lines) and takes the next lines whole. False where the lines
// do not hold it so; they are left as they stand.
bool WrapLineCommentInLines(TTntStringList& Lines, int32_t First, std::u16string_view Text) {
  std::vector<std::u16string_view> parts;
  for (size_t from = 0;;) {
    const size_t at = Text.find(u"\r\n", from);
    parts.push_back(Text.substr(from, at == std::u16string_view::npos ? std::u16string_view::npos : at - from));
    if (at == std::u16string_view::npos) break;
    from = at + 2;
  }
  const int32_t last = First + static_cast<int32_t>(parts.size()) - 1;
  if (Text.empty() || First < 0 || last >= Lines.Count()) return false;
  const std::u16string head = Lines.Get(First);
  if (!std::u16string_view(head).ends_with(parts[0])) return false;
  for (int32_t i = First; i < last; ++i)
    if (Lines.LineEnd(i) != leCr || (i > First && Lines.LineAt(i) != parts[static_cast<size_t>(i - First)]))
      return false;
  if (last > First && Lines.LineAt(last) != parts.back()) return false;
  const std::u16string close = u" */";
  Lines.Put(First, head.substr(0, head.size() - parts[0].size()) + u"/* " + LineCommentInBlock(parts[0]) +
                       (last == First ? close : u""));
  for (int32_t i = First + 1; i <= last; ++i)
    Lines.Put(i, LineCommentInBlock(parts[static_cast<size_t>(i - First)]) + (i == last ? close : u""));
  return true;
}

}  // namespace

void TCustomVeldaParser::TokenizeOracle() {
  // A request that ended inside a continued command line left the lexer in line mode.
  Lexer->LineMode = 0;
  SqlplusLineRules rules;
  auto isCommand = [this](std::u16string_view Text) { return IsSqlplusCmd(Text); };
  while (TSourceToken* token = NextToken()) {
    SourceTokens->Add(token);
    rules.Take(token, *Lexer, true, isCommand);
  }
}

bool TCustomVeldaParser::IsSqlplusCmd(std::u16string_view Text) const {
  return SqlplusEnabled && IsSqlplusCommand(Text);
}

void TCustomVeldaParser::WrapLineComments(TTntStringList& Lines) const {
  // The lines change while they are read: the lexer gets a copy.
  TRetokenizer tokens(*this, Lines, false);
  int32_t line = 1;
  // A GO line keeps its line comment: wrapped, it would let the next line join it.
  bool lineInCode = true;  // the line starts in code, not inside a literal or comment
  const bool goDialect = ReadsTransactSql(DbVendor);
  while (const TSourceToken* t = tokens.Next()) {
    const bool lineComment = t->TokenCode == tkLineComment || t->TokenType == ttLineComment;
    const bool newline = t->TokenType == ttNewline && !tokens.OpenAfter();
    // One the output leaves a line comment keeps its line end, which the joining then keeps.
    if (lineComment && !t->InSqlplusCmd && line >= 1 && line <= Lines.Count() &&
        WrapsLineComment(DbVendor, t->Text) &&
        !(goDialect && lineInCode && ReadGoLine(Lines.LineAt(line - 1)).Go)) {
      std::u16string text = t->Text.str();
      while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n')) text.pop_back();
      // A line comment runs to its line end; anything else is left as it stands.
      WrapLineCommentInLines(Lines, line - 1, text);
    }
    for (char16_t c : t->Text) {
      if (c != u'\n') continue;
      ++line;
      lineInCode = newline;
    }
  }
}

TLineBreakStyle TCustomVeldaParser::LayoutLineBreakStyle(const TTntStringList& Lines,
                                                         TLineBreakStyle Whole) const {
  // Line breaks inside literals and comments are the user's text, which the output keeps as
  // written, while the layout's own line breaks are all written in the style chosen here.
  // Chosen from the layout's alone, the style of the output read again is the same, however
  // many line breaks a layout that joins lines leaves out.
  const int32_t count = Lines.Count();
  size_t ends[4] = {};
  for (int32_t i = 0; i < count; ++i) ++ends[Lines.LineEnd(i)];
  // Where every line ends alike, the style is plain.
  if ((ends[leCr] > 0) + (ends[leLf] > 0) + (ends[leCrLf] > 0) < 2) return Whole;
  std::fill(std::begin(ends), std::end(ends), 0);
  // MySQL runs a line comment on to a line feed: the lone CRs before it are the comment's text.
  // The line end that ends it holds a line feed whatever the style (TFileLineEnds), so it tells
  // nothing of the style either: counted, the CR LF that ends each comment in a CR file could
  // outnumber the CRs a joining layout leaves, and the output read again would change style.
  // Only where the layout has no other line end do those decide.
  const bool mysql = DbVendor == dbvMysql;
  size_t commentEnds[4] = {};
  bool inComment = false;
  TRetokenizer tokens(*this, Lines, true);
  int32_t line = 0;
  while (const TSourceToken* t = tokens.Next()) {
    const bool layout = (t->TokenType == ttNewline || t->TokenType == ttWhitespace) && !tokens.OpenAfter();
    if (!layout) inComment = mysql && (t->TokenCode == tkLineComment || t->TokenType == ttLineComment);
    for (char16_t c : t->Text) {
      if (c != u'\n') continue;
      if (layout && line < count) {
        const TLineEnd end = Lines.LineEnd(line);
        if (!inComment) ++ends[end];
        else if (end != leCr) ++commentEnds[end], inComment = false;
      }
      ++line;
    }
  }
  if (ends[leCrLf] + ends[leLf] + ends[leCr] > 0) return MajorityLineBreak(ends[leCrLf], ends[leLf], ends[leCr]);
  if (commentEnds[leCrLf] + commentEnds[leLf] == 0) return Whole;
  return MajorityLineBreak(commentEnds[leCrLf], commentEnds[leLf], 0);
}

std::set<int32_t> TCustomVeldaParser::JoinableLineEnds(const TTntStringList& Lines) const {
  // The lines are read the way the input will be, so that a string the tokenizer ends at
  // a SQL*Plus line end counts as ended here too. Where the lexer gives up, the rest of
  // the line ends count as kept.
  TRetokenizer tokens(*this, Lines, true);
  std::set<int32_t> result;
  // Per line: the solid words on it, or "*" for a line some token runs across.
  std::vector<std::u16string> words(static_cast<size_t>(Lines.Count()) + 2);
  // Per line: it holds a SQL*Plus command, which runs to the end of its line.
  std::vector<bool> sqlplusLine(words.size(), false);
  // Per line: a comment starts on it.
  std::vector<bool> commentLine(words.size(), false);
  auto note = [&words](int32_t Line, const std::u16string& Word) {
    if (Line < 0 || static_cast<size_t>(Line) >= words.size()) return;
    words[Line] += words[Line].empty() ? Word : u" " + Word;
  };
  // Per line: it starts inside a token that runs over from the line before.
  std::vector<bool> startsInToken(words.size(), false);
  int32_t line = 1;
  bool inLineComment = false;
  const bool goDialect = ReadsTransactSql(DbVendor);
  TKeptStatementLineEnds keptEnds;
  // The last token of the line so far that is no blank is ";"; the line such a ";" ends,
  // while nothing but layout has followed.
  bool semicolonLast = false;
  int32_t semicolonEnd = -1;
  while (const TSourceToken* t = tokens.Next()) {
    // A lexer may deliver a line break inside a name that is still open as a token of its
    // own (MySQL backquotes): that break is the name's.
    const bool insideLiteral = tokens.OpenAfter();
    const bool layout = (t->TokenType == ttNewline || t->TokenType == ttWhitespace) && !insideLiteral;

    if (goDialect)
      keptEnds.Take(*t, layout && t->Text.view().find(u'\n') != std::u16string_view::npos, line);
    const bool comment = t->TokenType == ttBlockComment || t->TokenType == ttLineComment ||
                         t->TokenCode == tkBlockComment || t->TokenCode == tkLineComment;
    if (t->TokenCode == tkLineComment || t->TokenType == ttLineComment) inLineComment = true;
    if (!layout && !comment) note(line, LzUpperCase(t->Text));
    if (comment && line >= 0 && static_cast<size_t>(line) < commentLine.size()) commentLine[line] = true;
    if (!layout && (t->TokenCode == tkSqlplusCmd || t->InSqlplusCmd) && line >= 0 &&
        static_cast<size_t>(line) < sqlplusLine.size())
      sqlplusLine[line] = true;
    if (!layout && DbVendor == dbvOracle) {
      // SQL*Plus runs a statement only where its ";" ends the line: a comment on a later line
      // is not joined onto it.
      if (comment && semicolonEnd >= 0) result.erase(semicolonEnd);
      semicolonEnd = -1;
      semicolonLast = t->TokenType == ttSemicolon;
    }
    // The line after a command line that ends in "-" is the command's, one of blanks alone
    // too: joined, the words of the line after it would go on with the command.
    if (tokens.AfterDashedCommandLine() && line >= 0 && static_cast<size_t>(line) + 1 < sqlplusLine.size())
      sqlplusLine[line + 1] = true;
    for (char16_t c : t->Text) {
      if (c != u'\n') continue;
      if (layout && !inLineComment) result.insert(line);
      if (layout && semicolonLast) semicolonEnd = line;
      semicolonLast = false;
      // A MySQL line comment ends at a line feed alone, and the lone CRs before it stay: joined
      // there, the words after them would go into the comment.
      inLineComment = (!layout && (t->TokenCode == tkLineComment || t->TokenType == ttLineComment)) ||
                      (inLineComment && DbVendor == dbvMysql && line >= 1 && line <= Lines.Count() &&
                       Lines.LineEnd(line - 1) == leCr);
      ++line;
      if (!layout) note(line, u"*");
      if (!layout && line >= 0 && static_cast<size_t>(line) < startsInToken.size()) startsInToken[line] = true;
    }
  }
  // The grammar of Transact-SQL ends some statements at a line end (see
  // TKeptStatementLineEnds): that line end stays.
  for (int32_t kept : keptEnds.Lines()) result.erase(kept);
  // A line-bound command ends at its line end, so the breaks on both sides of its line stay:
  // joined to the next line it would swallow it, joined to the one before it would not be
  // read as a command at all. Such are GO lines, which end a batch, and in Oracle a SQL*Plus
  // command or a lone "/" or "." that ends a PL/SQL unit.
  const bool oracle = DbVendor == dbvOracle;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::u16string& w = words[i];
    const bool go = goDialect && !startsInToken[i] && static_cast<int32_t>(i) <= Lines.Count() &&
                    ReadGoLine(Lines.LineAt(static_cast<int32_t>(i) - 1)).Go;
    const bool sqlplus = oracle && (sqlplusLine[i] || w == u"/" || w == u".");
    if (!go && !sqlplus) continue;
    result.erase(static_cast<int32_t>(i) - 1);
    result.erase(static_cast<int32_t>(i));
    // Comments before the command are printed on lines of their own after the statement
    // before it, and the next run would join those lines to that statement: so the lines
    // of comments alone before the command, and the blank lines among them, keep their
    // breaks as well.
    size_t first = i;
    for (size_t j = i - 1; j >= 1 && words[j].empty(); --j)
      if (commentLine[j]) first = j;
    for (size_t j = first; j < i; ++j) result.erase(static_cast<int32_t>(j) - 1);
  }
  return result;
}

void TCustomVeldaParser::ParseStrToTokenList(TLzCustomParser* AParser, const std::u16string& AText,
                                             bool ANoParserEvent, TSourceTokenList& ATokens) {
  try {
    TokenizeOneText(DbVendor, AParser, AText, ANoParserEvent, ATokens);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Exception& e) {
    throw Exception(u"In ParseStrToTokenList:" + e.Message());
  } catch (const std::exception& e) {
    throw Exception(u"In ParseStrToTokenList:" + facade_detail::WhatText(e));
  }
}

struct TSqlTokenReader::State {
  std::unique_ptr<LexerRun> Run;
  SqlplusLineRules Rules;
  TSourceToken Token;
  bool Oracle = false;
  bool SqlplusEnabled = false;
  bool Done = false;
  // The last line has no line end of its own: a literal open at the end does not hold the
  // one the stream adds.
  bool LastUnended = false;
  TLzHeldBreaks HeldBreaks;
};

TSqlTokenReader::TSqlTokenReader(TDbVendor DbVendor, const TTntStringList& Lines, bool InPlace,
                                 bool SqlplusEnabled)
    : state_(std::make_unique<State>()) {
  state_->Oracle = DbVendor == dbvOracle;
  state_->SqlplusEnabled = SqlplusEnabled;
  state_->LastUnended = Lines.Count() > 0 && Lines.LineEnd(Lines.Count() - 1) == leNone;
  try {
    state_->Run = std::make_unique<LexerRun>(TLzParserFactory(DbVendor), Lines, InPlace);
  } catch (...) {
    // No tokens at all: the reader sees an empty text.
    state_->Done = true;
  }
}

TSqlTokenReader::~TSqlTokenReader() = default;

bool TSqlTokenReader::AfterDashedCommandLine() const noexcept {
  return state_->Oracle && state_->Rules.DashedLineEnds;
}

TRetokenizer::TRetokenizer(const TCustomVeldaParser& Facade, const TTntStringList& Lines, bool InPlace)
    : TSqlTokenReader(Facade.DbVendor, Lines, InPlace, Facade.SqlplusEnabled) {}

const TSourceToken* TSqlTokenReader::Next() {
  State& s = *state_;
  if (s.Done) return nullptr;
  TSourceToken& t = s.Token;
  try {
    for (;;) {
      // The lexer sets only what the token's kind needs; the rest must not carry over.
      t.TokenType = ttUnknown;
      t.Category = TLzTokenCategory(0);
      t.CommentKind = 0;
      t.InSqlplusCmd = 0;
      t.Text.clear();
      s.Run->Lexer->OpenAtEnd = false;
      t.TokenCode = s.Run->Lexer->GetToken(t);
      if (t.TokenCode == 0) {
        s.Done = true;
        return nullptr;
      }
      // A line break the lexer gives apart while a name is open belongs to that name, as
      // the facade reads it.
      if (s.HeldBreaks.Hold(*s.Run->Lexer, t)) continue;
      if (!s.HeldBreaks.Empty()) {
        std::u16string text = t.Text.str();
        s.HeldBreaks.PutBack(text);
        t.Text = text;
      }
      if (s.LastUnended && s.Run->Lexer->OpenAtEnd && t.Text.view().ends_with(u"\r\n"))
        t.Text = t.Text.view().substr(0, t.Text.size() - 2);
      const int32_t condition = s.Run->Lexer->GetStartCondition();
      openAfter_ = condition != 0 && condition != scNormal;
      if (s.Oracle) {
        const bool commands = s.SqlplusEnabled;
        s.Rules.Take(&t, *s.Run->Lexer, false,
                     [commands](std::u16string_view Text) { return commands && IsSqlplusCommand(Text); });
      }
      return &t;
    }
  } catch (...) {
    // The comparison uses the tokens read so far.
    s.Done = true;
    return nullptr;
  }
}

// ---------------------------------------------------------------------------------
// TVeldaParser

void TVeldaParser::SetSqlText(const TWideStrings& Lines) { SqlText->Assign(Lines); }

void TVeldaParser::SetFormattedSqlText(const TWideStrings& Lines) { FormattedSqlText->Assign(Lines); }

// ---------------------------------------------------------------------------------
// The seams of the statement model

namespace {

TVeldaParser* AsFacade(TComponent* Facade) { return dynamic_cast<TVeldaParser*>(Facade); }

int32_t FacadeCheckSyntax(TComponent* Facade, const std::u16string& Sql) {
  TVeldaParser* f = AsFacade(Facade);
  if (!f) return -1;
  f->SqlText->Clear();
  f->SqlText->Add(Sql);
  const int32_t r = f->CheckSyntax();
  return r == 0 && f->ErrorCount == 0 ? 0 : (r != 0 ? r : f->ErrorCount);
}

void InstallFacadeServices() {
  LzStatementServices.TokenizeText = [](TDbVendor DbVendor, TComponent* TokenOwner,
                                        const std::u16string& Text, TSourceTokenList& List) {
    TokenizeOneText(DbVendor, TokenOwner, Text, false, List);
  };

  LzProgramTextServices.NewFacade = [](TDbVendor DbVendor) -> TComponent* {
    return new TVeldaParser(DbVendor);
  };
  LzProgramTextServices.CheckSyntax = FacadeCheckSyntax;
  LzProgramTextServices.SourceTokens = [](TComponent* Facade) -> TSourceTokenList* {
    TVeldaParser* f = AsFacade(Facade);
    return f ? f->SourceTokens.get() : nullptr;
  };
  LzProgramTextServices.Statements = [](TComponent* Facade) -> TLzStatementList* {
    TVeldaParser* f = AsFacade(Facade);
    return f ? f->SqlStatements.get() : nullptr;
  };
  LzProgramTextServices.ErrorText = [](TComponent* Facade, std::u16string& Text) {
    Text.clear();
    if (TVeldaParser* f = AsFacade(Facade)) f->GetErrorText(Text);
  };

  LzExpressionServices.NewProbeParser = [](TDbVendor DbVendor) -> TComponent* {
    return new TVeldaParser(DbVendor);
  };
  LzExpressionServices.ProbeCheckSyntax = FacadeCheckSyntax;
  LzExpressionServices.ProbeWhereCondition = [](TComponent* Facade) -> TLz_Node* {
    TVeldaParser* f = AsFacade(Facade);
    if (!f || f->SqlStatements->Count() == 0) return nullptr;
    // Only a plain select with a result column gives a condition; a set operation has
    // no result columns of its own.
    auto* select = dynamic_cast<TSelectSqlStatement*>(f->SqlStatements->Items(0));
    if (!select || select->SetOpType != sotNone || select->FieldList->Count() == 0) return nullptr;
    return select->WhereClause;
  };
}

}  // namespace

void InitFacade() {
  static std::once_flag once;
  std::call_once(once, [] {
    InitStatementModel();
    InitPrinters();
    InstallFacadeServices();
  });
}

}  // namespace qs
