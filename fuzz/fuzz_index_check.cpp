// The checker of a whole index file on any bytes: every problem has its
// place in the file and a message, the summary counts what was reported,
// the file is accepted exactly when no error was reported, and a record
// that brought no error is fit to compile.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "tools/index/index_check.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireFitToCompile(const indexgen::IndexLine& record) {
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        Require(i == 3 || !record.fields[i].empty());
        Require(indexgen::all_printable(record.fields[i]));
    }
}

bool ErrorSince(const indexgen::IndexChecker& checker, std::size_t before) {
    for (std::size_t i = before; i < checker.problems().size(); ++i) {
        if (indexgen::is_error(checker.problems()[i].fault)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    indexgen::IndexChecker checker;
    long lines = 0;
    for (std::size_t start = 0; start < file.size(); ++lines) {
        const std::size_t end = std::min(file.find('\n', start), file.size());
        const std::size_t before = checker.problems().size();
        const indexgen::IndexLine read = checker.read_line(file.substr(start, end - start));
        if (read.kind == indexgen::IndexLine::RECORD && !ErrorSince(checker, before)) {
            RequireFitToCompile(read);
        }
        start = end + 1;
    }
    checker.finish();
    long errors = 0;
    for (const indexgen::Problem& problem : checker.problems()) {
        Require(problem.line >= 0 && problem.line <= lines);
        Require(problem.line == 0 || problem.column >= 1);
        Require(!indexgen::describe(problem).empty());
        errors += indexgen::is_error(problem.fault) ? 1 : 0;
    }
    const indexgen::IndexSummary& summary = checker.summary();
    Require(summary.errors() == errors);
    Require(checker.accepted() == (errors == 0));
    Require(summary.records <= lines);
    Require(std::accumulate(summary.per_community.begin(), summary.per_community.end(), 0L) <=
            summary.records);
    return 0;
}
