// The search walk over the whole index (community filter plus matching) for a
// mix of queries. The goal is absolute: each search at most 1 ms, far below
// what a user can notice. A bare loop over the same records, which compares
// only the first character of each name, is measured in the same run and its
// ratio printed beside each figure, for information. The loose search of
// ruvalis-lookup --loose, at most 5 ms a search, is measured for one word,
// three words out of order and a word with a slip, beside the exact search
// of the same text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/typed_words.h"
#include "data/ascii.h"
#include "data/gazetteer.h"
#include "search/loose.h"
#include "search/search.h"
#include "search/tables.h"

namespace {

const int records = bench::record_count();

// Every search, whatever its criteria, at most this long.
const double GOAL_NANOSECONDS = 1e6;
const double LOOSE_GOAL_NANOSECONDS = 5e6;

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

// Texts typed as people type them (see typed_words.h).
std::vector<Query> LooseQueries() {
    const std::vector<std::string> words = bench::typed_words(records);
    std::string slip = words[0];
    std::swap(slip[1], slip[2]);
    std::vector<Query> queries(3);
    queries[0] = {"one word", {}};
    queries[0].criteria.street = words[0];
    queries[1] = {"three words", {}};
    queries[1].criteria.street = words[2] + " " + words[1] + " " + words[0];
    queries[2] = {"a slip", {}};
    queries[2].criteria.street = slip;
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

void LooseWalk(benchmark::State& state, const ruvalis::Criteria& criteria) {
    long matches = 0;
    for (auto _ : state) {
        matches = 0;
        ruvalis::find_streets_loosely(criteria, streets,
                                      [&matches](const StreetRecord&) { ++matches; });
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
    const std::vector<Query> loose_queries = LooseQueries();
    benchmark::RegisterBenchmark("baseline", Baseline);
    for (const Query& query : queries) {
        benchmark::RegisterBenchmark(query.label.c_str(), Walk, query.criteria);
    }
    for (const Query& query : loose_queries) {
        benchmark::RegisterBenchmark(("exact, " + query.label).c_str(), Walk, query.criteria);
        benchmark::RegisterBenchmark(("loose, " + query.label).c_str(), LooseWalk, query.criteria);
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

    std::printf(
        "\nLoose search (ruvalis-lookup --loose) beside the exact search of the same text\n");
    std::printf("%-12s %-36s %12s %12s  %s\n", "query", "text", "exact ns", "loose ns",
                "goal: loose at most 5 ms");
    for (const Query& query : loose_queries) {
        const double exact = reporter.nanoseconds["exact, " + query.label];
        const double loose = reporter.nanoseconds["loose, " + query.label];
        const bool met = loose <= LOOSE_GOAL_NANOSECONDS;
        all_met = all_met && met;
        std::printf("%-12s %-36s %12.0f %12.0f  %s\n", query.label.c_str(),
                    ("\"" + query.criteria.street + "\"").c_str(), exact, loose,
                    met ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return all_met ? 0 : 1;
}
