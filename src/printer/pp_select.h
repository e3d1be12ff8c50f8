// Printers of SELECT statements and of the FROM items and joins inside them.
#pragma once

#include <string>

#include "printer/custompp.h"

namespace qs {

class TSelectSqlStatement;

class TSelectSqlStatementPP : public TCustomPP {
public:
  explicit TSelectSqlStatementPP(TComponent* AOwner);
  QS_CLASS_NAME(TSelectSqlStatementPP)

  void PrettyText(std::u16string& Text) override;

private:
  void PlainText(TSelectSqlStatement* Stmt, std::u16string& Text);
  void SetOperationChainText(TSelectSqlStatement* Stmt, std::u16string& Text);
  void SetOperationText(TSelectSqlStatement* Stmt, std::u16string& Text);
  // Appends a set operation's operator, right operand and clauses to its left operand's
  // text.
  void SetOperationTail(TSelectSqlStatement* Stmt, std::u16string& Text);
  // Appends the clauses after the body or the right operand (ORDER BY, LIMIT, COMPUTE,
  // FOR UPDATE, OPTION) and the inner closing parentheses, in source order; Width is the
  // keyword column of a plain select, 0 after a set operation.
  void TrailingClausesText(TSelectSqlStatement* Stmt, std::u16string& Text, int32_t Width);
};

// One item of a FROM list: a table or a parenthesised join, then its joined items.
class TlzJoinPP : public TCustomPP {
public:
  explicit TlzJoinPP(TComponent* AOwner);
  QS_CLASS_NAME(TlzJoinPP)

  void PrettyText(std::u16string& Text) override;
  // The joined items of the owner join, one per line.
  void JoinItemsText(std::u16string& Text);
};

// One joined item: its join keywords, the table, and its ON or USING line.
class TLzJoinItemPP : public TCustomPP {
public:
  explicit TLzJoinItemPP(TComponent* AOwner);
  QS_CLASS_NAME(TLzJoinItemPP)

  void PrettyText(std::u16string& Text) override;
};

// Fills the SELECT, join and join-item printer hooks.
void InstallSelectPrinters();

}  // namespace qs
