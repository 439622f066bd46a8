// Each cost of the drawing core against its floor, measured in one run, each repeated and
// interleaved with the others, and printed as ratios.
#include "bench/ratio_reporter.h"
#include "core/drawing.h"
#include "core/plain_tick_host.h"
#include "core/tick.h"
#include "runtime/random.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace vornalit;

namespace {

// The floor of one draw: the generator, the scaling to single and one 32-bit remainder.
std::int32_t bareDraw(RandomGenerator& random, std::int32_t divisor)
{
    // The product is rounded to single once, then to the nearest whole before the remainder: a
    // draw of 0.1234 gives 1234, and 1234 % 50 is 34.
    const auto scaled = static_cast<float>(static_cast<double>(random.next()) * 10000.0);
    return static_cast<std::int32_t>(std::lrint(scaled)) % divisor;
}

void floorOneDraw(benchmark::State& state)
{
    RandomGenerator random(1);
    // The volatile read hides the 50 from the compiler, which could otherwise replace the division
    // with cheaper arithmetic; the plain copy keeps that read out of the timed loop.
    const volatile std::int32_t startDivisor = 50;
    const std::int32_t divisor = startDivisor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareDraw(random, divisor));
    }
}

void floorTwoDraws(benchmark::State& state)
{
    RandomGenerator random(1);
    const volatile std::int32_t startDivisor = 50;
    const std::int32_t divisor = startDivisor;
    for (auto _ : state) {
        // The literal 2 matches the fixed parity remainder that DrawNumber takes first for
        // KindOutside, so only the other remainder needs a real division.
        benchmark::DoNotOptimize(bareDraw(random, 2) + bareDraw(random, divisor));
    }
}

void drawNumber(benchmark::State& state)
{
    const auto kind = static_cast<IntervalKind>(state.range(0));
    RandomGenerator random(1);
    // Read through volatile so that the divisions stay real divisions.
    const volatile double startLower = 50;
    // With 50 and 500 the divisors are 50 for KindBelow, 200 for KindAbove, 450 for KindBetween,
    // and 500 or 50 for KindOutside by parity; none is 0, so no draw throws.
    const volatile double startUpper = 500;
    const double lowerBound = startLower;
    const double upperBound = startUpper;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawNumber(kind, lowerBound, upperBound, random));
    }
}

// The floor of a tick: two readings of each bound text and the text of one result.
void floorTickText(benchmark::State& state)
{
    const std::string first = "50";
    const std::string second = "500";
    for (auto _ : state) {
        double sum = 0;
        for (int reading = 0; reading < 2; ++reading) {
            for (const std::string* text : {&first, &second}) {
                double value = 0;
                std::from_chars(text->data(), text->data() + text->size(), value);
                sum += value;
            }
        }
        char buffer[16];
        // The sum is 2 * (50 + 500) = 1100, so every parse feeds the result; a 32-bit whole takes
        // at most 11 characters.
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int32_t>(sum)));
        benchmark::ClobberMemory();
    }
}

void runTick(benchmark::State& state)
{
    // One host serves every iteration: a tick removes one row and appends one, so the list stays
    // at seven, and ordered bounds are never written back.
    PlainTickHost host("50", "500");
    RandomGenerator random(1);
    for (auto _ : state) {
        RunTick(host, IntervalKind::KindBelow, random);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(floorOneDraw)->Apply(withRepetitions);
BENCHMARK(floorTwoDraws)->Apply(withRepetitions);
// DenseRange includes both ends, and ArgName puts "kind:" into the names that main looks up.
BENCHMARK(drawNumber)->DenseRange(0, 3)->ArgName("kind")->Apply(withRepetitions);
BENCHMARK(floorTickText)->Apply(withRepetitions);
BENCHMARK(runTick)->Apply(withRepetitions);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments = interleaved(argc, argv);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // Each name must match a benchmark that has run, as the reporter looks it up with at(), which
    // throws for a missing key.
    reporter.printRatio("DrawNumber KindBelow", "drawNumber/kind:0", "floorOneDraw", 1.5);
    reporter.printRatio("DrawNumber KindAbove", "drawNumber/kind:1", "floorOneDraw", 1.5);
    reporter.printRatio("DrawNumber KindBetween", "drawNumber/kind:2", "floorOneDraw", 1.5);
    reporter.printRatio("DrawNumber KindOutside", "drawNumber/kind:3", "floorTwoDraws", 1.5);
    reporter.printRatio("RunTick on plain values", "runTick", "floorTickText", 1.5);
    benchmark::Shutdown();
    return 0;
}
