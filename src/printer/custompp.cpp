/*
 * Base printer behaviour: the base PrettyText yields a fixed message instead of text, TDummyPP
 * prints a TLz_Node owner as its plain text, and TFmtOptPP keeps working and saved copies of three
 * global list options.
 */
#include "printer/custompp.h"

#include "nodes/fmtopt.h"
#include "nodes/u_nodes.h"

namespace qs {

TCustomPP::TCustomPP(TComponent* AOwner) : TComponent(AOwner) {}
TCustomPP::~TCustomPP() = default;

void TCustomPP::PrettyText(std::u16string& Text) {
  Text = u"Abstract class of Pretty printer can not return pretty text";
}

std::u16string TCustomPP::OwnerClassMessage(const char16_t* ExpectedClassName) const {
  std::u16string s = u"Owner class should be ";
  s += ExpectedClassName ? ExpectedClassName : u"";
  s += u", error classtype:";
  s += GetOwner() ? GetOwner()->ClassName() : u"nil";
  return s;
}

TDummyPP::TDummyPP(TComponent* AOwner) : TCustomPP(AOwner) {}

void TDummyPP::PrettyText(std::u16string& Text) {
  if (auto* node = dynamic_cast<TLz_Node*>(GetOwner())) {
    node->AsText(Text);
    return;
  }
  // Any other owner, or none, gives a message naming its class or nil.
  Text = u"Pretty printer owner class is wrong: ";
  Text += GetOwner() ? GetOwner()->ClassName() : u"nil";
}

// Working and saved copies both start from GlobalFmtOpt, so RestoreOptions before any SaveOptions
// returns to the values at construction.
TFmtOptPP::TFmtOptPP(TComponent* AOwner)
    : TCustomPP(AOwner),
      LfcCur(GlobalFmtOpt->lfc),
      AndOrCur(GlobalFmtOpt->AndOrLineBreak),
      ListStyleCur(GlobalFmtOpt->ExprListStyle),
      LfcSaved(GlobalFmtOpt->lfc),
      AndOrSaved(GlobalFmtOpt->AndOrLineBreak),
      ListStyleSaved(GlobalFmtOpt->ExprListStyle) {}

void TFmtOptPP::SaveOptions() {
  LfcSaved = LfcCur;
  AndOrSaved = AndOrCur;
  ListStyleSaved = ListStyleCur;
}

void TFmtOptPP::RestoreOptions() {
  LfcCur = LfcSaved;
  AndOrCur = AndOrSaved;
  ListStyleCur = ListStyleSaved;
}

}  // namespace qs
