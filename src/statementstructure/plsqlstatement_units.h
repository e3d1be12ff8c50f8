// The PL/SQL units that stand as the root of their statement besides blocks and subprograms:
// package specifications and bodies, and triggers.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/plsqlstatement.h"

namespace qs {

// CREATE [OR REPLACE] PACKAGE [BODY] name [AUTHID x] IS|AS items
// [BEGIN statements [EXCEPTION handlers]] END [name].
// Tokens: PACKAGE, END [, BODY [, BEGIN]]. The name after END is EndNameToken.
class TLzPlsql_Package : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_Package(TComponent* AOwner = nullptr);
  ~TLzPlsql_Package() override;
  QS_CLASS_NAME(TLzPlsql_Package)

  TLz_Node* PackageName = nullptr;
  int32_t CreateKind = 2;               // 1 CREATE, 2 CREATE OR REPLACE
  TLz_DummyNode* CreatePart = nullptr;  // CREATE, OR, REPLACE in TokenSlot1 to TokenSlot3
  TSourceToken* IsAsToken = nullptr;
  TLz_DummyNode* AuthidPart = nullptr;  // AUTHID and the identifier in TokenSlot1, 2
  TLz_List* PackageItems = nullptr;
  uint8_t IsBody = 0;
  TLz_List* InitStatements = nullptr;
  TLz_List* Handlers = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  const std::unique_ptr<TlzPlsql_ProcSect> InitBody;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  int32_t Reset() override;
};

// CREATE [OR REPLACE] TRIGGER name timing event [WHEN ( condition )] block | CALL routine.
class TLzPlsql_Trigger : public TLzPlsql_Stmt {
public:
  explicit TLzPlsql_Trigger(TComponent* AOwner = nullptr);
  QS_CLASS_NAME(TLzPlsql_Trigger)

  // Event clause kinds (IntSlot1 of EventPart).
  static constexpr int32_t ekDml = 1;
  static constexpr int32_t ekDdl = 2;
  static constexpr int32_t ekDatabase = 3;

  int32_t CreateKind = 0;  // 1 CREATE, 2 CREATE OR REPLACE
  TLz_DummyNode* CreatePart = nullptr;
  TLz_Node* TriggerName = nullptr;
  TSourceToken* TriggerToken = nullptr;
  TLz_Plsql* Body = nullptr;
  // BEFORE or AFTER in TokenSlot1; INSTEAD, OF in TokenSlot1, TokenSlot2.
  TLz_DummyNode* TimingPart = nullptr;
  // IntSlot1 the clause kind; Items the event holders (each later one with its OR as
  // SeparatorToken); the ON part in its token and node slots.
  TLz_DummyNode* EventPart = nullptr;
  // WHEN, "(" in TokenSlot1, TokenSlot2; the condition in NodeSlot1; ")" in TokenSlot3.
  TLz_DummyNode* WhenPart = nullptr;
  // The body written as CALL routine, held in OwnedObjects of the PL/SQL statement.
  TCustomSqlStatement* CallStatement = nullptr;

  void CreatePrinter() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  int32_t Analyze() override;
  // Keeps the trigger's own fields; drops only what points into the embedded statements.
  int32_t Reset() override;

private:
  void IterateEvents(TLzVisitorAbs* Visitor);
};

}  // namespace qs
