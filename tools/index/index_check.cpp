/*
 * Implements the file-wide checker around read_index_line. read_line gives each line the next line
 * number, and for each record it counts the community, remembers the four fields to find copies,
 * and compares the name with the previous one for order. finish must follow the last line and run
 * once. It reports the copies and an empty file, sorts every problem by line and column, and only
 * then tallies them by fault, so summary and accepted mean something only after it.
 */
#include "tools/index/index_check.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "data/atlas_order.h"
#include "data/gazetteer.h"

// Marks a message pattern to translate; it expands to the text itself.
#define N_(message) message

namespace indexgen {
namespace {

// The row of `communities` of each code, case counting.
const std::unordered_map<std::string_view, int>& community_rows() {
    // Built once on first use, stopping at the row whose name is nullptr; the keys view the
    // table's own strings, and for a repeated code emplace keeps the first row.
    static const std::unordered_map<std::string_view, int> rows = [] {
        std::unordered_map<std::string_view, int> made;
        for (int row = 0; communities[row][COMMUNITY_NAME] != nullptr; ++row) {
            made.emplace(communities[row][COMMUNITY_CODE], row);
        }
        return made;
    }();
    return rows;
}

// The file's own problems come after those of its lines.
long sort_line(const Problem& problem) {
    return problem.line > 0 ? problem.line : LONG_MAX;
}

}  // namespace

// Errors are the fault kinds numbered up to and including NO_RECORDS; warnings() sums the rest, so
// the two together cover every count.
long IndexSummary::errors() const {
    return std::accumulate(by_fault.begin(),
                           by_fault.begin() + static_cast<int>(Fault::NO_RECORDS) + 1, 0L);
}

long IndexSummary::warnings() const {
    return std::accumulate(by_fault.begin() + static_cast<int>(Fault::NO_RECORDS) + 1,
                           by_fault.end(), 0L);
}

int IndexSummary::communities_used() const {
    return static_cast<int>(
        std::count_if(per_community.begin(), per_community.end(), [](long n) { return n > 0; }));
}

// One slot per code in community_rows, indexed by the row that map gives.
IndexChecker::IndexChecker() : m_summary() {
    m_summary.per_community.assign(community_rows().size(), 0);
}

IndexLine IndexChecker::read_line(std::string_view line) {
    const IndexLine read = read_index_line(line, ++m_line, m_problems);
    // Bad lines count as well as records, so a file whose every line is bad doesn't also get
    // NO_RECORDS.
    if (read.kind != IndexLine::SKIP) {
        ++m_summary.records;
    }
    if (read.kind == IndexLine::RECORD) {
        count_record(read);
    }
    return read;
}

void IndexChecker::count_record(const IndexLine& record) {
    // A code not in the table has been reported by the line check already and is simply not
    // counted.
    const auto row = community_rows().find(record.fields[STREET_COMMUNITY]);
    if (row != community_rows().end()) {
        ++m_summary.per_community[static_cast<std::size_t>(row->second)];
    }
    // Fields never hold a tab, so the tab-joined key is the same only for the same four fields.
    std::string key;
    for (const std::string_view field : record.fields) {
        key.append(field).push_back('\t');
    }
    Copies& copies = m_copies.try_emplace(std::move(key), Copies{m_line, 0, 0}).first->second;
    if (++copies.count == 2) {
        copies.second_line = m_line;
    }
    check_order(record.fields[STREET_NAME]);
}

// A name with a byte the index may not hold has no place in the atlas's
// order: it is reported already, and passed over here.
void IndexChecker::check_order(std::string_view name) {
    if (!all_printable(name)) {
        return;
    }
    // The first record has nothing to follow; a break is reported when atlas_name_before puts this
    // name ahead of the previous record's name.
    if (m_previous_line > 0 && atlas_name_before(name, m_previous_name)) {
        m_problems.push_back(
            {Fault::ORDER_BREAK,
             m_line,
             1,
             N_("\"%s\" comes after \"%s\" (line %s), against the atlas's order"),
             {std::string(name), m_previous_name, std::to_string(m_previous_line)}});
    }
    // Updated after a break as well, so the next name is compared with this one, not with the last
    // name in order.
    m_previous_name.assign(name);
    m_previous_line = m_line;
}

void IndexChecker::report_copies() {
    // The map's order is unspecified; finish sorts the problems afterwards, so the report order
    // does not show through.
    for (const auto& [record, copies] : m_copies) {
        if (copies.count < 2) {
            continue;
        }
        m_summary.extra_copies += copies.count - 1;
        m_problems.push_back(
            {Fault::DUPLICATE,
             copies.second_line,
             1,
             N_("the same four fields as line %s; the index stores this record %s times"),
             {std::to_string(copies.first_line), std::to_string(copies.count)}});
    }
}

void IndexChecker::finish() {
    report_copies();
    // Lines that are not SKIP count, so only a file of comments and empty lines ends here.
    if (m_summary.records == 0) {
        m_problems.push_back({Fault::NO_RECORDS,
                              0,
                              0,
                              N_("the file holds no records; the index wants one record a line"),
                              {}});
    }
    // Stable, so problems of the same line and column keep the order they were found in.
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const Problem& a, const Problem& b) {
        return sort_line(a) != sort_line(b) ? sort_line(a) < sort_line(b) : a.column < b.column;
    });
    // Tallied after the sort and after the file's own problems, so those count too; a second call
    // to finish would report the copies again and count everything twice.
    for (const Problem& problem : m_problems) {
        ++m_summary.by_fault[static_cast<int>(problem.fault)];
    }
}

}  // namespace indexgen
