// Substitution variables of Oracle scripts (&name, &&name): found in the plain text before it
// is tokenized, handed to a handler once, and replaced by the values the handler gave.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rtl/objectlist.h"

namespace qs {

// One occurrence of a variable.
class TSubstitutionVar {
public:
  TSubstitutionVar() = default;
  TSubstitutionVar(const TSubstitutionVar&) = delete;
  TSubstitutionVar& operator=(const TSubstitutionVar&) = delete;

  // As written, with its one or two leading ampersands.
  std::u16string Name;
  // The replacement text the handler sets.
  std::u16string Value;
  // 1-based position of the occurrence in the text it was found in.
  int32_t Position = 0;

  const std::u16string& GetName() const noexcept { return Name; }
  void SetValue(const std::u16string& AValue) { Value = AValue; }
};

class TSubstitutionVarList {
public:
  explicit TSubstitutionVarList(bool AOwnsObjects) : items_(AOwnsObjects) {}
  TSubstitutionVarList(const TSubstitutionVarList&) = delete;
  TSubstitutionVarList& operator=(const TSubstitutionVarList&) = delete;

  int32_t Add(TSubstitutionVar* Var) { return items_.Add(Var); }
  int32_t Count() const noexcept { return items_.Count(); }
  TSubstitutionVar* Items(int32_t Index) const { return items_.Items(Index); }

  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

private:
  TObjectList<TSubstitutionVar> items_;
};

// The handler sees every occurrence as its own entry, in text order, and fills the values.
using TOnSubstitutionVarEvent = std::function<void(TSubstitutionVarList* Vars)>;

class TSubStitutionVarProcess {
public:
  TSubStitutionVarProcess() = default;
  TSubStitutionVarProcess(const TSubStitutionVarProcess&) = delete;
  TSubStitutionVarProcess& operator=(const TSubStitutionVarProcess&) = delete;

  TSubstitutionVarList Vars{true};
  std::u16string Text;
  TOnSubstitutionVarEvent OnSubstitutionVar;

  void SetText(const std::u16string& AText) { Text = AText; }
  void SetOnSubstitutionVar(TOnSubstitutionVarEvent Handler) { OnSubstitutionVar = std::move(Handler); }

  // Scans, and with a handler asks it and replaces. Never raises: a failure keeps the
  // replacements made so far.
  void Execute() noexcept;
  // Appends one entry per occurrence; Vars is not emptied first.
  void ScanVars();
  void ReplaceVars();
  // 1-based position of the first occurrence of Sub in Text at Start or later; 0 when none.
  static int32_t PosFrom(const std::u16string& Sub, const std::u16string& Text, int32_t Start);
};

}  // namespace qs
