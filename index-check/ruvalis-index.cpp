// ruvalis-index: looks at a street index data file as the build reads it.
//
//   ruvalis-index check [--quiet] [--all] [--communities] FILE
//
// Reports every problem of the file, one a line, then a summary. Exits 0
// when the build accepts the file, 1 when it refuses it, and 2 on a bad
// argument or a file it cannot read.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "index-check/report.h"
#include "messages/formatted.h"
#include "messages/messages.h"
#include "tools/index/index_check.h"

namespace {

enum ExitStatus { ACCEPTED = 0, REFUSED = 1, TROUBLE = 2 };

const char* const program = "ruvalis-index";

void PrintUsage() {
    std::printf(
        // TRANSLATORS: keep the command and option names and the layout of the columns.
        _("usage: %s check [--quiet] [--all] [--communities] FILE\n"
          "       %s --help | --version\n"
          "\n"
          "Checks a street index data file as the build reads it, and reports every\n"
          "problem, one a line: \"FILE:LINE:COLUMN: error: ...\" for what the build\n"
          "refuses, \"warning: ...\" for what it keeps as the atlas stores it. A summary\n"
          "follows: records, communities, duplicated records, breaks in the atlas's\n"
          "order, and the problems by kind.\n"
          "\n"
          "  --quiet, -q        only the summary\n"
          "  --all, -a          every problem, not only the first %ld of each kind\n"
          "  --communities, -c  the records of each community in the summary\n"
          "  --help, -h         this text\n"
          "  --version, -V      the version of the tool\n"
          "\n"
          "Exit status: 0 when the build accepts the file, 1 when it refuses it, 2 on a\n"
          "bad argument or a file that cannot be read.\n"),
        program, program, index_check::SHOWN_OF_A_KIND);
}

int BadArgument(const std::string& message) {
    // TRANSLATORS: the tool's name, then what went wrong.
    std::fprintf(stderr, _("%s: %s\n"), program, message.c_str());
    return TROUBLE;
}

struct Options {
    index_check::ReportOptions report;
    bool help = false;
    bool version = false;
    std::vector<std::string> words;  // the command and its file
};

const option long_options[] = {
    {"quiet", no_argument, nullptr, 'q'},       {"all", no_argument, nullptr, 'a'},
    {"communities", no_argument, nullptr, 'c'}, {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},     {nullptr, 0, nullptr, 0},
};

// Reads the command line; answers an error message or "".
std::string ParseArguments(int argc, char** argv, Options* options) {
    opterr = 0;
    int code;
    while ((code = getopt_long(argc, argv, "qachV", long_options, nullptr)) != -1) {
        switch (code) {
            case 'q':
                options->report.quiet = true;
                break;
            case 'a':
                options->report.every_problem = true;
                break;
            case 'c':
                options->report.per_community = true;
                break;
            case 'h':
                options->help = true;
                break;
            case 'V':
                options->version = true;
                break;
            default:
                return ruvalis::formatted(_("unknown option '%s'; see %s --help"), argv[optind - 1],
                                          program);
        }
    }
    options->words.assign(argv + optind, argv + argc);
    return {};
}

// Checks the file as the build reads it: line by line, each without its
// line feed.
int Check(const std::string& file, const index_check::ReportOptions& options) {
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        const int error = errno;
        return BadArgument(
            ruvalis::formatted(_("cannot read %s: %s"), file.c_str(), std::strerror(error)));
    }
    indexgen::IndexChecker checker;
    std::string line;
    while (std::getline(input, line)) {
        checker.read_line(line);
    }
    checker.finish();
    if (!options.quiet) {
        index_check::PrintProblems(stdout, file, checker, options);
    }
    index_check::PrintSummary(stdout, file, checker, options);
    if (std::fflush(stdout) != 0) {
        return TROUBLE;
    }
    return checker.accepted() ? ACCEPTED : REFUSED;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string error = ParseArguments(argc, argv, &options); !error.empty()) {
        return BadArgument(error);
    }
    if (options.help) {
        PrintUsage();
        return std::fflush(stdout) == 0 ? ACCEPTED : TROUBLE;
    }
    if (options.version) {
        std::printf("%s %s\n", program, RUVALIS_VERSION);
        return std::fflush(stdout) == 0 ? ACCEPTED : TROUBLE;
    }
    if (options.words.empty() || options.words[0] != "check") {
        return BadArgument(options.words.empty()
                               ? ruvalis::formatted(_("no command; see %s --help"), program)
                               : ruvalis::formatted(_("unknown command '%s'; see %s --help"),
                                                    options.words[0].c_str(), program));
    }
    if (options.words.size() != 2) {
        return BadArgument(ruvalis::formatted(_("check takes one FILE; see %s --help"), program));
    }
    return Check(options.words[1], options.report);
}
