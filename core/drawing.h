#pragma once

#include "runtime/arithmetic.h"
#include "runtime/error.h"
#include "runtime/random.h"

#include <cstdint>

namespace vornalit {

enum class IntervalKind : std::int16_t { KindBelow = 0, KindAbove = 1, KindBetween = 2, KindOutside = 3 };

// A drawn number as the rules type it: the 32-bit whole that a remainder alone gives, or the
// double of a bound plus a remainder. The whole is held in the double, where every 32-bit whole is
// exact, so that a draw leaves in two registers, where a std::variant of the two is copied through
// memory on every draw and stalls there.
class DrawnValue {
public:
    constexpr DrawnValue(std::int32_t whole) : value_(whole), whole_(true) { }
    constexpr DrawnValue(double value) : value_(value), whole_(false) { }

    constexpr bool isWhole() const { return whole_; }
    constexpr std::int32_t whole() const { return static_cast<std::int32_t>(value_); }
    constexpr double value() const { return value_; }
    bool operator==(const DrawnValue&) const = default;

private:
    double value_;
    bool whole_;
};

// KindBetween and KindOutside take two bounds; every kind below 2 takes one.
constexpr bool hasTwoBounds(IntervalKind kind)
{
    return static_cast<std::int16_t>(kind) >= 2;
}

namespace drawing {

// The scaling constant is the single 10000; a single times it is exact in double precision.
inline constexpr double kScale = 10000.0F;

// A draw scaled into [0, 10000), rounded once to single precision.
inline float scaledDraw(RandomSource& random)
{
    return toSingle(static_cast<double>(random.next()) * kScale);
}

// 0 or 1; the exact product goes to the whole-number rounding without passing through single.
inline std::int16_t parityDraw(RandomSource& random)
{
    const double product = checkFloat(static_cast<double>(random.next()) * kScale);
    return static_cast<std::int16_t>(roundToWhole(product) % 2);
}

}  // namespace drawing

// One pseudo-random number of the kind: one draw from the source, two for KindOutside.
// Raises the runtime's error where the arithmetic fails (a divisor that rounds to 0, a value
// beyond the 32-bit or double range). Defined here, as the arithmetic is, so that a caller inlines
// it.
inline DrawnValue DrawNumber(IntervalKind kind, double lowerBound, double upperBound, RandomSource& random)
{
    switch (kind) {
    case IntervalKind::KindBelow: {
        const float draw = drawing::scaledDraw(random);
        return wholeRemainder(draw, lowerBound);
    }
    case IntervalKind::KindAbove: {
        const float draw = drawing::scaledDraw(random);
        const double divisor = checkFloat(4.0 * lowerBound);
        return lowerBound + wholeRemainder(draw, divisor);
    }
    case IntervalKind::KindBetween: {
        const float draw = drawing::scaledDraw(random);
        return lowerBound + wholeRemainder(draw, upperBound - lowerBound);
    }
    case IntervalKind::KindOutside: {
        const std::int16_t parity = drawing::parityDraw(random);
        const float draw = drawing::scaledDraw(random);
        if (parity != 0) {
            return upperBound + wholeRemainder(draw, upperBound);
        }
        return wholeRemainder(draw, lowerBound);
    }
    }
    throw RuntimeError(ErrorKind::InvalidOperation);
}

}  // namespace vornalit
