#pragma once

#include "runtime/arithmetic.h"
#include "runtime/error.h"
#include "runtime/random.h"

#include <cstdint>
#include <variant>

namespace vornalit {

enum class IntervalKind : std::int16_t { KindBelow = 0, KindAbove = 1, KindBetween = 2, KindOutside = 3 };

using DrawnValue = std::variant<std::int32_t, double>;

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
// it: returned from a call, the variant would pass through memory on every draw.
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
