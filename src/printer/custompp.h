// The printer bases. A printer is a small component owned by the node it prints; its one
// operation returns that node's formatted text.
#pragma once

#include <cstdint>
#include <string>

#include "process/lzbasevisitor.h"

namespace qs {

class TCustomPP : public TComponent {
public:
  explicit TCustomPP(TComponent* AOwner);
  ~TCustomPP() override;
  QS_CLASS_NAME(TCustomPP)

  // Column width handed down by a parent printer; item printers pad names to it.
  int32_t NameWidth = 0;

  // The formatted text of the owner node.
  virtual void PrettyText(std::u16string& Text);

  // What a printer gives instead of text when its owner is not of the class it prints:
  // "Owner class should be " + that class + ", error classtype:" + the owner's class.
  std::u16string OwnerClassMessage(const char16_t* ExpectedClassName) const;
};

// The printer of statements that print as written: the owner's plain text.
class TDummyPP : public TCustomPP {
public:
  explicit TDummyPP(TComponent* AOwner);
  QS_CLASS_NAME(TDummyPP)

  void PrettyText(std::u16string& Text) override;
};

// A printer with its own working copy of three list options, so that it can change them
// for one nested part and put them back. The copies are taken when the printer is made.
class TFmtOptPP : public TCustomPP {
public:
  explicit TFmtOptPP(TComponent* AOwner);
  QS_CLASS_NAME(TFmtOptPP)

  // Copies of lfc (TLzLfcStyle), AndOrLineBreak and ExprListStyle (TLzListStyle).
  uint8_t LfcCur = 0;
  uint8_t AndOrCur = 0;
  uint8_t ListStyleCur = 0;
  uint8_t LfcSaved = 0;
  uint8_t AndOrSaved = 0;
  uint8_t ListStyleSaved = 0;

  void SaveOptions();
  void RestoreOptions();
};

}  // namespace qs
