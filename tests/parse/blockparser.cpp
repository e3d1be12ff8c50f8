/*
 * Builds the block parser's two grammars from the same tables and name lists, which differ only in
 * loop configuration, and the reader that its error statement uses to skip to the next ';'.
 */
#include "parse/blockparser.h"

#include "nodes/sourcetoken.h"

namespace qs {

namespace {

const TRWord kTokenNames[] = {{u"Identifier", 264}, {u"(", 40}};
const TRWord kKeywordNames[] = {{u"Begin", 286}, {u"End", 312}};

TLzGrammar MakeGrammar(TLzLoopConfig Config) {
  return TLzGrammar(TBlockParser::BisonTables(), kTokenNames,
                    static_cast<int32_t>(std::size(kTokenNames)), kKeywordNames,
                    static_cast<int32_t>(std::size(kKeywordNames)), std::move(Config));
}

}  // namespace

const TLzGrammar& TBlockParser::Plsql() {
  // A function-local static builds each grammar once, on first use; every later call returns that
  // same object.
  static const TLzGrammar g = MakeGrammar(TLzLoopConfig::OraclePlsql());
  return g;
}
const TLzGrammar& TBlockParser::Mssql() {
  static const TLzGrammar g = MakeGrammar(TLzLoopConfig::Mssql());
  return g;
}

void TBlockParser::SkipStatement() {
  std::u16string skipped;
  while (TokenList && TokenCursor < TokenList->Count()) {
    const TSourceToken* t = TokenList->Items(TokenCursor++);
    // Whitespace, comments and the end token (code 0) are left out of the note.
    if (!t->IsSolid() || t->TokenCode == 0) continue;
    // Tokens b and ; are noted as "skip:b ;".
    skipped += skipped.empty() ? t->Text.str() : u" " + t->Text;
    if (t->TokenCode == ';') break;
  }
  Note(u"skip:" + skipped);
  for (int32_t i = TokenCursor; TokenList && i < TokenList->Count(); ++i)
    if (TokenList->Items(i)->IsSolid() && TokenList->Items(i)->TokenCode != 0) return;
  ActionFlag = 1;
}

}  // namespace qs
