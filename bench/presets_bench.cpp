// Reading the presets of a long link or command line: the time grows with its length, not with its
// square. A hostile link of 128 KB ("?" and "a&" 64,000 times) and 40,000 "--bound=9" are read
// beside a quarter of each, and the ratio of the two times is printed against the aim of 4, the
// ratio of their lengths (a time that grew with the square would give 16).
#include "bench/ratio_reporter.h"
#include "form/presets.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace vornalit;

std::string longAddress(std::int64_t pairs)
{
    std::string query = "?";
    for (std::int64_t pair = 0; pair < pairs; ++pair) {
        query += "a&";
    }
    return query;
}

void readAddress(benchmark::State& state)
{
    const std::string query = longAddress(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> complaints;
        benchmark::DoNotOptimize(readPresets(queryPairs(query), "", complaints));
    }
}

void readArguments(benchmark::State& state)
{
    const std::vector<GivenPreset> given(static_cast<std::size_t>(state.range(0)), GivenPreset{"bound", "9"});
    for (auto _ : state) {
        std::vector<std::string> complaints;
        benchmark::DoNotOptimize(readPresets(given, "", complaints));
    }
}

BENCHMARK(readAddress)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK(readArguments)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The time of the longer against a quarter of it: 4 where it grows as the length does. A little
// over that is the noise of one run.
void printGrowth(const RatioReporter& reporter, const char* what, const std::string& longer, const std::string& shorter)
{
    constexpr double kAim = 4.0;
    constexpr double kTolerance = 1.25;
    const double ratio = reporter.ratio(longer, shorter);
    std::printf("%-40s %5.2fx the time of a quarter of it (aim: %.0fx)%s\n", what, ratio, kAim,
                ratio <= kAim * kTolerance ? "" : "  MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printGrowth(reporter, "a link of 128 KB", "readAddress/64000", "readAddress/16000");
    printGrowth(reporter, "40,000 arguments", "readArguments/40000", "readArguments/10000");
    benchmark::Shutdown();
    return 0;
}
