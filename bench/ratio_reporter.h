#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's time per iteration, so that the ratios of two can be printed after the run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ratio(const std::string& cost, const std::string& floor) const
    {
        return nanoseconds_.at(cost) / nanoseconds_.at(floor);
    }

    void printRatio(const char* what, const std::string& cost, const std::string& floor, double aim) const
    {
        const double found = ratio(cost, floor);
        std::printf("%-32s %5.2fx its floor (aim: within %.2gx)%s\n", what, found, aim, found <= aim ? "" : "  MISSED");
    }

private:
    std::map<std::string, double> nanoseconds_;
};
