/*
 * Walks Node and keeps a token from the objects it visits: first mode keeps the first one and
 * clears Enabled, and last mode overwrites it with each later one.
 */
#include "process/lzvisitors.h"

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"

namespace qs {

TLzGetTokenVisitor::TLzGetTokenVisitor() = default;

int32_t TLzGetTokenVisitor::Execute() {
  // Cleared first, so a walk that reaches no token reports none.
  Token = nullptr;
  if (Node) Node->Iterate(this);
  return 0;
}

bool TLzGetTokenVisitor::IsTarget() { return false; }

void TLzGetTokenVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = TokenOf(Obj);
  if (!token) return;
  if (!Token) Token = token;
  if (Mode == gtmFirst)
    Enabled = 0;  // found: no later object of the walk is visited
  else if (Mode == gtmLast)
    Token = token;
}

}  // namespace qs
