#pragma once

#include <cstdint>
#include <random>

namespace vornalit {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;  // the next draw: a single, at least 0 and below 1
};

// Draws k / 2^24 with k uniform in [0, 2^24): every draw is exact in single precision and below 1.
class RandomGenerator final : public RandomSource {
public:
    explicit RandomGenerator(std::uint32_t seed);

    // Inline, so that a caller that knows the generator draws without a call.
    float next() override
    {
        constexpr int kDroppedBits = 32 - 24;
        constexpr float kStep = 0x1p-24F;
        return static_cast<float>(engine_() >> kDroppedBits) * kStep;
    }

    // Seeds with the seed given: the same seed draws the same sequence on every machine.
    void reseed(std::uint32_t seed);

private:
    std::mt19937 engine_;
};

// A seed drawn from the system's entropy source and the clock, for a sequence that nobody can
// foresee, or that others are to draw again from it.
std::uint32_t freshSeed();

}  // namespace vornalit
