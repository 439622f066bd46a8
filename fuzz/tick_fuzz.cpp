// Runs one tick on plain values with texts, a kind and draws chosen by the fuzzer, and checks
// that it either raises the runtime's error or rolls a number of the kind's range into the list.
#include "core/plain_tick_host.h"
#include "core/tick.h"
#include "runtime/convert.h"
#include "runtime/error.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vornalit;

namespace {

// Draws taken from the fuzzer's bytes, as the generator makes them: k / 2^24.
class FuzzedRandom final : public RandomSource {
public:
    explicit FuzzedRandom(FuzzedDataProvider& data) : data_(data) { }

    float next() override
    {
        constexpr std::uint32_t kLargest = (1U << 24U) - 1;
        return static_cast<float>(data_.ConsumeIntegralInRange<std::uint32_t>(0, kLargest)) * 0x1p-24F;
    }

private:
    FuzzedDataProvider& data_;
};

double boundOf(const PlainTickHost& host, int field)
{
    return std::fabs(textToNumber(host.GetBoundText(field)));
}

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The number lies in the range of its kind, up to the rounding of its 15-digit text.
void requireInRange(IntervalKind kind, double value, double lowerBound, double upperBound)
{
    const double slack = 1e-12 * std::max({1.0, lowerBound, upperBound});
    const auto within = [&](double lowest, double highest) {
        return value >= lowest - slack && value <= highest + slack;
    };
    constexpr double kCap = 10000;
    const double belowRange = std::min(std::nearbyint(lowerBound) - 1, kCap);
    switch (kind) {
    case IntervalKind::KindBelow:
        require(within(0, belowRange) && value == std::floor(value));
        break;
    case IntervalKind::KindAbove:
        require(within(lowerBound, lowerBound + std::min(std::nearbyint(4 * lowerBound) - 1, kCap)));
        break;
    case IntervalKind::KindBetween:
        require(within(lowerBound, std::min(upperBound, lowerBound + kCap)));
        break;
    case IntervalKind::KindOutside:
        require((within(0, belowRange) && value == std::floor(value)) ||
                within(upperBound, upperBound + std::min(std::nearbyint(upperBound) - 1, kCap)));
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto kind = static_cast<IntervalKind>(data.ConsumeIntegralInRange<std::int16_t>(0, 3));
    std::string first = data.ConsumeRandomLengthString(64);
    std::string second = data.ConsumeRandomLengthString(64);
    PlainTickHost host(std::move(first), std::move(second));
    FuzzedRandom random(data);

    try {
        RunTick(host, kind, random);
    } catch (const RuntimeError&) {
        require(host.rows().rows().size() == RollingList::kRowCount);
        return 0;
    }
    require(host.rows().rows().size() == RollingList::kRowCount);
    const double lowerBound = boundOf(host, 0);
    const double upperBound = boundOf(host, 1);
    require(lowerBound <= upperBound);
    requireInRange(kind, textToNumber(host.rows().rows().back()), lowerBound, upperBound);
    return 0;
}
