/*
 * Runs the registered benchmarks through a console reporter that also records each benchmark's CPU
 * time per iteration. It then prints, for each requested comparison, the ratio of ours to anchor
 * and whether the goal is met. Results are keyed by run name without the repetition part, so
 * comparisons name benchmarks as they were registered.
 */
#include "BenchRatio.h"

#include <orvkit/core/OrvkitFormatSettings.h>

#include <cstdio>
#include <map>
#include <set>

namespace orvbench {

namespace {

// Keeps the per-iteration time of each run beside the normal console output: with
// --benchmark_repetitions the median of the repetitions, otherwise the one run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base call comes first, so the normal console output is unchanged.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            benchmark::BenchmarkName name = run.run_name;
            // Clearing the repetitions part maps a run such as "BM_X/repeats:3" to the same key,
            // "BM_X", as a run without repetitions.
            name.repetitions.clear();
            const std::string key = name.str();
            // A median overwrites the key and marks it, and iteration runs of a marked key are
            // skipped, so the median wins whichever order the runs arrive in.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[key] = run.GetAdjustedCPUTime();
                medians.insert(key);
            } else if (run.run_type == Run::RT_Iteration && !medians.count(key)) {
                times[key] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

} // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons)
{
    // Fixed settings before any benchmark runs, so every run formats with the same settings.
    orv::FormatSettings = orv::EnglishFormatSettings();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Comparison& c : comparisons) {
        const auto ours = reporter.times.find(c.ours);
        const auto anchor = reporter.times.find(c.anchor);
        // The guard on anchor->second also keeps the division below from dividing by zero.
        if (ours == reporter.times.end() || anchor == reporter.times.end() || anchor->second <= 0)
            continue; // filtered out of this run
        const double ratio = ours->second / anchor->second;
        const bool met = ratio <= c.goal;
        const bool median = reporter.medians.count(c.ours) && reporter.medians.count(c.anchor);
        std::printf("ratio %s / %s = %.3f (goal <= %.2f)%s %s\n", c.ours.c_str(), c.anchor.c_str(), ratio,
                    c.goal, median ? " of the medians" : "", met ? "met" : "MISSED");
    }
    std::fflush(stdout);
    // Returns 0 even when a goal is missed; a miss shows only as "MISSED" in the output.
    return 0;
}

} // namespace orvbench
