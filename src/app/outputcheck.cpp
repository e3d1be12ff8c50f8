/*
 * Runs BeforeTokenCheck on the formatted text when a test set it, then returns the facade's token
 * comparison.
 */
#include "outputcheck.h"

#include "facade/veldaparser.h"
#include "text/widestrings.h"

namespace qs {

std::function<void(TTntStringList& Formatted)> BeforeTokenCheck;

int32_t CheckFormattedTokens(TCustomVeldaParser& Facade, std::u16string& Msg) {
  if (BeforeTokenCheck) BeforeTokenCheck(*Facade.FormattedSqlText);
  return Facade.VerifyFormatted(Msg);
}

}  // namespace qs
