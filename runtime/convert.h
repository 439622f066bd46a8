#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vornalit {

// Reads the leading number of a text: blanks, an optional sign, digits with at most one
// decimal separator ("." or ","), an optional exponent. The rest is ignored; no digit reads
// as 0. A number beyond the double range raises Overflow; one that underflows reads as 0.
double textToNumber(std::string_view text);

// At most 15 significant digits, the decimal comma, and the exponent form ("1E+15", "1E-05")
// only for decimal exponents of 15 and above or below -4. Independent of the process locale.
std::string numberToText(double value);
std::string numberToText(std::int32_t value);

}  // namespace vornalit
