// Start-up of the statement model: plugs the model's classes into the layers below it.
#pragma once

namespace qs {

// Installs the parse engine's hooks into the statement model: MakeExpression and
// MakeConstExpression build TLzCustomExpression nodes, and bind and SQL variables are
// recorded in the statement being parsed; a raw select in a list or an operand becomes an
// analysed select statement, and the shared nodes learn the statements' tables. Call once at start-up, before the first parse;
// calling it again changes nothing.
void InitStatementModel();

}  // namespace qs
