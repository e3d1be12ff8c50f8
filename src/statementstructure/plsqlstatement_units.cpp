/*
 * Walks, analyses and resets package specifications and bodies, and triggers. A package is walked
 * as its CREATE part, PACKAGE [BODY] and name, AUTHID, items, and an optional BEGIN section that
 * Analyze builds into the owned InitBody. Its handlers and END come last. A trigger walks its
 * header, then its events through the private IterateEvents, whose holder's IntSlot1 picks the
 * DML, DDL or database layout, then WHEN and the body or CALL statement.
 */
#include "statementstructure/plsqlstatement_units.h"

#include "nodes/u_nodes_shared.h"
#include "statementstructure/plsqlstatement_helpers.h"

namespace qs {

using namespace plsql;

namespace {

// Unlike the helper beside the type definitions, this one visits CREATE for any kind once the
// holder exists; the callers here pass only 1 or 2.
void WalkCreatePart(int32_t CreateKind, TLz_DummyNode* CreatePart, TLzVisitorAbs* Visitor) {
  if (!CreatePart) return;
  IterateIf(CreatePart->TokenSlot1, Visitor);
  if (CreateKind == 2) {
    IterateIf(CreatePart->TokenSlot2, Visitor);
    IterateIf(CreatePart->TokenSlot3, Visitor);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzPlsql_Package

TLzPlsql_Package::TLzPlsql_Package(TComponent* AOwner)
    : TLzPlsql_Stmt(AOwner), InitBody(std::make_unique<TlzPlsql_ProcSect>(nullptr)) {
  NodeKind = nkPlsqlPackage;
}

TLzPlsql_Package::~TLzPlsql_Package() = default;

void TLzPlsql_Package::CreatePrinter() { AttachPrinter(this); }

void TLzPlsql_Package::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (CreateKind == 1 || CreateKind == 2) WalkCreatePart(CreateKind, CreatePart, Visitor);
    // BODY is token 2 and BEGIN token 3 although BODY follows PACKAGE in the text, because END
    // holds index 1.
    WalkToken(this, 0, Visitor);
    if (IsBody) WalkToken(this, 2, Visitor);
    IterateIf(PackageName, Visitor);
    if (AuthidPart) {
      IterateIf(AuthidPart->TokenSlot1, Visitor);
      IterateIf(AuthidPart->TokenSlot2, Visitor);
    }
    IterateIf(IsAsToken, Visitor);
    if (PackageItems)
      for (TLzVisitedAbs* item : *PackageItems) IterateIf(item, Visitor);
    if (InitStatements) {
      WalkToken(this, 3, Visitor);
      InitBody->Iterate(Visitor);
    }
    if (Handlers) {
      IterateIf(ExceptionToken, Visitor);
      for (TLzVisitedAbs* handler : *Handlers) IterateIf(handler, Visitor);
    }
    WalkToken(this, 1, Visitor);
    IterateIf(EndNameToken, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

int32_t TLzPlsql_Package::Analyze() {
  // Package items go to analysis with false as the flag, while handlers pass true.
  AnalyzeItems(PackageItems, this, false);
  if (InitStatements) AnalyzeSection(InitBody.get(), InitStatements, this);
  AnalyzeItems(Handlers, this, true);
  return 0;
}

int32_t TLzPlsql_Package::Reset() {
  // The base Reset runs first here; CreateKind goes back to 2, CREATE OR REPLACE, as in its
  // initializer, and the method always returns 0.
  TLzPlsql_Stmt::Reset();
  ResetItems(PackageItems);
  ResetItems(InitStatements);
  ResetItems(Handlers);
  PackageName = nullptr;
  IsAsToken = nullptr;
  AuthidPart = nullptr;
  PackageItems = nullptr;
  IsBody = 0;
  InitStatements = nullptr;
  Handlers = nullptr;
  EndNameToken = nullptr;
  CreateKind = 2;
  DropSection(InitBody.get());
  return 0;
}

// ---------------------------------------------------------------------------------
// TLzPlsql_Trigger

TLzPlsql_Trigger::TLzPlsql_Trigger(TComponent* AOwner) : TLzPlsql_Stmt(AOwner) {
  NodeKind = nkPlsqlTrigger;
}

void TLzPlsql_Trigger::CreatePrinter() { AttachPrinter(this); }

// Each event holder visits the OR separator before all but the first, then the event keyword in
// TokenSlot1. Database events stop there. The others add TokenSlot2, and DML events also add the
// token list in Items. Items that are not holders are skipped. The ON part then follows from
// EventPart's own slots, laid out by the same kind.
void TLzPlsql_Trigger::IterateEvents(TLzVisitorAbs* Visitor) {
  if (!EventPart) return;
  const int32_t kind = EventPart->IntSlot1;
  if (TLz_List* events = EventPart->Items) {
    for (int32_t i = 0; i < events->Count(); ++i) {
      auto* event = dynamic_cast<TLz_DummyNode*>(events->Items(i));
      if (!event) continue;
      if (i > 0) IterateIf(event->SeparatorToken, Visitor);
      IterateIf(event->TokenSlot1, Visitor);
      if (kind == ekDatabase) continue;
      IterateIf(event->TokenSlot2, Visitor);
      if (kind == ekDml) IterateTokenList(event->Items, Visitor, true);
    }
  }
  IterateIf(EventPart->TokenSlot1, Visitor);
  if (kind == ekDml) {
    // TokenSlot3 to TokenSlot5 are visited only after a present TokenSlot2, so a DML clause
    // without it goes straight to NodeSlot1.
    if (EventPart->TokenSlot2) {
      IterateIf(EventPart->TokenSlot2, Visitor);
      IterateIf(EventPart->TokenSlot3, Visitor);
      IterateIf(EventPart->TokenSlot4, Visitor);
      IterateIf(EventPart->TokenSlot5, Visitor);
    }
    IterateIf(EventPart->NodeSlot1, Visitor);
    // The forEachRow holder in NodeSlot3 supplies three tokens from its slots.
    if (auto* forEachRow = dynamic_cast<TLz_DummyNode*>(EventPart->NodeSlot3)) {
      IterateIf(forEachRow->TokenSlot1, Visitor);
      IterateIf(forEachRow->TokenSlot2, Visitor);
      IterateIf(forEachRow->TokenSlot3, Visitor);
    }
  } else {
    IterateIf(EventPart->TokenSlot2, Visitor);
    if (EventPart->TokenSlot3) {
      IterateIf(EventPart->TokenSlot3, Visitor);
      IterateIf(EventPart->TokenSlot4, Visitor);
    }
  }
}

void TLzPlsql_Trigger::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    if (CreateKind == 1 || CreateKind == 2) WalkCreatePart(CreateKind, CreatePart, Visitor);
    IterateIf(TriggerToken, Visitor);
    IterateIf(TriggerName, Visitor);
    if (TimingPart) {
      IterateIf(TimingPart->TokenSlot1, Visitor);
      IterateIf(TimingPart->TokenSlot2, Visitor);
    }
    IterateEvents(Visitor);
    if (WhenPart) {
      IterateIf(WhenPart->TokenSlot1, Visitor);
      IterateIf(WhenPart->TokenSlot2, Visitor);
      IterateIf(WhenPart->NodeSlot1, Visitor);
      IterateIf(WhenPart->TokenSlot3, Visitor);
    }
    IterateIf(Body, Visitor);
    IterateIf(CallStatement, Visitor);
    IterateIf(TerminatorToken, Visitor);
  });
}

// Only the body is analysed, with false as the flag; a CALL statement gets no analysis here.
int32_t TLzPlsql_Trigger::Analyze() {
  AnalyzeChild(Body, this, false);
  return 0;
}

int32_t TLzPlsql_Trigger::Reset() {
  // The CALL statement and the statements below the body are freed with OwnedObjects.
  CallStatement = nullptr;
  ResetChild(Body);
  return 0;
}

}  // namespace qs
