// The visitors that read statements: the source text of a statement, the column references
// of an expression, the database objects a statement names, and the formatted text of a
// node made of loose tokens with embedded expressions. They live with the statement model
// because they know its classes; the token visitor that needs only nodes is in
// process/lzvisitors.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/u_nodes.h"
#include "rtl/objectlist.h"

namespace qs {

class TCustomSqlStatement;
class TSelectSqlStatement;
class TLzStatementList;
class TLzTable;
class TLzTableList;
class TWideStrings;

// Rebuilds a statement's source text: each visited token, then the blanks, line breaks and
// comments after it up to the next solid token. Numbers every token and comment it emits.
class TLzGetTextVisitor : public TLzVisitorAbs {
public:
  TLzGetTextVisitor();
  QS_CLASS_NAME(TLzGetTextVisitor)

  TCustomSqlStatement* Statement = nullptr;
  std::u16string Text;
  // Runs on across Execute calls, so one visitor numbers several statements in one sequence.
  int32_t LastSeqNo = -1;
  // Whether ";" tokens after a visited token are taken into the text.
  bool IncludeTerminator = true;

  int32_t Execute();

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
};

// Mode 1 binds the names in Expression to Statement and fires its token events; mode 2
// collects the texts of the column references into Fields.
class TLzFldInExprVisitor : public TLzVisitorAbs {
public:
  TLzFldInExprVisitor();
  ~TLzFldInExprVisitor() override;
  QS_CLASS_NAME(TLzFldInExprVisitor)

  static constexpr int32_t fmBind = 1;
  static constexpr int32_t fmCollect = 2;

  // The selects entered and not yet left, innermost last.
  TObjectList<TSelectSqlStatement> SelectStack{false};
  TLz_Node* CurrentName = nullptr;
  TLzVisitedAbs* Expression = nullptr;
  TCustomSqlStatement* Statement = nullptr;
  TWideStrings* Fields = nullptr;
  int32_t Mode = fmBind;

  int32_t Execute();

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;
};

// Lists every table, column and function a statement names with the tokens that name it; a
// table alias resolves to its table.
class TLzInspectDBObjVisitor : public TLzVisitorAbs {
public:
  TLzInspectDBObjVisitor();
  ~TLzInspectDBObjVisitor() override;
  QS_CLASS_NAME(TLzInspectDBObjVisitor)

  // The tables in scope, in the order they entered it; not owning.
  const std::unique_ptr<TLzTableList> TableScope;
  TCustomSqlStatement* Statement = nullptr;
  // Receives the entries; the statement's DBObjects, which owns them.
  TObjectList<TLzInspectDBObj>* Objects = nullptr;

  int32_t Execute();

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

private:
  TLzInspectDBObj* FindObject(TSourceToken* Token, std::u16string& Name);
  void EnterScope(TLzTable* Table);
};

// The formatted text of a node made of loose tokens and expressions: printed token texts
// joined by blanks (none around "." or before "("), each expression as its own formatted
// text with its later lines under its first character.
class TLzPPTextWithExprVisitor : public TLzAsTextVisitor {
public:
  TLzPPTextWithExprVisitor();
  QS_CLASS_NAME(TLzPPTextWithExprVisitor)

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;
};

// The texts of the analysed statements of a request as the HTML output reads them: for each,
// a line break, then its collected source text, or its error text when it has errors.
// Statements that are not analysed add nothing.
void GetStatementsText(TLzStatementList& Statements, std::u16string& Text);

// Plugs the visitors into the seams the nodes and statements left for them; called from
// InitStatementModel.
void InstallVisitorHooks();

}  // namespace qs
