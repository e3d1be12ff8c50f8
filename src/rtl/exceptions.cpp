/*
 * Stores each exception's UTF-16 message together with a UTF-8 copy built by DiagnosticUtf8. The
 * setter rebuilds both, so what() never returns the text of an older message.
 */
#include "rtl/exceptions.h"

#include "rtl/utf8.h"

namespace qs {

Exception::Exception(std::u16string message)
    : message_(std::move(message)), utf8_(DiagnosticUtf8(message_)) {}

Exception::~Exception() = default;

void Exception::SetMessage(std::u16string message) {
  message_ = std::move(message);
  utf8_ = DiagnosticUtf8(message_);
}

std::string DiagnosticUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // A valid pair is combined: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      // An unpaired surrogate falls to the branch below.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace qs
