#pragma once
// Texts of the core are UTF-8 bytes; this is the one way they become a QString.
#include <QString>
#include <string_view>

namespace gelva {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace gelva
