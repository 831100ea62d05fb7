// Collects benchmark results and prints rows of fast time, base time, ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorrel {

struct RatioRow {
    std::string fast;  // benchmark names
    std::string base;
};

class RatioTable : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void print_table(const std::vector<RatioRow>& rows) const;  // as a markdown table

private:
    std::map<std::string, double> ns;  // median when repeated, else the one result
};

}  // namespace quorrel
