// Substitution variables: the scan, the handler call and the replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtl/exceptions.h"
#include "statementstructure/sqlstatement_substvar.h"

namespace qs {
namespace {

// Names keep their leading ampersands and stay in scan order, so each case compares the whole list
// at once.
std::vector<std::u16string> Names(const TSubstitutionVarList& Vars) {
  std::vector<std::u16string> names;
  for (const TSubstitutionVar* v : Vars) names.push_back(v->GetName());
  return names;
}

// The cases show where a name ends: letters, "_", "#", "$" and digits 1 to 9 continue it, while
// "0", "." and a blank end it. "&&" opens one name, so "&&&X" splits into "&&" and "&X", and a
// lone "&" is still an entry.
TEST(SubstitutionVarScan, NamesAsWritten) {
  struct Case {
    std::u16string Text;
    std::vector<std::u16string> Expected;
  } cases[] = {
      {u"select &A from t where x = &A", {u"&A", u"&A"}},
      {u"&&X", {u"&&X"}},
      {u"&&&X", {u"&&", u"&X"}},
      {u"&V0", {u"&V"}},  // "0" ends a name
      {u"&V9", {u"&V9"}},
      {u"&A&B", {u"&A", u"&B"}},
      {u"& x", {u"&"}},
      {u"&a_b#c$d.e", {u"&a_b#c$d"}},
      {u"no variables", {}},
      {u"", {}},
      {u"ends with &", {u"&"}},
  };
  for (const Case& c : cases) {
    // A fresh process per case is needed because a scan appends to the entries already held.
    TSubStitutionVarProcess p;
    p.SetText(c.Text);
    p.ScanVars();
    EXPECT_EQ(Names(p.Vars), c.Expected) << DiagnosticUtf8(c.Text);
  }
}

// Two scans of "&a" give entries 0 and 1. Asking for index 2 throws EListError rather than
// returning null.
TEST(SubstitutionVarScan, ScanAppendsToEarlierEntries) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a");
  p.ScanVars();
  p.ScanVars();
  EXPECT_EQ(p.Vars.Count(), 2);
  EXPECT_THROW(p.Vars.Items(2), EListError);
}

// A handler that gives the values in order, one per entry.
TOnSubstitutionVarEvent GiveValues(std::vector<std::u16string> Values, int* Calls = nullptr) {
  // The values are captured by copy and given out by index up to the shorter of the two lengths.
  // With three entries and {"1"}, only entry 0 gets a value and the others stay unset.
  return [Values, Calls](TSubstitutionVarList* Vars) {
    if (Calls) ++*Calls;
    for (int i = 0; i < Vars->Count() && i < static_cast<int>(Values.size()); ++i)
      Vars->Items(i)->SetValue(Values[static_cast<size_t>(i)]);
  };
}

// Each occurrence takes the value at its own index. An empty or unset value becomes one blank, so
// "x = &A;" with no values turns into "x =  ;". Inserted text is not scanned again, which is why
// "R&D" survives.
TEST(SubstitutionVarExecute, Replacement) {
  struct Case {
    std::u16string Text;
    std::vector<std::u16string> Values;
    std::u16string Expected;
  } cases[] = {
      // Each occurrence gets its own value, in text order.
      {u"select &A from t where x = &A", {u"1", u"2"}, u"select 1 from t where x = 2"},
      {u"&&X and &X", {u"a", u"b"}, u"a and b"},
      {u"&V0", {u"v"}, u"v0"},
      {u"&A&B", {u"1", u"2"}, u"12"},
      // An empty value leaves one blank.
      {u"a&Vb", {u""}, u"a "},
      {u"x = &A;", {}, u"x =  ;"},
      // A value holding a later name does not take that name's place.
      {u"&A, &D", {u"R&D", u"d"}, u"R&D, d"},
      {u"&A &A", {u"&A", u"z"}, u"&A z"},
  };
  for (const Case& c : cases) {
    TSubStitutionVarProcess p;
    p.SetText(c.Text);
    p.SetOnSubstitutionVar(GiveValues(c.Values));
    p.Execute();
    EXPECT_EQ(p.Text, c.Expected) << DiagnosticUtf8(c.Text);
  }
}

// The handler runs once per Execute even with no entries; here it sees Count 0 and the text stays
// unchanged.
TEST(SubstitutionVarExecute, TheHandlerIsCalledOnceEvenWithoutVariables) {
  TSubStitutionVarProcess p;
  int calls = 0;
  int seen = -1;
  p.SetText(u"select 1");
  p.SetOnSubstitutionVar([&](TSubstitutionVarList* Vars) {
    ++calls;
    seen = Vars->Count();
  });
  p.Execute();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(p.Text, u"select 1");
}

// With no handler the entries are still scanned, but nothing is replaced, not even by blanks.
TEST(SubstitutionVarExecute, WithoutHandlerTheTextStaysButTheScanRuns) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a + &b");
  p.Execute();
  EXPECT_EQ(p.Text, u"&a + &b");
  EXPECT_EQ(Names(p.Vars), (std::vector<std::u16string>{u"&a", u"&b"}));
}

// An Exception and a thrown int are both caught inside Execute. In each case "&a" stays as written
// instead of becoming a blank.
TEST(SubstitutionVarExecute, AFailingHandlerIsSwallowedAndTheTextKept) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a");
  p.SetOnSubstitutionVar([](TSubstitutionVarList*) { throw Exception(u"handler failed"); });
  EXPECT_NO_THROW(p.Execute());
  EXPECT_EQ(p.Text, u"&a");
  p.SetOnSubstitutionVar([](TSubstitutionVarList*) { throw 42; });
  EXPECT_NO_THROW(p.Execute());
}

TEST(SubstitutionVarExecute, ASecondRunReplacesOnlyWhatItFindsNow) {
  TSubStitutionVarProcess p;
  p.SetText(u"&a and &b");
  p.SetOnSubstitutionVar(GiveValues({u"x", u"y"}));
  p.Execute();
  EXPECT_EQ(p.Text, u"x and y");
  // The old entries no longer match the text and are passed over.
  p.SetText(u"&c then &d");
  p.SetOnSubstitutionVar([](TSubstitutionVarList* Vars) {
    for (TSubstitutionVar* v : *Vars) v->SetValue(v->GetName() == u"&c" ? u"1" : u"2");
  });
  p.Execute();
  EXPECT_EQ(p.Text, u"1 then 2");
}

// PosFrom returns the 1-based position of the first match at or after the start, or 0 when there
// is none. On "a&b&", starts 1 and 2 find 2, start 3 finds 4 and start 5 finds nothing. Empty text
// or an empty pattern give 0, and a start of 0 still finds position 1.
TEST(SubstitutionVarPosFrom, Positions) {
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 1), 2);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 2), 2);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 3), 4);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 5), 0);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"", 1), 0);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"", u"abc", 1), 0);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"&", 0), 1);
}

}  // namespace
}  // namespace qs
