#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's time per iteration, so that the ratios of two can be printed after the run:
// of their medians and of their minimums where the benchmarks are repeated (withRepetitions), of
// their one run where they are not.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // By the benchmark's name and arguments, whatever the repetitions.
            const std::string name = run.run_name.function_name +
                (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            nanoseconds_[{name, aggregate ? run.aggregate_name : "median"}] = run.GetAdjustedRealTime();
            if (!aggregate) {
                nanoseconds_[{name, "min"}] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ratio(const std::string& cost, const std::string& floor, const std::string& statistic = "median") const
    {
        return nanoseconds_.at({cost, statistic}) / nanoseconds_.at({floor, statistic});
    }

    // Judged by the medians; the minimums show what noise leaves of it.
    void printRatio(const char* what, const std::string& cost, const std::string& floor, double aim) const
    {
        const double found = ratio(cost, floor);
        std::printf("%-32s %5.2fx its floor, %.2fx at the minimum (aim: within %.2gx)%s\n", what, found,
                    ratio(cost, floor, "min"), aim, found <= aim ? "" : "  MISSED");
    }

private:
    std::map<std::pair<std::string, std::string>, double> nanoseconds_;
};

// Nine repetitions of a benchmark, interleaved at random with the others' (the main function asks
// for that), and their minimum beside the median.
inline void withRepetitions(benchmark::internal::Benchmark* benchmark)
{
    constexpr int kRepetitions = 9;
    benchmark->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); });
}

// The command line with random interleaving asked for, ahead of what the user gave.
inline std::vector<char*> interleaved(int argc, char** argv)
{
    static std::string flag = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, flag.data());
    return arguments;
}
