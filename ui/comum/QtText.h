#pragma once
// The program's texts are UTF-8; this is where they become Qt's.
#include <QString>
#include <string_view>

namespace korv {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace korv
