/*
 * Seeds the 32-bit engine, at construction or again later, and mixes fresh seeds.
 */
#include "runtime/random.h"

#include <chrono>

namespace vornalit {

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed)
{
}

std::uint32_t freshSeed()
{
    std::random_device entropy;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The tick count's upper half is folded in too, not cut off.
    return entropy() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32U);
}

void RandomGenerator::reseed(std::uint32_t seed)
{
    engine_.seed(seed);
}

}  // namespace vornalit
