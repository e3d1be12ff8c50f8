// Printers of expressions, function calls and qualified names. Each builds
// its text as if it started in column 0; the caller re-indents it to where it places it.
#pragma once

#include <string>

#include "printer/custompp.h"

namespace qs {

class TLzCustomExpression;
class TLz_List;
class TLz_Node;

class TLzCustomExpressionPP : public TFmtOptPP {
public:
  explicit TLzCustomExpressionPP(TComponent* AOwner);
  QS_CLASS_NAME(TLzCustomExpressionPP)

  void PrettyText(std::u16string& Text) override;
  // Places a list separator after Text by the current list options, which are first
  // reloaded from GlobalFmtOpt. ItemSpansLines: the item before it runs over several lines.
  void AppendListSeparator(std::u16string& Text, const std::u16string& Separator,
                           bool ItemSpansLines = false);

private:
  void ListText(TLz_List* List, std::u16string& Text);
  void ParenthesisText(TLzCustomExpression* Expr, std::u16string& Text);
  void DottedChainText(TLzCustomExpression* Expr, std::u16string& Text);
  void GroupingListText(TLzCustomExpression* Expr, std::u16string& Text);
  void GroupingSetsText(TLzCustomExpression* Expr, std::u16string& Text);
  void OperatorText(TLzCustomExpression* Expr, std::u16string& Text);
  // The operator and right operand after the left operand's text.
  void OperatorTail(TLzCustomExpression *Expr, std::u16string &Text);
  // A left-deep chain of one operator kind, printed with a loop rather than one
  // level of recursion per link.
  void ChainText(TLzCustomExpression *Expr, std::u16string &Text);
  void NotSupportedText(TLzCustomExpression* Expr, std::u16string& Text);
  // The printed text of an operand; sub-selects are marked as being printed first.
  std::u16string OperandText(TLz_Node* Operand);
};

class TLz_FuncCallPP : public TFmtOptPP {
public:
  explicit TLz_FuncCallPP(TComponent* AOwner);
  QS_CLASS_NAME(TLz_FuncCallPP)

  void PrettyText(std::u16string& Text) override;
};

class TLz_AttrPP : public TCustomPP {
public:
  explicit TLz_AttrPP(TComponent* AOwner);
  QS_CLASS_NAME(TLz_AttrPP)

  void PrettyText(std::u16string& Text) override;
};

// Fills the expression, function-call and qualified-name printer hooks.
void InstallExpressionPrinters();

}  // namespace qs
