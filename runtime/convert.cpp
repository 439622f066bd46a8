#include "runtime/convert.h"

#include "runtime/arithmetic.h"
#include "runtime/error.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vornalit {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the leading number of a text lies; the mantissa and the exponent stand together.
struct LeadingNumber {
    bool negative = false;
    bool hasDigit = false;
    std::size_t begin = 0;            // the first digit or separator, after the sign
    std::size_t end = 0;              // past the exponent, or past the mantissa when it has none
    std::size_t integerDigits = 0;
    std::size_t separator = std::string_view::npos;
    std::size_t exponentDigits = std::string_view::npos;  // the exponent's first digit
    std::uint64_t integerValue = 0;  // the digits as a whole number, while there are few enough
};

// Up to this many digits a whole number is exact in a double, and so needs no parser.
constexpr std::size_t kExactWholeDigits = 15;

LeadingNumber scanLeadingNumber(std::string_view text)
{
    LeadingNumber number;
    std::size_t i = 0;
    const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (isBlank(at(i))) {
        ++i;
    }
    if (at(i) == '+' || at(i) == '-') {
        number.negative = at(i) == '-';
        ++i;
    }
    number.begin = i;
    for (;; ++i) {
        const char c = at(i);
        if (isDigit(c)) {
            number.hasDigit = true;
            if (number.separator == std::string_view::npos) {
                ++number.integerDigits;
                if (number.integerDigits <= kExactWholeDigits) {
                    number.integerValue = number.integerValue * 10 + static_cast<std::uint64_t>(c - '0');
                }
            }
        } else if ((c == '.' || c == ',') && number.separator == std::string_view::npos) {
            number.separator = i;
        } else {
            break;
        }
    }
    number.end = i;
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t j = i + 1;
        if (at(j) == '+' || at(j) == '-') {
            ++j;
        }
        if (isDigit(at(j))) {
            number.exponentDigits = j;
            while (isDigit(at(j))) {
                ++j;
            }
            number.end = j;
        }
    }
    return number;
}

}  // namespace

double textToNumber(std::string_view text)
{
    const LeadingNumber number = scanLeadingNumber(text);
    if (!number.hasDigit) {
        return 0.0;
    }
    const bool plainWhole = number.separator == std::string_view::npos &&
                            number.exponentDigits == std::string_view::npos &&
                            number.integerDigits <= kExactWholeDigits;
    if (plainWhole) {
        const auto value = static_cast<double>(number.integerValue);
        return number.negative ? -value : value;
    }
    std::string_view digits = text.substr(number.begin, number.end - number.begin);
    std::string withPoint;
    if (number.separator != std::string_view::npos && text[number.separator] == ',') {
        withPoint = digits;
        withPoint[number.separator - number.begin] = '.';
        digits = withPoint;
    }
    // fast_float reads correctly rounded, whatever the locale; beyond the double range it gives an
    // infinity, and below it 0.
    double value = 0.0;
    fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (std::isinf(value)) {
        throw RuntimeError(ErrorKind::Overflow);
    }
    return number.negative ? -value : value;
}

std::string numberToText(double value)
{
    if (checkFloat(value) == 0.0) {
        return "0";
    }
    // {fmt} rounds correctly to 15 significant digits, whatever the locale: d.dddddddddddddde+xx.
    char buffer[32];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, FMT_COMPILE("{:.14e}"), std::fabs(value));
    const std::string_view scientific(buffer, written.size);
    const std::size_t exponentAt = scientific.find('e');

    std::string digits(1, scientific[0]);
    digits += scientific.substr(2, exponentAt - 2);
    digits.erase(digits.find_last_not_of('0') + 1);

    int exponent = 0;
    const bool exponentNegative = scientific[exponentAt + 1] == '-';
    std::from_chars(scientific.data() + exponentAt + 2, scientific.data() + scientific.size(), exponent);
    if (exponentNegative) {
        exponent = -exponent;
    }

    std::string text = value < 0 ? "-" : "";
    constexpr int kFirstExponentForm = 15;
    constexpr int kLowestFixedExponent = -4;
    if (exponent >= kFirstExponentForm || exponent < kLowestFixedExponent) {
        text += digits[0];
        if (digits.size() > 1) {
            text += ',';
            text += digits.substr(1);
        }
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        text += exponent < 0 ? "E-" : "E+";
        text += exponentDigits.size() < 2 ? "0" + exponentDigits : exponentDigits;
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += ',';
            text += digits.substr(integerDigits);
        }
    } else {
        text += "0,";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::string numberToText(std::int32_t value)
{
    return std::to_string(value);
}

}  // namespace vornalit
