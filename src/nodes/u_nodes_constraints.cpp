/*
 * Walks and prints the nodes of column definitions, constraints, the REFERENCES clause, constraint
 * lists and the Oracle storage clause. Each Iterate hands its tokens and subnodes to the visitor
 * in source order inside IterateCompound. TLzConstraint chooses what to walk from ConstraintType,
 * and shares IterateColumns for the parenthesised column list and IterateWords for a DEFERRABLE
 * holder. TLzConstraintList walks its entries and places the comma between table constraints.
 * Keyword fields start as synthetic tokens made in the constructors, so a walk still meets a
 * keyword where the grammar action stored no source token.
 */
#include "nodes/u_nodes_constraints.h"

#include "nodes/lzhelpers.h"
#include "nodes/u_nodes_textparts.h"

namespace qs {

using namespace nodetext;

namespace {

// The column part of a constraint: "(", the columns as an expression list, ")".
void IterateColumns(TLzConstraint* C, TLzVisitorAbs* Visitor) {
  // The synthetic "(" and ")" are walked even when Columns is null, so a caller that must not show
  // parentheses for a missing list has to test Columns first, as the ctIdentity case does.
  IterateIf(C->LParenToken, Visitor);
  IterateExprList(C->Columns, Visitor);
  IterateIf(C->RParenToken, Visitor);
}

// The two words of a holder: its first two token slots, or its own tokens when the grammar
// put the words there instead.
void IterateWords(TLz_DummyNode* Holder, TLzVisitorAbs* Visitor) {
  if (!Holder) return;
  // The slots take precedence: if either one is set, Tokens is not read, so a holder with only
  // TokenSlot2 set walks just that token.
  if (Holder->TokenSlot1 || Holder->TokenSlot2) {
    IterateIf(Holder->TokenSlot1, Visitor);
    IterateIf(Holder->TokenSlot2, Visitor);
    return;
  }
  // Otherwise every token in the holder's Tokens list is walked in list order; this path relies on
  // that list existing.
  for (int32_t i = 0; i < Holder->Tokens->Count(); ++i) IterateIf(Holder->Tokens->Items(i), Visitor);
}

}  // namespace

// ---------------------------------------------------------------------------------
// TLzColumnDef

TLzColumnDef::TLzColumnDef(TComponent* AOwner)
    : TLz_Node(AOwner) {
  NodeKind = nkColumnDef;
}

TLzColumnDef::~TLzColumnDef() = default;

// ---------------------------------------------------------------------------------
// TLzConstraint

TLzConstraint::TLzConstraint(TComponent* AOwner)
    : TLz_Node(AOwner),
      ConstraintToken(NewSyntheticToken(this, u"")),
      NameToken(NewSyntheticToken(this, u"")),
      NotToken(NewSyntheticToken(this, u"not")),
      NullToken(NewSyntheticToken(this, u"null")),
      UniqueToken(NewSyntheticToken(this, u"unique")),
      PrimaryToken(NewSyntheticToken(this, u"primary")),
      KeyToken(NewSyntheticToken(this, u"key")),
      CheckToken(NewSyntheticToken(this, u"check")),
      LParenToken(NewSyntheticToken(this, u"(")),
      RParenToken(NewSyntheticToken(this, u")")),
      DefaultToken(NewSyntheticToken(this, u"default ")),
      ReferencesToken(NewSyntheticToken(this, u"references")),
      IdentityToken(NewSyntheticToken(this, u"identity")),
      CollateToken(NewSyntheticToken(this, u"collate")),
      IndexToken(NewSyntheticToken(this, u"index")),
      AutoIncrementToken(NewSyntheticToken(this, u"auto_increment")),
      ForeignToken(NewSyntheticToken(this, u"foreign")) {
  NodeKind = nkConstraint;
}

// For every type the walk starts with ConstraintToken and NameToken, then the type's own part,
// then any deferral words, matching the written order CONSTRAINT name ... DEFERRABLE.
void TLzConstraint::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    auto walk = [&](TLzVisitedAbs* o) { IterateIf(o, Visitor); };
    walk(ConstraintToken);
    walk(NameToken);
    // UNIQUE and PRIMARY KEY share their tail.
    auto keyTail = [&] {
      walk(KeyOption);
      // Only a table constraint names its columns; a column-level UNIQUE or PRIMARY KEY walks no
      // parentheses.
      if (IsTableLevel == 1) IterateColumns(this, Visitor);
      // An index option contributes only its first two token slots.
      if (IndexOption) {
        walk(IndexOption->TokenSlot1);
        walk(IndexOption->TokenSlot2);
      }
    };
    switch (ConstraintType) {
      case ctNotNull:
        walk(NotToken);
        walk(NullToken);
        break;
      case ctNull:
        walk(NullToken);
        break;
      case ctUnique:
        walk(UniqueToken);
        keyTail();
        break;
      case ctPrimaryKey:
        walk(PrimaryToken);
        walk(KeyToken);
        keyTail();
        break;
      // FOREIGN KEY always walks its column list, whether or not the constraint is marked
      // table-level.
      case ctForeignKey:
        walk(ForeignToken);
        walk(KeyToken);
        walk(ForeignKeyName);
        IterateColumns(this, Visitor);
        walk(RefClause);
        break;
      case ctCheck:
        walk(CheckToken);
        walk(LParenToken);
        walk(Expr);
        walk(RParenToken);
        break;
      case ctDefault:
        walk(DefaultToken);
        walk(Expr);
        // The trailing words are walked only when the first is present; DefaultTrail2 is never
        // walked on its own.
        if (DefaultTrail1) {
          walk(DefaultTrail1);
          walk(DefaultTrail2);
        }
        break;
      // The REFERENCES keyword is walked by the clause itself, so this constraint's own
      // ReferencesToken is not walked.
      case ctReferences:
        walk(RefClause);
        break;
      case ctKey:
        walk(KeyToken);
        walk(KeyName);
        IterateColumns(this, Visitor);
        break;
      case ctAutoIncrement:
        walk(AutoIncrementToken);
        break;
      case ctIndex:
        walk(IndexToken);
        walk(IndexName);
        IterateColumns(this, Visitor);
        break;
      case ctIdentity:
        walk(IdentityToken);
        // IDENTITY's arguments are optional; testing Columns keeps the synthetic parentheses out
        // of the walk for a bare IDENTITY.
        if (Columns) IterateColumns(this, Visitor);
        break;
      case ctCollate:
        walk(CollateToken);
        walk(Collation);
        break;
      // ctNone and any unknown type walk only the name tokens and the deferral words.
      default:
        break;
    }
    // Runs for every type; IterateWords returns at once when DeferralNode is null.
    IterateWords(DeferralNode, Visitor);
  });
}

// Without a registered formatter the plain text is used, so the result does not depend on a
// formatter being set up.
void TLzConstraint::PrettyText(std::u16string& Text) {
  if (LzNodeServices.FormattedExprText)
    LzNodeServices.FormattedExprText(this, Text);
  else
    AsText(Text);
}

// ---------------------------------------------------------------------------------
// TLzConstraintRefClause

TLzConstraintRefClause::TLzConstraintRefClause(TComponent* AOwner)
    : TLz_Node(AOwner), ReferencesToken(NewSyntheticToken(this, u"references")) {}

// Makes the printer once; a later call keeps the existing one, and without a registered factory
// Printer stays null.
void TLzConstraintRefClause::CreatePrinter() {
  if (!Printer && LzNodeServices.NewConstraintRefClausePrinter)
    Printer = LzNodeServices.NewConstraintRefClausePrinter(this);
}

void TLzConstraintRefClause::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(ReferencesToken, Visitor);
    IterateIf(RefTable, Visitor);
    // The parentheses are RefColumns' own tokens 0 and 1; a missing or empty column list walks
    // neither.
    if (RefColumns && ListCount(RefColumns->Items) > 0) {
      IterateIf(OwnToken(RefColumns, 0), Visitor);
      IterateExprList(RefColumns->Items, Visitor);
      IterateIf(OwnToken(RefColumns, 1), Visitor);
    }
    // Only MATCH FULL (1) or MATCH PARTIAL (2) walks its two words; 0 or any other value skips
    // them.
    if ((MatchType == 1 || MatchType == 2) && MatchWords) {
      IterateIf(MatchWords->TokenSlot1, Visitor);
      IterateIf(MatchWords->TokenSlot2, Visitor);
    }
    // Each action uses four slots: RefActions 1 or 2 walks slots 1 to 4, and 3 (both actions)
    // walks slots 1 to 8; values outside 1 to 3 walk nothing.
    if (ActionWords && RefActions >= 1 && RefActions <= 3) {
      for (int slot = 1; slot <= 4; ++slot) IterateIf(ActionWords->TokenSlot(slot), Visitor);
      if (RefActions == 3)
        for (int slot = 5; slot <= 8; ++slot) IterateIf(ActionWords->TokenSlot(slot), Visitor);
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzConstraintList

TLzConstraintList::TLzConstraintList(bool AOwnsConstraints) : items_(AOwnsConstraints) {}
TLzConstraintList::~TLzConstraintList() = default;

// Unlike Entry, this throws for a DEFERRABLE holder or any other entry that is not a constraint.
TLzConstraint* TLzConstraintList::Items(int32_t Index) const {
  auto* c = dynamic_cast<TLzConstraint*>(items_.Items(Index));
  if (!c) throw Exception(u"Invalid class typecast");
  return c;
}

void TLzConstraintList::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    const int32_t n = items_.Count();
    for (int32_t i = 0; i < n; ++i) {
      TLz_Node* entry = items_.Items(i);
      auto* c = dynamic_cast<TLzConstraint*>(entry);
      // Constraints walk themselves, holders walk just their words, and any other entry is walked
      // as a plain node.
      if (c) {
        c->Iterate(Visitor);
      } else if (auto* holder = dynamic_cast<TLz_DummyNode*>(entry)) {
        IterateWords(holder, Visitor);  // DEFERRABLE or NOT DEFERRABLE
      } else {
        IterateIf(entry, Visitor);
      }
      // The comma between table constraints belongs to the one after it.
      if (c && c->IsTableLevel == 1 && i < n - 1) {
        TLz_Node* next = items_.Items(i + 1);
        auto* nextConstraint = dynamic_cast<TLzConstraint*>(next);
        // A separator the parser attached to the next entry takes precedence; the next
        // constraint's CommaToken is used only when that entry is itself table-level.
        if (next && next->SeparatorToken)
          next->SeparatorToken->Iterate(Visitor);
        else if (nextConstraint && nextConstraint->IsTableLevel == 1)
          IterateIf(nextConstraint->CommaToken, Visitor);  // a comma the grammar left out
      }
    }
  });
}

// ---------------------------------------------------------------------------------
// TLzOraclePhysicalPoperties and storage clauses

TLzOraclePhysicalPoperties::TLzOraclePhysicalPoperties(TComponent* AOwner) : TLz_Node(AOwner) {
  NodeKind = nkOraclePhysicalProperties;
}

// IterateStorageClause returns at once on a null clause, so a plain attribute walks only its
// keyword and value.
void TLzOraclePhysicalPoperties::Iterate(TLzVisitorAbs* Visitor) {
  IterateCompound(Visitor, [&] {
    IterateIf(KeywordToken, Visitor);
    IterateIf(ValueToken, Visitor);
    IterateStorageClause(StorageClause, Visitor);
  });
}

// A storage clause replaces the keyword text entirely; otherwise the text is the keyword, then the
// value after one blank when there is one.
void TLzOraclePhysicalPoperties::PrettyText(std::u16string& Text) {
  if (StorageClause) {
    StorageClauseText(StorageClause, Text);
    return;
  }
  Text = Printed(KeywordToken);
  if (ValueToken) Text += SpaceChar + Printed(ValueToken);
}

// Order follows the text: slots 1 and 2 (STORAGE and "("), then each item's name, value and unit,
// then the closing ")" from slot 3.
void IterateStorageClause(TLz_DummyNode* Clause, TLzVisitorAbs* Visitor) {
  if (!Clause) return;
  IterateIf(Clause->TokenSlot1, Visitor);
  IterateIf(Clause->TokenSlot2, Visitor);
  for (int32_t i = 0; i < ListCount(Clause->Items); ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Clause->Items->Items(i));
    // Entries that are not holders are skipped.
    if (!item) continue;
    IterateIf(item->TokenSlot1, Visitor);
    IterateIf(item->TokenSlot2, Visitor);
    IterateIf(item->TokenSlot3, Visitor);
  }
  IterateIf(Clause->TokenSlot3, Visitor);
}

void StorageClauseText(TLz_DummyNode* Clause, std::u16string& Text) {
  Text.clear();
  if (!Clause) return;
  const std::u16string head = Printed(Clause->TokenSlot1) + Printed(Clause->TokenSlot2);
  std::u16string body;
  const int32_t n = ListCount(Clause->Items);
  for (int32_t i = 0; i < n; ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Clause->Items->Items(i));
    if (item) {
      AppendWithSpace(body, Printed(item->TokenSlot1));
      if (item->TokenSlot2) AppendWithSpace(body, Printed(item->TokenSlot2));
      if (TSourceToken* unit = item->TokenSlot3) {
        // K and M stick to their number (64K); any other unit stands after a blank.
        const std::u16string lower = LzLowerCase(unit->Text);
        if (lower != u"k" && lower != u"m") body += SpaceChar;
        body += Printed(unit);
      }
    }
    // Line breaks go only between items, so the closing ")" follows the last item on its line.
    if (i < n - 1) EnsureLineBreakInPlace(body);
  }
  // The body lines up one column left of the end of the head's last line; a head whose last line
  // is 8 characters long gives indent 7, and a head of length 0 or 1 clamps to 0.
  const int32_t indent = LastLineLength(head) - 1;
  Text = head + IndentText(body, indent > 0 ? indent : 0) + Printed(Clause->TokenSlot3);
}

}  // namespace qs
