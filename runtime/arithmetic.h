#pragma once

#include "runtime/error.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Defined here so that the drawing inlines them: they run several times on every draw.
namespace vornalit {

// Raising is kept out of line, off the path that every draw takes.
[[noreturn]] void raiseRuntimeError(ErrorKind kind);

// The error of a value that failed a range check: InvalidOperation for a NaN, else Overflow.
[[noreturn]] inline void raiseOutOfRange(double value)
{
    raiseRuntimeError(std::isnan(value) ? ErrorKind::InvalidOperation : ErrorKind::Overflow);
}

// The float check: gives the value back when it is finite; raises Overflow for an
// infinity and InvalidOperation for a NaN.
inline double checkFloat(double value)
{
    if (!std::isfinite(value)) [[unlikely]] {
        raiseOutOfRange(value);
    }
    return value;
}

// Rounds to single precision (to nearest, ties to even), with the float check; a value
// beyond the single range raises Overflow.
inline float toSingle(double value)
{
    // Converting a double beyond the single range is undefined behaviour, so it is refused first.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) [[unlikely]] {
        raiseOutOfRange(value);
    }
    return static_cast<float>(value);
}

// Rounds to the nearest whole number, ties to even; Overflow outside the signed 32-bit range.
inline std::int32_t roundToWhole(double value)
{
    // Exactly the values that round into the range: 2147483647.5 rounds to the even 2^31,
    // -2147483648.5 to the even -2^31.
    constexpr double kLowest = -2147483648.5;
    constexpr double kBeyondHighest = 2147483647.5;
    if (!(value >= kLowest && value < kBeyondHighest)) [[unlikely]] {
        raiseOutOfRange(value);
    }
    // lrint rounds in the default mode, to nearest with ties to even.
    return static_cast<std::int32_t>(std::lrint(value));
}

// The whole-number remainder: both operands rounded by roundToWhole, the result signed like
// the dividend; a divisor that rounds to 0 raises DivisionByZero.
inline std::int32_t wholeRemainder(double dividend, double divisor)
{
    const std::int32_t wholeDividend = roundToWhole(dividend);
    const std::int32_t wholeDivisor = roundToWhole(divisor);
    if (wholeDivisor == 0) [[unlikely]] {
        raiseRuntimeError(ErrorKind::DivisionByZero);
    }
    if (wholeDivisor == -1) [[unlikely]] {
        return 0;  // the lowest whole by -1 would overflow in C++, and the remainder is 0 anyway
    }
    return wholeDividend % wholeDivisor;
}

}  // namespace vornalit
