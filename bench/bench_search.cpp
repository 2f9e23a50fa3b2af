// The search walk over the whole index (community filter plus matching) for a
// mix of queries. The goal is absolute: each search at most 1 ms, far below
// what a user can notice. A bare loop over the same records, which compares
// only the first character of each name, is measured in the same run and its
// ratio printed beside each figure, for information.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ascii.h"
#include "gazetteer.h"
#include "search.h"
#include "tables.h"

namespace {

int CountRecords() {
    int count = 0;
    while (streets[count][STREET_NAME] != nullptr) {
        ++count;
    }
    return count;
}

const int records = CountRecords();

// Every search, whatever its criteria, at most this long.
const double GOAL_NANOSECONDS = 1e6;

struct Query {
    std::string label;
    ruvalis::Criteria criteria;
};

std::vector<Query> Queries() {
    std::vector<Query> queries(6);
    queries[0] = {"one letter 'l'", {}};
    queries[0].criteria.street = "l";
    queries[1] = {"full name", {}};
    queries[1].criteria.street = streets[records / 2][STREET_NAME];
    queries[2] = {"type AVENUE", {}};
    queries[2].criteria.type_index = ruvalis::find_street_type("AVENUE");
    queries[3] = {"direction N", {}};
    queries[3].criteria.direction = "N";
    queries[4] = {"community M", {}};
    queries[4].criteria.community = "M";
    queries[5] = {"everything empty", {}};
    return queries;
}

void Baseline(benchmark::State& state) {
    const unsigned char first = ruvalis::ascii_lower('l');
    for (auto _ : state) {
        long hits = 0;
        for (ruvalis::StreetTable record = streets; (*record)[STREET_NAME] != nullptr; ++record) {
            hits += ruvalis::ascii_lower(static_cast<unsigned char>((*record)[STREET_NAME][0])) ==
                    first;
        }
        benchmark::DoNotOptimize(hits);
    }
}

void Walk(benchmark::State& state, const ruvalis::Criteria& criteria) {
    long matches = 0;
    for (auto _ : state) {
        matches = 0;
        ruvalis::find_streets(criteria, streets, [&matches](const StreetRecord&) { ++matches; });
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}

// Keeps each benchmark's time, the median of its repetitions when it has
// several, so the summary can set it against the baseline.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name.empty() || run.aggregate_name == "median") {
                nanoseconds[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations) * 1e9;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<Query> queries = Queries();
    benchmark::RegisterBenchmark("baseline", Baseline);
    for (const Query& query : queries) {
        benchmark::RegisterBenchmark(query.label.c_str(), Walk, query.criteria);
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double baseline = reporter.nanoseconds["baseline"];
    std::printf(
        "\nSearch walk over %d records (medians); baseline %.0f ns a pass, %.2f ns a record\n",
        records, baseline, baseline / records);
    std::printf("%-20s %12s %10s %10s  %s\n", "query", "ns/search", "ns/record", "x baseline",
                "goal: at most 1 ms a search");
    bool all_met = true;
    for (const Query& query : queries) {
        const double ns = reporter.nanoseconds[query.label];
        const bool met = ns <= GOAL_NANOSECONDS;
        all_met = all_met && met;
        std::printf("%-20s %12.0f %10.2f %10.2f  %s\n", query.label.c_str(), ns, ns / records,
                    ns / baseline, met ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return all_met ? 0 : 1;
}
