#include "BenchRatio.h"

#include <orvkit/core/OrvkitFormatSettings.h>

#include <cstdio>
#include <map>
#include <set>

namespace orvbench {

namespace {

// Keeps the per-iteration time of each run beside the normal console output.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; without, its one run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str()))
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
                medians.insert(run.run_name.str());
            }
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

} // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons)
{
    orv::FormatSettings = orv::EnglishFormatSettings();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Comparison& c : comparisons) {
        const auto ours = reporter.times.find(c.ours);
        const auto anchor = reporter.times.find(c.anchor);
        if (ours == reporter.times.end() || anchor == reporter.times.end() || anchor->second <= 0)
            continue; // filtered out of this run
        const double ratio = ours->second / anchor->second;
        const bool met = ratio <= c.goal;
        std::printf("ratio %s / %s = %.3f (goal <= %.2f) %s\n", c.ours.c_str(), c.anchor.c_str(), ratio,
                    c.goal, met ? "met" : "MISSED");
    }
    std::fflush(stdout);
    return 0;
}

} // namespace orvbench
