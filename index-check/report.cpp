/*
 * Prints what the index check found. PrintProblems walks the checker's problems in order and
 * prints each one in full until SHOWN_OF_A_KIND of its kind have appeared. After that it prints a
 * single note per kind saying how many are hidden, unless every problem is wanted. PrintSummary
 * prints counts from the checker's summary, then the errors and the warnings by kind, then the
 * verdict. Both functions only read the checker, and their text passes through _() for
 * translation.
 */
#include "index-check/report.h"

#include <array>

#include "data/gazetteer.h"
#include "messages/messages.h"

namespace index_check {
namespace {

using indexgen::Fault;

// hidden is the summary's total for the kind minus those already shown; 25 of a kind gives "15
// more".
void PrintHidden(std::FILE* out, const std::string& file, Fault fault, long hidden) {
    // TRANSLATORS: the file, how many problems are not shown, and their kind.
    std::fprintf(out, _("%s: note: %ld more of this kind (%s) not shown; --all shows every one\n"),
                 file.c_str(), hidden, _(indexgen::fault_name(fault)));
}

void PrintCommunities(std::FILE* out, const indexgen::IndexSummary& summary) {
    std::fprintf(out, "%s", _("  records by community:\n"));
    // Row i of per_community is printed against row i of the communities table, so both follow the
    // same order.
    for (std::size_t row = 0; row < summary.per_community.size(); ++row) {
        std::fprintf(out, "    %-4s %-32s %6ld\n", communities[row][COMMUNITY_CODE],
                     communities[row][COMMUNITY_NAME], summary.per_community[row]);
    }
}

void PrintByKind(std::FILE* out, const indexgen::IndexSummary& summary, bool errors) {
    for (int kind = 0; kind < indexgen::FAULT_KINDS; ++kind) {
        const auto fault = static_cast<Fault>(kind);
        // errors picks error kinds (true) or warning kinds (false); kinds with no occurrences are
        // left out.
        if (indexgen::is_error(fault) == errors && summary.count(fault) > 0) {
            // TRANSLATORS: a kind of problem, then how many the file has.
            std::fprintf(out, _("    %s: %ld\n"), _(indexgen::fault_name(fault)),
                         summary.count(fault));
        }
    }
}

}  // namespace

void PrintProblems(std::FILE* out, const std::string& file, const indexgen::IndexChecker& checker,
                   const ReportOptions& options) {
    // One running count per fault kind, all starting at zero.
    std::array<long, indexgen::FAULT_KINDS> seen{};
    for (const indexgen::Problem& problem : checker.problems()) {
        const long count = ++seen[static_cast<int>(problem.fault)];
        // With SHOWN_OF_A_KIND at 10, the first ten problems of a kind print, the eleventh prints
        // the note instead, and later ones print nothing.
        if (options.every_problem || count <= SHOWN_OF_A_KIND) {
            std::fprintf(out, "%s\n",
                         indexgen::format_problem(file, problem, messages::Translated).c_str());
        } else if (count == SHOWN_OF_A_KIND + 1) {
            PrintHidden(out, file, problem.fault,
                        checker.summary().count(problem.fault) - SHOWN_OF_A_KIND);
        }
    }
}

void PrintSummary(std::FILE* out, const std::string& file, const indexgen::IndexChecker& checker,
                  const ReportOptions& options) {
    const indexgen::IndexSummary& summary = checker.summary();
    std::fprintf(out, _("Summary of %s:\n"), file.c_str());
    std::fprintf(out, _("  records: %ld\n"), summary.records);
    // The second number is the number of rows in per_community, not only those with records.
    std::fprintf(out, _("  communities used: %d of %zu\n"), summary.communities_used(),
                 summary.per_community.size());
    // The per-community list appears only when per_community is set in the options.
    if (options.per_community) {
        PrintCommunities(out, summary);
    }
    std::fprintf(out, _("  records without a grid reference: %ld\n"),
                 summary.count(Fault::NO_GRID));
    std::fprintf(out, _("  records stored more than once: %ld, with %ld extra copies\n"),
                 summary.count(Fault::DUPLICATE), summary.extra_copies);
    std::fprintf(out, _("  breaks in the atlas's order: %ld\n"), summary.count(Fault::ORDER_BREAK));
    std::fprintf(out, _("  errors: %ld\n"), summary.errors());
    PrintByKind(out, summary, true);
    std::fprintf(out, _("  warnings: %ld\n"), summary.warnings());
    PrintByKind(out, summary, false);
    // The verdict comes from accepted(), the same answer that chooses the tool's exit status.
    std::fprintf(out, "%s",
                 checker.accepted() ? _("The build accepts this file.\n")
                                    : _("The build refuses this file: it has errors.\n"));
}

}  // namespace index_check
