// What ruvalis-index check prints: the problems of an index file, a few of
// each kind unless every one is wanted, and the summary.
#pragma once

#include <cstdio>
#include <string>

#include "tools/index/index_check.h"

namespace index_check {

struct ReportOptions {
    bool quiet = false;          // the summary alone
    bool every_problem = false;  // not only the first few of each kind
    bool per_community = false;  // the records of each community in the summary
};

// How many problems of one kind are shown before the rest are counted.
inline constexpr long SHOWN_OF_A_KIND = 10;

void PrintProblems(std::FILE* out, const std::string& file, const indexgen::IndexChecker& checker,
                   const ReportOptions& options);

void PrintSummary(std::FILE* out, const std::string& file, const indexgen::IndexChecker& checker,
                  const ReportOptions& options);

}  // namespace index_check
