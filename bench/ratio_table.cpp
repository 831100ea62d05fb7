/*
 * Keeps one time per benchmark name as results arrive, then divides pairs of those times for the
 * table, so the table has to be printed after the run.
 */
#include "bench/ratio_table.h"

#include <cstdio>

namespace quorrel {

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
        const std::string name = run.run_name.function_name;
        // A single run only fills an empty slot, while the median replaces whatever is there.
        if (run.run_type == Run::RT_Aggregate || !ns.count(name)) ns[name] = run.GetAdjustedRealTime();
    }
}

void RatioTable::print_table(const std::vector<RatioRow>& rows) const {
    std::printf("\n| workload | fast (us) | base | base (us) | ratio |\n|---|---:|---|---:|---:|\n");
    for (const auto& row : rows) {
        if (!ns.count(row.fast) || !ns.count(row.base)) continue;  // filtered out of this run
        const double f = ns.at(row.fast), b = ns.at(row.base);
        std::printf("| %s | %.3f | %s | %.3f | %.3f |\n", row.fast.c_str(), f / 1000, row.base.c_str(), b / 1000,
                    f / b);
    }
}

}  // namespace quorrel
