#pragma once
// The checks of an import file's header, field by field in layout order. A
// failure is "900020" with the field's number unless the field has a code of
// its own; the reading goes on either way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korv {

struct AchadoCampo {
  std::string codigo;
  int campo = 0;
  std::vector<std::string> parametros{};  // the message's #1, #2…

  bool operator==(const AchadoCampo&) const = default;
};

// `header` is the line as read (Windows-1252), at least 156 characters;
// `ufValida` says whether a code is one of CB_UF.
std::vector<AchadoCampo> ConfereHeader(std::string_view header, const std::function<bool(std::string_view)>& ufValida);

}  // namespace korv
