// Hand-built raw DDL trees, as the grammar actions would build them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "nodes/u_nodes_constraints.h"
#include "select/select_fixture.h"
#include "statementstructure/ddlstatement.h"
#include "statementstructure/sqlstatement_ddl.h"

namespace qs::ptest {

using Texts = std::vector<std::u16string>;

// A plain data type written as one word.
inline TLz_TypeName* TypeOf(Nodes& n, TSourceToken* Word) {
  auto* t = n.Make<TLz_TypeName>();
  t->NameToken = Word;
  return t;
}

// A column definition "name type", with the comma written before it.
inline TLzColumnDef* ColDef(Nodes& n, TSourceToken* Name, TSourceToken* Type,
                            TSourceToken* Separator = nullptr) {
  auto* d = n.Make<TLzColumnDef>();
  d->ColumnName = Name;
  if (Type) d->DataType = TypeOf(n, Type);
  d->SeparatorToken = Separator;
  return d;
}

// A holder with TokenSlot1.. set to Words in order (none skips a slot).
inline TLz_DummyNode* Slots(Nodes& n, std::initializer_list<TSourceToken*> Words,
                            int32_t Kind = -9999) {
  auto* h = n.Make<TLz_DummyNode>();
  TSourceToken** slots[] = {&h->TokenSlot1, &h->TokenSlot2, &h->TokenSlot3, &h->TokenSlot4,
                            &h->TokenSlot5, &h->TokenSlot6, &h->TokenSlot7, &h->TokenSlot8};
  int i = 0;
  for (TSourceToken* w : Words) *slots[i++] = w;
  h->IntSlot1 = Kind;
  return h;
}

// A list of name tokens; each later token carries the comma before it as its LinkToken.
inline TLz_List* NameTokens(Nodes& n, std::initializer_list<TSourceToken*> NamesAndCommas) {
  TLz_List* l = n.Make<TLz_List>();
  TSourceToken* comma = nullptr;
  for (TSourceToken* t : NamesAndCommas) {
    if (t->Text == u",") {
      comma = t;
      continue;
    }
    t->LinkToken = comma;
    l->Add(t);
  }
  return l;
}

// A table-level constraint "CONSTRAINT name kind... ( column )" of the given type.
inline TLzConstraint* TableConstraint(Nodes& n, TLzConstraintType Type, TSourceToken* ConstraintWord,
                                      TSourceToken* Name, std::initializer_list<TSourceToken*> Keywords,
                                      TSourceToken* LParen, TSourceToken* Column,
                                      TSourceToken* RParen, TSourceToken* Separator = nullptr) {
  auto* c = n.Make<TLzConstraint>();
  c->ConstraintType = Type;
  c->IsTableLevel = 1;
  c->ConstraintToken = ConstraintWord;
  c->NameToken = Name;
  c->ConstraintName = Name->Text;
  auto k = Keywords.begin();
  if (Type == ctPrimaryKey) {
    c->PrimaryToken = *k++;
    c->KeyToken = *k++;
  } else if (Type == ctUnique) {
    c->UniqueToken = *k++;
  }
  c->LParenToken = LParen;
  c->Columns = n.List({n.Ident(Column)});
  c->RParenToken = RParen;
  c->SeparatorToken = Separator;
  return c;
}

inline std::u16string Desc(TCustomSqlStatement& s) {
  s.BuildDescSqlText();
  return s.DescSqlText;
}

}  // namespace qs::ptest
