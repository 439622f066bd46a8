#include "runtime/rounded_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vornalit {

namespace {

// A whole number of any size, its 32-bit words from the lowest; a double's exact value is a ratio of
// two of them of at most some 1,200 bits.
using Whole = std::vector<std::uint32_t>;

void multiply(Whole& number, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& word : number) {
        const std::uint64_t product = static_cast<std::uint64_t>(word) * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32U;
    }
    if (carry != 0) {
        number.push_back(static_cast<std::uint32_t>(carry));
    }
}

void multiplyByPower(Whole& number, std::uint32_t base, int exponent)
{
    for (int i = 0; i < exponent; ++i) {
        multiply(number, base);
    }
}

int compare(const Whole& a, const Whole& b)
{
    const std::size_t words = std::max(a.size(), b.size());
    for (std::size_t i = words; i-- > 0;) {
        const std::uint32_t left = i < a.size() ? a[i] : 0;
        const std::uint32_t right = i < b.size() ? b[i] : 0;
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return 0;
}

// a - b, where a is at least b.
void subtract(Whole& a, const Whole& b)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t difference = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0) {
            difference += std::int64_t{1} << 32U;
        }
        a[i] = static_cast<std::uint32_t>(difference);
    }
}

}  // namespace

RoundedDigits roundedDigits(double value, int count)
{
    // value = mantissa × 2^binary exactly, as the ratio numerator / denominator.
    int binary = 0;
    const double fraction = std::frexp(value, &binary);
    constexpr int kMantissaBits = 53;
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    binary -= kMantissaBits;
    Whole numerator{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32U)};
    Whole denominator{1};
    multiplyByPower(binary >= 0 ? numerator : denominator, 2, std::abs(binary));

    // Scaled by a power of ten into [1, 10): the guess from the logarithm is mended where it is off.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    multiplyByPower(exponent >= 0 ? denominator : numerator, 10, std::abs(exponent));
    Whole tenfold = denominator;
    multiply(tenfold, 10);
    while (compare(numerator, tenfold) >= 0) {
        multiply(denominator, 10);
        multiply(tenfold, 10);
        ++exponent;
    }
    while (compare(numerator, denominator) < 0) {
        multiply(numerator, 10);
        --exponent;
    }

    RoundedDigits rounded{std::string(static_cast<std::size_t>(count), '0'), exponent};
    for (char& digit : rounded.digits) {
        while (compare(numerator, denominator) >= 0) {
            subtract(numerator, denominator);
            ++digit;
        }
        multiply(numerator, 10);
    }
    // What is left, times ten, against half of ten denominators: above half rounds up, half rounds
    // to the even digit.
    Whole half = denominator;
    multiply(half, 5);
    const int rest = compare(numerator, half);
    if (rest > 0 || (rest == 0 && (rounded.digits.back() - '0') % 2 != 0)) {
        auto digit = rounded.digits.rbegin();
        for (; digit != rounded.digits.rend() && *digit == '9'; ++digit) {
            *digit = '0';
        }
        if (digit == rounded.digits.rend()) {
            rounded.digits.front() = '1';  // 9.99… rounds to 10.0…
            ++rounded.exponent;
        } else {
            ++*digit;
        }
    }
    return rounded;
}

}  // namespace vornalit
