// Whole-process benchmarks, each against a baseline measured in the same run:
//   start-up of the window against the controls its layout describes, made
//   plainly (a bare frame with one empty grid beside it, for information),
//   peak memory after listing every record against the bare frame filled
//   the plain way, and ruvalis-lookup against grep -i over the index file;
//   or, with --index-check, ruvalis-index check against wc -l reading the
//   same index file.
//
// Usage: bench_processes PROBE-RUVALIS PROBE-LAYOUT PROBE-BARE RUVALIS-LOOKUP INDEX.tsv PREFIX
//        bench_processes --index-check RUVALIS-INDEX INDEX.tsv
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

long long NowNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Runs a program with its standard output on /dev/null and answers the exit
// status.
int Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

struct Probe {
    double milliseconds;
    long peak_kilobytes;
};

// Starts a probe program and reads what it reports.
Probe RunProbe(const std::string& program, bool fill) {
    int report[2];
    if (pipe(report) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    std::vector<std::string> arguments = {program, std::to_string(NowNanoseconds()),
                                          std::to_string(report[1])};
    if (fill) {
        arguments.push_back("fill");
    }
    Run(arguments);
    close(report[1]);
    char text[128] = {};
    const ssize_t got = read(report[0], text, sizeof text - 1);
    close(report[0]);
    long long microseconds = 0;
    long peak = 0;
    if (got <= 0 || std::sscanf(text, "%lld %ld", &microseconds, &peak) != 2) {
        std::fprintf(stderr, "%s reported nothing (no display?)\n", program.c_str());
        std::exit(2);
    }
    return {microseconds / 1000.0, peak};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Measures ours and theirs alternately, so that both meet the same state of
// the machine, and answers the median of each.
template <typename Ours, typename Theirs>
std::pair<double, double> AlternatingMedians(int rounds, Ours ours, Theirs theirs) {
    std::vector<double> our_values, their_values;
    for (int i = 0; i < rounds; ++i) {
        our_values.push_back(ours());
        their_values.push_back(theirs());
    }
    return {Median(our_values), Median(their_values)};
}

double TimedMilliseconds(const std::vector<std::string>& command) {
    const long long start = NowNanoseconds();
    Run(command);
    return (NowNanoseconds() - start) / 1e6;
}

bool Verdict(bool met) {
    return std::printf("%s\n", met ? "met" : "MISSED"), met;
}

// The whole index checked, beside the least a program can do with the file:
// read it and count its lines.
int IndexCheckAgainstWc(const std::string& checker, const std::string& index) {
    const int runs = 21;
    const std::vector<std::string> check_command = {checker, "check", index};
    const std::vector<std::string> wc_command = {"/usr/bin/wc", "-l", index};
    TimedMilliseconds(check_command);  // the file in the cache for both
    const auto [check, wc] = AlternatingMedians(
        runs, [&] { return TimedMilliseconds(check_command); },
        [&] { return TimedMilliseconds(wc_command); });
    std::printf(
        "ruvalis-index check against wc -l over the index file (median of %d):\n"
        "  ruvalis-index check %.2f ms, wc -l %.2f ms: %.1f times; goal: under 250 ms: ",
        runs, check, wc, check / wc);
    return Verdict(check < 250) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--index-check") {
        return IndexCheckAgainstWc(argv[2], argv[3]);
    }
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: bench_processes PROBE-RUVALIS PROBE-LAYOUT PROBE-BARE RUVALIS-LOOKUP "
                     "INDEX PREFIX\n"
                     "       bench_processes --index-check RUVALIS-INDEX INDEX\n");
        return 2;
    }
    const std::string ruvalis = argv[1], layout = argv[2], bare = argv[3], lookup = argv[4],
                      index = argv[5], prefix = argv[6];
    bool all_met = true;

    const int starts = 31;
    std::vector<double> our_starts, layout_starts, bare_starts;
    for (const std::string& probe : {ruvalis, layout, bare}) {
        RunProbe(probe, false);  // warm the file cache for each
    }
    for (int i = 0; i < starts; ++i) {  // in turn, so that all meet the same machine
        our_starts.push_back(RunProbe(ruvalis, false).milliseconds);
        layout_starts.push_back(RunProbe(layout, false).milliseconds);
        bare_starts.push_back(RunProbe(bare, false).milliseconds);
    }
    const double our_start = Median(our_starts), layout_start = Median(layout_starts);
    const double start_ratio = our_start / layout_start;
    std::printf(
        "Start-up to the window shown and idle (median of %d):\n"
        "  Ruvalis %.1f ms, the layout's controls made plainly %.1f ms: %.3f times; "
        "goal at most 1.10: ",
        starts, our_start, layout_start, start_ratio);
    all_met &= Verdict(start_ratio <= 1.10);
    std::printf("  for information: bare frame with an empty grid %.1f ms (Ruvalis %.3f times)\n",
                Median(bare_starts), our_start / Median(bare_starts));

    const auto [our_peak, their_peak] = AlternatingMedians(
        3, [&] { return static_cast<double>(RunProbe(ruvalis, true).peak_kilobytes); },
        [&] { return static_cast<double>(RunProbe(bare, true).peak_kilobytes); });
    const double peak_ratio = our_peak / their_peak;
    std::printf(
        "Peak memory after listing every record (median of 3):\n"
        "  Ruvalis %.0f KiB, bare frame filled the plain way %.0f KiB: %.2f times; "
        "goal below 1: ",
        our_peak, their_peak, peak_ratio);
    all_met &= Verdict(peak_ratio < 1);

    const int runs = 40;
    const std::vector<std::string> tool_command = {lookup, prefix};
    const std::vector<std::string> grep_command = {"/bin/grep", "-i", "^" + prefix, index};
    const auto [tool, grep] = AlternatingMedians(
        runs, [&] { return TimedMilliseconds(tool_command); },
        [&] { return TimedMilliseconds(grep_command); });
    const double tool_ratio = tool / grep;
    std::printf(
        "ruvalis-lookup %s against grep -i '^%s' over the index file (median of %d):\n"
        "  ruvalis-lookup %.2f ms, grep %.2f ms: %.2f times; goal at most 1: ",
        prefix.c_str(), prefix.c_str(), runs, tool, grep, tool_ratio);
    all_met &= Verdict(tool_ratio <= 1);
    return all_met ? 0 : 1;
}
