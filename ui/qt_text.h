#pragma once

#include <QString>

#include <string_view>

namespace vornalit {

// A text of the form or the catalogues, which are UTF-8, as Qt holds it.
inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace vornalit
