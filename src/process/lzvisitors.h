// Visitors that need nothing beyond tokens and nodes. The visitors that read statements live
// with the statement model (statementstructure/visitors.h).
#pragma once

#include <cstdint>

#include "process/lzbasevisitor.h"

namespace qs {

class TLz_Node;
class TSourceToken;

// Finds the first (Mode 1) or the last (Mode 2) token that the walk of Node reaches.
class TLzGetTokenVisitor : public TLzVisitorAbs {
public:
  TLzGetTokenVisitor();
  QS_CLASS_NAME(TLzGetTokenVisitor)

  static constexpr int32_t gtmFirst = 1;
  static constexpr int32_t gtmLast = 2;

  TLz_Node* Node = nullptr;
  TSourceToken* Token = nullptr;
  int32_t Mode = gtmFirst;

  // Token := none, then the walk of Node when it is set; always 0.
  int32_t Execute();

  bool IsTarget() override;
  void Visit(TLzVisitedAbs* Obj) override;
};

}  // namespace qs
