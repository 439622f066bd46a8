#pragma once

#include <string>
#include <string_view>

namespace vornalit {

// What a key, a paste or a drop puts into a bound field, as both faces take it (UTF-8): without
// line breaks and invisible format characters (a direction mark from a context menu would make
// "50" read as 0), and, when more than one character came at once, without the blanks around it,
// as a spreadsheet's cell copies as "123\n".
std::string cleanedInsert(std::string_view inserted);

}  // namespace vornalit
