// The PL/SQL statement and the base of its element tree: the element and statement bases,
// the flattened statement list, the DECLARE and statement sections, and the anonymous block.
// The grammar builds the elements; their Analyze pass flattens the statement lists and parses
// every SQL statement embedded in the unit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "nodes/u_nodes.h"
#include "rtl/objectlist.h"
#include "statementstructure/sqlstatement.h"

namespace qs {

class TCustomPP;
class TLz_DummyNode;
class TLzCustomExpression;

// What the PL/SQL model needs from the printers and the text visitors, which are built above
// the statement model. Whoever builds those installs the entries once at start-up; an entry
// left empty gives the behaviour noted beside it.
struct TLzPlsqlServices {
  // The printer of a PL/SQL statement or element (the printer class named after the owner's
  // class with PP appended), owned by Owner. Empty: no printer; an element then prints its
  // plain text, and the statement the plain text of its root element.
  TCustomPP* (*NewPrinter)(TLz_Node* Owner) = nullptr;
  // The source text the text visitor collects over Statement; IncludeTerminator says whether
  // ";" tokens that follow a visited token are taken in. Empty: a text visitor is run here
  // without the check that the walk reached every token.
  void (*CollectStatementText)(TCustomSqlStatement* Statement, bool IncludeTerminator,
                               std::u16string& Text) = nullptr;
};
extern TLzPlsqlServices LzPlsqlServices;

// A list entry read as a class it is not.
QS_DECLARE_EXCEPTION(EInvalidCast, Exception);

// The base of every PL/SQL element.
class TLzPlsql_Element : public TLz_Node {
public:
  explicit TLzPlsql_Element(TComponent* AOwner = nullptr);
  ~TLzPlsql_Element() override;
  QS_CLASS_NAME(TLzPlsql_Element)

  std::u16string DisplayText;  // cache of GetDisplayText
  // Handed down by Analyze to children and to embedded statements.
  TOnObjectTokenEvent OnFieldToken;
  TOnObjectTokenEvent OnTableToken;
  TSourceToken* LabelToken = nullptr;    // the name between "<<" and ">>"
  TSourceToken* EndNameToken = nullptr;  // a name after END (packages)
  TSourceToken* LabelOpenToken = nullptr;
  TSourceToken* LabelCloseToken = nullptr;

  virtual void GetDisplayText(std::u16string& Text);
  virtual int32_t Analyze();
  virtual int32_t Reset();

  void SetOnFieldToken(TOnObjectTokenEvent Event) { OnFieldToken = std::move(Event); }
  void SetOnTableToken(TOnObjectTokenEvent Event) { OnTableToken = std::move(Event); }
  // "<<", the label name and ">>", each when present.
  void IterateLabel(TLzVisitorAbs* Visitor);
};

// Child takes over Parent's table-token and field-token events.
void CopyPlsqlTokenEvents(TLzPlsql_Element* Child, TLzPlsql_Element* Parent);

// Base of every statement and declaration element.
class TLzPlsql_Stmt : public TLzPlsql_Element {
public:
  explicit TLzPlsql_Stmt(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_Stmt)

  // The ";" that closes the statement; none where it belongs to an embedded statement.
  TSourceToken* TerminatorToken = nullptr;
};

// The statements or declarations of a section after Analyze; does not own them.
class TLzPlsql_StmtList {
public:
  TLzPlsql_StmtList();
  ~TLzPlsql_StmtList();
  TLzPlsql_StmtList(const TLzPlsql_StmtList&) = delete;
  TLzPlsql_StmtList& operator=(const TLzPlsql_StmtList&) = delete;

  int32_t Add(TLzPlsql_Element* Element);
  void Clear();
  int32_t Count() const noexcept;
  // The entry as a statement; an entry of another class is a cast failure.
  TLzPlsql_Stmt* Items(int32_t Index) const;

private:
  std::unique_ptr<TObjectList<TLzPlsql_Element>> list_;
};

// The DECLARE section of a block (made for a block without DECLARE too).
class TLzPlsql_Decl : public TLzPlsql_Element {
public:
  explicit TLzPlsql_Decl(TComponent* AOwner = nullptr);
  ~TLzPlsql_Decl() override;
  QS_CLASS_NAME(TLzPlsql_Decl)

  const std::unique_ptr<TLzPlsql_StmtList> StmtList;
  TSourceToken* BlockLabelToken = nullptr;
  TLz_DummyNode* BlockLabelNode = nullptr;  // Tokens: "<<" and ">>"
  TSourceToken* DeclareToken = nullptr;
  TLz_List* Declarations = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void GetDisplayText(std::u16string& Text) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// A statement section over a statement list its owner hands it.
class TlzPlsql_ProcSect : public TLzPlsql_Element {
public:
  explicit TlzPlsql_ProcSect(TComponent* AOwner = nullptr);
  ~TlzPlsql_ProcSect() override;
  QS_CLASS_NAME(TlzPlsql_ProcSect)

  const std::unique_ptr<TLzPlsql_StmtList> StmtList;
  TLz_List* SourceList = nullptr;  // not owned

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// An anonymous block, top-level or nested. Tokens: BEGIN, END.
class TLz_Plsql : public TLzPlsql_Stmt {
public:
  explicit TLz_Plsql(TComponent* AOwner = nullptr);
  ~TLz_Plsql() override;
  QS_CLASS_NAME(TLz_Plsql)

  TLzPlsql_Decl* DeclSection = nullptr;
  TLz_List* Statements = nullptr;
  TLz_List* Handlers = nullptr;
  TSourceToken* BlockEndNameToken = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> Body;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// One Oracle PL/SQL unit: a block, a procedure or function, a package, a trigger or a type.
class TPlsqlStatement : public TCustomSqlStatement {
public:
  explicit TPlsqlStatement(TDbVendor ADbVendor);
  ~TPlsqlStatement() override;
  QS_CLASS_NAME(TPlsqlStatement)

  void Iterate(TLzVisitorAbs* Visitor) override;
  void CreatePrinter() override;
  void BuildDescSqlText() override;
  // The printer's text; without a printer, the plain text of the root element of an
  // analysed block, procedure, function, package or trigger.
  void PrettyText(std::u16string& Text) override;
  int32_t Parse() override;
  void Reset() override;
  int32_t Analyze() override;
  // The source text collected over the analysed element tree; empty before analysis.
  void GetText(std::u16string& Text) override;
};

}  // namespace qs
