// The block grammar's parser: a unit of statements whose error statement reads on to the
// next ';' itself, as a procedural grammar's does. Its actions and reports go to one log.
#pragma once

#include <string>
#include <vector>

#include "parse/lzparseloop.h"

namespace qs {

class TBlockParser : public TLzLalrParser<mssqlYYSType> {
public:
  explicit TBlockParser(const TLzGrammar& Grammar) : TLzLalrParser(Grammar) {}

  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, mssqlYYSType* yyvsp, mssqlYYSType& yyval) override;

  // Reductions ("call:a", "set:a", "noargs", "unit"), skipped statements ("skip:b ;") and,
  // once a test routes OnSyntaxError here, reports ("report:<token text>|<hint>").
  std::vector<std::u16string> Log;

  static const TLzGrammar& Plsql();
  static const TLzGrammar& Mssql();

private:
  void Note(const std::u16string& Text) { Log.push_back(Text); }
  // Reads the tokens from TokenCursor up to and including the next ';'; with no solid token
  // left after them the unit is accepted as it stands.
  void SkipStatement();
};

}  // namespace qs
