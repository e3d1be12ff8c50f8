#include "statementstructure/sqlstatement_substvar.h"

#include <algorithm>
#include <vector>

namespace qs {

namespace {

// A name goes on over digits 1 to 9, ASCII letters, '_', '#' and '$'; "0" ends it.
bool IsNameChar(char16_t c) {
  return (c >= u'1' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         c == u'_' || c == u'#' || c == u'$';
}

}  // namespace

int32_t TSubStitutionVarProcess::PosFrom(const std::u16string& Sub, const std::u16string& Text,
                                         int32_t Start) {
  if (Sub.empty()) return 0;
  if (Start < 1) Start = 1;
  if (static_cast<size_t>(Start) > Text.size()) return 0;
  const size_t found = Text.find(Sub, static_cast<size_t>(Start - 1));
  return found == std::u16string::npos ? 0 : static_cast<int32_t>(found + 1);
}

void TSubStitutionVarProcess::ScanVars() {
  const int32_t length = static_cast<int32_t>(Text.size());
  int32_t start = PosFrom(u"&", Text, 1);
  while (start >= 1) {
    std::u16string name = u"&";
    int32_t i = start + 1;  // 1-based position of the character after the name so far
    for (; i <= length; ++i) {
      const char16_t c = Text[static_cast<size_t>(i - 1)];
      // Only the character right after the first "&" may be a second one.
      if (!(IsNameChar(c) || (c == u'&' && i == start + 1))) break;
      name += c;
    }
    auto* var = new TSubstitutionVar;
    var->Name = std::move(name);
    var->Position = start;
    Vars.Add(var);
    if (i > length) break;
    start = PosFrom(u"&", Text, i);
  }
}

void TSubStitutionVarProcess::ReplaceVars() {
  std::vector<TSubstitutionVar*> order;
  for (TSubstitutionVar* var : Vars) {
    if (var->Value.empty()) var->Value = u" ";
    order.push_back(var);
  }
  // Each occurrence is replaced where it was found, from the end of the text backwards,
  // so that neither a value nor an earlier replacement can move or hide another one.
  std::stable_sort(order.begin(), order.end(), [](const TSubstitutionVar* a, const TSubstitutionVar* b) {
    return a->Position > b->Position;
  });
  size_t limit = Text.size();  // text from here on has been replaced already
  for (TSubstitutionVar* var : order) {
    if (var->Position < 1) continue;
    const size_t at = static_cast<size_t>(var->Position - 1);
    // An entry scanned from another text, or one overlapping a replaced occurrence, is
    // passed over.
    if (at + var->Name.size() > limit) continue;
    if (Text.compare(at, var->Name.size(), var->Name) != 0) continue;
    Text.replace(at, var->Name.size(), var->Value);
    limit = at;
  }
}

void TSubStitutionVarProcess::Execute() noexcept {
  try {
    ScanVars();
    if (!OnSubstitutionVar) return;
    OnSubstitutionVar(&Vars);
    ReplaceVars();
  } catch (...) {
    // The text keeps what was replaced before the failure.
  }
}

}  // namespace qs
