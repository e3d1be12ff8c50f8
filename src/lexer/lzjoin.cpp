#include "lexer/lzjoin.h"

#include <memory>
#include <string>
#include <vector>

#include "lexer/msaccess/lzlexmsaccess.h"
#include "lexer/mssql/lzlexmssql.h"
#include "lexer/mysql/lzlexmysql.h"
#include "lexer/oracle/lzlexoracle.h"
#include "rtl/memorystream.h"

namespace qs {

namespace {

// One lexer per dialect and thread, made on first use and kept: the checks are rare, but a
// lexer's buffers are too large to make for each.
struct JoinLexer {
  std::unique_ptr<TLzSqlLexer> Lexer;
  TMemoryStream In, Echo;
  std::u16string Image;

  explicit JoinLexer(int32_t Kind) {
    switch (Kind) {
      case dbvOracle: Lexer = std::make_unique<TLzLexerOracle>(); break;
      case dbvMysql: Lexer = std::make_unique<TLzLexerMySQL>(); break;
      case dbvMsaccess: Lexer = std::make_unique<TLzLexerMsaccess>(); break;
      default: Lexer = std::make_unique<TLzLexerMssql>(); break;
    }
  }

  // The texts of Text's tokens, appended to Out; blanks and line breaks (the lexer ends the
  // text with a line break of its own) are left out.
  void Tokens(std::u16string_view Text, std::vector<std::u16string>& Out) {
    Image.assign(1, u'\uFEFF');
    Image.append(Text);
    In.ViewBytes(Image.data(), Image.size() * sizeof(char16_t));
    In.SetPosition(0);
    Echo.Clear();
    Lexer->InputStream = &In;
    Lexer->EchoStream = &Echo;
    Lexer->Reset();
    Lexer->ClearLiteral();
    Lexer->CommentLevel = 0;
    while (Lexer->ScanToken() != 0) {
      const std::u16string& t = Lexer->MatchText;
      if (t.find_first_not_of(u" \t\f\r\n") != std::u16string::npos) Out.push_back(t);
    }
  }

  bool Joins(std::u16string_view Tail, std::u16string_view Head) {
    std::vector<std::u16string> together, apart;
    std::u16string both(Tail);
    both.append(Head);
    Tokens(both, together);
    Tokens(Tail, apart);
    Tokens(Head, apart);
    return together != apart;
  }
};

// The lexer kinds: MSSQL (also every dialect without a lexer of its own), Oracle, MySQL,
// MS Access.
constexpr int32_t kKinds[] = {dbvMssql, dbvOracle, dbvMysql, dbvMsaccess};

JoinLexer& LexerOf(int32_t Kind) {
  thread_local std::unique_ptr<JoinLexer> lexers[4];
  int32_t slot = 0;
  for (int32_t i = 0; i < 4; ++i)
    if (kKinds[i] == Kind) slot = i;
  if (!lexers[slot]) lexers[slot] = std::make_unique<JoinLexer>(kKinds[slot]);
  return *lexers[slot];
}

}  // namespace

bool LzLexesJoined(int32_t Dialect, std::u16string_view Tail, std::u16string_view Head) {
  try {
    if (Dialect >= 0) return LexerOf(Dialect).Joins(Tail, Head);
    for (int32_t kind : kKinds)
      if (LexerOf(kind).Joins(Tail, Head)) return true;
    return false;
  } catch (const Exception&) {
    // A text the lexer refuses is kept apart: a blank too many is harmless.
    return true;
  }
}

}  // namespace qs
