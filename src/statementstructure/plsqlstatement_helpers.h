// Small pieces shared by the PL/SQL element classes: positional keyword walks, separated
// lists, the wiring of children and sections in Analyze and Reset, and embedded statements.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/u_nodes.h"

namespace qs {

class TCustomSqlStatement;
class TLzCustomExpression;
class TLzPlsql_Element;
class TlzPlsql_ProcSect;

namespace plsql {

// Walks the element's i-th keyword token. Out of range is a list-index error, which the
// enclosing walk absorbs.
void WalkToken(TLz_Node* Node, int32_t Index, TLzVisitorAbs* Visitor);
// Walks the element's keyword tokens First to Last.
void WalkTokens(TLz_Node* Node, int32_t First, int32_t Last, TLzVisitorAbs* Visitor);

// Each item, and before a later item its own separator (SeparatorToken of a node, LinkToken
// of a token) when it has one; no separator is made up.
void IterateOwnSeparated(TLz_List* List, TLzVisitorAbs* Visitor);

// Runs an element child's Analyze, handing it Parent's events first when WithEvents. A
// child that is not an element is left alone.
void AnalyzeChild(TLz_Node* Child, TLzPlsql_Element* Parent, bool WithEvents);
void AnalyzeItems(TLz_List* List, TLzPlsql_Element* Parent, bool WithEvents);
// Points the section at List, hands it Parent's events and analyses it.
void AnalyzeSection(TlzPlsql_ProcSect* Section, TLz_List* List, TLzPlsql_Element* Parent);
// Takes the section off its list; what it collected belongs to the old tree.
void DropSection(TlzPlsql_ProcSect* Section);

// Hands the element's events to an embedded statement, parses and analyses it, and copies
// its errors into the element's PL/SQL statement when that fails.
void AnalyzeEmbeddedStatement(TLzPlsql_Element* Element, TCustomSqlStatement* Embedded);

// Resets an element child (so that nothing below keeps pointing into what the next parse
// frees); other nodes are left alone.
void ResetChild(TLz_Node* Child);
void ResetItems(TLz_List* List);

// An expression owned by an element: no component owner, no list until Analyze.
std::unique_ptr<TLzCustomExpression> NewOwnedExpression();
void SetListOperand(TLzCustomExpression* Expr, TLzOpType Kind, TLz_List* List);
void ClearListOperand(TLzCustomExpression* Expr);

// Attaches the element's printer through the services when it has none.
void AttachPrinter(TLz_Node* Node);

}  // namespace plsql
}  // namespace qs
