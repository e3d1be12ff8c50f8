// The test grammar's parser: a statement language whose actions log what they reduce, so
// that tests can follow the parse loop step by step.
#pragma once

#include <string>
#include <vector>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "parse/lzparseloop.h"

namespace qs {

// A node that counts the live instances, to see a second parse free the first one's nodes.
class TCountedNode : public TLz_Node {
public:
  explicit TCountedNode(TComponent* AOwner = nullptr) : TLz_Node(AOwner) { ++Alive; }
  ~TCountedNode() override { --Alive; }
  static inline int Alive = 0;
  std::u16string Label;
};

class TScriptParser : public TLzLalrParser<mssqlYYSType> {
public:
  explicit TScriptParser(const TLzGrammar& Grammar) : TLzLalrParser(Grammar) {}

  static const TLzBisonTables& BisonTables();
  void SemanticAction(int32_t Rule, mssqlYYSType* yyvsp, mssqlYYSType& yyval) override;

  // What the actions reduced, in order ("id:a", "set:a=b", "routine:2", "error", ...).
  std::vector<std::u16string> Log;
  // The error item accepts the script when no token is left, as a batch grammar does.
  bool AcceptAfterErrorAtEnd = true;

  // The grammars made from the test tables, each with one loop's switches.
  static const TLzGrammar& Mssql();
  static const TLzGrammar& OracleSql();
  static const TLzGrammar& Plsql();

private:
  void Note(const std::u16string& Text) { Log.push_back(Text); }
  TLz_Node* Item(const std::u16string& Label);
  TLz_Node* ErrorItem();
  // An identifier named accept, abort or fail sets ActionFlag 1, 2 or 3; boom raises.
  void FlagFor(const std::u16string& Text);
  static std::u16string Count(const TLz_List* List);
};

}  // namespace qs
