// The token check that formatted text passes before it replaces a user's text (a file of a
// batch run, the clipboard): a printer that lost or changed a token must not cost the user
// that token.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qs {

class TCustomVeldaParser;
class TTntStringList;

// 0 when the facade's formatted text holds the tokens of its input; otherwise -1, and Msg
// says which token has no match.
int32_t CheckFormattedTokens(TCustomVeldaParser& Facade, std::u16string& Msg);

// Test seam: changes the formatted text just before it is checked, so that a test can stand
// in for a printer that loses a token. The program never sets it.
extern std::function<void(TTntStringList& Formatted)> BeforeTokenCheck;

}  // namespace qs
