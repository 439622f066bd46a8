#include "runtime/random.h"

#include <chrono>

namespace vornalit {

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed)
{
}

float RandomGenerator::next()
{
    constexpr int kDroppedBits = 32 - 24;
    constexpr float kStep = 0x1p-24F;
    return static_cast<float>(engine_() >> kDroppedBits) * kStep;
}

std::uint32_t freshSeed()
{
    std::random_device entropy;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return entropy() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32U);
}

void RandomGenerator::reseed(std::uint32_t seed)
{
    engine_.seed(seed);
}

}  // namespace vornalit
