#pragma once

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

// One pseudo-random number of the kind: one draw from the source, two for KindOutside.
// Raises the runtime's error where the arithmetic fails (a divisor that rounds to 0, a value
// beyond the 32-bit or double range).
DrawnValue DrawNumber(IntervalKind kind, double lowerBound, double upperBound, RandomSource& random);

}  // namespace vornalit
