#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vornalit {

// Reads the leading number of a text: blanks, an optional sign, digits with at most one
// decimal separator ("." or ","), an optional exponent. The rest is ignored; no digit reads
// as 0. A number beyond the double range raises Overflow; one that underflows reads as 0.
double textToNumber(std::string_view text);
// Whether the whole text is one number as textToNumber reads it, with nothing after it.
bool isNumberText(std::string_view text);

// The mark between a number's whole part and its fraction, as the window's language writes it.
enum class DecimalMark : char { Comma = ',', Point = '.' };

// At most 15 significant digits, the decimal mark, and the exponent form ("1E+15", "1E-05")
// only for decimal exponents of 15 and above or below -4. Independent of the process locale.
std::string numberToText(double value, DecimalMark mark = DecimalMark::Comma);
// The same number as a mantissa and a bare exponent ("9e9", "-2,5e-7"): its shortest form when it
// is very large or very small.
std::string exponentText(double value, DecimalMark mark = DecimalMark::Comma);
// A whole number has no mark; it is taken so that both kinds of drawn value are written alike.
std::string numberToText(std::int32_t value, DecimalMark mark = DecimalMark::Comma);

}  // namespace vornalit
