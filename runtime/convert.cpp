#include "runtime/convert.h"

#include "runtime/arithmetic.h"
#include "runtime/error.h"
#include "runtime/rounded_digits.h"

#if !defined(__EMSCRIPTEN__)
#include <fast_float/fast_float.h>
#endif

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
    std::size_t begin = 0;  // the first digit or separator, after the sign
    std::size_t end = 0;    // past the exponent, or past the mantissa when it has none
    std::size_t integerDigits = 0;
    std::size_t separator = std::string_view::npos;
    std::size_t exponentDigits = std::string_view::npos;  // the exponent's first digit
    std::uint64_t integerValue = 0;                       // the digits as a whole number, while there are few enough
};

// Up to this many digits a whole number is exact in a double, and so needs no parser.
constexpr std::size_t kExactWholeDigits = 15;

// The digits and the separator are counted in locals, which the compiler keeps in registers:
// a pupil's bound is read four times a tick. Inlined into both readers, so that what it finds
// stays in registers too, where a call would return it through memory.
[[gnu::always_inline]] inline LeadingNumber scanLeadingNumber(std::string_view text)
{
    LeadingNumber number;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at != end && isBlank(*at)) {
        ++at;
    }
    if (at != end && (*at == '+' || *at == '-')) {
        number.negative = *at == '-';
        ++at;
    }
    number.begin = static_cast<std::size_t>(at - begin);
    const char* separator = nullptr;
    std::size_t integerDigits = 0;
    std::uint64_t integerValue = 0;
    bool hasDigit = false;
    for (; at != end; ++at) {
        const char c = *at;
        if (isDigit(c)) {
            hasDigit = true;
            if (separator == nullptr && ++integerDigits <= kExactWholeDigits) {
                integerValue = integerValue * 10 + static_cast<std::uint64_t>(c - '0');
            }
        } else if ((c == '.' || c == ',') && separator == nullptr) {
            separator = at;
        } else {
            break;
        }
    }
    number.hasDigit = hasDigit;
    number.integerDigits = integerDigits;
    number.integerValue = integerValue;
    if (separator != nullptr) {
        number.separator = static_cast<std::size_t>(separator - begin);
    }
    number.end = static_cast<std::size_t>(at - begin);
    if (at != end && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != end && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent != end && isDigit(*exponent)) {
            number.exponentDigits = static_cast<std::size_t>(exponent - begin);
            while (exponent != end && isDigit(*exponent)) {
                ++exponent;
            }
            number.end = static_cast<std::size_t>(exponent - begin);
        }
    }
    return number;
}

// A number with a fraction, an exponent or many digits; kept apart from the plain whole numbers,
// which a pupil types most, so that their path needs no parser's room on the stack.
[[gnu::noinline]] double parsedMagnitude(std::string_view text, const LeadingNumber& number)
{
    std::string digits(text.substr(number.begin, number.end - number.begin));
    if (number.separator != std::string_view::npos) {
        digits[number.separator - number.begin] = '.';
    }
    // Both read correctly rounded, whatever the locale, and give an infinity beyond the double range
    // and 0 below it. The desktop's strtod would take the locale's decimal mark; emscripten's
    // (musl's) knows no locale, and spares the page fast_float's table of powers of five.
#if defined(__EMSCRIPTEN__)
    const double value = std::strtod(digits.c_str(), nullptr);
#else
    double value = 0.0;
    fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
#endif
    if (std::isinf(value)) {
        throw RuntimeError(ErrorKind::Overflow);
    }
    return value;
}

// A value's significant digits, at most 15 and without trailing zeros, and its decimal exponent:
// 9e9 as "9" and 9.
RoundedDigits significand(double value)
{
    constexpr int kSignificantDigits = 15;
    RoundedDigits rounded = roundedDigits(std::fabs(value), kSignificantDigits);
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

// d,ddd: the first digit, and the others after the mark.
std::string mantissa(const std::string& digits, char separator)
{
    return digits.size() > 1 ? digits.substr(0, 1) + separator + digits.substr(1) : digits;
}

}  // namespace

double textToNumber(std::string_view text)
{
    const LeadingNumber number = scanLeadingNumber(text);
    if (!number.hasDigit) {
        return 0.0;
    }
    const bool plainWhole = number.separator == std::string_view::npos &&
        number.exponentDigits == std::string_view::npos && number.integerDigits <= kExactWholeDigits;
    const double value = plainWhole ? static_cast<double>(number.integerValue) : parsedMagnitude(text, number);
    return number.negative ? -value : value;
}

bool isNumberText(std::string_view text)
{
    const LeadingNumber number = scanLeadingNumber(text);
    return number.hasDigit && number.end == text.size();
}

std::string numberToText(double value, DecimalMark mark)
{
    if (checkFloat(value) == 0.0) {
        return "0";
    }
    const auto separator = static_cast<char>(mark);
    const auto [digits, exponent] = significand(value);

    std::string text = value < 0 ? "-" : "";
    constexpr int kFirstExponentForm = 15;
    constexpr int kLowestFixedExponent = -4;
    if (exponent >= kFirstExponentForm || exponent < kLowestFixedExponent) {
        text += mantissa(digits, separator);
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
            text += separator;
            text += digits.substr(integerDigits);
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::string exponentText(double value, DecimalMark mark)
{
    if (checkFloat(value) == 0.0) {
        return "0";
    }
    const auto [digits, exponent] = significand(value);
    return (value < 0 ? "-" : "") + mantissa(digits, static_cast<char>(mark)) + "e" + std::to_string(exponent);
}

std::string numberToText(std::int32_t value, DecimalMark /*mark*/)
{
    return std::to_string(value);
}

}  // namespace vornalit
