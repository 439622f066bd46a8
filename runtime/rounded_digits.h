#pragma once

#include <string>

namespace vornalit {

// The leading decimal digits of a number and the decimal exponent of the first: 1234.5 to four
// digits is "1234" (a tie goes to the even digit) and 3.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

// The value's first `count` significant digits, rounded to nearest with ties to even from its exact
// binary value, whatever the platform: both faces write a number alike. The value is positive and
// finite; count is at least 1.
RoundedDigits roundedDigits(double value, int count);

}  // namespace vornalit
