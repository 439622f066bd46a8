#include "core/drawing.h"

#include "runtime/arithmetic.h"
#include "runtime/error.h"

namespace vornalit {

namespace {

// The scaling constant is the single 10000; a single times it is exact in double precision.
constexpr double kScale = 10000.0F;

// A draw scaled into [0, 10000), rounded once to single precision.
float scaledDraw(RandomSource& random)
{
    return toSingle(static_cast<double>(random.next()) * kScale);
}

// 0 or 1; the exact product goes to the whole-number rounding without passing through single.
std::int16_t parityDraw(RandomSource& random)
{
    const double product = checkFloat(static_cast<double>(random.next()) * kScale);
    return static_cast<std::int16_t>(roundToWhole(product) % 2);
}

}  // namespace

DrawnValue DrawNumber(IntervalKind kind, double lowerBound, double upperBound, RandomSource& random)
{
    switch (kind) {
    case IntervalKind::KindBelow: {
        const float draw = scaledDraw(random);
        return wholeRemainder(draw, lowerBound);
    }
    case IntervalKind::KindAbove: {
        const float draw = scaledDraw(random);
        const double divisor = checkFloat(4.0 * lowerBound);
        return lowerBound + wholeRemainder(draw, divisor);
    }
    case IntervalKind::KindBetween: {
        const float draw = scaledDraw(random);
        return lowerBound + wholeRemainder(draw, upperBound - lowerBound);
    }
    case IntervalKind::KindOutside: {
        const std::int16_t parity = parityDraw(random);
        const float draw = scaledDraw(random);
        if (parity != 0) {
            return upperBound + wholeRemainder(draw, upperBound);
        }
        return wholeRemainder(draw, lowerBound);
    }
    }
    throw RuntimeError(ErrorKind::InvalidOperation);
}

}  // namespace vornalit
